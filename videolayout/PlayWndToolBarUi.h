#pragma once

#include "foundation/Global.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace Tovalin {
class CToolButton;
} // namespace Tovalin

namespace Ui {

// The form of CPlayWndToolBar: the toolbar row with its "More" button, and
// the two-row panel that the toolbar moves into its pop-up.
class TOVALIN_EXPORT CPlayWndToolBarUi
{
public:
    QGridLayout *gridLayout = nullptr;
    QFrame *m_pFrameToolBtns = nullptr;
    QVBoxLayout *m_pToolBarLayout = nullptr;
    QHBoxLayout *hlayoutToolBtns = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    Tovalin::CToolButton *m_pBtnExtend = nullptr;
    QFrame *m_pFrameExtend = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *m_pFrameExtendTop = nullptr;
    QHBoxLayout *hlayoutExtendTop = nullptr;
    QSpacerItem *horizontalSpacerTop = nullptr;
    QFrame *m_pFrameExtendBottom = nullptr;
    QHBoxLayout *hlayoutExtendBottom = nullptr;
    QSpacerItem *horizontalSpacerBottom = nullptr;

    void setupUi(QWidget *form);
};

} // namespace Ui
