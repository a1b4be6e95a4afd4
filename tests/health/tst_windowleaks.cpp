// Every window and pop-up of the library, created, shown and destroyed a
// hundred times, must leave no top-level window behind (shadow frames
// included): the count after the hundred rounds equals the count after the
// first round, which has already created whatever the library keeps for reuse.
#include "Button/PushButton.h"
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

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Tovalin;

namespace {

using Round = std::function<void(QWidget *host)>;

void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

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

Q_DECLARE_METATYPE(Round)

class TestWindowLeaks : public QObject
{
    Q_OBJECT
private slots:
    void hundredRoundsLeaveNoWindow_data()
    {
        QTest::addColumn<Round>("round");
        QTest::newRow("CWidget") << showTopLevel<CWidget>();
        QTest::newRow("CDialog") << showTopLevel<CDialog>();
        QTest::newRow("CFullScreenWidget") << showTopLevel<CFullScreenWidget>();
        QTest::newRow("CWidget with title bar") << Round([](QWidget *) {
            auto *window = new CWidget;
            auto *layout = new QVBoxLayout(window);
            layout->addWidget(new CTitleWidget(window));
            window->show();
            QApplication::processEvents();
            delete window;
        });
        QTest::newRow("CMenu") << Round([](QWidget *host) {
            auto *menu = new CMenu(host);
            menu->addAction(QStringLiteral("First"));
            menu->addAction(QStringLiteral("Second"));
            menu->popup(host->mapToGlobal(QPoint(10, 10)));
            QApplication::processEvents();
            menu->close();
            delete menu;
        });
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
    }
    void hundredRoundsLeaveNoWindow()
    {
        QFETCH(Round, round);
        QWidget host;
        host.resize(400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        round(&host);
        settle();
        const int afterFirstRound = QApplication::topLevelWidgets().size();
        for (int i = 0; i < 100; ++i)
            round(&host);
        settle();
        QCOMPARE(QApplication::topLevelWidgets().size(), afterFirstRound);
    }
};

QTEST_MAIN(TestWindowLeaks)
#include "tst_windowleaks.moc"
