#pragma once

#include "fields/AbstractLineEdit.h"

#include <QtCore/QModelIndex>
#include <QtGui/QColor>

class QSortFilterProxyModel;
class QStandardItemModel;

namespace Tovalin {

class CBackgroundDelegate;
class CDropListView;
class CIconPushButton;

// The library's search field: a line edit with a clear and a search button
// at its end and, per drop mode, a list of searches, a list with a button
// under it, a plain text list, a completion list over the typed prefix or a
// filter list that highlights the typed text.
class TOVALIN_EXPORT CSearchLine : public CAbstractLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString m_clearHoverImg READ clearHoverImg WRITE setClearHoverImg)
    Q_PROPERTY(QString m_clearPressImg READ clearPressImg WRITE setClearPressImg)
    Q_PROPERTY(QString m_searchImg READ searchImg WRITE setSearchImg)
    Q_PROPERTY(QColor m_searchHoverColor READ searchHoverColor WRITE setSearchHoverColor)
    Q_PROPERTY(QColor m_searchPressColor READ searchPressColor WRITE setSearchPressColor)
public:
    enum DropMode { NoDrop = 0, SearchDrop = 1, BottomButtonDrop = 2, TextDrop = 3, CompleteDrop = 4, FilterDrop = 5 };
    Q_ENUM(DropMode)

    explicit CSearchLine(QWidget *parent = nullptr);
    ~CSearchLine() override;

    void setDropMode(DropMode mode);
    DropMode dropMode() const { return m_dropMode; }
    CIconPushButton *clearButton() const { return m_clearButton; }
    CIconPushButton *searchButton() const { return m_searchButton; }
    void HideSearchBtn(bool hide);
    // A border rule per side with a value of 0 or more.
    void SetOutBorders(int left, int top, int right, int bottom);
    void setBottomButtonText(const QString &text);
    void setContentText(const QString &text);
    void setContentViewShow(bool show);
    void insertItem(int row, const QString &text) override;

    QString clearHoverImg() const { return m_clearHoverImg; }
    void setClearHoverImg(const QString &image) { m_clearHoverImg = image; }
    QString clearPressImg() const { return m_clearPressImg; }
    void setClearPressImg(const QString &image) { m_clearPressImg = image; }
    QString searchImg() const { return m_searchImg; }
    void setSearchImg(const QString &image) { m_searchImg = image; }
    QColor searchHoverColor() const { return m_searchHoverColor; }
    void setSearchHoverColor(const QColor &color) { m_searchHoverColor = color; }
    QColor searchPressColor() const { return m_searchPressColor; }
    void setSearchPressColor(const QColor &color) { m_searchPressColor = color; }

signals:
    void signalSearch(int index);
    void signalSearchText(QString text);
    void signalClearClicked();
    void signalBottomButtonClicked();
    void SignalSearchButtonClicked();
    void SignalFilterChanged(QString text);

protected:
    CDropListView *listView() const { return m_listView; }
    CBackgroundDelegate *backGroundDelegate() const { return m_backGroundDelegate; }
    void setBackGroundDelegate(CBackgroundDelegate *delegate);
    void setListView(CDropListView *view, QStandardItemModel *model);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void itemSelectedEvent(const QModelIndex &index) override;
    void showListView() override;
    void hideListView() override;

protected slots:
    void onTextChanged(QString text);
    void onSearchClicked();
    void onClearClicked();

private:
    void buttonLook(QEvent *event);

    DropMode m_dropMode = NoDrop;
    // Persistent: rows may come and go between a choice and the next opening.
    QPersistentModelIndex m_chosenIndex;
    CDropListView *m_listView = nullptr;
    QStandardItemModel *m_itemModel = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    CBackgroundDelegate *m_backGroundDelegate = nullptr;
    CIconPushButton *m_clearButton = nullptr;
    CIconPushButton *m_searchButton = nullptr;
    bool m_searchHidden = false;
    QString m_clearHoverImg;
    QString m_clearPressImg;
    QString m_searchImg;
    QColor m_searchHoverColor;
    QColor m_searchPressColor;
};

} // namespace Tovalin
