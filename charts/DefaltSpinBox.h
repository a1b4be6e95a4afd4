#pragma once

#include "charts/SpinBox.h"
#include "foundation/Global.h"

namespace Tovalin {

// A CSpinBox that takes decimal input, rounds it to the nearest integer
// (halves upward) and prints plain integers without group separators.
class TOVALIN_EXPORT CDefaltSpinBox : public CSpinBox
{
    Q_OBJECT
public:
    explicit CDefaltSpinBox(QWidget *parent = nullptr);
    ~CDefaltSpinBox() override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
};

} // namespace Tovalin
