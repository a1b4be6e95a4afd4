// Registering a theme bundle end to end: the recoloured copy that replaces
// the file, every failure path, and the library-wide GUI settings.
#include "foundation/Initialization.h"
#include "foundation/StyleProperty.h"
#include "foundation/StyleSheetManager.h"

#include "common/TestSupport.h"

#include <QtCore/QDirIterator>
#include <QtCore/QResource>
#include <QtCore/QTextCodec>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// Reads a resource with a QFile that is gone when the call returns: an open
// resource file keeps Qt from letting go of its bundle.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    // The marker text keeps an absent file apart from an empty one, so a test can assert that a
    // bundle is gone.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Reads a file from the test data on disk, to compare with what the bundle delivers. A file that
// cannot be opened gives an empty array.
QByteArray readSource(const QString &relative)
{
    QFile file(Tovalin::Test::dataPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the colour map a host passes in. An empty string leaves its mark out altogether, so
// colors(QString()) is an empty map and not one with invalid colours.
QMap<QString, QColor> colors(const QString &brand, const QString &neutral = QString())
{
    QMap<QString, QColor> map;
    if (!brand.isEmpty())
        map.insert(QStringLiteral("brand"), QColor(brand));
    if (!neutral.isEmpty())
        map.insert(QStringLiteral("neutral"), QColor(neutral));
    return map;
}

// Several fixture bundles hold a file at this same path, so its content tells which bundle is
// registered and whether it was recoloured.
const QString kColourText = QStringLiteral(":/data/colour.txt");

} // namespace

// The settings, mark table and registration under test belong to the whole process and outlive a
// single test. Qt Test runs the slots in the order declared here, and the first ones rely on it:
// the defaults must be seen before anything is set, and missing marks before any colour is stored.
class TestInitResource : public QObject
{
    Q_OBJECT
private slots:
    void guiSettingsStartFromTheSystem();
    void guiSettingsAreKept();
    void uninitWithoutCopyFails();
    void missingMarksRewriteToBlack();
    void rewriteToTheThemeColours_data();
    void rewriteToTheThemeColours();
    void unregistrableBundleFails_data();
    void unregistrableBundleFails();
    void noStyleSheetFolderKeepsTheFileUntilTheNextCall();
    void compressedEntryStaysAsItIs();
    void rightToLeftMirrorsTheJoinedSheet();
    void initResourceIsInitWithoutColours();
    void sampleBundleIsRecolouredEverywhere();
    void recolouringAgainGivesTheNewColours();
    void copyInUseIsKept();
    void switchingBundlesReadsEachTable();

    // Runs after each test and each data row, so a check that fails halfway leaves no copy behind
    // for the next one. The result is ignored because false is normal here: most tests have
    // already dropped their copy.
    void cleanup() { UninitResource(); }
};

void TestInitResource::guiSettingsStartFromTheSystem()
{
    QCOMPARE(GetReadDirection(), ReadLeftToRight);
    // The numeric value is pinned as well as the name, so renumbering the enumeration would be
    // noticed.
    QCOMPARE(int(GetReadDirection()), 1);
    QCOMPARE(GetGuiLocale(), QLocale::system());
    QCOMPARE(GetGuiTextCodec(), QTextCodec::codecForLocale());
}

void TestInitResource::guiSettingsAreKept()
{
    InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(GetGuiLocale().name(), QStringLiteral("de_DE"));
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    InitGuiTextCodec(gbk);
    QCOMPARE(GetGuiTextCodec(), gbk);
    // A null codec is stored as null and not replaced by the locale's codec.
    InitGuiTextCodec(nullptr);
    QCOMPARE(GetGuiTextCodec(), static_cast<QTextCodec *>(nullptr));
    SetReadDirection(ReadRightToLeft);
    QCOMPARE(GetReadDirection(), ReadRightToLeft);
    // The settings are library-wide, so the values found at the start are put back for the tests
    // that follow.
    SetReadDirection(ReadLeftToRight);
    InitGuiLocale(QLocale::system());
    InitGuiTextCodec(QTextCodec::codecForLocale());
}

void TestInitResource::uninitWithoutCopyFails()
{
    QVERIFY(!UninitResource());
}

void TestInitResource::missingMarksRewriteToBlack()
{
    // Runs before any test stores a brand or neutral mark: both are invalid,
    // so the brand texts turn black (and the light one dark grey) while the
    // neutral default stays.
    QString sheet;
    // An empty colour map is valid input: the call succeeds and takes the colours from the mark
    // table alone.
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOBRAND), {}, sheet, false));
    QCOMPARE(sheet, QStringLiteral("QLabel { color: red; }\n"));
    QCOMPARE(readResource(kColourText), QByteArray("brand #000000 light #333333 dark #000000 neutral #000000\n"));
    QVERIFY(UninitResource());
    // The first call dropped the copy, so a second one finds nothing and reports false.
    QVERIFY(!UninitResource());
    QCOMPARE(readResource(kColourText), QByteArray("<missing>")); // the file registration went with the copy
}

void TestInitResource::rewriteToTheThemeColours_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("neutral");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("brand and neutral")
        << "#112233" << "#445566" << QByteArray("brand #112233 light #414e5c dark #0f1f2e neutral #445566 lower #e72528\n");
    // Black is also the neutral text before the rewrite. If the neutral replacement ran over bytes
    // already recoloured, the brand would end up as #445566.
    QTest::newRow("black brand untouched by neutral")
        << "#000000" << "#445566" << QByteArray("brand #000000 light #333333 dark #000000 neutral #445566 lower #e72528\n");
    QTest::newRow("default brand in lower case")
        << "#E72528" << "#000000" << QByteArray("brand #e72528 light #ec5153 dark #d02124 neutral #000000 lower #e72528\n");
}

void TestInitResource::rewriteToTheThemeColours()
{
    QFETCH(QString, brand);
    QFETCH(QString, neutral);
    QFETCH(QByteArray, expected);
    QString sheet = QStringLiteral("untouched");
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOLIBRARY), colors(brand, neutral), sheet, false));
    // The placeholder text must be gone: success with nothing to join clears the sheet, whereas a
    // failed call leaves it alone.
    QVERIFY(sheet.isEmpty()); // no folder for the library is no failure
    QCOMPARE(GetMarkColor(QStringLiteral("brand")), QColor(brand));
    // This mark is not in the map passed in, so it has to come from the bundle's own table.
    QCOMPARE(GetMarkColor(QStringLiteral("nolibrary")), QColor(QStringLiteral("#abcdef")));
    QCOMPARE(readResource(kColourText), expected);
    const QByteArray original = readSource(QStringLiteral("bundles/nolibrary/data/colour.txt"));
    // Each colour is swapped for a text of equal length, such as #E72528 for #112233, so the entry
    // keeps its size.
    QCOMPARE(readResource(kColourText).size(), original.size());
    QVERIFY(UninitResource());
}

// The rows cover a file that exists but is no bundle, a path without a file, and no path at all.
void TestInitResource::unregistrableBundleFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("not a bundle") << QStringLiteral(TOVALIN_FIXTURE_NOT_A_BUNDLE);
    QTest::newRow("missing file") << QStringLiteral(TOVALIN_FIXTURE_NOT_A_BUNDLE ".missing");
    QTest::newRow("empty path") << QString();
}

// Registers a good bundle first and then tries a bad path. The failed call leaves the sheet and
// the mark table as they were, yet the earlier copy is already dropped, so a caller cannot count
// on the old theme still being registered after a failure.
void TestInitResource::unregistrableBundleFails()
{
    QFETCH(QString, path);
    QString sheet;
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOLIBRARY), colors("#010203"), sheet, false));
    QVERIFY(readResource(kColourText).contains("#010203"));
    // Holds a copy of the table, so the later comparison is with the state before the failed call.
    const auto marks = CStyleSheetManager::Instance().markColors();

    sheet = QStringLiteral("untouched");
    QVERIFY(!InitResourceWithMark(path, colors("#040506"), sheet, false));
    QCOMPARE(sheet, QStringLiteral("untouched"));
    QCOMPARE(CStyleSheetManager::Instance().markColors(), marks); // tables untouched
    QCOMPARE(readResource(kColourText), QByteArray("<missing>")); // the earlier copy is gone
    QVERIFY(!UninitResource());
}

// Unlike a bundle that merely lacks the library's folder, one without the style sheet folder makes
// the call fail. That failure is not a rollback: colours and registration stay.
void TestInitResource::noStyleSheetFolderKeepsTheFileUntilTheNextCall()
{
    QString sheet = QStringLiteral("untouched");
    QMap<QString, QColor> map = colors("#0000ff");
    map.insert(QStringLiteral("hostMark"), QColor(1, 2, 3));
    QVERIFY(!InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOQSS), map, sheet, false));
    QCOMPARE(sheet, QStringLiteral("untouched"));
    // The mark table and the host's colours are in; the file stays registered
    // as it is, without a rewrite.
    QCOMPARE(GetMarkColor(QStringLiteral("noqss")), QColor(QStringLiteral("#654321")));
    QCOMPARE(GetMarkColor(QStringLiteral("hostMark")), QColor(1, 2, 3));
    QCOMPARE(readResource(kColourText), QByteArray("brand #E72528\n"));
    // False because no recoloured copy exists, although the bundle's own file is still registered.
    QVERIFY(!UninitResource());

    // The next call drops that registration, so it cannot shadow the new bundle.
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOLIBRARY), colors("#112233", "#445566"), sheet, false));
    QCOMPARE(readResource(kColourText),
             QByteArray("brand #112233 light #414e5c dark #0f1f2e neutral #445566 lower #e72528\n"));
    QVERIFY(UninitResource());
    QCOMPARE(readResource(kColourText), QByteArray("<missing>"));
}

// The search for colour texts works on stored bytes, and a compressed entry does not show its text
// there. Its sheet therefore keeps #E72528, while the uncompressed colour file in the same bundle
// is recoloured.
void TestInitResource::compressedEntryStaysAsItIs()
{
    const QByteArray big = readSource(QStringLiteral("bundles/compressed/qss/Tovalin/Big.qss"));
    // Without the default colour in the source, the comparisons below would pass even if the entry
    // had been recoloured. The check also catches a source file that could not be read.
    QVERIFY(big.contains("#E72528"));
    QString sheet;
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_COMPRESSED), colors("#112233"), sheet, false));
    QCOMPARE(sheet, QString::fromUtf8(big));
    QCOMPARE(readResource(QStringLiteral(":/qss/Tovalin/Big.qss")), big);
    QCOMPARE(readResource(kColourText), QByteArray("brand #112233\n"));
    QVERIFY(UninitResource());
}

void TestInitResource::rightToLeftMirrorsTheJoinedSheet()
{
    QString plain;
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_MIRROR), {}, plain, false));
    QString mirrored;
    // Initialises again without an uninit in between; the call replaces the earlier registration
    // itself.
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_MIRROR), {}, mirrored, true));
    QCOMPARE(plain, QStringLiteral("a{margin-left:1px}\n/*stop_tld*/b{margin-left:1px}/*start_tld*/\nQSlider::sub-page:horizontal{}\n"));
    QCOMPARE(mirrored,
             QStringLiteral("a{margin-right:1px}\n/*stop_tld*/b{margin-left:1px}/*start_tld*/\nQSlider::add-page:horizontal{}\n"));
}

// Compares both entry points by the joined sheet and by the bytes of a rewritten file, so a
// difference in either step would show.
void TestInitResource::initResourceIsInitWithoutColours()
{
    QString withMark;
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_MIRROR), {}, withMark, true));
    const QByteArray bytesWithMark = readResource(QStringLiteral(":/qss/Tovalin/m.qss"));
    QString plain;
    QVERIFY(InitResource(QStringLiteral(TOVALIN_FIXTURE_MIRROR), plain, true));
    QCOMPARE(plain, withMark);
    QCOMPARE(readResource(QStringLiteral(":/qss/Tovalin/m.qss")), bytesWithMark);
    QVERIFY(UninitResource());
}

void TestInitResource::sampleBundleIsRecolouredEverywhere()
{
    // The second brand starts from the bundle as the first one left it, so it also shows that
    // recolouring does not build on an already recoloured copy.
    for (const QString &brand : {QStringLiteral("#0055ff"), QStringLiteral("#00aa00")}) {
        QString sheet;
        QVERIFY(InitResourceWithMark(Tovalin::Test::sampleBundlePath(), colors(brand), sheet, false));
        QVERIFY(!sheet.isEmpty());
        QCOMPARE(GetMarkColor(QStringLiteral("brand")), QColor(brand));
        // The style-property widgets are filled from "Property.qss" at every call.
        const CStyleProperty &property = CStyleProperty::Instance();
        QCOMPARE(property.property("m_DoubleSilderPageColor").value<QColor>(), QColor(brand));
        // This colour is the same for both brands: black with an alpha of 165.
        QCOMPARE(property.property("m_simplePagingTextColor").value<QColor>(), QColor(0, 0, 0, 165));
        int files = 0;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Qt's own resources share the root and are not part of the bundle.
            if (path.startsWith(QLatin1String(":/qt-project.org")))
                continue;
            ++files;
            QVERIFY2(!readResource(path).contains("#E72528"), qPrintable(path));
        }
        // Guards against a walk that finds no file and so checks nothing.
        QVERIFY(files > 0);
    }
    QVERIFY(UninitResource());
}

void TestInitResource::recolouringAgainGivesTheNewColours()
{
    // As a host that recolours calls again: each call's colours reach the
    // tables, the substituted sheet and the properties; a call without
    // colours of its own gives the mark table's again.
    const QString bundle = Tovalin::Test::sampleBundlePath();
    QString sheet;
    QString previous;
    for (const QString &brand : {QStringLiteral("#0055ff"), QStringLiteral("#00aa00"), QString()}) {
        QVERIFY(InitResourceWithMark(bundle, colors(brand), sheet, false));
        // Colours from the host appear with their alpha, so #0055ff is expected as #ff0055ff in
        // the substituted text. The last round passes no colour and expects the table's own
        // spelling, #E72528.
        const QString expected = brand.isEmpty() ? QStringLiteral("#E72528") : QColor(brand).name(QColor::HexArgb);
        QCOMPARE(GetMarkColor(QStringLiteral("brand")), QColor(expected));
        QCOMPARE(TransStyleSheetMark(QStringLiteral("color: brand;"), true),
                 QStringLiteral("color: %1;").arg(expected));
        QCOMPARE(CStyleProperty::Instance().property("m_DoubleSilderPageColor").value<QColor>(), QColor(expected));
        const QString substituted = TransStyleSheetMark(sheet, true);
        QVERIFY(substituted.contains(QStringLiteral("border-color: %1;").arg(expected)));
        // Each round must differ from the one before, which rules out a result kept from the
        // previous call.
        QVERIFY(substituted != previous);
        previous = substituted;
    }
    QVERIFY(UninitResource());
}

// Keeps a resource file open across an uninit and a new init. Both the old bytes and the new ones
// must be readable at the same time, so the old copy may not be freed while a reader remains.
void TestInitResource::copyInUseIsKept()
{
    QString sheet;
    QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOLIBRARY), colors("#112233"), sheet, false));
    {
        QFile open(kColourText);
        QVERIFY(open.open(QIODevice::ReadOnly));
        // Qt will not let go while the file is open, and the copy must survive.
        QVERIFY(!UninitResource());
        QVERIFY(open.readAll().startsWith("brand #112233"));
        QVERIFY(InitResourceWithMark(QStringLiteral(TOVALIN_FIXTURE_NOLIBRARY), colors("#223344"), sheet, false));
        // The file was read to its end above, so it has to go back to the start to read the old
        // copy again.
        QVERIFY(open.seek(0));
        QVERIFY(open.readAll().startsWith("brand #112233"));
    }
    // The block has closed the file, and a fresh open now finds the new colours.
    QVERIFY(readResource(kColourText).startsWith("brand #223344"));
    QVERIFY(UninitResource());
}

void TestInitResource::switchingBundlesReadsEachTable()
{
    // The two tables agree in path, size and (absent) time stamp.
    const QString light = QStringLiteral(TOVALIN_FIXTURE_V2LIGHT);
    const QString dark = QStringLiteral(TOVALIN_FIXTURE_V2DARK);
    QString sheet;
    // A cache that compared path, size or time stamp would return the first table again in the
    // second round. Going back to the light bundle checks the change in the other direction too.
    for (const QString &bundle : {light, dark, light}) {
        QVERIFY(InitResourceWithMark(bundle, {}, sheet, false));
        QCOMPARE(GetMarkColor(QStringLiteral("swapmark")),
                 QColor(bundle == light ? QStringLiteral("#111111") : QStringLiteral("#222222")));
    }
    QVERIFY(UninitResource());
}

QTEST_MAIN(TestInitResource)
#include "tst_initresource.moc"
