#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace Tovalin {

// Every file dialog of the library goes through RunFileDialog, so a host (or
// a test) can answer it without a modal dialog by installing a handler.
struct FileDialogRequest
{
    enum Kind { SaveFile, OpenFile, ExistingDirectory, OpenFiles };
    Kind kind = OpenFile;
    QWidget *parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    // SaveFile only: false when the caller asks about an existing file itself,
    // so the user is never asked twice.
    bool confirmOverwrite = true;
};

// An empty list means the dialog was cancelled; single-path kinds give one entry.
using FileDialogHandler = std::function<QStringList(const FileDialogRequest &)>;

// Installs a handler in place of Qt's dialogs; an empty one restores them.
TOVALIN_EXPORT void SetFileDialogHandler(const FileDialogHandler &handler);
TOVALIN_EXPORT QStringList RunFileDialog(const FileDialogRequest &request);

} // namespace Tovalin
