#pragma once

#include "foundation/Global.h"

#include <QtCore/QEvent>
#include <QtCore/QString>

namespace Tovalin {

// False only for the days a month never has: 30 and 31 of February, 31 of
// April, June, September and November. No leap-year test, no upper bound.
TOVALIN_EXPORT bool ParseMonthValid(int month, int day);
TOVALIN_EXPORT QString ParsePathName(QString text);
// The text in double quotation marks, each "&quot;" inside turned into one.
TOVALIN_EXPORT QString ParseUrl(const QString &text);
// True when the text holds none of ' \ / : * ? " < > |.
TOVALIN_EXPORT bool IsInputValid(const QString &text);
// The same without the apostrophe.
TOVALIN_EXPORT bool IsInputValidV2(const QString &text);

// The size written with its unit ("TB", "GB", "MB", "KB" or "bytes", units of
// 1024) in the default QLocale. Any other unit picks one by size. A non-zero
// size never reads as zero at the given precision.
TOVALIN_EXPORT QString GetFileSize(quint64 size, const QString &unit, int precision);

// The readable name of an event type, or its number.
TOVALIN_EXPORT QString GetEventName(QEvent::Type type);

} // namespace Tovalin
