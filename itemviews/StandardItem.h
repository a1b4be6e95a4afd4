#pragma once

#include "foundation/Global.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>
#include <QtGui/QStandardItem>

namespace Tovalin {

// A standard item whose display text and decoration can be overridden by
// roles of their own, whose foreground turns disabled through the flags role
// (its Qt flags stay as they are) and which sorts texts locale-aware.
class TOVALIN_EXPORT CStandardItem : public QStandardItem
{
public:
    CStandardItem();
    explicit CStandardItem(const QString &text);
    CStandardItem(const QIcon &icon, const QString &text);

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem *clone() const override;
    bool operator<(const QStandardItem &other) const override;

    // Sets or clears the enabled bit of the flags role (a missing value
    // counts as enabled).
    void SetEnabled(bool enabled);
    // Stores every entry, in ascending role order.
    bool SetItemData(const QMap<int, QVariant> &roles);
    void SetLocalAware(bool localAware);

protected:
    explicit CStandardItem(const QStandardItem &other);
    CStandardItem(const CStandardItem &other);
    CStandardItem &operator=(const CStandardItem &other);

private:
    bool m_bLocalAware = true;
};

} // namespace Tovalin
