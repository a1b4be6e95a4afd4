#pragma once

#include "widgets/Widget.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractItemView>


class QVBoxLayout;

namespace Tovalin {

class CLocationViewWidget;

// A drop-down panel that stacks a location search line over an item view.
// It owns the view: a replaced view is deleted. Hiding it empties the
// search text, so every opening starts unfiltered.
class TOVALIN_EXPORT CFilterViewContainer : public CWidget
{
    Q_OBJECT
public:
    explicit CFilterViewContainer(QAbstractItemView *view, bool editLabelVisible = true, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFilterViewContainer() override;

    void SetView(QAbstractItemView *view);
    QAbstractItemView *View() const;
    void SetEditLabelVisible(bool visible);
    bool EditLabelVisible() const { return m_editLabelVisible; }
    void ClearFilterText();
    CLocationViewWidget *LocationWidget() const;

signals:
    void SignalPressed(QModelIndex index);
    void SignalClicked(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QAbstractItemView> m_view;
    bool m_editLabelVisible;
    QVBoxLayout *m_layout;
};

} // namespace Tovalin
