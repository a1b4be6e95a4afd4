#include "widgets/ShadowWidget.h"

#include "foundation/CustomShadowEffect.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleSheetManager.h"

#include "widgets/ShadowDrawDelegate.h"
#include "widgets/ShadowDrawWidget.h"

#include <QtCore/QEvent>
#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtCore/QtMath>
#include <QtGui/QPainter>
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
CustomShadowEffect *createShadowEffect(int mode, QObject *parent)
{
    if (mode != CShadowWidget::ShadowSet1 && mode != CShadowWidget::ShadowSet2)
        return nullptr;
    const CShadowProperty &property = CUiSingleton<CShadowProperty>::Instance();
    const bool first = mode == CShadowWidget::ShadowSet1;
    const Blurs blurs = shadowBlurs(mode);
    const QSize topOffset = first ? property.m_shadow1TopOffset : property.m_shadow2TopOffset;
    const QSize bottomOffset = first ? property.m_shadow1BottomOffset : property.m_shadow2BottomOffset;
    auto *effect = new CustomShadowEffect(parent);
    effect->setTopBlurRadius(blurs.top);
    effect->setColor(property.m_shadowBeginColor);
    effect->setTopOffset(topOffset.width(), topOffset.height());
    effect->setBottomBlurRadius(blurs.bottom);
    effect->setBottomColor(property.m_shadowEndColor);
    effect->setBottomOffset(bottomOffset.width(), bottomOffset.height());
    return effect;
}

bool sameShadow(const CustomShadowEffect *a, const CustomShadowEffect *b)
{
    if (!a || !b)
        return a == b;
    return a->topX() == b->topX() && a->topY() == b->topY() && a->blurRadius() == b->blurRadius()
        && a->color() == b->color() && a->bottomX() == b->bottomX() && a->bottomY() == b->bottomY()
        && a->bottomBlurRadius() == b->bottomBlurRadius() && a->bottomColor() == b->bottomColor();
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
    setShadowEffect();
    if (isVisible())
        keepOffScreenWhileCovered();
}

bool CShadowWidget::coveredByContent() const
{
    if (!m_content || m_shadowMode == ShadowSet1 || m_shadowMode == ShadowSet2)
        return false;
    const QWidget *content = m_content;
    return content->isWindow() && !content->testAttribute(Qt::WA_TranslucentBackground)
        && content->mask().isEmpty() && content->windowOpacity() >= 1.0 && geometry() == content->geometry();
}

void CShadowWidget::keepOffScreenWhileCovered()
{
    // Without a shadow set, right behind an opaque rectangular window, the
    // frame shows nothing: it is shown, follows and stacks as ever, but
    // takes no window on screen, nor paints.
    const bool offScreen = coveredByContent();
    if (testAttribute(Qt::WA_DontShowOnScreen) == offScreen)
        return;
    const bool shown = isVisible();
    if (shown)
        hide();
    setAttribute(Qt::WA_DontShowOnScreen, offScreen);
    setUpdatesEnabled(!offScreen);
    if (!shown)
        return;
    show();
    // Mapped anew, the frame must not end up over its content.
    if (m_content && !m_contentClosed)
        m_content->raise();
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
    m_shadowImage = QImage();
    update();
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
        // A new theme may give the panel another look by rules of its own.
        m_shadowImage = QImage();
        setShadowEffect();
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
        setShadowEffect();
        if (m_autoShow) {
            keepOffScreenWhileCovered();
            show();
            raise();
            m_content->raise();
        }
        startRaiseTimer();
        break;
    case QEvent::Paint:
        ++m_contentPaints;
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

void CShadowWidget::setShadowEffect()
{
    CustomShadowEffect *effect = createShadowEffect(m_shadowMode, this);
    // Shown again with the same values, the shadow drawn last still holds.
    if (sameShadow(effect, m_effect)) {
        delete effect;
        return;
    }
    delete m_effect;
    m_effect = effect;
    m_shadowImage = QImage();
    update();
}

bool CShadowWidget::ensureShadow()
{
    if (!m_effect || !m_panel || !m_panel->isVisible() || m_panel->size().isEmpty())
        return false;
    if (m_effect->blurRadius() <= 0 && m_effect->bottomBlurRadius() <= 0)
        return false;
    const qreal ratio = devicePixelRatioF();
    const QRect panel = m_panel->geometry();
    // A delegate draws what its owner shows: a bubble whose arrow moved to
    // another edge has repainted. A style sheet tells its look itself.
    const bool delegate = m_panel->drawDelegate() != nullptr;
    const QString sheet = delegate ? QString() : m_panel->styleSheet();
    if (!m_shadowImage.isNull() && panel == m_shadowPanel && ratio == m_shadowRatio
        && (delegate ? m_shadowPaints == m_contentPaints : sheet == m_shadowSheet))
        return true;
    // The panel alone, padded as a graphics effect would see it.
    const QRect padded = m_effect->boundingRectFor(QRectF(panel)).toAlignedRect();
    QPixmap source(padded.size() * ratio);
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    m_panel->render(&source, panel.topLeft() - padded.topLeft(), QRegion(), QWidget::DrawChildren);
    QPoint origin;
    QRect hole;
    m_shadowImage = m_effect->shadowFor(source, ratio, &origin, &hole);
    m_shadowImage.setDevicePixelRatio(ratio);
    m_shadowSheet = sheet;
    m_shadowPaints = m_contentPaints;
    m_shadowPanel = panel;
    m_shadowRatio = ratio;
    m_shadowAt = padded.topLeft() + origin / ratio;
    m_shadowBands.clear();
    const QRect area(m_shadowAt, m_shadowImage.size() / ratio);
    // The image is drawn only where the panel does not cover it: around its
    // opaque middle, taken inward to whole pixels.
    const QRect opaque = hole.isEmpty()
        ? QRect()
        : QRect(QPoint(qCeil(hole.left() / ratio), qCeil(hole.top() / ratio)),
                QPoint(qFloor((hole.right() + 1) / ratio) - 1, qFloor((hole.bottom() + 1) / ratio) - 1))
              .translated(padded.topLeft()) & area;
    if (opaque.isEmpty()) {
        m_shadowBands.append(area);
    } else {
        m_shadowBands.append(QRect(area.left(), area.top(), area.width(), opaque.top() - area.top()));
        m_shadowBands.append(QRect(area.left(), opaque.top(), opaque.left() - area.left(), opaque.height()));
        m_shadowBands.append(QRect(QPoint(opaque.right() + 1, opaque.top()), QPoint(area.right(), opaque.bottom())));
        m_shadowBands.append(QRect(QPoint(area.left(), opaque.bottom() + 1), area.bottomRight()));
    }
    return !m_shadowImage.isNull();
}

void CShadowWidget::paintEvent(QPaintEvent *)
{
    if (!ensureShadow())
        return;
    QPainter painter(this);
    // Nothing lies under the shadow but the cleared window, unless a style
    // sheet gave the frame a background: then the image copies as it blends.
    // A shadow inside another window lies over that window's own pixels and
    // must blend with them: copied, its translucent pixels turn black.
    if (isWindow() && !testAttribute(Qt::WA_StyledBackground) && !autoFillBackground())
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = m_shadowRatio;
    for (const QRect &band : qAsConst(m_shadowBands)) {
        if (band.isEmpty())
            continue;
        const QRect source = band.translated(-m_shadowAt);
        if (ratio == 1)
            painter.drawImage(band.topLeft(), m_shadowImage, source);
        else
            painter.drawImage(band, m_shadowImage,
                              QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                                     source.height() * ratio));
    }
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
