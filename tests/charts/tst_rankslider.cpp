#include "charts/RankSlider.h"
#include "widgets/ToolTip.h"

#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// Both rank signals in the order they arrive.
struct RankRecorder
{
    explicit RankRecorder(CRankSlider *slider)
    {
        QObject::connect(slider, QOverload<int>::of(&CRankSlider::SignalRankChanged), slider,
                         [this](int rank) { events << QString::number(rank); });
        QObject::connect(slider, QOverload<QString>::of(&CRankSlider::SignalRankChanged), slider,
                         [this](const QString &text) { events << text; });
    }
    QStringList events;
};

void releaseAt(QSlider *slider, int value)
{
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

} // namespace

class TestRankSlider : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        CRankSlider slider;
        QCOMPARE(slider.orientation(), Qt::Vertical);
        QCOMPARE(slider.minimumSize(), QSize(22, 22));
        QCOMPARE(slider.GetTextColor(), QColor(71, 71, 71));
        QCOMPARE(slider.property("m_colorText").value<QColor>(), QColor(71, 71, 71));
        QCOMPARE(slider.GetCurTickString(), QString());
    }

    void selectingStops()
    {
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.setRange(0, 99);
        RankRecorder recorder(&slider);
        QSignalSpy changed(&slider, &QSlider::valueChanged);
        slider.SetTickStrings({"A", "B", "C"});
        QCOMPARE(slider.tickPosition(), QSlider::TicksBelow);
        QCOMPARE(recorder.events, QStringList()); // stop 0 is already current
        QCOMPARE(slider.GetCurTickString(), QStringLiteral("A"));

        slider.OnSetRankValue(2);
        QCOMPARE(slider.value(), 99);
        QCOMPARE(recorder.events, QStringList({"2", "C"}));
        slider.OnSetRankValue(2);
        slider.OnSetRankValue(3);
        slider.OnSetRankValue(-1);
        QCOMPARE(recorder.events, QStringList({"2", "C"}));
        slider.OnSetRankValue(1);
        QCOMPARE(slider.value(), 49);
        QCOMPARE(slider.GetCurTickString(), QStringLiteral("B"));
        QCOMPARE(changed.count(), 0); // stops are taken silently
    }

    void releaseSnapsToNearestStop_data()
    {
        QTest::addColumn<int>("released");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("near the middle") << 60 << 49 << QStringList({"1", "B"});
        QTest::newRow("halfway goes up") << 74 << 99 << QStringList({"2", "C"});
        QTest::newRow("stays on the first stop") << 20 << 0 << QStringList();
    }

    void releaseSnapsToNearestStop()
    {
        QFETCH(int, released);
        QFETCH(int, value);
        QFETCH(QStringList, events);
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.setRange(0, 99);
        slider.SetTickStrings({"A", "B", "C"});
        RankRecorder recorder(&slider);
        releaseAt(&slider, released);
        QCOMPARE(slider.value(), value);
        QCOMPARE(recorder.events, events);
    }

    void hostValueSnaps()
    {
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.setRange(0, 99);
        slider.SetTickStrings({"A", "B", "C"});
        RankRecorder recorder(&slider);
        slider.setValue(90);
        QCOMPARE(slider.value(), 99);
        QCOMPARE(recorder.events, QStringList({"2", "C"}));
    }

    void tooFewStringsAreRefused()
    {
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.setRange(0, 99);
        slider.SetTickStrings({"A"});
        QCOMPARE(slider.tickPosition(), QSlider::NoTicks);
        slider.setValue(30);
        QCOMPARE(slider.value(), 30); // no stops, no snapping
        slider.SetTickStrings({"A", "B"});
        slider.SetTickStrings({"X"});
        slider.setValue(40);
        QCOMPARE(slider.value(), 0); // stops at 0 and 99 from the earlier list
        slider.OnSetRankValue(1);
        QCOMPARE(slider.value(), 99);
        QCOMPARE(slider.GetCurTickString(), QStringLiteral("B"));
    }

    void toolTipNamesTheNearestStop()
    {
        CToolTip::hideTipImmediately();
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.resize(240, 40);
        slider.setRange(0, 99);
        slider.SetTickStrings({"Low", "Medium", "High"});
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QCursor::setPos(slider.mapToGlobal(QPoint(120, 20)));
        QMetaObject::invokeMethod(&slider, "OnShowToolTip", Q_ARG(int, 60));
        QVERIFY(!CToolTip::isVisible()); // switched off by default
        slider.SetToolTipVisible(true);
        QMetaObject::invokeMethod(&slider, "OnShowToolTip", Q_ARG(int, 60));
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("Medium"));
        CToolTip::hideTipImmediately();
        QCursor::setPos(slider.mapToGlobal(QPoint(120, 100))); // off the slider
        QMetaObject::invokeMethod(&slider, "OnShowToolTip", Q_ARG(int, 90));
        QVERIFY(!CToolTip::isVisible());
    }

    void labelsNeedThreeStringsAndTextBelow()
    {
        CRankSlider slider(Qt::Horizontal, nullptr);
        slider.resize(240, 50);
        slider.setRange(0, 99);
        slider.SetTextColor(QColor(255, 0, 0));
        auto redPixels = [&slider] {
            QImage image(slider.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            slider.render(&image);
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
                }
            return count;
        };
        slider.SetTickStrings({"AAA", "BBB", "CCC"});
        QCOMPARE(redPixels(), 0); // no text position yet
        slider.SetTextPosition(CRankSlider::TextBelow);
        QVERIFY(redPixels() > 0);
        slider.SetTickStrings({"AAA", "BBB"});
        QCOMPARE(redPixels(), 0);
    }
};

QTEST_MAIN(TestRankSlider)
#include "tst_rankslider.moc"
