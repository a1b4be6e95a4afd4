#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class QLabel;
class QLayout;
class QWidget;

namespace Gallery {

// One page of the gallery. Pages register themselves from their own source
// file with TOVALIN_GALLERY_PAGE, so adding a page touches no other file.
struct PageEntry
{
    int order;
    QString title;
    std::function<QWidget *(QWidget *parent)> create;
};

QVector<PageEntry> &pageRegistry();

// A word-wrapped label with a style-sheet hook ("GalleryTitle", "GalleryText"),
// added to the page's layout.
QLabel *addText(const QString &text, const char *name, QWidget *page, QLayout *layout);

struct PageRegistrar
{
    PageRegistrar(int order, const QString &title, std::function<QWidget *(QWidget *)> create)
    {
        pageRegistry().append({order, title, std::move(create)});
    }
};

} // namespace Gallery

#define TOVALIN_GALLERY_CONCAT2(a, b) a##b
#define TOVALIN_GALLERY_CONCAT(a, b) TOVALIN_GALLERY_CONCAT2(a, b)
// TOVALIN_GALLERY_PAGE(order, "Title", [](QWidget *parent) { return new QWidget(parent); })
#define TOVALIN_GALLERY_PAGE(order, title, factory) \
    static const Gallery::PageRegistrar TOVALIN_GALLERY_CONCAT(s_galleryPage_, __LINE__)(order, QStringLiteral(title), factory)
