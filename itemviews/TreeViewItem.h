#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>

namespace Tovalin {

// One row of a CTreeViewModel: its values per column and role, its child rows
// (owned) and a parent pointer (not owned). Qt::EditRole and Qt::DisplayRole
// are one value; the flags live as an int under Qt::UserRole - 1, where Qt's
// standard items keep theirs.
class TOVALIN_EXPORT CTreeViewItem
{
public:
    explicit CTreeViewItem(CTreeViewItem *parent = nullptr);
    virtual ~CTreeViewItem();

    CTreeViewItem(const CTreeViewItem &) = delete;
    CTreeViewItem &operator=(const CTreeViewItem &) = delete;

    QVariant data(int column, int role) const;
    // Grows the columns up to column; an equal value changes nothing but
    // still counts as stored.
    bool SetData(int column, int role, const QVariant &value);

    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void SetEnabled(int column, bool enable);

    CTreeViewItem *Child(int row);
    int ChildCount() const;
    // This item's row in its parent; 0 without a parent, -1 when the parent
    // does not list it.
    int ChildNumber() const;
    int ColumnCount() const;
    CTreeViewItem *parent() const;
    void SetParent(CTreeViewItem *parent);
    QList<CTreeViewItem *> GetListIndex() const;

    // Takes the item into the child list; its parent pointer stays as it is.
    bool InsertChild(int position, CTreeViewItem *item);
    bool InsertChildren(int position, int count, int columns);
    // Takes the items into the child list and makes this item their parent.
    bool InsertChilds(int position, const QList<CTreeViewItem *> &items);
    bool RemoveChildren(int position, int count);
    // Both reach every descendant; each one shifts only the columns it has.
    bool InsertColumns(int position, int columns);
    bool RemoveColumns(int position, int columns);

    void SetText(int column, const QString &text);
    void SetIcon(int column, const QIcon &icon);
    void SetToolTip(int column, const QString &toolTip);
    void SetStatusTip(int column, const QString &statusTip);
    void SetWhatsThis(int column, const QString &whatsThis);
    void SetTextAlignment(int column, int alignment);
    void SetBackground(int column, const QBrush &brush);
    void SetBackgroundColor(int column, const QColor &color);
    void SetForeground(int column, const QBrush &brush);
    void SetTextColor(int column, const QColor &color);
    void SetCheckBoxState(int column, Qt::CheckState state);
    void SetCheckBoxState(int column, bool checked);

    QBrush Background(int column) const;
    QColor BackgroundColor(int column) const;
    QBrush Foreground(int column) const;
    QColor TextColor(int column) const;
    QFont font(int column) const;
    int TextAlignment(int column) const;
    Qt::CheckState checkState(int column) const;

protected:
    void ChangeFlags(int column, bool on, Qt::ItemFlags flags);

private:
    using RoleValues = QVector<QPair<int, QVariant>>;

    // A fresh reading of the clock that orders writes of column 0's
    // Qt::WhatsThisRole against a model's page table (CTreeViewModel).
    static quint64 nextTagClock();

    void spliceChildren(int position, const QList<CTreeViewItem *> &items);
    void insertColumnsDown(int position, int columns);
    void removeColumnsDown(int position, int columns);
    // Whether the items may join the child list; warns under where's name.
    bool adoptable(const QList<CTreeViewItem *> &items, const char *where) const;
    friend class CTreeViewModel;

    QList<CTreeViewItem *> m_children;
    CTreeViewItem *m_parent = nullptr;
    QVector<RoleValues> m_columns;
    // When column 0's Qt::WhatsThisRole was last stored here (0: never).
    quint64 m_tagStoredAt = 0;
};

} // namespace Tovalin
