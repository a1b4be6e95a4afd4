/*
 * Checks that a loader reached before the bundle is registered falls back to Segoe UI at 10 points
 * and stays with it after the font file appears.
 */
#include "foundation/IconFontLoader.h"

#include "common/TestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>

using namespace Tovalin;

// The font is read once, when the loader is first reached.
class TestIconFontFallback : public QObject
{
    Q_OBJECT
private slots:
    void reachedBeforeTheBundleKeepsTheFallback();
};

void TestIconFontFallback::reachedBeforeTheBundleKeepsTheFallback()
{
    // Nothing may reach the loader before this call, since the shared instance keeps the font it
    // read first.
    const QFont before = CIconFontLoader::Instance().GetIconFont();
    QCOMPARE(before.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(before.pointSize(), 10);
    QVERIFY(!before.italic());

    QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    QVERIFY(QFile::exists(QStringLiteral(":/Quellex/Public/Images/Quellex.ttf")));
    QCOMPARE(CIconFontLoader::Instance().GetIconFont().family(), QStringLiteral("Segoe UI"));
    // Succeeds only if nothing still refers to the bundle.
    QVERIFY(QResource::unregisterResource(Test::sampleBundlePath()));
}

QTEST_MAIN(TestIconFontFallback)
#include "tst_iconfontfallback.moc"
