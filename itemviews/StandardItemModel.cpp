/*
 * Serves mapped data from a standard item model and offers static comparisons for sorting. A read
 * goes through the key mapping first, which may answer with a colour itself or point to another
 * index and role; a write goes straight to the base class and is followed by a signal when it
 * cleared a role. The comparisons touch no model state, so a host can call them on texts from
 * anywhere.
 */
#include "itemviews/StandardItemModel.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/NaturalStringCompare.h"
#include "itemviews/StandardItem.h"

#include <QtCore/QDebug>

namespace Tovalin {

namespace {

inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

int asciiRunEnd(const QString &text, int position)
{
    while (position < text.size() && isAsciiDigit(text.at(position)))
        ++position;
    return position;
}

} // namespace

CStandardItemModel::CStandardItemModel(QObject *parent) : QStandardItemModel(parent)
{
    // The model owns the prototype and clones it when a value is set on a cell that has no item
    // yet.
    setItemPrototype(new CStandardItem);
}

CStandardItemModel::~CStandardItemModel() = default;

QVariant CStandardItemModel::data(const QModelIndex &index, int role) const
{
    if (MapsNothing(role))
        return QStandardItemModel::data(index, role);
    QModelIndex mapped = index;
    int mappedRole = role;
    QVariant colour;
    // On true the answer is already in colour; otherwise mapped and mappedRole hold what to read.
    if (MapDataRequest(this, mapped, mappedRole, colour))
        return colour;
    return QStandardItemModel::data(mapped, mappedRole);
}

bool CStandardItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const bool done = QStandardItemModel::setData(index, value, role);
    if (done && !value.isValid())
        emit SignalRemoveKeyRole(index, role);
    return done;
}

bool CStandardItemModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation == Qt::Horizontal && role == InitialColumnWidthRole)
        return QStandardItemModel::setHeaderData(section, orientation, value.toDouble(), role);
    return QStandardItemModel::setHeaderData(section, orientation, value, role);
}

Qt::ItemFlags CStandardItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QStandardItemModel::flags(index);
    // Added on top of the item's own flags, so clearing one of these three on an item has no
    // effect here.
    return QStandardItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

void CStandardItemModel::OnRemoveAllRows()
{
    const int rows = rowCount();
    if (rows > 0)
        removeRows(0, rows);
}

// From "ab12c" at 0 the result is number 12 and length 2; the skipped letters are not part of the
// length.
void CStandardItemModel::AcquireNumber(QString text, int position, int &number, int &length)
{
    if (position < 0) {
        qWarning("CStandardItemModel::AcquireNumber: negative position %d", position);
        return;
    }
    int start = position;
    while (start < text.size() && !text.at(start).isDigit())
        ++start;
    if (start >= text.size())
        return;
    int end = start;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    bool fits = false;
    const int value = text.midRef(start, end - start).toInt(&fits);
    number = fits ? value : 0;
    length = end - start;
}

bool CStandardItemModel::CustomStringCompare(QString a, QString b, int keyA, int keyB)
{
    if (keyA != keyB)
        return keyA < keyB;
    return CNaturalStringCompare::Compare(a, b) < 0;
}

// With "a010" and "a10" from 0, the letters match, both runs have the value 10, and the longer run
// puts "a010" first.
bool CStandardItemModel::StringCompareByPos(const QString &a, const QString &b, int positionA, int positionB,
                                            int end)
{
    if (positionA < 0 || positionB < 0) {
        qWarning("CStandardItemModel::StringCompareByPos: negative position");
        return false;
    }
    end = qMin(end, qMin(a.size(), b.size()));
    while (positionA < end && positionB < end) {
        const QChar ca = a.at(positionA);
        const QChar cb = b.at(positionB);
        if (isAsciiDigit(ca) && isAsciiDigit(cb)) {
            // A run is read to its last digit even past end, so a number is compared whole.
            const int endA = asciiRunEnd(a, positionA);
            const int endB = asciiRunEnd(b, positionB);
            const int byValue = CNaturalStringCompare::CompareDigitRuns(a.constData() + positionA, endA - positionA,
                                                                        b.constData() + positionB, endB - positionB);
            if (byValue != 0)
                return byValue < 0;
            if (endA - positionA != endB - positionB)
                return endA - positionA > endB - positionB;
            positionA = endA;
            positionB = endB;
            continue;
        }
        if (ca != cb) {
            const int collated = QString::localeAwareCompare(QString(ca), QString(cb));
            if (collated != 0)
                return collated < 0;
            // Different characters can collate as equal; their code units then give a fixed order.
            return ca.unicode() < cb.unicode();
        }
        ++positionA;
        ++positionB;
    }
    return a.size() < b.size();
}

} // namespace Tovalin
