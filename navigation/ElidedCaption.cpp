#include "navigation/ElidedCaption_p.h"

namespace Tovalin {

QString CaptionInOwnDirection(const QString &full, const QString &elided)
{
    if (elided == full || elided.isEmpty())
        return elided;
    // Left-to-right or right-to-left embedding, closed by the end of the text.
    const QChar embedding(full.isRightToLeft() ? 0x202B : 0x202A);
    return embedding + elided;
}

} // namespace Tovalin
