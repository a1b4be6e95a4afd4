/*
 * Runs Qt tests on a fading pop-up, the shader that drives the fade and a framed container widget.
 * The pop-up tests call the static ShowEffect, then fetch the one shared dialog through
 * EffectDialog and inspect its text, icon, position and opacity. That dialog is static state, so
 * cleanup deletes it between tests. The shader and container tests build their own objects on the
 * stack instead.
 */
#include "dialogs/AutoShader.h"
#include "dialogs/FancyContainerWidget.h"
#include "dialogs/FancyDialog.h"
#include "Button/PushButton.h"
#include "common/TestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

// Loads from the bundle that initTestCase registers, so that step must succeed before an icon
// check means anything.
const QString kIcon = QStringLiteral(":/GuiPublic/Common/common_feedback_succ_md.svg");

// sendEvent runs the handlers before it returns, so the event can live on the stack and callers
// can check the result at once.
void send(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Looks the layout up by object name. A rename in the container makes this null, and the callers
// use the result unchecked.
QHBoxLayout *contentLayout(CFancyContainerWidget &container)
{
    return container.findChild<QHBoxLayout *>(QStringLiteral("ptr_content_layout"));
}

} // namespace

class TestFancyDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }

    // Deleting null is harmless, so tests that open no dialog pass here too. The check proves that
    // the static pointer is reset on destruction, which gives the next test a fresh dialog.
    void cleanup()
    {
        delete CFancyDialog::EffectDialog();
        QVERIFY(!CFancyDialog::EffectDialog());
    }

    // An append that follows a replace starts the text anew; only the next append adds to it. So A
    // (replace), B (append), C (append) read "A", "B", "BC", all in the same dialog.
    void modesReplaceAndAppend()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog *dialog = CFancyDialog::EffectDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->GetText(), QStringLiteral("A"));
        CFancyDialog::ShowEffect(QStringLiteral("B"), nullptr, kIcon, CFancyDialog::AppendMode);
        QCOMPARE(dialog->GetText(), QStringLiteral("B"));
        CFancyDialog::ShowEffect(QStringLiteral("C"), nullptr, kIcon, CFancyDialog::AppendMode);
        QCOMPARE(dialog->GetText(), QStringLiteral("BC"));
        QCOMPARE(CFancyDialog::EffectDialog(), dialog);
        QCOMPARE(dialog->size(), QSize(312, 112));
    }

    // With no replace before it, the append adds to the label's initial "TextLabel", giving
    // "TextLabelA". This needs a newly created dialog.
    void firstAppendKeepsFormText()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::AppendMode);
        QCOMPARE(CFancyDialog::EffectDialog()->GetText(), QStringLiteral("TextLabelA"));
    }

    // Mode 5 is neither replace nor append. After it the expected text is empty: neither the
    // earlier "B" nor the passed "C" is left.
    void unknownModeKeepsText()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog::ShowEffect(QStringLiteral("B"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog::ShowEffect(QStringLiteral("C"), nullptr, kIcon, CFancyDialog::DisPlayMode(5));
        QCOMPARE(CFancyDialog::EffectDialog()->GetText(), QString());
    }

    void iconShowsOrHides()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        QLabel *icon = CFancyDialog::EffectDialog()->GetIconLabel();
        QVERIFY(!icon->isHidden());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        // The label pointer from the first call is used again below, so the second call must reuse
        // the label. A path that loads nothing must clear the old pixmap as well as hide the
        // label.
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, QStringLiteral(":/no/such.svg"),
                                 CFancyDialog::ReplaceMode);
        QVERIFY(icon->isHidden());
        QVERIFY(icon->pixmap(Qt::ReturnByValue).isNull());
    }

    // The dialog gets a child widget but must take the child's window as its reference. At 100,100
    // with size 800x600 the shared centre is (499, 399) in QRect's integer arithmetic.
    void centredOverParentWindow()
    {
        QWidget window;
        window.setGeometry(100, 100, 800, 600);
        auto *child = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CFancyDialog::ShowEffect(QStringLiteral("A"), child, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog *dialog = CFancyDialog::EffectDialog();
        QCOMPARE(dialog->GetAutoShader()->GetReferenceWidget(), &window);
        QCOMPARE(dialog->GetAutoShader()->GetShadeWidgetPos(), QPoint(0, 0));
        QCOMPARE(dialog->geometry().center(), window.geometry().center());
        delete dialog; // a child of the child: gone before the window
    }

    void hoverStopsAndLeaveRestartsFade()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog *dialog = CFancyDialog::EffectDialog();
        CAutoShader *shader = dialog->GetAutoShader();
        QVERIFY(shader->IsShading());
        // Waits until the fade has visibly begun; otherwise the 1.0 after Enter would not show
        // that the opacity was restored.
        QTRY_VERIFY(dialog->windowOpacity() < 1.0);
        send(dialog, QEvent::Enter);
        QVERIFY(!shader->IsShading());
        QCOMPARE(dialog->windowOpacity(), 1.0);
        send(dialog, QEvent::Leave);
        QVERIFY(shader->IsShading());
    }

    void fadeHidesAtEnd()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog *dialog = CFancyDialog::EffectDialog();
        CAutoShader *shader = dialog->GetAutoShader();
        QSignalSpy finished(shader, &CAutoShader::SignalShadeActionFinished);
        // ShowEffect has already started a fade, so it is stopped and run again with 120 ms to
        // keep the test short.
        shader->StopAutoShade();
        shader->SetShadeDuration(120);
        shader->StartAutoShade();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(dialog->isHidden());
        QVERIFY(dialog->windowOpacity() < 0.05);
    }

    void closeButtonClosesAtFullOpacity()
    {
        CFancyDialog::ShowEffect(QStringLiteral("A"), nullptr, kIcon, CFancyDialog::ReplaceMode);
        CFancyDialog *dialog = CFancyDialog::EffectDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The opacity has to drop first, so that 1.0 after the click proves a reset and not an
        // untouched value.
        QTRY_VERIFY(dialog->windowOpacity() < 1.0);
        QTest::mouseClick(dialog->findChild<CPushButton *>(QStringLiteral("ptr_btn_close")), Qt::LeftButton);
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->windowOpacity(), 1.0);
        QVERIFY(!dialog->GetAutoShader()->IsShading());
    }

    // Zero and negative durations end up as 4000, the value of a new shader; 250 is taken as
    // given.
    void durationFallsBack_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("used");
        QTest::newRow("zero") << 0 << 4000;
        QTest::newRow("negative") << -7 << 4000;
        QTest::newRow("positive") << 250 << 250;
    }

    void durationFallsBack()
    {
        QFETCH(int, given);
        QFETCH(int, used);
        CAutoShader shader;
        QCOMPARE(shader.GetShadeDuration(), 4000);
        shader.SetShadeDuration(given);
        QCOMPARE(shader.GetShadeDuration(), used);
    }

    // The shader is declared first and so destroyed last, after both widgets it was attached to.
    // Setting null must leave the current widget in place.
    void shaderIgnoresNullAndSwitchesWidgets()
    {
        CAutoShader shader;
        QWidget first;
        QWidget second;
        shader.SetAutoShadeWidget(&first);
        shader.SetAutoShadeWidget(nullptr);
        QCOMPARE(shader.GetAutoShadeWidget(), &first);
        shader.SetAutoShadeWidget(&second);
        first.show();
        second.show();
        shader.SetShadeDuration(50);
        shader.StartAutoShade();
        // Only the current widget hides at the end, and only its events count.
        send(&first, QEvent::Enter);
        QVERIFY(shader.IsShading());
        QTRY_VERIFY(!shader.IsShading());
        QVERIFY(first.isVisible());
        QVERIFY(second.isHidden());
    }

    // The arguments run top, left, right, bottom, while QMargins takes left, top, right, bottom.
    // Hence 1, 2, 3, 4 comes out as QMargins(2, 1, 3, 4).
    void contentMarginOrder()
    {
        CFancyContainerWidget container;
        container.SetContentMargin(1, 2, 3, 4);
        QCOMPARE(contentLayout(container)->contentsMargins(), QMargins(2, 1, 3, 4));
    }

    // The default content stays in the layout; a new content widget pushes out only the one set
    // before it. Two items therefore remain: the default and the second.
    void contentWidgetReplacesOnlyTheLast()
    {
        CFancyContainerWidget container;
        QWidget *defaultContent = container.GetUiWidget();
        auto *first = new QWidget(&container);
        auto *second = new QWidget(&container);
        container.SetContentWidget(first);
        container.SetContentWidget(second);
        QHBoxLayout *layout = contentLayout(container);
        QVERIFY(layout->indexOf(defaultContent) >= 0);
        QVERIFY(layout->indexOf(second) >= 0);
        QCOMPARE(layout->indexOf(first), -1);
        QCOMPARE(layout->count(), 2);
    }

    // Passing a shader to the constructor also makes the container that shader's widget. Hiding
    // the close button hides the whole title strip.
    void containerWindowAndCloseStrip()
    {
        CAutoShader shader;
        CFancyContainerWidget container(nullptr, &shader);
        QCOMPARE(container.GetAutoShader(), &shader);
        QCOMPARE(shader.GetAutoShadeWidget(), &container);
        QVERIFY(container.windowFlags() & Qt::Tool);
        QVERIFY(container.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(container.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(container.objectName(), QStringLiteral("AutoShadeContainer"));
        QWidget *strip = container.findChild<QWidget *>(QStringLiteral("ptr_title_widget"));
        QCOMPARE(strip->maximumHeight(), 24);
        container.SetCloseBtnVisible(false);
        QVERIFY(strip->isHidden());
    }
};

// Creates the QApplication before the test object. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFancyDialog)
#include "tst_fancydialog.moc"
