/*
 * Builds models of the library over freshly filled data, attaches Qt's model tester and runs a
 * scripted series of changes on them. The map from factories() names the test rows; the chosen
 * factory puts into a Subject the model, the sources behind it and a change function, which runs
 * only once the tester is attached. Faults are then read from the collected warnings, less those
 * the subject tolerates. The change functions hold raw pointers to objects the Subject owns, so
 * the Subject has to outlive both them and the tester.
 */
#include "common/TestSupport.h"
#include "itemviews/CheckableModel.h"
#include "itemviews/Combination_Model.h"
#include "itemviews/ComboBoxModel.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MutilColumnFilterProxyModel.h"
#include "itemviews/SecondarySortFilterModel.h"
#include "itemviews/SortFilterModel.h"
#include "itemviews/SortFilterProxyModel.h"
#include "itemviews/StandardItem.h"
#include "itemviews/StandardItemModel.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QRegExp>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Tovalin;

// Qt's model tester over every model of the library while its data changes
// the ways a host changes it: rows in and out at every level, data, sorts,
// filters and resets. The tester checks each announcement against what the
// model reports before and after; it reports to the warning output, so that
// a model can be held to everything but a documented difference.
class TestModelTester : public QObject
{
    Q_OBJECT

private slots:
    void modelStaysConsistent_data();
    void modelStaysConsistent();
};

namespace {

// Makes one row of items that no model owns yet; appending or inserting the list hands them over.
// For "p0" and two columns the texts are "p0" and "p0/1".
QList<QStandardItem *> row(const QString &text, int columns = 2)
{
    QList<QStandardItem *> items;
    for (int column = 0; column < columns; ++column) {
        auto *item = new CStandardItem(column == 0 ? text : text + QStringLiteral("/%1").arg(column));
        item->setData(int(Qt::Unchecked), ItemCheckStateRole);
        items << item;
    }
    return items;
}

// Three rows with two children each, the first child with one of its own.
void fill(QStandardItemModel &model, const QString &prefix)
{
    for (int r = 0; r < 3; ++r) {
        const QString name = prefix + QString::number(r);
        QList<QStandardItem *> top = row(name);
        for (int c = 0; c < 2; ++c) {
            QList<QStandardItem *> child = row(name + QLatin1Char('.') + QString::number(c));
            // The grandchild is hung on the child, and the child on the top item, before the top
            // row enters the model, so a whole subtree arrives with one row insertion.
            if (c == 0)
                child.first()->appendRow(row(name + QStringLiteral(".0.0")));
            top.first()->appendRow(child);
        }
        model.appendRow(top);
    }
}

// What a host does to a tree of standard items.
void mutate(QStandardItemModel &model)
{
    // Needs a model as fill leaves it: the positions below count on a first row with a child of
    // its own. With prefix "p" the rows are now front, p0, p1, p2, so item(1) is p0 and item(2) is
    // p1.
    model.insertRow(0, row(QStringLiteral("front")));
    model.appendRow(row(QStringLiteral("back")));
    model.item(1)->appendRow(row(QStringLiteral("new child")));
    model.item(1)->child(0)->insertRow(0, row(QStringLiteral("new grandchild")));
    model.item(2)->appendRow(row(QStringLiteral("first child of a row")));
    model.item(0)->setText(QStringLiteral("zeta"));
    model.item(1)->setData(int(Qt::Checked), ItemCheckStateRole);
    model.setData(model.index(2, 1), QStringLiteral("changed"));
    model.sort(0, Qt::DescendingOrder);
    model.sort(1, Qt::AscendingOrder);
    model.removeRow(1);
    model.item(0)->removeRow(0);
    // Which row stands second after the two sorts depends on the texts, so the row may be absent
    // or childless and is asked first.
    if (model.item(1) && model.item(1)->rowCount() > 0)
        model.item(1)->removeRows(0, model.item(1)->rowCount());
    model.insertColumn(2);
    model.removeColumn(2);
    // Clearing drops the columns along with the rows, hence the new column count. The refill
    // leaves three top rows again, which lets a caller run this function a second time.
    model.clear();
    model.setColumnCount(2);
    fill(model, QStringLiteral("again"));
    model.sort(0);
}

CTreeViewItem *treeItem(const QString &text)
{
    auto *item = new CTreeViewItem;
    item->SetText(0, text);
    item->SetText(1, text + QStringLiteral("/1"));
    return item;
}

void fill(CTreeViewModel &model)
{
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Channel"));
    QList<CTreeViewItem *> items;
    for (int r = 0; r < 4; ++r)
        items << treeItem(QStringLiteral("t%1").arg(r));
    // The four rows go in as one batch, unlike the single insertion at the start of mutate.
    model.insertRows(0, items);
}

// The model is flat towards views (rows under a row have no index by row),
// so the host's rows stay top-level here.
void mutate(CTreeViewModel &model)
{
    // Here the item comes before the row, while insertRows(1, 2) takes a row and a count. The two
    // rows it adds at 1 and 2 are the ones removeRows(1, 2) takes out again, which leaves front,
    // t0, t1, t2, t3.
    model.insertRow(treeItem(QStringLiteral("front")), 0);
    model.insertRows(1, 2);
    model.setData(model.index(0, 1), QStringLiteral("changed"));
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Camera"));
    model.removeRows(1, 2);
    model.insertColumns(2, 1);
    model.removeColumns(2, 1);
    model.Clear();
    fill(model);
}

// A model under test with the sources it shows.
struct Subject
{
    std::vector<std::unique_ptr<QObject>> owned;
    QAbstractItemModel *model = nullptr;
    std::function<void()> change;
    // Fragments of the tester's complaints about behaviour the model keeps
    // on purpose.
    QStringList tolerated;

    // Takes over an object that has no parent and returns the same pointer for further set-up. T
    // must derive from QObject, whose virtual destructor lets the list delete it through the base
    // type.
    template <typename T>
    T *own(T *object)
    {
        owned.emplace_back(object);
        return object;
    }
    // A source tree of standard items, filled.
    QStandardItemModel *source(const QString &prefix)
    {
        // This local hides the member of the same name: a source is only owned here, and the
        // factory still has to say which model is under test.
        auto *model = own(new QStandardItemModel);
        model->setColumnCount(2);
        fill(*model, prefix);
        return model;
    }
};

using Factory = std::function<void(Subject &)>;

// Common set-up for the filter proxies. The proxy must already belong to the subject, because the
// change function keeps its pointer after this call returns.
void proxyOver(Subject &subject, QSortFilterProxyModel *proxy, const std::function<void()> &filters)
{
    QStandardItemModel *source = subject.source(QStringLiteral("p"));
    proxy->setSourceModel(source);
    proxy->setRecursiveFilteringEnabled(false);
    subject.model = proxy;
    // filters is captured by value, as the caller's function object is gone by the time change
    // runs.
    subject.change = [source, proxy, filters] {
        proxy->sort(0, Qt::DescendingOrder);
        filters();
        mutate(*source);
        proxy->sort(1);
        // The source goes through mutate twice: once under the filters the subject has set, then
        // once more after the base pattern is replaced by an empty one.
        proxy->setFilterRegExp(QRegExp());
        proxy->invalidate();
        mutate(*source);
    };
}

// Building the map creates no models; that happens when an entry is called. Names must differ,
// since a second insert under the same key would replace the first and silently drop a subject.
QMap<QString, Factory> factories()
{
    QMap<QString, Factory> all;
    all.insert(QStringLiteral("CStandardItemModel"), [](Subject &s) {
        auto *model = s.own(new CStandardItemModel);
        model->setColumnCount(2);
        fill(*model, QStringLiteral("s"));
        s.model = model;
        s.change = [model] {
            model->setHeaderData(0, Qt::Horizontal, QStringList{QStringLiteral("a")}, KeywordListRole);
            mutate(*model);
            model->OnRemoveAllRows();
            fill(*model, QStringLiteral("after"));
        };
    });
    all.insert(QStringLiteral("CTreeViewModel"), [](Subject &s) {
        auto *model = s.own(new CTreeViewModel);
        fill(*model);
        s.model = model;
        s.change = [model] { mutate(*model); };
        // The invisible root answers with an item's default flags.
        s.tolerated << QStringLiteral("flags == Qt::ItemIsDropEnabled || flags == 0");
    });
    all.insert(QStringLiteral("CCombination_Model"), [](Subject &s) {
        auto *model = s.own(new CCombination_Model);
        model->SetColumnCount(2);
        QStandardItemModel *first = s.source(QStringLiteral("a"));
        QStandardItemModel *second = s.source(QStringLiteral("b"));
        model->AddModel(first);
        model->AddModel(second);
        s.model = model;
        s.change = [model, first, second] {
            mutate(*second);
            mutate(*first);
            // The row appended while first is detached must not be announced by the combined
            // model; it comes in with the rest when first is inserted again at position 0.
            model->RemoveModel(first);
            first->appendRow(row(QStringLiteral("unseen")));
            model->InsertModel(0, first);
            // Grows and then shrinks the width, so both directions are checked while the sources
            // are attached.
            model->SetColumnCount(3);
            model->SetColumnCount(2);
        };
    });
    all.insert(QStringLiteral("CCombination_Model under a root"), [](Subject &s) {
        auto *root = s.own(new QStandardItemModel);
        root->appendRow(row(QStringLiteral("Root")));
        auto *model = s.own(new CCombination_Model);
        model->SetRootModel(root);
        QStandardItemModel *first = s.source(QStringLiteral("a"));
        model->AddModel(first);
        s.model = model;
        s.change = [root, first] {
            mutate(*first);
            // A change in the root model has to be passed on too, not only those in the sources
            // beneath it.
            root->item(0)->setText(QStringLiteral("Renamed"));
        };
    });
    all.insert(QStringLiteral("CCheckableModel"), [](Subject &s) {
        auto *model = s.own(new CCheckableModel);
        QStandardItemModel *source = s.source(QStringLiteral("c"));
        model->SetSourceModel(source);
        s.model = model;
        s.change = [model, source] {
            // Checks and unchecks through the model itself first. SetAllUnChecked then runs on the
            // rows that mutate has put in place of these.
            model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
            model->SetUnChecked(model->index(0, 0));
            mutate(*source);
            model->SetAllUnChecked();
        };
    });
    all.insert(QStringLiteral("CComboBoxModel"), [](Subject &s) {
        auto *model = s.own(new CComboBoxModel);
        QStandardItemModel *source = s.source(QStringLiteral("k"));
        model->AddComboBoxModel(source);
        s.model = model;
        s.change = [source] { mutate(*source); };
    });
    all.insert(QStringLiteral("CSortFilterModel"), [](Subject &s) {
        auto *proxy = s.own(new CSortFilterModel);
        proxyOver(s, proxy, [proxy] {
            proxy->SetFilterMode(CSortFilterModel::HideMatching);
            proxy->setFilterWildcard(QStringLiteral("p1*"));
        });
    });
    all.insert(QStringLiteral("CSecondarySortFilterModel"), [](Subject &s) {
        auto *proxy = s.own(new CSecondarySortFilterModel);
        proxyOver(s, proxy, [proxy] {
            proxy->SetSecondaryFilterKeyColumn(1);
            // Texts made by row for column 1 end in "/1" and so contain the "1"; the cell that
            // mutate sets to "changed" does not, which makes a row change its match while the
            // filter is active.
            proxy->SetSecondaryFilterRegExp(QStringLiteral("1"));
            proxy->setFilterWildcard(QStringLiteral("p*"));
        });
    });
    all.insert(QStringLiteral("CSortFilterProxyModel"), [](Subject &s) {
        auto *proxy = s.own(new CSortFilterProxyModel);
        proxyOver(s, proxy, [proxy] {
            proxy->SetColumnNum(2);
            proxy->SetCoustomFilter(CSortFilterProxyModel::RegExpFilter,
                                    CSortFilterProxyModel::TypedTextPattern(QStringLiteral("p 1")));
            // Each setting is followed by invalidate, so the proxy filters its rows anew before
            // the next setting takes its place. Paging and the custom filter are switched off at
            // the end, before mutate runs.
            proxy->invalidate();
            proxy->SetPageRole(true, QStringLiteral("Page001"));
            proxy->invalidate();
            proxy->SetPageRole(false, QString());
            proxy->SetCoustomFilter(CSortFilterProxyModel::NoFilter, QRegExp());
            proxy->invalidate();
        });
    });
    all.insert(QStringLiteral("CMutilColumnFilterProxyModel"), [](Subject &s) {
        auto *proxy = s.own(new CMutilColumnFilterProxyModel);
        proxyOver(s, proxy, [proxy] { proxy->SetCoustomFilter(QRegExp(QStringLiteral("p1"))); });
    });
    return all;
}

} // namespace

void TestModelTester::modelStaysConsistent_data()
{
    QTest::addColumn<QString>("name");
    // Only the names go into the table; each test row builds its own models from the name, so no
    // row sees another's changes.
    const QStringList names = factories().keys();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestModelTester::modelStaysConsistent()
{
    QFETCH(QString, name);
    Subject subject;
    factories().value(name)(subject);
    QVERIFY(subject.model);
    // Must be in place before the tester, which already checks the model in its constructor.
    Test::WarningCollector warnings;
    {
        QAbstractItemModelTester tester(subject.model, QAbstractItemModelTester::FailureReportingMode::Warning);
        // An empty model would give the tester next to nothing to check, so the subject has to
        // start with rows.
        QVERIFY(subject.model->rowCount() > 0);
        subject.change();
        QVERIFY(subject.model->columnCount() > 0);
    }
    QStringList faults;
    for (const QString &message : warnings.messages()) {
        // Warnings the models write themselves are passed over; only the tester's failure messages
        // count.
        if (!message.contains(QLatin1String("FAIL")))
            continue;
        // With no tolerated fragments this is false, so every failure of such a subject is a
        // fault.
        const bool known = std::any_of(subject.tolerated.cbegin(), subject.tolerated.cend(),
                                       [&](const QString &fragment) { return message.contains(fragment); });
        if (!known)
            faults << message;
    }
    // The faults are joined into one text so that a single run shows them all.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestModelTester)
#include "tst_modeltester.moc"
