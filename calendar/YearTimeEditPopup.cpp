/*
 * Shows twelve years in three rows of four and reports the one pressed. The shared state is
 * m_decadeStart, the first year on the page: InitYearInfo rebuilds the cells from it, so each
 * change to it is followed by that call. The cells carry item types 1100 to 1111, from which
 * OnItemPressed works out the year.
 */
#include "calendar/YearTimeEditPopup.h"

#include "calendar/PickerTable_p.h"
#include "calendar/YearTabPopDelegate.h"
#include "itemviews/NewTableWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

CYearTimeEditPopup::CYearTimeEditPopup(QWidget *parent)
    : CFrame(parent)
    , m_brandColor(PickerBrandColor())
{
    setObjectName(QStringLiteral("YearTimeEditPopupClass"));
    resize(318, 205);
    QGridLayout *layout = SetUpPickerFrame(this, QMargins(), m_pTable);
    setWindowTitle(QCoreApplication::translate("YearTimeEditPopupClass", "Frame"));
    m_pTable->setColumnCount(4);
    m_pTable->setRowCount(3);
    m_pTable->setMaximumSize(65535, 65535);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setStyleSheet(QStringLiteral("border:1px;\nborder-color: rgb(255, 255, 255);\npadding-left: -1px;\n"
                                           "padding-top: -1px;\nbackground-clip: padding;"));
    layout->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    layout->addWidget(m_pTable, 0, 1);
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    layout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 1);
    SetUpPickerTable(m_pTable, 38, 56, 36);
    setFixedSize(256, 124);
    m_pTable->setItemDelegate(new CYearTabPopDelegate(this));
    connect(m_pTable, &QTableWidget::itemPressed, this, &CYearTimeEditPopup::OnItemPressed);
    // Integer division drops the last digit: 2024 / 10 * 10 is 2020, so that page runs from 2020
    // to 2031.
    m_decadeStart = QDate::currentDate().year() / 10 * 10;
    InitYearInfo();
}

CYearTimeEditPopup::~CYearTimeEditPopup() = default;

void CYearTimeEditPopup::paintCell(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // The clock is read at each paint, so the mark follows a change of year at the next repaint.
    if (index.data(Qt::DisplayRole).toString() != QDateTime::currentDateTime().toString(QStringLiteral("yyyy")))
        return;
    PaintPickerMark(painter, option, m_pTable->item(index.row(), index.column()), m_brandColor);
}

void CYearTimeEditPopup::SetCurrentText(const QString &text)
{
    const int year = text.toInt();
    m_decadeStart = year - year % 10;
    InitYearInfo();
    // Selecting comes after the rebuild, because InitYearInfo replaces the items and a selection
    // must find the new ones.
    SelectPickerText(m_pTable, text);
}

void CYearTimeEditPopup::InitYearInfo()
{
    for (int k = 0; k < 12; ++k) {
        auto *item = new QTableWidgetItem(QString::number(m_decadeStart + k), 1100 + k);
        item->setTextAlignment(Qt::AlignCenter);
        // The table owns the item and deletes the one it replaces, so pointers to items of an
        // earlier page must not be kept. k = 5 lands in row 1, column 1.
        m_pTable->setItem(k / 4, k % 4, item);
    }
    for (int column = 0; column < m_pTable->columnCount(); ++column)
        m_pTable->setColumnWidth(column, 56);
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        m_pTable->setRowHeight(row, 36);
}

void CYearTimeEditPopup::OnItemPressed(QTableWidgetItem *pItem)
{
    if (!pItem)
        return;
    emit SignalYearChanged(pItem->text());
    // On the page from 2020, type 1103 gives 2020 + 1103 - 1100 = 2023.
    emit SignalSelectedYear(m_decadeStart + pItem->type() - 1100);
    emit SignalPopup(false);
}

void CYearTimeEditPopup::OnPrevClicked()
{
    m_pTable->clearSelection();
    m_decadeStart -= 10;
    InitYearInfo();
}

void CYearTimeEditPopup::OnNextClicked()
{
    m_pTable->clearSelection();
    // A page holds twelve years but moves by ten, so 2030 and 2031 end one page and begin the
    // next.
    m_decadeStart += 10;
    InitYearInfo();
}

} // namespace Tovalin
