/*
 * Follows a search from typed keyword to chip and back. Fixture shows a line with two titles;
 * choose() types a keyword, which opens the drop list, and clicks a title row, upon which the line
 * emits signalSearchMulti and adds a chip to its strip. While chips exist the strip takes the
 * place of the plain edit, so further typing must go to the strip's focused edit. Closing the last
 * chip or pressing the clear button brings the plain edit back.
 */
#include "Button/IconPushButton.h"
#include "fields/LabelWidget.h"
#include "fields/MultiSearchLine.h"
#include "fields/MultipleLabelWidget.h"
#include "foundation/SearchProperty.h"
#include "itemviews/DropListView.h"
#include "widgets/LineEdit.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// The width taken by the buttons: 4 + 2 * 24 = 52. It must agree with the margin and button width
// set in initTestCase.
constexpr int kButtons = 4 + 2 * 24;

// The using declaration makes view() public here, so the tests can reach the drop list.
class Line : public CMultiSearchLine
{
public:
    using CMultiSearchLine::view;
};

struct Fixture
{
    Fixture()
    {
        // The order of the calls sets the rows, Name at 0 and Number at 1. The first string is
        // reported in signals and label lists, the second is shown on the chip.
        line.addSearchTitle(QStringLiteral("Name"), QStringLiteral("Name:"));
        line.addSearchTitle(QStringLiteral("Number"), QStringLiteral("No.:"));
        line.resize(320, 32);
        line.move(40, 40);
        line.show();
    }
    // The edit the user types into: the field's, or the strip's focused one.
    QLineEdit *typingEdit() const
    {
        // Both conditions are needed: a visible strip may have no focused edit, and then the
        // field's own edit is returned.
        if (line.labelStrip()->isVisible() && line.labelStrip()->focusLineEdit())
            return line.labelStrip()->focusLineEdit();
        return line.lineEdit();
    }
    void choose(const QString &keyword, int row)
    {
        QTest::keyClicks(typingEdit(), keyword);
        CDropListView *list = line.view();
        // A failed check leaves only this helper. The calling test is marked as failed but goes on
        // with its next line.
        QVERIFY(list->isVisible());
        // Item views take mouse events on their viewport, and visualRect() is given in its
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    QStringList chips() const
    {
        QStringList texts;
        const QList<QWidget *> items = line.labelStrip()->itemWidgets();
        // Chips lie at the odd positions between the edits, which is also what makes the
        // static_cast valid.
        for (int i = 1; i < items.size(); i += 2) {
            auto *chip = static_cast<CLabelWidget *>(items.at(i));
            texts << chip->labelTitle() + chip->labelContent();
        }
        return texts;
    }
    Line line;
};

} // namespace

class TestMultiSearchLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These settings are shared by all lines and are set before the first one is built, so the
        // layout matches kButtons.
        CSearchProperty::Instance().m_iconMargin = 4;
        CSearchProperty::Instance().m_buttonWidth = 24;
    }
    void typingListsEveryTitle();
    void choosingATitleMakesAChip();
    void theSamePairKeepsOneChip();
    void aClosedChipIndexIsReused();
    void closingTheLastChipGivesTheTextBack();
    void emptyFieldPressDoesNotOpen();
    void clearRemovesEveryChip();
    void returnOnThePopupMakesAChip();
    void textColourReachesTheRows();
};

void TestMultiSearchLine::typingListsEveryTitle()
{
    Fixture f;
    QTest::keyClicks(f.line.lineEdit(), QStringLiteral("abc"));
    QCOMPARE(f.line.searchText(), QStringLiteral("abc"));
    CDropListView *list = f.line.view();
    QVERIFY(list->isVisible());
    // Both rows appear although neither title contains "abc": the list offers the fields to search
    // in and is not filtered by the text.
    QCOMPARE(list->model()->rowCount(), 2);
    list->hide();
}

void TestMultiSearchLine::choosingATitleMakesAChip()
{
    Fixture f;
    QSignalSpy made(&f.line, &CMultiSearchLine::signalSearchMulti);
    f.choose(QStringLiteral("abc"), 1);
    QCOMPARE(made.count(), 1);
    // The arguments are the row, the title and the keyword. The title is "Number", while the chip
    // below shows "No.:".
    QCOMPARE(made.at(0).at(0).toInt(), 1);
    QCOMPARE(made.at(0).at(1).toString(), QStringLiteral("Number"));
    QCOMPARE(made.at(0).at(2).toString(), QStringLiteral("abc"));
    QCOMPARE(f.chips(), QStringList({"No.:abc"}));
    QVERIFY(f.line.lineEdit()->isHidden());
    QVERIFY(f.line.lineEdit()->text().isEmpty());
    QVERIFY(f.line.clearButton()->isVisible());
    QVERIFY(f.line.isReadOnly());
    QVERIFY(f.line.view()->isHidden());
    // Over the text area, left of the buttons.
    QCOMPARE(f.line.labelStrip()->geometry().right() + 1, f.line.width() - kButtons);
}

void TestMultiSearchLine::theSamePairKeepsOneChip()
{
    Fixture f;
    QSignalSpy made(&f.line, &CMultiSearchLine::signalSearchMulti);
    f.choose(QStringLiteral("abc"), 1);
    f.choose(QStringLiteral("abc"), 1);
    // Choosing the same pair again is still signalled, though no second chip appears, so a
    // receiver cannot count chips by counting signals.
    QCOMPARE(made.count(), 2);
    QCOMPARE(f.chips(), QStringList({"No.:abc"}));
    QList<CMultiSearchLine::LabelInfo> labels;
    f.line.getLabelList(labels);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.at(0).title, QStringLiteral("Number"));
}

void TestMultiSearchLine::aClosedChipIndexIsReused()
{
    Fixture f;
    f.choose(QStringLiteral("abc"), 0);
    f.choose(QStringLiteral("xy"), 1);
    QCOMPARE(f.chips().size(), 2);
    QSignalSpy closed(f.line.labelStrip(), &CMultipleLabelWidget::labelClosed);
    auto *first = static_cast<CLabelWidget *>(f.line.labelStrip()->itemWidgets().at(1));
    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("m_closeBtn")), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 0);
    // The closed chip had index 0 and "xy" keeps 1, so the new chip gets the free 0 although it is
    // added last.
    f.choose(QStringLiteral("kw"), 1);

    QList<CMultiSearchLine::LabelInfo> labels;
    CMultiSearchLine::LabelInfo held;
    // An entry already in the caller's list must stay in front, because getLabelList appends and
    // does not clear.
    held.index = 9;
    labels << held;
    f.line.getLabelList(labels);
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.at(0).index, 9);
    // "kw" comes before "xy" although it was added later, in the order of the chip indices 0 and
    // 1.
    QCOMPARE(labels.at(1).text, QStringLiteral("kw"));
    // The index in LabelInfo is the row of the title, here 1 for Number, and not the chip index,
    // which is 0.
    QCOMPARE(labels.at(1).index, 1);
    QCOMPARE(labels.at(2).text, QStringLiteral("xy"));
    QVERIFY(f.line.labelStrip()->isIndexExisted(0));
    QVERIFY(f.line.labelStrip()->isIndexExisted(1));
}

void TestMultiSearchLine::closingTheLastChipGivesTheTextBack()
{
    Fixture f;
    f.line.activateWindow();
    // The focus check at the end can succeed only in an active window, so activation is awaited
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&f.line));
    f.choose(QStringLiteral("abc"), 0);
    auto *chip = static_cast<CLabelWidget *>(f.line.labelStrip()->itemWidgets().at(1));
    QTest::mouseClick(chip->findChild<QPushButton *>(QStringLiteral("m_closeBtn")), Qt::LeftButton);
    // The states that the first chip brought about are all reversed here: strip, edit, read-only
    // flag and clear button.
    QVERIFY(f.line.labelStrip()->isHidden());
    QVERIFY(f.line.lineEdit()->isVisible());
    QVERIFY(!f.line.isReadOnly());
    QVERIFY(f.line.clearButton()->isHidden());
    QTRY_VERIFY(f.line.lineEdit()->hasFocus());
}

void TestMultiSearchLine::emptyFieldPressDoesNotOpen()
{
    Fixture f;
    // A press on the empty field leaves the list closed. It opens with the first character and
    // closes when the last one is deleted.
    QTest::mouseClick(f.line.lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 16));
    QVERIFY(f.line.view()->isHidden());
    QTest::keyClicks(f.line.lineEdit(), QStringLiteral("a"));
    QVERIFY(f.line.view()->isVisible());
    QTest::keyClick(f.line.lineEdit(), Qt::Key_Backspace);
    QVERIFY(f.line.view()->isHidden());
}

void TestMultiSearchLine::clearRemovesEveryChip()
{
    Fixture f;
    f.choose(QStringLiteral("abc"), 0);
    f.choose(QStringLiteral("xy"), 1);
    QSignalSpy closed(f.line.labelStrip(), &CMultipleLabelWidget::labelClosed);
    QSignalSpy cleared(&f.line, &CSearchLine::signalClearClicked);
    QTest::mouseClick(f.line.clearButton(), Qt::LeftButton);
    // Clearing reports each chip as closed but signals the clear itself once.
    QCOMPARE(closed.count(), 2);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(f.chips().isEmpty());
    QVERIFY(f.line.labelStrip()->isHidden());
    QVERIFY(f.line.lineEdit()->isVisible());
    QVERIFY(f.line.text().isEmpty());
    QList<CMultiSearchLine::LabelInfo> labels;
    f.line.getLabelList(labels);
    QVERIFY(labels.isEmpty());
}

void TestMultiSearchLine::returnOnThePopupMakesAChip()
{
    Fixture f;
    // This first chip makes the strip visible, so typingEdit() below returns an edit of the strip
    // and not the plain one.
    f.choose(QStringLiteral("abc"), 0);
    QTest::keyClicks(f.typingEdit(), QStringLiteral("q"));
    CDropListView *list = f.line.view();
    QVERIFY(list->isVisible());
    // Return takes the current row, so row 1 is made current without a click.
    list->setCurrentIndex(list->model()->index(1, 0));
    QSignalSpy made(&f.line, &CMultiSearchLine::signalSearchMulti);
    // Tab must neither choose the row nor close the list; the Return that follows needs it still
    // open.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(made.count(), 0);
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(made.count(), 1);
    QCOMPARE(made.at(0).at(0).toInt(), 1);
    QCOMPARE(made.at(0).at(2).toString(), QStringLiteral("q"));
    QCOMPARE(f.chips(), QStringList({"Name:abc", "No.:q"}));
}

void TestMultiSearchLine::textColourReachesTheRows()
{
    Fixture f;
    QTest::keyClicks(f.line.lineEdit(), QStringLiteral("abc"));
    CDropListView *list = f.line.view();
    QVERIFY(list->isVisible());
    // Pictures are compared because reading the property back would not show that the rows are
    // drawn with the new colour.
    const QImage before = list->grab().toImage();
    f.line.setMultiSearchTextColor(QColor(0xff, 0x00, 0xff));
    QCOMPARE(f.line.multiSearchTextColor(), QColor(0xff, 0x00, 0xff));
    list->viewport()->repaint();
    QVERIFY(list->grab().toImage() != before);
    list->hide();
}

QTEST_MAIN(TestMultiSearchLine)
#include "tst_multisearchline.moc"
