/*
 * Declares a frame widget that keeps picture groups by serial number and reports what the user
 * does with them through signals. The layout is held as a list of parts, each tying one group to
 * one page, next to a page count and a current page number. Callers give the sizes through Init(),
 * supply pictures as paths and name a group by its number in later calls.
 */
#pragma once

#include "pictures/TitleBar.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

namespace Tovalin {

// Only pointers to these classes appear below, so a caller that uses what GetPicListbyLsh()
// returns must include the header of CPicLabelList itself.
class CPageInfo;
class CPicBaseLabel;
class CPicLabelList;

// One piece of a group on one page.
struct tagGroupPicInfo
{
    // A group cut over three pages gives three parts with the same uGroupLsh, and only the first
    // has this set.
    bool bShowTitle = true;
    unsigned int uGroupLsh = 0;
    unsigned int uPageNO = 0;
    int iX = 0;
    int iY = 0;
    int iHeight = 0;
    QList<unsigned int> lstPicLsh;
    QStringList lstPicPath;
};

// Pictures in titled groups stacked top to bottom and cut into pages, with
// a pager below. A group that does not fit goes on on the next page without
// its title. Groups fold to their bar, show one at a time and carry the
// host's title buttons.
class TOVALIN_EXPORT CPictureGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CPictureGroup(QWidget *parent = nullptr);
    ~CPictureGroup() override;

    void Init(unsigned int titleHeight, unsigned int picW, unsigned int picH, unsigned int indent);
    void AddButtoninTitle(QList<tagTitleBtnInfo> *buttons);
    void UpdateTitleBtn(int iRole, bool bEnabled, unsigned int groupLsh);

    unsigned int AddPicGroup(const QString &title, const QList<QString> &paths);
    void AddPicList(unsigned int groupLsh, const QList<QString> &paths);
    bool ModifyPicGroup(unsigned int groupLsh, const QString &title, const QList<QString> &paths);
    bool DelPicGroup(unsigned int groupLsh);
    bool ShowCurGroup(unsigned int groupLsh);
    void FoldAllPicList();
    void ExpandAllPicList();

    bool ShowGroupPage(unsigned int page);
    // Starts at 1 while GetPageCount() starts at 0, so a widget without pages still reports page
    // 1.
    unsigned int GetPageNO() const { return m_uCurPage; }
    unsigned int GetPageCtrlHeiht() const;
    unsigned int GetPageCount() const { return m_uPageCount; }
    QList<tagGroupPicInfo> GetGroupParts() const { return m_lstGroupParts; }

    bool GetPicListbyLsh(unsigned int groupLsh, CPicLabelList **out) const;
    // The two overloads differ only in the pointer type, so a bare nullptr argument would be
    // ambiguous.
    bool GetSelectedPics(QList<CPicBaseLabel *> *out) const;
    bool GetSelectedPics(QMap<unsigned int, QList<unsigned int>> *out) const;

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(uint uPicLsh);
    void SignalTitleBtnClicked(int iRole, uint uLsh);
    void SignalTitleBarDbClicked(uint uGroupLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint uLsh, QPoint ptTitlePos, bool bShow);

public slots:
    void OnShowPage(uint uiPageNO);
    void OnMoveToNext();

private slots:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint uGroupLsh);
    // The title bar's expand signal carries no group number, unlike its double-click signal, so
    // the group has to be found from the bar that sent it.
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool PagingByGroup();
    void UpdateCurrentPage();
    void clearPage();
    bool hasGroup(unsigned int groupLsh) const;
    CTitleBar *buildTitleBar(const tagGroupPicInfo &part);

    QMap<unsigned int, CPicLabelList *> m_mapPicLists;
    QMap<unsigned int, QStringList> m_mapGroupPaths;
    QMap<unsigned int, QList<int>> m_mapDisabledRoles;
    QList<CTitleBar *> m_lstTitleBars;
    QList<tagTitleBtnInfo> m_lstTitleBtns;
    QList<tagGroupPicInfo> m_lstGroupParts;
    QList<unsigned int> m_lstGroupLsh;
    // Titles carry no group number of their own, so they can be matched to m_lstGroupLsh only by
    // position.
    QStringList m_lstGroupTitles;
    QList<unsigned int> m_lstFoldedGroups;
    // These two pointers have no default value, so the constructor must set them before anything
    // reads them.
    QFrame *m_pGroupBox;
    CPageInfo *m_pPageInfo;
    unsigned int m_uPageCount = 0;
    int m_iAvailWidth = 0;
    int m_iAvailHeight = 0;
    unsigned int m_uCellWidth = 0;
    unsigned int m_uCellHeight = 0;
    unsigned int m_uTitleHeight = 0;
    int m_iIndent = 8;
    unsigned int m_uCurPage = 1;
    unsigned int m_uShowGroupLsh = 0;
};

} // namespace Tovalin
