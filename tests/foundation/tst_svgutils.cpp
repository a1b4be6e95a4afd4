/*
 * Tests colour blending, the rendering of SVG data at a device pixel ratio, the rewriting of fill
 * attributes in SVG text, the stacking of drawings, the pixmap cache and the GIF scale. Small SVGs
 * held as byte arrays are passed in directly or first written to a temporary directory for the
 * overloads that take a path. Rendered results are judged by size and by single pixels whose
 * colour tells which layer or quarter was drawn there. Rewritten SVGs are parsed again and checked
 * attribute by attribute, so most checks do not depend on how the XML is laid out.
 */
#include "foundation/ColorUtils.h"
#include "foundation/SvgUtils.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

using namespace Tovalin;

namespace {

// A red square with a green top-left quarter, on a 10 x 20 canvas so that a
// square pixmap shows whether the drawing is stretched.
const QByteArray kQuarterSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='0 0 10 20'>"
    "<rect width='10' height='20' fill='#ff0000'/>"
    "<rect width='5' height='10' fill='#00ff00'/></svg>";

// A blue square in the middle of a 24 x 24 canvas.
const QByteArray kCentreSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
    "<rect x='8' y='8' width='8' height='8' fill='#0000ff'/></svg>";

// One element for each case of the rewriting tests: "a" and "g" carry both fill attributes, "b"
// carries neither, and "r" has its fill only inside style. The opacity is written "1" on one and
// "1.0" on the other, which matters where it is matched as text.
const QByteArray kFillSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'>"
    "<path id='a' d='M0 0h4v4z' fill='#000000' fill-opacity='1'/>"
    "<path id='b' d='M0 0h4v4z'/>"
    "<g id='g' fill='#123456' fill-opacity='1.0'><rect id='r' width='1' height='1' style='fill:#ff0000'/></g>"
    "</svg>";

// Walks the tree with an explicit stack until it meets the id. The results in angle brackets keep
// three failures apart: text that does not parse, an element without the attribute, and no element
// with that id. The last child is visited first, so ids have to be unique within a fixture.
QString attribute(const QByteArray &svg, const QString &id, const QString &name)
{
    QDomDocument document;
    if (!document.setContent(svg))
        return QStringLiteral("<unparsed>");
    QVector<QDomElement> pending{document.documentElement()};
    while (!pending.isEmpty()) {
        const QDomElement element = pending.takeLast();
        if (element.attribute(QStringLiteral("id")) == id)
            return element.hasAttribute(name) ? element.attribute(name) : QStringLiteral("<none>");
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
    return QStringLiteral("<no element>");
}

// Returns an empty path on failure, which callers can check before use. The QFile closes as the
// function returns, so the bytes are flushed before anyone opens the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QRgb pixel(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixel(x, y);
}

} // namespace

// Qt Test runs each private slot as a test, apart from the _data slots, which supply the rows for
// the slot of the same stem. The class has no members, so each test builds its own files and
// pixmaps.
class TestSvgUtils : public QObject
{
    Q_OBJECT
private slots:
    void colorOverlap_data();
    void colorOverlap();
    void colorOverlapValues_data();
    void colorOverlapValues();
    void svgAtRatio_data();
    void svgAtRatio();
    void svgFromFileAndBadInput();
    void setSvgimg();
    void transColor_data();
    void transColor();
    void transOpacity_data();
    void transOpacity();
    void pathOverloadsReadFiles();
    void svgOverlapOnPixmap();
    void svgOverlapOfTwoFiles();
    void cachedPixmap();
    void gifScale_data();
    void gifScale();
};

void TestSvgUtils::colorOverlap_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("expected");

    // Worked for red: 231 * 0.8 + 255 * 0.2 = 235.8, which rounds to 236.
    QTest::newRow("white 20% over brand") << QColor(231, 37, 40) << QColor(255, 255, 255, 51) << QColor(236, 81, 83);
    QTest::newRow("black alpha 26 over brand") << QColor(231, 37, 40) << QColor(0, 0, 0, 26) << QColor(207, 33, 36);
    QTest::newRow("transparent top gives base") << QColor(231, 37, 40, 200) << QColor(9, 9, 9, 0) << QColor(231, 37, 40, 200);
    // The resulting alpha is 0 here, so dividing the colour by it is impossible; the expected
    // result is zero in all four channels, not either input colour.
    QTest::newRow("two transparent") << QColor(10, 20, 30, 0) << QColor(40, 50, 60, 0) << QColor(0, 0, 0, 0);
    QTest::newRow("opaque top wins") << QColor(231, 37, 40) << QColor(1, 2, 3) << QColor(1, 2, 3);
    // The colour must come through undimmed: the weighted sum is divided by the resulting alpha,
    // which here equals the top's own.
    QTest::newRow("over transparent base") << QColor(0, 0, 0, 0) << QColor(100, 150, 200, 128) << QColor(100, 150, 200, 128);
    // With a = 128 / 255 = 0.502, the resulting alpha is a + a * (1 - a) = 0.752, or 192 of 255.
    // White's share is 0.502 / 0.752, which gives 170 in each channel.
    QTest::newRow("both half") << QColor(0, 0, 0, 128) << QColor(255, 255, 255, 128) << QColor(170, 170, 170, 192);
}

void TestSvgUtils::colorOverlap()
{
    QFETCH(QColor, base);
    QFETCH(QColor, top);
    QFETCH(QColor, expected);
    const QColor result = ColorOverlap(base, top);
    QVERIFY(result.isValid());
    // Compared as 8-bit rgba, because QColor's own equality also looks at the colour spec and the
    // 16-bit channels.
    QCOMPARE(result.rgba(), expected.rgba());
}

void TestSvgUtils::colorOverlapValues_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<int>("channel");
    QTest::addColumn<float>("opacity");
    QTest::addColumn<QColor>("expected");

    const QColor brand(231, 37, 40);
    QTest::newRow("white 0.2") << brand << 255 << 0.2f << QColor(236, 81, 83);
    // The opacity is not first rounded to an 8-bit alpha: 231 * 0.9 = 207.9 gives 208, while alpha
    // 26 (about 0.102) gives 207 in the test above.
    QTest::newRow("black 0.1") << brand << 0 << 0.1f << QColor(208, 33, 36);
    // 2.5 rounds away from zero to 3 (not to the even 2), 0.5 to 1.
    QTest::newRow("half rounds up") << QColor(0, 0, 0) << 5 << 0.5f << QColor(3, 3, 3);
    QTest::newRow("half of one") << QColor(0, 0, 0) << 1 << 0.5f << QColor(1, 1, 1);
    QTest::newRow("3.5 rounds to 4") << QColor(0, 0, 0) << 7 << 0.5f << QColor(4, 4, 4);
    QTest::newRow("opacity 0 keeps base") << QColor(1, 2, 3, 40) << 200 << 0.0f << QColor(1, 2, 3, 40);
    QTest::newRow("opacity 1 gives top") << brand << 17 << 1.0f << QColor(17, 17, 17);
    QTest::newRow("transparent base, opacity 0") << QColor(5, 5, 5, 0) << 9 << 0.0f << QColor(0, 0, 0, 0);
    // From here on the input is out of range, and a default QColor, which is invalid, stands for
    // the expected refusal.
    QTest::newRow("channel out of range") << brand << 256 << 0.5f << QColor();
    QTest::newRow("negative channel") << brand << -1 << 0.5f << QColor();
    QTest::newRow("opacity above 1") << brand << 10 << 1.5f << QColor();
    // NaN compares false with everything, so a test for "below 0 or above 1" alone would let it
    // through.
    QTest::newRow("opacity not a number") << brand << 10 << std::numeric_limits<float>::quiet_NaN() << QColor();
}

void TestSvgUtils::colorOverlapValues()
{
    QFETCH(QColor, base);
    QFETCH(int, channel);
    QFETCH(float, opacity);
    QFETCH(QColor, expected);
    const QColor result = ColorOverlap(base, channel, channel, channel, opacity);
    // Validity comes first, because an invalid QColor still reports opaque black from rgba() and
    // could pass for a real result.
    QCOMPARE(result.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(result.rgba(), expected.rgba());
}

void TestSvgUtils::svgAtRatio_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("16 at 1") << QSize(16, 16) << 1.0 << QSize(16, 16);
    QTest::newRow("16 at 1.25") << QSize(16, 16) << 1.25 << QSize(20, 20);
    // The pixel size is truncated, not rounded: 15 * 1.25 = 18.75 becomes 18, and in the 15 x 9
    // row 22.5 and 13.5 become 22 and 13.
    QTest::newRow("15 at 1.25 cut off") << QSize(15, 15) << 1.25 << QSize(18, 18);
    QTest::newRow("16 at 1.5") << QSize(16, 16) << 1.5 << QSize(24, 24);
    QTest::newRow("15 x 9 at 1.5") << QSize(15, 9) << 1.5 << QSize(22, 13);
    QTest::newRow("16 at 2") << QSize(16, 16) << 2.0 << QSize(32, 32);
    QTest::newRow("24 x 12 at 2") << QSize(24, 12) << 2.0 << QSize(48, 24);
}

void TestSvgUtils::svgAtRatio()
{
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);

    const QPixmap pixmap = GetSvgImageByDPR(kQuarterSvg, size, ratio);
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Stretched over the whole pixmap: the green quarter is the top-left
    // quarter whatever the aspect ratio, red fills the far corner.
    QCOMPARE(pixel(pixmap, 0, 0), qRgb(0, 255, 0));
    // Two pixels inside the edge of the quarter, clear of blended pixels. At 22 x 13 the green
    // ends at 11 and 6.5, and the pixel read is (9, 4).
    QCOMPARE(pixel(pixmap, pixels.width() / 2 - 2, pixels.height() / 2 - 2), qRgb(0, 255, 0));
    QCOMPARE(pixel(pixmap, pixels.width() - 1, pixels.height() - 1), qRgb(255, 0, 0));
    QCOMPARE(pixel(pixmap, pixels.width() - 1, 0), qRgb(255, 0, 0));
}

void TestSvgUtils::svgFromFileAndBadInput()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("quarter.svg"), kQuarterSvg);
    QVERIFY(!path.isEmpty());
    const QPixmap fromFile = GetSvgImageByDPR(path, QSize(16, 16), 1.5);
    QCOMPARE(fromFile.size(), QSize(24, 24));
    QCOMPARE(pixel(fromFile, 0, 0), qRgb(0, 255, 0));

    // An unreadable file still gives a pixmap of the requested size and ratio, only fully
    // transparent, so a caller's layout holds. Unparsable data below does the same.
    const QPixmap missing = GetSvgImageByDPR(dir.filePath(QStringLiteral("missing.svg")), QSize(8, 8), 2.0);
    QCOMPARE(missing.size(), QSize(16, 16));
    QCOMPARE(missing.devicePixelRatio(), 2.0);
    QCOMPARE(qAlpha(pixel(missing, 8, 8)), 0);

    const QPixmap garbage = GetSvgImageByDPR(QByteArray("<svg <<"), QSize(8, 8), 1.0);
    QCOMPARE(garbage.size(), QSize(8, 8));
    QCOMPARE(qAlpha(pixel(garbage, 4, 4)), 0);

    // An empty size or a negative ratio leaves no valid pixel size, and a null pixmap comes back
    // instead of a transparent one.
    QVERIFY(GetSvgImageByDPR(kQuarterSvg, QSize(0, 0), 1.0).isNull());
    QVERIFY(GetSvgImageByDPR(kQuarterSvg, QSize(16, 16), -1.0).isNull());
}

void TestSvgUtils::setSvgimg()
{
    // The colour's alpha of 128 must not show up in the output: fill takes only the rgb part, and
    // the opacity comes from the separate argument.
    const QByteArray result = SetSvgimg(kFillSvg, 0.4, QColor(0, 255, 0, 128));
    QCOMPARE(attribute(result, "a", "fill"), QStringLiteral("#00ff00"));
    QCOMPARE(attribute(result, "a", "fill-opacity"), QStringLiteral("0.4"));
    // Attributes are replaced where they exist and not added elsewhere, so "b" keeps the default
    // fill and "r" keeps its style.
    QCOMPARE(attribute(result, "b", "fill"), QStringLiteral("<none>"));
    QCOMPARE(attribute(result, "b", "fill-opacity"), QStringLiteral("<none>"));
    QCOMPARE(attribute(result, "g", "fill"), QStringLiteral("#00ff00"));
    QCOMPARE(attribute(result, "g", "fill-opacity"), QStringLiteral("0.4"));
    QCOMPARE(attribute(result, "r", "fill"), QStringLiteral("<none>"));
    QCOMPARE(attribute(result, "r", "style"), QStringLiteral("fill:#ff0000"));
    // Written back with one space per level.
    QVERIFY(result.contains("\n <path"));
    QVERIFY(result.contains("\n  <rect"));

    // trimmed() lets output that is only whitespace count as empty.
    QVERIFY(SetSvgimg(QByteArray("not xml"), 1.0, Qt::red).trimmed().isEmpty());
}

void TestSvgUtils::transColor_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<bool>("asColor");
    QTest::addColumn<QString>("oldColor");
    QTest::addColumn<QString>("newColor");
    QTest::addColumn<QString>("expected");

    QTest::newRow("colour, lower case") << "#ff0000" << true << "#ff0000" << "#00ff00" << "#00ff00";
    // The QColor overload looks for the lower-case #rrggbb text of the old colour. "#FF0000" and
    // "red" are the same colour but different text, so both stay as they were.
    QTest::newRow("colour, upper case misses") << "#FF0000" << true << "#ff0000" << "#00ff00" << "#FF0000";
    QTest::newRow("colour, name misses") << "red" << true << "#ff0000" << "#00ff00" << "red";
    // "#80ABCDEF" parses as alpha 80 and rgb ABCDEF; the alpha is dropped on writing, and the
    // digits come out in lower case.
    QTest::newRow("colour writes #rrggbb") << "#123456" << true << "#123456" << "#80ABCDEF" << "#abcdef";
    QTest::newRow("text, exact") << "#FF0000" << false << "#FF0000" << "blue" << "blue";
    QTest::newRow("text, case differs") << "#FF0000" << false << "#ff0000" << "blue" << "#FF0000";
    // The string overload writes the new text as given, without turning "#FFF" into six digits.
    QTest::newRow("text, name") << "red" << false << "red" << "#FFF" << "#FFF";
}

void TestSvgUtils::transColor()
{
    QFETCH(QString, fill);
    QFETCH(bool, asColor);
    QFETCH(QString, oldColor);
    QFETCH(QString, newColor);
    QFETCH(QString, expected);

    // One arg() call fills both places marked %1, so a group and its child carry the same fill and
    // both depths must be rewritten. "q" has no fill and must not gain one.
    const QByteArray svg = QStringLiteral("<svg><g id='g' fill='%1'><path id='p' fill='%1'/><path id='q'/></g></svg>")
                               .arg(fill)
                               .toUtf8();
    const QByteArray result = asColor ? TransSvgimgColor(svg, QColor(oldColor), QColor(newColor))
                                      : TransSvgimgColor(svg, oldColor, newColor);
    QCOMPARE(attribute(result, "g", "fill"), expected);
    QCOMPARE(attribute(result, "p", "fill"), expected);
    QCOMPARE(attribute(result, "q", "fill"), QStringLiteral("<none>"));
}

void TestSvgUtils::transOpacity_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1 to 0.4") << "1" << 1.0 << 0.4 << "0.4";
    // The old opacity is matched as text in its shortest form: 1.0 is looked up as "1", so a
    // written "1.0" is left alone although the numbers are equal.
    QTest::newRow("1.0 is not 1") << "1.0" << 1.0 << 0.4 << "1.0";
    QTest::newRow("0.5 to 0.25") << "0.5" << 0.5 << 0.25 << "0.25";
    QTest::newRow(".5 is not 0.5") << ".5" << 0.5 << 0.25 << ".5";
    // The number is formatted with six significant digits, so 1.0 / 3 becomes "0.333333" and
    // matches.
    QTest::newRow("six digits") << "0.333333" << 1.0 / 3 << 1.0 << "1";
}

void TestSvgUtils::transOpacity()
{
    QFETCH(QString, written);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, expected);
    const QByteArray svg = QStringLiteral("<svg><path id='p' fill-opacity='%1'/></svg>").arg(written).toUtf8();
    QCOMPARE(attribute(TransSvgimgOpacity(svg, from, to), "p", "fill-opacity"), expected);
}

void TestSvgUtils::pathOverloadsReadFiles()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("fill.svg"), kFillSvg);
    QVERIFY(!path.isEmpty());
    QCOMPARE(SetSvgimg(path, 0.5, Qt::blue), SetSvgimg(kFillSvg, 0.5, Qt::blue));
    QCOMPARE(TransSvgimgColor(path, QColor(Qt::black), QColor(Qt::white)),
             TransSvgimgColor(kFillSvg, QColor(Qt::black), QColor(Qt::white)));
    QCOMPARE(TransSvgimgColor(path, QStringLiteral("#123456"), QStringLiteral("#654321")),
             TransSvgimgColor(kFillSvg, QStringLiteral("#123456"), QStringLiteral("#654321")));
    QCOMPARE(TransSvgimgOpacity(path, 1.0, 0.3), TransSvgimgOpacity(kFillSvg, 1.0, 0.3));
    // Equal results alone would also pass if neither overload changed anything, so one attribute
    // is checked for the new value.
    QCOMPARE(attribute(TransSvgimgOpacity(path, 1.0, 0.3), "a", "fill-opacity"), QStringLiteral("0.3"));

    const QString missing = dir.filePath(QStringLiteral("missing.svg"));
    QVERIFY(SetSvgimg(missing, 0.5, Qt::blue).trimmed().isEmpty());
    QVERIFY(TransSvgimgOpacity(missing, 1.0, 0.3).trimmed().isEmpty());
}

void TestSvgUtils::svgOverlapOnPixmap()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("centre.svg"), kCentreSvg);
    // The base is larger than the result on purpose, with red over just its top-left 24 x 24. Were
    // it scaled down instead of cropped, the red would end at 18 and (23, 23) would be blue.
    QPixmap base(32, 32);
    base.fill(Qt::blue);
    {
        // The scope ends the painter before the pixmap is handed on, as painting on it must be
        // finished by then.
        QPainter painter(&base);
        painter.fillRect(0, 0, 24, 24, Qt::red);
    }
    const QPixmap result = SvgOverlap(base, path);
    QCOMPARE(result.size(), QSize(24, 24));
    QCOMPARE(result.devicePixelRatio(), 1.0);
    // Only the base's top-left 24 x 24 (all red) shows under the SVG.
    QCOMPARE(pixel(result, 0, 0), qRgb(255, 0, 0));
    QCOMPARE(pixel(result, 23, 23), qRgb(255, 0, 0));
    QCOMPARE(pixel(result, 12, 12), qRgb(0, 0, 255));

    // A null base counts as a transparent one: the SVG is still drawn, and the corner it does not
    // cover has alpha 0.
    const QPixmap noBase = SvgOverlap(QPixmap(), path);
    QCOMPARE(qAlpha(pixel(noBase, 0, 0)), 0);
    QCOMPARE(pixel(noBase, 12, 12), qRgb(0, 0, 255));
}

void TestSvgUtils::svgOverlapOfTwoFiles()
{
    QTemporaryDir dir;
    const QString under = writeFile(dir, QStringLiteral("quarter.svg"), kQuarterSvg);
    const QString over = writeFile(dir, QStringLiteral("centre.svg"), kCentreSvg);
    const QPixmap result = SvgOverlap(under, over);
    QCOMPARE(result.size(), QSize(24, 24));
    QCOMPARE(pixel(result, 0, 0), qRgb(0, 255, 0));
    // Red in the far corner shows that the 10 x 20 drawing was enlarged to the 24 x 24 canvas; at
    // its own size it would leave this pixel transparent.
    QCOMPARE(pixel(result, 23, 23), qRgb(255, 0, 0));
    QCOMPARE(pixel(result, 12, 12), qRgb(0, 0, 255));

    const QPixmap missing = SvgOverlap(dir.filePath(QStringLiteral("none.svg")), over);
    QCOMPARE(qAlpha(pixel(missing, 0, 0)), 0);
    QCOMPARE(pixel(missing, 12, 12), qRgb(0, 0, 255));
}

void TestSvgUtils::cachedPixmap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("later.png"));
    // This miss must not be remembered, because the same path has to load once the file exists.
    QVERIFY(QStringCovertPixmap(path).isNull());

    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path));
    const QPixmap first = QStringCovertPixmap(path);
    QCOMPARE(first.size(), QSize(6, 4));
    QPixmap cached;
    // The path itself is the cache key.
    QVERIFY(QPixmapCache::find(path, &cached));

    QVERIFY(QFile::remove(path));
    // With the file gone, only the cache can supply the pixmap; an equal cacheKey() shows it is
    // the same one and not a fresh load.
    QCOMPARE(QStringCovertPixmap(path).cacheKey(), first.cacheKey());
}

void TestSvgUtils::gifScale_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("scale");
    QTest::newRow("72") << 72.0 << 1;
    QTest::newRow("96") << 96.0 << 1;
    QTest::newRow("144") << 144.0 << 1;
    // The rows sit on both sides of each step, 192 and 193, then 288 and 289. The scale goes from
    // 1 straight to 3; no row expects 2.
    QTest::newRow("192") << 192.0 << 1;
    QTest::newRow("193") << 193.0 << 3;
    QTest::newRow("240") << 240.0 << 3;
    QTest::newRow("288") << 288.0 << 3;
    QTest::newRow("289") << 289.0 << 4;
    QTest::newRow("384") << 384.0 << 4;
}

void TestSvgUtils::gifScale()
{
    QFETCH(double, dpi);
    QFETCH(int, scale);
    QCOMPARE(GetGifScaleForDpi(dpi), scale);
    // The DPI of the machine running the test is not known beforehand, so the expected scale is
    // computed from a temporary widget's DPI.
    QCOMPARE(GetGifScale(), GetGifScaleForDpi(QWidget().logicalDpiX()));
}

// A full application object is needed here: pixmaps require a GUI application, and the QWidget in
// gifScale() requires QApplication.
QTEST_MAIN(TestSvgUtils)
#include "tst_svgutils.moc"
