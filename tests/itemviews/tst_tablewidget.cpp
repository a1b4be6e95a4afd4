/*
 * Checks CTableWidget, a table that carries its own tree model and is addressed by row and column
 * numbers. Each test builds its own table, changes it through the widget's methods and reads the
 * result back through the widget or straight from the model's roles and header data. Rows must
 * exist before cells are written, while a missing column is added if it is the next one. Only the
 * editor test shows a window; the style sheet test polishes its widgets by hand.
 */
#include "itemviews/ItemDataRole.h"
#include "itemviews/NewTableWidget.h"
#include "itemviews/TableWidget.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Reads the labels from the model in its own column order, so the result does not depend on how
// the header view is arranged.
QStringList headerTexts(const CTableWidget &table)
{
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        texts << table.model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void ownsItsModel()
    {
        CTableWidget table;
        auto *own = qobject_cast<CTreeViewModel *>(table.model());
        QVERIFY(own);
        // A model class has its own parent method that takes an index and can hide the one from
        // QObject; the cast reaches the latter.
        QCOMPARE(static_cast<QObject *>(own)->parent(), &table);
        QStandardItemModel other;
        // The table has to ignore a foreign model, since its row and column methods work on its
        // own.
        table.setModel(&other);
        QCOMPARE(table.model(), static_cast<QAbstractItemModel *>(own));
    }

    void addRows()
    {
        CTableWidget table;
        QCOMPARE(table.AddBottomLevelItem(), 0);
        QCOMPARE(table.TopLevelItemCount(), 1);
        QCOMPARE(table.AddBottomLevelItem(), 1);
        // Columns may come after rows: both rows exist already, and row 0 can then take text in
        // the new column.
        table.SetColumnCount(1);
        table.SetText(0, 0, QStringLiteral("first"));
        // Adds the row at the top, so the text set in row 0 is found in row 1 afterwards.
        QVERIFY(table.AddTopLevelItem());
        QCOMPARE(table.TopLevelItemCount(), 3);
        QCOMPARE(table.GetText(1, 0), QStringLiteral("first"));
        QCOMPARE(table.GetText(0, 0), QString());

        auto *item = new CTreeViewItem;
        item->SetText(0, QStringLiteral("last"));
        // Unlike the single-row call this one appends: the item lands in row 3. The table keeps
        // the very pointer it is given, not a copy.
        table.AddTopLevelItems({item});
        // An empty list changes nothing.
        table.AddTopLevelItems({});
        QCOMPARE(table.TopLevelItemCount(), 4);
        QCOMPARE(table.GetText(3, 0), QStringLiteral("last"));
        QCOMPARE(table.GetItemFromIndex(table.GetIndex(3, 0)), item);
        QVERIFY(!table.GetItemFromIndex(QModelIndex()));
    }

    void insertAndRemove()
    {
        CTableWidget table;
        table.SetColumnCount(1);
        for (int row = 0; row < 2; ++row) {
            table.AddBottomLevelItem();
            table.SetText(row, 0, QString::number(row));
        }
        // The new row takes position 1 and pushes the text "1" down to row 2.
        QCOMPARE(table.InsertItem(1), 1);
        QCOMPARE(table.TopLevelItemCount(), 3);
        QCOMPARE(table.GetText(2, 0), QStringLiteral("1"));
        // A row equal to the count is refused with -1, so appending goes through
        // AddBottomLevelItem instead.
        QCOMPARE(table.InsertItem(3), -1);
        QCOMPARE(table.InsertItem(-1), -1);
        QVERIFY(!table.RemoveItem(3));
        QCOMPARE(table.TopLevelItemCount(), 3);
        QVERIFY(table.RemoveItem(1));
        QCOMPARE(table.GetText(1, 0), QStringLiteral("1"));
        table.TakeBottomLevelRow();
        QCOMPARE(table.TopLevelItemCount(), 1);
        table.Clear();
        QCOMPARE(table.TopLevelItemCount(), 0);
        // Taking a row from an empty table is allowed and does nothing.
        table.TakeBottomLevelRow();
        QCOMPARE(table.TopLevelItemCount(), 0);
        // Clear removes the rows but keeps the columns and their labels.
        QCOMPARE(headerTexts(table), QStringList{"0"});
    }

    void columnCountPutsNewColumnsFirst()
    {
        CTableWidget table;
        table.SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("State")});
        QCOMPARE(headerTexts(table), (QStringList{"Name", "State"}));
        // The argument is a number of columns to add, not a total: 2 + 3 = 5. They go in front,
        // labelled by number, so "Name" moves from column 0 to column 3.
        table.SetColumnCount(3);
        QCOMPARE(table.model()->columnCount(), 5);
        QCOMPARE(headerTexts(table), (QStringList{"0", "1", "2", "Name", "State"}));
        // The label is mirrored in the header's tool tip and moves with its column.
        QCOMPARE(table.model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Name"));
        QVERIFY(table.SetHeaderLabel(1, QStringLiteral("One")));
        QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("One"));
    }

    void textIsDisplayAndToolTip()
    {
        CTableWidget table;
        table.SetColumnCount(2);
        table.AddBottomLevelItem();
        table.SetText(0, 1, QStringLiteral("cam"));
        QCOMPARE(table.GetText(0, 1), QStringLiteral("cam"));
        QCOMPARE(table.GetUserDefineData(0, 1, Qt::ToolTipRole).toString(), QStringLiteral("cam"));
        // The next column is added; one further is refused by the model.
        table.SetText(0, 2, QStringLiteral("new"));
        QCOMPARE(table.model()->columnCount(), 3);
        QCOMPARE(table.GetText(0, 2), QStringLiteral("new"));
        // With 3 columns the next one is 3, so 4 would leave a gap; the text is dropped and no
        // column appears.
        table.SetText(0, 4, QStringLiteral("x"));
        QCOMPARE(table.model()->columnCount(), 3);
        QCOMPARE(table.GetText(0, 4), QString());
        // Rows are not added on demand as the next column is: writing to a missing row changes
        // nothing.
        table.SetText(5, 0, QStringLiteral("no row"));
        QCOMPARE(table.TopLevelItemCount(), 1);
    }

    void cellData()
    {
        CTableWidget table;
        table.SetColumnCount(2);
        table.AddBottomLevelItem();
        QVERIFY(table.SetUserDefineData(0, 1, 42, Qt::UserRole + 5));
        QCOMPARE(table.GetUserDefineData(0, 1, Qt::UserRole + 5).toInt(), 42);
        // Column 7 and, below, row 1 do not exist; the call reports this by returning false.
        QVERIFY(!table.SetUserDefineData(0, 7, 42, Qt::UserRole + 5));
        QVERIFY(!table.SetUserDefineData(1, 0, 42, Qt::UserRole + 5));

        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        table.SetButtonState(0, 0, pixmap);
        QCOMPARE(table.GetUserDefineData(0, 0, PixmapRole).value<QPixmap>().size(), QSize(8, 8));
        table.SetMaxLength(0, 1, 16);
        QCOMPARE(table.GetUserDefineData(0, 1, EditorMaxLengthRole).toInt(), 16);

        QVERIFY(table.SetCheckState(0, 0, true));
        // Checked is stored as 2, Qt::Checked; the value 1 would mean partially checked.
        QCOMPARE(table.GetUserDefineData(0, 0, Qt::CheckStateRole).toInt(), 2);
        QVERIFY(table.SetCheckState(0, 0, false));
        QCOMPARE(table.GetUserDefineData(0, 0, Qt::CheckStateRole).toInt(), 0);
        QVERIFY(!table.SetCheckState(3, 0, true));
    }

    void flags()
    {
        CTableWidget table;
        table.SetColumnCount(2);
        table.AddBottomLevelItem();
        // In Qt's flags 57 is 32 + 16 + 8 + 1: enabled, user checkable, drop enabled and
        // selectable. Editable, 2, is not among them.
        QCOMPARE(int(table.GetFlags(0, 1)), 57);
        QCOMPARE(table.GetFlags(0, 5), Qt::ItemFlags());
        QSignalSpy changed(table.model(), &QAbstractItemModel::dataChanged);
        table.SetFlags(0, 1, Qt::ItemIsEnabled);
        QCOMPARE(table.GetFlags(0, 1), Qt::ItemFlags(Qt::ItemIsEnabled));
        // SetFlags sends no dataChanged, so code that relies on that signal does not learn of a
        // change of flags.
        QCOMPARE(changed.count(), 0);
    }

    void editableFlagOpensTheEditorOnPress()
    {
        CTableWidget table;
        table.SetColumnCount(2);
        table.AddBottomLevelItem();
        table.SetText(0, 1, QStringLiteral("edit me"));
        // Cells are not editable by default, so the flag has to be set here as well as the trigger
        // below.
        table.SetFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        table.setEditTriggers(QAbstractItemView::DoubleClicked);
        table.resize(300, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QPoint pos = table.visualRect(table.GetIndex(0, 1)).center();
        QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        auto *editor = table.viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("edit me"));
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }

    void itemWidget()
    {
        CTableWidget table;
        table.SetColumnCount(1);
        table.AddBottomLevelItem();
        auto *widget = new QWidget;
        // Column 1 is the next after the only one, so it is added for the widget, as SetText does
        // for text.
        table.SetItemWidget(0, 1, widget);
        QCOMPARE(table.model()->columnCount(), 2);
        QCOMPARE(table.indexWidget(table.GetIndex(0, 1)), widget);
    }

    void headerCheckState_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two spaces") << "  Name" << "Name";
        QTest::newRow("one space") << " Name" << " Name";
        // Just one pair of leading spaces is taken off: four become two, while a single space is
        // left alone.
        QTest::newRow("four spaces") << "    Name" << "  Name";
    }

    void headerCheckState()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        CTableWidget table;
        table.SetHeaderLabels({QStringLiteral("A"), title});
        table.SetHeaderCheckable(1, true);
        QCOMPARE(table.model()->headerData(1, Qt::Horizontal, HeaderCheckEnabledRole).toBool(), true);
        table.SetHeaderCheckState(1, true);
        QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
        // The title is compared after the column was made checkable and checked, by which time the
        // two spaces must be gone.
        QCOMPARE(table.model()->headerData(1, Qt::Horizontal).toString(), expected);
        table.SetHeaderCheckState(1, false);
        QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    }

    // Sheets address both tables by their library class names.
    void sheetRulesReachTheTables()
    {
        QWidget host;
        // Style sheet selectors write the :: of a namespace as two hyphens, so renaming a class or
        // its namespace breaks such rules.
        host.setStyleSheet(QStringLiteral("Tovalin--CNewTableWidget { qproperty-showGrid: false; }"
                                          "Tovalin--CTableWidget { qproperty-alternatingRowColors: false; }"));
        auto *layout = new QVBoxLayout(&host);
        auto *newTable = new CNewTableWidget(&host);
        auto *table = new CTableWidget(&host);
        layout->addWidget(newTable);
        layout->addWidget(table);
        // Both properties start as true, so the false read at the end can only come from the
        // sheet.
        QVERIFY(newTable->showGrid());
        QVERIFY(table->alternatingRowColors());
        // qproperty values are applied when a widget is polished. The host is never shown, so the
        // polishing that showing would bring is requested here.
        host.ensurePolished();
        newTable->ensurePolished();
        table->ensurePolished();
        QVERIFY(!newTable->showGrid());
        QVERIFY(!table->alternatingRowColors());
    }
};

QTEST_MAIN(TestTableWidget)
#include "tst_tablewidget.moc"
