#include "itemviews/TreeViewItem.h"

#include <QtCore/QSet>
#include <QtCore/QtDebug>

namespace Tovalin {

namespace {

// Where Qt's standard items keep their flags.
constexpr int kFlagsRole = Qt::UserRole - 1;
constexpr int kDefaultFlags = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable
                              | Qt::ItemIsEnabled;

int storedRole(int role)
{
    return role == Qt::EditRole ? int(Qt::DisplayRole) : role;
}

// Models and items live on the GUI thread.
quint64 tagClock = 0;

} // namespace

CTreeViewItem::CTreeViewItem(CTreeViewItem *parent)
    : m_parent(parent)
{
}

CTreeViewItem::~CTreeViewItem()
{
    qDeleteAll(m_children);
}

QVariant CTreeViewItem::data(int column, int role) const
{
    if (column < 0 || column >= m_columns.size())
        return QVariant();
    const int key = storedRole(role);
    for (const QPair<int, QVariant> &pair : m_columns.at(column)) {
        if (pair.first == key)
            return pair.second;
    }
    return QVariant();
}

bool CTreeViewItem::SetData(int column, int role, const QVariant &value)
{
    if (column < 0)
        return false;
    const int key = storedRole(role);
    if (column == 0 && key == Qt::WhatsThisRole)
        m_tagStoredAt = nextTagClock();
    if (column >= m_columns.size())
        m_columns.resize(column + 1);
    RoleValues &values = m_columns[column];
    for (QPair<int, QVariant> &pair : values) {
        if (pair.first != key)
            continue;
        if (!(pair.second == value))
            pair.second = value;
        return true;
    }
    values.append(qMakePair(key, value));
    return true;
}

quint64 CTreeViewItem::nextTagClock()
{
    return ++tagClock;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int column) const
{
    const QVariant flags = data(column, kFlagsRole);
    return Qt::ItemFlags(flags.isValid() ? flags.toInt() : kDefaultFlags);
}

void CTreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, kFlagsRole, int(flags));
}

void CTreeViewItem::SetEnabled(int column, bool enable)
{
    ChangeFlags(column, enable, Qt::ItemIsEnabled);
}

void CTreeViewItem::ChangeFlags(int column, bool on, Qt::ItemFlags flags)
{
    Qt::ItemFlags current = GetFlags(column);
    if (on)
        current |= flags;
    else
        current &= ~flags;
    SetFlags(column, current);
}

CTreeViewItem *CTreeViewItem::Child(int row)
{
    return row < 0 || row >= m_children.size() ? nullptr : m_children.at(row);
}

int CTreeViewItem::ChildCount() const
{
    return m_children.size();
}

int CTreeViewItem::ChildNumber() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<CTreeViewItem *>(this));
}

int CTreeViewItem::ColumnCount() const
{
    return m_columns.size();
}

CTreeViewItem *CTreeViewItem::parent() const
{
    return m_parent;
}

void CTreeViewItem::SetParent(CTreeViewItem *parent)
{
    m_parent = parent;
}

QList<CTreeViewItem *> CTreeViewItem::GetListIndex() const
{
    return m_children;
}

// An item taken into the child list is deleted with it: one already owned by
// a list, listed twice, or this item or one of its ancestors would be deleted
// twice or never stop being deleted.
bool CTreeViewItem::adoptable(const QList<CTreeViewItem *> &items, const char *where) const
{
    // Sets keep a long list linear.
    QSet<const CTreeViewItem *> listed;
    if (items.size() > 1) {
        listed.reserve(m_children.size());
        for (const CTreeViewItem *child : m_children)
            listed.insert(child);
    }
    QSet<const CTreeViewItem *> seen;
    for (const CTreeViewItem *item : items) {
        if (!item) {
            qWarning("%s: null item", where);
            return false;
        }
        for (const CTreeViewItem *up = this; up; up = up->m_parent) {
            if (up == item) {
                qWarning("%s: an item cannot be its own descendant", where);
                return false;
            }
        }
        auto *asListed = const_cast<CTreeViewItem *>(item);
        const bool here = items.size() > 1 ? listed.contains(item) : m_children.contains(asListed);
        if (here || seen.contains(item)
            || (item->m_parent && item->m_parent != this && item->m_parent->m_children.contains(asListed))) {
            qWarning("%s: the item already belongs to a parent", where);
            return false;
        }
        seen.insert(item);
    }
    return true;
}

bool CTreeViewItem::InsertChild(int position, CTreeViewItem *item)
{
    if (position < 0 || position > m_children.size())
        return false;
    if (!adoptable({item}, "CTreeViewItem::InsertChild"))
        return false;
    m_children.insert(position, item);
    return true;
}

// Long lists are spliced in one pass: inserting or taking items one at a
// time near the front would move the rest of the list each time.
void CTreeViewItem::spliceChildren(int position, const QList<CTreeViewItem *> &items)
{
    if (position == m_children.size()) {
        m_children.append(items);
        return;
    }
    QList<CTreeViewItem *> joined;
    joined.reserve(m_children.size() + items.size());
    joined.append(m_children.mid(0, position));
    joined.append(items);
    joined.append(m_children.mid(position));
    m_children.swap(joined);
}

bool CTreeViewItem::InsertChildren(int position, int count, int columns)
{
    Q_UNUSED(columns)
    if (position < 0 || position > m_children.size())
        return false;
    QList<CTreeViewItem *> items;
    items.reserve(qMax(count, 0));
    for (int i = 0; i < count; ++i)
        items.append(new CTreeViewItem(this));
    spliceChildren(position, items);
    return true;
}

bool CTreeViewItem::InsertChilds(int position, const QList<CTreeViewItem *> &items)
{
    if (position < 0 || position > m_children.size())
        return false;
    if (!adoptable(items, "CTreeViewItem::InsertChilds"))
        return false;
    for (CTreeViewItem *item : items)
        item->m_parent = this;
    spliceChildren(position, items);
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || position + qMax(count, 0) > m_children.size())
        return false;
    if (count < 1)
        return true;
    const QList<CTreeViewItem *> removed = m_children.mid(position, count);
    m_children.erase(m_children.begin() + position, m_children.begin() + position + count);
    qDeleteAll(removed);
    return true;
}

bool CTreeViewItem::InsertColumns(int position, int columns)
{
    if (columns < 1 || position < 0 || position > m_columns.size())
        return false;
    insertColumnsDown(position, columns);
    return true;
}

bool CTreeViewItem::RemoveColumns(int position, int columns)
{
    if (position < 0 || columns < 1 || position + columns > m_columns.size())
        return false;
    removeColumnsDown(position, columns);
    return true;
}

// Descendants may be shorter or longer than the item the change started on:
// each shifts what it has, so a value keeps its column everywhere.
void CTreeViewItem::insertColumnsDown(int position, int columns)
{
    if (position <= m_columns.size())
        m_columns.insert(position, columns, RoleValues());
    for (CTreeViewItem *child : qAsConst(m_children))
        child->insertColumnsDown(position, columns);
}

void CTreeViewItem::removeColumnsDown(int position, int columns)
{
    const int end = qMin(position + columns, m_columns.size());
    if (position < end)
        m_columns.remove(position, end - position);
    for (CTreeViewItem *child : qAsConst(m_children))
        child->removeColumnsDown(position, columns);
}

void CTreeViewItem::SetText(int column, const QString &text)
{
    SetData(column, Qt::DisplayRole, text);
}

void CTreeViewItem::SetIcon(int column, const QIcon &icon)
{
    SetData(column, Qt::DecorationRole, icon);
}

void CTreeViewItem::SetToolTip(int column, const QString &toolTip)
{
    SetData(column, Qt::ToolTipRole, toolTip);
}

void CTreeViewItem::SetStatusTip(int column, const QString &statusTip)
{
    SetData(column, Qt::StatusTipRole, statusTip);
}

void CTreeViewItem::SetWhatsThis(int column, const QString &whatsThis)
{
    SetData(column, Qt::WhatsThisRole, whatsThis);
}

void CTreeViewItem::SetTextAlignment(int column, int alignment)
{
    SetData(column, Qt::TextAlignmentRole, alignment);
}

void CTreeViewItem::SetBackground(int column, const QBrush &brush)
{
    SetData(column, Qt::BackgroundRole, brush);
}

void CTreeViewItem::SetBackgroundColor(int column, const QColor &color)
{
    SetData(column, Qt::BackgroundRole, color);
}

void CTreeViewItem::SetForeground(int column, const QBrush &brush)
{
    SetData(column, Qt::ForegroundRole, brush);
}

void CTreeViewItem::SetTextColor(int column, const QColor &color)
{
    SetData(column, Qt::ForegroundRole, color);
}

void CTreeViewItem::SetCheckBoxState(int column, Qt::CheckState state)
{
    SetData(column, Qt::CheckStateRole, int(state));
}

void CTreeViewItem::SetCheckBoxState(int column, bool checked)
{
    SetData(column, Qt::CheckStateRole, checked ? int(Qt::Checked) : int(Qt::Unchecked));
}

QBrush CTreeViewItem::Background(int column) const
{
    return data(column, Qt::BackgroundRole).value<QBrush>();
}

QColor CTreeViewItem::BackgroundColor(int column) const
{
    return data(column, Qt::BackgroundRole).value<QColor>();
}

QBrush CTreeViewItem::Foreground(int column) const
{
    return data(column, Qt::ForegroundRole).value<QBrush>();
}

QColor CTreeViewItem::TextColor(int column) const
{
    return data(column, Qt::ForegroundRole).value<QColor>();
}

QFont CTreeViewItem::font(int column) const
{
    return data(column, Qt::FontRole).value<QFont>();
}

int CTreeViewItem::TextAlignment(int column) const
{
    return data(column, Qt::TextAlignmentRole).toInt();
}

Qt::CheckState CTreeViewItem::checkState(int column) const
{
    return Qt::CheckState(data(column, Qt::CheckStateRole).toInt());
}

} // namespace Tovalin
