/*
 * Drives an item view over a small standard model with synthetic clicks, hover events and direct
 * model writes, then checks the emitted signals, the check states of rows and header, the grid
 * line and the column widths. Most tests build a Fixture, which joins a model to a view that
 * counts its column fits; a recording delegate and a read-counting model stand in where a test
 * must see inside the view's work. Check states are compared as numbers: 0 unchecked, 1 partly, 2
 * checked. Tests that click or grab show the view first, because their points come from its
 * on-screen geometry.
 */
#include "itemviews/AbstractItemView.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableView.h"
#include "itemviews/TreeView.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

// Lets the signal spies hold a Qt::CheckState argument and value<Qt::CheckState>() read it back;
// initTestCase adds the registration at run time.
Q_DECLARE_METATYPE(Qt::CheckState)

namespace {

// A delegate of its own type whose hooks the view reaches by name.
class RecordingDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT
public:
    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;
    // What the mouse hook reports for a valid index. The default makes any click on a cell look
    // like a click on a pixmap.
    CItemDataRole answer = PixmapRole;
    // Event types in order of arrival, kept until a test clears them.
    QList<QEvent::Type> mouse;
    int hovers = 0;

public slots:
    // The return type is written with its namespace because moc records it as spelled, which
    // matters to a caller that goes by name. The event is noted before the index is examined, so
    // events over empty space are recorded too, though they yield NoDataRole whatever the answer
    // is set to.
    Tovalin::CItemDataRole OnMouseEvent(QMouseEvent *event, QAbstractItemView *, const QStyleOptionViewItem &,
                                        const QModelIndex &index)
    {
        mouse << event->type();
        return index.isValid() ? answer : NoDataRole;
    }
    void OnHoverEvent(QHoverEvent *, QAbstractItemView *, const QStyleOptionViewItem &, const QModelIndex &)
    {
        ++hovers;
    }
};

// Makes checkBoxRect public for the click tests and counts the calls by which a column is
// measured.
class CountingView : public CAbstractItemView
{
    Q_OBJECT
public:
    using CAbstractItemView::checkBoxRect;
    // Mutable because the counted function is const. It grows with each call for any column,
    // including a test's own, so tests reset it to 0 before the step they measure.
    mutable int fits = 0;
    int sizeHintForColumn(int column) const override
    {
        ++fits;
        return CAbstractItemView::sizeHintForColumn(column);
    }
};

// Counts the reads of row check states.
class CountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    mutable int checkReads = 0;
    // Only reads through a model index pass here; the header's state is read through headerData()
    // and adds nothing to the count.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::CheckStateRole)
            ++checkReads;
        return QStandardItemModel::data(index, role);
    }
};

} // namespace

// Each test function builds its own model and view, so none depends on what an earlier one left
// behind.
class TestAbstractItemView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // clicks and hooks
    void releaseOverEmptySpace();
    void baseDelegateEmitsNoPixmapSignal();
    void derivedHookReportsThePart();
    void slotRemovingTheClickedRowStopsSafely();
    void hoverReachesTheDelegate();

    // check boxes
    void headerStateInModelChecksRows();
    void userChecksSurviveInsertion();
    void attachingKeepsHostStates();
    void hidingRowBoxesUnchecksHeader();
    void withoutHeaderBoxNoRowBoxes();
    void unrelatedHeaderChangeKeepsChecks();
    void clickTogglesOnlyEnabledBoxes_data();
    void clickTogglesOnlyEnabledBoxes();
    void headerClickChecksAllRows();
    void singleRowChangesReadSingleRows();
    void replacedHeaderIsFollowed_data();
    void replacedHeaderIsFollowed();

    // painting and fitting
    void gridLineUnderRows_data();
    void gridLineUnderRows();
    void insertionsWithinDelayRefitOnce();
    void doubleClickOnSectionFitsIt();
    void fittedLastColumnStillReachesTheFarEdge_data();
    void fittedLastColumnStillReachesTheFarEdge();

private:
    // The model is declared before the view, so the view is destroyed first and never outlives the
    // model it shows.
    struct Fixture
    {
        // Column 0 carries the name and the check box, column 1 the number.
        QStandardItemModel model{0, 2};
        CountingView view;
        // With box set, the header gets both a check state and the enabling flag; without it the
        // header has no state at all. With attach off, the caller can write states into the model
        // before the view sees it. The rows are added before setModel(), so attaching meets a
        // filled model.
        explicit Fixture(int rows, bool box = true, bool attach = true)
        {
            model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Channel")});
            if (box) {
                model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
                model.setHeaderData(0, Qt::Horizontal, true, HeaderCheckEnabledRole);
            }
            for (int i = 0; i < rows; ++i)
                appendRow();
            view.setRootIsDecorated(false);
            if (attach)
                view.setModel(&model);
            view.resize(400, 300);
        }
        void appendRow()
        {
            // The row count is read before the append, so labels run one ahead of row numbers: row
            // 0 holds Camera 1.
            const int row = model.rowCount();
            model.appendRow({new QStandardItem(QStringLiteral("Camera %1").arg(row + 1)),
                             new QStandardItem(QString::number(row + 1))});
        }
        // A missing state also reads as 0, the same as unchecked. Where the difference matters,
        // rawState() tells the two apart through isValid().
        int rowState(int row) const { return model.index(row, 0).data(Qt::CheckStateRole).toInt(); }
        QVariant rawState(int row) const { return model.index(row, 0).data(Qt::CheckStateRole); }
        int headerState() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }
        QList<int> states() const
        {
            QList<int> all;
            for (int row = 0; row < model.rowCount(); ++row)
                all << rowState(row);
            return all;
        }
        void show()
        {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        // The centre of column 1, well away from the check box in column 0, so a click here
        // selects a cell without touching a box.
        QPoint rowPoint(int row) const { return view.visualRect(model.index(row, 1)).center(); }
        // mouseClick() delivers its events straight to the viewport and leaves the real pointer
        // where it was; moving the cursor first makes both agree for any code that asks for the
        // pointer's position.
        void leftClick(const QPoint &pos)
        {
            QCursor::setPos(view.viewport()->mapToGlobal(pos));
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pos);
        }
    };
};

void TestAbstractItemView::initTestCase()
{
    qRegisterMetaType<Qt::CheckState>();
}

// A left click below the rows still emits signalClicked, with an invalid index, but no pixmap
// signal. A right click on a cell emits neither.
void TestAbstractItemView::releaseOverEmptySpace()
{
    Fixture f(2);
    auto *delegate = new RecordingDelegate(&f.view);
    f.view.setItemDelegate(delegate);
    f.show();
    QSignalSpy clicked(&f.view, &CAbstractItemView::signalClicked);
    QSignalSpy pixmap(&f.view, &CAbstractItemView::signalClickedPixmap);
    // Ten pixels above the lower edge; two rows do not reach that far in a view 300 pixels high,
    // which the next line confirms.
    const QPoint empty(100, f.view.viewport()->height() - 10);
    QVERIFY(!f.view.indexAt(empty).isValid());
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!clicked.at(0).at(0).toModelIndex().isValid());
    QCOMPARE(pixmap.count(), 0);

    // Drops the events of the left click so that the list compared at the end holds the right
    // button's pair alone.
    delegate->mouse.clear();
    QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, f.rowPoint(0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pixmap.count(), 0);
    // The hook heard the right button's press and release all the same.
    QCOMPARE(delegate->mouse, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
}

// No delegate is set here, so the view uses its default one: a click on a valid cell then yields
// signalClicked and neither pixmap signal.
void TestAbstractItemView::baseDelegateEmitsNoPixmapSignal()
{
    Fixture f(2);
    f.show();
    QSignalSpy clicked(&f.view, &CAbstractItemView::signalClicked);
    QSignalSpy pixmap(&f.view, &CAbstractItemView::signalClickedPixmap);
    QSignalSpy pixmapRect(&f.view, &CAbstractItemView::signalClickedPixmapRect);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rowPoint(1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), f.model.index(1, 1));
    QCOMPARE(pixmap.count(), 0);
    QCOMPARE(pixmapRect.count(), 0);
}

void TestAbstractItemView::derivedHookReportsThePart()
{
    Fixture f(2);
    f.view.setItemDelegate(new RecordingDelegate(&f.view));
    f.show();
    // Both connections write into one list, which shows the order of the two signals; separate
    // spies would give only their counts.
    QStringList order;
    connect(&f.view, &CAbstractItemView::signalClicked, this, [&] { order << QStringLiteral("clicked"); });
    connect(&f.view, &CAbstractItemView::signalClickedPixmap, this,
            [&](QModelIndex, CItemDataRole role) { order << QStringLiteral("pixmap %1").arg(role); });
    QSignalSpy pixmapRect(&f.view, &CAbstractItemView::signalClickedPixmapRect);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rowPoint(0));
    // The role is printed as a number, so this line also pins the numeric value of PixmapRole, the
    // delegate's default answer.
    QCOMPARE(order, (QStringList{QStringLiteral("clicked"), QStringLiteral("pixmap 436")}));
    QCOMPARE(pixmapRect.count(), 1);
    QCOMPARE(pixmapRect.at(0).at(0).toModelIndex(), f.model.index(0, 1));
    QCOMPARE(pixmapRect.at(0).at(1).value<CItemDataRole>(), PixmapRole);
    // Only the table delegate tells where its pixmaps lie.
    QVERIFY(pixmapRect.at(0).at(2).toRect().isEmpty());
}

// The slot runs inside the emission and removes the row while the view is still handling the
// click. The delegate would answer PixmapRole, yet no pixmap signal may follow, since its index
// would point at a row that is gone.
void TestAbstractItemView::slotRemovingTheClickedRowStopsSafely()
{
    Fixture f(3);
    f.view.setItemDelegate(new RecordingDelegate(&f.view));
    f.show();
    connect(&f.view, &CAbstractItemView::signalClicked, this,
            [&](const QModelIndex &index) { f.model.removeRow(index.row()); });
    QSignalSpy pixmap(&f.view, &CAbstractItemView::signalClickedPixmap);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rowPoint(1));
    QCOMPARE(f.model.rowCount(), 2);
    QCOMPARE(pixmap.count(), 0);
    // Of Camera 1, 2 and 3 the middle one is removed, so Camera 3 moves up to row 1.
    QCOMPARE(f.model.index(1, 0).data().toString(), QStringLiteral("Camera 3"));
}

void TestAbstractItemView::hoverReachesTheDelegate()
{
    Fixture f(2);
    auto *delegate = new RecordingDelegate(&f.view);
    f.view.setItemDelegate(delegate);
    f.show();
    QSignalSpy moved(&f.view, &CAbstractItemView::SignalMouseMove);
    // The new position comes first, then the old one: the pointer moves from row 0 to row 1, and
    // the signal must name row 1.
    QHoverEvent hover(QEvent::HoverMove, f.rowPoint(1), f.rowPoint(0));
    QApplication::sendEvent(f.view.viewport(), &hover);
    QCOMPARE(delegate->hovers, 1);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toModelIndex(), f.model.index(1, 1));
}

// A state written to the header through the model spreads to all rows, and rows added later take
// it over: three rows, one appended and one inserted at the front make five, all 2. The signal
// stays silent, because here the header itself was set rather than changed by a click or a row.
void TestAbstractItemView::headerStateInModelChecksRows()
{
    Fixture f(3);
    QCOMPARE(f.states(), (QList<int>{0, 0, 0}));
    QSignalSpy changed(&f.view, &CAbstractItemView::signalHeaderCheckStateChanged);
    f.model.setHeaderData(0, Qt::Horizontal, int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(f.states(), (QList<int>{2, 2, 2}));
    QCOMPARE(f.headerState(), 2);
    f.appendRow();
    f.model.insertRow(0, new QStandardItem(QStringLiteral("first")));
    QCOMPARE(f.states(), (QList<int>{2, 2, 2, 2, 2}));
    QCOMPARE(f.headerState(), 2);
    QCOMPARE(changed.count(), 0);
}

// One checked row of three makes the header partly checked, and new rows then start unchecked. The
// rows 0, 2, 0 become 0, 2, 0, 0 after the append and 0, 0, 2, 0, 0 after the insertion at the
// front, so the check moves along with its row.
void TestAbstractItemView::userChecksSurviveInsertion()
{
    Fixture f(3);
    f.model.setData(f.model.index(1, 0), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(f.headerState(), 1);
    f.appendRow();
    f.model.insertRow(0, new QStandardItem(QStringLiteral("first")));
    QCOMPARE(f.states(), (QList<int>{0, 0, 2, 0, 0}));
    QCOMPARE(f.headerState(), 1);
    // A child row is no top-level row: it gets no box.
    f.model.item(0)->appendRow(new QStandardItem(QStringLiteral("child")));
    QVERIFY(!f.model.index(0, 0, f.model.index(0, 0)).data(Qt::CheckStateRole).isValid());
}

// On attaching, the rows win over the header: states already in the model stay, the row without
// one reads 0, and the header goes from 0 to 1 to match the mixture.
void TestAbstractItemView::attachingKeepsHostStates()
{
    Fixture f(3, true, false);
    f.model.setData(f.model.index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
    f.model.setData(f.model.index(2, 0), int(Qt::PartiallyChecked), Qt::CheckStateRole);
    f.view.setModel(&f.model);
    QCOMPARE(f.states(), (QList<int>{2, 0, 1}));
    QCOMPARE(f.headerState(), 1);
}

void TestAbstractItemView::hidingRowBoxesUnchecksHeader()
{
    Fixture f(3);
    f.model.setHeaderData(0, Qt::Horizontal, int(Qt::Checked), Qt::CheckStateRole);
    QSignalSpy changed(&f.view, &CAbstractItemView::signalHeaderCheckStateChanged);
    // Hiding removes the rows' states instead of setting them to unchecked, and the header falls
    // from 2 to 0 with a single signal.
    f.view.setAllRowShowCheckBox(false);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!f.rawState(row).isValid());
    QCOMPARE(f.headerState(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), Qt::Unchecked);
    f.appendRow();
    QVERIFY(!f.rawState(3).isValid());
    // Earlier checks are not remembered: the boxes come back unchecked, also for the row added
    // while they were hidden.
    f.view.setAllRowShowCheckBox(true);
    QCOMPARE(f.states(), (QList<int>{0, 0, 0, 0}));
    // The comparison above cannot tell a missing state from 0, hence this separate look at the raw
    // value.
    QVERIFY(f.rawState(3).isValid());
}

// Row boxes depend on a check state in the header. Without one, asking for them explicitly changes
// nothing, neither for present rows nor for new ones.
void TestAbstractItemView::withoutHeaderBoxNoRowBoxes()
{
    Fixture f(2, false);
    QVERIFY(!f.rawState(0).isValid());
    f.view.setAllRowShowCheckBox(true);
    f.appendRow();
    for (int row = 0; row < 3; ++row)
        QVERIFY(!f.rawState(row).isValid());
}

// Qt's headerDataChanged signal names no role, so renaming a column looks to the view like a new
// header state. Rows 2, 0, 0 and the partly checked header must survive it.
void TestAbstractItemView::unrelatedHeaderChangeKeepsChecks()
{
    Fixture f(3);
    f.model.setData(f.model.index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
    f.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Camera name"));
    f.model.setHeaderData(1, Qt::Horizontal, QStringLiteral("No."));
    QCOMPARE(f.states(), (QList<int>{2, 0, 0}));
    QCOMPARE(f.headerState(), 1);
}

// Only the marker 3 lets a click toggle the box, and only between 0 and 2; a partly checked box
// keeps its 1. An invalid marker means the role is left unset.
void TestAbstractItemView::clickTogglesOnlyEnabledBoxes_data()
{
    QTest::addColumn<QVariant>("marker");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("3 toggles unchecked") << QVariant(3) << 0 << 2 << false;
    QTest::newRow("3 toggles checked") << QVariant(3) << 2 << 0 << false;
    QTest::newRow("3 keeps partly") << QVariant(3) << 1 << 1 << false;
    QTest::newRow("no marker") << QVariant() << 0 << 0 << false;
    QTest::newRow("marker 2") << QVariant(2) << 0 << 0 << false;
    QTest::newRow("right to left toggles") << QVariant(3) << 0 << 2 << true;
}

// The right-to-left case moves the box to another place in the cell, so the click point is taken
// from the view's own rectangle, not computed here.
void TestAbstractItemView::clickTogglesOnlyEnabledBoxes()
{
    QFETCH(QVariant, marker);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, rightToLeft);
    Fixture f(2);
    if (rightToLeft)
        f.view.setLayoutDirection(Qt::RightToLeft);
    f.model.setData(f.model.index(1, 0), before, Qt::CheckStateRole);
    if (marker.isValid())
        f.model.setData(f.model.index(1, 0), marker, ItemCheckStateRole);
    f.show();
    const QRect box = f.view.checkBoxRect(f.model.index(1, 0));
    QVERIFY(f.view.visualRect(f.model.index(1, 0)).contains(box));
    f.leftClick(box.center());
    QCOMPARE(f.rowState(1), after);
    // A click beside the box leaves it.
    f.leftClick(f.rowPoint(1));
    QCOMPARE(f.rowState(1), after);
}

// Clicks the box in the header itself; all rows follow and, unlike a state written through the
// model, the change is signalled once.
void TestAbstractItemView::headerClickChecksAllRows()
{
    Fixture f(3);
    f.show();
    CHeaderView *header = f.view.getHeaderView();
    QSignalSpy changed(&f.view, &CAbstractItemView::signalHeaderCheckStateChanged);
    // The header offers no rectangle for its box, so the style is asked with an option like that
    // of the first section. The indicator and display flags matter: the style places the box
    // beside the text according to them.
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Name");
    option.rect = QRect(0, 0, header->sectionSize(0), header->viewport()->height());
    const QPoint box = header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(f.states(), (QList<int>{2, 2, 2}));
    QCOMPARE(changed.count(), 1);
    f.appendRow();
    QCOMPARE(f.rowState(3), 2);
}

// Three nested choices give eight rows, for example "tree QHeaderView before model".
void TestAbstractItemView::replacedHeaderIsFollowed_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("checkHeader");
    QTest::addColumn<bool>("modelFirst");
    for (bool table : {false, true}) {
        for (bool checkHeader : {false, true}) {
            for (bool modelFirst : {false, true}) {
                const QByteArray name = QByteArray(table ? "table" : "tree") + (checkHeader ? " CHeaderView" : " QHeaderView")
                                        + (modelFirst ? " after model" : " before model");
                QTest::newRow(name.constData()) << table << checkHeader << modelFirst;
            }
        }
    }
}

// QTreeView::setHeader deletes the header it replaces; the view must go on
// with the new one when it attaches a model, fills new rows' check boxes and
// dies.
void TestAbstractItemView::replacedHeaderIsFollowed()
{
    QFETCH(bool, table);
    QFETCH(bool, checkHeader);
    QFETCH(bool, modelFirst);
    // Only the model of this fixture is used; its own view stays without one, so the view made
    // below is alone in reacting to it.
    Fixture f(2, true, false);
    QPointer<CAbstractItemView> view;
    if (table)
        view = new CTableView;
    else
        view = new CTreeView;
    if (modelFirst)
        view->setModel(&f.model);
    QPointer<QHeaderView> old = view->header();
    QHeaderView *replacement = checkHeader ? new CHeaderView(Qt::Horizontal) : new QHeaderView(Qt::Horizontal);
    view->setHeader(replacement);
    // The guarded pointer has become null, which proves that setHeader() really deleted the old
    // header and that a plain pointer to it would now dangle.
    QVERIFY(old.isNull());
    QSignalSpy changed(view.data(), &CAbstractItemView::signalHeaderCheckStateChanged);
    if (!modelFirst)
        view->setModel(&f.model);
    QCOMPARE(f.states(), (QList<int>{0, 0}));
    f.model.setHeaderData(0, Qt::Horizontal, int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(f.states(), (QList<int>{2, 2}));
    f.appendRow();
    QCOMPARE(f.states(), (QList<int>{2, 2, 2}));
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.data()));
    if (checkHeader) {
        // The new header's box follows the rows and the view relays it.
        f.model.setData(f.model.index(1, 0), int(Qt::Unchecked), Qt::CheckStateRole);
        // With rows 2, 0, 2 the header must read partly checked.
        QCOMPARE(f.headerState(), int(Qt::PartiallyChecked));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).value<Qt::CheckState>(), Qt::PartiallyChecked);
    } else {
        QVERIFY(changed.isEmpty());
    }
    // For a plain QHeaderView the cast gives null, so getHeaderView() has to return null as well
    // and callers must expect that.
    QCOMPARE(view->getHeaderView(), qobject_cast<CHeaderView *>(replacement));
    delete view;
    QVERIFY(view.isNull());
    // The model outlives the view; appending a row must not call into the dead one. Two rows at
    // the start and two appended make four.
    f.appendRow();
    QCOMPARE(f.model.rowCount(), 4);
}

// Bounds the work for single-row changes. 400 appends and 400 checks may cost fewer than 4000
// reads, about five for each change, while reading all rows again after each append would alone
// take 400 * 401 / 2 = 80200.
void TestAbstractItemView::singleRowChangesReadSingleRows()
{
    CountingModel model(0, 1);
    model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    CAbstractItemView view;
    view.setModel(&model);
    const int rows = 400;
    // Reads made while attaching the empty model are left out of the measure.
    model.checkReads = 0;
    for (int row = 0; row < rows; ++row)
        model.appendRow(new QStandardItem(QStringLiteral("Camera %1").arg(row)));
    for (int row = 0; row < rows; ++row)
        model.setData(model.index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A few reads per changed row, never a recount of every row.
    QVERIFY2(model.checkReads < 10 * rows, qPrintable(QString::number(model.checkReads)));
}

void TestAbstractItemView::gridLineUnderRows_data()
{
    QTest::addColumn<bool>("show");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestAbstractItemView::gridLineUnderRows()
{
    QFETCH(bool, show);
    Fixture f(3, false);
    const QColor line(0, 0, 255);
    f.view.setGridLineColor(line);
    f.view.showGridLine(show);
    QCOMPARE(f.view.property("m_colorGridLine").value<QColor>(), line);
    f.show();
    const QImage image = f.view.viewport()->grab().toImage();
    const QRect row = f.view.visualRect(f.model.index(0, 1));
    // Samples the lowest pixel line of row 0. Comparing the match with the flag covers both data
    // rows: the colour must be there when shown and absent when not.
    QCOMPARE(image.pixelColor(row.center().x(), row.bottom()) == line, show);
    // Two pixels higher the colour must be missing, so the line stays thin and does not fill the
    // row.
    QVERIFY(image.pixelColor(row.center().x(), row.bottom() - 2) != line);
}

// Fitting is delayed and merged: three rows appended in a row cause one measurement, not three.
void TestAbstractItemView::insertionsWithinDelayRefitOnce()
{
    Fixture f(2, false);
    f.show();
    f.view.setColumnResizeToContents(1);
    // The fit runs later from the event loop, so the check retries while events are handled.
    QTRY_COMPARE(f.view.fits, 1);
    f.view.fits = 0;
    f.appendRow();
    f.appendRow();
    f.appendRow();
    QTest::qWait(150);
    QCOMPARE(f.view.fits, 1);

    // Column -1 switches the automatic fit off; an append must then measure nothing. Naming column
    // 0 switches it on again and fits at once, without a new row.
    f.view.setColumnResizeToContents(-1);
    f.view.fits = 0;
    f.appendRow();
    QTest::qWait(100);
    QCOMPARE(f.view.fits, 0);
    f.view.setColumnResizeToContents(0);
    QTRY_COMPARE(f.view.fits, 1);
}

void TestAbstractItemView::doubleClickOnSectionFitsIt()
{
    Fixture f(2, false);
    f.model.setData(f.model.index(0, 0), QStringLiteral("A much longer camera name than the header"));
    f.view.setColumnWidth(0, 40);
    f.show();
    QSignalSpy fit(&f.view, &CAbstractItemView::signalDoubleClickToResize);
    CHeaderView *header = f.view.getHeaderView();
    // The signal is emitted directly in place of a real double click. The count is still 0 right
    // after it, because the fit is left to the event loop.
    emit header->sectionDoubleClicked(0);
    QCOMPARE(fit.count(), 0);
    QTRY_COMPARE(fit.count(), 1);
    QCOMPARE(fit.at(0).at(0).toInt(), 0);
    // The new width is the larger of the contents' width, sent as the signal's second argument,
    // and the header's own hint, so neither text is cut off.
    QCOMPARE(header->sectionSize(0), qMax(fit.at(0).at(1).toInt(), header->sectionSizeHint(0)));
    QVERIFY(header->sectionSize(0) > 40);
}

// The first text is far narrower than the view, the second, eighty wide letters, far wider; the
// fit must neither leave a gap nor cut the contents.
void TestAbstractItemView::fittedLastColumnStillReachesTheFarEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("room to spare") << QStringLiteral("12");
    QTest::newRow("wider than the view") << QString(80, QLatin1Char('W'));
}

void TestAbstractItemView::fittedLastColumnStillReachesTheFarEdge()
{
    QFETCH(QString, text);
    Fixture f(3, false);
    f.model.setData(f.model.index(1, 1), text);
    f.show();
    CHeaderView *header = f.view.getHeaderView();
    f.view.setColumnResizeToContents(1);
    QTRY_VERIFY(f.view.fits > 0);
    QApplication::processEvents();
    // This call raises the fit counter too, which is harmless since the counter has already been
    // checked.
    const int hint = f.view.sizeHintForColumn(1);
    // The contents fit, and nothing stays bare after the last column.
    QVERIFY2(header->sectionSize(1) >= hint, qPrintable(QStringLiteral("%1 < %2").arg(header->sectionSize(1)).arg(hint)));
    QVERIFY2(header->length() >= f.view.viewport()->width(),
             qPrintable(QStringLiteral("%1 < %2").arg(header->length()).arg(f.view.viewport()->width())));
}

// The moc output included next belongs in this file, as the classes marked Q_OBJECT are defined
// here and not in a header.
QTEST_MAIN(TestAbstractItemView)
#include "tst_abstractitemview.moc"
