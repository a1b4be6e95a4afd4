/*
 * A pop-up menu that shortens long item labels on screen while the actions keep their full text.
 * Sizing, painting and tooltips all shorten through elideLabel() with elidedWidth(), so they agree
 * on what is cut. sizeHint() narrows the menu by the space saved, but QMenu still lays its rows
 * out at full width; paintEvent() and eventFilter() therefore correct the right edge of rows and
 * the place of sub-menus. While no label is cut, QMenu's own size and painting are used.
 */
#include "widgets/Menu.h"

#include "foundation/DropProperty.h"
#include "widgets/MenuIconFixStyle.h"
#include "widgets/ShadowWidget.h"
#include "widgets/ToolTip.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionMenuItem>
#include <QtWidgets/QWidgetAction>

namespace Tovalin {

namespace {

// The offset is subtracted from this: the initial 80 leaves labels 240 pixels, and a larger offset
// shortens them.
const int kElideBase = 320;

// An action's text as QAction shows it by default in a tooltip.
QString strippedText(QString text)
{
    text.remove(QStringLiteral("..."));
    // After a removal the loop steps over the character that moved up, so a doubled ampersand
    // keeps one: "Save && E&xit..." becomes "Save & Exit".
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1);
    }
    return text.trimmed();
}

// The label of an item text (before the shortcut column) elided to width;
// the shortcut part is kept.
QString elideLabel(const QString &text, const QFont &font, int width)
{
    // In "Open\tCtrl+O" only "Open" is measured and cut; the tab and what follows are added back
    // unchanged.
    const int tab = text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? text : text.left(tab);
    const QString elided = QFontMetricsF(font).elidedText(label, Qt::ElideRight, width, Qt::TextShowMnemonic);
    return tab < 0 ? elided : elided + text.mid(tab);
}

// Items QMenu draws itself (widget actions show their own widget).
bool isPaintedItem(const QAction *action)
{
    return action->isVisible() && !qobject_cast<const QWidgetAction *>(action);
}

bool isTextItem(const QAction *action)
{
    return isPaintedItem(action) && !action->isSeparator();
}

} // namespace

CMenu::CMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , m_elidedOffset(80)
    , m_shadowIsShow(1)
    , m_iconStyle(nullptr)
{
    init();
}

CMenu::CMenu(QWidget *parent)
    : QMenu(parent)
    , m_elidedOffset(80)
    , m_shadowIsShow(1)
    , m_iconStyle(nullptr)
{
    init();
}

CMenu::~CMenu()
{
    // The menu's base classes still draw while they go: the style goes later.
    if (m_iconStyle)
        m_iconStyle->deleteLater();
}

void CMenu::init()
{
    // The window system's own shadow is turned off, as m_shadow takes that part.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);

    m_iconStyle = new CMenuIconFixStyle;
    // setStyle() takes no ownership. With the application as parent the style outlives the menu,
    // and the destructor schedules its deletion.
    m_iconStyle->setParent(qApp);
    setStyle(m_iconStyle);

    // Without this, event() would leave tooltips to QMenu and cut labels could not be read in
    // full.
    setToolTipsVisible(true);

    m_shadow = new CShadowWidget(this, Qt::Popup);
    m_shadow->setWidget(this, CDropProperty::Instance().m_dropRadius);
    m_shadow->setShadowMode(CShadowWidget::ShadowSet1);
    m_shadow->setAutoShow(m_shadowIsShow != 0);
    m_shadow->hide();
}

void CMenu::setElidedOffset(int offset)
{
    m_elidedOffset = offset;
    // An open menu has to be resized at once; a hidden one takes the new offset the next time its
    // size is asked for.
    if (isVisible()) {
        resize(sizeHint());
        update();
    }
}

int CMenu::elidedOffset() const
{
    return m_elidedOffset;
}

int CMenu::elidedWidth() const
{
    return kElideBase - m_elidedOffset;
}

QString CMenu::displayText(const QAction *action) const
{
    if (!action)
        return QString();
    return elideLabel(action->text(), action->font(), elidedWidth());
}

void CMenu::setShadowIsShow(int show)
{
    m_shadowIsShow = show;
    if (m_shadow)
        m_shadow->setAutoShow(show != 0);
}

int CMenu::shadowIsShow() const
{
    // Any nonzero value that was set reads back as 1.
    return m_shadowIsShow != 0;
}

CShadowWidget *CMenu::shadow() const
{
    return m_shadow.data();
}

// Decides for the whole menu whether the narrowed size and the custom painting apply. Separators
// and widget actions don't count.
bool CMenu::anyItemElided() const
{
    for (const QAction *action : actions()) {
        if (isTextItem(action) && displayText(action) != action->text())
            return true;
    }
    return false;
}

// Gives the width the style would reserve for an item with this text, leaving out the part after
// the tab. The option is taken by value, so setting its text doesn't affect the caller.
int CMenu::itemWidth(QStyleOptionMenuItem option, const QString &text) const
{
    option.text = text;
    const int tab = text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? text : text.left(tab);
    const QFontMetrics metrics(option.font);
    const QSize contents(metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, label).width(),
                         metrics.height());
    return style()->sizeFromContents(QStyle::CT_MenuItem, &option, contents, this).width();
}

QSize CMenu::sizeHint() const
{
    QSize size = QMenu::sizeHint();
    if (!anyItemElided())
        return size;
    // QMenu sizes its column by the widest full text: take back what the
    // elided texts leave free.
    int full = 0;
    // The two maxima may come from different items: once the longest label is cut, another row can
    // be the widest.
    int shown = 0;
    for (const QAction *action : actions()) {
        if (!isTextItem(action))
            continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        // The style's allowance for icon and margins is in both figures and cancels out in the
        // difference.
        full = qMax(full, itemWidth(option, option.text));
        shown = qMax(shown, itemWidth(option, elideLabel(option.text, action->font(), elidedWidth())));
    }
    // With a widest full row of 400 and a widest shown row of 260, the menu becomes 140 narrower.
    // The lower bound of 0 keeps it from growing.
    size.rwidth() -= qMax(0, full - shown);
    return size;
}

bool CMenu::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTipsVisible()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (QAction *action = actionAt(help->pos())) {
            // A cut label shows its full text. Otherwise a tooltip is passed on only if it differs
            // from the one QAction derives from the text; failing both, the tip is empty.
            QString tip;
            if (displayText(action) != action->text())
                tip = strippedText(action->text());
            else if (action->toolTip() != strippedText(action->text()))
                tip = action->toolTip();
            CToolTip::showText(help->globalPos(), tip, this, actionGeometry(action));
            // Ends the event here so that QMenu doesn't add its own tooltip.
            return true;
        }
    }
    return QMenu::event(event);
}

bool CMenu::eventFilter(QObject *watched, QEvent *event)
{
    // QMenu opens a sub-menu at the right end of its full-width row; with
    // elided rows that end lies beyond the menu's own edge.
    if (event->type() == QEvent::Show && layoutDirection() == Qt::LeftToRight && anyItemElided()) {
        for (QAction *action : actions()) {
            QMenu *sub = action->menu();
            if (sub != watched)
                continue;
            // A row ending at 399 in a menu whose items end at 259 gives an overhang of 140, the
            // distance the sub-menu moves left.
            const int overhang = actionGeometry(action).right() - itemRight();
            // A sub-menu that starts left of the menu's middle was opened towards the left for
            // lack of room, and stays where it is.
            if (overhang > 0 && sub->x() > mapToGlobal(QPoint(width() / 2, 0)).x())
                sub->move(sub->x() - overhang, sub->y());
            break;
        }
    }
    return QMenu::eventFilter(watched, event);
}

void CMenu::actionEvent(QActionEvent *event)
{
    // Items are elided when painted, so the action keeps its full text for
    // every other widget it appears in.
    QMenu::actionEvent(event);
    // A sub-menu attached later arrives as a change of the action, so changes count as well as
    // additions. Installing the filter again doesn't double it.
    if (event->type() != QEvent::ActionRemoved && event->action() && event->action()->menu())
        event->action()->menu()->installEventFilter(this);
}

int CMenu::itemRight() const
{
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int hmargin = style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    // The right edge is inclusive, hence the 1: width 260 with a frame of 1 and no margins gives
    // 258.
    return width() - 1 - frame - hmargin - contentsMargins().right();
}

// Paints panel, rows, frame and empty area in turn. The clip regions keep the later steps off what
// is already drawn.
void CMenu::paintEvent(QPaintEvent *event)
{
    // Scrolling and torn-off menus keep QMenu's own painting, unelided.
    if (!anyItemElided() || isTearOffEnabled() || QMenu::sizeHint().height() > height()) {
        QMenu::paintEvent(event);
        return;
    }

    QPainter painter(this);
    QStyleOptionMenuItem menuOption;
    menuOption.initFrom(this);
    menuOption.state = QStyle::State_None;
    menuOption.checkType = QStyleOptionMenuItem::NotCheckable;
    menuOption.maxIconWidth = 0;
    menuOption.tabWidth = 0;
    style()->drawPrimitive(QStyle::PE_PanelMenu, &menuOption, &painter, this);

    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int right = itemRight();
    // Starts as the whole menu and loses each painted row and the frame; what remains is filled at
    // the end.
    QRegion emptyArea(rect());
    for (QAction *action : actions()) {
        QRect itemRect = actionGeometry(action);
        if (itemRect.isNull() || !isPaintedItem(action))
            continue;
        // QMenu lays items out at the full width; they end at the narrower edge.
        itemRect.setRight(qMin(itemRect.right(), right));
        // Subtracted before the test for the exposed area: a row skipped in this pass must still
        // be kept out of the final fill.
        emptyArea -= QRegion(itemRect);
        if (!event->rect().intersects(itemRect))
            continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.rect = itemRect;
        // The option's text can carry a shortcut that QMenu added after a tab, so it is cut here
        // instead of using displayText().
        option.text = elideLabel(option.text, action->font(), elidedWidth());
        painter.setClipRect(itemRect);
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }

    if (frame) {
        // Four strips, one along each edge, so that the frame primitive can't paint over the rows.
        QRegion border;
        border += QRect(0, 0, frame, height());
        border += QRect(width() - frame, 0, frame, height());
        border += QRect(0, 0, width(), frame);
        border += QRect(0, height() - frame, width(), frame);
        painter.setClipRegion(border);
        emptyArea -= border;
        QStyleOptionFrame frameOption;
        frameOption.rect = rect();
        frameOption.palette = palette();
        frameOption.state = QStyle::State_None;
        frameOption.lineWidth = frame;
        frameOption.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameMenu, &frameOption, &painter, this);
    }

    // Widget actions were not subtracted, so the area behind their widgets is filled here too.
    painter.setClipRegion(emptyArea);
    menuOption.menuItemType = QStyleOptionMenuItem::EmptyArea;
    menuOption.rect = rect();
    menuOption.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuEmptyArea, &menuOption, &painter, this);
}

} // namespace Tovalin
