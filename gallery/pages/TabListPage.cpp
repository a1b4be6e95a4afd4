/*
 * Builds a page with an icon strip that lies over a caption inside a frame of fixed size. The
 * frame has no layout, so strip and caption are positioned freely and may overlap. Clicking a tab
 * copies its text into the caption.
 */
#include "GalleryPage.h"

#include "navigation/TabListView.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QWidget *createTabListPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Icon tab list"), "GalleryTitle", page, layout);
    addText(QObject::tr("Rest the pointer on the strip: it widens to show the tab texts and narrows again "
                        "when the pointer leaves."),
            "GalleryText", page, layout);

    // The list animates over the top left corner of its own frame.
    auto *frame = new QWidget(page);
    frame->setFixedSize(420, 220);
    auto *list = new CTabListView(frame);
    // Works as a template: arg() returns a new string and leaves this one unchanged, so "grid"
    // gives button_grid.svg and the next call starts afresh.
    const QString icons = QStringLiteral(":/GuiPublic/Button/button_%1.svg");
    list->AddTab(icons.arg(QStringLiteral("grid")), icons.arg(QStringLiteral("grid_checked")), QObject::tr("Live view"));
    list->AddTab(icons.arg(QStringLiteral("list")), icons.arg(QStringLiteral("list_checked")), QObject::tr("Event list"));
    list->AddTab(icons.arg(QStringLiteral("play")), icons.arg(QStringLiteral("play_hover")), QObject::tr("Playback"));
    list->AddTab(icons.arg(QStringLiteral("search")), icons.arg(QStringLiteral("search")),
                 QObject::tr("Search recordings by time and camera"));
    // Reads 220, because setFixedSize() above has already resized the frame.
    list->SetStableHeight(frame->height());
    auto *caption = new QLabel(QObject::tr("Live view"), frame);
    caption->move(70, 8);
    caption->setMinimumWidth(300);
    // The caption was created after the list and would lie on top of it; lowering it lets the
    // widening strip cover it.
    caption->lower();
    QObject::connect(list, &QListView::clicked, caption, [caption](const QModelIndex &index) {
        // The text is read from role 257, which is Qt::UserRole + 1, and a role without data gives
        // an empty caption.
        caption->setText(index.data(257).toString());
    });
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(178, "Icon tab list", createTabListPage);
