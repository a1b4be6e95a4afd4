#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "navigation/PageInfo.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLayout>

using namespace Tovalin;

namespace {

// The visible control as text, e.g. "< 11 12 [14] ... >" with every number
// of the strip, the selected one in brackets; "" when all is hidden.
QString rowText(CPageInfo &pager)
{
    auto *strip = pager.findChild<CSelfDrawnButton *>(QStringLiteral("pageStrip"));
    auto *prior = pager.findChild<CPushButton *>(QStringLiteral("priorButton"));
    auto *next = pager.findChild<CPushButton *>(QStringLiteral("nextButton"));
    QStringList parts;
    if (!prior->isHidden())
        parts << QStringLiteral("<");
    if (!strip->isHidden()) {
        for (int i = 0; !strip->GetButtonText(i).isEmpty(); ++i) {
            const QString text = strip->GetButtonText(i);
            parts << (i == strip->GetCurIndex() ? QStringLiteral("[%1]").arg(text) : text);
        }
    }
    if (!next->isHidden())
        parts << QStringLiteral(">");
    return parts.join(QLatin1Char(' '));
}

CPushButton *button(CPageInfo &pager, const char *name)
{
    return pager.findChild<CPushButton *>(QLatin1String(name));
}

} // namespace

class TestPageInfo : public QObject
{
    Q_OBJECT
private slots:
    void startsHiddenWithItsTexts()
    {
        CPageInfo pager(nullptr);
        QCOMPARE(pager.size(), QSize(464, 34));
        QCOMPARE(rowText(pager), QString());
        QCOMPARE(button(pager, "priorButton")->text(), QStringLiteral("Previous"));
        QCOMPARE(button(pager, "nextButton")->text(), QStringLiteral("Next"));
        QCOMPARE(button(pager, "priorButton")->height(), 20);
        QCOMPARE(pager.findChild<CSelfDrawnButton *>()->height(), 22);
        QCOMPARE(pager.layout()->contentsMargins(), QMargins(0, 2, 0, 2));
    }

    void showsTheGroupOfThePage_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("page");
        QTest::addColumn<QString>("row");
        QTest::newRow("25, page 14") << 25u << 14u << "< 11 12 13 [14] 15 16 17 18 19 20 >";
        QTest::newRow("25, page 23") << 25u << 23u << "< 21 22 [23] 24 25";
        QTest::newRow("25, page 7") << 25u << 7u << "1 2 3 4 5 6 [7] 8 9 10 >";
        QTest::newRow("25, page 20") << 25u << 20u << "< 11 12 13 14 15 16 17 18 19 [20] >";
        QTest::newRow("25, page 21") << 25u << 21u << "< [21] 22 23 24 25";
        QTest::newRow("10 pages") << 10u << 10u << "1 2 3 4 5 6 7 8 9 [10]";
        QTest::newRow("4 pages") << 4u << 1u << "[1] 2 3 4";
        QTest::newRow("1 page") << 1u << 1u << "[1]";
    }
    void showsTheGroupOfThePage()
    {
        QFETCH(uint, count);
        QFETCH(uint, page);
        QFETCH(QString, row);
        CPageInfo pager(nullptr);
        pager.SetPageInfo(count);
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        pager.ShowSelectedPage(page);
        QCOMPARE(rowText(pager), row);
        QCOMPARE(pager.GetCurrentPage(), page);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().at(0).toUInt(), page);
    }

    void groupButtonsJumpAWholeGroup()
    {
        CPageInfo pager(nullptr);
        pager.SetPageInfo(25);
        pager.ShowSelectedPage(14);
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        QTest::mouseClick(button(pager, "nextButton"), Qt::LeftButton);
        QCOMPARE(rowText(pager), QStringLiteral("< [21] 22 23 24 25"));
        QCOMPARE(shown.last().at(0).toUInt(), 21u);

        pager.ShowSelectedPage(23);
        QTest::mouseClick(button(pager, "priorButton"), Qt::LeftButton);
        QCOMPARE(rowText(pager), QStringLiteral("< [11] 12 13 14 15 16 17 18 19 20 >"));
        QCOMPARE(shown.last().at(0).toUInt(), 11u);
        QCOMPARE(pager.GetCurrentPage(), 11u);
    }

    // A full group after a short one measures all ten slots.
    void fullGroupAfterShortOneHasFullWidth()
    {
        CPageInfo fresh(nullptr);
        fresh.SetPageInfo(25);
        fresh.ShowSelectedPage(11);
        CPageInfo pager(nullptr);
        pager.SetPageInfo(25);
        pager.ShowSelectedPage(23);
        auto *strip = pager.findChild<CSelfDrawnButton *>();
        const int shortWidth = strip->width();
        QTest::mouseClick(button(pager, "priorButton"), Qt::LeftButton);
        QVERIFY(strip->width() > shortWidth);
        QCOMPARE(strip->width(), fresh.findChild<CSelfDrawnButton *>()->width());
    }

    void pageZeroHidesAndTooHighChangesNothing()
    {
        CPageInfo pager(nullptr);
        pager.SetPageInfo(25);
        pager.ShowSelectedPage(14);
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        pager.ShowSelectedPage(26);
        QCOMPARE(rowText(pager), QStringLiteral("< 11 12 13 [14] 15 16 17 18 19 20 >"));
        QCOMPARE(shown.count(), 0);
        pager.ShowSelectedPage(0);
        QCOMPARE(rowText(pager), QString());
        QCOMPARE(shown.count(), 0);
        pager.ShowSelectedPage(3);
        pager.HideAllPage();
        QCOMPARE(rowText(pager), QString());
    }

    void noPagesShowsNothing()
    {
        CPageInfo pager(nullptr);
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        pager.ShowSelectedPage(1);
        QTest::mouseClick(button(pager, "nextButton"), Qt::LeftButton);
        QTest::mouseClick(button(pager, "priorButton"), Qt::LeftButton);
        QCOMPARE(rowText(pager), QString());
        QCOMPARE(shown.count(), 0);
    }

    // The strip's own change signal runs inside the call, so a moved
    // selection reports the page twice; an unmoved slot reports it once.
    void signalCountFollowsTheSlot_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::addColumn<int>("emitted");
        QTest::newRow("3 to 13, same slot") << 3u << 13u << 1;
        QTest::newRow("3 to 5, slot moves") << 3u << 5u << 2;
        QTest::newRow("14 to 21, shorter group") << 14u << 21u << 1;
        QTest::newRow("14 to 24, shorter group") << 14u << 24u << 2;
        QTest::newRow("5 again") << 5u << 5u << 1;
    }
    void signalCountFollowsTheSlot()
    {
        QFETCH(uint, from);
        QFETCH(uint, to);
        QFETCH(int, emitted);
        CPageInfo pager(nullptr);
        pager.SetPageInfo(25);
        pager.ShowSelectedPage(from);
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        pager.ShowSelectedPage(to);
        QCOMPARE(shown.count(), emitted);
        for (const QList<QVariant> &args : shown)
            QCOMPARE(args.at(0).toUInt(), to);
    }

    void clickOnTheStripShowsThatPage()
    {
        CPageInfo pager(nullptr);
        pager.SetPageInfo(25);
        pager.ShowSelectedPage(14);
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        auto *strip = pager.findChild<CSelfDrawnButton *>();
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(2, strip->height() / 2));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toUInt(), 11u);
        QCOMPARE(pager.GetCurrentPage(), 11u);
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(2, strip->height() / 2));
        QCOMPARE(shown.count(), 1);
    }

    void changedCountKeepsTheStripInBounds()
    {
        CPageInfo pager(nullptr);
        pager.SetPageInfo(25);
        pager.ShowSelectedPage(23);
        pager.SetPageInfo(3);
        pager.ShowSelectedPage(3);
        QCOMPARE(rowText(pager), QStringLiteral("1 2 [3]"));
        pager.SetPageInfo(12);
        pager.ShowSelectedPage(12);
        QCOMPARE(rowText(pager), QStringLiteral("< 11 [12]"));
    }
};

QTEST_MAIN(TestPageInfo)
#include "tst_pageinfo.moc"
