/*
 * Builds a page that shows what the item delegates paint: a two-column table with one kind of cell
 * per row, and three lists drawn by different row delegates. The look is driven by data: each item
 * stores values under roles, and the delegate set on the view paints from them. cellsView() makes
 * the table, while rows() makes a list around whichever delegate its factory argument creates. The
 * page then adds check boxes and icons to the third list through its model.
 */
#include "GalleryPage.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/ListView.h"
#include "itemviews/TableDelegate.h"
#include "itemviews/TextDelegate.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

const QString kSearchIcon = QStringLiteral(":/GuiPublic/Edit/edit_search.svg");

// A QPixmap needs the application object, so call this only while a page is being built and not
// from a static initialiser.
QPixmap swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

// Items are made read-only so that a double click does not open an editor over the painted cell.
// Called without text, it gives a blank item for cells that draw from other roles.
QStandardItem *cell(const QString &text = QString())
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QWidget *cellsView(QWidget *parent)
{
    // The parent widget owns the model, because setModel() does not take ownership.
    auto *model = new QStandardItemModel(0, 2, parent);
    model->setHorizontalHeaderLabels({QObject::tr("Layer"), QObject::tr("Cell")});
    // appendRow() hands both items to the model, which deletes them. The layer name goes into
    // column 0 and the sample cell into column 1.
    auto add = [model](const QString &name, QStandardItem *item) { model->appendRow({cell(name), item}); };

    auto *progress = cell();
    progress->setData(37, ProgressRole);
    add(QObject::tr("Progress"), progress);

    auto *button = cell();
    button->setData(QObject::tr("Open"), ButtonTextRole);
    add(QObject::tr("Button"), button);

    auto *check = cell(QObject::tr("Record on motion"));
    check->setCheckable(true);
    check->setCheckState(Qt::Checked);
    add(QObject::tr("Check box"), check);

    auto *pixmaps = cell();
    // Each pixmap has its own role, so one cell can hold three; writing the same role twice would
    // keep only the last.
    pixmaps->setData(swatch(QColor(0x2f, 0x80, 0xed)), PixmapRole);
    pixmaps->setData(swatch(QColor(0x27, 0xae, 0x60)), SecondPixmapRole);
    pixmaps->setData(swatch(QColor(0xeb, 0x57, 0x57)), ThirdPixmapRole);
    add(QObject::tr("Pixmaps"), pixmaps);

    auto *caption = cell();
    caption->setData(swatch(QColor(0x2f, 0x80, 0xed)), PixmapRole);
    caption->setData(QObject::tr("Front gate"), PixmapTextRole);
    add(QObject::tr("Pixmap caption"), caption);

    auto *lines = cell();
    lines->setData(QStringList{QObject::tr("Lobby"), QObject::tr("Floor 2"), QObject::tr("12 cameras")},
                   TextSegmentsRole);
    add(QObject::tr("Text lines"), lines);

    auto *right = cell();
    right->setData(QObject::tr("1.2 GB"), RightTextRole);
    add(QObject::tr("Right text"), right);

    auto *dash = cell();
    // The item has no text, so the flag alone tells the delegate what to draw here.
    dash->setData(true, DashWhenEmptyRole);
    add(QObject::tr("Empty"), dash);

    auto *colour = cell(QObject::tr("Offline"));
    colour->setData(QColor(0xf2, 0xc9, 0x4c), CellColorRole);
    add(QObject::tr("Cell colour"), colour);

    auto *badge = cell();
    // The badge is spread over several roles: fill, a size of 40 by 20, and text. Text colour and
    // alignment use Qt's standard roles, with the alignment stored as an int.
    badge->setData(QColor(0xeb, 0x57, 0x57), BadgeFillColorRole);
    badge->setData(40, BadgeWidthRole);
    badge->setData(20, BadgeHeightRole);
    badge->setData(QStringLiteral("12"), BadgeTextRole);
    badge->setData(QColor(Qt::white), Qt::ForegroundRole);
    badge->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    add(QObject::tr("Badge"), badge);

    auto *view = new CAbstractItemView(parent);
    view->setModel(model);
    // The view is passed as parent because setItemDelegate() does not take ownership; the delegate
    // is then deleted with the view.
    view->setItemDelegate(new CTableDelegate(view));
    view->setRootIsDecorated(false);
    view->setColumnWidth(0, 140);
    view->setMinimumHeight(360);
    return view;
}

// The factory is a plain function pointer, so only lambdas without captures can be passed. It
// returns the base class, which lets the colours below apply to whichever delegate was made, and
// it must give the delegate the list as parent so that it is freed.
QListView *rows(CBackgroundDelegate *(*make)(QListView *), const QStringList &texts, QWidget *parent)
{
    auto *list = new CListView(parent);
    auto *model = new QStandardItemModel(list);
    for (const QString &text : texts)
        model->appendRow(cell(text));
    list->setModel(model);
    list->setFrameShape(QFrame::NoFrame);
    // Without tracking, mouse moves reach a widget only while a button is held, so plain hovering
    // would send none.
    list->setMouseTracking(true);
    CBackgroundDelegate *delegate = make(list);
    delegate->setNormalColor(QColor(0xff, 0xff, 0xff));
    delegate->setHoverColor(QColor(0xf0, 0xf4, 0xfa));
    delegate->setPressColor(QColor(0xdc, 0xe6, 0xf5));
    delegate->setSelectColor(QColor(0x2f, 0x80, 0xed));
    delegate->setNoramlTextColor(QColor(0x33, 0x33, 0x33));
    delegate->setSelectTextColor(QColor(Qt::white));
    delegate->setDisabledTextColor(QColor(0xbb, 0xbb, 0xbb));
    delegate->setDrawBaseColor(true);
    delegate->setRadius(6);
    delegate->setRadiusPos(15);
    // Rows count from zero, so "Camera 2" is marked in all three lists. This sets the delegate's
    // own row and leaves the view's selection model untouched.
    delegate->setSelectedRow(1);
    list->setItemDelegate(delegate);
    list->setFixedSize(200, 150);
    return list;
}

QWidget *createTableCellsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Table cells and list rows"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Every layer a table cell can draw from its item data: progress, button, check box, "
                                 "pixmaps with a caption, lines, right text, dash, colour and badge. Hover or press a "
                                 "pixmap to see its fill."),
                     "GalleryText", page, layout);
    layout->addWidget(cellsView(page));

    Gallery::addText(QObject::tr("Row painters: plain, numbered with marked search text, and with check boxes and "
                                 "icons."),
                     "GalleryText", page, layout);
    auto *row = new QHBoxLayout;
    const QStringList cameras{QObject::tr("Camera 1"), QObject::tr("Camera 2"), QObject::tr("Door camera"),
                              QObject::tr("Parking")};
    row->addWidget(rows([](QListView *list) -> CBackgroundDelegate * { return new CBackgroundDelegate(list); },
                        cameras, page));
    row->addWidget(rows(
        [](QListView *list) -> CBackgroundDelegate * {
            auto *delegate = new CTextDelegate(list);
            // "Camera 1" and "Camera 2" begin with this text, "Door camera" has it in lower case,
            // and "Parking" lacks it.
            delegate->setHighLightText(QObject::tr("Cam"), QColor(0xeb, 0x57, 0x57));
            delegate->setTextModeFlags(0x01 | 0x02);
            return delegate;
        },
        cameras, page));
    QListView *complex = rows([](QListView *list) -> CBackgroundDelegate * { return new CComplexDelegate(list); },
                              cameras, page);
    // The cast is unchecked and holds only because rows() always installs a QStandardItemModel;
    // change both together. Each list has its own model, so the check boxes added here do not
    // appear in the other two.
    auto *model = static_cast<QStandardItemModel *>(complex->model());
    for (int i = 0; i < model->rowCount(); ++i) {
        model->item(i)->setCheckable(true);
        // Odd rows start checked: 1 and 3, which are "Camera 2" and "Parking".
        model->item(i)->setCheckState(i % 2 ? Qt::Checked : Qt::Unchecked);
        model->item(i)->setData(kSearchIcon, PixmapRole);
    }
    row->addWidget(complex);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(101, "Table cells and rows", createTableCellsPage);
