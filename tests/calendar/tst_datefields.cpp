#include "DateEditTestSupport.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/SingleDateEdit.h"
#include "foundation/Initialization.h"

#include <QtGui/QHoverEvent>
#include <QtTest/QSignalSpy>

using namespace Tovalin;
using DateEditTest::innerEdit;

namespace {

void hover(QWidget *field, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(field, &event);
}

CIconPushButton *clearButton(QWidget *field)
{
    return field->findChild<CIconPushButton *>(QStringLiteral("clearButton"));
}

CIconPushButton *calendarButton(QWidget *field)
{
    return field->findChild<CIconPushButton *>(QStringLiteral("iconButton"));
}

} // namespace

class TestDateFields : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DateEditTest::pinTimeZone("UTC");
        InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
    }

    void placeholders()
    {
        SingleDateEdit single;
        RangeDateEdit range;
        QCOMPARE(innerEdit(single.DateEdit())->placeholderText(), QStringLiteral("请选择日期"));
        QCOMPARE(innerEdit(range.BeginDateEdit())->placeholderText(), QStringLiteral("开始日期"));
        QCOMPARE(innerEdit(range.EndDateEdit())->placeholderText(), QStringLiteral("结束日期"));
        QVERIFY(single.DateEdit()->isNullable());
        QCOMPARE(range.findChild<CLabel *>(QStringLiteral("connectLabel"))->text(), QStringLiteral("-"));
    }

    void placeholderChangeAppliesToLaterFields()
    {
        const QString before = SingleDateEdit::defaultPlaceholderText();
        SingleDateEdit earlier;
        SingleDateEdit::setDefaultPlaceholderText(QStringLiteral("Pick a day"));
        SingleDateEdit later;
        SingleDateEdit::setDefaultPlaceholderText(before);
        QCOMPARE(innerEdit(earlier.DateEdit())->placeholderText(), before);
        QCOMPARE(innerEdit(later.DateEdit())->placeholderText(), QStringLiteral("Pick a day"));
    }

    void clearButtonOnlyOverAFilledField()
    {
        SingleDateEdit field;
        field.DateEdit()->clearValue();
        hover(&field, QEvent::HoverEnter);
        QVERIFY(clearButton(&field)->isHidden());
        QVERIFY(!calendarButton(&field)->isHidden());
        hover(&field, QEvent::HoverLeave);
        field.SetDate(QDate(2019, 11, 14));
        hover(&field, QEvent::HoverEnter);
        QVERIFY(!clearButton(&field)->isHidden());
        QVERIFY(calendarButton(&field)->isHidden());
        hover(&field, QEvent::HoverLeave);
        QVERIFY(clearButton(&field)->isHidden());
        QVERIFY(!calendarButton(&field)->isHidden());
    }

    void rangeWithOneEditorFilledKeepsTheCalendarButton()
    {
        RangeDateEdit range;
        range.SetBeginDate(QDate(2019, 11, 14));
        range.EndDateEdit()->clearValue();
        hover(&range, QEvent::HoverEnter);
        QVERIFY(clearButton(&range)->isHidden());
        range.SetEndDate(QDate(2019, 11, 20));
        hover(&range, QEvent::HoverEnter);
        QVERIFY(!clearButton(&range)->isHidden());
    }

    void clearingEmptiesAndStaysWritable()
    {
        SingleDateEdit field;
        field.SetDate(QDate(2019, 11, 14));
        QSignalSpy cleared(&field, &SingleDateEdit::LineContentsClear);
        QTest::mouseClick(clearButton(&field), Qt::LeftButton);
        QCOMPARE(cleared.count(), 1);
        QVERIFY(field.IsDateEditEmpty());
        QCOMPARE(field.GetDate(), QDate());
        QVERIFY(!field.DateEdit()->isReadOnly());
        QCOMPARE(field.DateEdit()->objectName(), QStringLiteral("normalDateEdit"));

        RangeDateEdit range;
        range.SetBeginDate(QDate(2019, 11, 14));
        range.SetEndDate(QDate(2019, 11, 20));
        QSignalSpy rangeCleared(&range, &RangeDateEdit::LineContentsClear);
        QTest::mouseClick(clearButton(&range), Qt::LeftButton);
        QCOMPARE(rangeCleared.count(), 1);
        QVERIFY(range.IsBeginDateEditEmpty() && range.IsEndDateEditEmpty());
        QCOMPARE(range.GetBeginDate(), QDate());
        QVERIFY(!range.BeginDateEdit()->isReadOnly() && !range.EndDateEdit()->isReadOnly());
    }

    void clicksRaiseLineContentClicked()
    {
        SingleDateEdit field;
        QSignalSpy clicked(&field, &SingleDateEdit::LineContentClicked);
        QTest::mouseClick(calendarButton(&field), Qt::LeftButton);
        QTest::mousePress(innerEdit(field.DateEdit()), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
    }

    void deletedButtonsLeaveAPlainBox()
    {
        SingleDateEdit field;
        field.resize(200, 32);
        field.SetDate(QDate(2019, 11, 14));
        field.deleteClearBtn();
        QCOMPARE(field.IconPushButton(), nullptr);
        QCOMPARE(clearButton(&field), nullptr);
        const int width = field.DateEdit()->width();
        hover(&field, QEvent::HoverEnter);
        field.resize(300, 32);
        QCOMPARE(field.DateEdit()->width(), width);
    }

    void invalidDateShowsTheStoredDate()
    {
        SingleDateEdit field;
        field.SetDate(QDate(2019, 11, 14));
        field.SetDate(QDate());
        QCOMPARE(field.GetDate(), QDate(2019, 11, 14));
        QCOMPARE(innerEdit(field.DateEdit())->text(), QStringLiteral("2019/11/14"));
    }

    void checkInputDate()
    {
        RangeDateEdit range;
        range.SetBeginDate(QDate(2019, 11, 20));
        range.SetEndDate(QDate(2019, 11, 14));
        QSignalSpy changed(&range, &RangeDateEdit::DateChanged);
        QVERIFY(!range.CheckInputDate());
        QCOMPARE(changed.count(), 1);
        // The stored pair: the begin moved back, the end never went past it.
        QCOMPARE(changed.first().at(0).toDate(), QDate(2019, 11, 20));
        QCOMPARE(changed.first().at(1).toDate(), QDate::currentDate());
        QCOMPARE(range.GetBeginDate(), QDate(2019, 11, 20));

        range.BeginDateEdit()->clearValue();
        QVERIFY(range.CheckInputDate());
        range.SetBeginDate(QDate(2019, 11, 1));
        range.EndDateEdit()->clearValue();
        QVERIFY(!range.CheckInputDate());
    }

    void storedPairMovesOnlyForward()
    {
        RangeDateEdit range;
        QSignalSpy changed(&range, &RangeDateEdit::DateChanged);
        const QDate past = QDate::currentDate().addDays(-3);
        range.SetEndDate(past);
        range.SetBeginDate(past.addDays(1));
        QVERIFY(!range.CheckInputDate());
        QCOMPARE(changed.last().at(0).toDate(), past.addDays(1));
        QCOMPARE(changed.last().at(1).toDate(), QDate::currentDate());
    }

    void connectLabelCanBeBlank()
    {
        RangeDateEdit range;
        range.SetConnectLabelShow(false);
        auto *label = range.findChild<CLabel *>(QStringLiteral("connectLabel"));
        QCOMPARE(label->text(), QString());
        QCOMPARE(label->width(), 7);
    }

    void arrowsHopBetweenEditors()
    {
        RangeDateEdit range;
        range.resize(260, 32);
        range.SetBeginDate(QDate(2019, 11, 14));
        range.SetEndDate(QDate(2019, 11, 20));
        range.show();
        QVERIFY(QTest::qWaitForWindowExposed(&range));
        SeDateEdit *begin = range.BeginDateEdit();
        SeDateEdit *end = range.EndDateEdit();
        begin->setFocus();
        begin->SetCursorPosition(begin->text().size());
        QTest::keyClick(begin, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(end));
        QCOMPARE(end->CursorPosition(), 0);
        QTest::keyClick(end, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(begin));
        QCOMPARE(begin->CursorPosition(), begin->text().size());
    }

    void readOnlyRange()
    {
        RangeDateEdit range;
        range.SetDateReadOnly(true);
        QVERIFY(range.isReadOnly());
        QVERIFY(range.BeginDateEdit()->isReadOnly() && range.EndDateEdit()->isReadOnly());
    }
};

DATE_EDIT_TEST_MAIN(TestDateFields)
#include "tst_datefields.moc"
