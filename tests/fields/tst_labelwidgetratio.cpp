/*
 * Checks the chip's close icon at a scale factor of 2, once by the sizes the icon offers and once
 * by a grabbed pixel. The resource bundle is registered before the test runs, and the host is
 * shown before the ratio is read.
 */
#include "fields/LabelWidget.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

// The close icon at a device pixel ratio of 2: sharp, and in its colour.
class TestLabelWidgetRatio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void closeIconIsRenderedAtTheChipsRatio()
    {
        QWidget host;
        auto *chip = new CLabelWidget(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(chip->devicePixelRatioF(), 2.0);
        chip->setClosenormalblackColor(QColor(0, 0, 255));
        chip->setColorMode(CLabelWidget::LabelWidgetBlack);
        auto *button = chip->findChild<QPushButton *>(QStringLiteral("m_closeBtn"));
        // Drawn at 48 device pixels, not a 24-pixel icon stretched.
        QVERIFY(button->icon().availableSizes().contains(QSize(48, 48)));
        const QImage image = chip->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // Geometry counts logical pixels and the image device pixels: a centre at (50, 12) is read
        // at (100, 24).
        const QPoint centre = button->geometry().center() * 2;
        QCOMPARE(image.pixelColor(centre), QColor(0, 0, 255));
    }
};

int main(int argc, char *argv[])
{
    // Qt reads this while the application is constructed, so it must be set first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestLabelWidgetRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_labelwidgetratio.moc"
