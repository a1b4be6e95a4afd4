/*
 * Tests the two message bars, COverallAlertMsg and CPartAlertMsg, by setting text and state and
 * then reading geometry, child widgets and grabbed pixels. Loading the sample bundle once fills
 * the mark colours and the CMessageProperty values that serve as expected results, so it must come
 * before the tests and their data tables. States are passed as the numbers 0 to 3, and two tests
 * use a number beyond them. Some tests put the bar in a window that is shown, because clicks and
 * the bar's height depend on visibility.
 */
#include "dialogs/OverallAlertMsg.h"
#include "dialogs/PartAlertMsg.h"
#include "Button/PushButton.h"
#include "common/TestSupport.h"
#include "foundation/BorderProxyStyle.h"
#include "foundation/Initialization.h"
#include "foundation/MessageProperty.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace Tovalin;

namespace {

QColor pixelAt(QWidget &widget, const QPoint &point)
{
    // The point counts image pixels, which equal widget coordinates at a device pixel ratio of 1.
    return widget.grab().toImage().pixelColor(point);
}

QString longText()
{
    return QStringLiteral("The recorder lost its connection to the camera at the north gate and is trying again");
}

} // namespace

class TestAlertMsg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(InitResource(Test::sampleBundlePath(), m_sheet, false));
        // partFillsAndBordersByState reads the outermost pixels as border, which needs a width
        // above zero.
        QVERIFY(CMessageProperty::Instance().m_alertBorderWidth > 0);
    }

    void cleanup()
    {
        // Runs after each test, including a failed one, so a changed application direction does
        // not reach the next.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void overallHeightFollowsTextWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("alignment");
        QTest::newRow("short") << QStringLiteral("Saved") << 32 << int(Qt::AlignCenter);
        QTest::newRow("long") << longText() << 52 << int(Qt::AlignLeft | Qt::AlignVCenter);
        // Only the word Saved is visible here. If the tags or the long link address counted as
        // text, the bar would take the 52 pixels and left alignment of the long row.
        QTest::newRow("markup does not count")
            << QStringLiteral("<span style=\"color:#ffffff\"><b><i><u>Saved</u></i></b></span>"
                              "<a href=\"https://example.org/a/very/long/address/that/is/never/shown\"></a>")
            << 32 << int(Qt::AlignCenter);
    }

    void overallHeightFollowsTextWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, height);
        QFETCH(int, alignment);
        COverallAlertMsg bar;
        // At this width the short text must give a bar 32 high and the long one 52, so neither
        // keeps the 40 set here.
        bar.resize(300, 40);
        bar.setMsgText(text);
        QCOMPARE(bar.height(), height);
        QCOMPARE(int(bar.alignment()), alignment);
    }

    void overallLongTextAlignsRightInRightToLeft()
    {
        COverallAlertMsg bar;
        bar.setLayoutDirection(Qt::RightToLeft);
        bar.resize(300, 40);
        bar.setMsgText(longText());
        QCOMPARE(bar.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    void overallFillsInMarkColour_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("kind");
        QTest::newRow("success") << 0 << STYLE_SUCCESS;
        QTest::newRow("error") << 1 << STYLE_DANGER;
        QTest::newRow("warning") << 2 << STYLE_WARNING;
        QTest::newRow("info") << 3 << STYLE_INFO;
    }

    void overallFillsInMarkColour()
    {
        QFETCH(int, state);
        QFETCH(QString, kind);
        COverallAlertMsg bar;
        bar.resize(300, 32);
        bar.setMsgText(QStringLiteral("Saved"));
        bar.setState(COverallAlertMsg::AlertState(state));
        const QColor mark = GetMarkColor(kind);
        // An invalid QColor reads as black through rgb(), so a missing mark colour has to fail
        // here and not be compared as if it were one.
        QVERIFY(mark.isValid());
        QCOMPARE(pixelAt(bar, QPoint(2, 2)).rgb(), mark.rgb());
        // Both points lie 2 pixels in from opposite corners of the 300 x 32 bar (299 - 2 = 297, 31
        // - 2 = 29), away from the centred text, so they show bare fill.
        QCOMPARE(pixelAt(bar, QPoint(297, 29)).rgb(), mark.rgb());
    }

    // Light text on a state colour it cannot be read on deepens the fill to
    // a contrast of 4.5:1; dark text keeps the plain mark colour.
    void overallTextReadsOnItsFill_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("text");
        for (int state = 0; state < 4; ++state) {
            // The cast to QColor matters: the table checks the streamed type against its column,
            // and Qt::white alone is an enum value.
            QTest::addRow("state %d, white text", state) << state << QColor(Qt::white);
            QTest::addRow("state %d, black text", state) << state << QColor(Qt::black);
        }
    }
    void overallTextReadsOnItsFill()
    {
        QFETCH(int, state);
        QFETCH(QColor, text);
        COverallAlertMsg bar;
        QPalette pal = bar.palette();
        // The text colour is set before the state and the grab, because the fill depends on it.
        pal.setColor(QPalette::WindowText, text);
        bar.setPalette(pal);
        bar.resize(300, 32);
        bar.setMsgText(QStringLiteral("Saved"));
        bar.setState(COverallAlertMsg::AlertState(state));
        const QColor fill = pixelAt(bar, QPoint(2, 2));
        // Relative luminance as the web accessibility guidelines define it: each channel is made
        // linear and then weighted, giving 0 for black and 1 for white.
        auto luminance = [](const QColor &c) {
            auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const qreal a = luminance(fill);
        const qreal b = luminance(text);
        // White text (1.0) on a fill of luminance 0.18 gives 1.05 / 0.23, about 4.57, and passes;
        // at 0.19 it gives 1.05 / 0.24, about 4.38, and fails. Taking the larger value on top
        // makes the formula work for light and dark text alike.
        QVERIFY2((qMax(a, b) + 0.05) / (qMin(a, b) + 0.05) >= 4.5, qPrintable(fill.name()));
    }

    void overallUnknownStateDrawsNoFill()
    {
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        // The host paints an unusual colour of its own, so finding exactly that colour under the
        // bar proves that the bar painted nothing there.
        pal.setColor(QPalette::Window, QColor(1, 2, 3));
        host.setPalette(pal);
        auto *bar = new COverallAlertMsg(&host);
        bar->setGeometry(0, 0, 300, 32);
        bar->setState(COverallAlertMsg::AlertState(7));
        QCOMPARE(host.grab().toImage().pixelColor(2, 2), QColor(1, 2, 3));
    }

    void partFillsAndBordersByState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        // QtTest calls initTestCase before it builds this table, so the properties already hold
        // the bundle's values.
        const CMessageProperty &p = CMessageProperty::Instance();
        QTest::newRow("success") << 0 << p.m_alertSuccessBg << p.m_alertSuccessBorder;
        QTest::newRow("error") << 1 << p.m_alertUrgentBg << p.m_alertUrgentBorder;
        QTest::newRow("warning") << 2 << p.m_alertWarnningBg << p.m_alertWarnningBorder;
        QTest::newRow("info") << 3 << p.m_alertInfoBg << p.m_alertInfoBorder;
    }

    void partFillsAndBordersByState()
    {
        QFETCH(int, state);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        CPartAlertMsg bar;
        bar.resize(300, 40);
        bar.setMsgText(QStringLiteral("Saved"));
        bar.setState(CPartAlertMsg::AlertState(state));
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(0, 20).rgb(), border.rgb());
        QCOMPARE(image.pixelColor(bar.width() - 1, 20).rgb(), border.rgb());
        // The far coordinates come from the bar itself and not from the 300 x 40 asked for, since
        // the bar can change its own height. Four pixels in from the corner is past the border.
        QCOMPARE(image.pixelColor(bar.width() - 4, bar.height() - 4).rgb(), background.rgb());
    }

    void partStateSwapsIconAtOnce_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("file");
        QTest::newRow("success") << 0 << QStringLiteral("common_feedback_succ_sm.svg");
        QTest::newRow("error") << 1 << QStringLiteral("common_feedback_error_sm.svg");
        QTest::newRow("warning") << 2 << QStringLiteral("common_feedback_warn_sm.svg");
        QTest::newRow("info") << 3 << QStringLiteral("common_feedback_inf_sm.svg");
    }

    void partStateSwapsIconAtOnce()
    {
        QFETCH(int, state);
        QFETCH(QString, file);
        CPartAlertMsg bar;
        bar.setState(CPartAlertMsg::AlertState(state));
        auto *icon = bar.findChild<QLabel *>(QStringLiteral("stateIcon"));
        QVERIFY(icon->styleSheet().contains(file));
        // A style sheet naming a missing image just shows none, so the file's presence in the
        // resources is checked separately.
        QVERIFY(QFile::exists(QStringLiteral(":/GuiPublic/Common/") + file));
        QCOMPARE(bar.state(), state);
    }

    void partOutOfRangeStateIsStoredOnly()
    {
        CPartAlertMsg bar;
        // Starting from a valid state gives the icon a known sheet, which the unknown state 9 must
        // then leave alone even though state() returns it.
        bar.setState(CPartAlertMsg::Warning);
        auto *icon = bar.findChild<QLabel *>(QStringLiteral("stateIcon"));
        const QString before = icon->styleSheet();
        bar.setState(CPartAlertMsg::AlertState(9));
        QCOMPARE(bar.state(), 9);
        QCOMPARE(icon->styleSheet(), before);
    }

    void partKeepsOneStyleAcrossStates()
    {
        CPartAlertMsg bar;
        QStyle *style = bar.style();
        // Twenty changes go through all four states five times. A bar that made a new proxy style
        // per change would end up with more than the one counted below.
        for (int i = 0; i < 20; ++i)
            bar.setState(CPartAlertMsg::AlertState(i % 4));
        QCOMPARE(bar.style(), style);
        QCOMPARE(bar.findChildren<BorderProxyStyle *>().size(), 1);
    }

    void partCloseButtonHidesAndSignals()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new CPartAlertMsg(&window);
        layout->addWidget(bar);
        bar->setMsgText(QStringLiteral("Saved"));
        auto *close = bar->findChild<CPushButton *>(QStringLiteral("closeBtn"));
        // isHidden tells whether the button itself was hidden. isVisible would be false here in
        // any case, as the window is not shown yet.
        QVERIFY(close->isHidden());
        bar->setCloseEable();
        QVERIFY(bar->isCloseEnabled());
        // Enabling the close button cuts the right margin from the 16 seen in partMarginsMirror to
        // 3.
        QCOMPARE(layout->itemAt(0)->widget()->layout()->contentsMargins(), QMargins(3, 3, 3, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy closed(bar, &CPartAlertMsg::closed);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(bar->isHidden());
    }

    // Under the theme the close mark is a clear cross: most of its 16 x 16
    // button and dark enough to see on the light panels.
    void partCloseMarkIsClear()
    {
        QWidget window;
        window.setStyleSheet(m_sheet);
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new CPartAlertMsg(&window);
        layout->addWidget(bar);
        bar->setMsgText(QStringLiteral("Saved"));
        bar->setCloseEable();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *close = bar->findChild<CPushButton *>(QStringLiteral("closeBtn"));
        QCOMPARE(close->size(), QSize(16, 16));
        const QImage whole = bar->grab().toImage();
        const qreal scale = whole.devicePixelRatio();
        const QRect box = close->geometry();
        // The grab is in device pixels while the button's geometry is logical, so both corner and
        // size are scaled: at a ratio of 2 the 16 x 16 button is cut out as 32 x 32.
        const QImage image = whole.copy(QRect(box.topLeft() * scale, box.size() * scale));
        // A point below the button, 2 logical pixels above the bar's lower edge, supplies the bare
        // panel colour to compare with.
        const QColor panel = whole.pixelColor(int(box.center().x() * scale), int((bar->height() - 2) * scale));
        QRect ink;
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int lightness = image.pixelColor(x, y).lightness();
                // Pixels more than 40 darker than the panel count as ink: on a panel of lightness
                // 240 that means below 200. Uniting their 1 x 1 rectangles grows ink into the box
                // around the mark, and the first one replaces the null rectangle.
                if (panel.lightness() - lightness > 40)
                    ink |= QRect(x, y, 1, 1);
                darkest = qMin(darkest, lightness);
            }
        const qreal ratio = image.devicePixelRatio();
        // The limit is scaled as well: at a ratio of 2 the mark must span 16 of the cut-out's 32
        // pixels each way.
        QVERIFY2(ink.width() >= 8 * ratio && ink.height() >= 8 * ratio, qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
        QVERIFY2(darkest < 128, qPrintable(QString::number(darkest)));
    }

    void partMarginsMirror()
    {
        CPartAlertMsg bar;
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(3, 3, 16, 0));
        bar.setLayoutDirection(Qt::RightToLeft);
        // QMargins lists left, top, right, bottom, so the 16 has moved from the right side to the
        // left.
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(16, 3, 3, 0));
        auto *text = bar.findChild<QLabel *>(QStringLiteral("msgText"));
        QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignTop);
    }

    void partHeightFollowsTextWhileVisible()
    {
        QWidget window;
        window.resize(240, 300);
        auto *bar = new CPartAlertMsg(&window);
        bar->setGeometry(0, 0, 240, 40);
        bar->setMsgText(QStringLiteral("Saved"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int shortHeight = bar->height();
        // The bar's height is tied to the label's, so a label that wraps onto more lines makes the
        // bar taller.
        QCOMPARE(shortHeight, bar->findChild<QLabel *>(QStringLiteral("msgText"))->height() + 12);

        bar->setMsgText(longText() + QLatin1Char(' ') + longText());
        const int longHeight = bar->height();
        QVERIFY(longHeight > shortHeight);

        // The close button takes room from the text column.
        bar->setCloseEable();
        // A 60 pixel button narrows the text column. Setting the text again has the bar measure it
        // anew, and a narrower column can only need as many lines or more, hence the >= below.
        bar->findChild<CPushButton *>(QStringLiteral("closeBtn"))->setFixedWidth(60);
        bar->setMsgText(longText() + QLatin1Char(' ') + longText());
        QVERIFY(bar->height() >= longHeight);
    }

    void partHiddenTextChangeWaitsForResize()
    {
        CPartAlertMsg bar;
        bar.resize(240, 40);
        bar.setMsgText(QStringLiteral("Saved"));
        const int before = bar.height();
        bar.setMsgText(longText() + QLatin1Char(' ') + longText());
        // While hidden, the bar keeps its old height after a text change, so code reading the
        // height before the next resize gets the earlier value.
        QCOMPARE(bar.height(), before);
        bar.resize(240, 41);
        QVERIFY(bar.height() > before);
    }

private:
    // Filled by initTestCase and set only on the window of partCloseMarkIsClear, so the other
    // tests' widgets do not take their look from it.
    QString m_sheet;
};

QTEST_MAIN(TestAlertMsg)
#include "tst_alertmsg.moc"
