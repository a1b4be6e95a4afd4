#pragma once

#include "timeslider/TimeSlider.h"
#include "timeslider/TimeSliderData.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <ctime>

QT_BEGIN_NAMESPACE
class QMouseEvent;
class QPropertyAnimation;
QT_END_NAMESPACE

namespace Tovalin {

class CChartSeries;
class CMultiChartView;
class CScrollBar;
class CThumbnailWraper;
class CTimeSilderPictureLabel;
class CTimeSliderFilterPopup;

// The playback timeline of up to 64 channels: one row a channel under a
// common time axis, segments coloured by record type, tags and locks above
// the rows, a record-type and storage filter pop-up, an optional editor of a
// tag or lock time range and a strip of hover thumbnails that the host
// supplies on request.
//
// The user pans the timeline under the play line and releases to seek.
// Every time crossing the interface is a time_t; inside the chart it is
// chart time (see CTimeSlider).
class TOVALIN_EXPORT CMultiTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    using TimeSegmentParam = struTimeSliderData::TimeSegmentParam;
    using ThumbnailMap = QMap<qint64, QSharedPointer<CTimeSilderPictureLabel>>;

    static constexpr int MaxRowCount = 64;

    explicit CMultiTimeSlider(QWidget *parent = nullptr);
    ~CMultiTimeSlider() override;

    // Rows shown, at most 64; layers are added, never removed.
    void SetTimeSliderCount(unsigned int count);
    int GetTimeSliderCount() const;
    int GetHintHeight() const;
    // Pixel row of the first channel row, and the height of one row.
    int GetTop() const;
    int GetRowHeight() const;
    // Scrolls so that the row is among the four shown first.
    void SetShowIndex(unsigned int row);
    void SetChartName(unsigned int row, const QString &name);
    void SetChartNames(const QStringList &names);
    void SetCameraText(QString text);

    // Replaces the row's segments.
    void AddTime(QVector<TimeSegmentParam> &segments, int row);
    void AddTime(QMap<unsigned int, QVector<TimeSegmentParam>> &rows);
    // Adds to the tags (locks) already shown.
    void AddTag(QVector<TimeSegmentParam> &tags);
    void AddLock(QVector<TimeSegmentParam> &locks);
    void ClearTime(int row);
    void ClearAllTimeRectSeries();
    void ClearTag();
    void ClearLock();
    void ClearSinglePlayLine(int row);
    void GetTagRecordData(QVector<RecordDataTag> &out);
    void GetLockRecordData(QVector<RecordDataTag> &out);

    void AddTimeLevel(const QIcon &icon, const QString &text, int level);
    void AddTimeLevels(const QList<int> &levels);
    void ClearTimeLevel();
    void SetFilteredLevels(const QList<int> &levels);
    void RemoveTimeByTimeLevel(int level, int row);
    QList<int> GetShownTimeLevels() const;
    void SetStorageType(StorageSetting setting, int currentType, int currentId);

    void SetCalendarHide(bool hide);
    void SetTimeFilterHide(bool hide);
    void SetFilterBtnVisible(bool visible);
    void SetCurrentTime(const QDateTime &dt);
    void GetCurrentTimeRange(QDateTime &begin, QDateTime &end);

    void SetPlayTime(unsigned int row, unsigned int time, bool follow);
    void OpenSynTime();
    void CloseSynTime();
    bool IsSyncTime();
    void SetSyncTime(unsigned int time);

    void SetSpanType(TimeSliderOneScale level);
    int GetSpanType() const;
    void Reset() override;
    void SetShowSimplifyMode();
    bool IsSimplifyMode() const;

    // The editor of a tag or lock time range, drawn over everything.
    void SetTagLockEditShow(bool show);
    void SetTagLockEditTime(unsigned int row, unsigned int time);
    void SetTagLockTimeRange(const QDateTime &begin, const QDateTime &end, bool fixed);
    QPoint GetTagRecordDataPoint(RecordDataTag &record);
    QPoint GetLockRecordDataPoint(RecordDataTag &record);
    // The x pixel of a chart time.
    int GetXByTime(qint64 time);

    // Hover thumbnails: the height of a picture (0: none are asked for).
    void SetThumbnailHeight(int height);
    int GetThumbnailHeight() const;
    int GetThumbnailWidth() const;
    void SetThumbnailSurpot(bool support);
    void SetAllwaysShow(bool show);
    bool IsAllwaysShow();
    CThumbnailWraper *ThumbnailWraper();
    // The strip when it exists, without creating one.
    CThumbnailWraper *CurrentThumbnailWraper() const;
    QPropertyAnimation *ShowThumbnailAnimation();
    QPropertyAnimation *HideThumbnailAnimation();
    // The host's answer to SignalThumbnail (true, time).
    void ShowThumbnail(qint64 time, const QPixmap &picture);
    void ShowThumbnail(const QPixmap &picture);
    void ClearThumbnails();
    void RequestThumbnailLater();
    const ThumbnailMap &GetThumbnails() const;
    QList<qint64> GetRequestedTimes() const;

    CScrollBar *GetScrollBar() const;
    CTimeSliderFilterPopup *GetFilterPopup() const;
    CMultiChartView *GetMultiChartView() const;

signals:
    void SignalMouseClick(time_t tmClick);
    void SignalMouseClick(int, time_t tmClick);
    void SignalSelect(int, time_t tmBegin, time_t tmEnd);
    void SignalClicked(int);
    void SignalPopupCalendar();
    void SignalCalendarDateChanged(QDate dtDate);
    void SignalCalenderTimeChanged(QDateTime qDateTime);
    void SignalFilterTriggered(QList<int> listFiltered);
    void SignalThumbnail(bool bShow, time_t tmClick);
    void SignalThumbnail(bool bShow);
    void SignalTagClicked(QPoint ptMousePos, size_t szIndex);
    void SignalLockClicked(QPoint ptMousePos, size_t szIndex);
    void SignalTagLockTimeRangeChanged(QDateTime dtDateTime, bool bLeft);
    void SignalUpadteLockFile();
    void SignalStorageTypeChanged(int iStorageType, int iStorageid);

public slots:
    void OnPopupFilterMenu();
    void OnFilterTriggered(QList<int> listFiltered);
    void OnScrollBarValueChanged(int value);

protected:
    void changeEvent(QEvent *event) override;
    void ZoomIn() override;
    void ZoomOut() override;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnHoverTimerOut();
    void OnMove();
    void OnThumbnailsHided();
    void OnThumbnailClicked();
    void OnFilterMenuResized(QSize new_size, QSize old_size);
    void ShowThumbnails();
    void HideThumbnails();

private:
    void retranslate();
    void LoadChartView();
    // One rebuild for every change made before the event loop runs.
    void postRepaint();
    QVector<CChartSeries *> timeRectLayers() const;
    void UpdateTimeSlider();
    void applyScrollRange();
    void applyShownTypes();
    void restartHoverTimer(int msec);
    bool thumbnailsWanted() const;
    QRect hoverBand() const;
    qint64 timeAtX(double x) const;

    void MoveThumbnailWraper();
    void MoveThumbnails();
    ThumbnailMap::iterator MoveThumbnail(ThumbnailMap::iterator it);
    void TryRequestThumbnailsAfter(int x);
    void TryRequestThumbnailsBefore(int x);
    bool GetValidePosX(int &x, qint64 time);
    qint64 GetFirstValideTimeAfter(int x);
    qint64 GetFirstValideTimeBefore(int x);
    void requestThumbnail(qint64 time);
    bool thumbnailFilterEvent(QObject *watched, QEvent *event);
    void thumbnailMouseMove(const QPoint &global);
    void resizeThumbnailStrip(const QPoint &global);
    bool thumbnailMousePress(const QMouseEvent *mouse);
    void thumbnailMouseRelease(const QPoint &global);
    void thumbnailApplicationState(Qt::ApplicationState state);
    void thumbnailLeave();

    CMultiChartView *m_pMultiView;
    CTimeSliderFilterPopup *m_pFilterPopup;
    CScrollBar *m_pScrollBar;
    QPoint m_ptPress;
    int m_nRowCount = 1;
    int m_nTop = 24;
    int m_nRowHeight = 20;
    int m_nResetLevel = TimeSliderScale24Hour;
    QList<int> m_listShownTypes;
    int m_nHintHeight = 44;
    QTimer *m_pHoverTimer;
    bool m_bLeftHandle = false;
    bool m_bSimplify = false;
    bool m_bHasTimeData = false;
    // A gesture runs only from a left press on the chart to its release.
    bool m_bGesture = false;

    ThumbnailMap m_mapThumbnails;
    int m_nThumbnailHeight = 0;
    int m_nThumbnailWidth = 200;
    QSet<qint64> m_setRequested;
    CThumbnailWraper *m_pWraper = nullptr;
    bool m_bResizing = false;
    QPropertyAnimation *m_pHideAnimation = nullptr;
    QPropertyAnimation *m_pShowAnimation = nullptr;
    bool m_bSupport = true;
    bool m_bReshow = false;
    QPointer<QWidget> m_pLastWindow;
    bool m_bFilterInstalled = false;
    bool m_bRepaintPosted = false;
};

} // namespace Tovalin
