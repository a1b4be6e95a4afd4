// The filtered, paged tree view over 100,000 rows of 10 columns (busy dialog
// off) beside what a host would build from Qt alone: a standard item model,
// a wildcard sort/filter proxy over every column and a row-range paging
// proxy under a tree view. Each stack runs in a process of its own, so its
// peak memory is its own; every step is timed to the repaint.
#include "BenchSupport.h"

#include "foundation/Initialization.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The row count has to stay a multiple of 10 * kPerPage, since the checks at the end of a run
// compare with exact quotients: 100000 / 10 = 10000 rows holding "bravo", and 10000 / 20 = 500
// pages of them.
constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr int kPerPage = 20;
constexpr int kRounds = 5;
constexpr double kGoal = 1.5;

// Column 7 carries the words the filters look for: "alpha" in 0.1% of the
// rows, "bravo" in 10%, "charlie" in 90%.
QString cellText(int row, int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("camera %1").arg(row);
    case 2:
        // 7919 shares no factor with 100000, so the numbers are the rows' own in another order,
        // with none repeated: row 1 gives 7919, row 13 gives 2947. That hands the sort step, which
        // uses this column, distinct keys out of order. The largest product, 99999 * 7919, is
        // about 792 million and fits an int.
        return QStringLiteral("item %1").arg((row * 7919) % kRows);
    case 7:
        // Row 0 reads "site alpha bravo", row 10 "site zulu bravo" and row 7 "site zulu charlie".
        // The other columns must not contain these words, because the Qt proxy filters on all
        // columns and the expected counts come from this one alone.
        return QStringLiteral("site %1 %2")
            .arg(QLatin1String(row % 1000 == 0 ? "alpha" : "zulu"))
            .arg(QLatin1String(row % 10 == 0 ? "bravo" : "charlie"));
    default:
        return QStringLiteral("value %1 of %2").arg(row % 977).arg(column);
    }
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // VmHWM is the highest resident size the process has reached, in kB. From "VmHWM:   81234
        // kB" mid(6) drops the label, trimmed() the padding, and the first word, 81234, is the
        // result. If there is no such line, the 0 returned makes runChild report a failure.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void print(const char *name, double value)
{
    std::printf("STEP|%s|%.3f\n", name, value);
}

// TOVALIN_BENCH_STEPS="sort,page" runs only those steps, for profiling.
bool wanted(const char *name)
{
    const QByteArray steps = qgetenv("TOVALIN_BENCH_STEPS");
    return steps.isEmpty() || steps.split(',').contains(QByteArray(name));
}

// Best of the rounds (TOVALIN_BENCH_ROUNDS raises their number); prepare
// runs untimed before each.
double best(const std::function<void()> &prepare, const std::function<void()> &step, int least = kRounds)
{
    double fastest = -1;
    const int rounds = qMax(least, qEnvironmentVariableIntValue("TOVALIN_BENCH_ROUNDS"));
    for (int round = 0; round < rounds; ++round) {
        prepare();
        // The rounds are looped here because Bench::bestMs is handed the step alone; prepare runs
        // before that call and so stays out of its time.
        const double ms = Bench::bestMs(step, 1);
        if (fastest < 0 || ms < fastest)
            fastest = ms;
    }
    return fastest;
}

// The steps, the same for both stacks.
struct Stack
{
    std::function<void(const QString &)> filter;  // and show page 1
    std::function<void()> reset;                  // and show page 1
    std::function<void(Qt::SortOrder)> sort;      // and show page 1
    std::function<void(int)> page;
    std::function<void(int)> resize;              // re-page and show page 1
    std::function<bool()> consistent;
};

void runSteps(Stack &stack)
{
    const auto unfiltered = [&]() { stack.reset(); };
    if (wanted("filter"))
        print("filter 0.1%", best(unfiltered, [&]() { stack.filter(QStringLiteral("alpha")); }));
    if (wanted("filter"))
        print("filter 10%", best(unfiltered, [&]() { stack.filter(QStringLiteral("bravo")); }));
    if (wanted("filter"))
        print("filter 90%", best(unfiltered, [&]() { stack.filter(QStringLiteral("charlie")); }));
    // Here the preparation is the filter, so that each round has one to remove; the filter, sort
    // and resize steps start from the unfiltered list instead.
    if (wanted("reset"))
        print("reset", best([&]() { stack.filter(QStringLiteral("bravo")); }, [&]() { stack.reset(); }));
    // The counter flips the order in each round, descending on 1, ascending on 2, so that no round
    // repeats the order of the one before.
    int round = 0;
    if (wanted("sort"))
        print("sort", best(unfiltered, [&]() { stack.sort(++round % 2 ? Qt::DescendingOrder : Qt::AscendingOrder); }));
    // Both stacks reduce the number modulo 5000 and add 1, so the pages shown are 1239, 2476,
    // 3713, 4950, 1187 and on. 1237 shares no factor with 5000, which keeps pages from repeating
    // within 5000 rounds.
    int page = 1;
    if (wanted("page"))
        print("page", best([]() {}, [&]() { stack.page(page += 1237); }, 4 * kRounds));
    int height = 400;
    if (wanted("resize"))
        print("resize", best(unfiltered, [&]() { stack.resize(height += 97); }));
    // This comes last because consistent() sets a filter of its own and leaves it on.
    std::printf("CONSISTENT|%d\n", stack.consistent() ? 1 : 0);
}

void repaint(QAbstractItemView &view)
{
    // Pending layout and paint events go first; repaint() then paints before it returns, which
    // puts the painting within the step's time.
    QApplication::processEvents();
    view.viewport()->repaint();
}

int runOurs()
{
    auto model = std::make_unique<Tovalin::CTreeViewModel>();
    for (int column = 0; column < kColumns; ++column)
        model->setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
    QList<Tovalin::CTreeViewItem *> items;
    items.reserve(kRows);
    for (int row = 0; row < kRows; ++row) {
        auto *item = new Tovalin::CTreeViewItem;
        for (int column = 0; column < kColumns; ++column)
            item->SetText(column, cellText(row, column));
        items << item;
    }
    model->insertRows(0, items);
    Tovalin::CFilterTreeView view;
    view.SetShowWait(false);
    view.SetItemsPerPage(false, kPerPage);
    view.SetSourceModel(model.get());
    view.resize(800, 400);
    view.show();
    view.ResetFilterModel();
    repaint(view);
    // The slot is found by its name and argument type at run time. If either changes, this still
    // compiles, and the call then fails with no more than a Qt warning.
    const auto showPage = [&](int page) { QMetaObject::invokeMethod(&view, "OnCurrentPageChanged", Q_ARG(int, page)); };

    Stack stack;
    stack.filter = [&](const QString &text) {
        view.StartFilterByCustomStr(text);
        showPage(1);
        repaint(view);
    };
    stack.reset = [&]() {
        view.ResetFilterModel();
        showPage(1);
        repaint(view);
    };
    stack.sort = [&](Qt::SortOrder order) {
        if (order == Qt::AscendingOrder)
            view.SetAscendingOrder(2);
        else
            view.SetDescendingOrder(2);
        repaint(view);
    };
    stack.page = [&](int page) {
        showPage(page % (kRows / kPerPage) + 1);
        repaint(view);
    };
    stack.resize = [&](int height) {
        view.SetItemsPerPage(true, 0);
        view.resize(800, height);
        QApplication::processEvents();
        showPage(1);
        repaint(view);
        // The fixed page size comes back within the timed step; without it consistent() could not
        // count on its 500 pages of 20.
        view.SetItemsPerPage(false, kPerPage);
    };
    stack.consistent = [&]() {
        view.StartFilterByCustomStr(QStringLiteral("bravo"));
        return view.GetModelNoPageInfo()->rowCount() == kRows / 10 && view.GetTotalPage() == kRows / 10 / kPerPage;
    };
    runSteps(stack);
    std::printf("PEAK|%ld\n", peakKilobytes());
    return 0;
}

// Shows the rows [first, first + count) of its source.
class RowRangeProxy : public QSortFilterProxyModel
{
public:
    void SetRange(int first, int count)
    {
        m_first = first;
        m_count = count;
        // Runs filterAcceptsRow again for the source's rows, so one page change costs a pass over
        // as many rows as the filter left, up to 100,000.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        // Row numbers are those of the filtering proxy below, so they count rows after its filter
        // and sort. With first 40 and count 20, which is page 3, rows 40 to 59 pass; a range past
        // the end shows nothing.
        return !parent.isValid() && row >= m_first && row < m_first + m_count;
    }

private:
    int m_first = 0;
    int m_count = kPerPage;
};

int runQt()
{
    QStandardItemModel model(0, kColumns);
    for (int row = 0; row < kRows; ++row) {
        QList<QStandardItem *> cells;
        for (int column = 0; column < kColumns; ++column)
            cells << new QStandardItem(cellText(row, column));
        model.appendRow(cells);
    }
    QSortFilterProxyModel filter;
    filter.setFilterKeyColumn(-1);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter.setSourceModel(&model);
    RowRangeProxy pages;
    pages.setSourceModel(&filter);
    QTreeView view;
    view.setModel(&pages);
    view.resize(800, 400);
    view.show();
    repaint(view);
    int perPage = kPerPage;
    const auto showPage = [&](int page) { pages.SetRange((page - 1) * perPage, perPage); };

    Stack stack;
    stack.filter = [&](const QString &text) {
        filter.setFilterWildcard(text);
        // The range has to be applied again after a filter change: when rows vanish from its
        // source, the paging proxy drops them but does not test the remaining ones anew, which
        // would leave page 1 short.
        showPage(1);
        repaint(view);
    };
    stack.reset = [&]() {
        filter.setFilterWildcard(QString());
        showPage(1);
        repaint(view);
    };
    stack.sort = [&](Qt::SortOrder order) {
        // Sorting the filtering proxy orders the whole list; sorting pages would order only the
        // twenty rows shown.
        filter.sort(2, order);
        showPage(1);
        repaint(view);
    };
    stack.page = [&](int page) {
        showPage(page % (kRows / kPerPage) + 1);
        repaint(view);
    };
    stack.resize = [&](int height) {
        view.resize(800, height);
        QApplication::processEvents();
        const int row = qMax(1, view.sizeHintForRow(0));
        // With a height of 497, a header of 24 and rows of 17 this gives 473 / 17 = 27 rows. The
        // two qMax calls cover sizeHintForRow's -1 for an empty view and a height too small for
        // one row.
        perPage = qMax(1, (height - view.header()->sizeHint().height()) / row);
        showPage(1);
        repaint(view);
        perPage = kPerPage;
    };
    stack.consistent = [&]() {
        filter.setFilterWildcard(QStringLiteral("bravo"));
        return filter.rowCount() == kRows / 10;
    };
    runSteps(stack);
    std::printf("PEAK|%ld\n", peakKilobytes());
    return 0;
}

// Runs one stack in a child process and reads its lines.
bool runChild(const char *self, const QString &stack, QMap<QString, double> &steps, double &peak, bool &consistent)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--stack"), stack});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split('|');
        if (parts.value(0) == "STEP" && parts.size() == 3)
            steps[QString::fromUtf8(parts[1])] = parts[2].toDouble();
        else if (parts.value(0) == "PEAK")
            peak = parts.value(1).toDouble();
        else if (parts.value(0) == "CONSISTENT")
            consistent = parts.value(1) == "1";
    }
    // When no CONSISTENT line came, consistent is left as the caller set it; main starts it at
    // false, so silence counts as a failure.
    return peak > 0 && !steps.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--stack") == 0) {
        QApplication app(argc, argv);
        QString styleSheet;
        Tovalin::InitResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE), styleSheet, false);
        return qstrcmp(argv[2], "ours") == 0 ? runOurs() : runQt();
    }
    QCoreApplication app(argc, argv);
    QMap<QString, double> ours;
    QMap<QString, double> qt;
    double oursPeak = 0;
    double qtPeak = 0;
    bool oursConsistent = false;
    bool qtConsistent = false;
    if (!runChild(argv[0], QStringLiteral("ours"), ours, oursPeak, oursConsistent)
        || !runChild(argv[0], QStringLiteral("qt"), qt, qtPeak, qtConsistent)) {
        std::fprintf(stderr, "bench_filtertreeview: a stack did not run\n");
        return 1;
    }
    if (!oursConsistent || !qtConsistent) {
        std::fprintf(stderr, "bench_filtertreeview: a stack filtered the wrong rows\n");
        return 1;
    }
    const QString baseline = QStringLiteral("QStandardItemModel + QSortFilterProxyModel + row-range proxy + QTreeView");
    // The first text of each pair must equal a name printed by runSteps: value() gives 0 for an
    // unknown name, without an error.
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("filter 0.1%"), QStringLiteral("filtering 100,000 x 10 cells, 0.1% match, to page 1's repaint")},
        {QStringLiteral("filter 10%"), QStringLiteral("filtering 100,000 x 10 cells, 10% match, to page 1's repaint")},
        {QStringLiteral("filter 90%"), QStringLiteral("filtering 100,000 x 10 cells, 90% match, to page 1's repaint")},
        {QStringLiteral("reset"), QStringLiteral("removing the filter of 100,000 rows, to page 1's repaint")},
        {QStringLiteral("sort"), QStringLiteral("sorting 100,000 rows by a column, to page 1's repaint")},
        {QStringLiteral("page"), QStringLiteral("changing the page of 100,000 rows, to the repaint")},
        {QStringLiteral("resize"), QStringLiteral("re-paging 100,000 rows on a resize, to page 1's repaint")},
    };
    for (const auto &row : rows)
        Bench::report(row.second, ours.value(row.first), baseline, qt.value(row.first), kGoal);
    Bench::report(QStringLiteral("peak memory of 100,000 x 10 cells filtered, sorted and paged (kB)"), oursPeak,
                  baseline, qtPeak, kGoal);
    return 0;
}
