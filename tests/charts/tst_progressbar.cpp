/*
 * Checks the progress bar with its text label, the busy sweep that can replace it, and the plain
 * bar styled by a sheet. The labelled bar is judged mainly by the style sheet it writes for
 * itself: its setters lead to a layout pass that puts margins, radius and colours into that text,
 * and the tests compare it character by character. The busy sweep is stopped and ticked by hand
 * where exact positions matter, and left on its timer in the tests that check running and
 * stopping. The plain bar is painted through its style into an image.
 */
#include "Label/Label.h"
#include "charts/BusyProgressBarWidget.h"
#include "charts/IconTextProgressBar.h"
#include "charts/ProgressBar.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionProgressBar>

using namespace Tovalin;

namespace {

// The sheet a bar writes beside its groove, for an empty label (8 px of room).
QString besideSheet(const QString &side, int room, int margin, int radius, const QString &groove,
                    const QString &chunk)
{
    // Compared as plain text, so the run of spaces in the middle and the missing space after
    // "border-radius:" have to match exactly. Colours are given as alpha, red, green, blue without
    // the "#". The groove's thickness shows through the margins: 8 above and 8 below leave 8 of
    // the bar's 24 px.
    return QStringLiteral("Tovalin--CIconTextProgressBar{%1: %2px;margin-bottom: %3px;margin-top: %3px;"
                          "                     border-radius:%4px;background: #%5;}"
                          "Tovalin--CIconTextProgressBar::chunk{border-radius:%4px;background-color: #%6;}")
        .arg(side)
        .arg(room)
        .arg(margin)
        .arg(radius)
        .arg(groove, chunk);
}

// Counts ticks until the block is back where it started, and gives -1 if 9999 ticks do not bring
// it back. The highest centre seen on the way is passed out too.
int ticksUntilWrap(CBusyProgressBarWidget *busy, int *highest)
{
    const int start = busy->GetBlockCentre();
    *highest = start;
    for (int i = 1; i < 10000; ++i) {
        // The slot is called by name through the meta object and runs at once in this thread, so
        // the new centre can be read on the next line.
        QMetaObject::invokeMethod(busy, "onTimeout");
        if (busy->GetBlockCentre() == start)
            return i;
        *highest = qMax(*highest, busy->GetBlockCentre());
    }
    return -1;
}

} // namespace

class TestProgressBar : public QObject
{
    Q_OBJECT
private slots:
    // Percentage and label text
    void newBarShowsHalf()
    {
        CIconTextProgressBar bar(nullptr);
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("50%"));
        QCOMPARE(bar.textLabel()->objectName(), QStringLiteral("m_iconTextProgressBarText"));
        QCOMPARE(bar.maximum(), 100000);
        // An empty format keeps QProgressBar from drawing a text of its own beside the label.
        QCOMPARE(bar.format(), QString());
    }

    void percentage_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("read");
        // The range is 0 to 100000, so one percent is 1000 steps: 37.5 becomes 37500. Fractions
        // show two decimals, whole numbers none.
        QTest::newRow("fraction") << 37.5f << 37500 << "37.50%" << 37.5f;
        QTest::newRow("whole") << 40.0f << 40000 << "40%" << 40.0f;
        QTest::newRow("capped") << 150.0f << 100000 << "100%" << 100.0f;
        // A product this large does not fit an int, so the cap at 100 has to come before the
        // conversion.
        QTest::newRow("huge") << 1e30f << 100000 << "100%" << 100.0f;
        // 0.0001 percent is a tenth of a step and ends up as 0, in the text as well.
        QTest::newRow("tiny") << 0.0001f << 0 << "0%" << 0.0f;
    }
    void percentage()
    {
        QFETCH(float, percent);
        CIconTextProgressBar bar(nullptr);
        bar.setPercentage(percent);
        QFETCH(int, value);
        QCOMPARE(bar.value(), value);
        QFETCH(QString, text);
        QCOMPARE(bar.textLabel()->text(), text);
        QFETCH(float, read);
        QCOMPARE(bar.getPercentage(), read);
    }

    void negativeKeepsValueButShowsIt()
    {
        CIconTextProgressBar bar(nullptr);
        bar.setPercentage(20);
        bar.setPercentage(-5);
        // QProgressBar ignores a value below its minimum, so the bar stays at 20000 while the
        // label takes the new number.
        QCOMPARE(bar.value(), 20000);
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("-5%"));
    }

    void smallAndEmptyRanges()
    {
        CIconTextProgressBar bar(nullptr);
        bar.setRange(0, 50);
        bar.setPercentage(50);
        // Half of a range of 50: the percentage is scaled to whatever range is set, not to the
        // 100000 of a new bar.
        QCOMPARE(bar.value(), 25);
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("50%"));
        QCOMPARE(bar.getPercentage(), 50.0f);

        // An empty range has nothing to divide by; both text and percentage must come out as 0.
        bar.setRange(0, 0);
        bar.setPercentage(50);
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("0%"));
        QCOMPARE(bar.getPercentage(), 0.0f);
    }

    void customText()
    {
        CIconTextProgressBar bar(nullptr);
        bar.setCustomText(QStringLiteral("Uploading"));
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("Uploading"));
        QCOMPARE(bar.textLabel()->height(), 18);
    }

    // Style sheets written by the layout pass
    void defaultSheetIsOpaqueBlack()
    {
        CIconTextProgressBar bar(nullptr);
        // An empty text makes the label's room a fixed 8 px, so the expected sheet does not depend
        // on the font. The other sheet tests do the same.
        bar.setCustomText(QString());
        QCOMPARE(bar.styleSheet(), besideSheet("margin-right", 8, 8, 4, "ff000000", "ff000000"));
        QCOMPARE(bar.height(), 24);
    }

    void thickness_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("radius");
        // The width is held between 1 and 24, the margin is half of what is left of 24, and the
        // radius is half the width, both rounded down. Here 0 becomes 1: (24 - 1) / 2 gives 11,
        // and 1 / 2 gives 0.
        QTest::newRow("zero gives 1") << 0 << 11 << 0;
        QTest::newRow("30 gives 24") << 30 << 0 << 12;
        QTest::newRow("6") << 6 << 9 << 3;
    }
    void thickness()
    {
        QFETCH(int, width);
        CIconTextProgressBar bar(nullptr);
        bar.setCustomText(QString());
        bar.setWidth(width);
        QFETCH(int, margin);
        QFETCH(int, radius);
        QCOMPARE(bar.styleSheet(),
                 besideSheet("margin-right", 8, margin, radius, "ff000000", "ff000000"));
    }

    void radiusModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("radius");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("small") << 1 << 2;
        QTest::newRow("round") << 2 << 4;
        // A mode outside the known ones falls back to square corners. The groove is at its default
        // 8 px here, so the round mode's 4 is half of it.
        QTest::newRow("other") << 7 << 0;
    }
    void radiusModes()
    {
        QFETCH(int, mode);
        CIconTextProgressBar bar(nullptr);
        bar.setCustomText(QString());
        bar.setRadius(CIconTextProgressBar::ProgressBarRadius(mode));
        QFETCH(int, radius);
        QCOMPARE(bar.styleSheet(), besideSheet("margin-right", 8, 8, radius, "ff000000", "ff000000"));
    }

    void coloursAndUrgentLook()
    {
        CIconTextProgressBar bar(nullptr);
        bar.setCustomText(QString());
        bar.setRoundColor(QColor(0x11, 0x22, 0x33));
        bar.setBackgroundColor(QColor(0, 0, 0xff, 0x80));
        bar.setRoundErrorColor(QColor(0xe8, 0x11, 0x23));
        // The width of 8 changes nothing in the groove. The call is there to run the layout pass,
        // which writes the colours set above into the sheet.
        bar.setWidth(8);
        QCOMPARE(bar.styleSheet(), besideSheet("margin-right", 8, 8, 4, "800000ff", "ff112233"));

        bar.setUrgent(true);
        // The urgent look swaps the chunk to the error colour and halves the label's room from 8
        // to 4; the groove's own colour stays.
        QCOMPARE(bar.styleSheet(), besideSheet("margin-right", 4, 8, 4, "800000ff", "ffe81123"));
        QCOMPARE(bar.textLabel()->styleSheet(),
                 QStringLiteral("Tovalin--CIconTextProgressBar>Tovalin--CLabel#m_iconTextProgressBarText"
                                "{color:#ffe81123;}"));
        // A later error colour reaches the text at the next pass.
        bar.setRoundErrorColor(QColor(0x12, 0x34, 0x56));
        bar.setWidth(8);
        QCOMPARE(bar.textLabel()->styleSheet(),
                 QStringLiteral("Tovalin--CIconTextProgressBar>Tovalin--CLabel#m_iconTextProgressBarText"
                                "{color:#ff123456;}"));
        bar.setUrgent(false);
        QCOMPARE(bar.textLabel()->styleSheet(),
                 QStringLiteral("Tovalin--CIconTextProgressBar>Tovalin--CLabel#m_iconTextProgressBarText{}"));
        QCOMPARE(bar.styleSheet(), besideSheet("margin-right", 8, 8, 4, "800000ff", "ff112233"));
    }

    void rightToLeft()
    {
        CIconTextProgressBar bar(nullptr);
        bar.setCustomText(QString());
        // The change of direction must rewrite the sheet by itself, with no other setter called:
        // the room moves to the left margin and the label's alignment follows.
        bar.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(bar.styleSheet(), besideSheet("margin-left", 8, 8, 4, "ff000000", "ff000000"));
        QVERIFY(bar.textLabel()->alignment() & Qt::AlignRight);
        bar.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(bar.styleSheet(), besideSheet("margin-right", 8, 8, 4, "ff000000", "ff000000"));
        QVERIFY(bar.textLabel()->alignment() & Qt::AlignLeft);
    }

    void labelSitsAtTheTrailingEnd()
    {
        QWidget window;
        auto *bar = new CIconTextProgressBar(&window);
        bar->setGeometry(0, 0, 300, 24);
        window.resize(300, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QRect's right is inclusive, so a label ending at the 300 px edge reports 299.
        QCOMPARE(bar->textLabel()->geometry().right(), 299);
        bar->setLayoutDirection(Qt::RightToLeft);
        // The new direction is applied when the layout handles its posted request, so the events
        // have to run first.
        QCoreApplication::processEvents();
        QCOMPARE(bar->textLabel()->geometry().left(), 0);
    }

    void textUnderTheGroove()
    {
        CIconTextProgressBar bar(nullptr);
        bar.resize(200, 24);
        bar.setCustomText(QString());
        bar.setTextPos(CIconTextProgressBar::TextBottom);
        // Label height plus 32. It agrees with the sheet below: 8 above, 8 of groove and 34
        // beneath make 50.
        QCOMPARE(bar.height(), 18 + 32);
        QCOMPARE(bar.styleSheet(),
                 QStringLiteral("Tovalin--CIconTextProgressBar{margin-right: 0px;margin-bottom: 34px;margin-top: 8px;"
                                "                     border-radius: 4px;background: #ff000000;}"
                                "Tovalin--CIconTextProgressBar::chunk{border-radius: 4px;background-color: #ff000000;}"));
        // The 32 on top pushes the label below the groove, and the 100 on the right is half the
        // bar's 200 px.
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 32, 100, 0));

        bar.setUrgent(true);
        // The urgent label is 24 high instead of 18, so the bar has to grow with it.
        QCOMPARE(bar.height(), 24 + 32);
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 32, 98, 0));
    }

    void narrowMomentKeepsTheWholeText()
    {
        CIconTextProgressBar bar(nullptr);
        bar.resize(40, 24);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.setTextPos(CIconTextProgressBar::TextBottom);
        bar.setCustomText(QStringLiteral("Copying recordings"));
        // At 40 px the text is cut with an ellipsis. The whole text must be kept apart from what
        // the label shows, or widening the bar could not bring it back.
        QVERIFY(bar.textLabel()->text().endsWith(QChar(0x2026)));
        bar.resize(600, bar.height());
        QCOMPARE(bar.textLabel()->text(), QStringLiteral("Copying recordings"));
    }

    void sheetPropertiesReachTheChunk()
    {
        QWidget host;
        // A sheet writes the namespace's "::" as "--". Qt sets qproperty values while it polishes
        // a widget, so the host is shown before the colours are read.
        host.setStyleSheet(QStringLiteral("Tovalin--CIconTextProgressBar{qproperty-m_roundColor: #00ff00;"
                                          "qproperty-m_backgroundColor: #0000ff;}"));
        auto *bar = new CIconTextProgressBar(&host);
        bar->setCustomText(QString());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(bar->roundColor(), QColor(0, 0xff, 0));
        // The colours have to get beyond the properties and into the sheet the bar writes for
        // itself.
        QCOMPARE(bar->styleSheet(), besideSheet("margin-right", 8, 8, 4, "ff0000ff", "ff00ff00"));
    }

    // Busy sweep
    // A bar made busy before its window lays it out: the busy run covers
    // the whole bar once the layout has sized it, and after every resize.
    void busyRunCoversTheLaidOutBar()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *bar = new CIconTextProgressBar(&window);
        bar->setBusyModel(BusyGradient);
        bar->setProgressBarBusyState(true);
        layout->addWidget(bar);
        window.resize(900, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The layout sizes the bar through events, so the widths are polled until they agree
        // instead of being compared once.
        QTRY_COMPARE(bar->busyWidget()->width(), bar->width());
        window.resize(600, 40);
        QTRY_COMPARE(bar->busyWidget()->width(), bar->width());
        QCOMPARE(bar->busyWidget()->geometry().left(), 0);
    }

    // Under the sample theme a busy bar shows one even track end to end: the
    // bar's own groove, shortened for the text busy mode hides, stays out.
    void busyTrackIsEvenUnderTheTheme()
    {
        QVERIFY(Test::applySampleTheme());
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *bar = new CIconTextProgressBar(&window);
        bar->setBusyModel(BusySolid);
        bar->setProgressBarBusyState(true);
        layout->addWidget(bar);
        window.resize(600, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(bar->busyWidget()->width(), bar->width());
        bar->busyWidget()->Stop(); // its block waits off the left end
        const QImage image = bar->grab().toImage();
        // The theme is taken off before the comparisons, because a failed QCOMPARE leaves the
        // function at once and the sheet would stay on for the tests that follow.
        qApp->setStyleSheet(QString());
        const int y = image.height() / 2;
        const QRgb nearEnd = image.pixel(image.width() - 8, y);
        QCOMPARE(image.pixel(image.width() / 2, y), nearEnd);
        QCOMPARE(image.pixel(image.width() - 60, y), nearEnd);
        // Three fully transparent pixels would match each other as well, so make sure a track was
        // drawn.
        QVERIFY(qAlpha(nearEnd) > 0);
    }

    void busyGradientSweep_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("ltr") << Qt::LeftToRight;
        QTest::newRow("rtl") << Qt::RightToLeft;
    }
    void busyGradientSweep()
    {
        QFETCH(Qt::LayoutDirection, direction);
        CIconTextProgressBar bar(nullptr);
        bar.setLayoutDirection(direction);
        bar.resize(200, 24);
        bar.setProgressBarBusyState(true);
        CBusyProgressBarWidget *busy = bar.busyWidget();
        QVERIFY(bar.isBusy());
        // The bar itself is not shown, so the question is whether the child would be visible if
        // the bar were.
        QVERIFY(busy->isVisibleTo(&bar));
        QVERIFY(!bar.textLabel()->isVisibleTo(&bar));
        QVERIFY(busy->IsRunning());
        QCOMPARE(busy->width(), 200);
        QCOMPARE(busy->GetBlockWidth(), 100);
        busy->Stop(); // driven by hand below

        int highest = 0;
        if (direction == Qt::LeftToRight) {
            QCOMPARE(busy->GetBlockCentre(), -50);
            // The block is 100 wide and starts just off the left end, at -50. Steps of 2 take it
            // to 248 after 149 ticks, and the next one, which would make 250, puts it back at -50.
            QCOMPARE(ticksUntilWrap(busy, &highest), 150);
            QCOMPARE(highest, 248);
        } else {
            QCOMPARE(busy->GetBlockCentre(), 250);
            const int start = busy->GetBlockCentre();
            int lowest = start;
            // The block starts on the start position, so the first round is let through by i == 0;
            // after that the loop ends on the return to 250. The limit of 200 is above the 150
            // ticks needed and stops a sweep that does not wrap.
            for (int i = 0; i < 200 && (i == 0 || busy->GetBlockCentre() != start); ++i) {
                QMetaObject::invokeMethod(busy, "onTimeout");
                if (busy->GetBlockCentre() != start)
                    lowest = qMin(lowest, busy->GetBlockCentre());
            }
            QCOMPARE(busy->GetBlockCentre(), start);
            QCOMPARE(lowest, -48);
        }

        bar.setProgressBarBusyState(false);
        QVERIFY(!busy->IsRunning());
        QVERIFY(!busy->isVisibleTo(&bar));
        QVERIFY(bar.textLabel()->isVisibleTo(&bar));
    }

    void busyRunsOnItsTimer()
    {
        CIconTextProgressBar bar(nullptr);
        bar.resize(200, 24);
        QVERIFY(!bar.busyWidget()->IsRunning());
        bar.setProgressBarBusyState(true);
        const int start = bar.busyWidget()->GetBlockCentre();
        QTRY_VERIFY(bar.busyWidget()->GetBlockCentre() != start);
        bar.setProgressBarBusyState(false);
        const int stopped = bar.busyWidget()->GetBlockCentre();
        // The wait lets the event loop run, so a timer still alive would get the chance to move
        // the block.
        QTest::qWait(50);
        QCOMPARE(bar.busyWidget()->GetBlockCentre(), stopped);
    }

    void busyPaintsTrackAndBlock_data()
    {
        // The model travels as an int, which QTest can store without a metatype declared for the
        // enum.
        QTest::addColumn<int>("model");
        QTest::newRow("solid") << int(BusySolid);
        QTest::newRow("gradient") << int(BusyGradient);
    }
    void busyPaintsTrackAndBlock()
    {
        CIconTextProgressBar bar(nullptr);
        bar.resize(200, 24);
        bar.setBusyBgColor(Qt::blue);
        bar.setBusyMidColor(Qt::red);
        QFETCH(int, model);
        bar.setBusyModel(BusyProgressBarModel(model));
        bar.setProgressBarBusyState(true);
        CBusyProgressBarWidget *busy = bar.busyWidget();
        busy->Stop();
        // From -50 in steps of 2 the centre reaches 100 after 75 ticks. The loop ends on that
        // exact value, so another start, step or bar width needs another target. The block then
        // covers 50 to 150.
        while (busy->GetBlockCentre() != 100)
            QMetaObject::invokeMethod(busy, "onTimeout");
        const QImage image = busy->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
        const QColor middle = at(100, 12);
        // Near red is enough, since a gradient may mix in a little of the background even at its
        // middle.
        QVERIFY2(middle.red() > 240 && middle.blue() < 16, qPrintable(middle.name()));
        QCOMPARE(at(2, 12), QColor(Qt::blue));
        // Outside the 8 px track nothing of either colour.
        QVERIFY(at(100, 2) != QColor(Qt::red) && at(100, 2) != QColor(Qt::blue));
    }

    // The plain bar
    void plainBarTakesItsLookFromTheSheet()
    {
        QWidget view;
        view.setStyleSheet(QStringLiteral("Tovalin--CProgressBar{border: none; background: #0000ff;}"
                                          "Tovalin--CProgressBar::chunk{background: #ff0000;}"));
        auto *bar = new CProgressBar(&view);
        bar->hide();
        QCOMPARE(QString::fromLatin1(bar->metaObject()->className()), QStringLiteral("Tovalin::CProgressBar"));
        // The bar stays hidden, so it is polished by hand; otherwise the sheet's rules might not
        // be in force when the style paints for it.
        bar->ensurePolished();

        QStyleOptionProgressBar option;
        option.initFrom(bar);
        // The base option knows nothing of orientation, so the horizontal flag is added by hand.
        option.state |= QStyle::State_Horizontal;
        option.rect = QRect(2, 2, 96, 16);
        option.minimum = 0;
        option.maximum = 100;
        option.progress = 50;
        option.text = QStringLiteral("50%");
        option.textVisible = true;
        option.textAlignment = Qt::AlignCenter;
        QImage image(100, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            bar->style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, bar);
        }
        // At 50 of 100 the chunk covers the left half of the rectangle, x 2 to about 50, so 10 is
        // chunk and 90 is groove.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(image.pixelColor(90, 10), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
