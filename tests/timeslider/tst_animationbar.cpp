/*
 * Tests the animated time bar through its public calls, its signals and mouse and wheel events
 * sent to it, with ProbeBar opening its timers and flags. Most tests build a Shown bar of 1200
 * pixels at 12:05:00, where level 0 spans 86400 seconds, so one pixel is 72 seconds and a unit of
 * 100 pixels is 7200. From there they follow drags into flings, wheel steps into zooms and time
 * changes into slides, and check that each animation ends on its exact target with its signals in
 * order. Timers need the event loop, so tests wait with qWait or the QTRY macros, and main fixes
 * the time zone first.
 */
#include "AnimationBarProbe.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>

using namespace Tovalin;
using Tovalin::Test::ProbeBar;
using Tovalin::Test::RectDelegate;
using Tovalin::Test::sendMouse;
using Tovalin::Test::sendWheel;

namespace {

// 12:05:00 local time on a fixed day.
QDateTime noonish()
{
    return QDateTime(QDate(2026, 6, 15), QTime(12, 5, 0));
}

// A shown 1200 x 60 bar at 12:05:00, level 0 (100 pixels and 7200 s per unit).
struct Shown
{
    // Sized before it is shown, so the first layout already has 100 pixels a unit. The constructor
    // does not wait for the window; tests that send mouse presses call ready() first.
    Shown()
    {
        bar.resize(1200, 60);
        bar.SetCurrentDateTime(noonish());
        bar.show();
    }
    bool ready() { return QTest::qWaitForWindowExposed(&bar); }
    // Seconds of the time under the centre line, which is x = 600 here; positions in the tests are
    // reckoned from it.
    qint64 now() const { return bar.GetCurrentUTCTime(); }
    ProbeBar bar;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 for a paint event and 0 for others. Returning false passes the event on, so the
        // watched widget still paints as usual.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestAnimationBar : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy stores signal arguments as QVariants, so this enum must be a registered meta type
    // before a test spies on SignalLevelChanged.
    void initTestCase() { qRegisterMetaType<CAnimationProgressBar::TotalValue>(); }

    // ---- model and mapping ----

    void newBarShowsNow()
    {
        // Milliseconds are cut to whole seconds on both sides of the construction, so the check
        // holds even when a second passes in between.
        const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
        CAnimationProgressBar bar;
        QVERIFY(bar.GetCurrentUTCTime() >= before);
        QVERIFY(bar.GetCurrentUTCTime() <= QDateTime::currentMSecsSinceEpoch() / 1000);
        QCOMPARE(bar.GetCurrentLevel(), CAnimationProgressBar::Level24Hours);
        QDateTime begin, end;
        bar.GetTimeRange(begin, end);
        QCOMPARE(begin, QDateTime(QDate(1971, 1, 1), QTime(0, 0)));
        QCOMPARE(end, QDateTime(QDate(2105, 1, 1), QTime(0, 0)));
        QCOMPARE(bar.GetBarRightDateTime().toSecsSinceEpoch() - bar.GetBarLeftDateTime().toSecsSinceEpoch(), 86400);
    }

    // The bar has never been shown or laid out, yet its mapping must already work. The expected
    // unit is taken from whatever width it has, divided by the 12 units of the default level;
    // moving right by one unit goes back 7200 seconds.
    void unitsAreSetBeforeTheFirstShow()
    {
        QWidget parent;
        auto *bar = new CAnimationProgressBar(&parent);
        bar->SetCurrentDateTime(noonish());
        QCOMPARE(bar->UnitTimeLength(), 7200.0f);
        QCOMPARE(bar->UnitScaleLength(), bar->width() / 12.0f);
        QCOMPARE(qint64(bar->UTCSecondsAtXPos(bar->width() / 2)), noonish().toSecsSinceEpoch());
        bar->MoveByOffsetX(bar->UnitScaleLength());
        QCOMPARE(bar->GetCurrentUTCTime(), noonish().toSecsSinceEpoch() - 7200);
    }

    // With no width a unit is 0 pixels long, so converting pixels to time would divide by zero.
    // The bar answers with its current time for a position and leaves the time alone for an
    // offset.
    void zeroWidthMovesNothing()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto *bar = new CAnimationProgressBar(&parent);
        bar->resize(0, 60);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        bar->SetCurrentDateTime(noonish());
        QCOMPARE(bar->UnitScaleLength(), 0.0f);
        bar->MoveByOffsetX(25);
        QCOMPARE(bar->GetCurrentUTCTime(), noonish().toSecsSinceEpoch());
        QCOMPARE(qint64(bar->UTCSecondsAtXPos(40)), noonish().toSecsSinceEpoch());
        bar->grab(); // paints without dividing by zero
    }

    void timeRange()
    {
        CAnimationProgressBar bar;
        bar.SetCurrentDateTime(noonish());
        QDateTime begin, end;
        // An empty range and one with an invalid end are both refused, so the default begin in
        // 1971 survives.
        bar.SetTimeRange(noonish(), noonish()); // empty
        bar.SetTimeRange(noonish(), QDateTime());
        bar.GetTimeRange(begin, end);
        QCOMPARE(begin.date().year(), 1971);

        QSignalSpy stops(&bar, &CAnimationProgressBar::SignalStopAtTime);
        bar.SetCurrentDateTime(noonish().addDays(400));
        QCOMPARE(stops.count(), 1);
        // The bar stands 400 days ahead, past the new end, and still goes to the begin rather than
        // to the nearer end.
        bar.SetTimeRange(noonish().addSecs(-3600), noonish().addSecs(3600));
        bar.GetTimeRange(begin, end);
        QCOMPARE(begin, noonish().addSecs(-3600));
        // Outside the new range the bar slides to its begin.
        QCOMPARE(stops.count(), 2);
        QCOMPARE(stops.last().first().toDateTime(), noonish().addSecs(-3600));

        // A time after the range end stops at the end, in whole seconds.
        ProbeBar probe;
        // The end carries 700 ms extra. The clamped time must drop them and land on 13:05:00
        // exactly, which the check of currentMs() confirms.
        probe.SetTimeRange(noonish().addSecs(-3600), noonish().addSecs(3600).addMSecs(700));
        QSignalSpy probeStops(&probe, &CAnimationProgressBar::SignalStopAtTime);
        probe.SetCurrentDateTime(noonish().addDays(3));
        QCOMPARE(probe.GetCurrentUTCTime(), noonish().addSecs(3600).toSecsSinceEpoch());
        QCOMPARE(probe.currentMs() % 1000, 0);
        QCOMPARE(probeStops.last().first().toDateTime(), noonish().addSecs(3600));
    }

    // At 72 seconds a pixel, 3600 seconds are 50 pixels and 43200 reach the edge at 1200. One
    // second further the answer is -1, which marks a time off the widget.
    void xPositions()
    {
        Shown s;
        const uint now = uint(s.now());
        QCOMPARE(s.bar.XPosAtUTCSeconds(now), 600.0f);
        QCOMPARE(s.bar.XPosAtUTCSeconds(now - 3600), 550.0f); // an hour back, left of centre
        QCOMPARE(s.bar.XPosAtUTCSeconds(now + 43200), 1200.0f);
        QCOMPARE(s.bar.XPosAtUTCSeconds(now + 43201), -1.0f);
        QCOMPARE(s.bar.XPosAtUTCSeconds(now - 43201), -1.0f);
        QCOMPARE(s.bar.UTCSecondsAtXPos(700), now + 7200);
        // The Visual variant does not clip: 86400 / 72 = 1200 pixels right of the centre gives
        // 1800, outside the widget.
        QCOMPARE(s.bar.VisualXPosAtUTCSeconds(now + 86400), 1800.0f);
        // Now 720 seconds fill 1200 pixels, or 0.6 seconds a pixel: 300 seconds are 500 pixels, so
        // x = 1100, while 600 seconds would be at 1600 and give -1.
        s.bar.SetCurrentLevel(CAnimationProgressBar::Level12Minutes);
        QCOMPARE(s.bar.XPosAtUTCSeconds(now + 300), 1100.0f);
        QCOMPARE(s.bar.XPosAtUTCSeconds(now + 600), -1.0f); // off the widget
        QCOMPARE(s.bar.XPosAtUTCSeconds(now - 600), -1.0f);
    }

    // Levels run from 0 to 5, so 6 is refused without a signal and the level stays as it was.
    void levels()
    {
        Shown s;
        QSignalSpy levels(&s.bar, &CAnimationProgressBar::SignalLevelChanged);
        s.bar.SetCurrentLevel(CAnimationProgressBar::TotalValue(6));
        QCOMPARE(levels.count(), 0);
        QCOMPARE(s.bar.GetCurrentLevel(), CAnimationProgressBar::Level24Hours);
        s.bar.SetCurrentLevel(CAnimationProgressBar::Level12Minutes);
        QCOMPARE(levels.count(), 1);
        QCOMPARE(s.bar.UnitTimeLength(), 60.0f); // a tick a minute
        QCOMPARE(s.bar.UnitScaleLength(), 100.0f);
        QCOMPARE(s.bar.GetBarRightDateTime().toSecsSinceEpoch() - s.bar.GetBarLeftDateTime().toSecsSinceEpoch(), 720);
    }

    void unitCount()
    {
        Shown s;
        s.bar.ChangekUnitScaleCount(0); // ignored
        s.bar.ChangekUnitScaleCount(-2);
        QCOMPARE(s.bar.UnitScaleLength(), 100.0f);
        // Changing the count alters the visible span and not the time of a unit: 10 units of 7200
        // seconds are 72000, and each widens to 1200 / 10 = 120 pixels.
        s.bar.ChangekUnitScaleCount(10);
        QCOMPARE(s.bar.GetBarRightDateTime().toSecsSinceEpoch() - s.bar.GetBarLeftDateTime().toSecsSinceEpoch(), 72000);
        QCOMPARE(s.bar.UnitTimeLength(), 7200.0f);
        QCOMPARE(s.bar.UnitScaleLength(), 120.0f);
        // Guards against scaling the span a second time: another factor of 10 / 12 would leave
        // 60000 seconds.
        s.bar.ChangekUnitScaleCount(10); // the same count again keeps the span
        QCOMPARE(s.bar.GetBarRightDateTime().toSecsSinceEpoch() - s.bar.GetBarLeftDateTime().toSecsSinceEpoch(), 72000);
    }

    // ---- delegates ----

    void delegatesInOrder()
    {
        // Index 0 puts b in front of a, while indexes outside the list, 99 and -4, append. A null
        // pointer is ignored. The same delegate may be held twice, and the bar becomes its parent.
        Shown s;
        auto *a = new RectDelegate(QRect(0, 0, 10, 10), Qt::green, false);
        auto *b = new RectDelegate(QRect(0, 0, 10, 10), Qt::blue, false);
        auto *c = new RectDelegate(QRect(0, 0, 10, 10), Qt::blue, false);
        s.bar.InsertDelegate(a, 0);
        s.bar.InsertDelegate(b, 0);
        s.bar.InsertDelegate(c, 99); // outside: appended
        s.bar.InsertDelegate(nullptr, 0);
        QCOMPARE(s.bar.Delegate(), (QVector<CAbstractDelegate *>{b, a, c}));
        QCOMPARE(a->AnimationProgressBar(), &s.bar);
        QCOMPARE(a->parent(), &s.bar);
        s.bar.InsertDelegate(a, -4);
        QCOMPARE(s.bar.Delegate(), (QVector<CAbstractDelegate *>{b, a, c, a}));
        // No event loop runs between the inserts and this grab, so the counts hold this one
        // painting.
        s.bar.grab();
        QCOMPARE(a->paints, 2); // inserted twice, painted twice
        QCOMPARE(b->paints, 1);
    }

    void removingDelegates()
    {
        Shown s;
        auto *a = new RectDelegate(QRect(), Qt::green, false);
        auto *b = new RectDelegate(QRect(), Qt::blue, false);
        // A QPointer turns null when its object is deleted, which lets the test see a deletion
        // without touching freed memory.
        QPointer<CAbstractDelegate> watchA(a), watchB(b);
        s.bar.InsertDelegate(a, 0);
        s.bar.InsertDelegate(a, 1);
        s.bar.InsertDelegate(b, 2);
        s.bar.RemoveDelegate(a); // both entries go, deleted once
        QVERIFY(watchA.isNull());
        QCOMPARE(s.bar.Delegate(), (QVector<CAbstractDelegate *>{b}));

        // This one lives on the stack, so the bar must leave it alone: deleting it would be
        // undefined behaviour.
        RectDelegate stranger(QRect(), Qt::red, false);
        s.bar.RemoveDelegate(&stranger); // not held: not deleted
        s.bar.RemoveDelegate(nullptr);
        QCOMPARE(s.bar.Delegate().size(), 1);

        auto *c = new RectDelegate(QRect(), Qt::red, false);
        s.bar.InsertDelegate(c, 0);
        delete c; // deleted elsewhere: dropped
        QCOMPARE(s.bar.Delegate(), (QVector<CAbstractDelegate *>{b}));
        // Paints once more after the outside deletion; a stale pointer left in the list would be
        // used here.
        s.bar.grab();

        auto *d = new RectDelegate(QRect(), Qt::red, false);
        QPointer<CAbstractDelegate> watchD(d);
        // Held twice again, so clearing the list has to delete the object once and not once per
        // entry.
        s.bar.InsertDelegate(d, 0);
        s.bar.InsertDelegate(d, 0);
        s.bar.RemoveAllDelegate();
        QVERIFY(watchB.isNull());
        QVERIFY(watchD.isNull());
        QVERIFY(s.bar.Delegate().isEmpty());
    }

    // Clicks pass through the delegates in list order until one returns true. That one ends the
    // chain, so the delegate behind it sees nothing and the bar sends no click signal of its own.
    void delegatesSeeClicksFirst()
    {
        Shown s;
        QVERIFY(s.ready());
        auto *first = new RectDelegate(QRect(), Qt::green, false);
        auto *taker = new RectDelegate(QRect(), Qt::blue, true);
        auto *last = new RectDelegate(QRect(), Qt::red, false);
        s.bar.InsertDelegate(first, 0);
        s.bar.InsertDelegate(taker, 1);
        s.bar.InsertDelegate(last, 2);
        QSignalSpy clicked(&s.bar, &CAnimationProgressBar::SignalClickedAtTime);
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(700, 30));
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(700, 30));
        QCOMPARE(first->clicks, QList<QPoint>({QPoint(700, 30)}));
        QCOMPARE(taker->clicks.size(), 1);
        QVERIFY(last->clicks.isEmpty());
        QCOMPARE(clicked.count(), 0);
    }

    // ---- clicks, drags and flings ----

    void clickReportsTheTimeUnderThePointer()
    {
        // x = 700 is 100 pixels right of the centre, one unit, so the click reports the current
        // time plus 7200 seconds. A press and release without a move leaves the bar's time
        // unchanged and sends no stop.
        Shown s;
        QVERIFY(s.ready());
        QSignalSpy clicked(&s.bar, &CAnimationProgressBar::SignalClickedAtTime);
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(700, 30));
        QVERIFY(s.bar.dragging());
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(700, 30));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(qint64(clicked.first().first().value<time_t>()), s.now() + 7200);
        QCOMPARE(stops.count(), 0);
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().toSecsSinceEpoch()); // a click does not move

        // Outside the range: nothing.
        s.bar.SetTimeRange(noonish().addSecs(-3600), noonish().addSecs(3600));
        // The range now ends 3600 seconds, or 50 pixels, right of the centre, so x = 700 lies
        // beyond it and the click count stays at 1.
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(700, 30));
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(700, 30));
        QCOMPARE(clicked.count(), 1);
    }

    void dragMovesTheScale()
    {
        Shown s;
        QVERIFY(s.ready());
        QSignalSpy drags(&s.bar, &CAnimationProgressBar::SignalDragAtTime);
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(600, 30));
        sendMouse(&s.bar, QEvent::MouseMove, QPoint(650, 30));
        // 50 pixels to the right show an earlier time: half a unit of 7200 s.
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().toSecsSinceEpoch() - 3600);
        QCOMPARE(drags.count(), 1);
        QCOMPARE(qint64(drags.first().first().toUInt()), s.now());
        sendMouse(&s.bar, QEvent::MouseMove, QPoint(600, 30));
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().toSecsSinceEpoch());
        // Lets the 70 ms fling window pass, so the release ends a plain drag and starts no
        // animation.
        QTest::qWait(100);
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(600, 30));
    }

    // After a drag the release reports the time at the centre line, not the one under the pointer
    // at 680: stop and click both carry the bar's current time, once each.
    void lateReleaseNeverFlings()
    {
        Shown s;
        QVERIFY(s.ready());
        QSignalSpy clicked(&s.bar, &CAnimationProgressBar::SignalClickedAtTime);
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(600, 30));
        sendMouse(&s.bar, QEvent::MouseMove, QPoint(640, 30));
        sendMouse(&s.bar, QEvent::MouseMove, QPoint(680, 30));
        QTest::qWait(100); // past the 70 ms window after the last move
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(680, 30));
        QVERIFY(!s.bar.flinging());
        QCOMPARE(stops.count(), 1);
        QCOMPARE(stops.first().first().toDateTime(), s.bar.GetCurrentDateTime());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(qint64(clicked.first().first().value<time_t>()), s.now());
    }

    void quickFlickFlings()
    {
        Shown s;
        QVERIFY(s.ready());
        QSignalSpy moving(&s.bar, &CAnimationProgressBar::SignalMovingAtAtTime);
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        QSignalSpy clicked(&s.bar, &CAnimationProgressBar::SignalClickedAtTime);
        // The events follow each other without a wait, so the release falls within 70 ms of the
        // last move and even a 4-pixel drag becomes a fling.
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(500, 30));
        sendMouse(&s.bar, QEvent::MouseMove, QPoint(502, 30));
        sendMouse(&s.bar, QEvent::MouseMove, QPoint(504, 30));
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(504, 30));
        QVERIFY(s.bar.flinging());
        QVERIFY(s.bar.velocity() > 0.012);
        // While the fling runs neither its end nor a click is reported; both come once, with the
        // final time, when it has come to rest.
        QCOMPARE(stops.count(), 0);
        const qint64 released = s.now();
        QTRY_VERIFY_WITH_TIMEOUT(!s.bar.flinging(), 20000);
        QVERIFY(moving.count() > 0);
        QVERIFY(s.now() < released); // flung to the right: earlier times
        QCOMPARE(stops.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(qint64(clicked.first().first().value<time_t>()), s.now());
    }

    // The two directions must mirror each other: equal step counts and exactly opposite distances
    // in seconds. Braking or rounding that treats negative speeds differently would show up here.
    // A positive velocity moves to earlier times, hence the negative first distance.
    void flingsSlowDownAlikeBothWays()
    {
        QList<int> steps;
        QList<qint64> moved;
        for (double velocity : {1.0, -1.0}) {
            Shown s;
            QSignalSpy moving(&s.bar, &CAnimationProgressBar::SignalMovingAtAtTime);
            QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
            s.bar.fling(velocity);
            QVERIFY(s.bar.flinging());
            // Runs the event loop until the fling reports its stop, so the counts below are final.
            QVERIFY(stops.wait(20000));
            steps << moving.count();
            moved << s.now() - noonish().toSecsSinceEpoch();
        }
        QCOMPARE(steps.at(0), steps.at(1));
        QCOMPARE(moved.at(0), -moved.at(1));
        QVERIFY(moved.at(0) < 0);
    }

    // A press catches the running fling at once, but the stop is reported with the release. That
    // press and release count as catching the scale, not as a click, so no click time is sent.
    void pressDuringAFling()
    {
        Shown s;
        QVERIFY(s.ready());
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        QSignalSpy clicked(&s.bar, &CAnimationProgressBar::SignalClickedAtTime);
        s.bar.fling(2.0);
        QTest::qWait(100);
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(300, 30));
        QVERIFY(!s.bar.flinging());
        QVERIFY(!s.bar.flingTimer().isActive());
        QCOMPARE(stops.count(), 0);
        const qint64 stoppedAt = s.now();
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(300, 30));
        QCOMPARE(stops.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(s.now(), stoppedAt);
    }

    void flickInTheSameMillisecond()
    {
        // A release that shares its press's millisecond (here: a press time
        // not yet reached) takes a whole millisecond instead of none.
        Shown s;
        const qint64 later = QDateTime::currentMSecsSinceEpoch() + 100000;
        // The sample lies 30 pixels left of the cursor, and the elapsed time counts as 1 ms, so
        // the speed is 30 / 1 = 30 pixels per ms.
        s.bar.releaseFlick(later, QCursor::pos().x() - 30);
        QVERIFY(qIsFinite(s.bar.velocity()));
        QCOMPARE(s.bar.velocity(), 30.0);
        s.bar.StopAllAnimation();
        QVERIFY(!s.bar.flinging());
    }

    // ---- zoom ----

    void zoomTakes27Steps()
    {
        Shown s;
        QVERIFY(s.ready());
        QStringList events;
        connect(&s.bar, &CAnimationProgressBar::SignalScalingStarted, this, [&events] { events << "started"; });
        connect(&s.bar, &CAnimationProgressBar::SignalScaling, this, [&events] { events << "scaling"; });
        connect(&s.bar, &CAnimationProgressBar::SignalScalingEnded, this, [&events] { events << "ended"; });
        connect(&s.bar, &CAnimationProgressBar::SignalLevelChanged, this,
                [&events](CAnimationProgressBar::TotalValue level) { events << QString("level %1").arg(level); });
        // 120 is one wheel notch. The zoom starts at once, while the level keeps its old value
        // until the end.
        sendWheel(&s.bar, 120);
        QVERIFY(s.bar.isScaling());
        QCOMPARE(s.bar.GetCurrentLevel(), CAnimationProgressBar::Level24Hours);
        QTRY_VERIFY_WITH_TIMEOUT(!s.bar.isScaling(), 20000);
        // A zoom lasts 800 ms in steps of 30 ms: 26 steps reach 780 ms, the 27th passes 800 and
        // finishes. That last one sends the end, then the new level, then a closing scaling
        // signal.
        QStringList expected{"started"};
        for (int i = 0; i < 26; ++i)
            expected << "scaling";
        expected << "ended" << "level 1" << "scaling";
        QCOMPARE(events, expected);
        QCOMPARE(s.bar.GetCurrentLevel(), CAnimationProgressBar::Level12Hours);
        QCOMPARE(s.bar.UnitTimeLength(), 3600.0f);
        QVERIFY(!s.bar.animationTimer().isActive());
    }

    void zoomRunsBack()
    {
        Shown s;
        QVERIFY(s.ready());
        int steps = 0;
        // -1 means the zoom has not been turned yet; counting starts at 0 from the opposite wheel
        // step.
        int stepsBack = -1;
        QList<int> levels;
        connect(&s.bar, &CAnimationProgressBar::SignalScaling, this, [&] {
            ++steps;
            // Turning at 300 ms continues the reverse zoom from 800 - 300 = 500 ms instead of from
            // its start. So the way back is short, not the 27 signals of a full zoom, and the
            // picture does not jump.
            if (steps == 10) { // 300 ms into the zoom
                sendWheel(&s.bar, -120);
                stepsBack = 0;
            } else if (stepsBack >= 0) {
                ++stepsBack;
            }
        });
        connect(&s.bar, &CAnimationProgressBar::SignalLevelChanged, this,
                [&levels](CAnimationProgressBar::TotalValue level) { levels << level; });
        sendWheel(&s.bar, 120);
        sendWheel(&s.bar, 120); // in the zoom's own direction: ignored
        QTRY_VERIFY_WITH_TIMEOUT(!s.bar.isScaling(), 20000);
        QCOMPARE(stepsBack, 11); // from 500 of 800 ms
        // One level signal arrives although the level ends where it began. Level 1 is never
        // reported, because the first zoom did not finish.
        QCOMPARE(levels, QList<int>({0}));
        QCOMPARE(s.bar.GetCurrentLevel(), CAnimationProgressBar::Level24Hours);
        QCOMPARE(s.bar.UnitScaleLength(), 100.0f);
    }

    // Level 2 has neighbours on both sides, so in the first three rows the wheel delta alone
    // decides. A delta of 240 is dropped whole, not taken as one or two zooms. Levels 5 and 0 are
    // the ends of the scale.
    void wheelsThatDoNotZoom_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("delta");
        QTest::newRow("two steps at once") << 2 << 240;
        QTest::newRow("two steps back") << 2 << -240;
        QTest::newRow("less than a step") << 2 << 119;
        QTest::newRow("in past the finest") << 5 << 120;
        QTest::newRow("out past the coarsest") << 0 << -120;
    }

    void wheelsThatDoNotZoom()
    {
        QFETCH(int, level);
        QFETCH(int, delta);
        Shown s;
        s.bar.SetCurrentLevel(CAnimationProgressBar::TotalValue(level));
        QSignalSpy started(&s.bar, &CAnimationProgressBar::SignalScalingStarted);
        sendWheel(&s.bar, delta);
        QVERIFY(!s.bar.isScaling());
        QCOMPARE(started.count(), 0);
    }

    void wheelNeedsScalable()
    {
        Shown s;
        s.bar.SetScalable(false);
        sendWheel(&s.bar, 120);
        QVERIFY(!s.bar.isScaling());
        s.bar.SetScalable(true);
        sendWheel(&s.bar, 120);
        QVERIFY(s.bar.isScaling());
        // Stopping a zoom completes it: the target level is set immediately, with no return to the
        // old one.
        s.bar.StopAllAnimation();
        QCOMPARE(s.bar.GetCurrentLevel(), CAnimationProgressBar::Level12Hours);
    }

    void pressIsIgnoredWhileZooming()
    {
        Shown s;
        QVERIFY(s.ready());
        // A shorter zoom keeps the test quick. The press still meets a running zoom, because
        // sendEvent is synchronous and no timer can fire between the wheel and the press.
        s.bar.setZoomDuration(120);
        sendWheel(&s.bar, 120);
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(300, 30));
        QVERIFY(!s.bar.dragging());
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(300, 30));
        QTRY_VERIFY(!s.bar.isScaling());
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(300, 30));
        QVERIFY(s.bar.dragging());
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(300, 30));
    }

    // ---- slides ----

    void slideTwoDaysAhead()
    {
        Shown s;
        QVERIFY(s.ready());
        const QDateTime target = noonish().addDays(2);
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        // Watches the timer itself, so each timeout counts as one animation step.
        QSignalSpy steps(&s.bar.animationTimer(), &QTimer::timeout);
        s.bar.SetCurrentDateTime(target, true, 1000, CAnimationProgressBar::KeepDuration);
        QVERIFY(s.bar.sliding());
        // One day is jumped, the last one slides.
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().addDays(1).toSecsSinceEpoch());
        QCOMPARE(s.bar.slideDuration(), 1000);
        // A slide sends its stop signal twice, at the start and on arrival, both times with the
        // target and not with a time on the way.
        QCOMPARE(stops.count(), 1);
        QCOMPARE(stops.first().first().toDateTime(), target);
        QTRY_VERIFY_WITH_TIMEOUT(!s.bar.sliding(), 20000);
        // 1000 ms hold 33 whole steps of 30 ms, which make 990. The end must still be the exact
        // target to the millisecond, so the remainder may not be lost.
        QCOMPARE(steps.count(), 33);
        QCOMPARE(s.bar.currentMs(), target.toMSecsSinceEpoch());
        QCOMPARE(stops.count(), 2);
        QCOMPARE(stops.last().first().toDateTime(), target);
    }

    void shortSlideKeepsTheMinimumSpeed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("expected");
        // 10 pixels at level 0 are 720 s; 0.02 pixels per ms makes 500 ms.
        QTest::newRow("asked 1000 ms") << 0 << 1000 << 500;
        // Type 0 shortens a slide that would be too slow but never stretches one: 10 pixels in 100
        // ms is 0.1 pixels per ms, faster than 0.02, so 100 stays. Type 1 takes the 500 ms of the
        // minimum speed instead, and so does a duration of 0.
        QTest::newRow("asked 100 ms") << 0 << 100 << 100;
        QTest::newRow("minimum speed type") << 1 << 100 << 500;
        QTest::newRow("no duration") << 0 << 0 << 500;
    }

    void shortSlideKeepsTheMinimumSpeed()
    {
        QFETCH(int, type);
        QFETCH(int, duration);
        QFETCH(int, expected);
        Shown s;
        QSignalSpy steps(&s.bar.animationTimer(), &QTimer::timeout);
        const QDateTime target = noonish().addSecs(720);
        s.bar.SetCurrentDateTime(target, true, duration, CAnimationProgressBar::AnimationType(type));
        QCOMPARE(s.bar.slideDuration(), expected);
        QTRY_VERIFY_WITH_TIMEOUT(!s.bar.sliding(), 20000);
        // Integer division: 500 / 30 gives 16 steps and 100 / 30 gives 3.
        QCOMPARE(steps.count(), expected / 30);
        QCOMPARE(s.bar.GetCurrentUTCTime(), target.toSecsSinceEpoch());
    }

    void newSlideEndsTheRunningOne()
    {
        Shown s;
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        s.bar.SetCurrentDateTime(noonish().addSecs(3600), true);
        s.bar.SetCurrentDateTime(noonish().addSecs(-3600), true);
        // The first lands on its target, then the second starts.
        QCOMPARE(stops.count(), 3);
        QCOMPARE(stops.at(1).first().toDateTime(), noonish().addSecs(3600));
        QVERIFY(s.bar.sliding());
        // As with a zoom, stopping a slide takes the bar to its target and does not freeze it on
        // the way.
        s.bar.StopAllAnimation();
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().addSecs(-3600).toSecsSinceEpoch());
    }

    void zoomDuringASlide()
    {
        Shown s;
        QVERIFY(s.ready());
        QSignalSpy stops(&s.bar, &CAnimationProgressBar::SignalStopAtTime);
        s.bar.setZoomDuration(120);
        s.bar.SetCurrentDateTime(noonish().addSecs(3600), true);
        s.bar.ScaleByStep(1);
        // The slide ends on its target before the zoom takes the timer.
        QVERIFY(!s.bar.sliding());
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().addSecs(3600).toSecsSinceEpoch());
        // The slide's own start and its early end; the zoom adds no stop signal.
        QCOMPARE(stops.count(), 2);
        QVERIFY(s.bar.isScaling());
        QTRY_VERIFY(!s.bar.isScaling());
        // A press is accepted again, which shows that neither the cut slide nor the finished zoom
        // left its flag set.
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(300, 30));
        QVERIFY(s.bar.dragging());
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(300, 30));
    }

    // The reverse of the case above: the slide needs the timer, so the zoom is completed first,
    // with its end signal and new level, and then the slide begins.
    void animatedJumpEndsAZoom()
    {
        Shown s;
        QSignalSpy ended(&s.bar, &CAnimationProgressBar::SignalScalingEnded);
        s.bar.ScaleByStep(1);
        s.bar.SetCurrentDateTime(noonish().addSecs(600), true);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!s.bar.isScaling());
        QCOMPARE(s.bar.GetCurrentLevel(), CAnimationProgressBar::Level12Hours);
        QVERIFY(s.bar.sliding());
        s.bar.StopAllAnimation();
    }

    void setTimeRefusedWhileDragging()
    {
        Shown s;
        QVERIFY(s.ready());
        // The button is held during the call, so the user's drag wins and the new time is dropped,
        // not kept for later.
        sendMouse(&s.bar, QEvent::MouseButtonPress, QPoint(300, 30));
        s.bar.SetCurrentDateTime(noonish().addDays(1));
        QCOMPARE(s.bar.GetCurrentUTCTime(), noonish().toSecsSinceEpoch());
        sendMouse(&s.bar, QEvent::MouseButtonRelease, QPoint(300, 30));
    }

    // ---- painting ----

    void idleBarRepaintsNothing()
    {
        Shown s;
        QVERIFY(s.ready());
        // Waits before the counter is installed, so the paints that belong to showing the window
        // are not counted.
        QTest::qWait(200); // the first paints after showing
        PaintCounter counter(&s.bar);
        QTest::qWait(300);
        QCOMPARE(counter.count, 0);
        s.bar.Redraw();
        QTRY_COMPARE(counter.count, 1);
        // Waits on after the one requested paint, to catch a timer or an update that would go on
        // repainting.
        QTest::qWait(200);
        QCOMPARE(counter.count, 1);
    }

    void enterAndLeave()
    {
        CAnimationProgressBar bar;
        QSignalSpy enter(&bar, &CAnimationProgressBar::SignalEnter);
        QSignalSpy leave(&bar, &CAnimationProgressBar::SignalLeave);
        // The events are handed over directly, so the test needs neither a shown bar nor a real
        // pointer.
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(&bar, &e);
        QEvent l(QEvent::Leave);
        QApplication::sendEvent(&bar, &l);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }
};

int main(int argc, char **argv)
{
    // Must come before the first local time is used. POSIX zone texts count westward, so the minus
    // sign means eight hours east of UTC. With no clock change each day has 86400 seconds, as the
    // addDays cases expect.
    Tovalin::Test::useTimeZone("UTC-8"); // UTC+8, no daylight saving
    QApplication app(argc, argv);
    TestAnimationBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_animationbar.moc"
