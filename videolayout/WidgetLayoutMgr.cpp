/*
 * Arranges a container's windows in a grid whose geometry comes from XML layout descriptions,
 * looked up by split type. Init loads the descriptions and numbers the windows; ReLayout then
 * builds a new grid and puts each window into the cell whose id is its number. m_indexMap holds
 * this numbering and changes with swaps, while m_widgets keeps the order that ResetSwitch
 * restores. The later methods turn window counts into split types, by group and by kind of view;
 * such a type can be laid out once its description is loaded.
 */
#include "videolayout/WidgetLayoutMgr.h"

#include "videolayout/GenericDS.h"
#include "videolayout/LayoutElementConfigTable.h"

#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

#include <limits>

namespace Tovalin {

namespace {

using SplitType = struSplitTypeData::SplitType;

// Names as they stand in the XML: the element that holds one description, then the two cell types
// ReLayout places. Cells of another type are passed over.
const QString kElementConfig = QStringLiteral("ElementConfig");
const QString kWidgetCell = QStringLiteral("QWidget");
const QString kSpacerCell = QStringLiteral("QSpacerItem");

// Stretch factors are summed in int inside the grid layout: keep the sum of
// LAYOUT_GRID_LIMIT factors far from overflow.
constexpr int kMaxStretch = 1 << 20;

SplitType split(int value) { return SplitType(value); }

// Count -> split type for counts 0 to 16; below and above are given apart.
struct Translation
{
    int negative;
    int table[17];
    int above;

    SplitType at(int count) const
    {
        // The table covers indexes 0 to 16, so both ends are tested before it is read. With
        // kPreviewToPlayback, 7 gives 504, while 17 is past the table and gives 1.
        if (count < 0)
            return split(negative);
        if (count > 16)
            return split(above);
        return split(table[count]);
    }
};

constexpr Translation kPreviewToPlayback{1, {1, 1, 400, 401, 2, 402, 403, 504, 404, 4, 353, 506, 506, 507, 8, 8, 8}, 1};
constexpr Translation kViewToMap{351, {1, 450, 451, 501, 402, 350, 351, 351, 353, 353, 354, 354, 355, 355, 355, 355, 356}, 1};
constexpr Translation kMapToView{2, {1, 1, 450, 2, 2, 453, 453, 4, 4, 4, 506, 506, 506, 8, 8, 8, 8}, 2};

void applyStretches(QGridLayout *grid, const QString &text, bool rows)
{
    // Empty parts are kept: each part is the stretch of its row or column.
    const QStringList parts = text.split(QLatin1Char(','));
    const int count = qMin(parts.size(), LAYOUT_GRID_LIMIT);
    for (int i = 0; i < count; ++i) {
        // toInt gives 0 for an empty or unreadable part, and qBound lifts negative numbers to 0:
        // "3,,-2" sets the stretches 3, 0 and 0.
        const int stretch = qBound(0, parts.at(i).toInt(nullptr, 10), kMaxStretch);
        if (rows)
            grid->setRowStretch(i, stretch);
        else
            grid->setColumnStretch(i, stretch);
    }
}

bool columnInside(const struLayoutElementData &cell, int column)
{
    // A cell at column 1 with span 2 covers columns 1 and 2. The sum is done in 64 bits because
    // column and span come from a file and could overflow an int.
    return cell.column <= column && qint64(column) <= qint64(cell.column) + cell.columnSpan - 1;
}

} // namespace

const int CWidgetLayoutMgr::MAX_WND_NUM;

CWidgetLayoutMgr::CWidgetLayoutMgr(QObject *parent)
    : QObject(parent)
    , m_configs(new CLayoutElementConfigTable)
{
}

CWidgetLayoutMgr::~CWidgetLayoutMgr()
{
    delete m_configs;
}

bool CWidgetLayoutMgr::Init(const QStringList &files, QWidget *container, QList<QWidget *> widgets, SplitType type)
{
    if (!container) {
        qWarning() << "CWidgetLayoutMgr::Init: container == NULL";
        return false;
    }
    // Read everything first: a file that cannot be opened leaves the
    // descriptions, windows and container held before.
    CLayoutElementConfigTable loaded;
    for (const QString &file : files) {
        if (!Load(file, loaded)) {
            qWarning() << "CWidgetLayoutMgr::Init: cannot load" << file;
            return false;
        }
    }
    // The swap leaves the old descriptions in the local table, which frees them on return. From
    // here on a false result comes from ReLayout, for a split type without a description; the new
    // descriptions and windows stay in place then.
    m_configs->Swap(loaded);
    m_indexMap.clear();
    m_widgets.clear();
    m_splitType = struSplitTypeData::SplitNone;
    m_container = container;
    return ResetWidgets(std::move(widgets), type);
}

bool CWidgetLayoutMgr::Init(const QString &file, QWidget *container, QList<QWidget *> widgets, SplitType type)
{
    return Init(QStringList{file}, container, std::move(widgets), type);
}

bool CWidgetLayoutMgr::Load(const QString &file, CLayoutElementConfigTable &table)
{
    CGenericDS document;
    // A failed load returns before the table is touched, so what earlier files put there is kept.
    if (!document.LoadXML(file))
        return false;
    table.ReadAll(document);
    return true;
}

bool CWidgetLayoutMgr::SetXml(const SplitType &type, const QString &xml)
{
    // Empty text clears the held one and returns false, the same result as for text that does not
    // parse; ReDisplay tells the two apart by looking at the text. Unparsable text leaves the held
    // one alone.
    if (xml.isEmpty()) {
        m_xml = xml;
        return false;
    }
    CGenericDS document;
    if (!document.PhaseXml(xml))
        return false;
    m_xml = xml;
    const CGenericDS first = document.GetChild(0);
    if (first.GetName() == kElementConfig) {
        auto *config = new CLayoutElementConfig;
        CLayoutElementConfigTable::ReadConfig(first, *config);
        // The caller's split type replaces whatever the text itself says, so the description is
        // found under the type that was asked for.
        config->SetLayoutSplitType(type);
        m_configs->Insert(config);
    }
    return true;
}

bool CWidgetLayoutMgr::GetSingleLayoutElementByXml(CLayoutElementConfig &out, const QString &xml)
{
    // Emptied first, so a failed call leaves a blank description and not the caller's old one. The
    // manager's own descriptions and held text are not involved.
    out = CLayoutElementConfig();
    CGenericDS document;
    if (!document.PhaseXml(xml))
        return false;
    const CGenericDS first = document.GetChild(0);
    if (first.GetName() != kElementConfig) {
        qWarning() << "CWidgetLayoutMgr::GetSingleLayoutElementByXml: the first element is not an ElementConfig";
        return false;
    }
    CLayoutElementConfigTable::ReadConfig(first, out);
    return true;
}

bool CWidgetLayoutMgr::ResetWidgets(QList<QWidget *> widgets, SplitType type)
{
    // The old state goes before the container is checked, so a call without a container still
    // drops the windows held until then.
    m_splitType = struSplitTypeData::SplitNone;
    m_indexMap.clear();
    m_widgets.clear();
    if (!m_container) {
        qWarning() << "CWidgetLayoutMgr::ResetWidgets: container == NULL";
        return false;
    }
    for (QWidget *widget : widgets) {
        // Numbers run from 0 without gaps, which makes the map's size the next free number.
        // AddWidget relies on this too, and inserting and removing renumber to keep it so.
        m_indexMap.insert(m_indexMap.size(), widget);
        m_widgets.append(widget);
    }
    return ReLayout(type);
}

void CWidgetLayoutMgr::AddWidget(QWidget *widget)
{
    if (!widget) {
        qWarning() << "CWidgetLayoutMgr::AddWidget: widget == NULL";
        return;
    }
    // Only registers the window; it gets its cell at the next ReLayout.
    m_indexMap.insert(m_indexMap.size(), widget);
    m_widgets.append(widget);
}

void CWidgetLayoutMgr::Clear()
{
    // Drops the manager's references; the windows themselves are not deleted, and the container
    // keeps the grid it has.
    m_configs->Clear();
    m_indexMap.clear();
    m_widgets.clear();
    m_splitType = struSplitTypeData::SplitNone;
    m_container = nullptr;
}

bool CWidgetLayoutMgr::CheckWidgetValid(QWidget *widget) const
{
    return widget && m_widgets.contains(widget);
}

const CLayoutElementConfig *CWidgetLayoutMgr::currentConfig() const
{
    // Can be null, for instance after ReLayout has recorded a custom split type that has no
    // description, so callers check the result.
    return m_configs->Find(m_splitType);
}

void CWidgetLayoutMgr::installGrid()
{
    // A widget accepts one layout, so the old grid must go before the new one is made. Deleting it
    // frees its spacers but not the windows, which remain children of the container. The caller
    // has to make sure that the container is set.
    delete m_container->layout();
    auto *grid = new QGridLayout(m_container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
}

bool CWidgetLayoutMgr::ReLayout(SplitType type)
{
    const CLayoutElementConfig *config = m_configs->Find(type);
    if (!config) {
        // A custom split type becomes the current one even without a description; for other types
        // a failed lookup changes nothing.
        if (IsCustomSplitType(type))
            m_splitType = type;
        return false;
    }
    if (!m_container) {
        qWarning() << "CWidgetLayoutMgr::ReLayout: container == NULL";
        return false;
    }
    m_splitType = type;
    // The held text belongs to custom split types. Dropping it here means the signal below carries
    // no text for the others, and ShowNormal later restores them from the loaded description.
    if (!IsCustomSplitType(type))
        m_xml.clear();

    const int shown = config->GetLayoutWndCount();
    // With 6 windows and a count of 4, numbers 0 to 3 are shown and 4 and 5 hidden. A window
    // without a parent is kept hidden for now, as showing it would open it as a window of its own
    // on the desktop.
    for (auto it = m_indexMap.cbegin(); it != m_indexMap.cend(); ++it) {
        if (QWidget *widget = it.value())
            widget->setVisible(it.key() < shown && widget->parentWidget());
    }
    installGrid();
    auto *grid = static_cast<QGridLayout *>(m_container->layout());

    bool skipped = false;
    for (const struLayoutElementData &cell : config->GetElementItems()) {
        const bool spacer = cell.type == kSpacerCell;
        if (!spacer && cell.type != kWidgetCell)
            continue;
        // The cell is left out and the rest still placed; one warning after the loop stands for
        // all the skipped cells.
        if (!cell.FitsGrid()) {
            skipped = true;
            continue;
        }
        if (spacer) {
            // A spacer has no size of its own but expands vertically, so it takes up the height of
            // its cells. The grid owns it.
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), cell.row, cell.column,
                          cell.rowSpan, cell.columnSpan);
            continue;
        }
        // The first window cell without a window ends the placing, so the cells listed after it,
        // spacers included, stay out of the grid. The stretches below are still applied.
        QWidget *widget = m_indexMap.value(cell.id, nullptr);
        if (!widget)
            break;
        grid->addWidget(widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        // Qt hides a widget when it gets a new parent, so the call comes after the grid has moved
        // the window into the container.
        widget->show();
    }
    if (skipped)
        qWarning() << "CWidgetLayoutMgr::ReLayout: cells outside the grid of split type" << int(type) << "skipped";
    applyStretches(grid, config->GetLayoutRowstretch(), true);
    applyStretches(grid, config->GetLayoutColumnstretch(), false);

    // Cleared before the signal, so a slot that asks already finds the normal state.
    m_maximized = false;
    emit SignalWidgetLayoutChanged(m_splitType, m_xml);
    return true;
}

bool CWidgetLayoutMgr::ReDisplay(SplitType type, const QString &xml)
{
    // Nothing needs laying out when the type, and for custom types the text, is the current one.
    // This shortcut must not be taken while a window is maximized: the type is unchanged then, but
    // the grid holds just that one window.
    if (type == m_splitType && !m_maximized) {
        if (!IsCustomSplitType(type)) {
            m_xml.clear();
            return true;
        }
        if (xml == m_xml)
            return true;
    }
    // An empty text only re-lays out the loaded description (how ShowNormal
    // restores the grid); a text that does not parse changes nothing.
    if (!SetXml(type, xml) && !xml.isEmpty()) {
        qWarning() << "CWidgetLayoutMgr::ReDisplay: the description of split type" << int(type) << "does not parse";
        return false;
    }
    return ReLayout(type);
}

void CWidgetLayoutMgr::SetLayoutByWndCount(int count)
{
    if (count < 1 || count > MAX_WND_NUM)
        return;
    // The count given here includes the map's own cell, while GetLayoutByWndCount adds one for it.
    // For a map, 5 becomes 4 and is looked up as 5 again.
    const int asked = m_windowType == struViewWindowType::WindowMap ? count - 1 : count;
    ReLayout(GetLayoutByWndCount(asked, m_windowType));
}

void CWidgetLayoutMgr::ShowMaximized(QWidget *widget)
{
    // ShowNormal skips split type 1 in the same way, so neither method acts on it.
    if (!CheckWidgetValid(widget) || m_splitType == 1 || !m_container)
        return;
    // The windows' numbers, the split type and the held text stay as they are, and from these
    // ShowNormal rebuilds the grid.
    for (QWidget *other : qAsConst(m_indexMap)) {
        if (other && other != widget)
            other->hide();
    }
    installGrid();
    static_cast<QGridLayout *>(m_container->layout())->addWidget(widget, 0, 0, 1, 1);
    widget->show();
    m_maximized = true;
    emit SignalShowMaximized();
}

void CWidgetLayoutMgr::ShowMaximized(int index)
{
    if (QWidget *widget = m_indexMap.value(index, nullptr))
        ShowMaximized(widget);
}

void CWidgetLayoutMgr::ShowNormal()
{
    if (m_splitType == 1)
        return;
    // m_maximized must still be set during this call, or ReDisplay would take its shortcut and
    // leave the single-window grid in place. It is cleared afterwards as well because ReLayout may
    // return before doing so.
    ReDisplay(m_splitType, GetXml());
    m_maximized = false;
    emit SignalShowNormal();
}

bool CWidgetLayoutMgr::Maximized(QWidget *widget) const
{
    // Maximizing hides the other windows, so being visible is what marks the maximized one.
    return m_maximized && widget && widget->isVisible();
}

bool CWidgetLayoutMgr::SwitchDisplay(int a, int b)
{
    if (!m_indexMap.contains(a) || !m_indexMap.contains(b))
        return false;
    if (a == b)
        return true;
    // Only the numbering is swapped. m_widgets keeps its order, which is how ResetSwitch can undo
    // a series of swaps.
    QWidget *first = m_indexMap.value(a);
    m_indexMap[a] = m_indexMap.value(b);
    m_indexMap[b] = first;
    return ReLayout(m_splitType);
}

bool CWidgetLayoutMgr::SwitchDisplay(QWidget *a, QWidget *b)
{
    return SwitchDisplay(IndexOf(a), IndexOf(b));
}

void CWidgetLayoutMgr::ResetSwitch()
{
    // Numbers the windows anew in the order of m_widgets, which includes those inserted since and
    // lacks those removed.
    m_indexMap.clear();
    for (int i = 0; i < m_widgets.size(); ++i)
        m_indexMap.insert(i, m_widgets.at(i));
    ReLayout(m_splitType);
}

bool CWidgetLayoutMgr::InsertWidgetAt(int index, QWidget *widget, bool changeType, SplitType type)
{
    if (!widget) {
        qWarning() << "CWidgetLayoutMgr::InsertWidgetAt: widget == NULL";
        return false;
    }
    const SplitType target = changeType ? type : m_splitType;
    // A number not in use, be it negative or past the end, appends the window under the next free
    // one.
    if (!m_indexMap.contains(index)) {
        m_indexMap.insert(m_indexMap.size(), widget);
        m_widgets.append(widget);
        return ReLayout(target);
    }
    // Moved from the highest number down so that no window is overwritten before it has moved.
    // Inserting at 1 among 0 to 3 moves 3 to 4, 2 to 3 and 1 to 2, then 1 takes the new window.
    const QList<int> keys = m_indexMap.keys();
    for (int i = keys.size() - 1; i >= 0 && keys.at(i) >= index; --i)
        m_indexMap.insert(keys.at(i) + 1, m_indexMap.value(keys.at(i)));
    m_indexMap.insert(index, widget);
    m_widgets.insert(qBound(0, index, m_widgets.size()), widget);
    return ReLayout(target);
}

bool CWidgetLayoutMgr::RemoveWidgetAt(int index, bool changeType, SplitType type)
{
    if (!m_indexMap.contains(index))
        return false;
    const SplitType target = changeType ? type : m_splitType;
    // m_widgets is searched for the window itself, since after a swap its place there can differ
    // from its number.
    m_widgets.removeOne(m_indexMap.take(index));
    const QList<int> keys = m_indexMap.keys();
    // Goes upwards, the reverse of inserting. Removing 1 from 0 to 3 leaves 0, 2 and 3: 2 moves to
    // 1 and 3 to 2, and the stale entry 3 is removed after the loop. When the last number was
    // removed, nothing moves.
    for (int key : keys) {
        if (key > index)
            m_indexMap.insert(key - 1, m_indexMap.value(key));
    }
    if (!keys.isEmpty() && keys.last() > index)
        m_indexMap.remove(keys.last());
    return ReLayout(target);
}

QWidget *CWidgetLayoutMgr::GetWidget(int index) const
{
    return m_indexMap.value(index, nullptr);
}

int CWidgetLayoutMgr::IndexOf(QWidget *widget) const
{
    if (!widget)
        return 0;
    return m_indexMap.key(widget, 0);
}

QWidget *CWidgetLayoutMgr::widgetAtCell(const CLayoutElementConfig &config, int cell) const
{
    return m_indexMap.value(config.GetElementItems().at(cell).id, nullptr);
}

// Finds the window's cell in the current description first. Previous and next then step through
// the cell ids, while up and down compare positions in the grid. Null comes back without a
// description, for a window that has no cell, and for a cell whose row or column is -1.
QWidget *CWidgetLayoutMgr::GetWidget(QWidget *widget, Direction direction) const
{
    const CLayoutElementConfig *config = currentConfig();
    if (!widget || !config || config->Size() == 0)
        return nullptr;
    const QVector<struLayoutElementData> &cells = config->GetElementItems();
    int start = -1;
    for (int i = 0; i < cells.size() && start < 0; ++i) {
        if (m_indexMap.value(cells.at(i).id, nullptr) == widget)
            start = i;
    }
    if (start < 0)
        return nullptr;
    const struLayoutElementData &from = cells.at(start);
    if (from.row == -1 || from.column == -1)
        return nullptr;
    // Ids are taken to run from 0 to the cell count less one. With 4 cells, next after 3 is 0 and
    // previous to 0 is 3; an id that has no window gives null.
    const int last = cells.size() - 1;
    switch (direction) {
    case DirectionPrevious:
        return m_indexMap.value(from.id == 0 ? last : from.id - 1, nullptr);
    case DirectionNext:
        return m_indexMap.value(from.id == last ? 0 : from.id + 1, nullptr);
    case DirectionUp:
    case DirectionDown:
        for (int i = 0; i < cells.size(); ++i) {
            const struLayoutElementData &cell = cells.at(i);
            // Up looks for a cell that ends where this one starts: one at row 0 with row span 2
            // lies directly above row 2. It must also cover this cell's left column. The first
            // match in list order wins, and without one the window itself is returned.
            const bool adjacent = direction == DirectionUp ? qint64(cell.row) + cell.rowSpan == from.row
                                                           : qint64(cell.row) == qint64(from.row) + from.rowSpan;
            if (adjacent && columnInside(cell, from.column))
                return widgetAtCell(*config, i);
        }
        return m_indexMap.value(from.id, nullptr);
    }
    return m_indexMap.value(from.id, nullptr);
}

void CWidgetLayoutMgr::GetAllWidgets(QList<QWidget *> &out)
{
    out.clear();
    // Follows the current numbering, so swaps show in the order.
    for (QWidget *widget : qAsConst(m_indexMap)) {
        if (widget)
            out.append(widget);
    }
}

void CWidgetLayoutMgr::GetLayoutWidgets(QList<QWidget *> &out)
{
    out.clear();
    const CLayoutElementConfig *config = currentConfig();
    if (!config) {
        qWarning() << "CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL";
        return;
    }
    // Takes the order of m_widgets, so swaps do not show. The lower bound of 0 matters because mid
    // reads a negative length as everything up to the end.
    out = m_widgets.mid(0, qMax(0, config->GetLayoutWndCount()));
}

void CWidgetLayoutMgr::GetLayoutVisibleWidgets(QList<QWidget *> &out)
{
    out.clear();
    const CLayoutElementConfig *config = currentConfig();
    if (!config) {
        qWarning() << "CWidgetLayoutMgr::GetLayoutVisibleWidgets: pElementConfig == NULL";
        return;
    }
    // At least one entry is visited even for a window count of 0, and no more than the map holds.
    // Null entries use up a visit without being added, so fewer windows than visits can come out.
    const int visits = qMax(1, qMin(config->GetLayoutWndCount(), m_indexMap.size()));
    int visited = 0;
    for (auto it = m_indexMap.cbegin(); it != m_indexMap.cend() && visited < visits; ++it, ++visited) {
        if (it.value())
            out.append(it.value());
    }
}

void CWidgetLayoutMgr::GetWidgetSpan(QWidget *widget, int &rowSpan, int &columnSpan)
{
    // Both spans stay at -1 when the window is null, has no cell or there is no current
    // description.
    rowSpan = -1;
    columnSpan = -1;
    const CLayoutElementConfig *config = currentConfig();
    if (!widget || !config)
        return;
    for (const struLayoutElementData &cell : config->GetElementItems()) {
        if (m_indexMap.value(cell.id, nullptr) == widget) {
            rowSpan = cell.rowSpan;
            columnSpan = cell.columnSpan;
            return;
        }
    }
}

void CWidgetLayoutMgr::GetWidgetSpanByIndex(SplitType type, int id, int &rowSpan, int &columnSpan)
{
    rowSpan = -1;
    columnSpan = -1;
    // Reads the description of the given split type, which need not be the current one, and
    // matches the cell id directly, so no window has to be there.
    const CLayoutElementConfig *config = m_configs->Find(type);
    if (!config)
        return;
    for (const struLayoutElementData &cell : config->GetElementItems()) {
        if (cell.id == id) {
            rowSpan = cell.rowSpan;
            columnSpan = cell.columnSpan;
            return;
        }
    }
}

QString CWidgetLayoutMgr::GetXml() const { return m_xml; }

// Split types and window counts.

CWidgetLayoutMgr::SplitGroupType CWidgetLayoutMgr::GetSplitGroupType(SplitType type) const
{
    struct Range
    {
        int first;
        int last;
        int group;
    };
    // Each entry is first, last and group, both ends included: 402 falls in 400 to 404 and gives
    // group 8. SplitNone lies in the first range, so before a layout is chosen counts are matched
    // within the standard group. Values between the ranges, such as 19, give GroupNone.
    static constexpr Range ranges[] = {{0, 18, 1},    {50, 56, 2},   {60, 61, 3},   {100, 111, 4}, {201, 205, 5},
                                       {301, 307, 6}, {350, 356, 7}, {400, 404, 8}, {450, 454, 9}, {500, 511, 10}};
    for (const Range &range : ranges) {
        if (type >= range.first && type <= range.last)
            return SplitGroupType(range.group);
    }
    return struSplitTypeData::GroupNone;
}

bool CWidgetLayoutMgr::IsCustomSplitType(const SplitType &type) const
{
    return type >= struSplitTypeData::SplitCustomFirst && type <= struSplitTypeData::SplitCustomLast;
}

int CWidgetLayoutMgr::GetMaximumWndCountInGroup(WindowType windowType, SplitGroupType group) const
{
    // Keeps the index below within the three columns. A limit of 0, also returned for groups
    // without a row, makes every positive count too large and sends the callers to their fallback
    // group.
    if (windowType < 1 || windowType > 3)
        return 0;
    // Rows: preview, playback, map.
    static constexpr int standard[] = {64, 16, 1};
    static constexpr int custom[] = {1, 1, 0};
    static constexpr int mainWindow[] = {17, 16, 17};
    static constexpr int eightWindows[] = {8, 8, 5};
    static constexpr int fiveHundred[] = {48, 13, 4};
    const int column = windowType - 1;
    switch (group) {
    case 1: return standard[column];
    case 5: return custom[column];
    case 7: return mainWindow[column];
    case 8:
    case 9: return eightWindows[column];
    case 10: return fiveHundred[column];
    default: return 0;
    }
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetVideoLayoutByWndCountWithinGroup(SplitGroupType group, int count) const
{
    // A count too large for the group is tried in the standard group, and 17 is the answer when
    // that is too small as well. In a preview, 10 windows exceed the 8 of group 8, move to the
    // standard group and give 8.
    if (count > GetMaximumWndCountInGroup(m_windowType, group)) {
        if (group == 1 || count > GetMaximumWndCountInGroup(m_windowType, struSplitTypeData::GroupStandard))
            return split(17);
        group = struSplitTypeData::GroupStandard;
    }
    if (count == 0)
        return split(2);
    switch (group) {
    case 1:
        // The tests run upwards and each relies on the earlier ones having returned: 12 passes the
        // first three and stops at 8.
        if (count < 2) return split(1);
        if (count < 5) return split(2);
        if (count < 10) return split(4);
        if (count < 17) return split(8);
        if (count < 26) return split(15);
        if (count < 37) return split(18);
        if (count < 65) return split(17);
        return split(2);
    case 7:
        if (count < 7) return split(350);
        if (count < 9) return split(351);
        if (count == 9) return split(352);
        if (count == 10) return split(353);
        if (count < 13) return split(354);
        if (count < 17) return split(355);
        if (count == 17) return split(356);
        return split(2);
    case 8:
    case 9: {
        // Both groups use the same steps from a different base: 5 windows give 402 in group 8 and
        // 452 in group 9.
        const int base = group == 8 ? 400 : 450;
        if (count < 3) return split(base);
        if (count == 3) return split(base + 1);
        if (count < 6) return split(base + 2);
        if (count == 6) return split(base + 3);
        if (count < 9) return split(base + 4);
        return split(2);
    }
    case 10:
        if (count < 5) return split(501);
        if (count == 5) return split(502);
        if (count == 6) return split(503);
        if (count == 7) return split(504);
        if (count < 13) return split(506);
        if (count == 13) return split(507);
        if (count < 25) return split(508);
        if (count < 33) return split(509);
        if (count < 37) return split(510);
        if (count < 49) return split(511);
        return split(2);
    default:
        return split(2);
    }
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetMapLayoutByWndCountWithinGroup(SplitGroupType group, int count) const
{
    // Same scheme as for video, with the main-window group as fallback and 356 beyond it. A map's
    // standard group holds 1, so a count of 2 moves to group 7 and gives 350.
    if (count > GetMaximumWndCountInGroup(m_windowType, group)) {
        if (group == 7 || count > GetMaximumWndCountInGroup(m_windowType, struSplitTypeData::GroupMainWindow))
            return split(356);
        group = struSplitTypeData::GroupMainWindow;
    }
    switch (group) {
    case 1:
        return split(count == 1 ? 1 : 2);
    case 7:
        if (count == 0) return split(2);
        if (count < 7) return split(350);
        if (count < 9) return split(351);
        // Unlike the video version, 9 and 10 share 353, as 352 is not among the types
        // GetSupportSplit lists for a map.
        if (count < 11) return split(353);
        if (count < 13) return split(354);
        if (count < 17) return split(355);
        if (count == 17) return split(356);
        return split(2);
    case 8:
    case 9: {
        const int base = group == 8 ? 400 : 450;
        if (count == 0) return split(2);
        if (count < 3) return split(base);
        if (count == 3) return split(base + 1);
        if (count < 6) return split(base + 2);
        return split(2);
    }
    case 10:
        if (count == 0) return split(2);
        if (count < 5) return split(500);
        return split(2);
    default:
        return split(2);
    }
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetVideoLayoutByWndCount(int count) const
{
    return GetVideoLayoutByWndCountWithinGroup(GetSplitGroupType(m_splitType), count);
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetMapLayoutByWndCount(int count) const
{
    return GetMapLayoutByWndCountWithinGroup(GetSplitGroupType(m_splitType), count);
}

// The group of the current split type steers the choice, so the same count can give different
// types. Under 350, 4 windows on a map are looked up as 5 and give 350 again. The largest int is
// passed on unchanged because adding one would overflow.
CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutByWndCount(int count, WindowType windowType)
{
    switch (windowType) {
    case struViewWindowType::WindowPreview:
    case struViewWindowType::WindowPlayback:
        return GetVideoLayoutByWndCount(count);
    case struViewWindowType::WindowMap:
        // The map keeps one cell for itself.
        return GetMapLayoutByWndCount(count < std::numeric_limits<int>::max() ? count + 1 : count);
    default:
        return split(2);
    }
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutByWndCount(int count, WindowType from, WindowType to)
{
    // The target is tested first, so a change from map to map also uses the view-to-map table.
    // Playback to preview has no table and gives SplitNone.
    if (to == struViewWindowType::WindowMap)
        return GetLayoutViewToMap(count);
    if (from == struViewWindowType::WindowMap)
        return GetLayoutMapToView(count);
    if (from == struViewWindowType::WindowPreview && to == struViewWindowType::WindowPlayback)
        return GetLayoutPreviewToPlayback(count);
    return struSplitTypeData::SplitNone;
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutPreviewToPlayback(int count) const
{
    return kPreviewToPlayback.at(count);
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutViewToMap(int count) const { return kViewToMap.at(count); }
CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetLayoutMapToView(int count) const { return kMapToView.at(count); }

void CWidgetLayoutMgr::GetSupportSplit(QVector<SplitType> &out, WindowType windowType)
{
    static const QVector<int> preview{1,   2,   4,   8,   15,  18,  17,  350, 351, 352, 353, 354,
                                      355, 356, 400, 401, 402, 403, 404, 450, 451, 452, 453, 454,
                                      500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511};
    static const QVector<int> playback{1,   2,   4,   8,   350, 351, 352, 353, 354, 355, 400, 401, 402, 403,
                                       404, 450, 451, 452, 453, 454, 500, 501, 502, 503, 504, 505, 506, 507};
    static const QVector<int> map{1, 350, 351, 353, 354, 355, 356, 400, 401, 402, 450, 451, 452, 500, 501};
    // Emptied before the kind of view is looked at, so an unknown kind yields an empty list.
    out.clear();
    const QVector<int> *list = nullptr;
    switch (windowType) {
    case struViewWindowType::WindowPreview: list = &preview; break;
    case struViewWindowType::WindowPlayback: list = &playback; break;
    case struViewWindowType::WindowMap: list = &map; break;
    default: return;
    }
    for (int type : *list)
        out.append(split(type));
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int min, int max, QVector<SplitType> candidates)
{
    if (min > max)
        return struSplitTypeData::SplitNone;
    SplitType best = struSplitTypeData::SplitNone;
    // One more than the largest distance within the range, so the first fitting candidate is
    // accepted. For 5 to 10 with counts 4, 9 and 6, the start is 6: 4 is out of range, 9 is taken
    // at distance 4, then 6 replaces it at 1. The earlier candidate wins a tie. The 64-bit type
    // keeps a wide range from overflowing.
    qint64 bestDistance = qint64(max) - min + 1;
    for (SplitType candidate : qAsConst(candidates)) {
        const int count = GetWndCountByType(candidate);
        if (count >= min && count <= max && qint64(count) - min < bestDistance) {
            best = candidate;
            bestDistance = qint64(count) - min;
        }
    }
    return best;
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int min, int max)
{
    // Here the candidates are the split types that have a loaded description.
    return GetSuitableLayoutType(min, max, m_configs->SplitTypes().toVector());
}

int CWidgetLayoutMgr::GetWndCountByType(SplitType type)
{
    const CLayoutElementConfig *config = m_configs->Find(type);
    // 0 means that no description is loaded, so GetSuitableLayoutType passes over such a type
    // whenever its minimum is above 0.
    return config ? config->GetLayoutWndCount() : 0;
}

int CWidgetLayoutMgr::GetVirtualWndCountByType(SplitType type)
{
    const CLayoutElementConfig *config = m_configs->Find(type);
    return config ? config->GetLayoutVirtualWndCount() : 0;
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSplitType() const { return m_splitType; }
CWidgetLayoutMgr::WindowType CWidgetLayoutMgr::GetSpliteWindowType() { return m_windowType; }
// Takes effect the next time a count is matched to a split type; the present grid is not laid out
// again.
void CWidgetLayoutMgr::SetSpliteWindowType(WindowType windowType) { m_windowType = windowType; }
int CWidgetLayoutMgr::GetMaxWndNum() { return m_maxWndNum; }
void CWidgetLayoutMgr::SetMaxWndNum(int max) { m_maxWndNum = max; }

} // namespace Tovalin
