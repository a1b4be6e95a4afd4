/*
 * Tests CFancyLineEdit, an edit field with a button on either side, and CFilterLineEdit, which
 * uses the right one to clear its text. Cases about margins and geometry work on a bare field;
 * those that need focus, keys or clicks put the field in a Window and wait until it is active. A
 * visible button takes room in the text margins, an auto-hiding one just while there is text. A
 * click either emits signals or opens the menu set for that side.
 */
#include "Button/IconButton.h"
#include "Label/Label.h"
#include "tests/common/TestSupport.h"
#include "widgets/FancyLineEdit.h"
#include "widgets/FilterLineEdit.h"

#include <QtCore/QResource>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

// Lets QTest::addColumn and QFETCH carry QMargins through a QVariant.
Q_DECLARE_METATYPE(QMargins)

// Named like the style that needs wider room for its buttons.
class OxygenStyle : public QProxyStyle
{
    Q_OBJECT
};

namespace {

// Side doubles as the index, so this holds as long as the field creates its buttons in the order
// of the enum, with no other direct CIconButton child before them. An index past the end gives a
// null pointer.
CIconButton *button(CFancyLineEdit *edit, CFancyLineEdit::Side side)
{
    const QList<CIconButton *> buttons = edit->findChildren<CIconButton *>(QString(), Qt::FindDirectChildrenOnly);
    return buttons.value(side);
}

// Closes the menu as soon as it shows, counting how often it did.
struct MenuWatch
{
    // aboutToShow comes before the menu is on screen, so the close is queued with a zero timer and
    // runs from the event loop. That also ends a menu run by a blocking exec(). The lambda keeps
    // this, so the watch must exist whenever the menu is shown.
    explicit MenuWatch(QMenu *menu)
    {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
            ++shown;
            QTimer::singleShot(0, menu, &QMenu::close);
        });
    }
    int shown = 0;
};

struct Window
{
    // Adding them to the layout makes window the parent of both fields, and it deletes them, so
    // the caller must pass one made with new. The member initialiser has already set other when
    // this body runs.
    explicit Window(QLineEdit *edit)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.resize(300, 100);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    bool wait()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // Focus goes to the other field, so the one under test starts without it and a later
        // setFocus() is a real change.
        other->setFocus();
        return true;
    }
    QWidget window;
    QLineEdit *other = new QLineEdit;
};

} // namespace

class TestFancyEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered before the cases, and a failure here keeps them from running.
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }

    void cleanup()
    {
        // The direction belongs to the whole application. This runs after a failed case too, so
        // right-to-left can't leak into the next one.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void newFieldReservesNothing()
    {
        CFancyLineEdit edit;
        edit.resize(200, 32);
        edit.setPlaceholder(QStringLiteral("Search"));
        QCOMPARE(edit.textMargins(), QMargins());
        QVERIFY(!edit.IsButtonVisible(CFancyLineEdit::Left));
        QVERIFY(!edit.IsButtonVisible(CFancyLineEdit::Right));
        // isVisibleTo() gives a useful answer for a field not yet shown, where isVisible() would
        // be false anyway.
        QVERIFY(!button(&edit, CFancyLineEdit::Left)->isVisibleTo(&edit));
        QVERIFY(edit.ButtonPixmap(CFancyLineEdit::Left).isNull());
        edit.show();
        QCOMPARE(edit.findChild<CLabel *>(QStringLiteral("tipLabel"))->x(), 8);
    }

    void visibleButtonsMakeRoom_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("leftButton");
        QTest::newRow("ltr") << Qt::LeftToRight << QMargins(16 + 4 + 10, 0, 24 + 4, 0) << QRect(0, 0, 38, 32);
        QTest::newRow("rtl") << Qt::RightToLeft << QMargins(24 + 4, 0, 16 + 4 + 10, 0) << QRect(200 - 8 - 30, 0, 38, 32);
    }
    // Left means the side where the text begins. Its room is 16 for the pixmap + 4 margin + 10
    // label = 30, the other side's is 24 + 4 = 28, and right-to-left swaps the two. The button is
    // 8 wider than its room, 38, so in the mirrored field it starts at 200 - 38 = 162.
    void visibleButtonsMakeRoom()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QMargins, margins);
        QFETCH(QRect, leftButton);
        QApplication::setLayoutDirection(direction);
        CFancyLineEdit edit;
        edit.resize(200, 32);
        edit.show();
        edit.SetMargin(4);
        edit.SetLabelSize(CFancyLineEdit::Left, 10);
        edit.SetButtonPixmap(CFancyLineEdit::Left, QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"),
                             QSize(16, 16));
        edit.SetButtonPixmap(CFancyLineEdit::Right, QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"),
                             QSize(24, 24));
        edit.SetButtonVisible(CFancyLineEdit::Left, true);
        edit.SetButtonVisible(CFancyLineEdit::Right, true);
        QCOMPARE(edit.textMargins(), margins);
        QCOMPARE(button(&edit, CFancyLineEdit::Left)->geometry(), leftButton);
        QCOMPARE(edit.getPHTextMarginLeft(), 30);
        QVERIFY(!edit.ButtonPixmap(CFancyLineEdit::Right).isNull());
    }

    void oxygenStyleKeepsRoomForSmallButtons()
    {
        // Declared before the field because setStyle() takes no ownership: the field is then
        // destroyed first.
        OxygenStyle style;
        CFancyLineEdit edit;
        edit.setStyle(&style);
        edit.SetButtonPixmap(CFancyLineEdit::Right, QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"),
                             QSize(12, 12));
        edit.SetButtonVisible(CFancyLineEdit::Right, true);
        // A pixmap 12 wide still reserves 24 under this style, and the left side, not made
        // visible, reserves nothing.
        QCOMPARE(edit.textMargins().right(), 24);
        QCOMPARE(edit.textMargins().left(), 0);
    }

    void filterClearButtonFollowsTheText()
    {
        auto *edit = new CFilterLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        CIconButton *clear = button(edit, CFancyLineEdit::Right);
        QCOMPARE(edit->placeholder(), QStringLiteral("Filter"));
        QVERIFY(edit->IsButtonVisible(CFancyLineEdit::Right));
        QVERIFY(edit->HasAutoHideButton(CFancyLineEdit::Right));
        // The clear button counts as visible from the start but is faded out, and has neither room
        // nor tool tip while the text is empty.
        QCOMPARE(clear->GetIconOpacity(), 0.0f);
        QCOMPARE(clear->toolTip(), QString());
        QCOMPARE(edit->textMargins().right(), 0);

        QSignalSpy filter(edit, &CFilterLineEdit::SignalFilterChanged);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_C);
        QCOMPARE(edit->textMargins().right(), 24);
        QCOMPARE(clear->toolTip(), QStringLiteral("Clear Text"));
        // The fade takes time, so the opacity is polled, while margin and tool tip have changed by
        // the time the key click returns.
        QTRY_COMPARE(clear->GetIconOpacity(), 1.0f);
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(filter.count(), 2);
        QCOMPARE(filter.last().at(0).toString(), QStringLiteral("ca"));

        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(filter.count(), 3);
        QCOMPARE(filter.last().at(0).toString(), QString());
        QCOMPARE(edit->textMargins().right(), 0);
        QCOMPARE(clear->toolTip(), QString());
        QTRY_COMPARE(clear->GetIconOpacity(), 0.0f);
    }

    void replacingATextByAnotherChangesNoButton()
    {
        auto *edit = new CFilterLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        CIconButton *clear = button(edit, CFancyLineEdit::Right);
        edit->setText(QStringLiteral("one"));
        QTRY_COMPARE(clear->GetIconOpacity(), 1.0f);
        clear->SetIconOpacity(0.5f); // no fade may start from here
        edit->setText(QStringLiteral("two"));
        // Time for an unwanted fade to move the opacity away from the 0.5 set as a marker.
        QTest::qWait(200);
        QCOMPARE(clear->GetIconOpacity(), 0.5f);
        QCOMPARE(edit->textMargins().right(), 24);
    }

    void buttonClicksAreSignalled()
    {
        auto *edit = new CFancyLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->SetButtonPixmap(CFancyLineEdit::Left, QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"),
                              QSize(16, 16));
        edit->SetButtonVisible(CFancyLineEdit::Left, true);
        QSignalSpy clicked(edit, &CFancyLineEdit::SignalButtonClicked);
        QSignalSpy left(edit, &CFancyLineEdit::SignalLeftButtonClicked);
        QSignalSpy right(edit, &CFancyLineEdit::SignalRightButtonClicked);
        QTest::mouseClick(button(edit, CFancyLineEdit::Left), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<CFancyLineEdit::Side>(), CFancyLineEdit::Left);
        QCOMPARE(left.count(), 1);
        QCOMPARE(right.count(), 0);
    }

    void aSideWithAMenuOpensIt()
    {
        auto *edit = new CFancyLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        QMenu menu;
        menu.addAction(QStringLiteral("Name"));
        MenuWatch watch(&menu);
        edit->SetButtonVisible(CFancyLineEdit::Right, true);
        edit->SetButtonMenu(CFancyLineEdit::Right, &menu);
        QCOMPARE(edit->ButtonMenu(CFancyLineEdit::Right), &menu);
        QCOMPARE(button(edit, CFancyLineEdit::Right)->GetIconOpacity(), 1.0f);
        QSignalSpy clicked(edit, &CFancyLineEdit::SignalButtonClicked);
        QTest::mouseClick(button(edit, CFancyLineEdit::Right), Qt::LeftButton);
        QCOMPARE(watch.shown, 1);
        // With a menu set, the click opens it in place of emitting the signal.
        QCOMPARE(clicked.count(), 0);
    }

    void tabbingOntoTheButtonOpensItsMenu()
    {
        auto *edit = new CFancyLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        QMenu menu;
        menu.addAction(QStringLiteral("Name"));
        MenuWatch watch(&menu);
        edit->SetButtonVisible(CFancyLineEdit::Right, true);
        edit->SetButtonMenu(CFancyLineEdit::Right, &menu);
        edit->SetMenuTabFocusTrigger(CFancyLineEdit::Right, true);
        QVERIFY(edit->HasMenuTabFocusTrigger(CFancyLineEdit::Right));
        QCOMPARE(button(edit, CFancyLineEdit::Right)->focusPolicy(), Qt::TabFocus);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Tab moves from the field to its button, and gaining focus that way opens the menu.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(watch.shown, 1);
        // The window's focus stays in the text (the offscreen platform does
        // not hand the activation back after the menu).
        QCOMPARE(w.window.focusWidget(), edit);
    }

    void aDeletedMenuIsForgotten()
    {
        CFancyLineEdit edit;
        auto *menu = new QMenu;
        edit.SetButtonMenu(CFancyLineEdit::Left, menu);
        delete menu;
        QVERIFY(!edit.ButtonMenu(CFancyLineEdit::Left));
    }
};

QTEST_MAIN(TestFancyEdit)
#include "tst_fancyedit.moc"
