#include "widgets/TextEdit.h"

#include "foundation/Initialization.h"
#include "widgets/ForbiddenCursorGuard.h"
#include "widgets/ScrollBarDelegate.h"
#include "widgets/TextLimit.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QStyleOptionFrame>

namespace Tovalin {

CTextEdit::CTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    init();
}

CTextEdit::CTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(parent)
{
    init();
    setPlainText(text);
}

CTextEdit::~CTextEdit() = default;

void CTextEdit::init()
{
    // A plain-text field: pasted rich text arrives as its plain text.
    setAcceptRichText(false);
    m_delegate = new CScrollBarDelegate(this);
    setFixedHeight(92);
    setTabChangesFocus(true);
    m_codec = GetGuiTextCodec();
    new CForbiddenCursorGuard(this);
    connect(this, &QTextEdit::textChanged, this, &CTextEdit::OnTextChanged);
}

void CTextEdit::SetMaxTextLength(int bytes)
{
    m_maxLength = bytes;
}

int CTextEdit::maxTextLength() const
{
    return m_maxLength;
}

QTextCodec *CTextEdit::textCodec() const
{
    return m_codec;
}

void CTextEdit::setScrollBarBackMargin(int margin)
{
    if (m_delegate)
        m_delegate->setTailMargin(Qt::Vertical, margin);
}

CScrollBarDelegate *CTextEdit::scrollBarDelegate() const
{
    return m_delegate;
}

QColor CTextEdit::textEditNormalColor() const
{
    return m_normalColor;
}

void CTextEdit::setTextEditNormalColor(const QColor &color)
{
    m_normalColor = color;
}

QColor CTextEdit::textEditFocusColor() const
{
    return m_focusColor;
}

void CTextEdit::setTextEditFocusColor(const QColor &color)
{
    m_focusColor = color;
}

QColor CTextEdit::fieldTextEditCountWarnColor() const
{
    return m_countWarnColor;
}

void CTextEdit::setFieldTextEditCountWarnColor(const QColor &color)
{
    m_countWarnColor = color;
}

void CTextEdit::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    emit SignalMousePress();
}

void CTextEdit::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    applyTextColor();
    emit SignalFocusIn();
}

void CTextEdit::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    applyTextColor();
    emit SignalFousOut(toPlainText());
}

void CTextEdit::paintEvent(QPaintEvent *event)
{
    applyTextColor();
    QTextEdit::paintEvent(event);
}

void CTextEdit::applyTextColor()
{
    QStyleOptionFrame option;
    option.initFrom(this);
    const QColor color = (option.state & QStyle::State_HasFocus) ? m_focusColor : m_normalColor;
    // Only a real change: a new palette schedules another paint.
    if (color.isValid() && palette().color(QPalette::Active, QPalette::Text) != color) {
        QPalette changed = palette();
        changed.setColor(QPalette::Active, QPalette::Text, color);
        setPalette(changed);
    }
}

bool CTextEdit::correctText(QString &text, int &cursor)
{
    if (m_maxLength < 0)
        return false;
    const TextLimitCut cut = CutToByteLimit(text, cursor, m_maxLength, m_codec);
    text = cut.text;
    cursor = cut.cursor;
    // Put back on every change while a limit is set, cut or not.
    return true;
}

void CTextEdit::checkText()
{
    QString text = toPlainText();
    int cursor = textCursor().position();
    if (correctText(text, cursor))
        putBackText(text, cursor);
    emit SignalTextChanged(text);
}

void CTextEdit::putBackText(const QString &text, int cursor)
{
    m_puttingBack = true;
    // Plain text: a typed "<b>x</b>" stays as typed.
    setPlainText(text);
    m_puttingBack = false;
    QTextCursor moved = textCursor();
    moved.setPosition(qBound(0, cursor, text.size()));
    setTextCursor(moved);
}

void CTextEdit::OnTextChanged()
{
    if (!m_puttingBack)
        checkText();
}

} // namespace Tovalin
