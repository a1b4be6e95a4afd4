#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QRubberBand>

namespace Tovalin {

// A selection band painted as a light grey translucent area with a thin frame.
class TOVALIN_EXPORT CRubberBand : public QRubberBand
{
    Q_OBJECT
public:
    explicit CRubberBand(QRubberBand::Shape shape, QWidget *parent = nullptr);
    ~CRubberBand() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Tovalin
