#include "widgets/ValidateTextEdit.h"

#include "widgets/FileNameCharacters_p.h"
#include "widgets/TextLimit.h"
#include "widgets/ToolTip.h"

namespace Tovalin {

CValidateTextEdit::CValidateTextEdit(QWidget *parent)
    : CTextEdit(parent)
    , m_ownCodec(textCodec())
{
}

CValidateTextEdit::~CValidateTextEdit() = default;

void CValidateTextEdit::SetMaxTextLength(int bytes)
{
    m_ownMaxLength = bytes;
}

int CValidateTextEdit::maxTextLength() const
{
    return m_ownMaxLength;
}

void CValidateTextEdit::OnTextChanged()
{
    checkText();
}

bool CValidateTextEdit::correctText(QString &text, int &cursor)
{
    // Forbidden characters first, so they take no room under the limit.
    // The whole text is examined: a paste can bring them anywhere.
    bool putBack = false;
    if (FileNameCharacters::containsForbidden(text)) {
        const QString forbidden = FileNameCharacters::forbidden();
        QString kept;
        kept.reserve(text.size());
        int movedCursor = cursor;
        for (int i = 0; i < text.size(); ++i) {
            if (forbidden.contains(text.at(i))) {
                if (i < cursor)
                    --movedCursor;
            } else {
                kept.append(text.at(i));
            }
        }
        text = kept;
        cursor = movedCursor;
        putBack = true;
        // Only a field on screen can point its bubble at the input.
        if (isVisible())
            CToolTip::showText(FileNameCharacters::message(), this, CToolTip::AboveLeft, 0);
    }
    if (m_ownMaxLength >= 0) {
        const TextLimitCut cut = CutToByteLimit(text, cursor, m_ownMaxLength, m_ownCodec);
        text = cut.text;
        cursor = cut.cursor;
        putBack = true;
    }
    return CTextEdit::correctText(text, cursor) || putBack;
}

} // namespace Tovalin
