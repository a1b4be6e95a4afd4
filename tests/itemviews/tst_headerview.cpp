#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "foundation/TableProperty.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "common/TestSupport.h"

#include <QtCore/QResource>

#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionViewItem>

#include <cmath>
#include <limits>

using namespace Tovalin;

Q_DECLARE_METATYPE(Qt::CheckState)

class TestHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // check state
    void rowStatesGiveHeaderState_data();
    void rowStatesGiveHeaderState();
    void unchangedRecountEmitsNothing();
    void rowChangesAreFollowedOneByOne();
    void frozenHeaderStateFollowsOnlyTheModel();
    void clickOnBoxChecksAllRows();
    void disabledBoxIsSectionClick();
    void withoutAutoChangeRowsStay();
    void withoutHeaderBoxClicksSort();
    void indicatorFlipsItsArrow();

    // icons and widths
    void sortImagesFollowClicks();
    void filterButtonsAndTipLabels();
    void outOfRangeSectionsCreateNothing();
    void initialWidthFromModel_data();
    void initialWidthFromModel();
    void dragStopsAtIconRoom_data();
    void dragStopsAtIconRoom();
    void doubleClickFitsToMinimumWidth();
    void noSeparatorAfterLastSection();

private:
    struct Fixture
    {
        QStandardItemModel model{0, 3};
        CHeaderView header{Qt::Horizontal};
        explicit Fixture(const QList<int> &rows, bool box = true)
        {
            model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("State")});
            if (box) {
                model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
                model.setHeaderData(0, Qt::Horizontal, true, HeaderCheckEnabledRole);
            }
            for (int state : rows)
                appendRow(state);
            header.setModel(&model);
            header.resize(420, 36);
        }
        void appendRow(int state)
        {
            auto *item = new QStandardItem(QStringLiteral("row"));
            if (state >= 0)
                item->setData(state, Qt::CheckStateRole);
            model.appendRow({item, new QStandardItem(QStringLiteral("a")), new QStandardItem(QStringLiteral("b"))});
        }
        int headerState() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }
        int rowState(int row) const { return model.index(row, 0).data(Qt::CheckStateRole).toInt(); }
        QPoint boxCentre()
        {
            QStyleOptionViewItem option;
            option.initFrom(&header);
            option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
            option.text = QStringLiteral("Name");
            option.checkState = Qt::CheckState(headerState());
            option.displayAlignment = header.defaultAlignment();
            option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
            option.rect = QRect(header.sectionViewportPosition(0), 0, header.sectionSize(0), header.viewport()->height());
            return header.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &header).center();
        }
        void show()
        {
            header.show();
            QVERIFY(QTest::qWaitForWindowExposed(&header));
        }
    };
};

void TestHeaderView::initTestCase()
{
    qRegisterMetaType<Qt::CheckState>();
    QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
}

void TestHeaderView::cleanupTestCase()
{
    QResource::unregisterResource(Test::sampleBundlePath());
}

void TestHeaderView::rowStatesGiveHeaderState_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QVariant>("countAsAll");
    QTest::addColumn<int>("expected");
    // -1: a row without a check box.
    QTest::newRow("2, 2, 0 partly") << QList<int>{2, 2, 0} << QVariant() << 1;
    QTest::newRow("2, 2, 0 with 257 = 2 checked") << QList<int>{2, 2, 0} << QVariant(2) << 2;
    QTest::newRow("2, 2, 0 with 257 = 3 partly") << QList<int>{2, 2, 0} << QVariant(3) << 1;
    QTest::newRow("no rows unchecked") << QList<int>{} << QVariant() << 0;
    QTest::newRow("all checked") << QList<int>{2, 2} << QVariant() << 2;
    QTest::newRow("partly rows only unchecked") << QList<int>{1, 0} << QVariant() << 0;
    QTest::newRow("a row without box counts unchecked") << QList<int>{2, -1} << QVariant() << 1;
}

void TestHeaderView::rowStatesGiveHeaderState()
{
    QFETCH(QList<int>, rows);
    QFETCH(QVariant, countAsAll);
    QFETCH(int, expected);
    Fixture f(rows);
    if (countAsAll.isValid())
        f.model.setHeaderData(0, Qt::Horizontal, countAsAll, Qt::UserRole + 1);
    QSignalSpy changed(&f.header, &CHeaderView::SignalCheckStateChanged);
    f.header.OnUpdateCheckState();
    QCOMPARE(f.headerState(), expected);
    QCOMPARE(f.header.rowsCheckState(), Qt::CheckState(expected));
    QCOMPARE(changed.count(), expected == 0 ? 0 : 1);
}

void TestHeaderView::unchangedRecountEmitsNothing()
{
    Fixture f({2, 0});
    f.header.OnUpdateCheckState();
    QSignalSpy changed(&f.header, &CHeaderView::SignalCheckStateChanged);
    f.header.OnUpdateCheckState();
    f.model.setData(f.model.index(0, 1), QStringLiteral("other text"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.headerState(), 1);
}

void TestHeaderView::rowChangesAreFollowedOneByOne()
{
    Fixture f({0, 0, 0});
    QSignalSpy changed(&f.header, &CHeaderView::SignalCheckStateChanged);
    for (int row = 0; row < 3; ++row)
        f.model.setData(f.model.index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(f.headerState(), 2);
    f.model.setData(f.model.index(1, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    QCOMPARE(f.headerState(), 1);
    f.model.removeRow(1);
    QCOMPARE(f.headerState(), 2);
    f.appendRow(0);
    QCOMPARE(f.headerState(), 1);
    f.model.insertRow(0, new QStandardItem(QStringLiteral("checked first")));
    f.model.setData(f.model.index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
    f.model.removeRows(2, 2);
    QCOMPARE(f.headerState(), 2);
    f.model.setRowCount(0);
    QCOMPARE(f.headerState(), 0);

    QList<int> states;
    for (const QList<QVariant> &arguments : qAsConst(changed))
        states << arguments.at(0).toInt();
    QCOMPARE(states, (QList<int>{1, 2, 1, 2, 1, 2, 0}));
}

void TestHeaderView::frozenHeaderStateFollowsOnlyTheModel()
{
    Fixture f({0, 0});
    f.header.SetCheckStateChangable(false);
    f.model.setData(f.model.index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
    f.model.setData(f.model.index(1, 0), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(f.headerState(), 0);
    f.header.SetCheckStateChangable(true);
    f.model.setData(f.model.index(1, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    QCOMPARE(f.headerState(), 1);
}

void TestHeaderView::clickOnBoxChecksAllRows()
{
    Fixture f({2, 0, 1});
    f.header.OnUpdateCheckState();
    f.show();
    QStringList events;
    connect(&f.header, &CHeaderView::SignalHeadClicked, this, [&](Qt::CheckState state) {
        events << QStringLiteral("head %1, rows %2%3%4").arg(state).arg(f.rowState(0)).arg(f.rowState(1)).arg(f.rowState(2));
    });
    connect(&f.header, &CHeaderView::SignalCheckStateChanged, this, [&](Qt::CheckState state) {
        events << QStringLiteral("changed %1, rows %2%3%4").arg(state).arg(f.rowState(0)).arg(f.rowState(1)).arg(f.rowState(2));
    });
    QSignalSpy sectionClicked(&f.header, &QHeaderView::sectionClicked);
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, f.boxCentre());
    QCOMPARE(events, (QStringList{QStringLiteral("head 2, rows 201"), QStringLiteral("changed 2, rows 222")}));
    QCOMPARE(sectionClicked.count(), 0);

    events.clear();
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, f.boxCentre());
    QCOMPARE(events, (QStringList{QStringLiteral("head 0, rows 222"), QStringLiteral("changed 0, rows 000")}));
}

void TestHeaderView::disabledBoxIsSectionClick()
{
    Fixture f({0, 0});
    f.model.setHeaderData(0, Qt::Horizontal, false, HeaderCheckEnabledRole);
    f.show();
    QSignalSpy head(&f.header, &CHeaderView::SignalHeadClicked);
    QSignalSpy sectionClicked(&f.header, &QHeaderView::sectionClicked);
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, f.boxCentre());
    QCOMPARE(head.count(), 0);
    QCOMPARE(sectionClicked.count(), 1);
    QCOMPARE(sectionClicked.at(0).at(0).toInt(), 0);
    QCOMPARE(f.rowState(0), 0);
}

void TestHeaderView::withoutAutoChangeRowsStay()
{
    Fixture f({0, 2});
    f.header.OnUpdateCheckState();
    f.header.SetAutoChangeCheckbox(false);
    f.show();
    QSignalSpy head(&f.header, &CHeaderView::SignalHeadClicked);
    QSignalSpy changed(&f.header, &CHeaderView::SignalCheckStateChanged);
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, f.boxCentre());
    QCOMPARE(head.count(), 1);
    QCOMPARE(head.at(0).at(0).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.rowState(0), 0);
    QCOMPARE(f.headerState(), 1);
}

void TestHeaderView::withoutHeaderBoxClicksSort()
{
    Fixture f({}, false);
    f.header.setSortIndicatorShown(true);
    f.show();
    QSignalSpy head(&f.header, &CHeaderView::SignalHeadClicked);
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, f.boxCentre());
    QCOMPARE(head.count(), 0);
    QCOMPARE(f.header.sortIndicatorSection(), 0);
}

void TestHeaderView::indicatorFlipsItsArrow()
{
    CTableProperty &property = CTableProperty::Instance();
    const QString savedUp = property.m_selectAllUpImage;
    const QString savedDown = property.m_selectAllDownImage;
    property.m_selectAllUpImage = QStringLiteral(":/GuiPublic/Table/select_all_up.svg");
    property.m_selectAllDownImage = QStringLiteral(":/GuiPublic/Table/select_all_down.svg");
    Fixture f({0});
    CIconPushButton *indicator = f.header.createCheckAllIndicator();
    QVERIFY(indicator);
    QVERIFY(indicator->isHidden());
    QVERIFY(f.header.showCheckAllIndicator(true));
    f.show();
    QVERIFY(indicator->isVisible());
    QCOMPARE(indicator->size(), QSize(24, 24));
    const auto shows = [&](const QString &path) {
        return indicator->icon().pixmap(24, 24).toImage() == QIcon(path).pixmap(24, 24).toImage();
    };
    QVERIFY(shows(property.m_selectAllDownImage));
    QVERIFY(!shows(property.m_selectAllUpImage));
    indicator->click();
    QVERIFY(shows(property.m_selectAllUpImage));
    indicator->click();
    QVERIFY(shows(property.m_selectAllDownImage));
    // It sits beside the box and leaves the rows alone.
    QVERIFY(indicator->geometry().left() > f.boxCentre().x());
    QCOMPARE(f.rowState(0), 0);
    property.m_selectAllUpImage = savedUp;
    property.m_selectAllDownImage = savedDown;
}

void TestHeaderView::sortImagesFollowClicks()
{
    Fixture f({0});
    f.header.setSortIndicatorShown(true);
    f.header.setSortEnable({0, 1, 2});
    f.show();
    const QString none;
    const QString standard = QStringLiteral(":/GuiPublic/Table/Ctrl_order_default.svg");
    QCOMPARE(f.header.sortImage(0), none);
    QVERIFY(!f.header.isSortEnable(0));
    QCOMPARE(f.header.sortImage(1), standard);
    QCOMPARE(f.header.sortImage(2), standard);

    const QPoint second(f.header.sectionViewportPosition(1) + 20, 18);
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(f.header.sortImage(1), QStringLiteral(":/GuiPublic/Table/Ctrl_order_ascending.svg"));
    QCOMPARE(f.header.sortImage(2), standard);
    QTest::mouseClick(f.header.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(f.header.sortImage(1), QStringLiteral(":/GuiPublic/Table/Ctrl_order_descending.svg"));

    f.header.setSortIndicatorShown(false);
    QCOMPARE(f.header.sortImage(1), none);
}

void TestHeaderView::filterButtonsAndTipLabels()
{
    Fixture f({0});
    f.show();
    QVERIFY(f.header.SetFliterButton(2));
    CIconPushButton *filter = f.header.GetFliterButton(2);
    QVERIFY(filter);
    QCOMPARE(filter->size(), QSize(24, 24));
    const QImage idle = filter->icon().pixmap(24, 24).toImage();
    QVERIFY(f.header.ChangeFliterButtonColor(2));
    const QImage active = filter->icon().pixmap(24, 24).toImage();
    QVERIFY(!active.isNull());
    QVERIFY(active != idle);
    QVERIFY(f.header.resetFliterButtonColor(2));
    QCOMPARE(filter->icon().pixmap(24, 24).toImage(), idle);
    QVERIFY(!f.header.ChangeFliterButtonColor(1));
    QVERIFY(!f.header.resetFliterButtonColor(1));

    QVERIFY(f.header.SetTipsLabel(1, QStringLiteral("What the type means")));
    const QList<CLabel *> labels = f.header.findChildren<CLabel *>(QStringLiteral("m_tableTipStyle"));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->toolTip(), QStringLiteral("What the type means"));
    QCOMPARE(labels.first()->size(), QSize(24, 24));
    // The section grew to hold the label after its text.
    QVERIFY(f.header.sectionSize(1) >= f.header.fontMetrics().horizontalAdvance(QStringLiteral("Type")) + 24 + 24);

    QSignalSpy sectionClicked(&f.header, &QHeaderView::sectionClicked);
    QTest::mousePress(labels.first(), Qt::LeftButton);
    QCOMPARE(sectionClicked.count(), 1);
    QCOMPARE(sectionClicked.at(0).at(0).toInt(), 1);
}

void TestHeaderView::outOfRangeSectionsCreateNothing()
{
    Fixture f({0});
    Test::WarningCollector warnings;
    const int buttons = f.header.findChildren<CIconPushButton *>().size();
    QVERIFY(!f.header.SetFliterButton(f.header.count()));
    QVERIFY(!f.header.SetFliterButton(-1));
    QVERIFY(!f.header.SetTipsLabel(-1, QStringLiteral("tip")));
    QVERIFY(!f.header.SetTipsLabel(f.header.count(), QStringLiteral("tip")));
    f.header.hideSection(1);
    QVERIFY(!f.header.SetTipsLabel(1, QStringLiteral("tip")));
    QCOMPARE(f.header.findChildren<CIconPushButton *>().size(), buttons);
    QCOMPARE(f.header.findChildren<CLabel *>().size(), 0);
    QVERIFY(!f.header.GetFliterButton(f.header.count()));
    QVERIFY(warnings.contains(QStringLiteral("CHeaderView::SetFliterButton: ")));
    QVERIFY(warnings.contains(QStringLiteral("CHeaderView::SetTipsLabel: ")));
}

void TestHeaderView::initialWidthFromModel_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("expected");
    QTest::newRow("150.0") << QVariant(150.0) << true << 150;
    QTest::newRow("int 80") << QVariant(80) << true << 80;
    QTest::newRow("negative") << QVariant(-5.0) << false << 0;
    QTest::newRow("NaN") << QVariant(std::nan("")) << false << 0;
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << false << 0;
    QTest::newRow("too large") << QVariant(1e20) << false << 0;
}

void TestHeaderView::initialWidthFromModel()
{
    QFETCH(QVariant, width);
    QFETCH(bool, applied);
    QFETCH(int, expected);
    QStandardItemModel model(1, 2);
    model.setHeaderData(0, Qt::Horizontal, width, InitialColumnWidthRole);
    CHeaderView plain(Qt::Horizontal);
    plain.setModel(new QStandardItemModel(1, 2, &plain));
    CHeaderView header(Qt::Horizontal);
    header.setModel(&model);
    QCOMPARE(header.sectionSize(0), applied ? expected : plain.sectionSize(0));
}

void TestHeaderView::dragStopsAtIconRoom_data()
{
    QTest::addColumn<bool>("withTip");
    QTest::newRow("tip label") << true;
    QTest::newRow("no icons") << false;
}

void TestHeaderView::dragStopsAtIconRoom()
{
    QFETCH(bool, withTip);
    Fixture f({}, false);
    f.header.resizeSection(0, 200);
    if (withTip)
        QVERIFY(f.header.SetTipsLabel(0, QStringLiteral("tip")));
    f.header.resizeSection(0, 200);
    f.show();
    const int edge = f.header.sectionViewportPosition(0) + f.header.sectionSize(0) - 1;
    QWidget *viewport = f.header.viewport();
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, 18), viewport->mapToGlobal(QPoint(x, 18)), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    send(QEvent::MouseMove, edge - 100, Qt::LeftButton);
    QCOMPARE(f.header.sectionSize(0), 100);
    send(QEvent::MouseMove, edge - 199, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, edge - 199, Qt::NoButton);
    const int minimum = f.header.minimumSectionSize();
    QCOMPARE(f.header.sectionSize(0), withTip ? 24 + minimum : minimum + 10);
}

void TestHeaderView::doubleClickFitsToMinimumWidth()
{
    Fixture f({});
    f.header.OnDoubleClickToResize(1, 30);
    const int contents = f.header.sectionSizeHint(1);
    QCOMPARE(f.header.sectionSize(1), qMax(30, contents));
    f.model.setHeaderData(1, Qt::Horizontal, 260, MinimumColumnWidthRole);
    f.model.setHeaderData(1, Qt::Horizontal, true, MinimumColumnWidthFlagRole);
    f.header.OnDoubleClickToResize(1, 30);
    QCOMPARE(f.header.sectionSize(1), 260);
    f.header.IsDoubleClickToResize(false);
    f.header.OnDoubleClickToResize(1, 400);
    QCOMPARE(f.header.sectionSize(1), 260);
}

void TestHeaderView::noSeparatorAfterLastSection()
{
    CTableProperty &property = CTableProperty::Instance();
    const QColor saved = property.m_TableSpliterColor;
    property.m_TableSpliterColor = QColor(255, 0, 0);
    Fixture f({}, false);
    f.header.resizeSection(0, 120);
    f.header.resizeSection(1, 120);
    f.show();
    const QImage image = f.header.viewport()->grab().toImage();
    property.m_TableSpliterColor = saved;
    const int y = (f.header.viewport()->height() - 1) / 2;
    const QColor red(255, 0, 0);
    QCOMPARE(image.pixelColor(119, y), red);
    QCOMPARE(image.pixelColor(239, y), red);
    QVERIFY(image.pixelColor(119, y - 12) != red);
    const int last = f.header.sectionViewportPosition(2) + f.header.sectionSize(2) - 1;
    QCOMPARE(last, f.header.viewport()->width() - 1);
    QVERIFY(image.pixelColor(last, y) != red);
}

QTEST_MAIN(TestHeaderView)
#include "tst_headerview.moc"
