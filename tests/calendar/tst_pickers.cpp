/*
 * Tests the four cell pickers for hours, minutes, months and years: their layout, selection by
 * text, the signals a mouse press sends, and the colour that marks today. The helpers find a cell
 * by its text and give its centre in the table's viewport, where the presses are sent. The locale
 * and the brand colour are set once before the tests, while the month names are static state that
 * the test changing them puts back at its end. After a press the month picker hides itself,
 * whereas the minute and year pickers stay open.
 */
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup.h"
#include "calendar/YearTimeEditPopup.h"
#include "foundation/Initialization.h"
#include "foundation/StyleSheetManager.h"
#include "itemviews/NewTableWidget.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

QPoint centerOf(QTableWidget *table, QTableWidgetItem *item)
{
    // visualItemRect() is in viewport coordinates, so the point is meant for events sent to
    // table->viewport(), not to the table.
    return table->visualItemRect(item).center();
}

QTableWidgetItem *itemWithText(QTableWidget *table, const QString &text)
{
    // An exact match keeps 5 from finding 15 or 35; the result is null when no cell has the text.
    const QList<QTableWidgetItem *> found = table->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Reads row by row, so index 7 is the eighth cell. Each cell must have an item, as item() returns
// null for an unset one.
QStringList texts(QTableWidget *table)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            out << table->item(row, column)->text();
    return out;
}

} // namespace

class TestPickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
        SetMarkColor(QStringLiteral("brand"), QColor(0x12, 0x80, 0xe0));
    }

    void sizesAndCells()
    {
        CHourTimeEditPopup hour;
        CMinuteTimeEditPopup minute;
        CMonthTimeEditPopup month;
        CYearTimeEditPopup year;
        QCOMPARE(hour.size(), QSize(242, 150));
        QCOMPARE(minute.size(), QSize(242, 76));
        QCOMPARE(month.size(), QSize(256, 88));
        QCOMPARE(year.size(), QSize(256, 124));
        QCOMPARE(hour.table()->objectName(), QStringLiteral("tableWidget"));
        QCOMPARE(texts(hour.table()).size(), 24);
        QCOMPARE(texts(hour.table()).last(), QStringLiteral("23"));
        QCOMPARE(texts(minute.table()).at(7), QStringLiteral("35"));
        QCOMPARE(month.table()->item(1, 0)->type(), 1007);
        QCOMPARE(year.decadeStart(), QDate::currentDate().year() / 10 * 10);
        QCOMPARE(year.table()->item(2, 3)->type(), 1111);
        QCOMPARE(hour.table()->columnWidth(0), 40);
        QCOMPARE(month.table()->rowHeight(1), 36);
        QCOMPARE(year.table()->columnWidth(3), 56);
        QVERIFY(qobject_cast<CNewTableWidget *>(month.table()));
    }

    void hourTextSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::newRow("7") << QStringLiteral("7") << 1;
        // The cells carry no leading zero, so 07 matches none and leaves nothing selected.
        QTest::newRow("07") << QStringLiteral("07") << 0;
    }

    void hourTextSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        CHourTimeEditPopup hour;
        hour.SetCurrentText(text);
        QCOMPARE(hour.table()->selectedItems().size(), selected);
        if (selected)
            QCOMPARE(hour.table()->currentItem()->text(), QStringLiteral("7"));
    }

    void minutePressAndDrag()
    {
        CMinuteTimeEditPopup minute;
        minute.show();
        QVERIFY(QTest::qWaitForWindowExposed(&minute));
        QTableWidget *table = minute.table();
        QSignalSpy times(&minute, &CMinuteTimeEditPopup::SignalTimeChanged);
        QSignalSpy popup(&minute, &CMinuteTimeEditPopup::SignalPopup);
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          centerOf(table, itemWithText(table, QStringLiteral("0"))));
        for (const char *text : {"5", "10", "15"}) {
            const QPoint at = centerOf(table, itemWithText(table, QString::fromLatin1(text)));
            // Built by hand to show the left button as held: a move has no button of its own, so
            // Qt::NoButton is followed by the held buttons, which mark it as a drag.
            QMouseEvent move(QEvent::MouseMove, at, table->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &move);
        }
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                            centerOf(table, itemWithText(table, QStringLiteral("15"))));
        QList<int> got;
        for (const QList<QVariant> &args : times)
            got << args.at(0).toInt();
        // One signal for the press and one for each cell entered; the release on 15 adds none, so
        // there are four and not five.
        QCOMPARE(got, (QList<int>{0, 5, 10, 15}));
        QCOMPARE(popup.count(), 4);
        QCOMPARE(popup.at(0).at(0).toBool(), true);
        QVERIFY(minute.isVisible());
    }

    void monthPressEmitsThenHides()
    {
        CMonthTimeEditPopup month;
        month.show();
        QVERIFY(QTest::qWaitForWindowExposed(&month));
        QList<QString> order;
        // Both slots write to one list, which fixes the order of the signals as separate spies
        // would not. isVisible() is read during the emission, so it shows that the picker hides
        // after SignalPopup and not before.
        connect(&month, &CMonthTimeEditPopup::SignalSelectedMonth, this,
                [&order](int m) { order << QStringLiteral("month %1").arg(m); });
        connect(&month, &CMonthTimeEditPopup::SignalPopup, this, [&order, &month](bool shown) {
            order << QStringLiteral("popup %1 visible %2").arg(shown).arg(month.isVisible());
        });
        QTableWidget *table = month.table();
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, centerOf(table, table->item(0, 4)));
        QCOMPARE(order, (QList<QString>{QStringLiteral("month 5"), QStringLiteral("popup 0 visible 1")}));
        QVERIFY(!month.isVisible());
    }

    void yearPages()
    {
        CYearTimeEditPopup year;
        year.show();
        QVERIFY(QTest::qWaitForWindowExposed(&year));
        year.SetCurrentText(QStringLiteral("2019"));
        // A page has twelve cells from the start of the decade: 2019 gives 2010 to 2021. The next
        // page starts ten years on, at 2020, so two years appear on both pages and 2019 drops out
        // with its selection.
        QCOMPARE(texts(year.table()).first(), QStringLiteral("2010"));
        QCOMPARE(texts(year.table()).last(), QStringLiteral("2021"));
        QCOMPARE(year.table()->currentItem()->text(), QStringLiteral("2019"));
        QCOMPARE(year.table()->selectedItems().size(), 1);
        year.OnNextClicked();
        QCOMPARE(texts(year.table()).first(), QStringLiteral("2020"));
        QCOMPARE(texts(year.table()).last(), QStringLiteral("2031"));
        QCOMPARE(year.table()->selectedItems().size(), 0);
        QSignalSpy changed(&year, &CYearTimeEditPopup::SignalYearChanged);
        QSignalSpy selected(&year, &CYearTimeEditPopup::SignalSelectedYear);
        QSignalSpy popup(&year, &CYearTimeEditPopup::SignalPopup);
        QTableWidget *table = year.table();
        // Row 2, column 3 is the last cell, 2020 + 11 = 2031. SignalPopup sends false here, yet
        // the picker itself stays visible.
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, centerOf(table, table->item(2, 3)));
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("2031"));
        QCOMPARE(selected.at(0).at(0).toInt(), 2031);
        QCOMPARE(popup.at(0).at(0).toBool(), false);
        QVERIFY(year.isVisible());
        // Text that is no number turns to the page starting at 0 with no cell selected.
        year.SetCurrentText(QStringLiteral("abc"));
        QCOMPARE(texts(year.table()).first(), QStringLiteral("0"));
        QCOMPARE(year.table()->selectedItems().size(), 0);
    }

    void monthFormatNeedsTwelveNames()
    {
        const QList<QString> before = CMonthTimeEditPopup::monthFormat();
        QList<QString> eleven;
        for (int i = 1; i <= 11; ++i)
            eleven << QStringLiteral("M%1").arg(i);
        CMonthTimeEditPopup::setMonthFormat(eleven);
        QCOMPARE(CMonthTimeEditPopup::monthFormat(), before);
        const QList<QString> english{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        CMonthTimeEditPopup::setMonthFormat(english);
        QCOMPARE(CMonthTimeEditPopup::monthFormat(), english);
        CMonthTimeEditPopup month;
        month.SetCurrentText(QStringLiteral("Mar"));
        // The name is looked up in the format list, and its place, third, picks the cell that
        // shows 3.
        QCOMPARE(month.table()->currentItem()->text(), QStringLiteral("3"));
        QCOMPARE(CMonthTimeEditPopup::monthName(13), QString());
        QCOMPARE(CMonthTimeEditPopup::monthName(0), QString());
        CMonthTimeEditPopup::setMonthFormat(before);
    }

    void todayIsMarkedInBrandColour()
    {
        // The pickers take the theme's brand colour through the palette words.
        QColor brand;
        brand.setNamedColor(TransStyleSheetMark(QStringLiteral("brand"), false));
        QVERIFY(brand.isValid());
        CMonthTimeEditPopup month;
        CYearTimeEditPopup year;
        // Plain white and black keep the platform style out of the sampled pixel, so a
        // brand-coloured pixel points to the marking.
        month.setStyleSheet(QStringLiteral("QTableWidget { background: white; color: black; }"));
        year.setStyleSheet(QStringLiteral("QTableWidget { background: white; color: black; }"));
        const int currentMonth = QDate::currentDate().month();
        QTableWidgetItem *monthItem = month.table()->item((currentMonth - 1) / 6, (currentMonth - 1) % 6);
        // Next month, used as the unmarked cell. currentMonth % 12 is its zero-based index: August
        // gives 8, row 1, column 2; December wraps to 0, January.
        QTableWidgetItem *otherMonth = month.table()->item(currentMonth % 12 / 6, currentMonth % 12 % 6);
        const QPair<QTableWidget *, QTableWidgetItem *> cases[] = {
            {month.table(), monthItem},
            {year.table(), itemWithText(year.table(), QString::number(QDate::currentDate().year()))}};
        for (const auto &c : cases) {
            QWidget *owner = c.first->window();
            // grab() renders the whole window without showing it, in device pixels. The dot is
            // therefore mapped from the viewport to the window and scaled: at ratio 2, (50, 40) is
            // read at (100, 80).
            const QImage image = owner->grab().toImage();
            const QRect rect = c.first->visualItemRect(c.second);
            const QPoint dot = c.first->viewport()->mapTo(owner, QPoint(rect.center().x(), rect.top() + 29));
            QCOMPARE(image.pixelColor(dot * image.devicePixelRatio()).rgb(), brand.rgb());
            QCOMPARE(c.second->foreground().color(), brand);
        }
        QVERIFY(otherMonth->foreground().color() != brand);
    }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
