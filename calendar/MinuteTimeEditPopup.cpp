#include "calendar/MinuteTimeEditPopup.h"

#include "calendar/PickerTable_p.h"
#include "itemviews/NewTableWidget.h"

#include <QtCore/QMargins>
#include <QtCore/QSize>

namespace Tovalin {

CMinuteTimeEditPopup::CMinuteTimeEditPopup(QWidget *parent)
    : CFrame(parent)
{
    setObjectName(QStringLiteral("MinuteTimeEditPopupClass"));
    resize(240, 87);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTable = SetUpNumberPicker(this, QMargins(), 12, 5, QSize(242, 76));
    connect(m_pTable, &QTableWidget::itemPressed, this, &CMinuteTimeEditPopup::OnItemPressed);
    connect(m_pTable, &QTableWidget::itemEntered, this, &CMinuteTimeEditPopup::OnItemPressed);
}

CMinuteTimeEditPopup::~CMinuteTimeEditPopup() = default;

void CMinuteTimeEditPopup::SetCurrentText(const QString &text)
{
    SelectPickerText(m_pTable, text);
}

void CMinuteTimeEditPopup::OnItemPressed(QTableWidgetItem *pItem)
{
    if (!pItem)
        return;
    emit SignalTimeChanged(pItem->text().toInt());
    emit SignalPopup(true);
}

} // namespace Tovalin
