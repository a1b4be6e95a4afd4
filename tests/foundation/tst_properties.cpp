#include "foundation/AnchorProperty.h"
#include "foundation/ButtonProperty.h"
#include "foundation/CalendarProperty.h"
#include "foundation/CrumbProperty.h"
#include "foundation/DropProperty.h"
#include "foundation/MessageProperty.h"
#include "foundation/SearchProperty.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleProperty.h"
#include "foundation/TabBarProperty.h"
#include "foundation/TableProperty.h"
#include "foundation/TipProperty.h"
#include "foundation/ViewItemProperty.h"

#include <QtCore/QMetaProperty>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

struct PropertyRow
{
    const QMetaObject *metaObject;
    const char *name;
    int type;
};

// Every value a theme may set, spelled as the property sheets spell it.
const PropertyRow s_rows[] = {
        {&CAnchorProperty::staticMetaObject, "m_anchorBarLineColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_anchorCircleBrushColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_anchorSelectCircleBrushColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_anchorBackGroundColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_anchorBgHoverColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_anchorBgPressColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_anchorSelectTextColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_disableTextColor", QMetaType::QColor},
        {&CAnchorProperty::staticMetaObject, "m_textColor", QMetaType::QColor},
        {&CButtonProperty::staticMetaObject, "m_linkButtonDefaultColor", QMetaType::QColor},
        {&CButtonProperty::staticMetaObject, "m_linkButtonDefaultPressColor", QMetaType::QColor},
        {&CButtonProperty::staticMetaObject, "m_linkButtonInfoColor", QMetaType::QColor},
        {&CButtonProperty::staticMetaObject, "m_linkButtonInfoPressColor", QMetaType::QColor},
        {&CButtonProperty::staticMetaObject, "m_linkButtonVisitedColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_monthPopupoffset", QMetaType::Int},
        {&CCalendarProperty::staticMetaObject, "m_yearPopupoffset", QMetaType::Int},
        {&CCalendarProperty::staticMetaObject, "m_weekTextColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_weekBgColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_disableTextColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_disableBgColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_selectBgColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_selectTextColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_todayTextColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_hoverColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_Popupframebackground", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_CalendarWidgetBackgroundColor", QMetaType::QColor},
        {&CCalendarProperty::staticMetaObject, "m_curRoundColor", QMetaType::QColor},
        {&CCrumbProperty::staticMetaObject, "m_crumbDefaultColor", QMetaType::QColor},
        {&CCrumbProperty::staticMetaObject, "m_crumbDefaultPressColor", QMetaType::QColor},
        {&CDropProperty::staticMetaObject, "m_dropMargin", QMetaType::Int},
        {&CDropProperty::staticMetaObject, "m_dropRadius", QMetaType::Int},
        {&CDropProperty::staticMetaObject, "m_dropItemHeight", QMetaType::Int},
        {&CDropProperty::staticMetaObject, "m_dropArrowHoverColor", QMetaType::QColor},
        {&CDropProperty::staticMetaObject, "m_dropArrowPressColor", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertBorderWidth", QMetaType::Int},
        {&CMessageProperty::staticMetaObject, "m_alertSuccessBorder", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertUrgentBorder", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertWarnningBorder", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertInfoBorder", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertSuccessBg", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertUrgentBg", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertWarnningBg", QMetaType::QColor},
        {&CMessageProperty::staticMetaObject, "m_alertInfoBg", QMetaType::QColor},
        {&CSearchProperty::staticMetaObject, "m_iconMargin", QMetaType::Int},
        {&CSearchProperty::staticMetaObject, "m_buttonWidth", QMetaType::Int},
        {&CShadowProperty::staticMetaObject, "m_shadowBeginColor", QMetaType::QColor},
        {&CShadowProperty::staticMetaObject, "m_shadowEndColor", QMetaType::QColor},
        {&CShadowProperty::staticMetaObject, "m_shadow1TopBlur", QMetaType::Int},
        {&CShadowProperty::staticMetaObject, "m_shadow1BottomBlur", QMetaType::Int},
        {&CShadowProperty::staticMetaObject, "m_shadow1TopOffset", QMetaType::QSize},
        {&CShadowProperty::staticMetaObject, "m_shadow1BottomOffset", QMetaType::QSize},
        {&CShadowProperty::staticMetaObject, "m_shadow2TopBlur", QMetaType::Int},
        {&CShadowProperty::staticMetaObject, "m_shadow2BottomBlur", QMetaType::Int},
        {&CShadowProperty::staticMetaObject, "m_shadow2TopOffset", QMetaType::QSize},
        {&CShadowProperty::staticMetaObject, "m_shadow2BottomOffset", QMetaType::QSize},
        {&CShadowProperty::staticMetaObject, "m_shadowIsShow", QMetaType::Int},
        {&CStyleProperty::staticMetaObject, "m_popPanelColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_pagingSpacing", QMetaType::Int},
        {&CStyleProperty::staticMetaObject, "m_simplePagingTextColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_DoubleSilderPageColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_ScaleSliderLineColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_SliderHandleCenterColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_SliderHandlebackColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_SliderHandleBorderColor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_dashedColorNor", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_dashedColorDis", QMetaType::QColor},
        {&CStyleProperty::staticMetaObject, "m_lableWidgetEditWidth", QMetaType::Int},
        {&CStyleProperty::staticMetaObject, "m_lableWidgetPadding", QMetaType::Int},
        {&CStyleProperty::staticMetaObject, "m_ModalTipDialogTitleFontSize", QMetaType::Int},
        {&CStyleProperty::staticMetaObject, "m_ModalTipDialogTitleFontColor", QMetaType::QColor},
        {&CTabBarProperty::staticMetaObject, "m_stackFrameBorder", QMetaType::Int},
        {&CTabBarProperty::staticMetaObject, "m_tabTextPadding", QMetaType::Int},
        {&CTabBarProperty::staticMetaObject, "m_tabCloseWidth", QMetaType::Int},
        {&CTableProperty::staticMetaObject, "m_TableSpliterColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_normalColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_hoverColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_pressColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_selectColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_selectAllUpImage", QMetaType::QString},
        {&CTableProperty::staticMetaObject, "m_selectAllDownImage", QMetaType::QString},
        {&CTableProperty::staticMetaObject, "m_ChildTableColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_ChildTabelMargin", QMetaType::Int},
        {&CTableProperty::staticMetaObject, "m_GridlineColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_IconBGHoverColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_IconBGPressColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_TextForegroundColor", QMetaType::QColor},
        {&CTableProperty::staticMetaObject, "m_HeaderForegroundColor", QMetaType::QColor},
        {&CTipProperty::staticMetaObject, "m_tooltipBgcolor", QMetaType::QColor},
        {&CTipProperty::staticMetaObject, "m_tooltipMaxWidth", QMetaType::Int},
        {&CTipProperty::staticMetaObject, "m_tooltipTrigleHeight", QMetaType::Int},
        {&CTipProperty::staticMetaObject, "m_tooltipTrigleWidth", QMetaType::Int},
        {&CTipProperty::staticMetaObject, "m_tooltipTrigleLRPadding", QMetaType::Int},
        {&CTipProperty::staticMetaObject, "m_tooltipTrigleTBPadding", QMetaType::Int},
        {&CTipProperty::staticMetaObject, "m_tooltipRadius", QMetaType::Int},
        {&CTipProperty::staticMetaObject, "m_tooltipPaddingWidget", QMetaType::Int},
        {&CViewItemProperty::staticMetaObject, "m_arrowWidth", QMetaType::Int},
        {&CViewItemProperty::staticMetaObject, "m_arrowPadding", QMetaType::Int},
        {&CViewItemProperty::staticMetaObject, "m_dropLineColor", QMetaType::QColor},
};

QObject *instanceOf(const QMetaObject *metaObject)
{
    using Getter = QObject *(*)();
    static const QHash<const QMetaObject *, Getter> getters = {
        {&CAnchorProperty::staticMetaObject, [] { return static_cast<QObject *>(&CAnchorProperty::Instance()); }},
        {&CButtonProperty::staticMetaObject, [] { return static_cast<QObject *>(&CButtonProperty::Instance()); }},
        {&CCalendarProperty::staticMetaObject, [] { return static_cast<QObject *>(&CCalendarProperty::Instance()); }},
        {&CCrumbProperty::staticMetaObject, [] { return static_cast<QObject *>(&CCrumbProperty::Instance()); }},
        {&CDropProperty::staticMetaObject, [] { return static_cast<QObject *>(&CDropProperty::Instance()); }},
        {&CMessageProperty::staticMetaObject, [] { return static_cast<QObject *>(&CMessageProperty::Instance()); }},
        {&CSearchProperty::staticMetaObject, [] { return static_cast<QObject *>(&CSearchProperty::Instance()); }},
        {&CShadowProperty::staticMetaObject, [] { return static_cast<QObject *>(&CShadowProperty::Instance()); }},
        {&CStyleProperty::staticMetaObject, [] { return static_cast<QObject *>(&CStyleProperty::Instance()); }},
        {&CTabBarProperty::staticMetaObject, [] { return static_cast<QObject *>(&CTabBarProperty::Instance()); }},
        {&CTableProperty::staticMetaObject, [] { return static_cast<QObject *>(&CTableProperty::Instance()); }},
        {&CTipProperty::staticMetaObject, [] { return static_cast<QObject *>(&CTipProperty::Instance()); }},
        {&CViewItemProperty::staticMetaObject, [] { return static_cast<QObject *>(&CViewItemProperty::Instance()); }},
    };
    return getters.value(metaObject)();
}

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT
private slots:
    void declaredProperties_data();
    void declaredProperties();
    void startingValues_data() { declaredProperties_data(); }
    void startingValues();
    void propertyCountMatchesTheList();
    void instanceIsOneHiddenParentlessWidget();
    void directObjectIsSeparate();
    void tableImageAccessorsReturnCopies();
};

void TestProperties::declaredProperties_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(sizeof s_rows / sizeof s_rows[0]); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1::%2").arg(QLatin1String(s_rows[i].metaObject->className()),
                                                               QLatin1String(s_rows[i].name))))
            << i;
}

void TestProperties::declaredProperties()
{
    QFETCH(int, row);
    const PropertyRow &r = s_rows[row];
    const int index = r.metaObject->indexOfProperty(r.name);
    QVERIFY2(index >= 0, r.name);
    const QMetaProperty property = r.metaObject->property(index);
    QCOMPARE(property.userType(), r.type);
    QVERIFY(property.isReadable());
    QVERIFY(property.isWritable());
    QVERIFY(property.isDesignable());
    QVERIFY(property.isScriptable());
    QVERIFY(property.isStored());
    QVERIFY(!property.hasNotifySignal());
}

void TestProperties::startingValues()
{
    QFETCH(int, row);
    const PropertyRow &r = s_rows[row];
    const QVariant value = instanceOf(r.metaObject)->property(r.name);
    switch (r.type) {
    case QMetaType::QColor:
        QVERIFY(!value.value<QColor>().isValid());
        break;
    case QMetaType::QString:
        QVERIFY(value.toString().isEmpty());
        break;
    case QMetaType::QSize:
        QCOMPARE(value.toSize(), QSize(-1, -1));
        break;
    default:
        QCOMPARE(value.toInt(), 0);
    }
}

void TestProperties::propertyCountMatchesTheList()
{
    QHash<const QMetaObject *, int> expected;
    for (const PropertyRow &r : s_rows)
        ++expected[r.metaObject];
    QCOMPARE(expected.size(), 13);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QMetaObject *mo = it.key();
        QCOMPARE(mo->superClass(), &QWidget::staticMetaObject);
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), it.value());
    }
}

void TestProperties::instanceIsOneHiddenParentlessWidget()
{
    CStyleProperty &first = CStyleProperty::Instance();
    QCOMPARE(&CStyleProperty::Instance(), &first);
    QVERIFY(!first.parent());
    QVERIFY(!first.isVisible());
    QCOMPARE(first.windowFlags(), QWidget().windowFlags());
    QCOMPARE(QByteArray(first.metaObject()->className()), QByteArray("Tovalin::CStyleProperty"));
}

void TestProperties::directObjectIsSeparate()
{
    CButtonProperty::Instance().setProperty("m_linkButtonInfoColor", QColor(Qt::blue));
    CButtonProperty own;
    QVERIFY(&own != &CButtonProperty::Instance());
    QVERIFY(!own.m_linkButtonInfoColor.isValid());
    QCOMPARE(CButtonProperty::Instance().m_linkButtonInfoColor, QColor(Qt::blue));
    CButtonProperty::Instance().m_linkButtonInfoColor = QColor();
}

void TestProperties::tableImageAccessorsReturnCopies()
{
    CTableProperty table;
    QVERIFY(table.setProperty("m_selectAllUpImage", QStringLiteral(":/GuiPublic/Table/up.svg")));
    table.m_selectAllDownImage = QStringLiteral(":/GuiPublic/Table/down.svg");
    QString up = table.selectAllUpImage();
    up.append(QLatin1Char('x'));
    QCOMPARE(table.selectAllUpImage(), QStringLiteral(":/GuiPublic/Table/up.svg"));
    QCOMPARE(table.selectAllDownImage(), QStringLiteral(":/GuiPublic/Table/down.svg"));
}

QTEST_MAIN(TestProperties)
#include "tst_properties.moc"
