#include "calendar/CalendarDatePopup.h"
#include "calendar/SingleTimePopup.h"
#include "calendar/TimeListViewPopup.h"
#include "calendar/CalendarView.h"
#include "CalendarTestSupport.h"
#include "Button/PrimaryButton.h"
#include "foundation/ScreenUtils.h"
#include "widgets/ShadowWidget.h"

#include "itemviews/CustomStateListView.h"

#include <QtTest/QtTest>

#include <memory>
#include <vector>

using namespace Tovalin;
using namespace CalendarTest;

namespace {

// Counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// A host window with a widget under where the pop-up's outside presses land.
struct Host
{
    QWidget window;
    PressCounter *below = nullptr;
    Host()
    {
        window.resize(700, 500);
        below = new PressCounter(&window);
        below->setGeometry(400, 20, 200, 200);
        window.show();
    }
};

QPoint outsidePoint(QWidget *popup, const Host &host)
{
    // In the pop-up window's coordinates, as the platform reports it.
    return popup->mapFromGlobal(host.below->mapToGlobal(QPoint(50, 50)));
}

} // namespace

std::vector<const char *> shellNames()
{
    return {"date", "time"};
}

QWidget *makeShell(const QString &name, QWidget *parent)
{
    if (name == QLatin1String("date"))
        return new CCalendarDatePopup(parent);
    if (name == QLatin1String("time"))
        return new CSingleTimePopup(parent);
    return nullptr;
}

CShadowWidget *shadowOf(QWidget *popup)
{
    if (auto *date = qobject_cast<CCalendarDatePopup *>(popup))
        return date->shadowWidget();
    if (auto *time = qobject_cast<CSingleTimePopup *>(popup))
        return time->shadowWidget();
    return nullptr;
}

class TestCalendarPopups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fixLocale(); }

    void datePopupWindowForm()
    {
        Host host;
        CCalendarDatePopup popup(&host.window);
        QVERIFY(popup.windowFlags() & Qt::Popup);
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup.windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(popup.testAttribute(Qt::WA_WindowPropagation));
        QCOMPARE(popup.mask(), RoundedRect(popup.rect(), 2));
        QVERIFY(popup.shadowWidget());
        QCOMPARE(popup.shadowWidget()->widget(), static_cast<QWidget *>(&popup));
        QVERIFY(!popup.shadowWidget()->parent());
        QVERIFY(!popup.shadowWidget()->isVisible());

        QPointer<CShadowWidget> shadow = popup.shadowWidget();
        popup.move(host.window.mapToGlobal(QPoint(10, 10)));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QTRY_VERIFY(shadow->isVisible());
        popup.setFixedSize(300, 360);
        QTRY_COMPARE(popup.mask(), RoundedRect(QRect(0, 0, 300, 360), 2));
        popup.hide();
        QTRY_VERIFY(!shadow->isVisible());
    }

    void shadowProperty_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("readBack");
        for (const char *shell : shellNames()) {
            QTest::addRow("%s zero", shell) << QString::fromLatin1(shell) << 0 << 2 << 0;
            QTest::addRow("%s one", shell) << QString::fromLatin1(shell) << 1 << 0 << 1;
            QTest::addRow("%s other", shell) << QString::fromLatin1(shell) << 5 << 0 << 1;
        }
    }
    void shadowProperty()
    {
        QFETCH(QString, shell);
        QFETCH(int, value);
        QFETCH(int, mode);
        QFETCH(int, readBack);
        std::unique_ptr<QWidget> popup(makeShell(shell, nullptr));
        auto *shadow = shadowOf(popup.get());
        QVERIFY(shadow);
        QVERIFY(!shadow->parent());
        QVERIFY(popup->windowFlags() & Qt::Popup);
        QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup->windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(popup->testAttribute(Qt::WA_WindowPropagation));
        QCOMPARE(popup->property("m_shadowIsShow").toInt(), 1);
        QVERIFY(popup->setProperty("m_shadowIsShow", value));
        QCOMPARE(int(shadow->shadowMode()), mode);
        QCOMPARE(popup->property("m_shadowIsShow").toInt(), readBack);
        // The shadow window dies with its pop-up.
        QPointer<CShadowWidget> alive(shadow);
        popup.reset();
        QVERIFY(alive.isNull());
    }

    void singleTimePopup()
    {
        CSingleTimePopup popup;
        QCOMPARE(popup.size(), QSize(256, 192));
        CTimeListViewPopup *list = popup.GetTimeListView();
        QVERIFY(list && list->parent() == &popup);
        QSignalSpy times(&popup, &CSingleTimePopup::SignalTimeChanged);
        emit list->SignalTimeChanged(QTime(9, 30, 15));
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.at(0).at(0).toTime(), QTime(9, 30, 15));
        popup.SetTime(QTime(25, 0));
        popup.SetTime(QTime(8, 5, 0));
        QCOMPARE(list->hourList()->currentIndex().data().toString(), QStringLiteral("08"));
    }

    void datePopupPressOutsideClosesWithoutReplay()
    {
        Host host;
        auto *popup = new CCalendarDatePopup(&host.window);
        popup->move(host.window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(popup));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outsidePoint(popup, host));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
        QCOMPARE(host.below->presses, 0);
    }

    void datePopupPressInsideStaysOpen()
    {
        Host host;
        auto *popup = new CCalendarDatePopup(&host.window);
        popup->move(host.window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(4, popup->height() - 4));
        QVERIFY(popup->isVisible());
        QVERIFY(!popup->testAttribute(Qt::WA_NoMouseReplay));
        QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(4, popup->height() - 4));
    }

    void datePopupConfirmHides()
    {
        Host host;
        auto *popup = new CCalendarDatePopup(&host.window);
        popup->move(host.window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        popup->SetDateTime(QDateTime(QDate(2019, 11, 13), QTime(0, 0)));
        popup->GetConfirmBtn()->setEnabled(true);
        QSignalSpy dates(popup, &CCalendarDateWidget::SignalDateTimeChanged);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(dates.count(), 1);
        QVERIFY(!popup->isVisible());
    }
};

QTEST_MAIN(TestCalendarPopups)
#include "tst_calendarpopups.moc"
