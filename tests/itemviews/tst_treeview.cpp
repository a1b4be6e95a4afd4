/*
 * Drives CTreeView and its delegate through real mouse events, model edits and grabs of the
 * viewport, then checks item roles, signals and painted pixels. A test usually fills a
 * QStandardItemModel, hands it to a tree, shows the tree and asks where a box or arrow was
 * painted; those places come from painting, so a show or grab has to come before the question.
 * State passes between view and host largely through item roles, which the tests read back from
 * the model. Models are declared ahead of their trees, so the tree is destroyed first. The tests
 * share the registered resource bundle and one temporary directory.
 */
#include "common/TestSupport.h"
#include "Label/Label.h"
#include "itemviews/ColorLineTreeDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeView.h"

#include <QtCore/QMimeData>
#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMovie>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>

using namespace Tovalin;

namespace {

// A tree whose protected handlers the tests reach.
class Tree : public CTreeView
{
public:
    using CTreeView::CTreeView;
    using CTreeView::startDrag;
    using CTreeView::dropEvent;
};

// A model that announces every write, changed or not.
class NoisyModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // QStandardItemModel stays silent when a write leaves the value as it was, but the extra
    // signal here goes out regardless: a changed value gives two dataChanged signals, an equal one
    // gives one. The result is true even if the base call stored nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        QStandardItemModel::setData(index, value, role);
        emit dataChanged(index, index, {role});
        return true;
    }
};

// The returned item has no owner until it is appended to a parent or a model. Unlike a plain
// QStandardItem, it carries a valid value under Qt::CheckStateRole from the start, which is what
// separates a row with a box from one without.
QStandardItem *checkable(const QString &text, Qt::CheckState state = Qt::Unchecked)
{
    auto *item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(state);
    return item;
}

// root -> a (a1, a2), b (b1)
void fillThreeLevels(QStandardItemModel &model)
{
    // The tree is put together before the model sees it, so the model announces a single inserted
    // row. Afterwards root is (0,0), a and b are rows 0 and 1 under it, and the model holds six
    // rows in total.
    auto *root = checkable("root");
    auto *a = checkable("a");
    auto *b = checkable("b");
    a->appendRow(checkable("a1"));
    a->appendRow(checkable("a2"));
    b->appendRow(checkable("b1"));
    root->appendRow(a);
    root->appendRow(b);
    model.appendRow(root);
}

// Gives 0, 1 or 2 for unchecked, partly checked and checked. A row with no check state also reads
// as 0, so a test that cares about the difference must look at isValid() of the value instead.
int stateOf(const QModelIndex &index)
{
    return index.data(Qt::CheckStateRole).toInt();
}

// Writes a 24 by 24 image of one flat colour, so a test can recognise it by counting pixels. The
// file is flushed and closed when the QFile goes out of scope, before the caller uses the path. A
// name used twice overwrites the earlier file.
QString writeSvg(const QTemporaryDir &dir, const QString &name, const QString &colour)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\">"
                       "<rect width=\"24\" height=\"24\" fill=\"%1\" fill-opacity=\"1\"/></svg>")
                   .arg(colour)
                   .toUtf8());
    return path;
}

// Counts exact matches only, so pixels blended at the edge of a glyph or shape are left out; alpha
// is ignored, because rgb() reports it as opaque. QRect's right() and bottom() are inclusive,
// hence the <=. An empty rectangle counts as 0, which is why callers check isValid() before they
// expect 0.
int countColour(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

// The columns of one line of the image in the colour.
QPair<int, int> colourSpan(const QImage &image, int y, const QColor &colour)
{
    // Both ends stay -1 when the colour is not on the line. Gaps are not noticed: red at columns 3
    // to 5 and again at 9 gives (3, 9), so a stray pixel far away widens the span and makes a
    // width check fail.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).rgb() == colour.rgb()) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return qMakePair(first, last);
}

// The fixed points used by the tests, such as (300, 230) and (200, 200), depend on this size. A
// failed QVERIFY leaves only this helper; the calling test is marked as failed but carries on with
// its next line.
void show(QWidget &widget)
{
    widget.resize(320, 240);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name without the suffix.
class TestTreeView : public QObject
{
    Q_OBJECT

private slots:
    // If this fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void init();

    // delegate
    void readOnlyBoxOnSelectedRowShowsItsImage();
    void textTakesItsThreeColours();
    void paintRecordsBoxRects();
    void expandedRowShowsOpenIcon();

    // arrows
    void arrowZoneAndFill_data();
    void arrowZoneAndFill();
    void rightToLeftEdges();
    void selectedRowTakesSelectionFill();
    void forwardingOnlyStoresUnderAnotherDelegate();

    // check boxes
    void setModelPropagatesOnlyInConnectAll_data();
    void setModelPropagatesOnlyInConnectAll();
    void hostChangesPropagateAfterFirstPress();
    void connectChildrenLeavesAncestors();
    void boxClickFlags_data();
    void boxClickFlags();
    void rowClickTogglesUnlessSeparated();
    void insertionAndRemovalRecount();
    void rangedChangePropagatesEveryRow();
    void statelessChildrenAreLeftAlone();
    void hoverFollowsPointerWithSeparation();
    void twoTreesOnOneModelSettle();

    // loading and interaction
    void pressOnLazyArrowLoadsOnce();
    void finishingEndsLoading();
    void resetAndRemovalEndLoading();
    void doubleClicks();
    void keepCollapsedRowNeverStaysOpen();
    void accordionCollapsesSiblings();
    void expandStates();
    void dragImageAndMakeCurrent();
    void dragOfALoadingRowKeepsTheRow();
    void clearingLabelsClearsTheRole();

private:
    // Lives as long as the test object, so files written by one test remain for the later ones,
    // and file names should differ unless overwriting is intended.
    QTemporaryDir m_dir;
};

void TestTreeView::init()
{
    // Runs before each test function and before each data row, so a directory that could not be
    // created fails the test here and not later as an image that does not show.
    QVERIFY(m_dir.isValid());
}

// ---- delegate --------------------------------------------------------------------

void TestTreeView::readOnlyBoxOnSelectedRowShowsItsImage()
{
    // Both rows are checked and carry the same flags, so selection is the one difference between
    // them. The red image set for the checked, disabled box must appear on the selected row and
    // leave no red pixel on the other.
    QStandardItemModel model;
    auto *selected = checkable("selected", Qt::Checked);
    selected->setData(0x20, TreeCheckFlagsRole);
    auto *plain = checkable("plain", Qt::Checked);
    plain->setData(0x20, TreeCheckFlagsRole);
    model.appendRow(selected);
    model.appendRow(plain);
    Tree tree;
    tree.setCheckboxCheckedDisable(writeSvg(m_dir, "red.svg", "#ff0000"));
    tree.setModel(&model);
    show(tree);
    tree.selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
    // Grabbed after the selection, so the pixels and the box rectangles asked for below belong to
    // the selected look. The rectangles are in viewport coordinates, like the image.
    const QImage image = tree.viewport()->grab().toImage();
    const QRect selectedBox = tree.paintedCheckRect(model.index(0, 0));
    const QRect plainBox = tree.paintedCheckRect(model.index(1, 0));
    QVERIFY(selectedBox.isValid() && plainBox.isValid());
    QVERIFY(countColour(image, selectedBox, Qt::red) > 50);
    QCOMPARE(countColour(image, plainBox, Qt::red), 0);
}

void TestTreeView::textTakesItsThreeColours()
{
    // One ordinary, one selected and one disabled row, with a colour set for each case. The text
    // needs at least one pixel wholly covered by a stroke, since blended pixels do not match.
    QStandardItemModel model;
    model.appendRow(new QStandardItem("WWWWWWWW"));
    model.appendRow(new QStandardItem("WWWWWWWW"));
    auto *disabled = new QStandardItem("WWWWWWWW");
    disabled->setEnabled(false);
    model.appendRow(disabled);
    Tree tree;
    tree.setTreeTextColor(QColor(0, 200, 0));
    tree.setTreeTextColorSelect(QColor(0, 0, 200));
    tree.setTreeTextColorDis(QColor(200, 0, 200));
    tree.setModel(&model);
    show(tree);
    tree.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    const QImage image = tree.viewport()->grab().toImage();
    const QColor colours[] = {QColor(0, 200, 0), QColor(0, 0, 200), QColor(200, 0, 200)};
    for (int row = 0; row < 3; ++row) {
        const QRect rect = tree.visualRect(model.index(row, 0));
        // Each row must show its own colour and neither of the others: row 1, which is selected,
        // has to give 0 pixels of (0, 200, 0), some of (0, 0, 200) and 0 of (200, 0, 200).
        for (int other = 0; other < 3; ++other)
            QCOMPARE(countColour(image, rect, colours[other]) > 0, other == row);
    }
}

void TestTreeView::paintRecordsBoxRects()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    Tree tree;
    tree.setModel(&model);
    // Rows under a closed parent are not painted and would have no box rectangle, so the tree is
    // opened before the grab.
    tree.expandAll();
    show(tree);
    tree.viewport()->grab();
    // A wildcard that fits any text, a hit limit of -1 and the recursive flag together return the
    // whole tree: root, a, a1, a2, b and b1.
    const QModelIndexList rows = model.match(model.index(0, 0), Qt::DisplayRole, "*", -1,
                                             Qt::MatchWildcard | Qt::MatchRecursive);
    QCOMPARE(rows.size(), 6);
    for (const QModelIndex &row : rows) {
        const QRect rect = row.data(TreeCheckRectRole).toRect();
        QVERIFY(rect.isValid());
        QVERIFY(tree.visualRect(row).contains(rect.center()));
        // The place is kept twice, under a role in the model and in the view. With a single tree
        // on the model the two must agree.
        QCOMPARE(rect, tree.paintedCheckRect(row));
    }
}

void TestTreeView::expandedRowShowsOpenIcon()
{
    // The closed look is taken from the icon's Off pixmap and the open look from its On pixmap;
    // flat red and blue make it countable which one was painted.
    QPixmap off(16, 16);
    off.fill(Qt::red);
    QPixmap on(16, 16);
    on.fill(Qt::blue);
    QIcon icon;
    icon.addPixmap(off, QIcon::Normal, QIcon::Off);
    icon.addPixmap(on, QIcon::Normal, QIcon::On);
    QStandardItemModel model;
    auto *parent = new QStandardItem(icon, "parent");
    parent->appendRow(new QStandardItem("child"));
    model.appendRow(parent);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    // Can be reused after the expansion, because the child opens below this row and does not move
    // it.
    const QRect rect = tree.visualRect(model.index(0, 0));
    QImage image = tree.viewport()->grab().toImage();
    QVERIFY(countColour(image, rect, Qt::red) > 0);
    QCOMPARE(countColour(image, rect, Qt::blue), 0);
    tree.expand(model.index(0, 0));
    image = tree.viewport()->grab().toImage();
    QVERIFY(countColour(image, rect, Qt::blue) > 0);
    QCOMPARE(countColour(image, rect, Qt::red), 0);
}

// ---- arrows ----------------------------------------------------------------------

void TestTreeView::arrowZoneAndFill_data()
{
    // Asking for 24 pixels of branches gives an arrow zone of 24 with a fill of 16; asking for 10
    // still gives a zone of 16, wholly filled.
    QTest::addColumn<int>("branches");
    QTest::addColumn<int>("arrowWidth");
    QTest::addColumn<int>("fillWidth");
    QTest::newRow("default") << 24 << 24 << 16;
    QTest::newRow("narrow") << 10 << 16 << 16;
}

void TestTreeView::arrowZoneAndFill()
{
    QFETCH(int, branches);
    QStandardItemModel model;
    auto *parent = new QStandardItem("parent");
    parent->appendRow(new QStandardItem("child"));
    model.appendRow(parent);
    Tree tree;
    tree.setTreeHoverBg(QColor(255, 0, 0));
    tree.setBranchesWidth(branches);
    tree.setModel(&model);
    show(tree);
    const QRect row = tree.visualRect(model.index(0, 0));
    // Parks the pointer away from the row first, so that the next move is a real change of
    // position onto it.
    QTest::mouseMove(tree.viewport(), QPoint(200, 200));
    QTest::mouseMove(tree.viewport(), row.center());
    const QImage image = tree.viewport()->grab().toImage();
    const QRect arrow = tree.paintedArrowRect(model.index(0, 0));
    QTEST(arrow.width(), "arrowWidth");
    QCOMPARE(model.index(0, 0).data(TreeArrowRectRole).toRect(), arrow);
    // The span is searched over the full width of the image, so it also shows that the hover
    // colour stays out of the text. In the default case the fill covers columns left to left + 15,
    // and the last 8 of the zone's 24 columns are not red.
    const QPair<int, int> span = colourSpan(image, arrow.center().y(), Qt::red);
    QCOMPARE(span.first, arrow.left());
    QTEST(span.second - span.first + 1, "fillWidth");
}

void TestTreeView::rightToLeftEdges()
{
    QStandardItemModel model;
    auto *parent = new QStandardItem("parent");
    parent->appendRow(new QStandardItem("child"));
    model.appendRow(parent);
    model.appendRow(new QStandardItem("always"));
    Tree tree;
    tree.setLayoutDirection(Qt::RightToLeft);
    // The second row has no children; its arrow comes from this pair of role and value, which
    // matches its text.
    tree.setAlwaysShowArrow(true, qMakePair(int(Qt::DisplayRole), QVariant("always")));
    tree.setModel(&model);
    show(tree);
    tree.viewport()->grab();
    const QRect ordinary = tree.paintedArrowRect(model.index(0, 0));
    const QRect always = tree.paintedArrowRect(model.index(1, 0));
    QCOMPARE(ordinary.width(), 24);
    QCOMPARE(always.width(), 24);
    // Both start from the same 16-pixel place: the ordinary arrow grows to
    // the left, the always-shown one to the right.
    QCOMPARE(ordinary.right(), always.left() + 15);
}

void TestTreeView::selectedRowTakesSelectionFill()
{
    // Three rows for three cases: one with a child, selected and hovered at the same time; one
    // disabled and hovered; one without children but with KeepCollapsedRole, which still gets an
    // arrow image.
    QStandardItemModel model;
    auto *parent = new QStandardItem("parent");
    parent->appendRow(new QStandardItem("child"));
    model.appendRow(parent);
    auto *disabled = new QStandardItem("disabled");
    disabled->setEnabled(false);
    model.appendRow(disabled);
    auto *keep = new QStandardItem("keep");
    keep->setData(true, KeepCollapsedRole);
    model.appendRow(keep);
    Tree tree;
    tree.setTreeHoverBg(QColor(255, 0, 0));
    tree.setTreeSelectBg(QColor(0, 0, 255));
    tree.setAnglerightfPath(writeSvg(m_dir, "green.svg", "#00ff00"));
    tree.setAnglerightdisPath(writeSvg(m_dir, "grey.svg", "#808080"));
    tree.setModel(&model);
    show(tree);
    tree.selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
    // The pointer is put on the selected row on purpose: with both states present, the blue
    // selection fill must win and no hover red may remain behind the green arrow.
    QTest::mouseMove(tree.viewport(), tree.visualRect(model.index(0, 0)).center());
    QImage image = tree.viewport()->grab().toImage();
    QRect arrow = tree.paintedArrowRect(model.index(0, 0));
    QVERIFY(countColour(image, arrow, Qt::blue) > 0);
    QVERIFY(countColour(image, arrow, Qt::green) > 0);
    QCOMPARE(countColour(image, arrow, Qt::red), 0);

    QTest::mouseMove(tree.viewport(), tree.visualRect(model.index(1, 0)).center());
    image = tree.viewport()->grab().toImage();
    QCOMPARE(countColour(image, tree.paintedArrowRect(model.index(1, 0)), Qt::red), 0);

    image = tree.viewport()->grab().toImage();
    // This row was neither selected nor hovered, and its grey pixels come from the image given to
    // setAnglerightdisPath.
    QVERIFY(countColour(image, tree.paintedArrowRect(model.index(2, 0)), QColor(0x80, 0x80, 0x80)) > 0);
}

void TestTreeView::forwardingOnlyStoresUnderAnotherDelegate()
{
    Tree tree;
    // A new tree already has a CColorLineTreeDelegate installed. While it is the current delegate,
    // the tree's setters pass their values on to it; under another delegate the tree keeps them
    // for itself, and this one stays at its last values.
    auto *own = qobject_cast<CColorLineTreeDelegate *>(tree.itemDelegate());
    QVERIFY(own);
    tree.setTreeTextColor(Qt::green);
    tree.setCheckboxCheckedDisable("a.svg");
    QCOMPARE(own->treeTextColor(), QColor(Qt::green));
    QCOMPARE(own->checkboxCheckedDisable(), QString("a.svg"));
    QStyledItemDelegate other;
    tree.setItemDelegate(&other);
    tree.setTreeTextColor(Qt::red);
    tree.setCheckboxCheckedDisable("b.svg");
    QCOMPARE(tree.treeTextColor(), QColor(Qt::red));
    QCOMPARE(tree.checkboxCheckedDisable(), QString("b.svg"));
    QCOMPARE(own->treeTextColor(), QColor(Qt::green));
    // setItemDelegate takes no ownership, and other is destroyed before the tree because it was
    // declared later. Putting the first delegate back keeps the tree from ending its life with a
    // current delegate that is gone.
    tree.setItemDelegate(own);
}

// ---- check boxes -----------------------------------------------------------------

void TestTreeView::setModelPropagatesOnlyInConnectAll_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("root");
    // In this mode a's check spreads down to a1 and a2, giving 2, and up to root, giving 1 because
    // b is still unchecked. The other two modes leave the model's own values alone.
    QTest::newRow("all") << int(CTreeView::ConnectAll) << 2 << 1;
    QTest::newRow("children") << int(CTreeView::ConnectChildren) << 0 << 0;
    QTest::newRow("none") << int(CTreeView::ConnectNone) << 0 << 0;
}

void TestTreeView::setModelPropagatesOnlyInConnectAll()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    const QModelIndex root = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, root);
    // The state and flags are set before the tree exists, so whatever changes later is the work of
    // setModel. The mode likewise has to be set before setModel.
    model.setData(a, Qt::Checked, Qt::CheckStateRole);
    model.itemFromIndex(a)->setData(0x21, TreeCheckFlagsRole);
    model.itemFromIndex(root)->setData(0x09, TreeCheckFlagsRole);
    Tree tree;
    QFETCH(int, mode);
    tree.setCheckboxConnect(CTreeView::CheckBoxConnectState(mode));
    tree.setModel(&model);
    QTEST(stateOf(model.index(0, 0, a)), "child");
    QTEST(stateOf(model.index(1, 0, a)), "child");
    QTEST(stateOf(root), "root");
    // The flags must move along with the state: root goes from 0 to 1 and its flags from 0x09 to
    // 0x11, the same pair as the "partial" row in boxClickFlags_data.
    if (mode == CTreeView::ConnectAll)
        QCOMPARE(root.data(TreeCheckFlagsRole).toInt(), 0x11);
}

void TestTreeView::hostChangesPropagateAfterFirstPress()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    const QModelIndex root = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, root);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    // No press has reached the tree yet, so the write stays on a and its children keep 0.
    model.setData(a, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(stateOf(model.index(0, 0, a)), 0);
    // Presses the viewport clear of the single visible row, so the tree sees its first press
    // without a box being toggled.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, 230));
    // a is already checked from the write above, and the model does not announce an equal value.
    // Going through unchecked makes the second write a real change that the tree hears about.
    model.setData(a, Qt::Unchecked, Qt::CheckStateRole);
    model.setData(a, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(stateOf(model.index(0, 0, a)), 2);
    QCOMPARE(stateOf(model.index(1, 0, a)), 2);
    QCOMPARE(stateOf(root), 1);
    // The index is b, the second child of root. With a and b both at 2, root rises from 1 to 2.
    model.setData(model.index(0, 0, root).sibling(1, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(stateOf(root), 2);
    // One of a's two children is now 0 and the other 2, so a becomes 1, and a partial child makes
    // root partial too. Once a2 is cleared as well, a falls to 0.
    model.setData(model.index(0, 0, a), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(stateOf(a), 1);
    QCOMPARE(stateOf(root), 1);
    model.setData(model.index(1, 0, a), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(stateOf(a), 0);
}

void TestTreeView::connectChildrenLeavesAncestors()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    const QModelIndex root = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, root);
    Tree tree;
    tree.setCheckboxConnect(CTreeView::ConnectChildren);
    tree.setModel(&model);
    show(tree);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, 230));
    // Changes go down any number of levels but not up: checking root reaches a2 two levels below,
    // while unchecking a clears a1 and leaves root at 2.
    model.setData(root, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(stateOf(model.index(1, 0, a)), 2);
    model.setData(a, Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(stateOf(model.index(0, 0, a)), 0);
    QCOMPARE(stateOf(root), 2);
}

void TestTreeView::boxClickFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("newFlags");
    QTest::addColumn<int>("newState");
    // In these rows 0x08, 0x10 and 0x20 go with the states 0, 1 and 2. The rows that also have
    // 0x01 change on a click, with partial going to checked; the two without it keep both flags
    // and state.
    QTest::newRow("on") << 0x21 << 2 << 0x09 << 0;
    QTest::newRow("off") << 0x09 << 0 << 0x21 << 2;
    QTest::newRow("partial") << 0x11 << 1 << 0x21 << 2;
    QTest::newRow("read-only on") << 0x20 << 2 << 0x20 << 2;
    QTest::newRow("read-only off") << 0x08 << 0 << 0x08 << 0;
}

void TestTreeView::boxClickFlags()
{
    QFETCH(int, flags);
    QFETCH(int, state);
    QStandardItemModel model;
    auto *item = checkable("row", Qt::CheckState(state));
    item->setData(flags, TreeCheckFlagsRole);
    model.appendRow(item);
    Tree tree;
    // With the connection off, the values read below can only come from the click on this one row.
    tree.setCheckboxConnect(CTreeView::ConnectNone);
    tree.setModel(&model);
    show(tree);
    const QModelIndex index = model.index(0, 0);
    const QRect box = tree.paintedCheckRect(index);
    QVERIFY(box.isValid());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box.center());
    QTEST(index.data(TreeCheckFlagsRole).toInt(), "newFlags");
    QTEST(stateOf(index), "newState");
}

void TestTreeView::rowClickTogglesUnlessSeparated()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    const QModelIndex root = model.index(0, 0);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    const QRect row = tree.visualRect(root);
    // Ten pixels inside the right edge is well away from the arrow and the box, so this tests the
    // row as a whole. The check must also reach a1, although root is still collapsed and a1 has
    // never been shown.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
    QCOMPARE(stateOf(root), 2);
    QCOMPARE(stateOf(model.index(0, 0, model.index(0, 0, root))), 2);
    // The arrow toggles expansion only.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.paintedArrowRect(root).center());
    QVERIFY(tree.isExpanded(root));
    QCOMPARE(stateOf(root), 2);
    tree.setCheckBoxSeparation(true);
    // The rectangle taken before the expansion still fits, since root is the top row. With
    // separation on, a click beside the box leaves the state at 2.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
    QCOMPARE(stateOf(root), 2);
}

void TestTreeView::insertionAndRemovalRecount()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    const QModelIndex root = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, root);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    // The first press is what makes the tree follow later changes in the model, as
    // hostChangesPropagateAfterFirstPress shows.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, 230));
    model.setData(model.index(0, 0, a), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(stateOf(a), 1);
    // A partial child makes its parent partial, and nothing below changes.
    model.itemFromIndex(root)->appendRow(checkable("c"));
    QCOMPARE(stateOf(root), 1);
    QCOMPARE(stateOf(model.index(0, 0, a)), 2);
    // With both children gone there is nothing left to count, and a falls back from 1 to 0.
    model.removeRows(0, 2, a);
    QCOMPARE(stateOf(a), 0);
}

void TestTreeView::rangedChangePropagatesEveryRow()
{
    QStandardItemModel model;
    fillThreeLevels(model);
    const QModelIndex root = model.index(0, 0);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, 230));
    const QModelIndex a = model.index(0, 0, root);
    const QModelIndex b = model.index(1, 0, root);
    {
        // Silences the two writes, so the tree learns of them from the one signal below. The
        // blocker must be out of scope before that signal, or the signal would be blocked as well.
        const QSignalBlocker blocker(&model);
        model.setData(a, Qt::Checked, Qt::CheckStateRole);
        model.setData(b, Qt::Checked, Qt::CheckStateRole);
    }
    // One signal spans a and b. Handling just its first row would leave b1 at 0 and root at 1, so
    // the checks look under both rows and at their parent.
    emit model.dataChanged(a, b, {Qt::CheckStateRole});
    QCOMPARE(stateOf(model.index(1, 0, a)), 2);
    QCOMPARE(stateOf(model.index(0, 0, b)), 2);
    QCOMPARE(stateOf(root), 2);
}

void TestTreeView::statelessChildrenAreLeftAlone()
{
    QStandardItemModel model;
    auto *parent = checkable("parent");
    parent->appendRow(new QStandardItem("plain"));
    parent->appendRow(checkable("box"));
    model.appendRow(parent);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, 230));
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // Tests the value itself, because stateOf would give 0 for an untouched row and for one that
    // had wrongly been given an unchecked box.
    QVERIFY(!model.index(0, 0, model.index(0, 0)).data(Qt::CheckStateRole).isValid());
    QCOMPARE(stateOf(model.index(1, 0, model.index(0, 0))), 2);
}

void TestTreeView::hoverFollowsPointerWithSeparation()
{
    QStandardItemModel model;
    model.appendRow(checkable("row"));
    Tree tree;
    tree.setCheckBoxSeparation(true);
    tree.setModel(&model);
    show(tree);
    const QModelIndex index = model.index(0, 0);
    const QRect box = tree.paintedCheckRect(index);
    // With separation on, the role follows the pointer within a single row: false while it is over
    // the box, true 40 pixels to the right of it, where the row is still hovered but the box is
    // not.
    QTest::mouseMove(tree.viewport(), box.center());
    QCOMPARE(index.data(TreeCheckNoHoverRole).toBool(), false);
    QTest::mouseMove(tree.viewport(), QPoint(box.right() + 40, box.center().y()));
    QCOMPARE(index.data(TreeCheckNoHoverRole).toBool(), true);
}

void TestTreeView::twoTreesOnOneModelSettle()
{
    // Box places are stored in the model that both trees share, and this model announces even
    // unchanged writes. If each paint wrote its place, each write would repaint the other tree and
    // the two would never come to rest.
    NoisyModel model;
    for (int row = 0; row < 5; ++row)
        model.appendRow(checkable(QString("row %1").arg(row)));
    QWidget window;
    auto *left = new Tree(&window);
    auto *right = new Tree(&window);
    left->setModel(&model);
    right->setModel(&model);
    left->setGeometry(0, 0, 200, 200);
    right->setGeometry(220, 0, 260, 200);
    // A different indentation puts the same row's box at a different place in each tree, so the
    // trees cannot agree on one shared rectangle.
    right->setIndentation(30);
    window.resize(500, 220);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the first paints and their writes finish before counting starts; after that, a further
    // 50 ms must pass without one dataChanged.
    QTest::qWait(50);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 0);
    // Each tree hits its own box.
    const QModelIndex index = model.index(1, 0);
    QVERIFY(left->paintedCheckRect(index) != right->paintedCheckRect(index));
    // Each click goes to the place its own tree painted. The right tree takes the state from 0 to
    // 2 and the left one takes it back to 0, which fails if either relied on the other's
    // rectangle.
    QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, right->paintedCheckRect(index).center());
    QCOMPARE(stateOf(index), 2);
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, left->paintedCheckRect(index).center());
    QCOMPARE(stateOf(index), 0);
}

// ---- loading and interaction -----------------------------------------------------

namespace {

// A group holding one childless row marked with LazyChildrenRole, followed by a plain row. The
// model comes before the tree so that it is destroyed after it.
struct LazyFixture {
    QStandardItemModel model;
    Tree tree;
    LazyFixture()
    {
        auto *group = new QStandardItem("group");
        auto *lazy = new QStandardItem("lazy");
        lazy->setData(true, LazyChildrenRole);
        group->appendRow(lazy);
        model.appendRow(group);
        model.appendRow(new QStandardItem("plain"));
        tree.setAsynchronousGifPath(":/GuiPublic/Tree/loading.gif");
        tree.setModel(&model);
        tree.expandAll();
    }
    // Looked up afresh on each call, since plain indexes do not survive the row changes some tests
    // make. It reads the fixture's model, whatever model the tree has at that moment.
    QModelIndex lazy() const { return model.index(0, 0, model.index(0, 0)); }
    // The loading labels are children of the viewport. One that was merely waiting for deferred
    // deletion would still be found, so an empty list means it has left the viewport already.
    QList<CLabel *> labels() { return tree.viewport()->findChildren<CLabel *>(); }
};

} // namespace

void TestTreeView::pressOnLazyArrowLoadsOnce()
{
    LazyFixture f;
    show(f.tree);
    QSignalSpy clicked(&f.tree, &QAbstractItemView::clicked);
    QSignalSpy loading(&f.tree, &CTreeView::AsynchronousExpand);
    const QRect arrow = f.tree.paintedArrowRect(f.lazy());
    QVERIFY(arrow.isValid());
    // The first press on the arrow gives one click, one loading signal and one running 24 by 24
    // label centred on the arrow. The second, while loading goes on, must add nothing, not even a
    // clicked signal.
    QTest::mousePress(f.tree.viewport(), Qt::LeftButton, {}, arrow.center());
    QTest::mouseRelease(f.tree.viewport(), Qt::LeftButton, {}, arrow.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(loading.count(), 1);
    QCOMPARE(f.labels().size(), 1);
    CLabel *label = f.labels().first();
    QCOMPARE(label->size(), QSize(24, 24));
    QVERIFY(label->movie() && label->movie()->state() == QMovie::Running);
    QCOMPARE(label->geometry().center(), arrow.center());
    QVERIFY(f.tree.isLoading(f.lazy()));
    QTest::mousePress(f.tree.viewport(), Qt::LeftButton, {}, arrow.center());
    QTest::mouseRelease(f.tree.viewport(), Qt::LeftButton, {}, arrow.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(loading.count(), 1);
    QCOMPARE(f.labels().size(), 1);
}

void TestTreeView::finishingEndsLoading()
{
    LazyFixture f;
    show(f.tree);
    // Not painted as lazy yet, or not lazy: nothing.
    QSignalSpy loading(&f.tree, &CTreeView::AsynchronousExpand);
    f.tree.setAsynchronousExpand(f.model.index(1, 0));
    QCOMPARE(loading.count(), 0);
    auto *idle = new QStandardItem("idle");
    idle->setData(true, LazyChildrenRole);
    idle->appendRow(new QStandardItem("child"));
    f.model.appendRow(idle);
    // This row is lazy but no loading was started for it, so the finish signal must neither open
    // it nor clear its lazy mark, even though it has a child.
    emit f.tree.FinshAsynchronous(f.model.index(2, 0));
    QVERIFY(!f.tree.isExpanded(f.model.index(2, 0)));
    QCOMPARE(f.model.index(2, 0).data(LazyChildrenRole).toBool(), true);

    f.tree.setAsynchronousExpand(f.lazy());
    QCOMPARE(loading.count(), 1);
    // The host adds the children first and then reports the end, so there is something to open.
    // Finishing expands the row, clears the lazy mark and takes away both the label and the role
    // that refers to it.
    f.model.itemFromIndex(f.lazy())->appendRow(new QStandardItem("camera"));
    emit f.tree.FinshAsynchronous(f.lazy());
    QVERIFY(f.tree.isExpanded(f.lazy()));
    QCOMPARE(f.lazy().data(LazyChildrenRole).toBool(), false);
    QVERIFY(!f.lazy().data(LoadingLabelRole).isValid());
    QVERIFY(f.labels().isEmpty());
}

void TestTreeView::resetAndRemovalEndLoading()
{
    LazyFixture f;
    show(f.tree);
    QSignalSpy loading(&f.tree, &CTreeView::AsynchronousExpand);
    f.tree.setAsynchronousExpand(f.lazy());
    QCOMPARE(f.labels().size(), 1);
    // Removes the group, so the loading row disappears together with its parent and not by itself;
    // its label has to go too.
    f.model.removeRows(0, 1);
    QVERIFY(f.labels().isEmpty());

    auto *group = new QStandardItem("group");
    auto *lazy = new QStandardItem("lazy");
    lazy->setData(true, LazyChildrenRole);
    group->appendRow(lazy);
    f.model.insertRow(0, group);
    f.tree.expandAll();
    // The new rows are painted once before loading starts, as the arrow's place is known from
    // painting.
    f.tree.viewport()->grab();
    f.tree.setAsynchronousExpand(f.lazy());
    QCOMPARE(loading.count(), 2);
    // modelReset is a private signal, so it is raised by name. The rows themselves stay, which
    // shows that the signal alone ends the loading.
    QMetaObject::invokeMethod(&f.model, "modelReset");
    QVERIFY(f.labels().isEmpty());
    QVERIFY(!f.tree.isLoading(f.lazy()));
    // A reset makes the view forget which rows were open, so the group has to be opened and
    // painted again before a new load of the same row can be counted.
    f.tree.expandAll();
    f.tree.viewport()->grab();
    f.tree.setAsynchronousExpand(f.lazy());
    QCOMPARE(loading.count(), 3);
}

void TestTreeView::doubleClicks()
{
    LazyFixture f;
    auto *box = checkable("box");
    box->setData(0x09, TreeCheckFlagsRole);
    box->appendRow(new QStandardItem("child"));
    f.model.appendRow(box);
    show(f.tree);
    QSignalSpy loading(&f.tree, &CTreeView::AsynchronousExpand);
    QSignalSpy doubled(&f.tree, &QAbstractItemView::doubleClicked);
    const QRect text = f.tree.visualRect(f.lazy());
    QTest::mouseDClick(f.tree.viewport(), Qt::LeftButton, {}, QPoint(text.right() - 10, text.center().y()));
    QCOMPARE(loading.count(), 1);

    const QModelIndex boxRow = f.model.index(2, 0);
    const QRect rect = f.tree.paintedCheckRect(boxRow);
    // Drops whatever the double click on the lazy row recorded, so the count below belongs to the
    // box alone. A double click there must neither be reported nor open the row, although the row
    // has a child.
    doubled.clear();
    QTest::mouseDClick(f.tree.viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(doubled.count(), 0);
    QVERIFY(!f.tree.isExpanded(boxRow));
}

void TestTreeView::keepCollapsedRowNeverStaysOpen()
{
    QStandardItemModel model;
    auto *keep = new QStandardItem("keep");
    keep->setData(true, KeepCollapsedRole);
    keep->appendRow(new QStandardItem("child"));
    model.appendRow(keep);
    Tree tree;
    tree.setModel(&model);
    show(tree);
    QSignalSpy expanded(&tree, &QTreeView::expanded);
    tree.expand(model.index(0, 0));
    // The expansion does happen and is reported once, but by the time expand() returns the row is
    // closed again. The arrow and ExpandAll must end the same way.
    QCOMPARE(expanded.count(), 1);
    QVERIFY(!tree.isExpanded(model.index(0, 0)));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.paintedArrowRect(model.index(0, 0)).center());
    QVERIFY(!tree.isExpanded(model.index(0, 0)));
    tree.ExpandAll(QModelIndex());
    QVERIFY(!tree.isExpanded(model.index(0, 0)));
}

void TestTreeView::accordionCollapsesSiblings()
{
    QStandardItemModel model;
    for (int row = 0; row < 3; ++row) {
        auto *item = new QStandardItem(QString::number(row));
        auto *child = new QStandardItem("child");
        child->appendRow(new QStandardItem("leaf"));
        item->appendRow(child);
        model.appendRow(item);
    }
    Tree tree;
    tree.setModel(&model);
    tree.ExpandAll(QModelIndex());
    // Switched on after ExpandAll, so that all three rows are open to begin with.
    tree.setAccordion(true);
    // Expanding a row that is already open does nothing in QTreeView, so row 2 is closed first to
    // make the next call count.
    tree.collapse(model.index(2, 0));
    tree.expand(model.index(2, 0));
    QVERIFY(!tree.isExpanded(model.index(0, 0)));
    QVERIFY(!tree.isExpanded(model.index(1, 0)));
    QVERIFY(tree.isExpanded(model.index(2, 0)));
    // Only the siblings are closed; what was open inside them is remembered, and row 0's child
    // would show open again.
    QVERIFY(tree.isExpanded(model.index(0, 0, model.index(0, 0))));
}

void TestTreeView::expandStates()
{
    QStandardItemModel model;
    auto *top = new QStandardItem("top");
    auto *child = new QStandardItem("child");
    auto *grand = new QStandardItem("grand");
    grand->appendRow(new QStandardItem("leaf"));
    child->appendRow(grand);
    top->appendRow(child);
    model.appendRow(top);
    Tree tree;
    tree.setModel(&model);
    CTreeView::ExpandState state = CTreeView::Collapsed;
    const QModelIndex topIndex = model.index(0, 0);
    const QModelIndex childIndex = model.index(0, 0, topIndex);
    // The nested index is the leaf, which has nothing to expand, so the call returns false.
    QVERIFY(!tree.GetExpandState(state, model.index(0, 0, model.index(0, 0, childIndex))));
    QVERIFY(tree.GetExpandState(state, topIndex));
    QCOMPARE(state, CTreeView::Collapsed);
    tree.expand(topIndex);
    tree.expand(childIndex);
    QVERIFY(tree.GetExpandState(state, topIndex));
    // Top and child are open but grand is still closed, so top is neither collapsed nor fully
    // expanded.
    QCOMPARE(state, CTreeView::PartlyExpanded);
    tree.ExpandAll(QModelIndex());
    QVERIFY(tree.GetExpandState(state, topIndex));
    QCOMPARE(state, CTreeView::Expanded);
    tree.CollapseAll(QModelIndex());
    QVERIFY(tree.GetExpandState(state, topIndex));
    QCOMPARE(state, CTreeView::Collapsed);
}

void TestTreeView::dragImageAndMakeCurrent()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QString(200, QChar('W'))));
    model.appendRow(new QStandardItem("second"));
    model.appendRow(new QStandardItem("target"));
    Tree tree;
    tree.setModel(&model);
    // Without this the only column would stretch to the width of the view and ignore the 150 set
    // next. The 200 letters are far wider than that, so the drag image must follow the column and
    // not the text.
    tree.header()->setStretchLastSection(false);
    tree.setColumnWidth(0, 150);
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.setDragDropMode(QAbstractItemView::InternalMove);
    show(tree);
    tree.selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
    tree.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    tree.startDrag(Qt::MoveAction);
    QCOMPARE(tree.lastDragPixmap().width(), 150);
    // Two selected rows of 16 pixels each.
    QCOMPARE(tree.lastDragPixmap().height(), 32);
    QCOMPARE(model.index(0, 0).data(MakeCurrentRole).toBool(), true);
    QCOMPARE(model.index(1, 0).data(MakeCurrentRole).toBool(), true);

    // A move as the drag would end it: the rows dropped under the target,
    // then taken from their place.
    tree.setDragDropMode(QAbstractItemView::DragDrop);
    // The caller owns this object and the drop event does not delete it, hence the delete below.
    // It carries the items' roles, so the copies arrive with MakeCurrentRole still set.
    QMimeData *data = model.mimeData({model.index(0, 0), model.index(1, 0)});
    const QRect target = tree.visualRect(model.index(2, 0));
    QDropEvent drop(target.center(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    tree.dropEvent(&drop);
    delete data;
    model.removeRows(0, 2);
    // Paints at once, without waiting for the event loop. The first dropped row then becomes
    // current and gives up its mark, while the second keeps its own, so the current row does not
    // move on to it.
    tree.viewport()->repaint();
    const QModelIndex first = model.index(0, 0, model.index(0, 0));
    QCOMPARE(model.index(0, 0).data().toString(), QString("target"));
    QCOMPARE(tree.currentIndex(), first);
    QCOMPARE(first.data(MakeCurrentRole).toBool(), false);
    QCOMPARE(first.sibling(1, 0).data(MakeCurrentRole).toBool(), true);
}

// A row whose children are loading holds the view's label pointer; the drag
// must still carry the row, with the host's roles after that one, and the
// dropped copy must not point to the label.
void TestTreeView::dragOfALoadingRowKeepsTheRow()
{
    // Higher than the label role, so in a stream written in role order it would be lost if writing
    // broke off at the label pointer.
    const int hostRole = LoadingLabelRole + 20;
    LazyFixture f;
    auto *lazy = f.model.itemFromIndex(f.lazy());
    lazy->setData(QStringLiteral("host data"), hostRole);
    lazy->setData(7, Qt::UserRole + 3);
    f.model.appendRow(new QStandardItem("target"));
    f.tree.setSelectionMode(QAbstractItemView::SingleSelection);
    f.tree.setDragDropMode(QAbstractItemView::InternalMove);
    show(f.tree);
    f.tree.setAsynchronousExpand(f.lazy());
    QVERIFY(f.lazy().data(LoadingLabelRole).isValid());
    f.tree.selectionModel()->select(f.lazy(), QItemSelectionModel::ClearAndSelect);
    // Created just before the drag so that it catches Qt's complaint about a value that cannot be
    // written to a stream.
    Test::WarningCollector warnings;
    f.tree.startDrag(Qt::MoveAction);
    QVERIFY2(!warnings.contains(QStringLiteral("unable to save")), qPrintable(warnings.messages().join('\n')));
    // The row itself keeps its label while the drag runs.
    QVERIFY(f.tree.isLoading(f.lazy()));
    QVERIFY(f.lazy().data(LoadingLabelRole).isValid());
    QCOMPARE(f.lazy().data(hostRole).toString(), QStringLiteral("host data"));
    // The drag object is still a child of the tree after startDrag returns and owns its mime data,
    // so nothing is deleted here. The data must be used before the event loop has a chance to
    // dispose of the drag.
    auto *drag = f.tree.findChild<QDrag *>();
    QVERIFY(drag && drag->mimeData());
    QVERIFY(!drag->mimeData()->formats().isEmpty());

    // Dropped on the target as the drag would end, then taken from its place.
    f.tree.setDragDropMode(QAbstractItemView::DragDrop);
    const QModelIndex target = f.model.index(2, 0);
    QDropEvent drop(f.tree.visualRect(target).center(), Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                    Qt::NoModifier);
    f.tree.dropEvent(&drop);
    QVERIFY(drop.isAccepted());
    // Takes the original out of its group, as a finished move would. The group itself stays, so
    // target is still row 2 and its index holds.
    f.model.removeRows(0, 1, f.model.index(0, 0));
    QVERIFY(f.labels().isEmpty());
    QCOMPARE(f.model.rowCount(target), 1);
    const QModelIndex dropped = f.model.index(0, 0, target);
    QCOMPARE(dropped.data().toString(), QStringLiteral("lazy"));
    QCOMPARE(dropped.data(hostRole).toString(), QStringLiteral("host data"));
    QCOMPARE(dropped.data(Qt::UserRole + 3).toInt(), 7);
    // The copy is lazy but not loading: it keeps the host's data and can be loaded anew, with no
    // trace of the original's label.
    QCOMPARE(dropped.data(LazyChildrenRole).toBool(), true);
    QVERIFY(!dropped.data(LoadingLabelRole).isValid());
    QVERIFY(!f.tree.isLoading(dropped));
}

void TestTreeView::clearingLabelsClearsTheRole()
{
    LazyFixture f;
    show(f.tree);
    f.tree.setAsynchronousExpand(f.lazy());
    QVERIFY(f.lazy().data(LoadingLabelRole).isValid());
    // Called by name through the meta-object; invokeMethod returns false if no such method is
    // found, so a rename would fail here.
    QVERIFY(QMetaObject::invokeMethod(&f.tree, "ClearAsynchronousLabel"));
    QVERIFY(f.labels().isEmpty());
    QVERIFY(!f.lazy().data(LoadingLabelRole).isValid());
    // A model given to the view later leaves no pointer behind either.
    f.tree.setAsynchronousExpand(f.lazy());
    QVERIFY(f.lazy().data(LoadingLabelRole).isValid());
    QStandardItemModel other;
    f.tree.setModel(&other);
    QVERIFY(!f.lazy().data(LoadingLabelRole).isValid());
}

// The test class is declared in a .cpp file, so its moc output has to be included here for its
// meta-object to be compiled in.
QTEST_MAIN(TestTreeView)
#include "tst_treeview.moc"
