/*
 * Checks address parsing, input checks, text formatting, codec conversion and path building
 * against fixed tables of inputs and expected results. Qt Test calls a slot ending in _data first,
 * then runs the slot of the same name once per row, where QFETCH reads the columns back by name.
 * Most tests are independent of each other. The exceptions are the default locale, set once before
 * the first test, and the GUI text codec, which two tests replace and put back when they finish.
 */
#include "foundation/AddressUtils.h"
#include "foundation/Initialization.h"
#include "foundation/TargetPath.h"
#include "foundation/TextConversion.h"
#include "foundation/TextUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTextCodec>
#include <QtTest/QtTest>

using namespace Tovalin;

// Qt Test finds the tests through the meta-object, so each must be a private slot, and a table
// slot must carry exactly its test's name plus _data. A column name or type in QFETCH that differs
// from the one in addColumn fails when the test runs, not when it is compiled.
class TestAddressUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void ipv4_data();
    void ipv4();
    void multicast_data();
    void multicast();
    void netMask_data();
    void netMask();
    void ipv6_data();
    void ipv6();
    void macAddress_data();
    void macAddress();
    void paddedIpv4_data();
    void paddedIpv4();

    void monthValid_data();
    void monthValid();
    void quotedUrl_data();
    void quotedUrl();
    void inputValid_data();
    void inputValid();
    void fileSize_data();
    void fileSize();
    void eventName_data();
    void eventName();

    void conversions();
    void nullCodecMeansTheGuiCodec();
    void nullCodecFallsBackToUtf8();
    void gbkPairs_data();
    void gbkPairs();
    void targetPath();
};

// Runs once before all the tests. The expected texts in fileSize use a comma between thousands and
// a point for decimals, so the default locale is fixed here instead of being taken from the
// machine.
void TestAddressUtils::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The two flags separate being well formed from being usable as a host address. An address must
// have exactly four decimal parts from 0 to 255, and to be available its first part must also lie
// between 1 and 223.
void TestAddressUtils::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("available");

    QTest::newRow("plain") << "192.168.1.1" << true << true;
    // Zeros in front are allowed and read as decimal, so 001 is 1 and 010 is within range.
    QTest::newRow("leading zeros") << "192.168.001.010" << true << true;
    QTest::newRow("three parts") << "192.168.1" << false << false;
    QTest::newRow("trailing dot") << "192.168.1.1." << false << false;
    QTest::newRow("above 255") << "256.1.1.1" << false << false;
    QTest::newRow("empty part") << "1..1.1" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("blank inside") << "1. 2.3.4" << false << false;
    // Number conversions often accept a sign or a blank, so this row and the one with a blank make
    // sure that each part consists of digits alone.
    QTest::newRow("plus sign") << "+1.2.3.4" << false << false;
    QTest::newRow("letters") << "a.b.c.d" << false << false;
    QTest::newRow("zero first") << "0.1.2.3" << true << false;
    // These rows stand on both sides of the upper limit: a first part of 223 is still available,
    // while 224 parses but is not.
    QTest::newRow("last unicast") << "223.255.255.255" << true << true;
    QTest::newRow("multicast") << "224.0.0.1" << true << false;
    QTest::newRow("reserved") << "255.255.255.255" << true << false;
}

void TestAddressUtils::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    QFETCH(bool, available);
    QCOMPARE(ParseIp4(text), parsed);
    QCOMPARE(IsAvailableIpv4(text), available);
}

void TestAddressUtils::multicast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isMulticast");
    QTest::addColumn<bool>("ipv4Multicast");

    QTest::newRow("SSDP") << "239.255.255.250" << true << true;
    QTest::newRow("first block") << "224.0.0.1" << true << true;
    // The match is tied to the start of the text but not to its end: letters after the address
    // pass, a blank before it does not.
    QTest::newRow("trailing letters") << "224.0.0.1abc" << true << true;
    QTest::newRow("leading blank") << " 224.0.0.1" << false << false;
    QTest::newRow("reserved") << "240.0.0.1" << false << false;
    QTest::newRow("unicast") << "192.168.1.1" << false << false;
    QTest::newRow("number above 255") << "224.256.0.1" << false << false;
    // 99999999999 does not fit in 32 bits. A failed QString::toInt returns 0, which would look
    // like a valid part, so the failure itself has to lead to rejection.
    QTest::newRow("number too long to convert") << "224.99999999999.0.1" << false << false;
    QTest::newRow("IPv6 loopback") << "::1" << true << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestAddressUtils::multicast()
{
    QFETCH(QString, text);
    QFETCH(bool, isMulticast);
    QFETCH(bool, ipv4Multicast);
    QCOMPARE(IsMulticast(text), isMulticast);
    QCOMPARE(ParseIpv4Multicast(text), ipv4Multicast);
}

void TestAddressUtils::netMask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mask");

    QTest::newRow("class C") << "255.255.255.0" << true;
    QTest::newRow("/23") << "255.255.254.0" << true;
    QTest::newRow("/30") << "255.255.255.252" << true;
    QTest::newRow("/31") << "255.255.255.254" << false;
    QTest::newRow("/32") << "255.255.255.255" << false;
    QTest::newRow("gap") << "255.0.255.0" << false;
    QTest::newRow("zero") << "0.0.0.0" << true;
    // The value equals that of the first row, but the spelling counts too: a part padded with
    // zeros is refused.
    QTest::newRow("padded") << "255.255.255.000" << false;
    QTest::newRow("/1") << "128.0.0.0" << true;
    QTest::newRow("trailing text") << "255.255.255.0x" << false;
}

void TestAddressUtils::netMask()
{
    QFETCH(QString, text);
    QFETCH(bool, mask);
    QCOMPARE(IsNetMask(text), mask);
}

// Without "::" there must be exactly eight groups, and "::" may appear once to stand for the
// missing ones. A zone index after % is allowed.
void TestAddressUtils::ipv6_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("loopback") << "::1" << true;
    QTest::newRow("zone index") << "fe80::1%4" << true;
    QTest::newRow("compressed") << "2001:db8::8a2e:370:7334" << true;
    QTest::newRow("IPv4 tail") << "::ffff:192.168.1.1" << true;
    QTest::newRow("full") << "1:2:3:4:5:6:7:8" << true;
    QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << false;
    QTest::newRow("two compressions") << "1::2::3" << false;
    QTest::newRow("single leading colon") << ":1:2:3:4:5:6:7" << false;
    QTest::newRow("single trailing colon") << "1:2:3:4:5:6:7:" << false;
    QTest::newRow("group above ffff") << "12345::1" << false;
    // The limit applies to the value of a group, not to its number of digits: 00000001 is 1 and
    // passes, while 12345 in the row above is more than ffff.
    QTest::newRow("long group of zeros") << "00000001::1" << true;
    // A base 16 conversion may accept a 0x prefix or a leading blank by itself, so both need a row
    // of their own.
    QTest::newRow("hex prefix") << "0x1::1" << false;
    QTest::newRow("blank in a group") << " 1::1" << false;
    QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << false;
    // A dotted IPv4 tail fills two groups, so six groups plus the tail make the required eight.
    // The tail has to come last and must itself be a valid IPv4 address.
    QTest::newRow("IPv4 tail, six groups") << "1:2:3:4:5:6:1.2.3.4" << true;
    QTest::newRow("IPv4 not last") << "::1.2.3.4:1" << false;
    QTest::newRow("bad IPv4 tail") << "::ffff:300.1.1.1" << false;
    QTest::newRow("any") << "::" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("IPv4 alone") << "1.2.3.4" << false;
}

void TestAddressUtils::ipv6()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ParseIpv6(text), valid);
    // Both functions are held to the same column, so they must agree on every row of the table.
    QCOMPARE(ParseIpv6Multicast(text), valid);
}

// Six pairs of hex digits in either case, separated by colons only. Hyphens are refused, as is a
// colon after the last pair.
void TestAddressUtils::macAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("lower case") << "00:1a:2b:3c:4d:5e" << true;
    QTest::newRow("upper case") << "00:1A:2B:3C:4D:5E" << true;
    QTest::newRow("hyphens") << "00-1A-2B-3C-4D-5E" << false;
    QTest::newRow("five pairs") << "00:1A:2B:3C:4D" << false;
    QTest::newRow("not hex") << "00:1A:2B:3C:4D:5G" << false;
    QTest::newRow("trailing colon") << "00:1A:2B:3C:4D:5E:" << false;
}

void TestAddressUtils::macAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ParseMacAddress(text), valid);
}

void TestAddressUtils::paddedIpv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QString>("unpadded");

    QTest::newRow("plain") << "192.168.0.1" << "192.168.000.001" << "192.168.0.1";
    QTest::newRow("zeros") << "0.0.0.0" << "000.000.000.000" << "0.0.0.0";
    QTest::newRow("leading zeros") << "010.1.2.3" << "010.001.002.003" << "10.1.2.3";
    // Text without four parts pads to an empty string, while unpadding returns it as it was.
    QTest::newRow("three parts") << "1.2.3" << "" << "1.2.3";
    QTest::newRow("empty") << "" << "" << "";
}

void TestAddressUtils::paddedIpv4()
{
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QFETCH(QString, unpadded);
    QCOMPARE(IPToFullString(text), padded);
    // Where padding gave nothing, the original text is unpadded instead, which shows how
    // FullStringToIP treats incomplete input.
    QCOMPARE(FullStringToIP(padded.isEmpty() ? text : padded), unpadded);
    // A part made only of zeros keeps one of them, and an empty part stays empty instead of
    // turning into 0. These two checks do not depend on the row.
    QCOMPARE(FullStringToIP("000.000.000.000"), QString("0.0.0.0"));
    QCOMPARE(FullStringToIP("1..02.3"), QString("1..2.3"));
}

// The function gets no year, so 29 February passes in any case. The other rows check that day 31
// is refused in the months of 30 days.
void TestAddressUtils::monthValid_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");

    QTest::newRow("29 February") << 2 << 29 << true;
    QTest::newRow("30 February") << 2 << 30 << false;
    QTest::newRow("31 February") << 2 << 31 << false;
    QTest::newRow("31 April") << 4 << 31 << false;
    QTest::newRow("31 June") << 6 << 31 << false;
    QTest::newRow("31 September") << 9 << 31 << false;
    QTest::newRow("31 November") << 11 << 31 << false;
    QTest::newRow("30 November") << 11 << 30 << true;
    QTest::newRow("31 December") << 12 << 31 << true;
    // No upper limit is applied in a month of 31 days, so a true result does not prove that the
    // day exists.
    QTest::newRow("32 January") << 1 << 32 << true;
}

void TestAddressUtils::monthValid()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);
    QCOMPARE(ParseMonthValid(month, day), valid);
}

// The result is always wrapped in quotation marks, even for empty text, and the entity &quot;
// becomes a plain quotation mark inside them. ParsePathName has to return the same texts
// unchanged.
void TestAddressUtils::quotedUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("space") << "C:/My Files/a.txt" << "\"C:/My Files/a.txt\"";
    QTest::newRow("entity") << "a&quot;b" << "\"a\"b\"";
    QTest::newRow("empty") << "" << "\"\"";
}

void TestAddressUtils::quotedUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(ParseUrl(text), quoted);
    QCOMPARE(ParsePathName(text), text);
}

// The refused characters are those that Windows does not allow in file names, plus the apostrophe,
// which only IsInputValidV2 lets through. Empty text is valid for both, so a caller that needs a
// name must check for that separately.
void TestAddressUtils::inputValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("validV2");

    QTest::newRow("file name") << "report.txt" << true << true;
    QTest::newRow("slash") << "a/b" << false << false;
    QTest::newRow("apostrophe") << "it's" << false << true;
    QTest::newRow("backslash") << "a\\b" << false << false;
    QTest::newRow("colon") << "a:b" << false << false;
    QTest::newRow("asterisk") << "a*" << false << false;
    QTest::newRow("question mark") << "a?" << false << false;
    QTest::newRow("quotation mark") << "\"a" << false << false;
    QTest::newRow("angle brackets") << "<a>" << false << false;
    QTest::newRow("vertical bar") << "a|b" << false << false;
    QTest::newRow("Chinese") << QString::fromUtf8("\xE4\xB8\xAD") << true << true;
    QTest::newRow("empty") << "" << true << true;
}

void TestAddressUtils::inputValid()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, validV2);
    QCOMPARE(IsInputValid(text), valid);
    QCOMPARE(IsInputValidV2(text), validV2);
}

// An empty unit lets the function choose the largest one that fits, in steps of 1024: 1536 / 1024
// gives 1.50 KB. A named unit is used whatever the size, in either letter case. Sizes in bytes
// ignore the precision.
void TestAddressUtils::fileSize_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << quint64(0) << "" << 2 << "0 bytes";
    QTest::newRow("grouped bytes") << quint64(1023) << "" << 2 << "1,023 bytes";
    QTest::newRow("kilobytes") << quint64(1536) << "" << 2 << "1.50 KB";
    // One byte is about 0.000001 MB and would round to 0.00, so a size above zero is raised to the
    // smallest value shown. Only a true zero gives 0.00.
    QTest::newRow("one byte in MB") << quint64(1) << "MB" << 2 << "0.01 MB";
    QTest::newRow("zero in MB") << quint64(0) << "MB" << 2 << "0.00 MB";
    // The cast has to come before the shift, because shifting a 32-bit int by 40 is undefined. It
    // also gives the value the exact type of the column, which Qt Test checks.
    QTest::newRow("terabyte") << (quint64(1) << 40) << "" << 2 << "1.00 TB";
    QTest::newRow("lower-case unit") << quint64(1536) << "kb" << 2 << "1.50 KB";
    QTest::newRow("megabytes") << quint64(5) * (1 << 20) << "" << 1 << "5.0 MB";
    QTest::newRow("gigabytes") << (quint64(3) << 30) << "" << 0 << "3 GB";
    QTest::newRow("bytes asked") << quint64(1234567) << "bytes" << 2 << "1,234,567 bytes";
    QTest::newRow("terabytes asked") << (quint64(1) << 39) << "TB" << 2 << "0.50 TB";
    // TB is the last unit, so larger sizes just get more digits: 2^64 - 1 divided by 2^40 rounds
    // to 2^24, which is 16,777,216.
    QTest::newRow("largest") << ~quint64(0) << "" << 0 << "16,777,216 TB";
}

void TestAddressUtils::fileSize()
{
    QFETCH(quint64, size);
    QFETCH(QString, unit);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(GetFileSize(size, unit, precision), text);
}

// A type without a known name is returned as its decimal number, both for 15 inside the range and
// for everything tried above 129, the last named value here.
void TestAddressUtils::eventName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("none") << 0 << "None";
    QTest::newRow("press") << 2 << "MouseButtonPress";
    QTest::newRow("paint") << 12 << "Paint";
    QTest::newRow("gap") << 15 << "15";
    QTest::newRow("drop") << 63 << "Drop";
    QTest::newRow("hover move") << 129 << "HoverMove";
    QTest::newRow("above table") << 130 << "130";
    QTest::newRow("user") << 1000 << "1000";
}

void TestAddressUtils::eventName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(GetEventName(QEvent::Type(type)), name);
}

void TestAddressUtils::conversions()
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // A null codec has a meaning of its own in these functions, so without this check a missing
    // GBK codec would test something else.
    QVERIFY(gbk);
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87");
    const QByteArray bytes = ConvertFromUnicode(chinese, gbk);
    // GBK uses two bytes for each of the two characters, where UTF-8 would need three.
    QCOMPARE(bytes.size(), 4);
    QCOMPARE(ConvertToUnicode(bytes.constData(), gbk), chinese);
    QCOMPARE(QStringToString(chinese, gbk), std::string(bytes.constData()));
    // The explicit length keeps the zero byte inside the std::string. Conversion stops at that
    // byte in both directions, so only "ab" is left.
    QCOMPARE(StringToQString(std::string("ab\0cd", 5), gbk), QString("ab"));
    QCOMPARE(QStringToString(QString("ab") + QChar(0) + "cd", gbk), std::string("ab"));
    QCOMPARE(ConvertToUnicode(nullptr, gbk), QString());
}

// Passing no codec selects the one set by InitGuiTextCodec. That setting is shared by the whole
// process, so the previous codec is kept and set again at the end.
void TestAddressUtils::nullCodecMeansTheGuiCodec()
{
    QTextCodec *previous = GetGuiTextCodec();
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    InitGuiTextCodec(gbk);
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD");
    QCOMPARE(ConvertFromUnicode(chinese, nullptr), gbk->fromUnicode(chinese));
    QCOMPARE(ConvertToUnicode("\xD6\xD0", nullptr), chinese);
    QCOMPARE(StringToQString(std::string("\xD6\xD0"), nullptr), chinese);
    InitGuiTextCodec(previous);
}

// With no GUI codec set either, the conversions use UTF-8, so the bytes must equal those from
// toUtf8.
void TestAddressUtils::nullCodecFallsBackToUtf8()
{
    QTextCodec *previous = GetGuiTextCodec();
    InitGuiTextCodec(nullptr);
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD");
    QCOMPARE(ConvertFromUnicode(chinese, nullptr), chinese.toUtf8());
    QCOMPARE(ConvertToUnicode("\xE4\xB8\xAD", nullptr), chinese);
    QCOMPARE(QStringToString(chinese, nullptr), std::string("\xE4\xB8\xAD"));
    InitGuiTextCodec(previous);
}

// The answer is true once a lead byte is followed by a valid trail byte, so plain ASCII gives
// false. Trail bytes start at 0x40: 81 40 is a pair and 81 30 is not. The rows build QByteArray
// objects because a bare literal would be stored as QString and not fit the column.
void TestAddressUtils::gbkPairs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("gbk");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("ASCII") << QByteArray("abc") << false;
    QTest::newRow("GB2312 pair") << QByteArray("a\xD6\xD0") << true;
    QTest::newRow("GBK pair") << QByteArray("\x81\x40") << true;
    QTest::newRow("lead byte last") << QByteArray("ab\xD6") << false;
    QTest::newRow("trail out of range") << QByteArray("\x81\x30") << false;
}

void TestAddressUtils::gbkPairs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, gbk);
    QCOMPARE(IsGbkString(bytes.constData()), gbk);
    // An empty QByteArray still returns a pointer to a terminating zero, so the null pointer needs
    // its own check.
    QCOMPARE(IsGbkString(nullptr), false);
}

// applicationDirPath has no slash at its end, so the folder adds one. Only relative names are
// placed below it; resource paths starting with ":/" and absolute paths come back unchanged.
void TestAddressUtils::targetPath()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/";
    QCOMPARE(GetTargetPath(), folder);
    QCOMPARE(GetResources(), folder);
    QCOMPARE(GetTargetPathFile("pics/a.png"), folder + "pics/a.png");
    QCOMPARE(GetTargetPathFile(":/GuiPublic/a.png"), QString(":/GuiPublic/a.png"));
    QCOMPARE(GetTargetPathFile("/tmp/a.png"), QString("/tmp/a.png"));
}

// Creates the application object before the tests run, which applicationDirPath in targetPath
// depends on.
QTEST_MAIN(TestAddressUtils)
#include "tst_addressutils.moc"
