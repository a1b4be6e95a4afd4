/*
 * Checks a combo box whose popup is a file dialog. The answerer replies in place of the user: a
 * test sets the reply with answerWith(), opens the popup, and then compares the recorded requests
 * and the rows of the box. An empty reply counts as cancelling.
 */
#include "fields/PathComboBox.h"

#include "common/FileDialogAnswerer.h"

#include <QtTest/QtTest>

using namespace Tovalin;

class TestPathComboBox : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests, and its record of requests grows with each dialog. init() empties the
    // record, so each test counts its requests from zero.
    Test::FileDialogAnswerer m_dialogs;

private slots:
    void init() { m_dialogs.clearRequests(); }
    void cleanup() { m_dialogs.stop(); }

    void fileModeOpensItsDialog_data()
    {
        // The enum values travel as int, which needs no metatype declaration for the test data,
        // and are cast back when used.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        // AnyFile also allows a name that does not exist yet, which is why it leads to the save
        // dialog.
        QTest::newRow("any file") << int(QFileDialog::AnyFile) << int(FileDialogRequest::SaveFile);
        QTest::newRow("existing file") << int(QFileDialog::ExistingFile) << int(FileDialogRequest::OpenFile);
        QTest::newRow("directory") << int(QFileDialog::Directory) << int(FileDialogRequest::ExistingDirectory);
        QTest::newRow("existing files") << int(QFileDialog::ExistingFiles) << int(FileDialogRequest::OpenFiles);
    }
    void fileModeOpensItsDialog()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        m_dialogs.answerWith({});
        CPathComboBox box;
        box.SetFileMode(QFileDialog::FileMode(mode));
        box.SetTitle(QStringLiteral("Pick"));
        box.SetFilter(QStringLiteral("Pictures (*.jpg)"));
        box.showPopup();
        QCOMPARE(m_dialogs.requests().size(), 1);
        QCOMPARE(int(m_dialogs.requests().first().kind), kind);
        QCOMPARE(m_dialogs.requests().first().caption, QStringLiteral("Pick"));
        // The dialog was cancelled, so opening it adds no row.
        QCOMPARE(box.count(), 0);
    }

    void chosenFileBecomesTheOnlyRowAndIsReported()
    {
        m_dialogs.answerWith({QStringLiteral("/data/a.jpg")});
        CPathComboBox box;
        box.addItems({QStringLiteral("old1"), QStringLiteral("old2")});
        box.SetFileMode(QFileDialog::ExistingFile);
        // The signal is overloaded for int and QString in this Qt, so the text version has to be
        // named.
        QSignalSpy reported(&box, QOverload<const QString &>::of(&QComboBox::currentIndexChanged));
        box.showPopup();
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentText(), QStringLiteral("/data/a.jpg"));
        QCOMPARE(box.toolTip(), QStringLiteral("/data/a.jpg"));
        QVERIFY(!reported.isEmpty());
        // Replacing the rows may emit the signal more than once, so the last emission is the one
        // compared.
        QCOMPARE(reported.last().at(0).toString(), QStringLiteral("/data/a.jpg"));
    }

    void dialogStartsAtTheShownPathOrTheDirectory()
    {
        m_dialogs.answerWith({});
        CPathComboBox box;
        box.SetFileMode(QFileDialog::ExistingFile);
        box.SetDirectory(QStringLiteral("/start"));
        box.showPopup();
        // Adding to an empty combo box makes the new row current, so the second dialog starts at
        // this path and no longer at "/start".
        box.addItem(QStringLiteral("/shown/file.jpg"));
        box.showPopup();
        QCOMPARE(m_dialogs.requests().size(), 2);
        QCOMPARE(m_dialogs.requests().at(0).directory, QStringLiteral("/start"));
        QCOMPARE(m_dialogs.requests().at(1).directory, QStringLiteral("/shown/file.jpg"));
    }

    void directoryModeNamesTheDialogAndEndsWithSlash()
    {
        m_dialogs.answerWith({QStringLiteral("/data/clips")});
        CPathComboBox box;
        box.SetFileMode(QFileDialog::Directory);
        box.showPopup();
        // No title was set, so directory mode supplies one, and GetTitle() returns it afterwards
        // as well.
        QCOMPARE(m_dialogs.requests().first().caption, QStringLiteral("Select Directory"));
        QCOMPARE(box.GetTitle(), QStringLiteral("Select Directory"));
        // The reply "/data/clips" has no slash at the end; the box adds it.
        QCOMPARE(box.currentText(), QStringLiteral("/data/clips/"));
    }

    void cancelChangesNothing()
    {
        m_dialogs.answerWith({});
        CPathComboBox box;
        box.addItem(QStringLiteral("/kept"));
        box.SetFileMode(QFileDialog::ExistingFile);
        box.showPopup();
        // A chosen file replaces all rows, so a cancelled dialog must be noticed before the old
        // rows are removed.
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentText(), QStringLiteral("/kept"));
    }

    void onlyTheDropDownPartOpensTheDialog_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("opened");
        // The box is made 200 wide: x 20 lies on the text and x 180 on the arrow at the right end.
        // The second number is the count of dialogs expected.
        QTest::newRow("text part") << 20 << 0;
        QTest::newRow("drop-down part") << 180 << 1;
    }
    void onlyTheDropDownPartOpensTheDialog()
    {
        QFETCH(int, x);
        QFETCH(int, opened);
        m_dialogs.answerWith({});
        CPathComboBox box;
        box.SetFileMode(QFileDialog::ExistingFile);
        box.resize(200, 30);
        box.show();
        // The box has to be on screen with its final size before the click position means
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));
        QCOMPARE(m_dialogs.requests().size(), opened);
    }
};

QTEST_MAIN(TestPathComboBox)
#include "tst_pathcombobox.moc"
