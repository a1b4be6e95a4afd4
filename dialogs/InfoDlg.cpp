/*
 * Shows short notices in small frameless pop-ups beside a host window or in a corner of the
 * primary screen. A notice enters through one of two static functions, each with its own lazily
 * created dialog; a third dialog serves GetInforDlg and the static setters that go through it. The
 * queued form keeps its tips newest first, pages through them, and starts a single-shot timer that
 * hides the pop-up and empties the queue. The single-tip form neither queues nor starts the timer.
 * Both fill the labels through SetTextandPic, and an event filter moves the pop-up along with the
 * window it follows.
 */
#include "dialogs/InfoDlg.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "dialogs/SnapShotDialog.h"
#include "dialogs/UiSnapshotInfoWnd.h"
#include "foundation/IconCaption_p.h"
#include "foundation/IconFontLoader.h"
#include "foundation/ScreenUtils.h"
#include "widgets/TextBrowser.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QTextCursor>

namespace Tovalin {

// Shared by all the pop-ups: it holds the size of whichever one last switched its page row. Until
// then it is a default QSize, so GetDglSize reports -1 by -1.
QSize CInfoDlg::s_panelSize;
int CInfoDlg::s_smallSpace = 2;
bool CInfoDlg::s_pos = false;
bool CInfoDlg::s_offsetFlag = true;
bool CInfoDlg::s_picEditBtnCanShow = true;
bool CInfoDlg::s_saveAsEnable = true;

namespace {

// Sizes are in pixels and the delay in milliseconds. The paged form is 28 pixels taller than the
// plain one (140 against 112), which makes room for the page row.
constexpr int kWidth = 312;
constexpr int kHeight = 112;
constexpr int kPagedHeight = 140;
constexpr int kCloseDelay = 3000;
constexpr int kScreenMargin = 8;

// The function-local static is built on first use, and QPointer turns null when the dialog is
// deleted, so callers test it and create a new dialog instead of using a dangling pointer. The two
// functions below work the same way.
QPointer<CInfoDlg> &sharedInstance()
{
    static QPointer<CInfoDlg> instance;
    return instance;
}

QPointer<CInfoDlg> &queuedInstance()
{
    static QPointer<CInfoDlg> instance;
    return instance;
}

// Kept apart from the queued pop-up, so a single tip does not disturb the pages or the countdown
// of the queue.
QPointer<CInfoDlg> &onceInstance()
{
    static QPointer<CInfoDlg> instance;
    return instance;
}

// Two tips are the same when text, flag and kind agree. The followed widget and the offset do not
// count, so the same message sent for another window is still a repeat.
bool sameTip(const struInfoTipsData &a, const struInfoTipsData &b)
{
    return a.strTipsInfo == b.strTipsInfo && a.bTipsFlag == b.bTipsFlag && a.nTipsType == b.nTipsType;
}

// The thumbnail a recorder writes beside its video: the last ".mp4" becomes ".jpg".
QString thumbnailPath(const QString &videoPath)
{
    // Searching from the end leaves an earlier ".mp4" in the path alone: "/v/a.mp4_1.mp4" becomes
    // "/v/a.mp4_1.jpg". The search is case-sensitive, and a path without a match comes back
    // unchanged.
    const int at = videoPath.lastIndexOf(QLatin1String(".mp4"));
    if (at < 0)
        return videoPath;
    QString thumbnail = videoPath;
    thumbnail.replace(at, 4, QLatin1String(".jpg"));
    return thumbnail;
}

} // namespace

CInfoDlg::CInfoDlg(QWidget *parent)
    : CFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(new CUiSnapshotInfoWnd)
{
    m_ui->setupUi(this);

    retranslate();

    setFixedSize(kWidth, kHeight);
    SetPixLabelVisible(false);
    m_ui->widget->hide();
    m_ui->pHomePageBtn->setEnabled(false);
    m_ui->pPreviousBtn->setEnabled(false);
    m_ui->pNextBtn->setEnabled(false);
    m_ui->pLastPageBtn->setEnabled(false);

    // Links open only for web addresses; the browser never navigates itself.
    m_ui->m_pLabelPath->setOpenLinks(false);
    m_ui->m_pLabelPath->setOpenExternalLinks(false);
    connect(m_ui->m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInfoDlg::OnLinkClicked);

    // Single-shot: after each timeout the countdown has to be started again, which OnClose
    // requests while the mouse is over the pop-up.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CInfoDlg::OnClose);
    connect(m_ui->m_pCloseBtn, &QToolButton::clicked, this, &CInfoDlg::OnCloseClicked);
    // Queued, so the timer starts from the event loop after the emitting code has returned, even
    // when OnClose emits from within the timer's own timeout.
    connect(this, &CInfoDlg::SignalReStartTime, this, &CInfoDlg::OnReStartTime, Qt::QueuedConnection);
    connect(m_ui->pHomePageBtn, &QPushButton::clicked, this, &CInfoDlg::OnHomePageClicked);
    connect(m_ui->pPreviousBtn, &QPushButton::clicked, this, &CInfoDlg::OnPreviousBtnClicked);
    connect(m_ui->pNextBtn, &QPushButton::clicked, this, &CInfoDlg::OnNextBtnClicked);
    connect(m_ui->pLastPageBtn, &QPushButton::clicked, this, &CInfoDlg::OnLastPageBtnClicked);
    // An automatic connection within one thread, so the buttons, the page label and the content
    // are up to date when the emit returns.
    connect(this, &CInfoDlg::SignalPageChanged, this, &CInfoDlg::OnPageChanged);
    connect(m_ui->m_pOpenBtn, &QToolButton::clicked, this, &CInfoDlg::OnOpenBtnClicked);
    connect(m_ui->m_pEditBtn, &QToolButton::clicked, this, &CInfoDlg::OnEditPlayBtnClicked);
}

CInfoDlg::~CInfoDlg()
{
    // The QPointer is null once the followed window is gone, so the filter is removed just from a
    // window that still exists. The ui object is deleted by hand, whereas the timer is a child and
    // goes with the dialog.
    if (m_followWindow)
        m_followWindow->removeEventFilter(this);
    delete m_ui;
}

CInfoDlg *CInfoDlg::createInstance()
{
    auto *dialog = new CInfoDlg(nullptr);
    // setWindowFlags replaces the whole set, so the tool window type and the stay-on-top hint
    // given by the constructor do not apply to dialogs made here. They also have no parent that
    // would delete them.
    dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::ToolTip);
    return dialog;
}

CInfoDlg *CInfoDlg::GetInforDlg()
{
    QPointer<CInfoDlg> &instance = sharedInstance();
    if (!instance)
        instance = createInstance();
    return instance;
}

// Tips are stored newest first, and page n is m_tips.at(n - 1). If A arrives and then B, the list
// is [B, A], the label reads "1/2", and Next shows A as "2/2". A new tip brings the view back to
// page 1 whichever page was open.
void CInfoDlg::ShowInformationAtScreenRightBottom_V3(struInfoTipsData &tip)
{
    QPointer<CInfoDlg> &instance = queuedInstance();
    if (!instance)
        instance = createInstance();
    CInfoDlg *dialog = instance;

    dialog->SetFollowWindow(tip.pFollowWidget, tip.bSmallOffset);
    // Without a window to follow, a pop-up that already has a place keeps it; the screen corner is
    // used just the first time.
    if (!tip.pFollowWidget && !dialog->m_placed)
        dialog->placeWithoutWindow();
    dialog->show();
    dialog->SetTextandPic(tip);
    dialog->m_currentPage = 1;

    // The list is empty for a new dialog and after clearAndHide, so this tip starts a fresh count
    // in the small form without the page row.
    if (dialog->m_tips.isEmpty()) {
        dialog->setFixedSize(kWidth, kHeight);
        dialog->SetPageFrameVisible(false);
        dialog->m_pageCount = 1;
        dialog->m_tips.append(tip);
        dialog->show();
    } else if (sameTip(dialog->m_tips.first(), tip)) {
        return;
    } else {
        dialog->setFixedSize(kWidth, kPagedHeight);
        dialog->SetPageFrameVisible(true);
        dialog->show();
        dialog->m_tips.prepend(tip);
        dialog->m_ui->pHomePageBtn->setEnabled(false);
        dialog->m_ui->pPreviousBtn->setEnabled(false);
        dialog->m_ui->pNextBtn->setEnabled(true);
        dialog->m_ui->pLastPageBtn->setEnabled(true);
        ++dialog->m_pageCount;
        dialog->m_ui->m_pLabelPage->setText(
            QStringLiteral("%1/%2").arg(dialog->m_currentPage).arg(dialog->m_pageCount));
    }
    dialog->ReStartTime();
}

void CInfoDlg::ShowInformationOnce(struInfoTipsData &tip, bool show)
{
    QPointer<CInfoDlg> &instance = onceInstance();
    if (!show) {
        if (instance)
            instance->hide();
        return;
    }
    // The filter goes on the widget itself, not on its top-level window, and m_followWindow stays
    // unset on this path.
    if (!instance) {
        instance = createInstance();
        if (tip.pFollowWidget)
            tip.pFollowWidget->installEventFilter(instance);
    }
    CInfoDlg *dialog = instance;
    if (tip.pFollowWidget) {
        const QRect geometry = tip.pFollowWidget->geometry();
        dialog->move(geometry.topRight().x() - dialog->width() - 15, geometry.top() + 85);
        dialog->m_placed = true;
    } else if (!dialog->m_placed) {
        dialog->placeWithoutWindow();
    }
    dialog->setFixedSize(kWidth, kHeight);
    dialog->SetPageFrameVisible(false);
    dialog->m_pageCount = 1;
    dialog->m_currentPage = 1;
    dialog->SetTextandPic(tip);
    dialog->show();
}

void CInfoDlg::SetCaptureTime(const QDateTime &time, uint cameraId, uint workstationId, uint screenId)
{
    // GetInforDlg creates its dialog when there is none, so the values can be set before a pop-up
    // has been shown.
    CInfoDlg *dialog = GetInforDlg();
    dialog->m_captureTime = time;
    dialog->m_cameraId = cameraId;
    dialog->m_workstationId = workstationId;
    dialog->m_screenId = screenId;
}

void CInfoDlg::SetIsEnableFaceMatch(bool enable)
{
    GetInforDlg()->m_faceMatch = enable;
}

void CInfoDlg::retranslate()
{
    RenewIconCaption(m_ui->m_pCloseBtn, 0xE6E7, false, staticMetaObject, QT_TR_NOOP("Close"));
    RenewIconCaption(m_ui->pHomePageBtn, 0xE64E, false, staticMetaObject, QT_TR_NOOP("HomePage"));
    RenewIconCaption(m_ui->pPreviousBtn, 0xE64F, false, staticMetaObject, QT_TR_NOOP("Previous"));
    RenewIconCaption(m_ui->pNextBtn, 0xE650, false, staticMetaObject, QT_TR_NOOP("Next"));
    RenewIconCaption(m_ui->pLastPageBtn, 0xE651, false, staticMetaObject, QT_TR_NOOP("LastPage"));
}

void CInfoDlg::retranslateUi()
{
    CInfoDlg *dialog = GetInforDlg();
    dialog->m_ui->retranslateUi(dialog);
}

void CInfoDlg::GetDglSize(int &width, int &height)
{
    width = s_panelSize.width();
    height = s_panelSize.height();
}

void CInfoDlg::SetSmallSpace(int space) { s_smallSpace = space; }
void CInfoDlg::SetPos(bool pos) { s_pos = pos; }
void CInfoDlg::SetOffSetFlag(bool flag) { s_offsetFlag = flag; }
void CInfoDlg::SetPicEditBtnCanShow(bool canShow) { s_picEditBtnCanShow = canShow; }
void CInfoDlg::SetSaveAsEnable(bool enable) { s_saveAsEnable = enable; }

void CInfoDlg::RefreshPanel()
{
    s_panelSize = size();
}

// A tip without a window goes to the bottom-right corner of the primary screen.
void CInfoDlg::placeWithoutWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The paged height is used even for the small form, so the page row still fits on the screen
    // when a second tip arrives. For an available area of 1920 by 1040 at the origin, right() is
    // 1919 and bottom() 1039, which gives x = 1919 - 312 - 8 = 1599 and y = 1039 - 140 - 8 = 891.
    move(area.right() - width() - kScreenMargin, area.bottom() - kPagedHeight - kScreenMargin);
    m_placed = true;
}

// Moves the pop-up inside the top right corner of the window's top level. With the window at (100,
// 50) and 1000 wide, topRight().x() is 1099, so x = 1099 - 312 - 8 = 779, and y is 120, or 90 with
// the small offset. A null window leaves position and followed window alone but still stores the
// offset flag.
void CInfoDlg::SetFollowWindow(QWidget *window, bool smallOffset)
{
    m_followFlag = smallOffset;
    if (!window)
        return;
    QWidget *topLevel = GetIndependentWindow(window);
    if (!topLevel)
        return;
    const QRect geometry = topLevel->geometry();
    move(geometry.topRight().x() - width() - 8, geometry.top() + (smallOffset ? 40 : 70));
    m_placed = true;
    // The position is renewed on each call, but filter and connection are set up just once per
    // window; connecting again would make the slot run twice.
    if (topLevel == m_followWindow)
        return;
    // The former window must be let go first, or its moves would go on dragging the pop-up along.
    if (m_followWindow) {
        m_followWindow->removeEventFilter(this);
        disconnect(m_followWindow, &QObject::destroyed, this, &CInfoDlg::OnFollowWindowDestroyed);
    }
    m_followWindow = topLevel;
    topLevel->installEventFilter(this);
    connect(topLevel, &QObject::destroyed, this, &CInfoDlg::OnFollowWindowDestroyed);
}

// For a path such as "/shots/", which has no file name part, the whole path is shown, or the label
// keeps its text when keepWhenEmpty is set. Plain text is used so that markup characters in a file
// name appear as they are.
void CInfoDlg::showFileName(const QString &path, bool keepWhenEmpty)
{
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() && keepWhenEmpty)
        return;
    m_ui->m_pLabelPath->setPlainText(name.isEmpty() ? path : name);
}

// Fills the pop-up by the tip's kind; an unknown kind leaves content and stored paths untouched.
// Kind 0 goes through setText, which detects rich text, so a message may contain links that reach
// OnLinkClicked.
void CInfoDlg::SetTextandPic(struInfoTipsData &tip)
{
    m_ui->m_pLabelPath->setMaximumHeight(QWIDGETSIZE_MAX);
    switch (tip.nTipsType) {
    case 0:
        // A fresh cursor drops the selection and position left from the previous text.
        m_ui->m_pLabelPath->setTextCursor(QTextCursor(m_ui->m_pLabelPath->document()));
        m_ui->m_pLabelPath->setText(tip.strTipsInfo);
        SetPixLabelVisible(false);
        break;
    case 1:
        SetPixLabelVisible(true);
        m_picturePath = tip.strTipsInfo;
        showFileName(m_picturePath, false);
        m_ui->m_pLabelPic->setMinimumWidth(84);
        m_ui->m_pLabelPic->setPixmap(QFileInfo::exists(m_picturePath)
                                         ? QPixmap(m_picturePath)
                                         : QPixmap(QStringLiteral(":images/Import/importStream.png")));
        break;
    case 2:
        SetPixLabelVisible(true);
        // Has to follow SetPixLabelVisible(true), which shows the edit button together with the
        // rest. The report kinds below depend on the same order.
        m_ui->m_pEditBtn->hide();
        // The caller's record and the video path stay as given; only the
        // thumbnail shown beside it is the ".jpg".
        m_videoPath = tip.strTipsInfo;
        m_picturePath = thumbnailPath(m_videoPath);
        showFileName(m_picturePath, false);
        m_ui->m_pLabelPic->setMinimumWidth(84);
        m_ui->m_pLabelPic->setPixmap(QFileInfo::exists(m_picturePath) ? QPixmap(m_picturePath) : QPixmap());
        break;
    case 4:
    case 5:
        SetPixLabelVisible(true);
        m_ui->m_pEditBtn->hide();
        m_picturePath = tip.strTipsInfo;
        showFileName(m_picturePath, true);
        m_ui->m_pLabelPic->setPixmap(QPixmap(tip.nTipsType == 4 ? QStringLiteral(":/GuiPublic/Dialogs/report_csv.svg")
                                                               : QStringLiteral(":/GuiPublic/Dialogs/report_pdf.svg")));
        break;
    default:
        break;
    }
}

void CInfoDlg::SetPixLabelVisible(bool visible)
{
    m_ui->m_pPicFrame->setVisible(visible);
    m_ui->m_pLabelPic->setVisible(visible);
    m_ui->m_pOpenBtn->setVisible(visible);
    m_ui->m_pEditBtn->setVisible(visible);
}

// Height and page row change together, and the new size is then recorded for GetDglSize.
void CInfoDlg::SetPageFrameVisible(bool visible)
{
    setFixedSize(kWidth, visible ? kPagedHeight : kHeight);
    m_ui->widget->setVisible(visible);
    RefreshPanel();
}

void CInfoDlg::ReStartTime()
{
    emit SignalReStartTime();
}

void CInfoDlg::OnReStartTime()
{
    m_timer->start(kCloseDelay);
}

// Emptying the list is what makes the next queued tip count as the first one again. The timer is
// stopped so that a pending timeout does not fire on the hidden pop-up.
void CInfoDlg::clearAndHide()
{
    m_tips.clear();
    m_pageCount = 0;
    m_currentPage = 0;
    m_timer->stop();
    hide();
}

void CInfoDlg::OnClose()
{
    // While the mouse is over the visible pop-up, the close is put off by another full delay, and
    // the test runs again at the next timeout.
    if (isVisible() && rect().contains(mapFromGlobal(QCursor::pos()))) {
        emit SignalReStartTime();
        return;
    }
    clearAndHide();
}

// Closes without the mouse test of OnClose: during a click the mouse is on the button, so that
// test would keep the pop-up open.
void CInfoDlg::OnCloseClicked()
{
    clearAndHide();
}

void CInfoDlg::OnHomePageClicked()
{
    m_currentPage = 1;
    emit SignalPageChanged();
}

// No bound is tested in the paging slots. OnPageChanged disables the buttons that lead past the
// first or last page, and loads nothing for a number outside the list.
void CInfoDlg::OnPreviousBtnClicked()
{
    --m_currentPage;
    emit SignalPageChanged();
}

void CInfoDlg::OnNextBtnClicked()
{
    ++m_currentPage;
    emit SignalPageChanged();
}

void CInfoDlg::OnLastPageBtnClicked()
{
    m_currentPage = m_pageCount;
    emit SignalPageChanged();
}

void CInfoDlg::OnPageChanged()
{
    m_ui->pHomePageBtn->setEnabled(m_currentPage != 1);
    m_ui->pPreviousBtn->setEnabled(m_currentPage != 1);
    m_ui->pNextBtn->setEnabled(m_currentPage != m_pageCount);
    m_ui->pLastPageBtn->setEnabled(m_currentPage != m_pageCount);
    m_ui->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_currentPage).arg(m_pageCount));
    if (m_currentPage > 0 && m_currentPage <= m_tips.size()) {
        // A copy, because SetTextandPic takes a non-const reference and at() returns a const one.
        // Paging does not restart the countdown.
        struInfoTipsData tip = m_tips.at(m_currentPage - 1);
        SetTextandPic(tip);
    }
}

bool CInfoDlg::OpenFileFolder()
{
    if (m_picturePath.isEmpty()) {
        qWarning() << "CInfoDlg::OpenFileFolder: no file shown";
        return false;
    }
    // The folder has to exist, but the file need not: a picture that has since been deleted still
    // leads to its folder.
    const QString folder = QFileInfo(m_picturePath).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        qWarning() << "CInfoDlg::OpenFileFolder: no such folder" << folder;
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qWarning() << "CInfoDlg::OpenFileFolder: cannot open" << folder;
        return false;
    }
    return true;
}

void CInfoDlg::OnOpenBtnClicked()
{
    if (OpenFileFolder())
        emit SignalOpenSystemDialog();
}

void CInfoDlg::OnEditPlayBtnClicked()
{
    if (m_currentPage < 1 || m_currentPage > m_tips.size())
        return;
    if (m_tips.at(m_currentPage - 1).nTipsType != 1)
        return;
    // One editor serves all the pop-ups. It receives the window followed at the time it is
    // created, and a new one is made after it has been deleted.
    static QPointer<CSnapShotDialog> snapshot;
    if (!snapshot)
        snapshot = new CSnapShotDialog(m_followWindow);
    snapshot->SetSnapFile(m_picturePath);
    snapshot->show();
}

void CInfoDlg::OnFollowWindowDestroyed()
{
    m_followWindow.clear();
}

// The browser just reports clicks, so this is where a link gets opened. Other schemes, such as
// "file" or a relative link with none, do nothing.
void CInfoDlg::OnLinkClicked(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

// Keeps the pop-up at the window's top right corner while that window moves or changes size. The
// event is passed on to the base class, so watching does not hold it back from the window.
bool CInfoDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (QWidget *widget = qobject_cast<QWidget *>(watched)) {
            const QRect geometry = widget->geometry();
            move(geometry.topRight().x() - width() - 15, geometry.top() + (m_followFlag ? 45 : 75));
        }
    }
    return CFrame::eventFilter(watched, event);
}

// Calls QWidget's handler directly, past CFrame, as do the resize and show handlers below.
void CInfoDlg::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

void CInfoDlg::enterEvent(QEvent *event)
{
    // The pop-up is never active; its buttons still show their tips.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    CFrame::enterEvent(event);
}

void CInfoDlg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void CInfoDlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void CInfoDlg::changeEvent(QEvent *event)
{
    CFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
}

} // namespace Tovalin
