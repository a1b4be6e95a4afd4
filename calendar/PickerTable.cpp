#include "calendar/PickerTable_p.h"

#include "foundation/StyleSheetManager.h"
#include "itemviews/NewTableWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTableWidget>

namespace Tovalin {

QGridLayout *SetUpPickerFrame(QFrame *frame, const QMargins &margins, CNewTableWidget *&table)
{
    frame->setWindowTitle(QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Sunken);
    auto *layout = new QGridLayout(frame);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(margins);
    table = new CNewTableWidget(frame);
    table->setObjectName(QStringLiteral("tableWidget"));
    return layout;
}

CNewTableWidget *SetUpNumberPicker(QFrame *frame, const QMargins &margins, int count, int step, const QSize &size)
{
    CNewTableWidget *table = nullptr;
    QGridLayout *layout = SetUpPickerFrame(frame, margins, table);
    FillPickerNumbers(table, count, step);
    layout->addWidget(table, 0, 0);
    SetUpPickerTable(table, 37, 40, 37);
    frame->setFixedSize(size);
    table->setFixedSize(size);
    return table;
}

void FillPickerNumbers(QTableWidget *table, int count, int step)
{
    constexpr int kColumns = 6;
    table->setColumnCount(kColumns);
    table->setRowCount((count + kColumns - 1) / kColumns);
    for (int cell = 0; cell < count; ++cell) {
        auto *item = new QTableWidgetItem(QString::number(cell * step));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(cell / kColumns, cell % kColumns, item);
    }
}

void SetUpPickerTable(QTableWidget *table, int defaultSection, int columnWidth, int rowHeight)
{
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    table->setShowGrid(false);
    QHeaderView *headers[] = {table->horizontalHeader(), table->verticalHeader()};
    for (QHeaderView *header : headers) {
        header->setVisible(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
    }
    table->horizontalHeader()->setDefaultSectionSize(defaultSection);
    table->horizontalHeader()->setMinimumSectionSize(2);
    table->verticalHeader()->setDefaultSectionSize(37);
    table->verticalHeader()->setMinimumSectionSize(7);
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, columnWidth);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, rowHeight);
}

void SelectPickerText(QTableWidget *table, const QString &text)
{
    table->clearSelection();
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem *item = table->item(row, column);
            if (item && item->text() == text) {
                table->setCurrentItem(item);
                break;
            }
        }
    }
}

void PaintPickerMark(QPainter *painter, const QStyleOptionViewItem &option, QTableWidgetItem *item,
                     const QColor &brand)
{
    // The foreground stays on the item, so later paints draw the number in
    // the brand colour as well.
    if (item && item->foreground() != QBrush(brand, Qt::SolidPattern))
        item->setForeground(QBrush(brand, Qt::SolidPattern));
    painter->setPen(QPen(brand, 2));
    painter->drawPoint(option.rect.center().x(), option.rect.top() + 29);
}

QColor PickerBrandColor()
{
    QColor color;
    color.setNamedColor(TransStyleSheetMark(QStringLiteral("brand"), false));
    return color;
}

} // namespace Tovalin
