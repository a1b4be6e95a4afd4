/*
 * Checks the calendar's table model through its public calls, with no calendar widget involved.
 * With day names on, the model has two header rows above six week rows, so dates sit in rows 2 to
 * 7; without a header the six week rows are all there is. Each test builds its own model, sets the
 * first day of the week and the month, then asks the same cell in two ways, such as by date and by
 * position, and compares the answers. Tests that count signals attach their spies before the
 * change they measure.
 */
#include "CalendarTestSupport.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

using namespace Tovalin;

class TestCalendarModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CalendarTest::fixLocale(); }

    void geometry()
    {
        CCalendarModel model;
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.columnCount(), 7);
        model.SetHorizontalHeaderFormat(struCalendarData::HeaderNone);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.columnCount(), 7);
        // 132 is Qt::AlignCenter as an integer: AlignHCenter (4) plus AlignVCenter (128).
        QCOMPARE(model.data(model.index(3, 3), Qt::TextAlignmentRole).toInt(), 132);
    }

    // A table model: no cell has rows or columns of its own, through every
    // change of the month, the header and the limits.
    void cellsHaveNoChildren()
    {
        CCalendarModel model;
        // The tester listens to the model's signals from here on and fails the test when a change
        // breaks the item model contract, so the bare setter calls below are checks too.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex cell = model.index(3, 3);
        QVERIFY(cell.isValid());
        QCOMPARE(model.rowCount(cell), 0);
        QCOMPARE(model.columnCount(cell), 0);
        // QAbstractTableModel makes hasChildren() private, so the call goes through
        // QAbstractItemModel, where it is public.
        QVERIFY(!static_cast<QAbstractItemModel &>(model).hasChildren(cell));
        QVERIFY(!model.index(0, 0, cell).isValid());
        model.ShowMonth(2024, 2);
        model.SetHorizontalHeaderFormat(struCalendarData::HeaderNone);
        model.SetFirstColumnDay(Qt::Sunday);
        model.SetRange(QDate(2024, 2, 5), QDate(2024, 2, 20));
        model.SetDate(QDate(2024, 2, 10));
        model.SetHorizontalHeaderFormat(struCalendarData::HeaderDayNames);
        model.SetOtherDayShown(false);
        // An invalid index would stand for the root and report 8 rows, so getting 0 also shows
        // that cell (7, 6) exists again now that the header is back.
        QCOMPARE(model.rowCount(model.index(7, 6)), 0);
        QCOMPARE(model.columnCount(model.index(7, 6)), 0);
    }

    void cellsAndDatesAgree_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        // Seven first days times thirteen months give 91 rows. The twelve months of 2021 start on
        // varying weekdays, and February 2024 adds a month of 29 days.
        for (int day = 1; day <= 7; ++day) {
            for (int month = 1; month <= 12; ++month)
                QTest::addRow("day%d-2021-%02d", day, month) << day << 2021 << month;
            QTest::addRow("day%d-2024-02", day) << day << 2024 << 2;
        }
    }

    void cellsAndDatesAgree()
    {
        QFETCH(int, firstDay);
        QFETCH(int, year);
        QFETCH(int, month);
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::DayOfWeek(firstDay));
        model.ShowMonth(year, month);
        // Stays invalid for the first cell, which has no predecessor; from then on each cell must
        // be exactly one day later, also across row ends and month borders.
        QDate previous;
        for (int row = 2; row < 8; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QDate date = model.DateForCell(row, column);
                QVERIFY(date.isValid());
                QCOMPARE(int(date.dayOfWeek()), int(model.DayOfWeekForColumn(column)));
                if (previous.isValid())
                    QCOMPARE(previous.daysTo(date), qint64(1));
                previous = date;
                // Reset for each cell, so that a CellForDate() that writes nothing fails the
                // comparison instead of passing on old values.
                int r = -1;
                int c = -1;
                model.CellForDate(date, &r, &c);
                QCOMPARE(r, row);
                QCOMPARE(c, column);
            }
        }
        // The first of the month lies in the first week row, or in the
        // second when it starts the week.
        int r = -1;
        int c = -1;
        model.CellForDate(QDate(year, month, 1), &r, &c);
        // 1 February 2021 is a Monday: with Sunday first it lands in column 1 of row 2, with
        // Monday first in column 0 of row 3, leaving row 2 to the last week of January.
        QCOMPARE(r, c == 0 ? 3 : 2);
        // Row 1 belongs to the header: it has neither a date nor a text.
        QCOMPARE(model.DateForCell(1, 0), QDate());
        QCOMPARE(model.data(model.index(1, 3), Qt::DisplayRole).toString(), QString());
    }

    void monthStartingInFirstColumnStartsOnSecondRow()
    {
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::Monday);
        model.ShowMonth(2021, 2); // 1 February 2021 is a Monday
        QCOMPARE(model.DateForCell(3, 0), QDate(2021, 2, 1));
        QCOMPARE(model.DateForCell(2, 0), QDate(2021, 1, 25));
        QCOMPARE(model.data(model.index(3, 0), Qt::DisplayRole), QVariant(QStringLiteral("1")));
    }

    void setDateClampsAndSignals()
    {
        CCalendarModel model;
        QSignalSpy changed(&model, &CCalendarModel::SignalDateChanged);
        // Setting the date the model already holds must stay silent.
        model.SetDate(model.m_date);
        QCOMPARE(changed.count(), 0);
        model.SetMaximumDate(QDate(2022, 6, 30));
        model.SetDate(QDate(2023, 1, 1));
        // The spy has watched both calls above, so lowering the maximum and asking for a later
        // date may announce only one change between them. Both signal arguments carry the clamped
        // date, not the requested one.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), QDate(2022, 6, 30));
        QCOMPARE(changed.at(0).at(1).toDate(), QDate(2022, 6, 30));
        QCOMPARE(model.m_date, QDate(2022, 6, 30));
    }

    void setRangeSwapsReversedBounds()
    {
        CCalendarModel model;
        model.SetRange(QDate(2022, 5, 1), QDate(2022, 1, 1));
        QCOMPARE(model.m_minimumDate, QDate(2022, 1, 1));
        QCOMPARE(model.m_maximumDate, QDate(2022, 5, 1));
        // Whatever date the model held before, setting the range must leave it inside the new
        // limits.
        QVERIFY(model.m_date >= model.m_minimumDate && model.m_date <= model.m_maximumDate);
    }

    void flagsOutsideLimitsAreEmpty()
    {
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::Sunday);
        model.ShowMonth(2022, 3);
        model.SetRange(QDate(2022, 3, 10), QDate(2022, 3, 20));
        int r = -1;
        int c = -1;
        // With Sunday first, 5 March 2022 is in row 2, column 6, and 15 March in row 4, column 2.
        // Both belong to the shown month, so their flags differ because of the range alone.
        model.CellForDate(QDate(2022, 3, 5), &r, &c);
        QCOMPARE(model.flags(model.index(r, c)), Qt::ItemFlags());
        model.CellForDate(QDate(2022, 3, 15), &r, &c);
        QVERIFY(model.flags(model.index(r, c)) & Qt::ItemIsEnabled);
    }

    void headerSwitchAnnouncesTwoRows()
    {
        CCalendarModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Attached so that a real view follows the row changes. It is declared after the model and
        // therefore destroyed before it.
        QTableView view;
        view.setModel(&model);
        model.SetHorizontalHeaderFormat(struCalendarData::HeaderNone);
        QCOMPARE(removed.count(), 1);
        // The arguments are parent, first and last: rows 0 to 1 go in a single removal, and the
        // same pair comes back in a single insertion below.
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);
        QCOMPARE(view.model()->rowCount(), 6);
        model.SetHorizontalHeaderFormat(struCalendarData::HeaderDayNames);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        QCOMPARE(model.rowCount(), 8);
    }

    void saturdayFormatReachesHeader()
    {
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::Sunday);
        QTextCharFormat red;
        red.setForeground(QBrush(Qt::red));
        // Written straight into the member, with no setter and no signal; the data() calls below
        // must pick it up when they are asked.
        model.m_dayFormats.insert(Qt::Saturday, red);
        const int saturday = model.ColumnForDayOfWeek(Qt::Saturday);
        QCOMPARE(saturday, 6);
        // The format must colour the day name as well as the days. With Sunday first, the Saturday
        // of row 4 falls between the 14th and the 20th, so it is inside whichever month the model
        // opens on.
        QCOMPARE(model.data(model.index(0, saturday), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // A Saturday of the shown month.
        QCOMPARE(model.data(model.index(4, saturday), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>() != QColor(Qt::red));
    }

    void hiddenOtherDaysAreEmpty()
    {
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::Sunday);
        model.ShowMonth(2022, 3); // starts on a Tuesday
        // 1 March is in column 2, so column 0 of that row is 27 February. The last cell, (7, 6),
        // is 9 April; both must turn blank once other months' days are hidden.
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("27"));
        model.SetOtherDayShown(false);
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.DateForCell(2, 0), QDate());
        QCOMPARE(model.data(model.index(7, 6), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.data(model.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("1"));
    }

    void dayNamesInHeader()
    {
        CCalendarModel model;
        QWidget view;
        view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // The day names follow the locale of the view set here.
        model.SetView(&view);
        model.SetFirstColumnDay(Qt::Monday);
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("M"));
        QCOMPARE(model.data(model.index(0, 6), Qt::DisplayRole).toString(), QStringLiteral("S"));
        QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
    }

    void narrowDayNames_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("sunday");
        // Names that differ only in their last character keep that character.
        QTest::newRow("chinese") << QLocale(QLocale::Chinese, QLocale::China) << QString::fromUtf8("\xe4\xb8\x80")
                                 << QString::fromUtf8("\xe6\x97\xa5");
        // Names with no common leading part stay as the locale gives them.
        QTest::newRow("vietnamese") << QLocale(QLocale::Vietnamese, QLocale::Vietnam) << QStringLiteral("T2")
                                    << QStringLiteral("CN");
        // Expected names outside ASCII are given as UTF-8 escapes, so they do not depend on the
        // encoding the compiler assumes for this source.
        QTest::newRow("thai") << QLocale(QLocale::Thai, QLocale::Thailand) << QString::fromUtf8("\xe0\xb8\x88")
                              << QString::fromUtf8("\xe0\xb8\xad\xe0\xb8\xb2");
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("M")
                                 << QStringLiteral("S");
    }
    void narrowDayNames()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, monday);
        QFETCH(QString, sunday);
        CCalendarModel model;
        QWidget view;
        view.setLocale(locale);
        model.SetView(&view);
        model.SetFirstColumnDay(Qt::Monday);
        QCOMPARE(model.DayName(Qt::Monday), monday);
        QCOMPARE(model.DayName(Qt::Sunday), sunday);
        // With Monday first, column 0 is Monday, so the header cell must show the same short name
        // that DayName() returns.
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), monday);
    }
};

QTEST_MAIN(TestCalendarModel)
#include "tst_calendarmodel.moc"
