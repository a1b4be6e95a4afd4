#include "pictures/PicBaseLabel.h"

#include <QtCore/QHash>
#include <QtGui/QPixmapCache>

namespace Tovalin {

namespace {
// Badge frames are shared by every cell: read each resource once, not at
// every state change of every cell.
QPixmap badgeFrame(int frame)
{
    static QHash<int, QPixmapCache::Key> keys;
    QPixmap pixmap;
    const auto known = keys.constFind(frame);
    if (known != keys.constEnd() && QPixmapCache::find(known.value(), &pixmap))
        return pixmap;
    pixmap.load(QStringLiteral(":/VornDesk/Pictrue/Images/Public/Control/Pictrue/Animation%1.png").arg(frame));
    if (!pixmap.isNull())
        keys.insert(frame, QPixmapCache::insert(pixmap));
    return pixmap;
}
} // namespace

CPicBaseLabel::CPicBaseLabel(QWidget *parent)
    : QFrame(parent)
{
}

CPicBaseLabel::~CPicBaseLabel() = default;

void CPicBaseLabel::SetAnimationState(int iState)
{
    // Lists set the same state on every cell at every pass: only a change
    // costs a frame and a repaint.
    if (iState == m_iAnimationState && m_bAnimation == (iState != 0) && (!m_bAnimation || !m_pixAnimation.isNull()))
        return;
    m_iAnimationState = iState;
    m_bAnimation = iState != 0;
    if (m_bAnimation) {
        // Counting the state up turns the badge backwards through its frames.
        m_pixAnimation = badgeFrame(8 - iState % 8);
    }
    updateShown();
}

void CPicBaseLabel::updateShown()
{
    // A cell scrolled out of its view has nothing to repaint, yet each
    // update would cost the window a sweep over every sibling cell. Qt
    // paints whatever a later scroll or move uncovers.
    if (!isVisible())
        return;
    QRect shown = rect();
    const QWidget *widget = this;
    while (!widget->isWindow() && widget->parentWidget()) {
        shown = shown.translated(widget->pos()) & widget->parentWidget()->rect();
        if (shown.isEmpty())
            return;
        widget = widget->parentWidget();
    }
    update();
}

} // namespace Tovalin
