#include "navigation/CrumbTitle.h"

#include "foundation/CrumbProperty.h"

#include <QtGui/QPainter>

namespace Tovalin {

namespace {
const int kMaxTitleWidth = 192;
}

CCrumbTitle::CCrumbTitle(QWidget *parent)
    : QLabel(parent)
{
}

void CCrumbTitle::refreshText()
{
    const int textWidth = fontMetrics().horizontalAdvance(m_fullText);
    if (textWidth <= kMaxTitleWidth) {
        setFixedWidth(textWidth);
        setText(m_fullText);
    } else {
        setFixedWidth(kMaxTitleWidth);
        setText(fontMetrics().elidedText(m_fullText, Qt::ElideRight, kMaxTitleWidth));
    }
}

void CCrumbTitle::showFullText()
{
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setText(m_fullText);
}

void CCrumbTitle::setLayoutSheet(const QString &styleSheet)
{
    m_layoutSheet = styleSheet;
    applySheet();
}

void CCrumbTitle::setColorSheet(const QString &styleSheet)
{
    m_colorSheet = styleSheet;
    applySheet();
}

void CCrumbTitle::applySheet()
{
    // A new style sheet repaints the title and the bar: skip it when nothing changed.
    const QString sheet = m_layoutSheet + m_colorSheet;
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CCrumbTitle::on_drawUnderline(bool bDraw, int nIndex, bool bDrawLaseTitle)
{
    if (nIndex != m_index)
        return;
    if (m_drawUnderline != bDraw || m_defaultColorUnderline != bDrawLaseTitle) {
        m_drawUnderline = bDraw;
        m_defaultColorUnderline = bDrawLaseTitle;
        update();
    }
}

void CCrumbTitle::enterEvent(QEvent *event)
{
    m_hovered = true;
    emit enterTitleIndex(m_index);
    QWidget::enterEvent(event);
}

void CCrumbTitle::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit leaveTitleIndex(m_index);
    QWidget::leaveEvent(event);
}

void CCrumbTitle::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    emit pressTitleIndex(m_index);
    QLabel::mousePressEvent(event);
}

void CCrumbTitle::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    emit releaseTitleIndex(m_index);
    QLabel::mouseReleaseEvent(event);
}

void CCrumbTitle::paintEvent(QPaintEvent *event)
{
    if (m_drawUnderline) {
        QPainter painter(this);
        const CCrumbProperty &colors = CCrumbProperty::Instance();
        painter.setPen(m_defaultColorUnderline ? colors.m_crumbDefaultColor : colors.m_crumbDefaultPressColor);
        const QFontMetrics metrics = fontMetrics();
        const QRect tight = metrics.tightBoundingRect(text());
        const int from = metrics.underlinePos();
        const int y = height() - ((height() - tight.height()) / 2 - 1);
        painter.drawLine(from, y, from + tight.width(), y);
    }
    QLabel::paintEvent(event);
}

} // namespace Tovalin
