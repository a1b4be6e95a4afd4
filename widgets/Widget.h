#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class QMouseEvent;
class QWindow;

namespace Tovalin {

// Base of the library's windows and panels. As a frameless top-level window
// it keeps the behaviour of a framed one: a press on its border band starts
// the window system's own resize from that edge or corner (or, where the
// window system cannot, resizes from the following mouse moves), and the
// band shows the matching resize cursor. Presses anywhere in the window
// count, children included.
class TOVALIN_EXPORT CWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWidget() override;

    void setResizable(bool resizable);
    bool isResizable() const;
    // Width of the sensitive border band in pixels.
    void setMargin(unsigned int margin);
    unsigned int margin() const;

public slots:
    // Spreads the window over every screen one of its corners lies on.
    void OnScreenClicked();

protected:
    bool event(QEvent *event) override;

    // The hit-test code of a point in window coordinates; also records which
    // border bands the point lies in.
    unsigned int OnNcHitTest(unsigned int x, unsigned int y);
    void ResetMouseAtWhere(unsigned int x, unsigned int y);
    // A mouse event of the window, before any widget sees it; true consumes it.
    bool OnWindowMouseEvent(QMouseEvent *event);

private:
    class WindowFilter;
    void watchWindow();
    void updateBorderCursor(const QPoint &pos);
    bool pressBorder(QMouseEvent *event);
    bool followResize(QMouseEvent *event);

    bool m_resizable = true;
    unsigned int m_margin = 4;
    bool m_atLeft = false;
    bool m_atRight = false;
    bool m_atTop = false;
    bool m_atBottom = false;
    int m_cursorShape = -1;  // none yet, so the first move sets the cursor
    QList<int> m_screens;

    WindowFilter *m_windowFilter = nullptr;
    QPointer<QWindow> m_watchedWindow;
    // A resize the window system refused, done from the mouse moves instead.
    Qt::Edges m_resizeEdges;
    QPoint m_resizeStartPos;
    QRect m_resizeStartGeometry;
};

} // namespace Tovalin
