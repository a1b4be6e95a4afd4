#pragma once

#include "foundation/Global.h"
#include "widgets/Frame.h"

#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QColor>

namespace Tovalin {

// One stop of a vertical gradient: 0.0 at the top of the meter, 1.0 at its bottom.
struct GradientParam
{
    double dPosition;
    QColor color;
};

// A level meter: a column of two-pixel bars lit from the bottom up to the
// level in the host's gradient, the rest dull, with dark gaps between them.
class TOVALIN_EXPORT CFancyFrame : public CFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackGround READ BackGroundColor WRITE SetBackGroundColor)
    Q_PROPERTY(QColor m_colorDrawBrush READ DrawBrushColor WRITE SetDrawBrushColor)
public:
    explicit CFancyFrame(QWidget *parent = nullptr);
    ~CFancyFrame() override;

    // Percent; values past 0..100 light every bar or none.
    void SetValue(int value);
    int GetValue() const;
    void SetGradientParams(QVector<GradientParam> &params);
    void SetBackGroundColor(const QColor &color);
    void SetDrawBrushColor(const QColor &color);
    QColor BackGroundColor() const;
    QColor DrawBrushColor() const;
    void SetFixedWidth(int width);
    void SetFixedHeight(int height);
    void SetRowCount(int count);
    void SetItemPicHeight(int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMap<double, QColor> m_mapGradient;
    int m_iValue;
    QColor m_colorBackGround;
    QColor m_colorDrawBrush;
    int m_iRowCount;
    int m_iItemPicHeight;
};

} // namespace Tovalin
