#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

class QTextCodec;

namespace Tovalin {

// A text after a limit was applied, and where its cursor goes.
struct TextLimitCut
{
    QString text;
    int cursor = 0;
    bool cut = false; // characters were removed
};

// Cuts text so that it takes at most maxBytes bytes in codec (null: UTF-8),
// in one pass with a running byte count. The characters removed are those
// just before cursor (what was typed or pasted last); when even the text
// after the cursor does not fit, the end of the text goes as well. Keeps as
// much of the text as fits and never splits a surrogate pair. A negative
// maxBytes means no limit.
TOVALIN_EXPORT TextLimitCut CutToByteLimit(const QString &text, int cursor, int maxBytes, QTextCodec *codec);

// The same with a limit in characters (UTF-16 code units).
TOVALIN_EXPORT TextLimitCut CutToLength(const QString &text, int cursor, int maxLength);

} // namespace Tovalin
