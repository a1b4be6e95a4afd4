/*
 * Checks how a date format becomes a regular expression, how literal text is escaped for one, and
 * how the local offset from UTC is found. The patterns are compared as text and then also matched
 * against dates that Qt writes in the same format, so a change has to satisfy both. The offset
 * test selects its own time zone for each row and does not depend on the machine's setting.
 */
#include "common/ZoneScope.h"
#include "foundation/DateFormatPattern.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegExp>
#include <QtCore/QTimeZone>
#include <QtTest/QtTest>

using namespace Tovalin;

class TestDateFormat : public QObject
{
    Q_OBJECT
private slots:
    void formatToPattern_data();
    void formatToPattern();
    void formattedDatesMatch_data();
    void formattedDatesMatch();
    void escape_data();
    void escape();
    void escapedTextMatchesItself();
    void timeZoneOffset_data();
    void timeZoneOffset();
};

// Each group of letters becomes a digit pattern, a blank becomes \s+, and ^ and $ tie the result
// to the whole text. In a date the last day or month needs two digits unless lenient is set, while
// those before it take one or more.
void TestDateFormat::formatToPattern_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<bool>("fourDigitYear");
    QTest::addColumn<QString>("pattern");

    // Inside square brackets the bar and the point are ordinary characters, so any of - | / . : is
    // accepted, whichever one the format uses.
    const QString sep = "[-|/|.|:]";
    QTest::newRow("year first, strict day")
        << "yyyy/MM/dd" << false << true << "^\\d{4}" + sep + "\\d+" + sep + "\\d{2}$";
    QTest::newRow("year first, lenient day")
        << "yyyy/MM/dd" << true << true << "^\\d{4}" + sep + "\\d+" + sep + "\\d+$";
    QTest::newRow("day first with time")
        << "dd.MM.yyyy HH:mm:ss" << false << true
        << "^\\d+" + sep + "\\d+" + sep + "\\d{4}\\s+\\d{2}" + sep + "\\d{2}" + sep + "\\d{2}$";
    QTest::newRow("12-hour")
        << "M/d/yyyy h:mm:ss AP" << false << true
        << "^\\d+" + sep + "\\d+" + sep + "\\d{4}\\s+\\d{1,2}" + sep + "\\d{2}" + sep + "\\d{2}\\s+AP$";
    // The letters yy do not settle the length of the year; the fourDigitYear flag does, giving
    // \d{4} here and \d{2} in the next row.
    QTest::newRow("two-letter year, four digits")
        << "dd/MM/yy" << false << true << "^\\d+" + sep + "\\d+" + sep + "\\d{4}$";
    QTest::newRow("two-letter year, two digits")
        << "dd/MM/yy" << false << false << "^\\d+" + sep + "\\d+" + sep + "\\d{2}$";
    QTest::newRow("month last")
        << "yyyy-dd-MM" << false << true << "^\\d{4}" + sep + "\\d+" + sep + "\\d{2}$";
    // When the day letters occur in two separate groups, both stay as plain letters and only the
    // month is converted.
    QTest::newRow("day in two groups")
        << "dd/MM d" << false << true << "^dd" + sep + "\\d{2}\\s+d$";
    QTest::newRow("both hour letters keep H")
        << "hh HH" << false << true << "^\\d{2}\\s+HH$";
    // Only the hour may have one digit here. Minutes and seconds are always matched with two, even
    // if the format has a single letter.
    QTest::newRow("one-letter minute and second")
        << "H:m:s" << false << true << "^\\d{1,2}" + sep + "\\d{2}" + sep + "\\d{2}$";
    QTest::newRow("milliseconds stay") << "ss.zzz" << false << true << "^\\d{2}" + sep + "zzz$";
    QTest::newRow("empty") << "" << false << true << "^$";
}

void TestDateFormat::formatToPattern()
{
    QFETCH(QString, format);
    QFETCH(bool, lenient);
    QFETCH(bool, fourDigitYear);
    QFETCH(QString, pattern);
    const QString result = DateFormatToRegExp(format, lenient, fourDigitYear);
    QCOMPARE(result, pattern);
    QVERIFY(QRegExp(result).isValid());
}

void TestDateFormat::formattedDatesMatch_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("ISO-like") << "yyyy-MM-dd HH:mm:ss";
    QTest::newRow("slashes") << "yyyy/MM/dd";
    QTest::newRow("dots") << "dd.MM.yyyy HH:mm";
    QTest::newRow("US date") << "M/d/yyyy";
    QTest::newRow("time") << "hh:mm:ss";
}

// What an edit shows in its format must pass the edit's own pattern.
void TestDateFormat::formattedDatesMatch()
{
    QFETCH(QString, format);
    const QRegExp pattern(DateFormatToRegExp(format, false, true));
    // The first date has a one-digit month, day and hour and the second has two digits throughout,
    // so M/d/yyyy is tried both as 3/7/2024 and as 12/31/1999.
    for (const QDateTime &when : {QDateTime(QDate(2024, 3, 7), QTime(5, 4, 9)),
                                  QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))}) {
        const QString text = when.toString(format);
        QVERIFY2(pattern.exactMatch(text), qPrintable(text + " ~ " + pattern.pattern()));
    }
    // Guards against a pattern so loose that it would match anything.
    QVERIFY(!pattern.exactMatch("x"));
}

// The asterisk is left alone and keeps its meaning in the pattern. A backslash is doubled once,
// and the backslashes added for other characters must not be doubled again.
void TestDateFormat::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("dot and brackets") << "a.b(c)" << "a\\.b\\(c\\)";
    QTest::newRow("asterisk stays") << "a*b" << "a*b";
    QTest::newRow("backslash") << "a\\b" << "a\\\\b";
    QTest::newRow("all") << "$()+.[]?^{}|" << "\\$\\(\\)\\+\\.\\[\\]\\?\\^\\{\\}\\|";
    QTest::newRow("hyphen stays") << "a-b" << "a-b";
    QTest::newRow("empty") << "" << "";
}

void TestDateFormat::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(EscapeRegExpText(text), escaped);
}

void TestDateFormat::escapedTextMatchesItself()
{
    // Holds the escaped characters but no asterisk, which would stay a quantifier and keep the
    // text from matching itself.
    const QString text = "C:\\cam[1].(front)+{2}^$|?";
    QRegExp pattern(EscapeRegExpText(text));
    QVERIFY(pattern.isValid());
    QVERIFY(pattern.exactMatch(text));
}

// These are POSIX zone strings, whose sign counts westward, so it is the opposite of the expected
// offset: CST-8 lies east of UTC and gives 8 * 3600 = 28800 seconds. None of them has a daylight
// saving rule, so the result is the same on any date.
void TestDateFormat::timeZoneOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("offset");

    QTest::newRow("UTC") << QByteArray("UTC0") << 0;
    QTest::newRow("UTC+8") << QByteArray("CST-8") << 28800;
    QTest::newRow("UTC-5") << QByteArray("EST5") << -18000;
    QTest::newRow("UTC+5:30") << QByteArray("IST-5:30") << 19800;
}

void TestDateFormat::timeZoneOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    // Must be a named object: a temporary would be destroyed at the end of this line, before the
    // offset is read.
    Test::ZoneScope scope(zone.constData());
    QCOMPARE(GetTimeZoneOffset(), offset);
}

QTEST_MAIN(TestDateFormat)
#include "tst_dateformat.moc"
