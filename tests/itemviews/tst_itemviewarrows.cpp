#include "itemviews/AbstractItemView.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTouchDevice>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

namespace {

const int kLoadRole = Qt::UserRole + 5;

} // namespace

class TestItemViewArrows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // always-shown arrows
    void childlessRowShowsItsArrow();
    void pressesOnTheArrowExpandAndCollapse();
    void arrowPressesCanEmitClicked();
    void pressBesideTheArrowSelects();
    void lazyRowReportsItsRect_data();
    void lazyRowReportsItsRect();
    void doubleClickBesideTheArrowToggles();

    // touch scrolling
    void twoFingersDoNotScroll();
    void slowDragDoesNotGlide();
    void fastFlingGlidesOnWhileTimersRun();
    void endWithoutUpdateDoesNothing();
    void glideSlowsDownWithoutRunningBack();

private:
    QTouchDevice *m_touch = nullptr;

    struct Tree
    {
        QStandardItemModel model;
        CAbstractItemView view;
        QStandardItem *lazy = new QStandardItem(QStringLiteral("Site A (loads on opening)"));
        QStandardItem *plain = new QStandardItem(QStringLiteral("Camera"));
        QStandardItem *parent = new QStandardItem(QStringLiteral("Site B"));
        Tree()
        {
            lazy->setData(QStringLiteral("load"), kLoadRole);
            parent->appendRow(new QStandardItem(QStringLiteral("Door camera")));
            model.appendRow(lazy);
            model.appendRow(plain);
            model.appendRow(parent);
            view.setModel(&model);
            view.setAlwaysShowArrow(true, qMakePair(kLoadRole, QVariant(QStringLiteral("load"))));
            view.resize(320, 200);
        }
        void show()
        {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
    };

    struct List
    {
        QStandardItemModel model;
        CAbstractItemView view;
        explicit List(int rows)
        {
            for (int i = 0; i < rows; ++i)
                model.appendRow(new QStandardItem(QStringLiteral("Recording %1 with a long title").arg(i)));
            view.setModel(&model);
            view.setRootIsDecorated(false);
            view.resize(200, 420);
        }
        QScrollBar *bar() const { return view.verticalScrollBar(); }
    };
};

void TestItemViewArrows::initTestCase()
{
    m_touch = QTest::createTouchDevice();
}

void TestItemViewArrows::childlessRowShowsItsArrow()
{
    Tree t;
    t.show();
    const QRect arrow = t.view.itemDecorationRect(t.lazy->index());
    QVERIFY(!arrow.isEmpty());
    QVERIFY(t.view.isIndexAlwaysShowArrow(t.lazy->index()));
    QVERIFY(t.view.itemDecorationRect(t.plain->index()).isEmpty());
    QVERIFY(!t.view.itemDecorationRect(t.parent->index()).isEmpty());

    // The lazy row's arrow place is painted, the plain row's is not.
    const QImage image = t.view.viewport()->grab().toImage();
    const QRect plainPlace = arrow.translated(0, t.view.visualRect(t.plain->index()).top() - arrow.top());
    // Inside the row, away from the grid line along its bottom edge.
    const auto painted = [&](const QRect &place) {
        const QRect rect = place.adjusted(0, 1, 0, -2);
        const QColor background = image.pixelColor(rect.topLeft());
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    QVERIFY(painted(arrow));
    QVERIFY(!painted(plainPlace));

    t.view.setAlwaysShowArrow(false, qMakePair(kLoadRole, QVariant(QStringLiteral("load"))));
    QVERIFY(t.view.itemDecorationRect(t.lazy->index()).isEmpty());
}

void TestItemViewArrows::pressesOnTheArrowExpandAndCollapse()
{
    Tree t;
    t.show();
    const QPoint arrow = t.view.itemDecorationRect(t.lazy->index()).center();
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, arrow);
    QVERIFY(t.view.isExpanded(t.lazy->index()));
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, arrow);
    QVERIFY(!t.view.isExpanded(t.lazy->index()));
}

void TestItemViewArrows::arrowPressesCanEmitClicked()
{
    Tree t;
    t.show();
    QSignalSpy clicked(&t.view, &QAbstractItemView::clicked);
    const QPoint arrow = t.view.itemDecorationRect(t.lazy->index()).center();
    QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, arrow);
    QCOMPARE(clicked.count(), 0);
    t.view.setEmitClickedOnArrowPressed(true);
    QVERIFY(t.view.getEmitClickedOnArrowPressed());
    QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, arrow);
    QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, arrow);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), t.lazy->index());
}

void TestItemViewArrows::pressBesideTheArrowSelects()
{
    Tree t;
    t.show();
    const QRect row = t.view.visualRect(t.lazy->index());
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, QPoint(row.left() + 40, row.center().y()));
    QCOMPARE(t.view.currentIndex(), t.lazy->index());
    QVERIFY(!t.view.isExpanded(t.lazy->index()));
}

void TestItemViewArrows::lazyRowReportsItsRect_data()
{
    QTest::addColumn<QVariant>("lazyChildren");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("lazy") << QVariant(true) << QRect(3, 4, 16, 18);
    QTest::newRow("not lazy") << QVariant(false) << QRect();
    QTest::newRow("unset") << QVariant() << QRect();
}

void TestItemViewArrows::lazyRowReportsItsRect()
{
    QFETCH(QVariant, lazyChildren);
    QFETCH(QRect, expected);
    Tree t;
    t.plain->setData(QRect(3, 4, 16, 18), TreeArrowRectRole);
    if (lazyChildren.isValid())
        t.plain->setData(lazyChildren, LazyChildrenRole);
    t.show();
    QCOMPARE(t.view.itemDecorationRect(t.plain->index()), expected);
}

void TestItemViewArrows::doubleClickBesideTheArrowToggles()
{
    Tree t;
    t.show();
    const QRect row = t.view.visualRect(t.lazy->index());
    const QPoint text(row.left() + 40, row.center().y());
    // A double click follows the press and release of its first click.
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, text);
    QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, text);
    QVERIFY(t.view.isExpanded(t.lazy->index()));
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, text);
    QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, text);
    QVERIFY(!t.view.isExpanded(t.lazy->index()));
    // A double click on the arrow itself is no double click on the row.
    QSignalSpy doubleClicked(&t.view, &QAbstractItemView::doubleClicked);
    QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, t.view.itemDecorationRect(t.lazy->index()).center());
    QCOMPARE(doubleClicked.count(), 0);
}

void TestItemViewArrows::twoFingersDoNotScroll()
{
    List l(500);
    l.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.view));
    QWidget *viewport = l.view.viewport();
    QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 250), viewport).press(1, QPoint(120, 250), viewport);
    QTest::touchEvent(viewport, m_touch).move(0, QPoint(50, 50), viewport).move(1, QPoint(120, 50), viewport);
    QTest::touchEvent(viewport, m_touch).release(0, QPoint(50, 50), viewport).release(1, QPoint(120, 50), viewport);
    QTest::qWait(50);
    QCOMPARE(l.bar()->value(), 0);
}

void TestItemViewArrows::slowDragDoesNotGlide()
{
    List l(500);
    l.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.view));
    QWidget *viewport = l.view.viewport();
    const int rowHeight = l.view.sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 250), viewport);
    QTest::touchEvent(viewport, m_touch).move(0, QPoint(50, 240), viewport);
    QTest::qWait(60);
    const QPoint end(50, 250 - 3 * rowHeight);
    QTest::touchEvent(viewport, m_touch).move(0, end, viewport);
    QCOMPARE(l.bar()->value(), 3);
    QTest::qWait(60);
    QTest::touchEvent(viewport, m_touch).release(0, end, viewport);
    QCOMPARE(l.bar()->value(), 3);
    QTest::qWait(150);
    QCOMPARE(l.bar()->value(), 3);
}

void TestItemViewArrows::fastFlingGlidesOnWhileTimersRun()
{
    List l(3000);
    l.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.view));
    QWidget *viewport = l.view.viewport();
    const int rowHeight = l.view.sizeHintForRow(0);
    QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 330), viewport);
    QTest::touchEvent(viewport, m_touch).move(0, QPoint(50, 328), viewport);
    QTest::qWait(40);
    const QPoint end(50, 330 - 10 * rowHeight);
    QTest::touchEvent(viewport, m_touch).release(0, end, viewport);
    // Ten rows dragged, then the jump of the fling at once.
    const int afterJump = l.bar()->value();
    QVERIFY2(afterJump > 10, qPrintable(QString::number(afterJump)));

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(l.bar()->value() > afterJump, 3000);
    QVERIFY(ticks > 0);

    // A new touch stops the glide where it is.
    QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 100), viewport);
    const int stopped = l.bar()->value();
    QTest::qWait(300);
    QCOMPARE(l.bar()->value(), stopped);
    QTest::touchEvent(viewport, m_touch).release(0, QPoint(50, 100), viewport);
    QCOMPARE(l.bar()->value(), stopped);
}

void TestItemViewArrows::endWithoutUpdateDoesNothing()
{
    List l(500);
    l.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.view));
    QWidget *viewport = l.view.viewport();
    l.bar()->setValue(20);
    QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 250), viewport);
    QTest::touchEvent(viewport, m_touch).release(0, QPoint(50, 50), viewport);
    QTest::qWait(50);
    QCOMPARE(l.bar()->value(), 20);
}

void TestItemViewArrows::glideSlowsDownWithoutRunningBack()
{
    List l(6000);
    l.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.view));
    QWidget *viewport = l.view.viewport();
    const int rowHeight = l.view.sizeHintForRow(0);
    QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 330), viewport);
    QTest::touchEvent(viewport, m_touch).move(0, QPoint(50, 328), viewport);
    QTest::qWait(40);
    QTest::touchEvent(viewport, m_touch).release(0, QPoint(50, 330 - 12 * rowHeight), viewport);
    QList<int> values{l.bar()->value()};
    connect(l.bar(), &QScrollBar::valueChanged, this, [&](int value) { values << value; });
    // Twenty steps of at most about 70 ms each at this speed.
    QTest::qWait(2000);
    QVERIFY(values.size() > 5);
    QVERIFY(values.last() < l.bar()->maximum());
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(QString::number(values.at(i))));
    // Later steps cover less than earlier ones.
    QVERIFY(values.at(values.size() - 1) - values.at(values.size() - 2) <= values.at(2) - values.at(1));
}

QTEST_MAIN(TestItemViewArrows)
#include "tst_itemviewarrows.moc"
