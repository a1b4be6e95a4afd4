#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QSpinBox>

namespace Tovalin {

class CIconPushButton;
class CSpinBoxButtons;

// An integer spin box with the library's own step buttons (style-sheet hooks
// "m_SpinUpButton" and "m_SpinDownButton"). It takes any optionally signed
// digits as text and pulls an out-of-range number back into the range on
// Enter or when the field loses focus.
class TOVALIN_EXPORT CSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget *parent = nullptr);
    ~CSpinBox() override;

    CIconPushButton *upButton() const;
    CIconPushButton *downButton() const;
    CSpinBoxButtons *buttons() const;

signals:
    // The text after each edit, after Enter and after leaving the field.
    void textChanged(const QString &text);

protected slots:
    void onValueChanged(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void updateButtonState();

private:
    void pullIntoRange();

    CSpinBoxButtons *m_pButtons;
};

} // namespace Tovalin
