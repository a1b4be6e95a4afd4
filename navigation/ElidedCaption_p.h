// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QString>

namespace Tovalin {

// An elided caption as it is to be shown: elidedText cuts a text at its
// logical end, but a bar of the other direction would lay the trailing
// ellipsis out at the bar's end, not the text's (a Latin caption in a
// right-to-left bar read "...Parking level"). An embedding in the full
// text's own direction keeps the ellipsis where that text's reader ends.
// A text that was not elided comes back unchanged.
QString CaptionInOwnDirection(const QString &full, const QString &elided);

} // namespace Tovalin
