#pragma once

#include "foundation/Global.h"
#include "widgets/LineEdit.h"

#include <QtCore/QModelIndex>

class QStandardItemModel;

namespace Tovalin {

class CDropListView;

// A line edit that opens a list under itself. The visible editing surface is
// an inner edit laid over the whole field (both texts always equal); this
// class opens, places and closes the pop-up list, brings presses and keys
// that reach the open list back to the text, and turns a chosen row into
// the current index. Descendants decide what the list holds and what a
// chosen row does to the text.
class TOVALIN_EXPORT CAbstractLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CAbstractLineEdit(QWidget *parent = nullptr);
    ~CAbstractLineEdit() override;

    // Appends through insertItem; needs a view and a model.
    void addItem(const QString &text);
    virtual void insertItem(int row, const QString &text);
    void removeItem(int row);
    void removeItems(int row, int count);
    int itemCount() const;
    void setItemEnable(int row, bool enable);
    void setMaxItemCount(int count);

    // Not owned and not handed to the view.
    void setModel(QStandardItemModel *model);
    QStandardItemModel *model() const { return m_model; }
    // Takes the view over (a replaced view is deleted); null only deletes.
    void setView(CDropListView *view);
    CDropListView *view() const { return m_view; }
    CLineEdit *lineEdit() const { return m_lineEdit; }

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    // Open the list even when it has no rows.
    void setItemEmptyDrop(bool on) { m_itemEmptyDrop = on; }
    bool itemEmptyDrop() const { return m_itemEmptyDrop; }
    void hideDropView();

    void setPlaceholder(const QString &text) override;
    void setPHTextMarginLeft(int margin) override;

protected:
    virtual void itemSelectedEvent(const QModelIndex &index);
    virtual void showListView();
    virtual void hideListView();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Whether a global point lies on the field, both corners included.
    bool fieldContains(const QPoint &globalPos) const;

private slots:
    virtual void onItemClicked(const QModelIndex &index);

private:
    bool m_itemEmptyDrop = false;
    int m_currentIndex = -1;
    CDropListView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
    CLineEdit *m_lineEdit = nullptr;
    bool m_marginPending = true;
};

} // namespace Tovalin
