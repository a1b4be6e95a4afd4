/*
 * Installs a handler that records each file dialog request and returns the stored answer.
 */
#include "common/FileDialogAnswerer.h"

namespace Tovalin {
namespace Test {

FileDialogAnswerer::~FileDialogAnswerer()
{
    stop();
}

void FileDialogAnswerer::answerWith(const QStringList &answer)
{
    m_answer = answer;
    // The lambda holds this, so the destructor must call stop before the members go.
    SetFileDialogHandler([this](const FileDialogRequest &request) {
        m_requests.append(request);
        return m_answer;
    });
}

void FileDialogAnswerer::stop()
{
    SetFileDialogHandler({});
}

const QList<FileDialogRequest> &FileDialogAnswerer::requests() const
{
    return m_requests;
}

void FileDialogAnswerer::clearRequests()
{
    m_requests.clear();
}

} // namespace Test
} // namespace Tovalin
