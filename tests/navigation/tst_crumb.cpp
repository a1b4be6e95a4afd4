/*
 * Exercises a breadcrumb bar from the outside: through its public calls, its signals and the child
 * widgets found in its object tree. The helpers look up titles, separators and the ellipsis button
 * by class name, so a test needs no declaration of those classes. Title lookups also reach the
 * popup list, which is how a test tells whether a title sits in the bar or has been folded away.
 * Each test builds its own bar, and tests about overflow share one fixture with five wide titles.
 * Removed widgets can outlive the call that removed them, so deferred deletes are flushed before
 * widgets are counted.
 */
#include "dialogs/PopoverDialog.h"
#include "navigation/Crumb.h"

#include "../common/TestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// A text of at least the given width in the bar's font.
QString textOfWidth(const QWidget &bar, int width, QChar fill = QLatin1Char('n'))
{
    // The width is checked before each added character, so the result overshoots by about one
    // character at most, and a width of 0 gives an empty text. The fill must have a positive
    // advance, or the loop would not end.
    QString text;
    while (bar.fontMetrics().horizontalAdvance(text) < width)
        text += fill;
    return text;
}

// Runs every pending deleteLater() of this thread at once. Without it, findChildren() would still
// return widgets that are only queued for deletion.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The search is recursive, so titles folded into the popup list are included along with those in
// the bar.
QList<QLabel *> titles(const CCrumb &crumb)
{
    QList<QLabel *> result;
    for (QLabel *label : crumb.findChildren<QLabel *>()) {
        if (label->inherits("Tovalin::CCrumbTitle"))
            result << label;
    }
    return result;
}

// Matches by prefix so that an elided title is still found: a label showing "Cam…" is reduced to
// "Cam", with which "Camera" starts. The first match wins, so texts in one test must not be
// prefixes of each other, and a label with empty text would match anything.
QLabel *title(const CCrumb &crumb, const QString &fullText)
{
    for (QLabel *label : titles(crumb)) {
        if (fullText.startsWith(label->text().remove(QChar(0x2026))))
            return label;
    }
    return nullptr;
}

// isVisible() also depends on the parents, so the bar must be shown before this can return more
// than 0.
int visibleSeparators(const CCrumb &crumb)
{
    int count = 0;
    for (QLabel *label : crumb.findChildren<QLabel *>()) {
        if (label->inherits("Tovalin::CCrumbSeparator") && label->isVisible())
            ++count;
    }
    return count;
}

// Null when the bar has no ellipsis button; callers that can't rule this out must check.
QPushButton *ellipsis(const CCrumb &crumb)
{
    for (QPushButton *button : crumb.findChildren<QPushButton *>()) {
        if (button->inherits("Tovalin::CCrumbEllipse"))
            return button;
    }
    return nullptr;
}

// Counts the paint events sent to one widget, not those of its children. The filter returns false
// so that the widget still handles its events.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// Five titles of about 120 pixels: titles 1 and 2 fold.
struct Folded
{
    explicit Folded(bool pressable = true)
    {
        crumb.setCrumbPressEnable(pressable);
        // A different letter for each title keeps title() from mixing them up. Five times 120 is
        // at least 600 pixels, too much for the 500-pixel bar.
        for (QChar c : {QChar('a'), QChar('b'), QChar('c'), QChar('d'), QChar('e')})
            texts << textOfWidth(crumb, 120, c);
        crumb.addCrumbNodeList(texts);
        crumb.show();
        // The result is dropped on purpose, as a constructor can't end the test; tests that need a
        // shown bar check visibility themselves.
        static_cast<void>(QTest::qWaitForWindowExposed(&crumb));
    }
    CCrumb crumb;
    QStringList texts;
};

} // namespace

class TestCrumb : public QObject
{
    Q_OBJECT
private slots:
    void barHasItsFixedSize()
    {
        CCrumb crumb;
        QCOMPARE(crumb.size(), QSize(500, 24));
        QCOMPARE(crumb.getCrumbSize(), 0);
        QVERIFY(crumb.getCrumbList().isEmpty());
    }

    void singleTitleIsQuiet()
    {
        CCrumb crumb;
        crumb.addCrumbNode(QStringLiteral("Home"));
        crumb.show();
        // The spies start after setup, so they record only what the hover and the click cause.
        QSignalSpy selected(&crumb, &CCrumb::sig_nodeSelected);
        QSignalSpy underline(&crumb, &CCrumb::sig_drawUnderline);
        QCOMPARE(visibleSeparators(crumb), 0);
        // Sending the event directly gives the same hover whatever the position of the real mouse
        // pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(title(crumb, QStringLiteral("Home")), &enter);
        QTest::mouseClick(title(crumb, QStringLiteral("Home")), Qt::LeftButton);
        QCOMPARE(selected.count(), 0);
        // The bar may emit the underline signal here or stay silent; only a request to draw the
        // line would fail.
        for (const QList<QVariant> &call : underline)
            QCOMPARE(call.at(0).toBool(), false);
    }

    void earlierTitlesReportOnThePress()
    {
        CCrumb crumb;
        crumb.addCrumbNodeList({QStringLiteral("Home"), QStringLiteral("Site"), QStringLiteral("Camera")});
        crumb.show();
        QCOMPARE(visibleSeparators(crumb), 2);
        QSignalSpy selected(&crumb, &CCrumb::sig_nodeSelected);
        // Press and release are sent apart to pin down the moment: the count is 1 after the press
        // and must still be 1 after the release.
        QTest::mousePress(title(crumb, QStringLiteral("Site")), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 1);
        QTest::mouseRelease(title(crumb, QStringLiteral("Site")), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QTest::mouseClick(title(crumb, QStringLiteral("Home")), Qt::LeftButton);
        QCOMPARE(selected.at(1).at(0).toInt(), 0);
        // The last title is the current place, so clicking it adds no third step and the count
        // stays at 2.
        QTest::mouseClick(title(crumb, QStringLiteral("Camera")), Qt::LeftButton);
        QCOMPARE(selected.count(), 2);
    }

    void hoverUnderlinesEarlierTitles()
    {
        CCrumb crumb;
        crumb.addCrumbNodeList({QStringLiteral("Home"), QStringLiteral("Site")});
        QSignalSpy underline(&crumb, &CCrumb::sig_drawUnderline);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(title(crumb, QStringLiteral("Home")), &enter);
        // The arguments are whether to underline, the title's index, and a flag that is true for a
        // press and false for a hover.
        QCOMPARE(underline.last(), (QList<QVariant>{true, 0, false}));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(title(crumb, QStringLiteral("Home")), &leave);
        QCOMPARE(underline.last(), (QList<QVariant>{false, 0, false}));
        QTest::mousePress(title(crumb, QStringLiteral("Home")), Qt::LeftButton);
        QCOMPARE(underline.last(), (QList<QVariant>{true, 0, true}));
    }

    void longTitleIsElidedInTheBarOnly()
    {
        CCrumb crumb;
        const QString wide = textOfWidth(crumb, 300);
        crumb.addCrumbNodeList({QStringLiteral("Home"), wide, QStringLiteral("End")});
        QLabel *label = title(crumb, wide);
        // A title is capped at 192 pixels, so a text of 300 is cut to that width.
        QCOMPARE(label->width(), 192);
        QCOMPARE(label->text(), crumb.fontMetrics().elidedText(wide, Qt::ElideRight, 192));
        // The list returns the text as the bar shows it, with the ellipsis, not the text that was
        // passed in.
        QCOMPARE(crumb.getCrumbList().at(1), label->text());
        QCOMPARE(crumb.getCrumbList().at(0), QStringLiteral("Home"));

        // Folded into the list, the title shows whole.
        crumb.addCrumbNodeList({textOfWidth(crumb, 150, 'x'), textOfWidth(crumb, 150, 'y')});
        // 192 + 150 + 150 is already 492 pixels; "Home", "End" and the separators push it past
        // 500. The bar was not shown, hence isVisibleTo() instead of isVisible().
        QVERIFY(ellipsis(crumb)->isVisibleTo(&crumb));
        QCOMPARE(crumb.getCrumbList().at(1), wide);
    }

    void overflowFoldsIntoTheList()
    {
        Folded fixture;
        QPushButton *button = ellipsis(fixture.crumb);
        QVERIFY(button && button->isVisible());
        auto *popup = fixture.crumb.findChild<CPopoverDialog *>();
        QVERIFY(popup);
        QVERIFY(!popup->isVisible());
        // A label's window() tells where it lives: the popup for a folded title, the bar for the
        // others.
        QCOMPARE(title(fixture.crumb, fixture.texts.at(1))->window(), popup);
        QCOMPARE(title(fixture.crumb, fixture.texts.at(2))->window(), popup);
        QCOMPARE(title(fixture.crumb, fixture.texts.at(3))->window(), &fixture.crumb);
        QCOMPARE(popup->height(), 64);
        QVERIFY(popup->width() >= 120);

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(popup->isVisible());
        QSignalSpy selected(&fixture.crumb, &CCrumb::sig_nodeSelected);
        QTest::mousePress(title(fixture.crumb, fixture.texts.at(2)), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        // The index counts along the whole path. This title is the second row of the list, yet it
        // reports 2, not 1.
        QCOMPARE(selected.at(0).at(0).toInt(), 2);
        popup->hide();
    }

    void resizingRefolds()
    {
        Folded fixture;
        // 1000 pixels hold all five titles, so the folded ones must move back from the popup into
        // the bar, with four separators between them.
        fixture.crumb.setFixedWidth(1000);
        QVERIFY(ellipsis(fixture.crumb)->isHidden());
        QCOMPARE(title(fixture.crumb, fixture.texts.at(1))->window(), &fixture.crumb);
        QCOMPARE(visibleSeparators(fixture.crumb), 4);
        fixture.crumb.setFixedWidth(500);
        QVERIFY(ellipsis(fixture.crumb)->isVisible());
        // After title 0 and after the last folded title 2, then after title 3.
        QCOMPARE(visibleSeparators(fixture.crumb), 3);
    }

    void pressOnTheEllipsisThatClosesTheListKeepsItClosed()
    {
        Folded fixture;
        QPushButton *button = ellipsis(fixture.crumb);
        auto *popup = fixture.crumb.findChild<CPopoverDialog *>();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(popup->isVisible());
        // The string form of the signal is used because the button is known here only as a
        // QPushButton.
        QSignalSpy pressed(button, SIGNAL(pressEllipse()));
        // The press goes through the window system: it closes the list,
        // then reaches the button.
        QWindow *window = fixture.crumb.windowHandle();
        // The press is sent to the window, so the button's centre has to be given in the bar's
        // coordinates.
        const QPoint at = button->mapTo(&fixture.crumb, button->rect().center());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!popup->isVisible());

        // A press right after the list hid is the one that hid it.
        QTest::qWait(20);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(popup->isVisible());
        popup->hide();
        // Clicked with no wait after hide(), so this counts as the press that closed the list and
        // must not reopen it. After the 20 ms wait the next click opens it again.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QTest::qWait(20);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(popup->isVisible());
        popup->hide();
        // Three direct clicks follow the creation of the spy. The press through the window may add
        // more, so this is a lower bound.
        QVERIFY(pressed.count() >= 3);
    }

    void pressDisabledOnlyShowsATooltip()
    {
        Folded fixture(false);
        QSignalSpy selected(&fixture.crumb, &CCrumb::sig_nodeSelected);
        QSignalSpy underline(&fixture.crumb, &CCrumb::sig_drawUnderline);
        QTest::mouseClick(title(fixture.crumb, fixture.texts.at(0)), Qt::LeftButton);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(title(fixture.crumb, fixture.texts.at(0)), &enter);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(underline.count(), 0);
        QPushButton *button = ellipsis(fixture.crumb);
        QVERIFY(button->isVisible());
        // With presses disabled the folded titles are offered as a tooltip instead, joined by '>'
        // in path order.
        QCOMPARE(button->toolTip(), fixture.texts.at(1) + QLatin1Char('>') + fixture.texts.at(2));
        QTest::mouseClick(button, Qt::LeftButton);
        auto *popup = fixture.crumb.findChild<CPopoverDialog *>();
        QVERIFY(!popup || !popup->isVisible());
        QVERIFY(title(fixture.crumb, fixture.texts.at(1))->isHidden());
    }

    void removingTheLastOfTwoLeavesNoSeparator()
    {
        CCrumb crumb;
        crumb.addCrumbNodeList({QStringLiteral("Home"), QStringLiteral("Site")});
        crumb.show();
        QCOMPARE(visibleSeparators(crumb), 1);
        // An index past the end removes the last title, so 5 takes "Site" and leaves "Home".
        crumb.removeAt(5);
        flushDeletes();
        QCOMPARE(crumb.getCrumbList(), QStringList{QStringLiteral("Home")});
        QCOMPARE(visibleSeparators(crumb), 0);
        // One title is left, so the two calls together empty the bar whether or not -1 removes
        // anything.
        crumb.removeAt(-1);
        crumb.removeAt(0);
        flushDeletes();
        QCOMPARE(crumb.getCrumbSize(), 0);
        QVERIFY(titles(crumb).isEmpty());
    }

    void insertingPlacesTitles()
    {
        CCrumb crumb;
        crumb.addCrumbNodeList({QStringLiteral("A"), QStringLiteral("D")});
        crumb.insertCrumbNode(1, QStringLiteral("B"));
        crumb.insertCrumbNode(-4, QStringLiteral("0"));
        crumb.insertCrumbNode(99, QStringLiteral("E"));
        crumb.insertCrumbNodeList(3, {QStringLiteral("C1"), QStringLiteral("C2")});
        // Indexes outside the range are clamped, -4 to the front and 99 to the end. The list grows
        // from A D to A B D, 0 A B D and 0 A B D E before C1 and C2 go in at 3.
        QCOMPARE(crumb.getCrumbList(), (QStringList{"0", "A", "B", "C1", "C2", "D", "E"}));
        QSignalSpy selected(&crumb, &CCrumb::sig_nodeSelected);
        QTest::mouseClick(title(crumb, QStringLiteral("C2")), Qt::LeftButton);
        // The reported index follows the later insertions: C2 now stands at 4.
        QCOMPARE(selected.at(0).at(0).toInt(), 4);
        crumb.show();
        QCOMPARE(visibleSeparators(crumb), 6);
    }

    void showingPartOfThePath()
    {
        CCrumb crumb;
        crumb.addCrumbNodeList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        crumb.show();
        // Titles up to and including index 1 stay shown, which leaves the one separator between A
        // and B.
        crumb.showByCrumbIndex(1);
        QVERIFY(title(crumb, QStringLiteral("C"))->isHidden());
        QCOMPARE(visibleSeparators(crumb), 1);
        // Four texts for three titles are refused as a whole; not even the first title is renamed.
        crumb.showByQStringList({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")});
        QCOMPARE(crumb.getCrumbList(), (QStringList{"A", "B", "C"}));
        // A shorter list renames the titles it covers and hides those after them.
        crumb.showByQStringList({QStringLiteral("X")});
        QCOMPARE(crumb.getCrumbList().at(0), QStringLiteral("X"));
        QVERIFY(title(crumb, QStringLiteral("B"))->isHidden());
    }

    void titleTooWideToFoldKeepsTheEllipsisHidden()
    {
        CCrumb crumb;
        crumb.setFixedWidth(150);
        // Even cut to 192 pixels this title is wider than the 150-pixel bar, and there is no
        // earlier title to fold.
        crumb.addCrumbNode(textOfWidth(crumb, 300));
        crumb.show();
        QPushButton *button = ellipsis(crumb);
        QVERIFY(!button || button->isHidden());
    }

    void removeOnAnEmptyBarDoesNothing()
    {
        CCrumb crumb;
        crumb.removeAt(0);
        crumb.removeAt(-1);
        crumb.clearCrumb();
        QCOMPARE(crumb.getCrumbSize(), 0);
    }

    void rebuildingFromTheSignalIsSafe_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("bar title") << false;
        QTest::newRow("list title") << true;
    }
    // The slot destroys and rebuilds the titles while the pressed one is still handling its press.
    // The click then sends its release to the same pointer, so that label has to outlive the slot.
    void rebuildingFromTheSignalIsSafe()
    {
        QFETCH(bool, fromList);
        Folded fixture;
        const QStringList texts = fixture.texts;
        int calls = 0;
        connect(&fixture.crumb, &CCrumb::sig_nodeSelected, &fixture.crumb, [&](int index) {
            ++calls;
            fixture.crumb.clearCrumb();
            // Pressing title 3 rebuilds titles 0 to 3 and removes the last, leaving 3. Pressing
            // title 2 in the list leaves 2 in the same way.
            fixture.crumb.addCrumbNodeList(texts.mid(0, index + 1));
            fixture.crumb.removeAt(index);
        });
        if (fromList)
            QTest::mouseClick(ellipsis(fixture.crumb), Qt::LeftButton);
        QLabel *pressed = title(fixture.crumb, texts.at(fromList ? 2 : 3));
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(calls, 1);
        QCOMPARE(fixture.crumb.getCrumbSize(), fromList ? 2 : 3);
        // Once the old titles are really gone, the widgets left must match the bar's own count.
        flushDeletes();
        QCOMPARE(titles(fixture.crumb).size(), fromList ? 2 : 3);
    }

    void idleBarPaintsBoundedly()
    {
        Folded fixture;
        PaintCounter counter(&fixture.crumb);
        QTest::qWait(300);
        // Paints caused by showing the bar are left out by waiting first. A bar that kept asking
        // for repaints would go far over the one extra allowed.
        const int settled = counter.count;
        QTest::qWait(500);
        QVERIFY2(counter.count - settled <= 1, qPrintable(QString::number(counter.count)));
    }
};

QTEST_MAIN(TestCrumb)
#include "tst_crumb.moc"
