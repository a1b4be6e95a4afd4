#include "pictures/PicBaseLabel.h"

namespace Tovalin {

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
        const int frame = 8 - iState % 8;
        m_pixAnimation.load(QStringLiteral(":/VornDesk/Pictrue/Images/Public/Control/Pictrue/Animation%1.png")
                                .arg(frame));
    }
    update();
}

} // namespace Tovalin
