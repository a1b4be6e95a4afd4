#pragma once

#include "widgets/TextEdit.h"

namespace Tovalin {

// A text edit with a byte limit of its own that refuses the characters file
// names cannot hold (/ * \ : ? < > | "), with or without a limit: a forbidden
// character that comes in is removed again and a bubble says why.
class TOVALIN_EXPORT CValidateTextEdit : public CTextEdit
{
    Q_OBJECT
public:
    explicit CValidateTextEdit(QWidget *parent = nullptr);
    ~CValidateTextEdit() override;

    // Its own maximum in bytes of the GUI codec; the base limit is untouched.
    void SetMaxTextLength(int bytes);
    int maxTextLength() const;

public slots:
    // Checks the current text again.
    void OnTextChanged();

protected:
    bool correctText(QString &text, int &cursor) override;

private:
    int m_ownMaxLength = -1;
    QTextCodec *m_ownCodec;
};

} // namespace Tovalin
