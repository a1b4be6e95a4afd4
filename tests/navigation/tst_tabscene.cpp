/*
 * Exercises a CTabScene with its tab items, arrow, overflow menu and CTabView, partly on a bare
 * scene and partly through a shown view that receives mouse, wheel and drag events. The Bar
 * fixture joins one scene to one view; showing it gives the scene its rectangle, which lays the
 * tabs out and hands the pictures and colours to the items. Drops are replayed as enter, move and
 * drop events, with tab data carried in dynamic properties of the QMimeData. A drag from one bar
 * to another runs through an execution hook held by the scene class, so it has to be reset after
 * use.
 */
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "navigation/ArrowItem.h"
#include "navigation/TabBarBackgroundItem.h"
#include "navigation/TabItem.h"
#include "navigation/TabScene.h"
#include "navigation/TabView.h"
#include "widgets/Menu.h"

#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <memory>

using namespace Tovalin;

namespace {

QPixmap solid(const QColor &color, int w = 12, int h = 12)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

QIcon solidIcon(const QColor &color)
{
    return QIcon(solid(color, 24, 24));
}

// Calls paint() directly with no option and no widget, so the result shows the item's present
// state without a view. The painter is not translated, which fits an item whose rectangle starts
// at (0, 0).
QImage paintItem(CTabItem *item)
{
    const QRectF rect = item->boundingRect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->paint(&painter, nullptr, nullptr);
    return image;
}

// Height of the opaque ink in columns [from, to] of an item's painting.
int inkHeight(const QImage &image, int from, int to)
{
    // -1 means that no ink has been found yet. Gaps between the topmost and lowest ink count as
    // height: ink in rows 4 and 12 alone gives 9.
    int top = -1;
    int bottom = -1;
    for (int x = from; x <= to; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Pixels less than half opaque, such as the soft edges of smoothed text, do not count
            // as ink.
            if (image.pixelColor(x, y).alpha() < 128)
                continue;
            top = top < 0 ? y : qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// A shown bar: the view gives the scene its rectangle on the first resize.
struct Bar
{
    // Declared before the view so that it is destroyed after it; the view never outlives the scene
    // it shows.
    std::unique_ptr<CTabScene> scene{new CTabScene};
    std::unique_ptr<CTabView> view{new CTabView(scene.get())};

    void show(int width, int height = 41)
    {
        view->resize(width, height);
        view->show();
        // QVERIFY returns from this helper only, so after a failure the calling test still runs
        // on.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    QWidget *viewport() const { return view->viewport(); }
    QPoint at(const QPointF &scenePos) const { return view->mapFromScene(scenePos); }
    // Read from the tab's present position, so it has to be asked again after tabs have moved.
    QPointF tabCentre(int index) const
    {
        CTabItem *item = scene->TabItem(index);
        return item->mapToScene(item->boundingRect().center());
    }
    void press(const QPointF &scenePos)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(scenePos));
    }
    void dragTo(const QPointF &scenePos)
    {
        // A move with the left button held: the button argument is NoButton because a move is
        // caused by no button, while the buttons argument keeps the left one down.
        QMouseEvent move(QEvent::MouseMove, at(scenePos), viewport()->mapToGlobal(at(scenePos)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }
    void hoverTo(const QPointF &scenePos)
    {
        // The same move with no button held, which is a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, at(scenePos), viewport()->mapToGlobal(at(scenePos)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }
    void release(const QPointF &scenePos)
    {
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(scenePos));
    }
    // Texts in list order, which can differ from the order seen on screen while a drag is under
    // way.
    QStringList texts() const
    {
        QStringList list;
        for (int i = 0; i < scene->Count(); ++i)
            list << scene->TabText(i);
        return list;
    }
};

// Drives a drop as a windowing system would: enter, one move, then the drop
// only when the move was accepted. Returns whether the drop was accepted.
bool dropAt(Bar &bar, const QMimeData *data, const QPointF &scenePos)
{
    const QPoint pos = bar.at(scenePos);
    QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &enter);
    // A refused enter ends the drag for this widget, so neither a move nor a leave follows.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &move);
    if (!move.isAccepted()) {
        // After an accepted enter the leave has to be sent, or the bar would keep the state it set
        // up for the drop.
        QDragLeaveEvent leave;
        QApplication::sendEvent(bar.viewport(), &leave);
        return false;
    }
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &drop);
    return drop.isAccepted();
}

// Builds the payload of a dragged tab. Text, data, index and tips are dynamic properties of the
// QMimeData object, not MIME formats, so they exist only inside this process; the icon travels as
// the image data.
std::unique_ptr<QMimeData> tabData(const QString &text, const QVariant &data, int index = 0)
{
    std::unique_ptr<QMimeData> mime(new QMimeData);
    mime->setProperty("TabItemText", text);
    mime->setProperty("TabItemData", data);
    mime->setProperty("TabItemIndex", index);
    mime->setProperty("TabItemTips", QStringLiteral("tips of ") + text);
    mime->setImageData(QVariant::fromValue(solidIcon(Qt::green)));
    return mime;
}

void addTabs(CTabScene &scene, int count)
{
    for (int i = 0; i < count; ++i) {
        scene.AddTab(QStringLiteral("Tab%1").arg(i));
        // The data holds the tab's first index, which identifies it after moves. Writing it by
        // index requires that the scene was empty before.
        scene.SetTabData(i, i);
    }
}

// Width of a view in which exactly `fit` of the equal tabs fit.
int widthFitting(CTabScene &scene, int fit)
{
    // Measures tab 0 only, so the scene needs at least one tab and all must be equally wide. Six
    // tabs of 100 pixels give 6 * 100 + 17 = 617.
    const int tab = int(scene.TabItem(0)->boundingRect().width());
    return fit * tab + 3 + 11 + 3;
}

// Installs a replacement for running a drag as long as the object lives. The hook is static and so
// shared by all scenes; the destructor puts back an empty one, even when a check returns early.
class DragHook
{
public:
    explicit DragHook(const CTabScene::DragExec &exec) { CTabScene::SetDragExecHook(exec); }
    ~DragHook() { CTabScene::SetDragExecHook(CTabScene::DragExec()); }
};

} // namespace

class TestTabScene : public QObject
{
    Q_OBJECT

private slots:
    // Items
    void verticalCloseBoxTakesPressWithoutSelecting();
    void closeHoverShowsOnUnselectedTab();
    void verticalBackgroundFillsOnlyWhereSet();
    void columnEllipsisEndsWhereItsTextEnds_data();
    void columnEllipsisEndsWhereItsTextEnds();
    void rowColoursReachOnlyRowTabs();
    void rowTabFitsTheBar();
    void arrowPressWhileMenuOpenOnlyClosesIt();

    // Scene
    void sceneWithoutViewKeepsTabs();
    void resizeReemitsCurrent();
    void overflowMenuBringsHiddenTabForward();
    void hiddenTabComesAfterFixedTabs();
    void hiddenFixedTabStaysInItsBlock();
    void fixingMovesToFront();
    void removingCurrentSelectsPrevious_data();
    void removingCurrentSelectsPrevious();
    void wheelStaysInShownTabs();
    void dragReordersTabs();
    void dragStopsAtFixedAndLastShownTab();
    void closingFromSignalIsClean();

    // View and drag-and-drop
    void viewSizesScene();
    void viewHandsPropertiesToScene();
    void sampleSheetGivesViewItsLook();
    void dragOutRemovesTab();
    void dragOutIntoOtherBar();
    void dropOnBackground_data();
    void dropOnBackground();
    void dropRefusedNearStart();
    void textOnlyBarDropsIcon();
    void equalTabNotAdded();
    void foreignDataRefused_data();
    void foreignDataRefused();
    void dropIndicatorIsBlue();
    void pendingDroppedTabDiesWithScene();
};

void TestTabScene::verticalCloseBoxTakesPressWithoutSelecting()
{
    Bar bar;
    bar.scene->SetLayoutDirect(CTabScene::LayoutVertical);
    bar.scene->AddTab(QStringLiteral("One"));
    // The view is 3 pixels wider and 2 higher than the scene it gives, so 203 x 402 makes a column
    // of 200 x 400.
    bar.show(203, 402);
    CTabItem *item = bar.scene->TabItem(0);
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 200, 44));
    // The box starts 17 pixels before the right edge: 200 - 17 = 183.
    QCOMPARE(item->CloseRect(), QRectF(183, 2, 12, 12));
    QSignalSpy closed(bar.scene.get(), &CTabScene::SignalTabAboutToClose);
    QSignalSpy current(bar.scene.get(), &CTabScene::SignalCurrentChanged);
    // The centre of the close box, 183 + 6 and 2 + 6.
    bar.press(item->mapToScene(QPointF(189, 8)));
    bar.release(item->mapToScene(QPointF(189, 8)));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 0);
    // The press on the box only asks for closing: the tab is not selected and stays in the scene,
    // since removing it is left to whoever receives the signal.
    QVERIFY(!item->IsSelected());
    QCOMPARE(current.count(), 0);
    bar.press(item->mapToScene(QPointF(50, 20)));
    // Selection happens on the press; no release has been sent.
    QVERIFY(item->IsSelected());
    QCOMPARE(bar.scene->CurrentIndex(), 0);
}

void TestTabScene::closeHoverShowsOnUnselectedTab()
{
    Bar bar;
    bar.scene->SetLayoutDirect(CTabScene::LayoutVertical);
    bar.scene->SetClosePixmap(solid(Qt::green));
    bar.scene->SetCloseHoverPixmap(solid(Qt::red));
    addTabs(*bar.scene, 2);
    bar.scene->SetCurrentIndex(0);
    bar.show(203, 402);
    CTabItem *item = bar.scene->TabItem(1);
    QVERIFY(!item->IsSelected());
    // An unselected tab shows no close box until the pointer is over the box itself.
    QCOMPARE(paintItem(item).pixelColor(189, 8).alpha(), 0);
    bar.hoverTo(item->mapToScene(QPointF(189, 8)));
    QCOMPARE(paintItem(item).pixelColor(189, 8), QColor(Qt::red));
    // Still inside the tab but off the box, which is enough to hide it again.
    bar.hoverTo(item->mapToScene(QPointF(50, 30)));
    QCOMPARE(paintItem(item).pixelColor(189, 8).alpha(), 0);
    // The selected tab shows its close box at rest.
    QCOMPARE(paintItem(bar.scene->TabItem(0)).pixelColor(189, 8), QColor(Qt::green));
}

void TestTabScene::verticalBackgroundFillsOnlyWhereSet()
{
    CTabScene scene;
    scene.SetLayoutDirect(CTabScene::LayoutVertical);
    scene.SetSelPixmap(solid(Qt::white));
    addTabs(scene, 2);
    // Setting the rectangle stands in for a view's first resize and makes the scene lay out and
    // dress its tabs.
    scene.setSceneRect(0, 0, 200, 400);
    scene.SetCurrentIndex(0);
    const QImage selected = paintItem(scene.TabItem(0));
    // Column 1 lies in the marker at the left edge and column 100 in the fill, while the last
    // column stays transparent.
    QCOMPARE(selected.pixelColor(1, 30), QColor(250, 50, 57));
    QCOMPARE(selected.pixelColor(100, 5), QColor(58, 62, 65));
    QCOMPARE(selected.pixelColor(199, 5).alpha(), 0);
    const QImage other = paintItem(scene.TabItem(1));
    QCOMPARE(other.pixelColor(1, 30).alpha(), 0);
    QCOMPARE(other.pixelColor(100, 5).alpha(), 0);

    // The unselected picture a row needs does not mark a column's other tabs.
    scene.SetUnSelPixmap(solid(Qt::white));
    // One pixel higher than before, because QGraphicsScene reports a scene rectangle only when it
    // really changes; with the same one the new picture would not reach the items.
    scene.setSceneRect(0, 0, 200, 401);
    QCOMPARE(paintItem(scene.TabItem(1)).pixelColor(100, 5).alpha(), 0);
    QCOMPARE(paintItem(scene.TabItem(1)).pixelColor(1, 30).alpha(), 0);
    QCOMPARE(paintItem(scene.TabItem(0)).pixelColor(1, 30), QColor(250, 50, 57));
}

// Crosses both application directions with both kinds of text. The last column depends on the text
// alone: the ellipsis has to follow the reading direction of the text, not that of the
// application.
void TestTabScene::columnEllipsisEndsWhereItsTextEnds_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeftText");
    const QString latin = QStringLiteral("Parking level two, north ramp");
    const QString hebrew = QString::fromUtf8("\xd7\x9e\xd7\xa6\xd7\x9c\xd7\x9e\xd7\x94 \xd7\x9e\xd7\xa2\xd7\x9c "
                                             "\xd7\x94\xd7\x9b\xd7\xa0\xd7\x99\xd7\xa1\xd7\x94 "
                                             "\xd7\x94\xd7\xa6\xd7\xa4\xd7\x95\xd7\xa0\xd7\x99\xd7\xaa");
    QTest::newRow("left to right, latin") << Qt::LeftToRight << latin << false;
    QTest::newRow("right to left, latin") << Qt::RightToLeft << latin << false;
    QTest::newRow("left to right, hebrew") << Qt::LeftToRight << hebrew << true;
    QTest::newRow("right to left, hebrew") << Qt::RightToLeft << hebrew << true;
}

void TestTabScene::columnEllipsisEndsWhereItsTextEnds()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, text);
    QFETCH(bool, rightToLeftText);
    // As a right-to-left host runs: painters take the application's direction.
    qApp->setLayoutDirection(direction);
    // A failing check returns from the function, so a guard restores the direction on that path
    // too; otherwise later tests would run right to left.
    const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
    Bar bar;
    bar.scene->SetLayoutDirect(CTabScene::LayoutVertical);
    bar.scene->SetTabTextColor(Qt::black);
    bar.scene->SetTabSelTextColor(Qt::black);
    bar.scene->AddTab(QStringLiteral("Lobby"));
    bar.scene->AddTab(text);
    bar.view->setBackgroundBrush(Qt::white);
    bar.show(120, 200);
    CTabItem *item = bar.scene->TabItem(1);
    // From item to scene to view coordinates, which are those of the grabbed picture.
    const QRect itemRect = bar.view->mapFromScene(item->mapToScene(item->boundingRect())).boundingRect();
    const QImage view = Test::grabbed(bar.viewport());
    // Cut to the visible part, because copy() pads areas outside the picture. The format needs an
    // alpha channel, as the loop below turns lightness into alpha for inkHeight().
    QImage image = view.copy(itemRect & view.rect()).convertToFormat(QImage::Format_ARGB32);
    // Dark ink on the white ground becomes opaque, the ground transparent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(0, 0, 0, image.pixelColor(x, y).lightness() < 160 ? 255 : 0));
    // First and last column with ink, -1 as long as none is found.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (inkHeight(image, x, x) > 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    QVERIFY(first >= 0);
    // Too long for the column, the text is cut with an ellipsis at the end of
    // its own reading, whichever way the application runs.
    QVERIFY(last - first < itemRect.width() - 20);
    // Two columns at each end of the ink. The dots of an ellipsis are at most 3 pixels high there,
    // letters at least 5, which tells the two apart without reading the text.
    const int leftInk = inkHeight(image, first, first + 1);
    const int rightInk = inkHeight(image, last - 1, last);
    // Text that reads to the right ends at the right, so its ellipsis is there; for right-to-left
    // text the ends change places.
    const int ellipsisEnd = rightToLeftText ? leftInk : rightInk;
    const int letterEnd = rightToLeftText ? rightInk : leftInk;
    QVERIFY2(ellipsisEnd <= 3, qPrintable(QStringLiteral("ink %1 high at the ellipsis end").arg(ellipsisEnd)));
    QVERIFY2(letterEnd >= 5, qPrintable(QStringLiteral("ink %1 high at the letter end").arg(letterEnd)));
}

void TestTabScene::rowColoursReachOnlyRowTabs()
{
    CTabScene column;
    column.SetLayoutDirect(CTabScene::LayoutVertical);
    column.SetTabTextColor(Qt::red);
    column.SetTabSelTextColor(Qt::blue);
    column.AddTab(QStringLiteral("One"));
    column.setSceneRect(0, 0, 200, 400);
    // The colours set on the scene are not applied in a column, whose items keep their own
    // defaults.
    QCOMPARE(column.TabItem(0)->m_colorText, QColor(QStringLiteral("#999999")));
    QCOMPARE(column.TabItem(0)->m_colorSelText, QColor(QStringLiteral("#ffffff")));

    CTabScene row;
    row.SetTabTextColor(Qt::red);
    row.SetTabSelTextColor(Qt::blue);
    row.AddTab(QStringLiteral("One"));
    // The row's colours are not on the item yet; they arrive when the scene gets its rectangle.
    QCOMPARE(row.TabItem(0)->m_colorText, QColor(QStringLiteral("#999999")));
    row.setSceneRect(0, 0, 400, 39);
    QCOMPARE(row.TabItem(0)->m_colorText, QColor(Qt::red));
    QCOMPARE(row.TabItem(0)->m_colorSelText, QColor(Qt::blue));
}

void TestTabScene::rowTabFitsTheBar()
{
    CTabScene scene;
    scene.AddTab(QStringLiteral("Short"));
    scene.AddTab(solidIcon(Qt::red), QStringLiteral("A much longer caption"));
    const QRectF small = scene.TabItem(0)->boundingRect();
    const QRectF large = scene.TabItem(1)->boundingRect();
    const int shortText = QFontMetrics(scene.font()).horizontalAdvance(QStringLiteral("Short"));
    // Text from x 20 (54 after an icon) and room for the close box.
    QVERIFY(small.width() >= 20 + shortText + 17);
    // An icon moves the text from x 20 to x 54, so the tab with one is wider by those 34 pixels as
    // well as by its longer caption.
    QVERIFY(large.width() > small.width() + 34);
    QVERIFY(small.height() + 2 <= 39);
    QVERIFY(small.height() >= 36); // holds the 30-pixel line at y 6
    // The same 17 pixels from the right edge as in a column, measured from the width this caption
    // produced.
    QCOMPARE(scene.TabItem(0)->CloseRect(), QRectF(small.width() - 17, 2, 12, 12));
}

void TestTabScene::arrowPressWhileMenuOpenOnlyClosesIt()
{
    Bar bar;
    addTabs(*bar.scene, 10);
    // Room for six of the ten tabs, so the arrow to the overflow menu appears.
    bar.show(widthFitting(*bar.scene, 6));
    CArrowItem *arrow = bar.scene->ArrowItem();
    QVERIFY(arrow->isVisible());
    QSignalSpy clicked(arrow, &CArrowItem::SignalArrowClicked);
    const QPointF centre = arrow->mapToScene(QPointF(8, 20));
    bar.press(centre);
    bar.release(centre);
    QCOMPARE(clicked.count(), 1);
    // Polls, because the menu need not be open yet when the release returns.
    QTRY_VERIFY(bar.scene->OverflowMenu()->isVisible());
    // The press that closes the menu reaches the arrow after the menu hid.
    bar.scene->OverflowMenu()->hide();
    // The bar must take this press as the one that closed the menu and swallow it, otherwise the
    // click would open the menu again at once.
    bar.press(centre);
    bar.release(centre);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!bar.scene->OverflowMenu()->isVisible());
    // Only one press is swallowed; the next one counts.
    bar.press(centre);
    bar.release(centre);
    QCOMPARE(clicked.count(), 2);
    // Closed by choosing an entry: the next click opens it again.
    bar.scene->OverflowMenu()->actions().at(1)->trigger();
    // Hiding after a chosen entry must not arm the swallowing, since no press on the arrow closed
    // the menu.
    bar.scene->OverflowMenu()->hide();
    bar.press(centre);
    bar.release(centre);
    QCOMPARE(clicked.count(), 3);
    bar.scene->OverflowMenu()->hide();
}

void TestTabScene::sceneWithoutViewKeepsTabs()
{
    CTabScene scene;
    QSignalSpy current(&scene, &CTabScene::SignalCurrentChanged);
    QCOMPARE(scene.AddTab(QStringLiteral("A")), 0);
    // Inserting in front pushes "A" to index 1.
    QCOMPARE(scene.InsertTab(0, solidIcon(Qt::red), QStringLiteral("B")), 0);
    QCOMPARE(scene.Count(), 2);
    QCOMPARE(scene.TabText(0), QStringLiteral("B"));
    QVERIFY(!scene.TabIcon(0).isNull());
    // Without a rectangle there is no layout, so the number of shown tabs is unknown and reported
    // as -1.
    QCOMPARE(scene.CurrentShowTabNum(), -1);
    // Adding tabs selects none; the first current tab comes from an explicit call or a press.
    QCOMPARE(scene.CurrentIndex(), -1);
    QCOMPARE(current.count(), 0);
    scene.SetCurrentIndex(1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 1);
    QCOMPARE(scene.CurrentShowTabNum(), -1);
    // Out-of-range access answers empty and changes nothing.
    QCOMPARE(scene.TabText(5), QString());
    QVERIFY(!scene.TabData(-1).isValid());
    scene.RemoveTab(7);
    scene.SetTabFixed(9, true);
    QCOMPARE(scene.Count(), 2);
    QCOMPARE(scene.FixedCount(), 0);
}

void TestTabScene::resizeReemitsCurrent()
{
    Bar bar;
    addTabs(*bar.scene, 3);
    bar.scene->SetCurrentIndex(1);
    bar.show(600);
    // Created after the bar is shown, so it does not count the signal of the first layout.
    QSignalSpy current(bar.scene.get(), &CTabScene::SignalCurrentChanged);
    bar.view->resize(500, 41);
    // A new size announces the current tab again although its index has not changed, so receivers
    // must cope with repeated indexes.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 1);
    QCOMPARE(bar.scene->CurrentShowTabNum(), 3);
}

void TestTabScene::overflowMenuBringsHiddenTabForward()
{
    Bar bar;
    addTabs(*bar.scene, 10);
    bar.scene->SetCurrentIndex(0);
    bar.show(widthFitting(*bar.scene, 6));
    QCOMPARE(bar.scene->CurrentShowTabNum(), 6);
    QVERIFY(bar.scene->ArrowItem()->isVisible());
    // With six shown, index 6 is the first hidden tab.
    QVERIFY(!bar.scene->TabItem(6)->isVisible());
    const QList<QAction *> actions = bar.scene->OverflowMenu()->actions();
    QCOMPARE(actions.size(), 10);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    QAction *eighth = nullptr;
    // Entries are looked up by their data, which holds the tab's index, and not by their place in
    // the menu.
    for (QAction *action : actions)
        if (action->data().toInt() == 7)
            eighth = action;
    QVERIFY(eighth);
    QCOMPARE(eighth->text(), QStringLiteral("Tab7"));
    eighth->trigger();
    QCOMPARE(moved.count(), 1);
    // The hidden tab is moved to the front and only then made current, so the current index is 0
    // and not 7.
    QCOMPARE(moved.at(0).at(0).toInt(), 7);
    QCOMPARE(moved.at(0).at(1).toInt(), 0);
    QCOMPARE(bar.scene->CurrentIndex(), 0);
    QCOMPARE(bar.scene->TabText(0), QStringLiteral("Tab7"));
    QVERIFY(bar.scene->TabItem(0)->IsSelected());
    QVERIFY(bar.scene->TabItem(0)->isVisible());
    // The menu lists every tab, the shown ones too, and is complete again after the move.
    QCOMPARE(bar.scene->OverflowMenu()->actions().size(), 10);
}

void TestTabScene::hiddenTabComesAfterFixedTabs()
{
    Bar bar;
    addTabs(*bar.scene, 10);
    bar.scene->SetTabFixed(0, true);
    bar.scene->SetTabFixed(1, true);
    bar.show(widthFitting(*bar.scene, 6));
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    bar.scene->SetCurrentIndex(8);
    QCOMPARE(moved.count(), 1);
    // Indexes 0 and 1 are fixed, so the first free place for a hidden tab is 2.
    QCOMPARE(moved.at(0).at(1).toInt(), 2);
    QCOMPARE(bar.scene->TabText(2), QStringLiteral("Tab8"));
    QCOMPARE(bar.scene->CurrentIndex(), 2);
}

void TestTabScene::hiddenFixedTabStaysInItsBlock()
{
    Bar bar;
    addTabs(*bar.scene, 10);
    // Fixing from the front leaves each tab in place, because it already stands directly behind
    // the fixed ones.
    for (int i = 0; i < 10; ++i)
        bar.scene->SetTabFixed(i, true);
    bar.show(widthFitting(*bar.scene, 6));
    QCOMPARE(bar.scene->FixedCount(), 10);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    bar.scene->SetCurrentIndex(8);
    QCOMPARE(moved.count(), 1);
    // With all ten fixed, the fixed count used as a target would be 10, one past the end; the
    // largest valid index is 9.
    QVERIFY(moved.at(0).at(1).toInt() <= 9);
    QCOMPARE(bar.scene->Count(), 10);
    for (int i = 0; i < 10; ++i)
        QVERIFY(bar.scene->TabItem(i)->m_bFixed);
    QVERIFY(bar.scene->CurrentIndex() >= 0 && bar.scene->CurrentIndex() < 10);

    // Some fixed: a hidden fixed tab goes to the end of the fixed block, not
    // past a loose tab.
    Bar mixed;
    addTabs(*mixed.scene, 10);
    for (int i = 0; i < 8; ++i)
        mixed.scene->SetTabFixed(i, true);
    mixed.show(widthFitting(*mixed.scene, 6));
    mixed.scene->SetCurrentIndex(6);
    // Tabs 0 to 7 are fixed and six are shown, so tab 6 is both fixed and hidden. It moves to 7,
    // the last place of the fixed block, and Tab7 slides to 6.
    QCOMPARE(mixed.scene->TabText(7), QStringLiteral("Tab6"));
    QVERIFY(mixed.scene->TabItem(7)->m_bFixed);
    QVERIFY(!mixed.scene->TabItem(8)->m_bFixed);
    QCOMPARE(mixed.scene->FixedCount(), 8);
}

void TestTabScene::fixingMovesToFront()
{
    CTabScene scene;
    addTabs(scene, 6);
    QSignalSpy moved(&scene, &CTabScene::SignalTabMoved);
    // No tab is fixed yet, so the fixed block ends at 0 and the tab moves there.
    scene.SetTabFixed(5, true);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 5);
    QCOMPARE(moved.at(0).at(1).toInt(), 0);
    QCOMPARE(scene.TabText(0), QStringLiteral("Tab5"));
    QCOMPARE(scene.FixedCount(), 1);
    // Releasing a tab changes only its state; it stays where it is and no move is reported.
    scene.SetTabFixed(0, false);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(scene.FixedCount(), 0);
    QCOMPARE(scene.TabText(0), QStringLiteral("Tab5"));
}

void TestTabScene::removingCurrentSelectsPrevious_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("expectedText");
    // Removing current tab 3 of 5 selects Tab2 at index 2. Removing the first while it is current
    // has nothing before it, so Tab1 slides to index 0. Removing index 1 keeps Tab3 current but
    // shifts it from 3 to 2, and removing one behind changes nothing.
    QTest::newRow("current 3 of 5") << 3 << 3 << 2 << "Tab2";
    QTest::newRow("first while current") << 0 << 0 << 0 << "Tab1";
    QTest::newRow("before current") << 3 << 1 << 2 << "Tab3";
    QTest::newRow("after current") << 1 << 3 << 1 << "Tab1";
}

void TestTabScene::removingCurrentSelectsPrevious()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, expected);
    QFETCH(QString, expectedText);
    Bar bar;
    addTabs(*bar.scene, 5);
    bar.scene->SetCurrentIndex(current);
    bar.show(800);
    QSignalSpy changed(bar.scene.get(), &CTabScene::SignalCurrentChanged);
    bar.scene->RemoveTab(removed);
    QCOMPARE(bar.scene->Count(), 4);
    QCOMPARE(bar.scene->CurrentIndex(), expected);
    QCOMPARE(bar.scene->TabText(expected), expectedText);
    QVERIFY(bar.scene->TabItem(expected)->IsSelected());
    // Only the last signal is checked, so others may come before it as long as the final one names
    // the right index.
    QCOMPARE(changed.last().at(0).toInt(), expected);
}

void TestTabScene::wheelStaysInShownTabs()
{
    Bar bar;
    addTabs(*bar.scene, 10);
    bar.scene->SetCurrentIndex(0);
    bar.show(widthFitting(*bar.scene, 6));
    const QPoint pos = bar.at(bar.tabCentre(0));
    // Sends one wheel event over the first tab; 120 is the usual value for a single notch,
    // positive when turned away from the user.
    auto wheel = [&](int delta) {
        QWheelEvent event(pos, bar.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar.viewport(), &event);
    };
    wheel(120);
    QCOMPARE(bar.scene->CurrentIndex(), 0);
    wheel(-120);
    QCOMPARE(bar.scene->CurrentIndex(), 1);
    // Eight more notches would lead from 1 to 9, but the wheel stops at 5, the last of the six
    // shown tabs, so it never pulls a hidden one forward.
    for (int i = 0; i < 8; ++i)
        wheel(-120);
    QCOMPARE(bar.scene->CurrentIndex(), 5);
}

void TestTabScene::dragReordersTabs()
{
    Bar bar;
    addTabs(*bar.scene, 4);
    bar.show(800);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    const QPointF start = bar.tabCentre(1);
    const qreal width = bar.scene->TabItem(1)->boundingRect().width();
    bar.press(start);
    QCOMPARE(bar.scene->CurrentIndex(), 1);
    // Moves in small steps, as a real pointer does, up to 70 percent of a tab's width, which
    // carries the tab past the middle of its neighbour.
    for (int step = 4; step <= int(width * 0.7); step += 4)
        bar.dragTo(start + QPointF(step, 0));
    // The tabs have already changed places on screen while the button is still down.
    QCOMPARE(bar.scene->VisualOrder(), (QList<int>{0, 2, 1, 3}));
    bar.release(start + QPointF(width * 0.7, 0));
    QCOMPARE(moved.count(), 1);
    // Reported as the neighbour going from 2 to 1, which gives the same list as the dragged tab
    // going from 1 to 2.
    QCOMPARE(moved.at(0).at(0).toInt(), 2);
    QCOMPARE(moved.at(0).at(1).toInt(), 1);
    QCOMPARE(bar.texts(), (QStringList{"Tab0", "Tab2", "Tab1", "Tab3"}));
    // The current index follows the dragged tab to its new place.
    QCOMPARE(bar.scene->CurrentIndex(), 2);
    QVERIFY(bar.scene->TabItem(2)->IsSelected());
    // Laid out again in list order.
    QVERIFY(bar.scene->TabItem(1)->x() < bar.scene->TabItem(2)->x());
}

void TestTabScene::dragStopsAtFixedAndLastShownTab()
{
    Bar bar;
    addTabs(*bar.scene, 10);
    bar.scene->SetTabFixed(0, true);
    bar.show(widthFitting(*bar.scene, 6));
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    const qreal width = bar.scene->TabItem(1)->boundingRect().width();

    // Tab 1 dragged left over the fixed tab 0 stays behind it.
    QPointF start = bar.tabCentre(1);
    bar.press(start);
    // 120 percent of a tab's width would be enough to pass tab 0 if it were not fixed.
    for (int step = 4; step <= int(width * 1.2); step += 4)
        bar.dragTo(start - QPointF(step, 0));
    bar.release(start - QPointF(width * 1.2, 0));
    QCOMPARE(bar.texts().mid(0, 2), (QStringList{"Tab0", "Tab1"}));

    // The last shown tab dragged right stays the last shown one.
    start = bar.tabCentre(5);
    // Ends 2 pixels before the scene's right edge, so the pointer stays in the bar and the drag
    // does not turn into dragging the tab out.
    const qreal inside = bar.scene->width() - 2 - start.x();
    bar.press(start);
    for (int step = 4; step <= int(inside); step += 4)
        bar.dragTo(start + QPointF(step, 0));
    bar.release(start + QPointF(inside, 0));
    QCOMPARE(bar.scene->Count(), 10);
    QCOMPARE(bar.texts(), (QStringList{"Tab0", "Tab1", "Tab2", "Tab3", "Tab4", "Tab5", "Tab6", "Tab7", "Tab8", "Tab9"}));
    // Covers both drags above: a tab that ends where it began reports no move.
    QCOMPARE(moved.count(), 0);

    // The fixed current tab does not move at all.
    start = bar.tabCentre(0);
    const qreal x = bar.scene->TabItem(0)->x();
    bar.press(start);
    bar.dragTo(start + QPointF(10, 0));
    QCOMPARE(bar.scene->TabItem(0)->x(), x);
    bar.release(start + QPointF(10, 0));
}

void TestTabScene::closingFromSignalIsClean()
{
    Bar bar;
    addTabs(*bar.scene, 3);
    bar.scene->SetCurrentIndex(1);
    bar.show(800);
    // The receiver removes the tab while the scene is still handling the press on it, so the item
    // may not be destroyed before that handler has returned.
    connect(bar.scene.get(), &CTabScene::SignalTabAboutToClose, bar.scene.get(),
            [&](int index) { bar.scene->RemoveTab(index); });
    CTabItem *item = bar.scene->TabItem(1);
    const QPointF closeBox = item->mapToScene(item->CloseRect().center());
    bar.press(closeBox);
    bar.release(closeBox);
    QCOMPARE(bar.texts(), (QStringList{"Tab0", "Tab2"}));
    QCOMPARE(bar.scene->CurrentIndex(), 0);
    // Runs the postponed deletions now instead of waiting for the event loop, so a pointer kept to
    // the removed item would be stale for the next press.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Another close right after the deferred delete ran.
    item = bar.scene->TabItem(1);
    // The press alone closes the tab; no release is needed.
    bar.press(item->mapToScene(item->CloseRect().center()));
    QCOMPARE(bar.texts(), QStringList{"Tab0"});
}

void TestTabScene::viewSizesScene()
{
    Bar bar;
    bar.show(300, 41);
    // 300 x 41 becomes 297 x 39, and the background item covers the whole scene.
    QCOMPARE(bar.scene->sceneRect(), QRectF(0, 0, 297, 39));
    QCOMPARE(bar.scene->BackgroundItem()->boundingRect(), QRectF(0, 0, 297, 39));
    QVERIFY(bar.view->acceptDrops());
    QCOMPARE(bar.view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(bar.view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestTabScene::viewHandsPropertiesToScene()
{
    Bar bar;
    bar.view->SetSelPixmap(solid(Qt::white));
    bar.view->SetTabTextColor(Qt::red);
    bar.scene->AddTab(QStringLiteral("One"));
    // The view holds its look until it is shown; its first resize passes it on, also to tabs added
    // earlier.
    QVERIFY(bar.scene->TabItem(0)->m_pmSel.isNull());
    bar.show(400);
    QCOMPARE(bar.scene->TabItem(0)->m_pmSel.size(), QSize(12, 12));
    QCOMPARE(bar.scene->TabItem(0)->m_colorText, QColor(Qt::red));
    // Readable as a Qt property under this name, which is how a style sheet sets it.
    QCOMPARE(bar.view->property("m_colorTabText").value<QColor>(), QColor(Qt::red));
}

void TestTabScene::sampleSheetGivesViewItsLook()
{
    // The style sheet applies to the whole application, so it is cleared at the end to keep its
    // look out of later tests.
    QVERIFY(Test::applySampleTheme(QColor(0xe7, 0x25, 0x28)));
    Bar bar;
    addTabs(*bar.scene, 2);
    bar.scene->SetCurrentIndex(0);
    bar.show(400);
    QVERIFY(!bar.view->GetSelPixmap().isNull());
    QVERIFY(!bar.view->GetUnSelPixmap().isNull());
    QVERIFY(!bar.view->GetClosePixmap().isNull());
    QVERIFY(!bar.view->GetArrowItemHoverPixmap().isNull());
    QVERIFY(!bar.view->GetBkgroundPixmap().isNull());
    QCOMPARE(bar.view->GetTabSelTextColor(), QColor(QStringLiteral("#ffffff")));
    // One pixel more forces a resize, which hands the view's present pictures to the items.
    bar.view->resize(401, 41);
    QVERIFY(!bar.scene->TabItem(0)->m_pmSel.isNull());
    qApp->setStyleSheet(QString());
}

void TestTabScene::dragOutRemovesTab()
{
    Bar bar;
    addTabs(*bar.scene, 5);
    bar.scene->SetCurrentIndex(0);
    bar.show(800);
    QSignalSpy left(bar.scene.get(), &CTabScene::SignalDragLeaveTabBar);
    QSignalSpy out(bar.scene.get(), &CTabScene::SignalDragOutTabBar);
    QStringList order;
    connect(bar.scene.get(), &CTabScene::SignalDragLeaveTabBar, [&] { order << "leave"; });
    connect(bar.scene.get(), &CTabScene::SignalDragOutTabBar, [&] { order << "out"; });
    const QPointF start = bar.tabCentre(2);
    bar.press(start);
    bar.dragTo(start + QPointF(0, -8));
    // The first move stays within the bar, this one leaves it above the top edge and starts the
    // drag out.
    bar.dragTo(start + QPointF(0, -40));
    // Both signals come, leaving first, so a receiver can prepare before it is told that the tab
    // is out.
    QCOMPARE(order, (QStringList{"leave", "out"}));
    QCOMPARE(bar.texts(), (QStringList{"Tab0", "Tab1", "Tab3", "Tab4"}));
    // The tab is already gone from the list, so its data has to be fetched here; addTabs() gave
    // this one the value 2.
    QCOMPARE(bar.scene->GetDragOutTabData(), QVariant(2));
    // One press drags one tab out.
    bar.dragTo(start + QPointF(0, -60));
    // The button is still down, and a further move outside must not take a second tab.
    QCOMPARE(bar.scene->Count(), 4);
    bar.release(start + QPointF(0, -60));
}

void TestTabScene::dragOutIntoOtherBar()
{
    Bar source;
    addTabs(*source.scene, 5);
    source.show(800);
    Bar target;
    target.scene->AddTab(QStringLiteral("Other0"));
    target.scene->AddTab(QStringLiteral("Other1"));
    target.scene->SetCurrentIndex(0);
    target.show(800);
    QString carried;
    QVariant carriedData;
    // Plays the part of the drag loop: drops the payload on the other bar and reports the widget
    // that took it. It captures the target by reference, and the hook, declared later, is removed
    // first.
    DragHook hook([&](QDrag *drag, QObject *&dropTarget) {
        carried = drag->mimeData()->property("TabItemText").toString();
        carriedData = drag->mimeData()->property("TabItemData");
        CTabItem *first = target.scene->TabItem(0);
        // Three quarters across the first tab is its right half, so the dropped tab goes behind
        // it, to index 1.
        const QPointF rightHalf = first->mapToScene(QPointF(first->boundingRect().width() * 0.75, 15));
        const bool accepted = dropAt(target, drag->mimeData(), rightHalf);
        dropTarget = accepted ? target.viewport() : nullptr;
        return accepted ? Qt::MoveAction : Qt::IgnoreAction;
    });
    QSignalSpy out(source.scene.get(), &CTabScene::SignalDragOutTabBar);
    QSignalSpy added(target.scene.get(), &CTabScene::SignalTabDragAdded);
    const QPointF start = source.tabCentre(3);
    source.press(start);
    source.dragTo(start + QPointF(0, 40));
    QCOMPARE(carried, QStringLiteral("Tab3"));
    QCOMPARE(carriedData, QVariant(3));
    // Another bar has taken the tab, so the source removes it without reporting it as dragged out
    // to nowhere.
    QCOMPARE(out.count(), 0);
    QCOMPARE(source.scene->Count(), 4);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toInt(), 1);
    QCOMPARE(target.texts(), (QStringList{"Other0", "Tab3", "Other1"}));
    QCOMPARE(target.scene->CurrentIndex(), 1);
    QCOMPARE(target.scene->TabToolTip(1), QString());
    QCOMPARE(target.scene->TabData(1), QVariant(3));
    // The tab built when the drag entered is now part of the list and no longer pending.
    QVERIFY(!target.scene->GetDragOutTab());
    source.release(start + QPointF(0, 40));
}

void TestTabScene::dropOnBackground_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("expected");
    // When all tabs fit, the new one is appended at 3. With ten tabs and six shown it takes index
    // 5, the last shown place, so that it is visible at once.
    QTest::newRow("all fit") << 3 << 3;
    QTest::newRow("some hidden") << 10 << 5;
}

void TestTabScene::dropOnBackground()
{
    QFETCH(int, tabs);
    QFETCH(int, expected);
    Bar bar;
    addTabs(*bar.scene, tabs);
    bar.scene->SetCurrentIndex(0);
    bar.show(tabs == 3 ? 800 : widthFitting(*bar.scene, 6));
    QSignalSpy added(bar.scene.get(), &CTabScene::SignalTabDragAdded);
    // As wide as the others, so the bar still shows as many.
    const QString text = tabs == 3 ? QStringLiteral("Dropped") : QStringLiteral("Tab5");
    auto data = tabData(text, QStringLiteral("d"));
    // An icon would widen the tab by 34 pixels and could change how many are shown.
    if (tabs != 3)
        data->setImageData(QVariant::fromValue(QIcon()));
    const qreal x = tabs == 3 ? 700 : bar.scene->width() - 30;
    CTabItem *last = bar.scene->TabItem(bar.scene->CurrentShowTabNum() - 1);
    QVERIFY(bar.scene->itemAt(QPointF(x, 20), QTransform()) == bar.scene->BackgroundItem()
            || tabs != 3);
    if (tabs != 3) {
            // The strip above the tabs.
        Q_UNUSED(last)
        QVERIFY(bar.scene->itemAt(QPointF(100, 1), QTransform()) == bar.scene->BackgroundItem());
        // Behind the shown tabs there is hardly any free background in a full bar, so the drop
        // uses y 1, above them.
        QVERIFY(dropAt(bar, data.get(), QPointF(100, 1)));
    } else {
        QVERIFY(dropAt(bar, data.get(), QPointF(x, 20)));
    }
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toInt(), expected);
    QCOMPARE(bar.scene->TabText(expected), text);
    QCOMPARE(bar.scene->TabData(expected), QVariant(QStringLiteral("d")));
    QCOMPARE(bar.scene->TabToolTip(expected), QStringLiteral("tips of ") + text);
    QCOMPARE(bar.scene->CurrentIndex(), expected);
    // The icon of the payload arrives with the tab; in the crowded case it was taken out above.
    QCOMPARE(bar.scene->TabIcon(expected).isNull(), tabs != 3);
}

void TestTabScene::dropRefusedNearStart()
{
    Bar bar;
    bar.show(800);
    auto data = tabData(QStringLiteral("Dropped"), 1);
    // The first pixels of the bar refuse a drop even when it is empty: x 10 is turned down, x 30
    // is taken.
    QVERIFY(!dropAt(bar, data.get(), QPointF(10, 20)));
    QCOMPARE(bar.scene->Count(), 0);
    QVERIFY(dropAt(bar, data.get(), QPointF(30, 20)));
    QCOMPARE(bar.texts(), QStringList{"Dropped"});
}

void TestTabScene::textOnlyBarDropsIcon()
{
    Bar bar;
    bar.scene->SetTabStyle(CTabScene::TabTextOnly);
    bar.show(800);
    auto data = tabData(QStringLiteral("Dropped"), 1);
    QVERIFY(dropAt(bar, data.get(), QPointF(300, 20)));
    QCOMPARE(bar.texts(), QStringList{"Dropped"});
    // The payload carries a green icon, but a bar in text-only style adds the tab without it.
    QVERIFY(bar.scene->TabIcon(0).isNull());
}

void TestTabScene::equalTabNotAdded()
{
    Bar bar;
    addTabs(*bar.scene, 2);
    bar.show(800);
    // Same text and same data as the second tab, which makes it equal to one that is already
    // there.
    auto data = tabData(QStringLiteral("Tab1"), 1);
    QSignalSpy added(bar.scene.get(), &CTabScene::SignalTabDragAdded);
    // Accepted, so the source sees a move, but nothing is inserted.
    QVERIFY(dropAt(bar, data.get(), QPointF(600, 20)));
    QCOMPARE(bar.scene->Count(), 2);
    QCOMPARE(added.count(), 0);
    // The text matches but the data is 7 instead of 1, so this counts as a different tab and is
    // added.
    auto other = tabData(QStringLiteral("Tab1"), 7);
    QVERIFY(dropAt(bar, other.get(), QPointF(600, 20)));
    QCOMPARE(bar.scene->Count(), 3);
}

void TestTabScene::foreignDataRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("text") << 0;
    QTest::newRow("urls") << 1;
    QTest::newRow("invalid tab data") << 2;
    QTest::newRow("odd types") << 3;
}

void TestTabScene::foreignDataRefused()
{
    QFETCH(int, kind);
    Bar bar;
    addTabs(*bar.scene, 2);
    bar.scene->SetCurrentIndex(0);
    bar.show(800);
    QMimeData data;
    switch (kind) {
    case 0:
        data.setText(QStringLiteral("hello"));
        break;
    case 1:
        data.setUrls({QUrl(QStringLiteral("file:///tmp/a.txt"))});
        break;
    case 2:
        data.setProperty("TabItemText", QStringLiteral("x"));
        // Setting a dynamic property to an invalid QVariant leaves it absent, so this payload has
        // a text but no data.
        data.setProperty("TabItemData", QVariant());
        break;
    default:
        // A number as the text, a word as the index and an image where an icon is expected. It is
        // refused at first because the tab data is missing.
        data.setProperty("TabItemText", 12);
        data.setProperty("TabItemIndex", QStringLiteral("x"));
        data.setImageData(QImage(4, 4, QImage::Format_ARGB32));
        break;
    }
    // Tried over a tab and over the empty background, since different items receive the event
    // there.
    QVERIFY(!dropAt(bar, &data, bar.tabCentre(0)));
    QVERIFY(!dropAt(bar, &data, QPointF(600, 20)));
    QCOMPARE(bar.scene->Count(), 2);
    QVERIFY(!bar.scene->GetDragOutTab());
    // The items refuse it too when reached directly.
    QDragMoveEvent move(bar.at(bar.tabCentre(1)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &move);
    // dropAt() gives up at the refused enter, so the move and the drop are sent here without one
    // to reach the items' own checks.
    QDropEvent drop(bar.at(bar.tabCentre(1)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &drop);
    QCOMPARE(bar.scene->Count(), 2);

    // Odd types with a valid tab data still land, read as well as they can.
    if (kind == 3) {
        // The tab data alone decides whether a payload is taken. The other values are converted as
        // far as possible, so the number 12 becomes the text "12".
        data.setProperty("TabItemData", 5);
        QVERIFY(dropAt(bar, &data, QPointF(600, 20)));
        QCOMPARE(bar.scene->Count(), 3);
        QCOMPARE(bar.scene->TabText(2), QStringLiteral("12"));
    }
}

void TestTabScene::dropIndicatorIsBlue()
{
    Bar bar;
    addTabs(*bar.scene, 2);
    bar.show(800);
    auto data = tabData(QStringLiteral("Dropped"), 9);
    CTabItem *last = bar.scene->TabItem(1);
    // To the right of both tabs: the drop would land behind the last one, so that tab carries the
    // mark on its far side.
    const QPoint pos = bar.at(QPointF(600, 20));
    QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.viewport(), &move);
    QVERIFY(last->DropIndicator());
    QVERIFY(!last->DropInFront());
    const QImage image = paintItem(last);
    // The last pixel column of the tab, where the mark for a drop behind it is painted.
    const int x = int(last->boundingRect().width()) - 1;
    QCOMPARE(image.pixelColor(x, 10), QColor(0, 0, 255));
    QDragLeaveEvent leave;
    QApplication::sendEvent(bar.viewport(), &leave);
    QVERIFY(!last->DropIndicator());
}

void TestTabScene::pendingDroppedTabDiesWithScene()
{
    auto bar = std::unique_ptr<Bar>(new Bar);
    bar->show(800);
    auto data = tabData(QStringLiteral("Dropped"), 9);
    // The enter alone builds a tab from the payload. It is pending until a drop or a leave, and
    // this test sends neither.
    QDragEnterEvent enter(bar->at(QPointF(600, 20)), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(bar->scene->GetDragOutTab());
    QCOMPARE(bar->scene->GetDragOutTab()->Text(), QStringLiteral("Dropped"));
    // A second enter replaces it.
    auto second = tabData(QStringLiteral("Second"), 10);
    // Replaces the pending tab, so a repeated enter does not pile them up.
    QDragEnterEvent again(bar->at(QPointF(600, 20)), Qt::MoveAction, second.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar->viewport(), &again);
    QCOMPARE(bar->scene->GetDragOutTab()->Text(), QStringLiteral("Second"));
    // The view goes first, then the scene with the tab still pending. Reaching the end without a
    // crash is the check.
    bar->view.reset();
    bar.reset();
}

QTEST_MAIN(TestTabScene)
#include "tst_tabscene.moc"
