/*
 * Tests the upload row CUpLoadFrame through its public calls, child widgets and signals. The
 * sample resource bundle is registered and two mark colours are fixed once for the whole case;
 * each test then builds its own frame, so no upload state passes from one test to the next. A test
 * drives its frame with upload calls, hover events or clicks and then compares mode, texts, button
 * visibility or icon pixels. Tests that click or ask for visibility show the frame first.
 */
#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "charts/UpLoadFrame.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/ToolTip.h"

#include "common/TestSupport.h"

#include <QtCore/QResource>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include "ScaledRun.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>

using namespace Tovalin;

namespace {

// sendEvent runs the widget's handler before it returns, so callers can check the outcome on the
// next line. Nothing depends on where the real pointer is.
void hover(QWidget *w, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(10, 10), QPointF(-1, -1));
    QApplication::sendEvent(w, &event);
}

// The most common colour of a pixmap's mostly opaque pixels.
QColor dominant(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Faint edge pixels, with an alpha below 128, are left out. rgb() then drops the
            // alpha, so one colour at different opacities is counted under one key.
            if (c.alpha() >= 128)
                ++counts[c.rgb()];
        }
    // If no pixel was counted, best stays 0 and the function returns black. On a tie the colour
    // met first in the hash stays, as only a larger count replaces it.
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}

} // namespace

class TestUpLoadFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
        SetMarkColor(QStringLiteral("neutral"), QColor(0, 0, 0));
        // The red channel 0xf5 is 245 and the green 0x22 is 34, on the right side of the limits
        // 200 and 120 that errorModeTurnsTheIconDanger checks.
        SetMarkColor(QStringLiteral("danger"), QColor(0xf5, 0x22, 0x2d));
    }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void newFrame()
    {
        CUpLoadFrame frame(nullptr);
        QCOMPARE(frame.size(), QSize(256, 28));
        QCOMPARE(frame.textLabel()->text(), QStringLiteral("XXX.png"));
        QCOMPARE(frame.textLabel()->objectName(), QStringLiteral("m_UpNormal"));
        QCOMPARE(frame.toolTip(), QStringLiteral("上传失败"));
        QCOMPARE(frame.getUploadCtrlMode(), CUpLoadFrame::UpBegin);
        QCOMPARE(frame.reverseButton()->objectName(), QStringLiteral("m_reverse"));
        QCOMPARE(frame.closeButton()->objectName(), QStringLiteral("m_closeFrame"));
        QVERIFY(frame.testAttribute(Qt::WA_Hover));
        // The mask picks out the left flag, so the vertical part of the alignment does not matter
        // here.
        QVERIFY(frame.textLabel()->alignment() & Qt::AlignLeft);
        frame.resize(256, 28);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.textLabel()->text(), QStringLiteral("XXX.png"));
        frame.BeginUpload();
        // isVisible is true only when the parents are shown too, which is why the frame goes on
        // screen before the upload begins.
        QVERIFY(frame.getProgressBarHandle()->isVisible());
        QCOMPARE(frame.getProgressBarHandle()->value(), 50);
    }

    void iconAtTheFramesRatio()
    {
        CUpLoadFrame frame(nullptr);
        const QPixmap icon = frame.iconLabel()->pixmap(Qt::ReturnByValue);
        QCOMPARE(icon.devicePixelRatio(), frame.devicePixelRatioF());
        // A pixmap's size counts device pixels: a 24 x 24 icon at a ratio of 2 must measure 48 x
        // 48.
        QCOMPARE(icon.size(), QSize(24, 24) * frame.devicePixelRatioF());
    }

    void errorModeTurnsTheIconDanger()
    {
        CUpLoadFrame frame(nullptr);
        // The spy has to exist before UpErrMsg, since it records only what is emitted after it
        // connects.
        QSignalSpy errors(&frame, &CUpLoadFrame::signalErrormode);
        const QColor normal = dominant(frame.iconLabel()->pixmap(Qt::ReturnByValue));
        frame.UpErrMsg();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(frame.getUploadCtrlMode(), CUpLoadFrame::UpError);
        QCOMPARE(frame.textLabel()->objectName(), QStringLiteral("m_UpError"));
        const QColor danger = dominant(frame.iconLabel()->pixmap(Qt::ReturnByValue));
        QVERIFY(danger != normal);
        QVERIFY(danger.red() > 200 && danger.green() < 120);
        // A theme change keeps the error colour.
        QEvent style(QEvent::StyleChange);
        // Only the event is sent and no style is swapped, so a changed colour could come only from
        // the frame redoing its icon in the wrong mode.
        QApplication::sendEvent(&frame, &style);
        QCOMPARE(dominant(frame.iconLabel()->pixmap(Qt::ReturnByValue)), danger);
        frame.UploadSUC();
        QCOMPARE(dominant(frame.iconLabel()->pixmap(Qt::ReturnByValue)), normal);
    }

    void hoverShowsClose()
    {
        CUpLoadFrame frame(nullptr);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.UpErrMsg();
        QVERIFY(frame.closeButton()->isVisible());
        QVERIFY(frame.reverseButton()->isVisible());
        QVERIFY(!frame.getProgressBarHandle()->isVisible());
        // In error mode a full enter and leave must not hide the close button, unlike after
        // UploadSUC further down.
        hover(&frame, QEvent::HoverEnter);
        hover(&frame, QEvent::HoverLeave);
        QVERIFY(frame.closeButton()->isVisible());

        // A retry keeps both buttons until the pointer leaves.
        QSignalSpy retries(&frame, &CUpLoadFrame::signalRecycleMode);
        QTest::mouseClick(frame.reverseButton(), Qt::LeftButton);
        QCOMPARE(retries.count(), 1);
        QCOMPARE(frame.getUploadCtrlMode(), CUpLoadFrame::UpRecycle);
        QVERIFY(frame.closeButton()->isVisible());
        QVERIFY(frame.getProgressBarHandle()->isVisible());
        QCOMPARE(frame.getProgressBarHandle()->value(), 0);
        // The same leave event that changed nothing in error mode hides the button now, because
        // the click moved the frame on to UpRecycle.
        hover(&frame, QEvent::HoverLeave);
        QVERIFY(!frame.closeButton()->isVisible());

        frame.UploadSUC();
        QVERIFY(!frame.closeButton()->isVisible());
        QVERIFY(!frame.reverseButton()->isVisible());
        hover(&frame, QEvent::HoverEnter);
        QVERIFY(frame.closeButton()->isVisible());
        hover(&frame, QEvent::HoverLeave);
        QVERIFY(!frame.closeButton()->isVisible());
    }

    void namesAreElided()
    {
        CUpLoadFrame frame(nullptr);
        const QString name = QStringLiteral("a_very_long_recording_name_from_the_north_entrance_camera.mp4");
        QVERIFY(frame.setUpFileName(name));
        QCOMPARE(frame.fileName(), name);
        const QString shown = frame.textLabel()->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The expected text is elided at 256 - 48 = 208 pixels with the label's own font, so the
        // check holds whichever font the platform supplies.
        QCOMPARE(shown, QFontMetrics(frame.textLabel()->font()).elidedText(name, Qt::ElideRight, 256 - 48));
        // A short name set after a long one must appear whole, without an ellipsis left over.
        QVERIFY(frame.setUpFileName(QStringLiteral("clip.png")));
        QCOMPARE(frame.textLabel()->text(), QStringLiteral("clip.png"));
    }

    void closeClearsTheName()
    {
        CUpLoadFrame frame(nullptr);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.setUpFileName(QStringLiteral("clip.png"));
        frame.UpErrMsg();
        QSignalSpy closed(&frame, &CUpLoadFrame::signalCloseBtnClicked);
        QTest::mouseClick(frame.closeButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(frame.textLabel()->text().isEmpty());
        QVERIFY(frame.fileName().isEmpty());
    }

    void tooltipIsTheLibrarys()
    {
        CUpLoadFrame frame(nullptr);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), frame.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QApplication::sendEvent(&frame, &help));
        // The tip may come up some time after the event, so the check is repeated until it passes
        // or times out.
        QTRY_VERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("上传失败"));
        // The first tip has to be gone before the second half, or it would still count as visible
        // at the end.
        CToolTip::hideTipImmediately();

        frame.setCurrrentTips(QString());
        QHelpEvent again(QEvent::ToolTip, QPoint(10, 10), frame.mapToGlobal(QPoint(10, 10)));
        // With an empty tip the frame still reports the event as handled, yet no tip appears.
        QVERIFY(QApplication::sendEvent(&frame, &again));
        QVERIFY(!CToolTip::isVisible());
    }
};

TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestUpLoadFrame)
#include "tst_uploadframe.moc"
