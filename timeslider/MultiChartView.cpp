/*
 * Adds channel names, more colours and placed controls to the chart view. DrawChart() lets the
 * layers draw first and then writes the names, which it takes together with the row positions from
 * the first background layer. A resize places the controls and then rebuilds the picture. A layout
 * request, as SetZoomText() posts it for a label of fixed width, places the zoom controls again
 * and rebuilds only when the area they cover has changed.
 */
#include "timeslider/MultiChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "foundation/MemberAccessors_p.h"
#include "timeslider/BackGroundSeries.h"
#include "timeslider/ChartStyleOption.h"
#include "widgets/Frame.h"

#include <QtGui/QPainter>

namespace Tovalin {

CMultiChartView::CMultiChartView(QWidget *parent)
    : CChartView(parent)
    , m_colorTopBackground(Qt::black)
    , m_colorGridLine(Qt::black)
    , m_colorSelectGridLine(Qt::red)
    , m_colorSelectRect(84, 90, 93)
{
    setObjectName(QStringLiteral("MultiChartView"));
    m_nLeftMargin = 15;
    m_nRightMargin = 15;
    m_pZoomInBtn->setFixedSize(20, 20);
    m_pZoomOutBtn->setFixedSize(20, 20);
    // The fixed width also makes SetZoomText() post a layout request instead of sizing the label
    // itself.
    m_pZoomLabel->setFixedSize(26, 20);
    m_pZoomLabel->setContentsMargins(0, 0, 0, 0);
    m_pZoomLabel->setAlignment(Qt::AlignCenter);
    m_pCalendarBtn->setFixedSize(165, 20);
}

CMultiChartView::~CMultiChartView() = default;

// Without margins the chart takes the whole width of the view. Nothing is redrawn here; the
// margins count from the next rebuild on.
void CMultiChartView::SetSimplifyMode()
{
    setObjectName(QStringLiteral("SimplifyMultiChartView"));
    SetCalendarBtnHide(false);
    SetFilterFrameHide(false);
    m_pZoomInBtn->setFixedSize(20, 20);
    m_pZoomOutBtn->setFixedSize(20, 20);
    m_bSimplify = true;
    m_nLeftMargin = 0;
    m_nRightMargin = 0;
}

// Over every layer, each row's channel name at the start of its row, on a
// chip of the left background so that it reads over recorded segments too.
void CMultiChartView::DrawChart(QPainter *painter)
{
    CChartView::DrawChart(painter);
    QVector<CChartSeries *> layers;
    GetSeriesList(CChartSeries::BackGroundType, layers);
    if (layers.isEmpty())
        return;
    // The cast relies on the type id alone, so no other class may answer BackGroundType.
    const auto *background = static_cast<const CBackGroundSeries *>(layers.first());
    const QStringList names = background->GetChartNames();
    // With 3 names for 5 rows the last two rows stay unnamed; names beyond the last row are
    // ignored.
    const int rows = qMin(names.size(), background->RowCount());
    if (rows == 0)
        return;
    // Rows are evenly spaced down to the end of the vertical range.
    const QRect chart = GetChartRect();
    const int bottom = VerticalAxis()->ValueToPixel(VerticalAxis()->m_dMaximum);
    // Rows starting at pixels 40 and 70 are 30 high. A single row has no neighbour to measure
    // against and reaches down to the end of the range: from 40 to 100 it is 60 high.
    const int rowHeight = background->RowCount() > 1 ? background->YOfRow(1) - background->YOfRow(0)
                                                       : bottom - background->YOfRow(0);
    // The font gets the row height less 4 pixels, at most 12. A row of 8 still gives 4 pixels;
    // lower rows go without names, which also keeps the pixel size above zero.
    if (rowHeight < 8)
        return;
    QFont font = painter->font();
    font.setPixelSize(qMin(12, rowHeight - 4));
    // Saved and restored so that the font and pen set here do not stay on the caller's painter.
    painter->save();
    painter->setFont(font);
    const QFontMetrics metrics(font);
    QColor chip = m_colorLeftChartBackground;
    chip.setAlphaF(0.8);
    for (int row = 0; row < rows; ++row) {
        if (names.at(row).isEmpty())
            continue;
        const int top = background->YOfRow(row);
        // Leaves out rows that lie wholly above or below the chart; a row that is partly inside
        // keeps its name.
        if (top + rowHeight <= chart.top() || top >= chart.bottom())
            continue;
        // A name may take up a quarter of the chart, 200 of 800 pixels, before it is cut with an
        // ellipsis.
        const QString name = metrics.elidedText(names.at(row), Qt::ElideRight, chart.width() / 4);
        // The chip is 8 pixels wider than the text, 4 on each side, and leaves one pixel of the
        // row free above and below.
        const QRect box(chart.left() + 2, top + 1, metrics.horizontalAdvance(name) + 8, rowHeight - 2);
        painter->fillRect(box, chip);
        painter->setPen(GetColorAxisSmallText());
        painter->drawText(box, Qt::AlignCenter, name);
    }
    painter->restore();
}

bool CMultiChartView::IsSimplifyMode() const
{
    return m_bSimplify;
}

TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QColor, GetColorTopBackground, SetColorTopBackground, m_colorTopBackground)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QColor, GetColorGridLine, SetColorGridLine, m_colorGridLine)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QColor, GetColorLeftChartBackground, SetColorLeftChartBackground, m_colorLeftChartBackground)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QColor, GetColorRightChartBackground, SetColorRightChartBackground, m_colorRightChartBackground)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QColor, GetColorSelectGridLine, SetColorSelectGridLine, m_colorSelectGridLine)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QColor, GetColorSelectRect, SetColorSelectRect, m_colorSelectRect)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QPixmap, GetPixTag, SetPixTag, m_pixTag)
TOVALIN_MEMBER_ACCESSORS(CMultiChartView, QPixmap, GetPixLock, SetPixLock, m_pixLock)

bool CMultiChartView::GetOpenSelectRect() const
{
    return m_bOpenSelectRect;
}

void CMultiChartView::SetOpenSelectRect(bool open)
{
    m_bOpenSelectRect = open;
}

double CMultiChartView::GetSelectRectOpacity() const
{
    return m_dSelectRectOpacity;
}

void CMultiChartView::SetSelectRectOpacity(double opacity)
{
    m_dSelectRectOpacity = opacity;
}

// Called by the base DrawChart() before it sets the colours held by the base view, so those are
// not filled here.
void CMultiChartView::FillChartStyle(CChartStyleOption *option)
{
    option->m_colorTopBackground = m_colorTopBackground;
    option->m_colorLeftChartBackground = m_colorLeftChartBackground;
    option->m_colorRightChartBackground = m_colorRightChartBackground;
    option->m_colorGridLine = m_colorGridLine;
    option->m_colorSelectGridLine = m_colorSelectGridLine;
    option->m_bOpenSelectRect = m_bOpenSelectRect;
    option->m_colorSelectRect = m_colorSelectRect;
    option->m_dSelectRectOpacity = m_dSelectRectOpacity;
    option->m_pixTag = m_pixTag;
    option->m_pixLock = m_pixLock;
}

// The zoom text is 26 pixels wide, or what the theme's font needs for it,
// so that the buttons beside it never cover it.
void CMultiChartView::PlaceZoomControls()
{
    const QString text = m_pZoomLabel->text();
    const int textWidth = text.isEmpty() ? 0 : m_pZoomLabel->fontMetrics().horizontalAdvance(text) + 2;
    m_pZoomLabel->setFixedWidth(qMax(26, textWidth));
    const int w = width();
    const int zoomOutWidth = m_pZoomOutBtn->width();
    const int labelWidth = m_pZoomLabel->width();
    // Placed from the right edge inwards. At a width of 800, with buttons of 20 and a label of 26,
    // zoom out stands at 778, the label at 752 and zoom in at 732. A wider label moves only itself
    // and the zoom in button to the left.
    m_pZoomOutBtn->move(w - 2 - zoomOutWidth, 8);
    m_pZoomLabel->move(w - 2 - zoomOutWidth - labelWidth, 8);
    m_pZoomInBtn->move(w - 2 - zoomOutWidth - m_pZoomInBtn->width() - labelWidth, 8);
}

// The zoom buttons and their text over the top right of the axis.
QRect CMultiChartView::GetCoveredRect() const
{
    QRect covered;
    for (const QWidget *control : {static_cast<const QWidget *>(m_pZoomInBtn), static_cast<const QWidget *>(m_pZoomLabel),
                                   static_cast<const QWidget *>(m_pZoomOutBtn)}) {
        // isHidden() tells whether a control was hidden on its own account. isVisible() would also
        // be false while the window is not shown yet, and the area would come out empty.
        if (!control->isHidden())
            covered |= control->geometry();
    }
    return covered;
}

bool CMultiChartView::event(QEvent *event)
{
    // A new zoom text asks for a layout pass: it may need a wider label.
    if (event->type() == QEvent::LayoutRequest) {
        // Taken before the controls move, to compare with the area afterwards. An unchanged area
        // saves a rebuild, and without a picture there is nothing to renew yet.
        const QRect covered = GetCoveredRect();
        PlaceZoomControls();
        if (GetCoveredRect() != covered && !GetPixmap().isNull()) { // labels come and go under it
            UpdatePixmap();
            update();
        }
    }
    return CChartView::event(event);
}

void CMultiChartView::resizeEvent(QResizeEvent *event)
{
    const int w = width();
    // The controls are placed before the base handler runs, because that one rebuilds the picture
    // and the covered area has to be right by then.
    PlaceZoomControls();
    if (!m_bCalendarHide) {
        // The button may have been given another parent meanwhile. setParent() hides a widget, so
        // show() has to follow it.
        if (m_pCalendarBtn->parentWidget() != this)
            m_pCalendarBtn->setParent(this);
        m_pCalendarBtn->show();
        // Centred: a button of 165 in a view of 800 starts at x 317.
        m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, 8);
    }
    m_pFilterFrame->move(0, height() - m_pFilterFrame->height());
    CChartView::resizeEvent(event);
}

} // namespace Tovalin
