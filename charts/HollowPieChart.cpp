/*
 * Paints a pie whose middle is covered by a disc, with a title, legend, text or number chosen by
 * the draw style. Each paint works out the pie's square first, and slices, hole and texts are all
 * placed from it. In style 7 the paint also records the outer radius and the slices' end angles,
 * and a mouse release uses that record to find the slice under the pointer. Styles 8 and 10 show a
 * number instead; when it is positive they react to hovering and clicks. Nothing beyond the base
 * widget is painted until a resize has set the side length and the element list is filled.
 */
#include "charts/HollowPieChart.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>

#include <cmath>

namespace Tovalin {

namespace {

const double kFullCircle = 5760.0; // 1/16 degree
// 90 degrees in sixteenths. QPainter counts angles counter-clockwise from 3 o'clock, so this is
// the top of the circle.
const double kTwelveOClock = 1440.0;
// These three strings are only measured, never drawn: their widths set how much room names and
// values get before they are elided.
const QString kUnconfigured = QStringLiteral("UnConfigured");
const QString kUnconfigured3 = QStringLiteral("UnConfiguredUnConfiguredUnConfigured");
const QString kWidestValue = QStringLiteral("99999");
const int kMarkerSide = 15;
const int kMarkerGap = 4;

QFont pointFont(const QString &family, int points)
{
    QFont font(family);
    font.setPointSize(points);
    return font;
}

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    // QFont needs a pixel size above zero, and a very small pie would otherwise round down to 0.
    font.setPixelSize(qMax(1, pixels));
    return font;
}

QString elided(const QFont &font, const QString &text, qreal width)
{
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}

qreal textWidth(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A value as the legends print it: truncated toward zero, no int overflow.
QString truncatedNumber(double value)
{
    return QString::number(std::trunc(value), 'f', 0);
}

QRectF disc(const QPointF &centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

// The digit at the end of a ratio's name is the style that uses it, and each ratio is a share of
// the pie square's width. The side of -1 holds painting back until the first valid resize.
CHollowPieChart::CHollowPieChart(QWidget *parent)
    : CWidget(parent)
    , m_fHoleRatio8(1.0f / 3.0f)
    , m_fNumberBoxRatio8(1.0f / 3.0f)
    , m_fNumberFontRatio8(0.25f)
    , m_fTextFontRatio8(1.0f / 12.0f)
    , m_fHoleRatio9(11.0f / 36.0f)
    , m_fHoleRatio10(0.35f)
    , m_fNumberBoxRatio10(0.4f)
    , m_fNumberFontRatio10(0.3f)
    , m_fTextFontRatio10(0.1f)
    , m_iSide(-1)
    , m_eDrawStyle(Style4)
    , m_dOuterRadius(0.0)
    , m_bHovered(false)
{
}

CHollowPieChart::~CHollowPieChart() = default;

void CHollowPieChart::PrepareElements(const QList<PieChartStruct> &elements)
{
    m_listElements.clear();
    update();
    m_listElements = elements;
    update();
}

void CHollowPieChart::ClearAllElements()
{
    m_listElements.clear();
    update();
}

void CHollowPieChart::SetDrawStyle(DrawStyle style) { m_eDrawStyle = style; }
CHollowPieChart::DrawStyle CHollowPieChart::GetDrawStyle() const { return m_eDrawStyle; }
void CHollowPieChart::SetTitle(QString title) { m_strTitle = title; }
void CHollowPieChart::SetContent(QString text) { m_strContent = text; }
void CHollowPieChart::SetContentNum(QString number) { m_strContentNum = number; }
void CHollowPieChart::SetExceptionItems(const QVector<int> &items) { m_vecExceptionItems = items; }
QList<double> CHollowPieChart::GetBoundaries() const { return m_listBoundaries; }
double CHollowPieChart::GetOuterRadius() const { return m_dOuterRadius; }

double CHollowPieChart::CalcSum() const
{
    double sum = 0.0;
    for (const PieChartStruct &element : m_listElements)
        sum += element.value;
    return sum;
}

bool CHollowPieChart::showsNumber() const
{
    return m_eDrawStyle == Style8 || m_eDrawStyle == Style10;
}

// Decides the hand cursor, the hover shade, the click signal and the number's colour. Only a whole
// decimal number above zero passes: "12" does, while "0", "-3", "2.5" and an empty text do not.
bool CHollowPieChart::hasPositiveNumber() const
{
    bool ok = false;
    const qlonglong number = m_strContentNum.toLongLong(&ok, 10);
    return ok && number > 0;
}

void CHollowPieChart::resizeEvent(QResizeEvent *event)
{
    // The shorter side of the widget is kept because the hole radius of styles 1 to 7 is derived
    // from it.
    CWidget::resizeEvent(event);
    if (size().isValid())
        m_iSide = qMin(width(), height());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void CHollowPieChart::enterEvent(QEnterEvent *event)
#else
void CHollowPieChart::enterEvent(QEvent *event)
#endif
{
    CWidget::enterEvent(event);
    if (showsNumber() && hasPositiveNumber())
        setCursor(Qt::PointingHandCursor);
    // The flag lets only a real change of hover state cause a repaint.
    if (!m_bHovered) {
        m_bHovered = true;
        update();
    }
}

void CHollowPieChart::leaveEvent(QEvent *event)
{
    CWidget::leaveEvent(event);
    if (m_bHovered) {
        m_bHovered = false;
        update();
    }
}

// Two independent signals can come from one left-button release: the number click of styles 8 and
// 10, and the slice click, which depends on what the last style-7 paint recorded.
void CHollowPieChart::mouseReleaseEvent(QMouseEvent *event)
{
    CWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (showsNumber() && hasPositiveNumber())
        emit SignalMouseClicked();

    // Offsets from the widget's centre, which is also the pie's centre in style 7, since
    // pieSquare() centres that square in the widget.
    const int dx = event->pos().x() - width() / 2;
    const int dy = event->pos().y() - height() / 2;
    // Before any style-7 paint there is no pie to hit, not even its centre.
    if (m_dOuterRadius <= 0.0 || std::sqrt(double(dx) * dx + double(dy) * dy) > m_dOuterRadius)
        return;
    // Degrees counter-clockwise from 3 o'clock, in [90, 450) like the boundaries.
    double angle = 90.0;
    if (dx != 0) {
        // dy is negated because y grows downward on screen. The arctangent only covers the right
        // half, so the left half is turned by 180: dx = -10, dy = 0 gives 0 and then 180, which is
        // 9 o'clock.
        angle = std::atan(-float(dy) / float(dx)) / 3.1415926 * 180.0;
        if (float(dx) < 0)
            angle += 180.0;
    } else if (dy > 0) {
        // Straight down. Like the angles of the lower right quarter it is lifted by 360 below,
        // here to 270; dx = 10, dy = 10 goes from -45 to 315.
        angle = -90.0;
    }
    if (angle < 90.0)
        angle += 360.0;
    // Each boundary is the end angle of its slice, so the first one not below the angle names the
    // slice. For values 1 and 3 the boundaries are 180 and 450: 315 passes the first and stops at
    // index 1. An angle beyond all of them leaves the index at the list's size.
    int index = 0;
    while (index < m_listBoundaries.size() && angle > m_listBoundaries.at(index))
        ++index;
    // The signal carries whether the slice's index is among the exception items, not the index
    // itself.
    emit SignalClickedException(m_vecExceptionItems.contains(index));
}

// Styles 1, 2, 4 and 5 fit the pie into the left half, leaving the right half to the legend; the
// others use the full width. In each case the shorter dimension sets the side and the spare length
// is split evenly.
QRectF CHollowPieChart::pieSquare() const
{
    const int w = width();
    const int h = height();
    const int w2 = int(w * 0.5);
    // With 200 across and 120 high, the square starts at x = 5 + 40 = 45 and y = 5 with side 110,
    // so its centre is at 100, the middle of the width.
    auto withMargin = [](int across, int high) {
        if (across > high)
            return QRectF(5 + (across - high) / 2.0, 5, high - 10, high - 10);
        return QRectF(5, 5 + (high - across) / 2.0, across - 10, across - 10);
    };
    switch (m_eDrawStyle) {
    case Style1:
    case Style5:
        return withMargin(w2, h);
    case Style2:
    case Style4: {
        // The top 40 pixels are kept free for the title. In a widget 400 by 200, w2 is 200 and h2
        // is 160, giving a square at (25, 40) with side 150.
        const int h2 = h - 40;
        if (w2 > h2)
            return QRectF(5 + (w2 - h2) / 2.0, 40, h2 - 10, h2 - 10);
        return QRectF(5, 40 + (h2 - w2) / 2.0, w2 - 10, w2 - 10);
    }
    case Style3:
    case Style6:
        return withMargin(w, h);
    default:
        if (w > h)
            return QRectF((w - h) / 2.0, 0, h, h);
        return QRectF(0, (h - w) / 2.0, w, w);
    }
}

double CHollowPieChart::holeRadius(const QRectF &square) const
{
    // Styles 1 to 7 take the hole from the widget's shorter side less a 5-pixel margin, styles 8
    // to 10 from the square itself. A style-8 square of 300 gets a hole radius of 100 inside an
    // outer radius of 150.
    const double half = m_iSide / 2.0 - 5;
    const double q = square.width();
    switch (m_eDrawStyle) {
    case Style3:
    case Style5:
        return half / 1.5;
    case Style7:
        return half * 0.51;
    case Style8:
        return q * m_fHoleRatio8;
    case Style9:
        return q * m_fHoleRatio9;
    case Style10:
        return q * m_fHoleRatio10;
    default:
        return half * 0.5;
    }
}

// Lays the slices end to end, counter-clockwise from 12 o'clock. With record set, it also replaces
// the radius and boundaries that mouseReleaseEvent() reads.
void CHollowPieChart::drawSlices(QPainter &painter, const QRectF &square, bool record)
{
    double sum = CalcSum();
    double start = kTwelveOClock;
    if (record) {
        m_dOuterRadius = square.width() / 2.0;
        m_listBoundaries.clear();
    }
    for (const PieChartStruct &element : qAsConst(m_listElements)) {
        double value = element.value;
        // A total too small to share out: the first slice takes the circle.
        if (sum < 0.01) {
            // Raising the sum to 1 also keeps the following elements out of this branch: two zero
            // values get spans of 5760 and 0.
            value = 1.0;
            sum = 1.0;
        }
        // Values 1 and 3 share the circle as 1440 and 4320. The running start stays a double, so
        // fractions are cut only for drawing and do not add up from slice to slice.
        const double span = value / sum * kFullCircle;
        painter.setBrush(QColor(qRgb(qRed(element.color), qGreen(element.color), qBlue(element.color))));
        // A NaN or infinite span has no int value, so such a slice is not drawn.
        if (std::isfinite(span))
            painter.drawPie(square, int(start), int(span));
        start += span;
        // One entry is added for every element, drawn or not, which keeps boundary indexes equal
        // to element indexes.
        if (record)
            m_listBoundaries.append(start / 16.0);
    }
}

void CHollowPieChart::drawHole(QPainter &painter, const QRectF &square, double radius)
{
    const QRectF hole = disc(square.center(), radius);
    QColor colour = Qt::white;
    if (showsNumber() && m_bHovered && hasPositiveNumber())
        colour = QColor(240, 240, 240);
    painter.setBrush(colour);
    painter.drawPie(hole, 0, int(kFullCircle));
    // The comparison relies on the numeric order of the DrawStyle values.
    if (m_eDrawStyle <= Style7)
        painter.drawEllipse(hole);
}

void CHollowPieChart::drawHoleText(QPainter &painter, const QPointF &centre)
{
    const qreal limit = textWidth(font(), kWidestValue);
    // Empty parts are dropped, so "75||%" gives "75" and "%". Of three or more parts only the
    // first and last are used, and a single part leaves the second line empty. Style 6 prints the
    // content unsplit.
    QStringList parts = m_strContent.split(QLatin1Char('|'));
    parts.removeAll(QString());
    const QString first = parts.isEmpty() ? QString() : parts.first();
    const QString last = parts.size() >= 2 ? parts.last() : QString();

    struct Line
    {
        QString text;
        QRectF box;
        QFont font;
        QColor colour;
    };
    // The point of the text block that lands on the pie's centre. In style 2 two lines of 50 by 25
    // make a 50 by 50 block, so (25, 25) is its middle.
    QPointF offset;
    QVector<Line> lines;
    switch (m_eDrawStyle) {
    case Style2:
        offset = QPointF(25, 25);
        lines = {{first, QRectF(0, 0, 50, 25), pointFont(QStringLiteral("Segoe UI"), 15), Qt::black},
                 {last, QRectF(0, 25, 50, 25), pointFont(QStringLiteral("Segoe UI"), 15), Qt::black}};
        break;
    case Style3:
        offset = QPointF(40, 30);
        lines = {{first, QRectF(0, 0, 60, 60), pointFont(QStringLiteral("Segoe UI"), 35), Qt::black},
                 {last, QRectF(60, 30, 40, 30), pointFont(QStringLiteral("Segoe UI"), 10), Qt::black}};
        break;
    case Style5:
        offset = QPointF(25, 25);
        lines = {{first, QRectF(0, 0, 50, 25), pointFont(QStringLiteral("bold"), 17), Qt::black},
                 {last, QRectF(0, 25, 50, 25), pointFont(QStringLiteral("Segoe UI Semibold"), 12),
                  QColor(102, 102, 102)}};
        break;
    case Style6:
        offset = QPointF(25, 13);
        lines = {{m_strContent, QRectF(0, 0, 50, 26), pointFont(QStringLiteral("Segoe UI"), 17), Qt::black}};
        break;
    default:
        return;
    }
    // Earlier drawing may have left a translation behind; without the reset this one would be
    // added to it.
    painter.resetTransform();
    painter.translate(centre - offset);
    for (const Line &line : qAsConst(lines)) {
        painter.setFont(line.font);
        painter.setPen(line.colour);
        painter.drawText(line.box, elided(font(), line.text, limit), QTextOption());
    }
}

void CHollowPieChart::drawTitle(QPainter &painter, const QRectF &square)
{
    // A twentieth of the widget's width, 20 pixels at 400, used as the spacing unit here and in
    // drawLegend().
    const int c = int(width() * 0.5 / 10);
    painter.resetTransform();
    switch (m_eDrawStyle) {
    case Style1: {
        const QFont titleFont = pointFont(QStringLiteral("Segoe UI Semibold"), 13);
        const qreal limit =
            qMin<qreal>(200, textWidth(titleFont, QStringLiteral("UnConfiguredUnConfiguredUnConf")));
        painter.setFont(titleFont);
        painter.setPen(QColor(51, 51, 51));
        painter.translate(square.right() + c, square.top() - 3);
        painter.drawText(QRectF(0, 0, 300, 24), Qt::AlignTop, elided(titleFont, m_strTitle, limit));
        break;
    }
    case Style2: {
        const QFont titleFont = pointFont(QStringLiteral("Segoe UI"), 13);
        const qreal limit = qMin<qreal>(200, textWidth(font(), kUnconfigured3));
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.translate(square.left(), 0);
        painter.drawText(QRectF(0, 0, 300, 24), elided(font(), m_strTitle, limit), QTextOption());
        break;
    }
    case Style4: {
        const QFont titleFont = pointFont(QStringLiteral("Segoe UI Semibold"), 14);
        const qreal limit = qMin<qreal>(200, textWidth(font(), kUnconfigured3));
        const qreal whole = textWidth(titleFont, m_strTitle);
        // A title narrower than the pie is centred above it, a wider one starts at the pie's left
        // edge. With a square at 5 of width 190 and a title of 100, x is 50.
        const qreal x = square.width() > whole ? square.left() + (square.width() - whole) / 2 : square.left();
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.translate(x, 0);
        painter.drawText(QRectF(0, 0, whole, 24), elided(titleFont, m_strTitle, limit), QTextOption());
        break;
    }
    case Style5: {
        const QFont titleFont = pointFont(QStringLiteral("bold"), 14);
        const qreal limit = qMin<qreal>(200, textWidth(font(), kUnconfigured3));
        // The same formula as the style-5 legend, so title and rows move together: at height 200
        // top is 52, the title sits at 42 and the first row at 76.
        const int top = qMax(0, int((height() - 96) / 2.0));
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.translate(square.right() + 2 * c, top - 10);
        painter.drawText(QRectF(0, 0, 300, 24), elided(font(), m_strTitle, limit), QTextOption());
        break;
    }
    default:
        break;
    }
}

void CHollowPieChart::drawLegend(QPainter &painter, const QRectF &square)
{
    const int c = int(width() * 0.5 / 10);
    const QFont rowFont = m_eDrawStyle == Style1 ? pointFont(QStringLiteral("Segoe UI"), 10) : font();
    const qreal unconfigured = textWidth(rowFont, kUnconfigured);
    const qreal longName = qMin<qreal>(textWidth(rowFont, kUnconfigured3), 200);
    qreal x = 0;
    int top = 0;
    switch (m_eDrawStyle) {
    case Style1:
        x = square.right() + c;
        top = qMax(0, int((height() - 120) / 2.0));
        break;
    case Style2:
        x = square.right() + c / 2;
        top = qMax(0, int((height() - 96) / 2.0));
        break;
    case Style4:
        x = square.right() + c / 2;
        top = qMax(0, int((height() - 120) / 2.0));
        break;
    case Style5:
        x = square.right() + 2 * c;
        top = qMax(0, int((height() - 96) / 2.0));
        break;
    default:
        return;
    }

    // Rows are 24 pixels apart and start one row below top: for top 40 they sit at 64, 88 and so
    // on. The transform is reset for each row because the shifts within a row are cumulative.
    for (int k = 0; k < m_listElements.size(); ++k) {
        const PieChartStruct &element = m_listElements.at(k);
        const QColor colour(qRed(element.color), qGreen(element.color), qBlue(element.color));
        painter.resetTransform();
        painter.translate(x, top + 24 * (k + 1));
        painter.setFont(rowFont);
        painter.setPen(Qt::transparent);
        painter.setBrush(colour);
        if (m_eDrawStyle == Style2) {
            painter.drawRect(QRectF(0, 0, 15, 15));
        } else {
            painter.drawEllipse(QRectF(0, 0, 15, 15));
            // A white disc over the coloured one turns the marker into a ring, 3 pixels wide in
            // style 1.
            painter.setBrush(Qt::white);
            painter.drawEllipse(m_eDrawStyle == Style1 ? QRectF(3, 3, 9, 9) : QRectF(2, 2, 10, 10));
        }
        painter.setPen(Qt::black);
        switch (m_eDrawStyle) {
        case Style1: {
            painter.translate(25, 0);
            painter.drawText(QRectF(0, 0, 100, 24), elided(rowFont, element.name, 100), QTextOption());
            // The value follows its own row's name with a gap of 10, but is at least 2 * c from
            // the name's start. At width 400 a 60-pixel name moves it by 70, a 20-pixel name by
            // 40.
            painter.translate(qMax<qreal>(2 * c, textWidth(rowFont, element.name) + 10), 0);
            painter.drawText(QRectF(0, 0, 50, 24), truncatedNumber(element.value), QTextOption());
            break;
        }
        case Style4: {
            painter.translate(2 * c, 0);
            painter.drawText(QRectF(0, 0, 100, 24), elided(rowFont, element.name, qMin<qreal>(unconfigured, 100)),
                             QTextOption());
            // The shift does not depend on the row's name, so the values line up in one column,
            // unlike in style 1.
            painter.translate(qMax<qreal>(unconfigured, 2 * c), 0);
            painter.drawText(QRectF(0, 0, 50, 24),
                             elided(rowFont, truncatedNumber(element.value), textWidth(rowFont, kWidestValue)),
                             QTextOption());
            break;
        }
        default: // styles 2 and 5: names only
            // A narrow chart's column unit is less than the 15-pixel marker:
            // the name keeps a small gap after the marker however narrow.
            painter.translate(qMax(c, kMarkerSide + kMarkerGap), 0);
            painter.drawText(QRectF(0, 0, 250, 24), elided(rowFont, element.name, longName), QTextOption());
            break;
        }
    }
}

// In a 300-pixel square widget, style 8 gives a number box 100 high at y = 150 - 50 - 10 = 90,
// with fonts of 75 and 25 pixels. Style 10 gives a box of 120 and fonts of 90 and 30.
void CHollowPieChart::drawNumber(QPainter &painter, const QRectF &square)
{
    const bool ten = m_eDrawStyle == Style10;
    const double q = square.width();
    const int boxHeight = int(q * (ten ? m_fNumberBoxRatio10 : m_fNumberBoxRatio8));
    const int y = int(square.center().y() - boxHeight / 2 - 10);
    const QRect numberBox(0, y, int(q), boxHeight);
    painter.resetTransform();
    painter.setFont(pixelFont(QStringLiteral("Segoe UI Semibold"),
                              int(q * (ten ? m_fNumberFontRatio10 : m_fNumberFontRatio8))));
    // Red marks a positive number, pale green anything else; the text itself is printed as it was
    // set.
    painter.setPen(hasPositiveNumber() ? QColor(232, 17, 35) : QColor(194, 233, 211));
    painter.drawText(numberBox, Qt::AlignCenter, m_strContentNum);

    // QRect::bottom() is top + height - 1, so for a box at 90 with height 100 the caption starts
    // at 189.
    const int bottom = numberBox.bottom();
    const QRect captionBox(0, bottom, int(q), int(q - bottom));
    painter.setFont(pixelFont(QStringLiteral("Segoe UI Semibold"),
                              int(q * (ten ? m_fTextFontRatio10 : m_fTextFontRatio8))));
    painter.setPen(QColor(153, 153, 153));
    painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop, m_strContent);
}

void CHollowPieChart::paintEvent(QPaintEvent *event)
{
    CWidget::paintEvent(event);
    // An empty list also suppresses title, legend and number, so even styles 8 and 10 need at
    // least one element to show their number.
    if (m_listElements.isEmpty() || m_iSide < 1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps outlines off the slices and the hole.
    painter.setPen(Qt::transparent);

    const QRectF square = pieSquare();
    // The order matters: the hole is an opaque disc that must cover the slices' inner ends, and
    // the texts in the middle must come after it.
    drawSlices(painter, square, m_eDrawStyle == Style7);
    drawHole(painter, square, holeRadius(square));
    const QPointF centre = square.center();
    switch (m_eDrawStyle) {
    case Style1:
    case Style4:
        drawTitle(painter, square);
        drawLegend(painter, square);
        break;
    case Style2:
    case Style5:
        drawHoleText(painter, centre);
        drawTitle(painter, square);
        drawLegend(painter, square);
        break;
    case Style3:
    case Style6:
        drawHoleText(painter, centre);
        break;
    case Style8:
    case Style10:
        drawNumber(painter, square);
        break;
    default:
        break;
    }
}

} // namespace Tovalin
