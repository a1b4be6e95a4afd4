/*
 * Runs Qt tests on a plain CToolBox and, for the rest, on a CCustomToolBox whose pages open and
 * close independently. Those tests build a fresh Box on the stack, so no state passes from one
 * test to the next. A test acts through the box's methods or a simulated click on a title button,
 * then compares the box's answers, the page widgets' own visibility and the signals caught by a
 * QSignalSpy. A spy records only what is emitted after it is made, so it has to be set up before
 * the call it watches.
 */
#include "navigation/CustomToolBox.h"
#include "navigation/ToolBox.h"

#include "../common/TestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

// Three pages "A", "B", "C", shown.
struct Box
{
    // The labels are made without a parent and handed to the box. The list keeps plain pointers to
    // them in page order, so pages.at(i) is the page at index i until a test inserts, removes or
    // deletes one.
    Box()
    {
        for (const char *name : {"A", "B", "C"})
            pages << new QLabel(QLatin1String(name));
        // The caption is read back through the "text" property because the list holds QWidget
        // pointers, which have no text() method.
        for (QWidget *page : pages)
            box.AddItem(page, page->property("text").toString());
        box.resize(300, 400);
        box.show();
    }
    // Finds the title buttons by object name anywhere below the box, so this helper depends on
    // that exact name. Their order in the list is not taken as page order; title() matches by text
    // instead.
    QList<QAbstractButton *> titles() const
    {
        return box.findChildren<QAbstractButton *>(QStringLiteral("kvt_CustomToolBox_toolboxbutton"));
    }
    // Looks the button up by the text of the page at the index, so page texts must differ or the
    // first match wins. It returns null when no button matches, and the tests use the result
    // unchecked.
    QAbstractButton *title(int index) const
    {
        for (QAbstractButton *button : titles()) {
            if (button->text() == box.GetItemText(index))
                return button;
        }
        return nullptr;
    }
    CCustomToolBox box;
    QList<QWidget *> pages;
};

} // namespace

class TestToolBox : public QObject
{
    Q_OBJECT
private slots:
    // Both insertions report index 0: "one" is the first page of an empty box, and "two" is then
    // put in front of it.
    void plainToolBoxAnnouncesInsertedPages()
    {
        CToolBox box;
        QSignalSpy inserted(&box, &CToolBox::SingnalItemInserted);
        box.addItem(new QLabel, QStringLiteral("one"));
        box.insertItem(0, new QLabel, QStringLiteral("two"));
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(0).at(0).toInt(), 0);
        QCOMPARE(inserted.at(1).at(0).toInt(), 0);
    }

    // A closed page is itself hidden while its title stays visible. isVisible() is true only if
    // the parents are visible as well, which is why Box shows the tool box first.
    void pagesStartClosedUnderTheirTitles()
    {
        Box fixture;
        QCOMPARE(fixture.box.GetItemCount(), 3);
        QCOMPARE(fixture.titles().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!fixture.box.IsExpanded(i));
            QVERIFY(fixture.pages.at(i)->isHidden());
            QVERIFY(fixture.title(i)->isVisible());
            QCOMPARE(fixture.box.GetWidget(i), fixture.pages.at(i));
            QCOMPARE(fixture.box.IndexOf(fixture.pages.at(i)), i);
        }
    }

    // A click emits both overloads of SignalClickedItem but does not open the page; opening is
    // left to whoever receives the signal. The bool is the page's state at the click, so it is
    // false here and true once the page has been opened by call.
    void clickingATitleOnlyReportsIt()
    {
        Box fixture;
        // The signal is overloaded, so QOverload has to pick the signature for each spy.
        QSignalSpy clicked(&fixture.box, QOverload<int>::of(&CCustomToolBox::SignalClickedItem));
        QSignalSpy clickedState(&fixture.box, QOverload<int, bool>::of(&CCustomToolBox::SignalClickedItem));
        QSignalSpy toggled(&fixture.box, &CCustomToolBox::SignalExpandOrCollapse);
        QTest::mouseClick(fixture.title(1), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QCOMPARE(clickedState.count(), 1);
        QCOMPARE(clickedState.at(0).at(0).toInt(), 1);
        QCOMPARE(clickedState.at(0).at(1).toBool(), false);
        QVERIFY(!fixture.box.IsExpanded(1));
        QVERIFY(fixture.pages.at(1)->isHidden());
        QCOMPARE(toggled.count(), 0);

        fixture.box.SetExpandOrCollapseIndex(1, true);
        QTest::mouseClick(fixture.title(1), Qt::LeftButton);
        QCOMPARE(clickedState.last().at(1).toBool(), true);
    }

    // Opening page 2 leaves page 0 open, unlike a tool box with a single current page. Index and
    // widget calls end in the same signal, which carries the index and the new state.
    void anyNumberOfPagesOpen()
    {
        Box fixture;
        QSignalSpy toggled(&fixture.box, &CCustomToolBox::SignalExpandOrCollapse);
        fixture.box.SetExpandOrCollapseIndex(0, true);
        fixture.box.SetExpandOrCollapseWidget(fixture.pages.at(2), true);
        QVERIFY(fixture.box.IsExpanded(0));
        QVERIFY(!fixture.box.IsExpanded(1));
        QVERIFY(fixture.box.IsExpanded(2));
        QVERIFY(fixture.pages.at(0)->isVisible());
        QVERIFY(fixture.pages.at(2)->isVisible());
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1), (QList<QVariant>{2, true}));

        // Page 0 is open already, so asking again changes nothing and emits nothing: the count
        // stays at 2.
        fixture.box.SetExpandOrCollapseIndex(0, true);
        QCOMPARE(toggled.count(), 2);

        fixture.box.SetExpandOrCollapseIndex(0, false);
        QVERIFY(fixture.pages.at(0)->isHidden());
        QCOMPARE(toggled.last(), (QList<QVariant>{0, false}));
    }

    void insertPlacesPagesInOrder()
    {
        Box fixture;
        // The spy takes the signal of CToolBox on a CCustomToolBox, which compiles only while the
        // one derives from the other.
        QSignalSpy inserted(&fixture.box, &CToolBox::SingnalItemInserted);
        // An index past the end or below zero appends, and the return value is the index really
        // used. With three pages 10 becomes 3, giving A B C D; 1 gives A E B C D; -1 then becomes
        // 5 and puts F last.
        QCOMPARE(fixture.box.InsertItem(10, new QLabel, QStringLiteral("D")), 3);
        QCOMPARE(fixture.box.InsertItem(1, new QLabel, QIcon(), QStringLiteral("E")), 1);
        QCOMPARE(fixture.box.InsertItem(-1, new QLabel, QStringLiteral("F")), 5);
        QCOMPARE(inserted.count(), 3);
        QStringList texts;
        for (int i = 0; i < fixture.box.GetItemCount(); ++i)
            texts << fixture.box.GetItemText(i);
        QCOMPARE(texts, (QStringList{"A", "E", "B", "C", "D", "F"}));
        // Titles stand in page order, each above its own page.
        for (int i = 0; i + 1 < fixture.box.GetItemCount(); ++i)
            QVERIFY(fixture.title(i)->y() < fixture.title(i + 1)->y());
    }

    // Both calls return -1 and leave the three pages alone. The collector is alive during the
    // calls, but its messages are not compared here.
    void nullWidgetIsRefused()
    {
        Box fixture;
        Test::WarningCollector warnings;
        QCOMPARE(fixture.box.InsertItem(0, nullptr, QStringLiteral("X")), -1);
        QCOMPARE(fixture.box.AddItem(nullptr, QStringLiteral("X")), -1);
        QCOMPARE(fixture.box.GetItemCount(), 3);
    }

    // Removing takes away the entry and its title, not the page: the widget stays a hidden child
    // of the box and is still destroyed with it. Later pages move down by one, so "C" goes from
    // index 2 to 1.
    void removingKeepsTheWidget()
    {
        Box fixture;
        QWidget *page = fixture.pages.at(1);
        fixture.box.RemoveItem(1);
        QCOMPARE(fixture.box.GetItemCount(), 2);
        QCOMPARE(fixture.titles().size(), 2);
        QCOMPARE(page->parentWidget(), &fixture.box);
        QVERIFY(page->isHidden());
        QCOMPARE(fixture.box.IndexOf(page), -1);
        QCOMPARE(fixture.box.GetItemText(1), QStringLiteral("C"));
        // An index out of range is ignored.
        fixture.box.RemoveItem(7);
        QCOMPARE(fixture.box.GetItemCount(), 2);
    }

    // The box drops the entry during the delete itself, as no event loop runs before the checks.
    // From then on pages.at(0) dangles and must not be used.
    void deletingAPageWidgetRemovesItsTitle()
    {
        Box fixture;
        delete fixture.pages.at(0);
        QCOMPARE(fixture.box.GetItemCount(), 2);
        QCOMPARE(fixture.titles().size(), 2);
        QCOMPARE(fixture.box.GetItemText(0), QStringLiteral("B"));
    }

    // A widget that is not a page and a null pointer take the same path: one warning each, no
    // signal. The texts are compared whole, so rewording the warning means changing this test.
    void foreignWidgetOnlyWarns()
    {
        Box fixture;
        QLabel stranger;
        QSignalSpy toggled(&fixture.box, &CCustomToolBox::SignalExpandOrCollapse);
        Test::WarningCollector warnings;
        fixture.box.SetExpandOrCollapseWidget(&stranger, true);
        fixture.box.SetExpandOrCollapseWidget(nullptr, true);
        QCOMPARE(warnings.messages(),
                 (QStringList{QStringLiteral("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box"),
                              QStringLiteral("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box")}));
        QCOMPARE(toggled.count(), 0);
    }

    // Hiding an item does not forget whether its page was open. Page 0 was closed and comes back
    // as a title only, while page 2 was open and comes back with its page visible.
    void visibilityOfAClosedPage()
    {
        Box fixture;
        fixture.box.SetItemVisible(0, false);
        QVERIFY(!fixture.box.IsItemVisible(0));
        QVERIFY(fixture.title(0)->isHidden());
        fixture.box.SetItemVisible(0, true);
        QVERIFY(fixture.box.IsItemVisible(0));
        QVERIFY(fixture.pages.at(0)->isHidden());

        fixture.box.SetExpandOrCollapseIndex(2, true);
        fixture.box.SetItemVisible(2, false);
        QVERIFY(fixture.pages.at(2)->isHidden());
        fixture.box.SetItemVisible(2, true);
        QVERIFY(fixture.pages.at(2)->isVisible());

        fixture.box.SetItemTitleVisible(1, false);
        QVERIFY(fixture.title(1)->isHidden());
    }

    void titleDataAndEnabling()
    {
        Box fixture;
        // title(0) still works after the renaming because it compares the button with the box's
        // current text for that index.
        fixture.box.SetItemText(0, QStringLiteral("First"));
        fixture.box.SetItemToolTip(0, QStringLiteral("tip"));
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        fixture.box.SetItemIcon(0, QIcon(pixmap));
        QCOMPARE(fixture.box.GetItemText(0), QStringLiteral("First"));
        QCOMPARE(fixture.box.GetItemToolTip(0), QStringLiteral("tip"));
        QVERIFY(!fixture.box.GetItemIcon(0).isNull());
        // Title 0 has an icon and gives a valid minimum size hint; title 1 has none and gives an
        // invalid one.
        QVERIFY(fixture.title(0)->minimumSizeHint().isValid());
        QVERIFY(!fixture.title(1)->minimumSizeHint().isValid());

        fixture.box.SetItemEnabled(1, false);
        QVERIFY(!fixture.box.IsItemEnabled(1));
        QVERIFY(!fixture.pages.at(1)->isEnabled());

        // Getters accept indexes outside the range and answer with an empty string, null or false.
        QCOMPARE(fixture.box.GetItemText(9), QString());
        QCOMPARE(fixture.box.GetWidget(-1), static_cast<QWidget *>(nullptr));
        QVERIFY(!fixture.box.IsItemEnabled(9));
        QVERIFY(!fixture.box.IsExpanded(-1));
    }
};

// The moc include that follows has to stay, because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
