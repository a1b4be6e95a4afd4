/*
 * Checks how the layout manager turns window counts into split types and back. One group of tests
 * uses a Manager with loaded descriptions, where the current split type selects the table that a
 * count is looked up in; others use a bare CWidgetLayoutMgr, since translations and supported
 * types need no descriptions. Most tests are data-driven, with rows holding plain ints that are
 * cast to the enums at the call. The last test goes through the setter and also watches the change
 * signal.
 */
#include "LayoutFixtures.h"

#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <limits>

using namespace Tovalin;
using SplitType = struSplitTypeData::SplitType;
using WindowType = struViewWindowType::WindowType;

// A data column's type has to be known to QMetaType, and three of the tables below carry whole
// lists in one column.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Window counts as the picker's object names carry them, plus one
// description for every other split type the count tables can name.
const QList<QPair<int, int>> kCounts{
    {1, 1},     {2, 4},     {3, 6},     {4, 9},     {5, 8},     {7, 13},    {8, 16},    {15, 25},
    {16, 32},   {17, 64},   {18, 36},   {102, 9},   {201, 3},   {350, 6},   {351, 8},   {352, 9},
    {353, 10},  {354, 12},  {355, 16},  {356, 17},  {400, 2},   {401, 3},   {402, 5},   {403, 6},
    {404, 8},   {450, 2},   {451, 3},   {452, 5},   {453, 6},   {454, 8},   {500, 4},   {501, 4},
    {502, 5},   {503, 6},   {504, 7},   {506, 12},  {507, 13},  {508, 24},  {509, 32},  {510, 36},
    {511, 48}};

// A manager of the window type, its descriptions loaded, showing the
// current split type.
struct Manager
{
    // The window type is set before Init, so the first layout is already chosen under it. Init's
    // result is kept in ok and not checked here, because some rows start from split type 0, for
    // which loading the layout is expected to fail.
    Manager(int windowType, int current)
    {
        QStringList configs;
        for (const auto &entry : kCounts)
            configs << Fixture::gridXml(entry.first, 1, 1, entry.second);
        const QString path = dir.filePath(QStringLiteral("layouts.xml"));
        Fixture::writeFile(path, Fixture::documentXml(configs).toUtf8());
        mgr.SetSpliteWindowType(WindowType(windowType));
        ok = mgr.Init(path, &container, {}, SplitType(current));
    }

    QTemporaryDir dir;
    QWidget container;
    CWidgetLayoutMgr mgr;
    bool ok = false;
};

QVector<int> ints(const QVector<SplitType> &types)
{
    QVector<int> out;
    for (SplitType type : types)
        out << type;
    return out;
}

} // namespace

// In the rows below, a result is easiest to check through kCounts: split type 15 holds 25 windows,
// so it is the answer for 17 to 25.
class TestSplitTypes : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        // No Init here: the manager must answer with its defaults, and an unknown split type
        // counts 0 windows.
        CWidgetLayoutMgr mgr;
        QCOMPARE(mgr.GetSplitType(), SplitType(0));
        QCOMPARE(mgr.GetSpliteWindowType(), WindowType(0));
        QCOMPARE(mgr.GetMaxWndNum(), 64);
        QCOMPARE(CWidgetLayoutMgr::MAX_WND_NUM, 64);
        mgr.SetMaxWndNum(9);
        QCOMPARE(mgr.GetMaxWndNum(), 9);
        QCOMPARE(mgr.GetWndCountByType(SplitType(2)), 0);
        QCOMPARE(mgr.GetVirtualWndCountByType(SplitType(2)), 0);
    }

    void videoCounts_data()
    {
        QTest::addColumn<int>("windowType");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // The worked cases.
        QTest::newRow("preview 20") << 1 << 1 << 20 << 15;
        // Above the largest layout the result stays at 17, which holds 64 windows, even though 70
        // do not fit.
        QTest::newRow("preview 70") << 1 << 1 << 70 << 17;
        // Playback has no step between 16 and 64 windows in this group, so 20 gives 17 where
        // preview gives 15.
        QTest::newRow("playback from 4, 20") << 2 << 4 << 20 << 17;
        // The current type 352 selects group 7, whose table ends at 17 windows; 30 is then looked
        // up in group 1 and gives 18, with 36 windows.
        QTest::newRow("preview from 352, 30") << 1 << 352 << 30 << 18;
        // Group 1, each row of the table.
        const QList<QPair<int, int>> standard{{0, 2}, {1, 1},   {2, 2},   {4, 2},   {5, 4},   {9, 4},  {10, 8},
                                              {16, 8}, {17, 15}, {25, 15}, {26, 18}, {36, 18}, {37, 17}, {64, 17},
                                              {-3, 1}};
        // The current split type 2 selects the group. Two things are easy to break: 0 gives the
        // four-window type 2 while a negative count gives 1, and type 18 (36 windows) comes before
        // type 17 (64 windows), so the numbers do not rise with the counts.
        for (const auto &row : standard)
            QTest::addRow("group 1, %d", row.first) << 1 << 2 << row.first << row.second;
        // Group 7 keeps its own table up to 17, then falls to group 1.
        const QList<QPair<int, int>> main{{6, 350},  {7, 351},  {8, 351},  {9, 352}, {10, 353},
                                          {11, 354}, {12, 354}, {13, 355}, {16, 355}, {17, 356}, {18, 15}};
        for (const auto &row : main)
            QTest::addRow("group 7, %d", row.first) << 1 << 352 << row.first << row.second;
        // Playback leaves the group one step earlier: 17 windows go to type 17 here, but to 356 in
        // preview.
        QTest::newRow("playback group 7, 17") << 2 << 352 << 17 << 17;
        const QList<QPair<int, int>> eight{{2, 400}, {3, 401}, {4, 402}, {5, 402}, {6, 403}, {8, 404}, {9, 4}};
        // The group's largest layout holds 8 windows, so 9 falls through to group 1 and gives type
        // 4.
        for (const auto &row : eight)
            QTest::addRow("group 8, %d", row.first) << 1 << 400 << row.first << row.second;
        const QList<QPair<int, int>> fourFifty{{1, 450}, {3, 451}, {5, 452}, {6, 453}, {7, 454}};
        for (const auto &row : fourFifty)
            QTest::addRow("group 9, %d", row.first) << 1 << 451 << row.first << row.second;
        const QList<QPair<int, int>> fiveHundred{{4, 501},  {5, 502},  {6, 503},  {7, 504},  {8, 506},
                                                 {12, 506}, {13, 507}, {14, 508}, {24, 508}, {25, 509},
                                                 {32, 509}, {33, 510}, {36, 510}, {37, 511}, {48, 511},
                                                 {49, 17}};
        // Each step takes the smallest layout that is large enough: 8 windows need type 506 with
        // 12, since 504 holds only 7. Beyond 48 the count falls to group 1, where 49 gives type
        // 17.
        for (const auto &row : fiveHundred)
            QTest::addRow("group 10, %d", row.first) << 1 << 503 << row.first << row.second;
        // For playback the group ends at 13 windows, so 14 goes to type 8 with 16 instead of 508.
        QTest::newRow("playback group 10 above 13") << 2 << 503 << 14 << 8;
        QTest::newRow("custom group") << 1 << 201 << 1 << 2;
        QTest::newRow("custom group above 1") << 1 << 201 << 6 << 4;
        QTest::newRow("no group") << 1 << 0 << 5 << 4;
        // Without a matching window type the count is not looked up: 5 gives type 2, which holds
        // just 4 windows.
        QTest::newRow("no window type") << 0 << 1 << 5 << 2;
        QTest::newRow("window type 4") << 4 << 1 << 5 << 2;
        QTest::newRow("largest count") << 1 << 1 << std::numeric_limits<int>::max() << 17;
    }
    void videoCounts()
    {
        QFETCH(int, windowType);
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(int, expected);
        Manager m(windowType, current);
        // Split type 0 has no description: the manager stays at 0.
        QCOMPARE(m.ok, current != 0);
        // Confirms the starting point first, because the expected value depends on the group of
        // the current split type.
        QCOMPARE(int(m.mgr.GetSplitType()), current);
        QCOMPARE(int(m.mgr.GetLayoutByWndCount(count, WindowType(windowType))), expected);
    }

    // Counts here exclude the map's own cell. For example, 3 windows from type 1 become 4, and the
    // smallest fit among the types used is 350 with 6 cells.
    void mapCounts_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // The map keeps one cell: the table sees count + 1.
        QTest::newRow("3 windows from 1") << 1 << 3 << 350;
        QTest::newRow("0 windows from 1") << 1 << 0 << 1;
        QTest::newRow("group 7, 9") << 350 << 9 << 353;
        QTest::newRow("group 7, 11") << 350 << 11 << 354;
        QTest::newRow("group 7, 16") << 350 << 16 << 356;
        // 17 becomes 18, more than type 356 holds, but unlike preview the map has nothing larger
        // to fall to and stays there.
        QTest::newRow("group 7, 17") << 350 << 17 << 356;
        // -1 becomes 0 and so meets the same special entry as a count of 0 in preview, type 2.
        QTest::newRow("group 7, -1") << 350 << -1 << 2;
        QTest::newRow("group 8, 2") << 400 << 2 << 401;
        QTest::newRow("group 8, 4") << 400 << 4 << 402;
        // 5 becomes 6, which type 403 would hold, yet the map uses this group only up to 5 cells
        // and moves on to group 7.
        QTest::newRow("group 8, 5 falls to 7") << 400 << 5 << 350;
        QTest::newRow("group 9, 1") << 452 << 1 << 450;
        QTest::newRow("group 10, 3") << 500 << 3 << 500;
        QTest::newRow("group 10, 4 falls to 7") << 500 << 4 << 350;
        QTest::newRow("no group") << 0 << 5 << 350;
        // Adding the map's cell to the largest int must not overflow; the result has to be the
        // same as for other large counts.
        QTest::newRow("largest count") << 1 << std::numeric_limits<int>::max() << 356;
    }
    void mapCounts()
    {
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(int, expected);
        Manager m(3, current);
        QCOMPARE(int(m.mgr.GetLayoutByWndCount(count, struViewWindowType::WindowMap)), expected);
    }

    // Each list has 20 entries: the entry at index i belongs to count i - 1, and the last one to
    // count 100. In the first list, index 10 is count 9 and gives type 4.
    void translations_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<int>>("expected");
        // Counts -1 to 17, then 100.
        QTest::newRow("preview to playback") << 1 << 2
            << QVector<int>{1, 1, 1, 400, 401, 2, 402, 403, 504, 404, 4, 353, 506, 506, 507, 8, 8, 8, 1, 1};
        // The map again needs a cell more than the windows: count 4 is index 5 and gives 402 with
        // 5 cells, count 16 gives 356 with 17. From 17 on the answer is type 1.
        const QVector<int> toMap{351, 1, 450, 451, 501, 402, 350, 351, 351, 353, 353, 354, 354, 355, 355, 355, 355, 356, 1, 1};
        QTest::newRow("preview to map") << 1 << 3 << toMap;
        QTest::newRow("map to map takes view to map") << 3 << 3 << toMap;
        QTest::newRow("map to preview") << 3 << 1
            << QVector<int>{2, 1, 1, 450, 2, 2, 453, 453, 4, 4, 4, 506, 506, 506, 8, 8, 8, 8, 2, 2};
        // A pair of window types without a translation gives 0 for every count, which callers can
        // tell from a real split type.
        QTest::newRow("playback to preview") << 2 << 1 << QVector<int>(20, 0);
        QTest::newRow("preview to preview") << 1 << 1 << QVector<int>(20, 0);
    }
    void translations()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QVector<int>, expected);
        // Nothing is loaded, so the results come from fixed tables and not from descriptions.
        CWidgetLayoutMgr mgr;
        QVector<int> got;
        for (int count = -1; count <= 17; ++count)
            got << mgr.GetLayoutByWndCount(count, WindowType(from), WindowType(to));
        got << mgr.GetLayoutByWndCount(100, WindowType(from), WindowType(to));
        QCOMPARE(got, expected);
    }

    void supportedSplitTypes_data()
    {
        QTest::addColumn<int>("windowType");
        QTest::addColumn<QVector<int>>("expected");
        // Type 18 stands before 17 on purpose, as it holds fewer windows; the comparison is
        // sensitive to order.
        QTest::newRow("preview") << 1
            << QVector<int>{1,   2,   4,   8,   15,  18,  17,  350, 351, 352, 353, 354, 355, 356, 400, 401, 402, 403,
                            404, 450, 451, 452, 453, 454, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511};
        QTest::newRow("playback") << 2
            << QVector<int>{1,   2,   4,   8,   350, 351, 352, 353, 354, 355, 400, 401, 402, 403,
                            404, 450, 451, 452, 453, 454, 500, 501, 502, 503, 504, 505, 506, 507};
        QTest::newRow("map") << 3 << QVector<int>{1, 350, 351, 353, 354, 355, 356, 400, 401, 402, 450, 451, 452, 500, 501};
        QTest::newRow("none") << 0 << QVector<int>{};
        QTest::newRow("negative") << -1 << QVector<int>{};
    }
    void supportedSplitTypes()
    {
        QFETCH(int, windowType);
        QFETCH(QVector<int>, expected);
        CWidgetLayoutMgr mgr;
        // The two old entries must be gone afterwards, also for window types 0 and -1, where the
        // expected list is empty.
        QVector<SplitType> out{SplitType(7), SplitType(8)};
        mgr.GetSupportSplit(out, WindowType(windowType));
        QCOMPARE(ints(out), expected);
    }

    // A candidate qualifies if its window count lies within min and max, both included; the one
    // closest to min wins, and 0 means none qualified. In the first row type 8 has 16 windows and
    // drops out, type 4 is 5 above min, and type 2 meets it exactly.
    void suitableType_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QVector<int>>("candidates");
        QTest::addColumn<int>("expected");
        QTest::newRow("distance 0 beats 5") << 4 << 9 << QVector<int>{8, 4, 2} << 2;
        QTest::newRow("first of the nearest") << 4 << 9 << QVector<int>{4, 2, 102} << 2;
        QTest::newRow("nearest to min") << 5 << 16 << QVector<int>{8, 4} << 4;
        QTest::newRow("none fits") << 40 << 50 << QVector<int>{1, 2, 4} << 0;
        QTest::newRow("no description counts 0") << 0 << 0 << QVector<int>{999} << 999;
        QTest::newRow("empty") << 1 << 64 << QVector<int>{} << 0;
        QTest::newRow("min above max") << 9 << 4 << QVector<int>{4} << 0;
        // The distance from the smallest int to 64 does not fit an int, so it has to be computed
        // in a wider type for type 1 to win over 17.
        QTest::newRow("whole int range") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max()
                                         << QVector<int>{17, 1} << 1;
    }
    void suitableType()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QVector<int>, candidates);
        QFETCH(int, expected);
        Manager m(1, 1);
        QVector<SplitType> types;
        for (int type : candidates)
            types << SplitType(type);
        QCOMPARE(int(m.mgr.GetSuitableLayoutType(min, max, types)), expected);
    }

    void suitableTypeAmongLoaded()
    {
        Manager m(1, 1);
        // Ascending split types: 5 (8 windows) comes before 351 and 404.
        QCOMPARE(int(m.mgr.GetSuitableLayoutType(8, 8)), 5);
        // Type 504 has 7 windows and so distance 0, which beats the lower-numbered type 5 with 8.
        QCOMPARE(int(m.mgr.GetSuitableLayoutType(7, 8)), 504);
        QCOMPARE(int(m.mgr.GetSuitableLayoutType(65, 100)), 0);
    }

    void windowCounts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("spans.xml"));
        // The last four numbers of a cell are row, column, row span and column span. The spacer is
        // not a window, so the plain count is 2, but its area is part of the virtual count.
        const QList<Fixture::Cell> cells{{QStringLiteral("QWidget"), 0, 0, 0, 2, 2},
                                         {QStringLiteral("QSpacerItem"), 0, 0, 2, 2, 1},
                                         {QStringLiteral("QWidget"), 1, 2, 0, 1, 3}};
        // One such cell already exceeds an int many times over, and two still just fit a signed
        // 64-bit sum. The result has to stop at the largest int instead of wrapping.
        const QList<Fixture::Cell> huge{{QStringLiteral("QWidget"), 0, 0, 0, 2147483647, 2147483647},
                                        {QStringLiteral("QWidget"), 1, 0, 0, 2147483647, 2147483647}};
        Fixture::writeFile(path, Fixture::documentXml({Fixture::configXml(QStringLiteral("a"), 2, 2, QStringLiteral("1,1,1"),
                                                                          QStringLiteral("1,1,1"), cells),
                                                       Fixture::configXml(QStringLiteral("b"), 4, 2, QString(), QString(), huge)})
                                     .toUtf8());
        QWidget container;
        CWidgetLayoutMgr mgr;
        QVERIFY(mgr.Init(path, &container, {}, SplitType(2)));
        QCOMPARE(mgr.GetWndCountByType(SplitType(2)), 2);
        QCOMPARE(mgr.GetVirtualWndCountByType(SplitType(2)), 4 + 2 + 3);
        QCOMPARE(mgr.GetVirtualWndCountByType(SplitType(4)), std::numeric_limits<int>::max());
    }

    void setLayoutByWndCount_data()
    {
        QTest::addColumn<int>("windowType");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 ignored") << 1 << 0 << 1;
        // The setter rejects what the lookup accepts: GetLayoutByWndCount turns 70 into type 17,
        // while 65 here leaves the layout alone.
        QTest::newRow("65 ignored") << 1 << 65 << 1;
        QTest::newRow("9 windows") << 1 << 9 << 4;
        QTest::newRow("64 windows") << 1 << 64 << 17;
        // The map asks for count - 1 and the table adds one again.
        QTest::newRow("map, 3 windows") << 3 << 3 << 350;
    }
    void setLayoutByWndCount()
    {
        QFETCH(int, windowType);
        QFETCH(int, count);
        QFETCH(int, expected);
        Manager m(windowType, 1);
        // Connected after the manager's set-up, so signals from Init are not counted.
        QSignalSpy changed(&m.mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged);
        m.mgr.SetLayoutByWndCount(count);
        QCOMPARE(int(m.mgr.GetSplitType()), expected);
        // Every row starts at type 1, so an expected 1 means no change and no signal; a real
        // change must be signalled exactly once.
        QCOMPARE(changed.count(), expected == 1 ? 0 : 1);
    }
};

QTEST_MAIN(TestSplitTypes)
#include "tst_splittypes.moc"
