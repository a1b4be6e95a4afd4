#pragma once

#include "fields/ComboBox.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>

class QAbstractItemView;

namespace Tovalin {

class CFilterViewContainer;

// A combo box whose drop-down is a panel with an item view (usually a tree)
// under a location search line. Bound to its model, a click on a top-level
// row of the panel makes that row the current item.
class TOVALIN_EXPORT CLocationComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CLocationComboBox(QWidget *parent = nullptr, bool bound = true);
    ~CLocationComboBox() override;

    // Takes the panel; the one it replaces is deleted.
    void SetViewContainer(CFilterViewContainer *container);
    CFilterViewContainer *ViewContainer() const;
    // The panel's size; -1 follows the field's width or the rows.
    void SetViewSize(int width, int height);
    void SetLocationModel(QAbstractItemModel *model);
    void SetLocationView(QAbstractItemView *view);
    QAbstractItemView *LocationView() const;
    QAbstractItemModel *LocationModel() const;
    void SetEditLabelVisible(bool visible);
    void ClearFilterText();

    void showPopup() override;
    void hidePopup() override;

    // The first index below parent, depth first in column 0, whose text
    // contains text (case-sensitive).
    static QModelIndex ParseModel(QAbstractItemModel *model, const QModelIndex &parent, const QString &text);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    void ShowCompletionList();
    bool IsAtValidRect() const;

private slots:
    void OnLocationViewItem();
    void OnSetCurrentIndex(const QModelIndex &index);

private:
    bool m_bound;
    QPointer<CFilterViewContainer> m_viewContainer;
    int m_viewWidth = -1;
    int m_viewHeight = -1;
};

} // namespace Tovalin
