/*
 * Drives a timeline with several recording rows: it puts a chart view beside a vertical scroll
 * bar, fills the view's series with rectangles, tags and locks, and turns mouse input into
 * panning, edge dragging and click signals. The constructor loads the series early, because later
 * calls look them up by type. ToChartTime and FromChartTime convert between epoch seconds and the
 * units of the horizontal axis, while vertically one unit is one pixel. Row top, row height and
 * row count are shared by the drawing and the scroll range. Thumbnails are dropped and requested
 * again when the zoom, the filter or the size changes.
 */
#include "timeslider/MultiTimeSlider.h"

#include "timeslider/AxisSeries.h"
#include "timeslider/BackGroundSeries.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/LineSeries.h"
#include "timeslider/LockSeries.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/RectSeries.h"
#include "timeslider/TagLockEditSeries.h"
#include "timeslider/TagSeries.h"
#include "timeslider/ThumbnailWraper.h"
#include "timeslider/TimeRectSeries.h"
#include "timeslider/TimeSliderFilterPopup.h"
#include "widgets/ScrollBar.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

namespace {

// Looks up a series by its type number and casts it without a check, so T has to be the class that
// belongs to that number. Callers test the result for null before they use it.
template <typename T>
T *seriesOf(const CChartView *view, int type)
{
    return view ? static_cast<T *>(view->GetSeries(type)) : nullptr;
}

} // namespace

// The view handed to the base is created here as a CMultiChartView, which is what makes the
// static_cast of GetChartView valid. A different view class passed to the base would break every
// use of m_pMultiView.
CMultiTimeSlider::CMultiTimeSlider(QWidget *parent)
    : CTimeSlider(new CMultiChartView(parent), parent)
    , m_pMultiView(static_cast<CMultiChartView *>(GetChartView()))
    , m_pFilterPopup(new CTimeSliderFilterPopup(this))
    , m_pScrollBar(new CScrollBar(Qt::Vertical, this))
    , m_pHoverTimer(new QTimer(this))
{
    // Signals carry these types, and queued connections can only copy arguments whose type names
    // are registered.
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<size_t>("size_t");
    m_nZoomLevel = TimeSliderScale24Hour;

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pMultiView, 0, 0);
    layout->addWidget(m_pScrollBar, 0, 1);
    // One step is one row. SetShowIndex divides by this step to turn a scroll position into a row
    // number.
    m_pScrollBar->setSingleStep(m_nRowHeight);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiTimeSlider::OnScrollBarValueChanged);
    m_pScrollBar->hide();

    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalFilter, this, &CMultiTimeSlider::OnFilterTriggered);
    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalResized, this, &CMultiTimeSlider::OnFilterMenuResized);
    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalStorageTypeChanged, this,
            &CMultiTimeSlider::SignalStorageTypeChanged);

    // The view only reports gestures. Panning is handled in this class, while delayed release and
    // zoom go straight to slots of the base.
    connect(m_pMultiView, &CChartView::SignalMove, this, &CMultiTimeSlider::OnMove);
    connect(m_pMultiView, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
    connect(m_pMultiView, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
    connect(m_pMultiView, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    connect(m_pMultiView, &CMultiChartView::SignalFilterBtnClicked, this, &CMultiTimeSlider::OnPopupFilterMenu);
    connect(m_pMultiView, &CChartView::SignalCalendarBtnClicked, this, &CMultiTimeSlider::SignalPopupCalendar);
    connect(m_pMultiView, &CChartView::SignalCalendarDateChanged, this, &CMultiTimeSlider::SignalCalendarDateChanged);
    connect(m_pMultiView, &CChartView::SignalCalenderTimeChanged, this, &CMultiTimeSlider::SignalCalenderTimeChanged);
    // The filter button and SignalFilterRec lead to the same popup.
    connect(m_pMultiView, &CChartView::SignalFilterRec, this, &CMultiTimeSlider::OnPopupFilterMenu);

    // Rows are pixels: one unit a pixel, counted from the top.
    m_pMultiView->VerticalAxis()->SetReversed(false);
    m_pMultiView->VerticalAxis()->SetScaled(false);

    // Has to come before SetTimeSliderCount, which extends the background series that is added
    // here and does nothing to it if the lookup fails.
    LoadChartView();
    SetCalendarHide(true);
    SetTimeFilterHide(false);
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(m_nZoomLevel);
    SetTimeSliderCount(1);

    // Single shot, so one entry of the mouse leads to at most one OnHoverTimerOut. enterEvent
    // starts the timer and leaveEvent stops it.
    m_pHoverTimer->setSingleShot(true);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CMultiTimeSlider::OnHoverTimerOut);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
    // The filter sits on the application object, which outlives this widget, so it is taken off
    // only if it was really put there.
    if (m_bFilterInstalled)
        qApp->removeEventFilter(this);
    // The labels are children of the strip: drop them before it goes.
    m_mapThumbnails.clear();
    m_setRequested.clear();
    delete m_pWraper;
    m_pWraper = nullptr;
    m_listShownTypes.clear();
}

// Builds the series for the current row count. The tag and lock edit series is not among them;
// SetTagLockEditShow adds it on demand, so users of that series check for null.
void CMultiTimeSlider::LoadChartView()
{
    auto *background = new CBackGroundSeries;
    // One point per row at the row's top edge. SetTimeSliderCount later continues from the number
    // of points stored here.
    for (int row = 0; row < m_nRowCount; ++row)
        background->AppendRow(0, m_nTop + row * m_nRowHeight);
    m_pMultiView->AddSeries(background);
    auto *band = new CRectSeries;
    band->SetHeight(m_nTop);
    m_pMultiView->AddSeries(band);
    // One rectangle layer per row, added in row order. AddTime and ClearTime take the layer at
    // index n as row n, so this order must be kept.
    for (int row = 0; row < m_nRowCount; ++row) {
        auto *rects = new CTimeRectSeries;
        rects->m_bAxisY = true;
        m_pMultiView->AddSeries(rects);
    }
    m_pMultiView->AddSeries(new CAxisSeries(m_nConstructionOffset));
    auto *mouse = new CMouseTextSeries;
    // Places the mouse text 18 pixels above the first row, inside the band that m_nTop reserves.
    mouse->SetTextTop(m_nTop - 18);
    m_pMultiView->AddSeries(mouse);
    m_pMultiView->AddSeries(new CTagSeries);
    m_pMultiView->AddSeries(new CLockSeries);
}

// Merges repaint requests: while m_bRepaintPosted is up, further calls return at once. This lets
// AddTime run over many rows without a repaint request for each of them.
void CMultiTimeSlider::postRepaint()
{
    if (m_bRepaintPosted)
        return;
    // Raised before the call below, so a request that arrives from inside RepaintTimeSlider is
    // swallowed as well.
    m_bRepaintPosted = true;
    RepaintTimeSlider();
}

// Collects the rectangle layers afresh on each call. The position in the result is used as the row
// number.
QVector<CChartSeries *> CMultiTimeSlider::timeRectLayers() const
{
    QVector<CChartSeries *> layers;
    m_pMultiView->GetSeriesList(CChartSeries::TimeRectType, layers);
    return layers;
}

// Rows

void CMultiTimeSlider::SetTimeSliderCount(unsigned int count)
{
    // The limit is applied while the count is still unsigned, so a huge value becomes MaxRowCount
    // instead of turning negative in the cast.
    const int capped = static_cast<int>(qMin<unsigned int>(count, MaxRowCount));
    // The background keeps one point per row: the row's top, where its name goes.
    if (auto *background = seriesOf<CBackGroundSeries>(m_pMultiView, CChartSeries::BackGroundType)) {
        // Starts at the number of points already stored rather than at m_nRowCount, so a count
        // that falls and rises again does not add the same row twice.
        for (int row = background->RowCount(); row < capped; ++row)
            background->AppendRow(0, m_nTop + row * m_nRowHeight);
    }
    for (int i = m_nRowCount; i < capped; ++i) {
        auto *rects = new CTimeRectSeries;
        rects->m_bAxisY = true;
        m_pMultiView->AddSeries(rects);
    }
    m_nRowCount = capped;
    // The axis spans the band on top plus all rows. With a top of 26, a row height of 6 and 4 rows
    // it runs from 0 to 50. It has to be set before applyScrollRange, which reads the extent from
    // it.
    m_pMultiView->VerticalAxis()->SetRange(0, m_nRowHeight * m_nRowCount + m_nTop);
    m_pScrollBar->setValue(0);
    applyScrollRange();
}

int CMultiTimeSlider::GetTimeSliderCount() const
{
    return m_nRowCount;
}

int CMultiTimeSlider::GetHintHeight() const
{
    return m_nHintHeight;
}

int CMultiTimeSlider::GetTop() const
{
    return m_nTop;
}

int CMultiTimeSlider::GetRowHeight() const
{
    return m_nRowHeight;
}

// Compares the height of the content, read from the vertical axis, with the height of the widget.
// The bar is hidden when everything fits.
void CMultiTimeSlider::applyScrollRange()
{
    const ChartAxis *vertical = m_pMultiView->VerticalAxis();
    const int extent = static_cast<int>(vertical->m_dMaximum - vertical->m_dMinimum);
    if (extent <= height()) {
        m_pScrollBar->hide();
        return;
    }
    // The bar moves over the part that does not fit plus two pixels. Content of 300 in a widget of
    // 200 gives a range of 0 to 102.
    m_pScrollBar->setRange(0, extent - height() + 2);
    m_pScrollBar->show();
}

void CMultiTimeSlider::UpdateTimeSlider()
{
    applyScrollRange();
}

// Scrolls by sliding the axis window and keeping its span. A range of 0 to 300 with the bar at 40
// becomes 40 to 340. The span must not change, because applyScrollRange takes it as the content
// height.
void CMultiTimeSlider::OnScrollBarValueChanged(int value)
{
    ChartAxis *vertical = m_pMultiView->VerticalAxis();
    const double span = vertical->m_dMaximum - vertical->m_dMinimum;
    vertical->SetRange(value, value + span);
    postRepaint();
}

// Scrolls just when the row lies outside the four rows counted from the first one in view. With a
// step of 20 and the bar at 40, rows 2 to 5 leave it alone, while row 7 moves it to 80 and so
// becomes the fourth row.
void CMultiTimeSlider::SetShowIndex(unsigned int row)
{
    const int step = m_pScrollBar->singleStep();
    // Guards the division below against a step of zero.
    if (step <= 0)
        return;
    const int first = m_pScrollBar->value() / step;
    // Widened to a signed 64-bit value so that r - 3 can go below zero for the first rows; qMax
    // then brings it back to 0.
    const qint64 r = row;
    if (first <= r && r < first + 4)
        return;
    m_pScrollBar->setValue(static_cast<int>(step * qMax<qint64>(r - 3, 0)));
}

void CMultiTimeSlider::SetChartName(unsigned int row, const QString &name)
{
    if (auto *background = seriesOf<CBackGroundSeries>(m_pMultiView, CChartSeries::BackGroundType)) {
        const int count = background->GetChartNames().size();
        // A row past the end of the list is passed on as the end index: row 9 with two names
        // stored becomes 2. The comparison is unsigned, so a very large row cannot become a
        // negative index.
        background->InsertChartName(row > static_cast<unsigned int>(count) ? count : static_cast<int>(row), name);
    }
}

void CMultiTimeSlider::SetChartNames(const QStringList &names)
{
    if (auto *background = seriesOf<CBackGroundSeries>(m_pMultiView, CChartSeries::BackGroundType)) {
        // Unchanged names are skipped, so a caller may repeat the same list without marking the
        // background dirty.
        if (background->GetChartNames() != names) {
            background->SetChartNames(names);
            background->SetDirty();
        }
    }
}

void CMultiTimeSlider::SetCameraText(QString text)
{
    m_pMultiView->SetCameraName(text);
}

// Time data

void CMultiTimeSlider::AddTime(QVector<TimeSegmentParam> &segments, int row)
{
    const QVector<CChartSeries *> layers = timeRectLayers();
    if (row < 0 || row >= layers.size())
        return;
    m_bHasTimeData = true;
    // One list for each record type from 0 to 4. The type is used directly as the index below, so
    // a new type needs a larger array, a case label and a wider loop.
    QVector<TimeRectItem> lists[5];
    for (const TimeSegmentParam &segment : segments) {
        qint64 begin = 0;
        qint64 end = 0;
        if (!ClampToRange(segment.nBeginTime, segment.nEndTime, begin, end))
            continue;
        TimeRectItem item;
        // x is the time and y the pixel position of the row. With a top of 26 and a row height of
        // 6, row 2 reaches from 38 to 44.
        item.beginPoint = QPoint(static_cast<int>(begin), m_nTop + row * m_nRowHeight);
        item.endPoint = QPoint(static_cast<int>(end), m_nTop + (row + 1) * m_nRowHeight);
        item.brush = segment.brush;
        item.nType = segment.nRecordType;
        switch (segment.nRecordType) {
        case 0:
        case 1:
        case 2:
        case 4:
            lists[segment.nRecordType].append(item);
            break;
        case 3:
            // Drawn in both groups it belongs to.
            lists[3].append(item);
            lists[4].append(item);
            break;
        // Other record types are dropped, which also keeps the array index within bounds.
        default:
            break;
        }
    }
    CTimeRectSeries::TimeRectTable table;
    for (int type = 0; type < 5; ++type) {
        // Types without segments get no key in the table.
        if (!lists[type].isEmpty())
            table.insert(type, lists[type]);
    }
    static_cast<CTimeRectSeries *>(layers.at(row))->SetTimeRects(table);
    postRepaint();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QVector<TimeSegmentParam>> &rows)
{
    // Keys above MaxRowCount are turned into -1, which the overload for a single row rejects.
    // Without this, a large unsigned key could wrap in the cast.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        AddTime(it.value(), it.key() > static_cast<unsigned int>(MaxRowCount) ? -1 : static_cast<int>(it.key()));
}

void CMultiTimeSlider::AddTag(QVector<TimeSegmentParam> &tags)
{
    auto *layer = seriesOf<CTagSeries>(m_pMultiView, CChartSeries::TagType);
    if (!layer)
        return;
    // Tags occupy a fixed strip from 12 to 28 in y, whatever their row. Only the part that
    // ClampToRange leaves is stored, and a tag it rejects is skipped.
    for (const TimeSegmentParam &tag : tags) {
        qint64 begin = 0;
        qint64 end = 0;
        if (!ClampToRange(tag.nBeginTime, tag.nEndTime, begin, end))
            continue;
        layer->AddRecord(QPoint(static_cast<int>(begin), 12), QPoint(static_cast<int>(end), 28), tag.nId,
                         tag.strFirstText, tag.strSecondText);
    }
    postRepaint();
}

void CMultiTimeSlider::AddLock(QVector<TimeSegmentParam> &locks)
{
    auto *layer = seriesOf<CLockSeries>(m_pMultiView, CChartSeries::LockType);
    if (!layer)
        return;
    for (const TimeSegmentParam &lock : locks) {
        qint64 begin = 0;
        qint64 end = 0;
        if (!ClampToRange(lock.nBeginTime, lock.nEndTime, begin, end))
            continue;
        // Locks start at y 30, just below the tag strip, and reach down to the bottom edge of the
        // first row.
        layer->AddRecord(QPoint(static_cast<int>(begin), 30), QPoint(static_cast<int>(end), m_nTop + m_nRowHeight),
                         lock.nId, lock.strFirstText, lock.strSecondText);
    }
    postRepaint();
    // Sent after the whole batch has been stored, so a receiver that calls GetLockRecordData finds
    // the new locks.
    emit SignalUpadteLockFile();
}

// Clears the rectangles of one row together with everything the rows share: tags, locks, the list
// of shown types, the popup's record types and the thumbnails. If the row has no layer, the shared
// data is still cleared.
void CMultiTimeSlider::ClearTime(int row)
{
    m_bHasTimeData = false;
    if (CChartSeries *tags = m_pMultiView->GetSeries(CChartSeries::TagType))
        tags->Clear();
    if (CChartSeries *locks = m_pMultiView->GetSeries(CChartSeries::LockType))
        locks->Clear();
    const QVector<CChartSeries *> layers = timeRectLayers();
    if (row >= 0 && row < layers.size())
        layers.at(row)->Clear();
    ClearTimeLevel();
    if (CChartSeries *line = m_pMultiView->GetSeries(CChartSeries::LineType))
        line->ClearRowValue(row);
    postRepaint();
    ClearThumbnails();
}

// Empties the rectangles, tags and locks but, unlike ClearTime, leaves the shown types, the popup
// and the thumbnails as they are. Reset builds on this.
void CMultiTimeSlider::ClearAllTimeRectSeries()
{
    m_bHasTimeData = false;
    if (CChartSeries *tags = m_pMultiView->GetSeries(CChartSeries::TagType))
        tags->Clear();
    if (CChartSeries *locks = m_pMultiView->GetSeries(CChartSeries::LockType))
        locks->Clear();
    for (CChartSeries *layer : timeRectLayers())
        layer->Clear();
    if (CChartSeries *line = m_pMultiView->GetSeries(CChartSeries::LineType))
        line->ClearRowValue(-1);
    postRepaint();
}

void CMultiTimeSlider::ClearTag()
{
    if (CChartSeries *tags = m_pMultiView->GetSeries(CChartSeries::TagType))
        tags->Clear();
    postRepaint();
}

void CMultiTimeSlider::ClearLock()
{
    if (CChartSeries *locks = m_pMultiView->GetSeries(CChartSeries::LockType))
        locks->Clear();
    postRepaint();
}

void CMultiTimeSlider::ClearSinglePlayLine(int row)
{
    if (CChartSeries *line = m_pMultiView->GetSeries(CChartSeries::LineType))
        line->ClearRowValue(row);
}

void CMultiTimeSlider::GetTagRecordData(QVector<RecordDataTag> &out)
{
    // Without a tag layer the caller's vector keeps its old content.
    if (auto *tags = seriesOf<CTagSeries>(m_pMultiView, CChartSeries::TagType))
        out = tags->GetRecords();
}

void CMultiTimeSlider::GetLockRecordData(QVector<RecordDataTag> &out)
{
    if (auto *locks = seriesOf<CLockSeries>(m_pMultiView, CChartSeries::LockType))
        out = locks->GetRecords();
}

// Record types and storage

void CMultiTimeSlider::applyShownTypes()
{
    for (CChartSeries *layer : timeRectLayers()) {
        static_cast<CTimeRectSeries *>(layer)->SetFilteredTypes(m_listShownTypes);
        // The layer keeps the columns it filled; a new filter fills anew.
        layer->SetDirty();
    }
}

void CMultiTimeSlider::AddTimeLevel(const QIcon &icon, const QString &text, int level)
{
    m_pFilterPopup->AddRecordType(icon, text, level);
}

// Adds levels to those already shown after taking out any -1 entry. Levels are not checked for
// duplicates; removeAll in SetFilteredLevels takes out every copy.
void CMultiTimeSlider::AddTimeLevels(const QList<int> &levels)
{
    m_listShownTypes.removeAll(-1);
    m_listShownTypes.append(levels);
    applyShownTypes();
}

void CMultiTimeSlider::ClearTimeLevel()
{
    m_listShownTypes.clear();
    applyShownTypes();
    m_pFilterPopup->ClearRecordTypes();
}

// The list names the levels to hide. Each one is unchecked in the popup and removed from the shown
// types, so the two stay in step.
void CMultiTimeSlider::SetFilteredLevels(const QList<int> &levels)
{
    // An empty list leaves the present filter alone; it does not mean that everything is to be
    // shown.
    if (levels.isEmpty())
        return;
    for (int level : levels) {
        m_pFilterPopup->SetTypeChecked(level, false);
        m_listShownTypes.removeAll(level);
    }
    applyShownTypes();
}

void CMultiTimeSlider::RemoveTimeByTimeLevel(int level, int row)
{
    const QVector<CChartSeries *> layers = timeRectLayers();
    if (row < 0 || row >= layers.size())
        return;
    m_listShownTypes.removeAll(level);
    static_cast<CTimeRectSeries *>(layers.at(row))->ClearTimeRects(level);
    postRepaint();
}

QList<int> CMultiTimeSlider::GetShownTimeLevels() const
{
    return m_listShownTypes;
}

void CMultiTimeSlider::SetStorageType(StorageSetting setting, int currentType, int currentId)
{
    m_pFilterPopup->SetStorageSetting(setting, currentType, currentId);
}

// Reads the shown types back from the popup's check marks. The list that came with the signal is
// just forwarded to listeners.
void CMultiTimeSlider::OnFilterTriggered(QList<int> listFiltered)
{
    m_pFilterPopup->GetCheckedTypes(m_listShownTypes);
    applyShownTypes();
    emit SignalFilterTriggered(listFiltered);
    postRepaint();
    // Thumbnails are renewed only while the popup is on screen.
    if (m_pFilterPopup->isVisible()) {
        m_setRequested.clear();
        m_mapThumbnails.clear();
        RequestThumbnailLater();
    }
}

void CMultiTimeSlider::OnPopupFilterMenu()
{
    if (m_pFilterPopup->IsEmpty())
        return;
    // The height is needed to place the popup, so the size has to be settled before the move.
    m_pFilterPopup->adjustSize();
    const QPoint cursor = QCursor::pos();
    // Puts the bottom edge of the popup at the cursor, so it opens upwards. With the cursor at y
    // 700 and a height of 200, the top lands at 500.
    m_pFilterPopup->move(cursor.x(), cursor.y() - m_pFilterPopup->height());
    m_pFilterPopup->show();
}

void CMultiTimeSlider::OnFilterMenuResized(QSize new_size, QSize old_size)
{
    Q_UNUSED(old_size)
    const QPoint cursor = QCursor::pos();
    // Uses the new height and the cursor position of this moment, so a popup that grows extends
    // upwards from the cursor.
    m_pFilterPopup->move(cursor.x(), cursor.y() - new_size.height());
}

// Chart view

void CMultiTimeSlider::SetCalendarHide(bool hide)
{
    m_pMultiView->SetCalendarBtnHide(hide);
}

void CMultiTimeSlider::SetTimeFilterHide(bool hide)
{
    m_pMultiView->SetFilterFrameHide(hide);
}

void CMultiTimeSlider::SetFilterBtnVisible(bool visible)
{
    m_pMultiView->SetFilterBtnVisible(visible);
}

void CMultiTimeSlider::SetCurrentTime(const QDateTime &dt)
{
    OnPlayTime(dt);
}

// Finds the visible time span by converting the first and last pixel column inside the margins
// back to time. With margins of 10 and 20 and a width of 800, these are columns 10 and 789.
void CMultiTimeSlider::GetCurrentTimeRange(QDateTime &begin, QDateTime &end)
{
    int left = 0;
    int right = 0;
    m_pMultiView->GetMargins(left, right);
    const int w = m_pMultiView->GetChartRect().width();
    const ChartAxis *axis = m_pMultiView->HorizontalAxis();
    begin = QDateTime::fromSecsSinceEpoch(FromChartTime(axis->PixelToValue(left)));
    end = QDateTime::fromSecsSinceEpoch(FromChartTime(axis->PixelToValue(w - 1 + left - right)));
}

// Play position

void CMultiTimeSlider::SetPlayTime(unsigned int row, unsigned int time, bool follow)
{
    // This one value is ignored entirely: neither the play position nor the edit series changes.
    if (time == 0xFFFFFFFFu)
        return;
    qint64 t = time;
    // The time is kept inside the slider's range, but only when both ends are valid. A time before
    // the range becomes its begin, one after it becomes its end.
    if (m_dtRangeBegin.isValid() && m_dtRangeEnd.isValid())
        t = qBound(m_dtRangeBegin.toSecsSinceEpoch(), t, m_dtRangeEnd.toSecsSinceEpoch());
    // While tag and lock editing is open, its series gets the play time of the row too, in axis
    // units.
    if (CChartSeries *edit = m_pMultiView->GetSeries(CChartSeries::TagLockEditType))
        edit->SetRowValue(static_cast<int>(row), ToChartTime(t));
    OnPlayTime(static_cast<uint>(t));
    const ChartAxis *axis = m_pMultiView->HorizontalAxis();
    const double chartTime = ToChartTime(t);
    if (follow && (chartTime < axis->m_dMinimum || chartTime > axis->m_dMaximum))
        OnPlayTime(static_cast<uint>(t));
    postRepaint();
    update();
}

// Whether the middle line is shown serves as the synchronised state itself; no second flag is
// kept. The line series gives up its row values before the shared line appears.
void CMultiTimeSlider::OpenSynTime()
{
    if (m_pMultiView->GetShowMidLine())
        return;
    if (CChartSeries *line = m_pMultiView->GetSeries(CChartSeries::LineType))
        line->ClearRowValue(-1);
    m_pMultiView->SetShowMidLine(true);
    postRepaint();
}

void CMultiTimeSlider::CloseSynTime()
{
    if (!m_pMultiView->GetShowMidLine())
        return;
    m_pMultiView->SetShowMidLine(false);
    postRepaint();
}

bool CMultiTimeSlider::IsSyncTime()
{
    return m_pMultiView->GetShowMidLine();
}

// Ignored while the middle line is hidden, so callers need not ask IsSyncTime first.
void CMultiTimeSlider::SetSyncTime(unsigned int time)
{
    if (m_pMultiView->GetShowMidLine())
        OnPlayTime(time);
}

// Zoom and look

void CMultiTimeSlider::SetSpanType(TimeSliderOneScale level)
{
    // Compares with the level stored for Reset, not with the current zoom. If the user has zoomed
    // since, passing the same level again changes nothing, and Reset is the way back to it.
    if (level == m_nResetLevel)
        return;
    m_nResetLevel = level;
    m_nZoomLevel = level;
    ShowZoomByType(level);
    postRepaint();
}

int CMultiTimeSlider::GetSpanType() const
{
    return m_nResetLevel;
}

// Drops the data, returns to today's date and restores the level last given to SetSpanType, not
// the one reached by zooming.
void CMultiTimeSlider::Reset()
{
    ClearAllTimeRectSeries();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    m_nZoomLevel = m_nResetLevel;
    ShowZoomByType(m_nZoomLevel);
    postRepaint();
}

void CMultiTimeSlider::ZoomIn()
{
    // Does nothing at TimeSliderScale24Hour or below, so thumbnails are not thrown away for a zoom
    // that cannot happen. ZoomOut has its limit at the other end, TimeSliderScale12Minute.
    if (m_nZoomLevel <= TimeSliderScale24Hour)
        return;
    CTimeSlider::ZoomIn();
    m_setRequested.clear();
    m_mapThumbnails.clear();
    RequestThumbnailLater();
}

void CMultiTimeSlider::ZoomOut()
{
    if (m_nZoomLevel >= TimeSliderScale12Minute)
        return;
    CTimeSlider::ZoomOut();
    // The set and the map are emptied together, so the delayed request starts from nothing instead
    // of mixing in entries from the previous zoom level.
    m_setRequested.clear();
    m_mapThumbnails.clear();
    RequestThumbnailLater();
}

// Switches to a flat layout with a band of 26 pixels and rows of 6. The literals 26, 6 and 32 in
// this method repeat the three members set at its start, with 32 being 26 + 6, so a change to one
// has to be carried through all of them.
void CMultiTimeSlider::SetShowSimplifyMode()
{
    m_bSimplify = true;
    m_pMultiView->SetSimplifyMode();
    m_nTop = 26;
    m_nRowHeight = 6;
    m_nHintHeight = 32;
    if (CChartSeries *background = m_pMultiView->GetSeries(CChartSeries::BackGroundType))
        background->SetRowValues(0, 0, 26);
    if (CChartSeries *line = m_pMultiView->GetSeries(CChartSeries::LineType))
        line->SetRowValues(0, -1, 26);
    if (auto *band = seriesOf<CRectSeries>(m_pMultiView, CChartSeries::RectType))
        band->SetHeight(32);
    if (auto *axis = seriesOf<CAxisSeries>(m_pMultiView, CChartSeries::AxisType)) {
        axis->SetLabelAlignment(1);
        axis->SetLabelInterval(4);
    }
    auto *mouse = seriesOf<CMouseTextSeries>(m_pMultiView, CChartSeries::MouseTextType);
    if (!mouse) {
        mouse = new CMouseTextSeries;
        m_pMultiView->AddSeries(mouse);
    }
    // Gives 26 - 6 - 8 = 12, which is why the members have to be changed before this line.
    mouse->SetTextTop(m_nTop - m_nRowHeight - 8);
    if (auto *edit = seriesOf<CTagLockEditSeries>(m_pMultiView, CChartSeries::TagLockEditType))
        edit->SetHandleBottom(32);
    // The same formula as in SetTimeSliderCount, written with the new sizes: 4 rows give 4 * 6 +
    // 26 = 50.
    m_pMultiView->VerticalAxis()->SetRange(0, m_nRowCount * 6 + 26);
    m_pScrollBar->setValue(0);
    postRepaint();
}

bool CMultiTimeSlider::IsSimplifyMode() const
{
    return m_bSimplify;
}

// Tag and lock editing

void CMultiTimeSlider::SetTagLockEditShow(bool show)
{
    if (!show)
        return;
    auto *edit = new CTagLockEditSeries;
    edit->AppendRow(-1, m_nTop);
    m_pMultiView->AddSeries(edit);
}

// Takes effect only once SetTagLockEditShow(true) has added the edit series; before that it
// returns without storing the time.
void CMultiTimeSlider::SetTagLockEditTime(unsigned int row, unsigned int time)
{
    auto *edit = seriesOf<CTagLockEditSeries>(m_pMultiView, CChartSeries::TagLockEditType);
    if (!edit)
        return;
    edit->RequestAnchor();
    edit->SetRowValue(static_cast<int>(row), ToChartTime(time));
}

void CMultiTimeSlider::SetTagLockTimeRange(const QDateTime &begin, const QDateTime &end, bool fixed)
{
    if (auto *edit = seriesOf<CTagLockEditSeries>(m_pMultiView, CChartSeries::TagLockEditType)) {
        // The series works in whole axis units, so both ends are converted from epoch seconds and
        // cut to integers.
        edit->SetTimeRange(static_cast<qint64>(ToChartTime(begin.toLocalTime().toSecsSinceEpoch())),
                           static_cast<qint64>(ToChartTime(end.toLocalTime().toSecsSinceEpoch())), fixed);
    }
    postRepaint();
}

QPoint CMultiTimeSlider::GetTagRecordDataPoint(RecordDataTag &record)
{
    auto *tags = seriesOf<CTagSeries>(m_pMultiView, CChartSeries::TagType);
    // QPoint(0, 0) is the answer when there is no tag layer.
    return tags ? tags->GetRecordPoint(record) : QPoint(0, 0);
}

QPoint CMultiTimeSlider::GetLockRecordDataPoint(RecordDataTag &record)
{
    auto *locks = seriesOf<CLockSeries>(m_pMultiView, CChartSeries::LockType);
    return locks ? locks->GetRecordPoint(record) : QPoint(0, 0);
}

int CMultiTimeSlider::GetXByTime(qint64 time)
{
    // The value goes to the axis without ToChartTime, unlike in SetPlayTime, so it has to be in
    // axis units already.
    return m_pMultiView->HorizontalAxis()->ValueToPixel(static_cast<double>(time));
}

CScrollBar *CMultiTimeSlider::GetScrollBar() const
{
    return m_pScrollBar;
}

CTimeSliderFilterPopup *CMultiTimeSlider::GetFilterPopup() const
{
    return m_pFilterPopup;
}

CMultiChartView *CMultiTimeSlider::GetMultiChartView() const
{
    return m_pMultiView;
}

// Mouse

qint64 CMultiTimeSlider::timeAtX(double x) const
{
    const QRect chart = m_pMultiView->GetChartRect();
    const ChartAxis *axis = m_pMultiView->HorizontalAxis();
    // A chart without width would mean a division by zero, so the left end of the axis is returned
    // instead.
    if (chart.width() <= 0)
        return static_cast<qint64>(axis->m_dMinimum);
    return static_cast<qint64>((axis->m_dMaximum - axis->m_dMinimum) * (x - chart.left()) / chart.width()
                               + axis->m_dMinimum);
}

QRect CMultiTimeSlider::hoverBand() const
{
    int left = 0;
    int right = 0;
    m_pMultiView->GetMargins(left, right);
    const int w = m_pMultiView->GetChartRect().width();
    // A QRect made from two points includes both corners, hence the - 1 on each side. With a hint
    // height of 32 the band covers y 0 to 31.
    return QRect(QPoint(left, 0), QPoint(w - 1 + left - right, m_nHintHeight - 1));
}

// Starts a gesture and records its kind in the view's cursor shape, which the move and release
// handlers read back: a closed hand pans, an arrow marks a press on a tag or lock, and a
// horizontal size cursor drags an edge. Changing a cursor here therefore changes behaviour.
void CMultiTimeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Kept in this widget's coordinates, so mouseReleaseEvent maps it to the view again before hit
    // testing.
    m_ptPress = event->pos();
    const QPoint pos = m_pMultiView->mapFrom(this, event->pos());
    const QRect chart = m_pMultiView->GetChartRect();
    if (!chart.contains(pos) || chart.width() <= 0)
        return;
    m_bMoving = true;
    m_bGesture = true;
    ChartAxis *axis = m_pMultiView->HorizontalAxis();
    m_dPressMin = axis->m_dMinimum;
    m_dPressMax = axis->m_dMaximum;
    // The time between the chart's left edge and the press. With a span of 86400, a press 200
    // pixels into a chart 800 wide gives 21600.
    m_nPressOffset = static_cast<int>((m_dPressMax - m_dPressMin) * (pos.x() - chart.left()) / chart.width());
    Qt::CursorShape shape = Qt::ClosedHandCursor;
    int time = 0;
    auto *tags = seriesOf<CTagSeries>(m_pMultiView, CChartSeries::TagType);
    auto *locks = seriesOf<CLockSeries>(m_pMultiView, CChartSeries::LockType);
    if ((tags && tags->HitTest(pos, time)) || (locks && locks->HitTest(pos, time)))
        shape = Qt::ArrowCursor;
    // Tested after tags and locks, so a handle lying over one of them wins. If both handles
    // contain the point, the left one is dragged.
    if (auto *edit = seriesOf<CTagLockEditSeries>(m_pMultiView, CChartSeries::TagLockEditType)) {
        const bool left = edit->GetLeftHandleRect().contains(pos);
        if (left || edit->GetRightHandleRect().contains(pos)) {
            shape = Qt::SizeHorCursor;
            m_bLeftHandle = left;
        }
    }
    m_pMultiView->setCursor(shape);
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent *event)
{
    m_ptMouse = event->pos();
    const QPoint pos = m_pMultiView->mapFrom(this, event->pos());
    const QRect chart = m_pMultiView->GetChartRect();
    ChartAxis *axis = m_pMultiView->HorizontalAxis();
    auto *edit = seriesOf<CTagLockEditSeries>(m_pMultiView, CChartSeries::TagLockEditType);
    if (m_bMoving && m_bGesture && chart.width() > 0) {
        const Qt::CursorShape shape = m_pMultiView->cursor().shape();
        if (shape == Qt::SizeHorCursor) {
            const qint64 t = timeAtX(pos.x());
            // timeAtX can return a negative value left of the chart. It is tested before the cast,
            // which would otherwise turn it into a huge unsigned time. The signal goes out only if
            // MoveEdge reports success.
            if (edit && t >= 0 && edit->MoveEdge(static_cast<quint64>(t), m_bLeftHandle))
                emit SignalTagLockTimeRangeChanged(QDateTime::fromSecsSinceEpoch(FromChartTime(t)), m_bLeftHandle);
            postRepaint();
            return;
        }
        // A press on a tag or lock began with an arrow. The first move replaces it here, so the
        // gesture becomes a pan and the release no longer counts as a click on the record.
        m_pMultiView->setCursor(Qt::ClosedHandCursor);
        // The whole distance since the press, not the step since the last event. With a press
        // offset of 21600 and the mouse now 300 pixels into a chart 800 wide that spans 86400, it
        // is 32400 - 21600 = 10800.
        const double shift = (axis->m_dMaximum - axis->m_dMinimum) * (pos.x() - chart.left()) / chart.width()
                             - m_nPressOffset;
        panFromPress(shift);
        postRepaint();
        return;
    }
    OnUpdateTimeSlider();
    if (edit && edit->HitHandle(pos))
        m_pMultiView->setCursor(Qt::SizeHorCursor);
    else if (hoverBand().contains(pos))
        m_pMultiView->setCursor(Qt::OpenHandCursor);
    int time = 0;
    auto *tags = seriesOf<CTagSeries>(m_pMultiView, CChartSeries::TagType);
    auto *locks = seriesOf<CLockSeries>(m_pMultiView, CChartSeries::LockType);
    // Checked last, so the arrow over a tag or lock replaces a cursor chosen above.
    if ((tags && tags->HitTest(pos, time)) || (locks && locks->HitTest(pos, time)))
        m_pMultiView->setCursor(Qt::ArrowCursor);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = m_pMultiView->mapFrom(this, event->pos());
    if (m_bMoving && m_bGesture) {
        const Qt::CursorShape shape = m_pMultiView->cursor().shape();
        // An arrow at this point means the button went down on a tag or lock and the mouse has not
        // moved since.
        if (shape == Qt::ArrowCursor) {
            const QPoint press = m_pMultiView->mapFrom(this, m_ptPress);
            int time = 0;
            RecordDataTag record;
            auto *tags = seriesOf<CTagSeries>(m_pMultiView, CChartSeries::TagType);
            auto *locks = seriesOf<CLockSeries>(m_pMultiView, CChartSeries::LockType);
            // HitTest supplies the time with which FindRecord looks up the record, so the order of
            // the conditions matters. Tags are tried before locks, and at most one of the two
            // signals is sent.
            if (tags && tags->HitTest(press, time) && tags->FindRecord(time, record)) {
                ClearThumbnails();
                emit SignalTagClicked(m_ptPress, static_cast<size_t>(record.nId));
            } else if (locks && locks->HitTest(press, time) && locks->FindRecord(time, record)) {
                ClearThumbnails();
                emit SignalLockClicked(m_ptPress, static_cast<size_t>(record.nId));
            }
        }
        // A pan that ends and a click on a record both report the current time, the latter after
        // its own signal. Dragging a handle has the size cursor and reports no click.
        if (shape == Qt::ClosedHandCursor || shape == Qt::ArrowCursor) {
            const time_t t = static_cast<time_t>(CurrentTime().toSecsSinceEpoch());
            emit SignalMouseClick(t);
            emit SignalMouseClick(0, t);
            m_pMultiView->setCursor(Qt::ArrowCursor);
        }
    }
    // Lowered for every left release, including one outside the chart, so a later move cannot
    // continue the old gesture.
    m_bMoving = false;
    m_bGesture = false;
    if (m_pMultiView->GetChartRect().contains(pos)) {
        if (CChartSeries *mouse = m_pMultiView->GetSeries(CChartSeries::MouseTextType))
            mouse->Clear();
        postRepaint();
    }
}

void CMultiTimeSlider::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit SignalMouseEnter();
    // The timer is started only when no thumbnail strip exists yet and the window is active.
    // Leaving within 300 milliseconds stops it again, so a brief pass of the mouse opens nothing.
    if (!m_pWraper && window()->isActiveWindow())
        m_pHoverTimer->start(300);
}

void CMultiTimeSlider::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    if (CChartSeries *mouse = m_pMultiView->GetSeries(CChartSeries::MouseTextType))
        mouse->Clear();
    // Both timers are stopped so that neither fires for a mouse that has already gone.
    m_pUpdateTimer->stop();
    m_pHoverTimer->stop();
    emit SignalMouseLeave();
    m_pMultiView->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    postRepaint();
}

// Only the gesture flags are lowered; the event still goes on to the base class. The next move is
// then treated as plain hovering, even with the button held down.
bool CMultiTimeSlider::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::ActivationChange) {
        // A gesture cannot outlive the window's activation.
        m_bMoving = false;
        m_bGesture = false;
    }
    return CTimeSlider::event(event);
}

void CMultiTimeSlider::resizeEvent(QResizeEvent *event)
{
    CTimeSlider::resizeEvent(event);
    // Runs after the base has handled the resize. The scroll range depends on height(), so it has
    // to be worked out again for each new size.
    UpdateTimeSlider();
    // An existing strip is moved to fit the new size and its thumbnails are requested afresh.
    // Without a strip there is nothing to renew.
    if (m_pWraper) {
        MoveThumbnailWraper();
        m_setRequested.clear();
        m_mapThumbnails.clear();
        RequestThumbnailLater();
    }
}

} // namespace Tovalin
