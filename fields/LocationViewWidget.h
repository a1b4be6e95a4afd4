#pragma once

#include "fields/SearchLine.h"

#include <QtCore/QModelIndexList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractItemView>


namespace Tovalin {

// A search line that finds rows of an item view: the text is a set of
// blank-separated keywords; each change marks them in the model and makes
// the first matching row current, and a search steps through the matches of
// the whole tree, wrapping from the last to the first.
class TOVALIN_EXPORT CLocationViewWidget : public CSearchLine
{
    Q_OBJECT
public:
    explicit CLocationViewWidget(QWidget *parent = nullptr);
    ~CLocationViewWidget() override;

    void SetView(QAbstractItemView *view);
    QAbstractItemView *View() const { return m_view; }
    void SetFilterColumn(int column);
    int FilterColumn() const { return m_filterColumn; }
    // Rows holding any value under this role are never made current.
    void SetNotLocationKey(int role);
    int NotLocationKey() const { return m_notLocationKey; }

    void SetCurrentFilterText(const QString &text);
    QString GetCurrentFilterText() const;
    void ClearFilterText();

    // The rows below parent whose text holds any keyword, depth first; with
    // includeCurrent the view's current row keeps its place even unmatched.
    QModelIndexList MatchNext(const QModelIndex &parent, const QStringList &keywords, bool includeCurrent) const;

    static QStringList Keywords(const QString &text);

public slots:
    // Makes the next match after the current row current, wrapping around.
    void OnSearchNext();

private slots:
    void OnFilterChanged(QString text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QModelIndex currentRow() const;
    bool excluded(const QModelIndex &index) const;

    QPointer<QAbstractItemView> m_view;
    int m_notLocationKey = -1;
    int m_filterColumn = 0;
};

} // namespace Tovalin
