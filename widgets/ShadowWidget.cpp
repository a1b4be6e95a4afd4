#include "widgets/ShadowWidget.h"

#include "foundation/CustomShadowEffect.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleSheetManager.h"

#include "widgets/ShadowDrawDelegate.h"
#include "widgets/ShadowDrawWidget.h"

#include <QtCore/QEvent>
#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

namespace {

// A shadow window must never enter the application's pop-up chain: as the
// top pop-up it would take the clicks meant for the content it sits behind.
Qt::WindowFlags shadowWindowFlags(Qt::WindowFlags flags)
{
    if ((flags & Qt::WindowType_Mask) == Qt::Popup)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::ToolTip;
    return flags | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
        | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
}

struct Blurs
{
    int top = 0;
    int bottom = 0;
};

// Blur radii of the theme's shadow set of mode; other modes have none.
Blurs shadowBlurs(int mode)
{
    const CShadowProperty &property = CUiSingleton<CShadowProperty>::Instance();
    Blurs blurs;
    if (mode == CShadowWidget::ShadowSet1) {
        blurs.top = property.m_shadow1TopBlur;
        blurs.bottom = property.m_shadow1BottomBlur;
    } else if (mode == CShadowWidget::ShadowSet2) {
        blurs.top = property.m_shadow2TopBlur;
        blurs.bottom = property.m_shadow2BottomBlur;
    }
    return blurs;
}

// The two-layer shadow of the theme's set of mode; null for other modes.
QGraphicsEffect *createShadowEffect(int mode, QWidget *widget)
{
    if (mode != CShadowWidget::ShadowSet1 && mode != CShadowWidget::ShadowSet2)
        return nullptr;
    const CShadowProperty &property = CUiSingleton<CShadowProperty>::Instance();
    const bool first = mode == CShadowWidget::ShadowSet1;
    const Blurs blurs = shadowBlurs(mode);
    const QSize topOffset = first ? property.m_shadow1TopOffset : property.m_shadow2TopOffset;
    const QSize bottomOffset = first ? property.m_shadow1BottomOffset : property.m_shadow2BottomOffset;
    auto *effect = new CustomShadowEffect(widget);
    effect->setTopBlurRadius(blurs.top);
    effect->setColor(property.m_shadowBeginColor);
    effect->setTopOffset(topOffset.width(), topOffset.height());
    effect->setBottomBlurRadius(blurs.bottom);
    effect->setBottomColor(property.m_shadowEndColor);
    effect->setBottomOffset(bottomOffset.width(), bottomOffset.height());
    return effect;
}

bool isDialogType(const QWidget *widget)
{
    return (widget->windowFlags() & Qt::Dialog) == Qt::Dialog;
}

} // namespace

CShadowWidget::CShadowWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent)
{
    setWindowFlags(shadowWindowFlags(flags));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    installEventFilter(this);

    m_panel = new CShadowDrawWidget(this);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_panel);
}

CShadowWidget::~CShadowWidget()
{
    stopRaiseTimer();
    if (m_content)
        m_content->removeEventFilter(this);
}

void CShadowWidget::setWidget(QWidget *content, int radius)
{
    if (m_content)
        m_content->removeEventFilter(this);
    m_radius = radius;
    m_content = content;
    if (m_content)
        m_content->installEventFilter(this);
    if (m_panel) {
        m_panelColor = QColor(TransStyleSheetMark(QStringLiteral("neutral-f"), false));
        applyPanelStyleSheet();
    }
}

QWidget *CShadowWidget::widget() const
{
    return m_content.data();
}

void CShadowWidget::setPanelColor(QColor color)
{
    if (!m_panel)
        return;
    m_panelColor = color;
    applyPanelStyleSheet();
}

QColor CShadowWidget::panelColor() const
{
    return m_panelColor;
}

void CShadowWidget::applyPanelStyleSheet()
{
    // A colour the theme does not know falls back to the window colour: the
    // panel must be opaque to cast a shadow, and black would show at the
    // content's rounded corners.
    const QColor panel = m_panelColor.isValid() ? m_panelColor : palette().color(QPalette::Window);
    const QString color = panel.name(QColor::HexArgb);
    const QString sheet = QStringLiteral("QFrame{background:%1;border-radius:%2px;}")
                              .arg(color)
                              .arg(m_radius);
    m_panel->setStyleSheet(TransStyleSheetMark(sheet, true));
}

void CShadowWidget::setShadowMode(ShadowMode mode)
{
    if (!m_panel)
        return;
    m_shadowMode = mode;
    setShadowEffect(m_panel, true);
}

CShadowWidget::ShadowMode CShadowWidget::shadowMode() const
{
    return m_shadowMode;
}

void CShadowWidget::setDrawDelegate(CShadowDrawDelegate *delegate)
{
    if (!delegate || !m_panel)
        return;
    m_panel->setStyleSheet(QString());
    m_panel->setDrawDelegate(delegate);
}

void CShadowWidget::setAutoShow(bool autoShow)
{
    m_autoShow = autoShow;
}

bool CShadowWidget::autoShow() const
{
    return m_autoShow;
}

void CShadowWidget::setRaiseTimer(int interval, int total)
{
    m_raiseInterval = interval;
    m_raiseTotal = total;
    if (!m_raiseTimer) {
        m_raiseTimer = new QTimer(this);
        connect(m_raiseTimer, &QTimer::timeout, this, &CShadowWidget::OnRaiseStep);
    }
}

CShadowDrawWidget *CShadowWidget::panel() const
{
    return m_panel;
}

bool CShadowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this)
        filterShadowEvent(event);
    else if (m_content && watched == m_content)
        filterContentEvent(event);
    return QWidget::eventFilter(watched, event);
}

void CShadowWidget::filterShadowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!m_contentClosed && m_content)
            m_content->raise();
        break;
    case QEvent::StyleChange:
        if (!m_panel)
            break;
        // The theme's palette words may stand for other colours now.
        if (!m_panel->drawDelegate() && m_panelColor.isValid())
            setPanelColor(m_panelColor);
        setShadowEffect(m_panel, true);
        break;
    default:
        break;
    }
}

void CShadowWidget::filterContentEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
        if (followsModalMove())
            moveShadow(true);
        break;
    case QEvent::Resize:
        moveShadow(false);
        break;
    case QEvent::Show:
        moveShadow(false);
        adjustMargin();
        setShadowEffect(m_panel, true);
        if (m_autoShow) {
            show();
            raise();
            m_content->raise();
        }
        startRaiseTimer();
        break;
    case QEvent::Hide:
        hide();
        stopRaiseTimer();
        break;
    case QEvent::Close:
        m_contentClosed = true;
        stopRaiseTimer();
        break;
    case QEvent::WindowActivate:
        if (m_autoShow && !m_contentClosed && !m_content->isHidden()) {
            show();
            raise();
            m_content->raise();
        }
        break;
    default:
        break;
    }
}

// Some window managers keep moving a modal dialog after it is placed; the
// shadow follows only its first two moves there.
bool CShadowWidget::followsModalMove()
{
    static const bool movingModals = QSysInfo::productType() == QLatin1String("centos");
    if (!movingModals)
        return true;
    const QWidget *content = m_content;
    if (!content->isVisible() || !content->parentWidget() || !content->testAttribute(Qt::WA_ShowModal)
        || !isDialogType(content))
        return true;
    if (m_modalMoveCount >= 2)
        return false;
    ++m_modalMoveCount;
    return true;
}

void CShadowWidget::getAdjust(int &left, int &top, int &right, int &bottom) const
{
    if (m_shadowMode != ShadowSet1 && m_shadowMode != ShadowSet2)
        return;
    const Blurs blurs = shadowBlurs(m_shadowMode);
    left = top = right = 2 * blurs.top;
    bottom = 2 * blurs.bottom;
}

void CShadowWidget::adjustMargin()
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getAdjust(left, top, right, bottom);
    m_layout->setContentsMargins(left, top, right, bottom);
    update();
}

void CShadowWidget::moveShadow(bool isMove)
{
    if (!m_content)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    getAdjust(left, top, right, bottom);
    setGeometry(m_content->geometry().adjusted(-left, -top, right, bottom));
    if (!isMove) {
        m_layout->setContentsMargins(left, top, right, bottom);
        update();
    }
}

void CShadowWidget::setShadowEffect(QWidget *widget, bool replace)
{
    if (!widget)
        return;
    if (qobject_cast<CustomShadowEffect *>(widget->graphicsEffect())) {
        if (!replace)
            return;
        widget->setGraphicsEffect(nullptr);  // deletes the old effect
    }
    widget->setGraphicsEffect(createShadowEffect(m_shadowMode, widget));
}

void CShadowWidget::startRaiseTimer()
{
    if (!m_raiseTimer)
        return;
    stopRaiseTimer();
    m_raiseTimer->start(m_raiseInterval);
}

void CShadowWidget::stopRaiseTimer()
{
    if (!m_raiseTimer)
        return;
    m_raiseTimer->stop();
    m_raiseElapsed = 0;
}

void CShadowWidget::OnRaiseStep()
{
    if (m_content && isVisible() && m_content->isVisible()) {
        if (m_content->isActiveWindow() || m_content->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            m_content->raise();
        } else if (m_content->windowModality() != Qt::NonModal) {
            m_content->activateWindow();
            m_content->raise();
        }
    }
    m_raiseElapsed += m_raiseInterval;
    if (m_raiseElapsed >= m_raiseTotal)
        stopRaiseTimer();
}

} // namespace Tovalin
