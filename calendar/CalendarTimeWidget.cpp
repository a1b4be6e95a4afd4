/*
 * Joins a month grid and a bottom row of buttons and a time edit into one panel, with three
 * pickers that take turns over it. The date lives in the grid and the time in the edit;
 * GetDateTime and the confirm handler combine them. Each picker is built on first use and then
 * hidden and reused, and opening one hides the others. OnHidePopupTimeWnd closes them all and
 * resets the labels. SetDateTime also stores the value that a confirm click is compared with.
 */
#include "calendar/CalendarTimeWidget.h"

#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "calendar/CalendarWidget.h"
#include "calendar/MonthTimeEditPopup.h"
#include "calendar/TimeEdit.h"
#include "calendar/TimeListViewPopup.h"
#include "calendar/YearTimeEditPopup.h"
#include "foundation/CalendarProperty.h"
#include "foundation/DefaultText_p.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/Frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {

const QString kTransparent = QStringLiteral("background: transparent; border: none;");

QSpacerItem *rowSpacer()
{
    return new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

namespace {
// The source captions double as translation keys: QT_TRANSLATE_NOOP marks them for lupdate without
// translating, and DefaultText gets the key together with the current caption. This context must
// match the one in the macros.
const char kContext[] = "Tovalin::CCalendarTimeWidget";
const char kConfirm[] = QT_TRANSLATE_NOOP("Tovalin::CCalendarTimeWidget", "确定");
const char kToday[] = QT_TRANSLATE_NOOP("Tovalin::CCalendarTimeWidget", "今天");
const char kWeek[] = QT_TRANSLATE_NOOP("Tovalin::CCalendarTimeWidget", "本周");
} // namespace

QString CCalendarTimeWidget::m_confirm = QString::fromUtf8(kConfirm);
QString CCalendarTimeWidget::m_today = QString::fromUtf8(kToday);
QString CCalendarTimeWidget::m_week = QString::fromUtf8(kWeek);

// Builds the form first, since the lines after it use the children. Creation order also sets the
// stacking: a later sibling lies on top, so the overlay covers the grid, and the pickers, built on
// first use, cover the overlay.
CCalendarTimeWidget::CCalendarTimeWidget(QWidget *parent, Qt::WindowFlags flags)
    : CWidget(parent, flags)
{
    setupUi();
    m_timeLabel->hide();
    m_pTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdit->setAlignment(Qt::AlignLeft);
    // Overrides the 330 from setupUi. In the bottom row four spacers of 8 and two buttons of 64
    // take 160, which leaves 96 for the time edit, above its minimum of 80.
    setFixedWidth(256);
    setContentsMargins(0, 0, 0, 0);

    InitColor();
    m_pOverlay = new QFrame(this);
    m_pOverlay->setAutoFillBackground(true);
    m_pOverlay->setStyleSheet(kTransparent);
    m_pOverlay->hide();

    retranslate();

    connect(m_pCalendarWidget, &CCalendarWidget::SignalYearMonthChanged, this,
            &CCalendarTimeWidget::OnHidePopupTimeWnd);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalYearMonthChanged, this,
            &CCalendarTimeWidget::SignalYearMonthChanged);
    connect(this, &CCalendarTimeWidget::ClocePopWindow, this, &CCalendarTimeWidget::OnHidePopupTimeWnd);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalClicked, this, &CCalendarTimeWidget::OnDateClicked);
    connect(m_pTimeEdit, &CTimeEdit::SignalClicked, this, &CCalendarTimeWidget::OnClickedTimeEdit);
    connect(m_pTimeEdit, &QTimeEdit::timeChanged, this, &CCalendarTimeWidget::SignalTimeChanged);
    // Direct connections run in the order they are made, so SignalDateChanged, if it is due, goes
    // out ahead of SignalClickedConfirmBtn.
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &CCalendarTimeWidget::OnClickedConfirmBtn);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &CCalendarTimeWidget::SignalClickedConfirmBtn);
    connect(m_pCurTimeBtn, &QPushButton::clicked, this, &CCalendarTimeWidget::OnClickedCurTimeBtn);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalSelectionChanged, this,
            &CCalendarTimeWidget::SignalSelectionDateChanged);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalSelectionChanged, this,
            &CCalendarTimeWidget::SetConfirmBtnEnable);
    connect(this, &CCalendarTimeWidget::SignalPopup, m_pCalendarWidget, &CCalendarWidget::OnPopup);
    connect(this, &CCalendarTimeWidget::SignalYearChange, m_pCalendarWidget, &CCalendarWidget::OnYearClickChange);
    connect(m_pCalendarWidget, &CCalendarWidget::SignalDateChanged, this, &CCalendarTimeWidget::SignalSelDateChanged);
}

// The children belong to the panel; Qt releases them with it.
CCalendarTimeWidget::~CCalendarTimeWidget() = default;

void CCalendarTimeWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CCalendarTimeWidgetClassUi"));
    resize(330, 344);
    setStyleSheet(QString());
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pCalendarWidget = new CCalendarWidget(this);
    m_pCalendarWidget->setObjectName(QStringLiteral("m_pCalendarWidget"));
    m_pCalendarWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pCalendarWidget->setStyleSheet(QString());
    m_gridLayout->addWidget(m_pCalendarWidget, 0, 0);

    m_pFrame = new CFrame(this);
    m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
    m_pFrame->setMinimumSize(0, 48);
    m_pFrame->setMaximumSize(16777215, 48);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    m_pFrame->setLineWidth(1);
    m_pFrame->setStyleSheet(QString());
    m_horizontalLayout = new QHBoxLayout(m_pFrame);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout->addItem(rowSpacer());

    m_pCurTimeBtn = new CPushButton(m_pFrame);
    m_pCurTimeBtn->setObjectName(QStringLiteral("m_pCurTimeBtn"));
    m_pCurTimeBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCurTimeBtn->setFixedSize(64, 32);
    m_horizontalLayout->addWidget(m_pCurTimeBtn);
    m_horizontalLayout->addItem(rowSpacer());

    m_timeLabel = new CLabel(m_pFrame);
    m_timeLabel->setObjectName(QStringLiteral("time_label"));
    m_timeLabel->setEnabled(false);
    m_timeLabel->setFixedSize(0, 24);
    m_timeLabel->setStyleSheet(QStringLiteral("QLabel{color:#666666;}"));
    m_horizontalLayout->addWidget(m_timeLabel);

    m_pTimeEdit = new CTimeEdit(m_pFrame);
    m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
    m_pTimeEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pTimeEdit->setMinimumSize(80, 32);
    m_pTimeEdit->setMaximumSize(65535, 32);
    m_pTimeEdit->setLayoutDirection(Qt::LeftToRight);
    m_pTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdit->setStyleSheet(QString());
    m_horizontalLayout->addWidget(m_pTimeEdit);
    m_timeSpacer = rowSpacer();
    m_horizontalLayout->addItem(m_timeSpacer);

    m_pConfirmBtn = new CPrimaryButton(m_pFrame);
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pConfirmBtn->setFixedSize(64, 32);
    m_horizontalLayout->addWidget(m_pConfirmBtn);
    m_horizontalLayout->addItem(rowSpacer());
    m_gridLayout->addWidget(m_pFrame, 1, 0);

    m_pCurTimeBtn->setText(QCoreApplication::translate("CCalendarTimeWidgetClassUi", "今天"));
    m_pConfirmBtn->setText(QCoreApplication::translate("CCalendarTimeWidgetClassUi", "确定"));
    QMetaObject::connectSlotsByName(this);
}

void CCalendarTimeWidget::InitColor()
{
    m_infoColor.setNamedColor(TransStyleSheetMark(QStringLiteral("info"), false));
}

CCalendarWidget *CCalendarTimeWidget::GetCalendarWidget() const
{
    return m_pCalendarWidget;
}

CPrimaryButton *CCalendarTimeWidget::GetConfirmBtn() const
{
    return m_pConfirmBtn;
}

CPushButton *CCalendarTimeWidget::GetCurrentBtn() const
{
    return m_pCurTimeBtn;
}

CTimeEdit *CCalendarTimeWidget::GetTimeEdit() const
{
    return m_pTimeEdit;
}

CLabel *CCalendarTimeWidget::GetTimeLabel() const
{
    return m_timeLabel;
}

CFrame *CCalendarTimeWidget::GetTimeListView() const
{
    return m_pTimeListView;
}

void CCalendarTimeWidget::GetDateTime(QDateTime &out) const
{
    out.setDate(m_pCalendarWidget->GetSelectedDate());
    out.setTime(m_pTimeEdit->time());
}

// Also stores dt as the value OnClickedConfirmBtn compares with, so confirming without a change
// reports nothing. The date goes to the grid before the time is set, because setting the time can
// emit SignalTimeChanged. A null dt leaves the time as it was, since QDateTimeEdit ignores an
// invalid time.
void CCalendarTimeWidget::SetDateTime(const QDateTime &dt)
{
    m_lastDateTime = dt;
    m_pCalendarWidget->SetSelectedDate(dt.date());
    m_pTimeEdit->setTime(dt.time());
    m_pTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdit->setAlignment(Qt::AlignLeft);
}

void CCalendarTimeWidget::SetDateRange(const QDate &min, const QDate &max)
{
    m_pCalendarWidget->SetDateRange(min, max);
}

void CCalendarTimeWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendarWidget->SetFirstDayOfWeek(day);
}

void CCalendarTimeWidget::SetDayMarkColor(const QDate &date, QColor color, bool useInfoColor)
{
    m_pCalendarWidget->SetDayMarkColor(date, useInfoColor ? m_infoColor : color);
}

void CCalendarTimeWidget::RemoveDayMark(const QDate &date)
{
    m_pCalendarWidget->RemoveDayMark(date);
}

void CCalendarTimeWidget::ClearAllDayMark()
{
    m_pCalendarWidget->ClearAllDayMark();
}

void CCalendarTimeWidget::ClearSelectedDate()
{
    m_pCalendarWidget->ClearTimeSelection();
}

void CCalendarTimeWidget::SetBottomLinerShow(bool show)
{
    m_pCalendarWidget->SetBottomLinerShow(show);
}

void CCalendarTimeWidget::SetBottomSpliterShow(bool show)
{
    m_pCalendarWidget->SetBottomSpliterShow(show);
}

void CCalendarTimeWidget::SetTipsLabelName(QString text)
{
    m_pCalendarWidget->SetTipsLabelName(text);
}

void CCalendarTimeWidget::SetTipsLabelVisible(bool)
{
    m_pCalendarWidget->SetTipsLabelVisible(true);
}

// Sets the margins of the bottom row only. Just the capital S sets it apart from
// QWidget::setContentsMargins, which the constructor calls for the whole panel.
void CCalendarTimeWidget::SetContentsMargins(int left, int top, int right, int bottom)
{
    m_pFrame->setContentsMargins(left, top, right, bottom);
}

// The flag has two effects: while it is true, hideAllBtn hides the buttons and a confirm click
// emits ClocePopWindow; with false the buttons stay and that signal isn't sent.
void CCalendarTimeWidget::SetTimeListViewBtnState(bool state)
{
    m_btnState = state;
}

void CCalendarTimeWidget::setSingleTimePopUp(bool single)
{
    m_singleTimePopup = single;
}

void CCalendarTimeWidget::hideAllBtn()
{
    if (!m_btnState)
        return;
    m_pCurTimeBtn->hide();
    m_pConfirmBtn->hide();
}

void CCalendarTimeWidget::InitShowAllBtn()
{
    m_pCurTimeBtn->show();
    m_pConfirmBtn->show();
}

// Drops the time part and widens the buttons to fill the row: 8 + 160 + 8 + 72 + 8 gives the
// panel's width of 256. The spacer after the time edit has to go for this sum to hold.
void CCalendarTimeWidget::InitDayCalendard()
{
    m_timeLabel->hide();
    m_pTimeEdit->hide();
    // removeItem hands the spacer back without deleting it, so it is freed here and the pointer is
    // cleared.
    m_horizontalLayout->removeItem(m_timeSpacer);
    delete m_timeSpacer;
    m_timeSpacer = nullptr;
    m_horizontalLayout->setSpacing(0);
    m_pCurTimeBtn->setFixedWidth(160);
    m_pConfirmBtn->setFixedWidth(72);
}

void CCalendarTimeWidget::InitTableCalendard()
{
    m_pFrame->hide();
    setFixedWidth(256);
    repaint();
}

// Only stores the captions. A panel that already exists reads them at its next retranslate, which
// changeEvent runs on a language change.
void CCalendarTimeWidget::setButtonText(const QString &confirm, const QString &today, const QString &week)
{
    m_confirm = confirm;
    m_today = today;
    m_week = week;
}

void CCalendarTimeWidget::retranslate()
{
    m_timeLabel->setText(tr("Time"));
    m_pConfirmBtn->setText(confirmText());
    m_pCurTimeBtn->setText(todayText());
}

QString CCalendarTimeWidget::confirmText()
{
    return DefaultText(kContext, kConfirm, m_confirm);
}

QString CCalendarTimeWidget::todayText()
{
    return DefaultText(kContext, kToday, m_today);
}

QString CCalendarTimeWidget::weekText()
{
    return DefaultText(kContext, kWeek, m_week);
}

// Reports the chosen date-time only if it is usable and differs from the stored one. toTime_t
// gives uint(-1) for an invalid value, such as one without a date, and for one outside 1970 to
// early 2106, so those aren't reported. After SetDateTime with 3 May 10:00, confirming 10:00 emits
// no SignalDateChanged, while 10:30 does.
void CCalendarTimeWidget::OnClickedConfirmBtn()
{
    const QDateTime dt(m_pCalendarWidget->GetSelectedDate(), m_pTimeEdit->time(), Qt::LocalTime);
    if (m_btnState)
        emit ClocePopWindow();
    if (dt.toTime_t() != uint(-1) && dt != m_lastDateTime)
        emit SignalDateChanged(dt);
}

void CCalendarTimeWidget::OnClickedCurTimeBtn()
{
    // One reading serves both parts; two readings around midnight could pair the old date with the
    // new day's time.
    const QDateTime now = QDateTime::currentDateTime();
    m_pCalendarWidget->SetSelectedDate(now.date());
    m_pTimeEdit->setTime(now.time());
    if (m_pTimeListView)
        m_pTimeListView->SetCurrentText(m_pTimeEdit->time());
    emit SignalDatetimeChange();
}

void CCalendarTimeWidget::OnDateClicked(QDate)
{
    OnHidePopupTimeWnd();
    emit SignalDatetimeChange();
}

// Opens the time list for an hour, minute or second section. Any other section, such as AM/PM or
// none, closes the pickers instead.
void CCalendarTimeWidget::OnClickedTimeEdit()
{
    const QDateTimeEdit::Section section = m_pTimeEdit->sectionAt(m_pTimeEdit->currentSectionIndex());
    if (section != QDateTimeEdit::HourSection && section != QDateTimeEdit::MinuteSection
        && section != QDateTimeEdit::SecondSection) {
        OnHidePopupTimeWnd();
        return;
    }
    if (m_pMonthPopup)
        m_pMonthPopup->hide();
    if (m_pYearPopup)
        m_pYearPopup->hide();
    if (m_pTimeListView) {
        m_pTimeListView->show();
        emit SignalPopup(true);
        m_pTimeListView->SetCurrentTextAlwaysChange(m_pTimeEdit->time());
        m_pTimeListView->show();
        emit SignalPopup(true);
        return;
    }
    m_pTimeListView = new CTimeListViewPopup(this, CTimeListViewPopup::ScrollToBottom);
    // Puts the list's lower edge on the upper edge of the row: with the row at y 296 and a list
    // 200 high, it goes to y 96.
    m_pTimeListView->move(m_pFrame->x(), m_pFrame->y() - m_pTimeListView->height());
    m_pTimeListView->SetCurrentText(m_pTimeEdit->time());
    emit SignalPopup(true);
    m_pTimeListView->show();
    // The list and the edit feed each other; the loop ends because QTimeEdit emits timeChanged
    // only when its time really changes. Linking comes after the first SetCurrentText, so filling
    // a new list doesn't pass for a user's change, and it happens once per list.
    connect(m_pTimeListView, &CTimeListViewPopup::SignalTimeChanged, m_pTimeEdit, &CTimeEdit::OnChange_Time);
    connect(m_pTimeListView, &CTimeListViewPopup::SignalTimeChanged, this,
            &CCalendarTimeWidget::SignalDatetimeChange);
    connect(m_pTimeEdit, &QTimeEdit::timeChanged, m_pTimeListView, &CTimeListViewPopup::SetCurrentText);
}

void CCalendarTimeWidget::hideTimeList()
{
    if (!m_pTimeListView)
        return;
    hideAllBtn();
    m_pTimeListView->hide();
}

// Gives the first pixel row below the bar. QRect::bottom() is one less: a bar with top 0 and
// height 40 gives 40 here and 39 there.
int CCalendarTimeWidget::navBarBottom() const
{
    const QRect bar = m_pCalendarWidget->GetNavBarFrameRect();
    return bar.top() + bar.height();
}

void CCalendarTimeWidget::markLabels(bool month)
{
    m_pCalendarWidget->setMonthLabelRed(month);
    m_pCalendarWidget->setYearLabelRed(!month);
}

// Closes the other pickers, builds this one if needed and shows it above the overlay. The labels
// are marked last, because a SignalPopup(false) from a picker runs OnPopup, which clears both
// marks.
void CCalendarTimeWidget::OnMonthPopup()
{
    hideTimeList();
    if (m_pYearPopup)
        m_pYearPopup->hide();
    if (!m_pMonthPopup) {
        m_pMonthPopup = new CMonthTimeEditPopup(this);
        connect(m_pMonthPopup, &CMonthTimeEditPopup::SignalPopup, this, &CCalendarTimeWidget::OnPopup);
        // These names are matched as text at run time, so after renaming the signal or slot the
        // code still compiles, but the link fails with just a warning.
        connect(m_pMonthPopup, SIGNAL(SignalSelectedMonth(int)), m_pCalendarWidget, SLOT(OnSelectedMonth(int)));
        m_pMonthPopup->move(CCalendarProperty::Instance().m_monthPopupoffset, navBarBottom());
    }
    m_pCalendarWidget->showYearMonthBtn(false, false);
    m_pMonthPopup->show();
    m_pMonthPopup->SetCurrentText(m_pCalendarWidget->GetCurrentSelMonthName());
    OnPopup(true);
    m_pCalendarWidget->OnPopup(false);
    markLabels(true);
}

// Follows the steps of OnMonthPopup and also links the grid's next-year and previous-year signals
// to the picker. Their bool is dropped, as a slot may take fewer arguments than the signal
// carries.
void CCalendarTimeWidget::OnYearPopup()
{
    hideTimeList();
    if (m_pMonthPopup)
        m_pMonthPopup->hide();
    QString current = QString::number(m_pCalendarWidget->GetYearShown());
    if (!m_pYearPopup) {
        m_pYearPopup = new CYearTimeEditPopup(this);
        connect(m_pYearPopup, &CYearTimeEditPopup::SignalPopup, this, &CCalendarTimeWidget::OnPopup);
        connect(m_pYearPopup, SIGNAL(SignalYearChanged(QString)), m_pCalendarWidget, SLOT(OnYearChanged(QString)));
        connect(m_pYearPopup, SIGNAL(SignalSelectedYear(int)), m_pCalendarWidget, SLOT(OnSelectedYear(int)));
        connect(m_pCalendarWidget, SIGNAL(SignalNextYearClickChange(bool)), m_pYearPopup, SLOT(OnNextClicked()),
                Qt::UniqueConnection);
        connect(m_pCalendarWidget, SIGNAL(SignalPrevYearClickChange(bool)), m_pYearPopup, SLOT(OnPrevClicked()),
                Qt::UniqueConnection);
        m_pYearPopup->move(CCalendarProperty::Instance().m_yearPopupoffset, navBarBottom());
        // The first opening starts from this year, later ones from the shown year.
        current = QString::number(QDate::currentDate().year());
    }
    m_pCalendarWidget->showYearMonthBtn(true, false);
    m_pYearPopup->show();
    m_pYearPopup->SetCurrentText(current);
    OnPopup(true);
    m_pCalendarWidget->OnPopup(false);
    markLabels(false);
}

// Lays the overlay over the days or takes it away. It starts below the navigation bar and the
// title: with 40 and 32 pixels, top is 72, and a panel 344 high gets an overlay of 272. With
// m_singleTimePopup and a row of 48, cut is 120 and the height 224, so the row stays uncovered.
void CCalendarTimeWidget::OnPopup(bool isPopup)
{
    if (isPopup) {
        m_pOverlay->show();
        const int top = m_pCalendarWidget->GetNavBarFrameRect().height() + m_pCalendarWidget->GetTittleFrameHeight();
        const int cut = top + (m_singleTimePopup ? m_pFrame->height() : 0);
        // qMax keeps the height from going negative when the panel is lower than the parts cut
        // off.
        m_pOverlay->setMinimumSize(width(), qMax(0, height() - cut));
        m_pOverlay->move(0, top);
        // HexArgb keeps the alpha channel in the colour name; the default format would drop it and
        // make the tint opaque.
        m_pOverlay->setStyleSheet(QStringLiteral("background-color: %1; border: none;")
                                      .arg(CCalendarProperty::Instance().m_Popupframebackground.name(QColor::HexArgb)));
        emit SignalYearChange(false);
        return;
    }
    m_pOverlay->hide();
    m_pOverlay->setStyleSheet(kTransparent);
    resetYearMonthLabels();
}

void CCalendarTimeWidget::resetYearMonthLabels()
{
    m_pCalendarWidget->showYearMonthBtn(true, true);
    emit SignalYearChange(true);
    m_pCalendarWidget->setMonthLabelRed(false);
    m_pCalendarWidget->setYearLabelRed(false);
}

// The common way back to the plain panel, reached from paging, a picked day, a press elsewhere,
// ClocePopWindow and hiding. With nothing open it still emits SignalPopup(false) and
// SignalYearChange(true), so listeners must bear repeats.
void CCalendarTimeWidget::OnHidePopupTimeWnd()
{
    hideTimeList();
    if (m_pMonthPopup)
        m_pMonthPopup->hide();
    if (m_pYearPopup)
        m_pYearPopup->hide();
    emit SignalPopup(false);
    m_pOverlay->hide();
    m_pOverlay->setStyleSheet(kTransparent);
    resetYearMonthLabels();
}

// A press on the month or year label opens its picker and ends here. Any other press closes the
// pickers and goes on to QWidget, whose handler ignores it so that the parent can get it.
void CCalendarTimeWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (m_pCalendarWidget->GetMonthLabelRect().contains(pos)) {
        OnMonthPopup();
        return;
    }
    if (m_pCalendarWidget->GetYearLabelRect().contains(pos)) {
        OnYearPopup();
        return;
    }
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CCalendarTimeWidget::hideEvent(QHideEvent *event)
{
    CWidget::hideEvent(event);
    OnHidePopupTimeWnd();
}

// Runs when the selection changes, so a confirm button that an owner disabled through
// GetConfirmBtn works again once a date is picked.
void CCalendarTimeWidget::SetConfirmBtnEnable()
{
    if (m_pConfirmBtn && !m_pConfirmBtn->isEnabled())
        m_pConfirmBtn->setEnabled(true);
}

// Qt sends LanguageChange when a translator is installed or removed; texts already set don't
// follow by themselves.
void CCalendarTimeWidget::changeEvent(QEvent *event)
{
    CWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
