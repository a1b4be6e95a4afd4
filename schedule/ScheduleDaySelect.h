#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QCheckBox;

namespace Ui {
class ScheduleDaySelect;
}

namespace Tovalin {

// The pop-up of the schedule's "Copy to" button: a box per day and "All".
// The source day is ticked and disabled; OK reports every other ticked day.
class TOVALIN_EXPORT ScheduleDaySelect : public QFrame
{
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget *parent, bool holiday);
    ~ScheduleDaySelect() override;

    // Day numbers 1 Monday ... 7 Sunday, 8 holiday.
    void SetSourceDay(int day);
    int SourceDay() const { return m_sourceDay; }
    // The box of a day number, or "All" for 0; null for others.
    QCheckBox *DayBox(int day) const;

signals:
    void SignalCheckedDay(int iDay);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int state);
    void OnAllChkStateChanged(int iState);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_sourceDay = 0;
    ::Ui::ScheduleDaySelect *m_ui = nullptr;
};

} // namespace Tovalin
