/*
 * Shows glyphs of the icon font and one SVG icon drawn at several device pixel ratios. IconsPage
 * starts empty and builds its content in showEvent: glyphGrid has the font loader put glyphs on
 * labels and buttons, and svgRow renders three versions of the same camera drawing for four
 * ratios. Whether the page has a layout tells if it has been filled.
 */
#include "GalleryPage.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "foundation/ColorUtils.h"
#include "foundation/IconFontLoader.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/SvgUtils.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

using namespace Tovalin;

// The code points lie in Unicode's private use area and fit into 16 bits. The name is kept
// untranslated and goes through tr() where it is used.
struct Glyph
{
    ushort codePoint;
    const char *name;
};

const Glyph kGlyphs[] = {
    {0xE61D, "Filter"},   {0xE64E, "HomePage"}, {0xE64F, "Previous"}, {0xE650, "Next"},  {0xE651, "LastPage"},
    {0xE6AC, "More"},     {0xE6C7, "Zoom in"},  {0xE6C8, "Zoom out"}, {0xE6E7, "Close"},
};

// svgRow names the grey #595959 again as the colour to replace, so the two must stay the same. The
// white circle has a different fill.
const QByteArray kCameraSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
    "<rect x='2' y='6' width='14' height='12' rx='2' fill='#595959'/>"
    "<path d='M17 10l5-3v10l-5-3z' fill='#595959'/>"
    "<circle cx='9' cy='12' r='3' fill='#ffffff' fill-opacity='1'/></svg>";

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("GalleryText"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget *glyphGrid(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    CIconFontLoader &loader = CIconFontLoader::Instance();
    int column = 0;
    for (const Glyph &glyph : kGlyphs) {
        auto *label = new CLabel(box);
        // Must come before the font is changed below: the label's font is copied and just its size
        // altered, so the family set for the glyph is kept. A newly made QFont would lose it.
        loader.SetIcon(label, QChar(glyph.codePoint), QObject::tr(glyph.name));
        QFont font = label->font();
        font.setPixelSize(32);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumSize(56, 48);
        grid->addWidget(label, 0, column);
        // Pads the number to four hexadecimal digits, then raises the case: 0xE61D becomes U+e61d
        // and then U+E61D.
        grid->addWidget(caption(QStringLiteral("U+%1").arg(glyph.codePoint, 4, 16, QLatin1Char('0')).toUpper(), box),
                        1, column);
        ++column;
    }
    auto *buttons = new QHBoxLayout;
    auto *close = new CPushButton(box);
    loader.SetIcon(close, QChar(0xE6E7), QObject::tr("Close"), false);
    auto *more = new CToolButton(box);
    loader.SetIcon(more, QChar(0xE6AC), QObject::tr("More"), true);
    buttons->addWidget(close);
    buttons->addWidget(more);
    buttons->addStretch();
    // After the loop, column equals the number of glyphs, 9 at present, so the button row spans
    // the whole grid.
    grid->addLayout(buttons, 2, 0, 1, column);
    return box;
}

QWidget *svgRow(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    const QColor brand = GetMarkColor(QStringLiteral("brand"));
    const QByteArray recoloured = TransSvgimgColor(kCameraSvg, QColor(QStringLiteral("#595959")), brand);
    const QByteArray faded = SetSvgimg(kCameraSvg, 0.4, ColorOverlap(brand, 255, 255, 255, 0.2f));
    int column = 0;
    // One column per ratio, with the three versions in rows 0 to 2 and the caption below.
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        int row = 0;
        // This order must match the words "plain, recoloured, faded" in the page's caption.
        for (const QByteArray &svg : {kCameraSvg, recoloured, faded}) {
            auto *icon = new QLabel(box);
            // The size is given in logical pixels, with the ratio apart from it. At 1.25 the
            // caption reads 40 px, since 32 * 1.25 = 40.
            icon->setPixmap(GetSvgImageByDPR(svg, QSize(32, 32), ratio));
            icon->setAlignment(Qt::AlignCenter);
            grid->addWidget(icon, row++, column);
        }
        // The inner loop has left row at 3, the first free row under the icons.
        grid->addWidget(caption(QStringLiteral("x%1 (%2 px)").arg(ratio).arg(int(32 * ratio)), box), row, column);
        ++column;
    }
    return box;
}

// Filled on first show: the icon font is read when the loader is first
// reached, which must come after the theme bundle is registered.
class IconsPage : public QWidget
{
public:
    explicit IconsPage(QWidget *parent)
        : QWidget(parent)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Null until the first show, so the content is built once and later shows skip this block.
        // Inside it, the local variable hides the layout() method.
        if (!layout()) {
            auto *layout = new QVBoxLayout(this);
            auto *title = new QLabel(tr("Icon font and SVG icons"), this);
            title->setObjectName(QStringLiteral("GalleryTitle"));
            layout->addWidget(title);
            layout->addWidget(glyphGrid(this));
            layout->addWidget(caption(tr("SVG icons at device pixel ratios 1, 1.25, 1.5 and 2: plain, recoloured, faded"), this));
            layout->addWidget(svgRow(this));
            layout->addStretch();
        }
        QWidget::showEvent(event);
    }
};

} // namespace

// The return type is spelled out because the lambda would otherwise return IconsPage * instead of
// QWidget *.
TOVALIN_GALLERY_PAGE(10, "Icons", [](QWidget *parent) -> QWidget * { return new IconsPage(parent); });
