#pragma once

#include "foundation/Global.h"

#include <QtCore/QModelIndex>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QTabBar>

class QStandardItemModel;

namespace Tovalin {

class CDropDownTextButton;
class CDropListView;
class CIconPushButton;
class CScrollArea;
class CShadowWidget;
class CTabBar;

// A CTabBar in a horizontally scrolling strip with, by button mode, arrows
// and an add button at the right end, a button listing every tab, or arrows
// at both ends. Long texts are elided (full in the tooltip and the list) and
// the current tab is kept in view.
class TOVALIN_EXPORT CFancyTabBarPanel : public QFrame
{
    Q_OBJECT
public:
    enum ButtonMode : int { RightButtons = 0, MenuButton = 1, SideButtons = 2 };

    explicit CFancyTabBarPanel(QWidget *parent = nullptr);

    int addTab(const QString &text);
    int addTab(const QIcon &icon, const QString &text);
    int insertTab(int index, const QString &text);
    int insertTab(int index, const QIcon &icon, const QString &text);
    void removeTab(int index);

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);
    bool tabsClosable() const;
    void setTabsClosable(bool closable);
    void setTabButton(int index, QTabBar::ButtonPosition position, QWidget *widget);
    QWidget *tabButton(int index, QTabBar::ButtonPosition position) const;

    void setTabHeight(int height);
    void setTabWidth(int width);
    void setAutoWidth(bool autoWidth);
    void setButtonMode(ButtonMode mode);
    ButtonMode buttonMode() const { return m_buttonMode; }
    void showMenuButton(bool allowed) { m_menuButtonAllowed = allowed; }

    // Text of the all-tabs button of panels built afterwards.
    static void setMenuBtnText(const QString &text);

signals:
    void currentChanged(int index);
    void tabCloseRequested(int index);
    void tabMoved(int from, int to);
    void tabBarClicked(int index);
    void tabBarDoubleClicked(int index);
    void addedItem(int index);

protected:
    void changeEvent(QEvent *event) override;
    CTabBar *tabBar() const { return m_tabBar; }
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

protected slots:
    void onAddButtonClicked();
    void onLeftButtonClicked();
    void onRightButtonClicked();
    void removeSubTab(int index);
    void onItemClicked(QModelIndex index);

private:
    void retranslate();
    void initSubControl();
    void onCurrentChanged(int index);
    QString ellipsisText(const QString &text) const;
    void updateTabWidth();
    void updateMenuTabWidget();
    void applyTabBarSheet();
    void applyRightFrameSheet();
    void onTabMoved(int from, int to);

    static QString m_menuButtonText;

    CDropDownTextButton *m_menuButton = nullptr;
    CDropListView *m_menuView = nullptr;
    QStandardItemModel *m_menuModel = nullptr;
    CIconPushButton *m_leftButton = nullptr;
    CIconPushButton *m_rightButton = nullptr;
    CIconPushButton *m_addButton = nullptr;
    CScrollArea *m_strip = nullptr;
    QWidget *m_stripWidget = nullptr;
    QFrame *m_rightFrame = nullptr;
    QFrame *m_bottomBorder = nullptr;
    CTabBar *m_tabBar = nullptr;
    ButtonMode m_buttonMode = SideButtons;
    CShadowWidget *m_shadow = nullptr;
    bool m_menuButtonAllowed = true;
};

} // namespace Tovalin
