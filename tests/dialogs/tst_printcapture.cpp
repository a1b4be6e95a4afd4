/*
 * Builds a capture report as a rich text table, then types into it, recolours it, prints it to PDF
 * and previews it. A report exists only after its name, time and picture are set and LoadPrint is
 * called, which fillReport does in that order. Print and preview dialogs are modal and block their
 * caller, so the reaction to them is queued before the call that opens them. The cases share one
 * temporary folder and a picture made before the first of them runs.
 */
#include "dialogs/PrintCaptureDialog.h"
#include "dialogs/PrintManager.h"
#include "common/TestSupport.h"
#include "widgets/TextEdit.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>

using namespace Tovalin;

namespace {

// Finds the first table directly under the document's root frame, or null while no report has been
// loaded.
QTextTable *table(CPrintCaptureDialog &dialog)
{
    for (QTextFrame *frame : dialog.GetTextEdit()->document()->rootFrame()->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(frame))
            return t;
    }
    return nullptr;
}

// Selects from the first to the last position of the cell. An empty cell has the same position for
// both and gives an empty string.
QString cellText(QTextTable *t, int row, int column)
{
    QTextTableCell cell = t->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

QColor cellTextBackground(QTextTable *t, int row, int column)
{
    QTextCursor cursor = t->cellAt(row, column).firstCursorPosition();
    // A cursor reports the format of the character before it, so it has to step over the first
    // one. The cell must hold text, or the step would leave it.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().background().color();
}

void putCursorIn(CPrintCaptureDialog &dialog, int row, int column)
{
    dialog.GetTextEdit()->setTextCursor(table(dialog)->cellAt(row, column).firstCursorPosition());
}

// Runs action on the next modal dialog of type T once it is open.
template <typename T>
void whenModal(std::function<void(T *)> action)
{
    // Looks every 10 ms and queues itself again while no dialog of this type is the active modal
    // one. It does not give up, so use it only just before a call that opens such a dialog. The
    // action is copied because this function returns before the timer fires.
    QTimer::singleShot(10, [action] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog) {
            whenModal<T>(action);
            return;
        }
        action(dialog);
    });
}

void fillReport(CPrintCaptureDialog &dialog, const QString &picture)
{
    dialog.SetName(QStringLiteral("Gate 3"));
    dialog.SetTime(QStringLiteral("2026-12-26 10:15:00"));
    dialog.SetPixmapPath(picture);
    // Has to come last: it lays out the values set above.
    dialog.LoadPrint();
}

bool isPdf(const QString &path)
{
    QFile file(path);
    // Checks the PDF signature and a minimum size, so that a file with little more than a header
    // does not pass.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 200;
}

} // namespace

class TestPrintCapture : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other cases. If a check here fails, Qt Test skips them, so they can
    // rely on the folder and the picture.
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
        QVERIFY(m_dir.isValid());
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        m_picture = m_dir.filePath(QStringLiteral("capture.png"));
        QVERIFY(image.save(m_picture));
    }

    void emptyUntilLoaded()
    {
        CPrintCaptureDialog dialog;
        QCOMPARE(dialog.size(), QSize(650, 580));
        QCOMPARE(dialog.GetTitle(), QStringLiteral("Print Capture"));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Print"));
        QVERIFY(dialog.GetTextEdit()->toPlainText().isEmpty());
        QVERIFY(!table(dialog));
        // Pasted text arrives without formatting and cannot bring its own look into the report.
        QVERIFY(!dialog.GetTextEdit()->acceptRichText());
    }

    void reportTable()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog, m_picture);
        QTextTable *t = table(dialog);
        QVERIFY(t);
        QCOMPARE(t->rows(), 5);
        QCOMPARE(t->columns(), 2);
        // For a position covered by a span, cellAt returns the spanning cell, so asking for column
        // 1 gives column 0.
        QCOMPARE(t->cellAt(0, 1).column(), 0); // the title spans both columns
        QCOMPARE(cellText(t, 0, 0), QStringLiteral("Gate 3 Capture"));
        QCOMPARE(cellTextBackground(t, 0, 0), QColor(217, 217, 217));
        const QStringList labels = {QStringLiteral("Capture Time"), QStringLiteral("Camera Name"),
                                    QStringLiteral("Description Information"), QStringLiteral("Image Preview")};
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(cellText(t, row, 0), labels.at(row - 1));
            QCOMPARE(cellTextBackground(t, row, 0), QColor(242, 242, 242));
        }
        QCOMPARE(cellText(t, 1, 1), QStringLiteral("2026-12-26 10:15:00"));
        QCOMPARE(cellText(t, 2, 1), QStringLiteral("Gate 3"));
        QCOMPARE(cellText(t, 3, 1), QString());
        QTextCursor image = t->cellAt(4, 1).firstCursorPosition();
        // An image is a single character in the document; stepping over it makes its format the
        // current one.
        image.movePosition(QTextCursor::NextCharacter);
        const QTextImageFormat format = image.charFormat().toImageFormat();
        QVERIFY(format.isValid());
        QCOMPARE(format.name(), m_picture);
        // The picture keeps the 500 x 360 proportions, narrowed to the room
        // beside a label column that holds its longest label.
        QVERIFY(format.width() > 300.0 && format.width() <= 500.0);
        // Scales the height back to a width of 500. A picture 400 wide, for instance, must be 288
        // high, as 288 * 500 / 400 = 360.
        QCOMPARE(qRound(format.height() * 500.0 / format.width()), 360);
        const QTextTableFormat tableFormat = t->format();
        const QTextLength labelColumn = tableFormat.columnWidthConstraints().first();
        QCOMPARE(labelColumn.type(), QTextLength::FixedLength);
        QVERIFY(labelColumn.rawValue() >= 100);
        QCOMPARE(tableFormat.alignment(), Qt::AlignHCenter);
    }

    void onlyDescriptionTakesTyping()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog, m_picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CTextEdit *edit = dialog.GetTextEdit();
        edit->setFocus();

        // Whether the editor is read-only follows the cursor: moving it into another cell switches
        // the state before any key is typed.
        putCursorIn(dialog, 1, 1);
        QVERIFY(edit->isReadOnly());
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        QCOMPARE(cellText(table(dialog), 1, 1), QStringLiteral("2026-12-26 10:15:00"));

        putCursorIn(dialog, 3, 1);
        QVERIFY(!edit->isReadOnly());
        QTest::keyClicks(edit, QStringLiteral("Left by the gate"));
        QCOMPARE(cellText(table(dialog), 3, 1), QStringLiteral("Left by the gate"));

        // A selection across two rows blocks typing.
        QTextCursor across = table(dialog)->cellAt(2, 1).firstCursorPosition();
        // The selection ends in the writable cell, so looking at the cursor position alone would
        // wrongly allow typing over the row above.
        across.setPosition(table(dialog)->cellAt(3, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        edit->setTextCursor(across);
        QVERIFY(edit->isReadOnly());

        // Outside the table nothing is writable.
        QTextCursor end(edit->document());
        // A text document keeps a block after its last table, so its end lies outside the table.
        end.movePosition(QTextCursor::End);
        edit->setTextCursor(end);
        QVERIFY(edit->isReadOnly());
    }

    void recolourKeepsDescription_data()
    {
        QTest::addColumn<bool>("throughStyleSheet");
        // Both ways of setting the colours must reach a report that is already loaded and edited.
        QTest::newRow("setter") << false;
        QTest::newRow("style sheet") << true;
    }

    void recolourKeepsDescription()
    {
        QFETCH(bool, throughStyleSheet);
        CPrintCaptureDialog dialog;
        fillReport(dialog, m_picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        putCursorIn(dialog, 3, 1);
        QTest::keyClicks(dialog.GetTextEdit(), QStringLiteral("typed"));
        const QColor title(10, 20, 30);
        const QColor name(200, 210, 220);
        if (throughStyleSheet) {
            // Style sheets write the namespace separator as two dashes, and the qproperty prefix
            // sets a Qt property of the widget.
            dialog.setStyleSheet(QStringLiteral("Tovalin--CPrintCaptureDialog{qproperty-m_colorBackgroundTitle: "
                                                "rgb(10, 20, 30); qproperty-m_colorBackgroundName: rgb(200, 210, 220);}"));
            dialog.ensurePolished();
        } else {
            dialog.SetTitleBackgroundColor(title);
            dialog.SetNameBackgroundColor(name);
        }
        QCOMPARE(dialog.GetTitleBackgroundColor(), title);
        QCOMPARE(dialog.GetNameBackgroundColor(), name);
        // The table is looked up after the recolouring, so the checks hold whether it was updated
        // in place or built again.
        QTextTable *t = table(dialog);
        QCOMPARE(cellText(t, 3, 1), QStringLiteral("typed"));
        QCOMPARE(cellTextBackground(t, 0, 0), title);
        QCOMPARE(cellTextBackground(t, 2, 0), name);
        // The description the user typed gets the name colour too, not only the fixed labels.
        QCOMPARE(cellTextBackground(t, 3, 1), name);
        // Checks the cell's own background, since the one behind the text does not fill the whole
        // cell.
        QCOMPARE(t->cellAt(1, 0).format().background().color(), name);
    }

    void printsPdfThroughDialogTwice()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog, m_picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        QPrinter *printer = dialog.GetPrintManager()->GetPrinter();
        // A name ending in .pdf makes QPrinter write a PDF file, so no real printer is needed.
        printer->setOutputFileName(pdf);
        QCOMPARE(printer->resolution() >= 300, true);

        int opened = 0;
        whenModal<QPrintDialog>([&](QPrintDialog *print) {
            ++opened;
            QCOMPARE(print->printer(), printer);
            QVERIFY(print->testOption(QAbstractPrintDialog::PrintPageRange));
            QVERIFY(print->testOption(QAbstractPrintDialog::PrintCollateCopies));
            print->accept();
        });
        // The click returns only after the print dialog has closed, so the results can be checked
        // straight away.
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(isPdf(pdf));

        // Without this the second check could pass on the file left by the first print.
        QFile::remove(pdf);
        whenModal<QPrintDialog>([&](QPrintDialog *print) {
            ++opened;
            print->accept();
        });
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(opened, 2);
        // The printer is kept between prints, and the output name set on it stays.
        QCOMPARE(dialog.GetPrintManager()->GetPrinter(), printer);
        QCOMPARE(printer->outputFileName(), pdf);
        QVERIFY(isPdf(pdf));
        QVERIFY(dialog.isVisible());
    }

    void cancelledPrintPrintsNothing()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog, m_picture);
        const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        dialog.GetPrintManager()->GetPrinter()->setOutputFileName(pdf);
        whenModal<QPrintDialog>([](QPrintDialog *print) { print->reject(); });
        // Rejecting the dialog makes Print return false, and no file may be created.
        QVERIFY(!dialog.GetPrintManager()->Print(dialog.GetTextEdit()));
        QVERIFY(!QFile::exists(pdf));
    }

    void previewPaintsTheReport()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog, m_picture);
        int pages = 0;
        whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *preview) {
            // The preview has asked for the report's pages by the time it is open.
            auto *view = preview->findChild<QPrintPreviewWidget *>();
            // The value -1 tells a preview without the expected view apart from one with no pages.
            pages = view ? view->pageCount() : -1;
            preview->reject();
        });
        dialog.GetPrintManager()->PrintPreview(dialog.GetTextEdit());
        QVERIFY(pages >= 1);
    }

    void oneManagerPerDialog()
    {
        auto *first = new CPrintCaptureDialog;
        CPrintCaptureDialog second;
        QVERIFY(first->GetPrintManager() != second.GetPrintManager());
        // These pointers clear themselves when a manager is destroyed, which shows that each
        // manager lives as long as its own dialog and is not shared.
        QPointer<CPrintManager> firstManager = first->GetPrintManager();
        QPointer<CPrintManager> secondManager = second.GetPrintManager();
        delete first;
        QVERIFY(!firstManager);
        QVERIFY(secondManager);
        QVERIFY(second.GetPrintManager()->GetPrinter());
    }

private:
    // Removed from disk together with the test object, along with the picture and the PDF files in
    // it.
    QTemporaryDir m_dir;
    QString m_picture;
};

QTEST_MAIN(TestPrintCapture)
#include "tst_printcapture.moc"
