#include "fields/ComboBox.h"

#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ListView.h"
#include "widgets/ForbiddenCursorGuard.h"

#include <QtGui/QIcon>

namespace Tovalin {

CComboBox::CComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setFixedHeight(32);
    // Qt's pop-up takes the view over.
    setView(new CListView(nullptr));
    setItemDelegate(new CAbstractItemViewDelegate(this));
    new CForbiddenCursorGuard(this);
}

CComboBox::~CComboBox() = default;

void CComboBox::AddItem(const QString &text, const QString &tip, const QVariant &userData)
{
    insertItem(count(), QIcon(), text, userData);
    setItemData(count() - 1, tip, Qt::ToolTipRole);
}

} // namespace Tovalin
