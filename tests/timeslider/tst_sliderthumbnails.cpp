/*
 * Checks the strip of preview pictures that a multi-channel slider raises above itself while the
 * pointer rests on it. The slider asks for pictures by signal, Host records the times and may
 * answer through ShowThumbnail(), and the slider places a label on the strip for each answer it
 * asked for. Shown ties the two together, and hover() must succeed before a test may use strip(),
 * which is null while no strip exists. Later tests follow the strip's end: by fading, hiding, an
 * inactive application or the slider's destruction.
 */
#include "SliderTestSupport.h"

#include "Button/PushButton.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/MultiTimeSlider.h"
#include "timeslider/ThumbnailWraper.h"
#include "timeslider/TimeSilderPictureLabel.h"

#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QSignalSpy>

using namespace Tovalin;
using namespace SliderTest;

namespace {

// A host that answers every thumbnail request a little later.
class Host : public QObject
{
public:
    // With answer false the requests are only recorded, so a test can answer by hand or keep the
    // times pending.
    explicit Host(CMultiTimeSlider *slider, bool answer = true)
        : m_slider(slider)
    {
        // The signal is overloaded, so QOverload has to pick the variant that carries a time.
        connect(slider, QOverload<bool, time_t>::of(&CMultiTimeSlider::SignalThumbnail), this,
                [this, answer](bool, time_t t) {
                    asked << static_cast<qint64>(t);
                    // The answer comes through the event loop, never inside the signal. With the
                    // host as context, a pending answer is dropped when the host dies.
                    if (answer)
                        QTimer::singleShot(20, this, [this, t] { m_slider->ShowThumbnail(t, picture()); });
                });
    }
    // 200 by 150 has the shape of a thumbnail at the default height here, where 150 gives a width
    // of 200.
    static QPixmap picture()
    {
        QPixmap pixmap(200, 150);
        pixmap.fill(QColor(30, 60, 90));
        return pixmap;
    }
    QList<qint64> asked;

private:
    // Not owned: Shown deletes the slider.
    CMultiTimeSlider *m_slider;
};

// A slider 1000 wide at (100, 400) with one segment over the whole day,
// centred on 10:00.
struct Shown
{
    explicit Shown(int thumbnailHeight = 150, bool answer = true)
        : slider(new CMultiTimeSlider)
        , host(slider, answer)
    {
        // Parks the real pointer away from the slider at (100, 400), so that only the enter events
        // sent by hand raise the strip.
        QCursor::setPos(0, 0);
        slider->setGeometry(100, 400, 1000, 100);
        slider->SetThumbnailHeight(thumbnailHeight);
        active = showAndActivate(*slider);
        slider->SetPlayTime(0, static_cast<uint>(dayBegin() + 36000), false);
        // One segment over the whole day makes every time of the day a recorded one, so the
        // requests are limited only by the window and the day's ends.
        QVector<Segment> segments{segment(dayBegin(), dayBegin() + 86400)};
        slider->AddTime(segments, 0);
        rebuild();
    }
    // The slider goes while the host still exists; the host, a member, follows and takes its
    // pending answers along.
    ~Shown() { delete slider; }

    CMultiChartView *view() const { return slider->GetMultiChartView(); }
    int pixel(qint64 time) const { return pixelOf(view(), slider->ToChartTime(time)); }
    CThumbnailWraper *strip() const { return slider->CurrentThumbnailWraper(); }
    // Rests the pointer on the slider until the strip is up and answered.
    bool hover()
    {
        // Hiding an earlier strip may hand the activation round once more.
        slider->activateWindow();
        // Gives up here if the slider does not become the active window, so a test fails at its
        // QVERIFY(s.hover()) and not on a null strip later.
        if (!QTest::qWaitForWindowActive(slider))
            return false;
        sendEnterLeave(slider, QEvent::Enter);
        // Waits for the strip alone. Tests that need the pictures wait for them with QTRY_COMPARE
        // on GetThumbnails().
        return QTest::qWaitFor([this] { return strip() && strip()->isVisible(); });
    }

    // Must stay declared before the host, whose initialiser takes this pointer.
    CMultiTimeSlider *slider;
    Host host;
    bool active = false;
};

// Sends the press straight to the strip, without moving the real pointer, y pixels below the
// strip's top edge.
void pressStripTop(CThumbnailWraper *strip, int y)
{
    const QPoint local(50, y);
    QMouseEvent press(QEvent::MouseButtonPress, local, strip->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(strip, &press);
}

// Takes a global y because the strip's top edge moves with each drag, which would change the
// meaning of a local one. A move event names no button of its own; the held one is in the button
// state.
void dragStripTo(CThumbnailWraper *strip, int globalY)
{
    const QPoint global(strip->mapToGlobal(QPoint(50, 0)).x(), globalY);
    QMouseEvent move(QEvent::MouseMove, strip->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
}

} // namespace

class TestSliderThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void noneAskedAtHeightZero();
    void askedTimesSnapToSegments();
    void answersArePlaced();
    void unaskedOrRepeatedAnswerIgnored();
    void resizeStrip();
    void scrolledOutLabelsGo();
    void clickSeeks();
    void cameraWithoutThumbnails();
    void leaveFadesOut();
    void pinnedStripOutlivesLeaveAndHide();
    void inactiveApplicationDropsStrip();
    void destroyWithThumbnails();
    void singlePictureDoesNothing();
};

// At height zero only the strip's upper part of 21 pixels remains, and not even an explicit
// request asks the host for pictures.
void TestSliderThumbnails::noneAskedAtHeightZero()
{
    Shown s(0);
    QVERIFY(s.active);
    QVERIFY(s.hover());
    QCOMPARE(s.strip()->height(), 21);
    QVERIFY(s.host.asked.isEmpty());
    s.slider->RequestThumbnailLater();
    QVERIFY(s.host.asked.isEmpty());
}

// The host stays silent, so the recorded times are the plain first round of requests.
void TestSliderThumbnails::askedTimesSnapToSegments()
{
    Shown s(150, false);
    QCOMPARE(s.slider->GetThumbnailWidth(), 200);
    QVERIFY(s.hover());
    QTRY_VERIFY(!s.host.asked.isEmpty());
    // The first recorded time right of the left edge, then one a thumbnail width.
    QCOMPARE(s.host.asked.first(), dayBegin());
    // Five pictures 200 wide fill the 1000 pixels of the slider.
    QCOMPARE(s.host.asked.size(), 5);
    for (int i = 1; i < s.host.asked.size(); ++i) {
        const int step = s.pixel(s.host.asked.at(i)) - s.pixel(s.host.asked.at(i - 1));
        // A request holds whole seconds, so its pixel may be off by one after rounding.
        QVERIFY2(qAbs(step - 200) <= 1, qPrintable(QString::number(step)));
    }
    // The strip stands on the slider, 5 pixels over it, as wide as it.
    QCOMPARE(s.strip()->height(), 150 + 21);
    QCOMPARE(s.strip()->width(), s.slider->width());
    // The strip overlaps the slider by 5 pixels: with the slider's top at 400, a strip 171 high
    // runs from 234 to 405.
    QCOMPARE(s.strip()->pos(), s.slider->mapToGlobal(QPoint(0, 0)) - QPoint(0, 150 + 21 - 5));
    QVERIFY(s.strip()->isWindow());
    QVERIFY(s.strip()->testAttribute(Qt::WA_TranslucentBackground));
    // The opacity is waited for, as the strip may be visible before it is fully opaque.
    QTRY_COMPARE(s.strip()->windowOpacity(), 1.0);
}

void TestSliderThumbnails::answersArePlaced()
{
    Shown s;
    QVERIFY(s.hover());
    QTRY_COMPARE(s.slider->GetThumbnails().size(), 5);
    // An answered time leaves the list of requests, so nothing is left pending once all five
    // labels exist.
    QVERIFY(s.slider->GetRequestedTimes().isEmpty());
    for (auto it = s.slider->GetThumbnails().cbegin(); it != s.slider->GetThumbnails().cend(); ++it) {
        CTimeSilderPictureLabel *label = it.value().data();
        QCOMPARE(label->parentWidget(), static_cast<QWidget *>(s.strip()));
        QCOMPARE(label->size(), QSize(200, 150));
        // A label is centred on its time, 100 being half its width, and stands below the strip's
        // upper 21 pixels.
        QCOMPARE(label->pos(), QPoint(s.pixel(it.key()) - 100, 21));
        QCOMPARE(label->property("time_t").toLongLong(), it.key());
        QVERIFY(label->isVisible());
    }
    // The first one leans half out of the strip on the left.
    QCOMPARE(s.slider->GetThumbnails().firstKey(), dayBegin());
}

void TestSliderThumbnails::unaskedOrRepeatedAnswerIgnored()
{
    Shown s(150, false);
    QVERIFY(s.hover());
    QTRY_COMPARE(s.host.asked.size(), 5);
    // One second past the first request is a time nobody asked for, so the picture is dropped.
    s.slider->ShowThumbnail(dayBegin() + 1, Host::picture());
    QVERIFY(s.slider->GetThumbnails().isEmpty());
    const qint64 first = s.host.asked.first();
    s.slider->ShowThumbnail(first, Host::picture());
    QCOMPARE(s.slider->GetThumbnails().size(), 1);
    CTimeSilderPictureLabel *label = s.slider->GetThumbnails().first().data();
    // The move serves as a mark: had the repeated answer placed the label again, it would not
    // still be at (0, 0).
    label->move(0, 0);
    s.slider->ShowThumbnail(first, Host::picture());
    QCOMPARE(s.slider->GetThumbnails().size(), 1);
    QCOMPARE(label->pos(), QPoint(0, 0));
}

// The drag does not set the height one to one: a pointer 50 above the slider gives 100, one 500
// above gives 200, and one 10 above gives 0.
void TestSliderThumbnails::resizeStrip()
{
    Shown s;
    QVERIFY(s.hover());
    QTRY_COMPARE(s.slider->GetThumbnails().size(), 5);
    const int top = s.slider->mapToGlobal(QPoint(0, 0)).y();
    pressStripTop(s.strip(), 5);
    dragStripTo(s.strip(), top - 50);
    QCOMPARE(s.slider->GetThumbnailHeight(), 100);
    // The width follows the height at four to three: 100 gives 133, the fraction cut off.
    QCOMPARE(s.slider->GetThumbnailWidth(), 133);
    QCOMPARE(s.strip()->height(), 121);
    QCOMPARE(s.strip()->cursor().shape(), Qt::SplitVCursor);
    // The labels already there are resized during the drag, before the button is released.
    for (const auto &label : s.slider->GetThumbnails())
        QCOMPARE(label->size(), QSize(133, 100));
    dragStripTo(s.strip(), top - 500);
    QCOMPARE(s.slider->GetThumbnailHeight(), 200);
    dragStripTo(s.strip(), top - 10);
    QCOMPARE(s.slider->GetThumbnailHeight(), 0);
    QCOMPARE(s.strip()->height(), 21);
    // No more requests at no height.
    s.host.asked.clear();
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(50, 5), s.strip()->mapToGlobal(QPoint(50, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The release ends the drag. At height zero it leaves no labels and starts no new round of
    // requests.
    QApplication::sendEvent(s.strip(), &release);
    QVERIFY(s.slider->GetThumbnails().isEmpty());
    QVERIFY(s.host.asked.isEmpty());
}

void TestSliderThumbnails::scrolledOutLabelsGo()
{
    Shown s;
    s.slider->SetSpanType(TimeSliderScale2Hour);
    // Two hours around 10:00 make the window run from 9:00 to 11:00, and the shift of 1800 seconds
    // below moves it by a quarter.
    rebuild();
    QVERIFY(s.hover());
    QTRY_COMPARE(s.slider->GetThumbnails().size(), 5);
    // The keys come sorted by time, so first() is the leftmost label and last() the rightmost.
    const QList<qint64> before = s.slider->GetThumbnails().keys();
    s.host.asked.clear();
    // A quarter window later: the left one leaves, the right edge is asked anew.
    s.slider->SetPlayTime(0, static_cast<uint>(dayBegin() + 36000 + 1800), false);
    rebuild();
    QVERIFY(!s.slider->GetThumbnails().contains(before.first()));
    QVERIFY(!s.host.asked.isEmpty());
    // Times still in view are not asked for again: each new request lies right of the last label.
    for (qint64 t : s.host.asked)
        QVERIFY(t > before.last());
    QTRY_VERIFY(s.slider->GetRequestedTimes().isEmpty());
    for (auto it = s.slider->GetThumbnails().cbegin(); it != s.slider->GetThumbnails().cend(); ++it)
        QCOMPARE(it.value()->pos(), QPoint(s.pixel(it.key()) - 100, 21));
}

void TestSliderThumbnails::clickSeeks()
{
    Shown s;
    QVERIFY(s.hover());
    QTRY_COMPARE(s.slider->GetThumbnails().size(), 5);
    QList<qint64> times;
    connect(s.slider, QOverload<time_t>::of(&CMultiTimeSlider::SignalMouseClick), this,
            [&times](time_t t) { times << static_cast<qint64>(t); });
    connect(s.slider, QOverload<int, time_t>::of(&CMultiTimeSlider::SignalMouseClick), this,
            [&times](int row, time_t t) { times << static_cast<qint64>(t) + row; });
    const qint64 key = s.slider->GetThumbnails().keys().at(2);
    // mouseClick() hits the middle of the label, which stands on the label's own time, so exactly
    // that time is expected.
    QTest::mouseClick(s.slider->GetThumbnails().value(key).data(), Qt::LeftButton);
    QCOMPARE(times, QList<qint64>({key, key}));
}

void TestSliderThumbnails::cameraWithoutThumbnails()
{
    Shown s;
    QVERIFY(s.hover());
    s.slider->SetThumbnailSurpot(false);
    QCOMPARE(s.strip()->GetText(), QStringLiteral("The camera not support thumbnail!"));
    s.host.asked.clear();
    s.slider->RequestThumbnailLater();
    // Clearing takes the strip itself down, not only its labels.
    s.slider->ClearThumbnails();
    QVERIFY(!s.strip());
    // Support comes back with the next strip.
    QVERIFY(s.hover());
    QCOMPARE(s.strip()->GetText(), QString());
    QTRY_VERIFY(!s.host.asked.isEmpty());
}

// Unpinned, a strip is not closed at once when the pointer leaves but fades for 2000 ms, and its
// labels go with it.
void TestSliderThumbnails::leaveFadesOut()
{
    Shown s;
    QVERIFY(s.hover());
    QTRY_COMPARE(s.slider->GetThumbnails().size(), 5);
    QCursor::setPos(5, 5);
    sendEnterLeave(s.slider, QEvent::Leave);
    QPropertyAnimation *fade = s.slider->HideThumbnailAnimation();
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
    QCOMPARE(fade->duration(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.slider->CurrentThumbnailWraper(), 5000);
    QVERIFY(s.slider->GetThumbnails().isEmpty());
}

// Pinning keeps the strip in two cases: a leave starts no fade, and hiding the slider only hides
// the strip with its five labels until the slider is shown again.
void TestSliderThumbnails::pinnedStripOutlivesLeaveAndHide()
{
    Shown s;
    QVERIFY(s.hover());
    QTRY_COMPARE(s.slider->GetThumbnails().size(), 5);
    s.slider->SetAllwaysShow(true);
    QVERIFY(s.slider->IsAllwaysShow());
    QCursor::setPos(5, 5);
    sendEnterLeave(s.slider, QEvent::Leave);
    QVERIFY(s.slider->HideThumbnailAnimation()->state() != QAbstractAnimation::Running);
    s.slider->hide();
    QVERIFY(s.strip());
    QVERIFY(!s.strip()->isVisible());
    QCOMPARE(s.slider->GetThumbnails().size(), 5);
    s.slider->show();
    QTRY_VERIFY(s.strip()->isVisible());
    // Unpinned, hiding the slider drops the strip.
    s.slider->SetAllwaysShow(false);
    s.slider->hide();
    QVERIFY(!s.strip());
}

void TestSliderThumbnails::inactiveApplicationDropsStrip()
{
    Shown s;
    QVERIFY(s.hover());
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    // Sent by hand, the event reaches the slider's handling without the application really losing
    // focus.
    QApplication::sendEvent(qApp, &inactive);
    QVERIFY(!s.strip());

    QVERIFY(s.hover());
    s.slider->SetAllwaysShow(true);
    QApplication::sendEvent(qApp, &inactive);
    // Pinned, the same event only hides the strip, and the active event brings it back without a
    // new hover.
    QVERIFY(s.strip());
    QVERIFY(!s.strip()->isVisible());
    QApplicationStateChangeEvent active(Qt::ApplicationActive);
    QApplication::sendEvent(qApp, &active);
    QVERIFY(s.strip()->isVisible());
}

void TestSliderThumbnails::destroyWithThumbnails()
{
    // On the heap, so that the test chooses the moment of destruction and can look at what is
    // left.
    auto *s = new Shown;
    QVERIFY(s->hover());
    QTRY_COMPARE(s->slider->GetThumbnails().size(), 5);
    QPointer<CThumbnailWraper> strip = s->strip();
    QPointer<CTimeSilderPictureLabel> label = s->slider->GetThumbnails().first().data();
    delete s;
    // Checked before any event runs: strip and label must die with the slider and not wait for a
    // deferred deletion.
    QVERIFY(!strip);
    QVERIFY(!label);
    // Lets whatever is still queued run once with the slider gone.
    QCoreApplication::processEvents();
}

// The overload without a time has nothing to place the picture by; it neither raises a strip nor
// adds a label.
void TestSliderThumbnails::singlePictureDoesNothing()
{
    Shown s;
    s.slider->ShowThumbnail(Host::picture());
    QVERIFY(!s.strip());
    QVERIFY(s.slider->GetThumbnails().isEmpty());
}

TOVALIN_TIMELINE_TEST_MAIN(TestSliderThumbnails)

#include "tst_sliderthumbnails.moc"
