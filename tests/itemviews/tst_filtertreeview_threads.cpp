// The filtered view's passes with the busy dialog on, while host views on
// both proxies repaint and a host timer writes cells every millisecond: the
// results still follow the rule, requests made from the dialog's loop wait
// for the pass, and a view deleted there goes cleanly.
#include "common/TestSupport.h"
#include "dialogs/ChaseDialog.h"
#include "foundation/Initialization.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/SortFilterProxyModel.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <memory>

using namespace Tovalin;

namespace {

const int rowCount = 3000;
const int columnCount = 4;

QString cellText(int row, int column)
{
    static const char *const words[] = {"north gate", "south door", "east camera", "west dome", "lobby"};
    return QStringLiteral("%1 %2").arg(QLatin1String(words[(row * 7 + column * 3) % 5])).arg(row % 97);
}

std::unique_ptr<CTreeViewModel> makeModel()
{
    auto model = std::make_unique<CTreeViewModel>();
    for (int column = 0; column < columnCount; ++column)
        model->setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
    QList<CTreeViewItem *> items;
    for (int row = 0; row < rowCount; ++row) {
        auto *item = new CTreeViewItem;
        for (int column = 0; column < columnCount; ++column)
            item->SetText(column, cellText(row, column));
        items << item;
    }
    model->insertRows(0, items);
    return model;
}

int chaseDialogs(QWidget *view)
{
    return view->findChildren<CChaseDialog *>().count();
}

// A host around the view: views on both proxies and a 1 ms timer that
// repaints them and rewrites a cell of the source.
struct Host
{
    std::unique_ptr<CTreeViewModel> source = makeModel();
    QPointer<CFilterTreeView> view = new CFilterTreeView;
    QTreeView pagedHost;
    QTreeView unpagedHost;
    QTimer writer;
    int writes = 0;
    int maxDialogs = 0;
    std::function<void()> onTick;

    Host()
    {
        view->SetSourceModel(source.get());
        view->resize(400, 300);
        view->show();
        pagedHost.setModel(view->model());
        unpagedHost.setModel(view->GetModelNoPageInfo());
        pagedHost.show();
        unpagedHost.show();
        writer.setInterval(1);
        QObject::connect(&writer, &QTimer::timeout, [this]() { Tick(); });
        writer.start();
    }
    ~Host() { delete view.data(); }

    void Tick()
    {
        if (view)
            maxDialogs = qMax(maxDialogs, chaseDialogs(view));
        const int row = QRandomGenerator::global()->bounded(rowCount);
        const int column = QRandomGenerator::global()->bounded(columnCount);
        const QString text = (writes % 2) ? QStringLiteral("north gate written %1").arg(writes)
                                          : QStringLiteral("plain %1").arg(writes);
        source->setData(source->index(row, column), text, Qt::DisplayRole);
        ++writes;
        pagedHost.viewport()->repaint();
        unpagedHost.viewport()->repaint();
        if (view)
            view->viewport()->repaint();
        if (onTick)
            onTick();
    }
};

// Every source row is in the unpaged proxy exactly when the rule accepts its
// texts as they are now.
bool followsTheRule(CTreeViewModel &source, QSortFilterProxyModel *proxy, CSortFilterProxyModel::ContentRule rule)
{
    QVector<bool> shown(source.rowCount(), false);
    for (int row = 0; row < proxy->rowCount(); ++row)
        shown[proxy->mapToSource(proxy->index(row, 0)).row()] = true;
    for (int row = 0; row < source.rowCount(); ++row) {
        const bool accepted =
            rule.Accepts([&](int column) { return source.index(row, column).data().toString(); });
        if (accepted != shown[row]) {
            qWarning() << "row" << row << "shown" << shown[row] << "accepted" << accepted;
            return false;
        }
    }
    return true;
}

} // namespace

class TestFilterTreeViewThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString styleSheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
    }
    void cleanupTestCase() { UninitResource(); }

    void everyPassKindBesideHostWrites();
    void requestsFromTheLoopWaitForThePass();
    void deletingTheViewMidPass();
};

void TestFilterTreeViewThreads::everyPassKindBesideHostWrites()
{
    Host host;
    CFilterTreeView &view = *host.view;
    auto *unpaged = qobject_cast<CSortFilterProxyModel *>(view.GetModelNoPageInfo());
    QVERIFY(unpaged);

    view.StartFilterByCustomStr(QStringLiteral("north gate"));
    QVERIFY(host.writes > 0);
    QVERIFY(followsTheRule(*host.source, unpaged, unpaged->GetContentRule()));
    QVERIFY(followsTheRule(*host.source, static_cast<QSortFilterProxyModel *>(view.model()),
                           unpaged->GetContentRule()));

    std::vector<QStringList> groups{{QStringLiteral("east camera 12 north gate 5")}};
    view.StartFilterByTextgroup(groups, {false});
    QVERIFY(followsTheRule(*host.source, unpaged, unpaged->GetContentRule()));

    // The page passes: the OK button's and a resize's.
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    QVERIFY(QMetaObject::invokeMethod(&view, "OnSignalOkBtnClick"));
    QCOMPARE(changed.count(), 1);
    view.SetItemsPerPage(true, 0);
    view.resize(400, 500);
    QTRY_COMPARE(changed.count(), 2);
    QVERIFY(!view.IsPassRunning());

    view.ResetFilterModel();
    QCOMPARE(unpaged->rowCount(), rowCount);
    QCOMPARE(view.model()->rowCount(), rowCount);
    QCOMPARE(host.maxDialogs, 1);
}

void TestFilterTreeViewThreads::requestsFromTheLoopWaitForThePass()
{
    Host host;
    CFilterTreeView &view = *host.view;
    QSignalSpy widths(&view, &CFilterTreeView::SignalReSetColumnWidth);
    bool requested = false;
    host.onTick = [&]() {
        if (requested || !host.view || chaseDialogs(host.view) == 0)
            return;
        requested = true;
        // Two resizes make one resize pass; the filter waits its turn.
        host.view->resize(420, 320);
        host.view->resize(440, 340);
        host.view->StartFilterByCustomStr(QStringLiteral("lobby"));
        QVERIFY(host.view->IsPassRunning());
    };
    view.StartFilterByCustomStr(QStringLiteral("dome"));
    QVERIFY(requested);
    QTRY_VERIFY(!view.IsPassRunning() && widths.count() >= 5);
    QTest::qWait(50);
    QVERIFY(!view.IsPassRunning());
    // Filter dome: reset + filter (2); the queued filter lobby: 2 more; the
    // queued resize pass, once: 1.
    QCOMPARE(widths.count(), 5);
    QCOMPARE(view.GetCurrentFilterText(), QStringLiteral("lobby"));
    QCOMPARE(host.maxDialogs, 1);
}

void TestFilterTreeViewThreads::deletingTheViewMidPass()
{
    Host host;
    bool deleted = false;
    host.onTick = [&]() {
        if (!deleted && host.view && chaseDialogs(host.view) > 0) {
            deleted = true;
            delete host.view.data();
        }
    };
    host.view->StartFilterByCustomStr(QStringLiteral("gate"));
    QVERIFY(deleted);
    QVERIFY(host.view.isNull());
    // The host's views lost their models with the view.
    QTest::qWait(20);
    QVERIFY(host.writes > 0);
}

QTEST_MAIN(TestFilterTreeViewThreads)
#include "tst_filtertreeview_threads.moc"
