/*
 * Filters rows by two independent conditions, a page text in column 0 and a content rule that is
 * either a regular expression or a list of texts per column. RuleAccepts holds the content logic
 * and reads cells only through a callback. That lets the proxy apply it to its source model, and
 * lets a ContentRule, a copy of the settings, apply it to texts from elsewhere. TypedTextPattern
 * turns typed text into a pattern for the regular expression mode.
 */
#include "itemviews/SortFilterProxyModel.h"

namespace Tovalin {

bool CSortFilterProxyModel::ContentRule::Accepts(const std::function<QString(int)> &text)
{
    return RuleAccepts(mode, columns, pattern, groups, skip, blank, text);
}

bool CSortFilterProxyModel::RuleAccepts(int mode, int columns, QRegExp &pattern,
                                        const std::vector<QStringList> &groups, const std::vector<bool> &skip,
                                        const QString &blank, const std::function<QString(int)> &text)
{
    if (mode == RegExpFilter) {
        for (int column = 0; column < columns; ++column) {
            // One matching column is enough here, whereas in the group mode below every tested
            // column has to pass.
            if (pattern.indexIn(text(column)) >= 0)
                return true;
        }
        return false;
    }
    if (mode != TextGroupFilter)
        return true;
    const int groupCount = int(groups.size());
    const int skipCount = int(skip.size());
    for (int column = 0; column < columns; ++column) {
        // A column without an entry in both vectors is not restricted, so with empty vectors every
        // row passes.
        if (column >= groupCount || column >= skipCount || skip[size_t(column)])
            continue;
        const QStringList &group = groups[size_t(column)];
        // An empty group leaves column 0 unrestricted and must be caught before first() is called
        // below. In other columns an empty group lets no row through.
        if (column == 0 && group.isEmpty())
            continue;
        QString cell = text(column);
        // Empty cells are compared under the blank label, so they pass where the group holds that
        // label.
        if (cell.isEmpty())
            cell = blank;
        // Column 0 passes when its text occurs inside the group's first string, with case: "beta"
        // passes for "alpha;beta", "Beta" does not. Other columns need an entry equal to the whole
        // cell, case ignored.
        const bool passes = column == 0 ? group.first().contains(cell, Qt::CaseSensitive)
                                        : group.contains(cell, Qt::CaseInsensitive);
        if (!passes)
            return false;
    }
    return true;
}

CSortFilterProxyModel::CSortFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

CSortFilterProxyModel::~CSortFilterProxyModel() = default;

void CSortFilterProxyModel::SetColumnNum(int columns)
{
    m_iColumnNum = columns;
}

int CSortFilterProxyModel::GetColumnNum() const
{
    return m_iColumnNum;
}

void CSortFilterProxyModel::SetCoustomFilter(FilterMode mode, const QRegExp &pattern)
{
    // Stored without re-filtering. In other modes the given pattern is ignored and the previous
    // one kept.
    m_eFilterMode = mode;
    if (mode == RegExpFilter)
        m_regCustomFilter = pattern;
}

CSortFilterProxyModel::FilterMode CSortFilterProxyModel::GetFilterMode() const
{
    return m_eFilterMode;
}

QRegExp CSortFilterProxyModel::GetCoustomFilter() const
{
    return m_regCustomFilter;
}

void CSortFilterProxyModel::SetPageRole(bool on, const QString &page)
{
    m_bPageRole = on;
    // An empty page text keeps the earlier one, so the page test can be switched off and on
    // without naming the page again.
    if (!page.isEmpty())
        m_strPage = page;
}

bool CSortFilterProxyModel::IsPageRoleOn() const
{
    return m_bPageRole;
}

const QString &CSortFilterProxyModel::GetPage() const
{
    return m_strPage;
}

// The result is a copy: later changes to the proxy do not reach it, and the blank label is
// translated now, to the same text ContentAccepts uses.
CSortFilterProxyModel::ContentRule CSortFilterProxyModel::GetContentRule() const
{
    ContentRule rule;
    rule.mode = m_eFilterMode;
    rule.columns = m_iColumnNum;
    rule.pattern = m_regCustomFilter;
    rule.groups = m_vecTextGroup;
    rule.skip = m_vecSkipColumn;
    rule.blank = tr("(Blank)");
    return rule;
}

namespace {

// A regular expression for the typed text: "*" any run, "?" any character,
// a complete "[...]" set a set; every other character, a "[" that opens no
// complete set included, stands for itself.
QString typedTextExpression(const QString &text, bool sets)
{
    QString out;
    out.reserve(text.size() * 2);
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('*')) {
            out += QLatin1String(".*");
            continue;
        }
        if (c == QLatin1Char('?')) {
            out += QLatin1Char('.');
            continue;
        }
        if (c == QLatin1Char('[') && sets) {
            // "]" right after "[" or "[^" belongs to the set.
            int close = i + 1;
            // Both '^' and '!' negate a set. For "[]a]" the search steps over the first "]" and
            // stops at the last one.
            if (close < size && (text.at(close) == QLatin1Char('^') || text.at(close) == QLatin1Char('!')))
                ++close;
            if (close < size && text.at(close) == QLatin1Char(']'))
                ++close;
            while (close < size && text.at(close) != QLatin1Char(']'))
                ++close;
            // Without a closing bracket control falls through to the escape below, which makes the
            // "[" literal.
            if (close < size) {
                out += QLatin1Char('[');
                int j = i + 1;
                // "[!ab]*" becomes "[^ab].*".
                if (text.at(j) == QLatin1Char('^') || text.at(j) == QLatin1Char('!')) {
                    out += QLatin1Char('^');
                    ++j;
                }
                for (; j < close; ++j) {
                    const QChar member = text.at(j);
                    // These would change the meaning of the set if left bare. A '-' is passed
                    // through, so ranges such as "[a-f]" work.
                    if (member == QLatin1Char('\\') || member == QLatin1Char('[') || member == QLatin1Char(']')
                        || member == QLatin1Char('^'))
                        out += QLatin1Char('\\');
                    out += member;
                }
                out += QLatin1Char(']');
                // The loop's own increment then steps past the closing bracket.
                i = close;
                continue;
            }
        }
        out += QRegExp::escape(QString(c));
    }
    return out;
}

} // namespace

QRegExp CSortFilterProxyModel::TypedTextPattern(const QString &text)
{
    QString words = text;
    // A space allows anything between two words: "foo bar" becomes "foo.*bar" and finds "Foo big
    // bar".
    words.replace(QLatin1Char(' '), QLatin1Char('*'));
    QRegExp pattern(typedTextExpression(words, true), Qt::CaseInsensitive, QRegExp::RegExp);
    // A set the engine refuses would hide every row: all literal then.
    if (!pattern.isValid())
        pattern.setPattern(typedTextExpression(words, false));
    return pattern;
}

bool CSortFilterProxyModel::PageAccepts(int sourceRow, const QModelIndex &sourceParent) const
{
    // With the page test off or no page text set, every row passes.
    if (!m_bPageRole || m_strPage.isEmpty())
        return true;
    const QModelIndex cell = sourceModel()->index(sourceRow, 0, sourceParent);
    // The page is compared as a whole and with case.
    return cell.data(Qt::WhatsThisRole).toString() == m_strPage;
}

bool CSortFilterProxyModel::ContentAccepts(int sourceRow, const QModelIndex &sourceParent) const
{
    // Leaves before the label is translated and the pattern copied, which would otherwise happen
    // for each row.
    if (m_eFilterMode != TextGroupFilter && m_eFilterMode != RegExpFilter)
        return true;
    const QAbstractItemModel *source = sourceModel();
    const QString blank = m_eFilterMode == TextGroupFilter ? tr("(Blank)") : QString();
    // RuleAccepts takes the pattern by non-const reference, which this const method cannot give
    // from its member.
    QRegExp pattern = m_regCustomFilter;
    return RuleAccepts(m_eFilterMode, m_iColumnNum, pattern, m_vecTextGroup, m_vecSkipColumn, blank,
                       [&](int column) {
                           // Called only for columns the rule looks at, so skipped columns cost no
                           // model access.
                           return source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
                       });
}

bool CSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return true;
    // The page test reads a single cell and comes first, sparing rows of other pages the content
    // test.
    return PageAccepts(sourceRow, sourceParent) && ContentAccepts(sourceRow, sourceParent);
}

} // namespace Tovalin
