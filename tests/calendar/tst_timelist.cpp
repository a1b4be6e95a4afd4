/*
 * Tests CTimeListViewPopup, three side by side lists of hours, minutes and seconds that together
 * give one time. The scroll flag decides whether five blank rows come after the values or before
 * them, and so whether the chosen value ends up in the first or the last visible row. Tests set a
 * time or click a row, then compare scroll positions, current rows and the times sent by
 * SignalTimeChanged. Some of them change application-wide state, the style sheet and the wheel
 * lines, which later tests also see.
 */
#include "DateEditTestSupport.h"

#include "calendar/TimeListViewPopup.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/CustomStateListView.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

namespace {

// Six rows of 32 pixels fill a list, as the theme draws them.
const QString kRows = QStringLiteral("QListView::item { height: 32px; }");

// Reads the rows from the model, not the view, so rows scrolled out of sight are included; blank
// padding rows come back as empty strings.
QStringList texts(QAbstractItemView *list)
{
    QStringList out;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        out << list->model()->index(row, 0).data().toString();
    return out;
}

// Builds the expected labels from 0 to count - 1, padded to two digits: values(24) runs from "00"
// to "23".
QStringList values(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::asprintf("%02d", i);
    return out;
}

// Scrolls first, because visualRect is relative to the viewport and a row out of view would give a
// point outside it. The click goes to the viewport, which is the widget that receives an item
// view's mouse events.
void clickRow(QAbstractItemView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

// The spy must hold at least one signal, since last() on an empty list is not allowed; callers
// check a count or act first.
QTime lastTime(const QSignalSpy &spy)
{
    return spy.last().first().toTime();
}

} // namespace

class TestTimeList : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("paddingFirst");
        QTest::newRow("top") << int(CTimeListViewPopup::ScrollToTop) << false;
        QTest::newRow("bottom") << int(CTimeListViewPopup::ScrollToBottom) << true;
    }

    void rows()
    {
        QFETCH(int, flag);
        QFETCH(bool, paddingFirst);
        CTimeListViewPopup popup(nullptr, CTimeListViewPopup::ScrollFlag(flag));
        // Five blanks plus one value fill the six visible rows, so even the last value can reach
        // the chosen edge. With 24 hours there are 29 rows, and the furthest scroll position is 29
        // - 6 = 23.
        QStringList padding;
        for (int i = 0; i < 5; ++i)
            padding << QString();
        const QStringList hours = paddingFirst ? padding + values(24) : values(24) + padding;
        const QStringList minutes = paddingFirst ? padding + values(60) : values(60) + padding;
        QCOMPARE(texts(popup.hourList()), hours);
        QCOMPARE(texts(popup.minuteList()), minutes);
        QCOMPARE(texts(popup.secondList()), minutes);
        // Picks a row that is certain to be padding: row 0 when the blanks lead, or row 28, the
        // last of 29, when they follow. Padding must be disabled so that it can't be chosen.
        const QModelIndex pad = popup.hourList()->model()->index(paddingFirst ? 0 : 28, 0);
        QVERIFY(!(pad.flags() & Qt::ItemIsEnabled));
        QCOMPARE(popup.size(), QSize(256, 192));
        QCOMPARE(popup.objectName(), QStringLiteral("HHMMSSPopup"));
        QCOMPARE(popup.hourList()->objectName(), QStringLiteral("Hour_listView"));
        QVERIFY(popup.findChild<QLabel *>(QStringLiteral("m_cutff1")));
    }

    void unknownFlagLeavesListsEmpty()
    {
        // A flag value the lists don't handle leaves them without rows. SetCurrentText then finds
        // nothing to select and must stay quiet.
        CTimeListViewPopup popup(nullptr, CTimeListViewPopup::ScrollFlag(2));
        QCOMPARE(popup.hourList()->model()->rowCount(), 0);
        QSignalSpy changed(&popup, &CTimeListViewPopup::SignalTimeChanged);
        popup.SetCurrentText(QTime(1, 2, 3));
        QCOMPARE(changed.count(), 0);
    }

    void scrollPlaces_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("hourRow");
        // Hour 23 sits in row 23 when the padding follows, and in row 5 + 23 = 28 when it leads.
        QTest::newRow("top") << int(CTimeListViewPopup::ScrollToTop) << 23;
        QTest::newRow("bottom") << int(CTimeListViewPopup::ScrollToBottom) << 28;
    }

    void scrollPlaces()
    {
        QFETCH(int, flag);
        QFETCH(int, hourRow);
        CTimeListViewPopup popup(nullptr, CTimeListViewPopup::ScrollFlag(flag));
        popup.setStyleSheet(kRows);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        popup.SetCurrentText(QTime(23, 59, 59));
        // The scroll bar counts rows, not pixels. Both flags stop at 23: rows 23 to 28 are
        // visible, so hour 23 is the top row in one case and the bottom row in the other.
        QCOMPARE(popup.hourList()->verticalScrollBar()->value(), 23);
        QCOMPARE(popup.minuteList()->verticalScrollBar()->value(), 59);
        QCOMPARE(popup.secondList()->verticalScrollBar()->value(), 59);
        QCOMPARE(popup.hourList()->currentIndex().row(), hourRow);
        // The delegate keeps its own selected row for drawing, and it has to follow the view's
        // current index.
        QCOMPARE(popup.hourList()->backGroundDelegate()->selectedRow(), hourRow);
        QCOMPARE(popup.hourList()->indexAt(QPoint(5, 5)).row(), 23);
    }

    void styledRowsAfterAnEarlySet()
    {
        // The host's sheet reaches the rows even when a time was set before
        // the lists were first shown.
        qApp->setStyleSheet(QStringLiteral("Tovalin--CTimeListViewPopup#HHMMSSPopup "
                                           "Tovalin--CCustomStateListView::item { height: 32px; }"));
        QWidget window;
        auto *popup = new CTimeListViewPopup(&window);
        popup->SetCurrentText(QTime(9, 30, 15));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAbstractItemView *hours = popup->hourList();
        // Hour 9 is scrolled to the top and drawn 32 pixels high, so row 10 starts at 32. Row
        // heights cached before the style sheet took effect would break these numbers.
        QCOMPARE(hours->visualRect(hours->model()->index(9, 0)), QRect(0, 0, 84, 32));
        QCOMPARE(hours->visualRect(hours->model()->index(10, 0)).top(), 32);
        QCOMPARE(hours->verticalScrollBar()->value(), 9);
        // The sheet belongs to the application, so it is removed here to keep it from styling the
        // lists of later tests.
        qApp->setStyleSheet(QString());
    }

    void signalsPerChangedColumn()
    {
        CTimeListViewPopup popup;
        QSignalSpy changed(&popup, &CTimeListViewPopup::SignalTimeChanged);
        popup.SetCurrentText(QTime(9, 30, 15));
        // Each column that changes sends its own signal, so one call gives three. Listeners see
        // times on the way, and the last one carries the full 9:30:15.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(lastTime(changed), QTime(9, 30, 15));
        popup.SetCurrentText(QTime(9, 30, 15));
        QCOMPARE(changed.count(), 3);
        // Setting the same time again is silent, but this variant sends the three signals even
        // without a change, taking the total from 3 to 6.
        popup.SetCurrentTextAlwaysChange(QTime(9, 30, 15));
        QCOMPARE(changed.count(), 6);
        QCOMPARE(lastTime(changed), QTime(9, 30, 15));
        changed.clear();
        popup.SetCurrentText(QTime(9, 0, 0));
        // The hour stays 9, so just the minute and second columns report: 30 to 0 and 15 to 0.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(lastTime(changed), QTime(9, 0, 0));
    }

    void nullTimeSelectsNothing()
    {
        CTimeListViewPopup popup;
        QSignalSpy changed(&popup, &CTimeListViewPopup::SignalTimeChanged);
        // An invalid QTime returns -1 for hour, minute and second, which matches no row.
        popup.SetCurrentText(QTime());
        QCOMPARE(changed.count(), 0);
    }

    void clickComposesTheWholeTime()
    {
        CTimeListViewPopup popup;
        popup.setStyleSheet(kRows);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        popup.SetCurrentText(QTime(9, 30, 15));
        QSignalSpy changed(&popup, &CTimeListViewPopup::SignalTimeChanged);
        clickRow(popup.minuteList(), 7);
        QCOMPARE(changed.count(), 1);
        // One column was clicked, yet the signal carries a whole time: the new minute 7 joined
        // with hour 9 and second 15.
        QCOMPARE(lastTime(changed), QTime(9, 7, 15));
        QCOMPARE(popup.minuteList()->verticalScrollBar()->value(), 7);

        // Clearing removes the current rows and the highlight but not the remembered time. The
        // next click on second 5 therefore still gives 9:07:05.
        popup.ClearTimeSelect();
        QVERIFY(!popup.hourList()->currentIndex().isValid());
        QCOMPARE(popup.secondList()->backGroundDelegate()->selectedRow(), -1);
        clickRow(popup.secondList(), 5);
        QCOMPARE(lastTime(changed), QTime(9, 7, 5));
    }

    void paddingClicksAreIgnored()
    {
        CTimeListViewPopup popup(nullptr, CTimeListViewPopup::ScrollToBottom);
        popup.setStyleSheet(kRows);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy changed(&popup, &CTimeListViewPopup::SignalTimeChanged);
        // With ScrollToBottom, row 0 of the hours is one of the leading blanks.
        clickRow(popup.hourList(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void wheelLinesComeBack()
    {
        // The wheel line count is shared by the whole application, so a popup may lower it to 1
        // only while shown. The value 5 makes a wrong restore visible.
        QApplication::setWheelScrollLines(5);
        // Created on the heap so that it can be destroyed below while it is still showing.
        auto *first = new CTimeListViewPopup;
        CTimeListViewPopup second;
        QCOMPARE(QApplication::wheelScrollLines(), 5);
        first->show();
        QCOMPARE(QApplication::wheelScrollLines(), 1);
        second.show();
        first->hide();
        // The other list still shows.
        QCOMPARE(QApplication::wheelScrollLines(), 1);
        first->show();
        second.hide();
        QCOMPARE(QApplication::wheelScrollLines(), 1);
        // The last visible popup is deleted without a hide call, and the user's 5 lines must
        // return all the same.
        delete first;
        QCOMPARE(QApplication::wheelScrollLines(), 5);
        // A second round shows that the saved value is still 5 and was not overwritten with the
        // popup's own 1.
        second.show();
        second.hide();
        QCOMPARE(QApplication::wheelScrollLines(), 5);
    }
};

DATE_EDIT_TEST_MAIN(TestTimeList)
#include "tst_timelist.moc"
