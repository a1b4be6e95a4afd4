/*
 * Drives a CCascComboBox with synthetic clicks and keys and checks what its two pop-ups, the
 * column view and the flat search list, show and report. Most tests build a Fixture, which holds a
 * small tree and a shown box, and stop if the window was not exposed. They open the box by a
 * click, pick rows in the columns or type into the line edit, then compare the selectResult
 * signal, the text and the selected index. Time matters: the box refuses to open just after its
 * stamp, so tests that open it again set or clear the stamp first.
 */
#include "Button/IconPushButton.h"
#include "Button/PushButton.h"
#include "fields/CascComboBox.h"
#include "itemviews/ColumnListView.h"
#include "itemviews/ColumnView.h"
#include "itemviews/DropListView.h"
#include "itemviews/ItemDataRole.h"
#include "widgets/LineEdit.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>

using namespace Tovalin;

namespace {

// The using declarations make these members public whatever access the base gives them, so a test
// can set the stamp and open or close the columns without a mouse.
class Box : public CCascComboBox
{
public:
    using CCascComboBox::CCascComboBox;
    using CCascComboBox::setElapsedTime;
    using CCascComboBox::hideListView;
    using CCascComboBox::showListView;
};

// A (B, C), Bay (D).
struct Fixture
{
    // The outcome of the wait is stored in exposed instead of being checked here: QVERIFY would
    // return from the constructor alone and the test would go on with a window that is not up.
    explicit Fixture(bool searchable = false)
    {
        // appendRow hands the items to the model, so these raw pointers stay good for as long as
        // the tree keeps their rows; nothing here deletes them.
        a = new QStandardItem(QStringLiteral("A"));
        b = new QStandardItem(QStringLiteral("B"));
        a->appendRow(b);
        a->appendRow(new QStandardItem(QStringLiteral("C")));
        bay = new QStandardItem(QStringLiteral("Bay"));
        d = new QStandardItem(QStringLiteral("D"));
        bay->appendRow(d);
        tree.appendRow(a);
        tree.appendRow(bay);
        box.setSearchabel(searchable);
        box.setModel(&tree);
        box.setFixedWidth(200);
        box.move(60, 60);
        box.show();
        exposed = QTest::qWaitForWindowExposed(&box);
    }
    // Returns the visible columns from left to right, so index 0 is the top level and index 1 the
    // children of the row opened in it.
    QList<CColumnListView *> columns() const
    {
        QList<CColumnListView *> lists;
        for (CColumnListView *list : box.columnView()->findChildren<CColumnListView *>()) {
            if (list->isVisible())
                lists << list;
        }
        // findChildren follows the object tree, which need not match the order on screen, hence
        // the sort by global x.
        std::sort(lists.begin(), lists.end(), [](CColumnListView *l, CColumnListView *r) {
            return l->mapToGlobal(QPoint()).x() < r->mapToGlobal(QPoint()).x();
        });
        return lists;
    }
    // The click goes to the window, and Qt finds the widget under the point as it would for a real
    // mouse. The box is itself the top-level window, so (20, 16) is also a position in the box.
    void open() { QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 16)); }
    static void clickRow(CColumnListView *list, int row)
    {
        // The row is counted below the list's own root index, so row 0 in the second column means
        // the first child of the opened item and not the first row of the tree.
        const QRect rect = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Reads the model of the drop list, not searchModel(), so the result is what is left after the
    // typed text has filtered the rows.
    QStringList shownRows() const
    {
        QStringList rows;
        const QAbstractItemModel *shown = box.dropListView()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            rows << shown->index(row, 0).data().toString();
        return rows;
    }
    // The receiver is looked up anew for every character, because one key can open or close a
    // pop-up. While the column view is the active pop-up it gets the key; otherwise the line edit
    // does.
    void type(const QString &text)
    {
        for (const QChar ch : text) {
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClicks(popup && popup == box.columnView() ? popup : box.lineEdit(), QString(ch));
        }
    }

    // Declared before box and so destroyed after it: the box never outlives the model it was
    // given.
    QStandardItemModel tree;
    QStandardItem *a, *b, *bay, *d;
    Box box;
    bool exposed = false;
};

} // namespace

class TestCascComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void clickingParentOpensColumnLeafChooses();
    void showChildItemNamesLeaf();
    void clickSelectChoosesParent();
    void columnWidthsClamp();
    void reopenGuard_data();
    void reopenGuard();
    void pressOnBoxClosesWithoutReopening();
    void searchListsLeavesAndChoosingSelectsLeaf();
    void erasingTextShowsColumns();
    void closingPutsResultBack();
    void searchRowsFollowTreeChanges();
    void clearButtonEmptiesAndReopens();
    void columnViewDiesWithBox();
};

void TestCascComboBox::construction()
{
    Box box;
    CColumnView *view = box.columnView();
    QVERIFY(view);
    // Without a parent widget Qt will not delete the view together with the box, so the box has to
    // see to it; columnViewDiesWithBox checks that.
    QVERIFY(!view->parentWidget());
    // windowType() masks out the hint flags and can be compared exactly, while the frameless hint
    // has to be tested as a single bit.
    QCOMPARE(view->windowType(), Qt::Popup);
    QVERIFY(view->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(view->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(view->focusProxy(), &box);
    QVERIFY(view->isHidden());
    // As a child of the drop list, the search model is deleted along with it.
    QCOMPARE(box.searchModel()->parent(), box.dropListView());
    QVERIFY(box.shadowIsShow());
    QVERIFY(!box.searchable());
}

void TestCascComboBox::clickingParentOpensColumnLeafChooses()
{
    Fixture f;
    QVERIFY(f.exposed);
    QSignalSpy chosen(&f.box, &CCascComboBox::selectResult);
    f.open();
    CColumnView *view = f.box.columnView();
    QVERIFY(view->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), view);
    // The pop-up starts at the box's lower left corner, directly under the field.
    QCOMPARE(view->geometry().topLeft(), f.box.mapToGlobal(QPoint(0, f.box.height())));
    QCOMPARE(f.columns().size(), 1);

    // Row 0 is A, which has children: the click opens their column, reports nothing and keeps the
    // pop-up open.
    Fixture::clickRow(f.columns().first(), 0);
    QCOMPARE(chosen.count(), 0);
    QVERIFY(view->isVisible());
    // The second column need not be there as soon as the click returns, so its count is polled.
    QTRY_COMPARE(f.columns().size(), 2);
    Fixture::clickRow(f.columns().at(1), 0);
    QCOMPARE(chosen.count(), 1);
    // The reported text joins the names from the top level down to the leaf with a slash: A, then
    // B, gives A/B.
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("A/B"));
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("A/B"));
    QCOMPARE(f.box.resultText(), QStringLiteral("A/B"));
    QVERIFY(!view->isVisible());
    QVERIFY(!f.box.arrowButton()->isChecked());
    QList<QModelIndex> path;
    f.box.getIndexList(path);
    // The path runs from the top-level item to the chosen leaf, as indexes of the tree itself.
    QCOMPARE(path, (QList<QModelIndex>{f.a->index(), f.b->index()}));
}

// The same clicks as for the full path, but with the option on the signal and the text carry the
// last name alone: B instead of A/B.
void TestCascComboBox::showChildItemNamesLeaf()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.box.setShowChildItem(true);
    QSignalSpy chosen(&f.box, &CCascComboBox::selectResult);
    f.open();
    Fixture::clickRow(f.columns().first(), 0);
    QTRY_COMPARE(f.columns().size(), 2);
    Fixture::clickRow(f.columns().at(1), 0);
    // QList::value() returns an empty value when no signal came, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(chosen.value(0).value(0).toString(), QStringLiteral("B"));
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("B"));
}

void TestCascComboBox::clickSelectChoosesParent()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.box.setClickSelect(true);
    QSignalSpy chosen(&f.box, &CCascComboBox::selectResult);
    f.open();
    // With click select on, a parent counts as a choice at once, yet the view stays open so that
    // the user can still go down to a child.
    Fixture::clickRow(f.columns().first(), 0);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("A"));
    QVERIFY(f.box.columnView()->isVisible());
    f.box.columnView()->hide();
}

// Column widths are held between 160 and 320: 100 is raised to 160, 400 is cut to 320 and 250
// passes unchanged.
void TestCascComboBox::columnWidthsClamp()
{
    Box box;
    box.setItemWidth(100);
    QCOMPARE(box.columnView()->itemWidth(), 160);
    box.setItemWidth(400);
    QCOMPARE(box.columnView()->itemWidth(), 320);
    box.setItemWidth(250);
    QCOMPARE(box.columnView()->itemWidth(), 250);

    // With no width set by hand, the columns take the width of the box within the same limits: 100
    // gives 160 and 500 gives 320.
    Box followsBox;
    followsBox.setFixedWidth(100);
    followsBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&followsBox));
    QCOMPARE(followsBox.columnView()->itemWidth(), 160);
    followsBox.setFixedWidth(500);
    QCoreApplication::processEvents();
    QCOMPARE(followsBox.columnView()->itemWidth(), 320);
}

void TestCascComboBox::reopenGuard_data()
{
    // The age of the stamp in milliseconds at the moment the box is asked to open.
    QTest::addColumn<qint64>("stampAgoMs");
    QTest::addColumn<bool>("opens");
    QTest::newRow("just closed") << qint64(0) << false;
    QTest::newRow("19 ms") << qint64(19) << false;
    QTest::newRow("25 ms") << qint64(25) << true;
    // A negative age puts the stamp one hour ahead of now. Such a stamp must not count as a recent
    // closing, or the box would stay shut until the clock caught up.
    QTest::newRow("clock set back") << qint64(-3600 * 1000) << true;
}

void TestCascComboBox::reopenGuard()
{
    QFETCH(qint64, stampAgoMs);
    QFETCH(bool, opens);
    Fixture f;
    QVERIFY(f.exposed);
    // 19 ms is stamped a few ms early so the run's own time cannot pass 20.
    const qint64 ago = stampAgoMs == 19 ? 15 : stampAgoMs;
    f.box.setElapsedTime(QDateTime::currentDateTime().addMSecs(-ago));
    f.box.showListView();
    QCOMPARE(f.box.columnView()->isVisible(), opens);
    f.box.columnView()->hide();
}

void TestCascComboBox::pressOnBoxClosesWithoutReopening()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.open();
    CColumnView *view = f.box.columnView();
    QCOMPARE(QApplication::activePopupWidget(), view);
    // A child's geometry is in box coordinates, which are window coordinates too because the box
    // is the top-level window.
    const QPoint arrow = f.box.arrowButton()->geometry().center();
    const QPoint global = f.box.mapToGlobal(arrow);
    QTest::mousePress(f.box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    // The press lands outside the open pop-up, so it closes the view; closing also leaves a stamp,
    // which the guard relies on.
    QVERIFY(!view->isVisible());
    QVERIFY(!f.box.elapsedTime().isNull());
    // Qt replays the closing press on the box at once: the guard keeps it
    // shut. The stamp is renewed so a slow run (sanitizers, a loaded
    // machine) replays within the guard as Qt does; reopenGuard covers the
    // times themselves.
    f.box.setElapsedTime(QDateTime::currentDateTime());
    // The event queue takes ownership of the event, so it has to be made with new and is not
    // deleted here.
    QCoreApplication::postEvent(f.box.windowHandle(), new QMouseEvent(QEvent::MouseButtonPress, arrow, arrow, global,
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::processEvents();
    QTest::mouseRelease(f.box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QVERIFY(!view->isVisible());
}

void TestCascComboBox::searchListsLeavesAndChoosingSelectsLeaf()
{
    Fixture f(true);
    QVERIFY(f.exposed);
    // The tree has three leaves, listed in tree order by full path: A/B, A/C and Bay/D. The
    // parents A and Bay get no row of their own.
    QCOMPARE(f.box.searchModel()->rowCount(), 3);
    QCOMPARE(f.box.searchModel()->index(2, 0).data().toString(), QStringLiteral("Bay/D"));
    QSignalSpy chosen(&f.box, &CCascComboBox::selectResult);
    f.box.lineEdit()->setFocus();
    f.type(QStringLiteral("b"));
    CDropListView *list = f.box.dropListView();
    QVERIFY(list->isVisible());
    QVERIFY(!f.box.columnView()->isVisible());
    // The match ignores case and looks at the whole path: b is found in A/B and in Bay/D, but not
    // in A/C.
    QCOMPARE(f.shownRows(), (QStringList{"A/B", "Bay/D"}));
    // The text is now "b(", which is matched literally. No path contains it, so the list is empty;
    // the next Backspace brings both rows back.
    f.type(QStringLiteral("("));
    QCOMPARE(f.shownRows(), QStringList());

    QTest::keyClick(f.box.lineEdit(), Qt::Key_Backspace);
    QCOMPARE(f.shownRows(), (QStringList{"A/B", "Bay/D"}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(list->isHidden());
    // The choice made in the filtered list is mapped back to the index of B in the tree, so both
    // pop-ups agree on the selection.
    QCOMPARE(f.box.columnView()->selectIndex(), f.b->index());
    // The number of signals is left open; what counts is that the last one carries the chosen
    // path.
    QVERIFY(chosen.count() >= 1);
    QCOMPARE(chosen.last().at(0).toString(), QStringLiteral("A/B"));
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("A/B"));
}

void TestCascComboBox::erasingTextShowsColumns()
{
    Fixture f(true);
    QVERIFY(f.exposed);
    f.box.lineEdit()->setFocus();
    f.type(QStringLiteral("d"));
    QVERIFY(f.box.dropListView()->isVisible());
    // Removing the last character leaves nothing to search for, so the flat list gives way to the
    // columns.
    QTest::keyClick(f.box.lineEdit(), Qt::Key_Backspace);
    QVERIFY(f.box.dropListView()->isHidden());
    QVERIFY(f.box.columnView()->isVisible());
    f.box.columnView()->hide();
}

void TestCascComboBox::closingPutsResultBack()
{
    Fixture f(true);
    QVERIFY(f.exposed);
    f.open();
    Fixture::clickRow(f.columns().first(), 1);
    QTRY_COMPARE(f.columns().size(), 2);
    Fixture::clickRow(f.columns().at(1), 0);
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("Bay/D"));
    f.box.lineEdit()->setFocus();
    f.type(QStringLiteral("x"));
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("Bay/Dx"));
    // Choosing the leaf closed the view a moment ago. A null stamp lifts the guard, which could
    // otherwise refuse to open it again.
    f.box.setElapsedTime(QDateTime());
    f.box.showListView();
    QVERIFY(f.box.columnView()->isVisible());
    // Closing without a new choice drops the typed x and restores the text of the last result.
    f.box.hideListView();
    QVERIFY(!f.box.columnView()->isVisible());
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("Bay/D"));
}

void TestCascComboBox::searchRowsFollowTreeChanges()
{
    Fixture f(true);
    QVERIFY(f.exposed);
    auto *first = new QStandardItem(QStringLiteral("Zero"));
    f.tree.insertRow(0, first);
    // Zero has no children and therefore counts as a leaf, which gives a fourth search row at the
    // top.
    QCOMPARE(f.box.searchModel()->rowCount(), 4);
    QCOMPARE(f.box.searchModel()->index(0, 0).data().toString(), QStringLiteral("Zero"));
    f.b->appendRow(new QStandardItem(QStringLiteral("E")));
    // With E below it B is no longer a leaf, so its row turns from A/B into A/B/E. It is row 1
    // because Zero still holds row 0.
    QCOMPARE(f.box.searchModel()->index(1, 0).data().toString(), QStringLiteral("A/B/E"));
    f.tree.removeRow(0);
    QSignalSpy chosen(&f.box, &CCascComboBox::selectResult);
    // The index is a row of the search model. With Zero gone the rows are A/B/E, A/C and Bay/D, so
    // 2 selects D.
    f.box.setCurrentIndex(2);
    QCOMPARE(f.box.columnView()->selectIndex(), f.d->index());
    QCOMPARE(chosen.value(0).value(0).toString(), QStringLiteral("Bay/D"));
    // Each search row carries a persistent index of its leaf, which Qt keeps up to date while rows
    // are inserted and removed in the tree.
    const QModelIndex leaf =
        f.box.searchModel()->index(2, 0).data(CascadeIndexRole).value<QPersistentModelIndex>();
    QCOMPARE(leaf, f.d->index());
}

void TestCascComboBox::clearButtonEmptiesAndReopens()
{
    Fixture f(true);
    QVERIFY(f.exposed);
    f.box.setCurrentIndex(0);
    QVERIFY(f.box.columnView()->selectIndex().isValid());
    // Clearing is expected to open the columns again, so the guard must not stand in the way.
    f.box.setElapsedTime(QDateTime());
    // Called by name, the slot can be reached whatever its access. Within one thread the call is
    // direct, so its effects can be read on the next line.
    QMetaObject::invokeMethod(&f.box, "onClearClicked");
    QCOMPARE(f.box.lineEdit()->text(), QString());
    QCOMPARE(f.box.resultText(), QString());
    QVERIFY(!f.box.columnView()->selectIndex().isValid());
    QCOMPARE(f.box.currentIndex(), -1);
    QVERIFY(f.box.columnView()->isVisible());
    f.box.columnView()->hide();
}

void TestCascComboBox::columnViewDiesWithBox()
{
    // QPointer turns null when its object is destroyed. No event loop runs between the end of the
    // inner scope and the check, so a deletion put off with deleteLater would fail here.
    QPointer<CColumnView> view;
    {
        CCascComboBox box;
        view = box.columnView();
    }
    QVERIFY(view.isNull());
}

QTEST_MAIN(TestCascComboBox)
#include "tst_casccombobox.moc"
