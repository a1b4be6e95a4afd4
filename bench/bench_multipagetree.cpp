// What paging a large model costs in the multi-page tree view: the first
// paging of 100,000 rows (keys written while the whole model is on screen),
// then a paging with another number of rows per page; beside writing the
// same keys into an unobserved model and filtering a proxy over it once.
#include "BenchSupport.h"

#include "itemviews/MultiPageTreeView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 3;
// Has to be the role under which the view stores its page keys, since the check in timeOurs reads
// them back through it.
constexpr int kKeyRole = Qt::UserRole + 1;

std::unique_ptr<QStandardItemModel> rowsModel()
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setColumnCount(2);
    QStandardItem *root = model->invisibleRootItem();
    for (int row = 0; row < kRows; ++row)
        root->appendRow({new QStandardItem(QStringLiteral("camera %1").arg(row)),
                         new QStandardItem(QString::number(row))});
    return model;
}

// The widget height that leaves the tree room for `rows` rows.
int heightFor(Tovalin::CMultiPageTreeView &view, int rows)
{
    // Found by object name, so the name here has to follow the one the view gives its tree.
    auto *tree = view.findChild<QTreeView *>(QStringLiteral("m_pTreeView"));
    const int rowHeight = tree->sizeHintForRow(0);
    // The extra half row keeps small differences from changing the count. With a header of 24 and
    // rows of 17, ten rows need 24 + 170 + 8 = 202; if the tree is 340 high in a widget of 400,
    // the widget must become 400 + 202 - 340 = 262.
    const int treeHeight = tree->header()->height() + rows * rowHeight + rowHeight / 2;
    return view.height() + treeHeight - tree->height();
}

double timeOurs(int firstRows, int secondRows, bool *consistent)
{
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Keys stay in the model once written, so each round takes a new model and view to make
        // its first paging a real first one.
        auto model = rowsModel();
        Tovalin::CMultiPageTreeView view;
        view.resize(700, 400);
        view.show();
        QApplication::processEvents();
        view.SetModel(model.get());
        QApplication::processEvents();
        const int first = heightFor(view, firstRows);
        const int second = heightFor(view, secondRows);

        QElapsedTimer timer;
        timer.start();
        view.resize(view.width(), first);
        view.resize(view.width(), second);
        const double ms = timer.nsecsElapsed() / 1e6;
        best = round == 0 ? ms : std::min(best, ms);

        // Rounds up: (100000 + 19) / 20 = 5000 pages. No events are processed between the resizes
        // and this check, so it holds only if the paging is done within the resize calls.
        const int pages = (kRows + secondRows - 1) / secondRows;
        *consistent = view.GetPageCount() == unsigned(pages) && view.proxyModel()->rowCount() == secondRows
                      && model->item(kRows - 1)->data(kKeyRole).toString()
                             == Tovalin::CMultiPageTreeView::PageKey(unsigned(pages));
    }
    return best;
}

void writeKeys(QStandardItemModel &model, int perPage)
{
    for (int row = 0; row < kRows; ++row)
        model.setData(model.index(row, 0), Tovalin::CMultiPageTreeView::PageKey(unsigned(row / perPage + 1)),
                      kKeyRole);
}

double timeBaseline(int firstRows, int secondRows)
{
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto model = rowsModel();
        QSortFilterProxyModel proxy;
        proxy.setFilterRole(kKeyRole);
        QElapsedTimer timer;
        timer.start();
        // The keys go in before the proxy has a source, so nothing observes the writes; the second
        // pass overwrites the first, and secondRows alone decides what page 1 holds.
        writeKeys(*model, firstRows);
        writeKeys(*model, secondRows);
        proxy.setSourceModel(model.get());
        proxy.setFilterRegExp(QRegExp(QStringLiteral("^Page001$"), Qt::CaseInsensitive));
        // The proxy filters when it is first asked for rows, so this call belongs inside the timed
        // stretch.
        const int shown = proxy.rowCount();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (shown != secondRows)
            std::printf("baseline filter kept %d rows\n", shown);
        best = round == 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bool consistent = false;
    const double ours = timeOurs(10, 20, &consistent);
    const double base = timeBaseline(10, 20);
    if (!consistent)
        std::printf("multi-page tree: paging gave a wrong outcome\n");
    Bench::report(QStringLiteral("multi-page tree: page 100,000 rows, then re-page"), ours,
                  QStringLiteral("keys into QStandardItemModel + one proxy filter"), base, 3.0);
    return consistent ? 0 : 1;
}
