/*
 * Keeps a two-level list of anchors in one column and draws the line that joins their dots. An
 * anchor reports its selection through selectAchor to on_selectAnchor, which deselects the others,
 * opens or closes groups, resizes the bar and then emits anchorSelected. m_groups holds the order,
 * and the indexes stored in the anchors must equal their positions there, so the insert methods
 * renumber the later ones. Width and height are computed from the titles and the open groups, and
 * a new width reaches the anchors through resizeEvent.
 */
#include "navigation/AnchorBar.h"

#include "foundation/AnchorProperty.h"
#include "foundation/DropProperty.h"
#include "foundation/ScreenUtils.h"
#include "navigation/Anchor.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {
// Has to equal the fixed height of CAnchor, as the bar's height is counted in rows and not read
// from the anchors.
const int kRowHeight = 36;
const int kMinWidth = 120;
const int kMaxWidth = 320;
} // namespace

// Second-level anchors of a group are shown and hidden together, so the first one speaks for all.
// isHidden, unlike isVisible, gives the right answer even before the bar itself is shown. An empty
// group counts as closed.
bool CAnchorBar::Group::isExpanded() const
{
    return !seconds.isEmpty() && !seconds.first()->isHidden();
}

CAnchorBar::CAnchorBar(QWidget *parent)
    : QFrame(parent)
    , m_selection(new Selection)
{
    setAutoFillBackground(true);
    m_restingSheet = CAnchor::restingStyleSheet();
    setStyleSheet(m_restingSheet);
}

CAnchorBar::~CAnchorBar()
{
    // The shadow frame is created under the bar's parent, so the bar deletes it here; the QPointer
    // is null if it went earlier. The anchors are child widgets and left to Qt, so only the Group
    // records are freed.
    delete m_shadow.data();
    qDeleteAll(m_groups);
    delete m_selection;
}

CAnchor *CAnchorBar::createAnchor(AnchorLevel level, int first, int second, const QString &title)
{
    auto *anchor = new CAnchor(level, this);
    anchor->setIndexes(first, second);
    anchor->setTitle(title);
    anchor->setPackUp(m_packUp);
    connect(anchor, &CAnchor::selectAchor, this, &CAnchorBar::on_selectAnchor);
    // The bar may keep its width when an anchor is added, and then no resizeEvent would fit the
    // new one.
    if (width() > 0)
        anchor->fitToWidth(width());
    return anchor;
}

// Gives null for an index out of range, which lets the callers ignore such a request. For the
// first level, second is not looked at.
CAnchor *CAnchorBar::anchorAt(AnchorLevel level, int first, int second) const
{
    if (first < 0 || first >= m_groups.size())
        return nullptr;
    const Group *group = m_groups.at(first);
    if (level == AnchorFirstLevel)
        return group->first;
    return second >= 0 && second < group->seconds.size() ? group->seconds.at(second) : nullptr;
}

void CAnchorBar::addFirstAnchor(const QString &title)
{
    insertFirstAnchor(m_groups.size(), title);
}

void CAnchorBar::insertFirstAnchor(int first, const QString &title)
{
    if (first < 0 || first > m_groups.size())
        return;
    // The later groups move down by one. Inserting at 1 among three groups turns groups 1 and 2
    // into 2 and 3, and a selection in group 2 moves to 3 with them.
    for (int i = first; i < m_groups.size(); ++i) {
        Group *group = m_groups.at(i);
        group->first->setIndexes(i + 1, -1);
        for (CAnchor *anchor : qAsConst(group->seconds))
            anchor->setIndexes(i + 1, anchor->secondIndex());
    }
    if (m_selection->anchor && m_selection->first >= first)
        ++m_selection->first;
    auto *group = new Group;
    group->first = createAnchor(AnchorFirstLevel, first, -1, title);
    // The group has to be in m_groups before placeInLayout, which finds the row by walking that
    // list.
    m_groups.insert(first, group);
    placeInLayout(group->first);
    setAnchorBarHeight();
    setAnchorBarWidth();
}

void CAnchorBar::addSecondAnchor(int first, const QString &title)
{
    if (first < 0 || first >= m_groups.size())
        return;
    insertSecondAnchor(first, m_groups.at(first)->seconds.size(), title);
}

void CAnchorBar::insertSecondAnchor(int first, int second, const QString &title)
{
    if (first < 0 || first >= m_groups.size())
        return;
    Group *group = m_groups.at(first);
    // Appending comes through here from addSecondAnchor; a host inserts only
    // before an existing anchor.
    if (second < 0 || second > group->seconds.size())
        return;
    for (int j = second; j < group->seconds.size(); ++j)
        group->seconds.at(j)->setIndexes(first, j + 1);
    if (m_selection->anchor && m_selection->level == AnchorSecondLevel && m_selection->first == first
        && m_selection->second >= second)
        ++m_selection->second;
    CAnchor *anchor = createAnchor(AnchorSecondLevel, first, second, title);
    // A new anchor joins its group's state: hidden while the group is closed.
    const bool expanded = group->isExpanded();
    // The open state is read before this step because an anchor inserted at 0 becomes the very one
    // isExpanded looks at.
    group->seconds.insert(second, anchor);
    // Hiding the anchor explicitly before it joins the layout matters: Qt would otherwise show a
    // widget added to the layout of a visible parent.
    anchor->setVisible(expanded);
    setAnchorBarHeight();
    setAnchorBarWidth();
    placeInLayout(anchor);
}

void CAnchorBar::setFirstLevelTilte(int first, const QString &title)
{
    if (CAnchor *anchor = anchorAt(AnchorFirstLevel, first, -1)) {
        anchor->setTitle(title);
        setAnchorBarWidth();
    }
}

void CAnchorBar::setSecondLevelTilte(int first, int second, const QString &title)
{
    if (CAnchor *anchor = anchorAt(AnchorSecondLevel, first, second)) {
        anchor->setTitle(title);
        setAnchorBarWidth();
    }
}

void CAnchorBar::selectAnchor(AnchorLevel level, int first, int second)
{
    if (CAnchor *anchor = anchorAt(level, first, second))
        anchor->select();
}

void CAnchorBar::setDisable(int first, bool disable)
{
    if (CAnchor *anchor = anchorAt(AnchorFirstLevel, first, -1))
        anchor->setDisabledFlag(disable);
}

void CAnchorBar::setDisable(int first, int second, bool disable)
{
    if (CAnchor *anchor = anchorAt(AnchorSecondLevel, first, second))
        anchor->setDisabledFlag(disable);
}

void CAnchorBar::on_selectAnchor(AnchorLevel anchorLevel, int nFirstIndex, int nSecondIndex)
{
    CAnchor *selected = anchorAt(anchorLevel, nFirstIndex, nSecondIndex);
    if (!selected)
        return;
    m_selection->anchor = selected;
    m_selection->level = anchorLevel;
    m_selection->first = nFirstIndex;
    m_selection->second = nSecondIndex;

    const Group *own = m_groups.at(nFirstIndex);
    for (int i = 0; i < m_groups.size(); ++i) {
        Group *group = m_groups.at(i);
        // The chosen group is shown in full. Picking its second-level anchor 2 deselects the
        // first-level anchor and the siblings; picking the first-level one deselects the whole
        // second level.
        if (i == nFirstIndex) {
            if (anchorLevel == AnchorSecondLevel)
                group->first->deselect();
            for (int j = 0; j < group->seconds.size(); ++j) {
                CAnchor *anchor = group->seconds.at(j);
                if (anchorLevel == AnchorFirstLevel || j != nSecondIndex)
                    anchor->deselect();
                anchor->show();
            }
            continue;
        }
        group->first->deselect();
        for (CAnchor *anchor : qAsConst(group->seconds)) {
            anchor->deselect();
            // A first-level anchor without a group leaves the others open.
            if (anchorLevel == AnchorSecondLevel || !own->seconds.isEmpty())
                anchor->hide();
        }
    }
    // The height depends on which anchors the loop has shown or hidden, so it comes after it, and
    // before the signal, so that a slot finds the bar at its new height.
    setAnchorBarHeight();
    emit anchorSelected(anchorLevel, nFirstIndex, nSecondIndex);
    update();
}

// Counts hidden anchors too, since they keep their place in the layout. If group 0 has two
// second-level anchors, the first-level anchor of group 1 is at 1 + 2 = 3.
int CAnchorBar::layoutPosition(const CAnchor *anchor) const
{
    int position = 0;
    for (const Group *group : qAsConst(m_groups)) {
        if (group->first == anchor)
            return position;
        ++position;
        for (const CAnchor *second : group->seconds) {
            if (second == anchor)
                return position;
            ++position;
        }
    }
    return -1;
}

void CAnchorBar::placeInLayout(CAnchor *anchor)
{
    // One new anchor goes into its place; the column is built only once.
    auto *column = qobject_cast<QVBoxLayout *>(layout());
    if (!column) {
        setAnchorsLayout();
        return;
    }
    column->insertWidget(layoutPosition(anchor), anchor);
}

void CAnchorBar::setAnchorsLayout()
{
    delete layout();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);
    for (const Group *group : qAsConst(m_groups)) {
        column->addWidget(group->first);
        for (CAnchor *anchor : group->seconds)
            column->addWidget(anchor);
    }
}

void CAnchorBar::setAnchorBarHeight()
{
    int height = 0;
    for (const Group *group : qAsConst(m_groups)) {
        height += kRowHeight;
        if (group->isExpanded())
            height += kRowHeight * group->seconds.size();
    }
    // 24 is the layout's top and bottom margin of 12 each. Three groups, one of them open over two
    // anchors, give 5 * 36 + 24 = 204.
    setFixedHeight(height + 24);
}

void CAnchorBar::setAnchorBarWidth()
{
    if (m_groups.isEmpty())
        return;
    // Polishing the anchor, not only its title, lets a sheet the anchor
    // takes later (a selection before the bar is shown) repolish the title.
    CAnchor *sample = m_groups.first()->first;
    sample->ensurePolished();
    QFont font = sample->titleLabel()->font();
    // All titles are measured in one weight whatever their state, so the width does not shift when
    // the selection moves.
    font.setWeight(QFont::DemiBold);
    int widest = 0;
    for (const Group *group : qAsConst(m_groups)) {
        widest = qMax(widest, titleWidth(group->first->title(), font) + 12);
        for (const CAnchor *anchor : group->seconds)
            widest = qMax(widest, titleWidth(anchor->title(), font) + 28);
    }
    // 53 is two margins of 20, the 11 pixels kept for the dot and 2 to spare. A first-level title
    // of 100 pixels gives 100 + 12 + 53 = 165, of which fitToWidth leaves 102 to the title. Titles
    // too long for the upper bound are elided by their anchor.
    setFixedWidth(qBound(kMinWidth, widest + 53, kMaxWidth));
}

int CAnchorBar::titleWidth(const QString &title, const QFont &font)
{
    // Renamed titles would otherwise pile up.
    if (font != m_titleWidthFont || m_titleWidths.size() > 1024) {
        m_titleWidths.clear();
        m_titleWidthFont = font;
    }
    auto it = m_titleWidths.constFind(title);
    if (it == m_titleWidths.constEnd())
        it = m_titleWidths.insert(title, QFontMetrics(font).horizontalAdvance(title));
    return it.value();
}

void CAnchorBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    for (const Group *group : qAsConst(m_groups)) {
        group->first->fitToWidth(width());
        for (CAnchor *anchor : group->seconds)
            anchor->fitToWidth(width());
    }
    // A mask does not grow with the widget, so each resize needs a new one.
    setMask(RoundedRect(rect(), CDropProperty::Instance().m_dropRadius));
}

bool CAnchorBar::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange) {
        // The resting sheet follows the theme's colours while it is the
        // bar's own. Setting it sends another style change, which finds it set.
        if (styleSheet() == m_restingSheet) {
            const QString resting = CAnchor::restingStyleSheet();
            if (resting != m_restingSheet) {
                m_restingSheet = resting;
                setStyleSheet(resting);
            }
        }
        QPalette palette = this->palette();
        const QColor background = CAnchorProperty::Instance().m_anchorBackGroundColor;
        palette.setBrush(QPalette::Active, QPalette::Window, background);
        palette.setBrush(QPalette::Inactive, QPalette::Window, background);
        setPalette(palette);
        // An anchor in a special state carries the theme's colours in a sheet of its own, which
        // has to be rebuilt as well.
        for (const Group *group : qAsConst(m_groups)) {
            group->first->on_LoadStateStyle();
            for (CAnchor *anchor : group->seconds)
                anchor->on_LoadStateStyle();
        }
    }
    return QFrame::event(event);
}

void CAnchorBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_groups.size() < 2)
        return;
    QPainter painter(this);
    QPen pen(CAnchorProperty::Instance().m_anchorBarLineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const QRectF head = m_groups.first()->first->geometry();
    // 26.5 is the row's margin of 20 plus 6.5, the centre of the selected anchor's circle (1 + 11
    // / 2).
    const qreal x = layoutDirection() == Qt::RightToLeft ? head.width() - 20 - 5.5 : head.left() + 26.5;
    auto line = [&](qreal from, qreal to) { painter.drawLine(QPointF(x, from), QPointF(x, to)); };

    const CAnchor *selectedSecond = m_selection->level == AnchorSecondLevel ? m_selection->anchor : nullptr;
    bool split = false;
    qreal lastTop = 0;
    // Each pass joins one first-level anchor to the next. A segment starts 24.5 below the top of
    // an unselected anchor and ends 11.5 below the next one's: tops at 12 and 48 give a line from
    // 36.5 to 59.5. At a selected anchor the values are 26.5 and 9.5, which leaves room for its
    // larger circle.
    for (int k = 1; k < m_groups.size(); ++k) {
        const Group *previous = m_groups.at(k - 1);
        const CAnchor *a = previous->first;
        const CAnchor *b = m_groups.at(k)->first;
        const qreal aTop = a->geometry().top();
        const qreal bTop = b->geometry().top();
        lastTop = bTop;
        split = false;
        if (a->isSelected()) {
            line(aTop + 26.5, bTop + 11.5);
        } else if (selectedSecond && previous->seconds.contains(const_cast<CAnchor *>(selectedSecond))) {
            // The selected second-level anchor lies on the way to the next group, so the line is
            // broken around its circle.
            const qreal sTop = selectedSecond->geometry().top();
            line(aTop + 24.5, sTop + 9.5);
            line(sTop + 26.5, bTop + 11.5);
            split = true;
        } else {
            line(aTop + 24.5, b->isSelected() ? bTop + 9.5 : bTop + 11.5);
        }
    }
    // The loop stops at the last first-level anchor. If that group is open, a tail goes on towards
    // its last second-level anchor.
    const Group *last = m_groups.last();
    if (split || !last->isExpanded())
        return;
    const qreal lTop = last->seconds.last()->geometry().top();
    if (m_selection->level == AnchorFirstLevel && m_selection->anchor) {
        line(lastTop + 26.5, lTop + 19);
    } else if (selectedSecond && last->seconds.contains(const_cast<CAnchor *>(selectedSecond))) {
        const qreal sTop = selectedSecond->geometry().top();
        line(lastTop + 24.5, sTop + 9.5);
        if (selectedSecond != last->seconds.last())
            line(sTop + 26.5, lTop + 19);
    }
}

void CAnchorBar::setPackUpEnable(bool enable)
{
    m_packUp = enable;
    for (const Group *group : qAsConst(m_groups)) {
        group->first->setPackUp(enable);
        for (CAnchor *anchor : group->seconds)
            anchor->setPackUp(enable);
    }
    // The window is set up only while there is no frame; otherwise a call just passes the mode to
    // the anchors.
    if (!enable || m_shadow)
        return;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setWindowModality(Qt::NonModal);
    m_shadow = new CShadowWidget(parentWidget(), Qt::Tool);
    m_shadow->setWidget(this, CDropProperty::Instance().m_dropRadius);
    m_shadow->hide();
    setShadowIsShow(m_shadowIsShow);
}

void CAnchorBar::setShadowIsShow(int show)
{
    // Kept even without a frame, so that setPackUpEnable can apply it once there is one. Any
    // non-zero value means a shadow.
    m_shadowIsShow = show;
    if (!m_shadow)
        return;
    m_shadow->setShadowMode(show ? CShadowWidget::ShadowSet1 : CShadowWidget::NoShadow);
    m_shadow->setPanelColor(CAnchorProperty::Instance().m_anchorBackGroundColor);
}

} // namespace Tovalin
