#include "GalleryPage.h"

namespace Gallery {

QVector<PageEntry> &pageRegistry()
{
    static QVector<PageEntry> s_pages;
    return s_pages;
}

} // namespace Gallery
