#pragma once

#include "foundation/Global.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QPoint>
#include <QtCore/QTime>
#include <QtCore/QVector>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>

class QFormLayout;
class QPushButton;

namespace Tovalin {

class CGraphicsView;
class CLineEdit;
class ScheduleDayScene;

// The week as rows: a day button and the day's time line per row, with an
// optional eighth row for holidays. Keeps the current day, shows a time tip
// under the row while a segment is pressed or dragged, copies days, and reads
// and writes the whole week.
class TOVALIN_EXPORT ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleFrame(QWidget *parent = nullptr);
    ~ScheduleFrame() override;

    void AddHolidayRow();
    bool IsModified() const;
    ScheduleDayMap GetScheduleData() const;
    void SetScheduleData(ScheduleDayMap data);
    void ClearAllItems();
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }
    void SetViewsLocked(bool locked);
    void SetViewCursor(const QCursor &cursor);
    void SetMaxItemNum(int count);
    int MaxItemNum() const { return m_itemLimit; }
    void SetMoveStepSeconds(int seconds);
    void SetSizeStepSeconds(int seconds);
    // Makes the scene's day current; null clears the current day's mark.
    void UpdateDayButtons(ScheduleDayScene *scene);
    void ClearDaySelection();

    int CurrentDay() const { return m_currentDay; }
    int DayCount() const { return m_dayScenes.size(); }
    QPushButton *DayButton(int day) const;
    ScheduleDayScene *DayScene(int day) const;
    CGraphicsView *DayView(int day) const;
    CLineEdit *TimeTip() const { return m_timeTip; }

signals:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SignalScenceSelected(bool bSel);

public slots:
    void OnCheckdDay(int iDay);
    void OnTimeItemDeleteSelect();

private slots:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    void OnBtnClickedDay();
    void OnSceneSelectChaned(bool bSel);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString dayCaption(int day) const;
    void retranslate();
    void InitDayRow(int day);
    void MarkDayButton(int day, bool current);

    QVector<QPushButton *> m_dayButtons;
    QVector<ScheduleDayScene *> m_dayScenes;
    QVector<CGraphicsView *> m_dayViews;
    QVector<QWidget *> m_dayOuters;
    CLineEdit *m_timeTip = nullptr;
    int m_currentDay = -1;
    int m_itemLimit = 8;
    bool m_editable = false;
    QFormLayout *m_layout = nullptr;
};

} // namespace Tovalin
