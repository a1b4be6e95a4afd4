#include "foundation/StyleSheetManager.h"

#include "foundation/PaletteWordTranslator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTextCodec>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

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

// One entry of a mark table as read, in the order QSettings lists the keys.
struct MarkTableEntry
{
    enum Kind { MarkColor, SuffixColor, SuffixOpacity, SuffixReverse };
    Kind kind;
    QString name;
    QString text;
    double number;
};

struct MarkTableEntries
{
    QByteArray bytes;
    std::vector<MarkTableEntry> entries;
    bool valid = false;
};

MarkTableEntries &lastMarkTable()
{
    static MarkTableEntries table;
    return table;
}

constexpr QDir::SortFlags kByName = QDir::Name | QDir::IgnoreCase;

// The resource tree's own view of an entry: whether it is a folder, its
// children and its bytes, without a file engine per entry.
class ResourceEntry : public QResource
{
public:
    explicit ResourceEntry(const QString &path)
        : QResource(path)
    {
    }
    using QResource::children;
    using QResource::isDir;

    // The entry's bytes; stored ones are used in place.
    QByteArray bytes() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
        const bool stored = compressionAlgorithm() == QResource::NoCompression;
#else
        const bool stored = !isCompressed();
#endif
        if (stored && data())
            return QByteArray::fromRawData(reinterpret_cast<const char *>(data()), int(size()));
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Joins decoded sheets into one text, as if their bytes were joined and
// decoded once: clean UTF-8 is taken as decoded (its byte-order mark already
// dropped); runs of files with invalid UTF-8 are decoded together, as their
// bytes may complete each other's sequences. Only at the very start does a
// byte-order mark vanish in the joined decoding.
class SheetJoiner
{
public:
    explicit SheetJoiner(QString &out)
        : m_out(out)
    {
    }

    void addClean(const QString &text)
    {
        if (text.isEmpty())
            return; // adds no bytes, so raw neighbours stay together
        flushRaw();
        if (atStart() && text.at(0) == QChar(kByteOrderMark))
            m_out.append(text.constData() + 1, text.size() - 1);
        else
            m_out.append(text);
        m_started = true;
    }
    void addRaw(const QByteArray &bytes) { m_raw.append(bytes); }
    // Room for about this many more characters.
    void reserve(qint64 more)
    {
        m_out.reserve(int(qMin<qint64>(m_out.size() + more, std::numeric_limits<int>::max() / 2)));
    }
    void finish() { flushRaw(); }

private:
    static constexpr ushort kByteOrderMark = 0xfeff;

    bool atStart() const { return !m_started; }
    void flushRaw()
    {
        if (m_raw.isEmpty())
            return;
        // QString::fromUtf8 drops a leading byte-order mark: keep one that
        // does not start the text.
        if (!atStart() && m_raw.startsWith("\xef\xbb\xbf"))
            m_out.append(QChar(kByteOrderMark));
        m_out.append(QString::fromUtf8(m_raw));
        m_raw.clear();
        m_started = true;
    }

    QString &m_out;
    QByteArray m_raw;
    bool m_started = false;
};

// The folder's sheets, files by name then sub-folders by name, depth first.
void readStyleSheetFolder(const QString &folder, SheetJoiner &joiner)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF8");
    struct Entry
    {
        QString name;
        QString key; // as QDir sorts by name, ignoring case
        std::unique_ptr<ResourceEntry> resource;
        bool isDir;
    };
    std::vector<Entry> entries;
    {
        const ResourceEntry dir(folder);
        for (const QString &name : dir.children()) {
            auto resource = std::make_unique<ResourceEntry>(folder + name);
            const bool isDir = resource->isDir();
            entries.push_back({name, name.toLower(), std::move(resource), isDir});
        }
    }
    // The order QDir::entryList gives with kByName (the same sort over the
    // same listing, so also names equal but for case keep its order).
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key.compare(b.key) < 0; });
    // UTF-8 never decodes to more characters than it has bytes.
    qint64 stored = 0;
    for (const Entry &entry : entries)
        stored += entry.isDir ? 0 : entry.resource->size();
    joiner.reserve(stored);
    for (const Entry &entry : entries) {
        if (entry.isDir)
            continue;
        const QByteArray bytes = entry.resource->bytes();
        QTextCodec::ConverterState state;
        const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        // Clean UTF-8 is taken as decoded, which drops a byte-order mark;
        // anything else is kept as it is and decoded leniently. A sequence
        // cut off at the end of the file is no invalid character to the
        // decoder, which merely holds it back, so it counts here.
        if (state.invalidChars == 0 && state.remainingChars == 0)
            joiner.addClean(text);
        else
            joiner.addRaw(bytes);
    }
    for (const Entry &entry : entries) {
        if (entry.isDir)
            readStyleSheetFolder(folder + entry.name + QLatin1Char('/'), joiner);
    }
}

} // namespace

CStyleSheetManager::CStyleSheetManager() = default;

CStyleSheetManager::~CStyleSheetManager() = default;

void CStyleSheetManager::LoadMarkIni()
{
    LoadMarkIni(kMarkIniPath);
}

void CStyleSheetManager::LoadMarkIni(const QString &iniPath)
{
    QFile source(iniPath);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = source.readAll();
    source.close();

    // Reading a table is a pure function of its bytes, and a host that
    // recolours loads the same table again: the entries read last are
    // reused while the bytes are the same.
    MarkTableEntries &last = lastMarkTable();
    if (!last.valid || last.bytes != bytes) {
        last.valid = false;
        last.entries.clear();
        // Qt reuses a settings file it parsed before when path, size and
        // time stamp agree, and two bundles' tables easily do (same path,
        // same length, no time stamps in older bundles). So each new table
        // is read from a private copy.
        QTemporaryFile copy;
        const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
        const QSettings settings(copied ? copy.fileName() : iniPath, QSettings::IniFormat);
        for (const QString &key : settings.allKeys()) {
            if (key.startsWith(kMarkColorPrefix)) {
                last.entries.push_back({MarkTableEntry::MarkColor, key.mid(kMarkColorPrefix.size()),
                                        settings.value(key, QStringLiteral("#000000")).toString(), 0});
            } else if (key.startsWith(kSuffixColorPrefix)) {
                last.entries.push_back({MarkTableEntry::SuffixColor, key.mid(kSuffixColorPrefix.size()),
                                        settings.value(key, QStringLiteral("#00FFFFFF")).toString(), 0});
            } else if (key.startsWith(kSuffixOpacityPrefix)) {
                last.entries.push_back({MarkTableEntry::SuffixOpacity, key.mid(kSuffixOpacityPrefix.size()),
                                        QString(), settings.value(key, 1.0).toDouble()});
            } else if (key.startsWith(kSuffixReversePrefix)) {
                last.entries.push_back({MarkTableEntry::SuffixReverse, key.mid(kSuffixReversePrefix.size()),
                                        QString(), 0});
            }
        }
        // Without the copy Qt may have answered from its cache: not kept.
        last.bytes = bytes;
        last.valid = copied;
    }
    for (const MarkTableEntry &entry : last.entries) {
        switch (entry.kind) {
        case MarkTableEntry::MarkColor:
            m_markColors[entry.name] = entry.text;
            break;
        case MarkTableEntry::SuffixColor:
            m_suffixColors[entry.name] = entry.text;
            break;
        case MarkTableEntry::SuffixOpacity:
            m_suffixOpacities[entry.name] = entry.number;
            break;
        case MarkTableEntry::SuffixReverse:
            m_suffixReverse = entry.name;
            break;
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
    out.clear();
    if (!folder.isEmpty()) {
        SheetJoiner joiner(out);
        readStyleSheetFolder(folder, joiner);
        joiner.finish();
    }
    return true;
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
