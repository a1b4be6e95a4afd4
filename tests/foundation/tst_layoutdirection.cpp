// The right-to-left flip of style sheets: the word pairs, the protected
// regions between the markers, and flipping twice.
#include "foundation/StyleSheetManager.h"

#include <QtTest/QtTest>

using namespace Tovalin;

// The table tests put each rule in a row of its own, as text before and text after. Most go
// through the two public ways to flip a sheet; generalReplacement calls the underlying word
// replacement with lists of its own.
class TestLayoutDirection : public QObject
{
    Q_OBJECT
private slots:
    void flip_data();
    void flip();
    void flippingTwiceGivesTheTextBack_data();
    void flippingTwiceGivesTheTextBack();
    void generalReplacement_data();
    void generalReplacement();
    void longTextIsFlippedInOnePass();
};

void TestLayoutDirection::flip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("edges") << "margin-left: 4px; border-right: 2px;" << "margin-right: 4px; border-left: 2px;";
    QTest::newRow("corner radius") << "border-top-left-radius: 3px;" << "border-top-right-radius: 3px;";
    QTest::newRow("object names too") << "QPushButton#btn-left{}" << "QPushButton#btn-right{}";
    QTest::newRow("alignment") << "text-align: left;" << "text-align: right;";
    QTest::newRow("alignment back") << "text-align: right;" << "text-align: left;";
    // The alignment words match only with exactly one blank after the colon, so this row and the
    // next come back unchanged.
    QTest::newRow("alignment without blank") << "text-align:left;" << "text-align:left;";
    QTest::newRow("alignment with two blanks") << "text-align:  left;" << "text-align:  left;";
    // This pair works in one direction: sub-page becomes add-page, but add-page stays, so both
    // parts end up with the same name.
    QTest::newRow("slider parts") << "QSlider::sub-page:horizontal{} QSlider::add-page:horizontal{}"
                                  << "QSlider::add-page:horizontal{} QSlider::add-page:horizontal{}";
    QTest::newRow("middle rule protected")
        << "a{margin-left:1px}/*stop_tld*/b{margin-left:1px}/*start_tld*/c{margin-left:1px}"
        << "a{margin-right:1px}/*stop_tld*/b{margin-left:1px}/*start_tld*/c{margin-right:1px}";
    // A stop marker that is never closed protects the rest of the text, here both b and c.
    QTest::newRow("stop without start") << "a{padding-left:1px}/*stop_tld*/b{padding-left:1px}c{padding-right:1px}"
                                        << "a{padding-right:1px}/*stop_tld*/b{padding-left:1px}c{padding-right:1px}";
    // A start marker with no stop before it closes nothing, so the text on both sides is flipped.
    QTest::newRow("start before any stop") << "a{margin-left:1px}/*start_tld*/b{margin-right:1px}"
                                           << "a{margin-right:1px}/*start_tld*/b{margin-left:1px}";
    // The text before the region grows from 10 to 12 characters, so the marker moves by two.
    // Positions taken from the original text would then miss the protected part.
    QTest::newRow("lengthening before the region")
        << "-left-left/*stop_tld*/-left/*start_tld*/-right"
        << "-right-right/*stop_tld*/-left/*start_tld*/-left";
    QTest::newRow("two regions") << "-left/*stop_tld*/-left/*start_tld*/-left/*stop_tld*/-left/*start_tld*/-left"
                                 << "-right/*stop_tld*/-left/*start_tld*/-right/*stop_tld*/-left/*start_tld*/-right";
    // An upper-case marker is plain text and protects nothing after it.
    QTest::newRow("markers are case-sensitive") << "/*STOP_TLD*/-left" << "/*STOP_TLD*/-right";
    QTest::newRow("nothing to flip") << "QLabel{color: red;}" << "QLabel{color: red;}";
    QTest::newRow("empty") << "" << "";
}

void TestLayoutDirection::flip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Copied before the second flip changes text in place, so both entry points start from the
    // same input.
    QString viaManager = text;
    CStyleSheetManager::Instance().TransLayoutDirection(viaManager);
    QCOMPARE(viaManager, expected);
    TransLayoutDirection(text);
    QCOMPARE(text, expected);
}

void TestLayoutDirection::flippingTwiceGivesTheTextBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("edges and alignment")
        << "QLabel{margin-left:2px; padding-right:1px; text-align: left; border-top-right-radius:2px}"
        << "QLabel{margin-left:2px; padding-right:1px; text-align: left; border-top-right-radius:2px}";
    QTest::newRow("with a region") << "-left/*stop_tld*/-right/*start_tld*/-right"
                                   << "-left/*stop_tld*/-right/*start_tld*/-right";
    // The first flip turns sub-page into add-page and the second leaves it there, so this row does
    // not return to its input.
    QTest::newRow("slider part stays the unfilled one") << "QSlider::sub-page:vertical{}"
                                                        << "QSlider::add-page:vertical{}";
}

void TestLayoutDirection::flippingTwiceGivesTheTextBack()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TransLayoutDirection(text);
    TransLayoutDirection(text);
    QCOMPARE(text, expected);
}

// Both words in the first row match at position 0, and the one listed first wins although the
// other is longer. In the second, "xa" starts at 0 and "ab" at 1, so position counts before list
// order and the result is "2b". In the third, rescanning "ba" after the first replacement would
// find the second word. Lists of unequal length change nothing, and an empty word, which would
// match everywhere, is skipped.
void TestLayoutDirection::generalReplacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("from");
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tie goes to the earlier word") << "abc" << QStringList{"ab", "abc"} << QStringList{"1", "2"} << "1c";
    QTest::newRow("earliest occurrence wins") << "xab" << QStringList{"ab", "xa"} << QStringList{"1", "2"} << "2b";
    QTest::newRow("replaced text not rescanned") << "aa" << QStringList{"a", "ba"} << QStringList{"b", "X"} << "bb";
    QTest::newRow("lists of different length") << "ab" << QStringList{"a", "b"} << QStringList{"x"} << "ab";
    QTest::newRow("empty lists") << "ab" << QStringList() << QStringList() << "ab";
    QTest::newRow("empty word ignored") << "ab" << QStringList{"", "b"} << QStringList{"x", "y"} << "ay";
}

void TestLayoutDirection::generalReplacement()
{
    QFETCH(QString, text);
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    QFETCH(QString, expected);
    // The last two arguments are the stop and start markers. No row contains them, so the whole
    // text is open to replacement.
    CStyleSheetManager::ReplaceOutsideMarkers(text, from, to, QStringLiteral("<"), QStringLiteral(">"));
    QCOMPARE(text, expected);
}

void TestLayoutDirection::longTextIsFlippedInOnePass()
{
    const QString rule = QStringLiteral("QWidget{margin-left:1px;}/*stop_tld*/x{margin-left:1px;}/*start_tld*/\n");
    const QString flipped = QStringLiteral("QWidget{margin-right:1px;}/*stop_tld*/x{margin-left:1px;}/*start_tld*/\n");
    // The rule has 70 characters, so the text has 1,400,000 and grows by one for each repetition.
    // Only the result is checked, but an approach that moved the whole tail at every replacement
    // would make this test very slow.
    QString text = rule.repeated(20000);
    TransLayoutDirection(text);
    QCOMPARE(text, flipped.repeated(20000));
}

QTEST_MAIN(TestLayoutDirection)
#include "tst_layoutdirection.moc"
