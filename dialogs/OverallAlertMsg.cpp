#include "dialogs/OverallAlertMsg.h"

#include "dialogs/AlertText.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtGui/QPainter>

namespace Tovalin {

namespace {

constexpr int kOneLineHeight = 32;
constexpr int kTwoLineHeight = 52;
constexpr int kSideRoom = 32;

Qt::Alignment readingSide(const QWidget *widget)
{
    return widget->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

COverallAlertMsg::COverallAlertMsg(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
}

COverallAlertMsg::~COverallAlertMsg() = default;

void COverallAlertMsg::setState(AlertState state)
{
    m_state = state;
    update();
}

void COverallAlertMsg::setMsgText(const QString &text)
{
    setText(text);
    updateHeightAndAlignment();
}

void COverallAlertMsg::updateHeightAndAlignment()
{
    const int textWidth = fontMetrics().horizontalAdvance(AlertPlainText(text()));
    if (textWidth > width() - kSideRoom) {
        setFixedHeight(kTwoLineHeight);
        setAlignment(readingSide(this));
    } else {
        setFixedHeight(kOneLineHeight);
        setAlignment(Qt::AlignCenter);
    }
}

bool COverallAlertMsg::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        setAlignment(readingSide(this));
    return QLabel::event(event);
}

void COverallAlertMsg::paintEvent(QPaintEvent *event)
{
    QString kind;
    switch (m_state) {
    case Success: kind = STYLE_SUCCESS; break;
    case Error: kind = STYLE_DANGER; break;
    case Warning: kind = STYLE_WARNING; break;
    case Info: kind = STYLE_INFO; break;
    default: break;
    }
    if (!kind.isEmpty()) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), GetMarkColor(kind));
    }
    QLabel::paintEvent(event);
}

void COverallAlertMsg::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateHeightAndAlignment();
}

} // namespace Tovalin
