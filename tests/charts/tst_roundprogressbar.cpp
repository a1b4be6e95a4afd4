#include "charts/ProgressFrame.h"
#include "charts/RoundProgressBar.h"
#include "charts/SelfDrawProgressBar.h"

#include "ScaledRun.h"

#include <QtCore/QtMath>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

const QColor kArc(0, 0x80, 0xff);
const QColor kError(232, 17, 35);
const QColor kTrack(200, 200, 200);

// The point on the middle of the ring, clockwise degrees from twelve o'clock.
QPointF onRing(int radius, int width, double clockwise)
{
    const double r = radius - width / 2.0;
    const double rad = qDegreesToRadians(clockwise);
    return QPointF(radius + r * std::sin(rad), radius - r * std::cos(rad));
}

struct Ring
{
    Ring()
    {
        bar.setRoundColor(kArc);
        bar.setRoundErrorColor(kError);
        bar.setBackgroundColor(kTrack);
        bar.resize(100, 100);
    }
    QColor at(double clockwise)
    {
        const QImage image = bar.grab().toImage();
        const QPointF p = onRing(50, bar.ringWidth(), clockwise);
        return pixelAt(image, p.x(), p.y());
    }
    CRoundProgressBar bar{nullptr};
};

} // namespace

class TestRoundProgressBar : public QObject
{
    Q_OBJECT
private slots:
    // Ring
    void label_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("span");
        QTest::newRow("fraction") << 37.5f << "37.50%" << -135.0;
        QTest::newRow("over full") << 150.0f << "150%" << -360.0;
        QTest::newRow("negative") << -5.0f << "-5%" << 0.0;
        QTest::newRow("below a hundredth") << 12.004f << "12%" << double(-(12.004f / 100.0f * 360.0f));
        QTest::newRow("zero") << 0.0f << "0%" << 0.0;
        QTest::newRow("beyond int") << 1e20f << "100000002004087734272%" << -360.0;
    }
    void label()
    {
        QFETCH(float, percent);
        CRoundProgressBar bar(nullptr);
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("0%"));
        bar.setPercentage(percent);
        QFETCH(QString, text);
        QCOMPARE(bar.textLabel()->text(), text);
        QFETCH(double, span);
        QCOMPARE(bar.spanAngle(), span);
    }

    void percentageReadsBackFromTheSpan()
    {
        CRoundProgressBar bar(nullptr);
        bar.setPercentage(37.5f);
        QCOMPARE(bar.getPercentage(), 37.5f);
        bar.setPercentage(150.0f);
        QCOMPARE(bar.getPercentage(), 100.0f);
    }

    void negativeWidthIsIgnored()
    {
        CRoundProgressBar bar(nullptr);
        bar.setWidth(12);
        bar.setWidth(-3);
        QCOMPARE(bar.ringWidth(), 12);
    }

    void arcFillsClockwiseFromTwelve()
    {
        Ring ring;
        ring.bar.setPercentage(37.5f); // to half past four
        QCOMPARE(ring.at(45), kArc);
        QCOMPARE(ring.at(120), kArc);
        QCOMPARE(ring.at(180), kTrack);
        QCOMPARE(ring.at(300), kTrack);
    }

    void startAngleIsClockwiseFromTwelve()
    {
        Ring ring;
        ring.bar.setStartAngle(90);
        ring.bar.setPercentage(25.0f);
        QCOMPARE(ring.at(135), kArc);
        QCOMPARE(ring.at(45), kTrack);
    }

    void fullAndEmpty()
    {
        Ring ring;
        ring.bar.setPercentage(150.0f);
        for (int angle : {10, 90, 180, 270, 350})
            QCOMPARE(ring.at(angle), kArc);
        ring.bar.setPercentage(-5.0f);
        for (int angle : {10, 90, 180, 270, 350})
            QCOMPARE(ring.at(angle), kTrack);
    }

    void urgentDrawsTheCross()
    {
        Ring ring;
        ring.bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ring.bar));
        ring.bar.setPercentage(50.0f);
        ring.bar.setUrgent(true);
        QCOMPARE(ring.at(90), kError);
        QImage image = ring.bar.grab().toImage();
        QCOMPARE(pixelAt(image, 50, 50), kError);
        QCOMPARE(pixelAt(image, 45, 45), kError);
        QVERIFY(!ring.bar.textLabel()->isVisible());

        ring.bar.setMiddlelTextHide(true);
        image = ring.bar.grab().toImage();
        QVERIFY(pixelAt(image, 50, 50) != kError);
        QCOMPARE(ring.at(90), kError);
        QVERIFY(!ring.bar.textLabel()->isVisible());

        ring.bar.setUrgent(false);
        ring.bar.setMiddlelTextHide(false);
        ring.bar.grab();
        QVERIFY(ring.bar.textLabel()->isVisible());
        QCOMPARE(ring.at(90), kArc);
    }

    void wideWidgetKeepsTheRingLeft()
    {
        Ring ring;
        ring.bar.resize(100, 60);
        ring.bar.setPercentage(100.0f);
        const QImage image = ring.bar.grab().toImage();
        QCOMPARE(pixelAt(image, 30, 2), kArc);      // top of a 60 px ring
        QCOMPARE(pixelAt(image, 3, 30), kArc);      // its left side
        QCOMPARE(pixelAt(image, 30, 57), kArc);     // its bottom
        QVERIFY(pixelAt(image, 80, 30) != kArc && pixelAt(image, 80, 30) != kTrack);
        QVERIFY(qAbs(ring.bar.textLabel()->geometry().center().x() - 50) <= 1);
        QVERIFY(qAbs(ring.bar.textLabel()->geometry().center().y() - 30) <= 1);
    }

    void flatEnds()
    {
        Ring ring;
        ring.bar.setPercentage(25.0f);
        // A round cap reaches back past twelve o'clock; a flat end does not.
        QCOMPARE(ring.at(-3), kArc);
        ring.bar.setNoneRadius(true);
        QCOMPARE(ring.at(-3), kTrack);
        QCOMPARE(ring.at(4), kArc);
    }

    // Gradient state bar
    void stateBarCoversPastTheValue_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("coverFrom");
        QTest::newRow("half") << 50u << 112;
        QTest::newRow("a tenth") << 10u << 22;
        QTest::newRow("over full") << 250u << 224;
        QTest::newRow("zero") << 0u << 224;
    }
    void stateBarCoversPastTheValue()
    {
        QFETCH(uint, value);
        QFETCH(int, coverFrom);
        CSelfDrawProgressBar bar;
        QCOMPARE(bar.GetFrame()->size(), QSize(224, 20));
        bar.GetFrame()->SetBackGroundColor(Qt::white);
        bar.SetGradientParams({{0.0, QColor(0, 255, 0)}, {1.0, QColor(255, 0, 0)}, {1.0, QColor(0, 255, 0)}});
        bar.UpdateStateMonitor(value);
        QCOMPARE(bar.GetFrame()->GetValue(), int(qMin(value, 100u)));
        const QImage image = bar.GetFrame()->grab().toImage();
        // The later stop at the same place replaced the red one: all green.
        QCOMPARE(pixelAt(image, coverFrom - 1, 10), QColor(0, 255, 0));
        for (int x = coverFrom; x < 224; x += 13)
            QCOMPARE(pixelAt(image, x, 10), QColor(Qt::white));
    }

    void emptyStopsLeaveBlackToWhite()
    {
        CSelfDrawProgressBar bar;
        bar.SetGradientParams({});
        const QImage image = bar.GetFrame()->grab().toImage();
        QVERIFY(pixelAt(image, 0, 0).lightness() < 20);
        QVERIFY(pixelAt(image, 223, 19).lightness() > 235);
    }
};

TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestRoundProgressBar)
#include "tst_roundprogressbar.moc"
