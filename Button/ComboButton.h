#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

namespace Tovalin {

class CPushButton;

// A split button: a text part and a square icon part joined in one frame.
// The host connects and styles the halves ("m_ComboButton_left",
// "m_ComboButton_right").
class TOVALIN_EXPORT CComboButton : public QFrame
{
    Q_OBJECT

public:
    explicit CComboButton(QWidget *parent = nullptr);

    void SetLText(const QString &text);
    void LoadRIcon(const QIcon &icon);
    CPushButton *GetLButton() const;
    CPushButton *GetRButton() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CPushButton *m_leftButton;
    CPushButton *m_rightButton;
};

} // namespace Tovalin
