#pragma once

#include "foundation/Global.h"
#include "widgets/Frame.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QTimer;

namespace Tovalin {

class CUiSnapshotInfoWnd;

// One tip for the information pop-up.
struct TOVALIN_EXPORT struInfoTipsData
{
    // The text (kind 0) or the full path of the file (kinds 1, 2, 4, 5).
    QString strTipsInfo;
    // 0 text, 1 picture, 2 video, 4 CSV report, 5 PDF report; others show nothing new.
    int nTipsType = 0;
    QWidget *pFollowWidget = nullptr;
    // Part of the tip's identity when a tip repeats the newest queued one.
    bool bTipsFlag = false;
    // Places the pop-up 40 pixels (instead of 70) below the window's top.
    bool bSmallOffset = false;
    int nTipsValue = 2;
};

// A small dark always-on-top pop-up that reports one piece of information
// at a time beside a window of the host: a line of text, or a captured
// picture, video or report shown as a thumbnail with its file name and
// buttons to open its folder or edit the picture. In its queued form it pages
// through the tips that arrived while it was open and closes itself three
// seconds after the last one unless the mouse rests on it.
class TOVALIN_EXPORT CInfoDlg : public CFrame
{
    Q_OBJECT
public:
    ~CInfoDlg() override;

    static void ShowInformationAtScreenRightBottom_V3(struInfoTipsData &tip);
    // Shows the tip until closed, or hides the single-tip pop-up when show is false.
    static void ShowInformationOnce(struInfoTipsData &tip, bool show);
    static CInfoDlg *GetInforDlg();
    static void SetCaptureTime(const QDateTime &time, uint cameraId, uint workstationId, uint screenId);
    static void SetIsEnableFaceMatch(bool enable);
    static void retranslateUi();
    static void GetDglSize(int &width, int &height);
    static void SetSmallSpace(int space);
    static void SetPos(bool pos);
    static void SetOffSetFlag(bool flag);
    static void SetPicEditBtnCanShow(bool canShow);
    static void SetSaveAsEnable(bool enable);

    void SetFollowWindow(QWidget *window, bool smallOffset);

    // Opens the folder of the picture or report shown in the system's file
    // browser; false when there is none or the browser could not be reached.
    bool OpenFileFolder();

    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    int queueLength() const { return m_tips.size(); }
    QString picturePath() const { return m_picturePath; }
    QString videoPath() const { return m_videoPath; }
    QWidget *followedWindow() const { return m_followWindow.data(); }

signals:
    void SignalReStartTime();
    void SignalPageChanged();
    void SignalSearchByImage(QString picture_directory, QDateTime capture_time, uint camera_id,
                             uint workstation_id);
    void SignalSaveEvidence(QString str_record_path, uint camera_id, uint workstation_id, uint screen_id);
    void SignalGoToKeyBoardConfig();
    void SignalOpenSystemDialog();

protected:
    void changeEvent(QEvent *event) override;
    explicit CInfoDlg(QWidget *parent = nullptr);

    void SetTextandPic(struInfoTipsData &tip);
    void SetPixLabelVisible(bool visible);
    void SetPageFrameVisible(bool visible);
    void ReStartTime();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnClose();
    void OnCloseClicked();
    void OnReStartTime();
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnPageChanged();
    void OnOpenBtnClicked();
    void OnEditPlayBtnClicked();
    void OnFollowWindowDestroyed();
    void OnLinkClicked(const QUrl &url);

private:
    void retranslate();
    static CInfoDlg *createInstance();
    void RefreshPanel();
    void clearAndHide();
    void placeWithoutWindow();
    void showFileName(const QString &path, bool keepWhenEmpty);

    CUiSnapshotInfoWnd *m_ui = nullptr;
    QTimer *m_timer = nullptr;
    QList<struInfoTipsData> m_tips;
    int m_pageCount = 0;
    int m_currentPage = 0;
    bool m_followFlag = false;
    QString m_picturePath;
    QString m_videoPath;
    QPointer<QWidget> m_followWindow;
    QDateTime m_captureTime;
    uint m_cameraId = ~0u;
    uint m_workstationId = ~0u;
    uint m_screenId = ~0u;
    bool m_faceMatch = true;
    bool m_placed = false;

    static QSize s_panelSize;
    static int s_smallSpace;
    static bool s_pos;
    static bool s_offsetFlag;
    static bool s_picEditBtnCanShow;
    static bool s_saveAsEnable;
};

} // namespace Tovalin
