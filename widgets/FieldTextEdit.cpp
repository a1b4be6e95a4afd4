#include "widgets/FieldTextEdit.h"

#include "widgets/TextLimit.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtWidgets/QLabel>

namespace Tovalin {

CFieldTextEdit::CFieldTextEdit(QWidget *parent)
    : CTextEdit(parent)
    , m_countLabel(new QLabel(this))
    , m_grip(new QLabel(this))
{
    m_countLabel->setFixedWidth(100);
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_countLabel->setText(QString::number(m_maxCount));
    m_countLabel->hide();

    m_grip->setObjectName(QStringLiteral("m_draglabel"));
    m_grip->setFixedSize(6, 6);
    m_grip->hide();
    m_grip->installEventFilter(this);
    installEventFilter(this);
    setTextEditType(PlainField);
}

CFieldTextEdit::~CFieldTextEdit() = default;

void CFieldTextEdit::setMaxNum(int count)
{
    m_maxCount = count;
    QString text = toPlainText();
    int cursor = textCursor().position();
    if (applyCount(text, cursor))
        putBackText(text, cursor);
}

int CFieldTextEdit::maxNum() const
{
    return m_maxCount;
}

void CFieldTextEdit::setMinSize(const QSize &size)
{
    m_minSize = size;
}

void CFieldTextEdit::setMaxSize(const QSize &size)
{
    m_maxSize = size;
}

void CFieldTextEdit::setTextEditType(int type)
{
    if (type >= 4)
        return;
    m_type = type;
    switch (type) {
    case CountingField:
        setViewportMargins(0, 0, 0, 16);
        m_countLabel->show();
        setScrollBarBackMargin(8);
        break;
    case ResizableField:
        setViewportMargins(0, 0, 0, 0);
        m_countLabel->hide();
        m_grip->show();
        m_grip->raise();
        setScrollBarBackMargin(8);
        break;
    case PlainField:
        setViewportMargins(0, 0, 0, 0);
        m_countLabel->hide();
        m_grip->hide();
        setScrollBarBackMargin(0);
        break;
    default:
        break;
    }
}

int CFieldTextEdit::textEditType() const
{
    return m_type;
}

bool CFieldTextEdit::correctText(QString &text, int &cursor)
{
    const bool putBack = CTextEdit::correctText(text, cursor);
    if (m_type != CountingField)
        return putBack;
    return applyCount(text, cursor) || putBack;
}

bool CFieldTextEdit::applyCount(QString &text, int &cursor)
{
    // Beyond the maximum the characters just typed go, not the text's end.
    const TextLimitCut cut = CutToLength(text, cursor, qMax(0, m_maxCount));
    text = cut.text;
    cursor = cut.cursor;
    m_countLabel->setText(QString::number(qMax(0, m_maxCount - text.size())));
    return cut.cut;
}

void CFieldTextEdit::resizeEvent(QResizeEvent *event)
{
    updateCountLabel();
    placeCornerWidgets();
    QTextEdit::resizeEvent(event);
}

void CFieldTextEdit::updateCountLabel()
{
    if (!isEnabled())
        m_countLabel->hide();
    else if (m_type == CountingField)
        m_countLabel->show();
    m_countLabel->adjustSize();
}

void CFieldTextEdit::placeCornerWidgets()
{
    const int w = width();
    const int h = height();
    QTextOption option = document()->defaultTextOption();
    if (layoutDirection() == Qt::RightToLeft) {
        m_grip->move(2, h - 8);
        m_countLabel->move(8, h - 6 - m_countLabel->height());
        m_countLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        option.setAlignment(Qt::AlignRight);
        m_grip->setCursor(Qt::SizeBDiagCursor);
    } else {
        m_grip->move(w - 8, h - 8);
        m_countLabel->move(w - 8 - m_countLabel->width(), h - 6 - m_countLabel->height());
        m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        option.setAlignment(Qt::AlignLeft);
        m_grip->setCursor(Qt::SizeFDiagCursor);
    }
    document()->setDefaultTextOption(option);
}

bool CFieldTextEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange)
        placeCornerWidgets();
    else if (watched == this && event->type() == QEvent::EnabledChange)
        updateCountLabel(); // a disabled field shows no counter
    else if (watched == m_grip)
        dragGrip(event);
    return QTextEdit::eventFilter(watched, event);
}

void CFieldTextEdit::dragGrip(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (!isEnabled())
            return;
        m_dragging = true;
        m_pressPoint = mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPos());
        raise();
        return;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return;
        const QPoint at = mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPos());
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        const int newWidth = qBound(m_minSize.width(), rightToLeft ? width() - at.x() : at.x(), m_maxSize.width());
        const int newHeight = qBound(m_minSize.height(), at.y(), m_maxSize.height());
        if (rightToLeft)
            move(geometry().right() + 1 - newWidth, y());
        setFixedSize(newWidth, newHeight);
        return;
    }
    case QEvent::MouseButtonRelease:
        if (!m_dragging)
            return;
        m_dragging = false;
        lower();
        return;
    default:
        return;
    }
}

} // namespace Tovalin
