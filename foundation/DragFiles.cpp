#include "foundation/DragFiles.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>

namespace Tovalin {

QStringList GetDragFiles(const QMimeData *mimeData)
{
    QStringList files;
    if (!mimeData)
        return files;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

} // namespace Tovalin
