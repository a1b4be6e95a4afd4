/*
 * Demonstrates frameless windows and a panel that can fill the screen. One helper builds the title
 * bar both for a preview embedded in the page and for the separate window, and tells the two cases
 * apart by isWindow(). The separate window is created at the first click and reused by later ones
 * for as long as it exists. Window, shadow and panel all have the page as parent and are destroyed
 * with it.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "widgets/FullScreenHint.h"
#include "widgets/FullScreenWidget.h"
#include "widgets/ShadowWidget.h"
#include "widgets/TitleWidget.h"
#include "widgets/Widget.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// A title-bar button showing one of the bundle's window pictures.
CToolButton *titleButton(const char *picture, const QString &tip, QWidget *parent)
{
    auto *button = new CToolButton(parent);
    // The picture's name completes a resource path, so it is given without folder or extension.
    button->setIcon(QIcon(QStringLiteral(":/GuiPublic/Dialog/%1.svg").arg(QLatin1String(picture))));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(32, 32);
    button->setToolTip(tip);
    return button;
}

// A title bar with maximise and close buttons over a short text.
CTitleWidget *addTitleBar(QWidget *window, QVBoxLayout *layout)
{
    // Works for a top-level window as well as for an embedded widget. The bar is added to the
    // layout passed in, so it stands on top as long as the caller adds it first.
    auto *title = new CTitleWidget(window);
    title->SetTitle(QObject::tr("Camera wall"));
    title->setTitleAlignment(Qt::AlignCenter);
    title->SetOpenDoubleClickEnable(true);
    title->SetLayoutContentsMargins(8, 0, 4, 0);
    auto *maximise = titleButton("dialog_max", QObject::tr("Maximise"), title);
    auto *close = titleButton("dialog_close", QObject::tr("Close"), title);
    title->AddWidget(maximise);
    title->AddWidget(close);
    // The click goes to the title bar and not to the window, so the button takes the title bar's
    // own way of changing the size.
    QObject::connect(maximise, &QToolButton::clicked, title, &CFancyTitle::OnWidgetSizeChange);
    // An embedded widget has no window of its own to close; with this connection, the button would
    // hide the preview inside the page.
    if (window->isWindow())
        QObject::connect(close, &QToolButton::clicked, window, &QWidget::close);
    layout->addWidget(title);
    return title;
}

QWidget *createDemoWindow(QWidget *page)
{
    // Qt::Window makes this a window of its own although it has a parent; the parent still decides
    // its lifetime. The caller gets it hidden and has to show it.
    auto *window = new CWidget(page, Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(QObject::tr("Camera wall"));
    window->setMinimumSize(320, 200);
    window->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addTitleBar(window, layout);
    auto *text = new QLabel(QObject::tr("Drag the title bar to move the window, a border to resize it; "
                                        "double-click the title to maximise or restore it."), window);
    text->setWordWrap(true);
    text->setMargin(16);
    text->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(text, 1);
    window->resize(480, 300);

    // The shadow is a second top-level widget tied to the window by setWidget. It starts hidden,
    // as the window does.
    auto *shadow = new CShadowWidget(page, Qt::Tool);
    shadow->setWidget(window, 4);
    shadow->setShadowMode(CShadowWidget::ShadowSet1);
    shadow->hide();
    return window;
}

QWidget *createWindowsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Frameless windows"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);
    auto *text = new QLabel(QObject::tr("A frameless window resizes from its borders, moves by its own title bar "
                                        "and carries the theme's drop shadow."), page);
    text->setObjectName(QStringLiteral("GalleryText"));
    text->setWordWrap(true);
    layout->addWidget(text);

    // The title bar as it looks inside a window.
    auto *preview = new QWidget(page);
    preview->setFixedWidth(640);
    auto *previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    // The preview sits in the page's layout, so dragging its title bar must not move it.
    addTitleBar(preview, previewLayout)->SetOpenWidgetMoveEnable(false);
    layout->addWidget(preview, 0, Qt::AlignLeft);

    auto *open = new CPushButton(QObject::tr("Open a window"), page);
    open->setObjectName(QStringLiteral("GalleryButton"));
    // The lambda holds its own copy of this pointer and keeps the window there from one click to
    // the next, hence mutable. QPointer turns null when the window is destroyed, so the next click
    // makes a new one instead of using a dangling pointer.
    QPointer<QWidget> window;
    QObject::connect(open, &QPushButton::clicked, page, [page, window]() mutable {
        if (!window)
            window = createDemoWindow(page);
        // show() does nothing for a window that is already visible; the two calls after it bring
        // one that lies behind others to the front and give it the focus.
        window->show();
        window->raise();
        window->activateWindow();
    });
    layout->addWidget(open, 0, Qt::AlignLeft);

    // A panel that can fill the screen, and the hint it shows there.
    auto *panel = new CFullScreenWidget(page);
    panel->setObjectName(QStringLiteral("GalleryFullScreenPanel"));
    panel->setFixedSize(480, 120);
    auto *panelLayout = new QVBoxLayout(panel);
    auto *panelText = new QLabel(QObject::tr("A video area that can leave the window to fill the screen; "
                                             "there it shows how to leave full screen:"), panel);
    panelText->setWordWrap(true);
    panelLayout->addWidget(panelText);
    auto *hint = new CFullScreenHint(panel);
    panelLayout->addWidget(hint);
    layout->addWidget(panel, 0, Qt::AlignLeft);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("window"), Gallery::clickOpener(open));
    // value(0) returns a null pointer when no button is found, where first() would fail on an
    // empty list.
    Gallery::addPopup(page, QObject::tr("title button tip"),
                      Gallery::hoverOpener(preview->findChildren<CToolButton *>().value(0)));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(30, "Windows", createWindowsPage);
