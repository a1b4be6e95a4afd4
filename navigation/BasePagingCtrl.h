#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtWidgets/QFrame>

class QButtonGroup;

namespace Tovalin {

class CIconPushButton;

// A row of numbered page buttons: the first and last page always stand, a
// sliding window of pages lies between them, framed by previous/next and by
// two buttons that jump five pages. Pages count from 0 and show 1-based.
class TOVALIN_EXPORT CBasePagingCtrl : public QFrame
{
    Q_OBJECT
public:
    explicit CBasePagingCtrl(QWidget *parent = nullptr);

    void setPageCount(int count);
    int pageCount() const { return m_pageCount; }
    void setCurrrentPage(int page);
    int currentPage() const { return m_currentPage; }
    void setMaxCount(int count);

    // Tooltips of the group buttons for controls built afterwards.
    static void setButtonTips(const QString &pre, const QString &next);

signals:
    void currentChange(int cur, int pre);

protected slots:
    void onPreButtonClick();
    void onNextButtonClick();
    void onPreGroupButtonClick();
    void onNextGroupButtonClick();
    void onPageButtonClick(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void initSubControl();
    void rebuildLayout();
    void updateButton();
    int currentPos() const;
    void moveTo(int page, int previous);

    static QString m_preGroupTips;
    static QString m_nextGroupTips;

    int m_maxCount = 7;
    int m_pageCount = 0;
    int m_currentPage = 0;
    int m_windowStart = 0;
    CIconPushButton *m_preButton = nullptr;
    CIconPushButton *m_nextButton = nullptr;
    CIconPushButton *m_preGroupButton = nullptr;
    CIconPushButton *m_nextGroupButton = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    QList<CIconPushButton *> m_pageButtons;
};

} // namespace Tovalin
