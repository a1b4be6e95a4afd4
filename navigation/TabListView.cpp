/*
 * Keeps the tabs as rows of a standard item model and animates the widget's own geometry between a
 * collapsed and an expanded width. Entering the list starts a single-shot timer, whose timeout
 * runs the animation forward; leaving stops the timer and runs the animation backward.
 * SetStableHeight supplies both end rectangles, and adding a text wider than any before calls it
 * again with the new width.
 */
#include "navigation/TabListView.h"

#include "navigation/TabItemDelegate.h"
#include "widgets/ScrollBarDelegate.h"

#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>

namespace Tovalin {

namespace {
const int kCollapsedWidth = 48;
// Icon strip, gap and right margin around a tab text of the expanded list.
const int kTextExtra = 118;
} // namespace

CTabListView::CTabListView(QWidget *parent)
    : QListView(parent)
    , m_animation(new QPropertyAnimation(this, "geometry", this))
    , m_model(new QStandardItemModel(this))
    , m_hoverTimer(new QTimer(this))
{
    resize(kCollapsedWidth, kCollapsedWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CTabItemDelegate(this));
    setModel(m_model);
    m_animation->setDuration(300);
    m_hoverTimer->setInterval(400);
    m_hoverTimer->setSingleShot(true);
    connect(m_hoverTimer, &QTimer::timeout, this, &CTabListView::OnHoverTimeout);
    new CScrollBarDelegate(this);
}

void CTabListView::AddTab(const QString &icon, const QString &selectedIcon, const QString &text)
{
    addTab(icon, selectedIcon, text, -1);
}

void CTabListView::InsertTab(const QString &icon, const QString &selectedIcon, const QString &text, int row)
{
    // addTab takes -1 to mean append, so a negative row is refused here before it could be read
    // that way. A row equal to the row count passes and adds the tab at the end.
    if (row < 0) {
        qWarning("CTabListView::InsertTab: row %d out of range", row);
        return;
    }
    addTab(icon, selectedIcon, text, row);
}

void CTabListView::addTab(const QString &icon, const QString &selectedIcon, const QString &text, int row)
{
    if (row > m_model->rowCount()) {
        qWarning("CTabListView::InsertTab: row %d out of range", row);
        return;
    }
    auto *item = new QStandardItem;
    item->setData(text, CTabItemDelegate::TextRole);
    item->setData(icon, CTabItemDelegate::IconRole);
    item->setData(selectedIcon, CTabItemDelegate::SelectedIconRole);
    if (row < 0)
        m_model->appendRow(item);
    else
        m_model->insertRow(row, item);
    if (m_model->rowCount() == 1)
        setCurrentIndex(m_model->index(0, 0));

    QFont font;
    font.setPointSizeF(9.75);
    // The expanded width only grows: a text 130 wide needs 130 + 118 = 248 and replaces the
    // default 230, while one 100 wide needs 218 and changes nothing.
    const int candidate = QFontMetrics(font).horizontalAdvance(text) + kTextExtra;
    if (candidate > m_expandWidth) {
        m_expandWidth = candidate;
        SetStableHeight(height());
    }
}

QModelIndexList CTabListView::findTabs(const QString &text) const
{
    return m_model->match(m_model->index(0, 0), CTabItemDelegate::TextRole, text, -1,
                          Qt::MatchExactly | Qt::MatchRecursive);
}

void CTabListView::RemoveTab(const QString &text)
{
    if (m_model->rowCount() == 0)
        return;
    QModelIndexList hits = findTabs(text);
    // Removes every tab with this text. Each removal shifts the rows below it, so the indexes are
    // looked up again, and the loop ends on an empty model because findTabs needs a first row to
    // start from.
    while (!hits.isEmpty()) {
        m_model->removeRow(hits.first().row());
        if (m_model->rowCount() == 0)
            break;
        hits = findTabs(text);
    }
}

void CTabListView::SetCurrentTab(int row)
{
    setCurrentIndex(m_model->index(row, 0));
}

QRect CTabListView::GetTabGlobalGeometry(const QString &text) const
{
    const QModelIndexList hits = m_model->rowCount() ? findTabs(text) : QModelIndexList();
    // The text must name exactly one tab; no match and several matches both give the -1 rectangle.
    if (hits.size() != 1)
        return QRect(-1, -1, -1, -1);
    const QRect rect = visualRect(hits.first());
    return QRect(mapToGlobal(rect.topLeft()), rect.size());
}

void CTabListView::SetStableHeight(int height)
{
    resize(kCollapsedWidth, height);
    m_animation->setStartValue(QRect(0, 0, kCollapsedWidth, height));
    m_animation->setEndValue(QRect(0, 0, m_expandWidth, height));
}

void CTabListView::enterEvent(QEvent *event)
{
    QListView::enterEvent(event);
    m_hoverTimer->start();
}

void CTabListView::OnHoverTimeout()
{
    // Without SetStableHeight there is nothing to animate between.
    if (!m_animation->startValue().isValid())
        return;
    m_animation->setDirection(QAbstractAnimation::Forward);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CTabListView::leaveEvent(QEvent *event)
{
    QListView::leaveEvent(event);
    if (m_hoverTimer->isActive())
        m_hoverTimer->stop();
    if (!m_animation->startValue().isValid())
        return;
    // A running animation turns round at its current frame through setDirection, since start does
    // nothing while it runs. A stopped one at full width starts from its end value.
    if (m_animation->state() == QAbstractAnimation::Running || width() == m_expandWidth) {
        m_animation->setDirection(QAbstractAnimation::Backward);
        m_animation->start(QAbstractAnimation::KeepWhenStopped);
    }
}

} // namespace Tovalin
