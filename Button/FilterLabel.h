#pragma once

#include "Button/CheckBox.h"

namespace Tovalin {

// A check box shaped as a filter chip: 28 pixels high, filled, its text
// padded by 8 pixels each side, never wider than 200 pixels (longer texts
// are elided).
class TOVALIN_EXPORT CFilterLabel : public CCheckBox
{
    Q_OBJECT

public:
    explicit CFilterLabel(QWidget *parent = nullptr);
    explicit CFilterLabel(const QString &text, QWidget *parent = nullptr);

    void setExpand(bool expand, int maxWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void expandWidth() override;

private:
    void init();
};

} // namespace Tovalin
