#include "common/TestSupport.h"
#include "itemviews/FreezeParentTableView.h"
#include "itemviews/FreezeTableDelegate.h"
#include "itemviews/FreezeTableView.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace Tovalin;

namespace {

constexpr int kRows = 60;
constexpr int kColumns = 6;

std::unique_ptr<QStandardItemModel> cells()
{
    auto model = std::make_unique<QStandardItemModel>(kRows, kColumns);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    return model;
}

// A container of 500 x 300 holding a main table over the model with
// columns of 100, 90, 80, ... pixels.
struct Fixture
{
    explicit Fixture(int flags, int left, int right)
        : model(cells())
    {
        main = new CFreezeParentTableView;
        main->setModel(model.get());
        for (int c = 0; c < kColumns; ++c)
            main->setColumnWidth(c, 100 - 10 * c);
        container.resize(500, 300);
        container.setTableView(main, flags, left, right);
        container.show();
    }

    std::unique_ptr<QStandardItemModel> model;
    CFreezeParentTableView *main;
    CFreezeTableView container;
};

void hoverAt(CFreezeParentTableView *view, const QPoint &pos)
{
    QHoverEvent move(QEvent::HoverMove, pos, pos - QPoint(1, 1));
    QApplication::sendEvent(view->viewport(), &move);
}

QPoint cellCentre(CFreezeParentTableView *view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

} // namespace

class TestFreezeView : public QObject
{
    Q_OBJECT
private slots:
    void leftColumnsStayInPlace()
    {
        Fixture f(CFreezeTableView::FreezeLeft, 2, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.container));
        CFreezeParentTableView *left = f.container.leftView();
        QVERIFY(left);
        QCOMPARE(f.container.nestedViews().count(), 1);
        QCOMPARE(left->parentWidget(), f.main);
        QCOMPARE(left->width(), 100 + 90);
        QCOMPARE(left->height(), f.main->contentsRect().height());
        // It covers the first two columns at the main view's left edge.
        QCOMPARE(left->viewport()->mapTo(f.main, QPoint(0, 0)), f.main->viewport()->mapTo(f.main, QPoint(0, 0)));
        QCOMPARE(left->visualRect(f.model->index(0, 1)), f.main->visualRect(f.model->index(0, 1)));
        for (int c = 0; c < kColumns; ++c)
            QCOMPARE(left->isColumnHidden(c), c >= 2);
        QCOMPARE(left->columnWidth(1), 90);
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(left->header()->sectionResizeMode(c), QHeaderView::Fixed);
            QCOMPARE(f.main->header()->sectionResizeMode(c), QHeaderView::Fixed);
        }
        QCOMPARE(f.main->header()->sectionResizeMode(2), QHeaderView::Interactive);
        QCOMPARE(f.main->geometry(), QRect(0, 0, 500, 300));
        QCOMPARE(left->focusPolicy(), Qt::NoFocus);

        // Vertical scrolling in step, both ways.
        f.main->verticalScrollBar()->setValue(7);
        QCOMPARE(left->verticalScrollBar()->value(), 7);
        left->verticalScrollBar()->setValue(3);
        QCOMPARE(f.main->verticalScrollBar()->value(), 3);
    }

    void bothSidesShareTheHoverRow()
    {
        Fixture f(CFreezeTableView::FreezeLeft | CFreezeTableView::FreezeRight, 1, 2);
        QVERIFY(QTest::qWaitForWindowExposed(&f.container));
        CFreezeParentTableView *left = f.container.leftView();
        CFreezeParentTableView *right = f.container.rightView();
        QVERIFY(left && right && left != right);
        QCOMPARE(left->width(), 100);
        // The main view stretches its last section; the frozen view follows.
        QCOMPARE(right->width(), f.main->columnWidth(kColumns - 2) + f.main->columnWidth(kColumns - 1));
        QCOMPARE(right->geometry().right(), f.main->contentsRect().right());
        for (int c = 0; c < kColumns; ++c) {
            const QHeaderView::ResizeMode mode = c >= kColumns - 3 ? QHeaderView::Fixed : QHeaderView::Interactive;
            QCOMPARE(right->header()->sectionResizeMode(c), mode);
            if (c > 0)
                QCOMPARE(f.main->header()->sectionResizeMode(c), mode);
            QCOMPARE(right->isColumnHidden(c), c < kColumns - 2);
        }

        const QList<CFreezeParentTableView *> views{left, f.main, right};
        for (CFreezeParentTableView *source : views) {
            hoverAt(source, cellCentre(source, 4, source == left ? 0 : kColumns - 1));
            for (CFreezeParentTableView *view : views)
                QCOMPARE(view->tableDelegate()->hoverRow(), 4);
            QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), QPoint(5, 5));
            QApplication::sendEvent(source->viewport(), &leave);
            for (CFreezeParentTableView *view : views)
                QCOMPARE(view->tableDelegate()->hoverRow(), -1);
        }

        // A pressed row a host announces reaches the other views.
        emit right->pressedItemChanged(6);
        QCOMPARE(left->tableDelegate()->pressedRow(), 6);
        QCOMPARE(f.main->tableDelegate()->pressedRow(), 6);
    }

    void rightOnly()
    {
        Fixture f(CFreezeTableView::FreezeRight, 0, 2);
        QVERIFY(QTest::qWaitForWindowExposed(&f.container));
        QCOMPARE(f.container.nestedViews().count(), 1);
        CFreezeParentTableView *right = f.container.rightView();
        QVERIFY(right);
        QCOMPARE(f.container.leftView(), nullptr);
        QCOMPARE(right->geometry().right(), f.main->contentsRect().right());
        // Widening the last column widens the frozen view.
        f.main->header()->setStretchLastSection(false);
        f.main->header()->resizeSection(kColumns - 1, 70);
        QCOMPARE(right->width(), f.main->columnWidth(kColumns - 2) + 70);
    }

    void clicksAndPressesReachAllViews()
    {
        Fixture f(CFreezeTableView::FreezeLeft | CFreezeTableView::FreezeRight, 1, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&f.container));
        CFreezeParentTableView *left = f.container.leftView();
        CFreezeParentTableView *right = f.container.rightView();
        QSignalSpy clicked(f.main, &CAbstractItemView::signalClicked);
        QTest::mouseClick(left->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(left, 2, 0));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), f.model->index(2, 0));
        for (CFreezeParentTableView *view : {left, f.main, right})
            QCOMPARE(view->tableDelegate()->selectedRow(), 2);

        // Empty space under the last row.
        f.model->removeRows(5, kRows - 5);
        const QPoint below(5, f.main->viewport()->height() - 2);
        QVERIFY(!left->indexAt(below).isValid());
        QTest::mousePress(left->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        QTest::mouseRelease(left->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        for (CFreezeParentTableView *view : {left, f.main, right})
            QCOMPARE(view->tableDelegate()->selectedRow(), -1);
    }

    void frozenSignalsComeFromTheMainView()
    {
        Fixture f(CFreezeTableView::FreezeLeft, 1, 0);
        CFreezeParentTableView *left = f.container.leftView();
        QSignalSpy finished(f.main, &CAbstractItemView::signalEditingFinished);
        QSignalSpy comboText(f.main, &CAbstractItemView::signalComboBoxTextChanged);
        QSignalSpy moved(f.main, &CAbstractItemView::SignalMouseMove);
        // The cell editors report through the frozen view's delegate.
        emit left->tableDelegate()->signalEditingFinished(f.model->index(1, 0));
        emit left->tableDelegate()->signalComboBoxTextChanged(f.model->index(2, 0));
        emit left->SignalMouseMove(f.model->index(3, 0));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QModelIndex>(), f.model->index(1, 0));
        QCOMPARE(comboText.count(), 1);
        QCOMPARE(moved.count(), 1);
    }

    // Editors opened in a frozen column commit through the main view's signals.
    void frozenEditorsReportThroughTheMainView()
    {
        Fixture f(CFreezeTableView::FreezeLeft, 1, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.container));
        CFreezeParentTableView *left = f.container.leftView();
        QSignalSpy finished(f.main, &CAbstractItemView::signalEditingFinished);
        QSignalSpy comboText(f.main, &CAbstractItemView::signalComboBoxTextChanged);

        static_cast<QAbstractItemView *>(left)->edit(f.model->index(1, 0));
        auto edit = left->viewport()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toModelIndex(), f.model->index(1, 0));
        QCOMPARE(comboText.count(), 0);

        f.model->item(2, 0)->setData(QStringList{QStringLiteral("a"), QStringLiteral("b")}, EditorChoicesRole);
        static_cast<QAbstractItemView *>(left)->edit(f.model->index(2, 0));
        auto box = left->viewport()->findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(box);
        box->setCurrentIndex(1);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(comboText.count(), 1);
        QCOMPARE(comboText.first().first().toModelIndex(), f.model->index(2, 0));
        QCOMPARE(f.model->index(2, 0).data().toString(), QStringLiteral("b"));
        QCOMPARE(finished.count(), 1);
    }

    void frozenColumnShowsPixmapToolTips()
    {
        Fixture f(CFreezeTableView::FreezeLeft, 1, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.container));
        CFreezeParentTableView *left = f.container.leftView();
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QStandardItem *item = f.model->item(1, 0);
        item->setData(pixmap, PixmapRole);
        item->setData(pixmap, SecondPixmapRole);
        item->setData(QStringLiteral("Alarm"), SecondPixmapToolTipRole);
        QStyleOptionViewItem option;
        option.rect = left->visualRect(f.model->index(1, 0));
        option.widget = left;
        const QRect second =
            left->tableDelegate()->GetItemPixmapRect(SecondPixmapRole, option, f.model->index(1, 0), Qt::AlignLeft);
        QVERIFY(second.isValid());
        QHelpEvent event(QEvent::ToolTip, second.center(), left->viewport()->mapToGlobal(second.center()));
        QApplication::sendEvent(left->viewport(), &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Alarm"));
        QToolTip::hideText();
    }

    void adoptedOnceAndRefusals()
    {
        Test::WarningCollector warnings;
        CFreezeTableView container;
        container.setTableView(nullptr, CFreezeTableView::FreezeLeft, 1, 0);
        QVERIFY(warnings.contains(QStringLiteral("CFreezeTableView::setTableView: ")));
        auto *bare = new CFreezeParentTableView(&container);
        warnings.clear();
        container.setTableView(bare, CFreezeTableView::FreezeLeft, 1, 0);
        QVERIFY(warnings.contains(QStringLiteral("CFreezeTableView::setTableView: ")));
        QCOMPARE(container.mainView(), nullptr);

        Fixture f(CFreezeTableView::FreezeLeft, 1, 0);
        auto *second = new CFreezeParentTableView;
        second->setModel(f.model.get());
        f.container.setTableView(second, CFreezeTableView::FreezeRight, 0, 1);
        QCOMPARE(f.container.mainView(), f.main);
        QCOMPARE(f.container.nestedViews().count(), 1);
        delete second;
    }

    void countsKeptToTheColumns()
    {
        Fixture f(CFreezeTableView::FreezeLeft | CFreezeTableView::FreezeRight, kColumns + 3, kColumns);
        QCOMPARE(f.container.leftCount(), kColumns);
        QCOMPARE(f.container.rightCount(), kColumns - 1);
        for (int c = 0; c < kColumns; ++c)
            QCOMPARE(f.main->header()->sectionResizeMode(c), QHeaderView::Fixed);
        QCOMPARE(f.container.rightView()->isColumnHidden(0), true);
        QCOMPARE(f.container.rightView()->isColumnHidden(1), false);
    }

    void noFlagsAdoptsOnly()
    {
        Fixture f(0, 2, 2);
        QCOMPARE(f.container.mainView(), f.main);
        QVERIFY(f.container.nestedViews().isEmpty());
        f.main->setGeometry(0, 0, 200, 100);
        f.container.resize(450, 280);
        QCOMPARE(f.main->size(), QSize(200, 100));
    }
};

QTEST_MAIN(TestFreezeView)
#include "tst_freezeview.moc"
