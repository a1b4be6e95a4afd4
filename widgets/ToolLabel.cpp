#include "widgets/ToolLabel.h"

#include "foundation/DropProperty.h"
#include "foundation/ShadowProperty.h"
#include "foundation/TipProperty.h"
#include "widgets/ShadowWidget.h"
#include "widgets/ToolTip.h"
#include "widgets/ToolTipShadowDrawDelegate.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QTimerEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {

// The theme values a tip paints and places itself with, read at each use.
struct TipMetrics
{
    QColor background;
    int maxWidth;
    int arrowHeight;
    int arrowWidth;
    int arrowSidePadding;  // edge-aligned arrow from the end of a horizontal edge
    int arrowEndPadding;   // the same on a vertical edge
    int radius;
    int gap;               // between the target and the bubble
};

TipMetrics tipMetrics()
{
    const CTipProperty &p = CTipProperty::Instance();
    return {p.m_tooltipBgcolor, p.m_tooltipMaxWidth, p.m_tooltipTrigleHeight, p.m_tooltipTrigleWidth,
            p.m_tooltipTrigleLRPadding, p.m_tooltipTrigleTBPadding, p.m_tooltipRadius,
            p.m_tooltipPaddingWidget};
}

bool isBelow(int d) { return d >= CToolTip::BelowLeft && d <= CToolTip::BelowRight; }
bool isRight(int d) { return d >= CToolTip::RightBottom && d <= CToolTip::RightTop; }
bool isAbove(int d) { return d >= CToolTip::AboveRight && d <= CToolTip::AboveLeft; }
bool isLeft(int d) { return d >= CToolTip::LeftTop && d <= CToolTip::LeftBottom; }

int clampDirection(int d)
{
    return (d < CToolTip::BelowLeft || d > CToolTip::LeftBottom) ? int(CToolTip::AboveCenter) : d;
}

Qt::Alignment labelAlignment(Qt::LayoutDirection direction)
{
    return (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

CToolLabel *CToolLabel::s_instance = nullptr;

namespace {
// Room around the text inside the bubble, before the arrow's.
constexpr int kMarginX = 8;
constexpr int kMarginY = 6;
} // namespace

CToolLabel::CToolLabel(const QString &text, QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_msecDisplayTime(0)
    , m_shadowDelegate(nullptr)
    , m_fixedDirection(false)
    , m_direction(CToolTip::AboveCenter)
    , m_marginLeft(kMarginX)
    , m_marginTop(kMarginY)
    , m_marginRight(kMarginX)
    , m_marginBottom(kMarginY)
    , m_closed(false)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_label->setAlignment(Qt::AlignLeft);
    m_label->setStyleSheet(QStringLiteral("margin:0;padding:0;"));

    if (CShadowProperty::Instance().m_shadowIsShow) {
        m_shadow = new CShadowWidget(parentWidget(), Qt::ToolTip);
        m_shadow->setWidget(this, CDropProperty::Instance().m_dropRadius);
        m_shadow->setShadowMode(CShadowWidget::ShadowSet1);
        m_shadowDelegate = new CToolTipShadowDrawDelegate(this);
        m_shadow->setDrawDelegate(m_shadowDelegate);
        m_shadow->hide();
    }

    applyDirectionMargins(m_direction);
    qApp->installEventFilter(this);
    reuseTip(text);
    m_label->setAlignment(labelAlignment(layoutDirection()));
}

CToolLabel::~CToolLabel()
{
    // The shadow lives beside the tip, often under the tip's parent: it goes
    // with its tip, whoever owns it.
    delete m_shadow.data();
    if (s_instance == this)
        s_instance = nullptr;
}

CToolLabel *CToolLabel::instance()
{
    return s_instance;
}

CToolLabel *CToolLabel::create(const QString &text, QWidget *parent)
{
    // A tip only hidden (not closed) keeps its windows: shown again under
    // the same parent it starts afresh in them instead of being replaced.
    if (s_instance && !s_instance->m_closed && !s_instance->isVisible() && s_instance->parentWidget() == parent) {
        s_instance->restart(text);
        return s_instance;
    }
    // Retired first: its closing must not reach the new tip's event filter.
    if (s_instance)
        s_instance->retire();
    s_instance = new CToolLabel(text, parent);
    return s_instance;
}

void CToolLabel::restart(const QString &text)
{
    // Everything a new tip would start with.
    m_hideTimer.stop();
    m_rect = QRect();
    m_widget = nullptr;
    m_arrowPoint = QPoint();
    m_area = QRect();
    m_msecDisplayTime = 0;
    m_fixedDirection = false;
    m_direction = CToolTip::AboveCenter;
    m_marginLeft = kMarginX;
    m_marginTop = kMarginY;
    m_marginRight = kMarginX;
    m_marginBottom = kMarginY;
    if (m_shadowDelegate)
        m_shadowDelegate->setDirection(m_direction);
    applyDirectionMargins(m_direction);
    reuseTip(text);
    m_label->setAlignment(labelAlignment(layoutDirection()));
}

void CToolLabel::retire()
{
    // Never deleted on the spot: a tip may be raised while Qt walks its
    // widgets (re-polishing all of them for a new style sheet, sending each
    // an event), and a widget freed during that walk is used after it died.
    // Deaf from now on, so the retired tip cannot act for the current one.
    qApp->removeEventFilter(this);
    if (s_instance == this)
        s_instance = nullptr;
    hideTipImmediately();
}

void CToolLabel::reuseTip(const QString &text)
{
    // The text is measured in the theme's font. A new label takes its first
    // polish now, which the tip's own polish then skips; a used one is
    // polished afresh.
    if (m_label->testAttribute(Qt::WA_WState_Polished))
        m_label->style()->polish(m_label);
    else
        m_label->ensurePolished();
    const int wrapWidth = tipMetrics().maxWidth - 16;
    // Without a usable width from the theme, nothing wraps but explicit breaks.
    const QRect bounds(0, 0, wrapWidth > 0 ? wrapWidth : QWIDGETSIZE_MAX, 1024);
    const QRect textRect = m_label->fontMetrics().boundingRect(bounds, Qt::TextWordWrap, text);
    m_label->setWordWrap(true);
    m_label->setText(text);
    m_label->setFixedSize(textRect.size());
    adjustSize();
}

void CToolLabel::setTipRect(QWidget *w, const QRect &rect)
{
    if (!m_rect.isNull() && !w) {
        qWarning() << "CToolTip::setTipRect: Cannot pass null widget if rect is set";
        return;
    }
    m_widget = w;
    m_rect = rect;
}

void CToolLabel::placeTip(const QPoint &pos, QWidget *w)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int number = getTipScreen(pos, w);
    const QRect screen = number < screens.size() ? screens.at(number)->geometry() : QRect();
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    QPoint p = pos + QPoint(2, 16);
    if (p.x() + width() > right)
        p.rx() -= 4 + width();
    if (p.y() + height() > bottom)
        p.ry() -= 24 + height();
    if (p.y() < screen.y())
        p.setY(screen.y());
    if (p.x() + width() > right)
        p.setX(right - width());
    if (p.x() < screen.x())
        p.setX(screen.x());
    if (p.y() + height() > bottom)
        p.setY(bottom - height());
    move(p);
}

void CToolLabel::placeAtPoint(const QPoint &pos)
{
    m_area = QRect();
    m_arrowPoint = pos;
    move(pos.x() - width() / 2, pos.y() - height());
}

void CToolLabel::placeAtArea(const QRect &area, const QRect &rect)
{
    m_widget = nullptr;
    m_rect = rect;
    m_area = area;
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();

    const auto layOut = [this](int direction) {
        setDirection(direction);
        applyDirectionMargins(direction);
        adjustSize();
    };
    layOut(CToolTip::AboveCenter);
    bool below = false;
    if (available.isValid() && area.top() - height() < available.top()) {
        // No room above the area: the bubble hangs below it instead.
        below = true;
        layOut(CToolTip::BelowCenter);
    }
    const int y = below ? area.bottom() + 1 : area.top() - height();
    int x = area.left() + (area.width() - width()) / 2;
    int d = below ? CToolTip::BelowCenter : CToolTip::AboveCenter;
    if (available.isValid()) {
        // At a screen edge the bubble lines up with the area's near edge, its
        // arrow there too, and never leaves the screen.
        if (x < available.left()) {
            d = below ? CToolTip::BelowLeft : CToolTip::AboveLeft;
            x = qMax(area.left(), available.left());
        } else if (x + width() > available.right() + 1) {
            d = below ? CToolTip::BelowRight : CToolTip::AboveRight;
            x = qMin(area.right() + 1 - width(), available.right() + 1 - width());
        }
        x = qMax(available.left(), qMin(x, available.right() + 1 - width()));
    }
    setDirection(d);
    if (m_shadowDelegate)
        m_shadowDelegate->setDirection(d);
    m_arrowPoint = QPoint(area.center().x(), below ? area.bottom() + 1 : area.top());
    update();
    move(x, y);
}

void CToolLabel::placeAroundWidget()
{
    QWidget *target = m_widget.data();
    if (!target)
        return;
    int d = m_direction;
    if (!m_fixedDirection) {
        const QRect desktop = QApplication::desktop()->geometry();
        const auto P = [this, target](int direction) { return tipPosition(target, direction); };
        d = CToolTip::AboveCenter;
        if (P(d).y() < desktop.y())
            d = CToolTip::BelowCenter;
        if (P(d).x() < desktop.x()) {
            if (isBelow(d))
                d = CToolTip::BelowLeft;
            else if (isAbove(d))
                d = CToolTip::AboveLeft;
            if (P(d).x() < desktop.x()) {
                d = CToolTip::RightCenter;
                if (P(d).y() < desktop.y())
                    d = CToolTip::RightTop;
                else if (P(d).y() + height() > desktop.bottom())
                    d = CToolTip::RightBottom;
            }
        } else if (P(d).x() + width() > desktop.right()) {
            if (isBelow(d))
                d = CToolTip::BelowRight;
            else if (isAbove(d))
                d = CToolTip::AboveRight;
            if (P(d).x() + width() > desktop.right())
                d = CToolTip::LeftCenter;
            if (P(d).y() < desktop.y())
                d = CToolTip::LeftTop;
            else if (P(d).y() + height() > desktop.bottom())
                d = CToolTip::LeftBottom;
        }
    }
    m_direction = d;
    if (m_shadowDelegate)
        m_shadowDelegate->setDirection(d);
    applyDirectionMargins(d);
    adjustSize();
    update();
    move(tipPosition(target, d));
}

bool CToolLabel::tipChanged(const QPoint &localPos, const QString &text, QWidget *w) const
{
    if (m_label->text() != text || w != m_widget.data())
        return true;
    if (m_rect.isNull())
        return false;
    return !m_rect.contains(localPos);
}

int CToolLabel::getTipScreen(const QPoint &pos, QWidget *w) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *primary = QGuiApplication::primaryScreen();
    QScreen *screen = primary;
    if (primary && primary->virtualSiblings().size() > 1) {
        for (QScreen *candidate : screens) {
            if (candidate->geometry().contains(pos)) {
                screen = candidate;
                break;
            }
        }
    } else if (w && w->window()->windowHandle()) {
        screen = w->window()->windowHandle()->screen();
    }
    return qMax(0, screens.indexOf(screen));
}

QPoint CToolLabel::tipPosition(QWidget *w, int direction) const
{
    if (!w)
        return QPoint(0, 0);
    const QPointF origin = w->mapToGlobal(QPoint(0, 0));
    const qreal x = origin.x();
    const qreal y = origin.y();
    const qreal rw = w->width();
    const qreal rh = w->height();
    const qreal W = width();
    const qreal H = height();
    const qreal g = tipMetrics().gap;
    qreal px = 0;
    qreal py = 0;
    switch (clampDirection(direction)) {
    case CToolTip::BelowLeft:   px = x;                 py = y + rh + g; break;
    case CToolTip::BelowCenter: px = x - (W - rw) / 2;  py = y + rh + g; break;
    case CToolTip::BelowRight:  px = x + rw - W;        py = y + rh + g; break;
    case CToolTip::RightBottom: px = x + rw + g;        py = y + rh - H; break;
    case CToolTip::RightCenter: px = x + rw + g;        py = y + (rh - H) / 2; break;
    case CToolTip::RightTop:    px = x + rw + g;        py = y; break;
    case CToolTip::AboveRight:  px = x + rw - W;        py = y - H - g; break;
    case CToolTip::AboveCenter: px = x - (W - rw) / 2;  py = y - H - g; break;
    case CToolTip::AboveLeft:   px = x;                 py = y - H - g; break;
    case CToolTip::LeftTop:     px = x - W - g;         py = y; break;
    case CToolTip::LeftCenter:  px = x - W - g;         py = y + (rh - H) / 2; break;
    case CToolTip::LeftBottom:  px = x - W - g;         py = y + rh - H; break;
    }
    // Truncated toward zero, as int conversion does.
    return QPoint(int(px), int(py));
}

QRect CToolLabel::bodyRect(int direction) const
{
    const int h = tipMetrics().arrowHeight;
    const QRect r = rect();
    direction = clampDirection(direction);
    if (isBelow(direction))
        return QRect(QPoint(0, h), QPoint(r.right(), r.bottom()));
    if (isRight(direction))
        return QRect(QPoint(h, 0), QPoint(r.right(), r.bottom()));
    if (isAbove(direction))
        return QRect(QPoint(0, 0), QPoint(r.right(), r.bottom() - h));
    return QRect(QPoint(0, 0), QPoint(r.right() - h, r.bottom()));
}

QPainterPath CToolLabel::arrowPath(int direction) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (!m_widget && m_arrowPoint.isNull())
        return path;

    const TipMetrics m = tipMetrics();
    const int h = m.arrowHeight;
    const int a = m.arrowWidth / 2;
    const int lr = m.arrowSidePadding;
    const int tb = m.arrowEndPadding;
    const int W = width();
    const int H = height();
    const bool wideEnough = W > m.arrowWidth + 2 * lr;
    const bool tallEnough = H > m.arrowWidth + 2 * tb;

    // Edge-aligned arrows that do not fit beside the corners sit centred.
    int d = clampDirection(direction);
    if ((d == CToolTip::BelowLeft || d == CToolTip::BelowRight) && !wideEnough)
        d = CToolTip::BelowCenter;
    else if ((d == CToolTip::AboveLeft || d == CToolTip::AboveRight) && !wideEnough)
        d = CToolTip::AboveCenter;
    else if ((d == CToolTip::RightBottom || d == CToolTip::RightTop) && !tallEnough)
        d = CToolTip::RightCenter;
    else if ((d == CToolTip::LeftTop || d == CToolTip::LeftBottom) && !tallEnough)
        d = CToolTip::LeftCenter;

    QPoint apex;
    QPoint first;
    QPoint second;
    switch (d) {
    case CToolTip::BelowLeft:   apex = {lr + a, 0};         first = {lr, h};                second = {lr + 2 * a, h}; break;
    case CToolTip::BelowCenter: apex = {W / 2, 0};          first = {W / 2 - a, h};         second = {W / 2 + a, h}; break;
    case CToolTip::BelowRight:  apex = {W - a - lr, 0};     first = {W - 2 * a - lr, h};    second = {W - lr, h}; break;
    case CToolTip::RightBottom: apex = {0, H - a - tb};     first = {h, H - 2 * a - tb};    second = {h, H - tb}; break;
    case CToolTip::RightCenter: apex = {0, H / 2};          first = {h, H / 2 - a};         second = {h, H / 2 + a}; break;
    case CToolTip::RightTop:    apex = {0, a + tb};         first = {h, tb};                second = {h, tb + 2 * a}; break;
    case CToolTip::AboveRight:  apex = {W - a - lr, H};     first = {W - 2 * a - lr, H - h}; second = {W - lr, H - h}; break;
    case CToolTip::AboveCenter: apex = {W / 2, H};          first = {W / 2 - a, H - h};     second = {W / 2 + a, H - h}; break;
    case CToolTip::AboveLeft:   apex = {lr + a, H};         first = {lr, H - h};            second = {lr + 2 * a, H - h}; break;
    case CToolTip::LeftTop:     apex = {W, a + tb};         first = {W - h, tb};            second = {W - h, tb + 2 * a}; break;
    case CToolTip::LeftCenter:  apex = {W, H / 2};          first = {W - h, H / 2 - a};     second = {W - h, H / 2 + a}; break;
    case CToolTip::LeftBottom:  apex = {W, H - a - tb};     first = {W - h, H - 2 * a - tb}; second = {W - h, H - tb}; break;
    }
    path.moveTo(apex);
    path.lineTo(first);
    path.lineTo(second);
    path.lineTo(apex);
    return path;
}

void CToolLabel::applyDirectionMargins(int direction)
{
    if (!layout()) {
        auto *box = new QHBoxLayout(this);
        box->addWidget(m_label);
    }
    const int h = tipMetrics().arrowHeight;
    direction = clampDirection(direction);
    layout()->setMargin(0);
    layout()->setContentsMargins(m_marginLeft + (isRight(direction) ? h : 0),
                                 m_marginTop + (isBelow(direction) ? h : 0),
                                 m_marginRight + (isLeft(direction) ? h : 0),
                                 m_marginBottom + (isAbove(direction) ? h : 0));
}

void CToolLabel::hideTip(bool force)
{
    if (m_msecDisplayTime > 0 && !force)
        return;
    hideTipImmediately();
}

void CToolLabel::hideTipImmediately()
{
    m_hideTimer.stop();
    m_closed = true;
    close();
    deleteLater();
}

void CToolLabel::restartHideTimer(int msec)
{
    if (!m_hideTimer.isActive())
        m_hideTimer.start(msec, this);
}

void CToolLabel::setDirectionText(const QString &text, int direction)
{
    reuseTip(text);
    setDirection(direction);
}

void CToolLabel::setContentMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

void CToolLabel::setMsecDisplayTime(int msec)
{
    m_msecDisplayTime = msec;
}

void CToolLabel::setDirection(int direction)
{
    m_direction = clampDirection(direction);
    m_fixedDirection = true;
}

QString CToolLabel::text() const
{
    return m_label->text();
}

int CToolLabel::direction() const
{
    return m_direction;
}

bool CToolLabel::isDirectionFixed() const
{
    return m_fixedDirection;
}

QWidget *CToolLabel::widget() const
{
    return m_widget.data();
}

QRect CToolLabel::tipRect() const
{
    return m_rect;
}

QPoint CToolLabel::arrowPoint() const
{
    return m_arrowPoint;
}

int CToolLabel::msecDisplayTime() const
{
    return m_msecDisplayTime;
}

CShadowWidget *CToolLabel::shadow() const
{
    return m_shadow.data();
}

bool CToolLabel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutDirectionChange:
        // Every widget of the application reports a change of the reading
        // direction: flipping at each report would leave the text on the
        // side the widget count happens to give. Follow the tip's own.
        if (watched == this)
            m_label->setAlignment(labelAlignment(layoutDirection()));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        // The tip's own close comes through here too: closing twice is harmless.
        if (watched != this)
            hideTip();
        break;
    case QEvent::MouseMove:
        if (watched == m_widget.data() && !m_rect.isNull()
            && !m_rect.contains(static_cast<QMouseEvent *>(event)->pos()))
            hideTip();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CToolLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_hideTimer.timerId()) {
        m_hideTimer.stop();
        m_closed = true;
        close();
        deleteLater();
        return;
    }
    QFrame::timerEvent(event);
}

void CToolLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_rect.isNull()) {
        QPoint pos = event->globalPos();
        if (m_widget)
            pos = m_widget->mapFromGlobal(pos);
        if (!m_rect.contains(pos))
            hideTip();
    }
    QFrame::mouseMoveEvent(event);
}

void CToolLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBubble(&painter, m_direction);
    painter.end();
    QFrame::paintEvent(event);
}

void CToolLabel::paintBubble(QPainter *painter, int direction) const
{
    const TipMetrics m = tipMetrics();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Before the theme is applied the colour is still invalid.
    const QColor background = m.background.isValid() ? m.background : palette().color(QPalette::ToolTipBase);
    painter->setBrush(background);
    painter->drawRoundedRect(bodyRect(direction), m.radius, m.radius, Qt::AbsoluteSize);
    painter->fillPath(arrowPath(direction), background);
}

void CToolLabel::showEvent(QShowEvent *event)
{
    placeAroundWidget();
    if (m_msecDisplayTime > 0 && !m_hideTimer.isActive())
        m_hideTimer.start(m_msecDisplayTime, this);
    QFrame::showEvent(event);
}

} // namespace Tovalin
