#include "foundation/FileDragFilter.h"

#include "foundation/DragFiles.h"

#include <QtGui/QDropEvent>

namespace Tovalin {

CFileDragFilter::CFileDragFilter(QObject *parent)
    : QObject(parent)
{
}

bool CFileDragFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (!GetDragFiles(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        drop->acceptProposedAction();
        emit SignalDragFileList(GetDragFiles(drop->mimeData()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tovalin
