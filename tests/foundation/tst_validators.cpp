#include "foundation/Initialization.h"
#include "foundation/IntValidator.h"
#include "foundation/RegExpValidator.h"
#include "foundation/TextConversion.h"

#include <QtCore/QTextCodec>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

QTextCodec *gbk()
{
    return QTextCodec::codecForName("GBK");
}

QTextCodec *utf8()
{
    return QTextCodec::codecForName("UTF-8");
}

const QString kChinese3 = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97"); // three CJK characters
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two UTF-16 units, four UTF-8 bytes

} // namespace

class TestValidators : public QObject
{
    Q_OBJECT
private slots:
    void intValidatorStates_data();
    void intValidatorStates();
    void intValidatorRefusesKeystrokesOutsideRange();

    void byteLimit_data();
    void byteLimit();
    void forbiddenCharacters_data();
    void forbiddenCharacters();
    void neverAcceptsRefusedTextAtAnyCursor_data();
    void neverAcceptsRefusedTextAtAnyCursor();
    void pasteIntoLineEditIsTrimmed();
    void typingStopsAtTheLimit();
    void emptyMatchesCarryNoText();
    void takesTheGuiCodecAtConstruction();
    void nullCodecMeasuresWithTheGuiCodecOfTheMoment();
};

void TestValidators::intValidatorStates_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");

    QTest::newRow("below") << 1 << 100 << "0" << int(QValidator::Invalid);
    QTest::newRow("bottom") << 1 << 100 << "1" << int(QValidator::Acceptable);
    QTest::newRow("top") << 1 << 100 << "100" << int(QValidator::Acceptable);
    QTest::newRow("above") << 1 << 100 << "101" << int(QValidator::Invalid);
    QTest::newRow("empty") << 1 << 100 << "" << int(QValidator::Intermediate);
    QTest::newRow("inner space") << 1 << 100 << "1 0" << int(QValidator::Invalid);
    QTest::newRow("leading space") << 1 << 100 << " 5" << int(QValidator::Invalid);
    QTest::newRow("tab") << 1 << 100 << "\t5" << int(QValidator::Invalid);
    QTest::newRow("letters") << 1 << 100 << "abc" << int(QValidator::Invalid);
    QTest::newRow("minus, negative bottom") << -5 << 10 << "-" << int(QValidator::Intermediate);
    QTest::newRow("below negative bottom") << -5 << 10 << "-6" << int(QValidator::Invalid);
    QTest::newRow("negative bottom") << -5 << 10 << "-5" << int(QValidator::Acceptable);
    QTest::newRow("minus, zero bottom") << 0 << 10 << "-" << int(QValidator::Invalid);
    QTest::newRow("first digit below range") << 10 << 99 << "1" << int(QValidator::Invalid);
    QTest::newRow("digit above range") << 1 << 5 << "7" << int(QValidator::Invalid);
    QTest::newRow("overflow") << 1 << 100 << "99999999999" << int(QValidator::Invalid);
}

void TestValidators::intValidatorStates()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(int, state);

    CIntValidator validator(bottom, top);
    int pos = input.size();
    QCOMPARE(int(validator.validate(input, pos)), state);
}

void TestValidators::intValidatorRefusesKeystrokesOutsideRange()
{
    QLineEdit edit;
    edit.setValidator(new CIntValidator(1, 5, &edit));
    QTest::keyClicks(&edit, "73");
    QCOMPARE(edit.text(), QString("3"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "5");
    QCOMPARE(edit.text(), QString("5"));
    QVERIFY(edit.hasAcceptableInput());
}

void TestValidators::byteLimit_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("resultPos");

    const QString two = kChinese3.left(2);
    QTest::newRow("two GBK characters fit four bytes")
        << 4 << "GBK" << two << 2 << int(QValidator::Acceptable) << two << 2;
    QTest::newRow("third GBK character is taken back")
        << 4 << "GBK" << kChinese3 << 3 << int(QValidator::Intermediate) << two << 2;
    QTest::newRow("UTF-8 counts three bytes")
        << 4 << "UTF-8" << kChinese3.left(2) << 2 << int(QValidator::Intermediate) << kChinese3.left(1) << 1;
    QTest::newRow("no limit")
        << -1 << "UTF-8" << QString(500, 'x') << 500 << int(QValidator::Acceptable) << QString(500, 'x') << 500;
    QTest::newRow("paste at the end is cut to the limit")
        << 4 << "UTF-8" << "abcdefgh" << 8 << int(QValidator::Intermediate) << "abcd" << 4;
    QTest::newRow("paste in the middle keeps the text after the cursor")
        << 4 << "UTF-8" << "aXYZb" << 4 << int(QValidator::Intermediate) << "aXYb" << 3;
    QTest::newRow("cursor at 0 cuts the end")
        << 4 << "UTF-8" << "abcdef" << 0 << int(QValidator::Intermediate) << "abcd" << 0;
    QTest::newRow("cursor beyond the text")
        << 2 << "UTF-8" << "abc" << 99 << int(QValidator::Intermediate) << "ab" << 2;
    QTest::newRow("negative cursor")
        << 2 << "UTF-8" << "abc" << -3 << int(QValidator::Intermediate) << "ab" << 0;
    QTest::newRow("surrogate pair stays whole")
        << 5 << "UTF-8" << QString("a" + kEmoji + kEmoji) << 5 << int(QValidator::Intermediate)
        << QString("a" + kEmoji) << 3;
    QTest::newRow("zero limit")
        << 0 << "UTF-8" << "a" << 1 << int(QValidator::Intermediate) << "" << 0;
}

void TestValidators::byteLimit()
{
    QFETCH(int, maxLength);
    QFETCH(QString, codec);
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(int, state);
    QFETCH(QString, result);
    QFETCH(int, resultPos);

    CRegExpValidator validator(maxLength);
    validator.SetTextCodec(QTextCodec::codecForName(codec.toLatin1()));
    QVERIFY(validator.GetTextCodec());
    QCOMPARE(int(validator.validate(input, pos)), state);
    QCOMPARE(input, result);
    QCOMPARE(pos, resultPos);
    QCOMPARE(int(validator.validate(input, pos)), int(QValidator::Acceptable));
}

void TestValidators::forbiddenCharacters_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("resultPos");

    QTest::newRow("typed slash is taken back") << -1 << "a/" << 2 << int(QValidator::Intermediate) << "a" << 1;
    QTest::newRow("typed backslash in the middle") << -1 << "a\\b" << 2 << int(QValidator::Intermediate) << "ab" << 1;
    QTest::newRow("clean text") << -1 << "report.txt" << 10 << int(QValidator::Acceptable) << "report.txt" << 10;
    QTest::newRow("paste with several forbidden characters")
        << -1 << "x/y\\z/" << 6 << int(QValidator::Intermediate) << "xyz" << 3;
    QTest::newRow("forbidden after the cursor") << -1 << "ab/c" << 1 << int(QValidator::Intermediate) << "abc" << 1;
    QTest::newRow("cursor at 0") << -1 << "/ab" << 0 << int(QValidator::Intermediate) << "ab" << 0;
    QTest::newRow("forbidden text and byte limit")
        << 3 << "a/bcd/e" << 7 << int(QValidator::Intermediate) << "abc" << 3;
}

void TestValidators::forbiddenCharacters()
{
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(int, state);
    QFETCH(QString, result);
    QFETCH(int, resultPos);

    CRegExpValidator validator(maxLength, QRegExp("[\\\\/]"));
    validator.SetTextCodec(utf8());
    QCOMPARE(int(validator.validate(input, pos)), state);
    QCOMPARE(input, result);
    QCOMPARE(pos, resultPos);
}

void TestValidators::neverAcceptsRefusedTextAtAnyCursor_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("forbidden in the middle") << "abc/def\\ghi" << 100;
    QTest::newRow("too long") << "abcdefghijkl" << 5;
    QTest::newRow("both") << QString("ab/" + kChinese3 + "\\" + kEmoji + "cd") << 6;
    QTest::newRow("forbidden only") << "//\\\\//" << 3;
}

// Whatever the cursor, the validator either trims to a text it accepts or
// refuses; it never accepts forbidden or over-long text.
void TestValidators::neverAcceptsRefusedTextAtAnyCursor()
{
    QFETCH(QString, input);
    QFETCH(int, maxLength);

    CRegExpValidator validator(maxLength, QRegExp("[\\\\/]"));
    validator.SetTextCodec(utf8());
    for (int cursor = -1; cursor <= input.size() + 1; ++cursor) {
        QString text = input;
        int pos = cursor;
        const QValidator::State state = validator.validate(text, pos);
        QVERIFY(pos >= 0 && pos <= text.size());
        QVERIFY2(!text.contains('/') && !text.contains('\\'), qPrintable(text));
        QVERIFY(ConvertFromUnicode(text, utf8()).size() <= maxLength);
        if (text != input)
            QCOMPARE(int(state), int(QValidator::Intermediate));
        QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Acceptable));
    }
}

void TestValidators::pasteIntoLineEditIsTrimmed()
{
    QLineEdit edit;
    auto *validator = new CRegExpValidator(6, QRegExp("[\\\\/]"), &edit);
    validator->SetTextCodec(utf8());
    edit.setValidator(validator);

    edit.insert("ab/cd\\efghij");
    QCOMPARE(edit.text(), QString("abcdef"));
    QCOMPARE(edit.cursorPosition(), 6);
    QVERIFY(edit.hasAcceptableInput());

    edit.setCursorPosition(3);
    edit.insert("XY");
    QCOMPARE(edit.text(), QString("abcdef"));
}

void TestValidators::typingStopsAtTheLimit()
{
    QLineEdit edit;
    auto *validator = new CRegExpValidator(4, &edit);
    validator->SetTextCodec(gbk());
    edit.setValidator(validator);
    QTest::keyClicks(&edit, "abcdef");
    QCOMPARE(edit.text(), QString("abcd"));
    QCOMPARE(edit.cursorPosition(), 4);
}

void TestValidators::emptyMatchesCarryNoText()
{
    CRegExpValidator validator(QRegExp("x*"));
    QString text = "abc";
    int pos = 3;
    QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Acceptable));
    text = "axxb";
    pos = 4;
    QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Intermediate));
    QCOMPARE(text, QString("ab"));
    QCOMPARE(pos, 2);
}

void TestValidators::takesTheGuiCodecAtConstruction()
{
    QTextCodec *previous = GetGuiTextCodec();
    InitGuiTextCodec(gbk());
    CRegExpValidator validator(4);
    CRegExpValidator withPattern(QRegExp("[/]"));
    CRegExpValidator both(4, QRegExp("[/]"));
    InitGuiTextCodec(previous);

    QCOMPARE(validator.GetTextCodec(), gbk());
    QCOMPARE(withPattern.GetTextCodec(), gbk());
    QCOMPARE(withPattern.GetMaxLength(), -1);
    QCOMPARE(both.GetTextCodec(), gbk());
    QString text = kChinese3.left(2);
    int pos = 2;
    QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Acceptable));
}

void TestValidators::nullCodecMeasuresWithTheGuiCodecOfTheMoment()
{
    QTextCodec *previous = GetGuiTextCodec();
    CRegExpValidator validator(4);
    validator.SetTextCodec(nullptr);

    InitGuiTextCodec(gbk());
    QString text = kChinese3.left(2);
    int pos = 2;
    QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Acceptable));

    // No GUI codec either: UTF-8 measures, three bytes a character.
    InitGuiTextCodec(nullptr);
    QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Intermediate));
    QCOMPARE(text, kChinese3.left(1));
    QCOMPARE(pos, 1);
    InitGuiTextCodec(previous);
}

QTEST_MAIN(TestValidators)
#include "tst_validators.moc"
