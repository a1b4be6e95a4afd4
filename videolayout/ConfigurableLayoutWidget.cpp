/*
 * Edits a layout as a grid of equal cells in which windows cover one or more cells. Row, column
 * and spans are the lasting description of a window; its pixel rectangle is derived from them and
 * the cell size, and is computed again after a resize. Mouse events collect a press point and a
 * current point, and the release turns them into a merge that MoveBack can undo. Loading builds
 * the grid from a description in the XML file, while saving reads that file afresh and changes
 * just a few of its elements. Every change of row count, column count or widget size must be
 * followed by updateCellSize before rectangles are computed.
 */
#include "videolayout/ConfigurableLayoutWidget.h"

#include "videolayout/GenericDS.h"
#include "videolayout/LayoutElementConfig.h"
#include "videolayout/LayoutElementConfigTable.h"

#include <QtCore/QDebug>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>

namespace Tovalin {

namespace {

// Leaves the pixel rectangle out, since it changes with the widget's size while the cells stay the
// same.
bool sameCells(const RectData &a, const RectData &b)
{
    return a.merged == b.merged && a.row == b.row && a.column == b.column && a.rowSpan == b.rowSpan
        && a.columnSpan == b.columnSpan;
}

// Writes the stretch text for equal rows or columns: 3 gives "1,1,1", which partCount reads back
// as 3.
QString ones(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("1");
    return parts.join(QLatin1Char(','));
}

int partCount(const QString &stretch)
{
    // An empty text is one row (or column) all the same.
    return stretch.count(QLatin1Char(',')) + 1;
}

} // namespace

CConfigurableLayoutWidget::CConfigurableLayoutWidget(QWidget *parent)
    : QWidget(parent)
    , m_configs(new CLayoutElementConfigTable)
{
    // Without tracking, moves arrive only while a button is held, and merged windows would not
    // light up under the pointer.
    setAttribute(Qt::WA_MouseTracking);
}

CConfigurableLayoutWidget::~CConfigurableLayoutWidget()
{
    delete m_configs;
}

bool CConfigurableLayoutWidget::Init(const QString &path)
{
    if (path.isEmpty()) {
        qWarning() << "CConfigurableLayoutWidget::Init: empty path";
        return false;
    }
    // LoadConfig reads from m_path, so the new path is set first and taken back if loading fails.
    const QString previous = m_path;
    m_path = path;
    if (!LoadConfig()) {
        m_path = previous;
        return false;
    }
    return true;
}

bool CConfigurableLayoutWidget::LoadConfig()
{
    CGenericDS document;
    if (!document.LoadXML(m_path))
        return false;
    // LoadXML also returns true for a file that opened but did not parse; the null root is what
    // tells the two apart.
    if (document.IsNull()) {
        qWarning() << "CConfigurableLayoutWidget::LoadConfig: no descriptions in" << m_path;
        return false;
    }
    // Reading into a local table leaves the held descriptions untouched on each of the failures
    // above.
    CLayoutElementConfigTable loaded;
    loaded.ReadAll(document);
    // The shown description leaves with the table it belongs to.
    m_configs->Swap(loaded);
    // This pointer was found in the table just swapped out, so it must not outlive this call.
    m_current = nullptr;
    return true;
}

// The first cell starts at pixel 1. With cells 50 wide, column 2 starts at 101 and ends at 150, so
// neighbours touch without overlapping and intersects is false for them. drawRect paints one pixel
// past the width, so neighbours share a grid line.
QRect CConfigurableLayoutWidget::rectOf(int row, int column, int rowSpan, int columnSpan) const
{
    return QRect(column * m_cellWidth + 1, row * m_cellHeight + 1, columnSpan * m_cellWidth, rowSpan * m_cellHeight);
}

RectData CConfigurableLayoutWidget::window(int row, int column, int rowSpan, int columnSpan) const
{
    RectData data;
    data.rect = rectOf(row, column, rowSpan, columnSpan);
    data.merged = rowSpan >= 2 || columnSpan >= 2;
    data.row = row;
    data.column = column;
    data.rowSpan = rowSpan;
    data.columnSpan = columnSpan;
    return data;
}

void CConfigurableLayoutWidget::appendSingleCells(const RectData &data, QVector<RectData> &to) const
{
    for (int r = data.row; r < data.row + data.rowSpan; ++r) {
        for (int c = data.column; c < data.column + data.columnSpan; ++c)
            to.append(window(r, c, 1, 1));
    }
}

// The two pixels taken off leave room for the offset in rectOf and the closing outline. A width of
// 202 with 4 columns gives cells of 50, while 203 gives 50 as well and leaves a pixel free at the
// right. No rows or columns, or a tiny widget, gives 0.
void CConfigurableLayoutWidget::updateCellSize()
{
    m_cellWidth = m_columns > 0 ? qMax(0, (width() - 2) / m_columns) : 0;
    m_cellHeight = m_rows > 0 ? qMax(0, (height() - 2) / m_rows) : 0;
}

void CConfigurableLayoutWidget::updateRects(QVector<RectData> &windows) const
{
    for (RectData &data : windows)
        data.rect = rectOf(data.row, data.column, data.rowSpan, data.columnSpan);
}

// Reads the file again before looking up the type, so edits not yet saved to it are not taken
// over. If loading fails, the type is not found or the grid is too large, the windows on show stay
// as they were.
void CConfigurableLayoutWidget::LoadLayoutElementConfig(const SplitType &type)
{
    if (!LoadConfig())
        return;
    m_current = m_configs->Find(type);
    if (!m_current)
        return;
    const int rows = partCount(m_current->GetLayoutRowstretch());
    const int columns = partCount(m_current->GetLayoutColumnstretch());
    if (rows > LAYOUT_GRID_LIMIT || columns > LAYOUT_GRID_LIMIT) {
        qWarning() << "CConfigurableLayoutWidget::LoadLayoutElementConfig: grid of" << rows << "x" << columns
                   << "beyond" << LAYOUT_GRID_LIMIT;
        // The old grid stays on show, so the refused description must not remain the target of a
        // save.
        m_current = nullptr;
        return;
    }
    m_windows.clear();
    m_merges.clear();
    m_dragRect = QRect();
    m_hoverRect = QRect();
    // The grid takes the description's size without windows of its own:
    // the editor holds exactly the description's cells.
    m_rows = rows;
    m_columns = columns;
    updateCellSize();
    // The indices count from zero: a grid of 3 rows and 4 columns signals 2 and 3.
    emit SignalSelectIndex(rows - 1, columns - 1);

    bool skipped = false;
    for (const struLayoutElementData &cell : qAsConst(*m_current->GetElementItems())) {
        if (!cell.FitsGrid()) {
            skipped = true;
            continue;
        }
        const RectData data = window(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        m_windows.append(data);
        // Merges that come from the file have no earlier window list, so an undo splits them into
        // single cells instead.
        if (data.merged)
            m_merges.append({data, false, {}});
    }
    if (skipped)
        qWarning() << "CConfigurableLayoutWidget::LoadLayoutElementConfig: cells outside the grid skipped";
    // Marks the undo count at which MoveBack reports the unchanged state again.
    m_mergesAtLoad = m_merges.size();
    emit SignalStateChanged(false);
    update();
}

void CConfigurableLayoutWidget::SetParam(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return;
    if (rows > LAYOUT_GRID_LIMIT || columns > LAYOUT_GRID_LIMIT) {
        qWarning() << "CConfigurableLayoutWidget::SetParam: grid of" << rows << "x" << columns << "beyond"
                   << LAYOUT_GRID_LIMIT;
        return;
    }
    // Windows starting outside go, windows reaching outside are cut to the
    // grid; every cell no window covers then gets a single window, in
    // reading order, so the windows tile the grid exactly.
    QVector<RectData> kept;
    // Row by row, one flag a cell: in a grid of 4 columns, row 2, column 1 is entry 9.
    QVector<bool> covered(rows * columns, false);
    for (RectData data : qAsConst(m_windows)) {
        if (data.row >= rows || data.column >= columns)
            continue;
        // Cutting can end a merge: a window of 2 by 2 cells at row 1, column 1 becomes a single
        // cell when the grid shrinks to 2 by 2, so merged is worked out again.
        data.rowSpan = qMin(data.rowSpan, rows - data.row);
        data.columnSpan = qMin(data.columnSpan, columns - data.column);
        data.merged = data.rowSpan >= 2 || data.columnSpan >= 2;
        for (int r = data.row; r < data.row + data.rowSpan; ++r) {
            for (int c = data.column; c < data.column + data.columnSpan; ++c)
                covered[r * columns + c] = true;
        }
        kept.append(data);
    }
    m_rows = rows;
    m_columns = columns;
    // Must run after the new counts are set and before window() is called, which uses the cell
    // size.
    updateCellSize();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!covered.at(r * columns + c))
                kept.append(window(r, c, 1, 1));
        }
    }
    // The kept windows still carry rectangles made with the old cell size.
    updateRects(kept);
    m_windows = kept;
    m_dragRect = QRect();
    m_hoverRect = QRect();
    update();
    // The undo steps hold window lists of the former grid, which would no longer fit this one.
    m_merges.clear();
    m_mergesAtLoad = 0;
    emit SignalStateChanged(false);
}

// Takes back the latest step: a merge made by a drag restores the whole list from before it,
// including merged windows it broke up; a merge from the file is split into single cells. A step
// that cannot be undone stays on the list.
void CConfigurableLayoutWidget::MoveBack()
{
    if (m_merges.isEmpty())
        return;
    const UndoStep &last = m_merges.last();
    if (last.hasBefore) {
        m_windows = last.before;
        // The stored rectangles date from the time of the merge, and the widget may have been
        // resized since.
        updateRects(m_windows);
    } else if (!RemoveElement(last.window)) {
        return;
    }
    m_merges.removeLast();
    if (m_merges.size() == m_mergesAtLoad)
        emit SignalStateChanged(false);
    update();
}

void CConfigurableLayoutWidget::GetLayoutConfigs(QVector<LayoutConfigStruct> &out)
{
    if (!m_configs)
        return;
    for (const CLayoutElementConfig *config : m_configs->Configs())
        out.append({config->GetLayoutName(), config->GetLayoutSplitType()});
}

// The result is dropped: a failed save shows only in the log and in SignalStateChanged(false) not
// being emitted.
void CConfigurableLayoutWidget::Save()
{
    SaveConfig();
}

bool CConfigurableLayoutWidget::SaveConfig()
{
    // Works on a fresh copy of the file, so all that is not set below is written back from what
    // the file holds now. With no description shown, nothing in it is changed.
    CGenericDS document;
    if (!document.LoadXML(m_path))
        return false;
    // A file that no longer parses is left as it is.
    if (document.IsNull()) {
        qWarning() << "CConfigurableLayoutWidget::SaveConfig: not saved over a file that does not parse:" << m_path;
        return false;
    }
    if (m_current) {
        for (CGenericDS child = document.GetChild(0); !child.IsNull(); child = child.GetNextSibling()) {
            // GetChildByName searches all levels below and takes the first match in document
            // order. Only the first description with the shown name is updated.
            if (child.GetName() != QLatin1String("ElementConfig")
                || child.GetChildByName(QStringLiteral("Name")).GetValue() != m_current->GetLayoutName())
                continue;
            // The wrappers refer to the same DOM nodes as the document, so setting a value through
            // child changes what SaveXML writes. A missing element is created first.
            const auto setText = [&child](const QString &name, const QString &value) {
                CGenericDS element = child.GetChildByName(name);
                if (element.IsNull())
                    element = child.CreateChild(name);
                element.SetValue(value);
            };
            setText(QStringLiteral("WndSize"), QString::number(m_windows.size()));
            setText(QStringLiteral("RowStretch"), ones(m_rows));
            setText(QStringLiteral("ColumnStretch"), ones(m_columns));
            break;
        }
    }
    if (!document.SaveXML(m_path))
        return false;
    emit SignalStateChanged(false);
    return true;
}

int CConfigurableLayoutWidget::GetRows() const { return m_rows; }
int CConfigurableLayoutWidget::GetColumns() const { return m_columns; }
const QVector<RectData> &CConfigurableLayoutWidget::GetWindows() const { return m_windows; }

// Finds the grid cell under a point, whatever windows lie there. In a merged window of 2 by 2
// cells the result is the one cell hit, not the window. Outside the grid the rectangle is null,
// which callers must test.
RectData CConfigurableLayoutWidget::OrgRectContainPoint(const QPoint &point)
{
    // Merged windows count as their single cells.
    for (const RectData &data : qAsConst(m_windows)) {
        if (!data.merged && data.rect.contains(point))
            return data;
    }
    for (const RectData &data : qAsConst(m_windows)) {
        if (!data.merged || !data.rect.contains(point))
            continue;
        QVector<RectData> cells;
        appendSingleCells(data, cells);
        for (const RectData &cell : qAsConst(cells)) {
            if (cell.rect.contains(point))
                return cell;
        }
    }
    return RectData{QRect(), false, 0, 0, 1, 1};
}

// Returns the whole merged window under the point for the hover frame; single cells give a null
// rectangle and so no frame.
QRect CConfigurableLayoutWidget::ConfigedRectContainPoint(const QPoint &point)
{
    for (const RectData &data : qAsConst(m_windows)) {
        if (data.merged && data.rect.contains(point))
            return data.rect;
    }
    return QRect();
}

bool CConfigurableLayoutWidget::FindRectData(const RectData &data)
{
    return std::any_of(m_windows.cbegin(), m_windows.cend(),
                       [&data](const RectData &other) { return sameCells(data, other); });
}

// Replaces a window by its single cells, so one of 2 by 3 cells leaves six. They go to the end of
// the list, out of reading order. Returns false and changes nothing if the window is not in the
// list.
bool CConfigurableLayoutWidget::RemoveElement(const RectData &data)
{
    if (data.rect.isNull() || !FindRectData(data))
        return false;
    for (int i = 0; i < m_windows.size(); ++i) {
        if (sameCells(m_windows.at(i), data)) {
            m_windows.remove(i);
            break;
        }
    }
    appendSingleCells(data, m_windows);
    return true;
}

// Merges all cells between press and release. Say a window covers rows 0 to 1 and columns 0 to 1,
// and the drag runs from cell (1,1) to (2,2). The old window splits into four cells, (1,1) joins
// the new 2 by 2 window, and the other three stay single.
void CConfigurableLayoutWidget::ProcessDrawLogic()
{
    const RectData a = OrgRectContainPoint(m_pressPoint);
    const RectData b = OrgRectContainPoint(m_currentPoint);
    // A plain click, or a drag that ends in its starting cell, merges nothing and adds no undo
    // step.
    if (a.rect.isNull() || b.rect.isNull() || a.rect == b.rect) {
        m_dragRect = QRect();
        update();
        return;
    }
    // Taken before any splitting, so an undo also brings back the merged windows this drag breaks
    // up.
    const QVector<RectData> before = m_windows;
    const QRect united = a.rect.united(b.rect);

    QVector<RectData> split;
    for (const RectData &data : qAsConst(m_windows)) {
        if (data.merged && data.rect.intersects(united))
            appendSingleCells(data, split);
        else
            split.append(data);
    }
    // The minimums start past the last index and the maximums at 0, so the first cell met sets
    // them. Looking at row and column alone is enough, as each window that meets the area is a
    // single cell by now.
    int minRow = m_rows;
    int minColumn = m_columns;
    int maxRow = 0;
    int maxColumn = 0;
    QVector<RectData> rest;
    for (const RectData &data : qAsConst(split)) {
        if (!data.rect.intersects(united)) {
            rest.append(data);
            continue;
        }
        minRow = qMin(minRow, data.row);
        minColumn = qMin(minColumn, data.column);
        maxRow = qMax(maxRow, data.row);
        maxColumn = qMax(maxColumn, data.column);
    }
    const RectData merged = window(minRow, minColumn, maxRow - minRow + 1, maxColumn - minColumn + 1);
    rest.append(merged);
    // Puts the new window, appended last, at its place in reading order by its top left cell.
    std::stable_sort(rest.begin(), rest.end(), [](const RectData &x, const RectData &y) {
        return x.row != y.row ? x.row < y.row : x.column < y.column;
    });
    m_windows = rest;
    m_dragRect = QRect();
    update();
    m_merges.append({merged, true, before});
    emit SignalStateChanged(true);
}

void CConfigurableLayoutWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_dragging = true;
    m_pressPoint = event->pos();
    // Starting both points together makes a press without a move end in one cell, and so without a
    // merge.
    m_currentPoint = event->pos();
    m_hoverRect = QRect();
    update();
}

void CConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    // The release position itself is not used; the merge goes to the last point mouseMoveEvent
    // accepted.
    ProcessDrawLogic();
}

void CConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint position = event->pos();
    if (m_dragging) {
        // A margin keeps the drag off the editor's edge.
        if (rect().adjusted(10, 10, -20, -20).contains(position)) {
            m_currentPoint = position;
            qDebug("%d, %d\n", position.x(), position.y());
            // A drag up or to the left gives a negative size, which normalized turns into a valid
            // rectangle for painting.
            m_dragRect = QRect(m_pressPoint, position).normalized();
        }
    } else {
        m_hoverRect = ConfigedRectContainPoint(position);
    }
    update();
}

void CConfigurableLayoutWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // No more moves arrive once the pointer has left, so the frame would otherwise stay.
    m_hoverRect = QRect();
    update();
}

void CConfigurableLayoutWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Cells follow the editor's size.
    updateCellSize();
    updateRects(m_windows);
    // Both rectangles are in pixels of the old size and would no longer lie on the cells.
    m_dragRect = QRect();
    m_hoverRect = QRect();
}

void CConfigurableLayoutWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // A style sheet may give the editor a background.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QPen gridPen(Qt::darkGray);
    gridPen.setStyle(Qt::DashDotDotLine);
    const QPen mergedPen(QColor(255, 0, 0), 2, Qt::SolidLine);
    const QPen hoverPen(QColor(0, 0, 255), 3, Qt::SolidLine);
    QPen dragPen(QColor(0, 255, 0));
    dragPen.setStyle(Qt::DashDotDotLine);

    for (const RectData &data : qAsConst(m_windows)) {
        // Cells of zero width or height, as in a very small widget, are not drawn.
        if (!data.rect.isValid())
            continue;
        if (data.merged) {
            // A merged window is one window: no grid lines cross it.
            painter.setPen(mergedPen);
            painter.drawRect(data.rect);
        } else {
            painter.setPen(gridPen);
            painter.drawRect(data.rect);
        }
    }
    // Drawn last so that it lies over the grid. Only one of the two shows: the dragged area while
    // a button is down, the hovered window otherwise.
    const QRect last = m_dragging ? m_dragRect : m_hoverRect;
    if (last.isValid()) {
        painter.setPen(m_dragging ? dragPen : hoverPen);
        painter.drawRect(last);
    }
}

} // namespace Tovalin
