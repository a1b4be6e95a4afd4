/*
 * Replaces QComboBox's pop-up with a CDropListView and adds an arrow button and a clear button
 * inside the box. Presses on the box or the arrow, as well as showPopup, lead to showListView,
 * which fills, places and shows the list. While the list is open it receives the mouse, so
 * eventFilter translates its events into the box's coordinates to colour the arrow, swap the
 * buttons and decide whether a press closes the list. The list and QComboBox share one model, and
 * the chosen row is held by QComboBox as its current index.
 */
#include "fields/BaseComboBox.h"

#include "Button/IconPushButton.h"
#include "foundation/DropProperty.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/DropListView.h"
#include "itemviews/ListView.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

namespace {
// A press that has just closed the list reaches the box or the arrow right
// after; within this many milliseconds it does not open the list again.
constexpr qint64 kReopenGuardMs = 10;
// Draws the rows listed as categories in their own colour.
constexpr int kDiffrentColorRows = 0x08;

const QString kTransparent = QStringLiteral("background-color: transparent;");

bool isChooseKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

QRect globalRect(const QWidget *widget)
{
    // This QRect constructor includes both corners, so a widget 20 wide at x 100 covers 100 to
    // 120.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->mapToGlobal(QPoint(widget->width(), widget->height())));
}
} // namespace

CBaseComboBox::CBaseComboBox(QWidget *parent)
    : CComboBox(parent)
    , m_arrowButton(nullptr)
    , m_dropListView(nullptr)
    , m_clearButton(nullptr)
    , m_itemDelegate(nullptr)
    , m_arrowPressed(false)
    , m_itemEmptyDrop(false)
    , m_clickComboBoxHide(true)
    , m_clearEnable(false)
{
    initSubControl();
}

CBaseComboBox::~CBaseComboBox() = default;

void CBaseComboBox::initSubControl()
{
    // Makes Qt send HoverMove to the box, from which event follows the pointer when no button is
    // held.
    setAttribute(Qt::WA_Hover);

    m_arrowButton = new CIconPushButton(this);
    m_arrowButton->setObjectName(QStringLiteral("arrowButton"));
    m_arrowButton->setCheckable(true);
    m_arrowButton->setFocusPolicy(Qt::NoFocus);
    m_arrowButton->installEventFilter(this);

    m_dropListView = new CDropListView(this);
    // The same model object as QComboBox's, so rows added through the usual combo box functions
    // show up in the list.
    m_dropListView->setModel(QComboBox::model());
    m_dropListView->installEventFilter(this);
    // Moves over the box arrive without a button held too.
    m_dropListView->setMouseTracking(true);
    m_dropListView->setFocusProxy(this);
    m_dropListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dropListView->setStyleSheet(QStringLiteral(" "));
    m_dropListView->hide();

    auto *delegate = new CComplexDelegate(m_dropListView);
    delegate->setTextModeFlags(kDiffrentColorRows);
    setItemDelegate(delegate);

    connect(m_dropListView, &QAbstractItemView::clicked, this, &CBaseComboBox::onItemSelect);

    m_clearButton = new CPushButton(this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->hide();
    connect(m_clearButton, &QAbstractButton::clicked, this, &CBaseComboBox::onClearClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch pushes both buttons to the end of the box. A hidden widget takes no room in a
    // layout, so the clear button takes the arrow's place when the two are swapped.
    layout->addStretch();
    layout->addWidget(m_clearButton);
    layout->addWidget(m_arrowButton);

    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CBaseComboBox::onIndexChanged);
    // A model set through the QComboBox interface reaches the list too.
    if (auto *qtView = qobject_cast<CListView *>(view()))
        connect(qtView, &CListView::SignalModelChanged, this, [this] {
            if (m_dropListView && m_dropListView->model() != QComboBox::model())
                m_dropListView->setModel(QComboBox::model());
        });
}

void CBaseComboBox::setModel(QAbstractItemModel *model)
{
    // A null model is ignored and the present one stays.
    if (!m_dropListView || !model)
        return;
    QComboBox::setModel(model);
    // The connection made in initSubControl may have passed the model to the list already; the
    // comparison avoids setting it twice.
    if (m_dropListView->model() != model)
        m_dropListView->setModel(model);
}

void CBaseComboBox::setCheckable(bool checkable)
{
    if (m_dropListView)
        m_dropListView->setCheckable(checkable);
}

void CBaseComboBox::setClearEnable(bool enable)
{
    m_clearEnable = enable;
}

bool CBaseComboBox::clearEnable() const
{
    return m_clearEnable;
}

void CBaseComboBox::setClickComboBoxHide(bool hide)
{
    // Concerns a press on the box beside the arrow while the list is open: true closes the list,
    // false leaves it open. filterListEvent reads it.
    m_clickComboBoxHide = hide;
}

bool CBaseComboBox::isClickComboBoxHide() const
{
    return m_clickComboBoxHide;
}

void CBaseComboBox::setItemEnable(int row, bool enable)
{
    if (m_dropListView)
        m_dropListView->setItemEnable(row, enable);
}

void CBaseComboBox::setItemAsCategory(int row)
{
    if (!m_dropListView)
        return;
    // Marks the row for the delegate's category colour and disables it, so that onItemSelect
    // refuses it as a choice.
    m_dropListView->setDiffrentColorItem(row);
    m_dropListView->setItemEnable(row, false);
}

void CBaseComboBox::setListViewExpand(bool expand, int width)
{
    if (m_dropListView)
        m_dropListView->setWidthExpand(expand, width, width);
}

void CBaseComboBox::setMaxItemCount(int count)
{
    if (m_dropListView)
        m_dropListView->setMaxItemCount(count);
}

CIconPushButton *CBaseComboBox::arrowButton() const
{
    return m_arrowButton;
}

CDropListView *CBaseComboBox::dropListView() const
{
    return m_dropListView;
}

CPushButton *CBaseComboBox::clearButton() const
{
    return m_clearButton;
}

QDateTime CBaseComboBox::elapsedTime() const
{
    // A point in time, not a duration: when a press last closed the list, or what setElapsedTime
    // stored. Null means that neither has happened, and showListView then skips its guard.
    return m_hideTime;
}

void CBaseComboBox::setElapsedTime(const QDateTime &time)
{
    m_hideTime = time;
}

bool CBaseComboBox::itemEmptyDrop() const
{
    return m_itemEmptyDrop;
}

void CBaseComboBox::setItemEmptyDrop(bool drop)
{
    m_itemEmptyDrop = drop;
}

// Hides the QComboBox function of the same name: the delegate goes to the drop list, which draws
// the rows. The delegate it replaces is not deleted here.
void CBaseComboBox::setItemDelegate(CTextDelegate *delegate)
{
    m_itemDelegate = delegate;
    if (m_dropListView)
        m_dropListView->setBackGroundDelegate(delegate);
}

void CBaseComboBox::setArrowBackground(const QColor &color)
{
    // HexArgb keeps the alpha value, so half-transparent red is written as #80ff0000; the default
    // name format would drop it.
    if (m_arrowButton)
        m_arrowButton->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name(QColor::HexArgb)));
}

void CBaseComboBox::clearArrowBackground()
{
    if (m_arrowButton)
        m_arrowButton->setStyleSheet(kTransparent);
}

void CBaseComboBox::showListView()
{
    if (!m_dropListView || !m_dropListView->isHidden())
        return;
    if (!m_hideTime.isNull()) {
        // A clock set back since makes the difference negative: that is no
        // press that has just closed the list.
        const qint64 since = m_hideTime.msecsTo(QDateTime::currentDateTime());
        // A press 3 ms after the closing one is ignored; from 10 ms on the list opens again.
        if (since >= 0 && since < kReopenGuardMs)
            return;
    }
    // Rows are counted under the list's root index, the level it displays. Without any, the list
    // opens only if m_itemEmptyDrop is set.
    const QAbstractItemModel *rows = m_dropListView->model();
    if (!m_itemEmptyDrop && (!rows || rows->rowCount(m_dropListView->rootIndex()) <= 0))
        return;
    // Selection and refresh come before the placement, which reads the list's width and height.
    m_dropListView->setCurrentSelection(currentIndex());
    m_dropListView->updateView();
    changeListViewPos();
    m_dropListView->show();
    if (m_arrowButton)
        m_arrowButton->setChecked(true);
}

void CBaseComboBox::hideListView()
{
    if (m_dropListView)
        m_dropListView->hide();
    if (m_arrowButton) {
        m_arrowButton->setChecked(false);
        // The open list took the release of the press that opened it.
        m_arrowButton->setDown(false);
        m_arrowPressed = false;
    }
}

void CBaseComboBox::changeListViewPos()
{
    if (!m_dropListView)
        return;
    const int margin = CDropProperty::Instance().m_dropMargin;
    // In a right-to-left box the right edges line up: a box 200 wide with a list of 300 gives x =
    // -100.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - m_dropListView->width() : 0;
    QPoint pos = mapToGlobal(QPoint(x, height() + margin));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // No room below means above. With a box 30 high at y 950, a margin of 2, a list of 150 and a
    // screen of 1080, y is 982 and the list would end at 1132; taking off 4 + 30 + 150 gives 798,
    // so it ends at 948, 2 above the box.
    if (screen && screen->geometry().height() < m_dropListView->height() + pos.y())
        pos.ry() -= 2 * margin + height() + m_dropListView->height();
    m_dropListView->move(pos);
}

void CBaseComboBox::onIndexChanged(int index)
{
    // In a checkable list the selection is not tied to the current index, so it is left alone.
    if (m_dropListView && !m_dropListView->isCheckable())
        m_dropListView->setCurrentSelection(index);
}

void CBaseComboBox::onItemSelect(const QModelIndex &index)
{
    // In a checkable list a click neither sets the current index nor closes the list.
    if (!m_dropListView || m_dropListView->isCheckable())
        return;
    // Covers the choose keys too: with no current row the index is invalid and has no flags, so
    // nothing is chosen.
    if (!(index.flags() & Qt::ItemIsEnabled))
        return;
    setCurrentIndex(index.row());
    hideListView();
    clearArrowBackground();
}

void CBaseComboBox::onClearClicked()
{
    setCurrentIndex(-1);
    // The buttons are swapped back here because followPointer does nothing once the index is -1,
    // and the clear button would stay until the pointer leaves the box.
    if (m_clearButton)
        m_clearButton->hide();
    if (m_arrowButton)
        m_arrowButton->show();
}

// Shows the clear button in place of the arrow while the pointer is over the arrow's area. pos is
// in the box's coordinates, so callers that have a position in the list must map it first.
void CBaseComboBox::followPointer(const QPoint &pos)
{
    if (!m_arrowButton || !m_clearButton)
        return;
    // With the box disabled, clearing switched off or nothing chosen there is nothing to clear,
    // and the buttons stay as they are.
    if (!isEnabled() || !m_clearEnable || currentIndex() < 0)
        return;
    // A hidden widget keeps its last geometry, so the arrow still marks the area while the clear
    // button stands in for it.
    const bool overArrow = m_arrowButton->geometry().contains(pos);
    m_arrowButton->setVisible(!overArrow);
    m_clearButton->setVisible(overArrow);
}

bool CBaseComboBox::event(QEvent *event)
{
    // Only watches: whatever the case, the event goes on to the base class below.
    switch (event->type()) {
    case QEvent::MouseMove:
        followPointer(static_cast<QMouseEvent *>(event)->pos());
        break;
    case QEvent::HoverMove:
        followPointer(static_cast<QHoverEvent *>(event)->pos());
        break;
    case QEvent::Leave:
        if (m_arrowButton && m_clearButton) {
            m_arrowButton->show();
            m_clearButton->hide();
        }
        break;
    default:
        break;
    }
    return CComboBox::event(event);
}

bool CBaseComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // Only the arrow's handler can consume an event. The list's handler reacts to events and lets
    // them through, so the view still does its own work with them.
    if (m_arrowButton && watched == m_arrowButton) {
        if (filterArrowEvent(event))
            return true;
    } else if (m_dropListView && watched == m_dropListView) {
        filterListEvent(event);
    }
    return CComboBox::eventFilter(watched, event);
}

bool CBaseComboBox::filterArrowEvent(QEvent *event)
{
    // A disabled arrow neither opens the list nor changes colour.
    if (!m_arrowButton->isEnabled())
        return false;
    const CDropProperty &drop = CDropProperty::Instance();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Remembered until the release or until the list closes, so that a Leave in between does
        // not wipe the pressed colour.
        m_arrowPressed = true;
        showListView();
        setArrowBackground(drop.m_dropArrowPressColor);
        break;
    case QEvent::MouseButtonRelease:
        m_arrowPressed = false;
        setArrowBackground(drop.m_dropArrowHoverColor);
        // The button is checked exactly while the list is open: it never
        // toggles by itself, and leaves its pressed look without clicking.
        m_arrowButton->setDown(false);
        return true;
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        setArrowBackground(drop.m_dropArrowHoverColor);
        break;
    case QEvent::Leave:
        if (!m_arrowPressed)
            clearArrowBackground();
        break;
    default:
        break;
    }
    return false;
}

void CBaseComboBox::filterListEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
        || type == QEvent::HoverMove) {
        // The open list holds the mouse: read its events in our coordinates.
        QPoint global;
        if (type == QEvent::HoverMove)
            global = m_dropListView->mapToGlobal(static_cast<QHoverEvent *>(event)->pos());
        else
            global = static_cast<QMouseEvent *>(event)->globalPos();
        // From here on the position is relative to the box, like the geometry of its two buttons.
        const QPoint pos = mapFromGlobal(global);
        // While the clear button has the arrow's place, the arrow is hidden and its colour is left
        // alone.
        if (m_arrowButton && m_arrowButton->isVisible()) {
            if (m_arrowButton->geometry().contains(pos)) {
                const CDropProperty &drop = CDropProperty::Instance();
                setArrowBackground(type == QEvent::MouseButtonPress ? drop.m_dropArrowPressColor
                                                                    : drop.m_dropArrowHoverColor);
            } else {
                clearArrowBackground();
            }
        }
        // The clear button follows the pointer while the list is open.
        if (type == QEvent::MouseMove || type == QEvent::HoverMove)
            followPointer(pos);
    } else if (type == QEvent::KeyPress) {
        // The list has the keyboard too while it is open: Tab closes it without a choice, a choose
        // key takes its current row.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab)
            hideListView();
        else if (isChooseKey(key) && QComboBox::model())
            onItemSelect(m_dropListView->currentIndex());
    } else if (type == QEvent::Hide) {
        // However it closed (Escape, say), the arrow no longer shows it open.
        if (m_arrowButton) {
            m_arrowButton->setChecked(false);
            m_arrowButton->setDown(false);
        }
        m_arrowPressed = false;
    }

    // The rest decides whether a press closes the list. A press inside the list is left to the
    // view, which reports it through clicked.
    if (type != QEvent::MouseButtonPress || !m_arrowButton)
        return;
    auto *press = static_cast<QMouseEvent *>(event);
    if (m_dropListView->rect().contains(press->pos()))
        return;
    const QPoint global = press->globalPos();
    // Compared in global coordinates, as the press was made relative to the list and the two
    // widgets each have their own origin.
    const bool onArrow = globalRect(m_arrowButton).contains(global);
    const bool onBox = globalRect(this).contains(global);
    if (!onArrow)
        clearArrowBackground();
    // Closes for a press outside the box or on the arrow in any case, and for one on the rest of
    // the box only with m_clickComboBoxHide.
    if (!onBox || onArrow || m_clickComboBoxHide) {
        hideListView();
        // Noted after hiding, so that the same press, if it then reaches the box or the arrow,
        // finds the guard in showListView and does not open the list again.
        m_hideTime = QDateTime::currentDateTime();
    }
}

void CBaseComboBox::mousePressEvent(QMouseEvent *)
{
    // The base handler is not called, since QComboBox would open its pop-up from there.
    showListView();
}

void CBaseComboBox::paintEvent(QPaintEvent *)
{
    // As QComboBox paints, but with the box's own reading direction on the
    // painter: the style sheet's label follows the painter, which starts
    // with the application's, so a right-to-left box in a left-to-right
    // window would keep its text on the left, under the arrow.
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With no choice the placeholder takes the place of the current text, in the palette's
    // placeholder colour. Only the label is drawn after this, so the frame keeps the option as it
    // was.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// A host that opens or closes the box through the QComboBox interface gets
// the same list a press opens, never Qt's own pop-up.
void CBaseComboBox::showPopup()
{
    showListView();
}

void CBaseComboBox::hidePopup()
{
    hideListView();
}

void CBaseComboBox::wheelEvent(QWheelEvent *)
{
    // The wheel never changes the choice.
}

void CBaseComboBox::keyPressEvent(QKeyEvent *event)
{
    // These keys end here. Key events start out accepted, so they do not travel on to the parent
    // widget either; other keys go to the base class.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_F4:
    case Qt::Key_Down:
    case Qt::Key_Select:
        // Qt's own pop-up never opens.
        return;
    default:
        CComboBox::keyPressEvent(event);
    }
}

void CBaseComboBox::resizeEvent(QResizeEvent *event)
{
    CComboBox::resizeEvent(event);
    if (!m_dropListView)
        return;
    // setFixedWidth overwrites both width limits of the list, so the expansion is applied again
    // right after it with the values the list reports. In the other order the list would be held
    // to the width of the box.
    m_dropListView->setFixedWidth(width());
    m_dropListView->setWidthExpand(m_dropListView->widthExpand(), m_dropListView->minWidth(),
                                   m_dropListView->maxWidth());
}

} // namespace Tovalin
