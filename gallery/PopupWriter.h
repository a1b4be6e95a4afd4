#pragma once

#include "GalleryPage.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>

#include <functional>

class QWidget;

namespace Gallery {

// What opening one pop-up gave: its picture over what lies beneath it on the
// screen (the gallery window, the pop-up's own shadow), and the class of its window.
struct PopupShot
{
    QPixmap picture;
    QString windowClass;
    bool opened() const { return !picture.isNull(); }
};

// Opens the pop-up as a user does, takes its picture from the screen once it
// has settled and closes it again, also when opening runs a nested event loop
// (a menu, a modal dialog). backdrop is the window the pop-up opens over;
// inspect, when given, sees every window the pop-up opened before it closes.
PopupShot shootPopup(const PagePopup &popup, QWidget *backdrop,
                     const std::function<void(QWidget *window)> &inspect = {});

} // namespace Gallery
