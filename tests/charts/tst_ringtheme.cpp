// The progress ring under the sample theme: its percentage stands inside
// the ring's hole.
#include "charts/RoundProgressBar.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace Tovalin;

class TestRingTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Test::applySampleTheme());
    }

    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    void percentageStandsInsideTheHole_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("ringWidth");
        QTest::addColumn<float>("percentage");
        QTest::newRow("72, two decimals") << 72 << 8 << 37.5f;
        QTest::newRow("72, full") << 72 << 8 << 100.0f;
        QTest::newRow("72, thin ring") << 72 << 4 << 55.0f;
    }
    void percentageStandsInsideTheHole()
    {
        QFETCH(int, side);
        QFETCH(int, ringWidth);
        QFETCH(float, percentage);
        CRoundProgressBar ring(nullptr);
        ring.setFixedSize(side, side);
        ring.setWidth(ringWidth);
        ring.setPercentage(percentage);
        ring.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ring));
        const QLabel *label = ring.textLabel();
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        const int hole = side - 2 * ringWidth;
        QVERIFY2(textWidth <= hole - 4, qPrintable(QStringLiteral("%1 is %2 wide in a hole of %3")
                                                      .arg(label->text()).arg(textWidth).arg(hole)));
        // And centred in it.
        QVERIFY(qAbs(label->geometry().center().x() - side / 2) <= 1);
        QVERIFY(qAbs(label->geometry().center().y() - side / 2) <= 1);
    }
};

QTEST_MAIN(TestRingTheme)
#include "tst_ringtheme.moc"
