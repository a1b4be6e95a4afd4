// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QString>

namespace Tovalin {

// The visible characters of a message that may carry rich-text markup, as
// the alert bars measure it.
QString AlertPlainText(const QString &text);

} // namespace Tovalin
