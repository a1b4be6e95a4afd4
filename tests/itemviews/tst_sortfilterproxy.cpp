/*
 * Checks four filtering proxy models on small in-memory tables by looking at which rows survive.
 * table() builds the source, where a cell may have no data at all, a proxy is put on top and
 * configured, and column0() or rowCount() reads the result. When a setting takes effect matters:
 * some setters refilter at once, others only store a value until invalidate() or a new pattern,
 * and several tests pin down that difference. QAbstractItemModelTester is attached in some tests
 * to stop the run if a proxy breaks the item model rules while its rows change.
 */
#include "itemviews/MutilColumnFilterProxyModel.h"
#include "itemviews/SecondarySortFilterModel.h"
#include "itemviews/SortFilterModel.h"
#include "itemviews/SortFilterProxyModel.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Tovalin;

class TestSortFilterProxy : public QObject
{
    Q_OBJECT

private slots:
    void keyColumnWithoutDataIsAccepted_data();
    void keyColumnWithoutDataIsAccepted();
    void allColumnsWithoutData();
    void otherModeAcceptsEveryRow();
    void wildcardMatchesInsideText();
    void sortsWithoutCase();
    void secondaryLooksAtColumnZeroOnly();
    void secondaryModeStoresOnlyPatternRefilters();
    void secondaryKeyColumn();

    void pageTagIsCaseSensitive();
    void emptyPageTagKeepsStoredOne();
    void textGroups_data();
    void textGroups();
    void shortGroupsPutNoCondition();
    void customFilterKeepsPatternOutsideRegExpMode();
    void regExpSearchesEveryColumn();
    void contentRuleOnCopiedTexts();
    void typedTextPattern_data();
    void typedTextPattern();

    void multiColumnEmptyPatternAcceptsAll();
    void multiColumnWithoutColumnsAcceptsNone();
    void multiColumnMatchesAnyColumn();
};

namespace {

// Rows of display texts; a null QString leaves the cell without data.
QStandardItemModel *table(QObject *owner, const QList<QStringList> &rows)
{
    // The owner deletes the model. The tests pass themselves, so the source outlives the proxies,
    // which are local variables.
    auto *model = new QStandardItemModel(owner);
    int columns = 0;
    for (const QStringList &row : rows)
        columns = qMax(columns, row.size());
    // The widest row sets the column count; a shorter row simply has no items in its last columns.
    model->setColumnCount(columns);
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row) {
            auto *item = new QStandardItem;
            // setText() would store a value even for a null string, and the filters treat a cell
            // without data differently from one with empty text. A string that is empty but not
            // null is stored.
            if (!text.isNull())
                item->setText(text);
            items << item;
        }
        model->appendRow(items);
    }
    return model;
}

// Reads the rows in proxy order, so it shows sorting as well as filtering. A cell without data
// comes out as an empty string.
QStringList column0(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data().toString();
    return out;
}

} // namespace

void TestSortFilterProxy::keyColumnWithoutDataIsAccepted_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("show matching") << int(CSortFilterModel::ShowMatching);
    QTest::newRow("hide matching") << int(CSortFilterModel::HideMatching);
}

void TestSortFilterProxy::keyColumnWithoutDataIsAccepted()
{
    QFETCH(int, mode);
    QStandardItemModel *source = table(this, {{"r0", "x", QString()}, {"r1", "x", "gate"}, {"r2", "x", "door"}});
    CSortFilterModel proxy;
    proxy.SetFilterMode(CSortFilterModel::FilterMode(mode));
    proxy.setSourceModel(source);
    // Attached before the filter is set, so it also watches the row changes that the new pattern
    // causes.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setFilterKeyColumn(2);
    proxy.setFilterRegExp(QRegExp(QStringLiteral("gate")));
    // r0 has no data in column 2 and passes in both modes. Only r1, which matches, and r2, which
    // does not, change places.
    if (mode == CSortFilterModel::ShowMatching)
        QCOMPARE(column0(proxy), QStringList({"r0", "r1"}));
    else
        QCOMPARE(column0(proxy), QStringList({"r0", "r2"}));
    // A key column beyond the source: the index is invalid, every row stays.
    proxy.setFilterKeyColumn(7);
    QCOMPARE(proxy.rowCount(), 3);
}

void TestSortFilterProxy::allColumnsWithoutData()
{
    QStandardItemModel *source = table(this, {{QString(), QString()}, {"gate", QString()}, {"door", "x"}});
    CSortFilterModel proxy;
    proxy.setSourceModel(source);
    // With -1 all columns are searched. The missing-data rule of a single key column does not hold
    // then: the first row has no data anywhere and is rejected when matches are shown.
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterRegExp(QRegExp(QStringLiteral("gate")));
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("gate"));

    proxy.SetFilterMode(CSortFilterModel::HideMatching);
    // Setting the pattern makes Qt filter again, so the new mode is applied even though the
    // pattern is the same.
    proxy.setFilterRegExp(QRegExp(QStringLiteral("gate")));
    // The empty row and the door row stay, the matching one goes.
    QCOMPARE(proxy.rowCount(), 2);
    // Source order is kept, so the empty row is proxy row 0 and the door row comes after it.
    QCOMPARE(proxy.index(1, 0).data().toString(), QStringLiteral("door"));
}

void TestSortFilterProxy::otherModeAcceptsEveryRow()
{
    QStandardItemModel *source = table(this, {{"a"}, {"b"}, {QString()}});
    CSortFilterModel proxy;
    proxy.SetFilterMode(CSortFilterModel::FilterMode(5));
    proxy.setSourceModel(source);
    proxy.setFilterKeyColumn(-1);
    // No row contains this text, and under ShowMatching a search in all columns would leave
    // nothing. All three rows staying means that this mode does not apply the pattern that way.
    proxy.setFilterRegExp(QRegExp(QStringLiteral("zzz")));
    QCOMPARE(proxy.rowCount(), 3);
    // A single key column is tried as well, since a cell without data is treated differently
    // there.
    proxy.setFilterKeyColumn(0);
    proxy.setFilterRegExp(QRegExp(QStringLiteral("zzz")));
    QCOMPARE(proxy.rowCount(), 3);
}

void TestSortFilterProxy::wildcardMatchesInsideText()
{
    QStandardItemModel *source = table(this, {{"North-East Gate 2"}, {"South"}});
    CSortFilterModel proxy;
    proxy.setSourceModel(source);
    proxy.setFilterKeyColumn(0);
    // The cell goes on after the match with " 2", so the wildcard has to be found inside the text
    // and need not cover all of it.
    proxy.setFilterRegExp(QRegExp(QStringLiteral("north*gate"), Qt::CaseInsensitive, QRegExp::Wildcard));
    QCOMPARE(column0(proxy), QStringList({"North-East Gate 2"}));
}

void TestSortFilterProxy::sortsWithoutCase()
{
    QStandardItemModel *source = table(this, {{"b"}, {"C"}, {"a"}});
    CSortFilterModel proxy;
    QCOMPARE(proxy.sortCaseSensitivity(), Qt::CaseInsensitive);
    proxy.setSourceModel(source);
    proxy.sort(0);
    // By character code "C" (67) would come before "a" (97). Ignoring case puts it last.
    QCOMPARE(column0(proxy), QStringList({"a", "b", "C"}));
}

void TestSortFilterProxy::secondaryLooksAtColumnZeroOnly()
{
    QStandardItemModel *source = table(this, {{"cam", "other"}, {"other", "cam"}});
    CSecondarySortFilterModel proxy;
    proxy.setSourceModel(source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The second row has "cam" only in column 1 and must be dropped, as the secondary pattern
    // looks at column 0 until told otherwise.
    proxy.SetSecondaryFilterRegExp(QStringLiteral("cam"));
    QCOMPARE(column0(proxy), QStringList({"cam"}));
    // The pattern is case-sensitive.
    proxy.SetSecondaryFilterRegExp(QStringLiteral("CAM"));
    QCOMPARE(proxy.rowCount(), 0);

    // Both patterns must pass.
    proxy.SetSecondaryFilterRegExp(QStringLiteral("o"));
    // "o" occurs in column 0 of the second row only; the "other" in column 1 of the first row does
    // not count.
    QCOMPARE(proxy.rowCount(), 1);
    proxy.setFilterKeyColumn(1);
    // The base pattern now searches column 1, where the second row holds "cam". That row passes
    // both patterns, while the first fails both.
    proxy.setFilterRegExp(QRegExp(QStringLiteral("cam")));
    QCOMPARE(column0(proxy), QStringList({"other"}));
}

void TestSortFilterProxy::secondaryModeStoresOnlyPatternRefilters()
{
    QStandardItemModel *source = table(this, {{"cam"}, {"door"}});
    CSecondarySortFilterModel proxy;
    proxy.setSourceModel(source);
    proxy.SetSecondaryFilterRegExp(QStringLiteral("cam"));
    QCOMPARE(column0(proxy), QStringList({"cam"}));
    // Changing the mode alone leaves the visible rows as they are, because the setter only stores
    // it. Setting the pattern again, even to the same text, applies the stored mode.
    proxy.SetSecondaryFilterMode(CSortFilterModel::HideMatching);
    QCOMPARE(column0(proxy), QStringList({"cam"}));
    proxy.SetSecondaryFilterRegExp(QStringLiteral("cam"));
    QCOMPARE(column0(proxy), QStringList({"door"}));
}

void TestSortFilterProxy::secondaryKeyColumn()
{
    QStandardItemModel *source = table(this, {{"a", "cam", QString()}, {"b", "door", QString()}});
    CSecondarySortFilterModel proxy;
    proxy.setSourceModel(source);
    // Unlike the mode, the key column and the role take effect at once: the counts below change
    // without a new pattern or a call to invalidate().
    proxy.SetSecondaryFilterKeyColumn(1);
    proxy.SetSecondaryFilterRegExp(QStringLiteral("cam"));
    QCOMPARE(column0(proxy), QStringList({"a"}));
    // Column 2 holds no data under the role: every row passes.
    proxy.SetSecondaryFilterKeyColumn(2);
    QCOMPARE(proxy.rowCount(), 2);
    proxy.SetSecondaryFilterKeyColumn(1);
    // Nothing is stored under this role, so even the column that filtered before has no data for
    // it and both rows pass.
    proxy.SetSecondaryFilterRole(Qt::ToolTipRole);
    QCOMPARE(proxy.rowCount(), 2);
}

void TestSortFilterProxy::pageTagIsCaseSensitive()
{
    QStandardItemModel *source = table(this, {{"a"}, {"b"}, {"c"}});
    // The page a row belongs to is kept as a tag in column 0 under this role, apart from the text
    // on display.
    source->item(0)->setData(QStringLiteral("Page002"), Qt::WhatsThisRole);
    source->item(1)->setData(QStringLiteral("page002"), Qt::WhatsThisRole);
    source->item(2)->setData(QStringLiteral("Page001"), Qt::WhatsThisRole);
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.SetPageRole(true, QStringLiteral("Page002"));
    // This pattern ignores case, yet the row tagged "page002" must stay out, so the tag comparison
    // itself has to respect case. Setting the pattern also makes the proxy filter again after the
    // page change.
    proxy.setFilterRegExp(QRegExp(QStringLiteral("Page002"), Qt::CaseInsensitive, QRegExp::FixedString));
    QCOMPARE(column0(proxy), QStringList({"a"}));

    // A tag written later moves the row in (dynamic filtering).
    source->item(2)->setData(QStringLiteral("Page002"), Qt::WhatsThisRole);
    QCOMPARE(column0(proxy), QStringList({"a", "c"}));
}

void TestSortFilterProxy::emptyPageTagKeepsStoredOne()
{
    QStandardItemModel *source = table(this, {{"a"}, {"b"}});
    source->item(0)->setData(QStringLiteral("Page001"), Qt::WhatsThisRole);
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(source);
    // Nothing stored yet: the page filter lets every row through.
    proxy.SetPageRole(true, QString());
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 2);
    // Neither of the next two calls clears the stored tag: an empty text leaves it alone whether
    // the page filter is switched off or on. Row "b" has no tag and is therefore hidden once the
    // filter is on again.
    proxy.SetPageRole(true, QStringLiteral("Page001"));
    proxy.SetPageRole(false, QString());
    proxy.SetPageRole(true, QString());
    QCOMPARE(proxy.GetPage(), QStringLiteral("Page001"));
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"a"}));
    // With the page filter off the tag is still stored but no longer hides anything.
    proxy.SetPageRole(false, QString());
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 2);
}

void TestSortFilterProxy::textGroups_data()
{
    QTest::addColumn<QString>("cell0");
    QTest::addColumn<QString>("cell1");
    QTest::addColumn<QStringList>("group0");
    QTest::addColumn<QStringList>("group1");
    QTest::addColumn<bool>("accepted");
    // In column 0 the test runs from cell to group: the cell must be contained in the group's
    // first string, so "cam" passes against "camera 1" and "camera 12" does not. In column 1 the
    // whole cell must equal one of the strings, ignoring case, and "(Blank)" stands for an empty
    // cell.
    const QStringList wide{QStringLiteral("camera 1")};
    QTest::newRow("blank cell, (Blank) in group") << "camera 1" << "" << wide << QStringList{"(Blank)"} << true;
    QTest::newRow("blank cell, no (Blank)") << "camera 1" << "" << wide << QStringList{"x"} << false;
    QTest::newRow("other column ignores case") << "camera 1" << "camera" << wide << QStringList{"Camera"} << true;
    QTest::newRow("other column wants the whole text") << "camera 1" << "cam" << wide << QStringList{"Camera"}
                                                       << false;
    // In the column 0 cases the second cell always satisfies its own group, so the result depends
    // on column 0 alone.
    QTest::newRow("column 0 is a substring of group 0") << "cam" << "x" << wide << QStringList{"x"} << true;
    QTest::newRow("column 0 is case-sensitive") << "Cam" << "x" << wide << QStringList{"x"} << false;
    QTest::newRow("column 0 not the reverse") << "camera 12" << "x" << wide << QStringList{"x"} << false;
    QTest::newRow("only group 0's first string") << "door" << "x" << QStringList{"camera 1", "door"}
                                                 << QStringList{"x"} << false;
}

void TestSortFilterProxy::textGroups()
{
    QFETCH(QString, cell0);
    QFETCH(QString, cell1);
    QFETCH(QStringList, group0);
    QFETCH(QStringList, group1);
    QFETCH(bool, accepted);
    QStandardItemModel *source = table(this, {{cell0, cell1}});
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(source);
    // Sets how many columns the proxy examines. Left out, the groups would have no columns to
    // apply to.
    proxy.SetColumnNum(2);
    // Both lists are indexed by column and are plain members, so writing to them tells the proxy
    // nothing. That is why invalidate() has to follow each change.
    proxy.m_vecTextGroup = {group0, group1};
    proxy.m_vecSkipColumn = {false, false};
    proxy.SetCoustomFilter(CSortFilterProxyModel::TextGroupFilter, QRegExp());
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), accepted ? 1 : 0);

    // A skipped column takes no part.
    proxy.m_vecSkipColumn = {true, true};
    proxy.invalidate();
    // With both columns skipped no condition is left, so the cases that were rejected before now
    // pass too.
    QCOMPARE(proxy.rowCount(), 1);
}

void TestSortFilterProxy::shortGroupsPutNoCondition()
{
    QStandardItemModel *source = table(this, {{"a", "b", "c"}, {"z", "b", "q"}});
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.SetColumnNum(3);
    proxy.SetCoustomFilter(CSortFilterProxyModel::TextGroupFilter, QRegExp());
    // No groups at all, group 0 empty, groups shorter than the columns,
    // skip flags shorter than the groups: only the columns both cover count.
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 2);
    // The empty group 0 puts no condition on column 0. The second row falls out because its column
    // 2 holds "q", which is not in the group "c".
    proxy.m_vecTextGroup = {QStringList(), {"b"}, {"c"}};
    proxy.m_vecSkipColumn = {false, false, false};
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"a"}));
    // One group for three columns: only column 0 is tested, and both "a" and "z" are contained in
    // "xaz".
    proxy.m_vecTextGroup = {{"xaz"}};
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"a", "z"}));
    proxy.m_vecTextGroup = {{"xa"}, {"b"}, {"c"}};
    // With a single skip flag only column 0 counts, though there are three groups. "a" is
    // contained in "xa" and "z" is not.
    proxy.m_vecSkipColumn = {false};
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"a"}));
    // Fewer columns than the source: the rest take no part.
    proxy.m_vecSkipColumn = {false, false, false};
    proxy.m_vecTextGroup = {{"az"}, {"b"}, {"c"}};
    // Only columns 0 and 1 are examined now, so the "q" in column 2 no longer rejects the second
    // row.
    proxy.SetColumnNum(2);
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"a", "z"}));
}

void TestSortFilterProxy::customFilterKeepsPatternOutsideRegExpMode()
{
    CSortFilterProxyModel proxy;
    QCOMPARE(proxy.GetFilterMode(), CSortFilterProxyModel::NoFilter);
    proxy.SetCoustomFilter(CSortFilterProxyModel::RegExpFilter, QRegExp(QStringLiteral("first")));
    // The mode changes but the pattern passed along is ignored, because a pattern is stored only
    // together with RegExpFilter.
    proxy.SetCoustomFilter(CSortFilterProxyModel::TextGroupFilter, QRegExp(QStringLiteral("second")));
    QCOMPARE(proxy.GetFilterMode(), CSortFilterProxyModel::TextGroupFilter);
    QCOMPARE(proxy.GetCoustomFilter().pattern(), QStringLiteral("first"));
    proxy.SetCoustomFilter(CSortFilterProxyModel::NoFilter, QRegExp());
    QCOMPARE(proxy.GetCoustomFilter().pattern(), QStringLiteral("first"));
}

void TestSortFilterProxy::regExpSearchesEveryColumn()
{
    QStandardItemModel *source = table(this, {{"Alpha Beta", "x"}, {"a", "b"}, {"y", "Alpha-Beta"}});
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(source);
    // Each cell is searched by itself. The row "a", "b" would match only if its cells were joined,
    // and it must be rejected.
    proxy.SetCoustomFilter(CSortFilterProxyModel::RegExpFilter,
                           QRegExp(QStringLiteral("a*b"), Qt::CaseInsensitive, QRegExp::Wildcard));
    // Without columns to look at every row is rejected.
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 0);
    proxy.SetColumnNum(2);
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"Alpha Beta", "y"}));
    // The content filter and the page filter both apply.
    source->item(2)->setData(QStringLiteral("Page001"), Qt::WhatsThisRole);
    // The first row still matches the pattern but carries no page tag, so the page filter removes
    // it. Only the last row meets both conditions.
    proxy.SetPageRole(true, QStringLiteral("Page001"));
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"y"}));
}

void TestSortFilterProxy::contentRuleOnCopiedTexts()
{
    CSortFilterProxyModel proxy;
    proxy.SetColumnNum(2);
    proxy.m_vecTextGroup = {{"camera 1"}, {"(Blank)", "door"}};
    proxy.m_vecSkipColumn = {false, false};
    proxy.SetCoustomFilter(CSortFilterProxyModel::TextGroupFilter, QRegExp());
    // The rule holds its own copy of the groups and gets cell texts from a function that maps a
    // column to its text. It needs no source model, and none is set in this test.
    CSortFilterProxyModel::ContentRule rule = proxy.GetContentRule();
    // The copy no longer follows the proxy.
    proxy.m_vecTextGroup.clear();
    const QStringList blankRow{"cam", ""};
    const QStringList doorRow{"cam", "DOOR"};
    const QStringList otherRow{"cam", "gate"};
    // "cam" is contained in "camera 1" in all three rows, so column 1 decides. The empty text
    // matches "(Blank)", "DOOR" matches "door" without regard to case, and "gate" matches neither.
    QVERIFY(rule.Accepts([&](int c) { return blankRow.at(c); }));
    QVERIFY(rule.Accepts([&](int c) { return doorRow.at(c); }));
    QVERIFY(!rule.Accepts([&](int c) { return otherRow.at(c); }));
}

void TestSortFilterProxy::typedTextPattern_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("found");
    // A space lets any text stand between the words but keeps their order, so "a b" finds "Alpha
    // Beta" and "b a" does not find "ab".
    QTest::newRow("words in order") << "a b" << "Alpha Beta" << true;
    QTest::newRow("words reversed") << "b a" << "ab" << false;
    QTest::newRow("one word apart") << "a b" << "a" << false;
    QTest::newRow("north gate") << "north gate" << "North-East Gate 2" << true;
    QTest::newRow("empty text") << "" << "anything" << true;
    // A bracket that is never closed is taken as a plain character. Only a complete pair such as
    // "[12]" forms a set.
    QTest::newRow("lone [") << "[" << "cam [1" << true;
    QTest::newRow("lone [ elsewhere") << "[" << "cam 1" << false;
    QTest::newRow("unbalanced [ inside") << "a[b" << "xa[by" << true;
    QTest::newRow("unbalanced [ without match") << "a[b" << "ab" << false;
    QTest::newRow("set stays a set") << "cam[12]" << "Cam2" << true;
    QTest::newRow("lone ]") << "]" << "a]" << true;
    // In the source the backslash is doubled; the typed text is the four characters a, \, ^ and $,
    // all of them meant literally.
    QTest::newRow("backslash") << "a\\^$" << "xa\\^$" << true;
    // The "!" after the bracket negates the set, so the middle character may be anything except
    // "a".
    QTest::newRow("negated set") << "c[!a]m" << "cam" << false;
    // A "]" directly after the opening bracket belongs to the set and does not close it. This set
    // holds "]" and "x".
    QTest::newRow("set with ]") << "[]x]" << "]" << true;
    QTest::newRow("question mark") << "c?m" << "cam" << true;
    QTest::newRow("regexp characters are literal") << "a.b(" << "a.b(" << true;
    QTest::newRow("dot is no wildcard") << "a.b" << "axb" << false;
    QTest::newRow("star") << "c*1" << "camera 1" << true;
}

void TestSortFilterProxy::typedTextPattern()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, found);
    const QRegExp pattern = CSortFilterProxyModel::TypedTextPattern(typed);
    // A wildcard QRegExp made directly from a lone "[" is invalid and would find nothing, so
    // unfinished input has to be escaped before it becomes a pattern.
    QVERIFY(pattern.isValid());
    QCOMPARE(pattern.caseSensitivity(), Qt::CaseInsensitive);
    // The pattern is searched for inside the cell and is not tied to its start or end, so "a[b" is
    // found in "xa[by".
    QCOMPARE(cell.indexOf(pattern) >= 0, found);
}

void TestSortFilterProxy::multiColumnEmptyPatternAcceptsAll()
{
    QStandardItemModel *source = table(this, {{"a", "b"}, {QString(), QString()}});
    CMutilColumnFilterProxyModel proxy;
    proxy.setSourceModel(source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // No pattern has been set, and the default one accepts even the row whose cells have no data.
    QCOMPARE(proxy.rowCount(), 2);
}

void TestSortFilterProxy::multiColumnWithoutColumnsAcceptsNone()
{
    QStandardItemModel source;
    source.setRowCount(3);
    // The source has rows but no columns, so there is no cell in which even the empty pattern
    // could match.
    source.setColumnCount(0);
    CMutilColumnFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    // Confirms that the source really has three rows; otherwise the zero below could come from an
    // empty source.
    QCOMPARE(source.rowCount(), 3);
    QCOMPARE(proxy.rowCount(), 0);
}

void TestSortFilterProxy::multiColumnMatchesAnyColumn()
{
    QStandardItemModel *source = table(this, {{"a", "gate"}, {"b", "door"}});
    auto *child = new QStandardItem(QStringLiteral("inner gate"));
    source->item(1)->appendRow(child);
    CMutilColumnFilterProxyModel proxy;
    proxy.setSourceModel(source);
    QCOMPARE(proxy.rowCount(), 2);
    proxy.SetCoustomFilter(QRegExp(QStringLiteral("gate")));
    // Stored only until the filter is invalidated.
    QCOMPARE(proxy.rowCount(), 2);
    // The new pattern is applied only now. "gate" is in column 1 of the first row, and one
    // matching column is enough.
    proxy.invalidate();
    QCOMPARE(column0(proxy), QStringList({"a"}));
    // A child counts columns of the top level: its one cell matches, but
    // its parent is gone, so it is not shown. Recursive filtering keeps it.
    proxy.setRecursiveFilteringEnabled(true);
    // Row "b" has no match of its own and comes back only because its child has one. Qt filters
    // again when recursion is switched on, so no invalidate() is needed.
    QCOMPARE(column0(proxy), QStringList({"a", "b"}));
    // The child must be listed under its parent as well: it has one cell while the top level has
    // two columns, and the missing second cell must not reject it.
    QCOMPARE(proxy.rowCount(proxy.index(1, 0)), 1);
}

QTEST_MAIN(TestSortFilterProxy)
#include "tst_sortfilterproxy.moc"
