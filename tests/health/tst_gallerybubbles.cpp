// The popover page shows its twelve bubbles tinted on the white page, in the
// brand's tint, also after the brand changes.
#include "GalleryWindow.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "dialogs/PopoverDialog.h"
#include "foundation/StyleSheetManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

// Runs the same check twice, once with the brand the gallery starts with and once after a switch
// to green. The page is found by its title, then every bubble standing visibly in it is checked in
// two ways: the background colour it reports and the pixels it paints. The brand is set before the
// page is shown and before the expected tint is looked up, so both sides of the comparison belong
// to the same brand.
class TestGalleryBubbles : public QObject
{
    Q_OBJECT
private slots:
    void bubblesTinted_data()
    {
        QTest::addColumn<QColor>("brand");
        // An invalid colour stands for "leave the brand alone": the test then skips setBrand.
        QTest::newRow("default brand") << QColor();
        QTest::newRow("green brand") << QColor(QStringLiteral("#0aa36b"));
    }
    void bubblesTinted()
    {
        QFETCH(QColor, brand);
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int index = -1;
        for (int i = 0; i < window.pageCount(); ++i) {
            if (window.pageTitle(i) == QLatin1String("Popovers"))
                index = i;
        }
        QVERIFY(index >= 0);
        if (brand.isValid())
            window.setBrand(brand);
        window.showPage(index);
        QApplication::processEvents();
        QWidget *page = window.page(index);
        const QList<Tovalin::CPopoverDialog *> bubbles = page->findChildren<Tovalin::CPopoverDialog *>();
        QVERIFY(bubbles.size() >= 12);
        const QColor tint(Tovalin::TransStyleSheetMark(QStringLiteral("neutral-f+brand5"), false));
        // On a white tint the comparisons below could not tell a tinted bubble from a plain one.
        QVERIFY(tint != QColor(Qt::white));
        int shown = 0;
        for (Tovalin::CPopoverDialog *bubble : bubbles) {
            // Hidden bubbles and those that are windows of their own are not counted, so the page
            // may own more than twelve while exactly twelve must show.
            if (!bubble->isVisible() || bubble->isWindow())
                continue;
            ++shown;
            QCOMPARE(bubble->backGroundColor(), tint);
            // Beside the label, inside the bubble.
            const QImage image = Tovalin::Test::grabbed(bubble);
            QVERIFY2(Tovalin::Test::holdsColor(image, QRect(image.width() / 2 - 2, 0, 4, image.height()), tint, 6),
                     qPrintable(QStringLiteral("bubble %1 is not tinted").arg(bubble->objectName())));
        }
        QCOMPARE(shown, 12);
    }
};

QTEST_MAIN(TestGalleryBubbles)
#include "tst_gallerybubbles.moc"
