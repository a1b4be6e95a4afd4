/*
 * Lets the user pick a week and reports the selected date when confirmed. A change in the grid
 * reaches OnChangeDate, which drops the old colours and passes the selected day to SetDateTime,
 * where the week is worked out, coloured and selected. Presses on the month and year labels open
 * pickers that are created on first use and then kept. SignalPopup and SignalYearChange also work
 * inside the class: its own handlers are connected to them, so emitting SignalPopup(false) is what
 * removes the overlay and restores the buttons. Hiding the panel clears the selection.
 */
#include "calendar/CalendarDateWidget.h"

#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/MonthTimeEditPopup.h"
#include "calendar/WeekCalendarWidget.h"
#include "calendar/YearTimeEditPopup.h"
#include "foundation/CalendarProperty.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/Frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QtDebug>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {

// Style of the overlay while no picker is open; OnPopup swaps it for a coloured one and back.
const char *const kTransparent = "background: transparent; border: none;";

// Turns a style word into a colour. Text that QColor cannot parse leaves the colour invalid, with
// no exception to catch.
QColor markColor(const char *word)
{
    QColor color;
    color.setNamedColor(TransStyleSheetMark(QString::fromLatin1(word), false));
    return color;
}

} // namespace

CCalendarDateWidget::CCalendarDateWidget(QWidget *parent, Qt::WindowFlags flags)
    : CWidget(parent, flags)
{
    setupUi();
    m_middleDayColor = markColor("neutral8");
    m_endDayColor = markColor("brand");
    m_markColor = markColor("info");
    m_endWeekDayColor = markColor("neutral-f");

    // Replaces the size given in setupUi. Of the 344 pixels in height the button row takes 48,
    // which leaves 296 for the grid, above its minimum of 257.
    setFixedSize(256, 344);

    connect(m_pCalendarWidget, &CCalendarWidget::SignalYearMonthChanged, this,
            &CCalendarDateWidget::OnHidePopupTimeWnd);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalClicked, this, &CCalendarDateWidget::OnHidePopupTimeWnd);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalChangeDate, this, &CCalendarDateWidget::OnChangeDate);
    // Slots run in the order of connection, so the date goes out before SignalClickedConfirmBtn.
    // The pop-up hides on that second signal and hiding clears the selection; with the two lines
    // swapped the date would be read too late.
    connect(m_pConfirmBtn, &QAbstractButton::clicked, this, &CCalendarDateWidget::OnClickedConfirmBtn);
    connect(m_pConfirmBtn, &QAbstractButton::clicked, this, &CCalendarDateWidget::SignalClickedConfirmBtn);
    // Connected before the slot that selects the week, so receivers of this signal still see the
    // earlier selection.
    connect(m_currentweek, &QAbstractButton::clicked, this, &CCalendarDateWidget::SignalSetCurrentWeekBtn);
    connect(m_currentweek, &QAbstractButton::clicked, this, &CCalendarDateWidget::onSetCurrentWeekBtn);
    connect(this, &CCalendarDateWidget::SignalPopup, this, &CCalendarDateWidget::OnPopup);
    connect(this, &CCalendarDateWidget::SignalPopup, this, &CCalendarDateWidget::ChangLabelButton);
    connect(this, &CCalendarDateWidget::SignalYearChange, m_pCalendarWidget, &CCalendarWidget::OnYearClickChange);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalSelectionChanged, this,
            &CCalendarDateWidget::SetConfirmBtnEnable);

    m_pCalendarWidget->SetWeekMode(true);

    // Created after the grid, so as the later sibling it is stacked above it.
    m_overlay = new QFrame(this);
    m_overlay->setAutoFillBackground(true);
    m_overlay->setStyleSheet(QString::fromLatin1(kTransparent));
    m_overlay->hide();

    retranslate();
}

// Both texts come from static functions of CCalendarTimeWidget and replace the ones setupUi has
// put in.
void CCalendarDateWidget::retranslate()
{
    m_pConfirmBtn->setText(CCalendarTimeWidget::confirmText());
    m_currentweek->setText(CCalendarTimeWidget::weekText());
}

CCalendarDateWidget::~CCalendarDateWidget() = default;

void CCalendarDateWidget::setupUi()
{
    // A name given by the creator is kept, as style sheets and lookups may refer to it.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CCalendarDateWidgetClassUi"));
    resize(296, 305);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pCalendarWidget = new CWeekCalendarWidget(this);
    m_pCalendarWidget->setObjectName(QStringLiteral("m_pCalendarWidget"));
    m_pCalendarWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pCalendarWidget->setMinimumSize(0, 257);
    m_gridLayout->addWidget(m_pCalendarWidget, 0, 0);

    m_pFrame = new CFrame(this);
    m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
    m_pFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pFrame->setMinimumSize(0, 48);
    // 16777215 is Qt's upper limit for widget sizes, so the width stays free while the height is
    // pinned to 48.
    m_pFrame->setMaximumSize(16777215, 48);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    m_horizontalLayout = new QHBoxLayout(m_pFrame);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_currentweek = new CPushButton(m_pFrame);
    m_currentweek->setObjectName(QStringLiteral("m_currentweek"));
    m_currentweek->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_currentweek->setFixedSize(160, 32);
    m_horizontalLayout->addWidget(m_currentweek);
    // Takes up the slack and keeps the confirm button at the right. The fixed parts need 8 + 160 +
    // 72 + 1 + 7 = 248, so at a width of 256 at most 8 pixels are left for it.
    m_horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pConfirmBtn = new CPrimaryButton(m_pFrame);
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pConfirmBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pConfirmBtn->setFixedSize(72, 32);
    m_horizontalLayout->addWidget(m_pConfirmBtn);
    m_horizontalLayout->addItem(new QSpacerItem(1, 48, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_horizontalLayout->addItem(new QSpacerItem(7, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_gridLayout->addWidget(m_pFrame, 1, 0);

    m_currentweek->setText(QCoreApplication::translate("CCalendarDateWidgetClassUi", "本周"));
    m_pConfirmBtn->setText(QCoreApplication::translate("CCalendarDateWidgetClassUi", "确定"));
    QMetaObject::connectSlotsByName(this);
}

CCalendarWidget *CCalendarDateWidget::GetCalendarWidget() const
{
    return m_pCalendarWidget;
}

CPrimaryButton *CCalendarDateWidget::GetConfirmBtn() const
{
    return m_pConfirmBtn;
}

CPushButton *CCalendarDateWidget::GetCurrentBtn() const
{
    return m_currentweek;
}

// If out has no valid time yet, QDateTime fills in midnight; an invalid selected date makes out
// invalid.
void CCalendarDateWidget::GetDateTime(QDateTime &out) const
{
    out.setDate(m_pCalendarWidget->GetSelectedDate());
}

// Adds colours but removes none. The slots that move to another week call clearWeekColours first;
// an outside caller has ClearSelectedDate for that. An invalid date leaves the selection and the
// colours as they are.
void CCalendarDateWidget::SetDateTime(const QDateTime &dt)
{
    const QDate day = dt.date();
    if (!day.isValid()) {
        qWarning("CCalendarDateWidget::SetDateTime: invalid date");
        return;
    }
    // Qt counts Monday as 1 and Sunday as 7. Wednesday the 15th is day 3, so the week starts on
    // Sunday the 12th and ends on Saturday the 18th. Sunday needs its own case, since going back 7
    // days would give the week before.
    const int weekDay = day.dayOfWeek();
    // Weeks run Sunday to Saturday whatever the grid's first column.
    const QDate first = weekDay == Qt::Sunday ? day : day.addDays(-weekDay);
    const QDate last = first.addDays(6);
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // Only the two ends get a separate week-day colour; the five days between get just the
        // middle colour.
        if (date == first || date == last) {
            m_pCalendarWidget->SetDayColor(date, m_endDayColor);
            m_pCalendarWidget->SetWeekDayColor(date, m_endWeekDayColor);
        } else {
            m_pCalendarWidget->SetDayColor(date, m_middleDayColor);
        }
    }
    m_pCalendarWidget->SetSelectedDate(first, last, day);
}

void CCalendarDateWidget::SetDateRange(const QDate &min, const QDate &max)
{
    m_pCalendarWidget->SetDateRange(min, max);
}

void CCalendarDateWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendarWidget->SetFirstDayOfWeek(day);
}

void CCalendarDateWidget::SetDayMarkColor(const QDate &date)
{
    m_pCalendarWidget->SetDayMarkColor(date, m_markColor);
}

void CCalendarDateWidget::RemoveDayMark(const QDate &date)
{
    m_pCalendarWidget->RemoveDayMark(date);
}

void CCalendarDateWidget::ClearAllDayMark()
{
    m_pCalendarWidget->ClearAllDayMark();
}

// Clears all that SetDateTime has coloured. Day marks are left alone, so they outlast a change of
// week.
void CCalendarDateWidget::clearWeekColours()
{
    m_pCalendarWidget->ClearAllDayColor();
    m_pCalendarWidget->ClearAllDayBackgroundColor();
    m_pCalendarWidget->ClearAllWeekDayColor();
}

void CCalendarDateWidget::ClearSelectedDate()
{
    clearWeekColours();
    // Confirming stays off until the grid reports a new selection, which runs SetConfirmBtnEnable.
    m_pConfirmBtn->setEnabled(false);
    m_pCalendarWidget->ClearTimeSelection();
}

void CCalendarDateWidget::SetChooseAllRows()
{
    m_pCalendarWidget->setSelectionBehavoir(CCalendarWidget::RowSelection);
}

void CCalendarDateWidget::SetConfirmBtnEnable()
{
    if (m_pConfirmBtn && !m_pConfirmBtn->isEnabled())
        m_pConfirmBtn->setEnabled(true);
}

void CCalendarDateWidget::OnClickedTimeEdit()
{
}

void CCalendarDateWidget::OnClickedConfirmBtn()
{
    // The time part is a fixed 00:00; receivers should use only the date.
    emit SignalDateTimeChanged(QDateTime(m_pCalendarWidget->GetSelectedDate(), QTime(0, 0)));
}

void CCalendarDateWidget::hidePickers()
{
    // Either picker is null until it is first opened.
    if (m_monthPopup)
        m_monthPopup->hide();
    if (m_yearPopup)
        m_yearPopup->hide();
}

void CCalendarDateWidget::OnHidePopupTimeWnd()
{
    hidePickers();
    emit SignalYearChange(true);
    emit SignalPopup(false);
}

void CCalendarDateWidget::OnClickedCurTimeBtn()
{
    m_pCalendarWidget->SetSelectedDate(QDate::currentDate());
}

int CCalendarDateWidget::navBarBottom() const
{
    const QRect bar = m_pCalendarWidget->GetNavBarFrameRect();
    // QRect::bottom() would be one pixel short: a bar with top 0 and height 40 ends at 40, while
    // bottom() gives 39.
    return bar.top() + bar.height();
}

// The picker is tested twice: the first block shows an existing one, the last creates it. The
// connections are made only on creation, so reopening does not double them.
void CCalendarDateWidget::OnMonthPopup()
{
    if (m_monthPopup) {
        m_monthPopup->show();
        m_pCalendarWidget->showYearMonthBtn(false, false);
        emit SignalPopup(true);
        m_monthPopup->SetCurrentText(m_pCalendarWidget->GetCurrentSelMonthName());
        m_pCalendarWidget->setMonthLabelRed(true);
        m_pCalendarWidget->setYearLabelRed(false);
    }
    if (m_yearPopup)
        m_yearPopup->hide();
    if (!m_monthPopup) {
        m_monthPopup = new CMonthTimeEditPopup(this);
        // The calendar's month slot is not public; the string form reaches it.
        connect(m_monthPopup, SIGNAL(SignalPopup(bool)), m_pCalendarWidget, SLOT(OnPopup(bool)));
        // String connections are checked at run time only: after renaming a signal or slot the
        // code still builds, and Qt just prints a warning.
        connect(m_monthPopup, SIGNAL(SignalSelectedMonth(int)), m_pCalendarWidget, SLOT(OnSelectedMonth(int)));
        m_monthPopup->move(CCalendarProperty::Instance().m_monthPopupoffset, navBarBottom());
        m_monthPopup->SetCurrentText(m_pCalendarWidget->GetCurrentSelMonthName());
        m_pCalendarWidget->showYearMonthBtn(false, false);
        m_monthPopup->show();
        emit SignalPopup(true);
        m_pCalendarWidget->setMonthLabelRed(true);
        m_pCalendarWidget->setYearLabelRed(false);
    }
}

void CCalendarDateWidget::OnYearPopup()
{
    if (m_monthPopup)
        m_monthPopup->hide();
    if (m_yearPopup) {
        m_pCalendarWidget->showYearMonthBtn(true, false);
        m_yearPopup->show();
        m_yearPopup->SetCurrentText(QString::number(m_pCalendarWidget->GetYearShown()));
    } else {
        m_yearPopup = new CYearTimeEditPopup(this);
        connect(m_yearPopup, &CYearTimeEditPopup::SignalPopup, this, &CCalendarDateWidget::OnPopup);
        connect(m_yearPopup, SIGNAL(SignalYearChanged(QString)), m_pCalendarWidget, SLOT(OnYearChanged(QString)));
        connect(m_yearPopup, SIGNAL(SignalSelectedYear(int)), m_pCalendarWidget, SLOT(OnSelectedYear(int)));
        // Forwards the grid's year steps to the picker, so it follows them while it is open.
        connect(m_pCalendarWidget, &CCalendarWidget::SignalNextYearClickChange, m_yearPopup,
                &CYearTimeEditPopup::OnNextClicked, Qt::UniqueConnection);
        connect(m_pCalendarWidget, &CCalendarWidget::SignalPrevYearClickChange, m_yearPopup,
                &CYearTimeEditPopup::OnPrevClicked, Qt::UniqueConnection);
        m_yearPopup->move(CCalendarProperty::Instance().m_yearPopupoffset, navBarBottom());
        m_pCalendarWidget->showYearMonthBtn(true, false);
        m_yearPopup->SetCurrentText(QString::number(QDate::currentDate().year()));
        m_yearPopup->show();
    }
    emit SignalPopup(true);
    emit SignalYearChange(false);
    m_pCalendarWidget->setYearLabelRed(true);
    m_pCalendarWidget->setMonthLabelRed(false);
}

// Ignores its arguments and reads the selection back from the grid. If that date is invalid,
// SetDateTime returns early and the week stays uncoloured.
void CCalendarDateWidget::OnChangeDate(QDate, bool)
{
    clearWeekColours();
    SetDateTime(QDateTime(m_pCalendarWidget->GetSelectedDate(), QTime(0, 0)));
}

void CCalendarDateWidget::onSetCurrentWeekBtn()
{
    clearWeekColours();
    m_pCalendarWidget->ClearAllDayColor();
    SetDateTime(QDateTime::currentDateTime());
    // Paints at once, where update() would wait for the event loop.
    repaint();
}

// Acts on closing only; while a picker is open, the buttons stay as its opener has set them.
void CCalendarDateWidget::ChangLabelButton(bool isPopup)
{
    if (!isPopup)
        m_pCalendarWidget->showYearMonthBtn(true, true);
}

void CCalendarDateWidget::OnPopup(bool isPopup)
{
    if (isPopup) {
        m_overlay->show();
        const int top = m_pCalendarWidget->GetNavBarFrameRect().height() + m_pCalendarWidget->GetTittleFrameHeight();
        // Covers the space between the grid's header and the button row. With a top of 70 and a
        // height of 344 that is 344 - 70 - 48 = 226; qMax keeps a very low panel from asking for a
        // negative size.
        m_overlay->setMinimumSize(width(), qMax(0, height() - top - m_pFrame->height()));
        m_overlay->move(0, top);
        // HexArgb writes the alpha value too; the default name format would drop it and make the
        // overlay opaque.
        m_overlay->setStyleSheet(QStringLiteral("background-color: %1; border: none;")
                                     .arg(CCalendarProperty::Instance().m_Popupframebackground.name(QColor::HexArgb)));
        emit SignalYearChange(false);
    } else {
        m_overlay->hide();
        m_overlay->setStyleSheet(QString::fromLatin1(kTransparent));
        emit SignalYearChange(true);
        // Closing does not say which picker was open, so both labels are reset.
        m_pCalendarWidget->setMonthLabelRed(false);
        m_pCalendarWidget->setYearLabelRed(false);
    }
}

// A press on a label returns early and never reaches QWidget; any other press closes the pickers
// first.
void CCalendarDateWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_pCalendarWidget->GetMonthLabelRect().contains(event->pos())) {
        OnMonthPopup();
        return;
    }
    if (m_pCalendarWidget->GetYearLabelRect().contains(event->pos())) {
        OnYearPopup();
        return;
    }
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

// Also runs when a parent is hidden. Whoever needs the date has to take it from
// SignalDateTimeChanged or read it before hiding, as the selection is gone afterwards.
void CCalendarDateWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    hidePickers();
    emit SignalYearChange(true);
    emit SignalPopup(false);
    ClearSelectedDate();
}

void CCalendarDateWidget::changeEvent(QEvent *event)
{
    CWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
