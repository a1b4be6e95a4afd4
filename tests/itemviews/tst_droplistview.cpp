#include "itemviews/DropListView.h"
#include "Button/PushButton.h"
#include "foundation/DropProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/BottomButtonListView.h"
#include "itemviews/ContentView.h"
#include "widgets/ShadowWidget.h"

#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

class TestDropListView : public QObject
{
    Q_OBJECT

private slots:
    void isFramelessTranslucentPopup();
    void rowHeightFromTheme();
    void heightFollowsRows_data();
    void heightFollowsRows();
    void widthExpansion_data();
    void widthExpansion();
    void emptyListHidesWhenShown_data();
    void emptyListHidesWhenShown();
    void withoutModelNothingHappens();

    void emptyListShowsMessage();
    void bottomButtonRow_data();
    void bottomButtonRow();
    void checkableAddsBoxWidth();

    void delegateGetsListLook();
    void propertiesReachLaterDelegate();
    void diffrentColourFollowsRows();

    void checkableClickTogglesAndStaysOpen();
    void disabledRowClickDoesNothing();
    void plainClickSelectsAndClicks();
    void releaseOnAnotherRowKeepsSelection();
    void setItemCheckedOnlyChanges_data();
    void setItemCheckedOnlyChanges();
    void refusedCheckEmitsNothing();
    void setItemEnable();
    void selectionFromCode();

    void downPastLastEnabledScrollsToEnd();
    void upPastDisabledTopScrollsToTop();
    void checkableKeysSelectNothing();
    void keysOffDoNothing();

    void shadowFollowsListAndLetsClicksThrough();
};

namespace {
void fill(QStandardItemModel &model, const QStringList &texts)
{
    for (const QString &text : texts)
        model.appendRow(new QStandardItem(text));
}
}

void TestDropListView::isFramelessTranslucentPopup()
{
    CDropListView list;
    QCOMPARE(list.windowType(), Qt::Popup);
    QVERIFY(list.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(list.windowFlags() & Qt::NoDropShadowWindowHint);
    QVERIFY(list.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(list.maxItemCount(), 8);
}

void TestDropListView::rowHeightFromTheme()
{
    QCOMPARE(CDropListView().itemHeight(), 32);
    CDropProperty::Instance().m_dropItemHeight = 36;
    QCOMPARE(CDropListView().itemHeight(), 36);
    CDropProperty::Instance().m_dropItemHeight = 0;
}

void TestDropListView::heightFollowsRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("expected");
    QTest::newRow("3 rows") << 3 << 96;
    QTest::newRow("20 rows scroll past 8") << 20 << 256;
}

void TestDropListView::heightFollowsRows()
{
    QFETCH(int, rows);
    QFETCH(int, expected);
    QStandardItemModel model;
    for (int i = 0; i < rows; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    CDropListView list;
    list.setItemHeight(32);
    list.setModel(&model);
    list.updateView();
    QCOMPARE(list.height(), expected);
    QCOMPARE(list.minimumHeight(), list.maximumHeight());
}

void TestDropListView::widthExpansion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("expected");
    QTest::newRow("narrow texts take the minimum") << "ab" << 100 << 300 << 100;
    QTest::newRow("wide text takes the maximum") << QString(200, QLatin1Char('W')) << 100 << 300 << 300;
    QTest::newRow("crossed bounds: the minimum wins") << "ab" << 200 << 50 << 200;
}

void TestDropListView::widthExpansion()
{
    QFETCH(QString, text);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, expected);
    QStandardItemModel model;
    fill(model, {QStringLiteral("x"), text});
    CDropListView list;
    list.setModel(&model);
    list.setWidthExpand(true, minWidth, maxWidth);
    list.updateView();
    QCOMPARE(list.width(), expected);
}

void TestDropListView::emptyListHidesWhenShown_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("maxItemCount");
    QTest::newRow("no rows") << QStringList() << 8;
    QTest::newRow("no rows allowed") << QStringList{QStringLiteral("a")} << 0;
}

void TestDropListView::emptyListHidesWhenShown()
{
    QFETCH(QStringList, rows);
    QFETCH(int, maxItemCount);
    QStandardItemModel model;
    fill(model, rows);
    CDropListView list;
    list.setModel(&model);
    list.setMaxItemCount(maxItemCount);
    list.show();
    QVERIFY(list.isHidden());
    // Nothing is left open to swallow the next click.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    model.appendRow(new QStandardItem(QStringLiteral("b")));
    list.setMaxItemCount(8);
    list.show();
    QVERIFY(list.isVisible());
    QCOMPARE(QApplication::activePopupWidget(), &list);
    list.hide();
}

void TestDropListView::withoutModelNothingHappens()
{
    CDropListView list;
    list.setFixedHeight(77);
    list.updateView();
    QCOMPARE(list.height(), 77);
}

namespace {

// Reads back what the list handed its row painter.
class ProbeDelegate : public CBackgroundDelegate
{
public:
    using CBackgroundDelegate::CBackgroundDelegate;
    int leftPadding() const { return m_leftTextPadding; }
    QColor selectColor() const { return m_selectColor; }
    QColor hoverColor() const { return m_hoverColor; }
    int radius() const { return m_radius; }
    int corners() const { return m_radiusPos; }
    bool drawsBase() const { return m_drawBaseColor; }
    QColor diffrentColor(int row) const { return m_diffrentColorItems.value(row); }
};

// A model that takes no check state.
class RefusingModel : public QStandardItemModel
{
public:
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role == Qt::CheckStateRole)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
};

void fillCheckable(QStandardItemModel &model, int rows)
{
    for (int i = 0; i < rows; ++i) {
        auto *item = new QStandardItem(QStringLiteral("Camera %1").arg(i));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.appendRow(item);
    }
}

// A shown pop-up list with a delegate over model, at a fixed place.
struct OpenList
{
    explicit OpenList(QAbstractItemModel *model, bool checkable = false)
    {
        list.setCheckable(checkable);
        list.setModel(model);
        delegate = new CBackgroundDelegate(&list);
        list.setBackGroundDelegate(delegate);
        list.setFixedWidth(200);
        list.move(100, 100);
    }
    bool open()
    {
        list.show();
        return QTest::qWaitForWindowExposed(&list) && QApplication::activePopupWidget() == &list;
    }
    // A point of row in the pop-up window's coordinates.
    QPoint rowPoint(int row)
    {
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        return list.viewport()->mapTo(&list, rect.center());
    }
    // A click through the window, routed as the platform would.
    void clickRow(int row)
    {
        QTest::mouseClick(list.windowHandle(), Qt::LeftButton, Qt::NoModifier, rowPoint(row));
    }
    CDropListView list;
    CBackgroundDelegate *delegate;
};

} // namespace

void TestDropListView::emptyListShowsMessage()
{
    QStandardItemModel model;
    CDropListView list;
    list.setItemHeight(32);
    list.setModel(&model);
    list.setContentText(QStringLiteral("No cameras"));
    list.setContentViewShow(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.isVisible());
    QCOMPARE(QApplication::activePopupWidget(), &list);
    QCOMPARE(list.height(), 96);
    QVERIFY(list.contentView()->isVisible());
    QCOMPARE(list.contentView()->text(), QStringLiteral("No cameras"));
    QCOMPARE(list.contentView()->geometry(), QRect(0, 0, list.width(), 96));

    model.appendRow(new QStandardItem(QStringLiteral("a")));
    list.updateView();
    QVERIFY(list.contentView()->isHidden());
    QCOMPARE(list.height(), 32);
    list.hide();
}

void TestDropListView::bottomButtonRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("buttonShown");
    QTest::newRow("3 rows and the button") << 3 << 128 << true;
    QTest::newRow("20 rows scroll above the button") << 20 << 288 << true;
    QTest::newRow("no rows, no button") << 0 << -1 << false;
}

void TestDropListView::bottomButtonRow()
{
    QFETCH(int, rows);
    QFETCH(int, expected);
    QFETCH(bool, buttonShown);
    QStandardItemModel model;
    for (int i = 0; i < rows; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    CBottomButtonListView list;
    list.setItemHeight(32);
    list.setModel(&model);
    list.setButtonText(QStringLiteral("More"));
    QSignalSpy clicked(&list, &CBottomButtonListView::signalBottomButtonClicked);
    list.setFixedWidth(200);
    list.move(100, 100);
    // Owners size the list before they show it.
    list.updateView();
    list.show();
    QCOMPARE(list.bottomButton()->isVisibleTo(&list), buttonShown);
    if (!buttonShown) {
        QVERIFY(list.isHidden());
        return;
    }
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.height(), expected);
    QCOMPARE(list.bottomButton()->geometry(), QRect(0, expected - 32, 200, 32));
    QCOMPARE(list.bottomButton()->text(), QStringLiteral("More"));
    QTest::mouseClick(list.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, expected - 16));
    QCOMPARE(clicked.count(), 1);
    list.hide();
}

void TestDropListView::checkableAddsBoxWidth()
{
    QStandardItemModel model;
    fill(model, {QString(60, QLatin1Char('W'))});
    CDropListView list;
    list.setModel(&model);
    list.setWidthExpand(true, 0, 2000);
    list.updateView();
    const int plain = list.width();
    list.setCheckable(true);
    list.updateView();
    QCOMPARE(list.width(), plain + 16);
}

void TestDropListView::delegateGetsListLook()
{
    CDropProperty::Instance().m_dropRadius = 6;
    CDropListView list;
    list.setTextPadding(10);
    list.setSelectColor(Qt::red);
    auto *delegate = new ProbeDelegate(&list);
    list.setBackGroundDelegate(delegate);
    CDropProperty::Instance().m_dropRadius = 0;
    QCOMPARE(list.itemDelegate(), delegate);
    QCOMPARE(delegate->corners(), 15);
    QCOMPARE(delegate->radius(), 6);
    QVERIFY(delegate->drawsBase());
    QCOMPARE(delegate->leftPadding(), 10);
    QCOMPARE(delegate->selectColor(), QColor(Qt::red));

    list.setHoverColor(Qt::green);
    QCOMPARE(delegate->hoverColor(), QColor(Qt::green));
    QPointer<CBackgroundDelegate> first = delegate;
    list.setBackGroundDelegate(new ProbeDelegate(&list));
    QVERIFY(!first);
}

void TestDropListView::propertiesReachLaterDelegate()
{
    CDropListView list;
    list.setStyleSheet(QStringLiteral("Tovalin--CDropListView { qproperty-m_selectColor: #00ff00;"
                                      " qproperty-m_textPadding: 14; }"));
    list.ensurePolished();
    auto *delegate = new ProbeDelegate(&list);
    list.setBackGroundDelegate(delegate);
    QCOMPARE(delegate->selectColor(), QColor(0, 255, 0));
    QCOMPARE(delegate->leftPadding(), 14);
}

void TestDropListView::diffrentColourFollowsRows()
{
    CDropListView list;
    auto *delegate = new ProbeDelegate(&list);
    list.setBackGroundDelegate(delegate);
    list.setTextDiffrentColor(Qt::blue); // no rows yet: nothing to colour
    QVERIFY(!delegate->diffrentColor(1).isValid());
    list.setDiffrentColorItem(1);
    QCOMPARE(delegate->diffrentColor(1), QColor(Qt::blue));
    list.setTextDiffrentColor(Qt::red);
    QCOMPARE(delegate->diffrentColor(1), QColor(Qt::red));
}

void TestDropListView::checkableClickTogglesAndStaysOpen()
{
    QStandardItemModel model;
    fillCheckable(model, 3);
    OpenList open(&model, true);
    QSignalSpy checked(&open.list, &CDropListView::sigCheckChanged);
    QSignalSpy clicked(&open.list, &QAbstractItemView::clicked);
    QVERIFY(open.open());

    open.clickRow(1);
    QCOMPARE(model.item(1)->checkState(), Qt::Checked);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toInt(), 1);
    QCOMPARE(checked.at(0).at(1).toBool(), true);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(open.list.isVisible());
    QCOMPARE(open.delegate->pressedRow(), -1);

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    open.clickRow(1);
    QCOMPARE(model.item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(checked.count(), 2);
    QCOMPARE(checked.at(1).at(1).toBool(), false);
    QCOMPARE(open.delegate->selectedRow(), -1);
    open.list.hide();
}

void TestDropListView::disabledRowClickDoesNothing()
{
    QStandardItemModel model;
    fillCheckable(model, 3);
    model.item(2)->setEnabled(false);
    OpenList open(&model, true);
    QSignalSpy checked(&open.list, &CDropListView::sigCheckChanged);
    QVERIFY(open.open());
    open.clickRow(2);
    QCOMPARE(model.item(2)->checkState(), Qt::Unchecked);
    QCOMPARE(checked.count(), 0);
    QVERIFY(open.list.isVisible());

    // A plain list does not select it either (owners ignore its click).
    open.list.setCheckable(false);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    open.clickRow(2);
    QCOMPARE(open.delegate->selectedRow(), -1);
    open.list.hide();
}

void TestDropListView::plainClickSelectsAndClicks()
{
    QStandardItemModel model;
    fill(model, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    OpenList open(&model);
    QSignalSpy clicked(&open.list, &QAbstractItemView::clicked);
    QVERIFY(open.open());
    open.clickRow(2);
    QCOMPARE(open.delegate->selectedRow(), 2);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QModelIndex>().row(), 2);
    open.list.hide();
}

void TestDropListView::releaseOnAnotherRowKeepsSelection()
{
    QStandardItemModel model;
    fill(model, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    OpenList open(&model);
    open.list.setCurrentSelection(0);
    QSignalSpy clicked(&open.list, &QAbstractItemView::clicked);
    QVERIFY(open.open());
    QWindow *window = open.list.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, open.rowPoint(1));
    QCOMPARE(open.delegate->pressedRow(), 1);
    QTest::mouseMove(window, open.rowPoint(2));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, open.rowPoint(2));
    QCOMPARE(open.delegate->selectedRow(), 0);
    QCOMPARE(open.list.currentIndex().row(), 0);
    QCOMPARE(open.delegate->pressedRow(), -1);
    QCOMPARE(clicked.count(), 0);
    open.list.hide();
}

void TestDropListView::setItemCheckedOnlyChanges_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("emitted");
    QTest::newRow("check an unchecked row") << 0 << true << true << 1;
    QTest::newRow("check a checked row") << 1 << true << true << 0;
    QTest::newRow("uncheck a checked row") << 1 << false << true << 1;
    QTest::newRow("uncheck an unchecked row") << 0 << false << true << 0;
    QTest::newRow("row -1") << -1 << true << true << 0;
    QTest::newRow("row past the end") << 3 << true << true << 0;
    QTest::newRow("not checkable") << 0 << true << false << 0;
}

void TestDropListView::setItemCheckedOnlyChanges()
{
    QFETCH(int, row);
    QFETCH(bool, checked);
    QFETCH(bool, checkable);
    QFETCH(int, emitted);
    QStandardItemModel model;
    fillCheckable(model, 3);
    model.item(1)->setCheckState(Qt::Checked);
    CDropListView list;
    list.setCheckable(checkable);
    list.setModel(&model);
    QSignalSpy changed(&list, &CDropListView::sigCheckChanged);
    list.setItemChecked(row, checked);
    QCOMPARE(changed.count(), emitted);
    if (emitted) {
        QCOMPARE(changed.at(0).at(0).toInt(), row);
        QCOMPARE(changed.at(0).at(1).toBool(), checked);
        QCOMPARE(model.item(row)->checkState(), checked ? Qt::Checked : Qt::Unchecked);
    }
    QCOMPARE(model.item(0)->checkState(), row == 0 && emitted ? Qt::Checked : Qt::Unchecked);
}

void TestDropListView::refusedCheckEmitsNothing()
{
    RefusingModel model;
    fillCheckable(model, 2);
    CDropListView list;
    list.setCheckable(true);
    list.setModel(&model);
    QSignalSpy changed(&list, &CDropListView::sigCheckChanged);
    list.setItemChecked(0, true);
    QCOMPARE(changed.count(), 0);

    OpenList open(&model, true);
    QSignalSpy clickChanged(&open.list, &CDropListView::sigCheckChanged);
    QVERIFY(open.open());
    open.clickRow(0);
    QCOMPARE(clickChanged.count(), 0);
    QCOMPARE(model.item(0)->checkState(), Qt::Unchecked);
    open.list.hide();
}

void TestDropListView::setItemEnable()
{
    QStandardItemModel model;
    fill(model, {QStringLiteral("a"), QStringLiteral("b")});
    CDropListView list;
    list.setModel(&model);
    list.setItemEnable(1, false);
    QVERIFY(!model.item(1)->isEnabled());
    QVERIFY(!list.itemEnable(1));
    QVERIFY(model.item(1)->isSelectable());
    list.setItemEnable(1, true);
    QVERIFY(list.itemEnable(1));
    list.setItemEnable(7, false); // no such row
    QVERIFY(!list.itemEnable(7));
}

void TestDropListView::selectionFromCode()
{
    QStandardItemModel model;
    fill(model, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    CDropListView list;
    list.setModel(&model);
    list.setCurrentSelection(1); // no delegate yet
    QCOMPARE(list.currentSelection(), -1);
    auto *delegate = new CBackgroundDelegate(&list);
    list.setBackGroundDelegate(delegate);
    list.setCurrentSelection(2);
    QCOMPARE(list.currentSelection(), 2);
    QCOMPARE(list.currentIndex().row(), 2);
    list.setDelegateCurrentIndex(model.index(1, 0));
    QCOMPARE(list.currentSelection(), 1);
    QCOMPARE(list.currentIndex().row(), 1);

    list.setCheckable(true);
    list.setCurrentSelection(0);
    QCOMPARE(list.currentSelection(), 1);
    list.setDelegateCurrentIndex(model.index(2, 0));
    QCOMPARE(list.currentSelection(), 1);
    QCOMPARE(list.currentIndex().row(), 2);
}

void TestDropListView::downPastLastEnabledScrollsToEnd()
{
    QStandardItemModel model;
    for (int i = 0; i < 20; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    model.item(19)->setEnabled(false);
    OpenList open(&model);
    QVERIFY(open.open());
    open.list.setCurrentSelection(18);
    open.list.verticalScrollBar()->setValue(0);
    QVERIFY(open.list.verticalScrollBar()->maximum() > 0);
    QTest::keyClick(&open.list, Qt::Key_Down);
    QCOMPARE(open.delegate->selectedRow(), 18);
    QCOMPARE(open.list.verticalScrollBar()->value(), open.list.verticalScrollBar()->maximum());

    open.list.setCurrentSelection(3);
    QTest::keyClick(&open.list, Qt::Key_Down);
    QCOMPARE(open.delegate->selectedRow(), 4);
    open.list.hide();
}

void TestDropListView::upPastDisabledTopScrollsToTop()
{
    QStandardItemModel model;
    for (int i = 0; i < 20; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    model.item(0)->setEnabled(false);
    model.item(1)->setEnabled(false);
    OpenList open(&model);
    QVERIFY(open.open());
    open.list.setCurrentSelection(2);
    open.list.verticalScrollBar()->setValue(open.list.verticalScrollBar()->maximum());
    QTest::keyClick(&open.list, Qt::Key_Up);
    QCOMPARE(open.delegate->selectedRow(), 2);
    QCOMPARE(open.list.verticalScrollBar()->value(), 0);

    open.list.setCurrentSelection(5);
    QTest::keyClick(&open.list, Qt::Key_Up);
    QCOMPARE(open.delegate->selectedRow(), 4);
    open.list.hide();
}

void TestDropListView::checkableKeysSelectNothing()
{
    QStandardItemModel model;
    fillCheckable(model, 5);
    OpenList open(&model, true);
    QVERIFY(open.open());
    QTest::keyClick(&open.list, Qt::Key_Down);
    QTest::keyClick(&open.list, Qt::Key_Down);
    QCOMPARE(open.delegate->selectedRow(), -1);
    open.list.hide();
}

void TestDropListView::keysOffDoNothing()
{
    QStandardItemModel model;
    fill(model, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    OpenList open(&model);
    open.list.setKeyPressVisible(false);
    QVERIFY(open.open());
    open.list.setCurrentSelection(0);
    QTest::keyClick(&open.list, Qt::Key_Down);
    QCOMPARE(open.delegate->selectedRow(), 0);
    QCOMPARE(open.list.currentIndex().row(), 0);
    open.list.hide();
}

void TestDropListView::shadowFollowsListAndLetsClicksThrough()
{
    QStandardItemModel model;
    fill(model, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    OpenList open(&model);
    QVERIFY(!open.list.shadowWidget());
    QVERIFY(open.list.shadowIsShow());
    open.list.setShadowIsShow(1);
    CShadowWidget *shadow = open.list.shadowWidget();
    QVERIFY(shadow);
    QCOMPARE(shadow->widget(), &open.list);
    QVERIFY(shadow->autoShow());

    QSignalSpy clicked(&open.list, &QAbstractItemView::clicked);
    QVERIFY(open.open());
    QTRY_VERIFY(shadow->isVisible());
    // The shadow never becomes the pop-up that takes the clicks.
    QCOMPARE(QApplication::activePopupWidget(), &open.list);
    open.clickRow(1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(open.delegate->selectedRow(), 1);
    open.list.hide();
    QTRY_VERIFY(!shadow->isVisible());

    open.list.setShadowIsShow(0);
    QCOMPARE(open.list.shadowWidget(), shadow);
    QVERIFY(!open.list.shadowIsShow());
    QVERIFY(!shadow->autoShow());
}

QTEST_MAIN(TestDropListView)
#include "tst_droplistview.moc"
