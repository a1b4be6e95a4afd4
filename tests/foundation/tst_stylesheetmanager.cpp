// The mark table, the mark colours and the joining of the bundle's style
// sheets.
#include "foundation/StyleSheetManager.h"

#include "common/TestSupport.h"

#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

CStyleSheetManager &manager()
{
    return CStyleSheetManager::Instance();
}

// Writes an INI text to a file of its own, so the settings cache never
// serves an earlier table.
QString writeTable(QTemporaryDir &dir, const QByteArray &text)
{
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("mark%1.ini").arg(++serial));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// Keeps one fixture bundle registered for the lifetime of the object.
class RegisteredBundle
{
public:
    explicit RegisteredBundle(const QString &path) : m_path(path), m_ok(QResource::registerResource(path)) {}
    ~RegisteredBundle()
    {
        if (m_ok)
            QResource::unregisterResource(m_path);
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok;
};

// The joining as plain files: each sheet read through QFile in QDir's
// order, clean UTF-8 re-encoded, the whole decoded once.
QByteArray plainJoin(const QString &folder)
{
    QByteArray joined;
    QStringList folders;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                              QDir::Name | QDir::IgnoreCase)) {
        if (entry.isDir()) {
            folders << entry.fileName();
            continue;
        }
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        QTextCodec::ConverterState state;
        const QString text = QTextCodec::codecForName("UTF8")->toUnicode(bytes.constData(), bytes.size(), &state);
        joined += state.invalidChars == 0 && state.remainingChars == 0 ? text.toUtf8() : bytes;
    }
    for (const QString &name : qAsConst(folders))
        joined += plainJoin(folder + name + QLatin1Char('/'));
    return joined;
}

} // namespace

class TestStyleSheetManager : public QObject
{
    Q_OBJECT
private slots:
    void emptyReverseSectionLeavesReverseEmpty();
    void setMarkColorStoresHexArgb_data();
    void setMarkColorStoresHexArgb();
    void lookupIsExact();
    void freeFunctionsReachTheManager();
    void markTableFillsTheFourTables();
    void laterReverseKeyWins();
    void missingTableKeepsTheTables();
    void garbageTableIsHarmless();
    void styleSheetsJoinInNameOrder();
    void joinedTextIsThePlainFilesDecodedOnce();
    void noStyleSheetRootFails();
    void noLibraryFolderGivesEmptyText();

private:
    QTemporaryDir m_dir;
};

void TestStyleSheetManager::emptyReverseSectionLeavesReverseEmpty()
{
    const QString path = writeTable(m_dir, "[suffixReverse]\n[markColor]\nfirst=#010203\n");
    manager().LoadMarkIni(path);
    QCOMPARE(manager().suffixReverse(), QString());
    QCOMPARE(manager().markColors().at(QStringLiteral("first")), QStringLiteral("#010203"));
}

void TestStyleSheetManager::setMarkColorStoresHexArgb_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("readBack");
    QTest::newRow("opaque") << QColor(231, 37, 40) << "#ffe72528" << QColor(231, 37, 40);
    QTest::newRow("translucent") << QColor(1, 2, 3, 4) << "#04010203" << QColor(1, 2, 3, 4);
    QTest::newRow("invalid is opaque black") << QColor() << "#ff000000" << QColor(0, 0, 0);
}

void TestStyleSheetManager::setMarkColorStoresHexArgb()
{
    QFETCH(QColor, color);
    QFETCH(QString, stored);
    QFETCH(QColor, readBack);
    manager().SetMarkColor(QStringLiteral("stored"), color);
    QCOMPARE(manager().markColors().at(QStringLiteral("stored")), stored);
    QCOMPARE(manager().GetMarkColor(QStringLiteral("stored")), readBack);
}

void TestStyleSheetManager::lookupIsExact()
{
    manager().SetMarkColor(QStringLiteral("caseMark"), QColor(10, 20, 30));
    QVERIFY(manager().GetMarkColor(QStringLiteral("caseMark")).isValid());
    QVERIFY(!manager().GetMarkColor(QStringLiteral("casemark")).isValid());
    QVERIFY(!manager().GetMarkColor(QStringLiteral("CASEMARK")).isValid());
    QVERIFY(!manager().GetMarkColor(QStringLiteral("neverStored")).isValid());

    // A stored text that names no colour reads as an invalid colour.
    manager().LoadMarkIni(writeTable(m_dir, "[markColor]\nnotColour=banana\n"));
    QCOMPARE(manager().markColors().at(QStringLiteral("notColour")), QStringLiteral("banana"));
    QVERIFY(!manager().GetMarkColor(QStringLiteral("notColour")).isValid());
}

void TestStyleSheetManager::freeFunctionsReachTheManager()
{
    Tovalin::SetMarkColor(QStringLiteral("viaFree"), QColor(9, 8, 7));
    QCOMPARE(manager().GetMarkColor(QStringLiteral("viaFree")), QColor(9, 8, 7));
    QCOMPARE(Tovalin::GetMarkColor(QStringLiteral("viaFree")), QColor(9, 8, 7));
}

void TestStyleSheetManager::markTableFillsTheFourTables()
{
    manager().SetMarkColor(QStringLiteral("keep"), QColor(1, 1, 1));
    manager().SetMarkColor(QStringLiteral("tblBrand"), QColor(1, 1, 1));
    const QString path = writeTable(m_dir,
                                    "[markColor]\n"
                                    "tblBrand=#E72528\n"
                                    "tblNeutral=#000000\n"
                                    "[markColors]\n"
                                    "tblIgnored=#111111\n"
                                    "[suffixColor]\n"
                                    "tbl-light=#33FFFFFF\n"
                                    "[suffixOpacity]\n"
                                    "tbl50=0.5\n"
                                    "tbl10=0.1\n"
                                    "[suffixReverse]\n"
                                    "-f=\n"
                                    "[other]\n"
                                    "tblOther=#222222\n");
    manager().LoadMarkIni(path);
    const auto &marks = manager().markColors();
    QCOMPARE(marks.at(QStringLiteral("tblBrand")), QStringLiteral("#E72528")); // as written, overwriting
    QCOMPARE(marks.at(QStringLiteral("tblNeutral")), QStringLiteral("#000000"));
    QCOMPARE(marks.at(QStringLiteral("keep")), QStringLiteral("#ff010101")); // never emptied
    QVERIFY(marks.find(QStringLiteral("tblIgnored")) == marks.end());
    QVERIFY(marks.find(QStringLiteral("tblOther")) == marks.end());
    QCOMPARE(manager().suffixColors().at(QStringLiteral("tbl-light")), QStringLiteral("#33FFFFFF"));
    QCOMPARE(manager().suffixOpacities().at(QStringLiteral("tbl50")), 0.5);
    QCOMPARE(manager().suffixOpacities().at(QStringLiteral("tbl10")), 0.1);
    QCOMPARE(manager().suffixReverse(), QStringLiteral("-f"));
    QCOMPARE(manager().GetMarkColor(QStringLiteral("tblBrand")), QColor(231, 37, 40));
}

void TestStyleSheetManager::laterReverseKeyWins()
{
    manager().LoadMarkIni(writeTable(m_dir, "[suffixReverse]\n-z=\n-a=1\n"));
    QCOMPARE(manager().suffixReverse(), QStringLiteral("-z")); // allKeys lists INI keys alphabetically
    manager().LoadMarkIni(writeTable(m_dir, "[suffixReverse]\n-f=\n"));
    QCOMPARE(manager().suffixReverse(), QStringLiteral("-f"));
}

void TestStyleSheetManager::missingTableKeepsTheTables()
{
    const auto marks = manager().markColors();
    const QString reverse = manager().suffixReverse();
    manager().LoadMarkIni(m_dir.filePath(QStringLiteral("missing.ini")));
    manager().LoadMarkIni(); // no bundle registered: ":/mark/mark.ini" does not exist
    QCOMPARE(manager().markColors(), marks);
    QCOMPARE(manager().suffixReverse(), reverse);
}

void TestStyleSheetManager::garbageTableIsHarmless()
{
    manager().SetMarkColor(QStringLiteral("beforeGarbage"), QColor(4, 5, 6));
    const auto marks = manager().markColors();
    manager().LoadMarkIni(writeTable(m_dir, QByteArray("\x00\xff[markColor\nbrand\n=\n[[]]\n[suffixOpacity]\n"
                                                       "garbageOpacity=not a number\n[markColor]\ngarbageMark", 93)));
    for (const auto &entry : marks)
        QCOMPARE(manager().markColors().at(entry.first), entry.second);
    const auto opacity = manager().suffixOpacities().find(QStringLiteral("garbageOpacity"));
    QVERIFY(opacity == manager().suffixOpacities().end() || opacity->second == 0.0);
    QCOMPARE(manager().GetMarkColor(QStringLiteral("beforeGarbage")), QColor(4, 5, 6));
}

void TestStyleSheetManager::styleSheetsJoinInNameOrder()
{
    RegisteredBundle bundle(QStringLiteral(TOVALIN_FIXTURE_SHEETS));
    QVERIFY(bundle.ok());
    // "atovalin" sorts first but lacks the case-sensitive name; of the two
    // folders that hold it, "beta-Tovalin" sorts before "Tovalin". Files come
    // case-insensitively by name, then the sub-folders; a byte-order mark is
    // dropped, and invalid UTF-8 (also a sequence cut off at the end of a
    // file) decodes to replacement characters.
    QCOMPARE(CStyleSheetManager::StyleSheetFolder(), QStringLiteral(":/qss/beta-Tovalin/"));
    QString text = QStringLiteral("untouched");
    QVERIFY(manager().LoadStyleSheetDir(text));
    QCOMPARE(text, QString::fromUtf8("A{}\nb{}\nd{}\ne\xef\xbf\xbd{}\nf{}\n\xef\xbf\xbd\xef\xbf\xbd" "c{}\n"));
}

void TestStyleSheetManager::joinedTextIsThePlainFilesDecodedOnce()
{
    RegisteredBundle bundle(QStringLiteral(TOVALIN_FIXTURE_JOINING));
    QVERIFY(bundle.ok());
    // Names equal but for case, a dot-file, a doubled byte-order mark at the
    // start, a sequence that one file cuts and the next completes (with an
    // empty file between), a byte-order mark opening a file of invalid UTF-8
    // in the middle, a compressed sheet, and a folder beside a file of the
    // same name.
    QString text;
    QVERIFY(manager().LoadStyleSheetDir(text));
    QCOMPARE(text, QString::fromUtf8(plainJoin(QStringLiteral(":/qss/Tovalin/"))));
    QVERIFY(text.startsWith(QLatin1String("dot{}\n")));
    QVERIFY(text.contains(QString::fromUtf8("a\xe2\x82\xac{}\n\xef\xbf\xbd")));
    QVERIFY(text.contains(QString(QChar(0xfeff)) + QLatin1String("c")));
    QVERIFY(text.contains(QLatin1String("f{}\n/* packed */")));
    QVERIFY(text.endsWith(QLatin1String("sub{}\nx{}\n")));
}

void TestStyleSheetManager::noStyleSheetRootFails()
{
    RegisteredBundle bundle(QStringLiteral(TOVALIN_FIXTURE_NOQSS));
    QVERIFY(bundle.ok());
    QString text = QStringLiteral("untouched");
    QVERIFY(!manager().LoadStyleSheetDir(text));
    QCOMPARE(text, QStringLiteral("untouched"));
    QCOMPARE(CStyleSheetManager::StyleSheetFolder(), QString());
}

void TestStyleSheetManager::noLibraryFolderGivesEmptyText()
{
    RegisteredBundle bundle(QStringLiteral(TOVALIN_FIXTURE_NOLIBRARY));
    QVERIFY(bundle.ok());
    QString text = QStringLiteral("untouched");
    QVERIFY(manager().LoadStyleSheetDir(text));
    QVERIFY(text.isEmpty());
}

QTEST_MAIN(TestStyleSheetManager)
#include "tst_stylesheetmanager.moc"
