/*
 * Checks the dialogs that carry a row of buttons at the bottom: what the row shows, how its grid
 * is filled, and which clicks and keys end the dialog. Signal spies on accepted and rejected tell
 * the outcome, and the visibility afterwards confirms it. The key test fills the dialog with a
 * line edit and a push button, so that the dialog's own key handling competes with the focused
 * widget. The derived dialogs come last: two that share one table because they must look alike,
 * and one whose cancel button sends a signal and leaves the dialog open.
 */
#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/CancelDialog.h"
#include "dialogs/DialogWithBottom.h"
#include "dialogs/SpecialDialogWithBottom.h"
#include "Button/PrimaryButton.h"
#include "widgets/ShadowWidget.h"

#include "DialogTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Opens the protected row switch to the tests.
class BottomDialog : public CBaseDialogWithBottom
{
public:
    using CBaseDialogWithBottom::CBaseDialogWithBottom;
    using CBaseDialogWithBottom::HideBottom;
};

// The row is found by its frame's name, and that frame must exist and have a layout. The cast
// gives null if the layout is not a grid.
QGridLayout *bottomGrid(CBaseDialogWithBottom &dialog)
{
    return qobject_cast<QGridLayout *>(dialog.findChild<QWidget *>(QStringLiteral("m_pBottomFrame"))->layout());
}

int columnOf(QGridLayout *grid, QWidget *widget)
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    const int index = grid->indexOf(widget);
    // indexOf() gives -1 for a widget outside the grid, and there is no position to read for it.
    // As -1 is no real column, a comparison with an expected column then fails.
    if (index < 0)
        return -1;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}

} // namespace

class TestBottomDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsConfirmAndCancel()
    {
        CBaseDialogWithBottom dialog;
        QVERIFY(Test::showAndActivate(dialog));
        QCOMPARE(dialog.objectName(), QStringLiteral("CBaseDialogClass"));
        // Content goes into another frame here than in a plain CBaseDialog, where this call gives
        // m_pContentFrame.
        QCOMPARE(dialog.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pWithBottomFrame"));
        // Qt::Dialog contains the Qt::Window bit. Comparing the masked value in full tells a
        // dialog from a plain window, which a test for non-zero would not.
        QCOMPARE(dialog.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint),
                 Qt::WindowFlags(Qt::Dialog | Qt::FramelessWindowHint));
        QVERIFY(dialog.GetConfirmBtn()->isVisible());
        QVERIFY(dialog.GetCancelBtn()->isVisible());
        QVERIFY(!dialog.GetLeftBtn()->isVisible());
        QVERIFY(!dialog.GetThirdBtn()->isVisible());
        QVERIFY(qobject_cast<CPrimaryButton *>(dialog.GetConfirmBtn()));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Confirm"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.GetLeftBtn()->text(), QStringLiteral("Online Devices"));
        QCOMPARE(dialog.GetThirdBtn()->text(), QStringLiteral("Third"));
        QVERIFY(dialog.GetConfirmBtn()->x() < dialog.GetCancelBtn()->x());
        // Size, minimum and maximum are equal, so the dialog starts with a fixed size just big
        // enough for the row. Tests that need room for content have to lift this first.
        QCOMPARE(dialog.size(), QSize(407, 49));
        QCOMPARE(dialog.minimumSize(), QSize(407, 49));
        QCOMPARE(dialog.maximumSize(), QSize(407, 49));
        QVERIFY(dialog.BottomIsVisible());
    }

    void buttonsAcceptAndReject()
    {
        CBaseDialogWithBottom dialog;
        dialog.show();
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Accepting has hidden the dialog, so it is shown again for the second click. The result
        // must then change from Accepted to Rejected.
        dialog.show();
        QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    // Where the focus is: 0 nowhere in particular, 1 the cancel button,
    // 2 a line edit of the content, 3 a push button of the content.
    void keyTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmVisible");
        QTest::addColumn<int>("focus");
        QTest::addColumn<bool>("accepted");
        const QList<QPair<int, const char *>> keys = {
            {Qt::Key_Return, "return"}, {Qt::Key_Enter, "enter"}, {Qt::Key_Select, "select"}};
        // Three keys, four focus places and two states of the confirm button make 24 rows; the
        // Escape loop below adds four, which gives 28.
        for (const auto &key : keys) {
            for (int focus = 0; focus < 4; ++focus) {
                // With the confirm button visible the key accepts wherever the focus is, even on
                // the cancel button. With it hidden the same key does nothing.
                QTest::newRow(qPrintable(QStringLiteral("%1 visible focus %2").arg(key.second).arg(focus)))
                    << key.first << true << focus << true;
                QTest::newRow(qPrintable(QStringLiteral("%1 hidden focus %2").arg(key.second).arg(focus)))
                    << key.first << false << focus << false;
            }
        }
        // The confirm button is visible in these rows too, so they show that Escape neither
        // accepts nor rejects.
        for (int focus = 0; focus < 4; ++focus)
            QTest::newRow(qPrintable(QStringLiteral("escape focus %1").arg(focus)))
                << int(Qt::Key_Escape) << true << focus << false;
    }
    void keyTable()
    {
        QFETCH(int, key);
        QFETCH(bool, confirmVisible);
        QFETCH(int, focus);
        QFETCH(bool, accepted);
        CBaseDialogWithBottom dialog;
        // Replaces the fixed start size of 407 by 49, which has no room for the two content
        // widgets.
        dialog.setFixedSize(420, 200);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *edit = new QLineEdit(content);
        auto *apply = new QPushButton(QStringLiteral("Apply"), content);
        layout->addWidget(edit);
        layout->addWidget(apply);
        dialog.SetContentWnd(content);
        dialog.SetConfirmBtnVisible(confirmVisible);
        QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
        QSignalSpy rejectedSpy(&dialog, &QDialog::rejected);
        QSignalSpy applySpy(apply, &QPushButton::clicked);
        QVERIFY(Test::showAndActivate(dialog));

        // For focus 0 the key goes straight to the dialog, and the focus stays where activation
        // put it.
        QWidget *target = &dialog;
        if (focus == 1)
            target = dialog.GetCancelBtn();
        else if (focus == 2)
            target = edit;
        else if (focus == 3)
            target = apply;
        if (focus != 0) {
            target->setFocus();
            // The focus can arrive a little after setFocus(), so it is polled before the key is
            // sent.
            QTRY_COMPARE(QApplication::focusWidget(), target);
        }
        Test::clickKey(target, key);
        // Take "return visible focus 3": Apply has the focus, yet accepted fires once, Apply is
        // not clicked and the dialog closes. In "return hidden focus 3" no signal comes and the
        // dialog stays open.
        QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
        QCOMPARE(rejectedSpy.count(), 0);
        QCOMPARE(applySpy.count(), 0);
        QCOMPARE(dialog.isVisible(), !accepted);
    }

    void customButtonsTakeTheirColumns()
    {
        CBaseDialogWithBottom dialog;
        // Four different numbers, so that two swapped sides would show in the margins checked
        // below.
        dialog.setBtnLayout(5, 6, 7, 8);
        QPushButton *first = dialog.NewCustomBtn();
        QPushButton *second = dialog.NewCustomBtn();
        QCOMPARE(first->text(), QStringLiteral("New BTN"));
        QCOMPARE(first->minimumSize(), QSize(96, 32));
        // The index follows the order of creation. An index past the end or below zero gives null.
        QCOMPARE(dialog.GetNewCustomBtn(0), first);
        QCOMPARE(dialog.GetNewCustomBtn(1), second);
        QCOMPARE(dialog.GetNewCustomBtn(2), static_cast<QPushButton *>(nullptr));
        QCOMPARE(dialog.GetNewCustomBtn(-1), static_cast<QPushButton *>(nullptr));

        QGridLayout *grid = bottomGrid(dialog);
        // Column 1 takes the stretch of 20, which pushes the left button away from the others.
        // Custom buttons go in before the cancel button: two of them take columns 4 and 5, so
        // cancel stands in column 6.
        QCOMPARE(columnOf(grid, dialog.GetLeftBtn()), 0);
        QCOMPARE(grid->columnStretch(1), 20);
        QCOMPARE(columnOf(grid, dialog.GetConfirmBtn()), 2);
        QCOMPARE(columnOf(grid, dialog.GetThirdBtn()), 3);
        QCOMPARE(columnOf(grid, first), 4);
        QCOMPARE(columnOf(grid, second), 5);
        QCOMPARE(columnOf(grid, dialog.GetCancelBtn()), 6);
        QCOMPARE(grid->contentsMargins(), QMargins(5, 6, 7, 8));
        QCOMPARE(grid->horizontalSpacing(), 8);

        // The fixed start size also sets a maximum, and resize() would be cut back to it if it
        // were not lifted first.
        dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        dialog.resize(800, 120);
        // The third button starts hidden, and a layout does not place hidden widgets, so its
        // position would say nothing.
        dialog.SetThirdBtnVisible(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The left button is missing from the list because it is still hidden here. The loop
        // compares neighbours, which proves the whole order from left to right.
        const QList<QWidget *> order = {dialog.GetConfirmBtn(), dialog.GetThirdBtn(), first, second,
                                        dialog.GetCancelBtn()};
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(order.at(i - 1)->x() < order.at(i)->x());
    }

    void hiddenBottomIgnoresReturn()
    {
        BottomDialog dialog;
        dialog.HideBottom();
        QVERIFY(!dialog.BottomIsVisible());
        QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
        QVERIFY(Test::showAndActivate(dialog));
        // The confirm button was not hidden by itself; hiding the row is enough to stop Return
        // from accepting.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(acceptedSpy.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("m_pNoBottomWidget"))->objectName(),
                 QStringLiteral("m_pNoBottomWidget"));
        // Hiding the row does not change which frame takes the content.
        QCOMPARE(dialog.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pWithBottomFrame"));
    }

    void textSetters()
    {
        CBaseDialogWithBottom dialog;
        dialog.SetYesAndNoText(QStringLiteral("Yes"), QStringLiteral("No"));
        dialog.SetThirdBtnText(QStringLiteral("Later"));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Yes"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("No"));
        QCOMPARE(dialog.GetThirdBtn()->text(), QStringLiteral("Later"));
        dialog.SetLeftBtnVisible(true);
        // The dialog is not shown, so isVisible() would be false in either case. isHidden() tells
        // whether the button itself was switched on.
        QVERIFY(!dialog.GetLeftBtn()->isHidden());
    }

    void reConnectReplacesTheWiring()
    {
        CBaseDialogWithBottom dialog;
        QWidget receiver;
        // A widget that was not shown counts as hidden already, so it must be up for the hide()
        // slot to have an effect that can be checked.
        receiver.show();
        // The new connection takes the place of the one that accepts the dialog. The click below
        // must hide the receiver and leave the dialog open; a mere extra connection would do both.
        CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &receiver, SLOT(hide()));
        QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(acceptedSpy.count(), 0);
        QVERIFY(receiver.isHidden());
        QVERIFY(dialog.isVisible());
    }

    void drawnShadowDialogsAlike_data()
    {
        QTest::addColumn<bool>("special");
        QTest::newRow("plain") << false;
        QTest::newRow("special") << true;
    }
    void drawnShadowDialogsAlike()
    {
        QFETCH(bool, special);
        // The cast gives both arms the base type, and the scoped pointer then owns whichever
        // dialog the row asks for.
        QScopedPointer<CBaseDialogWithBottom> dialog(special ? static_cast<CBaseDialogWithBottom *>(new CSpecialDialogWithBottom)
                                                              : new CDialogWithBottom);
        // The name comes from the class's own meta-object. A derived class without Q_OBJECT would
        // report its base here.
        QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()),
                 special ? QStringLiteral("Tovalin::CSpecialDialogWithBottom") : QStringLiteral("Tovalin::CDialogWithBottom"));
        // With both settings, parts of the window that are not painted stay see-through, which a
        // shadow drawn inside the window's own margin needs.
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!dialog->autoFillBackground());
        QCOMPARE(bottomGrid(*dialog)->contentsMargins(), QMargins(12, 12, 12, 12));
        CShadowWidget *shadow = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *candidate = qobject_cast<CShadowWidget *>(window);
            if (candidate && candidate->widget() == dialog.data())
                shadow = candidate;
        }
        // The separate shadow window still exists and still refers to the dialog. It is switched
        // to NoShadow, not removed.
        QVERIFY(shadow);
        QCOMPARE(shadow->shadowMode(), CShadowWidget::NoShadow);
    }

    void cancelDialogStaysOpen()
    {
        CCancelDialog dialog(nullptr, QStringLiteral("Exporting"), QStringLiteral("Cancelling"),
                             QStringLiteral(":/GuiPublic/Gif/Waiting.gif"));
        QSignalSpy cancelSpy(&dialog, &CCancelDialog::SignalCancel);
        QSignalSpy rejectedSpy(&dialog, &QDialog::rejected);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(400, 180));
        QVERIFY(!dialog.GetConfirmBtn()->isVisible());
        auto labels = dialog.GetSetUpUiWidget()->findChildren<QLabel *>();
        // One label plays the movie and the other holds the text. The loop tells them apart by
        // movie(), which is null for the text label.
        QCOMPARE(labels.size(), 2);
        QLabel *text = nullptr;
        for (QLabel *label : labels)
            if (!label->movie())
                text = label;
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("Exporting"));

        // The click asks for cancelling and does not close the dialog. The signal comes once, the
        // button goes away so that it cannot be clicked again, and the text changes to the second
        // string given to the constructor.
        QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
        QCOMPARE(cancelSpy.count(), 1);
        QCOMPARE(rejectedSpy.count(), 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.GetCancelBtn()->isVisible());
        QCOMPARE(text->text(), QStringLiteral("Cancelling"));
    }

    void cancelDialogWithoutMovie()
    {
        CCancelDialog dialog(nullptr, QStringLiteral("Working"));
        // Without a picture path no movie label is made, which leaves the text label alone.
        QCOMPARE(dialog.GetSetUpUiWidget()->findChildren<QLabel *>().size(), 1);
    }
};

QTEST_MAIN(TestBottomDialog)
#include "tst_bottomdialog.moc"
