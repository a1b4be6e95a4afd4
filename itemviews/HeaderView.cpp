/*
 * Extends QHeaderView with a check box in section 0 that sums up the rows' check states, plus
 * filter buttons, tip labels, sort images and its own sizing and painting. Signals from the model
 * keep a cached check value per row and two counters in step, and the resulting state is written
 * to the model's header data and announced by signal. A click on the box goes the other way, from
 * the header to the rows. CalIconSectionSize gives the room for a section's extras to the sizing,
 * dragging and text eliding code alike, while painting moves the child widgets to their final
 * places.
 */
#include "itemviews/HeaderView.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/SvgUtils.h"
#include "foundation/TableProperty.h"
#include "itemviews/ItemDataRole.h"
#include "widgets/ToolTip.h"

#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionViewItem>

#include <climits>
#include <cmath>

namespace Tovalin {

namespace {

// Shared by the check-all indicator, filter buttons, tip labels and sort images.
// CalIconSectionSize reserves a literal 24 for a sort image, so a change here has to be carried
// over there.
const QSize kIconSize(24, 24);
const char kFilterImage[] = ":/GuiPublic/Common/common_filter.svg";
const char kActiveFilterImage[] = ":/GuiPublic/Common/common_filter_f.svg";
const char kAscendingImage[] = ":/GuiPublic/Table/Ctrl_order_ascending.svg";
const char kDescendingImage[] = ":/GuiPublic/Table/Ctrl_order_descending.svg";
const char kDefaultSortImage[] = ":/GuiPublic/Table/Ctrl_order_default.svg";
// A model may answer this role on header section 0 with a number of rows. When that equals the
// checked rows, stateFromCounts reports Checked although unchecked rows remain.
const int kCheckedRowsRole = Qt::UserRole + 1;

// Row check values as counted: not (yet) checked, checked, or neither.
const qint8 kRowUnchecked = 0;
// Equals Qt::Checked, the value rowCheckValue compares against.
const qint8 kRowChecked = 2;
const qint8 kRowOther = -1;

} // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
    // Section -1 means that no section starts out as the sorted one.
    setSortIndicator(-1, Qt::AscendingOrder);
    // The header filters its own events as well; eventFilter recognises itself and hands those
    // straight to the base class.
    installEventFilter(this);
    // Makes Qt send the hover events from which event() works out m_hoverSection.
    setAttribute(Qt::WA_Hover);

    // As a child of the header, the button is deleted by Qt along with it. It stays hidden until
    // showCheckAllIndicator, and while hidden it takes no room in sizing or painting.
    m_checkAllIndicator = new CIconPushButton(this);
    m_checkAllIndicator->setIconSize(kIconSize);
    m_checkAllIndicator->setFixedSize(kIconSize);
    m_checkAllIndicator->setExpand(false, 96, 192);
    m_checkAllIndicator->hide();
    m_checkAllIndicator->setIcon(QIcon(CTableProperty::Instance().m_selectAllDownImage));
    connect(m_checkAllIndicator, &QAbstractButton::clicked, this, &CHeaderView::flipCheckAllIndicator);
}

CHeaderView::~CHeaderView()
{
    // The map owns its entries, which SetTipsLabel allocates with new. The labels they point to
    // are children of the header, so Qt deletes those.
    qDeleteAll(m_tipsLabels);
}

// Runs on each click of the indicator and swaps its picture only; no row's check state changes
// here. m_checkAllIndicatorUp has to match the picture shown, which starts as the down image set
// in the constructor.
void CHeaderView::flipCheckAllIndicator()
{
    const CTableProperty &property = CTableProperty::Instance();
    if (m_checkAllIndicatorUp) {
        m_checkAllIndicator->setIcon(QIcon(property.m_selectAllDownImage));
        m_checkAllIndicatorUp = false;
    } else {
        m_checkAllIndicator->setIcon(QIcon(property.m_selectAllUpImage));
        m_checkAllIndicatorUp = true;
    }
}

// With true, a click on the header's box makes mouseReleaseEvent write the new state to the rows
// itself. With false, the click only emits SignalHeadClicked.
void CHeaderView::SetAutoChangeCheckbox(bool autoChange)
{
    m_autoChangeCheckbox = autoChange;
}

// Switches the counting of rows on or off, not the clicking of the box. Turning it on counts
// nothing by itself; the next row change or a call to OnUpdateCheckState does.
void CHeaderView::SetCheckStateChangable(bool changable)
{
    m_checkStateChangable = changable;
}

// Stores the flag that OnDoubleClickToResize tests and returns the value just stored.
bool CHeaderView::IsDoubleClickToResize(bool on)
{
    m_doubleClickToResize = on;
    return on;
}

bool CHeaderView::showCheckAllIndicator(bool show)
{
    if (!m_checkAllIndicator)
        return false;
    m_checkAllIndicator->setVisible(show);
    viewport()->update();
    return true;
}

// Creates nothing: it hands out the button made in the constructor, which the header still owns.
CIconPushButton *CHeaderView::createCheckAllIndicator()
{
    return m_checkAllIndicator;
}

// Replaces the whole list, so a section missing from the new one loses its sort image at the
// repaint.
void CHeaderView::setSortEnable(QList<int> sections)
{
    m_sortableSections = sections;
    viewport()->update();
}

bool CHeaderView::isSortEnable(int section) const
{
    if (!model() || !m_sortableSections.contains(section))
        return false;
    // Section 0 gives up sorting while it carries the check box, even when listed. With the list
    // {0, 2} and a box present, only section 2 is sortable.
    return section != 0 || !hasHeaderCheckBox();
}

// An empty result tells placeSectionExtras to draw nothing. With sections 1 and 2 sortable and the
// indicator ascending on 1, section 1 gets the ascending image and section 2 the default one.
QString CHeaderView::sortImage(int section) const
{
    if (!isSortIndicatorShown() || !isSortEnable(section))
        return QString();
    if (section != sortIndicatorSection())
        return QString::fromLatin1(kDefaultSortImage);
    return QString::fromLatin1(sortIndicatorOrder() == Qt::AscendingOrder ? kAscendingImage : kDescendingImage);
}

// ---- models and the check state ------------------------------------------

void CHeaderView::setModel(QAbstractItemModel *newModel)
{
    // Without this return, setting the same model again would throw away a valid row cache and
    // reset the column widths.
    if (newModel == model())
        return;
    // Only the connections made below are dropped, by handle. A blanket disconnect from the old
    // model could also cut those the base class manages.
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    // The cached values describe the old model's rows. A new model with the same row count would
    // pass the size check, so the flag has to go too.
    m_rowStatesValid = false;
    m_rowStates.clear();

    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    m_modelConnections << connect(newModel, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged)
                       << connect(newModel, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnRowsInserted)
                       << connect(newModel, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnRowsRemoved)
                       << connect(newModel, &QAbstractItemModel::rowsMoved, this, &CHeaderView::OnRowsReordered)
                       << connect(newModel, &QAbstractItemModel::layoutChanged, this, &CHeaderView::OnRowsReordered)
                       << connect(newModel, &QAbstractItemModel::modelReset, this, &CHeaderView::OnRowsReordered);

    // Sections exist only once the base class has taken the model, so initial widths are applied
    // after that call. A column without a value keeps its size, and fractions are cut off: 120.7
    // becomes 120.
    for (int column = 0; column < newModel->columnCount(rootIndex()); ++column) {
        const QVariant value = newModel->headerData(column, Qt::Horizontal, InitialColumnWidthRole);
        if (!value.isValid())
            continue;
        bool ok = false;
        const double width = value.toDouble(&ok);
        // Negative, infinite, NaN or oversized widths have no section size.
        if (!ok || !std::isfinite(width) || width < 0 || width > double(INT_MAX))
            continue;
        resizeSection(column, int(width));
    }
}

// A valid value is what counts, not its content: a model that answers Unchecked for section 0
// still has a check box there, one that answers an invalid QVariant has none.
bool CHeaderView::hasHeaderCheckBox() const
{
    return model() && model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid();
}

// While this is false, the model slots leave the counters alone and mark the cache invalid, so
// counting later restarts from a full read.
bool CHeaderView::isCountActive() const
{
    return m_checkStateChangable && hasHeaderCheckBox();
}

// Folds a row's check state into three cases. No value, 0 and 1 count as unchecked, so a partially
// checked row does too; 2 is checked; anything larger is neither. A negative number turns into a
// huge unsigned one and also lands in the last case.
int CHeaderView::rowCheckValue(const QVariant &state)
{
    if (!state.isValid())
        return kRowUnchecked;
    const uint value = state.toUInt();
    if (value == 2)
        return kRowChecked;
    return value < 2 ? kRowUnchecked : kRowOther;
}

// A sign of 1 adds the row and -1 takes it out again. Rows of kRowOther touch neither counter, so
// the two may add up to less than the row count.
void CHeaderView::countRow(int value, int sign)
{
    if (value == kRowChecked)
        m_checkedRows += sign;
    else if (value == kRowUnchecked)
        m_uncheckedRows += sign;
}

// Returns false only when there is no model. Otherwise the cache is usable afterwards, at the cost
// of reading all top-level rows if it was stale. Rows with states 2, 0 and 1 give the cache {2, 0,
// 0}, one checked row and two unchecked.
bool CHeaderView::ensureRowStates()
{
    QAbstractItemModel *itemModel = model();
    if (!itemModel)
        return false;
    const int rows = itemModel->rowCount();
    // The size test catches a row count that changed without the cache being told.
    if (m_rowStatesValid && m_rowStates.size() == rows)
        return true;
    m_rowStates.resize(rows);
    m_checkedRows = 0;
    m_uncheckedRows = 0;
    for (int row = 0; row < rows; ++row) {
        const qint8 value = qint8(rowCheckValue(itemModel->index(row, 0).data(Qt::CheckStateRole)));
        m_rowStates[row] = value;
        countRow(value, 1);
    }
    m_rowStatesValid = true;
    return true;
}

// Needs a model. The order of the tests matters: an empty model has both counters at 0 and has to
// come out as Unchecked, not Checked.
Qt::CheckState CHeaderView::stateFromCounts() const
{
    if (m_checkedRows == 0)
        return Qt::Unchecked;
    if (m_uncheckedRows == 0)
        return Qt::Checked;
    // With 3 rows checked and 2 unchecked, a model that answers 3 here gets Checked; any other
    // answer, or none, gives PartiallyChecked.
    const QVariant all = model()->headerData(0, Qt::Horizontal, kCheckedRowsRole);
    if (all.isValid() && all.toInt() == m_checkedRows)
        return Qt::Checked;
    return Qt::PartiallyChecked;
}

// Works even when counting is switched off, and neither writes the header state nor emits a
// signal.
Qt::CheckState CHeaderView::rowsCheckState()
{
    if (!ensureRowStates())
        return Qt::Unchecked;
    return stateFromCounts();
}

// A plain flag without nesting, read by OnDataChanged. Resuming does not recount, so call
// OnUpdateCheckState after a batch of changes, as mouseReleaseEvent does.
void CHeaderView::SuspendCheckTracking(bool suspend)
{
    m_trackingSuspended = suspend;
}

// Callers must have made sure of a model and of up-to-date counters. Comparing first means that
// SignalCheckStateChanged is emitted only when the state differs from the one the header holds.
void CHeaderView::applyCheckState()
{
    const Qt::CheckState state = stateFromCounts();
    QAbstractItemModel *itemModel = model();
    if (state == itemModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt())
        return;
    {
        // The views answer header-data changes; this one is ours.
        const QSignalBlocker blocker(itemModel);
        itemModel->setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
    }
    // With the model's signals blocked, no header-data change reaches this view, so it has to ask
    // for the repaint itself.
    viewport()->update();
    style()->polish(this);
    emit SignalCheckStateChanged(state);
}

void CHeaderView::OnUpdateCheckState()
{
    if (!isCountActive())
        return;
    // Forces a full read. Otherwise ensureRowStates would accept a cache that merely has the right
    // size.
    m_rowStatesValid = false;
    ensureRowStates();
    applyCheckState();
}

void CHeaderView::OnDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Check states live in column 0 of the top-level rows. A change to child rows, or one that
    // starts right of column 0, cannot affect the count.
    if (topLeft.parent().isValid() || topLeft.column() > 0 || bottomRight.column() < 0)
        return;
    if (m_trackingSuspended) {
        // Rows of an insertion still to come are read when it arrives; a
        // change to a row already counted makes the count stale.
        if (model() && m_rowStates.size() == model()->rowCount())
            m_rowStatesValid = false;
        return;
    }
    if (!isCountActive()) {
        m_rowStatesValid = false;
        return;
    }
    QAbstractItemModel *itemModel = model();
    // Adjusting single rows is only correct on a cache that matches the model, so any mismatch
    // leads to a full recount.
    if (!m_rowStatesValid || m_rowStates.size() != itemModel->rowCount()) {
        OnUpdateCheckState();
        return;
    }
    const int last = qMin(bottomRight.row(), m_rowStates.size() - 1);
    for (int row = qMax(0, topLeft.row()); row <= last; ++row) {
        const qint8 value = qint8(rowCheckValue(itemModel->index(row, 0).data(Qt::CheckStateRole)));
        if (value == m_rowStates.at(row))
            continue;
        // The old value leaves the counters before the new one enters. A row going from 0 to 2
        // lowers the unchecked count by one and raises the checked count by one.
        countRow(m_rowStates.at(row), -1);
        countRow(value, 1);
        m_rowStates[row] = value;
    }
    applyCheckState();
}

void CHeaderView::OnRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (!isCountActive()) {
        m_rowStatesValid = false;
        return;
    }
    QAbstractItemModel *itemModel = model();
    const int added = last - first + 1;
    // rowsInserted arrives when the model already holds the new rows, so the old cache plus the
    // added rows must give the current count: 10 cached rows and an insertion at 3 to 4 need 12.
    // Anything else means missed changes and a recount.
    if (!m_rowStatesValid || m_rowStates.size() + added != itemModel->rowCount() || first < 0
        || first > m_rowStates.size()) {
        OnUpdateCheckState();
        return;
    }
    // Opens the gap with placeholders that were never counted. The loop then overwrites each one
    // and adds it with countRow, with nothing to subtract first.
    m_rowStates.insert(first, added, kRowOther);
    for (int row = first; row <= last; ++row) {
        const qint8 value = qint8(rowCheckValue(itemModel->index(row, 0).data(Qt::CheckStateRole)));
        m_rowStates[row] = value;
        countRow(value, 1);
    }
    applyCheckState();
}

void CHeaderView::OnRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (!isCountActive()) {
        m_rowStatesValid = false;
        return;
    }
    const int removed = last - first + 1;
    // The model has already dropped the rows by now. With 10 rows cached and 3 to 4 removed, it
    // must report 8, or the cache cannot be trusted and is rebuilt.
    if (!m_rowStatesValid || m_rowStates.size() - removed != model()->rowCount() || first < 0
        || last >= m_rowStates.size()) {
        OnUpdateCheckState();
        return;
    }
    // The removed rows can no longer be read from the model, so their values come from the cache,
    // and they must be subtracted before the entries go.
    for (int row = first; row <= last; ++row)
        countRow(m_rowStates.at(row), -1);
    m_rowStates.remove(first, removed);
    applyCheckState();
}

// Serves moves, layout changes and resets, after which the cached values may belong to other rows.
void CHeaderView::OnRowsReordered()
{
    // Needed although OnUpdateCheckState clears the flag too, because that method returns before
    // doing so while counting is inactive.
    m_rowStatesValid = false;
    OnUpdateCheckState();
}

// ---- mouse ----------------------------------------------------------------

void CHeaderView::mousePressEvent(QMouseEvent *event)
{
    const int position = orientation() == Qt::Horizontal ? event->x() : event->y();
    // A press begins either a resize or a section press, never both, so what an earlier press left
    // behind is cleared first.
    m_resizeSection = -1;
    m_pressedSection = -1;
    if (event->button() == Qt::LeftButton) {
        const int handle = handleAt(position);
        if (handle != -1 && sectionResizeMode(handle) == QHeaderView::Interactive) {
            m_resizeSection = handle;
            m_resizePressPosition = position;
            // The move handler works from this size and the press position rather than from the
            // last move, so clamped steps do not add up to a drift from the mouse.
            m_resizeOriginalSize = sectionSize(handle);
        } else if (handle == -1 && sectionsClickable()) {
            m_pressedSection = logicalIndexAt(position);
            updateSection(m_pressedSection);
        }
    }
    QHeaderView::mousePressEvent(event);
}

void CHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    QHeaderView::mouseMoveEvent(event);
    // The base class has already handled the move. The size set below then replaces its result to
    // enforce a larger minimum, except with cascading resizes, which stay with the base class.
    if (m_resizeSection == -1 || !(event->buttons() & Qt::LeftButton) || cascadingSectionResizes())
        return;
    const int position = orientation() == Qt::Horizontal ? event->x() : event->y();
    int delta = position - m_resizePressPosition;
    // In a right-to-left layout a section grows as the mouse moves left.
    if (orientation() == Qt::Horizontal && isRightToLeft())
        delta = -delta;
    const int room = CalIconSectionSize(m_resizeSection);
    // Keeps the icons from being squeezed out. With a minimum section size of 30, a section with
    // 24 pixels of icons stops at 54 and one without icons at 40. Dragging the first from 100 by
    // -70 gives 30, raised to 54.
    const int minimum = room ? room + minimumSectionSize() : minimumSectionSize() + 10;
    resizeSection(m_resizeSection, qMax(minimum, qMin(m_resizeOriginalSize + delta, maximumSectionSize())));
}

void CHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    m_resizeSection = -1;
    // The pressed section is remembered so that it can be repainted after the field is cleared;
    // updateSection ignores -1.
    const int pressed = m_pressedSection;
    m_pressedSection = -1;
    updateSection(pressed);

    QAbstractItemModel *itemModel = model();
    if (itemModel && sectionsClickable() && hasHeaderCheckBox()
        && itemModel->headerData(0, Qt::Horizontal, HeaderCheckEnabledRole).toBool()) {
        const int section = logicalIndexAt(event->pos());
        QStyleOptionViewItem option;
        if (section != -1)
            InitStyleOptionViewItemV4(option, section);
        // The click has to hit the box itself, in the rectangle the style reports for the same
        // option that painting uses. Elsewhere in the section it counts as an ordinary header
        // click.
        if (section != -1 && (option.features & QStyleOptionViewItem::HasCheckIndicator)
            && style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(event->pos())) {
            const int current = itemModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
            // A partially checked header goes to Checked, so the first click completes the
            // selection and the next one clears it.
            const Qt::CheckState state = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
            emit SignalHeadClicked(state);
            // A receiver of the signal may have given the header another model, in which case the
            // rows are left alone.
            if (m_autoChangeCheckbox && model() == itemModel) {
                // Without this, each row written would update the header state and could emit a
                // passing PartiallyChecked. Suspended, the writes only mark the cache stale, and
                // one recount at the end settles the state.
                SuspendCheckTracking(true);
                for (int row = 0; row < itemModel->rowCount(); ++row)
                    itemModel->setData(itemModel->index(row, 0), state, Qt::CheckStateRole);
                SuspendCheckTracking(false);
                OnUpdateCheckState();
            }
            event->accept();
            // Returns before the base class sees the release, so clicking the box is not also
            // handled there as a click on the section.
            return;
        }
    }
    QHeaderView::mouseReleaseEvent(event);
}

// The section whose trailing edge lies under the position, as the base
// header finds its resize handles.
int CHeaderView::handleAt(int position) const
{
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int section = logicalIndexAt(position);
    if (section == -1)
        return -1;
    const int start = sectionViewportPosition(section);
    // With a grip of 4 and a section from 100 that is 80 wide, positions below 104 belong to the
    // start and those above 176 to the end.
    bool atStart = position < start + grip;
    bool atEnd = position > start + sectionSize(section) - grip;
    if (orientation() == Qt::Horizontal && isRightToLeft())
        std::swap(atStart, atEnd);
    if (atEnd)
        return section;
    if (atStart) {
        // The start of a section is the trailing edge of the one before it on screen. Hidden
        // sections are skipped, and in front of the first visible section there is no handle.
        for (int visual = visualIndex(section) - 1; visual >= 0; --visual) {
            const int previous = logicalIndex(visual);
            if (!isSectionHidden(previous))
                return previous;
        }
    }
    return -1;
}

// ---- events ---------------------------------------------------------------

void CHeaderView::updateSection(int section)
{
    // Callers pass -1 for "no section", so out-of-range values are quietly ignored.
    if (section < 0 || section >= count())
        return;
    const int start = sectionViewportPosition(section);
    if (orientation() == Qt::Horizontal)
        viewport()->update(QRect(start, 0, sectionSize(section), viewport()->height()));
    else
        viewport()->update(QRect(0, start, viewport()->width(), sectionSize(section)));
}

bool CHeaderView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::HoverLeave: {
        const int old = m_hoverSection;
        m_hoverSection = -1;
        updateSection(old);
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QPoint pos = static_cast<QHoverEvent *>(event)->pos();
        const int section = logicalIndexAt(orientation() == Qt::Horizontal ? pos.x() : pos.y());
        if (section != m_hoverSection) {
            const int old = m_hoverSection;
            // The new section is stored before either repaint is requested, and both are needed:
            // the old section loses its hover look and the new one gains it.
            m_hoverSection = section;
            updateSection(old);
            updateSection(section);
        }
        break;
    }
    default:
        break;
    }
    return QHeaderView::event(event);
}

int CHeaderView::tipsLabelSection(QObject *label) const
{
    for (auto it = m_tipsLabels.cbegin(); it != m_tipsLabels.cend(); ++it) {
        if (it.value()->label == label)
            return it.key();
    }
    return -1;
}

bool CHeaderView::eventFilter(QObject *watched, QEvent *event)
{
    const int section = watched == this ? -1 : tipsLabelSection(watched);
    // Events of the header itself, and of objects that are not tip labels, take the normal route.
    if (section == -1)
        return QHeaderView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip: {
        CLabel *label = m_tipsLabels.value(section)->label;
        const QString text = label->toolTip();
        if (!text.isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, label, QRect());
        // Reports the event as handled, so the label does not go on to show its own tooltip as
        // well.
        return true;
    }
    case QEvent::MouseButtonPress:
        // The label lies over the section and receives the mouse events there, so the header's
        // signal is emitted on its behalf.
        emit sectionClicked(section);
        break;
    case QEvent::MouseButtonRelease:
        this->event(event);
        break;
    case QEvent::MouseButtonDblClick:
        emit sectionDoubleClicked(section);
        break;
    default:
        break;
    }
    return QHeaderView::eventFilter(watched, event);
}

// ---- filter buttons and tip labels -----------------------------------------

bool CHeaderView::SetFliterButton(int section)
{
    if (section < 0 || section >= count() || isSectionHidden(section)) {
        qWarning() << "CHeaderView::SetFliterButton: no visible section" << section;
        return false;
    }
    // A second call for the same section reuses its button and just sizes and places it again.
    CIconPushButton *button = m_filterButtons.value(section);
    if (!button) {
        button = new CIconPushButton(this);
        button->setIcon(QIcon(QString::fromLatin1(kFilterImage)));
        button->setFixedSize(kIconSize);
        button->setIconSize(kIconSize);
        button->setExpand(false, 96, 192);
        m_filterButtons.insert(section, button);
    }
    // The button must already be in the map, because the size calculation looks it up there.
    resizeSection(section, CalSectionSize(section));
    // Leaves 12 pixels to the section's right edge: a section at 200 that is 150 wide puts a
    // 24-pixel button at 314. placeSectionExtras moves it again at each paint.
    button->setGeometry(sectionViewportPosition(section) + sectionSize(section) - 12 - button->width(),
                        viewport()->rect().center().y() - button->height() / 2, kIconSize.width(),
                        kIconSize.height());
    button->show();
    return true;
}

CIconPushButton *CHeaderView::GetFliterButton(int section) const
{
    return m_filterButtons.value(section);
}

bool CHeaderView::ChangeFliterButtonColor(int section)
{
    CIconPushButton *button = m_filterButtons.value(section);
    // The map keeps a button when the number of columns shrinks, so the index is checked against
    // the current count as well.
    if (!button || section < 0 || section >= count())
        return false;
    const QByteArray svg = TransSvgimgColor(QString::fromLatin1(kActiveFilterImage), GetMarkColor(STYLE_NEUTRAL),
                                            GetMarkColor(STYLE_BRAND));
    // The recoloured picture is rendered for the current device pixel ratio;
    // resetFliterButtonColor goes back to the plain image.
    button->setIcon(QIcon(GetSvgImageByDPR(svg, kIconSize, devicePixelRatioF())));
    viewport()->update();
    return true;
}

bool CHeaderView::resetFliterButtonColor(int section)
{
    CIconPushButton *button = m_filterButtons.value(section);
    if (!button || section < 0 || section >= count())
        return false;
    button->setIcon(QIcon(QString::fromLatin1(kFilterImage)));
    viewport()->update();
    return true;
}

bool CHeaderView::SetTipsLabel(int section, QString tips)
{
    if (section < 0 || section >= count() || isSectionHidden(section)) {
        qWarning() << "CHeaderView::SetTipsLabel: no visible section" << section;
        return false;
    }
    struTipsLabel *entry = m_tipsLabels.value(section);
    if (!entry) {
        entry = new struTipsLabel;
        entry->label = new CLabel(this);
        entry->label->setObjectName(QStringLiteral("m_tableTipStyle"));
        entry->label->setFixedSize(kIconSize);
        // Lets eventFilter show the tip and pass on clicks that land on the label.
        entry->label->installEventFilter(this);
        m_tipsLabels.insert(section, entry);
    }
    entry->tips = tips;
    // eventFilter reads the text to show from the label's tooltip, so a repeated call has to renew
    // it here along with the entry.
    entry->label->setToolTip(tips);
    resizeSection(section, CalSectionSize(section));
    const QString text = model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString() : QString();
    entry->label->setGeometry(sectionViewportPosition(section) + fontMetrics().horizontalAdvance(text) + 12,
                              viewport()->rect().center().y() - entry->label->height() / 2 + 2, kIconSize.width(),
                              kIconSize.height());
    entry->label->show();
    viewport()->update();
    return true;
}

// ---- sizes ------------------------------------------------------------------

int CHeaderView::CalIconSectionSize(int section) const
{
    const struTipsLabel *tips = m_tipsLabels.value(section);
    int width = tips ? tips->label->width() : 0;
    // Sort images are painted, not widgets, so their room is a fixed 24. A tip label, a sort image
    // and a filter button together need 24 + 24 + 8 + 24 = 80.
    if (isSortIndicatorShown() && isSortEnable(section))
        width += 24;
    if (const CIconPushButton *filter = m_filterButtons.value(section)) {
        if (width != 0)
            width += 8 + filter->width();
    }
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // header is not yet on screen and would make sizes worked out before then too small.
    if (section == 0 && m_checkAllIndicator && !m_checkAllIndicator->isHidden())
        return m_checkAllIndicator->width() + 8 + width;
    return width;
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *itemModel = model();
    if (!itemModel)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QSize hint = qvariant_cast<QSize>(itemModel->headerData(logicalIndex, orientation(), Qt::SizeHintRole));
    // A missing hint converts to a default QSize with width -1 and falls through. A real hint is
    // taken as it is, without adding room for icons.
    if (hint.width() >= 0)
        return hint;
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant fontValue = itemModel->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QFont textFont = fontValue.canConvert<QFont>() ? qvariant_cast<QFont>(fontValue) : font();
    const QString text = itemModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    int width = QFontMetrics(textFont).horizontalAdvance(text) + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (itemModel->headerData(logicalIndex, orientation(), Qt::CheckStateRole).isValid())
        width += 24;
    // For a 60-pixel text, a header margin of 4 and 48 pixels of icons the width is 60 + 4 + 24 +
    // 48 = 136, or 160 with a check box. The height stays that of the base class.
    width += 24 + CalIconSectionSize(logicalIndex);
    size.setWidth(width);
    return size;
}

// Applies the lower limits but no upper one. Contents of 136 with a model minimum of 160 give 160;
// the model's minimum counts only when its flag role is true.
int CHeaderView::CalSectionSize(int section) const
{
    int width = qMax(sectionSizeFromContents(section).width(), minimumSectionSize());
    if (model() && model()->headerData(section, orientation(), MinimumColumnWidthFlagRole).toBool())
        width = qMax(width, model()->headerData(section, orientation(), MinimumColumnWidthRole).toInt());
    return width;
}

// Gives -1 for a section that does not exist and 0 for a hidden one; other sizes are held between
// the header's minimum and maximum.
int CHeaderView::sectionSizeHint(int section) const
{
    if (section < 0 || section >= count())
        return -1;
    if (isSectionHidden(section))
        return 0;
    const QSize size = sectionSizeFromContents(section);
    const int hint = orientation() == Qt::Horizontal ? size.width() : size.height();
    return qBound(minimumSectionSize(), hint, maximumSectionSize());
}

void CHeaderView::OnDoubleClickToResize(int clicked_column, int content_width)
{
    if (!m_doubleClickToResize)
        return;
    const int width = sectionSizeFromContents(clicked_column).width();
    if (model() && model()->headerData(clicked_column, orientation(), MinimumColumnWidthFlagRole).toBool())
        content_width = model()->headerData(clicked_column, orientation(), MinimumColumnWidthRole).toInt();
    // The header's own contents set the floor: cells needing 180 under a header needing 136 give
    // 180, and cells needing 90 give 136.
    resizeSection(clicked_column, qMax(content_width, width));
}

// ---- painting ---------------------------------------------------------------

void CHeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem &option, int section) const
{
    // Both painting and the hit test in mouseReleaseEvent build their option here, so the
    // clickable area stays where the box is drawn. A change to the rectangle or features affects
    // both.
    option.initFrom(this);
    if (const QAbstractItemModel *itemModel = model()) {
        const QVariant check = itemModel->headerData(section, orientation(), Qt::CheckStateRole);
        if (check.isValid()) {
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            option.checkState = Qt::CheckState(check.toInt());
        }
        const QVariant display = itemModel->headerData(section, orientation(), Qt::DisplayRole);
        if (display.isValid() && !display.isNull()) {
            option.features |= QStyleOptionViewItem::HasDisplay;
            option.text = display.toString();
        }
        const QVariant alignment = itemModel->headerData(section, orientation(), Qt::TextAlignmentRole);
        option.displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    }
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    const int start = sectionViewportPosition(section);
    if (orientation() == Qt::Horizontal)
        option.rect = QRect(start, 0, sectionSize(section), viewport()->height());
    else
        option.rect = QRect(0, start, viewport()->width(), sectionSize(section));
}

// Walks in visual order, so moved sections are respected; returns -1 when all are hidden.
int CHeaderView::lastVisibleSection() const
{
    for (int visual = count() - 1; visual >= 0; --visual) {
        const int section = logicalIndex(visual);
        if (!isSectionHidden(section))
            return section;
    }
    return -1;
}

void CHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid() || !painter)
        return;
    const int section = logicalIndex;
    QStyleOptionViewItem itemOption;
    InitStyleOptionViewItemV4(itemOption, section);
    if (itemOption.features & QStyleOptionViewItem::HasCheckIndicator) {
        paintCheckSection(painter, rect, section, itemOption);
    } else {
        const QStyleOptionHeader option = sectionOption(rect, section);
        paintSectionBackground(painter, option, section);
        // Measures the text after eliding, so the extras follow what is really shown.
        placeSectionExtras(painter, rect, section, fontMetrics().horizontalAdvance(option.text));
    }
    // Drawn last in both cases, since the style's fill would otherwise cover it.
    paintSectionSeparator(painter, rect, section);
}

// A section with a check box: the header's look, the box, the check-all
// indicator after the box and the text after the indicator.
void CHeaderView::paintCheckSection(QPainter *painter, const QRect &rect, int section,
                                    QStyleOptionViewItem &itemOption) const
{
    const bool rightToLeft = isRightToLeft();
    QStyleOptionHeader header;
    initStyleOption(&header);
    header.rect = rect;
    header.section = section;
    // A section with a check box is not sortable. The header option also gets no text here, so
    // this pass draws only the section's look.
    header.sortIndicator = QStyleOptionHeader::None;
    // The style may leave its clip on the painter.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &header, painter, this);
    painter->restore();
    // initFrom reports the mouse as over the whole header, so the flag is taken off unless this
    // very section is hovered.
    if (m_hoverSection != section)
        itemOption.state &= ~QStyle::State_MouseOver;
    if (m_checkAllIndicator && !m_checkAllIndicator->isHidden()) {
        // The indicator sits right after the box, centred on it; the
        // text follows the indicator instead of running under it.
        const QRect check = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &itemOption, this);
        const int width = m_checkAllIndicator->width();
        const int top = check.center().y() - m_checkAllIndicator->height() / 2;
        // With the box ending at x = 20, the indicator starts at 21 and the text at 20 + 1 + 24 +
        // 4 = 49. Moving the button while painting keeps it with the box when the header scrolls.
        m_checkAllIndicator->move(rightToLeft ? check.left() - width : check.right() + 1, top);
        const QString text = itemOption.text;
        const bool hasText = itemOption.features & QStyleOptionViewItem::HasDisplay;
        // Without the display feature the style draws the box alone; the text, copied above,
        // follows separately.
        itemOption.features &= ~QStyleOptionViewItem::HasDisplay;
        itemOption.text.clear();
        painter->save();
        style()->drawControl(QStyle::CE_ItemViewItem, &itemOption, painter, this);
        painter->restore();
        if (hasText) {
            QRect textRect = rect;
            if (rightToLeft)
                textRect.setRight(check.left() - width - 4);
            else
                textRect.setLeft(check.right() + 1 + width + 4);
            // Drawn as a header label, so the text takes the section's
            // colour from the style like its neighbours' texts.
            QStyleOptionHeader label = header;
            label.rect = textRect;
            label.text = fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
            label.textAlignment = itemOption.displayAlignment;
            label.icon = QIcon();
            painter->save();
            style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
            painter->restore();
        }
    } else {
        painter->save();
        // With no indicator in between, the style can lay out the box and the text by itself.
        style()->drawControl(QStyle::CE_ItemViewItem, &itemOption, painter, this);
        painter->restore();
    }
}

// The header option of a plain section: its state, alignment, text elided
// to leave room for the section's icons, icon and text colour.
QStyleOptionHeader CHeaderView::sectionOption(const QRect &rect, int section) const
{
    const QAbstractItemModel *itemModel = model();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = section;
    QStyle::State state = QStyle::State_None;
    if (isEnabled())
        state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        state |= QStyle::State_Active;
    if (sectionsClickable()) {
        if (section == m_hoverSection)
            state |= QStyle::State_MouseOver;
        // A pressed section shows as sunken and skips the selection highlight.
        if (section == m_pressedSection) {
            state |= QStyle::State_Sunken;
        } else if (highlightSections() && selectionModel()) {
            const bool selected = orientation() == Qt::Horizontal
                                      ? selectionModel()->columnIntersectsSelection(section, rootIndex())
                                      : selectionModel()->rowIntersectsSelection(section, rootIndex());
            if (selected)
                state |= QStyle::State_On;
        }
    }
    option.state |= state;
    const QVariant alignment = itemModel ? itemModel->headerData(section, orientation(), Qt::TextAlignmentRole) : QVariant();
    option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    option.iconAlignment = Qt::AlignVCenter;
    option.text = itemModel ? itemModel->headerData(section, orientation(), Qt::DisplayRole).toString() : QString();

    int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (isSortIndicatorShown() && isSortEnable(section)
        && (style()->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, this) & Qt::AlignVCenter))
        margin += style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    if (textElideMode() != Qt::ElideNone) {
        int room = 0;
        if (textElideMode() == Qt::ElideRight) {
            // Room for the extras is reserved only when eliding on the right. A section 150 wide
            // with a header margin of 4 and one tip label leaves 150 - 8 - 24 = 118 for the text;
            // without extras 15 is kept free instead.
            room = CalIconSectionSize(section);
            if (room == 0)
                room = 15;
        }
        option.text = fontMetrics().elidedText(option.text, textElideMode(), rect.width() - margin - room);
    }

    if (itemModel) {
        const QVariant decoration = itemModel->headerData(section, orientation(), Qt::DecorationRole);
        option.icon = qvariant_cast<QIcon>(decoration);
        // A model may supply its decoration as a pixmap instead of an icon.
        if (option.icon.isNull())
            option.icon = QIcon(qvariant_cast<QPixmap>(decoration));
        const QVariant foreground = itemModel->headerData(section, orientation(), Qt::ForegroundRole);
        if (foreground.canConvert<QBrush>())
            option.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
    }
    return option;
}

// The section's look under the style, on the model's background.
void CHeaderView::paintSectionBackground(QPainter *painter, QStyleOptionHeader option, int section) const
{
    const QAbstractItemModel *itemModel = model();
    painter->save();
    const QVariant background = itemModel ? itemModel->headerData(section, orientation(), Qt::BackgroundRole) : QVariant();
    if (background.canConvert<QBrush>()) {
        option.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
        option.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
        // Starts a patterned brush at the section's own corner, so the pattern does not depend on
        // where the section lies.
        painter->setBrushOrigin(option.rect.topLeft());
    }
    // Every section is drawn as if it stood alone, so its look does not vary with its place in the
    // row. The option is a copy, so these changes stay in here.
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.selectedPosition = QStyleOptionHeader::NextAndPreviousAreSelected;
    option.sortIndicator = QStyleOptionHeader::None;
    option.orientation = orientation();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

// The tips label, the sort image and the filter button beside the text.
void CHeaderView::placeSectionExtras(QPainter *painter, const QRect &rect, int section, int textWidth) const
{
    const bool rightToLeft = isRightToLeft();
    const int centreY = rect.center().y();
    painter->save();
    const struTipsLabel *tips = m_tipsLabels.value(section);
    const int tipsWidth = tips ? tips->label->width() : 0;
    if (tips) {
        CLabel *label = tips->label;
        // The label is a child widget, not paint, and is moved here so that it follows scrolling,
        // resizing and changes of the text.
        const int x = rightToLeft ? rect.right() - textWidth - label->width() - 16 : rect.left() + textWidth + 16;
        label->move(x, centreY - label->height() / 2 + 2);
    }
    const QString image = sortImage(section);
    if (!image.isEmpty()) {
        // The right-to-left offset of 36 is the gap of 12 plus the image's width of 24, because x
        // is the left edge in both layouts.
        const int x = rightToLeft ? rect.right() - textWidth - 36 - tipsWidth : rect.left() + textWidth + 12 + tipsWidth;
        const QRect iconRect(x, centreY - 10, kIconSize.width(), kIconSize.height());
        const QPixmap pixmap = GetSvgImageByDPR(image, kIconSize, devicePixelRatioF());
        style()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
    }
    if (CIconPushButton *filter = m_filterButtons.value(section)) {
        const int x = rightToLeft ? rect.left() + 12 : rect.right() - filter->width() - 12;
        filter->move(x, centreY - filter->height() / 2 + 2);
    }
    painter->restore();
}

// The separator goes over the section's background, so the style's fill
// cannot hide it.
void CHeaderView::paintSectionSeparator(QPainter *painter, const QRect &rect, int section) const
{
    // Separators stand between sections, so the last visible one has none at its trailing edge.
    if (section == lastVisibleSection())
        return;
    painter->save();
    painter->setPen(QPen(CTableProperty::Instance().m_TableSpliterColor, 1));
    const int x = isRightToLeft() ? rect.left() : rect.right();
    painter->drawLine(x, rect.center().y() - 8, x, rect.center().y() + 8);
    painter->restore();
}

} // namespace Tovalin
