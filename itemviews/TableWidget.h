#pragma once

#include "foundation/Global.h"
#include "itemviews/TableView.h"

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtGui/QPixmap>

namespace Tovalin {

class CTreeViewItem;
class CTreeViewModel;

// A table that keeps its own CTreeViewModel and offers a row-and-column
// interface over it, in the manner of Qt's table widget. Rows are the
// model's top-level rows; a cell exists when the model has an index for its
// row and column at the root.
class TOVALIN_EXPORT CTableWidget : public CTableView
{
    Q_OBJECT
public:
    explicit CTableWidget(QWidget *parent = nullptr);
    ~CTableWidget() override;

    // The widget stays on its own model.
    void setModel(QAbstractItemModel *model) override;

    int TopLevelItemCount() const;
    // A new empty row at the top.
    bool AddTopLevelItem();
    // A new empty row at the end: its row, or -1 when the model refused.
    int AddBottomLevelItem();
    void AddTopLevelItems(const QList<CTreeViewItem *> &items) const;
    // A new row at row, the old one moving down: row, or -1.
    int InsertItem(int row);
    bool RemoveItem(int row);
    void TakeBottomLevelRow();
    void Clear();

    QModelIndex GetIndex(int row, int column, const QModelIndex &parent = QModelIndex()) const;
    CTreeViewItem *GetItemFromIndex(const QModelIndex &index) const;

    QString GetText(int row, int column) const;
    // Adds the column when it is the next one; the text is also the tooltip.
    void SetText(int row, int column, const QString &text);
    QVariant GetUserDefineData(int row, int column, int role) const;
    bool SetUserDefineData(int row, int column, const QVariant &value, int role);
    void SetButtonState(int row, int column, const QPixmap &pixmap);
    void SetMaxLength(int row, int column, int length);
    bool SetCheckState(int row, int column, bool check);
    Qt::ItemFlags GetFlags(int row, int column) const;
    // Stored without a change signal.
    void SetFlags(int row, int column, Qt::ItemFlags flags);
    void SetItemWidget(int row, int column, QWidget *widget);

    bool SetHeaderLabel(int section, const QString &text);
    // Inserts one new column per label, in front of the existing ones.
    void SetHeaderLabels(const QStringList &labels);
    void SetColumnCount(int count);
    void SetHeaderCheckable(int section, bool enable);
    // Also drops the two spaces a title keeps free for the check box.
    void SetHeaderCheckState(int section, bool check);

private:
    bool cellExists(int row, int column) const;
    QModelIndex cell(int row, int column) const;

    CTreeViewModel *m_model = nullptr;
};

} // namespace Tovalin
