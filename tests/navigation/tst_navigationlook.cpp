/*
 * Renders navigation controls in a real window and measures the result: widget geometry, and the
 * pixels of grabbed images. A test builds its control in a Page and shows it; several then look
 * for ink, meaning pixels that stand out in lightness from a background pixel sampled nearby. The
 * sample theme is applied before each test or data row, and a test that needs another brand or
 * application direction sets its own before building the Page. Theme and direction belong to the
 * whole application, so this order matters, and the direction is turned back afterwards.
 */
#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "navigation/FancyTabBarLine.h"
#include "navigation/FancyTabBarLineNeutral.h"
#include "navigation/FancyTabBarPanel.h"
#include "navigation/FancyTabWidget.h"
#include "navigation/GoPagingCtrl.h"
#include "navigation/PageInfo.h"
#include "navigation/PagerCtrl.h"
#include "navigation/TabBar.h"
#include "navigation/TabScene.h"
#include "navigation/TabView.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Tovalin;

namespace {

// A host page with room to spare below the control.
struct Page
{
    QWidget window;
    // Needs the window above to be constructed first, so the order of the two members matters.
    QVBoxLayout *layout = new QVBoxLayout(&window);

    Page() { layout->setContentsMargins(0, 0, 0, 0); }
    void show(QWidget *control, int width = 900)
    {
        layout->addWidget(control);
        // Takes the spare height, so the control keeps its own height and is not stretched to the
        // window's 400 pixels.
        layout->addStretch();
        window.resize(width, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Pixels that differ clearly from the background: text and line art.
bool inked(const QColor &pixel, const QColor &background)
{
    // Lightness runs from 0 to 255, and the distance counts either way: on white (255) a pixel of
    // 194 is ink, one of 195 is not.
    return qAbs(pixel.lightness() - background.lightness()) > 60;
}

// A stretched picture blends its edge a little with the face next to it.
bool near(const QColor &a, const QColor &b)
{
    // Each channel may be off by 12, so a red of 231 matches 219 to 243.
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 && qAbs(a.blue() - b.blue()) <= 12;
}

// Height of the ink in columns [from, to] of area: a letter stands tall, the
// dots of an ellipsis sit low and short.
int inkHeight(const QImage &image, const QRect &area, int from, int to, const QColor &background)
{
    int top = -1;
    int bottom = -1;
    for (int x = from; x <= to; ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (!inked(image.pixelColor(x, y), background))
                continue;
            // -1 marks that no ink was found yet; qMin() would otherwise keep it for good. The
            // bottom can start at -1 because qMax() replaces it with the first row found.
            top = top < 0 ? y : qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // Both rows count: ink from row 10 to row 12 is 3 high. The span covers all the columns
    // together, from the highest ink to the lowest.
    return top < 0 ? 0 : bottom - top + 1;
}

using PanelMaker = std::function<CFancyTabBarPanel *(QWidget *)>;

} // namespace

// Lets the maker travel through a test data column, which stores its values as QVariant; the macro
// has to stand outside the namespaces.
Q_DECLARE_METATYPE(PanelMaker)

class TestNavigationLook : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row too, so a brand set by one row does not reach the next.
    void init() { QVERIFY(Test::applySampleTheme(QColor(0xe7, 0x25, 0x28))); }
    // A test that turned the application right to left turns it back.
    void cleanup()
    {
        // Runs after a failed test as well. The library's direction and the one of Qt are separate
        // settings, so both are reset.
        SetReadDirection(ReadLeftToRight);
        qApp->setLayoutDirection(Qt::LeftToRight);
    }
    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    void goButtonShowsItsText()
    {
        Page page;
        auto *pager = new CGoPagingCtrl(&page.window);
        pager->setNumber(1234, {20, 50});
        page.show(pager, 1200);
        CPushButton *go = nullptr;
        // Other push buttons may lie deeper in the pager, so the caption picks the right one; go
        // stays null when none matches.
        for (CPushButton *button : pager->findChildren<CPushButton *>()) {
            if (button->text() == QString::fromUtf8("\xe8\xb7\xb3\xe8\xbd\xac"))
                go = button;
        }
        QVERIFY(go);
        QVERIFY(go->isVisible());
        // The text needs its padding on both sides: 24 pixels of text with a padding of 8 ask for
        // 40.
        QVERIFY(go->width() >= QFontMetrics(go->font()).horizontalAdvance(go->text()) + 2 * go->TextPadding());
        QVERIFY(pager->rect().contains(go->geometry()));
        const QImage image = go->grab().toImage();
        const QColor background = image.pixelColor(image.width() / 2, 3);
        int ink = 0;
        // Leaves out the edge, 2 columns at the sides and 4 rows above and below, so a frame there
        // does not count as text.
        for (int x = 2; x < image.width() - 2; ++x) {
            for (int y = 4; y < image.height() - 4; ++y)
                ink += inked(image.pixelColor(x, y), background) ? 1 : 0;
        }
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
    }

    void pagerGoToRowKeepsItsGaps()
    {
        Page page;
        auto *pager = new CPagerCtrl(&page.window);
        pager->SetPageCount(40);
        pager->ShowSelectedPage(1, true);
        page.show(pager);
        const QRect label = pager->findChild<QLabel *>(QStringLiteral("label"))->geometry();
        const QRect field = pager->findChild<QLineEdit *>(QStringLiteral("m_pEditPage"))->geometry();
        const QRect go = pager->findChild<CPushButton *>(QStringLiteral("m_pBtnGotoPage"))->geometry();
        // right() is the last column inside a rectangle, so touching widgets give 1, and more than
        // 4 means at least 4 free columns.
        QVERIFY2(field.left() - label.right() > 4, qPrintable(QString::number(field.left() - label.right())));
        QVERIFY2(go.left() - field.right() > 4, qPrintable(QString::number(go.left() - field.right())));
    }

    void pagerFollowsTheDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void pagerFollowsTheDirection()
    {
        QFETCH(bool, rightToLeft);
        Page page;
        page.window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto *pager = new CPagerCtrl(&page.window);
        pager->SetPageCount(40);
        pager->ShowSelectedPage(5, true);
        page.show(pager);
        auto *label = pager->findChild<QLabel *>(QStringLiteral("label"));
        const QRect field = pager->findChild<QLineEdit *>(QStringLiteral("m_pEditPage"))->geometry();
        // "Page" stands next to its field: its ink ends a few pixels before
        // the field, whichever side the field is on.
        const QImage image = label->grab().toImage();
        const QColor background = image.pixelColor(0, 0);
        // The label can be wider than its text, so the ink is measured and not the label's edge.
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (inked(image.pixelColor(x, y), background)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        QVERIFY(first >= 0);
        // The ink columns count from the label's left edge, so label->x() brings them into the
        // coordinates of the field. Left to right, a label at 100 with its last ink at 30 and a
        // field at 138 give 138 - 130 = 8.
        const int gap = rightToLeft ? label->x() + first - field.right() : field.left() - (label->x() + last);
        QVERIFY2(gap > 0 && gap < 16, qPrintable(QString::number(gap)));
        // The arrows point the way their pages lie.
        const auto *previous = pager->findChild<CPushButton *>(QStringLiteral("m_pBtnPrevious"));
        const auto *next = pager->findChild<CPushButton *>(QStringLiteral("m_pBtnNext"));
        QVERIFY(rightToLeft ? previous->x() > next->x() : previous->x() < next->x());
        const QString folder = QStringLiteral(":/VornDesk/Toolbar/Images/Public/Control/Toolbar/");
        const QImage backward = QIcon(folder + "Backward.png").pixmap(16, 16).toImage();
        const QImage forward = QIcon(folder + "Forward.png").pixmap(16, 16).toImage();
        // A missing picture or two equal ones would let the checks below pass for the wrong
        // direction.
        QVERIFY(!backward.isNull() && backward != forward);
        // Right to left, the previous page lies to the right, so the two buttons trade pictures.
        QCOMPARE(previous->icon().pixmap(16, 16).toImage(), rightToLeft ? forward : backward);
        QCOMPARE(next->icon().pixmap(16, 16).toImage(), rightToLeft ? backward : forward);
    }

    void pageStripTakesTheTheme_data()
    {
        // Two brands, so that a colour fixed in the drawing code cannot pass both rows.
        QTest::addColumn<QColor>("brand");
        QTest::newRow("sample brand") << QColor(0xe7, 0x25, 0x28);
        QTest::newRow("other brand") << QColor(0x0a, 0xa3, 0x6b);
    }
    void pageStripTakesTheTheme()
    {
        QFETCH(QColor, brand);
        QVERIFY(Test::applySampleTheme(brand));
        Page page;
        auto *pager = new CPageInfo(&page.window);
        pager->SetPageInfo(25);
        pager->ShowSelectedPage(14);
        page.show(pager);
        auto *strip = pager->findChild<CSelfDrawnButton *>(QStringLiteral("pageStrip"));
        // The captions stay the pager's own: the pagers' arrow rules do not
        // reach the strip's "Next" button.
        QCOMPARE(pager->findChild<CPushButton *>(QStringLiteral("nextButton"))->text(), QStringLiteral("Next"));
        const QImage image = strip->grab().toImage();
        // Slot 0 (page 11) is plain: a white face; slot 3 (page 14) is the
        // current page, framed in the brand colour.
        QCOMPARE(image.pixelColor(2, image.height() / 2), QColor(Qt::white));
        // Works out where slot 3 begins: slots 0 to 2 each take their text's width plus 16 pixels.
        // Three texts of 14 pixels would put it at 90. The font has to match the one the strip
        // measures with, or the sampled column misses the frame.
        int left = 0;
        for (int slot = 0; slot < 3; ++slot)
            left += QFontMetrics(QFont(QStringLiteral("Arial"), 9)).horizontalAdvance(strip->GetButtonText(slot)) + 10 + 6;
        const QColor frame = image.pixelColor(left, image.height() / 2);
        QVERIFY2(near(frame, brand), qPrintable(frame.name()));
    }

    void sceneTabMarkerTakesTheBrand_data()
    {
        QTest::addColumn<QColor>("brand");
        QTest::newRow("sample brand") << QColor(0xe7, 0x25, 0x28);
        QTest::newRow("other brand") << QColor(0x0a, 0xa3, 0x6b);
    }
    void sceneTabMarkerTakesTheBrand()
    {
        QFETCH(QColor, brand);
        QVERIFY(Test::applySampleTheme(brand));
        Page page;
        CTabScene scene;
        auto *view = new CTabView(&scene, &page.window);
        page.show(view);
        // The selected tab's picture carries the marker along its top edge.
        const QImage selected = view->property("m_pmSel").value<QPixmap>().toImage();
        QVERIFY(!selected.isNull());
        // The picture comes straight from the property and not from the screen, so the colour must
        // match exactly, without the tolerance of near().
        QCOMPARE(selected.pixelColor(selected.width() / 2, 0).rgb(), brand.rgb());
    }

    void fancyBarsAreOneRowHigh_data()
    {
        QTest::addColumn<PanelMaker>("make");
        // Functions and not panels go in the table, because a panel needs the holder that the test
        // makes later.
        QTest::newRow("panel") << PanelMaker([](QWidget *parent) { return new CFancyTabBarPanel(parent); });
        QTest::newRow("line") << PanelMaker([](QWidget *parent) { return new CFancyTabBarLine(parent); });
        QTest::newRow("neutral line")
            << PanelMaker([](QWidget *parent) { return new CFancyTabBarLineNeutral(parent); });
        QTest::newRow("tab widget") << PanelMaker([](QWidget *parent) {
            auto *widget = new CFancyTabWidget(parent);
            widget->addTab(new QWidget, QStringLiteral("Page"));
            return widget->panel();
        });
    }
    void fancyBarsAreOneRowHigh()
    {
        QFETCH(PanelMaker, make);
        Page page;
        auto *holder = new QWidget(&page.window);
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        CFancyTabBarPanel *panel = make(holder);
        // A bar made straight in the holder goes into the column itself. The tab widget's panel
        // has another parent, and that parent goes in; laying out the panel would pull it from its
        // place.
        column->addWidget(panel->parentWidget() == holder ? static_cast<QWidget *>(panel) : panel->parentWidget());
        panel->addTab(QStringLiteral("Camera 1"));
        panel->addTab(QStringLiteral("Camera 2"));
        page.show(holder);
        // The window has spare height, so a bar that grew with it would be taller than one row of
        // tabs.
        QCOMPARE(panel->height(), panel->findChild<CTabBar *>()->tabHeight());
        QCOMPARE(panel->findChild<QWidget *>(QStringLiteral("tabBarWidget"))->height(), panel->findChild<CTabBar *>()->tabHeight());
    }

    void elidedCaptionEndsWhereItsReaderEnds_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("rightToLeftText");
        const QString latin = QStringLiteral("Parking level two, north ramp over the gate");
        const QString hebrew = QString::fromUtf8("\xd7\x9e\xd7\xa6\xd7\x9c\xd7\x9e\xd7\x94 \xd7\x9e\xd7\xa2\xd7\x9c "
                                                 "\xd7\x94\xd7\x9b\xd7\xa0\xd7\x99\xd7\xa1\xd7\x94 "
                                                 "\xd7\x94\xd7\xa6\xd7\xa4\xd7\x95\xd7\xa0\xd7\x99\xd7\xaa "
                                                 "\xd7\xa9\xd7\x9c \xd7\x94\xd7\x97\xd7\xa0\xd7\x99\xd7\x95\xd7\x9f");
        QTest::newRow("left to right, latin") << Qt::LeftToRight << latin << false;
        QTest::newRow("right to left, latin") << Qt::RightToLeft << latin << false;
        QTest::newRow("left to right, hebrew") << Qt::LeftToRight << hebrew << true;
        QTest::newRow("right to left, hebrew") << Qt::RightToLeft << hebrew << true;
    }
    void elidedCaptionEndsWhereItsReaderEnds()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, caption);
        QFETCH(bool, rightToLeftText);
        QCOMPARE(caption.isRightToLeft(), rightToLeftText);
        // As a right-to-left host runs: the painters take the application's
        // direction, the widgets theirs.
        QVERIFY(Test::applyReadmeTheme(QColor(0xe7, 0x25, 0x28), direction == Qt::RightToLeft));
        // Built after the direction is set, as a window without its own direction takes the
        // application's.
        Page page;
        QCOMPARE(page.window.layoutDirection(), direction);
        auto *panel = new CFancyTabBarPanel(&page.window);
        panel->addTab(QStringLiteral("First"));
        const int index = panel->addTab(caption);
        page.show(panel);
        CTabBar *bar = panel->findChild<CTabBar *>();
        // tabText() gives the shortened text here, which ends in the ellipsis in both reading
        // directions. Where that end lands on screen is up to the drawing, so pixels are checked
        // below.
        QVERIFY(bar->tabText(index) != caption);
        QVERIFY(bar->tabText(index).endsWith(QChar(0x2026)));
        const QRect tab = bar->tabRect(index);
        const QImage image = bar->grab().toImage();
        const QColor background = image.pixelColor(tab.left() + 3, tab.top() + 3);
        // Stays inside the tab's edges, so that lines drawn there do not count: a tab spanning
        // columns 100 to 219 is searched from 102 to 216.
        const QRect area = tab.adjusted(2, 4, -3, -4);
        int first = -1;
        int last = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inkHeight(image, area, x, x, background) > 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        QVERIFY(first >= 0);
        // The ellipsis stands where the caption's own reading ends: at the
        // right of a Latin caption, at the left of a Hebrew one, whichever
        // way the bar runs; the other end shows a whole letter.
        const int leftInk = inkHeight(image, area, first, first + 1, background);
        const int rightInk = inkHeight(image, area, last - 1, last, background);
        // The text's direction decides, not the bar's, so the mixed rows test that the two are
        // kept apart.
        const int ellipsisEnd = rightToLeftText ? leftInk : rightInk;
        const int letterEnd = rightToLeftText ? rightInk : leftInk;
        // Up to 3 rows passes for a dot and 5 or more for a letter, so the two limits leave a gap
        // between them.
        QVERIFY2(ellipsisEnd <= 3, qPrintable(QStringLiteral("ink %1 high at the ellipsis end").arg(ellipsisEnd)));
        QVERIFY2(letterEnd >= 5, qPrintable(QStringLiteral("ink %1 high at the letter end").arg(letterEnd)));
    }

    void closeButtonsKeepOffCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << QStringLiteral("Camera 1");
        QTest::newRow("elided") << QStringLiteral("Parking level two, north ramp");
    }
    void closeButtonsKeepOffCaptions()
    {
        QFETCH(QString, caption);
        Page page;
        auto *panel = new CFancyTabBarPanel(&page.window);
        panel->setTabsClosable(true);
        panel->addTab(QStringLiteral("First"));
        const int index = panel->addTab(caption);
        page.show(panel);
        CTabBar *bar = panel->findChild<CTabBar *>();
        QWidget *close = bar->tabButton(index, QTabBar::RightSide);
        QVERIFY(close);
        const QRect tab = bar->tabRect(index);
        const QImage image = bar->grab().toImage();
        const QColor background = image.pixelColor(tab.left() + 3, tab.top() + 3);
        int first = -1;
        int last = -1;
        // Stops short of the close button, whose picture would count as ink.
        for (int x = tab.left() + 1; x < close->x(); ++x) {
            for (int y = tab.top() + 4; y < tab.bottom() - 4; ++y) {
                if (inked(image.pixelColor(x, y), background)) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            }
        }
        QVERIFY(first >= 0);
        // The caption begins after the closable tab's 10-pixel left padding
        // and ends before the close button, with a gap of its own.
        QVERIFY2(first >= tab.left() + 10, qPrintable(QStringLiteral("first ink at %1").arg(first - tab.left())));
        // With the button at 200 the last ink may be at 197, which leaves columns 198 and 199
        // free.
        QVERIFY2(last < close->x() - 2, qPrintable(QStringLiteral("last ink %1, close at %2").arg(last).arg(close->x())));
    }
};

QTEST_MAIN(TestNavigationLook)
#include "tst_navigationlook.moc"
