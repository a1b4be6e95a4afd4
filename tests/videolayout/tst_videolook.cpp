/*
 * Renders the volume pop-up and its mute button under a theme and judges them by their pixels.
 * Both tests reach the pop-up through a CVolumeButton, by object name, and show it before grabbing
 * an image. One looks for the brand colour on the slider's handle and fill, the other counts light
 * pixels to see which way the speaker glyph faces. The theme is set for the whole run, and the
 * glyph test applies its own variant for each row.
 */
#include "Button/IconToolButton.h"
#include "charts/Slider.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "videolayout/VolumeButton.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyleOptionSlider>

using namespace Tovalin;

namespace {

// Passed to the theme and later compared with the rendered pixels, so both sides of the check
// share one value.
const QColor kBrand(0xe7, 0x25, 0x28);

// Allows each channel to differ by up to 11, because shading and smoothing can shift a painted
// colour slightly.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// Asks the style where it puts the handle, so the test follows the theme's metrics instead of
// assuming them. The rectangle is in the slider's own coordinates.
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
        // A failure in initTestCase keeps Qt Test from running the test functions, so none runs
        // without the theme.
        QVERIFY(Test::applySampleTheme(kBrand));
    }
    void cleanupTestCase()
    {
        Test::clearSampleTheme();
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
        // The middle of the range leaves a stretch of filled groove between the handle and the
        // slider's lower end, which the last check samples.
        slider->setValue(50);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // After the theme's sound glyphs, whose refresh sets the slider's state.
        slider->setEnabled(sound);
        const QImage image = popup.grab().toImage();
        // Sampled 2 pixels from the left edge at half height, to hit the backdrop and not the
        // slider.
        QVERIFY(qGray(image.pixel(2, image.height() / 2)) < 80);

        // The image shows the whole pop-up, so the handle has to be moved from slider to pop-up
        // coordinates before pixels are read.
        const QRect handle = handleRect(slider).translated(slider->mapTo(&popup, QPoint(0, 0)));
        const QColor centre = image.pixelColor(handle.center());
        // Works in both directions: with sound off, a handle that still shows the brand colour
        // fails too.
        QCOMPARE(near(centre, kBrand), sound);
        QVERIFY(qAbs(centre.red() - centre.green()) > 60 || !sound);
        // The groove below the handle: the volume filled so far.
        const QPoint fill(handle.center().x(), (handle.bottom() + slider->mapTo(&popup, QPoint(0, slider->height())).y()) / 2);
        QCOMPARE(near(image.pixelColor(fill), kBrand), sound);
    }

    void muteButtonGlyph_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("on, left to right") << true << false;
        QTest::newRow("off, left to right") << false << false;
        QTest::newRow("on, right to left") << true << true;
        QTest::newRow("off, right to left") << false << true;
    }
    // The mute button shows the theme's light speaker glyph over its dark
    // backdrop, the speaker's body on the reading side it starts from; the
    // volume button takes the same glyphs.
    void muteButtonGlyph()
    {
        QFETCH(bool, sound);
        QFETCH(bool, rightToLeft);
        // Each row applies its own theme and reading direction, so the rows do not depend on their
        // order.
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        {
            QWidget window;
            auto *button = new CVolumeButton(&window);
            auto *popup = button->findChild<QFrame *>(QStringLiteral("CVolumeWidgetUi"));
            QVERIFY(popup);
            auto *mute = popup->findChild<CIconToolButton *>(QStringLiteral("m_pVolumnBtn"));
            QVERIFY(mute);
            sound ? button->OpenSound() : button->CloseSound();
            popup->show();
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            QVERIFY(!mute->icon().isNull());
            // The window itself is never shown, so the button is polished explicitly before its
            // themed icons are read.
            button->ensurePolished();
            QVERIFY(!button->GetOpenSoundIcon().isNull());
            QVERIFY(!button->GetCloseSoundIcon().isNull());
            // QIcon has no equality operator; copies of one icon share their cache key, which
            // makes it a usable identity check.
            QCOMPARE(button->icon().cacheKey(), (sound ? button->GetOpenSoundIcon() : button->GetCloseSoundIcon()).cacheKey());

            const QImage image = Test::grabbed(mute);
            int start = 0, end = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Only light pixels count as glyph; the dark backdrop stays below 200.
                    if (qGray(image.pixel(x, y)) < 200)
                        continue;
                    // Left to right, the left half counts as start; right to left, a pixel in the
                    // right half gives false != true and counts as start as well.
                    const bool leftHalf = x < image.width() / 2;
                    (leftHalf != rightToLeft ? start : end) += 1;
                }
            }
            // Checked first, so that an empty button is not reported as a speaker facing the wrong
            // way.
            QVERIFY2(start + end > 20, "no light glyph on the mute button");
            QVERIFY2(start > end, "the speaker faces the wrong way");
        }
        // Restores left to right once the block above has destroyed the window and its button.
        QVERIFY(Test::applyReadmeTheme(kBrand, false));
    }
};

QTEST_MAIN(TestVideoLook)
#include "tst_videolook.moc"
