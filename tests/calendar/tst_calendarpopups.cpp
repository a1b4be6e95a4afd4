/*
 * Runs the calendar's pop-up windows on top of a host window and checks their frame, shadow, size
 * and mask, and how they close. Tests common to the five kinds create them by name through
 * makeShell() and reach their shadow through shadowOf(). The others drive one kind with clicks,
 * keys or directly emitted signals and read the outcome from signal spies and visibility. Presses
 * outside a pop-up are aimed at a counting widget in the host, which shows whether the press was
 * passed on to what lies underneath.
 */
#include "calendar/BeginEndCalendarTimePopup.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarTimePopup.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/TimeEdit.h"
#include "calendar/SingleTimePopup.h"
#include "calendar/TimeListViewPopup.h"
#include "calendar/CalendarView.h"
#include "CalendarTestSupport.h"
#include "Button/PrimaryButton.h"
#include "common/TestSupport.h"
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
        // The base handler ignores the press, so after being counted it still goes on to the
        // parent window.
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
        // Covers x 400 to 599 of the window. A pop-up 256 wide, placed at x 10, ends at 266, so it
        // does not overlap this widget.
        below->setGeometry(400, 20, 200, 200);
        window.show();
    }
    // A calendar pop-up of the window, shown near its top left corner, at
    // date when one is given.
    CCalendarTimePopup *showPopup(const QDate &date = QDate())
    {
        // The window owns the pop-up and deletes it together with the host; callers must not.
        auto *popup = new CCalendarTimePopup(&window);
        if (date.isValid())
            popup->SetDate(date);
        // A pop-up is a top-level window and is placed in screen coordinates, hence the mapping.
        popup->move(window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        return popup;
    }
};

// Point (50, 50) of the counter is (450, 70) in the window. For a pop-up placed at (10, 10) this
// becomes (440, 60), to the right of its edge.
QPoint outsidePoint(QWidget *popup, const Host &host)
{
    // In the pop-up window's coordinates, as the platform reports it.
    return popup->mapFromGlobal(host.below->mapToGlobal(QPoint(50, 50)));
}

} // namespace

// The pointers refer to string literals and stay valid for the whole run. Each name must be one
// that makeShell() knows, and its type one that shadowOf() knows.
std::vector<const char *> shellNames()
{
    return {"date", "time", "calendar", "beginEnd", "complex"};
}

// Returns null for an unknown name. Without a parent the caller owns the result.
QWidget *makeShell(const QString &name, QWidget *parent)
{
    if (name == QLatin1String("date"))
        return new CCalendarDatePopup(parent);
    if (name == QLatin1String("time"))
        return new CSingleTimePopup(parent);
    if (name == QLatin1String("calendar"))
        return new CCalendarTimePopup(parent);
    if (name == QLatin1String("beginEnd"))
        return new CBeginEndCalendarTimePopup(false, parent);
    if (name == QLatin1String("complex"))
        return new CComplexCalendarTimePopup(parent);
    return nullptr;
}

// Tries the five types of makeShell() in turn, each with its own shadowWidget(). Null or a widget
// of another type gives null, which the shadow property test checks before use.
CShadowWidget *shadowOf(QWidget *popup)
{
    if (auto *date = qobject_cast<CCalendarDatePopup *>(popup))
        return date->shadowWidget();
    if (auto *time = qobject_cast<CSingleTimePopup *>(popup))
        return time->shadowWidget();
    if (auto *calendar = qobject_cast<CCalendarTimePopup *>(popup))
        return calendar->shadowWidget();
    if (auto *range = qobject_cast<CBeginEndCalendarTimePopup *>(popup))
        return range->shadowWidget();
    if (auto *complex = qobject_cast<CComplexCalendarTimePopup *>(popup))
        return complex->shadowWidget();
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
        // Declared after the host and so destroyed first; otherwise the window would delete a
        // child that lives on the stack.
        CCalendarDatePopup popup(&host.window);
        QVERIFY(popup.windowFlags() & Qt::Popup);
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup.windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(popup.testAttribute(Qt::WA_WindowPropagation));
        // The rounded mask must be there before the pop-up is first shown, not only after a
        // resize.
        QCOMPARE(popup.mask(), RoundedRect(popup.rect(), 2));
        QVERIFY(popup.shadowWidget());
        QCOMPARE(popup.shadowWidget()->widget(), static_cast<QWidget *>(&popup));
        // The shadow is a window of its own, tied to the pop-up through widget() instead of a
        // parent, and hidden until the pop-up appears.
        QVERIFY(!popup.shadowWidget()->parent());
        QVERIFY(!popup.shadowWidget()->isVisible());

        QPointer<CShadowWidget> shadow = popup.shadowWidget();
        popup.move(host.window.mapToGlobal(QPoint(10, 10)));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QTRY_VERIFY(shadow->isVisible());
        popup.setFixedSize(300, 360);
        // Resizing must rebuild the mask, since the old one would clip the window to its former
        // size. The check retries because the resize may be handled later.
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
            // The property works as a switch: 0 selects mode 2 and reads back as 0, while 1 and 5
            // both select mode 0 and read back as 1. Three cases for five pop-ups make 15 rows.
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
        // With no parent the shadow is outside Qt's deletion of children, so the pop-up itself has
        // to destroy it, as the end of this test verifies.
        QVERIFY(!shadow->parent());
        QVERIFY(popup->windowFlags() & Qt::Popup);
        QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup->windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(popup->testAttribute(Qt::WA_WindowPropagation));
        QCOMPARE(popup->property("m_shadowIsShow").toInt(), 1);
        // setProperty() returns true only for a property the class declares; for an unknown name
        // it would add a dynamic one and return false.
        QVERIFY(popup->setProperty("m_shadowIsShow", value));
        QCOMPARE(int(shadow->shadowMode()), mode);
        QCOMPARE(popup->property("m_shadowIsShow").toInt(), readBack);
        // The shadow window dies with its pop-up.
        QPointer<CShadowWidget> alive(shadow);
        popup.reset();
        QVERIFY(alive.isNull());
    }

    void maskFollowsResize_data()
    {
        QTest::addColumn<QString>("shell");
        for (const char *shell : shellNames())
            QTest::newRow(shell) << QString::fromLatin1(shell);
    }
    void maskFollowsResize()
    {
        QFETCH(QString, shell);
        Host host;
        // Both the pointer and the host window could delete the pop-up. The pointer is declared
        // later, so it acts first, and the deleted child leaves the window's list.
        std::unique_ptr<QWidget> popup(makeShell(shell, &host.window));
        QCOMPARE(popup->mask(), RoundedRect(popup->rect(), 2));
        popup->move(host.window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
        QTRY_VERIFY(shadowOf(popup.get())->isVisible());
        QCOMPARE(popup->mask(), RoundedRect(popup->rect(), 2));
        // Grows the pop-up from its own size, as the kinds differ in theirs.
        popup->setFixedSize(popup->width() + 40, popup->height() + 20);
        QTRY_COMPARE(popup->mask(), RoundedRect(popup->rect(), 2));
        popup->hide();
        QTRY_VERIFY(!shadowOf(popup.get())->isVisible());
    }

    void calendarPopupForm()
    {
        // Never shown in this test, so the bottom row is tested with isHidden(); isVisible() would
        // be false for each child anyway.
        CCalendarTimePopup popup;
        QCOMPARE(popup.size(), QSize(256, 294));
        CCalendarTimeWidget *panel = popup.GetCalendarTimeWidget();
        QVERIFY(panel && panel->parent() == &popup);
        QCOMPARE(panel->size(), QSize(256, 294));
        // The grid alone: the panel's bottom row is hidden.
        QVERIFY(panel->findChild<QWidget *>(QStringLiteral("m_pFrame"), Qt::FindDirectChildrenOnly)->isHidden());
    }

    void calendarPopupPanelReplacement()
    {
        CCalendarTimePopup popup;
        {
            // The braces end the collector's life right after the call whose warning it must
            // catch.
            Test::WarningCollector warnings;
            popup.SetCalendarWidget(nullptr);
            QVERIFY(warnings.contains(QStringLiteral("CCalendarTimePopup::SetCalendarWidget: ")));
        }
        // The null call must have left the existing panel in place. The guarded pointer turns null
        // when that panel is destroyed.
        QPointer<CCalendarTimeWidget> first = popup.GetCalendarTimeWidget();
        QVERIFY(first);
        // Setting the current panel again must neither delete it nor connect it twice; a doubled
        // connection would give two activations for the one click below.
        popup.SetCalendarWidget(first);
        QCOMPARE(popup.GetCalendarTimeWidget(), first.data());
        QSignalSpy activated(&popup, &CCalendarTimePopup::activated);
        emit first->GetCalendarWidget()->SignalClicked(QDate(2019, 11, 1));
        QCOMPARE(activated.count(), 1);

        auto *second = new CCalendarTimeWidget(&popup);
        popup.SetCalendarWidget(second);
        // Checked without returning to the event loop, so the old panel has to be destroyed during
        // the replacement itself.
        QVERIFY(first.isNull());
        QCOMPARE(popup.GetCalendarTimeWidget(), second);
        QCOMPARE(second->size(), QSize(256, 294));
    }

    void calendarPopupClickActivatesAndCloses()
    {
        Host host;
        CCalendarTimePopup *popup = host.showPopup(QDate(2019, 11, 13));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QSignalSpy activated(popup, &CCalendarTimePopup::activated);
        QSignalSpy selected(popup, &CCalendarTimePopup::newDateSelected);
        QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
        CCalendarWidget *calendar = popup->GetCalendarTimeWidget()->GetCalendarWidget();
        // One click on a day must send both signals with that date and close the pop-up.
        // hidingCalendar stays silent, because it hands back a date only when none was picked.
        clickDay(*calendar, QDate(2019, 11, 20));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toDate(), QDate(2019, 11, 20));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toDate(), QDate(2019, 11, 20));
        QVERIFY(!popup->isVisible());
        QCOMPARE(hiding.count(), 0);
    }

    void calendarPopupEscapeHandsBackLastSetDate()
    {
        Host host;
        CCalendarTimePopup *popup = host.showPopup(QDate(2019, 11, 13));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // An earlier pick marks the date as chosen.
        popup->GetCalendarTimeWidget()->GetCalendarWidget()->SetSelectedDate(QDate(2019, 11, 14));
        popup->SetDate(QDate(2019, 11, 18));
        QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
        popup->hide();
        // The pick of 14 November still counts although SetDate() came after it, so this hide
        // reports nothing.
        QCOMPARE(hiding.count(), 0);

        // Showing the pop-up again starts a new round in which nothing has been picked yet.
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::keyClick(popup, Qt::Key_Escape);
        // Covers both outcomes of the key, closed or still open. Escape and hiding together must
        // send the signal once, with 18 November from the last SetDate() and not the earlier pick.
        if (popup->isVisible())
            popup->hide();
        QCOMPARE(hiding.count(), 1);
        QCOMPARE(hiding.at(0).at(0).toDate(), QDate(2019, 11, 18));
    }

    void calendarPopupPressOutsideLeftToItsField()
    {
        Host host;
        CCalendarTimePopup *popup = host.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QSignalSpy reset(popup, &CCalendarTimePopup::resetButton);
        // Sent to the window handle, so it takes the path of a platform event through Qt's pop-up
        // handling.
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outsidePoint(popup, host));
        QVERIFY(popup->isVisible());
        // The attribute keeps Qt from repeating the press on the widget below, which is why the
        // counter stays at 0. The pop-up remains open, and resetButton has been sent once by the
        // end of the release.
        QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
        QCOMPARE(host.below->presses, 0);
        QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outsidePoint(popup, host));
        QCOMPARE(reset.count(), 1);
    }

    void complexPopupConfirm()
    {
        Host host;
        auto *popup = new CComplexCalendarTimePopup(&host.window);
        popup->SetDateTime(QDateTime(QDate(2019, 11, 13), QTime(10, 20, 30)));
        popup->move(host.window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // Shown and enabled by hand, so that the click lands whatever state the pop-up gives the
        // button.
        popup->GetConfirmBtn()->show();
        popup->GetConfirmBtn()->setEnabled(true);
        QSignalSpy confirmed(popup, &CComplexCalendarTimePopup::ConfirmBtnClicked);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        // The signal carries the date and time set above, down to the seconds.
        QCOMPARE(confirmed.at(0).at(0).toDateTime(), QDateTime(QDate(2019, 11, 13), QTime(10, 20, 30)));
        QVERIFY(!popup->isVisible());
    }

    void beginEndPopupConfirmHides()
    {
        Host host;
        auto *popup = new CBeginEndCalendarTimePopup(false, &host.window);
        popup->SetDate(QDate(2019, 11, 10), QDate(2019, 11, 12));
        popup->move(host.window.mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The signal belongs to CBeginEndCalendarWidget, yet the spy takes the pop-up: this
        // compiles only because the pop-up derives from that widget.
        QSignalSpy ranges(popup, &CBeginEndCalendarWidget::SignalDateChanged);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(ranges.count(), 1);
        QVERIFY(!popup->isVisible());
    }

    void singleTimePopup()
    {
        CSingleTimePopup popup;
        QCOMPARE(popup.size(), QSize(256, 192));
        CTimeListViewPopup *list = popup.GetTimeListView();
        QVERIFY(list && list->parent() == &popup);
        QSignalSpy times(&popup, &CSingleTimePopup::SignalTimeChanged);
        // Emitted on the list directly; the pop-up has to relay it once with the time unchanged.
        emit list->SignalTimeChanged(QTime(9, 30, 15));
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.at(0).at(0).toTime(), QTime(9, 30, 15));
        // Hour 25 makes an invalid QTime. After it the pop-up must still accept a valid time, and
        // hour 8 shows as two digits.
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
        // The press below is treated as an outside press only while this window is Qt's active
        // pop-up.
        QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(popup));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outsidePoint(popup, host));
        // Unlike the calendar pop-up, this one closes on an outside press; like it, it keeps the
        // press from the widget underneath.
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
        // Four pixels in from the bottom left corner is still inside, so the pop-up stays open and
        // the replay attribute stays unset.
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(4, popup->height() - 4));
        QVERIFY(popup->isVisible());
        QVERIFY(!popup->testAttribute(Qt::WA_NoMouseReplay));
        // Completes the press, so no button is left held down for the tests that follow.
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
        // Enabled by hand, because a disabled button would ignore the click and the test would see
        // no signal.
        popup->GetConfirmBtn()->setEnabled(true);
        QSignalSpy dates(popup, &CCalendarDateWidget::SignalDateTimeChanged);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(dates.count(), 1);
        QVERIFY(!popup->isVisible());
    }
};

QTEST_MAIN(TestCalendarPopups)
#include "tst_calendarpopups.moc"
