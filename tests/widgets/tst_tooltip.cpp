/*
 * Shows tips through the static CToolTip functions and checks the one CToolLabel behind them: its
 * place, size, arrow, shadow and lifetime. The theme's measures are set once, before the first
 * test, and expected geometry is worked out from them, the target and the tip's own size. That
 * label is shared by all tests, so it is deleted after each one. A tip that closes is hidden at
 * once but deleted later, which is why tests hold it in a QPointer and wait for that to turn null.
 * Shadow tests switch the shared shadow setting on before showing a tip and off again at their
 * end.
 */
#include "foundation/CustomShadowEffect.h"
#include "foundation/ShadowProperty.h"
#include "foundation/TipProperty.h"
#include "widgets/ShadowDrawWidget.h"
#include "widgets/ShadowWidget.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"
#include "widgets/ToolTipShadowDrawDelegate.h"

#include "common/TestSupport.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

// Needed for QMargins to serve as a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(QMargins)

namespace {

// The theme values the tests run with.
const int kArrowHeight = 6;
// The arrow's base along the edge of the bubble; its apex is 6 pixels above the middle of it.
const int kArrowWidth = 12;
// The distance from a corner to the arrow's base on the top and bottom edges. kEndPadding is the
// same for the left and right edges.
const int kSidePadding = 12;
const int kEndPadding = 8;
// The space left between the target widget and the tip.
const int kGap = 4;
const int kMaxWidth = 320;

QRect desktop()
{
    return QApplication::desktop()->geometry();
}

// A top-level target window of the given global geometry.
QWidget *makeTarget(const QRect &geometry)
{
    // There is no parent, so the caller owns the window. Without a frame its contents start
    // exactly at the requested position.
    auto *w = new QWidget(nullptr, Qt::FramelessWindowHint);
    w->setGeometry(geometry);
    w->show();
    return w;
}

QVector<QPointF> points(const QPainterPath &path)
{
    // A closed triangle gives four points, since the line back to the start is an element of its
    // own.
    QVector<QPointF> result;
    for (int i = 0; i < path.elementCount(); ++i)
        result.append(QPointF(path.elementAt(i)));
    return result;
}

// Null when there is no tip. Showing a text may replace the tip, so call this again rather than
// keep the pointer over such a call.
CToolLabel *tip()
{
    return CToolLabel::instance();
}

} // namespace

class TestToolTip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The properties belong to a process-wide singleton, so setting them once serves each test
        // that follows.
        CTipProperty &p = CTipProperty::Instance();
        p.setProperty("m_tooltipBgcolor", QColor(40, 40, 40));
        p.setProperty("m_tooltipMaxWidth", kMaxWidth);
        p.setProperty("m_tooltipTrigleHeight", kArrowHeight);
        p.setProperty("m_tooltipTrigleWidth", kArrowWidth);
        p.setProperty("m_tooltipTrigleLRPadding", kSidePadding);
        p.setProperty("m_tooltipTrigleTBPadding", kEndPadding);
        p.setProperty("m_tooltipRadius", 4);
        p.setProperty("m_tooltipPaddingWidget", kGap);
    }

    void cleanup()
    {
        // Hiding would not be enough, as a hidden tip can be used again with its old state.
        // Deleting null does nothing, so tests that leave no tip are fine too.
        delete tip();
        QVERIFY(!tip());
    }

    void automaticDirection_data()
    {
        // The numbers go round the target in threes: 0 to 2 are below it, 3 to 5 to its right, 6
        // to 8 above and 9 to 11 to its left. The middle one of each three is centred, the others
        // line up with an end of the target.
        QTest::addColumn<QRect>("target");
        QTest::addColumn<int>("expected");
        const QRect d = desktop();
        const int cx = d.center().x();
        const int cy = d.center().y();
        QTest::newRow("middle: above, centred") << QRect(cx - 50, cy, 100, 30) << 7;
        // Two pixels above the target cannot hold a tip, so it goes below.
        QTest::newRow("top: below, centred") << QRect(cx - 50, d.top() + 2, 100, 30) << 1;
        // The target is 20 wide and touches the edge. A wider tip centred on it would start off
        // the desktop, so it lines up with the target's left side instead.
        QTest::newRow("left edge: above, left aligned") << QRect(d.left(), cy, 20, 30) << 8;
        QTest::newRow("top left: below, left aligned") << QRect(d.left(), d.top(), 20, 30) << 0;
        QTest::newRow("right edge: above, right aligned") << QRect(d.right() - 20, cy, 20, 30) << 6;
        QTest::newRow("top right: below, right aligned") << QRect(d.right() - 20, d.top(), 20, 30) << 2;
        // Here the target itself sticks out by 10 pixels, and the tip goes to the side that is on
        // the desktop.
        QTest::newRow("off the left: right, centred") << QRect(d.left() - 10, cy, 20, 30) << 4;
        QTest::newRow("off the left, top: right, top") << QRect(d.left() - 10, d.top() + 2, 20, 12) << 5;
        QTest::newRow("off the left, bottom: right, bottom")
            << QRect(d.left() - 10, d.bottom() - 12, 20, 12) << 3;
        // Twenty columns starting 9 before the last one also leave 10 outside.
        QTest::newRow("off the right: left, centred") << QRect(d.right() - 9, cy, 20, 30) << 10;
        QTest::newRow("off the right, top: left, top") << QRect(d.right() - 9, d.top() + 2, 20, 12) << 9;
        QTest::newRow("off the right, bottom: left, bottom")
            << QRect(d.right() - 9, d.bottom() - 12, 20, 12) << 11;
    }
    void automaticDirection()
    {
        QFETCH(QRect, target);
        QFETCH(int, expected);
        QScopedPointer<QWidget> w(makeTarget(target));
        // The remaining checks make sense only if the window system put the target where it was
        // asked to.
        QCOMPARE(w->mapToGlobal(QPoint(0, 0)), target.topLeft());
        CToolTip::showText(target.center(), QStringLiteral("A tip of some width"), w.data());
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(tip()->direction(), expected);
        // The direction was chosen for the tip and not given by the caller, so it may be chosen
        // again the next time.
        QVERIFY(!tip()->isDirectionFixed());
        QCOMPARE(tip()->pos(), tip()->tipPosition(w.data(), expected));
    }

    void positionTable_data()
    {
        QTest::addColumn<int>("direction");
        // These strings are not evaluated. They are keys into the map that positionTable builds
        // once the tip's size is known.
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // R = (300, 200, 101 x 41); W x H the tip's size.
        QTest::newRow("0") << 0 << "R.x" << "R.b+g";
        QTest::newRow("1") << 1 << "R.cx" << "R.b+g";
        QTest::newRow("2") << 2 << "R.r-W" << "R.b+g";
        QTest::newRow("3") << 3 << "R.r+g" << "R.b-H";
        QTest::newRow("4") << 4 << "R.r+g" << "R.cy";
        QTest::newRow("5") << 5 << "R.r+g" << "R.y";
        QTest::newRow("6") << 6 << "R.r-W" << "R.y-H-g";
        QTest::newRow("7") << 7 << "R.cx" << "R.y-H-g";
        QTest::newRow("8") << 8 << "R.x" << "R.y-H-g";
        QTest::newRow("9") << 9 << "R.x-W-g" << "R.y";
        QTest::newRow("10") << 10 << "R.x-W-g" << "R.cy";
        QTest::newRow("11") << 11 << "R.x-W-g" << "R.b-H";
    }
    void positionTable()
    {
        QFETCH(int, direction);
        QFETCH(QString, x);
        QFETCH(QString, y);
        // The sides are taken as x + width and y + height, one past the last pixel. The right side
        // is 401 and the bottom 241, so with the gap of 4 a tip to the right starts at 405 and one
        // below at 245.
        const QRect r(300, 200, 101, 41);
        QScopedPointer<QWidget> w(makeTarget(r));
        CToolTip::showText(QStringLiteral("Placed"), w.data(), CToolTip::Direction(direction));
        const int W = tip()->width();
        const int H = tip()->height();
        // The centred values are halved as reals and then cut to whole pixels. For a tip 120 wide,
        // 300 - 19 / 2.0 is 290.5 and becomes 290.
        const QMap<QString, int> values{
            {"R.x", r.x()}, {"R.y", r.y()},
            {"R.cx", int(r.x() - (W - r.width()) / 2.0)},
            {"R.cy", int(r.y() + (r.height() - H) / 2.0)},
            {"R.r-W", r.x() + r.width() - W}, {"R.r+g", r.x() + r.width() + kGap},
            {"R.b+g", r.y() + r.height() + kGap}, {"R.b-H", r.y() + r.height() - H},
            {"R.y-H-g", r.y() - H - kGap}, {"R.x-W-g", r.x() - W - kGap}};
        QCOMPARE(tip()->direction(), direction);
        // A direction passed in is kept as it is, without regard to the room around the target.
        QVERIFY(tip()->isDirectionFixed());
        QCOMPARE(tip()->pos(), QPoint(values.value(x), values.value(y)));
    }

    void sizeAndArrowPerDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<int>("drawnAs");
        const QString wide = QStringLiteral("A tip wide and tall enough\nfor an arrow\nnear its corners");
        const QString narrow = QStringLiteral("i");
        // These texts leave room for the arrow beside the corners, so it is drawn for the
        // direction asked for.
        for (int d = 0; d < 12; ++d)
            QTest::addRow("%d wide", d) << d << wide << QMargins(8, 6, 8, 6) << d;
        // Edge-aligned arrows that do not fit beside the corners are centred.
        const int centred[12] = {1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10};
        // The table gives the middle direction of the same edge: 8 is drawn as 7, and 5 as 4. Zero
        // margins keep these tips as small as the single letter allows.
        for (int d = 0; d < 12; ++d)
            QTest::addRow("%d narrow", d) << d << narrow << QMargins() << centred[d];
    }
    void sizeAndArrowPerDirection()
    {
        QFETCH(int, direction);
        QFETCH(QString, text);
        QFETCH(QMargins, margins);
        QFETCH(int, drawnAs);
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::showText(text, w.data(), CToolTip::Direction(direction));
        // Set after the tip is shown, so the size checked below is the one the visible tip took
        // on.
        CToolTip::setContentMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
        CToolLabel *t = tip();
        QVERIFY(t);
        const QLabel *label = t->findChild<QLabel *>();
        const int h = kArrowHeight;
        // For tips beside the target the arrow is on the left or right edge and adds to the width;
        // otherwise it adds to the height. With margins of 8 and 6, direction 0 gives the label
        // plus (16, 18) and direction 4 the label plus (22, 12).
        const bool vertical = (direction >= 3 && direction <= 5) || direction >= 9;
        const QSize expected = label->size()
            + QSize(margins.left() + margins.right(), margins.top() + margins.bottom())
            + (vertical ? QSize(h, 0) : QSize(0, h));
        QCOMPARE(t->size(), expected);

        const qreal W = t->width();
        const qreal H = t->height();
        const qreal a = kArrowWidth / 2;
        const qreal lr = kSidePadding;
        const qreal tb = kEndPadding;
        const qreal hf = h;
        const qreal halfW = t->width() / 2; // the painter's centre is in whole pixels
        const qreal halfH = t->height() / 2;
        // One row per direction, each with the apex first and then the two ends of the base. Row 0
        // comes to (18, 0), (12, 6) and (24, 6). Rows 3 to 5 and 9 to 11 have the apex on the left
        // or right edge.
        const QVector<QVector<QPointF>> table = {
            {{lr + a, 0}, {lr, hf}, {lr + 2 * a, hf}},
            {{halfW, 0}, {halfW - a, hf}, {halfW + a, hf}},
            {{W - a - lr, 0}, {W - 2 * a - lr, hf}, {W - lr, hf}},
            {{0, H - a - tb}, {hf, H - 2 * a - tb}, {hf, H - tb}},
            {{0, halfH}, {hf, halfH - a}, {hf, halfH + a}},
            {{0, a + tb}, {hf, tb}, {hf, tb + 2 * a}},
            {{W - a - lr, H}, {W - 2 * a - lr, H - hf}, {W - lr, H - hf}},
            {{halfW, H}, {halfW - a, H - hf}, {halfW + a, H - hf}},
            {{lr + a, H}, {lr, H - hf}, {lr + 2 * a, H - hf}},
            {{W, a + tb}, {W - hf, tb}, {W - hf, tb + 2 * a}},
            {{W, halfH}, {W - hf, halfH - a}, {W - hf, halfH + a}},
            {{W, H - a - tb}, {W - hf, H - 2 * a - tb}, {W - hf, H - tb}},
        };
        QVector<QPointF> traced = table.at(drawnAs);
        // The path returns to its start, so the first point is expected again at the end.
        traced.append(traced.first());
        // Asked for the requested direction, not for drawnAs: moving the arrow to the centre is up
        // to the tip.
        const QPainterPath path = t->arrowPath(direction);
        QCOMPARE(points(path), traced);
        QCOMPARE(path.fillRule(), Qt::WindingFill);

        const QRect r = t->rect();
        const QVector<QRect> bodies = {
            QRect(QPoint(0, h), r.bottomRight()), QRect(QPoint(h, 0), r.bottomRight()),
            QRect(QPoint(0, 0), r.bottomRight() - QPoint(0, h)),
            QRect(QPoint(0, 0), r.bottomRight() - QPoint(h, 0))};
        // Dividing by 3 gives the edge with the arrow: top, left, bottom, right. The body gives up
        // the same 6-pixel strip whether or not the arrow was moved to the centre.
        QCOMPARE(t->bodyRect(direction), bodies.at(direction / 3));
    }

    void paintsBodyAndArrow()
    {
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::showText(QStringLiteral("Painted bubble text"), w.data(), CToolTip::AboveCenter);
        CToolLabel *t = tip();
        const QImage image = t->grab().toImage();
        const QRect body = t->bodyRect(CToolTip::AboveCenter);
        // Inside the body, off the text: the bubble colour.
        const QColor inBody = image.pixelColor(body.left() + 3, body.center().y());
        // The sample is 3 pixels in from the left, while the text starts only after a margin of 8.
        QCOMPARE(inBody, QColor(40, 40, 40));
        // In the arrow strip, beside the arrow: nothing. On the arrow: the bubble colour.
        QCOMPARE(image.pixelColor(2, t->height() - 2).alpha(), 0);
        // Close to the apex, but in a row where the arrow still covers the middle column.
        QCOMPARE(image.pixelColor(t->width() / 2, t->height() - 3), inBody);
    }

    void longTextWraps()
    {
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        const QString text = QStringLiteral("word ").repeated(100).trimmed();
        CToolTip::showText(text, w.data(), CToolTip::AboveCenter);
        const QLabel *label = tip()->findChild<QLabel *>();
        // The side margins of 8 each come out of the maximum width, which leaves 304 for the
        // label.
        QVERIFY(label->width() <= kMaxWidth - 16);
        QVERIFY(label->height() > 3 * label->fontMetrics().height());
        QCOMPARE(tip()->width(), label->width() + 16);
        // Wrapping affects the display alone; the text reads back as it was given.
        QCOMPARE(CToolTip::text(), text);
    }

    void classicTipWithoutTargetFollowsThePointer()
    {
        const QRect d = desktop();
        CToolTip::showText(QPoint(100, 100), QStringLiteral("Classic"), nullptr);
        QVERIFY(CToolTip::isVisible());
        // Without a target the tip goes 2 to the right of the point and 16 below it.
        QCOMPARE(tip()->pos(), QPoint(102, 116));
        // It has no widget to point at, so there is no arrow.
        QVERIFY(tip()->arrowPath(tip()->direction()).isEmpty());
        // Near the bottom right corner it flips to the other side of the pointer.
        CToolTip::showText(d.bottomRight() - QPoint(2, 2), QStringLiteral("Other"), nullptr);
        const QPoint p = d.bottomRight() - QPoint(2, 2);
        // Flipped, the tip ends 2 to the left of the point and 8 above it, which are the normal
        // offsets less 4 and 24.
        QCOMPARE(tip()->pos(), QPoint(p.x() + 2 - 4 - tip()->width(), p.y() + 16 - 24 - tip()->height()));
    }

    void emptyTextClosesAVisibleTip()
    {
        CToolTip::showText(QPoint(100, 100), QString(), nullptr);
        // An empty text must not create a tip just to close it.
        QVERIFY(!tip());
        CToolTip::showText(QPoint(100, 100), QStringLiteral("Shown"), nullptr);
        QPointer<CToolLabel> shown = tip();
        CToolTip::showText(QPoint(100, 100), QString(), nullptr);
        QVERIFY(!CToolTip::isVisible());
        // The tip is hidden when the call returns, but its deletion needs the event loop to run.
        QTRY_VERIFY(!shown);
        QVERIFY(CToolTip::text().isEmpty());
    }

    void pointBubble()
    {
        const QPoint at(400, 300);
        CToolTip::showText(QStringLiteral("Pointing"), at);
        CToolLabel *t = tip();
        QVERIFY(t && t->isVisible());
        // The bubble stands on the point: centred over it, with its lower edge at the point's
        // height.
        QCOMPARE(t->pos(), QPoint(at.x() - t->width() / 2, at.y() - t->height()));
        const QPainterPath arrow = t->arrowPath(t->direction());
        // Element 0 of the path is the apex, so it is the apex itself that must meet the point.
        QCOMPARE(t->mapToGlobal(QPointF(arrow.elementAt(0)).toPoint()), at);
        // Re-used after a bubble below a widget, the room for the arrow moves too.
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::hideTipImmediately();
        CToolTip::showText(QStringLiteral("Below"), w.data(), CToolTip::BelowCenter);
        CToolTip::showText(QStringLiteral("Pointing"), at);
        QCOMPARE(tip()->direction(), int(CToolTip::AboveCenter));
        // The arrow is on the lower edge again, so its 6 pixels belong to the bottom margin. Left
        // over from the bubble below the widget, they would be in the top one.
        QCOMPARE(tip()->layout()->contentsMargins(), QMargins(8, 6, 8, 6 + kArrowHeight));
        // New margins keep the arrow on the point.
        CToolTip::setContentMargins(20, 20, 20, 20);
        // Margins of 20 above and below give the 40, and the arrow's room comes on top of them.
        QCOMPARE(tip()->height(), tip()->findChild<QLabel *>()->height() + 40 + kArrowHeight);
        QCOMPARE(tip()->pos(), QPoint(at.x() - tip()->width() / 2, at.y() - tip()->height()));
    }

    void rectWithoutWidgetIsRefused()
    {
        // With no tip up yet, this rectangle is taken without a widget.
        CToolTip::showText(QStringLiteral("Area"), QPoint(400, 300), QRect(0, 0, 500, 500));
        // Installed only now, so that what it collects comes from the second call.
        Test::WarningCollector warnings;
        CToolTip::showText(QStringLiteral("Area again"), QPoint(400, 300), QRect(0, 0, 10, 10));
        QVERIFY(warnings.contains("CToolTip::setTipRect: Cannot pass null widget if rect is set"));
        // The refused call changes nothing: the first rectangle stays and the tip remains open.
        QCOMPARE(tip()->tipRect(), QRect(0, 0, 500, 500));
        QVERIFY(CToolTip::isVisible());
    }

    void closingEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("press") << int(QEvent::MouseButtonPress);
        QTest::newRow("release") << int(QEvent::MouseButtonRelease);
        QTest::newRow("double click") << int(QEvent::MouseButtonDblClick);
        QTest::newRow("focus in") << int(QEvent::FocusIn);
        QTest::newRow("focus out") << int(QEvent::FocusOut);
        QTest::newRow("leave") << int(QEvent::Leave);
        QTest::newRow("close") << int(QEvent::Close);
        QTest::newRow("activate") << int(QEvent::WindowActivate);
        QTest::newRow("deactivate") << int(QEvent::WindowDeactivate);
        QTest::newRow("wheel") << int(QEvent::Wheel);
    }
    void closingEvents()
    {
        QFETCH(int, type);
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        // Neither the target nor one of its relatives. Events sent to it must still close the tip,
        // so the tip has to watch the whole application.
        QWidget other;
        // The first pass has a time limit of a minute, the second none. Only a tip without a limit
        // closes on these events.
        for (int msec : {1000 * 60, 0}) {
            CToolTip::showText(QStringLiteral("Closing"), w.data(), CToolTip::AboveCenter, msec);
            QPointer<CToolLabel> shown = tip();
            QScopedPointer<QEvent> event;
            switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                event.reset(new QMouseEvent(QEvent::Type(type), QPointF(1, 1), Qt::LeftButton,
                                            Qt::LeftButton, Qt::NoModifier));
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                event.reset(new QFocusEvent(QEvent::Type(type)));
                break;
            case QEvent::Wheel:
                event.reset(new QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120),
                                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
                break;
            // Leave, close and the two activation events carry no data a handler would need, so a
            // plain QEvent will do.
            default:
                event.reset(new QEvent(QEvent::Type(type)));
                break;
            }
            // sendEvent delivers before it returns, so the result can be checked on the next line.
            QApplication::sendEvent(&other, event.data());
            if (msec > 0) {
                // A timed tip ignores what happens around it.
                QVERIFY(shown && shown->isVisible());
                // Ends the timed tip by hand, so the second pass starts with none on view.
                CToolTip::hideTipImmediately();
            } else {
                QVERIFY(!CToolTip::isVisible());
                QTRY_VERIFY(!shown);
            }
        }
    }

    void timedTipClosesWhenTheTimeIsUp()
    {
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::showText(QStringLiteral("Timed"), w.data(), CToolTip::BelowLeft, 50);
        QPointer<CToolLabel> shown = tip();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // Even a press on the target itself leaves a timed tip open; the wait below then ends by
        // its timer.
        QApplication::sendEvent(w.data(), &press);
        QVERIFY(CToolTip::isVisible());
        QTRY_VERIFY(!shown);
        QVERIFY(!CToolTip::isVisible());
    }

    void mouseMoveOutsideTheRectCloses()
    {
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        // The rectangle covers the left half of a target 80 wide, in the target's own coordinates.
        CToolTip::showText(QPoint(310, 260), QStringLiteral("Area"), w.data(), QRect(0, 0, 40, 30));
        QPointer<CToolLabel> shown = tip();
        QMouseEvent inside(QEvent::MouseMove, QPointF(20, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.data(), &inside);
        QVERIFY(CToolTip::isVisible());
        // Column 60 is still on the widget but beyond the rectangle, which ends at 39. Leaving the
        // rectangle is what counts.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.data(), &move);
        QVERIFY(!CToolTip::isVisible());
        QTRY_VERIFY(!shown);
    }

    void reusedForAnotherWidgetIsPlacedAroundIt()
    {
        QScopedPointer<QWidget> first(makeTarget(QRect(100, 250, 80, 30)));
        QScopedPointer<QWidget> second(makeTarget(QRect(500, 400, 80, 30)));
        CToolTip::showText(QPoint(110, 260), QStringLiteral("First"), first.data());
        CToolLabel *t = tip();
        QCOMPARE(t->pos(), t->tipPosition(first.data(), CToolTip::AboveCenter));
        CToolTip::showText(QPoint(510, 410), QStringLiteral("Second"), second.data());
        // The same label is moved on, so the widget it reports and its place must both change.
        QCOMPARE(tip(), t);
        QCOMPARE(t->widget(), second.data());
        QCOMPARE(t->pos(), t->tipPosition(second.data(), CToolTip::AboveCenter));

        // Using it again also works from the call with a given direction, and that direction then
        // decides the place.
        CToolTip::showText(QStringLiteral("Bubble"), first.data(), CToolTip::RightCenter);
        QCOMPARE(tip(), t);
        QCOMPARE(t->pos(), t->tipPosition(first.data(), CToolTip::RightCenter));
    }

    void targetDestroyedWhileShown()
    {
        QScopedPointer<QWidget> owner(makeTarget(QRect(100, 250, 80, 30)));
        auto *target = makeTarget(QRect(500, 400, 80, 30));
        CToolTip::showText(QPoint(110, 260), QStringLiteral("First"), owner.data());
        CToolTip::showText(QPoint(510, 410), QStringLiteral("Second"), target);
        // The tip was first made for owner and merely points at target by now. Deleting target
        // therefore leaves the tip alive, with no widget to point at.
        delete target;
        CToolLabel *t = tip();
        QVERIFY(t);
        QVERIFY(!t->widget());
        // Placing, painting, mouse moves and new margins each use the target in some way, so each
        // is run here without one.
        t->placeAroundWidget();
        t->grab();
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(owner.data(), &move);
        CToolTip::setContentMargins(1, 2, 3, 4);
        // The tip goes together with the widget it was first made for, at once and without the
        // event loop.
        owner.reset();
        QVERIFY(!tip());
    }

    void layoutDirectionSwapsAlignment()
    {
        CToolTip::showText(QStringLiteral("Aligned"), QPoint(300, 300));
        QLabel *label = tip()->findChild<QLabel *>();
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QWidget other;
        // Only this widget changes its direction, not the application, so the tip's text must stay
        // where it is.
        other.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

        // However many widgets report the application's new direction, the
        // text ends on the reading side.
        for (int widgets = 1; widgets <= 4; ++widgets) {
            // The number of widgets decides how many change events the tip sees. Swapping sides on
            // each event would cancel out after an even number, so the side has to come from the
            // direction itself.
            QWidget host;
            auto *box = new QVBoxLayout(&host);
            for (int i = 0; i < widgets; ++i)
                box->addWidget(new QLabel(QStringLiteral("x")));
            host.show();
            QApplication::setLayoutDirection(Qt::RightToLeft);
            QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            // Goes back to left to right for the next round and for the tests that follow.
            QApplication::setLayoutDirection(Qt::LeftToRight);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void shadowFollowsTheBubble()
    {
        // Has to be on before the tip is shown, as a tip made with shadows off has no shadow
        // frame.
        CShadowProperty::Instance().m_shadowIsShow = 1;
        QWidget parent;
        parent.setGeometry(200, 200, 300, 200);
        auto *target = new QWidget(&parent);
        target->setGeometry(100, 80, 80, 30);
        parent.show();
        CToolTip::showText(QStringLiteral("Shadowed"), target, CToolTip::BelowRight);
        CShadowWidget *shadow = tip()->shadow();
        QVERIFY(shadow);
        QVERIFY(shadow->isVisible());
        // The frame is a child of the target and not of the tip, while the delegate that draws it
        // is found among the tip's children.
        QCOMPARE(shadow->parentWidget(), target);
        auto *delegate = tip()->findChild<CToolTipShadowDrawDelegate *>();
        QVERIFY(delegate);
        QCOMPARE(delegate->direction(), int(CToolTip::BelowRight));
        // The delegate paints the bubble's own outline.
        QImage image(tip()->size(), QImage::Format_ARGB32_Premultiplied);
        // Starting from transparent, each pixel the delegate does not touch reads back with alpha
        // 0.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        delegate->draw(&painter, image.rect());
        // A null painter is accepted too, and the image stays as the first call left it.
        delegate->draw(nullptr, image.rect());
        painter.end();
        // The apex of a right-aligned arrow lies 12 + 6 = 18 pixels from the right, so this is on
        // the arrow just below it. The pixel checked next is in the same strip but beside the
        // arrow.
        QCOMPARE(image.pixelColor(tip()->width() - kSidePadding - kArrowWidth / 2, 2), QColor(40, 40, 40));
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        CShadowProperty::Instance().m_shadowIsShow = 0;
    }

    // The shadow frame shows the bubble as the tip paints it, with a shadow
    // around it; the tip itself paints the same with or without it. Turned
    // to another edge, the bubble's shadow follows.
    void shadowSurroundsTheBubble()
    {
        CShadowProperty &property = CShadowProperty::Instance();
        property.m_shadowIsShow = 1;
        property.m_shadow1TopBlur = 6;
        property.m_shadow1BottomBlur = 12;
        property.m_shadowBeginColor = QColor(0, 0, 0, 30);
        property.m_shadowEndColor = QColor(0, 0, 0, 10);
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        // With a time limit, the window events that come while waiting for the shadow cannot close
        // the tip.
        CToolTip::showText(QStringLiteral("Shadowed bubble"), w.data(), CToolTip::AboveCenter, 60000);
        CShadowWidget *shadow = tip()->shadow();
        QVERIFY(shadow && QTest::qWaitForWindowExposed(shadow));
        const QImage bubble = tip()->grab().toImage();
        // The part of the shadow frame that the bubble takes up. Comparing the images pixel by
        // pixel needs both to have the same size.
        const QRect panel = shadow->panel()->geometry();
        QCOMPARE(panel.size(), bubble.size());
        const QImage framed = shadow->grab().toImage().copy(panel);
        int opaque = 0;
        for (int y = 0; y < bubble.height(); ++y) {
            for (int x = 0; x < bubble.width(); ++x) {
                // Pixels on the smoothed outline are partly transparent and show the shadow
                // through, so they have no fixed colour to compare.
                if (qAlpha(bubble.pixel(x, y)) != 255)
                    continue;
                ++opaque;
                // The text is opaque in the tip but absent from the frame, so the plain bubble
                // colour is expected under the letters too.
                QCOMPARE(framed.pixelColor(x, y), QColor(40, 40, 40));
            }
        }
        // Makes sure the loop compared something; a blank bubble would have passed it without a
        // check.
        QVERIFY(opaque > bubble.width() * bubble.height() / 2);
        const QImage frame = shadow->grab().toImage();
        // The arrow's strip takes the lowest 6 rows, so the middle of the body is 3 above the
        // middle of the panel.
        const int middle = panel.center().y() - kArrowHeight / 2;
        QVERIFY(frame.pixelColor(panel.left() - 2, middle).alpha() > 0);
        QVERIFY(frame.pixelColor(panel.right() + 2, middle).alpha() > 0);
        QVERIFY(frame.pixelColor(panel.center().x() / 2, panel.top() - 2).alpha() > 0);
        // Turned below its target, the bubble's body fills the strip its
        // arrow had, and its shadow is blurred for the new shape.
        const QPoint strip(panel.left() + 10, panel.bottom() - 1);
        // Ten pixels in from the left and just above the lower edge. With the arrow at the bottom
        // centre, this spot is beside it and outside the body.
        QVERIFY(frame.pixelColor(strip) != QColor(40, 40, 40));
        // Emptied so that the count further down covers only what the turned bubble adds.
        CustomShadowEffect::ClearShadowCache();
        CToolTip::showText(QStringLiteral("Shadowed bubble"), w.data(), CToolTip::BelowCenter, 60000);
        // The arrow adds the same height at the top as at the bottom. With the size unchanged,
        // only the direction tells the shadow that its shape is out of date.
        QCOMPARE(tip()->size(), bubble.size());
        // Lets pending updates run before the frame is grabbed.
        QApplication::processEvents();
        QCOMPARE(shadow->grab().toImage().pixelColor(strip), QColor(40, 40, 40));
        QCOMPARE(CustomShadowEffect::CachedShadowCount(), 1);

        // The tip alone paints the same with shadows off.
        CToolTip::showText(QStringLiteral("Shadowed bubble"), w.data(), CToolTip::AboveCenter, 60000);
        const QImage withShadow = tip()->grab().toImage();
        // The shadow setting applies to a tip as it is made, so a new one is needed to compare
        // with.
        delete tip();
        property.m_shadowIsShow = 0;
        CToolTip::showText(QStringLiteral("Shadowed bubble"), w.data(), CToolTip::AboveCenter, 60000);
        QVERIFY(!tip()->shadow());
        QCOMPARE(tip()->grab().toImage(), withShadow);
        property.m_shadow1TopBlur = property.m_shadow1BottomBlur = 0;
    }

    void noShadowWindowsAreLeft()
    {
        CShadowProperty::Instance().m_shadowIsShow = 1;
        QWidget parent;
        parent.setGeometry(200, 200, 300, 200);
        auto *target = new QWidget(&parent);
        target->setGeometry(100, 80, 80, 30);
        parent.show();
        for (int i = 0; i < 100; ++i) {
            CToolTip::showText(target->mapToGlobal(QPoint(5, 5)), QStringLiteral("Tip %1").arg(i), target);
            QVERIFY(tip()->shadow());
            // Closes the tip and leaves it waiting for its deletion.
            CToolTip::showText(QPoint(), QString(), target);
            // Runs the waiting deletions at once, without returning to the event loop. Each round
            // then starts with no tip.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!tip());
        QCOMPARE(parent.findChildren<CShadowWidget *>().size(), 0);
        int shadows = 0;
        // A frame could also be left as a window of its own, which the search through the parent's
        // children would not find.
        for (QWidget *w : QApplication::topLevelWidgets())
            shadows += qobject_cast<CShadowWidget *>(w) ? 1 : 0;
        QCOMPARE(shadows, 0);
        CShadowProperty::Instance().m_shadowIsShow = 0;
    }

    // A tip only hidden keeps its windows; shown again under the same parent
    // it starts afresh in them, as a new tip would.
    void hiddenTipIsShownAgainInItsWindows()
    {
        CShadowProperty::Instance().m_shadowIsShow = 1;
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::showText(QStringLiteral("Timed"), w.data(), CToolTip::LeftCenter, 60000);
        // Values that differ from the usual margins, so that the next showing can prove it has
        // dropped them.
        CToolTip::setContentMargins(1, 2, 3, 4);
        QPointer<CToolLabel> first = tip();
        QPointer<CShadowWidget> shadow = first->shadow();
        CToolTip::hideTipImmediately();
        QVERIFY(!CToolTip::isVisible());
        // Would carry out a deletion if hiding had scheduled one, so the tip still being there
        // shows that it had not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);

        CToolTip::showText(QPoint(310, 260), QStringLiteral("Again"), w.data());
        QCOMPARE(tip(), first.data());
        QCOMPARE(tip()->shadow(), shadow.data());
        QVERIFY(tip()->isVisible() && shadow->isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("Again"));
        // The minute set for the first showing is gone, and the left margin below is the usual 8
        // instead of 1.
        QCOMPARE(tip()->msecDisplayTime(), 0);
        QCOMPARE(tip()->layout()->contentsMargins().left(), 8);
        QCOMPARE(tip()->pos(), tip()->tipPosition(w.data(), tip()->direction()));

        // Under another parent the hidden tip is replaced and goes later.
        CToolTip::hideTipImmediately();
        // A bubble at a bare point has no widget for a parent, so the hidden tip does not fit
        // here.
        CToolTip::showText(QStringLiteral("Elsewhere"), QPoint(200, 200));
        QVERIFY(tip() != first.data());
        QTRY_VERIFY(!first);
        // The shadow frame goes together with its tip.
        QVERIFY(!shadow);
        CShadowProperty::Instance().m_shadowIsShow = 0;
    }

    void closedTipIsNeverShownAgain()
    {
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::showText(QPoint(310, 260), QStringLiteral("Closed"), w.data());
        QPointer<CToolLabel> closed = tip();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.data(), &press);
        QVERIFY(!CToolTip::isVisible());
        // Its deletion is already scheduled: a new tip takes over at once.
        CToolTip::showText(QPoint(310, 260), QStringLiteral("New"), w.data());
        // A hidden tip may be used again, but a closed one is due to be deleted and would take the
        // new text with it.
        QVERIFY(tip() != closed.data());
        QTRY_VERIFY(!closed);
        // When the old label is finally destroyed, it must not take the new one's place as the
        // current tip away.
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("New"));
    }

    void withShadowsOffThereIsNoShadowFrame()
    {
        CShadowProperty::Instance().m_shadowIsShow = 0;
        CToolTip::showText(QStringLiteral("Plain"), QPoint(300, 300));
        QVERIFY(!tip()->shadow());
    }

    void contentMargins()
    {
        QScopedPointer<QWidget> w(makeTarget(QRect(300, 250, 80, 30)));
        CToolTip::showText(QStringLiteral("Margins"), w.data(), CToolTip::LeftCenter);
        const QSize label = tip()->findChild<QLabel *>()->size();
        CToolTip::setContentMargins(1, 2, 3, 4);
        // The tip is to the left of its target, so the arrow is on its right edge and the right
        // margin becomes 3 + 6 = 9. The width then grows by 10 and the height by 6.
        QCOMPARE(tip()->layout()->contentsMargins(), QMargins(1, 2, 3 + kArrowHeight, 4));
        QCOMPARE(tip()->size(), label + QSize(4 + kArrowHeight, 6));
        // The new size moves the left edge too, since the tip has to keep its gap to the target.
        QCOMPARE(tip()->pos(), tip()->tipPosition(w.data(), CToolTip::LeftCenter));
    }

    // A bubble pointing at a rectangle (a tab, say): above it while there is
    // room, below it at the top of the screen, and moved along, its arrow at
    // the near end, at the left and right edges; always on the screen.
    void areaBubble_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("expected");
        QTest::newRow("room above") << QRect(screen.center(), QSize(60, 30)) << int(CToolTip::AboveCenter);
        QTest::newRow("top") << QRect(screen.center().x(), screen.top(), 60, 30) << int(CToolTip::BelowCenter);
        QTest::newRow("top left") << QRect(screen.topLeft(), QSize(60, 30)) << int(CToolTip::BelowLeft);
        // Sixty columns starting 59 before the last one end exactly at the screen's edge.
        QTest::newRow("top right") << QRect(screen.right() - 59, screen.top(), 60, 30) << int(CToolTip::BelowRight);
        QTest::newRow("left") << QRect(screen.left(), screen.center().y(), 60, 30) << int(CToolTip::AboveLeft);
        QTest::newRow("right") << QRect(screen.right() - 59, screen.center().y(), 60, 30)
                               << int(CToolTip::AboveRight);
    }
    void areaBubble()
    {
        QFETCH(QRect, area);
        QFETCH(int, expected);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The rectangle is passed both as the place to point at and as the area the tip belongs
        // to.
        CToolTip::showText(QStringLiteral("A bubble wider than the rectangle it points at"), area, area);
        CToolLabel *t = tip();
        QVERIFY(t && t->isVisible());
        // The edge rows depend on this, as a bubble narrower than its rectangle would fit there
        // without being moved along.
        QVERIFY(t->width() > area.width());
        QCOMPARE(t->direction(), expected);
        QVERIFY(screen.contains(t->frameGeometry()));
        const bool below = expected == CToolTip::BelowCenter || expected == CToolTip::BelowLeft
            || expected == CToolTip::BelowRight;
        // The bubble touches the rectangle, with no gap between them. QRect::bottom() is the last
        // row inside, hence the + 1: above a rectangle that starts at 300, the bubble's last row
        // is 299.
        QCOMPARE(below ? t->y() : t->frameGeometry().bottom() + 1, below ? area.bottom() + 1 : area.top());
        QCOMPARE(t->layout()->contentsMargins(),
                 below ? QMargins(8, 6 + kArrowHeight, 8, 6) : QMargins(8, 6, 8, 6 + kArrowHeight));
        // The arrow's tip touches the rectangle.
        const QPoint apex = t->mapToGlobal(QPointF(t->arrowPath(expected).elementAt(0)).toPoint());
        // Path coordinates lie between pixels, so the rectangle's far edge at right() + 1 still
        // counts as touching.
        QVERIFY(apex.x() >= area.left() && apex.x() <= area.right() + 1);
        QCOMPARE(apex.y(), below ? area.bottom() + 1 : area.top());
        // New margins keep it where it is, on the same side.
        CToolTip::setContentMargins(10, 10, 10, 10);
        // The wider margins change the bubble's size, but must not lead to another direction or
        // pull its edge off the rectangle.
        QCOMPARE(t->direction(), expected);
        QCOMPARE(below ? t->y() : t->frameGeometry().bottom() + 1, below ? area.bottom() + 1 : area.top());
    }

    void areaBubbleMovesToAnotherArea()
    {
        const QRect first(300, 300, 60, 30);
        const QRect second(500, 300, 60, 30);
        CToolTip::showText(QStringLiteral("First"), first, first);
        QPointer<CToolLabel> shown = tip();
        Test::WarningCollector warnings;
        CToolTip::showText(QStringLiteral("Second"), second, second);
        // A tip shown for a rectangle takes a different one without complaint, unlike the bubble
        // at a point whose second rectangle is refused.
        QVERIFY(warnings.messages().isEmpty());
        QCOMPARE(tip(), shown.data());
        QCOMPARE(CToolTip::text(), QStringLiteral("Second"));
        QCOMPARE(tip()->tipRect(), second);
        // One pixel is allowed for the rounding when the widths are halved.
        QVERIFY(qAbs(tip()->frameGeometry().center().x() - second.center().x()) <= 1);
        // Empty text closes it.
        CToolTip::showText(QString(), second, second);
        QVERIFY(!CToolTip::isVisible());
        QTRY_VERIFY(!shown);
    }
};

QTEST_MAIN(TestToolTip)
#include "tst_tooltip.moc"
