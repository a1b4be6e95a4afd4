// The gallery fits a 1366 x 768 laptop screen: the window opens at most
// 1280 x 720 and can be made smaller, and at its opening size no page, in
// either reading direction, is wider than the room beside the page list
// (pages scroll down, never sideways).
#include "GalleryWindow.h"
#include "common/TestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>

class TestGalleryFit : public QObject
{
    Q_OBJECT
private slots:
    void windowOpensWithinALaptopScreen()
    {
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.width() <= 1280 && window.height() <= 720,
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
        // Every page has been shown once: none may push the window wider or taller.
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            QApplication::processEvents();
        }
        QVERIFY(window.width() <= 1280 && window.height() <= 720);
        window.resize(800, 480);
        QApplication::processEvents();
        QCOMPARE(window.size(), QSize(800, 480));
    }

    void noPageScrollsSideways_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left-to-right") << false;
        QTest::newRow("right-to-left") << true;
    }
    void noPageScrollsSideways()
    {
        QFETCH(bool, rightToLeft);
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.setRightToLeft(rightToLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList wide;
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget *page = window.page(i);
            QVERIFY(page);
            auto *scroll = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
            QVERIFY(scroll);
            const int room = scroll->viewport()->width();
            if (page->width() > room)
                wide << QStringLiteral("%1: %2 wide, %3 of room").arg(window.pageTitle(i)).arg(page->width()).arg(room);
        }
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestGalleryFit)
#include "tst_galleryfit.moc"
