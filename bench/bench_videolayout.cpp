// What the layout manager costs beside laying out by hand: 64 registered
// windows switched through every split type of a description set, each
// switch shown and its events processed, against one reused QGridLayout
// rebuilt with the same widgets at the same cells.
#include "BenchSupport.h"

#include "videolayout/GenericDS.h"
#include "videolayout/LayoutElementConfig.h"
#include "videolayout/LayoutElementConfigTable.h"
#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <cstdio>

using namespace Tovalin;

namespace {

// More than any grid uses: the 8 by 8 grid has 61 cells once its first window spans four of them,
// so some windows stay hidden at every switch.
constexpr int kWindows = 64;
constexpr int kRounds = 10;

struct Grid
{
    int type;
    int rows;
    int columns;
};

// Square and wide grids up to 64 windows; each one's first window spans
// two by two where the grid allows, so spans are part of the work.
const Grid kGrids[] = {{1, 1, 1}, {2, 2, 2}, {4, 3, 3}, {8, 4, 4}, {15, 5, 5}, {18, 6, 6},
                       {17, 8, 8}, {101, 2, 3}, {103, 3, 4}, {106, 4, 6}, {108, 6, 8}};

// Gives equal stretches, one entry per row or column: ones(3) is "1,1,1".
QString ones(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("1");
    return parts.join(QLatin1Char(','));
}

bool writeDescriptions(const QString &path)
{
    CGenericDS document;
    document.CreateASRoot(QStringLiteral("Layouts"));
    for (const Grid &grid : kGrids) {
        CGenericDS config = document.CreateChild(QStringLiteral("ElementConfig"));
        config.CreateChild(QStringLiteral("Type")).SetValue(QString::number(grid.type));
        config.CreateChild(QStringLiteral("RowStretch")).SetValue(ones(grid.rows));
        config.CreateChild(QStringLiteral("ColumnStretch")).SetValue(ones(grid.columns));
        // Created ahead of the items but filled in after the loop, when the number of windows is
        // known.
        CGenericDS count = config.CreateChild(QStringLiteral("WndSize"));
        CGenericDS items = config.CreateChild(QStringLiteral("ElementItems"));
        // Both sides must be at least 3, so the 1 x 1, 2 x 2 and 2 x 3 grids get no spanning
        // window.
        const bool big = grid.rows >= 3 && grid.columns >= 3;
        int id = 0;
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.columns; ++c) {
                // Skips the three cells that the spanning first window covers. A 3 x 3 grid thus
                // gets 9 - 3 = 6 items.
                if (big && r < 2 && c < 2 && (r || c))
                    continue;
                const int span = big && r == 0 && c == 0 ? 2 : 1;
                CGenericDS item = items.CreateChild(QStringLiteral("Item"));
                item.SetAttribute(QStringLiteral("type"), QStringLiteral("QWidget"));
                // Ids count the written items from 0 without gaps, whatever cells were skipped,
                // because relayoutByHand uses them as indexes into the window list.
                item.SetAttribute(QStringLiteral("id"), QString::number(id++));
                item.SetAttribute(QStringLiteral("row"), QString::number(r));
                item.SetAttribute(QStringLiteral("column"), QString::number(c));
                item.SetAttribute(QStringLiteral("rowSpan"), QString::number(span));
                item.SetAttribute(QStringLiteral("columnSpan"), QString::number(span));
            }
        }
        count.SetValue(QString::number(id));
    }
    return document.SaveXML(path);
}

// The labels are children of the container, which deletes them; the list only refers to them. A
// QApplication must exist before a Wall is made.
struct Wall
{
    Wall()
    {
        container.resize(1280, 720);
        for (int i = 0; i < kWindows; ++i)
            windows << new QLabel(QString::number(i + 1), &container);
        // Showing the container also shows the labels created in it before, so all 64 start
        // visible until a layout hides some.
        container.show();
        QApplication::processEvents();
    }
    QWidget container;
    QList<QWidget *> windows;
};

// The same work by hand: remove every widget, add the cells again, reset
// and set the stretches, show the windows in the count and hide the rest.
void relayoutByHand(QGridLayout *grid, const QList<QWidget *> &windows, const CLayoutElementConfig &config)
{
    // removeWidget only takes the window out of the layout; it keeps its parent and its
    // visibility, so both are dealt with below.
    for (QWidget *window : windows)
        grid->removeWidget(window);
    // A QGridLayout does not shrink its row and column counts when widgets leave. Without this
    // reset, going from 8 x 8 to 2 x 3 would leave stretch on empty rows and columns, and they
    // would still take their share of the space.
    for (int i = 0; i < grid->rowCount(); ++i)
        grid->setRowStretch(i, 0);
    for (int i = 0; i < grid->columnCount(); ++i)
        grid->setColumnStretch(i, 0);
    // Relies on ids running from 0 to the count less one: with six windows, indexes 0 to 5 are
    // shown and 6 to 63 hidden.
    for (int i = 0; i < windows.size(); ++i)
        windows.at(i)->setVisible(i < config.GetLayoutWndCount());
    for (const struLayoutElementData &cell : config.GetElementItems()) {
        // The id must be below the number of windows, as value() returns null past the end and the
        // pointer is used directly.
        QWidget *window = windows.value(cell.id);
        grid->addWidget(window, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        window->show();
    }
    const QStringList rows = config.GetLayoutRowstretch().split(QLatin1Char(','));
    for (int i = 0; i < rows.size(); ++i)
        grid->setRowStretch(i, rows.at(i).toInt());
    const QStringList columns = config.GetLayoutColumnstretch().split(QLatin1Char(','));
    for (int i = 0; i < columns.size(); ++i)
        grid->setColumnStretch(i, columns.at(i).toInt());
}

// Drops messages that begin with this text and sends the rest, formatted with Qt's message
// pattern, to stderr.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(dropPlatformNotes);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layouts.xml"));
    if (!writeDescriptions(path)) {
        std::fprintf(stderr, "bench_videolayout: cannot write the descriptions\n");
        return 1;
    }

    // Declared before the manager, so the container and its windows outlive it.
    Wall ours;
    CWidgetLayoutMgr mgr;
    if (!mgr.Init(path, &ours.container, ours.windows, struSplitTypeData::SplitType(1))) {
        std::fprintf(stderr, "bench_videolayout: the descriptions did not load\n");
        return 1;
    }
    // Each run makes 10 x 11 = 110 switches in the order of kGrids, so grids both grow and shrink,
    // as from 8 x 8 to 2 x 3 and from 6 x 8 back to 1 x 1.
    const double managed = Bench::bestMs([&] {
        for (int round = 0; round < kRounds; ++round) {
            for (const Grid &grid : kGrids) {
                mgr.ReDisplay(struSplitTypeData::SplitType(grid.type));
                // Qt posts layout requests and paints as events. Processing them after each switch
                // makes every layout take effect, instead of several being merged into the last
                // one.
                QApplication::processEvents();
            }
        }
    });

    // The baseline reads the same descriptions once, outside the timing.
    CGenericDS document;
    document.LoadXML(path);
    CLayoutElementConfigTable table;
    table.ReadAll(document);
    Wall theirs;
    // Constructing the grid with the container as parent installs it as the container's layout and
    // gives the container ownership.
    auto *grid = new QGridLayout(&theirs.container);
    // The style would otherwise supply default margins and spacing.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const double byHand = Bench::bestMs([&] {
        for (int round = 0; round < kRounds; ++round) {
            for (const Grid &entry : kGrids) {
                // The result of Find is dereferenced at once, so every type in kGrids has to be in
                // the table; writeDescriptions writes the file from the same array.
                relayoutByHand(grid, theirs.windows, *table.Find(struSplitTypeData::SplitType(entry.type)));
                QApplication::processEvents();
            }
        }
    });
    Bench::report(QStringLiteral("64 windows switched through 11 split types x 10, shown"), managed,
                  QStringLiteral("one reused QGridLayout rebuilt by hand"), byHand, 2.0);
    return 0;
}
