/*
 * Builds a page of tab bars: three panels with different button modes and looks, two tab widgets,
 * and a bare bar that switches a separate stack. The panels are filled by one helper that plants a
 * long caption at a fixed position, and the tooltip popup registered at the end relies on that
 * position. The bare bar and its stack stay in step only through matching indexes. The popup
 * openers look up child widgets inside the panels when they need them.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "navigation/FancyTabBarLine.h"
#include "navigation/FancyTabBarLineNeutral.h"
#include "navigation/FancyTabBarPanel.h"
#include "navigation/FancyTabWidget.h"
#include "navigation/TabBar.h"
#include "navigation/TabWidget.h"
#include "widgets/StackedWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Index 2 gets a caption long enough to be elided, so the names run Camera 1, Camera 2, the long
// one, Camera 4. A count below 3 would leave the long caption out.
void fill(CFancyTabBarPanel *panel, int count)
{
    for (int i = 0; i < count; ++i)
        panel->addTab(i == 2 ? QObject::tr("Parking level two, north entrance camera") : QObject::tr("Camera %1").arg(i + 1));
}

QWidget *createTabBarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Tab bars"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Panels in their three button modes and three looks; arrows and the all-tabs "
                                 "button appear only while the tabs overflow. Long captions are elided and shown "
                                 "whole in their tooltip and in the list."),
                     "GalleryText", page, layout);

    auto *arrows = new CFancyTabBarPanel(page);
    arrows->setTabsClosable(true);
    fill(arrows, 9);
    layout->addWidget(new QLabel(QObject::tr("Arrows and add button, closable"), page));
    layout->addWidget(arrows);

    auto *menu = new CFancyTabBarLine(page);
    menu->setButtonMode(CFancyTabBarPanel::MenuButton);
    fill(menu, 12);
    // Index 4 is the fifth tab, "Camera 5", which the label below calls tab 5.
    menu->setTabEnabled(4, false);
    layout->addWidget(new QLabel(QObject::tr("All-tabs button, line look (tab 5 disabled)"), page));
    layout->addWidget(menu);

    auto *sides = new CFancyTabBarLineNeutral(page);
    sides->setButtonMode(CFancyTabBarPanel::SideButtons);
    fill(sides, 12);
    layout->addWidget(new QLabel(QObject::tr("Arrows at both ends, neutral line look"), page));
    layout->addWidget(sides);

    auto *fancy = new CFancyTabWidget(page);
    fancy->setTabsClosable(true);
    for (int i = 0; i < 3; ++i)
        fancy->addTab(new QLabel(QObject::tr("Page of view %1").arg(i + 1)), QObject::tr("View %1").arg(i + 1));
    // Connected after the loop, so the three tabs added there do not get this text. The label is a
    // child of the new page and is destroyed with it; with no layout on that page, it is placed by
    // hand.
    QObject::connect(fancy, &CFancyTabWidget::addedItem, fancy, [](int index, QWidget *widget) {
        auto *text = new QLabel(QObject::tr("New page %1").arg(index + 1), widget);
        text->move(8, 8);
    });
    fancy->setMinimumHeight(120);
    layout->addWidget(new QLabel(QObject::tr("Tab widget: add, close and switch pages"), page));
    layout->addWidget(fancy);

    auto *plain = new CTabWidget(page);
    plain->addTab(new QLabel(QObject::tr("Live view")), QObject::tr("Live"));
    plain->addTab(new QLabel(QObject::tr("Recordings")), QObject::tr("Playback"));
    plain->setMinimumHeight(100);
    layout->addWidget(new QLabel(QObject::tr("Plain tab widget on the themed bar"), page));
    layout->addWidget(plain);

    // A bare tab bar switching a stack of pages, as a host builds its own tab widget.
    auto *bar = new CTabBar(page);
    bar->setTabHeight(32);
    bar->setTabWidth(120);
    auto *stack = new CStackedWidget(page);
    // Each pass adds one tab and one page, so tab i and page i belong together. The connection
    // below passes the index on unchanged and breaks if either side is reordered alone.
    for (const QString &name : {QObject::tr("Cameras"), QObject::tr("Recorders"), QObject::tr("Alarms")}) {
        bar->addTab(name);
        stack->addWidget(new QLabel(QObject::tr("The %1 of this site.").arg(name.toLower())));
    }
    // Connecting after the loop loses nothing: Qt makes the first tab and the first page current
    // by itself, so both start at 0.
    QObject::connect(bar, &QTabBar::currentChanged, stack, &QStackedWidget::setCurrentIndex);
    stack->setFixedHeight(40);
    layout->addWidget(new QLabel(QObject::tr("Bare tab bar over a stacked widget"), page));
    // The alignment keeps the bar at its own width; without it the layout would stretch it across
    // the page.
    layout->addWidget(bar, 0, Qt::AlignLeft);
    layout->addWidget(stack);
    layout->addStretch();

    // The button is named by a class name in a string, which the compiler cannot check, so
    // renaming the class means changing it here too.
    Gallery::addPopup(page, QObject::tr("all tabs"), Gallery::childOpener(menu, "Tovalin::CDropDownTextButton"));
    Gallery::addPopup(page, QObject::tr("tab tip"), Gallery::actionOpener([arrows] {
        // The bar and the tab's rectangle are looked up when the opener runs, so the hover point
        // fits the layout at that moment. If there is no bar, nothing happens.
        if (QTabBar *bar = arrows->findChild<QTabBar *>())
            Gallery::hoverAt(bar, bar->tabRect(2).center()); // the elided caption
    }));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(191, "Tab bars", createTabBarPage);
