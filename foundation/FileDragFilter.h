#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace Tovalin {

// Installed as event filter on a widget that accepts drops, it takes drags
// that carry local files and reports dropped files by signal.
class TOVALIN_EXPORT CFileDragFilter : public QObject
{
    Q_OBJECT
public:
    explicit CFileDragFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void SignalDragFileList(QStringList strFileList);
};

} // namespace Tovalin
