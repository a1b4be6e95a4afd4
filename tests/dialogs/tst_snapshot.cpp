/*
 * Drives CSnapShotDialog from outside as a user would: a picture goes in through SetSnapFile, a
 * drop or the path field, strokes are drawn on the preview label, and the result is saved and read
 * back from disk. Pictures are generated in a temporary directory shared by the tests, and child
 * widgets are found by object name. File dialogs are replaced by a handler set with
 * SetFileDialogHandler, which must be in place before the click or popup that asks for a file.
 * Previews are awaited with the QTRY macros, while a save is checked directly after the click that
 * starts it.
 */
#include "dialogs/SnapShotDialog.h"
#include "Button/CommandButton.h"
#include "Label/PaintableLabel.h"
#include "common/TestSupport.h"
#include "fields/PathComboBox.h"
#include "foundation/FileDialogs.h"
#include "widgets/Widget.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// Saves a picture of one plain colour and returns its path, or an empty string if saving failed.
// The image format follows from the suffix in name, so "big.png" gives a PNG. A second call with
// the same name in the same directory replaces the first picture.
QString writePicture(const QTemporaryDir &dir, const QString &name, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// The lookup needs both the object name and the type to match. It gives null if either changes,
// and the tests use the result without checking it, so renaming the label in the dialog breaks
// them here.
CPaintableLabel *picture(CSnapShotDialog &dialog)
{
    return dialog.findChild<CPaintableLabel *>(QStringLiteral("m_pImageLabel"));
}

CPathComboBox *pathField(CSnapShotDialog &dialog)
{
    return dialog.findChild<CPathComboBox *>(QStringLiteral("m_pPathComboBox"));
}

QWidget *container(CSnapShotDialog &dialog)
{
    return dialog.findChild<QWidget *>(QStringLiteral("pSnapShotWidgetContainer"));
}

// A label without a picture returns a null pixmap, which makes this the test for both "preview has
// arrived" and "preview was cleared".
bool hasPicture(CSnapShotDialog &dialog)
{
    return !picture(dialog)->pixmap(Qt::ReturnByValue).isNull();
}

// Imitates a drag with the left button: press, ten moves in between, release. Points are in the
// label's own coordinates.
void stroke(QWidget *label, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i) {
        // Going from (100,100) to (300,100), i = 1 gives (120,100) and i = 10 gives exactly the
        // end point.
        const QPoint at = from + (to - from) * i / 10;
        // In a move event no button is the cause, hence NoButton, but the left one is reported as
        // held down. A receiver that looks at buttons() would otherwise see plain hovering instead
        // of a drag.
        QMouseEvent move(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
}

// JPEG blurs a one-pixel red line into its neighbours: red clearly above the other two.
bool isRed(const QColor &c)
{
    // Both differences must exceed 40, so a faded red such as (255,120,120) still counts, while
    // white, grey and black have differences near 0 and do not.
    return c.red() - c.green() > 40 && c.red() - c.blue() > 40;
}

// Searches the 3x3 block around point, since a thin line may land one pixel off after drawing and
// compression. The point must lie at least one pixel inside the image, because pixelColor() warns
// about coordinates outside it.
bool redNear(const QImage &image, const QPoint &point)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (isRed(image.pixelColor(point + QPoint(dx, dy))))
                return true;
    return false;
}

// Counts over the whole image, so a result of 0 rules out a stroke at any position. A null image
// has no rows and also gives 0.
int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isRed(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Answers the next message box with the given button.
void answerMessageBox(QMessageBox::StandardButton answer, bool *asked)
{
    // Must be called before the click that opens the box, because that click does not return until
    // the box is closed. The zero timer then fires inside the box's own event loop. If another
    // widget or none is modal at that moment, the function arms itself again. The flag behind
    // asked has to outlive the timer, and answer must be a button the box really has, as button()
    // returns null for others.
    QTimer::singleShot(0, [answer, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerMessageBox(answer, asked);
            return;
        }
        *asked = true;
        // The click ends the box's loop and lets the caller continue, so the flag is set before
        // it.
        box->button(answer)->click();
    });
}

} // namespace

// Every test builds its own dialog. What outlives a test is the temporary directory, the
// registered resource bundle and the file dialog handler, and of these cleanup() resets the
// handler.
class TestSnapshot : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. Qt Test skips them all if a check fails here, so no dialog is
    // built without its resources or without a directory to write to.
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
        QVERIFY(m_dir.isValid());
    }

    // Runs after each test and each data row, also after a failed one. The handlers capture local
    // variables of the test by reference, so one left installed would refer to variables that no
    // longer exist.
    void cleanup()
    {
        SetFileDialogHandler(FileDialogHandler());
    }

    void bigPictureFillsPreview()
    {
        const QString path = writePicture(m_dir, QStringLiteral("big.png"), QSize(1920, 1080), Qt::white);
        CSnapShotDialog dialog;
        QCOMPARE(dialog.size(), QSize(800, 600));
        QCOMPARE(dialog.GetTitle(), QStringLiteral("Snapshot"));
        // The spy has to exist before SetSnapFile, or a signal sent during that call would be
        // missed.
        QSignalSpy previewed(&dialog, &CSnapShotDialog::SignalPreviewChanged);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetSnapFile(path);
        // Runs the event loop until the signal has come, so it does not matter whether the preview
        // is made inside SetSnapFile or later.
        QTRY_COMPARE(previewed.count(), 1);
        QCOMPARE(previewed.first().first().toString(), path);
        QCOMPARE(picture(dialog)->size(), container(dialog)->size());
        // The pixmap itself must have been scaled down from 1920x1080. A label that merely
        // stretched its contents would pass the line above but not this one.
        QCOMPARE(picture(dialog)->pixmap(Qt::ReturnByValue).size(), container(dialog)->size());
        QCOMPARE(pathField(dialog)->count(), 1);
    }

    void droppedFilesKeepTheLast()
    {
        QStringList paths;
        for (const char *name : {"a.png", "b.png", "c.png"})
            paths << writePicture(m_dir, QLatin1String(name), QSize(40, 30), Qt::gray);
        CSnapShotDialog dialog;
        QSignalSpy previewed(&dialog, &CSnapShotDialog::SignalPreviewChanged);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Calls the slot by name through the meta-object system, which fails if the name or the
        // argument type does not match. Caller and dialog share a thread, so the slot has finished
        // when the next line reads the path field.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "OnDragFile", Q_ARG(QStringList, paths)));
        QCOMPARE(pathField(dialog)->count(), 1);
        QCOMPARE(pathField(dialog)->currentText(), paths.last());
        // The number of previews is left open: what counts is that the last one announced belongs
        // to c.png, the last of the three paths.
        QTRY_VERIFY(!previewed.isEmpty());
        QTRY_COMPARE(previewed.last().first().toString(), paths.last());
    }

    void choosingThroughPathField()
    {
        const QString path = writePicture(m_dir, QStringLiteral("chosen.png"), QSize(40, 30), Qt::gray);
        FileDialogRequest seen;
        // Stands in for the user: it records what was asked for and picks the prepared picture.
        // Both variables are captured by reference and live until the end of the test.
        SetFileDialogHandler([&](const FileDialogRequest &request) {
            seen = request;
            return QStringList{path};
        });
        CSnapShotDialog dialog;
        QSignalSpy previewed(&dialog, &CSnapShotDialog::SignalPreviewChanged);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Opening the popup has to lead to a file request before showPopup() returns, since the
        // recorded request is compared straight afterwards.
        pathField(dialog)->showPopup();
        QCOMPARE(seen.kind, FileDialogRequest::OpenFile);
        QCOMPARE(seen.caption, QStringLiteral("Select File"));
        QTRY_COMPARE(previewed.count(), 1);
        QCOMPARE(previewed.first().first().toString(), path);
        QVERIFY(hasPicture(dialog));
    }

    void notAPictureClearsPreview()
    {
        const QString path = writePicture(m_dir, QStringLiteral("ok.png"), QSize(40, 30), Qt::gray);
        CSnapShotDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetSnapFile(path);
        // Waiting for the first picture gives the second check its meaning: without it, a dialog
        // that had never shown a picture would pass too.
        QTRY_VERIFY(hasPicture(dialog));
        dialog.SetSnapFile(m_dir.filePath(QStringLiteral("missing.png")));
        QTRY_VERIFY(!hasPicture(dialog));
    }

    void strokesSurviveSave()
    {
        const QString source = writePicture(m_dir, QStringLiteral("white.png"), QSize(1920, 1080), Qt::white);
        const QString target = m_dir.filePath(QStringLiteral("drawn.jpg"));
        // Answers save requests only. For other kinds the empty list means that the user
        // cancelled.
        SetFileDialogHandler([&](const FileDialogRequest &request) {
            return request.kind == FileDialogRequest::SaveFile ? QStringList{target} : QStringList();
        });
        CSnapShotDialog dialog;
        QSignalSpy saved(&dialog, &CSnapShotDialog::SignalSaveFinished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetSnapFile(source);
        QTRY_VERIFY(hasPicture(dialog));
        stroke(picture(dialog), QPoint(100, 100), QPoint(300, 100));
        stroke(picture(dialog), QPoint(200, 200), QPoint(200, 350));

        QTest::mouseClick(dialog.findChild<CCommandButton *>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(1).toBool(), true);
        QImage written(target, "jpg");
        QVERIFY(!written.isNull());
        // The file has the size of the preview, not the 1920x1080 of the source, so the label
        // coordinates used for the strokes can be used unchanged on the written image.
        QCOMPARE(written.size(), picture(dialog)->size());
        // Both strokes are in the file, and the rest of the picture is white.
        QVERIFY(redNear(written, QPoint(200, 100)));
        // Halfway down the second stroke, which runs from y = 200 to y = 350 at x = 200.
        QVERIFY(redNear(written, QPoint(200, 275)));
        QVERIFY(!isRed(written.pixelColor(500, 400)));
        // The limit is 240 rather than 255 because JPEG does not return pure white exactly.
        QVERIFY(written.pixelColor(500, 400).lightness() > 240);
    }

    void withoutEditModeNothingIsDrawn()
    {
        const QString source = writePicture(m_dir, QStringLiteral("plain.png"), QSize(200, 150), Qt::white);
        CSnapShotDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetSnapFile(source);
        QTRY_VERIFY(hasPicture(dialog));
        // strokesSurviveSave draws without switching edit mode on, so it is on by default and has
        // to be switched off here.
        dialog.SetOpenEditMode(false);
        QVERIFY(!dialog.IsOpenEditMode());
        stroke(picture(dialog), QPoint(100, 100), QPoint(300, 100));
        const QString target = m_dir.filePath(QStringLiteral("plain.jpg"));
        // Saves straight to a path without asking for a file, so this test needs no handler.
        QVERIFY(dialog.SaveSnapTo(target));
        QCOMPARE(redPixels(QImage(target)), 0);
    }

    void nothingToSaveCreatesNothing()
    {
        const QString target = m_dir.filePath(QStringLiteral("empty.jpg"));
        SetFileDialogHandler([&](const FileDialogRequest &) { return QStringList{target}; });
        CSnapShotDialog dialog;
        QSignalSpy saved(&dialog, &CSnapShotDialog::SignalSaveFinished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Test::WarningCollector warnings;
        QTest::mouseClick(dialog.findChild<CCommandButton *>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
        QVERIFY(!QFile::exists(target));
        // Even with nothing to save, choosing a target ends in one finished signal, whose second
        // argument is false.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(1).toBool(), false);
        QVERIFY(warnings.contains(QStringLiteral("CSnapShotDialog::SaveSnapTo")));
    }

    void cancelledSaveDoesNothing()
    {
        SetFileDialogHandler([&](const FileDialogRequest &) { return QStringList(); });
        CSnapShotDialog dialog;
        QSignalSpy saved(&dialog, &CSnapShotDialog::SignalSaveFinished);
        QTest::mouseClick(dialog.findChild<CCommandButton *>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
        // Cancelling differs from failing: an empty answer produces no signal at all, while a
        // failed save reports false.
        QCOMPARE(saved.count(), 0);
    }

    void overwriteIsConfirmed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        // The button travels as an int, a type QTest::addColumn knows without registration, and is
        // cast back where it is used.
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }

    void overwriteIsConfirmed()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString source = writePicture(m_dir, QStringLiteral("src.png"), QSize(200, 150), Qt::white);
        const QString target = m_dir.filePath(QStringLiteral("existing.jpg"));
        // Both rows use the same target, and the "yes" row leaves a picture there, so each row
        // starts by removing it.
        QFile::remove(target);
        {
            // The inner scope closes the file, which puts the old contents on disk before the
            // dialog looks at the target.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old contents");
        }
        SetFileDialogHandler([&](const FileDialogRequest &) { return QStringList{target}; });
        CSnapShotDialog dialog;
        QSignalSpy saved(&dialog, &CSnapShotDialog::SignalSaveFinished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetSnapFile(source);
        QTRY_VERIFY(hasPicture(dialog));
        bool asked = false;
        // Armed before the click, which blocks inside the message box until it is answered.
        answerMessageBox(QMessageBox::StandardButton(answer), &asked);
        QTest::mouseClick(dialog.findChild<CCommandButton *>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
        QVERIFY(asked);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // For "no" the contents are equal and !replaced is true; for "yes" both sides are false.
        // Declining also sends no finished signal, just like cancelling the file dialog.
        QCOMPARE(file.readAll() == "old contents", !replaced);
        QCOMPARE(saved.count(), replaced ? 1 : 0);
    }

    void failedSaveIsReported()
    {
        const QString source = writePicture(m_dir, QStringLiteral("src2.png"), QSize(200, 150), Qt::white);
        // The folders in this path are not created, so opening the target for writing has to fail.
        const QString target = m_dir.filePath(QStringLiteral("no/such/folder/out.jpg"));
        SetFileDialogHandler([&](const FileDialogRequest &) { return QStringList{target}; });
        CSnapShotDialog dialog;
        QSignalSpy saved(&dialog, &CSnapShotDialog::SignalSaveFinished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetSnapFile(source);
        QTRY_VERIFY(hasPicture(dialog));
        Test::WarningCollector warnings;
        QTest::mouseClick(dialog.findChild<CCommandButton *>(QStringLiteral("pSaveAsBtn")), Qt::LeftButton);
        QCOMPARE(saved.count(), 1);
        // The signal carries the target path first and the success flag second, so a listener
        // learns which file failed.
        QCOMPARE(saved.first().at(0).toString(), target);
        QCOMPARE(saved.first().at(1).toBool(), false);
        QVERIFY(!QFile::exists(target));
        QVERIFY(warnings.contains(QStringLiteral("cannot write")));
    }

private:
    // Deleted with all its contents when the test object is destroyed. Tests share it, so a
    // picture that must not be confused with another needs its own name.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
