#include "calendar/HourTimeEditPopup.h"

#include "calendar/PickerTable_p.h"
#include "itemviews/NewTableWidget.h"

#include <QtCore/QMargins>
#include <QtCore/QSize>

namespace Tovalin {

CHourTimeEditPopup::CHourTimeEditPopup(QWidget *parent)
    : CFrame(parent)
{
    setObjectName(QStringLiteral("HourTimeEditPopupClass"));
    resize(244, 152);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pTable = SetUpNumberPicker(this, QMargins(2, 0, 2, 0), 24, 1, QSize(242, 150));
    connect(m_pTable, &QTableWidget::itemPressed, this, &CHourTimeEditPopup::OnItemPressed);
    connect(m_pTable, &QTableWidget::itemEntered, this, &CHourTimeEditPopup::OnItemPressed);
}

CHourTimeEditPopup::~CHourTimeEditPopup() = default;

void CHourTimeEditPopup::SetCurrentText(const QString &text)
{
    SelectPickerText(m_pTable, text);
}

void CHourTimeEditPopup::OnItemPressed(QTableWidgetItem *pItem)
{
    if (!pItem)
        return;
    emit SignalTimeChanged(pItem->text().toInt());
    emit SignalPopup(true);
}

} // namespace Tovalin
