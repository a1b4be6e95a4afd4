/*
 * Measures a message, sizes a stay-on-top window to it and hides that window again through a
 * single-shot timer. setMsgText(), setState() and showEvent() restart the countdown through
 * manualStartTimer(), so an update keeps the toast up for a fresh period. The timer ends in
 * OnClose(), the button in OnCloseClicked(); both hide the window and then emit
 * nomalMessageClose(), whereas a plain hide() from outside emits nothing. The shadow is a second
 * window that the show and hide handlers keep in step with the toast.
 */
#include "dialogs/NomalMessage.h"

#include "Button/PushButton.h"
#include "foundation/DropProperty.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleProperty.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {

constexpr int kMinWidth = 320;
constexpr int kMaxWidth = 600;
constexpr int kMaxHeight = 250;
constexpr int kIconSize = 24;
constexpr int kCloseSize = 16;

// Indexed by AlertState, so the order must stay success, error, warning, information; setState()
// checks the range before it reads here.
const char *const kStateIcons[] = {
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_succ_md.svg)}",
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_err_md.svg)}",
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_warn_md.svg)}",
    "QLabel{image: url(:/GuiPublic/Common/common_feedback_inf_md.svg)}",
};

} // namespace

CNomalMessage::CNomalMessage(QWidget *parent)
    : QFrame(parent)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_closeBtn = new CPushButton(this);
    m_msgText = new QLabel(this);
    m_stateIcon = new QLabel(this);
    // Default sizes; a style sheet may set others.
    m_stateIcon->setFixedSize(kIconSize, kIconSize);
    m_closeBtn->setFixedSize(kCloseSize, kCloseSize);

    // Decided once: with shadows off at construction m_shadow stays null, and a later
    // setShadowIsShow() stores its value without creating one. Auto-show is off because
    // showEvent(), hideEvent() and setShadowIsShow() do the showing and hiding.
    if (CShadowProperty::Instance().m_shadowIsShow != 0) {
        m_shadow = new CShadowWidget(parentWidget(),
                                     Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
        m_shadow->setWidget(this, CDropProperty::Instance().m_dropRadius);
        m_shadow->setShadowMode(CShadowWidget::ShadowSet2);
        m_shadow->setAutoShow(false);
        m_shadow->hide();
    }
    connect(m_timer, &QTimer::timeout, this, &CNomalMessage::OnClose);

    m_stateIcon->setObjectName(QStringLiteral("stateIcon"));
    m_msgText->setObjectName(QStringLiteral("msgText"));
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    connect(m_closeBtn, &QPushButton::clicked, this, &CNomalMessage::OnCloseClicked);

    buildLayout();
    applyDirection();
    // An explicit hide() is needed: a child that was not hidden by hand would appear together with
    // the toast.
    m_closeBtn->hide();
    updateSize();

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::NonModal);

    m_stateIcon->setStyleSheet(QLatin1String(kStateIcons[Success]));
    manualStartTimer();
    installEventFilter(this);
}

CNomalMessage::~CNomalMessage()
{
    // The shadow lives beside us under our parent; it goes with us.
    delete m_shadow.data();
}

void CNomalMessage::buildLayout()
{
    // The margins mirror with the reading direction at construction; a later
    // direction change only re-aligns the text.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(rtl ? 8 : 12, 12, rtl ? 12 : 8, 12);
    layout->setSpacing(0);
    auto *iconBox = new QVBoxLayout;
    iconBox->setSpacing(0);
    iconBox->setContentsMargins(0, 0, 0, 0);
    iconBox->addWidget(m_stateIcon);
    iconBox->addStretch();
    auto *textBox = new QHBoxLayout;
    textBox->setSpacing(0);
    textBox->setContentsMargins(rtl ? 4 : 12, 2, rtl ? 12 : 4, 2);
    textBox->addWidget(m_msgText);
    auto *closeBox = new QVBoxLayout;
    closeBox->setSpacing(0);
    closeBox->setContentsMargins(0, 0, 0, 0);
    closeBox->addWidget(m_closeBtn);
    closeBox->addStretch();
    layout->addLayout(iconBox);
    layout->addLayout(textBox);
    layout->addLayout(closeBox);
}

void CNomalMessage::applyDirection()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_msgText->setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

// Width first, then height, because the wrapped height depends on the width. Without the close
// button 60 pixels are reserved (icon 24 + 36): a 200 pixel text gives 260, raised to 320, while a
// 700 pixel text gives 760, cut to 600 and wrapped within 540.
void CNomalMessage::updateSize()
{
    if (!m_closeBtn || !m_stateIcon || !m_msgText)
        return;
    // 36 is the sum of the side margins from buildLayout(): 12 + 8 around the row and 12 + 4
    // around the text. Change them together.
    int reserved = m_stateIcon->width() + 36;
    // isHidden() is false for an enabled button even while the toast itself is off screen;
    // isVisible() would lose its width then.
    if (!m_closeBtn->isHidden())
        reserved += m_closeBtn->width();
    const QString text = m_msgText->text();
    const QFontMetricsF metrics(m_msgText->font());
    const int natural = int(metrics.horizontalAdvance(text)) + reserved;
    int toastWidth = natural;
    if (natural > kMaxWidth) {
        toastWidth = kMaxWidth;
        m_msgText->setWordWrap(true);
    } else {
        m_msgText->setWordWrap(false);
        toastWidth = qMax(natural, kMinWidth);
    }
    setFixedWidth(toastWidth);

    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, toastWidth - reserved, height()),
                                               Qt::TextWordWrap, text);
    // 24 is the upper and lower margin of 12 each. With the default icon the floor is 24 + 24 =
    // 48, and the cap of 250 leaves the text label at most 226 pixels.
    int toastHeight = int(bounds.height() + 24.0);
    toastHeight = qMax(toastHeight, m_stateIcon->height() + 24);
    toastHeight = qMin(toastHeight, kMaxHeight);
    m_msgText->setFixedHeight(toastHeight - 24);
    setFixedHeight(toastHeight);
}

void CNomalMessage::manualStartTimer()
{
    m_timer->stop();
    m_timer->start(m_timeOut);
}

void CNomalMessage::setMsgText(const QString &text)
{
    m_msgText->setText(text);
    updateSize();
    manualStartTimer();
}

void CNomalMessage::setState(AlertState state)
{
    if (state >= Success && state <= Info && m_closeBtn && m_stateIcon && m_msgText)
        m_stateIcon->setStyleSheet(QLatin1String(kStateIcons[state]));
    manualStartTimer();
}

void CNomalMessage::setCloseEable(bool enable)
{
    m_closeBtn->setVisible(enable);
    updateSize();
}

void CNomalMessage::setTimeOut(int ms)
{
    m_timeOut = ms;
}

void CNomalMessage::setRaiseTimer(int interval, int total)
{
    if (m_shadow)
        m_shadow->setRaiseTimer(interval, total);
}

// On a hidden toast the value is just stored and showEvent() reads it later. raise() puts the
// toast back above the shadow shown a moment earlier.
void CNomalMessage::setShadowIsShow(int show)
{
    m_shadowIsShow = show;
    if (!m_shadow)
        return;
    if (show != 0) {
        if (isVisible()) {
            m_shadow->show();
            raise();
        }
    } else {
        m_shadow->hide();
    }
}

bool CNomalMessage::shadowIsShow() const
{
    return m_shadowIsShow != 0;
}

void CNomalMessage::OnClose()
{
    // A toast that is not on screen has nothing to close.
    if (!isVisible()) {
        m_timer->stop();
        return;
    }
    // The pointer is looked at when the timer fires, not in between: with 3000 ms and the mouse
    // inside at that moment, the next look comes 3000 ms later.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        manualStartTimer();
        return;
    }
    m_timer->stop();
    hide();
    emit nomalMessageClose();
}

void CNomalMessage::OnCloseClicked()
{
    m_timer->stop();
    hide();
    emit nomalMessageClose();
}

bool CNomalMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange && m_msgText)
        applyDirection();
    return QFrame::eventFilter(watched, event);
}

void CNomalMessage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CStyleProperty::Instance().m_popPanelColor);
    const qreal radius = CDropProperty::Instance().m_dropRadius;
    painter.drawRoundedRect(rect(), radius, radius, Qt::AbsoluteSize);
    // The painter must end before the base class paints, since a widget takes one active painter
    // at a time.
    painter.end();
    QFrame::paintEvent(event);
}

void CNomalMessage::showEvent(QShowEvent *event)
{
    manualStartTimer();
    // Measured again here, as the font or the icon and button sizes may have changed since the
    // text was set.
    updateSize();
    if (m_shadowIsShow != 0 && m_shadow) {
        m_shadow->show();
        raise();
    }
    QFrame::showEvent(event);
}

void CNomalMessage::hideEvent(QHideEvent *event)
{
    if (m_shadow)
        m_shadow->hide();
    QFrame::hideEvent(event);
}

CShadowWidget *CNomalMessage::shadowWidget() const
{
    return m_shadow.data();
}

} // namespace Tovalin
