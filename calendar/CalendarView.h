#pragma once

#include "foundation/Global.h"

#include <QtCore/QDate>
#include <QtWidgets/QTableView>

namespace Tovalin {

class CCalendarModel;

// The month grid: a click picks a date, a left drag marks a run of days of
// the shown month, the wheel pages by months. Keys go to the parent.
class TOVALIN_EXPORT CCalendarView : public QTableView
{
    Q_OBJECT
public:
    explicit CCalendarView(QWidget *parent = nullptr);
    ~CCalendarView() override;

    // The grid asks for room for every row and column it has, so that a
    // layout never cuts off the last week.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SignalShowDate(QDate date);
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    void SignalClicked(QDate date);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void SignalEnterCalendar();
    void SignalLeaveCalendar();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyboardSearch(const QString &search) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    CCalendarModel *calendarModel() const;

private:
    QDate DateAtEvent(QMouseEvent *event) const;
    QDate DateOfIndex(const QModelIndex &index) const;

    bool m_clickValid = false;
    QModelIndex m_pressIndex;
    QModelIndex m_lastIndex;
    bool m_pressInMonth = false;
};

} // namespace Tovalin
