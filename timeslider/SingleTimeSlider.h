#pragma once

#include "timeslider/TimeSlider.h"
#include "timeslider/TimeSliderData.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QList>
#include <QtGui/QBrush>

#include <ctime>

namespace Tovalin {

class CSingleChartView;

// The one-row timeline of a play window: a groove with the recorded
// segments of one channel, the time axis and the time under the pointer.
// The user drags the timeline and releases to seek, or clicks the segment
// band to seek to the clicked time. The normal size shows 24 hours without
// zoom buttons; the enlarged size shows them and at least level 9.
class TOVALIN_EXPORT CSingleTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    using TimeSegmentParam = struTimeSliderData::TimeSegmentParam;

    explicit CSingleTimeSlider(QWidget *parent = nullptr);
    ~CSingleTimeSlider() override;

    // Adds to the segments already shown.
    void AddTime(QList<TimeSegmentParam> &segments);
    void AddTime(const QDateTime &begin, const QDateTime &end, const QBrush &brush, const QBrush &secondBrush,
                 int type);
    void Reset() override;
    CSingleChartView *GetSingleChartView() const;

signals:
    void SignalMouseClick(time_t tmClick);

public slots:
    void ShowMaxsize();
    void ShowNormalSize();

protected:
    // A hook for subclasses that draw tags.
    virtual void LoadTagSeries();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void LoadChartView();
    bool overView(const QPoint &globalPos) const;
    void addRect(qint64 begin, qint64 end, const QBrush &brush, const QBrush &secondBrush, int type);

    CSingleChartView *m_pSingleView;
    QBasicTimer m_leaveTimer;
    // Only a gesture begun by a left press on the chart reports a seek.
    bool m_bGesture = false;
};

} // namespace Tovalin
