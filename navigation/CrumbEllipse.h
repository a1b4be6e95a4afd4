// Internal header: not installed, not part of the library's interface.
#pragma once

#include "Button/IconPushButton.h"

namespace Tovalin {

// The button that stands for the folded titles of CCrumb.
class CCrumbEllipse : public CIconPushButton
{
    Q_OBJECT
public:
    explicit CCrumbEllipse(QWidget *parent = nullptr);

signals:
    void enterEllipse();
    void leaveEllipse();
    void pressEllipse();
    void releaseEllipse();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace Tovalin
