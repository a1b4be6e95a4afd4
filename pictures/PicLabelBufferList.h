#pragma once

#include "pictures/PicLabelList.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

class QTimer;

namespace Tovalin {

// A list of thousands of pictures on one growing page: cells are made 100
// paths at a time as the view nears the end, and only a band of rows around
// the rows in view holds real pictures. Files are read on the GUI thread,
// with pending events processed before each one so the view keeps moving.
class TOVALIN_EXPORT CPicLabelBufferList : public CPicLabelList
{
    Q_OBJECT

public:
    CPicLabelBufferList(unsigned int viewW, unsigned int viewH, unsigned int picW, unsigned int picH,
                        QWidget *parent = nullptr);
    ~CPicLabelBufferList() override;

    QList<unsigned int> AddAndShowPics(const QList<QString> &paths);
    int GetBufferAreaSize() const { return m_iBufferAreaSize; }
    void SetBufferAreaSize(int k);
    bool DelAllPics() override;
    using CPicLabelList::ShowPage;

    unsigned int GetViewRows() const { return m_uViewRows; }
    unsigned int GetViewColumns() const { return m_uViewColumns; }
    unsigned int GetTotalRows() const { return m_uTotalRows; }
    unsigned int GetFirstRow() const { return m_uFirstRow; }
    unsigned int GetLastRow() const { return m_uLastRow; }
    unsigned int GetBufferFirstRow() const { return m_uBufferFirstRow; }
    unsigned int GetBufferLastRow() const { return m_uBufferLastRow; }
    int GetCurGroup() const { return m_iCurGroup; }

signals:
    void SignalLoadFinished();
    void SignalLoadStart();

public slots:
    void OnCurrentRowChanged(uint uiFirstRow);

protected:
    void DoPaging() override;
    virtual void DoLoading();
    bool IsInBufferArea(const QString &path);
    bool IsInBufferArea(unsigned int uLsh);
    bool IsInViewArea(unsigned int uLsh);
    bool ShowPage();

private:
    void PutPicture(tagPicGroupInfo *page);
    void AddNextGroup();
    // Visits from .. to - 1; false when the pass must end (the list may
    // be gone then: touch nothing).
    bool LoadFromTo(int from, int to);
    void SetBufferAreaRange();
    bool rowInBand(int position);
    // Where the cell of a page position goes.
    QPoint cellPlace(int position, int columns) const;
    // Cells for the next group, made a few per run of the event loop while
    // the list is idle: shown where the page does not reach yet (nothing
    // paints or clicks them there) and listed nowhere, so hosts meet them
    // only as cells of a whole group, re-pointed at its pictures.
    void MakeSpareCells();
    CPicLabel *TakeSpareCell();
    void DropSpareCells();
    CPicLabel *NewBufferCell();
    // What the spare cells' sizes and places were made for.
    QRect SpareGrid() const;
    void DropStaleSpareCells();

    unsigned int m_uViewWidth;
    unsigned int m_uViewHeight;
    unsigned int m_uViewRows;
    unsigned int m_uTotalRows = 0;
    unsigned int m_uViewColumns;
    unsigned int m_uFirstRow = 1;
    unsigned int m_uLastRow = 1;
    unsigned int m_uBufferFirstRow = 1;
    unsigned int m_uBufferLastRow = 1;
    int m_iBufferAreaSize = 1;
    int m_iCurGroup = 0;
    QList<QString> m_lstAllPaths;
    QList<CPicLabel *> m_spareCells;
    QRect m_rectSpareGrid;
    QTimer *m_pSpareTimer = nullptr;
};

} // namespace Tovalin
