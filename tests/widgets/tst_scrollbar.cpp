// Mouse events go through the window system, so a drag carries its button.
#define QTEST_QPA_MOUSE_HANDLING

#include "widgets/ScrollBar.h"
#include "widgets/ScrollBarDelegate.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

using namespace Tovalin;

namespace {

// Delivers the event directly and returns once it is handled, so a test can fake the pointer
// entering or leaving and check the result on the next line.
void send(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

// A 200 x 150 area (no frame) over content of the given size, shown.
struct Area
{
    // The direction is set explicitly so that bar geometry does not depend on the application's
    // default. The delegate is attached before the area gets its size and is shown.
    explicit Area(const QSize &content, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        area.setFrameShape(QFrame::NoFrame);
        area.setLayoutDirection(direction);
        auto *inner = new QWidget;
        inner->setFixedSize(content);
        area.setWidget(inner);
        delegate = new CScrollBarDelegate(&area);
        area.resize(200, 150);
        area.show();
    }
    bool wait() { return QTest::qWaitForWindowExposed(&area); }
    bool verShown() const { return delegate->verScrollBar()->isVisible(); }
    bool horShown() const { return delegate->horScrollBar()->isVisible(); }

    QScrollArea area;
    CScrollBarDelegate *delegate;
};

} // namespace

// Tests CScrollBarDelegate over a plain QScrollArea: the native bars are switched off but go on
// holding range and value, while the delegate's overlay bars mirror them and appear on hover.
// Tests of visibility or geometry first wait for the window and then mostly send Enter, since the
// overlay bars stay hidden until then unless they are shown by a call or by always-show.
class TestScrollBar : public QObject
{
    Q_OBJECT
private slots:
    void nativeBarsAreSwitchedOff()
    {
        Area a(QSize(1000, 1000));
        QCOMPARE(a.area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(a.area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(a.area.verticalScrollBar()->singleStep(), 50);
        // The delegate itself has no size and so covers none of the content; only its bars do.
        QCOMPARE(a.delegate->size(), QSize(0, 0));
    }

    void barsShowOnHoverOnlyWhereNeeded_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        // A bar is needed only where the content exceeds the 200 x 150 area: 1000 against 150 in
        // height, or 1000 against 200 in width.
        QTest::newRow("fits") << QSize(100, 100) << false << false;
        QTest::newRow("tall") << QSize(100, 1000) << true << false;
        QTest::newRow("wide") << QSize(1000, 100) << false << true;
        QTest::newRow("both") << QSize(1000, 1000) << true << true;
    }
    void barsShowOnHoverOnlyWhereNeeded()
    {
        QFETCH(QSize, content);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        Area a(content);
        QVERIFY(a.wait());
        QVERIFY(!a.verShown());
        QVERIFY(!a.horShown());

        send(&a.area, QEvent::Enter);
        QCOMPARE(a.verShown(), vertical);
        QCOMPARE(a.horShown(), horizontal);

        send(&a.area, QEvent::Leave);
        QVERIFY(!a.verShown());
        QVERIFY(!a.horShown());
    }

    void alwaysShowKeepsNeededBarsAfterLeaving()
    {
        Area a(QSize(100, 1000));
        QVERIFY(a.wait());
        // Takes effect at once, before any Enter, but brings up only needed bars: content 100 wide
        // fits into 200, so the horizontal one stays hidden.
        a.delegate->setScrollBarAlwaysShow(true);
        QVERIFY(a.verShown());
        send(&a.area, QEvent::Enter);
        send(&a.area, QEvent::Leave);
        QVERIFY(a.verShown());
        QVERIFY(!a.horShown());
    }

    void hiddenBarStaysHiddenUntilShownAgain()
    {
        Area a(QSize(1000, 1000));
        QVERIFY(a.wait());
        // Hiding by hand outranks hover: the Enter below brings up only the other bar.
        // showScrollBar lifts this and shows the bar at once, without a new Enter.
        a.delegate->hideScrollBar(Qt::Vertical);
        send(&a.area, QEvent::Enter);
        QVERIFY(!a.verShown());
        QVERIFY(a.horShown());
        // Without a vertical bar the horizontal one takes the whole width.
        QCOMPARE(a.delegate->horScrollBar()->width(), 200);

        a.delegate->showScrollBar(Qt::Vertical);
        QVERIFY(a.verShown());
    }

    void rangeChangeUpdatesVisibility()
    {
        Area a(QSize(100, 100));
        QVERIFY(a.wait());
        send(&a.area, QEvent::Enter);
        QVERIFY(!a.verShown());
        a.area.widget()->setFixedSize(100, 1000);
        // Polls while events are processed, so the bar need not appear within the resize call.
        // Content 1000 high gives a range up to 1000 - 150 = 850 and a page step of 150.
        QTRY_VERIFY(a.verShown());
        QCOMPARE(a.delegate->verScrollBar()->maximum(), a.area.verticalScrollBar()->maximum());
        QCOMPARE(a.delegate->verScrollBar()->pageStep(), a.area.verticalScrollBar()->pageStep());
    }

    void barsLeaveTheCornerFree_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QRect>("vertical");
        QTest::addColumn<QRect>("horizontal");
        // Bars are 12 thick and each stops 12 short of the shared corner: 150 - 12 = 138 high, 200
        // - 12 = 188 wide. Right to left puts the vertical bar at x = 0, and the horizontal one
        // starts after it at 12.
        QTest::newRow("ltr") << Qt::LeftToRight << QRect(188, 0, 12, 138) << QRect(0, 138, 188, 12);
        QTest::newRow("rtl") << Qt::RightToLeft << QRect(0, 0, 12, 138) << QRect(12, 138, 188, 12);
    }
    void barsLeaveTheCornerFree()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QRect, vertical);
        QFETCH(QRect, horizontal);
        Area a(QSize(1000, 1000), direction);
        QVERIFY(a.wait());
        send(&a.area, QEvent::Enter);
        QCOMPARE(a.delegate->verScrollBar()->geometry(), vertical);
        QCOMPARE(a.delegate->horScrollBar()->geometry(), horizontal);
    }

    void marginsAndThicknessesApply()
    {
        Area a(QSize(1000, 1000));
        QVERIFY(a.wait());
        a.delegate->setVerWidth(8);
        a.delegate->setHorHeight(6);
        a.delegate->setHeadMargin(Qt::Vertical, 4);
        a.delegate->setTailMargin(Qt::Vertical, 10);
        a.delegate->setRigthMargin(Qt::Vertical, 2);
        a.delegate->setRigthMargin(Qt::Horizontal, 3);
        send(&a.area, QEvent::Enter);
        // The vertical tail (10) already exceeds the horizontal bar's 6.
        QCOMPARE(a.delegate->verScrollBar()->geometry(), QRect(200 - 2 - 8, 4, 8, 150 - 4 - 10));
        // For the horizontal bar the right margin is the gap to the bottom edge: y = 150 - 3 - 6 =
        // 141. Its width gives up the vertical bar's 8 but not that bar's margin of 2.
        QCOMPARE(a.delegate->horScrollBar()->geometry(), QRect(0, 150 - 3 - 6, 200 - 8, 6));
        QCOMPARE(a.delegate->headMargin(Qt::Vertical), 4);
    }

    void fixedLengthRules()
    {
        Area a(QSize(1000, 1000), Qt::RightToLeft);
        QVERIFY(a.wait());
        a.delegate->setHorWidth(50);
        send(&a.area, QEvent::Enter);
        // Only the horizontal length is set: the vertical bar takes its own,
        // which is 0.
        QCOMPARE(a.delegate->verScrollBar()->height(), 0);
        // Right to left, the bar of fixed length sits at the right end: x = 200 - 50 = 150.
        QCOMPARE(a.delegate->horScrollBar()->geometry(), QRect(150, 138, 50, 12));
    }

    void propertiesReachTheDelegate()
    {
        Area a(QSize(100, 1000));
        QVERIFY(a.wait());
        // A style sheet selector writes the :: of a class name as --. The qproperty value is
        // applied when the widget is polished, hence the explicit ensurePolished() before reading
        // it.
        a.delegate->setStyleSheet(QStringLiteral("Tovalin--CScrollBarDelegate { qproperty-m_verWidth: 7; }"));
        a.delegate->ensurePolished();
        QCOMPARE(a.delegate->verWidth(), 7);
        // setProperty returns true only for a property declared with Q_PROPERTY, so a misspelt or
        // undeclared name fails here.
        QVERIFY(a.delegate->setProperty("m_scrollBarAlwaysShow", true));
        QVERIFY(a.verShown());
        QCOMPARE(a.delegate->verScrollBar()->width(), 7);
    }

    void valuesFollowBothWays()
    {
        Area a(QSize(1000, 1000));
        QVERIFY(a.wait());
        send(&a.area, QEvent::Enter);
        // From the overlay bar through the native bar to the content; the horizontal axis below is
        // checked the other way round. Both values lie within the ranges, which end at 850 and
        // 800.
        a.delegate->verScrollBar()->setValue(300);
        QCOMPARE(a.area.verticalScrollBar()->value(), 300);
        QCOMPARE(a.area.widget()->y(), -300);
        a.area.horizontalScrollBar()->setValue(120);
        QCOMPARE(a.delegate->horScrollBar()->value(), 120);

        a.delegate->setStep(Qt::Vertical, 7);
        QCOMPARE(a.area.verticalScrollBar()->singleStep(), 7);
        QCOMPARE(a.delegate->verScrollBar()->singleStep(), 7);
    }

    void draggingTheOverlayBarScrolls()
    {
        Area a(QSize(100, 2000));
        QVERIFY(a.wait());
        send(&a.area, QEvent::Enter);
        CScrollBar *bar = a.delegate->verScrollBar();
        // The style is asked where the handle lies, because a press beside it may page instead of
        // starting a drag. The orientation has to be set, as the option defaults to horizontal;
        // the slider position stays at 0, which matches the bar's value.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        const QPoint handle =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(bar, handle + QPoint(0, 40));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, handle + QPoint(0, 40));
        QVERIFY(bar->value() > 0);
        QCOMPARE(a.area.verticalScrollBar()->value(), bar->value());
    }

    void wheelOverContentMovesOverlayBar()
    {
        Area a(QSize(100, 2000));
        QVERIFY(a.wait());
        const QPoint at(50, 50);
        // One wheel notch towards the user is -120 and scrolls down. No Enter is sent, so the
        // overlay bar has to follow without hover.
        QWheelEvent wheel(at, a.area.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(a.area.viewport(), &wheel);
        QVERIFY(a.area.verticalScrollBar()->value() > 0);
        QCOMPARE(a.delegate->verScrollBar()->value(), a.area.verticalScrollBar()->value());
    }

    void hoverMarkFollowsThePointer()
    {
        Area a(QSize(100, 1000));
        QVERIFY(a.wait());
        send(&a.area, QEvent::Enter);
        CScrollBar *bar = a.delegate->verScrollBar();
        send(bar, QEvent::Enter);
        QCOMPARE(bar->property("ZelIsHover"), QVariant(true));
        send(bar, QEvent::Leave);
        QCOMPARE(bar->property("ZelIsHover"), QVariant(false));

        // A disabled bar must not take the mark: after this Enter it still reads false.
        bar->setEnabled(false);
        send(bar, QEvent::Enter);
        QCOMPARE(bar->property("ZelIsHover"), QVariant(false));
    }

    void nullAreaIsRefused()
    {
        // Has to be announced before the constructor runs; the test fails if the warning does not
        // come with exactly this text.
        QTest::ignoreMessage(QtWarningMsg, "CScrollBarDelegate::CScrollBarDelegate: area == NULL");
        CScrollBarDelegate delegate(nullptr);
        QVERIFY(!delegate.verScrollBar());
        // Without an area there are no bars, so these calls pass simply by returning without
        // touching one.
        delegate.setStep(Qt::Vertical, 3);
        delegate.setScrollBarAlwaysShow(true);
        delegate.hideScrollBar(Qt::Horizontal);
    }
};

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
