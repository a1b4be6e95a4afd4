/*
 * Runs the button kinds derived from CPushButton through their visible differences: width bounds,
 * link colours and underline, dashed border, and the delayed release signal. initTestCase writes
 * clearly distinct colours into the shared property singletons, and the later tests compare
 * palettes and grabbed pixels with exactly those values. Functions ending in _data fill a table,
 * and the function of the same name runs once for each row. Widgets are shown and waited for
 * before they are painted or clicked, so the checks see a real window.
 */
#include "Button/CommandButton.h"
#include "Button/DashedPushButton.h"
#include "Button/DelayButton.h"
#include "Button/DropDownPushButton.h"
#include "Button/DropDownTextButton.h"
#include "Button/FunctionButton.h"
#include "Button/IconDefaultPushButton.h"
#include "Button/IconPushButton.h"
#include "Button/IconTextPushButton.h"
#include "Button/LinkButton.h"
#include "Button/PrimaryButton.h"
#include "Button/SecondCommandButton.h"
#include "Button/TabPushButton.h"
#include "Button/TextWidth_p.h"
#include "Button/ToolIconButton.h"
#include "foundation/ButtonProperty.h"
#include "foundation/StyleProperty.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Tovalin;

using Factory = std::function<CPushButton *()>;
// Test table columns are stored in a QVariant, so the factory type has to be declared as a
// metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Factory)

class TestVariants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typesAndWidthBounds_data();
    void typesAndWidthBounds();
    void linkColours_data();
    void linkColours();
    void linkUnderlineOnlyWhileHovered_data();
    void linkUnderlineOnlyWhileHovered();
    void disabledLinkKeepsPalette();
    void dashedBorder();
    void delaySignalAfterQuietTime();
    void delayWaitsWhileChecked();
};

void TestVariants::initTestCase()
{
    // The singletons outlive each test function and nothing here puts the old colours back, so
    // these values hold for the whole run. No two are equal, so a mixed-up colour fails a
    // comparison.
    CButtonProperty &links = CButtonProperty::Instance();
    links.m_linkButtonDefaultColor = QColor(0, 0, 200);
    links.m_linkButtonDefaultPressColor = QColor(0, 0, 100);
    links.m_linkButtonInfoColor = QColor(0, 200, 0);
    links.m_linkButtonInfoPressColor = QColor(0, 100, 0);
    links.m_linkButtonVisitedColor = QColor(200, 0, 200);
    CStyleProperty::Instance().m_dashedColorNor = QColor(255, 0, 0);
    CStyleProperty::Instance().m_dashedColorDis = QColor(0, 255, 0);
}

void TestVariants::typesAndWidthBounds_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("minWidth"); // -1: no automatic width
// One class name gives the row name, the factory and the expected meta object name, which includes
// the namespace. The factory creates its button when called, so filling the table builds no
// widgets.
#define ROW(Class, min) \
    QTest::newRow(#Class) << Factory([] { return new Class; }) << QStringLiteral("Tovalin::" #Class) << (min)
    ROW(CPrimaryButton, 96);
    ROW(CCommandButton, 96);
    ROW(CSecondCommandButton, 96);
    ROW(CFunctionButton, 96);
    ROW(CTabPushButton, 96);
    ROW(CToolIconButton, 96);
    ROW(CIconPushButton, 96);
    ROW(CDelayButton, 96);
    ROW(CIconDefaultPushButton, 0);
    ROW(CIconTextPushButton, 0);
    ROW(CDropDownPushButton, 0);
    ROW(CDropDownTextButton, 0);
    ROW(CDashedPushButton, 0);
    ROW(CLinkButton, -1);
#undef ROW
}

void TestVariants::typesAndWidthBounds()
{
    QFETCH(Factory, make);
    QFETCH(QString, className);
    QFETCH(int, minWidth);

    // The button has no parent, so the unique_ptr is its sole owner.
    std::unique_ptr<CPushButton> button(make());
    // A class without its own Q_OBJECT would report the name of its base here.
    QCOMPARE(QString::fromLatin1(button->metaObject()->className()), className);
    button->setText(QStringLiteral("ok"));
    // 333 lies above both upper bounds, 192 and 256, so a button still this wide afterwards has
    // had no automatic width applied.
    button->resize(333, 30);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    // repaint() paints at once, whereas update() would only queue a paint, so the width is read
    // after a paint with the current text.
    button->repaint();
    // With a text advance of 20 the fitted width is 52: a row with minimum 96 then expects 96, and
    // a row with minimum 0 expects 52.
    const int fitted = TextAdvance(button->fontMetrics(), QStringLiteral("ok")) + 32;
    if (minWidth < 0)
        QCOMPARE(button->width(), 333);
    else
        QCOMPARE(button->width(), qMax(fitted, minWidth));

    // The wide kinds stop at 256, the others at 192.
    button->setText(QString(80, QLatin1Char('W')));
    button->repaint();
    // Even at 4 pixels a letter, 80 letters need 320 + 32 pixels, beyond either upper bound. The
    // link row, -1, has no bound to check.
    if (minWidth >= 0)
        QCOMPARE(button->width(), minWidth == 0 ? 256 : 192);
}

void TestVariants::linkColours_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("default") << 0 << false << QColor(0, 0, 200);
    QTest::newRow("default pressed") << 0 << true << QColor(0, 0, 100);
    QTest::newRow("info") << 1 << false << QColor(0, 200, 0);
    QTest::newRow("info pressed") << 1 << true << QColor(0, 100, 0);
    QTest::newRow("visited") << 2 << false << QColor(200, 0, 200);
    // A visited link keeps its colour while pressed, unlike the other two modes.
    QTest::newRow("visited pressed") << 2 << true << QColor(200, 0, 200);
}

void TestVariants::linkColours()
{
    QFETCH(int, mode);
    QFETCH(bool, pressed);
    QFETCH(QColor, expected);

    CLinkButton link;
    link.setText(QStringLiteral("Open"));
    link.setMode(static_cast<CLinkButton::Mode>(mode));
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    // setDown gives the pressed look without a mouse event, and the link stays down for the paint
    // that follows.
    if (pressed)
        link.setDown(true);
    link.repaint();
    // Both colour groups must match, so the link looks the same whether or not its window is
    // active.
    QCOMPARE(link.palette().color(QPalette::Active, QPalette::ButtonText), expected);
    QCOMPARE(link.palette().color(QPalette::Inactive, QPalette::ButtonText), expected);
}

void TestVariants::linkUnderlineOnlyWhileHovered_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("centre") << int(Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight);
}

void TestVariants::linkUnderlineOnlyWhileHovered()
{
    QFETCH(int, alignment);

    CLinkButton link;
    // With no border and a transparent background, a border line cannot be taken for the
    // underline.
    link.setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    link.setText(QStringLiteral("Underlined"));
    link.setTextAlignment(Qt::Alignment(alignment));
    link.setFixedSize(200, 30);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));

    const QRect tight = link.fontMetrics().tightBoundingRect(link.text());
    // For ink 10 pixels high, the gap below centred text is 10; less 1 that is 9, so the underline
    // is expected at y 21.
    const int y = int(30 - ((30 - tight.height()) * 0.5 - 1.0));
    int x = 0;
    // For ink 60 pixels wide in the 200 pixel field, x is 0 at the left, 70 centred and 140 at the
    // right.
    if (alignment == Qt::AlignHCenter)
        x = (200 - tight.width()) / 2;
    else if (alignment == Qt::AlignRight)
        x = 200 - tight.width();
    auto underlined = [&](const QImage &image) {
        // Its start and its end, clear of the text itself.
        return image.pixelColor(x + 1, y) == QColor(0, 0, 200)
            && image.pixelColor(x + tight.width() - 2, y) == QColor(0, 0, 200);
    };
    QVERIFY(!underlined(link.grab().toImage()));
    // Sets the flag behind underMouse() directly, so the result does not depend on where the real
    // pointer is.
    link.setAttribute(Qt::WA_UnderMouse, true);
    QVERIFY(underlined(link.grab().toImage()));
}

void TestVariants::disabledLinkKeepsPalette()
{
    CLinkButton link;
    link.setText(QStringLiteral("Off"));
    const QColor before = link.palette().color(QPalette::Active, QPalette::ButtonText);
    // Disabled before the first show, so no paint in the enabled state can put the link colour
    // into the palette.
    link.setEnabled(false);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    link.repaint();
    QCOMPARE(link.palette().color(QPalette::Active, QPalette::ButtonText), before);
}

void TestVariants::dashedBorder()
{
    CDashedPushButton button;
    button.setStyleSheet(QStringLiteral("border:none;background:white;"));
    button.setText(QStringLiteral("Add"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QImage image = button.grab().toImage();
    // The width comes from the image, because the button chooses its own width from its text.
    const int w = image.width();
    const QColor red(255, 0, 0);
    // 2-pixel dashes, 2-pixel gaps from x 2 along the top edge; corners open.
    QCOMPARE(image.pixelColor(0, 0) == red, false);
    QCOMPARE(image.pixelColor(2, 0), red);
    QCOMPARE(image.pixelColor(3, 0), red);
    QVERIFY(image.pixelColor(4, 0) != red);
    QVERIFY(image.pixelColor(5, 0) != red);
    QCOMPARE(image.pixelColor(6, 0), red);
    QCOMPARE(image.pixelColor(w - 1, 2), red);
    QCOMPARE(image.pixelColor(0, 1), red);

    // The same dash pixel must change to the disabled colour.
    button.setEnabled(false);
    image = button.grab().toImage();
    QCOMPARE(image.pixelColor(2, 0), QColor(0, 255, 0));
}

void TestVariants::delaySignalAfterQuietTime()
{
    CDelayButton button(QStringLiteral("Step"), nullptr);
    QCOMPARE(button.ResponseTime(), 2000);
    button.SetResponseTime(150);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // Two clicks in quick succession must end in one delayed signal, although clicked() fires for
    // both.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(delayed.count(), 0);
    QTRY_COMPARE(delayed.count(), 1);
    // 400 ms is more than twice the response time, so a second delayed signal would have arrived
    // by then.
    QTest::qWait(400);
    QCOMPARE(delayed.count(), 1);
}

void TestVariants::delayWaitsWhileChecked()
{
    CDelayButton button(QStringLiteral("Hold"), nullptr);
    button.setCheckable(true);
    button.SetResponseTime(50);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(button.isChecked());
    // Six times the response time passes, yet the signal stays back while the button is checked;
    // unchecking lets it come.
    QTest::qWait(300);
    QCOMPARE(delayed.count(), 0);
    button.setChecked(false);
    QTRY_COMPARE(delayed.count(), 1);
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file.
QTEST_MAIN(TestVariants)
#include "tst_variants.moc"
