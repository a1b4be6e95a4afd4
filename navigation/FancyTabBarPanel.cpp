/*
 * Shows a row of tabs inside a scroll area and, when the tabs outgrow the panel, adds scroll
 * buttons or a drop-down list, depending on the button mode. The tab bar and the list model run in
 * parallel: row n of the model is tab n, so code that inserts, removes or moves a tab must do the
 * same to the rows. Changes to tabs, mode or panel size go through updateTabWidth(), which decides
 * which buttons show and how wide the strip is. updateMenuTabWidget() relies on that result to
 * scroll the current tab into view in menu mode, so it runs second.
 */
#include "navigation/FancyTabBarPanel.h"

#include "Button/DropDownTextButton.h"
#include "Button/IconPushButton.h"
#include "foundation/DefaultText_p.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/TabBarProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"
#include "navigation/ElidedCaption_p.h"
#include "navigation/TabBar.h"
#include "widgets/ScrollArea.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>

namespace Tovalin {

namespace {
// Must stay equal to the context inside QT_TRANSLATE_NOOP below: the macro only marks the text for
// extraction, and a lookup under another context would not find its translation.
const char kContext[] = "Tovalin::CFancyTabBarPanel";
const char kMenuButtonText[] = QT_TRANSLATE_NOOP("Tovalin::CFancyTabBarPanel", "全部");
} // namespace

// Static, so one caption is shared by all panels.
QString CFancyTabBarPanel::m_menuButtonText = QString::fromUtf8(kMenuButtonText);

namespace {

// Constructing the layout with a parent installs it there, so the parent must not have a layout
// yet; setButtonMode() deletes the old one first for that reason.
QHBoxLayout *newRow(QWidget *parent)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// Only stores the caption. A panel reads it in retranslate(), at construction and on a language
// change, so a button that already exists keeps its text until then.
void CFancyTabBarPanel::setMenuBtnText(const QString &text)
{
    m_menuButtonText = text;
}

CFancyTabBarPanel::CFancyTabBarPanel(QWidget *parent)
    : QFrame(parent)
{
    initSubControl();
    // One row of tabs: a layout with room to spare must not stretch the
    // strip into a slab with the tabs in its middle.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Builds the children first, then wires the signals, and calls setButtonMode() last, because that
// call lays out and measures nearly all of them.
void CFancyTabBarPanel::initSubControl()
{
    m_rightFrame = new QFrame(this);
    m_leftButton = new CIconPushButton(m_rightFrame);
    m_rightButton = new CIconPushButton(m_rightFrame);
    m_addButton = new CIconPushButton(m_rightFrame);
    m_shadow = new CShadowWidget(this, m_rightFrame->windowFlags());
    m_shadow->setWidget(m_rightFrame, 0);
    m_shadow->setShadowMode(CShadowWidget::ShadowSet1);
    m_shadow->setAutoShow(false);
    m_shadow->hide();

    m_bottomBorder = new QFrame(this);
    m_bottomBorder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_menuButton = new CDropDownTextButton(this);
    retranslate();
    m_menuView = new CDropListView(this);
    m_menuView->setBackGroundDelegate(new CBackgroundDelegate(m_menuView));
    m_menuView->setWidthExpand(true, 120, 320);
    m_menuButton->setView(m_menuView);
    m_menuModel = new QStandardItemModel(m_menuView);
    m_menuView->setModel(m_menuModel);

    m_strip = new CScrollArea(this);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget() below hands its ownership to the scroll area.
    m_stripWidget = new QWidget;
    newRow(m_stripWidget);
    m_tabBar = new CTabBar(m_stripWidget);
    // QTabBar's own scroll buttons would let it shrink and scroll inside itself; here it has to
    // keep its full width so that the scroll area can move it.
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setDrawBase(false);
    m_stripWidget->layout()->addWidget(m_tabBar);
    m_strip->setWidgetResizable(true);
    m_strip->setWidget(m_stripWidget);
    // The strip is one row of tabs high; a scroll area's own minimum (room
    // for a vertical scroll bar it never shows) would make it a slab.
    m_strip->setFixedHeight(m_tabBar->tabHeight());

    // Slots run in connection order, so with direct connections a listener to the panel's
    // tabCloseRequested still finds the tab in place, and removeSubTab() takes it out afterwards.
    // A listener must therefore not remove the tab itself, or the tab that moved into its index
    // would go as well.
    connect(m_tabBar, &QTabBar::currentChanged, this, &CFancyTabBarPanel::currentChanged);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, &CFancyTabBarPanel::tabCloseRequested);
    connect(m_tabBar, &QTabBar::tabMoved, this, &CFancyTabBarPanel::tabMoved);
    connect(m_tabBar, &QTabBar::tabBarClicked, this, &CFancyTabBarPanel::tabBarClicked);
    connect(m_tabBar, &QTabBar::tabBarDoubleClicked, this, &CFancyTabBarPanel::tabBarDoubleClicked);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, &CFancyTabBarPanel::removeSubTab);
    connect(m_tabBar, &QTabBar::currentChanged, this, &CFancyTabBarPanel::onCurrentChanged);
    // The list has one row per tab in tab order; a dragged tab takes its row along.
    connect(m_tabBar, &QTabBar::tabMoved, this, &CFancyTabBarPanel::onTabMoved);

    // The object names let style sheets address the parts by #name, so renaming one detaches its
    // rules.
    m_menuButton->setObjectName(QStringLiteral("linkButton"));
    m_menuView->setObjectName(QStringLiteral("menuView"));
    m_leftButton->setObjectName(QStringLiteral("leftButton"));
    m_rightButton->setObjectName(QStringLiteral("rightButton"));
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_strip->setObjectName(QStringLiteral("tabBarWidget"));
    m_rightFrame->setObjectName(QStringLiteral("rightBtnsWidget"));
    m_bottomBorder->setObjectName(QStringLiteral("bottomBorderWidget"));

    // The explicit hide matters for the menu button: updateMenuTabWidget() tests isHidden(). The
    // left button also starts disabled because nothing has been scrolled yet.
    m_leftButton->hide();
    m_leftButton->setEnabled(false);
    m_rightButton->hide();
    m_menuButton->hide();
    connect(m_leftButton, &QPushButton::clicked, this, &CFancyTabBarPanel::onLeftButtonClicked);
    connect(m_rightButton, &QPushButton::clicked, this, &CFancyTabBarPanel::onRightButtonClicked);
    connect(m_addButton, &QPushButton::clicked, this, &CFancyTabBarPanel::onAddButtonClicked);
    connect(m_menuView, &QAbstractItemView::clicked, this, &CFancyTabBarPanel::onItemClicked);

    setButtonMode(RightButtons);
}

// Rebuilds the panel's row for the mode. Deleting a layout leaves its widgets alive as children,
// so the same buttons can be placed again, in the right frame or in the panel itself.
void CFancyTabBarPanel::setButtonMode(ButtonMode mode)
{
    m_buttonMode = mode;
    delete layout();
    QHBoxLayout *row = newRow(this);
    switch (mode) {
    case RightButtons: {
        // Moving a widget to a new parent hides it; updateTabWidth() at the end shows the scroll
        // buttons again if the tabs need them.
        m_leftButton->setParent(m_rightFrame);
        m_rightButton->setParent(m_rightFrame);
        delete m_rightFrame->layout();
        QHBoxLayout *buttons = newRow(m_rightFrame);
        buttons->addWidget(m_leftButton);
        buttons->addWidget(m_rightButton);
        buttons->addWidget(m_addButton);
        m_rightFrame->show();
        m_addButton->show();
        row->addWidget(m_strip);
        row->addWidget(m_rightFrame);
        row->addWidget(m_bottomBorder);
        break;
    }
    case MenuButton:
        m_rightFrame->hide();
        m_addButton->hide();
        m_leftButton->hide();
        m_rightButton->hide();
        m_shadow->hide();
        row->addWidget(m_strip);
        row->addWidget(m_bottomBorder);
        row->addWidget(m_menuButton);
        break;
    // Side buttons: the scroll buttons leave the right frame and enclose the strip, one at each
    // end of the row.
    default:
        m_rightFrame->hide();
        m_addButton->hide();
        m_shadow->hide();
        m_leftButton->setParent(this);
        m_rightButton->setParent(this);
        row->addWidget(m_leftButton);
        row->addWidget(m_strip);
        row->addWidget(m_bottomBorder);
        row->addWidget(m_rightButton);
        break;
    }
    if (mode != MenuButton)
        m_menuButton->hide();
    // Must come last, since it measures the widgets as the new row has them.
    updateTabWidth();
}

int CFancyTabBarPanel::addTab(const QString &text)
{
    return insertTab(-1, QIcon(), text);
}

int CFancyTabBarPanel::addTab(const QIcon &icon, const QString &text)
{
    return insertTab(-1, icon, text);
}

int CFancyTabBarPanel::insertTab(int index, const QString &text)
{
    return insertTab(index, QIcon(), text);
}

// The other overloads end up here. An index out of range, such as the -1 from addTab(), appends,
// and the value returned is the position the tab really got.
int CFancyTabBarPanel::insertTab(int index, const QIcon &icon, const QString &text)
{
    const int added = m_tabBar->insertTab(index, icon, text);
    if (added >= 0) {
        // One row per tab, whatever the mode, so rows and tabs share indices.
        m_menuModel->insertRow(added, new QStandardItem(text));
        // Null unless the bar put a close button on the right side. The size is applied only here,
        // at insertion.
        if (QWidget *close = m_tabBar->tabButton(added, QTabBar::RightSide)) {
            const int side = CTabBarProperty::Instance().m_tabCloseWidth;
            close->resize(side, side);
            close->setToolTip(QString());
        }
        // The tab was inserted with its full text; this shortens the caption if needed, adds the
        // tool tip and updates the widths.
        setTabText(added, text);
    }
    m_rightButton->setEnabled(true);
    return added;
}

void CFancyTabBarPanel::removeTab(int index)
{
    if (index < 0 || index >= m_tabBar->count())
        return;
    m_tabBar->removeTab(index);
    m_menuModel->removeRow(index);
    updateTabWidth();
    updateMenuTabWidget();
}

int CFancyTabBarPanel::count() const
{
    return m_tabBar->count();
}

int CFancyTabBarPanel::currentIndex() const
{
    return m_tabBar->currentIndex();
}

void CFancyTabBarPanel::setCurrentIndex(int index)
{
    m_tabBar->setCurrentIndex(index);
}

bool CFancyTabBarPanel::isTabEnabled(int index) const
{
    return m_tabBar->isTabEnabled(index);
}

// The list row follows the tab, and onItemClicked() ignores rows that are not enabled, so a
// disabled tab cannot be picked from the list either.
void CFancyTabBarPanel::setTabEnabled(int index, bool enabled)
{
    m_tabBar->setTabEnabled(index, enabled);
    if (QStandardItem *item = m_menuModel->item(index))
        item->setEnabled(enabled);
}

// Returns the caption as the bar holds it, which may be the shortened one from setTabText(); the
// full text is in the list row.
QString CFancyTabBarPanel::tabText(int index) const
{
    return m_tabBar->tabText(index);
}

// The tab gets the shortened caption while the list row keeps the full text. The new caption can
// change the tab's width, so both updates follow.
void CFancyTabBarPanel::setTabText(int index, const QString &text)
{
    if (index < 0 || index >= m_tabBar->count())
        return;
    const QString shown = ellipsisText(text);
    m_tabBar->setTabText(index, shown);
    if (shown != text)
        m_tabBar->setTabToolTip(index, text);
    if (QStandardItem *item = m_menuModel->item(index))
        item->setText(text);
    updateTabWidth();
    updateMenuTabWidget();
}

bool CFancyTabBarPanel::tabsClosable() const
{
    return m_tabBar->tabsClosable();
}

// Closable tabs get two thirds of the usual text padding on the left: a padding of 12 gives 2 * 12
// / 3 = 8 pixels. The side is written into the sheet text, so event() calls this again when the
// layout direction changes.
void CFancyTabBarPanel::applyTabBarSheet()
{
    if (!m_tabBar->tabsClosable()) {
        m_tabBar->setStyleSheet(QString());
        return;
    }
    QString padding = QStringLiteral("Tovalin--CTabBar::tab{padding-left:%1px;}")
                          .arg(2 * CTabBarProperty::Instance().m_tabTextPadding / 3);
    if (isRightToLeft())
        TransLayoutDirection(padding);
    m_tabBar->setStyleSheet(QStringLiteral("Tovalin--CTabBar::tab:selected{padding-top:0px;}") + padding);
}

// Set this before adding tabs: insertTab() sizes the close button and setTabText() shortens the
// caption according to the setting in force at that moment.
void CFancyTabBarPanel::setTabsClosable(bool closable)
{
    m_tabBar->setTabsClosable(closable);
    applyTabBarSheet();
}

void CFancyTabBarPanel::setTabButton(int index, QTabBar::ButtonPosition position, QWidget *widget)
{
    m_tabBar->setTabButton(index, position, widget);
}

QWidget *CFancyTabBarPanel::tabButton(int index, QTabBar::ButtonPosition position) const
{
    return m_tabBar->tabButton(index, position);
}

// The strip's height was fixed at construction, so it has to follow the bar. The scroll buttons
// follow only in side mode; choose the mode first, as setButtonMode() sets no heights.
void CFancyTabBarPanel::setTabHeight(int height)
{
    m_tabBar->setTabHeight(height);
    m_strip->setFixedHeight(height);
    m_menuButton->setFixedHeight(height);
    if (m_buttonMode == SideButtons) {
        m_leftButton->setFixedHeight(height);
        m_rightButton->setFixedHeight(height);
    }
}

// Captions that are already set are not shortened again, so choose the width before adding tabs;
// the same goes for setAutoWidth().
void CFancyTabBarPanel::setTabWidth(int width)
{
    m_tabBar->setTabWidth(width);
}

void CFancyTabBarPanel::setAutoWidth(bool autoWidth)
{
    m_tabBar->setAutoWidth(autoWidth);
}

// An automatic width is capped at 192 pixels. With a text padding of 12, padding is 24: a
// 100-pixel text gets 124 and stays whole, while a 200-pixel text gets 192, exceeds the 168 left
// for it and is shortened. Its room is then 178 pixels, or 152 on a closable tab whose close
// button takes 16.
QString CFancyTabBarPanel::ellipsisText(const QString &text) const
{
    const QFontMetricsF metrics(m_tabBar->font());
#if QT_VERSION >= QT_VERSION_CHECK(5, 11, 0)
    const qreal width = metrics.horizontalAdvance(text);
#else
    const qreal width = metrics.width(text);
#endif
    const CTabBarProperty &property = CTabBarProperty::Instance();
    const qreal padding = 2 * property.m_tabTextPadding;
    const qreal available = m_tabBar->autoWidth() ? qMin(192.0, width + padding) : qreal(m_tabBar->tabWidth());
    if (width > available - padding) {
        // A closable tab gives its close button and the caption's left
        // padding their room; elided wider, the caption runs out of the tab
        // at both ends.
        const qreal room = m_tabBar->tabsClosable() ? available - padding - property.m_tabCloseWidth
                                                    : available + 10 - padding;
        return CaptionInOwnDirection(text, metrics.elidedText(text, Qt::ElideRight, room));
    }
    return text;
}

// Drops the frame's left border while there are tabs. Like the tab sheet it names a side, so it
// has to be rebuilt when the layout direction changes.
void CFancyTabBarPanel::applyRightFrameSheet()
{
    QString sheet = m_tabBar->count() > 0 ? QStringLiteral("border-left-width:0px;") : QString();
    if (isRightToLeft())
        TransLayoutDirection(sheet);
    m_rightFrame->setStyleSheet(sheet);
}

void CFancyTabBarPanel::updateTabWidth()
{
    // A hidden QTabBar does not tell its layout that its hint changed.
    m_tabBar->updateGeometry();
    // Brings the bar to its size hint, so width() below is the total of all tabs and not what the
    // layout last assigned.
    m_tabBar->adjustSize();
    const int tabs = m_tabBar->width();
    const int panel = width();
    bool innerFixed = true;
    switch (m_buttonMode) {
    case RightButtons:
        applyRightFrameSheet();
        // The add button needs its place too. In a 400-pixel panel with a 28-pixel add button, 380
        // pixels of tabs exceed 372, so the scroll buttons appear; if the frame then measures 84,
        // the strip gets 316 and the 380-pixel content scrolls inside it.
        if (m_tabBar->count() > 0 && tabs > panel - m_addButton->width()) {
            m_leftButton->show();
            m_rightButton->show();
            m_shadow->show();
            m_rightFrame->raise();
            // Must follow the show() calls, because a layout leaves hidden buttons out of its
            // size.
            m_rightFrame->adjustSize();
            // In a panel narrower than the frame the strip keeps its last width, as a negative one
            // is not valid. The other modes check the same way.
            if (panel - m_rightFrame->width() >= 0)
                m_strip->setFixedWidth(panel - m_rightFrame->width());
        } else {
            m_leftButton->hide();
            m_rightButton->hide();
            m_shadow->hide();
            m_strip->setFixedWidth(tabs);
        }
        break;
    case MenuButton:
        if (m_tabBar->count() > 0 && tabs > panel && m_menuButtonAllowed) {
            m_menuButton->show();
            if (panel - m_menuButton->width() >= 0)
                m_strip->setFixedWidth(panel - m_menuButton->width());
        } else if (m_tabBar->count() > 0 && tabs > panel) {
            m_menuButton->hide();
            // Tabs past the panel's edge are cut off.
            m_strip->setFixedWidth(panel);
            // Content as wide as the strip leaves nothing to scroll; innerFixed keeps the last
            // step from widening it to the full tab width again.
            m_stripWidget->setFixedWidth(panel);
            innerFixed = false;
        } else {
            m_menuButton->hide();
            m_strip->setFixedWidth(tabs);
        }
        break;
    default:
        if (m_tabBar->count() > 0 && tabs > panel) {
            m_leftButton->show();
            m_rightButton->show();
            const int room = panel - m_leftButton->width() - m_rightButton->width();
            if (room >= 0)
                m_strip->setFixedWidth(room);
        } else {
            m_leftButton->hide();
            m_rightButton->hide();
            m_strip->setFixedWidth(tabs);
        }
        break;
    }
    if (innerFixed)
        m_stripWidget->setFixedWidth(tabs);
}

// Scrolls so that the current tab sits near the middle. With 400 pixels available and ten
// 100-pixel tabs, current tab 5 walks back to tab 3, where the sum of 300 passes the half of 200.
// Tab 6 then fills the 400, and the bar scrolls to 300, showing tabs 3 to 6.
void CFancyTabBarPanel::updateMenuTabWidget()
{
    // isHidden() reports an explicit hide, not whether the button is on screen, so this also works
    // before the panel is shown. A hidden button means there is no list to make room for.
    if (m_buttonMode != MenuButton || m_menuButton->isHidden())
        return;
    const int current = m_tabBar->currentIndex();
    if (current < 0)
        return;
    const int available = width() - m_menuButton->width();
    const int half = available / 2;
    int sum = 0;
    // Stays -1 when the tabs up to the current one do not pass the half; the loop below then adds
    // nothing and the strip scrolls to its start.
    int first = -1;
    for (int i = current; i >= 0; --i) {
        sum += m_tabBar->tabRect(i).width();
        if (sum > half) {
            first = i;
            break;
        }
    }
    int i = current + 1;
    for (; i < m_tabBar->count() && sum < available; ++i)
        sum += m_tabBar->tabRect(i).width();
    QScrollBar *bar = m_strip->horizontalScrollBar();
    // Tabs remain to the right of the filled width. Otherwise the current tab is close to the end:
    // with tab 8 of the example the walk uses up tab 9, and the strip goes to its maximum.
    if (sum >= available && i <= m_tabBar->count() - 1) {
        int before = 0;
        for (int j = 0; j < first; ++j)
            before += m_tabBar->tabRect(j).width();
        bar->setValue(before);
    } else {
        bar->setValue(bar->maximum());
    }
}

// Selects the matching list row and, outside menu mode, scrolls just far enough to show the whole
// tab. Index -1 arrives when no tab is left.
void CFancyTabBarPanel::onCurrentChanged(int index)
{
    if (index >= 0)
        m_menuView->setCurrentIndex(m_menuModel->index(index, 0));
    if (m_buttonMode == MenuButton || index < 0)
        return;
    QScrollBar *bar = m_strip->horizontalScrollBar();
    const int barWidth = m_tabBar->width();
    // Both edges are distances from the reading start, the way the scroll value counts. In a
    // 300-pixel right-to-left bar a tab at x 200 to 299 has near edge 300 - 299 - 1 = 0 and far
    // edge 300 - 200 = 100.
    auto nearEdge = [&](int i) {
        const QRect r = m_tabBar->tabRect(i);
        return isRightToLeft() ? barWidth - r.right() - 1 : r.left();
    };
    auto farEdge = [&](int i) {
        const QRect r = m_tabBar->tabRect(i);
        return isRightToLeft() ? barWidth - r.left() : r.right() + 1;
    };
    const int strip = m_strip->width();
    const int value = bar->value();
    if (value > nearEdge(index)) {
        bar->setValue(nearEdge(index));
        if (index == 0)
            m_leftButton->setEnabled(false);
    } else if (strip + value < farEdge(index)) {
        // With a 300-pixel strip at value 0, a tab ending at 400 scrolls to 100, so its end meets
        // the strip's end.
        bar->setValue(farEdge(index) - strip);
        if (index == m_tabBar->count() - 1)
            m_rightButton->setEnabled(false);
    }
    // Read again because the scroll bar clamps what it is given. The two button states set from it
    // replace those set above.
    const int now = bar->value();
    m_leftButton->setEnabled(nearEdge(0) < now);
    m_rightButton->setEnabled(strip + now < farEdge(m_tabBar->count() - 1));
}

// Taking the row out first makes the target the final position, as with the tab: moving A in A B C
// from 0 to 2 leaves B C, and inserting at 2 gives B C A. The items themselves move, so text and
// enabled state stay with them.
void CFancyTabBarPanel::onTabMoved(int from, int to)
{
    const QList<QStandardItem *> row = m_menuModel->takeRow(from);
    if (!row.isEmpty())
        m_menuModel->insertRow(to, row);
}

// Goes back one strip width. From 500 with a 300-pixel strip the first click gives 200; the next
// would give -100, so it stops at the minimum and the button is disabled.
void CFancyTabBarPanel::onLeftButtonClicked()
{
    m_rightButton->setEnabled(true);
    QScrollBar *bar = m_strip->horizontalScrollBar();
    int value = bar->value();
    if (m_buttonMode != MenuButton)
        value -= m_strip->width();
    if (value <= bar->minimum()) {
        value = bar->minimum();
        m_leftButton->setEnabled(false);
    }
    bar->setValue(value);
}

// Mirrors onLeftButtonClicked(): one strip width forward, stopping at the maximum, where the
// button is disabled.
void CFancyTabBarPanel::onRightButtonClicked()
{
    m_leftButton->setEnabled(true);
    QScrollBar *bar = m_strip->horizontalScrollBar();
    int value = bar->value();
    if (m_buttonMode != MenuButton)
        value += m_strip->width();
    if (value >= bar->maximum()) {
        value = bar->maximum();
        m_rightButton->setEnabled(false);
    }
    bar->setValue(value);
}

void CFancyTabBarPanel::onAddButtonClicked()
{
    // The number comes from the count before the insertion, so the fourth tab is named Tab4.
    const int index = insertTab(-1, QIcon(), QStringLiteral("Tab%1").arg(m_tabBar->count() + 1));
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
    // insertTab() has already updated the widths, so a visible right button means the strip
    // overflows and must scroll to show the new tab.
    if (m_rightButton->isVisible())
        m_strip->horizontalScrollBar()->setValue(m_strip->horizontalScrollBar()->maximum());
    m_leftButton->setEnabled(true);
    m_rightButton->setEnabled(false);
    // Emitted last, when the tab is current and has its list row, so a listener can rename it
    // through setTabText().
    if (index >= 0)
        emit addedItem(index);
}

// Unlike removeTab(), it chooses the successor: closing current tab 2 selects tab 1 first. For tab
// 0 the qMax keeps index 0, and QTabBar picks the next tab on removal.
void CFancyTabBarPanel::removeSubTab(int index)
{
    if (index < 0 || index >= m_tabBar->count())
        return;
    if (index == m_tabBar->currentIndex())
        m_tabBar->setCurrentIndex(qMax(index - 1, 0));
    m_tabBar->removeTab(index);
    m_menuModel->removeRow(index);
    updateTabWidth();
}

void CFancyTabBarPanel::onItemClicked(QModelIndex index)
{
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    m_tabBar->setCurrentIndex(index.row());
    // In menu mode onCurrentChanged() returns before it scrolls, so the picked tab is brought into
    // view here.
    updateMenuTabWidget();
    emit tabBarClicked(index.row());
}

// Both sheets have a side written into their text, so a direction change means building them
// again.
bool CFancyTabBarPanel::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        if (m_tabBar->tabsClosable())
            applyTabBarSheet();
        if (m_buttonMode == RightButtons)
            applyRightFrameSheet();
    }
    return QFrame::event(event);
}

void CFancyTabBarPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // This order matters: the width update decides whether the menu button shows, and the
    // scrolling step tests that.
    updateTabWidth();
    updateMenuTabWidget();
}

void CFancyTabBarPanel::retranslate()
{
    m_menuButton->setText(DefaultText(kContext, kMenuButtonText, m_menuButtonText));
}

// Sets the caption again when the application's language changes at run time.
void CFancyTabBarPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
