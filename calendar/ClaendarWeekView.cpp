/*
 * Makes the month grid select one whole row at a time and turns off cell editing. The mouse
 * handlers name QTableView explicitly, so events bypass any handling in CCalendarView.
 */
#include "calendar/ClaendarWeekView.h"

namespace Tovalin {

CClaendarWeekView::CClaendarWeekView(QWidget *parent)
    : CCalendarView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CClaendarWeekView::~CClaendarWeekView() = default;

void CClaendarWeekView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
}

void CClaendarWeekView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
}

void CClaendarWeekView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
}

void CClaendarWeekView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
}

void CClaendarWeekView::enterEvent(QEvent *event)
{
    // Goes straight to QWidget, passing over the enter handling of the classes between.
    QWidget::enterEvent(event);
}

} // namespace Tovalin
