#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace Tovalin {

// Reads "Property.qss" of the bundle's style-sheet folder, substitutes its
// palette words and fills every style-property singleton from it.
TOVALIN_EXPORT void LoadPropertyStyleSheet();

// Writes the "qproperty-" entries of the object's class block in text (the
// block selected by "Namespace--Class") into the object's Qt properties.
// Entries that cannot be read are skipped; the rest still apply.
TOVALIN_EXPORT void ApplyPropertyStyleSheet(const QString &text, QObject *object);

} // namespace Tovalin
