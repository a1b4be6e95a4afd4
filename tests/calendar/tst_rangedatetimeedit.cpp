#include "Button/PrimaryButton.h"
#include "calendar/BeginEndCalendarTimePopup.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/RangeDateTimeCalendarEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "dialogs/InfoDlg.h"
#include "foundation/DropProperty.h"
#include "widgets/TextBrowser.h"
#include "CalendarTestSupport.h"
#include "RangeFieldTestSupport.h"

#include <QtTest/QtTest>

using namespace Tovalin;
using namespace CalendarTest;
using namespace RangeFieldTest;

namespace {

CInfoDlg *visibleTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<CInfoDlg *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

const QDateTime kMin(QDate(2019, 3, 1), QTime(8, 0, 0));
const QDateTime kMax(QDate(2019, 3, 31), QTime(18, 0, 0));

} // namespace

class TestRangeDateTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinFieldSetting();
    }

    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<CInfoDlg *>(window))
                dialog->hide();
        }
    }

    void startsOnNowInBothEditors()
    {
        CRangeDateTimeEdit field;
        QDateTime begin;
        QDateTime end;
        field.GetDateTimeRange(begin, end);
        QVERIFY(qAbs(begin.secsTo(QDateTime::currentDateTime())) <= 2);
        QCOMPARE(end, begin);
        QVERIFY(!field.GetPopup());
        QSignalSpy firstDay(&field, &CRangeDateTimeEdit::SignalUpdateFirstDayOfWeek);
        field.SetFirstDayOfWeek(Qt::Monday);
        QCOMPARE(firstDay.count(), 1);
        QVERIFY(!field.GetPopup());
    }

    void setDateTimeRangeEmitsEveryTime()
    {
        CRangeDateTimeEdit field;
        QSignalSpy changed(&field, &CRangeDateTimeEdit::SignalDateTimeChanged);
        field.SetDateTimeRange(kMin, kMax);
        field.SetDateTimeRange(kMin, kMax);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toDateTime(), kMin);
        QCOMPARE(changed.at(1).at(1).toDateTime(), kMax);
        QCOMPARE(field.GetBeginDateTime(), kMin);
        QCOMPARE(field.GetEndDateTime(), kMax);
    }

    void rangeOutsideLimitsIsRefused_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("begin a second early") << kMin.addSecs(-1) << kMax;
        QTest::newRow("end a second late") << kMin << kMax.addSecs(1);
    }
    void rangeOutsideLimitsIsRefused()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QWidget window;
        window.setGeometry(20, 20, 420, 200);
        auto *field = new CRangeDateTimeEdit(&window);
        field->setGeometry(10, 10, 380, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDateTime min = kMin;
        QDateTime max = kMax;
        field->SetMinMaxTime(min, max);
        const QString text = field->text();
        const QDateTime shownBegin = field->GetBeginDateTime();
        QSignalSpy notByCalendar(field, &CRangeDateTimeEdit::SignalSetDateTimeNotByCalendar);
        QSignalSpy changed(field, &CRangeDateTimeEdit::SignalDateTimeChanged);
        field->SetDateTimeRangeShow(begin, end);
        CInfoDlg *tip = visibleTip();
        QVERIFY(tip);
        QCOMPARE(tip->findChild<CTextBrowser *>(QStringLiteral("m_pLabelPath"))->toPlainText(),
                 QStringLiteral("Selected Time Out of Range."));
        QCOMPARE(field->text(), text);
        QCOMPARE(field->GetBeginDateTime(), shownBegin);
        QCOMPARE(notByCalendar.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void showRangeSetsTextAndReportsNewPair()
    {
        CRangeDateTimeEdit field;
        QDateTime min = kMin;
        QDateTime max = kMax;
        field.SetMinMaxTime(min, max);
        const QDateTime editorBegin = field.GetBeginDateTime();
        QSignalSpy notByCalendar(&field, &CRangeDateTimeEdit::SignalSetDateTimeNotByCalendar);
        field.SetDateTimeRangeShow(kMin, kMax);
        QVERIFY(!visibleTip());
        const QString format = field.BeginDateTimeEdit()->displayFormat();
        QCOMPARE(field.text(), kMin.toString(format) + QStringLiteral("-") + kMax.toString(format));
        QCOMPARE(notByCalendar.count(), 1);
        QCOMPARE(notByCalendar.at(0).at(0).toDateTime(), kMin);
        QCOMPARE(notByCalendar.at(0).at(1).toDateTime(), kMax);
        // The editors keep their values.
        QCOMPARE(field.GetBeginDateTime(), editorBegin);

        field.setText(QString());
        field.SetDateTimeRangeShow(kMin, kMax);
        QCOMPARE(field.text(), kMin.toString(format) + QStringLiteral("-") + kMax.toString(format));
        QCOMPARE(notByCalendar.count(), 1);
    }

    void typedRangeIsReadButNotReported()
    {
        CRangeDateTimeEdit field;
        field.SetDateTimeRange(kMin, kMax);
        QSignalSpy changed(&field, &CRangeDateTimeEdit::SignalDateTimeChanged);
        QSignalSpy baseChanged(&field, &RangeDateTimeEdit::DateTimeChanged);
        field.EndDateTimeEdit()->setDateTime(kMax.addDays(-1));
        QDateTime begin;
        QDateTime end;
        field.GetDateTimeRange(begin, end);
        QCOMPARE(begin, kMin);
        QCOMPARE(end, kMax.addDays(-1));
        QCOMPARE(changed.count(), 0);
        QVERIFY(baseChanged.count() >= 1);
    }

    void confirmTakesRange()
    {
        Form<CRangeDateTimeEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateTimeRange(kMin, kMax);
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->GetBeginCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), kMin.date());
        QCOMPARE(popup->GetEndCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), kMax.date());
        clickDay(popup->GetBeginCalendarWidget(), QDate(2019, 3, 5));
        clickDay(popup->GetEndCalendarWidget(), QDate(2019, 3, 25));
        QSignalSpy changed(form.field, &CRangeDateTimeEdit::SignalDateTimeChanged);
        QSignalSpy finished(form.field, &CRangeDateTimeEdit::SignalDateSelFinished);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDateTime().date(), QDate(2019, 3, 5));
        QCOMPARE(changed.at(0).at(1).toDateTime().date(), QDate(2019, 3, 25));
        QCOMPARE(form.field->GetBeginDateTime().date(), QDate(2019, 3, 5));
        QCOMPARE(form.field->GetEndDateTime().date(), QDate(2019, 3, 25));
    }

    void pressOutsideRestoresReversedRange()
    {
        Form<CRangeDateTimeEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateTimeRange(kMin, kMax);
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        form.field->BeginDateTimeEdit()->setDateTime(kMax.addDays(1));
        QCOMPARE(form.field->GetBeginDateTime(), kMax.addDays(1));
        clickThroughPopup(popup, form.below, QPoint(20, 20));
        QVERIFY(!popup->isVisible());
        QCOMPARE(form.field->GetBeginDateTime(), kMin);
        QCOMPARE(form.field->GetEndDateTime(), kMax);
        QCOMPARE(popup->GetBeginCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), kMin.date());
    }

    void leftAtEndEditorStartHopsBack()
    {
        Form<CRangeDateTimeEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateTimeRange(kMin, kMax);
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        SeDateTimeEdit *begin = form.field->BeginDateTimeEdit();
        SeDateTimeEdit *end = form.field->EndDateTimeEdit();
        hopBackFromEnd(popup, begin, end);
    }
};

QTEST_MAIN(TestRangeDateTimeEdit)
#include "tst_rangedatetimeedit.moc"
