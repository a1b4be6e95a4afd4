/*
 * Checks row delegates by two routes. Row fills are painted into an image and read back as pixels,
 * while texts and icons are painted on a RecordingDevice, whose engine collects them in lists and
 * draws nothing. For the second route a test builds a List of rows, sets the delegate's colours
 * and text mode, and calls record(), which paints one row and returns its text pieces in drawing
 * order. The tests then compare the number, text, colour, weight and position of those pieces.
 */
#include "foundation/SvgUtils.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TextDelegate.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

using namespace Tovalin;

namespace {

// One text drawing call as the engine saw it. The position is where the text's baseline starts,
// not its top left corner.
struct TextPiece {
    QString text;
    QColor color;
    int weight;
    QPointF at;
};

// Records what a delegate hands the painter, piece by piece.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, which could turn a call
    // into a different one before it gets here.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // A false result would leave the painter inactive, and nothing would be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // QPainter passes state changes on before the drawing call they affect. The pen is kept
    // because drawTextItem() gets the font with the item but not the colour, and it may be read
    // only when its dirty flag is set.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            pen = state.pen();
    }
    // Keeps the target rectangle and the pixmap; the source rectangle is dropped, so a test cannot
    // see whether only a part was drawn.
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &) override
    {
        pixmaps.append(qMakePair(rect, pixmap));
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.append({item.text(), pen.color(), item.font().weight(), p});
    }
    // Shapes are swallowed, so row backgrounds and check boxes drawn as paths, polygons or
    // rectangles leave no trace in the lists.
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    Type type() const override { return User; }

    QPen pen;
    QList<TextPiece> texts;
    QList<QPair<QRectF, QPixmap>> pixmaps;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // A painter asks the device for its size and resolution. The fixed 300 by 300 at 96 dpi keeps
    // font scaling on this device independent of the screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 300;
        case PdmHeight: return 300;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // This metric is a fixed-point number that Qt divides by the same scale again. A plain 1
        // would be read back as a ratio close to zero.
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        default: return 1;
        }
    }
    // paintEngine() is const but must return a pointer to a changeable engine, hence mutable.
    mutable RecordingEngine engine;
};

const QColor kNormal(10, 20, 30);
const QColor kHighlight(200, 0, 0);
const QColor kRowFill(0, 0, 255);

} // namespace

class TestRowDelegates : public QObject
{
    Q_OBJECT

    struct List {
        QListView view;
        QStandardItemModel model;
        List(const QStringList &rows)
        {
            // Without a frame the viewport takes up the whole view, so no border width enters the
            // geometry.
            view.setFrameShape(QFrame::NoFrame);
            for (const QString &row : rows)
                model.appendRow(new QStandardItem(row));
            view.setModel(&model);
        }
    };

    static QStyleOptionViewItem rowOption(QWidget *widget, const QRect &rect)
    {
        QStyleOptionViewItem option;
        // Must come first, because initFrom() overwrites the rectangle, state and palette with the
        // widget's own. It does not fill the item's font, so that is copied separately below.
        option.initFrom(widget);
        option.rect = rect;
        option.state |= QStyle::State_Enabled;
        option.widget = widget;
        option.font = widget->font();
        return option;
    }

    static void setColours(CBackgroundDelegate &delegate)
    {
        delegate.setNoramlTextColor(kNormal);
        // Only a test that turns on text mode 0x01 expects the highlight text to split a row. The
        // others share this setup and must not be affected by it.
        delegate.setHighLightText(QStringLiteral("ab"), kHighlight);
    }

    // Paints one row and returns its text pieces; the pixmaps are copied out only if the caller
    // passes a list. Both are copies, since the engine goes away with the local device.
    static QList<TextPiece> record(CBackgroundDelegate &delegate, const QStyleOptionViewItem &option,
                                   const QModelIndex &index, QList<QPair<QRectF, QPixmap>> *pixmaps = nullptr)
    {
        RecordingDevice device;
        {
            // The inner block ends the painter before the engine's lists are read.
            QPainter painter(&device);
            delegate.paint(&painter, option, index);
        }
        if (pixmaps)
            *pixmaps = device.engine.pixmaps;
        return device.engine.texts;
    }

private slots:
    void roundedOnlyRow_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("cornerFilled");
        // The mask is a set of corner bits: 15 has the four lowest bits set and rounds all
        // corners, 0 rounds none.
        QTest::newRow("all corners") << 15 << false;
        QTest::newRow("square") << 0 << true;
    }

    void roundedOnlyRow()
    {
        QFETCH(int, mask);
        QFETCH(bool, cornerFilled);
        QWidget view;
        view.resize(100, 30);
        CBackgroundDelegate delegate(nullptr);
        delegate.setRadius(6);
        delegate.setRadiusPos(mask);
        delegate.setSelectColor(kRowFill);
        delegate.setSelectedRow(0);
        // With a single row, row 0 is both the first and the last row of the model.
        QStandardItemModel model(1, 1);
        QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
        // Starting from transparent, a corner pixel that the rounding cuts off differs from the
        // fill, even when smoothing has partly covered it.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            delegate.paint(&painter, rowOption(&view, QRect(0, 0, 100, 30)), model.index(0, 0));
        }
        QCOMPARE(image.pixelColor(50, 15), kRowFill);
        // The last pixels are 99 and 29 because the image is 100 by 30.
        for (const QPoint &corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 29), QPoint(99, 29)})
            QCOMPARE(image.pixelColor(corner) == kRowFill, cornerFilled);
    }

    void rowFillByState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("expected");
        // The pointer flag is set in this case as well, so the normal colour shows that disabled
        // wins over hover.
        QTest::newRow("disabled under pointer") << false << false << QColor(Qt::gray);
        QTest::newRow("hovered") << true << false << QColor(Qt::yellow);
        // The same row is selected and pressed. Blue is the selection colour, so the red press
        // colour must lose.
        QTest::newRow("selected and pressed") << true << true << QColor(Qt::blue);
    }

    void rowFillByState()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(QColor, expected);
        QWidget view;
        view.resize(100, 90);
        CBackgroundDelegate delegate(nullptr);
        delegate.setNormalColor(Qt::gray);
        delegate.setHoverColor(Qt::yellow);
        delegate.setPressColor(Qt::red);
        delegate.setSelectColor(Qt::blue);
        if (pressed) {
            delegate.setSelectedRow(1);
            delegate.setPressedRow(1);
        }
        QStandardItemModel model(3, 1);
        QStyleOptionViewItem option = rowOption(&view, QRect(0, 30, 100, 30));
        // No hover row is set on the delegate, so this flag is the only sign of hover it gets.
        option.state |= QStyle::State_MouseOver;
        if (!enabled)
            option.state &= ~QStyle::State_Enabled;
        QImage image(100, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(1, 0));
        }
        // The centre of row 1, whose rectangle covers y 30..59.
        QCOMPARE(image.pixelColor(50, 45), expected);
    }

    void numberedRow()
    {
        List list({QStringLiteral("abc")});
        CTextDelegate delegate(&list.view);
        setColours(delegate);
        // Mode 0x02 puts the row number in front, counted from 1 and followed by two spaces. The
        // text contains the highlight text "ab" and still arrives as one piece, because the
        // highlight mode is off.
        delegate.setTextModeFlags(0x02);
        const auto texts = record(delegate, rowOption(&list.view, QRect(0, 0, 200, 30)), list.model.index(0, 0));
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).text, QStringLiteral("1  abc"));
    }

    void highlightMarksEveryHit()
    {
        List list({QStringLiteral("abcab"), QStringLiteral("xaby")});
        CTextDelegate delegate(&list.view);
        setColours(delegate);
        delegate.setTextModeFlags(0x01);
        auto texts = record(delegate, rowOption(&list.view, QRect(0, 0, 200, 30)), list.model.index(0, 0));
        // "abcab" is cut into "ab", "c" and "ab": a hit at the very start or end must not produce
        // an empty piece beside it.
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0).text, QStringLiteral("ab"));
        QCOMPARE(texts.at(0).color, kHighlight);
        QCOMPARE(texts.at(1).text, QStringLiteral("c"));
        QCOMPARE(texts.at(1).color, kNormal);
        QCOMPARE(texts.at(2).text, QStringLiteral("ab"));
        QCOMPARE(texts.at(2).color, kHighlight);
        // The pieces must also advance to the right; correct texts and colours alone would not
        // reveal pieces drawn on top of each other.
        QVERIFY(texts.at(1).at.x() > texts.at(0).at.x() && texts.at(2).at.x() > texts.at(1).at.x());

        // The second row has its hit in the middle, "x", "ab", "y", so normal text is needed on
        // both sides of it.
        texts = record(delegate, rowOption(&list.view, QRect(0, 30, 200, 30)), list.model.index(1, 0));
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(1).text, QStringLiteral("ab"));
        QCOMPARE(texts.at(1).color, kHighlight);

        // The selected row is drawn whole in the selected colour.
        delegate.setSelectTextColor(Qt::white);
        delegate.setSelectedRow(0);
        texts = record(delegate, rowOption(&list.view, QRect(0, 0, 200, 30)), list.model.index(0, 0));
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).color, QColor(Qt::white));
    }

    void boldAfterPrefix()
    {
        List list({QStringLiteral("Camera 1"), QStringLiteral("Door")});
        CTextDelegate delegate(&list.view);
        setColours(delegate);
        delegate.setBackTextBoldText(QStringLiteral("Cam"));
        delegate.setTextModeFlags(0x04);
        auto texts = record(delegate, rowOption(&list.view, QRect(0, 0, 200, 30)), list.model.index(0, 0));
        // "Camera 1" starts with the set text "Cam", which stays in a lighter weight, and the
        // rest, "era 1", becomes bold.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0).text, QStringLiteral("Cam"));
        QVERIFY(texts.at(0).weight < QFont::Bold);
        QCOMPARE(texts.at(1).text, QStringLiteral("era 1"));
        // The cast is needed because QCOMPARE wants both sides to have the same type, and the
        // recorded weight is an int.
        QCOMPARE(texts.at(1).weight, int(QFont::Bold));
        texts = record(delegate, rowOption(&list.view, QRect(0, 30, 200, 30)), list.model.index(1, 0));
        // "Door" does not start with the prefix, so it is drawn in one piece in the normal colour.
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).color, kNormal);
    }

    void ownColourHidesAffix()
    {
        List list({QStringLiteral("one"), QStringLiteral("two")});
        CTextDelegate delegate(&list.view);
        setColours(delegate);
        // The own colour belongs to row index 0 only, so row 1 serves as the comparison without
        // it.
        delegate.setDiffrentColorItem(0, Qt::green);
        delegate.setDiffrentTextSize(20);
        delegate.setBackAffixText(QStringLiteral("cam"), Qt::magenta);
        // Both modes are on together. Row 0 then shows only its own text, without the affix, while
        // row 1 gets the affix as a second piece after two spaces.
        delegate.setTextModeFlags(0x08 | 0x10);
        auto texts = record(delegate, rowOption(&list.view, QRect(0, 0, 200, 30)), list.model.index(0, 0));
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).text, QStringLiteral("one"));
        QCOMPARE(texts.at(0).color, QColor(Qt::green));
        texts = record(delegate, rowOption(&list.view, QRect(0, 30, 200, 30)), list.model.index(1, 0));
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(1).text, QStringLiteral("  cam"));
        QCOMPARE(texts.at(1).color, QColor(Qt::magenta));
    }

    void checkableRowWithIcon()
    {
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("icon.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                   "<rect width='24' height='24' fill='#ff0000'/></svg>");
        // Closing flushes the text to disk; the delegate gets only the path and must find a
        // complete file.
        file.close();

        // Too long for either row, so both texts are elided. The place where the text is cut then
        // tells how much width the delegate left for it.
        const QString longText(60, QLatin1Char('x'));
        List list({longText, longText});
        list.view.resize(200, 100);
        list.model.item(0)->setCheckable(true);
        list.model.item(0)->setCheckState(Qt::Checked);
        // For this delegate the role holds the path of an SVG file, not a pixmap.
        list.model.item(0)->setData(svg, PixmapRole);
        CComplexDelegate delegate(&list.view);
        setColours(delegate);

        QList<QPair<QRectF, QPixmap>> pixmaps;
        QStyleOptionViewItem option = rowOption(&list.view, QRect(0, 0, 200, 30));
        // The second row has neither check box nor icon and gives the plain text position and
        // width to compare with.
        const auto plain = record(delegate, rowOption(&list.view, QRect(0, 30, 200, 30)), list.model.index(1, 0));
        const auto rich = record(delegate, option, list.model.index(0, 0), &pixmaps);
        QCOMPARE(plain.size(), 1);
        QCOMPARE(rich.size(), 1);
        // The option is filled from the index first, as the style needs to know that the item has
        // a check box before it can give the box a size.
        const QStyleOptionViewItem filled = delegate.initItemViewOption(option, list.model.index(0, 0));
        const QRect box = list.view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &filled, &list.view);
        QVERIFY(rich.at(0).at.x() > plain.at(0).at.x());
        QVERIFY(rich.at(0).at.x() >= 8 + box.width() / 2 + 8 + 2);
        const QFontMetrics metrics(list.view.font());
        const int plainWidth = 200 - 16;
        // Both rows lose 16 pixels. The first also loses half the box width plus 8 and 2, and 24
        // for the icon. With a box 20 wide that would be 200 - 16 - 20 - 24 = 140, against 184 for
        // the plain row.
        const int richWidth = 200 - 16 - (box.width() / 2 + 8 + 2) - 24;
        QCOMPARE(plain.at(0).text, metrics.elidedText(longText, Qt::ElideRight, plainWidth));
        QCOMPARE(rich.at(0).text, metrics.elidedText(longText, Qt::ElideRight, richWidth));
        QCOMPARE(pixmaps.size(), 1);
        // QRectF::right() is x + width, without the one pixel that QRect takes off. The icon is 24
        // wide and so starts at 171, with 5 pixels left to the edge of the row.
        QCOMPARE(pixmaps.at(0).first.right(), 195.0);
    }

    void iconAtDeviceRatio()
    {
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("icon.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                   "<rect width='24' height='24' fill='#ff0000'/></svg>");
        file.close();
        List list({QStringLiteral("a")});
        list.model.item(0)->setData(svg, PixmapRole);
        CComplexDelegate delegate(&list.view);
        // The icon follows the widget's ratio; the offscreen platform has 1.
        QCOMPARE(GetSvgImageByDPR(svg, QSize(24, 24), 2.0).size(), QSize(48, 48));
        QList<QPair<QRectF, QPixmap>> pixmaps;
        record(delegate, rowOption(&list.view, QRect(0, 0, 200, 30)), list.model.index(0, 0), &pixmaps);
        QCOMPARE(pixmaps.size(), 1);
        // Dividing by the pixmap's ratio gives its size in logical pixels, which must be 24 by 24
        // however many real pixels it has.
        QCOMPARE(pixmaps.at(0).second.size() / pixmaps.at(0).second.devicePixelRatio(), QSize(24, 24));
        // The icon is centred in the 30 pixel high row: (30 - 24) / 2 = 3.
        QCOMPARE(pixmaps.at(0).first, QRectF(171, 3, 24, 24));
    }
};

QTEST_MAIN(TestRowDelegates)
#include "tst_rowdelegates.moc"
