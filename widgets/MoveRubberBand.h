#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QRubberBand>

namespace Tovalin {

// The outline a title bar drags in place of its window: a translucent grey
// frame with a clear inside.
class TOVALIN_EXPORT CMoveRubberBand : public QRubberBand
{
    Q_OBJECT
public:
    explicit CMoveRubberBand(QRubberBand::Shape shape, QWidget *parent = nullptr);
    ~CMoveRubberBand() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace Tovalin
