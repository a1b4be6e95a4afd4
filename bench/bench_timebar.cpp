// What the animated time bar's repaint costs beside a plain widget that
// draws the same picture straight onto itself: a 1920 x 60 bar at 24 hours
// with four overlays of 100 rectangles each, redrawn after every change.
#include "BenchSupport.h"

#include "timeslider/AbstractDelegate.h"
#include "timeslider/AnimationProgressBar.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 60;
constexpr int kDelegates = 4;
constexpr int kRects = 100;
constexpr int kRepaints = 200;
constexpr double kGoal = 1.5;

// The overlays' rectangles: recorded segments spread over the width.
QVector<QRect> overlayRects(int layer)
{
    QVector<QRect> rects;
    // Integer division sets the pitch: 1920 / 100 gives 19 pixels, and half of that gives a width
    // of 9. Layer 2 therefore starts at x = 2, 21, 40 and so on with y = 36, and its last
    // rectangle, at x = 1883, still lies inside the bar.
    for (int i = 0; i < kRects; ++i)
        rects << QRect(i * (kWidth / kRects) + layer, 20 + layer * 8, kWidth / kRects / 2, 6);
    return rects;
}

const QColor kLayerColours[kDelegates] = {Qt::green, Qt::blue, Qt::yellow, Qt::cyan};

class RectsDelegate : public Tovalin::CAbstractDelegate
{
public:
    // The layer picks both the rectangles and an entry of kLayerColours, so it must lie between 0
    // and kDelegates - 1.
    explicit RectsDelegate(int layer)
        : m_rects(overlayRects(layer))
        , m_colour(kLayerColours[layer])
    {
    }
    void Paint(QPainter &painter) override
    {
        for (const QRect &rect : qAsConst(m_rects))
            painter.fillRect(rect, m_colour);
    }
    bool OnClicked(QPoint) override { return false; }

private:
    QVector<QRect> m_rects;
    QColor m_colour;
};

// The same picture drawn straight onto a widget: background, ticks and
// labels every 2 hours, the overlays, the middle line.
class PlainBar : public QWidget
{
public:
    PlainBar()
    {
        for (int layer = 0; layer < kDelegates; ++layer)
            m_layers << overlayRects(layer);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        const float unit = width() / 12.0f;
        // Dividing and multiplying as integers rounds down to a multiple of two hours since the
        // epoch: 10000 becomes 7200.
        const qint64 start = QDateTime::currentSecsSinceEpoch() / 7200 * 7200;
        // At 1920 pixels a two-hour step is 160 wide, so steps -6 and 6 land on the edges, 0 and
        // 1920. The seventh on either side falls outside and is clipped, though its label is still
        // formatted.
        for (int i = -7; i <= 7; ++i) {
            const int x = int(width() / 2 + i * unit);
            painter.drawLine(x, 0, x, height() / 4);
            const QString text = QDateTime::fromSecsSinceEpoch(start + i * 7200).toString(QStringLiteral("hh:mm"));
            painter.drawText(QRect(x - 17, height() / 4, 34, 10), Qt::AlignCenter, text);
        }
        // The overlays go over the ticks and labels, and the middle line comes last so that
        // nothing covers it.
        for (int layer = 0; layer < kDelegates; ++layer)
            for (const QRect &r : qAsConst(m_layers.at(layer)))
                painter.fillRect(r, kLayerColours[layer]);
        QPen pen = painter.pen();
        pen.setColor(Qt::red);
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawLine(width() / 2, 0, width() / 2, height());
    }

private:
    QVector<QVector<QRect>> m_layers;
};

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Tovalin::CAnimationProgressBar bar;
    bar.resize(kWidth, kHeight);
    for (int layer = 0; layer < kDelegates; ++layer)
        bar.InsertDelegate(new RectsDelegate(layer), layer);
    bar.show();
    PlainBar plain;
    plain.resize(kWidth, kHeight);
    plain.show();
    // Handles the events pending from show() here, outside the timed loops.
    QApplication::processEvents();

    const double ours = Bench::bestMs([&] {
        for (int i = 0; i < kRepaints; ++i) {
            bar.Redraw();
            // repaint() paints before it returns; with update() Qt could merge the 200 requests
            // into a single paint.
            bar.repaint();
        }
    });
    const double base = Bench::bestMs([&] {
        for (int i = 0; i < kRepaints; ++i)
            plain.repaint();
    });
    Bench::report(QStringLiteral("200 dirty repaints of a 1920 x 60 time bar, 4 delegates x 100 rects"), ours,
                  QStringLiteral("QWidget drawing the same"), base, kGoal);
    return 0;
}
