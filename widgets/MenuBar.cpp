/*
 * A press that lands on no action sets a flag; while it is set, moves go to QWidget's handler
 * instead of the menu bar's, and the next release clears it.
 */
#include "widgets/MenuBar.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

CMenuBar::CMenuBar(QWidget *parent)
    : QMenuBar(parent)
    , m_passingThrough(false)
{
}

CMenuBar::~CMenuBar() = default;

void CMenuBar::mousePressEvent(QMouseEvent *event)
{
    QMenuBar::mousePressEvent(event);
    if (!actionAt(event->pos())) {
        m_passingThrough = true;
        // QWidget's handling ignores the press, so it reaches the parent.
        QWidget::mousePressEvent(event);
    }
}

void CMenuBar::mouseMoveEvent(QMouseEvent *event)
{
    // Skipping QMenuBar keeps a drag begun on empty space from changing the current action.
    if (m_passingThrough)
        QWidget::mouseMoveEvent(event);
    else
        QMenuBar::mouseMoveEvent(event);
}

void CMenuBar::mouseReleaseEvent(QMouseEvent *event)
{
    QMenuBar::mouseReleaseEvent(event);
    if (m_passingThrough) {
        QWidget::mouseReleaseEvent(event);
        m_passingThrough = false;
    }
}

} // namespace Tovalin
