// Internal header: not installed, not part of the library's interface.
#pragma once

class QGridLayout;
class QSpacerItem;
class QWidget;

namespace Tovalin {

class CCommandButton;
class CPaintableLabel;
class CPathComboBox;
class CWidget;

// The content of CSnapShotDialog: the path field and save button above the
// preview. The object names are style-sheet hooks.
class SnapshotDialogUi
{
public:
    void setupUi(QWidget *content);
    void retranslateUi(QWidget *content);

    QGridLayout *gridLayout = nullptr;
    CPathComboBox *m_pPathComboBox = nullptr;
    CCommandButton *pSaveAsBtn = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    CWidget *pSnapShotWidgetContainer = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    CPaintableLabel *m_pImageLabel = nullptr;
};

} // namespace Tovalin
