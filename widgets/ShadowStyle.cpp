/*
 * Turns the shadow values held by the CShadowProperty singleton into blur radii or a configured
 * CustomShadowEffect, and resolves palette words in text. Nothing is cached between calls: the
 * singleton is read afresh each time. An effect keeps the values it was created with, so a later
 * change needs a new effect.
 */
#include "widgets/ShadowStyle.h"

#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QWidget>

#include "foundation/CustomShadowEffect.h"
#include "foundation/ShadowProperty.h"

#if __has_include("foundation/StyleSheetManager.h")
#  define TOVALIN_HAVE_MARK_THEME 1
#  include "foundation/StyleSheetManager.h"
#endif

namespace Tovalin {
namespace ShadowStyle {

Blurs ShadowBlurs(int mode)
{
    // Modes other than 0 and 1 leave both radii at 0.
    Blurs blurs;
    const CShadowProperty &property = CUiSingleton<CShadowProperty>::Instance();
    if (mode == 0) {
        blurs.top = property.m_shadow1TopBlur;
        blurs.bottom = property.m_shadow1BottomBlur;
    } else if (mode == 1) {
        blurs.top = property.m_shadow2TopBlur;
        blurs.bottom = property.m_shadow2BottomBlur;
    }
    return blurs;
}

QGraphicsEffect *CreateShadowEffect(int mode, QWidget *widget)
{
    if (mode != 0 && mode != 1)
        return nullptr;
    const CShadowProperty &property = CUiSingleton<CShadowProperty>::Instance();
    const bool first = mode == 0;
    const QSize topOffset = first ? property.m_shadow1TopOffset : property.m_shadow2TopOffset;
    const QSize bottomOffset = first ? property.m_shadow1BottomOffset : property.m_shadow2BottomOffset;
    // The effect is only created here, not installed on widget.
    auto *effect = new CustomShadowEffect(widget);
    effect->setTopBlurRadius(first ? property.m_shadow1TopBlur : property.m_shadow2TopBlur);
    effect->setColor(property.m_shadowBeginColor);
    // Offsets are stored as QSize: width is the horizontal shift, height the vertical one.
    effect->setTopOffset(topOffset.width(), topOffset.height());
    effect->setBottomBlurRadius(first ? property.m_shadow1BottomBlur : property.m_shadow2BottomBlur);
    effect->setBottomColor(property.m_shadowEndColor);
    effect->setBottomOffset(bottomOffset.width(), bottomOffset.height());
    return effect;
}

bool IsShadowEffect(const QGraphicsEffect *effect)
{
    // A null effect gives false, since qobject_cast passes null through.
    return qobject_cast<const CustomShadowEffect *>(effect) != nullptr;
}

QString TransMark(const QString &text, bool wholeWord)
{
#ifdef TOVALIN_HAVE_MARK_THEME
    return TransStyleSheetMark(text, wholeWord);
#else
    // Without the style sheet manager header, palette words stay in the text unreplaced.
    Q_UNUSED(wholeWord);
    return text;
#endif
}

} // namespace ShadowStyle
} // namespace Tovalin
