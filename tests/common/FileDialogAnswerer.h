#pragma once

#include "foundation/FileDialogs.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace Tovalin {
namespace Test {

// Stands in for the user at the library's file dialogs: once answerWith has
// run, every dialog is answered with the given paths (empty: cancelled)
// instead of opening, and its request is recorded. The dialogs open for real
// again after stop() or when the answerer goes.
class FileDialogAnswerer
{
public:
    FileDialogAnswerer() = default;
    ~FileDialogAnswerer();
    FileDialogAnswerer(const FileDialogAnswerer &) = delete;
    FileDialogAnswerer &operator=(const FileDialogAnswerer &) = delete;

    void answerWith(const QStringList &answer);
    void stop();
    const QList<FileDialogRequest> &requests() const;
    void clearRequests();

private:
    QList<FileDialogRequest> m_requests;
    QStringList m_answer;
};

} // namespace Test
} // namespace Tovalin
