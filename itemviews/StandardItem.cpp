/*
 * Reads an item's display text and decoration from override roles before the stored values, and
 * its foreground from the enabled bit kept in a data role. The lookups inside data() go to
 * QStandardItem::data, since calling data() there would recurse. Sorting compares through the
 * virtual data(), so overrides count in the order too when the display role is sorted by.
 */
#include "itemviews/StandardItem.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/MissingValueOrder_p.h"

#include <QtGui/QBrush>
#include <QtGui/QPalette>
#include <QtGui/QStandardItemModel>

namespace Tovalin {

namespace {
constexpr int kEnabledBit = Qt::ItemIsEnabled;
}

CStandardItem::CStandardItem() = default;

CStandardItem::CStandardItem(const QString &text) : QStandardItem(text) {}

CStandardItem::CStandardItem(const QIcon &icon, const QString &text) : QStandardItem(icon, text) {}

CStandardItem::CStandardItem(const QStandardItem &other) : QStandardItem(other) {}

CStandardItem::CStandardItem(const CStandardItem &other) : QStandardItem(other), m_bLocalAware(other.m_bLocalAware)
{
}

CStandardItem &CStandardItem::operator=(const CStandardItem &other)
{
    QStandardItem::operator=(other);
    m_bLocalAware = other.m_bLocalAware;
    return *this;
}

QVariant CStandardItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant override = QStandardItem::data(DisplayOverrideRole);
        return override.isValid() ? override : QStandardItem::data(role);
    }
    case Qt::DecorationRole: {
        const QVariant override = QStandardItem::data(DecorationOverrideRole);
        return override.isValid() ? override : QStandardItem::data(role);
    }
    case Qt::ForegroundRole: {
        const QVariant flags = QStandardItem::data(ItemFlagsRole);
        // A cell without a stored value keeps its own foreground; a stored 0 gives the palette's
        // disabled text colour.
        if (flags.isValid() && !(flags.toInt() & kEnabledBit))
            return QBrush(QPalette().brush(QPalette::Disabled, QPalette::WindowText));
        return QStandardItem::data(role);
    }
    default:
        return QStandardItem::data(role);
    }
}

// QStandardItemModel clones its prototype to create items on demand; without this override they
// would be plain QStandardItems.
QStandardItem *CStandardItem::clone() const
{
    return new CStandardItem(*this);
}

bool CStandardItem::operator<(const QStandardItem &other) const
{
    const int role = model() ? model()->sortRole() : int(Qt::DisplayRole);
    const QVariant mine = data(role);
    const QVariant theirs = other.data(role);
    bool less = false;
    if (OrderMissingValues(mine, theirs, &less))
        return less;
    // Reached once OrderMissingValues has no verdict; other types, and items with the switch off,
    // take Qt's comparison.
    if (m_bLocalAware && mine.type() == QVariant::String)
        return QString::localeAwareCompare(mine.toString(), theirs.toString()) < 0;
    return QStandardItem::operator<(other);
}

void CStandardItem::SetEnabled(bool enabled)
{
    const QVariant stored = QStandardItem::data(ItemFlagsRole);
    // Other bits survive. Disabling a cell without a value turns 32 into 0 and stores it, which is
    // still a valid value and so counts as disabled in data().
    int flags = stored.isValid() ? stored.toInt() : kEnabledBit;
    if (enabled)
        flags |= kEnabledBit;
    else
        flags &= ~kEnabledBit;
    setData(flags, ItemFlagsRole);
}

bool CStandardItem::SetItemData(const QMap<int, QVariant> &roles)
{
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        setData(it.value(), it.key());
    return true;
}

void CStandardItem::SetLocalAware(bool localAware)
{
    m_bLocalAware = localAware;
}

} // namespace Tovalin
