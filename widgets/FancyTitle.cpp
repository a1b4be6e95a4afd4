#include "widgets/FancyTitle.h"

#include "foundation/ScreenUtils.h"
#include "widgets/MoveRubberBand.h"
#include "widgets/Widget.h"
#include "widgets/WidgetMaximizeManager.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

namespace {
const QPoint kNoDrag(-1, -1);
}

CFancyTitle::CFancyTitle(QWidget *parent)
    : CFrame(parent, Qt::WindowFlags())
    , m_moveRubberBand(new CMoveRubberBand(QRubberBand::Rectangle))
{
}

CFancyTitle::~CFancyTitle()
{
    // The outline is a window of its own, without a parent to free it.
    delete m_moveRubberBand.data();
}

void CFancyTitle::SetOpenWidgetMoveEnable(bool enable)
{
    m_moveEnabled = enable;
}

void CFancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_doubleClickEnabled = enable;
}

void CFancyTitle::SetApplyRubberMove(bool apply)
{
    m_rubberMove = apply;
}

CMoveRubberBand *CFancyTitle::moveRubberBand() const
{
    return m_moveRubberBand.data();
}

QWidget *CFancyTitle::titleWindow()
{
    return GetIndependentWindow(this, nullptr);
}

bool CFancyTitle::isDragging() const
{
    return m_pressOffset != kNoDrag;
}

void CFancyTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_moveEnabled) {
        CFrame::mousePressEvent(event);
        return;
    }
    emit SignalMovingStateChanged(true);
    QWidget *window = titleWindow();
    // Where the press lies in the window, so the window keeps that point under the pointer.
    m_pressOffset = window ? mapTo(window, event->pos()) : mapToParent(event->pos());
    if (m_rubberMove && window && m_moveRubberBand)
        m_moveRubberBand->setFixedSize(window->size());
}

void CFancyTitle::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *window = titleWindow();
    if (!isDragging() || !window) {
        CFrame::mouseMoveEvent(event);
        return;
    }
    const QPoint globalPos = event->globalPos();
    if (IsMaximized(window) || IsFullScreen(window)) {
        emit SignalMoveChangingSize();
        OnWidgetSizeChange();
        reanchorAfterRestore(globalPos);
        return;
    }
    const QPoint target = GetAvailablePoint(globalPos) - m_pressOffset;
    if (!m_rubberMove) {
        window->move(target);
    } else if (m_moveRubberBand) {
        m_moveRubberBand->move(target);
        if (m_moveRubberBand->isHidden())
            m_moveRubberBand->show();
    }
}

// The restored window is narrower: keep the pointer over the title bar, at
// the same distance from the window's end that is near a screen edge.
void CFancyTitle::reanchorAfterRestore(const QPoint &globalPos)
{
    const QRect screen = GetCurrentScreen(globalPos);
    const int toRight = screen.right() - globalPos.x();
    const int toLeft = globalPos.x() - screen.left();
    const int titleWidth = width();
    if (toRight >= 0 && toRight < titleWidth / 2)
        m_pressOffset.setX(titleWidth - toRight);
    else if (toLeft >= 0 && toLeft < titleWidth / 2)
        m_pressOffset.setX(toLeft);
    else
        m_pressOffset.setX(titleWidth / 2);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_moveRubberBand && m_moveRubberBand->isVisible())
        m_moveRubberBand->hide();
    QWidget *window = titleWindow();
    if (m_rubberMove && isDragging() && window)
        window->move(GetAvailablePoint(event->globalPos()) - m_pressOffset);
    emit SignalMovingStateChanged(false);
    m_pressOffset = kNoDrag;
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_doubleClickEnabled)
        OnWidgetSizeChange();
    else
        CFrame::mouseDoubleClickEvent(event);
}

void CFancyTitle::OnWidgetSizeChange()
{
    QWidget *window = titleWindow();
    if (!window)
        return;
    if (IsFullScreen(window) || IsMaximized(window)) {
        ShowNormal(window, QSize());
    } else if (CUiSingleton<CWidgetMaximizeManager>::Instance().GetWidgetMaximizeMode() == MaximizeToFullScreen) {
        ShowFullScreen(window);
    } else {
        ShowMaximized(window);
    }
    if (m_rubberMove && m_moveRubberBand)
        m_moveRubberBand->setFixedSize(window->size());
    emit SignalWndSizeStatusChanged();
}

void CFancyTitle::OnScreenClick()
{
    if (auto *window = qobject_cast<CWidget *>(titleWindow()))
        window->OnScreenClicked();
}

void CFancyTitle::resizeEvent(QResizeEvent *event)
{
    CFrame::resizeEvent(event);
    emit SignalWndSizeStatusChanged();
}

} // namespace Tovalin
