#pragma once

#include "fields/LocationComboBox.h"

namespace Tovalin {

// A non-editable location combo box over a tree in which a node of any level
// can be chosen: the field then shows that node's text as its only item.
class TOVALIN_EXPORT CMultilevelComboBox : public CLocationComboBox
{
    Q_OBJECT
public:
    explicit CMultilevelComboBox(QWidget *parent = nullptr);
    ~CMultilevelComboBox() override;

    void SetModel(QAbstractItemModel *model);
    QModelIndex GetCurrentIndex() const;
    void SetCurrentIndex(const QModelIndex &index);

signals:
    void SignalPressed(QModelIndex miIndex);
    void SignalCurrentIndexChanged(QModelIndex miIndex);
    void SignalCurrentChanged(QModelIndex miCurrent, QModelIndex miPrevious);

protected slots:
    void OnPressed(const QModelIndex &miIndex);
    void OnDataChanged(const QModelIndex &miTopLeft, const QModelIndex &miRightBottom);
    void OnCurrentSelChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious);

private:
    void replaceItems(const QString &text);
};

} // namespace Tovalin
