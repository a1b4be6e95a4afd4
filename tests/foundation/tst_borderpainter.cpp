#include "foundation/CustomBorder.h"
#include "foundation/CustomShadowEffect.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QWidget>

using namespace Tovalin;

namespace {

// A widget that paints a white face, then its border through the painter, with
// a rectangle smaller than itself as the edits do.
class BorderedWidget : public QWidget
{
public:
    CCustomBorder border;
    CCustomBorder::st_boder_style style;
    bool antialiasBefore = false;
    bool antialiasAfter = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        antialiasBefore = painter.testRenderHint(QPainter::Antialiasing);
        border.paintBorder(&painter, style, rect().adjusted(20, 20, -20, -20));
        antialiasAfter = painter.testRenderHint(QPainter::Antialiasing);
    }
};

const QColor kBorder(200, 0, 0);
const QRectF kSource(0, 0, 40, 40);
const QPointF kSourcePos(60, 60);

// Renders a white 40x40 square at (60, 60) carrying the effect into a
// transparent 160x160 image. The item owns the effect; allowed receives the
// effect's bounding rectangle in image coordinates before both go.
QImage renderWithEffect(CustomShadowEffect *effect, QRectF *allowed = nullptr, const QColor &face = Qt::white)
{
    QGraphicsScene scene(0, 0, 160, 160);
    auto *item = new QGraphicsRectItem(kSource);
    item->setPos(kSourcePos);
    item->setPen(Qt::NoPen);
    item->setBrush(face);
    item->setGraphicsEffect(effect);
    scene.addItem(item);
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 160, 160), QRectF(0, 0, 160, 160));
    painter.end();
    if (allowed)
        *allowed = effect->boundingRectFor(kSource).translated(kSourcePos);
    return image;
}

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// How far left of the source's left edge, along its middle row, the shadow
// still shows.
int spreadLeft(const QImage &image)
{
    const int y = int(kSourcePos.y() + kSource.height() / 2);
    int spread = 0;
    for (int x = int(kSourcePos.x()) - 1; x >= 0 && alphaAt(image, x, y) > 0; --x)
        ++spread;
    return spread;
}

// Bounding rectangle of every pixel that is not transparent.
QRect paintedBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (alphaAt(image, x, y) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestBorderPainter : public QObject
{
    Q_OBJECT
private slots:
    void borderFollowsWidgetRect()
    {
        BorderedWidget widget;
        widget.resize(120, 60);
        widget.style = {2, 0, kBorder};
        widget.border.setDrawBorderWidget(&widget);
        const QImage image = widget.grab().toImage();

        // Drawn along the widget's edges, not along the smaller rectangle passed in.
        QCOMPARE(image.pixelColor(0, 30), kBorder);
        QCOMPARE(image.pixelColor(1, 30), kBorder);
        QCOMPARE(image.pixelColor(60, 0), kBorder);
        QCOMPARE(image.pixelColor(119, 30), kBorder);
        QCOMPARE(image.pixelColor(60, 59), kBorder);
        QCOMPARE(image.pixelColor(2, 30), QColor(Qt::white));
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(60, 30), QColor(Qt::white));
        // The painter's antialiasing is what it was before.
        QCOMPARE(widget.antialiasAfter, widget.antialiasBefore);
    }

    void borderRoundsCorners()
    {
        BorderedWidget widget;
        widget.resize(120, 60);
        widget.style = {1, 10, kBorder};
        widget.border.setDrawBorderWidget(&widget);
        const QImage image = widget.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(119, 59), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 30), kBorder);
        QCOMPARE(image.pixelColor(60, 0), kBorder);
    }

    void borderKeepsFirstWidget()
    {
        BorderedWidget widget;
        QWidget other;
        CCustomBorder border;
        border.setDrawBorderWidget(nullptr);
        QCOMPARE(border.drawBorderWidget(), static_cast<QWidget *>(nullptr));
        border.setDrawBorderWidget(&widget);
        border.setDrawBorderWidget(&other);
        QCOMPARE(border.drawBorderWidget(), static_cast<QWidget *>(&widget));
    }

    void borderWithoutWidgetOrPainterPaintsNothing()
    {
        BorderedWidget widget;
        widget.resize(50, 50);
        widget.style = {3, 0, kBorder};
        // No widget set: the face stays white.
        QCOMPARE(widget.grab().toImage().pixelColor(0, 25), QColor(Qt::white));
        widget.border.setDrawBorderWidget(&widget);
        widget.border.paintBorder(nullptr, widget.style, widget.rect());
    }

    void borderForgetsDestroyedWidget()
    {
        CCustomBorder border;
        auto *widget = new QWidget;
        border.setDrawBorderWidget(widget);
        delete widget;
        QCOMPARE(border.drawBorderWidget(), static_cast<QWidget *>(nullptr));
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        border.paintBorder(&painter, {1, 0, kBorder}, image.rect());
    }

    void blurRadiusAdjustment_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("0") << 0.0 << 0.5 << 0.0;
        QTest::newRow("2") << 2.0 << 2.5 << 4.0;
        QTest::newRow("2.5") << 2.5 << 2.5 << 5.0;
        QTest::newRow("4") << 4.0 << 4.0 << 8.0;
        QTest::newRow("5") << 5.0 << 5.0 << 5.0;
        QTest::newRow("12") << 12.0 << 12.0 << 12.0;
    }
    void blurRadiusAdjustment()
    {
        QFETCH(double, radius);
        QFETCH(double, top);
        QFETCH(double, bottom);
        CustomShadowEffect effect;
        effect.setTopBlurRadius(radius);
        effect.setBottomBlurRadius(radius);
        QCOMPARE(effect.blurRadius(), top);
        QCOMPARE(effect.bottomBlurRadius(), bottom);
    }

    // Blurred shadows are kept per shape, colour and radius: painting the
    // same shadow again blurs nothing and gives the same pixels.
    void shadowLayersAreKeptPerShape()
    {
        const auto shadow = [](const QColor &color) {
            auto *effect = new CustomShadowEffect;
            effect->setTopBlurRadius(6);
            effect->setBottomBlurRadius(8);
            effect->setTopOffset(0, 2);
            effect->setBottomOffset(0, 4);
            effect->setColor(color);
            effect->setBottomColor(color);
            return effect;
        };
        CustomShadowEffect::ClearShadowCache();
        const QImage first = renderWithEffect(shadow(Qt::black));
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 1);
        QCOMPARE(renderWithEffect(shadow(Qt::black)), first);
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 1);

        // Another face of the same shape casts the same shadow.
        const QImage grey = renderWithEffect(shadow(Qt::black), nullptr, Qt::gray);
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 1);
        QCOMPARE(grey.pixel(kSourcePos.toPoint() - QPoint(3, 0)), first.pixel(kSourcePos.toPoint() - QPoint(3, 0)));

        // Another colour, or a face of other opacity, is blurred anew.
        QVERIFY(renderWithEffect(shadow(Qt::red)) != first);
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 2);
        const QImage faint = renderWithEffect(shadow(Qt::black), nullptr, QColor(255, 255, 255, 60));
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 3);
        QVERIFY(alphaAt(faint, int(kSourcePos.x()) - 3, 80) < alphaAt(first, int(kSourcePos.x()) - 3, 80));

        // A kept layer is what a fresh blur gives.
        CustomShadowEffect::ClearShadowCache();
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 0);
        QCOMPARE(renderWithEffect(shadow(Qt::black)), first);
    }

    void effectStartsEmpty()
    {
        CustomShadowEffect effect;
        QCOMPARE(effect.topX(), 0.0);
        QCOMPARE(effect.topY(), 0.0);
        QCOMPARE(effect.bottomX(), 0.0);
        QCOMPARE(effect.bottomY(), 0.0);
        QCOMPARE(effect.blurRadius(), 0.0);
        QCOMPARE(effect.bottomBlurRadius(), 0.0);
        QCOMPARE(effect.color(), QColor(0, 0, 0, 0));
        QCOMPARE(effect.bottomColor(), QColor(0, 0, 0, 0));
    }

    void boundingRect_data()
    {
        QTest::addColumn<double>("topRadius");
        QTest::addColumn<double>("bottomRadius");
        QTest::addColumn<QPointF>("bottomOffset");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("no shadow") << 0.0 << 0.0 << QPointF() << QRectF(0, 0, 100, 50);
        // Bottom radius 8 stays 8; the right edge grows by the bottom y offset too.
        QTest::newRow("two shadows") << 3.0 << 8.0 << QPointF(0, 4) << QRectF(-8, -8, 120, 70);
        QTest::newRow("x offset ignored") << 3.0 << 8.0 << QPointF(30, 4) << QRectF(-8, -8, 120, 70);
        QTest::newRow("top wider") << 10.0 << 2.0 << QPointF(0, 0) << QRectF(-10, -10, 114, 64);
    }
    void boundingRect()
    {
        QFETCH(double, topRadius);
        QFETCH(double, bottomRadius);
        QFETCH(QPointF, bottomOffset);
        QFETCH(QRectF, expected);
        CustomShadowEffect effect;
        if (topRadius > 0)
            effect.setTopBlurRadius(topRadius);
        if (bottomRadius > 0)
            effect.setBottomBlurRadius(bottomRadius);
        effect.setBottomOffset(bottomOffset.x(), bottomOffset.y());
        QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 100, 50)), expected);
    }

    void noRadiusDrawsSourceOnly()
    {
        auto *effect = new CustomShadowEffect;
        effect->setColor(Qt::black);
        effect->setTopOffset(6, 6);
        const QImage image = renderWithEffect(effect);
        QCOMPARE(paintedBounds(image), QRect(60, 60, 40, 40));
    }

    void zeroTopRadiusSwitchesShadowOn()
    {
        auto *effect = new CustomShadowEffect;
        effect->setColor(Qt::black);
        effect->setTopOffset(6, 6);
        effect->setTopBlurRadius(0);
        const QImage image = renderWithEffect(effect);
        // The shifted shadow shows below-right of the source.
        QVERIFY(alphaAt(image, 103, 103) > 0);
        QVERIFY(alphaAt(image, 30, 30) == 0);
        QCOMPARE(image.pixelColor(80, 80), QColor(Qt::white));
    }

    void blurSpreadsWithRadius_data()
    {
        QTest::addColumn<double>("radius");
        QTest::newRow("3") << 3.0;
        QTest::newRow("8") << 8.0;
        QTest::newRow("16") << 16.0;
    }
    void blurSpreadsWithRadius()
    {
        QFETCH(double, radius);
        auto *effect = new CustomShadowEffect;
        effect->setColor(QColor(0, 0, 255));
        effect->setTopBlurRadius(radius);
        QRectF allowed;
        const QImage image = renderWithEffect(effect, &allowed);

        // The shadow shows outside the source, roughly as far as the radius,
        // and never outside the effect's bounding rectangle.
        const int spread = spreadLeft(image);
        QVERIFY2(spread >= int(radius) / 2, qPrintable(QString::number(spread)));
        QVERIFY2(spread <= int(radius) + 1, qPrintable(QString::number(spread)));
        QVERIFY(allowed.contains(QRectF(paintedBounds(image))));
        // The tint is the shadow colour; the source is drawn on top unchanged.
        const QColor shadow = image.pixelColor(59, 80);
        QVERIFY(shadow.alpha() > 0);
        QCOMPARE(shadow.red(), 0);
        QCOMPARE(shadow.green(), 0);
        QCOMPARE(image.pixelColor(80, 80), QColor(Qt::white));
    }

    void lowerShadowStaysAtSource()
    {
        auto *effect = new CustomShadowEffect;
        effect->setBottomColor(QColor(0, 255, 0));
        effect->setBottomOffset(0, 10);
        effect->setBottomBlurRadius(6); // kept: 6 is not below 5
        QRectF allowed;
        const QImage image = renderWithEffect(effect, &allowed);
        // Drawn forward by its offset and back again: it spreads on both sides
        // of the source, reaching further down where the stretch adds height.
        QVERIFY(alphaAt(image, 80, 57) > 0);
        QVERIFY(alphaAt(image, 80, 103) > 0);
        QVERIFY(alphaAt(image, 80, 103) >= alphaAt(image, 80, 56));
        QVERIFY(allowed.contains(QRectF(paintedBounds(image))));
    }

    void hiddenOwnerDrawsNothing()
    {
        QWidget owner;
        auto *effect = new CustomShadowEffect(&owner);
        effect->setTopBlurRadius(4);
        effect->setColor(Qt::black);
        const QImage image = renderWithEffect(effect);
        QVERIFY(paintedBounds(image).isNull());
    }
};

QTEST_MAIN(TestBorderPainter)
#include "tst_borderpainter.moc"
