// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QString>
#include <QtGui/QFontMetrics>

namespace Tovalin {

// Advance width of a text, spelled for every Qt 5 the library builds with.
inline int TextAdvance(const QFontMetrics &metrics, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 11, 0)
    return metrics.horizontalAdvance(text);
#else
    return metrics.width(text);
#endif
}

} // namespace Tovalin
