#include "fields/ComboBox.h"

#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ListView.h"
#include "widgets/ForbiddenCursorGuard.h"
#include "widgets/ShadowWidget.h"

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

void CComboBox::showPopup()
{
    // Qt's pop-up window casts the theme's shadow, as the library's own
    // lists do. Qt made that window with the view; made before it shows,
    // the shadow follows it from this showing on.
    QWidget *popup = view() ? view()->parentWidget() : nullptr;
    if (popup && !m_popupShadow) {
        m_popupShadow = new CShadowWidget(this, Qt::Popup);
        m_popupShadow->setWidget(popup, 0);
        m_popupShadow->setShadowMode(CShadowWidget::ShadowSet1);
    }
    QComboBox::showPopup();
}

void CComboBox::AddItem(const QString &text, const QString &tip, const QVariant &userData)
{
    insertItem(count(), QIcon(), text, userData);
    setItemData(count() - 1, tip, Qt::ToolTipRole);
}

} // namespace Tovalin
