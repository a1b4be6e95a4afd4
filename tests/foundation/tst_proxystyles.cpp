/*
 * Draws with the proxy styles into transparent off-screen images and judges the result by its
 * pixels, so no window has to be shown. Where a style should change nothing, the expected image
 * comes from the application's own style, which keeps those tests independent of the platform's
 * look. The drop indicator takes its colour from the shared CViewItemProperty singleton, which is
 * filled once before the first test. Border descriptions are stored per style object under a
 * widget state as key, with key 0 standing for any state.
 */
#include "foundation/BorderProxyStyle.h"
#include "foundation/FrameFoucsProxyStyle.h"
#include "foundation/ViewItemProperty.h"
#include "foundation/ViewItemProxyStyle.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>

using namespace Tovalin;

namespace {

const QColor kDrop(220, 30, 30);
const QColor kBorder(20, 40, 200);

// The image starts transparent, so an alpha above 0 marks a pixel the style has painted.
QImage blank(const QSize &size = QSize(200, 60))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

QImage drawPrimitive(const QStyle &style, QStyle::PrimitiveElement element,
                     const QStyleOption &option, const QWidget *widget = nullptr)
{
    QImage image = blank();
    QPainter painter(&image);
    style.drawPrimitive(element, &option, &painter, widget);
    return image;
}

// Whether the pixel carries the drop colour (antialiased edges count as long
// as the colour dominates).
bool isDropColour(const QImage &image, int x, int y)
{
    // pixelColor() undoes the premultiplied alpha, so a half covered edge pixel keeps a red near
    // 220 and only its alpha drops, here to about 128, which is still above 100.
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 100 && c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

QImage drawBorderControl(const BorderProxyStyle &style, QStyle::State state)
{
    QWidget widget;
    widget.resize(100, 40);
    QStyleOptionFrame option;
    // initFrom() also sets the state from the widget, so the state under test has to be assigned
    // after it. NoFrame keeps the base style from painting a frame of its own.
    option.initFrom(&widget);
    option.state = state;
    option.frameShape = QFrame::NoFrame;
    QImage image = blank(QSize(100, 40));
    QPainter painter(&image);
    style.drawControl(QStyle::CE_ShapedFrame, &option, &painter, &widget);
    return image;
}

// Number of pixels of the top row in the border colour.
int topRowBorderPixels(const QImage &image)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 0) == kBorder)
            ++count;
    return count;
}

// Number of pixels of the top row painted at all.
int topRowPaintedPixels(const QImage &image)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, 0)) > 0)
            ++count;
    return count;
}

} // namespace

class TestProxyStyles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test calls this once before the other slots; without it isDropColour() would have no
        // known colour to look for.
        CViewItemProperty::Instance().m_dropLineColor = kDrop;
    }

    void noFocusRectangle()
    {
        FrameFoucsProxyStyle style;
        QStyleOptionFocusRect focus;
        focus.rect = QRect(10, 10, 100, 30);
        // Some Qt styles, Fusion among them, draw the rectangle only with
        // State_KeyboardFocusChange set. The check that the application's style does draw it rules
        // out an option that paints nothing anyway.
        focus.state = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = Qt::white;
        // The application's style draws it; the proxy does not.
        QVERIFY(!isBlank(drawPrimitive(*QApplication::style(), QStyle::PE_FrameFocusRect, focus)));
        QVERIFY(isBlank(drawPrimitive(style, QStyle::PE_FrameFocusRect, focus)));

        ViewItemProxyStyle viewStyle;
        QVERIFY(isBlank(drawPrimitive(viewStyle, QStyle::PE_FrameFocusRect, focus)));
    }

    void otherPrimitivesUnchanged_data()
    {
        QTest::addColumn<int>("element");
        QTest::newRow("check box") << int(QStyle::PE_IndicatorCheckBox);
        QTest::newRow("arrow down") << int(QStyle::PE_IndicatorArrowDown);
        QTest::newRow("panel") << int(QStyle::PE_PanelButtonCommand);
    }
    void otherPrimitivesUnchanged()
    {
        QFETCH(int, element);
        QStyleOptionButton option;
        option.rect = QRect(5, 5, 40, 30);
        option.state = QStyle::State_Enabled | QStyle::State_On;
        option.palette = QApplication::palette();
        const auto pe = QStyle::PrimitiveElement(element);
        const QImage expected = drawPrimitive(*QApplication::style(), pe, option);
        FrameFoucsProxyStyle focusStyle;
        ViewItemProxyStyle viewStyle;
        QCOMPARE(drawPrimitive(focusStyle, pe, option), expected);
        QCOMPARE(drawPrimitive(viewStyle, pe, option), expected);
    }

    void widerCheckIndicator()
    {
        ViewItemProxyStyle style;
        QTreeView view;
        const int plain = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view);
        QCOMPARE(style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view), plain);
        style.setCheckOffset(11);
        QCOMPARE(style.checkOffset(), 11);
        // setStyle() does not take ownership. The style is declared before the view and so
        // outlives it, and the view goes back to the application's style at the end. With a plain
        // width of 13, say, the width asked for here is 24, while the height stays as it was.
        view.setStyle(&style);
        QCOMPARE(view.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view), plain + 11);
        QCOMPARE(view.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &view),
                 QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &view));
        view.setStyle(nullptr);
    }

    void dropOntoItemFramesWholeRow()
    {
        ViewItemProxyStyle style;
        QWidget view;
        view.resize(200, 60);
        QStyleOption option;
        // The item covers x 60 to 109 and rows 20 to 39, but the frame takes its width from the
        // view: x 0 to 199, less a pixel on each side, gives edges at 1 and 198, and at rows 21
        // and 38.
        option.rect = QRect(60, 20, 50, 20); // the item only
        const QImage image = drawPrimitive(style, QStyle::PE_IndicatorItemViewItemDrop, option, &view);
        // The frame runs across the whole row, shrunk by a pixel.
        QVERIFY(isDropColour(image, 100, 21));
        QVERIFY(isDropColour(image, 100, 38));
        QVERIFY(isDropColour(image, 1, 30));
        QVERIFY(isDropColour(image, 198, 30));
        QVERIFY(isDropColour(image, 10, 21));
        QVERIFY(!isDropColour(image, 100, 30));
        QCOMPARE(qAlpha(image.pixel(100, 10)), 0);
        QCOMPARE(qAlpha(image.pixel(100, 50)), 0);
    }

    void dropBetweenItems_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("circleX");
        QTest::newRow("left to right") << int(Qt::LeftToRight) << 20;
        QTest::newRow("right to left") << int(Qt::RightToLeft) << 160;
    }
    void dropBetweenItems()
    {
        QFETCH(int, direction);
        QFETCH(int, circleX);
        ViewItemProxyStyle style;
        QWidget view;
        view.resize(200, 60);
        // The direction is set on the view alone and the option keeps its left-to-right default,
        // so the second row passes only when the view's direction decides.
        view.setLayoutDirection(Qt::LayoutDirection(direction));
        QStyleOption option;
        // A rectangle without height stands for a gap between two items. Its right edge is 20 +
        // 141 - 1 = 160.
        option.rect = QRect(20, 30, 141, 0); // top-left (20, 30), top-right (160, 30)
        const QImage image = drawPrimitive(style, QStyle::PE_IndicatorItemViewItemDrop, option, &view);
        // The line crosses the middle; the circle sits on its starting corner,
        // the other end has none.
        QVERIFY(isDropColour(image, 90, 30));
        // Three pixels above and below the line at y = 30 only the circle can leave colour.
        QVERIFY(isDropColour(image, circleX, 27));
        QVERIFY(isDropColour(image, circleX, 33));
        const int otherEnd = circleX == 20 ? 160 : 20;
        QVERIFY(!isDropColour(image, otherEnd, 27));
        QVERIFY(!isDropColour(image, otherEnd, 33));
        QCOMPARE(qAlpha(image.pixel(90, 10)), 0);
    }

    void dropBetweenItemsWithoutWidget()
    {
        ViewItemProxyStyle style;
        QStyleOption option;
        option.rect = QRect(20, 30, 141, 0);
        // With no widget to ask, the option's own direction has to be used.
        option.direction = Qt::RightToLeft;
        const QImage image = drawPrimitive(style, QStyle::PE_IndicatorItemViewItemDrop, option);
        QVERIFY(isDropColour(image, 160, 27));
        QVERIFY(!isDropColour(image, 20, 27));
    }

    void nullDropRectLeftToTheStyle()
    {
        ViewItemProxyStyle style;
        QStyleOption option;
        // Unlike the rectangles of height 0 above, this one has no width either, and it is passed
        // on to the base style.
        option.rect = QRect();
        QWidget view;
        QCOMPARE(drawPrimitive(style, QStyle::PE_IndicatorItemViewItemDrop, option, &view),
                 drawPrimitive(*QApplication::style(), QStyle::PE_IndicatorItemViewItemDrop, option, &view));
    }

    void painterStateRestored()
    {
        ViewItemProxyStyle style;
        QImage image = blank();
        QPainter painter(&image);
        // The style needs its own pen and antialiasing for the indicator; the caller's green pen
        // of width 5 and plain rendering must be back afterwards.
        painter.setPen(QPen(Qt::green, 5));
        QStyleOption option;
        option.rect = QRect(0, 10, 100, 20);
        style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, nullptr);
        QCOMPARE(painter.pen().color(), QColor(Qt::green));
        QCOMPARE(painter.pen().width(), 5);
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));

        // The expected warning has to be announced before the call, and the test fails if it does
        // not arrive. It carries the name FrameFoucsProxyStyle though the call goes through
        // ViewItemProxyStyle.
        QTest::ignoreMessage(QtWarningMsg, "FrameFoucsProxyStyle::drawPrimitive: painter == NULL");
        style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, nullptr, nullptr);
    }

    void borderKeyZeroWins_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("hovered") << int(QStyle::State_MouseOver);
        QTest::newRow("plain") << int(QStyle::State_None);
        QTest::newRow("enabled") << int(QStyle::State_Enabled);
    }
    void borderKeyZeroWins()
    {
        QFETCH(int, state);
        BorderProxyStyle style;
        // Dashed under key 0 is still drawn solid, whatever the state.
        style.SetBorderStyle(0, {1, 0, kBorder, 3});
        // This entry matches the hovered row exactly and still loses to key 0. State_None is
        // itself 0, so the plain row finds key 0 either way.
        style.SetBorderStyle(int(QStyle::State_MouseOver), {1, 0, Qt::green, 4});
        const QImage image = drawBorderControl(style, QStyle::State(state));
        QCOMPARE(topRowBorderPixels(image), 100);
        QCOMPARE(image.pixelColor(0, 20), kBorder);
        QCOMPARE(qAlpha(image.pixel(50, 20)), 0);
    }

    void borderForExactState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("exactly hovered") << int(QStyle::State_MouseOver) << true;
        // The state has to equal the key as a whole; containing the hover bit is not enough once
        // another bit is set.
        QTest::newRow("hovered and enabled") << int(QStyle::State_MouseOver | QStyle::State_Enabled) << false;
        QTest::newRow("not hovered") << int(QStyle::State_Enabled) << false;
    }
    void borderForExactState()
    {
        QFETCH(int, state);
        QFETCH(bool, drawn);
        BorderProxyStyle style;
        style.SetBorderStyle(int(QStyle::State_MouseOver), {2, 0, kBorder, 4});
        const QImage image = drawBorderControl(style, QStyle::State(state));
        QCOMPARE(topRowBorderPixels(image), drawn ? 100 : 0);
    }

    void borderForStateKeepsItsStyle()
    {
        BorderProxyStyle style;
        style.SetBorderStyle(int(QStyle::State_MouseOver), {1, 0, kBorder, 3}); // dashed
        // Here the dashes do show, unlike under key 0. A count above 0 but below 100 means a line
        // with gaps, and it includes blended dash ends.
        const int dashed = topRowPaintedPixels(drawBorderControl(style, QStyle::State_MouseOver));
        QVERIFY(dashed > 0);
        QVERIFY(dashed < 100);
        // Replacing the description under the same key.
        style.SetBorderStyle(int(QStyle::State_MouseOver), {1, 0, kBorder, 4});
        QCOMPARE(topRowBorderPixels(drawBorderControl(style, QStyle::State_MouseOver)), 100);
    }

    void borderWithRadius()
    {
        BorderProxyStyle style;
        // With a radius of 8 the corner pixel lies outside the arc, while x = 50 is on the
        // straight part of the top edge.
        style.SetBorderStyle(0, {1, 8, kBorder, 4});
        const QImage image = drawBorderControl(style, QStyle::State_None);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixelColor(50, 0), kBorder);
    }

    void borderNeedsWidget()
    {
        BorderProxyStyle style;
        style.SetBorderStyle(0, {1, 0, kBorder, 4});
        QStyleOptionFrame option;
        // The rectangle is set by hand and valid, so the missing widget is what keeps the image
        // empty.
        option.rect = QRect(0, 0, 100, 40);
        option.frameShape = QFrame::NoFrame;
        QImage image = blank(QSize(100, 40));
        QPainter painter(&image);
        style.drawControl(QStyle::CE_ShapedFrame, &option, &painter, nullptr);
        painter.end();
        QVERIFY(isBlank(image));

        QTest::ignoreMessage(QtWarningMsg, "BorderProxyStyle::drawControl: painter == NULL");
        QWidget widget;
        style.drawControl(QStyle::CE_ShapedFrame, &option, nullptr, &widget);
    }
};

QTEST_MAIN(TestProxyStyles)
#include "tst_proxystyles.moc"
