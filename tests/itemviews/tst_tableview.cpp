/*
 * Drives a CTableView through mouse events, header resizes and repaints, and compares the outcome
 * with geometry read back from the view. Most tests build a Fixture, whose 4 by 2 standard item
 * model is already set on the view, insert a child widget under a column 0 index and click or
 * expand the row to reveal it. A recording delegate and a recording style keep what the view
 * passes them while painting, so tests clear them and repaint before reading. Child row colour and
 * margin come from the CTableProperty singleton, set before and restored after each test. The
 * window has to be exposed before mouse input or pixels mean anything.
 */
#include "foundation/TableProperty.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MoreRightPixmapDelegate.h"
#include "itemviews/TableView.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QPointer>
#include <QtCore/QStringListModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

using namespace Tovalin;

namespace {

// The two colours differ so that one grabbed pixel tells the row's fill from the widget it hosts.
const QColor kChildColour(0, 160, 80);
const QColor kWidgetColour(200, 30, 30);
const int kMargin = 10;

// Records what the view hands its delegate for each row.
class RecordingDelegate : public CAbstractItemViewDelegate
{
public:
    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The key is the row alone, so the columns of one row overwrite each other and a child row
        // shares the entry of a top-level row with the same number.
        alternate[index.row()] = option.features & QStyleOptionViewItem::Alternate;
        CAbstractItemViewDelegate::paint(painter, option, index);
    }
    void PaintOther(QPainter *painter, const CStyleOptionViewItemV5 &option, const QModelIndex &index) const override
    {
        otherRows.insert(index.row());
        // The last call wins; the tests read this only after a full repaint.
        showGridLine = option.showGridLine;
        CAbstractItemViewDelegate::PaintOther(painter, option, index);
    }
    // The recorders are mutable because the paint methods that fill them are const.
    mutable QMap<int, bool> alternate;
    mutable QSet<int> otherRows;
    // Starts as true, so reading false proves that PaintOther ran and was given an option without
    // grid lines.
    mutable bool showGridLine = true;
};

QWidget *solidWidget(int height)
{
    auto *widget = new QWidget;
    // A plain QWidget placed inside another leaves its background unpainted unless this is set,
    // and the pixel checks would then see the row's colour.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWidgetColour);
    palette.setColor(QPalette::Base, kWidgetColour);
    widget->setPalette(palette);
    // A fixed height makes the expected row height exact: 60 with a margin of 10 above and below
    // gives a row of 80.
    widget->setFixedHeight(height);
    return widget;
}

// A header that tells how many slots listen to its section resizes.
class ListenedHeader : public QHeaderView
{
public:
    ListenedHeader()
        : QHeaderView(Qt::Horizontal)
    {
    }
    // QObject keeps receivers protected, so the count can only be read from a subclass.
    int resizeListeners() const { return receivers(SIGNAL(sectionResized(int, int, int))); }
};

// Records where branch indicators are drawn.
class BranchRecorder : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // A call with State_None asks for no line and no arrow, so it does not count as a drawn
        // branch.
        if (element == PE_IndicatorBranch && option->state != QStyle::State_None)
            tops.insert(option->rect.top());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Holds the top of each branch rectangle in viewport coordinates, which lets a test match it
    // with the top of a row.
    mutable QSet<int> tops;
};

} // namespace

// QtTest runs the private slots one after another, with init before and cleanup after each; a slot
// ending in _data supplies the rows for the slot it is named after.
class TestTableView : public QObject
{
    Q_OBJECT

    struct Fixture {
        CTableView view;
        // Declared after the view and so destroyed before it; a Qt item view lets go of a model
        // that is destroyed.
        QStandardItemModel model{4, 2};
        Fixture()
        {
            // Row 2, column 1 gets the text r2c1. The model takes ownership of the items.
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 2; ++column)
                    model.setItem(row, column, new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
            }
            view.setModel(&model);
            view.resize(400, 300);
        }
        // Call this before sending mouse events or grabbing pixels. It returns false if the window
        // is not exposed in time, which the caller's QVERIFY turns into a failure.
        bool show()
        {
            view.show();
            return QTest::qWaitForWindowExposed(&view);
        }
        QPoint centre(int row, int column = 0, const QModelIndex &parent = QModelIndex())
        {
            // visualRect is in viewport coordinates, the same ones the mouse events sent to the
            // viewport use.
            return view.visualRect(model.index(row, column, parent)).center();
        }
        void click(int row, int column = 0)
        {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre(row, column));
        }
    };

    QColor m_savedColour;
    int m_savedMargin = 0;

private slots:
    void init()
    {
        // The singleton outlives each test, so its values are saved before they are overwritten.
        CTableProperty &property = CTableProperty::Instance();
        m_savedColour = property.m_ChildTableColor;
        m_savedMargin = property.m_ChildTabelMargin;
        property.m_ChildTableColor = kChildColour;
        property.m_ChildTabelMargin = kMargin;
    }

    void cleanup()
    {
        // QtTest calls cleanup even when a check has failed, so one broken test does not leave its
        // colour and margin to the next.
        CTableProperty::Instance().m_ChildTableColor = m_savedColour;
        CTableProperty::Instance().m_ChildTabelMargin = m_savedMargin;
    }

    void looksFlat()
    {
        CTableView view;
        // Zero holds only while there is no child table; the first successful insert raises it to
        // 24, as clickShowsAndHidesTheChildTable checks.
        QCOMPARE(view.indentation(), 0);
        QVERIFY(!view.expandsOnDoubleClick());
        QVERIFY(!view.rootIsDecorated());
        QVERIFY(view.alternatingRowColors());
        QVERIFY(!view.isGridLineShow());
        QVERIFY(view.tableDelegate());
        // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
        QCOMPARE(view.itemDelegate(), static_cast<QAbstractItemDelegate *>(view.tableDelegate()));
    }

    void pixmapMarginReachesOnlyTheTableDelegate()
    {
        CTableView view;
        view.SetPixmapMargin(7);
        QCOMPARE(view.tableDelegate()->PixmapMargin(), 7);
        // setItemDelegate neither owns the new delegate nor deletes the old one. tableDelegate
        // therefore still returns the first one, and its margin stays 7 when 3 is set while
        // another delegate is installed.
        view.setItemDelegate(new RecordingDelegate(&view));
        view.SetPixmapMargin(3);
        QCOMPARE(view.tableDelegate()->PixmapMargin(), 7);
        QVERIFY(view.tableDelegate());
    }

    // ---- flat models ----
    void flatClickAndDoubleClick()
    {
        Fixture f;
        QVERIFY(f.show());
        f.click(1);
        // The row has no children, yet the click marks it as expanded.
        QVERIFY(f.view.isExpanded(f.model.index(1, 0)));
        // Without a child table the signal still comes through;
        // doubleClicksDoNothingOnceAChildExists checks the opposite case.
        QSignalSpy doubleClicked(&f.view, &QAbstractItemView::doubleClicked);
        // A double click follows the press and release of its first click.
        f.click(2);
        QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(2));
        QCOMPARE(doubleClicked.count(), 1);
        // The header resize finds no child rows and changes nothing.
        f.view.header()->resizeSection(0, 150);
        QCOMPARE(f.view.header()->sectionSize(0), 150);
    }

    // A header put in with setHeader still refreshes the child rows when a
    // section is resized: the table listens to it as a plain tree does, and
    // once more.
    void replacedHeaderRefreshesChildRows()
    {
        // The plain tree gives the baseline. How many slots Qt itself connects is measured instead
        // of written down, so if the plain header has 1 listener the table's must have 2.
        QTreeView plain;
        auto *plainHeader = new ListenedHeader;
        plain.setHeader(plainHeader);
        Fixture f;
        auto *header = new ListenedHeader;
        f.view.setHeader(header);
        QCOMPARE(header->resizeListeners(), plainHeader->resizeListeners() + 1);
        // A second replacement shows that the extra connection is made for every new header and
        // not just for the first.
        auto *second = new ListenedHeader;
        f.view.setHeader(second);
        QCOMPARE(second->resizeListeners(), plainHeader->resizeListeners() + 1);
    }

    // ---- child tables ----
    void insertRefusals()
    {
        Fixture f;
        QModelIndex index = f.model.index(0, 0);
        QVERIFY(!f.view.InsertChildTabWidget(index, nullptr));

        QPointer<QWidget> cellWidget = new QWidget;
        // The widget now serves as this cell's index widget, and that is enough for the same
        // widget to be refused as its child table.
        f.view.setIndexWidget(index, cellWidget);
        QVERIFY(!f.view.InsertChildTabWidget(index, cellWidget));

        QStandardItemModel other(1, 1);
        other.setItem(0, 0, new QStandardItem);
        // This index is valid, but it belongs to a model the view does not show.
        QModelIndex foreign = other.index(0, 0);
        // A refused insert leaves ownership with the caller. One widget can thus be offered four
        // times, and the scoped pointer deletes it at the end.
        QScopedPointer<QWidget> widget(new QWidget);
        QVERIFY(!f.view.InsertChildTabWidget(foreign, widget.data()));
        QModelIndex invalid;
        QVERIFY(!f.view.InsertChildTabWidget(invalid, widget.data()));

        CTableView treeView;
        CTreeViewModel treeModel;
        treeModel.insertRows(0, 1);
        treeView.setModel(&treeModel);
        QModelIndex treeIndex = treeModel.index(0, 0);
        QVERIFY(!treeView.InsertChildTabWidget(treeIndex, widget.data()));
        QCOMPARE(treeView.indentation(), 0);

        CTableView listView;
        QStringListModel strings(QStringList{"a"});
        listView.setModel(&strings);
        // Valid and from the view's own model, but still refused: the inserts that succeed in
        // these tests all go into a QStandardItemModel.
        QModelIndex stringIndex = strings.index(0, 0);
        QVERIFY(!listView.InsertChildTabWidget(stringIndex, widget.data()));

        // The refusals left no half-made state: no child row was added and the indentation was not
        // raised.
        QCOMPARE(f.model.rowCount(f.model.index(0, 0)), 0);
        QCOMPARE(f.view.indentation(), 0);
    }

    void clickShowsAndHidesTheChildTable()
    {
        Fixture f;
        QVERIFY(f.show());
        QWidget *child = solidWidget(60);
        QModelIndex parent = f.model.index(1, 0);
        QVERIFY(f.view.InsertChildTabWidget(parent, child));
        // The insert itself raises the indentation from 0 to 24, before any row is opened.
        QCOMPARE(f.view.indentation(), 24);
        const QModelIndex childIndex = f.model.index(0, 0, f.model.index(1, 0));
        QVERIFY(childIndex.isValid());
        // The child table is a real row in the model, marked by this role, and the widget is its
        // index widget. Code that counts rows under the parent will see it.
        QCOMPARE(childIndex.data(ChildWidgetRole).toBool(), true);
        QCOMPARE(f.view.indexWidget(childIndex), child);
        // Inserting leaves the row closed; the widget stays hidden until a click opens it.
        QVERIFY(!f.view.isExpanded(f.model.index(1, 0)));
        QTRY_VERIFY(!child->isVisible());

        // The child hangs under column 0, but a click in any column of the row has to toggle it,
        // so this one goes to column 1.
        f.click(1, 1);
        QVERIFY(f.view.isExpanded(f.model.index(1, 0)));
        QTRY_VERIFY(child->isVisible());
        const QRect parentRow = f.view.visualRect(f.model.index(1, 0));
        // The widget is a child of the viewport, so its geometry can be compared directly with
        // visualRect.
        QVERIFY(child->geometry().top() > parentRow.bottom());

        f.click(1);
        QVERIFY(!f.view.isExpanded(f.model.index(1, 0)));
        QTRY_VERIFY(!child->isVisible());

        // A click on another row opens only that row.
        f.click(2);
        QVERIFY(f.view.isExpanded(f.model.index(2, 0)));
        QVERIFY(!f.view.isExpanded(f.model.index(1, 0)));
    }

    void doubleClicksDoNothingOnceAChildExists()
    {
        Fixture f;
        QVERIFY(f.show());
        // The child goes under row 0 while rows 3 and 2 are double clicked: one child table turns
        // double clicks off for the whole view.
        QModelIndex parent = f.model.index(0, 0);
        QVERIFY(f.view.InsertChildTabWidget(parent, solidWidget(40)));
        QSignalSpy doubleClicked(&f.view, &QAbstractItemView::doubleClicked);
        QSignalSpy activated(&f.view, &QAbstractItemView::activated);
        f.view.setEditTriggers(QAbstractItemView::DoubleClicked);
        f.click(3, 1);
        QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(3, 1));
        f.click(2);
        QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(2));
        QCOMPARE(doubleClicked.count(), 0);
        QCOMPARE(activated.count(), 0);
        // Standard items are editable by default, and the trigger is the one that opens an editor
        // in onePressEditsAnEditableItem, yet none may be open here.
        QVERIFY(!f.view.viewport()->findChild<QLineEdit *>());
    }

    void secondInsertReplacesTheChildRow()
    {
        Fixture f;
        QVERIFY(f.show());
        QModelIndex parent = f.model.index(2, 0);
        // A QPointer becomes null when its widget is deleted, which a raw pointer could not show.
        // The check retries because the deletion may wait for the event loop.
        QPointer<QWidget> first = solidWidget(40);
        QVERIFY(f.view.InsertChildTabWidget(parent, first));
        QWidget *second = solidWidget(50);
        QVERIFY(f.view.InsertChildTabWidget(parent, second));
        // The old child row is replaced and not joined by a second one, so the count stays 1.
        QCOMPARE(f.model.rowCount(parent), 1);
        QCOMPARE(f.view.indexWidget(f.model.index(0, 0, parent)), second);
        QTRY_VERIFY(first.isNull());
    }

    // The child row is filled across the viewport; the widget spans the
    // scrollable width a margin inside the row on every side.
    void childRowFillAndMargins()
    {
        Fixture f;
        // The sections ask for 250 each, 500 in a view 400 wide, so the row should be wider than
        // the viewport. The check on the scroll bar's maximum guards this setup.
        f.view.header()->resizeSection(0, 250);
        f.view.header()->resizeSection(1, 250);
        QVERIFY(f.show());
        QWidget *child = solidWidget(60);
        QModelIndex parent = f.model.index(0, 0);
        QVERIFY(f.view.InsertChildTabWidget(parent, child));
        f.click(0);
        QTRY_VERIFY(child->isVisible());

        const QModelIndex childIndex = f.model.index(0, 0, parent);
        QScrollBar *bar = f.view.horizontalScrollBar();
        // The scroll range plus the visible part is the full content width: a maximum of 102 with
        // a viewport of 398 gives 500, and the widget gets 500 - 2 * 10 = 480.
        const int scrollable = bar->maximum() + f.view.viewport()->width();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(childIndex.data(Qt::SizeHintRole).toSize(), QSize(scrollable, 60 + 2 * kMargin));
        // QRect::bottom is the last line inside the rectangle, so the child row starts one below
        // it.
        const int rowTop = f.view.visualRect(parent).bottom() + 1;
        // For a hosting row visualRect is the widget's area, not the whole row. With rowTop at 50
        // the row covers 50 to 129 and the rectangle 60 to 119.
        QCOMPARE(f.view.visualRect(childIndex), QRect(kMargin, rowTop + kMargin, scrollable - 2 * kMargin, 60));
        QTRY_COMPARE(child->geometry(), QRect(kMargin, rowTop + kMargin, scrollable - 2 * kMargin, 60));

        auto grabbed = [&f] { return f.view.viewport()->grab().toImage(); };
        QImage image = grabbed();
        // The grabbed image is in device pixels, so logical positions are multiplied by the ratio
        // before a pixel is read.
        const int ratio = int(image.devicePixelRatio());
        auto pixel = [&](int x, int y) { return image.pixelColor(x * ratio, y * ratio); };
        const int right = f.view.viewport()->width() - 2;
        // Two lines into the row is still the top margin, so the fill must reach the far right of
        // the viewport.
        QCOMPARE(pixel(right, rowTop + 2), kChildColour);
        QCOMPARE(pixel(kMargin / 2, rowTop + kMargin + 30), kChildColour);
        QCOMPARE(pixel(kMargin + 1, rowTop + kMargin - 1), kChildColour);
        QCOMPARE(pixel(kMargin + 1, rowTop + kMargin + 1), kWidgetColour);
        QCOMPARE(pixel(kMargin + 1, rowTop + kMargin + 58), kWidgetColour);
        QCOMPARE(pixel(kMargin + 1, rowTop + kMargin + 62), kChildColour);
        // Other rows keep their own background.
        QVERIFY(pixel(right, rowTop - 5) != kChildColour);

        // Scrolled to its end, the row shows the right margin.
        bar->setValue(bar->maximum());
        // QRect::right is the last column inside, hence the extra 1: in a viewport of 398 the
        // widget ends at 387 and the margin covers 388 to 397.
        QTRY_COMPARE(child->geometry().right(), f.view.viewport()->width() - kMargin - 1);
        image = grabbed();
        QCOMPARE(pixel(right, rowTop + kMargin + 30), kChildColour);
        // In the same example this reads column 386, just inside the widget, while the line above
        // reads 396 in the margin.
        QCOMPARE(pixel(right - kMargin, rowTop + kMargin + 30), kWidgetColour);
    }

    // Right to left, the row starts at the viewport's right edge.
    void childRowRightToLeft()
    {
        Fixture f;
        f.view.setLayoutDirection(Qt::RightToLeft);
        f.view.header()->resizeSection(0, 250);
        f.view.header()->resizeSection(1, 250);
        QVERIFY(f.show());
        QWidget *child = solidWidget(40);
        QModelIndex parent = f.model.index(0, 0);
        QVERIFY(f.view.InsertChildTabWidget(parent, child));
        f.click(0);
        QTRY_VERIFY(child->isVisible());
        const int scrollable = f.view.horizontalScrollBar()->maximum() + f.view.viewport()->width();
        // The scroll bar is not moved first: the widget's right end must already be one margin in
        // from the edge when the row opens.
        QTRY_COMPARE(child->geometry().right(), f.view.viewport()->width() - kMargin - 1);
        QCOMPARE(child->width(), scrollable - 2 * kMargin);
    }

    // The hosting row draws no branch; a plain child row below it does.
    void childRowShowsNoBranch()
    {
        // Outlives the view that uses it.
        BranchRecorder recorder;
        Fixture f;
        f.view.setStyle(&recorder);
        QVERIFY(f.show());
        QModelIndex parent = f.model.index(0, 0);
        QVERIFY(f.view.InsertChildTabWidget(parent, solidWidget(30)));
        // The insert took row 0 under the parent, so this item becomes row 1 and serves as the
        // control that does get a branch.
        f.model.item(0, 0)->appendRow(new QStandardItem(QStringLiteral("plain child")));
        f.view.expand(parent);
        QTRY_VERIFY(f.view.indexWidget(f.model.index(0, 0, parent))->isVisible());
        // Showing and expanding have already painted, so those entries are dropped and only the
        // next repaint counts.
        recorder.tops.clear();
        f.view.viewport()->repaint();
        // The row's top is worked out from the parent because visualRect of the hosting row starts
        // one margin lower, where no branch rectangle would begin.
        const int hostTop = f.view.visualRect(parent).bottom() + 1;
        const int plainTop = f.view.visualRect(f.model.index(1, 0, parent)).top();
        QVERIFY(!recorder.tops.contains(hostTop));
        QVERIFY(recorder.tops.contains(plainTop));
    }

    void childRowFollowsTheHeader()
    {
        Fixture f;
        QVERIFY(f.show());
        QModelIndex parent = f.model.index(0, 0);
        QVERIFY(f.view.InsertChildTabWidget(parent, solidWidget(30)));
        f.click(0);
        const QModelIndex childIndex = f.model.index(0, 0, parent);
        QTRY_VERIFY(f.view.indexWidget(childIndex)->isVisible());
        // At 900 this section alone is wider than the view. The row's size hint is stored in the
        // model, so it has to be rewritten after the resize to match the new width.
        f.view.header()->resizeSection(0, 900);
        const int scrollable = f.view.horizontalScrollBar()->maximum() + f.view.viewport()->width();
        QTRY_COMPARE(childIndex.data(Qt::SizeHintRole).toSize().width(), scrollable);
    }

    // ---- editing ----
    void onePressEditsAnEditableItem_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("editable") << true;
        QTest::newRow("not editable") << false;
    }

    void onePressEditsAnEditableItem()
    {
        QFETCH(bool, editable);
        Fixture f;
        f.view.setEditTriggers(QAbstractItemView::DoubleClicked);
        // Both cases are enabled and selectable, so only the editable flag can account for a
        // difference.
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable)
            flags |= Qt::ItemIsEditable;
        f.model.item(1, 1)->setFlags(flags);
        QVERIFY(f.show());
        // Only the press is sent before the checks. The editor must open on it, although the
        // trigger is named for a double click.
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(1, 1));
        QCOMPARE(f.view.viewport()->findChild<QLineEdit *>() != nullptr, editable);
        // Qt reports an open editor as the cell's index widget, so this ties the line edit to the
        // right cell.
        QCOMPARE(f.view.indexWidget(f.model.index(1, 1)) != nullptr, editable);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(1, 1));
        // Where no editor opens, the press and release must still select the cell as usual.
        if (!editable)
            QVERIFY(f.view.selectionModel()->isSelected(f.model.index(1, 1)));
    }

    void pressWithoutTheTriggerOnlySelects()
    {
        Fixture f;
        // The item is editable here too; what is left out is the call to setEditTriggers, so the
        // view's own triggers apply.
        f.model.item(1, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        QVERIFY(f.show());
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(1, 1));
        QVERIFY(!f.view.viewport()->findChild<QLineEdit *>());
        QVERIFY(!f.view.indexWidget(f.model.index(1, 1)));
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.centre(1, 1));
    }

    // ---- painting ----
    void alternateRowsAndSecondPass()
    {
        Fixture f;
        // Rows 4 and 5 are added empty and then get an item in column 0 only.
        f.model.setRowCount(6);
        for (int row = 4; row < 6; ++row)
            f.model.setItem(row, 0, new QStandardItem(QStringLiteral("r%1").arg(row)));
        auto *recorder = new RecordingDelegate(&f.view);
        f.view.setItemDelegate(recorder);
        QVERIFY(f.show());
        f.view.selectionModel()->select(f.model.index(3, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Earlier paints were recorded before the selection existed, so they are dropped.
        recorder->alternate.clear();
        recorder->otherRows.clear();
        f.view.viewport()->repaint();
        // value gives false for a row that was never recorded as well, so the otherRows check
        // below is what shows that all six rows were visited.
        QCOMPARE(recorder->alternate.value(0), false);
        QCOMPARE(recorder->alternate.value(1), true);
        QCOMPARE(recorder->alternate.value(2), false);
        // Selected, though odd.
        QCOMPARE(recorder->alternate.value(3), false);
        QCOMPARE(recorder->alternate.value(5), true);
        QCOMPARE(recorder->otherRows, (QSet<int>{0, 1, 2, 3, 4, 5}));
        QVERIFY(!recorder->showGridLine);
    }

    void hoveredRowIsNotAlternate()
    {
        Fixture f;
        auto *recorder = new RecordingDelegate(&f.view);
        f.view.setItemDelegate(recorder);
        QVERIFY(f.show());
        const QPoint pos = f.centre(1);
        // The hover is sent straight to the viewport, where item views track it. sendEvent returns
        // after it is handled, so the row already counts as hovered when the repaint starts.
        QHoverEvent hover(QEvent::HoverMove, pos, pos);
        QApplication::sendEvent(f.view.viewport(), &hover);
        recorder->alternate.clear();
        f.view.viewport()->repaint();
        // The default of true makes the check fail if row 1 was not painted at all.
        QCOMPARE(recorder->alternate.value(1, true), false);
        QCOMPARE(recorder->alternate.value(3), true);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
