#include "pictures/PicBaseLabel.h"

namespace Tovalin {

CPicBaseLabel::CPicBaseLabel(QWidget *parent)
    : QFrame(parent)
{
}

CPicBaseLabel::~CPicBaseLabel() = default;

void CPicBaseLabel::SetAnimationState(int iState)
{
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
