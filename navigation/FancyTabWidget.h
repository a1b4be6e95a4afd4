#pragma once

#include "foundation/Global.h"
#include "navigation/FancyTabBarPanel.h"

#include <QtWidgets/QFrame>

class QStackedWidget;

namespace Tovalin {

// A tab bar panel above a stack of pages, kept in step: pages are added,
// removed and moved with their tabs, the add button makes an empty page and
// a closed tab takes its page out of the stack.
class TOVALIN_EXPORT CFancyTabWidget : public QFrame
{
    Q_OBJECT
public:
    enum StyleMode : int { PanelStyle = 0, LineStyle = 1, NeutralLineStyle = 2 };

    explicit CFancyTabWidget(QWidget *parent = nullptr);

    int insertTab(int index, QWidget *page, const QIcon &icon, const QString &text);
    int insertTab(int index, QWidget *page, const QString &text);
    int addTab(QWidget *page, const QIcon &icon, const QString &text);
    int addTab(QWidget *page, const QString &text);
    void removeTab(int index);
    void setCurrentIndex(int index);

    QWidget *getWidget(int index) const;
    QStackedWidget *stackedWidget() const { return m_stack; }
    CFancyTabBarPanel *panel() const { return m_panel; }

    void setStyleMode(StyleMode mode);
    StyleMode styleMode() const { return m_styleMode; }
    void setButtonMode(CFancyTabBarPanel::ButtonMode mode);
    void setTabHeight(int height);

    int count() const;
    int currentIndex() const;
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);
    void setTabWidth(int width);
    void setAutoWidth(bool autoWidth);
    void setTabsClosable(bool closable);
    bool tabsClosable() const;
    void showMenuButton(bool allowed);
    void setTabButton(int index, QTabBar::ButtonPosition position, QWidget *widget);
    QWidget *tabButton(int index, QTabBar::ButtonPosition position) const;

signals:
    void currentChanged(int index);
    void tabCloseRequested(int index);
    void tabBarClicked(int index);
    void tabBarDoubleClicked(int index);
    void addedItem(int index, QWidget *widget);

protected:
    bool event(QEvent *event) override;

protected slots:
    void showTab(int index);
    void movedTab(int from, int to);
    void addStackWidget(int index);
    void removeStackWidget(int index);

private:
    void initSubControl();
    void createTabBar(StyleMode mode);

    CFancyTabBarPanel *m_panel = nullptr;
    QStackedWidget *m_stack = nullptr;
    StyleMode m_styleMode = PanelStyle;
    CFancyTabBarPanel::ButtonMode m_buttonMode = CFancyTabBarPanel::RightButtons;
};

} // namespace Tovalin
