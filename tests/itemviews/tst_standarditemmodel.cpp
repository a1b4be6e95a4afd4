/*
 * Exercises CStandardItemModel and CStandardItem through their public calls: role overrides,
 * flags, header data, row removal and above all text ordering. main settles the locale, then
 * QtTest runs the slots, feeding those that have a matching _data slot one table row at a time.
 * Comparers are checked in two ways: against hand-written tables of expected order, and against
 * random texts whose seed is part of the row, so a failure can be repeated. Small wrappers give
 * three comparers one two-string signature, which lets the same checks run over them.
 */
#include "foundation/Initialization.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/NaturalStringCompare.h"
#include "itemviews/StandardItem.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QRandomGenerator>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <unistd.h>
#include <functional>

using namespace Tovalin;

using Less = std::function<bool(const QString &, const QString &)>;

// QtTest finds the private slots through the meta-object and runs them in declaration order. A
// slot named like a test plus _data is not run as a test itself; it fills the table for that test.
class TestStandardItemModel : public QObject
{
    Q_OBJECT

private slots:
    void displayOverrideAndClearSignal();
    void refusedClearAnnouncesNothing();
    void decorationOverride();
    void setEnabledDrivesForeground();
    void setItemDataAndClone();
    void flagsAddSelectableCheckableEnabled();
    void keywordColour();
    void keyMappingInData();
    void initialColumnWidthIsDouble();
    void removeAllRows();
    void itemsTheModelCreatesAreOurs();

    void acquireNumber_data();
    void acquireNumber();
    void stringCompareByPos_data();
    void stringCompareByPos();
    void customStringCompareKeysFirst();
    void naturalOrder_data();
    void naturalOrder();

    void sortLocaleAware();
    void emptyCellsSortAfterTexts_data();
    void emptyCellsSortAfterTexts();

    void orderIsStrictWeak_data();
    void orderIsStrictWeak();
    void sortingIsDeterministic_data();
    void sortingIsDeterministic();
};

namespace {

// The model owns the item from appendRow on, so the returned pointer is good only while the row
// stays in the model, and callers must not delete it.
CStandardItem *addItem(CStandardItemModel &model, const QString &text)
{
    auto *item = new CStandardItem(text);
    model.appendRow(item);
    return item;
}

// Texts built from digit runs (up to 30 digits, zeros first at times), both
// letter cases, punctuation, CJK, combining and ignorable marks and, when
// asked, full-width digits.
QString randomText(QRandomGenerator &random, bool fullWidth)
{
    static const QString punctuation = QStringLiteral(" -_.,+#(");
    static const ushort marks[] = {0x0301, 0x0308, 0x200B, 0x00AD, 0x2060, 0xFEFF};
    static const ushort cjk[] = {0x901A, 0x9053, 0x6444, 0x50CF, 0x673A, 0x4E00};
    QString text;
    // The upper bound is exclusive, so a text has 1 to 5 parts and is never empty.
    const int parts = random.bounded(1, 6);
    for (int p = 0; p < parts; ++p) {
        // Without full-width digits the draw stops at 5, which makes case 6 unreachable.
        switch (random.bounded(fullWidth ? 7 : 6)) {
        case 0: {
            // About one run in three gets 1 to 3 zeros in front. The digits drawn after them may
            // start with zero as well.
            const int zeros = random.bounded(3) == 0 ? random.bounded(1, 4) : 0;
            text += QString(zeros, QLatin1Char('0'));
            // Up to 30 digits is far more than a 64-bit integer can hold (20 at most), so a
            // comparer that converts runs to integers would be caught out.
            const int digits = random.bounded(1, 31);
            for (int i = 0; i < digits; ++i)
                text += QChar(ushort('0' + random.bounded(10)));
            break;
        }
        case 1:
            // Only four letters per case are drawn, so texts often share a beginning or differ in
            // case alone and reach the tie-breaking rules.
            text += QChar(ushort('a' + random.bounded(4)));
            break;
        case 2:
            text += QChar(ushort('A' + random.bounded(4)));
            break;
        case 3:
            text += punctuation.at(random.bounded(punctuation.size()));
            break;
        case 4:
            text += QChar(cjk[random.bounded(6)]);
            break;
        case 5:
            text += QChar(marks[random.bounded(6)]);
            break;
        case 6: {
            // One to three digits, counted up from U+FF10, the full-width zero.
            const int digits = random.bounded(1, 4);
            for (int i = 0; i < digits; ++i)
                text += QChar(ushort(0xFF10 + random.bounded(10)));
            break;
        }
        }
    }
    return text;
}

QStringList randomTexts(int count, quint32 seed, bool fullWidth)
{
    // The generator is local and seeded anew on each call, so equal arguments give equal lists.
    QRandomGenerator random(seed);
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << randomText(random, fullWidth);
    return texts;
}

// Passes the length of the shorter text as the end, so the comparison covers every position both
// texts have.
bool byPos(const QString &a, const QString &b)
{
    return CStandardItemModel::StringCompareByPos(a, b, 0, 0, qMin(a.size(), b.size()));
}

// Equal keys leave the decision to the texts; customStringCompareKeysFirst covers unequal ones.
bool custom(const QString &a, const QString &b)
{
    return CStandardItemModel::CustomStringCompare(a, b, 0, 0);
}

// Turns the three-way result into a less-than: equal texts give 0 and therefore false, as
// std::sort requires.
bool withoutCollator(const QString &a, const QString &b)
{
    return CNaturalStringCompare::CompareWithoutCollator(a, b) < 0;
}

} // namespace

void TestStandardItemModel::displayOverrideAndClearSignal()
{
    CStandardItemModel model;
    CStandardItem *item = addItem(model, QStringLiteral("Name"));
    const QModelIndex index = item->index();
    QVERIFY(model.setData(index, QStringLiteral("Alias"), DisplayOverrideRole));
    QCOMPARE(model.data(index).toString(), QStringLiteral("Alias"));

    // The spy starts after the override was set, so it counts only what the later calls emit.
    QSignalSpy cleared(&model, &CStandardItemModel::SignalRemoveKeyRole);
    // An invalid QVariant clears the override. That "Name" shows again proves the override was
    // kept beside the display text and did not replace it.
    QVERIFY(model.setData(index, QVariant(), DisplayOverrideRole));
    QCOMPARE(model.data(index).toString(), QStringLiteral("Name"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toModelIndex(), index);
    QCOMPARE(cleared.at(0).at(1).toInt(), 359);

    // A value that is set announces no clearing.
    model.setData(index, QStringLiteral("Other"), DisplayOverrideRole);
    QCOMPARE(cleared.count(), 1);
}

void TestStandardItemModel::refusedClearAnnouncesNothing()
{
    CStandardItemModel model;
    addItem(model, QStringLiteral("Name"));
    QSignalSpy cleared(&model, &CStandardItemModel::SignalRemoveKeyRole);
    QVERIFY(!model.setData(QModelIndex(), QVariant(), DisplayOverrideRole));
    // The model has a single row, so row 5 yields an invalid index as well. The signal must depend
    // on the clearing having succeeded, not merely on an empty value being passed.
    QVERIFY(!model.setData(model.index(5, 0), QVariant(), DisplayOverrideRole));
    QCOMPARE(cleared.count(), 0);
}

void TestStandardItemModel::decorationOverride()
{
    // The item belongs to no model, so the override has to be resolved by the item's own data().
    CStandardItem item(QStringLiteral("x"));
    item.setData(QColor(Qt::red), Qt::DecorationRole);
    QCOMPARE(item.data(Qt::DecorationRole).value<QColor>(), QColor(Qt::red));
    item.setData(QColor(Qt::blue), DecorationOverrideRole);
    QCOMPARE(item.data(Qt::DecorationRole).value<QColor>(), QColor(Qt::blue));
    item.setData(QVariant(), DecorationOverrideRole);
    QCOMPARE(item.data(Qt::DecorationRole).value<QColor>(), QColor(Qt::red));
}

void TestStandardItemModel::setEnabledDrivesForeground()
{
    CStandardItemModel model;
    CStandardItem *item = addItem(model, QStringLiteral("Camera"));
    item->setForeground(QBrush(QColor(1, 2, 3)));
    // Nothing is stored under ItemFlagsRole until SetEnabled is first called; later the role holds
    // 0 or 0x20.
    QVERIFY(!item->data(ItemFlagsRole).isValid());

    item->SetEnabled(false);
    QCOMPARE(item->data(ItemFlagsRole), QVariant(0));
    // While disabled, the item reports the palette's disabled text brush instead of its own. Its
    // own brush must survive underneath, because enabling it again brings back (1, 2, 3).
    QCOMPARE(item->data(Qt::ForegroundRole).value<QBrush>(),
             QPalette().brush(QPalette::Disabled, QPalette::WindowText));
    // SetEnabled(false) leaves the Qt flag alone: the model goes on reporting the item as enabled
    // to views.
    QVERIFY(model.flags(item->index()) & Qt::ItemIsEnabled);

    item->SetEnabled(true);
    QCOMPARE(item->data(ItemFlagsRole), QVariant(0x20));
    QCOMPARE(item->data(Qt::ForegroundRole).value<QBrush>().color(), QColor(1, 2, 3));

    // Other bits of a stored value stay.
    item->setData(0x22, ItemFlagsRole);
    // 0x22 is 0x20 plus 0x02. Disabling clears 0x20 only, so 0x02 remains.
    item->SetEnabled(false);
    QCOMPARE(item->data(ItemFlagsRole), QVariant(0x02));
}

void TestStandardItemModel::setItemDataAndClone()
{
    CStandardItem item;
    // Both roles are set in one call, and the override wins on reading whatever the display text
    // is.
    QVERIFY(item.SetItemData({{Qt::DisplayRole, QStringLiteral("a")}, {DisplayOverrideRole, QStringLiteral("b")}}));
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("b"));
    // Turned off before cloning, so that the comparison at the end shows whether the setting
    // travels with the copy.
    item.SetLocalAware(false);
    // clone() hands ownership to the caller; the scoped pointer frees the copy even when a check
    // returns early.
    QScopedPointer<QStandardItem> copy(item.clone());
    // The cast gives null if clone() produced a plain QStandardItem, which would lose the
    // overridden behaviour.
    auto *ours = dynamic_cast<CStandardItem *>(copy.data());
    QVERIFY(ours);
    QCOMPARE(ours->data(Qt::DisplayRole).toString(), QStringLiteral("b"));
    // The copy keeps Qt's comparison: "B" before "a" by code units.
    CStandardItem other(QStringLiteral("a"));
    // The copied override "b" would otherwise keep hiding the text set next.
    ours->setData(QVariant(), DisplayOverrideRole);
    ours->setText(QStringLiteral("B"));
    QVERIFY(*ours < other);
}

void TestStandardItemModel::flagsAddSelectableCheckableEnabled()
{
    CStandardItemModel model;
    CStandardItem *item = addItem(model, QStringLiteral("x"));
    item->setFlags(Qt::NoItemFlags);
    // 0x31 is selectable (0x01), user-checkable (0x10) and enabled (0x20). The item itself has
    // none of them, so the model must add them.
    QCOMPARE(int(model.flags(item->index()) & 0x31), 0x31);
    // An invalid index gets the base class's answer, with nothing added.
    QCOMPARE(model.flags(QModelIndex()), model.QStandardItemModel::flags(QModelIndex()));
}

void TestStandardItemModel::keywordColour()
{
    CStandardItemModel model;
    CStandardItem *camera = addItem(model, QStringLiteral("Camera 1"));
    CStandardItem *door = addItem(model, QStringLiteral("Door"));
    door->setForeground(QBrush(QColor(9, 9, 9)));
    QVERIFY(!model.data(camera->index(), Qt::ForegroundRole).isValid());
    // The list sits on the column's header and acts on the cells below it. "cam" matches "Camera
    // 1" despite the capital. The empty entry must match nothing, or "Door" would lose its own
    // colour.
    model.setHeaderData(0, Qt::Horizontal, QStringList{QString(), QStringLiteral("cam")}, KeywordListRole);
    QCOMPARE(model.data(camera->index(), Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));
    QCOMPARE(model.data(door->index(), Qt::ForegroundRole).value<QBrush>().color(), QColor(9, 9, 9));
}

void TestStandardItemModel::keyMappingInData()
{
    CStandardItemModel model(nullptr);
    model.appendRow({new CStandardItem(QStringLiteral("a")), new CStandardItem(QStringLiteral("b")),
                     new CStandardItem(QStringLiteral("c"))});
    model.item(0, 2)->setToolTip(QStringLiteral("tip of c"));
    // Reading the display role in column 0 now gives the tooltip of column 2 in the same row.
    // Column 1 has no mapping and still returns its own text.
    model.AddMapping(0, Qt::DisplayRole, 2, Qt::ToolTipRole);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("tip of c"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("b"));
}

void TestStandardItemModel::initialColumnWidthIsDouble()
{
    CStandardItemModel model;
    // The section must exist first, since QStandardItemModel refuses header data for a column it
    // does not have.
    model.setColumnCount(1);
    QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("120"), InitialColumnWidthRole));
    const QVariant stored = model.headerData(0, Qt::Horizontal, InitialColumnWidthRole);
    QCOMPARE(int(stored.type()), int(QVariant::Double));
    QCOMPARE(stored.toDouble(), 120.0);
}

void TestStandardItemModel::removeAllRows()
{
    CStandardItemModel model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.OnRemoveAllRows();
    // Clearing an empty model must emit no removal.
    QCOMPARE(removed.count(), 0);
    addItem(model, QStringLiteral("a"));
    addItem(model, QStringLiteral("b"));
    model.OnRemoveAllRows();
    QCOMPARE(model.rowCount(), 0);
    // Two rows go in one removal, so views get one signal and not one per row.
    QCOMPARE(removed.count(), 1);
}

void TestStandardItemModel::itemsTheModelCreatesAreOurs()
{
    CStandardItemModel model;
    // These calls only make room; the cell has no item until setData creates one. In a plain
    // QStandardItem the override would be just another stored role, and the item would still
    // answer "Name".
    model.setRowCount(1);
    model.setColumnCount(1);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Name")));
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Alias"), DisplayOverrideRole));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Alias"));
}

void TestStandardItemModel::acquireNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("length");
    // -5 is the value acquireNumber puts in both outputs beforehand, so expecting it means the
    // call left them untouched.
    QTest::newRow("no digits") << "abc" << 0 << -5 << -5;
    QTest::newRow("first run") << "x12y" << 0 << 12 << 2;
    // Position 2 is the "b"; the search moves on from there to 234 and ignores the earlier 1.
    QTest::newRow("from a position") << "a1b234" << 2 << 234 << 3;
    QTest::newRow("past the end") << "a1" << 5 << -5 << -5;
    // The value does not fit an int and comes back as 0, yet the length still counts all 11
    // digits.
    QTest::newRow("beyond int") << "x99999999999" << 0 << 0 << 11;
}

void TestStandardItemModel::acquireNumber()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    // Preset to a value no digit run can yield, to tell "not written" from a real 0.
    int number = -5;
    int length = -5;
    CStandardItemModel::AcquireNumber(text, position, number, length);
    QTEST(number, "number");
    QTEST(length, "length");
}

void TestStandardItemModel::stringCompareByPos_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("end");
    // "before" is the result for (a, b) and "after" for (b, a). Both false means the texts count
    // as equal up to the end.
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // Both runs are worth 7; the one with more leading zeros goes first.
    QTest::newRow("zero padded first") << "a007" << "a7" << 2 << true << false;
    QTest::newRow("by value") << "a8x" << "a10" << 3 << true << false;
    QTest::newRow("end reached, shorter first") << "ab" << "abc" << 2 << true << false;
    // The run starts before the end position and continues past it; identical runs must still
    // compare equal.
    QTest::newRow("run passes the end") << "a123" << "a123" << 2 << false << false;
    QTest::newRow("end clamped to the shorter") << "ab" << "abc" << 50 << true << false;
    // AcquireNumber reports 0 for the long run, and 0 would sort before 1. The expected order
    // therefore needs a comparison that does not rely on the int value.
    QTest::newRow("run beyond int") << "x1" << "x99999999999" << 2 << true << false;
    QTest::newRow("runs of 30 digits")
        << "n100000000000000000000000000000" << "n200000000000000000000000000000" << 31 << true << false;
    QTest::newRow("characters") << "ab" << "ac" << 2 << true << false;
    // Characters that collate alike still have an order.
    QTest::newRow("ignorables by code point") << QString::fromUtf8("a\u200Bb") << QString::fromUtf8("a\u2060b") << 3
                                              << true << false;
    QTest::newRow("equal") << "file10" << "file10" << 6 << false << false;
}

void TestStandardItemModel::stringCompareByPos()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, end);
    QTEST(CStandardItemModel::StringCompareByPos(a, b, 0, 0, end), "before");
    QTEST(CStandardItemModel::StringCompareByPos(b, a, 0, 0, end), "after");
}

void TestStandardItemModel::customStringCompareKeysFirst()
{
    // Key 1 is below key 2, so "b" goes first although its text is greater. With equal keys the
    // texts decide, and 9 comes before 10.
    QVERIFY(CStandardItemModel::CustomStringCompare(QStringLiteral("b"), QStringLiteral("a"), 1, 2));
    QVERIFY(!CStandardItemModel::CustomStringCompare(QStringLiteral("a"), QStringLiteral("b"), 2, 1));
    QVERIFY(!CStandardItemModel::CustomStringCompare(QStringLiteral("file10"), QStringLiteral("file9"), 0, 0));
    QVERIFY(CStandardItemModel::CustomStringCompare(QStringLiteral("file9"), QStringLiteral("file10"), 0, 0));
}

void TestStandardItemModel::naturalOrder_data()
{
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("numbers by value") << QStringList{"file2", "file9", "file10", "file100"};
    // "a01" and "a1" have the same value, so the zero goes first; "a010" is worth 10 and goes last
    // despite its zero.
    QTest::newRow("leading zeros first, then by value") << QStringList{"a01", "a1", "a2", "a010"};
    QTest::newRow("a minus before a digit") << QStringList{"a-1", "a1"};
    QTest::newRow("a plus before a digit") << QStringList{"a+1", "a1"};
    QTest::newRow("full-width digits by value")
        << QStringList{"a5", QString::fromUtf8("a５"), "a10", QString::fromUtf8("a１１")};
    QTest::newRow("CJK with numbers") << QStringList{QString::fromUtf8("通道2"), QString::fromUtf8("通道10")};
    // "ABC" and "abc" tie when case is ignored, and A (0x41) is below a (0x61). "File2" precedes
    // "file10" because 2 is less than 10.
    QTest::newRow("case ignored, code points break ties") << QStringList{"ABC", "abc", "abd", "File2", "file10"};
    QTest::newRow("long runs") << QStringList{"x9", "x99999999999", "x100000000000000000000000000000"};
    QTest::newRow("prefix first") << QStringList{"cam", "cam1", "camera"};
}

void TestStandardItemModel::naturalOrder()
{
    QFETCH(QStringList, sorted);
    // Both comparers must agree on each table, with or without the collator.
    for (const Less &less : {Less(custom), Less(withoutCollator)}) {
        for (int i = 0; i < sorted.size(); ++i) {
            // All ordered pairs are tried, including a text with itself, where i < j is false and
            // so less must be false too.
            for (int j = 0; j < sorted.size(); ++j)
                QVERIFY2(less(sorted.at(i), sorted.at(j)) == (i < j),
                         qPrintable(sorted.at(i) + QStringLiteral(" / ") + sorted.at(j)));
        }
    }
}

void TestStandardItemModel::sortLocaleAware()
{
    // Under plain code-unit order "B" (0x42) comes before "a" (0x61), and the two settings could
    // not be told apart.
    if (QString::localeAwareCompare(QStringLiteral("a"), QStringLiteral("B")) >= 0)
        QSKIP("the system locale collates like code units");
    CStandardItemModel model;
    for (const char *text : {"b", "B", "a", "C"})
        addItem(model, QString::fromLatin1(text));
    model.sort(0);
    QStringList order;
    for (int row = 0; row < model.rowCount(); ++row)
        order << model.item(row)->text();
    // The expected list starts from the result itself, so this check asks whether
    // localeAwareCompare finds anything to move. The check on the first text then pins one
    // concrete position.
    QStringList expected = order;
    std::sort(expected.begin(), expected.end(),
              [](const QString &x, const QString &y) { return QString::localeAwareCompare(x, y) < 0; });
    QCOMPARE(order, expected);
    QCOMPARE(order.first(), QStringLiteral("a"));

    for (int row = 0; row < model.rowCount(); ++row)
        static_cast<CStandardItem *>(model.item(row))->SetLocalAware(false);
    model.sort(0);
    order.clear();
    for (int row = 0; row < model.rowCount(); ++row)
        order << model.item(row)->text();
    // By code units: B 0x42, C 0x43, a 0x61, b 0x62.
    QCOMPARE(order, (QStringList{"B", "C", "a", "b"}));

    // Numbers use Qt's comparison whatever the setting.
    CStandardItemModel numbers;
    // Compared as texts these would give 10, 100, 9; as numbers they give 9, 10, 100.
    for (int value : {10, 9, 100}) {
        auto *item = new CStandardItem;
        item->setData(value, Qt::DisplayRole);
        numbers.appendRow(item);
    }
    numbers.sort(0);
    QCOMPARE(numbers.item(0)->data(Qt::DisplayRole).toInt(), 9);
    QCOMPARE(numbers.item(2)->data(Qt::DisplayRole).toInt(), 100);
}

void TestStandardItemModel::emptyCellsSortAfterTexts_data()
{
    QTest::addColumn<QStringList>("texts"); // a null text is a cell without data
    QTest::addColumn<bool>("localeAware");
    QTest::addColumn<Qt::SortOrder>("order");
    const QStringList three{QStringLiteral("b"), QString(), QStringLiteral("alpha beta")};
    QStringList many;
    QRandomGenerator random(44);
    // Every third cell from index 1 on is empty, 667 of 2000, so empty cells start out scattered
    // among the texts. The fixed seed keeps the list the same in each run.
    for (int i = 0; i < 2000; ++i)
        many << (i % 3 == 1 ? QString() : QStringLiteral("Camera %1").arg(random.bounded(100000)));
    for (bool localeAware : {true, false}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const char *aware = localeAware ? "locale-aware" : "plain";
            const char *direction = order == Qt::AscendingOrder ? "ascending" : "descending";
            QTest::addRow("three, %s, %s", aware, direction) << three << localeAware << order;
            QTest::addRow("2000, %s, %s", aware, direction) << many << localeAware << order;
        }
    }
}

// A cell without data goes after every text ascending and before them
// descending; the texts keep their own order among themselves.
void TestStandardItemModel::emptyCellsSortAfterTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, localeAware);
    QFETCH(Qt::SortOrder, order);
    CStandardItemModel model;
    for (const QString &text : texts) {
        // An item built without a text holds no display data at all, which is what the validity
        // check below looks for.
        auto *item = text.isNull() ? new CStandardItem : new CStandardItem(text);
        item->SetLocalAware(localeAware);
        model.appendRow(item);
    }
    model.sort(0, order);
    const int empties = int(std::count_if(texts.cbegin(), texts.cend(), [](const QString &t) { return t.isNull(); }));
    const int filled = texts.size() - empties;
    // For the three-cell list sorted descending there is one empty cell, so row 0 is empty and the
    // texts fill rows 1 and 2.
    const int firstText = order == Qt::AscendingOrder ? 0 : empties;
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool hasData = model.index(row, 0).data().isValid();
        QVERIFY2(hasData == (row >= firstText && row < firstText + filled), qPrintable(QString::number(row)));
    }
    auto compare = [localeAware](const QString &a, const QString &b) {
        return localeAware ? QString::localeAwareCompare(a, b) : a.compare(b);
    };
    // Starts at the second text so that row - 1 never reaches into the empty cells. Equal
    // neighbours are accepted, since the random numbers can repeat.
    for (int row = firstText + 1; row < firstText + filled; ++row) {
        const QString before = model.item(row - 1)->text();
        const QString after = model.item(row)->text();
        const int result = compare(before, after);
        QVERIFY2(order == Qt::AscendingOrder ? result <= 0 : result >= 0, qPrintable(before + " / " + after));
    }
}

void TestStandardItemModel::orderIsStrictWeak_data()
{
    // 0 is custom, 1 is withoutCollator and 2 is byPos. Both tests that use this table decode the
    // number themselves, so a new comparer has to be added in each.
    QTest::addColumn<int>("comparer");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u, 2024u}) {
        QTest::addRow("natural, seed %u", seed) << 0 << seed;
        QTest::addRow("own natural, seed %u", seed) << 1 << seed;
        QTest::addRow("by position, seed %u", seed) << 2 << seed;
    }
}

void TestStandardItemModel::orderIsStrictWeak()
{
    QFETCH(int, comparer);
    QFETCH(quint32, seed);
    const Less less = comparer == 0 ? Less(custom) : comparer == 1 ? Less(withoutCollator) : Less(byPos);
    // Full-width digits are mixed in for the two natural comparers only, not for the comparison by
    // position.
    QStringList texts = randomTexts(160, seed, comparer != 2);
    texts << texts.mid(0, 10); // equal texts too
    const int n = texts.size();
    // Each of the 170 x 170 answers is computed once; the triple loop below then makes about 4.9
    // million table lookups instead of string comparisons.
    QVector<QVector<bool>> lt(n, QVector<bool>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            lt[i][j] = less(texts.at(i), texts.at(j));
    auto describe = [&](int i, int j) { return qPrintable(texts.at(i) + QStringLiteral(" | ") + texts.at(j)); };
    for (int i = 0; i < n; ++i) {
        // No text may come before itself.
        QVERIFY2(!lt[i][i], describe(i, i));
        for (int j = 0; j < n; ++j) {
            QVERIFY2(!(lt[i][j] && lt[j][i]), describe(i, j));
            // Neither before the other: the two count as equivalent.
            const bool eqij = !lt[i][j] && !lt[j][i];
            for (int k = 0; k < n; ++k) {
                if (lt[i][j] && lt[j][k])
                    QVERIFY2(lt[i][k], describe(i, k));
                // Equivalence must carry over too: if i ties with j and j with k, then i must tie
                // with k. std::sort has undefined behaviour with a comparer that breaks these
                // rules.
                if (eqij && !lt[j][k] && !lt[k][j])
                    QVERIFY2(!lt[i][k] && !lt[k][i], describe(i, k));
            }
        }
    }
}

void TestStandardItemModel::sortingIsDeterministic_data()
{
    // Same comparers and seeds, under the same row names.
    orderIsStrictWeak_data();
}

void TestStandardItemModel::sortingIsDeterministic()
{
    QFETCH(int, comparer);
    QFETCH(quint32, seed);
    const Less less = comparer == 0 ? Less(custom) : comparer == 1 ? Less(withoutCollator) : Less(byPos);
    const QStringList texts = randomTexts(10000, seed, comparer != 2);
    QStringList first = texts;
    std::sort(first.begin(), first.end(), less);
    QVERIFY(std::is_sorted(first.begin(), first.end(), less));
    QStringList second = texts;
    // A different seed gives a shuffle unrelated to the draw that made the texts, and still a
    // repeatable one.
    std::shuffle(second.begin(), second.end(), QRandomGenerator(seed + 1));
    std::sort(second.begin(), second.end(), less);
    // std::sort is not stable, so two different texts that tied could end up in either order.
    // Equal results from both starting orders rely on the comparers breaking such ties.
    QCOMPARE(second, first);
}

int main(int argc, char **argv)
{
    // A real collating locale for the locale-aware cases. The system locale
    // is read when the library loads, so the test starts again with it.
    if (qgetenv("LC_ALL") != "en_US.UTF-8") {
        // Set before the restart so the new process inherits it, finds the value in place and does
        // not restart again.
        qputenv("LC_ALL", "en_US.UTF-8");
        // Replaces this process with the same binary and arguments. execv returns only on failure,
        // and then the tests run on in the current process.
        execv("/proc/self/exe", argv);
    }
    QApplication app(argc, argv);
    // The natural order runs on the GUI locale's numeric collator.
    InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    TestStandardItemModel test;
    // The result is the number of failed tests, so the exit status is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standarditemmodel.moc"
