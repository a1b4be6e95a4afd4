/*
 * Drives a CFancyStepBar through its public calls and synthetic mouse events, then checks what it
 * reports, what its labels hold and what it paints. Most tests start from the Bar fixture, which
 * fixes the colours, adds numbered steps and shows the window so that geometry and grabs are
 * settled. Step widgets are reached through the bar's layout and their labels by object name, so
 * layout order and those names are part of what is tested. The resource bundle must be registered
 * before the icon checks, which compare label pixmaps with SVGs rendered from it.
 */
#include "foundation/SvgUtils.h"
#include "navigation/FancyStepBar.h"

#include "../common/TestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using namespace Tovalin;

namespace {

// The two line colours differ from each other and from the gray and blue given to the circles, so
// one exact pixel match tells which line was painted.
const QColor kNotStartLine(0x11, 0x88, 0x22);
const QColor kStartLine(0x22, 0x11, 0x99);

// Returns the step widgets in layout order, so a list index is a step index. Layout items that
// hold no widget are skipped, and a bar without a layout gives an empty list.
QList<QWidget *> steps(const CFancyStepBar &bar)
{
    QList<QWidget *> result;
    QLayout *layout = bar.layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            result << widget;
    }
    return result;
}

// The index must name an existing step, since QList::at() does not tolerate one out of range. An
// unknown object name gives a null pointer, which the callers dereference unchecked.
QLabel *label(const CFancyStepBar &bar, int index, const char *name)
{
    return steps(bar).at(index)->findChild<QLabel *>(QLatin1String(name));
}

// QLabel::pixmap() returned a pointer before the by-value overload came with Qt 5.15. Both
// branches give a null pixmap for a label that has none.
QPixmap pixmapOfLabel(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

// Converted to QImage because its operator== compares pixel by pixel, which QPixmap does not
// offer.
QImage pixmapOf(const QLabel *label)
{
    return pixmapOfLabel(label).toImage();
}

// Renders the expected icon at 28 x 28, the icon size of an ordered step, and at the widget's own
// device pixel ratio, so the comparison also holds on a scaled screen.
QImage bundleIcon(const char *name, const QWidget *widget)
{
    return GetSvgImageByDPR(QStringLiteral(":/GuiPublic/StepBar/%1.svg").arg(QLatin1String(name)), QSize(28, 28),
                            widget->devicePixelRatioF())
        .toImage();
}

// Press and release go straight to the widget, in its own coordinates: a step 120 pixels wide is
// clicked at (60, 10).
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() / 2, 10));
}

// Counts paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    // Sees only events sent to the watched widget itself, so repaints of its child widgets are not
    // counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on; true would swallow the paint and change the behaviour being
        // measured.
        return false;
    }
    int count = 0;
};

// Fixture that owns a bar with known colours and, by default, three steps and a shown window.
struct Bar
{
    explicit Bar(int count = 3, bool show = true)
    {
        bar.setNotStartLineColor(kNotStartLine);
        bar.setStartLineColor(kStartLine);
        bar.setNotStartCircleLineColor(Qt::gray);
        bar.setStartCirclelineColor(Qt::blue);
        bar.setSelectCircleColor(Qt::blue);
        for (int i = 0; i < count; ++i)
            bar.addStep(QStringLiteral("Step %1").arg(i + 1), QStringLiteral("Message %1").arg(i + 1));
        if (show) {
            bar.show();
            // The result is discarded, so a window that is not exposed in time shows up only
            // through the checks that follow.
            static_cast<void>(QTest::qWaitForWindowExposed(&bar));
        }
    }
    CFancyStepBar bar;
};

} // namespace

class TestStepBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QtTest runs this slot first, and a failure here keeps the other test functions from
        // running.
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }

    void noStepsNoLayout()
    {
        CFancyStepBar bar;
        QVERIFY(!bar.layout());
        QCOMPARE(bar.getStepSize(), 0);
        QCOMPARE(bar.getCurrentSelStep(), -1);
        // Asking for the status of a step that does not exist answers StepNotStart.
        QCOMPARE(bar.getStepStatus(0), StepNotStart);
        bar.resize(200, 60);
        QImage before(bar.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it must be cleared before leftover alpha can
        // prove that something was painted.
        before.fill(Qt::transparent);
        // DrawChildren alone leaves out DrawWindowBackground; otherwise the window's background
        // would fill the image and hide whether the bar paints lines of its own.
        bar.render(&before, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                QCOMPARE(qAlpha(before.pixel(x, y)), 0);
    }

    void orderedStepsAreNumberedCircles()
    {
        Bar fixture;
        QCOMPARE(fixture.bar.getStepSize(), 3);
        QCOMPARE(steps(fixture.bar).size(), 3);
        for (int i = 0; i < 3; ++i) {
            QLabel *icon = label(fixture.bar, i, "StepIcon");
            // The number shown is one-based: index 0 reads "1".
            QCOMPARE(icon->text(), QString::number(i + 1));
            QCOMPARE(icon->size(), QSize(28, 28));
            QCOMPARE(steps(fixture.bar).at(i)->width(), 120);
            QCOMPARE(label(fixture.bar, i, "StepTitle")->text(), QStringLiteral("Step %1").arg(i + 1));
        }
        // Messages are off until switched on.
        QVERIFY(label(fixture.bar, 0, "StepMessage")->isHidden());
    }

    void linesJoinTheCircles()
    {
        Bar fixture;
        const QImage image = fixture.bar.grab().toImage();
        const QList<QWidget *> items = steps(fixture.bar);
        for (int i = 0; i + 1 < items.size(); ++i) {
            const QRect a = items.at(i)->geometry();
            const QRect b = items.at(i + 1)->geometry();
            // Samples halfway between two step centres, clear of both circles, and 14 pixels down,
            // which is the middle of a 28-pixel icon.
            const int middle = (a.center().x() + b.center().x()) / 2;
            QCOMPARE(QColor(image.pixel(middle, a.top() + 14)), kNotStartLine);
        }
        // The order matters: in ordered mode step 1 can start only once step 0 has succeeded. The
        // line between them then takes the start colour.
        fixture.bar.setStepStatus(0, StepSucc);
        fixture.bar.setStepStatus(1, StepStart);
        const QImage started = fixture.bar.grab().toImage();
        const QRect a = items.at(0)->geometry();
        const int middle = (a.center().x() + items.at(1)->geometry().center().x()) / 2;
        QCOMPARE(QColor(started.pixel(middle, a.top() + 14)), kStartLine);
    }

    void oneStepDrawsNoLine()
    {
        Bar fixture(1);
        // Widens the bar to leave room for a stray line, then scans the whole row at y 14, where
        // the joining lines run when there are several steps.
        fixture.bar.resize(400, fixture.bar.height());
        const QImage image = fixture.bar.grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(QColor(image.pixel(x, 14)) != kNotStartLine);
    }

    void statusWaitsForThePreviousStep()
    {
        Bar fixture;
        // Step 0 has not succeeded yet, so the ordered bar ignores this call and step 1 keeps its
        // old status.
        fixture.bar.setStepStatus(1, StepStart);
        QCOMPARE(fixture.bar.getStepStatus(1), StepNotStart);
        fixture.bar.setStepStatus(0, StepSucc);
        fixture.bar.setStepStatus(1, StepStart);
        QCOMPARE(fixture.bar.getStepStatus(1), StepStart);
        // A value the bar does not accept as a status leaves the stored one alone.
        fixture.bar.setStepStatus(1, StepStatus(4));
        QCOMPARE(fixture.bar.getStepStatus(1), StepStart);

        // Without an order the wait is gone: step 2 takes its status although step 1 has only
        // started.
        fixture.bar.setStepOrderMode(StepUnordered);
        fixture.bar.setStepStatus(2, StepWrong);
        QCOMPARE(fixture.bar.getStepStatus(2), StepWrong);
    }

    void orderedSelectionWaitsForOpenSteps()
    {
        Bar fixture;
        fixture.bar.setSelectStepEnable(true);
        fixture.bar.setStepStatus(0, StepSucc);
        fixture.bar.setStepStatus(1, StepStart);
        QSignalSpy selected(&fixture.bar, &CFancyStepBar::selectStep);
        // Step 1 is still open, so a click on step 2 must emit nothing, select nothing and leave
        // the number on its icon.
        click(steps(fixture.bar).at(2));
        QCOMPARE(selected.count(), 0);
        QCOMPARE(fixture.bar.getCurrentSelStep(), -1);
        QCOMPARE(label(fixture.bar, 2, "StepIcon")->text(), QStringLiteral("3"));

        click(steps(fixture.bar).at(1));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 1);
        QCOMPARE(fixture.bar.getCurrentSelStep(), 1);
    }

    void statusIcons()
    {
        Bar fixture;
        fixture.bar.setStepStatus(0, StepSucc);
        QLabel *icon = label(fixture.bar, 0, "StepIcon");
        QCOMPARE(pixmapOf(icon), bundleIcon("done_finished", icon));
        // Selecting from code works without setSelectStepEnable() and swaps the "done" picture for
        // the "sel" one.
        fixture.bar.selectIndex(0);
        QCOMPARE(fixture.bar.getCurrentSelStep(), 0);
        QCOMPARE(pixmapOf(icon), bundleIcon("sel_finished", icon));

        fixture.bar.setStepStatus(1, StepWrong);
        QLabel *second = label(fixture.bar, 1, "StepIcon");
        QCOMPARE(pixmapOf(second), bundleIcon("done_wrong", second));
        // Step 1 is wrong: step 2 cannot be selected, step 1 can.
        fixture.bar.selectIndex(1);
        QCOMPARE(pixmapOf(second), bundleIcon("sel_wrong", second));
        QCOMPARE(pixmapOf(icon), bundleIcon("done_finished", icon));
    }

    // No row turns step selection on. In that state a click selects only a step that has started
    // in unordered mode. The enums travel as int, which needs no metatype declaration, and are
    // cast back in the test.
    void clicksSelectOnlyWhenEnabled_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("selects");
        QTest::newRow("ordered, not started") << int(StepOrdered) << int(StepNotStart) << false;
        QTest::newRow("ordered, started") << int(StepOrdered) << int(StepStart) << false;
        QTest::newRow("unordered, not started") << int(StepUnordered) << int(StepNotStart) << false;
        QTest::newRow("unordered, succeeded") << int(StepUnordered) << int(StepSucc) << false;
        QTest::newRow("unordered, started") << int(StepUnordered) << int(StepStart) << true;
    }
    void clicksSelectOnlyWhenEnabled()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(bool, selects);
        Bar fixture;
        fixture.bar.setStepOrderMode(StepOrderMode(mode));
        // Step 0 has no step before it, so its status is accepted in ordered mode too.
        fixture.bar.setStepStatus(0, StepStatus(status));
        QSignalSpy selected(&fixture.bar, &CFancyStepBar::selectStep);
        click(steps(fixture.bar).at(0));
        QCOMPARE(selected.count(), selects ? 1 : 0);
        QCOMPARE(fixture.bar.getCurrentSelStep(), selects ? 0 : -1);
    }

    void unorderedClickSelectsWhenEnabled()
    {
        Bar fixture;
        fixture.bar.setStepOrderMode(StepUnordered);
        fixture.bar.setSelectStepEnable(true);
        // Switching to unordered mode shrinks the icon from 28 to 12 pixels.
        QCOMPARE(label(fixture.bar, 0, "StepIcon")->size(), QSize(12, 12));
        QSignalSpy selected(&fixture.bar, &CFancyStepBar::selectStep);
        // Neither step has started, and the later one is clicked first: with selection on and no
        // order, both clicks count.
        click(steps(fixture.bar).at(2));
        click(steps(fixture.bar).at(0));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(fixture.bar.getCurrentSelStep(), 0);
    }

    void releaseOutsideCancels()
    {
        Bar fixture;
        fixture.bar.setSelectStepEnable(true);
        QWidget *step = steps(fixture.bar).at(0);
        QSignalSpy selected(&fixture.bar, &CFancyStepBar::selectStep);
        QTest::mousePress(step, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The release goes to the pressed step but lies 30 pixels past its right edge, as a mouse
        // grab would deliver it.
        QTest::mouseRelease(step, Qt::LeftButton, Qt::NoModifier, QPoint(step->width() + 30, 10));
        QCOMPARE(selected.count(), 0);
        QCOMPARE(fixture.bar.getCurrentSelStep(), -1);
        // The press does not linger: the next plain release selects nothing.
        QTest::mouseRelease(step, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(selected.count(), 0);
    }

    void selectNextAndPrevious()
    {
        Bar fixture;
        QSignalSpy selected(&fixture.bar, &CFancyStepBar::selectStep);
        fixture.bar.selectIndex(0);
        fixture.bar.selectNextStep();
        QCOMPARE(fixture.bar.getCurrentSelStep(), 1);
        fixture.bar.selectNextStep();
        fixture.bar.selectNextStep();
        QCOMPARE(fixture.bar.getCurrentSelStep(), 2);
        fixture.bar.selectPreStep();
        QCOMPARE(fixture.bar.getCurrentSelStep(), 1);
        // Four signals come from five calls: 0, 1, 2 and, going back, 1. The extra
        // selectNextStep() on the last step emits nothing.
        QCOMPARE(selected.count(), 4);
        fixture.bar.selectIndex(9);
        QCOMPARE(fixture.bar.getCurrentSelStep(), 1);
    }

    void removeAndInsertRenumber()
    {
        Bar fixture;
        fixture.bar.removeAt(0);
        QCOMPARE(fixture.bar.getStepSize(), 2);
        QCOMPARE(label(fixture.bar, 0, "StepIcon")->text(), QStringLiteral("1"));
        QCOMPARE(label(fixture.bar, 1, "StepIcon")->text(), QStringLiteral("2"));
        // Numbers follow the position while titles stay with their step, so "Step 3" now stands
        // under number 2.
        QCOMPARE(label(fixture.bar, 1, "StepTitle")->text(), QStringLiteral("Step 3"));
        fixture.bar.insertStep(0, QStringLiteral("New"), QString());
        QCOMPARE(label(fixture.bar, 0, "StepTitle")->text(), QStringLiteral("New"));
        QCOMPARE(label(fixture.bar, 2, "StepIcon")->text(), QStringLiteral("3"));
        // Index 3 is one past the last step and -1 lies before the first. Only their joint effect
        // is checked: the count ends at 3.
        fixture.bar.insertStep(3, QStringLiteral("End"), QString());
        fixture.bar.removeAt(-1);
        QCOMPARE(fixture.bar.getStepSize(), 3);
    }

    void spacingIsRaised_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("spacing");
        // The expected value is the larger of the asked spacing and a minimum: 8 for vertical
        // unordered, 24 for the other combinations used here. Asking for 2 gives 8, while asking
        // for 12 stays 12.
        QTest::newRow("vertical unordered") << 1 << 1 << 2 << 8;
        QTest::newRow("vertical unordered, wide") << 1 << 1 << 12 << 12;
        QTest::newRow("vertical ordered") << 1 << 0 << 2 << 24;
        QTest::newRow("horizontal unordered") << 0 << 1 << 10 << 24;
        QTest::newRow("horizontal ordered") << 0 << 0 << 30 << 30;
    }
    void spacingIsRaised()
    {
        QFETCH(int, direction);
        QFETCH(int, mode);
        QFETCH(int, asked);
        QFETCH(int, spacing);
        CFancyStepBar bar;
        bar.setStepDirection(StepDirection(direction));
        bar.setStepOrderMode(StepOrderMode(mode));
        // Steps come first because a bar without any has no layout whose spacing could be read.
        bar.addStep(QStringLiteral("A"));
        bar.addStep(QStringLiteral("B"));
        bar.setStepSpacing(asked);
        QCOMPARE(bar.stepSpacing(), spacing);
        QCOMPARE(bar.layout()->spacing(), spacing);
    }

    void messagesShowAgain()
    {
        Bar fixture;
        fixture.bar.setMessageEnable(true);
        QLabel *message = label(fixture.bar, 0, "StepMessage");
        QVERIFY(message->isVisible());
        // Height with the message shown. It must shrink when messages go off and return to exactly
        // this value, without waiting for the event loop.
        const int tall = steps(fixture.bar).at(0)->height();
        fixture.bar.setMessageEnable(false);
        QVERIFY(message->isHidden());
        QVERIFY(steps(fixture.bar).at(0)->height() < tall);
        fixture.bar.setMessageEnable(true);
        QVERIFY(message->isVisible());
        QCOMPARE(steps(fixture.bar).at(0)->height(), tall);
    }

    void hostIcons()
    {
        Bar fixture;
        fixture.bar.setIconStepEnable(true);
        fixture.bar.setIconSize(20);
        const QString path = QStringLiteral(":/GuiPublic/StepBar/done_finished.svg");
        // The last path differs from the other three, so the check after selectIndex() proves that
        // it is the one used for a selected step.
        fixture.bar.setStepIcon(0, path, path, path, QStringLiteral(":/GuiPublic/StepBar/sel_wrong.svg"));
        QLabel *icon = label(fixture.bar, 0, "StepIcon");
        QCOMPARE(icon->size(), QSize(20, 20));
        QVERIFY(!pixmapOfLabel(icon).isNull());
        fixture.bar.selectIndex(0);
        QCOMPARE(pixmapOf(icon),
                 GetSvgImageByDPR(QStringLiteral(":/GuiPublic/StepBar/sel_wrong.svg"), QSize(20, 20),
                                  icon->devicePixelRatioF())
                     .toImage());
    }

    void idleBarPaintsBoundedly()
    {
        Bar fixture;
        fixture.bar.setSelectStepEnable(true);
        fixture.bar.setStepStatus(0, StepSucc);
        fixture.bar.selectIndex(1);
        PaintCounter counter(&fixture.bar);
        QTest::qWait(300);
        // The first wait absorbs the paints caused by showing and selecting. After that one more
        // paint in 500 ms is tolerated, while a bar that keeps scheduling its own updates would
        // exceed it.
        const int settled = counter.count;
        QTest::qWait(500);
        QVERIFY2(counter.count - settled <= 1, qPrintable(QString::number(counter.count)));
    }
};

QTEST_MAIN(TestStepBar)
#include "tst_stepbar.moc"
