#include "PopupWriter.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <algorithm>

namespace Gallery {

namespace {

// A pop-up is taken once it has been seen open for this long: enough to
// finish opening (fades and tips run on timers), short enough that a whole
// set of pop-ups is written in well under a minute.
constexpr int kSettleMs = 100;
// A pop-up that never lets its nested event loop end is closed after this.
constexpr int kGiveUpMs = 3000;
// Room around the pop-up so its shadow and what it opens over show.
constexpr int kMargin = 12;

QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() != Qt::Desktop)
            windows.insert(widget);
    }
    return windows;
}

QList<QWidget *> freshWindows(const QSet<QWidget *> &before)
{
    QList<QWidget *> fresh;
    for (QWidget *widget : visibleWindows()) {
        if (!before.contains(widget))
            fresh << widget;
    }
    // Underneath first: windows that take no input (shadows) lie below their content.
    std::stable_sort(fresh.begin(), fresh.end(), [](QWidget *a, QWidget *b) {
        return a->testAttribute(Qt::WA_TransparentForMouseEvents) > b->testAttribute(Qt::WA_TransparentForMouseEvents);
    });
    return fresh;
}

// The pop-up among the new windows: the largest one that takes input.
QWidget *mainWindowOf(const QList<QWidget *> &fresh)
{
    QWidget *best = nullptr;
    for (QWidget *widget : fresh) {
        if (widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const auto area = [](QWidget *w) { return qint64(w->width()) * w->height(); };
        if (!best || area(widget) > area(best))
            best = widget;
    }
    return best;
}

// Where a widget lies on the screen; a pop-up may also be a child (an overlay).
QRect screenRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QPixmap compose(QWidget *popup, const QList<QWidget *> &fresh, QWidget *backdrop)
{
    QRect area = screenRect(popup);
    for (QWidget *window : fresh) {
        if (screenRect(window).intersects(area.adjusted(-kMargin, -kMargin, kMargin, kMargin)))
            area |= screenRect(window);
    }
    area.adjust(-kMargin, -kMargin, kMargin, kMargin);
    const qreal ratio = popup->devicePixelRatioF();
    QPixmap picture((QSizeF(area.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(backdrop ? backdrop->palette().color(QPalette::Window) : QColor(Qt::white));
    QPainter painter(&picture);
    if (backdrop && backdrop->isVisible()) {
        const QRect under(backdrop->mapFromGlobal(area.topLeft()), area.size());
        const QRect inside = under & backdrop->rect();
        if (!inside.isEmpty())
            painter.drawPixmap(inside.topLeft() - under.topLeft(), backdrop->grab(inside));
    }
    QList<QWidget *> layers = fresh;
    layers.removeAll(popup);
    layers << popup;
    // Each window as it paints itself onto the screen. (The offscreen
    // platform's copy of a translucent window keeps stale bytes where nothing
    // painted, so it is no picture of what a user sees.)
    for (QWidget *window : qAsConst(layers)) {
        if (!screenRect(window).intersects(area))
            continue;
        // A pop-up inside a window (an overlay) is the window's pixels where it lies.
        const QPixmap pixels = window->isWindow()
            ? window->grab()
            : window->window()->grab(QRect(window->mapTo(window->window(), QPoint(0, 0)), window->size()));
        painter.drawPixmap(screenRect(window).topLeft() - area.topLeft(), pixels);
    }
    return picture;
}

void closePopup(const PagePopup &popup, QWidget *window)
{
    if (popup.close)
        popup.close(window);
    else if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->hide();
}

} // namespace

PopupShot shootPopup(const PagePopup &popup, QWidget *backdrop, const std::function<void(QWidget *)> &inspect)
{
    PopupShot shot;
    // A user works in the window the pop-up opens from.
    if (backdrop)
        QApplication::setActiveWindow(backdrop->window());
    const QSet<QWidget *> before = visibleWindows();
    QElapsedTimer waited;
    waited.start();
    bool taken = false;
    bool seen = false;
    QPointer<QWidget> known;
    QTimer settle;
    settle.setSingleShot(true);
    auto take = [&](bool last) {
        if (taken)
            return;
        const QList<QWidget *> fresh = freshWindows(before);
        QPointer<QWidget> window = known ? known.data() : mainWindowOf(fresh);
        // Some pop-ups open on a hover timer of their own, and one that has
        // just appeared may still be fading in: look again a little later.
        if (!last && waited.elapsed() < kGiveUpMs && (!window || !seen)) {
            seen = window;
            settle.start(kSettleMs);
            return;
        }
        taken = true;
        if (inspect) {
            for (QWidget *each : fresh)
                inspect(each);
            // A pop-up inside a window (an overlay) may lie beside its holder.
            if (window && !fresh.contains(window))
                inspect(window->window());
        }
        if (window) {
            shot.picture = compose(window, fresh, backdrop);
            shot.windowClass = QString::fromLatin1(window->metaObject()->className());
            // Closing may end the nested event loop that opened the pop-up.
            closePopup(popup, window);
        }
    };
    // Fires inside a nested event loop the opener may run, or in the wait below.
    QObject::connect(&settle, &QTimer::timeout, [&] { take(false); });
    settle.start(kSettleMs);
    if (popup.open)
        known = popup.open();
    while (!taken && waited.elapsed() < kGiveUpMs)
        QTest::qWait(10);
    take(true);
    // Whatever the pop-up left open (its shadow, a fading tip) goes too.
    for (QWidget *window : freshWindows(before))
        window->hide();
    QApplication::processEvents();
    return shot;
}

} // namespace Gallery
