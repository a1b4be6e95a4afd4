// Every window, dialog and pop-up of the library, created, shown and destroyed a
// hundred times, must leave no top-level window behind (shadow frames
// included): the count after the hundred rounds equals the count after the
// first round, which has already created whatever the library keeps for reuse.
#include "Button/PushButton.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/CancelDialog.h"
#include "dialogs/ChaseDialog.h"
#include "dialogs/DialogWithBottom.h"
#include "dialogs/FancyDialog.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/ModalTipDialog.h"
#include "dialogs/NomalMessage.h"
#include "dialogs/NotificationDlg.h"
#include "dialogs/OverallAlertMsg.h"
#include "dialogs/PartAlertMsg.h"
#include "dialogs/PartModalDialog.h"
#include "dialogs/PopoverDialog.h"
#include "dialogs/PrintCaptureDialog.h"
#include "dialogs/SnapShotDialog.h"
#include "dialogs/SpecialDialogWithBottom.h"
#include "dialogs/SplashScreen.h"
#include "dialogs/WarningDlg.h"
#include "Button/SwitchControl.h"
#include "widgets/Dialog.h"
#include "widgets/FullScreenWidget.h"
#include "widgets/LineEdit.h"
#include "widgets/MarkTip.h"
#include "widgets/Menu.h"
#include "widgets/ScrollArea.h"
#include "widgets/TextEdit.h"
#include "widgets/TitleWidget.h"
#include "widgets/ToolTip.h"
#include "widgets/Widget.h"
#include "charts/DoubleSlider.h"
#include "charts/Progress.h"
#include "navigation/AnchorBar.h"
#include "navigation/Crumb.h"
#include "schedule/ScheduleDaySelect.h"
#include "schedule/ScheduleWidget.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Tovalin;

namespace {

using Round = std::function<void(QWidget *host)>;

// Drains the event queue in three steps. processEvents() leaves deferred deletions alone when no
// event loop is running, as in a test function, so the middle call sends them by name, the null
// receiver meaning all objects of the thread. The second processEvents() delivers whatever those
// destructors posted. Without the middle step an object released through deleteLater() would still
// count as a window.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Nothing in the parameter list names W, so callers spell the type out. W needs a constructor that
// takes a parent widget. The closure deletes the widget while it is still shown, which tests
// destruction without a hide first, and frees it itself so that the host does not collect a
// hundred children.
template <typename W>
Round showChildOf()
{
    return [](QWidget *host) {
        auto *widget = new W(host);
        widget->show();
        QApplication::processEvents();
        delete widget;
    };
}

// Counterpart of showChildOf for types built without arguments: the host is ignored, so the widget
// has no parent and only the explicit delete frees it. Here hide() comes before the delete, so the
// destructor meets a window that is already hidden.
template <typename W>
Round showTopLevel()
{
    return [](QWidget *) {
        auto *widget = new W;
        widget->show();
        QApplication::processEvents();
        widget->hide();
        delete widget;
    };
}

} // namespace

// Lets QVariant carry a Round, which addColumn and QFETCH below rely on. The macro specialises a
// Qt template and therefore stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Round)

class TestWindowLeaks : public QObject
{
    Q_OBJECT
private slots:
    // Each row stores a closure and nothing is created yet: the widgets come to life only when the
    // test of the same name calls the closure with its own host. A new type with a plain
    // constructor needs one line with showTopLevel or showChildOf; a type that needs arguments or
    // setup gets a closure written out.
    void hundredRoundsLeaveNoWindow_data()
    {
        QTest::addColumn<Round>("round");
        QTest::newRow("CWidget") << showTopLevel<CWidget>();
        QTest::newRow("CDialog") << showTopLevel<CDialog>();
        QTest::newRow("CFullScreenWidget") << showTopLevel<CFullScreenWidget>();
        // The layout and the title bar are children of the window, so the single delete takes all
        // three, again while the window is visible.
        QTest::newRow("CWidget with title bar") << Round([](QWidget *) {
            auto *window = new CWidget;
            auto *layout = new QVBoxLayout(window);
            layout->addWidget(new CTitleWidget(window));
            window->show();
            QApplication::processEvents();
            delete window;
        });
        // popup() returns at once, where exec() would block the round in a loop of its own until
        // the menu closed.
        QTest::newRow("CMenu") << Round([](QWidget *host) {
            auto *menu = new CMenu(host);
            menu->addAction(QStringLiteral("First"));
            menu->addAction(QStringLiteral("Second"));
            menu->popup(host->mapToGlobal(QPoint(10, 10)));
            QApplication::processEvents();
            menu->close();
            delete menu;
        });
        // The round holds no pointer to the tip and cannot delete it. A tip window that the
        // library keeps is already in the count after the first round; only a further window per
        // round makes the test fail.
        QTest::newRow("CToolTip at a widget") << Round([](QWidget *host) {
            auto *target = new CPushButton(host);
            target->show();
            CToolTip::showText(QStringLiteral("tip"), target, CToolTip::Direction(0), 0);
            QApplication::processEvents();
            delete target; // the tip's target dies while the tip shows
            QApplication::processEvents();
            CToolTip::hideTipImmediately();
        });
        QTest::newRow("CToolTip at the pointer") << Round([](QWidget *host) {
            CToolTip::showText(host->mapToGlobal(QPoint(5, 5)), QStringLiteral("tip"), host);
            QApplication::processEvents();
            CToolTip::hideTipImmediately();
        });
        QTest::newRow("CMarkTip") << showChildOf<CMarkTip>();
        QTest::newRow("CPushButton") << showChildOf<CPushButton>();
        QTest::newRow("CSwitchControl") << showChildOf<CSwitchControl>();
        QTest::newRow("CLineEdit") << showChildOf<CLineEdit>();
        QTest::newRow("CTextEdit") << showChildOf<CTextEdit>();
        QTest::newRow("CScrollArea") << showChildOf<CScrollArea>();
        QTest::newRow("CBaseDialog") << showTopLevel<CBaseDialog>();
        QTest::newRow("CBaseDialog of a window") << showChildOf<CBaseDialog>();
        QTest::newRow("CBaseDialogWithBottom") << showTopLevel<CBaseDialogWithBottom>();
        QTest::newRow("CDialogWithBottom") << showTopLevel<CDialogWithBottom>();
        QTest::newRow("CSpecialDialogWithBottom") << showTopLevel<CSpecialDialogWithBottom>();
        QTest::newRow("CCancelDialog") << showTopLevel<CCancelDialog>();
        QTest::newRow("CChaseDialog") << showTopLevel<CChaseDialog>();
        QTest::newRow("CWarningDlg") << showTopLevel<CWarningDlg>();
        QTest::newRow("CModalTipDialog") << showTopLevel<CModalTipDialog>();
        QTest::newRow("CPopoverDialog") << showChildOf<CPopoverDialog>();
        QTest::newRow("CSnapShotDialog") << showTopLevel<CSnapShotDialog>();
        QTest::newRow("CPrintCaptureDialog") << showTopLevel<CPrintCaptureDialog>();
        QTest::newRow("CNotificationDlg") << showTopLevel<CNotificationDlg>();
        // The same struct goes in twice, first with true and then with false, with the events in
        // between handled while the host still serves as the widget to follow.
        QTest::newRow("CInfoDlg") << Round([](QWidget *host) {
            struInfoTipsData tip;
            tip.strTipsInfo = QStringLiteral("Recording saved");
            tip.pFollowWidget = host;
            CInfoDlg::ShowInformationOnce(tip, true);
            QApplication::processEvents();
            CInfoDlg::ShowInformationOnce(tip, false);
        });
        QTest::newRow("CNomalMessage") << showChildOf<CNomalMessage>();
        QTest::newRow("COverallAlertMsg") << showChildOf<COverallAlertMsg>();
        QTest::newRow("CPartAlertMsg") << showChildOf<CPartAlertMsg>();
        QTest::newRow("CFancyDialog") << showTopLevel<CFancyDialog>();
        QTest::newRow("CSplashScreen") << showTopLevel<CSplashScreen>();
        // The constructor takes arguments, which showTopLevel cannot pass; the steps are otherwise
        // the same, hide before delete included.
        QTest::newRow("ScheduleWidget") << Round([](QWidget *) {
            auto *dialog = new ScheduleWidget(ScheduleWidget::RecordOption, 600, 600);
            dialog->show();
            QApplication::processEvents();
            dialog->hide();
            delete dialog;
        });
        QTest::newRow("ScheduleDaySelect") << Round([](QWidget *host) {
            auto *select = new ScheduleDaySelect(host, true);
            select->show();
            QApplication::processEvents();
            delete select;
        });
        QTest::newRow("CProgress") << showTopLevel<CProgress>();
        // The rectangle lies inside the 400 by 300 host, and the edits are switched on before
        // show() so that they take part in the round. Only the slider is deleted here, so any edit
        // window it opened has to go with it.
        QTest::newRow("CDoubleSlider with its edits") << Round([](QWidget *host) {
            auto *slider = new CDoubleSlider(host);
            slider->setGeometry(20, 60, 200, 24);
            slider->setEditVisible(true);
            slider->show();
            QApplication::processEvents();
            delete slider;
        });
        QTest::newRow("CAnchorBar packed up") << Round([](QWidget *host) {
            auto *bar = new CAnchorBar(host);
            bar->setPackUpEnable(true);
            bar->show();
            QApplication::processEvents();
            delete bar;
        });
        // Twelve titles, Site 0 to Site 11, share 160 pixels, about 13 for each, far less than
        // their text needs.
        QTest::newRow("CCrumb folded, its list open") << Round([](QWidget *host) {
            auto *crumb = new CCrumb(host);
            crumb->setGeometry(0, 0, 160, 32);
            QStringList titles;
            for (int i = 0; i < 12; ++i)
                titles << QStringLiteral("Site %1").arg(i);
            crumb->creatCrumb(titles);
            crumb->show();
            QApplication::processEvents();
            // Calling by name works whatever the C++ access of the slot, and on the same thread
            // the slot has run before the call returns. The events handled next let the list
            // appear, so the crumb is deleted with it open.
            QMetaObject::invokeMethod(crumb, "on_enterEllipse");
            QApplication::processEvents();
            delete crumb;
        });
        // The overlay is deleted before the widget it covers. Should it be a child of that widget,
        // the reverse order would destroy it with its parent and the second delete would hit a
        // dead object.
        QTest::newRow("CPartModalDialog over a child") << Round([](QWidget *host) {
            auto *cover = new QWidget(host);
            cover->setGeometry(10, 10, 200, 100);
            cover->show();
            auto *overlay = new CPartModalDialog(cover);
            overlay->show();
            QApplication::processEvents();
            delete overlay;
            delete cover;
        });
    }
    // Runs once per data row with a fresh host. Suppose a round leaves one window behind each
    // time: the count is 2 after the first round, host included, and 102 after the hundred more.
    // With one window kept for reuse it is 2 both times.
    void hundredRoundsLeaveNoWindow()
    {
        QFETCH(Round, round);
        QWidget host;
        host.resize(400, 300);
        host.show();
        // Rounds map points of the host to the screen and open pop-ups there, so the host must
        // really be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        round(&host);
        settle();
        // topLevelWidgets() lists hidden windows too, so a window that was merely hidden counts as
        // left behind. Child widgets still attached to the host are not in the list.
        const int afterFirstRound = QApplication::topLevelWidgets().size();
        // No settling between rounds: deferred deletions may pile up here, and the settle() after
        // the loop has to clear them before the count.
        for (int i = 0; i < 100; ++i)
            round(&host);
        settle();
        // Equality works both ways: a kept window that vanishes during the later rounds fails the
        // test as well.
        QCOMPARE(QApplication::topLevelWidgets().size(), afterFirstRound);
    }
};

QTEST_MAIN(TestWindowLeaks)
#include "tst_windowleaks.moc"
