/*
 * Drives a combo box whose checked rows appear as chips, on one line or several, and checks that
 * model, chips, line edit and signal agree. A Fixture fills and shows the box; a test then checks
 * rows by call or click and reads the states back from the model and the chips from the line
 * widgets. When the select-all row is on it takes row 0 and moves the other rows down by one.
 * Heights derive from an item height stored once, before the first box is built, in an object the
 * whole program shares.
 */
#include "Button/PushButton.h"
#include "fields/LabelWidget.h"
#include "fields/MultiComboBox.h"
#include "fields/MultipleLabelWidget.h"
#include "foundation/DropProperty.h"
#include "itemviews/DropListView.h"
#include "widgets/LineEdit.h"
#include "widgets/ScrollArea.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

namespace {

// One line of chips is 2 less than this, 30 pixels, and the box adds 2 once, so two lines make 2 *
// 30 + 2 = 62.
constexpr int kItemHeight = 32;

// Chips sit at the odd positions of itemWidgets; with five entries they are 1 and 3. The
// static_cast relies on that spacing and would go wrong if the layout changed.
QStringList chipTexts(CMultipleLabelWidget *line)
{
    QStringList texts;
    const QList<QWidget *> items = line->itemWidgets();
    for (int i = 1; i < items.size(); i += 2)
        texts.append(static_cast<CLabelWidget *>(items.at(i))->labelContent());
    return texts;
}

// Joins the lines in their order, so the result does not depend on where the chips wrap.
QStringList allChips(const CMultiComboBox &box)
{
    QStringList texts;
    for (CMultipleLabelWidget *line : box.labelWidgets())
        texts += chipTexts(line);
    return texts;
}

// Read from the model, not from the chips. A row with no check state gives 0, the same as
// Qt::Unchecked.
int state(const CMultiComboBox &box, int row)
{
    return box.model()->index(row, 0).data(Qt::CheckStateRole).toInt();
}

// Clicks the close button of the first chip with this text. A failure returns only from this
// helper: the test is marked as failed, but the caller goes on.
void closeChip(CMultipleLabelWidget *line, const QString &text)
{
    const QList<QWidget *> items = line->itemWidgets();
    for (int i = 1; i < items.size(); i += 2) {
        auto *chip = static_cast<CLabelWidget *>(items.at(i));
        if (chip->labelContent() != text)
            continue;
        auto *button = chip->findChild<QPushButton *>(QStringLiteral("m_closeBtn"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The list was taken before the click, which removes a chip, so it must not be walked any
        // further.
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no chip %1").arg(text)));
}

class Box : public CMultiComboBox
{
public:
    using CMultiComboBox::showListView;
};

struct Fixture
{
    explicit Fixture(const QStringList &rows, bool selectAll = false, int width = 260)
    {
        for (const QString &text : rows)
            box.addItem(text);
        // Called after the rows are added, so the select-all row is put in front of existing ones.
        box.showAllItem(selectAll);
        box.setFixedWidth(width);
        box.move(40, 40);
        // isVisible is false for children of a window that is not shown, so the visibility checks
        // need this.
        box.show();
    }
    // Row of a value, past the select-all row when there is one.
    int row(int value) const { return value + offset(); }
    // Recognises the select-all row by its user data, not its caption, and looks each time, so it
    // stays right when a test switches the row on or off. With it, value 0 is in row 1.
    int offset() const
    {
        return box.model()->index(0, 0).data(Qt::UserRole).toString() == QLatin1String("SelectAll") ? 1 : 0;
    }
    Box box;
};

} // namespace

class TestMultiComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Stored before any box exists; the height checks count on it.
    void initTestCase() { CDropProperty::Instance().m_dropItemHeight = kItemHeight; }

    void checkedRowsBecomeChipsInOrder();
    void closingAChipUnchecksSilently();
    void lineEditShowsOnlyWithoutChecks();
    void hideTagFoldsIntoCounter_data();
    void hideTagFoldsIntoCounter();
    void selectAllRowIsInsertedOnce();
    void selectAllChecksEveryRowOnce();
    void selectAllFollowsTheRows();
    void closingAChipRecomputesSelectAll();
    void multiLineGrowsThenScrolls();
    void removingAChipPullsTheNextLineUp();
    void clearButtonUnchecksAll();
    void currentIndexListAppends();
};

void TestMultiComboBox::checkedRowsBecomeChipsInOrder()
{
    Fixture f({"A", "B", "C"});
    QSignalSpy changed(&f.box, &CMultiComboBox::itemCheckChanged);
    for (int row = 0; row < 3; ++row)
        f.box.setItemChecked(row, true);
    QCOMPARE(allChips(f.box), QStringList({"A", "B", "C"}));
    f.box.setItemChecked(1, false);
    QCOMPARE(allChips(f.box), QStringList({"A", "C"}));
    // Three checks and one uncheck, with one signal for each.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.last().at(0).toInt(), 1);
    QCOMPARE(changed.last().at(1).toBool(), false);
}

void TestMultiComboBox::closingAChipUnchecksSilently()
{
    Fixture f({"A", "B", "C"});
    f.box.setItemChecked(0, true);
    f.box.setItemChecked(2, true);
    // Made after the two checks, so it counts only what closing the chip sends.
    QSignalSpy changed(&f.box, &CMultiComboBox::itemCheckChanged);
    closeChip(f.box.labelWidgets().first(), "A");
    QCOMPARE(state(f.box, 0), int(Qt::Unchecked));
    QCOMPARE(allChips(f.box), QStringList({"C"}));
    // Closing a chip changes the model without itemCheckChanged, so a listener to that signal
    // alone does not learn of it.
    QCOMPARE(changed.count(), 0);
}

void TestMultiComboBox::lineEditShowsOnlyWithoutChecks()
{
    Fixture f({"A", "B"});
    f.box.setPlaceholder(QStringLiteral("Cameras"));
    QVERIFY(f.box.lineEdit()->isVisible());
    QVERIFY(f.box.scrollArea()->isHidden());
    f.box.setItemChecked(1, true);
    QVERIFY(f.box.lineEdit()->isHidden());
    QVERIFY(f.box.scrollArea()->isVisible());
    f.box.setItemChecked(1, false);
    QVERIFY(f.box.lineEdit()->isVisible());
    QVERIFY(f.box.scrollArea()->isHidden());
    // The text has to outlast the line edit being hidden and shown again.
    QCOMPARE(f.box.placeholder(), QStringLiteral("Cameras"));
}

void TestMultiComboBox::hideTagFoldsIntoCounter_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::newRow("plain") << false;
    QTest::newRow("with select all") << true;
}

void TestMultiComboBox::hideTagFoldsIntoCounter()
{
    QFETCH(bool, selectAll);
    Fixture f({"A", "B", "C"}, selectAll);
    f.box.setHideTag(true);
    // row() allows for the select-all row, so both data rows check A, B and C.
    for (int value = 0; value < 3; ++value)
        f.box.setItemChecked(f.row(value), true);
    CMultipleLabelWidget *line = f.box.labelWidgets().first();
    // One chip stays and the counter holds the rest: 3 - 1 = 2. The select-all row is not counted,
    // although it is checked too once all three are.
    QCOMPARE(chipTexts(line), QStringList({"A", "+2"}));
    f.box.setItemChecked(f.row(0), false);
    QCOMPARE(chipTexts(line), QStringList({"B", "+1"}));
    f.box.setItemChecked(f.row(1), false);
    // A single chip needs no counter.
    QCOMPARE(chipTexts(line), QStringList({"C"}));
}

void TestMultiComboBox::selectAllRowIsInsertedOnce()
{
    Fixture f({"A", "B"});
    // Asking again adds nothing: two rows plus one make 3.
    f.box.showAllItem(true);
    f.box.showAllItem(true);
    QCOMPARE(f.box.count(), 3);
    QCOMPARE(f.box.itemText(0), QStringLiteral("全部"));
    QCOMPARE(f.box.itemData(0).toString(), QStringLiteral("SelectAll"));
    QVERIFY(f.box.model()->index(0, 0).flags() & Qt::ItemIsUserCheckable);
    // Inserting a row must not make it the current one.
    QCOMPARE(f.box.currentIndex(), -1);
    f.box.showAllItem(false);
    QCOMPARE(f.box.count(), 2);
    QCOMPARE(f.box.itemText(0), QStringLiteral("A"));

    // A new model gets the row back while the mode is on.
    f.box.showAllItem(true);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("X")));
    f.box.setModel(&other);
    QCOMPARE(f.box.itemText(0), QStringLiteral("全部"));
    QCOMPARE(f.box.count(), 2);
}

void TestMultiComboBox::selectAllChecksEveryRowOnce()
{
    Fixture f({"A", "B", "C"});
    // A row checked before keeps its one chip.
    f.box.setItemChecked(1, true);
    // Switched on after B was checked, so B moves from row 1 to row 2 and has to keep both its
    // state and its chip.
    f.box.showAllItem(true);
    QSignalSpy changed(&f.box, &CMultiComboBox::itemCheckChanged);
    CDropListView *list = f.box.dropListView();
    f.box.showListView();
    // Waits until the list is shown, as the click below needs the rectangle of a laid-out row.
    QTRY_VERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    // There is one signal, for row 0, and none for the rows it changes along with it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QCOMPARE(changed.at(0).at(1).toBool(), true);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(state(f.box, row), int(Qt::Checked));
    // Chips stand in the order of checking, not of the rows: B was there before, and A and C are
    // added after it.
    QCOMPARE(allChips(f.box), QStringList({"B", "A", "C"}));
    QVERIFY(list->isVisible());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(changed.count(), 2);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(state(f.box, row), int(Qt::Unchecked));
    QCOMPARE(allChips(f.box), QStringList());
    QVERIFY(f.box.lineEdit()->isVisible());
    // The clicks leave the list open, so the test hides it itself.
    list->hide();
}

void TestMultiComboBox::selectAllFollowsTheRows()
{
    Fixture f({"A", "B", "C"}, true);
    f.box.setItemChecked(0, true);
    // Row 2 is B. With A and C still checked, row 0 has to show the state in between.
    f.box.setItemChecked(2, false);
    QCOMPARE(state(f.box, 0), int(Qt::PartiallyChecked));
    f.box.setItemChecked(2, true);
    QCOMPARE(state(f.box, 0), int(Qt::Checked));
    for (int row = 1; row < 4; ++row)
        f.box.setItemChecked(row, false);
    QCOMPARE(state(f.box, 0), int(Qt::Unchecked));
}

void TestMultiComboBox::closingAChipRecomputesSelectAll()
{
    Fixture f({"A", "B"}, true);
    f.box.setItemChecked(0, true);
    QCOMPARE(state(f.box, 0), int(Qt::Checked));
    // Closing a chip sends no signal, but row 0 must follow it all the same: with B left it is
    // partial, with none left unchecked.
    closeChip(f.box.labelWidgets().first(), "A");
    QCOMPARE(state(f.box, 0), int(Qt::PartiallyChecked));
    closeChip(f.box.labelWidgets().first(), "B");
    QCOMPARE(state(f.box, 0), int(Qt::Unchecked));
    QVERIFY(f.box.lineEdit()->isVisible());
}

void TestMultiComboBox::multiLineGrowsThenScrolls()
{
    QStringList rows;
    for (int i = 0; i < 20; ++i)
        rows << QStringLiteral("Entrance camera %1").arg(i);
    // Long texts in a narrow box fill a line quickly, so the 20 rows are enough to pass six lines.
    Fixture f(rows, false, 220);
    f.box.setMultiLine(true);
    const int h = kItemHeight - 2;
    QCOMPARE(f.box.height(), h + 2);
    int row = 0;
    // How many chips fit on a line depends on the font, so rows are checked until an eighth line
    // appears or the rows run out.
    while (f.box.labelWidgets().size() <= 7 && row < rows.size()) {
        f.box.setItemChecked(row++, true);
        const int lines = f.box.labelWidgets().size();
        // The box grows up to six lines: three give 3 * 30 + 2 = 92, while six, seven or eight all
        // give 182.
        QCOMPARE(f.box.height(), qMin(lines, 6) * h + 2);
    }
    // Guards the checks below: without a seventh line there would be nothing to scroll.
    QVERIFY(f.box.labelWidgets().size() > 6);
    QScrollBar *bar = f.box.scrollArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The view stands at the end, where the newest chip is.
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(allChips(f.box).size(), row);
}

void TestMultiComboBox::removingAChipPullsTheNextLineUp()
{
    QStringList rows;
    for (int i = 0; i < 8; ++i)
        rows << QStringLiteral("Camera %1").arg(i);
    Fixture f(rows, false, 260);
    f.box.setMultiLine(true);
    int row = 0;
    while (f.box.labelWidgets().size() < 3)
        f.box.setItemChecked(row++, true);
    const int lines = f.box.labelWidgets().size();
    const QStringList before = allChips(f.box);
    // The loop stopped as soon as a third line appeared, so that line holds one chip. The test
    // needs this: moving that chip up is what empties the line.
    QCOMPARE(chipTexts(f.box.labelWidgets().last()).size(), 1);
    // Every line moves its first chip up: the last one empties and goes.
    f.box.setItemChecked(0, false);
    QStringList expected = before;
    expected.removeFirst();
    // Only the first chip is gone; the others keep their order across the moved line breaks.
    QCOMPARE(allChips(f.box), expected);
    QVERIFY(f.box.labelWidgets().size() < lines);
    QCOMPARE(f.box.height(), f.box.labelWidgets().size() * (kItemHeight - 2) + 2);
}

void TestMultiComboBox::clearButtonUnchecksAll()
{
    Fixture f({"A", "B", "C"});
    f.box.setClearEnable(true);
    f.box.setItemChecked(0, true);
    f.box.setItemChecked(1, true);
    QSignalSpy changed(&f.box, &CMultiComboBox::itemCheckChanged);
    QTest::mouseClick(f.box.clearButton(), Qt::LeftButton);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(state(f.box, row), int(Qt::Unchecked));
    // One line widget is kept even when there are no chips.
    QCOMPARE(f.box.labelWidgets().size(), 1);
    QCOMPARE(allChips(f.box), QStringList());
    // The button works as silently as closing a chip does.
    QCOMPARE(changed.count(), 0);
    QVERIFY(f.box.clearButton()->isHidden());
}

void TestMultiComboBox::currentIndexListAppends()
{
    Fixture f({"A", "B", "C"}, true);
    f.box.setItemChecked(1, true);
    f.box.setItemChecked(3, true);
    // The 7 is there to show that the rows are appended and the list is not cleared first.
    QList<int> list{7};
    f.box.currentIndexList(list);
    // These are row numbers, counted with the select-all row: A is 1 and C is 3. Row 0 itself is
    // not listed.
    QCOMPARE(list, QList<int>({7, 1, 3}));
    // Removing the labels also takes their rows off the checked list, as the empty result shows.
    f.box.deleteSelectedLabels();
    QList<int> none;
    f.box.currentIndexList(none);
    QVERIFY(none.isEmpty());
}

QTEST_MAIN(TestMultiComboBox)
#include "tst_multicombobox.moc"
