/*
 * Shows one month as a grid under a bar with year, month and arrows, and keeps grid, labels and
 * arrows in step with the CCalendarModel, which holds the selected date, the range, the shown page
 * and the limits. User actions arrive as signals of the view or the buttons, change the model, and
 * then pass through ShowYearMonth for the page and Update for the marked cells. The selected date
 * and the view's current cell are separate: paging starts from the current cell and leaves the
 * selection as it is. Colours per date sit in lists that paintCell looks up while the grid paints,
 * and m_emptyMode stands for "no date chosen" while the model still holds one.
 */
#include "calendar/CalendarWidget.h"

#include "Button/IconStatusButton.h"
#include "Label/Label.h"
#include "calendar/CalendarDelegate.h"
#include "calendar/CalendarModel.h"
#include "calendar/CalendarView.h"
#include "calendar/MonthTimeEditPopup.h"
#include "foundation/CalendarProperty.h"
#include "foundation/Initialization.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

// Appended to the year number in the label. It is static, so one value serves all calendars, and a
// label picks up a change only when its text is next written.
QString CCalendarWidget::m_yearFormat = QString::fromUtf8("\xe5\xb9\xb4");

namespace {

CLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new CLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

CIconStatusButton *makeNavButton(QWidget *parent, const char *name)
{
    auto *button = new CIconStatusButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(32, 32);
    return button;
}

// Day names wider than their 32-pixel column ("Wed" under an English
// locale) are drawn smaller rather than over their neighbours, all seven at
// the size that fits the widest.
QFont fittedFont(const QFont &font, const QStringList &texts, int width)
{
    QFont fitted = font;
    const auto widest = [&fitted, &texts] {
        int advance = 0;
        for (const QString &text : texts)
            advance = qMax(advance, QFontMetrics(fitted).horizontalAdvance(text));
        return advance;
    };
    // One pixel stays free on each side: a 32-pixel column leaves 30 for the text.
    const int room = width - 2;
    while (widest() > room) {
        // A QFont is sized in pixels or in points, and pixelSize() is -1 for the latter. The loop
        // shrinks in the unit the font already uses, by 1 pixel or half a point.
        const bool pixels = fitted.pixelSize() > 0;
        const qreal size = pixels ? fitted.pixelSize() : fitted.pointSizeF();
        // The lower limit ends the loop even if the widest text still does not fit.
        if (size <= 6)
            break;
        if (pixels)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        else
            fitted.setPointSizeF(size - 0.5);
    }
    return fitted;
}

QTextCharFormat foregroundFormat(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    return format;
}

} // namespace

CCalendarWidget::CCalendarWidget(QWidget *parent)
    : CFrame(parent)
{
    // The children have to exist before anything below touches them.
    setupUi();
    const QSize iconSize(24, 24);
    for (CIconStatusButton *button : {m_pPrevYear, m_pPrevMonth, m_pNextMonth, m_pNextYear})
        button->setIconSize(iconSize);
    setFixedWidth(256);
    m_pFrame->hide();
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setLocale(GetGuiLocale());

    m_model = new CCalendarModel(this);
    // setModel also creates the selection model and the header sections, so it has to come before
    // the section sizes below and before the first Update.
    m_pView->setModel(m_model);
    m_model->SetView(m_pView);

    for (QHeaderView *header : {m_pView->horizontalHeader(), m_pView->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        // The header's own minimum follows the font and would widen the
        // 32-pixel days and the 8-pixel spacer row.
        header->setMinimumSectionSize(8);
    }
    // Seven 32-pixel columns fill the 224 pixels of the view; a size for a section that does not
    // exist is ignored by the header.
    for (int i = 0; i < 8; ++i) {
        m_pView->setColumnWidth(i, 32);
        m_pView->setRowHeight(i, 32);
    }
    m_pView->setShowGrid(false);
    m_pView->setItemDelegate(new CCalendarDelegate(this));
    // Row 1 is the gap between the day names and the weeks. It is set after the loop, which would
    // put it back to 32 pixels.
    m_pView->setRowHeight(1, 8);

    // The labels' text and font (bold, from the theme) decide their width.
    m_pYearLabel->installEventFilter(this);
    m_pMonthLabel->installEventFilter(this);
    UpdateYearMonthLabel();
    // Focus given to the calendar goes on to the grid.
    setFocusProxy(m_pView);

    connect(m_model, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    connect(m_pView, &CCalendarView::SignalShowDate, this, &CCalendarWidget::OnShowDate);
    connect(m_pView, &CCalendarView::SignalChangeDate, this, &CCalendarWidget::OnChangeDate);
    // Slots run in the order they were connected. OnChangeDate comes first, so listeners to the
    // relayed signal already find the new date in the model.
    connect(m_pView, &CCalendarView::SignalChangeDate, this, &CCalendarWidget::SignalChangeDate);
    connect(m_pView, &CCalendarView::SignalClicked, this, &CCalendarWidget::SignalClicked);
    connect(m_pView, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSelectDate);
    connect(m_pView, &CCalendarView::SignalEnterCalendar, this, &CCalendarWidget::SignalEnterCalendar);
    connect(m_pPrevMonth, &QAbstractButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_pNextMonth, &QAbstractButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    // OnYearClickChange may connect these two again. Without UniqueConnection a second connection
    // would make one click move two years.
    connect(m_pPrevYear, &QAbstractButton::clicked, this, &CCalendarWidget::OnPrevYearClicked, Qt::UniqueConnection);
    connect(m_pNextYear, &QAbstractButton::clicked, this, &CCalendarWidget::OnNextYearClicked, Qt::UniqueConnection);
    connect(m_pView, &CCalendarView::SignalLeaveCalendar, this, &CCalendarWidget::ClearBackGroundColor,
            Qt::UniqueConnection);

    if (m_model->m_horizontalHeaderFormat != struCalendarData::HeaderDayNames) {
        m_model->SetHorizontalHeaderFormat(struCalendarData::HeaderDayNames);
        m_pView->viewport()->update();
        m_pView->updateGeometry();
    }
    // The view starts with NoSelection, in which it ignores presses, so this is what makes days
    // clickable.
    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    Update();
    if (!m_model->IsOtherDayShown()) {
        m_model->SetOtherDayShown(true);
        m_pView->viewport()->update();
    }
    // The week starts as the system's regional settings say, not as the locale set on this widget
    // above.
    const Qt::DayOfWeek systemFirst = QLocale::system().firstDayOfWeek();
    if (m_model->GetFirstColumnDay() != systemFirst) {
        m_model->SetFirstColumnDay(systemFirst);
        // Another first day moves the dates to other columns, so the selected cell has to be found
        // anew.
        Update();
    }
    UpdateButtonIcons();
    UpdateBtnState();
    m_TipsLabel->hide();
    Update();
}

CCalendarWidget::~CCalendarWidget() = default;

void CCalendarWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CCalendarWidgetUi"));
    resize(264, 431);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QCoreApplication::translate("CCalendarWidgetUi", "Form"));
    setAutoFillBackground(false);

    // This frame is in no layout. It keeps the geometry given here until OnPopup moves it over the
    // calendar.
    m_pFrame = new CFrame(this);
    m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
    m_pFrame->setGeometry(0, 60, 301, 271);
    // The rule matches by object name, so it stops applying once OnPopup gives the frame another
    // name.
    m_pFrame->setStyleSheet(QStringLiteral("#m_pFrame\n{\n     background: transparent;\n     border:none;\n}"));
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    outer->addLayout(grid, 0, 0);

    m_TipsLabel = makeLabel(this, "m_TipsLabel");
    m_TipsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_TipsLabel->setMinimumSize(0, 24);
    m_TipsLabel->setMaximumSize(16777215, 18);
    m_TipsLabel->setIndent(6);
    m_TipsLabel->SetText(QCoreApplication::translate("CCalendarWidgetUi", "TextLabel"));
    grid->addWidget(m_TipsLabel, 0, 0);

    m_pNavBarFrame = new CFrame(this);
    m_pNavBarFrame->setObjectName(QStringLiteral("m_pNavBarFrame"));
    m_pNavBarFrame->setMinimumSize(0, 48);
    m_pNavBarFrame->setMaximumSize(16777215, 48);
    m_pNavBarFrame->setStyleSheet(QStringLiteral("#m_pNavBarFrame\n{\nborder:none;\n}"));
    m_pNavBarFrame->setFrameShape(QFrame::NoFrame);
    m_pNavBarFrame->setFrameShadow(QFrame::Plain);
    auto *nav = new QHBoxLayout(m_pNavBarFrame);
    nav->setObjectName(QStringLiteral("horizontalLayout_2"));
    nav->setSpacing(0);
    nav->setContentsMargins(0, 0, 0, 0);
    m_pPrevYear = makeNavButton(m_pNavBarFrame, "m_pPrevYear");
    m_pPrevMonth = makeNavButton(m_pNavBarFrame, "m_pPrevMonth");
    m_pYearLabel = makeLabel(m_pNavBarFrame, "m_pYearLabel");
    m_pYearLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pYearLabel->setMinimumSize(54, 32);
    m_pYearLabel->setMaximumSize(50, 32);
    m_pYearLabel->setAlignment(Qt::AlignCenter);
    m_pMonthLabel = makeLabel(m_pNavBarFrame, "m_pMonthLabel");
    m_pMonthLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pMonthLabel->setMinimumSize(32, 32);
    m_pMonthLabel->setMaximumSize(5665, 32);
    m_pMonthLabel->setAlignment(Qt::AlignCenter);
    m_pNextMonth = makeNavButton(m_pNavBarFrame, "m_pNextMonth");
    m_pNextYear = makeNavButton(m_pNavBarFrame, "m_pNextYear");
    // The end spacers give way when the year and month need the room.
    nav->addItem(new QSpacerItem(16, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    nav->addWidget(m_pPrevYear);
    nav->addWidget(m_pPrevMonth);
    // This spacer and its twin after the month label stretch alike and keep year and month in the
    // middle between the arrows.
    nav->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nav->addWidget(m_pYearLabel);
    nav->addWidget(m_pMonthLabel);
    nav->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nav->addWidget(m_pNextMonth);
    nav->addWidget(m_pNextYear);
    nav->addItem(new QSpacerItem(16, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    grid->addWidget(m_pNavBarFrame, 1, 0);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    left->setSpacing(0);
    m_leftuplabel = makeLabel(this, "m_leftuplabel");
    m_leftuplabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_leftuplabel->setMinimumSize(16, 32);
    m_leftuplabel->setMaximumSize(65535, 16777215);
    m_leftlabel = makeLabel(this, "m_leftlabel");
    m_leftlabel->setMinimumSize(16, 0);
    m_leftlabel->setMaximumSize(16, 16777215);
    left->addWidget(m_leftuplabel);
    left->addWidget(m_leftlabel);

    auto *middle = new QVBoxLayout;
    middle->setObjectName(QStringLiteral("verticalLayout_3"));
    middle->setSpacing(0);
    m_pView = new CCalendarView(this);
    m_pView->setObjectName(QStringLiteral("m_pView"));
    m_pView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Together with the side labels of up to 16 pixels this makes up the fixed width of the
    // calendar: 16 + 224 + 16 = 256.
    m_pView->setFixedWidth(224);
    // Moves without a pressed button then reach the view, which makes the day under the pointer
    // the current cell.
    m_pView->setAttribute(Qt::WA_MouseTracking);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setFrameShadow(QFrame::Plain);
    m_pView->setLineWidth(0);
    m_pView->verticalHeader()->setDefaultSectionSize(15);
    m_pView->verticalHeader()->setMinimumSectionSize(15);
    m_Bottomlabel = makeLabel(this, "m_Bottomlabel");
    m_Bottomlabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_Bottomlabel->setFixedHeight(8);
    middle->addWidget(m_pView);
    middle->addWidget(m_Bottomlabel);

    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    right->setSpacing(0);
    m_rightuplabel = makeLabel(this, "m_rightuplabel");
    m_rightuplabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_rightuplabel->setMinimumSize(14, 32);
    m_rightuplabel->setMaximumSize(65535, 16777215);
    m_rightlabel = makeLabel(this, "m_rightlabel");
    m_rightlabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_rightlabel->setMinimumSize(14, 0);
    m_rightlabel->setMaximumSize(16, 16777215);
    right->addWidget(m_rightuplabel);
    right->addWidget(m_rightlabel);

    row->addLayout(left);
    row->addLayout(middle);
    row->addLayout(right);
    grid->addLayout(row, 2, 0);
}

// ---- painting ----

void CCalendarWidget::setTodayFormatOnly() const
{
    // Emptying the map first keeps yesterday's entry from staying coloured after midnight. The
    // method can be const because the change is in the model, not in this object.
    m_model->m_dateFormats.clear();
    m_model->m_dateFormats.insert(QDate::currentDate(),
                                  foregroundFormat(CCalendarProperty::Instance().m_todayTextColor));
}

bool CCalendarWidget::rowHoldsSelectedDate(int row) const
{
    int selectedRow = -1;
    m_model->CellForDate(m_model->m_date, &selectedRow, nullptr);
    // A row of -1 means the selected date is not on the shown page; the first test keeps it from
    // matching a row argument of -1.
    return selectedRow != -1 && selectedRow == row;
}

// Disabled is tested first and so wins over inactive.
static QPalette::ColorGroup groupOf(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    if (!(option.state & QStyle::State_Active))
        return QPalette::Inactive;
    return QPalette::Active;
}

// The names come from row 0 of the grid, as the model shows them. paintCell measures all of them
// for each header cell, which gives the whole row one font size.
QStringList CCalendarWidget::headerDayNames() const
{
    QStringList names;
    for (int column = 0; column < m_model->columnCount(); ++column)
        names << m_model->index(0, column).data(Qt::DisplayRole).toString();
    return names;
}

// Paints in layers, where later ones cover earlier ones: background, day colour, corner mark, week
// colour, the dot for today, and last the header and gap rows. An invalid colour means that the
// date has no entry in that list and the layer is skipped. The order matters, since the fills take
// up the whole cell.
void CCalendarWidget::paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const QDate date = m_model->DateForCell(index.row(), index.column());
    const CCalendarProperty &property = CCalendarProperty::Instance();
    const QColor mark = GetColorByTickType(date);
    const QColor dayColor = GetDayColorByTickType(date);
    const QColor background = GetBackgroundColorByTickType(date);
    const QColor weekColor = GetWeekDayColorByTickType(date);

    if (background.isValid())
        painter->fillRect(rect, QBrush(background, Qt::SolidPattern));
    if (dayColor.isValid())
        painter->fillRect(rect, dayColor);
    if (mark.isValid()) {
        // A small triangle in the top right corner. For a cell from 0,0 to 31,31 the points are
        // 29,2 then 29,8 and 23,2, so both straight sides are 6 pixels long.
        const QPoint corner[3] = {QPoint(rect.right() - 2, rect.top() + 2), QPoint(rect.right() - 2, rect.top() + 8),
                                  QPoint(rect.right() - 8, rect.top() + 2)};
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        painter->drawPolygon(corner, 3);
    }
    if (weekColor.isValid()) {
        m_model->m_dateFormats.clear();
        m_model->m_dateFormats.insert(date, foregroundFormat(weekColor));
        const QPalette::ColorGroup group =
            (option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
        painter->setPen(option.palette.color(group, QPalette::HighlightedText));
        // The fill comes before the text, which it would otherwise paint over.
        painter->fillRect(rect, property.m_weekBgColor);
        painter->setFont(option.font);
        painter->drawText(rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }
    // In week mode the week with the selected date gets no dot for today. In empty mode no week
    // counts as selected, so the dot is drawn there too.
    if (!(m_weekMode && !m_emptyMode && rowHoldsSelectedDate(index.row()))) {
        setTodayFormatOnly();
        int todayRow = -1;
        int todayColumn = -1;
        m_model->CellForDate(QDate::currentDate(), &todayRow, &todayColumn);
        // If today is not on the page both values stay -1 and no cell matches.
        if (todayRow == index.row() && todayColumn == index.column()) {
            int selectedRow = -1;
            int selectedColumn = -1;
            m_model->CellForDate(m_model->m_date, &selectedRow, &selectedColumn);
            const bool selected = !m_emptyMode && selectedRow == todayRow && selectedColumn == todayColumn;
            // The colour depends on whether today is also the selected day. The point is as wide
            // as the pen, 2 pixels, and sits near the foot of the 32-pixel cell.
            painter->setPen(QPen(selected ? property.m_curRoundColor : property.m_selectBgColor, 2));
            painter->drawPoint(rect.center().x(), rect.top() + 28);
        }
    }
    if (index.row() == 0) {
        const int lastColumn = m_model->columnCount() - 1;
        // The first and last columns have pictures of their own, so the row of day names can have
        // its own left and right ends.
        const QPixmap &picture =
            index.column() == 0 ? m_pixLeftWeek : (index.column() == lastColumn ? m_pixRightWeek : m_pixMidWeek);
        painter->drawPixmap(rect, picture);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QPalette::ColorGroup group = groupOf(option);
            const QPalette::ColorRole role =
                (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
            painter->setPen(option.palette.color(group, role));
            painter->fillRect(rect, property.m_weekBgColor);
            if (option.state & QStyle::State_Editing) {
                painter->setPen(option.palette.color(group, QPalette::Text));
                painter->drawRect(rect.adjusted(0, 0, -1, -1));
            }
            painter->setFont(fittedFont(option.font, headerDayNames(), rect.width()));
            painter->drawText(rect, Qt::AlignCenter, text);
        }
    } else if (index.row() == 1) {
        painter->setPen(option.palette.color(groupOf(option), QPalette::Text));
        painter->fillRect(rect, Qt::transparent);
    }
}

void CCalendarWidget::setMouseOver(QPainter *, const QStyleOptionViewItem &, const QModelIndex &index)
{
    const int row = index.row();
    ColorList hovered;
    // Outside week mode the list stays empty, so the comparison below removes the colours left
    // from an earlier hover.
    if (m_weekMode) {
        // The day names and the gap row belong to no week. Returning here keeps the present
        // colours, while an empty list would clear them.
        if (row == -1 || row == 0 || row == 1)
            return;
        // The week that is already selected gets no hover colour; hovering it takes the colour off
        // the week hovered before.
        if (m_emptyMode || !rowHoldsSelectedDate(row)) {
            const QColor hover = CCalendarProperty::Instance().m_hoverColor;
            for (int column = 0; column < m_model->columnCount(); ++column) {
                const QDate date = m_model->DateForCell(row, column);
                if (!hasDate(hovered, date))
                    hovered.append(qMakePair(date, hover));
            }
            setTodayFormatOnly();
        }
    }
    // This runs while the grid paints: repaint only on a real change, so a
    // resting mouse does not keep the grid painting.
    if (hovered == m_dayBackgrounds)
        return;
    m_dayBackgrounds = hovered;
    UpdateCells();
}

// ---- model access ----

CCalendarModel *CCalendarWidget::GetModel() const
{
    return m_model;
}

CCalendarView *CCalendarWidget::GetView() const
{
    return m_pView;
}

QDate CCalendarWidget::GetSelectedDate() const
{
    return m_model->m_date;
}

// The ends of the marked range, which differ from the single selected date. Either may be an
// invalid date, so check them as Update does.
void CCalendarWidget::GetSelectedDate(QDate &begin, QDate &end) const
{
    begin = m_model->m_rangeBegin;
    end = m_model->m_rangeEnd;
}

// The date of the current cell, not the selected one. The cell follows the pointer over the grid,
// so paging goes on from the day last hovered or made current.
QDate CCalendarWidget::GetCurrentDate() const
{
    const QModelIndex current = m_pView->currentIndex();
    const QDate date = current.isValid() ? m_model->DateForCell(current.row(), current.column()) : QDate();
    if (date.isValid())
        return date;
    // No current cell (the selection was cleared): start from the shown month.
    return QDate(m_model->m_shownYear, m_model->m_shownMonth, 1);
}

void CCalendarWidget::makeCurrent(const QDate &date)
{
    int row = -1;
    int column = -1;
    m_model->CellForDate(date, &row, &column);
    // A date that is not on the shown page changes nothing, so the page has to be turned first.
    // NoUpdate keeps the marked days as they are.
    if (row != -1 && column != -1)
        m_pView->selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
}

void CCalendarWidget::SetSelectedDate(const QDate &date)
{
    // Both tests are needed: the date can be selected while the current cell has moved elsewhere,
    // and then the call has to bring the page back.
    if (!date.isValid() || (date == m_model->m_date && date == GetCurrentDate()))
        return;
    m_emptyMode = false;
    m_model->SetDate(date);
    Update();
    // The page follows the date read back from the model rather than the argument.
    ShowYearMonth(m_model->m_date.year(), m_model->m_date.month());
    emit SignalSelectionChanged();
}

// begin counts only if date is already selected and current: the labels then show its year and
// month while the page stays. Otherwise the call works like the one with a single date.
void CCalendarWidget::SetSelectedDate(const QDate &begin, const QDate &, const QDate &date)
{
    if (date.isValid() && date == m_model->m_date && date == GetCurrentDate()) {
        // month() is 0 for an invalid date, which has no month name.
        if (begin.month() > 0)
            m_pMonthLabel->SetText(CMonthTimeEditPopup::monthName(begin.month()));
        m_pYearLabel->SetText(QString::number(begin.year()) + m_yearFormat);
        FitNavLabels();
        return;
    }
    SetSelectedDate(date);
}

QDate CCalendarWidget::GetMinimumDate() const
{
    return m_model->m_minimumDate;
}

QDate CCalendarWidget::GetMaximumDate() const
{
    return m_model->m_maximumDate;
}

void CCalendarWidget::SetMinimumDate(const QDate &date)
{
    if (!date.isValid() || date == m_model->m_minimumDate)
        return;
    const QDate old = m_model->m_date;
    m_model->SetMinimumDate(date);
    // The arrows depend on the limits, so they are updated even if the selected date stays and the
    // method returns early.
    UpdateBtnState();
    // The model may move its date when the limits change. The page is redrawn and the change
    // announced if that happened or if no date counted as chosen, and in both cases the calendar
    // leaves empty mode.
    if (old == m_model->m_date && !m_emptyMode)
        return;
    m_emptyMode = false;
    Update();
    ShowYearMonth(m_model->m_date.year(), m_model->m_date.month());
    emit SignalSelectionChanged();
}

void CCalendarWidget::SetMaximumDate(const QDate &date)
{
    if (!date.isValid() || date == m_model->m_maximumDate)
        return;
    const QDate old = m_model->m_date;
    m_model->SetMaximumDate(date);
    UpdateBtnState();
    if (old == m_model->m_date && !m_emptyMode)
        return;
    m_emptyMode = false;
    Update();
    ShowYearMonth(m_model->m_date.year(), m_model->m_date.month());
    emit SignalSelectionChanged();
}

void CCalendarWidget::SetDateRange(const QDate &min, const QDate &max)
{
    if (!min.isValid() || !max.isValid()
        || (min == m_model->m_minimumDate && max == m_model->m_maximumDate))
        return;
    const QDate old = m_model->m_date;
    // Both limits change in one step, so there is at most one SignalSelectionChanged from here,
    // where two separate calls could send two.
    m_model->SetRange(min, max);
    UpdateBtnState();
    if (old == m_model->m_date && !m_emptyMode)
        return;
    m_emptyMode = false;
    Update();
    ShowYearMonth(m_model->m_date.year(), m_model->m_date.month());
    emit SignalSelectionChanged();
}

int CCalendarWidget::GetYearShown() const
{
    return m_model->m_shownYear;
}

int CCalendarWidget::GetMonthShown() const
{
    return m_model->m_shownMonth;
}

int CCalendarWidget::GetCurrentSelMonthNumber() const
{
    return m_model->m_shownMonth;
}

QString CCalendarWidget::GetCurrentSelMonthName() const
{
    return CMonthTimeEditPopup::monthName(m_model->m_shownMonth);
}

void CCalendarWidget::SetCurrentYearMonth(int year, int month)
{
    if (month < 1 || month > 12) {
        qWarning("CCalendarWidget::SetCurrentYearMonth: month %d is outside 1 to 12", month);
        return;
    }
    // Catches years that QDate does not know, such as year 0.
    const QDate first(year, month, 1);
    if (!first.isValid()) {
        qWarning("CCalendarWidget::SetCurrentYearMonth: year %d has no such month", year);
        return;
    }
    // The day is read before the page turns, since turning changes the current cell. It is cut to
    // the length of the new month: from 31 January to February 2023 gives day 28.
    const int day = qMin(GetCurrentDate().day(), first.daysInMonth());
    ShowYearMonth(year, month);
    makeCurrent(QDate(year, month, day));
}

void CCalendarWidget::ShowNextMonth()
{
    // Counting from the first of the month carries over the year, so December 2023 leads to
    // January 2024. Unlike the arrow buttons this does not stop at the minimum or maximum date.
    const QDate next = QDate(m_model->m_shownYear, m_model->m_shownMonth, 1).addMonths(1);
    SetCurrentYearMonth(next.year(), next.month());
}

void CCalendarWidget::ShowPreviousMonth()
{
    const QDate previous = QDate(m_model->m_shownYear, m_model->m_shownMonth, 1).addMonths(-1);
    SetCurrentYearMonth(previous.year(), previous.month());
}

void CCalendarWidget::ShowNextYear()
{
    SetCurrentYearMonth(m_model->m_shownYear + 1, m_model->m_shownMonth);
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentYearMonth(m_model->m_shownYear - 1, m_model->m_shownMonth);
}

void CCalendarWidget::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_model->m_horizontalHeaderFormat)
        return;
    m_model->SetHorizontalHeaderFormat(format);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

struCalendarData::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return m_model->m_horizontalHeaderFormat;
}

void CCalendarWidget::SetOtherDayShown(bool shown)
{
    if (shown == m_model->IsOtherDayShown())
        return;
    m_model->SetOtherDayShown(shown);
    m_pView->viewport()->update();
}

void CCalendarWidget::setSelectionBehavoir(SelectBehavior behavior)
{
    // The cast holds as long as SelectBehavior has the same values as the Qt enum; the selection
    // mode below relies on the same.
    m_pView->setSelectionBehavior(QAbstractItemView::SelectionBehavior(behavior));
    Update();
}

CCalendarWidget::SelectBehavior CCalendarWidget::GetSelectionBehavior() const
{
    return SelectBehavior(m_pView->selectionBehavior());
}

CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    return SelectionMode(m_pView->selectionMode());
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    Update();
}

Qt::DayOfWeek CCalendarWidget::GetFirstDayOfWeek() const
{
    return m_model->GetFirstColumnDay();
}

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_model->GetFirstColumnDay())
        return;
    m_model->SetFirstColumnDay(day);
    Update();
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat &format)
{
    m_model->m_headerFormat = format;
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const
{
    return m_model->m_headerFormat;
}

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat &format)
{
    m_model->m_dayFormats[day] = format;
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QTextCharFormat CCalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek day) const
{
    return m_model->m_dayFormats.value(day);
}

void CCalendarWidget::SetDateTextFormat(const QDate &date, const QTextCharFormat &format)
{
    if (date.isValid())
        m_model->m_dateFormats[date] = format;
    else
        m_model->m_dateFormats.clear();
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QTextCharFormat CCalendarWidget::GetDateTextFormat(const QDate &date) const
{
    return m_model->m_dateFormats.value(date);
}

QMap<QDate, QTextCharFormat> CCalendarWidget::GetDateTextFormat() const
{
    return m_model->m_dateFormats;
}

// ---- coloured dates ----

QColor CCalendarWidget::firstColor(const ColorList &list, const QDate &date)
{
    // The first entry for a date wins. A date without one gives an invalid colour, which paintCell
    // takes as nothing to draw.
    for (const auto &entry : list) {
        if (entry.first == date)
            return entry.second;
    }
    return QColor();
}

bool CCalendarWidget::hasDate(const ColorList &list, const QDate &date)
{
    for (const auto &entry : list) {
        if (entry.first == date)
            return true;
    }
    return false;
}

void CCalendarWidget::SetDayMarkColor(const QDate &date, const QColor &color)
{
    // Removing first makes the new mark replace an old one. It also drops the day colour and
    // background of this date, so those have to be set after the mark.
    RemoveDayMark(date);
    m_dayMarks.append(qMakePair(date, color));
    UpdateCell(date);
}

void CCalendarWidget::RemoveDayMark(const QDate &date)
{
    const auto sameDate = [&date](const QPair<QDate, QColor> &entry) { return entry.first == date; };
    // Week day colours are left out here, while RemoveAllDayMarkByColor goes through all four
    // lists.
    for (ColorList *list : {&m_dayMarks, &m_dayColors, &m_dayBackgrounds})
        list->erase(std::remove_if(list->begin(), list->end(), sameDate), list->end());
    UpdateCell(date);
}

void CCalendarWidget::ClearAllDayMark()
{
    m_dayMarks.clear();
    UpdateCells();
}

void CCalendarWidget::RemoveAllDayMarkByColor(const QColor &color)
{
    const auto sameColor = [&color](const QPair<QDate, QColor> &entry) { return entry.second == color; };
    for (ColorList *list : {&m_dayMarks, &m_dayColors, &m_dayBackgrounds, &m_weekDayColors})
        list->erase(std::remove_if(list->begin(), list->end(), sameColor), list->end());
    UpdateCells();
}

void CCalendarWidget::SetDayColor(const QDate &date, const QColor &color)
{
    // Appended without a look for an older entry. As the first one wins, clear a date's colour
    // before giving it another.
    m_dayColors.append(qMakePair(date, color));
    UpdateCell(date);
}

void CCalendarWidget::ClearAllDayColor()
{
    m_dayColors.clear();
    UpdateCells();
}

void CCalendarWidget::SetDayBackgroundColor(const QDate &date, const QColor &color)
{
    // A date keeps its first background until that is removed; later calls for it are ignored.
    // SetWeekDayColor works the same way.
    if (hasDate(m_dayBackgrounds, date))
        return;
    m_dayBackgrounds.append(qMakePair(date, color));
    UpdateCell(date);
}

void CCalendarWidget::ClearAllDayBackgroundColor()
{
    m_dayBackgrounds.clear();
    UpdateCells();
}

void CCalendarWidget::SetWeekDayColor(const QDate &date, const QColor &color)
{
    if (hasDate(m_weekDayColors, date))
        return;
    m_weekDayColors.append(qMakePair(date, color));
    UpdateCell(date);
}

void CCalendarWidget::ClearAllWeekDayColor()
{
    m_weekDayColors.clear();
    UpdateCells();
}

QColor CCalendarWidget::GetColorByTickType(const QDate &date) const
{
    return firstColor(m_dayMarks, date);
}

QColor CCalendarWidget::GetDayColorByTickType(const QDate &date) const
{
    return firstColor(m_dayColors, date);
}

QColor CCalendarWidget::GetBackgroundColorByTickType(const QDate &date) const
{
    return firstColor(m_dayBackgrounds, date);
}

QColor CCalendarWidget::GetWeekDayColorByTickType(const QDate &date) const
{
    return firstColor(m_weekDayColors, date);
}

// ---- updates ----

void CCalendarWidget::UpdateCell(const QDate &date)
{
    // A hidden calendar needs no repaint request, as it is painted in full when shown.
    if (!date.isValid() || !isVisible())
        return;
    int row = -1;
    int column = -1;
    m_model->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
        return;
    // Repaints just the one cell; a date off the shown page has no cell and was sorted out above.
    m_pView->viewport()->update(m_pView->visualRect(m_model->index(row, column)));
}

void CCalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pView->viewport()->update();
}

void CCalendarWidget::UpdateYearMonthLabel()
{
    if (m_model->m_shownMonth > 0)
        m_pMonthLabel->SetText(CMonthTimeEditPopup::monthName(m_model->m_shownMonth));
    m_pYearLabel->SetText(QString::number(m_model->m_shownYear) + m_yearFormat);
    FitNavLabels();
}

bool CCalendarWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches: the event still goes to the label, as the base class decides.
    if ((watched == m_pYearLabel || watched == m_pMonthLabel)
        && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        FitNavLabels();
    return CFrame::eventFilter(watched, event);
}

// The year label keeps its 54 pixels but grows to hold the year at the
// label's font; the month label likewise never drops below its text.
void CCalendarWidget::FitNavLabels()
{
    // Every change to the label texts has to be followed by this method. A year that needs 61
    // pixels gets 61, one that needs 40 keeps 54, and equal minimum and maximum stop the layout
    // from stretching it.
    const int yearWidth = qMax(54, m_pYearLabel->sizeHint().width());
    if (m_pYearLabel->minimumWidth() != yearWidth || m_pYearLabel->maximumWidth() != yearWidth) {
        m_pYearLabel->setMinimumWidth(yearWidth);
        m_pYearLabel->setMaximumWidth(yearWidth);
    }
    m_pMonthLabel->setMinimumWidth(qMax(32, m_pMonthLabel->sizeHint().width()));
}

void CCalendarWidget::UpdateButtonIcons()
{
    // In a right-to-left layout the previous month lies to the right, so the two arrows swap their
    // icons.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    m_pPrevMonth->setIcon(style()->standardIcon(rightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    m_pNextMonth->setIcon(style()->standardIcon(rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
}

QRect CCalendarWidget::GetNavBarFrameRect() const
{
    return m_pNavBarFrame->geometry();
}

QRect CCalendarWidget::GetYearLabelRect() const
{
    // The label's x counts from the navigation bar, which starts at the left edge of the calendar,
    // so it can be used as it is. The top is that of the bar, not of the label.
    return QRect(QPoint(m_pYearLabel->x(), m_pNavBarFrame->y()), m_pYearLabel->size());
}

QRect CCalendarWidget::GetMonthLabelRect() const
{
    return QRect(QPoint(m_pMonthLabel->x(), m_pNavBarFrame->y()), m_pMonthLabel->size());
}

int CCalendarWidget::GetFrameHeight() const
{
    return m_pNavBarFrame->height() + m_TipsLabel->height();
}

int CCalendarWidget::GetTittleFrameHeight() const
{
    return m_TipsLabel->height();
}

void CCalendarWidget::SetTipsLabelName(QString text)
{
    if (!text.isEmpty())
        m_TipsLabel->SetText(text);
}

void CCalendarWidget::SetTipsLabelVisible(bool visible)
{
    m_TipsLabel->setVisible(visible);
}

void CCalendarWidget::repolish(QWidget *widget, const QString &name)
{
    // Style sheet rules pick widgets by object name, but a new name alone does not make Qt look
    // again. Taking the style off and putting it back applies the rules for the new name.
    widget->setObjectName(name);
    style()->unpolish(widget);
    style()->polish(widget);
    widget->update();
}

void CCalendarWidget::SetBottomLinerShow(bool show)
{
    repolish(m_Bottomlabel, show ? QStringLiteral("m_ShowBottomLine") : QStringLiteral("m_HideBottomLine"));
    update();
}

void CCalendarWidget::SetBottomSpliterShow(bool show)
{
    const QString name = show ? QStringLiteral("m_ShowBottomLine") : QStringLiteral("m_HideBottomLine");
    // Both side labels, and the bottom label too, can carry the same name, so after such a call
    // they cannot be told apart by findChild.
    repolish(m_leftlabel, name);
    repolish(m_rightlabel, name);
    update();
}

void CCalendarWidget::setMonthLabelRed(bool red)
{
    // Only the object name changes here; the colour has to come from a style sheet rule for that
    // name.
    repolish(m_pMonthLabel, red ? QStringLiteral("m_pMonthPopLabel") : QStringLiteral("m_pMonthLabel"));
    update();
}

void CCalendarWidget::setYearLabelRed(bool red)
{
    repolish(m_pYearLabel, red ? QStringLiteral("m_pYearPopLabel") : QStringLiteral("m_pYearLabel"));
    update();
}

void CCalendarWidget::showYearMonthBtn(bool year, bool month)
{
    m_pPrevYear->setVisible(year);
    m_pNextYear->setVisible(year);
    m_pPrevMonth->setVisible(month);
    m_pNextMonth->setVisible(month);
    update();
}

void CCalendarWidget::SetWeekMode(bool weekMode)
{
    m_weekMode = weekMode;
    repolish(m_pView, weekMode ? QStringLiteral("m_weekMode") : QStringLiteral("m_pView"));
    // The constructor has made this connection already, and UniqueConnection keeps a second one
    // from being added.
    if (!weekMode)
        connect(m_pView, &CCalendarView::SignalLeaveCalendar, this, &CCalendarWidget::ClearBackGroundColor,
                Qt::UniqueConnection);
}

bool CCalendarWidget::IsweekMode() const
{
    return m_weekMode;
}

void CCalendarWidget::seLineditEmptyMode(bool empty)
{
    // Sets the flag and nothing else: no repaint and no signal, so the cells change with their
    // next painting.
    m_emptyMode = empty;
}

bool CCalendarWidget::IsLineEditEmptyMode() const
{
    return m_emptyMode;
}

void CCalendarWidget::ClearTimeSelection()
{
    // The model keeps its date, and GetSelectedDate still returns it; the flag is what says that
    // none is chosen. Picking the same day again therefore counts as a change in OnChangeDate.
    m_pView->clearSelection();
    m_emptyMode = true;
}

QPixmap CCalendarWidget::GetLeftWeekPixmap() const
{
    return m_pixLeftWeek;
}

void CCalendarWidget::SetLeftWeekPixmap(const QPixmap &pixmap)
{
    m_pixLeftWeek = pixmap;
}

QPixmap CCalendarWidget::GetMidWeekPixmap() const
{
    return m_pixMidWeek;
}

void CCalendarWidget::SetMidWeekPixmap(const QPixmap &pixmap)
{
    m_pixMidWeek = pixmap;
}

QPixmap CCalendarWidget::GetRightWeekPixmap() const
{
    return m_pixRightWeek;
}

void CCalendarWidget::SetRightWeekPixmap(const QPixmap &pixmap)
{
    m_pixRightWeek = pixmap;
}

void CCalendarWidget::setYearFormat(const QString &format)
{
    // Labels already shown keep the old ending until their text is written again.
    m_yearFormat = format;
}

QString CCalendarWidget::yearFormat()
{
    return m_yearFormat;
}

// ---- pages and selection ----

void CCalendarWidget::ShowYearMonth(int year, int month)
{
    // The page is announced even when it is already shown.
    if (year == m_model->m_shownYear && month == m_model->m_shownMonth)
        UpdateYearMonthLabel();
    // The model has to turn first, because the label text and the button states are read from it.
    m_model->ShowMonth(year, month);
    UpdateYearMonthLabel();
    // Listeners run at this point with the new page in the model and the labels, but before the
    // cells are marked again and the arrows switched on or off.
    emit SignalYearMonthChanged(year, month);
    m_pView->updateGeometry();
    Update();
    UpdateBtnState();
}

void CCalendarWidget::UpdateCurrentPage(const QDate &date)
{
    // The date is pulled into the limits first: with a minimum of 15 March 2020, a request for 20
    // February 2020 shows March with the 15th as current cell. The selected date does not change.
    QDate d = date;
    if (m_model->m_minimumDate.isValid() && d < m_model->m_minimumDate)
        d = m_model->m_minimumDate;
    if (m_model->m_maximumDate.isValid() && d > m_model->m_maximumDate)
        d = m_model->m_maximumDate;
    ShowYearMonth(d.year(), d.month());
    // This has to follow ShowYearMonth, whose Update resets the current cell.
    makeCurrent(d);
}

void CCalendarWidget::Update()
{
    QItemSelectionModel *selection = m_pView->selectionModel();
    // There is no selection model until the view has been given a model.
    if (!selection)
        return;
    const QAbstractItemView::SelectionMode mode = m_pView->selectionMode();
    if (mode == QAbstractItemView::NoSelection || mode == QAbstractItemView::SingleSelection) {
        int row = -1;
        int column = -1;
        m_model->CellForDate(m_model->m_date, &row, &column);
        // clear() also drops the current cell. If the selected date is not on the page there is
        // then none, and GetCurrentDate falls back to the first of the shown month.
        selection->clear();
        if (row != -1 && column != -1)
            selection->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::SelectCurrent);
    } else if (mode == QAbstractItemView::MultiSelection) {
        selection->clear();
        const QDate begin = m_model->m_rangeBegin;
        const QDate end = m_model->m_rangeEnd;
        // No complete range means nothing is marked.
        if (!begin.isValid() || !end.isValid())
            return;
        for (QDate d = begin; d <= end; d = d.addDays(1)) {
            int row = -1;
            int column = -1;
            m_model->CellForDate(d, &row, &column);
            // Days of the range that are not on the shown page are skipped and appear when their
            // page is turned to. The last visible one ends up as the current cell.
            if (row != -1 && column != -1)
                selection->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::Select);
        }
    }
}

void CCalendarWidget::UpdateBtnState()
{
    const int year = m_model->m_shownYear;
    const int month = m_model->m_shownMonth;
    const QDate min = m_model->m_minimumDate;
    const QDate max = m_model->m_maximumDate;
    // An arrow is off exactly when the month of its limit is shown: a minimum of 15 March 2020
    // switches off the left arrow in March 2020. The year arrows stay on, as UpdateCurrentPage
    // holds their target inside the limits.
    m_pPrevMonth->setEnabled(!(year == min.year() && month == min.month()));
    m_pNextMonth->setEnabled(!(year == max.year() && month == max.month()));
}

// ---- slots ----

void CCalendarWidget::OnShowDate(QDate date)
{
    UpdateCurrentPage(date);
}

void CCalendarWidget::OnChangeDate(QDate date, bool bMultiSelectedDate)
{
    const QDate old = m_model->m_date;
    m_model->SetDate(date);
    // A click on a day of a neighbouring month turns the page to that month here.
    ShowYearMonth(m_model->m_date.year(), m_model->m_date.month());
    // After an empty state even the date the model already holds is a new choice, so this case
    // comes before the comparison with the old date.
    if (m_emptyMode) {
        m_emptyMode = false;
        Update();
        emit SignalSelectionChanged();
        return;
    }
    // The same day clicked again is no change, unless several days were marked: then the marking
    // has to be redrawn.
    if (old == m_model->m_date && !bMultiSelectedDate)
        return;
    Update();
    emit SignalSelectionChanged();
}

void CCalendarWidget::OnSelectDate(QDate dtBegin, QDate dtEnd)
{
    m_model->SetSelectedRange(dtBegin, dtEnd);
    // The range is drawn only in MultiSelection mode. In SingleSelection mode Update goes back to
    // marking the one selected date.
    Update();
}

void CCalendarWidget::OnPrevMonthClicked()
{
    // QDate cuts the day to the length of the month: 31 March leads to the last day of February,
    // and the next click forward gives that same day in March, not the 31st.
    UpdateCurrentPage(GetCurrentDate().addMonths(-1));
}

void CCalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(GetCurrentDate().addMonths(1));
}

void CCalendarWidget::OnPrevYearClicked()
{
    UpdateCurrentPage(GetCurrentDate().addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    UpdateCurrentPage(GetCurrentDate().addYears(1));
}

void CCalendarWidget::OnSelectedMonth(int iMonth)
{
    if (iMonth > 0) {
        m_pMonthLabel->SetText(CMonthTimeEditPopup::monthName(iMonth));
        FitNavLabels();
    }
    const QDate current = GetCurrentDate();
    // Moving by the difference keeps the year: from May to month 2 is 2 - 5 = -3 months. The
    // limits may still lead to another month, and ShowYearMonth then writes the label again to
    // match.
    UpdateCurrentPage(current.addMonths(iMonth - current.month()));
}

void CCalendarWidget::OnSelectedYear(int iYear)
{
    const QDate current = GetCurrentDate();
    // The same by years: from 2023 to 2020 is -3. From 29 February 2024 to 2023 the day becomes
    // the 28th.
    UpdateCurrentPage(current.addYears(iYear - current.year()));
}

void CCalendarWidget::OnYearChanged(QString text)
{
    // Changes the label only. The page stays as it is, and the next turn of a page overwrites this
    // text.
    m_pYearLabel->SetText(text + m_yearFormat);
    FitNavLabels();
}

void CCalendarWidget::ClearBackGroundColor()
{
    // Takes the colour off the hovered week once the pointer has left the grid. The view can
    // report one exit twice, which does no harm here.
    m_dayBackgrounds.clear();
    UpdateCells();
}

void CCalendarWidget::OnPopup(bool isPopup)
{
    if (isPopup) {
        m_pFrame->move(0, 0);
        m_pFrame->show();
        repolish(m_pFrame, QStringLiteral("m_pFrame_show"));
        // The frame shares its space with the grid and the bar, so it has to be raised above them
        // to be seen.
        m_pFrame->raise();
    } else {
        m_pFrame->hide();
        repolish(m_pFrame, QStringLiteral("m_pFrame_hide"));
    }
}

void CCalendarWidget::OnYearClickChange(bool yearflag)
{
    // With false the year arrows no longer turn the page but pass their clicks on as signals, so
    // the owner decides what follows; true gives them back to the calendar. Each branch removes
    // what the other connects, and repeating a call with the same value adds nothing.
    if (!yearflag) {
        disconnect(m_pPrevYear, &QAbstractButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
        disconnect(m_pNextYear, &QAbstractButton::clicked, this, &CCalendarWidget::OnNextYearClicked);
        connect(m_pNextYear, &QAbstractButton::clicked, this, &CCalendarWidget::SignalNextYearClickChange,
                Qt::UniqueConnection);
        connect(m_pPrevYear, &QAbstractButton::clicked, this, &CCalendarWidget::SignalPrevYearClickChange,
                Qt::UniqueConnection);
    } else {
        connect(m_pPrevYear, &QAbstractButton::clicked, this, &CCalendarWidget::OnPrevYearClicked,
                Qt::UniqueConnection);
        connect(m_pNextYear, &QAbstractButton::clicked, this, &CCalendarWidget::OnNextYearClicked,
                Qt::UniqueConnection);
        disconnect(m_pNextYear, &QAbstractButton::clicked, this, &CCalendarWidget::SignalNextYearClickChange);
        disconnect(m_pPrevYear, &QAbstractButton::clicked, this, &CCalendarWidget::SignalPrevYearClickChange);
    }
}

} // namespace Tovalin
