#pragma once

#include "widgets/ValidateLineEdit.h"

namespace Tovalin {

// A validating line edit that refuses the apostrophe as well.
class TOVALIN_EXPORT CValidateLineEditEx : public CValidateLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEditEx(QWidget *parent = nullptr);
    ~CValidateLineEditEx() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

} // namespace Tovalin
