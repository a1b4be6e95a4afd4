/*
 * Drives the icon-carrying buttons through their public calls and checks what comes out. For
 * drawing, redSquare() supplies a picture of one known colour and centre() reads the middle pixel
 * of the rendered widget. For fading, the tests follow GetIconOpacity() with retried checks,
 * because an animation advances only while the event loop runs. The remaining tests compare sizes
 * and positions, once the widgets are laid out, for the row of a CFancyButton and the two halves
 * of a CComboButton.
 */
#include "Button/ComboButton.h"
#include "Button/FancyButton.h"
#include "Button/IconButton.h"
#include "Button/PushButton.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

using namespace Tovalin;

namespace {
QPixmap redSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return pixmap;
}

// grab() renders the widget itself, so other windows on the screen do not matter. In a 30 by 30
// button the pixel read is (15, 15), inside a 16-pixel icon drawn in the middle.
QColor centre(QWidget &widget)
{
    return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
}
} // namespace

class TestIconButtons : public QObject
{
    Q_OBJECT

private slots:
    void iconDrawnOpaqueWithoutFading();
    void fadingStartsInvisible();
    void fadeOutFromReachedOpacity();
    void svgPixmapAtDevicePixelRatio();
    void fancyRowOrder_data();
    void fancyRowOrder();
    void comboButtonHalves();
};

// Without SetOpenAnimation(true) the icon has to be at full opacity from the first paint: an exact
// red leaves no room for blending with the background.
void TestIconButtons::iconDrawnOpaqueWithoutFading()
{
    CIconButton button;
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    button.SetPixmap(redSquare());
    button.resize(30, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(centre(button), QColor(Qt::red));
}

void TestIconButtons::fadingStartsInvisible()
{
    CIconButton button;
    button.SetOpenAnimation(true);
    button.SetPixmap(redSquare());
    button.resize(30, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(centre(button) != QColor(Qt::red));
    button.AnimateShow(true);
    // The end of the fade is awaited first, since below full opacity the red would be mixed with
    // the background and miss the exact comparison.
    QTRY_COMPARE(button.GetIconOpacity(), 1.0f);
    QCOMPARE(centre(button), QColor(Qt::red));
}

void TestIconButtons::fadeOutFromReachedOpacity()
{
    CIconButton button;
    button.SetOpenAnimation(true);
    button.AnimateShow(true);
    QTRY_VERIFY(button.GetIconOpacity() > 0.2f);
    button.AnimateShow(false);
    // Read before the event loop runs again, so a jump straight to zero on turning round would
    // show at once.
    const float reached = button.GetIconOpacity();
    QVERIFY(reached > 0.2f);
    QTest::qWait(30);
    // A fade-out that started over from full opacity could show here as a value above the one
    // reached.
    QVERIFY(button.GetIconOpacity() <= reached);
    QTRY_COMPARE(button.GetIconOpacity(), 0.0f);
    // The interrupted fade-in does not come back.
    QTest::qWait(250);
    QCOMPARE(button.GetIconOpacity(), 0.0f);
}

void TestIconButtons::svgPixmapAtDevicePixelRatio()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("square.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
               "<rect width='10' height='10' fill='#0000ff'/></svg>");
    // Closing writes out the buffered bytes, which SetPixmap() has to find in the file.
    file.close();
    CIconButton button;
    button.SetPixmap(path, QSize(20, 12));
    const qreal ratio = button.devicePixelRatioF();
    // The size asked for is in logical pixels: at a ratio of 2, 20 by 12 becomes a pixmap of 40 by
    // 24.
    QCOMPARE(button.GetPixmap().size(), QSize(int(20 * ratio), int(12 * ratio)));
    QCOMPARE(button.GetPixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

void TestIconButtons::fancyRowOrder_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("at the right end") << 0;
    QTest::newRow("at the left end") << 1;
}

void TestIconButtons::fancyRowOrder()
{
    QFETCH(int, direction);
    CFancyButton fancy;
    fancy.SetAlignDirectin(static_cast<CFancyButton::AlignDirection>(direction));
    QToolButton *first = fancy.AddButton(QStringLiteral("First"), QIcon(redSquare()));
    QToolButton *second = fancy.AddButton(QStringLiteral("Second"), QIcon(redSquare()));
    // The buttons belong to the fancy button and die with it, so the test must not delete them.
    QCOMPARE(first->parentWidget(), &fancy);
    QCOMPARE(first->size(), QSize(27, 27));
    QCOMPARE(first->iconSize(), QSize(16, 16));
    QCOMPARE(first->toolButtonStyle(), Qt::ToolButtonIconOnly);
    fancy.resize(300, 30);
    fancy.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fancy));
    // Newest first: space, second, first, 27-pixel spacer (mirrored for the left end).
    QVERIFY(second->x() < first->x());
    if (direction == 0) {
        // right() is the last column inside the button: 300 less the 27-pixel spacer puts it at
        // 272.
        QCOMPARE(first->geometry().right(), 300 - 27 - 1);
    } else {
        // The spacer fills columns 0 to 26, so the newest button starts at 27.
        QCOMPARE(second->x(), 27);
    }
    // Re-aligning forgets the buttons' places in the row, not the buttons.
    fancy.SetAlignDirectin(CFancyButton::AlignLeftEnd);
    // Two items leave room for the space and the spacer only; both buttons have lost their places.
    QCOMPARE(fancy.layout()->count(), 2);
    QCOMPARE(first->parentWidget(), &fancy);
}

void TestIconButtons::comboButtonHalves()
{
    CComboButton combo;
    combo.SetLText(QStringLiteral("Record"));
    QPixmap arrow(16, 16);
    arrow.fill(Qt::green);
    combo.LoadRIcon(QIcon(arrow));
    QCOMPARE(combo.GetLButton()->objectName(), QStringLiteral("m_ComboButton_left"));
    QCOMPARE(combo.GetRButton()->objectName(), QStringLiteral("m_ComboButton_right"));
    QCOMPARE(combo.GetLButton()->text(), QStringLiteral("Record"));
    QVERIFY(!combo.GetRButton()->icon().isNull());
    combo.resize(120, 30);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // The right half is a square of the combo's height, here 30.
    QCOMPARE(combo.GetRButton()->size(), QSize(30, 30));
    // The frame is as wide as its halves.
    QTRY_COMPARE(combo.width(), combo.GetLButton()->width() + combo.GetRButton()->width());

    // Higher than wide: the right half keeps its size.
    CComboButton narrow;
    narrow.GetRButton()->setFixedSize(22, 22);
    // Lifts the minimum size, which could otherwise stop the resize to a width of 20.
    narrow.setMinimumSize(0, 0);
    narrow.resize(20, 30);
    // Lets pending layout events run, so that the size compared is the settled one.
    QCoreApplication::processEvents();
    QCOMPARE(narrow.GetRButton()->size(), QSize(22, 22));
}

QTEST_MAIN(TestIconButtons)
#include "tst_iconbuttons.moc"
