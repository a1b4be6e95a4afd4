#include "itemviews/FreezeParentTableView.h"

#include "foundation/FrameFoucsProxyStyle.h"
#include "itemviews/FreezeTableDelegate.h"

#include <QtGui/QHoverEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>

namespace Tovalin {

CFreezeParentTableView::CFreezeParentTableView(QWidget *parent)
    : CTableView(parent)
    , m_freezeDelegate(new CFreezeTableDelegate(this))
{
    // The table's own delegate stays a child and paints nothing.
    setItemDelegate(m_freezeDelegate);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    showGridLine(false);
    auto *proxyStyle = new FrameFoucsProxyStyle;
    setStyle(proxyStyle);
    proxyStyle->setParent(this);
}

CFreezeParentTableView::~CFreezeParentTableView()
{
    // Views laid over this one follow its rows: they go first, while this
    // view is whole, and nothing this view or its header reports while it
    // is taken apart reaches them or their container.
    blockSignals(true);
    header()->blockSignals(true);
    qDeleteAll(findChildren<CFreezeParentTableView *>(QString(), Qt::FindDirectChildrenOnly));
}

CFreezeTableDelegate *CFreezeParentTableView::tableDelegate() const
{
    return m_freezeDelegate;
}

void CFreezeParentTableView::mousePressEvent(QMouseEvent *event)
{
    if (m_freezeDelegate) {
        const int row = indexAt(event->pos()).row();
        m_freezeDelegate->setSelectedRow(row);
        emit selectedItemChanged(row);
        viewport()->update();
    }
    CTableView::mousePressEvent(event);
}

void CFreezeParentTableView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
}

bool CFreezeParentTableView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        // A leave reports no row: the pointer is over none of ours.
        const int row = event->type() == QEvent::HoverLeave
                            ? -1
                            : indexAt(static_cast<QHoverEvent *>(event)->pos()).row();
        if (m_freezeDelegate) {
            m_freezeDelegate->setHoverRow(row);
            emit hoverItemChanged(row);
            viewport()->update();
        }
        break;
    }
    default:
        break;
    }
    return CTableView::viewportEvent(event);
}

} // namespace Tovalin
