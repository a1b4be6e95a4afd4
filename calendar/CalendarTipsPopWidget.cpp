/*
 * Shows a CalendarTipsWidget as a Qt::Popup window of the same size. The constructor makes the
 * content, lays it out and then hands the window to m_frame, which the shadow, mask and
 * outside-press calls go through.
 */
#include "calendar/CalendarTipsPopWidget.h"

#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarTipsWidget.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

CalendarTipsPopWidget::CalendarTipsPopWidget(QWidget *parent, int)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    m_tipsWidget = new CalendarTipsWidget(this);
    SetContent();
    m_frame.Init(this, Qt::Tool);
}

CalendarTipsPopWidget::~CalendarTipsPopWidget() = default;

// May run again: the layout is built once, and a repeat just takes the content's size and sets the
// focus.
void CalendarTipsPopWidget::SetContent()
{
    if (!qobject_cast<QVBoxLayout *>(layout())) {
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->addWidget(m_tipsWidget);
    }
    resize(m_tipsWidget->width(), m_tipsWidget->height());
    m_tipsWidget->setFocus(Qt::OtherFocusReason);
}

int CalendarTipsPopWidget::shadowIsShow() const
{
    return m_frame.ShadowIsShow();
}

void CalendarTipsPopWidget::setShadowIsShow(int show)
{
    m_frame.SetShadowIsShow(show);
}

void CalendarTipsPopWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (m_tipsWidget && m_tipsWidget->GetCalendarTimeWidget())
        m_tipsWidget->GetCalendarTimeWidget()->SetFirstDayOfWeek(day);
}

CShadowWidget *CalendarTipsPopWidget::shadowWidget() const
{
    return m_frame.shadow();
}

// When the frame takes the press, QWidget must not see it, since its default handler would close
// the pop-up itself.
void CalendarTipsPopWidget::mousePressEvent(QMouseEvent *event)
{
    // The field's filter closes the pop-up on a press outside.
    if (m_frame.MarkPressOutside(event))
        return;
    QWidget::mousePressEvent(event);
}

// The mask depends on the window's size, so it is renewed after each resize.
void CalendarTipsPopWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frame.ApplyMask();
}

void CalendarTipsPopWidget::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

} // namespace Tovalin
