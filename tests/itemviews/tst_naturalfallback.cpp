/*
 * Checks natural string ordering in a process that runs under the C locale. main() installs that
 * locale before the tests start, one test confirms that no numeric collation is available, and a
 * data-driven test then compares pairs in both directions and against the collator-free path.
 */
#include "foundation/Initialization.h"
#include "itemviews/NaturalStringCompare.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

using namespace Tovalin;

// Under a GUI locale whose collation has no numeric mode (the C locale
// compares code units), the natural order comes from our own comparer.
class TestNaturalFallback : public QObject
{
    Q_OBJECT

private slots:
    void usesOwnComparer();
    void naturalOrderStill_data();
    void naturalOrderStill();
};

void TestNaturalFallback::usesOwnComparer()
{
    QVERIFY(!CNaturalStringCompare::HasNumericCollation());
}

void TestNaturalFallback::naturalOrderStill_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("numbers") << "file9" << "file10";
    QTest::newRow("case") << "apple" << "Banana";
    QTest::newRow("CJK") << QString::fromUtf8("通道2") << QString::fromUtf8("通道10");
    QTest::newRow("leading zeros") << "a01" << "a1";
}

void TestNaturalFallback::naturalOrderStill()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QVERIFY(CStandardItemModel::CustomStringCompare(a, b, 0, 0));
    // The swapped call must be false, so a comparer that answers true both ways cannot pass.
    QVERIFY(!CStandardItemModel::CustomStringCompare(b, a, 0, 0));
    QCOMPARE(CNaturalStringCompare::Compare(a, b), CNaturalStringCompare::CompareWithoutCollator(a, b));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must come before qExec(), because the tests depend on the collation of this locale.
    InitGuiLocale(QLocale::c());
    TestNaturalFallback test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_naturalfallback.moc"
