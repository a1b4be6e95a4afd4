/*
 * Exercises a tree item on its own and then the Qt model built over such items, using signal spies
 * and a destruction counter as witnesses. Two helpers carry the column checks: one builds an item
 * from a list of strings, the other reads an item back as such a list, so a shift of columns shows
 * in a single comparison. The tests build their own items and models and share no tree. An item
 * made with new belongs to the tree once an insertion succeeds; after a refused insertion the test
 * still owns it and may offer it again or delete it.
 */
#include "common/TestSupport.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Tovalin;

namespace {

// Texts of an item's columns, in order ("" for an empty column).
QStringList texts(const CTreeViewItem *item)
{
    QStringList result;
    // An unset column reads as an invalid QVariant, whose toString() is empty, so unset columns
    // and columns set to "" look the same here.
    for (int column = 0; column < item->ColumnCount(); ++column)
        result << item->data(column, Qt::DisplayRole).toString();
    return result;
}

// Columns are written from 0 upwards, so {"a", "b"} gives ColumnCount() 2 and an empty list gives
// an item without columns. The item has no parent yet: the caller must insert or delete it.
CTreeViewItem *itemWith(const QStringList &values)
{
    auto *item = new CTreeViewItem;
    for (int column = 0; column < values.size(); ++column)
        item->SetText(column, values.at(column));
    return item;
}

// Counts an item's destructions, to catch a double delete or a leak.
struct CountedItem : CTreeViewItem {
    // The counter belongs to the test and must outlive the item, so tests declare it ahead of the
    // model that will delete the item.
    explicit CountedItem(int *deleted) : m_deleted(deleted) {}
    ~CountedItem() override { ++*m_deleted; }
    int *m_deleted;
};

} // namespace

class TestTreeViewModel : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record only registered argument types, and headerDataChanged passes a
    // Qt::Orientation first.
    void initTestCase() { qRegisterMetaType<Qt::Orientation>(); }

    // ---- the item ----
    void newItemIsEmpty()
    {
        CTreeViewItem item;
        QCOMPARE(item.ColumnCount(), 0);
        QCOMPARE(item.ChildCount(), 0);
        // Without a parent the number is 0; an item whose parent does not list it gives -1
        // instead, as childList() checks.
        QCOMPARE(item.ChildNumber(), 0);
        QVERIFY(!item.parent());
        QCOMPARE(int(item.GetFlags(0)), 57);
        QVERIFY(!item.Child(0));
        QVERIFY(!item.Child(-1));
    }

    void setDataGrowsColumns()
    {
        CTreeViewItem item;
        // Writing column 3 of an empty item creates columns 0 to 3, and 0 to 2 hold invalid values
        // until they are set.
        item.SetText(3, QStringLiteral("d"));
        QCOMPARE(item.ColumnCount(), 4);
        QVERIFY(!item.data(0, Qt::DisplayRole).isValid());
        QCOMPARE(item.data(3, Qt::DisplayRole).toString(), QStringLiteral("d"));
        // Reading outside the columns gives an invalid value and, unlike writing, does not grow
        // the item.
        QVERIFY(!item.data(4, Qt::DisplayRole).isValid());
        QVERIFY(!item.data(-1, Qt::DisplayRole).isValid());
        QVERIFY(!item.SetData(-1, Qt::DisplayRole, 1));
        QCOMPARE(item.ColumnCount(), 4);
    }

    void editAndDisplayAreOneValue()
    {
        CTreeViewItem item;
        QVERIFY(item.SetData(0, Qt::EditRole, QStringLiteral("edit")));
        QCOMPARE(item.data(0, Qt::DisplayRole).toString(), QStringLiteral("edit"));
        // The second write goes the other way round, because mapping only one of the two roles
        // would pass the first check.
        item.SetText(0, QStringLiteral("display"));
        QCOMPARE(item.data(0, Qt::EditRole).toString(), QStringLiteral("display"));
    }

    void flags()
    {
        CTreeViewItem item;
        item.SetFlags(1, Qt::ItemIsEditable | Qt::ItemIsEnabled);
        QCOMPARE(item.GetFlags(1), Qt::ItemIsEditable | Qt::ItemIsEnabled);
        // Flags are kept among the ordinary role data, as an int under the role just below
        // Qt::UserRole.
        QCOMPARE(item.data(1, Qt::UserRole - 1).toInt(), int(Qt::ItemIsEditable | Qt::ItemIsEnabled));
        item.SetEnabled(1, false);
        QCOMPARE(item.GetFlags(1), Qt::ItemFlags(Qt::ItemIsEditable));
        // Column 0 has no flags of its own, so disabling starts from the default 57 and not from
        // zero: 57 without the enabled bit, 32, is 25.
        item.SetEnabled(0, false);
        QCOMPARE(int(item.GetFlags(0)), 57 & ~int(Qt::ItemIsEnabled));
    }

    void typedSettersAndGetters()
    {
        CTreeViewItem item;
        item.SetTextColor(0, Qt::red);
        item.SetBackground(1, QBrush(Qt::blue));
        item.SetTextAlignment(2, Qt::AlignRight);
        // The bool has to become Qt::Checked, which is 2; storing true as 1 would read back as
        // Qt::PartiallyChecked.
        item.SetCheckBoxState(3, true);
        item.SetCheckBoxState(4, Qt::PartiallyChecked);
        item.SetToolTip(5, QStringLiteral("tip"));
        QCOMPARE(item.TextColor(0), QColor(Qt::red));
        // Text colour and foreground are one value, readable as a colour or as a brush.
        QCOMPARE(item.Foreground(0).color(), QColor(Qt::red));
        QCOMPARE(item.BackgroundColor(1), QColor(Qt::blue));
        QCOMPARE(item.TextAlignment(2), int(Qt::AlignRight));
        QCOMPARE(item.checkState(3), Qt::Checked);
        QCOMPARE(item.data(3, Qt::CheckStateRole).userType(), int(QMetaType::Int));
        QCOMPARE(item.checkState(4), Qt::PartiallyChecked);
        QCOMPARE(item.data(5, Qt::ToolTipRole).toString(), QStringLiteral("tip"));
        QCOMPARE(item.font(0), QFont());
    }

    void childList()
    {
        CTreeViewItem parent;
        auto *loose = new CTreeViewItem;
        // A position may equal the number of children but not exceed it, so 1 fails on an empty
        // list. The refused item stays with the caller, which is why the next line can offer it
        // again.
        QVERIFY(!parent.InsertChild(1, loose));
        QVERIFY(parent.InsertChild(0, loose));
        // InsertChild leaves the parent pointer alone.
        QVERIFY(!loose->parent());
        // Unlike InsertChild, this creates the two items itself and sets their parent. The 5 does
        // not show in their ColumnCount(), which stays 0.
        QVERIFY(parent.InsertChildren(1, 2, 5));
        QCOMPARE(parent.ChildCount(), 3);
        QCOMPARE(parent.Child(1)->parent(), &parent);
        QCOMPARE(parent.Child(1)->ColumnCount(), 0);
        QCOMPARE(parent.Child(2)->ChildNumber(), 2);
        // Zero items at a valid position counts as success here, whereas the model's insertRows()
        // refuses a count of zero.
        QVERIFY(parent.InsertChildren(0, 0, 0));
        QVERIFY(!parent.InsertChildren(4, 1, 0));
        // The list now reads loose, two blank items, x, y, so index 4 is y. InsertChilds sets the
        // parent of what it takes.
        QVERIFY(parent.InsertChilds(3, {itemWith({"x"}), itemWith({"y"})}));
        QCOMPARE(texts(parent.Child(4)), QStringList{"y"});
        QCOMPARE(parent.Child(4)->parent(), &parent);
        QCOMPARE(parent.GetListIndex().size(), 5);

        // The whole range must exist: 4 + 2 goes past the five children, and nothing is removed,
        // not even the one child that is in range.
        QVERIFY(!parent.RemoveChildren(4, 2));
        QVERIFY(!parent.RemoveChildren(-1, 1));
        QVERIFY(parent.RemoveChildren(3, 2));
        QCOMPARE(parent.ChildCount(), 3);

        // The constructor records the parent without adding the item to the parent's list, so the
        // search for its number fails with -1.
        CTreeViewItem orphan(&parent);
        QCOMPARE(orphan.ChildNumber(), -1);
    }

    void childListRefusesWhatItWouldDeleteTwice()
    {
        Test::WarningCollector warnings;
        CTreeViewItem parent;
        auto *child = new CTreeViewItem;
        QVERIFY(parent.InsertChilds(0, {child}));
        QVERIFY(!parent.InsertChild(0, nullptr));
        QVERIFY(!parent.InsertChild(0, child));
        // An item under itself, or an ancestor under its descendant as in the next line, would
        // close a cycle in which each deletes the other.
        QVERIFY(!parent.InsertChild(0, &parent));
        QVERIFY(!child->InsertChild(0, &parent));
        auto *fresh = new CTreeViewItem;
        // A duplicate rejects the whole list: the count stays 1 and fresh is not taken even once,
        // so the test deletes it at the end.
        QVERIFY(!parent.InsertChilds(0, {fresh, fresh}));
        QCOMPARE(parent.ChildCount(), 1);
        QVERIFY(warnings.contains(QStringLiteral("CTreeViewItem::InsertChild: null item")));
        delete fresh;
    }

    void insertColumnsShiftsValues()
    {
        CTreeViewItem item;
        item.SetText(0, "A");
        item.SetText(1, "B");
        item.SetText(2, "C");
        // Column 0 stays, B moves from 1 to 3 and C from 2 to 4, leaving two blanks between.
        QVERIFY(item.InsertColumns(1, 2));
        QCOMPARE(texts(&item), (QStringList{"A", "", "", "B", "C"}));
        // With five columns, position 5 would append; 6 would leave a gap and is refused.
        QVERIFY(!item.InsertColumns(6, 1));
        QVERIFY(!item.InsertColumns(0, 0));
        QVERIFY(!item.InsertColumns(-1, 1));
        QVERIFY(item.RemoveColumns(1, 2));
        QCOMPARE(texts(&item), (QStringList{"A", "B", "C"}));
        QVERIFY(!item.RemoveColumns(2, 2));
        QVERIFY(!item.RemoveColumns(0, 0));
    }

    // A descendant shorter than the range still shifts what it has, and its
    // own children are reached.
    void columnChangesReachShortDescendants()
    {
        CTreeViewItem root;
        // One text in column 3 gives the root four columns. The ranges below are valid for the
        // root, while the child with two columns covers them only in part.
        root.SetText(3, "R3");
        auto *shortChild = itemWith({"a", "b"});
        auto *grandChild = itemWith({"g0", "g1", "g2", "g3"});
        QVERIFY(root.InsertChilds(0, {shortChild}));
        QVERIFY(shortChild->InsertChilds(0, {grandChild}));

        QVERIFY(root.InsertColumns(1, 1));
        QCOMPARE(texts(shortChild), (QStringList{"a", "", "b"}));
        QCOMPARE(texts(grandChild), (QStringList{"g0", "", "g1", "g2", "g3"}));

        // The root now has five columns and loses 1 to 3, keeping 0 and 4. The short child has
        // only 1 and 2 of that range and keeps "a"; the grandchild loses the blank, g1 and g2.
        QVERIFY(root.RemoveColumns(1, 3));
        QCOMPARE(texts(shortChild), QStringList{"a"});
        QCOMPARE(texts(grandChild), (QStringList{"g0", "g3"}));
        QCOMPARE(texts(&root), (QStringList{"", "R3"}));
    }

    // ---- the model ----
    void newModel()
    {
        CTreeViewModel model;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        // The header has an alignment for sections that nothing was stored for, in both
        // orientations.
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(model.headerData(7, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 129);
        // An invalid index stands for the root item, so this is the default an item reports.
        QCOMPARE(int(model.flags(QModelIndex())), 57);
        QCOMPARE(model.GetItem(QModelIndex()), model.RootItem());
        QVERIFY(!model.index(0, 0).isValid());
    }

    void setDataAnnouncesEveryStore()
    {
        CTreeViewModel model;
        // The new row has no columns at all, yet index(0, 1) below is valid and the first write
        // creates columns 0 and 1.
        model.insertRows(0, 1);
        const QModelIndex cell = model.index(0, 1);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(cell, QStringLiteral("v"), Qt::EditRole));
        // Storing an equal value is announced again: setData does not compare with the old value,
        // hence two signals.
        QVERIFY(model.setData(cell, QStringLiteral("v"), Qt::EditRole));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
        // In Qt an empty role list means that any role may have changed.
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
        // One pair, however often it was set.
        QCOMPARE(model.GetItem(cell)->ColumnCount(), 2);
        QCOMPARE(model.data(cell, Qt::DisplayRole).toString(), QStringLiteral("v"));

        // GetItem() maps an invalid index to the root, but reading and writing through one is
        // refused, and no signal goes out.
        QVERIFY(!model.setData(QModelIndex(), 1, Qt::DisplayRole));
        QCOMPARE(changed.count(), 2);
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    void flatTowardsViews()
    {
        CTreeViewModel model;
        auto *top = itemWith({"top"});
        QVERIFY(model.insertRow(top, 0));
        auto *child = itemWith({"child"});
        QVERIFY(model.insertRow(child, 0, model.index(0, 0)));
        // index() gives no child rows although rowCount() reports one. Children are reached
        // through index(item, column) instead, as below.
        QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
        QCOMPARE(model.rowCount(model.index(0, 0)), 1);

        const QModelIndex childIndex = model.index(child, 3);
        QCOMPARE(childIndex.row(), 0);
        QCOMPARE(childIndex.column(), 3);
        QCOMPARE(model.GetItem(childIndex), child);
        // The parent index is in column 0 even though the child was asked for in column 3; Qt
        // models keep to this so that equal parents compare equal.
        QCOMPARE(model.parent(childIndex), model.index(0, 0));
        QCOMPARE(model.parent(childIndex).column(), 0);
        QVERIFY(!model.parent(model.index(0, 0)).isValid());
        QVERIFY(!model.index(nullptr, 0).isValid());
        QVERIFY(!model.index(model.RootItem(), 0).isValid());
        // An item outside this model's tree gets no index, like a null pointer or the root.
        CTreeViewItem stray;
        QVERIFY(!model.index(&stray, 0).isValid());
        // Any column is answered.
        QVERIFY(model.index(0, 9).isValid());
    }

    void headerData()
    {
        CTreeViewModel model;
        QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name")));
        QVERIFY(model.setHeaderData(1, Qt::Horizontal, 120, InitialColumnWidthRole));
        const QVariant width = model.headerData(1, Qt::Horizontal, InitialColumnWidthRole);
        // The width went in as an int and comes out as a double, so readers of this role can rely
        // on one type.
        QCOMPARE(width.userType(), int(QMetaType::Double));
        QCOMPARE(width.toDouble(), 120.0);
        QCOMPARE(header.count(), 2);
        QCOMPARE(header.at(1).at(1).toInt(), 1);

        // Only horizontal headers are stored. The refused call must not touch section 0 of the
        // horizontal header either, and emits nothing.
        QVERIFY(!model.setHeaderData(0, Qt::Vertical, QStringLiteral("Other")));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QCOMPARE(header.count(), 2);
        QVERIFY(!model.setHeaderData(-1, Qt::Horizontal, QStringLiteral("x")));
    }

    // Header data beyond the columns adds them, announced like any insertion,
    // so a proxy's mapping keeps up.
    void headerBeyondColumnsIsAnnounced()
    {
        CTreeViewModel model;
        QSortFilterProxyModel proxy;
        // The proxy is attached while the model is still empty, so all it knows of rows and
        // columns comes from the model's signals.
        proxy.setSourceModel(&model);
        model.insertRows(0, 2);
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        // Section 2 of a model without columns adds 0, 1 and 2 in a single announcement, so first
        // is 0 and last is 2.
        QVERIFY(model.setHeaderData(2, Qt::Horizontal, QStringLiteral("C")));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(proxy.columnCount(), 3);
        QVERIFY(model.setData(model.index(1, 2), QStringLiteral("v")));
        QCOMPARE(proxy.index(1, 2).data().toString(), QStringLiteral("v"));
    }

    void insertRowSetsParentAndOwns()
    {
        int deleted = 0;
        {
            CTreeViewModel model;
            auto *item = new CountedItem(&deleted);
            // Row 1 of an empty model is past the end. A refusal takes no ownership, so the same
            // item goes in two lines below.
            QVERIFY(!model.insertRow(item, 1));
            QVERIFY(!model.insertRow(item, -1));
            QVERIFY(model.insertRow(item, 0));
            QCOMPARE(item->parent(), model.RootItem());
            // The second item takes row 0 and pushes the first to row 1. Removing row 0 then
            // deletes only the second; the first dies with the model at the end of the scope.
            QVERIFY(model.insertRow(new CountedItem(&deleted), 0));
            QCOMPARE(model.index(item, 0).row(), 1);
            QVERIFY(model.removeRows(0, 1));
            QCOMPARE(deleted, 1);
        }
        QCOMPARE(deleted, 2);
    }

    void insertRowsTakesAList()
    {
        CTreeViewModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVERIFY(model.insertRows(0, {itemWith({"a"}), itemWith({"b"})}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        QCOMPARE(model.GetItem(model.index(1, 0))->parent(), model.RootItem());
        // The rows become a, blank, blank, b, which moves b from row 1 to row 3.
        QVERIFY(model.insertRows(1, 2));
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.GetItem(model.index(3, 0))->data(0, Qt::DisplayRole).toString(), QStringLiteral("b"));
        QVERIFY(!model.insertRows(5, 1));
        QVERIFY(!model.insertRows(0, 0));
        QVERIFY(!model.insertRows(-1, 1));
        QCOMPARE(inserted.count(), 2);
    }

    // Lists that would crash or delete an item twice are refused, and
    // nothing is announced.
    void insertRowsRefusesUnsafeLists_data()
    {
        // Qt Test runs insertRowsRefusesUnsafeLists() once for each row here; the number picks the
        // case in its switch, and 0 leaves the list empty.
        QTest::addColumn<int>("kind");
        QTest::newRow("empty") << 0;
        QTest::newRow("null item") << 1;
        QTest::newRow("listed by a parent") << 2;
        QTest::newRow("listed twice") << 3;
        QTest::newRow("the root") << 4;
    }

    void insertRowsRefusesUnsafeLists()
    {
        QFETCH(int, kind);
        Test::WarningCollector warnings;
        int deleted = 0;
        // Made outside the model's scope, so that its survival after the model is gone shows it
        // was never adopted.
        auto *fresh = new CountedItem(&deleted);
        {
            CTreeViewModel model;
            auto *listed = new CountedItem(&deleted);
            QVERIFY(model.insertRow(listed, 0));
            QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
            QList<CTreeViewItem *> items;
            switch (kind) {
            // In cases 1 to 3 the good item comes first, so a check made while inserting would
            // already have given it a parent. The list must be judged as a whole beforehand.
            case 1: items = {fresh, nullptr}; break;
            case 2: items = {fresh, listed}; break;
            case 3: items = {fresh, fresh}; break;
            case 4: items = {model.RootItem()}; break;
            default: break;
            }
            QVERIFY(!model.insertRows(0, items));
            QVERIFY(!model.insertRow(kind == 2 ? listed : nullptr, 0));
            QCOMPARE(aboutToInsert.count(), 0);
            QCOMPARE(model.rowCount(), 1);
            QVERIFY(!fresh->parent());
        }
        // Only the listed item went with the model.
        QCOMPARE(deleted, 1);
        delete fresh;
        QCOMPARE(deleted, 2);
    }

    void removeRows()
    {
        CTreeViewModel model;
        model.insertRows(0, 3);
        QVERIFY(!model.removeRows(2, 2));
        QVERIFY(!model.removeRows(0, 0));
        QVERIFY(!model.removeRows(-1, 1));
        QVERIFY(model.removeRows(1, 2));
        QCOMPARE(model.rowCount(), 1);
    }

    void columnsReachEveryItem()
    {
        CTreeViewModel model;
        QVERIFY(model.insertColumns(0, 3));
        QVERIFY(!model.insertColumns(5, 1));
        QVERIFY(!model.insertColumns(0, 0));
        // Both items go in after the model has three columns, and top has just two, so the later
        // changes must cope with rows of unequal length.
        auto *top = itemWith({"a", "b"});
        auto *child = itemWith({"c0", "c1", "c2"});
        QVERIFY(model.insertRow(top, 0));
        QVERIFY(model.insertRow(child, 0, model.index(0, 0)));
        QVERIFY(model.insertColumns(1, 1));
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(texts(top), (QStringList{"a", "", "b"}));
        QCOMPARE(texts(child), (QStringList{"c0", "", "c1", "c2"}));
        QVERIFY(!model.removeColumns(2, 3));
        // The model has columns 0 to 3 and loses 2 and 3. The child is reached as well, although
        // index(row, column, parent) gives no way to it.
        QVERIFY(model.removeColumns(2, 2));
        QCOMPARE(texts(top), (QStringList{"a", ""}));
        QCOMPARE(texts(child), (QStringList{"c0", ""}));
    }

    void removingEveryColumnRemovesEveryRow()
    {
        int deleted = 0;
        CTreeViewModel model;
        model.insertColumns(0, 2);
        model.insertRow(new CountedItem(&deleted), 0);
        model.insertRow(new CountedItem(&deleted), 1);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Without columns there is nothing left to show in a row, so both items are deleted too,
        // announced as one removal.
        QVERIFY(model.removeColumns(0, 2));
        QCOMPARE(model.columnCount(), 0);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(deleted, 2);
    }

    void clearKeepsHeader()
    {
        int deleted = 0;
        CTreeViewModel model;
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        model.insertRow(new CountedItem(&deleted), 0);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.Clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        // The item is deleted during Clear(), not later with the model.
        QCOMPARE(deleted, 1);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        // Clearing an empty model still resets, so views are told each time.
        model.Clear();
        QCOMPARE(reset.count(), 2);
    }
};

QTEST_MAIN(TestTreeViewModel)
#include "tst_treeviewmodel.moc"
