/*
 * Provides a copyable pair whose accessors read and write the same public members that callers can
 * use directly. Inequality is defined as the negation of equality, so the two always agree.
 */
#pragma once

#include "foundation/Global.h"

#include <QtCore/QMetaType>
#include <QtCore/QVariant>

namespace Tovalin {

// One key/value pair of QVariants; both invalid when default-constructed.
struct TOVALIN_EXPORT CPairData
{
    CPairData() = default;
    CPairData(const QVariant &key, const QVariant &value);

    QVariant GetFirst() const { return first; }
    QVariant GetSecond() const { return second; }
    void SetFirst(const QVariant &key) { first = key; }
    void SetSecond(const QVariant &value) { second = value; }

    bool operator==(const CPairData &other) const;
    bool operator!=(const CPairData &other) const { return !(*this == other); }

    QVariant first;
    QVariant second;
};

} // namespace Tovalin

// Lets a pair be stored in a QVariant; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Tovalin::CPairData)
