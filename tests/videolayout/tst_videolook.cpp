#include "charts/Slider.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "videolayout/VolumeButton.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyleOptionSlider>

using namespace Tovalin;

namespace {

const QColor kBrand(0xe7, 0x25, 0x28);

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

QRect handleRect(CSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

} // namespace

// The play-window pop-ups under the README's set-up of the sample theme.
class TestVideoLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Test::applySampleTheme(kBrand));
    }
    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        UninitResource();
    }

    void volumePopup_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }

    // Dark like the strip it opens from, with a round brand handle over a
    // brand fill; grey while the sound is off.
    void volumePopup()
    {
        QFETCH(bool, sound);
        QWidget window;
        auto *button = new CVolumeButton(&window);
        auto *popupFrame = button->findChild<QFrame *>(QStringLiteral("CVolumeWidgetUi"));
        QVERIFY(popupFrame);
        QWidget &popup = *popupFrame;
        auto *slider = popup.findChild<CSlider *>();
        QVERIFY(slider);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setEnabled(sound);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QImage image = popup.grab().toImage();
        QVERIFY(qGray(image.pixel(2, image.height() / 2)) < 80);

        const QRect handle = handleRect(slider).translated(slider->mapTo(&popup, QPoint(0, 0)));
        const QColor centre = image.pixelColor(handle.center());
        QCOMPARE(near(centre, kBrand), sound);
        QVERIFY(qAbs(centre.red() - centre.green()) > 60 || !sound);
        // The groove below the handle: the volume filled so far.
        const QPoint fill(handle.center().x(), (handle.bottom() + slider->mapTo(&popup, QPoint(0, slider->height())).y()) / 2);
        QCOMPARE(near(image.pixelColor(fill), kBrand), sound);
    }
};

QTEST_MAIN(TestVideoLook)
#include "tst_videolook.moc"
