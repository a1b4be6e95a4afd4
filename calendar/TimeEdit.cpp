#include "calendar/TimeEdit.h"

#include "foundation/LocaleFormat.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

CTimeEdit::CTimeEdit(const QTime &time, QWidget *parent)
    : QTimeEdit(time, parent)
{
    Init();
}

CTimeEdit::CTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    Init();
}

void CTimeEdit::Init()
{
    setDisplayFormat(GetLocaleTimeFormat());
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        emit SignalClicked();
    return false;
}

void CTimeEdit::OnChangeTime(int iTime)
{
    QTime changed = time();
    const int hour = changed.hour();
    const int minute = changed.minute();
    const int second = changed.second();
    const int msec = changed.msec();
    bool known = true;
    switch (sectionAt(currentSectionIndex())) {
    case QDateTimeEdit::HourSection:
        known = changed.setHMS(iTime, minute, second, msec);
        break;
    case QDateTimeEdit::MinuteSection:
        known = changed.setHMS(hour, iTime, second, msec);
        break;
    case QDateTimeEdit::SecondSection:
        known = changed.setHMS(hour, minute, iTime, msec);
        break;
    default:
        known = false;
        break;
    }
    if (known)
        setTime(changed);
    emit SignalPopup(false);
}

void CTimeEdit::OnChange_Time(QTime dtTime)
{
    setTime(dtTime);
    repaint();
    emit SignalPopup(false);
}

} // namespace Tovalin
