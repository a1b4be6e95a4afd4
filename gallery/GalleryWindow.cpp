#include "GalleryWindow.h"

#include "GalleryPage.h"
#include "GalleryTheme.h"

#include "Button/CheckBox.h"
#include "Button/PushButton.h"
#include "itemviews/ListWidget.h"
#include "widgets/ScrollArea.h"
#include "widgets/StackedWidget.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Gallery {

namespace {

// The largest the window opens at: it fits a 1366 x 768 laptop screen with
// room for the desktop's panels and the window's frame.
constexpr QSize kOpeningSize(1280, 720);
// The smallest it can be made: the page list and a strip of the page.
constexpr QSize kSmallestSize(480, 320);

} // namespace

GalleryWindow::GalleryWindow(const QString &bundlePath, QWidget *parent)
    : QWidget(parent)
    , m_bundlePath(bundlePath)
    , m_brand(QStringLiteral("#e72528"))
{
    setObjectName(QStringLiteral("GalleryWindow"));
    setWindowTitle(tr("Tovalin gallery"));

    // No trailing dots: right to left they would lead the caption.
    auto *brandButton = new Tovalin::CPushButton(tr("Brand colour"), this);
    brandButton->setObjectName(QStringLiteral("GalleryBrandButton"));
    connect(brandButton, &QPushButton::clicked, this, &GalleryWindow::OnChooseBrand);
    auto *direction = new Tovalin::CCheckBox(tr("Right to left"), this);
    direction->setObjectName(QStringLiteral("GalleryDirection"));
    // Sized to its text in the theme's font, though the controls' row holds it.
    direction->setLayoutExpand(true);
    connect(direction, &QCheckBox::toggled, this, &GalleryWindow::OnDirectionToggled);

    auto *controls = new QHBoxLayout;
    controls->addWidget(brandButton);
    controls->addWidget(direction);
    controls->addStretch();

    m_list = new Tovalin::CListWidget(this);
    m_list->setObjectName(QStringLiteral("GalleryPageList"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages = new Tovalin::CStackedWidget(this);

    // Register the bundle before any page exists: pages read mark colours,
    // style properties and the icon font while they are built.
    reapplyTheme();

    QVector<PageEntry> entries = pageRegistry();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PageEntry &a, const PageEntry &b) { return a.order < b.order; });
    for (const PageEntry &entry : entries) {
        m_list->addItem(entry.title);
        // Pages keep their own minimum sizes; the window scrolls them
        // instead of growing past the screen.
        auto *scroll = new Tovalin::CScrollArea(m_pages);
        scroll->setObjectName(QStringLiteral("GalleryPageScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        QWidget *page = entry.create(scroll);
        page->setObjectName(QStringLiteral("GalleryPage_") + entry.title);
        scroll->setWidget(page);
        m_pages->addWidget(scroll);
    }
    connect(m_list, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    fitPageList();

    auto *body = new QHBoxLayout;
    body->addWidget(m_list);
    body->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(body, 1);

    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    setMinimumSize(kSmallestSize);
    resize(kOpeningSize);
}

int GalleryWindow::pageCount() const
{
    return m_pages->count();
}

QString GalleryWindow::pageTitle(int index) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? item->text() : QString();
}

void GalleryWindow::showPage(int index)
{
    m_list->setCurrentRow(index);
}

QWidget *GalleryWindow::page(int index) const
{
    auto *scroll = qobject_cast<QScrollArea *>(m_pages->widget(index));
    return scroll ? scroll->widget() : nullptr;
}

void GalleryWindow::setRightToLeft(bool rightToLeft)
{
    if (auto *direction = findChild<QAbstractButton *>(QStringLiteral("GalleryDirection")))
        direction->setChecked(rightToLeft);
}

void GalleryWindow::OnChooseBrand()
{
    const QColor chosen = QColorDialog::getColor(m_brand, this, tr("Brand colour"));
    if (!chosen.isValid())
        return;
    setBrand(chosen);
}

void GalleryWindow::setBrand(const QColor &brand)
{
    if (!brand.isValid())
        return;
    m_brand = brand;
    reapplyTheme();
}

void GalleryWindow::OnDirectionToggled(bool rightToLeft)
{
    m_rightToLeft = rightToLeft;
    reapplyTheme();
}

void GalleryWindow::reapplyTheme()
{
    applyTheme(m_bundlePath, m_brand, m_rightToLeft);
    fitPageList();
}

void GalleryWindow::fitPageList()
{
    // As wide as the longest title in the theme's font, with room for the
    // frame and a vertical scroll bar, so no title is cut.
    if (!m_list || m_list->count() == 0)
        return;
    m_list->ensurePolished();
    const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    m_list->setFixedWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + bar + 8);
}

bool GalleryWindow::pageListShowsEveryTitle() const
{
    const int room = m_list->viewport()->width();
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->visualItemRect(m_list->item(i)).width() > room
            || m_list->sizeHintForIndex(m_list->model()->index(i, 0)).width() > room)
            return false;
    }
    return m_list->horizontalScrollBar()->maximum() == 0;
}

} // namespace Gallery
