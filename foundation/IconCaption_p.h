// Internal header: not installed, not part of the library's interface.
#pragma once

#include "foundation/DefaultText_p.h"
#include "foundation/IconFontLoader.h"

namespace Tovalin {

// An icon-font button's caption (its tool tip, and its text after the glyph
// unless iconOnly) as the translation of source in context, unless the host
// has given the button a tip of its own. A retranslate() calls it at
// construction and on QEvent::LanguageChange.
template <typename Button>
void RenewIconCaption(Button *button, ushort glyph, bool iconOnly, const QMetaObject &context, const char *source)
{
    if (!button) {
        qWarning("RenewIconCaption: button == NULL");
        return;
    }
    RenewDefaultText(button, "toolTip", button->toolTip(), context, source, [button, glyph, iconOnly](const QString &tip) {
        CIconFontLoader::Instance().SetIcon(button, QChar(glyph), tip, iconOnly);
    });
}

} // namespace Tovalin
