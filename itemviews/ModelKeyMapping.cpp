#include "itemviews/ModelKeyMapping.h"

#include "itemviews/ItemDataRole.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QColor>

namespace Tovalin {

CModelKeyMapping::CModelKeyMapping(CModelKeyMapping &&other) noexcept : m_entries(std::move(other.m_entries))
{
    other.m_entries.clear();
}

CModelKeyMapping &CModelKeyMapping::operator=(CModelKeyMapping &&other) noexcept
{
    if (this != &other) {
        m_entries = std::move(other.m_entries);
        other.m_entries.clear();
    }
    return *this;
}

void CModelKeyMapping::AddMapping(int column, int role, int mappedColumn, int mappedRole)
{
    m_entries.append({column, role, mappedColumn, mappedRole});
}

bool CModelKeyMapping::GetMapping(int column, int role, int &mappedColumn, int &mappedRole) const
{
    bool wildcard = false;
    for (const Entry &entry : m_entries) {
        if (entry.column == -1) {
            if (entry.role == role) {
                mappedColumn = entry.mappedColumn;
                mappedRole = entry.mappedRole;
                wildcard = true;
            }
        } else if (entry.column == column && entry.role == role) {
            mappedColumn = entry.mappedColumn;
            mappedRole = entry.mappedRole;
            return true;
        }
    }
    return wildcard;
}

bool CModelKeyMapping::MapDataRequest(const QAbstractItemModel *model, QModelIndex &index, int &role,
                                      QVariant &colour) const
{
    const QModelIndex requested = index;
    const int requestedRole = role;
    int mappedColumn = 0;
    int mappedRole = 0;
    if (!m_entries.isEmpty() && GetMapping(index.column(), role, mappedColumn, mappedRole)) {
        index = model->index(index.row(), mappedColumn, index.parent());
        role = mappedRole;
    }
    if (requestedRole != Qt::ForegroundRole)
        return false;
    const QVariant keywords = model->headerData(0, Qt::Horizontal, KeywordListRole);
    if (!keywords.isValid())
        return false;
    const QString text = model->data(requested, Qt::DisplayRole).toString();
    const QStringList list = keywords.toStringList();
    for (const QString &keyword : list) {
        if (!keyword.isNull() && text.contains(keyword, Qt::CaseInsensitive)) {
            colour = QColor(220, 82, 82);
            return true;
        }
    }
    return false;
}

} // namespace Tovalin
