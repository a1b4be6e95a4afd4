// What the common view's check-box bookkeeping costs beside Qt's tree view:
// a host appends rows one by one, then checks each of them, while the
// header's box follows the rows.
#include "BenchSupport.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/HeaderView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRows = 20000;

std::unique_ptr<QStandardItemModel> headerBoxModel()
{
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Channel")});
    model->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    return model;
}

// Rows appended one at a time, processed by the event loop, then checked one
// at a time. Our rows arrive without a state (the view gives them the
// header's); Qt's come with the state already set, so both end alike.
void appendThenCheck(QTreeView &view, QStandardItemModel &model, bool withState)
{
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    QApplication::processEvents();
    for (int row = 0; row < kRows; ++row) {
        auto *item = new QStandardItem(QStringLiteral("Camera %1").arg(row));
        if (withState)
            item->setData(int(Qt::Unchecked), Qt::CheckStateRole);
        model.appendRow({item, new QStandardItem(QString::number(row))});
    }
    QApplication::processEvents();
    for (int row = 0; row < kRows; ++row)
        model.setData(model.index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
    QApplication::processEvents();
}

double timeOurs(bool *consistent)
{
    return Bench::bestMs(
        [&] {
            auto model = headerBoxModel();
            Tovalin::CAbstractItemView view;
            appendThenCheck(view, *model, false);
            *consistent = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked;
        },
        3);
}

double timeQt()
{
    return Bench::bestMs(
        [] {
            auto model = headerBoxModel();
            QTreeView view;
            view.setHeader(new QHeaderView(Qt::Horizontal, &view));
            appendThenCheck(view, *model, true);
        },
        3);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool consistent = false;
    const double ours = timeOurs(&consistent);
    const double theirs = timeQt();
    if (!consistent) {
        std::fprintf(stderr, "bench_itemviews: the header did not end checked\n");
        return 1;
    }
    Bench::report(QStringLiteral("20,000 rows appended one by one then checked, header box on"), ours,
                  QStringLiteral("QTreeView with a plain QHeaderView"), theirs, 3.0);
    return 0;
}
