/*
 * Drives a CPicLabelList through its public calls and through synthetic mouse events, then checks
 * pages, labels, selection and signals. The pictures are small PNG files written once into a
 * temporary directory, and the tests share their paths. Adding pictures works out the pages and,
 * in the paged mode, reports them through SignalSetPageInfo; the labels come with ShowPage, so
 * tests that look at cells call it first, and tests that use the mouse also show the list. The
 * helpers in the unnamed namespace turn spies and labels into plain lists that can be compared
 * whole.
 */
#include "pictures/PicDataModel.h"
#include "pictures/PicFrameList.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// A picture that can't be saved is left out, so the result may be shorter than count; initTestCase
// compares the size to catch that. The modulo keeps the red value within 0 to 220, which means
// colours repeat after 12 pictures while the paths stay distinct.
QStringList writePictures(const QTemporaryDir &dir, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(QColor(20 * (i % 12), 90, 160));
        const QString path = dir.filePath(QStringLiteral("capture%1.png").arg(i));
        if (image.save(path))
            paths << path;
    }
    return paths;
}

// Total pages and current page from the latest report. Without a report the result is an empty
// list, so a comparison with {1, 1} fails cleanly instead of last() being called on an empty spy.
QList<uint> pageInfo(const QSignalSpy &spy)
{
    if (spy.isEmpty())
        return {};
    return {spy.last().at(0).toUInt(), spy.last().at(1).toUInt()};
}

// The point is in the coordinates of the label's parent, not of the label itself, which is what
// the box tests need for events sent to the list.
QPoint centreOf(CPicBaseLabel *label)
{
    return label->geometry().center();
}

void pressOn(QWidget *target, const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(target, Qt::LeftButton, modifiers, pos);
}

// A move has no button of its own, so the held left button goes into the buttons argument, where a
// drag handler looks for it. sendEvent delivers synchronously, and the caller can check the
// selection on the next line.
void moveTo(QWidget *target, const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &move);
}

// One flag per label of the shown page, in the order GetPicLabels returns them, so a whole
// selection is checked in one comparison.
QList<bool> selection(CPicLabelList &list)
{
    QList<CPicBaseLabel *> labels;
    list.GetPicLabels(&labels);
    QList<bool> selected;
    for (CPicBaseLabel *label : labels)
        selected << label->IsSelected();
    return selected;
}

} // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase first; if that fails,
// the others are skipped. A slot ending in _data supplies the rows for the slot of the same name.
// The tests build their own lists, so they share nothing but the picture files.
class TestPicLabelList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_paths = writePictures(m_dir, 30);
        QCOMPARE(m_paths.size(), 30);
    }

    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("100") << 100 << 2;
        // The step to three columns lies at 135, which is 3 * (40 + 5): a cell of 40 and a gap of
        // 5 for each column. At 134 the third one no longer fits.
        QTest::newRow("134") << 134 << 2;
        QTest::newRow("135") << 135 << 3;
        // The lower limit is stricter than that division: one column needs 50, a cell with a gap
        // on both sides, although 49 / 45 would still give 1.
        QTest::newRow("50") << 50 << 1;
        QTest::newRow("49, too narrow") << 49 << 0;
    }
    void columnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        CPicLabelList list(40, 40);
        QCOMPARE(list.objectName(), QStringLiteral("CPicLabelList"));
        list.resize(width, 200);
        // Attached after the resize, so it counts nothing but what AddPic reports.
        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        list.AddPic(m_paths.at(0));
        // A list too narrow for one column neither pages nor reports, and GetPages().first() below
        // must not be reached with an empty list.
        if (columns == 0) {
            QCOMPARE(info.count(), 0);
            QVERIFY(list.GetPages().isEmpty());
            return;
        }
        QCOMPARE(pageInfo(info), QList<uint>({1, 1}));
        QCOMPARE(list.GetPages().first().uColumns, uint(columns));
    }

    // A host that turns the page from the page report, inside the list's
    // first resize, before the list is shown: the cells still stand apart.
    void pageShownBeforeTheListIsShownIsLaidOut_data()
    {
        QTest::addColumn<bool>("frames");
        QTest::newRow("picture cells") << false;
        QTest::newRow("picture frames") << true;
    }
    void pageShownBeforeTheListIsShownIsLaidOut()
    {
        QFETCH(bool, frames);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        CPicLabelList *list = frames ? new CPicFrameList(60, 40, &page) : new CPicLabelList(60, 40, &page);
        // Added before the connection is made, so the first ShowPage comes from a report raised
        // during layout and not from this call.
        list->AddPics(m_paths.mid(0, 6));
        // A report of no pages is {0, 0}, and ShowPage refuses page 0, hence the test on total.
        // The list is also the context object, which ends the connection when page deletes it as
        // its child.
        connect(list, &CPicLabelList::SignalSetPageInfo, list, [list](uint total, uint current) {
            if (total > 0)
                list->ShowPage(current);
        });
        layout->addWidget(list);
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QList<CPicBaseLabel *> labels;
        list->GetPicLabels(&labels);
        QCOMPARE(labels.size(), 6);
        // Positions go into a set, so cells stacked on one spot collapse into a single entry and
        // the size falls below 6.
        QSet<QPair<int, int>> places;
        for (CPicBaseLabel *label : labels)
            places.insert({label->x(), label->y()});
        QCOMPARE(places.size(), 6);
    }

    // 10 pictures in 3 columns and 2 rows a page.
    void pagesAndTheirReports()
    {
        CPicLabelList list(40, 40);
        // 140 / 45 gives 3 columns and 95 / 45 gives 2 rows, so a page holds 6 pictures and ten of
        // them split into 6 and 4.
        list.resize(140, 95);
        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        const QList<unsigned int> lshs = list.AddPics(m_paths.mid(0, 10));
        // A batch of ten gives one report, not ten.
        QCOMPARE(info.count(), 1);
        QCOMPARE(pageInfo(info), QList<uint>({2, 1}));
        const QList<tagPicGroupInfo> pages = list.GetPages();
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).iPicCount, 6);
        QCOMPARE(pages.at(0).uRows, 2u);
        QCOMPARE(pages.at(1).iPicCount, 4);
        // Rows follow from the page's own pictures: 4 in 3 columns still take 2.
        QCOMPARE(pages.at(1).uRows, 2u);
        QCOMPARE(pages.at(1).lstPicLsh, lshs.mid(6));
        QCOMPARE(pages.at(1).uSpacingX, 5u);

        QVERIFY(list.ShowPage(2));
        QCOMPARE(list.GetPictureCount(), 4);
        QCOMPARE(list.GetPicLabel(lshs.at(7))->GetPath(), m_paths.at(7));
        // Pages count from 1. A refused number leaves the current page as it was.
        QVERIFY(!list.ShowPage(3));
        QVERIFY(!list.ShowPage(0));
        QCOMPARE(list.GetCurPage(), 2u);

        // Five pictures remain and fit on one page. The report says so, but the labels of the old
        // page are gone and none replace them until the host calls ShowPage again.
        QVERIFY(list.DelPics(lshs.mid(0, 5)));
        QCOMPARE(pageInfo(info), QList<uint>({1, 1}));
        QCOMPARE(list.GetPictureCount(), 0);
    }

    void lastPictureGoneShowsNothing()
    {
        CPicLabelList list(40, 40);
        list.resize(140, 95);
        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        const unsigned int uLsh = list.AddPic(m_paths.at(0));
        QVERIFY(list.ShowPage(1));
        QCOMPARE(list.GetPictureCount(), 1);
        QVERIFY(list.DelPics(uLsh));
        QCOMPARE(pageInfo(info), QList<uint>({0, 0}));
        // Page 1 is accepted even though the report just gave no pages; it simply shows nothing.
        QVERIFY(list.ShowPage(1));
        QCOMPARE(list.GetPictureCount(), 0);
        // The expected text must match exactly, double space included, and be announced before the
        // call. Qt Test also fails the function if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, "PicLsh  1 is not existed.");
        QVERIFY(!list.DelPics(uLsh));
    }

    void duplicatesByOperation()
    {
        CPicLabelList list(40, 40);
        list.resize(140, 95);
        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        const unsigned int first = list.AddPic(m_paths.at(0));
        QCOMPARE(first, 1u);
        // AddPic with a known path returns the existing serial and sends no second report.
        QCOMPARE(list.AddPic(m_paths.at(0)), first);
        QCOMPARE(info.count(), 1);
        // Empty paths don't count as duplicates: these two calls use up serials 2 and 3.
        QVERIFY(list.AddPic(QString()) != list.AddPic(QString()));
        // AddPics, unlike AddPic, takes a repeated path twice.
        const QList<unsigned int> twice = list.AddPics({m_paths.at(1), m_paths.at(1)});
        QCOMPARE(twice, QList<unsigned int>({4, 5}));
        // Given a path, IsContain returns the zero-based position of the first match: serials 1, 2
        // and 3 stand before it.
        QCOMPARE(list.IsContain(m_paths.at(1)), 3);
        // Position 3 holds path 1: inserting it at 3 is a no-op, at 0 a new record.
        QCOMPARE(list.InsertPic(3, m_paths.at(1)), 4u);
        QCOMPARE(list.InsertPic(0, m_paths.at(1)), 6u);
        QCOMPARE(list.GetFirstPicLsh(), 6u);
        // A negative position is refused with 0xFFFFFFFF, whereas one past the end appends. The
        // order is now 6, 1, 2, 3, 4, 5, 7, which puts serial 7 at position 6.
        QCOMPARE(list.InsertPic(-1, m_paths.at(2)), 0xFFFFFFFFu);
        QCOMPARE(list.InsertPic(99, m_paths.at(2)), 7u);
        QCOMPARE(list.IsContain(7u), 6);
        QCOMPARE(list.GetNextPicLsh(7), 0xFFFFFFFFu);
        QCOMPARE(list.GetNextPicLsh(6), 1u);
        QCOMPARE(list.GetNextPicLsh(99), 0xFFFFFFFFu);
        QVERIFY(list.DelAllPics());
        QCOMPARE(list.GetFirstPicLsh(), 0xFFFFFFFFu);
        // Clearing the list doesn't restart the serials: 7 was the last one given, so 8 follows.
        QCOMPARE(list.AddPic(QString()), 8u);
    }

    void unknownSerialsReportAndRefuse()
    {
        CPicLabelList list(40, 40);
        list.resize(140, 95);
        const unsigned int uLsh = list.AddPic(m_paths.at(0));
        QTest::ignoreMessage(QtDebugMsg, "PicLsh  9 is not existed.");
        QVERIFY(!list.UpdatePic(9, m_paths.at(1)));
        QTest::ignoreMessage(QtDebugMsg, "PicLsh  9 is not existed.");
        list.SetPicText(9, QStringLiteral("x"));
        QVERIFY(list.UpdatePic(uLsh, m_paths.at(1)));
        // Text set before the page is shown is kept and reaches the label when ShowPage creates
        // it.
        list.SetPicText(uLsh, QStringLiteral("Gate"));
        // Two tips for one picture: the surplus one must do no harm.
        list.SetLabelTips({QStringLiteral("tip"), QStringLiteral("beyond")});
        QVERIFY(list.ShowPage(1));
        auto *label = qobject_cast<CPicLabel *>(list.GetPicLabel(uLsh));
        QVERIFY(label);
        QCOMPARE(label->GetPath(), m_paths.at(1));
        QCOMPARE(label->GetText(), QStringLiteral("Gate"));
        QCOMPARE(label->GetSelColor(), QColor(213, 65, 65));
        QCOMPARE(label->size(), QSize(40, 40));
        QList<CPicBaseLabel *> *none = nullptr;
        QTest::ignoreMessage(QtWarningMsg, "CPicLabelList::GetPicLabels: null output list");
        QVERIFY(!list.GetPicLabels(none));
    }

    void showAllGrowsTheList()
    {
        CPicLabelList list(100, 100);
        list.resize(430, 100);
        list.SetShowMode(CPicLabelList::ShowAll);
        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        list.AddPics(m_paths.mid(0, 25));
        // 430 / 105 gives 4 columns, 25 pictures then need 7 rows, and 7 * 105 is 735. The list
        // grows from 100 instead of adding pages, and no page report is sent.
        QVERIFY(list.height() >= 735);
        QCOMPARE(list.GetPageCount(), 1u);
        QCOMPARE(list.GetPages().first().iPicCount, 25);
        QCOMPARE(list.GetPages().first().uRows, 7u);
        QCOMPARE(info.count(), 0);
    }

    void clickAndControlClickSelect()
    {
        CPicLabelList list(40, 40);
        list.resize(240, 120);
        list.AddPics(m_paths.mid(0, 4));
        QVERIFY(list.ShowPage(1));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QList<CPicBaseLabel *> cells;
        list.GetPicLabels(&cells);
        QCOMPARE(cells.size(), 4);
        QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);
        QSignalSpy clicked(&list, &CPicLabelList::SignalLabelClicked);

        // Press and release are sent apart because the press already selects and emits
        // SignalLabelClicked, while SignalPicSelectChanged waits for the release.
        QTest::mousePress(cells.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(selection(list), QList<bool>({false, true, false, false}));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(changed.count(), 0);
        QTest::mouseRelease(cells.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(changed.count(), 1);

        // Clicking the cell that is already the whole selection changes nothing, so the count
        // stays at 1.
        QTest::mouseClick(cells.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(changed.count(), 1);

        QTest::mouseClick(cells.at(3), Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
        QCOMPARE(selection(list), QList<bool>({false, true, false, true}));
        QCOMPARE(changed.count(), 2);
        QTest::mouseClick(cells.at(1), Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
        QCOMPARE(selection(list), QList<bool>({false, false, false, true}));
        QCOMPARE(list.GetSelectedPicCount(), 1);
        QTest::mouseClick(cells.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(selection(list), QList<bool>({true, false, false, false}));
        QCOMPARE(changed.count(), 4);

        // A press outside every cell keeps the selection.
        QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(235, 115));
        QCOMPARE(selection(list), QList<bool>({true, false, false, false}));
        QCOMPARE(changed.count(), 4);
    }

    void boxSelectsWhatItTouches()
    {
        CPicLabelList list(40, 40);
        list.resize(240, 120);
        list.AddPics(m_paths.mid(0, 4));
        QVERIFY(list.ShowPage(1));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QList<CPicBaseLabel *> cells;
        list.GetPicLabels(&cells);
        QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);

        // Below the single row of cells at the left edge, so the box starts on empty ground and
        // grows over the cells from the first one on.
        const QPoint start(1, 118);
        pressOn(&list, start);
        moveTo(&list, centreOf(cells.at(2)));
        QCOMPARE(selection(list), QList<bool>({true, true, true, false}));
        QCOMPARE(changed.count(), 0);
        // Shrinking the box gives up cell 2 again: the selection follows the current box and
        // doesn't pile up during the drag. The change is reported once, on release.
        moveTo(&list, centreOf(cells.at(1)));
        QCOMPARE(selection(list), QList<bool>({true, true, false, false}));
        QTest::mouseRelease(&list, Qt::LeftButton, Qt::NoModifier, centreOf(cells.at(1)));
        QCOMPARE(changed.count(), 1);

        // With Control the box toggles what was selected before.
        pressOn(&list, start, Qt::ControlModifier);
        moveTo(&list, centreOf(cells.at(0)), Qt::ControlModifier);
        // Cells 0 and 1 were selected before. The box touches only cell 0, which is switched off,
        // and cell 1 keeps its state.
        QCOMPARE(selection(list), QList<bool>({false, true, false, false}));
        QTest::mouseRelease(&list, Qt::LeftButton, Qt::ControlModifier, centreOf(cells.at(0)));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(list.GetSelectedPics(nullptr), QList<unsigned int>({2}));
    }

    void selectionCallsAndTheModel()
    {
        // Declared before the list so that it is destroyed after it, as the list works with a
        // pointer to it. It has to be set before AddPics for the model to get its items.
        CPicDataModel model;
        CPicLabelList list(40, 40);
        list.resize(240, 120);
        list.SetModel(&model);
        const QList<unsigned int> lshs = list.AddPics(m_paths.mid(0, 3));
        QCOMPARE(model.GetItemNum(), 3);
        model.GetItem(lshs.at(1))->InsertPairData(QStringLiteral("camera"), 7);
        QVERIFY(list.ShowPage(1));
        QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);
        list.SelectAllPics();
        QCOMPARE(list.GetSelectedPicCount(), 3);
        list.SetNoSelectedPic();
        list.SetPicSelected(lshs.at(1), true);
        // An unknown serial leaves the selection alone, as the single result below shows.
        list.SetPicSelected(99, true);
        CPicDataModel out;
        QCOMPARE(list.GetSelectedPics(&out), QList<unsigned int>({lshs.at(1)}));
        QCOMPARE(out.GetItemNum(), 1);
        QCOMPARE(out.GetItem(lshs.at(1))->GetPairData(QStringLiteral("camera")).toInt(), 7);
        // Selecting through calls, unlike selecting with the mouse, emits no change signal.
        QCOMPARE(changed.count(), 0);

        // Removing pictures takes the items out of the model without deleting them, so the
        // pointers are collected while the model can still return them and freed after the
        // removal.
        QList<CDataItem *> items;
        for (unsigned int uLsh : lshs)
            items << model.GetItem(uLsh);
        QVERIFY(list.DelPics(lshs.at(0)));
        QCOMPARE(model.GetItemNum(), 2);
        QVERIFY(list.DelAllPics());
        QCOMPARE(model.GetItemNum(), 0);
        qDeleteAll(items);

        // Without a model of its own the list hands nothing on.
        CPicLabelList bare(40, 40);
        bare.resize(240, 120);
        bare.AddPic(m_paths.at(0));
        bare.ShowPage(1);
        bare.SelectAllPics();
        // Gives the output model an entry beforehand, to show that it comes back emptied and not
        // merely without additions.
        out.AddItem(50, nullptr);
        QCOMPARE(bare.GetSelectedPics(&out).size(), 1);
        QCOMPARE(out.GetItemNum(), 0);
    }

    // A host that reshows the page from a cell's own signal.
    void reshowFromACellSignalIsSafe()
    {
        CPicLabelList list(40, 40);
        list.resize(240, 120);
        list.AddPics(m_paths.mid(0, 4));
        QVERIFY(list.ShowPage(1));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy doubled(&list, &CPicLabelList::SignalLabelDbClicked);
        connect(&list, &CPicLabelList::SignalLabelDbClicked, &list, [&list]() { list.ShowPage(1); });
        QList<CPicBaseLabel *> cells;
        list.GetPicLabels(&cells);
        // ShowPage replaces the cells while this one is still handling its double click. Being a
        // QPointer, old turns null only when the cell is really destroyed.
        QPointer<CPicBaseLabel> old = cells.at(2);
        QTest::mouseDClick(cells.at(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toUInt(), 3u);
        QVERIFY(old && old->isHidden());
        // The test runs no event loop here, so the pending deletion has to be delivered by hand.
        // Before it the old cell is merely hidden; after it the cell is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QCOMPARE(list.GetPictureCount(), 4);
    }

private:
    // Removes its files when destroyed, so it has to live as long as the test object.
    QTemporaryDir m_dir;
    QStringList m_paths;
};

QTEST_MAIN(TestPicLabelList)
#include "tst_piclabellist.moc"
