/*
 * Tests the chart widgets from the axis arithmetic up to the painted picture. The first tests work
 * on a bare panel or series; the later ones build a whole view and look at its picture, child
 * widgets and signals. A view draws its series into a stored picture, either directly through
 * UpdatePixmap or when a posted RepaintEventType event is handled, and painting the widget then
 * copies that picture and adds the play line. CountingSeries records how often it was recalculated
 * and drawn, which lets the tests tell these steps apart.
 */
#include "TimelineTestSupport.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "common/LookSupport.h"
#include "timeslider/AxisPanel.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/ChartStyleOption.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/SingleChartView.h"
#include "widgets/Frame.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

using namespace Tovalin;
using TimelineTest::CountingSeries;

// Qt Test runs the private slots in the order they are declared, and pairs a slot with the one of
// the same name ending in _data, which supplies its rows. A test that is not declared here as a
// slot does not run.
class TestChartView : public QObject
{
    Q_OBJECT

private slots:
    void valueToPixel_data();
    void valueToPixel();
    void pixelToValue_data();
    void pixelToValue();
    void seriesList();
    void rowValues();
    void recalculatesOnlyWhenNeeded();
    void rebuildIsPostedEvent();
    void zeroSize();
    void newPictureStartsFromBackground();
    void newPictureIsClearUnderTransparentBackground();
    void playLineOverPicture();
    void multiChildPlaces();
    void singleChildPlaces();
    void simplifyMode();
    void namesAndTooltips();
    void zoomButtonsSignal();
    void currentDateTime();
    void sampleSheetGivesPictures();
};

void TestChartView::valueToPixel_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");

    // Chart rectangle: x 10, width 200; y 5, height 100.
    QTest::newRow("left end") << 0.0 << 100.0 << false << true << 0.0 << 10;
    // The share of the range is scaled to the width and added to the left edge: 50 of 100 is half
    // of 200, plus 10, gives 110.
    QTest::newRow("middle") << 0.0 << 100.0 << false << true << 50.0 << 110;
    QTest::newRow("right end") << 0.0 << 100.0 << false << true << 100.0 << 210;
    // 3 of 400 over 200 pixels is 1.5, so the exact place is 11.5; the result is rounded to 12,
    // not cut to 11.
    QTest::newRow("rounded") << 0.0 << 400.0 << false << true << 3.0 << 12;
    // A reversed axis measures from the maximum and leaves out the left edge: (100 - 25) / 100 *
    // 200 is 150, where adding the start would give 160.
    QTest::newRow("reversed, no start") << 0.0 << 100.0 << true << true << 25.0 << 150;
    QTest::newRow("reversed maximum") << 0.0 << 100.0 << true << true << 100.0 << 0;
    // An empty range would mean dividing by zero; any value then lands on the left edge, even 80,
    // which lies outside the range.
    QTest::newRow("span 0") << 50.0 << 50.0 << false << true << 80.0 << 10;
    // Without scaling one unit is one pixel, so 30 lands at 10 + 30 and the width plays no part.
    QTest::newRow("unscaled") << 0.0 << 100.0 << false << false << 30.0 << 40;
}

void TestChartView::valueToPixel()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, reversed);
    QFETCH(bool, scaled);
    QFETCH(double, value);
    QFETCH(int, pixel);

    CAxisPanel panel;
    panel.SetChartRect(10, 5, 200, 100);
    ChartAxis *axis = panel.HorizontalAxis();
    axis->SetRange(min, max);
    axis->SetReversed(reversed);
    axis->SetScaled(scaled);
    // The pixel range comes from the chart rectangle only at Update, so it follows the setters and
    // precedes the conversion.
    axis->Update();
    QCOMPARE(axis->ValueToPixel(value), pixel);
}

void TestChartView::pixelToValue_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<double>("value");

    // No range is set in this test, so the expected values rest on the default of 0 to 100: (110 -
    // 10) / 200 gives 50.
    QTest::newRow("horizontal") << true << 200 << 110 << 50.0;
    QTest::newRow("horizontal start") << true << 200 << 10 << 0.0;
    // The vertical axis has its maximum at the top. Pixel 30 is 25 below the top edge at 5, a
    // quarter of the height 100, so the value is 100 - 25.
    QTest::newRow("vertical from maximum") << false << 200 << 30 << 75.0;
    QTest::newRow("no pixels gives minimum") << true << 0 << 110 << 0.0;
    QTest::newRow("no pixels, vertical") << false << 0 << 30 << 0.0;
}

void TestChartView::pixelToValue()
{
    QFETCH(bool, horizontal);
    QFETCH(int, width);
    QFETCH(int, pixel);
    QFETCH(double, value);

    CAxisPanel panel;
    // The height is half the width, so width 200 gives the height 100 the vertical row counts on,
    // and width 0 empties both axes at once.
    panel.SetChartRect(10, 5, width, width / 2);
    ChartAxis *axis = horizontal ? panel.HorizontalAxis() : panel.VerticalAxis();
    axis->Update();
    QCOMPARE(axis->PixelToValue(pixel), value);

    // Before any update the pixel range is empty as well.
    CAxisPanel fresh;
    QCOMPARE(fresh.HorizontalAxis()->PixelToValue(pixel), 0.0);
}

void TestChartView::seriesList()
{
    // The number given to a series is its type, and two of the three share type 3. GetSeries and
    // GetSeriesList look up by type, while RemoveSeries and SeriesAt take a position in the order
    // of adding.
    CAxisPanel panel;
    auto *first = new CountingSeries(3);
    auto *second = new CountingSeries(3);
    auto *other = new CountingSeries(5);
    panel.AddSeries(first);
    panel.AddSeries(other);
    panel.AddSeries(second);
    // The expected warning has to be announced before the call that causes it; Qt Test fails the
    // test if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, "CAxisPanel::AddSeries: series == NULL");
    panel.AddSeries(nullptr);

    QCOMPARE(panel.SeriesCount(), 3);
    // With several series of one type, the one added first is returned.
    QCOMPARE(panel.GetSeries(3), first);
    QCOMPARE(panel.GetSeries(7), nullptr);
    QVector<CChartSeries *> list;
    panel.GetSeriesList(3, list);
    QCOMPARE(list, (QVector<CChartSeries *>{first, second}));
    QCOMPARE(first->Panel(), &panel);

    // Positions outside the list are ignored and the count stays at 3.
    panel.RemoveSeries(7);
    panel.RemoveSeries(-1);
    QCOMPARE(panel.SeriesCount(), 3);
    panel.RemoveSeries(0);
    // Position 0 held first, so the lookup by type 3 now reaches second, although other was added
    // before it.
    QCOMPARE(panel.GetSeries(3), second);
    QCOMPARE(panel.SeriesAt(5), nullptr);
}

void TestChartView::rowValues()
{
    CountingSeries series;
    series.AppendRow(100, 1);
    // Row 5 does not exist. Setting it neither adds a row nor disturbs row 0, as the next two
    // checks show.
    series.SetRowValue(5, 7);
    series.SetRowValues(5, 7, 8);
    QCOMPARE(series.RowCount(), 1);
    QCOMPARE(series.RowX(0), 100.0);

    series.AppendRow(200, 2);
    series.AppendRow(300, 3);
    // Clearing a row keeps it in place and marks it with an x of -1, so the later rows keep their
    // numbers.
    series.ClearRowValue(1);
    QCOMPARE(series.RowX(0), 100.0);
    QCOMPARE(series.RowX(1), -1.0);
    // Here -1 stands for all rows. The y values survive, which is why row 2 still gives 3.
    series.ClearRowValue(-1);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(series.RowX(row), -1.0);
    QCOMPARE(series.RowY(2), 3.0);

    series.Clear();
    QCOMPARE(series.RowCount(), 0);
    // Emptying the series counts as a change, so the next picture has to recalculate it.
    QVERIFY(series.IsDirty());
}

// A series is drawn for each new picture but recalculated only when it is dirty or when the scale,
// the range per pixel, has changed. The counters are running totals, so each expected number
// builds on the steps before it.
void TestChartView::recalculatesOnlyWhenNeeded()
{
    CMultiChartView view;
    view.resize(400, 100);
    auto *layer = new CountingSeries;
    view.AddSeries(layer);
    view.HorizontalAxis()->SetRange(0, 1000);

    view.UpdatePixmap();
    QCOMPARE(layer->recalculations, 1); // the first scale
    QCOMPARE(layer->draws, 1);

    view.UpdatePixmap();
    QCOMPARE(layer->recalculations, 1);
    QCOMPARE(layer->draws, 2);

    // The span is still 1000 over the same width, so only the position differs.
    view.HorizontalAxis()->SetRange(500, 1500); // a pan keeps the scale
    view.UpdatePixmap();
    QCOMPARE(layer->recalculations, 1);

    layer->SetDirty();
    view.UpdatePixmap();
    QCOMPARE(layer->recalculations, 2);
    // Recalculating clears the mark; otherwise each later picture would recalculate again.
    QVERIFY(!layer->IsDirty());

    view.HorizontalAxis()->SetRange(0, 2000); // a zoom changes it
    view.UpdatePixmap();
    QCOMPARE(layer->recalculations, 3);

    view.resize(500, 100); // so does a new width
    view.UpdatePixmap();
    QCOMPARE(layer->recalculations, 4);
    // Six UpdatePixmap calls gave six draws, so neither SetRange, SetDirty nor resize drew
    // anything by itself.
    QCOMPARE(layer->draws, 6);
}

void TestChartView::rebuildIsPostedEvent()
{
    CMultiChartView view;
    view.resize(300, 60);
    auto *layer = new CountingSeries;
    view.AddSeries(layer);
    QSignalSpy moved(&view, &CChartView::SignalMove);

    // Posted events belong to the Qt event queue, which deletes them after delivery, so they must
    // come from new. Two are posted to show that they are not merged: each one gives its own
    // picture and its own SignalMove.
    QCoreApplication::postEvent(&view, new QEvent(CChartView::RepaintEventType));
    QCoreApplication::postEvent(&view, new QEvent(CChartView::RepaintEventType));
    const int before = layer->draws;
    QCOMPARE(moved.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(moved.count(), 2);
    QCOMPARE(layer->draws, before + 2);

    // A paint only copies the picture.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Taken only after the window is exposed, so that drawing caused by showing it is not counted
    // against the paints below.
    const int drawn = layer->draws;
    view.repaint();
    view.grab();
    QCOMPARE(layer->draws, drawn);
}

// A view without area keeps a null picture and leaves its series undrawn, by the direct call as
// well as by the event.
void TestChartView::zeroSize()
{
    CSingleChartView view;
    auto *layer = new CountingSeries;
    view.AddSeries(layer);
    view.resize(0, 0);
    view.UpdatePixmap();
    QVERIFY(view.GetPixmap().isNull());
    QCOMPARE(layer->draws, 0);
    QCoreApplication::postEvent(&view, new QEvent(CChartView::RepaintEventType));
    QCoreApplication::processEvents();
    QVERIFY(view.GetPixmap().isNull());
    QCOMPARE(layer->draws, 0);
    view.grab(); // paints the null picture and the play line
}

void TestChartView::newPictureStartsFromBackground()
{
    CSingleChartView view;
    QPalette palette = view.palette();
    palette.setColor(view.backgroundRole(), QColor(1, 2, 3));
    view.setPalette(palette);
    view.resize(200, 40);
    view.UpdatePixmap();
    const QImage image = view.GetPixmap().toImage();
    // The two opposite corners lie outside the chart rectangle, which in this view starts at x 24
    // and ends 8 before the right edge and 2 above the bottom. They show that the whole picture is
    // filled, margins included.
    QCOMPARE(image.pixelColor(0, 0), QColor(1, 2, 3));
    QCOMPARE(image.pixelColor(199, 39), QColor(1, 2, 3));
}

// The memory of a new pixmap is undefined until it is filled, and filling with a transparent
// colour must really clear it. All 8000 pixels are therefore tested for any alpha left over.
void TestChartView::newPictureIsClearUnderTransparentBackground()
{
    CSingleChartView view;
    QPalette palette = view.palette();
    palette.setColor(view.backgroundRole(), Qt::transparent);
    view.setPalette(palette);
    view.resize(200, 40);
    view.UpdatePixmap();
    const QImage image = view.GetPixmap().toImage();
    int shown = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            shown += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
    }
    QCOMPARE(shown, 0);
}

void TestChartView::playLineOverPicture()
{
    CMultiChartView view;
    TimelineTest::paintPlain(view);
    view.AddSeries(new CountingSeries); // no drawing of its own
    view.resize(301, 80);
    QCoreApplication::postEvent(&view, new QEvent(CChartView::RepaintEventType));
    QCoreApplication::processEvents();

    // Chart rectangle x 15 .. 285 (width 271): centre x 150.
    const QImage image = view.grab().toImage();
    const int centre = view.GetChartRect().center().x();
    QCOMPARE(centre, 150);
    // The line is three pixels wide, 149 to 151. The pixels three away from the centre must be the
    // stored picture unchanged.
    for (int x = centre - 1; x <= centre + 1; ++x)
        QCOMPARE(image.pixelColor(x, 40), QColor(Qt::yellow));
    QVERIFY(image.pixelColor(centre - 3, 40) != QColor(Qt::yellow));
    QVERIFY(image.pixelColor(centre + 3, 40) != QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(centre + 3, 40), view.GetPixmap().toImage().pixelColor(centre + 3, 40));

    // The play line is drawn whatever the synchronised-time switch says.
    view.SetShowMidLine(false);
    QCOMPARE(view.grab().toImage().pixelColor(centre, 40), QColor(Qt::yellow));
}

void TestChartView::multiChildPlaces()
{
    CMultiChartView view;
    view.resize(800, 100);
    // Qt holds back the resize event of a hidden widget until it is shown, so the view is shown
    // before places are checked.
    view.show();
    int left = 0;
    int right = 0;
    view.GetMargins(left, right);
    QCOMPARE(left, 15);
    QCOMPARE(right, 15);
    // The zoom controls are laid out from the right edge leftwards, after a gap of 2: zoom out at
    // x 778, the label at 752 and zoom in at 732.
    QCOMPARE(view.GetZoomOutBtn()->geometry(), QRect(800 - 2 - 20, 8, 20, 20));
    QCOMPARE(view.GetZoomLabel()->geometry(), QRect(800 - 2 - 20 - 26, 8, 26, 20));
    QCOMPARE(view.GetZoomInBtn()->geometry(), QRect(800 - 2 - 20 - 20 - 26, 8, 20, 20));
    QCOMPARE(view.GetCalendarBtn()->geometry(), QRect((800 - 165) / 2, 8, 165, 20));
    QCOMPARE(view.GetFilterFrame()->geometry(), QRect(0, 100 - 21, 130, 21));
    QCOMPARE(view.GetZoomLabel()->alignment(), Qt::AlignCenter);
    // Both margins of 15 come off the width, 800 - 30 = 770, and 2 pixels stay free at the bottom.
    QCOMPARE(view.GetChartRect(), QRect(15, 0, 770, 98));

    view.SetCalendarBtnHide(true);
    view.resize(600, 100);
    QVERIFY(view.GetCalendarBtn()->isHidden());
    QCOMPARE(view.GetZoomOutBtn()->pos(), QPoint(600 - 22, 8));
}

void TestChartView::singleChildPlaces()
{
    CSingleChartView view;
    view.resize(500, 60);
    view.show();
    int left = 0;
    int right = 0;
    view.GetMargins(left, right);
    QCOMPARE(left, 24);
    QCOMPARE(right, 8);
    QVERIFY(view.GetZoomInBtn()->isHidden());
    QVERIFY(view.GetZoomOutBtn()->isHidden());
    QCOMPARE(view.GetZoomOutBtn()->size(), QSize(32, 26));

    view.ShowMaxButtons();
    view.GetMargins(left, right);
    QCOMPARE(left, 24);
    // Showing the buttons widens the right margin from 8 to 100, and they stand inside that
    // margin: zoom out starts 2 past its edge, at 402, and zoom in follows at 402 + 32 + 3 = 437.
    // The height 17 centres 26 in 60.
    QCOMPARE(right, 100);
    QVERIFY(!view.GetZoomInBtn()->isHidden());
    QCOMPARE(view.GetZoomOutBtn()->pos(), QPoint(500 - 100 + 2, 17));
    QCOMPARE(view.GetZoomInBtn()->pos(), QPoint(500 - 100 + 2 + 32 + 3, 17));

    view.resize(700, 60); // placed again on a resize
    QCOMPARE(view.GetZoomOutBtn()->pos(), QPoint(602, 17));
    QCOMPARE(view.GetChartRect(), QRect(24, 0, 700 - 124, 58));

    view.ShowNormalButtons();
    view.GetMargins(left, right);
    QCOMPARE(right, 8);
    QVERIFY(view.GetZoomOutBtn()->isHidden());
    // Hidden buttons are still moved along with the margin, here to 694.
    QCOMPARE(view.GetZoomOutBtn()->pos(), QPoint(700 - 8 + 2, 17));
}

void TestChartView::simplifyMode()
{
    CMultiChartView view;
    view.SetCalendarBtnHide(true);
    view.SetFilterFrameHide(true);
    // Simplify mode wins over the two hide calls made before it, so the button and the frame are
    // visible again afterwards.
    view.SetSimplifyMode();
    view.show();
    QCOMPARE(view.objectName(), QStringLiteral("SimplifyMultiChartView"));
    QVERIFY(view.IsSimplifyMode());
    QVERIFY(!view.GetCalendarBtn()->isHidden());
    QVERIFY(!view.GetFilterFrame()->isHidden());
    // Starting from -1 proves that GetMargins wrote the zeros.
    int left = -1;
    int right = -1;
    view.GetMargins(left, right);
    QCOMPARE(left, 0);
    QCOMPARE(right, 0);
    view.resize(400, 50);
    QTRY_COMPARE(view.GetChartRect(), QRect(0, 0, 400, 48));
}

void TestChartView::namesAndTooltips()
{
    CMultiChartView view;
    QCOMPARE(view.objectName(), QStringLiteral("MultiChartView"));
    QCOMPARE(view.GetCalendarBtn()->objectName(), QStringLiteral("CalendarBtn"));
    QCOMPARE(view.GetZoomInBtn()->objectName(), QStringLiteral("ZoomInBtn"));
    QCOMPARE(view.GetZoomOutBtn()->objectName(), QStringLiteral("ZoomOutBtn"));
    QCOMPARE(view.GetFilterFrame()->objectName(), QStringLiteral("m_pFilterFrame"));
    QCOMPARE(view.GetCameraNameLabel()->objectName(), QStringLiteral("m_pCameraNameLabel"));
    QCOMPARE(view.GetFilterBtn()->objectName(), QStringLiteral("m_pFilterBtn"));
    QCOMPARE(view.GetZoomInBtn()->toolTip(), QStringLiteral("ZoomIn"));
    QCOMPARE(view.GetZoomOutBtn()->toolTip(), QStringLiteral("ZoomOut"));
    QCOMPARE(view.GetFilterBtn()->toolTip(), QStringLiteral("Filter"));
    // These texts are single characters from the Unicode private use area, so what appears depends
    // on the font in use.
    QCOMPARE(view.GetZoomInBtn()->text(), QString(QChar(0xE6C7)));
    QCOMPARE(view.GetZoomOutBtn()->text(), QString(QChar(0xE6C8)));
    QCOMPARE(view.GetFilterBtn()->text(), QString(QChar(0xE61D)));
    QCOMPARE(view.GetZoomInBtn()->autoRepeatDelay(), 800);
    QCOMPARE(view.GetCameraNameLabel()->size(), QSize(109, 21));
    QCOMPARE(view.GetFilterBtn()->size(), QSize(21, 21));
    // The zoom label stays hidden until it is first given a text.
    QVERIFY(view.GetZoomLabel()->isHidden());
    view.SetZoomText(QStringLiteral("2h"));
    QVERIFY(!view.GetZoomLabel()->isHidden());
    QCOMPARE(view.GetZoomLabel()->text(), QStringLiteral("2h"));
    // The colours are read as Qt properties by name, the way a style sheet sets them, so renaming
    // a property breaks sheets that use it.
    QCOMPARE(view.property("m_colorMidLine").value<QColor>(), QColor(Qt::yellow));
    QCOMPARE(view.property("m_colorAxisText").value<QColor>(), QColor(150, 150, 150));
    QCOMPARE(view.property("m_dSelectRectOpacity").toDouble(), 0.7);
    QVERIFY(!view.property("m_colorLeftChartBackground").value<QColor>().isValid());
}

void TestChartView::zoomButtonsSignal()
{
    CMultiChartView view;
    view.resize(400, 60);
    view.show();
    QSignalSpy zoomIn(&view, &CChartView::SignalZoomIn);
    QSignalSpy zoomOut(&view, &CChartView::SignalZoomOut);
    QSignalSpy filter(&view, &CChartView::SignalFilterRec);
    QSignalSpy calendar(&view, &CChartView::SignalCalendarBtnClicked);
    // Press and release together must give exactly one signal. The button repeats only after 800
    // ms of holding, so a quick press adds none.
    QTest::mousePress(view.GetZoomInBtn(), Qt::LeftButton);
    QTest::mouseRelease(view.GetZoomInBtn(), Qt::LeftButton);
    QTest::mousePress(view.GetZoomOutBtn(), Qt::LeftButton);
    QTest::mouseRelease(view.GetZoomOutBtn(), Qt::LeftButton);
    QTest::mouseClick(view.GetFilterBtn(), Qt::LeftButton);
    QTest::mouseClick(view.GetCalendarBtn(), Qt::LeftButton);
    QCOMPARE(zoomIn.count(), 1);
    QCOMPARE(zoomOut.count(), 1);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(calendar.count(), 1);
}

// The time signal comes with each of these calls, the date signal only when the day differs from
// the one before. An hour later is still 29 March and leaves the date count at 1; a day later
// raises it to 2.
void TestChartView::currentDateTime()
{
    CMultiChartView view;
    QSignalSpy time(&view, &CChartView::SignalCalenderTimeChanged);
    QSignalSpy date(&view, &CChartView::SignalCalendarDateChanged);
    const QDateTime first(QDate(2026, 3, 29), QTime(8, 5, 9));
    view.SetCurrentDateTime(first);
    QCOMPARE(time.count(), 1);
    QCOMPARE(date.count(), 1);
    QCOMPARE(date.last().at(0).toDate(), QDate(2026, 3, 29));
    QCOMPARE(view.GetCalendarBtn()->text(), QStringLiteral("2026/03/29 08:05:09"));

    view.SetCurrentDateTime(first.addSecs(3600));
    QCOMPARE(time.count(), 2);
    QCOMPARE(date.count(), 1);
    QCOMPARE(time.last().at(0).toDateTime(), first.addSecs(3600));
    QCOMPARE(view.GetCurrentDateTime(), first.addSecs(3600));

    view.SetCurrentDateTime(first.addDays(1));
    QCOMPARE(date.count(), 2);
    QCOMPARE(view.GetCalendarBtn()->text(), QStringLiteral("2026/03/30 08:05:09"));
}

void TestChartView::sampleSheetGivesPictures()
{
    // Created before the theme is applied, so that warnings from reading the sheet are collected
    // too.
    Test::WarningCollector warnings;
    QVERIFY(Test::applySampleTheme());
    CMultiChartView multi;
    CSingleChartView single;
    // Polishing applies the sheet to a widget that is never shown; without it the pictures and
    // colours would not be set yet.
    multi.ensurePolished();
    single.ensurePolished();
    // The sheet belongs to the whole application, so it is removed before the checks, as a failing
    // check leaves the function at once. Values already set through properties stay in the
    // widgets.
    qApp->setStyleSheet(QString());
    QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    QVERIFY(!multi.GetPixTag().isNull());
    QVERIFY(!multi.GetPixLock().isNull());
    QVERIFY(!single.GetPixTag().isNull());
    QVERIFY(multi.GetColorLeftChartBackground().isValid());
    QVERIFY(multi.GetColorRightChartBackground() != multi.GetColorLeftChartBackground());
}

TOVALIN_TIMELINE_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
