/*
 * Filters and sorts top-level source rows from values remembered per row: a content verdict, a tag
 * number and a sort key. filterAcceptsRow() asks TagAccepts() first and then the verdict, while
 * lessThan() works from Key(); missing verdicts and keys are filled on demand. Entries are found
 * by source row number, so structural changes empty the caches and OnDataChanged() resets single
 * rows. m_filteredPage is set only after a filter run and cleared when tags or filters are set,
 * which is what ShowsPage() relies on.
 */
#include "itemviews/FilterTreeViewPassProxy.h"

#include "itemviews/MissingValueOrder_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVariant>

namespace Tovalin {

// Cached entries belong to the rows of one model, so the old connections and all entries go before
// the new model is attached. A null source just leaves the caches empty.
void CFilterTreeView::PassProxy::setSourceModel(QAbstractItemModel *source)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    ClearVerdicts();
    // Connected ahead of the base class, which re-tests changed rows.
    if (source) {
        m_connections << connect(source, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QVector<int> &roles) { OnDataChanged(topLeft, bottomRight, roles); });
        // Structural changes shift the numbers the caches are indexed by, so they are emptied at
        // the announcement, before a row has moved.
        const auto clear = [this]() { ClearVerdicts(); };
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, clear);
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, clear);
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, clear);
        m_connections << connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this, clear);
        m_connections << connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this, clear);
        m_connections << connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, clear);
        m_connections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this, clear);
    }
    CSortFilterProxyModel::setSourceModel(source);
}

// m_tags holds numbers handed out by m_tagNumbers, so the two are emptied together and numbering
// starts again at 0. The null m_pageKey makes TagAccepts() look up the page's number anew.
void CFilterTreeView::PassProxy::ClearVerdicts()
{
    DropFullOrder();
    m_filteredPage = QString();
    m_verdicts.clear();
    m_tags.clear();
    m_tagNumbers.clear();
    m_pageKey = QString();
    m_sortKeys.clear();
}

// Numbers follow first appearance: the first tag gets 0, the next 1, and a repeated tag its old
// number. A null tag yields kUnknownTag, which sends the row back to PageAccepts(). When the row
// count no longer fits, all of m_tags restarts as unknown.
int CFilterTreeView::PassProxy::TagNumber(const QString &tag)
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    if (int(m_tags.size()) != rows)
        m_tags.assign(size_t(rows), kUnknownTag);
    m_filteredPage = QString();
    if (tag.isNull())
        return kUnknownTag;
    auto found = m_tagNumbers.constFind(tag);
    if (found == m_tagNumbers.constEnd()) {
        found = m_tagNumbers.insert(tag, m_tagNumbers.size());
        // A page no row carried before may be the one shown.
        m_pageKey = QString();
    }
    return found.value();
}

// With perPage 2, rows {4, 0, 7} and tags {a, b}, rows 4 and 0 get the number of a and row 7 that
// of b. A perPage below 1 counts as 1.
void CFilterTreeView::PassProxy::SetTagNumbers(const std::vector<int> &rows, int perPage,
                                               const std::vector<QString> &tags)
{
    const size_t step = size_t(qMax(1, perPage));
    std::vector<int> numbers(tags.size());
    // TagNumber() also sizes m_tags, so this loop has to run before the size is read below.
    for (size_t page = 0; page < tags.size(); ++page)
        numbers[page] = TagNumber(tags[page]);
    const size_t known = m_tags.size();
    for (size_t page = 0, first = 0; page < tags.size(); ++page, first += step) {
        const size_t last = qMin(rows.size(), first + step);
        for (size_t i = first; i < last; ++i) {
            // A negative row turns into a huge size_t and fails this test too.
            if (size_t(rows[i]) < known)
                m_tags[size_t(rows[i])] = numbers[page];
        }
    }
}

// Rows listed in changed are tested again when next asked for: accepted {1, 0, 1} with changed {2}
// becomes {1, 0, -1}.
void CFilterTreeView::PassProxy::SetVerdicts(const std::vector<char> &accepted, const std::vector<int> &changed)
{
    DropFullOrder();
    m_filteredPage = QString();
    m_verdicts.assign(accepted.begin(), accepted.end());
    for (int row : changed) {
        if (row >= 0 && row < int(m_verdicts.size()))
            m_verdicts[size_t(row)] = -1;
    }
}

void CFilterTreeView::PassProxy::SetFullOrder(const std::vector<int> &rows)
{
    // The separate flag tells a known but empty order, when no row passes, from an unknown one.
    m_fullOrder = rows;
    m_fullOrderKnown = true;
}

void CFilterTreeView::PassProxy::DropFullOrder()
{
    m_fullOrderKnown = false;
    // Assigning a new vector also releases the storage, which clear() would keep.
    m_fullOrder = std::vector<int>();
}

void CFilterTreeView::PassProxy::sort(int column, Qt::SortOrder order)
{
    DropFullOrder();
    CSortFilterProxyModel::sort(column, order);
}

void CFilterTreeView::PassProxy::Refilter()
{
    invalidate();
    NoteFiltered();
}

void CFilterTreeView::PassProxy::SetPageRole(bool on, const QString &page)
{
    m_filteredPage = QString();
    CSortFilterProxyModel::SetPageRole(on, page);
}

// Verdicts remembered under the previous rule are not touched here; a caller that changes the rule
// has to follow with SetVerdicts() or ClearVerdicts().
void CFilterTreeView::PassProxy::SetCoustomFilter(FilterMode mode, const QRegExp &pattern)
{
    m_filteredPage = QString();
    CSortFilterProxyModel::SetCoustomFilter(mode, pattern);
}

// The page is set first because setFilterRegExp() filters again and TagAccepts() reads the page
// then. NoteFiltered() comes last, since SetPageRole() has cleared the note.
void CFilterTreeView::PassProxy::FilterForPage(const QString &tag)
{
    SetPageRole(true, tag);
    setFilterRegExp(QRegExp(tag, Qt::CaseInsensitive, QRegExp::FixedString));
    NoteFiltered();
}

bool CFilterTreeView::PassProxy::ShowsPage(const QString &tag) const
{
    return !m_filteredPage.isNull() && m_filteredPage == tag && IsPageRoleOn() && GetPage() == tag;
}

bool CFilterTreeView::PassProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return true;
    // Rows of other pages are turned away before the costlier content test, so their verdicts can
    // stay unknown until needed.
    if (!TagAccepts(sourceRow, sourceParent))
        return false;
    if (GetFilterMode() != TextGroupFilter && GetFilterMode() != RegExpFilter)
        return true;
    // Verdicts are kept by top-level row number, which a child row's number must not be mixed up
    // with.
    if (sourceParent.isValid())
        return ContentAccepts(sourceRow, sourceParent);
    const int rows = sourceModel()->rowCount();
    if (int(m_verdicts.size()) != rows)
        m_verdicts.assign(size_t(rows), -1);
    if (sourceRow < 0 || sourceRow >= rows)
        return ContentAccepts(sourceRow, sourceParent);
    // -1 stands for unknown, 0 for rejected and 1 for accepted.
    signed char &verdict = m_verdicts[size_t(sourceRow)];
    if (verdict < 0)
        verdict = ContentAccepts(sourceRow, sourceParent) ? 1 : 0;
    return verdict == 1;
}

bool CFilterTreeView::PassProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const SortKey *l = Key(left);
    // l points into m_sortKeys and would dangle if this call rebuilt it; it does not, because Qt
    // compares cells of one column under one sort role.
    const SortKey *r = l ? Key(right) : nullptr;
    if (!r)
        return CSortFilterProxyModel::lessThan(left, right);
    bool less = false;
    if (OrderMissingValues(l->missing, r->missing, &less))
        return less;
    // The left cell alone picks the comparison: text "10" against the number 9 compares "10" with
    // "9" and sorts as less.
    if (!l->text)
        return CSortFilterProxyModel::lessThan(left, right);
    if (isSortLocaleAware())
        return l->value.localeAwareCompare(r->value) < 0;
    return l->value.compare(r->value, sortCaseSensitivity()) < 0;
}

// Keys are held for one column and role at a time, and asking for another starts over, which ends
// the life of pointers returned before. Null means the index is no top-level cell of the source,
// and lessThan() then leaves the comparison to the base class.
const CFilterTreeView::PassProxy::SortKey *CFilterTreeView::PassProxy::Key(const QModelIndex &index) const
{
    const QAbstractItemModel *source = sourceModel();
    // Top-level rows only; asking the index for its parent would read the
    // item itself, a cache miss per comparison.
    if (!source || index.model() != source || source->index(index.row(), index.column()) != index)
        return nullptr;
    const int rows = source->rowCount();
    if (m_keyColumn != index.column() || m_keyRole != sortRole() || int(m_sortKeys.size()) != rows) {
        m_sortKeys.assign(size_t(rows), SortKey());
        m_keyColumn = index.column();
        m_keyRole = sortRole();
    }
    if (index.row() < 0 || index.row() >= rows)
        return nullptr;
    SortKey &key = m_sortKeys[size_t(index.row())];
    if (!key.known) {
        const QVariant value = index.data(sortRole());
        key.text = value.userType() == QMetaType::QString;
        key.missing = !value.isValid();
        key.value = value.toString();
        key.known = true;
    }
    return &key;
}

bool CFilterTreeView::PassProxy::TagAccepts(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!IsPageRoleOn() || sourceParent.isValid() || sourceRow < 0 || size_t(sourceRow) >= m_tags.size()
        || m_tags[size_t(sourceRow)] == kUnknownTag)
        return PageAccepts(sourceRow, sourceParent);
    const QString &page = GetPage();
    if (page.isEmpty())
        return true;
    // The stored page is looked up once, not per row: the key keeps its
    // text alive, so the same text means the same page.
    if (m_pageKey.isNull() || page.constData() != m_pageKey.constData()) {
        m_pageKey = page;
        // A page without a number gets kNoSuchPage, which equals no stored number, so rows with
        // known tags are all rejected.
        m_pageNumber = m_tagNumbers.value(page, kNoSuchPage);
    }
    return m_tags[size_t(sourceRow)] == m_pageNumber;
}

void CFilterTreeView::PassProxy::OnDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                               const QVector<int> &roles)
{
    if (topLeft.parent().isValid())
        return;
    // In Qt an empty role list means that any role may have changed.
    const bool content = roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
    const bool tag = roles.isEmpty() || roles.contains(Qt::WhatsThisRole);
    for (int row = qMax(0, topLeft.row()); row <= bottomRight.row(); ++row) {
        // Checked whole, the row keeps its verdict and key.
        const bool same = m_fullOrderKnown && !MayMove(row);
        // The first row that may move drops the full order, so the rest of the range is reset
        // without calling MayMove().
        if (!same) {
            DropFullOrder();
            if (content && size_t(row) < m_verdicts.size())
                m_verdicts[size_t(row)] = -1;
            if (size_t(row) < m_sortKeys.size())
                m_sortKeys[size_t(row)].known = false;
        }
        // The tag is forgotten even when the row keeps its place, because the full order does not
        // depend on tags.
        if (tag && size_t(row) < m_tags.size())
            m_tags[size_t(row)] = kUnknownTag;
    }
}

bool CFilterTreeView::PassProxy::MayMove(int row) const
{
    const QAbstractItemModel *source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    if (row < 0 || row >= rows)
        return true;
    if (GetFilterMode() == TextGroupFilter || GetFilterMode() == RegExpFilter) {
        if (int(m_verdicts.size()) != rows || m_verdicts[size_t(row)] < 0
            || (m_verdicts[size_t(row)] == 1) != ContentAccepts(row, QModelIndex()))
            return true;
    }
    // Without a sort column the rows stand in source order, so an unchanged verdict is enough.
    if (sortColumn() < 0)
        return false;
    if (m_keyColumn != sortColumn() || m_keyRole != sortRole() || int(m_sortKeys.size()) != rows)
        return true;
    const SortKey &key = m_sortKeys[size_t(row)];
    if (!key.known || !key.text)
        return true;
    // The source already holds the new value here, while the key still holds the one last sorted
    // by.
    const QVariant value = source->index(row, sortColumn()).data(sortRole());
    return (value.userType() == QMetaType::QString) != key.text || value.toString() != key.value;
}

void CFilterTreeView::PassProxy::NoteFiltered()
{
    // An empty page is noted as null, so ShowsPage() answers false for it.
    m_filteredPage = IsPageRoleOn() && !GetPage().isEmpty() ? GetPage() : QString();
}

} // namespace Tovalin
