/*
 * Clicks the button of a CPathFrame while a FileDialogAnswerer supplies the answer, then compares
 * the recorded request with the frame's text, tool tip and signals. An answer is set with
 * answerWith() before the click, because the click is what asks for it; an empty answer plays a
 * cancelled dialog. The answerer is shared by the whole class, so init() clears its requests
 * before a test counts them and cleanup() stops it afterwards. The last two tests turn to the
 * widths of the edit and the button.
 */
#include "fields/PathFrame.h"

#include "Button/PushButton.h"
#include "common/FileDialogAnswerer.h"
#include "common/TestSupport.h"
#include "widgets/LineEdit.h"

#include <QtGui/QResizeEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

class TestPathFrame : public QObject
{
    Q_OBJECT
private:
    Test::FileDialogAnswerer m_dialogs;

private slots:
    void init() { m_dialogs.clearRequests(); }
    void cleanup() { m_dialogs.stop(); }

    void fileModeAsksItsKind_data()
    {
        // Both enums travel as int, a type QFETCH can read without any registration; the test
        // casts back where it needs the enum.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::newRow("any file") << int(QFileDialog::AnyFile) << int(FileDialogRequest::SaveFile);
        QTest::newRow("existing file") << int(QFileDialog::ExistingFile) << int(FileDialogRequest::OpenFile);
        QTest::newRow("directory") << int(QFileDialog::Directory) << int(FileDialogRequest::ExistingDirectory);
        QTest::newRow("existing files") << int(QFileDialog::ExistingFiles) << int(FileDialogRequest::OpenFiles);
    }
    void fileModeAsksItsKind()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        m_dialogs.answerWith({});
        CPathFrame frame;
        frame.SetFileMode(QFileDialog::FileMode(mode));
        frame.SetTitle(QStringLiteral("Pick"));
        frame.SetFilter(QStringLiteral("Pictures (*.jpg)"));
        // Set before the spy exists, so whatever this line emits is not counted and the zero at
        // the end speaks for the cancelled click alone.
        frame.GetPathSelEdit()->setText(QStringLiteral("/old"));
        QSignalSpy changed(&frame, &CPathFrame::SignalTextChanged);
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs.requests().size(), 1);
        QCOMPARE(int(m_dialogs.requests().first().kind), kind);
        QCOMPARE(m_dialogs.requests().first().caption, QStringLiteral("Pick"));
        QCOMPARE(m_dialogs.requests().first().parent, &frame);
        // Cancelled: nothing changes.
        QCOMPARE(frame.GetDirectory(), QStringLiteral("/old"));
        QCOMPARE(changed.count(), 0);
    }

    void startsWithExistingFileMode()
    {
        // No SetFileMode() call here: the OpenFile request pins ExistingFile as the mode a new
        // frame has.
        m_dialogs.answerWith({});
        CPathFrame frame;
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs.requests().size(), 1);
        QCOMPARE(m_dialogs.requests().first().kind, FileDialogRequest::OpenFile);
    }

    void chosenFileFillsTheEditAndIsReported()
    {
        m_dialogs.answerWith({QStringLiteral("/data/a.jpg")});
        CPathFrame frame;
        QSignalSpy changed(&frame, &CPathFrame::SignalTextChanged);
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(frame.GetDirectory(), QStringLiteral("/data/a.jpg"));
        QCOMPARE(frame.toolTip(), QStringLiteral("/data/a.jpg"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("/data/a.jpg"));
    }

    void directoryWithoutTitleAsksAndKeepsIt()
    {
        m_dialogs.answerWith({});
        CPathFrame frame;
        frame.SetFileMode(QFileDialog::Directory);
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs.requests().first().caption, QStringLiteral("Select Directory"));
        // The default caption is stored in the frame as its title, not just handed to the dialog,
        // and it stays there although the dialog was cancelled.
        QCOMPARE(frame.GetTitle(), QStringLiteral("Select Directory"));
    }

    void chosenFolderEnding_data()
    {
        QTest::addColumn<bool>("endWithSlash");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("slash added") << true << "/data/video" << "/data/video/";
        QTest::newRow("slash kept") << true << "/data/video/" << "/data/video/";
        QTest::newRow("slash dropped") << false << "/data/video/" << "/data/video";
        QTest::newRow("no slash stays") << false << "/data/video" << "/data/video";
        // A root is the exception to dropping the slash: "/" would become an empty path, and "C:"
        // means the current directory of that drive on Windows, not its root.
        QTest::newRow("root keeps slash") << false << "/" << "/";
        QTest::newRow("drive root keeps slash") << false << "C:/" << "C:/";
    }
    void chosenFolderEnding()
    {
        QFETCH(bool, endWithSlash);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        m_dialogs.answerWith({chosen});
        CPathFrame frame;
        frame.SetFileMode(QFileDialog::Directory);
        frame.IsDirectPathEndWithBacklash(endWithSlash);
        QSignalSpy changed(&frame, &CPathFrame::SignalTextChanged);
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(frame.GetDirectory(), shown);
        // A signal with the raw choice followed by one with the adjusted path would make this 2;
        // listeners must see only the final text.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), shown);
    }

    void dialogStartsInThePathElseTheOpenPath()
    {
        m_dialogs.answerWith({});
        CPathFrame frame;
        // The edit is still empty, so the open path is used. Once "/typed" stands in the edit it
        // wins, though the open path is still set.
        frame.SetOpenPath(QStringLiteral("/open"));
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs.requests().last().directory, QStringLiteral("/open"));
        frame.GetPathSelEdit()->setText(QStringLiteral("/typed"));
        QCOMPARE(frame.GetDirectory(), QStringLiteral("/typed"));
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs.requests().last().directory, QStringLiteral("/typed"));
        frame.SetDirectory(QStringLiteral("/dir"));
        QCOMPARE(frame.GetDirectory(), QStringLiteral("/dir"));
    }

    void severalFilesAreShownQuotedAndNotReported()
    {
        // The space in the second name is why the paths are quoted: without quotes nobody could
        // tell where one ends.
        m_dialogs.answerWith({QStringLiteral("/a.jpg"), QStringLiteral("/b c.jpg")});
        CPathFrame frame;
        frame.SetFileMode(QFileDialog::ExistingFiles);
        QSignalSpy changed(&frame, &CPathFrame::SignalTextChanged);
        QTest::mouseClick(frame.GetPathSelBtn(), Qt::LeftButton);
        QCOMPARE(frame.GetDirectory(), QStringLiteral("\"/a.jpg\" \"/b c.jpg\""));
        QCOMPARE(frame.toolTip(), frame.GetDirectory());
        // Unlike a single choice, a multiple one changes the edit and the tool tip without
        // SignalTextChanged.
        QCOMPARE(changed.count(), 0);
    }

    void buttonIsEightyWideAndFramePressesDoNothing()
    {
        // An answer is ready although none should be asked for: a dialog opened by mistake would
        // leave "/x" in the edit.
        m_dialogs.answerWith({QStringLiteral("/x")});
        CPathFrame frame;
        // Fixed, so the children's fixed sizes from construction cannot widen it.
        frame.setFixedSize(300, 30);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.GetPathSelBtn()->width(), 80);
        // The edit gets what the frame lines and the button leave over: with a line width of 1
        // that is 300 - 2 - 80 = 218.
        QCOMPARE(frame.GetPathSelEdit()->width(), 300 - 2 * frame.lineWidth() - 80);
        QCOMPARE(frame.GetPathSelBtn()->objectName(), QStringLiteral("m_PathFrameButton"));
        QTest::mouseClick(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(299, 29));
        QTest::keyClick(&frame, Qt::Key_Space);
        QVERIFY(m_dialogs.requests().isEmpty());
        QCOMPARE(frame.GetDirectory(), QString());
    }

    void narrowFrameGivesTheEditNoRoom()
    {
        CPathFrame frame;
        Test::WarningCollector warnings;
        // Only the event says 60 x 30; the frame itself is not resized. For the edit that leaves
        // 60 - 80, a negative width, and Qt warns when a negative minimum size is set, so the
        // handler has to stop at 0.
        QResizeEvent resize(QSize(60, 30), frame.size());
        QApplication::sendEvent(&frame, &resize);
        QVERIFY(warnings.messages().isEmpty());
        QCOMPARE(frame.GetPathSelEdit()->minimumWidth(), 0);
        QCOMPARE(frame.GetPathSelBtn()->width(), 80);
    }
};

QTEST_MAIN(TestPathFrame)
#include "tst_pathframe.moc"
