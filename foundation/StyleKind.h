#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// The seven colour roles of the theme. They name marks of the mark table
// and are compared exactly and case-sensitively.
extern TOVALIN_EXPORT const QString STYLE_BRAND;
extern TOVALIN_EXPORT const QString STYLE_NEUTRAL;
extern TOVALIN_EXPORT const QString STYLE_DANGER;
extern TOVALIN_EXPORT const QString STYLE_WARNING;
extern TOVALIN_EXPORT const QString STYLE_REMIND;
extern TOVALIN_EXPORT const QString STYLE_SUCCESS;
extern TOVALIN_EXPORT const QString STYLE_INFO;

} // namespace Tovalin
