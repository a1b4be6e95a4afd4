/*
 * Moves a panel between its host's layout and a frameless top-level window. EnterFullScreen(),
 * ExitFullScreen(), the toggle slot and Esc all end in SetFullScreen(), which compares the request
 * with the state CWidgetSizeFactory reports and then enters or hands over to leaveFullScreen().
 * The hint bar is raised by the toggle slot alone and taken down on leaving.
 */
#include "widgets/FullScreenWidget.h"

#include "foundation/ScreenUtils.h"
#include "widgets/FullScreenHint.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLayout>

namespace Tovalin {

namespace {
const int kHintTop = 19;
const int kHintHeight = 48;
}

CFullScreenWidget::CFullScreenWidget(QWidget *parent)
    : CWidget(parent, Qt::WindowFlags())
{
    setResizable(false);
    setAttribute(Qt::WA_MouseTracking);
}

CFullScreenWidget::~CFullScreenWidget() = default;

bool CFullScreenWidget::IsFullScreen() const
{
    return CWidgetSizeFactory::IsFullScreen(this);
}

void CFullScreenWidget::SetEnableFullScreenHint(bool enable)
{
    m_hintEnabled = enable;
}

void CFullScreenWidget::EnterFullScreen()
{
    SetFullScreen(true);
}

void CFullScreenWidget::ExitFullScreen()
{
    SetFullScreen(false);
}

void CFullScreenWidget::SetFullScreen(bool fullScreen)
{
    // A request for the current state changes no window, but listeners still get
    // SignalScreenChanged.
    if (fullScreen == IsFullScreen()) {
        emit SignalScreenChanged();
        return;
    }
    if (!fullScreen) {
        leaveFullScreen();
        return;
    }
    // A top-level frameless window now, out of the host's layout.
    Qt::WindowFlags flags = windowFlags() | Qt::Window | Qt::FramelessWindowHint;
    if (flags & Qt::SubWindow)
        flags ^= Qt::SubWindow;
    setWindowFlags(flags);
    ShowFullScreen(this, false);
    // setWindowFlags() hides a widget, so it must be shown again.
    show();
    if (QWidget *host = GetIndependentWindow(parentWidget(), nullptr))
        host->hide();
    emit SignalScreenChanged();
}

void CFullScreenWidget::leaveFullScreen()
{
    if (m_hint)
        m_hint->Hide();
    Qt::WindowFlags flags = windowFlags();
    // Example: Qt::Window (0x1) XOR Qt::Dialog (0x3) leaves 0x2, a bit that Qt::SubWindow (0x12)
    // contains, so the type ends as a plain sub-window.
    if (flags & Qt::Dialog)
        flags ^= Qt::Dialog;
    setWindowFlags(flags | Qt::SubWindow);
    ShowNormal(this, QSize(), false);
    if (QWidget *host = GetIndependentWindow(parentWidget(), nullptr))
        host->show();
    emit RestoreLayout();
    emit SignalExitFullScreen();
    emit SignalScreenChanged();
}

void CFullScreenWidget::OnChangeScreen()
{
    SetFullScreen(!IsFullScreen());
    // The state is read again because the toggle may just have left full screen.
    if (IsFullScreen() && m_hintEnabled)
        ShowFullScreenHint();
}

void CFullScreenWidget::ShowFullScreenHint()
{
    if (!m_hint)
        m_hint = new CFullScreenHint(this);
    // Its layout fixes its size; let it do so now, so the bar is centred on its real width.
    if (m_hint->layout())
        m_hint->layout()->activate();
    const QRect area = geometry();
    // On a 1920 wide area at x = 0, a 400 wide bar lands at 0 + 960 - 200 = 760.
    m_hint->move(area.x() + area.width() / 2 - m_hint->width() / 2, area.y() + kHintTop);
    m_hint->setFixedHeight(kHintHeight);
    m_hint->setWindowFlags(m_hint->windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
    m_hint->Show();
    m_hint->StartTimer();
}

void CFullScreenWidget::mouseMoveEvent(QMouseEvent *event)
{
    CWidget::mouseMoveEvent(event);
}

void CFullScreenWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit SignalExitFullScreen();
        SetFullScreen(false);
        event->accept();
        return;
    }
    CWidget::keyPressEvent(event);
}

void CFullScreenWidget::showEvent(QShowEvent *event)
{
    CWidget::showEvent(event);
    // Goes out on every show event, also outside full screen.
    emit SignalEnterSreenFull(geometry().width());
}

} // namespace Tovalin
