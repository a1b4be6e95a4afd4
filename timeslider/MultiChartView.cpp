#include "timeslider/MultiChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "foundation/MemberAccessors.h"
#include "timeslider/ChartStyleOption.h"
#include "widgets/Frame.h"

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
    m_pZoomLabel->setFixedSize(26, 20);
    m_pZoomLabel->setContentsMargins(0, 0, 0, 0);
    m_pZoomLabel->setAlignment(Qt::AlignCenter);
    m_pCalendarBtn->setFixedSize(165, 20);
}

CMultiChartView::~CMultiChartView() = default;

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

void CMultiChartView::resizeEvent(QResizeEvent *event)
{
    const int w = width();
    const int zoomOutWidth = m_pZoomOutBtn->width();
    const int labelWidth = m_pZoomLabel->width();
    m_pZoomOutBtn->move(w - 2 - zoomOutWidth, 8);
    m_pZoomLabel->move(w - 2 - zoomOutWidth - labelWidth, 8);
    m_pZoomInBtn->move(w - 2 - zoomOutWidth - m_pZoomInBtn->width() - labelWidth, 8);
    if (!m_bCalendarHide) {
        if (m_pCalendarBtn->parentWidget() != this)
            m_pCalendarBtn->setParent(this);
        m_pCalendarBtn->show();
        m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, 8);
    }
    m_pFilterFrame->move(0, height() - m_pFilterFrame->height());
    CChartView::resizeEvent(event);
}

} // namespace Tovalin
