// What the schedule editor costs beside plain graphics items: loading a full
// week into the day rows, and dragging a segment across its day with steps
// and neighbour checks against a plain movable rectangle.
#include "BenchSupport.h"

#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleFrame.h"
#include "schedule/ScheduleTimeItem.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>

#include <memory>
#include <vector>

namespace {

// Runs two comparisons, each against bare QGraphicsScene items of the same geometry. A day is 576
// scene units wide, so an hour is 24 units and the 1800-second step is 12. The load part sets a
// generated week on a ScheduleFrame and reads it back, while the base clears and refills seven
// scenes. The drag part sends identical synthetic mouse events through dragAcross to both views,
// after putting the dragged item back to its starting place in each round.
constexpr int kLoads = 200;
constexpr int kDragRounds = 20;
constexpr double kLoadGoal = 3.0;
constexpr double kDragGoal = 2.0;

using namespace Tovalin;

// Eight segments a day, each two hours long with an hour's gap: 0-2, 3-5, up to 21-23. None touch,
// and the last ends before midnight, since QTime cannot hold 24:00. The types cycle through 1, 2
// and 3.
ScheduleDayMap fullWeek()
{
    ScheduleDayMap week;
    for (int day = 0; day < 7; ++day) {
        std::vector<ScheduleData> segments;
        for (int i = 0; i < 8; ++i) {
            ScheduleData data;
            data.start = QTime(i * 3, 0);
            data.end = QTime(i * 3 + 2, 0);
            data.type = ScheduleData::ScheduleItemType(1 + i % 3);
            segments.push_back(data);
        }
        week.insert(day, segments);
    }
    return week;
}

// The position is in viewport coordinates. For moves, button is NoButton and the held button goes
// in buttons, as Qt itself reports them.
void send(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Presses at x, moves the mouse right pixel by pixel to the day's end and back, releases.
void dragAcross(QGraphicsView *view, int x)
{
    QWidget *viewport = view->viewport();
    // Scene y 7 is the middle of the 14-unit row, so the pointer stays on the item's height.
    const auto at = [view](int px) { return view->mapFromScene(QPointF(px, 7)); };
    send(viewport, QEvent::MouseButtonPress, at(x), Qt::LeftButton, Qt::LeftButton);
    // Runs 24 units past the day's end at 576, so the end of the range is part of the drag. From x
    // = 216 this makes 385 moves out and 385 back.
    for (int px = x; px <= 600; ++px)
        send(viewport, QEvent::MouseMove, at(px), Qt::NoButton, Qt::LeftButton);
    for (int px = 600; px >= x; --px)
        send(viewport, QEvent::MouseMove, at(px), Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, at(x), Qt::LeftButton, Qt::NoButton);
}

void benchLoad()
{
    ScheduleFrame frame;
    frame.SetSizeStepSeconds(1800);
    const ScheduleDayMap week = fullWeek();
    const double ours = Bench::bestMs([&]() {
        for (int i = 0; i < kLoads; ++i) {
            frame.SetScheduleData(week);
            frame.GetScheduleData();
        }
    });

    // Held by pointer because a QGraphicsScene can be neither copied nor moved.
    std::vector<std::unique_ptr<QGraphicsScene>> scenes;
    for (int day = 0; day < 7; ++day)
        scenes.emplace_back(new QGraphicsScene(0, 0, 576, 14));
    const double base = Bench::bestMs([&]() {
        for (int i = 0; i < kLoads; ++i) {
            for (auto &scene : scenes) {
                scene->clear();
                for (int s = 0; s < 8; ++s) {
                    // The same geometry as fullWeek: 48 units are two hours and 72 are the
                    // three-hour pitch. The rectangle is made at the origin and placed with
                    // setPos, so that pos() in the read-back loop returns its place.
                    auto *item = scene->addRect(0, 0, 48, 14);
                    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
                    item->setPos(s * 72, 0);
                }
                for (QGraphicsItem *item : scene->items())
                    (void)item->pos();
            }
        }
    });
    Bench::report(QStringLiteral("schedule: load and read back a full week x%1").arg(kLoads), ours,
                  QStringLiteral("QGraphicsScene: 56 rect items added and read"), base, kLoadGoal);
}

void benchDrag()
{
    ScheduleDayScene scene(0, 0, 576, 14);
    scene.SetMoveStepSeconds(1800);
    scene.SetSizeStepSeconds(1800);
    for (int i = 0; i < 3; ++i)
        scene.AddTimeItem(QTime(i * 2, 0), QTime(i * 2 + 1, 0), ScheduleData::Event);
    // 8:00 to 10:00 is 192 to 240 in scene units. The three one-hour neighbours end at 5:00, or
    // 120, and the drag stays to the right of them.
    ScheduleTimeItem *item = scene.AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleData::Event);
    CGraphicsView view(&scene);
    view.m_locked = false;
    view.setFixedSize(576, 14);
    view.show();
    const double ours = Bench::bestMs([&]() {
        for (int i = 0; i < kDragRounds; ++i) {
            // Start and width in scene units. The press at 216 then lands in the middle of the
            // segment, away from both of its edges.
            item->SetRange(192, 48);
            dragAcross(&view, 216);
        }
    });

    QGraphicsScene plain(0, 0, 576, 14);
    for (int i = 0; i < 3; ++i)
        plain.addRect(0, 0, 24, 14)->setPos(i * 48, 0);
    QGraphicsRectItem *rect = plain.addRect(0, 0, 48, 14);
    rect->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    rect->setAcceptHoverEvents(true);
    QGraphicsView plainView(&plain);
    // Without a frame and scroll bars the viewport keeps the full 576 x 14, so one scene unit is
    // one pixel and the whole day is visible.
    plainView.setFrameShape(QFrame::NoFrame);
    plainView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plainView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plainView.setMouseTracking(true);
    plainView.setFixedSize(576, 14);
    plainView.show();
    const double base = Bench::bestMs([&]() {
        for (int i = 0; i < kDragRounds; ++i) {
            // The plain rectangle has no limit at the day's end: with the pointer at 600 it stands
            // at 576, just outside the scene's fixed rectangle.
            rect->setPos(192, 0);
            dragAcross(&plainView, 216);
        }
    });
    Bench::report(QStringLiteral("schedule: drag a segment across its day x%1").arg(kDragRounds), ours,
                  QStringLiteral("QGraphicsView: movable rect item dragged"), base, kDragGoal);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already set in the environment is kept. This has to happen before QApplication is
    // built, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The time line traces every press; the drags would print thousands.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchLoad();
    benchDrag();
    return 0;
}
