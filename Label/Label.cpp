/*
 * Keeps a text and its punctuation apart and gives QLabel the two joined whenever a setter changes
 * either. While the label is enabled, event() turns mouse, enter and leave events into signals
 * before QLabel handles them. The label also filters its own events to swap left and right
 * alignment when the layout direction changes.
 */
#include "Label/Label.h"

#include "widgets/ToolTip.h"

#include <QtCore/QEvent>
#include <QtGui/QHelpEvent>

namespace Tovalin {

CLabel::CLabel(QWidget *parent)
    : QLabel(parent)
{
    init();
}

CLabel::CLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_text(text)
{
    init();
    showJoinedText();
}

CLabel::~CLabel() = default;

void CLabel::init()
{
    installEventFilter(this);
    setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void CLabel::SetText(const QString &text)
{
    m_text = text;
    showJoinedText();
}

QString CLabel::GetText() const
{
    return m_text;
}

void CLabel::SetPunctuation(const QString &punctuation)
{
    m_punctuation = punctuation;
    showJoinedText();
}

QString CLabel::GetPunctuation() const
{
    return m_punctuation;
}

void CLabel::showJoinedText()
{
    // "Name" and ":" are shown as "Name:". A text given straight to QLabel::setText is not
    // recorded here, so the next setter call replaces it.
    setText(m_text + m_punctuation);
}

bool CLabel::event(QEvent *event)
{
    if (!isEnabled())
        return QLabel::event(event);
    switch (event->type()) {
    // Sent on the press, for whichever button. A double click gives this signal for its first
    // press and SignalDoubleClicked for its second.
    case QEvent::MouseButtonPress:
        emit SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit SignalDoubleClicked();
        break;
    case QEvent::Enter:
        emit SignalMouseEnter();
        break;
    case QEvent::Leave:
        emit SignalMouseLeave();
        break;
    case QEvent::ToolTip: {
        const QString tip = toolTip();
        if (!tip.isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this, QRect());
        return true;
    }
    default:
        break;
    }
    return QLabel::event(event);
}

bool CLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange) {
        const Qt::Alignment old = alignment();
        const Qt::Alignment vertical = old & Qt::AlignVCenter;
        // An alignment that is neither right nor left, such as centred, stays as it is.
        if (old & Qt::AlignRight)
            setAlignment(Qt::AlignLeft | vertical);
        else if (old & Qt::AlignLeft)
            setAlignment(Qt::AlignRight | vertical);
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace Tovalin
