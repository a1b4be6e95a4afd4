/*
 * Supplies the default behaviour that delegates inherit: a grid line as the second painting pass,
 * and tooltips wrapped to a fixed width. A tooltip request goes through helpEvent, which picks the
 * text, has ReconstructMultiLineToolTip split it at its line breaks and ConvertToSpecialString cut
 * each long piece, then shows the result. The wrapping functions are static and rewrite the string
 * they are given, so they keep no state between calls.
 */
#include "itemviews/AbstractItemViewDelegate.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace Tovalin {

namespace {

const int kToolTipWidth = 270;

} // namespace

CAbstractItemViewDelegate::CAbstractItemViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

CAbstractItemViewDelegate::~CAbstractItemViewDelegate() = default;

CItemDataRole CAbstractItemViewDelegate::OnMouseEvent(QMouseEvent *, QAbstractItemView *,
                                                      const QStyleOptionViewItem &, const QModelIndex &)
{
    return NoDataRole;
}

void CAbstractItemViewDelegate::OnHoverEvent(QHoverEvent *, QAbstractItemView *, const QStyleOptionViewItem &,
                                             const QModelIndex &)
{
}

QStyleOptionViewItem CAbstractItemViewDelegate::initItemViewOption(QStyleOptionViewItem option, QModelIndex index)
{
    // The option arrives by value, so the caller's own copy stays as it was. initStyleOption is
    // virtual, so what a derived delegate changes there shows up in the result too.
    initStyleOption(&option, index);
    return option;
}

void CAbstractItemViewDelegate::PaintOther(QPainter *painter, const CStyleOptionViewItemV5 &option,
                                           const QModelIndex &) const
{
    DrawGridLine(painter, option);
}

void CAbstractItemViewDelegate::DrawGridLine(QPainter *painter, const CStyleOptionViewItemV5 &option) const
{
    if (!option.showGridLine)
        return;
    if (!painter) {
        qWarning("CAbstractItemViewDelegate::DrawGridLine: painter == NULL");
        return;
    }
    painter->save();
    painter->setPen(QPen(option.gridLineColor, 1, Qt::SolidLine));
    // QRect::bottom() is the last pixel row inside the rectangle: a row with top 0 and height 30
    // gets its line at y = 29, not on the first pixel of the next row.
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

bool CAbstractItemViewDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                          const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view)
        return false;
    // Other help requests, such as What's This, keep Qt's handling.
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString text;
    const QVariant tip = index.data(Qt::ToolTipRole);
    const QVariant display = index.data(Qt::DisplayRole);
    // A tooltip that is an empty string still counts as one, so the display text is not used;
    // QToolTip hides the tip when given empty text. False is returned only when neither role
    // yields something convertible to a string.
    if (tip.canConvert<QString>())
        text = tip.toString();
    else if (display.canConvert<QString>())
        text = display.toString();
    else
        return false;
    ReconstructMultiLineToolTip(text, QToolTip::font(), kToolTipWidth);
    // The rectangle ties the tip to this cell: Qt hides it once the cursor leaves option.rect.
    QToolTip::showText(event->globalPos(), text, view, option.rect);
    return true;
}

void CAbstractItemViewDelegate::ReconstructMultiLineToolTip(QString &text, const QFont &font, int width)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        // line is a copy of the list's element and may come back holding several lines, so the
        // join below keeps the new breaks along with the old ones.
        ConvertToSpecialString(line, font, width);
        lines.append(line);
    }
    text = lines.join(QLatin1Char('\n'));
}

void CAbstractItemViewDelegate::ConvertToSpecialString(QString &line, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (line.isEmpty() || metrics.horizontalAdvance(line) <= width)
        return;
    // Cut only where a grapheme ends, so a surrogate pair, a combining mark
    // or an emoji sequence stays on one line.
    QStringList segments;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (end <= start)
            continue;
        // The cut comes after the character that reaches the width, so a piece may run past it by
        // part of that character. With width 270 and 30 characters of 20 pixels each, 14
        // characters measure 280 and are cut, giving pieces of 14, 14 and 2.
        if (metrics.horizontalAdvance(line.mid(start, end - start)) >= width) {
            segments.append(line.mid(start, end - start));
            start = end;
        }
    }
    // Keeps the short remainder. When the last cut fell on the end of the line, start equals its
    // size and no empty piece is added.
    if (start < line.size())
        segments.append(line.mid(start));
    line = segments.join(QLatin1Char('\n'));
}

} // namespace Tovalin
