/*
 * Shows the snapshot dialog, the print dialog and the splash screen, each behind a button, with a
 * still picture of the splash below. Both dialogs work on one sample image, which is drawn and
 * saved in the temporary folder the first time a click asks for it. The snapshot dialog and the
 * splash stay open beside the gallery and delete themselves on close, while the print dialog is
 * modal and lives only for the length of its handler.
 */
#include "GalleryPage.h"
#include "PicturePreview.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "dialogs/PrintCaptureDialog.h"
#include "dialogs/SnapShotDialog.h"
#include "dialogs/SplashScreen.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// A capture the dialogs can show, written once into the temporary folder.
QString sampleCapture()
{
    // The name is fixed, so each call gives the same path and both dialogs share the file. An
    // existing file is used as it is: after a change to the drawing below, the old file has to be
    // deleted before the new picture appears.
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("tovalin-gallery-snapshot.png"));
    if (!QFile::exists(path)) {
        QImage image(960, 540, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 0, 540);
        sky.setColorAt(0, QColor(90, 130, 170));
        sky.setColorAt(1, QColor(40, 50, 60));
        // Covers the whole image, which matters because a new QImage holds undefined pixels. Later
        // fills go over earlier ones: the ground starts at y 380, and the red block, from 260 to
        // 400, overlaps it by 20 pixels.
        painter.fillRect(image.rect(), sky);
        painter.fillRect(QRect(0, 380, 960, 160), QColor(60, 60, 55));
        painter.fillRect(QRect(380, 260, 220, 140), QColor(170, 60, 50));
        // Painting ends before the image is saved, so the file gets the finished picture.
        painter.end();
        image.save(path);
    }
    return path;
}

// Renders a splash screen that is never shown into a pixmap, which gives the page a still picture
// without opening a window.
QPixmap splashPicture()
{
    QPixmap backdrop(400, 360);
    backdrop.fill(QColor(12, 13, 14));
    CSplashScreen splash(nullptr, backdrop, Qt::WindowFlags(), 1.0);
    splash.SetMessageInfo(QObject::tr("Loading the device tree..."));
    QPixmap shown(backdrop.size());
    // A new pixmap has undefined content; the fill keeps stray pixels out of places the splash
    // leaves unpainted.
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    splash.render(&painter);
    return shown;
}

QWidget *createCapturePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Snapshots, printing and the splash screen"), "GalleryTitle", page, layout);
    addText(QObject::tr("Draw on a capture and save it as JPEG, print a capture report through the print "
                        "dialog, and the start-up picture with its status line."),
            "GalleryText", page, layout);

    auto *buttons = new QHBoxLayout;
    QWidget *window = page;
    auto *snapshot = new CPushButton(QObject::tr("Snapshot"), page);
    QObject::connect(snapshot, &QPushButton::clicked, page, [window]() {
        // Lives on the heap because show returns at once; WA_DeleteOnClose frees it later. Another
        // click before that opens a second dialog.
        auto *dialog = new CSnapShotDialog(window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetSnapFile(sampleCapture());
        dialog->show();
    });
    buttons->addWidget(snapshot);
    auto *print = new CPushButton(QObject::tr("Print capture"), page);
    QObject::connect(print, &QPushButton::clicked, page, [window]() {
        // On the stack, since exec returns only once the dialog is closed. Name, time and picture
        // are set before LoadPrint is called.
        CPrintCaptureDialog dialog(window);
        dialog.SetName(QObject::tr("North gate"));
        dialog.SetTime(QDateTime::currentDateTime().toString(Qt::ISODate));
        dialog.SetPixmapPath(sampleCapture());
        dialog.LoadPrint();
        dialog.exec();
    });
    buttons->addWidget(print);
    auto *startUp = new CPushButton(QObject::tr("Start-up picture"), page);
    QObject::connect(startUp, &QPushButton::clicked, page, [startUp]() {
        QPixmap backdrop(400, 360);
        backdrop.fill(QColor(12, 13, 14));
        // The window flags make it a window of its own although the button is its parent; the
        // parent only ties its lifetime to the page.
        auto *splash = new CSplashScreen(startUp, backdrop, Qt::WindowStaysOnTopHint | Qt::SplashScreen, 1.0);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->SetMessageInfo(QObject::tr("Loading the device tree..."));
        splash->show();
    });
    buttons->addWidget(startUp);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto *splash = new Gallery::PicturePreview(splashPicture, page);
    layout->addWidget(splash, 0, Qt::AlignLeft);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("snapshot"), Gallery::clickOpener(snapshot));
    Gallery::addPopup(page, QObject::tr("print capture"), Gallery::clickOpener(print));
    // The extra function closes the widget it is given; its parameter hides the preview of the
    // same name. As the splash has WA_DeleteOnClose, its pointer must not be used after closing.
    Gallery::addPopup(page, QObject::tr("start-up picture"), Gallery::clickOpener(startUp),
                      [](QWidget *splash) { splash->close(); });
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(92, "Snapshots and printing", createCapturePage);
