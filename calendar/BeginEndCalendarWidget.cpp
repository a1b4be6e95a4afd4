/*
 * Lets the user pick a range with two calendar panels side by side, an optional list of named
 * ranges on the left and a bottom row with the range text, a today button and a confirm button.
 * Changes in either panel lead to ShowBottomDateTime, which reads both panels afresh, checks the
 * range and enables or disables confirming. Confirming checks again and emits the range as dates
 * or as date-times, depending on the calendar flags. The skip flags decide whether the named
 * ranges can be used and whether their list is visible; Init turns both sets of flags into sizes
 * and visibility.
 */
#include "calendar/BeginEndCalendarWidget.h"

#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/TimeEdit.h"
#include "foundation/DefaultText_p.h"
#include "foundation/LocaleFormat.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/CustomStateListView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {
// The QT_TRANSLATE_NOOP lines repeat this context as a literal because lupdate reads the source
// text and does not resolve constants. Change both together, or lookups under this context miss
// the extracted texts.
const char kContext[] = "Tovalin::CBeginEndCalendarWidget";
const char kBeginTitle[] = QT_TRANSLATE_NOOP("Tovalin::CBeginEndCalendarWidget", "开始时间");
const char kEndTitle[] = QT_TRANSLATE_NOOP("Tovalin::CBeginEndCalendarWidget", "结束时间");
const char kCurrentError[] = QT_TRANSLATE_NOOP("Tovalin::CBeginEndCalendarWidget", "当前时间无效");
const char kBeginEndError[] = QT_TRANSLATE_NOOP("Tovalin::CBeginEndCalendarWidget", "结束时间不能早于开始时间");
} // namespace

// One set of texts for all widgets of the class, starting out as the untranslated source strings.
QString CBeginEndCalendarWidget::m_beginTitle = QString::fromUtf8(kBeginTitle);
QString CBeginEndCalendarWidget::m_endTitle = QString::fromUtf8(kEndTitle);
QString CBeginEndCalendarWidget::m_currentError = QString::fromUtf8(kCurrentError);
QString CBeginEndCalendarWidget::m_beginEndError = QString::fromUtf8(kBeginEndError);

namespace {

// Fixed horizontally, so the gap keeps its width when the row grows. The layout takes ownership of
// the item.
void addFixedSpacer(QHBoxLayout *layout, int width)
{
    layout->addItem(new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

// An invalid date gives an empty string.
QString dateText(const QDate &date)
{
    return date.toString(GetLocaleDateFormat());
}

} // namespace

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    construct(CalendarDate);
}

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget *parent, bool withTime, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // A calendar with time carries both flags. That is why the code below tests CalendarTime
    // first: testing CalendarDate first would treat such a calendar as date-only.
    construct(withTime ? CalendarFlags(CalendarTime | CalendarDate) : CalendarFlags(CalendarDate));
}

CBeginEndCalendarWidget::~CBeginEndCalendarWidget() = default;

// Init uses the child widgets and both sets of flags, so it has to follow InitWidget and the two
// assignments. A new widget starts with SkipTipsDisabled, under which SetSkipTip, DelSkipTip,
// updateListView and SkipDate return at once; a host has to change that through SetSkipFlag before
// it adds named ranges.
void CBeginEndCalendarWidget::construct(CalendarFlags flags)
{
    InitWidget();
    m_calendarFlags = flags;
    m_skipFlags = SkipTipsDisabled;
    Init();
    repaint();
    Init();
}

// Builds the widget tree: a grid with one cell holds a column, whose upper row has the skip list
// and the two panels and whose lower row has the range text and the buttons. Signals between these
// parts are connected later, in InitWidget.
void CBeginEndCalendarWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CBeginEndCalendarWidgetClassUi"));
    // Only a starting size: Init fixes both height and width afterwards.
    resize(667, 390);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_verticalLayout = new QVBoxLayout;
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);

    m_SkipList = new CCustomStateListView(this);
    m_SkipList->setObjectName(QStringLiteral("m_SkipList"));
    m_SkipList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_SkipList->setMinimumSize(121, 0);
    // 16777215 is Qt's QWIDGETSIZE_MAX, so the height stays unlimited while the width is held at
    // 121 until FitSkipList widens it.
    m_SkipList->setMaximumSize(121, 16777215);
    m_SkipList->setFrameShape(QFrame::StyledPanel);
    m_horizontalLayout->addWidget(m_SkipList);

    m_pBeginCalendarWidget = new CCalendarTimeWidget(this);
    m_pBeginCalendarWidget->setObjectName(QStringLiteral("m_pBeginCalendarWidget"));
    m_pEndCalendarWidget = new CCalendarTimeWidget(this);
    m_pEndCalendarWidget->setObjectName(QStringLiteral("m_pEndCalendarWidget"));
    for (CCalendarTimeWidget *panel : {m_pBeginCalendarWidget, m_pEndCalendarWidget}) {
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        panel->setMinimumSize(0, 0);
        m_horizontalLayout->addWidget(panel);
    }
    m_verticalLayout->addLayout(m_horizontalLayout);

    m_pTodayWidget = new QWidget(this);
    m_pTodayWidget->setObjectName(QStringLiteral("m_pTodayWidget"));
    m_pTodayWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pTodayWidget->setMinimumSize(0, 48);
    m_pTodayWidget->setMaximumSize(16777215, 48);
    m_horizontalLayout5 = new QHBoxLayout(m_pTodayWidget);
    m_horizontalLayout5->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_horizontalLayout5->setSpacing(0);
    m_horizontalLayout5->setContentsMargins(0, 0, 0, 0);
    addFixedSpacer(m_horizontalLayout5, 0);
    m_pLabelToday = new CLabel(m_pTodayWidget);
    m_pLabelToday->setObjectName(QStringLiteral("m_pLabelToday"));
    m_pLabelToday->setMinimumSize(0, 32);
    // A range of two date-times is wider than the room beside the buttons:
    // it goes on in a second line rather than being cut off.
    m_pLabelToday->setWordWrap(true);
    m_horizontalLayout5->addWidget(m_pLabelToday);
    addFixedSpacer(m_horizontalLayout5, 16);
    m_ptodayBtn = new CPushButton(m_pTodayWidget);
    m_ptodayBtn->setObjectName(QStringLiteral("m_ptodayBtn"));
    m_ptodayBtn->setFixedSize(80, 32);
    m_horizontalLayout5->addWidget(m_ptodayBtn);
    addFixedSpacer(m_horizontalLayout5, 8);
    m_pConfirmBtn = new CPrimaryButton(m_pTodayWidget);
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pConfirmBtn->setFixedSize(80, 32);
    m_horizontalLayout5->addWidget(m_pConfirmBtn);
    addFixedSpacer(m_horizontalLayout5, 8);
    m_verticalLayout->addWidget(m_pTodayWidget);
    m_gridLayout->addLayout(m_verticalLayout, 0, 0, 1, 1);

    // These two texts last only until the end of InitWidget, where retranslate replaces them with
    // the texts CCalendarTimeWidget supplies.
    m_ptodayBtn->setText(QCoreApplication::translate("CBeginEndCalendarWidgetClassUi", "今天"));
    m_pConfirmBtn->setText(QCoreApplication::translate("CBeginEndCalendarWidgetClassUi", "确定"));
    // Matches slots to children by object name, so it has to come after the names are set.
    QMetaObject::connectSlotsByName(this);
}

void CBeginEndCalendarWidget::InitWidget()
{
    setupUi();
    m_skipModel = new QStandardItemModel(this);
    m_SkipList->setModel(m_skipModel);
    // The list is the delegate's parent and deletes it along with itself.
    m_SkipList->setBackGroundDelegate(new CBackgroundDelegate(m_SkipList));
    m_SkipList->setSelectable(false);

    // Qt calls slots in the order they were connected, so OnClickedConfirmBtn runs before
    // SignalClickedConfirmBtn goes out. With the two lines swapped, listeners to that signal would
    // act before the range has been delivered.
    connect(m_pConfirmBtn, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::OnClickedConfirmBtn);
    connect(m_pConfirmBtn, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::SignalClickedConfirmBtn);
    connect(m_ptodayBtn, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::SetTodayDate);
    connect(m_pBeginCalendarWidget, &CCalendarTimeWidget::SignalDatetimeChange, this,
            &CBeginEndCalendarWidget::ShowBottomDateTime);
    connect(m_pEndCalendarWidget, &CCalendarTimeWidget::SignalDatetimeChange, this,
            &CBeginEndCalendarWidget::ShowBottomDateTime);
    connect(m_pBeginCalendarWidget, &CCalendarTimeWidget::SignalYearMonthChanged, this,
            &CBeginEndCalendarWidget::SignalBeginYearMonthChanged);
    connect(m_pEndCalendarWidget, &CCalendarTimeWidget::SignalYearMonthChanged, this,
            &CBeginEndCalendarWidget::SignalEndYearMonthChanged);
    // After a confirmed range the bottom row is refreshed too. This cannot loop, since
    // ShowBottomDateTime emits neither of these signals.
    connect(this, &CBeginEndCalendarWidget::SignalDateTimeChanged, this,
            &CBeginEndCalendarWidget::ShowBottomDateTime);
    connect(this, &CBeginEndCalendarWidget::SignalDateChanged, this, &CBeginEndCalendarWidget::ShowBottomDateTime);

    // The buttons in the bottom row serve both panels, so each panel's own confirm and current
    // buttons are hidden.
    for (CCalendarTimeWidget *panel : {m_pBeginCalendarWidget, m_pEndCalendarWidget}) {
        panel->GetConfirmBtn()->hide();
        panel->GetCurrentBtn()->hide();
        panel->GetTimeLabel()->show();
    }
    ResetTodayDate();
    m_pBeginCalendarWidget->SetTipsLabelVisible(true);
    m_pEndCalendarWidget->SetTipsLabelVisible(true);
    m_pEndCalendarWidget->SetBottomLinerShow(true);
    m_pBeginCalendarWidget->SetBottomLinerShow(true);

    m_SkipList->setStyleSheet(QStringLiteral("padding-top:8px"));
    m_SkipList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    retranslate();
}

// Runs once while the widget is built and again on each language change, so a text that depends on
// the language belongs here or in ShowBottomDateTime.
void CBeginEndCalendarWidget::retranslate()
{
    m_pBeginCalendarWidget->SetTipsLabelName(DefaultText(kContext, kBeginTitle, m_beginTitle));
    m_pEndCalendarWidget->SetTipsLabelName(DefaultText(kContext, kEndTitle, m_endTitle));
    m_pConfirmBtn->setText(CCalendarTimeWidget::confirmText());
    m_ptodayBtn->setText(CCalendarTimeWidget::todayText());
}

// Applies the flags to the layout. It runs more than once in a widget's life, from construct and
// from SetSkipFlag, so each step has to bear repetition.
void CBeginEndCalendarWidget::Init()
{
    if (TestCalendarFlag(CalendarTime)) {
        setFixedHeight(408);
    } else {
        setFixedHeight(368);
        m_pBeginCalendarWidget->SetBottomSpliterShow(true);
        m_pEndCalendarWidget->SetBottomSpliterShow(true);
    }
    if (TestSkipFlag(SkipListVisible)) {
        // Both panels are counted at the begin panel's width. With panels of 270 pixels and a list
        // of 121 the widget is fixed at 2 * 270 + 121 = 661 pixels, and at 540 with the list
        // hidden.
        setFixedWidth(2 * m_pBeginCalendarWidget->width() + m_SkipList->width());
        // Without Qt::UniqueConnection each further run of Init would add another connection, and
        // one click on a name would call SkipDate several times. Hiding the list leaves the
        // connection in place.
        connect(m_SkipList, &QAbstractItemView::clicked, this, &CBeginEndCalendarWidget::SkipDate,
                Qt::UniqueConnection);
        m_SkipList->show();
    } else {
        m_SkipList->hide();
        setFixedWidth(2 * m_pBeginCalendarWidget->width());
    }
    if (!TestCalendarFlag(CalendarTime)) {
        m_pBeginCalendarWidget->InitTableCalendard();
        m_pEndCalendarWidget->InitTableCalendard();
    }
}

void CBeginEndCalendarWidget::UpdateVisible()
{
}

bool CBeginEndCalendarWidget::TestCalendarFlag(CalendarFlag flag) const
{
    return m_calendarFlags.testFlag(flag);
}

bool CBeginEndCalendarWidget::TestSkipFlag(SkipInterfaceFlag flag) const
{
    return m_skipFlags.testFlag(flag);
}

void CBeginEndCalendarWidget::SetCalendarFlag(CalendarFlags flags)
{
    m_calendarFlags = flags;
}

void CBeginEndCalendarWidget::SetSkipFlag(SkipInterfaceFlags flags)
{
    // Unchanged flags skip the new layout and the immediate repaint.
    if (flags == m_skipFlags)
        return;
    m_skipFlags = flags;
    Init();
    repaint();
}

void CBeginEndCalendarWidget::SetDate(const QDate &begin, const QDate &end)
{
    // Signals are public member functions, so the panels' own signal can be emitted from here. It
    // goes out before the new dates are set.
    emit m_pBeginCalendarWidget->ClocePopWindow();
    emit m_pEndCalendarWidget->ClocePopWindow();
    m_pBeginCalendarWidget->GetCalendarWidget()->SetSelectedDate(begin);
    m_pEndCalendarWidget->GetCalendarWidget()->SetSelectedDate(end);
    // Reads the dates back from the panels, so the text and the confirm button reflect what the
    // panels hold, not the arguments.
    ShowBottomDateTime();
}

void CBeginEndCalendarWidget::SetDateTime(const QDateTime &begin, const QDateTime &end)
{
    emit m_pBeginCalendarWidget->ClocePopWindow();
    emit m_pEndCalendarWidget->ClocePopWindow();
    // SetDate refreshes the bottom row while the time edits still hold their old times. Setting
    // 10:00 to 11:00 on one day over old times of 18:00 and 09:00 gives an error text at this
    // point. The last call in this method judges the complete range.
    SetDate(begin.date(), end.date());
    m_pBeginCalendarWidget->GetTimeEdit()->setTime(begin.time());
    m_pEndCalendarWidget->GetTimeEdit()->setTime(end.time());
    ShowBottomDateTime();
}

void CBeginEndCalendarWidget::SetDateRange(const QDate &min, const QDate &max)
{
    m_pBeginCalendarWidget->SetDateRange(min, max);
    m_pEndCalendarWidget->SetDateRange(min, max);
}

void CBeginEndCalendarWidget::SetDateTimeRange(const QDateTime &min, const QDateTime &max)
{
    SetDateRange(min.date(), max.date());
    m_pBeginCalendarWidget->GetTimeEdit()->setTime(min.time());
    m_pEndCalendarWidget->GetTimeEdit()->setTime(max.time());
}

void CBeginEndCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pBeginCalendarWidget->GetCalendarWidget()->SetFirstDayOfWeek(day);
    m_pEndCalendarWidget->GetCalendarWidget()->SetFirstDayOfWeek(day);
}

void CBeginEndCalendarWidget::SetBeginDayMarkColor(const QDate &date, QColor color, bool useInfoColor)
{
    m_pBeginCalendarWidget->SetDayMarkColor(date, color, useInfoColor);
}

void CBeginEndCalendarWidget::SetEndDayMarkColor(const QDate &date, QColor color, bool useInfoColor)
{
    m_pEndCalendarWidget->SetDayMarkColor(date, color, useInfoColor);
}

void CBeginEndCalendarWidget::RemoveBeaginDayMark(const QDate &date)
{
    m_pBeginCalendarWidget->RemoveDayMark(date);
}

void CBeginEndCalendarWidget::RemoveEndDayMark(const QDate &date)
{
    m_pEndCalendarWidget->RemoveDayMark(date);
}

void CBeginEndCalendarWidget::ClearAllBeginDayMark()
{
    m_pBeginCalendarWidget->ClearAllDayMark();
}

void CBeginEndCalendarWidget::ClearAllEndDayMark()
{
    m_pEndCalendarWidget->ClearAllDayMark();
}

void CBeginEndCalendarWidget::ClearSelectedDate()
{
    m_pBeginCalendarWidget->ClearSelectedDate();
    m_pEndCalendarWidget->ClearSelectedDate();
    // ShowBottomDateTime, called next, settles the button's final state from what the panels
    // report.
    m_pConfirmBtn->setEnabled(false);
    ShowBottomDateTime();
}

// Texts "A" and "B" give "A - B". Nothing is merged or dropped: a range of one day shows its date
// twice, and two empty texts leave the bare separator.
QString CBeginEndCalendarWidget::rangeText(const QString &begin, const QString &end)
{
    return begin + QStringLiteral(" - ") + end;
}

void CBeginEndCalendarWidget::ResetTodayDate()
{
    const QString today = dateText(QDate::currentDate());
    m_pLabelToday->SetText(rangeText(today, today));
}

// Finds the entry for a name or creates it together with its list row, so a name has one row
// however often it is set. The result points into m_skipRanges: fill it at once, before the
// container changes again.
CBeginEndCalendarWidget::SkipRange *CBeginEndCalendarWidget::addSkipRow(const QString &name)
{
    auto found = m_skipRanges.find(name);
    if (found != m_skipRanges.end())
        return &found.value();
    m_skipModel->appendRow(new QStandardItem(name));
    refreshList();
    return &m_skipRanges.insert(name, SkipRange()).value();
}

// Setting a known name again overwrites its dates and keeps its row. This overload fills only the
// date pair, the one SkipDate reads in a calendar without time; the overload below fills the pair
// used with time.
void CBeginEndCalendarWidget::SetSkipTip(const QString &name, const QDate &begin, const QDate &end)
{
    if (TestSkipFlag(SkipTipsDisabled))
        return;
    SkipRange *range = addSkipRow(name);
    range->beginDate = begin;
    range->endDate = end;
}

// An entry can hold both pairs, since this leaves the dates from the other overload untouched.
void CBeginEndCalendarWidget::SetSkipTip(const QString &name, const QDateTime &begin, const QDateTime &end)
{
    if (TestSkipFlag(SkipTipsDisabled))
        return;
    SkipRange *range = addSkipRow(name);
    range->beginDateTime = begin;
    range->endDateTime = end;
}

void CBeginEndCalendarWidget::DelSkipTip(const QString &name)
{
    if (TestSkipFlag(SkipTipsDisabled))
        return;
    for (int row = 0; row < m_skipModel->rowCount(); ++row) {
        if (m_skipModel->index(row, 0).data(Qt::DisplayRole).toString() == name) {
            m_skipModel->removeRow(row);
            // One match is enough, because addSkipRow never adds a second row for a name. Going on
            // after removeRow would also skip the row that moved up into the freed place.
            break;
        }
    }
    m_skipRanges.remove(name);
    refreshList();
}

// Unlike DelSkipTip, this empties the ranges and the model even under SkipTipsDisabled; the flag
// only spares the refresh.
void CBeginEndCalendarWidget::DelAllSkipTip()
{
    m_skipRanges.clear();
    m_skipModel->clear();
    if (TestSkipFlag(SkipTipsDisabled))
        return;
    refreshList();
}

void CBeginEndCalendarWidget::updateListView()
{
    if (TestSkipFlag(SkipTipsDisabled))
        return;
    refreshList();
}

void CBeginEndCalendarWidget::refreshList()
{
    m_SkipList->setModel(m_skipModel);
    // The width is fitted before the repaint, so new names are painted at the final width.
    FitSkipList();
    m_SkipList->repaint();
}

// The list keeps its 121 pixels but widens to show every name whole at the
// list's font (the row delegate pads the text by 8 pixels at each end).
void CBeginEndCalendarWidget::FitSkipList()
{
    // A font from a style sheet reaches the widget only when it is polished; measuring earlier
    // could use the wrong font.
    m_SkipList->ensurePolished();
    const QFontMetrics metrics(m_SkipList->font());
    int width = 121;
    for (int row = 0; row < m_skipModel->rowCount(); ++row) {
        const QString name = m_skipModel->index(row, 0).data(Qt::DisplayRole).toString();
        // With a frame width of 1, a name 130 pixels wide needs 130 + 16 + 2 + 1 = 149 pixels and
        // widens the list. A name of 100 pixels needs 119, so the minimum of 121 holds.
        width = qMax(width, metrics.boundingRect(name).width() + 2 * 8 + 2 * m_SkipList->frameWidth() + 1);
    }
    // Nothing to do when the list is already fixed at this width. Since the loop starts from 121
    // each time, removing the longest name also lets the list shrink again.
    if (m_SkipList->minimumWidth() == width && m_SkipList->maximumWidth() == width)
        return;
    // While the list is visible, the whole widget's fixed width has to change by the same amount,
    // or the panels would pay for the wider list.
    m_SkipList->setFixedWidth(width);
    if (TestSkipFlag(SkipListVisible))
        setFixedWidth(2 * m_pBeginCalendarWidget->width() + width);
}

void CBeginEndCalendarWidget::SkipDate(QModelIndex index)
{
    if (TestSkipFlag(SkipTipsDisabled))
        return;
    // The row's text is the key to its range, so a change to the displayed text would break this
    // lookup.
    const auto found = m_skipRanges.constFind(index.data(Qt::DisplayRole).toString());
    if (found == m_skipRanges.constEnd())
        return;
    // A copy, because the setters below send out signals, and a listener that edits the named
    // ranges must not change the values halfway through.
    const SkipRange range = found.value();
    if (TestCalendarFlag(CalendarTime)) {
        SetDate(range.beginDateTime.date(), range.endDateTime.date());
        m_pBeginCalendarWidget->GetTimeEdit()->setTime(range.beginDateTime.time());
        m_pEndCalendarWidget->GetTimeEdit()->setTime(range.endDateTime.time());
    } else {
        SetDate(range.beginDate, range.endDate);
        m_pLabelToday->SetText(rangeText(dateText(range.beginDate), dateText(range.endDate)));
    }
    ShowBottomDateTime();
    repaint();
}

// toTime_t gives uint(-1) for an invalid date-time and for one outside what an unsigned 32-bit
// count of seconds since 1970 can hold. A moment in 1969 is therefore refused, though QDateTime
// itself can represent it.
bool CBeginEndCalendarWidget::isConfirmable(const QDateTime &dt)
{
    return dt.toTime_t() != uint(-1);
}

// Joins each panel's selected date with its time edit. A panel without a valid date yields an
// invalid date-time, which isConfirmable turns down.
void CBeginEndCalendarWidget::panelRange(QDateTime &begin, QDateTime &end) const
{
    begin = QDateTime(m_pBeginCalendarWidget->GetCalendarWidget()->GetSelectedDate(),
                      m_pBeginCalendarWidget->GetTimeEdit()->time());
    end = QDateTime(m_pEndCalendarWidget->GetCalendarWidget()->GetSelectedDate(),
                    m_pEndCalendarWidget->GetTimeEdit()->time());
}

// The look hangs on the object name, which style sheet rules can select. Renaming alone restyles
// nothing, so the label is polished again. Any other kind keeps the present name.
void CBeginEndCalendarWidget::setLabelcolor(const QString &kind)
{
    if (kind == QLatin1String("warning"))
        m_pLabelToday->setObjectName(QStringLiteral("m_pLabelWarning"));
    else if (kind == QLatin1String("normal"))
        m_pLabelToday->setObjectName(QStringLiteral("m_pLabelToday"));
    style()->polish(m_pLabelToday);
}

// Brings the range text and the confirm button in line with the panels. It takes no arguments, so
// signals with different parameters can all be connected to it.
void CBeginEndCalendarWidget::ShowBottomDateTime()
{
    // One empty side is enough to clear the text and block confirming, since half a range cannot
    // be checked.
    if (m_pBeginCalendarWidget->GetCalendarWidget()->IsLineEditEmptyMode()
        || m_pEndCalendarWidget->GetCalendarWidget()->IsLineEditEmptyMode()) {
        m_pConfirmBtn->setEnabled(false);
        m_pLabelToday->SetText(QString());
        repaint();
        return;
    }
    QString text;
    bool valid = false;
    if (TestCalendarFlag(CalendarTime)) {
        QDateTime begin;
        QDateTime end;
        panelRange(begin, end);
        // Validity comes before order: comparing an unusable date-time would report the wrong
        // error.
        if (!isConfirmable(begin) || !isConfirmable(end)) {
            text = DefaultText(kContext, kCurrentError, m_currentError);
        } else if (end < begin) {
            // Only an end strictly before the begin is refused. 09:00 to 09:00 on the same day
            // counts as a valid range.
            text = DefaultText(kContext, kBeginEndError, m_beginEndError);
        } else {
            valid = true;
            const QString format = GetLocaleDateTimeFormat();
            text = rangeText(begin.toString(format), end.toString(format));
        }
    } else if (TestCalendarFlag(CalendarDate)) {
        const QDate begin = m_pBeginCalendarWidget->GetCalendarWidget()->GetSelectedDate();
        const QDate end = m_pEndCalendarWidget->GetCalendarWidget()->GetSelectedDate();
        if (begin > end) {
            text = DefaultText(kContext, kBeginEndError, m_beginEndError);
        } else {
            valid = true;
            text = rangeText(dateText(begin), dateText(end));
        }
    } else {
        // With neither flag set there is no range to judge, so text, colour and button stay as
        // they are.
        repaint();
        return;
    }
    setLabelcolor(valid ? QStringLiteral("normal") : QStringLiteral("warning"));
    m_pConfirmBtn->setEnabled(valid);
    m_pLabelToday->SetText(text);
}

// Checks the range by the same rules as ShowBottomDateTime and does not rely on the button's
// state, so a direct call cannot send out a reversed range. A refused range emits nothing here,
// while SignalClickedConfirmBtn has its own connection and still goes out.
void CBeginEndCalendarWidget::OnClickedConfirmBtn()
{
    if (TestCalendarFlag(CalendarTime)) {
        QDateTime begin;
        QDateTime end;
        panelRange(begin, end);
        if (isConfirmable(begin) && isConfirmable(end) && !(end < begin))
            emit SignalDateTimeChanged(begin, end);
    } else if (TestCalendarFlag(CalendarDate)) {
        const QDate begin = m_pBeginCalendarWidget->GetCalendarWidget()->GetSelectedDate();
        const QDate end = m_pEndCalendarWidget->GetCalendarWidget()->GetSelectedDate();
        if (!(begin > end))
            emit SignalDateChanged(begin, end);
    }
}

void CBeginEndCalendarWidget::SetTodayDate()
{
    if (TestCalendarFlag(CalendarTime)) {
        // The clock is read once for both ends. Two separate readings as arguments could be
        // evaluated in either order, and the begin might then fall after the end.
        const QDateTime now = QDateTime::currentDateTime();
        SetDateTime(now, now);
    } else if (TestCalendarFlag(CalendarDate)) {
        const QDate today = QDate::currentDate();
        SetDate(today, today);
    } else {
        return;
    }
    ResetTodayDate();
    repaint();
}

// Replaces the titles shared by the class. Panels take them up when retranslate runs, that is,
// when a widget is built or the language changes.
void CBeginEndCalendarWidget::setTitleText(const QString &beginTitle, const QString &endTitle)
{
    m_beginTitle = beginTitle;
    m_endTitle = endTitle;
}

// ShowBottomDateTime reads these texts each time it reports an error, so the next failed check
// picks up the new ones.
void CBeginEndCalendarWidget::setErrorText(const QString &currentError, const QString &beginEndError)
{
    m_currentError = currentError;
    m_beginEndError = beginEndError;
}

void CBeginEndCalendarWidget::OnClickedTimeEdit()
{
}

void CBeginEndCalendarWidget::OnHidePopupTimeWnd()
{
}

void CBeginEndCalendarWidget::OnPrevMonthClicked()
{
}

void CBeginEndCalendarWidget::OnNextMonthClicked()
{
}

void CBeginEndCalendarWidget::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

void CBeginEndCalendarWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void CBeginEndCalendarWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

void CBeginEndCalendarWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // retranslate covers only titles and buttons. The bottom text, be it an error or a
        // formatted range, has to be built again from the panels.
        ShowBottomDateTime();
    }
}

} // namespace Tovalin
