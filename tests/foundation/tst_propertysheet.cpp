/*
 * Checks how entries of the form qproperty-name: value in a style sheet reach the Qt properties of
 * an object. The parsing tests feed ApplyPropertyStyleSheet a small text and a fresh probe object,
 * then compare the probe with its known starting values. The later tests go through
 * LoadPropertyStyleSheet or InitResourceWithMark and look at process-wide property singletons
 * instead. Those tests share the singletons, the registered resources and the working directory,
 * so they depend on the order in which they run.
 */
#include "foundation/AnchorProperty.h"
#include "foundation/ButtonProperty.h"
#include "foundation/CalendarProperty.h"
#include "foundation/CrumbProperty.h"
#include "foundation/DropProperty.h"
#include "foundation/Initialization.h"
#include "foundation/MessageProperty.h"
#include "foundation/PropertyStyleSheet.h"
#include "foundation/SearchProperty.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleProperty.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/TabBarProperty.h"
#include "foundation/TableProperty.h"
#include "foundation/TipProperty.h"
#include "foundation/ViewItemProperty.h"

#include "common/TestSupport.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QResource>

#include <QtCore/QTemporaryDir>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>

namespace Tovalin {

// A style-property object with one property of every kind the sheet writes.
class CSheetProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor m_color MEMBER m_color)
    Q_PROPERTY(int m_number MEMBER m_number)
    Q_PROPERTY(QString m_text MEMBER m_text)
    Q_PROPERTY(QSize m_size MEMBER m_size)
    Q_PROPERTY(QBrush m_brush MEMBER m_brush)
    // MEMBER would compare pixmaps, which QPixmap cannot do.
    Q_PROPERTY(QPixmap m_pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(QPalette m_palette MEMBER m_palette)
    Q_PROPERTY(int m_hidden MEMBER m_hidden DESIGNABLE false)
    Q_PROPERTY(int m_readOnly READ readOnly)

public:
    int readOnly() const { return 3; }
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }

    QColor m_color = QColor(1, 2, 3);
    // Sheets in these tests write numbers other than 7 and texts other than start, so a property
    // still holding its starting value was not written.
    int m_number = 7;
    QString m_text = QStringLiteral("start");
    QSize m_size = QSize(-1, -1);
    QBrush m_brush;
    QPixmap m_pixmap;
    QPalette m_palette;
    int m_hidden = 7;
};

} // namespace Tovalin

using namespace Tovalin;

namespace {

// Wraps entries in the block for the probe. The selector is the class name with the namespace's ::
// written as --, the form Qt style sheets use too. The body is followed by a line break and the
// closing brace, so a body without a final semicolon stays unterminated.
QString block(const QString &body)
{
    return QStringLiteral("Tovalin--CSheetProbe {\n") + body + QStringLiteral("\n}\n");
}

} // namespace

class TestPropertySheet : public QObject
{
    Q_OBJECT
private slots:
    void colourValues_data();
    void colourValues();
    void entryForms_data();
    void entryForms();
    void otherTypes();
    void pixmapFromPath();
    void nullObjectAndEmptyText();
    void manyEntries();
    // Qt Test runs the slots in the order they are declared here. This one needs the singletons
    // untouched and no bundle registered, so it has to stay above the two below.
    void loadFromWorkingDirectoryWithoutBundle();
    void loadSampleBundle();
    void hostColoursReachTheProperties();
};

void TestPropertySheet::colourValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("expected");

    // An invalid expected colour does not mean an ignored entry. The probe starts with a valid
    // colour, so these rows pass only when the bad value overwrites it with an invalid one.
    const QColor invalid;
    QTest::newRow("#rgb") << "#fff" << QColor(255, 255, 255);
    QTest::newRow("#rrggbb") << "#102030" << QColor(0x10, 0x20, 0x30);
    QTest::newRow("#aarrggbb") << "#80102030" << QColor(0x10, 0x20, 0x30, 0x80);
    QTest::newRow("#rrrgggbbb") << "#fff000fff" << QColor(255, 0, 255);
    QTest::newRow("#rrrrggggbbbb") << "#ffff00000000" << QColor(255, 0, 0);
    QTest::newRow("# bad digits") << "#xyz" << invalid;
    QTest::newRow("rgb") << "rgb(10, 20, 30)" << QColor(10, 20, 30, 255);
    // A fraction is scaled to 255 and cut, not rounded: 0.5 * 255 = 127.5 gives 127.
    QTest::newRow("rgba fraction") << "rgba(0, 0, 0, 0.5)" << QColor(0, 0, 0, 127);
    // Exactly 1 still counts as a fraction and means opaque, while 1.9 below is read on the 0 to
    // 255 scale and cut to 1, which is nearly transparent.
    QTest::newRow("rgba one is a fraction") << "rgba(0, 0, 0, 1)" << QColor(0, 0, 0, 255);
    QTest::newRow("rgba 0..255") << "rgba(0, 0, 0, 128)" << QColor(0, 0, 0, 128);
    QTest::newRow("rgba truncated") << "rgba(0, 0, 0, 1.9)" << QColor(0, 0, 0, 1);
    QTest::newRow("rgb channel out of range") << "rgb(256, 0, 0)" << invalid;
    QTest::newRow("rgb negative") << "rgb(-1, 0, 0)" << invalid;
    QTest::newRow("rgba alpha out of range") << "rgba(0, 0, 0, 300)" << invalid;
    // Comparisons with NaN are false, so a check that only looks for values below 0 or above 255
    // would let it through.
    QTest::newRow("rgba alpha not a number") << "rgba(0, 0, 0, nan)" << invalid;
    QTest::newRow("rgba alpha huge") << "rgba(0, 0, 0, 1e30)" << invalid;
    QTest::newRow("two numbers") << "rgb(1, 2)" << invalid;
    QTest::newRow("five numbers") << "rgba(1, 2, 3, 4, 5)" << invalid;
    QTest::newRow("rgb without parentheses") << "rgb 1, 2, 3" << invalid;
    QTest::newRow("rgb unclosed") << "rgb(1, 2, 3" << invalid;
    QTest::newRow("transparent") << "transparent" << QColor(0, 0, 0, 0);
    QTest::newRow("colour name") << "red" << invalid;
    QTest::newRow("empty") << "" << invalid;
}

void TestPropertySheet::colourValues()
{
    QFETCH(QString, value);
    QFETCH(QColor, expected);
    CSheetProbe probe;
    ApplyPropertyStyleSheet(block(QStringLiteral("qproperty-m_color: ") + value + QLatin1Char(';')), &probe);
    // Validity is compared first because an invalid QColor still reports opaque black from rgba(),
    // which would look like a real colour.
    QCOMPARE(probe.m_color.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(probe.m_color.rgba(), expected.rgba());
}

void TestPropertySheet::entryForms_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    // Expected values of 7 and start are the probe's own, so they stand for a property that no
    // entry changed.
    const auto row = [](const char *name, const QString &sheet, int number, const QString &text) {
        QTest::newRow(name) << sheet << number << text;
    };
    row("plain", block("qproperty-m_number: 12; qproperty-m_text: abc;"), 12, "abc");
    row("value trimmed", block("qproperty-m_number:   12  ;"), 12, "start");
    // A bad number leaves the property alone, unlike a bad colour, and the entry after it is still
    // read.
    row("number with unit unchanged", block("qproperty-m_number: 4px; qproperty-m_text: x;"), 7, "x");
    row("quoted value keeps ;", block("qproperty-m_text: ':/a;b.svg';"), 7, ":/a;b.svg");
    row("unquoted value ends at ;", block("qproperty-m_text: :/a;b.svg;"), 7, ":/a");
    row("blank before colon", block("qproperty-m_number : 12; qproperty-m_text: y;"), 7, "y");
    row("unknown name", block("qproperty-m_nothing: 1; qproperty-m_number: 5;"), 5, "start");
    row("later quote", block("qproperty-m_number: 5; qproperty-m_text: 'x;y';"), 5, "x;y");
    row("unclosed quote", block("qproperty-m_number: 5; qproperty-m_text: 'abc;"), 5, "start");
    row("entry without colon", block("qproperty-m_number 12"), 7, "start");
    // The search for a colon has to stop at the end of the probe's block; the colon in the block
    // after it must not complete this entry.
    row("colon only in a later block",
        block("qproperty-m_number 12") + QStringLiteral("Other { a: b; }"), 7, "start");
    row("name runs to the next colon", block("qproperty-m_text; qproperty-m_number: 3;"), 3, "start");
    row("nested block", QStringLiteral("Tovalin--CSheetProbe { a { b: c; } qproperty-m_number: 9; }"), 9, "start");
    // Braces have to be counted: the depth goes 1, 2, 3, 2, 1 before m_number is reached, and
    // ending the block at the first closing brace would lose the entry.
    row("twice nested", QStringLiteral("Tovalin--CSheetProbe { a { b { } } qproperty-m_number: 9; }"), 9, "start");
    row("other class first",
        QStringLiteral("Tovalin--COther { qproperty-m_number: 1; }\nTovalin--CSheetProbe { qproperty-m_number: 2; }"),
        2, "start");
    row("entries of later blocks ignored",
        QStringLiteral("Tovalin--CSheetProbe { qproperty-m_number: 2; }\nX { qproperty-m_text: later; }"), 2, "start");
    row("no block", QStringLiteral("Tovalin--COther { qproperty-m_number: 1; }"), 7, "start");
    row("no opening brace", QStringLiteral("Tovalin--CSheetProbe qproperty-m_number: 1;"), 7, "start");
    row("no closing brace", QStringLiteral("Tovalin--CSheetProbe { qproperty-m_number: 1;"), 7, "start");
    row("unbalanced nesting", QStringLiteral("Tovalin--CSheetProbe { { qproperty-m_number: 1; }"), 7, "start");
    // An entry counts only once its semicolon is seen, so m_number keeps 7. The next row checks
    // that a semicolon beyond the closing brace does not serve as that end.
    row("last entry without ;", block("qproperty-m_text: a; qproperty-m_number: 5"), 7, "a");
    row("semicolon after the block", QStringLiteral("Tovalin--CSheetProbe { qproperty-m_number: 5 } x;"), 7, "start");
    row("comment ignored", block("/* qproperty-m_number is set below */ qproperty-m_number: 8;"), 8, "start");
    row("not designable", block("qproperty-m_hidden: 1; qproperty-m_number: 4;"), 4, "start");
    row("read only", block("qproperty-m_readOnly: 1; qproperty-m_number: 4;"), 4, "start");
    row("empty text", QString(), 7, "start");
    row("garbage", QStringLiteral("}{;:'qproperty-::;'{}}}Tovalin--CSheetProbe{'qproperty-:';}"), 7, "start");
}

void TestPropertySheet::entryForms()
{
    QFETCH(QString, sheet);
    QFETCH(int, number);
    QFETCH(QString, text);
    CSheetProbe probe;
    ApplyPropertyStyleSheet(sheet, &probe);
    QCOMPARE(probe.m_number, number);
    QCOMPARE(probe.m_text, text);
    QCOMPARE(probe.m_hidden, 7);
    QCOMPARE(probe.m_color, QColor(1, 2, 3));
}

void TestPropertySheet::otherTypes()
{
    CSheetProbe probe;
    const QPalette palette = probe.m_palette;
    // Sizes and palettes are not converted, so both keep their starting value; a colour written to
    // a brush property gives a solid brush.
    ApplyPropertyStyleSheet(block("qproperty-m_size: 3x4; qproperty-m_brush: #00ff00; qproperty-m_palette: #ff0000;"),
                            &probe);
    QCOMPARE(probe.m_size, QSize(-1, -1));
    QCOMPARE(probe.m_brush.style(), Qt::SolidPattern);
    QCOMPARE(probe.m_brush.color(), QColor(0, 255, 0));
    QCOMPARE(probe.m_palette, palette);
}

void TestPropertySheet::pixmapFromPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a;b.png"));
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));

    CSheetProbe probe;
    ApplyPropertyStyleSheet(block(QStringLiteral("qproperty-m_pixmap: '%1';").arg(path)), &probe);
    QCOMPARE(probe.m_pixmap.size(), QSize(5, 3));
    // A path that cannot be loaded is still written: the null pixmap replaces the one set just
    // before.
    ApplyPropertyStyleSheet(block(QStringLiteral("qproperty-m_pixmap: '%1.missing';").arg(path)), &probe);
    QVERIFY(probe.m_pixmap.isNull());
}

void TestPropertySheet::nullObjectAndEmptyText()
{
    ApplyPropertyStyleSheet(block("qproperty-m_number: 1;"), nullptr);
    CSheetProbe probe;
    ApplyPropertyStyleSheet(QString(), &probe);
    QCOMPARE(probe.m_number, 7);
}

void TestPropertySheet::manyEntries()
{
    // Entries without quotes or colons must not make each entry scan the
    // rest of the text: this block reads in well under a second.
    QString body;
    // Each round adds one entry with an unknown name and one without a colon, 100,000 entries in
    // all. The sheet's only quotes stand in the last entry, so a reader that looked for the next
    // quote from each entry would run through the rest of the text each time.
    for (int i = 0; i < 50000; ++i)
        body += QStringLiteral("qproperty-m_none%1: 1; qproperty-m_nocolon%1 ").arg(i);
    body += QStringLiteral("qproperty-m_number: 42; qproperty-m_text: 'a;b';");
    CSheetProbe probe;
    ApplyPropertyStyleSheet(block(body), &probe);
    QCOMPARE(probe.m_number, 42);
    QCOMPARE(probe.m_text, QStringLiteral("a;b"));
}

// Runs first among the loading tests: no bundle is registered yet, so the
// file is taken from the working directory.
void TestPropertySheet::loadFromWorkingDirectoryWithoutBundle()
{
    QVERIFY(!QDir(QStringLiteral(":/qss/")).exists());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Property.qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Tovalin--CStyleProperty { qproperty-m_pagingSpacing: 21; }\n"
               "Tovalin--CButtonProperty { qproperty-m_linkButtonInfoColor: rgb(1, 2, 3); }\n");
    file.close();

    // The working directory belongs to the whole process. It is put back before the comparisons,
    // because a failing QCOMPARE returns at once and would leave later tests in a directory that
    // is deleted with dir.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    LoadPropertyStyleSheet();
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(CStyleProperty::Instance().m_pagingSpacing, 21);
    QCOMPARE(CButtonProperty::Instance().m_linkButtonInfoColor, QColor(1, 2, 3));
    // Values the file does not name keep their starting values.
    QVERIFY(!CButtonProperty::Instance().m_linkButtonDefaultColor.isValid());
    QCOMPARE(CStyleProperty::Instance().m_lableWidgetPadding, 0);

    // Without a file, nothing changes.
    LoadPropertyStyleSheet();
    QCOMPARE(CStyleProperty::Instance().m_pagingSpacing, 21);
}

void TestPropertySheet::loadSampleBundle()
{
    QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    // The marks have to be read after the bundle is registered and before the sheet is loaded,
    // since the sheet's palette words are turned into colours through them.
    CStyleSheetManager::Instance().LoadMarkIni();
    LoadPropertyStyleSheet();

    // The sample theme names every value a property sheet can write.
    const QList<QObject *> singletons = {
        &CStyleProperty::Instance(),    &CButtonProperty::Instance(), &CViewItemProperty::Instance(),
        &CDropProperty::Instance(),     &CSearchProperty::Instance(), &CShadowProperty::Instance(),
        &CTabBarProperty::Instance(),   &CTipProperty::Instance(),    &CMessageProperty::Instance(),
        &CCalendarProperty::Instance(), &CTableProperty::Instance(),  &CCrumbProperty::Instance(),
        &CAnchorProperty::Instance()};
    for (QObject *object : singletons) {
        const QMetaObject *mo = object->metaObject();
        // Starting at propertyOffset() skips inherited properties such as objectName, which could
        // be an empty string and fail the check for texts.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty property = mo->property(i);
            const QVariant value = property.read(object);
            const QByteArray where = QByteArray(mo->className()) + "::" + property.name();
            // Properties that are neither colours, texts nor sizes are taken as numbers and must
            // be above 0, so a property of another type needs its own branch. A size stays at -1,
            // -1 because a sheet cannot write one.
            if (property.userType() == QMetaType::QColor)
                QVERIFY2(value.value<QColor>().isValid(), where.constData());
            else if (property.userType() == QMetaType::QString)
                QVERIFY2(!value.toString().isEmpty(), where.constData());
            else if (property.userType() == QMetaType::QSize)
                QCOMPARE(value.toSize(), QSize(-1, -1));
            else
                QVERIFY2(value.toInt() > 0, where.constData());
        }
    }
    // Palette words arrive as the colours the theme's substitution gives them.
    const auto paletteColor = [](const char *word) {
        // The word is put through the substitution as a tiny entry and the wrapping is cut off
        // again: x: #0050b3; has 11 characters, and mid(3, 7) leaves #0050b3.
        const QString text = TransStyleSheetMark(QStringLiteral("x: %1;").arg(QLatin1String(word)), true);
        return QColor(text.mid(3, text.size() - 4));
    };
    // Without this check an unreplaced word could give an invalid colour on both sides, and the
    // comparison below would still pass.
    QVERIFY(paletteColor("brand").isValid());
    QCOMPARE(CButtonProperty::Instance().m_linkButtonDefaultColor, paletteColor("brand"));
    QCOMPARE(CMessageProperty::Instance().m_alertUrgentBorder, paletteColor("danger"));
    QCOMPARE(CShadowProperty::Instance().m_shadowBeginColor.alpha(), 30);
    QCOMPARE(CTableProperty::Instance().selectAllUpImage(), QStringLiteral(":/GuiPublic/Table/select_all_up.svg"));
    QVERIFY(QFile::exists(CTableProperty::Instance().selectAllDownImage()));
    QCOMPARE(CShadowProperty::Instance().m_shadowIsShow, 1);
    // Reloading overwrites what the sheet names and keeps the rest.
    CStyleProperty::Instance().m_pagingSpacing = 99;
    CButtonProperty::Instance().m_linkButtonInfoColor = QColor(Qt::cyan);
    LoadPropertyStyleSheet();
    QCOMPARE(CStyleProperty::Instance().m_pagingSpacing, 8);
    QCOMPARE(CButtonProperty::Instance().m_linkButtonInfoColor, paletteColor("info"));

    QVERIFY(QResource::unregisterResource(Test::sampleBundlePath()));
}

void TestPropertySheet::hostColoursReachTheProperties()
{
    QString styleSheet;
    QVERIFY(InitResourceWithMark(Test::sampleBundlePath(), {{QStringLiteral("brand"), QColor(0x00, 0x50, 0xb3)}},
                                 styleSheet, false));
    // LoadPropertyStyleSheet is not called in this test, so InitResourceWithMark has to fill the
    // singletons itself, with the host's brand colour in place of the theme's.
    QCOMPARE(CButtonProperty::Instance().m_linkButtonDefaultColor, QColor(0x00, 0x50, 0xb3));
    QCOMPARE(CCalendarProperty::Instance().m_selectBgColor, QColor(0x00, 0x50, 0xb3));
    // The reversed neutral is white; a mark over another is opaque.
    QCOMPARE(CCalendarProperty::Instance().m_selectTextColor, QColor(Qt::white));
    const QColor selected = CTableProperty::Instance().m_selectColor;
    QCOMPARE(selected.alpha(), 255);
    QVERIFY(selected.blue() > selected.red());
    QCOMPARE(CTableProperty::Instance().m_normalColor, QColor(Qt::white));
    QVERIFY(UninitResource());
}

QTEST_MAIN(TestPropertySheet)
#include "tst_propertysheet.moc"
