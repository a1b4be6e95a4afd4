/*
 * Checks CCombination_Model, which shows several source models one after the other, either at the
 * top level or under the single row of a root model. The early tests cover adding, removing and
 * mapping; the later ones change a source and check the signals, the persistent indexes and the
 * rows that result. expected() builds the right answer straight from the sources while shown()
 * walks the combination, so comparing the two catches errors in the index mapping.
 * QAbstractItemModelTester watches many of the tests and aborts on an inconsistent signal or
 * index. The scripted test replays a table of changes on the same Fixture with and without a root.
 */
#include "itemviews/Combination_Model.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStringListModel>
#include <QtGui/QColor>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using namespace Tovalin;

// QtTest runs the private slots as tests and calls a slot named with the _data suffix first, to
// fill the table for its partner.
class TestCombinationModel : public QObject
{
    Q_OBJECT

private slots:
    void refusesModelsWithoutColumns();
    void refusals();
    void blocksFollowEachOther();
    void underARootRow();
    void rootWithTwoRowsGivesOneRow();
    void insertInFront();
    void removeFirstModel();
    void wrongModelWarns();
    void keyMapping();
    void keywordColour();
    void flagsFollowMapping();
    void setDataGoesToSource();
    void headerWidthToRootAndSources();

    void sourceInsertMovesLaterBlocks();
    void sourceRemovalBeforeSourceSignal();
    void sourceDataChangedToLastColumn();
    void sourceDestroyed();
    void rootRowRemovalDropsSources();
    void rootDestroyed();
    void invalidInsertResets();
    void droppedModelsChangeNothing();
    void sortKeepsPersistentIndexes();
    void movesAreMoves();
    void deepWalkMapsBothWays();
    void cellReadJustBeforeAChange_data();
    void cellReadJustBeforeAChange();
    void firstChildIsAnnounced_data();
    void firstChildIsAnnounced();

    void scripted_data();
    void scripted();
};

namespace {

// Column 0 holds the plain text and later columns add their number, so row("a", 3) gives a, a/1
// and a/2. A value read from the wrong column is then visible in its text.
QList<QStandardItem *> row(const QString &text, int columns = 2)
{
    QList<QStandardItem *> items;
    for (int c = 0; c < columns; ++c)
        items << new QStandardItem(c == 0 ? text : text + QStringLiteral("/%1").arg(c));
    return items;
}

QStandardItemModel *listModel(const QString &prefix, int rows, QObject *parent = nullptr)
{
    auto *model = new QStandardItemModel(parent);
    // Two columns per row, named by prefix and row: a0, a1 and so on. The name tells which source
    // and which row a cell of the combination came from.
    for (int r = 0; r < rows; ++r)
        model->appendRow(row(prefix + QString::number(r)));
    return model;
}

// Four rows with three children each, the first child with two of its own.
QStandardItemModel *treeModel(const QString &prefix, QObject *parent = nullptr)
{
    // Names spell out the path: t1 is the second top row, t1.2 its third child and t1.0.1 the
    // second child of t1.0. With 4, 12 and 8 rows on the three levels a tree has 24 rows.
    auto *model = new QStandardItemModel(parent);
    for (int r = 0; r < 4; ++r) {
        const QString name = prefix + QString::number(r);
        QList<QStandardItem *> top = row(name);
        for (int c = 0; c < 3; ++c) {
            const QString childName = name + QLatin1Char('.') + QString::number(c);
            QList<QStandardItem *> child = row(childName);
            if (c == 0) {
                child.first()->appendRow(row(childName + QStringLiteral(".0")));
                child.first()->appendRow(row(childName + QStringLiteral(".1")));
            }
            top.first()->appendRow(child);
        }
        model->appendRow(top);
    }
    return model;
}

void dump(const QAbstractItemModel *model, const QModelIndex &parent, int depth, QStringList &out)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        // The depth goes in front of the text, so an item shown under the wrong parent level gives
        // a different string: a0 is 0:a0 at the top and 1:a0 below a root row.
        out << QString::number(depth) + QLatin1Char(':') + index.data().toString();
        dump(model, index, depth + 1, out);
    }
}

// What the combination model must show: the root row, if any, over the
// sources' trees one after another.
QStringList expected(const CCombination_Model &model)
{
    QStringList out;
    QAbstractItemModel *root = model.GetRootModel();
    int depth = 0;
    if (root->rowCount() > 0) {
        // Just row 0 of the root is taken, because the combination shows a single root row however
        // many the root model has. The sources then move one level down.
        out << QStringLiteral("0:") + root->index(0, 0).data().toString();
        depth = 1;
    }
    QVector<QAbstractItemModel *> sources;
    model.GetAllModels(sources);
    for (QAbstractItemModel *source : sources)
        dump(source, QModelIndex(), depth, out);
    return out;
}

QStringList shown(const CCombination_Model &model)
{
    QStringList out;
    dump(&model, QModelIndex(), 0, out);
    return out;
}

// A source that reports inserted rows it does not have.
class MisreportingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    void reportRowsBeyond()
    {
        // With one real row it reports rows 6 and 7. Nothing is inserted, so the combination has
        // no rows it could announce.
        beginInsertRows(QModelIndex(), rowCount() + 5, rowCount() + 6);
        endInsertRows();
    }
};

// Top-level rows with children of their own, added one at a time; no
// children at first. A plain model: it answers only what it must.
class GrowingTree : public QAbstractItemModel
{
public:
    // Holds one child count per top row, starting at zero.
    explicit GrowingTree(int rows) : m_children(rows, 0) {}
    void addChild(int parentRow)
    {
        const int row = m_children[parentRow];
        // The old count is the row of the new child, and it has to be announced before the count
        // is raised. The first call for a parent gives row 0, the second row 1.
        beginInsertRows(index(parentRow, 0), row, row);
        ++m_children[parentRow];
        endInsertRows();
    }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (!hasIndex(row, column, parent))
            return QModelIndex();
        // The internal id carries the parent: 0 for a top row, otherwise the parent's row plus
        // one. A child of row 1 gets the id 2. The shift by one keeps children of row 0 apart from
        // top rows.
        return createIndex(row, column, quintptr(parent.isValid() ? parent.row() + 1 : 0));
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return QModelIndex();
        // Undoes the shift: id 2 leads back to top row 1. The parent is given in column 0, as Qt
        // expects of tree models.
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        if (!parent.isValid())
            return m_children.size();
        // Only column 0 of a top row has children; a child, whose id is not 0, is a leaf.
        return parent.internalId() == 0 && parent.column() == 0 ? m_children[parent.row()] : 0;
    }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return QVariant();
        if (index.internalId() == 0)
            return QStringLiteral("g%1/%2").arg(index.row()).arg(index.column());
        // The id minus one is the parent's row, so the second child of row 1 reads g1.1/0 in
        // column 0.
        return QStringLiteral("g%1.%2/%3").arg(index.internalId() - 1).arg(index.row()).arg(index.column());
    }

private:
    QVector<int> m_children;
};

// Four different sources for one combination: a deep tree, a flat list, a string list with a
// single column, and a sorting and filtering proxy. Their blocks start at rows 0, 4, 9 and 13.
// Adding the sources is left to addAll(), so a test can attach its watchers before or after.
struct Fixture
{
    QStandardItemModel root;
    QStringListModel strings;
    QStandardItemModel filtered;
    QSortFilterProxyModel filter;
    QStandardItemModel front;
    // Declared after the root and the member sources, so it is destroyed before them and drops
    // them while they still exist.
    CCombination_Model model;
    // The combination owns these two as QObject children. The QPointers turn null when a script
    // deletes the models.
    QPointer<QStandardItemModel> tree;
    QPointer<QStandardItemModel> list;

    explicit Fixture(bool withRoot)
    {
        if (withRoot) {
            root.appendRow(row(QStringLiteral("Root")));
            // The root has to be set before a source is added, and it brings the two columns with
            // it.
            model.SetRootModel(&root);
        } else {
            // Without a root the columns must be set by hand, since a combination with no columns
            // refuses sources.
            model.SetColumnCount(2);
        }
        tree = treeModel(QStringLiteral("t"), &model);
        list = listModel(QStringLiteral("l"), 5, &model);
        strings.setStringList({QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")});
        for (const char *name : {"cam 1", "door", "cam 2", "gate"})
            filtered.appendRow(new QStandardItem(QString::fromLatin1(name)));
        // A proxy as source reports changes in filtering and sorting as its own row and layout
        // signals, which a plain item model would not send in this way.
        filter.setSourceModel(&filtered);
        front.appendRow(row(QStringLiteral("f0")));
        front.appendRow(row(QStringLiteral("f1")));
    }
    void addAll()
    {
        model.AddModel(tree);
        model.AddModel(list);
        model.AddModel(&strings);
        model.AddModel(&filter);
    }
};

// Two list models shown one after the other: a0.. then b0...
struct TwoLists
{
    CCombination_Model model;
    QStandardItemModel *first;
    QStandardItemModel *second;
    // The defaults give a0, a1, a2 at rows 0 to 2 and b0, b1 at rows 3 and 4. The combination owns
    // both lists.
    explicit TwoLists(int columns, int firstRows = 3, int secondRows = 2)
    {
        model.SetColumnCount(columns);
        first = listModel(QStringLiteral("a"), firstRows, &model);
        second = listModel(QStringLiteral("b"), secondRows, &model);
        model.AddModel(first);
        model.AddModel(second);
    }
};

using Script = std::function<void(Fixture &)>;

QHash<QString, Script> &scripts()
{
    // The test table carries the name of a script, and scripted() looks the function up here.
    // scripted_data() must therefore run first to fill the map, which QtTest takes care of.
    static QHash<QString, Script> all;
    return all;
}

} // namespace

void TestCombinationModel::refusesModelsWithoutColumns()
{
    CCombination_Model model;
    QStandardItemModel *source = listModel(QStringLiteral("a"), 3, &model);
    // The column count is still 0, so the same model is refused here and accepted once a column
    // exists.
    QVERIFY(!model.AddModel(source));
    model.SetColumnCount(1);
    QCOMPARE(model.columnCount(), 1);
    QVERIFY(model.AddModel(source));
    QCOMPARE(model.rowCount(), 3);
}

void TestCombinationModel::refusals()
{
    CCombination_Model model;
    model.SetColumnCount(1);
    QStandardItemModel *source = listModel(QStringLiteral("a"), 3, &model);
    QVERIFY(!model.AddModel(nullptr));
    // With no model added yet 0 is the only valid position, so 1 and -1 are both refused.
    QVERIFY(!model.InsertModel(1, source));
    QVERIFY(!model.InsertModel(-1, source));
    QVERIFY(model.AddModel(source));
    QVERIFY(!model.AddModel(source));
    // ignoreMessage() has to be called before the message appears, and the test fails if it never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "CCombination_Model::InsertModel: a model cannot show itself");
    QVERIFY(!model.AddModel(&model));
    QVERIFY(!model.RemoveModel(nullptr));
    QVERIFY(!model.RemoveModel(&model));
    QCOMPARE(model.GetModelCount(), 1);
    QVERIFY(!model.GetModel(1));
    QVERIFY(!model.GetModel(-1));
    // The combination takes its rows from its sources and has no way to add or remove rows itself.
    QVERIFY(!model.insertRows(0, 1));
    QVERIFY(!model.removeRows(0, 1));
    QVERIFY(!model.index(0, 1).isValid());
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
}

void TestCombinationModel::blocksFollowEachOther()
{
    TwoLists f(2);
    QCOMPARE(f.model.GetModelCount(), 2);
    QCOMPARE(f.model.rowCount(), 5);
    QCOMPARE(shown(f.model), (QStringList{"0:a0", "0:a1", "0:a2", "0:b0", "0:b1"}));
    // Row 3 minus the three rows of the first block is row 0 of the second.
    QCOMPARE(f.model.MapToSource(f.model.index(3, 0)), f.second->index(0, 0));
    QCOMPARE(f.model.MapToSource(f.model.index(4, 1)), f.second->index(1, 1));
    QCOMPARE(f.model.MapFromSource(f.second->index(1, 1)), f.model.index(4, 1));
    QCOMPARE(f.model.GetModelByProxyIndex(f.model.index(4, 0)), f.second);
    QCOMPARE(f.model.GetModelByProxyIndex(f.model.index(2, 0)), f.first);
    QVector<QAbstractItemModel *> all;
    f.model.GetAllModels(all);
    QCOMPARE(all, (QVector<QAbstractItemModel *>{f.first, f.second}));
    QCOMPARE(f.model.GetModel(1), f.second);
}

void TestCombinationModel::underARootRow()
{
    QStandardItemModel root;
    root.appendRow(row(QStringLiteral("Root")));
    CCombination_Model model;
    model.SetRootModel(&root);
    QCOMPARE(model.GetRootModel(), &root);
    QStandardItemModel *first = listModel(QStringLiteral("a"), 3, &model);
    QStandardItemModel *second = listModel(QStringLiteral("b"), 2, &model);
    model.AddModel(first);
    model.AddModel(second);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex rootRow = model.index(0, 0);
    // Cell 1 of the root item is named Root/1, yet the combination shows the text of column 0
    // there too.
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Root"));
    QCOMPARE(rootRow.data().toString(), QStringLiteral("Root"));
    QCOMPARE(model.rowCount(rootRow), 5);
    QCOMPARE(model.index(3, 0, rootRow).parent(), rootRow);
    QCOMPARE(model.index(3, 0, rootRow).data().toString(), QStringLiteral("b0"));
    QCOMPARE(model.MapToSource(rootRow), root.index(0, 0));
    // An invalid source index stands for the parent of a source's top rows. Under a root that
    // parent is the root row and not the invisible root.
    QCOMPARE(model.MapFromSource(QModelIndex()), rootRow);
    // A root set late is ignored.
    QStandardItemModel other;
    model.SetRootModel(&other);
    QCOMPARE(model.GetRootModel(), &root);
}

void TestCombinationModel::rootWithTwoRowsGivesOneRow()
{
    QStandardItemModel root;
    root.appendRow(row(QStringLiteral("R0")));
    root.appendRow(row(QStringLiteral("R1")));
    CCombination_Model model;
    model.SetRootModel(&root);
    // A second root row is left out, so sources hang below row 0 without doubt about which row is
    // meant.
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.index(1, 0).isValid());
}

void TestCombinationModel::insertInFront()
{
    CCombination_Model model;
    model.SetColumnCount(1);
    QStandardItemModel *first = listModel(QStringLiteral("a"), 3, &model);
    QStandardItemModel *front = listModel(QStringLiteral("f"), 2, &model);
    model.AddModel(first);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(model.InsertModel(0, front));
    // One model gives one signal for its whole block, here rows 0 to 1, and a0 moves from row 0 to
    // row 2.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toModelIndex(), QModelIndex());
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("a0"));
    QCOMPARE(model.GetModel(0), front);
}

void TestCombinationModel::removeFirstModel()
{
    TwoLists f(1);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(f.model.RemoveModel(f.first));
    QCOMPARE(removed.count(), 1);
    // The first block covers rows 0 to 2, after which b0 moves up to row 0.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
    QCOMPARE(f.model.index(0, 0).data().toString(), QStringLiteral("b0"));
    // A removed model is not deleted and no longer followed.
    f.first->appendRow(row(QStringLiteral("a3")));
    QCOMPARE(f.model.rowCount(), 2);
    // Goes away like a removed model as far as the combination is concerned: no rows and no entry
    // are left.
    QVERIFY(f.model.DeleteModel(f.second));
    QCOMPARE(f.model.rowCount(), 0);
    QCOMPARE(f.model.GetModelCount(), 0);
}

void TestCombinationModel::wrongModelWarns()
{
    CCombination_Model model;
    model.SetColumnCount(1);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    QTest::ignoreMessage(QtWarningMsg, "CCombinationModel: index from wrong model passed to ProxyToSource");
    // An index of an unrelated model maps to nothing in either direction instead of being read as
    // a row of the combination.
    QVERIFY(!model.MapToSource(other.index(0, 0)).isValid());
    QVERIFY(!model.MapFromSource(other.index(0, 0)).isValid());
}

void TestCombinationModel::keyMapping()
{
    QStandardItemModel source;
    CCombination_Model model;
    model.SetColumnCount(3);
    source.appendRow(row(QStringLiteral("a"), 3));
    source.item(0, 2)->setToolTip(QStringLiteral("tip"));
    model.AddModel(&source);
    // Sends reads of column 0 in the display role to the tooltip of source column 2. Column 1 has
    // no mapping and still reads its own source cell.
    model.AddMapping(0, Qt::DisplayRole, 2, Qt::ToolTipRole);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("tip"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("a/1"));
}

void TestCombinationModel::keywordColour()
{
    QStandardItemModel source;
    CCombination_Model model;
    model.SetColumnCount(1);
    source.appendRow(new QStandardItem(QStringLiteral("Camera 1")));
    source.appendRow(new QStandardItem(QStringLiteral("Door")));
    source.item(1)->setForeground(QColor(1, 2, 3));
    model.AddModel(&source);
    // The keywords are stored as header data of the column. Lower-case cam matches Camera 1, so
    // letter case does not count.
    model.setHeaderData(0, Qt::Horizontal, QStringList{QStringLiteral("cam")}, KeywordListRole);
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));
    // Door does not contain the keyword and keeps the foreground of its source item, which arrives
    // as a QBrush and not as a QColor.
    QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(1, 2, 3));
}

void TestCombinationModel::flagsFollowMapping()
{
    QStandardItemModel source;
    CCombination_Model model;
    model.SetColumnCount(2);
    source.appendRow(row(QStringLiteral("a")));
    source.item(0, 1)->setFlags(Qt::ItemIsEnabled);
    model.AddModel(&source);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // Takes the flags of column 0 from source column 1. That cell is merely enabled, so column 0
    // stops being editable although its own source cell still is.
    model.AddMapping(0, ItemFlagsRole, 1, 0);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
}

void TestCombinationModel::setDataGoesToSource()
{
    QStandardItemModel root;
    root.appendRow(row(QStringLiteral("Root")));
    QStandardItemModel source;
    CCombination_Model model;
    model.SetRootModel(&root);
    source.appendRow(row(QStringLiteral("a")));
    model.AddModel(&source);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Column 1 of the first source row, which lies below the root row.
    const QModelIndex cell = model.index(0, 1, model.index(0, 0));
    QVERIFY(model.setData(cell, QStringLiteral("b")));
    QCOMPARE(source.item(0, 1)->text(), QStringLiteral("b"));
    // A write to a source comes back as one dataChanged, not as one from the write and another
    // from the source's signal.
    QCOMPARE(changed.count(), 1);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Top")));
    QCOMPARE(root.item(0)->text(), QStringLiteral("Top"));
    QCOMPARE(changed.count(), 2);
    // The second argument is the bottom right corner. A change of the root row reaches to the last
    // column, because the other columns show column 0's text as well.
    QCOMPARE(changed.at(1).at(1).toModelIndex(), model.index(0, 1));
    QVERIFY(!model.setData(QModelIndex(), 1));
}

void TestCombinationModel::headerWidthToRootAndSources()
{
    QStandardItemModel a;
    QStandardItemModel b;
    CCombination_Model model;
    model.SetColumnCount(1);
    a.setColumnCount(1);
    b.setColumnCount(1);
    model.AddModel(&a);
    model.AddModel(&b);
    // QSignalSpy records arguments as variants and can only keep an orientation once its type is
    // registered.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    // The width is given as text, and the three models below must receive it as the number 120.0.
    QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("120"), InitialColumnWidthRole));
    for (QAbstractItemModel *m : {model.GetRootModel(), static_cast<QAbstractItemModel *>(&a),
                                  static_cast<QAbstractItemModel *>(&b)}) {
        const QVariant width = m->headerData(0, Qt::Horizontal, InitialColumnWidthRole);
        QCOMPARE(int(width.type()), int(QVariant::Double));
        QCOMPARE(width.toDouble(), 120.0);
    }
    // Three models are written, but listeners hear of the change once.
    QCOMPARE(header.count(), 1);
    // Section 5 lies beyond the single column.
    QVERIFY(!model.setHeaderData(5, Qt::Horizontal, 1, Qt::DisplayRole));
}

void TestCombinationModel::sourceInsertMovesLaterBlocks()
{
    TwoLists f(1);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    // Two rows go in after a0. The first block grows from 3 to 5 rows, so b0 moves from row 3 to
    // row 5 and must still be traced to the second list.
    f.first->insertRows(1, 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toModelIndex(), QModelIndex());
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(f.model.index(5, 0).data().toString(), QStringLiteral("b0"));
    QCOMPARE(f.model.GetModelByProxyIndex(f.model.index(5, 0)), f.second);
}

void TestCombinationModel::sourceRemovalBeforeSourceSignal()
{
    TwoLists f(1);
    QStringList order;
    connect(&f.model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &parent, int start, int end) {
        order << QStringLiteral("proxy %1 %2 %3").arg(parent.isValid()).arg(start).arg(end);
    });
    // Connected after the combination has attached itself to the source. The order recorded below
    // shows that a listener of the source finds the combination already up to date.
    connect(f.second, &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex &, int start, int end) { order << QStringLiteral("source %1 %2").arg(start).arg(end); });
    f.second->removeRow(0);
    // The proxy line reads: no parent, rows 3 to 3. Row 0 of the second list lies behind the three
    // rows of the first.
    QCOMPARE(order, (QStringList{"proxy 0 3 3", "source 0 0"}));
    QCOMPARE(f.model.index(3, 0).data().toString(), QStringLiteral("b1"));
}

void TestCombinationModel::sourceDataChangedToLastColumn()
{
    TwoLists f(3);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    // The source reports column 1 alone and a single role.
    emit f.second->dataChanged(f.second->index(0, 1), f.second->index(1, 1), {Qt::DisplayRole});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), f.model.index(3, 1));
    // The change is widened to the last column, 2, and the empty role list means that any role may
    // have changed. A mapping can let one source cell feed other columns and roles, so the narrow
    // report could miss some.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), f.model.index(4, 2));
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void TestCombinationModel::sourceDestroyed()
{
    TwoLists f(1);
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList order;
    connect(&f.model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int start, int end) {
        order << QStringLiteral("removed %1 %2").arg(start).arg(end);
    });
    QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    // Deletes a model that was never removed. The combination can no longer ask it for its rows,
    // but must still announce that rows 0 to 2 are gone.
    delete f.first;
    QCOMPARE(order, (QStringList{"removed 0 2"}));
    QCOMPARE(f.model.GetModelCount(), 1);
    QCOMPARE(shown(f.model), (QStringList{"0:b0", "0:b1"}));
}

void TestCombinationModel::rootRowRemovalDropsSources()
{
    Fixture f(true);
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.addAll();
    // Stands ready to take the place of the first root row.
    f.root.appendRow(row(QStringLiteral("Second")));
    f.root.removeRow(0);
    // The sources belong to the removed root row and go with it. The row that moves up starts
    // without children.
    QCOMPARE(f.model.GetModelCount(), 0);
    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(f.model.rowCount(f.model.index(0, 0)), 0);
    QCOMPARE(f.model.index(0, 0).data().toString(), QStringLiteral("Second"));
}

void TestCombinationModel::rootDestroyed()
{
    auto *root = new QStandardItemModel;
    root->appendRow(row(QStringLiteral("Root")));
    QStandardItemModel source;
    CCombination_Model model;
    model.SetRootModel(root);
    source.appendRow(row(QStringLiteral("a")));
    model.AddModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnRootModelDestroyed---");
    delete root;
    QCOMPARE(model.GetModelCount(), 0);
    QCOMPARE(model.rowCount(), 0);
    // After its root is deleted the combination still has a root model, one without columns, so
    // GetRootModel() stays usable and adding sources needs new columns first.
    QVERIFY(model.GetRootModel());
    QCOMPARE(model.columnCount(), 0);
}

void TestCombinationModel::invalidInsertResets()
{
    MisreportingModel source;
    CCombination_Model model;
    model.SetColumnCount(1);
    source.appendRow(new QStandardItem(QStringLiteral("a")));
    model.AddModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A reset invalidates persistent indexes, so this one shows whether the model really went
    // through it.
    QPersistentModelIndex held = model.index(0, 0);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QTest::ignoreMessage(QtWarningMsg, "CCombinationModel: invalid inserted rows reported by source model");
    // The source has one row and claims new rows 6 and 7. Passing that on would break the views,
    // so the combination resets itself and then shows the one real row.
    source.reportRowsBeyond();
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 1);
    QVERIFY(!held.isValid());
    QCOMPARE(shown(model), QStringList{"0:a"});
}

void TestCombinationModel::droppedModelsChangeNothing()
{
    Fixture f(true);
    f.addAll();
    // Drops the four sources along with the root row. They live on, the changes below alter them,
    // and nothing of that may reach the combination.
    f.root.removeRow(0);
    QCOMPARE(f.model.rowCount(), 0);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    f.list->appendRow(row(QStringLiteral("late")));
    f.list->item(0)->setText(QStringLiteral("changed"));
    f.tree->removeRow(0);
    f.tree->item(0)->appendRow(row(QStringLiteral("child")));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(f.model.rowCount(), 0);
}

void TestCombinationModel::sortKeepsPersistentIndexes()
{
    Fixture f(false);
    f.addAll();
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three kinds of index are held: a top row that moves, a child in column 1 whose parent also
    // moves, and l1 at row 5, behind the four tree rows, which stays where it is.
    const QPersistentModelIndex top = f.model.index(1, 0);
    const QPersistentModelIndex child = f.model.index(2, 1, f.model.index(1, 0));
    const QPersistentModelIndex later = f.model.index(5, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("t1"));
    QCOMPARE(child.data().toString(), QStringLiteral("t1.2/1"));
    // The top rows become t3, t2, t1, t0, so t1 goes from row 1 to row 2. Children are sorted as
    // well, which brings t1.2 from row 2 to row 0 of its parent.
    f.tree->sort(0, Qt::DescendingOrder);
    QCOMPARE(f.model.index(0, 0).data().toString(), QStringLiteral("t3"));
    QCOMPARE(top.data().toString(), QStringLiteral("t1"));
    QCOMPARE(top.row(), 2);
    QCOMPARE(child.data().toString(), QStringLiteral("t1.2/1"));
    QCOMPARE(child.row(), 0);
    QCOMPARE(child.column(), 1);
    QCOMPARE(later.data().toString(), QStringLiteral("l1"));
    QCOMPARE(shown(f.model), expected(f.model));
}

void TestCombinationModel::movesAreMoves()
{
    Fixture f(false);
    f.addAll();
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy moved(&f.model, &QAbstractItemModel::rowsMoved);
    // Four tree rows and five list rows come first, so the strings start at row 9.
    const int first = f.tree->rowCount() + f.list->rowCount();
    const QPersistentModelIndex s0 = f.model.index(first, 0);
    // The target 3 means before row 3, counted before the move. The strings become s1, s2, s0, s3,
    // so s0 ends at row 2 of its block and row 11 of the combination.
    QVERIFY(f.strings.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(1).toInt(), first);
    // Argument 4 is the target row, shifted by the start of the block in the same way as the first
    // row: 9 + 3 = 12.
    QCOMPARE(moved.at(0).at(4).toInt(), first + 3);
    QCOMPARE(s0.data().toString(), QStringLiteral("s0"));
    QCOMPARE(s0.row(), first + 2);
    QCOMPARE(shown(f.model), expected(f.model));
}

void TestCombinationModel::deepWalkMapsBothWays()
{
    Fixture f(true);
    f.addAll();
    QStringList path;
    // QCOMPARE returns from the lambda when it fails, so one mismatch ends that branch of the walk
    // and is recorded as a failure.
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < f.tree->rowCount(parent); ++r) {
            for (int c = 0; c < 2; ++c) {
                const QModelIndex source = f.tree->index(r, c, parent);
                // The source index is mapped with none of its ancestors asked for beforehand, so
                // MapFromSource() has to find the way down from the top by itself.
                const QModelIndex proxy = f.model.MapFromSource(source);
                QCOMPARE(proxy.data().toString(), source.data().toString());
                QCOMPARE(f.model.MapToSource(proxy), source);
            }
            walk(f.tree->index(r, 0, parent));
        }
    };
    // A fresh model maps a deep index before anything walked there.
    walk(QModelIndex());
}

// A view reads a cell, its source changes under it, the view reads the same
// place again: it must see what is there now.
void TestCombinationModel::cellReadJustBeforeAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    // The second column names what stands at row 3 after the change. For example, removing b1 lets
    // b2 move up, and a model of one row in front pushes b0 down to row 3.
    QTest::newRow("row removed") << "remove" << "b2";
    QTest::newRow("row inserted before") << "insert" << "new";
    QTest::newRow("sorted") << "sort" << "b3";
    QTest::newRow("reset") << "reset" << "c1";
    QTest::newRow("child added") << "child" << "b1";
    QTest::newRow("model replaced") << "replace" << "d1";
    QTest::newRow("model in front") << "front" << "b0";
}

void TestCombinationModel::cellReadJustBeforeAChange()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);
    // Gives a0, a1, b0, b1, b2, b3, b4, so row 3 shows b1, which is row 1 of the second list.
    TwoLists f(1, 2, 5);
    const QModelIndex cell = f.model.index(3, 0);
    QCOMPARE(cell.data().toString(), QStringLiteral("b1"));
    // The cell is read and its children are counted on purpose, so that anything the combination
    // remembers about this place is filled before the change.
    QCOMPARE(f.model.rowCount(cell), 0);
    if (change == QLatin1String("remove")) {
        f.second->removeRow(1);
    } else if (change == QLatin1String("insert")) {
        f.second->insertRow(1, row(QStringLiteral("new"), 1));
    } else if (change == QLatin1String("sort")) {
        // The second list becomes b4, b3, b2, b1, b0, and its row 1 is now b3.
        f.second->sort(0, Qt::DescendingOrder);
    } else if (change == QLatin1String("reset")) {
        // clear() empties the model in a reset; the new rows c0 to c2 then arrive one at a time,
        // and c1 takes row 3.
        f.second->clear();
        for (int r = 0; r < 3; ++r)
            f.second->appendRow(row(QStringLiteral("c%1").arg(r), 1));
    } else if (change == QLatin1String("child")) {
        f.second->item(1)->appendRow(row(QStringLiteral("b1.0"), 1));
        // The count was 0 a moment ago and must not be answered from memory.
        QCOMPARE(f.model.rowCount(f.model.index(3, 0)), 1);
    } else if (change == QLatin1String("replace")) {
        QVERIFY(f.model.RemoveModel(f.second));
        // Once it is removed, the list can be deleted without the combination treating it as a
        // lost source. The new list d may even be created at the same address.
        delete f.second;
        f.model.AddModel(listModel(QStringLiteral("d"), 4, &f.model));
    } else if (change == QLatin1String("front")) {
        QVERIFY(f.model.InsertModel(0, listModel(QStringLiteral("f"), 1, &f.model)));
    }
    // A new index is asked for, because the one taken before the change may no longer be valid.
    QCOMPARE(f.model.index(3, 0).data().toString(), expected);
}

void TestCombinationModel::firstChildIsAnnounced_data()
{
    QTest::addColumn<bool>("withRoot");
    QTest::addColumn<bool>("askedFirst");
    // The flag askedFirst tells whether the children of the parent row are asked for by the test
    // before the first one is added.
    QTest::newRow("no root, parent asked") << false << true;
    QTest::newRow("no root, parent never asked") << false << false;
    QTest::newRow("under a root, parent asked") << true << true;
}

// A view over the combination (here a proxy) learns of a source row's first
// child only through the combination's rowsInserted.
void TestCombinationModel::firstChildIsAnnounced()
{
    QFETCH(bool, withRoot);
    QFETCH(bool, askedFirst);
    QStandardItemModel root;
    CCombination_Model model;
    if (withRoot) {
        root.appendRow(row(QStringLiteral("Root")));
        model.SetRootModel(&root);
    } else {
        model.SetColumnCount(2);
    }
    GrowingTree source(3);
    QVERIFY(model.AddModel(&source));
    // A sort filter proxy builds its picture of a parent when first asked and afterwards relies on
    // signals, so a missed rowsInserted would leave it at zero children.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex top = withRoot ? model.index(0, 0) : QModelIndex();
    const QModelIndex proxyTop = withRoot ? proxy.index(0, 0) : QModelIndex();
    if (askedFirst) {
        // Makes the proxy remember that row 1 has no children.
        QCOMPARE(proxy.rowCount(proxy.index(1, 0, proxyTop)), 0);
        QVERIFY(!model.hasChildren(model.index(1, 0, top)));
    }
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    source.addChild(1);
    source.addChild(1);
    const QModelIndex parent = model.index(1, 0, top);
    // The number of signals is checked just where the parent was asked for first; otherwise the
    // final rows alone count.
    if (askedFirst) {
        QCOMPARE(inserted.count(), 2);
        // The children are announced under the source row they belong to, as row 0 and then row 1.
        QCOMPARE(inserted.at(0).at(0).toModelIndex(), parent);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
    }
    QCOMPARE(model.rowCount(parent), 2);
    QCOMPARE(model.index(1, 1, parent).data().toString(), QStringLiteral("g1.1/1"));
    const QModelIndex proxyParent = proxy.index(1, 0, proxyTop);
    QCOMPARE(proxy.rowCount(proxyParent), 2);
    QCOMPARE(proxy.index(0, 0, proxyParent).data().toString(), QStringLiteral("g1.0/0"));
    // Another row gets its first child without the test having asked about it before, and the
    // proxy has to show it as well.
    source.addChild(2);
    QCOMPARE(proxy.rowCount(proxy.index(2, 0, proxyTop)), 1);
}

void TestCombinationModel::scripted_data()
{
    QTest::addColumn<bool>("withRoot");
    QTest::addColumn<QString>("script");
    auto &all = scripts();
    all.insert(QStringLiteral("insert top"), [](Fixture &f) {
        f.list->insertRow(0, row(QStringLiteral("l-first")));
        // Changes in the list and then in the tree, whose block lies in front, so the second moves
        // the first.
        f.list->appendRow(row(QStringLiteral("l-last")));
        f.tree->insertRow(2, row(QStringLiteral("t-middle")));
    });
    all.insert(QStringLiteral("insert child"), [](Fixture &f) {
        f.tree->item(1)->appendRow(row(QStringLiteral("t1.new")));
        f.tree->item(1)->insertRow(0, row(QStringLiteral("t1.first")));
        f.tree->item(2)->child(0)->appendRow(row(QStringLiteral("t2.0.new")));
        // t3.2 had no children until now, unlike t2.0 in the line before, which had two.
        f.tree->item(3)->child(2)->appendRow(row(QStringLiteral("t3.2.first child")));
    });
    all.insert(QStringLiteral("remove top, middle, child"), [](Fixture &f) {
        f.list->removeRow(2);
        f.tree->removeRow(0);
        // Row 0 is t1 by now, since t0 was just removed; this takes out t1.1. The next line takes
        // t2.0.0, and the last removes t2 and t3, which leaves t1 alone.
        f.tree->item(0)->removeRow(1);
        f.tree->item(1)->child(0)->removeRow(0);
        f.tree->removeRows(1, 2);
    });
    all.insert(QStringLiteral("source clear"), [](Fixture &f) {
        f.list->clear();
        // clear() also takes the columns away, so this row brings them back together with the
        // first item.
        f.list->appendRow(row(QStringLiteral("after clear")));
        f.tree->clear();
    });
    all.insert(QStringLiteral("source sort"), [](Fixture &f) {
        f.tree->sort(0, Qt::DescendingOrder);
        // After the descending sort row 0 is t3, so the new child must appear below the first row
        // of the combination.
        f.tree->item(0)->appendRow(row(QStringLiteral("t3.new")));
        f.list->sort(0, Qt::DescendingOrder);
        f.strings.sort(0, Qt::DescendingOrder);
    });
    all.insert(QStringLiteral("proxy source filter"), [](Fixture &f) {
        // Hides door and gate, which reaches the combination as removed rows. The cam 3 added next
        // passes the filter and shows up at once.
        f.filter.setFilterFixedString(QStringLiteral("cam"));
        f.filtered.appendRow(new QStandardItem(QStringLiteral("cam 3")));
        f.filter.setFilterFixedString(QString());
        f.filter.sort(0, Qt::DescendingOrder);
    });
    all.insert(QStringLiteral("model inserted in front"), [](Fixture &f) {
        QVERIFY(f.model.InsertModel(0, &f.front));
        // The model in front grows after it was inserted, which pushes back the blocks behind it.
        f.front.appendRow(row(QStringLiteral("f2")));
        f.list->removeRow(0);
    });
    all.insert(QStringLiteral("source deleted"), [](Fixture &f) {
        // One call covers one message, so each of the two deletions needs its own. The string list
        // and the filter remain.
        QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
        delete f.list.data();
        QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
        delete f.tree.data();
        QCOMPARE(f.model.GetModelCount(), 2);
    });
    all.insert(QStringLiteral("model removed"), [](Fixture &f) {
        QVERIFY(f.model.RemoveModel(f.list));
        // Added while the list is out of the combination. AddModel() then puts the list at the
        // end, with this row included.
        f.list->appendRow(row(QStringLiteral("unseen")));
        QVERIFY(f.model.AddModel(f.list));
    });
    all.insert(QStringLiteral("moves"), [](Fixture &f) {
        // Moves s2 and s3 to the front, giving s2, s3, s0, s1. The next move puts s2 behind the
        // last row: s3, s0, s1, s2.
        QVERIFY(f.strings.moveRows(QModelIndex(), 2, 2, QModelIndex(), 0));
        QVERIFY(f.strings.moveRows(QModelIndex(), 0, 1, QModelIndex(), 4));
    });
    all.insert(QStringLiteral("source columns"), [](Fixture &f) {
        // Pushes the tree's items to column 1, where t0 gets another child, and removes the empty
        // column again, so t0 returns to column 0 with four children.
        f.tree->insertColumn(0);
        f.tree->item(0, 1)->appendRow(row(QStringLiteral("under column 1")));
        f.tree->removeColumn(0);
    });
    all.insert(QStringLiteral("root row removed"), [](Fixture &f) {
        f.root.removeRow(0);
        QCOMPARE(f.model.GetModelCount(), 0);
        f.list->appendRow(row(QStringLiteral("dropped")));
    });
    all.insert(QStringLiteral("root columns"), [](Fixture &f) {
        f.model.SetColumnCount(3);
        // An index needs a column, so without columns there are no rows to show either. The last
        // step brings back a column and checks that the model recovers.
        f.model.SetColumnCount(0);
        QCOMPARE(f.model.rowCount(), 0);
        f.model.SetColumnCount(1);
    });

    // A QHash has no fixed order, so the order of the test rows can differ between runs. No script
    // may rely on another having run before it.
    for (const QString &name : all.keys()) {
        QTest::addRow("%s, under a root", qPrintable(name)) << true << name;
        // Without a root there is no root row to remove, so that script is left out.
        if (name != QLatin1String("root row removed"))
            QTest::addRow("%s, no root", qPrintable(name)) << false << name;
    }
}

void TestCombinationModel::scripted()
{
    QFETCH(bool, withRoot);
    QFETCH(QString, script);
    Fixture f(withRoot);
    // Attached before the sources are added, so the insertions of addAll() are checked as well.
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.addAll();
    QCOMPARE(shown(f.model), expected(f.model));
    // Views hold indexes everywhere while the sources change.
    QList<QPersistentModelIndex> held;
    std::function<void(const QModelIndex &)> hold = [&](const QModelIndex &parent) {
        for (int r = 0; r < f.model.rowCount(parent); ++r) {
            // Both columns are held. A source with a single column, such as the string list, gives
            // an empty text for the second.
            held << f.model.index(r, 0, parent) << f.model.index(r, 1, parent);
            hold(f.model.index(r, 0, parent));
        }
    };
    hold(QModelIndex());
    QStringList before;
    // The texts are kept apart, since the indexes follow their items and would show the state
    // after the script.
    for (const QPersistentModelIndex &index : held)
        before << index.data().toString();
    scripts().value(script)(f);
    QCOMPARE(shown(f.model), expected(f.model));
    // A held index still valid still shows its own item.
    for (int i = 0; i < held.size(); ++i) {
        const QPersistentModelIndex &index = held.at(i);
        // An index becomes invalid when its item is removed or the model resets, which is allowed.
        if (!index.isValid())
            continue;
        QCOMPARE(index.model(), &f.model);
        QVERIFY(index.row() < f.model.rowCount(index.parent()));
        // Holds because the scripts add, remove and move items but never change the text of an
        // existing one. A new script has to respect that.
        QCOMPARE(index.data().toString(), before.at(i));
    }
}

QTEST_MAIN(TestCombinationModel)
#include "tst_combinationmodel.moc"
