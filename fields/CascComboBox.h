#pragma once

#include "fields/SearchComboBox.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>

class QStandardItemModel;

namespace Tovalin {

class CColumnView;
class CShadowWidget;

// Picks one item of a tree model through cascading columns: clicking an item
// opens its children in the next column, and choosing one makes its path
// ("A/B") the box's text. Searchable, the box also lists every leaf by its
// path and narrows that list to the typed text; choosing a result selects
// the same leaf in the columns.
class TOVALIN_EXPORT CCascComboBox : public CSearchComboBox
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShowValue WRITE setShadowIsShow)
    Q_PROPERTY(QColor m_shadowBgcolor READ shadowBgcolor WRITE setShadowBgcolor)
public:
    explicit CCascComboBox(QWidget *parent = nullptr);
    ~CCascComboBox() override;

    void setModel(QAbstractItemModel *model) override;
    void setSearchabel(bool searchable);
    bool searchable() const { return m_searchable; }
    // A chosen item is named by its own text instead of its path.
    void setShowChildItem(bool show);
    // Items with children can be chosen too.
    void setClickSelect(bool on);
    // Requested column width, kept within 160..320; 0 follows the box.
    void setItemWidth(int width);
    void setItemCount(int count);
    void getIndexList(QList<QModelIndex> &list);
    QString resultText() const { return m_resultText; }

    CColumnView *columnView() const;
    QStandardItemModel *searchModel() const { return m_searchModel; }

    void setShadowIsShow(int show);
    bool shadowIsShow() const { return m_shadowIsShow != 0; }
    int shadowIsShowValue() const { return m_shadowIsShow; }
    void setShadowBgcolor(const QColor &color);
    QColor shadowBgcolor() const { return m_shadowBgcolor; }

signals:
    void selectResult(QString text);

protected slots:
    void onItemClicked(const QModelIndex &index, const QString &text);
    void onTextEdited(const QString &text);
    void onIndexChanged(int index) override;
    void onClearClicked() override;

protected:
    void showListView() override;
    void hideListView() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initSubControl();
    void fillSearchModel(QAbstractItemModel *model);
    void watchTree(QAbstractItemModel *model);
    void refillSearchModel();
    void filterColumnEvent(QEvent *event);
    void updateColumnWidth();

    int m_shadowIsShow = 1;
    QColor m_shadowBgcolor;
    bool m_showChildItem = false;
    bool m_clickSelect = false;
    bool m_searchable = false;
    int m_itemWidth = 0;
    QString m_resultText;
    // A window of its own: deleted with the box.
    QPointer<CColumnView> m_columnView;
    // The same, for telling its events apart while it is being destroyed.
    QPointer<QObject> m_columnObject;
    CShadowWidget *m_shadowWidget = nullptr;
    QStandardItemModel *m_searchModel = nullptr;
    QPointer<QAbstractItemModel> m_watchedTree;
};

} // namespace Tovalin
