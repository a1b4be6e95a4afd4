#include "calendar/SingleTimeEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/FieldPopupFilter_p.h"
#include "calendar/PopupPlacement.h"
#include "calendar/SeTimeEdit.h"
#include "calendar/SingleTimePopup.h"

namespace Tovalin {

CSingleTimeEdit::CSingleTimeEdit(const QTime &time, QWidget *parent)
    : CTimeLineEdit(parent)
{
    InitTimeEdit();
    SetTime(time);
}

CSingleTimeEdit::CSingleTimeEdit(QWidget *parent)
    : CTimeLineEdit(parent)
{
    InitTimeEdit();
}

CSingleTimeEdit::~CSingleTimeEdit() = default;

void CSingleTimeEdit::InitTimeEdit()
{
    installEventFilter(this);
    connect(this, &CTimeLineEdit::LineContentClicked, this, &CSingleTimeEdit::OnClickedTimeEdit);
    QLineEdit::setAlignment(Qt::AlignLeft);
}

void CSingleTimeEdit::signalTimechanged(QTime time)
{
    if (m_popup)
        m_popup->SetTime(time);
}

void CSingleTimeEdit::SetSignalTime(QTime time)
{
    SetTime(time);
}

void CSingleTimeEdit::OnClickedTimeEdit()
{
    if (!m_popup) {
        m_popup = new CSingleTimePopup(this);
        m_popup->installEventFilter(this);
        connect(this, &CTimeLineEdit::SingleTimeChange, this, &CSingleTimeEdit::signalTimechanged);
        connect(m_popup, &CSingleTimePopup::SignalTimeChanged, this, &CSingleTimeEdit::SetSignalTime);
    }
    if (m_popup->isVisible())
        return;
    ShowPopUp();
    // While the lists are open the clock button stands, not the clear button.
    if (CIconPushButton *clock = IconPushButton())
        clock->show();
    if (auto *clear = findChild<CIconPushButton *>(QStringLiteral("clearButton")))
        clear->hide();
    update();
}

void CSingleTimeEdit::ShowPopUp()
{
    if (!m_popup)
        return;
    if (!IsTimeLineEditIsEmpty()) {
        // Every column is selected and scrolled, even when unchanged.
        m_popup->SetTimeAlwaysChange(GetTime());
    } else {
        m_popup->SetTimeAlwaysChange(QTime(0, 0, 0, 0));
        m_popup->ClearTimeSelect();
    }
    OpenFieldPopup(this, m_popup);
}

bool CSingleTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        FilterFieldPopupEvent(
            this, m_popup, TimeEdit(), event, [this] { ClearAllFocus(); }, [this] { ResetAllFocus(); });
    return CTimeLineEdit::eventFilter(watched, event);
}

} // namespace Tovalin
