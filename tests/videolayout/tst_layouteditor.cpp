// Mouse events go through the window system, as a user's drag does.
#define QTEST_QPA_MOUSE_HANDLING

#include "LayoutFixtures.h"
#include "common/TestSupport.h"

#include "videolayout/ConfigurableLayoutWidget.h"
#include "videolayout/GenericDS.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>

using namespace Tovalin;
using SplitType = struSplitTypeData::SplitType;
using Cell = Fixture::Cell;

namespace {

const QString W = QStringLiteral("QWidget");

QString loadedMergeXml()
{
    // 3 x 3 with one 2 x 2 window at row 1, column 1.
    const QList<Cell> cells{{W, 0, 0, 0, 1, 1}, {W, 1, 0, 1, 1, 1}, {W, 2, 0, 2, 1, 1},
                            {W, 3, 1, 0, 1, 1}, {W, 4, 1, 1, 2, 2}, {W, 5, 2, 0, 1, 1}};
    return Fixture::configXml(QStringLiteral("Loaded merge"), 202, 6, QStringLiteral("1,1,1"), QStringLiteral("1,1,1"), cells);
}

// Each cell covered by exactly one window, none outside the grid.
bool tiles(const CConfigurableLayoutWidget &editor, QString *why)
{
    const int rows = editor.GetRows();
    const int columns = editor.GetColumns();
    // Counts the windows over each cell, in reading order. In a grid of 3 columns, a 2 x 2 window
    // at 1,1 raises entries 4, 5, 7 and 8.
    QVector<int> cover(rows * columns, 0);
    for (const RectData &w : editor.GetWindows()) {
        // Has to come before the counting below, which would otherwise index past the end of
        // cover, or wrap a window that is too wide into the next row.
        if (w.row < 0 || w.column < 0 || w.row + w.rowSpan > rows || w.column + w.columnSpan > columns) {
            *why = QStringLiteral("window at %1,%2 outside %3 x %4").arg(w.row).arg(w.column).arg(rows).arg(columns);
            return false;
        }
        // The flag must agree with the spans: a 1 x 2 window is merged, a 1 x 1 window is not.
        if (w.merged != (w.rowSpan >= 2 || w.columnSpan >= 2)) {
            *why = QStringLiteral("merged flag of %1,%2").arg(w.row).arg(w.column);
            return false;
        }
        for (int r = w.row; r < w.row + w.rowSpan; ++r) {
            for (int c = w.column; c < w.column + w.columnSpan; ++c)
                ++cover[r * columns + c];
        }
    }
    for (int i = 0; i < cover.size(); ++i) {
        // 0 is a gap and 2 or more an overlap. The index turns back into a cell for the message:
        // entry 5 with 3 columns is cell 1,2.
        if (cover.at(i) != 1) {
            *why = QStringLiteral("cell %1,%2 covered %3 times").arg(i / columns).arg(i % columns).arg(cover.at(i));
            return false;
        }
    }
    return true;
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in: here the test
// itself ends, and the failure is reported at the line of the test. The block gives the text a
// scope of its own, so one test can use the macro several times.
#define VERIFY_TILES(editor)                                                                                      \
    do {                                                                                                          \
        QString why;                                                                                              \
        QVERIFY2(tiles(editor, &why), qPrintable(why));                                                           \
    } while (false)

// A shown 402 x 402 editor on a file of three custom layouts.
struct Editor
{
    // Writes the file and shows the widget but does not call Init, so a test can look at the
    // editor before a file is loaded and can place its signal spies where it needs them.
    Editor()
    {
        path = dir.filePath(QStringLiteral("custom.xml"));
        Fixture::writeFile(path, Fixture::documentXml({Fixture::gridXml(201, 2, 2, 4, QStringLiteral("Two by two")),
                                                       loadedMergeXml(), Fixture::gridXml(203, 3, 3)},
                                                      QStringLiteral("GB2312"))
                                     .toUtf8());
        // One pixel of margin on each side leaves 400 for the cells: 200 per cell in a 2 x 2 grid,
        // 133 in a 3 x 3 grid.
        editor.resize(402, 402);
        editor.show();
        exposed = QTest::qWaitForWindowExposed(&editor);
    }
    // Middle of a grid cell in widget coordinates, whether or not the cell belongs to a merged
    // window. In a 2 x 2 grid, cell 0,1 gives x = 200 + 100 + 1 = 301 and y = 101. It divides by
    // the current grid size, so a grid must be loaded or set first.
    QPoint centre(int row, int column) const
    {
        const int width = 400 / editor.GetColumns();
        const int height = 400 / editor.GetRows();
        return QPoint(column * width + width / 2 + 1, row * height + height / 2 + 1);
    }
    // Presses, moves through the midpoint to the target and releases there. Equal points make it a
    // plain click.
    void drag(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&editor, (from + to) / 2);
        QTest::mouseMove(&editor, to);
        QTest::mouseRelease(&editor, Qt::LeftButton, Qt::NoModifier, to);
    }
    QString text(const QString &name, const QString &element)
    {
        // Parses the file anew on each call, so a test sees what was saved and not what the editor
        // holds in memory.
        CGenericDS document;
        document.LoadXML(path);
        for (CGenericDS config = document.GetChild(0); !config.IsNull(); config = config.GetNextSibling()) {
            if (config.GetChildByName(QStringLiteral("Name")).GetValue() == name)
                return config.GetChildByName(element).GetValue();
        }
        // A text that no expected value equals, so a layout missing from the file fails the
        // comparison.
        return QStringLiteral("<none>");
    }

    // Declared before the editor, so it is destroyed after it: the directory still exists while
    // the editor is torn down.
    QTemporaryDir dir;
    QString path;
    CConfigurableLayoutWidget editor;
    bool exposed = false;
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name. The tests share no objects: each one builds its own editor, and those that use
// a file get a fresh temporary directory.
class TestLayoutEditor : public QObject
{
    Q_OBJECT
private slots:
    void loadsTheDescription()
    {
        Editor e;
        QVERIFY(e.exposed);
        QVERIFY(e.editor.Init(e.path));
        // The spies start after Init, so they count only what the load itself emits.
        QSignalSpy index(&e.editor, &CConfigurableLayoutWidget::SignalSelectIndex);
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        e.editor.LoadLayoutElementConfig(SplitType(202));
        QCOMPARE(index.count(), 1);
        QCOMPARE(index.at(0), (QVariantList{2, 2}));
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), false);
        QCOMPARE(e.editor.GetWindows().size(), 6);
        // Fifth in the file, the 2 x 2 window. Its size is 2 * 133 = 266, and 1 + 133 puts its
        // corner at 134.
        const RectData big = e.editor.GetWindows().at(4);
        QVERIFY(big.merged);
        // 400 / 3 = 133 per cell, one pixel in from the edge.
        QCOMPARE(big.rect, QRect(134, 134, 266, 266));
        VERIFY_TILES(e.editor);
    }

    void dragMergesTwoCellsAndSaves()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        // From 101,101 to 301,101: the two upper cells become one window, and the two lower ones
        // stay, which leaves 3.
        e.drag(e.centre(0, 0), e.centre(0, 1));
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), true);
        QCOMPARE(e.editor.GetWindows().size(), 3);
        const RectData first = e.editor.GetWindows().first();
        QVERIFY(first.merged);
        QCOMPARE(QSize(first.rowSpan, first.columnSpan), QSize(1, 2));
        // Two cells of 200 side by side, starting behind the margin pixel.
        QCOMPARE(first.rect, QRect(1, 1, 400, 200));
        VERIFY_TILES(e.editor);

        e.editor.Save();
        // A save reports the layout as unchanged again, so the second signal carries false.
        QCOMPARE(state.count(), 2);
        QCOMPARE(state.at(1).at(0).toBool(), false);
        // The count of windows goes down to 3, while the stretch lists keep one entry per row and
        // column of the grid, which a merge does not alter.
        QCOMPARE(e.text(QStringLiteral("Two by two"), QStringLiteral("WndSize")), QStringLiteral("3"));
        QCOMPARE(e.text(QStringLiteral("Two by two"), QStringLiteral("RowStretch")), QStringLiteral("1,1"));
        QCOMPARE(e.text(QStringLiteral("Two by two"), QStringLiteral("ColumnStretch")), QStringLiteral("1,1"));
        // Cells are not written; the other layouts stay.
        CGenericDS document;
        QVERIFY(document.LoadXML(e.path));
        // Still the four items of the unmerged grid, although the saved window count is 3.
        QCOMPARE(document.GetChild(0).GetChildByName(QStringLiteral("ElementItems")).GetChildrenCount(), 4);
        QCOMPARE(e.text(QStringLiteral("Loaded merge"), QStringLiteral("WndSize")), QStringLiteral("6"));
        QVERIFY(Fixture::readFile(e.path).startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    }

    void clicksMergeNothing_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Both points lie in cell 0,0, which covers pixels 1 to 200 in either direction.
        QTest::newRow("same cell") << QPoint(50, 50) << QPoint(120, 150);
        // The cells end at pixel 400, so 401 is the margin on the far side.
        QTest::newRow("outside every cell") << QPoint(401, 401) << QPoint(401, 401);
        QTest::newRow("click") << QPoint(300, 300) << QPoint(300, 300);
    }
    void clicksMergeNothing()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        e.drag(from, to);
        // Not even a signal with false may come, since the layout never changed.
        QCOMPARE(state.count(), 0);
        QCOMPARE(e.editor.GetWindows().size(), 4);
    }

    void mergeAcrossAMergedWindow()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        // Leaves a 1 x 2 window over the upper row, with two single cells below it.
        e.drag(e.centre(0, 0), e.centre(0, 1));
        // From inside the wide window down to the cell below its right half.
        e.drag(e.centre(0, 1), e.centre(1, 1));
        // The wide window is given up: cell 0,0 is single again, column 1 becomes one window of
        // two rows, and cell 1,0 is untouched. That makes 3 once more, so the count alone would
        // not show which merge is in place.
        QCOMPARE(e.editor.GetWindows().size(), 3);
        VERIFY_TILES(e.editor);
        bool found = false;
        for (const RectData &w : e.editor.GetWindows()) {
            if (w.merged) {
                // The grid position packed into a QRect as x = column, y = row, width = columns
                // and height = rows: column 1, row 0, one wide, two high. It is no pixel
                // rectangle.
                QCOMPARE(QRect(w.column, w.row, w.columnSpan, w.rowSpan), QRect(1, 0, 1, 2));
                found = true;
            }
        }
        // Without this the loop would also pass if no window were merged at all.
        QVERIFY(found);
    }

    void undoReturnsToTheLoadedState()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(202));
        // A copy, so later merges in the editor do not reach it.
        const QVector<RectData> loaded = e.editor.GetWindows();
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        // The loaded 6 windows become 5; the 2 x 2 window is not involved yet.
        e.drag(e.centre(0, 0), e.centre(0, 1));
        const QVector<RectData> afterFirst = e.editor.GetWindows();
        // The second merge splits the first and the loaded window.
        e.drag(e.centre(0, 1), e.centre(1, 1));
        VERIFY_TILES(e.editor);
        QCOMPARE(state.count(), 2);

        // Takes back the second merge as a whole: the wide window and the loaded 2 x 2 window both
        // return, from one step.
        e.editor.MoveBack();
        VERIFY_TILES(e.editor);
        QCOMPARE(e.editor.GetWindows().size(), afterFirst.size());
        // Compared index by index, so undo has to restore the order of the windows as well as
        // their places.
        for (int i = 0; i < afterFirst.size(); ++i)
            QCOMPARE(e.editor.GetWindows().at(i).rect, afterFirst.at(i).rect);
        // No signal for this step: the first merge still stands, so the layout remains changed.
        QCOMPARE(state.count(), 2);

        e.editor.MoveBack();
        QCOMPARE(state.count(), 3);
        // Only the step that reaches the loaded state reports false.
        QCOMPARE(state.at(2).at(0).toBool(), false);
        QCOMPARE(e.editor.GetWindows().size(), loaded.size());
        VERIFY_TILES(e.editor);

        // Past the loaded state: the loaded merge splits into its cells.
        e.editor.MoveBack();
        QCOMPARE(e.editor.GetWindows().size(), 9);
        VERIFY_TILES(e.editor);
        // With single cells everywhere there is nothing left to take back, so another call does
        // nothing. Neither this step nor the one before it emits a signal.
        e.editor.MoveBack();
        QCOMPARE(e.editor.GetWindows().size(), 9);
        QCOMPARE(state.count(), 3);
    }

    void setParamTiles_data()
    {
        QTest::addColumn<int>("type");
        // QSize holds columns as width and rows as height, so QSize(2, 3) is 3 rows of 2 columns.
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<int>("windows");
        QTest::newRow("grow rows") << 201 << QSize(2, 3) << 6;
        QTest::newRow("grow columns") << 201 << QSize(3, 2) << 6;
        QTest::newRow("grow both") << 201 << QSize(4, 3) << 12;
        // From 3 x 3 single cells to 4 rows of 2 columns: one direction gains cells while the
        // other loses them.
        QTest::newRow("grow one, shrink the other") << 203 << QSize(2, 4) << 8;
        // Of the 2 x 2 window at 1,1 only its corner cell lies within the new grid, so 4 single
        // windows remain.
        QTest::newRow("shrink a merged window") << 202 << QSize(2, 2) << 4;
        // Column 2 goes away and the merged window shrinks to cells 1,1 and 2,1. With the single
        // cells 0,0 0,1 1,0 and 2,0 that makes 5.
        QTest::newRow("cut a merged window") << 202 << QSize(2, 3) << 5;
        // The grid does not change, and the merged window stays whole.
        QTest::newRow("same size") << 202 << QSize(3, 3) << 6;
    }
    void setParamTiles()
    {
        QFETCH(int, type);
        QFETCH(QSize, grid);
        QFETCH(int, windows);
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(type));
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        // SetParam takes rows first, the other way round from QSize.
        e.editor.SetParam(grid.height(), grid.width());
        QCOMPARE(e.editor.GetColumns(), grid.width());
        QCOMPARE(e.editor.GetRows(), grid.height());
        QCOMPARE(e.editor.GetWindows().size(), windows);
        // One signal even for the same size, and it carries false: a new grid size is not reported
        // as a change.
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), false);
        VERIFY_TILES(e.editor);
        // The merges before the new size cannot be undone.
        e.editor.MoveBack();
        // Tells most in the "same size" row: straight after a load, MoveBack splits the merged
        // window into its cells and gives 9, but after SetParam the 6 must stay.
        QCOMPARE(e.editor.GetWindows().size(), windows);
    }

    void shrinkLeavesTheMergedCornerSingle()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(202));
        e.editor.SetParam(2, 2);
        // The last of the four windows in reading order, all that is left of the 2 x 2 window.
        const RectData corner = e.editor.GetWindows().at(3);
        QCOMPARE(QPoint(corner.row, corner.column), QPoint(1, 1));
        QVERIFY(!corner.merged);
        // 1 + 200 = 201: the cells have grown from 133 to 200 pixels with the smaller grid.
        QCOMPARE(corner.rect, QRect(201, 201, 200, 200));
    }

    void fromEmptyGridEveryCellGetsAWindow()
    {
        // No file and no Init: SetParam alone has to fill the grid.
        CConfigurableLayoutWidget editor;
        editor.resize(302, 202);
        editor.SetParam(2, 3);
        QCOMPARE(editor.GetWindows().size(), 6);
        VERIFY_TILES(editor);
        // The 300 x 200 inside the margin gives cells of 100 x 100. Row 1, column 2 starts at x =
        // 1 + 2 * 100 and y = 1 + 100, already right while the widget is hidden.
        QCOMPARE(editor.GetWindows().last().rect, QRect(201, 101, 100, 100));
        // Cells follow the editor's size once it is shown.
        editor.resize(602, 402);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(editor.GetWindows().last().rect, QRect(401, 201, 200, 200));
    }

    void gridsBeyondTheBoundAreRefused()
    {
        CConfigurableLayoutWidget editor;
        editor.SetParam(2, 2);
        Test::WarningCollector warnings;
        // One past the bound for rows, far past it for columns, then zero and negative values;
        // each call must leave the 2 x 2 grid as it is.
        editor.SetParam(257, 2);
        editor.SetParam(2, 100000000);
        editor.SetParam(0, 5);
        editor.SetParam(-1, -1);
        QCOMPARE(editor.GetRows(), 2);
        QCOMPARE(editor.GetWindows().size(), 4);
        QVERIFY(warnings.contains(QStringLiteral("CConfigurableLayoutWidget::SetParam: ")));
        // The bound itself is still accepted, in both directions at once.
        editor.SetParam(256, 256);
        QCOMPARE(editor.GetWindows().size(), 256 * 256);
    }

    void loadHoldsExactlyTheDescriptionsCells()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        // Puts 16 windows in place first, so a load that only adds or overwrites windows would
        // leave some of them behind.
        e.editor.SetParam(4, 4);
        e.editor.LoadLayoutElementConfig(SplitType(201));
        QCOMPARE(e.editor.GetWindows().size(), 4);
        e.editor.LoadLayoutElementConfig(SplitType(203));
        QCOMPARE(e.editor.GetWindows().size(), 9);
        VERIFY_TILES(e.editor);
        // No such description: nothing changes.
        e.editor.LoadLayoutElementConfig(SplitType(205));
        QCOMPARE(e.editor.GetWindows().size(), 9);
    }

    void layoutConfigsAppend()
    {
        Editor e;
        QVector<LayoutConfigStruct> out;
        e.editor.GetLayoutConfigs(out);
        QVERIFY(out.isEmpty());
        QVERIFY(e.editor.Init(e.path));
        // Called twice on the same vector: 3 layouts are added each time and the earlier entries
        // stay, so index 5 is the last layout of the second call.
        e.editor.GetLayoutConfigs(out);
        e.editor.GetLayoutConfigs(out);
        QCOMPARE(out.size(), 6);
        QCOMPARE(out.at(0).name, QStringLiteral("Two by two"));
        QCOMPARE(int(out.at(1).splitType), 202);
        QCOMPARE(int(out.at(5).splitType), 203);
    }

    void failedLoadsKeepFileAndDescriptions()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        Test::WarningCollector warnings;
        QVERIFY(!e.editor.Init(QString()));
        QVERIFY(!e.editor.Init(e.dir.filePath(QStringLiteral("missing.xml"))));
        const QString broken = e.dir.filePath(QStringLiteral("broken.xml"));
        // Well-formed up to the point where it ends, with two elements left open.
        Fixture::writeFile(broken, "<Layouts><ElementConfig>");
        QVERIFY(!e.editor.Init(broken));
        QVector<LayoutConfigStruct> out;
        e.editor.GetLayoutConfigs(out);
        // The layouts of the first Init are still there after three failed ones.
        QCOMPARE(out.size(), 3);
        // Still the first file, still the shown description.
        e.drag(e.centre(0, 0), e.centre(1, 0));
        e.editor.Save();
        QCOMPARE(e.text(QStringLiteral("Two by two"), QStringLiteral("WndSize")), QStringLiteral("3"));
    }

    void reloadTakesTheShownDescriptionAlong()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        // A second Init, this time successful, cuts the tie between the windows on screen and
        // their description. The windows themselves stay and can still be merged.
        QVERIFY(e.editor.Init(e.path));
        e.drag(e.centre(0, 0), e.centre(0, 1));
        // Placed after the drag, so the one signal counted below comes from the save.
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        // No description is shown any more: the file is written back as it was.
        e.editor.Save();
        QCOMPARE(state.count(), 1);
        QCOMPARE(e.text(QStringLiteral("Two by two"), QStringLiteral("WndSize")), QStringLiteral("4"));
        // Loading the description again restores the tie, and now the same drag and save do reach
        // the file.
        e.editor.LoadLayoutElementConfig(SplitType(201));
        e.drag(e.centre(0, 0), e.centre(0, 1));
        e.editor.Save();
        QCOMPARE(e.text(QStringLiteral("Two by two"), QStringLiteral("WndSize")), QStringLiteral("3"));
    }

    void fileThatStopsParsingIsLeftAlone()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(202));
        // Breaks off inside an element, yet names a layout the editor knows, so the name alone
        // must not be enough to save into it.
        const QByteArray garbage = "<Layouts><ElementConfig><Name>Loaded merge</Name><WndSize>";
        Fixture::writeFile(e.path, garbage);
        QSignalSpy state(&e.editor, &CConfigurableLayoutWidget::SignalStateChanged);
        Test::WarningCollector warnings;
        // A failed reload keeps what is shown, and the save reads no freed memory.
        e.editor.LoadLayoutElementConfig(SplitType(202));
        QCOMPARE(e.editor.GetWindows().size(), 6);
        e.drag(e.centre(0, 0), e.centre(0, 1));
        // The windows kept from before the failed load still take a merge.
        QCOMPARE(state.count(), 1);
        e.editor.Save();
        // The save failed, so it must not report the layout as unchanged: the count stays at the
        // one signal from the drag.
        QCOMPARE(state.count(), 1);
        // Compared byte by byte, so the file was neither rewritten nor cut short.
        QCOMPARE(Fixture::readFile(e.path), garbage);
        QVERIFY(warnings.contains(QStringLiteral("CConfigurableLayoutWidget::SaveConfig: ")));
        // Removed altogether: nothing either.
        QFile::remove(e.path);
        e.editor.Save();
        QCOMPARE(state.count(), 1);
        // The save must not create the file anew either.
        QVERIFY(!QFile::exists(e.path));
    }

    // GB2312, the encoding declared in the saved file, covers Chinese but not all the other
    // scripts here. The last two rows use characters above U+FFFF, which take two QChars each and
    // must not be torn apart.
    void namesSurviveTheSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << QString::fromUtf8("\xe5\xa4\xa7\xe5\x8e\x85\xe5\x9b\x9b\xe7\x94\xbb\xe9\x9d\xa2");
        QTest::newRow("Arabic") << QString::fromUtf8("\xd8\xa7\xd9\x84\xd9\x85\xd8\xaf\xd8\xae\xd9\x84");
        QTest::newRow("Hebrew") << QString::fromUtf8("\xd7\x9b\xd7\xa0\xd7\x99\xd7\xa1\xd7\x94");
        QTest::newRow("Greek") << QString::fromUtf8("\xce\x95\xce\xaf\xcf\x83\xce\xbf\xce\xb4\xce\xbf\xcf\x82");
        QTest::newRow("Vietnamese") << QString::fromUtf8("C\xe1\xbb\x95ng ch\xc3\xadnh");
        QTest::newRow("emoji") << (QStringLiteral("Gate ") + QString::fromUcs4(U"\U0001F6AA"));
        QTest::newRow("supplementary ideograph") << QString::fromUcs4(U"\U00020B9F\U0002A6A5");
    }
    void namesSurviveTheSave()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names.xml"));
        // As the host writes it: through the wrapper, declared GB2312.
        CGenericDS document;
        // A single layout with one 1 x 1 cell; apart from the name, the values are plain ASCII.
        document.CreateASRoot(QStringLiteral("Layouts"));
        CGenericDS config = document.CreateChild(QStringLiteral("ElementConfig"));
        config.CreateChild(QStringLiteral("Name")).SetValue(name);
        config.CreateChild(QStringLiteral("Type")).SetValue(QStringLiteral("204"));
        config.CreateChild(QStringLiteral("WndSize")).SetValue(QStringLiteral("1"));
        config.CreateChild(QStringLiteral("RowStretch")).SetValue(QStringLiteral("1"));
        config.CreateChild(QStringLiteral("ColumnStretch")).SetValue(QStringLiteral("1"));
        CGenericDS item = config.CreateChild(QStringLiteral("ElementItems")).CreateChild(QStringLiteral("Item"));
        for (const char *attribute : {"row", "column", "id"})
            item.SetAttribute(QLatin1String(attribute), QStringLiteral("0"));
        item.SetAttribute(QStringLiteral("rowSpan"), QStringLiteral("1"));
        item.SetAttribute(QStringLiteral("columnSpan"), QStringLiteral("1"));
        item.SetAttribute(QStringLiteral("type"), QStringLiteral("QWidget"));
        // The file must be on disk before the editor below can read it.
        QVERIFY(document.SaveXML(path));

        CConfigurableLayoutWidget editor;
        editor.resize(402, 402);
        QVERIFY(editor.Init(path));
        editor.LoadLayoutElementConfig(SplitType(204));
        // One row of two columns, so the save has a change to write: 2 windows where the file said
        // 1.
        editor.SetParam(1, 2);
        editor.Save();

        const QByteArray bytes = Fixture::readFile(path);
        // Given the raw bytes, the reader decodes by the declared encoding and reports bytes that
        // do not fit it. An error shows only when the reader gets there, hence the loop to the
        // end.
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
        QVector<LayoutConfigStruct> out;
        // A new widget, so the name and the grid can only come from the file.
        CConfigurableLayoutWidget reread;
        QVERIFY(reread.Init(path));
        reread.GetLayoutConfigs(out);
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.at(0).name, name);
        reread.LoadLayoutElementConfig(SplitType(204));
        QCOMPARE(reread.GetColumns(), 2);
        // Saved by name: the edit reached this description.
        CGenericDS back;
        // A count still at 1 would mean that the edit had missed its description.
        QVERIFY(back.LoadXML(path));
        QCOMPARE(back.GetChild(0).GetChildByName(QStringLiteral("WndSize")).GetValue(), QStringLiteral("2"));
    }

    void mergedWindowsAreOutlinedInRed()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        // Looks for pure red in the 5 x 5 pixels around a point, on a new picture for each call,
        // so the exact pixel and width of the line do not matter.
        const auto redNear = [&e](const QPoint &point) {
            const QImage image = e.editor.grab().toImage();
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const QPoint at = point + QPoint(dx, dy);
                    // Near the border some of these points fall outside the picture: around 200,1
                    // the first y is -1.
                    if (image.valid(at) && image.pixelColor(at) == QColor(255, 0, 0))
                        return true;
                }
            }
            return false;
        };
        // The same point before the merge; without this check, red that was always there would
        // pass for the outline.
        QVERIFY(!redNear(QPoint(200, 1)));
        e.drag(e.centre(0, 0), e.centre(0, 1));
        // Along the merged window's top edge, and not on the cell line inside it.
        QVERIFY(redNear(QPoint(200, 1)));
        // The left edge of the merged window, halfway down its 200 pixels.
        QVERIFY(redNear(QPoint(1, 100)));
        // x = 201 is where cell 0,1 begins, now in the middle of the merged window. The point
        // after it lies in a cell that was not merged.
        QVERIFY(!redNear(QPoint(201, 100)));
        QVERIFY(!redNear(QPoint(300, 300)));
    }

    // Inside a merged window no grid line remains: the column line between
    // its two cells shows the editor's background, as outside any line.
    void noGridLineCrossesAMergedWindow()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(201));
        e.drag(e.centre(0, 0), e.centre(0, 1));
        QTest::mouseMove(&e.editor, e.centre(1, 0)); // the hover outline elsewhere
        const QImage image = e.editor.grab().toImage();
        // Taken inside the merged window, well away from its outline and from the column line at
        // its middle.
        const QColor background = image.pixelColor(QPoint(100, 100));
        // The six pixel columns around the former line between x = 200 and 201. The rows keep 10
        // pixels or more from the top and bottom edges, where the outline is drawn.
        for (int y = 10; y < 190; ++y)
            for (int x = 198; x <= 203; ++x)
                QVERIFY2(image.pixelColor(QPoint(x, y)) == background, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // The unmerged cells below still show theirs.
        bool line = false;
        for (int x = 198; x <= 203 && !line; ++x)
            for (int y = 210; y < 390 && !line; ++y)
                line = image.pixelColor(QPoint(x, y)) != background;
        QVERIFY(line);
    }

    void hoverOutlinesTheMergedWindowInBlue()
    {
        Editor e;
        QVERIFY(e.editor.Init(e.path));
        e.editor.LoadLayoutElementConfig(SplitType(202));
        // Cell 2,2 is the far corner of the 2 x 2 window, not the cell it starts at, so the
        // outline has to follow the window and not the cell under the mouse.
        QTest::mouseMove(&e.editor, e.centre(2, 2));
        const QImage image = e.editor.grab().toImage();
        // One pixel below the window's top edge at y = 134. Unlike the red check this one is
        // exact, so the line has to cover this very pixel.
        QCOMPARE(image.pixelColor(QPoint(300, 135)), QColor(0, 0, 255));
        // Leaving for another window must take the blue outline away again.
        QTest::mouseMove(&e.editor, e.centre(0, 0));
        QVERIFY(e.editor.grab().toImage().pixelColor(QPoint(300, 135)) != QColor(0, 0, 255));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included behind it,
// or the test would not link.
QTEST_MAIN(TestLayoutEditor)
#include "tst_layouteditor.moc"
