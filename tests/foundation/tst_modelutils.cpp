/*
 * Checks helpers that copy rows between item models, count checked items, order indexes by row and
 * turn an index into a path. Most copy tests build a small tree with fillTree, run CopyModelData
 * and compare the whole outcome as one string made by describe, so a misplaced, lost or doubled
 * row shows at once. Every test builds its own models, so no state passes between them. Refused
 * input is checked through the warnings it logs as well as through the unchanged result.
 */
#include "foundation/ModelUtils.h"

#include "common/TestSupport.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <algorithm>

using namespace Tovalin;

namespace {

// Without a tag nothing is stored under Qt::UserRole, so the item returns an invalid QVariant for
// that role. The caller owns the item until it is appended to a parent or a model.
QStandardItem *checkable(const QString &text, Qt::CheckState state, const QVariant &tag = QVariant())
{
    auto *item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(state);
    if (tag.isValid())
        item->setData(tag, Qt::UserRole);
    return item;
}

// The tree as text: rows in order, children in brackets, columns joined by '|'.
QString describe(const QStandardItem *parent)
{
    // Rows are collected first and joined at the end, so an item without children gives an empty
    // string and no stray comma.
    QStringList rows;
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStringList columns;
        for (int c = 0; c < parent->columnCount(); ++c) {
            const QStandardItem *item = parent->child(r, c);
            // A cell can exist without an item, as after setItem on a later column; the dash keeps
            // the following columns in place.
            columns << (item ? item->text() : QStringLiteral("-"));
        }
        QString row = columns.join(QLatin1Char('|'));
        const QStandardItem *first = parent->child(r, 0);
        // Children are followed through column 0 only, so a subtree hanging from another column
        // would not appear in the text.
        if (first && first->hasChildren())
            row += QLatin1Char('[') + describe(first) + QLatin1Char(']');
        rows << row;
    }
    return rows.join(QLatin1Char(','));
}

// A: (a1, a2 (a21)), B: (b1)
void fillTree(QStandardItemModel &model)
{
    // Tests address this tree by fixed positions: A is row 0, B is row 1, a1 is row 0 under A.
    // Changing the order here changes what their indexes mean. The model takes ownership of the
    // appended items.
    auto *a = new QStandardItem(QStringLiteral("A"));
    auto *a2 = new QStandardItem(QStringLiteral("a2"));
    a2->appendRow(new QStandardItem(QStringLiteral("a21")));
    a->appendRow(new QStandardItem(QStringLiteral("a1")));
    a->appendRow(a2);
    auto *b = new QStandardItem(QStringLiteral("B"));
    b->appendRow(new QStandardItem(QStringLiteral("b1")));
    model.appendRow(a);
    model.appendRow(b);
}

} // namespace

class TestModelUtils : public QObject
{
    Q_OBJECT
private slots:
    void copyTree_data()
    {
        QTest::addColumn<QStringList>("existing");
        // A test data column accepts just its declared type, hence the literals 1u and 0u beside
        // CopyAppend.
        QTest::addColumn<unsigned int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("into empty, append")
            << QStringList() << CopyAppend << QStringLiteral("A[a1,a2[a21]],B[b1]");
        QTest::newRow("append after existing")
            << QStringList{"x", "y"} << CopyAppend << QStringLiteral("x,y,A[a1,a2[a21]],B[b1]");
        QTest::newRow("from row 1, in order")
            << QStringList{"x", "y", "z"} << 1u << QStringLiteral("x,A[a1,a2[a21]],B[b1],y,z");
        QTest::newRow("at the front")
            << QStringList{"x"} << 0u << QStringLiteral("A[a1,a2[a21]],B[b1],x");
        // Position 40 in a target with one row lies past the end, and the copies land after x as
        // they would with CopyAppend.
        QTest::newRow("position past the end appends")
            << QStringList{"x"} << 40u << QStringLiteral("x,A[a1,a2[a21]],B[b1]");
    }
    void copyTree()
    {
        QFETCH(QStringList, existing);
        QFETCH(unsigned int, position);
        QFETCH(QString, expected);
        QStandardItemModel source;
        fillTree(source);
        QStandardItemModel target;
        for (const QString &text : existing)
            target.appendRow(new QStandardItem(text));
        // Invalid indexes stand for the top level on both sides, so the whole source tree is
        // copied into the target's top level.
        CopyModelData(&source, QModelIndex(), &target, QModelIndex(), position);
        QCOMPARE(describe(target.invisibleRootItem()), expected);
        // The source must still hold its full tree: a version that moved the items instead of
        // cloning them would pass the check above and fail here.
        QCOMPARE(describe(source.invisibleRootItem()), QStringLiteral("A[a1,a2[a21]],B[b1]"));
    }

    void copyKeepsDataAndSkipsMissingColumns()
    {
        QStandardItemModel source;
        auto *full = new QStandardItem(QStringLiteral("full"));
        full->setData(42, Qt::UserRole);
        full->setCheckable(true);
        full->setCheckState(Qt::Checked);
        source.appendRow({full, new QStandardItem(QStringLiteral("f1")), new QStandardItem(QStringLiteral("f2"))});
        // Row 1 gets items in columns 0 and 2 only, which leaves an empty cell in column 1 between
        // them.
        source.setItem(1, 0, new QStandardItem(QStringLiteral("gap")));
        source.setItem(1, 2, new QStandardItem(QStringLiteral("g2")));

        QStandardItemModel target;
        CopyModelData(&source, QModelIndex(), &target, QModelIndex());
        QCOMPARE(target.item(0, 0)->data(Qt::UserRole).toInt(), 42);
        QCOMPARE(target.item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(target.item(0, 2)->text(), QStringLiteral("f2"));
        // The row without a column 1 item is copied shorter: g2 moves up to column 1.
        QCOMPARE(target.item(1, 0)->text(), QStringLiteral("gap"));
        QCOMPARE(target.item(1, 1)->text(), QStringLiteral("g2"));
        // The cast gives both arguments the same pointer type, which QCOMPARE needs. Row 0 has
        // three columns, so the cell exists, but the shortened row 1 leaves it without an item.
        QCOMPARE(target.item(1, 2), static_cast<QStandardItem *>(nullptr));
    }

    // With a parent given, its children are copied and not the parent itself: T receives a1 and a2
    // with its child a21, but no A.
    void copyUnderParents()
    {
        QStandardItemModel source;
        fillTree(source);
        QStandardItemModel target;
        target.appendRow(new QStandardItem(QStringLiteral("T")));
        CopyModelData(&source, source.index(0, 0), &target, target.index(0, 0));
        QCOMPARE(describe(target.invisibleRootItem()), QStringLiteral("T[a1,a2[a21]]"));
    }

    // The second copy starts from the tree the first one left, so the two steps cannot be swapped.
    // In the second, A has three rows; inserting their copies at the top pushes A itself from row
    // 0 to row 3 while it is being read.
    void copyWithinOneModel()
    {
        QStandardItemModel model;
        fillTree(model);
        // B's rows into A, in front of A's own: B keeps its rows.
        CopyModelData(&model, model.index(1, 0), &model, model.index(0, 0), 0);
        QCOMPARE(describe(model.invisibleRootItem()), QStringLiteral("A[b1,a1,a2[a21]],B[b1]"));
        // A's rows to the top level, in front of A: the source moves down, its items stay.
        CopyModelData(&model, model.index(0, 0), &model, QModelIndex(), 0);
        QCOMPARE(describe(model.invisibleRootItem()),
                 QStringLiteral("b1,a1,a2[a21],A[b1,a1,a2[a21]],B[b1]"));
    }

    void copyIntoItsOwnParent_data()
    {
        QTest::addColumn<bool>("topLevel");
        QTest::addColumn<uint>("position");
        QTest::addColumn<QString>("expected");

        QTest::newRow("A's rows appended to A")
            << false << CopyAppend << "A[a1,a2[a21],a1,a2[a21]],B[b1]";
        // Traced: A holds a1 and a2. Inserting at row 1 keeps the old a1 in front, then come the
        // copies of a1 and a2, and the old a2 moves to the end.
        QTest::newRow("A's rows into A from row 1")
            << false << 1u << "A[a1,a1,a2[a21],a2[a21]],B[b1]";
        QTest::newRow("top-level rows appended")
            << true << CopyAppend << "A[a1,a2[a21]],B[b1],A[a1,a2[a21]],B[b1]";
        QTest::newRow("top-level rows from row 1")
            << true << 1u << "A[a1,a2[a21]],A[a1,a2[a21]],B[b1],B[b1]";
    }

    // Each source row is copied once, in order, although the copies move the rows.
    void copyIntoItsOwnParent()
    {
        QFETCH(bool, topLevel);
        QFETCH(uint, position);
        QFETCH(QString, expected);

        QStandardItemModel model;
        fillTree(model);
        // The same index serves as source and target parent, so each inserted copy changes the row
        // count and row numbers of the rows still to be read.
        const QModelIndex parent = topLevel ? QModelIndex() : model.index(0, 0);
        Test::WarningCollector warnings;
        CopyModelData(&model, parent, &model, parent, position);
        QCOMPARE(describe(model.invisibleRootItem()), expected);
        // Copying rows into their own parent is allowed. It must not be taken for the refused
        // case, where the target is one of the copied rows or lies below one.
        QVERIFY(warnings.messages().isEmpty());
    }

    // Four refused calls run against one model, and a single comparison afterwards shows that none
    // of them changed it.
    void copyRefusesBadInput()
    {
        QStandardItemModel model;
        fillTree(model);
        const QString before = describe(model.invisibleRootItem());
        Test::WarningCollector warnings;
        // The top-level rows include A, and A is the target, so the copy would have to contain
        // itself. The next call aims one level deeper, at a1, so looking at the target's direct
        // parent alone would not be enough.
        CopyModelData(&model, QModelIndex(), &model, model.index(0, 0));
        CopyModelData(&model, QModelIndex(), &model, model.index(0, 0, model.index(0, 0)));
        CopyModelData(nullptr, QModelIndex(), &model, QModelIndex());
        QStandardItemModel other;
        // The other model gets the same tree, so its index has a valid row and column here too;
        // only the model it belongs to tells it apart.
        fillTree(other);
        CopyModelData(&model, other.index(0, 0), &model, QModelIndex());
        QCOMPARE(describe(model.invisibleRootItem()), before);
        QVERIFY(warnings.contains(QStringLiteral("CopyModelData: target lies inside the copied rows")));
        QVERIFY(warnings.contains(QStringLiteral("CopyModelData: model == NULL")));
        QVERIFY(warnings.contains(QStringLiteral("CopyModelData: index of another model")));
    }

    void checkCount_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        // Checked: P1, c11 (tag 1), c12 (tag 2, partly), P3 (tag 1); unchecked P2
        // hides its checked children.
        QTest::newRow("all checked") << -1 << QVariant() << 4;
        // Role -1 with an invalid value means no filter. With a real value it matches nothing,
        // even though four items are checked.
        QTest::newRow("role -1 with a value") << -1 << QVariant(1) << 0;
        // Tag 1 sits on four items: c11 and P3 count, c13 is unchecked and c21 lies under the
        // unchecked P2.
        QTest::newRow("tag 1") << int(Qt::UserRole) << QVariant(1) << 2;
        QTest::newRow("tag 2") << int(Qt::UserRole) << QVariant(2) << 1;
        QTest::newRow("tag 9") << int(Qt::UserRole) << QVariant(9) << 0;
        // P1 is checked and has no tag, so its data for the role is invalid as well. An invalid
        // value still must not match it.
        QTest::newRow("invalid value with a role") << int(Qt::UserRole) << QVariant() << 0;
    }
    void checkCount()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QStandardItemModel model;
        QStandardItem *p1 = checkable(QStringLiteral("P1"), Qt::Checked);
        p1->appendRow(checkable(QStringLiteral("c11"), Qt::Checked, 1));
        p1->appendRow(checkable(QStringLiteral("c12"), Qt::PartiallyChecked, 2));
        p1->appendRow(checkable(QStringLiteral("c13"), Qt::Unchecked, 1));
        QStandardItem *p2 = checkable(QStringLiteral("P2"), Qt::Unchecked);
        p2->appendRow(checkable(QStringLiteral("c21"), Qt::Checked, 1));
        p2->appendRow(checkable(QStringLiteral("c22"), Qt::Checked, 2));
        model.appendRow(p1);
        model.appendRow(p2);
        model.appendRow(checkable(QStringLiteral("P3"), Qt::Checked, 1));
        // This item was never made checkable, so it must not add to the count.
        model.appendRow(new QStandardItem(QStringLiteral("plain")));

        QCOMPARE(GetCheckCount(&model, QModelIndex(), role, value), expected);
    }

    void checkCountBelowParentAndNull()
    {
        QStandardItemModel model;
        QStandardItem *p = checkable(QStringLiteral("P"), Qt::Unchecked);
        p->appendRow(checkable(QStringLiteral("c"), Qt::Checked));
        model.appendRow(p);
        // The given parent's own state does not matter: P is unchecked, yet its checked child
        // counts because the search starts below P.
        QCOMPARE(GetCheckCount(&model, model.index(0, 0)), 1);
        // This has to be announced before the call. It also makes the test fail if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, "GetCheckCount: model == NULL");
        QCOMPARE(GetCheckCount(nullptr, QModelIndex()), 0);
    }

    void sortIndexByRow()
    {
        QStandardItemModel model(4, 1);
        // Rows 2, 0, 3, 1 in one column under one parent, so the row number alone decides the
        // order.
        QList<QModelIndex> indexes{model.index(2, 0), model.index(0, 0), model.index(3, 0),
                                   model.index(1, 0)};
        std::sort(indexes.begin(), indexes.end(), SortIndexByRow);
        for (int i = 0; i < indexes.size(); ++i)
            QCOMPARE(indexes.at(i).row(), i);
    }

    void indexPathText_data()
    {
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three levels") << QStringList{"Asia", "China", "Beijing"}
                                      << QStringLiteral("Asia/China/Beijing");
        QTest::newRow("top level") << QStringList{"Asia"} << QStringLiteral("Asia");
        // An empty text drops out together with its slash: the result is "China/Beijing" and not
        // "/China/Beijing".
        QTest::newRow("empty top level") << QStringList{"", "China", "Beijing"}
                                         << QStringLiteral("China/Beijing");
    }
    void indexPathText()
    {
        QFETCH(QStringList, chain);
        QFETCH(QString, expected);
        QStandardItemModel model;
        // Europe occupies row 0 so that the chain starts at row 1. A path built from wrong rows
        // would then show up in the comparison with index(1, 0).
        model.appendRow(new QStandardItem(QStringLiteral("Europe")));
        QStandardItem *parent = model.invisibleRootItem();
        // Each new item becomes the parent of the next, so the last text in the chain ends up as
        // the deepest leaf.
        for (const QString &text : chain) {
            auto *item = new QStandardItem(text);
            parent->appendRow(item);
            parent = item;
        }
        const QModelIndex leaf = parent->index();
        QCOMPARE(GetIndexPathText(&model, leaf), expected);

        QList<QModelIndex> path;
        GetIndexPath(&model, leaf, path);
        // The index path keeps levels with empty text: that case yields three indexes although its
        // text shows two parts.
        QCOMPARE(path.size(), chain.size());
        QCOMPARE(path.first(), model.index(1, 0));
        QCOMPARE(path.last(), leaf);
    }

    // GetIndexPath appends to the caller's list and does not clear it. An invalid index or a null
    // model adds nothing, which is why the size stays 1 after two such calls.
    void indexPathEdges()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Asia")));
        model.item(0)->appendRow(new QStandardItem(QStringLiteral("China")));
        const QModelIndex top = model.index(0, 0);
        const QModelIndex child = model.index(0, 0, top);

        QCOMPARE(GetIndexPathText(&model, QModelIndex()), QString());
        QCOMPARE(GetIndexPathText(nullptr, top), QString());

        QList<QModelIndex> path;
        GetIndexPath(&model, top, path);
        QCOMPARE(path, QList<QModelIndex>{top});
        GetIndexPath(&model, QModelIndex(), path);
        GetIndexPath(nullptr, top, path);
        QCOMPARE(path.size(), 1);
        // Earlier entries stay where they were; the new chain follows them.
        GetIndexPath(&model, child, path);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(path, (QList<QModelIndex>{top, top, child}));

        QStandardItemModel other;
        Test::WarningCollector warnings;
        // The index is valid in its own model but is handed over with a different one; the result
        // is empty and a warning is logged.
        QCOMPARE(GetIndexPathText(&other, child), QString());
        QVERIFY(warnings.contains(QStringLiteral("GetIndexPathText: index of another model")));
    }
};

QTEST_MAIN(TestModelUtils)
#include "tst_modelutils.moc"
