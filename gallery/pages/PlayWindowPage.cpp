/*
 * Builds a gallery page with two mock video windows of different widths next to a dial for an
 * observed area. createPlayWindowPage gets each window from createPlayWindow, which sizes its
 * buttons first and then hands them to the toolbar in groups. The code plays the host as well: it
 * answers the volume button's mute requests and prints the dial's values in a caption. The pop-up
 * entries at the end search the finished windows for the button to click.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/ToolButton.h"
#include "foundation/IconFontLoader.h"
#include "videolayout/ObservedWidget.h"
#include "videolayout/PlayWndToolBar.h"
#include "videolayout/VolumeButton.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The width follows the text as the theme draws it, while the height is fixed at 26 to match the
// volume and close buttons. The size is taken once, so a longer text set later would not widen the
// button.
QToolButton *textButton(const QString &text, QWidget *parent)
{
    auto *button = new CToolButton(parent);
    button->setText(text);
    // Measured under the theme: the toolbar places its buttons by their widths.
    button->ensurePolished();
    button->setFixedSize(button->sizeHint().width(), 26);
    return button;
}

// A dark stand-in for a video picture with the toolbar along its bottom.
QWidget *createPlayWindow(const QString &caption, int width, QWidget *parent)
{
    auto *window = new QFrame(parent);
    window->setObjectName(QStringLiteral("GalleryPlayWindow"));
    window->setStyleSheet(QStringLiteral("QFrame#GalleryPlayWindow { background-color: #202830; }"
                                         "QLabel#GalleryPlayWindowName { color: #c8d0d8; }"));
    // The width is the minimum, and below 360 it is the maximum too: 260 locks the window at 260,
    // while 360 lets it start there and grow with the page.
    window->setMinimumSize(width, 220);
    if (width < 360)
        window->setMaximumWidth(width);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(caption, window);
    name->setObjectName(QStringLiteral("GalleryPlayWindowName"));
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name, 1);

    auto *toolBar = new CPlayWndToolBar(window, 1);
    toolBar->setFixedHeight(36);
    QList<QWidget *> right;
    right << textButton(QObject::tr("Snapshot"), toolBar) << textButton(QObject::tr("Record"), toolBar)
          << textButton(QObject::tr("Zoom"), toolBar) << textButton(QObject::tr("Talk"), toolBar)
          << textButton(QObject::tr("Stream"), toolBar);

    auto *volume = new CVolumeButton(toolBar);
    volume->setFixedSize(26, 26);
    volume->setIconSize(QSize(18, 18));
    // The sound glyphs come from the theme.
    volume->SetVolumeValue(40000);
    // The host answers the mute requests.
    QObject::connect(volume, &CVolumeButton::SignalSoundOpened, volume, [volume](bool opened) {
        opened ? volume->OpenSound() : volume->CloseSound();
    });
    // Prepending puts the volume button ahead of the text buttons, so the group is handed over as
    // volume, Snapshot, Record, Zoom, Talk, Stream.
    right.prepend(volume);

    auto *close = new CToolButton(toolBar);
    close->setFixedSize(26, 26);
    CIconFontLoader::Instance().SetIcon(close, QChar(0xE6E7), QObject::tr("Close"), true);
    QList<QWidget *> trailing{close};
    QList<QWidget *> left;
    // Each button has its fixed size by now, which the toolbar needs to work out what fits. The
    // left group is passed empty.
    toolBar->AddWidgets(left, right, trailing);
    layout->addWidget(toolBar);
    return window;
}

QWidget *createPlayWindowPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Play-window controls"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("The toolbar keeps what fits in its row and moves the rest into the "
                                 "\"More\" pop-up; narrow the window to see it. A press on the volume "
                                 "button opens its slider; the mute button asks the host, which answers. "
                                 "On the dial, drag to turn and size the field of view, and use the "
                                 "wheel to open or close it."),
                     "GalleryText", page, layout);

    auto *row = new QHBoxLayout;
    QWidget *wide = createPlayWindow(QObject::tr("Camera 01 - Entrance"), 360, page);
    // The stretch of 1 gives spare row width to this window; the narrow one and the dial column
    // are added without a stretch.
    row->addWidget(wide, 1);
    // Too narrow for every button: the rest waits behind "More".
    QWidget *narrow = createPlayWindow(QObject::tr("Camera 02 - Yard"), 260, page);
    row->addWidget(narrow);

    auto *dialColumn = new QVBoxLayout;
    auto *dial = new CObservedWidget(page);
    dial->OnDrawObservedArea(60, 50, 6.0);
    auto *readout = new QLabel(page);
    readout->setObjectName(QStringLiteral("GalleryCaption"));
    auto showParams = [readout](int direction, int angle, double radius) {
        readout->setText(QObject::tr("Direction %1, angle %2, radius %3")
                             .arg(direction)
                             .arg(angle)
                             .arg(radius, 0, 'f', 1));
    };
    // The signal is connected after the dial got its values, so the first text is written by hand
    // and must repeat the numbers passed to OnDrawObservedArea. It reads "Direction 60, angle 50,
    // radius 6.0".
    showParams(60, 50, 6.0);
    QObject::connect(dial, &CObservedWidget::SignalParamChange, readout, showParams);
    dialColumn->addWidget(dial);
    dialColumn->addWidget(readout);
    dialColumn->addStretch();
    row->addLayout(dialColumn);
    layout->addLayout(row);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("volume"), Gallery::actionOpener([wide] {
        if (auto *volume = wide->findChild<CVolumeButton *>())
            Gallery::clickAt(volume, volume->rect().center());
    }));
    Gallery::addPopup(page, QObject::tr("More"), Gallery::actionOpener([narrow] {
        // The button is found by its object name at any depth below the window. If the name stops
        // matching, findChild returns null and the opener quietly clicks nothing.
        if (auto *more = narrow->findChild<QWidget *>(QStringLiteral("m_pBtnExtend")))
            Gallery::clickAt(more, more->rect().center());
    }));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(240, "Play-window controls", createPlayWindowPage);
