/*
 * Exercises CPushButton: the icon chosen for each state, the automatic width and the cutting of
 * text, where a menu or drop list opens and what closes it, and the forbidden cursor over a
 * disabled button. Most tests show a button, wait until its window is exposed and then deliver
 * events by hand, which makes the order of events exact. A menu runs its own event loop, so it is
 * inspected and closed by a zero-delay timer queued before it opens. RecordingStyle tells which
 * text and icon reached the style, and IconButton tells which state icon the button holds.
 */
#include "Button/PushButton.h"
#include "Button/TextWidth_p.h"
#include "itemviews/DropListView.h"
#include "widgets/Menu.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionButton>

using namespace Tovalin;

namespace {

// Every call builds a new icon with a cacheKey() of its own, even for a colour used before, so two
// results can always be told apart by key.
QIcon colourIcon(const QColor &colour)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Remembers what the button hands the style for its last paint.
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButton) {
            const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            // Noted before the call is passed on, so these are the values the button prepared,
            // whatever the base style makes of them.
            lastText = button->text;
            lastIconNull = button->icon.isNull();
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString lastText;
    // Starts as true, the same as after a paint without icon, so it tells something only once
    // lastText shows that a paint took place.
    mutable bool lastIconNull = true;
};

// A button whose eight state icons are all distinct.
struct IconButton
{
    // The button gets no icon through setIcon() here, so one of the eight can only show up if the
    // button picked it for its state.
    IconButton()
    {
        // These names are the keys that shown() returns and that the expected values in
        // stateIcons_data() use, so a name changed here has to change there too.
        const char *names[] = {"normal", "hover", "pressed", "disabled",
                               "checkedNormal", "checkedHover", "checkedPressed", "checkedDisabled"};
        int hue = 0;
        for (const char *name : names) {
            icons.insert(QString::fromLatin1(name), colourIcon(QColor::fromHsv(hue, 255, 255)));
            // Steps of 40 give the eight icons hues from 0 to 280, short of 360, where the circle
            // comes round to red again.
            hue += 40;
        }
        button.SetNormalIcon(icons["normal"]);
        button.SetHoverIcon(icons["hover"]);
        button.SetPressedIcon(icons["pressed"]);
        button.SetDisabledIcon(icons["disabled"]);
        button.SetCheckedNormalIcon(icons["checkedNormal"]);
        button.SetCheckedHoverIcon(icons["checkedHover"]);
        button.SetCheckedPressedIcon(icons["checkedPressed"]);
        button.SetCheckedDisabledIcon(icons["checkedDisabled"]);
    }
    // Looks the current icon up by cacheKey(), which copies of one QIcon share. This works as long
    // as the button passes on the very icon it was given. "other" stands for an icon from outside
    // the eight, such as the black one stateIcons() plants, and "null" for no icon.
    QString shown() const
    {
        for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
            if (it.value().cacheKey() == button.icon().cacheKey())
                return it.key();
        }
        return button.icon().isNull() ? QStringLiteral("null") : QStringLiteral("other");
    }
    QMap<QString, QIcon> icons;
    CPushButton button{QStringLiteral("Button"), nullptr};
};

} // namespace

class TestPushButton : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data only fills the table for its namesake, which QTest then runs once per
    // row.
    void stateIcons_data();
    void stateIcons();
    void clickShowsHoverThenCheckedNormal();
    void nullStateIconsKeepGivenIcon();
    void automaticWidth_data();
    void automaticWidth();
    void layoutKeepsWidth();
    void ampersandShownLiterally();
    void elidesAndFallsBackToDots();
    void menuPlacement_data();
    void menuPlacement();
    void listPlacement_data();
    void listPlacement();
    void listReleaseEndsPressWithoutClick();
    void listClosesOnRowClickAndOutsidePress();
    void hoverOpensMenuAndLeavingClosesIt();
    void menuActionMayDeleteButton();
    void tooltipEventIsHandled();
    void disabledButtonShowsForbiddenPointer();
    void forbiddenPointerFollowsHoverEvents();
    void forbiddenPointerFollowsTheRealPointer();
    void enterAndLeaveSignals();
    void iconOfNoSizePaints();
};

// Each event is tried unchecked and checked: nine events on an enabled button and eight on a
// disabled one make 34 rows.
void TestPushButton::stateIcons_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<QString>("expected");

    // The event type is held as int to match the eventType column, which QFETCH must read back
    // with the same type.
    struct Row { const char *name; int type; const char *onUnchecked; const char *onChecked; };
    const Row enabledRows[] = {
        {"press", QEvent::MouseButtonPress, "pressed", "checkedPressed"},
        {"release", QEvent::MouseButtonRelease, "hover", "checkedHover"},
        {"enter", QEvent::Enter, "hover", "checkedHover"},
        {"hover enter", QEvent::HoverEnter, "hover", "checkedHover"},
        {"leave", QEvent::Leave, "normal", "checkedNormal"},
        {"hover leave", QEvent::HoverLeave, "normal", "checkedNormal"},
        {"show", QEvent::Show, "normal", "checkedNormal"},
        {"enabled change", QEvent::EnabledChange, "normal", "checkedNormal"},
        {"style change", QEvent::StyleChange, "normal", "checkedNormal"},
    };
    for (const Row &row : enabledRows) {
        QTest::newRow(qPrintable(QStringLiteral("enabled %1").arg(row.name)))
            << false << true << row.type << QString::fromLatin1(row.onUnchecked);
        QTest::newRow(qPrintable(QStringLiteral("enabled checked %1").arg(row.name)))
            << true << true << row.type << QString::fromLatin1(row.onChecked);
    }
    // A disabled button starts from its disabled icon (given at show) and only
    // show, enable and style changes touch it.
    const Row disabledRows[] = {
        {"press", QEvent::MouseButtonPress, "disabled", "checkedDisabled"},
        {"release", QEvent::MouseButtonRelease, "disabled", "checkedDisabled"},
        {"enter", QEvent::Enter, "disabled", "checkedDisabled"},
        {"leave", QEvent::Leave, "disabled", "checkedDisabled"},
        {"hide", QEvent::Hide, "disabled", "checkedDisabled"},
        {"show", QEvent::Show, "disabled", "checkedDisabled"},
        {"enabled change", QEvent::EnabledChange, "disabled", "checkedDisabled"},
        {"style change", QEvent::StyleChange, "disabled", "checkedDisabled"},
    };
    for (const Row &row : disabledRows) {
        QTest::newRow(qPrintable(QStringLiteral("disabled %1").arg(row.name)))
            << false << false << row.type << QString::fromLatin1(row.onUnchecked);
        QTest::newRow(qPrintable(QStringLiteral("disabled checked %1").arg(row.name)))
            << true << false << row.type << QString::fromLatin1(row.onChecked);
    }
}

// Brings the button into the state of the row, delivers a single event and reads which icon that
// event left behind.
void TestPushButton::stateIcons()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(int, eventType);
    QFETCH(QString, expected);

    IconButton b;
    // Has to come before setChecked(), which does nothing on a button that is not checkable.
    b.button.setCheckable(true);
    b.button.setChecked(checked);
    b.button.setEnabled(enabled);
    b.button.show();
    // The real show event must be over before the icon is replaced below, or it could put a state
    // icon in place of the planted one.
    QVERIFY(QTest::qWaitForWindowExposed(&b.button));
    // Something neither table entry would choose, so a change is visible.
    b.button.setIcon(enabled ? colourIcon(Qt::black) : b.button.icon());

    // Mouse and hover events are built with their own classes, because Qt casts an event by its
    // type and reads the position from it.
    const auto type = static_cast<QEvent::Type>(eventType);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        // Sent directly: the release of a button that is not down clicks nothing.
        QMouseEvent mouse(type, QPointF(5, 5), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&b.button, &mouse);
    } else if (type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
        QHoverEvent hover(type, QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&b.button, &hover);
    } else {
        QEvent event(type);
        QCoreApplication::sendEvent(&b.button, &event);
    }
    // sendEvent() returns after the event has been handled, so the icon can be read without
    // waiting.
    QCOMPARE(b.shown(), expected);
    // The event may change the icon only: a lone press or release must not toggle the button.
    QCOMPARE(b.button.isChecked(), checked);
}

void TestPushButton::clickShowsHoverThenCheckedNormal()
{
    IconButton b;
    b.button.setCheckable(true);
    b.button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.button));
    QStringList seen;
    // Runs inside the toggled signal, so it notes the icon a connected slot would see at that
    // moment, not the one left after the click.
    connect(&b.button, &QAbstractButton::toggled, [&] { seen << b.shown(); });
    QTest::mousePress(&b.button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(b.shown(), QStringLiteral("pressed"));
    QTest::mouseRelease(&b.button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(b.button.isChecked());
    // The release picked the hover icon before the toggle replaced it.
    QCOMPARE(b.shown(), QStringLiteral("checkedNormal"));
    // A single entry means a single toggle, with the checked icon already in place when the signal
    // went out.
    QCOMPARE(seen, QStringList{QStringLiteral("checkedNormal")});
    // After the click the button rests on its checked normal icon; the next enter event brings the
    // checked hover icon.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&b.button, &enter);
    QCOMPARE(b.shown(), QStringLiteral("checkedHover"));
}

// No state icon is set, so pressing, releasing, leaving and disabling have nothing to switch to,
// and the icon given at construction has to survive them all.
void TestPushButton::nullStateIconsKeepGivenIcon()
{
    const QIcon given = colourIcon(Qt::red);
    CPushButton button(given, QStringLiteral("Text"), nullptr);
    button.setCheckable(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    button.setEnabled(false);
    QCOMPARE(button.icon().cacheKey(), given.cacheKey());
    QCOMPARE(button.iconSize(), QSize(24, 24));
}

// The extra width depends on what stands beside the text: 32 for text alone, 36 with a menu, 44
// with an icon and 64 with both.
void TestPushButton::automaticWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("extra"); // added to the text width, before clamping

    const QString wide = QString(60, QLatin1Char('W'));
    QTest::newRow("short text clamps up to 96") << QStringLiteral("i") << false << false << 96 << 192 << 32;
    QTest::newRow("long text clamps down to 192") << wide << false << false << 96 << 192 << 32;
    QTest::newRow("crossed bounds: minimum wins") << QStringLiteral("i") << false << false << 200 << 100 << 32;
    QTest::newRow("crossed bounds, long text") << wide << false << false << 200 << 100 << 32;
    // From here on the bounds of 0 and 1000 are out of reach for such short words, so the rows
    // show the plain sum of text and extra.
    QTest::newRow("menu without icon") << QStringLiteral("Menu") << false << true << 0 << 1000 << 36;
    QTest::newRow("icon") << QStringLiteral("Icon") << true << false << 0 << 1000 << 44;
    QTest::newRow("icon and menu") << QStringLiteral("Both") << true << true << 0 << 1000 << 64;
}

void TestPushButton::automaticWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, withIcon);
    QFETCH(bool, withMenu);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, extra);

    CPushButton button(text, nullptr);
    if (withIcon)
        button.setIcon(colourIcon(Qt::blue));
    CMenu menu;
    if (withMenu)
        button.setMenu(&menu);
    button.setExpand(true, minWidth, maxWidth);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int expected = TextAdvance(button.fontMetrics(), text) + extra;
    // The minimum is applied last and so wins when the bounds are crossed. With 200 and 100, a
    // long text is first cut to 100 and then raised to 200, and a single letter ends at 200 as
    // well.
    expected = qMax(qMin(expected, maxWidth), minWidth);
    QTRY_COMPARE(button.width(), expected);
    // Fixed numbers for the rows that do not depend on the font. The computed value alone could
    // repeat an error in the button's own sum.
    if (text.size() == 1 && minWidth == 96)
        QCOMPARE(button.width(), 96);
    if (text.size() > 1 && minWidth == 96 && !withIcon)
        QCOMPARE(button.width(), 192);
    if (minWidth == 200)
        QCOMPARE(button.width(), 200);

    // Off: the width stays where the host puts it.
    button.setExpand(false, minWidth, maxWidth);
    // Width limits left over from the automatic sizing would clamp the resize below, so both are
    // lifted before it.
    button.setMinimumWidth(0);
    button.setMaximumWidth(QWIDGETSIZE_MAX);
    button.resize(333, button.height());
    // Forces a paint at once, so that a width changed while painting would show in the comparison.
    button.repaint();
    QCOMPARE(button.width(), 333);
}

// Two buttons with the same text share a row 600 pixels wide. The plain one is stretched by the
// layout, while the one with setLayoutExpand(true) keeps its automatic width, 96 for so short a
// text.
void TestPushButton::layoutKeepsWidth()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *held = new CPushButton(QStringLiteral("i"), &window);
    auto *expanding = new CPushButton(QStringLiteral("i"), &window);
    expanding->setLayoutExpand(true);
    layout->addWidget(held);
    layout->addWidget(expanding);
    window.resize(600, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(expanding->width(), 96);
    QVERIFY(held->width() > 96);
    // Equal limits would mean that the button had fixed its own width against the layout.
    QVERIFY(held->minimumWidth() != held->maximumWidth());
}

// To the style a single "&" marks a mnemonic and "&&" is one visible ampersand. The button
// therefore has to double the character on its way to the style, or the host's text would lose it.
void TestPushButton::ampersandShownLiterally()
{
    RecordingStyle style;
    CPushButton button(QStringLiteral("Save & close"), nullptr);
    button.setStyle(&style);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.repaint();
    QCOMPARE(style.lastText, QStringLiteral("Save && close"));

    // Elided, the ampersand still shows.
    button.setText(QStringLiteral("A & ") + QString(80, QLatin1Char('x')));
    button.repaint();
    // Both characters have to survive the cutting, since a lone one would be taken for a mnemonic
    // mark and not be drawn.
    QVERIFY(style.lastText.startsWith(QStringLiteral("A && ")));
    QVERIFY(style.lastText.endsWith(QChar(0x2026)));
}

void TestPushButton::elidesAndFallsBackToDots()
{
    RecordingStyle style;
    CPushButton button(colourIcon(Qt::green), QString(80, QLatin1Char('x')), nullptr);
    button.setStyle(&style);
    // With the automatic width off, setFixedWidth() alone decides how much room the text has.
    button.setExpand(false, 0, 0);
    button.setFixedWidth(120);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.repaint();
    QVERIFY(style.lastText.endsWith(QChar(0x2026)));
    QVERIFY(!style.lastIconNull);

    // Narrower than the icon itself: only "..." is drawn, without icon.
    button.setFixedWidth(20);
    button.repaint();
    // These are three full stops, not the single character U+2026 that ends a cut text, so the two
    // cases can be told apart.
    QCOMPARE(style.lastText, QStringLiteral("..."));
    QVERIFY(style.lastIconNull);

    // A text that fits stays whole.
    button.setText(QStringLiteral("ok"));
    button.setFixedWidth(150);
    button.repaint();
    QCOMPARE(style.lastText, QStringLiteral("ok"));
}

void TestPushButton::menuPlacement_data()
{
    QTest::addColumn<bool>("atBottom");
    QTest::addColumn<bool>("hover");
    QTest::newRow("below") << false << false;
    QTest::newRow("above") << true << false;
    QTest::newRow("below, hover") << false << true;
    QTest::newRow("above, hover") << true << true;
}

void TestPushButton::menuPlacement()
{
    QFETCH(bool, atBottom);
    QFETCH(bool, hover);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    CPushButton button(QStringLiteral("Menu"), nullptr);
    CMenu menu;
    for (int i = 0; i < 3; ++i)
        menu.addAction(QStringLiteral("Action %1").arg(i));
    button.setMenu(&menu);
    button.SetDropListAutoShow(hover);
    button.setFixedSize(120, 30);
    // At 40 pixels above the bottom edge, a button 30 high leaves about 10 pixels beneath it, too
    // few for three actions, so the menu has to open above.
    button.move(available.left() + 50, atBottom ? available.bottom() - 40 : available.top() + 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QRect global(button.mapToGlobal(QPoint(0, 0)), button.size());
    // A menu opened by hovering touches the button, so the pointer can pass from one to the other
    // without crossing ground outside both, where the menu would close.
    const int gap = hover ? 0 : 4;
    // bottom() is the last row inside the button, hence the 1 added. A button 30 high at y = 100
    // ends at row 129, so with a gap of 4 the menu opens at 134.
    const QPoint expected(global.left(), atBottom ? global.top() - menu.sizeHint().height() - gap
                                                  : global.bottom() + 1 + gap);
    QPoint opened;
    // Queued before the menu opens and run by the menu's own event loop. It also closes the menu;
    // without that the call below would not return.
    QTimer::singleShot(0, &menu, [&] {
        opened = menu.pos();
        menu.close();
    });
    // Called by name, the slot still runs directly, as the button lives in this thread. It comes
    // back once the menu is closed, with the position already noted.
    QMetaObject::invokeMethod(&button, "MenuPopUp");
    QCOMPARE(opened, expected);
    // The button must not stay sunken once its menu has gone.
    QVERIFY(!button.isDown());
}

void TestPushButton::listPlacement_data()
{
    QTest::addColumn<int>("where"); // 0 top, 1 bottom, 2 a list taller than either side
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("below") << 0 << false;
    QTest::newRow("above") << 1 << false;
    QTest::newRow("neither: at the button's top") << 2 << false;
    QTest::newRow("below, right to left") << 0 << true;
}

void TestPushButton::listPlacement()
{
    QFETCH(int, where);
    QFETCH(bool, rightToLeft);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QStandardItemModel model;
    const int rows = where == 2 ? 40 : 3;
    for (int i = 0; i < rows; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("Row %1").arg(i)));
    // Model, list and button are locals that die in reverse order: the button goes first, while
    // the list and the model it shows still exist.
    CDropListView list;
    list.setModel(&model);
    // In the third case a row is half a screen high and 40 rows may show, so the list stands about
    // 20 screens tall and fits neither below nor above.
    list.setItemHeight(where == 2 ? available.height() / 2 : 30);
    list.setMaxItemCount(where == 2 ? 40 : 8);
    list.setFixedWidth(200);

    CPushButton button(QStringLiteral("List"), nullptr);
    button.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    button.setView(&list);
    button.setFixedSize(120, 30);
    const int y = where == 0 ? available.top() + 20 : where == 1 ? available.bottom() - 40
                                                                  : available.center().y();
    button.move(available.left() + 300, y);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Handing the list to the button must not open it; that is left to the press.
    QVERIFY(list.isHidden());

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Unlike the menu, the list opens without holding up the caller, so it can be checked right
    // after the press.
    QVERIFY(list.isVisible());
    const QRect global(button.mapToGlobal(QPoint(0, 0)), button.size());
    // In the other cases three rows of 30 pixels give 90.
    QCOMPARE(list.height(), where == 2 ? 40 * list.itemHeight() : 90);
    const int expectedY = where == 0 ? global.bottom() + 1 + 4
                        : where == 1 ? global.top() - list.height() - 4
                                     : global.top();
    // From right to left the right edges line up: a list 200 wide under a button 120 wide starts
    // 80 pixels further left.
    const int expectedX = rightToLeft ? global.left() + global.width() - list.width() : global.left();
    QCOMPARE(list.pos(), QPoint(expectedX, expectedY));
    list.hide();
}

void TestPushButton::listReleaseEndsPressWithoutClick()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Row")));
    CDropListView list;
    list.setModel(&model);
    list.setFixedWidth(200);
    IconButton b;
    b.button.setView(&list);
    b.button.move(100, 100);
    b.button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.button));
    QSignalSpy clicked(&b.button, &QAbstractButton::clicked);

    QTest::mousePress(&b.button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(b.button.isDown());
    QVERIFY(list.isVisible());
    // The pop-up takes the release; its position, read in the button's
    // coordinates, would lie on the button.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), list.mapToGlobal(QPoint(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The release is delivered to the list, yet it is the button that has to come up again,
    // without a click of its own.
    QCoreApplication::sendEvent(&list, &release);
    QVERIFY(!b.button.isDown());
    // A click here would set off the button's action merely because its list was opened.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(b.shown(), QStringLiteral("hover"));
    // The same release must leave the list open, or it would vanish as soon as the mouse button
    // came up after opening it.
    QVERIFY(list.isVisible());
    list.hide();
}

void TestPushButton::listClosesOnRowClickAndOutsidePress()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Enabled")));
    auto *disabled = new QStandardItem(QStringLiteral("Disabled"));
    // The row stays in the model, but choosing it must not count as a choice.
    disabled->setEnabled(false);
    model.appendRow(disabled);
    CDropListView list;
    list.setModel(&model);
    list.setFixedWidth(200);
    CPushButton button(QStringLiteral("List"), nullptr);
    button.setView(&list);
    button.move(100, 100);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(list.isVisible());
    // The signal is emitted by hand, so the test covers how the button answers it and not how the
    // list finds the row under the pointer. Row 1 is the disabled one.
    emit list.clicked(model.index(1, 0));
    QVERIFY(list.isVisible());
    emit list.clicked(model.index(0, 0));
    QVERIFY(list.isHidden());

    // A press outside the list but on the button keeps it; elsewhere closes it.
    list.show();
    const QPoint onButton = button.mapToGlobal(QPoint(5, 5));
    // An open pop-up also receives presses made outside it. The event therefore goes to the list,
    // with the position mapped into its coordinates, and the global position tells whether the
    // button was hit.
    QMouseEvent pressOnButton(QEvent::MouseButtonPress, list.mapFromGlobal(onButton), onButton,
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &pressOnButton);
    QVERIFY(list.isVisible());
    const QPoint elsewhere = button.mapToGlobal(QPoint(-50, -50));
    QMouseEvent pressElsewhere(QEvent::MouseButtonPress, list.mapFromGlobal(elsewhere), elsewhere,
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &pressElsewhere);
    QVERIFY(list.isHidden());

    // Detaching the list also drops its arrow holder.
    button.setView(nullptr);
    QVERIFY(!button.menu());
    // The list still exists here, but the button must no longer know it, so the press finds
    // nothing to open.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(list.isHidden());
}

void TestPushButton::hoverOpensMenuAndLeavingClosesIt()
{
    CPushButton button(QStringLiteral("Hover"), nullptr);
    CMenu menu;
    menu.addAction(QStringLiteral("One"));
    button.SetDropListAutoShow(true);
    button.setMenu(&menu);
    button.move(100, 100);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy shown(&menu, &QMenu::aboutToShow);

    // When the menu opens by hovering, a full press and release must not open it as well; the spy
    // counts no opening.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(shown.count(), 0);

    bool closedByLeaving = false;
    // Runs in the event loop of the menu that the enter event below opens. That sendEvent()
    // returns only after the menu has closed, so everything in between has to happen here.
    QTimer::singleShot(0, &menu, [&] {
        // Over the button the menu stays; outside both it closes.
        const QPoint onButton = button.mapToGlobal(QPoint(5, 5));
        QMouseEvent stay(QEvent::MouseMove, menu.mapFromGlobal(onButton), onButton,
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &stay);
        const bool stayed = menu.isVisible();
        const QPoint away = button.mapToGlobal(QPoint(-60, -60));
        QMouseEvent leave(QEvent::MouseMove, menu.mapFromGlobal(away), away,
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &leave);
        // Both halves count: a menu that had closed too early, over the button, would be hidden at
        // the end too.
        closedByLeaving = stayed && !menu.isVisible();
        // Closes the menu whatever came out, since a failure would otherwise leave the test
        // waiting in the menu's loop.
        menu.close();
    });
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    // The lone enter event has opened the menu, and just once.
    QCOMPARE(shown.count(), 1);
    QVERIFY(closedByLeaving);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
}

// The button is deleted while its own MenuPopUp call is still running, as an action of its menu
// might do. When the menu's loop ends, that call must no longer touch the button.
void TestPushButton::menuActionMayDeleteButton()
{
    QWidget window;
    QPointer<CPushButton> button = new CPushButton(QStringLiteral("Delete me"), &window);
    // As a child of the button the menu is deleted along with it, which also ends its event loop.
    auto *menu = new CMenu(button);
    menu->addAction(QStringLiteral("Delete"));
    button->setMenu(menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, &window, [&] { delete button.data(); });
    QMetaObject::invokeMethod(button, "MenuPopUp");
    // QPointer turns null when its object is destroyed, so this shows that the deletion happened
    // during the call.
    QVERIFY(button.isNull());
}

void TestPushButton::tooltipEventIsHandled()
{
    CPushButton button(QStringLiteral("Tip"), nullptr);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QHelpEvent empty(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    // sendEvent() passes on whether the event was handled. That has to be so without a tool tip
    // text as well as with one.
    QVERIFY(QCoreApplication::sendEvent(&button, &empty));
    button.setToolTip(QStringLiteral("Hello"));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QVERIFY(QCoreApplication::sendEvent(&button, &help));
}

void TestPushButton::disabledButtonShowsForbiddenPointer()
{
    CPushButton button(QStringLiteral("Off"), nullptr);
    button.setEnabled(false);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    // Without an override cursor this is null, so it is checked before shape() is read through it.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    button.setEnabled(true);
    // Enabling the button under the pointer has to take the cursor away at once, without waiting
    // for a leave event.
    QVERIFY(!QGuiApplication::overrideCursor());
    button.setEnabled(false);
    // No new enter event was sent, so the button has to remember that the pointer is still over
    // it.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    // The override cursor applies to the whole application; one left behind would stay on show
    // over other widgets too.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestPushButton::forbiddenPointerFollowsHoverEvents()
{
    // A widget under an open pop-up gets hover events without Enter/Leave.
    CPushButton button(QStringLiteral("Off"), nullptr);
    button.setEnabled(false);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Override cursors form a stack. This one stands for a host that is busy, and the button's
    // cursor has to go on top of it.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &leave);
    // Only the pushed cursor goes: the host's wait cursor stays.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Takes back the test's own cursor, so that later tests start with an empty stack.
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestPushButton::forbiddenPointerFollowsTheRealPointer()
{
    QWidget window;
    window.resize(300, 120);
    auto *button = new CPushButton(QStringLiteral("Off"), &window);
    // The button covers x 150 to 249 and y 40 to 69, so (200, 55) is its middle and (20, 20) lies
    // well outside.
    button->setGeometry(150, 40, 100, 30);
    button->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts outside the button, so that the next move is a true crossing of its edge.
    QTest::mouseMove(&window, QPoint(20, 20));
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    QTest::mouseMove(&window, QPoint(200, 55));
    // Retried, as a simulated move may reach the button only after further passes of the event
    // loop.
    QTRY_VERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(&window, QPoint(20, 20));
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
}

void TestPushButton::iconOfNoSizePaints()
{
    // A text button whose icon is asked for at no size paints its text.
    CPushButton button(QStringLiteral("Text"), nullptr);
    QPixmap square(16, 16);
    square.fill(Qt::red);
    button.setIcon(QIcon(square));
    button.setIconSize(QSize(0, 0));
    button.resize(120, 30);
    const QImage face = button.grab().toImage();
    // An empty image would hold no red pixel either, so the grab itself is checked first.
    QVERIFY(!face.isNull());
    // Red is the icon's colour and not the text's, so one pure red pixel is enough to show that
    // the icon was painted after all; the scan stops there.
    bool red = false;
    for (int y = 0; y < face.height() && !red; ++y)
        for (int x = 0; x < face.width() && !red; ++x)
            red = face.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(!red);
}

void TestPushButton::enterAndLeaveSignals()
{
    IconButton b;
    b.button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.button));
    QString shownAtEnter;
    // The icon is read from within the handler, which is what a host's slot would find at that
    // moment.
    connect(&b.button, &CPushButton::SignalMouseEnter, [&] { shownAtEnter = b.shown(); });
    QSignalSpy entered(&b.button, &CPushButton::SignalMouseEnter);
    QSignalSpy left(&b.button, &CPushButton::SignalMouseLeave);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&b.button, &enter);
    QCoreApplication::sendEvent(&b.button, &leave);
    QCoreApplication::sendEvent(&b.button, &enter);
    // Enter, leave, enter: each event gives one signal of its own, so the counts are 2 and 1.
    QCOMPARE(entered.count(), 2);
    QCOMPARE(left.count(), 1);
    // The icon swap of the enter comes before the enter handler.
    QCOMPARE(shownAtEnter, QStringLiteral("hover"));
}

QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"
