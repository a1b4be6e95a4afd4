#include "fields/LocationViewWidget.h"

#include "foundation/DefaultText_p.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractItemView>

namespace Tovalin {

CLocationViewWidget::CLocationViewWidget(QWidget *parent)
    : CSearchLine(parent)
{
    retranslate();
    connect(this, &CSearchLine::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    // Return, Enter and the search button step to the next match.
    connect(this, &CSearchLine::signalSearch, this, &CLocationViewWidget::OnSearchNext);
}

CLocationViewWidget::~CLocationViewWidget() = default;

void CLocationViewWidget::SetView(QAbstractItemView *view)
{
    m_view = view;
}

void CLocationViewWidget::SetFilterColumn(int column)
{
    m_filterColumn = column;
}

void CLocationViewWidget::SetNotLocationKey(int role)
{
    m_notLocationKey = role;
}

void CLocationViewWidget::SetCurrentFilterText(const QString &text)
{
    setText(text);
}

QString CLocationViewWidget::GetCurrentFilterText() const
{
    return text();
}

void CLocationViewWidget::ClearFilterText()
{
    setText(QString());
}

QStringList CLocationViewWidget::Keywords(const QString &text)
{
    QStringList keywords;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")));
    for (const QString &part : parts) {
        if (!part.isEmpty())
            keywords.append(part);
    }
    return keywords;
}

QModelIndexList CLocationViewWidget::MatchNext(const QModelIndex &parent, const QStringList &keywords,
                                               bool includeCurrent) const
{
    QModelIndexList result;
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return result;
    // The current row may be current in another column than the searched one.
    const QModelIndex current = currentRow();
    // Iterative depth-first walk: deep trees must not exhaust the stack.
    struct Level {
        QModelIndex parent;
        int row;
        int rows;
    };
    QVector<Level> stack;
    stack.append({parent, 0, model->rowCount(parent)});
    while (!stack.isEmpty()) {
        Level &level = stack.last();
        if (level.row >= level.rows) {
            stack.removeLast();
            continue;
        }
        const QModelIndex index = model->index(level.row++, m_filterColumn, level.parent);
        if (!index.isValid())
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        bool matched = false;
        for (const QString &keyword : keywords) {
            if (text.contains(keyword, Qt::CaseInsensitive)) {
                matched = true;
                break;
            }
        }
        if (matched || (includeCurrent && index == current))
            result.append(index);
        if (model->hasChildren(index))
            stack.append({index, 0, model->rowCount(index)});
    }
    return result;
}

QModelIndex CLocationViewWidget::currentRow() const
{
    const QModelIndex current = m_view ? m_view->currentIndex() : QModelIndex();
    return current.isValid() ? current.sibling(current.row(), m_filterColumn) : QModelIndex();
}

bool CLocationViewWidget::excluded(const QModelIndex &index) const
{
    return m_notLocationKey >= 0 && index.data(m_notLocationKey).isValid();
}

void CLocationViewWidget::OnFilterChanged(QString text)
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return;
    const QStringList keywords = Keywords(text);
    model->setHeaderData(0, Qt::Horizontal, keywords, KeywordListRole);
    QModelIndex first;
    if (!keywords.isEmpty()) {
        const QModelIndexList matches = MatchNext(QModelIndex(), keywords, false);
        for (const QModelIndex &index : matches) {
            if (!excluded(index)) {
                first = index;
                break;
            }
        }
    }
    m_view->setCurrentIndex(QModelIndex());
    if (first.isValid())
        m_view->setCurrentIndex(first);
}

void CLocationViewWidget::OnSearchNext()
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return;
    const QStringList keywords = Keywords(text());
    const QModelIndex current = currentRow();
    QModelIndexList matches = MatchNext(QModelIndex(), keywords, true);
    for (int i = matches.size() - 1; i >= 0; --i) {
        if (matches.at(i) != current && excluded(matches.at(i)))
            matches.removeAt(i);
    }
    if (matches.isEmpty())
        return;
    QModelIndex next = matches.first();
    if (current.isValid()) {
        const int at = matches.indexOf(current);
        if (at >= 0 && at + 1 < matches.size())
            next = matches.at(at + 1);
    }
    m_view->setCurrentIndex(next);
    m_view->scrollTo(next, QAbstractItemView::EnsureVisible);
}

void CLocationViewWidget::retranslate()
{
    RenewDefaultText(this, "toolTip", staticMetaObject, QT_TR_NOOP("Use space to separate the keywords."));
}

void CLocationViewWidget::changeEvent(QEvent *event)
{
    CSearchLine::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
