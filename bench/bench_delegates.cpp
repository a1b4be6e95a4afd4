// What the library's cell and row painters cost beside Qt's styled delegate:
// plain text cells through the table delegate, and list rows whose SVG icons
// are rendered per row beside QIcons of the same files.
#include "BenchSupport.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"

#include <QtCore/QPair>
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

constexpr int kRounds = 10;

// Paints the first count rows of the model once.
void paintAll(QPainter &painter, QAbstractItemDelegate *delegate, const QStyleOptionViewItem &option,
              const QStandardItemModel &model, int count)
{
    for (int i = 0; i < count; ++i)
        delegate->paint(&painter, option, model.index(i, 0));
}

// Both sides paint once unmeasured (a first paint fills the caches of
// either: Qt's icon pixmaps, our rendered files, the glyphs), then in turns,
// so a stretch of load from other programs slows both alike; the best
// round of each, in milliseconds.
QPair<double, double> paintInTurns(QAbstractItemDelegate *base, const QStandardItemModel &baseModel,
                                   QAbstractItemDelegate *ours, const QStandardItemModel &ourModel,
                                   QWidget *widget, int count)
{
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.initFrom(widget);
    option.widget = widget;
    option.rect = QRect(0, 0, 200, 30);
    option.state |= QStyle::State_Enabled;
    QPainter painter(&image);
    paintAll(painter, base, option, baseModel, count);
    paintAll(painter, ours, option, ourModel, count);
    double baseBest = -1;
    double ourBest = -1;
    for (int round = 0; round < kRounds; ++round) {
        const double baseMs = Bench::bestMs([&] { paintAll(painter, base, option, baseModel, count); }, 1);
        const double ourMs = Bench::bestMs([&] { paintAll(painter, ours, option, ourModel, count); }, 1);
        baseBest = baseBest < 0 ? baseMs : qMin(baseBest, baseMs);
        ourBest = ourBest < 0 ? ourMs : qMin(ourBest, ourMs);
    }
    return {baseBest, ourBest};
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
        const QPair<double, double> ms = paintInTurns(&qt, model, &ours, model, &view, kCells);
        Bench::report(QStringLiteral("2000 text cells, table delegate"), ms.second, QStringLiteral("QStyledItemDelegate"),
                      ms.first, 1.5);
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
        const QPair<double, double> ms = paintInTurns(&qt, iconModel, &ours, svgModel, &list, kRows);
        Bench::report(QStringLiteral("500 complex rows with SVG icons"), ms.second,
                      QStringLiteral("QStyledItemDelegate + QIcon"), ms.first, 2.0);
    }
    return 0;
}
