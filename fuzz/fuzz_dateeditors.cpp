// Digits, separators, blanks and AM/PM markers typed into the nullable date,
// date-time and time editors under each locale format, with and without
// Return. An accepted value must be what Qt reads from the typed text with
// the display format (separators unified, a four-digit year read with a
// four-letter year) and lie within the limits; a refused text leaves the
// last accepted value; an editor is empty exactly when its readers give
// null.
#include "calendar/SeDateEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "calendar/SeTimeEdit.h"
#include "foundation/Initialization.h"
#include "foundation/LocaleFormat.h"
#include "fuzz/FuzzSupport.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <ctime>

using namespace Tovalin;

namespace {

constexpr int kMaxKeys = 64;
const QDate kMinDate(1990, 1, 1);
const QDate kMaxDate(2030, 12, 31);
const QTime kMinTime(1, 0, 0);
const QTime kMaxTime(22, 59, 59);

QString unify(QString text, const QString &from, QChar to)
{
    for (QChar &c : text) {
        if (from.contains(c))
            c = to;
    }
    return text;
}

QChar separatorOf(const QString &format, QChar last)
{
    if (format.contains(QLatin1Char('.')))
        return QLatin1Char('.');
    if (format.contains(QLatin1Char('-')))
        return QLatin1Char('-');
    return last;
}

// The format with a two-letter year read as four letters.
QString widened(const QString &format)
{
    QString out = format;
    if (out.count(QLatin1Char('y')) == 2)
        out.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return out;
}

struct Typed
{
    QString text;
    QString format;
};

Typed forDate(const QString &text, const QString &format)
{
    return {unify(text, QStringLiteral(".-/"), separatorOf(format, QLatin1Char('/'))), format};
}

Typed forDateTime(const QString &text, const QString &format)
{
    return {unify(text, QStringLiteral(".-:"), QLatin1Char('/')), unify(format, QStringLiteral("-.:"), QLatin1Char('/'))};
}

Typed forTime(const QString &text, const QString &format)
{
    return {unify(text, QStringLiteral(".-:"), separatorOf(format, QLatin1Char(':'))), format};
}

bool readsAs(const QDate &value, const Typed &typed)
{
    return value == QDate::fromString(typed.text, typed.format)
           || value == QDate::fromString(typed.text, widened(typed.format));
}

bool readsAs(const QDateTime &value, const Typed &typed)
{
    return value == QDateTime::fromString(typed.text, typed.format)
           || value == QDateTime::fromString(typed.text, widened(typed.format));
}

bool readsAs(const QTime &value, const Typed &typed)
{
    return value == QTime::fromString(typed.text, typed.format);
}

// One key of the input: a character typed, or Return (empty). Digits,
// separators and the blank stand for themselves, "A" and "P" for the
// markers and a line break for Return, so seeds read as typed; any other
// byte picks one of them.
QString keyFor(uint8_t byte)
{
    static const char *const keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                       ".", "-", "/", ":", " ", "AM", "PM", ""};
    const char c = char(byte);
    if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '/' || c == ':' || c == ' ')
        return QString(QLatin1Char(c));
    if (c == 'A')
        return QStringLiteral("AM");
    if (c == 'P')
        return QStringLiteral("PM");
    if (c == '\n')
        return QString();
    return QString::fromLatin1(keys[byte % (sizeof(keys) / sizeof(keys[0]))]);
}

// Types the keys into the editor's line edit and checks it after each one.
// Read gives the editor's value, Normalise prepares a typed text;
// emptyReading is what an empty editor reads (null, or midnight for time).
template<typename Editor, typename Value, typename Read, typename Normalise>
void typeInto(Editor &editor, const uint8_t *keys, size_t count, Value accepted, Read read, Normalise normalise,
              Value min, Value max, Value emptyReading)
{
    auto *line = editor.template findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"));
    Fuzz::check(line != nullptr, "editor without line edit");
    QString typed;
    QObject::connect(line, &QLineEdit::textChanged, [&typed](const QString &text) { typed = text; });
    line->selectAll();
    for (size_t i = 0; i < count; ++i) {
        const QString key = keyFor(keys[i]);
        if (key.isEmpty()) {
            typed = line->text();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(line, &enter);
        } else {
            for (const QChar c : key) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(line, &press);
            }
        }
        const Value now = read();
        if (!emptyReading.isValid())
            Fuzz::check(editor.isNull() == !now.isValid(), "empty state and readers disagree");
        else if (editor.isNull() && editor.isEmpty())
            Fuzz::check(now == emptyReading, "empty time editor does not read midnight");
        if (editor.isNull() || now == accepted)
            continue;
        Fuzz::check(readsAs(now, normalise(typed, editor.displayFormat())), "accepted value is not the typed text");
        Fuzz::check(min <= now && now <= max, "accepted value outside the limits");
        accepted = now;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C");
    tzset();
    // Lives for the whole run; the editors need it.
    new QApplication(*argc, *argv);
    QLocale::setDefault(QLocale::c());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int locale = int(uint8_t(data[0] - 'A')) % LOCALE_NAMES.size();
    const bool startEmpty = data[1] & 1;
    const uint8_t *keys = data + 2;
    const size_t count = qMin(size - 2, size_t(kMaxKeys));
    InitGuiLocale(QLocale(LOCALE_NAMES.at(locale)));

    SeDateEdit date;
    date.setNullable(true);
    date.setDateRange(kMinDate, kMaxDate);
    date.setDate(QDate(2000, 2, 3));
    if (startEmpty)
        date.clearValue();
    typeInto(date, keys, count, startEmpty ? QDate() : date.date(), [&date] { return date.date(); }, forDate,
             kMinDate, kMaxDate, QDate());

    SeDateTimeEdit dateTime;
    dateTime.setNullable(true);
    dateTime.setDateTimeRange(QDateTime(kMinDate, QTime(0, 0)), QDateTime(kMaxDate, QTime(23, 59, 59)));
    dateTime.setDateTime(QDateTime(QDate(2000, 2, 3), QTime(4, 5, 6)));
    if (startEmpty)
        dateTime.clearValue();
    typeInto(dateTime, keys, count, startEmpty ? QDateTime() : dateTime.dateTime(),
             [&dateTime] { return dateTime.dateTime(); }, forDateTime, dateTime.minimumDateTime(),
             dateTime.maximumDateTime(), QDateTime());

    SeTimeEdit time;
    time.setNullable(true);
    time.setTimeRange(kMinTime, kMaxTime);
    time.setTime(QTime(4, 5, 6));
    if (startEmpty)
        time.clearValue();
    typeInto(time, keys, count, startEmpty ? QTime() : time.time(), [&time] { return time.time(); }, forTime,
             kMinTime, kMaxTime, QTime(0, 0));
    return 0;
}
