#pragma once

#include "charts/Slider.h"

namespace Tovalin {

// A slider with evenly spread stops: ticks on both sides of the groove, and
// the value snaps to the nearest stop whenever the handle is let go or the
// value changes while the handle is not held.
class TOVALIN_EXPORT CDiscreteSlider : public CSlider
{
    Q_OBJECT
public:
    enum TickPosition { NoTicks = 0, TicksBothSides = 3 };
    Q_ENUM(TickPosition)

    explicit CDiscreteSlider(QWidget *parent = nullptr);
    CDiscreteSlider(Qt::Orientation orientation, QWidget *parent);
    ~CDiscreteSlider() override;

    void setRankInterval(int interval);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void paintRankPoisiton(QPainter *painter);

private slots:
    void OnUpdateRank();
    void OnRankValueChanged(int iRankValue);

private:
    void init();
    qint64 stopCount() const;
    qint64 stopAt(qint64 i) const;
    int GetNearRankValue(int value) const;

    int m_iRankInterval = 0;
    bool m_bRankHover = false;
};

} // namespace Tovalin
