/*
 * Drives a bar of two-level navigation anchors with synthetic enter, press and release events, and
 * checks the result in selection signals, geometry, label colours and rendered pixels. Anchors are
 * found through the widget tree by their title, and many tests start from one fixture with three
 * groups, the middle one having two children. Heights follow from 36 pixels for each visible
 * anchor plus 24 for the bar: 132 collapsed, 204 with the middle group open. Colours come from a
 * singleton shared by all tests, so a test that sets one must put it back before the next test
 * runs.
 */
#include "foundation/AnchorProperty.h"
#include "navigation/AnchorBar.h"
#include "widgets/ShadowWidget.h"

#include "../common/TestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

// A QLabel is a QFrame too, so the search also finds the labels inside the anchors; the class name
// filters them out. Hidden anchors are included.
QList<QFrame *> anchors(const CAnchorBar &bar)
{
    QList<QFrame *> result;
    for (QFrame *frame : bar.findChildren<QFrame *>()) {
        if (frame->inherits("Tovalin::CAnchor"))
            result << frame;
    }
    return result;
}

QFrame *anchor(const CAnchorBar &bar, const QString &title)
{
    for (QFrame *frame : anchors(bar)) {
        auto *label = frame->findChild<QLabel *>(QStringLiteral("AnchorTitle"));
        // An elided title no longer equals the label's text, but the full title is then in the
        // tooltip, so either may match. Without a match the result is null, which
        // insertRenumbers() relies on to show that an anchor was not added.
        if (label->text() == title || label->toolTip() == title)
            return frame;
    }
    return nullptr;
}

void hover(QWidget *widget)
{
    // sendEvent() delivers at once and does not move the real pointer, so the widget counts as
    // hovered until a Leave event is sent the same way.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

void click(QWidget *widget)
{
    // mouseClick() sends only press and release, so the pointer's arrival is added by hand. The
    // point (40, 18) is halfway down an anchor 36 pixels high.
    hover(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
}

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event go on to the widget, so counting does not stop the
        // painting. Paint events of child widgets do not pass through this filter.
        return false;
    }
    int count = 0;
};

// "One", "Two" (with "Two.1", "Two.2") and "Three".
struct Bar
{
    Bar()
    {
        bar.addFirstAnchor(QStringLiteral("One"));
        bar.addFirstAnchor(QStringLiteral("Two"));
        bar.addFirstAnchor(QStringLiteral("Three"));
        // Groups are addressed by their index from zero, so "Two" must exist as group 1 before it
        // can take children.
        bar.addSecondAnchor(1, QStringLiteral("Two.1"));
        bar.addSecondAnchor(1, QStringLiteral("Two.2"));
        bar.show();
        // The cast drops the result on purpose: the fixture only gives the window time to appear
        // and does not check that it did.
        static_cast<void>(QTest::qWaitForWindowExposed(&bar));
    }
    CAnchorBar bar;
};

} // namespace

class TestAnchorBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Needed for the spies to record the level that anchorSelected passes and for
        // value<AnchorLevel>() to read it back.
        qRegisterMetaType<AnchorLevel>();
    }

    void groupsStartCollapsed()
    {
        Bar fixture;
        // Three visible anchors: 3 * 36 + 24 = 132. The two children exist already, five anchors
        // in all, but take up no height while hidden.
        QCOMPARE(fixture.bar.height(), 132);
        QCOMPARE(anchors(fixture.bar).size(), 5);
        QVERIFY(anchor(fixture.bar, QStringLiteral("Two.1"))->isHidden());
        QCOMPARE(anchor(fixture.bar, QStringLiteral("One"))->height(), 36);
        QCOMPARE(anchor(fixture.bar, QStringLiteral("One"))->width(), fixture.bar.width());
    }

    void selectingAGroupExpandsIt()
    {
        Bar fixture;
        QSignalSpy selected(&fixture.bar, &CAnchorBar::anchorSelected);
        click(anchor(fixture.bar, QStringLiteral("Two")));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<AnchorLevel>(), AnchorFirstLevel);
        QCOMPARE(selected.at(0).at(1).toInt(), 1);
        // A first-level selection has no second index, which is reported as -1.
        QCOMPARE(selected.at(0).at(2).toInt(), -1);
        // Five visible anchors: 5 * 36 + 24 = 204.
        QCOMPARE(fixture.bar.height(), 204);
        QVERIFY(anchor(fixture.bar, QStringLiteral("Two.2"))->isVisible());
    }

    void secondLevelSelection()
    {
        Bar fixture;
        // Opens the group so that its children can be clicked. The spy is created afterwards and
        // so sees only the clicks.
        fixture.bar.selectAnchor(AnchorFirstLevel, 1, -1);
        QSignalSpy selected(&fixture.bar, &CAnchorBar::anchorSelected);
        QFrame *child = anchor(fixture.bar, QStringLiteral("Two.2"));
        click(child);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<AnchorLevel>(), AnchorSecondLevel);
        QCOMPARE(selected.at(0).at(1).toInt(), 1);
        QCOMPARE(selected.at(0).at(2).toInt(), 1);
        // The first level lost its selection: once it has painted, a click
        // on it selects it again.
        QFrame *two = anchor(fixture.bar, QStringLiteral("Two"));
        // repaint() paints before it returns, whereas update() would only queue the painting.
        two->repaint();
        click(two);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).value<AnchorLevel>(), AnchorFirstLevel);
    }

    void childlessGroupLeavesOthersOpen()
    {
        Bar fixture;
        fixture.bar.selectAnchor(AnchorFirstLevel, 1, -1);
        QCOMPARE(fixture.bar.height(), 204);
        // "Three" has no children to show, so selecting it does not close "Two" and the height
        // stays at five anchors.
        click(anchor(fixture.bar, QStringLiteral("Three")));
        QCOMPARE(fixture.bar.height(), 204);
        QVERIFY(anchor(fixture.bar, QStringLiteral("Two.1"))->isVisible());
    }

    void selectedDotAndLine()
    {
        Bar fixture;
        const QColor line(0x10, 0x80, 0x20);
        const QColor dot(0x90, 0x10, 0x20);
        CAnchorProperty::Instance().m_anchorBarLineColor = line;
        CAnchorProperty::Instance().m_anchorSelectCircleBrushColor = dot;
        fixture.bar.selectAnchor(AnchorSecondLevel, 1, 0);
        QFrame *child = anchor(fixture.bar, QStringLiteral("Two.1"));
        QTRY_VERIFY(child->isVisible());
        const QImage image = fixture.bar.grab().toImage();
        const QRect icon = child->findChild<QLabel *>(QStringLiteral("AnchorIcon"))->geometry();
        // The icon's geometry is relative to its anchor, while the image is of the whole bar, so
        // the point is mapped before the pixel is read.
        const QPoint centre = child->mapTo(&fixture.bar, icon.topLeft() + QPoint(6, 6));
        QCOMPARE(QColor(image.pixel(centre)), dot);
        // The line stops above the dot and goes on below it.
        const int x = 26;
        // The samples at 4 and 30 lie near the top and bottom of the 36 pixel anchor, on either
        // side of the dot.
        QCOMPARE(QColor(image.pixel(x, child->y() + 4)), line);
        QCOMPARE(QColor(image.pixel(x, child->y() + 30)), line);
        // The singleton outlives this test, so the colours are made invalid again.
        CAnchorProperty::Instance().m_anchorBarLineColor = QColor();
        CAnchorProperty::Instance().m_anchorSelectCircleBrushColor = QColor();
    }

    // Resting anchors take their look from the bar's sheet, the selected or
    // hovered one from its own: each title shows its state's colour.
    void titleColoursFollowTheState()
    {
        CAnchorProperty &colors = CAnchorProperty::Instance();
        const QColor text(0x20, 0x30, 0x40);
        const QColor selected(0xd0, 0x20, 0x10);
        const QColor hovered(0x70, 0x70, 0x70);
        // The colours are set before the fixture exists, so the bar is built with them, and the
        // inner scope destroys the bar before they are reset.
        colors.m_textColor = text;
        colors.m_anchorSelectTextColor = selected;
        colors.m_disableTextColor = hovered;
        {
            Bar fixture;
            const auto titleColour = [&](const char *title) {
                QLabel *label = anchor(fixture.bar, QLatin1String(title))->findChild<QLabel *>(QStringLiteral("AnchorTitle"));
                // Style sheet colours reach a label's palette when it is polished; without this
                // the palette could still hold the old colour.
                label->ensurePolished();
                return label->palette().color(QPalette::WindowText);
            };
            QCOMPARE(titleColour("One"), text);
            click(anchor(fixture.bar, QStringLiteral("Two")));
            QCOMPARE(titleColour("Two"), selected);
            QCOMPARE(titleColour("One"), text);
            hover(anchor(fixture.bar, QStringLiteral("Three")));
            QCOMPARE(titleColour("Three"), hovered);
            // click() and hover() sent Enter events by hand, so matching Leave events are needed
            // before "Three" can go back to the resting colour.
            for (const char *title : {"Two", "Three"}) {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(anchor(fixture.bar, QLatin1String(title)), &leave);
            }
            QCOMPARE(titleColour("Three"), text);
            click(anchor(fixture.bar, QStringLiteral("One")));
            QCOMPARE(titleColour("One"), selected);
            QCOMPARE(titleColour("Two"), text);
        }
        colors.m_textColor = colors.m_anchorSelectTextColor = colors.m_disableTextColor = QColor();
    }

    // A selection made before the bar is first shown carries the selected
    // look (colour and weight) once it shows.
    void selectionBeforeFirstShowTakesTheSelectedLook()
    {
        CAnchorProperty &colors = CAnchorProperty::Instance();
        const QColor text(0x20, 0x30, 0x40);
        const QColor selected(0xd0, 0x20, 0x10);
        colors.m_textColor = text;
        colors.m_anchorSelectTextColor = selected;
        {
            // The Bar fixture shows itself in its constructor, so this test builds its own bar to
            // be able to select first.
            CAnchorBar bar;
            for (const char *title : {"A", "B", "C"})
                bar.addFirstAnchor(QLatin1String(title));
            bar.selectAnchor(AnchorFirstLevel, 0, -1);
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            const auto title = [&](const char *name) {
                return anchor(bar, QLatin1String(name))->findChild<QLabel *>(QStringLiteral("AnchorTitle"));
            };
            QCOMPARE(title("A")->palette().color(QPalette::WindowText), selected);
            // Only the order of the weights is checked, so the test does not depend on the exact
            // weight of either look.
            QVERIFY(title("A")->font().weight() > title("B")->font().weight());
            QCOMPARE(title("B")->palette().color(QPalette::WindowText), text);
        }
        colors.m_textColor = colors.m_anchorSelectTextColor = QColor();
    }

    // The bar's own resting sheet still follows a new theme colour.
    void restingSheetFollowsTheTheme()
    {
        Bar fixture;
        CAnchorProperty &colors = CAnchorProperty::Instance();
        const QColor before = colors.m_textColor;
        colors.m_textColor = QColor(0x44, 0x55, 0x66);
        QEvent change(QEvent::StyleChange);
        // Stands in for a theme switch: on a StyleChange the bar builds its sheet again from the
        // singleton's present colours.
        QApplication::sendEvent(&fixture.bar, &change);
        const QColor after = anchor(fixture.bar, QStringLiteral("One"))
                                 ->findChild<QLabel *>(QStringLiteral("AnchorTitle"))
                                 ->palette()
                                 .color(QPalette::WindowText);
        // The colour is put back before the checks, because a failing check leaves the function at
        // once and would hand the test colour on to later tests.
        colors.m_textColor = before;
        // The sheet writes colours with alpha first, so the opaque 0x44, 0x55, 0x66 appears as
        // ff445566.
        QVERIFY(fixture.bar.styleSheet().contains(QStringLiteral("#ff445566")));
        QCOMPARE(after, QColor(0x44, 0x55, 0x66));
    }

    // A host's sheet on the bar survives later style changes.
    void hostSheetOnTheBarIsKept()
    {
        Bar fixture;
        const QString sheet = QStringLiteral("QLabel#AnchorTitle{color: #123456;}");
        fixture.bar.setStyleSheet(sheet);
        QCOMPARE(fixture.bar.styleSheet(), sheet);
        // The same event makes the bar rebuild its own sheet in restingSheetFollowsTheTheme();
        // once a host has set one, it must leave that alone.
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(&fixture.bar, &change);
        QCOMPARE(fixture.bar.styleSheet(), sheet);
        QLabel *label = anchor(fixture.bar, QStringLiteral("Three"))->findChild<QLabel *>(QStringLiteral("AnchorTitle"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    }

    void longTitlesElideWithinTheWidthLimits()
    {
        CAnchorBar bar;
        bar.addFirstAnchor(QStringLiteral("A"));
        // A one-letter title would need less, so the bar stops at its lower limit of 120; the
        // title of 200 letters stops at the upper limit of 320.
        QCOMPARE(bar.width(), 120);
        const QString longTitle(200, QLatin1Char('W'));
        bar.addFirstAnchor(longTitle);
        QCOMPARE(bar.width(), 320);
        bar.show();
        // This lookup succeeds through the tooltip, since the label shows a shortened text.
        auto *label = anchor(bar, longTitle)->findChild<QLabel *>(QStringLiteral("AnchorTitle"));
        QVERIFY(label->text() != longTitle);
        QCOMPARE(label->toolTip(), longTitle);
        // At full width the title is left 320 - 40 - 11 - 12 = 257 pixels.
        QCOMPARE(label->width(), 320 - 40 - 11 - 12);
        // With the long title gone the bar shrinks again, and the tooltip, there only while the
        // text is elided, is cleared.
        bar.setFirstLevelTilte(1, QStringLiteral("B"));
        QCOMPARE(bar.width(), 120);
        QVERIFY(label->toolTip().isEmpty());
    }

    void disabledAnchorIgnoresTheMouse()
    {
        Bar fixture;
        QSignalSpy selected(&fixture.bar, &CAnchorBar::anchorSelected);
        fixture.bar.setDisable(1, true);
        QFrame *two = anchor(fixture.bar, QStringLiteral("Two"));
        click(two);
        QCOMPARE(selected.count(), 0);
        QVERIFY(!two->findChild<QLabel *>(QStringLiteral("AnchorTitle"))->isEnabled());
        fixture.bar.setDisable(1, false);
        click(two);
        QCOMPARE(selected.count(), 1);
        QVERIFY(two->findChild<QLabel *>(QStringLiteral("AnchorTitle"))->isEnabled());
        // Indexes that match no anchor must simply be ignored. The form with two indexes addresses
        // a second-level anchor.
        fixture.bar.setDisable(7, true);
        fixture.bar.setDisable(1, 9, true);
    }

    void releaseOutsideSelectsNothing()
    {
        Bar fixture;
        QSignalSpy selected(&fixture.bar, &CAnchorBar::anchorSelected);
        QFrame *one = anchor(fixture.bar, QStringLiteral("One"));
        hover(one);
        QTest::mousePress(one, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
        // The y of 80 is below the 36 pixel anchor, so a press that began inside is abandoned.
        QTest::mouseRelease(one, Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));
        QCOMPARE(selected.count(), 0);
        // This release is inside but has no press before it, since the one above already ended the
        // gesture.
        QTest::mouseRelease(one, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
        QCOMPARE(selected.count(), 0);
    }

    void insertRenumbers()
    {
        Bar fixture;
        // "Zero" at the front moves "Two" from index 1 to 2, so the following calls address it as
        // group 2.
        fixture.bar.insertFirstAnchor(0, QStringLiteral("Zero"));
        fixture.bar.insertSecondAnchor(2, 0, QStringLiteral("Two.0"));
        // Position 5 is beyond the group's three children, and group 9 in the next line does not
        // exist; neither call adds an anchor.
        fixture.bar.insertSecondAnchor(2, 5, QStringLiteral("bad"));
        fixture.bar.addSecondAnchor(9, QStringLiteral("bad"));
        QVERIFY(!anchor(fixture.bar, QStringLiteral("bad")));
        QSignalSpy selected(&fixture.bar, &CAnchorBar::anchorSelected);
        fixture.bar.selectAnchor(AnchorFirstLevel, 2, -1);
        click(anchor(fixture.bar, QStringLiteral("Two.2")));
        QCOMPARE(selected.last().at(1).toInt(), 2);
        // "Two.0" came in ahead, so "Two.2" moved from second index 1 to 2. The signal must carry
        // the new numbers.
        QCOMPARE(selected.last().at(2).toInt(), 2);
        QCOMPARE(fixture.bar.height(), 4 * 36 + 3 * 36 + 24);
        // Each new anchor stands in its place in the column.
        QStringList order;
        for (const char *title : {"Zero", "One", "Two", "Two.0", "Two.1", "Two.2", "Three"})
            order << QLatin1String(title);
        // Comparing each anchor with its neighbour is enough: if every pair is in order, so is the
        // column.
        for (int i = 0; i + 1 < order.size(); ++i)
            QVERIFY2(anchor(fixture.bar, order.at(i))->y() < anchor(fixture.bar, order.at(i + 1))->y(),
                     qPrintable(order.at(i)));
    }

    void packUpFloatsInAShadowedToolWindow()
    {
        QWidget host;
        auto *bar = new CAnchorBar(&host);
        bar->addFirstAnchor(QStringLiteral("One"));
        bar->addFirstAnchor(QStringLiteral("Two"));
        // There is no shadow until packing up is enabled, and that call also turns the child bar
        // into a window of its own.
        QVERIFY(!bar->shadowWidget());
        bar->setPackUpEnable(true);
        CShadowWidget *shadow = bar->shadowWidget();
        QVERIFY(shadow);
        QVERIFY(bar->isWindow());
        QVERIFY(bar->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(bar->windowType(), Qt::Tool);
        QCOMPARE(shadow->widget(), bar);
        QCOMPARE(shadow->shadowMode(), CShadowWidget::ShadowSet1);
        host.show();
        bar->show();
        // The shadow may follow the bar's show() a little later, so its visibility is polled for,
        // as is its hiding below.
        QTRY_VERIFY(shadow->isVisible());
        // Turning the shadow off changes its mode but keeps the object, so the pointer stays
        // usable.
        bar->setShadowIsShow(0);
        QCOMPARE(shadow->shadowMode(), CShadowWidget::NoShadow);
        QVERIFY(!bar->shadowIsShow());
        bar->hide();
        QTRY_VERIFY(!shadow->isVisible());
    }

    void idleBarPaintsBoundedly()
    {
        Bar fixture;
        fixture.bar.selectAnchor(AnchorSecondLevel, 1, 1);
        PaintCounter counter(&fixture.bar);
        // The first wait lets the paints caused by showing and selecting die down. In the next 500
        // ms one stray paint is allowed; a bar whose painting asked for another paint would go far
        // beyond that.
        QTest::qWait(300);
        const int settled = counter.count;
        QTest::qWait(500);
        QVERIFY2(counter.count - settled <= 1, qPrintable(QString::number(counter.count)));
    }
};

QTEST_MAIN(TestAnchorBar)
#include "tst_anchorbar.moc"
