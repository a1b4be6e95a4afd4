/*
 * Drives the filter combo box and its pop-up container with simulated keys and mouse presses, then
 * checks the list, the filter model, the current index and the signals. Most of the box tests
 * build a Fixture, type into its field and follow the text to the filtered rows and back to the
 * source model. Once a list is open it is the active pop-up and gets the input, so the typing
 * helpers look up their target anew each time. The container tests build their own views and cover
 * layout, replacement of the view, clearing on hide and closing on a press outside.
 */
#include "fields/ComboBoxTreeView.h"
#include "fields/FilterComboBox.h"
#include "fields/FilterViewContainer.h"
#include "fields/LocationViewWidget.h"
#include "itemviews/ListView.h"

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

using namespace Tovalin;

namespace {

// Keys go where the platform sends them: to an open pop-up, else to the field.
void typeKey(QWidget *field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The active pop-up is asked for at the moment of the key press, so the same call works with
    // the list open or closed.
    QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : field;
    QTest::keyClick(target, key, modifiers);
}

// Sends the characters one by one, because the first may open the list and thereby change the
// receiver. With "cam", the "c" goes to the field; once the list is open, "a" and "m" go to the
// list.
void typeText(QWidget *field, const QString &text)
{
    for (const QChar ch : text) {
        QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : field;
        QTest::keyClicks(target, QString(ch));
    }
}

// A shown and focused box with three entries, of which two match "cam". Its constructor can't end
// the calling test, so it records whether the window was exposed and each test checks that first.
struct Fixture
{
    explicit Fixture(const QPoint &at = QPoint(100, 100))
    {
        box.addItems({QStringLiteral("Camera 1"), QStringLiteral("Door"), QStringLiteral("camera 2")});
        // "Door" is current and doesn't match "cam", so an unwanted choice shows up as a change
        // from index 1.
        box.setCurrentIndex(1);
        box.resize(180, 32);
        box.move(at);
        box.show();
        exposed = QTest::qWaitForWindowExposed(&box);
        box.activateWindow();
        box.lineEdit()->setFocus();
        // Making an entry current puts its text into the field. It is removed so that the typed
        // characters alone form the filter.
        box.lineEdit()->clear();
    }
    // Reads the rows from the filter model and not from the list, so it works whether the list is
    // open or not.
    QStringList shown() const
    {
        QStringList rows;
        for (int r = 0; r < box.filterModel()->rowCount(); ++r)
            rows.append(box.filterModel()->index(r, 0).data().toString());
        return rows;
    }
    CFilterComboBox box;
    bool exposed = false;
};

} // namespace

// The slots up to missLeavesListClosed() exercise the box, the rest the container and the tree
// view that go with it.
class TestFilterComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void typingShowsCompletionUnderField();
    void returnChoosesCurrentRow();
    void clickChoosesRow();
    void upAndDownAtTheEnds();
    void escapeClosesUntilNextCharacter();
    void pressOutsideClosesWithoutChoosing();
    void nearScreenBottomOpensAbove();
    void newModelIsFiltered();
    void missLeavesListClosed();

    void containerLayoutAndResizingOff();
    void replacingViewDeletesOldAndReconnects();
    void hidingClearsSearchText();
    void containerHidesOnPressOutsideOverTheBox();
    void comboBoxTreeViewLook();
};


void TestFilterComboBox::construction()
{
    CFilterComboBox box;
    QVERIFY(box.isEditable());
    QCOMPARE(box.insertPolicy(), QComboBox::NoInsert);
    // An editable QComboBox comes with a completer of its own, which would compete with the filter
    // list for the typed text.
    QVERIFY(!box.completer());
    QVERIFY(qobject_cast<CListView *>(box.view()));
    CListView *list = box.filterCompletion();
    // The list has no parent and takes no focus itself, so the field keeps the cursor while the
    // list is open; the box acts as its focus proxy.
    QVERIFY(!list->parentWidget());
    QCOMPARE(list->windowType(), Qt::Popup);
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    QCOMPARE(list->focusProxy(), &box);
    QCOMPARE(list->model(), box.filterModel());
    QCOMPARE(box.filterModel()->filterCaseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(box.filterModel()->sourceModel(), box.model());

    // The list is a window of its own: the box takes it along.
    QPointer<CListView> guard(list);
    {
        // The inner scope destroys a second box while the guard watches its list. With no parent
        // to delete the list, the guard turns null only if the box does so itself.
        CFilterComboBox other;
        guard = other.filterCompletion();
    }
    QVERIFY(guard.isNull());
}

void TestFilterComboBox::typingShowsCompletionUnderField()
{
    Fixture f;
    QVERIFY(f.exposed);
    typeText(f.box.lineEdit(), QStringLiteral("cam"));
    CListView *list = f.box.filterCompletion();
    QVERIFY(list->isVisible());
    // The list has to be the active pop-up, since that is what sends the later keys its way.
    QCOMPARE(QApplication::activePopupWidget(), list);
    QCOMPARE(f.shown(), (QStringList{"Camera 1", "camera 2"}));
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("cam"));
    // The list overlaps the box by two pixels: a box of height 32 at y = 100 puts the top of the
    // list at 130.
    const QPoint under = f.box.mapToGlobal(QPoint(0, f.box.height() - 2));
    QCOMPARE(list->geometry().topLeft(), under);
    QCOMPARE(list->width(), f.box.width());
    // The height follows the number of matches: two rows of 32 pixels, for example, give 2 * 32 +
    // 6 = 70.
    QCOMPARE(list->height(), list->sizeHintForRow(0) * 2 + 6);
}

void TestFilterComboBox::returnChoosesCurrentRow()
{
    Fixture f;
    QVERIFY(f.exposed);
    QSignalSpy activated(&f.box, &CFilterComboBox::SignalActivated);
    typeText(f.box.lineEdit(), QStringLiteral("cam"));
    // No row is current after typing, so the first Down goes to row 0 and the second to row 1.
    typeKey(f.box.lineEdit(), Qt::Key_Down);
    typeKey(f.box.lineEdit(), Qt::Key_Down);
    QCOMPARE(f.box.filterCompletion()->currentIndex().row(), 1);
    typeKey(f.box.lineEdit(), Qt::Key_Return);
    QVERIFY(!f.box.filterCompletion()->isVisible());
    // Filtered row 1 is "camera 2", which is row 2 of the source. The choice has to be mapped
    // back, for the current index as well as for the index in the signal.
    QCOMPARE(f.box.currentIndex(), 2);
    QCOMPARE(f.box.currentText(), QStringLiteral("camera 2"));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QModelIndex>(), f.box.model()->index(2, 0));
}

void TestFilterComboBox::clickChoosesRow()
{
    Fixture f;
    QVERIFY(f.exposed);
    QSignalSpy activated(&f.box, &CFilterComboBox::SignalActivated);
    typeText(f.box.lineEdit(), QStringLiteral("cam"));
    CListView *list = f.box.filterCompletion();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    // Item views take their mouse events on the viewport, and visualRect() is given in its
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QCOMPARE(f.box.currentIndex(), 0);
    QCOMPARE(activated.count(), 1);
    QVERIFY(!list->isVisible());
}

// From no current row, Up jumps to the last one. After that both ends hold: Up stays on row 0 and
// Down stays on row 1, with no wrapping round.
void TestFilterComboBox::upAndDownAtTheEnds()
{
    Fixture f;
    QVERIFY(f.exposed);
    typeText(f.box.lineEdit(), QStringLiteral("cam"));
    CListView *list = f.box.filterCompletion();
    QVERIFY(!list->currentIndex().isValid());
    typeKey(f.box.lineEdit(), Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 1);
    typeKey(f.box.lineEdit(), Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);
    typeKey(f.box.lineEdit(), Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);
    typeKey(f.box.lineEdit(), Qt::Key_Down);
    typeKey(f.box.lineEdit(), Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QVERIFY(list->isVisible());
    // Moving through the rows must not write their text into the field, as that would replace what
    // the user typed.
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("cam"));
}

void TestFilterComboBox::escapeClosesUntilNextCharacter()
{
    Fixture f;
    QVERIFY(f.exposed);
    QSignalSpy activated(&f.box, &CFilterComboBox::SignalActivated);
    typeText(f.box.lineEdit(), QStringLiteral("ca"));
    CListView *list = f.box.filterCompletion();
    QVERIFY(list->isVisible());
    typeKey(f.box.lineEdit(), Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    // End moves the cursor without changing the text, so it must not bring the closed list back;
    // the next character does.
    typeKey(f.box.lineEdit(), Qt::Key_End);
    QVERIFY(!list->isVisible());
    typeText(f.box.lineEdit(), QStringLiteral("m"));
    QVERIFY(list->isVisible());
    QCOMPARE(f.shown(), (QStringList{"Camera 1", "camera 2"}));
    QCOMPARE(activated.count(), 0);
}

void TestFilterComboBox::pressOutsideClosesWithoutChoosing()
{
    Fixture f;
    QVERIFY(f.exposed);
    QWidget other;
    other.setGeometry(500, 100, 100, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QSignalSpy activated(&f.box, &CFilterComboBox::SignalActivated);
    typeText(f.box.lineEdit(), QStringLiteral("cam"));
    CListView *list = f.box.filterCompletion();
    QVERIFY(list->isVisible());
    // The event goes to the window and not straight to the widget, so it passes through Qt's
    // pop-up handling, which is what closes the list.
    QTest::mousePress(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(!list->isVisible());
    QCOMPARE(activated.count(), 0);
    QCOMPARE(f.box.currentIndex(), 1);
}

void TestFilterComboBox::nearScreenBottomOpensAbove()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The box starts 40 pixels above the lower end of the available area and is 32 high, which
    // leaves too little room below it for two rows.
    Fixture f(QPoint(available.left() + 40, available.bottom() - 40));
    QVERIFY(f.exposed);
    typeText(f.box.lineEdit(), QStringLiteral("cam"));
    CListView *list = f.box.filterCompletion();
    QVERIFY(list->isVisible());
    const int boxTop = f.box.mapToGlobal(QPoint(0, 0)).y();
    // bottom() is the last row inside the rectangle, so adding 1 gives the row where the box
    // begins: the list touches it without a gap or an overlap.
    QCOMPARE(list->geometry().bottom() + 1, boxTop);
    QCOMPARE(list->height(), list->sizeHintForRow(0) * 2 + 6);
}

void TestFilterComboBox::newModelIsFiltered()
{
    Fixture f;
    QVERIFY(f.exposed);
    QStandardItemModel model;
    for (const QString &text : {QStringLiteral("North gate"), QStringLiteral("South"), QStringLiteral("Gatehouse")})
        model.appendRow(new QStandardItem(text));
    f.box.setModel(&model);
    QCOMPARE(f.box.filterModel()->sourceModel(), &model);
    // A new model makes its first entry current and puts that text into the field, so it is
    // cleared again before typing.
    f.box.lineEdit()->clear();
    typeText(f.box.lineEdit(), QStringLiteral("gate"));
    // The filter matches anywhere in the text and ignores case: "gate" is found at the end of
    // "North gate" and at the start of "Gatehouse".
    QCOMPARE(f.shown(), (QStringList{"North gate", "Gatehouse"}));
}

void TestFilterComboBox::missLeavesListClosed()
{
    Fixture f;
    QVERIFY(f.exposed);
    typeText(f.box.lineEdit(), QStringLiteral("zz"));
    QVERIFY(!f.box.filterCompletion()->isVisible());
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("zz"));
}

void TestFilterComboBox::containerLayoutAndResizingOff()
{
    // Created without a parent; the container takes it over as its child, as checked below, and
    // deletes it.
    auto *view = new QTreeView;
    CFilterViewContainer container(view, true);
    QVERIFY(!container.isResizable());
    auto *location = container.findChild<CLocationViewWidget *>(QStringLiteral("CLocationViewWidget"));
    QVERIFY(location);
    QCOMPARE(location->View(), view);
    QCOMPARE(container.View(), view);
    QCOMPARE(view->parentWidget(), &container);
    QCOMPARE(container.layout()->indexOf(location), 0);
    QCOMPARE(container.layout()->indexOf(view), 1);
    QCOMPARE(container.layout()->spacing(), 0);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    container.show();
    QVERIFY(location->isVisible());
    container.SetEditLabelVisible(false);
    QVERIFY(!location->isVisible());

    // A null view changes nothing.
    container.SetView(nullptr);
    QCOMPARE(container.View(), view);
}

void TestFilterComboBox::replacingViewDeletesOldAndReconnects()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Lobby")));
    model.appendRow(new QStandardItem(QStringLiteral("Yard")));
    // The guard shows that SetView() deletes the old view at once and not at some later turn of
    // the event loop. The model is declared before the container and so outlives both views.
    QPointer<QTreeView> first = new QTreeView;
    first->setModel(&model);
    CFilterViewContainer container(first, true);
    container.resize(200, 200);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QSignalSpy pressed(&container, &CFilterViewContainer::SignalPressed);
    QSignalSpy clicked(&container, &CFilterViewContainer::SignalClicked);

    auto *second = new QTreeView;
    second->setModel(&model);
    container.SetView(second);
    QVERIFY(first.isNull());
    QCOMPARE(container.layout()->count(), 2);
    // Applies the new layout right away, so the row's position is final before the click is aimed
    // at it.
    container.layout()->activate();
    const QRect yard = second->visualRect(model.index(1, 0));
    QTest::mouseClick(second->viewport(), Qt::LeftButton, Qt::NoModifier, yard.center());
    // Exactly one signal of each kind shows that the second view was connected, and only once.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), model.index(1, 0));

    auto *location = container.LocationWidget();
    QCOMPARE(location->View(), second);
    // The search widget has to work on the new view too: "lob" makes "Lobby" in row 0 current
    // there.
    location->SetCurrentFilterText(QStringLiteral("lob"));
    QCOMPARE(second->currentIndex(), model.index(0, 0));
}

void TestFilterComboBox::hidingClearsSearchText()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Lobby")));
    auto *view = new QTreeView;
    view->setModel(&model);
    CFilterViewContainer container(view, true);
    container.show();
    container.LocationWidget()->SetCurrentFilterText(QStringLiteral("lob"));
    container.hide();
    // The search text must not survive hiding, or the next opening would start from an old search.
    QCOMPARE(container.LocationWidget()->GetCurrentFilterText(), QString());
}

void TestFilterComboBox::containerHidesOnPressOutsideOverTheBox()
{
    QComboBox box;
    box.addItem(QStringLiteral("x"));
    box.setGeometry(100, 100, 150, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The box is the parent and deletes the container, so no delete is needed at the end.
    auto *container = new CFilterViewContainer(new QTreeView, true, &box, Qt::Popup);
    container->setGeometry(100, 130, 150, 150);
    container->show();
    QVERIFY(QTest::qWaitForWindowExposed(container));
    QCOMPARE(QApplication::activePopupWidget(), container);
    // A press on the box: the pop-up closes and the press is not replayed.
    QTest::mousePress(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    QVERIFY(!container->isVisible());
    // Replaying the press would hand it to the box, and a press on a combo box opens its list: the
    // pop-up would close and open again at once.
    QVERIFY(container->testAttribute(Qt::WA_NoMouseReplay));
    QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));

    // Elsewhere the press is replayed.
    QWidget other;
    other.setGeometry(400, 100, 50, 50);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    container->show();
    QTest::mousePress(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(!container->isVisible());
    // The attribute was set by the earlier press on the box, so it has to be cleared again for
    // presses elsewhere and not just left as it was.
    QVERIFY(!container->testAttribute(Qt::WA_NoMouseReplay));
    QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

void TestFilterComboBox::comboBoxTreeViewLook()
{
    CComboBoxTreeView view;
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(view.header()->isHidden());
}

QTEST_MAIN(TestFilterComboBox)
#include "tst_filtercombobox.moc"
