/*
 * Checks the combo boxes and their own drop-down list: how the list opens, where it is placed,
 * what chooses a row and what closes it. Most tests fill a box, show it as a window of its own and
 * send clicks through clickThroughWindow, which imitates how a press travels while a pop-up is
 * open. The box remembers when its list closed and refuses to reopen it for a moment, so tests
 * that open it again wait first. Drop settings and override cursors are shared by the whole
 * application; initTestCase sets the former and cleanup clears the latter.
 */
#include "Button/IconPushButton.h"
#include "fields/BaseComboBox.h"
#include "fields/ComboBox.h"
#include "foundation/DropProperty.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"
#include "itemviews/ListView.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Written to the shared drop settings in initTestCase and used again in the expected list
// positions, so both sides agree.
constexpr int kMargin = 4;

// Opens the protected parts a derived box would use.
class Box : public CBaseComboBox
{
public:
    using CBaseComboBox::CBaseComboBox;
    using CBaseComboBox::changeListViewPos;
    using CBaseComboBox::setArrowBackground;
    using CBaseComboBox::setElapsedTime;
    using CBaseComboBox::setItemEmptyDrop;
    using CBaseComboBox::showListView;
};

// Returns the shapes of all override cursors, topmost first. Qt shows just the top one, so the
// stack is taken down and built up again; with a wait cursor below a forbidden one the result is
// forbidden, wait.
QList<Qt::CursorShape> overrideStack()
{
    QList<QCursor> cursors;
    while (const QCursor *top = QGuiApplication::overrideCursor()) {
        // Copied before the restore, since the pointer does not outlive the entry it points to.
        cursors.append(*top);
        QGuiApplication::restoreOverrideCursor();
    }
    // Runs from the last entry to the first because the bottom cursor was read last and must go
    // back first.
    for (int i = cursors.size() - 1; i >= 0; --i)
        QGuiApplication::setOverrideCursor(cursors.at(i));
    QList<Qt::CursorShape> shapes;
    for (const QCursor &cursor : cursors)
        shapes.append(cursor.shape());
    return shapes;
}

// sendEvent delivers before it returns, so the event may live on the stack; a posted one could
// not.
void sendPlain(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each test has a box of its own, so no model, index or closing time passes from one to the next.
class TestBaseComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void plainBoxUsesThemedPopup();
    void addItemSetsTipAndData();
    void buildsButtonsAndList();
    void nullModelIsIgnored();

    void pressOpensBelowAsWide();
    void clickedRowBecomesCurrentAndCloses();
    void secondPressClosesWithoutReopening();
    void pressOnArrowTogglesList();
    void clickHideOffKeepsListOnTextPress();
    void pressOutsideCloses();
    void opensAboveAtScreenBottom();
    void rightToLeftAlignsRight_data();
    void rightToLeftAlignsRight();
    void widthFollowsBox();

    void keysAndWheel();
    void returnChoosesAndTabCloses();
    void unchoosableRowsKeepIndex_data();
    void unchoosableRowsKeepIndex();
    void codeIndexMovesListSelection();
    void emptyModelStaysShut();
    void reopenGuard_data();
    void reopenGuard();

    void clearButtonTakesArrowPlace();
    void noClearWithoutCurrentRow();
    void arrowBackgroundSheet();
    void forbiddenCursorOverDisabledBox();

private:
    // These are not slots, so Qt Test does not run them as tests.
    QStandardItemModel *fill(Box &box, int rows);
    bool showBox(Box &box, const QPoint &at = QPoint(100, 100));
    void clickThroughWindow(QWidget *target, const QPoint &pos);
};

void TestBaseComboBox::initTestCase()
{
    // Set before the first box is built and left in place for the whole run.
    CDropProperty::Instance().m_dropMargin = kMargin;
    CDropProperty::Instance().m_dropArrowHoverColor = QColor(0x11, 0x22, 0x33);
    CDropProperty::Instance().m_dropArrowPressColor = QColor(0x44, 0x55, 0x66, 0x80);
}

void TestBaseComboBox::cleanup()
{
    // A test that fails half way may leave cursors behind, and they would change the stack the
    // next test reads.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // Every test starts outside the reopen guard of the one before.
    QTest::qWait(15);
}

// Gives each row its own number as data. The returned model still belongs to the box, and the
// pointer is null if the box holds another kind of model.
QStandardItemModel *TestBaseComboBox::fill(Box &box, int rows)
{
    for (int i = 0; i < rows; ++i)
        box.addItem(QStringLiteral("Camera %1").arg(i), i);
    return qobject_cast<QStandardItemModel *>(box.model());
}

// Fixed sizes keep the click points valid: in a box 200 wide with buttons of 24, the point (20,
// 16) lies on the text part and away from the arrow.
bool TestBaseComboBox::showBox(Box &box, const QPoint &at)
{
    box.setFixedWidth(200);
    box.arrowButton()->setFixedSize(24, 24);
    box.clearButton()->setFixedSize(24, 24);
    box.move(at);
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

// A click sent to the window under target, routed as the platform would:
// an open pop-up takes it, and a press that closed the pop-up is replayed on
// the window under the pointer. Qt replays only where the platform grabbed
// the pointer for the pop-up, which the offscreen platform cannot, so the
// replay is posted here as Qt posts it.
void TestBaseComboBox::clickThroughWindow(QWidget *target, const QPoint &pos)
{
    QWidget *window = target->window();
    QWindow *handle = window->windowHandle();
    // The press goes to a window, so the point is turned into window coordinates; the global one
    // serves to find what lies under the pointer.
    const QPoint at = target->mapTo(window, pos);
    const QPoint global = target->mapToGlobal(pos);
    // Noted before the press, because the press may close the pop-up and could even delete it; the
    // guarded pointer then turns null.
    QPointer<QWidget> popup = QApplication::activePopupWidget();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    // A replay needs a pop-up that was open, is gone after the press and was not itself under the
    // pointer. A click on a row closes the list too, but lies inside it and is not replayed.
    if (popup && !QApplication::activePopupWidget() && !popup->geometry().contains(global)) {
        QWidget *under = QApplication::widgetAt(global);
        // Null when no widget lies at that point; the press then closes the pop-up and nothing
        // more.
        QWindow *replayTo = under ? under->window()->windowHandle() : nullptr;
        if (replayTo) {
            const QPoint local = replayTo->mapFromGlobal(global);
            // The event queue takes ownership of the event, so it is not deleted here.
            QCoreApplication::postEvent(replayTo, new QMouseEvent(QEvent::MouseButtonPress, local, local, global,
                                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            // Delivers the replayed press before the release below, as press and release would
            // follow each other in real use.
            QCoreApplication::processEvents();
        }
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

void TestBaseComboBox::plainBoxUsesThemedPopup()
{
    CComboBox box;
    // Current, least and greatest height are equal, so a layout cannot stretch or squeeze the box.
    QCOMPARE(box.height(), 32);
    QCOMPARE(box.minimumHeight(), 32);
    QCOMPARE(box.maximumHeight(), 32);
    QVERIFY(qobject_cast<CListView *>(box.view()));
    QVERIFY(qobject_cast<CAbstractItemViewDelegate *>(box.itemDelegate()));
}

void TestBaseComboBox::addItemSetsTipAndData()
{
    CComboBox box;
    box.AddItem(QStringLiteral("Lobby"), QStringLiteral("Ground floor"), 7);
    box.AddItem(QStringLiteral("Gate"));
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), QStringLiteral("Lobby"));
    // The data sits under the default role and the tip under its own, so neither overwrites the
    // other.
    QCOMPARE(box.itemData(0).toInt(), 7);
    QCOMPARE(box.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("Ground floor"));
    // An item added without an icon has a null one.
    QVERIFY(box.itemIcon(1).isNull());
}

void TestBaseComboBox::buildsButtonsAndList()
{
    Box box;
    QCOMPARE(box.arrowButton()->objectName(), QStringLiteral("arrowButton"));
    QVERIFY(box.arrowButton()->isCheckable());
    QCOMPARE(box.arrowButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(box.clearButton()->objectName(), QStringLiteral("clearButton"));
    // isHidden is asked, not isVisible: the box itself is not shown, so isVisible would be false
    // for its children in any case.
    QVERIFY(box.clearButton()->isHidden());
    CDropListView *list = box.dropListView();
    QCOMPARE(list->parentWidget(), &box);
    // The list is built with the box and waits hidden. It is a child of the box yet a pop-up
    // window, and it uses the same model.
    QCOMPARE(list->windowType(), Qt::Popup);
    QCOMPARE(list->model(), box.model());
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->isHidden());
    QVERIFY(list->backGroundDelegate());
    // Being a child of the list, the delegate is deleted with it.
    QCOMPARE(list->backGroundDelegate()->parent(), list);
}

void TestBaseComboBox::nullModelIsIgnored()
{
    Box box;
    QAbstractItemModel *before = box.model();
    // A null model is ignored and the old one stays in use.
    box.setModel(nullptr);
    QCOMPARE(box.model(), before);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    box.setModel(&other);
    QCOMPARE(box.model(), &other);
    QCOMPARE(box.dropListView()->model(), &other);

    // Hosts that hold the box as a QComboBox reach the list as well.
    QStandardItemModel third;
    // The models are declared after the box and die before it, so the box also has to outlive the
    // model it is showing.
    static_cast<QComboBox &>(box).setModel(&third);
    QCOMPARE(box.dropListView()->model(), &third);
}

void TestBaseComboBox::pressOpensBelowAsWide()
{
    Box box;
    fill(box, 3);
    QVERIFY(showBox(box));
    clickThroughWindow(&box, QPoint(20, 16));
    CDropListView *list = box.dropListView();
    QVERIFY(list->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), list);
    QVERIFY(box.arrowButton()->isChecked());
    // With a box 32 high the list begins 36 below its top edge.
    QCOMPARE(list->pos(), box.mapToGlobal(QPoint(0, box.height() + kMargin)));
    QCOMPARE(list->width(), box.width());
    // The height is exactly three rows, with no spare room for a frame.
    QCOMPARE(list->height(), 3 * list->itemHeight());
    box.dropListView()->hide();
}

void TestBaseComboBox::clickedRowBecomesCurrentAndCloses()
{
    Box box;
    fill(box, 3);
    QVERIFY(showBox(box));
    // The signal may have an overload that carries text, so the one with the row number is picked
    // by its argument type.
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    clickThroughWindow(&box, QPoint(20, 16));
    CDropListView *list = box.dropListView();
    QVERIFY(list->isVisible());
    // Adding the first row to an empty combo box makes it current, so the list opens on row 0.
    QCOMPARE(list->currentSelection(), 0);
    // Whatever opening the list may have sent is dropped, so the count below belongs to the click
    // on the row.
    changed.clear();

    const QPoint row = list->visualRect(box.model()->index(2, 0)).center();
    clickThroughWindow(list->viewport(), row);
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QVERIFY(list->isHidden());
    // Closing by a choice resets the arrow too: unchecked, and its pressed colour replaced by
    // transparent.
    QVERIFY(!box.arrowButton()->isChecked());
    QCOMPARE(box.arrowButton()->styleSheet(), QStringLiteral("background-color: transparent;"));
    QCOMPARE(list->currentSelection(), 2);
}

void TestBaseComboBox::secondPressClosesWithoutReopening()
{
    Box box;
    fill(box, 3);
    QVERIFY(showBox(box));
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isVisible());
    // Qt replays the closing press on the box: the guard keeps it shut.
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isHidden());
    QVERIFY(!box.arrowButton()->isChecked());
    // The closing time is what the guard compares with, so it must be set once the list has
    // closed.
    QVERIFY(!box.elapsedTime().isNull());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // Past the guard the same press opens the list again, so the box was held back for a moment
    // and not blocked for good.
    QTest::qWait(15);
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isVisible());
    box.dropListView()->hide();
}

void TestBaseComboBox::pressOnArrowTogglesList()
{
    Box box;
    fill(box, 3);
    QVERIFY(showBox(box));
    CIconPushButton *arrow = box.arrowButton();
    // Half of 24 both ways gives (12, 12), well inside the button.
    const QPoint centre(arrow->width() / 2, arrow->height() / 2);
    clickThroughWindow(arrow, centre);
    QVERIFY(box.dropListView()->isVisible());
    QVERIFY(arrow->isChecked());
    // The pop-up takes this press and closes, and the replay then reaches the arrow. It must
    // neither reopen the list nor leave the button checked or held down.
    clickThroughWindow(arrow, centre);
    QVERIFY(box.dropListView()->isHidden());
    QVERIFY(!arrow->isChecked());
    QVERIFY(!arrow->isDown());
}

void TestBaseComboBox::clickHideOffKeepsListOnTextPress()
{
    Box box;
    fill(box, 3);
    box.setClickComboBoxHide(false);
    QVERIFY(!box.isClickComboBoxHide());
    QVERIFY(showBox(box));
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isVisible());
    // With the setting off a press on the text part leaves the list open; the arrow remains a way
    // to close it.
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isVisible());
    CIconPushButton *arrow = box.arrowButton();
    clickThroughWindow(arrow, QPoint(arrow->width() / 2, arrow->height() / 2));
    QVERIFY(box.dropListView()->isHidden());
}

void TestBaseComboBox::pressOutsideCloses()
{
    Box box;
    fill(box, 3);
    QVERIFY(showBox(box));
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isVisible());
    // The point lies 40 left of and above the box, while the list hangs below it, so the press is
    // outside both and the box gets no replay.
    clickThroughWindow(&box, QPoint(-40, -40));
    QVERIFY(box.dropListView()->isHidden());
    QCOMPARE(box.arrowButton()->styleSheet(), QStringLiteral("background-color: transparent;"));
}

void TestBaseComboBox::opensAboveAtScreenBottom()
{
    Box box;
    fill(box, 3);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The box starts 60 above the last screen line and is 32 high, so fewer than 30 lines remain
    // below it, too few for three rows.
    QVERIFY(showBox(box, QPoint(100, screen.bottom() - 60)));
    box.showListView();
    CDropListView *list = box.dropListView();
    QVERIFY(list->isVisible());
    // QRect's bottom is the last line inside the rectangle, hence the 1 added to get the edge. The
    // gap to the box is the same margin as below it.
    QCOMPARE(list->geometry().bottom() + 1, box.mapToGlobal(QPoint(0, 0)).y() - kMargin);
    list->hide();
}

void TestBaseComboBox::rightToLeftAlignsRight_data()
{
    QTest::addColumn<int>("listWidth");
    // One list is wider than the box of 200 and one narrower, so that the list has to shift left
    // in the first case and right in the second.
    QTest::newRow("wider than the box") << 300;
    QTest::newRow("narrower than the box") << 120;
}

void TestBaseComboBox::rightToLeftAlignsRight()
{
    QFETCH(int, listWidth);
    Box box;
    fill(box, 3);
    box.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(showBox(box));
    box.setListViewExpand(true, listWidth);
    box.showListView();
    CDropListView *list = box.dropListView();
    QCOMPARE(list->width(), listWidth);
    // If the box covers x 100 to 299, the list of 300 runs from 0 to 299 and the one of 120 from
    // 180 to 299: both end where the box ends.
    QCOMPARE(list->geometry().right(), box.mapToGlobal(QPoint(box.width() - 1, 0)).x());
    // The arrow sits at the reading end.
    QVERIFY(box.arrowButton()->x() < box.width() / 2);
    list->hide();
}

void TestBaseComboBox::widthFollowsBox()
{
    Box box;
    fill(box, 3);
    QVERIFY(showBox(box));
    box.setFixedWidth(260);
    // Without a width of its own the list follows each resize of the box, even while it is closed.
    QCOMPARE(box.dropListView()->width(), 260);
    // A set width wins: neither the resize to 240 nor the opening moves the list away from 150.
    box.setListViewExpand(true, 150);
    box.setFixedWidth(240);
    box.showListView();
    QCOMPARE(box.dropListView()->width(), 150);
    box.dropListView()->hide();
}

void TestBaseComboBox::keysAndWheel()
{
    Box box;
    fill(box, 4);
    // Row 2 of four leaves room on both sides, so a step either way would show.
    box.setCurrentIndex(2);
    QVERIFY(showBox(box));
    box.setFocus();
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    // A stock combo box opens its pop-up or steps a row on these keys. Here each of them, with and
    // without Alt, must do nothing.
    for (int key : {Qt::Key_Space, Qt::Key_F4, Qt::Key_Down}) {
        QTest::keyClick(&box, Qt::Key(key));
        QTest::keyClick(&box, Qt::Key(key), Qt::AltModifier);
    }
    // One notch towards the user, which moves a stock combo box to the next row.
    QWheelEvent wheel(QPointF(20, 16), box.mapToGlobal(QPoint(20, 16)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(box.currentIndex(), 2);
    QVERIFY(box.dropListView()->isHidden());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // Up still steps, from row 2 to row 1, and does so without opening the list.
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(box.dropListView()->isHidden());
}

void TestBaseComboBox::returnChoosesAndTabCloses()
{
    Box box;
    fill(box, 4);
    QVERIFY(showBox(box));
    box.showListView();
    CDropListView *list = box.dropListView();
    QVERIFY(list->isVisible());
    // The list opens on row 0, Down moves to row 1 and Return takes it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(box.currentIndex(), 1);
    QVERIFY(list->isHidden());

    // Return has just closed the list, so an immediate call would be held back by the guard.
    QTest::qWait(15);
    box.showListView();
    QVERIFY(list->isVisible());
    // Tab closes the list without choosing, so the index from the Return above stays.
    QTest::keyClick(list, Qt::Key_Tab);
    QVERIFY(list->isHidden());
    QCOMPARE(box.currentIndex(), 1);
    QVERIFY(!box.arrowButton()->isChecked());
}

void TestBaseComboBox::unchoosableRowsKeepIndex_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("disabled row") << "disabled";
    QTest::newRow("category row") << "category";
    QTest::newRow("checkable list") << "checkable";
}

void TestBaseComboBox::unchoosableRowsKeepIndex()
{
    QFETCH(QString, kind);
    Box box;
    QStandardItemModel *model = fill(box, 4);
    // Row 0 is the index that must survive the click on row 2.
    box.setCurrentIndex(0);
    if (kind == "disabled") {
        box.setItemEnable(2, false);
        QVERIFY(!model->item(2)->isEnabled());
    } else if (kind == "category") {
        box.setItemAsCategory(2);
        // Turning a row into a category also disables it in the model.
        QVERIFY(!model->item(2)->isEnabled());
    } else {
        // All rows start unchecked, so a checked row 2 at the end can come from the click alone.
        for (int row = 0; row < 4; ++row) {
            model->item(row)->setCheckable(true);
            model->item(row)->setCheckState(Qt::Unchecked);
        }
        box.setCheckable(true);
    }
    QVERIFY(showBox(box));
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    box.showListView();
    CDropListView *list = box.dropListView();
    clickThroughWindow(list->viewport(), list->visualRect(model->index(2, 0)).center());
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.count(), 0);
    // A refused row leaves the list open, so the user can go on and pick another.
    QVERIFY(list->isVisible());
    if (kind == "checkable")
        QCOMPARE(model->item(2)->checkState(), Qt::Checked);
    list->hide();
}

void TestBaseComboBox::codeIndexMovesListSelection()
{
    Box box;
    fill(box, 4);
    box.setCurrentIndex(3);
    QCOMPARE(box.dropListView()->currentSelection(), 3);
    box.setCheckable(true);
    box.setCurrentIndex(1);
    // In a checkable list the selection no longer follows the index: the box is at row 1 and the
    // list stays at 3.
    QCOMPARE(box.dropListView()->currentSelection(), 3);
}

void TestBaseComboBox::emptyModelStaysShut()
{
    Box box;
    QVERIFY(showBox(box));
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isHidden());
    QVERIFY(!box.arrowButton()->isChecked());

    box.setItemEmptyDrop(true);
    box.dropListView()->setContentViewShow(true);
    // The list was never opened and so never closed, which is why no wait for the guard is needed
    // here.
    clickThroughWindow(&box, QPoint(20, 16));
    QVERIFY(box.dropListView()->isVisible());
    QVERIFY(box.arrowButton()->isChecked());
    box.dropListView()->hide();
}

void TestBaseComboBox::reopenGuard_data()
{
    QTest::addColumn<int>("closedAgo");
    QTest::addColumn<bool>("opens");
    QTest::newRow("just closed") << 3 << false;
    QTest::newRow("long ago") << 50 << true;
    // A negative age puts the closing time five seconds ahead of now. The guard must not hold
    // then, or the box would stay shut until the clock caught up.
    QTest::newRow("clock set back") << -5000 << true;
}

void TestBaseComboBox::reopenGuard()
{
    QFETCH(int, closedAgo);
    QFETCH(bool, opens);
    Box box;
    fill(box, 2);
    QVERIFY(showBox(box));
    // Set directly before the opening, since each millisecond in between adds to the age and the
    // short case has just 3.
    box.setElapsedTime(QDateTime::currentDateTime().addMSecs(-closedAgo));
    box.showListView();
    QCOMPARE(box.dropListView()->isVisible(), opens);
    box.dropListView()->hide();
}

void TestBaseComboBox::clearButtonTakesArrowPlace()
{
    Box box;
    fill(box, 3);
    box.setClearEnable(true);
    box.setCurrentIndex(1);
    QVERIFY(showBox(box));
    // Taken while the arrow is visible, because the clear button must later have this very
    // rectangle.
    const QRect arrowPlace = box.arrowButton()->geometry();
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));

    // The box is its own window, so places inside it serve as window coordinates unchanged. Over
    // the text part the clear button stays away.
    QTest::mouseMove(box.windowHandle(), QPoint(20, 16));
    QVERIFY(box.clearButton()->isHidden());
    QTest::mouseMove(box.windowHandle(), arrowPlace.center());
    QVERIFY(box.clearButton()->isVisible());
    QVERIFY(box.arrowButton()->isHidden());
    QCOMPARE(box.clearButton()->geometry(), arrowPlace);
    QTest::mouseMove(box.windowHandle(), QPoint(20, 16));
    QVERIFY(box.clearButton()->isHidden());
    QVERIFY(box.arrowButton()->isVisible());

    // The pointer left the arrow above, which brought the arrow back, so it has to return before
    // the clear button can be clicked.
    QTest::mouseMove(box.windowHandle(), arrowPlace.center());
    QVERIFY(box.clearButton()->isVisible());
    // Clearing sends one change to -1. With no row left to clear, the arrow returns although the
    // pointer has not moved, and the click does not open the list.
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrowPlace.center());
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    QVERIFY(box.clearButton()->isHidden());
    QVERIFY(box.arrowButton()->isVisible());
    QVERIFY(box.dropListView()->isHidden());
}

void TestBaseComboBox::noClearWithoutCurrentRow()
{
    Box box;
    fill(box, 3);
    box.setClearEnable(true);
    // Filling the box made row 0 current, so the empty state has to be set by hand.
    box.setCurrentIndex(-1);
    QVERIFY(showBox(box));
    QTest::mouseMove(box.windowHandle(), box.arrowButton()->geometry().center());
    QVERIFY(box.clearButton()->isHidden());
    QVERIFY(box.arrowButton()->isVisible());
}

void TestBaseComboBox::arrowBackgroundSheet()
{
    Box box;
    box.setArrowBackground(QColor(0xAB, 0xCD, 0xEF, 0x80));
    // The alpha value comes first, in lower-case hex: 0x80 and then ab, cd, ef.
    QCOMPARE(box.arrowButton()->styleSheet(), QStringLiteral("background-color: #80abcdef;"));

    fill(box, 2);
    QVERIFY(showBox(box));
    // Pressed but not released, so the sheet still carries the press colour from initTestCase. The
    // press may open the list, which is why it is hidden at the end.
    QTest::mousePress(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, box.arrowButton()->geometry().center());
    QCOMPARE(box.arrowButton()->styleSheet(), QStringLiteral("background-color: #80445566;"));
    box.dropListView()->hide();
}

void TestBaseComboBox::forbiddenCursorOverDisabledBox()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); // the host's own
    Box box;
    fill(box, 2);
    QVERIFY(showBox(box));
    box.setEnabled(false);
    sendPlain(&box, QEvent::Enter);
    // The forbidden cursor goes on top of the host's and does not replace it.
    QCOMPARE(overrideStack(), (QList<Qt::CursorShape>{Qt::ForbiddenCursor, Qt::WaitCursor}));
    sendPlain(&box, QEvent::Leave);
    // One exit can bring both events. The box may take back its own cursor once; a second restore
    // would remove the host's wait cursor.
    sendPlain(&box, QEvent::HoverLeave);
    QCOMPARE(overrideStack(), QList<Qt::CursorShape>{Qt::WaitCursor});

    sendPlain(&box, QEvent::Enter);
    QCOMPARE(overrideStack().first(), Qt::ForbiddenCursor);
    // Enabling the box under the pointer must drop the cursor as well, since no leave event comes
    // first.
    box.setEnabled(true);
    QCOMPARE(overrideStack(), QList<Qt::CursorShape>{Qt::WaitCursor});
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below.
QTEST_MAIN(TestBaseComboBox)
#include "tst_basecombobox.moc"
