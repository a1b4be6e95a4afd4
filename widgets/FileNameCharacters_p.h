// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QString>

namespace Tovalin {
// The characters file names cannot hold, which the validating edits refuse.
// Library-internal.
namespace FileNameCharacters {

// \ / : * ? " < > | in one string.
QString forbidden();
// Whether text holds one of the characters of forbidden().
bool containsForbidden(const QString &text);
// The characters of chars, each after a blank: " / \ :".
QString listed(const QString &chars);
// "Input cannot contain any of the following characters:" and the list.
QString message();

} // namespace FileNameCharacters
} // namespace Tovalin
