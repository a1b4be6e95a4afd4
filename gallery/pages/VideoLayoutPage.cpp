/*
 * Registers two pages that work on the same kind of layout description. A static table of plans is
 * written as XML into a temporary folder owned by the page, and the page then passes the file's
 * path to the widget under show. The first page lets a layout manager arrange numbered windows and
 * changes the split type through a picker. The second lets an editor load, merge, undo and save
 * layouts, with combo boxes that both drive it and follow it. Each page has its own file, so a
 * save in the editor does not reach the other page.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "fields/BaseComboBox.h"
#include "videolayout/ConfigurableLayoutWidget.h"
#include "videolayout/GenericDS.h"
#include "videolayout/SelectCutNum.h"
#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;
using SplitType = struSplitTypeData::SplitType;

namespace {

// A block of cells given by its top-left cell, counted from 0, and its size in cells. A span of 1
// by 1 is a single cell.
struct Span
{
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

struct LayoutPlan
{
    // Written to the file as a number and cast to SplitType by the pages, so it has to be unique
    // in the table.
    int type;
    const char *name;
    int rows;
    int columns;
    // Lists just the blocks larger than one cell; each cell outside them becomes a window of its
    // own. Blocks have to lie inside the grid and must not overlap, as writeDescriptions does not
    // check them.
    QVector<Span> merged;
};

// The picker's split types and two custom layouts, as a host describes them.
const QVector<LayoutPlan> &layoutPlans()
{
    // Built at the first call and shared afterwards. The window count is not stored but follows
    // from the grid: cells, minus the merged ones, plus one for each block. Type 7 has 16 - 4 + 1
    // = 13 windows and type 5 has 16 - 9 + 1 = 8, as their names say.
    static const QVector<LayoutPlan> plans{
        {1, "1 window", 1, 1, {}},
        {2, "4 windows", 2, 2, {}},
        {3, "6 windows", 3, 3, {{0, 0, 2, 2}}},
        {4, "9 windows", 3, 3, {}},
        {5, "8 windows", 4, 4, {{0, 0, 3, 3}}},
        {7, "13 windows", 4, 4, {{1, 1, 2, 2}}},
        {8, "16 windows", 4, 4, {}},
        {15, "25 windows", 5, 5, {}},
        {16, "32 windows", 4, 8, {}},
        {18, "36 windows", 6, 6, {}},
        {17, "64 windows", 8, 8, {}},
        {100, "4 wide windows", 2, 2, {}},
        {101, "6 wide windows", 2, 3, {}},
        {102, "9 wide windows", 3, 3, {}},
        {103, "12 wide windows", 3, 4, {}},
        {104, "7 wide windows", 2, 4, {{0, 0, 1, 2}}},
        {105, "16 wide windows", 4, 4, {}},
        {106, "24 wide windows", 4, 6, {}},
        {107, "36 wide windows", 6, 6, {}},
        {108, "48 wide windows", 6, 8, {}},
        {201, "Lobby and doors", 3, 3, {{0, 0, 2, 3}}},
        {202, "Car park", 2, 4, {{0, 0, 2, 2}}},
    };
    return plans;
}

QString ones(int count)
{
    // Gives every row or column the same stretch: ones(3) returns "1,1,1".
    return QStringList(QVector<QString>(count, QStringLiteral("1")).toList()).join(QLatin1Char(','));
}

// Writes the descriptions through the wrapper, as a host creates them.
bool writeDescriptions(const QString &path)
{
    CGenericDS document;
    document.CreateASRoot(QStringLiteral("Layouts"));
    for (const LayoutPlan &plan : layoutPlans()) {
        // The objects returned by CreateChild stand for nodes of this document, not for separate
        // copies: what is set on them below is what SaveXML writes at the end.
        CGenericDS config = document.CreateChild(QStringLiteral("ElementConfig"));
        config.CreateChild(QStringLiteral("Name")).SetValue(QString::fromUtf8(plan.name));
        config.CreateChild(QStringLiteral("Type")).SetValue(QString::number(plan.type));
        config.CreateChild(QStringLiteral("RowStretch")).SetValue(ones(plan.rows));
        config.CreateChild(QStringLiteral("ColumnStretch")).SetValue(ones(plan.columns));
        // Created here to keep its place ahead of the items, but filled after the loops, when the
        // number of windows is known.
        CGenericDS count = config.CreateChild(QStringLiteral("WndSize"));
        CGenericDS items = config.CreateChild(QStringLiteral("ElementItems"));
        // One flag per cell, row by row: in a grid of 4 columns, cell (2, 1) has the flag 2 * 4 +
        // 1 = 9.
        QVector<bool> covered(plan.rows * plan.columns, false);
        int id = 0;
        for (int r = 0; r < plan.rows; ++r) {
            for (int c = 0; c < plan.columns; ++c) {
                // The cell belongs to a block whose item was written when its top-left cell came
                // up.
                if (covered.at(r * plan.columns + c))
                    continue;
                // In type 7 the cells (0,0) to (1,0) take the ids 0 to 4. Cell (1,1) then matches
                // the merged block, becomes id 5 with a span of 2 by 2, and marks (1,2), (2,1) and
                // (2,2) as covered. Cell (1,3) is id 6, and the last one, (3,3), is id 12.
                Span span{r, c, 1, 1};
                for (const Span &merged : plan.merged) {
                    // A block is found by its top-left cell alone, which the scan reaches before
                    // the block's other cells.
                    if (merged.row == r && merged.column == c)
                        span = merged;
                }
                for (int y = r; y < r + span.rowSpan; ++y) {
                    for (int x = c; x < c + span.columnSpan; ++x)
                        covered[y * plan.columns + x] = true;
                }
                CGenericDS item = items.CreateChild(QStringLiteral("Item"));
                item.SetAttribute(QStringLiteral("type"), QStringLiteral("QWidget"));
                // Ids run from 0 without gaps in reading order, so after the loops id equals the
                // number of windows.
                item.SetAttribute(QStringLiteral("id"), QString::number(id++));
                item.SetAttribute(QStringLiteral("row"), QString::number(r));
                item.SetAttribute(QStringLiteral("column"), QString::number(c));
                item.SetAttribute(QStringLiteral("rowSpan"), QString::number(span.rowSpan));
                item.SetAttribute(QStringLiteral("columnSpan"), QString::number(span.columnSpan));
            }
        }
        count.SetValue(QString::number(id));
    }
    return document.SaveXML(path);
}

// A page that keeps the folder of its description file while it lives.
class LayoutFilePage : public QWidget
{
public:
    // The path is built from the folder, which works because m_dir is declared before m_path and
    // members are initialised in the order of declaration. The file is written here, so it is in
    // place before a page function passes path() on.
    explicit LayoutFilePage(QWidget *parent)
        : QWidget(parent)
        , m_path(m_dir.filePath(QStringLiteral("layouts.xml")))
    {
        writeDescriptions(m_path);
    }
    QString path() const { return m_path; }

private:
    // Removes the folder and its contents when it is destroyed. Members go before the QWidget base
    // deletes the child widgets, so the file is already gone when the manager or the editor is
    // destroyed and must not be needed there.
    QTemporaryDir m_dir;
    QString m_path;
};

QWidget *createVideoWindowsPage(QWidget *parent)
{
    auto *page = new LayoutFilePage(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Video window layouts"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Sixty-four numbered windows in the split type the picker offers; "
                                 "double-click a window to maximise it and again to restore the grid."),
                     "GalleryText", page, layout);

    auto *bar = new QHBoxLayout;
    auto *split = new CToolButton(page);
    split->setObjectName(QStringLiteral("GallerySplitButton"));
    split->setText(QObject::tr("Split"));
    split->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *status = new CLabel(page);
    bar->addWidget(split);
    bar->addWidget(status, 1);
    layout->addLayout(bar);

    auto *wall = new QWidget(page);
    wall->setObjectName(QStringLiteral("GalleryVideoWall"));
    wall->setMinimumSize(480, 300);
    layout->addWidget(wall, 1);

    auto *mgr = new CWidgetLayoutMgr(page);
    mgr->SetSpliteWindowType(struViewWindowType::WindowPreview);
    // The order of this list goes to the manager unchanged and matches the numbers on the labels,
    // which start at 1.
    QList<QWidget *> windows;
    for (int i = 0; i < CWidgetLayoutMgr::MAX_WND_NUM; ++i) {
        auto *window = new CLabel(QString::number(i + 1), wall);
        window->setObjectName(QStringLiteral("GalleryVideoWindow"));
        window->setAlignment(Qt::AlignCenter);
        // A label would otherwise ask for room for its text and could keep a dense grid, such as 8
        // by 8, from shrinking with the wall.
        window->setMinimumSize(1, 1);
        // Windows start hidden, so those that the current split type does not use stay out of
        // sight.
        window->hide();
        // The same double-click serves both ways: the manager is asked about the window's state at
        // that moment, so no flag has to be kept here.
        QObject::connect(window, &CLabel::SignalDoubleClicked, mgr, [mgr, window] {
            if (mgr->Maximized(window))
                mgr->ShowNormal();
            else
                mgr->ShowMaximized(window);
        });
        windows << window;
    }
    // Connected ahead of Init, so a layout change signalled during Init already reaches the status
    // text.
    QObject::connect(mgr, &CWidgetLayoutMgr::SignalWidgetLayoutChanged, status, [mgr, status](int type) {
        // tr fills in %n from the window count and picks the plural form; arg then fills in %1
        // with the type.
        status->SetText(QObject::tr("Split type %1: %n window(s)", nullptr, mgr->GetWndCountByType(SplitType(type))).arg(type));
    });
    // Starts with type 2, the table's grid of 2 by 2.
    mgr->Init(page->path(), wall, windows, SplitType(2));

    auto *picker = new CSelectCutNum(mgr, nullptr, page);
    picker->UpdateBtnText();
    // Read after Init, when the manager has been given its file and its windows.
    picker->SetMaxWndNum(mgr->GetMaxWndNum());
    QObject::connect(split, &CToolButton::clicked, picker, [split, picker] {
        // The position is the button's lower left corner in screen coordinates, set before show so
        // that the picker does not appear elsewhere first.
        picker->move(split->mapToGlobal(QPoint(0, split->height())));
        picker->show();
    });
    QObject::connect(picker, &CSelectCutNum::SignalClickedBtn, mgr, [mgr, picker](int type) {
        picker->hide();
        mgr->ReDisplay(SplitType(type));
    });

    Gallery::addPopup(page, QObject::tr("split count picker"), Gallery::clickOpener(split));
    return page;
}

// Wires the editor and three combo boxes in both directions. The layout box loads a layout, the
// editor reports its size and the row and column boxes follow; a choice in those two resizes the
// layout in turn.
QWidget *createLayoutEditorPage(QWidget *parent)
{
    auto *page = new LayoutFilePage(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Layout editor"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Drag from one cell to another to merge every cell between them; "
                                 "undo splits the last merge. Save writes the window count and stretches back."),
                     "GalleryText", page, layout);

    auto *editor = new CConfigurableLayoutWidget(page);
    editor->setObjectName(QStringLiteral("GalleryLayoutEditor"));
    editor->setFixedSize(482, 302);
    editor->Init(page->path());

    auto *bar = new QHBoxLayout;
    auto *layouts = new CBaseComboBox(page);
    QVector<LayoutConfigStruct> configs;
    editor->GetLayoutConfigs(configs);
    for (const LayoutConfigStruct &config : qAsConst(configs)) {
        // Both ends of the custom range count. The type travels as item data, since an entry's
        // place in the list says nothing about its type.
        if (config.splitType >= struSplitTypeData::SplitCustomFirst && config.splitType <= struSplitTypeData::SplitCustomLast)
            layouts->addItem(config.name, int(config.splitType));
    }
    auto *rows = new CBaseComboBox(page);
    auto *columns = new CBaseComboBox(page);
    // Entry 0 stands for one row or column, so the count is the index plus 1 wherever these boxes
    // are read.
    for (int i = 1; i <= 8; ++i) {
        rows->addItem(QObject::tr("%n row(s)", nullptr, i));
        columns->addItem(QObject::tr("%n column(s)", nullptr, i));
    }
    auto *undo = new CPushButton(page);
    undo->setText(QObject::tr("Undo"));
    auto *save = new CPushButton(page);
    save->setText(QObject::tr("Save"));
    // The theme's push buttons have no padding: leave the texts room.
    for (CPushButton *button : {undo, save})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 32);
    // Stays off until the editor's SignalStateChanged turns it on.
    save->setEnabled(false);
    bar->addWidget(layouts);
    bar->addWidget(rows);
    bar->addWidget(columns);
    bar->addWidget(undo);
    bar->addWidget(save);
    bar->addStretch();
    layout->addLayout(bar);
    layout->addWidget(editor);
    layout->addStretch();

    // The choices follow the shown layout without resizing it again.
    QObject::connect(editor, &CConfigurableLayoutWidget::SignalSelectIndex, page, [rows, columns](int row, int column) {
        // Without the blockers, each setCurrentIndex would emit currentIndexChanged and call
        // SetParam on the layout just shown, the first time with the new row count and the old
        // column count. The signal's numbers are used as indexes, so a layout of 3 rows arrives as
        // 2.
        const QSignalBlocker rowBlocker(rows);
        const QSignalBlocker columnBlocker(columns);
        rows->setCurrentIndex(row);
        columns->setCurrentIndex(column);
    });
    // Both boxes share this call, and it passes both counts whichever of them changed. Indexes 2
    // and 3 become a grid of 3 rows and 4 columns.
    const auto resize = [editor, rows, columns] { editor->SetParam(rows->currentIndex() + 1, columns->currentIndex() + 1); };
    QObject::connect(rows, qOverload<int>(&QComboBox::currentIndexChanged), editor, resize);
    QObject::connect(columns, qOverload<int>(&QComboBox::currentIndexChanged), editor, resize);
    QObject::connect(editor, &CConfigurableLayoutWidget::SignalStateChanged, save, &QWidget::setEnabled);
    QObject::connect(undo, &QPushButton::clicked, editor, &CConfigurableLayoutWidget::MoveBack);
    QObject::connect(save, &QPushButton::clicked, editor, &CConfigurableLayoutWidget::Save);
    QObject::connect(layouts, qOverload<int>(&QComboBox::currentIndexChanged), editor, [editor, layouts](int index) {
        editor->LoadLayoutElementConfig(SplitType(layouts->itemData(index).toInt()));
    });
    // The first entry became current while the box was filled, before the connection above
    // existed, so its layout has to be loaded by hand. This also comes after the other
    // connections, which lets the row and column boxes follow it.
    if (layouts->count() > 0)
        editor->LoadLayoutElementConfig(SplitType(layouts->itemData(0).toInt()));

    Gallery::addPopup(page, QObject::tr("layouts list"), Gallery::arrowOpener(layouts));
    Gallery::addPopup(page, QObject::tr("rows list"), Gallery::arrowOpener(rows));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(250, "Video window layouts", createVideoWindowsPage);
TOVALIN_GALLERY_PAGE(251, "Layout editor", createLayoutEditorPage);
