#include "widgets/Widget.h"

#include "widgets/BorderResize.h"
#include "widgets/DesktopWidget.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>

namespace Tovalin {

// Watches the native window of a top-level CWidget, where every mouse event
// of the window arrives before it is handed to the widget under the pointer.
class CWidget::WindowFilter : public QObject
{
public:
    explicit WindowFilter(CWidget *widget)
        : QObject(widget)
        , m_widget(widget)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (watched == m_widget->m_watchedWindow)
                return m_widget->OnWindowMouseEvent(static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    CWidget *m_widget;
};

CWidget::CWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_windowFilter(new WindowFilter(this))
{
}

CWidget::~CWidget()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(m_windowFilter);
}

void CWidget::setResizable(bool resizable)
{
    m_resizable = resizable;
    if (!resizable)
        m_resizeEdges = Qt::Edges();
}

bool CWidget::isResizable() const
{
    return m_resizable;
}

void CWidget::setMargin(unsigned int margin)
{
    m_margin = margin;
}

unsigned int CWidget::margin() const
{
    return m_margin;
}

bool CWidget::event(QEvent *event)
{
    // The native window exists once the widget is shown as a window, and is
    // replaced when the widget turns into a window again.
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
        watchWindow();
    return QWidget::event(event);
}

void CWidget::watchWindow()
{
    QWindow *window = isWindow() ? windowHandle() : nullptr;
    if (window == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(m_windowFilter);
    m_watchedWindow = window;
    if (window)
        window->installEventFilter(m_windowFilter);
}

void CWidget::ResetMouseAtWhere(unsigned int x, unsigned int y)
{
    const BorderHit hit = BorderHitAt(x, y, static_cast<unsigned int>(width()),
                                      static_cast<unsigned int>(height()), m_margin);
    m_atLeft = hit.left;
    m_atRight = hit.right;
    m_atTop = hit.top;
    m_atBottom = hit.bottom;
}

unsigned int CWidget::OnNcHitTest(unsigned int x, unsigned int y)
{
    ResetMouseAtWhere(x, y);
    return BorderHitTestCode({m_atLeft, m_atRight, m_atTop, m_atBottom});
}

bool CWidget::OnWindowMouseEvent(QMouseEvent *event)
{
    if (!m_resizable || !isWindow())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return event->button() == Qt::LeftButton && pressBorder(event);
    case QEvent::MouseMove:
        if (m_resizeEdges)
            return followResize(event);
        updateBorderCursor(event->pos());
        return false;
    case QEvent::MouseButtonRelease:
        if (!m_resizeEdges || event->button() != Qt::LeftButton)
            return false;
        m_resizeEdges = Qt::Edges();
        return true;
    default:
        return false;
    }
}

bool CWidget::pressBorder(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const unsigned int code = OnNcHitTest(static_cast<unsigned int>(pos.x()), static_cast<unsigned int>(pos.y()));
    const Qt::Edges edges = BorderHitEdges(code);
    if (!edges)
        return false;
    if (!StartSystemResize(m_watchedWindow, edges)) {
        m_resizeEdges = edges;
        m_resizeStartPos = event->globalPos();
        m_resizeStartGeometry = geometry();
    }
    return true;  // the press belongs to the border, not to a child
}

bool CWidget::followResize(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        m_resizeEdges = Qt::Edges();
        return false;
    }
    setGeometry(BorderResizedGeometry(m_resizeStartGeometry, m_resizeEdges,
                                      event->globalPos() - m_resizeStartPos, minimumSize(), maximumSize()));
    return true;
}

void CWidget::updateBorderCursor(const QPoint &pos)
{
    ResetMouseAtWhere(static_cast<unsigned int>(pos.x()), static_cast<unsigned int>(pos.y()));
    const Qt::CursorShape shape = BorderCursorShape({m_atLeft, m_atRight, m_atTop, m_atBottom});
    if (shape == m_cursorShape)
        return;
    setCursor(QCursor(shape));
    m_cursorShape = shape;
}

void CWidget::OnScreenClicked()
{
    m_screens.clear();
    const QRect rect(pos(), size());
    for (const QPoint &corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        const int index = CDesktopWidget::screenNumber(corner);
        if (index >= 0)
            m_screens.append(index);
    }
    QRect spread;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        if (m_screens.contains(i))
            spread = spread.united(screens.at(i)->geometry());
    }
    setGeometry(spread);
}

} // namespace Tovalin
