#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tovalin {

// Date and time formats (Qt's format language) of the locales the library
// knows, as parallel lists: entry i of each list belongs to LOCALE_NAMES[i]
// (a QLocale::name such as "en_US"). A date-time format is the date format,
// a blank and the time format.
extern TOVALIN_EXPORT const QStringList LOCALE_NAMES;
extern TOVALIN_EXPORT const QStringList LOCALE_DATE_FORMATS;
extern TOVALIN_EXPORT const QStringList LOCALE_TIME_FORMATS;
extern TOVALIN_EXPORT const QStringList LOCALE_DATETIME_FORMATS;

// The formats of every other locale.
extern TOVALIN_EXPORT const QString DEFAULT_DATE_FORMAT;
extern TOVALIN_EXPORT const QString DEFAULT_TIME_FORMAT;
extern TOVALIN_EXPORT const QString DEFAULT_DATETIME_FORMAT;

// The format of the current GUI locale (GetGuiLocale), looked up afresh at
// every call.
TOVALIN_EXPORT QString GetLocaleDateFormat();
TOVALIN_EXPORT QString GetLocaleTimeFormat();
TOVALIN_EXPORT QString GetLocaleDateTimeFormat();

} // namespace Tovalin
