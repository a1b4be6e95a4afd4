/*
 * Lays out an icon, a wrapping message and an optional close button on a bordered, coloured panel
 * whose height follows the text. The state picks icon, border and background together: the
 * background travels through the palette, which Qt fills in before paintEvent(), and the border
 * through a style object that paintEvent() calls directly. updateHeight() works from the current
 * width, so it runs again on each resize and on a new text while the panel is visible.
 */
#include "dialogs/PartAlertMsg.h"

#include "Button/PushButton.h"
#include "dialogs/AlertText_p.h"
#include "foundation/BorderProxyStyle.h"
#include "foundation/MessageProperty.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

namespace Tovalin {

namespace {

const char *const kStateIcons[] = {
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_succ_sm.svg)}",
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_error_sm.svg);}",
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_warn_sm.svg);}",
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_inf_sm.svg);}",
};

// Guards the icon table and the colour lookups: both colour functions are called after this check,
// so their default branch serves Info.
bool isLevel(int state)
{
    return state >= CPartAlertMsg::Success && state <= CPartAlertMsg::Info;
}

QColor borderColor(int state)
{
    const CMessageProperty &property = CMessageProperty::Instance();
    switch (state) {
    case CPartAlertMsg::Success: return property.m_alertSuccessBorder;
    case CPartAlertMsg::Error: return property.m_alertUrgentBorder;
    case CPartAlertMsg::Warning: return property.m_alertWarnningBorder;
    default: return property.m_alertInfoBorder;
    }
}

QColor backgroundColor(int state)
{
    const CMessageProperty &property = CMessageProperty::Instance();
    switch (state) {
    case CPartAlertMsg::Success: return property.m_alertSuccessBg;
    case CPartAlertMsg::Error: return property.m_alertUrgentBg;
    case CPartAlertMsg::Warning: return property.m_alertWarnningBg;
    default: return property.m_alertInfoBg;
    }
}

} // namespace

CPartAlertMsg::CPartAlertMsg(QWidget *parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);

    m_closeBtn = new CPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->hide();
    m_stateIcon = new QLabel(this);
    m_stateIcon->setObjectName(QStringLiteral("stateIcon"));
    m_msgText = new QLabel(this);
    m_msgText->setObjectName(QStringLiteral("msgText"));
    m_msgText->setWordWrap(true);
    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::close);
    // Connected after close(), so listeners of closed() are called once the panel has handled the
    // close.
    connect(m_closeBtn, &QPushButton::clicked, this, &CPartAlertMsg::closed);

    m_layout = new QGridLayout(this);
    m_layout->setSpacing(4);
    m_layout->addWidget(m_stateIcon, 0, 0);
    m_layout->addWidget(m_msgText, 0, 1, 2, 1);
    m_layout->addWidget(m_closeBtn, 0, 2);
    applyDirection();

    // The border style paints the panel only: installed as the panel's style
    // it would reach the children through style-sheet inheritance and frame
    // every label.
    m_borderStyle = new BorderProxyStyle;
    m_borderStyle->setParent(this);
    // Needs the icon label and the border style, so it comes after both.
    setState(Success);
}

CPartAlertMsg::~CPartAlertMsg() = default;

// An unknown value is stored, but the icon, border and background of the last known state remain.
void CPartAlertMsg::setState(AlertState state)
{
    m_state = state;
    if (!isLevel(state))
        return;
    BorderProxyStyle::BorderStyleData border;
    border.width = CMessageProperty::Instance().m_alertBorderWidth;
    border.radius = 0;
    border.color = borderColor(state);
    m_borderStyle->SetBorderStyle(0, border);
    m_stateIcon->setStyleSheet(QLatin1String(kStateIcons[state]));
    applyBackground();
    update();
}

QString CPartAlertMsg::msgText() const
{
    return m_msgText->text();
}

void CPartAlertMsg::setMsgText(const QString &text)
{
    m_msgText->setText(text);
    // While the panel is hidden, the height is left to the next resizeEvent().
    if (isVisible())
        updateHeight();
}

void CPartAlertMsg::setCloseEable()
{
    m_closeEnabled = true;
    setCloseEnableLayout();
}

void CPartAlertMsg::setCloseEnableLayout()
{
    m_closeBtn->show();
    // Equal side margins fit both reading directions, and applyDirection() leaves them alone once
    // the button is shown.
    m_layout->setContentsMargins(3, 3, 3, 0);
}

void CPartAlertMsg::applyBackground()
{
    if (!isLevel(m_state))
        return;
    const QColor color = backgroundColor(m_state);
    QPalette pal = palette();
    // setPalette() can cause a repaint and paintEvent() calls this method; leaving when both
    // groups already match ends that circle.
    if (pal.color(QPalette::Active, QPalette::Window) == color
        && pal.color(QPalette::Inactive, QPalette::Window) == color)
        return;
    pal.setBrush(QPalette::Active, QPalette::Window, QBrush(color));
    pal.setBrush(QPalette::Inactive, QPalette::Window, QBrush(color));
    setPalette(pal);
}

void CPartAlertMsg::applyDirection()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_msgText->setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // The wide margin of 16 goes to the end of the text line: right in left-to-right, left in
    // right-to-left.
    if (m_closeBtn->isHidden())
        m_layout->setContentsMargins(rtl ? 16 : 3, 3, rtl ? 3 : 16, 0);
}

void CPartAlertMsg::updateHeight()
{
    if (!m_closeBtn || !m_stateIcon || !m_msgText)
        return;
    // 14 is two margins of 3 and two gaps of 4; 23 is the margins 3 and 16 and one gap of 4. With
    // an icon hint of 16 and no button, a 300 pixel panel wraps its text at 300 - 39 = 261.
    const int reserved = m_closeEnabled ? m_stateIcon->sizeHint().width() + 14 + m_closeBtn->width()
                                        : m_stateIcon->sizeHint().width() + 23;
    // Lets a style sheet's font take effect before the text is measured with it.
    m_msgText->style()->polish(m_msgText);
    const QRect bounds = m_msgText->fontMetrics().boundingRect(
        QRect(0, 0, width() - reserved, height()), Qt::TextWordWrap, AlertPlainText(m_msgText->text()));
    m_msgText->setFixedHeight(bounds.height() + 1);
    setFixedHeight(m_msgText->height() + 12);
}

bool CPartAlertMsg::event(QEvent *event)
{
    // m_layout is created after the label and the button, so testing it covers what
    // applyDirection() touches.
    if (event->type() == QEvent::LayoutDirectionChange && m_layout)
        applyDirection();
    return QFrame::event(event);
}

void CPartAlertMsg::paintEvent(QPaintEvent *event)
{
    // The theme may have refilled the property colours since the last state
    // change; the palette only changes (and repaints) when they differ.
    applyBackground();
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // QFrame's own painting is not called, so the border drawn here is the panel's single frame.
    m_borderStyle->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}

void CPartAlertMsg::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateHeight();
}

} // namespace Tovalin
