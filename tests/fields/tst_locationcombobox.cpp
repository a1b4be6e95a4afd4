/*
 * Drives two drop-down boxes that show a tree of locations in a panel of their own, and checks how
 * the panel is owned, placed, opened and closed and how a press becomes a choice. A typical test
 * builds a Sites model, binds it to a box, shows the box at a known position and opens the panel;
 * only then do row rectangles and window handles mean anything. In CLocationComboBox the panel is
 * a tool tip window and the box itself goes on receiving input, while in CMultilevelComboBox it is
 * a true pop-up that takes the input. The last test opens and destroys four kinds of box
 * repeatedly and counts the windows left.
 */
#include "fields/CascComboBox.h"
#include "fields/ComboBoxTreeView.h"
#include "fields/FilterComboBox.h"
#include "itemviews/ColumnView.h"
#include "itemviews/ListView.h"
#include "fields/FilterViewContainer.h"
#include "fields/LocationComboBox.h"
#include "fields/LocationViewWidget.h"
#include "fields/MultilevelComboBox.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeView.h"

#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

using namespace Tovalin;

namespace {

// Opens the protected helpers, as a derived box would use them.
class Location : public CLocationComboBox
{
public:
    using CLocationComboBox::CLocationComboBox;
    using CLocationComboBox::IsAtValidRect;
};

// North (Gate 3 (Post A), Gate 4), South, Late.
struct Sites
{
    // Top-level rows are North 0, South 1 and Late 2; under North, Gate 3 is row 0 and Gate 4 is
    // row 1. The tests rely on these numbers, and on "ate" occurring in both Gate 3 and Late.
    Sites()
    {
        north = new QStandardItem(QStringLiteral("North"));
        gate = new QStandardItem(QStringLiteral("Gate 3"));
        post = new QStandardItem(QStringLiteral("Post A"));
        gate->appendRow(post);
        north->appendRow(gate);
        north->appendRow(new QStandardItem(QStringLiteral("Gate 4")));
        south = new QStandardItem(QStringLiteral("South"));
        model.appendRow(north);
        model.appendRow(south);
        model.appendRow(new QStandardItem(QStringLiteral("Late")));
    }
    QStandardItemModel model;
    // Borrowed pointers: the model owns the items once they are appended, so these are valid only
    // as long as the model is.
    QStandardItem *north, *gate, *post, *south;
};

// Asks the style where the arrow lies, in the box's own coordinates. The result depends on the
// current size, so call it after showAt. initFrom copies only general widget state, which is why
// the editable flag is set by hand.
QRect arrowRect(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
}

// The fixed size of 200 by 32 is what makes a point such as (20, 16) land in the field at
// mid-height. Returns false if the window is not exposed in time; callers verify that, because
// they go on to use the window handle.
bool showAt(QWidget &box, const QPoint &at)
{
    box.resize(200, 32);
    box.move(at);
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

// A press on a row of the panel's view, through the pop-up's window.
void pressRow(QAbstractItemView *view, const QModelIndex &index, bool release = true)
{
    // visualRect is in viewport coordinates but the event is sent to the window, so the row's
    // centre has to be mapped. The row must be laid out, with its parents expanded, or the
    // rectangle is empty.
    const QPoint at = view->viewport()->mapTo(view->window(), view->visualRect(index).center());
    QTest::mousePress(view->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    if (release)
        QTest::mouseRelease(view->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// The tests share no members: a box and its model live on the stack of one test, with the model
// declared before the box wherever Sites is used, so that the box is destroyed first.
class TestLocationComboBox : public QObject
{
    Q_OBJECT

private slots:
    void defaultPanel();
    void replacingPanelDeletesOld();
    void panelDeletedWithBox();
    void boundClickChoosesTopLevelRow();
    void boundNestedRowDoesNotChoose();
    void opensUnderFieldSizedByRows();
    void nearScreenBottomOpensAbove();
    void noRowsNoPanel();
    void keysClosePanel_data();
    void keysClosePanel();
    void arrowPressClosesOpenPanel();
    void parseModelDepthFirst();
    void locationViewItemFollowsText();
    void validRectCoversBoxAndPanel();

    void multilevelConstruction();
    void multilevelPressChoosesNode();
    void multilevelUnchoosableRow();
    void multilevelSetCurrentIndex();
    void multilevelNearScreenBottomOpensAbove();
    void multilevelArrowPressCloses();
    void multilevelDataChangedRenames();
    void popupsLeaveNoWindowBehind();
};

void TestLocationComboBox::defaultPanel()
{
    CLocationComboBox box(nullptr, true);
    QVERIFY(box.isEditable());
    CFilterViewContainer *panel = box.ViewContainer();
    QVERIFY(panel);
    // Without a parent, Qt's own child deletion does not cover the panel; panelDeletedWithBox
    // checks that it goes with the box all the same.
    QVERIFY(!panel->parentWidget());
    // A tool tip window is not on Qt's pop-up stack, so it does not grab mouse and keyboard. The
    // key and arrow tests depend on this when they send events to the box while the panel is open.
    QCOMPARE(panel->windowType(), Qt::ToolTip);
    QVERIFY(qobject_cast<CComboBoxTreeView *>(panel->View()));
    QVERIFY(!panel->EditLabelVisible());
    QVERIFY(panel->isHidden());
    QCOMPARE(box.LocationView(), panel->View());
}

void TestLocationComboBox::replacingPanelDeletesOld()
{
    CLocationComboBox box(nullptr, true);
    // QPointer turns null when its object is deleted, so the deletion can be checked without
    // touching a dangling pointer.
    QPointer<CFilterViewContainer> old = box.ViewContainer();
    auto *panel = new CFilterViewContainer(new CComboBoxTreeView, true, &box, Qt::Popup);
    // Shown beforehand so that the later check proves the box hides a panel it takes over.
    panel->show();
    box.SetViewContainer(panel);
    QVERIFY(old.isNull());
    QCOMPARE(box.ViewContainer(), panel);
    QVERIFY(panel->isHidden());
    // Null is ignored: the current panel is neither dropped nor deleted.
    box.SetViewContainer(nullptr);
    QCOMPARE(box.ViewContainer(), panel);
}

void TestLocationComboBox::panelDeletedWithBox()
{
    // Declared outside the block so that it can still be asked after the box is gone.
    QPointer<CFilterViewContainer> panel;
    {
        CLocationComboBox box(nullptr, false);
        panel = box.ViewContainer();
    }
    QVERIFY(panel.isNull());
}

void TestLocationComboBox::boundClickChoosesTopLevelRow()
{
    Sites s;
    CLocationComboBox box(nullptr, true);
    box.SetLocationModel(&s.model);
    QCOMPARE(box.model(), &s.model);
    QCOMPARE(box.LocationModel(), &s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    box.showPopup();
    CFilterViewContainer *panel = box.ViewContainer();
    QVERIFY(panel->isVisible());
    QAbstractItemView *view = box.LocationView();
    // The click goes straight to the viewport, so the row's rectangle needs no mapping here. South
    // is top-level row 1, which is also the index the box must report.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(s.south->index()).center());
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("South"));
    QVERIFY(!panel->isVisible());
}

void TestLocationComboBox::boundNestedRowDoesNotChoose()
{
    Sites s;
    CLocationComboBox box(nullptr, true);
    box.SetLocationModel(&s.model);
    // Starts on Late, row 2, so that neither the first row nor a wrongly taken row 1 could pass
    // for an unchanged choice.
    box.setCurrentIndex(2);
    QVERIFY(showAt(box, QPoint(100, 100)));
    box.showPopup();
    auto *tree = qobject_cast<QTreeView *>(box.LocationView());
    // A row under a collapsed parent has an empty rectangle, and the click would miss Gate 4.
    tree->expandAll();
    // Gate 4 is row 1 under North: the field's row 1 is South, another item.
    const QModelIndex gate4 = s.north->child(1)->index();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(gate4).center());
    QCOMPARE(box.currentIndex(), 2);
    // A press that chooses nothing leaves the panel open, unlike the one on South above.
    QVERIFY(box.ViewContainer()->isVisible());
}

void TestLocationComboBox::opensUnderFieldSizedByRows()
{
    Sites s;
    // With the three rows of Sites this makes 23, well over the limit of 6 set below, so the limit
    // decides the height: rows of 20 pixels would give 20 * 6 + 6 = 126.
    for (int i = 0; i < 20; ++i)
        s.model.appendRow(new QStandardItem(QStringLiteral("Spare %1").arg(i)));
    CLocationComboBox box(nullptr, false);
    box.setMaxVisibleItems(6);
    box.SetLocationModel(&s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    box.showPopup();
    CFilterViewContainer *panel = box.ViewContainer();
    QAbstractItemView *view = box.LocationView();
    // The panel overlaps the lower edge of the box by 2 pixels: under a box 32 high it starts at
    // 30.
    QCOMPARE(panel->geometry().topLeft(), box.mapToGlobal(QPoint(0, box.height() - 2)));
    QCOMPARE(panel->width(), box.width());
    // At most the visible-item count of rows, plus the frame.
    QCOMPARE(panel->height(), view->sizeHintForRow(0) * 6 + 6);
    QCOMPARE(view->width(), box.width());

    // Closed and opened again so that the new size is seen on a fresh opening. The size given
    // replaces both the box's width and the height worked out from the rows.
    box.hidePopup();
    box.SetViewSize(260, 150);
    box.showPopup();
    QCOMPARE(panel->size(), QSize(260, 150));
}

void TestLocationComboBox::nearScreenBottomOpensAbove()
{
    Sites s;
    CLocationComboBox box(nullptr, false);
    box.SetLocationModel(&s.model);
    // Only the height is given a usable value, which makes the room the panel needs known in
    // advance.
    box.SetViewSize(-1, 200);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The box's top is 60 pixels above the last available row and the box is 32 high, so fewer
    // than 30 pixels remain below, far too few for a panel of 200.
    QVERIFY(showAt(box, QPoint(available.left() + 20, available.bottom() - 60)));
    box.showPopup();
    CFilterViewContainer *panel = box.ViewContainer();
    QCOMPARE(panel->height(), 200);
    // QRect's bottom is the last row inside it, top + height - 1, so one is added to get the row
    // where the box must begin. Above the box there is no 2-pixel overlap.
    QCOMPARE(panel->geometry().bottom() + 1, box.mapToGlobal(QPoint(0, 0)).y());
}

void TestLocationComboBox::noRowsNoPanel()
{
    CLocationComboBox box(nullptr, false);
    QVERIFY(showAt(box, QPoint(100, 100)));
    // Tried first with no model bound and then with a model that has no rows; neither may open an
    // empty panel.
    box.showPopup();
    QVERIFY(box.ViewContainer()->isHidden());
    QStandardItemModel empty;
    box.SetLocationModel(&empty);
    box.showPopup();
    QVERIFY(box.ViewContainer()->isHidden());
}

void TestLocationComboBox::keysClosePanel_data()
{
    // The column type has to be the one QFETCH names, so the keys are stored as int and cast back
    // when used.
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestLocationComboBox::keysClosePanel()
{
    QFETCH(int, key);
    Sites s;
    CLocationComboBox box(nullptr, false);
    box.SetLocationModel(&s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    box.showPopup();
    QVERIFY(box.ViewContainer()->isVisible());
    // The key is sent to the box, not to the panel, as the tool tip window does not take the
    // keyboard.
    QTest::keyClick(&box, Qt::Key(key));
    QVERIFY(!box.ViewContainer()->isVisible());
}

void TestLocationComboBox::arrowPressClosesOpenPanel()
{
    Sites s;
    CLocationComboBox box(nullptr, false);
    box.SetLocationModel(&s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    const QPoint arrow = arrowRect(&box).center();
    // Press and release both go to the box's window. The first pair opens the panel; the second
    // must close it and not close and reopen it in one go.
    QTest::mousePress(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QVERIFY(box.ViewContainer()->isVisible());
    QTest::mousePress(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QVERIFY(!box.ViewContainer()->isVisible());
}

void TestLocationComboBox::parseModelDepthFirst()
{
    Sites s;
    // Both Gate 3 and Late contain "ate". Going down into North before moving on to the next
    // top-level row finds Gate 3 first; a search level by level would give Late.
    QCOMPARE(CLocationComboBox::ParseModel(&s.model, QModelIndex(), QStringLiteral("ate")), s.gate->index());
    QCOMPARE(CLocationComboBox::ParseModel(&s.model, QModelIndex(), QStringLiteral("Post")), s.post->index());
    QCOMPARE(CLocationComboBox::ParseModel(&s.model, QModelIndex(), QStringLiteral("La")), s.model.index(2, 0));
    // Compared with case.
    QVERIFY(!CLocationComboBox::ParseModel(&s.model, QModelIndex(), QStringLiteral("post")).isValid());
    // A null model gives an invalid index.
    QVERIFY(!CLocationComboBox::ParseModel(nullptr, QModelIndex(), QStringLiteral("ate")).isValid());
    // With a parent given, only the rows below it are searched: Gate 3 and Post A hold no "4", so
    // Gate 4 is the answer.
    QCOMPARE(CLocationComboBox::ParseModel(&s.model, s.north->index(), QStringLiteral("4")),
             s.north->child(1)->index());
}

void TestLocationComboBox::locationViewItemFollowsText()
{
    Sites s;
    CLocationComboBox box(nullptr, false);
    box.SetLocationModel(&s.model);
    // Called by name through the meta-object, so a renamed slot fails here at run time and not
    // when compiling.
    QVERIFY(QMetaObject::invokeMethod(&box, "OnLocationViewItem"));
    QVERIFY(!box.LocationView()->currentIndex().isValid());
    // "ate 4" occurs in Gate 4 but not in Gate 3, so this cannot be met by the first row that
    // merely holds "ate".
    box.setEditText(QStringLiteral("ate 4"));
    QVERIFY(QMetaObject::invokeMethod(&box, "OnLocationViewItem"));
    QCOMPARE(box.LocationView()->currentIndex(), s.north->child(1)->index());
    box.setEditText(QString());
    QVERIFY(QMetaObject::invokeMethod(&box, "OnLocationViewItem"));
    QVERIFY(!box.LocationView()->currentIndex().isValid());
}

void TestLocationComboBox::validRectCoversBoxAndPanel()
{
    Sites s;
    // The derived class is needed because IsAtValidRect is opened only there.
    Location box(nullptr, false);
    box.SetLocationModel(&s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    box.showPopup();
    // IsAtValidRect takes no point, so the test moves the real cursor: into the box, then into the
    // panel, then away from both.
    QCursor::setPos(box.mapToGlobal(QPoint(5, 5)));
    QVERIFY(box.IsAtValidRect());
    QCursor::setPos(box.ViewContainer()->geometry().center());
    QVERIFY(box.IsAtValidRect());
    // The box covers x from 100 to 299 and y from 100 to 131, with the panel below it, so (600,
    // 50) is outside both.
    QCursor::setPos(QPoint(600, 50));
    QVERIFY(!box.IsAtValidRect());
}

void TestLocationComboBox::multilevelConstruction()
{
    CMultilevelComboBox box;
    QVERIFY(!box.isEditable());
    CFilterViewContainer *panel = box.ViewContainer();
    // Here the panel is a child of the box, so Qt deletes it together with the box, and its window
    // type is a real pop-up.
    QCOMPARE(panel->parentWidget(), &box);
    QCOMPARE(panel->windowType(), Qt::Popup);
    QVERIFY(panel->EditLabelVisible());
    auto *tree = qobject_cast<CTreeView *>(panel->View());
    QVERIFY(tree);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestLocationComboBox::multilevelPressChoosesNode()
{
    Sites s;
    CMultilevelComboBox box;
    box.SetModel(&s.model);
    // Binding a model adds no items to the box itself. The tree shows the model, and the box gets
    // a single item once a node is chosen.
    QCOMPARE(box.count(), 0);
    QVERIFY(showAt(box, QPoint(100, 100)));
    // The point lies at the left of the field, away from the arrow: a click on the text opens the
    // panel too.
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 16));
    CFilterViewContainer *panel = box.ViewContainer();
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), panel);
    QCOMPARE(panel->size(), QSize(box.width(), 300));
    auto *tree = qobject_cast<QTreeView *>(box.LocationView());
    // The test has expanded nothing, yet North is open, so Gate 3 has a row that can be pressed.
    QVERIFY(tree->isExpanded(s.north->index()));
    QVERIFY(panel->LocationWidget()->isVisible());

    QSignalSpy pressed(&box, &CMultilevelComboBox::SignalPressed);
    QSignalSpy changed(&box, &CMultilevelComboBox::SignalCurrentChanged);
    QSignalSpy indexChanged(&box, &CMultilevelComboBox::SignalCurrentIndexChanged);
    // Each spy keeps only its own calls, so the order between the three signals is collected in
    // one shared list.
    QStringList order;
    connect(&box, &CMultilevelComboBox::SignalPressed, this, [&order] { order << "pressed"; });
    connect(&box, &CMultilevelComboBox::SignalCurrentChanged, this, [&order] { order << "changed"; });
    connect(&box, &CMultilevelComboBox::SignalCurrentIndexChanged, this, [&order] { order << "index"; });
    pressRow(tree, s.gate->index());
    QVERIFY(!panel->isVisible());
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("Gate 3"));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QModelIndex>(), s.gate->index());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), s.gate->index());
    QCOMPARE(indexChanged.count(), 1);
    QCOMPARE(indexChanged.at(0).at(0).value<QModelIndex>(), s.gate->index());
    // The pressed signal comes last, so whoever handles it is told after both change signals have
    // gone out.
    QCOMPARE(order, (QStringList{"changed", "index", "pressed"}));
    QCOMPARE(box.GetCurrentIndex(), s.gate->index());
}

void TestLocationComboBox::multilevelUnchoosableRow()
{
    Sites s;
    // A row with this role set to false still becomes current and puts its text in the field, but
    // the press sends no SignalPressed and does not close the panel.
    s.south->setData(false, ChoosableRole);
    CMultilevelComboBox box;
    box.SetModel(&s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    box.showPopup();
    QSignalSpy pressed(&box, &CMultilevelComboBox::SignalPressed);
    QSignalSpy changed(&box, &CMultilevelComboBox::SignalCurrentIndexChanged);
    pressRow(box.LocationView(), s.south->index());
    QVERIFY(box.ViewContainer()->isVisible());
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("South"));
    // The press left the pop-up open, so the test closes it itself before the box goes.
    box.hidePopup();
}

void TestLocationComboBox::multilevelSetCurrentIndex()
{
    Sites s;
    CMultilevelComboBox box;
    box.SetModel(&s.model);
    auto *tree = qobject_cast<QTreeView *>(box.LocationView());
    // Collapsed first, so that the open branches found afterwards are the work of SetCurrentIndex.
    // Post A is on the third level, and both North and Gate 3 must open to show it.
    tree->collapseAll();
    QSignalSpy changed(&box, &CMultilevelComboBox::SignalCurrentIndexChanged);
    box.SetCurrentIndex(s.post->index());
    QVERIFY(tree->isExpanded(s.north->index()));
    QVERIFY(tree->isExpanded(s.gate->index()));
    QCOMPARE(box.GetCurrentIndex(), s.post->index());
    QCOMPARE(box.currentText(), QStringLiteral("Post A"));
    QCOMPARE(changed.count(), 1);

    // Setting the same node again is silent: the signal count stays at 1 and no second item is
    // added.
    box.SetCurrentIndex(s.post->index());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.count(), 1);

    // Already current with another text in the field: the field follows.
    box.setItemText(0, QStringLiteral("stale"));
    box.SetCurrentIndex(s.post->index());
    QCOMPARE(box.currentText(), QStringLiteral("Post A"));
    QCOMPARE(changed.count(), 1);

    // An invalid index removes the one item, so the box is empty again, as it was after the model
    // was bound.
    box.SetCurrentIndex(QModelIndex());
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.currentText(), QString());
}

void TestLocationComboBox::multilevelNearScreenBottomOpensAbove()
{
    Sites s;
    CMultilevelComboBox box;
    box.SetModel(&s.model);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(showAt(box, QPoint(available.left() + 20, available.bottom() - 60)));
    box.showPopup();
    CFilterViewContainer *panel = box.ViewContainer();
    // 300 is the height used when no SetViewSize was called, and it does not fit in the space left
    // under the box.
    QCOMPARE(panel->height(), 300);
    QCOMPARE(panel->geometry().bottom() + 1, box.mapToGlobal(QPoint(0, 0)).y());
    box.hidePopup();
}

void TestLocationComboBox::multilevelArrowPressCloses()
{
    Sites s;
    CMultilevelComboBox box;
    box.SetModel(&s.model);
    QVERIFY(showAt(box, QPoint(100, 100)));
    const QPoint arrow = arrowRect(&box).center();
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    CFilterViewContainer *panel = box.ViewContainer();
    QCOMPARE(QApplication::activePopupWidget(), panel);
    // The pop-up takes the press and is not reopened by it.
    QTest::mousePress(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QVERIFY(!panel->isVisible());
    // This attribute tells Qt not to hand the press that closed the pop-up on to the widget
    // beneath. Replayed, it would reach the arrow and could open the panel again.
    QVERIFY(panel->testAttribute(Qt::WA_NoMouseReplay));
    QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    // Runs whatever was posted, so that a delayed reopening would show before the last check.
    QCoreApplication::processEvents();
    QVERIFY(!panel->isVisible());
}

void TestLocationComboBox::multilevelDataChangedRenames()
{
    Sites s;
    CMultilevelComboBox box;
    box.SetModel(&s.model);
    // The test makes this connection itself. With the box as context it ends with the box, and as
    // both live in one thread the slot has run by the time setText returns.
    connect(&s.model, &QAbstractItemModel::dataChanged, &box, [&box](const QModelIndex &a, const QModelIndex &b) {
        QMetaObject::invokeMethod(&box, "OnDataChanged", Q_ARG(QModelIndex, a), Q_ARG(QModelIndex, b));
    });
    box.SetCurrentIndex(s.gate->index());
    s.gate->setText(QStringLiteral("Gate 3 east"));
    QCOMPARE(box.currentText(), QStringLiteral("Gate 3 east"));
    // A change to a node other than the current one must leave the field alone.
    s.south->setText(QStringLiteral("South west"));
    QCOMPARE(box.currentText(), QStringLiteral("Gate 3 east"));
}

// Each box opened and destroyed a hundred times leaves no top-level window:
// its pop-up windows go with it.
void TestLocationComboBox::popupsLeaveNoWindowBehind()
{
    Sites s;
    // One round opens four boxes, each in a block of its own so that it is destroyed before the
    // next. QVERIFY inside the lambda returns from the lambda only: a failed check ends the round,
    // not the loop.
    const auto round = [&s] {
        {
            CMultilevelComboBox box;
            box.SetModel(&s.model);
            QVERIFY(showAt(box, QPoint(100, 100)));
            box.showPopup();
            QCoreApplication::processEvents();
        }
        {
            CLocationComboBox box(nullptr, false);
            box.SetLocationModel(&s.model);
            QVERIFY(showAt(box, QPoint(100, 100)));
            box.showPopup();
            QCoreApplication::processEvents();
        }
        {
            CFilterComboBox box;
            box.addItems({QStringLiteral("Camera 1"), QStringLiteral("camera 2")});
            QVERIFY(showAt(box, QPoint(100, 100)));
            // Cleared so that the typed letter is the whole text to complete.
            box.lineEdit()->clear();
            QTest::keyClicks(box.lineEdit(), QStringLiteral("c"));
            QVERIFY(box.filterCompletion()->isVisible());
        }
        {
            CCascComboBox box;
            box.setModel(&s.model);
            QVERIFY(showAt(box, QPoint(100, 100)));
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 16));
            QVERIFY(box.columnView()->isVisible());
        }
        // Objects given to deleteLater wait for an event loop, which a test function does not
        // return to between rounds. Sending the deferred deletions here keeps such objects from
        // being counted as leaks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    // The first round sets the baseline, so windows created once and then kept do not count. A
    // leak of one window a round would end 100 above it.
    round();
    const int after = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 100; ++i)
        round();
    QCOMPARE(QApplication::topLevelWidgets().size(), after);
}

QTEST_MAIN(TestLocationComboBox)
#include "tst_locationcombobox.moc"
