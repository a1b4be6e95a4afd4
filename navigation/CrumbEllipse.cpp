#include "navigation/CrumbEllipse.h"

namespace Tovalin {

CCrumbEllipse::CCrumbEllipse(QWidget *parent)
    : CIconPushButton(parent)
{
}

void CCrumbEllipse::enterEvent(QEvent *event)
{
    emit enterEllipse();
    CIconPushButton::enterEvent(event);
}

void CCrumbEllipse::leaveEvent(QEvent *event)
{
    emit leaveEllipse();
    CIconPushButton::leaveEvent(event);
}

void CCrumbEllipse::mousePressEvent(QMouseEvent *event)
{
    emit pressEllipse();
    CIconPushButton::mousePressEvent(event);
}

void CCrumbEllipse::mouseReleaseEvent(QMouseEvent *event)
{
    emit releaseEllipse();
    CIconPushButton::mouseReleaseEvent(event);
}

} // namespace Tovalin
