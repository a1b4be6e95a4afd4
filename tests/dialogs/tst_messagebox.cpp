/*
 * Drives CWarningDlg twice over: through its static calls, which block until the box closes and
 * return a result, and as a plain object whose size and child widgets can be read directly. For a
 * static call, answer() has to be called first, because it leaves a callback that runs while the
 * box is open, copies its state into a Seen and clicks a button. The static call then returns, and
 * the test compares both its result and the copied state. The icon bundle is loaded once for the
 * whole run and released at the end.
 */
#include "dialogs/WarningDlg.h"
#include "foundation/Initialization.h"
#include "Button/CheckBox.h"
#include "Button/PushButton.h"
#include "common/TestSupport.h"

#include "DialogTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// Expected wherever the caller gives a title but no icon, as in rows 0, 1, 6 and 8 of staticBoxes;
// the overloads without a title bring an icon of their own.
const QString kDefaultIcon = QStringLiteral(":/VornDesk/Dialog/Images/Public/Control/Dialog/Info.png");

// What a test saw of an open box.
struct Seen
{
    QString title;
    QString windowTitle;
    QString text;
    bool confirm = false;
    bool cancel = false;
    QString cancelText;
    bool bottom = false;
    bool closeButton = false;
    QImage icon;
    QSize size;
    bool wrapped = true;
    QPoint pos;
};

// Copies plain values out of the box, because the comparisons run after the static call has
// returned and the box can no longer be relied on. It has to run while the box is on screen, as
// isVisible() is false for children of a hidden window.
Seen look(CWarningDlg *box)
{
    Seen seen;
    seen.title = box->GetTitle();
    seen.windowTitle = box->windowTitle();
    auto *text = box->findChild<QLabel *>(QStringLiteral("m_pInfoLabel"));
    seen.text = text->text();
    seen.wrapped = text->wordWrap();
    seen.confirm = box->GetConfirmBtn()->isVisible();
    seen.cancel = box->GetCancelBtn()->isVisible();
    seen.cancelText = box->GetCancelBtn()->text();
    seen.bottom = box->BottomIsVisible();
    seen.closeButton = box->GetCloseBtn()->isVisible();
    // QLabel hands back a pointer that is null when no pixmap is set; the icon then stays a null
    // image.
    const QPixmap *icon = box->findChild<QLabel *>(QStringLiteral("m_pIconLabel"))->pixmap();
    if (icon)
        seen.icon = icon->toImage();
    seen.size = box->size();
    seen.pos = box->pos();
    return seen;
}

// Travels through the test table as an int and is cast back in staticBoxes(). TitleClose is the
// button that look() reads as closeButton, not one of the bottom row.
enum Press { Confirm, Cancel, TitleClose };

// Looks at the next box, then presses one of its buttons.
void answer(Seen &seen, Press press)
{
    // The callback runs after answer() has returned, so press is captured by value, while seen is
    // a reference and must outlive the box.
    Test::whenModal<CWarningDlg>([&seen, press](CWarningDlg *box) {
        seen = look(box);
        // One cast settles the type of both conditionals: the inner one becomes QAbstractButton *,
        // and the confirm button's pointer then converts to it.
        QAbstractButton *button = press == Confirm ? box->GetConfirmBtn()
            : press == Cancel                      ? box->GetCancelBtn()
                                                   : static_cast<QAbstractButton *>(box->GetCloseBtn());
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

// Gives a null image when the path cannot be loaded.
QImage imageOf(const QString &path)
{
    return QPixmap(path).toImage();
}

} // namespace

// QtTest runs initTestCase() first and cleanupTestCase() last, and calls each _data slot before
// the test of the same name, which then runs once per row.
class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString styleSheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
        // Two null images compare equal, so a missing icon could let the icon checks pass without
        // showing anything. These lines rule that out for two of the icons before the tests start.
        QVERIFY(!imageOf(CWarningDlg::GetDefaultErrorIcon()).isNull());
        QVERIFY(!imageOf(kDefaultIcon).isNull());
    }
    void cleanupTestCase()
    {
        UninitResource();
    }

    // The which column picks the static overload in the switch of staticBoxes(). The title column
    // is passed in by rows 0, 1, 6 and 8; in the others it is the caption the box must supply by
    // itself. The windowTitle column says whether the window title equals that caption, which is
    // not so for the check boxes. Results are 1 for accepted and 0 for rejected.
    void staticBoxes_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("windowTitle");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("result");
        const QString info = CWarningDlg::GetDefaultNoticeIcon();
        const QString question = CWarningDlg::GetDefaultCheckIcon();
        QTest::newRow("info title text") << 0 << int(Cancel) << "Export" << true << "Done" << false << true << kDefaultIcon << 0;
        QTest::newRow("info title lines") << 1 << int(Cancel) << "Export" << true << "one\ntwo" << false << true << kDefaultIcon << 0;
        QTest::newRow("info text") << 2 << int(Cancel) << "Information" << true << "Done" << false << true << info << 0;
        QTest::newRow("info lines") << 3 << int(TitleClose) << "Information" << true << "one\ntwo" << false << true << info << 0;
        QTest::newRow("error") << 4 << int(Cancel) << "Error" << true << "Disk full" << false << true
                               << CWarningDlg::GetDefaultErrorIcon() << 0;
        QTest::newRow("warning") << 5 << int(Cancel) << "Warning" << true << "Low space" << false << true
                                 << CWarningDlg::GetDefaultWarningIcon() << 0;
        // With the bottom row hidden there is no confirm or cancel button to click, so rows 6 and
        // 7 close through the title bar.
        QTest::newRow("no bottom title text") << 6 << int(TitleClose) << "Note" << true << "Done" << false << false << kDefaultIcon << 0;
        // The confirm column is compared only when bottom is true, so its value has no effect in
        // this row.
        QTest::newRow("no bottom text") << 7 << int(TitleClose) << "Information" << true << "Done" << true << false << info << 0;
        QTest::newRow("check title text yes") << 8 << int(Confirm) << "Delete" << false << "Sure?" << true << true << kDefaultIcon << 1;
        QTest::newRow("check title text no") << 8 << int(Cancel) << "Delete" << false << "Sure?" << true << true << kDefaultIcon << 0;
        QTest::newRow("check text yes") << 9 << int(Confirm) << "Confirm" << false << "Sure?" << true << true << question << 1;
        QTest::newRow("check text no") << 9 << int(Cancel) << "Confirm" << false << "Sure?" << true << true << question << 0;
        // Closing through the title bar must count as a no, just like the cancel button.
        QTest::newRow("check text closed") << 9 << int(TitleClose) << "Confirm" << false << "Sure?" << true << true << question << 0;
        QTest::newRow("check at point") << 10 << int(Confirm) << "Confirm" << false << "Sure?" << true << true << question << 1;
    }
    void staticBoxes()
    {
        QFETCH(int, which);
        QFETCH(int, press);
        QFETCH(QString, title);
        QFETCH(bool, windowTitle);
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        QFETCH(bool, bottom);
        QFETCH(QString, icon);
        QFETCH(int, result);
        // Feeds the list overloads: "one\ntwo" becomes two entries, and the label must show them
        // joined by a line break again, equal to the original text.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QPoint point(40, 60);
        Seen seen;
        answer(seen, Press(press));
        // Lies outside the expected results 0 and 1, so a row whose number matches no case fails.
        int got = -1;
        switch (which) {
        case 0: got = CWarningDlg::ShowMessageInfo(title, text); break;
        case 1: got = CWarningDlg::ShowMessageInfo(title, lines); break;
        case 2: got = CWarningDlg::ShowMessageInfo(text, nullptr); break;
        case 3: got = CWarningDlg::ShowMessageInfo(lines, nullptr); break;
        case 4: got = CWarningDlg::ShowErrorInfo(text); break;
        case 5: got = CWarningDlg::ShowWarningInfo(text); break;
        case 6: got = CWarningDlg::ShowMessageInfoWithoutBottom(title, text); break;
        case 7: got = CWarningDlg::ShowMessageInfoWithoutBottom(text, nullptr); break;
        case 8: got = CWarningDlg::CheckMessageInfo(title, text); break;
        case 9: got = CWarningDlg::CheckMessageInfo(text, nullptr); break;
        case 10: got = CWarningDlg::CheckMessageInfo(point, text, nullptr); break;
        }
        QCOMPARE(got, result);
        QCOMPARE(seen.title, title);
        // Compares two truth values: in a check row the window title has to differ from the title
        // for the test to pass.
        QCOMPARE(seen.windowTitle == title, windowTitle);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.bottom, bottom);
        QVERIFY(seen.closeButton);
        QCOMPARE(seen.icon, imageOf(icon));
        if (bottom) {
            QCOMPARE(seen.confirm, confirm);
            QVERIFY(seen.cancel);
            // The second button reads "Cancel" next to a confirm button and "Close" when it stands
            // alone.
            QCOMPARE(seen.cancelText, confirm ? QStringLiteral("Cancel") : QStringLiteral("Close"));
        }
        if (which == 10)
            QCOMPARE(seen.pos, point);
        // No modal box may be left behind, or it would block the rows that follow.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The error box has its own caption and icon; a title and icon given by the caller must
    // replace both.
    void givenTitleAndIconWin()
    {
        Seen seen;
        answer(seen, Cancel);
        CWarningDlg::ShowErrorInfo(QStringLiteral("x"), nullptr, QStringLiteral("Camera"),
                                   CWarningDlg::GetDefaultWarningIcon());
        QCOMPARE(seen.title, QStringLiteral("Camera"));
        QCOMPARE(seen.icon, imageOf(CWarningDlg::GetDefaultWarningIcon()));
    }

    void sizeFollowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wide");
        QTest::newRow("short") << QStringLiteral("Saved.") << false;
        // Makes one line of 144 characters with no break in it, which forces the box past its
        // usual width of 350.
        QTest::newRow("long") << QString(QStringLiteral("The recording could not be exported ")).repeated(4) << true;
        // Each of the 12 repeats holds one line break, so the text has 12 breaks and 13 short
        // lines: it grows in height and not in width.
        QTest::newRow("many lines") << QStringLiteral("line").repeated(1).append(QStringLiteral("\nline")).repeated(12) << false;
    }
    void sizeFollowsTheText()
    {
        QFETCH(QString, text);
        QFETCH(bool, wide);
        CWarningDlg box;
        box.SetText(text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *label = box.findChild<QLabel *>(QStringLiteral("m_pInfoLabel"));
        QVERIFY(!label->wordWrap());
        // Equal minimum and maximum mean the box is fixed in size and the user cannot resize it.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        if (wide) {
            QVERIFY(box.width() > 350);
            QVERIFY(label->width() >= label->sizeHint().width());
            // A wide box takes exactly the minimum width its text's layout asks for, plus 50
            // pixels.
            QCOMPARE(box.width(), 50 + box.findChild<QLabel *>(QStringLiteral("m_pInfoLabel"))
                                           ->parentWidget()->layout()->totalMinimumSize().width());
        } else {
            QCOMPARE(box.width(), 350);
        }
        // Up to five line breaks are expected to fit the base height of 210; the rows here have
        // none or 12.
        if (text.count(QLatin1Char('\n')) > 5)
            QVERIFY(box.height() > 210);
        else
            QCOMPARE(box.height(), 210);
        // Every line of the text fits.
        QVERIFY(label->height() >= label->sizeHint().height());
    }

    // The box is shown before each check because isVisible() on a child also depends on its window
    // being shown.
    void checkBoxOnlyWhenAsked()
    {
        CWarningDlg box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.GetCheckBox()->isVisible());
        box.hide();
        box.SetShowCheckBoxAddName(true, QStringLiteral("Do not ask again"));
        box.show();
        QVERIFY(box.GetCheckBox()->isVisible());
        QCOMPARE(box.GetCheckBox()->text(), QStringLiteral("Do not ask again"));
        QCOMPARE(box.GetCheckBox()->objectName(), QStringLiteral("ptr_check_box_"));
    }

    // A host that replaces the form's content still gets a sized box.
    void replacedContentStillSizes()
    {
        CWarningDlg box;
        box.SetContentWnd(new QLabel(QStringLiteral("custom")));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Only lower bounds are checked, the same 350 by 210 that a short text gets.
        QVERIFY(box.width() >= 350);
        QVERIFY(box.height() >= 210);
    }

    void withoutBottomHidesTheRow()
    {
        CWarningDlg box(nullptr, false);
        QVERIFY(!box.BottomIsVisible());
        // The box is never shown, so isVisible() would be false in any case; isHidden() asks about
        // the check box itself.
        QVERIFY(box.GetCheckBox()->isHidden());
    }

    // The parent goes away while the box is open: the box goes with it and
    // the static reports a rejection, freeing nothing twice.
    void parentDiesWhileOpen()
    {
        // Has no other owner and is freed by the callback below, so the test must not delete it
        // again.
        auto *parent = new QWidget;
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        bool killed = false;
        Test::whenModal<CWarningDlg>([&](CWarningDlg *box) {
            QCOMPARE(box->parentWidget(), parent);
            delete parent;
            killed = true;
        });
        QCOMPARE(CWarningDlg::CheckMessageInfo(QStringLiteral("Sure?"), parent), int(QDialog::Rejected));
        // Shows that the callback really ran, since a rejection alone could have come from another
        // way of closing.
        QVERIFY(killed);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc code has to be included after it.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
