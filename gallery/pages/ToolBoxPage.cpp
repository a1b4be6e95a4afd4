#include "GalleryPage.h"

#include "navigation/CustomToolBox.h"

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
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(179, "Tool boxes", createToolBoxPage);
