// What checking every row through the multi-select combo box's "全部" row
// costs beside writing the same check states into a plain model shown in a
// QListView: 5,000 rows, chips folded into one chip and a counter, the list
// open in both cases. One round checks all rows and unchecks them again.
#include "BenchSupport.h"

#include "fields/MultiComboBox.h"
#include "itemviews/DropListView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

#include <cstdio>

namespace {

constexpr int kRows = 5000;

class Box : public Tovalin::CMultiComboBox
{
public:
    using CMultiComboBox::showListView;
};

double timeOurs(bool *allChecked)
{
    QStandardItemModel model;
    for (int row = 0; row < kRows; ++row) {
        auto *item = new QStandardItem(QStringLiteral("Camera %1").arg(row));
        item->setCheckState(Qt::Unchecked);
        model.appendRow(item);
    }
    Box box;
    box.setHideTag(true);
    box.showAllItem(true);
    box.setModel(&model);
    box.setFixedWidth(240);
    box.move(100, 100);
    box.show();
    box.showListView();
    QApplication::processEvents();
    *allChecked = true;
    const double ms = Bench::bestMs([&] {
        box.setItemChecked(0, true);
        QApplication::processEvents();
        *allChecked = *allChecked && model.item(kRows)->checkState() == Qt::Checked;
        box.setItemChecked(0, false);
        QApplication::processEvents();
    });
    box.dropListView()->hide();
    return ms;
}

double timeQt()
{
    QStandardItemModel model;
    for (int row = 0; row <= kRows; ++row) {
        auto *item = new QStandardItem(QStringLiteral("Camera %1").arg(row));
        item->setCheckState(Qt::Unchecked);
        model.appendRow(item);
    }
    QListView view;
    view.setModel(&model);
    view.resize(240, 300);
    view.move(100, 140);
    view.show();
    QApplication::processEvents();
    return Bench::bestMs([&] {
        for (int state : {int(Qt::Checked), int(Qt::Unchecked)}) {
            for (int row = 0; row <= kRows; ++row)
                model.setData(model.index(row, 0), state, Qt::CheckStateRole);
            QApplication::processEvents();
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bool allChecked = false;
    const double ours = timeOurs(&allChecked);
    if (!allChecked) {
        std::fprintf(stderr, "select all left rows unchecked\n");
        return 1;
    }
    const double qt = timeQt();
    Bench::report(QStringLiteral("multi-select combo box: select all over %1 rows, hide tag").arg(kRows), ours,
                  QStringLiteral("QStandardItemModel setData in a QListView"), qt, 2.0);
    return 0;
}
