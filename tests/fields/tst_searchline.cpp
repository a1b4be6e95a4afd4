// Presses go through the window system, so an open pop-up holds the mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "Button/IconPushButton.h"
#include "fields/SearchLine.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/BottomButtonListView.h"
#include "itemviews/DropListView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TextDelegate.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QPointer>
#include <QtCore/QResource>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Reaches the protected pop-up and delegate hooks, as descendants do.
class Line : public CSearchLine
{
public:
    using CSearchLine::CSearchLine;
    using CSearchLine::backGroundDelegate;
    using CSearchLine::listView;
    using CSearchLine::setBackGroundDelegate;
    using CSearchLine::setListView;
};

// A real window around the search line, for tests that need focus, a pop-up or the mouse. The
// layout gives both edits to the window, which deletes them.
struct Window
{
    explicit Window(CSearchLine::DropMode mode, const QStringList &rows = {})
    {
        line = new Line;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(line);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(260, 200);
        window.move(40, 40);
        // The mode comes before the rows because a line without a pop-up discards them:
        // construction() inserts one in NoDrop and still counts 0.
        line->setDropMode(mode);
        for (const QString &row : rows)
            line->addItem(row);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // To be checked before typing or clicking, since an edit gets keyboard focus only in an active
    // window.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    // Asks anew at each call because setDropMode() replaces the view. In NoDrop it is null, so
    // shownRows() needs another mode.
    CDropListView *popup() const { return line->view(); }
    QStringList shownRows() const
    {
        QStringList rows;
        const QAbstractItemModel *model = popup()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    // Sends the keys one at a time, so the line reacts to every intermediate text; setText() would
    // give it just the final one.
    void type(const QString &text)
    {
        line->lineEdit()->setFocus();
        QTest::keyClicks(line->lineEdit(), text);
    }

    QWidget window;
    Line *line;
    // Made here so that it exists before the constructor body adds it to the layout.
    QLineEdit *other = new QLineEdit;
};

} // namespace

// Goes through CSearchLine mode by mode. State that can be read without a screen is tested on a
// bare line; opening, choosing and clicking use a Window, and there QTRY_VERIFY waits for a pop-up
// that may open only after a return to the event loop.
class TestSearchLine : public QObject
{
    Q_OBJECT
private slots:
    // Failing here stops the run before any test, since QtTest skips the test functions after a
    // failed initTestCase(). The same path has to be given again to unregister.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void construction()
    {
        CSearchLine line;
        QCOMPARE(line.clearButton()->objectName(), QStringLiteral("m_clearButton"));
        QCOMPARE(line.searchButton()->objectName(), QStringLiteral("m_searchButton"));
        QCOMPARE(line.clearButton()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(line.searchButton()->focusPolicy(), Qt::NoFocus);
        QVERIFY(line.clearButton()->isHidden());
        QCOMPARE(line.dropMode(), CSearchLine::NoDrop);
        QVERIFY(!line.view());
        // Without a drop mode the row is dropped silently: no error, and the count stays 0.
        line.insertItem(0, QStringLiteral("lost"));
        QCOMPARE(line.itemCount(), 0);
    }

    void eachModeMakesItsPopUp_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("delegate");
        // -1 marks modes whose text mode is not checked; only the rows with a CTextDelegate have a
        // value to compare.
        QTest::addColumn<int>("textMode");
        QTest::addColumn<bool>("emptyDrop");
        // The flag starts set, so "unchanged" shows as true.
        QTest::newRow("no drop") << int(CSearchLine::NoDrop) << QString() << QString() << -1 << true;
        QTest::newRow("search") << int(CSearchLine::SearchDrop) << "Tovalin::CDropListView"
                                << "Tovalin::CComplexDelegate" << -1 << false;
        QTest::newRow("bottom button") << int(CSearchLine::BottomButtonDrop) << "Tovalin::CBottomButtonListView"
                                       << "Tovalin::CBackgroundDelegate" << -1 << true;
        QTest::newRow("text") << int(CSearchLine::TextDrop) << "Tovalin::CDropListView" << "Tovalin::CTextDelegate"
                              << 2 << false;
        QTest::newRow("complete") << int(CSearchLine::CompleteDrop) << "Tovalin::CDropListView"
                                  << "Tovalin::CTextDelegate" << 4 << false;
        QTest::newRow("filter") << int(CSearchLine::FilterDrop) << "Tovalin::CDropListView"
                                << "Tovalin::CTextDelegate" << 1 << true;
    }

    void eachModeMakesItsPopUp()
    {
        QFETCH(int, mode);
        QFETCH(QString, popup);
        QFETCH(QString, delegate);
        QFETCH(int, textMode);
        QFETCH(bool, emptyDrop);
        Line line;
        line.setItemEmptyDrop(true);
        line.setDropMode(CSearchLine::DropMode(mode));
        QCOMPARE(line.itemEmptyDrop(), emptyDrop);
        // NoDrop ends here, as everything below reads the view.
        if (popup.isEmpty()) {
            QVERIFY(!line.view());
            return;
        }
        QVERIFY(line.view());
        // The meta-object names the exact class. A cast to CDropListView would also accept the
        // bottom button list, which is handed out through the same pointer type.
        QCOMPARE(QString::fromLatin1(line.view()->metaObject()->className()), popup);
        QVERIFY(line.view()->windowFlags() & Qt::Popup);
        QVERIFY(line.view()->isHidden());
        QCOMPARE(line.view()->parent(), &line);
        CBackgroundDelegate *painter = line.view()->backGroundDelegate();
        QVERIFY(painter);
        QCOMPARE(QString::fromLatin1(painter->metaObject()->className()), delegate);
        if (textMode >= 0)
            QCOMPARE(qobject_cast<CTextDelegate *>(painter)->textModeFlags(), textMode);
        if (mode == CSearchLine::BottomButtonDrop)
            QCOMPARE(painter->radiusPos(), 3);
        // Every pop-up has a painter, but only these two modes also keep it in the line; for the
        // others the line's own getter gives null.
        const bool stored = mode == CSearchLine::CompleteDrop || mode == CSearchLine::FilterDrop;
        QCOMPARE(line.backGroundDelegate(), stored ? painter : nullptr);
    }

    void changingModeReplacesThePopUpAndForgetsItsPainter()
    {
        Line line;
        line.setDropMode(CSearchLine::CompleteDrop);
        line.addItem(QStringLiteral("kept"));
        // Turns null as soon as the view is deleted. No events run before the check, so
        // setDropMode() has to delete the old view directly, not through deleteLater().
        QPointer<CDropListView> first = line.view();
        QVERIFY(line.backGroundDelegate());
        line.setDropMode(CSearchLine::TextDrop);
        QVERIFY(!first);
        QVERIFY(!line.backGroundDelegate());
        // The rows belong to the line's model, not to the pop-up, and so outlive the change of
        // mode.
        QCOMPARE(line.itemCount(), 1);

        // A painter of the pop-up being replaced stays behind with it; one
        // made for the new view goes with the new view.
        line.setDropMode(CSearchLine::CompleteDrop);
        QStandardItemModel model;
        // From setListView() on the line owns this view: setting the third one deletes it, as
        // secondGuard shows.
        auto *second = new CDropListView(&line);
        line.setListView(second, &model);
        QCOMPARE(line.view(), second);
        QVERIFY(!line.backGroundDelegate());
        auto *third = new CDropListView(&line);
        // The parent decides the painter's fate. Its parent is the third view although the second
        // one uses it first, so it survives the second view's deletion and is handed on to the
        // third.
        QPointer<CBackgroundDelegate> painter = new CBackgroundDelegate(third);
        line.setBackGroundDelegate(painter);
        QCOMPARE(second->backGroundDelegate(), painter.data());
        QPointer<CDropListView> secondGuard = second;
        line.setListView(third, &model);
        QVERIFY(!secondGuard);
        QVERIFY(painter);
        QCOMPARE(line.backGroundDelegate(), painter.data());
        QCOMPARE(third->backGroundDelegate(), painter.data());
        QCOMPARE(painter->parent(), third);
    }

    void searchModeOpensWhileThereIsText()
    {
        Window w(CSearchLine::SearchDrop, {QStringLiteral("camera"), QStringLiteral("door")});
        QVERIFY(w.ready());
        // The rows were added as text alone; the line itself attaches the search picture in this
        // mode.
        QCOMPARE(w.line->model()->item(0)->data(PixmapRole).toString(),
                 QStringLiteral(":/GuiPublic/Common/common_search.svg"));
        QVERIFY(w.line->searchButton()->isVisible());
        w.type(QStringLiteral("c"));
        QTRY_VERIFY(w.popup()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), w.popup());
        // Search mode opens with the first row current, while complete mode opens with none.
        QCOMPARE(w.line->currentIndex(), 0);
        // The two buttons take turns: with text the clear button shows, with an empty edit the
        // search button does.
        QVERIFY(!w.line->searchButton()->isVisible());
        QVERIFY(w.line->clearButton()->isVisible());

        QSignalSpy search(w.line, &CSearchLine::signalSearch);
        // Typing "c" has not narrowed the list, so "door" is still row 1.
        const QRect row = w.popup()->visualRect(w.popup()->model()->index(1, 0));
        QTest::mouseClick(w.popup()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.at(0).at(0).toInt(), 1);
        // A row here says how to search, not what for: its index is reported and the typed text
        // stays.
        QCOMPARE(w.line->text(), QStringLiteral("c"));
        QVERIFY(!w.popup()->isVisible());

        w.line->setText(QString());
        QVERIFY(w.line->searchButton()->isVisible());
        QVERIFY(!w.line->clearButton()->isVisible());
    }

    void completeModeOffersContinuations()
    {
        Window w(CSearchLine::CompleteDrop, {QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("a")});
        QVERIFY(w.ready());
        w.type(QStringLiteral("a"));
        QTRY_VERIFY(w.popup()->isVisible());
        // "a" is missing because it equals what was typed and would complete nothing.
        QCOMPARE(w.shownRows(), (QStringList{QStringLiteral("ab"), QStringLiteral("abc")}));
        QCOMPARE(w.line->currentIndex(), -1);
        // Sent to the pop-up's window, as an open pop-up receives the keys. The spy is made
        // afterwards, so the count below covers the click alone.
        QTest::keyClick(w.popup()->windowHandle(), Qt::Key_Down);
        QSignalSpy chosen(w.line, &CSearchLine::signalSearchText);
        const QRect row = w.popup()->visualRect(w.popup()->model()->index(1, 0));
        QTest::mouseClick(w.popup()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(chosen.count(), 1);
        // Complete mode reports the text of the row, whereas search mode reports an index.
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("abc"));
        QCOMPARE(w.line->text(), QStringLiteral("abc"));
        QVERIFY(!w.popup()->isVisible());
    }

    void openingWhileTypingKeepsTheCursor()
    {
        Window w(CSearchLine::CompleteDrop, {QStringLiteral("abcd")});
        QVERIFY(w.ready());
        w.type(QStringLiteral("ac"));
        // "abcd" does not continue "ac", so there is nothing to offer yet. A "b" typed at position
        // 1 makes it "abc", and the list opens.
        QVERIFY(!w.popup()->isVisible());
        w.line->lineEdit()->setCursorPosition(1);
        QTest::keyClick(w.line->lineEdit(), Qt::Key_B);
        QTRY_VERIFY(w.popup()->isVisible());
        QCOMPARE(w.line->lineEdit()->cursorPosition(), 2);
        // The key goes to the pop-up and must reach the edit at the kept cursor: "ab" + "x" + "c".
        // Had opening moved the cursor to the end, the text would be "abcx".
        QTest::keyClick(w.popup()->windowHandle(), Qt::Key_X);
        QCOMPARE(w.line->text(), QStringLiteral("abxc"));
    }

    void typedTextIsMatchedAsTheUserMeansIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // Must stay equal to the rows given to the Window in the test, since some cases expect the
        // whole list.
        const QStringList rows{"a.b", "axb", "a(b", "a*b", "b"};
        const int filter = CSearchLine::FilterDrop;
        const int complete = CSearchLine::CompleteDrop;
        QTest::newRow("filter full stop") << filter << "." << QStringList{"a.b"};
        QTest::newRow("filter parenthesis") << filter << "(" << QStringList{"a(b"};
        // With nothing before it to repeat, the star is not a valid expression and is matched as a
        // character.
        QTest::newRow("filter star alone") << filter << "*" << QStringList{"a*b"};
        // Zero or more "a" fits every text, even "b". Taken literally it would leave just "a*b".
        QTest::newRow("filter star as quantifier") << filter << "a*" << rows;
        QTest::newRow("filter plain") << filter << "B" << rows;
        // As a pattern this would also fit "axb" and the others that start with "a".
        QTest::newRow("complete full stop") << complete << "a." << QStringList{"a.b"};
        // Completion matches from the start of a row, and no row begins with a star.
        QTest::newRow("complete star alone") << complete << "*" << QStringList{};
        QTest::newRow("complete parenthesis") << complete << "a(" << QStringList{"a(b"};
    }

    void typedTextIsMatchedAsTheUserMeansIt()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Window w(CSearchLine::DropMode(mode), {"a.b", "axb", "a(b", "a*b", "b"});
        QVERIFY(w.ready());
        QSignalSpy filter(w.line, &CSearchLine::SignalFilterChanged);
        // Set in one step so that there is one change to count; typing "a*" would give two.
        w.line->setText(typed);
        QCOMPARE(filter.count(), 1);
        // Listeners get the text as typed, not a form prepared for matching.
        QCOMPARE(filter.at(0).at(0).toString(), typed);
        QCOMPARE(w.shownRows(), shown);
    }

    void filterModeReopensOnTheChosenRow()
    {
        Window w(CSearchLine::FilterDrop, {QStringLiteral("north"), QStringLiteral("south"), QStringLiteral("east")});
        QVERIFY(w.ready());
        QVERIFY(!w.line->searchButton()->isEnabled());
        w.type(QStringLiteral("s"));
        // "north" has no "s". In this narrowed list "east" is row 1, yet below it is clicked as
        // row 2, because opening by mouse restores all rows.
        QCOMPARE(w.shownRows(), (QStringList{QStringLiteral("south"), QStringLiteral("east")}));
        QTest::mouseClick(w.line, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        QTRY_VERIFY(w.popup()->isVisible());
        // Opening shows every row.
        QCOMPARE(w.shownRows().size(), 3);
        const QRect row = w.popup()->visualRect(w.popup()->model()->index(2, 0));
        QTest::mouseClick(w.popup()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(w.line->text(), QStringLiteral("east"));
        QTest::mouseClick(w.line, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        QTRY_VERIFY(w.popup()->isVisible());
        // The edit now holds "east", but the reopened list is not narrowed to it; otherwise the
        // selected row would be 0 and not 2.
        QCOMPARE(w.line->currentIndex(), 2);
        QCOMPARE(w.popup()->currentSelection(), 2);
    }

    void searchButtonAndReturnSearch()
    {
        Window w(CSearchLine::NoDrop);
        QVERIFY(w.ready());
        // One list for both signals records their order, which two separate spies could not show.
        QStringList order;
        connect(w.line, &CSearchLine::signalSearch, [&order](int index) {
            order << QStringLiteral("search %1").arg(index);
        });
        connect(w.line, &CSearchLine::SignalSearchButtonClicked, [&order] { order << QStringLiteral("button"); });
        QTest::mouseClick(w.line->searchButton(), Qt::LeftButton);
        // -1 stands for no row, as this line has no pop-up. The search is reported before the
        // button's own signal.
        QCOMPARE(order, (QStringList{QStringLiteral("search -1"), QStringLiteral("button")}));
        order.clear();
        w.line->lineEdit()->setFocus();
        QTest::keyClick(w.line->lineEdit(), Qt::Key_Return);
        // Return searches too, but does not count as a click on the button.
        QCOMPARE(order, QStringList{QStringLiteral("search -1")});
    }

    void hidingTheSearchButton()
    {
        Window w(CSearchLine::NoDrop);
        QVERIFY(w.ready());
        QSignalSpy clicked(w.line, &CSearchLine::SignalSearchButtonClicked);
        w.line->HideSearchBtn(true);
        // Hiding twice must be undone by showing once.
        w.line->HideSearchBtn(true);
        QVERIFY(w.line->searchButton()->isHidden());
        w.line->HideSearchBtn(false);
        QVERIFY(w.line->searchButton()->isVisible());
        QTest::mouseClick(w.line->searchButton(), Qt::LeftButton);
        // Showing the button again must not connect it a second time, which would make this 2.
        QCOMPARE(clicked.count(), 1);
    }

    void clearWhileOpenClearsOnce()
    {
        Window w(CSearchLine::SearchDrop, {QStringLiteral("camera")});
        QVERIFY(w.ready());
        w.type(QStringLiteral("ca"));
        QTRY_VERIFY(w.popup()->isVisible());
        QVERIFY(w.line->clearButton()->isVisible());
        QSignalSpy cleared(w.line, &CSearchLine::signalClearClicked);
        // The open pop-up holds the mouse, so the press reaches it before the button. The clear
        // must neither be lost with the closing nor happen twice.
        QTest::mouseClick(w.line->clearButton(), Qt::LeftButton);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(w.line->text(), QString());
        QVERIFY(!w.popup()->isVisible());
        QCOMPARE(w.line->currentIndex(), -1);
        QVERIFY(!w.line->clearButton()->isVisible());
    }

    void outerBordersKeepEverySideGiven()
    {
        CSearchLine line;
        // -1 leaves a side out, so only the first and third arguments produce a rule: left 1 and
        // right 2. Setting a style sheet replaces the previous one, so the rules have to be joined
        // into one string.
        line.SetOutBorders(1, -1, 2, -1);
        QCOMPARE(line.styleSheet(),
                 QStringLiteral("QLineEdit { border-left: 1px;}QLineEdit { border-right: 2px;}"));
    }

    void bottomButtonText()
    {
        Line line;
        line.setDropMode(CSearchLine::TextDrop);
        // A pop-up without a bottom button ignores the text and must not grow a button for it.
        line.setBottomButtonText(QStringLiteral("More"));
        QVERIFY(!line.view()->findChild<QPushButton *>());
        line.setDropMode(CSearchLine::BottomButtonDrop);
        line.setBottomButtonText(QStringLiteral("More"));
        auto *button = line.view()->findChild<QPushButton *>(QStringLiteral("bottomButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("More"));
        QSignalSpy clicked(&line, &CSearchLine::signalBottomButtonClicked);
        // Works while the pop-up is hidden, since click() needs no pointer. The line passes the
        // click on as its own signal.
        button->click();
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestSearchLine)
#include "tst_searchline.moc"
