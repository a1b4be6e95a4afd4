#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

#include <functional>

class QGridLayout;

namespace Tovalin {

class CPicBaseLabel;
class CPicDataModel;
class CPicLabel;

// One picture of a list.
struct tagPicItem
{
    unsigned int uLsh = 0;
    QString strPath;
    QString strTips;
    QString strText;
};

// One page of a list as cut at the last paging.
struct tagPicGroupInfo
{
    unsigned int uPageNO = 0;
    unsigned int uSpacingX = 0;
    unsigned int uSpacingY = 0;
    int iPicCount = 0;
    unsigned int uColumns = 0;
    unsigned int uRows = 0;
    QList<unsigned int> lstPicLsh;
};

// Pictures given as file paths shown as a grid of equal cells, one page at
// a time (or all at once, growing, inside a scroll area). Numbers every
// picture from 1, reports its page count for a pager, and selects cells by
// click, control-click and box.
class TOVALIN_EXPORT CPicLabelList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBoxSel MEMBER m_colorBoxSel DESIGNABLE true)

public:
    enum ShowMode
    {
        ShowByPage = 0,
        ShowAll = 1
    };
    Q_ENUM(ShowMode)

    static constexpr unsigned int kNoPicture = 0xFFFFFFFF;

    CPicLabelList(unsigned int picW, unsigned int picH, QWidget *parent = nullptr);
    ~CPicLabelList() override;

    void SetShowMode(ShowMode mode);
    void SetPicLabelGap(int gap);
    void SetPictureSize(unsigned int w, unsigned int h);
    void SetPictureMargin(int left, int top, int right, int bottom);
    void SetBoxSelColor(const QColor &color);
    QColor GetBoxSelColor() const;
    void SetPicLabelBackground(const QPixmap &pixmap);
    void SetPicLabelBroadColor(const QColor &color);
    void SetModel(CPicDataModel *model);

    unsigned int AddPic(const QString &path);
    QList<unsigned int> AddPics(const QList<QString> &paths);
    unsigned int InsertPic(int index, const QString &path);
    bool UpdatePic(unsigned int uLsh, const QString &path);
    void SetPicText(unsigned int uLsh, const QString &text);
    void SetLabelTips(const QList<QString> &tips);
    bool DelPics(unsigned int uLsh);
    bool DelPics(QList<unsigned int> lshs);
    virtual bool DelAllPics();

    bool ShowPage(unsigned int page);
    void RefreshCurrentPage();

    unsigned int GetFirstPicLsh() const;
    unsigned int GetNextPicLsh(unsigned int uLsh) const;
    int IsContain(const QString &path) const;
    int IsContain(unsigned int uLsh) const;
    CPicBaseLabel *GetPicLabel(unsigned int uLsh) const;
    bool GetPicLabels(QList<CPicBaseLabel *> *out) const;
    int GetPictureCount() const;
    int GetSelectedPicCount() const;
    QList<unsigned int> GetSelectedPics(CPicDataModel *out);
    unsigned int GetPageCount() const { return m_uPageCount; }
    unsigned int GetCurPage() const { return m_uCurPage; }
    QList<tagPicGroupInfo> GetPages() const { return m_lstPages; }

    void SelectAllPics();
    void SetNoSelectedPic();
    void SetPicSelected(unsigned int uLsh, bool bSelected);

signals:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void SignalPicSelectChanged();

public slots:
    void OnShowPage(uint uiPageNO);

protected:
    virtual void DoPaging();
    void ClearAllPics();
    // Checks the page, clears the cells and makes it current; the page's
    // record, when there is one, comes back for building.
    bool beginShowPage(unsigned int page, tagPicGroupInfo **record);
    void removeRecord(int index);

    // Makes the cell of one page position: given the position, its
    // picture's serial and record (nullptr when the list holds none), it
    // returns the new cell, sized, and whether it takes its place on the
    // page (one that does not stays hidden).
    using CellMaker = std::function<CPicBaseLabel *(int position, unsigned int uLsh, const tagPicItem *item,
                                                    bool *place)>;
    // Makes and lists the cells of the page's positions from first on, in
    // order. With a grid, each placed cell goes to its row and column and
    // a spacer closes each row. Returns the placed cells by position.
    QList<QPair<int, CPicBaseLabel *>> makeCells(const tagPicGroupInfo &page, int first, const CellMaker &make,
                                                 QGridLayout *grid);
    // Closes the grid of count cells with the spacer under its rows,
    // installs it and places the cells now: a page put up while the list
    // is still hidden would otherwise keep every cell at the origin.
    void installGrid(int count, int columns);
    // A picture cell as the label lists make them: their margins and
    // selection colour, its clicks passed on.
    CPicLabel *newPicLabel();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QList<CPicBaseLabel *> m_lstLabels;
    QList<tagPicItem> m_lstPics;
    QList<tagPicGroupInfo> m_lstPages;
    QList<CPicBaseLabel *> m_lstSelLabels;
    ShowMode m_eShowMode = ShowByPage;
    int m_iGap = 5;
    int m_iLeftMargin = 0;
    int m_iTopMargin = 0;
    int m_iRightMargin = 0;
    int m_iBottomMargin = 0;
    bool m_bDefaultMargin = true;
    unsigned int m_uPageCount = 0;
    unsigned int m_uCurPage = 1;
    unsigned int m_uWidth = 0;
    unsigned int m_uHeight = 0;
    unsigned int m_uPicWidth;
    unsigned int m_uPicHeight;
    int m_iPicCount = 0;
    unsigned int m_uLastLsh = 0;
    bool m_bBoxSelecting = false;
    QPoint m_ptBoxStart;
    QPoint m_ptBoxEnd;
    QGridLayout *m_pGridLayout = nullptr;
    CPicDataModel *m_pModel = nullptr;
    CPicBaseLabel *m_pPressLabel = nullptr;
    QColor m_colorBoxSel;
    QPixmap m_pixLabelBg;
    QColor m_colorLabelBorder;

private:
    void PutPicture(tagPicGroupInfo *page);
    unsigned int addRecord(int index, const QString &path);
    QList<CPicBaseLabel *> selectedLabels() const;
};

} // namespace Tovalin
