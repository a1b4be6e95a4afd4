/*
 * Checks how the calendar widgets look under a sample theme by measuring geometry and by reading
 * icons and pixels from grabbed images. The theme and layout direction are application-wide, so
 * init() sets them again before each test, and a test that needs others applies them before it
 * builds its widgets. Most tests use a Page, a shown window holding one calendar with 9 December
 * 2026 selected, and wait until it is exposed before they measure. The last two build a range
 * widget with its own label and list instead.
 */
#include "CalendarTestSupport.h"

#include "Button/IconStatusButton.h"
#include "Label/Label.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "itemviews/CustomStateListView.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;
using namespace CalendarTest;

namespace {

// The README's set-up in the given brand colour and direction.
bool applyTheme(const QColor &brand, bool rightToLeft = false)
{
    // The direction stays in force until the next call, so init(), which leaves the flag at false,
    // also undoes a right-to-left test.
    qApp->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return Test::applySampleTheme(brand, rightToLeft);
}

// A host page as a gallery lays it out: the calendar over a stretch, so it
// gets the height it asks for and no more.
struct Page
{
    QWidget window;
    // The window is declared first and so exists when it becomes the parent here; it also deletes
    // the calendar, which needs no clean-up of its own.
    CCalendarWidget *calendar = new CCalendarWidget(&window);

    explicit Page(bool weekMode = false)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(calendar);
        layout->addStretch();
        calendar->SetFirstDayOfWeek(Qt::Monday);
        calendar->SetWeekMode(weekMode);
        if (weekMode)
            calendar->setSelectionBehavoir(CCalendarWidget::RowSelection);
        // December 2026 begins on a Tuesday and spans six week rows.
        calendar->SetSelectedDate(QDate(2026, 12, 9));
        window.resize(400, 600);
        window.show();
    }
    // Matches both the class and the object name; findChild() gives null if either differs.
    template <typename T> T *child(const char *name) const
    {
        return calendar->findChild<T *>(QLatin1String(name));
    }
};

// Goes from date to model cell to rectangle. visualRect() answers in viewport coordinates, which
// is why the viewport is grabbed and not the whole view with its frame. The offset counts from the
// cell's top left corner.
QColor pixelOfCell(CCalendarWidget *calendar, const QDate &date, const QPoint &offset)
{
    int row = -1;
    int column = -1;
    calendar->GetModel()->CellForDate(date, &row, &column);
    const QRect cell = calendar->GetView()->visualRect(calendar->GetModel()->index(row, column));
    return calendar->GetView()->viewport()->grab().toImage().pixelColor(cell.topLeft() + offset);
}

// QImage equality also depends on size and format, so both icons of a comparison are brought to
// the same ones here.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestCalendarLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fixLocale();
    }
    void init()
    {
        // Qt Test calls init() before each data row as well, so a row with another brand does not
        // colour the next one.
        QVERIFY(applyTheme(QColor(0xe7, 0x25, 0x28)));
    }
    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        qApp->setLayoutDirection(Qt::LeftToRight);
        UninitResource();
    }

    void gridShowsEveryWeek_data()
    {
        QTest::addColumn<bool>("weekMode");
        QTest::newRow("days") << false;
        QTest::newRow("weeks") << true;
    }
    void gridShowsEveryWeek()
    {
        QFETCH(bool, weekMode);
        Page page(weekMode);
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        CCalendarView *view = page.calendar->GetView();
        const int lastRow = view->model()->rowCount() - 1;
        // Row 0 holds the day names, so the eight rows end at index 7.
        QCOMPARE(lastRow, 7);
        // The bottom edge of the last row and the right edge of the last column must lie inside
        // the viewport, or part of the grid would be cut off or need scrolling.
        QVERIFY(view->rowViewportPosition(lastRow) + view->rowHeight(lastRow) <= view->viewport()->height());
        QVERIFY(view->columnViewportPosition(6) + view->columnWidth(6) <= view->viewport()->width());
    }

    void navLabelsHoldTheirText_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void navLabelsHoldTheirText()
    {
        QFETCH(bool, rightToLeft);
        QVERIFY(applyTheme(QColor(0xe7, 0x25, 0x28), rightToLeft));
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        auto *year = page.child<CLabel>("m_pYearLabel");
        auto *month = page.child<CLabel>("m_pMonthLabel");
        // Spelled as UTF-8 bytes, so the expectation does not depend on the encoding the compiler
        // assumes for the source.
        QCOMPARE(year->text(), QString::fromUtf8("2026\xe5\xb9\xb4"));
        QVERIFY(year->width() >= 54);
        // The horizontal advance is the width the text takes in the label's own font; a narrower
        // label would clip it.
        QVERIFY(year->width() >= QFontMetrics(year->font()).horizontalAdvance(year->text()));
        QVERIFY(month->width() >= QFontMetrics(month->font()).horizontalAdvance(month->text()));
        // geometry() is relative to the parent, so these rectangles can be compared only as long
        // as the labels and the buttons share one.
        QVERIFY(!year->geometry().intersects(month->geometry()));
        for (const char *name : {"m_pPrevYear", "m_pPrevMonth", "m_pNextMonth", "m_pNextYear"}) {
            const QRect button = page.child<CIconStatusButton>(name)->geometry();
            QVERIFY2(!button.intersects(year->geometry()) && !button.intersects(month->geometry()), name);
        }
    }

    void selectionTakesTheBrand_data()
    {
        QTest::addColumn<bool>("weekMode");
        QTest::addColumn<QColor>("brand");
        QTest::newRow("days, sample brand") << false << QColor(0xe7, 0x25, 0x28);
        QTest::newRow("weeks, sample brand") << true << QColor(0xe7, 0x25, 0x28);
        // A second brand shows that the selection follows the theme; a fixed red would pass the
        // two rows above.
        QTest::newRow("weeks, other brand") << true << QColor(0x0a, 0xa3, 0x6b);
    }
    void selectionTakesTheBrand()
    {
        QFETCH(bool, weekMode);
        QFETCH(QColor, brand);
        QVERIFY(applyTheme(brand));
        Page page(weekMode);
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        // A corner of the selected cell, clear of its number.
        QCOMPARE(pixelOfCell(page.calendar, QDate(2026, 12, 9), QPoint(2, 2)), brand);
    }

    // Buttons are named by meaning and pictures by the side they point to. In a right-to-left
    // layout the previous buttons therefore take the right-pointing pictures and the next buttons
    // the left-pointing ones.
    void navArrowsFollowTheDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        const QString folder = QStringLiteral(":/GuiPublic/Calendar/");
        QTest::newRow("ltr previous year") << false << "m_pPrevYear" << folder + "calendar_year-left.svg";
        QTest::newRow("ltr next year") << false << "m_pNextYear" << folder + "calendar_year-right.svg";
        QTest::newRow("ltr previous month") << false << "m_pPrevMonth" << folder + "calendar_month-left.svg";
        QTest::newRow("ltr next month") << false << "m_pNextMonth" << folder + "calendar_month-right.svg";
        QTest::newRow("rtl previous year") << true << "m_pPrevYear" << folder + "calendar_year-right.svg";
        QTest::newRow("rtl next year") << true << "m_pNextYear" << folder + "calendar_year-left.svg";
        QTest::newRow("rtl previous month") << true << "m_pPrevMonth" << folder + "calendar_month-right.svg";
        QTest::newRow("rtl next month") << true << "m_pNextMonth" << folder + "calendar_month-left.svg";
    }
    void navArrowsFollowTheDirection()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QVERIFY(applyTheme(QColor(0xe7, 0x25, 0x28), rightToLeft));
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        auto *arrow = page.child<CIconStatusButton>(button.toLatin1().constData());
        // A missing picture would load as an empty image, and two empty images compare equal, so
        // the comparison means something only once the file is known to exist.
        QVERIFY(QFile::exists(picture));
        QCOMPARE(iconImage(arrow->NormalIcon()), iconImage(QIcon(picture)));
        // At rest the button shows that icon, not its hover one.
        QCOMPARE(iconImage(arrow->icon()), iconImage(QIcon(picture)));
    }

    void hoverArrowsTakeTheBrand_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("previous year") << "m_pPrevYear";
        QTest::newRow("next year") << "m_pNextYear";
        QTest::newRow("previous month") << "m_pPrevMonth";
        QTest::newRow("next month") << "m_pNextMonth";
    }
    void hoverArrowsTakeTheBrand()
    {
        QFETCH(QString, button);
        // Differs from the red that init() has just applied, so an icon still drawn in the earlier
        // colour is counted in inDefault.
        const QColor brand(0x0a, 0xa3, 0x6b);
        QVERIFY(applyTheme(brand));
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        const QImage image = iconImage(page.child<CIconStatusButton>(button.toLatin1().constData())->HoverIcon());
        int inBrand = 0;
        int inDefault = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Skips the clear area and the faint pixels along smoothed edges, whose colour may
                // be rounded away from the exact brand value.
                if (pixel.alpha() < 200)
                    continue;
                // QColor::rgb() leaves the alpha out, so a pixel with alpha 220 still matches the
                // opaque brand.
                inBrand += pixel.rgb() == brand.rgb() ? 1 : 0;
                inDefault += pixel.rgb() == QColor(0xe7, 0x25, 0x28).rgb() ? 1 : 0;
            }
        }
        // One exact pixel in the new brand is enough, but a single one in the old red fails. The
        // message gives both counts.
        QVERIFY2(inBrand > 0 && inDefault == 0, qPrintable(QStringLiteral("%1 %2").arg(inBrand).arg(inDefault)));
    }

    void weekColouredDayIsReadable()
    {
        Page page;
        // Not the selected day, which is the 9th, so the selection's own colours play no part in
        // the result.
        const QDate day(2026, 12, 21);
        const QColor weekColour(0, 145, 255);
        page.calendar->SetWeekDayColor(day, weekColour);
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        int row = -1;
        int column = -1;
        page.calendar->GetModel()->CellForDate(day, &row, &column);
        CCalendarView *view = page.calendar->GetView();
        const QRect cell = view->visualRect(view->model()->index(row, column));
        const QImage image = view->viewport()->grab().toImage();
        // The number stands out from the week background (in the brand
        // colour under the sample theme).
        const QColor background = image.pixelColor(cell.topLeft() + QPoint(2, 2));
        int ink = 0;
        // Counts the pixels whose lightness, on a scale of 0 to 255, is more than 60 away from the
        // background's. With a background of 128 a pixel counts below 68 or above 188, so a number
        // in nearly the same shade adds nothing.
        for (int x = cell.left(); x <= cell.right(); ++x) {
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                ink += qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 60 ? 1 : 0;
        }
        QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
    }

    void dayNamesStayInTheirColumns()
    {
        // Names of two characters ("T2" .. "CN") at a header font too large
        // for a 32-pixel column.
        InitGuiLocale(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
        // Built after the locale is changed and before the window is exposed, so the grid is
        // measured with the Vietnamese names and the large header font together.
        Page page;
        QTextCharFormat large;
        QFont font = page.calendar->font();
        font.setPixelSize(30);
        large.setFont(font);
        page.calendar->SetHeaderTextFormat(large);
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        CCalendarView *view = page.calendar->GetView();
        // Proves that the long names are in use: the week starts on Monday, so Sunday is in the
        // last column. With shorter names the gap check below could pass without testing anything.
        QCOMPARE(view->model()->index(0, 6).data().toString(), QStringLiteral("CN"));
        const QImage grid = view->viewport()->grab().toImage();
        // A point in the corner of the header, taken as its bare background.
        const QColor background = grid.pixelColor(1, 1);
        // Between two day names the header shows only its background.
        for (int column = 1; column < 7; ++column) {
            // The first pixel of a column and the last one of the column before it: with 32-pixel
            // columns, x 32 and 31 for column 1. A name that spills over the border in either
            // direction changes one of them.
            const int x = view->columnViewportPosition(column);
            for (int y = 2; y < view->rowHeight(0) - 2; ++y) {
                const QByteArray where = QStringLiteral("column %1, y %2").arg(column).arg(y).toLatin1();
                QVERIFY2(grid.pixelColor(x, y) == background, where.constData());
                QVERIFY2(grid.pixelColor(x - 1, y) == background, where.constData());
            }
        }
        // The locale is application-wide, so it is put back for the tests that follow.
        fixLocale();
    }

    void rangeTextStaysWhole()
    {
        CBeginEndCalendarWidget range;
        range.SetCalendarFlag(CBeginEndCalendarWidget::CalendarTime);
        range.SetDateTime(QDateTime(QDate(2026, 12, 9), QTime(11, 32, 14)),
                          QDateTime(QDate(2026, 12, 29), QTime(23, 59, 59)));
        range.show();
        QVERIFY(QTest::qWaitForWindowExposed(&range));
        auto *label = range.findChild<CLabel *>(QStringLiteral("m_pLabelToday"));
        // Makes sure the end time, the tail of the text, has reached the label before its size is
        // judged.
        QVERIFY(label->text().contains(QStringLiteral("23:59:59")));
        const QRect room = label->contentsRect();
        // Measures the text the way the label lays it out; wrapping counts only if the label
        // itself wraps, otherwise a single long line has to fit.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // boundingRect() returns the space the text needs, which may be larger than the room
        // passed in. That is what lets the containment check fail.
        const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
        QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1 wide in %2").arg(needed.width()).arg(room.width())));
    }

    void quickRangeListShowsWholeNames()
    {
        CBeginEndCalendarWidget range;
        range.SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        const QString longest = QStringLiteral("Last 30 days of recordings");
        range.SetSkipTip(QStringLiteral("Today"), QDate(2026, 12, 9), QDate(2026, 12, 9));
        range.SetSkipTip(longest, QDate(2026, 11, 10), QDate(2026, 12, 9));
        range.show();
        QVERIFY(QTest::qWaitForWindowExposed(&range));
        auto *list = range.findChild<CCustomStateListView *>(QStringLiteral("m_SkipList"));
        QVERIFY(list->isVisible());
        // The row delegate pads its text by 8 pixels at both ends.
        QVERIFY(list->width() - 2 * 8 - 2 * list->frameWidth() >= QFontMetrics(list->font()).boundingRect(longest).width());
        // Finds one of the two calendars; its width stands for both in the sum below.
        auto *begin = range.findChild<CCalendarWidget *>();
        // The list must add its width to the widget and not take it from the calendars.
        QCOMPARE(range.width(), 2 * begin->width() + list->width());

        CBeginEndCalendarWidget shortNames;
        shortNames.SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        shortNames.SetSkipTip(QStringLiteral("Today"), QDate(2026, 12, 9), QDate(2026, 12, 9));
        // With only a short name the list keeps a width of 121 and does not shrink to its text.
        // The widget is not shown here, so the width is already set before that.
        QCOMPARE(shortNames.findChild<CCustomStateListView *>(QStringLiteral("m_SkipList"))->width(), 121);
    }
};

QTEST_MAIN(TestCalendarLook)
#include "tst_calendarlook.moc"
