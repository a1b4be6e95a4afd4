#include "foundation/StyleSheetManager.h"

#include "foundation/PaletteWordTranslator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTextCodec>

#include <array>

TOVALIN_DEFINE_SINGLETON(Tovalin::CStyleSheetManager)

namespace Tovalin {

namespace {

const QString kMarkIniPath = QStringLiteral(":/mark/mark.ini");
const QString kStyleSheetRoot = QStringLiteral(":/qss/");
const QString kLibraryName = QStringLiteral("Tovalin");

const QString kMarkColorPrefix = QStringLiteral("markColor/");
const QString kSuffixColorPrefix = QStringLiteral("suffixColor/");
const QString kSuffixOpacityPrefix = QStringLiteral("suffixOpacity/");
const QString kSuffixReversePrefix = QStringLiteral("suffixReverse/");

const QString kStopMarker = QStringLiteral("/*stop_tld*/");
const QString kStartMarker = QStringLiteral("/*start_tld*/");

const QStringList &mirroredWords()
{
    static const QStringList words{
        QStringLiteral("-left"),
        QStringLiteral("-right"),
        QStringLiteral("text-align: left"),
        QStringLiteral("text-align: right"),
        QStringLiteral("sub-page:"),
    };
    return words;
}

// "add-page:" is deliberately not turned back: both slider parts end up as
// the unfilled part after a flip.
const QStringList &mirrorReplacements()
{
    static const QStringList words{
        QStringLiteral("-right"),
        QStringLiteral("-left"),
        QStringLiteral("text-align: right"),
        QStringLiteral("text-align: left"),
        QStringLiteral("add-page:"),
    };
    return words;
}

constexpr QDir::SortFlags kByName = QDir::Name | QDir::IgnoreCase;

} // namespace

CStyleSheetManager::CStyleSheetManager() = default;

CStyleSheetManager::~CStyleSheetManager() = default;

void CStyleSheetManager::LoadMarkIni()
{
    LoadMarkIni(kMarkIniPath);
}

void CStyleSheetManager::LoadMarkIni(const QString &iniPath)
{
    // Qt reuses a settings file it parsed before when path, size and time
    // stamp agree, and two bundles' tables easily do (same path, same length,
    // no time stamps in older bundles). So each load reads a private copy.
    QFile source(iniPath);
    if (!source.open(QIODevice::ReadOnly))
        return;
    QTemporaryFile copy;
    const QByteArray bytes = source.readAll();
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    const QSettings settings(copied ? copy.fileName() : iniPath, QSettings::IniFormat);
    for (const QString &key : settings.allKeys()) {
        if (key.startsWith(kMarkColorPrefix)) {
            m_markColors[key.mid(kMarkColorPrefix.size())] =
                settings.value(key, QStringLiteral("#000000")).toString();
        } else if (key.startsWith(kSuffixColorPrefix)) {
            m_suffixColors[key.mid(kSuffixColorPrefix.size())] =
                settings.value(key, QStringLiteral("#00FFFFFF")).toString();
        } else if (key.startsWith(kSuffixOpacityPrefix)) {
            m_suffixOpacities[key.mid(kSuffixOpacityPrefix.size())] = settings.value(key, 1.0).toDouble();
        } else if (key.startsWith(kSuffixReversePrefix)) {
            m_suffixReverse = key.mid(kSuffixReversePrefix.size());
        }
    }
}

void CStyleSheetManager::SetMarkColor(const QString &mark, const QColor &color)
{
    m_markColors[mark] = color.name(QColor::HexArgb);
}

QColor CStyleSheetManager::GetMarkColor(const QString &mark) const
{
    const auto it = m_markColors.find(mark);
    if (it == m_markColors.end())
        return QColor();
    QColor color;
    color.setNamedColor(it->second);
    return color;
}

QString CStyleSheetManager::StyleSheetFolder()
{
    const QDir root(kStyleSheetRoot);
    if (!root.exists())
        return QString();
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, kByName)) {
        if (name.contains(kLibraryName))
            return kStyleSheetRoot + name + QLatin1Char('/');
    }
    return QString();
}

bool CStyleSheetManager::LoadStyleSheetDir(QString &out) const
{
    if (!QDir(kStyleSheetRoot).exists())
        return false;
    const QString folder = StyleSheetFolder();
    out = folder.isEmpty() ? QString() : QString::fromUtf8(ReadStyleSheetFolder(folder));
    return true;
}

QByteArray CStyleSheetManager::ReadStyleSheetFolder(const QString &folder)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF8");
    const QDir dir(folder);
    QByteArray joined;
    // One listing for files and folders: listing a folder is most of the
    // cost of reading a bundle's many small sheets.
    QStringList files;
    QStringList folders;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, kByName))
        (entry.isDir() ? folders : files) << entry.fileName();
    for (const QString &name : qAsConst(files)) {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        QTextCodec::ConverterState state;
        const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        // Clean UTF-8 is re-encoded, which drops a byte-order mark; anything
        // else is kept as it is and decoded leniently at the end. A sequence
        // cut off at the end of the file is no invalid character to the
        // decoder, which merely holds it back, so it counts here.
        const bool clean = state.invalidChars == 0 && state.remainingChars == 0;
        joined += clean ? text.toUtf8() : bytes;
    }
    for (const QString &name : qAsConst(folders))
        joined += ReadStyleSheetFolder(folder + name + QLatin1Char('/'));
    return joined;
}

QString CStyleSheetManager::TransStyleSheetMark(const QString &styleSheet, bool wholeWord) const
{
    const CPaletteWordTranslator translator(m_markColors, m_suffixColors, m_suffixOpacities, m_suffixReverse);
    return translator.Translate(styleSheet, wholeWord);
}

void CStyleSheetManager::TransLayoutDirection(QString &styleSheet) const
{
    ReplaceOutsideMarkers(styleSheet, mirroredWords(), mirrorReplacements(), kStopMarker, kStartMarker);
}

void CStyleSheetManager::ReplaceOutsideMarkers(QString &text, const QStringList &from, const QStringList &to,
                                               const QString &stopMarker, const QString &startMarker)
{
    if (text.isEmpty() || from.isEmpty() || to.isEmpty() || from.size() != to.size())
        return;

    // Everything at or after the scan position is still the original text, so
    // all searches run on the original and the result is assembled once. The
    // next occurrence of each word is remembered until the scan passes it,
    // which keeps the whole pass linear.
    const QString source = text;
    const int count = from.size();
    std::vector<int> next(count, -2);
    int nextStop = -2;
    int position = 0;
    int copied = 0;
    QString result;
    result.reserve(source.size() + source.size() / 8);

    auto refresh = [&](int &cached, const QString &word) {
        if (cached != -1 && cached < position)
            cached = source.indexOf(word, position);
    };

    while (position <= source.size()) {
        int occurrence = -1;
        int index = -1;
        for (int i = 0; i < count; ++i) {
            if (from.at(i).isEmpty())
                continue; // an empty word would match everywhere and never advance
            refresh(next[i], from.at(i));
            if (next[i] >= 0 && (occurrence < 0 || next[i] < occurrence)) {
                occurrence = next[i];
                index = i;
            }
        }
        if (occurrence < 0)
            break;

        if (!stopMarker.isEmpty()) {
            refresh(nextStop, stopMarker);
            if (nextStop >= 0 && nextStop < occurrence) {
                const int start = startMarker.isEmpty() ? -1
                                                        : source.indexOf(startMarker, nextStop + stopMarker.size());
                if (start < 0)
                    break; // protected up to the end
                position = start + startMarker.size();
                continue;
            }
        }

        result.append(source.midRef(copied, occurrence - copied));
        result.append(to.at(index));
        position = occurrence + from.at(index).size();
        copied = position;
    }
    if (copied == 0)
        return; // nothing replaced
    result.append(source.midRef(copied));
    text = result;
}

void CStyleSheetManager::ReplaceAll(QString &text, const QString &word, const QString &value, bool wholeWord)
{
    CPaletteWordTranslator::ReplaceAll(text, word, value, wholeWord);
}

bool CStyleSheetManager::IsWholeWord(const QString &text, int position, int length)
{
    return CPaletteWordTranslator::IsWholeWord(text, position, length);
}

void SetMarkColor(const QString &mark, const QColor &color)
{
    CStyleSheetManager::Instance().SetMarkColor(mark, color);
}

QColor GetMarkColor(const QString &mark)
{
    return CStyleSheetManager::Instance().GetMarkColor(mark);
}

QString TransStyleSheetMark(const QString &styleSheet, bool wholeWord)
{
    return CStyleSheetManager::Instance().TransStyleSheetMark(styleSheet, wholeWord);
}

void TransLayoutDirection(QString &styleSheet)
{
    CStyleSheetManager::Instance().TransLayoutDirection(styleSheet);
}

} // namespace Tovalin
