// The theme's step from "Property.qss" to the property singletons: each
// "qproperty-" entry of a class's block, its palette words translated, lands
// in the Qt property of that name on the family's singleton, where widgets
// read it when they paint. docs/architecture.md ("A colour") has the path.

#include "foundation/PropertyStyleSheet.h"

#include "foundation/AnchorProperty.h"
#include "foundation/ButtonProperty.h"
#include "foundation/CalendarProperty.h"
#include "foundation/CrumbProperty.h"
#include "foundation/DropProperty.h"
#include "foundation/MessageProperty.h"
#include "foundation/SearchProperty.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleProperty.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/TabBarProperty.h"
#include "foundation/TableProperty.h"
#include "foundation/TipProperty.h"
#include "foundation/ViewItemProperty.h"

#include <QtCore/QFile>
#include <QtCore/QMetaProperty>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace Tovalin {

namespace {

const QLatin1String kEntryPrefix("qproperty-");

bool isChannel(int value)
{
    return value >= 0 && value <= 255;
}

// "rgb(r, g, b)" or "rgba(r, g, b, a)" with a as a fraction (0..1) or 0..255.
QVariant functionColor(const QString &value)
{
    const int open = value.indexOf(QLatin1Char('('));
    const int close = value.indexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return QVariant();
    const QStringList parts = value.mid(open + 1, close - open - 1).split(QLatin1Char(','));
    if (parts.size() != 3 && parts.size() != 4)
        return QVariant();
    const int red = parts.at(0).toInt(nullptr, 10);
    const int green = parts.at(1).toInt(nullptr, 10);
    const int blue = parts.at(2).toInt(nullptr, 10);
    int alpha = 255;
    if (parts.size() == 4) {
        float fraction = parts.at(3).toFloat();
        if (fraction <= 1.0f)
            fraction *= 255.0f;
        // Truncated toward zero; refuse what no channel can hold (NaN included)
        // before the conversion, which would be undefined for those.
        if (!(fraction > -1.0f && fraction < 256.0f))
            return QVariant::fromValue(QColor());
        alpha = int(fraction);
    }
    if (!isChannel(red) || !isChannel(green) || !isChannel(blue) || !isChannel(alpha))
        return QVariant::fromValue(QColor());
    return QVariant::fromValue(QColor(red, green, blue, alpha));
}

QVariant colorValue(const QString &value)
{
    if (value.startsWith(QLatin1Char('#'))) {
        QColor color;
        color.setNamedColor(value);
        return QVariant::fromValue(color);
    }
    if (value.startsWith(QLatin1String("rgb")))
        return functionColor(value);
    if (value == QLatin1String("transparent"))
        return QVariant::fromValue(QColor(0, 0, 0, 0));
    return QVariant();
}

QVariant typedValue(int type, const QString &value)
{
    switch (type) {
    case QMetaType::QColor:
        return colorValue(value);
    case QMetaType::QBrush: {
        QColor color;
        color.setNamedColor(value);
        return QVariant::fromValue(QBrush(color, Qt::SolidPattern));
    }
    case QMetaType::QPixmap:
        return QVariant::fromValue(QPixmap(value));
    case QMetaType::QImage:
        return QVariant::fromValue(QImage(value));
    case QMetaType::QIcon:
        return QVariant::fromValue(QIcon(value));
    default:
        // Qt's property system converts the text; what it cannot convert
        // (a size, "4px" for a number) leaves the property as it was.
        return QVariant(value);
    }
}

// The class block: from the first "{" after the selector to its matching "}".
bool findBlock(const QString &text, const QString &selector, int *open, int *close)
{
    const int at = text.indexOf(selector);
    if (at < 0)
        return false;
    *open = text.indexOf(QLatin1Char('{'), at);
    if (*open < 0)
        return false;
    *close = text.indexOf(QLatin1Char('}'), *open);
    int nested = text.indexOf(QLatin1Char('{'), *open + 1);
    while (*close >= 0 && nested >= 0 && nested < *close) {
        *close = text.indexOf(QLatin1Char('}'), *close + 1);
        nested = text.indexOf(QLatin1Char('{'), nested + 1);
    }
    return *close >= 0;
}

// Finds a character at or after positions that never decrease, reusing the
// last answer, so that a block of many entries is read in linear time.
class ForwardFinder
{
public:
    ForwardFinder(const QString &text, QChar c)
        : m_text(text)
        , m_char(c)
    {
    }

    int from(int position)
    {
        if (m_found != kNotSearched && (m_found < 0 || m_found >= position))
            return m_found;
        m_found = m_text.indexOf(m_char, position);
        return m_found;
    }

private:
    static const int kNotSearched = -2;
    const QString &m_text;
    QChar m_char;
    int m_found = kNotSearched;
};

struct EntryFinders
{
    explicit EntryFinders(const QString &text)
        : colon(text, QLatin1Char(':'))
        , quote(text, QLatin1Char('\''))
        , endQuote(text, QLatin1Char('\''))
        , semicolon(text, QLatin1Char(';'))
    {
    }
    ForwardFinder colon;
    ForwardFinder quote;
    ForwardFinder endQuote;
    ForwardFinder semicolon;
};

// Reads the value of the entry whose name ends at colon; false when the entry
// is to be skipped.
bool entryValue(const QString &text, int colon, int close, EntryFinders &find, QString *value)
{
    const int quote = find.quote.from(colon);
    const int semicolon = find.semicolon.from(colon);
    if (quote >= 0 && quote < close && semicolon > quote) {
        const int endQuote = find.endQuote.from(quote + 1);
        if (endQuote < 0)
            return false;
        *value = text.mid(quote + 1, endQuote - quote - 1).trimmed();
        return true;
    }
    if (semicolon > close)
        return false;
    *value = text.mid(colon + 1, semicolon < 0 ? -1 : semicolon - colon - 1).trimmed();
    return true;
}

void applyEntry(QObject *object, const QString &name, const QString &value)
{
    const QByteArray key = name.toUtf8();
    const QMetaObject *metaObject = object->metaObject();
    const int index = metaObject->indexOfProperty(key.constData());
    if (index < 0)
        return;
    const QMetaProperty property = metaObject->property(index);
    if (!property.isWritable() || !property.isDesignable(object))
        return;
    // Through the property found above: QObject::property and setProperty
    // would look the name up again for each.
    const QVariant current =
        property.isReadable() ? property.read(object) : object->property(key.constData());
    property.write(object, typedValue(current.userType(), value));
}

} // namespace

void ApplyPropertyStyleSheet(const QString &text, QObject *object)
{
    if (!object)
        return;
    const QString selector = QString::fromLatin1(object->metaObject()->className()).replace(QLatin1Char(':'), QLatin1Char('-'));
    int open = -1;
    int close = -1;
    if (!findBlock(text, selector, &open, &close))
        return;

    QVector<int> nameStarts;
    for (int at = text.indexOf(kEntryPrefix, open); at >= 0 && at <= close; at = text.indexOf(kEntryPrefix, at + 1))
        nameStarts.append(at + kEntryPrefix.size());

    EntryFinders find(text);
    for (const int nameStart : qAsConst(nameStarts)) {
        const int colon = find.colon.from(nameStart);
        if (colon < 0 || colon > close)
            continue;
        QString value;
        if (!entryValue(text, colon, close, find, &value))
            continue;
        applyEntry(object, text.mid(nameStart, colon - nameStart), value);
    }
}

void LoadPropertyStyleSheet()
{
    // Without a folder for the library the file is looked for in the working directory.
    QString text;
    QFile file(CStyleSheetManager::StyleSheetFolder() + QStringLiteral("Property.qss"));
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    text = TransStyleSheetMark(text, true);

    // Created here, in this order, if no widget has reached them yet.
    QObject *const singletons[] = {
        &CStyleProperty::Instance(),   &CButtonProperty::Instance(),  &CViewItemProperty::Instance(),
        &CDropProperty::Instance(),    &CSearchProperty::Instance(),  &CShadowProperty::Instance(),
        &CTabBarProperty::Instance(),  &CTipProperty::Instance(),     &CMessageProperty::Instance(),
        &CCalendarProperty::Instance(), &CTableProperty::Instance(),  &CCrumbProperty::Instance(),
        &CAnchorProperty::Instance(),
    };
    for (QObject *singleton : singletons)
        ApplyPropertyStyleSheet(text, singleton);
}

} // namespace Tovalin
