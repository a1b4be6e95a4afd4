/*
 * Applies the sample theme once for the whole run and checks what it does to real widgets: colours
 * stored in the shared style property, a label colour, and pixels grabbed from shown windows. The
 * theme is set before the first test and cleared after the last one, so the tests rely on it
 * without setting it themselves. Pixel tests wait for the window to be exposed, then compare the
 * grab with a theme colour, with a second widget or with a reference drawing of the same text.
 */
#include "charts/RankSlider.h"
#include "charts/SliderLineEdit.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "foundation/StyleProperty.h"
#include "widgets/LineEdit.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

using namespace Tovalin;

namespace {

// The box of the pixels inside a 2-pixel rim that are darker than a border.
QRect inkOf(const QImage &image)
{
    // A null rectangle united with another gives the other, so the first dark pixel starts the
    // box. Dark pixels at (5, 8) and (20, 12) give a box 16 wide and 5 high; with no dark pixel
    // the width stays 0.
    QRect ink;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixelColor(x, y).lightness() < 176)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// The sample bundle's rules for the sliders, under the whole theme.
class TestSliderTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // When a check fails in initTestCase(), QtTest skips the test functions, so they do not
        // run without a theme.
        QVERIFY(Test::applySampleTheme());
    }

    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    void handleColoursComeFromTheTheme()
    {
        const CStyleProperty &property = CStyleProperty::Instance();
        // A default-built QColor is invalid, so these checks fail for a colour that nothing has
        // assigned.
        QVERIFY(property.m_SliderHandleBorderColor.isValid());
        QVERIFY(property.m_SliderHandlebackColor.isValid());
        QVERIFY(property.m_SliderHandleCenterColor.isValid());
        QVERIFY(property.m_ScaleSliderLineColor.isValid());
        QVERIFY(property.m_DoubleSilderPageColor.isValid());
    }

    void rankLabelColour()
    {
        CRankSlider slider(Qt::Horizontal, nullptr);
        // Style sheet properties reach a widget when it is polished, which normally happens at its
        // first show. This slider is not shown, so polishing is asked for.
        slider.ensurePolished();
        QVERIFY(slider.GetTextColor().isValid());
        QVERIFY(slider.GetTextColor() != QColor(71, 71, 71));
    }

    // The rank slider's own groove and handle wear the theme: a brand handle
    // and brand fill up to it, not the style's grey box.
    void rankHandleIsThemed_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("horizontal") << int(Qt::Horizontal);
        QTest::newRow("vertical") << int(Qt::Vertical);
    }
    void rankHandleIsThemed()
    {
        QFETCH(int, orientation);
        CRankSlider slider(Qt::Orientation(orientation), nullptr);
        slider.setRange(0, 100);
        slider.SetTickStrings({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")});
        // The middle value puts the handle midway, so its place is the same whether the style
        // counts from the top or the bottom.
        slider.setValue(50);
        slider.resize(orientation == Qt::Horizontal ? QSize(300, 44) : QSize(80, 300));
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QApplication::processEvents();
        const QImage image = slider.grab().toImage();
        // initStyleOption() is protected, so the option is filled by hand. initFrom() covers just
        // the general widget state; without range and position the style would place the handle
        // for other values.
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.value();
        option.sliderValue = slider.value();
        const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                                            &slider);
        QVERIFY(!handle.isEmpty());
        const QColor brand = CStyleProperty::Instance().m_SliderHandlebackColor;
        QVERIFY(brand.isValid());
        // The handle's rectangle is in logical pixels and the grab in device pixels, hence the
        // factor.
        const QColor centre = image.pixelColor(handle.center() * image.devicePixelRatio());
        // The three channel differences are added up, leaving room for slight shading: differences
        // of 8, 6 and 10 make 24 and pass.
        QVERIFY2(qAbs(centre.red() - brand.red()) + qAbs(centre.green() - brand.green())
                         + qAbs(centre.blue() - brand.blue())
                     < 30,
                 qPrintable(centre.name()));
    }

    void dangerBorder()
    {
        QWidget window;
        auto *plain = new CLineEdit(&window);
        auto *danger = new CLineEdit(&window);
        // The name is set before the window is shown, so a style sheet rule that selects by object
        // name already matches when the edit is polished. The two edits have the same size, which
        // makes the pixels below comparable.
        danger->setObjectName(QStringLiteral("m_danger_border"));
        plain->setGeometry(10, 10, 65, 35);
        danger->setGeometry(10, 60, 65, 35);
        window.resize(100, 110);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage a = plain->grab().toImage();
        const QImage b = danger->grab().toImage();
        // The left border, halfway down.
        QVERIFY(a.pixelColor(0, a.height() / 2) != b.pixelColor(0, b.height() / 2));
    }

    // Every number of the range shows whole in the edit beside the slider:
    // the ink of the widest one is as wide as its text.
    void sliderNumberShowsWhole_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("two digits") << 0 << 99 << 30;
        QTest::newRow("three digits") << 0 << 100 << 100;
        QTest::newRow("negative") << -99 << 99 << -99;
        // The longer numbers test whether the edit grows with the range: five digits need more
        // room than two.
        QTest::newRow("five digits") << 0 << 65535 << 65535;
    }
    void sliderNumberShowsWhole()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        CSliderLineEdit frame;
        // The range goes first. SetValue() clamps to the current range, so under the initial 0 ...
        // 99 a value of 65535 would end as 99.
        frame.SetRange(minimum, maximum);
        frame.SetValue(value);
        frame.resize(300, 30);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto *edit = frame.findChild<CLineEdit *>(QStringLiteral("lineEdit"));
        QVERIFY(edit);
        QVERIFY(edit->width() >= 35);
        // The same text drawn with room to spare, in the edit's font and colour.
        const QString text = QString::number(value);
        QImage room(edit->fontMetrics().horizontalAdvance(text) + 40, edit->height(), QImage::Format_ARGB32);
        room.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&room);
            painter.setFont(edit->font());
            painter.setPen(edit->palette().color(QPalette::Text));
            painter.drawText(room.rect(), Qt::AlignCenter, text);
        }
        const QRect whole = inkOf(room);
        const QRect shown = inkOf(edit->grab().toImage());
        // Ink narrower than the reference means cut digits. Ink starting at x = 2, the first
        // column scanned, would touch the rim and may go on beneath it, so it is refused too.
        QVERIFY2(shown.width() >= whole.width() && shown.left() > 2,
                 qPrintable(QStringLiteral("ink %1 of %2").arg(shown.width()).arg(whole.width())));
    }
};

QTEST_MAIN(TestSliderTheme)
#include "tst_slidertheme.moc"
