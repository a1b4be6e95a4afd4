/*
 * Draws the cells chosen through ReDrawChart as a pie with a legend beside it, reading values and
 * colours from the item model. ReDrawChart stores persistent indexes, header labels and the sum of
 * the positive values. Painting, hit testing and selection then walk that list in the same order
 * and turn each positive value into a span of value * 360 / total. Angles run counter-clockwise
 * from three o'clock, as in QPainter. updateGeometries ties the pie's size to the widget's height,
 * and the hidden scroll bars hold the offset between viewport and content coordinates.
 */
#include "charts/PieChartView.h"

#include "widgets/Menu.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAction>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <limits>

namespace Tovalin {

namespace {

// The model supplies a slice's colour under this role, as text that QColor can parse.
const int kColourRole = Qt::UserRole + 1;
// Degrees in one radian, for going between the trigonometric functions and the chart's angles.
const double kDegrees = 57.29577951308232;
// In degrees, a twentieth of the circle; slices up to this size get their labels outside.
const double kSmallSlice = 18.0;

// Sixteenths of a degree for QPainter, kept well inside int.
int sixteenths(double degrees)
{
    // A quarter circle of 90 degrees gives 1440.
    return int(qBound(-1.0e9, degrees * 16.0, 1.0e9));
}

QString valueText(double value)
{
    return QString::number(value, 'g', 32);
}

} // namespace

CPieChartView::CPieChartView(QWidget *parent)
    : QAbstractItemView(parent)
    , m_iMargin(10)
    , m_iTotalSize(height())
    , m_iPieSize(m_iTotalSize - 2 * m_iMargin)
    , m_dTotalValue(0.0)
    , m_pRubberBand(nullptr)
    , m_bShowValue(false)
    , m_bShowPercent(false)
{
    // Hidden bars still keep their ranges and values, which painting, indexAt and scrollTo use as
    // the scroll offset.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CPieChartView::~CPieChartView() = default;

bool CPieChartView::isShowingValue() const { return m_bShowValue; }
bool CPieChartView::isShowingPercent() const { return m_bShowPercent; }
QStringList CPieChartView::labels() const { return QStringList(m_vecLabels.toList()); }
double CPieChartView::totalValue() const { return m_dTotalValue; }
int CPieChartView::pieSize() const { return m_iPieSize; }

// Reads the model afresh at each call. A missing model, an index whose cell is gone or a text that
// is no number counts as 0 and so gets no slice.
double CPieChartView::cellValue(const QPersistentModelIndex &index) const
{
    if (!index.isValid() || !model())
        return 0.0;
    return model()->data(index, Qt::DisplayRole).toDouble();
}

// Replaces the chosen cells and sums their positive values. Call it again when values change,
// since the spans divide live cell values by the total stored here.
void CPieChartView::ReDrawChart(QList<QModelIndex> indexes, bool useRowHeaders)
{
    m_listIndexes.clear();
    m_dTotalValue = 0.0;
    m_vecLabels.clear();
    for (const QModelIndex &index : qAsConst(indexes)) {
        if (index.isValid() && index.model() != model()) {
            qWarning("CPieChartView::ReDrawChart: an index of another model is skipped");
            continue;
        }
        // An invalid index is kept too, with an empty label, so the lists of indexes and labels
        // stay equally long and drawLegend can pair them by position.
        m_listIndexes.append(QPersistentModelIndex(index));
        const double value = cellValue(index);
        if (value > 0)
            m_dTotalValue += value;
        QString label;
        if (model() && index.isValid())
            label = useRowHeaders ? model()->headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString()
                                  : model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
        m_vecLabels.append(label);
    }
    viewport()->update();
}

// Lays the positive cells end to end from angle 0: values 1 and 3 give a total of 4, so the first
// spans 0 to 90 and the second 90 to 360. Cells that are zero, negative or NaN take no angle.
QVector<CPieChartView::Slice> CPieChartView::slices() const
{
    QVector<Slice> result;
    if (!(m_dTotalValue > 0))
        return result;
    double at = 0.0;
    for (const QPersistentModelIndex &chosen : m_listIndexes) {
        const double value = cellValue(chosen);
        if (!(value > 0))
            continue;
        const double span = value * 360.0 / m_dTotalValue;
        result.append({chosen, at, span});
        at += span;
    }
    return result;
}

// Makes the same walk as slices, so the two must stay in step. The outputs are written only when
// it returns true, and a cell chosen twice yields its first slice.
bool CPieChartView::sliceOf(const QModelIndex &index, double *start, double *angle) const
{
    if (!index.isValid() || !(m_dTotalValue > 0))
        return false;
    double at = 0.0;
    for (const QPersistentModelIndex &chosen : m_listIndexes) {
        const double value = cellValue(chosen);
        if (!(value > 0))
            continue;
        const double span = value * 360.0 / m_dTotalValue;
        if (chosen == index) {
            *start = at;
            *angle = span;
            return true;
        }
        at += span;
    }
    return false;
}

// Finds the point on the circle midway between two angles. The box should be square, as the radius
// comes from its width alone. In a box of 100 at the origin, a slice from 0 to 90 has its middle
// at 45, so dx and dy are about 35.4 and the point is near (85.4, 14.6).
void CPieChartView::getArcCenterXY(float x, float y, float w, float h, double startAngle, double endAngle,
                                   float &outX, float &outY)
{
    const float r = w / 2;
    const float cx = x + r;
    const float cy = y + h / 2;
    const double middle = (startAngle + endAngle) / 2;
    float reduced;
    float dx;
    float dy;
    // Per quadrant, with the angle reduced into it.
    if (middle <= 90) {
        reduced = float(middle / kDegrees);
        dx = r * std::cos(reduced);
        dy = r * std::sin(reduced);
    } else if (middle <= 180) {
        reduced = float((180 - middle) / kDegrees);
        dx = -r * std::cos(reduced);
        dy = r * std::sin(reduced);
    } else if (middle <= 270) {
        reduced = float((middle - 180) / kDegrees);
        dx = -r * std::cos(reduced);
        dy = -r * std::sin(reduced);
    } else {
        reduced = float((360 - middle) / kDegrees);
        dx = r * std::cos(reduced);
        dy = -r * std::sin(reduced);
    }
    outX = cx + dx;
    // Subtracted because y grows downwards on screen while the angles grow upwards from three
    // o'clock.
    outY = cy - dy;
}

void CPieChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_listIndexes.isEmpty() || !model())
        return;

    const QPen pen(viewOptions().palette.color(QPalette::WindowText));
    painter.setPen(pen);
    // The saved state confines the scroll offset to the pie; the legend is drawn after the
    // restore.
    painter.save();
    painter.translate(m_iMargin - horizontalScrollBar()->value(), m_iMargin - verticalScrollBar()->value());
    painter.setBrush(Qt::NoBrush);
    // The bare circle comes first, so an outline remains even when no cell has a positive value.
    painter.drawEllipse(0, 0, m_iPieSize, m_iPieSize);
    for (const Slice &slice : slices())
        drawSlice(&painter, slice);
    painter.restore();
    // The legend stays put while the pie scrolls.
    drawLegend(&painter, pen);
}

void CPieChartView::drawSlice(QPainter *painter, const Slice &slice) const
{
    const int size = m_iPieSize;
    painter->setBrush(QColor(model()->data(slice.index, kColourRole).toString()));
    // A single slice filling the circle is drawn as an ellipse, since drawPie would add a radius
    // line to it.
    if (slice.angle >= 360.0)
        painter->drawEllipse(0, 0, size, size);
    else
        painter->drawPie(0, 0, size, size, sixteenths(slice.start), sixteenths(slice.angle));
    drawSliceLabels(painter, slice);
}

// A large slice carries its value and percentage inside, at half the way to
// its arc's centre; a small one on a short leader line outside.
void CPieChartView::drawSliceLabels(QPainter *painter, const Slice &slice) const
{
    const int size = m_iPieSize;
    const QFontMetrics metrics(font());
    const int quarter = size / 4;
    const double value = cellValue(slice.index);
    const double angle = slice.angle;
    float px = 0;
    float py = 0;
    getArcCenterXY(0, 0, size, size, slice.start, slice.start + angle, px, py);
    const int ix = int(px);
    const int iy = int(py);
    const double middle = slice.start + angle / 2;
    const QString shownValue = valueText(value);
    const QString percent = QString::number(angle * 100.0 / 360.0, 'g', 2) + QLatin1Char('%');
    const int valueWidth = metrics.horizontalAdvance(shownValue);
    const int percentWidth = metrics.horizontalAdvance(percent);
    // Tells on which side of the circle the slice's middle lies. An outside label starts at the
    // leader's end on the right and is moved back by the value's width on the left.
    const bool rightSide = middle <= 90 || middle > 270;
    // The leader goes 10 px diagonally away from the circle and then 5 px level. These defaults
    // suit the upper right quadrant, and the branches below flip the signs for the other three.
    int x2 = ix + 10;
    int y2 = iy - 10;
    int x3 = ix + 15;
    if (middle <= 90) {
    } else if (middle <= 180) {
        x2 = ix - 10;
        x3 = ix - 15;
    } else if (middle <= 270) {
        x2 = ix - 10;
        y2 = iy + 10;
        x3 = ix - 15;
    } else {
        y2 = iy + 10;
    }
    const bool small = angle <= kSmallSlice;
    if (small && (m_bShowValue || m_bShowPercent)) {
        painter->drawLine(ix, iy, x2, y2);
        painter->drawLine(x2, y2, x3, y2);
    }
    if (m_bShowValue) {
        // Half of the arc point plus a quarter of the size is the midpoint between that point and
        // the centre: with a size of 200 and px at 170, 85 + 50 = 135. Half the text's width is
        // then taken off to centre it.
        if (small)
            painter->drawText(rightSide ? x3 : x3 - valueWidth, y2, shownValue);
        else
            painter->drawText(int(px / 2 + quarter - valueWidth / 2), int(py / 2 + quarter), shownValue);
    }
    if (m_bShowPercent) {
        // With both labels on, the percentage moves one text line below the value.
        const int dy = m_bShowValue ? metrics.lineSpacing() : 0;
        if (small)
            painter->drawText(rightSide ? x3 : x3 - valueWidth, y2 + dy, percent);
        else
            painter->drawText(int(px / 2 + quarter - percentWidth / 2), int(py / 2 + quarter + dy), percent);
    }
}

void CPieChartView::drawLegend(QPainter *painter, const QPen &pen) const
{
    const int x0 = m_iPieSize + 100 + m_iMargin;
    int y = m_iMargin + 20;
    for (int i = 0; i < m_listIndexes.size(); ++i) {
        const QPersistentModelIndex &index = m_listIndexes.at(i);
        if (!index.isValid())
            continue;
        const double value = cellValue(index);
        // A zero value still gets a legend row although it has no slice; a negative one or NaN
        // gets neither.
        if (!(value >= 0))
            continue;
        painter->setPen(pen);
        painter->setBrush(QColor(model()->data(index, kColourRole).toString()));
        painter->drawRoundedRect(QRect(x0, y, 20, 20), 5, 5);
        painter->drawText(x0 + 30, y + 13, m_vecLabels.value(i) + QStringLiteral(" : "));
        painter->drawText(x0 + 220, y + 13, valueText(value));
        // y moves on only for rows that were drawn, so skipped cells leave no gap.
        y += 30;
    }
}

// Maps a viewport point to the slice under it by turning it into a distance and an angle around
// the pie's centre, then walking the spans as slices does. Points outside the circle, the legend
// included, give an invalid index.
QModelIndex CPieChartView::indexAt(const QPoint &point) const
{
    if (m_listIndexes.isEmpty() || !(m_dTotalValue > 0))
        return QModelIndex();
    const int x = point.x() + horizontalScrollBar()->value();
    const int y = point.y() + verticalScrollBar()->value();
    if (x >= m_iTotalSize)
        return QModelIndex();
    // The centre lies at half the total size, because the margin is the same on both sides of the
    // pie. dy is flipped so that up is positive.
    const int dx = x - m_iTotalSize / 2;
    const int dy = m_iTotalSize / 2 - y;
    const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
    // The centre itself has no angle, and dividing by a distance of 0 must be avoided.
    if (d == 0 || d > m_iPieSize / 2)
        return QModelIndex();
    // acos covers only 0 to 180, so the lower half is mirrored: a point straight below the centre
    // gives 90, which becomes 270.
    double angle = std::acos(dx / d) * kDegrees;
    if (dy < 0)
        angle = 360.0 - angle;
    double start = 0.0;
    for (const QPersistentModelIndex &index : m_listIndexes) {
        const double value = cellValue(index);
        if (!(value > 0))
            continue;
        const double span = value * 360.0 / m_dTotalValue;
        // The span is half open, so a point on a border belongs to the slice that starts there.
        if (start <= angle && angle < start + span)
            return index;
        start += span;
    }
    return QModelIndex();
}

// A cell with a slice is given the whole viewport as its rectangle, not the bounds of its slice;
// one without gets an empty rectangle.
QRect CPieChartView::itemRect(const QModelIndex &index) const
{
    double start = 0;
    double angle = 0;
    if (!sliceOf(index, &start, &angle))
        return QRect();
    return viewport()->rect();
}

QRect CPieChartView::visualRect(const QModelIndex &index) const
{
    const QRect rect = itemRect(index);
    if (!rect.isValid())
        return rect;
    return rect.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

QRegion CPieChartView::itemRegion(const QModelIndex &index) const
{
    double start = 0;
    double angle = 0;
    if (!sliceOf(index, &start, &angle))
        return QRegion();
    return sliceRegion(start, angle);
}

// Outlines the slice in content coordinates, before scrolling. It matches the painted pie because
// paintEvent moves its origin by the same margin.
QPainterPath CPieChartView::slicePath(double start, double angle) const
{
    QPainterPath path;
    path.moveTo(m_iTotalSize / 2, m_iTotalSize / 2);
    path.arcTo(QRectF(m_iMargin, m_iMargin, m_iPieSize, m_iPieSize), start, qMin(angle, 360.0));
    path.closeSubpath();
    return path;
}

QRegion CPieChartView::sliceRegion(double start, double angle) const
{
    return QRegion(slicePath(start, angle).toFillPolygon().toPolygon());
}

// Counts the siblings of the index, itself included, which gives moveCursor its last row.
int CPieChartView::rows(const QModelIndex &index) const
{
    return model() ? model()->rowCount(model()->parent(index)) : 0;
}

// As a cell with a slice has the whole viewport for its rectangle, this brings the view back to
// its origin: at an offset of 40, visualRect starts at -40 and the new value is 40 - 40 = 0. A
// cell without a slice has an empty rectangle and moves nothing. The hint is ignored.
void CPieChartView::scrollTo(const QModelIndex &index, ScrollHint)
{
    const QRect area = viewport()->rect();
    const QRect rect = visualRect(index);
    if (rect.left() < area.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + rect.left() - area.left());
    else if (rect.right() > area.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value()
                                        + qMin(rect.right() - area.right(), rect.left() - area.left()));
    if (rect.top() < area.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top() - area.top());
    else if (rect.bottom() > area.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value()
                                      + qMin(rect.bottom() - area.bottom(), rect.top() - area.top()));
    update();
}

void CPieChartView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void CPieChartView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
}

void CPieChartView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

bool CPieChartView::edit(const QModelIndex &, EditTrigger, QEvent *)
{
    // Refusing whatever the trigger keeps the chart read-only for the user.
    return false;
}

// Up and left go to the previous row, down and right to the next; the column stays. At the first
// or last row, or for other cursor actions, the current cell is kept.
QModelIndex CPieChartView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return current;
    switch (cursorAction) {
    case MoveLeft:
    case MoveUp:
        if (current.row() > 0)
            current = model()->index(current.row() - 1, current.column(), current.parent());
        break;
    case MoveRight:
    case MoveDown:
        if (current.row() < rows(current) - 1)
            current = model()->index(current.row() + 1, current.column(), current.parent());
        break;
    default:
        break;
    }
    viewport()->update();
    return current;
}

int CPieChartView::horizontalOffset() const { return horizontalScrollBar()->value(); }
int CPieChartView::verticalOffset() const { return verticalScrollBar()->value(); }
bool CPieChartView::isIndexHidden(const QModelIndex &) const { return false; }

// Selects the block of cells that encloses each slice the band touches. If slices from rows 1 and
// 4 are hit, rows 2 and 3 are selected with them, even if they were not chosen for the chart.
void CPieChartView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel() || !model())
        return;
    // The band comes in viewport coordinates and the outlines are in content coordinates, so the
    // scroll offset is added first.
    const QRect area =
        rect.translated(horizontalScrollBar()->value(), verticalScrollBar()->value()).normalized();
    // Only chosen cells have slices, so only they can meet the band.
    int firstRow = std::numeric_limits<int>::max();
    int firstColumn = std::numeric_limits<int>::max();
    int lastRow = -1;
    int lastColumn = -1;
    const QVector<Slice> all = slices();
    for (const Slice &slice : all) {
        const QPersistentModelIndex &index = slice.index;
        // One selection range has to lie under one parent, here the root.
        if (index.parent() != rootIndex())
            continue;
        // Rasterise a slice's region only when its outline's box meets the band.
        const QPolygon outline = slicePath(slice.start, slice.angle).toFillPolygon().toPolygon();
        if (outline.boundingRect().intersects(area) && QRegion(outline).intersects(area)) {
            firstRow = qMin(firstRow, index.row());
            lastRow = qMax(lastRow, index.row());
            firstColumn = qMin(firstColumn, index.column());
            lastColumn = qMax(lastColumn, index.column());
        }
    }
    QItemSelection selection;
    // Without a hit the selection stays empty but is still passed on, so a command that clears
    // takes effect when the band touches nothing.
    if (lastRow >= 0)
        selection.select(model()->index(firstRow, firstColumn, rootIndex()),
                         model()->index(lastRow, lastColumn, rootIndex()));
    selectionModel()->select(selection, command);
    viewport()->update();
}

QRegion CPieChartView::visualRegionForSelection(const QItemSelection &selection) const
{
    // Every cell with a slice has the viewport as its rectangle and every
    // other cell an empty one, so only the chosen cells need a look.
    QRegion region;
    const QVector<Slice> all = slices();
    for (const Slice &slice : all) {
        if (selection.contains(slice.index)) {
            region += visualRect(slice.index);
            // The rectangle is the same for each slice, so one match settles the region.
            break;
        }
    }
    return region;
}

// Derives the pie's size and the scroll ranges from the widget's height. The content counts as
// twice that height in width, for pie and legend: a height of 300 gives a pie of 280, and a
// viewport 400 wide then gets a horizontal range of 0 to 200.
void CPieChartView::updateGeometries()
{
    m_iTotalSize = height();
    m_iPieSize = m_iTotalSize - 2 * m_iMargin;
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, qMax(0, 2 * m_iTotalSize - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, m_iTotalSize - viewport()->height()));
}

void CPieChartView::resizeEvent(QResizeEvent *)
{
    updateGeometries();
}

void CPieChartView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

void CPieChartView::SetShowValueAndPercent(bool showValue, bool showPercent)
{
    m_bShowValue = showValue;
    m_bShowPercent = showPercent;
    viewport()->update();
}

void CPieChartView::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
    m_ptOrigin = event->pos();
    // Created at the first press and reused afterwards; the viewport owns it.
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();

    if (event->button() != Qt::RightButton)
        return;
    CMenu menu(nullptr);
    QAction *value = menu.addAction(m_bShowValue ? tr("Hide Value") : tr("Show Value"));
    // The number stored in each action, not its changing text, tells below which switch was
    // chosen.
    value->setData(0);
    QAction *percent = menu.addAction(m_bShowPercent ? tr("Hide Percent") : tr("Show Percent"));
    percent->setData(1);
    QAction *chosen = menu.exec(QCursor::pos());
    // Null means the menu was closed without a choice, and both switches stay as they are.
    if (!chosen)
        return;
    if (chosen->data().toInt() == 0)
        SetShowValueAndPercent(!m_bShowValue, m_bShowPercent);
    else
        SetShowValueAndPercent(m_bShowValue, !m_bShowPercent);
}

void CPieChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, event->pos()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void CPieChartView::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_pRubberBand)
        m_pRubberBand->hide();
    viewport()->update();
}

} // namespace Tovalin
