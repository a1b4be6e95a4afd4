#pragma once

#include "foundation/Global.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>

class QLabel;

namespace Tovalin {

class CToolTipShadowDrawDelegate;

// The one tip window of CToolTip: a translucent bubble with a triangular
// arrow on one edge. Use CToolTip to show tips; this class is public for the
// painting and placement queries.
class TOVALIN_EXPORT CToolLabel : public QFrame
{
    Q_OBJECT
public:
    CToolLabel(const QString &text, QWidget *parent);
    ~CToolLabel() override;

    // The current tip (the one CToolTip shows), or null. A label built
    // directly, e.g. to paint a still picture of a bubble, never becomes it.
    static CToolLabel *instance();

    void reuseTip(const QString &text);
    void setTipRect(QWidget *w, const QRect &rect);
    void placeTip(const QPoint &pos, QWidget *w);
    void placeAtPoint(const QPoint &pos);
    // Bubble pointing at the global rectangle area, with rect (global) as the
    // area the pointer may move in: centred above area, below it when the
    // screen has no room above, and kept on that screen's available geometry.
    void placeAtArea(const QRect &area, const QRect &rect);
    void placeAroundWidget();
    bool tipChanged(const QPoint &localPos, const QString &text, QWidget *w) const;
    int getTipScreen(const QPoint &pos, QWidget *w) const;

    // Global top-left corner of the tip at direction around w, at its current size.
    QPoint tipPosition(QWidget *w, int direction) const;
    // The bubble body and its arrow for a direction, in the tip's coordinates.
    QRect bodyRect(int direction) const;
    QPainterPath arrowPath(int direction) const;
    void applyDirectionMargins(int direction);

    // Closes and deletes the tip, unless it has a display time and !force.
    void hideTip(bool force = false);
    void hideTipImmediately();
    void restartHideTimer(int msec);
    void setDirectionText(const QString &text, int direction);
    void setContentMargins(int left, int top, int right, int bottom);
    void setMsecDisplayTime(int msec);
    // Fixes the direction of the next placement around the widget.
    void setDirection(int direction);

    QString text() const;
    int direction() const;
    bool isDirectionFixed() const;
    QWidget *widget() const;
    QRect tipRect() const;
    // The global point a point bubble points at; null until one is set.
    QPoint arrowPoint() const;
    int msecDisplayTime() const;
    // The shadow frame, or null when the theme shows no shadows.
    CShadowWidget *shadow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A new current tip for CToolTip; the one it replaces is retired.
    static CToolLabel *create(const QString &text, QWidget *parent);
    // Closes a replaced tip and lets the event loop delete it.
    void retire();
    // Makes a hidden tip current again as a new one with text.
    void restart(const QString &text);
    void paintBubble(QPainter *painter, int direction) const;
    friend class CToolTip;
    friend class CToolTipShadowDrawDelegate;

    static CToolLabel *s_instance;

    QBasicTimer m_hideTimer;
    QRect m_rect;
    QLabel *m_label;
    QPointer<QWidget> m_widget;
    QPoint m_arrowPoint;
    // The global rectangle an area bubble points at; null for other tips.
    QRect m_area;
    int m_msecDisplayTime;
    QPointer<CShadowWidget> m_shadow;
    CToolTipShadowDrawDelegate *m_shadowDelegate;
    bool m_fixedDirection;
    int m_direction;
    int m_marginLeft;
    int m_marginTop;
    int m_marginRight;
    int m_marginBottom;
    // Closed for good: deleted by the event loop, never shown again.
    bool m_closed;
};

} // namespace Tovalin
