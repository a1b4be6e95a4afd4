#include "Button/IconPushButton.h"
#include "calendar/SeDateTimeEdit.h"
#include "calendar/SingleDateTimeEdit.h"
#include "foundation/Initialization.h"
#include "DateEditTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

struct Form : DateEditTest::FieldForm<SingleDateTimeEdit>
{
    Form()
        : FieldForm(220)
    {
    }
};

QLineEdit *line(SingleDateTimeEdit *field)
{
    return DateEditTest::innerEdit(field->DateTimeEdit());
}

const QDateTime kNoon(QDate(2019, 3, 15), QTime(12, 30, 45));

} // namespace

class TestSingleDateTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DateEditTest::pinTimeZone("UTC"); }
    void init() { InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China)); }

    void buildsTheFrame()
    {
        Form form;
        SingleDateTimeEdit *field = form.field;
        QCOMPARE(field->IconPushButton()->objectName(), QStringLiteral("iconButton"));
        QVERIFY(field->findChild<CIconPushButton *>(QStringLiteral("clearButton"))->isHidden());
        QVERIFY(field->isReadOnly());
        QVERIFY(field->DateTimeEdit()->isNullable());
        QCOMPARE(field->DateTimeEdit()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(line(field)->placeholderText(), QStringLiteral("请选择日期时间"));
        QCOMPARE(field->DateTimeEdit()->width(), 220 - 16 - field->IconPushButton()->width());
    }

    void setDateTimeShowsTheLocaleText()
    {
        Form form;
        QSignalSpy changed(form.field, &SingleDateTimeEdit::SingleDateTimeChange);
        form.field->SetDateTime(kNoon);
        QCOMPARE(line(form.field)->text(), QStringLiteral("2019/3/15 12:30:45"));
        QCOMPARE(form.field->GetDateTime(), kNoon);
        QCOMPARE(form.field->GetDate(), kNoon.date());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!form.field->CurTimeIsEmpty());
    }

    void clearedFieldReturnsNull()
    {
        Form form;
        form.field->SetDateTime(kNoon);
        QSignalSpy cleared(form.field, &SingleDateTimeEdit::LineContentsClear);
        form.field->ClearContent();
        QVERIFY(form.field->GetDateTime().isNull());
        QVERIFY(form.field->GetDate().isNull());
        QVERIFY(form.field->CurTimeIsEmpty());
        QCOMPARE(cleared.count(), 1);
        QVERIFY(!form.field->DateTimeEdit()->isReadOnly());
    }

    void invalidDateTimeShowsTheStoredValue()
    {
        Form form;
        form.field->SetDateTime(kNoon);
        form.field->SetDateTime(QDateTime());
        QCOMPARE(line(form.field)->text(), QStringLiteral("2019/3/15 12:30:45"));
        QVERIFY(!form.field->CurTimeIsEmpty());
        QCOMPARE(form.field->GetDateTime(), kNoon);
    }

    void invalidDateEmptiesTheField()
    {
        Form form;
        form.field->SetDateTime(kNoon);
        form.field->SetDate(QDate());
        QVERIFY(form.field->CurTimeIsEmpty());
        QVERIFY(form.field->GetDateTime().isNull());
        QCOMPARE(line(form.field)->placeholderText(), QStringLiteral("请选择日期时间"));
    }

    void emptiedBeforeShowingStaysEmpty()
    {
        QWidget window;
        auto *field = new SingleDateTimeEdit(&window);
        field->SetDate(QDate());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(line(field)->text().isEmpty());
        QVERIFY(field->GetDateTime().isNull());
    }

    void dateAndTimeSettersKeepTheOtherHalf()
    {
        Form form;
        form.field->SetDateTime(kNoon);
        form.field->SetDate(QDate(2020, 1, 2));
        QCOMPARE(form.field->GetDateTime(), QDateTime(QDate(2020, 1, 2), kNoon.time()));
        form.field->SetTime(QTime(8, 9, 10));
        QCOMPARE(form.field->GetDateTime(), QDateTime(QDate(2020, 1, 2), QTime(8, 9, 10)));
    }

    void hoverSwapsButtonsOnlyWhenFilled_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("empty") << false;
        QTest::newRow("filled") << true;
    }

    void hoverSwapsButtonsOnlyWhenFilled()
    {
        QFETCH(bool, filled);
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        if (filled)
            form.field->SetDateTime(kNoon);
        else
            form.field->ClearContent();
        auto *clear = form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"));
        DateEditTest::hover(form.field, QEvent::HoverEnter);
        QCOMPARE(clear->isVisible(), filled);
        DateEditTest::hover(form.field, QEvent::HoverLeave);
        QVERIFY(!clear->isVisible());
        QVERIFY(form.field->IconPushButton()->isVisible());
    }

    void clearButtonEmptiesTheField()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        form.field->SetDateTime(kNoon);
        QStringList order;
        connect(form.field->DateTimeEdit(), &SeDateTimeEdit::DateEditCleared, this, [&order] { order << "editor"; });
        connect(form.field, &SingleDateTimeEdit::LineContentsClear, this, [&order] { order << "field"; });
        DateEditTest::hover(form.field, QEvent::HoverEnter);
        QTest::mouseClick(form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton")), Qt::LeftButton);
        QCOMPARE(order, QStringList({"editor", "field"}));
        QVERIFY(form.field->CurTimeIsEmpty());
    }

    void clicksRaiseTheContentClick()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QSignalSpy clicked(form.field, &SingleDateTimeEdit::LineContentClicked);
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        QTest::mouseClick(line(form.field), Qt::LeftButton);
        QTest::mousePress(form.field, Qt::LeftButton, Qt::NoModifier, QPoint(form.field->width() - 2, 2));
        QCOMPARE(clicked.count(), 3);
    }

    void deletedButtonsLetTheEditorFillTheFrame()
    {
        Form form;
        form.field->deleteClearBtn();
        QVERIFY(!form.field->IconPushButton());
        QVERIFY(!form.field->findChild<CIconPushButton *>());
        form.field->resize(300, 32);
        QCOMPARE(form.field->DateTimeEdit()->width(), 300 - 16);
    }

    void placeholderForLaterFields()
    {
        const QString old = SingleDateTimeEdit::defaultPlaceholderText();
        // A slot too, so a host can wire it.
        QVERIFY(SingleDateTimeEdit::staticMetaObject.indexOfSlot("setDefaultPlaceholderText(QString)") >= 0);
        SingleDateTimeEdit::setDefaultPlaceholderText(QStringLiteral("when"));
        SingleDateTimeEdit field;
        QCOMPARE(line(&field)->placeholderText(), QStringLiteral("when"));
        SingleDateTimeEdit::setDefaultPlaceholderText(old);
    }
};

DATE_EDIT_TEST_MAIN(TestSingleDateTimeEdit)
#include "tst_singledatetimeedit.moc"
