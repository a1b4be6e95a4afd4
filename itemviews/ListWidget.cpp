#include "itemviews/ListWidget.h"

#include "widgets/ScrollBar.h"

namespace Tovalin {

CListWidget::CListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setVerticalScrollBar(new CScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new CScrollBar(Qt::Horizontal, this));
    ensurePolished();
}

CListWidget::~CListWidget() = default;

} // namespace Tovalin
