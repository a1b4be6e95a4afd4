#pragma once

#include "fields/ComboBox.h"

#include <QtCore/QModelIndex>

class QSortFilterProxyModel;

namespace Tovalin {

class CListView;

// An editable combo box whose typed text filters its items into a
// completion list under (or above) the field; clicking or confirming a row
// of that list makes it the current item.
class TOVALIN_EXPORT CFilterComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CFilterComboBox(QWidget *parent = nullptr);
    ~CFilterComboBox() override;

    CListView *filterCompletion() const { return m_completion; }
    QSortFilterProxyModel *filterModel() const { return m_proxy; }

signals:
    void SignalActivated(QModelIndex miIndex);

public slots:
    void OnShowFilterCompletion();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnComplete(const QModelIndex &miIndex);
    void OnModelChanged();

private:
    // Places and shows the completion list under rect (global, or the
    // field itself for an invalid rect).
    void ShowGeometry(const QRect &rect);
    bool completionKey(QKeyEvent *event);

    CListView *m_completion;
    QSortFilterProxyModel *m_proxy;
};

} // namespace Tovalin
