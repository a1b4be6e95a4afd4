/*
 * Opens a table view's cell editors in a real, active window and checks what they write to the
 * model. The role set on cell (0, 0) picks the editor: choices give a combo box, dates and
 * date-times give calendar fields, and plain text a line edit. Fixture::open starts the edit and
 * finds the widget under the viewport; the value goes back through Return, a focus change or a
 * direct commit. The last tests send help events for pixmap tool tips. Tips are shared by the
 * whole process, so cleanup hides them after each test.
 */
#include "Button/IconPushButton.h"
#include "Button/PrimaryButton.h"
#include "calendar/CalendarModel.h"
#include "calendar/CalendarView.h"
#include "calendar/CalendarWidget.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "fields/BaseComboBox.h"
#include "foundation/Initialization.h"
#include "foundation/MultiPairData.h"
#include "foundation/RegExpValidator.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MoreRightPixmapDelegate.h"
#include "itemviews/TableView.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtCore/QTextCodec>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <ctime>

using namespace Tovalin;

namespace {

QPixmap square(int size, const QColor &color)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

// A library table in a window, with a line edit to take the focus away.
struct Fixture {
    // The model is destroyed before the window, and the view and the line edit go with the window
    // as its children.
    QWidget window;
    CTableView *view;
    QLineEdit *other;
    QStandardItemModel model{2, 2};
    Fixture()
    {
        window.setGeometry(20, 20, 560, 420);
        auto layout = new QVBoxLayout(&window);
        view = new CTableView(&window);
        other = new QLineEdit(&window);
        layout->addWidget(view);
        layout->addWidget(other);
        // A sized model still has no items, and item() would return null for such a cell.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem);
        view->setModel(&model);
        view->setColumnWidth(0, 260);
        window.show();
    }
    bool ready()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // Widgets get the keyboard focus only in an active window, and several tests commit by
        // moving the focus. Activation is a request that may not be granted, so the caller has to
        // check the result.
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    QStandardItem *item() { return model.item(0, 0); }
    QModelIndex index() { return model.index(0, 0); }
    // Starts editing the first cell and returns its editor, or null if there is none of the wanted
    // type, so callers check the pointer. The cast reaches the base class's public edit(index),
    // whatever CTableView declares under that name. Only direct children count: the line edit
    // inside a calendar field must not pass for the cell's editor.
    template <typename Editor>
    Editor *open()
    {
        static_cast<QAbstractItemView *>(view)->edit(index());
        return view->viewport()->findChild<Editor *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The same search without starting an edit; null also tells that the editor has gone.
    template <typename Editor>
    Editor *editor() const
    {
        return view->viewport()->findChild<Editor *>(QString(), Qt::FindDirectChildrenOnly);
    }
};

QStringList abc()
{
    return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

// Key 0 holds the text, key 1 the icon and EditorChoiceDataRole the value. choiceCommitWritesAll
// follows all three into the model.
CMultiPairData choice(const QString &text, const QIcon &icon, const QVariant &data)
{
    CMultiPairData pair;
    pair.InsertPairData(0, text);
    pair.InsertPairData(1, icon);
    pair.InsertPairData(int(EditorChoiceDataRole), data);
    return pair;
}

// What the view does when an editor hands its value over.
void commit(QAbstractItemView *view, QWidget *editor)
{
    // commitData is a protected slot, so it is called by name. It stores the value without closing
    // the editor, which lets dateTimeTextHasTime commit the same field twice.
    QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget *, editor));
}

// Ends an edit as a user would, with commit and close, unlike commit().
void returnOn(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

// Presses a day of the pop-up's calendar, sets its time and confirms; false
// when the day is not shown or the pop-up has no time editor.
bool pickInPopup(CComplexCalendarTimePopup *popup, const QDate &day, const QTime &time)
{
    CCalendarWidget *calendar = popup->GetCalendarWidget();
    // Preset to -1, so a day outside the grid is still caught below if the lookup leaves them
    // unchanged.
    int row = -1;
    int column = -1;
    calendar->GetModel()->CellForDate(day, &row, &column);
    const QList<QTimeEdit *> times = popup->findChildren<QTimeEdit *>();
    // Checked before the first press, so a false result means the pop-up was not touched.
    if (row < 0 || column < 0 || times.isEmpty())
        return false;
    // visualRect is relative to the viewport, which is why the press and release go there and not
    // to the view.
    const QPoint at = calendar->GetView()->visualRect(calendar->GetModel()->index(row, column)).center();
    QTest::mousePress(calendar->GetView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(calendar->GetView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    times.first()->setTime(time);
    // Confirming comes last, because it closes the pop-up with the day and time chosen so far.
    QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
    return true;
}

} // namespace

class TestTableDelegateEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // tzset makes the C library read TZ again. UTC has no daylight saving changes, so the
        // local date-times used here exist on any machine.
        qputenv("TZ", "UTC");
        tzset();
        InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
    }

    // QTest calls this after each test and each data row, failed ones included. A bubble left
    // standing would upset toolTipNeedsText, which expects none.
    void cleanup()
    {
        QToolTip::hideText();
        CToolTip::hideTipImmediately();
    }

    void choices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("items");
        // The match ignores case: "B" selects "b" at index 1 and adds nothing.
        QTest::newRow("text B matches b") << "B" << QVariant() << 1 << abc();
        // A text without a match becomes a choice of its own, at index 3 after the three given
        // ones.
        QTest::newRow("text d is appended") << "d" << QVariant() << 3 << (abc() << QStringLiteral("d"));
        // The index role wins over the text: "b" would match, yet -1 selects nothing.
        QTest::newRow("index -1 selects none") << "b" << QVariant(-1) << -1 << abc();
        // Again the index wins: "a" alone would select 0.
        QTest::newRow("index 2") << "a" << QVariant(2) << 2 << abc();
    }

    void choices()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, current);
        QFETCH(int, selected);
        QFETCH(QStringList, items);
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setText(text);
        f.item()->setData(abc(), EditorChoicesRole);
        // QVariant(-1) is valid and gets written, while an invalid variant leaves the role absent,
        // so that the text decides.
        if (current.isValid())
            f.item()->setData(current, EditorCurrentIndexRole);
        auto box = f.open<CBaseComboBox>();
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), selected);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, items);
        // The extended list is in the model as soon as the editor is open, before any commit.
        QCOMPARE(f.index().data(EditorChoicesRole).toStringList(), items);
        // The box fills the whole cell.
        QCOMPARE(box->size(), f.view->visualRect(f.index()).size());
    }

    void missingTextJoinsPairChoices()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setText(QStringLiteral("Side door"));
        // Choices can be CMultiPairData instead of strings; the cell's text is then matched
        // against key 0.
        const QVariantList pairs{QVariant::fromValue(choice(QStringLiteral("Gate"), QIcon(), 7))};
        f.item()->setData(pairs, EditorChoicesRole);
        auto box = f.open<CBaseComboBox>();
        QVERIFY(box);
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentIndex(), 1);
        const QVariantList stored = f.index().data(EditorChoicesRole).toList();
        QCOMPARE(stored.size(), 2);
        // The added choice is stored as a pair as well, so the list keeps a single type.
        QCOMPARE(stored.at(1).value<CMultiPairData>().GetPairData(0).toString(), QStringLiteral("Side door"));
    }

    void choiceCommitWritesAll()
    {
        Fixture f;
        QVERIFY(f.ready());
        const QIcon icon(square(16, Qt::green));
        const QVariantList pairs{QVariant::fromValue(choice(QStringLiteral("Gate"), QIcon(), 7)),
                                 QVariant::fromValue(choice(QStringLiteral("Lobby"), icon, 9))};
        f.item()->setText(QStringLiteral("Gate"));
        f.item()->setData(pairs, EditorChoicesRole);
        QSignalSpy choiceSpy(f.view, &CAbstractItemView::signalComboBoxTextChanged);
        QSignalSpy finishedSpy(f.view, &CAbstractItemView::signalEditingFinished);
        auto box = f.open<CBaseComboBox>();
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), 0);
        // This changes only the box; the model follows when Return commits.
        box->setCurrentIndex(1);
        returnOn(box);
        // A choice is announced by signalComboBoxTextChanged and not by signalEditingFinished.
        // lineEditCommitFinishes checks the reverse for a line edit.
        QTRY_COMPARE(choiceSpy.count(), 1);
        QCOMPARE(choiceSpy.first().first().toModelIndex(), f.index());
        QCOMPARE(finishedSpy.count(), 0);
        // One commit writes four roles: the text, the index, the value of the choice and its icon.
        QCOMPARE(f.index().data(Qt::EditRole).toString(), QStringLiteral("Lobby"));
        QCOMPARE(f.index().data(EditorCurrentIndexRole).toInt(), 1);
        QCOMPARE(f.index().data(EditorChoiceDataRole).toInt(), 9);
        // QIcon has no comparison operator, so the middle pixel of the 16-wide pixmap stands for
        // the icon.
        QCOMPARE(f.index().data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage().pixelColor(8, 8),
                 QColor(Qt::green));
        // The view deletes a closed editor later, from the event loop, so the test has to wait.
        QTRY_VERIFY(!f.editor<CBaseComboBox>());
    }

    void lineEditValidator_data()
    {
        QTest::addColumn<QVariant>("maxLength");
        QTest::addColumn<QVariant>("pattern");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("neither role") << QVariant() << QVariant() << "abcdefghij" << "abcdefghij";
        // Ten ASCII letters take one byte each, so the first eight stay.
        QTest::newRow("8 bytes") << QVariant(8) << QVariant() << "abcdefghij" << "abcdefgh";
        // Five wide characters take 15 bytes in UTF-8 and 10 in a two-byte codec, over 8 either
        // way. What remains depends on the codec, so a null kept string tells the test to check
        // the byte count instead.
        QTest::newRow("8 bytes, wide") << QVariant(8) << QVariant() << QString::fromUtf8("摄像机一号") << QString();
        // The pattern names the characters to refuse, not those to allow: # is dropped and the
        // letters stay.
        QTest::newRow("pattern") << QVariant() << QVariant(QRegExp(QStringLiteral("[#]"))) << "a#b" << "ab";
    }

    void lineEditValidator()
    {
        QFETCH(QVariant, maxLength);
        QFETCH(QVariant, pattern);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture f;
        QVERIFY(f.ready());
        if (maxLength.isValid())
            f.item()->setData(maxLength, EditorMaxLengthRole);
        if (pattern.isValid())
            f.item()->setData(pattern, EditorRegExpRole);
        auto edit = f.open<QLineEdit>();
        QVERIFY(edit);
        auto validator = qobject_cast<const CRegExpValidator *>(edit->validator());
        // A validator is installed exactly when at least one of the two roles is set.
        QCOMPARE(validator != nullptr, maxLength.isValid() || pattern.isValid());
        // The cast also gives null for a validator of another class, so this makes sure that there
        // is none at all.
        if (!validator)
            QVERIFY(!edit->validator());
        // Wide text arrives as one input, as a paste or an input method gives it.
        if (typed.at(0).unicode() > 0x7f)
            edit->insert(typed);
        else
            QTest::keyClicks(edit, typed);
        if (kept.isNull()) {
            // Wide characters count by their bytes in the GUI codec.
            QVERIFY(QTextCodec::codecForLocale()->fromUnicode(edit->text()).size() <= 8);
            // An edit that refused the whole paste would also stay within 8 bytes; the text must
            // be cut, not dropped.
            QVERIFY(!edit->text().isEmpty());
        } else {
            QCOMPARE(edit->text(), kept);
        }
    }

    void lineEditCommitFinishes()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setText(QStringLiteral("Lobby"));
        // The flag alone makes the editor leave room for a check box; no check state is set.
        f.item()->setFlags(f.item()->flags() | Qt::ItemIsUserCheckable);
        QSignalSpy choiceSpy(f.view, &CAbstractItemView::signalComboBoxTextChanged);
        QSignalSpy finishedSpy(f.view, &CAbstractItemView::signalEditingFinished);
        auto edit = f.open<QLineEdit>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Lobby"));
        // The check box stays visible beside the editor.
        const QRect cell = f.view->visualRect(f.index());
        // The editor starts at least 16 past the cell's left edge but still ends on its right
        // edge.
        QVERIFY(edit->x() >= cell.x() + 16);
        QCOMPARE(edit->geometry().right(), cell.right());
        // With everything selected, typing replaces "Lobby" instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Gate"));
        returnOn(edit);
        QTRY_COMPARE(finishedSpy.count(), 1);
        QCOMPARE(choiceSpy.count(), 0);
        QCOMPARE(f.index().data().toString(), QStringLiteral("Gate"));
    }

    void emptyDateWritesNull()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(QDate(2019, 3, 15), EditorDateRole);
        // The cell gets a text too, so that its clearing by the commit can be seen.
        f.item()->setText(QStringLiteral("2019/3/15"));
        auto field = f.open<CYearMonthDayEdit>();
        QVERIFY(field);
        QCOMPARE(field->GetDate(), QDate(2019, 3, 15));
        field->ClearContent();
        commit(f.view, field);
        // The role isn't removed: it keeps a valid variant with a null date. nullCellOpensEmpty
        // shows that such a cell still opens a date field.
        QVERIFY(f.index().data(EditorDateRole).isValid());
        QVERIFY(f.index().data(EditorDateRole).toDate().isNull());
        QCOMPARE(f.index().data(Qt::EditRole).toString(), QString());
    }

    void dateCommitUsesFieldFormat()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(QDate(2019, 3, 15), EditorDateRole);
        auto field = f.open<CYearMonthDayEdit>();
        QVERIFY(field);
        field->SetDate(QDate(2020, 1, 2));
        commit(f.view, field);
        QCOMPARE(f.index().data(EditorDateRole).toDate(), QDate(2020, 1, 2));
        // The format is read from the field, so the expected text follows whatever the field
        // displays.
        QCOMPARE(f.index().data(Qt::EditRole).toString(),
                 QDate(2020, 1, 2).toString(field->DateEdit()->displayFormat()));
    }

    // The cell text carries the time as well, not the format's time letters.
    void dateTimeTextHasTime()
    {
        Fixture f;
        QVERIFY(f.ready());
        // Only the minute of this value can appear as "05", which makes the search below
        // meaningful.
        const QDateTime value(QDate(2019, 3, 15), QTime(8, 5, 9));
        f.item()->setData(value, EditorDateTimeRole);
        QSignalSpy choiceSpy(f.view, &CAbstractItemView::signalComboBoxTextChanged);
        QSignalSpy finishedSpy(f.view, &CAbstractItemView::signalEditingFinished);
        auto field = f.open<CDateTimeEdit>();
        QVERIFY(field);
        QCOMPARE(field->GetDateTime(), value);
        commit(f.view, field);
        const QString format = field->DateTimeEdit()->displayFormat();
        // Without minutes in the format, the checks for "05" and for a leftover m would prove
        // nothing.
        QVERIFY(format.contains(QLatin1Char('m')));
        QCOMPARE(f.index().data(EditorDateTimeRole).toDateTime(), value);
        const QString text = f.index().data(Qt::EditRole).toString();
        QCOMPARE(text, value.toString(format));
        QVERIFY(text.contains(QStringLiteral("05")));
        // QDate::toString leaves time letters in the text as they are, so an m or s here would
        // mean that only the date was formatted.
        QVERIFY(!text.contains(QLatin1Char('m')) && !text.contains(QLatin1Char('s')));
        // A date-time commit sends neither of the two signals.
        QCOMPARE(choiceSpy.count() + finishedSpy.count(), 0);

        // The first commit left the field open, so it can be cleared and committed again.
        field->ClearContent();
        commit(f.view, field);
        QVERIFY(f.index().data(EditorDateTimeRole).toDateTime().isNull());
        QCOMPARE(f.index().data(Qt::EditRole).toString(), QString());
    }

    // A cell without a date opens empty, and leaving it untouched keeps it so.
    void nullCellOpensEmpty_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("date") << int(EditorDateRole);
        QTest::newRow("date-time") << int(EditorDateTimeRole);
    }

    void nullCellOpensEmpty()
    {
        QFETCH(int, role);
        Fixture f;
        QVERIFY(f.ready());
        // A null date still makes a valid variant, so the role is present and selects the editor.
        if (role == EditorDateRole)
            f.item()->setData(QDate(), role);
        else
            f.item()->setData(QDateTime(), role);
        // The editor's type depends on the row, so open() with one fixed type doesn't fit here.
        static_cast<QAbstractItemView *>(f.view)->edit(f.index());
        QWidget *editor = role == EditorDateRole ? static_cast<QWidget *>(f.editor<CYearMonthDayEdit>())
                                                 : static_cast<QWidget *>(f.editor<CDateTimeEdit>());
        QVERIFY(editor);
        QWidget *inner = nullptr;
        if (auto date = qobject_cast<CYearMonthDayEdit *>(editor)) {
            QVERIFY(date->IsDateEditEmpty());
            inner = date->DateEdit();
        } else {
            QVERIFY(qobject_cast<CDateTimeEdit *>(editor)->CurTimeIsEmpty());
            inner = qobject_cast<CDateTimeEdit *>(editor)->DateTimeEdit();
        }
        // Focus leaving the field's inner edit for another widget commits it.
        inner->setFocus();
        QTRY_VERIFY(inner->hasFocus());
        // Confirms that the first widget found in the viewport is this editor; otherwise the wait
        // below could watch another one.
        QVERIFY(f.editor<QWidget>() == editor);
        f.other->setFocus();
        // A closed editor may be hidden first and deleted later, so either state counts as closed.
        QTRY_VERIFY(!f.editor<QWidget>() || f.editor<QWidget>()->isHidden());
        QVERIFY(f.index().data(role).isValid());
        // toDate turns a null date-time into a null date, so one check serves both rows.
        QVERIFY(f.index().data(role).toDate().isNull());
        QCOMPARE(f.index().data(Qt::EditRole).toString(), QString());
    }

    // Open a date-time cell, pick a day and a time in the field's pop-up,
    // confirm and leave: the model holds the pick.
    void dateTimeRoad()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)), EditorDateTimeRole);
        auto field = f.open<CDateTimeEdit>();
        QVERIFY(field);
        // Here the click goes to the text; dateTimeButtonOpensPopup opens the pop-up by its
        // button.
        QLineEdit *text = field->DateTimeEdit()->findChild<QLineEdit *>();
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
        CComplexCalendarTimePopup *popup = field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        // As a child of the field, the pop-up can take the focus without it leaving the editor's
        // own widget tree.
        QCOMPARE(popup->parentWidget(), static_cast<QWidget *>(field));

        QVERIFY(pickInPopup(popup, QDate(2019, 3, 20), QTime(10, 20, 30)));
        QVERIFY(!popup->isVisible());
        // Confirming closes the pop-up but not the editor, which already shows the pick while the
        // focus has yet to leave.
        QCOMPARE(f.editor<CDateTimeEdit>(), field);
        QCOMPARE(field->GetDateTime(), QDateTime(QDate(2019, 3, 20), QTime(10, 20, 30)));

        QTest::mouseClick(f.other, Qt::LeftButton);
        f.other->setFocus();
        // Polled, since the commit may need a turn of the event loop after the focus change.
        QTRY_COMPARE(f.index().data(EditorDateTimeRole).toDateTime(),
                     QDateTime(QDate(2019, 3, 20), QTime(10, 20, 30)));
        QCOMPARE(f.index().data(Qt::EditRole).toString(),
                 QDateTime(QDate(2019, 3, 20), QTime(10, 20, 30)).toString(field->DateTimeEdit()->displayFormat()));
    }

    // The calendar button as a user clicks it: the view has drawn the open
    // editor into the cell, the pointer comes over the button, and press and
    // release reach the window at that one point. An empty cell keeps the
    // calendar button under the pointer (a filled one offers its clear
    // button there).
    // Painting places a cell's index widget inside the cell; the view's
    // open editor is handed out as one too, and must keep its geometry.
    void paintingLeavesTheEditorWhereTheViewPutIt_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        // One row for each kind of editor the cell roles select in these tests.
        QTest::newRow("text") << int(Qt::DisplayRole) << QVariant(QStringLiteral("x"));
        QTest::newRow("choice") << int(EditorChoicesRole) << QVariant(abc());
        QTest::newRow("date") << int(EditorDateRole) << QVariant(QDate(2019, 3, 15));
        QTest::newRow("date-time") << int(EditorDateTimeRole) << QVariant(QDateTime(QDate(2019, 3, 15), QTime(8, 0)));
    }

    void paintingLeavesTheEditorWhereTheViewPutIt()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(value, role);
        QAbstractItemView *view = f.view;
        view->edit(f.index());
        // For a cell being edited, indexWidget returns the open editor, the same call that finds
        // widgets set on a cell.
        QWidget *editor = view->indexWidget(f.index());
        QVERIFY(editor);
        const QRect placed = editor->geometry();
        // repaint paints before it returns, whereas update would only queue the painting and the
        // comparison could come too early.
        view->viewport()->repaint();
        QCOMPARE(editor->geometry(), placed);
    }

    void dateTimeButtonOpensPopup()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(QDateTime(), EditorDateTimeRole);
        auto field = f.open<CDateTimeEdit>();
        QVERIFY(field);
        // Lets queued layout and paint events run, so the button has its place before its position
        // is taken.
        QCoreApplication::processEvents();
        CIconPushButton *button = field->IconPushButton();
        // Events sent to a QWindow use window coordinates, so the button's centre is mapped
        // through the screen.
        const QPoint at = f.window.mapFromGlobal(button->mapToGlobal(button->rect().center()));
        // The move comes before the click, so that enter and hover handling has run when the press
        // arrives.
        QTest::mouseMove(f.window.windowHandle(), at);
        QVERIFY(button->isVisible());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        CComplexCalendarTimePopup *popup = field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(f.editor<CDateTimeEdit>(), field);

        // The test doesn't set the month that an empty field shows. A day taken from the visible
        // grid, row 2 and column 3, can be found again by pickInPopup, which a fixed date might
        // not.
        const QDate day = popup->GetCalendarWidget()->GetModel()->DateForCell(2, 3);
        QVERIFY(pickInPopup(popup, day, QTime(9, 30, 0)));
        QVERIFY(!popup->isVisible());
        QCOMPARE(field->GetDateTime(), QDateTime(day, QTime(9, 30, 0)));
        QTest::mouseClick(f.other, Qt::LeftButton);
        f.other->setFocus();
        QTRY_COMPARE(f.index().data(EditorDateTimeRole).toDateTime(), QDateTime(day, QTime(9, 30, 0)));
    }

    void pixmapToolTips()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(square(20, Qt::red), PixmapRole);
        f.item()->setData(square(20, Qt::blue), SecondPixmapRole);
        f.item()->setData(QStringLiteral("Recording"), PixmapToolTipRole);
        f.item()->setData(QStringLiteral("Alarm"), SecondPixmapToolTipRole);
        QStyleOptionViewItem option;
        // The rectangle, widget and direction are set as the view has them, so the pixmap
        // positions match those in the shown cell.
        option.rect = f.view->visualRect(f.index());
        option.widget = f.view;
        option.direction = f.view->layoutDirection();
        CMoreRightPixmapDelegate *delegate = f.view->tableDelegate();
        const QRect first = delegate->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignLeft);
        const QRect second = delegate->GetItemPixmapRect(SecondPixmapRole, option, f.index(), Qt::AlignLeft);
        QVERIFY(first.isValid() && second.isValid());
        QWidget *viewport = f.view->viewport();

        // The second pixmap: Qt's tooltip at the mouse.
        const QPoint at = second.center() + QPoint(3, 4);
        QHelpEvent secondEvent(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &secondEvent);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Alarm"));
        QVERIFY(!CToolTip::isVisible());
        QToolTip::hideText();

        // The first pixmap: the library's bubble anchored at the pixmap's top centre,
        // wherever the mouse is over it.
        const QPoint low = QPoint(first.left() + 2, first.bottom() - 1);
        QHelpEvent firstEvent(QEvent::ToolTip, low, viewport->mapToGlobal(low));
        QApplication::sendEvent(viewport, &firstEvent);
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("Recording"));
        CToolLabel *tip = CToolLabel::instance();
        QVERIFY(tip && tip->isVisible());
        const QPoint anchor = viewport->mapToGlobal(QPoint(first.center().x(), first.top()));
        const QPainterPath arrow = tip->arrowPath(tip->direction());
        // The arrow path starts at its point, and mapped to the screen that point must meet the
        // pixmap's top centre.
        QCOMPARE(tip->mapToGlobal(QPointF(arrow.elementAt(0)).toPoint()), anchor);

        // Off the pixmaps the bubble goes and the cell's own tip answers.
        f.item()->setData(QStringLiteral("Cell"), Qt::ToolTipRole);
        // Five in from the cell's right edge, clear of the pixmaps, which are placed from the
        // left.
        const QPoint off(option.rect.right() - 5, option.rect.center().y());
        QHelpEvent offEvent(QEvent::ToolTip, off, viewport->mapToGlobal(off));
        QApplication::sendEvent(viewport, &offEvent);
        QVERIFY(!CToolTip::isVisible());
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Cell"));
    }

    void toolTipNeedsText()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.item()->setData(square(20, Qt::red), PixmapRole);
        f.item()->setData(square(20, Qt::blue), SecondPixmapRole);
        // The role is set but holds a pixmap, not text, so the help event over the first pixmap
        // must bring up no bubble.
        f.item()->setData(QVariant::fromValue(QPixmap()), PixmapToolTipRole);
        QStyleOptionViewItem option;
        option.rect = f.view->visualRect(f.index());
        option.widget = f.view;
        const QRect first =
            f.view->tableDelegate()->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignLeft);
        QHelpEvent event(QEvent::ToolTip, first.center(), f.view->viewport()->mapToGlobal(first.center()));
        // A null event or a null view is answered with false, meaning not handled; the calls pass
        // them directly because the view wouldn't.
        QVERIFY(!f.view->tableDelegate()->helpEvent(nullptr, f.view, option, f.index()));
        QVERIFY(!f.view->tableDelegate()->helpEvent(&event, nullptr, option, f.index()));
        QApplication::sendEvent(f.view->viewport(), &event);
        QVERIFY(!CToolTip::isVisible());
    }
};

QTEST_MAIN(TestTableDelegateEditors)
#include "tst_tabledelegateeditors.moc"
