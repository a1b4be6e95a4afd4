// Palette words: each substitution step, the order of the steps, whole-word
// against substring mode, and the piecewise engine against the plain one.
#include "foundation/PaletteWordTranslator.h"
#include "foundation/StyleSheetManager.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>

using namespace Tovalin;

namespace {

// One set of palette tables that a test can edit before asking for a translator. The maps iterate
// in key order, and that order decides which mark is replaced first.
struct Tables
{
    std::map<QString, QString> marks;
    std::map<QString, QString> suffixColors;
    std::map<QString, double> opacities;
    QString reverse;

    // Builds a translator from the current contents, so a test that edits the tables calls this
    // again to see the change.
    CPaletteWordTranslator translator() const { return CPaletteWordTranslator(marks, suffixColors, opacities, reverse); }
};

Tables sampleTables()
{
    Tables t;
    // The entries are chosen for their edge cases: "neutral" is the beginning of "neutral1" and
    // "neutral2", and "bad" has a value that is not a colour.
    t.marks = {{"brand", "#E72528"}, {"neutral", "#000000"}, {"neutral1", "#333333"},
               {"neutral2", "#666666"}, {"bad", "notacolour"}};
    t.suffixColors = {{"-l", "#33FFFFFF"}};
    // The third opacity lies above 1 and makes Qt warn when it is applied, so tests that cannot
    // expect a warning erase it.
    t.opacities = {{"10", 0.1}, {"50", 0.5}, {"150", 1.5}};
    t.reverse = QStringLiteral("-f");
    return t;
}

// The substitution steps written out plainly, word by word over the whole
// text: what the translator's searches must give.
QString referenceSubstitute(const Tables &t, QString text, bool wholeWord)
{
    const auto color = [](const QString &name) { return QColor(name); };
    // The value is a function so that colours are computed only for words that occur in the text.
    // An empty word is skipped. Each replacement changes the text that later calls search, so the
    // order of the calls is part of the result.
    const auto put = [&](const QString &word, const std::function<QString()> &value) {
        if (!word.isEmpty() && text.contains(word))
            CPaletteWordTranslator::ReplaceAll(text, word, value(), wholeWord);
    };
    // Longer words go first, because they contain the shorter ones: if "brand" were replaced
    // first, "brand+neutral50" could no longer be found.
    for (const auto &a : t.marks) {
        const QColor base = color(a.second);
        // Steps 2 and 3 lay their second colour over this inverted base, while step 1 uses the
        // base itself.
        const QColor reversed = color(CPaletteWordTranslator::InvertColorName(base));
        for (const auto &b : t.marks)
            for (const auto &c : t.opacities)
                put(a.first + "+" + b.first + c.first, [&] {
                    // The second mark is given its opacity first and is then laid over the base.
                    // For "brand+neutral50", black at alpha 127 over red 231 leaves 231 * 128 /
                    // 255, about 116, hex 74.
                    return CPaletteWordTranslator::OverlapColorName(
                        base, color(CPaletteWordTranslator::AlphaColorName(color(b.second), c.second)));
                });
        for (const auto &b : t.marks)
            for (const auto &c : t.opacities)
                put(a.first + t.reverse + "+" + b.first + c.first, [&] {
                    return CPaletteWordTranslator::OverlapColorName(
                        reversed, color(CPaletteWordTranslator::AlphaColorName(color(b.second), c.second)));
                });
        for (const auto &b : t.marks)
            for (const auto &s : t.suffixColors)
                put(a.first + t.reverse + "+" + b.first + s.first, [&] {
                    return CPaletteWordTranslator::OverlapColorName(
                        reversed, color(CPaletteWordTranslator::OverlapColorName(color(b.second), color(s.second))));
                });
    }
    // Runs after the combined words of all marks and before the single ones, since "brand50-l"
    // begins with "brand50", a word of step 6.
    for (const auto &b : t.marks)
        for (const auto &c : t.opacities)
            for (const auto &s : t.suffixColors)
                put(b.first + c.first + s.first, [&] {
                    // The translucent colour is now the base, so the result stays translucent:
                    // alpha 7f under a suffix of alpha 33 gives 51 + 127 * 204 / 255, about 153,
                    // hex 99.
                    return CPaletteWordTranslator::OverlapColorName(
                        color(CPaletteWordTranslator::AlphaColorName(color(b.second), c.second)), color(s.second));
                });
    // All four remaining steps finish for one mark before the next mark starts. In substring mode
    // "neutral" is therefore replaced before "neutral1" is looked for.
    for (const auto &a : t.marks) {
        const QColor base = color(a.second);
        for (const auto &s : t.suffixColors)
            put(a.first + s.first, [&] { return CPaletteWordTranslator::OverlapColorName(base, color(s.second)); });
        for (const auto &c : t.opacities)
            put(a.first + c.first, [&] { return CPaletteWordTranslator::AlphaColorName(base, c.second); });
        put(a.first + t.reverse, [&] { return CPaletteWordTranslator::InvertColorName(base); });
        // The bare mark comes last because every other word of this mark starts with it. Its value
        // is written as it stands in the table, without passing through QColor.
        put(a.first, [&] { return a.second; });
    }
    return text;
}

} // namespace

// The translator has three entry points: Translate, Substitute as the plain engine and
// TranslatePiecewise. Fixed rows pin down the results, then random texts compare the engines with
// each other and with referenceSubstitute.
class TestPaletteWords : public QObject
{
    Q_OBJECT
private slots:
    void eachStep_data();
    void eachStep();
    void opacityAboveOneIsLimited();
    void emptyReverseInvertsBareMarks();
    void secondPassFindsOnlyColours();
    void emptyTablesLeaveTheText();
    void longSheetCases_data();
    void longSheetCases();
    void longSheetFollowsChangedTables();
    void piecewiseMatchesPlain_data();
    void piecewiseMatchesPlain();
    void stepsMatchTheWordByWordReference_data();
    void stepsMatchTheWordByWordReference();
    void wholeWordTest_data();
    void wholeWordTest();
    void replaceAll_data();
    void replaceAll();
    void freeFunctionUsesTheManagersTables();
};

void TestPaletteWords::eachStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("expected");
    // mark + "+" + mark + opacity (1), over the reversed mark (2), reversed
    // mark + "+" + mark + colour suffix (3), mark + opacity + colour suffix
    // (4), colour suffix (5), opacity (6), reverse (7), bare mark (8).
    QTest::newRow("1 overlap at opacity") << "color: brand+neutral50;" << false << "color: #ff741314;";
    // The roles are swapped against the row above: brand at alpha 127 over black gives 231 * 127 /
    // 255, about 115, hex 73 instead of 74.
    QTest::newRow("1 other base") << "color: neutral+brand50;" << false << "color: #ff731214;";
    QTest::newRow("2 reversed base") << "color: neutral-f+brand50;" << false << "color: #fff39294;";
    // The suffix colour is opaque white at alpha 33, one fifth. Red 231 moves a fifth of the way
    // to 255, about 236, hex ec. The black base is inverted but fully covered, so the result
    // equals that of step 5.
    QTest::newRow("3 reversed base, suffix") << "color: neutral-f+brand-l;" << false << "color: #ffec5153;";
    QTest::newRow("4 opacity then suffix") << "color: brand50-l;" << false << "color: #99ef6e70;";
    QTest::newRow("5 colour suffix") << "color: brand-l;" << false << "color: #ffec5153;";
    // Alpha is the opacity times 255 with the fraction dropped: 0.5 gives 127.5, so 7f, and 0.1
    // gives 25.5, so 19.
    QTest::newRow("6 half opacity") << "color: brand50;" << false << "color: #7fe72528;";
    QTest::newRow("6 tenth opacity") << "color: brand10;" << false << "color: #19e72528;";
    // Inverting subtracts each channel from 255: 231, 37 and 40 become 24, 218 and 215, hex 18, da
    // and d7.
    QTest::newRow("7 reverse") << "color: brand-f;" << false << "color: #ff18dad7;";
    QTest::newRow("7 neutral-f") << "color: neutral-f;" << false << "color: #ffffffff;";
    QTest::newRow("8 text as written") << "color: brand;" << false << "color: #E72528;";
    QTest::newRow("8 no colour, verbatim") << "color: bad;" << false << "color: notacolour;";
    // A value that is no colour counts as black once a step has to compute with it, while the bare
    // mark above passes it through unchanged.
    QTest::newRow("6 over no colour") << "color: bad50;" << false << "color: #7f000000;";
    QTest::newRow("every occurrence") << "a: brand; b: brand;" << false << "a: #E72528; b: #E72528;";
    QTest::newRow("mixed forms") << "x: brand50, brand, brand-f;" << true << "x: #7fe72528, #E72528, #ff18dad7;";

    QTest::newRow("whole: value") << "color: neutral2;" << true << "color: #666666;";
    QTest::newRow("whole: gradient stops") << "stop:0 neutral2, stop:1 brand;" << true
                                           << "stop:0 #666666, stop:1 #E72528;";
    // In whole-word mode a mark counts only when a semicolon or comma follows, with blanks allowed
    // between. A parenthesis, a brace or the end of the text leaves the word as it is.
    QTest::newRow("whole: before parenthesis") << "rgb(neutral2)" << true << "rgb(neutral2)";
    QTest::newRow("whole: before brace") << "a{color: neutral2 }" << true << "a{color: neutral2 }";
    QTest::newRow("whole: at the end") << "color: brand" << true << "color: brand";
    // "neutral" sorts before "neutral1" and matches its first seven letters, so the digit is left
    // standing behind the colour. Whole-word mode, in the next row, avoids this.
    QTest::newRow("substring: shorter mark first") << "color: neutral1;" << false << "color: #0000001;";
    QTest::newRow("whole: longer mark kept") << "color: neutral1;" << true << "color: #333333;";
    QTest::newRow("substring: inside a name") << "#brandButton{}" << false << "##E72528Button{}";
    QTest::newRow("whole: inside a name") << "#brandButton{}" << true << "#brandButton{}";
    QTest::newRow("case-sensitive") << "color: Brand;" << false << "color: Brand;";
}

void TestPaletteWords::eachStep()
{
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(QString, expected);
    const Tables tables = sampleTables();
    // Kept to show at the end that none of the three calls changed the text handed to them.
    const QString original = text;
    QCOMPARE(tables.translator().Translate(text, wholeWord), expected);
    QCOMPARE(tables.translator().Substitute(text, wholeWord), expected);
    QCOMPARE(tables.translator().TranslatePiecewise(text, wholeWord), expected);
    QCOMPARE(text, original);
}

// 1.5 * 255 is 382.5, cut to 382. Qt warns about that value and limits it to 255, so the colour
// comes out opaque with alpha ff.
void TestPaletteWords::opacityAboveOneIsLimited()
{
    QTest::ignoreMessage(QtWarningMsg, "\"QColor::setAlpha\": invalid value 382");
    const Tables tables = sampleTables();
    QCOMPARE(tables.translator().Translate(QStringLiteral("c: brand150;"), true), QStringLiteral("c: #ffe72528;"));
}

void TestPaletteWords::emptyReverseInvertsBareMarks()
{
    Tables tables = sampleTables();
    // With an empty reverse the words of steps 2 and 3 carry no marker, yet their base is still
    // inverted. The second check thus gives the same colour as "neutral-f+brand-l" does with the
    // sample tables.
    tables.reverse.clear();
    // Step 7's word is then the bare mark: it inverts, and step 8 finds nothing.
    QCOMPARE(tables.translator().Translate(QStringLiteral("color: brand;"), true), QStringLiteral("color: #ff18dad7;"));
    // Step 3's word loses the reverse: mark + "+" + mark + colour suffix.
    QCOMPARE(tables.translator().Translate(QStringLiteral("color: neutral+brand-l;"), true),
             QStringLiteral("color: #ffec5153;"));
}

void TestPaletteWords::secondPassFindsOnlyColours()
{
    const Tables tables = sampleTables();
    const CPaletteWordTranslator translator = tables.translator();
    const QString once = translator.Translate(
        QStringLiteral("a{color: brand; background: neutral+brand50; border: 1px solid neutral2;}"), false);
    QVERIFY(!once.contains(QLatin1String("brand")));
    // A second run changes nothing because no resulting colour here contains a mark name. That
    // depends on the text: "bad" consists of hex digits, so a colour containing those three would
    // be replaced again.
    QCOMPARE(translator.Translate(once, false), once);
}

void TestPaletteWords::emptyTablesLeaveTheText()
{
    const Tables empty;
    QCOMPARE(empty.translator().Translate(QStringLiteral("color: brand;"), false), QStringLiteral("color: brand;"));
    const Tables tables = sampleTables();
    // An empty text with filled tables is the opposite case to the one above, and it must come
    // back empty.
    QCOMPARE(tables.translator().Translate(QString(), false), QString());
}

// These words belong to the tables set up in longSheetCases, not to sampleTables: the opacities
// are named 1 and 2, and the colour suffix is "-hover".
void TestPaletteWords::longSheetCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("expected");
    // Two expected colours are computed with the class's own functions, so their rows check that
    // the right words and operands are found. The arithmetic is pinned by literals in
    // eachStep_data.
    const QString hover = CPaletteWordTranslator::OverlapColorName(QColor("#E72528"), QColor("#33FFFFFF"));
    const QString tint = CPaletteWordTranslator::OverlapColorName(
        QColor("#FFFFFF"), QColor(CPaletteWordTranslator::AlphaColorName(QColor("#E72528"), 0.85)));
    QTest::newRow("at the start") << "brand;x{}" << true << "#E72528;x{}";
    QTest::newRow("at the end, whole") << "x: brand" << true << "x: brand";
    QTest::newRow("at the end, substring") << "x: brand" << false << "x: #E72528";
    QTest::newRow("inside a name, whole") << "brand2x;" << true << "brand2x;";
    // In substring mode "brand2" is a mark with opacity 0.65: 0.65 * 255 is 165.75, cut to 165,
    // hex a5. The x stays behind the colour.
    QTest::newRow("inside a name, substring") << "brand2x;" << false << "#a5e72528x;";
    // The digit 7 names no opacity and "brandy" merely begins with a mark, so whole-word mode
    // leaves both alone.
    QTest::newRow("longer unknown word") << "a: brandy; b: neutral7;" << true << "a: brandy; b: neutral7;";
    QTest::newRow("unknown word, substring") << "brandy;" << false << "#E72528y;";
    QTest::newRow("hover suffix") << "a:hover{color: brand-hover;}" << true << "a:hover{color: " + hover + ";}";
    QTest::newRow("mark over mark") << "b: surface+brand1, neutral-f;" << true << "b: " + tint + ", #ffffffff;";
    // One text holds both situations: the mark inside the object name has no semicolon or comma
    // after it and stays, while the one used as a value is replaced.
    QTest::newRow("object name kept") << "#brandButton{color: neutral;}" << true << "#brandButton{color: #000000;}";
    QTest::newRow("beside other scripts") << QString::fromUtf8("\xe5\x93\x81 brand;\xc3\xa9") << true
                                          << QString::fromUtf8("\xe5\x93\x81 #E72528;\xc3\xa9");
}

void TestPaletteWords::longSheetCases()
{
    // Long sheets take the piecewise way: each case set amid a long text,
    // at its start and at its end.
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(QString, expected);
    Tables tables;
    tables.marks = {{"brand", "#E72528"}, {"neutral", "#000000"}, {"surface", "#FFFFFF"}};
    tables.suffixColors = {{"-hover", "#33FFFFFF"}};
    tables.opacities = {{"1", 0.85}, {"2", 0.65}};
    tables.reverse = QStringLiteral("-f");
    const CPaletteWordTranslator translator = tables.translator();
    // The filler contains no mark, so it must come through unchanged. It starts with a line break
    // and a letter, so a mark placed right before it still does not count as a whole word.
    const QString filler = QStringLiteral("\nQLabel { border: 1px solid #123456; }\n").repeated(60);
    // Guards the length of the filler: if it were shortened, the three calls below might no longer
    // take the way meant for long sheets.
    QVERIFY(filler.size() > 2048);
    QCOMPARE(translator.Translate(text + filler, wholeWord), expected + filler);
    QCOMPARE(translator.Translate(filler + text, wholeWord), filler + expected);
    QCOMPARE(translator.Translate(filler + text + filler, wholeWord), filler + expected + filler);
    // The plain engine must give the same answer for the short text alone, which ties the long
    // results to it.
    QCOMPARE(translator.Substitute(text, wholeWord), expected);
}

void TestPaletteWords::longSheetFollowsChangedTables()
{
    // The same long text again, after each table changes in turn, and in
    // the other word mode: every result is that of the tables at the time.
    Tables tables = sampleTables();
    tables.opacities.erase(QStringLiteral("150"));
    const QString text = QStringLiteral("a { color: brand; b: neutral10; c: neutral-f; d: brand-l }\n").repeated(60);
    QVERIFY(text.size() > 2048);
    // Each call builds a new translator from the tables as they are now and compares both ways on
    // the same text. A result remembered from earlier tables or from the other word mode would
    // differ from Substitute.
    const auto check = [&](bool wholeWord) {
        const CPaletteWordTranslator translator = tables.translator();
        return translator.Translate(text, wholeWord) == translator.Substitute(text, wholeWord);
    };
    QVERIFY(check(true));
    QVERIFY(check(false));
    const QString before = tables.translator().Translate(text, true);
    tables.marks[QStringLiteral("brand")] = QStringLiteral("#0055ff");
    QVERIFY(check(true));
    // A difference alone would accept any wrong change, so the next line also looks for the new
    // colour itself.
    QVERIFY(tables.translator().Translate(text, true) != before);
    QVERIFY(tables.translator().Translate(text, true).contains(QStringLiteral("color: #0055ff;")));
    tables.opacities[QStringLiteral("10")] = 0.2;
    QVERIFY(check(true));
    // The reverse now equals the colour suffix, so "brand-l" is a word of both step 5 and step 7.
    // Step 5 comes first and takes it.
    tables.reverse = QStringLiteral("-l");
    QVERIFY(check(true));
    // In whole-word mode "brand-l }" is left alone because a brace follows. The new suffix colour
    // therefore shows only in the substring check at the end.
    tables.suffixColors[QStringLiteral("-l")] = QStringLiteral("#80000000");
    QVERIFY(check(true));
    QVERIFY(check(false));
}

void TestPaletteWords::piecewiseMatchesPlain_data()
{
    // The number selects which extra marks piecewiseMatchesPlain adds to the sample tables, and it
    // also shifts the random seed.
    QTest::addColumn<int>("tableKind");
    QTest::newRow("sample marks") << 0;
    QTest::newRow("names holding separators") << 1;
    QTest::newRow("names of one character or beyond Latin-1") << 2;
}

void TestPaletteWords::piecewiseMatchesPlain()
{
    QFETCH(int, tableKind);
    Tables tables = sampleTables();
    tables.opacities.erase(QStringLiteral("150")); // keeps the run free of alpha warnings
    if (tableKind == 1) {
        // Marks and values with characters that would otherwise split pieces.
        tables.marks[QStringLiteral(";")] = QStringLiteral("#010101");
        // The name contains a blank and the value a semicolon and a brace. A mark must be found
        // across such a blank, and an inserted value can put a separator where the original text
        // had none.
        tables.marks[QStringLiteral("a b")] = QStringLiteral("x;y}");
        tables.suffixColors[QStringLiteral(",")] = QStringLiteral("#10203040");
    } else if (tableKind == 2) {
        tables.marks[QStringLiteral("q")] = QStringLiteral("#0a0b0c");
        tables.marks[QString::fromUtf8("\xe5\x93\x81")] = QStringLiteral("#0d0e0f");
        // This name mixes an ordinary letter with a character beyond Latin-1, and the tokens
        // supply the two halves separately, so the name appears when they happen to meet.
        tables.marks[QString::fromUtf8("b\xc4\x80")] = QStringLiteral("#a0b0c0");
    }
    // Marks, suffixes, fragments and separators are glued together at random. This gives valid
    // words such as "brand+neutral50" as well as near misses and words cut by a separator.
    QStringList tokens{"brand", "neutral", "neutral1", "neutral2", "bad", "+", "-f", "-l", "10", "50",
                       "1", "5", ";", ",", " ", "}", ")", "{", "\n", "x", "#", "e7", ":", "a", "b"};
    if (tableKind == 2)
        tokens << "q" << QString::fromUtf8("\xe5\x93\x81") << QString::fromUtf8("\xc4\x80") << "qq";
    // The fixed seed produces the same texts on each run, so a failure can be repeated. Adding
    // tableKind gives each row its own sequence.
    QRandomGenerator random(20261226 + tableKind);
    const CPaletteWordTranslator translator = tables.translator();
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // The upper bound is exclusive, so a text has 1 to 29 tokens.
        const int count = random.bounded(1, 30);
        for (int i = 0; i < count; ++i)
            text += tokens.at(random.bounded(tokens.size()));
        for (const bool wholeWord : {false, true}) {
            const QString plain = translator.Substitute(text, wholeWord);
            const QString piecewise = translator.TranslatePiecewise(text, wholeWord);
            // QFAIL leaves the function at the first mismatch, and its message holds the input,
            // the word mode and both results, enough to turn the case into a fixed row.
            if (plain != piecewise)
                QFAIL(qPrintable(QStringLiteral("'%1' (whole %2): '%3' against '%4'")
                                     .arg(text).arg(wholeWord).arg(piecewise, plain)));
        }
    }
}

void TestPaletteWords::stepsMatchTheWordByWordReference_data()
{
    QTest::addColumn<int>("tableKind");
    QTest::newRow("sample marks") << 0;
    QTest::newRow("overlapping names, values holding names") << 1;
    QTest::newRow("an empty mark name") << 2;
}

// The reference uses the class's own ReplaceAll and colour functions. Agreement therefore proves
// the search for words and the order of the steps, not the colour arithmetic.
void TestPaletteWords::stepsMatchTheWordByWordReference()
{
    QFETCH(int, tableKind);
    Tables tables = sampleTables();
    tables.opacities.erase(QStringLiteral("150"));
    if (tableKind == 1) {
        // "ab" is made of hex digits, so colour values can hold it; "bad"
        // holds "ab"; a value writes another mark's name.
        tables.marks[QStringLiteral("ab")] = QStringLiteral("#abab00");
        // Marks are handled in key order, so "b" comes before "brand" and its output is replaced
        // in turn: "b;" becomes "brand;" and then "#E72528;".
        tables.marks[QStringLiteral("b")] = QStringLiteral("brand");
        tables.suffixColors[QStringLiteral("ab")] = QStringLiteral("#10abab40");
    } else if (tableKind == 2) {
        // With an empty mark name a suffix alone is already a word: "50" is matched in step 6 and
        // "-l" in step 5. The bare mark of step 8 is then an empty word, which the reference
        // skips.
        tables.marks[QString()] = QStringLiteral("#123456");
    }
    const QStringList tokens{"brand", "neutral", "neutral1", "neutral2", "bad", "ab", "b", "+", "-f", "-l",
                             "10", "50", "1", "5", ";", ",", " ", "x", "#", "e7", "a"};
    QRandomGenerator random(20261229 + tableKind);
    const CPaletteWordTranslator translator = tables.translator();
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int count = random.bounded(1, 24);
        for (int i = 0; i < count; ++i)
            text += tokens.at(random.bounded(tokens.size()));
        // The same text runs in both modes, since the mode decides which words survive one step
        // and are still there for the next.
        for (const bool wholeWord : {false, true}) {
            const QString expected = referenceSubstitute(tables, text, wholeWord);
            const QString actual = translator.Substitute(text, wholeWord);
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("'%1' (whole %2): '%3' against '%4'")
                                     .arg(text).arg(wholeWord).arg(actual, expected)));
        }
    }
}

// The rule behind these rows: after the word, blanks, tabs and line breaks are skipped, and the
// next character must be a semicolon or a comma.
void TestPaletteWords::wholeWordTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("semicolon") << "ab;" << 0 << 2 << true;
    QTest::newRow("comma after blanks") << "ab \t\n," << 0 << 2 << true;
    // The first character after the blanks settles it, so the x and the comma behind the semicolon
    // play no part.
    QTest::newRow("semicolon before comma") << "ab ;x," << 0 << 2 << true;
    QTest::newRow("other character") << "ab x;" << 0 << 2 << false;
    QTest::newRow("parenthesis") << "ab);" << 0 << 2 << false;
    QTest::newRow("end of text") << "ab  " << 0 << 2 << false;
    QTest::newRow("inside") << "xaby;" << 1 << 2 << false;
    // Position 2 plus length 5 reaches past the three characters of the text; the answer is false
    // rather than a read beyond the end.
    QTest::newRow("out of range") << "ab;" << 2 << 5 << false;
}

void TestPaletteWords::wholeWordTest()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(bool, whole);
    QCOMPARE(CStyleSheetManager::IsWholeWord(text, position, length), whole);
}

void TestPaletteWords::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left to right, no overlap") << "aaa" << "aa" << "X" << false << "Xa";
    // The search goes on behind the inserted value. If it looked into the value again, it would
    // find "ab" there each time and not come to an end.
    QTest::newRow("value not rescanned") << "ab ab" << "ab" << "abab" << false << "abab abab";
    // An occurrence that is not a whole word is passed over and the search continues, so the
    // second "ab" is still replaced.
    QTest::newRow("whole skips, goes on") << "ab ab;" << "ab" << "X" << true << "ab X;";
    QTest::newRow("empty text") << "" << "ab" << "X" << false << "";
    // An empty word would match at every position, so it has to leave the text alone.
    QTest::newRow("empty word") << "ab" << "" << "X" << false << "ab";
    QTest::newRow("empty value") << "a ab;" << "ab" << "" << true << "a ;";
}

void TestPaletteWords::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, value);
    QFETCH(bool, wholeWord);
    QFETCH(QString, expected);
    // This works on the caller's string in place, unlike Translate and Substitute, which return a
    // new one.
    CStyleSheetManager::ReplaceAll(text, word, value, wholeWord);
    QCOMPARE(text, expected);
}

// The free function takes no tables, it uses those of the single manager instance. What is loaded
// here stays in that instance after the test, and the pw prefix keeps these names apart from the
// marks used elsewhere.
void TestPaletteWords::freeFunctionUsesTheManagersTables()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mark.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[markColor]\npwMark=#E72528\n[suffixOpacity]\npw50=0.5\n[suffixReverse]\n-f=\n");
    // Closing writes the buffered text to disk before the manager opens the file by its path.
    file.close();
    CStyleSheetManager::Instance().LoadMarkIni(path);
    QCOMPARE(TransStyleSheetMark(QStringLiteral("a: pwMark; b: pwMarkpw50;"), true),
             QStringLiteral("a: #E72528; b: #7fe72528;"));
    // A colour set through code is written with its alpha, as "#ff010203", whereas the value from
    // the file was passed on exactly as written. The second lookup also shows that the change
    // takes effect without loading again.
    CStyleSheetManager::Instance().SetMarkColor(QStringLiteral("pwMark"), QColor(1, 2, 3));
    QCOMPARE(TransStyleSheetMark(QStringLiteral("a: pwMark;"), false), QStringLiteral("a: #ff010203;"));
}

QTEST_MAIN(TestPaletteWords)
#include "tst_palettewords.moc"
