/*
 * Feeds a tab scene with the two things it takes from its view: appearance values and a size. Each
 * appearance setter except the background one stores its value here first, then passes it to the
 * scene if there is one. Every resize sets the scene rectangle anew from the view's own size.
 */
#include "navigation/TabView.h"

#include "navigation/TabScene.h"

#include <QtGui/QResizeEvent>

namespace Tovalin {

// The scene goes both to the base class, which displays it, and to a typed pointer, so that the
// setters can call CTabScene methods without a cast.
CTabView::CTabView(CTabScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_pScene(scene)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking);
    // The scene rectangle follows the view's size, so there is nothing to scroll to. Tabs that do
    // not fit are reached through the scene's menu.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Unlike the other setters this one never touches the scene. The member keeps the pixmap at its
// original size, and only the brush gets a copy stretched to the view without regard to aspect
// ratio. A null pixmap removes the brush.
void CTabView::SetBkgroundPixmap(const QPixmap &value)
{
    m_pmBackground = value;
    setBackgroundBrush(value.isNull() ? QBrush()
                                      : QBrush(value.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CTabView::SetArrowPixmap(const QPixmap &value)
{
    m_pmArrow = value;
    if (m_pScene)
        m_pScene->SetArrowPixmap(value);
}

void CTabView::SetArrowItemSelPixmap(const QPixmap &value)
{
    m_pmSelArrowItem = value;
    if (m_pScene)
        m_pScene->SetArrowItemSelPixmap(value);
}

void CTabView::SetArrowItemHoverPixmap(const QPixmap &value)
{
    m_pmHoverArrowItem = value;
    if (m_pScene)
        m_pScene->SetArrowItemHoverPixmap(value);
}

void CTabView::SetArrowItemUnselPixmap(const QPixmap &value)
{
    m_pmUnSelArrowItem = value;
    if (m_pScene)
        m_pScene->SetArrowItemUnselPixmap(value);
}

void CTabView::SetSelPixmap(const QPixmap &value)
{
    m_pmSel = value;
    if (m_pScene)
        m_pScene->SetSelPixmap(value);
}

void CTabView::SetUnSelPixmap(const QPixmap &value)
{
    m_pmUnSel = value;
    if (m_pScene)
        m_pScene->SetUnSelPixmap(value);
}

void CTabView::SetClosePixmap(const QPixmap &value)
{
    m_pmClose = value;
    if (m_pScene)
        m_pScene->SetClosePixmap(value);
}

void CTabView::SetCloseHoverPixmap(const QPixmap &value)
{
    m_pmCloseHover = value;
    if (m_pScene)
        m_pScene->SetCloseHoverPixmap(value);
}

void CTabView::SetTabLinePixmap(const QPixmap &value)
{
    m_pmTabLine = value;
    if (m_pScene)
        m_pScene->SetTabLinePixmap(value);
}

void CTabView::SetTabTextColor(const QColor &value)
{
    m_colorTabText = value;
    if (m_pScene)
        m_pScene->SetTabTextColor(value);
}

void CTabView::SetTabSelTextColor(const QColor &value)
{
    m_colorSelTabText = value;
    if (m_pScene)
        m_pScene->SetTabSelTextColor(value);
}

// The scene is made slightly smaller than the view: a view of 300 by 40 gives a scene rectangle of
// 297 by 38 at the origin.
void CTabView::resizeEvent(QResizeEvent *event)
{
    // Measured on the view, not the viewport the event reports.
    if (m_pScene)
        m_pScene->setSceneRect(0, 0, width() - 3, height() - 2);
    QGraphicsView::resizeEvent(event);
}

} // namespace Tovalin
