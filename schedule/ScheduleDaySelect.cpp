/*
 * Runs a pop-up in which the user ticks the days that are to receive another day's schedule. Each
 * day box carries its day number as its id in one button group, and the loops work from that
 * group. SetSourceDay fixes the day to leave out, and OK then sends one signal per other ticked
 * day and hides the pop-up. "All" and the day boxes update each other, so each handler cuts the
 * other's connection while it writes.
 */
#include "schedule/ScheduleDaySelect.h"

#include "Button/CheckBox.h"
#include "Button/PushButton.h"
#include "schedule/ScheduleDaySelectUi.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QButtonGroup>

namespace Tovalin {

ScheduleDaySelect::ScheduleDaySelect(QWidget *parent, bool holiday)
    : QFrame(parent)
    , m_ui(new Ui::ScheduleDaySelect)
{
    setWindowFlags(Qt::Popup);
    m_ui->setupUi(this);
    QButtonGroup *group = m_ui->buttonGroup;
    const QList<CCheckBox *> order = {m_ui->pMonChkBox, m_ui->pFriChkBox, m_ui->pTueChkBox, m_ui->pSatChkBox,
                                      m_ui->pWedChkBox, m_ui->pSunChkBox, m_ui->pThuChkBox};
    // Ids pair with the list by position, and the list follows the two-column form: Friday is
    // second and gets 5.
    const int ids[] = {1, 5, 2, 6, 3, 7, 4};
    for (int i = 0; i < order.size(); ++i)
        group->setId(order.at(i), ids[i]);
    if (holiday) {
        group->setId(m_ui->pHolidayChkBox, 8);
    } else {
        // Outside the group the hidden box is skipped by the loops; left in, its missing tick
        // would keep "All" from following the seven visible days.
        group->removeButton(m_ui->pHolidayChkBox);
        m_ui->pHolidayChkBox->hide();
    }
    connect(m_ui->pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    for (QAbstractButton *box : group->buttons())
        connect(static_cast<QCheckBox *>(box), &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(m_ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

ScheduleDaySelect::~ScheduleDaySelect()
{
    delete m_ui;
}

QCheckBox *ScheduleDaySelect::DayBox(int day) const
{
    if (day == 0)
        return m_ui->pAllChkBox;
    if (day == 8)
        return m_ui->pHolidayChkBox;
    return qobject_cast<QCheckBox *>(m_ui->buttonGroup->button(day));
}

void ScheduleDaySelect::SetSourceDay(int day)
{
    // Setting the same day again keeps the ticks the user has made.
    if (day == m_sourceDay)
        return;
    m_sourceDay = day;
    QButtonGroup *group = m_ui->buttonGroup;
    for (QAbstractButton *box : group->buttons()) {
        const bool source = group->id(box) == day;
        box->setChecked(source);
        box->setEnabled(!source);
    }
}

void ScheduleDaySelect::OnClickOkBtn()
{
    QButtonGroup *group = m_ui->buttonGroup;
    for (QAbstractButton *box : group->buttons()) {
        const int id = group->id(box);
        if (id != m_sourceDay && box->isChecked())
            emit SignalCheckedDay(id);
    }
    hide();
}

void ScheduleDaySelect::OnAllChkStateChanged(int iState)
{
    QButtonGroup *group = m_ui->buttonGroup;
    for (QAbstractButton *box : group->buttons()) {
        if (group->id(box) == m_sourceDay)
            continue;
        auto *check = static_cast<QCheckBox *>(box);
        // While connected, the first box ticked would find others still unticked and switch "All"
        // off halfway through the loop.
        disconnect(check, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
        check->setChecked(iState == Qt::Checked);
        connect(check, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    }
}

void ScheduleDaySelect::OnStateChanged(int)
{
    bool all = true;
    for (QAbstractButton *box : m_ui->buttonGroup->buttons())
        all = all && box->isChecked();
    // Without this, unticking Tuesday would untick "All", whose handler would then untick the
    // remaining days too.
    disconnect(m_ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
    m_ui->pAllChkBox->setChecked(all);
    connect(m_ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent *event)
{
    if (!geometry().contains(event->globalPos())) {
        // Stops the press that closes the pop-up from also reaching the widget beneath it.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}

void ScheduleDaySelect::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

} // namespace Tovalin
