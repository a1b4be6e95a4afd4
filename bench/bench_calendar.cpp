// What a drag across a month costs in the themed calendar beside Qt's own
// calendar under the same mouse moves: a press on the 1st, a move over every
// later day of the month with one repaint each, and a release on the 31st.
#include "BenchSupport.h"

#include "calendar/CalendarView.h"
#include "calendar/CalendarWidget.h"
#include "foundation/Initialization.h"
#include "foundation/StyleSheetManager.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QTableView>

#include <cstdio>

namespace {

// The largest ratio to QCalendarWidget's time that still counts as met.
constexpr double kGoal = 2.0;
// Drags in one timed round. With 31 cells, a round makes 20 presses, 20 x 30 = 600 moves with a
// repaint each, and 20 releases.
constexpr int kDrags = 20;

// The centres of the days 1 to 31 of the shown month, in reading order.
QList<QPoint> monthCells(QTableView *view)
{
    QList<QPoint> cells;
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            // Cells are passed over until one reads "1"; from there up to 31 are taken in row
            // order without another look at their text. In March 2022, with weeks starting on
            // Sunday, February 27 and 28 come before the 1st.
            if (cells.isEmpty() && text != QLatin1String("1"))
                continue;
            if (cells.size() < 31)
                cells << view->visualRect(index).center();
        }
    }
    return cells;
}

void send(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The button is the one that caused the event, so a move has none; held is what remains down
    // afterwards, so a release has none there. sendEvent delivers at once, which lets the event
    // live on the stack.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

double dragMs(QTableView *view)
{
    QWidget *viewport = view->viewport();
    // Looked up once, outside the timing. The view must already be laid out, and the list must not
    // be empty because first() and last() are taken from it; benchDrag checks for 31 cells
    // beforehand.
    const QList<QPoint> cells = monthCells(view);
    return Bench::bestMs([&] {
        for (int drag = 0; drag < kDrags; ++drag) {
            send(viewport, QEvent::MouseButtonPress, cells.first(), Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i < cells.size(); ++i) {
                send(viewport, QEvent::MouseMove, cells.at(i), Qt::NoButton, Qt::LeftButton);
                // repaint() paints immediately, whereas update() could merge several moves into
                // one paint and hide their cost.
                viewport->repaint();
            }
            send(viewport, QEvent::MouseButtonRelease, cells.last(), Qt::LeftButton, Qt::NoButton);
            QApplication::processEvents();
        }
    }, 9);
}

void benchDrag()
{
    const QDate page(2022, 3, 15);
    Tovalin::CCalendarWidget ours;
    ours.SetFirstDayOfWeek(Qt::Sunday);
    ours.SetSelectedDate(page);
    ours.show();
    QCalendarWidget plain;
    plain.setFirstDayOfWeek(Qt::Sunday);
    plain.setSelectedDate(page);
    plain.show();
    // Lets both windows be shown and laid out, so that visualRect gives the cells' real places.
    QApplication::processEvents();
    auto *plainView = plain.findChild<QTableView *>();
    if (!plainView || monthCells(plainView).size() != 31 || monthCells(ours.GetView()).size() != 31) {
        std::fprintf(stderr, "bench_calendar: the month's cells were not found\n");
        return;
    }
    const double base = dragMs(plainView);
    const double mine = dragMs(ours.GetView());
    Bench::report(QStringLiteral("calendar: drag across a month"), mine, QStringLiteral("QCalendarWidget"), base,
                  kGoal);
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication exists, because its constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString sheet;
    if (!Tovalin::InitResourceWithMark(QStringLiteral(TOVALIN_SAMPLE_BUNDLE), {}, sheet, false)) {
        std::fprintf(stderr, "bench_calendar: the sample bundle did not register\n");
        return 1;
    }
    // Set on the application, so QCalendarWidget is measured under the same sheet.
    qApp->setStyleSheet(Tovalin::TransStyleSheetMark(sheet, true));
    benchDrag();
    return 0;
}
