#pragma once

#include "itemviews/FilterTreeView.h"
#include "itemviews/SortFilterProxyModel.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QModelIndex>
#include <QtCore/QRegExp>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <vector>

class QAbstractItemModel;

namespace Tovalin {

// A proxy that remembers its content verdict per top-level source row, so
// changing the page tests only tags. The verdicts are dropped for a row
// the source changes and for all rows on structural changes; a pass hands
// in verdicts it computed on copies.
class CFilterTreeView::PassProxy : public CSortFilterProxyModel
{
public:
    explicit PassProxy(QObject *parent) : CSortFilterProxyModel(parent) {}

    void setSourceModel(QAbstractItemModel *source) override;
    void ClearVerdicts();

    // Tags are written to source rows behind the model's back (its signals
    // blocked) and told here, so the page filter need not read them again.
    // Each distinct tag gets a number: a page change then compares integers
    // over every source row instead of strings.
    int TagNumber(const QString &tag);
    // The rows were given the tags page by page, perPage rows each.
    void SetTagNumbers(const std::vector<int> &rows, int perPage, const std::vector<QString> &tags);
    void SetVerdicts(const std::vector<char> &accepted, const std::vector<int> &changed);

    // The source rows in this proxy's order with the page filter off, as
    // last read whole; kept while no change can move a row in it or take
    // one out, so re-paging needs no rebuilt, re-sorted mapping.
    void SetFullOrder(const std::vector<int> &rows);
    const std::vector<int> *FullOrder() const { return m_fullOrderKnown ? &m_fullOrder : nullptr; }
    void DropFullOrder();

    void sort(int column, Qt::SortOrder order) override;

    // Builds the mapping afresh. Qt's incremental re-filter removes each
    // run of rejected rows on its own and renumbers every row for each:
    // quadratic when the matches are scattered.
    void Refilter();

    // Over the base's setters: each may leave the rows shown behind the
    // filters until the next re-filter.
    void SetPageRole(bool on, const QString &page);
    void SetCoustomFilter(FilterMode mode, const QRegExp &pattern);

    // The standard pattern only makes the proxy filter again.
    void FilterForPage(const QString &tag);

    // Whether the rows shown are that page's: filtered for it since the
    // tags and filters were last set. Qt keeps it so through the source's
    // own changes.
    bool ShowsPage(const QString &tag) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Qt's order, from texts read once per row: cells without data go after
    // the others; a text on the left compares as text (with the sort's case
    // and locale settings) with whatever else the right holds; other left
    // values go to Qt.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct SortKey
    {
        QString value;
        bool text = false;
        bool missing = false;
        bool known = false;
    };

    const SortKey *Key(const QModelIndex &index) const;
    bool TagAccepts(int sourceRow, const QModelIndex &sourceParent) const;
    void OnDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    // Whether a changed source row may now sort or filter otherwise than
    // its remembered key and verdict say (a hover or check mark leaves
    // both alone); not knowing them counts as may.
    bool MayMove(int row) const;
    void NoteFiltered();

    mutable std::vector<signed char> m_verdicts;
    static constexpr int kUnknownTag = -1;
    static constexpr int kNoSuchPage = -2;
    // Per source row the number of its tag, kUnknownTag when not known.
    std::vector<int> m_tags;
    QHash<QString, int> m_tagNumbers;
    mutable QString m_pageKey;
    mutable int m_pageNumber = kNoSuchPage;
    mutable std::vector<SortKey> m_sortKeys;
    mutable int m_keyColumn = -1;
    mutable int m_keyRole = -1;

    std::vector<int> m_fullOrder;
    bool m_fullOrderKnown = false;
    QString m_filteredPage;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Tovalin
