/*
 * Checks how a CEditLabelWidget switches between the add button, the line edit and the chip, of
 * which one is visible at a time. Strip shows the widget above a plain line edit and finds the
 * button and the edit inside it. Most tests click the button, type, end the input with Return,
 * Escape or a click elsewhere, and look at what is visible then. By default the text becomes a
 * chip; in signal mode showLabelWidget carries it out and the button comes back.
 */
#include "Button/DashedPushButton.h"
#include "Label/Label.h"
#include "fields/EditLabelWidget.h"
#include "fields/LabelWidget.h"
#include "widgets/LineEdit.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

struct Strip
{
    Strip()
    {
        tags = new CEditLabelWidget;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tags);
        layout->addWidget(other);
        window.resize(300, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        // findChild returns null when there is no such child. The constructor does not check;
        // ready() does.
        button = tags->findChild<CDashedPushButton *>();
        edit = tags->findChild<CLineEdit *>();
    }
    // Has to be verified before anything else in a test, because the tests use button and edit
    // without a null check of their own.
    bool ready() { return QTest::qWaitForWindowActive(&window) && button && edit; }
    // Works while the add button is showing, that is at the start, after a cancel or after signal
    // mode has handed the text over.
    void openEdit()
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QWidget window;
    CEditLabelWidget *tags;
    // A second place for the focus, so that a click can leave the edit. The layout gives it to
    // window, which deletes it.
    QLineEdit *other = new QLineEdit;
    CDashedPushButton *button = nullptr;
    CLineEdit *edit = nullptr;
};

} // namespace

class TestEditLabelWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void startsAsTheAddButton()
    {
        Strip s;
        QVERIFY(s.ready());
        QCOMPARE(s.button->text(), QStringLiteral("新增标签"));
        QVERIFY(s.button->isVisible());
        QVERIFY(!s.edit->isVisible());
        QVERIFY(!s.tags->getLabelWidget()->isVisible());
        auto *icon = s.button->findChild<CLabel *>(QStringLiteral("m_addBtnLabel"));
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSize(24, 24));
        QCOMPARE(s.button->height(), 24);
        // The widget is exactly as large as the part it shows: the button here, the chip after
        // Return.
        QCOMPARE(s.tags->size(), s.button->size());
        s.tags->setAddButtonText(QStringLiteral("Add"));
        QCOMPARE(s.button->text(), QStringLiteral("Add"));
    }

    void returnMakesAClosableChip()
    {
        Strip s;
        QVERIFY(s.ready());
        QSignalSpy shown(s.tags, &CEditLabelWidget::showLabelWidget);
        s.openEdit();
        QVERIFY(s.edit->isVisible());
        // Focus can arrive after the click has returned, so it is polled before the typing starts.
        QTRY_VERIFY(s.edit->hasFocus());
        QCOMPARE(s.edit->size(), s.button->size());
        QTest::keyClicks(s.edit, QStringLiteral("A"));
        QTest::keyClick(s.edit, Qt::Key_Return);
        CLabelWidget *chip = s.tags->getLabelWidget();
        QVERIFY(chip->isVisible());
        QCOMPARE(chip->labelContent(), QStringLiteral("A"));
        QCOMPARE(chip->labelTitle(), QString());
        QCOMPARE(chip->typeMode(), CLabelWidget::LabelWidgetClosable);
        QCOMPARE(s.tags->size(), chip->size());
        QVERIFY(!s.button->isVisible());
        QVERIFY(!s.edit->isVisible());
        // In the default mode the chip itself is the result and no signal is sent.
        QCOMPARE(shown.count(), 0);
    }

    void signalModeHandsTheTextOverAndComesBack()
    {
        Strip s;
        QVERIFY(s.ready());
        s.tags->setEditFinishSignalEnable(true);
        QSignalSpy shown(s.tags, &CEditLabelWidget::showLabelWidget);
        s.openEdit();
        QTest::keyClicks(s.edit, QStringLiteral("A"));
        QTest::keyClick(s.edit, Qt::Key_Return);
        // Exactly one signal is expected. Return hides the edit, which can also take its focus
        // away, and leaving the edit finishes the input too; the text must not be sent twice.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("A"));
        QVERIFY(s.button->isVisible());
        QVERIFY(!s.edit->isVisible());
        QVERIFY(!s.tags->getLabelWidget()->isVisible());
        s.openEdit();
        QVERIFY(s.edit->isVisible());
        // The edit opens empty: the text handed over before is not offered again.
        QCOMPARE(s.edit->text(), QString());
        QCOMPARE(shown.count(), 1);
    }

    // Covers both modes with both ways to cancel. The key travels as an int and is turned back
    // into Qt::Key in the test.
    void cancelsMakeNothing_data()
    {
        QTest::addColumn<bool>("signalMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::newRow("chip, Return on empty") << false << QString() << int(Qt::Key_Return);
        QTest::newRow("signal, Return on empty") << true << QString() << int(Qt::Key_Return);
        QTest::newRow("chip, Escape after typing") << false << QStringLiteral("A") << int(Qt::Key_Escape);
        QTest::newRow("signal, Escape after typing") << true << QStringLiteral("A") << int(Qt::Key_Escape);
    }

    void cancelsMakeNothing()
    {
        QFETCH(bool, signalMode);
        QFETCH(QString, typed);
        QFETCH(int, key);
        Strip s;
        QVERIFY(s.ready());
        s.tags->setEditFinishSignalEnable(signalMode);
        QSignalSpy shown(s.tags, &CEditLabelWidget::showLabelWidget);
        s.openEdit();
        // An empty string sends no keys, so Return then meets an empty edit and has to act as a
        // cancel.
        QTest::keyClicks(s.edit, typed);
        QTest::keyClick(s.edit, Qt::Key(key));
        QVERIFY(s.button->isVisible());
        QVERIFY(!s.edit->isVisible());
        QVERIFY(!s.tags->getLabelWidget()->isVisible());
        QCOMPARE(shown.count(), 0);
        s.openEdit();
        // The A typed before Escape must not turn up when the edit is opened again.
        QCOMPARE(s.edit->text(), QString());
    }

    void aClickElsewhereActsAsReturn_data()
    {
        QTest::addColumn<bool>("signalMode");
        QTest::newRow("chip") << false;
        QTest::newRow("signal") << true;
    }

    void aClickElsewhereActsAsReturn()
    {
        QFETCH(bool, signalMode);
        Strip s;
        QVERIFY(s.ready());
        s.tags->setEditFinishSignalEnable(signalMode);
        QSignalSpy shown(s.tags, &CEditLabelWidget::showLabelWidget);
        s.openEdit();
        // The edit must really hold the focus first; otherwise the click on other would not take
        // it away.
        QTRY_VERIFY(s.edit->hasFocus());
        QTest::keyClicks(s.edit, QStringLiteral("A"));
        QTest::mouseClick(s.other, Qt::LeftButton);
        QTRY_VERIFY(s.other->hasFocus());
        QVERIFY(!s.edit->isVisible());
        // Chip mode gives no signal, a visible chip and a hidden button. Signal mode gives one
        // signal, no chip and the button back.
        QCOMPARE(shown.count(), signalMode ? 1 : 0);
        QCOMPARE(s.tags->getLabelWidget()->isVisible(), !signalMode);
        QCOMPARE(s.button->isVisible(), signalMode);
        if (!signalMode)
            QCOMPARE(s.tags->getLabelWidget()->labelContent(), QStringLiteral("A"));
    }

    // Large is 28 high and medium 24. The button, the edit and the widget around them change
    // together.
    void largeHeight()
    {
        Strip s;
        QVERIFY(s.ready());
        s.tags->setHeightType(CEditLabelWidget::EditLabelWidgetLarge);
        QCOMPARE(s.button->height(), 28);
        QCOMPARE(s.tags->height(), 28);
        QCOMPARE(s.edit->height(), 28);
        // The value 7 is forced in by a cast and has no effect: the height set before, 28, stays.
        s.tags->setHeightType(CEditLabelWidget::EditLabelWidgetHeightType(7));
        QCOMPARE(s.button->height(), 28);
        s.tags->setHeightType(CEditLabelWidget::EditLabelWidgetMedium);
        QCOMPARE(s.tags->height(), 24);
    }
};

QTEST_MAIN(TestEditLabelWidget)
#include "tst_editlabelwidget.moc"
