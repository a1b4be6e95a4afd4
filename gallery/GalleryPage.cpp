/*
 * Keeps one process-wide list of page entries and, on each page that declares pop-ups, a child
 * object holding them. addPopup() creates that object on first use and appends in call order;
 * pagePopups() only looks it up and returns a copy.
 */
#include "GalleryPage.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace Gallery {

namespace {

// Holds a page's pop-ups; a child of the page, so it dies with it.
class PopupList : public QObject
{
public:
    explicit PopupList(QObject *page)
        : QObject(page)
    {
        setObjectName(QStringLiteral("GalleryPopups"));
    }
    QVector<PagePopup> popups;
};

PopupList *popupList(const QWidget *page)
{
    for (QObject *child : page->children()) {
        // PopupList has no Q_OBJECT, so qobject_cast could not tell it from a plain QObject.
        if (auto *list = dynamic_cast<PopupList *>(child))
            return list;
    }
    return nullptr;
}

} // namespace

QVector<PageEntry> &pageRegistry()
{
    // Built on the first call, so static registrars in other source files can append whatever
    // order they are initialised in.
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

void addPopup(QWidget *page, const QString &name, std::function<QWidget *()> open,
              std::function<void(QWidget *popup)> close)
{
    PopupList *list = popupList(page);
    if (!list)
        list = new PopupList(page);
    list->popups.append({name, std::move(open), std::move(close)});
}

QVector<PagePopup> pagePopups(const QWidget *page)
{
    const PopupList *list = page ? popupList(page) : nullptr;
    return list ? list->popups : QVector<PagePopup>();
}

} // namespace Gallery
