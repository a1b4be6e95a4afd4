/*
 * Sizes, paints and drives the pop-up list. Showing it goes through setVisible, which turns away
 * an empty list, and then showEvent, which refits the size through updateView before the base
 * class sees the event. A mouse press marks the delegate's pressed row; the release compares it
 * with the row under the pointer and toggles, selects or restores. The delegate's pressed and
 * selected rows are the state these handlers share, and since the list can be without a delegate,
 * they test for one first.
 */
#include "itemviews/DropListView.h"

#include "Button/TextWidth_p.h"
#include "foundation/DropProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/ContentView.h"
#include "widgets/ScrollBarDelegate.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tovalin {

namespace {
// Row height of a theme whose property sheet names none (or of no theme).
constexpr int kDefaultItemHeight = 32;
// Room for the check box of a checkable row when the width follows the texts.
constexpr int kCheckBoxWidth = 16;
// All four corners of the list are rounded.
constexpr int kAllCorners = 15;

// A theme height of zero or less counts as not set: 0 gives 32, while 40 stays 40. The constructor
// reads it once, so a list keeps its height until setItemHeight is called.
int themeItemHeight()
{
    const int height = CDropProperty::Instance().m_dropItemHeight;
    return height > 0 ? height : kDefaultItemHeight;
}
} // namespace

CDropListView::CDropListView(QWidget *parent)
    : CListView(parent)
    , m_contentView(nullptr)
    , m_shadowWidget(nullptr)
    , m_contentViewShow(false)
    , m_checkable(false)
    , m_keyPressVisible(true)
    , m_itemHeight(themeItemHeight())
    , m_maxItemCount(8)
    , m_widthExpand(false)
    , m_maxWidth(0)
    , m_minWidth(0)
    , m_shadowIsShow(1)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAutoFillBackground(false);
    // Makes the window's own background see-through, so the rounded panel drawn in paintEvent is
    // what the user sees behind the rows.
    setAttribute(Qt::WA_TranslucentBackground);
    // A child of the list itself, not of the viewport, so it lies above the rows and does not
    // scroll with them. resizeEvent gives it its geometry.
    m_contentView = new CContentView(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->hide();
    m_scrollBarDelegate->setScrollBarAlwaysShow(true);
}

CDropListView::~CDropListView() = default;

void CDropListView::setBackGroundDelegate(CBackgroundDelegate *delegate)
{
    // The replaced delegate is deleted, so installing the current one again must stop here before
    // it is passed on as both old and new.
    if (delegate == m_backGroundDelegate)
        return;
    if (delegate) {
        delegate->setRadiusPos(kAllCorners);
        delegate->setRadius(CDropProperty::Instance().m_dropRadius);
        delegate->setDrawBaseColor(true);
    }
    m_rowStyle.install(this, m_backGroundDelegate, delegate);
}

CBackgroundDelegate *CDropListView::backGroundDelegate() const
{
    return m_backGroundDelegate;
}

void CDropListView::setItemHeight(int height)
{
    m_itemHeight = height;
}

int CDropListView::itemHeight() const
{
    return m_itemHeight;
}

void CDropListView::setMaxItemCount(int count)
{
    // Fixes the height for count full rows at once, using the item height set so far: 5 rows of 32
    // give 160. The next updateView with 3 rows in the model brings it down to 96.
    setFixedHeight(m_itemHeight * count);
    m_maxItemCount = count;
}

int CDropListView::maxItemCount() const
{
    return m_maxItemCount;
}

void CDropListView::setWidthExpand(bool expand, int minWidth, int maxWidth)
{
    // The values are just stored here; the width changes at the next updateView.
    m_widthExpand = expand;
    m_minWidth = minWidth;
    m_maxWidth = maxWidth;
}

bool CDropListView::widthExpand() const
{
    return m_widthExpand;
}

int CDropListView::minWidth() const
{
    return m_minWidth;
}

int CDropListView::maxWidth() const
{
    return m_maxWidth;
}

void CDropListView::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

bool CDropListView::isCheckable() const
{
    return m_checkable;
}

// Finds the row in column 0 under the root index. Without a model, or for a row such as -1 that
// the model does not have, the index is invalid, and callers rely on that.
QModelIndex CDropListView::rowIndex(int row) const
{
    const QAbstractItemModel *rows = model();
    return rows ? rows->index(row, 0, rootIndex()) : QModelIndex();
}

// Needs a model; both callers have made sure of one. The result says whether the model took the
// state, and sigCheckChanged is sent only then.
bool CDropListView::writeCheckState(const QModelIndex &index, int state)
{
    return model()->setData(index, state, Qt::CheckStateRole);
}

void CDropListView::setItemChecked(int row, bool checked)
{
    if (!m_checkable || !model() || row < 0 || row >= model()->rowCount(rootIndex()))
        return;
    const QModelIndex index = rowIndex(row);
    // A row with no check state reads as 0, which is Qt::Unchecked, so it can be checked, while
    // unchecking it does nothing and sends no signal.
    const int state = index.data(Qt::CheckStateRole).toInt();
    if (checked && state == Qt::Unchecked) {
        if (writeCheckState(index, Qt::Checked))
            emit sigCheckChanged(row, true);
    } else if (!checked && state == Qt::Checked) {
        if (writeCheckState(index, Qt::Unchecked))
            emit sigCheckChanged(row, false);
    }
}

void CDropListView::setItemEnable(int row, bool enable)
{
    const QModelIndex index = rowIndex(row);
    if (!index.isValid())
        return;
    // Starts from the present flags so that only the enabled bit changes and the row stays
    // selectable, checkable or draggable as before.
    Qt::ItemFlags flags = model()->flags(index);
    flags.setFlag(Qt::ItemIsEnabled, enable);
    // Where a standard item keeps its flags.
    model()->setData(index, int(flags), Qt::UserRole - 1);
}

bool CDropListView::itemEnable(int row) const
{
    // An invalid index has no flags, so a row outside the model counts as disabled.
    return rowIndex(row).flags() & Qt::ItemIsEnabled;
}

void CDropListView::setCurrentSelection(int row)
{
    // Without a delegate not even the view's current index moves here, unlike in
    // setDelegateCurrentIndex.
    if (!m_backGroundDelegate || !model() || m_checkable)
        return;
    m_backGroundDelegate->setSelectedRow(row);
    setCurrentIndex(rowIndex(row));
}

int CDropListView::currentSelection() const
{
    return m_backGroundDelegate ? m_backGroundDelegate->selectedRow() : -1;
}

void CDropListView::setDelegateCurrentIndex(const QModelIndex &index)
{
    // A checkable list skips the delegate's selected row but still takes the current index. An
    // invalid index passes row -1.
    if (!m_checkable && m_backGroundDelegate)
        m_backGroundDelegate->setSelectedRow(index.row());
    setCurrentIndex(index);
}

void CDropListView::setDiffrentColorItem(int row)
{
    // Remembered so that setTextDiffrentColor can send a new colour for these rows. They are plain
    // row numbers and do not follow a row that moves.
    m_diffrentColorItems.insert(row);
    if (m_backGroundDelegate)
        m_backGroundDelegate->setDiffrentColorItem(row, m_rowStyle.m_textDiffrentColor);
}

void CDropListView::setHighLightText(const QString &text)
{
    // The colour is handed over together with the text, so the highlight colour has to be set
    // before this call to be used by it.
    if (m_backGroundDelegate)
        m_backGroundDelegate->setHighLightText(text, m_rowStyle.m_textHighLightColor);
}

void CDropListView::setBackAffixText(const QString &text)
{
    if (m_backGroundDelegate)
        m_backGroundDelegate->setBackAffixText(text, m_rowStyle.m_textColor);
}

void CDropListView::setBackTextBoldText(const QString &text)
{
    if (m_backGroundDelegate)
        m_backGroundDelegate->setBackTextBoldText(text);
}

void CDropListView::setContentText(const QString &text)
{
    m_contentView->setText(text);
}

void CDropListView::setContentViewShow(bool show)
{
    // Shows or hides the message right away; the stored flag then lets an empty list open and
    // tells updateView to keep room for the message. Once there are rows, updateView hides the
    // message but leaves the flag on.
    m_contentView->setVisible(show);
    m_contentViewShow = show;
}

bool CDropListView::contentViewShow() const
{
    return m_contentViewShow;
}

CContentView *CDropListView::contentView() const
{
    return m_contentView;
}

void CDropListView::setKeyPressVisible(bool visible)
{
    m_keyPressVisible = visible;
}

void CDropListView::setShadowIsShow(int show)
{
    m_shadowIsShow = show;
    // The frame is made at the first call, even for 0, with the theme radius of that moment. Later
    // calls reuse it and just switch its automatic showing.
    if (!m_shadowWidget) {
        m_shadowWidget = new CShadowWidget(this, Qt::Popup);
        m_shadowWidget->setWidget(this, CDropProperty::Instance().m_dropRadius);
        m_shadowWidget->setShadowMode(CShadowWidget::ShadowSet1);
    }
    m_shadowWidget->setAutoShow(show != 0);
}

bool CDropListView::shadowIsShow() const
{
    return m_shadowIsShow != 0;
}

CShadowWidget *CDropListView::shadowWidget() const
{
    // Null until setShadowIsShow has been called, even though shadowIsShow() already returns true,
    // as its flag starts at 1.
    return m_shadowWidget;
}

// These setters go through the row style, which keeps the value for the getters and is given the
// current delegate to pass it on to.
void CDropListView::setTextPadding(int padding) { m_rowStyle.setTextPadding(padding, m_backGroundDelegate); }
int CDropListView::textPadding() const { return m_rowStyle.m_textPadding; }
void CDropListView::setTextColor(const QColor &color) { m_rowStyle.setTextColor(color, m_backGroundDelegate); }
QColor CDropListView::textColor() const { return m_rowStyle.m_textColor; }
void CDropListView::setTextSelectColor(const QColor &color) { m_rowStyle.setTextSelectColor(color, m_backGroundDelegate); }
QColor CDropListView::textSelectColor() const { return m_rowStyle.m_textSelectColor; }
void CDropListView::setTextDisableColor(const QColor &color) { m_rowStyle.setTextDisableColor(color, m_backGroundDelegate); }
QColor CDropListView::textDisableColor() const { return m_rowStyle.m_textDisableColor; }
// Stored only; the delegate receives this colour with the next setHighLightText.
void CDropListView::setTextHighLightColor(const QColor &color) { m_rowStyle.m_textHighLightColor = color; }
QColor CDropListView::textHighLightColor() const { return m_rowStyle.m_textHighLightColor; }
QColor CDropListView::textDiffrentColor() const { return m_rowStyle.m_textDiffrentColor; }
void CDropListView::setTextDiffrentSize(int size) { m_rowStyle.setTextDiffrentSize(size, m_backGroundDelegate); }
int CDropListView::textDiffrentSize() const { return m_rowStyle.m_textDiffrentSize; }
void CDropListView::setNormalColor(const QColor &color) { m_rowStyle.setNormalColor(color, m_backGroundDelegate); }
QColor CDropListView::normalColor() const { return m_rowStyle.m_normalColor; }
void CDropListView::setHoverColor(const QColor &color) { m_rowStyle.setHoverColor(color, m_backGroundDelegate); }
QColor CDropListView::hoverColor() const { return m_rowStyle.m_hoverColor; }
void CDropListView::setPressColor(const QColor &color) { m_rowStyle.setPressColor(color, m_backGroundDelegate); }
QColor CDropListView::pressColor() const { return m_rowStyle.m_pressColor; }
void CDropListView::setSelectColor(const QColor &color) { m_rowStyle.setSelectColor(color, m_backGroundDelegate); }
QColor CDropListView::selectColor() const { return m_rowStyle.m_selectColor; }
void CDropListView::setSelectHoverColor(const QColor &color) { m_rowStyle.setSelectHoverColor(color, m_backGroundDelegate); }
QColor CDropListView::selectHoverColor() const { return m_rowStyle.m_selectHoverColor; }
void CDropListView::setSelectPressColor(const QColor &color) { m_rowStyle.setSelectPressColor(color, m_backGroundDelegate); }
QColor CDropListView::selectPressColor() const { return m_rowStyle.m_selectPressColor; }

void CDropListView::setTextDiffrentColor(const QColor &color)
{
    m_rowStyle.m_textDiffrentColor = color;
    if (!m_backGroundDelegate)
        return;
    // The delegate was given the colour row by row, so each remembered row has to be sent again.
    for (int row : qAsConst(m_diffrentColorItems))
        m_backGroundDelegate->setDiffrentColorItem(row, color);
}

int CDropListView::shownRowCount() const
{
    const QAbstractItemModel *rows = model();
    // With a limit of 8, a model of 3 rows gives 3 and one of 20 gives 8, the rest being reached
    // by scrolling. No model gives 0.
    return rows ? std::min(m_maxItemCount, rows->rowCount(rootIndex())) : 0;
}

bool CDropListView::hasNoRowsToShow() const
{
    // A list without a model is not counted as empty here, so setVisible does not hold it back.
    return model() && shownRowCount() <= 0 && !m_contentViewShow;
}

void CDropListView::setVisible(bool visible)
{
    // A request to show an empty list is passed on as a request to hide it.
    CListView::setVisible(visible && !hasNoRowsToShow());
}

void CDropListView::updateView()
{
    QAbstractItemModel *rows = model();
    if (!rows)
        return;

    const int shown = shownRowCount();
    if (shown <= 0) {
        if (m_contentViewShow && m_contentView) {
            m_contentView->show();
            // Room for three rows, the same height resizeEvent gives the message: 96 at an item
            // height of 32.
            setFixedHeight(3 * m_itemHeight);
        } else {
            hide();
        }
    } else {
        m_contentView->hide();
        setFixedHeight(shown * m_itemHeight);
    }

    if (m_widthExpand) {
        const QFontMetrics metrics(font());
        const int rowCount = rows->rowCount(rootIndex());
        int widest = 0;
        // Measures all rows, not just those in view, so that scrolling does not bring up a text
        // wider than the list was fitted for. The cost grows with the model.
        for (int row = 0; row < rowCount; ++row) {
            const QString text = rows->index(row, 0, rootIndex()).data(Qt::DisplayRole).toString();
            widest = std::max(widest, TextAdvance(metrics, text));
        }
        // A widest text of 100 with padding 10 and check boxes gives 100 + 20 + 16 = 136. Limits
        // of 80 and 120 cut that to 120. The minimum is applied last and so has the final word.
        int width = widest + 2 * m_rowStyle.m_textPadding + (m_checkable ? kCheckBoxWidth : 0);
        width = std::min(width, m_maxWidth);
        width = std::max(width, m_minWidth);
        setFixedWidth(width);
    }
    update();
}

void CDropListView::mousePressEvent(QMouseEvent *event)
{
    if (m_backGroundDelegate) {
        // Over empty space indexAt gives an invalid index, so the pressed row becomes -1.
        m_backGroundDelegate->setPressedRow(indexAt(event->pos()).row());
        viewport()->update();
    }
    CListView::mousePressEvent(event);
}

void CDropListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_backGroundDelegate) {
        const QModelIndex released = indexAt(event->pos());
        const int pressed = m_backGroundDelegate->pressedRow();
        const int selected = m_backGroundDelegate->selectedRow();
        // Press and release on the same row make a click. Both on empty space also match, as -1
        // and -1, but an invalid index is not enabled, so nothing is chosen. A disabled row is
        // left alone in the same way.
        if (released.row() == pressed) {
            if (released.flags() & Qt::ItemIsEnabled) {
                if (m_checkable) {
                    // Unchecked becomes checked; any other state, a partial check included,
                    // becomes unchecked.
                    const bool check = released.data(Qt::CheckStateRole).toInt() == Qt::Unchecked;
                    if (writeCheckState(released, check ? Qt::Checked : Qt::Unchecked))
                        emit sigCheckChanged(released.row(), check);
                    m_backGroundDelegate->setPressedRow(-1);
                    viewport()->update();
                    // No click: a checkable list stays open.
                    setState(NoState);
                    return;
                }
                m_backGroundDelegate->setSelectedRow(released.row());
            }
        } else {
            // The pointer left the pressed row, so nothing is chosen. The base class may already
            // have moved the current index on the press, and it is put back on the row that was
            // selected.
            if (!m_checkable)
                m_backGroundDelegate->setSelectedRow(selected);
            setCurrentIndex(rowIndex(selected));
        }
        // Cleared before the base class handles the release, so code run by its signals no longer
        // finds a pressed row.
        m_backGroundDelegate->setPressedRow(-1);
        viewport()->update();
    }
    CListView::mouseReleaseEvent(event);
}

// Moves the selected row by step to the next enabled one; the caller has checked that there is a
// delegate and a model. With row 1 selected and row 2 disabled, a step of 1 lands on row 3. With
// nothing selected (-1), a step of 1 starts at row 0.
void CDropListView::moveSelection(int step)
{
    const int count = model()->rowCount(rootIndex());
    const int start = m_backGroundDelegate->selectedRow() + step;
    // Going up from row 0, or with nothing selected, ends here without scrolling.
    if (start < 0)
        return;
    for (int row = start; row >= 0 && row < count; row += step) {
        if (!itemEnable(row))
            continue;
        if (!m_checkable) {
            m_backGroundDelegate->setSelectedRow(row);
            viewport()->update();
        }
        return;
    }
    // No enabled row is left in that direction, so the list scrolls to its end instead, which
    // brings disabled rows there into view.
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(step < 0 ? bar->minimum() : bar->maximum());
}

void CDropListView::keyPressEvent(QKeyEvent *event)
{
    // With key handling off, key presses stop here and do not reach the base class either.
    if (!m_keyPressVisible)
        return;
    if (m_backGroundDelegate && model()) {
        if (event->key() == Qt::Key_Up)
            moveSelection(-1);
        else if (event->key() == Qt::Key_Down)
            moveSelection(1);
    }
    // The arrow keys go on to the base class as well, which handles the view's own current index.
    CListView::keyPressEvent(event);
}

void CDropListView::resizeEvent(QResizeEvent *event)
{
    m_contentView->setGeometry(0, 0, width(), 3 * m_itemHeight);
    CListView::resizeEvent(event);
}

void CDropListView::showEvent(QShowEvent *event)
{
    // Rows may have changed while the list was hidden, so the size is refitted at each showing.
    updateView();
    if (m_backGroundDelegate)
        m_backGroundDelegate->setPressedRow(-1);
    CListView::showEvent(event);
}

void CDropListView::paintEvent(QPaintEvent *event)
{
    // The window is translucent: without a panel of its own, rows no
    // delegate paints, the empty message and the room below the last row
    // would show whatever lies under the pop-up.
    {
        // The inner scope ends this painter before the base class paints, since two painters must
        // not be active on the viewport at once.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // An unset normal colour is invalid, and the palette's base colour takes its place.
        const QColor panel = m_rowStyle.m_normalColor.isValid() ? m_rowStyle.m_normalColor : palette().color(QPalette::Base);
        painter.setBrush(panel);
        const qreal radius = std::max(0, CDropProperty::Instance().m_dropRadius);
        painter.drawRoundedRect(QRectF(viewport()->rect()), radius, radius);
    }
    CListView::paintEvent(event);
}

} // namespace Tovalin
