#include "Button/PushButton.h"

#include "Button/AutoWidth.h"
#include "Button/TextWidth_p.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"
#include "widgets/ForbiddenCursorGuard.h"
#include "widgets/Menu.h"
#include "widgets/ToolTip.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QLayoutItem>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

namespace {
const char *const kPopupPressedSlot = SLOT(_q_popupPressed());
// Pixels between the frame's outer edge and the text of a cut caption.
const int kTextClearance = 4;
}

CPushButton::CPushButton(QWidget *parent)
    : QPushButton(parent)
{
    init();
}

CPushButton::CPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    init();
}

CPushButton::CPushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    init();
}

CPushButton::~CPushButton() = default;

void CPushButton::init()
{
    m_textPadding = 16;
    m_bDropListAutoShow = false;
    m_bExpand = true;
    m_bLayoutExpand = false;
    m_nMinWidth = 96;
    m_nMaxWidth = 192;
    setIconSize(QSize(24, 24));
    connect(this, &QAbstractButton::toggled, this, &CPushButton::onToggled);
    new CForbiddenCursorGuard(this);
}

QIcon CPushButton::NormalIcon() const { return m_normalIcon; }
void CPushButton::SetNormalIcon(const QIcon &icon) { m_normalIcon = icon; }
QIcon CPushButton::HoverIcon() const { return m_hoverIcon; }
void CPushButton::SetHoverIcon(const QIcon &icon) { m_hoverIcon = icon; }
QIcon CPushButton::PressedIcon() const { return m_pressedIcon; }
void CPushButton::SetPressedIcon(const QIcon &icon) { m_pressedIcon = icon; }
QIcon CPushButton::DisabledIcon() const { return m_disabledIcon; }
void CPushButton::SetDisabledIcon(const QIcon &icon) { m_disabledIcon = icon; }
QIcon CPushButton::CheckedNormalIcon() const { return m_checkedNormalIcon; }
void CPushButton::SetCheckedNormalIcon(const QIcon &icon) { m_checkedNormalIcon = icon; }
QIcon CPushButton::CheckedHoverIcon() const { return m_checkedHoverIcon; }
void CPushButton::SetCheckedHoverIcon(const QIcon &icon) { m_checkedHoverIcon = icon; }
QIcon CPushButton::CheckedPressedIcon() const { return m_checkedPressedIcon; }
void CPushButton::SetCheckedPressedIcon(const QIcon &icon) { m_checkedPressedIcon = icon; }
QIcon CPushButton::CheckedDisabledIcon() const { return m_checkedDisabledIcon; }
void CPushButton::SetCheckedDisabledIcon(const QIcon &icon) { m_checkedDisabledIcon = icon; }

int CPushButton::TextPadding() const
{
    return m_textPadding;
}

void CPushButton::SetTextPadding(int padding)
{
    m_textPadding = padding;
}

void CPushButton::setExpand(bool expand, int minWidth, int maxWidth)
{
    m_bExpand = expand;
    m_nMinWidth = minWidth;
    m_nMaxWidth = maxWidth;
}

void CPushButton::setLayoutExpand(bool expand)
{
    m_bLayoutExpand = expand;
}

void CPushButton::setMenu(CMenu *menu)
{
    if (QMenu *previous = QPushButton::menu())
        previous->removeEventFilter(this);
    QPushButton::setMenu(menu);
    if (!menu)
        return;
    menu->installEventFilter(this);
    menu->setMouseTracking(true);
    disconnect(this, SIGNAL(pressed()), this, kPopupPressedSlot);
    disconnect(this, &QAbstractButton::pressed, this, &CPushButton::MenuPopUp);
    // A hover menu must not open on press as well.
    if (!m_bDropListAutoShow)
        connect(this, &QAbstractButton::pressed, this, &CPushButton::MenuPopUp, Qt::UniqueConnection);
}

void CPushButton::setView(CDropListView *view)
{
    if (view == m_pView)
        return;
    if (m_pView) {
        m_pView->removeEventFilter(this);
        disconnect(m_viewRowClicked);
        disconnect(this, &QAbstractButton::pressed, this, &CPushButton::viewPopup);
        // The arrow holder lives in the old list; without a new list the
        // button carries no drop-down any more.
        if (!view && QPushButton::menu() && QPushButton::menu()->parent() == m_pView)
            QPushButton::setMenu(nullptr);
    }
    m_pView = view;
    if (!view)
        return;
    view->hide();
    // Without a row painter the list's rows would be Qt's: no padding, no
    // theme colours beside the themed lists of the fields.
    if (!view->backGroundDelegate())
        view->setBackGroundDelegate(new CBackgroundDelegate(view));
    view->installEventFilter(this);
    m_viewRowClicked = connect(view, &QAbstractItemView::clicked, this, &CPushButton::onViewRowClicked);
    connect(this, &QAbstractButton::pressed, this, &CPushButton::viewPopup, Qt::UniqueConnection);
    // An empty menu only makes the style draw the arrow and counts as a menu
    // in the width rules; a press opens the list alone.
    setMenu(new CMenu(view));
    disconnect(this, SIGNAL(pressed()), this, kPopupPressedSlot);
    disconnect(this, &QAbstractButton::pressed, this, &CPushButton::MenuPopUp);
}

CDropListView *CPushButton::view() const
{
    return m_pView;
}

void CPushButton::SetDropListAutoShow(bool autoShow)
{
    m_bDropListAutoShow = autoShow;
    if (autoShow) {
        disconnect(this, SIGNAL(pressed()), this, kPopupPressedSlot);
        disconnect(this, &QAbstractButton::pressed, this, &CPushButton::MenuPopUp);
    } else if (!m_pView) {
        // With a list attached the press belongs to the list alone.
        connect(this, &QAbstractButton::pressed, this, &CPushButton::MenuPopUp, Qt::UniqueConnection);
    }
}

bool CPushButton::IsDropListAutoShow() const
{
    return m_bDropListAutoShow;
}

void CPushButton::viewPopup()
{
    if (!m_pView)
        return;
    m_pView->updateView();
    m_pView->move(dropDownPosition(m_pView->size(), 4));
    m_pView->show();
}

void CPushButton::MenuPopUp()
{
    QPointer<QMenu> menu = QPushButton::menu();
    if (!menu)
        return;
    if (m_bDropListAutoShow)
        setFocusPolicy(Qt::NoFocus);
    else
        setDown(true);
    menu->move(dropDownPosition(menu->sizeHint(), m_bDropListAutoShow ? 0 : 4));
    // exec() runs a nested event loop in which an action may delete this
    // button, its window or the menu: touch nothing that is gone.
    QPointer<CPushButton> self(this);
    menu->exec();
    if (self && !m_bDropListAutoShow)
        setDown(false);
}

void CPushButton::HideListView()
{
    QMenu *menu = QPushButton::menu();
    if (!menu || !menu->isVisible() || !m_bDropListAutoShow)
        return;
    menu->hide();
    QCoreApplication::postEvent(this, new QEvent(QEvent::Leave));
    style()->polish(this);
    repaint();
}

QIcon CPushButton::stateIcon(QEvent::Type type) const
{
    const bool checked = isChecked();
    if (!isEnabled()) {
        switch (type) {
        case QEvent::Show:
            return checked ? m_checkedDisabledIcon : m_disabledIcon;
        case QEvent::EnabledChange:
        case QEvent::StyleChange:
            return isVisible() ? (checked ? m_checkedDisabledIcon : m_disabledIcon) : QIcon();
        default:
            return QIcon();
        }
    }
    switch (type) {
    case QEvent::MouseButtonPress:
        return checked ? m_checkedPressedIcon : m_pressedIcon;
    case QEvent::MouseButtonRelease:
    case QEvent::Enter:
    case QEvent::HoverEnter:
        return checked ? m_checkedHoverIcon : m_hoverIcon;
    case QEvent::Leave:
    case QEvent::HoverLeave:
    case QEvent::Show:
        return checked ? m_checkedNormalIcon : m_normalIcon;
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        return isVisible() ? (checked ? m_checkedNormalIcon : m_normalIcon) : QIcon();
    default:
        return QIcon();
    }
}

bool CPushButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (!toolTip().isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTip(), this, QRect());
        return true;
    }
    const QIcon candidate = stateIcon(event->type());
    if (!candidate.isNull())
        setIcon(candidate);
    return QPushButton::event(event);
}

bool CPushButton::isGlobalPosOnButton(const QPoint &globalPos) const
{
    return QRect(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width(), height()))).contains(globalPos);
}

bool CPushButton::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pView && watched == m_pView) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *press = static_cast<QMouseEvent *>(event);
            if (!m_pView->rect().contains(press->pos()) && !m_pView->isHidden()
                && !isGlobalPosOnButton(press->globalPos()))
                m_pView->hide();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The pop-up took the release of the press that opened it. Hand
            // the button a release outside itself: it leaves its pressed
            // state and swaps its icon, but never counts it as a click.
            auto *release = static_cast<QMouseEvent *>(event);
            const QPoint outside(-1, -1);
            QMouseEvent ending(QEvent::MouseButtonRelease, outside, mapToGlobal(outside),
                               release->button(), release->buttons(), release->modifiers());
            this->event(&ending);
        }
    } else if (watched && watched == QPushButton::menu()) {
        if (event->type() == QEvent::MouseMove && m_bDropListAutoShow) {
            auto *move = static_cast<QMouseEvent *>(event);
            QMenu *menu = QPushButton::menu();
            if (!menu->rect().contains(move->pos()) && !menu->isHidden()
                && !isGlobalPosOnButton(move->globalPos()))
                HideListView();
        } else if (event->type() == QEvent::Hide) {
            this->event(event);
            setDown(false);
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void CPushButton::enterEvent(QEvent *event)
{
    emit SignalMouseEnter();
    QPushButton::enterEvent(event);
    if (m_bDropListAutoShow && isEnabled() && (QPushButton::menu() || !isDown())) {
        style()->polish(this);
        MenuPopUp();
    }
}

void CPushButton::leaveEvent(QEvent *event)
{
    emit SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

void CPushButton::applyAutoWidth()
{
    if (!m_bExpand || text().isEmpty())
        return;
    if (!m_bLayoutExpand && IsHeldByParentLayout(this))
        return;
    const bool hasMenu = QPushButton::menu() != nullptr;
    int width = TextAdvance(fontMetrics(), text()) + 2 * m_textPadding;
    if (!icon().isNull())
        width += 28 - m_textPadding + (hasMenu ? 20 : 0);
    else if (hasMenu)
        width += 4;
    if (width > m_nMaxWidth)
        width = m_nMaxWidth;
    if (width < m_nMinWidth)
        width = m_nMinWidth;
    setFixedWidth(width);
}

QSize CPushButton::sizeHint() const
{
    // Room for the clearance the painting keeps around a caption, so that a
    // layout that gives the button its hint sees the whole text.
    QSize size = QPushButton::sizeHint();
    if (!text().isEmpty())
        size.rwidth() += 2 * kTextClearance;
    return size;
}

void CPushButton::paintEvent(QPaintEvent *)
{
    applyAutoWidth();

    QStyleOptionButton option;
    initStyleOption(&option);
    // Ampersands show literally; a button of this library has no mnemonic.
    option.text.replace(QLatin1Char('&'), QLatin1String("&&"));

    if (!option.text.isEmpty()) {
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const bool hasIcon = !option.icon.isNull();
        const bool hasMenu = QPushButton::menu() != nullptr;
        int iconPart = 0;
        int spacing = 0;
        if (hasIcon) {
            QIcon::Mode mode = QIcon::Normal;
            if (!(option.state & QStyle::State_Enabled))
                mode = QIcon::Disabled;
            else if (option.state & QStyle::State_HasFocus)
                mode = QIcon::Active;
            const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
            const QPixmap pixmap = option.icon.pixmap(option.iconSize, mode, state);
            // An empty icon size gives a null pixmap whose ratio may be 0.
            const qreal ratio = pixmap.devicePixelRatioF();
            iconPart = pixmap.isNull() || ratio <= 0 ? 0 : qRound(pixmap.width() / ratio);
            spacing = 4;
        }
        if (hasMenu)
            iconPart += 24;
        const int textWidth = fontMetrics().boundingRect(option.text).width();
        // The text keeps a few pixels clear of the frame, counting what the
        // style's own padding already gives; it is cut only when it does not
        // fit that room, and then to just that room.
        const int side = (option.rect.width() - contents.width()) / 2;
        const int clearance = 2 * qMax(0, kTextClearance - side);
        const int room = contents.width() - spacing - iconPart - clearance;
        if (textWidth > room) {
            if (iconPart > contents.width()) {
                option.icon = QIcon();
                option.iconSize = QSize();
                option.text = QStringLiteral("...");
            } else {
                option.text = fontMetrics().elidedText(text(), Qt::ElideRight, qMax(room, 0));
                option.text.replace(QLatin1Char('&'), QLatin1String("&&"));
            }
        }
    }

    QStylePainter painter(this);
    // The common style mirrors the icon and its text for right to left itself
    // and aligns the text against the icon; a painter that mirrors again
    // would throw the text to the far edge, away from its icon.
    if (option.direction == Qt::RightToLeft && !option.icon.isNull() && !option.text.isEmpty())
        painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawControl(QStyle::CE_PushButton, option);
}

QPoint CPushButton::dropDownPosition(const QSize &popupSize, int gap) const
{
    QRect item = QWidgetItem(const_cast<CPushButton *>(this)).geometry();
    item.translate(-geometry().topLeft());
    const QPoint global = mapToGlobal(item.topLeft());
    int x = global.x();
    int y = global.y();
    const QRect available = QApplication::desktop()->availableGeometry(this);
    if (y + item.height() + popupSize.height() > available.bottom()) {
        // Above when it fits there; otherwise its top stays at our top.
        if (y - popupSize.height() >= available.top())
            y = y - popupSize.height() - gap;
    } else {
        y = y + item.height() + gap;
    }
    if (isRightToLeft())
        x = x + item.width() - popupSize.width();
    return QPoint(x, y);
}

void CPushButton::onToggled(bool checked)
{
    if (checked && !m_checkedNormalIcon.isNull())
        setIcon(m_checkedNormalIcon);
    else if (!checked && !m_normalIcon.isNull())
        setIcon(m_normalIcon);
}

void CPushButton::onViewRowClicked(const QModelIndex &index)
{
    if (m_pView && (index.flags() & Qt::ItemIsEnabled))
        m_pView->hide();
}

} // namespace Tovalin
