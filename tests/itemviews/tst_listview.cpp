/*
 * Drives the list views with real mouse events and setter calls and checks the outcome on the row
 * painter. The pressed and the selected row are kept by the background delegate, so the tests
 * click on the list's viewport and read the rows from the delegate, with -1 for none. Colours and
 * paddings are stored by the list and handed on from there, both when a delegate is installed
 * later and when a setter is called afterwards. Installing another delegate, or none, deletes the
 * one before.
 */
#include "foundation/FrameFoucsProxyStyle.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/CustomStateListView.h"
#include "itemviews/ListView.h"
#include "itemviews/ListWidget.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollBarDelegate.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Reads back what the list handed its row painter.
class ProbeDelegate : public CBackgroundDelegate
{
public:
    using CBackgroundDelegate::CBackgroundDelegate;
    // Gives the value held by the painter, which shows whether the list passed its own copy on.
    int leftPadding() const { return m_leftTextPadding; }
    QColor selectColor() const { return m_selectColor; }
    QColor normalTextColor() const { return m_normalTextColor; }
    int radius() const { return m_radius; }
    bool drawsBase() const { return m_drawBaseColor; }
};

void fill(QStandardItemModel &model, int rows)
{
    for (int i = 0; i < rows; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("Row %1").arg(i)));
}

QPoint rowCentre(QListView &list, int row)
{
    // visualRect gives viewport coordinates, so these points are meant for events sent to
    // list.viewport(). The list must already have a model.
    return list.visualRect(list.model()->index(row, 0)).center();
}

} // namespace

class TestListView : public QObject
{
    Q_OBJECT

private slots:
    void announcesEveryModel();
    void overlayBarsAndNoFocusFrame();
    void listWidgetHasThemedBars();

    void clickSelectsEnabledRows_data();
    void clickSelectsEnabledRows();
    void releaseOnAnotherRowKeepsSelection();
    void unselectableListOnlyShowsPress();
    void setCurrentIndexMovesSelection();
    void secondDelegateDeletesFirst();
    void propertiesReachLaterDelegate();
    void setterReachesInstalledDelegate();
    void withoutDelegateSettersOnlyStore();
};

void TestListView::announcesEveryModel()
{
    QStandardItemModel model;
    CListView list;
    // The spy has to exist before the first setModel, or that signal would be missed. Setting the
    // same model again and setting none both count, which makes three.
    QSignalSpy changed(&list, &CListView::SignalModelChanged);
    list.setModel(&model);
    list.setModel(&model);
    list.setModel(nullptr);
    QCOMPARE(changed.count(), 3);
}

void TestListView::overlayBarsAndNoFocusFrame()
{
    CListView list;
    QVERIFY(list.scrollBarDelegate());
    // The list's built-in bars stay off because the scroll bar delegate provides bars of its own.
    QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A widget without a style of its own returns the application's, so the cast succeeds only if
    // the proxy style is in effect.
    QVERIFY(qobject_cast<FrameFoucsProxyStyle *>(list.style()));
}

void TestListView::listWidgetHasThemedBars()
{
    CListWidget list;
    // The cast gives null for a standard QScrollBar, so this proves that the bars were replaced.
    // The orientations then show that they were not swapped.
    auto *vertical = qobject_cast<CScrollBar *>(list.verticalScrollBar());
    auto *horizontal = qobject_cast<CScrollBar *>(list.horizontalScrollBar());
    QVERIFY(vertical);
    QVERIFY(horizontal);
    QCOMPARE(vertical->orientation(), Qt::Vertical);
    QCOMPARE(horizontal->orientation(), Qt::Horizontal);
}

void TestListView::clickSelectsEnabledRows_data()
{
    QTest::addColumn<bool>("enabled");
    // Here -1 means that the click selected no row.
    QTest::addColumn<int>("expected");
    QTest::newRow("enabled row") << true << 1;
    QTest::newRow("disabled row") << false << -1;
}

void TestListView::clickSelectsEnabledRows()
{
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    QStandardItemModel model;
    fill(model, 3);
    model.item(1)->setEnabled(enabled);
    CCustomStateListView list;
    list.setModel(&model);
    auto *delegate = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(delegate);
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // A click is a press and a release at the same point. On the enabled row it moves the
    // selection to 1; in both cases no row may stay pressed.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, 1));
    QCOMPARE(delegate->selectedRow(), expected);
    QCOMPARE(delegate->pressedRow(), -1);
}

void TestListView::releaseOnAnotherRowKeepsSelection()
{
    QStandardItemModel model;
    fill(model, 4);
    CCustomStateListView list;
    list.setModel(&model);
    auto *delegate = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(delegate);
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Selects row 0 first, so that the test can tell a kept selection from one that was never
    // made.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, 0));
    QCOMPARE(delegate->selectedRow(), 0);

    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, 1));
    QCOMPARE(delegate->pressedRow(), 1);
    // The button goes down on row 1 and up on row 3. As the rows differ, neither of them may
    // become selected.
    QTest::mouseMove(list.viewport(), rowCentre(list, 3));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, 3));
    QCOMPARE(delegate->selectedRow(), 0);
    // A plain QListView makes a row current on the press already; this list must still have row 0
    // as current.
    QCOMPARE(list.currentIndex().row(), 0);
    QCOMPARE(delegate->pressedRow(), -1);
}

void TestListView::unselectableListOnlyShowsPress()
{
    QStandardItemModel model;
    fill(model, 3);
    CCustomStateListView list;
    list.setSelectable(false);
    list.setModel(&model);
    auto *delegate = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(delegate);
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, 2));
    // Not being selectable does not switch off the pressed look, which lasts until the release.
    QCOMPARE(delegate->pressedRow(), 2);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, 2));
    QCOMPARE(delegate->pressedRow(), -1);
    QCOMPARE(delegate->selectedRow(), -1);
    // Selecting from code is held back as well: the delegate's selected row stays at -1.
    list.setCurrentIndex(model.index(1, 0));
    QCOMPARE(delegate->selectedRow(), -1);
}

void TestListView::setCurrentIndexMovesSelection()
{
    QStandardItemModel model;
    fill(model, 3);
    CCustomStateListView list;
    list.setModel(&model);
    list.setCurrentIndex(model.index(2, 0)); // no delegate: nothing to move
    auto *delegate = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(delegate);
    // The delegate does not take over the row made current before it was installed; later calls
    // move its selection.
    QCOMPARE(delegate->selectedRow(), -1);
    list.setCurrentIndex(model.index(1, 0));
    QCOMPARE(delegate->selectedRow(), 1);
    QCOMPARE(list.currentIndex().row(), 1);
}

void TestListView::secondDelegateDeletesFirst()
{
    CCustomStateListView list;
    // A QPointer turns null when its object is deleted, which lets the test see the deletion
    // without touching freed memory.
    QPointer<CBackgroundDelegate> first = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(first);
    QCOMPARE(list.itemDelegate(), first.data());
    // Installing the same delegate again must not delete it, or the list would be left with a
    // dangling painter.
    list.setBackGroundDelegate(first);
    QVERIFY(first);

    auto *second = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(second);
    // No event loop runs between the call and this check, so the first delegate has to be deleted
    // at once.
    QVERIFY(!first);
    QCOMPARE(list.backGroundDelegate(), second);
    QCOMPARE(list.itemDelegate(), second);

    // Without a painter the list keeps painting with a plain one.
    QPointer<CBackgroundDelegate> gone = second;
    list.setBackGroundDelegate(nullptr);
    QVERIFY(!gone);
    QVERIFY(list.itemDelegate());
    QCOMPARE(list.backGroundDelegate(), nullptr);
}

void TestListView::propertiesReachLaterDelegate()
{
    CCustomStateListView list;
    // In a style sheet the namespace separator is written as two dashes, and qproperty- sets a
    // property of the widget.
    list.setStyleSheet(QStringLiteral("Tovalin--CCustomStateListView { qproperty-m_selectColor: #ff0000;"
                                      " qproperty-m_textPadding: 12; qproperty-m_textColor: #123456; }"));
    // Such properties are set while the widget is polished, which normally waits for the first
    // show; this brings it forward.
    list.ensurePolished();
    QCOMPARE(list.selectColor(), QColor(255, 0, 0));
    QCOMPARE(list.textPadding(), 12);

    auto *delegate = new ProbeDelegate(&list);
    // The delegate arrives after the values were set, so the list has to hand them over at this
    // point.
    list.setBackGroundDelegate(delegate);
    QCOMPARE(delegate->selectColor(), QColor(255, 0, 0));
    QCOMPARE(delegate->leftPadding(), 12);
    QCOMPARE(delegate->normalTextColor(), QColor(0x12, 0x34, 0x56));
    // Unlike the pop-up list, no rounded corners or base colour.
    QCOMPARE(delegate->radius(), 0);
    QVERIFY(!delegate->drawsBase());
}

void TestListView::setterReachesInstalledDelegate()
{
    QStandardItemModel model;
    fill(model, 2);
    CCustomStateListView list;
    list.setModel(&model);
    // Here the order is reversed: the delegate is in place first and the setter has to pass the
    // colour on.
    list.setBackGroundDelegate(new CBackgroundDelegate(&list));
    list.setSelectColor(QColor(0, 200, 0));
    list.setCurrentIndex(model.index(0, 0));
    list.resize(100, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    // The probe lies 30 pixels right of the middle, near x = 80 in a list 100 wide, beyond the
    // short row text, so it meets the plain fill.
    QCOMPARE(QColor(image.pixel(rowCentre(list, 0) + QPoint(30, 0))), QColor(0, 200, 0));
}

void TestListView::withoutDelegateSettersOnlyStore()
{
    CCustomStateListView list;
    // With no delegate installed the setters must not reach for one. The values can be read back,
    // and no delegate is created along the way.
    list.setHoverColor(Qt::blue);
    list.setTextHighLightColor(Qt::red);
    list.setTextDiffrentSize(3);
    QCOMPARE(list.hoverColor(), QColor(Qt::blue));
    QCOMPARE(list.textHighLightColor(), QColor(Qt::red));
    QCOMPARE(list.textDiffrentSize(), 3);
    QCOMPARE(list.backGroundDelegate(), nullptr);
}

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
