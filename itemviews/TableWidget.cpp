/*
 * Turns row and column pairs into indexes of the table's own tree model and reads or writes
 * through them. A private lookup gives an invalid index for a pair outside the table. The setters
 * test for that before they write, and the readers return an empty value, so a wrong pair changes
 * no cell. Header titles and header check boxes are stored in the same model under the horizontal
 * header roles.
 */
#include "itemviews/TableWidget.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

namespace Tovalin {

CTableWidget::CTableWidget(QWidget *parent)
    : CTableView(parent)
    , m_model(new CTreeViewModel(this))
{
    // The base version is named explicitly because the override in this class ignores its
    // argument; an unqualified call would leave the view without a model.
    CTableView::setModel(m_model);
}

CTableWidget::~CTableWidget() = default;

// The methods here work on m_model without asking the view, so accepting another model would make
// them edit rows that the view does not show.
void CTableWidget::setModel(QAbstractItemModel *)
{
}

bool CTableWidget::cellExists(int row, int column) const
{
    return m_model->hasIndex(row, column);
}

QModelIndex CTableWidget::cell(int row, int column) const
{
    return cellExists(row, column) ? m_model->index(row, column) : QModelIndex();
}

int CTableWidget::TopLevelItemCount() const
{
    return m_model->rowCount();
}

bool CTableWidget::AddTopLevelItem()
{
    return m_model->insertRow(0);
}

int CTableWidget::AddBottomLevelItem()
{
    // An invalid index reports row -1, which makes 0 the new row of an empty table. With three
    // rows the last index has row 2 and the new row becomes 3.
    const int last = m_model->index(m_model->rowCount() - 1, 0).row();
    return m_model->insertRow(last + 1) ? last + 1 : -1;
}

void CTableWidget::AddTopLevelItems(const QList<CTreeViewItem *> &items) const
{
    if (!items.isEmpty())
        m_model->insertRows(m_model->rowCount(), items, QModelIndex());
}

int CTableWidget::InsertItem(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // The row must already exist, so this cannot append: with three rows, 3 gives -1.
    // AddBottomLevelItem is the way to add at the end.
    if (!index.isValid())
        return -1;
    return m_model->insertRow(row, index.parent()) ? row : -1;
}

bool CTableWidget::RemoveItem(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    return index.isValid() && m_model->removeRow(row, index.parent());
}

void CTableWidget::TakeBottomLevelRow()
{
    m_model->removeRow(m_model->rowCount() - 1);
}

void CTableWidget::Clear()
{
    m_model->Clear();
}

QModelIndex CTableWidget::GetIndex(int row, int column, const QModelIndex &parent) const
{
    return m_model->index(row, column, parent);
}

CTreeViewItem *CTableWidget::GetItemFromIndex(const QModelIndex &index) const
{
    return index.isValid() ? m_model->GetItem(index) : nullptr;
}

QString CTableWidget::GetText(int row, int column) const
{
    // An invalid index yields a null variant, so a missing cell reads as an empty string.
    return cell(row, column).data(Qt::DisplayRole).toString();
}

void CTableWidget::SetText(int row, int column, const QString &text)
{
    if (column >= m_model->columnCount())
        m_model->insertColumn(column);
    // Tested after the insertion, because the new column may be what makes the cell exist. A row
    // or column still outside the table ends here.
    if (!cellExists(row, column))
        return;
    const QModelIndex index = m_model->index(row, column);
    m_model->setData(index, text, Qt::EditRole);
    m_model->setData(index, text, Qt::ToolTipRole);
}

QVariant CTableWidget::GetUserDefineData(int row, int column, int role) const
{
    return cell(row, column).data(role);
}

bool CTableWidget::SetUserDefineData(int row, int column, const QVariant &value, int role)
{
    // The model answers any column: a value beyond the columns would sit
    // where no view shows it and move when columns are added.
    const QModelIndex index = cell(row, column);
    return index.isValid() && m_model->setData(index, value, role);
}

void CTableWidget::SetButtonState(int row, int column, const QPixmap &pixmap)
{
    const QModelIndex index = cell(row, column);
    if (index.isValid())
        m_model->setData(index, pixmap, PixmapRole);
}

void CTableWidget::SetMaxLength(int row, int column, int length)
{
    const QModelIndex index = cell(row, column);
    if (index.isValid())
        m_model->setData(index, length, EditorMaxLengthRole);
}

bool CTableWidget::SetCheckState(int row, int column, bool check)
{
    const QModelIndex index = cell(row, column);
    return index.isValid() && m_model->setData(index, int(check ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

Qt::ItemFlags CTableWidget::GetFlags(int row, int column) const
{
    const QModelIndex index = cell(row, column);
    // Read from the item's own column flags, the counterpart of SetFlags, not through the flags
    // the model reports for the index.
    return index.isValid() ? m_model->GetItem(index)->GetFlags(column) : Qt::ItemFlags();
}

void CTableWidget::SetFlags(int row, int column, Qt::ItemFlags flags)
{
    const QModelIndex index = cell(row, column);
    if (index.isValid())
        m_model->GetItem(index)->SetFlags(column, flags);
}

void CTableWidget::SetItemWidget(int row, int column, QWidget *widget)
{
    if (column >= m_model->columnCount())
        m_model->insertColumn(column);
    const QModelIndex index = cell(row, column);
    // The view takes ownership of the widget here; for a missing cell the call is not made and the
    // widget stays with the caller.
    if (index.isValid())
        setIndexWidget(index, widget);
}

bool CTableWidget::SetHeaderLabel(int section, const QString &text)
{
    m_model->setHeaderData(section, Qt::Horizontal, text, Qt::ToolTipRole);
    // The result speaks for the title alone; a refused tooltip goes unreported.
    return m_model->setHeaderData(section, Qt::Horizontal, text, Qt::DisplayRole);
}

void CTableWidget::SetHeaderLabels(const QStringList &labels)
{
    for (int i = 0; i < labels.size(); ++i) {
        // Labels X and Y on columns A and B give X, A, B after the first pass and X, Y, A, B after
        // the second.
        m_model->insertColumn(i);
        SetHeaderLabel(i, labels.at(i));
    }
}

void CTableWidget::SetColumnCount(int count)
{
    QStringList labels;
    // A count of 3 adds columns titled 0, 1 and 2; zero or a negative count adds none.
    for (int i = 0; i < count; ++i)
        labels << QString::number(i);
    SetHeaderLabels(labels);
}

void CTableWidget::SetHeaderCheckable(int section, bool enable)
{
    m_model->setHeaderData(section, Qt::Horizontal, enable, HeaderCheckEnabledRole);
}

void CTableWidget::SetHeaderCheckState(int section, bool check)
{
    m_model->setHeaderData(section, Qt::Horizontal, int(check ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    const QString title = m_model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    // Titles of checkable sections keep two spaces free for the box.
    if (title.startsWith(QLatin1String("  ")))
        m_model->setHeaderData(section, Qt::Horizontal, title.mid(2), Qt::DisplayRole);
}

} // namespace Tovalin
