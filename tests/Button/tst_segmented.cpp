/*
 * Checks how two segmented widgets lay out, paint and choose their segments. A proxy style records
 * every push-button control drawn in a repaint, so the tests can compare rectangles, texts and
 * highlighting without reading pixels. A typical test installs the style, shows the widget, waits
 * until it is exposed, takes the recorded segments, then sends mouse events and reads back the
 * index or rank. Expected strip widths are computed from font metrics at run time, while the rank
 * widget is checked against fixed pixel positions.
 */
#include "Button/RankButton.h"
#include "Button/SelfDrawnButton.h"
#include "Button/TextWidth_p.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionButton>

using namespace Tovalin;

namespace {

// One drawn segment, copied out of the style option so that it stays usable after the paint has
// ended.
struct Segment
{
    QRect rect;
    QString text;
    bool highlighted;
};

// Records the segments a paint hands the style.
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // A style draws a push button's bevel and label as further control elements. Those pass
        // through unrecorded, so each segment gives exactly one entry.
        if (element == CE_PushButton) {
            const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            // Both flags must be set together: a segment that is only hovered or only focused is
            // recorded as not highlighted.
            const QStyle::State lit = State_MouseOver | State_HasFocus;
            segments.append({button->rect, button->text, (button->state & lit) == lit});
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const in QStyle, yet has to append here.
    mutable QList<Segment> segments;
};

// Returns the segments of one fresh paint, in drawing order. The widget must already be visible,
// since repaint() does nothing on a hidden one.
QList<Segment> paintOf(QWidget &widget, RecordingStyle &style)
{
    style.segments.clear();
    // repaint() paints before it returns, unlike update(), so the list is complete on the next
    // line.
    widget.repaint();
    return style.segments;
}

// Texts "1" to "9", so the text at index i is the number i + 1.
QStringList nineTexts()
{
    QStringList texts;
    for (int i = 1; i <= 9; ++i)
        texts << QString::number(i);
    return texts;
}

// Expected width of one segment: the text's advance in 9 point Arial plus 10 pixels. The 6 pixel
// gap is not included; callers add it themselves.
int arialWidth(const QString &text)
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setWeight(50);
    return TextAdvance(QFontMetrics(font), text) + 10;
}

} // namespace

class TestSegmented : public QObject
{
    Q_OBJECT

private slots:
    void stripWidthFromTexts();
    void showCountShrinksAndResets();
    void highlightByDrawType_data();
    void highlightByDrawType();
    void choosingSegments();
    void rightToLeftStartsAtTheRight();
    void shortTextListAndRaisedCountAreSkipped();
    void rankGeometryAndHitTesting_data();
    void rankGeometryAndHitTesting();
    void rankTooltipAndChoice();
    void rankSetterBounds();
    void zeroRanksHaveNoSegments();
};

void TestSegmented::stripWidthFromTexts()
{
    CSelfDrawnButton strip(9, nullptr, CSelfDrawnButton::HighlightCurrent);
    strip.SetTextList(nineTexts());
    // Every segment brings a gap of 6, the last one too: nine segments give 54 pixels besides
    // their own widths.
    int expected = 9 * 6;
    for (const QString &text : nineTexts())
        expected += arialWidth(text);
    QCOMPARE(strip.width(), expected);
    QCOMPARE(strip.minimumWidth(), expected);
    QCOMPARE(strip.GetButtonText(3), QStringLiteral("4"));
    // Index 9 is one past the last text and yields an empty string.
    QCOMPARE(strip.GetButtonText(9), QString());
}

void TestSegmented::showCountShrinksAndResets()
{
    CSelfDrawnButton strip(9, nullptr, CSelfDrawnButton::HighlightCurrent);
    strip.SetTextList(nineTexts());
    strip.SetCurIndex(5);
    // Created after SetCurIndex(5), so a signal from that call cannot be counted.
    QSignalSpy changed(&strip, &CSelfDrawnButton::SignalCurChanged);
    // With three segments shown, index 5 no longer exists. The current index falls back to 0, and
    // this happens without SignalCurChanged.
    strip.SetCurShowCount(3);
    QCOMPARE(strip.GetCurIndex(), 0);
    QCOMPARE(changed.count(), 0);
    // Three segments remain, so the gaps add up to 3 * 6 = 18.
    QCOMPARE(strip.width(), 18 + arialWidth("1") + arialWidth("2") + arialWidth("3"));
    QCOMPARE(strip.GetCurSelText(), QStringLiteral("1"));
}

void TestSegmented::highlightByDrawType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<bool>>("expected");
    // The expected lists belong to current index 2 of four segments: type 0 lights that one alone,
    // type 1 lights indexes 0, 1 and 2.
    QTest::newRow("current only") << 0 << QList<bool>{false, false, true, false};
    QTest::newRow("up to current") << 1 << QList<bool>{true, true, true, false};
}

void TestSegmented::highlightByDrawType()
{
    QFETCH(int, type);
    QFETCH(QList<bool>, expected);
    // Declared before the strip so that it outlives it: setStyle() takes no ownership, and locals
    // are destroyed in reverse order.
    RecordingStyle style;
    CSelfDrawnButton strip(4, nullptr, static_cast<CSelfDrawnButton::DrawType>(type));
    strip.setStyle(&style);
    strip.SetTextList({"a", "b", "c", "d"});
    strip.SetCurIndex(2);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    const QList<Segment> segments = paintOf(strip, style);
    QCOMPARE(segments.size(), 4);
    // Left edge expected for the next segment. The first starts at 0, and each following one
    // starts 6 pixels after the end of the one before it.
    int left = 0;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(segments.at(i).highlighted, expected.at(i));
        QCOMPARE(segments.at(i).text, QString(QChar('a' + i)));
        QCOMPARE(segments.at(i).rect, QRect(left, 0, arialWidth(segments.at(i).text), strip.height()));
        left += segments.at(i).rect.width() + 6;
    }
}

void TestSegmented::choosingSegments()
{
    CSelfDrawnButton strip(3, nullptr, CSelfDrawnButton::HighlightCurrent);
    strip.SetTextList({"one", "two", "three"});
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy changed(&strip, &CSelfDrawnButton::SignalCurChanged);
    QSignalSpy clicked(&strip, &QAbstractButton::clicked);
    // Left edge of the second segment. The gap covers the 6 pixels before it, so second + 2 hits
    // the segment and second - 3 hits the gap.
    const int second = arialWidth("one") + 6;
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(second + 2, 5));
    QCOMPARE(strip.GetCurIndex(), 1);
    QCOMPARE(changed.count(), 1);
    // Again on the current one: nothing; in the gap: nothing.
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(second + 2, 5));
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(second - 3, 5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(strip.GetCurIndex(), 1);
    // Other buttons choose nothing; the strip never clicks as a whole.
    QTest::mouseClick(&strip, Qt::RightButton, Qt::NoModifier, QPoint(3, 5));
    QCOMPARE(strip.GetCurIndex(), 1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!strip.isDown());
}

void TestSegmented::rightToLeftStartsAtTheRight()
{
    RecordingStyle style;
    CSelfDrawnButton strip(3, nullptr, CSelfDrawnButton::HighlightCurrent);
    strip.setStyle(&style);
    strip.setLayoutDirection(Qt::RightToLeft);
    strip.SetTextList({"one", "two", "three"});
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    const QList<Segment> segments = paintOf(strip, style);
    QCOMPARE(segments.size(), 3);
    // The mirror image of the left-to-right row: the first segment ends at
    // the right edge, the others follow leftwards with the same gaps.
    int right = strip.width();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(segments.at(i).rect, QRect(right - arialWidth(segments.at(i).text), 0,
                                            arialWidth(segments.at(i).text), strip.height()));
        // The gap now lies to the left of each segment, so the next right edge is this segment's
        // width plus 6 further left.
        right -= segments.at(i).rect.width() + 6;
    }
    // A click lands on the segment drawn under it.
    QSignalSpy changed(&strip, &CSelfDrawnButton::SignalCurChanged);
    // Index 2 is the leftmost segment here; hit testing that ignored the layout direction would
    // choose another one.
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, segments.at(2).rect.center());
    QCOMPARE(strip.GetCurIndex(), 2);
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip.width() - 3, 5));
    QCOMPARE(strip.GetCurIndex(), 0);
    QCOMPARE(changed.count(), 2);
}

void TestSegmented::shortTextListAndRaisedCountAreSkipped()
{
    RecordingStyle style;
    CSelfDrawnButton strip(5, nullptr, CSelfDrawnButton::HighlightCurrent);
    strip.setStyle(&style);
    strip.SetTextList({"a", "b"});
    // Five buttons but only two texts: the width counts two segments and two gaps, 2 * 6 = 12.
    QCOMPARE(strip.width(), 12 + arialWidth("a") + arialWidth("b"));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QCOMPARE(paintOf(strip, style).size(), 2);
    // Raising the button count or the shown count beyond the number of texts adds no segments; an
    // index without a text is skipped in painting.
    strip.SetButtonCount(9);
    QCOMPARE(paintOf(strip, style).size(), 2);
    strip.SetCurShowCount(7);
    QCOMPARE(paintOf(strip, style).size(), 2);
    // The second segment starts at the width of "a" plus 6, so this click lands 2 pixels inside
    // it.
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(arialWidth("a") + 8, 5));
    QCOMPARE(strip.GetCurIndex(), 1);
}

void TestSegmented::rankGeometryAndHitTesting_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<uint>("rank");
    QTest::newRow("first") << 10 << 1u;
    QTest::newRow("middle") << 100 << 2u;
    QTest::newRow("last") << 203 << 3u;
    // The gap after the first segment covers x 64 to 69. A click there chooses nothing, so the
    // rank stays at its initial 1.
    QTest::newRow("gap") << 66 << 1u;
}

void TestSegmented::rankGeometryAndHitTesting()
{
    QFETCH(int, x);
    QFETCH(uint, rank);
    RecordingStyle style;
    CRankButton ranks;
    ranks.setStyle(&style);
    // 204 = 3 * 64 + 2 * 6. Unlike the strip, there is no gap after the last segment, so the
    // segments start at 0, 70 and 140 and the last ends at the right edge.
    ranks.setFixedSize(204, 30);
    ranks.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ranks));
    const QList<Segment> segments = paintOf(ranks, style);
    QCOMPARE(segments.size(), 3);
    QCOMPARE(segments.at(0).rect, QRect(0, 0, 64, 30));
    QCOMPARE(segments.at(1).rect, QRect(70, 0, 64, 30));
    QCOMPARE(segments.at(2).rect, QRect(140, 0, 64, 30));
    QCOMPARE(segments.at(0).text, QStringLiteral("Low"));
    QTest::mouseClick(&ranks, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(ranks.GetCurrentRank(), rank);
    const QList<Segment> after = paintOf(ranks, style);
    // Ranks count from 1 and segments from 0. Rank 2 therefore lights segments 0 and 1 and leaves
    // segment 2 dark.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(after.at(i).highlighted, uint(i + 1) <= rank);
}

void TestSegmented::rankTooltipAndChoice()
{
    CRankButton ranks;
    ranks.setFixedSize(204, 30);
    ranks.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ranks));
    // Without mouse tracking a widget gets move events only while a button is held, and the
    // tooltip could not follow the pointer.
    QVERIFY(ranks.hasMouseTracking());
    QTest::mouseMove(&ranks, QPoint(100, 10));
    QCOMPARE(ranks.toolTip(), QStringLiteral("Middle"));
    // x 67 lies in the first gap, so the tooltip set by the previous move has to be cleared.
    QTest::mouseMove(&ranks, QPoint(67, 10));
    QCOMPARE(ranks.toolTip(), QString());
    // x 150 is in the third segment, which now has no text; the tooltip must stay empty rather
    // than read past the list.
    ranks.SetRankTextList({"Only one"});
    QTest::mouseMove(&ranks, QPoint(150, 10));
    QCOMPARE(ranks.toolTip(), QString());
    QTest::mouseClick(&ranks, Qt::RightButton, Qt::NoModifier, QPoint(150, 10));
    QCOMPARE(ranks.GetCurrentRank(), 1u);
}

void TestSegmented::rankSetterBounds()
{
    CRankButton ranks;
    // Valid ranks run from 1 to the rank count, three by default. Values outside, here 0 and 4,
    // are ignored and not clamped: 4 leaves rank 1, not 3.
    ranks.SetCurrentRank(0);
    QCOMPARE(ranks.GetCurrentRank(), 1u);
    ranks.SetCurrentRank(4);
    QCOMPARE(ranks.GetCurrentRank(), 1u);
    ranks.SetCurrentRank(3);
    QCOMPARE(ranks.GetCurrentRank(), 3u);
}

void TestSegmented::zeroRanksHaveNoSegments()
{
    RecordingStyle style;
    CRankButton ranks;
    ranks.setStyle(&style);
    // With no ranks, painting, hovering and clicking must all cope with an empty row, and the
    // current rank keeps its value of 1.
    ranks.SetRankCount(0);
    ranks.setFixedSize(204, 30);
    ranks.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ranks));
    QCOMPARE(paintOf(ranks, style).size(), 0);
    QTest::mouseMove(&ranks, QPoint(100, 10));
    QCOMPARE(ranks.toolTip(), QString());
    QTest::mouseClick(&ranks, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QCOMPARE(ranks.GetCurrentRank(), 1u);
    // A negative count paints nothing, just like zero.
    ranks.SetRankCount(-2);
    QCOMPARE(paintOf(ranks, style).size(), 0);
}

QTEST_MAIN(TestSegmented)
#include "tst_segmented.moc"
