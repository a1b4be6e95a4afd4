#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// A QRegExp pattern, anchored with "^" and "$", for texts typed in the
// display format of a date/time edit ("yyyy/MM/dd", "HH:mm:ss"). Every
// separator accepts any of ".", "-", "/" and ":". The day or month that
// stands last among the date fields must have two digits unless
// lenientDayMonth; a two-letter year takes two digits only when
// fourDigitYear is false.
TOVALIN_EXPORT QString DateFormatToRegExp(const QString &format, bool lenientDayMonth, bool fourDigitYear);

// The text with the pattern metacharacters \ $ ( ) + . [ ] ? ^ { } | escaped,
// so it matches itself inside a pattern. "*" keeps its meaning.
TOVALIN_EXPORT QString EscapeRegExpText(const QString &text);

// Local time minus UTC, in seconds, now (28800 for UTC+8).
TOVALIN_EXPORT int GetTimeZoneOffset();

} // namespace Tovalin
