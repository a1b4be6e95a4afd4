/*
 * Switches both size hints together between the widget's current size and the inherited hints.
 */
#include "widgets/StackedWidget.h"

namespace Tovalin {

CStackedWidget::CStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

CStackedWidget::~CStackedWidget() = default;

void CStackedWidget::SetCustomSizeHint(bool custom)
{
    m_customSizeHint = custom;
    // Layouts cache hints, so they must be told to ask again.
    updateGeometry();
}

QSize CStackedWidget::sizeHint() const
{
    return m_customSizeHint ? size() : QFrame::sizeHint();
}

QSize CStackedWidget::minimumSizeHint() const
{
    return m_customSizeHint ? size() : QWidget::minimumSizeHint();
}

} // namespace Tovalin
