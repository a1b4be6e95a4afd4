// Presses go through the window system, so an open pop-up holds the mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "Button/IconPushButton.h"
#include "Button/PushButton.h"
#include "fields/EditComboBox.h"
#include "itemviews/DropListView.h"
#include "widgets/LineEdit.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Far wider than the 200 pixel box, so a read-only field has to shorten it. In Window it is row 2.
const QString kLong = QStringLiteral("A very long camera name that never fits into the box");

// Shows the box with rows North (0), South (1) and the long name (2) in a small window of its own.
struct Window
{
    Window()
    {
        box = new CEditComboBox;
        box->setFixedWidth(200);
        auto *layout = new QVBoxLayout(&window);
        // Adding a widget to the layout makes it a child of window, which then deletes it; box and
        // other need no delete.
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(260, 200);
        window.move(40, 40);
        box->addItem(QStringLiteral("North"));
        box->addItem(QStringLiteral("South"));
        box->addItem(kLong);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Kept apart from the constructor so that a test can check the result with QVERIFY and stop.
    // Focus and pop-ups depend on an active window.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    CDropListView *list() const { return box->dropListView(); }
    // The list has to be open, since the row's rectangle is taken from its current layout.
    void clickRow(int row)
    {
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    QWidget window;
    CEditComboBox *box;
    QLineEdit *other = new QLineEdit;
};

} // namespace

class TestEditComboBox : public QObject
{
    Q_OBJECT
private slots:
    // The bundle is registered once, before the first test, and released after the last with the
    // same path.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }
    // Runs after every test, even a failed one, so a right-to-left direction cannot leak into the
    // next.
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void theFirstRowsLeaveNoChoice()
    {
        CEditComboBox box;
        QCOMPARE(box.lineEdit()->objectName(), QStringLiteral("lineEdit"));
        QVERIFY(box.lineEdit()->isReadOnly());
        QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        box.addItem(QStringLiteral("North"));
        box.addItem(QStringLiteral("South"));
        // A plain QComboBox picks the first row added to an empty box. This one stays at -1 with
        // an empty text until a row is chosen.
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.lineEdit()->text(), QString());
        box.setCurrentIndex(1);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("South"));
        // The list's own selection follows the index set on the box.
        QCOMPARE(box.dropListView()->currentSelection(), 1);
        box.setCurrentIndex(-1);
        QCOMPARE(box.lineEdit()->text(), QString());
    }

    void aReadOnlyTextIsElidedWithItsTooltip()
    {
        Window w;
        QVERIFY(w.ready());
        w.box->setCurrentIndex(2);
        const QString shown = w.box->lineEdit()->text();
        QVERIFY(shown != kLong);
        // U+2026 is the ellipsis that ends a shortened text; the full text moves to the tooltip.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QCOMPARE(w.box->lineEdit()->toolTip(), kLong);
        // The shortened text has to fit into the box width less 8 and the arrow button.
        const int room = w.box->width() - 8 - w.box->arrowButton()->width();
        QVERIFY(w.box->lineEdit()->fontMetrics().horizontalAdvance(shown) <= room);

        // A short row leaves no tooltip of the long one behind.
        w.box->setCurrentIndex(0);
        QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("North"));
        QCOMPARE(w.box->lineEdit()->toolTip(), QString());

        w.box->setCurrentIndex(2);
        // An editable field must hold the real row text, not the shortened form, or the user would
        // be editing the ellipsis.
        w.box->setEditable(true);
        QCOMPARE(w.box->lineEdit()->text(), kLong);
    }

    void aPressOnTheTextOpensTheList()
    {
        Window w;
        QVERIFY(w.ready());
        QTest::mouseClick(w.box->lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        // The list may appear a little after the click, so its visibility is polled.
        QTRY_VERIFY(w.list()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), w.list());
        w.clickRow(1);
        QCOMPARE(w.box->currentIndex(), 1);
        QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("South"));
        QVERIFY(!w.list()->isVisible());
    }

    // In both cases the list is closed after typing. Without content unique the row's text
    // returns; with it the typed text stays.
    void typedTextIsPutBackOnClosing_data()
    {
        QTest::addColumn<bool>("unique");
        QTest::newRow("row text back") << false;
        QTest::newRow("content unique") << true;
    }

    void typedTextIsPutBackOnClosing()
    {
        QFETCH(bool, unique);
        Window w;
        QVERIFY(w.ready());
        w.box->setEditable(true);
        w.box->setContentUnique(unique);
        w.box->setCurrentIndex(0);
        // Created after the row is set, so the text change made by setCurrentIndex is not counted.
        QSignalSpy edited(w.box, &QComboBox::editTextChanged);
        QTest::mouseClick(w.box->lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
        QTRY_VERIFY(w.list()->isVisible());
        // Puts the cursor at the end with nothing selected. The keys then append, giving Northx
        // and Northxy, whatever position the click left behind.
        w.box->lineEdit()->end(false);
        // Typing goes on while the list holds the keyboard.
        QTest::keyClick(w.list()->windowHandle(), Qt::Key_X);
        QTest::keyClick(w.list()->windowHandle(), Qt::Key_Y);
        QCOMPARE(edited.count(), 2);
        QCOMPARE(edited.at(1).at(0).toString(), QStringLiteral("Northxy"));
        QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("Northxy"));
        QTest::keyClick(w.list()->windowHandle(), Qt::Key_Tab);
        QVERIFY(!w.list()->isVisible());
        QCOMPARE(w.box->lineEdit()->text(), unique ? QStringLiteral("Northxy") : QStringLiteral("North"));
        // Typing leaves the chosen row alone: the index is 0 whether or not the text was put back.
        QCOMPARE(w.box->currentIndex(), 0);
    }

    void theClearButtonFollowsTheText()
    {
        Window w;
        QVERIFY(w.ready());
        w.box->setClearEnable(true);
        w.box->setEditable(true);
        // Text that was set without choosing a row leaves the index at -1.
        w.box->lineEdit()->setText(QStringLiteral("typed"));
        QCOMPARE(w.box->currentIndex(), -1);
        const QPoint arrow = w.box->arrowButton()->geometry().center();
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. Over the arrow the clear button takes the arrow's place; at (5, 5) the arrow
        // returns.
        QMouseEvent move(QEvent::MouseMove, arrow, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.box, &move);
        QVERIFY(w.box->clearButton()->isVisible());
        QVERIFY(!w.box->arrowButton()->isVisible());
        QMouseEvent away(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.box, &away);
        QVERIFY(!w.box->clearButton()->isVisible());
        QVERIFY(w.box->arrowButton()->isVisible());

        // With no row chosen, clearing changes nothing and the text stays.
        QSignalSpy changed(w.box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        w.box->clearButton()->click();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("typed"));

        w.box->setCurrentIndex(1);
        // click() works on an enabled button even while it is hidden, so no hover is needed first.
        // With row 1 chosen, clearing resets the index and empties the text.
        w.box->clearButton()->click();
        QCOMPARE(w.box->currentIndex(), -1);
        QCOMPARE(w.box->lineEdit()->text(), QString());
    }

    void theTextFollowsTheLayoutDirection()
    {
        Window w;
        QVERIFY(w.ready());
        w.box->setPlaceholder(QStringLiteral("Pick a site"));
        QCOMPARE(w.box->placeholder(), QStringLiteral("Pick a site"));
        // The direction changes while the box is shown, and its alignment has to follow without a
        // new box. The mask leaves out the vertical flags.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(w.box->lineEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(w.box->lineEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
};

QTEST_MAIN(TestEditComboBox)
#include "tst_editcombobox.moc"
