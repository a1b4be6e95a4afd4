#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QListWidget;
class QStackedWidget;

namespace Gallery {

// List of widget families on the left, the chosen family's page on the right,
// and the theme controls (brand colour, reading direction) on top.
class GalleryWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GalleryWindow(const QString &bundlePath, QWidget *parent = nullptr);

    int pageCount() const;
    QString pageTitle(int index) const;
    void showPage(int index);
    QWidget *page(int index) const;
    void setRightToLeft(bool rightToLeft);
    // Recolours the whole gallery through the theme engine, as the brand-colour button does.
    void setBrand(const QColor &brand);
    // Whether the page list shows every title whole, without scrolling sideways.
    bool pageListShowsEveryTitle() const;

private:
    void OnChooseBrand();
    void OnDirectionToggled(bool rightToLeft);
    void reapplyTheme();
    void fitPageList();

    QString m_bundlePath;
    QColor m_brand;
    bool m_rightToLeft = false;
    QListWidget *m_list = nullptr;
    QStackedWidget *m_pages = nullptr;
};

} // namespace Gallery
