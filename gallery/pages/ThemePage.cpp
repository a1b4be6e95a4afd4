#include "GalleryPage.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QWidget *createThemePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Tovalin theme"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    auto *text = new QLabel(QObject::tr("Every page of this gallery is themed by the sample bundle."), page);
    text->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(0, "Theme", createThemePage);
