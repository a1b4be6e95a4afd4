#include "widgets/ShadowDrawWidget.h"

#include "widgets/ShadowDrawDelegate.h"

#include <QtGui/QPainter>

namespace Tovalin {

CShadowDrawWidget::CShadowDrawWidget(QWidget *parent)
    : QFrame(parent)
{
}

CShadowDrawWidget::~CShadowDrawWidget() = default;

void CShadowDrawWidget::setDrawDelegate(CShadowDrawDelegate *delegate)
{
    m_delegate = delegate;
    update();
}

CShadowDrawDelegate *CShadowDrawWidget::drawDelegate() const
{
    return m_delegate.data();
}

void CShadowDrawWidget::paintEvent(QPaintEvent *event)
{
    // Without a delegate the style sheet alone gives the panel its look.
    if (!m_delegate) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_delegate->draw(&painter, rect());
}

} // namespace Tovalin
