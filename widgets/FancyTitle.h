#pragma once

#include "foundation/Global.h"
#include "widgets/Frame.h"
#include "widgets/WidgetSizeFactory.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>

namespace Tovalin {

class CMoveRubberBand;

// The bare title bar of a frameless window. Dragging it moves its window
// (or, in rubber-band mode, an outline that the window jumps to on release);
// dragging a maximised or full-screen window restores it under the pointer;
// a double click, once enabled, maximises or restores the window.
//
// Its window is the title bar itself or its nearest ancestor that is a
// window, looked up anew at every event.
class TOVALIN_EXPORT CFancyTitle : public CFrame, public CWidgetSizeFactory
{
    Q_OBJECT
public:
    explicit CFancyTitle(QWidget *parent = nullptr);
    ~CFancyTitle() override;

    void SetOpenWidgetMoveEnable(bool enable);
    void SetOpenDoubleClickEnable(bool enable);
    // Drag an outline of the window instead of the window itself.
    void SetApplyRubberMove(bool apply);

    // The outline of rubber-band drags; it lives as long as the title bar.
    CMoveRubberBand *moveRubberBand() const;

signals:
    void SignalWndSizeStatusChanged();
    void SignalMoveChangingSize();
    void SignalMovingStateChanged(bool moving);

public slots:
    // Maximises (or goes full screen, after the maximise mode) or restores.
    void OnWidgetSizeChange();
    // Spreads a CWidget window over the screens it touches.
    void OnScreenClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *titleWindow();
    bool isDragging() const;
    void reanchorAfterRestore(const QPoint &globalPos);

    QPoint m_pressOffset = QPoint(-1, -1);
    bool m_moveEnabled = true;
    bool m_doubleClickEnabled = false;
    QPointer<CMoveRubberBand> m_moveRubberBand;
    bool m_rubberMove = false;
};

} // namespace Tovalin
