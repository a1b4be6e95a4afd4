#pragma once

#include "foundation/Global.h"
#include "fields/EditComboBox.h"

#include <QtCore/QPersistentModelIndex>

class QSortFilterProxyModel;

namespace Tovalin {

class CTextDelegate;

// An editable combo box whose list narrows to the rows containing the typed
// text (ignoring case, taken literally), highlights the match and shows
// "暂无结果" inside the open list when nothing is left. Every opening starts
// again from all rows with the current one selected.
class TOVALIN_EXPORT CSearchComboBox : public CEditComboBox
{
    Q_OBJECT
public:
    explicit CSearchComboBox(QWidget *parent = nullptr);
    ~CSearchComboBox() override;

    void setModel(QAbstractItemModel *model) override;
    void setContentText(const QString &text);
    void setContentViewShow(bool show);

    QSortFilterProxyModel *filterModel() const { return m_filterModel; }

protected slots:
    void onIndexChanged(int index) override;
    void onItemSelect(const QModelIndex &index) override;
    void onClearClicked() override;

protected:
    void changeEvent(QEvent *event) override;
    void showListView() override;

private slots:
    void onTextEdited(const QString &text);

private:
    void retranslate();
    void initSubControl();
    void setPattern(const QString &text);

    QSortFilterProxyModel *m_filterModel = nullptr;
    CTextDelegate *m_textDelegate = nullptr;
    // Persistent: rows may come and go between a choice and the next opening.
    QPersistentModelIndex m_chosenIndex;
};

} // namespace Tovalin
