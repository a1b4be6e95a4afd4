// The table's cells: painted from the model's roles, edited through the
// editors the editor roles ask for, and written back to the model (the
// edited value, the hover and press highlight). docs/architecture.md
// ("A row") shows where the delegate sits between view and model.

#include "itemviews/TableDelegate.h"

#include "Button/LinkButton.h"
#include "Button/PushButton.h"
#include "charts/ProgressBar.h"
#include "foundation/TableProperty.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/TableCellEditors.h"
#include "widgets/ToolTip.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionProgressBar>

#include <algorithm>

namespace Tovalin {

namespace {

// Free space at the leading edge for pixmaps, captions and text. Where a width is cut by 24, that
// is this gap on both sides, so changing it means changing those numbers too.
const int kLeadingGap = 12;
const int kButtonWidth = 110;
const int kButtonHeight = 30;
const int kLineHeight = 20;
const int kLinesTop = 7;
const int kDashTop = 8;
// Room above and below a cell button, so the row holds it whole.
const int kButtonPadding = 3;
// QStandardItem keeps its item flags as an integer under this role.
const int kItemFlagsRole = Qt::UserRole - 1;

// Order of the pixmaps within a cell. GetItemPixmapRect keeps an array of three for these entries,
// so a further role needs a larger array there and in its loops.
const CItemDataRole kPixmapRoles[] = {PixmapRole, SecondPixmapRole, ThirdPixmapRole};
const int kToolTipWidth = 270;

// Validity counts, not the value: a ButtonShowRole holding false still counts as present.
bool present(const QModelIndex &index, int role)
{
    return index.data(role).isValid();
}

QPixmap pixmapOf(const QModelIndex &index, int role)
{
    return index.data(role).value<QPixmap>();
}

Qt::LayoutDirection directionOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->layoutDirection() : option.direction;
}

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

QColor foreground(const QModelIndex &index)
{
    return index.data(Qt::ForegroundRole).value<QBrush>().color();
}

} // namespace

CTableDelegate::CTableDelegate(CAbstractItemView *view)
    : CAbstractItemViewDelegate(view)
    , m_view(view)
{
    // Forwarding signal to signal lets a host connect to the view alone; without a view nothing is
    // wired and the helpers below have no parent.
    if (view) {
        connect(this, &CTableDelegate::signalComboBoxTextChanged, view, &CAbstractItemView::signalComboBoxTextChanged);
        connect(this, &CTableDelegate::signalEditingFinished, view, &CAbstractItemView::signalEditingFinished);
    }
    // Style sources only: never shown.
    m_progressBar = new CProgressBar(view);
    m_pushButton = new CPushButton(view);
    m_linkButton = new CLinkButton(view);
    m_linkButton->setMode(CLinkButton::InfoMode);
    // A child created before its parent is shown would appear with it; an explicit hide prevents
    // that.
    m_progressBar->hide();
    m_pushButton->hide();
    m_linkButton->hide();
}

// With a view the three helpers are its children and it deletes them; without one they have no
// parent to do so.
CTableDelegate::~CTableDelegate()
{
    if (!m_view) {
        delete m_progressBar;
        delete m_pushButton;
        delete m_linkButton;
    }
}

void CTableDelegate::SetPixmapMargin(int margin)
{
    m_pixmapMargin = margin;
}

void CTableDelegate::setIndexWidgetRow(int row)
{
    m_indexWidgetRow = row;
}

int CTableDelegate::IndexWidgetRow() const
{
    return m_indexWidgetRow;
}

// ---- geometry -------------------------------------------------------------------

Qt::Alignment CTableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QVariant value = index.data(PixmapAlignmentRole);
    return value.isValid() ? Qt::Alignment(value.toUInt()) : Qt::Alignment(Qt::AlignLeft);
}

Qt::Alignment CTableDelegate::ItemPixmapTextAlignment(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QVariant value = index.data(PixmapTextAlignmentRole);
    return value.isValid() ? Qt::Alignment(value.toUInt()) : Qt::Alignment(Qt::AlignLeft);
}

QStyle::StateFlag CTableDelegate::ItemPixmapShowStateFlag(const QModelIndex &index) const
{
    const QVariant value = index.data(PixmapShowStateRole);
    return value.isValid() ? QStyle::StateFlag(value.toUInt()) : QStyle::State_None;
}

bool CTableDelegate::pixmapsShown(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const uint flag = ItemPixmapShowStateFlag(index);
    // Every bit of the flag has to be set in the state. With State_MouseOver the pixmaps show
    // while the cell is hovered; with no flag they show in any state.
    return flag == 0 || (uint(option.state) & flag) == flag;
}

// Places the fixed 110 by 30 button by the cell's text alignment. In a 200 by 40 cell it sits
// centred at 45, 5; with AlignRight the offset is 200 - 125 = 75, which leaves 15 pixels at the
// right, as AlignLeft does at the left. The role argument has no part in it.
QRect CTableDelegate::GetButtonRect(CItemDataRole, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!present(index, ButtonTextRole) && !present(index, ButtonShowRole))
        return QRect();
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    const QRect &cell = option.rect;
    int dx = (cell.width() - kButtonWidth) / 2;
    if (alignment & Qt::AlignLeft)
        dx = 15;
    else if (alignment & Qt::AlignRight)
        dx = cell.width() - 125;
    int dy = (cell.height() - kButtonHeight) / 2;
    if (alignment & Qt::AlignTop)
        dy = 0;
    else if (alignment & Qt::AlignBottom)
        dy = cell.height() - kButtonHeight;
    return QRect(cell.x() + dx, cell.y() + dy, kButtonWidth, kButtonHeight);
}

// Shared by painting, mouse hits and tooltips, so a pixmap reacts where it is drawn as long as the
// callers pass the same option and alignment. Each call lays out the pixmaps up to the wanted
// role, as a position depends on the others; a role outside kPixmapRoles, or an alignment neither
// left nor right, gives a null rectangle.
QRect CTableDelegate::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem &option,
                                        const QModelIndex &index, Qt::Alignment alignment) const
{
    const bool rtl = directionOf(option) == Qt::RightToLeft;
    QRect cell = option.rect;
    // The trailing edge is cut to the viewport, so right-aligned pixmaps stay visible in a column
    // that runs past it.
    if (auto view = qobject_cast<const QAbstractItemView *>(option.widget)) {
        const QRect viewport = view->viewport()->rect();
        if (rtl)
            cell.setLeft(qMax(cell.left(), viewport.left()));
        else
            cell.setRight(qMin(cell.right(), viewport.right()));
    }
    auto placed = [&cell](int x, const QPixmap &pixmap) {
        return QRect(x, cell.top() + (cell.height() - pixmap.height()) / 2, pixmap.width(), pixmap.height());
    };

    if (alignment & Qt::AlignLeft) {
        QRect previous;
        bool first = true;
        // With 16 pixel wide pixmaps, a margin of 8 and a cell starting at 0, the first covers 12
        // to 27 and the second starts at 27 + 8 = 35. right() is the last pixel inside, so the
        // visible gap is one less than the margin.
        for (CItemDataRole current : kPixmapRoles) {
            if (!present(index, current))
                continue;
            const QPixmap pixmap = pixmapOf(index, current);
            int x;
            if (rtl)
                x = first ? cell.x() + cell.width() - kLeadingGap - pixmap.width()
                          : previous.left() - m_pixmapMargin - pixmap.width();
            else
                x = first ? cell.x() + kLeadingGap : previous.right() + m_pixmapMargin;
            first = false;
            previous = placed(x, pixmap);
            if (current != role)
                continue;
            // Limits come from the uncut cell: a pixmap crossing its edge is shortened, and one
            // wholly beyond gives a rectangle of negative size, which DrawPixmap skips as invalid.
            const QRect &whole = option.rect;
            if (!rtl && previous.right() > whole.right()) {
                if (previous.left() > whole.right())
                    return QRect(0, 0, -1, -1);
                return QRect(previous.topLeft(), QPoint(whole.right(), previous.bottom()));
            }
            if (rtl && previous.left() < whole.left()) {
                if (previous.right() < whole.left())
                    return QRect(0, 0, -1, -1);
                return QRect(QPoint(whole.left(), previous.top()), previous.bottomRight());
            }
            return previous;
        }
        return QRect();
    }
    if (alignment & Qt::AlignRight) {
        QPixmap pixmaps[3];
        for (int i = 0; i < 3; ++i)
            pixmaps[i] = pixmapOf(index, kPixmapRoles[i]);
        // The start lies far enough from the edge for all pixmaps and a margin each. With right
        // edge 199, two 16 pixel pixmaps and a margin of 8, x is 199 - 48 = 151; the first covers
        // 151 to 166 and the second starts at 174.
        int x = rtl ? cell.left() : cell.right();
        for (const QPixmap &pixmap : pixmaps) {
            if (!pixmap.isNull())
                x += rtl ? pixmap.width() + m_pixmapMargin : -(pixmap.width() + m_pixmapMargin);
        }
        // Keep a wide group inside the cell's leading edge.
        if (rtl)
            x = qMin(x, cell.right() - m_pixmapMargin);
        else
            x = qMax(x, cell.x() + m_pixmapMargin);
        for (int i = 0; i < 3; ++i) {
            if (pixmaps[i].isNull())
                continue;
            QRect rect;
            if (rtl) {
                rect = placed(x - pixmaps[i].width(), pixmaps[i]);
                x = rect.left() - m_pixmapMargin;
            } else {
                rect = placed(x, pixmaps[i]);
                x = rect.right() + m_pixmapMargin;
            }
            if (kPixmapRoles[i] == role)
                return rect;
        }
    }
    return QRect();
}

QRect CTableDelegate::GetItemPixmapTextRect(const QStyleOptionViewItem &option, const QModelIndex &index,
                                            const Qt::LayoutDirection &direction) const
{
    if (!option.widget)
        return QRect();
    const QString text = index.data(PixmapTextRole).toString();
    const int width = option.widget->fontMetrics().horizontalAdvance(text);
    const QRect &cell = option.rect;
    // Leaves 48 pixels of the cell's width free: in a 200 pixel cell a text of 180 gets 152, while
    // one of 60 keeps its 60.
    const int widest = cell.width() - 48;
    if (direction != Qt::RightToLeft)
        return QRect(cell.left() + kLeadingGap, cell.top(), qMin(width, widest), cell.height());
    const int w = qMin(width, widest);
    return QRect(cell.right() - kLeadingGap - w, cell.top(), w, cell.height());
}

// Exact comparison: AlignRight combined with a vertical flag does not count. When true, the
// caption takes the leading side and the pixmaps follow it, in painting, in trimmedOption and in
// the tooltip of the first pixmap.
bool CTableDelegate::captionRightAligned(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return present(index, PixmapTextAlignmentRole) && ItemPixmapTextAlignment(option, index) == Qt::AlignRight;
}

// ---- painting -------------------------------------------------------------------

QStyleOptionViewItem CTableDelegate::prepared(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Each painting step takes a copy of its own, so a state or rectangle changed in one step does
    // not reach the next.
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    return copy;
}

// Paints in layers, each over the ones before: the base cell, the hover or press fill, caption and
// lines, right text and dash, pixmaps, the cell colour, the badge, and last the index widget row.
// Moving a step changes what covers what. A cell with ChildWidgetRole gets none of them.
void CTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter)
        return;
    const QStyleOptionViewItem filled = prepared(option, index);
    const bool ownWidget = present(index, ChildWidgetRole);
    if (auto view = qobject_cast<const QAbstractItemView *>(filled.widget)) {
        if (QWidget *widget = view->indexWidget(index)) {
            // Places the widget with 12 pixels at the sides and 4 above and below: a 120 by 40
            // cell gives it 96 by 32. Widgets announced by ChildWidgetRole and editors from
            // CTableCellEditors keep their own geometry.
            if (!ownWidget && !CTableCellEditors::IsMade(widget)) {
                const QRect &cell = filled.rect;
                widget->setFixedSize(cell.width() - 24, cell.height() - 8);
                if (view->layoutDirection() == Qt::RightToLeft)
                    widget->move(cell.right() - kLeadingGap - widget->width(), cell.top() + 4);
                else
                    widget->move(cell.left() + kLeadingGap, cell.top() + 4);
            }
        }
    }
    if (ownWidget)
        return;

    // Pairs with the restore at the end; the steps between change pen, font and render hints
    // freely, so a return added among them would leave the painter altered for the next cell.
    painter->save();
    paintBase(painter, option, index);

    // writeFill stores these three. A fill switched off paints with a transparent colour, which
    // changes nothing in the normal composition mode.
    if (present(index, HoverPressFillRole) && present(index, HoverPressRectRole) && present(index, HoverPressColorRole)) {
        const QRect rect = index.data(HoverPressRectRole).toRect();
        if (index.data(HoverPressFillRole).toBool())
            painter->fillRect(rect, index.data(HoverPressColorRole).value<QColor>());
        else
            painter->fillRect(rect, Qt::transparent);
    }

    // True means that paintCaption has drawn the pixmaps itself; drawing them again below would
    // put them at the place meant for a cell without such a caption.
    const bool captionFirst = paintCaption(painter, option, index);
    paintTextLines(painter, option, index);

    const QColor textColor = CTableProperty::Instance().m_TextForegroundColor;
    if (present(index, RightTextRole)) {
        const QStyleOptionViewItem copy = prepared(option, index);
        painter->setPen(textColor);
        painter->setFont(copy.font);
        const QFontMetrics metrics(copy.font);
        const QRect &cell = copy.rect;
        // No vertical flag is given below, so text starts at the rectangle's top; starting half a
        // text height above the centre puts one line in the middle.
        const QRect rect(cell.left() + kLeadingGap, cell.center().y() - metrics.height() / 2, cell.width() - 24,
                         cell.height());
        painter->drawText(rect, Qt::AlignRight | Qt::TextWordWrap,
                          metrics.elidedText(index.data(RightTextRole).toString(), Qt::ElideRight, rect.width()));
    }
    // The flag alone decides; the cell's text is not looked at. With a font height of 16, a row of
    // 30 puts the dash at (30 - 16) / 2 = 7, a row of 40 at 8 rather than 12.
    if (index.data(DashWhenEmptyRole).toBool()) {
        const QStyleOptionViewItem copy = prepared(option, index);
        painter->setPen(textColor);
        painter->setFont(copy.font);
        const QRect &cell = copy.rect;
        // 8 pixels down where the row holds the dash so; a lower row keeps
        // the dash whole, centred.
        const int top = std::min(kDashTop, std::max(0, (cell.height() - QFontMetrics(copy.font).height()) / 2));
        painter->drawText(QRect(cell.left() + kLeadingGap, cell.top() + top, cell.width() - 24, cell.height() - top),
                          Qt::AlignLeft, QStringLiteral("--"));
    }
    if (!captionFirst) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
        DrawPixmap(painter, option, index, alignment);
        DrawMoreRightPixmap(painter, option, index, alignment);
    }
    // Covers what was painted so far, the pixmaps included, so the display text is drawn again on
    // top.
    if (present(index, CellColorRole)) {
        const QStyleOptionViewItem copy = prepared(option, index);
        painter->fillRect(copy.rect, index.data(CellColorRole).value<QColor>());
        painter->setPen(foreground(index));
        painter->drawText(copy.rect, int(copy.displayAlignment), index.data(Qt::DisplayRole).toString());
    }
    if (present(index, BadgeFillColorRole))
        paintBadge(painter, option, index);
    // For the row given to setIndexWidgetRow the standard painting is repeated over the result
    // with a plain enabled state, without selection, hover or focus.
    if (index.row() == m_indexWidgetRow) {
        QStyleOptionViewItem copy = prepared(option, index);
        copy.state = QStyle::State_Enabled;
        QStyledItemDelegate::paint(painter, copy, index);
    }
    painter->restore();
}

// The first matching role wins: progress, button, check state, then the standard item. A progress
// cell skips the standard painting, while a button cell runs it first to get the background.
void CTableDelegate::paintBase(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (present(index, ProgressRole)) {
        // A hidden widget is polished only on demand; its sheet rules apply after.
        m_progressBar->ensurePolished();
        const int value = index.data(ProgressRole).toInt();
        QStyleOptionProgressBar bar;
        // initFrom sets state, rectangle, direction and palette from the helper widget, so the
        // cell's own values have to be assigned after it.
        bar.initFrom(m_progressBar);
        bar.state |= QStyle::State_Horizontal;
        bar.rect = option.rect.adjusted(2, 2, -2, -2);
        bar.minimum = 0;
        bar.maximum = 100;
        bar.progress = value;
        bar.text = QString::number(value) + QLatin1Char('%');
        bar.textAlignment = Qt::AlignCenter;
        bar.textVisible = true;
        m_progressBar->style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, m_progressBar);
        return;
    }
    if (present(index, ButtonTextRole)) {
        QStyledItemDelegate::paint(painter, option, index);
        m_pushButton->ensurePolished();
        QStyleOptionButton button;
        button.initFrom(m_pushButton);
        button.rect = GetButtonRect(ButtonTextRole, option, index);
        button.text = index.data(ButtonTextRole).toString();
        button.state = option.state;
        m_pushButton->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_pushButton);
        return;
    }
    if (present(index, Qt::CheckStateRole) && styleOf(option)) {
        paintCheckBox(painter, option, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

// Does the standard painting in three parts, panel, indicator and text, so that the indicator can
// get a state of its own.
void CTableDelegate::paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyle *style = styleOf(option);
    QStyleOptionViewItem box = prepared(option, index);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &box, painter, box.widget);
    box.state &= ~QStyle::State_HasFocus;
    switch (index.data(Qt::CheckStateRole).toInt()) {
    case 0: box.state |= QStyle::State_Off; break;
    case 1: box.state |= QStyle::State_NoChange; break;
    case 2: box.state |= QStyle::State_On; break;
    default: break;
    }
    // The style computes this from the whole cell rectangle, so it comes after the panel is drawn;
    // from here on box.rect is the indicator alone.
    box.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, box.widget);
    if (index.data(ItemCheckStateRole).toInt() == 3) {
        box.state &= ~QStyle::State_Enabled;
        box.checkState = Qt::Unchecked;
    } else if (auto view = qobject_cast<const QAbstractItemView *>(box.widget)) {
        // The option's hover flag is for the whole cell; the indicator keeps it while the pointer
        // is over the indicator itself.
        if (!box.rect.contains(view->viewport()->mapFromGlobal(QCursor::pos())))
            box.state &= ~QStyle::State_MouseOver;
    }
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, box.widget);

    // A fresh copy, since box now has the indicator's rectangle and changed states.
    const QStyleOptionViewItem text = prepared(option, index);
    if (text.text.isEmpty())
        return;
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &text, text.widget);
    QPalette::ColorGroup group = QPalette::Disabled;
    if (text.state & QStyle::State_Enabled)
        group = (text.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
    const QPalette::ColorRole role =
        (text.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    if (text.state & QStyle::State_Editing) {
        painter->setPen(text.palette.color(group, QPalette::Text));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->setPen(text.palette.color(group, role));
    const QString elided = QFontMetrics(text.font).elidedText(text.text, Qt::ElideRight, rect.width());
    style->drawItemText(painter, rect, int(text.displayAlignment), text.palette, true, elided, QPalette::NoRole);
}

// Draws the caption beside the first pixmap and returns whether it also drew the pixmaps. The
// text's place depends on that pixmap's width, fw, which stays 0 when the pixmaps are not shown;
// the caption then gets the whole cell apart from the leading gap.
bool CTableDelegate::paintCaption(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    if (!present(index, PixmapTextRole))
        return false;
    const QStyleOptionViewItem caption = prepared(option, index);
    const QVariant color = index.data(PixmapTextColorRole);
    painter->setPen(color.isValid() ? color.value<QColor>() : CTableProperty::Instance().m_TextForegroundColor);
    painter->setFont(caption.font);

    QRect first(0, 0, 0, 0);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (option.widget && option.widget->isEnabled() && pixmapsShown(option, index)) {
        alignment = ItemPixmapAlignment(option, index);
        if (!pixmapOf(index, PixmapRole).isNull())
            first = GetItemPixmapRect(PixmapRole, option, index, alignment);
    }
    const QRect &cell = caption.rect;
    const int fw = first.width();
    const bool widgetRtl = directionOf(option) == Qt::RightToLeft;
    QRect rect;
    if (fw == 0) {
        if (QApplication::layoutDirection() == Qt::RightToLeft)
            rect = QRect(cell.left(), cell.top(), cell.width() - kLeadingGap, cell.height());
        else
            rect = QRect(cell.left() + kLeadingGap, cell.top(), cell.width() - kLeadingGap, cell.height());
    } else if (captionRightAligned(option, index)) {
        // The caption comes first and the pixmaps share what is left. With a cell from 0 to 199
        // and a 60 pixel text, the caption covers 12 to 71, the remaining option starts at 71, and
        // GetItemPixmapRect puts a left-aligned first pixmap at 71 + 12 = 83. trimmedOption has to
        // cut the cell the same way, or hits miss the pixmaps.
        rect = GetItemPixmapTextRect(option, index, directionOf(option));
        QStyleOptionViewItem rest = option;
        if (widgetRtl)
            rest.rect.setRight(rect.left());
        else
            rest.rect.setLeft(rect.right());
        DrawPixmap(painter, rest, index, alignment);
    } else if (widgetRtl) {
        if (alignment == Qt::AlignLeft)
            rect = QRect(cell.left() - kLeadingGap, cell.top(), cell.width() - 4 - fw, cell.height());
        else
            rect = QRect(cell.left() + fw + kLeadingGap, cell.top(), cell.width() - 24 - fw, cell.height());
    } else if (alignment == Qt::AlignLeft) {
        rect = QRect(first.right() + 4, cell.top(), cell.width() - 4 - fw, cell.height());
    } else {
        rect = QRect(cell.left() + kLeadingGap, cell.top(), cell.width() - 24 - fw, cell.height());
    }
    const QString text = painter->fontMetrics().elidedText(index.data(PixmapTextRole).toString(), Qt::ElideRight,
                                                           rect.width());
    painter->drawText(rect, int(caption.displayAlignment) | Qt::TextWordWrap, text);
    // The pixmaps are drawn with the caption only when it takes the left.
    return captionRightAligned(option, index);
}

// Draws one line per entry in steps of 20 pixels. Two lines in a 60 pixel row start at 7, as (60 -
// 40) / 2 = 10 is more; in a 44 pixel row they start at 2. More lines than fit start at the row's
// top and run on below.
void CTableDelegate::paintTextLines(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (!present(index, TextSegmentsRole))
        return;
    const QStringList lines = index.data(TextSegmentsRole).toStringList();
    const QVariantList colors = index.data(TextSegmentColorsRole).toList();
    const bool rtl = directionOf(option) == Qt::RightToLeft;
    // 7 pixels down where the row holds every line so; a lower row keeps
    // the lines whole, centred as a block.
    int top = option.rect.top()
        + std::min(kLinesTop, std::max(0, (option.rect.height() - kLineHeight * int(lines.size())) / 2));
    for (int k = 0; k < lines.size(); ++k, top += kLineHeight) {
        const QStyleOptionViewItem line = prepared(option, index);
        const QRect &cell = line.rect;
        // The 15 pixels are the gap of 12 at the leading side and 3 at the other; right-to-left
        // layout swaps the two.
        const QRect rect(rtl ? cell.left() + 3 : cell.left() + kLeadingGap, top, cell.width() - 15, kLineHeight);
        QColor pen = foreground(index);
        if (k < colors.size() && colors.at(k).value<QColor>().isValid())
            pen = colors.at(k).value<QColor>();
        painter->setPen(pen);
        painter->setFont(line.font);
        painter->drawText(rect, int(line.displayAlignment),
                          QFontMetrics(line.font).elidedText(lines.at(k), Qt::ElideRight, rect.width()));
    }
}

// Fits a rounded box into the cell, then its text into the box. sw and sh are the space left over;
// where one is not positive, the badge is reduced to the cell in that direction.
void CTableDelegate::paintBadge(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyleOptionViewItem copy = prepared(option, index);
    const QRect &cell = copy.rect;
    int w = index.data(BadgeWidthRole).toInt();
    int h = index.data(BadgeHeightRole).toInt();
    const int sw = cell.width() - w;
    const int sh = cell.height() - h;
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    const bool hasX = present(index, BadgeXRole);
    const int x0 = index.data(BadgeXRole).toInt();
    int x;
    // In a cell 100 wide from 0, a badge of 40 has sw 60 and starts at 30, or at 10 with
    // BadgeXRole 10; right-to-left, that offset counts from the right edge: 99 - 40 - 10 = 49.
    if (sw > 0) {
        if (hasX)
            x = rtl ? cell.right() - w - x0 : cell.left() + x0;
        else
            x = rtl ? cell.right() - sw / 2 - w : cell.left() + sw / 2;
    } else if (hasX) {
        // An offset badge that is too wide is cut, not moved: offset 10 in a 100 pixel cell leaves
        // 90.
        w = cell.width() - x0;
        x = rtl ? cell.right() - w - x0 : cell.left() + x0;
    } else {
        // A badge as wide as the cell fills it in either direction.
        w = cell.width();
        x = cell.left();
    }
    int y = cell.top();
    if (sh > 0)
        y += sh / 2;
    else
        h = cell.height();

    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), 2, 2, Qt::AbsoluteSize);
    if (present(index, BadgeBorderColorRole)) {
        // The stroke runs along the path's centre and is drawn before the fill, which then covers
        // its inner half; swapping the two would thicken the visible border.
        const QVariant width = index.data(BadgeBorderWidthRole);
        painter->strokePath(path, QPen(index.data(BadgeBorderColorRole).value<QColor>(),
                                       width.isValid() ? width.toInt() : 1));
    }
    painter->fillPath(path, index.data(BadgeFillColorRole).value<QColor>());

    painter->setPen(foreground(index));
    painter->setFont(copy.font);
    const QVariant paddingValue = index.data(BadgePaddingRole);
    const int p = paddingValue.isValid() ? paddingValue.toInt() : 8;
    const QRect badge(x, y, w, h);
    // Padding applies while it leaves room: at 8 per side a 40 pixel badge has 24 for text, and a
    // 16 pixel badge, where 16 < 16 fails, uses its whole width.
    const QRect textRect = (2 * p < w && x + p < option.rect.right()) ? QRect(x + p, y, w - 2 * p, h) : badge;
    const QString text = index.data(BadgeTextRole).toString();
    if (hasX)
        painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter,
                          QFontMetrics(copy.font).elidedText(text, Qt::ElideRight, textRect.width()));
    else
        painter->drawText(badge, int(copy.displayAlignment), text);
}

void CTableDelegate::DrawPixmap(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                Qt::Alignment alignment) const
{
    if (!option.widget || !option.widget->isEnabled() || !pixmapsShown(option, index))
        return;
    QStyle *style = styleOf(option);
    for (CItemDataRole role : kPixmapRoles) {
        const QPixmap pixmap = pixmapOf(index, role);
        if (pixmap.isNull())
            continue;
        const QRect rect = GetItemPixmapRect(role, option, index, alignment);
        if (!rect.isValid())
            continue;
        painter->save();
        // The rectangle can be narrower than the pixmap at the cell's edge. Intersecting keeps the
        // clip the painter came with, and the save and restore around it stop one pixmap's clip
        // from cutting the next.
        painter->setClipRect(rect, Qt::IntersectClip);
        style->drawItemPixmap(painter, rect, Qt::AlignVCenter, pixmap);
        painter->restore();
    }
}

// Draws nothing; paint calls it right after DrawPixmap with the same option and alignment.
void CTableDelegate::DrawMoreRightPixmap(QPainter *, const QStyleOptionViewItem &, const QModelIndex &,
                                         Qt::Alignment) const
{
}

// Looks at the whole row rather than the one cell, so each column asked for adds the same extra
// height. The first column with text lines decides: three lines add 2 * 20 = 40 pixels, one line
// adds none.
QSize CTableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QAbstractItemModel *model = index.model();
    if (!model)
        return size;
    // The index's own row, under its own parent.
    const int columns = model->columnCount(index.parent());
    for (int column = 0; column < columns; ++column) {
        const QModelIndex cell = index.sibling(index.row(), column);
        const QVariant segments = cell.data(TextSegmentsRole);
        if (!segments.isValid())
            continue;
        const int count = segments.toStringList().size();
        if (count >= 2)
            size.rheight() += kLineHeight * (count - 1);
        break;
    }
    // A cell button keeps its fixed height: its row grows to hold it.
    for (int column = 0; column < columns; ++column) {
        const QModelIndex cell = index.sibling(index.row(), column);
        if (present(cell, ButtonTextRole) || present(cell, ButtonShowRole)) {
            // At least 30 + 2 * 3 = 36 pixels; a row already taller keeps its height.
            size.setHeight(std::max(size.height(), kButtonHeight + 2 * kButtonPadding));
            break;
        }
    }
    return size;
}

// ---- hit-testing ----------------------------------------------------------------

QStyleOptionViewItem CTableDelegate::trimmedOption(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy = option;
    if (captionRightAligned(option, index)) {
        const QRect caption = GetItemPixmapTextRect(option, index, directionOf(option));
        if (directionOf(option) == Qt::RightToLeft)
            copy.rect.setRight(caption.left());
        else
            copy.rect.setLeft(caption.right());
    }
    return copy;
}

// Expects an option already cut by trimmedOption, as both event handlers pass it. Pixmaps are
// tested before the button, so where they overlap the pixmap is reported.
CItemDataRole CTableDelegate::CheckMousePos(const QPoint &pos, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const CItemDataRole roles[] = {PixmapRole, SecondPixmapRole, ThirdPixmapRole, RightPixmapRole};
    for (CItemDataRole role : roles) {
        if (GetItemPixmapRect(role, option, index, alignment).contains(pos))
            return role;
    }
    if (GetButtonRect(ButtonTextRole, option, index).contains(pos))
        return ButtonTextRole;
    return NoDataRole;
}

// A hit, an editable item or a valid PressHighlightRole each ask for a highlight; the role set to
// false then forbids it and reports this through suppressed. A plain, non-editable cell without
// the role is simply not highlighted, and suppressed is false.
bool CTableDelegate::highlightFor(const QModelIndex &index, CItemDataRole hit, bool *suppressed) const
{
    const QVariant press = index.data(PressHighlightRole);
    // Reads the stored flags, not index.flags(); an item whose flags were not set gives 0 and
    // counts as not editable.
    const bool editable = index.data(kItemFlagsRole).toInt() & Qt::ItemIsEditable;
    const bool highlighted = (index.isValid() && hit != NoDataRole) || editable || press.isValid();
    *suppressed = highlighted && press.isValid() && !press.toBool();
    return highlighted && !*suppressed;
}

QRect CTableDelegate::fillRectFor(CItemDataRole hit, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The range test relies on the pixmap roles standing next to each other in CItemDataRole, from
    // PixmapRole to RightPixmapRole. Other hits give a null rectangle, for which no colour is
    // stored.
    if (hit >= PixmapRole && hit <= RightPixmapRole)
        return GetItemPixmapRect(hit, option, index, ItemPixmapAlignment(option, index));
    return QRect();
}

CItemDataRole CTableDelegate::OnMouseEvent(QMouseEvent *pMouseEvent, QAbstractItemView *pView,
                                           const QStyleOptionViewItem &optionItem, const QModelIndex &miIndex)
{
    if (!pMouseEvent || !pView || !miIndex.isValid())
        return NoDataRole;
    const QStyleOptionViewItem option = trimmedOption(optionItem, miIndex);
    const CItemDataRole hit = CheckMousePos(pMouseEvent->pos(), option, miIndex);
    switch (pMouseEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        bool suppressed = false;
        if (highlightFor(miIndex, hit, &suppressed)) {
            // The old fill goes off first: on a second press in the same cell the reverse order
            // would switch off the fill just set.
            setPressBGColor(pView, QRect(), m_lastHoveredIndex, false);
            setPressBGColor(pView, fillRectFor(hit, option, miIndex), miIndex, true);
            m_lastHoveredIndex = miIndex;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The press left its rectangle in the model; when the release is on the same cell it is
        // filled again, now in the hover colour.
        setHoverBGColor(pView, miIndex.data(HoverPressRectRole).toRect(), m_lastHoveredIndex, true);
        break;
    default:
        break;
    }
    return hit;
}

void CTableDelegate::OnHoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView,
                                  const QStyleOptionViewItem &optionItem, const QModelIndex &miIndex)
{
    if (!pHoverEvent || !pView)
        return;
    switch (pHoverEvent->type()) {
    case QEvent::HoverMove:
    case QEvent::Move: {
        const QStyleOptionViewItem option = trimmedOption(optionItem, miIndex);
        const CItemDataRole hit = CheckMousePos(pHoverEvent->pos(), option, miIndex);
        bool suppressed = false;
        const bool highlighted = highlightFor(miIndex, hit, &suppressed);
        // A cell that forbids the highlight leaves the previous cell's fill and an open tooltip as
        // they are and is not repainted.
        if (suppressed)
            return;
        setHoverBGColor(pView, QRect(), m_lastHoveredIndex, false);
        CToolTip::hideTipImmediately();
        if (highlighted) {
            setHoverBGColor(pView, fillRectFor(hit, option, miIndex), miIndex, true);
            m_lastHoveredIndex = miIndex;
        }
        break;
    }
    case QEvent::HoverLeave:
        // Leaving the view or the highlighted cell ends the highlight; a leave reported for
        // another cell does not touch it.
        if (!miIndex.isValid() || miIndex == QModelIndex(m_lastHoveredIndex)) {
            setHoverBGColor(pView, QRect(), m_lastHoveredIndex, false);
            CToolTip::hideTipImmediately();
        }
        break;
    default:
        break;
    }
    // Repaints cells without a fill too, since PixmapShowStateRole can tie their pixmaps to the
    // hover state.
    if (miIndex.isValid())
        pView->update(miIndex);
}

// Stores a highlight in the model, where paint finds it. An empty rectangle replaces the stored
// one and writes no colour, so nothing is filled. index.model() is const, hence the cast before
// setData.
void CTableDelegate::writeFill(QAbstractItemView *view, QRect rect, const QModelIndex &index, bool on,
                               const QColor &color)
{
    QAbstractItemModel *model = const_cast<QAbstractItemModel *>(index.model());
    if (!view || !model || !index.isValid())
        return;
    // Only top-level items carry fills.
    if (model->index(index.row(), index.column()) != index)
        return;
    if (!rect.isValid() || rect.isEmpty()) {
        model->setData(index, rect, HoverPressRectRole);
        model->setData(index, on, HoverPressFillRole);
    } else {
        model->setData(index, on, HoverPressFillRole);
        model->setData(index, rect, HoverPressRectRole);
        model->setData(index, color, HoverPressColorRole);
    }
    view->update(index);
}

void CTableDelegate::setHoverBGColor(QAbstractItemView *view, QRect rect, const QModelIndex &index, bool on)
{
    writeFill(view, rect, index, on, CTableProperty::Instance().m_IconBGHoverColor);
}

void CTableDelegate::setPressBGColor(QAbstractItemView *view, QRect rect, const QModelIndex &index, bool on)
{
    QAbstractItemModel *model = const_cast<QAbstractItemModel *>(index.model());
    // The same conditions as in writeFill, so an index refused there is not written here either.
    // The stored rectangle stays, unlike in writeFill, and a later release can read it.
    if (view && model && index.isValid() && model->index(index.row(), index.column()) == index
        && (!rect.isValid() || rect.isEmpty())) {
        // A press on plain cell space only switches the fill.
        model->setData(index, on, HoverPressFillRole);
        view->update(index);
        return;
    }
    writeFill(view, rect, index, on, CTableProperty::Instance().m_IconBGPressColor);
}

// ---- cell editors ---------------------------------------------------------------

QWidget *CTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    // The delegate passes itself as the filter for the inner edit of a date field; its focus
    // changes then arrive in eventFilter.
    return CTableCellEditors::Create(parent, option, index, const_cast<CTableDelegate *>(this));
}

void CTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!editor || !index.isValid())
        return;
    if (!CTableCellEditors::Load(editor, index))
        CAbstractItemViewDelegate::setEditorData(editor, index);
}

void CTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!editor || !model || !index.isValid())
        return;
    // A choice reports signalComboBoxTextChanged, a plain cell signalEditingFinished after the
    // base class has written, so listeners run after the write; a Handled cell emits neither
    // signal here.
    switch (CTableCellEditors::Store(editor, model, index)) {
    case CTableCellEditors::ChoiceStored:
        emit const_cast<CTableDelegate *>(this)->signalComboBoxTextChanged(index);
        return;
    case CTableCellEditors::Handled:
        return;
    case CTableCellEditors::PlainCell:
        break;
    }
    CAbstractItemViewDelegate::setModelData(editor, model, index);
    emit const_cast<CTableDelegate *>(this)->signalEditingFinished(index);
}

void CTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (!editor)
        return;
    // Leaves the check box uncovered: with a decoration width of 16 the edit starts 16 pixels in.
    // CStandardItemModel reports every valid index as checkable, so with that model this applies
    // to each QLineEdit.
    if (qobject_cast<QLineEdit *>(editor) && (index.flags() & Qt::ItemIsUserCheckable)) {
        QRect rect = option.rect;
        rect.setLeft(rect.left() + option.decorationSize.width());
        editor->setGeometry(rect);
        return;
    }
    if (qobject_cast<QComboBox *>(editor)) {
        editor->setGeometry(option.rect);
        return;
    }
    CAbstractItemViewDelegate::updateEditorGeometry(editor, option, index);
}

bool CTableDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Null for objects outside a date field made by CTableCellEditors; these get the base class's
    // handling.
    QWidget *field = CTableCellEditors::DateFieldOf(object);
    if (!field)
        return CAbstractItemViewDelegate::eventFilter(object, event);
    // The date fields take focus in their inner edit, so the view never sees
    // the field itself lose it: commit when focus leaves the whole field and
    // no pop-up of the field is open. Keys reach the field, whose own filter
    // the view installed.
    if (event->type() != QEvent::FocusOut)
        return false;
    // Focus moving to another part of the same field is not the end of editing. With no focus
    // widget at all the loop ends at once and the pop-up test decides.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == field)
            return false;
    }
    // The field's pop-up is a window of its own below it.
    for (QWidget *w = QApplication::activePopupWidget(); w; w = w->parentWidget()) {
        if (w == field)
            return false;
    }
    // Commit comes before close, as the value is read from the editor while it still exists.
    // Returning false afterwards lets the inner edit see its focus event too.
    emit commitData(field);
    emit closeEditor(field, QAbstractItemDelegate::NoHint);
    return false;
}

// ---- pixmap tooltips ------------------------------------------------------------

bool CTableDelegate::showPixmapToolTip(QHelpEvent *event, QAbstractItemView *view,
                                       const QStyleOptionViewItem &option, const QModelIndex &index,
                                       Qt::Alignment alignment)
{
    const int x = event->pos().x();
    // Tests x alone, so the height within the cell does not matter. An empty rectangle ends before
    // it starts and matches nothing.
    auto hit = [x](const QRect &rect) { return rect.x() <= x && x <= rect.right(); };
    if (present(index, PixmapRole)) {
        const bool trimmed = captionRightAligned(option, index);
        const QStyleOptionViewItem used = trimmed ? trimmedOption(option, index) : option;
        const QRect rect = GetItemPixmapRect(PixmapRole, used, index, alignment);
        if (!hit(rect)) {
            CToolTip::hideTipImmediately();
        } else {
            const QVariant tip = index.data(PixmapToolTipRole);
            if (tip.isValid() && tip.canConvert<QString>()) {
                QString text = tip.toString();
                ReconstructMultiLineToolTip(text, QToolTip::font(), kToolTipWidth);
                auto itemView = qobject_cast<const QAbstractItemView *>(option.widget);
                QWidget *viewport = itemView ? itemView->viewport() : view->viewport();
                const QPoint anchor = viewport->mapToGlobal(QPoint(rect.center().x(), rect.top()));
                if (trimmed) {
                    if (itemView)
                        CToolTip::showText(text, anchor);
                } else {
                    CToolTip::showText(text, anchor, QRect(viewport->mapToGlobal(rect.topLeft()), rect.size()));
                }
                return true;
            }
        }
    }
    const CItemDataRole more[][2] = {{SecondPixmapRole, SecondPixmapToolTipRole},
                                     {ThirdPixmapRole, ThirdPixmapToolTipRole}};
    for (const auto &pair : more) {
        if (!present(index, pair[0]))
            continue;
        const QRect rect = GetItemPixmapRect(pair[0], option, index, alignment);
        if (!hit(rect))
            continue;
        const QVariant tip = index.data(pair[1]);
        // Without a tip the search goes on, and false at the end leaves the event to the base
        // class.
        if (!tip.isValid() || !tip.canConvert<QString>())
            continue;
        QString text = tip.toString();
        ReconstructMultiLineToolTip(text, QToolTip::font(), kToolTipWidth);
        QToolTip::showText(event->globalPos(), text, view, QRect(rect.x(), rect.top(), rect.right() - rect.x(), rect.height()));
        return true;
    }
    return false;
}

bool CTableDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (!event || !view)
        return false;
    if (event->type() == QEvent::ToolTip
        && showPixmapToolTip(event, view, option, index, ItemPixmapAlignment(option, index)))
        return true;
    return CAbstractItemViewDelegate::helpEvent(event, view, option, index);
}

} // namespace Tovalin
