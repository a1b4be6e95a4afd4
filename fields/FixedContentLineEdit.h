#pragma once

#include "widgets/FancyLineEdit.h"

class QHBoxLayout;
class QLabel;

namespace Tovalin {

// A line edit with a fixed text shown before and/or after what the user
// types (a code before a number, a unit after it). The fixed texts are
// labels over the edit's ends; typed or pasted text that starts with the
// prefix or ends with the suffix loses them, so text() is only the variable
// part.
class TOVALIN_EXPORT CFixedContentLineEdit : public CFancyLineEdit
{
    Q_OBJECT
public:
    explicit CFixedContentLineEdit(QWidget *parent = nullptr);
    ~CFixedContentLineEdit() override;

    void SetLabelText(CFancyLineEdit::Side side, QString text);
    // Does nothing on a side whose label never had text.
    void SetLabelVisible(CFancyLineEdit::Side side, bool visible);
    bool IsLabelVisible(CFancyLineEdit::Side side) const;
    // Takes effect at the next SetLabelText.
    void SetLabelMargin(CFancyLineEdit::Side side, int margin);

private slots:
    void onTextChanged(QString text);

private:
    QLabel *label(CFancyLineEdit::Side side) const;

    QLabel *m_leftLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
    int m_leftMargin = 8;
    int m_rightMargin = 8;
    // Set only while the slot writes the stripped text back.
    bool m_stripping = false;
    QHBoxLayout *m_labelLayout = nullptr;
};

} // namespace Tovalin
