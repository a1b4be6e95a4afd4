#pragma once

#include "navigation/ToolBox.h"

#include <QtGui/QIcon>

namespace Tovalin {

class CCustomToolBoxPrivate;

// Pages under title buttons, any number of them open at once. A click on a
// title only reports the page and whether it is open; the host opens and
// closes pages through SetExpandOrCollapseIndex/Widget. The item functions of
// QToolBox are not to be used on this class.
class TOVALIN_EXPORT CCustomToolBox : public CToolBox
{
    Q_OBJECT
public:
    explicit CCustomToolBox(QWidget *parent = nullptr);
    ~CCustomToolBox() override;

    int AddItem(QWidget *widget, const QIcon &icon, const QString &text);
    int AddItem(QWidget *widget, const QString &text);
    int InsertItem(int index, QWidget *widget, const QIcon &icon, const QString &text);
    int InsertItem(int index, QWidget *widget, const QString &text);
    void RemoveItem(int index);

    int GetItemCount() const;
    QWidget *GetWidget(int index) const;
    int IndexOf(QWidget *widget) const;

    void SetItemText(int index, const QString &text);
    void SetItemIcon(int index, const QIcon &icon);
    void SetItemToolTip(int index, const QString &toolTip);
    QString GetItemText(int index) const;
    QIcon GetItemIcon(int index) const;
    QString GetItemToolTip(int index) const;

    void SetItemEnabled(int index, bool enabled);
    bool IsItemEnabled(int index) const;
    void SetItemVisible(int index, bool visible);
    bool IsItemVisible(int index) const;
    void SetItemTitleVisible(int index, bool visible);

    void SetExpandOrCollapseIndex(int index, bool expand);
    void SetExpandOrCollapseWidget(QWidget *widget, bool expand);
    bool IsExpanded(int index) const;

    CCustomToolBoxPrivate *d_func() const { return d_ptr; }

signals:
    void SignalClickedItem(int iIndex);
    void SignalClickedItem(int iIndex, bool bExpanded);
    void SignalExpandOrCollapse(int iIndex, bool bExpanded);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void OnButtonClicked();
    void OnWidgetDestroyed(QObject *object);

private:
    friend class CCustomToolBoxPrivate;
    CCustomToolBoxPrivate *d_ptr;
};

} // namespace Tovalin
