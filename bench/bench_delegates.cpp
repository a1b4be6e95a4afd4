// What the library's cell and row painters cost beside Qt's styled delegate:
// plain text cells through the table delegate, and list rows whose SVG icons
// are rendered per row beside QIcons of the same files.
#include "BenchSupport.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"

#include <QtCore/QResource>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>

namespace {

constexpr int kCells = 2000;
constexpr int kRows = 500;
const QString kIcon = QStringLiteral(":/GuiPublic/Edit/edit_search.svg");

double paintAll(QAbstractItemDelegate *delegate, QWidget *widget, const QStandardItemModel &model, int count)
{
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.initFrom(widget);
    option.widget = widget;
    option.rect = QRect(0, 0, 200, 30);
    option.state |= QStyle::State_Enabled;
    return Bench::bestMs([&] {
        QPainter painter(&image);
        for (int i = 0; i < count; ++i)
            delegate->paint(&painter, option, model.index(i, 0));
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE));

    {
        QStandardItemModel model(kCells, 1);
        for (int i = 0; i < kCells; ++i)
            model.setData(model.index(i, 0), QStringLiteral("Camera %1").arg(i));
        Tovalin::CAbstractItemView view;
        view.setModel(&model);
        Tovalin::CTableDelegate ours(&view);
        QStyledItemDelegate qt;
        const double base = paintAll(&qt, &view, model, kCells);
        const double mine = paintAll(&ours, &view, model, kCells);
        Bench::report(QStringLiteral("2000 text cells, table delegate"), mine, QStringLiteral("QStyledItemDelegate"),
                      base, 1.5);
    }
    {
        QStandardItemModel svgModel(kRows, 1);
        QStandardItemModel iconModel(kRows, 1);
        const QIcon icon(kIcon);
        for (int i = 0; i < kRows; ++i) {
            const QString text = QStringLiteral("Camera %1").arg(i);
            svgModel.setData(svgModel.index(i, 0), text);
            svgModel.setData(svgModel.index(i, 0), kIcon, Tovalin::PixmapRole);
            iconModel.setData(iconModel.index(i, 0), text);
            iconModel.setData(iconModel.index(i, 0), icon, Qt::DecorationRole);
        }
        QListView list;
        list.resize(200, 400);
        Tovalin::CComplexDelegate ours(&list);
        QStyledItemDelegate qt;
        const double base = paintAll(&qt, &list, iconModel, kRows);
        const double mine = paintAll(&ours, &list, svgModel, kRows);
        Bench::report(QStringLiteral("500 complex rows with SVG icons"), mine, QStringLiteral("QStyledItemDelegate + QIcon"),
                      base, 2.0);
    }
    return 0;
}
