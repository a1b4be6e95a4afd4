#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QHBoxLayout;
class QSpacerItem;

namespace Tovalin {

class CPushButton;
class CSelfDrawnButton;

// Pages through pictures in groups of ten page numbers: "Previous", a strip
// of at most ten numbers and "Next"; the two buttons jump a whole group.
// Pages count from 1, 0 meaning none.
class TOVALIN_EXPORT CPageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget *parent = nullptr);

    void SetPageInfo(unsigned int count);
    void ShowSelectedPage(unsigned int page);
    void HideAllPage();

    unsigned int GetPageCount() const { return m_pageCount; }
    unsigned int GetCurrentPage() const { return m_currentPage; }

signals:
    void SignalShowPage(uint uiPageNO);

private slots:
    void ClickPage();
    void ClickedNext();
    void ClickedPrior();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    unsigned int selectedNumber() const;

    CSelfDrawnButton *m_pPageButton;
    CPushButton *m_pPriorButton;
    CPushButton *m_pNextButton;
    unsigned int m_pageCount = 0;
    unsigned int m_currentPage = 0;
    int m_selectedSlot = 0;
    QHBoxLayout *m_pLayout;
    QSpacerItem *m_pSpacer;
};

} // namespace Tovalin
