#pragma once

#include "fields/AbstractLineEdit.h"

#include <QtCore/QModelIndex>

class QSortFilterProxyModel;
class QStandardItemModel;

namespace Tovalin {

class CDropListView;

// A line edit that suggests the host's entries: the list is filtered by the
// typed text (a case-insensitive pattern) and opens while anything remains;
// a chosen row's text becomes the field's text.
class TOVALIN_EXPORT CAdviseLineEdit : public CAbstractLineEdit
{
    Q_OBJECT
public:
    explicit CAdviseLineEdit(QWidget *parent = nullptr);
    ~CAdviseLineEdit() override;

protected:
    void itemSelectedEvent(const QModelIndex &index) override;
    void showListView() override;

protected slots:
    void onTextChanged(QString text);

private:
    // Persistent: rows may come and go between a choice and the next opening.
    QPersistentModelIndex m_chosenIndex;
    CDropListView *m_listView = nullptr;
    QStandardItemModel *m_itemModel = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
};

} // namespace Tovalin
