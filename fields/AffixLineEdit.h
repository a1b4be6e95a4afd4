#pragma once

#include "fields/AbstractLineEdit.h"

#include <QtCore/QList>
#include <QtCore/QPair>

class QStandardItemModel;

namespace Tovalin {

class CDropListView;

// A line edit that completes what is typed with registered prefix and
// suffix pairs: each change of the text offers one candidate per pair (the
// prefix unless the text already starts it, the text, the part of the
// suffix not yet typed); a chosen candidate becomes the field's text.
class TOVALIN_EXPORT CAffixLineEdit : public CAbstractLineEdit
{
    Q_OBJECT
public:
    explicit CAffixLineEdit(QWidget *parent = nullptr);
    ~CAffixLineEdit() override;

    void addAffixText(const QString &prefix, const QString &suffix);
    int affixCount() const { return m_affixes.size(); }
    void removeAffix(int index);
    // Up to count pairs from index on.
    void removeAffix(int index, int count);

protected:
    void itemSelectedEvent(const QModelIndex &index) override;

protected slots:
    void onTextChanged(QString text);

private:
    CDropListView *m_listView = nullptr;
    QStandardItemModel *m_itemModel = nullptr;
    QList<QPair<QString, QString>> m_affixes;
};

} // namespace Tovalin
