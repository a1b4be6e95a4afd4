/*
 * Checks where a tip puts its mark over a content widget, how large the tip becomes, and which
 * text and colour the mark takes. A Fixture sets the mode first and adds the content afterwards,
 * since the mark label exists only once there is content. The tests then change direction, text,
 * state or size and read the geometry back. Colours are read from the label itself or from pixels
 * of a grabbed image.
 */
#include "foundation/StyleSheetManager.h"
#include "widgets/MarkLabel.h"
#include "widgets/MarkTip.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

using namespace Tovalin;

namespace {

// A shown tip at (100, 200) holding a content widget of the given size.
struct Fixture
{
    // Owns the tip and, through it, the content, so both raw pointers below are valid only as long
    // as the fixture lives.
    QWidget window;
    CMarkTip *tip;
    QWidget *content;

    explicit Fixture(const QSize &contentSize, CMarkTip::MarkMode mode = CMarkTip::Dot)
    {
        window.resize(400, 400);
        tip = new CMarkTip(&window);
        tip->setMarkMode(mode);
        // QRect's bottom is y + height - 1, so the bottom-left corner is (100, 209). A tip that
        // grows to 27 px with that corner fixed has its top at 183.
        tip->setGeometry(100, 200, 10, 10);
        content = new QWidget(tip);
        content->setFixedSize(contentSize);
        window.show();
    }
};

QColor pixel(QWidget *w, const QPoint &at)
{
    // grab() renders the widget off screen. Widget and image coordinates are the same at a device
    // pixel ratio of 1.
    return w->grab().toImage().pixelColor(at);
}

} // namespace

class TestMarkTip : public QObject
{
    Q_OBJECT
private slots:
    void dotGeometry_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QPoint>("markPos");
        QTest::addColumn<QPoint>("contentPos");
        // The 6 px dot sticks out 3 px beyond the 24 px content, so the tip is 27 px wide and the
        // dot starts at 27 - 6 = 21. Mirrored, the dot takes x 0 and the content moves right by 3.
        QTest::newRow("left to right") << Qt::LeftToRight << QPoint(21, 0) << QPoint(0, 3);
        QTest::newRow("right to left") << Qt::RightToLeft << QPoint(0, 0) << QPoint(3, 3);
    }
    void dotGeometry()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QPoint, markPos);
        QFETCH(QPoint, contentPos);
        Fixture f(QSize(24, 24));
        QVERIFY(f.tip->markLabel());
        f.tip->setLayoutDirection(direction);
        QCOMPARE(f.tip->size(), QSize(27, 27));
        // The bottom-left corner stays where it was.
        QCOMPARE(f.tip->geometry().bottomLeft(), QPoint(100, 209));
        QCOMPARE(f.tip->markLabel()->geometry(), QRect(markPos, QSize(6, 6)));
        QCOMPARE(f.content->pos(), contentPos);
        QCOMPARE(f.tip->content(), f.content);
        QCOMPARE(f.tip->sizeHint(), QSize(27, 27));
    }

    void followsTheReadingDirection()
    {
        Fixture f(QSize(24, 24));
        // The requested size does not win in dot mode: the mark stays at x 21, its place in a 27
        // px wide tip.
        f.tip->resize(1, 1);
        QCOMPARE(f.tip->markLabel()->pos(), QPoint(21, 0));
        // Set on the window, not the tip: Qt passes the direction down to children that have none
        // of their own.
        f.window.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(f.tip->markLabel()->pos(), QPoint(0, 0));
        QCOMPARE(f.content->pos(), QPoint(3, 3));
        f.window.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(f.tip->markLabel()->pos(), QPoint(21, 0));
    }

    void badgeGeometry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("one digit") << "7" << Qt::LeftToRight;
        QTest::newRow("three characters") << "99+" << Qt::LeftToRight;
        QTest::newRow("three characters, right to left") << "99+" << Qt::RightToLeft;
    }
    void badgeGeometry()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        Fixture f(QSize(32, 20), CMarkTip::Badge);
        f.tip->setLayoutDirection(direction);
        f.tip->setMarkText(text, Qt::white);
        CMarkLabel *mark = f.tip->markLabel();
        QCOMPARE(mark->text(), text);
        const int textWidth = QFontMetrics(mark->font()).boundingRect(text).width();
        // The width is cut to whole pixels and never falls below the height of 13, so a short text
        // gives a circle. A 20 px text gives int(26.5) = 26.
        const int width = qMax(13, int(textWidth + 6.5));
        QCOMPARE(mark->size(), QSize(width, 13));
        QCOMPARE(mark->contentsMargins(), QMargins(0, 0, 0, 1));
        // For a 13 px badge this is int(37.5) = 37 by int(25.5) = 25, which puts the mark at x 24
        // and the content at y 5.
        QCOMPARE(f.tip->size(), QSize(int(32 + width - 7.5), int(20 + 5.5)));
        if (direction == Qt::LeftToRight) {
            QCOMPARE(mark->pos(), QPoint(f.tip->width() - width, 0));
            QCOMPARE(f.content->pos(), QPoint(0, 5));
        } else {
            QCOMPARE(mark->pos(), QPoint(0, 0));
            QCOMPARE(f.content->pos(), QPoint(f.tip->width() - 32, 5));
        }
        // The text colour has to reach the Disabled group of the palette too.
        QCOMPARE(mark->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
    }

    void badgePainting()
    {
        Fixture f(QSize(32, 20), CMarkTip::Badge);
        f.tip->setMarkColor(QColor(0, 128, 255));
        CMarkLabel *mark = f.tip->markLabel();
        // The badge is measured with the label's font, so the font is fixed before the text is
        // set. At 10 px a "7" is narrow enough for the minimum width of 13.
        QFont small = mark->font();
        small.setPixelSize(10);
        mark->setFont(small);
        // Transparent text keeps the glyph from covering the centre pixel sampled below.
        f.tip->setMarkText(QStringLiteral("7"), Qt::transparent);
        QCOMPARE(mark->width(), 13);
        // A circle: the centre is filled, the corners are not.
        QCOMPARE(pixel(mark, QPoint(6, 6)), QColor(0, 128, 255));
        QVERIFY(pixel(mark, QPoint(0, 0)) != QColor(0, 128, 255));

        f.tip->setMarkText(QStringLiteral("12345"), Qt::transparent);
        QVERIFY(mark->width() > 13);
        // A capsule: the middle of the top edge is filled, the round ends' corners are not.
        QCOMPARE(pixel(mark, QPoint(mark->width() / 2, 0)), QColor(0, 128, 255));
        QVERIFY(pixel(mark, QPoint(mark->width() - 1, 0)) != QColor(0, 128, 255));
    }

    void textShowsOnlyOnBadges()
    {
        Fixture f(QSize(24, 24));
        f.tip->setMarkText(QStringLiteral("3"), Qt::white);
        QVERIFY(f.tip->markLabel()->text().isEmpty());
        QCOMPARE(f.tip->markLabel()->size(), QSize(6, 6));
    }

    void statesPickTheirMarkColour()
    {
        SetMarkColor(QStringLiteral("warning"), QColor(250, 173, 20));
        SetMarkColor(QStringLiteral("info"), QColor(24, 144, 255));
        Fixture f(QSize(24, 24));
        f.tip->setMarkState(CMarkTip::Warning);
        QCOMPARE(f.tip->markLabel()->markColor(), QColor(250, 173, 20));
        f.tip->setMarkState(CMarkTip::Info);
        QCOMPARE(f.tip->markLabel()->markColor(), QColor(24, 144, 255));
        // After state 5 the mark still has the colour registered for Info.
        f.tip->setMarkState(CMarkTip::MarkState(5));
        QCOMPARE(f.tip->markLabel()->markColor(), QColor(24, 144, 255));
        f.tip->resize(1, 1);
        QCOMPARE(pixel(f.tip->markLabel(), QPoint(3, 3)), QColor(24, 144, 255));
    }

    void nothingBeforeTheContent()
    {
        CMarkTip tip;
        tip.setMarkMode(CMarkTip::Badge);
        tip.setMarkState(CMarkTip::Success);
        tip.setMarkColor(Qt::red);
        tip.setMarkText(QStringLiteral("1"), Qt::white);
        QVERIFY(!tip.markLabel());
        QCOMPARE(tip.markMode(), CMarkTip::Badge);
        // Constructing a child of the tip is enough: the label is there at once, without a turn of
        // the event loop, and has the mode set earlier.
        auto *button = new QToolButton(&tip);
        QVERIFY(tip.markLabel());
        QCOMPARE(tip.markLabel()->mode(), int(CMarkTip::Badge));
        QCOMPARE(tip.content(), button);
    }

    void otherModesDrawNoMark()
    {
        Fixture f(QSize(24, 24), CMarkTip::MarkMode(7));
        // Here the tip keeps the size it is given, unlike the dot tip resized to 1 x 1 above.
        f.tip->resize(50, 40);
        QCOMPARE(f.tip->size(), QSize(50, 40));
        f.tip->setMarkColor(Qt::red);
        const QImage image = f.tip->markLabel()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixelColor(x, y) != QColor(Qt::red));
    }
};

QTEST_MAIN(TestMarkTip)
#include "tst_marktip.moc"
