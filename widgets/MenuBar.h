#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QMenuBar>

namespace Tovalin {

// A menu bar whose empty area lets presses, moves and releases through to
// its parent, so a frameless window can still be dragged there.
class TOVALIN_EXPORT CMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit CMenuBar(QWidget *parent = nullptr);
    ~CMenuBar() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_passingThrough;
};

} // namespace Tovalin
