#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>

class QPainter;
class QRect;

namespace Tovalin {

// Paints the panel of a shadow frame whose content is not a plain rounded
// rectangle (a bubble with an arrow, for instance), so the shadow takes the
// content's own outline.
class TOVALIN_EXPORT CShadowDrawDelegate : public QObject
{
    Q_OBJECT
public:
    explicit CShadowDrawDelegate(QObject *parent = nullptr);
    ~CShadowDrawDelegate() override;

    // Paints the panel's area rect with painter.
    virtual void draw(QPainter *painter, const QRect &rect) = 0;
};

} // namespace Tovalin
