#pragma once

#include "foundation/Global.h"

#include <QtCore/QDateTime>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

QT_BEGIN_NAMESPACE
class QTimer;
QT_END_NAMESPACE

namespace Tovalin {

class CChartView;

// The base of the playback time sliders: a day range and the chart-time
// limits derived from it, the zoom level, the play time and the panning
// state. Every change of the visible window ends in a posted rebuild of the
// chart view's picture.
//
// Chart time is time_t plus the change of the local zone's offset since the
// slider was built, so a zone change (daylight saving, a host setting) keeps
// the drawn segments under the labels of their new local time.
class TOVALIN_EXPORT CTimeSlider : public QFrame
{
    Q_OBJECT

public:
    // The view becomes a child of the slider; the subclass lays it out.
    CTimeSlider(CChartView *view, QWidget *parent = nullptr);
    ~CTimeSlider() override;

    void SetTimeRange(const QDate &begin, const QDate &end);
    // The range begin and the last second of the range.
    void GetTimeRange(QDateTime &begin, QDateTime &end);
    QDateTime CurrentTime() const;
    CChartView *GetChartView() const;

    static int GetOneStepSpan(int level);
    static int GetLeftSpace(int level);

    int GetZoomLevel() const;
    bool IsMoving() const;
    qint64 GetLowerLimit() const;
    qint64 GetUpperLimit() const;
    int GetConstructionOffset() const;
    // Chart time of a time_t, and back, by today's zone offset.
    double ToChartTime(qint64 time) const;
    qint64 FromChartTime(double chartTime) const;
    // Clamps a segment to the day range and turns it into chart time;
    // false when the segment lies outside the range.
    bool ClampToRange(qint64 begin, qint64 end, qint64 &chartBegin, qint64 &chartEnd) const;

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

public slots:
    void OnPlayTime(QDateTime dtCur);
    void OnPlayTime(uint uTime);
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

protected:
    virtual void Reset();
    virtual void ZoomIn();
    virtual void ZoomOut();

    void wheelEvent(QWheelEvent *event) override;

    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    QRect GetCameraNameRect() const;
    void Clear();
    void RepaintTimeSlider();
    // Shows the window centre as the play-line text and current date-time.
    void showWindowCentre();
    // Shifts the window of the press by shift seconds (positive: towards
    // earlier times), so that the play line stays within the day range and
    // the level's left space; then shows the new centre.
    void panFromPress(double shift);

    QPointer<CChartView> m_pChartView;
    bool m_bMoving = false;
    int m_nConstructionOffset;
    QDateTime m_dtRangeBegin;
    QDateTime m_dtRangeEnd;
    qint64 m_nLowerLimit;
    qint64 m_nUpperLimit;
    qint64 m_nPlayTime = 0;
    int m_nZoomLevel = 7;
    int m_nPressOffset = 0;
    QPoint m_ptMouse;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    QTimer *m_pUpdateTimer;
};

} // namespace Tovalin
