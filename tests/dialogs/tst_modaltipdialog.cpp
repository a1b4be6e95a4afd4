/*
 * Checks CModalTipDialog in its five kinds, its three widths and the captions shared by the whole
 * class. Non-blocking tests build the dialog and read its labels by object name; the static calls
 * block, so a whenModal callback is set up first to read the open dialog and click a button. The
 * tip kind differs from the rest: its text becomes the heading, and it offers two buttons. Text
 * that would stand taller than 120 pixels first widens the dialog from 360 to 480 and, if still
 * too tall, moves into a scroll area.
 */
#include "dialogs/ModalTipDialog.h"
#include "foundation/Initialization.h"
#include "foundation/SvgUtils.h"
#include "common/TestSupport.h"
#include "Label/Label.h"
#include "widgets/ScrollArea.h"

#include "DialogTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// The label is found by object name, so renaming it in the dialog gives a null pointer here.
CLabel *heading(QWidget *dialog)
{
    return dialog->findChild<CLabel *>(QStringLiteral("m_modalTipDialogContentTitle"));
}

CLabel *message(QWidget *dialog)
{
    return dialog->findChild<CLabel *>(QStringLiteral("m_modalTipDialogContentText"));
}

CScrollArea *scrollArea(QWidget *dialog)
{
    return dialog->findChild<CScrollArea *>();
}

// Recognises the icon by its 40 by 40 size and the presence of a pixmap. The tests call it on
// dialogs not yet shown, so the label must have that size before any layout pass. Returns a null
// image when no label matches.
QImage iconOf(QWidget *dialog)
{
    for (CLabel *label : dialog->findChildren<CLabel *>()) {
        if (label->size() == QSize(40, 40) && label->pixmap())
            return label->pixmap()->toImage();
    }
    return QImage();
}

// Renders the same SVG at the dialog's own pixel ratio, because images drawn for different ratios
// would not compare equal. The kind "question" gives the file common_feedback_question_lg.svg.
QImage expectedIcon(const char *kind, QWidget *dialog)
{
    return GetSvgImageByDPR(QStringLiteral(":/GuiPublic/Common/common_feedback_%1_lg.svg").arg(QLatin1String(kind)),
                            QSize(40, 40), dialog->devicePixelRatioF())
        .toImage();
}

// Numbered words joined by spaces, so the label can wrap between them; words(2) is "camera0
// camera1".
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("camera%1").arg(i);
    return list.join(QLatin1Char(' '));
}

} // namespace

class TestModalTipDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString styleSheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
    }
    void cleanupTestCase()
    {
        UninitResource();
    }

    // The model column is the enum value as an int. The Chinese captions are narrow literals that
    // QtTest turns into QString as UTF-8, so this file must stay saved in that encoding.
    void kinds_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("success") << 0 << "success" << "成功" << "成功" << "关闭" << false;
        QTest::newRow("error") << 1 << "error" << "错误" << "错误" << "关闭" << false;
        QTest::newRow("warning") << 2 << "warning" << "警告" << "警告" << "关闭" << false;
        // The tip row has the text itself as heading, shares the warning's window title, and pairs
        // a cancel caption with a visible confirm button.
        QTest::newRow("tip") << 3 << "question" << "Delete the plan?" << "警告" << "取消" << true;
        QTest::newRow("information") << 4 << "info" << "信息" << "信息" << "关闭" << false;
    }
    void kinds()
    {
        QFETCH(int, model);
        QFETCH(QString, icon);
        QFETCH(QString, heading);
        QFETCH(QString, windowTitle);
        QFETCH(QString, cancel);
        QFETCH(bool, confirm);
        CModalTipDialog dialog;
        // The text is set before the kind here, so setDialogModel() has to move text that is
        // already present into the right label. tallHeadingScrolls() covers the opposite order.
        dialog.setContentText(QStringLiteral("Delete the plan?"));
        dialog.setDialogModel(CModalTipDialog::ModalTipDialogModel(model));
        QCOMPARE(iconOf(&dialog), expectedIcon(qPrintable(icon), &dialog));
        // The fetched variable heading hides the helper function of the same name; the leading ::
        // reaches the function.
        QCOMPARE(::heading(&dialog)->text(), heading);
        // The dialog is not shown in this test, so isHidden() is asked instead of isVisible(),
        // which would be false for every child.
        QCOMPARE(message(&dialog)->isHidden(), model == 3);
        QCOMPARE(dialog.windowTitle(), windowTitle);
        QCOMPARE(dialog.GetCancelBtn()->text(), cancel);
        QCOMPARE(!dialog.GetConfirmBtn()->isHidden(), confirm);
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("确定"));
    }

    void unknownKindOnlyStores()
    {
        CModalTipDialog dialog;
        dialog.setDialogModel(CModalTipDialog::Error);
        const QImage icon = iconOf(&dialog);
        // The value 5 is one past the last kind. It must be stored and reported back, while icon,
        // heading and buttons stay as Error left them.
        dialog.setDialogModel(CModalTipDialog::ModalTipDialogModel(5));
        QCOMPARE(dialog.dialogModel(), 5);
        QCOMPARE(iconOf(&dialog), icon);
        QCOMPARE(heading(&dialog)->text(), QStringLiteral("错误"));
        QVERIFY(dialog.GetConfirmBtn()->isHidden());
    }

    void staticTip_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void staticTip()
    {
        QFETCH(bool, confirm);
        QString seenHeading, seenConfirm, seenCancel;
        // Starts at the value that fails, so the test cannot pass unless the callback has run.
        bool messageShown = true;
        Test::whenModal<CModalTipDialog>([&](CModalTipDialog *dialog) {
            seenHeading = heading(dialog)->text();
            messageShown = message(dialog)->isVisible();
            // Stays empty when the button is hidden, so a single comparison covers both its
            // visibility and its caption.
            seenConfirm = dialog->GetConfirmBtn()->isVisible() ? dialog->GetConfirmBtn()->text() : QString();
            seenCancel = dialog->GetCancelBtn()->text();
            QTest::mouseClick(confirm ? dialog->GetConfirmBtn() : dialog->GetCancelBtn(), Qt::LeftButton);
        });
        const int result = CModalTipDialog::ShowMessageTip(QStringLiteral("Stop recording?"));
        QCOMPARE(result, confirm ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(seenHeading, QStringLiteral("Stop recording?"));
        QVERIFY(!messageShown);
        QCOMPARE(seenConfirm, QStringLiteral("确定"));
        QCOMPARE(seenCancel, QStringLiteral("取消"));
    }

    // Kind 3, the tip, is left out because it shows no separate message and has staticTip() to
    // itself.
    void staticKinds_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("heading");
        QTest::newRow("success") << 0 << "成功";
        QTest::newRow("error") << 1 << "错误";
        QTest::newRow("warning") << 2 << "警告";
        QTest::newRow("information") << 4 << "信息";
    }
    void staticKinds()
    {
        QFETCH(int, model);
        QFETCH(QString, heading);
        QString seenHeading, seenText, seenCancel;
        // Each flag starts at the opposite of what is expected, so a callback that never ran makes
        // the checks fail.
        bool confirmShown = true, textShown = false, textBelow = false;
        Test::whenModal<CModalTipDialog>([&](CModalTipDialog *dialog) {
            seenHeading = ::heading(dialog)->text();
            seenText = message(dialog)->text();
            textShown = message(dialog)->isVisible();
            textBelow = message(dialog)->y() > ::heading(dialog)->y();
            confirmShown = dialog->GetConfirmBtn()->isVisible();
            seenCancel = dialog->GetCancelBtn()->text();
            QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton);
        });
        const QString text = QStringLiteral("Two cameras went offline.");
        int result = -1;
        switch (model) {
        case 0: result = CModalTipDialog::ShowMessageSuccess(text); break;
        case 1: result = CModalTipDialog::ShowMessageError(text); break;
        case 2: result = CModalTipDialog::ShowMessageWarn(text); break;
        default: result = CModalTipDialog::ShowMessageInfo(text); break;
        }
        // The one button on these dialogs rejects, so even the success message returns Rejected.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(seenHeading, heading);
        QCOMPARE(seenText, text);
        QVERIFY(textShown);
        QVERIFY(textBelow);
        QVERIFY(!confirmShown);
        QCOMPARE(seenCancel, QStringLiteral("关闭"));
    }

    void widths_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("width");
        QTest::newRow("small") << 0 << 360;
        QTest::newRow("medium") << 1 << 480;
        QTest::newRow("large") << 2 << 560;
    }
    void widths()
    {
        QFETCH(int, size);
        QFETCH(int, width);
        CModalTipDialog dialog;
        // A new dialog starts at the small width, before any size is set.
        QCOMPARE(dialog.width(), 360);
        dialog.setDialogSize(CModalTipDialog::ModalTipDialogSize(size));
        dialog.setContentText(QStringLiteral("Saved."));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), width);
        // The whole message shows.
        QVERIFY(message(&dialog)->height() >= message(&dialog)->heightForWidth(message(&dialog)->width()));
        QVERIFY(dialog.GetCancelBtn()->geometry().bottom() < dialog.height());
    }

    // Word counts: a message that fits 360 pixels, one that needs 480
    // and one that needs the scroll area even then.
    void tallMessages_data()
    {
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("fits") << 5 << 360 << false;
        // Zero is a marker, not a real count: tallMessages() then works out a count from the font
        // in use.
        QTest::newRow("widens") << 0 << 480 << false;
        QTest::newRow("scrolls") << 200 << 480 << true;
    }
    void tallMessages()
    {
        QFETCH(int, wordCount);
        QFETCH(int, width);
        QFETCH(bool, scrolled);
        CModalTipDialog dialog;
        if (wordCount == 0) {
            // The longest text still within the limit at 480 pixels.
            CLabel probe;
            probe.setWordWrap(true);
            // The probe must use the message's own font, or its line breaks and height would not
            // match the dialog's.
            probe.setFont(message(&dialog)->font());
            // Tests one word more than the current count and stops when that would exceed 120
            // pixels, which leaves the largest count that still fits. If 41 words are the first to
            // be too tall, the loop ends with wordCount at 40.
            for (wordCount = 10; wordCount < 400; ++wordCount) {
                probe.setText(words(wordCount + 1));
                // The text gets the dialog's width less 120 pixels: 360 at the medium width and
                // 240 at the small one.
                if (probe.heightForWidth(480 - 120) > 120)
                    break;
            }
            probe.setText(words(wordCount));
            // The text found must be too tall at the small width, or the dialog would have no
            // reason to widen.
            QVERIFY(probe.heightForWidth(360 - 120) > 120);
        }
        dialog.setContentText(words(wordCount));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Retries for a while, since the final width may be reached only after the window is
        // exposed.
        QTRY_COMPARE(dialog.width(), width);
        // The automatic widening must also show in dialogSize(): 0 is small and 1 is medium.
        QCOMPARE(dialog.dialogSize(), width == 360 ? 0 : 1);
        QCOMPARE(scrollArea(&dialog)->isVisible(), scrolled);
        // The plain message and the scroll area replace each other; exactly one of them is
        // visible.
        QCOMPARE(message(&dialog)->isVisible(), !scrolled);
        if (scrolled) {
            QCOMPARE(scrollArea(&dialog)->height(), 120);
            // The scroll area has its own label, which must hold the complete text at its full
            // height rather than be cut to 120 pixels.
            auto *text = dialog.findChild<CLabel *>(QStringLiteral("m_modalTipDialogscrollAreaText"));
            QCOMPARE(text->text(), words(wordCount));
            QVERIFY(text->height() > 120);
        }
    }

    void tallHeadingScrolls()
    {
        CModalTipDialog dialog;
        dialog.setDialogModel(CModalTipDialog::Tip);
        dialog.setContentText(words(200));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.height(), 236);
        QCOMPARE(dialog.width(), 480);
        // In the tip kind the long text is the heading, so here the heading gives way to the
        // scroll area.
        QVERIFY(heading(&dialog)->isHidden());
        QVERIFY(scrollArea(&dialog)->isVisible());
        auto *text = dialog.findChild<CLabel *>(QStringLiteral("m_modalTipDialogscrollAreaText"));
        // Style sheet selectors write the namespace separator :: as --, and the object name limits
        // the rule to this one label.
        QVERIFY(text->styleSheet().startsWith(
            QStringLiteral("Tovalin--CModalTipDialog Tovalin--CLabel#m_modalTipDialogscrollAreaText{\n")));
        QVERIFY(text->styleSheet().contains(QStringLiteral("background: transparent;}")));
    }

    void captionsAreClassWide()
    {
        // The captions are static and outlive each dialog, so they are saved here and put back
        // before the test ends.
        const QList<QString> saved = CModalTipDialog::constStrings();
        QCOMPARE(saved.size(), 7);
        // A list without exactly the seven captions is refused as a whole; the next line checks
        // that nothing changed.
        CModalTipDialog::setConstStrings({"OK", "No"});
        QCOMPARE(CModalTipDialog::constStrings(), saved);

        // Position decides the meaning: the error dialog below must take entry 4, "Error", as
        // heading and entry 2, "Close", for its button.
        const QList<QString> english = {"OK", "Cancel", "Close", "Success", "Error", "Warning", "Information"};
        CModalTipDialog::setConstStrings(english);
        QString seenHeading, seenCancel;
        Test::whenModal<CModalTipDialog>([&](CModalTipDialog *dialog) {
            seenHeading = heading(dialog)->text();
            seenCancel = dialog->GetCancelBtn()->text();
            QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton);
        });
        CModalTipDialog::ShowMessageError(QStringLiteral("Disk full"));
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and would leave English captions for the tests that follow.
        CModalTipDialog::setConstStrings(saved);
        QCOMPARE(seenHeading, QStringLiteral("Error"));
        QCOMPARE(seenCancel, QStringLiteral("Close"));
        QCOMPARE(CModalTipDialog::constStrings(), saved);
    }

    // The stored alignment itself has to change with the layout direction, for the heading and the
    // message alike.
    void followsTheDirection()
    {
        CModalTipDialog dialog;
        QVERIFY(heading(&dialog)->alignment() & Qt::AlignLeft);
        dialog.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(heading(&dialog)->alignment() & Qt::AlignRight);
        QVERIFY(message(&dialog)->alignment() & Qt::AlignRight);
    }

    void parentDiesWhileOpen()
    {
        auto *parent = new QWidget;
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        bool killed = false;
        Test::whenModal<CModalTipDialog>([&](CModalTipDialog *) {
            delete parent;
            killed = true;
        });
        // The size must be spelled out to reach the parent argument. The parent is deleted while
        // this call is still running, and the call must still return a rejection.
        QCOMPARE(CModalTipDialog::ShowMessageTip(QStringLiteral("Sure?"), CModalTipDialog::Small, parent),
                 int(QDialog::Rejected));
        QVERIFY(killed);
    }
};

QTEST_MAIN(TestModalTipDialog)
#include "tst_modaltipdialog.moc"
