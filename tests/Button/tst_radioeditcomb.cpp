#include "Button/RadioButton.h"
#include "Button/RadioEditComb.h"
#include "Label/Label.h"
#include "widgets/ToolTip.h"
#include "widgets/ValidateLineEdit.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Tovalin;

namespace {
struct Parts
{
    explicit Parts(CRadioEditComb &comb)
        : radio(comb.findChild<CRadioButton *>())
        , edit(comb.findChild<CValidateLineEdit *>())
        , label(comb.findChild<CLabel *>())
    {
    }
    CRadioButton *radio;
    CValidateLineEdit *edit;
    CLabel *label;
};
} // namespace

class TestRadioEditComb : public QObject
{
    Q_OBJECT

private slots:
    void allPartsUntilAnOptionIsSet();
    void showOptionGivesMinimumWidth_data();
    void showOptionGivesMinimumWidth();
    void marginsAndFixedSize();
    void typingUpdatesEveryPart();
    void radioClickReportsButHostSelects();
    void selectionRestylesByObjectName();
    void labelPressOnlyInLabelMode();
    void focusGoesToShownPart();
    void tooltipAtLineEdit();
};

void TestRadioEditComb::allPartsUntilAnOptionIsSet()
{
    CRadioEditComb comb(QStringLiteral("Template"), nullptr);
    Parts parts(comb);
    QVERIFY(parts.radio && parts.edit && parts.label);
    comb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comb));
    QVERIFY(parts.radio->isVisible() && parts.edit->isVisible() && parts.label->isVisible());
    comb.SetShowOption(CRadioEditComb::ShowNone);
    QVERIFY(parts.radio->isVisible() && parts.edit->isVisible() && parts.label->isVisible());
    QCOMPARE(parts.radio->text(), QStringLiteral("Template"));
    QCOMPARE(parts.edit->text(), QStringLiteral("Template"));
    QCOMPARE(parts.label->text(), QStringLiteral("Template"));
    QCOMPARE(comb.GetId(), -1);
}

void TestRadioEditComb::showOptionGivesMinimumWidth_data()
{
    QTest::addColumn<int>("option");
    QTest::newRow("radio") << 1;
    QTest::newRow("edit") << 2;
    QTest::newRow("label") << 3;
}

void TestRadioEditComb::showOptionGivesMinimumWidth()
{
    QFETCH(int, option);
    CRadioEditComb comb;
    comb.resize(300, 32);
    comb.SetShowOption(static_cast<CRadioEditComb::ShowOption>(option));
    Parts parts(comb);
    QWidget *all[] = {parts.radio, parts.edit, parts.label};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(!all[i]->isHidden(), i + 1 == option);
    QCOMPARE(all[option - 1]->minimumWidth(), 290);
    QCOMPARE(int(comb.GetShowOption()), option);
}

void TestRadioEditComb::marginsAndFixedSize()
{
    CRadioEditComb comb(QStringLiteral("A"), nullptr, 10, 20);
    comb.resize(300, 32);
    comb.SetShowOption(CRadioEditComb::ShowEdit);
    Parts parts(comb);
    QCOMPARE(parts.edit->minimumWidth(), 270);
    comb.SetLRMargins(0, 0);
    QCOMPARE(parts.edit->minimumWidth(), 300);
    comb.SetSubWidgetFixedSize(QSize(200, 28));
    QCOMPARE(comb.size(), QSize(200, 28));
    QCOMPARE(parts.label->size(), QSize(200, 28));
    QCOMPARE(parts.radio->maximumWidth(), 200);
}

void TestRadioEditComb::typingUpdatesEveryPart()
{
    CRadioEditComb comb(QStringLiteral("Old"), nullptr);
    comb.SetShowOption(CRadioEditComb::ShowEdit);
    comb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comb));
    Parts parts(comb);
    parts.edit->setFocus();
    parts.edit->selectAll();
    QTest::keyClicks(parts.edit, QStringLiteral("Night"));
    QCOMPARE(comb.GetText(), QStringLiteral("Night"));
    QCOMPARE(parts.label->text(), QStringLiteral("Night"));
    QCOMPARE(parts.radio->text(), QStringLiteral("Night"));
    QSignalSpy finished(&comb, &CRadioEditComb::SignalEditingFinished);
    QTest::keyClick(parts.edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(comb.GetText(), QStringLiteral("Night"));
    comb.SetMaxLength(3);
    QCOMPARE(parts.edit->maxLength(), 3);
}

void TestRadioEditComb::radioClickReportsButHostSelects()
{
    CRadioEditComb comb(QStringLiteral("Choice"), nullptr);
    comb.SetId(7);
    comb.SetShowOption(CRadioEditComb::ShowRadio);
    comb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comb));
    Parts parts(comb);
    QSignalSpy selected(&comb, &CRadioEditComb::SignalSelected);
    QTest::mouseClick(parts.radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, parts.radio->height() / 2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 7);
    QVERIFY(parts.radio->isChecked());
    QVERIFY(!comb.IsSelected());
    comb.SetSelected(true, false);
    QVERIFY(comb.IsSelected());
    // The host can take the selection back.
    comb.SetSelected(false, false);
    QVERIFY(!parts.radio->isChecked());
}

void TestRadioEditComb::selectionRestylesByObjectName()
{
    CRadioEditComb comb;
    comb.setStyleSheet(QStringLiteral("#SelectRadioEditComb{background:#ff0000;}"));
    comb.SetSelected(true, true);
    QCOMPARE(comb.objectName(), QStringLiteral("SelectRadioEditComb"));
    comb.SetSelected(false, true);
    QCOMPARE(comb.objectName(), QStringLiteral("RadioEditComb"));
    comb.setObjectName(QStringLiteral("Mine"));
    comb.SetSelected(true, false);
    QCOMPARE(comb.objectName(), QStringLiteral("Mine"));
}

void TestRadioEditComb::labelPressOnlyInLabelMode()
{
    CRadioEditComb comb(QStringLiteral("Label"), nullptr);
    comb.resize(300, 32);
    comb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comb));
    QSignalSpy pressed(&comb, &CRadioEditComb::SignalMousePressLabel);
    QTest::mouseClick(&comb, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(pressed.count(), 0);
    comb.SetShowOption(CRadioEditComb::ShowLabel);
    QTest::mouseClick(&comb, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(pressed.count(), 1);
    Parts parts(comb);
    QTest::mouseClick(parts.label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pressed.count(), 2);
}

void TestRadioEditComb::focusGoesToShownPart()
{
    CRadioEditComb comb(QStringLiteral("Focus"), nullptr);
    comb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comb));
    comb.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&comb));
    Parts parts(comb);
    QSignalSpy selected(&comb, &CRadioEditComb::SignalSelected);
    comb.SetShowOption(CRadioEditComb::ShowEdit);
    comb.SetFocus();
    QTRY_VERIFY(parts.edit->hasFocus());
    // Taking focus in the line edit selects the choice too.
    QCOMPARE(selected.count(), 1);
}

void TestRadioEditComb::tooltipAtLineEdit()
{
    CRadioEditComb comb(QStringLiteral("Tip"), nullptr);
    comb.SetShowOption(CRadioEditComb::ShowEdit);
    comb.move(200, 200);
    comb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comb));
    comb.ShowTooltip(QStringLiteral("Name in use"));
    QTRY_VERIFY(CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), QStringLiteral("Name in use"));
    CToolTip::hideTipImmediately();
}

QTEST_MAIN(TestRadioEditComb)
#include "tst_radioeditcomb.moc"
