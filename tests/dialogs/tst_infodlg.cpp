/*
 * Tests the information pop-up through its static show calls, using its child widgets and a few
 * getters to see the outcome. A test fills a tip structure, shows it, finds the visible pop-up
 * among the top-level windows and then clicks its buttons or fires its timer. Pop-ups outlive a
 * hide and are reused, so cleanup deletes them to keep the queue of one test out of the next.
 * Addresses sent to the desktop land in a catcher object, and one member window serves as the
 * window that tips follow.
 */
#include "dialogs/InfoDlg.h"
#include "dialogs/SnapShotDialog.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "common/TestSupport.h"
#include "fields/PathComboBox.h"
#include "widgets/TextBrowser.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Receives the addresses the pop-up asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in the order of arrival and emptied by init, so a test sees only its own addresses.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name "handle", so it must stay a slot taking a QUrl, and
    // a rename must also be made in initTestCase.
    void handle(const QUrl &url) { urls << url; }
};

// Includes hidden pop-ups, which cleanup needs because a closed one still exists. The list is a
// copy, so its dialogs can be deleted while walking it.
QList<CInfoDlg *> popups()
{
    QList<CInfoDlg *> list;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<CInfoDlg *>(window))
            list << dialog;
    }
    return list;
}

// Gives the first visible pop-up or null. Most callers use the result unchecked, so they depend on
// the show call having made it visible already.
CInfoDlg *visiblePopup()
{
    for (CInfoDlg *dialog : popups()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Both the object name and the type must match, or the result is null. The names are those set
// inside the dialog, so renaming a child there breaks the tests here.
template <typename T>
T *part(CInfoDlg *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Reads the text without markup, so a link tip yields only its caption.
QString shownText(CInfoDlg *dialog)
{
    return part<CTextBrowser>(dialog, "m_pLabelPath")->toPlainText();
}

QString pageLabel(CInfoDlg *dialog)
{
    return part<CLabel>(dialog, "m_pLabelPage")->text();
}

// Leaves the remaining fields, the tip type among them, at their defaults. Without a follow widget
// the tip has no window to be placed beside.
struInfoTipsData textTip(const QString &text, QWidget *follow = nullptr)
{
    struInfoTipsData tip;
    tip.strTipsInfo = text;
    tip.pFollowWidget = follow;
    return tip;
}

// Searches by type alone and takes the first QTimer found, so a second timer inside the dialog
// could be returned by mistake.
QTimer *closeTimer(CInfoDlg *dialog)
{
    return dialog->findChild<QTimer *>();
}

// Fires the signal by name, since QTimer::timeout cannot be emitted from outside. The slots run
// before this returns, and the timer itself is neither started nor stopped by it.
void expire(CInfoDlg *dialog)
{
    QVERIFY(QMetaObject::invokeMethod(closeTimer(dialog), "timeout"));
}

} // namespace

class TestInfoDlg : public QObject
{
    Q_OBJECT
private slots:
    // Takes over four schemes so that no test opens a real program. The file and ftp handlers also
    // matter for the link test: a link wrongly let through would show up in the catcher.
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("ftp"), &m_catcher, "handle");
    }

    // Removes the handlers while the catcher still exists, as QDesktopServices would otherwise
    // keep pointing at a destroyed object.
    void cleanupTestCase()
    {
        for (const char *scheme : {"file", "http", "https", "ftp"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    void init()
    {
        // A pointer resting over the pop-up keeps it open, so the cursor is sent far away before
        // each test.
        QCursor::setPos(5000, 5000);
        m_catcher.urls.clear();
        // One test moves this window, so its geometry is set afresh each time; the expected
        // positions are computed from it.
        m_follow.setGeometry(100, 100, 800, 600);
        m_follow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_follow));
    }

    void cleanup()
    {
        qDeleteAll(popups());
        // Deleting one window can destroy another that it owns. A QPointer then turns null, and
        // deleting null does nothing.
        QList<QPointer<QWidget>> snapshots;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<CSnapShotDialog *>(window))
                snapshots << window;
        }
        for (const QPointer<QWidget> &window : snapshots)
            delete window.data();
        // Catches snapshot dialogs that are still children of the shared window, which itself
        // lives on until the end of the run.
        qDeleteAll(m_follow.findChildren<CSnapShotDialog *>());
    }

    // Tips are added as first, second, third, yet page 1 shows "third": page numbers count back
    // from the newest. More than one tip brings up the pager and a height of 140 instead of 112.
    // The back buttons are disabled on page 1 and the forward buttons on page 3.
    void queuePagesNewestFirst()
    {
        for (const char *text : {"first", "second", "third"}) {
            struInfoTipsData tip = textTip(QLatin1String(text), &m_follow);
            CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        }
        CInfoDlg *dialog = visiblePopup();
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSize(312, 140));
        QCOMPARE(pageLabel(dialog), QStringLiteral("1/3"));
        QCOMPARE(shownText(dialog), QStringLiteral("third"));
        QVERIFY(part<QWidget>(dialog, "widget")->isVisible());
        QVERIFY(!part<CPushButton>(dialog, "pHomePageBtn")->isEnabled());
        QVERIFY(!part<CPushButton>(dialog, "pPreviousBtn")->isEnabled());
        QVERIFY(part<CPushButton>(dialog, "pNextBtn")->isEnabled());

        QTest::mouseClick(part<CPushButton>(dialog, "pNextBtn"), Qt::LeftButton);
        QCOMPARE(pageLabel(dialog), QStringLiteral("2/3"));
        QCOMPARE(shownText(dialog), QStringLiteral("second"));
        QVERIFY(part<CPushButton>(dialog, "pPreviousBtn")->isEnabled());

        QTest::mouseClick(part<CPushButton>(dialog, "pLastPageBtn"), Qt::LeftButton);
        QCOMPARE(pageLabel(dialog), QStringLiteral("3/3"));
        QCOMPARE(shownText(dialog), QStringLiteral("first"));
        QVERIFY(!part<CPushButton>(dialog, "pNextBtn")->isEnabled());
        QVERIFY(!part<CPushButton>(dialog, "pLastPageBtn")->isEnabled());

        QTest::mouseClick(part<CPushButton>(dialog, "pHomePageBtn"), Qt::LeftButton);
        QCOMPARE(pageLabel(dialog), QStringLiteral("1/3"));
        QCOMPARE(shownText(dialog), QStringLiteral("third"));
    }

    void repeatedTipIsNotQueued()
    {
        struInfoTipsData tip = textTip(QStringLiteral("same"), &m_follow);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        // The timer may start only once the event loop runs, so its start is awaited. Stopping it
        // then makes a restart by the repeated tip detectable.
        QTRY_VERIFY(closeTimer(dialog)->isActive());
        closeTimer(dialog)->stop();
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        // Gives a delayed timer start the chance to happen before the timer is checked.
        QApplication::processEvents();
        QCOMPARE(dialog->pageCount(), 1);
        QCOMPARE(dialog->queueLength(), 1);
        QVERIFY(!closeTimer(dialog)->isActive());
        QCOMPARE(dialog->size(), QSize(312, 112));

        // Another flag makes it a new tip.
        tip.bTipsFlag = true;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        QCOMPARE(dialog->pageCount(), 2);
    }

    // Closing by timeout hides the dialog and empties its queue but does not delete it. Tip "a"
    // therefore counts as new when shown again, and the same dialog returns with one page, the
    // small size and no pager.
    void closesAfterThreeSecondsAndStartsAgain()
    {
        struInfoTipsData a = textTip(QStringLiteral("a"), &m_follow);
        struInfoTipsData b = textTip(QStringLiteral("b"), &m_follow);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(a);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(b);
        CInfoDlg *dialog = visiblePopup();
        QTRY_COMPARE(closeTimer(dialog)->interval(), 3000);
        // The interval is 3000 ms, so a limit of 6000 leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 6000);
        QCOMPARE(dialog->pageCount(), 0);
        QCOMPARE(dialog->queueLength(), 0);

        CInfoDlg::ShowInformationAtScreenRightBottom_V3(a);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->pageCount(), 1);
        QCOMPARE(dialog->size(), QSize(312, 112));
        QVERIFY(!part<QWidget>(dialog, "widget")->isVisible());
    }

    // Timeouts are fired by hand, so the test does not wait out the three seconds. With the cursor
    // inside the pop-up an expiry restarts the timer; with the cursor away it closes the pop-up.
    void hoverRenewsTimer()
    {
        struInfoTipsData tip = textTip(QStringLiteral("hover"), &m_follow);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(closeTimer(dialog)->isActive());
        // Stopped so that the active timer seen after the expiry can only come from a restart.
        closeTimer(dialog)->stop();
        QCursor::setPos(dialog->mapToGlobal(QPoint(30, 30)));
        expire(dialog);
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY(closeTimer(dialog)->isActive());
        QCOMPARE(closeTimer(dialog)->interval(), 3000);
        QCursor::setPos(5000, 5000);
        expire(dialog);
        QVERIFY(!dialog->isVisible());
    }

    // The close button drops the queued tips as well as hiding the pop-up, and the current page
    // returns to 0.
    void closeButtonClears()
    {
        struInfoTipsData tip = textTip(QStringLiteral("x"), &m_follow);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QTest::mouseClick(part<CToolButton>(dialog, "m_pCloseBtn"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->queueLength(), 0);
        QCOMPARE(dialog->currentPage(), 0);
    }

    // The vertical offset differs between first placement and following: 70 then 75, or 40 then 45
    // with the small offset.
    void placedBesideAndFollowsWindow_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("followOffset");
        QTest::newRow("normal") << false << 70 << 75;
        QTest::newRow("small") << true << 40 << 45;
    }

    // For a window at 100,100 and 800 wide, topRight().x() is 899, so the pop-up starts at x = 899
    // - 312 - 8 = 579 and y = 100 + 70 = 170. Once the window moves, the gap on the right becomes
    // 15 instead of 8.
    void placedBesideAndFollowsWindow()
    {
        QFETCH(bool, small);
        QFETCH(int, offset);
        QFETCH(int, followOffset);
        // A child widget leads to its window.
        auto *child = new QWidget(&m_follow);
        struInfoTipsData tip = textTip(QStringLiteral("placed"), child);
        tip.bSmallOffset = small;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        const QRect geometry = m_follow.geometry();
        QCOMPARE(dialog->pos(), QPoint(geometry.topRight().x() - 312 - 8, geometry.top() + offset));
        QCOMPARE(dialog->followedWindow(), &m_follow);

        const QPoint before = m_follow.geometry().topLeft();
        m_follow.move(200, 150);
        // The window system may apply the move late or shift it for a frame, so the test waits for
        // a change and reads the real geometry instead of assuming 200,150.
        QTRY_VERIFY(m_follow.geometry().topLeft() != before);
        QTRY_COMPARE(dialog->pos(), QPoint(m_follow.geometry().topRight().x() - 312 - 15,
                                           m_follow.geometry().top() + followOffset));
        // The shared window outlives this test and would otherwise keep the child.
        delete child;
    }

    // The pop-up must drop its reference when the followed window is deleted. A later tip without
    // a window then leaves the pop-up where it was.
    void forgetsDestroyedWindow()
    {
        auto *window = new QWidget;
        window->setGeometry(50, 50, 400, 300);
        struInfoTipsData tip = textTip(QStringLiteral("gone"), window);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QCOMPARE(dialog->followedWindow(), window);
        delete window;
        QVERIFY(!dialog->followedWindow());
        const QPoint before = dialog->pos();
        struInfoTipsData lone = textTip(QStringLiteral("lone"));
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(lone);
        QCOMPARE(dialog->pos(), before);
    }

    // Only clip.jpg is written; clip.mp4 never exists. The pop-up must take the picture of the
    // same base name, show that name, and still remember the video path. The caller's tip must
    // come back unchanged, and editing is not offered.
    void videoTipShowsThumbnailAndKeepsVideo()
    {
        QTemporaryDir dir;
        const QString video = dir.filePath(QStringLiteral("clip.mp4"));
        QImage thumbnail(64, 48, QImage::Format_RGB32);
        thumbnail.fill(Qt::green);
        QVERIFY(thumbnail.save(dir.filePath(QStringLiteral("clip.jpg"))));
        struInfoTipsData tip;
        tip.strTipsInfo = video;
        tip.nTipsType = 2;
        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QCOMPARE(shownText(dialog), QStringLiteral("clip.jpg"));
        QCOMPARE(dialog->videoPath(), video);
        QCOMPARE(dialog->picturePath(), dir.filePath(QStringLiteral("clip.jpg")));
        QCOMPARE(tip.strTipsInfo, video);
        QVERIFY(part<CToolButton>(dialog, "m_pEditBtn")->isHidden());
        QVERIFY(!part<CToolButton>(dialog, "m_pOpenBtn")->isHidden());
        QVERIFY(!part<CLabel>(dialog, "m_pLabelPic")->pixmap(Qt::ReturnByValue).isNull());
    }

    void fileKindsShowPictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("editable");
        QTest::newRow("missing picture") << 1 << true;
        QTest::newRow("csv") << 4 << false;
        QTest::newRow("pdf") << 5 << false;
    }

    // The path does not exist, so the pixmap checked at the end cannot come from the file. Kind 1
    // keeps the edit button; kinds 4 and 5 hide it.
    void fileKindsShowPictures()
    {
        QFETCH(int, kind);
        QFETCH(bool, editable);
        struInfoTipsData tip;
        tip.strTipsInfo = QStringLiteral("/nowhere/at/all/report.file");
        tip.nTipsType = kind;
        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QCOMPARE(shownText(dialog), QStringLiteral("report.file"));
        QCOMPARE(part<CToolButton>(dialog, "m_pEditBtn")->isHidden(), !editable);
        QVERIFY(!part<CLabel>(dialog, "m_pLabelPic")->pixmap(Qt::ReturnByValue).isNull());
    }

    // The picture itself is never created: an existing folder is enough. The folder, not the file,
    // must be opened, and the signal sent once.
    void openFolderOpensRealFolder()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("shot.jpg"));
        struInfoTipsData tip;
        tip.strTipsInfo = picture;
        tip.nTipsType = 1;
        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QSignalSpy opened(dialog, &CInfoDlg::SignalOpenSystemDialog);
        QTest::mouseClick(part<CToolButton>(dialog, "m_pOpenBtn"), Qt::LeftButton);
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QDir(dir.path()).absolutePath())});
        QCOMPARE(opened.count(), 1);
    }

    // The picture's file name stands whole in a sans face (the tip's text
    // family may be missing; the platform's fallback would be a serif).
    void pictureNameIsWholeAndSans()
    {
        struInfoTipsData tip;
        tip.strTipsInfo = QStringLiteral("/tmp/tovalin-gallery-capture.jpg");
        tip.nTipsType = 1;
        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        auto *browser = part<CTextBrowser>(dialog, "m_pLabelPath");
        QCOMPARE(browser->toPlainText(), QStringLiteral("tovalin-gallery-capture.jpg"));
        const QFont font = browser->document()->defaultFont();
        // The style hint steers Qt's choice of a substitute when the named family is not
        // installed.
        QCOMPARE(font.styleHint(), QFont::SansSerif);
        // The laid-out text must fit the visible area, so a name that wraps may not be cut off at
        // the bottom.
        QVERIFY(browser->document()->size().height() <= browser->viewport()->height());
    }

    void openFolderReportsMissingFolder()
    {
        // Created before the calls so that their warnings are captured.
        Test::WarningCollector warnings;
        struInfoTipsData tip;
        tip.strTipsInfo = QStringLiteral("/no/such/folder/shot.jpg");
        tip.nTipsType = 1;
        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QSignalSpy opened(dialog, &CInfoDlg::SignalOpenSystemDialog);
        // Called directly for its return value, then again through the button to check that no
        // address is opened and no signal sent.
        QVERIFY(!dialog->OpenFileFolder());
        QTest::mouseClick(part<CToolButton>(dialog, "m_pOpenBtn"), Qt::LeftButton);
        QVERIFY(m_catcher.urls.isEmpty());
        QCOMPARE(opened.count(), 0);
        QVERIFY(warnings.contains(QStringLiteral("CInfoDlg::OpenFileFolder")));
    }

    // Only http and https may pass. The file and ftp rows are refused by the pop-up itself, as
    // handlers for both schemes are registered.
    void linksOpenOnlyForWeb_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << QStringLiteral("http://example.org/a") << true;
        QTest::newRow("https") << QStringLiteral("https://example.org/b") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/c") << false;
    }

    void linksOpenOnlyForWeb()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        struInfoTipsData tip = textTip(QStringLiteral("<a href=\"%1\">details</a>").arg(address), &m_follow);
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        auto *browser = part<CTextBrowser>(dialog, "m_pLabelPath");
        QCOMPARE(browser->toPlainText(), QStringLiteral("details"));
        // Emitting the signal by name follows the link without having to work out where its text
        // lies on screen.
        QVERIFY(QMetaObject::invokeMethod(browser, "anchorClicked", Q_ARG(QUrl, QUrl(address))));
        QCOMPARE(m_catcher.urls.size(), opened ? 1 : 0);
        // The browser itself never navigates away.
        QCOMPARE(browser->toPlainText(), QStringLiteral("details"));
    }

    // The dialog is looked up as a child of the followed window, so it must be parented there and
    // not to the pop-up. Its path box has to start with the tip's picture.
    void editOpensSnapshotDialog()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("shot.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        struInfoTipsData tip;
        tip.strTipsInfo = picture;
        tip.nTipsType = 1;
        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        CInfoDlg *dialog = visiblePopup();
        QTest::mouseClick(part<CToolButton>(dialog, "m_pEditBtn"), Qt::LeftButton);
        auto *snapshot = m_follow.findChild<CSnapShotDialog *>();
        QVERIFY(snapshot);
        QVERIFY(snapshot->isVisible());
        QCOMPARE(snapshot->findChild<CPathComboBox *>()->currentText(), picture);
        // A second edit reuses the one dialog.
        QTest::mouseClick(part<CToolButton>(dialog, "m_pEditBtn"), Qt::LeftButton);
        QCOMPARE(m_follow.findChildren<CSnapShotDialog *>().size(), 1);
    }

    // Hiding when nothing is shown must not create a pop-up. Shown beside the window, the tip uses
    // a gap of 15 and an offset of 85, so a window at 100,100 and 800 wide gives (572, 185).
    void singleTipStaysUntilHidden()
    {
        struInfoTipsData tip = textTip(QStringLiteral("once"));
        CInfoDlg::ShowInformationOnce(tip, false);
        QVERIFY(popups().isEmpty());

        tip.pFollowWidget = &m_follow;
        CInfoDlg::ShowInformationOnce(tip, true);
        CInfoDlg *dialog = visiblePopup();
        QVERIFY(dialog);
        QCOMPARE(dialog->pos(), QPoint(m_follow.geometry().topRight().x() - 312 - 15, m_follow.geometry().top() + 85));
        QCOMPARE(dialog->size(), QSize(312, 112));
        // Lets a delayed timer start happen first; this kind of tip must not get one, as it stays
        // until the call with false.
        QApplication::processEvents();
        QVERIFY(!closeTimer(dialog)->isActive());
        CInfoDlg::ShowInformationOnce(tip, false);
        QVERIFY(!dialog->isVisible());

        // Without a window the single tip still shows.
        struInfoTipsData lone = textTip(QStringLiteral("lone"));
        CInfoDlg::ShowInformationOnce(lone, true);
        QVERIFY(dialog->isVisible());
    }

    // Both calls must return the same object. The capture time and face match setters are only run
    // here; no later check reads their values back.
    void sharedInstanceKeepsHostValues()
    {
        CInfoDlg *shared = CInfoDlg::GetInforDlg();
        QCOMPARE(CInfoDlg::GetInforDlg(), shared);
        CInfoDlg::SetCaptureTime(QDateTime::currentDateTime(), 1, 2, 3);
        CInfoDlg::SetIsEnableFaceMatch(false);
        CInfoDlg::retranslateUi();
        QCOMPARE(part<CToolButton>(shared, "m_pOpenBtn")->text(), QStringLiteral("Open Folder..."));
        QVERIFY(shared->windowFlags() & Qt::ToolTip);
        // Starting from -1 makes the check fail if the call leaves either value unset.
        int width = -1, height = -1;
        CInfoDlg::GetDglSize(width, height);
        QVERIFY(width >= 0 && height >= 0);
    }

private:
    // A member, so it lives as long as the registered handlers that point to it.
    UrlCatcher m_catcher;
    // A widget member needs a QApplication to exist first, which QTEST_MAIN arranges by creating
    // the test object after it.
    QWidget m_follow;
};

QTEST_MAIN(TestInfoDlg)
#include "tst_infodlg.moc"
