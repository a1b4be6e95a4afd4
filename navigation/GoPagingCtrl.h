#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

class QValidator;

namespace Tovalin {

class CBaseComboBox;
class CBasePagingCtrl;
class CLabel;
class CLineEdit;
class CPushButton;
class CSimplePagingCtrl;

// The full pager of a table screen: the item total and a page-size box on
// the left; numbered page buttons, a go-to field, the page count and a go
// button on the right. Too narrow for the numbered buttons it swaps in the
// compact pager; narrower still it hides the total and the page-size box.
// Pages count from 0 and show 1-based.
class TOVALIN_EXPORT CGoPagingCtrl : public QFrame
{
    Q_OBJECT

public:
    // Bits of showSubControl.
    enum SubControl { TotalLabel = 1, PageSizeBox = 2, GotoField = 4 };

    explicit CGoPagingCtrl(QWidget *parent = nullptr);
    ~CGoPagingCtrl() override;

    // The item total and the page sizes offered; the page count follows the
    // first size.
    void setNumber(int total, QList<int> sizes);
    // The item total, paged by the current page size.
    void setNumberOnly(int total);
    int number() const { return m_number; }
    void setPageCount(int count);
    int pageCount() const;
    void setCurrrentPage(int page);
    int currentPage() const;
    void setMaxCount(int count);
    // The page size of the box's current item, 0 without one.
    int currentPageNumber() const;
    void setCurrentPageNumber(int index);
    void showSubControl(int bits);

    // "共%1条", "%1 条/页", "/%1页", "跳转"; a shorter list changes nothing.
    static void setConstStrings(const QList<QString> &strings);
    static QList<QString> constStrings();

signals:
    void currentChange(int cur, int pre);
    void pageNumberChange(int pageNumber);

protected slots:
    void onCurrentChange(int cur, int pre);
    void onSingleCurrentChange(int cur, int pre);
    void onPageNumberChange(int index);
    void onGotoButtonClicked();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void initSubControl();
    void updateCtrl();
    void setGotoValidator(QValidator *validator);
    void showTotal();

    static QList<QString> m_constStrings;

    int m_number = -1;
    CLabel *m_totalLabel = nullptr;
    CBaseComboBox *m_pageSizeBox = nullptr;
    CBasePagingCtrl *m_pagingCtrl = nullptr;
    CSimplePagingCtrl *m_simplePagingCtrl = nullptr;
    CLineEdit *m_gotoEdit = nullptr;
    CLabel *m_pagesLabel = nullptr;
    CPushButton *m_gotoButton = nullptr;
    int m_shownSubControls = GotoField;
    QValidator *m_gotoValidator = nullptr;
};

} // namespace Tovalin
