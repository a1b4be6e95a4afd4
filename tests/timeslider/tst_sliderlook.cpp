// What the time sliders show: channel names, the zoom and span texts whole,
// and their timelines drawn at the screen's pixel ratio (this test runs at 2).
#include "SliderTestSupport.h"

#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/MultiTimeSlider.h"
#include "timeslider/SingleChartView.h"
#include "timeslider/SingleTimeSlider.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

using namespace Tovalin;
using namespace SliderTest;

namespace {

// The box of the pixels of an area that differ from its first pixel by
// more than a faint shade.
QRect inkOf(const QImage &image, const QRect &area)
{
    const QColor base = image.pixelColor(area.topLeft());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAbs(image.pixelColor(x, y).lightness() - base.lightness()) > 60)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestSliderLook : public QObject
{
    Q_OBJECT
private slots:
    void channelNamesAreDrawn()
    {
        CMultiTimeSlider slider;
        slider.resize(1000, 140);
        slider.SetTimeSliderCount(2);
        slider.SetChartNames({QStringLiteral("Gate"), QStringLiteral("Lobby")});
        CMultiChartView *view = slider.GetMultiChartView();
        view->SetColorLeftChartBackground(Qt::black);
        view->SetColorRightChartBackground(Qt::black);
        view->SetColorAxisText(Qt::white);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        rebuild();
        const QImage image = view->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QVector<CChartSeries *> layers;
        view->GetSeriesList(CChartSeries::BackGroundType, layers);
        QCOMPARE(layers.size(), 1);
        for (int row = 0; row < 2; ++row) {
            const int top = layers.first()->YOfRow(row);
            const QRect area(int((view->GetChartRect().left() + 1) * ratio), int((top + 2) * ratio), int(80 * ratio),
                             int(12 * ratio));
            QVERIFY2(inkOf(image, area).width() > int(15 * ratio), qPrintable(QString::number(row)));
        }
    }

    // The zoom text stands whole between its two buttons at any font size.
    void zoomTextFitsBetweenItsButtons_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("small font") << 10;
        QTest::newRow("theme font") << 16;
        QTest::newRow("large font") << 22;
    }
    void zoomTextFitsBetweenItsButtons()
    {
        QFETCH(int, pixelSize);
        CMultiTimeSlider slider;
        CMultiChartView *view = slider.GetMultiChartView();
        QFont font = view->GetZoomLabel()->font();
        font.setPixelSize(pixelSize);
        view->GetZoomLabel()->setFont(font);
        view->SetZoomText(QStringLiteral("24h"));
        slider.resize(1000, 140);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        const QRect label = view->GetZoomLabel()->geometry();
        QVERIFY(label.width() >= view->GetZoomLabel()->fontMetrics().horizontalAdvance(QStringLiteral("24h")));
        QVERIFY(view->GetZoomInBtn()->geometry().right() < label.left());
        QVERIFY(label.right() < view->GetZoomOutBtn()->geometry().left());
        QVERIFY(view->GetZoomOutBtn()->geometry().right() < view->width());
    }

    // No axis label is drawn under the zoom buttons and their text: the
    // cached timeline holds no label ink where they stand.
    void noAxisLabelUnderTheZoomControls()
    {
        CMultiTimeSlider slider;
        CMultiChartView *view = slider.GetMultiChartView();
        view->SetColorLeftChartBackground(Qt::black);
        view->SetColorRightChartBackground(Qt::black);
        view->SetColorTopBackground(Qt::black);
        view->SetColorScaleLine(Qt::black);
        view->SetColorAxisText(Qt::white);
        view->SetZoomText(QStringLiteral("24h"));
        slider.resize(1000, 140);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        rebuild();
        const QImage cache = view->GetPixmap().toImage();
        const qreal ratio = cache.devicePixelRatio();
        const QRect covered = view->GetCoveredRect();
        QVERIFY(!covered.isEmpty());
        const QRect area(covered.topLeft() * ratio, covered.size() * ratio);
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += cache.pixelColor(x, y).lightness() > 100 ? 1 : 0;
        QCOMPARE(ink, 0);
        // Labels still stand left of the controls.
        const QRect row(0, area.top(), area.left(), area.height());
        QVERIFY(!inkOf(cache, row).isEmpty());
    }

    // The one-channel slider's span text ("24h") stands whole in either
    // reading direction.
    void spanTextShowsWhole_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }
    void spanTextShowsWhole()
    {
        QFETCH(int, direction);
        CSingleTimeSlider slider;
        slider.setLayoutDirection(Qt::LayoutDirection(direction));
        slider.resize(800, 60);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        rebuild();
        CLabel *label = slider.findChild<CChartView *>()->GetZoomLabel();
        QVERIFY(label->isVisible());
        QVERIFY(!label->text().isEmpty());
        QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
    }

    // Both views cache their drawing at the screen's pixel ratio, so lines,
    // texts and the groove's hatch are not blown up from half the pixels.
    void timelinesCacheAtThePixelRatio()
    {
        CSingleTimeSlider single;
        single.resize(800, 60);
        single.show();
        CMultiTimeSlider multi;
        multi.resize(800, 140);
        multi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&single));
        QVERIFY(QTest::qWaitForWindowExposed(&multi));
        rebuild();
        QCOMPARE(single.devicePixelRatioF(), 2.0);
        for (const CChartView *view : {single.findChild<CChartView *>(),
                                        static_cast<CChartView *>(multi.GetMultiChartView())}) {
            const QPixmap cache = view->GetPixmap();
            QCOMPARE(cache.devicePixelRatio(), 2.0);
            QCOMPARE(cache.size(), view->size() * 2);
        }
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSliderLook test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sliderlook.moc"
