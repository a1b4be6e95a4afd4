// Presses go through the window system, so an open pop-up holds the mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "fields/AdviseLineEdit.h"
#include "itemviews/DropListView.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Holds a suggestion field with four fixed rows and a second edit below it; both become children
// of the window through the layout, and the window deletes them.
struct Window
{
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(260, 200);
        window.move(40, 40);
        // The rows differ in how they meet a filter: two share a beginning, one does not, and the
        // empty one has no character to match.
        for (const char *row : {"Alpha", "Beta", "Alphabet", ""})
            edit->addItem(QString::fromLatin1(row));
        window.show();
        QApplication::setActiveWindow(&window);
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    CDropListView *popup() const { return edit->view(); }
    // Reads the model of the pop-up, which holds the rows left by the filter, while itemCount on
    // the edit counts all four.
    QStringList shownRows() const
    {
        QStringList rows;
        const QAbstractItemModel *model = popup()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    // Selects the old text first, so the typed keys replace it instead of being added to it.
    void type(const QString &text)
    {
        edit->lineEdit()->setFocus();
        edit->lineEdit()->selectAll();
        QTest::keyClicks(edit->lineEdit(), text);
    }

    QWidget window;
    CAdviseLineEdit *edit = new CAdviseLineEdit;
    QLineEdit *other = new QLineEdit;
};

} // namespace

class TestAdviseLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void theTypedTextFiltersTheSuggestions()
    {
        Window w;
        QVERIFY(w.ready());
        QCOMPARE(w.edit->itemCount(), 4);
        w.type(QStringLiteral("alp"));
        QTRY_VERIFY(w.popup()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), w.popup());
        // Case is ignored: "alp" finds "Alpha" and "Alphabet" and leaves out "Beta" and the empty
        // row.
        QCOMPARE(w.shownRows(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Alphabet")}));
        // The key goes to the open pop-up and still ends up in the edit. "alpx" matches no row, so
        // the list empties and closes within the same key press.
        QTest::keyClick(w.popup()->windowHandle(), Qt::Key_X);
        QCOMPARE(w.edit->text(), QStringLiteral("alpx"));
        QVERIFY(w.shownRows().isEmpty());
        QVERIFY(!w.popup()->isVisible());
    }

    void aFullStopMatchesAnyCharacter()
    {
        Window w;
        QVERIFY(w.ready());
        // The text is used as a pattern, not literally: none of the rows contains a full stop, yet
        // each row with at least one character matches. The empty row has none and stays out.
        w.type(QStringLiteral("."));
        QTRY_VERIFY(w.popup()->isVisible());
        QCOMPARE(w.shownRows(),
                 (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Alphabet")}));
    }

    void aChoiceIsPreselectedAtTheNextOpening()
    {
        Window w;
        QVERIFY(w.ready());
        w.type(QStringLiteral("alp"));
        QTRY_VERIFY(w.popup()->isVisible());
        // Row 1 of the filtered list is "Alphabet", although it is row 2 among the added items.
        const QRect row = w.popup()->visualRect(w.popup()->model()->index(1, 0));
        QTest::mouseClick(w.popup()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(w.edit->text(), QStringLiteral("Alphabet"));
        QTRY_VERIFY(!w.popup()->isVisible());
        // The chosen text becomes the new filter, and "Alpha" no longer matches it.
        QCOMPARE(w.shownRows(), QStringList{QStringLiteral("Alphabet")});

        QTest::mouseClick(w.edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QTRY_VERIFY(w.popup()->isVisible());
        // The index counts filtered rows: "Alphabet" is now the single row left, hence 0 and not
        // 2.
        QCOMPARE(w.edit->currentIndex(), 0);
        QCOMPARE(w.popup()->currentSelection(), 0);

        // Editing the text gives up the choice, so the index falls back to -1.
        QTest::keyClick(w.popup()->windowHandle(), Qt::Key_Backspace);
        QCOMPARE(w.edit->currentIndex(), -1);
    }
};

QTEST_MAIN(TestAdviseLineEdit)
#include "tst_adviselineedit.moc"
