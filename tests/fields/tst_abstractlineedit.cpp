// Presses go through the window system, so an open pop-up holds the mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "fields/AbstractLineEdit.h"
#include "foundation/DropProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QPointer>
#include <QtCore/QResource>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// What a descendant does to reach the protected hooks.
class Field : public CAbstractLineEdit
{
public:
    using CAbstractLineEdit::CAbstractLineEdit;
    // Counts calls of the hook, so a choice reported twice shows up as 2 instead of 1.
    int chosen = 0;

protected:
    void itemSelectedEvent(const QModelIndex &index) override
    {
        ++chosen;
        // The base handler still runs, so counting changes nothing in how the field takes a
        // choice.
        CAbstractLineEdit::itemSelectedEvent(index);
    }
};

// A small host window with the field on top and a plain line edit below it, which gives tests a
// place to press outside the field.
struct Window
{
    explicit Window(int rows = 3)
    {
        field = new Field;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(260, 160);
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
        // The list is a child of the field and the delegate a child of the list, so deleting the
        // window frees all three. The list gets its model here as well as the field, before the
        // two are joined by setView.
        view = new CDropListView(field);
        view->setBackGroundDelegate(new CBackgroundDelegate(view));
        view->setModel(&model);
        field->setModel(&model);
        field->setView(view);
    }
    // Moves before showing, so the window comes up at the wanted place. The result must be checked
    // by the caller, since keys and pop-ups depend on the window being active.
    bool show(const QPoint &at = QPoint(40, 40))
    {
        window.move(at);
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    void press() { QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    void clickRow(int row)
    {
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        const QRect rect = view->visualRect(model.index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // Declared before the window and so destroyed after it: the field and the list are gone before
    // the model they point to.
    QStandardItemModel model;
    QWidget window;
    Field *field;
    QLineEdit *other = new QLineEdit;
    CDropListView *view;
};

} // namespace

// Each test builds its own field; what they share is the resource bundle and the drop margin
// singleton.
class TestAbstractLineEdit : public QObject
{
    Q_OBJECT
private slots:
    // A failure here stops the run before the first test, so no field is tested without the
    // bundle.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }
    // The margin lives in a singleton and would carry over to the next test. This runs after a
    // failed test too, so the reset does not depend on reaching the end of one.
    void cleanup() { CDropProperty::Instance().m_dropMargin = 0; }

    // Without a model addItem is dropped. With a model but no view addItem still adds nothing,
    // while insertItem already works; once a view is set, addItem appends.
    void itemsNeedTheirModelAndView()
    {
        CAbstractLineEdit field;
        QStandardItemModel model;
        field.addItem(QStringLiteral("a"));
        QCOMPARE(field.itemCount(), 0);
        field.setModel(&model);
        field.addItem(QStringLiteral("a"));
        QCOMPARE(model.rowCount(), 0);
        field.insertItem(0, QStringLiteral("b"));
        // Inserting "b" and then "a", both at row 0, pushes "b" down to row 1.
        field.insertItem(0, QStringLiteral("a"));
        QCOMPARE(field.itemCount(), 2);
        QCOMPARE(model.item(1)->text(), QStringLiteral("b"));
        field.setView(new CDropListView(&field));
        field.addItem(QStringLiteral("c"));
        QCOMPARE(model.item(2)->text(), QStringLiteral("c"));
        // The arguments are a first row and a count: of a, b and c the first two go and one row is
        // left.
        field.removeItems(0, 2);
        QCOMPARE(field.itemCount(), 1);
        field.removeItem(0);
        QCOMPARE(field.itemCount(), 0);
        QCOMPARE(field.currentIndex(), -1);
        QCOMPARE(field.height(), 32);
    }

    void innerAndOuterTextsStayEqual()
    {
        Window w;
        QVERIFY(w.show());
        CAbstractLineEdit &field = *w.field;
        field.setText(QStringLiteral("door"));
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("door"));
        field.lineEdit()->setText(QStringLiteral("gate"));
        QCOMPARE(field.text(), QStringLiteral("gate"));
        // The inner edit covers the whole field, and the list is kept as wide as the field even
        // before it opens.
        QCOMPARE(field.lineEdit()->size(), field.size());
        QCOMPARE(w.view->width(), field.width());
    }

    void anEmptyListOpensOnlyWhenAsked()
    {
        Window w(0);
        w.view->setContentViewShow(true);
        QVERIFY(w.show());
        w.press();
        QVERIFY(!w.view->isVisible());
        w.field->setItemEmptyDrop(true);
        // The same press as before now opens the list, so the difference comes from the empty-drop
        // setting alone.
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), w.view);
    }

    void theListOpensBelowTheField()
    {
        CDropProperty::Instance().m_dropMargin = 4;
        Window w;
        QVERIFY(w.show());
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), w.view);
        // With a field 32 high and a margin of 4 the list starts 36 below the field's top edge.
        QCOMPARE(w.view->pos(), w.field->mapToGlobal(QPoint(0, w.field->height() + 4)));
        QCOMPARE(w.view->width(), w.field->width());
    }

    void nearTheScreenBottomItOpensAbove()
    {
        CDropProperty::Instance().m_dropMargin = 4;
        Window w;
        const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
        // The window starts 90 above the screen's bottom edge. A field 32 high then leaves less
        // than 58 under it, too little for the list and its margin.
        QVERIFY(w.show(QPoint(40, screenHeight - 90)));
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        const QPoint fieldTop = w.field->mapToGlobal(QPoint(0, 0));
        // The list's height is taken off as well, so its lower edge ends 4 above the field.
        QCOMPARE(w.view->pos(), QPoint(fieldTop.x(), fieldTop.y() - 4 - w.view->height()));
    }

    void aPressOutsideClosesAPressOnTheFieldDoesNot()
    {
        Window w;
        QVERIFY(w.show());
        w.field->setText(QStringLiteral("abcdef"));
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        // setText leaves the cursor at the end of the six letters. A press at x 2 lands before the
        // first letter, so a cursor at 0 proves that the press reached the inner edit although the
        // pop-up holds the mouse.
        QTest::mouseClick(w.field, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
        QVERIFY(w.view->isVisible());
        QCOMPARE(w.field->lineEdit()->cursorPosition(), 0);
        QTest::mouseClick(w.other, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(!w.view->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void typingGoesOnWhileTheListIsOpen()
    {
        Window w;
        QVERIFY(w.show());
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        // Keys go to the list's window, as they do while a pop-up is open; the text appears in the
        // field because the list hands them on.
        QTest::keyClick(w.view->windowHandle(), Qt::Key_A);
        QTest::keyClick(w.view->windowHandle(), Qt::Key_B);
        QCOMPARE(w.field->text(), QStringLiteral("ab"));
        QCOMPARE(w.field->lineEdit()->cursorPosition(), 2);
        QVERIFY(w.view->isVisible());
        // Tab is not passed on as text but closes the list.
        QTest::keyClick(w.view->windowHandle(), Qt::Key_Tab);
        QVERIFY(!w.view->isVisible());
    }

    void aClickedRowBecomesTheCurrentIndex()
    {
        Window w;
        QVERIFY(w.show());
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        w.clickRow(1);
        QCOMPARE(w.field->currentIndex(), 1);
        QVERIFY(!w.view->isVisible());
        QCOMPARE(w.field->chosen, 1);
        // The base field records the index but leaves its text alone; writing the row's text is up
        // to a descendant.
        QCOMPARE(w.field->text(), QString());
    }

    void aDisabledRowIsRefusedByClickNotByReturn()
    {
        Window w;
        QVERIFY(w.show());
        w.field->setItemEnable(2, false);
        QVERIFY(!(w.model.flags(w.model.index(2, 0)) & Qt::ItemIsEnabled));
        // Row 9 does not exist in a model of three rows, and the call must leave the model as it
        // is.
        w.field->setItemEnable(9, false);
        w.press();
        QTRY_VERIFY(w.view->isVisible());
        w.clickRow(2);
        QVERIFY(w.view->isVisible());
        QCOMPARE(w.field->currentIndex(), -1);
        // NoUpdate moves the current row without selecting it, which puts the list on a row that a
        // click would refuse. Return then takes it, disabled or not.
        w.view->selectionModel()->setCurrentIndex(w.model.index(2, 0), QItemSelectionModel::NoUpdate);
        QTest::keyClick(w.view->windowHandle(), Qt::Key_Return);
        QCOMPARE(w.field->currentIndex(), 2);
        QVERIFY(!w.view->isVisible());
    }

    void setViewOwnsAndReplaces()
    {
        Window w;
        QPointer<CDropListView> first = w.view;
        // Setting the view that is already set must not delete it, as a plain replace would.
        w.field->setView(first);
        QVERIFY(first);
        QCOMPARE(w.field->view(), first.data());
        auto *second = new CDropListView(w.field);
        // The old list is deleted during the call, not later from the event loop, so w.view
        // dangles from here on and the rest works with second.
        w.field->setView(second);
        QVERIFY(!first);
        QVERIFY(second->windowFlags() & Qt::Popup);
        QCOMPARE(second->focusProxy(), w.field);
        QPointer<CDropListView> guard = second;
        // A null view is a valid argument: it deletes the current list and leaves the field
        // without one.
        w.field->setView(nullptr);
        QVERIFY(!guard);
        QVERIFY(!w.field->view());
    }

    void theCurrentIndexReachesTheList()
    {
        Window w;
        // The window is never shown here: the selection follows the index while the list is still
        // closed.
        w.field->setCurrentIndex(2);
        QCOMPARE(w.field->currentIndex(), 2);
        QCOMPARE(w.view->currentSelection(), 2);
    }
};

QTEST_MAIN(TestAbstractLineEdit)
#include "tst_abstractlineedit.moc"
