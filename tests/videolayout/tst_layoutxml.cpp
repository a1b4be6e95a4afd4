/*
 * Checks the way from XML text to layout descriptions: the object holding one description, the
 * CGenericDS wrapper that parses, edits and saves a document, and the manager's readers that turn
 * elements into descriptions. Saving is tested as a round trip: build or parse a document, save
 * it, inspect the raw bytes, then load the file into a fresh wrapper and compare. Failure tests
 * set up a known state first, so that they can show what survives. One temporary directory serves
 * the whole run, so each test uses file names of its own.
 */
#include "LayoutFixtures.h"
#include "common/TestSupport.h"

#include "videolayout/GenericDS.h"
#include "videolayout/LayoutElementConfig.h"
#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace Tovalin;
using SplitType = struSplitTypeData::SplitType;

namespace {

const QString kChinese = QString::fromUtf8("\xe5\xa4\xa7\xe5\x8e\x85\xe7\x9b\x91\xe6\x8e\xa7");  // 大厅监控
// This character and the next lie above U+FFFF, so a QString stores each as two code units, a
// surrogate pair. GB2312 has neither.
const QString kEmoji = QString::fromUcs4(U"\U0001F600");
const QString kRareIdeograph = QString::fromUcs4(U"\U00020000");

// A manager loaded from the files, on a container of its own.
struct Loaded
{
    // No windows are registered, as these tests only ask for descriptions and counts. The type
    // defaults to 0.
    bool init(const QStringList &paths, int type = 0)
    {
        return mgr.Init(paths, &container, {}, SplitType(type));
    }
    QWidget container;
    // Declared after the container and so destroyed before it.
    CWidgetLayoutMgr mgr;
};

// A second opinion on saved files from Qt's stream parser, independent of the wrapper. It has to
// read to the end, because a fault only shows when it is reached; atEnd() also turns true after an
// error, so the loop ends.
bool streamReaderAccepts(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

class TestLayoutXml : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and skips the function if the check fails.
    void init() { QVERIFY(m_dir.isValid()); }

    // Descriptions

    void descriptionDefaultsAndCopies()
    {
        CLayoutElementConfig config;
        QVERIFY(config.GetLayoutName().isEmpty());
        QCOMPARE(config.GetLayoutSplitType(), SplitType(0));
        QCOMPARE(config.GetLayoutWndCount(), 0);
        QCOMPARE(config.Size(), 0);
        QCOMPARE(config.GetLayoutVirtualWndCount(), 0);
        config.SetLayoutName(QStringLiteral("Hall"));
        config.SetLayoutSplitType(SplitType(2));
        config.SetLayoutWndCount(4);
        config.SetLayoutRowstretch(QStringLiteral("1,2"));
        // After the type come id, row, column, row span and column span.
        config.AddElementItem({QStringLiteral("QWidget"), 0, 0, 0, 1, 2});
        CLayoutElementConfig copy(config);
        // Runs after the copy was made, which shows that the copy has cells of its own. Clear()
        // drops the cells but leaves the name.
        config.Clear();
        QCOMPARE(config.Size(), 0);
        QCOMPARE(config.GetLayoutName(), QStringLiteral("Hall"));
        QCOMPARE(copy.Size(), 1);
        QCOMPARE(copy.GetLayoutRowstretch(), QStringLiteral("1,2"));
        // One item spanning 1 x 2 gives a virtual count of 2, whereas Size() counts it once.
        QCOMPARE(copy.GetLayoutVirtualWndCount(), 2);
        QCOMPARE(copy.GetElementItem(1), nullptr);
        // An index past the end is ignored, just as GetElementItem answers it with null.
        copy.RemoveElementItem(5);
        QCOMPARE(copy.Size(), 1);
        // Contains compares the five integers, not the type.
        QVERIFY(copy.Contains({QStringLiteral("QSpacerItem"), 0, 0, 0, 1, 2}));
        QVERIFY(!copy.Contains({QStringLiteral("QWidget"), 1, 0, 0, 1, 2}));
        copy.RemoveElementItem(0);
        QCOMPARE(copy.Size(), 0);
    }

    // The wrapper

    void wrapperBuildsAndEdits()
    {
        // Without a document the editing calls report failure or return another null wrapper.
        // CreateASRoot is what makes the wrapper usable.
        CGenericDS ds;
        QVERIFY(ds.IsNull());
        QVERIFY(ds.CreateChild(QStringLiteral("x")).IsNull());
        QVERIFY(!ds.SetValue(QStringLiteral("v")));
        QVERIFY(!ds.SetAttribute(QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY(ds.CreateASRoot(QStringLiteral("Layouts")));
        QCOMPARE(ds.GetName(), QStringLiteral("Layouts"));
        // The returned wrappers refer to nodes of the same document, so what is added through
        // config later shows up in the text of ds.
        CGenericDS config = ds.CreateChild(QStringLiteral("ElementConfig"));
        QVERIFY(config.CreateChild(QStringLiteral("Name")).SetValue(QStringLiteral("first")));
        CGenericDS items = config.CreateChild(QStringLiteral("ElementItems"));
        CGenericDS item = items.CreateChild(QStringLiteral("Name"));
        QVERIFY(item.SetAttribute(QStringLiteral("type"), QStringLiteral("QWidget")));
        QCOMPARE(ds.GetChildrenCount(), 1);
        // Only direct children count: Name and ElementItems, not the cell below the latter.
        QCOMPARE(config.GetChildrenCount(), 2);
        QVERIFY(config.GetChild(2).IsNull());
        // The first descendant in document order: the real name, not the cell.
        QCOMPARE(config.GetChildByName(QStringLiteral("Name")).GetValue(), QStringLiteral("first"));
        QCOMPARE(item.GetAttribute(QStringLiteral("type")), QStringLiteral("QWidget"));
        QCOMPARE(item.GetAttribute(QStringLiteral("id"), QStringLiteral("none")), QStringLiteral("none"));
        QString value = QStringLiteral("kept");
        // The item has an attribute but no text, which this overload reports as false.
        QVERIFY(!item.GetValue(value));
        QVERIFY(item.SetValue(QStringLiteral("one")));
        // Setting a value again replaces the text, so the result is "two" and not "onetwo".
        QVERIFY(item.SetValue(QStringLiteral("two")));
        QCOMPARE(item.GetValue(), QStringLiteral("two"));
        QVERIFY(ds.GetXml().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>")));
        // Children are indented by one space per level.
        QVERIFY(ds.GetXml().contains(QStringLiteral("\n <ElementConfig>")));

        // Removing by a name that does not occur succeeds, while removing by an index that does
        // not exist fails.
        QVERIFY(item.RemoveChild(QStringLiteral("x")));
        QVERIFY(!item.RemoveChild(0));
        CGenericDS three;
        QVERIFY(three.PhaseXml(QStringLiteral("<r><a/><b/><c/></r>")));
        QVERIFY(!three.RemoveChild(5));
        // After b is gone, c moves from index 2 to index 1.
        QVERIFY(three.RemoveChild(1));
        QCOMPARE(three.GetChild(1).GetName(), QStringLiteral("c"));
        // Removes the first Name, the direct child. The same lookup then finds the cell inside
        // ElementItems, known by its type attribute.
        QVERIFY(config.RemoveChild(QStringLiteral("Name")));
        QCOMPARE(config.GetChildByName(QStringLiteral("Name")).GetAttribute(QStringLiteral("type")), QStringLiteral("QWidget"));
    }

    void phaseXmlKeepsDocumentOnFailure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("truncated") << QStringLiteral("<r><ElementConfig><Name>x</Name>");
        QTest::newRow("two roots") << QStringLiteral("<a/><b/>");
        QTest::newRow("plain text") << QStringLiteral("hello");
    }
    void phaseXmlKeepsDocumentOnFailure()
    {
        QFETCH(QString, text);
        CGenericDS ds;
        // Gives the wrapper a document to lose; its name and child count are compared after the
        // failed parse.
        QVERIFY(ds.PhaseXml(QStringLiteral("<held><x/></held>")));
        Test::WarningCollector warnings;
        QVERIFY(!ds.PhaseXml(text));
        QCOMPARE(ds.GetName(), QStringLiteral("held"));
        QCOMPARE(ds.GetChildrenCount(), 1);
        // Empty text is refused without a message, malformed text with one.
        QCOMPARE(warnings.contains(QStringLiteral("CGenericDS::PhaseXml: ")), !text.isEmpty());
    }

    void loadXmlOfMissingOrBrokenFile()
    {
        CGenericDS ds;
        Test::WarningCollector warnings;
        // An empty path and a missing file both return false, unlike the broken file below.
        QVERIFY(!ds.LoadXML(QString()));
        QVERIFY(!ds.LoadXML(m_dir.filePath(QStringLiteral("missing.xml"))));
        const QString broken = m_dir.filePath(QStringLiteral("broken.xml"));
        Fixture::writeFile(broken, "<Layouts><ElementConfig><Type>2</Type></ElementConfig><Element");
        // Opened, so true; but nothing of the partial document is kept.
        QVERIFY(ds.LoadXML(broken));
        // A true result only means that the file was opened, so a caller has to ask IsNull() to
        // learn whether it was parsed.
        QVERIFY(ds.IsNull());
        QCOMPARE(ds.GetChildrenCount(), 0);
        QVERIFY(warnings.contains(QStringLiteral("CGenericDS::LoadXML: ")));
    }

    void referenceToAnyCodePointReadsWhole()
    {
        CGenericDS ds;
        QVERIFY(ds.PhaseXml(QStringLiteral("<r><Name>&#x1f600;&#x20000;&#x4e2d;</Name></r>")));
        // The first two references lie above U+FFFF and take two code units each, the third takes
        // one: five units in all, none of which may be lost.
        QCOMPARE(ds.GetChildByName(QStringLiteral("Name")).GetValue(), kEmoji + kRareIdeograph + QChar(0x4e2d));
    }

    void savesEveryCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << kChinese;
        QTest::newRow("Arabic") << QString::fromUtf8("\xd8\xa7\xd9\x84\xd9\x85\xd8\xaf\xd8\xae\xd9\x84");
        QTest::newRow("Hebrew") << QString::fromUtf8("\xd7\x9b\xd7\xa0\xd7\x99\xd7\xa1\xd7\x94");
        QTest::newRow("Greek") << QString::fromUtf8("\xce\x95\xce\xaf\xcf\x83\xce\xbf\xce\xb4\xce\xbf\xcf\x82");
        QTest::newRow("Vietnamese") << QString::fromUtf8("L\xe1\xbb\x91i v\xc3\xa0o");
        QTest::newRow("emoji") << (QStringLiteral("Door ") + kEmoji);
        QTest::newRow("supplementary ideograph") << kRareIdeograph;
        QTest::newRow("markup") << QStringLiteral("a < b & \"c\"");
        // XML parsers turn a literal carriage return into a line feed, so it only survives a round
        // trip when it is saved as a character reference.
        QTest::newRow("carriage return") << QStringLiteral("first\r\nsecond\rthird");
    }
    void savesEveryCharacter()
    {
        QFETCH(QString, name);
        CGenericDS ds;
        ds.CreateASRoot(QStringLiteral("Layouts"));
        CGenericDS config = ds.CreateChild(QStringLiteral("ElementConfig"));
        config.CreateChild(QStringLiteral("Name")).SetValue(name);
        // The name is stored as element text and as an attribute, because the two are escaped by
        // different rules.
        config.SetAttribute(QStringLiteral("title"), name);
        const QString path = m_dir.filePath(QStringLiteral("names.xml"));
        QVERIFY(ds.SaveXML(path));

        const QByteArray bytes = Fixture::readFile(path);
        // The declaration stays GB2312 for all rows, even where the codec lacks characters of the
        // name.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
        QVERIFY2(streamReaderAccepts(bytes), bytes.constData());
        // Characters the codec holds stay as its bytes.
        QTextCodec *gb = QTextCodec::codecForName("GB2312");
        // The expected bytes are the escaped name in the codec's encoding. toHtmlEscaped also
        // replaces double quotes, which element text keeps, so that is undone. Names with a
        // carriage return are left out, as they cannot stand in the file as plain bytes.
        if (gb->canEncode(name) && !name.contains(QLatin1Char('\r')))
            QVERIFY(bytes.contains(gb->fromUnicode(name.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\"")))));
        // A fresh wrapper, so the comparison rests on the file alone.
        CGenericDS back;
        QVERIFY(back.LoadXML(path));
        QCOMPARE(back.GetChildByName(QStringLiteral("Name")).GetValue(), name);
        QCOMPARE(back.GetChild(0).GetAttribute(QStringLiteral("title")), name);
    }

    void supplementaryCharacterIsOneReference()
    {
        CGenericDS ds;
        ds.CreateASRoot(QStringLiteral("r"));
        ds.SetValue(kEmoji);
        const QString path = m_dir.filePath(QStringLiteral("emoji.xml"));
        QVERIFY(ds.SaveXML(path));
        const QByteArray bytes = Fixture::readFile(path);
        // The QString holds the pair D83D DE00. Both halves must be joined into the one code point
        // 1F600 before the reference is written.
        QVERIFY(bytes.contains("&#x1f600;"));
        // A question mark in front of a reference would mean that the first half was written
        // separately, the form that storedGb2312FileReadsAsBefore still has to read.
        QVERIFY(!bytes.contains('?' + QByteArray("&#x")));
    }

    void storedGb2312FileReadsAsBefore()
    {
        QTextCodec *gb = QTextCodec::codecForName("GB2312");
        // As an earlier writer left it: GBK bytes, and a supplementary
        // character as "?" plus a reference to its low surrogate.
        const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Layouts>\n<ElementConfig>\n<Name>"
            + gb->fromUnicode(kChinese) + "</Name>\n<Type>2</Type>\n<WndSize>4</WndSize>\n</ElementConfig>\n"
            "<ElementConfig>\n<Name>?&#xde00;</Name>\n<Type>4</Type>\n<WndSize>9</WndSize>\n</ElementConfig>\n</Layouts>\n";
        const QString path = m_dir.filePath(QStringLiteral("stored.xml"));
        Fixture::writeFile(path, bytes);
        CGenericDS ds;
        QVERIFY(ds.LoadXML(path));
        QCOMPARE(ds.GetChild(0).GetChildByName(QStringLiteral("Name")).GetValue(), kChinese);
        // The value comes back exactly as stored, a question mark and a lone low surrogate;
        // loading does not try to rebuild the character.
        QCOMPARE(ds.GetChild(1).GetChildByName(QStringLiteral("Name")).GetValue(), QStringLiteral("?") + QChar(0xde00));
        Loaded loaded;
        // The same file through the manager: the counts 4 and 9 come from WndSize, as these
        // descriptions have no cells at all.
        QVERIFY(loaded.init({path}, 2));
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(2)), 4);
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(4)), 9);
    }

    void savedFileKeepsItsDeclaredEncoding()
    {
        CGenericDS ds;
        // The text declares UTF-8 itself, so the GB2312 declaration of a newly built document does
        // not apply.
        QVERIFY(ds.PhaseXml(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>") + kChinese + kEmoji + QStringLiteral("</r>")));
        const QString path = m_dir.filePath(QStringLiteral("utf8.xml"));
        QVERIFY(ds.SaveXML(path));
        const QByteArray bytes = Fixture::readFile(path);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // UTF-8 can hold both strings, so they appear as plain bytes and not as references.
        QVERIFY(bytes.contains((kChinese + kEmoji).toUtf8()));
    }

    void savedDeclarationReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        // The exact start of the saved file. A document that had no declaration gets none, so its
        // file starts with the root tag.
        QTest::addColumn<QByteArray>("declaration");
        // Only the DOM's own parser takes this version; it is written as 1.0.
        QTest::newRow("odd version") << QStringLiteral("<?xml version=\"1'0\"?><r>x</r>") << QByteArray("<?xml version=\"1.0\"?>");
        QTest::newRow("standalone") << QStringLiteral("<?xml version=\"1.1\" encoding=\"UTF-8\" standalone=\"yes\"?><r>x</r>")
                                    << QByteArray("<?xml version=\"1.1\" encoding=\"UTF-8\" standalone=\"yes\"?>");
        QTest::newRow("none") << QStringLiteral("<r>x</r>") << QByteArray("<r>");
    }
    void savedDeclarationReadsBack()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, declaration);
        CGenericDS ds;
        QVERIFY(ds.PhaseXml(text));
        const QString path = m_dir.filePath(QStringLiteral("declared.xml"));
        QVERIFY(ds.SaveXML(path));
        QVERIFY(Fixture::readFile(path).startsWith(declaration));
        CGenericDS back;
        QVERIFY(back.LoadXML(path));
        QCOMPARE(back.GetValue(), QStringLiteral("x"));
    }

    void namesTheDeclaredEncodingLacksAreWrittenInUtf8()
    {
        // A byte GB2312 cannot decode inside an attribute name: only the
        // DOM's own parser reads this file.
        const QString path = m_dir.filePath(QStringLiteral("badname.xml"));
        Fixture::writeFile(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?><r><I colum\xbf=\"1\">\xd6\xd0</I></r>");
        CGenericDS ds;
        QVERIFY(ds.LoadXML(path));
        QVERIFY(!ds.IsNull());
        // Read before saving, so that the reloaded file is compared with what the first load
        // produced.
        const QString text = ds.GetChild(0).GetValue();
        QVERIFY(ds.SaveXML(path));
        const QByteArray bytes = Fixture::readFile(path);
        // Character references are allowed in text and attribute values but not in names. A name
        // the declared encoding lacks therefore moves the whole file to UTF-8, declaration
        // included.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        CGenericDS back;
        QVERIFY(back.LoadXML(path));
        QCOMPARE(back.GetChild(0).GetValue(), text);
        QCOMPARE(back.GetChild(0).GetName(), QStringLiteral("I"));
    }

    void unreadableDocumentIsNotWritten()
    {
        // Two roots: no reader takes such a file, so none is written.
        CGenericDS ds;
        ds.CreateASRoot(QStringLiteral("first"));
        // A second call adds another root beside the first instead of replacing it.
        ds.CreateASRoot(QStringLiteral("second"));
        const QString path = m_dir.filePath(QStringLiteral("twice.xml"));
        // Existing content that must survive the refused save.
        Fixture::writeFile(path, "<kept/>");
        Test::WarningCollector warnings;
        QVERIFY(!ds.SaveXML(path));
        QCOMPARE(Fixture::readFile(path), QByteArray("<kept/>"));
        QVERIFY(warnings.contains(QStringLiteral("CGenericDS::SaveXML: ")));
    }

    void saveFailsWithoutTouchingTheFile()
    {
        CGenericDS ds;
        ds.CreateASRoot(QStringLiteral("r"));
        Test::WarningCollector warnings;
        // Missing directories are not created; the save simply fails.
        QVERIFY(!ds.SaveXML(m_dir.filePath(QStringLiteral("no/such/dir/file.xml"))));
        QVERIFY(!ds.SaveXML(QString()));
        // A directory in the file's place stays a directory.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("taken")));
        // The path exists but cannot be replaced by a file, so this fails too.
        QVERIFY(!ds.SaveXML(m_dir.filePath(QStringLiteral("taken"))));
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("taken"))).isDir());
        QVERIFY(warnings.contains(QStringLiteral("CGenericDS::SaveXML: ")));
    }

    // The readers

    void fileReaderTakesEveryElementConfig()
    {
        const QString path = m_dir.filePath(QStringLiteral("all.xml"));
        // Four elements: type 2 with four windows, an element of another name, type 4 with nine,
        // and type 2 again with one.
        Fixture::writeFile(path, Fixture::documentXml({Fixture::gridXml(2, 2, 2), QStringLiteral("<Other><Type>9</Type></Other>"),
                                                       Fixture::gridXml(4, 3, 3), Fixture::gridXml(2, 1, 1, 1, QStringLiteral("later"))})
                                     .toUtf8());
        Loaded loaded;
        QVERIFY(loaded.init({path}, 2));
        // The later description of type 2 replaced the earlier one.
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(2)), 1);
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(4)), 9);
        // Elements not called ElementConfig are skipped, and a type without a description counts 0
        // windows.
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(9)), 0);
    }

    void stringReaderTakesTheFirstUnderTheGivenType()
    {
        const QString path = m_dir.filePath(QStringLiteral("base.xml"));
        Fixture::writeFile(path, Fixture::documentXml({Fixture::gridXml(2, 2, 2)}).toUtf8());
        Loaded loaded;
        QVERIFY(loaded.init({path}, 2));
        // The first description says type 2 and has two windows, the second says type 4.
        const QString text = Fixture::documentXml({Fixture::gridXml(2, 1, 2), Fixture::gridXml(4, 3, 3)});
        QVERIFY(loaded.mgr.ReDisplay(SplitType(201), text));
        // The first description is stored under the requested type 201, not under its own type 2,
        // which keeps the four windows from the file. The second is not read, so type 4 counts 0.
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(201)), 2);
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(2)), 4);
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(4)), 0);
        QCOMPARE(loaded.mgr.GetXml(), text);
        // A first element of another name gives no description.
        const QString other = QStringLiteral("<r><Other/>") + Fixture::gridXml(2, 1, 3) + QStringLiteral("</r>");
        loaded.mgr.ReDisplay(SplitType(202), other);
        // The ElementConfig in second place is not searched for, so type 202 has no description.
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(202)), 0);
    }

    void singleReader_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cells");
        // 2 x 3 gives six cells; the 4 x 4 description after it is not read.
        QTest::newRow("first") << Fixture::documentXml({Fixture::gridXml(7, 2, 3), Fixture::gridXml(8, 4, 4)}) << true << 7 << 6;
        QTest::newRow("other first") << (QStringLiteral("<r><x/>") + Fixture::gridXml(7, 2, 3) + QStringLiteral("</r>")) << false << 0 << 0;
        QTest::newRow("empty") << QString() << false << 0 << 0;
        QTest::newRow("malformed") << (QStringLiteral("<r>") + Fixture::gridXml(7, 2, 3)) << false << 0 << 0;
        // An empty ElementConfig is still a valid description, with type 0 and no cells.
        QTest::newRow("bare") << QStringLiteral("<r><ElementConfig/></r>") << true << 0 << 0;
    }
    void singleReader()
    {
        QFETCH(QString, xml);
        QFETCH(bool, ok);
        QFETCH(int, type);
        QFETCH(int, cells);
        CWidgetLayoutMgr mgr;
        CLayoutElementConfig out;
        // Old content in the output object. It must be gone whether the call succeeds or fails,
        // which the cell count and the empty name show.
        out.SetLayoutName(QStringLiteral("stale"));
        out.AddElementItem({QStringLiteral("QWidget"), 0, 0, 0, 1, 1});
        Test::WarningCollector warnings;
        QCOMPARE(mgr.GetSingleLayoutElementByXml(out, xml), ok);
        QCOMPARE(int(out.GetLayoutSplitType()), type);
        QCOMPARE(out.Size(), cells);
        if (!ok)
            QVERIFY(out.GetLayoutName().isEmpty());
    }

    void missingPartsGiveDefaults()
    {
        const QString path = m_dir.filePath(QStringLiteral("bare.xml"));
        // "four" is no number and reads as 0. Type, name and stretches are absent altogether.
        Fixture::writeFile(path, "<Layouts><ElementConfig><WndSize>four</WndSize><ElementItems>"
                                 "<Cell type=\"QWidget\" row=\"1\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
                                 "<Cell/></ElementItems></ElementConfig></Layouts>");
        CWidgetLayoutMgr mgr;
        CLayoutElementConfig out;
        // The string reader gets the file's own content, so both readers are tested on the same
        // text.
        QVERIFY(mgr.GetSingleLayoutElementByXml(out, QString::fromLatin1(Fixture::readFile(path))));
        QCOMPARE(out.GetLayoutWndCount(), 0);
        QCOMPARE(out.GetLayoutSplitType(), SplitType(0));
        QVERIFY(out.GetLayoutName().isEmpty());
        QVERIFY(out.GetLayoutRowstretch().isEmpty());
        QCOMPARE(out.Size(), 2);
        // A cell without id shows window 0; one without anything is all zeros.
        QCOMPARE(out.GetElementItem(0)->id, 0);
        QCOMPARE(out.GetElementItem(0)->row, 1);
        QCOMPARE(out.GetElementItem(1)->type, QString());
        QCOMPARE(out.GetElementItem(1)->rowSpan, 0);
        Loaded loaded;
        // A description without a type belongs to type 0, the type asked for here, and Init
        // accepts the file.
        QVERIFY(loaded.init({path}, 0));
        QCOMPARE(loaded.mgr.GetSplitType(), SplitType(0));
    }

    void malformedFileAfterValidKeepsTheValid()
    {
        const QString good = m_dir.filePath(QStringLiteral("good.xml"));
        const QString bad = m_dir.filePath(QStringLiteral("bad.xml"));
        Fixture::writeFile(good, Fixture::documentXml({Fixture::gridXml(2, 2, 2)}).toUtf8());
        // A complete description before the fault: none of it is kept.
        Fixture::writeFile(bad, (QStringLiteral("<Layouts>") + Fixture::gridXml(4, 3, 3) + QStringLiteral("<ElementConfig><Type>")).toUtf8());
        Test::WarningCollector warnings;
        Loaded loaded;
        // Both files can be opened, so Init succeeds although the second does not parse. A file
        // that cannot be opened would fail the call.
        QVERIFY(loaded.init({good, bad}, 2));
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(2)), 4);
        // The type 4 description is complete, but a fault later in the same file discards it with
        // the rest.
        QCOMPARE(loaded.mgr.GetWndCountByType(SplitType(4)), 0);
        QVERIFY(warnings.contains(QStringLiteral("CGenericDS::LoadXML: ")));
    }

private:
    // Lives as long as the test object and is removed with its files at the end of the run.
    QTemporaryDir m_dir;
};

// Supplies main() for this test class; the moc output follows because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestLayoutXml)
#include "tst_layoutxml.moc"
