/*
 * Paints a list row in layers: an optional base colour, the colour of the row's state, the elided
 * text, then a chevron if the row has children. paint works on its own copy of the style option,
 * so the text it shortens is the text drawText receives. The selected and pressed rows are plain
 * row numbers set from outside, and the setters only store their values, so a change shows once
 * the row is next painted. fillBackground chooses between square and rounded fills by whether the
 * row touches the view's top or bottom edge.
 */
#include "itemviews/BackgroundDelegate.h"

#include "foundation/ViewItemProperty.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPen>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace Tovalin {

CBackgroundDelegate::CBackgroundDelegate(QAbstractItemView *view)
    : CAbstractItemViewDelegate(view)
    , m_view(view)
{
}

CBackgroundDelegate::~CBackgroundDelegate() = default;

void CBackgroundDelegate::setTextPadding(int left, int right)
{
    m_leftTextPadding = left;
    m_rightTextPadding = right;
}

void CBackgroundDelegate::setDiffrentTextSize(int size) { m_diffrentTextSize = size; }
void CBackgroundDelegate::setDiffrentColorItem(int row, const QColor &color) { m_diffrentColorItems.insert(row, color); }
void CBackgroundDelegate::setDisabledTextColor(const QColor &color) { m_disabledTextColor = color; }
void CBackgroundDelegate::setNoramlTextColor(const QColor &color) { m_normalTextColor = color; }
void CBackgroundDelegate::setSelectTextColor(const QColor &color) { m_selectTextColor = color; }
void CBackgroundDelegate::setNormalColor(const QColor &color) { m_normalColor = color; }
void CBackgroundDelegate::setHoverColor(const QColor &color) { m_hoverColor = color; }
void CBackgroundDelegate::setPressColor(const QColor &color) { m_pressColor = color; }
void CBackgroundDelegate::setSelectColor(const QColor &color) { m_selectColor = color; }
void CBackgroundDelegate::setSelectHoverColor(const QColor &color) { m_selectHoverColor = color; }
void CBackgroundDelegate::setSelectPressColor(const QColor &color) { m_selectPressColor = color; }

void CBackgroundDelegate::setBackAffixText(const QString &text, const QColor &color)
{
    m_backAffixText = text;
    m_backAffixColor = color;
}

void CBackgroundDelegate::setBackTextBoldText(const QString &text) { m_backTextBoldText = text; }

void CBackgroundDelegate::setHighLightText(const QString &text, const QColor &color)
{
    m_highLightText = text;
    m_highLightColor = color;
}

void CBackgroundDelegate::setDrawBaseColor(bool on) { m_drawBaseColor = on; }
void CBackgroundDelegate::setRadius(int radius) { m_radius = radius; }
// The bits name the corners that are rounded: 1 top left, 2 top right, 4 bottom right, 8 bottom
// left. So 3 rounds the top pair, 15 all four and 0 none.
void CBackgroundDelegate::setRadiusPos(int mask) { m_radiusPos = mask; }
int CBackgroundDelegate::radiusPos() const { return m_radiusPos; }
void CBackgroundDelegate::setPressedRow(int row) { m_pressedRow = row; }
int CBackgroundDelegate::pressedRow() const { return m_pressedRow; }
// Only index.row() is compared with this number, so the index's parent plays no part. The initial
// -1 matches no valid index.
void CBackgroundDelegate::setSelectedRow(int row) { m_selectedRow = row; }
int CBackgroundDelegate::selectedRow() const { return m_selectedRow; }

QAbstractItemView *CBackgroundDelegate::parentView() const
{
    return m_view;
}

void CBackgroundDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter)
        return;
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    painter->save();
    // Goes down before the state colour, so a translucent state colour blends with it.
    if (m_drawBaseColor)
        fillBackground(painter, row, m_normalColor);

    QColor state;
    // The order is the priority: disabled beats selected, selected beats pressed, and pressed
    // beats hovered. A selected row therefore keeps its select colour under the mouse.
    if (!(row.state & QStyle::State_Enabled))
        state = m_normalColor;
    else if (index.row() == m_selectedRow)
        state = m_selectColor;
    else if (index.row() == m_pressedRow)
        state = m_pressColor;
    else if (row.state & QStyle::State_MouseOver)
        state = m_hoverColor;
    // An enabled row that is neither selected, pressed nor hovered gets no second fill, which
    // leaves the base colour or whatever lies behind the row visible.
    if (state.isValid() || !(row.state & QStyle::State_Enabled) || index.row() == m_selectedRow
        || index.row() == m_pressedRow || (row.state & QStyle::State_MouseOver))
        fillBackground(painter, row, state);

    if (row.widget) {
        const QFontMetrics metrics(row.font);
        // The limit comes from the widget's width, not the row's: 200 pixels with paddings of 8
        // and 8 leave 184 for the text, and wider text ends in an ellipsis.
        const int width = row.widget->width() - m_rightTextPadding - m_leftTextPadding;
        if (metrics.boundingRect(row.text).width() > width)
            row.text = metrics.elidedText(row.text, Qt::ElideRight, width);
    }
    drawText(painter, row, index);
    drawArrow(painter, row, index);
    painter->restore();
}

void CBackgroundDelegate::fillBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QColor &color) const
{
    const QRect &r = option.rect;
    // Without a widget there is no view edge to round against.
    if (!option.widget) {
        painter->fillRect(r, color);
        return;
    }
    const QRect view = option.widget->rect();
    const bool atTop = r.top() == 0;
    const bool atBottom = r.top() + r.height() == view.height();
    // A row that fills the view by itself needs both pairs of corners, so it is painted as two
    // halves. With top 0 and height 30, half is 15: fillTop gets y 0 to 14 and fillBottom y 15 to
    // 29.
    if (atTop && atBottom) {
        const int half = r.height() / 2;
        fillTop(painter, QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom() - half)), color);
        fillBottom(painter, QRect(QPoint(r.left(), r.top() + half), r.bottomRight()), color);
    } else if (atTop) {
        fillTop(painter, r, color);
    } else if (atBottom) {
        fillBottom(painter, r, color);
    } else {
        painter->fillRect(r, color);
    }
}

namespace {

// Fills a quarter circle inside square. Qt counts angles in sixteenths of a degree,
// counterclockwise from three o'clock, so the span 1440 is 90 degrees and the starts 0, 1440, 2880
// and 4320 select the top right, top left, bottom left and bottom right quarters. The hint, brush
// and pen stay changed on return; the save and restore in paint undo them.
void pie(QPainter *painter, const QRect &square, int start, const QColor &color)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(color);
    painter->setPen(Qt::transparent);
    painter->drawPie(square, start, 1440);
}

} // namespace

void CBackgroundDelegate::fillTop(QPainter *painter, const QRect &r, const QColor &color) const
{
    // The corner coordinates below count from 0, not from r, so this relies on r.top() being 0,
    // which fillBackground checks, and on the row starting at x = 0. QRect takes both corner
    // points as inclusive: with radius 4 the pie's square spans 0 to 7 and a square corner 0 to 3.
    const int radius = m_radius;
    if (m_radiusPos & 1)
        pie(painter, QRect(r.topLeft(), QPoint(2 * radius - 1, 2 * radius - 1)), 1440, color);
    else
        painter->fillRect(QRect(r.topLeft(), QPoint(radius - 1, radius - 1)), color);
    if (m_radiusPos & 2)
        pie(painter, QRect(QPoint(r.right() + 1 - 2 * radius, r.top()), QPoint(r.right(), 2 * radius - 1)), 0, color);
    else
        painter->fillRect(QRect(QPoint(r.right() + 1 - radius, r.top()), QPoint(r.right(), radius - 1)), color);
    // The strip between the corners, then everything below them. For a row 200 wide and 30 high
    // with radius 4, the strip covers x 4 to 195 and y 0 to 3, and the rest y 4 to 29. With radius
    // 0 the strip is empty and the rest is the whole row.
    painter->fillRect(QRect(QPoint(radius, r.top()), QPoint(r.right() - radius, radius - 1)), color);
    QRect rest = r;
    rest.setTop(radius);
    painter->fillRect(rest, color);
}

void CBackgroundDelegate::fillBottom(QPainter *painter, const QRect &r, const QColor &color) const
{
    const int radius = m_radius;
    // top1 is the upper edge of the pie's full square and top2 that of the corner itself. With
    // r.bottom() at 29 and radius 4 they are 22 and 26, and the plain part above ends at y = 25.
    const int top1 = r.bottom() + 1 - 2 * radius;
    const int top2 = r.bottom() + 1 - radius;
    if (m_radiusPos & 8)
        pie(painter, QRect(QPoint(r.left(), top1), QPoint(2 * radius - 1, r.bottom())), 2880, color);
    else
        painter->fillRect(QRect(QPoint(r.left(), top2), QPoint(radius - 1, r.bottom())), color);
    if (m_radiusPos & 4)
        pie(painter, QRect(QPoint(r.right() + 1 - 2 * radius, top1), r.bottomRight()), 4320, color);
    else
        painter->fillRect(QRect(QPoint(r.right() + 1 - radius, top2), r.bottomRight()), color);
    painter->fillRect(QRect(QPoint(radius, top2), QPoint(r.right() - radius, r.bottom())), color);
    QRect rest = r;
    rest.setBottom(r.bottom() - radius);
    painter->fillRect(rest, color);
}

QRect CBackgroundDelegate::textRect(const QStyleOptionViewItem &option, int leftPadding) const
{
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // Only the vertical placement is kept from the style; horizontally the text gets the full row.
    // setX moves the left edge and leaves the right one in place, so the width has to be set after
    // it.
    rect.setX(option.rect.x());
    rect.setWidth(option.rect.width());
    if (option.direction == Qt::RightToLeft)
        rect.setRight(rect.right() - leftPadding);
    else
        rect.setLeft(rect.left() + leftPadding);
    rect.translate(0, -1);
    return rect;
}

void CBackgroundDelegate::elideToView(QStyleOptionViewItem &option, int left, int right) const
{
    // Without a view there is no width to measure against, and the text stays as it is.
    if (!m_view)
        return;
    const QFontMetrics metrics(option.font);
    const int width = m_view->width() - right - left;
    if (metrics.boundingRect(option.text).width() > width)
        option.text = metrics.elidedText(option.text, Qt::ElideRight, width);
}

QColor CBackgroundDelegate::textColorFor(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Uses the same priority as the background, disabled before selected. The text and the chevron
    // both take their colour here, so they match.
    if (!(option.state & QStyle::State_Enabled))
        return m_disabledTextColor;
    if (index.row() == m_selectedRow)
        return m_selectTextColor;
    return m_normalTextColor;
}

void CBackgroundDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!option.widget && !QApplication::style())
        return;
    // The pen has to be set here, because a rounded background leaves a transparent one on the
    // painter.
    painter->setPen(textColorFor(option, index));
    painter->drawText(textRect(option, m_leftTextPadding), Qt::AlignLeft | Qt::AlignVCenter, option.text);
}

void CBackgroundDelegate::drawArrow(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const CViewItemProperty &property = CViewItemProperty::Instance();
    QStyleOptionViewItem arrow = option;
    arrow.rect.setWidth(property.m_arrowWidth);
    // The arrow column sits at the trailing edge, inset by its padding. In a left-to-right row 200
    // wide, a padding of 10 and an arrow width of 16 would put it at x = 174.
    if (option.direction == Qt::RightToLeft)
        arrow.rect.moveLeft(option.rect.x() + property.m_arrowPadding);
    else
        arrow.rect.moveLeft(option.rect.x() + option.rect.width() - property.m_arrowPadding - property.m_arrowWidth);
    if (!index.model() || !index.model()->hasChildren(index))
        return;
    // A chevron in the row's text colour, pointing where the next column
    // opens; the style's grey triangle clashes with the theme's arrows.
    const QRectF box(arrow.rect);
    // Half the chevron's height, capped at 4 and kept a pixel inside the box: a 16 by 30 box gives
    // 4, a 6 by 30 box gives 2. A box 2 pixels wide or less gives 0 or below, and nothing is
    // drawn.
    const qreal half = std::min<qreal>(4.0, std::min(box.width(), box.height()) / 2.0 - 1.0);
    if (half <= 0)
        return;
    // A negative reach mirrors the points for right-to-left rows. With half 4 the tip lies 2
    // pixels to one side of the centre and both ends 2 pixels to the other.
    const qreal reach = option.direction == Qt::RightToLeft ? -half / 2.0 : half / 2.0;
    const QPointF centre = box.center();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(textColorFor(option, index), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QPointF points[] = {centre + QPointF(-reach, -half), centre + QPointF(reach, 0), centre + QPointF(-reach, half)};
    painter->drawPolyline(points, 3);
    painter->restore();
}

} // namespace Tovalin
