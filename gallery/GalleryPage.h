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

// A pop-up window a page can open the way a user does (a click on the arrow
// or the field, a hover for a tip). open() does the user's action and returns
// the pop-up's window when it knows it, or null to let the caller take the
// window that has just appeared; it may also run a nested event loop (a menu,
// a modal dialog), which close() then ends. close() puts the pop-up away; when
// empty, the pop-up's window is hidden.
struct PagePopup
{
    QString name;
    std::function<QWidget *()> open;
    std::function<void(QWidget *popup)> close;
};

// Declares one pop-up of a page; the screenshot writer opens them in this order.
void addPopup(QWidget *page, const QString &name, std::function<QWidget *()> open,
              std::function<void(QWidget *popup)> close = {});
QVector<PagePopup> pagePopups(const QWidget *page);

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
