/*
 * Defines the role names as dynamically initialised constants, so static initialisers in other
 * source files must not rely on them being ready.
 */
#include "foundation/StyleKind.h"

namespace Tovalin {

const QString STYLE_BRAND = QStringLiteral("brand");
const QString STYLE_NEUTRAL = QStringLiteral("neutral");
const QString STYLE_DANGER = QStringLiteral("danger");
const QString STYLE_WARNING = QStringLiteral("warning");
const QString STYLE_REMIND = QStringLiteral("remind");
const QString STYLE_SUCCESS = QStringLiteral("success");
const QString STYLE_INFO = QStringLiteral("info");

} // namespace Tovalin
