/*
 * Checks where a popup bubble is placed around a target rectangle, how its arrow and body are
 * shaped, and how it paints, casts a shadow and fits its content. The target and the direction
 * together decide the position, while the arrow and body paths come from the direction and the
 * current size, so most geometry is tested without showing anything. Cases that read the contents
 * margins of a hidden bubble ask for the body path first. Showing is left to the cases on the
 * shadow, the content size and the keyboard.
 */
#include "dialogs/PopoverDialog.h"
#include "dialogs/PopoverShadowDrawDelegate.h"
#include "widgets/ShadowWidget.h"

#include "DialogTestSupport.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

// Lets QMargins be a column of test data, whose values are stored through the meta type system.
Q_DECLARE_METATYPE(QMargins)

using namespace Tovalin;

namespace {

// Its right edge is 140 and its bottom edge 120; the expected positions below are worked out from
// these.
const QRectF kTarget(100, 100, 40, 20);

// Gives the arrow as a closed polygon: tip, two base corners, tip again. It is empty when the
// direction has no arrow, so callers that take the first point must use a known direction.
QPolygonF arrowOf(const CPopoverDialog &popover)
{
    const QList<QPolygonF> polygons = popover.getTrianglePath().toFillPolygons();
    return polygons.isEmpty() ? QPolygonF() : polygons.first();
}

// The shadow is a top-level window of its own, not a child of the bubble, so it is found by going
// through the application's windows for the one that wraps this content. Null when there is none.
CShadowWidget *shadowOf(QWidget *content)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *shadow = qobject_cast<CShadowWidget *>(window);
        if (shadow && shadow->widget() == content)
            return shadow;
    }
    return nullptr;
}

} // namespace

class TestPopover : public QObject
{
    Q_OBJECT
private slots:
    void builtAsABubble()
    {
        CPopoverDialog popover;
        // The expected positions and arrow tips in the direction table rest on this default size.
        QCOMPARE(popover.size(), QSize(320, 176));
        QCOMPARE(popover.windowType(), Qt::Popup);
        QVERIFY(popover.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popover.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(popover.popoverDirection(), CPopoverDialog::BottomCenter);
        QVERIFY(popover.targetRect().isNull());
        QVERIFY(!popover.backGroundColor().isValid());
    }

    // Every direction: where the bubble goes for the target (100, 100, 40,
    // 20), where its arrow's tip is and which side keeps room for the arrow.
    void directions_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPointF>("tip");
        QTest::addColumn<QMargins>("margins");
        // The padding is 16 on each side, plus 6 for the arrow on the side that faces the target,
        // which makes 22.
        const QMargins top(16, 22, 16, 16), left(22, 16, 16, 16), bottom(16, 16, 16, 22), right(16, 16, 22, 16);
        // The gap to the target is 2, so y is 120 + 2 = 122. Left edges line up at 100, and the
        // tip sits 14 in from the corner.
        QTest::newRow("0 below left") << 0 << QPoint(100, 122) << QPointF(14, 0) << top;
        // Centred on the target: x is 100 - (320 - 40) / 2 = -40. Negative positions are expected
        // as they are, with no shift back onto the screen.
        QTest::newRow("1 below centre") << 1 << QPoint(-40, 122) << QPointF(160, 0) << top;
        QTest::newRow("2 below right") << 2 << QPoint(-180, 122) << QPointF(306, 0) << top;
        // Bottom edges line up: y is 120 - 176 = -56, and the tip is 14 above the lower corner, at
        // 176 - 14 = 162.
        QTest::newRow("3 right bottom") << 3 << QPoint(142, -56) << QPointF(0, 162) << left;
        QTest::newRow("4 right centre") << 4 << QPoint(142, 22) << QPointF(0, 88) << left;
        QTest::newRow("5 right top") << 5 << QPoint(142, 100) << QPointF(0, 14) << left;
        // Right edges line up at 140 - 320 = -180, and the bubble ends 2 above the target: 100 - 2
        // - 176 = -78.
        QTest::newRow("6 above right") << 6 << QPoint(-180, -78) << QPointF(306, 176) << bottom;
        QTest::newRow("7 above centre") << 7 << QPoint(-40, -78) << QPointF(160, 176) << bottom;
        QTest::newRow("8 above left") << 8 << QPoint(100, -78) << QPointF(14, 176) << bottom;
        // The bubble ends 2 to the left of the target: 100 - 2 - 320 = -222.
        QTest::newRow("9 left top") << 9 << QPoint(-222, 100) << QPointF(320, 14) << right;
        QTest::newRow("10 left centre") << 10 << QPoint(-222, 22) << QPointF(320, 88) << right;
        QTest::newRow("11 left bottom") << 11 << QPoint(-222, -56) << QPointF(320, 162) << right;
    }
    void directions()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, pos);
        QFETCH(QPointF, tip);
        QFETCH(QMargins, margins);
        // The row's number is cast straight to the enum, so the table depends on the order of the
        // enum's values.
        CPopoverDialog popover(nullptr, CPopoverDialog::PopoverDirection(direction));
        popover.setTargetRect(kTarget);
        QCOMPARE(popover.pos(), pos);
        const QPolygonF arrow = arrowOf(popover);
        QCOMPARE(arrow.size(), 4);
        QCOMPARE(arrow.first(), tip);
        QCOMPARE(arrow.last(), tip);
        // The base is 10 px wide and 6 px from the tip.
        const QLineF base(arrow.at(1), arrow.at(2));
        QCOMPARE(base.length(), 10.0);
        QCOMPARE(QLineF(tip, base.center()).length(), 6.0);
        // Called for its effect on the margins, which are read on the next line.
        popover.getRectanglePath();
        QCOMPARE(popover.contentsMargins(), margins);
        // The body leaves the arrow's 6 px free on the side facing the target.
        const QRectF body = popover.getRectanglePath().boundingRect();
        // For a direction below the target this is (0, 22 - 16, 320, 176 - 6), that is (0, 6, 320,
        // 170): the 16 px padding belongs to the body, the 6 px do not.
        QCOMPARE(body, QRectF(margins.left() - 16, margins.top() - 16, 320 - (margins.left() + margins.right() - 32),
                              176 - (margins.top() + margins.bottom() - 32)));
    }

    void narrowSidesCentreTheArrow_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("tipX");
        // The usual tip is 14 from the corner, so 28 is the width at which that inset and the
        // centre agree. At 29 the centre would be 14.5, but the left arrow stays at 14 and the
        // right one goes to 29 - 14 = 15.
        QTest::newRow("left 28") << 0 << 28 << 14.0;
        QTest::newRow("left 29") << 0 << 29 << 14.0;
        QTest::newRow("right 28") << 2 << 28 << 14.0;
        QTest::newRow("right 29") << 2 << 29 << 15.0;
        QTest::newRow("right 60") << 2 << 60 << 46.0;
        QTest::newRow("above left 28") << 8 << 28 << 14.0;
        QTest::newRow("above right 28") << 6 << 28 << 14.0;
        QTest::newRow("above right 29") << 6 << 29 << 15.0;
    }
    void narrowSidesCentreTheArrow()
    {
        QFETCH(int, direction);
        QFETCH(int, width);
        QFETCH(qreal, tipX);
        CPopoverDialog popover(nullptr, CPopoverDialog::PopoverDirection(direction));
        // The arrow is computed from the current size, so a resize is enough and the bubble need
        // not be shown.
        popover.setFixedSize(width, 80);
        QCOMPARE(arrowOf(popover).first().x(), tipX);
    }

    void narrowHeightCentresTheArrow()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::RightBottom);
        // The same rule for heights: 28 puts the tip in the middle at 14, and 40 below puts it at
        // 40 - 14 = 26.
        popover.setFixedSize(100, 28);
        QCOMPARE(arrowOf(popover).first(), QPointF(0, 14));
        popover.setFixedSize(100, 40);
        QCOMPARE(arrowOf(popover).first(), QPointF(0, 26));
    }

    void changingDirectionMovesTheArrow()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::BottomCenter);
        popover.setTargetRect(kTarget);
        popover.getRectanglePath();
        QCOMPARE(popover.contentsMargins().top(), 22);
        QCOMPARE(arrowOf(popover).first().y(), 0.0);
        // The target is not set again: a new direction must place the bubble anew from the one it
        // already has.
        popover.setPopoverDirection(CPopoverDialog::TopCenter);
        popover.getRectanglePath();
        // The room for the old arrow is given back, not kept next to the new one.
        QCOMPARE(popover.contentsMargins().top(), 16);
        QCOMPARE(popover.contentsMargins().bottom(), 22);
        QCOMPARE(arrowOf(popover).first().y(), 176.0);
        QCOMPARE(popover.pos(), QPoint(-40, -78));
    }

    void unknownDirectionStays()
    {
        CPopoverDialog popover;
        popover.move(5, 7);
        // Known directions run from 0 to 11, so 12 is the first value outside. It must neither
        // move the bubble nor give it an arrow, and the margins stay at the plain padding.
        popover.setPopoverDirection(CPopoverDialog::PopoverDirection(12));
        popover.setTargetRect(kTarget);
        QCOMPARE(popover.pos(), QPoint(5, 7));
        QVERIFY(popover.getTrianglePath().isEmpty());
        popover.getRectanglePath();
        QCOMPARE(popover.contentsMargins(), QMargins(16, 16, 16, 16));
    }

    void elementRectIgnoresTheDirection()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::LeftCenter);
        // The bubble's corner goes right on the rectangle's top left, with no gap or centring.
        // Fractions are cut off, since rounding would turn 30.7 into 31.
        popover.setTargetElementRect(QRectF(30.7, 40.2, 10, 10));
        QCOMPARE(popover.pos(), QPoint(30, 40));
    }

    void targetsItsParentByDefault()
    {
        QWidget parent;
        parent.setGeometry(50, 60, 200, 100);
        parent.show();
        // The window system may still move the parent while it opens, so the global position is
        // only compared after that.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *popover = new CPopoverDialog(&parent, CPopoverDialog::BottomLeft);
        // The parent's rectangle is taken in global coordinates, although no target was set.
        QCOMPARE(popover->targetRect(), QRectF(parent.mapToGlobal(QPoint(0, 0)), QSizeF(200, 100)));
    }

    void paintsTheBubble()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::BottomLeft);
        popover.setBackGroundColor(QColor(0, 128, 255));
        QImage image(popover.size(), QImage::Format_ARGB32_Premultiplied);
        // Pixels the bubble does not paint keep an alpha of 0, which the last check relies on.
        image.fill(Qt::transparent);
        popover.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // The tip is at (14, 0) and the body starts at y 6. So (14, 4) falls within the arrow,
        // while (100, 2) lies in the empty band next to it.
        QCOMPARE(image.pixelColor(160, 90), QColor(0, 128, 255));
        QCOMPARE(image.pixelColor(14, 4), QColor(0, 128, 255));  // inside the arrow
        QCOMPARE(image.pixelColor(100, 2).alpha(), 0);          // beside it
    }

    void shadowFollowsTheBubble()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::BottomCenter);
        popover.setBackGroundColor(Qt::white);
        CShadowWidget *shadow = shadowOf(&popover);
        QVERIFY(shadow);
        // The shadow window exists from construction but stays hidden until it is switched on and
        // the bubble is shown.
        QVERIFY(!shadow->isVisible());
        popover.setShadowIsShow(1);
        QVERIFY(popover.shadowIsShow());
        auto *delegate = popover.findChild<CPopoverShadowDrawDelegate *>();
        QVERIFY(delegate);
        // The delegate takes over the background colour that was set before the shadow was
        // switched on.
        QCOMPARE(delegate->color(), QColor(Qt::white));
        popover.setTargetRect(kTarget);
        popover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        // The shadow may follow the bubble a little later, so its state is polled instead of
        // checked once.
        QTRY_VERIFY(shadow->isVisible());
        popover.hide();
        QTRY_VERIFY(!shadow->isVisible());

        popover.setShadowIsShow(0);
        QVERIFY(!popover.shadowIsShow());
        popover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        // Gives a late shadow time to appear; checking at once could pass too early.
        QTest::qWait(20);
        QVERIFY(!shadow->isVisible());
    }

    void delegatePaintsOnlyForAPopover()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::BottomLeft);
        QImage image(popover.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // Without a popover there is no shape to paint, so the image must stay transparent.
            // The block ends the painter before the image is read.
            CPopoverShadowDrawDelegate orphan(nullptr, Qt::red);
            QPainter painter(&image);
            orphan.draw(&painter, image.rect());
        }
        QCOMPARE(image.pixelColor(160, 90).alpha(), 0);
        CPopoverShadowDrawDelegate delegate(&popover, Qt::red);
        {
            QPainter painter(&image);
            // An empty rectangle still gives the whole bubble, because the shape comes from the
            // popover and not from this argument.
            delegate.draw(&painter, QRect());
        }
        QCOMPARE(image.pixelColor(160, 90), QColor(Qt::red));
        QCOMPARE(image.pixelColor(14, 4), QColor(Qt::red));
    }

    // Shown with a content the host did not size, the bubble takes that
    // content's size (up to 320 wide, wrapping beyond): a short label is
    // whole, a long one wraps, and no empty band stays above or below.
    void bubbleFitsItsContent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("one short line") << QStringLiteral("Click outside to close.") << false;
        QTest::newRow("long text")
            << QStringLiteral("A long hint that cannot stand on one line inside three hundred and twenty pixels, "
                              "so it wraps onto the lines below and the bubble grows down for them.")
            << true;
    }
    void bubbleFitsItsContent()
    {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        CPopoverDialog popover(nullptr, CPopoverDialog::BottomCenter);
        auto *label = new QLabel(text);
        // Wrapping makes the label's height depend on its width, so the checks below compare
        // against heightForWidth.
        label->setWordWrap(true);
        popover.SetContentWnd(label);
        // Placed before the final size is known. Fitting the content on show changes the size, so
        // the position has to be worked out again.
        popover.setTargetRect(kTarget);
        popover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        QVERIFY(popover.width() <= 320);
        const QFontMetrics metrics(label->font());
        const int lineHeight = metrics.height();
        if (!wraps)
            QVERIFY2(label->width() >= metrics.horizontalAdvance(text), qPrintable(QStringLiteral("%1 in %2 x %3").arg(label->width()).arg(popover.width()).arg(popover.height())));
        // No line of the text may be cut off.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // Margins (16 and the arrow's 6) around the text, nothing more.
        const QMargins margins = popover.contentsMargins();
        // Less than one line of spare height is tolerated, so rounding passes but an empty band
        // does not.
        QVERIFY2(popover.height() - margins.top() - margins.bottom() < label->heightForWidth(label->width()) + lineHeight,
                 qPrintable(QString::number(popover.height())));
        // Still placed below the target and centred on it.
        QCOMPARE(popover.x(), int(kTarget.x() - (popover.width() - kTarget.width()) / 2));
        // The target is a QRectF, whose bottom is exactly y plus height: 120 + 2 = 122.
        QCOMPARE(popover.y(), int(kTarget.bottom() + 2));
    }

    void aSizeFromTheHostStays()
    {
        CPopoverDialog popover(nullptr, CPopoverDialog::BottomLeft);
        popover.SetContentWnd(new QLabel(QStringLiteral("Short")));
        // A size fixed by the host wins over the content's own, even though a short label would
        // need less.
        popover.setFixedSize(200, 90);
        popover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        QCOMPARE(popover.size(), QSize(200, 90));
    }

    void escapeKeepsItOpen()
    {
        CPopoverDialog popover;
        popover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        // Escape rejects an ordinary QDialog, but this bubble must ignore it.
        Test::clickKey(&popover, Qt::Key_Escape);
        QVERIFY(popover.isVisible());
    }
};

QTEST_MAIN(TestPopover)
#include "tst_popover.moc"
