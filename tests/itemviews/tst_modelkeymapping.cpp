/*
 * Checks how a lookup by column and role picks among the entries of a mapping, and that copied or
 * moved mappings hold entries of their own. An entry with column -1 acts as a wildcard for its
 * role, and an exact column beats it wherever the two stand in the list. lookup_data supplies
 * entry lists with the expected answers; lookup adds them in list order to a fresh mapping,
 * because that order decides between duplicates.
 */
#include "itemviews/ModelKeyMapping.h"

#include <QtTest/QTest>

using namespace Tovalin;

class TestModelKeyMapping : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void copyIsIndependent();
    void moveLeavesSourceEmpty();
};

namespace {
struct Entry
{
    int column, role, mappedColumn, mappedRole;
};
} // namespace
// Lets the test table hold a list of entries as a column; the macro must stand at global scope, so
// it follows the closed namespace.
Q_DECLARE_METATYPE(QVector<Entry>)

void TestModelKeyMapping::lookup_data()
{
    QTest::addColumn<QVector<Entry>>("entries");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("mappedColumn");
    QTest::addColumn<int>("mappedRole");

    // Both entries serve role 0: column 1 meets its exact entry and gives 4 and 0, while column 3
    // meets only the wildcard and gives 2 and 359.
    const QVector<Entry> mixed = {{-1, 0, 2, 359}, {1, 0, 4, 0}};
    QTest::newRow("exact wins over an earlier wildcard") << mixed << 1 << 0 << true << 4 << 0;
    QTest::newRow("wildcard for another column") << mixed << 3 << 0 << true << 2 << 359;
    QTest::newRow("no entry for the role") << mixed << 3 << 1 << false << -7 << -7;
    QTest::newRow("last wildcard wins") << QVector<Entry>{{-1, 0, 2, 0}, {-1, 0, 5, 0}} << 7 << 0 << true << 5 << 0;
    QTest::newRow("first exact wins") << QVector<Entry>{{2, 0, 3, 0}, {2, 0, 4, 0}} << 2 << 0 << true << 3 << 0;
    QTest::newRow("exact wins over a later wildcard")
        << QVector<Entry>{{2, 0, 3, 1}, {-1, 0, 9, 9}} << 2 << 0 << true << 3 << 1;
    QTest::newRow("column -1 only meets wildcards")
        << QVector<Entry>{{-1, 6, 1, 2}, {3, 6, 8, 8}} << -1 << 6 << true << 1 << 2;
    QTest::newRow("empty") << QVector<Entry>{} << 0 << 0 << false << -7 << -7;
}

void TestModelKeyMapping::lookup()
{
    QFETCH(QVector<Entry>, entries);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(bool, found);
    CModelKeyMapping mapping;
    for (const Entry &e : entries)
        mapping.AddMapping(e.column, e.role, e.mappedColumn, e.mappedRole);
    // A failed lookup must leave both outputs alone; no entry maps to -7, so a stray write would
    // show.
    int mappedColumn = -7;
    int mappedRole = -7;
    QCOMPARE(mapping.GetMapping(column, role, mappedColumn, mappedRole), found);
    QTEST(mappedColumn, "mappedColumn");
    QTEST(mappedRole, "mappedRole");
}

void TestModelKeyMapping::copyIsIndependent()
{
    CModelKeyMapping original;
    original.AddMapping(1, 0, 4, 0);
    CModelKeyMapping copy(original);
    CModelKeyMapping assigned;
    // Assignment is a separate path from the copy constructor above, so both are held to the same
    // independence.
    assigned = original;
    int c = 0, r = 0;
    QVERIFY(copy.GetMapping(1, 0, c, r));
    QCOMPARE(c, 4);
    copy.AddMapping(2, 0, 5, 5);
    QVERIFY(!original.GetMapping(2, 0, c, r));
    QVERIFY(!assigned.GetMapping(2, 0, c, r));
    original.AddMapping(3, 0, 6, 6);
    QVERIFY(!copy.GetMapping(3, 0, c, r));
    QVERIFY(assigned.GetMapping(1, 0, c, r));
}

void TestModelKeyMapping::moveLeavesSourceEmpty()
{
    CModelKeyMapping original;
    original.AddMapping(1, 0, 4, 0);
    CModelKeyMapping moved(std::move(original));
    int c = 0, r = 0;
    QVERIFY(moved.GetMapping(1, 0, c, r));
    // More than the language promises for a moved-from object: it must still answer lookups, and
    // find nothing.
    QVERIFY(!original.GetMapping(1, 0, c, r)); // NOLINT(bugprone-use-after-move)
    CModelKeyMapping target;
    target = std::move(moved);
    QVERIFY(target.GetMapping(1, 0, c, r));
    QVERIFY(!moved.GetMapping(1, 0, c, r)); // NOLINT(bugprone-use-after-move)
}

QTEST_GUILESS_MAIN(TestModelKeyMapping)
#include "tst_modelkeymapping.moc"
