// What the pie chart view costs beside a plain widget painting the same:
// 1,000 chosen cells drawn with value and percent labels and a legend, and
// one rubber-band move over a 10,000 x 10 model with those cells chosen.
#include "BenchSupport.h"

#include "charts/PieChartView.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <cmath>

using namespace Tovalin;

namespace {

// Times a hand-painted pie widget first and keeps that figure as the base of both reports. The
// value function and the five colours feed the widget and the model cells alike, so the first
// comparison gives both sides equal numbers. The chart view is driven from outside: chosen cells
// go in through ReDrawChart, label kinds through synthetic clicks and keys on its context menu,
// and the menu picks have to come before the render that is timed. The second part puts a larger
// model into another view and times single mouse moves after a left press.
constexpr int kCells = 1000;
constexpr int kRenders = 5;
constexpr double kGoal = 2.0;
const QSize kSize(600, 400);
const char *const kColours[] = {"#1890ff", "#52c41a", "#fa8c16", "#f5222d", "#722ed1"};

// Cycles through 1 to 7, so no slice has zero size: cell 6 gives 7 and cell 7 gives 1 again.
double cellValue(int i)
{
    return i % 7 + 1;
}

// The same pies, labels and legend, drawn by a plain widget.
class PlainPie : public QWidget
{
public:
    PlainPie()
    {
        // Summed once here, outside the timed painting. The 1000 cells hold 142 full cycles of 28
        // and a last part of 21, which makes 3997.
        double total = 0;
        for (int i = 0; i < kCells; ++i)
            total += cellValue(i);
        m_total = total;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::WindowText));
        // Ten pixels stay free above and below: a height of 400 gives a circle 380 across.
        const int size = height() - 20;
        painter.save();
        painter.translate(10, 10);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(0, 0, size, size);
        const QFontMetrics metrics(font());
        double start = 0;
        for (int i = 0; i < kCells; ++i) {
            const double value = cellValue(i);
            const double angle = value * 360.0 / m_total;
            painter.setBrush(QColor(QString::fromLatin1(kColours[i % 5])));
            // drawPie counts in sixteenths of a degree. Cell 0 spans 360 / 3997 = 0.09 degrees, or
            // 1.44 sixteenths, cut to 1. The running start stays a double, so these cuts do not
            // add up from slice to slice.
            painter.drawPie(0, 0, size, size, int(start * 16), int(angle * 16));
            const double middle = (start + angle / 2) / 180.0 * M_PI;
            const int x = int(size / 2 + size / 2 * std::cos(middle));
            // Subtracted because widget y grows downwards while pie angles run counter-clockwise.
            const int y = int(size / 2 - size / 2 * std::sin(middle));
            const QString text = QString::number(value, 'g', 32);
            const QString percent = QString::number(angle * 100.0 / 360.0, 'g', 2) + QLatin1Char('%');
            painter.drawLine(x, y, x + 10, y - 10);
            painter.drawLine(x + 10, y - 10, x + 15, y - 10);
            // The value ends where the leader line ends; the percent text starts at that same x,
            // one text line lower.
            painter.drawText(x + 15 - metrics.horizontalAdvance(text), y - 10, text);
            painter.drawText(x + 15, y - 10 + metrics.lineSpacing(), percent);
            start += angle;
        }
        // Takes back the 10-pixel shift, so the legend below is placed in plain widget
        // coordinates.
        painter.restore();
        int y = 30;
        for (int i = 0; i < kCells; ++i) {
            painter.setBrush(QColor(QString::fromLatin1(kColours[i % 5])));
            painter.drawRoundedRect(QRect(size + 110, y, 20, 20), 5, 5);
            painter.drawText(size + 140, y + 13, QStringLiteral("Area %1 : ").arg(i + 1));
            painter.drawText(size + 330, y + 13, QString::number(cellValue(i), 'g', 32));
            // At a height of 400 only the first 13 rows start inside the widget (the last at y =
            // 390). The others are still issued and then clipped, so their cost stays in the
            // measurement.
            y += 30;
        }
    }

private:
    double m_total;
};

// Cells are numbered row by row. With a single column, row i gets the value and colour that
// PlainPie uses for cell i. The model takes ownership of the items.
void fillModel(QStandardItemModel &model, int rows, int columns)
{
    model.setRowCount(rows);
    model.setColumnCount(columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto *item = new QStandardItem;
            item->setData(cellValue(row * columns + column), Qt::DisplayRole);
            item->setData(QString::fromLatin1(kColours[(row + column) % 5]), Qt::UserRole + 1);
            model.setItem(row, column, item);
        }
}

// Turns a label kind on through the view's own context menu.
void pickFromMenu(CPieChartView &view, int data)
{
    // Queued before the click, because a menu that runs its own event loop would hold sendEvent
    // below until an entry is picked. The zero timer can fire inside that loop. With no pop-up
    // open it does nothing, and the label check in main tells.
    QTimer::singleShot(0, &view, [data] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            if (action->data().toInt() == data) {
                menu->setActiveAction(action);
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                // Return triggers the active action, so setActiveAction has to come first.
                QApplication::sendEvent(menu, &key);
            }
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &release);
}

double renderMs(QWidget *widget)
{
    // Allocated once outside the timed part; the result is the time of one render, averaged over
    // the best batch.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    return Bench::bestMs([&] {
        for (int i = 0; i < kRenders; ++i)
            widget->render(&image);
    }) / kRenders;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    PlainPie plain;
    plain.resize(kSize);
    plain.show();
    const double base = renderMs(&plain);

    QStandardItemModel small;
    fillModel(small, kCells, 1);
    CPieChartView view;
    view.setModel(&small);
    view.resize(kSize);
    view.show();
    QApplication::processEvents();
    QList<QModelIndex> cells;
    for (int row = 0; row < kCells; ++row)
        cells.append(small.index(row, 0));
    view.ReDrawChart(cells, true);
    pickFromMenu(view, 0);
    pickFromMenu(view, 1);
    // A failed pick is only printed; the render below is then timed with whatever labels are on.
    if (!view.isShowingValue() || !view.isShowingPercent())
        std::fprintf(stderr, "bench_piechart: the labels did not switch on\n");
    const double ours = renderMs(view.viewport());
    Bench::report(QStringLiteral("1000 chosen cells painted with labels"), ours,
                  QStringLiteral("QWidget painting the same"), base, kGoal);

    QStandardItemModel large;
    fillModel(large, 10000, 10);
    CPieChartView band;
    band.setModel(&large);
    band.setSelectionMode(QAbstractItemView::ExtendedSelection);
    band.resize(kSize);
    band.show();
    QApplication::processEvents();
    QList<QModelIndex> spread;
    // One cell in every tenth row, with the column moving along: (0, 0), (10, 1), up to (9990, 9).
    // All 1000 cells are distinct and inside the model.
    for (int i = 0; i < kCells; ++i)
        spread.append(large.index(i * 10, i % 10));
    band.ReDrawChart(spread, true);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(band.viewport(), &press);
    int step = 0;
    const double move = Bench::bestMs([&] {
        ++step;
        // x alternates between 150 and 250, y cycles through 150, 210 and 270. Step 1 goes to
        // (250, 210), step 2 to (150, 270), so two moves in a row never hit the same point.
        const QPointF to(150 + step % 2 * 100, 150 + step % 3 * 60);
        QMouseEvent event(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(band.viewport(), &event);
    }, 10);
    Bench::report(QStringLiteral("rubber-band move over 10000 x 10 with 1000 chosen"), move,
                  QStringLiteral("QWidget painting 1000 pies"), base, kGoal);
    return 0;
}
