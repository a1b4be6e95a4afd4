/*
 * Puts a filter proxy between the model of the combo box and its drop-down list. Typing changes
 * the pattern of the proxy, so the list shows fewer rows while the model of the box stays whole.
 * Indexes coming from the list therefore belong to the proxy and are mapped back before the base
 * class handles them. The last choice is remembered as a source index, which lets an opening find
 * its row again. Opening clears the pattern, so code that wants a narrowed list must set it
 * afterwards.
 */
#include "fields/SearchComboBox.h"

#include "Button/IconPushButton.h"
#include "foundation/DefaultText_p.h"
#include "itemviews/ContentView.h"
#include "itemviews/DropListView.h"
#include "itemviews/TextDelegate.h"
#include "widgets/LineEdit.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QSortFilterProxyModel>

namespace Tovalin {

namespace {

// The press that closed the list reaches the box a little later here.
constexpr qint64 kSearchReopenGuardMs = 20;

} // namespace

CSearchComboBox::CSearchComboBox(QWidget *parent)
    : CEditComboBox(parent)
{
    initSubControl();
}

CSearchComboBox::~CSearchComboBox() = default;

void CSearchComboBox::initSubControl()
{
    m_filterModel = new QSortFilterProxyModel(this);
    m_filterModel->setFilterKeyColumn(0);
    m_filterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filterModel->setSourceModel(model());
    // An empty fixed string matches every row, so the list starts complete.
    m_filterModel->setFilterFixedString(QString());

    if (CDropListView *list = dropListView()) {
        list->setModel(m_filterModel);
        m_textDelegate = new CTextDelegate(list);
        m_textDelegate->setTextModeFlags(1);
        setItemDelegate(m_textDelegate);
    }
    // textEdited reports only what the user types. Text set by the program neither filters nor
    // opens the list.
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, this, &CSearchComboBox::onTextEdited);
    if (CDropListView *list = dropListView()) {
        retranslate();
        setItemEmptyDrop(true);
        list->setContentViewShow(true);
    }
}

void CSearchComboBox::setModel(QAbstractItemModel *model)
{
    CEditComboBox::setModel(model);
    if (model && m_filterModel && dropListView()) {
        // Runs after the base call, so the list ends up on the proxy whatever model the base class
        // gave it.
        m_filterModel->setSourceModel(model);
        dropListView()->setModel(m_filterModel);
    }
}

void CSearchComboBox::setContentText(const QString &text)
{
    if (dropListView())
        dropListView()->setContentText(text);
}

void CSearchComboBox::setContentViewShow(bool show)
{
    // Both settings change together: the first lets the list stay open without rows, the second
    // shows the text that fills it.
    setItemEmptyDrop(show);
    if (dropListView())
        dropListView()->setContentViewShow(show);
}

// Fixed text, not a pattern: "." or "(" find themselves.
void CSearchComboBox::setPattern(const QString &text)
{
    m_filterModel->setFilterFixedString(text);
}

void CSearchComboBox::onTextEdited(const QString &text)
{
    CDropListView *list = dropListView();
    if (!m_filterModel || !list)
        return;
    // Filter first, then decide: the rows of the new text count.
    setPattern(text);
    list->setHighLightText(text);
    if (m_filterModel->rowCount() <= 0 && !itemEmptyDrop()) {
        CBaseComboBox::hideListView();
        return;
    }
    if (list->isHidden()) {
        showListView();
        // The opening shows every row; the typed text narrows it again.
        setPattern(text);
        list->setHighLightText(text);
    }
    list->updateView();
}

void CSearchComboBox::onItemSelect(const QModelIndex &index)
{
    if (m_filterModel && index.isValid() && index.model() == m_filterModel) {
        // Filtered row numbers are not model row numbers. If only source rows 2 and 5 are left,
        // picking the second one arrives here as row 1 and goes on as row 5.
        const QModelIndex source = m_filterModel->mapToSource(index);
        m_chosenIndex = source;
        CEditComboBox::onItemSelect(source);
        return;
    }
    CEditComboBox::onItemSelect(index);
}

void CSearchComboBox::showListView()
{
    CDropListView *list = dropListView();
    const QDateTime hidden = elapsedTime();
    if (!hidden.isNull()) {
        // A clock set back makes the difference negative: no recent press.
        const qint64 since = hidden.msecsTo(QDateTime::currentDateTime());
        // A list hidden 5 ms ago stays closed, so the press that closed it does not reopen it;
        // from 20 ms on it opens.
        if (since >= 0 && since < kSearchReopenGuardMs)
            return;
    }
    if (!list || !list->isHidden() || !m_filterModel || !list->model())
        return;
    list->setHighLightText(QString());
    // Must come before the row count below, or a leftover pattern could make a filled model look
    // empty.
    setPattern(QString());
    if (list->model()->rowCount() > 0 || itemEmptyDrop()) {
        if (currentIndex() >= 0) {
            for (int row = 0; row < m_filterModel->rowCount(); ++row) {
                // Compared as source indexes, because the position in the proxy may differ from
                // the row in the model. An invalid remembered index equals none of them.
                if (m_filterModel->mapToSource(m_filterModel->index(row, 0)) == QModelIndex(m_chosenIndex)) {
                    list->setCurrentSelection(row);
                    break;
                }
            }
        }
        list->updateView();
        changeListViewPos();
        list->show();
        if (arrowButton())
            arrowButton()->setChecked(true);
    }
    setFocus(Qt::OtherFocusReason);
}

void CSearchComboBox::onIndexChanged(int index)
{
    if (model()) {
        // An index of -1 gives an invalid model index, which clears the remembered choice and
        // reaches the base class as -1.
        const QModelIndex chosen = model()->index(index, 0);
        m_chosenIndex = chosen;
        CEditComboBox::onIndexChanged(chosen.isValid() ? chosen.row() : -1);
        return;
    }
    CEditComboBox::onIndexChanged(index);
}

void CSearchComboBox::onClearClicked()
{
    CBaseComboBox::onClearClicked();
    // Reopens the list after clearing, so the user can choose again from all rows.
    showListView();
}

void CSearchComboBox::retranslate()
{
    CDropListView *list = dropListView();
    if (!list)
        return;
    // QT_TR_NOOP only marks the literal for the translation tools; the text is not translated at
    // this point.
    RenewDefaultText(list, "contentText", list->contentView()->text(), staticMetaObject, QT_TR_NOOP("暂无结果"),
                     [list](const QString &text) { list->setContentText(text); });
}

void CSearchComboBox::changeEvent(QEvent *event)
{
    CEditComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
