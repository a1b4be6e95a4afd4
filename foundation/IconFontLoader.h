#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QFont>

QT_BEGIN_NAMESPACE
class QAbstractButton;
class QStyle;
class QWidget;
QT_END_NAMESPACE

namespace Tovalin {
class CIconFontLoader;
class CLabel;
class CPushButton;
class CToolButton;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CIconFontLoader)

namespace Tovalin {

// Loads the bundle's icon font once and puts its glyphs on labels and
// buttons. The font is read when the loader is first reached, so reach it
// only after the bundle is registered; before that the fallback font stays.
class TOVALIN_EXPORT CIconFontLoader : public QObject, public CUiSingleton<CIconFontLoader>
{
    Q_OBJECT
    friend class CUiSingleton<CIconFontLoader>;

public:
    ~CIconFontLoader() override;

    QFont GetIconFont() const;
    // The style given to widgets that get a glyph; not owned, null for none.
    void SetStyle(QStyle *style);

    void SetIcon(CLabel *label, const QChar &glyph, const QString &toolTip);
    // The glyph, followed by the caption unless iconOnly; the caption is the tooltip.
    void SetIcon(CPushButton *button, const QChar &glyph, const QString &caption, bool iconOnly);
    void SetIcon(CToolButton *button, const QChar &glyph, const QString &caption, const bool &iconOnly);

private:
    explicit CIconFontLoader(QObject *parent = nullptr);

    void applyFontAndStyle(QWidget *widget) const;
    void setButtonIcon(QAbstractButton *button, const QChar &glyph, const QString &caption, bool iconOnly) const;

    QFont m_iconFont;
    QStyle *m_iconStyle;
};

} // namespace Tovalin
