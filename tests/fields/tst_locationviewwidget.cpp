/*
 * Checks a search line that looks for keywords in the model of an attached view and moves the
 * view's current row to a match. Setting the text splits it at spaces, leaves the words in the
 * model's header data and takes the first match; OnSearchNext then goes on from the current row in
 * tree order and wraps at the end. The view's current index is thus both the result and the
 * starting point of the next step, so tests that need a certain start set it after the text. A row
 * matches if it contains any one of the words, in either case.
 */
#include "Button/IconPushButton.h"
#include "fields/LocationViewWidget.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/StandardItemModel.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

using namespace Tovalin;

namespace {

// The role is the test's own choice: the line learns of it through SetNotLocationKey and then
// skips rows that hold true under it.
constexpr int kSkipRole = Qt::UserRole + 7;

// The parent takes ownership, so the returned pointer is only borrowed.
QStandardItem *row(QStandardItem *parent, const QString &text)
{
    auto *item = new QStandardItem(text);
    parent->appendRow(item);
    return item;
}

// Top: A, X, B (with child C under a collapsed B), D.
struct Tree
{
    // In tree order the rows read Alpha, Xeno, Alpha two, alpha child, Delta. The word "alpha"
    // thus has three matches, with a non-matching row between the first two and another after the
    // last.
    Tree()
    {
        QStandardItem *root = model.invisibleRootItem();
        a = row(root, QStringLiteral("Alpha"));
        x = row(root, QStringLiteral("Xeno"));
        b = row(root, QStringLiteral("Alpha two"));
        c = row(b, QStringLiteral("alpha child"));
        d = row(root, QStringLiteral("Delta"));
        view.setModel(&model);
        line.SetView(&view);
    }
    QModelIndex at(QStandardItem *item) const { return item->index(); }

    // Members are destroyed in reverse order: the line goes first, then the view it points to,
    // then the model.
    CStandardItemModel model;
    QTreeView view;
    CLocationViewWidget line;
    QStandardItem *a, *x, *b, *c, *d;
};

} // namespace

class TestLocationViewWidget : public QObject
{
    Q_OBJECT

private slots:
    void tooltipAndNoPopup();
    void keywordsMatchAnyWord();
    void textChangeMarksModelAndTakesFirstMatch();
    void emptyTextClearsCurrent();
    void nextMatchWalksAndWraps_data();
    void nextMatchWalksAndWraps();
    void nextMatchFromAnotherColumnComparesRows();
    void returnStepsToNextMatch();
    void collapsedRowIsFoundAndScrolledTo();
    void notLocationRowsAreSkipped();
    void filterColumnSearchesThatColumn();
    void withoutViewNothingHappens();
};

void TestLocationViewWidget::tooltipAndNoPopup()
{
    CLocationViewWidget line;
    QCOMPARE(line.toolTip(), QStringLiteral("Use space to separate the keywords."));
    QCOMPARE(line.dropMode(), CSearchLine::NoDrop);
}

void TestLocationViewWidget::keywordsMatchAnyWord()
{
    CStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Camera 1")));
    model.appendRow(new QStandardItem(QStringLiteral("Gate")));
    model.appendRow(new QStandardItem(QStringLiteral("Door 2")));
    QTreeView view;
    view.setModel(&model);
    CLocationViewWidget line;
    line.SetView(&view);
    // Leading, trailing and repeated spaces yield no empty words.
    QCOMPARE(CLocationViewWidget::Keywords(QStringLiteral("  cam   2 ")), (QStringList{"cam", "2"}));
    // One word is enough: "cam" finds Camera 1 despite its capital, "2" finds Door 2, and Gate has
    // neither. The matches come in row order, not in the order of the words.
    const QModelIndexList matches = line.MatchNext(QModelIndex(), {"cam", "2"}, false);
    QCOMPARE(matches, (QModelIndexList{model.index(0, 0), model.index(2, 0)}));
}

void TestLocationViewWidget::textChangeMarksModelAndTakesFirstMatch()
{
    Tree t;
    // Delta holds neither word, so the move to Alpha two can only come from the new text.
    t.view.setCurrentIndex(t.at(t.d));
    t.line.SetCurrentFilterText(QStringLiteral("two child"));
    // The words are also left in the header data of column 0, where others that know the model can
    // read them.
    QCOMPARE(t.model.headerData(0, Qt::Horizontal, KeywordListRole).toStringList(), (QStringList{"two", "child"}));
    QCOMPARE(t.view.currentIndex(), t.at(t.b));
    QCOMPARE(t.line.GetCurrentFilterText(), QStringLiteral("two child"));

    // Typing goes the same way.
    t.line.clear();
    // Typing "d" alone would first match alpha child; "de" and "del" fit only Delta, so the
    // current row must follow the later keys as well.
    QTest::keyClicks(&t.line, QStringLiteral("del"));
    QCOMPARE(t.view.currentIndex(), t.at(t.d));
}

void TestLocationViewWidget::emptyTextClearsCurrent()
{
    Tree t;
    t.line.SetCurrentFilterText(QStringLiteral("xeno"));
    QCOMPARE(t.view.currentIndex(), t.at(t.x));
    // Clearing takes away both traces of the search, the current row and the words in the header.
    t.line.ClearFilterText();
    QVERIFY(!t.view.currentIndex().isValid());
    QVERIFY(t.model.headerData(0, Qt::Horizontal, KeywordListRole).toStringList().isEmpty());

    // No row is current at this point, and a text without a match leaves it so.
    t.line.SetCurrentFilterText(QStringLiteral("nothing"));
    QVERIFY(!t.view.currentIndex().isValid());
}

void TestLocationViewWidget::nextMatchWalksAndWraps_data()
{
    // "from" names the row made current before the step, and an empty one means no current row.
    // The text searched is "alpha" throughout.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("none current takes the first") << QString() << "Alpha";
    QTest::newRow("first to second") << "Alpha" << "Alpha two";
    QTest::newRow("unrelated row between") << "Xeno" << "Alpha two";
    QTest::newRow("into the children") << "Alpha two" << "alpha child";
    QTest::newRow("last wraps to first") << "alpha child" << "Alpha";
    QTest::newRow("after the last match wraps") << "Delta" << "Alpha";
}

void TestLocationViewWidget::nextMatchWalksAndWraps()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    Tree t;
    t.line.SetCurrentFilterText(QStringLiteral("alpha"));
    QModelIndex start;
    // The exact, recursive match finds the start at any depth and keeps Alpha apart from Alpha
    // two. If nothing is found, value(0) gives an invalid index and does not read past the list.
    if (!from.isEmpty())
        start = t.model.match(t.model.index(0, 0), Qt::DisplayRole, from, 1, Qt::MatchRecursive | Qt::MatchExactly)
                    .value(0);
    // Set after the text, because the text change has already moved the current row to the first
    // match.
    t.view.setCurrentIndex(start);
    t.line.OnSearchNext();
    QCOMPARE(t.view.currentIndex().data().toString(), to);
}

void TestLocationViewWidget::nextMatchFromAnotherColumnComparesRows()
{
    CStandardItemModel model(nullptr);
    model.setColumnCount(2);
    for (const QString &text : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        model.appendRow({new QStandardItem(text), new QStandardItem(QStringLiteral("x"))});
    QTreeView view;
    view.setModel(&model);
    CLocationViewWidget line;
    line.SetView(&view);
    // Each of the three rows matches one of the words, so a step moves on by exactly one row.
    line.SetCurrentFilterText(QStringLiteral("a b c"));
    QCOMPARE(view.currentIndex(), model.index(0, 0));

    const QStringList order{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")};
    for (const QString &expected : order) {
        // The user clicked the second column of the current row.
        view.setCurrentIndex(view.currentIndex().sibling(view.currentIndex().row(), 1));
        // The current index is now in column 1 while the matches are in column 0. Compared as
        // whole indexes they would never be equal; compared by row, (0, 1) counts as row A and the
        // next match is B.
        line.OnSearchNext();
        QCOMPARE(view.currentIndex().data().toString(), expected);
    }
}

void TestLocationViewWidget::returnStepsToNextMatch()
{
    Tree t;
    t.line.SetCurrentFilterText(QStringLiteral("alpha"));
    QCOMPARE(t.view.currentIndex(), t.at(t.a));
    QTest::keyClick(&t.line, Qt::Key_Return);
    QCOMPARE(t.view.currentIndex(), t.at(t.b));
    // The button does the same as Return: from Alpha two it goes on to alpha child.
    t.line.searchButton()->click();
    QCOMPARE(t.view.currentIndex(), t.at(t.c));
}

void TestLocationViewWidget::collapsedRowIsFoundAndScrolledTo()
{
    Tree t;
    // Sixty rows push Group far below a view 120 pixels high, so the target can only be visible if
    // the view has scrolled to it.
    for (int i = 0; i < 60; ++i)
        row(t.model.invisibleRootItem(), QStringLiteral("Filler %1").arg(i));
    QStandardItem *deep = row(t.model.invisibleRootItem(), QStringLiteral("Group"));
    QStandardItem *target = row(deep, QStringLiteral("Needle"));
    t.view.resize(200, 120);
    t.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.view));
    t.line.SetCurrentFilterText(QStringLiteral("needle"));
    QCOMPARE(t.view.currentIndex(), target->index());
    // Cleared so that OnSearchNext has to find the row again and bring it into view itself.
    t.view.setCurrentIndex(QModelIndex());
    t.line.OnSearchNext();
    QCOMPARE(t.view.currentIndex(), target->index());
    QVERIFY(t.view.isExpanded(deep->index()));
    QVERIFY(t.view.viewport()->rect().intersects(t.view.visualRect(target->index())));
}

void TestLocationViewWidget::notLocationRowsAreSkipped()
{
    Tree t;
    // Of the three rows that match "alpha", only alpha child is left.
    t.b->setData(true, kSkipRole);
    t.a->setData(true, kSkipRole);
    t.line.SetNotLocationKey(kSkipRole);
    t.line.SetCurrentFilterText(QStringLiteral("alpha"));
    QCOMPARE(t.view.currentIndex(), t.at(t.c));
    // With a single match the search wraps round to the same row.
    t.line.OnSearchNext();
    QCOMPARE(t.view.currentIndex(), t.at(t.c));

    // Current by hand, the search still goes on after it.
    t.c->setText(QStringLiteral("Delta child"));
    t.d->setText(QStringLiteral("alpha again"));
    // Alpha two is skipped as a result but may still be the starting point. After the renaming
    // Delta's row is the only usable match.
    t.view.setCurrentIndex(t.at(t.b));
    t.line.OnSearchNext();
    QCOMPARE(t.view.currentIndex(), t.at(t.d));
}

void TestLocationViewWidget::filterColumnSearchesThatColumn()
{
    CStandardItemModel model;
    model.setColumnCount(2);
    auto *group = new QStandardItem(QStringLiteral("group"));
    auto *groupCode = new QStandardItem(QStringLiteral("g-1"));
    model.appendRow({group, groupCode});
    auto *leafCode = new QStandardItem(QStringLiteral("cam-7"));
    // The children hang under the item in column 1, not under the group in column 0, so the search
    // has to go down through that column too.
    groupCode->appendRow({new QStandardItem(QStringLiteral("cam-7 name")), leafCode});
    model.appendRow({new QStandardItem(QStringLiteral("cam-7 too")), new QStandardItem(QStringLiteral("z"))});
    QTreeView view;
    view.setModel(&model);
    CLocationViewWidget line;
    line.SetView(&view);
    line.SetFilterColumn(1);
    // "cam" also occurs in two texts of column 0, among them the leaf's own neighbour; neither may
    // be returned.
    line.SetCurrentFilterText(QStringLiteral("cam"));
    QCOMPARE(view.currentIndex(), leafCode->index());
    QCOMPARE(line.MatchNext(QModelIndex(), {"cam"}, false), QModelIndexList{leafCode->index()});
}

void TestLocationViewWidget::withoutViewNothingHappens()
{
    CLocationViewWidget line;
    line.SetCurrentFilterText(QStringLiteral("a"));
    line.OnSearchNext();
    QVERIFY(line.MatchNext(QModelIndex(), {"a"}, true).isEmpty());

    // A view without a model is treated like no view: no step is made and the list of matches is
    // empty.
    QTreeView view;
    line.SetView(&view);
    line.OnSearchNext();
    QVERIFY(line.MatchNext(QModelIndex(), {"a"}, true).isEmpty());
}

QTEST_MAIN(TestLocationViewWidget)
#include "tst_locationviewwidget.moc"
