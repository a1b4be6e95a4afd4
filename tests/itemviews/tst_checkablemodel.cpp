/*
 * Runs CCheckableModel, and briefly CComboBoxModel, over small QStandardItemModel sources and
 * compares what the proxy shows with what ends up stored in the source. Check states written
 * through the proxy land in the source under ItemCheckStateRole, so the tests write on one side
 * and read on the other. The helpers build the sources and turn index lists into sorted names. The
 * state 2 used here equals Qt::Checked and 0 equals Qt::Unchecked.
 */
#include "itemviews/CheckableModel.h"
#include "itemviews/ComboBoxModel.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Tovalin;

class TestCheckableModel : public QObject
{
    Q_OBJECT

private slots:
    void checkStateLivesInItsRole();
    void everyIndexIsCheckable();
    void checkedAndUncheckedAtEveryDepth();
    void setAllUnCheckedOnlyFirstRow();
    void setUnCheckedWholeSubtree();
    void destructionUnchecksSources();
    void sourcesAppend();
    void comboBoxModelStartsWithAll();
};

namespace {

// An invalid state stores nothing, so such an item has no check state at all, which the tests tell
// apart from an explicit 0.
QStandardItem *item(const QString &text, QVariant state = QVariant())
{
    auto *i = new QStandardItem(text);
    if (state.isValid())
        i->setData(state, ItemCheckStateRole);
    return i;
}

// parent (checked) with a (a1, a2) and b, then c; d has no check state.
QStandardItemModel *tree(QObject *owner)
{
    // The owner deletes the model; with a null owner the caller must do it, as
    // destructionUnchecksSources does. When the owner is the proxy under test, the source is still
    // alive while the proxy's own destructor runs, because QObject deletes children in its base
    // destructor.
    auto *model = new QStandardItemModel(owner);
    QStandardItem *parent = item(QStringLiteral("parent"), 2);
    QStandardItem *a = item(QStringLiteral("a"), 2);
    a->appendRow(item(QStringLiteral("a1"), 2));
    a->appendRow(item(QStringLiteral("a2"), 0));
    parent->appendRow(a);
    parent->appendRow(item(QStringLiteral("b"), 2));
    model->appendRow(parent);
    model->appendRow(item(QStringLiteral("c"), 2));
    model->appendRow(item(QStringLiteral("d")));
    return model;
}

QStringList texts(const QList<QModelIndex> &indexes)
{
    QStringList out;
    for (const QModelIndex &index : indexes)
        out << index.data().toString();
    // Sorting makes the result independent of the order of the walk, so expected lists have to be
    // written in alphabetical order.
    out.sort();
    return out;
}

} // namespace

void TestCheckableModel::checkStateLivesInItsRole()
{
    QStandardItemModel source;
    source.appendRow(new QStandardItem(QStringLiteral("plain")));
    auto *own = new QStandardItem(QStringLiteral("own"));
    // setCheckState() writes Qt::CheckStateRole and leaves ItemCheckStateRole empty. The proxy
    // still has to report this state.
    own->setCheckState(Qt::PartiallyChecked);
    source.appendRow(own);
    CCheckableModel model;
    model.SetSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex plain = model.index(0, 0);
    QVERIFY(!model.data(plain, Qt::CheckStateRole).isValid());
    QCOMPARE(model.data(model.index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(plain, 2, Qt::CheckStateRole));
    QCOMPARE(source.item(0)->data(ItemCheckStateRole).toInt(), 2);
    // The source's own Qt::CheckStateRole must stay empty: the proxy redirects the role instead of
    // passing it on.
    QVERIFY(!source.item(0)->data(Qt::CheckStateRole).isValid());
    QCOMPARE(model.data(plain, Qt::CheckStateRole).toInt(), 2);
    QCOMPARE(changed.count(), 1);
    // Other roles pass through unchanged.
    QVERIFY(model.setData(plain, QStringLiteral("renamed")));
    QCOMPARE(source.item(0)->text(), QStringLiteral("renamed"));
    QVERIFY(!model.setData(QModelIndex(), 2, Qt::CheckStateRole));
}

void TestCheckableModel::everyIndexIsCheckable()
{
    CCheckableModel model;
    QStandardItemModel *source = tree(&model);
    // Row d gets no flags of its own, so the checkable flag found on it below must be added by the
    // proxy.
    source->item(2)->setFlags(Qt::NoItemFlags);
    model.SetSourceModel(source);
    QCOMPARE(model.columnCount(), 1);
    // These are parent, d, a and a2, which covers depths 0, 1 and 2.
    for (const QModelIndex &index : {model.index(0, 0), model.index(2, 0), model.index(0, 0, model.index(0, 0)),
                                     model.index(1, 0, model.index(0, 0, model.index(0, 0)))})
        QVERIFY(model.flags(index) & Qt::ItemIsUserCheckable);
}

void TestCheckableModel::checkedAndUncheckedAtEveryDepth()
{
    CCheckableModel model;
    model.SetSourceModel(tree(&model));
    QCOMPARE(texts(model.GetCheckedIndexs()), (QStringList{"a", "a1", "b", "c", "parent"}));
    // d is in neither list, since it has no state.
    QCOMPARE(texts(model.GetUncheckedIndexs()), QStringList{"a2"});
    CCheckableModel empty;
    QVERIFY(empty.GetCheckedIndexs().isEmpty());
}

void TestCheckableModel::setAllUnCheckedOnlyFirstRow()
{
    CCheckableModel model;
    QStandardItemModel *source = tree(&model);
    model.SetSourceModel(source);
    model.SetAllUnChecked();
    QCOMPARE(source->item(0)->data(ItemCheckStateRole).toInt(), 0);
    // Clearing row 0 does not reach below it or beside it: parent drops out of the list while a,
    // a1, b and c stay checked.
    QCOMPARE(texts(model.GetCheckedIndexs()), (QStringList{"a", "a1", "b", "c"}));
}

void TestCheckableModel::setUnCheckedWholeSubtree()
{
    CCheckableModel model;
    QStandardItemModel *source = tree(&model);
    model.SetSourceModel(source);
    model.SetUnChecked(model.index(0, 0));
    QCOMPARE(texts(model.GetCheckedIndexs()), QStringList{"c"});
    QCOMPARE(texts(model.GetUncheckedIndexs()), (QStringList{"a", "a1", "a2", "b", "parent"}));
    // Items without a check state get none.
    model.SetUnChecked(model.index(2, 0));
    QVERIFY(!source->item(2)->data(ItemCheckStateRole).isValid());
}

void TestCheckableModel::destructionUnchecksSources()
{
    QStandardItemModel first;
    first.appendRow(item(QStringLiteral("x"), 2));
    QStandardItemModel *second = tree(nullptr);
    {
        // The inner scope ends the proxy's life while both sources still exist, so what its
        // destructor wrote can be read afterwards.
        CCheckableModel model;
        model.SetSourceModel(&first);
        model.SetSourceModel(second);
    }
    QCOMPARE(first.item(0)->data(ItemCheckStateRole).toInt(), 0);
    // A hit limit of -1 returns every match and MatchRecursive also looks below the top rows, so a
    // leftover 2 at any depth fails the test.
    const QList<QModelIndex> stillChecked = second->match(second->index(0, 0), ItemCheckStateRole, 2, -1,
                                                          Qt::MatchRecursive);
    QVERIFY(stillChecked.isEmpty());
    QVERIFY(!second->item(2)->data(ItemCheckStateRole).isValid());
    delete second;
}

void TestCheckableModel::sourcesAppend()
{
    CCheckableModel model;
    QStandardItemModel a;
    QStandardItemModel b;
    a.appendRow(item(QStringLiteral("a")));
    b.appendRow(item(QStringLiteral("b")));
    model.SetSourceModel(&a);
    model.SetSourceModel(&b);
    QCOMPARE(model.GetModelCount(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("b"));
    // a and b are declared after model and so are destroyed before it; detaching them here keeps
    // the model from outliving attached sources.
    model.RemoveAllModels();
}

void TestCheckableModel::comboBoxModelStartsWithAll()
{
    QStandardItemModel cameras;
    for (const char *name : {"Camera 1", "Camera 2", "Camera 3"})
        cameras.appendRow(new QStandardItem(QString::fromLatin1(name)));
    CComboBoxModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex all = model.index(0, 0);
    QCOMPARE(all.data().toString(), QStringLiteral("All"));
    QCOMPARE(all.data(Qt::ToolTipRole).toString(), QStringLiteral("All"));
    QCOMPARE(all.data(ItemCheckStateRole).toInt(), 0);
    QVERIFY(!(model.flags(all) & Qt::ItemIsEditable));
    QVERIFY(model.AddComboBoxModel(&cameras));
    // One row for All plus three cameras, so Camera 3 sits at row 3.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral("Camera 3"));
    // A model already added is refused, so its rows cannot appear twice.
    QVERIFY(!model.AddComboBoxModel(&cameras));
    model.RemoveModel(&cameras);
}

// The tests create no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCheckableModel)
#include "tst_checkablemodel.moc"
