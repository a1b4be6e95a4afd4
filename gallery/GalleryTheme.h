#pragma once

#include <QtGui/QColor>
#include <QtCore/QString>

namespace Gallery {

// Registers the sample bundle and applies its style sheet to the application,
// with the given brand colour and reading direction. Returns false when the
// bundle could not be registered.
bool applyTheme(const QString &bundlePath, const QColor &brand, bool rightToLeft);

} // namespace Gallery
