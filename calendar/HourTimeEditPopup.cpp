#include "calendar/HourTimeEditPopup.h"

#include "calendar/PickerTable.h"
#include "itemviews/NewTableWidget.h"

#include <QtWidgets/QGridLayout>

namespace Tovalin {

CHourTimeEditPopup::CHourTimeEditPopup(QWidget *parent)
    : CFrame(parent)
{
    setObjectName(QStringLiteral("HourTimeEditPopupClass"));
    resize(244, 152);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(QStringLiteral("Frame"));
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(2, 0, 2, 0);
    m_pTable = new CNewTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    FillPickerNumbers(m_pTable, 24, 1);
    layout->addWidget(m_pTable, 0, 0);
    SetUpPickerTable(m_pTable, 37, 40, 37);
    setFixedSize(242, 150);
    m_pTable->setFixedSize(242, 150);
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
