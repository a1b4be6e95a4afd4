/*
 * Checks a small label widget with title, content and close button: how its size follows the text,
 * when text is elided, and how colours follow mode, mouse and enabled state. The helpers reach the
 * inner parts by object name, so those names have to match the widget's. Frame and text colours
 * are read from the generated style sheets, while the close cross is read as a pixel of the
 * painted chip. The sample resource bundle is registered once before the first test and removed
 * after the last.
 */
#include "fields/LabelWidget.h"

#include "Button/TextWidth_p.h"
#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

QLabel *contentLabel(CLabelWidget &chip)
{
    return chip.findChild<QLabel *>(QStringLiteral("m_contentLabel"));
}

QLabel *titleLabel(CLabelWidget &chip)
{
    return chip.findChild<QLabel *>(QStringLiteral("m_titleLabel"));
}

QPushButton *closeButton(CLabelWidget &chip)
{
    return chip.findChild<QPushButton *>(QStringLiteral("m_closeBtn"));
}

// A text at least the given number of pixels wide in the label's font.
QString textOfWidth(QLabel *label, int width)
{
    QString text;
    // The text passes the wanted width by less than one m: with an m of 11 pixels, 40 gives four
    // of them, 44 wide. Tests that need the exact width therefore measure the text again.
    while (TextAdvance(label->fontMetrics(), text) < width)
        text += QLatin1Char('m');
    return text;
}

// The colour at the middle of the close cross, as the chip paints it.
QColor crossColour(CLabelWidget &chip)
{
    QPushButton *button = closeButton(chip);
    const QImage image = chip.grab().toImage();
    const QPoint centre = button->geometry().center();
    // The grabbed image is in device pixels but the geometry is in logical ones: at a ratio of 2,
    // a centre of (20, 12) is pixel (40, 24).
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(centre.x() * ratio), int(centre.y() * ratio));
}

} // namespace

class TestLabelWidget : public QObject
{
    Q_OBJECT
private slots:
    // If the bundle cannot be registered, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void construction()
    {
        CLabelWidget chip;
        // The chip is visible although show() is not called here.
        QVERIFY(chip.isVisible());
        QCOMPARE(chip.height(), 24);
        QCOMPARE(chip.typeMode(), CLabelWidget::LabelWidgetClosable);
        QCOMPARE(chip.colorMode(), CLabelWidget::LabelWidgetBlack);
        QCOMPARE(closeButton(chip)->size(), QSize(24, 24));
        QCOMPARE(closeButton(chip)->focusPolicy(), Qt::NoFocus);
        // Without text only the fixed part of a closable chip remains, the same 32 that the rows
        // below use as reserve.
        QCOMPARE(chip.width(), 32);
    }

    void widthFollowsTheContent_data()
    {
        QTest::addColumn<int>("typeMode");
        QTest::addColumn<int>("reserve");
        QTest::newRow("closable") << int(CLabelWidget::LabelWidgetClosable) << 32;
        QTest::newRow("no close") << int(CLabelWidget::LabelWidgetNoClose) << 16;
    }
    void widthFollowsTheContent()
    {
        QFETCH(int, typeMode);
        QFETCH(int, reserve);
        CLabelWidget chip;
        chip.setTypeMode(CLabelWidget::LabelWidgetTypeMode(typeMode));
        const QString text = textOfWidth(contentLabel(chip), 40);
        const int width = TextAdvance(contentLabel(chip)->fontMetrics(), text);
        chip.setLabelText(QString(), text);
        // A text 44 pixels wide makes a closable chip 76 wide and one without the button 60.
        QCOMPARE(chip.width(), width + reserve);
        QCOMPARE(contentLabel(chip)->width(), width);
        QCOMPARE(contentLabel(chip)->text(), text);
        QVERIFY(contentLabel(chip)->toolTip().isEmpty());
        QVERIFY(titleLabel(chip)->isHidden());
    }

    void longContentIsElided()
    {
        CLabelWidget chip;
        const QString text = textOfWidth(contentLabel(chip), 300);
        chip.setLabelText(QString(), text);
        QCOMPARE(chip.width(), 200);
        // The chip stops at 200, and its reserve of 32 leaves 168 for the content.
        QCOMPARE(contentLabel(chip)->width(), 168);
        QVERIFY(contentLabel(chip)->text() != text);
        QCOMPARE(contentLabel(chip)->toolTip(), text);
        // The label shows the shortened text, but the chip still returns the full one.
        QCOMPARE(chip.labelContent(), text);

        // Short again: nothing is elided, so no tooltip stays behind.
        chip.setLabelText(QString(), QStringLiteral("ab"));
        QCOMPARE(contentLabel(chip)->text(), QStringLiteral("ab"));
        QVERIFY(contentLabel(chip)->toolTip().isEmpty());
    }

    void longTitleLeavesTheContentItsRest()
    {
        CLabelWidget chip;
        const QString title = textOfWidth(titleLabel(chip), 176);
        chip.setLabelText(title, QStringLiteral("content"));
        QCOMPARE(chip.width(), 200);
        QCOMPARE(titleLabel(chip)->width(), 150);
        QCOMPARE(titleLabel(chip)->toolTip(), title);
        QVERIFY(titleLabel(chip)->isVisibleTo(&chip));
        // The title is capped at 150 of the 168 pixels available, so at most 18 are left for the
        // content.
        QVERIFY(contentLabel(chip)->width() <= 18);
        QCOMPARE(chip.labelTitle(), title);
    }

    void heightTypes()
    {
        CLabelWidget chip;
        chip.setHeightType(CLabelWidget::LabelWidgetSmall);
        QCOMPARE(chip.height(), 24);
        // A closable chip does not take the small height; it falls back to medium, and the getter
        // reports what is in force.
        QCOMPARE(chip.heightType(), CLabelWidget::LabelWidgetMedium);
        chip.setHeightType(CLabelWidget::LabelWidgetLarge);
        QCOMPARE(chip.height(), 28);
        chip.setTypeMode(CLabelWidget::LabelWidgetNoClose);
        QVERIFY(!chip.closeBtnVisible());
        // With the close button gone, the same request is accepted.
        chip.setHeightType(CLabelWidget::LabelWidgetSmall);
        QCOMPARE(chip.height(), 20);
    }

    void closeClickIsReportedOnly()
    {
        CLabelWidget chip;
        QSignalSpy closed(&chip, &CLabelWidget::sigLabelWidgetClose);
        QTest::mouseClick(closeButton(chip), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().value<CLabelWidget *>(), &chip);
        // A click only sends the signal with the chip as its argument; hiding or deleting the chip
        // is left to the receiver.
        QVERIFY(chip.isVisible());
    }

    void closeIconFollowsTheMouse()
    {
        CLabelWidget chip;
        chip.setClosenormalblueColor(QColor(0, 0, 255));
        chip.setClosehoverblueColor(QColor(0, 255, 0));
        chip.setClosepressblueColor(QColor(255, 0, 0));
        chip.setColorMode(CLabelWidget::LabelWidgetBlue);
        chip.setLabelText(QString(), QStringLiteral("chip"));
        QCOMPARE(crossColour(chip), QColor(0, 0, 255));

        QEvent enter(QEvent::Enter);
        // The event is sent straight to the button, so the result does not depend on where the
        // real pointer is.
        QApplication::sendEvent(closeButton(chip), &enter);
        QCOMPARE(crossColour(chip), QColor(0, 255, 0));
        QTest::mousePress(closeButton(chip), Qt::LeftButton);
        QCOMPARE(crossColour(chip), QColor(255, 0, 0));
        QTest::mouseRelease(closeButton(chip), Qt::LeftButton);
        // Releasing goes back to the normal colour and not to the hover one, even though no leave
        // event was sent.
        QCOMPARE(crossColour(chip), QColor(0, 0, 255));
    }

    void disabledFadesFrameAndText()
    {
        CLabelWidget chip;
        chip.setBorderblackColor(QColor(0x11, 0x22, 0x33));
        chip.setBgblackColor(QColor(0x44, 0x55, 0x66, 200));
        chip.setFontblackColor(QColor(0x77, 0x88, 0x99));
        chip.setClosenormalblackColor(QColor(0, 0, 255));
        chip.setColorMode(CLabelWidget::LabelWidgetBlack);
        QVERIFY(chip.styleSheet().contains(QStringLiteral("#ff112233")));
        chip.setEnabled(false);
        // Disabling scales each alpha to 40 percent: 255 becomes 102, or 0x66, and the
        // background's 200 becomes 80, or 0x50.
        QVERIFY(chip.styleSheet().contains(QStringLiteral("border: 1px solid #66112233")));
        QVERIFY(chip.styleSheet().contains(QStringLiteral("background-color: #50445566")));
        QCOMPARE(contentLabel(chip)->styleSheet(), QStringLiteral("color: #66778899;"));
        // The close cross is left out of the fading and keeps its full colour.
        QCOMPARE(crossColour(chip), QColor(0, 0, 255));
        chip.setEnabled(true);
        QCOMPARE(contentLabel(chip)->styleSheet(), QStringLiteral("color: #ff778899;"));
    }

    void styleSheetColoursTakeEffect()
    {
        QWidget host;
        // In a style sheet selector the :: of a namespace is written as --, and qproperty- sets a
        // declared Qt property of the matching widget.
        host.setStyleSheet(QStringLiteral("Tovalin--CLabelWidget{qproperty-m_fontwhiteColor: #123456;}"));
        auto *chip = new CLabelWidget(&host);
        chip->setColorMode(CLabelWidget::LabelWidgetWhite);
        // Qt sets such properties when it polishes the widget, which showing it brings about. The
        // colour can thus arrive after setColorMode and must still reach the label.
        host.show();
        QCOMPARE(chip->fontwhiteColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(contentLabel(*chip)->styleSheet(), QStringLiteral("color: #ff123456;"));
    }
};

QTEST_MAIN(TestLabelWidget)
#include "tst_labelwidget.moc"
