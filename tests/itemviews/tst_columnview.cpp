/*
 * Drives CColumnView with real mouse and key events on shown windows and checks the columns it
 * opens, their rounding, its size and the selected path. Fixture supplies a two-level tree and a
 * view with fixed item sizes, so expected widths and heights are plain multiples. A new column
 * appears only after the view has scrolled to it, so the tests wait with QTRY_COMPARE before they
 * touch a second column. The view records its column lists in the model under ColumnListRole and
 * ColumnListChildRole, and the later tests check that records of closed columns or of another view
 * are not used.
 */
#include "foundation/DropProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/ColumnListView.h"
#include "itemviews/ColumnView.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <QtCore/QPointer>

#include <memory>

using namespace Tovalin;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 32;
// Must equal the #ff0000 in Fixture's style sheet, because the corner tests compare pixels with
// it.
const QColor kRowColor(255, 0, 0);

// A (A1, A2), B.
std::unique_ptr<QStandardItemModel> treeModel()
{
    auto model = std::make_unique<QStandardItemModel>();
    auto *a = new QStandardItem(QStringLiteral("A"));
    a->appendRow(new QStandardItem(QStringLiteral("A1")));
    a->appendRow(new QStandardItem(QStringLiteral("A2")));
    model->appendRow(a);
    model->appendRow(new QStandardItem(QStringLiteral("B")));
    return model;
}

QModelIndex a(QAbstractItemModel &model)
{
    return model.index(0, 0);
}

QModelIndex a1(QAbstractItemModel &model)
{
    return model.index(0, 0, a(model));
}

// The shown columns, left to right in reading order (their roots' depth).
QList<CColumnListView *> columns(CColumnView &view)
{
    QList<CColumnListView *> lists;
    // findChildren() also returns hidden lists, so visibility decides which of them count as shown
    // columns.
    for (CColumnListView *list : view.findChildren<CColumnListView *>()) {
        if (list->isVisible())
            lists << list;
    }
    // The depth of a root index is the number of steps up to the invalid index. The first column
    // has an invalid root and depth 0, the column that shows A's children has depth 1, so sorting
    // by depth gives reading order even when a right-to-left layout reverses the x positions.
    std::sort(lists.begin(), lists.end(), [](CColumnListView *l, CColumnListView *r) {
        int ld = 0, rd = 0;
        for (QModelIndex i = l->rootIndex(); i.isValid(); i = i.parent())
            ++ld;
        for (QModelIndex i = r->rootIndex(); i.isValid(); i = i.parent())
            ++rd;
        return ld < rd;
    });
    return lists;
}

void clickRow(CColumnListView *list, int row)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
    // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates,
    // so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// The pixel in the top right-hand corner of a column's first row.
QColor topRightCorner(CColumnListView *list)
{
    // A rounded corner leaves this pixel in another colour than the row; a square one shows
    // kRowColor.
    const QImage image = list->viewport()->grab().toImage();
    return image.pixelColor(image.width() - 1, 0);
}

struct Fixture
{
    Fixture()
        : model(treeModel())
    {
        // The double dash is how a Qt style sheet writes the namespace separator. The four row
        // colours are the same, so the corner pixel does not depend on whether the row is hovered,
        // pressed or selected, and the white background differs from them.
        view.setStyleSheet(QStringLiteral("Tovalin--CColumnListView { qproperty-m_normalColor: #ff0000; "
                                          "qproperty-m_selectColor: #ff0000; qproperty-m_hoverColor: #ff0000; "
                                          "qproperty-m_pressColor: #ff0000; background: #ffffff; }"));
        view.setItemHeight(kHeight);
        view.setItemCount(8);
        view.setItemWidth(kWidth);
        view.setModel(model.get());
    }

    bool show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // Declared before the view so that it is destroyed after it; the view never sees its model
    // disappear.
    std::unique_ptr<QStandardItemModel> model;
    CColumnView view;
};

} // namespace

class TestColumnView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The radius lives in a shared singleton, so it is set once, before any test creates a
        // view. Without a radius above zero the corner pixels could not tell rounded from square.
        CDropProperty::Instance().m_dropRadius = 8;
    }

    void clickOpensTheChildColumn()
    {
        Fixture f;
        QVERIFY(f.show());
        QCOMPARE(columns(f.view).count(), 1);
        CColumnListView *first = columns(f.view).first();
        // A lone column has the value 15. With two columns the first has 9 and the last 6, which
        // add up to 15 again: the pair shares what the single column had.
        QCOMPARE(first->backGroundDelegate()->radiusPos(), 15);
        QCOMPARE(first->styleSheet(), QStringLiteral("border-left:none;"));
        QVERIFY(topRightCorner(first) != kRowColor);

        QSignalSpy clicked(&f.view, &CColumnView::itemClicked);
        clickRow(first, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), a(*f.model));
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("A"));
        // A has children, so without click-select the click opens its column but selects nothing.
        QVERIFY(!f.view.selectIndex().isValid());

        // The column view shows a new column once it has scrolled to it.
        QTRY_COMPARE(columns(f.view).count(), 2);
        const QList<CColumnListView *> shown = columns(f.view);
        QCOMPARE(shown.at(1)->rootIndex(), a(*f.model));
        QCOMPARE(shown.at(1)->model()->rowCount(shown.at(1)->rootIndex()), 2);
        // Two columns of 160 make the view 320 wide.
        QCOMPARE(f.view.width(), 2 * kWidth);
        // The rounding moves to the new last column.
        QCOMPARE(first->backGroundDelegate()->radiusPos(), 9);
        QCOMPARE(shown.at(1)->backGroundDelegate()->radiusPos(), 6);
        // The first column is repainted later, from the event loop, so the pixel is polled.
        QTRY_COMPARE(topRightCorner(first), kRowColor);
        QVERIFY(topRightCorner(shown.at(1)) != kRowColor);

        clickRow(shown.at(1), 0);
        QCOMPARE(clicked.count(), 2);
        // The text of a click is the path from the top row down, joined with slashes.
        QCOMPARE(clicked.at(1).at(1).toString(), QStringLiteral("A/A1"));
        QCOMPARE(f.view.selectIndex(), a1(*f.model));
    }

    void clickSelectSelectsParents()
    {
        Fixture f;
        // With this set, clicking a row that has children selects it as well; compare
        // clickOpensTheChildColumn, where the same click leaves selectIndex() invalid.
        f.view.setClickSelect(true);
        QVERIFY(f.show());
        clickRow(columns(f.view).first(), 0);
        QCOMPARE(f.view.selectIndex(), a(*f.model));
    }

    void sizesFollowTheItems()
    {
        Fixture f;
        QVERIFY(f.show());
        // Eight items of 32 pixels give 256.
        QCOMPARE(f.view.height(), 256);
        f.view.setCurrentIndex(a1(*f.model));
        f.view.setItemWidth(200);
        // Making A1 current opens A's column, so two columns of the new width give 400. The width
        // changes after that column was requested and must reach it too.
        QCOMPARE(f.view.width(), 400);
        QCOMPARE(f.view.columnWidths(), (QList<int>{200, 200, 200}));
        QCOMPARE(f.view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(f.view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void arrowKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("left") << int(Qt::Key_Left);
        QTest::newRow("up") << int(Qt::Key_Up);
        QTest::newRow("right") << int(Qt::Key_Right);
        QTest::newRow("down") << int(Qt::Key_Down);
    }
    void arrowKeysDoNothing()
    {
        QFETCH(int, key);
        Fixture f;
        QVERIFY(f.show());
        // A is a row from which a column view could move in several directions: down to B or right
        // into A1. None of the keys may do so.
        f.view.setCurrentIndex(a(*f.model));
        const int shown = columns(f.view).count();
        QTest::keyClick(&f.view, Qt::Key(key));
        QCOMPARE(f.view.currentIndex(), a(*f.model));
        QCOMPARE(columns(f.view).count(), shown);
        // Nor in a column that has the focus.
        QTRY_COMPARE(columns(f.view).count(), 2);
        // Focus inside a child column sends the key to the list instead of the view, which is a
        // separate path to block.
        QTest::keyClick(columns(f.view).at(1), Qt::Key(key));
        QCOMPARE(f.view.currentIndex(), a(*f.model));
    }

    void showReopensTheSelectedPath()
    {
        Fixture f;
        QVERIFY(f.show());
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
        clickRow(columns(f.view).at(1), 1);
        const QModelIndex a2 = f.model->index(1, 0, a(*f.model));
        QCOMPARE(f.view.selectIndex(), a2);
        f.view.hide();
        // Moving the current index to B while hidden proves that show() restores the path from the
        // selected index A2 and not from the current one.
        f.view.setCurrentIndex(f.model->index(1, 0));
        f.view.show();
        QCOMPARE(f.view.currentIndex(), a2);
        QTRY_COMPARE(columns(f.view).count(), 2);
        const QList<CColumnListView *> shown = columns(f.view);
        // The restored columns mark row 0 for A and row 1 for A2.
        QCOMPARE(shown.at(0)->backGroundDelegate()->selectedRow(), 0);
        QCOMPARE(shown.at(1)->backGroundDelegate()->selectedRow(), 1);
        QList<QModelIndex> path;
        f.view.getIndexList(path);
        // The path runs from the top row down to the selected item.
        QCOMPARE(path, (QList<QModelIndex>{a(*f.model), a2}));
    }

    void showWithoutSelectionStartsOver()
    {
        Fixture f;
        QVERIFY(f.show());
        // Opens A's column without selecting anything, so there is no path to restore on the next
        // show.
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
        f.view.hide();
        f.view.show();
        QTRY_COMPARE(columns(f.view).count(), 1);
        QCOMPARE(columns(f.view).first()->backGroundDelegate()->radiusPos(), 15);
        QCOMPARE(f.view.width(), kWidth);
    }

    void rightToLeftKeepsTheRightEdge()
    {
        QWidget host;
        host.setGeometry(300, 200, 500, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        Fixture f;
        f.view.setLayoutDirection(Qt::RightToLeft);
        f.view.setParentWidget(&host);
        QVERIFY(f.show());
        // Read after the host is exposed, when its position on screen is known. The view must keep
        // this edge and grow to the left.
        const int right = host.mapToGlobal(host.rect().bottomRight()).x();
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
        QCOMPARE(f.view.width(), 2 * kWidth);
        QCOMPARE(f.view.geometry().right(), right);
        const QList<CColumnListView *> shown = columns(f.view);
        // Column 0 stays at the right and its child opens to the left of it.
        QVERIFY(shown.at(0)->x() > shown.at(1)->x());
        QCOMPARE(shown.at(0)->geometry().right(), f.view.viewport()->width() - 1);
        QCOMPARE(shown.at(1)->layoutDirection(), Qt::RightToLeft);
    }

    void editModeReachesNewColumns()
    {
        auto model = treeModel();
        CColumnView view;
        // Set before the model, so the mode has to be carried over to the columns that setModel()
        // creates.
        view.setDoubleClickEditMode(CColumnView::BeEdit);
        view.setModel(model.get());
        CColumnListView *first = view.findChild<CColumnListView *>();
        QVERIFY(first);
        QCOMPARE(int(first->editTriggers()), int(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked));
        CColumnView plain;
        plain.setModel(model.get());
        QCOMPARE(int(plain.findChild<CColumnListView *>()->editTriggers()), int(QAbstractItemView::NoEditTriggers));
    }

    // Two views record their columns in one model; the records of the
    // second, and those it leaves when deleted, must not reach the first.
    void secondViewOnTheModelIsSafe()
    {
        Fixture f;
        QVERIFY(f.show());
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
        auto other = std::make_unique<CColumnView>();
        other->setItemHeight(kHeight);
        other->setItemCount(8);
        other->setItemWidth(kWidth);
        other->setModel(f.model.get());
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        clickRow(columns(*other).first(), 0);
        QTRY_COMPARE(columns(*other).count(), 2);
        // The second view has overwritten the record in the shared model. The first view must
        // refuse a list that is not its own and return null.
        QCOMPARE(f.view.columnListOf(a1(*f.model), ColumnListRole), nullptr);
        QCOMPARE(other->columnListOf(a1(*f.model), ColumnListRole), columns(*other).at(1));
        other.reset();

        // Every record now points at deleted lists.
        QCOMPARE(f.view.columnListOf(a(*f.model), ColumnListRole), nullptr);
        // Clicking B and then A makes the first view close A's column and open a new one, although
        // the records it finds are stale.
        clickRow(columns(f.view).first(), 1);
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
        f.view.hide();
        f.view.show();
        // Selects without a click, so the following show has to build the path from the index
        // alone.
        f.view.setSelectIndex(a1(*f.model));
        f.view.hide();
        f.view.show();
        QCOMPARE(f.view.currentIndex(), a1(*f.model));
        QTRY_COMPARE(columns(f.view).count(), 2);
        QCOMPARE(columns(f.view).at(1)->backGroundDelegate()->selectedRow(), 0);
    }

    void closedColumnsLeaveNoLiveRecord()
    {
        Fixture f;
        QVERIFY(f.show());
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
        CColumnListView *child = columns(f.view).at(1);
        // One list is recorded twice: on the parent A as its child column, and on the row A1 as
        // the column it is shown in.
        QCOMPARE(f.view.columnListOf(a(*f.model), ColumnListChildRole), child);
        QCOMPARE(f.view.columnListOf(a1(*f.model), ColumnListRole), child);
        clickRow(columns(f.view).first(), 1);
        // B has no children: A's column closes and is deleted later.
        QVERIFY(!f.model->index(0, 0).data(ColumnListChildRole).isValid());
        QTRY_COMPARE(f.view.columnListOf(a1(*f.model), ColumnListRole), nullptr);
        // Deferred deletes are forced through here, so the lookup after it runs when the closed
        // list is surely gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.view.columnListOf(a1(*f.model), ColumnListRole), nullptr);
        clickRow(columns(f.view).first(), 0);
        QTRY_COMPARE(columns(f.view).count(), 2);
    }

    void deletingAShownWindowIsSafe_data();
    void deletingAShownWindowIsSafe();
};

void TestColumnView::deletingAShownWindowIsSafe_data()
{
    QTest::addColumn<bool>("openChild");
    QTest::addColumn<bool>("modelInWindow");
    // The rows differ in whether a second column is open and whether the model dies together with
    // the window.
    QTest::newRow("first column") << false << false;
    QTest::newRow("child column open") << true << false;
    QTest::newRow("model owned by the window") << true << true;
}

// The window hides its children while it is destroyed; the view must not
// build columns then.
void TestColumnView::deletingAShownWindowIsSafe()
{
    QFETCH(bool, openChild);
    QFETCH(bool, modelInWindow);
    std::unique_ptr<QStandardItemModel> model = treeModel();
    QPointer<QWidget> window = new QWidget;
    // release() hands the model to the window. Keeping it in the unique_ptr as well would delete
    // it twice.
    if (modelInWindow)
        model.release()->setParent(window);
    QPointer<QStandardItemModel> shownModel = window->findChild<QStandardItemModel *>();
    if (!shownModel)
        shownModel = model.get();
    auto *view = new CColumnView(window);
    view->setItemHeight(kHeight);
    view->setItemWidth(kWidth);
    view->setModel(shownModel);
    window->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!columns(*view).isEmpty());
    if (openChild) {
        clickRow(columns(*view).first(), 0);
        QTRY_COMPARE(columns(*view).count(), 2);
    }
    QPointer<CColumnView> alive = view;
    delete window;
    QVERIFY(alive.isNull());
    // Runs deletions that were postponed while the window went down; they must not need the view,
    // which is gone by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A model outside the window must survive with its two top rows; when the window owned it,
    // model is empty here.
    if (model)
        QCOMPARE(model->rowCount(), 2);
}

// Widgets need the full application object that this macro creates.
QTEST_MAIN(TestColumnView)
#include "tst_columnview.moc"
