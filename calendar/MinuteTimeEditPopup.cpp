#include "calendar/MinuteTimeEditPopup.h"

#include "calendar/PickerTable.h"
#include "itemviews/NewTableWidget.h"

#include <QtWidgets/QGridLayout>

namespace Tovalin {

CMinuteTimeEditPopup::CMinuteTimeEditPopup(QWidget *parent)
    : CFrame(parent)
{
    setObjectName(QStringLiteral("MinuteTimeEditPopupClass"));
    resize(240, 87);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(QStringLiteral("Frame"));
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new CNewTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    FillPickerNumbers(m_pTable, 12, 5);
    layout->addWidget(m_pTable, 0, 0);
    SetUpPickerTable(m_pTable, 37, 40, 37);
    setFixedSize(242, 76);
    m_pTable->setFixedSize(242, 76);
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
