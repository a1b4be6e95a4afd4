// The sample theme must apply without a single Qt complaint: every gallery
// page is shown in both reading directions under the full style sheet, and
// every image the sheet names must exist in the bundle.
#include "GalleryWindow.h"
#include "common/TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

class TestThemeCleanliness : public QObject
{
    Q_OBJECT
private slots:
    void everyPageShowsWithoutWarnings_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left-to-right") << false;
        QTest::newRow("right-to-left") << true;
    }
    void everyPageShowsWithoutWarnings()
    {
        QFETCH(bool, rightToLeft);
        Tovalin::Test::WarningCollector warnings;
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.setRightToLeft(rightToLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.pageCount() > 0);
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            QApplication::processEvents();
            QVERIFY(!window.grab().isNull());
        }
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QVERIFY(window.pageListShowsEveryTitle());
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join(QLatin1Char('\n'))));
    }

    void everyImageOfTheStyleSheetExists()
    {
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        const QString sheet = qApp->styleSheet();
        QVERIFY(!sheet.isEmpty());
        QStringList missing;
        const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
        auto it = url.globalMatch(sheet);
        while (it.hasNext()) {
            const QString path = it.next().captured(1).trimmed();
            if (!QFile::exists(path))
                missing << path;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestThemeCleanliness)
#include "tst_themecleanliness.moc"
