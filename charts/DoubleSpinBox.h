#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QDoubleSpinBox>

namespace Tovalin {

class CIconPushButton;
class CSpinBoxButtons;

// The floating-point spin box with the library's step buttons; it keeps Qt's
// own validation and pulls an out-of-range number back into the range on
// Enter or when the field loses focus.
class TOVALIN_EXPORT CDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget *parent = nullptr);
    ~CDoubleSpinBox() override;

    CIconPushButton *upButton() const;
    CIconPushButton *downButton() const;
    CSpinBoxButtons *buttons() const;

signals:
    void textChanged(const QString &text);

protected slots:
    void onValueChanged(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void updateButtonState();

private:
    void pullIntoRange();

    CSpinBoxButtons *m_pButtons;
};

} // namespace Tovalin
