#include "GalleryPage.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace Gallery {

QVector<PageEntry> &pageRegistry()
{
    static QVector<PageEntry> s_pages;
    return s_pages;
}

QLabel *addText(const QString &text, const char *name, QWidget *page, QLayout *layout)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace Gallery
