/*
 * Drives the nullable date, time and date-time editors from the outside: typed text, setters given
 * invalid values, clearing, showing and keyboard focus. init() puts the zh_CN locale back before a
 * test or data row runs, so literals such as 2018/1/2 hold unless the row names another locale. A
 * typical test makes the editor nullable, stores a known value, types through the shared helpers,
 * then reads the value and often the inner line edit too, because the two may differ while text is
 * unfinished. What an invalid value does depends on the editor's type and on the setter used.
 */
#include "DateEditTestSupport.h"

#include "calendar/SeDateEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "calendar/SeTimeEdit.h"
#include "foundation/Initialization.h"

#include <QtTest/QSignalSpy>

using namespace Tovalin;
using DateEditTest::innerEdit;
using DateEditTest::pressReturn;
using DateEditTest::typeInto;

namespace {

// Stored before text is typed, so a row that expects kStored says the text was refused or is still
// waiting. Day and month have one digit, which tells the locale formats apart: 2018/1/2 in zh_CN,
// 02/01/2018 in en_GB.
const QDate kStored(2018, 1, 2);

// An unknown name makes QLocale fall back to the C locale without an error, so a misspelt name in
// a row shows up as a wrong result and not as a failure here.
QLocale localeNamed(const QString &name)
{
    return QLocale(name);
}

} // namespace

class TestNullableEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DateEditTest::pinTimeZone("UTC");
    }

    // Qt Test calls this before each test function and again for each data row, so a locale set by
    // one row does not reach the next test.
    void init()
    {
        InitGuiLocale(localeNamed(QStringLiteral("zh_CN")));
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<QString>("shown");
        // 3/1 could still become 3/15, so the text stays in the editor while the date remains
        // kStored. The Return row below takes the same text as 1 March.
        QTest::newRow("zh_CN one-digit day waits") << "zh_CN" << "2019/3/1" << false << kStored << "2019/3/1";
        QTest::newRow("zh_CN two-digit day applies") << "zh_CN" << "2019/3/15" << false << QDate(2019, 3, 15)
                                                     << "2019/3/15";
        QTest::newRow("zh_CN Return takes one digit") << "zh_CN" << "2019/3/1" << true << QDate(2019, 3, 1)
                                                      << "2019/3/1";
        QTest::newRow("zh_CN hyphens") << "zh_CN" << "2019-3-15" << false << QDate(2019, 3, 15) << "2019/3/15";
        QTest::newRow("zh_CN points") << "zh_CN" << "2019.3.15" << false << QDate(2019, 3, 15) << "2019/3/15";
        // A finished but impossible date is dropped without Return, and the text goes back to the
        // stored date; unfinished text would stay.
        QTest::newRow("zh_CN 31 February") << "zh_CN" << "2019/2/31" << false << kStored << "2018/1/2";
        QTest::newRow("en_GB short text") << "en_GB" << "1/3/2019" << false << kStored << "1/3/2019";
        // Return does not pad the short text: the stored date comes back, where zh_CN accepts one
        // digit.
        QTest::newRow("en_GB short text on Return") << "en_GB" << "1/3/2019" << true << kStored << "02/01/2018";
        QTest::newRow("en_GB full text") << "en_GB" << "01/03/2019" << false << QDate(2019, 3, 1) << "01/03/2019";
        QTest::newRow("ar_SA four-digit year") << "ar_SA" << "14/11/2019" << false << QDate(2019, 11, 14)
                                               << "14/11/19";
        // A two-digit year leaves the century to Qt, so the expected date comes from a QDate parse
        // instead of a literal year.
        QTest::newRow("ar_SA two-digit year") << "ar_SA" << "14/11/19" << false
                                              << QDate::fromString("14/11/19", "dd/MM/yy") << "14/11/19";
        QTest::newRow("hr_HR trailing point") << "hr_HR" << "15.3.2019." << false << QDate(2019, 3, 15)
                                              << "15.3.2019.";
        QTest::newRow("uz_UZ blank before year") << "uz_UZ" << "15/03 2019" << false << QDate(2019, 3, 15)
                                                 << "15/03 2019";
        QTest::newRow("letters on Return") << "zh_CN" << "abc" << true << kStored << "2018/1/2";
    }

    void typedDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QDate, expected);
        QFETCH(QString, shown);
        InitGuiLocale(localeNamed(locale));
        SeDateEdit edit;
        edit.setNullable(true);
        edit.setDate(kStored);
        typeInto(&edit, typed);
        if (confirm)
            pressReturn(&edit);
        // Value and text are checked apart: in a waiting row date() is 2 January 2018 while the
        // text reads 2019/3/1.
        QCOMPARE(edit.date(), expected);
        QCOMPARE(innerEdit(&edit)->text(), shown);
    }

    void typedDateOutsideLimitsIsRefused()
    {
        SeDateEdit edit;
        edit.setNullable(true);
        edit.setDateRange(QDate(2010, 1, 1), QDate(2020, 12, 31));
        edit.setDate(kStored);
        QSignalSpy changed(&edit, &QDateEdit::dateChanged);
        // 15 March 2031 is well formed but past the maximum of 31 December 2020; it is refused,
        // not clamped, and no dateChanged is sent.
        typeInto(&edit, QStringLiteral("2031/3/15"));
        QCOMPARE(edit.date(), kStored);
        QCOMPARE(innerEdit(&edit)->text(), QStringLiteral("2018/1/2"));
        QCOMPARE(changed.count(), 0);
        typeInto(&edit, QStringLiteral("2019/3/15"));
        QCOMPARE(edit.date(), QDate(2019, 3, 15));
        QCOMPARE(changed.count(), 1);
    }

    void setterStoresWhatTheEditorHolds()
    {
        SeDateEdit edit;
        edit.setNullable(true);
        edit.setDateRange(QDate(2010, 1, 1), QDate(2020, 12, 31));
        // The setter clamps where typing refuses: 5 May 2030 becomes the maximum, 31 December
        // 2020.
        edit.setDate(QDate(2030, 5, 5));
        QCOMPARE(edit.date(), QDate(2020, 12, 31));
        // The fallback is the clamped date, not the one asked for.
        edit.setDate(QDate());
        QCOMPARE(edit.date(), QDate(2020, 12, 31));
    }

    void invalidDateOnEmptyEditorHoldsTheStoredDate()
    {
        SeDateEdit edit;
        edit.setNullable(true);
        edit.setDate(QDate(2019, 11, 14));
        // An invalid time empties the date editor, while the date last held is kept aside; date()
        // reads null until it comes back.
        edit.setTime(QTime());
        QVERIFY(edit.isEmpty());
        QCOMPARE(edit.date(), QDate());
        // On an empty editor the invalid date brings back the kept one, 14 November 2019, in value
        // and text.
        edit.setDate(QDate());
        QCOMPARE(innerEdit(&edit)->text(), QStringLiteral("2019/11/14"));
        QCOMPARE(edit.date(), QDate(2019, 11, 14));
        QVERIFY(!edit.isNull());
    }

    void invalidDateTimeOnEmptyEditorHoldsTheStoredValue()
    {
        SeDateTimeEdit edit;
        edit.setNullable(true);
        const QDateTime stored(QDate(2019, 11, 14), QTime(8, 30, 0));
        edit.setDateTime(stored);
        // Here the invalid date does the emptying, and the invalid date-time below restores date
        // and time together, 08:30 included.
        edit.setDate(QDate());
        QVERIFY(edit.isEmpty());
        QCOMPARE(edit.dateTime(), QDateTime());
        edit.setDateTime(QDateTime());
        QCOMPARE(edit.dateTime(), stored);
        QVERIFY(!edit.isEmpty());
    }

    void emptyEditorsReadNull()
    {
        SeDateEdit date;
        date.setNullable(true);
        date.clearValue();
        QCOMPARE(date.date(), QDate());
        QCOMPARE(date.dateTime(), QDateTime());
        date.setDate(QDate(2019, 11, 14));
        QCOMPARE(date.date(), QDate(2019, 11, 14));

        SeDateTimeEdit dateTime;
        dateTime.setNullable(true);
        dateTime.clearValue();
        QCOMPARE(dateTime.dateTime(), QDateTime());
        QCOMPARE(dateTime.date(), QDate());
        QCOMPARE(dateTime.time(), QTime());

        SeTimeEdit time;
        time.setNullable(true);
        time.clearValue();
        QVERIFY(time.isEmpty());
        // An empty time editor reads midnight, a valid QTime, so isEmpty() is what tells it from
        // an editor that really holds 00:00.
        QCOMPARE(time.time(), QTime(0, 0, 0, 0));
    }

    void refusedSettersWhileNullable()
    {
        SeDateEdit date;
        date.setNullable(true);
        date.setDate(kStored);
        // QDate(2019, 2, 31) is an invalid QDate, so this is the same case as a null date: a
        // filled date editor keeps its value. The date-time and time editors below are emptied by
        // the invalid part instead.
        date.setDate(QDate(2019, 2, 31));
        QCOMPARE(date.date(), kStored);
        QCOMPARE(innerEdit(&date)->text(), QStringLiteral("2018/1/2"));

        SeDateTimeEdit dateTime;
        dateTime.setNullable(true);
        dateTime.setDateTime(QDateTime(kStored, QTime(1, 2, 3)));
        dateTime.setDate(QDate());
        QVERIFY(dateTime.isEmpty());
        QVERIFY(dateTime.isNull());

        SeTimeEdit time;
        time.setNullable(true);
        time.setTime(QTime(1, 2, 3));
        time.setTime(QTime());
        QVERIFY(time.isEmpty());
    }

    void typedDateTimes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDateTime>("expected");
        // Has to equal the value typedDateTimes() stores first, as the refused rows expect it
        // back.
        const QDateTime stored(kStored, QTime(8, 0, 0));
        QTest::newRow("en_US afternoon") << "en_US" << "3/15/2019 1:02:03 PM"
                                         << QDateTime(QDate(2019, 3, 15), QTime(13, 2, 3));
        QTest::newRow("en_US morning") << "en_US" << "3/15/2019 1:02:03 AM"
                                       << QDateTime(QDate(2019, 3, 15), QTime(1, 2, 3));
        // 1:02:03 without AM or PM fits two times of day, so nothing is taken over.
        QTest::newRow("en_US without marker") << "en_US" << "3/15/2019 1:02:03" << stored;
        QTest::newRow("ko_KR marker before the time")
            << "ko_KR" << "2019-03-15 PM 1:02:03" << QDateTime(QDate(2019, 3, 15), QTime(13, 2, 3));
        QTest::newRow("zh_CN hyphens") << "zh_CN" << "2019-3-15 9:05:07"
                                       << QDateTime(QDate(2019, 3, 15), QTime(9, 5, 7));
        QTest::newRow("bn_BD points in time") << "bn_BD" << "15-03-2019 09.05.07"
                                              << QDateTime(QDate(2019, 3, 15), QTime(9, 5, 7));
        // The bad date rejects the good time with it: the editor stays at 08:00, not 09:05:07.
        QTest::newRow("de_DE 30 February") << "de_DE" << "30.02.2019 09:05:07" << stored;
    }

    void typedDateTimes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QDateTime, expected);
        InitGuiLocale(localeNamed(locale));
        SeDateTimeEdit edit;
        edit.setNullable(true);
        edit.setDateTime(QDateTime(kStored, QTime(8, 0, 0)));
        typeInto(&edit, typed);
        QCOMPARE(edit.dateTime(), expected);
    }

    void typedTimes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("zh_CN") << "zh_CN" << "9:05:07" << false << QTime(9, 5, 7);
        QTest::newRow("zh_CN points") << "zh_CN" << "9.05.07" << false << QTime(9, 5, 7);
        QTest::newRow("en_US afternoon") << "en_US" << "1:02:03 PM" << false << QTime(13, 2, 3);
        QTest::newRow("ko_KR marker first") << "ko_KR" << "PM 1:02:03" << false << QTime(13, 2, 3);
        QTest::newRow("zh_CN 61 minutes") << "zh_CN" << "9:61:07" << false << QTime(8, 0, 0);
        QTest::newRow("zh_CN letters on Return") << "zh_CN" << "9:x" << true << QTime(8, 0, 0);
    }

    void typedTimes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QTime, expected);
        InitGuiLocale(localeNamed(locale));
        SeTimeEdit edit;
        edit.setNullable(true);
        edit.setTime(QTime(8, 0, 0));
        typeInto(&edit, typed);
        if (confirm)
            pressReturn(&edit);
        QCOMPARE(edit.time(), expected);
    }

    // A time-only format takes typed times and steps on the editor's own
    // date, within its time range, nullable or not.
    void timeOnlyDateTimeFormat_data()
    {
        QTest::addColumn<bool>("nullable");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stepUp");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("typed") << true << "05:33" << false << QTime(5, 33);
        QTest::newRow("typed, then up") << true << "05:33" << true << QTime(5, 34);
        // 07:10 lies past the end of the range, 06:30; the editor returns to 06:00 and does not
        // clamp to 06:30.
        QTest::newRow("outside the range") << true << "07:10" << false << QTime(6, 0);
        QTest::newRow("up, not nullable") << false << "" << true << QTime(6, 1);
    }

    void timeOnlyDateTimeFormat()
    {
        QFETCH(bool, nullable);
        QFETCH(QString, typed);
        QFETCH(bool, stepUp);
        QFETCH(QTime, expected);
        SeDateTimeEdit edit;
        edit.setNullable(nullable);
        edit.setDisplayFormat(QStringLiteral("hh:mm"));
        edit.setTimeRange(QTime(5, 30), QTime(6, 30));
        edit.setTime(QTime(6, 0));
        // Read after the set-up, so the comparison at the end shows that typing and stepping leave
        // the date alone.
        const QDate day = edit.date();
        edit.show();
        if (!typed.isEmpty()) {
            typeInto(&edit, typed);
            pressReturn(&edit);
        }
        if (stepUp) {
            // The current section decides what Up changes. From 05:33 a minute step gives 05:34;
            // an hour step would aim at 06:33, outside the range.
            edit.setCurrentSection(QDateTimeEdit::MinuteSection);
            QTest::keyClick(innerEdit(&edit), Qt::Key_Up);
            pressReturn(&edit);
        }
        QCOMPARE(edit.time(), expected);
        QCOMPARE(edit.date(), day);
        QCOMPARE(innerEdit(&edit)->text(), expected.toString(QStringLiteral("hh:mm")));
    }

    void timePlaceholder()
    {
        SeTimeEdit edit;
        edit.setNullable(true);
        edit.setPlaceholderText(QStringLiteral("hh:mm"));
        QCOMPARE(innerEdit(&edit)->placeholderText(), QStringLiteral("hh:mm"));
    }

    void showingAClearedEditorClearsAgain()
    {
        SeDateEdit edit;
        edit.setNullable(true);
        edit.setDate(kStored);
        QSignalSpy cleared(&edit, &SeDateEdit::DateEditCleared);
        edit.clearValue();
        QCOMPARE(cleared.count(), 1);
        // The show itself sends DateEditCleared a second time, so a listener must cope with a
        // repeat without a new clearValue().
        edit.show();
        QCOMPARE(cleared.count(), 2);
        QVERIFY(edit.isEmpty());
    }

    void returnOnEmptyEditor()
    {
        SeDateEdit cleared;
        cleared.setNullable(true);
        cleared.setDate(kStored);
        cleared.clearValue();
        pressReturn(&cleared);
        QVERIFY(cleared.isEmpty());
        QCOMPARE(cleared.date(), QDate());

        SeDateEdit emptied;
        emptied.setNullable(true);
        emptied.setDate(kStored);
        // This editor is emptied by an invalid time, not by clearValue(). Return then restores the
        // stored date, whereas the cleared one above stays empty.
        emptied.setTime(QTime());
        pressReturn(&emptied);
        QCOMPARE(emptied.date(), kStored);
        QCOMPARE(innerEdit(&emptied)->text(), QStringLiteral("2018/1/2"));
    }

    void tabLeavesOnlyAnEmptyEditor()
    {
        QWidget window;
        auto *edit = new SeDateEdit(&window);
        auto *next = new QLineEdit(&window);
        edit->setNullable(true);
        edit->setDate(kStored);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        // zh_CN puts the year first, so Tab from it moves to the month and focus stays in the
        // editor. Once the editor is cleared, the same key passes focus to the next widget.
        edit->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        QCOMPARE(edit->currentSection(), QDateTimeEdit::MonthSection);
        edit->clearValue();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));
        QVERIFY(edit->isEmpty());
    }

    void pressOnTextReportsClick()
    {
        SeDateEdit edit;
        QSignalSpy clicked(&edit, &SeDateEdit::DateEditClicked);
        // Press without release: the signal has to come on the press.
        QTest::mousePress(innerEdit(&edit), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

DATE_EDIT_TEST_MAIN(TestNullableEdits)
#include "tst_nullableedits.moc"
