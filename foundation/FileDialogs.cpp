#include "foundation/FileDialogs.h"

#include <QtWidgets/QFileDialog>

namespace Tovalin {

namespace {

FileDialogHandler &installedHandler()
{
    static FileDialogHandler s_handler;
    return s_handler;
}

QStringList runQtDialog(const FileDialogRequest &request)
{
    QString single;
    switch (request.kind) {
    case FileDialogRequest::SaveFile:
        single = QFileDialog::getSaveFileName(request.parent, request.caption, request.directory, request.filter,
                                              nullptr,
                                              request.confirmOverwrite ? QFileDialog::Options()
                                                                       : QFileDialog::DontConfirmOverwrite);
        break;
    case FileDialogRequest::OpenFile:
        single = QFileDialog::getOpenFileName(request.parent, request.caption, request.directory, request.filter);
        break;
    case FileDialogRequest::ExistingDirectory:
        single = QFileDialog::getExistingDirectory(request.parent, request.caption, request.directory,
                                                   QFileDialog::ShowDirsOnly);
        break;
    case FileDialogRequest::OpenFiles:
        return QFileDialog::getOpenFileNames(request.parent, request.caption, request.directory, request.filter);
    }
    return single.isEmpty() ? QStringList() : QStringList(single);
}

} // namespace

void SetFileDialogHandler(const FileDialogHandler &handler)
{
    installedHandler() = handler;
}

QStringList RunFileDialog(const FileDialogRequest &request)
{
    const FileDialogHandler &handler = installedHandler();
    return handler ? handler(request) : runQtDialog(request);
}

} // namespace Tovalin
