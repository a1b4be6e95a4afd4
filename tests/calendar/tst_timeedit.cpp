/*
 * Drives CTimeEdit through its slots and its inner text field, then reads back the time, the text
 * and the signals. The display format comes from the GUI locale, which is global state, so
 * initTestCase sets a Chinese baseline and the test that switches to US English puts it back at
 * its end. The data rows change one section of a fixed start time, while the list test replaces
 * the whole time in one call.
 */
#include "DateEditTestSupport.h"

#include "calendar/TimeEdit.h"
#include "foundation/Initialization.h"
#include "foundation/LocaleFormat.h"

#include <QtTest/QSignalSpy>

using namespace Tovalin;

class TestTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DateEditTest::pinTimeZone("UTC");
        InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
    }

    void takesTheLocaleFormat()
    {
        // Set before the edit is built, so that its constructor meets the US format; 13:02:03 then
        // reads 1:02:03 PM.
        InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        CTimeEdit edit(QTime(13, 2, 3));
        QCOMPARE(edit.displayFormat(), QStringLiteral("h:mm:ss AP"));
        QCOMPARE(DateEditTest::innerEdit(&edit)->text(), QStringLiteral("1:02:03 PM"));
        InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
        CTimeEdit plain;
        QCOMPARE(plain.displayFormat(), GetLocaleTimeFormat());
    }

    void changeTimeOnSection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("value");
        QTest::addColumn<QTime>("expected");
        const QTime start(10, 20, 30);
        QTest::newRow("hour 7") << int(QDateTimeEdit::HourSection) << 7 << QTime(7, 20, 30);
        QTest::newRow("minute 45") << int(QDateTimeEdit::MinuteSection) << 45 << QTime(10, 45, 30);
        // A value outside the section's range changes nothing: minute 75 leaves 10:20:30, with no
        // carry into the hour.
        QTest::newRow("minute 75 refused") << int(QDateTimeEdit::MinuteSection) << 75 << start;
        QTest::newRow("second 59") << int(QDateTimeEdit::SecondSection) << 59 << QTime(10, 20, 59);
        QTest::newRow("hour 24 refused") << int(QDateTimeEdit::HourSection) << 24 << start;
    }

    void changeTimeOnSection()
    {
        QFETCH(int, section);
        QFETCH(int, value);
        QFETCH(QTime, expected);
        CTimeEdit edit(QTime(10, 20, 30));
        // OnChangeTime takes a bare number, so the current section decides whether 45 is an hour,
        // a minute or a second.
        edit.setCurrentSection(QDateTimeEdit::Section(section));
        QSignalSpy popup(&edit, &CTimeEdit::SignalPopup);
        edit.OnChangeTime(value);
        QCOMPARE(edit.time(), expected);
        // These two checks run for the refused rows as well: the signal goes out once, carrying
        // false, even when the time stays as it was.
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.first().first().toBool(), false);
    }

    void changeTimeFromList()
    {
        CTimeEdit edit(QTime(10, 20, 30));
        QSignalSpy popup(&edit, &CTimeEdit::SignalPopup);
        QSignalSpy changed(&edit, &QTimeEdit::timeChanged);
        edit.OnChange_Time(QTime(9, 7, 15));
        QCOMPARE(edit.time(), QTime(9, 7, 15));
        // Hour, minute and second differ from the start, yet one timeChanged is expected, so the
        // new time must go in as a whole.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.first().first().toBool(), false);
    }

    void releaseOnTextClicks()
    {
        CTimeEdit edit(QTime(10, 20, 30));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy clicked(&edit, &CTimeEdit::SignalClicked);
        QLineEdit *text = DateEditTest::innerEdit(&edit);
        const QPoint inside = text->rect().center();
        QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, inside);
        // The click is reported on release; a press alone must not raise it.
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(clicked.count(), 1);
        // The release still reaches the text: the time stays editable.
        QCOMPARE(edit.time(), QTime(10, 20, 30));
    }
};

DATE_EDIT_TEST_MAIN(TestTimeEdit)
#include "tst_timeedit.moc"
