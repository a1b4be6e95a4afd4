/*
 * Builds small source models, drives a filter tree view over them and checks what it shows, what
 * it emits and which page tags it leaves behind. Tags are read from column 0 of the source under
 * Qt::WhatsThisRole, while the rows shown are read from two proxies: view.model(), narrowed by
 * filter and chosen page, and GetModelNoPageInfo(), narrowed by the filter alone. Slots such as
 * DoPaging and OnCurrentPageChanged are invoked by name through the meta-object. A source usually
 * outlives its view, and signal spies are set up just before the step whose signals they count.
 */
#include "common/TestSupport.h"
#include "dialogs/ChaseDialog.h"
#include "foundation/Initialization.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/SortFilterProxyModel.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Tovalin;

namespace {

// rows x columns; the text of a cell comes from text(row, column).
std::unique_ptr<CTreeViewModel> model(int rows, int columns, const std::function<QString(int, int)> &text)
{
    auto result = std::make_unique<CTreeViewModel>();
    for (int column = 0; column < columns; ++column)
        result->setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
    QList<CTreeViewItem *> items;
    for (int row = 0; row < rows; ++row) {
        auto *item = new CTreeViewItem;
        for (int column = 0; column < columns; ++column)
            item->SetText(column, text(row, column));
        items << item;
    }
    // With rows at 0 the model keeps its column headers but gets no insertRows call, which is the
    // empty source that noRows() needs.
    if (!items.isEmpty())
        result->insertRows(0, items);
    return result;
}

// Gives each cell a text of its own, so a shown row can be traced to its source row: row 20,
// column 0 is "r20c0". It also fixes the match counts used below: "r1" is found in rows 1 and 10
// to 19, so 11 rows of any model of 20 to 100 rows.
QString numbered(int row, int column)
{
    return QStringLiteral("r%1c%2").arg(row).arg(column);
}

// A row without a tag comes back as an empty string here. Tests that must tell a missing tag from
// an empty one check isValid() on the data instead.
QString tagOf(const QAbstractItemModel &source, int row)
{
    return source.index(row, 0).data(Qt::WhatsThisRole).toString();
}

// Pads with zeros to at least three digits and does not cut longer numbers: 7 gives "Page007" and
// 1000 gives "Page1000".
QString pageTag(int page)
{
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

QStringList column0(const QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}

// The view's signals in the order they came.
struct SignalLog
{
    // An entry reads "model <pages> <rows> <resized>" or "widths"; the flag is written as a
    // number, so true ends the text with 1.
    QStringList entries;
    explicit SignalLog(CFilterTreeView &view)
    {
        // The lambdas hold this and have no context object, so the connections last as long as the
        // view. The log must therefore stay at its address, uncopied, for as long as the view can
        // emit.
        QObject::connect(&view, &CFilterTreeView::SignalModelChanged, [this](int pages, int rows, bool resized) {
            entries << QStringLiteral("model %1 %2 %3").arg(pages).arg(rows).arg(resized);
        });
        QObject::connect(&view, &CFilterTreeView::SignalReSetColumnWidth,
                         [this]() { entries << QStringLiteral("widths"); });
    }
};

void choosePage(CFilterTreeView &view, int page)
{
    // The view lives in the calling thread, so the slot runs directly and the page has changed on
    // return. A failed QVERIFY leaves this helper only; the calling test runs on, although it is
    // marked as failed.
    QVERIFY(QMetaObject::invokeMethod(&view, "OnCurrentPageChanged", Q_ARG(int, page)));
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a test from the slot of the same
// name ending in _data. Each test builds its own source and view, so the resources loaded at the
// start are the only state they share.
class TestFilterTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pagesOfTwenty();
    void pageNumbersGrowPastThreeDigits();
    void noRows();
    void autoRowsPerPage();
    void rowsPerPageBelowOne();
    void choosingAPage();
    void choosingAPageShowsItsFirstRow();
    void typedWordsInOneCell();
    void bracketIsLiteral();
    void textGroups();
    void resetShowsEveryRowInBothProxies();
    void signalsOfResetAndFilter_data();
    void signalsOfResetAndFilter();
    void doPagingReportsResized();
    void sortFromTheHeader();
    void emptyCellsSortAfterTexts_data();
    void emptyCellsSortAfterTexts();
    void resizeSignal();
    void resizeRepagesAsAFreshPaging_data();
    void resizeRepagesAsAFreshPaging();
    void resizeRetestsRowsEditedDuringItsPass();
    void pageTagsAsHostsReadThem();
    void rowChecksSurviveAFilter();
    void oldSelectionModelGoes();
    void searchRefillsTheSource();
    void clickRelease();
    void checkMouseValid();
    void withoutSourceModel();
    void sourceModelLifetime();
};

void TestFilterTreeView::initTestCase()
{
    // Runs once before the tests; if it fails, Qt Test runs none of them.
    QString styleSheet;
    QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
}

void TestFilterTreeView::cleanupTestCase()
{
    UninitResource();
}

void TestFilterTreeView::pagesOfTwenty()
{
    // Declared before the view, the source is destroyed after it, so the view keeps a live model
    // until its own end. The other tests with a local source and view follow the same order.
    auto source = model(45, 2, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    // Invoked without its bool argument, which the slot takes by default. No page size has been
    // set, so the 45 rows fall into the default pages of 20, 20 and 5.
    QMetaObject::invokeMethod(&view, "DoPaging");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QVariantList({3, 45, true}));
    for (int row = 0; row < 45; ++row) {
        const QString expected = row < 20 ? "Page001" : row < 40 ? "Page002" : "Page003";
        QCOMPARE(tagOf(*source, row), expected);
    }
    QCOMPARE(view.GetTotalPage(), 3);
    QCOMPARE(view.GetItemsPerPage(), 20);
    // A tag the host wrote meanwhile is numbered again; the others stay.
    source->setData(source->index(5, 0), QStringLiteral("Page009"), Qt::WhatsThisRole);
    QMetaObject::invokeMethod(&view, "DoPaging");
    QCOMPARE(tagOf(*source, 5), QStringLiteral("Page001"));
    QCOMPARE(tagOf(*source, 44), QStringLiteral("Page003"));
}

void TestFilterTreeView::pageNumbersGrowPastThreeDigits()
{
    auto source = model(20000, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    view.ResetFilterModel();
    QCOMPARE(changed.at(0), QVariantList({1000, 20000, true}));
    QCOMPARE(tagOf(*source, 19999), QStringLiteral("Page1000"));
    // Rows count from 0: 19979 / 20 + 1 is 999, so this is the last row of page 999 and row 19980
    // would open page 1000.
    QCOMPARE(tagOf(*source, 19979), QStringLiteral("Page999"));
}

void TestFilterTreeView::noRows()
{
    auto source = model(0, 2, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    view.ResetFilterModel();
    // No rows means zero pages, not one empty page, and the signal is still sent.
    QCOMPARE(changed.at(0), QVariantList({0, 0, true}));
    // With no pages to go to, the request for page 4 is dropped and the current page stays 1.
    choosePage(view, 4);
    QCOMPARE(view.GetCurrentPage(), 1);
}

void TestFilterTreeView::autoRowsPerPage()
{
    auto source = model(100, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    // Heights measured at construction, as a probe row of "test" gives them.
    CFilterTreeView probe;
    // One plain row is enough to measure the header and row heights under the font and style in
    // use, so the expected count does not depend on the platform.
    QStandardItemModel one;
    one.appendRow(new QStandardItem(QStringLiteral("test")));
    probe.setModel(&one);
    const int header = probe.header()->sizeHint().height();
    const int row = probe.sizeHintForRow(0);
    QVERIFY(row > 0);
    // In automatic mode the 5 has no effect: the count comes from the height, as the 10 below
    // shows.
    view.SetItemsPerPage(true, 5);
    // Room for the header and ten and a half rows. The half row checks that the count is rounded
    // down to the rows that fit whole, giving 10 and not 11.
    view.resize(300, header + 10 * row + row / 2);
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    QMetaObject::invokeMethod(&view, "DoPaging");
    QCOMPARE(view.GetItemsPerPage(), 10);
    QCOMPARE(changed.at(0), QVariantList({10, 100, true}));
    // Fixed again: the count given.
    view.SetItemsPerPage(false, 30);
    QMetaObject::invokeMethod(&view, "DoPaging");
    QCOMPARE(view.GetItemsPerPage(), 30);
    // 100 rows at 30 a page make three full pages and one of 10.
    QCOMPARE(view.GetTotalPage(), 4);
}

void TestFilterTreeView::rowsPerPageBelowOne()
{
    auto source = model(3, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    // A count of 0 is taken as one row a page, so three rows make three pages and nothing is
    // divided by zero.
    view.SetItemsPerPage(false, 0);
    QMetaObject::invokeMethod(&view, "DoPaging");
    QCOMPARE(view.GetTotalPage(), 3);
    QCOMPARE(tagOf(*source, 2), QStringLiteral("Page003"));
    // A view shorter than its header fits no row: one per page all the same.
    view.SetItemsPerPage(true, 0);
    view.resize(100, 5);
    QMetaObject::invokeMethod(&view, "DoPaging");
    QCOMPARE(view.GetItemsPerPage(), 1);
}

void TestFilterTreeView::choosingAPage()
{
    auto source = model(45, 2, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.ResetFilterModel();
    // No page chosen yet: every row shows.
    QCOMPARE(view.model()->rowCount(), 45);
    choosePage(view, 2);
    QCOMPARE(view.GetCurrentPage(), 2);
    QCOMPARE(view.model()->rowCount(), 20);
    // Page 2 starts after the 20 rows of page 1, at source row 20.
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("r20c0"));
    choosePage(view, 3);
    QCOMPARE(column0(view.model()), QStringList({"r40c0", "r41c0", "r42c0", "r43c0", "r44c0"}));
    // A page beyond the last shows nothing; the unpaged proxy keeps all.
    choosePage(view, 9);
    QCOMPARE(view.model()->rowCount(), 0);
    QCOMPARE(view.GetModelNoPageInfo()->rowCount(), 45);
}

// Scrolled down or sideways, the new page starts at its first row; already
// at the top, it stays there.
void TestFilterTreeView::choosingAPageShowsItsFirstRow()
{
    // Three pages of 20 rows and six columns in a view of 240 by 160 overflow both ways, so each
    // scroll bar has a range to move in.
    auto source = model(60, 6, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.resize(240, 160);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.ResetFilterModel();
    choosePage(view, 1);
    // Lets the view's pending layout run, so that the scroll bar ranges read next belong to page
    // 1.
    QApplication::processEvents();
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    // Without a range the setValue below would leave the bar at 0, and the check after it would
    // pass without testing anything.
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    choosePage(view, 2);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    // The bar's value alone could be 0 over a stale layout, so the row really lying at the top
    // left of the viewport is looked up too.
    QCOMPARE(view.indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("r20c0"));
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    // Now the vertical bar is already at the top and only the horizontal one has moved, so the
    // sideways reset is tested by itself.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    choosePage(view, 3);
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
    QCOMPARE(view.indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("r40c0"));
    choosePage(view, 1);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QCOMPARE(view.indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("r0c0"));
}

void TestFilterTreeView::typedWordsInOneCell()
{
    // The search text "a b" is split into words, and one cell must contain them all, in any case.
    // Row 0 has both in "Alpha Beta" and row 3 in "alphabet"; row 2 matches through its second
    // cell. Row 1 has "a" and "b" in different cells and is left out, as is row 4.
    const QStringList first{"Alpha Beta", "a", "gamma", "alphabet", "x"};
    const QStringList second{"x", "b", "Alpha-Beta", "y", "x"};
    auto source = model(5, 2, [&](int row, int column) { return column == 0 ? first[row] : second[row]; });
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetItemsPerPage(false, 2);
    view.SetSourceModel(source.get());
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    view.StartFilterByCustomStr(QStringLiteral("a b"));
    QCOMPARE(view.GetCurrentFilterText(), QStringLiteral("a b"));
    QVERIFY(view.IsSearching());
    // Matching rows all show until a page is chosen; the second signal
    // counts them.
    QCOMPARE(column0(view.model()), QStringList({"Alpha Beta", "gamma", "alphabet"}));
    QCOMPARE(column0(view.GetModelNoPageInfo()), QStringList({"Alpha Beta", "gamma", "alphabet"}));
    // Filtering first pages all five rows and then the matching ones, which gives two signals. The
    // second reports 3 matches at 2 a page, so 2 pages.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1), QVariantList({2, 3, true}));
    // Pages number the matching rows.
    QCOMPARE(tagOf(*source, 3), QStringLiteral("Page002"));
    choosePage(view, 2);
    QCOMPARE(column0(view.model()), QStringList({"alphabet"}));
    // An empty text shows every row and still counts as filtered.
    view.StartFilterByCustomStr(QString());
    QCOMPARE(view.model()->rowCount(), 5);
    QVERIFY(view.IsSearching());
}

void TestFilterTreeView::bracketIsLiteral()
{
    // A lone "[" is an unfinished set in a regular expression, so the text must be matched as
    // plain characters. "cam [" needs both "cam" and "[", which only the first cell has; "]" is
    // only in the third.
    const QStringList cells{"cam [1", "cam 1", "door]"};
    auto source = model(3, 1, [&](int row, int) { return cells[row]; });
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.StartFilterByCustomStr(QStringLiteral("cam ["));
    QCOMPARE(column0(view.model()), QStringList({"cam [1"}));
    view.StartFilterByCustomStr(QStringLiteral("]"));
    QCOMPARE(column0(view.model()), QStringList({"door]"}));
}

void TestFilterTreeView::textGroups()
{
    // Group n applies to column n, and a row must satisfy each group. In column 0 the cell is
    // looked for inside the group's text with case respected: "cam" is part of "camera 1" but
    // "Cam" is not, so row 1 drops out.
    const QStringList names{"cam", "Cam", "camera 1", "cam"};
    // In column 1 "dome" accepts "Dome", and "(Blank)" accepts the empty cell of row 2. The "box"
    // of row 3 meets neither, so only rows 0 and 2 remain.
    const QStringList kinds{"Dome", "dome", "", "box"};
    auto source = model(4, 2, [&](int row, int column) { return column == 0 ? names[row] : kinds[row]; });
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.StartFilterByTextgroup({{"camera 1"}, {"dome", "(Blank)"}}, {false, false});
    QCOMPARE(column0(view.model()), QStringList({"cam", "camera 1"}));
    QCOMPARE(view.GetModelNoPageInfo()->rowCount(), 2);
    // Short groups put no condition on the columns they miss.
    view.StartFilterByTextgroup({{"camera 1"}}, {false});
    // With no group for column 1, row 3 comes back despite its "box", while row 1 still fails on
    // column 0.
    QCOMPARE(column0(view.model()), QStringList({"cam", "camera 1", "cam"}));
}

void TestFilterTreeView::resetShowsEveryRowInBothProxies()
{
    auto source = model(30, 2, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.StartFilterByCustomStr(QStringLiteral("r1"));
    QCOMPARE(view.GetModelNoPageInfo()->rowCount(), 11);
    // A page is chosen on top of the filter, so the reset has to lift both before all 30 rows show
    // again.
    choosePage(view, 1);
    view.ResetFilterModel();
    QVERIFY(!view.IsSearching());
    QCOMPARE(view.model()->rowCount(), 30);
    QCOMPARE(view.GetModelNoPageInfo()->rowCount(), 30);
    QCOMPARE(tagOf(*source, 29), QStringLiteral("Page002"));
}

void TestFilterTreeView::signalsOfResetAndFilter_data()
{
    // The signals expected are the same for both rows; only the sight of the dialog may differ.
    QTest::addColumn<bool>("wait");
    QTest::newRow("behind the dialog") << true;
    QTest::newRow("in place") << false;
}

void TestFilterTreeView::signalsOfResetAndFilter()
{
    QFETCH(bool, wait);
    auto source = model(25, 2, numbered);
    CFilterTreeView view;
    view.SetShowWait(wait);
    view.SetSourceModel(source.get());
    int dialogs = 0;
    // The timer can fire only while an event loop runs. Behind the dialog a pass spins one and the
    // dialog is seen; in place the calls return without one, so the count stays 0.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&]() {
        if (qobject_cast<CChaseDialog *>(QApplication::activeModalWidget()))
            ++dialogs;
    });
    watch.start(10);
    SignalLog log(view);
    // The log is read right after the call, so the pass must be complete and its signals sent when
    // the call returns, with or without the dialog.
    view.ResetFilterModel();
    QCOMPARE(log.entries, QStringList({"model 2 25 1", "widths"}));
    log.entries.clear();
    view.StartFilterByCustomStr(QStringLiteral("r1"));
    // Each filter sends two pairs: one for all 25 rows on 2 pages, then one for the matches, here
    // 11 rows on a single page. Each "model" entry is followed by its "widths".
    QCOMPARE(log.entries, QStringList({"model 2 25 1", "widths", "model 1 11 1", "widths"}));
    log.entries.clear();
    // A single group text holding two cell texts: "r3c0" and "r4c0" are both found inside it, so
    // two rows match.
    view.StartFilterByTextgroup({{"r3c0 r4c0"}}, {false});
    QCOMPARE(log.entries, QStringList({"model 2 25 1", "widths", "model 1 2 1", "widths"}));
    QCOMPARE(dialogs > 0, wait);
    QCOMPARE(view.model()->rowCount(), 2);
}

void TestFilterTreeView::doPagingReportsResized()
{
    auto source = model(5, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    // The false passed in does not reach the signal, which reports resized as true all the same.
    QVERIFY(QMetaObject::invokeMethod(&view, "DoPaging", Q_ARG(bool, false)));
    QCOMPARE(changed.at(0), QVariantList({1, 5, true}));
    // This slot pages again too and sends one signal like the one before.
    QVERIFY(QMetaObject::invokeMethod(&view, "OnSignalOkBtnClick"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1), QVariantList({1, 5, true}));
}

void TestFilterTreeView::sortFromTheHeader()
{
    const QStringList cells{"d", "b", "e", "a", "c"};
    auto source = model(5, 2, [&](int row, int column) { return column == 0 ? cells[row] : QString::number(row); });
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetItemsPerPage(false, 2);
    view.SetSourceModel(source.get());
    view.ResetFilterModel();
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    // Only column 1 may be sorted now, so the request for column 0 is ignored: no signal, and all
    // five rows still show.
    view.getHeaderView()->setSortEnable({1});
    QVERIFY(QMetaObject::invokeMethod(&view, "OnSortTable", Q_ARG(int, 0), Q_ARG(Qt::SortOrder, Qt::AscendingOrder)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(view.model()->rowCount(), 5);

    view.getHeaderView()->setSortEnable({0, 1});
    QVERIFY(QMetaObject::invokeMethod(&view, "OnSortTable", Q_ARG(int, 0), Q_ARG(Qt::SortOrder, Qt::DescendingOrder)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QVariantList({3, 5, true}));
    // Pages follow the sorted order; page 1 shows.
    QCOMPARE(view.GetCurrentPage(), 1);
    // Descending order is e, d, c, b, a, so the pages are e d, c b and a.
    QCOMPARE(column0(view.model()), QStringList({"e", "d"}));
    choosePage(view, 3);
    QCOMPARE(column0(view.model()), QStringList({"a"}));
    // Page 3 was chosen above, yet sorting again brings back page 1, now with the first two texts
    // in ascending order.
    view.SetAscendingOrder(0);
    QCOMPARE(column0(view.model()), QStringList({"a", "b"}));
}

void TestFilterTreeView::emptyCellsSortAfterTexts_data()
{
    QTest::addColumn<QStringList>("texts"); // a null text is a cell without data
    QTest::addColumn<Qt::SortOrder>("order");
    const QStringList three{QStringLiteral("b"), QString(), QStringLiteral("alpha beta")};
    QStringList many;
    // Leaves 667 of the 2000 cells without data. 7919 shares no factor with 2000, so the other
    // texts are all different and come in scattered order: i = 0, 2, 3 give 0, 1838, 1757. The
    // largest product, about 15.8 million, fits an int.
    for (int i = 0; i < 2000; ++i)
        many << (i % 3 == 1 ? QString() : QStringLiteral("Camera %1").arg((i * 7919) % 2000));
    QTest::newRow("three, ascending") << three << Qt::AscendingOrder;
    QTest::newRow("three, descending") << three << Qt::DescendingOrder;
    QTest::newRow("2000, ascending") << many << Qt::AscendingOrder;
    QTest::newRow("2000, descending") << many << Qt::DescendingOrder;
}

// A cell without data goes after every text ascending and before them
// descending; the texts keep the sort's own order among themselves.
void TestFilterTreeView::emptyCellsSortAfterTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(Qt::SortOrder, order);
    CTreeViewModel source;
    source.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    source.setHeaderData(1, Qt::Horizontal, QStringLiteral("Channel"));
    QList<CTreeViewItem *> items;
    for (const QString &text : texts) {
        auto *item = new CTreeViewItem;
        // A null text is skipped, not set as an empty string, because the test is about cells with
        // no data at all. Column 1 gets a text so that such a row is not wholly blank.
        if (!text.isNull())
            item->SetText(0, text);
        item->SetText(1, QStringLiteral("x"));
        items << item;
    }
    source.insertRows(0, items);
    CFilterTreeView view;
    view.SetShowWait(false);
    // Sorting shows page 1 only, so one page has to hold all rows for the checks below to see
    // them.
    view.SetItemsPerPage(false, texts.size());
    view.SetSourceModel(&source);
    view.ResetFilterModel();
    if (order == Qt::AscendingOrder)
        view.SetAscendingOrder(0);
    else
        view.SetDescendingOrder(0);
    const QAbstractItemModel *shown = view.model();
    QCOMPARE(shown->rowCount(), texts.size());
    const int empties = int(std::count_if(texts.cbegin(), texts.cend(), [](const QString &t) { return t.isNull(); }));
    const int filled = texts.size() - empties;
    // Texts take up the rows from firstText to firstText + filled - 1. For the three-row case that
    // is rows 0 and 1 ascending, with the empty cell at row 2, and rows 1 and 2 descending, with
    // the empty cell at row 0.
    const int firstText = order == Qt::AscendingOrder ? 0 : empties;
    auto *proxy = qobject_cast<const QSortFilterProxyModel *>(shown);
    QVERIFY(proxy);
    for (int row = 0; row < shown->rowCount(); ++row) {
        const bool hasData = shown->index(row, 0).data().isValid();
        QVERIFY2(hasData == (row >= firstText && row < firstText + filled), qPrintable(QString::number(row)));
    }
    // Starts one past the first text, so both cells of a pair are texts and no empty cell is
    // compared.
    for (int row = firstText + 1; row < firstText + filled; ++row) {
        const QString before = shown->index(row - 1, 0).data().toString();
        const QString after = shown->index(row, 0).data().toString();
        // Compares the way the proxy is set to sort, by locale or by its case sensitivity; another
        // comparison could call a correct order wrong. Equal neighbours pass in both directions.
        const int result = proxy->isSortLocaleAware() ? QString::localeAwareCompare(before, after)
                                                      : before.compare(after, proxy->sortCaseSensitivity());
        QVERIFY2(order == Qt::AscendingOrder ? result <= 0 : result >= 0, qPrintable(before + " / " + after));
    }
}

void TestFilterTreeView::resizeSignal()
{
    // A view without a source sends no resize signal, whether hidden or shown.
    CFilterTreeView bare;
    QSignalSpy bareSpy(&bare, &CFilterTreeView::SignalResizeChanged);
    bare.resize(200, 200);
    bare.show();
    bare.resize(300, 300);
    QCOMPARE(bareSpy.count(), 0);

    auto source = model(50, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.SetItemsPerPage(true, 0);
    QSignalSpy resized(&view, &CFilterTreeView::SignalResizeChanged);
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widths(&view, &CFilterTreeView::SignalReSetColumnWidth);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The resize before showing and the first showing do not count; the signal is kept for size
    // changes of the visible view.
    QCOMPARE(resized.count(), 0);
    view.resize(300, 400);
    QCOMPARE(resized.count(), 1);
    // The resize pass runs queued, after the event.
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(widths.count(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), 50);
    // Rounds up in whole numbers: 10 rows a page give 49 / 10 + 1 = 5 and 8 give 49 / 8 + 1 = 7.
    // The page size is read from the view because it depends on the row height.
    QCOMPARE(changed.at(0).at(0).toInt(), (50 - 1) / view.GetItemsPerPage() + 1);
}

namespace {

// Column 1 repeats its keys, so sorting meets ties; a third of the rows
// hold "drop" in place of "keep".
QString keyed(int row, int column)
{
    // Column 0 names the source row, so a different order among equal keys shows up. In column 1,
    // row 4 becomes "keep k01" (52 % 17 is 1), and rows 1, 35 and 52 all become "keep k13".
    if (column == 0)
        return QStringLiteral("r%1").arg(row);
    return QStringLiteral("%1 k%2").arg(QLatin1String(row % 3 ? "keep" : "drop")).arg((row * 13) % 17, 2, 10, QChar('0'));
}

struct PagingCase
{
    bool filtered;
    bool edited;
};

// Filters (or not), edits a row (or not) and sorts by column 1, as the
// case says; the edit comes after the sort when late.
void prepare(CFilterTreeView &view, CTreeViewModel &source, const PagingCase &paging, bool lateEdit)
{
    const auto edit = [&]() {
        // Row 3 starts as "drop k05". The edit makes it match the "keep" filter and gives it the
        // highest key, so both its visibility and its sorted place change.
        if (paging.edited)
            source.setData(source.index(3, 1), QStringLiteral("keep k99"));
    };
    if (!lateEdit)
        edit();
    if (paging.filtered)
        view.StartFilterByCustomStr(QStringLiteral("keep"));
    else
        view.ResetFilterModel();
    // Sorting comes after the filter or reset, so it works on the rows that step left, and it
    // shows page 1 again.
    view.SetDescendingOrder(1);
    if (lateEdit)
        edit();
}

} // namespace

// Lets the test table store and fetch the struct. It has to stand outside the namespace and before
// the first addColumn<PagingCase>.
Q_DECLARE_METATYPE(PagingCase)

void TestFilterTreeView::resizeRepagesAsAFreshPaging_data()
{
    QTest::addColumn<PagingCase>("paging");
    QTest::addColumn<bool>("showWait");
    QTest::newRow("sorted") << PagingCase{false, false} << false;
    QTest::newRow("sorted, dialog") << PagingCase{false, false} << true;
    QTest::newRow("filtered and sorted") << PagingCase{true, false} << false;
    QTest::newRow("filtered and sorted, dialog") << PagingCase{true, false} << true;
    QTest::newRow("sort key edited") << PagingCase{false, true} << false;
    QTest::newRow("filtered, sort key edited, dialog") << PagingCase{true, true} << true;
}

// A resize re-pages the rows as they are filtered and sorted: tags, signal
// and every page's rows as a view paged afresh at the new height has them.
// The chosen page stays chosen.
void TestFilterTreeView::resizeRepagesAsAFreshPaging()
{
    QFETCH(PagingCase, paging);
    QFETCH(bool, showWait);
    const int rows = 57;
    auto source = model(rows, 2, keyed);
    // Inside a window, so that only our resizes move the view.
    QWidget window;
    window.resize(400, 500);
    // The window is the view's parent and deletes it. It is declared after the source, so the view
    // still goes before its model.
    auto &view = *new CFilterTreeView(&window);
    view.SetShowWait(showWait);
    view.SetItemsPerPage(true, 0);
    view.SetSourceModel(source.get());
    view.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The edit comes last here, so it is the resize's pass that has to take it in. The fresh view
    // below has the edit before it filters and sorts.
    prepare(view, *source, paging, true);
    choosePage(view, 2);
    const int perPageBefore = view.GetItemsPerPage();
    // Set up after the preparation, so its first entry is the signal of the resize.
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    view.resize(300, 330);
    QTRY_COMPARE(changed.count(), 1);
    // The signal alone does not show that the pass has ended, so the flag is awaited too before
    // pages are chosen and rows compared.
    QTRY_VERIFY(!view.IsPassRunning());

    auto freshSource = model(rows, 2, keyed);
    CFilterTreeView fresh;
    fresh.SetShowWait(false);
    fresh.SetItemsPerPage(true, 0);
    fresh.SetSourceModel(freshSource.get());
    fresh.resize(300, 330);
    QSignalSpy freshChanged(&fresh, &CFilterTreeView::SignalModelChanged);
    prepare(fresh, *freshSource, paging, false);
    // Unfiltered, a page pass numbers the rows in source order.
    if (!paging.filtered)
        QVERIFY(QMetaObject::invokeMethod(&fresh, "DoPaging"));

    // Makes sure the new height really changed the page size; otherwise the old paging would pass
    // as the new one.
    QVERIFY(view.GetItemsPerPage() != perPageBefore);
    QCOMPARE(view.GetItemsPerPage(), fresh.GetItemsPerPage());
    // The fresh view has sent several signals while being prepared; the last one describes its
    // final paging.
    QCOMPARE(changed.at(0), freshChanged.last());
    // Rows the filter hides keep the tags of earlier passes.
    const QSortFilterProxyModel *matching = fresh.GetModelNoPageInfo();
    for (int row = 0; row < matching->rowCount(); ++row) {
        // Tags are stored by source row, so each shown row is mapped back. Both sources hold the
        // same rows in the same places, and one row number serves for both.
        const int sourceRow = matching->mapToSource(matching->index(row, 0)).row();
        QCOMPARE(tagOf(*source, sourceRow), tagOf(*freshSource, sourceRow));
    }
    QCOMPARE(view.GetCurrentPage(), 2);
    choosePage(fresh, 2);
    QCOMPARE(column0(view.model()), column0(fresh.model()));
    // Asked for again, the page the re-page left shows the same rows.
    choosePage(view, 2);
    QCOMPARE(column0(view.model()), column0(fresh.model()));
    const int pages = changed.at(0).at(0).toInt();
    // With one page only, the comparison of page 2 above would have set two empty lists side by
    // side.
    QVERIFY(pages > 1);
    for (int page = 1; page <= pages; ++page) {
        choosePage(view, page);
        choosePage(fresh, page);
        QCOMPARE(column0(view.model()), column0(fresh.model()));
    }
    QCOMPARE(column0(view.GetModelNoPageInfo()), column0(fresh.GetModelNoPageInfo()));
}

namespace {

// Runs work once, when the first busy dialog shows: inside the pass.
class DuringPass : public QObject
{
public:
    // Installed on the application object, the filter sees the events of any object in the main
    // thread, so the dialog need not be known beforehand. Qt drops the filter when this object is
    // destroyed.
    explicit DuringPass(std::function<void()> work) : m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }
    // Also read by the test, to be sure that the edit took place at all.
    bool ran = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!ran && event->type() == QEvent::Show && qobject_cast<CChaseDialog *>(watched)) {
            // Set before the work runs, so a dialog shown by the work itself cannot start it
            // again.
            ran = true;
            m_work();
        }
        // The event is only watched; returning true would keep the dialog from getting its own
        // Show event.
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

// A row the host edits while the resize's pass runs is tested again before
// the rows are numbered: counts, tags and both proxies agree.
void TestFilterTreeView::resizeRetestsRowsEditedDuringItsPass()
{
    // Only column 2 contains "cam", so editing that one cell is enough to drop a row from the
    // filter, while column 0 still tells which row it is.
    auto source = model(3, 3, [](int row, int column) {
        return column == 2 ? QStringLiteral("Cam %1").arg(row) : QStringLiteral("r%1c%2").arg(row).arg(column);
    });
    CFilterTreeView view;
    // The edit hangs on the busy dialog, so without it the work would not run.
    view.SetShowWait(true);
    view.SetItemsPerPage(false, 1);
    view.SetSourceModel(source.get());
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.StartFilterByCustomStr(QStringLiteral("cam"));
    QCOMPARE(view.GetTotalPage(), 3);
    QCOMPARE(tagOf(*source, 1), QStringLiteral("Page002"));

    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    // Created after the filter call, whose own pass shows a dialog and would use up the single run
    // before the resize.
    DuringPass edit([&]() { source->setData(source->index(0, 2), QStringLiteral("lobby")); });
    view.resize(300, 260);
    QTRY_COMPARE(changed.count(), 1);
    QTRY_VERIFY(!view.IsPassRunning());
    QVERIFY(edit.ran);
    // "lobby" no longer matches, so two rows at one a page remain. Row 1 moves up from Page002 to
    // Page001; counting before the new test of row 0 would have left three pages.
    QCOMPARE(changed.at(0), QVariantList({2, 2, true}));
    QCOMPARE(view.GetTotalPage(), 2);
    QCOMPARE(tagOf(*source, 1), QStringLiteral("Page001"));
    QCOMPARE(tagOf(*source, 2), QStringLiteral("Page002"));
    QCOMPARE(column0(view.GetModelNoPageInfo()), QStringList({"r1c0", "r2c0"}));
    QCOMPARE(column0(view.model()), QStringList({"r1c0", "r2c0"}));
    choosePage(view, 1);
    QCOMPARE(column0(view.model()), QStringList({"r1c0"}));
    choosePage(view, 2);
    QCOMPARE(column0(view.model()), QStringList({"r2c0"}));
}

// Hosts read every row's tag through the model's data, as the rows were
// numbered; a host's own write of the tag, through the model or its item,
// shows until the next page pass; rows inserted or removed take their
// tags along, and rows added later show their own.
void TestFilterTreeView::pageTagsAsHostsReadThem()
{
    auto source = model(45, 2, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.ResetFilterModel();
    QCOMPARE(source->index(44, 0).data(Qt::WhatsThisRole), QVariant(QStringLiteral("Page003")));
    // The tag must also appear in the map that itemData() returns, not only through data().
    QCOMPARE(source->itemData(source->index(21, 0)).value(Qt::WhatsThisRole), QVariant(QStringLiteral("Page002")));
    // Other columns and roles are the items' own.
    QVERIFY(!source->index(3, 1).data(Qt::WhatsThisRole).isValid());
    QCOMPARE(source->index(3, 0).data().toString(), QStringLiteral("r3c0"));

    source->setData(source->index(2, 0), QStringLiteral("mine"), Qt::WhatsThisRole);
    source->GetItem(source->index(30, 0))->SetWhatsThis(0, QStringLiteral("theirs"));
    QCOMPARE(tagOf(*source, 2), QStringLiteral("mine"));
    QCOMPARE(tagOf(*source, 30), QStringLiteral("theirs"));
    QCOMPARE(tagOf(*source, 31), QStringLiteral("Page002"));

    auto *early = new CTreeViewItem;
    early->SetText(0, QStringLiteral("early"));
    early->SetWhatsThis(0, QStringLiteral("own tag"));
    // Pushes the rows down by one: "mine" goes from row 2 to 3 and the last Page003 from 44 to 45.
    QVERIFY(source->insertRow(early, 0));
    QCOMPARE(tagOf(*source, 0), QStringLiteral("own tag"));
    QCOMPARE(tagOf(*source, 3), QStringLiteral("mine"));
    QCOMPARE(tagOf(*source, 45), QStringLiteral("Page003"));
    // Takes out what were rows 0 and 1 at first and leaves "early" at the top, so "mine" is now at
    // row 1 and the last tag at 43.
    QVERIFY(source->removeRows(1, 2));
    QCOMPARE(tagOf(*source, 0), QStringLiteral("own tag"));
    QCOMPARE(tagOf(*source, 1), QStringLiteral("mine"));
    QCOMPARE(tagOf(*source, 43), QStringLiteral("Page003"));
    // Appends a row to the 44 left (45 + 1 - 2). It was not there in any page pass, so it has no
    // tag yet.
    QVERIFY(source->insertRows(44, 1));
    QVERIFY(!source->index(44, 0).data(Qt::WhatsThisRole).isValid());

    // The next pass numbers every row again, the host's ones too.
    QVERIFY(QMetaObject::invokeMethod(&view, "DoPaging"));
    QCOMPARE(source->rowCount(), 45);
    for (int row = 0; row < 45; ++row)
        QCOMPARE(tagOf(*source, row), pageTag(row / 20 + 1));

    // Rows a filter hides keep the tags earlier passes gave them, even
    // for pages the new pass no longer has.
    view.StartFilterByCustomStr(QStringLiteral("r1"));
    // Row "r1c0" was removed above, so "r1" matches r10 to r19 only: ten rows, one page.
    QCOMPARE(view.GetTotalPage(), 1);
    QCOMPARE(tagOf(*source, 44), QStringLiteral("Page003"));
    QCOMPARE(tagOf(*source, 30), QStringLiteral("Page002"));
}

void TestFilterTreeView::rowChecksSurviveAFilter()
{
    auto source = model(6, 1, numbered);
    // A check state in the header of column 0 gives the rows check states of their own, which the
    // loop below confirms before one is changed.
    source->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    for (int row = 0; row < 6; ++row)
        QVERIFY(source->index(row, 0).data(Qt::CheckStateRole).isValid());
    source->setData(source->index(4, 0), int(Qt::Checked), Qt::CheckStateRole);
    // All six texts contain "r", so no row is hidden; the check has to survive the filter pass and
    // the reset.
    view.StartFilterByCustomStr(QStringLiteral("r"));
    view.ResetFilterModel();
    QCOMPARE(source->index(4, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(source->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TestFilterTreeView::oldSelectionModelGoes()
{
    auto source = model(6, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    // Turns null when the object is deleted. Qt's setModel() makes a new selection model and does
    // not delete the old one, so the view has to do that itself, and before the call returns.
    QPointer<QItemSelectionModel> old = view.selectionModel();
    view.StartFilterByCustomStr(QStringLiteral("r1"));
    QVERIFY(old.isNull());
    QVERIFY(view.selectionModel());
    QCOMPARE(view.selectionModel()->model(), view.model());
    // One child means that old selection models do not pile up with each filter.
    QCOMPARE(view.findChildren<QItemSelectionModel *>().count(), 1);
}

void TestFilterTreeView::searchRefillsTheSource()
{
    auto source = model(10, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.StartFilterByCustomStr(QStringLiteral("1"));
    view.StartSearch();
    // Starting a search takes the proxy off the view, empties the source and ends the filtered
    // state, while the filter's text is kept for afterwards.
    QVERIFY(!view.model());
    QCOMPARE(view.TopLevelItemCount(), 0);
    QVERIFY(!view.IsSearching());
    QList<CTreeViewItem *> items;
    for (int row = 0; row < 3; ++row) {
        auto *item = new CTreeViewItem;
        item->SetText(0, QStringLiteral("found %1").arg(row));
        items << item;
    }
    view.AddTopLevelItems(items);
    // An empty list adds no rows; the total below is still 3.
    view.AddTopLevelItems({});
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    view.EndSearch();
    // Counts all three rows added, although the filter lets only one of them show.
    QCOMPARE(changed.at(0), QVariantList({1, 3, true}));
    QVERIFY(view.model());
    // The content filter of before the search still holds.
    QCOMPARE(column0(view.model()), QStringList({"found 1"}));
    view.Clear();
    QCOMPARE(view.TopLevelItemCount(), 0);
}

void TestFilterTreeView::clickRelease()
{
    auto source = model(3, 1, numbered);
    CFilterTreeView view;
    view.SetShowWait(false);
    view.SetSourceModel(source.get());
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy released(&view, &CFilterTreeView::SignalClickRelease);
    const QRect second = view.visualRect(view.model()->index(1, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<QModelIndex>().row(), 1);
    // Three rows do not fill the height, so this point lies below the last one. The signal is sent
    // all the same, with an invalid index that receivers must expect.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, view.viewport()->height() - 3));
    QCOMPARE(released.count(), 2);
    QVERIFY(!released.at(1).at(0).value<QModelIndex>().isValid());
}

namespace {
// Makes the inherited CheckMouseValid public, so the test can call it without sending mouse
// events.
class MouseProbe : public CFilterTreeView
{
public:
    using CFilterTreeView::CheckMouseValid;
};
} // namespace

void TestFilterTreeView::checkMouseValid()
{
    QStandardItemModel cells;
    cells.appendRow({new QStandardItem, new QStandardItem, new QStandardItem});
    // The answer depends on the cell's data alone: the value 0x2 in this role is accepted and 0x1
    // is not, while the second cell has no such value and is accepted for its pixmap.
    cells.item(0, 0)->setData(0x2, Qt::UserRole - 1);
    cells.item(0, 1)->setData(QStringLiteral(":/x.png"), PixmapRole);
    cells.item(0, 2)->setData(0x1, Qt::UserRole - 1);
    MouseProbe view;
    QVERIFY(view.CheckMouseValid(cells.index(0, 0)));
    QVERIFY(view.CheckMouseValid(cells.index(0, 1)));
    QVERIFY(!view.CheckMouseValid(cells.index(0, 2)));
}

void TestFilterTreeView::withoutSourceModel()
{
    CFilterTreeView view;
    // Created before the calls, so that their warnings are collected.
    Test::WarningCollector warnings;
    view.SetSourceModel(nullptr);
    view.StartFilterByCustomStr(QStringLiteral("x"));
    view.ResetFilterModel();
    // The calls above must return normally without a source, and the item count is then 0.
    QCOMPARE(view.TopLevelItemCount(), 0);
    QVERIFY(warnings.contains(QStringLiteral("CFilterTreeView::SetSourceModel: ")));
    QVERIFY(warnings.contains(QStringLiteral("CFilterTreeView::StartFilterByCustomStr: ")));
    QVERIFY(!view.model());
}

void TestFilterTreeView::sourceModelLifetime()
{
    // A source owned by the view goes with it.
    auto *view = new CFilterTreeView;
    view->SetShowWait(false);
    // release() gives up the smart pointer's ownership and the view takes over as parent; keeping
    // both would delete the model twice.
    auto *owned = model(30, 2, numbered).release();
    owned->setParent(view);
    view->SetSourceModel(owned);
    view->ResetFilterModel();
    QPointer<CTreeViewModel> guard(owned);
    delete view;
    QVERIFY(guard.isNull());

    // A source deleted first leaves a view without one.
    CFilterTreeView other;
    auto source = model(5, 1, numbered);
    other.SetSourceModel(source.get());
    source.reset();
    QCOMPARE(other.TopLevelItemCount(), 0);
    // The unpaged proxy still exists after its source is gone; it just has no rows.
    QCOMPARE(other.GetModelNoPageInfo()->rowCount(), 0);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFilterTreeView)
#include "tst_filtertreeview.moc"
