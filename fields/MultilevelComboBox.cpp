/*
 * The field shows a tree node's text through a single combo item that is rebuilt whenever the
 * choice changes. A choice made in code goes to the view's current index, and the selection
 * model's currentChanged then brings it back to OnCurrentSelChanged, which writes the text and
 * emits the signals. A press in the popup arrives separately through OnPressed. The view holds the
 * real choice and the combo item is only its text, so the two are compared before the item is
 * replaced.
 */
#include "fields/MultilevelComboBox.h"

#include "fields/FilterViewContainer.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeView.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QIcon>
#include <QtWidgets/QHeaderView>

namespace Tovalin {

CMultilevelComboBox::CMultilevelComboBox(QWidget *parent)
    : CLocationComboBox(parent, false)
{
    setEditable(false);
    auto *tree = new CTreeView(nullptr);
    tree->header()->hide();
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *container = new CFilterViewContainer(tree, true, this, Qt::Popup);
    SetViewContainer(container);
    SetViewSize(-1, 300);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(container, &CFilterViewContainer::SignalPressed, this, &CMultilevelComboBox::OnPressed);
}

CMultilevelComboBox::~CMultilevelComboBox()
{
    ClearFilterText();
}

void CMultilevelComboBox::SetModel(QAbstractItemModel *model)
{
    // A null model is ignored, so the previous model and its connection stay in place.
    auto *tree = qobject_cast<CTreeView *>(LocationView());
    if (!tree || !model)
        return;
    // Disconnected first and connected again below to whichever selection model the view then has.
    // If that were the same object, a second connection would emit each signal twice.
    if (QItemSelectionModel *selection = tree->selectionModel())
        disconnect(selection, &QItemSelectionModel::currentChanged, this, &CMultilevelComboBox::OnCurrentSelChanged);
    SetLocationModel(model);
    tree->expand(model->index(0, 0));
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CMultilevelComboBox::OnCurrentSelChanged);
}

QModelIndex CMultilevelComboBox::GetCurrentIndex() const
{
    QAbstractItemView *view = LocationView();
    return view ? view->currentIndex() : QModelIndex();
}

void CMultilevelComboBox::SetCurrentIndex(const QModelIndex &index)
{
    QAbstractItemView *view = LocationView();
    // This empties the field only: the view keeps its current index, so GetCurrentIndex() still
    // returns the earlier node.
    if (!index.isValid()) {
        clear();
        return;
    }
    if (!view)
        return;
    if (index != view->currentIndex()) {
        if (auto *tree = qobject_cast<QTreeView *>(view)) {
            // Opens the ancestors, nearest first, so that the node is not hidden in a collapsed
            // branch.
            for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
                tree->expand(up);
        }
        view->setCurrentIndex(index);
        return;
    }
    // The node is already current, so the view will announce no change. The text is written here
    // instead, for example after an invalid index has cleared the field, and no signal is emitted.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text != currentText())
        replaceItems(text);
}

void CMultilevelComboBox::replaceItems(const QString &text)
{
    clear();
    // count() is 0 after clear(), so the text lands in row 0, the row that OnDataChanged rewrites.
    insertItem(count(), QIcon(), text);
}

void CMultilevelComboBox::OnPressed(const QModelIndex &miIndex)
{
    if (!miIndex.isValid())
        return;
    // A node without this role can be chosen; only an explicit false refuses the press, and the
    // popup then stays open.
    const QVariant choosable = miIndex.data(ChoosableRole);
    if (choosable.isValid() && !choosable.toBool())
        return;
    hidePopup();
    const QString text = miIndex.data(Qt::DisplayRole).toString();
    if (text != currentText())
        replaceItems(text);
    emit SignalPressed(miIndex);
}

void CMultilevelComboBox::OnDataChanged(const QModelIndex &miTopLeft, const QModelIndex &miRightBottom)
{
    Q_UNUSED(miRightBottom)
    QAbstractItemView *view = LocationView();
    if (!view || miTopLeft != view->currentIndex())
        return;
    const QString text = miTopLeft.data(Qt::DisplayRole).toString();
    if (text != currentText())
        setItemText(0, text);
}

void CMultilevelComboBox::OnCurrentSelChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious)
{
    // Listeners are told about the loss of a current node too: both signals below then carry an
    // invalid index.
    if (!miCurrent.isValid()) {
        clear();
    } else {
        const QString text = miCurrent.data(Qt::DisplayRole).toString();
        if (text != currentText())
            replaceItems(text);
    }
    emit SignalCurrentChanged(miCurrent, miPrevious);
    emit SignalCurrentIndexChanged(miCurrent);
}

} // namespace Tovalin
