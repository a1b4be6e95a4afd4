/*
 * Suggests entries that match the typed text. The entries are in m_itemModel and the list shows
 * them through a filtering proxy, so list rows are proxy rows and can differ from source rows. A
 * change of the text drops the current index, filters again and opens the list if a row is left. A
 * choice writes its text into the inner edit, which sets off the same filtering once more.
 */
#include "fields/AdviseLineEdit.h"

#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>

namespace Tovalin {

CAdviseLineEdit::CAdviseLineEdit(QWidget *parent)
    : CAbstractLineEdit(parent)
{
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_itemModel = new QStandardItemModel(this);
    m_proxy->setSourceModel(m_itemModel);
    setModel(m_itemModel);
    m_listView = new CDropListView(this);
    m_listView->setBackGroundDelegate(new CBackgroundDelegate(m_listView));
    m_listView->setModel(m_proxy);
    setView(m_listView);
    connect(lineEdit(), &QLineEdit::textChanged, this, &CAdviseLineEdit::onTextChanged);
}

CAdviseLineEdit::~CAdviseLineEdit() = default;

void CAdviseLineEdit::onTextChanged(QString text)
{
    setCurrentIndex(-1);
    // The typed text is a pattern on purpose: "." stands for any character.
    m_proxy->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive));
    m_listView->updateView();
    if (m_proxy->rowCount() > 0)
        showListView();
}

void CAdviseLineEdit::showListView()
{
    // The stored row may date from an earlier filter. If the choice was list row 2 and is now the
    // only match, the loop finds it by its source position and sets row 0.
    if (currentIndex() >= 0) {
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            if (m_proxy->mapToSource(m_proxy->index(row, 0)) == m_chosenIndex) {
                setCurrentIndex(row);
                break;
            }
        }
    }
    CAbstractLineEdit::showListView();
}

void CAdviseLineEdit::itemSelectedEvent(const QModelIndex &index)
{
    if (index.isValid()) {
        // Must be taken before setText, which changes the filter and with it the rows that index
        // refers to.
        m_chosenIndex = m_proxy->mapToSource(index);
        lineEdit()->setText(index.data(Qt::DisplayRole).toString());
    }
    CAbstractLineEdit::itemSelectedEvent(index);
}

} // namespace Tovalin
