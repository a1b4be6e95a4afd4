#pragma once

#include "foundation/Global.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

namespace Tovalin {

// The proxy behind the filtered tree view: a page filter on the tag in
// column 0 under Qt::WhatsThisRole, and either per-column value lists (the
// text groups) or one pattern searched in every column.
class TOVALIN_EXPORT CSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Fixed underlying type: any other value is a valid one (no content filter).
    enum FilterMode : int { TextGroupFilter = 1, RegExpFilter = 2, NoFilter = 6 };

    // What the content filter looks at; copied so a pass can test rows on
    // texts of its own, away from the model.
    struct ContentRule
    {
        int mode = NoFilter;
        int columns = 0;
        QRegExp pattern;
        std::vector<QStringList> groups;
        std::vector<bool> skip;
        QString blank;

        // The verdict on one row whose display text in column c is text(c).
        // Not const: the pattern keeps its match state; give each thread a
        // rule of its own.
        bool Accepts(const std::function<QString(int)> &text);
    };

    explicit CSortFilterProxyModel(QObject *parent = nullptr);
    ~CSortFilterProxyModel() override;

    // The setters only store: invalidate the filter (or set a pattern) to
    // apply them.
    void SetColumnNum(int columns);
    int GetColumnNum() const;
    // The pattern is taken only with RegExpFilter; other modes keep the old one.
    void SetCoustomFilter(FilterMode mode, const QRegExp &pattern);
    FilterMode GetFilterMode() const;
    QRegExp GetCoustomFilter() const;
    // An empty tag keeps the stored one.
    void SetPageRole(bool on, const QString &page);
    bool IsPageRoleOn() const;
    const QString &GetPage() const;

    ContentRule GetContentRule() const;

    // The case-insensitive pattern of a typed search: "*" matches any run,
    // "?" any character, a complete "[...]" set one of its characters, and
    // spaces read as "*", so the words must occur in this order inside one
    // text. Every other character stands for itself, also a "[" that opens
    // no complete set.
    static QRegExp TypedTextPattern(const QString &text);

    // Assigned directly by the view; one entry per source column. A column
    // beyond either, or group 0 without a string, puts no condition on its
    // column.
    std::vector<QStringList> m_vecTextGroup;
    std::vector<bool> m_vecSkipColumn;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool PageAccepts(int sourceRow, const QModelIndex &sourceParent) const;
    bool ContentAccepts(int sourceRow, const QModelIndex &sourceParent) const;

private:
    static bool RuleAccepts(int mode, int columns, QRegExp &pattern, const std::vector<QStringList> &groups,
                            const std::vector<bool> &skip, const QString &blank,
                            const std::function<QString(int)> &text);

    QRegExp m_regCustomFilter;
    bool m_bPageRole = false;
    int m_iColumnNum = 0;
    FilterMode m_eFilterMode = NoFilter;
    QString m_strPage;
};

} // namespace Tovalin
