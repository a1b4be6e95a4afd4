/*
 * Builds a week view with one row per day and keeps the rows, the day buttons and the time tip in
 * step. Buttons, scenes, views and outer widgets sit in parallel lists indexed by day, 0 for
 * Monday up to 7 for the holiday row. Scene signals arrive here and move the current day or the
 * tip, while the frame's own signals go out to all scenes. Whole-week data is read from and
 * written to the scenes directly, so they hold the only copy of the segments.
 */
#include "schedule/ScheduleFrame.h"

#include "foundation/Initialization.h"
#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleTimeItem.h"
#include "widgets/LineEdit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {

// A day's segments as data, in creation order.
std::vector<ScheduleData> daySegments(const ScheduleDayScene *scene)
{
    std::vector<ScheduleData> segments;
    for (ScheduleTimeItem *item : scene->TimeItems()) {
        ScheduleData data;
        // The times come back from pixel positions cut to whole minutes, so they can differ
        // slightly from the times once loaded.
        item->GetTimes(data.start, data.end);
        data.type = item->GetType();
        segments.push_back(data);
    }
    return segments;
}

} // namespace

ScheduleFrame::ScheduleFrame(QWidget *parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    m_layout = new QFormLayout(this);
    m_layout->setHorizontalSpacing(0);
    m_layout->setVerticalSpacing(9);
    m_layout->setContentsMargins(8, 15, 10, 15);
    for (int day = 0; day < 7; ++day)
        InitDayRow(day);
    m_timeTip = new CLineEdit(this);
    m_timeTip->setReadOnly(true);
    m_timeTip->setFixedSize(80, 22);
    m_timeTip->hide();
}

ScheduleFrame::~ScheduleFrame() = default;

// Appends to all four lists, so rows must be added in ascending order for the list index to equal
// the day.
void ScheduleFrame::InitDayRow(int day)
{
    auto *button = new QPushButton(dayCaption(day), this);
    m_dayButtons.append(button);
    connect(button, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    button->setFixedSize(50, 34);

    auto *labelLayout = new QVBoxLayout;
    // Pushes the button down so that it lines up with the time line, which the grid's top margin
    // also lowers.
    labelLayout->addItem(new QSpacerItem(10, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    labelLayout->addWidget(button);

    auto *outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("pScheduleOuter"));
    outer->setFixedSize(635, 44);
    m_dayOuters.append(outer);
    auto *grid = new QGridLayout(outer);
    grid->setContentsMargins(9, 26, 50, 4);
    const int row = m_layout->rowCount();
    m_layout->setLayout(row, QFormLayout::LabelRole, labelLayout);
    m_layout->setWidget(row, QFormLayout::FieldRole, outer);

    auto *scene = new ScheduleDayScene(0, 0, 576, 14, outer);
    m_dayScenes.append(scene);
    auto *view = new CGraphicsView(scene, outer);
    m_dayViews.append(view);
    view->setFixedSize(576, 14);
    grid->addWidget(view);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(scene, &ScheduleDayScene::SignalTimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::OnTimeItemDeleteSelect);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);
}

// Best called before the limit, step, lock and cursor setters, as those reach just the rows that
// exist at that moment. A second call does nothing.
void ScheduleFrame::AddHolidayRow()
{
    if (m_dayScenes.size() >= 8)
        return;
    InitDayRow(7);
}

QPushButton *ScheduleFrame::DayButton(int day) const
{
    return day >= 0 && day < m_dayButtons.size() ? m_dayButtons.at(day) : nullptr;
}

ScheduleDayScene *ScheduleFrame::DayScene(int day) const
{
    return day >= 0 && day < m_dayScenes.size() ? m_dayScenes.at(day) : nullptr;
}

CGraphicsView *ScheduleFrame::DayView(int day) const
{
    return day >= 0 && day < m_dayViews.size() ? m_dayViews.at(day) : nullptr;
}

bool ScheduleFrame::IsModified() const
{
    for (ScheduleDayScene *scene : m_dayScenes) {
        if (scene->IsModified())
            return true;
    }
    return false;
}

ScheduleDayMap ScheduleFrame::GetScheduleData() const
{
    // Days without segments are still entered, with an empty list.
    ScheduleDayMap week;
    for (int day = 0; day < m_dayScenes.size(); ++day)
        week.insert(day, daySegments(m_dayScenes.at(day)));
    return week;
}

void ScheduleFrame::SetScheduleData(ScheduleDayMap data)
{
    for (int day = 0; day < m_dayScenes.size(); ++day) {
        ScheduleDayScene *scene = m_dayScenes.at(day);
        // Loaded data is the new baseline for IsModified, whereas ClearAllItems counts as a
        // change.
        scene->SetModified(false);
        scene->clear();
        scene->SetItemsEditable(m_editable);
        // A day absent from the map yields an empty list, so its row ends up cleared.
        const std::vector<ScheduleData> segments = data.value(day);
        for (int i = 0; i < int(segments.size()) && i < m_itemLimit; ++i) {
            const ScheduleData &entry = segments.at(size_t(i));
            // Zero-length entries are skipped but still use up a place in the limit: eight entries
            // with one empty give seven segments.
            if (entry.start == entry.end)
                continue;
            scene->AddTimeItem(entry.start, entry.end, entry.type);
        }
    }
}

void ScheduleFrame::ClearAllItems()
{
    for (ScheduleDayScene *scene : m_dayScenes) {
        // Marks all rows, even those that were already empty.
        scene->SetModified(true);
        scene->clear();
    }
    m_timeTip->hide();
}

void ScheduleFrame::SetEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    for (ScheduleDayScene *scene : m_dayScenes)
        scene->SetItemsEditable(editable);
}

void ScheduleFrame::SetViewsLocked(bool locked)
{
    for (CGraphicsView *view : m_dayViews)
        view->m_locked = locked;
}

void ScheduleFrame::SetViewCursor(const QCursor &cursor)
{
    for (CGraphicsView *view : m_dayViews)
        view->m_emptyCursor = cursor;
}

void ScheduleFrame::SetMaxItemNum(int count)
{
    if (m_itemLimit == count)
        return;
    m_itemLimit = count;
    for (ScheduleDayScene *scene : m_dayScenes)
        scene->SetMaxItemNum(count);
}

void ScheduleFrame::SetMoveStepSeconds(int seconds)
{
    for (ScheduleDayScene *scene : m_dayScenes)
        scene->SetMoveStepSeconds(seconds);
}

void ScheduleFrame::SetSizeStepSeconds(int seconds)
{
    for (ScheduleDayScene *scene : m_dayScenes)
        scene->SetSizeStepSeconds(seconds);
}

// The object name selects the style-sheet rule. A changed name has no effect on a button already
// styled, hence the unpolish and polish at the end. The day must be a valid index.
void ScheduleFrame::MarkDayButton(int day, bool current)
{
    QPushButton *button = m_dayButtons.at(day);
    button->setObjectName(current ? QStringLiteral("SelectedDayBtn") : QString());
    QFont font;
    font.setUnderline(current);
    button->setFont(font);
    style()->unpolish(button);
    style()->polish(button);
}

// Walks all rows, marking the matching one and unmarking the one selected before. With null no row
// matches, so the mark goes but m_currentDay keeps its value, and a later OnCheckdDay still copies
// from that day.
void ScheduleFrame::UpdateDayButtons(ScheduleDayScene *scene)
{
    for (int day = 0; day < m_dayScenes.size(); ++day) {
        ScheduleDayScene *row = m_dayScenes.at(day);
        if (row == scene) {
            m_currentDay = day;
            row->SetDaySelected(true);
            emit SignalScenceSelected(true);
            MarkDayButton(day, true);
        } else if (row->IsDaySelected()) {
            row->SetDaySelected(false);
            MarkDayButton(day, false);
        }
    }
}

void ScheduleFrame::ClearDaySelection()
{
    UpdateDayButtons(nullptr);
    m_timeTip->hide();
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    OnCopy(m_currentDay, iDay);
}

void ScheduleFrame::OnTimeItemDeleteSelect()
{
    m_timeTip->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    // The row is found through sender(), so this works only when called by a scene's signal;
    // otherwise the index is -1 and nothing happens.
    auto *scene = qobject_cast<ScheduleDayScene *>(sender());
    const int day = m_dayScenes.indexOf(scene);
    if (day < 0)
        return;
    UpdateDayButtons(scene);
    const QPoint p = mapFromGlobal(ptMouse);
    // The outer widget is 44 high, so 45 puts the tip one pixel below the row.
    m_timeTip->move(p.x() - 10, m_dayOuters.at(day)->y() + 45);
    m_timeTip->setText(timeStart.toString(QStringLiteral("hh:mm")) + QLatin1Char('-')
                       + timeStop.toString(QStringLiteral("hh:mm")));
    // A holiday row is created after the tip and would otherwise cover it.
    m_timeTip->raise();
    m_timeTip->show();
    update();
}

// The two numbers count differently: iForm is a row index from 0, iTo a day number from 1. Copying
// Monday to Wednesday is OnCopy(0, 3), which gives target 2. Day 8 without a holiday row gives
// target 7 and is ignored, as is a source of -1 when no day has been current yet.
void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    const int target = iTo - 1;
    if (iForm < 0 || iForm >= m_dayScenes.size() || iForm == target || target < 0 || target >= m_dayScenes.size())
        return;
    // Taken as plain data, so the new segments share nothing with the source row's items.
    const std::vector<ScheduleData> segments = daySegments(m_dayScenes.at(iForm));
    ScheduleDayScene *destination = m_dayScenes.at(target);
    destination->clear();
    for (const ScheduleData &data : segments)
        destination->AddTimeItem(data.start, data.end, data.type);
    // Set after the segments are in place, so the copied day is reported by IsModified.
    destination->SetModified(true);
}

// Makes the clicked day current and selects all its segments. The selection is announced only if
// there are any, so an empty day becomes current without that signal from here.
void ScheduleFrame::OnBtnClickedDay()
{
    auto *clicked = qobject_cast<QPushButton *>(sender());
    for (int day = 0; day < m_dayButtons.size(); ++day) {
        ScheduleDayScene *scene = m_dayScenes.at(day);
        if (m_dayButtons.at(day) == clicked) {
            m_currentDay = day;
            MarkDayButton(day, true);
            const QList<ScheduleTimeItem *> items = scene->TimeItems();
            for (ScheduleTimeItem *item : items)
                item->setSelected(true);
            scene->SetDaySelected(true);
            if (!items.isEmpty())
                emit SignalScenceSelected(true);
        } else {
            MarkDayButton(day, false);
            // Segments draw their dashed outline only while their day is selected, so this also
            // removes the outlines in the other rows.
            scene->SetDaySelected(false);
        }
    }
    m_timeTip->hide();
}

void ScheduleFrame::OnSceneSelectChaned(bool bSel)
{
    emit SignalScenceSelected(bSel);
    if (!bSel)
        m_timeTip->hide();
}

// Row 7 is the holiday row; the others name their weekday.
QString ScheduleFrame::dayCaption(int day) const
{
    // QLocale counts weekdays from 1 for Monday, so row 0 asks for day 1.
    return day == 7 ? tr("Holiday") : GetGuiLocale().dayName(day + 1, QLocale::ShortFormat);
}

void ScheduleFrame::retranslate()
{
    for (int day = 0; day < m_dayButtons.size(); ++day)
        m_dayButtons.at(day)->setText(dayCaption(day));
}

void ScheduleFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
