/*
 * Shows message bars, banners and toasts side by side at four message levels. A level is a plain
 * index from 0 to 3 that the helpers share: it picks the text in levelMessage(), the name in
 * kLevelNames and, by a cast, the AlertState of the widget. createAlertsPage() stacks the two
 * columns of bars, a grid of toasts laid into the page, and a row of buttons that raise real
 * toasts over the window. Each of those buttons is also declared as a pop-up of the page.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "dialogs/NomalMessage.h"
#include "dialogs/OverallAlertMsg.h"
#include "dialogs/PartAlertMsg.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// Indexed by level, so the order has to match both levelMessage() and the AlertState values the
// level is cast to. The names are kept untranslated here and go through tr() where a button is
// made.
const char *const kLevelNames[] = {"Success", "Error", "Warning", "Info"};

QString levelMessage(int level)
{
    switch (level) {
    case 0: return QObject::tr("The recording plan was saved.");
    case 1: return QObject::tr("The device at 192.168.1.20 did not answer.");
    case 2: return QObject::tr("The disk of the recorder is almost full.");
    default: return QObject::tr("A new firmware is available for 3 cameras.");
    }
}

QWidget *createPartAlerts(QWidget *page)
{
    auto *column = new QWidget(page);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (int level = 0; level < 4; ++level) {
        auto *bar = new CPartAlertMsg(column);
        bar->setState(CPartAlertMsg::AlertState(level));
        bar->setMsgText(levelMessage(level));
        if (level == 1) {
            // Only the Error bar gets a close button and a longer text, so one sample shows both
            // next to the plain bars.
            bar->setCloseEable();
            bar->setMsgText(levelMessage(level) + QLatin1Char(' ')
                            + QObject::tr("Check its network cable and its address, then try again."));
        }
        layout->addWidget(bar);
    }
    // The fixed widths let both columns stand side by side: 360 here, 24 of spacing and 460 for
    // the banners take 844 pixels.
    column->setFixedWidth(360);
    return column;
}

QWidget *createOverallAlerts(QWidget *page)
{
    auto *column = new QWidget(page);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (int level = 0; level < 4; ++level) {
        auto *bar = new COverallAlertMsg(column);
        bar->setState(COverallAlertMsg::AlertState(level));
        bar->setMsgText(levelMessage(level));
        layout->addWidget(bar);
    }
    // A fifth banner with a message longer than the others, to show how the widget copes with it
    // at the same column width.
    auto *wide = new COverallAlertMsg(column);
    wide->setState(COverallAlertMsg::Warning);
    wide->setMsgText(QObject::tr("Two cameras lost their connection: the north gate and the loading bay. "
                                 "Recording continues on the others."));
    layout->addWidget(wide);
    column->setFixedWidth(460);
    return column;
}

// A toast laid into the page, to see its look without its time-out.
CNomalMessage *inlineToast(QWidget *parent, int level, bool closable)
{
    auto *toast = new CNomalMessage(parent);
    toast->setShadowIsShow(0);
    // Plain widget flags make the toast a child that the grid can place, instead of a window of
    // its own.
    toast->setWindowFlags(Qt::Widget);
    // One day in milliseconds, 86,400,000, which still fits an int.
    toast->setTimeOut(24 * 3600 * 1000);
    toast->setState(CNomalMessage::AlertState(level));
    toast->setCloseEable(closable);
    toast->setMsgText(levelMessage(level));
    return toast;
}

QWidget *createAlertsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Alert bars and toasts"), "GalleryTitle", page, layout);
    addText(QObject::tr("Inline bars for part of a form and full-width banners, by message level. "
                        "Toasts hide after three seconds, but not while the mouse rests on them."),
            "GalleryText", page, layout);

    auto *bars = new QHBoxLayout;
    bars->setSpacing(24);
    bars->addWidget(createPartAlerts(page), 0, Qt::AlignTop);
    bars->addWidget(createOverallAlerts(page), 0, Qt::AlignTop);
    bars->addStretch();
    layout->addLayout(bars);

    auto *toasts = new QGridLayout;
    toasts->setSpacing(12);
    // Level / 2 is the row and level % 2 the column, so levels 0 and 1 fill the first row and 2
    // and 3 the second. Only level 1 can be closed.
    for (int level = 0; level < 4; ++level)
        toasts->addWidget(inlineToast(page, level, level == 1), level / 2, level % 2, Qt::AlignLeft);
    layout->addLayout(toasts);

    auto *buttons = new QHBoxLayout;
    QWidget *window = page;
    for (int level = 0; level < 4; ++level) {
        auto *button = new CPushButton(QObject::tr("Toast: %1").arg(QObject::tr(kLevelNames[level])), page);
        Gallery::addPopup(page, button->text(), Gallery::clickOpener(button));
        QObject::connect(button, &QPushButton::clicked, page, [window, level]() {
            auto *toast = new CNomalMessage(window);
            toast->setState(CNomalMessage::AlertState(level));
            toast->setCloseEable(true);
            toast->setMsgText(levelMessage(level));
            // A click makes a new toast, so each one deletes itself once it reports that it was
            // closed; deleteLater() lets the signal finish first.
            QObject::connect(toast, &CNomalMessage::nomalMessageClose, toast, &QObject::deleteLater);
            // The geometry of the top-level window is in screen coordinates. A window 1000 wide at
            // x 100 has its centre at 599, so a toast 300 wide goes to x 449, 80 pixels below the
            // top.
            const QRect area = window->window()->geometry();
            toast->move(area.center().x() - toast->width() / 2, area.top() + 80);
            toast->show();
        });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(90, "Alerts and toasts", createAlertsPage);
