/*
 * Drives the paged tree view as a user would, by resizing it, typing a page number and clicking
 * the pager or the header, and compares labels, page keys and shown rows. The view writes a page
 * key into the source model's items, and the tree shows a proxy holding only the rows of the
 * current page. Tests therefore look at both ends: the source for how rows were paged, the tree's
 * model for what is visible. Most show the window first and then call fitRows, since the page size
 * follows from the tree's height.
 */
#include "Button/SelfDrawnButton.h"
#include "common/TestSupport.h"
#include "itemviews/MultiPageTreeView.h"
#include "navigation/PagerCtrl.h"
#include "widgets/LineEdit.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

using namespace Tovalin;

namespace {

// The role under which the tests read page keys from the items; it must be the one the view writes
// them to.
constexpr int kKeyRole = Qt::UserRole + 1;

// For 25 rows the first reads "Row 00025" with number 0 and the last "Row 00001" with number 24.
// Names are padded so that text order equals number order; the numbers are not, so as text "9"
// sorts after "24".
void fillRows(QStandardItemModel &model, int rows)
{
    // Clearing also drops columns and header labels, so both are set again afterwards.
    model.clear();
    model.setColumnCount(2);
    model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Number")});
    for (int r = 0; r < rows; ++r) {
        // Names sort in reverse of the row order.
        model.appendRow({new QStandardItem(QStringLiteral("Row %1").arg(rows - r, 5, 10, QLatin1Char('0'))),
                         new QStandardItem(QString::number(r))});
    }
}

QTreeView *tree(CMultiPageTreeView &view)
{
    return view.findChild<QTreeView *>(QStringLiteral("m_pTreeView"));
}

QString label(CMultiPageTreeView &view, const char *name)
{
    return view.findChild<QLabel *>(QLatin1String(name))->text();
}

CPagerCtrl *pager(CMultiPageTreeView &view)
{
    return view.findChild<CPagerCtrl *>(QStringLiteral("m_pPageCtrl"));
}

// Resizes the widget so that the tree has room for `rows` rows below its
// header, and a little more than that but less than one further row.
void fitRows(CMultiPageTreeView &view, int rows, int knownRowHeight = 0)
{
    QTreeView *treeView = tree(view);
    // The size hint is -1 when the tree shows no row, so a caller in that state must pass a height
    // it measured earlier.
    const int rowHeight = knownRowHeight > 0 ? knownRowHeight : treeView->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    // With a 24 pixel header and 20 pixel rows, ten rows need 24 + 200 + 10 = 234 pixels. The
    // spare half row absorbs small differences without making room for an eleventh.
    const int wanted = treeView->header()->height() + rows * rowHeight + rowHeight / 2;
    // Works only if the other widgets keep their height and the tree takes the whole difference,
    // which the next check confirms. A failed check here leaves this helper but does not stop the
    // calling test.
    view.resize(view.width(), view.height() + wanted - treeView->height());
    QCOMPARE(treeView->height(), wanted);
}

// Goes through the pager's own field and the Return key, so the path from pager to view is tested
// as well.
void goToPage(CMultiPageTreeView &view, int page)
{
    auto *field = pager(view)->findChild<CLineEdit *>(QStringLiteral("m_pEditPage"));
    field->setText(QString::number(page));
    QTest::keyClick(field, Qt::Key_Return);
}

// Reads the keys through the tree's model, so only rows that passed the page filter are listed.
QStringList shownKeys(CMultiPageTreeView &view)
{
    QStringList keys;
    QAbstractItemModel *model = tree(view)->model();
    for (int r = 0; r < model->rowCount(); ++r)
        keys << model->index(r, 0).data(kKeyRole).toString();
    return keys;
}

} // namespace

class TestMultiPageTreeView : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt()
    {
        CMultiPageTreeView view(nullptr);
        QCOMPARE(view.objectName(), QStringLiteral("CMultiPageTreeView"));
        QCOMPARE(view.size(), QSize(751, 431));
        QCOMPARE(label(view, "label"), QStringLiteral("Total"));
        QCOMPARE(label(view, "m_pLabelTotalItem"), QStringLiteral("1"));
        QCOMPARE(label(view, "label_10"), QStringLiteral("Page"));
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/1"));
        QVERIFY(!tree(view)->rootIsDecorated());
        QCOMPARE(pager(view)->minimumWidth(), 400);
        QCOMPARE(view.proxyModel()->sortRole(), -1);
    }

    void pageKeys_data()
    {
        QTest::addColumn<uint>("page");
        QTest::addColumn<QString>("key");
        QTest::newRow("1") << 1u << "Page001";
        QTest::newRow("12") << 12u << "Page012";
        QTest::newRow("100") << 100u << "Page100";
        // Three digits are a minimum, not a limit: longer numbers are written in full.
        QTest::newRow("1234") << 1234u << "Page1234";
    }
    void pageKeys()
    {
        QFETCH(uint, page);
        QFETCH(QString, key);
        QCOMPARE(CMultiPageTreeView::PageKey(page), key);
    }

    void pagesTheRowsThatFit()
    {
        QStandardItemModel model;
        fillRows(model, 25);
        CMultiPageTreeView view(nullptr);
        view.SetModel(&model);
        QCOMPARE(label(view, "m_pLabelTotalItem"), QStringLiteral("25"));
        view.show();
        // The layout has its real sizes only once the window is shown, and fitRows measures them.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fitRows(view, 10);

        for (int r = 0; r < 25; ++r)
            QCOMPARE(model.item(r)->data(kKeyRole).toString(), CMultiPageTreeView::PageKey(r / 10 + 1));
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/3"));
        QCOMPARE(tree(view)->model()->rowCount(), 10);
        QVERIFY(qobject_cast<QSortFilterProxyModel *>(tree(view)->model()));
        QCOMPARE(pager(view)->GetPageCount(), 3u);
        QCOMPARE(pager(view)->GetCurrentPage(), 1u);

        goToPage(view, 3);
        QCOMPARE(view.GetCurrentPage(), 3u);
        // Pages 1 and 2 hold rows 0 to 19, which leaves five for the last page, starting with
        // number 20.
        QCOMPARE(tree(view)->model()->rowCount(), 5);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("3/3"));
        QCOMPARE(tree(view)->model()->index(0, 1).data().toString(), QStringLiteral("20"));

        // A click on page 2 of the pager's strip.
        auto *strip = pager(view)->findChild<CSelfDrawnButton *>(QStringLiteral("m_pPageBtn"));
        const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
        // The x position starts from the width of the "1" in this font: if that is 7 pixels, the
        // click lands at 26. Font and offsets have to agree with how the strip lays out its pages.
        const int second = metrics.horizontalAdvance(QStringLiteral("1")) + 10 + 6 + 3;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(second, strip->height() / 2));
        QCOMPARE(view.GetCurrentPage(), 2u);
        QCOMPARE(shownKeys(view).count(QStringLiteral("Page002")), 10);
        // Together with the line above this shows that no row of another page is visible.
        QCOMPARE(shownKeys(view).count(), 10);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("2/3"));
    }

    void tallerReboundsThePage()
    {
        QStandardItemModel model;
        fillRows(model, 25);
        CMultiPageTreeView view(nullptr);
        view.SetModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fitRows(view, 5);
        goToPage(view, 2);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("2/5"));
        // The page number is kept, not the rows: with five rows a page, page 2 began at row 5, and
        // with ten it begins at row 10.
        fitRows(view, 10);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("2/3"));
        QCOMPARE(shownKeys(view).count(), 10);
        QCOMPARE(model.item(19)->data(kKeyRole).toString(), QStringLiteral("Page002"));
        QCOMPARE(tree(view)->model()->index(0, 1).data().toString(), QStringLiteral("10"));
    }

    void fewerPagesLowerTheCurrentPage()
    {
        QStandardItemModel model;
        fillRows(model, 25);
        CMultiPageTreeView view(nullptr);
        view.SetModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fitRows(view, 10);
        goToPage(view, 3);
        // Measured now, because after the removal the tree shows no row to measure.
        const int rowHeight = tree(view)->sizeHintForRow(0);
        // The shown page goes, and with it every row the tree shows.
        model.removeRows(12, 13);
        // Twelve rows are left. At eleven a page they make two pages, so page 3 falls back to page
        // 2 with a single row. Asking for eleven instead of ten also changes the widget's size,
        // without which no resize would happen.
        fitRows(view, 11, rowHeight);
        QCOMPARE(view.GetCurrentPage(), 2u);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("2/2"));
        QCOMPARE(pager(view)->GetCurrentPage(), 2u);
        QCOMPARE(tree(view)->model()->rowCount(), 1);
    }

    void wholeKeyOnly()
    {
        QStandardItemModel model;
        // Enough rows for four-digit pages: "Page100" is also the start of "Page1000" to
        // "Page1009". A filter matching part of the key would show eleven pages, 110 rows, instead
        // of ten rows.
        fillRows(model, 12000);
        CMultiPageTreeView view(nullptr);
        view.SetModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fitRows(view, 10);
        QCOMPARE(view.GetPageCount(), 1200u);
        goToPage(view, 100);
        QCOMPARE(view.GetCurrentPage(), 100u);
        const QStringList keys = shownKeys(view);
        QCOMPARE(keys.count(), 10);
        QCOMPARE(keys.count(QStringLiteral("Page100")), 10);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("100/1200"));
    }

    void headerClickSortsAndRepages()
    {
        QStandardItemModel model;
        fillRows(model, 25);
        CMultiPageTreeView view(nullptr);
        view.SetSortingEnabled(true, Qt::DisplayRole);
        // Enabling twice must not double the reaction: one click below has to give exactly one
        // signal.
        view.SetSortingEnabled(true, Qt::DisplayRole);
        view.SetModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fitRows(view, 10);
        QSignalSpy clicked(&view, &CMultiPageTreeView::SignalTableHeaderClicked);
        QHeaderView *header = tree(view)->header();
        const Qt::SortOrder before = header->sortIndicatorOrder();
        // The middle of the section keeps the click off its edges, where it could start a column
        // resize.
        const QPoint centre(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QCOMPARE(header->sortIndicatorSection(), 1);
        // The source is in the header's order and paged from its new top.
        const Qt::SortOrder order = header->sortIndicatorOrder();
        Q_UNUSED(before);
        const QString first = model.item(0, 1)->text();
        // The numbers are compared as text, so the descending order starts with "9" and not "24".
        QCOMPARE(first, order == Qt::AscendingOrder ? QStringLiteral("0") : QStringLiteral("9"));
        QCOMPARE(model.item(0)->data(kKeyRole).toString(), QStringLiteral("Page001"));
        // Keys follow the rows' new places, not the items: whichever row is now last gets the last
        // page.
        QCOMPARE(model.item(24)->data(kKeyRole).toString(), QStringLiteral("Page003"));
        QCOMPARE(tree(view)->model()->rowCount(), 10);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/3"));
    }

    void setModelWithSortingPagesAtOnce()
    {
        QStandardItemModel model;
        fillRows(model, 25);
        CMultiPageTreeView view(nullptr);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.SetSortingEnabled(true, Qt::DisplayRole);
        view.SetModel(&model);
        // Sorted on the names, which run against the row order.
        QCOMPARE(model.item(0, 1)->text(), tree(view)->header()->sortIndicatorOrder() == Qt::AscendingOrder
                                               ? QStringLiteral("24")
                                               : QStringLiteral("0"));
        QVERIFY(model.item(0)->data(kKeyRole).toString() == QStringLiteral("Page001"));
        QVERIFY(view.GetPageCount() > 0);
    }

    void nothingToPageWith()
    {
        Test::WarningCollector warnings;
        CMultiPageTreeView view(nullptr);
        view.SetModel(nullptr);
        QVERIFY(warnings.contains(QStringLiteral("CMultiPageTreeView::SetModel: ")));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.resize(600, 300);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/1"));

        // An empty model has no row height to page by.
        QStandardItemModel empty;
        view.SetModel(&empty);
        // The height differs from the 300 before, so a resize really reaches the view while the
        // model is empty.
        view.resize(600, 320);
        QCOMPARE(view.GetPageCount(), 0u);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/1"));

        // No room for a single row: the labels keep their texts.
        QStandardItemModel model;
        fillRows(model, 25);
        view.SetModel(&model);
        fitRows(view, 10);
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/3"));
        const int rowHeight = tree(view)->sizeHintForRow(0);
        // Leaves half a row below the header, so zero rows fit. The widening by 10 then triggers
        // the resize without changing the height, and the earlier count of three pages must stand.
        tree(view)->header()->setFixedHeight(tree(view)->height() - rowHeight / 2);
        view.resize(view.width() + 10, view.height());
        QCOMPARE(label(view, "m_pLabelCurPage"), QStringLiteral("1/3"));
        QCOMPARE(view.GetPageCount(), 3u);
    }

    void deletedModelLeavesTheViewSafe()
    {
        CMultiPageTreeView view(nullptr);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        {
            QStandardItemModel model;
            fillRows(model, 25);
            view.SetModel(&model);
            fitRows(view, 10);
        }
        // The model died with the block above while the view lives on. This resize makes the view
        // react without it, and the tree's own model must still exist and report no rows.
        view.resize(view.width(), view.height() + 40);
        QCOMPARE(tree(view)->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestMultiPageTreeView)
#include "tst_multipagetreeview.moc"
