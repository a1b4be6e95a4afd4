#include "calendar/MonthTimeEditPopup.h"

#include "calendar/MonthTabPopDelegate.h"
#include "calendar/PickerTable_p.h"
#include "itemviews/NewTableWidget.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {

QList<QString> defaultMonthNames()
{
    QList<QString> names;
    for (int month = 1; month <= 12; ++month)
        names << QString::number(month) + QString::fromUtf8("\xe6\x9c\x88");
    return names;
}

} // namespace

QList<QString> CMonthTimeEditPopup::m_monthFormat = defaultMonthNames();

CMonthTimeEditPopup::CMonthTimeEditPopup(QWidget *parent)
    : CFrame(parent)
    , m_brandColor(PickerBrandColor())
{
    setObjectName(QStringLiteral("MonthTimeEditPopupClass"));
    resize(371, 181);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QGridLayout *layout = SetUpPickerFrame(this, QMargins(), m_pTable);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_pTable->setColumnCount(6);
    m_pTable->setRowCount(2);
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTable->setLineWidth(0);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    layout->addWidget(m_pTable, 0, 1);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    layout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 1);
    for (int month = 1; month <= 12; ++month) {
        auto *item = new QTableWidgetItem(1000 + month);
        item->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem((month - 1) / 6, (month - 1) % 6, item);
    }
    retranslate();
    SetUpPickerTable(m_pTable, 37, 36, 36);
    setFixedSize(256, 88);
    m_pTable->setFixedSize(216, 72);
    m_pTable->setItemDelegate(new CMonthTabPopDelegate(this));
    connect(m_pTable, &QTableWidget::itemPressed, this, &CMonthTimeEditPopup::OnItemPressed);
}

CMonthTimeEditPopup::~CMonthTimeEditPopup() = default;

void CMonthTimeEditPopup::SetCurrentText(const QString &text)
{
    m_pTable->clearSelection();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        for (int column = 0; column < m_pTable->columnCount(); ++column) {
            QTableWidgetItem *item = m_pTable->item(row, column);
            const int month = item ? item->text().toInt() : 0;
            if (month >= 1 && month <= m_monthFormat.size() && m_monthFormat.at(month - 1) == text) {
                m_pTable->setCurrentItem(item);
                break;
            }
        }
    }
}

void CMonthTimeEditPopup::paintCell(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const int shown = index.data(Qt::DisplayRole).toString().toInt();
    if (shown != QDateTime::currentDateTime().toString(QStringLiteral("MM")).toInt())
        return;
    PaintPickerMark(painter, option, m_pTable->item(index.row(), index.column()), m_brandColor);
}

QList<QString> CMonthTimeEditPopup::monthFormat()
{
    return m_monthFormat;
}

void CMonthTimeEditPopup::setMonthFormat(const QList<QString> &list)
{
    if (list.size() < m_monthFormat.size() || list.isSharedWith(m_monthFormat))
        return;
    m_monthFormat = list;
}

QString CMonthTimeEditPopup::monthName(int month)
{
    if (month < 1 || month > m_monthFormat.size())
        return QString();
    return m_monthFormat.at(month - 1);
}

void CMonthTimeEditPopup::OnItemPressed(QTableWidgetItem *pItem)
{
    if (!pItem)
        return;
    emit SignalSelectedMonth(pItem->type() - 1000);
    emit SignalPopup(false);
    hide();
}

// A translator may name the months; by default they are numbered.
void CMonthTimeEditPopup::retranslate()
{
    for (int month = 1; month <= 12; ++month) {
        if (QTableWidgetItem *item = m_pTable->item((month - 1) / 6, (month - 1) % 6))
            item->setText(tr(qPrintable(QString::number(month))));
    }
}

void CMonthTimeEditPopup::changeEvent(QEvent *event)
{
    CFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
