/*
 * Checks that the icon font in the sample bundle can be drawn and that the loader puts glyph,
 * caption, tooltip and font onto buttons and labels. The bundle is registered first, in
 * initTestCase, because the tests share one loader instance that takes its font from it. Glyph
 * tests render into an image and count dark pixels, while style tests watch a widget through an
 * event filter. A style handed to the loader stays in the shared instance, so the test that sets
 * one also clears it.
 */
#include "foundation/IconFontLoader.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "common/TestSupport.h"

#include <QtCore/QResource>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QStyleFactory>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

const QString kFontPath = QStringLiteral(":/Quellex/Public/Images/Quellex.ttf");

// Counts the style changes a widget receives.
class StyleChangeCounter : public QObject
{
public:
    // Counting begins here, so style changes during the widget's construction are left out.
    explicit StyleChangeCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false passes the event on, so the widget still reacts to its new style.
        return false;
    }
};

// Draws the glyph in black at 48 pixels, centred on a white 64 by 64 image, and counts the pixels
// darker than mid-grey.
int inkedPixels(const QFont &font, QChar glyph)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which could be counted as ink without this fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont sized = font;
    sized.setPixelSize(48);
    painter.setFont(sized);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(glyph));
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 128;
    }
    return inked;
}

} // namespace

class TestIconFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fontHasEveryGlyph_data();
    void fontHasEveryGlyph();
    void loaderUsesTheBundleFont();
    void pushButton_data();
    void pushButton();
    void toolButtonAndLabel();
    void withoutHostStyleTheStyleStays();
    void givenStyleIsAppliedOnce();
    void fontIsACopy();
    void nullWidgets();
};

// A failure here ends the run, since Qt Test calls no test function after a failed initTestCase.
void TestIconFont::initTestCase()
{
    QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    QVERIFY(QFile::exists(kFontPath));
}

void TestIconFont::fontHasEveryGlyph_data()
{
    QTest::addColumn<int>("codePoint");
    for (int codePoint : {0xE61D, 0xE64E, 0xE64F, 0xE650, 0xE651, 0xE6AC, 0xE6C7, 0xE6C8, 0xE6E7})
        QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(codePoint, 4, 16).toUpper())) << codePoint;
}

void TestIconFont::fontHasEveryGlyph()
{
    QFETCH(int, codePoint);
    const QFont font = CIconFontLoader::Instance().GetIconFont();
    // inFont() only tells that the font maps the character; the pixel count shows that the mapping
    // leads to a visible shape.
    QVERIFY(QFontMetrics(font).inFont(QChar(codePoint)));
    const int inked = inkedPixels(font, QChar(codePoint));
    // A drawn outline, not an empty box or a speck.
    QVERIFY2(inked > 64 && inked < 64 * 64 / 2, qPrintable(QString::number(inked)));
}

// The size follows the application's default font. The last check compares addresses, so both
// calls must reach the same instance.
void TestIconFont::loaderUsesTheBundleFont()
{
    const QFont font = CIconFontLoader::Instance().GetIconFont();
    QCOMPARE(font.family(), QStringLiteral("Quellex"));
    QCOMPARE(font.pointSizeF(), QFont().pointSizeF());
    QCOMPARE(font.weight(), int(QFont::Normal));
    QVERIFY(!font.italic());
    QCOMPARE(&CIconFontLoader::Instance(), &CIconFontLoader::Instance());
}

void TestIconFont::pushButton_data()
{
    QTest::addColumn<bool>("iconOnly");
    QTest::addColumn<QString>("text");
    QTest::newRow("glyph and caption") << false << QString(QChar(0xE6E7)) + QStringLiteral("Close");
    QTest::newRow("glyph only") << true << QString(QChar(0xE6E7));
}

// The caption becomes the tooltip in both rows, so an icon-only button still names its action.
void TestIconFont::pushButton()
{
    QFETCH(bool, iconOnly);
    QFETCH(QString, text);
    CPushButton button;
    CIconFontLoader::Instance().SetIcon(&button, QChar(0xE6E7), QStringLiteral("Close"), iconOnly);
    QCOMPARE(button.text(), text);
    QCOMPARE(button.toolTip(), QStringLiteral("Close"));
    QCOMPARE(button.font().family(), QStringLiteral("Quellex"));
}

void TestIconFont::toolButtonAndLabel()
{
    CToolButton tool;
    CIconFontLoader::Instance().SetIcon(&tool, QChar(0xE6AC), QStringLiteral("More"), true);
    QCOMPARE(tool.text(), QString(QChar(0xE6AC)));
    QCOMPARE(tool.toolTip(), QStringLiteral("More"));
    QCOMPARE(tool.font().family(), QStringLiteral("Quellex"));
    // The second call replaces the whole text; the first glyph must not remain in front.
    CIconFontLoader::Instance().SetIcon(&tool, QChar(0xE6C7), QStringLiteral("Zoom in"), false);
    QCOMPARE(tool.text(), QString(QChar(0xE6C7)) + QStringLiteral("Zoom in"));

    CLabel label;
    CIconFontLoader::Instance().SetIcon(&label, QChar(0xE61D), QStringLiteral("Filter"));
    QCOMPARE(label.text(), QString(QChar(0xE61D)));
    QCOMPARE(label.toolTip(), QStringLiteral("Filter"));
    QCOMPARE(label.font().family(), QStringLiteral("Quellex"));
}

void TestIconFont::withoutHostStyleTheStyleStays()
{
    QVERIFY(!QStyleFactory::keys().contains(QStringLiteral("CVornIconFontStyle"), Qt::CaseInsensitive));
    CPushButton button;
    QStyle *before = button.style();
    StyleChangeCounter changes(&button);
    CIconFontLoader::Instance().SetIcon(&button, QChar(0xE64E), QStringLiteral("HomePage"), false);
    QCOMPARE(button.style(), before);
    // Setting the font sends a FontChange event, which the counter ignores.
    QCOMPARE(changes.count, 0);
}

void TestIconFont::givenStyleIsAppliedOnce()
{
    // Declared before the button, so the style outlives the widget that uses it.
    QCommonStyle style;
    CIconFontLoader::Instance().SetStyle(&style);
    CToolButton button;
    StyleChangeCounter changes(&button);
    CIconFontLoader::Instance().SetIcon(&button, QChar(0xE650), QStringLiteral("Next"), true);
    QCOMPARE(button.style(), &style);
    QCOMPARE(changes.count, 1);
    // The style is already in place; setting it again would send another StyleChange event and
    // raise the count to 2.
    CIconFontLoader::Instance().SetIcon(&button, QChar(0xE651), QStringLiteral("LastPage"), true);
    QCOMPARE(changes.count, 1);

    // The loader has to drop its pointer before the local style goes out of scope. A widget set up
    // afterwards keeps the style it had.
    CIconFontLoader::Instance().SetStyle(nullptr);
    CLabel label;
    QStyle *before = label.style();
    CIconFontLoader::Instance().SetIcon(&label, QChar(0xE64F), QStringLiteral("Previous"));
    QCOMPARE(label.style(), before);
    // The button keeps the style it was given; the loader never deletes it.
    QCOMPARE(button.style(), &style);
    button.setStyle(nullptr);
}

void TestIconFont::fontIsACopy()
{
    // Changes to the returned font must not show in the label that the loader sets up next.
    QFont copy = CIconFontLoader::Instance().GetIconFont();
    copy.setPointSize(40);
    copy.setItalic(true);
    CLabel label;
    CIconFontLoader::Instance().SetIcon(&label, QChar(0xE6C8), QString());
    QCOMPARE(label.font().pointSizeF(), QFont().pointSizeF());
    QVERIFY(!label.font().italic());
}

void TestIconFont::nullWidgets()
{
    Test::WarningCollector warnings;
    // The casts choose the overload, as a bare nullptr would fit each of them. Each call is
    // expected to add one warning.
    CIconFontLoader::Instance().SetIcon(static_cast<CLabel *>(nullptr), QChar(0xE6E7), QString());
    CIconFontLoader::Instance().SetIcon(static_cast<CPushButton *>(nullptr), QChar(0xE6E7), QString(), true);
    CIconFontLoader::Instance().SetIcon(static_cast<CToolButton *>(nullptr), QChar(0xE6E7), QString(), true);
    QCOMPARE(warnings.messages().size(), 3);
    QVERIFY(warnings.contains(QStringLiteral("CIconFontLoader::SetIcon: ")));
}

QTEST_MAIN(TestIconFont)
#include "tst_iconfont.moc"
