#pragma once

#include "charts/Slider.h"

namespace Tovalin {

// A slider with tick marks on both sides of the groove, one per tick
// interval; unlike CDiscreteSlider it does not snap.
class TOVALIN_EXPORT CScaleSlider : public CSlider
{
    Q_OBJECT
public:
    enum TickPosition { NoTicks = 0, TicksBothSides = 3 };
    Q_ENUM(TickPosition)

    explicit CScaleSlider(QWidget *parent = nullptr);
    CScaleSlider(Qt::Orientation orientation, QWidget *parent);
    ~CScaleSlider() override;

    void setTickInterval(int interval);
    int tickInterval() const;
    // The ticks are drawn by the slider itself, so the style is told of none.
    TickPosition tickPosition() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iTickInterval = 0;
    bool m_bScaleHover = false;
};

} // namespace Tovalin
