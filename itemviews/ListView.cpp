#include "itemviews/ListView.h"

#include "foundation/FrameFoucsProxyStyle.h"
#include "widgets/ScrollBarDelegate.h"

namespace Tovalin {

CListView::CListView(QWidget *parent)
    : QListView(parent)
    , m_scrollBarDelegate(new CScrollBarDelegate(this))
{
    ensurePolished();
    // The view does not own its style: parent it so that it dies with us.
    auto *style = new FrameFoucsProxyStyle;
    style->setParent(this);
    setStyle(style);
}

CListView::~CListView() = default;

CScrollBarDelegate *CListView::scrollBarDelegate() const
{
    return m_scrollBarDelegate;
}

void CListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    emit SignalModelChanged();
}

} // namespace Tovalin
