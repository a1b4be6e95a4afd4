#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QListView>

class QPropertyAnimation;
class QStandardItemModel;
class QTimer;

namespace Tovalin {

// A 48-pixel strip of tab icons that widens to show the tab texts once the
// pointer has rested on it for 400 ms, and narrows again when it leaves.
// The host places the list, then calls SetStableHeight; the choice is
// followed through QListView's own current index and signals.
class TOVALIN_EXPORT CTabListView : public QListView
{
    Q_OBJECT
public:
    explicit CTabListView(QWidget *parent = nullptr);

    void AddTab(const QString &icon, const QString &selectedIcon, const QString &text);
    void InsertTab(const QString &icon, const QString &selectedIcon, const QString &text, int row);
    void RemoveTab(const QString &text);
    void SetCurrentTab(int row);
    QRect GetTabGlobalGeometry(const QString &text) const;
    void SetStableHeight(int height);

    int expandWidth() const { return m_expandWidth; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void addTab(const QString &icon, const QString &selectedIcon, const QString &text, int row);
    QModelIndexList findTabs(const QString &text) const;
    void OnHoverTimeout();

    QPropertyAnimation *m_animation;
    QStandardItemModel *m_model;
    int m_expandWidth = 230;
    QTimer *m_hoverTimer;
};

} // namespace Tovalin
