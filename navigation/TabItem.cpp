/*
 * Draws one tab of a scene's tab bar and turns mouse and drag events into signals. Column or row
 * layout and the font are asked from the CTabScene each time, and an item outside one behaves as a
 * row tab. Sizes start in boundingRect; CloseRect derives the close box from it, and painting,
 * hovering and pressing share that box. During a drag, m_bDropIndicator and m_bDropFront hold what
 * paint marks, and dropEvent reports the chosen side. Deselecting or moving other tabs is left to
 * the receivers of the signals.
 */
#include "navigation/TabItem.h"

#include "Button/TextWidth_p.h"
#include "navigation/ElidedCaption_p.h"
#include "navigation/TabScene.h"

#include <QtCore/QMimeData>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace Tovalin {

namespace {

const int kIconExtent = 24;
const int kVerticalHeight = 44;
// A row tab: icon at 20, text at 54 (20 without icon), then room for the
// close box 17 pixels from the right edge; 37 high, so it sits at y 2 on the
// 39-pixel bar and holds the 30-pixel line at y 6.
const int kRowInset = 20;
const int kRowTextWithIcon = 54;
const int kRowCloseRoom = 22;
const int kRowHeight = 37;
const QColor kDropColor(0, 0, 255);

QPixmap scaledTo(const QPixmap &pixmap, const QSize &size)
{
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The mark is a dynamic property of the QMimeData object, not one of its formats, so ordinary
// drags of text or files fail the test, as does null.
bool IsTabDragData(const QMimeData *data)
{
    return data && data->property("TabItemData").isValid();
}

CTabItem::CTabItem(const QIcon &icon, const QString &text, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_strText(text)
    , m_icon(icon)
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    setToolTip(text);
}

// True only inside a CTabScene, so callers may use scene() once it has returned true.
bool CTabItem::IsVertical() const
{
    auto *tabScene = qobject_cast<CTabScene *>(scene());
    return tabScene && tabScene->GetLayoutDirect() == CTabScene::LayoutVertical;
}

QFont CTabItem::TextFont() const
{
    auto *tabScene = qobject_cast<CTabScene *>(scene());
    if (!tabScene)
        return QFont();
    return IsVertical() ? tabScene->TabItemFont() : tabScene->font();
}

void CTabItem::SetSelected(bool bSelected)
{
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    update();
}

// Front means the left edge in a row and the top edge in a column. Until a drag move decides, a
// row tab is marked at its trailing edge: the right one, or the left when reading right to left.
void CTabItem::SetDropIndicator(bool bOn)
{
    m_bDropIndicator = bOn;
    m_bDropFront = m_direction == Qt::RightToLeft;
    update();
}

QRectF CTabItem::boundingRect() const
{
    if (IsVertical())
        return QRectF(0, 0, scene()->sceneRect().width(), kVerticalHeight);
    const int textX = m_icon.isNull() ? kRowInset : kRowTextWithIcon;
    const QFont font = TextFont();
    // The scene asks for this rectangle often, so the measured width is kept until the font
    // differs; a negative value calls for measuring. A text 60 wide gives 20 + 60 + 22 = 102, or
    // 136 with an icon.
    if (m_textWidth < 0 || !(font == m_widthFont)) {
        m_widthFont = font;
        m_textWidth = m_strText.isEmpty() ? 0 : TextAdvance(QFontMetrics(font), m_strText);
    }
    const int textWidth = m_textWidth;
    return QRectF(0, 0, textX + textWidth + kRowCloseRoom, kRowHeight);
}

QRectF CTabItem::CloseRect() const
{
    // A width of 102 puts the box at x 85 to 97, 5 short of the right edge. Only a right-to-left
    // row moves it to the left; a column keeps it on the right.
    const QRectF rect = boundingRect();
    if (!IsVertical() && m_direction == Qt::RightToLeft)
        return QRectF(rect.left() + 5, 2, 12, 12);
    return QRectF(rect.width() - 17, 2, 12, 12);
}

void CTabItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    const qreal width = rect.width();
    const qreal height = rect.height();
    m_rectClose = CloseRect();
    const QPixmap &background = m_bSelected ? m_pmSel : m_pmUnSel;
    painter->setPen(Qt::NoPen);

    // The plain picture shows only on the selected tab, the hover picture on any tab and on top of
    // the plain one.
    auto paintClose = [&]() {
        if (!m_bCloseVisible)
            return;
        const QSize size = m_rectClose.size().toSize();
        if (m_bSelected && !m_pmClose.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), scaledTo(m_pmClose, size));
        if (m_bCloseHovered && !m_pmCloseHover.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), scaledTo(m_pmCloseHover, size));
    };

    if (IsVertical()) {
        // A column marks only its selected tab: with an unselected picture
        // set as well (as a row needs it), every tab would look selected.
        if (m_bSelected && !m_pmSel.isNull()) {
            painter->fillRect(QRectF(0, 0, 2, height), QColor(250, 50, 57));
            painter->fillRect(QRectF(2, 0, int(width - 3), height), QColor(58, 62, 65));
        }
        if (!m_icon.isNull()) {
            const QPixmap pixmap = m_icon.pixmap(kIconExtent, kIconExtent,
                                                 m_bSelected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
            painter->drawPixmap(int((width - kIconExtent) * 0.5), 20, pixmap);
        }
        if (!m_strText.isEmpty()) {
            painter->setFont(TextFont());
            painter->setPen(m_bSelected ? m_colorSelText : m_colorText);
            QRectF textRect;
            int flags;
            if (!m_icon.isNull()) {
                textRect = rect.adjusted(0, 54, 0, 20);
                flags = Qt::AlignHCenter | Qt::AlignBaseline;
            } else {
                textRect = rect.adjusted(20, 15, 0, 20);
                flags = Qt::AlignLeft | Qt::AlignBaseline;
            }
            QString text = m_strText;
            const QFontMetrics metrics(painter->font());
            if (TextAdvance(metrics, text) - textRect.width() >= 1)
                text = CaptionInOwnDirection(text, metrics.elidedText(text, Qt::ElideRight, int(textRect.width())));
            painter->drawText(textRect, flags, text);
            painter->setPen(Qt::NoPen);
        }
        if (m_bDropIndicator) {
            painter->setBrush(kDropColor);
            painter->drawRect(m_bDropFront ? QRectF(2, -1.5, width, 3) : QRectF(2, height - 1.5, width, 3));
        }
        paintClose();
        return;
    }

    if (!background.isNull()) {
        // Stretched to the tab first, so that the texture brush covers it once and does not
        // repeat.
        painter->setBrush(QBrush(scaledTo(background, rect.size().toSize())));
        painter->drawRect(rect);
    }
    int textX = kRowInset;
    const auto *tabScene = qobject_cast<CTabScene *>(scene());
    const qreal sceneHeight = tabScene ? tabScene->height() : height;
    if (!m_icon.isNull()) {
        const QPixmap pixmap = m_icon.pixmap(kIconExtent, kIconExtent, QIcon::Normal, QIcon::Off);
        const int y = int((sceneHeight - pixmap.height()) * 0.5);
        // Right to left the text starts at 18, just past the close box, and the icon comes after
        // it: at a width of 136 a text 60 wide takes 18 to 78 and the icon starts at 136 - 50 =
        // 86.
        if (m_direction == Qt::RightToLeft) {
            painter->drawPixmap(int(rect.right() - 18 - 32), y, pixmap);
        } else {
            painter->drawPixmap(kRowInset, y, pixmap);
            textX = kRowTextWithIcon;
        }
    }
    if (m_direction == Qt::RightToLeft)
        textX = 18;
    if (!m_strText.isEmpty()) {
        painter->setFont(TextFont());
        painter->setPen(m_bSelected ? QColor(255, 255, 255) : m_colorText);
        // Drawn whole, because boundingRect makes a row tab as wide as its text needs.
        painter->drawText(QPointF(textX, 25), m_strText);
        painter->setPen(Qt::NoPen);
    }
    paintClose();
    if (!m_pmTabLine.isNull()) {
        painter->setBrush(QBrush(m_pmTabLine));
        if (m_direction == Qt::RightToLeft)
            painter->drawRect(QRectF(int(rect.left() - 2), int(rect.top() + 6), 2, 30));
        else
            painter->drawRect(QRectF(int(rect.right() - 2), int(rect.top() + 6), 2, 30));
    }
    if (m_bDropIndicator) {
        painter->setBrush(kDropColor);
        painter->drawRect(m_bDropFront ? QRectF(-1.5, -6, 3, height) : QRectF(width - 1.5, -6, 3, height));
    }
}

void CTabItem::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!IsTabDragData(event->mimeData())) {
        event->ignore();
        return;
    }
    m_bDropIndicator = true;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!IsTabDragData(event->mimeData())) {
        event->ignore();
        return;
    }
    m_bDropIndicator = false;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!IsTabDragData(event->mimeData())) {
        event->ignore();
        return;
    }
    const qreal x = event->pos().x();
    const qreal width = boundingRect().width();
    // The left half counts as front. A fixed tab takes drops only on its trailing side, so it is
    // never front left to right and always front right to left. The exact middle goes to the
    // trailing side too: with a width of 100, an x of 50 is front only right to left.
    const bool front = m_direction == Qt::RightToLeft ? (m_bFixed || x <= width * 0.5)
                                                       : (!m_bFixed && x < width * 0.5);
    if (front != m_bDropFront) {
        m_bDropFront = front;
        update();
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // No leave event follows a drop, so the indicator is cleared here, for refused data too.
    m_bDropIndicator = false;
    if (IsTabDragData(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        const int index = event->mimeData()->property("TabItemIndex").toInt();
        // Asked for before the signal, after which this item is not touched again.
        update();
        emit SignalDragDropItem(index, m_bDropFront);
        return;
    }
    event->ignore();
    update();
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const bool hovered = CloseRect().contains(event->pos());
    if (hovered != m_bCloseHovered) {
        m_bCloseHovered = hovered;
        update();
    }
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // The pointer can leave the tab straight from the close box, with no move outside the box to
    // clear the highlight.
    if (m_bCloseHovered) {
        m_bCloseHovered = false;
        update();
    }
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The box is placed from the current size, so a press before the first
    // paint still finds it.
    if (m_bCloseVisible && CloseRect().contains(event->pos())) {
        // A press on the box asks for closing and does not select the tab.
        emit SignalCloseTabItem();
        return;
    }
    // Marks only this tab and signals on every press, even when it is already selected. As the
    // base handler is not called, the event stays accepted and Qt sends the following moves and
    // the release here.
    m_bSelected = true;
    update();
    emit SignalItemSelected();
}

} // namespace Tovalin
