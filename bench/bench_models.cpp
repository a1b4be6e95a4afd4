// What the combination model costs beside one QStandardItemModel holding the
// same rows: walking every index, expanding a tree view over it, scrolling
// that view; how adding trees grows with their size; and sorting texts in
// natural order against one numeric collator.
#include "BenchSupport.h"

#include "foundation/Initialization.h"
#include "itemviews/Combination_Model.h"
#include "itemviews/NaturalStringCompare.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QCollator>
#include <QtCore/QRandomGenerator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kChildren = 4;
constexpr double kModelGoal = 2.0;
constexpr double kSortGoal = 1.5;
constexpr double kGrowthGoal = 1.5;

// A tree of `nodes` items where every inner node has four children, filled
// breadth first.
void fillTree(QStandardItem *top, int nodes, const QString &prefix)
{
    // items keeps the nodes in the order they were made, so the parent of node i is at (i - 1) /
    // 4: nodes 1 to 4 go under node 0, nodes 5 to 8 under node 1. 10,000 nodes come out eight
    // levels deep. The first node is added whatever the count, so nodes has to be at least 1 for
    // the tree to match it.
    std::vector<QStandardItem *> items;
    items.reserve(nodes);
    auto *first = new QStandardItem(prefix + QStringLiteral(" 0"));
    top->appendRow(first);
    items.push_back(first);
    for (int i = 1; i < nodes; ++i) {
        auto *item = new QStandardItem(prefix + QLatin1Char(' ') + QString::number(i));
        items[(i - 1) / kChildren]->appendRow(item);
        items.push_back(item);
    }
}

// The caller owns the model; Combined puts it into a unique_ptr.
QStandardItemModel *treeModel(int nodes, const QString &prefix)
{
    auto *model = new QStandardItemModel;
    fillTree(model->invisibleRootItem(), nodes, prefix);
    return model;
}

// Touches every index the way a view does.
long long walk(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // The sum works as a checksum over the tree: a node adds its text's length, and 1 if parent()
    // leads back to where the walk came from, so "Camera 0 12" adds 11 + 1. main compares the sums
    // of both models before it times them.
    long long sum = 0;
    const int rows = model.rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model.index(r, 0, parent);
        sum += model.data(index).toString().size();
        sum += model.parent(index) == parent;
        sum += walk(model, index);
    }
    return sum;
}

struct Combined
{
    // Members are destroyed in reverse order, so model goes before the trees and the root model it
    // was given; it has to stay last.
    QStandardItemModel root;
    std::vector<std::unique_ptr<QStandardItemModel>> trees;
    Tovalin::CCombination_Model model;

    Combined(int nodes, bool add = true)
    {
        root.appendRow(new QStandardItem(QStringLiteral("All")));
        model.SetRootModel(&root);
        for (int t = 0; t < 3; ++t)
            trees.emplace_back(treeModel(nodes, QStringLiteral("Camera %1").arg(t)));
        // With add false the trees are built but not joined, which lets main time addAll() apart
        // from their construction.
        if (add)
            addAll();
    }
    void addAll()
    {
        for (auto &tree : trees)
            model.AddModel(tree.get());
    }
    ~Combined() { model.RemoveAllModels(); }
};

struct Plain
{
    QStandardItemModel model;
    explicit Plain(int nodes)
    {
        auto *top = new QStandardItem(QStringLiteral("All"));
        model.appendRow(top);
        for (int t = 0; t < 3; ++t)
            fillTree(top, nodes, QStringLiteral("Camera %1").arg(t));
    }
};

double expandMs(QAbstractItemModel &model)
{
    return Bench::bestMs(
        [&] {
            // Each round takes a new view, as expandAll() on an expanded one would not start from
            // a collapsed tree. The time covers building and destroying the view too.
            QTreeView view;
            view.setUniformRowHeights(true);
            view.setModel(&model);
            view.expandAll();
            view.resize(400, 600);
            view.show();
            QApplication::processEvents();
        },
        3);
}

double scrollMs(QAbstractItemModel &model)
{
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.resize(400, 600);
    view.expandAll();
    view.show();
    // Layout has to be finished here: the loop below reads the scroll bar's range and page step,
    // which depend on it.
    QApplication::processEvents();
    QScrollBar *bar = view.verticalScrollBar();
    return Bench::bestMs(
        [&] {
            for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
                bar->setValue(value);
                // Paints at each stop; without it several moves could melt into one later paint
                // event.
                view.viewport()->repaint();
            }
            bar->setValue(0);
        },
        3);
}

QStringList cameraNames(int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Camera %1").arg(i + 1);
    // The fixed seed gives the same shuffle in each run, so the comparers face the same input and
    // results can be set side by side.
    std::shuffle(names.begin(), names.end(), QRandomGenerator(42));
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    Tovalin::InitGuiLocale(locale);

    {
        Combined combined(10000);
        Plain plain(10000);
        if (walk(combined.model, QModelIndex()) != walk(plain.model, QModelIndex())) {
            std::fprintf(stderr, "bench_models: the two models differ\n");
            return 1;
        }
        // Adding up the walks' results and printing a digit of them below keeps the compiler from
        // dropping the calls as unused.
        long long sink = 0;
        const double base = Bench::bestMs([&] { sink += walk(plain.model, QModelIndex()); });
        const double ours = Bench::bestMs([&] { sink += walk(combined.model, QModelIndex()); });
        Bench::report(QStringLiteral("combination model: walk 3 x 10,000 nodes"), ours,
                      QStringLiteral("QStandardItemModel"), base, kModelGoal);
        Bench::report(QStringLiteral("combination model: QTreeView::expandAll"), expandMs(combined.model),
                      QStringLiteral("QStandardItemModel"), expandMs(plain.model), kModelGoal);
        Bench::report(QStringLiteral("combination model: scroll top to bottom"), scrollMs(combined.model),
                      QStringLiteral("QStandardItemModel"), scrollMs(plain.model), kModelGoal);
        std::fprintf(stderr, "bench_models: %lld\n", sink % 10);
    }

    {
        // Adding and walking ten times the nodes takes about ten times as long.
        auto addAndWalk = [](int nodes) {
            double best = -1;
            for (int round = 0; round < 7; ++round) {
                // Each round needs a fresh Combined whose trees are not joined yet. It is built
                // before the timer starts and destroyed after it is read, so only adding and
                // walking count.
                Combined combined(nodes, false);
                QElapsedTimer timer;
                timer.start();
                combined.addAll();
                walk(combined.model, QModelIndex());
                const double ms = timer.nsecsElapsed() / 1e6;
                best = best < 0 ? ms : std::min(best, ms);
            }
            return best;
        };
        const double small = addAndWalk(1000);
        const double large = addAndWalk(10000);
        // The baseline is ten times the small run, so linear growth gives a ratio near 1, while a
        // cost that grew with the square of the size would come out near 10.
        Bench::report(QStringLiteral("combination model: add and walk 3 x 10,000 nodes"), large,
                      QStringLiteral("10 x (3 x 1,000 nodes)"), 10 * small, kGrowthGoal);
    }

    {
        const QStringList names = cameraNames(100000);
        QCollator collator(locale);
        collator.setNumericMode(true);
        const double base = Bench::bestMs([&] {
            // The copy shares its data with names until begin() detaches it, so the duplication
            // falls within the time of each of the three sorts alike.
            QStringList copy = names;
            std::sort(copy.begin(), copy.end(),
                      [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        });
        const double ours = Bench::bestMs([&] {
            QStringList copy = names;
            std::sort(copy.begin(), copy.end(), [](const QString &a, const QString &b) {
                // CustomStringCompare answers whether a comes before b and goes to the sort as it
                // is; CompareWithoutCollator below gives a signed result, hence its < 0.
                return Tovalin::CStandardItemModel::CustomStringCompare(a, b, 0, 0);
            });
        });
        Bench::report(QStringLiteral("CustomStringCompare: sort 100,000 \"Camera N\""), ours,
                      QStringLiteral("numeric QCollator"), base, kSortGoal);
        // Where the locale's collation has no numeric mode.
        const double own = Bench::bestMs([&] {
            QStringList copy = names;
            std::sort(copy.begin(), copy.end(), [](const QString &a, const QString &b) {
                return Tovalin::CNaturalStringCompare::CompareWithoutCollator(a, b) < 0;
            });
        });
        Bench::report(QStringLiteral("own natural comparer: sort 100,000 \"Camera N\""), own,
                      QStringLiteral("numeric QCollator"), base, kSortGoal);
    }
    return 0;
}
