/*
 * Lays out a one-channel chart that switches between a wide right margin with zoom buttons and a
 * narrow one without them, and copies its three pixmaps into the style option used for drawing.
 * The right margin is the shared state: placeButtons derives both button positions from it, so it
 * has to be set first.
 */
#include "timeslider/SingleChartView.h"

#include "Button/ToolButton.h"
#include "timeslider/ChartStyleOption.h"

namespace Tovalin {

CSingleChartView::CSingleChartView(QWidget *parent)
    : CChartView(parent)
{
    m_nLeftMargin = 24;
    m_nRightMargin = 8;
    m_pZoomInBtn->setFixedSize(32, 26);
    m_pZoomOutBtn->setFixedSize(32, 26);
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
    // The one-channel timeline has no calendar and no filter.
    SetCalendarBtnHide(true);
    SetFilterFrameHide(true);
}

CSingleChartView::~CSingleChartView() = default;

void CSingleChartView::ShowMaxButtons()
{
    m_nLeftMargin = 24;
    m_nRightMargin = 100;
    placeButtons();
    m_pZoomInBtn->show();
    m_pZoomOutBtn->show();
}

void CSingleChartView::ShowNormalButtons()
{
    m_nLeftMargin = 24;
    m_nRightMargin = 8;
    placeButtons();
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
}

QPixmap CSingleChartView::GetPixGroove() const
{
    return m_pixGroove;
}

void CSingleChartView::SetPixGroove(const QPixmap &pixmap)
{
    m_pixGroove = pixmap;
}

QPixmap CSingleChartView::GetPixTag() const
{
    return m_pixTag;
}

void CSingleChartView::SetPixTag(const QPixmap &pixmap)
{
    m_pixTag = pixmap;
}

QPixmap CSingleChartView::GetPixLock() const
{
    return m_pixLock;
}

void CSingleChartView::SetPixLock(const QPixmap &pixmap)
{
    m_pixLock = pixmap;
}

void CSingleChartView::FillChartStyle(CChartStyleOption *option)
{
    option->m_pixGroove = m_pixGroove;
    option->m_pixTag = m_pixTag;
    option->m_pixLock = m_pixLock;
}

void CSingleChartView::resizeEvent(QResizeEvent *event)
{
    // The buttons hang on the right edge, so a new width moves them.
    placeButtons();
    CChartView::resizeEvent(event);
}

void CSingleChartView::placeButtons()
{
    // For a width of 800 and a margin of 100, the zoom-out button starts at 702 and, being 32
    // wide, puts the zoom-in button at 737.
    const int x = width() - m_nRightMargin + 2;
    m_pZoomOutBtn->move(x, 17);
    m_pZoomInBtn->move(x + m_pZoomOutBtn->width() + 3, 17);
}

} // namespace Tovalin
