/*
 * Paints a tree row in four overridable steps and remembers where its check box went. paint()
 * fills a style option, measures icon and text, then draws background, box, icon and text, so each
 * later step lies on top of the earlier ones. The box step also feeds m_checkRects, which
 * checkRectFor() reads, so a rectangle can be asked for only after the row has been painted. The
 * hash is mutable because painting is const.
 */
#include "itemviews/ColorLineTreeDelegate.h"

#include "foundation/SvgUtils.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {

// Rows scrolled away leave records behind; past this many the oldest paints
// are forgotten and the visible rows record themselves again.
const int kMaxRecords = 4096;

} // namespace

CColorLineTreeDelegate::CColorLineTreeDelegate(QObject *parent)
    : CAbstractItemViewDelegate(parent)
{
}

CColorLineTreeDelegate::~CColorLineTreeDelegate() = default;

// The setters only store their value; none asks for a repaint, so a change shows when the row is
// next painted.
void CColorLineTreeDelegate::setCheckboxCheckedDisable(QString str) { m_checkboxCheckedDisable = str; }
void CColorLineTreeDelegate::setCheckboxUncheckedDisable(QString str) { m_checkboxUncheckedDisable = str; }
void CColorLineTreeDelegate::setCheckboxPartiallyCheckedDisable(QString str) { m_checkboxPartiallyCheckedDisable = str; }
void CColorLineTreeDelegate::setTreeTextColorSelect(QColor color) { m_treeTextColorSelect = color; }
void CColorLineTreeDelegate::setTreeTextColor(QColor color) { m_treeTextColor = color; }
void CColorLineTreeDelegate::setTreeTextColorDis(QColor color) { m_treeTextColorDis = color; }
QString CColorLineTreeDelegate::checkboxCheckedDisable() const { return m_checkboxCheckedDisable; }
QString CColorLineTreeDelegate::checkboxUncheckedDisable() const { return m_checkboxUncheckedDisable; }
QString CColorLineTreeDelegate::checkboxPartiallyCheckedDisable() const { return m_checkboxPartiallyCheckedDisable; }
QColor CColorLineTreeDelegate::treeTextColorSelect() const { return m_treeTextColorSelect; }
QColor CColorLineTreeDelegate::treeTextColor() const { return m_treeTextColor; }
QColor CColorLineTreeDelegate::treeTextColorDis() const { return m_treeTextColorDis; }
void CColorLineTreeDelegate::setbgLeftPadding(int padding) { m_bgLeftPadding = padding; }

// The key is the cell in column 0, so an index from any column of the row finds the same box.
QRect CColorLineTreeDelegate::checkRectFor(const QModelIndex &index) const
{
    if (!index.isValid())
        return QRect();
    return m_checkRects.value(QPersistentModelIndex(index.sibling(index.row(), 0)));
}

// The next paint of each box finds no record, so it writes the rectangle into the model again even
// if the box has not moved.
void CColorLineTreeDelegate::clearCheckRects()
{
    m_checkRects.clear();
}

void CColorLineTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    // The copy is needed because initStyleOption() fills in text, icon and check state from the
    // index, and the caller's option is const.
    QStyleOptionViewItem filled(option);
    initStyleOption(&filled, index);
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    painter->save();
    // The clip keeps every step inside the row; save() and restore() undo it together with the pen
    // that drawText() sets.
    painter->setClipRect(filled.rect);
    const QRect iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &filled, filled.widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &filled, filled.widget);
    drawBackground(painter, filled, style);
    drawCheckBox(painter, filled, index, style);
    drawIcon(painter, filled, style, iconRect);
    drawText(painter, filled, index, style, textRect);
    painter->restore();
}

void CColorLineTreeDelegate::drawBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                            QStyle *style) const
{
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
}

void CColorLineTreeDelegate::drawCheckBox(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index, QStyle *style) const
{
    if (!(option.features & QStyleOptionViewItem::HasCheckIndicator))
        return;
    QStyleOptionViewItem box(option);
    box.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
    box.state &= ~QStyle::State_HasFocus;
    // A true value under this role takes the hover look off the box alone; option is untouched, so
    // the rest of the row keeps it.
    const QVariant noHover = index.data(TreeCheckNoHoverRole);
    if (noHover.isValid() && noHover.toBool())
        box.state &= ~QStyle::State_MouseOver;

    // The model is reached through a const index, so the const has to be cast away for setData().
    if (QAbstractItemModel *model = const_cast<QAbstractItemModel *>(index.model())) {
        // The whole hash is emptied, not a part of it. Rows painted later are inserted and written
        // to the model once more.
        if (m_checkRects.size() > kMaxRecords)
            m_checkRects.clear();
        const QPersistentModelIndex key(index.sibling(index.row(), 0));
        auto found = m_checkRects.find(key);
        if (found == m_checkRects.end() || found.value() != box.rect) {
            // The record is stored before setData() runs. A repaint caused by the model's change
            // signal then finds an equal rectangle and does not write again, which would otherwise
            // go on without end.
            m_checkRects.insert(key, box.rect);
            model->setData(index, box.rect, TreeCheckRectRole);
        }
    }

    const QVariant flagsValue = index.data(TreeCheckFlagsRole);
    // In a disabled widget the role is ignored and the box follows its plain check state.
    const bool useFlags = flagsValue.isValid() && (!option.widget || option.widget->isEnabled());
    int flags = 0;
    if (useFlags) {
        flags = flagsValue.toInt();
        // With flags in use the on, off or partial mark comes from them and box.checkState is not
        // consulted. Or-ing can only add bits, so a missing State_Enabled has to be cleared
        // separately below.
        box.state |= QStyle::State(flags);
        if (!(flags & QStyle::State_Enabled))
            box.state &= ~QStyle::State_Enabled;
    } else {
        switch (box.checkState) {
        case Qt::Unchecked: box.state |= QStyle::State_Off; break;
        case Qt::PartiallyChecked: box.state |= QStyle::State_NoChange; break;
        case Qt::Checked: box.state |= QStyle::State_On; break;
        }
    }

    // A selected row whose flags lack State_Enabled gets an image in place of the style's box. The
    // image is picked by CheckStateRole, not by the flags, and without a check state nothing is
    // drawn.
    if ((box.state & QStyle::State_Selected) && useFlags && !(flags & QStyle::State_Enabled)) {
        const QVariant state = index.data(Qt::CheckStateRole);
        if (!state.isValid())
            return;
        QString image;
        switch (state.toInt()) {
        case Qt::Checked: image = m_checkboxCheckedDisable; break;
        case Qt::Unchecked: image = m_checkboxUncheckedDisable; break;
        case Qt::PartiallyChecked: image = m_checkboxPartiallyCheckedDisable; break;
        default: break;
        }
        // The widget supplies the pixel ratio for the image; without one the box is left out.
        if (option.widget) {
            const QPixmap pixmap = GetSvgImageByDPR(image, QSize(24, 24), option.widget->devicePixelRatioF());
            style->drawItemPixmap(painter, box.rect, Qt::AlignCenter, pixmap);
        }
        return;
    }
    style->drawPrimitive(QStyle::PE_IndicatorViewItemCheck, &box, painter, box.widget);
}

void CColorLineTreeDelegate::drawIcon(QPainter *painter, const QStyleOptionViewItem &option, QStyle *,
                                      const QRect &iconRect) const
{
    QIcon::Mode mode = QIcon::Normal;
    // Disabled wins over selected here, while drawText() asks for selected first: a disabled
    // selected row has a disabled icon and the selected text colour.
    if (!(option.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (option.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = (option.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    option.icon.paint(painter, iconRect, option.decorationAlignment, mode, state);
}

void CColorLineTreeDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index, QStyle *style, const QRect &textRect) const
{
    if (option.text.isEmpty())
        return;
    if (option.state & QStyle::State_Selected)
        painter->setPen(m_treeTextColorSelect);
    else if (!(option.state & QStyle::State_Enabled))
        painter->setPen(m_treeTextColorDis);
    else
        painter->setPen(m_treeTextColor);
    if (option.state & QStyle::State_Editing) {
        painter->save();
        painter->setPen(m_treeTextColor);
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's size, so 100
        // by 20 is drawn as 99 by 19 to keep the frame inside textRect.
        painter->drawRect(textRect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
    // NoRole makes the style keep the painter's pen, which is how the colour chosen above reaches
    // the text.
    style->drawItemText(painter, textRect, int(option.displayAlignment), option.palette, true,
                        index.data(Qt::DisplayRole).toString(), QPalette::NoRole);
}

} // namespace Tovalin
