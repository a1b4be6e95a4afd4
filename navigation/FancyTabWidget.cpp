#include "navigation/FancyTabWidget.h"

#include "foundation/TabBarProperty.h"
#include "navigation/FancyTabBarLine.h"
#include "navigation/FancyTabBarLineNeutral.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

CFancyTabWidget::CFancyTabWidget(QWidget *parent)
    : QFrame(parent)
{
    initSubControl();
}

void CFancyTabWidget::initSubControl()
{
    m_stack = new QStackedWidget(this);
    const int border = CTabBarProperty::Instance().m_stackFrameBorder;
    m_stack->setContentsMargins(border, 0, border, border);
    createTabBar(PanelStyle);
}

void CFancyTabWidget::createTabBar(StyleMode mode)
{
    if (mode == m_styleMode && m_panel)
        return;
    m_styleMode = mode;
    if (m_panel) {
        disconnect(m_panel, nullptr, this, nullptr);
        delete m_panel;
        m_panel = nullptr;
    }
    switch (mode) {
    case PanelStyle:
        m_panel = new CFancyTabBarPanel(this);
        break;
    case LineStyle:
        m_panel = new CFancyTabBarLine(this);
        break;
    case NeutralLineStyle:
        m_panel = new CFancyTabBarLineNeutral(this);
        break;
    default:
        break;
    }
    if (m_panel) {
        m_panel->setTabHeight(32);
        m_panel->setFixedHeight(32);
        setStyleSheet(QStringLiteral(" "));
        m_panel->setButtonMode(m_buttonMode);
        connect(m_panel, &CFancyTabBarPanel::tabBarClicked, this, &CFancyTabWidget::tabBarClicked);
        connect(m_panel, &CFancyTabBarPanel::tabBarDoubleClicked, this, &CFancyTabWidget::tabBarDoubleClicked);
        connect(m_panel, &CFancyTabBarPanel::tabCloseRequested, this, &CFancyTabWidget::tabCloseRequested);
        connect(m_panel, &CFancyTabBarPanel::tabMoved, this, &CFancyTabWidget::movedTab);
        connect(m_panel, &CFancyTabBarPanel::currentChanged, this, &CFancyTabWidget::showTab);
        connect(m_panel, &CFancyTabBarPanel::addedItem, this, &CFancyTabWidget::addStackWidget);
        connect(m_panel, &CFancyTabBarPanel::tabCloseRequested, this, &CFancyTabWidget::removeStackWidget);
    }
    delete layout();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_panel)
        column->addWidget(m_panel);
    column->addWidget(m_stack);
}

int CFancyTabWidget::insertTab(int index, QWidget *page, const QIcon &icon, const QString &text)
{
    if (!m_panel || !m_stack || !page)
        return -1;
    const int added = m_panel->insertTab(index, icon, text);
    if (added < 0)
        return added;
    page->setLayoutDirection(layoutDirection());
    m_stack->insertWidget(index, page);
    return added;
}

int CFancyTabWidget::insertTab(int index, QWidget *page, const QString &text)
{
    return insertTab(index, page, QIcon(), text);
}

int CFancyTabWidget::addTab(QWidget *page, const QIcon &icon, const QString &text)
{
    return insertTab(-1, page, icon, text);
}

int CFancyTabWidget::addTab(QWidget *page, const QString &text)
{
    return insertTab(-1, page, QIcon(), text);
}

void CFancyTabWidget::removeTab(int index)
{
    if (!m_panel)
        return;
    m_panel->removeTab(index);
    if (QWidget *page = m_stack->widget(index)) {
        m_stack->removeWidget(page);
        page->hide();
    }
    m_stack->setCurrentIndex(m_panel->currentIndex());
}

void CFancyTabWidget::setCurrentIndex(int index)
{
    if (m_panel)
        m_panel->setCurrentIndex(index);
    m_stack->setCurrentIndex(index);
}

QWidget *CFancyTabWidget::getWidget(int index) const
{
    return m_stack->widget(index);
}

void CFancyTabWidget::setStyleMode(StyleMode mode)
{
    if (mode != m_styleMode)
        createTabBar(mode);
}

void CFancyTabWidget::setButtonMode(CFancyTabBarPanel::ButtonMode mode)
{
    m_buttonMode = mode;
    if (m_panel)
        m_panel->setButtonMode(mode);
}

void CFancyTabWidget::setTabHeight(int height)
{
    if (m_panel) {
        m_panel->setTabHeight(height);
        m_panel->setFixedHeight(height);
    }
    setStyleSheet(QStringLiteral(" "));
}

int CFancyTabWidget::count() const
{
    return m_panel ? m_panel->count() : 0;
}

int CFancyTabWidget::currentIndex() const
{
    return m_panel ? m_panel->currentIndex() : -1;
}

bool CFancyTabWidget::isTabEnabled(int index) const
{
    return m_panel && m_panel->isTabEnabled(index);
}

void CFancyTabWidget::setTabEnabled(int index, bool enabled)
{
    if (m_panel)
        m_panel->setTabEnabled(index, enabled);
}

QString CFancyTabWidget::tabText(int index) const
{
    return m_panel ? m_panel->tabText(index) : QString();
}

void CFancyTabWidget::setTabText(int index, const QString &text)
{
    if (m_panel)
        m_panel->setTabText(index, text);
}

void CFancyTabWidget::setTabWidth(int width)
{
    if (m_panel)
        m_panel->setTabWidth(width);
}

void CFancyTabWidget::setAutoWidth(bool autoWidth)
{
    if (m_panel)
        m_panel->setAutoWidth(autoWidth);
}

void CFancyTabWidget::setTabsClosable(bool closable)
{
    if (m_panel)
        m_panel->setTabsClosable(closable);
}

bool CFancyTabWidget::tabsClosable() const
{
    return m_panel && m_panel->tabsClosable();
}

void CFancyTabWidget::showMenuButton(bool allowed)
{
    if (m_panel)
        m_panel->showMenuButton(allowed);
}

void CFancyTabWidget::setTabButton(int index, QTabBar::ButtonPosition position, QWidget *widget)
{
    if (m_panel)
        m_panel->setTabButton(index, position, widget);
}

QWidget *CFancyTabWidget::tabButton(int index, QTabBar::ButtonPosition position) const
{
    return m_panel ? m_panel->tabButton(index, position) : nullptr;
}

void CFancyTabWidget::showTab(int index)
{
    if (index >= 0 && index < m_stack->count())
        m_stack->setCurrentIndex(index);
    emit currentChanged(index);
}

void CFancyTabWidget::movedTab(int from, int to)
{
    QWidget *page = m_stack->widget(from);
    if (!page)
        return;
    m_stack->removeWidget(page);
    m_stack->insertWidget(to, page);
}

void CFancyTabWidget::addStackWidget(int index)
{
    auto *page = new QFrame(m_stack);
    page->setLayoutDirection(layoutDirection());
    const int inserted = m_stack->insertWidget(index, page);
    if (inserted < 0)
        return;
    m_stack->setCurrentIndex(inserted);
    emit addedItem(index, page);
}

void CFancyTabWidget::removeStackWidget(int index)
{
    if (QWidget *page = m_stack->widget(index)) {
        m_stack->removeWidget(page);
        page->hide();
    }
}

bool CFancyTabWidget::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange && m_stack) {
        for (int i = 0; i < m_stack->count(); ++i)
            m_stack->widget(i)->setLayoutDirection(layoutDirection());
    }
    return QFrame::event(event);
}

} // namespace Tovalin
