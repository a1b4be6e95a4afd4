#include "foundation/IconFontLoader.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"

#include <QtCore/QDebug>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

namespace Tovalin {

CIconFontLoader::CIconFontLoader(QObject *parent)
    : QObject(parent)
    // A host may offer this style through a style plug-in; usually there is none.
    , m_iconStyle(QStyleFactory::create(QStringLiteral("CVornIconFontStyle")))
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/Quellex/Public/Images/Quellex.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        m_iconFont = QFont(QStringLiteral("Segoe UI"), 10);
    else
        m_iconFont = QFont(families.first());
    // Captions after a glyph come from a fallback font: make it a sans one.
    m_iconFont.setStyleHint(QFont::SansSerif);
}

CIconFontLoader::~CIconFontLoader() = default;

QFont CIconFontLoader::GetIconFont() const
{
    return m_iconFont;
}

void CIconFontLoader::SetStyle(QStyle *style)
{
    m_iconStyle = style;
}

void CIconFontLoader::applyFontAndStyle(QWidget *widget) const
{
    if (m_iconStyle && widget->style() != m_iconStyle)
        widget->setStyle(m_iconStyle);
    widget->setFont(m_iconFont);
}

void CIconFontLoader::SetIcon(CLabel *label, const QChar &glyph, const QString &toolTip)
{
    if (!label) {
        qWarning() << "CIconFontLoader::SetIcon: label == NULL";
        return;
    }
    applyFontAndStyle(label);
    label->setText(QString(glyph));
    label->setToolTip(toolTip);
}

void CIconFontLoader::SetIcon(CPushButton *button, const QChar &glyph, const QString &caption, bool iconOnly)
{
    setButtonIcon(button, glyph, caption, iconOnly);
}

void CIconFontLoader::SetIcon(CToolButton *button, const QChar &glyph, const QString &caption, const bool &iconOnly)
{
    setButtonIcon(button, glyph, caption, iconOnly);
}

void CIconFontLoader::setButtonIcon(QAbstractButton *button, const QChar &glyph, const QString &caption,
                                    bool iconOnly) const
{
    if (!button) {
        qWarning() << "CIconFontLoader::SetIcon: button == NULL";
        return;
    }
    applyFontAndStyle(button);
    button->setText(iconOnly ? QString(glyph) : glyph + caption);
    button->setToolTip(caption);
}

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CIconFontLoader)
