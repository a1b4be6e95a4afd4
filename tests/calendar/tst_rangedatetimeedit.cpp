#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "calendar/RangeDateTimeEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "foundation/Initialization.h"
#include "DateEditTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

struct Form
{
    QWidget window;
    RangeDateTimeEdit *field = nullptr;
    Form()
    {
        window.resize(420, 60);
        field = new RangeDateTimeEdit(&window);
        field->setGeometry(10, 10, 400, 32);
        window.show();
    }
};

QLineEdit *line(SeDateTimeEdit *editor)
{
    return DateEditTest::innerEdit(editor);
}

void hover(QWidget *widget, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(widget, &event);
}

QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2021, 6, day), QTime(hour, 0, 0));
}

} // namespace

class TestRangeDateTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DateEditTest::pinTimeZone("UTC"); }
    void init() { InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China)); }

    void newRangeShowsNowInBothEditors()
    {
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        RangeDateTimeEdit field;
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        for (SeDateTimeEdit *editor : {field.BeginDateTimeEdit(), field.EndDateTimeEdit()}) {
            QVERIFY(!editor->isEmpty());
            QVERIFY(editor->isNullable());
            QCOMPARE(editor->alignment(), Qt::AlignCenter);
            QVERIFY(editor->dateTime() >= before && editor->dateTime() <= after);
        }
        QCOMPARE(field.findChild<CLabel *>(QStringLiteral("connectLabel"))->text(), QStringLiteral("-"));
        QCOMPARE(field.focusPolicy(), Qt::NoFocus);
        QVERIFY(field.isReadOnly());
    }

    void placeholders()
    {
        RangeDateTimeEdit field;
        field.ClearContent();
        QCOMPARE(line(field.BeginDateTimeEdit())->placeholderText(), QStringLiteral("开始时间"));
        QCOMPARE(line(field.EndDateTimeEdit())->placeholderText(), QStringLiteral("结束时间"));
        QVERIFY(field.IsBeginDateTimeEditEmpty());
        QVERIFY(field.IsEndDateTimeEditEmpty());
        QVERIFY(field.GetBeginDateTime().isNull());

        RangeDateTimeEdit::setDefaultPlaceholderText(QStringLiteral("from"), QStringLiteral("to"));
        RangeDateTimeEdit later;
        QCOMPARE(line(later.BeginDateTimeEdit())->placeholderText(), QStringLiteral("from"));
        QCOMPARE(line(later.EndDateTimeEdit())->placeholderText(), QStringLiteral("to"));
        RangeDateTimeEdit::setDefaultPlaceholderText(QStringLiteral("开始时间"), QStringLiteral("结束时间"));
    }

    void reversedRangeReemitsTheStoredPairOnce()
    {
        RangeDateTimeEdit field;
        // Both lie before the time of construction: the begin goes first.
        field.SetBeginDateTime(at(10, 8));
        field.SetEndDateTime(at(20, 10));
        QVERIFY(field.CheckInputDate());

        // After the stored end: shown and reported, but not stored.
        QSignalSpy changed(&field, &RangeDateTimeEdit::DateTimeChanged);
        field.SetBeginDateTime(at(25, 9));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst(), QVariantList({at(25, 9), at(20, 10)}));
        QVERIFY(!field.CheckInputDate());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst(), QVariantList({at(10, 8), at(20, 10)}));
    }

    void storedPairMovesWithAcceptedEdits_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("ordered");
        QTest::newRow("ordered") << at(3, 1) << at(4, 2) << true;
        QTest::newRow("same") << at(3, 1) << at(3, 1) << true;
        QTest::newRow("reversed by one hour") << at(3, 2) << at(3, 1) << false;
    }

    void storedPairMovesWithAcceptedEdits()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(bool, ordered);
        RangeDateTimeEdit field;
        field.SetBeginDateTime(at(1, 0));
        field.SetEndDateTime(at(2, 0));
        field.SetBeginDateTime(begin);
        field.SetEndDateTime(end);
        QSignalSpy changed(&field, &RangeDateTimeEdit::DateTimeChanged);
        QCOMPARE(field.CheckInputDate(), ordered);
        QCOMPARE(changed.count(), ordered ? 0 : 1);
        QCOMPARE(field.GetBeginDateTime(), begin);
        QCOMPARE(field.GetEndDateTime(), end);
    }

    void invalidValueShowsTheStoredOne()
    {
        RangeDateTimeEdit field;
        field.SetBeginDateTime(at(5, 5));
        field.SetBeginDateTime(QDateTime());
        QVERIFY(!field.IsBeginDateTimeEditEmpty());
        QCOMPARE(field.GetBeginDateTime(), at(5, 5));
        QCOMPARE(line(field.BeginDateTimeEdit())->text(), QStringLiteral("2021/6/5 5:00:00"));
    }

    void hoverNeedsBothEditorsFilled_data()
    {
        QTest::addColumn<bool>("clearEnd");
        QTest::newRow("both filled") << false;
        QTest::newRow("end empty") << true;
    }

    void hoverNeedsBothEditorsFilled()
    {
        QFETCH(bool, clearEnd);
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        if (clearEnd)
            form.field->EndDateTimeEdit()->clearValue();
        auto *clear = form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"));
        hover(form.field, QEvent::HoverEnter);
        QCOMPARE(clear->isVisible(), !clearEnd);
        hover(form.field, QEvent::HoverLeave);
        QVERIFY(!clear->isVisible());
    }

    void clearButtonEmptiesBoth()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QSignalSpy cleared(form.field, &RangeDateTimeEdit::LineContentsClear);
        hover(form.field, QEvent::HoverEnter);
        QTest::mouseClick(form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton")), Qt::LeftButton);
        QCOMPARE(cleared.count(), 1);
        QVERIFY(form.field->IsBeginDateTimeEditEmpty());
        QVERIFY(form.field->IsEndDateTimeEditEmpty());
        QVERIFY(!form.field->BeginDateTimeEdit()->isReadOnly());
    }

    void arrowsHopBetweenTheEditors()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        SeDateTimeEdit *begin = form.field->BeginDateTimeEdit();
        SeDateTimeEdit *end = form.field->EndDateTimeEdit();
        end->setFocus();
        end->SetCursorPosition(0);
        QTest::keyClick(end, Qt::Key_Left);
        QVERIFY(begin->hasFocus());
        QCOMPARE(begin->CursorPosition(), begin->text().size());
        QTest::keyClick(begin, Qt::Key_Right);
        QVERIFY(end->hasFocus());
        QCOMPARE(end->CursorPosition(), 0);
    }

    void clicksAndReadOnly()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QSignalSpy clicked(form.field, &RangeDateTimeEdit::LineContentClicked);
        QTest::mouseClick(line(form.field->BeginDateTimeEdit()), Qt::LeftButton);
        QTest::mouseClick(line(form.field->EndDateTimeEdit()), Qt::LeftButton);
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 3);

        form.field->SetDateReadOnly(true);
        QVERIFY(form.field->BeginDateTimeEdit()->isReadOnly());
        QVERIFY(form.field->EndDateTimeEdit()->isReadOnly());
        form.field->SetConnectLabelShow(false);
        QVERIFY(form.field->findChild<CLabel *>(QStringLiteral("connectLabel"))->text().isEmpty());
    }

    void resizeFitsThePartsToTheHeight()
    {
        Form form;
        form.field->resize(400, 28);
        const int height = form.field->height() - 2;
        QCOMPARE(form.field->BeginDateTimeEdit()->maximumHeight(), height);
        QCOMPARE(form.field->EndDateTimeEdit()->minimumHeight(), height);
        QCOMPARE(form.field->findChild<CLabel *>(QStringLiteral("connectLabel"))->maximumHeight(), height);
        form.field->deleteClearBtn();
        QVERIFY(!form.field->IconPushButton());
    }
};

DATE_EDIT_TEST_MAIN(TestRangeDateTimeEdit)
#include "tst_rangedatetimeedit.moc"
