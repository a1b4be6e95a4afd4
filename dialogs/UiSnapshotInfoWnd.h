// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QCoreApplication>

class QGridLayout;
class QSpacerItem;
class QWidget;

namespace Tovalin {

class CFrame;
class CLabel;
class CPushButton;
class CTextBrowser;
class CToolButton;

// The content of CInfoDlg: close button, picture and text, the two file
// buttons and the page bar. The object names are style-sheet hooks.
class CUiSnapshotInfoWnd
{
    Q_DECLARE_TR_FUNCTIONS(CUiSnapshotInfoWnd)
public:
    void setupUi(QWidget *window);
    void retranslateUi(QWidget *window);

    QGridLayout *gridLayout_6 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    CToolButton *m_pCloseBtn = nullptr;
    CFrame *frame = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    CFrame *m_pPicFrame = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    CLabel *m_pLabelPic = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    CFrame *frame_4 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    CTextBrowser *m_pLabelPath = nullptr;
    CToolButton *m_pEditBtn = nullptr;
    CToolButton *m_pOpenBtn = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    CFrame *widget = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    CPushButton *pHomePageBtn = nullptr;
    CPushButton *pPreviousBtn = nullptr;
    CLabel *m_pLabelPage = nullptr;
    CPushButton *pNextBtn = nullptr;
    CPushButton *pLastPageBtn = nullptr;
};

} // namespace Tovalin
