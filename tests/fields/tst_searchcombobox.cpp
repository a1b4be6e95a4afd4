/*
 * Types into, clicks and clears an editable CSearchComboBox, and checks which rows its pop-up list
 * shows and when the list may open. A Fixture holds a shown box with three rows; its shownRows()
 * reads the model of the list, which is the narrowed view of the rows, while currentIndex() counts
 * in the full set. A list that has just closed refuses to reopen for a few milliseconds, so tests
 * that reopen it either wait 25 ms or set the stored closing time themselves. The last test covers
 * CComboBoxSearchLine, which puts a combo box and a search line side by side.
 */
#include "Button/IconPushButton.h"
#include "fields/BaseComboBox.h"
#include "fields/ComboBoxSearchLine.h"
#include "fields/SearchComboBox.h"
#include "fields/SearchLine.h"
#include "foundation/DropProperty.h"
#include "itemviews/DropListView.h"
#include "widgets/LineEdit.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Makes two members callable from the tests: showListView() asks for an opening without a mouse
// press, and setElapsedTime() moves the closing time so that the guard can be tested without
// sleeping.
class Box : public CSearchComboBox
{
public:
    using CSearchComboBox::setElapsedTime;
    using CSearchComboBox::showListView;
};

// A click sent to the window under target, routed as the platform would:
// a press that closed an open pop-up is replayed on the window under the
// pointer, which the offscreen platform does not do by itself.
void clickThroughWindow(QWidget *target, const QPoint &pos)
{
    QWidget *window = target->window();
    QWindow *handle = window->windowHandle();
    const QPoint at = target->mapTo(window, pos);
    const QPoint global = target->mapToGlobal(pos);
    // Read before the press, which may close the pop-up, and guarded because closing may also
    // delete it.
    QPointer<QWidget> popup = QApplication::activePopupWidget();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    // Replayed only if the press closed the pop-up and fell outside it. A press inside, such as
    // one choosing a row, belongs to the pop-up and must not reach what lies beneath.
    if (popup && !QApplication::activePopupWidget() && !popup->geometry().contains(global)) {
        QWidget *under = QApplication::widgetAt(global);
        QWindow *replayTo = under ? under->window()->windowHandle() : nullptr;
        if (replayTo) {
            const QPoint local = replayTo->mapFromGlobal(global);
            // The queue takes ownership of the event, so it is not deleted here. Processing events
            // at once delivers the press before the release below.
            QCoreApplication::postEvent(replayTo, new QMouseEvent(QEvent::MouseButtonPress, local, local, global,
                                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::processEvents();
        }
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

struct Fixture
{
    Fixture()
    {
        // Chosen for the searches: "ab" is in the first two rows if case is ignored, and only the
        // third has a full stop.
        for (const char *text : {"Abc", "xAB", "b.a"})
            box.addItem(QString::fromUtf8(text));
        box.setEditable(true);
        box.setFixedWidth(200);
        box.move(60, 60);
        box.show();
    }
    QStringList shownRows() const
    {
        QStringList rows;
        const QAbstractItemModel *shown = box.dropListView()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            rows << shown->index(row, 0).data().toString();
        return rows;
    }
    void type(const QString &text) { QTest::keyClicks(box.lineEdit(), text); }
    Box box;
};

} // namespace

class TestSearchComboBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTest::qWait(25); }

    void typingNarrowsLiterally_data();
    void typingNarrowsLiterally();
    void aMissShowsTheContentText();
    void erasingShowsAllRows();
    void reopeningShowsAllWithTheChoiceSelected();
    void pressJustAfterClosingDoesNotReopen();
    void clockSetBackNeverKeepsItShut();
    void withoutEmptyDropTypingReopensOnAMatch();
    void clearOpensTheFullList();
    void searchLineSplitsTwoToFive();
};

void TestSearchComboBox::typingNarrowsLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("ab") << "ab" << QStringList({"Abc", "xAB"});
    // As a pattern a full stop would match all three rows; one row shows it is taken literally.
    QTest::newRow("full stop") << "." << QStringList({"b.a"});
    // An unclosed bracket is not a valid regular expression. As plain text it is merely absent
    // from the rows.
    QTest::newRow("bracket") << "(" << QStringList();
    QTest::newRow("star") << "*" << QStringList();
}

void TestSearchComboBox::typingNarrowsLiterally()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    Fixture f;
    f.type(typed);
    // Holds for the bracket and the star too: with no match the list is open but empty.
    QVERIFY(f.box.dropListView()->isVisible());
    QCOMPARE(f.shownRows(), rows);
    f.box.dropListView()->hide();
}

void TestSearchComboBox::aMissShowsTheContentText()
{
    Fixture f;
    f.type(QStringLiteral("zz"));
    CDropListView *list = f.box.dropListView();
    QVERIFY(list->isVisible());
    QVERIFY(f.shownRows().isEmpty());
    QVERIFY(list->contentViewShow());
    // The text sits inside the open list: a changed text paints differently.
    const QImage before = list->grab().toImage();
    f.box.setContentText(QStringLiteral("Nothing found here at all"));
    list->viewport()->repaint();
    QVERIFY(list->grab().toImage() != before);
    list->hide();
}

void TestSearchComboBox::erasingShowsAllRows()
{
    Fixture f;
    f.type(QStringLiteral("ab"));
    QCOMPARE(f.shownRows().size(), 2);
    // The first Backspace leaves "a", which all three rows contain; the second leaves an empty
    // edit, which must show them all as well.
    QTest::keyClick(f.box.lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(f.box.lineEdit(), Qt::Key_Backspace);
    QCOMPARE(f.shownRows().size(), 3);
    f.box.dropListView()->hide();
}

void TestSearchComboBox::reopeningShowsAllWithTheChoiceSelected()
{
    Fixture f;
    f.type(QStringLiteral("b."));
    CDropListView *list = f.box.dropListView();
    QCOMPARE(f.shownRows(), QStringList({"b.a"}));
    // Row 0 of the narrowed list is row 2 of the box. The choice has to be mapped back, or
    // currentIndex() would be 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(list->isHidden());
    QCOMPARE(f.box.currentIndex(), 2);
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("b.a"));
    // Outlasts the guard started by the close above; without it showListView() could be refused.
    QTest::qWait(25);
    f.box.showListView();
    QVERIFY(list->isVisible());
    QCOMPARE(f.shownRows().size(), 3);
    QCOMPARE(list->currentSelection(), 2);
    list->hide();
}

void TestSearchComboBox::pressJustAfterClosingDoesNotReopen()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.box));
    CDropListView *list = f.box.dropListView();
    f.box.showListView();
    QVERIFY(list->isVisible());
    // With the box at (60, 60) this is near (20, 20) on the screen, outside both the box and its
    // list.
    clickThroughWindow(&f.box, QPoint(-40, -40));
    QVERIFY(list->isHidden());
    QVERIFY(!f.box.elapsedTime().isNull());
    // Stamped just now: an opening inside the guard is refused.
    f.box.setElapsedTime(QDateTime::currentDateTime());
    f.box.showListView();
    QVERIFY(list->isHidden());
    // 10 ms is refused and 21 ms is let through, so the limit lies between. The time that passes
    // before the call adds to the 10, which leaves slack on a slow machine.
    f.box.setElapsedTime(QDateTime::currentDateTime().addMSecs(-10));
    f.box.showListView();
    QVERIFY(list->isHidden());
    f.box.setElapsedTime(QDateTime::currentDateTime().addMSecs(-21));
    f.box.showListView();
    QVERIFY(list->isVisible());
    list->hide();
}

void TestSearchComboBox::clockSetBackNeverKeepsItShut()
{
    Fixture f;
    // A closing time in the future gives a negative age. A bare "younger than the limit" check
    // would keep the list shut for the whole hour.
    f.box.setElapsedTime(QDateTime::currentDateTime().addSecs(3600));
    f.box.showListView();
    QVERIFY(f.box.dropListView()->isVisible());
    f.box.dropListView()->hide();
}

void TestSearchComboBox::withoutEmptyDropTypingReopensOnAMatch()
{
    Fixture f;
    // With the empty view off, a miss keeps the list closed instead of showing it without rows.
    f.box.setContentViewShow(false);
    CDropListView *list = f.box.dropListView();
    f.type(QStringLiteral("z"));
    QVERIFY(list->isHidden());
    QTest::keyClick(f.box.lineEdit(), Qt::Key_Backspace);
    // Lets the guard run out, so that a close caused by the keys above cannot hold back the
    // opening on "x".
    QTest::qWait(25);
    f.type(QStringLiteral("x"));
    QVERIFY(list->isVisible());
    QCOMPARE(f.shownRows(), QStringList({"xAB"}));
    list->hide();
}

void TestSearchComboBox::clearOpensTheFullList()
{
    Fixture f;
    f.box.setCurrentIndex(1);
    QCOMPARE(f.box.lineEdit()->text(), QStringLiteral("xAB"));
    f.box.clearButton()->click();
    QCOMPARE(f.box.currentIndex(), -1);
    QVERIFY(f.box.lineEdit()->text().isEmpty());
    QVERIFY(f.box.dropListView()->isVisible());
    QCOMPARE(f.shownRows().size(), 3);
    f.box.dropListView()->hide();
}

void TestSearchComboBox::searchLineSplitsTwoToFive()
{
    CComboBoxSearchLine frame;
    frame.resize(700, 32);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // 700 split 2 to 5 is 100 a share: 200 and 500. With 1 to 1 both get 350.
    QCOMPARE(frame.comboBox()->width(), 200);
    QCOMPARE(frame.searchLine()->width(), 500);
    QCOMPARE(frame.searchLine()->x(), 200);
    frame.setStretch(1, 1);
    // The new stretch takes effect when the layout is next worked out, so this waits in the event
    // loop.
    QTRY_COMPARE(frame.comboBox()->width(), 350);
    QCOMPARE(frame.searchLine()->width(), 350);

    frame.comboBox()->clearFocus();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(frame.comboBox(), &enter);
    // The line between the two widgets is drawn by one of them at a time: by the combo box while
    // hovered, otherwise by the search line. Both having it would make it 2 px wide.
    QCOMPARE(frame.comboBox()->styleSheet(), QStringLiteral("border-right-width:1px;"));
    QCOMPARE(frame.searchLine()->styleSheet(), QStringLiteral("border-left-width:0px;"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame.comboBox(), &leave);
    QCOMPARE(frame.comboBox()->styleSheet(), QStringLiteral("border-right-width:0px;"));
    QCOMPARE(frame.searchLine()->styleSheet(), QStringLiteral("border-left-width:1px;"));
}

QTEST_MAIN(TestSearchComboBox)
#include "tst_searchcombobox.moc"
