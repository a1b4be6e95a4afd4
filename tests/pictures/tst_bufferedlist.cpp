/*
 * Tests a picture list that builds its cells in groups of 100 and keeps pictures loaded only
 * around the rows in view, and the scroll area that tells it which row is on top. Paths go in
 * through AddAndShowPics; OnCurrentRowChanged, called directly or through the area's scroll bar,
 * then moves the loaded band and may add the next group. Loading is one pass that lets events run
 * between files, so several tests scroll, clear or delete the list from a zero timer inside that
 * pass. The suite shares one set of small picture files, made once before the tests.
 */
#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtGui/QScreen>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

namespace {

// These sizes fix the numbers used throughout: 95-pixel cells stand 100 apart, so a view holds 5
// columns and 6 rows, and a group of 100 cells makes 20 rows.
constexpr unsigned int kViewW = 520;
constexpr unsigned int kViewH = 600;
constexpr unsigned int kCell = 95;

// The index counts from 0 in list order and must not be negative. Past the last cell the result is
// null, which the row helpers below treat as failure.
CPicLabel *cellAt(CPicLabelBufferList &list, int index)
{
    QList<CPicBaseLabel *> labels;
    list.GetPicLabels(&labels);
    return index < labels.size() ? qobject_cast<CPicLabel *>(labels.at(index)) : nullptr;
}

// Rows count from 1, as in the list's own methods, while cells count from 0: row 12 is cells 55 to
// 59. A cell counts as loaded when it has a picture and its loading badge is off. The 5 must match
// the columns that kViewW gives.
bool rowLoaded(CPicLabelBufferList &list, int row)
{
    for (int column = 0; column < 5; ++column) {
        CPicLabel *cell = cellAt(list, (row - 1) * 5 + column);
        if (!cell || cell->GetPixmap().isNull() || cell->IsAnimationOn())
            return false;
    }
    return true;
}

// Not the opposite of rowLoaded: a row that is half loaded or has a missing cell fails both. An
// empty picture means waiting only because the suite runs without the default picture.
bool rowWaiting(CPicLabelBufferList &list, int row)
{
    for (int column = 0; column < 5; ++column) {
        CPicLabel *cell = cellAt(list, (row - 1) * 5 + column);
        if (!cell || !cell->GetPixmap().isNull() || !cell->IsAnimationOn())
            return false;
    }
    return true;
}

// An area of the usual size with its list, shown.
struct ShownArea
{
    CPicLabelBufferArea area{kViewW, kViewH, kCell, kCell};
    // The list becomes the widget of the area, which then owns it, so it is not deleted here.
    CPicLabelBufferList *list = new CPicLabelBufferList(kViewW, kViewH, kCell, kCell);

    ShownArea()
    {
        area.SetPicLabelList(list);
        area.show();
    }
};

} // namespace

class TestBufferedList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Layout and bands
    void viewArithmetic();
    void firstGroupLoadsViewAndBandBelow();
    void nextGroupOnlyPastNineTenths();
    void bandAroundRowsInView();
    void selectedCellKeepsPicture();
    void endOfPathsAddsNothing();
    void delAllThenAddStartsOver();
    void tooNarrowBuildsNothing();
    void cellsKeepTheirPlacesAsGroupsAreAdded();
    void largeFilesHeldAtCellSize();
    void nextGroupMadeAheadOutOfSight();

    // Loading pass and area
    void eventsRunBetweenFiles();
    void midPassScrollReportedOnce();
    void handlerDeletingListEndsPass();
    void handlerClearingListEndsPass();
    void areaGeometry();
    void picturesReadOutOfViewShowWhenScrolledIn();
    void areaWithoutInitReportsNothing();
    void areaIgnoresNullList();

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

// Makes the 1000 files the tests share. The red value is the file's index modulo 256, so a painted
// pixel tells which picture it came from: index 30 gives red 30, index 59 gives red 59.
void TestBufferedList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With a default picture present, new cells would not be empty and rowWaiting would fail for
    // the wrong reason.
    QVERIFY2(!QFile::exists(CPicLabel::DefaultPicturePath()), "this suite runs without the default picture");
    for (int i = 0; i < 1000; ++i) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor(i % 256, 80, 160));
        const QString path = m_dir.filePath(QStringLiteral("capture%1.png").arg(i));
        QVERIFY(image.save(path));
        m_paths << path;
    }
}

// 600 / 100 gives 6 rows and 520 / 100 gives 5 columns. A buffer size of 1 stands for one view of
// rows, here 6, kept loaded on each side of the view.
void TestBufferedList::viewArithmetic()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    QCOMPARE(list.GetViewRows(), 6u);
    QCOMPARE(list.GetViewColumns(), 5u);
    QCOMPARE(list.size(), QSize(520, 600));
    QCOMPARE(list.objectName(), QStringLiteral("CPicLabelBufferList"));
    QCOMPARE(list.GetBufferAreaSize(), 1);
}

// Serials are handed out for the 1000 paths at once, but cells exist only for the first group: 100
// cells, 20 rows, 2000 pixels. Rows 1 to 6 are in view and 7 to 12 are the band below, so 13 to 20
// still wait. The checks can follow directly because AddAndShowPics returns after its pass.
void TestBufferedList::firstGroupLoadsViewAndBandBelow()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    const QList<unsigned int> serials = list.AddAndShowPics(m_paths);
    QCOMPARE(serials.size(), 1000);
    QCOMPARE(serials.first(), 1u);
    QCOMPARE(serials.last(), 1000u);
    QCOMPARE(list.GetPictureCount(), 100);
    QCOMPARE(list.GetTotalRows(), 20u);
    QCOMPARE(list.GetCurGroup(), 1);
    QCOMPARE(list.height(), 20 * 100);
    for (int row = 1; row <= 12; ++row)
        QVERIFY2(rowLoaded(list, row), qPrintable(QString::number(row)));
    for (int row = 13; row <= 20; ++row)
        QVERIFY2(rowWaiting(list, row), qPrintable(QString::number(row)));
    QCOMPARE(cellAt(list, 0)->GetLsh(), 1u);
    QCOMPARE(cellAt(list, 0)->GetPath(), m_paths.first());
}

// With 20 rows the mark is row 18, counted at the bottom of the view. Top row 12 shows rows up to
// 17 and adds nothing; top row 13 reaches 18 and adds a group. The band then ends at 18 + 6 = 24,
// so row 25 waits.
void TestBufferedList::nextGroupOnlyPastNineTenths()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    list.AddAndShowPics(m_paths);
    list.OnCurrentRowChanged(12);
    QCOMPARE(list.GetPictureCount(), 100);
    QCOMPARE(list.GetTotalRows(), 20u);
    list.OnCurrentRowChanged(13);
    QCOMPARE(list.GetPictureCount(), 200);
    QCOMPARE(list.GetTotalRows(), 40u);
    QCOMPARE(list.GetCurGroup(), 2);
    // The new group extends the existing page instead of starting another.
    QCOMPARE(list.GetPages().first().lstPicLsh.size(), 200);
    QVERIFY(rowLoaded(list, 24));
    QVERIFY(rowWaiting(list, 25));
}

void TestBufferedList::bandAroundRowsInView()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    list.AddAndShowPics(m_paths);
    // This step is needed first: it adds the second group, without which rows 21 to 40 would not
    // exist. It also loads row 13, so the check below shows that leaving the band drops a picture.
    list.OnCurrentRowChanged(13);
    list.OnCurrentRowChanged(20);
    QCOMPARE(list.GetTotalRows(), 40u);
    QCOMPARE(list.GetFirstRow(), 20u);
    // The view is rows 20 to 25, and six rows on each side give a band of 14 to 31.
    QCOMPARE(list.GetLastRow(), 25u);
    QCOMPARE(list.GetBufferFirstRow(), 14u);
    QCOMPARE(list.GetBufferLastRow(), 31u);
    QVERIFY(rowWaiting(list, 13));
    QVERIFY(rowLoaded(list, 14));
    QVERIFY(rowLoaded(list, 31));
    QVERIFY(rowWaiting(list, 32));
}

// Cells 0 and 1 share row 1, which falls out of the band. Only cell 0, with serial 1, is selected,
// so it keeps its picture while its neighbour is emptied and shows the badge again.
void TestBufferedList::selectedCellKeepsPicture()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    list.AddAndShowPics(m_paths);
    list.SetPicSelected(1, true);
    list.OnCurrentRowChanged(13);
    list.OnCurrentRowChanged(20);
    CPicLabel *kept = cellAt(list, 0);
    QVERIFY(!kept->GetPixmap().isNull());
    QVERIFY(!kept->IsAnimationOn());
    CPicLabel *dropped = cellAt(list, 1);
    QVERIFY(dropped->GetPixmap().isNull());
    QVERIFY(dropped->IsAnimationOn());
}

void TestBufferedList::endOfPathsAddsNothing()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    list.AddAndShowPics(m_paths);
    // Four rows before the end is always past the mark, so each call adds one group and nine calls
    // reach 1000. The guard ends the loop if groups stop coming. The row count is unsigned, but
    // the first group already makes it 20, so the subtraction cannot wrap.
    for (int guard = 0; guard < 20 && list.GetPictureCount() < 1000; ++guard)
        list.OnCurrentRowChanged(list.GetTotalRows() - 4);
    QCOMPARE(list.GetPictureCount(), 1000);
    QCOMPARE(list.GetTotalRows(), 200u);
    // The view now ends at row 200 with no paths left, so the count and the group number stay as
    // they are.
    list.OnCurrentRowChanged(195);
    QCOMPARE(list.GetPictureCount(), 1000);
    QCOMPARE(list.GetCurGroup(), 10);
    QCOMPARE(list.GetPages().first().lstPicLsh.size(), 1000);
    QVERIFY(rowLoaded(list, 200));
}

void TestBufferedList::delAllThenAddStartsOver()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    list.AddAndShowPics(m_paths.mid(0, 300));
    list.OnCurrentRowChanged(13);
    QVERIFY(list.DelAllPics());
    // An empty list falls back to the height of the view, not to zero.
    QCOMPARE(list.height(), 600);
    QCOMPARE(list.GetPictureCount(), 0);
    QCOMPARE(list.GetTotalRows(), 0u);
    QCOMPARE(list.GetCurGroup(), 0);
    QVERIFY(list.GetPages().isEmpty());
    const QList<unsigned int> serials = list.AddAndShowPics(m_paths.mid(0, 150));
    // Numbering goes on after clearing. It follows the 200 cells that were built, not the 300
    // paths that were given, so the next 150 paths get 201 to 350.
    QCOMPARE(serials.first(), 201u);
    QCOMPARE(serials.last(), 350u);
    QCOMPARE(cellAt(list, 0)->GetLsh(), 201u);
    QCOMPARE(list.GetCurGroup(), 1);
    QCOMPARE(list.GetPictureCount(), 100);
    QCOMPARE(list.height(), 2000);
    QVERIFY(rowLoaded(list, 1));

    // A filled list starts empty again.
    list.AddAndShowPics(m_paths.mid(0, 50));
    QCOMPARE(list.GetPictureCount(), 50);
    QCOMPARE(list.GetPages().first().lstPicLsh.size(), 50);
}

// A width of 60 has room for no column. Neither adding nor a later row change may build anything
// or divide by the missing columns.
void TestBufferedList::tooNarrowBuildsNothing()
{
    CPicLabelBufferList list(60, kViewH, kCell, kCell);
    list.AddAndShowPics(m_paths.mid(0, 10));
    QCOMPARE(list.GetPictureCount(), 0);
    QVERIFY(list.GetPages().isEmpty());
    list.OnCurrentRowChanged(3);
    QCOMPARE(list.GetPictureCount(), 0);
}

void TestBufferedList::cellsKeepTheirPlacesAsGroupsAreAdded()
{
    ShownArea shown;
    CPicLabelBufferArea &area = shown.area;
    CPicLabelBufferList *list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    list->AddAndShowPics(m_paths.mid(0, 300));
    // Lets pending layout work finish, so that the positions read next are final.
    QCoreApplication::processEvents();
    const QPoint first = cellAt(*list, 0)->pos();
    const QPoint last = cellAt(*list, 99)->pos();
    QCOMPARE(cellAt(*list, 5)->y() - first.y(), 100);
    QCOMPARE(cellAt(*list, 1)->x() - first.x(), 100);
    QVERIFY(last.y() + int(kCell) <= list->height());

    list->OnCurrentRowChanged(13);
    QCOMPARE(list->GetPictureCount(), 200);
    // Cell 100 starts row 21, one step under cell 99 and in the first column. It is checked before
    // events run, so the new cells must be in place as soon as the call returns.
    QCOMPARE(cellAt(*list, 100)->pos(), QPoint(first.x(), last.y() + 100));
    QCoreApplication::processEvents();
    QCOMPARE(cellAt(*list, 0)->pos(), first);
    QCOMPARE(cellAt(*list, 99)->pos(), last);
    // Cell 199 ends row 40, twenty rows of 100 pixels below cell 99.
    QCOMPARE(cellAt(*list, 199)->pos(), QPoint(last.x(), last.y() + 2000));
    QVERIFY(cellAt(*list, 199)->y() + int(kCell) <= list->height());
}

// While the list is idle the next group's cells are made ahead: hosts meet
// them only as that group's cells, at their places and with its pictures.
void TestBufferedList::nextGroupMadeAheadOutOfSight()
{
    ShownArea shown;
    CPicLabelBufferList *list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.area));
    list->AddAndShowPics(m_paths.mid(0, 250));
    // 100 listed cells plus 100 made ahead. They are made while the list is idle, so the check has
    // to run the event loop until they appear.
    QTRY_COMPARE(list->findChildren<CPicLabel *>().size(), 200);
    QList<CPicBaseLabel *> listed;
    QVERIFY(list->GetPicLabels(&listed));
    QCOMPARE(listed.size(), 100);
    QCOMPARE(list->GetPictureCount(), 100);
    QList<CPicLabel *> ahead;
    // Cells made ahead are children of the list, but GetPicLabels does not return them, they lie
    // outside its rectangle, and selecting all pictures leaves them out.
    for (CPicLabel *cell : list->findChildren<CPicLabel *>()) {
        if (listed.contains(cell))
            continue;
        ahead << cell;
        QVERIFY(!list->rect().intersects(cell->geometry()));
    }
    QCOMPARE(ahead.size(), 100);
    list->SelectAllPics();
    QCOMPARE(list->GetSelectedPicCount(), 100);
    list->SetNoSelectedPic();

    const QPoint last = cellAt(*list, 99)->pos();
    shown.area.verticalScrollBar()->setValue(1200);
    // 1200 / 100 + 1 gives top row 13, so the view reaches row 18 and the second group is due.
    // Scrolling brings it in without further waiting.
    QCOMPARE(list->GetFirstRow(), 13u);
    QVERIFY(list->GetPicLabels(&listed));
    QCOMPARE(listed.size(), 200);
    for (int i = 100; i < 200; ++i) {
        auto *cell = qobject_cast<CPicLabel *>(listed.at(i));
        // The very objects made ahead must be used, not new ones, and they take serials 101 to 200
        // in order.
        QVERIFY(ahead.contains(cell));
        QCOMPARE(cell->GetLsh(), unsigned(i + 1));
        QVERIFY(cell->isVisible());
        QVERIFY(list->rect().contains(cell->geometry()));
    }
    QCOMPARE(cellAt(*list, 100)->pos(), QPoint(cellAt(*list, 0)->x(), last.y() + 100));
    QCOMPARE(cellAt(*list, 199)->pos(), QPoint(last.x(), last.y() + 2000));
    QVERIFY(rowLoaded(*list, 24));
    QCOMPARE(cellAt(*list, 115)->GetPath(), m_paths.at(115));

    // Cells made for another picture size are not kept.
    QTRY_VERIFY(list->findChildren<CPicLabel *>().size() > 200);
    list->SetPictureSize(kCell, kCell - 10);
    QCoreApplication::processEvents();
    for (CPicLabel *cell : list->findChildren<CPicLabel *>()) {
        // Only visible cells are checked, since cells not on show say nothing about the new size.
        if (cell->isVisible())
            QCOMPARE(cell->height(), int(kCell) - 10);
    }
    list->SetPictureSize(kCell, kCell);

    // The last group takes only the cells it needs; none is left over.
    shown.area.verticalScrollBar()->setValue(3200);
    // A scroll value of 3200 puts row 33 on top and row 38 at the bottom, past the mark of 36 in
    // 40 rows. The remaining 50 paths form the last group.
    QCOMPARE(list->GetPictureCount(), 250);
    QTRY_COMPARE(list->findChildren<CPicLabel *>().size(), 250);
}

// A file larger than the cell is held scaled to 91 by 91, the 95-pixel cell less 4 pixels of
// margin, without keeping its proportions. The 8 by 6 file is smaller and is held as it is.
void TestBufferedList::largeFilesHeldAtCellSize()
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(30, 160, 90));
    const QString path = m_dir.filePath(QStringLiteral("large.jpg"));
    QVERIFY(image.save(path, "JPEG", 90));
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    list.AddAndShowPics({path, m_paths.first()});
    QCOMPARE(cellAt(list, 0)->GetPath(), path);
    QCOMPARE(cellAt(list, 0)->GetPixmap().size(), QSize(91, 91));
    QCOMPARE(cellAt(list, 1)->GetPixmap().size(), QSize(8, 6));
}

void TestBufferedList::picturesReadOutOfViewShowWhenScrolledIn()
{
    ShownArea shown;
    CPicLabelBufferArea &area = shown.area;
    CPicLabelBufferList *list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    list->AddAndShowPics(m_paths.mid(0, 100));
    QCoreApplication::processEvents();
    // Row 7 was read below the view; scrolled to the top of it, the
    // window shows its pictures.
    QVERIFY(rowLoaded(*list, 7));
    area.verticalScrollBar()->setValue(600);
    QCoreApplication::processEvents();
    // Takes what the screen shows instead of asking the widgets to paint again, so a cell that was
    // not repainted after scrolling would be noticed.
    const QImage window = area.screen()->grabWindow(area.winId()).toImage();
    // With row 7 on top, the first point lies in cell 30 and the second, in the fifth column of
    // the sixth visible row, in cell 59.
    QCOMPARE(window.pixelColor(area.viewport()->mapTo(&area, QPoint(50, 50))), QColor(30, 80, 160));
    QCOMPARE(window.pixelColor(area.viewport()->mapTo(&area, QPoint(450, 550))), QColor(59, 80, 160));
}

// A zero timer can tick during AddAndShowPics only if the pass lets events run. Each tick counts
// the loaded cells among the 60 of rows 1 to 12; a count strictly between 0 and 60 proves that it
// ran in mid pass.
void TestBufferedList::eventsRunBetweenFiles()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    QList<int> loadedAtTicks;
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, &list, [&] {
        int loaded = 0;
        for (int i = 0; i < 60; ++i)
            if (cellAt(list, i) && !cellAt(list, i)->GetPixmap().isNull())
                ++loaded;
        loadedAtTicks << loaded;
    });
    ticker.start();
    QSignalSpy start(&list, &CPicLabelBufferList::SignalLoadStart);
    QSignalSpy finish(&list, &CPicLabelBufferList::SignalLoadFinished);
    list.AddAndShowPics(m_paths.mid(0, 100));
    ticker.stop();
    QCOMPARE(start.count(), 1);
    QCOMPARE(finish.count(), 1);
    // The timer ran inside the pass, between one file and the next.
    bool between = false;
    for (int loaded : qAsConst(loadedAtTicks))
        between = between || (loaded > 0 && loaded < 60);
    QVERIFY(between);
}

void TestBufferedList::midPassScrollReportedOnce()
{
    ShownArea shown;
    CPicLabelBufferArea &area = shown.area;
    CPicLabelBufferList *list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    list->AddAndShowPics(m_paths.mid(0, 20));

    QList<uint> rows;
    QList<bool> duringPass;
    QSignalSpy passes(list, &CPicLabelBufferList::SignalLoadStart);
    connect(&area, &CPicLabelBufferArea::SignalViewRowChanged, &area, [&](uint row) {
        rows << row;
        duringPass << area.IsLoading();
    });
    list->AddAndShowPics(m_paths.mid(0, 100));
    QVERIFY(area.verticalScrollBar()->maximum() >= 300);
    // Returning to the top and clearing the records removes what the setup itself reported, so
    // that only the scroll made during the pass is counted.
    area.verticalScrollBar()->setValue(0);
    rows.clear();
    duringPass.clear();
    passes.clear();
    bool scrolled = false;
    QTimer::singleShot(0, &area, [&] {
        scrolled = area.IsLoading();
        area.verticalScrollBar()->setValue(300);
    });
    // Top row 2 needs rows up to 2 + 5 + 6 = 13. Row 13 is not loaded yet, so this pass has files
    // to read, and the timer fires between them.
    list->OnCurrentRowChanged(2);
    QVERIFY(scrolled);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), 4u);
    // While the list is loading, the area holds its report back and sends it at the end. Row 4 is
    // 300 / 100 + 1.
    QVERIFY(!duringPass.contains(true));
    QCOMPARE(list->GetFirstRow(), 4u);
    QVERIFY(!area.IsLoading());
    QCOMPARE(rows.count(4u), rows.size());
    // The scroll started one more pass, the report at its end none.
    QCOMPARE(passes.count(), 2);
}

// The list is destroyed while its own AddAndShowPics is still running, so the pass must touch no
// member afterwards. The area has to leave its loading state and forget the list as well.
void TestBufferedList::handlerDeletingListEndsPass()
{
    CPicLabelBufferArea area(kViewW, kViewH, kCell, kCell);
    QPointer<CPicLabelBufferList> list = new CPicLabelBufferList(kViewW, kViewH, kCell, kCell);
    area.SetPicLabelList(list);
    QTimer::singleShot(0, &area, [&] { delete list.data(); });
    list->AddAndShowPics(m_paths.mid(0, 100));
    QVERIFY(list.isNull());
    QVERIFY(!area.IsLoading());
    QCOMPARE(area.GetPicLabelList(), nullptr);
}

// Clearing from inside the pass takes away the cells it is filling. The pass must stop, yet still
// announce its end exactly once.
void TestBufferedList::handlerClearingListEndsPass()
{
    CPicLabelBufferList list(kViewW, kViewH, kCell, kCell);
    QSignalSpy finish(&list, &CPicLabelBufferList::SignalLoadFinished);
    QTimer::singleShot(0, &list, [&] { list.DelAllPics(); });
    list.AddAndShowPics(m_paths.mid(0, 100));
    QCOMPARE(list.GetPictureCount(), 0);
    QCOMPARE(finish.count(), 1);
}

// The row step is the cell height plus 5, and the scroll bar moves by the same amount. The
// viewport is exactly 5 by 6 steps, 500 by 600, inside the larger outer size.
void TestBufferedList::areaGeometry()
{
    CPicLabelBufferArea area(kViewW, kViewH, kCell, kCell);
    QCOMPARE(area.objectName(), QStringLiteral("CPicLabelBufferArea"));
    QCOMPARE(area.GetRowStep(), 100u);
    QCOMPARE(area.verticalScrollBar()->singleStep(), 100);
    QCOMPARE(area.size(), QSize(520, 605));
    QCOMPARE(area.viewport()->size(), QSize(500, 600));
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Without sizes there is no row step to divide by, so scrolling reports nothing. After
// InitBufferArea 250 / 100 + 1 gives row 3. Once loading has started, a further scroll to 350 is
// held back.
void TestBufferedList::areaWithoutInitReportsNothing()
{
    CPicLabelBufferArea area;
    QSignalSpy rows(&area, &CPicLabelBufferArea::SignalViewRowChanged);
    area.OnSrcollValueChanged(250);
    area.OnLoadFinished();
    QCOMPARE(rows.count(), 0);
    area.InitBufferArea(kViewW, kViewH, kCell, kCell);
    area.OnSrcollValueChanged(250);
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().first().toUInt(), 3u);
    area.OnLoadStart();
    area.OnSrcollValueChanged(350);
    QCOMPARE(rows.count(), 1);
}

void TestBufferedList::areaIgnoresNullList()
{
    CPicLabelBufferArea area(kViewW, kViewH, kCell, kCell);
    auto *list = new CPicLabelBufferList(kViewW, kViewH, kCell, kCell);
    area.SetPicLabelList(list);
    // The expected warning must be announced before the call; the test also fails if it does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, "CPicLabelBufferArea::SetPicLabelList: null list");
    area.SetPicLabelList(nullptr);
    QCOMPARE(area.GetPicLabelList(), list);
    QCOMPARE(area.widget(), list);
}

QTEST_MAIN(TestBufferedList)
#include "tst_bufferedlist.moc"
