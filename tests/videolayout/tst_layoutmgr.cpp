/*
 * Checks how a layout manager places numbered windows in a grid, using real widgets on a shown 400
 * x 400 container so that expected rectangles are plain numbers. Apart from one test with a bare
 * manager, each test builds its own Wall, which writes layout descriptions to a temporary file and
 * loads them through Init. The test then changes the split type, the order or the maximised state
 * through the manager and reads back geometry, visibility and indices. A change only shows in
 * geometry once the layout is activated and events are processed, so settle() comes between the
 * change and the comparison.
 */
#include "LayoutFixtures.h"
#include "common/TestSupport.h"

#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

using namespace Tovalin;
using SplitType = struSplitTypeData::SplitType;
using Cell = Fixture::Cell;

namespace {

// Type strings of a cell: the first takes a numbered window, the second becomes a spacer item in
// the grid, as spacerCellsStretch checks.
const QString W = QStringLiteral("QWidget");
const QString S = QStringLiteral("QSpacerItem");

// A shown 400 x 400 container, `windows` numbered windows and a manager
// over them, loaded from the descriptions given.
struct Wall
{
    // The defaults, four windows and type 2, fill the 2 x 2 grid of standardSet() exactly. Tests
    // pass other numbers to get spare windows or empty cells.
    explicit Wall(const QStringList &configs, int windows = 4, int type = 2)
    {
        path = dir.filePath(QStringLiteral("layouts.xml"));
        Fixture::writeFile(path, Fixture::documentXml(configs).toUtf8());
        container.resize(400, 400);
        for (int i = 0; i < windows; ++i) {
            // The container is the parent and deletes the labels; the lists only point at them.
            auto *window = new QLabel(QString::number(i), &container);
            window->setObjectName(QStringLiteral("window%1").arg(i));
            widgets.append(window);
        }
        // The windows exist before this call and so appear with the container. Inside a hidden
        // parent isVisible() is false, and the visibility checks would fail.
        container.show();
        // The result is stored because a failed QVERIFY only returns from the function it stands
        // in, so inside a constructor it would not stop the test.
        ok = mgr.Init(path, &container, widgets, SplitType(type));
        settle();
    }
    void settle()
    {
        // activate() computes the geometry now instead of waiting for a posted layout request; the
        // container may have no layout if none was applied.
        if (container.layout())
            container.layout()->activate();
        QApplication::processEvents();
    }
    // at() goes through the manager's current order, while w() keeps the order of creation. After
    // SwitchDisplay(0, 3), at(0) is the rectangle of w(3). The index must be registered, since the
    // pointer is used unchecked.
    QRect at(int index) const { return mgr.GetWidget(index)->geometry(); }
    QWidget *w(int i) const { return widgets.at(i); }

    QTemporaryDir dir;
    QString path;
    QWidget container;
    QList<QWidget *> widgets;
    // Declared after the container and therefore destroyed before it, while the container and its
    // windows still exist.
    CWidgetLayoutMgr mgr;
    bool ok = false;
};

// Types 1, 2 and 4 with one, four and nine windows. Other numbers, such as the 8 in
// unknownTypeKeepsTheGrid, have no description here.
QStringList standardSet()
{
    return {Fixture::gridXml(1, 1, 1), Fixture::gridXml(2, 2, 2), Fixture::gridXml(4, 3, 3)};
}

} // namespace

// QtTest runs the private slots as tests; one with a matching _data slot runs once for each row
// that slot adds.
class TestLayoutMgr : public QObject
{
    Q_OBJECT
private slots:
    // Geometry

    void twoByTwoGivesFourEqualWindows()
    {
        Wall wall(standardSet());
        QVERIFY(wall.ok);
        // Two equal rows and columns share 400 pixels, 200 each. Windows are numbered row by row,
        // so window 2 starts the second row at (0, 200).
        QCOMPARE(wall.at(0), QRect(0, 0, 200, 200));
        QCOMPARE(wall.at(1), QRect(200, 0, 200, 200));
        QCOMPARE(wall.at(2), QRect(0, 200, 200, 200));
        QCOMPARE(wall.at(3), QRect(200, 200, 200, 200));
        auto *grid = qobject_cast<QGridLayout *>(wall.container.layout());
        QVERIFY(grid);
        // Any spacing or margin would shift the exact rectangles used throughout these tests.
        QCOMPARE(grid->spacing(), 0);
        QCOMPARE(grid->contentsMargins(), QMargins());
    }

    void stretchesShareTheSpace()
    {
        // After the type come window number, row, column, row span and column span: window 1
        // stands in row 1, column 0.
        const QList<Cell> cells{{W, 0, 0, 0, 1, 1}, {W, 1, 1, 0, 1, 1}};
        Wall wall({Fixture::configXml(QStringLiteral("a"), 2, 2, QStringLiteral("1,2"), QStringLiteral("1"), cells)}, 2);
        // A height of 300 divides evenly by the stretches 1 and 2, giving 100 and 200 pixels with
        // no rounding.
        wall.container.resize(400, 300);
        wall.settle();
        QCOMPARE(wall.at(0).height(), 100);
        QCOMPARE(wall.at(1).height(), 200);
        QCOMPARE(wall.at(1).top(), 100);
    }

    void windowCountHidesTheRest()
    {
        // Six windows for four cells: windows 4 and 5 are left over and must be hidden.
        Wall wall(standardSet(), 6, 2);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(wall.w(i)->isVisible(), i < 4);
        // Type 4 has nine cells, so all six windows find a place and the two hidden ones must be
        // shown again.
        QVERIFY(wall.mgr.ReDisplay(SplitType(4)));
        wall.settle();
        for (int i = 0; i < 6; ++i)
            QVERIFY(wall.w(i)->isVisible());
        // Index 4 is row 1, column 1 of the 3 x 3 grid, the middle. Since 400 does not divide by
        // three, the test asks for a point instead of an exact rectangle.
        QVERIFY(wall.at(4).contains(QPoint(200, 200)));
    }

    void spacerCellsStretch()
    {
        const QList<Cell> cells{{W, 0, 0, 0, 1, 1}, {S, 0, 0, 1, 1, 1}};
        Wall wall({Fixture::configXml(QStringLiteral("a"), 2, 1, QStringLiteral("1"), QStringLiteral("1,1"), cells)}, 1);
        // The spacer counts as a layout item although only one window exists. Its column has the
        // same stretch as the window's, which leaves the window 200 of the 400 pixels.
        QCOMPARE(wall.container.layout()->count(), 2);
        QVERIFY(wall.container.layout()->itemAt(1)->spacerItem());
        QCOMPARE(wall.at(0), QRect(0, 0, 200, 400));
    }

    void missingWindowStopsPlacing()
    {
        // Window 7 named with six registered: what follows is not placed,
        // the stretches still apply and the change is announced.
        const QList<Cell> cells{{W, 0, 0, 0, 1, 1}, {W, 7, 0, 1, 1, 1}, {W, 1, 1, 0, 1, 1}};
        // Starts at type 0 so that ReDisplay(2) is a real change, made while the spy listens.
        // Asking again for the type in force would do nothing.
        Wall wall({Fixture::configXml(QStringLiteral("a"), 2, 6, QStringLiteral("1,3"), QStringLiteral("1,1"), cells)}, 6, 0);
        QSignalSpy changed(&wall.mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
        QVERIFY(wall.mgr.ReDisplay(SplitType(2)));
        wall.settle();
        QCOMPARE(changed.count(), 1);
        // Only window 0, listed before the missing one, is in the grid. Window 1 is registered but
        // comes after the gap.
        QCOMPARE(wall.container.layout()->count(), 1);
        auto *grid = static_cast<QGridLayout *>(wall.container.layout());
        QCOMPARE(grid->rowStretch(1), 3);
        QCOMPARE(grid->columnStretch(1), 1);
        QCOMPARE(grid->indexOf(wall.w(1)), -1);
    }

    void cellsOutsideTheGridAreSkipped()
    {
        // Only window 5 has a usable cell. The others have a negative or huge position, a span of
        // 0 or -3, or, for window 2, a column of 2147483647 whose sum with span 2 does not fit an
        // int.
        const QList<Cell> cells{{W, 0, -1, 0, 1, 1},        {W, 1, 100000000, 0, 1, 1}, {W, 2, 0, 2147483647, 1, 2},
                                {W, 3, 2147483647, 0, 2, 1}, {W, 4, 0, 0, 0, 1},         {W, 5, 0, 0, 1, 1},
                                {W, 6, 0, 1, 1, -3},         {W, 7, 50000000, 50000000, 1, 1}};
        // The row list is made longer than the 256 rows the grid ends up with, so the huge and the
        // negative entry at its end must not add rows.
        QString stretch = Fixture::ones(300);
        stretch += QStringLiteral(",2147483647,-5");
        // Has to exist before the Wall, because the layout that warns already runs inside Init.
        Test::WarningCollector warnings;
        Wall wall({Fixture::configXml(QStringLiteral("a"), 2, 8, stretch, QStringLiteral("1,x,,-2147483648"), cells)}, 8);
        QVERIFY(wall.ok);
        auto *grid = static_cast<QGridLayout *>(wall.container.layout());
        QCOMPARE(grid->count(), 1);
        QCOMPARE(grid->indexOf(wall.w(5)), 0);
        QCOMPARE(grid->rowCount(), 256);
        // The second column entry is "x", which is no number and counts as stretch 0. Only column
        // 0 stretches, so window 5 gets the full width of 400.
        QCOMPARE(grid->columnStretch(1), 0);
        QCOMPARE(wall.at(5).width(), 400);
        QVERIFY(warnings.contains(QStringLiteral("CWidgetLayoutMgr::ReLayout: ")));
    }

    // Set-up

    void initWithoutContainerChangesNothing()
    {
        Wall wall(standardSet());
        // The call also passes an empty window list and type 4. Neither may be taken over when the
        // container is null, so type 2 and window 3 are still there.
        QVERIFY(!wall.mgr.Init(wall.path, nullptr, {}, SplitType(4)));
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(2));
        QCOMPARE(wall.mgr.GetWidget(3), wall.w(3));
        // A file that cannot be opened leaves everything as it was, too.
        QVERIFY(!wall.mgr.Init({wall.path, wall.dir.filePath(QStringLiteral("missing.xml"))}, &wall.container, {}, SplitType(1)));
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(2));
        // The first path in that list is readable, but one file that cannot be opened fails the
        // whole call. The count of 9 and the working ReDisplay show that descriptions and
        // container are still in use.
        QCOMPARE(wall.mgr.GetWndCountByType(SplitType(4)), 9);
        QVERIFY(wall.mgr.ReDisplay(SplitType(1)));
    }

    void addedWindowsWaitForTheNextLayout()
    {
        // Type 4 has nine cells for four windows, so a cell is free for the fifth and only the
        // missing layout pass keeps it out of the grid.
        Wall wall(standardSet(), 4, 4);
        auto *extra = new QLabel(&wall.container);
        wall.mgr.AddWidget(extra);
        QCOMPARE(wall.mgr.IndexOf(extra), 4);
        QCOMPARE(static_cast<QGridLayout *>(wall.container.layout())->indexOf(extra), -1);
        // Lays the grid out again, which is what finally places the added window.
        wall.mgr.ResetSwitch();
        QVERIFY(static_cast<QGridLayout *>(wall.container.layout())->indexOf(extra) >= 0);
        Test::WarningCollector warnings;
        wall.mgr.AddWidget(nullptr);
        // Index 4 is the added window; a null pointer is refused and takes up no index 5.
        QCOMPARE(wall.mgr.GetWidget(5), nullptr);
        QVERIFY(warnings.contains(QStringLiteral("CWidgetLayoutMgr::AddWidget: ")));
    }

    // Changing the split type

    void signalCarriesTypeAndText()
    {
        Wall wall(standardSet());
        // Attached after the Wall is built, so nothing Init emits is counted.
        QSignalSpy changed(&wall.mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
        QVERIFY(wall.mgr.ReDisplay(SplitType(4)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 4);
        QCOMPARE(changed.at(0).at(1).toString(), QString());
        // The description is written with type 0. The type passed to ReDisplay, 203, is the one
        // that counts and the one the signal carries.
        const QString custom = QStringLiteral("<r>") + Fixture::gridXml(0, 1, 2) + QStringLiteral("</r>");
        QVERIFY(wall.mgr.ReDisplay(SplitType(203), custom));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 203);
        QCOMPARE(changed.at(1).at(1).toString(), custom);
        // The same text again changes nothing.
        QVERIFY(wall.mgr.ReDisplay(SplitType(203), custom));
        QCOMPARE(changed.count(), 2);
        // Leaving the custom type clears the text.
        QVERIFY(wall.mgr.ReDisplay(SplitType(2)));
        QCOMPARE(changed.at(2).at(1).toString(), QString());
    }

    void sameTypeDoesNotRelayout()
    {
        Wall wall(standardSet());
        QSignalSpy changed(&wall.mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
        QLayout *before = wall.container.layout();
        // With the current standard type the call succeeds without doing anything: the text is
        // neither read nor stored, and the same layout pointer shows that the grid was not
        // rebuilt.
        QVERIFY(wall.mgr.ReDisplay(SplitType(2), QStringLiteral("<r/>")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(wall.container.layout(), before);
        QVERIFY(wall.mgr.GetXml().isEmpty());
    }

    void unknownTypeKeepsTheGrid()
    {
        Wall wall(standardSet());
        // A false result alone does not tell whether the type changed. Here type 2 stays, while
        // the custom type below is taken over despite the same result, so callers have to read
        // GetSplitType().
        QVERIFY(!wall.mgr.ReDisplay(SplitType(8)));
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(2));
        QCOMPARE(wall.at(3), QRect(200, 200, 200, 200));
        // A custom type without description is remembered all the same.
        QVERIFY(!wall.mgr.ReDisplay(SplitType(204)));
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(204));
    }

    void malformedTextChangesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("custom") << 201;
        // Type 4 already has a description from the file, yet malformed text passed with it still
        // makes the call fail.
        QTest::newRow("standard") << 4;
    }
    void malformedTextChangesNothing()
    {
        QFETCH(int, type);
        Wall wall(standardSet());
        const QString custom = QStringLiteral("<r>") + Fixture::gridXml(0, 1, 2) + QStringLiteral("</r>");
        // Gives type 201 a valid description first, so that the later check for two windows can
        // show that the broken text did not replace it.
        QVERIFY(wall.mgr.ReDisplay(SplitType(201), custom));
        QVERIFY(wall.mgr.ReDisplay(SplitType(2)));
        QSignalSpy changed(&wall.mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
        Test::WarningCollector warnings;
        QVERIFY(!wall.mgr.ReDisplay(SplitType(type), QStringLiteral("<r><ElementConfig><Type>")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(2));
        QCOMPARE(wall.mgr.GetWndCountByType(SplitType(201)), 2);
        QVERIFY(wall.mgr.GetXml().isEmpty());
        QVERIFY(warnings.contains(QStringLiteral("CWidgetLayoutMgr::ReDisplay: ")));
    }

    // Maximise and restore

    void maximiseAndRestore()
    {
        Wall wall(standardSet());
        // SignalShowMaximized is overloaded; qOverload<> picks the one without parameters.
        QSignalSpy maximised(&wall.mgr, qOverload<>(&CWidgetLayoutMgr::SignalShowMaximized));
        QSignalSpy normal(&wall.mgr, &CWidgetLayoutMgr::SignalShowNormal);
        wall.mgr.ShowMaximized(2);
        wall.settle();
        QCOMPARE(maximised.count(), 1);
        QVERIFY(wall.mgr.Maximized(wall.w(2)));
        QVERIFY(!wall.mgr.Maximized(wall.w(0)));
        // The maximised window takes the whole container and the other three are hidden, yet it
        // keeps index 2.
        QCOMPARE(wall.at(2), QRect(0, 0, 400, 400));
        for (int i : {0, 1, 3})
            QVERIFY(!wall.w(i)->isVisible());
        // ReDisplay of the same type re-lays out while maximised.
        wall.mgr.ShowNormal();
        wall.settle();
        QCOMPARE(normal.count(), 1);
        QVERIFY(!wall.mgr.Maximized(wall.w(2)));
        // Back in its own cell, row 1 and column 0 of the 2 x 2 grid.
        QCOMPARE(wall.at(2), QRect(0, 200, 200, 200));
        QVERIFY(wall.w(0)->isVisible());
    }

    void customGridRestoresFromItsText()
    {
        Wall wall(standardSet());
        const QString custom = QStringLiteral("<r>") + Fixture::gridXml(0, 1, 2) + QStringLiteral("</r>");
        QVERIFY(wall.mgr.ReDisplay(SplitType(202), custom));
        wall.mgr.ShowMaximized(wall.w(1));
        // Restoring a custom grid needs its text, so the manager must keep both text and type
        // while a window is maximised. The 1 x 2 grid then gives window 1 the right half, 200 by
        // 400.
        wall.mgr.ShowNormal();
        wall.settle();
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(202));
        QCOMPARE(wall.mgr.GetXml(), custom);
        QCOMPARE(wall.at(1), QRect(200, 0, 200, 400));
    }

    void maximiseIgnored()
    {
        // Under type 1 the request to maximise is ignored.
        Wall wall(standardSet(), 4, 1);
        QSignalSpy maximised(&wall.mgr, qOverload<>(&CWidgetLayoutMgr::SignalShowMaximized));
        wall.mgr.ShowMaximized(0);
        // Changes to a type in which maximising works, so the calls below are refused for their
        // arguments alone: an unregistered widget, a null pointer and an index beyond the four
        // windows.
        QVERIFY(wall.mgr.ReDisplay(SplitType(2)));
        QWidget stranger;
        wall.mgr.ShowMaximized(&stranger);
        wall.mgr.ShowMaximized(nullptr);
        wall.mgr.ShowMaximized(9);
        QCOMPARE(maximised.count(), 0);
    }

    // Order of windows

    void swapAndReset()
    {
        Wall wall(standardSet());
        QVERIFY(wall.mgr.SwitchDisplay(0, 3));
        wall.settle();
        QCOMPARE(wall.w(3)->geometry(), QRect(0, 0, 200, 200));
        QCOMPARE(wall.w(0)->geometry(), QRect(200, 200, 200, 200));
        QCOMPARE(wall.mgr.IndexOf(wall.w(3)), 0);
        // Swapping a window with itself succeeds; an index beyond the registered windows fails.
        QVERIFY(wall.mgr.SwitchDisplay(1, 1));
        QVERIFY(!wall.mgr.SwitchDisplay(1, 9));
        // Puts the windows back in the order of registration, so window 3 has index 3 again.
        wall.mgr.ResetSwitch();
        QCOMPARE(wall.mgr.IndexOf(wall.w(3)), 3);
        // A widget never registered counts as index 0.
        QWidget stranger;
        QVERIFY(wall.mgr.SwitchDisplay(wall.w(2), &stranger));
        // Window 2 changed places with whatever stood at index 0, here window 0.
        QCOMPARE(wall.mgr.GetWidget(0), wall.w(2));
        QCOMPARE(wall.mgr.GetWidget(2), wall.w(0));
    }

    void insertAndRemove()
    {
        Wall wall(standardSet(), 4, 4);
        auto *added = new QLabel(&wall.container);
        QSignalSpy changed(&wall.mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
        // With the flag false the type argument, 0, is ignored and type 4 stays. The windows from
        // index 2 on move up by one, and the layout is announced once.
        QVERIFY(wall.mgr.InsertWidgetAt(2, added, false, SplitType(0)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(4));
        QCOMPARE(wall.mgr.GetWidget(2), added);
        QCOMPARE(wall.mgr.GetWidget(3), wall.w(2));
        QCOMPARE(wall.mgr.GetWidget(4), wall.w(3));
        QList<QWidget *> layoutWidgets;
        wall.mgr.GetLayoutWidgets(layoutWidgets);
        QCOMPARE(layoutWidgets.at(2), added);

        // With the flag true the type argument is applied, so the grid becomes type 2. Removing
        // index 1 from 0, 1, added, 2, 3 leaves 0, added, 2, 3.
        QVERIFY(wall.mgr.RemoveWidgetAt(1, true, SplitType(2)));
        QCOMPARE(wall.mgr.GetSplitType(), SplitType(2));
        QCOMPARE(wall.mgr.GetWidget(1), added);
        QCOMPARE(wall.mgr.GetWidget(2), wall.w(2));
        QCOMPARE(wall.mgr.GetWidget(3), wall.w(3));
        QCOMPARE(wall.mgr.GetWidget(4), nullptr);
        // Four windows remain, so 4 is one past the last index.
        QVERIFY(!wall.mgr.RemoveWidgetAt(4, false, SplitType(0)));
        // An index past the end appends.
        auto *last = new QLabel(&wall.container);
        QVERIFY(wall.mgr.InsertWidgetAt(40, last, false, SplitType(0)));
        QCOMPARE(wall.mgr.IndexOf(last), 4);
        Test::WarningCollector warnings;
        QVERIFY(!wall.mgr.InsertWidgetAt(0, nullptr, false, SplitType(0)));
    }

    void removeFourOfFour()
    {
        Wall wall(standardSet());
        // The last window goes, so no index shifts; three windows remain for four cells.
        QVERIFY(wall.mgr.RemoveWidgetAt(3, false, SplitType(0)));
        QCOMPARE(wall.mgr.GetWidget(2), wall.w(2));
        QCOMPARE(wall.mgr.GetWidget(3), nullptr);
        QList<QWidget *> all;
        wall.mgr.GetAllWidgets(all);
        QCOMPARE(all.size(), 3);
    }

    // Queries

    void neighbours_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        // The grid is 0 1 over 2 3. Directions 0 and 2 step through the order and wrap at its
        // ends; 1 and 3 go up and down a column and do not wrap, giving the window itself when
        // nothing is there.
        QTest::newRow("previous of 0 wraps") << 0 << 0 << 3;
        QTest::newRow("previous") << 2 << 0 << 1;
        QTest::newRow("next") << 1 << 2 << 2;
        QTest::newRow("next of last wraps") << 3 << 2 << 0;
        QTest::newRow("above") << 2 << 1 << 0;
        QTest::newRow("nothing above") << 1 << 1 << 1;
        QTest::newRow("below") << 1 << 3 << 3;
        QTest::newRow("nothing below") << 2 << 3 << 2;
        // A number that is no direction gives the window itself as well.
        QTest::newRow("other direction") << 1 << 9 << 1;
    }
    void neighbours()
    {
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(int, expected);
        Wall wall(standardSet());
        QCOMPARE(wall.mgr.GetWidget(wall.w(from), CWidgetLayoutMgr::Direction(direction)), wall.w(expected));
    }

    void neighboursOfSpanningWindows()
    {
        // One wide window over two below.
        const QList<Cell> cells{{W, 0, 0, 0, 1, 2}, {W, 1, 1, 0, 1, 1}, {W, 2, 1, 1, 1, 1}};
        Wall wall({Fixture::configXml(QStringLiteral("a"), 2, 3, QStringLiteral("1,1"), QStringLiteral("1,1"), cells)}, 3);
        // Window 2 stands in column 1, which window 0 covers through its span of two columns.
        // Downwards both lower windows qualify, and the left one is returned.
        QCOMPARE(wall.mgr.GetWidget(wall.w(2), CWidgetLayoutMgr::DirectionUp), wall.w(0));
        QCOMPARE(wall.mgr.GetWidget(wall.w(0), CWidgetLayoutMgr::DirectionDown), wall.w(1));
        QWidget stranger;
        // A widget that is not in the layout gives null, unlike a placed window without a
        // neighbour, which gives itself.
        QCOMPARE(wall.mgr.GetWidget(&stranger, CWidgetLayoutMgr::DirectionDown), nullptr);
        QCOMPARE(wall.mgr.GetWidget(nullptr, CWidgetLayoutMgr::DirectionDown), nullptr);
    }

    void layoutWidgetQueries()
    {
        Wall wall(standardSet(), 6, 2);
        // The order is now 5, 1, 2, 3, 4, 0 and type 2 shows the first four. GetLayoutWidgets
        // still answers in the order of registration, GetLayoutVisibleWidgets in the order on
        // screen.
        wall.mgr.SwitchDisplay(0, 5);
        // Filled beforehand to show that the query replaces the list instead of adding to it.
        QList<QWidget *> out{wall.w(0)};
        wall.mgr.GetLayoutWidgets(out);
        QCOMPARE(out, wall.widgets.mid(0, 4));
        wall.mgr.GetLayoutVisibleWidgets(out);
        QCOMPARE(out, (QList<QWidget *>{wall.w(5), wall.w(1), wall.w(2), wall.w(3)}));
        wall.mgr.GetAllWidgets(out);
        QCOMPARE(out.size(), 6);
        int rowSpan = 0;
        int columnSpan = 0;
        wall.mgr.GetWidgetSpan(wall.w(5), rowSpan, columnSpan);
        QCOMPARE(rowSpan, 1);
        QCOMPARE(columnSpan, 1);
        wall.mgr.GetWidgetSpan(wall.w(4), rowSpan, columnSpan);
        // Window 4 is in no cell, which is reported as -1.
        QCOMPARE(rowSpan, -1);
        // Asks about type 4 while type 2 is shown. Its nine cells have the indices 0 to 8, so 9
        // gives -1.
        wall.mgr.GetWidgetSpanByIndex(SplitType(4), 8, rowSpan, columnSpan);
        QCOMPARE(columnSpan, 1);
        wall.mgr.GetWidgetSpanByIndex(SplitType(4), 9, rowSpan, columnSpan);
        QCOMPARE(columnSpan, -1);
    }

    void queriesWithoutDescriptionWarn()
    {
        // No Init call, so there is no container and no description. Every call below must cope
        // with that, and the lists passed in must still come back empty.
        CWidgetLayoutMgr mgr;
        QWidget container;
        QWidget window;
        QVERIFY(!mgr.ResetWidgets({&window}, SplitType(2)));
        Test::WarningCollector warnings;
        QList<QWidget *> out{&window};
        mgr.GetLayoutWidgets(out);
        QVERIFY(out.isEmpty());
        QVERIFY(warnings.contains(QStringLiteral("CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL")));
        out << &window;
        mgr.GetLayoutVisibleWidgets(out);
        QVERIFY(out.isEmpty());
        QVERIFY(warnings.contains(QStringLiteral("CWidgetLayoutMgr::GetLayoutVisibleWidgets: ")));
        QCOMPARE(mgr.GetWidget(&window, CWidgetLayoutMgr::DirectionNext), nullptr);
        QVERIFY(!mgr.ReDisplay(SplitType(2)));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLayoutMgr)
#include "tst_layoutmgr.moc"
