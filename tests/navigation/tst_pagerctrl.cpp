#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "navigation/PagerCtrl.h"
#include "widgets/LineEdit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

CSelfDrawnButton *strip(CPagerCtrl &pager)
{
    return pager.findChild<CSelfDrawnButton *>(QStringLiteral("m_pPageBtn"));
}

CPushButton *button(CPagerCtrl &pager, const char *name)
{
    return pager.findChild<CPushButton *>(QLatin1String(name));
}

// The shown slots as text, the selected one in brackets, with "<" and ">"
// for the visible arrows: "< 1 ... 8 9 [10] 11 12 ... 20 >".
QString rowText(CPagerCtrl &pager)
{
    CSelfDrawnButton *numbers = strip(pager);
    const int shown = int(qMin(pager.GetPageCount(), 9u));
    QStringList parts;
    if (!button(pager, "m_pBtnPrevious")->isHidden())
        parts << QStringLiteral("<");
    for (int i = 0; i < shown; ++i) {
        const QString text = numbers->GetButtonText(i);
        parts << (i == numbers->GetCurIndex() ? QStringLiteral("[%1]").arg(text) : text);
    }
    if (!button(pager, "m_pBtnNext")->isHidden())
        parts << QStringLiteral(">");
    return parts.join(QLatin1Char(' '));
}

// Where slot `slot` of the strip lies: the segments are laid out from the
// left, each as wide as its text plus a margin, 6 pixels apart.
QPoint slotCentre(CPagerCtrl &pager, int slot)
{
    CSelfDrawnButton *numbers = strip(pager);
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setWeight(50);
    const QFontMetrics metrics(font);
    int left = 0;
    for (int i = 0; i < slot; ++i)
        left += metrics.horizontalAdvance(numbers->GetButtonText(i)) + 10 + 6;
    const int width = metrics.horizontalAdvance(numbers->GetButtonText(slot)) + 10;
    return QPoint(left + width / 2, numbers->height() / 2);
}

void clickSlot(CPagerCtrl &pager, int slot)
{
    QTest::mouseClick(strip(pager), Qt::LeftButton, Qt::NoModifier, slotCentre(pager, slot));
}

void typeAndGo(CPagerCtrl &pager, const QString &text)
{
    auto *field = pager.findChild<CLineEdit *>(QStringLiteral("m_pEditPage"));
    field->clear();
    QTest::keyClicks(field, text);
    QTest::mouseClick(button(pager, "m_pBtnGotoPage"), Qt::LeftButton);
}

} // namespace

class TestPagerCtrl : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt()
    {
        CPagerCtrl pager(nullptr);
        QCOMPARE(pager.objectName(), QStringLiteral("CPagerCtrl"));
        QCOMPARE(pager.size(), QSize(536, 46));
        QCOMPARE(pager.windowTitle(), QStringLiteral("PagerCtrl"));
        QCOMPARE(pager.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Page"));
        QCOMPARE(button(pager, "m_pBtnGotoPage")->text(), QStringLiteral("Go"));
        QCOMPARE(button(pager, "m_pBtnGotoPage")->size(), QSize(40, 24));
        QCOMPARE(button(pager, "m_pBtnPrevious")->size(), QSize(30, 24));
        QCOMPARE(pager.findChild<CLineEdit *>(QStringLiteral("m_pEditPage"))->size(), QSize(42, 22));
        QCOMPARE(strip(pager)->height(), 22);
        QVERIFY(!button(pager, "m_pBtnPrevious")->icon().isNull());
        QVERIFY(!button(pager, "m_pBtnNext")->icon().isNull());
        QStringList texts;
        for (int i = 0; i < 9; ++i)
            texts << strip(pager)->GetButtonText(i);
        QCOMPARE(texts.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 6 7 8 9"));
        QCOMPARE(pager.GetCurrentPage(), 0u);
    }

    void stripAroundThePage_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("page");
        QTest::addColumn<QString>("row");
        QTest::newRow("20, page 3") << 20u << 3u << "< 1 2 [3] 4 5 6 7 ... 20 >";
        QTest::newRow("20, page 10") << 20u << 10u << "< 1 ... 8 9 [10] 11 12 ... 20 >";
        QTest::newRow("20, page 17") << 20u << 17u << "< 1 ... 14 15 16 [17] 18 19 20 >";
        QTest::newRow("20, first page") << 20u << 1u << "[1] 2 3 4 5 6 7 ... 20 >";
        QTest::newRow("20, last page") << 20u << 20u << "< 1 ... 14 15 16 17 18 19 [20]";
        QTest::newRow("9 pages") << 9u << 4u << "< 1 2 3 [4] 5 6 7 8 9 >";
        QTest::newRow("5 pages") << 5u << 5u << "< 1 2 3 4 [5]";
        QTest::newRow("1 page") << 1u << 1u << "[1]";
    }
    void stripAroundThePage()
    {
        QFETCH(uint, count);
        QFETCH(uint, page);
        QFETCH(QString, row);
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(count);
        QSignalSpy forced(&pager, &CPagerCtrl::SignalForceChangePage);
        pager.ShowSelectedPage(page, true);
        QCOMPARE(rowText(pager), row);
        QCOMPARE(pager.GetCurrentPage(), page);
        QCOMPARE(forced.count(), 1);
        QCOMPARE(forced.at(0).at(0).toInt(), int(page));
        QVERIFY(!strip(pager)->GetCurSelText().contains(QLatin1String("...")));
        if (count <= 9)
            QVERIFY(!rowText(pager).contains(QLatin1String("...")));
    }

    void gapsLeadToTheNextHiddenPage_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<uint>("page");
        QTest::addColumn<QString>("row");
        QTest::newRow("first gap") << 1 << 7u << "< 1 ... 5 6 [7] 8 9 ... 20 >";
        QTest::newRow("second gap") << 7 << 13u << "< 1 ... 11 12 [13] 14 15 ... 20 >";
    }
    void gapsLeadToTheNextHiddenPage()
    {
        QFETCH(int, slot);
        QFETCH(uint, page);
        QFETCH(QString, row);
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(10, true);
        QSignalSpy shown(&pager, &CPagerCtrl::SignalShowPage);
        QSignalSpy forced(&pager, &CPagerCtrl::SignalForceChangePage);
        clickSlot(pager, slot);
        QCOMPARE(rowText(pager), row);
        QCOMPARE(pager.GetCurrentPage(), page);
        QVERIFY(!shown.isEmpty());
        for (const QList<QVariant> &args : shown)
            QCOMPARE(args.at(0).toUInt(), page);
        QCOMPARE(forced.count(), 0);
    }

    void clickOnANumberShowsIt()
    {
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(3, true);
        QSignalSpy shown(&pager, &CPagerCtrl::SignalShowPage);
        clickSlot(pager, 4);
        QCOMPARE(pager.GetCurrentPage(), 5u);
        QCOMPARE(rowText(pager), QStringLiteral("< 1 2 3 4 [5] 6 7 ... 20 >"));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toUInt(), 5u);
        // Leaving the centre of a window with gaps re-centres it; the
        // strip reports the moved selection once more.
        pager.ShowSelectedPage(10, false);
        shown.clear();
        clickSlot(pager, 5);
        QCOMPARE(rowText(pager), QStringLiteral("< 1 ... 9 10 [11] 12 13 ... 20 >"));
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toUInt(), 11u);
    }

    void arrowsStepAndHideAtTheEnds()
    {
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(2, true);
        QSignalSpy shown(&pager, &CPagerCtrl::SignalShowPage);
        QTest::mouseClick(button(pager, "m_pBtnPrevious"), Qt::LeftButton);
        QCOMPARE(pager.GetCurrentPage(), 1u);
        QCOMPARE(shown.last().at(0).toUInt(), 1u);
        QVERIFY(button(pager, "m_pBtnPrevious")->isHidden());
        QVERIFY(!button(pager, "m_pBtnNext")->isHidden());

        pager.ShowSelectedPage(19, false);
        QTest::mouseClick(button(pager, "m_pBtnNext"), Qt::LeftButton);
        QCOMPARE(pager.GetCurrentPage(), 20u);
        QCOMPARE(shown.last().at(0).toUInt(), 20u);
        QVERIFY(button(pager, "m_pBtnNext")->isHidden());
        QVERIFY(!button(pager, "m_pBtnPrevious")->isHidden());
    }

    void goToFieldShowsWithForce()
    {
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(3, true);
        QSignalSpy forced(&pager, &CPagerCtrl::SignalForceChangePage);
        typeAndGo(pager, QStringLiteral("12"));
        QCOMPARE(pager.GetCurrentPage(), 12u);
        QCOMPARE(forced.count(), 1);
        QCOMPARE(forced.at(0).at(0).toInt(), 12);
        QCOMPARE(rowText(pager), QStringLiteral("< 1 ... 10 11 [12] 13 14 ... 20 >"));

        // Return in the field goes as well.
        auto *field = pager.findChild<CLineEdit *>(QStringLiteral("m_pEditPage"));
        field->setText(QStringLiteral("4"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(pager.GetCurrentPage(), 4u);
        QCOMPARE(forced.count(), 2);
    }

    void goToOutOfRangeChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0";
        QTest::newRow("above the count") << "21";
        QTest::newRow("empty") << "";
        QTest::newRow("current page") << "3";
    }
    void goToOutOfRangeChangesNothing()
    {
        QFETCH(QString, text);
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(3, true);
        const QString before = rowText(pager);
        QSignalSpy forced(&pager, &CPagerCtrl::SignalForceChangePage);
        QSignalSpy shown(&pager, &CPagerCtrl::SignalShowPage);
        // Put in directly, past the field's validator, then Return and Go.
        auto *field = pager.findChild<CLineEdit *>(QStringLiteral("m_pEditPage"));
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::mouseClick(button(pager, "m_pBtnGotoPage"), Qt::LeftButton);
        QCOMPARE(pager.GetCurrentPage(), 3u);
        QCOMPARE(rowText(pager), before);
        QCOMPARE(forced.count(), 0);
        QCOMPARE(shown.count(), 0);
    }

    void hostShowsAPage()
    {
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(10, true);
        QSignalSpy forced(&pager, &CPagerCtrl::SignalForceChangePage);
        QSignalSpy shown(&pager, &CPagerCtrl::SignalShowPage);
        pager.ShowSelectedPage(10, false);
        QCOMPARE(forced.count(), 0);
        QCOMPARE(shown.count(), 0);
        pager.ShowSelectedPage(10, true);
        QCOMPARE(forced.count(), 1);
        pager.ShowSelectedPage(0, true);
        pager.ShowSelectedPage(21, true);
        QCOMPARE(forced.count(), 1);
        QCOMPARE(pager.GetCurrentPage(), 10u);
        pager.ShowSelectedPage(11, false);
        QCOMPARE(forced.count(), 2);
        QCOMPARE(forced.last().at(0).toInt(), 11);
        // The window stays centred, so the strip's selection did not move.
        QCOMPARE(shown.count(), 0);
    }

    void newCountKeepsThePageAndResetsTheField()
    {
        CPagerCtrl pager(nullptr);
        pager.SetPageCount(20);
        pager.ShowSelectedPage(15, true);
        auto *field = pager.findChild<CLineEdit *>(QStringLiteral("m_pEditPage"));
        field->setText(QStringLiteral("7"));
        pager.SetPageCount(5);
        QVERIFY(field->text().isEmpty());
        QCOMPARE(pager.GetCurrentPage(), 15u);
        QTest::keyClicks(field, QStringLiteral("9"));
        QVERIFY(field->text().isEmpty());
        QTest::keyClicks(field, QStringLiteral("+"));
        QVERIFY(field->text().isEmpty());
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(field->text(), QStringLiteral("5"));
        pager.ShowSelectedPage(2, true);
        QCOMPARE(rowText(pager), QStringLiteral("< 1 [2] 3 4 5 >"));
    }
};

QTEST_MAIN(TestPagerCtrl)
#include "tst_pagerctrl.moc"
