/*
 * Shows titled groups of pictures page by page in a box above a pager. Each change to the groups,
 * their folding, the shown group or the frame size runs PagingByGroup, which cuts the groups into
 * parts, each with a page number and a place in the box. The pager's SignalShowPage then leads to
 * ShowGroupPage, which throws away the old title bars and lists and builds those of the wanted
 * page. The widgets therefore live no longer than one showing of a page, while groups, folding and
 * button states are kept here by group serial.
 */
#include "pictures/PictureGroup.h"

#include "navigation/PageInfo.h"
#include "pictures/PicBaseLabel.h"
#include "pictures/PicLabelList.h"

#include <QtCore/QDebug>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace Tovalin {

namespace {
// Counted once above each title and once above each picture row when heights are added up.
constexpr int kRowGap = 5;
constexpr int kContinuationTop = 8;
// Equals the default m_iGap of CPicLabelList, which the lists built here keep; changing one alone
// would make the column count below disagree with the lists.
constexpr int kListGap = 5;

void reportMissingGroup(unsigned int groupLsh)
{
    qDebug() << "GroupLsh " << groupLsh << "is not existed.";
}
} // namespace

CPictureGroup::CPictureGroup(QWidget *parent)
    : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pPageInfo = new CPageInfo(this);
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, this, &CPictureGroup::OnShowPage);
}

CPictureGroup::~CPictureGroup() = default;

// Only stores the sizes; they take effect at the next paging. A cell is the picture plus 2 each
// way, so 100 x 100 pictures get 102 x 102 cells.
void CPictureGroup::Init(unsigned int titleHeight, unsigned int picW, unsigned int picH, unsigned int indent)
{
    m_uTitleHeight = titleHeight;
    m_uCellWidth = picW + 2;
    m_uCellHeight = picH + 2;
    m_iIndent = int(indent);
}

void CPictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo> *buttons)
{
    if (buttons)
        m_lstTitleBtns = *buttons;
}

// Serial 0 changes the default state of the first button with that role, for all groups. Another
// serial only adds or removes a per-group block, so enabling a role for one group does not lift a
// default that is off. Both are read when a title bar is built.
void CPictureGroup::UpdateTitleBtn(int iRole, bool bEnabled, unsigned int groupLsh)
{
    if (groupLsh == 0) {
        for (tagTitleBtnInfo &button : m_lstTitleBtns) {
            if (button.iRole == iRole) {
                button.bEnabled = bEnabled;
                break;
            }
        }
        return;
    }
    if (!hasGroup(groupLsh))
        return;
    QList<int> &roles = m_mapDisabledRoles[groupLsh];
    if (bEnabled)
        roles.removeAll(iRole);
    else if (!roles.contains(iRole))
        roles.append(iRole);
}

bool CPictureGroup::hasGroup(unsigned int groupLsh) const
{
    return m_lstGroupLsh.contains(groupLsh);
}

unsigned int CPictureGroup::AddPicGroup(const QString &title, const QList<QString> &paths)
{
    // Serials start at 1, which leaves 0 free to mean all groups, and rise along the list: with
    // groups 1 and 3 present the next one is 4.
    const unsigned int groupLsh = m_lstGroupLsh.isEmpty() ? 1 : m_lstGroupLsh.last() + 1;
    m_lstGroupTitles.append(title);
    m_lstGroupLsh.append(groupLsh);
    m_mapGroupPaths.insert(groupLsh, paths);
    PagingByGroup();
    return groupLsh;
}

void CPictureGroup::AddPicList(unsigned int groupLsh, const QList<QString> &paths)
{
    if (!hasGroup(groupLsh)) {
        qDebug() << "The group is not existed.";
        return;
    }
    // Replaces the group's former paths rather than adding to them.
    m_mapGroupPaths.insert(groupLsh, paths);
    PagingByGroup();
}

bool CPictureGroup::ModifyPicGroup(unsigned int groupLsh, const QString &title, const QList<QString> &paths)
{
    const int index = m_lstGroupLsh.indexOf(groupLsh);
    if (index < 0) {
        reportMissingGroup(groupLsh);
        return false;
    }
    m_lstGroupTitles[index] = title;
    m_mapGroupPaths.insert(groupLsh, paths);
    PagingByGroup();
    return true;
}

bool CPictureGroup::DelPicGroup(unsigned int groupLsh)
{
    const int index = m_lstGroupLsh.indexOf(groupLsh);
    if (index < 0) {
        reportMissingGroup(groupLsh);
        return false;
    }
    m_lstGroupLsh.removeAt(index);
    m_lstGroupTitles.removeAt(index);
    m_mapGroupPaths.remove(groupLsh);
    PagingByGroup();
    return true;
}

// Serial 0 lifts the filter. Asking for the group already shown returns true without paging again,
// and the choice is stored before paging, so it holds even when paging returns false.
bool CPictureGroup::ShowCurGroup(unsigned int groupLsh)
{
    if (groupLsh == 0) {
        m_uShowGroupLsh = 0;
        return PagingByGroup();
    }
    if (!hasGroup(groupLsh))
        return false;
    if (groupLsh == m_uShowGroupLsh)
        return true;
    m_uShowGroupLsh = groupLsh;
    return PagingByGroup();
}

void CPictureGroup::FoldAllPicList()
{
    // A copy of the present serials; groups added later start unfolded.
    m_lstFoldedGroups = m_lstGroupLsh;
    PagingByGroup();
}

void CPictureGroup::ExpandAllPicList()
{
    if (m_lstFoldedGroups.isEmpty())
        return;
    m_lstFoldedGroups.clear();
    PagingByGroup();
}

// Works on local values until the end, so each return of false leaves the former parts, page count
// and page standing. It builds no bars or lists itself; that waits for the pager's signal.
bool CPictureGroup::PagingByGroup()
{
    const int boxWidth = m_pGroupBox->width();
    const int availWidth = boxWidth - 8;
    const int availHeight = m_pGroupBox->height() - 16;
    const int cw = int(m_uCellWidth);
    const int ch = int(m_uCellHeight);
    const int title = int(m_uTitleHeight);
    const int indent = m_iIndent;
    // Also keeps the divisions below from a zero divisor.
    if (availWidth < indent + 3 + cw || availHeight < ch || cw <= 0 || ch <= 0)
        return false;

    // A part's list lays out (its width) / (cell + gap) columns; counting
    // more would put the last pictures on its unseen second page.
    const int listColumns = (boxWidth - indent) / (cw + kListGap);
    // With a box 660 wide, indent 20 and cells 102 wide, the first quotient is 632 / 105 = 6 but
    // the list fits 640 / 107 = 5, so 5 columns are counted.
    const int columns = std::max(1, std::min((availWidth - indent) / (cw + 3), listColumns));
    QList<tagGroupPicInfo> parts;
    int rest = availHeight;
    unsigned int page = 1;
    for (int g = 0; g < m_lstGroupLsh.size(); ++g) {
        const unsigned int groupLsh = m_lstGroupLsh.at(g);
        if (m_uShowGroupLsh != 0 && groupLsh != m_uShowGroupLsh) {
            // A group filtered out still gets a part, with just its serial set.
            tagGroupPicInfo hidden;
            hidden.uGroupLsh = groupLsh;
            parts.append(hidden);
            continue;
        }
        // A title starts on this page only if one row would go under it; a folded group has to
        // pass the same test.
        if (rest < ch + kRowGap + title) {
            ++page;
            rest = availHeight;
        }
        rest -= kRowGap + title;
        tagGroupPicInfo part;
        part.uGroupLsh = groupLsh;
        part.uPageNO = page;
        part.iX = indent - 3;
        // With 500 available, a title of 30 and cells 102 high, the first group leaves rest at 465
        // and its pictures start at 500 - 465 + 5 = 40, the title bar at 10. After two rows rest
        // is 251 and the next title bar lands at 259.
        part.iY = availHeight - rest + kRowGap;
        if (m_lstFoldedGroups.contains(groupLsh)) {
            parts.append(part);
            continue;
        }
        const QStringList paths = m_mapGroupPaths.value(groupLsh);
        int left = paths.size();
        int rows = 0;
        // Twelve pictures in 5 columns go 12, 7, 2, 0 and take three rows; the clamp keeps a
        // part-filled last row from turning left negative.
        while (left > 0 && rest >= ch + kRowGap) {
            rest -= kRowGap + ch;
            left = std::max(0, left - columns);
            ++rows;
        }
        if (left == 0) {
            // The extra gap makes the list end where the next title begins: in the example above,
            // 40 + 219 = 259.
            part.iHeight = (ch + kRowGap) * rows + kRowGap;
            part.lstPicPath = paths;
            parts.append(part);
            continue;
        }
        // A fresh page that cannot hold one row would page forever.
        if (availHeight - kContinuationTop < ch + kRowGap)
            return false;
        // The group runs on, so its list takes all that is left of the page.
        part.iHeight = (ch + kRowGap) * rows + rest;
        // Can be 0 when the title used up the room for a row; the title then stands alone here and
        // the pictures begin on the next page.
        int taken = paths.size() - left;
        part.lstPicPath = paths.mid(0, taken);
        parts.append(part);
        // Each round fills a new page without a title. The rest of the last one is kept, so the
        // next group can follow on the same page.
        while (left > 0) {
            ++page;
            rest = availHeight - kContinuationTop;
            rows = 0;
            const int before = left;
            while (left > 0 && rest >= ch + kRowGap) {
                rest -= kRowGap + ch;
                left = std::max(0, left - columns);
                ++rows;
            }
            tagGroupPicInfo more;
            more.bShowTitle = false;
            more.uGroupLsh = groupLsh;
            more.uPageNO = page;
            more.iX = indent - 3;
            more.iY = kContinuationTop;
            more.iHeight = (ch + kRowGap) * rows + kRowGap;
            more.lstPicPath = paths.mid(taken, before - left);
            taken += before - left;
            parts.append(more);
        }
    }

    m_iAvailWidth = availWidth;
    m_iAvailHeight = availHeight;
    m_lstGroupParts = parts;
    m_uPageCount = page;
    // The page count starts at 1 even without groups, so the current page is never clamped to 0.
    if (m_uCurPage > m_uPageCount)
        m_uCurPage = m_uPageCount;
    m_pPageInfo->SetPageInfo(m_uPageCount);
    if (m_lstGroupLsh.isEmpty()) {
        // Nothing to show: the box empties along with the pager.
        clearPage();
        m_pPageInfo->HideAllPage();
    } else {
        m_pPageInfo->ShowSelectedPage(m_uCurPage);
    }
    return true;
}

void CPictureGroup::clearPage()
{
    // A bar or list may be the sender of the signal that led here (the fold
    // button, a host's title button): hide it now, delete it afterwards.
    for (CTitleBar *bar : qAsConst(m_lstTitleBars)) {
        bar->hide();
        bar->deleteLater();
    }
    for (CPicLabelList *list : qAsConst(m_mapPicLists)) {
        list->hide();
        list->deleteLater();
    }
    m_lstTitleBars.clear();
    m_mapPicLists.clear();
}

CTitleBar *CPictureGroup::buildTitleBar(const tagGroupPicInfo &part)
{
    const int index = m_lstGroupLsh.indexOf(part.uGroupLsh);
    auto *bar = new CTitleBar(m_lstGroupTitles.value(index), part.uGroupLsh, m_pGroupBox);
    for (const tagTitleBtnInfo &button : qAsConst(m_lstTitleBtns)) {
        bar->AddButton(button.iRole, button.strText, button.strTips, button.icon);
        bar->EnableButton(button.iRole, button.bEnabled);
    }
    // Must follow the loop above, which would otherwise switch these buttons back to their
    // default.
    for (int role : m_mapDisabledRoles.value(part.uGroupLsh))
        bar->EnableButton(role, false);
    bar->SetExpandState(!m_lstFoldedGroups.contains(part.uGroupLsh));
    connect(bar, &CTitleBar::SignalBtnClicked, this, &CPictureGroup::SignalTitleBtnClicked);
    connect(bar, &CTitleBar::SignalEnter, this, &CPictureGroup::SignalEnterTitleBar);
    connect(bar, &CTitleBar::SignalLeave, this, &CPictureGroup::SignalLeaveTitleBar);
    connect(bar, &CTitleBar::SignalDbClicked, this, &CPictureGroup::OnTitleBarDbClicked);
    connect(bar, &CTitleBar::SignalExpandBtnClicked, this, &CPictureGroup::OnExpandBtnClicked);
    connect(bar, &CTitleBar::SignalShowExInfo, this, &CPictureGroup::OnShowTitleExInfo);
    connect(bar, &CTitleBar::SignalHideExInfo, this, &CPictureGroup::OnHideTitleExInfo);
    const int title = int(m_uTitleHeight);
    // As iX is the indent less 3, the bar sits at x = 5 whatever the indent; the indent moves only
    // the pictures.
    bar->setGeometry(part.iX - m_iIndent + 8, part.iY - title, m_iAvailWidth, title);
    bar->show();
    return bar;
}

// Builds everything anew even for the page already shown, so label and list pointers handed out
// before, and the selection in them, do not outlast the call.
bool CPictureGroup::ShowGroupPage(unsigned int page)
{
    if (page == 0 || page > m_uPageCount)
        return false;
    clearPage();
    m_uCurPage = page;
    for (tagGroupPicInfo &part : m_lstGroupParts) {
        // Parts are laid down in page order, so the first one beyond the page ends the search.
        if (part.uPageNO > page)
            break;
        if (part.uPageNO != page)
            continue;
        if (part.bShowTitle)
            m_lstTitleBars.append(buildTitleBar(part));
        // Folded groups and titles standing alone have no pictures and get no list.
        if (part.lstPicPath.isEmpty())
            continue;
        auto *list = new CPicLabelList(m_uCellWidth, m_uCellHeight, m_pGroupBox);
        connect(list, &CPicLabelList::SignalLabelDbClicked, this, &CPictureGroup::SignalPicDbClicked);
        connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::SignalPicClicked);
        connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked);
        // This width has to stay the one divided into listColumns in PagingByGroup, or the list
        // would break its rows elsewhere than the paging did.
        list->setGeometry(part.iX, part.iY, m_pGroupBox->width() - m_iIndent, part.iHeight);
        part.lstPicLsh = list->AddPics(part.lstPicPath);
        list->ShowPage(1);
        list->show();
        // A group has at most one part on a page, so its serial is a unique key here.
        m_mapPicLists.insert(part.uGroupLsh, list);
    }
    return true;
}

void CPictureGroup::OnShowPage(uint uiPageNO)
{
    ShowGroupPage(uiPageNO);
}

void CPictureGroup::UpdateCurrentPage()
{
    // Uses the stored parts; page breaks are not worked out again.
    ShowGroupPage(m_uCurPage);
}

unsigned int CPictureGroup::GetPageCtrlHeiht() const
{
    return m_pPageInfo ? unsigned(m_pPageInfo->height()) : 0;
}

bool CPictureGroup::GetPicListbyLsh(unsigned int groupLsh, CPicLabelList **out) const
{
    if (!hasGroup(groupLsh)) {
        qDebug() << "The group is not existed.";
        return false;
    }
    // A group that is folded or lies on another page has no list now, which gives false and leaves
    // the caller's pointer alone.
    CPicLabelList *list = m_mapPicLists.value(groupLsh, nullptr);
    if (!list || !out)
        return false;
    *out = list;
    return true;
}

// Covers the current page only and appends to the caller's list without clearing it.
bool CPictureGroup::GetSelectedPics(QList<CPicBaseLabel *> *out) const
{
    if (!out)
        return false;
    for (CPicLabelList *list : m_mapPicLists) {
        QList<CPicBaseLabel *> labels;
        list->GetPicLabels(&labels);
        for (CPicBaseLabel *label : qAsConst(labels))
            if (label->IsSelected())
                out->append(label);
    }
    return true;
}

// Gives positions within the whole group, counted from 1, for selections on the current page. If
// earlier pages hold 10 of its pictures, the third picture of this page's list becomes 13. Groups
// with a list but no selection get an empty entry.
bool CPictureGroup::GetSelectedPics(QMap<unsigned int, QList<unsigned int>> *out) const
{
    if (!out)
        return false;
    for (auto it = m_mapPicLists.cbegin(); it != m_mapPicLists.cend(); ++it) {
        // Pictures of the group on earlier pages come first.
        unsigned int before = 0;
        for (const tagGroupPicInfo &part : m_lstGroupParts) {
            if (part.uGroupLsh != it.key())
                continue;
            if (part.uPageNO == m_uCurPage)
                break;
            before += unsigned(part.lstPicPath.size());
        }
        QList<unsigned int> positions;
        for (unsigned int uLsh : it.value()->GetSelectedPics(nullptr))
            positions.append(before + uLsh);
        out->insert(it.key(), positions);
    }
    return true;
}

// Moves the first selected picture it finds one step on, passing into the next list that has
// labels. At the last picture of the page nothing changes, and further selected pictures stay as
// they are.
void CPictureGroup::OnMoveToNext()
{
    const QList<CPicLabelList *> lists = m_mapPicLists.values();
    for (int l = 0; l < lists.size(); ++l) {
        QList<CPicBaseLabel *> labels;
        lists.at(l)->GetPicLabels(&labels);
        for (int i = 0; i < labels.size(); ++i) {
            if (!labels.at(i)->IsSelected())
                continue;
            CPicBaseLabel *next = nullptr;
            if (i + 1 < labels.size()) {
                next = labels.at(i + 1);
            } else {
                for (int m = l + 1; m < lists.size() && !next; ++m) {
                    QList<CPicBaseLabel *> others;
                    lists.at(m)->GetPicLabels(&others);
                    if (!others.isEmpty())
                        next = others.first();
                }
            }
            if (!next)
                return;
            labels.at(i)->SetSelected(false);
            next->SetSelected(true);
            return;
        }
    }
}

void CPictureGroup::OnLabelClicked()
{
    // Only Control by itself keeps the selection; Control with Shift clears it like a plain click,
    // in all lists of the page including the clicked one.
    if (QApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (CPicLabelList *list : qAsConst(m_mapPicLists))
        list->SetNoSelectedPic();
}

void CPictureGroup::OnTitleBarDbClicked(uint uGroupLsh)
{
    // The list holds just this page's share of the group, so pictures on other pages are not
    // selected.
    if (CPicLabelList *list = m_mapPicLists.value(uGroupLsh, nullptr))
        list->SelectAllPics();
}

void CPictureGroup::OnExpandBtnClicked()
{
    // Relies on being called by a bar's signal; called directly there is no sender and nothing
    // happens.
    auto *bar = qobject_cast<CTitleBar *>(sender());
    if (!bar)
        return;
    const unsigned int groupLsh = bar->GetIndex();
    if (m_lstFoldedGroups.contains(groupLsh))
        m_lstFoldedGroups.removeAll(groupLsh);
    else
        m_lstFoldedGroups.append(groupLsh);
    PagingByGroup();
}

void CPictureGroup::OnShowTitleExInfo()
{
    if (auto *bar = qobject_cast<CTitleBar *>(sender()))
        emit SignalShowTitleExInfo(bar->GetIndex(), mapToGlobal(bar->pos()), true);
}

void CPictureGroup::OnHideTitleExInfo()
{
    if (auto *bar = qobject_cast<CTitleBar *>(sender()))
        emit SignalShowTitleExInfo(bar->GetIndex(), bar->pos(), false);
}

void CPictureGroup::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int pager = int(GetPageCtrlHeiht());
    // The box must have its new size before the paging below, which measures it.
    m_pGroupBox->setGeometry(0, 0, width(), height() - pager);
    m_pPageInfo->setGeometry(0, height() - 30, width(), pager);
    PagingByGroup();
}

} // namespace Tovalin
