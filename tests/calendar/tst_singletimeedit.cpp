#include "Button/IconPushButton.h"
#include "calendar/SeTimeEdit.h"
#include "calendar/SingleTimeEdit.h"
#include "calendar/SingleTimePopup.h"
#include "calendar/TimeListViewPopup.h"
#include "foundation/DropProperty.h"
#include "foundation/Initialization.h"
#include "itemviews/CustomStateListView.h"
#include "DateEditTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// A window holding one field, and a button where presses outside land.
struct Form
{
    QWidget window;
    CSingleTimeEdit *field = nullptr;
    QPushButton *below = nullptr;
    explicit Form(CSingleTimeEdit *made = nullptr)
    {
        window.setGeometry(20, 20, 240, 420);
        field = made ? made : new CSingleTimeEdit(&window);
        field->setParent(&window);
        field->setGeometry(10, 10, 200, 32);
        below = new QPushButton(&window);
        below->setGeometry(10, 370, 200, 40);
        window.show();
    }
    bool waitExposed() { return QTest::qWaitForWindowExposed(&window); }
};

void pressThroughPopup(QWidget *popup, QWidget *target, const QPoint &local)
{
    const QPoint at = popup->mapFromGlobal(target->mapToGlobal(local));
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickRow(QAbstractItemView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

QString text(CSingleTimeEdit *field)
{
    return DateEditTest::innerEdit(field->TimeEdit())->text();
}

} // namespace

class TestSingleTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DateEditTest::pinTimeZone("UTC"); }
    void init() { InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China)); }

    void builtWithATimeShowsIt()
    {
        CSingleTimeEdit field(QTime(9, 5, 7));
        QCOMPARE(field.GetTime(), QTime(9, 5, 7));
        QCOMPARE(text(&field), QStringLiteral("9:05:07"));
        QCOMPARE(field.alignment(), Qt::AlignLeft);
        QVERIFY(!field.popup());
    }

    void emptyFieldOpensAtMidnightWithNothingSelected()
    {
        Form form;
        QVERIFY(form.waitExposed());
        form.field->SetTime(QTime());
        QVERIFY(form.field->IsTimeLineEditIsEmpty());
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        CSingleTimePopup *popup = form.field->popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QVERIFY(popup->isWindow());
        QCOMPARE(popup->windowType(), Qt::Popup);
        QCOMPARE(popup->parentWidget(), form.field);
        QCOMPARE(popup->size(), QSize(256, 192));
        QCOMPARE(form.field->GetTime(), QTime(0, 0, 0));
        QVERIFY(!form.field->IsTimeLineEditIsEmpty());
        CTimeListViewPopup *lists = popup->GetTimeListView();
        for (CCustomStateListView *list : {lists->hourList(), lists->minuteList(), lists->secondList()}) {
            QVERIFY(!list->currentIndex().isValid());
            QCOMPARE(list->indexAt(QPoint(5, 5)).row(), 0);
        }
        // Below the field.
        const QPoint fieldBottom = form.field->mapToGlobal(QPoint(0, form.field->height() - 1));
        QCOMPARE(popup->pos(), fieldBottom + QPoint(0, CDropProperty::Instance().m_dropMargin));
    }

    void picksSetTheFieldAndKeepTheListsOpen()
    {
        Form form(new CSingleTimeEdit(QTime(10, 20, 30)));
        QVERIFY(form.waitExposed());
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        CSingleTimePopup *popup = form.field->popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        CTimeListViewPopup *lists = popup->GetTimeListView();
        QCOMPARE(lists->hourList()->currentIndex().row(), 10);
        QSignalSpy changed(form.field, &CTimeLineEdit::SingleTimeChange);
        clickRow(lists->minuteList(), 45);
        QCOMPARE(form.field->GetTime(), QTime(10, 45, 30));
        clickRow(lists->hourList(), 3);
        QCOMPARE(form.field->GetTime(), QTime(3, 45, 30));
        QCOMPARE(changed.count(), 2);
        QVERIFY(popup->isVisible());

        // A second click on the field leaves it open.
        pressThroughPopup(popup, form.field, QPoint(form.field->width() - 6, 6));
        QVERIFY(popup->isVisible());

        // A press on another widget closes it and changes nothing.
        pressThroughPopup(popup, form.below, QPoint(20, 20));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(form.field->GetTime(), QTime(3, 45, 30));
    }

    void fieldChangesMoveTheLists()
    {
        Form form(new CSingleTimeEdit(QTime(1, 2, 3)));
        QVERIFY(form.waitExposed());
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        CSingleTimePopup *popup = form.field->popup();
        form.field->SetTime(QTime(14, 2, 3));
        QCOMPARE(popup->GetTimeListView()->hourList()->currentIndex().row(), 14);
        QCOMPARE(form.field->GetTime(), QTime(14, 2, 3));
    }

    void reopeningKeepsThePopupAndPrimesIt()
    {
        Form form(new CSingleTimeEdit(QTime(6, 7, 8)));
        QVERIFY(form.waitExposed());
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        CSingleTimePopup *popup = form.field->popup();
        pressThroughPopup(popup, form.below, QPoint(20, 20));
        QTRY_VERIFY(!popup->isVisible());
        form.field->ClearContent();
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        QCOMPARE(form.field->popup(), popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(form.field->GetTime(), QTime(0, 0, 0));
        QVERIFY(!popup->GetTimeListView()->hourList()->currentIndex().isValid());
    }

    void typingGoesOnWhileOpen()
    {
        Form form(new CSingleTimeEdit(QTime(6, 7, 8)));
        QVERIFY(form.waitExposed());
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        CSingleTimePopup *popup = form.field->popup();
        QLineEdit *line = DateEditTest::innerEdit(form.field->TimeEdit());
        pressThroughPopup(popup, line, QPoint(2, line->height() / 2));
        QVERIFY(popup->isVisible());
        QVERIFY(form.field->TimeEdit()->hasFocus());
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(popup, &up);
        QCOMPARE(form.field->GetTime(), QTime(7, 7, 8));
    }
};

DATE_EDIT_TEST_MAIN(TestSingleTimeEdit)
#include "tst_singletimeedit.moc"
