#include "Button/RadioButton.h"
#include "Button/RadioGroup.h"
#include "Button/RadioIconLightGroup.h"
#include "Button/RadioNeutralGroup.h"
#include "Button/TextWidth_p.h"
#include "widgets/ToolTip.h"

#include <QtGui/QHelpEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionButton>

using namespace Tovalin;

namespace {

QString mirrored(QString text)
{
    text.replace(QLatin1String("-left"), QLatin1String("\x01"));
    text.replace(QLatin1String("-right"), QLatin1String("-left"));
    text.replace(QLatin1String("\x01"), QLatin1String("-right"));
    return text;
}

QAbstractButton *item(CRadioGroup &group, int index)
{
    return group.findChildren<QAbstractButton *>().value(index);
}

// Remembers the text the radio button hands the style.
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_RadioButton)
            lastText = qstyleoption_cast<const QStyleOptionButton *>(option)->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString lastText;
};

const QString kFirst = QStringLiteral("border-left-width:1px;border-right-width:0px;                    border-radius:2px;border-top-right-radius:0px;border-bottom-right-radius:0px;");
const QString kCheckedOnly = QStringLiteral("border-left-width:1px;border-right-width:1px;                border-radius:2px;border-top-right-radius:0px;border-bottom-right-radius:0px;");
const QString kCheckedMiddle = QStringLiteral("border-left-width:1px;border-right-width:1px;");
const QString kAfterLast = QStringLiteral("border-left-width:0px;border-right-width:1px;                border-radius:2px;border-top-left-radius:0px;border-bottom-left-radius:0px;");

} // namespace

class TestRadioGroup : public QObject
{
    Q_OBJECT

private slots:
    void bordersOfJoinedRow_data();
    void bordersOfJoinedRow();
    void singleItemGetsBothBorders();
    void layoutDirectionChangeReappliesBorders();
    void outOfRangeCheckDoesNothing();
    void clickReportsId();
    void groupSizeIsSumOfItems();
    void iconItems();
    void disabledItemTooltip();
    void typesOfTheFamily();
    void radioButtonWidth_data();
    void radioButtonWidth();
};

void TestRadioGroup::bordersOfJoinedRow_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestRadioGroup::bordersOfJoinedRow()
{
    QFETCH(bool, rightToLeft);
    CRadioGroup group;
    group.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto expect = [&](const QString &text) { return rightToLeft ? mirrored(text) : text; };
    group.addItem(QStringLiteral("A"));
    group.addItem(QStringLiteral("B"));
    QCOMPARE(item(group, 0)->styleSheet(), expect(QStringLiteral("border-right-width:0px;")));
    group.addItem(QStringLiteral("C"));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));

    QTest::mouseClick(item(group, 1), Qt::LeftButton);
    QCOMPARE(group.checkedItem(), 1);
    // A keeps its left border and rounded left corners, B draws both borders,
    // C drops its left border and rounds its right corners.
    QCOMPARE(item(group, 0)->styleSheet(), expect(kFirst));
    QCOMPARE(item(group, 1)->styleSheet(), expect(kCheckedMiddle));
    QCOMPARE(item(group, 2)->styleSheet(), expect(kAfterLast));
}

void TestRadioGroup::singleItemGetsBothBorders()
{
    CRadioGroup group;
    group.addItem(QStringLiteral("Only"));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QTest::mouseClick(item(group, 0), Qt::LeftButton);
    QCOMPARE(item(group, 0)->styleSheet(), kCheckedOnly);
}

void TestRadioGroup::layoutDirectionChangeReappliesBorders()
{
    CRadioGroup group;
    for (const char *text : {"A", "B", "C"})
        group.addItem(QString::fromLatin1(text));
    group.setCheckedItem(1);
    QSignalSpy clicked(&group, &CRadioGroup::buttonClicked);
    group.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(item(group, 2)->styleSheet(), mirrored(kAfterLast));
    group.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(item(group, 2)->styleSheet(), kAfterLast);

    // Nothing checked: -1 is reported and only the plain row styles apply.
    CRadioGroup fresh;
    fresh.addItem(QStringLiteral("A"));
    fresh.addItem(QStringLiteral("B"));
    QSignalSpy freshClicked(&fresh, &CRadioGroup::buttonClicked);
    fresh.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(freshClicked.at(0).at(0).toInt(), -1);
    QCOMPARE(item(fresh, 0)->styleSheet(), mirrored(kFirst));
}

void TestRadioGroup::outOfRangeCheckDoesNothing()
{
    CRadioGroup group;
    for (const char *text : {"A", "B", "C"})
        group.addItem(QString::fromLatin1(text));
    QSignalSpy clicked(&group, &CRadioGroup::buttonClicked);
    group.setCheckedItem(5);
    group.setCheckedItem(-1);
    group.setDisabledItem(7);
    group.setButtonIcon(9, QIcon(), QIcon(), QIcon(), QIcon(), QIcon());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(group.checkedItem(), -1);
}

void TestRadioGroup::clickReportsId()
{
    CRadioGroup group;
    for (const char *text : {"A", "B", "C"})
        group.addItem(QString::fromLatin1(text));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy clicked(&group, &CRadioGroup::buttonClicked);
    QTest::mouseClick(item(group, 2), Qt::LeftButton);
    QTest::mouseClick(item(group, 0), Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
    QCOMPARE(group.checkedItem(), 0);
    QVERIFY(!item(group, 2)->isChecked());
}

void TestRadioGroup::groupSizeIsSumOfItems()
{
    CRadioGroup group;
    group.addItem(QStringLiteral("Short"));
    group.addItem(QStringLiteral("A longer item"));
    group.setButtonHeight(40);
    group.addItem(QStringLiteral("Later"));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QCOMPARE(item(group, 0)->height(), 40);
    QCOMPARE(item(group, 2)->height(), 32);
    QTRY_COMPARE(group.width(), item(group, 0)->width() + item(group, 1)->width() + item(group, 2)->width());
    QCOMPARE(group.height(), 40);
    // Text items fit their text exactly (no 96-pixel minimum).
    QCOMPARE(item(group, 0)->width(), TextAdvance(item(group, 0)->fontMetrics(), QStringLiteral("Short")) + 32);
}

void TestRadioGroup::iconItems()
{
    QPixmap red(24, 24), blue(24, 24);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    CRadioGroup group;
    group.addButton(QIcon(red), QIcon(), QIcon(), QIcon(blue), QIcon());
    group.addButton(QIcon(red), QIcon(), QIcon(), QIcon(blue), QIcon());
    group.addItem(QStringLiteral("Text"));
    group.setButtonSize(QSize(40, 36));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QCOMPARE(item(group, 0)->size(), QSize(40, 36));
    QCOMPARE(item(group, 2)->height(), 32);
    QCOMPARE(item(group, 0)->iconSize(), QSize(24, 24));
    QCOMPARE(QString::fromLatin1(item(group, 0)->metaObject()->className()), QStringLiteral("Tovalin::CIconPushButton"));
    QTest::mouseClick(item(group, 1), Qt::LeftButton);
    QCOMPARE(group.checkedItem(), 1);
    QVERIFY(item(group, 1)->icon().pixmap(24, 24).toImage().pixelColor(5, 5) == QColor(Qt::blue));

    // New icons for an item show at its next state change.
    QPixmap green(24, 24);
    green.fill(Qt::green);
    group.setButtonIcon(0, QIcon(green), QIcon(green), QIcon(green), QIcon(green), QIcon(green));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(item(group, 0), &leave);
    QVERIFY(item(group, 0)->icon().pixmap(24, 24).toImage().pixelColor(5, 5) == QColor(Qt::green));
}

void TestRadioGroup::disabledItemTooltip()
{
    CRadioGroup group;
    group.addItem(QStringLiteral("On"));
    group.addItem(QStringLiteral("Off"));
    group.setDisabledItem(1);
    group.setDisabledItemToolTips(QStringLiteral("Not available"));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QAbstractButton *off = item(group, 1);
    QVERIFY(!off->isEnabled());
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), off->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(off, &help);
    QTRY_VERIFY(CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), QStringLiteral("Not available"));
    CToolTip::hideTipImmediately();

    group.setEnabledItem(1);
    QVERIFY(off->isEnabled());
}

void TestRadioGroup::typesOfTheFamily()
{
    CRadioNeutralGroup neutral;
    CRadioIconLightGroup light;
    QVERIFY(neutral.inherits("Tovalin::CRadioGroup"));
    QVERIFY(light.inherits("Tovalin::CRadioIconGroup"));
    QCOMPARE(QString::fromLatin1(light.metaObject()->className()), QStringLiteral("Tovalin::CRadioIconLightGroup"));
}

void TestRadioGroup::radioButtonWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short text fits") << QStringLiteral("Choice") << false;
    QTest::newRow("long text is bounded and elided") << QString(60, QLatin1Char('W')) << true;
}

void TestRadioGroup::radioButtonWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, elided);
    RecordingStyle style;
    CRadioButton radio(text, nullptr);
    radio.setStyle(&style);
    radio.show();
    QVERIFY(QTest::qWaitForWindowExposed(&radio));
    radio.repaint();
    const int fitted = TextAdvance(radio.fontMetrics(), text) + 28;
    QCOMPARE(radio.width(), qMin(fitted, 256));
    QCOMPARE(style.lastText.endsWith(QChar(0x2026)), elided);
    if (!elided)
        QCOMPARE(style.lastText, text);
}

QTEST_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
