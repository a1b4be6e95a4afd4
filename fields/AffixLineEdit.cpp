/*
 * Completes the typed text from registered prefix and suffix pairs. Each change of the inner
 * edit's text empties the model and fills it again with what candidate returns for each pair, and
 * the list then follows the model. Choosing a row writes it into the inner edit, which runs the
 * same path again.
 */
#include "fields/AffixLineEdit.h"

#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"

#include <QtCore/QStringList>
#include <QtGui/QStandardItemModel>

namespace Tovalin {

namespace {

// The candidate one pair offers for the text, or a null string for none.
QString candidate(const QString &text, const QString &prefix, const QString &suffix)
{
    const int common = qMin(text.size(), prefix.size());
    bool withPrefix = true;
    // Compares only as far as both strings reach. A text that has the prefix gets no candidate if
    // the pair has no suffix or the text already contains it.
    if (text.leftRef(common) == prefix.leftRef(common)) {
        if (suffix.isEmpty() || text.contains(suffix))
            return QString();
        withPrefix = false;
    }
    int typed = qMin(suffix.size(), text.size());
    while (typed > 0 && !text.endsWith(suffix.leftRef(typed)))
        --typed;
    return (withPrefix ? prefix : QString()) + text + suffix.mid(typed);
}

} // namespace

CAffixLineEdit::CAffixLineEdit(QWidget *parent)
    : CAbstractLineEdit(parent)
{
    m_listView = new CDropListView(this);
    m_listView->setBackGroundDelegate(new CBackgroundDelegate(m_listView));
    m_itemModel = new QStandardItemModel(this);
    m_listView->setModel(m_itemModel);
    setView(m_listView);
    setModel(m_itemModel);
    connect(lineEdit(), &QLineEdit::textChanged, this, &CAffixLineEdit::onTextChanged);
}

CAffixLineEdit::~CAffixLineEdit() = default;

void CAffixLineEdit::addAffixText(const QString &prefix, const QString &suffix)
{
    m_affixes.append(qMakePair(prefix, suffix));
}

void CAffixLineEdit::removeAffix(int index)
{
    if (index >= 0 && index < m_affixes.size())
        m_affixes.removeAt(index);
}

void CAffixLineEdit::removeAffix(int index, int count)
{
    if (index < 0)
        return;
    // Later pairs move down after each removal, so index stays the same: index 1 and count 2 on
    // four pairs leave the first and the last.
    for (int i = 0; i < count && index < m_affixes.size(); ++i)
        m_affixes.removeAt(index);
}

void CAffixLineEdit::onTextChanged(QString text)
{
    m_itemModel->removeRows(0, m_itemModel->rowCount());
    if (text.isEmpty() || m_affixes.isEmpty()) {
        hideListView();
        return;
    }
    QStringList offered;
    for (const auto &affix : qAsConst(m_affixes)) {
        const QString offer = candidate(text, affix.first, affix.second);
        // Pairs that lead to the same text share one row.
        if (offer.isNull() || offered.contains(offer))
            continue;
        offered.append(offer);
        m_itemModel->appendRow(new QStandardItem(offer));
    }
    // An open list follows the new candidates (and closes without any).
    m_listView->updateView();
    showListView();
}

void CAffixLineEdit::itemSelectedEvent(const QModelIndex &index)
{
    // The row's text is read before setText runs, because that change removes the model's rows.
    if (index.isValid())
        lineEdit()->setText(index.data(Qt::DisplayRole).toString());
    CAbstractLineEdit::itemSelectedEvent(index);
}

} // namespace Tovalin
