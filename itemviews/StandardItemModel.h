#pragma once

#include "foundation/Global.h"
#include "itemviews/ModelKeyMapping.h"

#include <QtGui/QStandardItemModel>

namespace Tovalin {

// Qt's standard item model with key mapping, keyword colouring of the
// foreground, every item selectable, checkable and enabled, a signal when a
// role is cleared, and natural string comparison for hosts that sort. The
// items it creates by itself are CStandardItems.
class TOVALIN_EXPORT CStandardItemModel : public QStandardItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject *parent = nullptr);
    ~CStandardItemModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The first run of digits from position on: its value (0 when it does not
    // fit an int) and its length. Both are left unchanged when there is none.
    static void AcquireNumber(QString text, int position, int &number, int &length);
    // Whether a comes first: by key, then in natural order.
    static bool CustomStringCompare(QString a, QString b, int keyA, int keyB);
    // Whether a, read from positionA, comes before b, read from positionB,
    // up to end (at most the shorter length): digit runs by value, the longer
    // run first for equal values, other characters locale-aware.
    static bool StringCompareByPos(const QString &a, const QString &b, int positionA, int positionB, int end);

public slots:
    void OnRemoveAllRows();

signals:
    // A role was cleared (set to an invalid value) through setData.
    void SignalRemoveKeyRole(QModelIndex miIndex, int iRole);
};

} // namespace Tovalin
