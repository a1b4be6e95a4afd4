/*
 * Checks how the toolbar shares out a host's widgets between its row and the "More" pop-up, and
 * when toolbar and pop-up show, hide and signal. A typical layout test hands widgets to
 * AddWidgets(), triggers a layout through RelayoutAll() or a resize, and reads the result back
 * from the layouts through ProbeToolBar. Right widgets that do not fit go to the upper row of the
 * pop-up, left ones to the lower row. The overflow cases use fixed widths, so the expected places
 * follow from arithmetic. The pop-up tests send events by hand and depend on the real cursor
 * position.
 */
#include "Button/ToolButton.h"
#include "tests/common/TestSupport.h"
#include "videolayout/PlayWndToolBar.h"
#include "videolayout/PlayWndToolBarUi.h"

#include <QtCore/QResource>
#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Tovalin;

namespace {

// Gives the layout procedures and the form to the tests.
class ProbeToolBar : public CPlayWndToolBar
{
public:
    using CPlayWndToolBar::CPlayWndToolBar;
    using CPlayWndToolBar::GetTurningIndex;
    using CPlayWndToolBar::LayoutAll;
    using CPlayWndToolBar::RelayoutAll;
    Ui::CPlayWndToolBarUi *ui() const { return m_pUi; }
    QFrame *popup() const { return m_pExtendWnd; }
    QBoxLayout *row() const { return m_pUi->hlayoutToolBtns; }
    QBoxLayout *upper() const { return m_pUi->hlayoutExtendTop; }
    QBoxLayout *lower() const { return m_pUi->hlayoutExtendBottom; }
    // Asks the three layouts in turn. "none" means that no layout holds the widget; it may still
    // exist and have a parent.
    QString placeOf(QWidget *w) const
    {
        if (row()->indexOf(w) >= 0)
            return QStringLiteral("row");
        if (upper()->indexOf(w) >= 0)
            return QStringLiteral("upper");
        if (lower()->indexOf(w) >= 0)
            return QStringLiteral("lower");
        return QStringLiteral("none");
    }
    // The row's widgets in order, separators as "|", the stretch as "~".
    QStringList rowNames() const
    {
        // A widget without an object name is taken for a separator, so tests that compare this
        // list must name their widgets. Hidden widgets are listed too, because a layout keeps them
        // as items.
        QStringList names;
        for (int i = 0; i < row()->count(); ++i) {
            QLayoutItem *item = row()->itemAt(i);
            if (item->spacerItem())
                names << QStringLiteral("~");
            else if (QWidget *w = item->widget())
                names << (w->objectName().isEmpty() ? QStringLiteral("|") : w->objectName());
        }
        return names;
    }
};

QWidget *fixedWidget(const QString &name, int width, QWidget *parent = nullptr)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    // A fixed size keeps the layout from stretching or shrinking the widget, which would upset the
    // width sums. Without a parent, nobody owns the widget until a layout adopts it.
    w->setFixedSize(width, 20);
    return w;
}

// A left-side tool button that asks to be shown in the row.
QToolButton *directButton(const QString &name, int priority, bool actionVisible, QObject *owner)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setFixedSize(20, 20);
    button->setProperty("_layout_priority_", priority);
    // To reach the row a left widget must be a QToolButton with this property and a visible
    // default action; directlyShown() takes these conditions away one by one.
    button->setProperty("_directly_show_", true);
    // The action belongs to the owner object and not to the button, so deleting a button leaves
    // its action alive.
    auto *action = new QAction(owner);
    action->setProperty("visible", actionVisible);
    button->setDefaultAction(action);
    return button;
}

QRect globalRect(QWidget *w)
{
    // Screen coordinates, so that the result can be compared with the geometry() of the pop-up,
    // which is a window of its own.
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TestPlayWndToolBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The icon font comes from the bundle: register it before the loader's first use.
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }

    // ---- form and "More" button -------------------------------------

    void moreButton_data()
    {
        QTest::addColumn<bool>("withType");
        QTest::addColumn<int>("side");
        QTest::newRow("one argument") << false << 24;
        QTest::newRow("with window type") << true << 30;
    }
    void moreButton()
    {
        QFETCH(bool, withType);
        QFETCH(int, side);
        // The constructor is picked at run time, hence the heap; the scoped pointer also frees the
        // bar when a failing QCOMPARE returns early.
        QScopedPointer<ProbeToolBar> bar(withType ? new ProbeToolBar(nullptr, 3) : new ProbeToolBar(nullptr));
        CToolButton *more = bar->ui()->m_pBtnExtend;
        QCOMPARE(more->size(), QSize(side, side));
        QCOMPARE(more->minimumSize(), QSize(side, side));
        QCOMPARE(more->text(), QString(QChar(0xE6AC)));
        QCOMPARE(more->toolTip(), QStringLiteral("More"));
        // The text alone would match even without the icon font; this check fails unless the font
        // in use really has the glyph.
        QVERIFY(QFontMetrics(more->font()).inFont(QChar(0xE6AC)));
        QCOMPARE(bar->GetWndType(), withType ? 3 : 0);
        QCOMPARE(bar->objectName(), QStringLiteral("CPlayWndToolBarUi"));
        QVERIFY(bar->popup()->isWindow());
        QCOMPARE(bar->ui()->m_pFrameExtend->parentWidget(), bar->popup());
        QVERIFY(!bar->HaveRelatedPopWndVisible());
    }

    void addExtraWidgets()
    {
        ProbeToolBar bar(nullptr, 0);
        bar.resize(600, 40);
        QObject owner;
        QList<QWidget *> left{directButton("a", 0, true, &owner), directButton("b", 0, true, &owner)};
        QList<QWidget *> right{fixedWidget("r1", 20)};
        bar.AddWidgets(CPlayWndToolBar::Left, left);
        bar.AddWidgets(CPlayWndToolBar::Right, right);
        bar.AddExtraWidgets(CPlayWndToolBar::Left, directButton("c", 0, true, &owner));
        bar.AddExtraWidgets(CPlayWndToolBar::Right, fixedWidget("r2", 20));
        bar.AddExtraWidgets(CPlayWndToolBar::Right, nullptr);
        bar.AddWidgets(CPlayWndToolBar::Side(7), left);  // ignored
        bar.RelayoutAll();
        // An extra left widget goes in front of those already there, an extra right one behind
        // them, and the null one leaves no trace. The "More" button leads the row while everything
        // fits.
        QCOMPARE(bar.rowNames().join(' '), QStringLiteral("m_pBtnExtend c a b ~ r1 r2"));
    }

    void isSoundOpend_data()
    {
        QTest::addColumn<bool>("toolButtonKind");
        QTest::addColumn<QVariant>("property");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain QToolButton") << false << QVariant(true) << false;
        QTest::newRow("no property") << true << QVariant() << false;
        QTest::newRow("opened") << true << QVariant(true) << true;
        QTest::newRow("closed") << true << QVariant(false) << false;
    }
    void isSoundOpend()
    {
        QFETCH(bool, toolButtonKind);
        QFETCH(QVariant, property);
        QFETCH(bool, expected);
        ProbeToolBar bar(nullptr, 0);
        // With no volume button in the toolbar at all, the answer is false.
        QVERIFY(!bar.IsSoundOpend());
        // Found at any depth.
        auto *holder = new QWidget(&bar);
        QToolButton *button = toolButtonKind ? new CToolButton(holder) : new QToolButton(holder);
        button->setObjectName(QStringLiteral("ptr_volumn_btn_"));
        // Skipped in the "no property" row, so that the property is truly absent there and not
        // just false.
        if (property.isValid())
            button->setProperty("is_sound_opend", property);
        QCOMPARE(bar.IsSoundOpend(), expected);
    }

    // ---- the "More" pop-up --------------------------------------------

    void popupPlacement_data()
    {
        QTest::addColumn<bool>("nearBottom");
        QTest::newRow("below the button") << false;
        QTest::newRow("above near the bottom") << true;
    }
    void popupPlacement()
    {
        QFETCH(bool, nearBottom);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget window;
        // Near the bottom the window starts 50 pixels above the screen's last row and is 40 high,
        // which leaves about 10 pixels below it: too few for the pop-up.
        window.setGeometry(screen.left() + 100, nearBottom ? screen.bottom() - 50 : screen.top() + 50, 300, 40);
        auto *bar = new ProbeToolBar(&window, 0);
        bar->setGeometry(0, 0, 300, 40);
        // Three times 150 is 450, more than the 300 of the bar, so the "More" button has to
        // appear.
        QList<QWidget *> right{fixedWidget("r1", 150), fixedWidget("r2", 150), fixedWidget("r3", 150)};
        bar->AddWidgets(CPlayWndToolBar::Right, right);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->RelayoutAll();
        // Lets pending layout work finish, so the button has its final place before it is clicked
        // and measured.
        QApplication::processEvents();
        CToolButton *more = bar->ui()->m_pBtnExtend;
        QVERIFY(more->isVisible());

        QTest::mouseClick(more, Qt::LeftButton);
        QFrame *popup = bar->popup();
        QTRY_VERIFY(popup->isVisible());
        const QRect button = globalRect(more);
        const QRect placed = popup->geometry();
        // QRect::right() is the last column, left + width - 1. For a button over columns 270 to
        // 293 and a pop-up 100 wide, the left edge is 293 - 100 = 193 and the pop-up ends at
        // column 292.
        QCOMPARE(placed.left(), button.right() - popup->width());
        // The two cases meet the button differently. Above it, the pop-up's last row is directly
        // over the button's first. Below it, the pop-up starts on the button's own last row, as
        // bottom() is top + height - 1, so they share one row of pixels.
        if (nearBottom)
            QCOMPARE(placed.bottom() + 1, button.top());
        else
            QCOMPARE(placed.top(), button.bottom());
        QVERIFY(screen.contains(placed));
        QVERIFY(placed.height() < 100);
    }

    void leavingPopup_data()
    {
        QTest::addColumn<bool>("overToolBar");
        QTest::newRow("over the toolbar") << true;
        QTest::newRow("elsewhere") << false;
    }
    void leavingPopup()
    {
        QFETCH(bool, overToolBar);
        QWidget window;
        window.resize(400, 300);
        window.move(QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(50, 50));
        auto *bar = new ProbeToolBar(&window, 0);
        bar->setGeometry(0, 0, 400, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both spies are created after the window is shown, so the toolbar's own show signal is
        // not counted; the expected 0 over the toolbar depends on this.
        QSignalSpy hidden(bar, &CPlayWndToolBar::SignalHideToolBar);
        QSignalSpy shown(bar, &CPlayWndToolBar::SignalShowToolbar);

        QTest::mouseClick(bar->ui()->m_pBtnExtend, Qt::LeftButton);
        QTRY_VERIFY(bar->popup()->isVisible());
        const QPoint cursor = overToolBar ? bar->mapToGlobal(QPoint(10, 10))
                                          : window.mapToGlobal(QPoint(200, 250));
        // A Leave event carries no position, so the real cursor has to be in place before the
        // event is sent. The move may take effect with a delay, hence the wait.
        QCursor::setPos(cursor);
        QTRY_COMPARE(QCursor::pos(), cursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar->popup(), &leave);
        QVERIFY(!bar->popup()->isVisible());
        // With the cursor over the toolbar just the pop-up closes. Elsewhere the toolbar hides as
        // well and reports it once through SignalShowToolbar(false).
        QCOMPARE(bar->isVisible(), overToolBar);
        QCOMPARE(shown.count(), overToolBar ? 0 : 1);
        if (!overToolBar)
            QCOMPARE(shown.first().first().toBool(), false);
        // The cursor stays inside the parent either way.
        QCOMPARE(hidden.count(), 0);
    }

    void popupHiddenOutsideParentSignals()
    {
        QWidget window;
        window.resize(400, 100);
        window.move(QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(50, 50));
        auto *bar = new ProbeToolBar(&window, 0);
        bar->setGeometry(0, 0, 400, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy hidden(bar, &CPlayWndToolBar::SignalHideToolBar);
        QTest::mouseClick(bar->ui()->m_pBtnExtend, Qt::LeftButton);
        QTRY_VERIFY(bar->popup()->isVisible());
        // The window is 100 high, so y = 300 puts the cursor 200 pixels below it, outside the
        // parent; this is the difference from leavingPopup().
        QCursor::setPos(window.mapToGlobal(QPoint(200, 300)));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(bar->popup(), &focusOut);
        QVERIFY(!bar->popup()->isVisible());
        // The toolbar does not hide itself in this case; it emits SignalHideToolBar once and stays
        // visible.
        QVERIFY(bar->isVisible());
        QCOMPARE(hidden.count(), 1);
    }

    void showSignals()
    {
        ProbeToolBar bar(nullptr, 0);
        QSignalSpy spy(&bar, &CPlayWndToolBar::SignalShowToolbar);
        bar.show();
        bar.hide();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).first().toBool(), true);
        QCOMPARE(spy.at(1).first().toBool(), false);
    }

    // ---- placing ------------------------------------------------------

    void missingPriorityIsGroupZero_data()
    {
        QTest::addColumn<QVariant>("priority");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("not a number") << QVariant(QStringLiteral("high"));
    }
    void missingPriorityIsGroupZero()
    {
        QFETCH(QVariant, priority);
        ProbeToolBar bar(nullptr, 0);
        bar.resize(600, 40);
        QWidget *w = fixedWidget("w", 20);
        // In the "missing" row this sets an invalid QVariant, which leaves the widget without the
        // property.
        w->setProperty("_layout_priority_", priority);
        QWidget *high = fixedWidget("high", 20);
        high->setProperty("_layout_priority_", 1);
        QList<QWidget *> right{w, high};
        bar.AddWidgets(CPlayWndToolBar::Right, right);
        bar.RelayoutAll();
        // The layout writes the default back to the widget as the number 0, also in place of text
        // that is not a number.
        QCOMPARE(w->property("_layout_priority_"), QVariant(0));
        // "w" was added first but comes last: the group with the higher priority stands further
        // left, and a separator parts the two.
        QCOMPARE(bar.rowNames().join(' '), QStringLiteral("m_pBtnExtend ~ high | w"));
    }

    void groupsWithSeparators()
    {
        ProbeToolBar bar(nullptr, 0);
        bar.resize(600, 40);
        QObject owner;
        QList<QWidget *> left{directButton("z1", 0, true, &owner), directButton("m1", -1, true, &owner),
                              directButton("f1", 5, true, &owner), directButton("z2", 0, true, &owner)};
        bar.AddWidgets(CPlayWndToolBar::Left, left);
        bar.RelayoutAll();
        // Groups run from the highest priority to the lowest, here 5, 0, -1. Within a group the
        // order of adding is kept (z1 before z2), and separators stand between groups but not at
        // the ends.
        QCOMPARE(bar.rowNames().join(' '), QStringLiteral("m_pBtnExtend f1 | z1 z2 | m1 ~"));
        // A second pass reuses the two separators.
        bar.RelayoutAll();
        QCOMPARE(bar.rowNames().join(' '), QStringLiteral("m_pBtnExtend f1 | z1 z2 | m1 ~"));
        // The search covers children at any depth, so separators are picked out by two traits: no
        // object name and a maximum width of 1. Two passes that each left new lines behind would
        // give 4.
        const QList<QFrame *> lines = bar.findChildren<QFrame *>(QString());
        int separators = 0;
        for (QFrame *line : lines)
            separators += line->objectName().isEmpty() && line->maximumWidth() == 1 ? 1 : 0;
        QCOMPARE(separators, 2);
    }

    void directlyShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("placed");
        // True where the toolbar itself must call hide() on the widget. That is expected for an
        // invisible action; the rows after it are neither placed nor hidden.
        QTest::addColumn<bool>("hidden");
        QTest::newRow("visible action") << 0 << true << false;
        QTest::newRow("invisible action") << 1 << false << true;
        QTest::newRow("no directly-show property") << 2 << false << false;
        QTest::newRow("not a tool button") << 3 << false << false;
        QTest::newRow("no default action") << 4 << false << false;
    }
    void directlyShown()
    {
        QFETCH(int, kind);
        QFETCH(bool, placed);
        QFETCH(bool, hidden);
        ProbeToolBar bar(nullptr, 0);
        bar.resize(600, 40);
        QObject owner;
        QWidget *w = nullptr;
        switch (kind) {
        case 0:
        case 1:
            w = directButton("w", 0, kind == 0, &owner);
            break;
        case 2:
            w = directButton("w", 0, true, &owner);
            // Setting an invalid QVariant removes the dynamic property again.
            w->setProperty("_directly_show_", QVariant());
            break;
        case 3:
            w = new QPushButton;
            w->setProperty("_directly_show_", true);
            break;
        default:
            w = new QToolButton;
            w->setProperty("_directly_show_", true);
            break;
        }
        // Frees the widget when it ends up in no layout. A placed one is taken out of the guard at
        // the end, because the layout has given it a parent that deletes it.
        QScopedPointer<QWidget> guard(w);
        QList<QWidget *> left{w};
        bar.AddWidgets(CPlayWndToolBar::Left, left);
        bar.RelayoutAll();
        QCOMPARE(bar.placeOf(w) == QLatin1String("row"), placed);
        // isHidden() is also true for a new widget that was never shown, so the attribute is
        // needed to tell an explicit hide() from that starting state.
        const bool explicitlyHidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
        QCOMPARE(explicitlyHidden, hidden);
        if (placed)
            guard.take();
    }

    void overflow_data()
    {
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QStringList>("places");  // left widgets, then right ones
        QTest::addColumn<int>("popupWidth");
        // need 200 + 120 + 5 = 325 > room 298; 266 left after "More".
        QTest::newRow("right overflows") << QList<int>{99, 99} << QList<int>{59, 59}
                                          << QStringList{"row", "row", "row", "upper"} << 61 + 4;
        // Each widget costs its width plus 1. From 266, l0 takes 140 and leaves 126; l1 needs 140
        // and drops to the lower row; l2 takes 21 and leaves 105; r0 takes 101 and leaves 4; r1
        // needs 41 and goes to the upper row.
        QTest::newRow("both overflow") << QList<int>{139, 139, 20} << QList<int>{100, 40}
                                       << QStringList{"row", "lower", "row", "row", "upper"} << 141 + 4;
        // A narrower widget after one that did not fit still takes the room left.
        QTest::newRow("narrower one fits later") << QList<int>{150} << QList<int>{120, 100}
                                                 << QStringList{"row", "upper", "row"} << 122 + 4;
    }
    void overflow()
    {
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QFETCH(QStringList, places);
        QFETCH(int, popupWidth);
        ProbeToolBar bar(nullptr, 0);
        bar.resize(300, 40);
        QObject owner;
        QList<QWidget *> leftWidgets;
        QList<QWidget *> rightWidgets;
        QList<QWidget *> all;
        for (int width : left) {
            QToolButton *b = directButton(QStringLiteral("l%1").arg(leftWidgets.size()), 0, true, &owner);
            b->setFixedWidth(width);
            leftWidgets << b;
        }
        for (int width : right)
            rightWidgets << fixedWidget(QStringLiteral("r%1").arg(rightWidgets.size()), width);
        all << leftWidgets << rightWidgets;
        bar.AddWidgets(CPlayWndToolBar::Left, leftWidgets);
        bar.AddWidgets(CPlayWndToolBar::Right, rightWidgets);
        bar.RelayoutAll();

        QStringList actual;
        for (QWidget *w : all)
            actual << bar.placeOf(w);
        QCOMPARE(actual, places);
        // The bar is never shown in this test, so isVisible() would be false regardless;
        // isHidden() gives the widget's own state.
        QVERIFY(!bar.ui()->m_pBtnExtend->isHidden());
        // On overflow the button moves to the end of the row, whereas it leads the row when
        // everything fits.
        QCOMPARE(bar.row()->indexOf(bar.ui()->m_pBtnExtend), bar.row()->count() - 1);
        // The wider of the two pop-up rows decides. In "both overflow" the lower row needs 139 + 2
        // = 141 and the upper 40 + 2 = 42, so the width is 141 + 4 = 145. Equal minimum and
        // maximum make it fixed.
        QCOMPARE(bar.popup()->minimumWidth(), popupWidth);
        QCOMPARE(bar.popup()->maximumWidth(), popupWidth);
        QCOMPARE(bar.ui()->m_pFrameExtend->maximumWidth(), popupWidth - 4);
        // A pop-up row without widgets must be hidden, so that it takes up no space.
        QCOMPARE(bar.ui()->m_pFrameExtendBottom->isHidden(), !places.contains("lower"));
        QCOMPARE(bar.ui()->m_pFrameExtendTop->isHidden(), !places.contains("upper"));
    }

    void everythingFits()
    {
        ProbeToolBar bar(nullptr, 0);
        bar.resize(600, 40);
        QList<QWidget *> right{fixedWidget("r0", 100), fixedWidget("r1", 100)};
        QList<QWidget *> trailing{fixedWidget("t0", 30)};
        bar.AddWidgets(CPlayWndToolBar::Right, right);
        bar.AddWidgets(CPlayWndToolBar::Trailing, trailing);
        bar.RelayoutAll();
        QVERIFY(bar.ui()->m_pBtnExtend->isHidden());
        // The hidden button keeps its place at the front of the layout, and trailing widgets
        // follow the right ones.
        QCOMPARE(bar.rowNames().join(' '), QStringLiteral("m_pBtnExtend ~ r0 r1 t0"));
    }

    void turningIndex_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("expected");
        // Results for right widgets start at 100: the first one that does not fit gives 100, the
        // second 101, and -1 means that all fit.
        QTest::newRow("first right widget too wide") << 290 << 100;
        QTest::newRow("second one overflows") << 200 << 101;
        QTest::newRow("all fit") << 50 << -1;
    }
    void turningIndex()
    {
        QFETCH(int, first);
        QFETCH(int, expected);
        ProbeToolBar bar(nullptr, 0);
        bar.resize(300, 40);
        QWidget owner;  // keeps the widgets that end up nowhere
        QList<QWidget *> right{fixedWidget("r0", first, &owner), fixedWidget("r1", 90, &owner)};
        QList<QWidget *> trailing{fixedWidget("t0", 20, &owner), fixedWidget("t1", 20, &owner)};
        bar.AddWidgets(CPlayWndToolBar::Right, right);
        bar.AddWidgets(CPlayWndToolBar::Trailing, trailing);
        // Starts from a known hidden state, so the last check shows whether the call itself
        // brought the button back.
        bar.ui()->m_pBtnExtend->hide();
        QCOMPARE(bar.GetTurningIndex(0, 2, 2), expected);
        // Only the first trailing widget is placed.
        QCOMPARE(bar.placeOf(trailing.at(0)), QStringLiteral("row"));
        QCOMPARE(bar.placeOf(trailing.at(1)), QStringLiteral("none"));
        // The button and the return value must agree: it stays hidden for -1 and is shown for an
        // index.
        QCOMPARE(bar.ui()->m_pBtnExtend->isHidden(), expected == -1);
    }

    void layoutAllMovesOverflowToUpperRow()
    {
        QWidget window;
        window.resize(400, 40);
        auto *host = new ProbeToolBar(&window, 0);
        ProbeToolBar &bar = *host;
        QList<QWidget *> right{fixedWidget("r0", 250), fixedWidget("r1", 60), fixedWidget("r2", 40)};
        bar.AddWidgets(CPlayWndToolBar::Right, right);
        bar.setGeometry(0, 0, 300, 40);
        window.show();
        // The bar must be on screen first: Qt holds back the resize event of a hidden widget until
        // it is shown, but sends it at once to a visible one.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The widgets need 250 + 60 + 40 = 350 before any spacing, so they overflow at 320 just as
        // they did at 300.
        bar.resize(320, 40);  // a change of width lays out again
        QApplication::processEvents();
        QCOMPARE(bar.placeOf(right.at(0)), QStringLiteral("row"));
        QCOMPARE(bar.placeOf(right.at(1)), QStringLiteral("upper"));
        QCOMPARE(bar.placeOf(right.at(2)), QStringLiteral("upper"));
        QCOMPARE(bar.minimumHeight(), 26);
        // The pop-up's width is 18 plus each widget's width and 1 more: 18 + 61 + 41 = 120. The
        // frame and the window around it must agree.
        QCOMPARE(bar.ui()->m_pFrameExtend->size(), QSize(18 + 61 + 41, 31));
        QCOMPARE(bar.popup()->size(), QSize(18 + 61 + 41, 31));
        QVERIFY(!bar.ui()->m_pBtnExtend->isHidden());
    }

    // A narrow toolbar with a trailing close button: what stays in the row
    // must fit beside it, never be squeezed over its neighbours.
    void narrowRowKeepsItsWidgetsApart()
    {
        QWidget window;
        window.resize(400, 40);
        auto *bar = new ProbeToolBar(&window, 0);
        // 26 + 80 + 101 + 80 + 26 = 313, too much for 300 and for 260, so the row overflows both
        // before and after the resize.
        QList<QWidget *> right{fixedWidget("r0", 26), fixedWidget("r1", 80), fixedWidget("r2", 101),
                               fixedWidget("r3", 80)};
        QList<QWidget *> trailing{fixedWidget("t0", 26)};
        bar->AddWidgets(CPlayWndToolBar::Right, right);
        bar->AddWidgets(CPlayWndToolBar::Trailing, trailing);
        bar->setGeometry(0, 0, 300, 36);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->resize(260, 36);
        // Gives the event loop time to apply the new geometry before it is read.
        QTest::qWait(20);
        QList<QWidget *> row;
        for (int i = 0; i < bar->row()->count(); ++i) {
            // The stretch has no widget and yields null. Hidden widgets are left out because their
            // geometry may be out of date.
            QWidget *w = bar->row()->itemAt(i)->widget();
            if (w && w->isVisible())
                row << w;
        }
        QVERIFY(row.contains(trailing.first()));
        for (int i = 0; i < row.size(); ++i) {
            // geometry() is relative to the parent, so it can be compared directly with the bar's
            // own rectangle.
            QVERIFY2(bar->rect().contains(row.at(i)->geometry()), qPrintable(row.at(i)->objectName()));
            // Starting at i + 1 compares each pair once and no widget with itself.
            for (int j = i + 1; j < row.size(); ++j)
                QVERIFY2(!row.at(i)->geometry().intersects(row.at(j)->geometry()),
                         qPrintable(row.at(i)->objectName() + QLatin1Char(' ') + row.at(j)->objectName()));
        }
    }

    // The side lists only watch the host's widgets.
    void nullAndDeletedWidgetsAreSkipped()
    {
        ProbeToolBar bar(nullptr, 0);
        bar.resize(300, 40);
        QObject owner;
        QWidget *doomedRight = fixedWidget("gone", 100);
        QToolButton *doomedLeft = directButton("goneLeft", 0, true, &owner);
        // The left and right lists mix a null entry, a widget deleted later and one that lasts;
        // the trailing list holds nothing but null.
        QList<QWidget *> left{nullptr, doomedLeft, directButton("l1", 0, true, &owner)};
        QList<QWidget *> right{nullptr, doomedRight, fixedWidget("r1", 50)};
        QList<QWidget *> trailing{nullptr};
        bar.AddWidgets(left, right, trailing);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.RelayoutAll();
        // Deleted while the toolbar has already laid them out and still lists them. The resize,
        // the leave event and the RelayoutAll() that follow would all run into a dangling pointer
        // if the lists did not notice.
        delete doomedRight;
        delete doomedLeft;
        bar.resize(310, 40);
        QApplication::processEvents();
        // Leaving the toolbar itself is one more way into its code while the lists hold dead
        // entries.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&bar, &leave);
        QApplication::processEvents();
        bar.RelayoutAll();
        QCOMPARE(bar.rowNames().join(' '), QStringLiteral("m_pBtnExtend l1 ~ r1"));
        // The arguments go beyond the three right entries and the single trailing one; the answer
        // is still -1, as when everything fits.
        QCOMPARE(bar.GetTurningIndex(0, 5, 5), -1);
    }
};

// Supplies a main() that creates the QApplication the widgets need. The moc output is included
// after it because the test class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestPlayWndToolBar)
#include "tst_playwndtoolbar.moc"
