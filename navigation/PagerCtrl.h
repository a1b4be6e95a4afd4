#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QValidator;

namespace Tovalin {

class Ui_CPagerCtrl;

// A previous arrow, a strip of at most nine page numbers in which "..."
// stands for the pages left out, a next arrow, and a "Page" field with a
// "Go" button. Pages count from 1, 0 meaning none.
class TOVALIN_EXPORT CPagerCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit CPagerCtrl(QWidget *parent = nullptr);
    ~CPagerCtrl() override;

    void SetPageCount(unsigned int count);
    // Shows a page chosen by the host; 0 or a page above the count changes
    // nothing.
    void ShowSelectedPage(unsigned int page, bool force);
    // Rebuilds the number strip around the current page.
    void ChangePager();

    unsigned int GetPageCount() const { return m_pageCount; }
    unsigned int GetCurrentPage() const { return m_currentPage; }

signals:
    // A page the user picked in the strip or through the arrows.
    void SignalShowPage(uint uiPageNO);
    // A page set through ShowSelectedPage or the go-to field.
    void SignalForceChangePage(int uiPageNO);

private slots:
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnGotoPageClicked();
    void OnPageClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateArrows();
    void followDirection();

    Ui_CPagerCtrl *ui;
    unsigned int m_currentPage = 0;
    unsigned int m_pageCount = 0;
    QValidator *m_pValidator = nullptr;
};

} // namespace Tovalin
