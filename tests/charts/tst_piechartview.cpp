// Drags go through the window system, so a move carries its button.
#define QTEST_QPA_MOUSE_HANDLING

#include "charts/PieChartView.h"

#include "ScaledRun.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

namespace {

// The same three colours as kColours, in the same order: the strings go into the model, these are
// compared with drawn pixels. Change them in pairs.
const QColor kBlue(0, 128, 255);
const QColor kOrange(255, 160, 0);
const QColor kGreen(82, 196, 26);
const QString kColours[] = {QStringLiteral("#0080ff"), QStringLiteral("#ffa000"), QStringLiteral("#52c41a")};

// The default limit of 110 passes over the slice colours and finds dark text: blue and orange have
// a lightness of 127, green 111. With a higher limit the rectangle must lie clear of the slices,
// or their fill counts as dark.
bool anyDark(const QImage &image, const QRect &logical, int below = 110)
{
    // The rectangle is logical and the image is in device pixels. QRect's bottom and right are
    // inclusive, hence the + 1: rows 90 to 98 become device rows 180 to 197 at a ratio of 2.
    const qreal ratio = image.devicePixelRatio();
    for (int y = int(logical.top() * ratio); y < int((logical.bottom() + 1) * ratio); ++y)
        for (int x = int(logical.left() * ratio); x < int((logical.right() + 1) * ratio); ++x)
            if (image.pixelColor(x, y).lightness() < below)
                return true;
    return false;
}

// A 400 x 200 view (pie square (10, 10, 180, 180), legend at x 290) over a
// one-column model whose rows hold the given values.
struct Chart
{
    // The model is filled before the view gets it. Row 0 is headed "Area 1" and drawn in blue; a
    // fourth row would take blue again. Without the frame the viewport is the full 400 x 200,
    // which the fixed coordinates in the tests rely on.
    explicit Chart(const QList<double> &values)
    {
        for (int row = 0; row < values.size(); ++row) {
            auto *item = new QStandardItem;
            item->setData(values.at(row), Qt::DisplayRole);
            item->setData(kColours[row % 3], Qt::UserRole + 1);
            model.setItem(row, 0, item);
            model.setVerticalHeaderItem(row, new QStandardItem(QStringLiteral("Area %1").arg(row + 1)));
        }
        model.setHorizontalHeaderLabels({QStringLiteral("Cameras")});
        view.setModel(&model);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(400, 200);
        view.show();
    }
    // Returns the result instead of checking it, because QVERIFY leaves just the function it
    // stands in; the test itself has to stop.
    bool wait() { return QTest::qWaitForWindowExposed(&view); }
    // Hands the view its cells in row order. The flag picks where labels come from: the row
    // headers, or the column header "Cameras" for each cell.
    void chooseAll(bool rowHeaders = true)
    {
        QList<QModelIndex> cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells.append(model.index(row, 0));
        view.ReDrawChart(cells, rowHeaders);
    }
    QImage image() { return view.viewport()->grab().toImage(); }
    // Right-clicks the pie and picks the menu entry with the given data.
    QStringList pickFromMenu(int data)
    {
        QStringList texts;
        // The timer is started before the click, because the texts are filled in while the click
        // is still being handled, inside the open menu's event loop.
        QTimer::singleShot(50, &view, [&texts, data] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // All texts are read before an entry is triggered, so the returned list shows the menu
            // as it was before this pick changed anything.
            for (QAction *action : menu->actions())
                texts.append(action->text());
            // The first entry with matching data wins. An entry without data would read as 0 too,
            // the number used for the value entry.
            for (QAction *action : menu->actions())
                if (action->data().toInt() == data) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
        });
        QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        return texts;
    }

    // The view does not own the model. Members are destroyed in reverse order, so declaring the
    // model first keeps it alive until the view is gone.
    QStandardItemModel model;
    CPieChartView view;
};

} // namespace

// Drives a real, shown view through the Chart fixture. Most tests wait for the window, choose the
// cells, then probe fixed points in a grabbed image or ask indexAt about the same points, so
// drawing and hit testing are held to one geometry.
class TestPieChartView : public QObject
{
    Q_OBJECT
private slots:
    void nothingBeforeCellsAreChosen()
    {
        Chart c({3.0, 1.0});
        QVERIFY(c.wait());
        QCOMPARE(c.view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(c.view.pieSize(), 180);
        // With 3 and 1 the first slice would cover 0 to 270 degrees, and this point at 180 would
        // be blue. Setting a model alone must draw nothing.
        QCOMPARE(pixelAt(c.image(), 50, 100) == kBlue, false);
        QVERIFY(!c.view.indexAt(QPoint(50, 100)).isValid());
    }

    void labelsAndTotal()
    {
        Chart c({3.0, 0.0, -2.0});
        c.chooseAll(true);
        QCOMPARE(c.view.labels(), QStringList({"Area 1", "Area 2", "Area 3"}));
        // Negative cells stay out of the total: 3 + 0 gives 3, not 1, though all three cells keep
        // a label.
        QCOMPARE(c.view.totalValue(), 3.0);
        c.chooseAll(false);
        QCOMPARE(c.view.labels(), QStringList({"Cameras", "Cameras", "Cameras"}));
    }

    void singleValueIsAFullCircle()
    {
        Chart c({7.0});
        QVERIFY(c.wait());
        c.chooseAll();
        QImage image = c.image();
        // Points 70 from the centre at 12, 6, 9 and 3 o'clock, inside the radius of 90. A sweep of
        // a full 360 degrees must not collapse to an empty slice.
        for (const QPointF &p : {QPointF(100, 30), QPointF(100, 170), QPointF(30, 100), QPointF(170, 100)})
            QCOMPARE(pixelAt(image, p.x(), p.y()), kBlue);
        QCOMPARE(c.view.indexAt(QPoint(30, 100)), c.model.index(0, 0));
        QCOMPARE(c.view.indexAt(QPoint(170, 100)), c.model.index(0, 0));

        c.pickFromMenu(0);
        QVERIFY(c.view.isShowingValue());
        image = c.image();
        // Middle angle 180: halfway from the centre to the 9 o'clock rim,
        // baseline at the pie's middle.
        QVERIFY(anyDark(image, QRect(50, 90, 20, 9)));
        QVERIFY(!anyDark(image, QRect(130, 90, 20, 9)));
    }

    void legendRows()
    {
        Chart c({3.0, 0.0, -2.0});
        QVERIFY(c.wait());
        c.chooseAll();
        const QImage image = c.image();
        // Rows at y = 30, 60: the zero cell has one, the negative cell none.
        QCOMPARE(pixelAt(image, 300, 40), kBlue);
        QCOMPARE(pixelAt(image, 300, 70), kOrange);
        // A third row would sit at y = 90, so this point would fall on its swatch.
        QVERIFY(pixelAt(image, 300, 100) != kGreen);
        QVERIFY(anyDark(image, QRect(320, 30, 60, 15)));
        // Only the positive cell has a slice: the whole pie.
        QCOMPARE(pixelAt(image, 100, 170), kBlue);
        QVERIFY(!c.view.indexAt(QPoint(300, 40)).isValid());
    }

    void smallSlicesGetLeaders_data()
    {
        QTest::addColumn<double>("small");
        QTest::addColumn<bool>("leader");
        // The two values add up to 360, so a value equals its angle in degrees. The limit of 18
        // itself still gets a leader.
        QTest::newRow("18 degrees") << 18.0 << true;
        QTest::newRow("18.5 degrees") << 18.5 << false;
    }
    void smallSlicesGetLeaders()
    {
        QFETCH(double, small);
        QFETCH(bool, leader);
        Chart c({small, 360.0 - small});
        QVERIFY(c.wait());
        c.chooseAll();
        // Empty before labels are switched on, so whatever appears later is the leader. The
        // rectangle starts at x = 192, past the pie's edge at 190, where the high limit of 200
        // meets no slice colour.
        QVERIFY(!anyDark(c.image(), QRect(192, 80, 5, 5), 200));
        c.pickFromMenu(0);
        const QImage image = c.image();
        // The rim point of the slice's middle (9 degrees) is at (188, 85):
        // a leader runs up and right from it to (198, 75), then right.
        // A one-pixel line is antialiased: look for anything not white.
        QCOMPARE(anyDark(image, QRect(192, 80, 5, 5), 200), leader);
    }

    void percentHasTwoDigits()
    {
        Chart c({1.0, 1.0, 1.0});
        QVERIFY(c.wait());
        c.chooseAll();
        QCOMPARE(c.pickFromMenu(1), QStringList({"Show Value", "Show Percent"}));
        QVERIFY(c.view.isShowingPercent());
        QVERIFY(!c.view.isShowingValue());
        const QImage image = c.image();
        // Slice 0 spans 0..120, middle 60: the label centres halfway out.
        const QFontMetricsF metrics(c.view.font());
        const qreal width = metrics.width(QStringLiteral("33%"));
        // Worked out inside the pie square, whose centre is (90, 90): the rim is at about (135,
        // 12), halfway to the centre about (112, 51). Adding the square's offset of 10 puts the
        // baseline at 61.
        const QPointF rim(90 + 90 * std::cos(qDegreesToRadians(60.0)), 90 - 90 * std::sin(qDegreesToRadians(60.0)));
        const int left = int(rim.x() / 2 + 45 - int(width) / 2) + 10;
        const int baseline = int(rim.y() / 2 + 45) + 10;
        QVERIFY(anyDark(image, QRect(left, baseline - 8, int(width), 8)));
        // Nothing dark may follow the text, which rules out further digits such as "33.3%".
        QVERIFY(!anyDark(image, QRect(left + int(width) + 2, baseline - 8, 20, 8)));
    }

    void menuTogglesBothWays()
    {
        Chart c({1.0, 2.0});
        QVERIFY(c.wait());
        c.chooseAll();
        c.pickFromMenu(0);
        c.pickFromMenu(1);
        // Both switches are on by now, so the menu offers to hide both. The same pick then turns
        // off the value and leaves the percentage alone.
        QCOMPARE(c.pickFromMenu(0), QStringList({"Hide Value", "Hide Percent"}));
        QVERIFY(!c.view.isShowingValue());
        QVERIFY(c.view.isShowingPercent());
    }

    void hitTesting()
    {
        Chart c({1.0, 1.0, 2.0});
        QVERIFY(c.wait());
        c.chooseAll();
        // Slices run counter-clockwise from 3 o'clock: 0..90, 90..180, 180..360.
        QCOMPARE(c.view.indexAt(QPoint(140, 60)), c.model.index(0, 0));
        QCOMPARE(c.view.indexAt(QPoint(60, 60)), c.model.index(1, 0));
        QCOMPARE(c.view.indexAt(QPoint(100, 160)), c.model.index(2, 0));
        QVERIFY(!c.view.indexAt(QPoint(100, 100)).isValid()); // the centre
        QVERIFY(!c.view.indexAt(QPoint(195, 195)).isValid()); // outside the pie
        QVERIFY(!c.view.indexAt(QPoint(250, 100)).isValid()); // past the pie's box
        // A slice has no rectangle of its own, so a valid index answers with the whole viewport.
        // Row 5 does not exist, so its index and rectangle are invalid.
        QCOMPARE(c.view.visualRect(c.model.index(0, 0)), c.view.viewport()->rect());
        QVERIFY(!c.view.visualRect(c.model.index(5, 0)).isValid());
    }

    void rubberBandSelectsTheSlicesItMeets()
    {
        Chart c({1.0, 1.0, 2.0});
        c.view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QVERIFY(c.wait());
        c.chooseAll();
        QWidget *viewport = c.view.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(120, 20));
        QTest::mouseMove(viewport, QPoint(150, 40));
        QTest::mouseMove(viewport, QPoint(180, 60));
        auto *band = viewport->findChild<QRubberBand *>();
        QVERIFY(band);
        QVERIFY(band->isVisible());
        QCOMPARE(band->geometry(), QRect(QPoint(120, 20), QPoint(180, 60)));
        QModelIndexList chosen = c.view.selectionModel()->selectedIndexes();
        QCOMPARE(chosen, QModelIndexList({c.model.index(0, 0)}));
        // The band now runs from x = 30 to 120 and y = 20 to 150, so it reaches over the centre
        // and touches all three slices. The selection has to follow during the drag, before the
        // button is released.
        QTest::mouseMove(viewport, QPoint(30, 150));
        chosen = c.view.selectionModel()->selectedIndexes();
        // The selection model promises no order, so sort before comparing.
        std::sort(chosen.begin(), chosen.end());
        QCOMPARE(chosen, QModelIndexList({c.model.index(0, 0), c.model.index(1, 0), c.model.index(2, 0)}));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(30, 150));
        QVERIFY(!band->isVisible());
    }

    void keysWalkTheRows()
    {
        Chart c({1.0, 1.0, 2.0});
        QVERIFY(c.wait());
        c.chooseAll();
        c.view.setCurrentIndex(c.model.index(0, 0));
        // Up on the first row stays there, and so does the second Right below on the last row: the
        // keys do not wrap round.
        QTest::keyClick(&c.view, Qt::Key_Up);
        QCOMPARE(c.view.currentIndex(), c.model.index(0, 0));
        QTest::keyClick(&c.view, Qt::Key_Down);
        QCOMPARE(c.view.currentIndex(), c.model.index(1, 0));
        QTest::keyClick(&c.view, Qt::Key_Right);
        QTest::keyClick(&c.view, Qt::Key_Right);
        QCOMPARE(c.view.currentIndex(), c.model.index(2, 0));
        QTest::keyClick(&c.view, Qt::Key_Left);
        QCOMPARE(c.view.currentIndex(), c.model.index(1, 0));
    }

    void removedRowsDrawAndHitNothing()
    {
        Chart c({1.0, 1.0, 2.0});
        QVERIFY(c.wait());
        c.chooseAll();
        c.model.removeRow(2);
        const QImage image = c.image();
        QVERIFY(pixelAt(image, 100, 160) != kGreen);
        // The remaining slices keep their angles from the old total of 4. Had they been spread
        // over the full circle, row 1 would now cover 180 to 360 and answer here.
        QVERIFY(!c.view.indexAt(QPoint(100, 160)).isValid());
        QVERIFY(pixelAt(image, 300, 100) != kGreen); // and no legend row
        c.model.clear();
        c.image();
        QVERIFY(!c.view.indexAt(QPoint(140, 60)).isValid());
    }

    void zeroTotalDrawsNoSlices()
    {
        Chart c({0.0, 0.0});
        QVERIFY(c.wait());
        c.chooseAll();
        // The total was taken as 0 when the cells were chosen. A positive value arriving later has
        // no total to be a share of, so it must still give no slice.
        c.model.item(0)->setData(5.0, Qt::DisplayRole);
        const QImage image = c.image();
        QVERIFY(pixelAt(image, 100, 50) != kBlue);
        QVERIFY(!c.view.indexAt(QPoint(100, 50)).isValid());
        QCOMPARE(pixelAt(image, 300, 40), kBlue); // its legend row is there
    }

    void scrollingMovesThePieNotTheLegend()
    {
        Chart c({1.0});
        QVERIFY(c.wait());
        c.view.resize(200, 200);
        c.chooseAll();
        // The content stays 400 wide in a view of 200, which leaves 200 to scroll.
        QCOMPARE(c.view.horizontalScrollBar()->maximum(), 200);
        c.view.horizontalScrollBar()->setValue(100);
        // Scrolled by 100, view x 70 is content x 170, inside the pie, and x 120 is content x 220,
        // beyond its right edge at 190.
        QCOMPARE(c.view.indexAt(QPoint(70, 100)), c.model.index(0, 0));
        QVERIFY(!c.view.indexAt(QPoint(120, 100)).isValid());
    }
};

TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestPieChartView)
#include "tst_piechartview.moc"
