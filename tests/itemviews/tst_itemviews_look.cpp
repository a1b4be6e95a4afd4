// How the item views look under the sample theme, set up as the README's
// host does: the places that were cut off, black, plain or misplaced.
#include "common/LookSupport.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/ContentView.h"
#include "itemviews/DropListView.h"
#include "itemviews/FreezeParentTableView.h"
#include "itemviews/FreezeTableView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"
#include "itemviews/TreeView.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>

#include <memory>

using namespace Tovalin;

namespace {

// Handed to the theme and then looked for in the painted check box, so both sides of that check
// share one value.
const QColor kBrand(0x16, 0x77, 0xff);



bool dark(QRgb pixel)
{
    // qGray weighs the channels as (11 * red + 16 * green + 5 * blue) / 32. The brand colour comes
    // to 106 and so counts as dark, just as black text does.
    return qGray(pixel) < 128;
}


// Rows of `area` in `image` that hold a dark pixel.
QVector<int> inkRows(const QImage &image, const QRect &area)
{
    // Rows are collected from top to bottom, so the last entry is the lowest ink. The area must
    // lie inside the image, and a blank area gives an empty list.
    QVector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (dark(image.pixel(x, y))) {
                rows.append(y);
                // One dark pixel settles the row; going on would append the same row again.
                break;
            }
        }
    }
    return rows;
}


QColor darkestIn(const QImage &image, const QRect &area)
{
    // Starting from white means that a blank area returns white, which the header test takes as a
    // sign that no text was drawn.
    QRgb best = qRgb(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(best))
                best = image.pixel(x, y);
    // This constructor ignores the alpha of the pixel, so the result is opaque.
    return QColor(best);
}

// A frozen table of 8 columns of 120 pixels, the first and the last frozen.
struct FrozenTable
{
    // Eight columns of 120 make 960 pixels in a container 780 wide, so the columns do not all fit
    // and the main table has something to scroll beneath the frozen ones.
    FrozenTable()
        : model(0, 8)
    {
        for (int row = 0; row < 20; ++row) {
            QList<QStandardItem *> cells;
            // The columns next to the frozen ones stay empty: what shows
            // there is the shadow alone.
            for (int column = 0; column < 8; ++column)
                cells.append(new QStandardItem(column == 1 || column == 6 ? QString()
                                                                          : QStringLiteral("%1 %2").arg(column).arg(row)));
            model.appendRow(cells);
        }
        main = new CFreezeParentTableView;
        // The table has its model and column widths before the container takes it over. Column 0's
        // width of 120 is what the left frozen view is later measured against.
        main->setModel(&model);
        for (int column = 0; column < 8; ++column)
            main->setColumnWidth(column, 120);
        container.resize(780, 300);
        container.setTableView(main, CFreezeTableView::FreezeLeft | CFreezeTableView::FreezeRight, 1, 1);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
    }

    // Members are destroyed in reverse order, so the model declared first outlives the container
    // and the views that show it.
    QStandardItemModel model;
    CFreezeParentTableView *main = nullptr;
    CFreezeTableView container;
};

// A two-row table whose first row's second cell carries one layer.
struct CellTable
{
    CellTable(int role, const QVariant &value)
        : model(0, 2)
    {
        // The cell gets no display text, so ink found in it comes from the layer under test.
        auto *cell = new QStandardItem;
        cell->setData(value, role);
        model.appendRow({new QStandardItem(QStringLiteral("Layer")), cell});
        // The second row gives the layer's cell a neighbour below, which the button test measures
        // against.
        model.appendRow({new QStandardItem(QStringLiteral("Next")), new QStandardItem(QStringLiteral("Next"))});
        view.setModel(&model);
        // A view does not take ownership of its item delegate; the view as parent is what deletes
        // it.
        delegate = new CTableDelegate(&view);
        view.setItemDelegate(delegate);
        view.setRootIsDecorated(false);
        view.resize(400, 300);
        // Showing does not wait for the window, so a test that reads pixels or geometry waits for
        // exposure itself.
        view.show();
    }

    QModelIndex layer() const { return model.index(0, 1); }

    // Declared before the view, so the view is destroyed while its model still exists.
    QStandardItemModel model;
    CAbstractItemView view;
    CTableDelegate *delegate = nullptr;
};

} // namespace

// Where a test looks at pixels, it shows the widget, waits until it is exposed, grabs an image and
// probes points worked out from the view's own geometry. No stored picture is compared, so row
// heights and fonts may differ between machines.
class TestItemViewsLook : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, and if it fails Qt Test runs none of them. A test that applies
    // the theme in another form has to put this one back.
    void initTestCase() { QVERIFY(Test::applyReadmeTheme(kBrand)); }
    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    void frozenViewsCastNoBlackBars()
    {
        FrozenTable table;
        CFreezeParentTableView *left = table.container.leftView();
        CFreezeParentTableView *right = table.container.rightView();
        QVERIFY(left && right);
        const QImage image = Test::grabbed(table.main);
        // Beside each frozen view, over the scrolling columns, lies its
        // shadow: a light shade over the cells, never a black bar.
        const int y = table.main->viewport()->mapTo(table.main, QPoint(0, 30)).y();
        // mapTo needs an ancestor as its target, so the frozen views have to be descendants of the
        // main table. The point (width, 0) is one past the left view, which makes leftEdge the
        // first uncovered column.
        const int leftEdge = left->mapTo(table.main, QPoint(left->width(), 0)).x();
        const int rightEdge = right->mapTo(table.main, QPoint(0, 0)).x();
        // The walk goes 20 pixels outward from each view and begins with the pixel that touches
        // it. On the right that is rightEdge - 1, since rightEdge itself already belongs to the
        // view.
        for (int dx = 0; dx < 20; ++dx) {
            QVERIFY2(qGray(image.pixel(leftEdge + dx, y)) > 160, qPrintable(QString::number(dx)));
            QVERIFY2(qGray(image.pixel(rightEdge - 1 - dx, y)) > 160, qPrintable(QString::number(dx)));
        }
        // The outer frame is the theme's light border, not black.
        QVERIFY(qGray(image.pixel(table.main->width() / 2, 0)) > 160);
    }

    void frozenViewsLieColumnOverColumn()
    {
        FrozenTable table;
        CFreezeParentTableView *left = table.container.leftView();
        QVERIFY(left);
        // The frozen view must be as wide as its one column, 120 pixels; a frame or margin of its
        // own would show up as a difference.
        QCOMPARE(left->width(), table.main->columnWidth(0));
        const QModelIndex first = table.model.index(0, 0);
        // Each visualRect is relative to its own viewport, so both corners are turned into screen
        // coordinates before they are compared.
        const QPoint frozenCell = left->viewport()->mapToGlobal(left->visualRect(first).topLeft());
        const QPoint mainCell = table.main->viewport()->mapToGlobal(table.main->visualRect(first).topLeft());
        QCOMPARE(frozenCell, mainCell);
        // Equal origins are not enough: with headers of different height the frozen rows would sit
        // higher or lower than the rows they continue.
        QCOMPARE(left->header()->mapToGlobal(QPoint(0, 0)), table.main->header()->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(left->header()->height(), table.main->header()->height());
    }

    void tableCellsHoldTheirLayers_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        // Qt Test checks the streamed type against the column's, so the list is wrapped in a
        // QVariant first.
        QTest::newRow("three text lines") << int(TextSegmentsRole)
                                          << QVariant(QStringList{"Lobby", "Floor 2", "12 cameras"});
        QTest::newRow("dash") << int(DashWhenEmptyRole) << QVariant(true);
    }

    void tableCellsHoldTheirLayers()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        CellTable table(role, value);
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        const QImage image = Test::grabbed(table.view.viewport());
        const QRect cell = table.view.visualRect(table.layer());
        // The search is limited to the layer's cell, so the text of the first column does not
        // count as ink.
        const QVector<int> rows = inkRows(image, cell);
        // This comes first because last() may not be called on an empty vector, and a cell with
        // nothing in it would not show a cut. In a cell of rows 0 to 59 the next check lets ink
        // reach row 57, leaving 58 and 59 clear.
        QVERIFY(!rows.isEmpty());
        // A glyph cut by the row's edge leaves ink on its last lines.
        QVERIFY2(rows.last() < cell.bottom() - 1,
                 qPrintable(QStringLiteral("ink down to %1 in a cell ending at %2").arg(rows.last()).arg(cell.bottom())));
    }

    void tableCellButtonFitsItsRow()
    {
        CellTable table(ButtonTextRole, QStringLiteral("Open"));
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        QStyleOptionViewItem option;
        option.rect = table.view.visualRect(table.layer());
        // The rectangle is asked for directly, without a picture. As the button is 110 by 30, it
        // can lie inside the cell just when the row is at least 30 high and the column at least
        // 110 wide.
        const QRect rect = table.delegate->GetButtonRect(ButtonTextRole, option, table.layer());
        QCOMPARE(rect.size(), QSize(110, 30));
        QVERIFY(option.rect.contains(rect));
        QVERIFY(rect.bottom() < table.view.visualRect(table.model.index(1, 1)).top());
    }

    void complexRowsUseTheThemesBoxAndAWhiteIcon()
    {
        QListView list;
        QStandardItemModel model;
        for (const QString &text : {QStringLiteral("Camera 1"), QStringLiteral("Camera 2")}) {
            auto *item = new QStandardItem(text);
            item->setCheckable(true);
            item->setCheckState(Qt::Checked);
            item->setData(QStringLiteral(":/GuiPublic/Edit/edit_search.svg"), PixmapRole);
            model.appendRow(item);
        }
        list.setModel(&model);
        auto *delegate = new CComplexDelegate(&list);
        const QColor select(0x2f, 0x80, 0xed);
        delegate->setSelectColor(select);
        delegate->setDrawBaseColor(true);
        // The selected row is told to the delegate and not to the list's selection model. Row 0
        // stays plain for the check box probe and row 1 carries the fill for the icon probe.
        delegate->setSelectedRow(1);
        list.setItemDelegate(delegate);
        list.resize(220, 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage image = Test::grabbed(list.viewport());
        const QRect plainRow = list.visualRect(model.index(0, 0));
        const QRect selectedRow = list.visualRect(model.index(1, 0));
        // The theme's checked box is filled with the brand colour.
        QVERIFY(Test::holdsColor(image, QRect(plainRow.left(), plainRow.top(), 30, plainRow.height()), kBrand));
        // The magnifier is a ring: its middle shows the selected fill.
        const QPoint ringMiddle(selectedRow.right() - 4 - 24 + 10, selectedRow.center().y() - 2);
        // For a row whose right edge is at 217 the probe is at x = 217 - 4 - 24 + 10 = 199, two
        // pixels above the middle. An icon painted as a solid block would show its own colour
        // there.
        QVERIFY2(Test::nearColor(QColor(image.pixel(ringMiddle)), select),
                 qPrintable(QColor(image.pixel(ringMiddle)).name()));
    }

    void treeCheckBoxesAreSquares()
    {
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("Head office camera"));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        item->setData(0x09, TreeCheckFlagsRole);
        model.appendRow(item);
        CTreeView tree;
        tree.setModel(&model);
        tree.resize(300, 120);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QImage image = Test::grabbed(tree.viewport());
        const QRect row = tree.visualRect(model.index(0, 0));
        // The box's border: the columns and rows of the row holding it.
        int left = -1, right = -1, top = -1, bottom = -1;
        // Going column by column lets blank columns part the box from the text. If the box ends at
        // column 23, blank columns 24, 25 and 26 end the walk at 26, before the text can widen the
        // bounds.
        for (int x = row.left(); x < row.left() + 60 && x < image.width(); ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                // The limit of 235 also catches a pale border, which dark() with its limit of 128
                // would miss.
                if (qGray(image.pixel(x, y)) < 235) {
                    if (left < 0)
                        left = x;
                    right = std::max(right, x);
                    top = top < 0 ? y : std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            // The text starts after a gap of background columns.
            if (left >= 0 && x > right + 2)
                break;
        }
        QVERIFY(left >= 0);
        // Compares last minus first both ways: columns 8 to 23 and rows 12 to 27 both give 15, a
        // square.
        QCOMPARE(right - left, bottom - top);
    }

    void checkBoxHeaderTextTakesTheSectionColour()
    {
        QStandardItemModel model(0, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Site")});
        // Only column 0 gets a check state and has its box enabled, so its title can be held
        // against the ordinary one beside it.
        model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        model.setHeaderData(0, Qt::Horizontal, true, HeaderCheckEnabledRole);
        model.appendRow({new QStandardItem(QStringLiteral("Gate")), new QStandardItem(QStringLiteral("North"))});
        CAbstractItemView view;
        view.setModel(&model);
        view.getHeaderView()->showCheckAllIndicator(true);
        // With 200 pixels the sampled strip from x = 100 to 189 stays inside the first section.
        view.setColumnWidth(0, 200);
        view.resize(500, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView *header = view.header();
        const QImage image = Test::grabbed(header);
        const int height = header->height();
        // The text half of each section, away from the box and its button.
        const QColor camera = darkestIn(image, QRect(100, 0, 90, height));
        // Glyph edges blend into the background, so the darkest pixel stands for the text colour.
        // With the section starting at 200 the strip covers 204 to 263, clear of the boundary.
        const QColor site = darkestIn(image, QRect(header->sectionPosition(1) + 4, 0, 60, height));
        // Two blank strips would match each other, so both must first be shown to hold text.
        QVERIFY2(camera != QColor(Qt::white) && site != QColor(Qt::white), "no header text drawn");
        QVERIFY2(Test::nearColor(camera, site, 30), qPrintable(camera.name() + QLatin1Char(' ') + site.name()));
    }

    // A drop list on its translucent window paints its own panel: rows no
    // delegate draws and the empty list's message stand on the theme's
    // surface, not on what lies under the pop-up.
    void dropListsStandOnAPanel_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("rows without a delegate") << 3;
        QTest::newRow("empty list with a message") << 0;
    }
    void dropListsStandOnAPanel()
    {
        QFETCH(int, rows);
        QWidget owner;
        CDropListView list(&owner);
        auto *model = new QStandardItemModel(&list);
        for (int row = 0; row < rows; ++row)
            model->appendRow(new QStandardItem(QStringLiteral("Row %1").arg(row)));
        list.setModel(model);
        if (rows == 0) {
            list.setContentText(QStringLiteral("Nothing"));
            list.setContentViewShow(true);
        }
        // The width is fixed, but the height is not set here, so the probes below take their
        // vertical positions from list.height().
        list.setFixedWidth(200);
        list.updateView();
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QApplication::processEvents();
        // This format keeps the alpha channel, which tells a painted pixel from one the list left
        // transparent.
        const QImage image = list.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The expected colour is read from the list, so the test follows the theme. An invalid
        // colour would read as black, hence the check after it.
        const QColor surface = list.normalColor();
        QVERIFY(surface.isValid());
        // Away from the rounded corners and from any text.
        for (const QPoint &at : {QPoint(190, list.height() / 2), QPoint(100, list.height() - 3), QPoint(4, 4)}) {
            // fromRgba keeps the alpha. The plain QColor constructor would make each pixel opaque,
            // and the next check could not fail.
            const QColor seen = QColor::fromRgba(image.pixel(at));
            QVERIFY2(seen.alpha() == 255, qPrintable(QStringLiteral("see-through at %1,%2").arg(at.x()).arg(at.y())));
            QVERIFY2(Test::nearColor(seen, surface, 12), qPrintable(seen.name()));
        }
    }

    // The empty list's message mirrors with the layout direction: in
    // right-to-left it stands where the left-to-right one stands, mirrored.
    void emptyListMessageFollowsDirection_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << QStringLiteral("No cameras");
        QTest::newRow("wider than the list")
            << QStringLiteral("No camera of the north car park matches the words typed above");
    }
    void emptyListMessageFollowsDirection()
    {
        QFETCH(QString, message);
        // First and last inked column per direction, with the flag as index: 0 for left-to-right,
        // 1 for right-to-left.
        QPair<int, int> ink[2];
        for (const bool rightToLeft : {false, true}) {
            // The direction is set before the list is built, so the list and its message view
            // start out in it.
            QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
            QWidget owner;
            CDropListView list(&owner);
            list.setModel(new QStandardItemModel(&list));
            list.setContentText(message);
            list.setContentViewShow(true);
            list.setFixedWidth(200);
            list.updateView();
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QCOMPARE(list.contentView()->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            const QImage image = Test::grabbed(&list);
            const QColor surface = list.normalColor();
            // The bounds start crossed, so if no pixel differs from the surface, last stays below
            // first and the check after the loops reports it.
            int first = image.width();
            int last = -1;
            // Only the middle half of the height is scanned, rows 25 to 74 of 100, and six columns
            // at each side are left out, which keeps borders and corners from passing as text.
            for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
                for (int x = 6; x < image.width() - 6; ++x) {
                    if (!Test::nearColor(QColor(image.pixel(x, y)), surface, 60)) {
                        first = qMin(first, x);
                        last = qMax(last, x);
                    }
                }
            }
            QVERIFY2(last >= first, "no message drawn");
            // The right-to-left bounds are mirrored so both pairs can be compared as they are. In
            // an image 200 wide, ink from 100 to 193 becomes 199 - 193 = 6 to 199 - 100 = 99.
            ink[rightToLeft] = rightToLeft ? qMakePair(image.width() - 1 - last, image.width() - 1 - first)
                                           : qMakePair(first, last);
        }
        // Puts the left-to-right theme back for the tests that follow, and does so before the
        // comparison, which leaves the function when it fails.
        QVERIFY(Test::applyReadmeTheme(kBrand, false));
        // Glyphs are not symmetrical and may be rounded to other pixels, so each edge may differ
        // by two.
        QVERIFY2(qAbs(ink[0].first - ink[1].first) <= 2 && qAbs(ink[0].second - ink[1].second) <= 2,
                 qPrintable(QStringLiteral("left-to-right %1..%2, right-to-left mirrored %3..%4")
                                .arg(ink[0].first).arg(ink[0].second).arg(ink[1].first).arg(ink[1].second)));
    }
};

QTEST_MAIN(TestItemViewsLook)
#include "tst_itemviews_look.moc"
