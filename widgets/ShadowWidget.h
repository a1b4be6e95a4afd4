#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class CustomShadowEffect;
class QHBoxLayout;
class QTimer;

namespace Tovalin {

class CShadowDrawDelegate;
class CShadowDrawWidget;

// The drop shadow of a top-level pop-up or dialog: a translucent frameless
// window that lies behind its content, a little larger than it, follows the
// content's geometry and visibility and keeps the content above itself.
//
// The shadow is drawn by the frame itself under its panel, from an image
// blurred once per panel look, size, shadow values and device pixel ratio:
// repainting the frame paints the panel and lays that image under it.
//
// The shadow never takes input: it is transparent for the mouse, never takes
// focus and never becomes the application's active pop-up, so the content it
// sits behind keeps every click.
class TOVALIN_EXPORT CShadowWidget : public QWidget
{
    Q_OBJECT
public:
    // Fixed underlying type: any int is a mode, and every other value acts as NoShadow.
    enum ShadowMode : int {
        ShadowSet1 = 0,  // first shadow set of the theme
        ShadowSet2 = 1,  // second shadow set of the theme
        NoShadow = 2     // no effect and no margins
    };
    Q_ENUM(ShadowMode)

    // Qt::Popup (or any pop-up type) in flags is taken as a tool-tip window,
    // which stacks like a pop-up but stays out of the application's pop-up chain.
    explicit CShadowWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Popup);
    ~CShadowWidget() override;

    // Follows content (not owned) from now on; radius rounds the panel.
    void setWidget(QWidget *content, int radius);
    QWidget *widget() const;

    void setPanelColor(QColor color);
    QColor panelColor() const;

    void setShadowMode(ShadowMode mode);
    ShadowMode shadowMode() const;

    // A delegate paints the panel in place of its style sheet (not owned).
    void setDrawDelegate(CShadowDrawDelegate *delegate);

    // Show and raise the shadow together with its content (on by default).
    void setAutoShow(bool autoShow);
    bool autoShow() const;

    // Re-raises the content every interval ms during the first total ms after
    // it is shown; nothing of the kind runs before the first call.
    void setRaiseTimer(int interval, int total);

    CShadowDrawWidget *panel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void OnRaiseStep();
    void filterShadowEvent(QEvent *event);
    void filterContentEvent(QEvent *event);
    void getAdjust(int &left, int &top, int &right, int &bottom) const;
    void adjustMargin();
    void moveShadow(bool isMove);
    bool followsModalMove();
    void setShadowEffect();
    bool coveredByContent() const;
    void keepOffScreenWhileCovered();
    // Blurs the panel's shadow unless the one drawn last still fits it.
    bool ensureShadow();
    void applyPanelStyleSheet();
    void startRaiseTimer();
    void stopRaiseTimer();

    bool m_autoShow = true;
    bool m_contentClosed = false;
    int m_modalMoveCount = 0;
    int m_radius = 0;
    ShadowMode m_shadowMode = NoShadow;
    QColor m_panelColor;
    QPointer<QWidget> m_content;
    CShadowDrawWidget *m_panel = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QTimer *m_raiseTimer = nullptr;
    int m_raiseInterval = 200;
    int m_raiseTotal = 2000;
    int m_raiseElapsed = 0;
    // The values of the current shadow set, never set on a widget; null
    // without a shadow.
    CustomShadowEffect *m_effect = nullptr;
    // The shadow last drawn, with the panel look (style sheet, or how often
    // the content had painted), geometry and ratio it was blurred for; where
    // it lies, and the parts the opaque panel leaves uncovered.
    QImage m_shadowImage;
    QString m_shadowSheet;
    quint64 m_shadowPaints = 0;
    quint64 m_contentPaints = 0;
    QRect m_shadowPanel;
    qreal m_shadowRatio = 0;
    QPoint m_shadowAt;
    QVector<QRect> m_shadowBands;
};

} // namespace Tovalin
