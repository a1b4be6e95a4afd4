/*
 * Drives a CTagEditDialog on screen with real clicks and key presses, and checks its fixed layout,
 * its name limit and the signals that each way of closing sends. Tests build their own dialog,
 * wait until its window is active, attach signal spies and only then click, so the counts cover
 * just that click. Slots ending in _data supply the rows for the slot of the same name. The
 * tooltip is reached through static calls and so outlives a dialog, which is why it is hidden
 * between tests. The resource bundle has to be registered before the first dialog is built.
 */
#include "Button/PushButton.h"
#include "common/TestSupport.h"
#include "timeslider/TagEditDialog.h"
#include "widgets/LineEdit.h"
#include "widgets/ToolTip.h"

#include <QtCore/QResource>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// QApplication::focusWidget() is null while no window of the program is active, so the focus
// checks need both waits. False means that a wait timed out; callers wrap the call in QVERIFY to
// stop there.
bool showAndActivate(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    widget.activateWindow();
    return QTest::qWaitForWindowActive(&widget);
}

} // namespace

class TestTagEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void layout();
    void nameFieldTakesFortyCharacters();
    void blankNameKeepsDialogOpen_data();
    void blankNameKeepsDialogOpen();
    void confirmReportsTrimmedName_data();
    void confirmReportsTrimmedName();
    void cancelOnlyCloses();
};

void TestTagEditDialog::cleanup()
{
    // Qt Test runs this after each test function and each data row. Without it the tip from the
    // "empty" row could still be up in the "blanks" row and satisfy that row's check.
    CToolTip::hideTipImmediately();
}

void TestTagEditDialog::layout()
{
    CTagEditDialog dialog;
    QVERIFY(showAndActivate(dialog));
    QCOMPARE(dialog.size(), QSize(280, 210));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.GetCloseBtn()->isVisible());
    QVERIFY(dialog.findChildren<QLabel *>().size() >= 2);

    // The grid sits on the set-up widget, not on the dialog itself. The cast gives null for
    // another layout class, so it is checked before use.
    auto *grid = qobject_cast<QGridLayout *>(dialog.GetSetUpUiWidget()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), 6);
    QCOMPARE(grid->verticalSpacing(), 8);
    auto *timeLabel = qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget());
    auto *nameLabel = qobject_cast<QLabel *>(grid->itemAtPosition(1, 0)->widget());
    QVERIFY(timeLabel && nameLabel);
    QCOMPARE(timeLabel->text(), QStringLiteral("Tag Time:"));
    QCOMPARE(nameLabel->text(), QStringLiteral("Tag Name:"));
    // 80 x 28 unless the font needs more: the labels share the column
    // that holds the longer of their texts whole.
    const QSize labelHint = timeLabel->sizeHint().expandedTo(nameLabel->sizeHint());
    // With hints of 62 x 17 and 70 x 17 both labels must be 80 x 28; if the wider hint were 95,
    // both would have to be 95 x 28.
    for (QLabel *label : {timeLabel, nameLabel})
        QCOMPARE(label->size(), QSize(qMax(80, labelHint.width()), qMax(28, labelHint.height())));
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), dialog.GetTimeEdit());
    QCOMPARE(grid->itemAtPosition(1, 1)->widget(), dialog.GetNameEdit());
    QCOMPARE(dialog.GetTimeEdit()->size(), QSize(160, 28));
    QCOMPARE(dialog.GetNameEdit()->size(), QSize(160, 28));
    QVERIFY(dialog.findChildren<QWidget *>().contains(dialog.GetNameEdit()));
    // Focus arrives with the activation events, so the check polls. The cast is there because
    // QCOMPARE needs the same type on both sides.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.GetNameEdit()));

    QCOMPARE(dialog.GetTitle(), QStringLiteral("Edit Tag"));

    // The time cannot be typed over.
    dialog.SetTagTime(QStringLiteral("2026-12-29 10:00:00"));
    QVERIFY(dialog.GetTimeEdit()->isReadOnly());
    // The name field holds the focus after opening, so it is moved here to let the key reach the
    // time field.
    dialog.GetTimeEdit()->setFocus();
    QTest::keyClicks(dialog.GetTimeEdit(), QStringLiteral("x"));
    QCOMPARE(dialog.GetTimeEdit()->text(), QStringLiteral("2026-12-29 10:00:00"));
}

void TestTagEditDialog::nameFieldTakesFortyCharacters()
{
    CTagEditDialog dialog;
    QVERIFY(showAndActivate(dialog));
    QCOMPARE(dialog.GetNameEdit()->maxLength(), 40);
    dialog.GetNameEdit()->setFocus();
    // Five more keys than the limit are sent: the field must drop the last five and keep the first
    // 40.
    QTest::keyClicks(dialog.GetNameEdit(), QString(45, QLatin1Char('a')));
    QCOMPARE(dialog.GetNameEdit()->text(), QString(40, QLatin1Char('a')));
}

void TestTagEditDialog::blankNameKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("name");
    // The first row has no text at all; the second is blank only once its spaces are trimmed.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
}

void TestTagEditDialog::blankNameKeepsDialogOpen()
{
    QFETCH(QString, name);
    CTagEditDialog dialog;
    QVERIFY(showAndActivate(dialog));
    QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);
    QSignalSpy closed(&dialog, &CTagEditDialog::SignalClosed);
    dialog.GetNameEdit()->setText(name);
    // The name field already has the focus on opening. Parking it on Cancel makes the last check
    // prove that the refusal moved it back.
    dialog.GetCancelBtn()->setFocus();
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(closed.count(), 0);
    // The tip may come up after the click has returned, so this waits for it before reading the
    // text.
    QTRY_VERIFY(CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), QStringLiteral("Tag name cannot be empty."));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.GetNameEdit()));
}

void TestTagEditDialog::confirmReportsTrimmedName_data()
{
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reported");
    // The last column tells whether SignalSaveInput is expected. A new tag is reported even if its
    // name equals the previous one. In edit mode the trimmed text is compared with the previous
    // name: " Gate " becomes "Gate", which is no change, so nothing is reported.
    QTest::newRow("new") << false << QString() << QStringLiteral("  Gate  ") << true;
    QTest::newRow("new keeps same name") << false << QStringLiteral("Gate") << QStringLiteral("Gate") << true;
    QTest::newRow("edit changed") << true << QStringLiteral("Gate") << QStringLiteral("Door") << true;
    QTest::newRow("edit unchanged") << true << QStringLiteral("Gate") << QStringLiteral("Gate") << false;
    QTest::newRow("edit blanks around") << true << QStringLiteral("Gate") << QStringLiteral(" Gate ") << false;
}

void TestTagEditDialog::confirmReportsTrimmedName()
{
    QFETCH(bool, editMode);
    QFETCH(QString, previous);
    QFETCH(QString, typed);
    QFETCH(bool, reported);
    CTagEditDialog dialog(editMode);
    dialog.SetTagTime(QStringLiteral("2026-12-29 10:00:00"));
    // This sets the name that edit mode later compares with. The setText() further down stands for
    // the user's typing.
    dialog.SetInputText(previous);
    QCOMPARE(dialog.GetNameEdit()->text(), previous);
    QVERIFY(showAndActivate(dialog));
    QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);
    QSignalSpy closed(&dialog, &CTagEditDialog::SignalClosed);
    dialog.GetNameEdit()->setText(typed);
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The result is Accepted even when nothing is reported, so a caller cannot take it as a sign
    // that the name changed.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(saved.count(), reported ? 1 : 0);
    if (reported) {
        // The first argument is the time text exactly as set, the second the trimmed name: "  Gate
        // " arrives as "Gate".
        QCOMPARE(saved.first().at(0).toString(), QStringLiteral("2026-12-29 10:00:00"));
        QCOMPARE(saved.first().at(1).toString(), typed.trimmed());
    }
}

void TestTagEditDialog::cancelOnlyCloses()
{
    for (bool editMode : {false, true}) {
        CTagEditDialog dialog(editMode);
        dialog.SetInputText(QStringLiteral("Gate"));
        QVERIFY(showAndActivate(dialog));
        QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);
        QSignalSpy closed(&dialog, &CTagEditDialog::SignalClosed);
        // The name differs from the one set before, so a save sent by mistake would show up in
        // edit mode as well.
        dialog.GetNameEdit()->setText(QStringLiteral("Door"));
        QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(saved.count(), 0);
    }
    // The title bar's close button rejects too.
    CTagEditDialog dialog;
    QVERIFY(showAndActivate(dialog));
    QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);
    QSignalSpy closed(&dialog, &CTagEditDialog::SignalClosed);
    dialog.GetNameEdit()->setText(QStringLiteral("Door"));
    QTest::mouseClick(dialog.GetCloseBtn(), Qt::LeftButton);
    // This one polls, so the dialog may also hide a little after the click has returned.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(saved.count(), 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Registered after the application object exists and before any test builds a dialog.
    QResource::registerResource(Test::sampleBundlePath());
    TestTagEditDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tageditdialog.moc"
