/*
 * Runs a QTimeLine from 0 to 1 and turns its value into falling window opacity. Mouse and close
 * events of the watched window, seen through an event filter, start and stop the line; its natural
 * end hides the window.
 */
#include "dialogs/AutoShader.h"

#include <QtCore/QEvent>
#include <QtCore/QEasingCurve>
#include <QtCore/QTimeLine>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {
constexpr int kDefaultDuration = 4000;
} // namespace

CAutoShader::CAutoShader(QObject *parent)
    : QObject(parent)
    , m_timeLine(new QTimeLine(kDefaultDuration, this))
{
    m_timeLine->setEasingCurve(QEasingCurve::InCurve);
    connect(m_timeLine, &QTimeLine::valueChanged, this, &CAutoShader::OnValueChanged);
    connect(m_timeLine, &QTimeLine::finished, this, &CAutoShader::SignalShadeActionFinished);
}

CAutoShader::~CAutoShader()
{
    // Null if the window was destroyed first.
    if (m_widget)
        m_widget->removeEventFilter(this);
}

void CAutoShader::SetAutoShadeWidget(QWidget *widget)
{
    if (!widget)
        return;
    // Without this the previous window would still react to the mouse and be hidden by the next
    // fade.
    if (m_widget) {
        m_widget->removeEventFilter(this);
        disconnect(m_hideConnection);
    }
    m_widget = widget;
    // Connected after the constructor's connections, so SignalShadeActionFinished is emitted
    // before the window hides.
    m_hideConnection = connect(m_timeLine, &QTimeLine::finished, widget, &QWidget::hide);
    widget->installEventFilter(this);
}

void CAutoShader::SetShadeDuration(int ms)
{
    m_duration = ms > 0 ? ms : kDefaultDuration;
    m_timeLine->setDuration(m_duration);
}

void CAutoShader::SetShadeWidgetPos(const QPoint &pos, QWidget *reference)
{
    m_pos = pos;
    m_reference = reference;
}

void CAutoShader::StartAutoShade()
{
    if (m_timeLine->state() == QTimeLine::Running)
        return;
    // A completed fade leaves the opacity at 0, so it is restored first.
    if (m_widget)
        m_widget->setWindowOpacity(1.0);
    m_timeLine->stop();
    m_timeLine->setCurrentTime(0);
    m_timeLine->start();
}

void CAutoShader::StopAutoShade()
{
    if (m_timeLine->state() == QTimeLine::NotRunning)
        return;
    if (m_widget)
        m_widget->setWindowOpacity(1.0);
    // stop() does not emit finished(), so the window stays visible.
    m_timeLine->stop();
}

bool CAutoShader::IsShading() const
{
    return m_timeLine->state() != QTimeLine::NotRunning;
}

void CAutoShader::OnValueChanged(double val)
{
    // A value of 0.25 gives opacity 0.75.
    if (m_widget)
        m_widget->setWindowOpacity(1.0 - val);
}

bool CAutoShader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Close:
            StopAutoShade();
            break;
        case QEvent::Leave:
            StartAutoShade();
            break;
        default:
            break;
        }
    }
    // Events are only observed here; the window still receives them.
    return QObject::eventFilter(watched, event);
}

} // namespace Tovalin
