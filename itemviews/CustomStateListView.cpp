#include "itemviews/CustomStateListView.h"

#include "itemviews/BackgroundDelegate.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

CCustomStateListView::CCustomStateListView(QWidget *parent)
    : CListView(parent)
    , m_selectable(true)
{
}

CCustomStateListView::~CCustomStateListView() = default;

void CCustomStateListView::setSelectable(bool selectable)
{
    m_selectable = selectable;
}

bool CCustomStateListView::isSelectable() const
{
    return m_selectable;
}

void CCustomStateListView::setBackGroundDelegate(CBackgroundDelegate *delegate)
{
    m_rowStyle.install(this, m_backGroundDelegate, delegate);
}

CBackgroundDelegate *CCustomStateListView::backGroundDelegate() const
{
    return m_backGroundDelegate;
}

void CCustomStateListView::setCurrentIndex(const QModelIndex &index)
{
    if (m_selectable && m_backGroundDelegate)
        m_backGroundDelegate->setSelectedRow(index.row());
    CListView::setCurrentIndex(index);
}

void CCustomStateListView::mousePressEvent(QMouseEvent *event)
{
    if (m_backGroundDelegate) {
        m_backGroundDelegate->setPressedRow(indexAt(event->pos()).row());
        viewport()->update();
    }
    CListView::mousePressEvent(event);
}

void CCustomStateListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_backGroundDelegate) {
        if (m_selectable) {
            const QModelIndex released = indexAt(event->pos());
            const int pressed = m_backGroundDelegate->pressedRow();
            const int selected = m_backGroundDelegate->selectedRow();
            if (released.row() == pressed) {
                if (released.flags() & Qt::ItemIsEnabled)
                    m_backGroundDelegate->setSelectedRow(released.row());
            } else {
                m_backGroundDelegate->setSelectedRow(selected);
                setCurrentIndex(model() ? model()->index(selected, 0, rootIndex()) : QModelIndex());
            }
        }
        m_backGroundDelegate->setPressedRow(-1);
        viewport()->update();
    }
    CListView::mouseReleaseEvent(event);
}

void CCustomStateListView::setTextPadding(int padding) { m_rowStyle.setTextPadding(padding, m_backGroundDelegate); }
int CCustomStateListView::textPadding() const { return m_rowStyle.m_textPadding; }
void CCustomStateListView::setTextColor(const QColor &color) { m_rowStyle.setTextColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::textColor() const { return m_rowStyle.m_textColor; }
void CCustomStateListView::setTextSelectColor(const QColor &color) { m_rowStyle.setTextSelectColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::textSelectColor() const { return m_rowStyle.m_textSelectColor; }
void CCustomStateListView::setTextDisableColor(const QColor &color) { m_rowStyle.setTextDisableColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::textDisableColor() const { return m_rowStyle.m_textDisableColor; }
void CCustomStateListView::setTextHighLightColor(const QColor &color) { m_rowStyle.m_textHighLightColor = color; }
QColor CCustomStateListView::textHighLightColor() const { return m_rowStyle.m_textHighLightColor; }
void CCustomStateListView::setTextDiffrentColor(const QColor &color) { m_rowStyle.m_textDiffrentColor = color; }
QColor CCustomStateListView::textDiffrentColor() const { return m_rowStyle.m_textDiffrentColor; }
void CCustomStateListView::setTextDiffrentSize(int size) { m_rowStyle.setTextDiffrentSize(size, m_backGroundDelegate); }
int CCustomStateListView::textDiffrentSize() const { return m_rowStyle.m_textDiffrentSize; }
void CCustomStateListView::setNormalColor(const QColor &color) { m_rowStyle.setNormalColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::normalColor() const { return m_rowStyle.m_normalColor; }
void CCustomStateListView::setHoverColor(const QColor &color) { m_rowStyle.setHoverColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::hoverColor() const { return m_rowStyle.m_hoverColor; }
void CCustomStateListView::setPressColor(const QColor &color) { m_rowStyle.setPressColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::pressColor() const { return m_rowStyle.m_pressColor; }
void CCustomStateListView::setSelectColor(const QColor &color) { m_rowStyle.setSelectColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::selectColor() const { return m_rowStyle.m_selectColor; }
void CCustomStateListView::setSelectHoverColor(const QColor &color) { m_rowStyle.setSelectHoverColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::selectHoverColor() const { return m_rowStyle.m_selectHoverColor; }
void CCustomStateListView::setSelectPressColor(const QColor &color) { m_rowStyle.setSelectPressColor(color, m_backGroundDelegate); }
QColor CCustomStateListView::selectPressColor() const { return m_rowStyle.m_selectPressColor; }

} // namespace Tovalin
