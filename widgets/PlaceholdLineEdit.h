#pragma once

#include "widgets/LineEdit.h"

namespace Tovalin {

// A line edit whose placeholder doubles as its tool tip while it is empty;
// with the focus it shows a tool tip of its own (SetToolTips).
class TOVALIN_EXPORT CPlaceholdLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CPlaceholdLineEdit(QWidget *parent = nullptr);
    ~CPlaceholdLineEdit() override;

    // Sets Qt's placeholder and the tool tip.
    void setPlaceholderText(const QString &text);
    // The tool tip while the field has the focus.
    void SetToolTips(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_focusToolTip;
};

} // namespace Tovalin
