#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A button that looks like a hyperlink: the text takes the link colours of
// its mode and is underlined while the pointer is over it or pressing it.
class TOVALIN_EXPORT CLinkButton : public CPushButton
{
    Q_OBJECT

public:
    enum Mode
    {
        DefaultMode = 0,
        InfoMode = 1,
        VisitedMode = 2
    };
    Q_ENUM(Mode)

    explicit CLinkButton(QWidget *parent = nullptr);

    void setMode(CLinkButton::Mode mode);
    CLinkButton::Mode mode() const;
    // Where the underline starts; the text itself stays where the style puts it.
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Mode m_mode;
    Qt::Alignment m_textAlignment;
};

} // namespace Tovalin
