#include "GalleryPage.h"

#include "navigation/CustomToolBox.h"
#include "navigation/ToolBox.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QWidget *createToolBoxPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Tool boxes"), "GalleryTitle", page, layout);
    addText(QObject::tr("Each title opens or closes its own page; any number of pages can be open."), "GalleryText",
            page, layout);

    auto *box = new CCustomToolBox(page);
    box->setMaximumWidth(420);
    for (const QString &title : {QObject::tr("Cameras"), QObject::tr("Alarm inputs"), QObject::tr("Recorders")}) {
        auto *content = new QLabel(QObject::tr("The %1 of this site.").arg(title.toLower()));
        content->setObjectName(QStringLiteral("GalleryText"));
        content->setMinimumHeight(60);
        box->AddItem(content, title);
    }
    // The box only reports clicks: the page decides to open or close.
    QObject::connect(box, QOverload<int, bool>::of(&CCustomToolBox::SignalClickedItem), box,
                     [box](int index, bool expanded) { box->SetExpandOrCollapseIndex(index, !expanded); });
    box->SetExpandOrCollapseIndex(0, true);
    layout->addWidget(box);

    addText(QObject::tr("The plain tool box: one page open at a time."), "GalleryText", page, layout);
    auto *single = new CToolBox(page);
    single->setMaximumWidth(420);
    single->setFixedHeight(200);
    for (const QString &title : {QObject::tr("Live view"), QObject::tr("Playback"), QObject::tr("Settings")}) {
        auto *content = new QLabel(QObject::tr("What %1 offers.").arg(title.toLower()));
        content->setObjectName(QStringLiteral("GalleryText"));
        single->addItem(content, title);
    }
    layout->addWidget(single);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(179, "Tool boxes", createToolBoxPage);
