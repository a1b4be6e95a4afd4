// The locale date and time format table and its lookups through the GUI
// locale.
#include "foundation/Initialization.h"
#include "foundation/LocaleFormat.h"

#include <QtCore/QSet>
#include <QtTest/QtTest>

using namespace Tovalin;

// The getters under test take no locale argument; they read the one InitGuiLocale installed last.
// Each test that calls them therefore installs its own locale first, and the tests share that
// process-wide state.
class TestLocaleFormat : public QObject
{
    Q_OBJECT
private slots:
    void everyLocale_data();
    void everyLocale();
    void tableIsConsistent();
    void otherLocalesGetTheDefaults_data();
    void otherLocalesGetTheDefaults();
    void lookupFollowsTheGuiLocale();
    // Qt Test runs this after each test function and after each data row, so a locale installed by
    // one row does not carry over into the next.
    void cleanup() { InitGuiLocale(QLocale::system()); }
};

// The index column is the position that the four parallel lists share. Rows run from 0 to 38 in
// table order, so inserting a locale in the middle of the table means renumbering every row after
// it.
void TestLocaleFormat::everyLocale_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("zh_CN") << 0 << "zh_CN" << "yyyy/M/d" << "H:mm:ss";
    QTest::newRow("zh_HK") << 1 << "zh_HK" << "d/M/yyyy" << "H:mm:ss";
    QTest::newRow("en_US") << 2 << "en_US" << "M/d/yyyy" << "h:mm:ss AP";
    QTest::newRow("en_GB") << 3 << "en_GB" << "dd/MM/yyyy" << "HH:mm:ss";
    QTest::newRow("en_CA") << 4 << "en_CA" << "dd/MM/yyyy" << "h:mm:ss AP";
    QTest::newRow("en_IE") << 5 << "en_IE" << "dd/MM/yyyy" << "HH:mm:ss";
    QTest::newRow("af_ZA") << 6 << "af_ZA" << "yyyy/MM/dd" << "hh:mm:ss AP";
    QTest::newRow("ar_SA") << 7 << "ar_SA" << "dd/MM/yy" << "hh:mm:ss AP";
    QTest::newRow("az_AZ") << 8 << "az_AZ" << "dd.MM.yyyy" << "H:mm:ss";
    QTest::newRow("bg_BG") << 9 << "bg_BG" << "d.M.yyyy" << "HH:mm:ss";
    QTest::newRow("bn_BD") << 10 << "bn_BD" << "dd-MM-yy" << "HH.mm.ss";
    QTest::newRow("cs_CZ") << 11 << "cs_CZ" << "d.M.yyyy" << "H:mm:ss";
    QTest::newRow("da_DK") << 12 << "da_DK" << "dd-MM-yyyy" << "HH:mm:ss";
    QTest::newRow("de_DE") << 13 << "de_DE" << "dd.MM.yyyy" << "HH:mm:ss";
    QTest::newRow("es_ES") << 14 << "es_ES" << "dd/MM/yyyy" << "H:mm:ss";
    QTest::newRow("el_GR") << 15 << "el_GR" << "d/M/yyyy" << "h:mm:ss AP";
    QTest::newRow("fa_IR") << 16 << "fa_IR" << "MM/dd/yyyy" << "hh:mm:ss AP";
    QTest::newRow("fi_FI") << 17 << "fi_FI" << "d.M.yyyy" << "H:mm:ss";
    QTest::newRow("fil_PH") << 18 << "fil_PH" << "M/d/yyyy" << "h:mm:ss AP";
    QTest::newRow("fr_FR") << 19 << "fr_FR" << "dd/MM/yyyy" << "HH:mm:ss";
    QTest::newRow("hi_IN") << 20 << "hi_IN" << "dd-MM-yyyy" << "HH:mm:ss";
    QTest::newRow("hr_HR") << 21 << "hr_HR" << "d.M.yyyy." << "H:mm:ss";
    QTest::newRow("hu_HU") << 22 << "hu_HU" << "yyyy.MM.dd" << "H:mm:ss";
    QTest::newRow("id_ID") << 23 << "id_ID" << "dd/MM/yyyy" << "H:mm:ss";
    QTest::newRow("it_IT") << 24 << "it_IT" << "dd/MM/yyyy" << "HH:mm:ss";
    QTest::newRow("ja_JP") << 25 << "ja_JP" << "yyyy/MM/dd" << "H:mm:ss";
    QTest::newRow("ko_KR") << 26 << "ko_KR" << "yyyy-MM-dd" << "AP h:mm:ss";
    QTest::newRow("nl_NL") << 27 << "nl_NL" << "d-M-yyyy" << "H:mm:ss";
    QTest::newRow("pl_PL") << 28 << "pl_PL" << "yyyy-MM-dd" << "HH:mm:ss";
    QTest::newRow("pt_PT") << 29 << "pt_PT" << "dd-MM-yyyy" << "HH:mm:ss";
    QTest::newRow("ro_RO") << 30 << "ro_RO" << "dd.MM.yyyy" << "HH:mm:ss";
    QTest::newRow("ru_RU") << 31 << "ru_RU" << "dd.MM.yyyy" << "H:mm:ss";
    QTest::newRow("sr_RS") << 32 << "sr_RS" << "d.M.yyyy" << "H:mm:ss";
    QTest::newRow("sv_SE") << 33 << "sv_SE" << "yyyy-MM-dd" << "HH:mm:ss";
    QTest::newRow("th_TH") << 34 << "th_TH" << "d/M/yyyy" << "H:mm:ss";
    QTest::newRow("tr_TR") << 35 << "tr_TR" << "dd.MM.yyyy" << "HH:mm:ss";
    QTest::newRow("uz_UZ") << 36 << "uz_UZ" << "dd/MM yyyy" << "HH:mm:ss";
    QTest::newRow("vi_VN") << 37 << "vi_VN" << "dd/MM/yyyy" << "h:mm:ss AP";
    QTest::newRow("he_IL") << 38 << "he_IL" << "dd/MM/yyyy" << "HH:mm:ss";
}

// Checks one row twice: first directly by position in the lists, then through the lookup with that
// locale installed. The first half catches a shifted list, the second a name that the lookup does
// not match.
void TestLocaleFormat::everyLocale()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(LOCALE_NAMES.at(index), name);
    QCOMPARE(LOCALE_DATE_FORMATS.at(index), date);
    QCOMPARE(LOCALE_TIME_FORMATS.at(index), time);
    // The combined format is date, one space, time: row 0 must hold "yyyy/M/d H:mm:ss".
    QCOMPARE(LOCALE_DATETIME_FORMATS.at(index), date + QLatin1Char(' ') + time);

    // QLocale falls back to another locale for a name it cannot resolve, so the name comparison
    // below has to pass before the lookups say anything about this row.
    const QLocale locale(name);
    QCOMPARE(locale.name(), name); // Qt names the locale the way the table does
    InitGuiLocale(locale);
    QCOMPARE(GetLocaleDateFormat(), date);
    QCOMPARE(GetLocaleTimeFormat(), time);
    QCOMPARE(GetLocaleDateTimeFormat(), date + QLatin1Char(' ') + time);
}

void TestLocaleFormat::tableIsConsistent()
{
    // 39 is the number of rows in everyLocale_data, indexes 0 to 38. Adding a locale means
    // changing these counts and adding a row there.
    QCOMPARE(LOCALE_NAMES.size(), 39);
    QCOMPARE(LOCALE_DATE_FORMATS.size(), 39);
    QCOMPARE(LOCALE_TIME_FORMATS.size(), 39);
    QCOMPARE(LOCALE_DATETIME_FORMATS.size(), 39);
    // A set drops duplicates, so a size of 39 proves that the names are unique. With a repeated
    // name, indexOf would find just the first entry.
    QCOMPARE(QSet<QString>(LOCALE_NAMES.begin(), LOCALE_NAMES.end()).size(), 39);
    QCOMPARE(DEFAULT_DATETIME_FORMAT, DEFAULT_DATE_FORMAT + QLatin1Char(' ') + DEFAULT_TIME_FORMAT);
    // These four entries have unusual shapes: a trailing dot in the date, a space inside the date,
    // AP before the hour, and dots between the time fields.
    QCOMPARE(LOCALE_DATETIME_FORMATS.at(LOCALE_NAMES.indexOf(QStringLiteral("hr_HR"))), QStringLiteral("d.M.yyyy. H:mm:ss"));
    QCOMPARE(LOCALE_DATETIME_FORMATS.at(LOCALE_NAMES.indexOf(QStringLiteral("uz_UZ"))), QStringLiteral("dd/MM yyyy HH:mm:ss"));
    QCOMPARE(LOCALE_DATETIME_FORMATS.at(LOCALE_NAMES.indexOf(QStringLiteral("ko_KR"))), QStringLiteral("yyyy-MM-dd AP h:mm:ss"));
    QCOMPARE(LOCALE_DATETIME_FORMATS.at(LOCALE_NAMES.indexOf(QStringLiteral("bn_BD"))), QStringLiteral("dd-MM-yy HH.mm.ss"));
}

// None of these locales has a table entry. The first two share their language with entries such as
// zh_CN and en_US, so they show that a matching language alone is not enough.
void TestLocaleFormat::otherLocalesGetTheDefaults_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Chinese of Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan);
    QTest::newRow("English of Australia") << QLocale(QLocale::English, QLocale::Australia);
    QTest::newRow("C") << QLocale::c();
}

// The expected formats are written out rather than taken from the DEFAULT_ constants, so a change
// to those constants fails here.
void TestLocaleFormat::otherLocalesGetTheDefaults()
{
    QFETCH(QLocale, locale);
    InitGuiLocale(locale);
    QCOMPARE(GetLocaleDateFormat(), QStringLiteral("yyyy/MM/dd"));
    QCOMPARE(GetLocaleTimeFormat(), QStringLiteral("HH:mm:ss"));
    QCOMPARE(GetLocaleDateTimeFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

void TestLocaleFormat::lookupFollowsTheGuiLocale()
{
    // Two locales are installed within one test on purpose: a lookup that kept its first answer
    // would still return "M/d/yyyy" after the switch to German.
    InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(GetLocaleDateFormat(), QStringLiteral("M/d/yyyy"));
    InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(GetLocaleDateFormat(), QStringLiteral("dd.MM.yyyy"));
    // A date formats with it as a host would show it.
    QCOMPARE(QDate(2026, 3, 4).toString(GetLocaleDateFormat()), QStringLiteral("04.03.2026"));
}

// The macro supplies main() with an application object. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLocaleFormat)
#include "tst_localeformat.moc"
