// Start of the theme's path: registers the host's bundle, reads the mark
// table, lays the host's colours over it, joins the style sheets, fills the
// property singletons and registers the recoloured copy of the bundle.
// docs/architecture.md ("A colour") follows a colour from here to a paint.

#include "foundation/Initialization.h"

#include "foundation/ColorUtils.h"
#include "foundation/CustomShadowEffect.h"
#include "foundation/PropertyStyleSheet.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QResource>
#include <QtCore/QTextCodec>
#include <QtGui/QPixmapCache>

#include <cstring>
#include <limits>
#include <memory>

namespace Tovalin {

namespace {

const char kNeutralDefault[] = "#000000";
const char kBrandDefault[] = "#E72528";
constexpr int kColorTextSize = 7; // "#rrggbb"

struct GuiSettings
{
    QLocale locale = QLocale::system();
    QTextCodec *codec = QTextCodec::codecForLocale();
    ReadDirection direction = ReadLeftToRight;
};

GuiSettings &gui()
{
    static GuiSettings settings;
    return settings;
}

// The locale and codec are the system's as of loading the library.
[[maybe_unused]] const bool s_guiTakenAtLoad = (gui(), true);

struct Registration
{
    // The rewritten bundle that Qt reads from while it is registered.
    QByteArray *copy = nullptr;
    // The bundle file as registered by step two, until the copy replaces it.
    QString filePath;
    // Copies whose unregistration Qt refused: a live QResource may still
    // point into them, so they are kept (and stay reachable) for good.
    QList<QByteArray *> *retained = nullptr;
};

Registration &registration()
{
    static Registration state;
    return state;
}

void retain(QByteArray *copy)
{
    Registration &state = registration();
    if (!state.retained)
        state.retained = new QList<QByteArray *>;
    state.retained->append(copy);
}

void dropFileRegistration()
{
    Registration &state = registration();
    if (state.filePath.isEmpty())
        return;
    QResource::unregisterResource(state.filePath);
    state.filePath.clear();
}

// One replacement of a 7-byte colour text by another.
struct ColorSwap
{
    QByteArray from;
    QByteArray to;
};

// Every occurrence of every "from" text replaced by its "to" text, in one
// pass. This equals replacing the texts one after another in list order:
// each text begins with the only "#" it holds, so occurrences never overlap,
// and every "to" is lower case while each later "from" holds an upper-case
// letter or (the neutral default) comes first, so no replacement creates an
// occurrence for a later one.
void swapColors(QByteArray &bytes, const QVector<ColorSwap> &swaps)
{
    if (swaps.isEmpty())
        return;
    char *data = bytes.data();
    const char *end = data + bytes.size();
    char *at = data;
    while (end - at >= kColorTextSize) {
        at = static_cast<char *>(std::memchr(at, '#', size_t(end - at - kColorTextSize + 1)));
        if (!at)
            return;
        for (const ColorSwap &swap : swaps) {
            if (std::memcmp(at, swap.from.constData(), kColorTextSize) == 0) {
                std::memcpy(at, swap.to.constData(), kColorTextSize);
                break;
            }
        }
        ++at;
    }
}

QByteArray nameOf(const QColor &color)
{
    return color.name().toLatin1();
}

// The bundle's bytes with the default neutral and brand colours rewritten to
// the theme's, or none when the file cannot be read whole.
std::unique_ptr<QByteArray> RewriteResourceColors(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = file.size();
    if (size <= 0 || size > std::numeric_limits<int>::max() - 1)
        return nullptr;
    auto bytes = std::make_unique<QByteArray>(file.readAll());
    file.close();
    if (bytes->size() != size)
        return nullptr;

    QVector<ColorSwap> swaps;
    const QByteArray neutral = nameOf(GetMarkColor(STYLE_NEUTRAL));
    if (neutral != kNeutralDefault)
        swaps.append({kNeutralDefault, neutral});

    const QColor brand = GetMarkColor(STYLE_BRAND);
    const QColor brandDefault = QColor(QLatin1String(kBrandDefault));
    swaps.append({kBrandDefault, nameOf(brand)});
    swaps.append({nameOf(ColorOverlap(brandDefault, 255, 255, 255, 0.2f)).toUpper(),
                  nameOf(ColorOverlap(brand, 255, 255, 255, 0.2f))});
    swaps.append({nameOf(ColorOverlap(brandDefault, 0, 0, 0, 0.1f)).toUpper(),
                  nameOf(ColorOverlap(brand, 0, 0, 0, 0.1f))});
    swapColors(*bytes, swaps);
    return bytes;
}

} // namespace

bool InitResourceWithMark(const QString &rccPath, QMap<QString, QColor> markColors, QString &styleSheet,
                          bool rightToLeft)
{
    Registration &state = registration();
    UninitResource();
    if (state.copy) {
        // Qt refused to let go of it; it must outlive any reader.
        retain(state.copy);
        state.copy = nullptr;
    }
    // A plain registration of an earlier call would shadow the new one.
    dropFileRegistration();

    if (!QResource::registerResource(rccPath))
        return false;
    state.filePath = rccPath;

    CStyleSheetManager &manager = CStyleSheetManager::Instance();
    manager.LoadMarkIni();
    for (auto it = markColors.cbegin(); it != markColors.cend(); ++it)
        manager.SetMarkColor(it.key(), it.value());

    if (!manager.LoadStyleSheetDir(styleSheet))
        return false;
    if (rightToLeft)
        manager.TransLayoutDirection(styleSheet);

    LoadPropertyStyleSheet();
    // Shadow colours and radii come from the theme.
    CustomShadowEffect::ClearShadowCache();

    std::unique_ptr<QByteArray> copy = RewriteResourceColors(rccPath);
    if (!copy)
        return true;
    dropFileRegistration();
    if (!QResource::registerResource(reinterpret_cast<const uchar *>(copy->constData())))
        return false; // Qt keeps no reference to a refused bundle
    state.copy = copy.release();
    // Pictures that style sheets load by path (border images, for one) are
    // cached under that path: the copies of the earlier colours must go.
    QPixmapCache::clear();
    return true;
}

bool InitResource(const QString &rccPath, QString &styleSheet, bool rightToLeft)
{
    return InitResourceWithMark(rccPath, QMap<QString, QColor>(), styleSheet, rightToLeft);
}

bool UninitResource()
{
    Registration &state = registration();
    if (!state.copy)
        return false;
    if (!QResource::unregisterResource(reinterpret_cast<const uchar *>(state.copy->constData())))
        return false;
    delete state.copy;
    state.copy = nullptr;
    return true;
}

void InitGuiLocale(const QLocale &locale)
{
    gui().locale = locale;
}

QLocale GetGuiLocale()
{
    return gui().locale;
}

void InitGuiTextCodec(QTextCodec *codec)
{
    gui().codec = codec;
}

QTextCodec *GetGuiTextCodec()
{
    return gui().codec;
}

void SetReadDirection(const ReadDirection &direction)
{
    gui().direction = direction;
}

ReadDirection GetReadDirection()
{
    return gui().direction;
}

} // namespace Tovalin
