/*
 * A line edit with two layers of its own: a label that stands in for the placeholder, and an
 * optional border painted over the base class's output. Changes of text, enabled state and
 * input-method composition end in setTipShown(), which decides whether the label is visible.
 * Changes of size, margin and direction end in updateTipLabel(), which places the label and elides
 * again from the full text. setModelColor() stores the state colours and the mask that
 * paintEvent() reads to choose between style sheet and painted border.
 */
#include "widgets/LineEdit.h"

#include "Label/Label.h"
#include "foundation/CustomBorder.h"
#include "widgets/ForbiddenCursorGuard.h"
#include "widgets/ToolTip.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionFrame>

namespace Tovalin {

namespace {

// setModelColor() finds and removes this rule by exact text, so it must go in and come out as the
// same string. The "--" stands for "::" in a style sheet's class names.
const QString kBorderOffRule = QStringLiteral("Tovalin--CLineEdit{border:none;}");
const int kPlaceholderIndent = 8;

} // namespace

CLineEdit::CLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_tipLabel(new CLabel(this))
    , m_border(new CCustomBorder(this))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedHeight(32);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    // Clicks on the placeholder belong to the field.
    m_tipLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::onEditingFinished);
    connect(this, &QLineEdit::textChanged, this, &CLineEdit::onTextChanged);
    // Alignment comes first: updateTipLabel() reads it to choose the side of the indent.
    applyAlignment(layoutDirection());
    updateTipLabel();
    setTipShown(true);
    m_border->setDrawBorderWidget(this);
    new CForbiddenCursorGuard(this);
}

CLineEdit::~CLineEdit() = default;

// Colours add up over calls, the mask does not: after (NormalColor, grey) and (FocusColor, blue)
// both colours are stored, but styleState() returns 2.
void CLineEdit::setModelColor(int mask, QColor color)
{
    m_colorMask = mask;
    QString sheet = styleSheet();
    // The two whole values are compared before single bits are tested, because 47 and 31 both
    // contain the four colour bits (15). Tested bit by bit, StyleSheetBorder would overwrite all
    // the colours.
    if (mask == StyleSheetBorder) {
        sheet.remove(kBorderOffRule);
    } else {
        // Repeated calls must not pile up copies of the rule.
        if (!sheet.contains(kBorderOffRule))
            sheet.append(kBorderOffRule);
        if (mask == AllColors) {
            m_normalColor = m_disabledColor = m_focusColor = m_hoverColor = color;
        } else {
            if (mask & NormalColor)
                m_normalColor = color;
            if (mask & DisabledColor)
                m_disabledColor = color;
            if (mask & FocusColor)
                m_focusColor = color;
            if (mask & HoverColor)
                m_hoverColor = color;
        }
    }
    setStyleSheet(sheet);
    repaint();
}

void CLineEdit::setPlaceholder(const QString &text)
{
    if (!m_tipLabel)
        return;
    m_tipLabel->SetText(text);
    // Passing the unchanged margin elides the new text; the call is virtual, so a subclass's
    // override runs as well.
    setPHTextMarginLeft(m_placeholderMarginLeft);
    // The new text may be empty or the old one may have been, so visibility is decided again.
    setTipShown(m_tipShown);
}

QString CLineEdit::placeholder() const
{
    return m_tipLabel ? m_tipLabel->text() : QString();
}

QString CLineEdit::fullPlaceholder() const
{
    return m_tipLabel ? m_tipLabel->GetText() : QString();
}

void CLineEdit::setPHTextMarginLeft(int margin)
{
    m_placeholderMarginLeft = margin;
    updateTipLabel();
}

int CLineEdit::getPHTextMarginLeft()
{
    return m_placeholderMarginLeft;
}

void CLineEdit::setPHTextMarginRight(int margin)
{
    m_placeholderMarginRight = margin;
    updateTipLabel();
}

void CLineEdit::ShowTooltip(const QString &text)
{
    CToolTip::showText(text, this, CToolTip::AboveLeft, 0);
}

void CLineEdit::setClickSelectionText(bool selectAll)
{
    m_clickSelectsAll = selectAll;
}

void CLineEdit::setMaxLineEditLength(int length)
{
    setMaxLength(length);
}

int CLineEdit::styleState() const
{
    return m_colorMask;
}

int CLineEdit::borderWidth() const
{
    return m_borderWidth;
}

void CLineEdit::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

int CLineEdit::borderRadius() const
{
    return m_borderRadius;
}

void CLineEdit::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

CCustomBorder *CLineEdit::customBorder() const
{
    return m_border;
}

// Opens a painter on the widget, so it may be called only during a paint event, after any other
// painter on the field has ended.
void CLineEdit::paintOwnBorder(const QColor &color)
{
    QPainter painter(this);
    CCustomBorder::st_boder_style style;
    style.width = m_borderWidth;
    style.radius = m_borderRadius;
    style.color = color;
    m_border->paintBorder(&painter, style, rect());
}

bool CLineEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutDirectionChange: {
        // The application's direction wins over one set on the field. setLayoutDirection() sends
        // this event again; by then the directions agree, which ends the recursion.
        const Qt::LayoutDirection direction = QApplication::layoutDirection();
        applyAlignment(direction);
        updateTipLabel();
        // Only when it differs: setting it pins the direction, and the field
        // would stop following the application.
        if (layoutDirection() != direction)
            setLayoutDirection(direction);
        break;
    }
    case QEvent::ToolTip:
        // The event ends here even with an empty tooltip, so it doesn't travel on to show a
        // parent's tip.
        if (!toolTip().isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTip(), this);
        return true;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void CLineEdit::applyAlignment(Qt::LayoutDirection direction)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    if (m_tipLabel)
        m_tipLabel->setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void CLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Sent after the base class has moved the cursor to the clicked place.
    emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // This applies to the release that ends a drag too: the part selected by dragging becomes the
    // whole text.
    if (m_clickSelectsAll)
        selectAll();
    QLineEdit::mouseReleaseEvent(event);
}

// The cursor moves before the base class runs, since QLineEdit selects everything on Tab focus and
// a later move would drop that selection.
void CLineEdit::focusInEvent(QFocusEvent *event)
{
    // A closing pop-up hands the focus back: keep where the user was.
    if (event->reason() != Qt::PopupFocusReason)
        setCursorPosition(text().size());
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

// Position 0 scrolls a long text back to its beginning. SignalFousOut goes out for every reason,
// pop-ups included.
void CLineEdit::focusOutEvent(QFocusEvent *event)
{
    // An opening pop-up (a suggestion list, a menu) only borrows the focus:
    // typing into the list and an Edit menu's Copy still need the cursor
    // and the selection where they were.
    if (event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
    QLineEdit::focusOutEvent(event);
    emit SignalFousOut(text());
}

void CLineEdit::enterEvent(QEvent *event)
{
    QLineEdit::enterEvent(event);
    update(); // a painted border takes its hover colour
}

void CLineEdit::leaveEvent(QEvent *event)
{
    QLineEdit::leaveEvent(event);
    update();
}

void CLineEdit::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the border lies on top.
    QLineEdit::paintEvent(event);
    if (m_colorMask == StyleSheetBorder)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QColor color;
    if (!(option.state & QStyle::State_Enabled)) {
        color = m_disabledColor;
    } else {
        color = m_normalColor;
        // Later tests win: a focused field under the pointer gets m_focusColor, not m_hoverColor.
        if (option.state & QStyle::State_MouseOver)
            color = m_hoverColor;
        if (option.state & QStyle::State_HasFocus)
            color = m_focusColor;
    }
    paintOwnBorder(color);
}

void CLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    updateTipLabel();
}

void CLineEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && m_tipLabel) {
        // A disabled field shows no placeholder; enabling it brings the placeholder back only if
        // there is no text.
        setTipShown(isEnabled() && text().isEmpty());
    }
    QLineEdit::changeEvent(event);
}

void CLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    // Text being composed is not yet part of text(), so without the preedit test the placeholder
    // would show through it.
    setTipShown(event->preeditString().isEmpty() && event->commitString().isEmpty() && text().isEmpty());
}

void CLineEdit::onEditingFinished()
{
    emit SignalEditingFinished(text());
}

void CLineEdit::onTextChanged(const QString &text)
{
    setTipShown(text.isEmpty());
}

void CLineEdit::setTipShown(bool shown)
{
    m_tipShown = shown;
    // Tests the full text, because the shown one may be shortened.
    if (m_tipLabel)
        m_tipLabel->setVisible(shown && !m_tipLabel->GetText().isEmpty());
}

void CLineEdit::updateTipLabel()
{
    if (!m_tipLabel)
        return;
    const bool rightAligned = alignment() & Qt::AlignRight;
    const int start = kPlaceholderIndent + m_placeholderMarginLeft;
    const int end = kPlaceholderIndent + m_placeholderMarginRight;
    // A 200 x 32 field with zero margins gives the label x = 8, y = 1 and 184 x 29 pixels; a left
    // margin of 20 moves it to x = 28 and leaves 164. Right-aligned fields swap the two sides.
    const QRect area = rect().adjusted(rightAligned ? end : start, 1, rightAligned ? -start : -end, -2);
    m_tipLabel->setGeometry(area);
    // The label's own padding (from a style sheet) narrows the room further.
    const QString elided = m_tipLabel->fontMetrics().elidedText(
        m_tipLabel->GetText(), rightAligned ? Qt::ElideLeft : Qt::ElideRight, m_tipLabel->contentsRect().width());
    // Calls QLabel's setter directly so that GetText() keeps the full text; a wider field can then
    // show more of it again.
    m_tipLabel->QLabel::setText(elided);
}

} // namespace Tovalin
