#pragma once

#include "foundation/Global.h"
#include "videolayout/SplitTypeData.h"
#include "widgets/Frame.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class QGridLayout;

namespace Tovalin {

class CLabel;
class CToolButton;
class CWidgetLayoutMgr;

// A pop-up grid of the standard and wide-screen split types, each button
// labelled with the window count the manager has loaded for it. A click
// emits the split type; the host switches its layout.
class TOVALIN_EXPORT CSelectCutNum : public CFrame
{
    Q_OBJECT
public:
    using SplitType = struSplitTypeData::SplitType;

    // The host's frame, when given, goes below the buttons.
    explicit CSelectCutNum(CWidgetLayoutMgr *manager, CFrame *extraFrame = nullptr, QWidget *parent = nullptr);
    ~CSelectCutNum() override;

    // Call once the manager has loaded its descriptions.
    void UpdateBtnText();
    // Shows the buttons of at most max windows, hides the others.
    void SetMaxWndNum(int max);
    void GetSupportSplitType(QVector<SplitType> &out);
    bool IsMouseIn();

public slots:
    void OnBtnClicked();

signals:
    void SignalClickedBtn(int iSplitType);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void LayoutBtn(CFrame *extraFrame);
    void SetBtnIcon();
    void SetBtnText();
    int countOf(CToolButton *button);

    QPointer<CWidgetLayoutMgr> m_manager;
    CLabel *m_pStanderdLabel = nullptr;
    CToolButton *m_pBtn1_1 = nullptr;
    CToolButton *m_pBtn2_4 = nullptr;
    CToolButton *m_pBtn3_6 = nullptr;
    CToolButton *m_pBtn3_9 = nullptr;
    CToolButton *m_pBtn4_8 = nullptr;
    CToolButton *m_pBtn4_13 = nullptr;
    CToolButton *m_pBtn4_16 = nullptr;
    CToolButton *m_pBtn5_25 = nullptr;
    CToolButton *m_pBtn7_32 = nullptr;
    CToolButton *m_pBtn6_36 = nullptr;
    CToolButton *m_pBtn8_64 = nullptr;
    CLabel *m_pWideLabel = nullptr;
    CToolButton *m_pBtn4x3_4 = nullptr;
    CToolButton *m_pBtn4x3_6 = nullptr;
    CToolButton *m_pBtn4x3_9 = nullptr;
    CToolButton *m_pBtn4x3_12 = nullptr;
    CToolButton *m_pBtn8x6_7 = nullptr;
    CToolButton *m_pBtn8x6_16 = nullptr;
    CToolButton *m_pBtn8x6_24 = nullptr;
    CToolButton *m_pBtn8x6_36 = nullptr;
    CToolButton *m_pBtn8x6_48 = nullptr;
    QGridLayout *m_pLayout = nullptr;
    QMap<CToolButton *, int> m_btnMap;
    QList<CToolButton *> m_btnList;
};

} // namespace Tovalin
