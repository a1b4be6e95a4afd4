#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

#include <QtCore/QRect>

namespace Tovalin {

// The two drag handles at the ends of the tag or lock range being edited.
// While the layer is drawn the segment layers dim everything outside the
// range. A row value (the edited marker's time) anchors the range to
// that time ± 30 s at the next draw after RequestAnchor().
class TOVALIN_EXPORT CTagLockEditSeries : public CChartSeries
{
public:
    CTagLockEditSeries();
    ~CTagLockEditSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    // With fixed, later anchor requests keep this range.
    void SetTimeRange(qint64 begin, qint64 end, bool fixed);
    void RequestAnchor();
    void GetTimeRange(uint &begin, uint &end) const;
    // False until SetTimeRange or an anchoring draw gave the range a value.
    bool HasTimeRange() const;
    // Moves one edge; refused when the edges would meet or cross.
    bool MoveEdge(quint64 time, bool left);
    bool HitHandle(const QPoint &pos) const;
    void SetHandleBottom(int y);
    QRect GetLeftHandleRect() const;
    QRect GetRightHandleRect() const;

private:
    QRect m_rectLeft;
    QRect m_rectRight;
    int m_nHandleBottom = 32;
    bool m_bAnchor = false;
    bool m_bFixed = false;
    bool m_bHasRange = false;
    uint m_uBegin = 0;
    uint m_uEnd = 0;
};

} // namespace Tovalin
