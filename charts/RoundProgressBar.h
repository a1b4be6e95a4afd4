#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QLabel;

namespace Tovalin {

// A ring that fills clockwise from a start angle, with the percentage in its
// middle. The urgent look paints the arc in the error colour and draws a
// cross in place of the text.
class TOVALIN_EXPORT CRoundProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor m_roundErrorColor READ roundErrorColor WRITE setRoundErrorColor)
    Q_PROPERTY(QColor m_roundColor READ roundColor WRITE setRoundColor)
    Q_PROPERTY(QColor m_backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    explicit CRoundProgressBar(QWidget *parent);
    ~CRoundProgressBar() override;

    void setPercentage(float percent);
    float getPercentage() const;
    // The signed span of the filled arc in degrees (negative: clockwise).
    double spanAngle() const;
    void setWidth(int width);
    int ringWidth() const;
    // Degrees clockwise from twelve o'clock.
    void setStartAngle(int angle);
    void setUrgent(bool urgent);
    void setNoneRadius(bool none);
    void setMiddlelTextHide(bool hide);

    QLabel *textLabel() const;

    QColor roundErrorColor() const;
    void setRoundErrorColor(const QColor &color);
    QColor roundColor() const;
    void setRoundColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_pTextLabel;
    int m_iWidth;
    int m_iStartAngle;
    double m_dAngle;
    bool m_bUrgent;
    bool m_bNoneRadius;
    bool m_bMiddleTextHide;
    QColor m_roundColor;
    QColor m_roundErrorColor;
    QColor m_backgroundColor;
};

} // namespace Tovalin
