#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QScrollBar>

namespace Tovalin {

// A scroll bar that carries the dynamic property "ZelIsHover" while the
// pointer is over it, so style sheets can give a hovered bar its own look:
//
//     Tovalin--CScrollBar[ZelIsHover="true"] { ... }
class TOVALIN_EXPORT CScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CScrollBar(QWidget *parent = nullptr);
    CScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~CScrollBar() override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHoverMark(bool hovered);
};

} // namespace Tovalin
