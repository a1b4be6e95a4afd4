#pragma once

#include "foundation/Global.h"

#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QFrame>

namespace Tovalin {

// One stop of a horizontal gradient: 0.0 at the left edge, 1.0 at the right.
struct GradientParame
{
    double dPosition;
    QColor color;
};

// The 224 x 20 painter inside CSelfDrawProgressBar: the host's gradient,
// covered on the right by the background colour past the value.
class TOVALIN_EXPORT CProgressFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackGround READ BackGroundColor WRITE SetBackGroundColor)
public:
    explicit CProgressFrame(QWidget *parent);
    ~CProgressFrame() override;

    void SetGradientParams(const QVector<GradientParame> &params);
    void SetValue(int value);
    int GetValue() const;
    QColor BackGroundColor() const;
    void SetBackGroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMap<double, QColor> m_mapGradient;
    int m_iValue;
    QColor m_colorBackGround;
};

} // namespace Tovalin
