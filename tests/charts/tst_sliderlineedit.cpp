/*
 * Drives a frame that couples a slider with a line edit and checks that the two stay in step. Form
 * builds the frame and looks up both children by object name, so the tests can act on either side
 * and read the other. Changes made through the edit or through SetValue() must reach the slider
 * without its valueChanged signal, while changes made on the slider must appear in the edit.
 */
#include "charts/Slider.h"
#include "charts/SliderLineEdit.h"
#include "widgets/LineEdit.h"

#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

struct Form
{
    // findChild() gives null when name or type does not match. form() checks both pointers, and
    // the other tests use them unchecked. The children belong to the frame, so nothing is deleted
    // here.
    Form()
    {
        slider = frame.findChild<CSlider *>(QStringLiteral("horizontalSlider"));
        edit = frame.findChild<CLineEdit *>(QStringLiteral("lineEdit"));
    }
    CSliderLineEdit frame;
    CSlider *slider;
    CLineEdit *edit;
};

} // namespace

class TestSliderLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void form()
    {
        Form f;
        QVERIFY(f.slider);
        QVERIFY(f.edit);
        QCOMPARE(f.frame.objectName(), QStringLiteral("UiSliderLineEditClass"));
        QCOMPARE(f.frame.size(), QSize(256, 24));
        QCOMPARE(f.slider->orientation(), Qt::Horizontal);
        QCOMPARE(f.slider->minimumSize(), QSize(22, 22));
        QCOMPARE(f.edit->minimumWidth(), 35);
        QCOMPARE(f.edit->maximumWidth(), 35);
        QCOMPARE(f.edit->text(), QStringLiteral("0"));
        QCOMPARE(f.frame.Minimum(), 0);
        QCOMPARE(f.frame.Maximum(), 99);
    }

    void clearing_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("shown");
        // With a minimum of 0 the cleared edit stays empty; with 10 the minimum is written back at
        // once. In both cases the slider drops to the minimum.
        QTest::newRow("0 ... 99") << 0 << QString();
        QTest::newRow("10 ... 99") << 10 << QStringLiteral("10");
    }

    void clearing()
    {
        QFETCH(int, minimum);
        QFETCH(QString, shown);
        Form f;
        f.frame.SetRange(minimum, 99);
        f.frame.SetValue(50);
        // The spy starts after the set-up calls, so it counts signals caused by the key press
        // alone.
        QSignalSpy changed(f.slider, &QSlider::valueChanged);
        f.edit->setFocus();
        f.edit->selectAll();
        QTest::keyClick(f.edit, Qt::Key_Backspace);
        QCOMPARE(f.frame.GetValue(), minimum);
        QCOMPARE(f.edit->text(), shown);
        QCOMPARE(changed.count(), 0);
    }

    void typingMovesTheSliderSilently()
    {
        Form f;
        QSignalSpy changed(f.slider, &QSlider::valueChanged);
        // The edit starts with "0", which has to go before the digits are typed.
        f.edit->clear();
        QTest::keyClicks(f.edit, QStringLiteral("42"));
        QCOMPARE(f.frame.GetValue(), 42);
        QCOMPARE(changed.count(), 0);
        QTest::keyClick(f.edit, Qt::Key_5); // 425 is out of range: the validator refuses it
        QCOMPARE(f.edit->text(), QStringLiteral("42"));
        QCOMPARE(f.frame.GetValue(), 42);
    }

    void setValueClampsWithoutSignals()
    {
        Form f;
        QSignalSpy changed(f.slider, &QSlider::valueChanged);
        f.frame.SetValue(500);
        QCOMPARE(f.frame.GetValue(), 99);
        QCOMPARE(f.edit->text(), QStringLiteral("99"));
        f.frame.SetValue(-3);
        QCOMPARE(f.edit->text(), QStringLiteral("0"));
        QCOMPARE(changed.count(), 0);
    }

    void sliderWritesTheEdit()
    {
        Form f;
        f.slider->setValue(17);
        QCOMPARE(f.edit->text(), QStringLiteral("17"));
        f.slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(f.edit->text(), QString::number(f.slider->value()));
        f.frame.SetValue(80);
        // The value 80 lies above the new maximum, so it is pulled down to 50 and the edit must
        // follow.
        f.frame.SetMaximum(50);
        QCOMPARE(f.frame.GetValue(), 50);
        QCOMPARE(f.edit->text(), QStringLiteral("50"));
        // This minimum is above the maximum of 50 just set; the value still goes up to 60 and the
        // edit shows it.
        f.frame.SetMinimum(60);
        QCOMPARE(f.edit->text(), QStringLiteral("60"));
    }

    void readOnlyEdit()
    {
        Form f;
        // Read-only stops the keyboard, not the program: SetValue() below still changes the text.
        f.frame.SetEditEnable(false);
        QVERIFY(f.edit->isReadOnly());
        QTest::keyClicks(f.edit, QStringLiteral("7"));
        QCOMPARE(f.edit->text(), QStringLiteral("0"));
        f.frame.SetValue(33);
        QCOMPARE(f.edit->text(), QStringLiteral("33"));
    }
};

QTEST_MAIN(TestSliderLineEdit)
#include "tst_sliderlineedit.moc"
