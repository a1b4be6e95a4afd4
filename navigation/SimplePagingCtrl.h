#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

namespace Tovalin {

class CIconPushButton;
class CLabel;

// First, previous, "page / count", next and last. Pages count from 0 and
// show 1-based; the label and the first/last buttons start hidden.
class TOVALIN_EXPORT CSimplePagingCtrl : public QFrame
{
    Q_OBJECT
public:
    explicit CSimplePagingCtrl(QWidget *parent = nullptr);

    void setPageCount(int count);
    int pageCount() const { return m_pageCount; }
    void setCurrrentPage(int page);
    int currentPage() const { return m_currentPage; }
    void showPageLabel(bool show);
    void showHeadTailButton(bool show);

signals:
    void currentChange(int cur, int pre);

protected slots:
    void onPreButtonClick();
    void onNextButtonClick();
    void onHeadButtonClick();
    void onTailButtonClick();

protected:
    bool event(QEvent *event) override;

private:
    void initSubControl();
    void updateCtrl();
    void moveTo(int page, int previous);

    int m_pageCount = 0;
    int m_currentPage = 0;
    CIconPushButton *m_preButton = nullptr;
    CIconPushButton *m_nextButton = nullptr;
    CIconPushButton *m_firstButton = nullptr;
    CIconPushButton *m_lastButton = nullptr;
    CLabel *m_label = nullptr;
};

} // namespace Tovalin
