// What the tree view's check-box propagation costs beside Qt's auto-tristate
// tree widget: the root of a large tree is checked and the views repaint;
// and whether checking, and setting a fully checked tree as model, grow in
// step with the rows.
#include "BenchSupport.h"

#include "itemviews/TreeView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <cstdio>
#include <memory>

namespace {

// The state is set while the item belongs to no model, so no change signal goes out. The caller
// owns the item until it is appended to a parent.
QStandardItem *checkable(const QString &text, Qt::CheckState state)
{
    auto *item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(state);
    return item;
}

// A root over `groups` groups of `rows` rows each, or over rows alone.
std::unique_ptr<QStandardItemModel> treeModel(int groups, int rows, Qt::CheckState state)
{
    auto model = std::make_unique<QStandardItemModel>();
    auto *root = checkable(QStringLiteral("root"), state);
    if (groups == 0) {
        QList<QStandardItem *> children;
        for (int row = 0; row < rows; ++row)
            children << checkable(QStringLiteral("camera %1").arg(row), state);
        // One appendRows call hands over the whole list, and the root takes ownership of the
        // items.
        root->appendRows(children);
    } else {
        for (int group = 0; group < groups; ++group) {
            auto *groupItem = checkable(QStringLiteral("site %1").arg(group), state);
            QList<QStandardItem *> children;
            for (int row = 0; row < rows; ++row)
                children << checkable(QStringLiteral("camera %1").arg(row), state);
            groupItem->appendRows(children);
            root->appendRow(groupItem);
        }
    }
    // The root joins the model last, with its subtree complete, so the model announces one
    // inserted row instead of one for each item. For 50 groups of 1,000 rows that subtree holds
    // 50,051 items, the root and the groups included.
    model->appendRow(root);
    return model;
}

// Checking the root after a press, timed to the repaint; the last row must
// end checked.
double timeOursCheck(int groups, int rows, bool *consistent)
{
    return Bench::bestMs(
        [&] {
            // Each round needs a new unchecked model, since the check leaves the old one checked
            // and repeating it would change nothing. Building, showing and tearing down are
            // therefore part of the lambda that bestMs runs, as they are in timeQtCheck.
            auto model = treeModel(groups, rows, Qt::Unchecked);
            // Declared after the model, so the view is destroyed first and does not outlive the
            // model it points to.
            Tovalin::CTreeView view;
            view.setModel(model.get());
            view.resize(400, 300);
            view.show();
            // Expands the root alone: in the flat tree this opens every row, in the grouped tree
            // the groups appear but stay collapsed.
            view.expand(model->index(0, 0));
            QApplication::processEvents();
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(390, 290), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // sendEvent delivers the press synchronously, so the view has handled it before the
            // check state changes.
            QApplication::sendEvent(view.viewport(), &press);
            // This sets the root item alone, because a QStandardItemModel does not pass a check
            // state on to child items. The rows below can end checked only through the view's own
            // propagation.
            model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
            view.viewport()->repaint();
            const QModelIndex root = model->index(0, 0);
            // With groups this is the last group, and the next step goes down to its last row: for
            // 50 groups of 1,000 rows, row 49 and then row 999 inside it. In the flat tree it is
            // already the last leaf.
            QModelIndex last = model->index(model->rowCount(root) - 1, 0, root);
            if (groups)
                last = model->index(rows - 1, 0, last);
            *consistent = last.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        },
        3);
}

double timeQtCheck(int groups, int rows)
{
    return Bench::bestMs(
        [&] {
            QTreeWidget widget;
            auto *root = new QTreeWidgetItem({QStringLiteral("root")});
            // The auto-tristate flag makes a parent pass its state to its children, so the root
            // and the groups carry it and the leaves do not need it.
            root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            root->setCheckState(0, Qt::Unchecked);
            auto addLeaves = [rows](QTreeWidgetItem *parent) {
                QList<QTreeWidgetItem *> children;
                for (int row = 0; row < rows; ++row) {
                    auto *item = new QTreeWidgetItem({QStringLiteral("camera %1").arg(row)});
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    // A leaf needs a state of its own from the start, because QTreeWidgetItem
                    // passes a parent's state only to children that already hold one.
                    item->setCheckState(0, Qt::Unchecked);
                    children << item;
                }
                parent->addChildren(children);
            };
            if (groups == 0) {
                addLeaves(root);
            } else {
                for (int group = 0; group < groups; ++group) {
                    auto *groupItem = new QTreeWidgetItem({QStringLiteral("site %1").arg(group)});
                    groupItem->setFlags(groupItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
                    groupItem->setCheckState(0, Qt::Unchecked);
                    addLeaves(groupItem);
                    root->addChild(groupItem);
                }
            }
            // The widget takes ownership of the finished tree. This has to come before
            // setExpanded, which has no effect on an item outside a tree widget.
            widget.addTopLevelItem(root);
            widget.resize(400, 300);
            widget.show();
            root->setExpanded(true);
            QApplication::processEvents();
            root->setCheckState(0, Qt::Checked);
            widget.viewport()->repaint();
        },
        3);
}

double timeOursSetModel(int rows)
{
    // Built once outside the lambda and shared by the rounds, so the timing covers the view's
    // construction, setModel and the view's destruction, but not the model's creation.
    auto model = treeModel(0, rows, Qt::Checked);
    return Bench::bestMs(
        [&] {
            Tovalin::CTreeView view;
            view.setModel(model.get());
        },
        3);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool consistent = true;
    bool ok = false;
    const double groupsOurs = timeOursCheck(50, 1000, &ok);
    // Each timeOursCheck call overwrites ok, so the result is gathered after each one; a single
    // failed run ends the program with 1 before any figure is reported.
    consistent &= ok;
    const double groupsQt = timeQtCheck(50, 1000);
    const double flatOurs = timeOursCheck(0, 50000, &ok);
    consistent &= ok;
    const double flatQt = timeQtCheck(0, 50000);
    const double smallFlat = timeOursCheck(0, 5000, &ok);
    consistent &= ok;
    const double bigSet = timeOursSetModel(50000);
    const double smallSet = timeOursSetModel(5000);
    if (!consistent) {
        std::fprintf(stderr, "bench_treeview: the rows did not end checked\n");
        return 1;
    }
    Bench::report(QStringLiteral("checking the root of 50 groups of 1,000 rows, to the repaint"), groupsOurs,
                  QStringLiteral("QTreeWidget, auto-tristate"), groupsQt, 2.0);
    Bench::report(QStringLiteral("checking the root of 50,000 rows, to the repaint"), flatOurs,
                  QStringLiteral("QTreeWidget, auto-tristate"), flatQt, 2.0);
    // Linear growth: 5,000 rows take about a tenth of 50,000.
    Bench::report(QStringLiteral("checking 50,000 rows against 10 x 5,000 rows"), flatOurs,
                  QStringLiteral("ten times our 5,000 rows"), 10 * smallFlat, 1.5);
    // If 5,000 rows took 8 ms, the baseline passed here would be 80 ms. Quadratic growth would put
    // 50,000 rows near 800 ms, ten times the baseline.
    Bench::report(QStringLiteral("setting a checked tree of 50,000 rows against 10 x 5,000 rows"), bigSet,
                  QStringLiteral("ten times our 5,000 rows"), 10 * smallSet, 1.5);
    return 0;
}
