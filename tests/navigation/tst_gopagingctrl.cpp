/*
 * Checks a paging control that joins a numbered pager, a compact one, a page size box and a go-to
 * field. The helpers find these parts by type among the pager's children, and two of them work the
 * field: one asks its validator, the other writes a text and clicks the button. Page indices count
 * from 0 in the calls and signals, while the field shows them from 1. Each test builds its own
 * pager; the caption strings are static, so the test that replaces them puts them back at the end.
 */
#include "Button/PushButton.h"
#include "common/TestSupport.h"
#include "Label/Label.h"
#include "fields/BaseComboBox.h"
#include "navigation/BasePagingCtrl.h"
#include "navigation/GoPagingCtrl.h"
#include "navigation/SimplePagingCtrl.h"
#include "widgets/LineEdit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLayout>

using namespace Tovalin;

namespace {

CLineEdit *gotoField(CGoPagingCtrl &pager)
{
    return pager.findChild<CLineEdit *>();
}

CBaseComboBox *sizeBox(CGoPagingCtrl &pager)
{
    return pager.findChild<CBaseComboBox *>();
}

// The total label is the first label, the pages label the second.
CLabel *label(CGoPagingCtrl &pager, int which)
{
    QList<CLabel *> labels;
    // Labels inside the two nested pagers are left out, or they could shift the indices.
    for (CLabel *label : pager.findChildren<CLabel *>(QString(), Qt::FindDirectChildrenOnly))
        labels << label;
    return labels.value(which);
}

CBasePagingCtrl *full(CGoPagingCtrl &pager)
{
    return pager.findChild<CBasePagingCtrl *>();
}

CSimplePagingCtrl *compact(CGoPagingCtrl &pager)
{
    return pager.findChild<CSimplePagingCtrl *>();
}

// Takes the text by value because validate() may change it; the cursor is put at its end. Without
// a validator the field would take anything, hence Acceptable.
QValidator::State verdict(CGoPagingCtrl &pager, QString text)
{
    int pos = text.size();
    const QValidator *validator = gotoField(pager)->validator();
    return validator ? validator->validate(text, pos) : QValidator::Acceptable;
}

void go(CGoPagingCtrl &pager, const QString &text)
{
    // setText() does not ask the validator, so a test can put in texts that a user could not type.
    gotoField(pager)->setText(text);
    QTest::mouseClick(pager.findChild<CPushButton *>(), Qt::LeftButton);
}

} // namespace

class TestGoPagingCtrl : public QObject
{
    Q_OBJECT
private slots:
    void builtWithItsTexts()
    {
        CGoPagingCtrl pager(nullptr);
        QCOMPARE(pager.number(), -1);
        // isHidden() tells which parts were hidden on purpose; isVisible() would be false for them
        // all, as the pager itself is not shown.
        QVERIFY(label(pager, 0)->isHidden());
        QVERIFY(sizeBox(pager)->isHidden());
        QVERIFY(compact(pager)->isHidden());
        QVERIFY(!full(pager)->isHidden());
        QCOMPARE(label(pager, 1)->text(), QStringLiteral("/0页"));
        QCOMPARE(pager.findChild<CPushButton *>()->text(), QStringLiteral("跳转"));
        QCOMPARE(pager.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(pager.pageCount(), 0);
        QCOMPARE(pager.currentPageNumber(), 0);
    }

    void fieldTakesOnlyPages_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // Without pages not even 1 is a valid number, so of these two texts the empty one passes.
        QTest::newRow("no pages, a digit") << 0 << "1" << false;
        QTest::newRow("no pages, empty") << 0 << "" << true;
        QTest::newRow("5 pages, 1") << 5 << "1" << true;
        QTest::newRow("5 pages, 5") << 5 << "5" << true;
        QTest::newRow("5 pages, 6") << 5 << "6" << false;
        QTest::newRow("5 pages, 0") << 5 << "0" << false;
        QTest::newRow("5 pages, +3") << 5 << "+3" << false;
        QTest::newRow("5 pages, 3+") << 5 << "3+" << false;
        QTest::newRow("5 pages, letters") << 5 << "a" << false;
    }
    void fieldTakesOnlyPages()
    {
        QFETCH(int, pages);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        CGoPagingCtrl pager(nullptr);
        // For 0 the pager stays as built, so the rows without pages test the fresh state.
        if (pages > 0)
            pager.setPageCount(pages);
        QCOMPARE(verdict(pager, text) == QValidator::Acceptable, acceptable);
        // These texts must be Invalid and not just Intermediate, since a line edit drops a
        // keystroke that makes its text Invalid but keeps an Intermediate one. A digit out of
        // range, such as 6 of 5 pages, may be either.
        if (text.contains(QLatin1Char('+')) || pages == 0) {
            if (!text.isEmpty())
                QCOMPARE(verdict(pager, text), QValidator::Invalid);
        }
        // Typed as a user does.
        CLineEdit *field = gotoField(pager);
        field->clear();
        // Key clicks pass through the validator, unlike setText(): typing 3+ must leave no plus
        // sign behind.
        QTest::keyClicks(field, text);
        if (text.contains(QLatin1Char('+')) || pages == 0)
            QVERIFY(!field->text().contains(QLatin1Char('+')) && (pages > 0 || field->text().isEmpty()));
    }

    void numberFillsTheSizes()
    {
        CGoPagingCtrl pager(nullptr);
        QSignalSpy sizes(&pager, &CGoPagingCtrl::pageNumberChange);
        pager.setNumber(101, {20, 50, 100});
        CBaseComboBox *box = sizeBox(pager);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("20 条/页"));
        QCOMPARE(box->itemText(1), QStringLiteral("50 条/页"));
        QCOMPARE(box->itemText(2), QStringLiteral("100 条/页"));
        // The size itself is kept as item data, so it need not be read back out of the caption.
        QCOMPARE(box->itemData(2, Qt::UserRole).toInt(), 100);
        QCOMPARE(label(pager, 0)->text(), QStringLiteral("共101条"));
        QCOMPARE(label(pager, 1)->text(), QStringLiteral("/6页"));
        // A last page that is not full counts: 101 / 20 leaves 1 over, which gives 5 + 1 = 6
        // pages.
        QCOMPARE(pager.pageCount(), 6);
        QVERIFY(!label(pager, 0)->isHidden());
        QVERIFY(!box->isHidden());
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0).at(0).toInt(), 20);
        // This is the chosen page size, not the current page.
        QCOMPARE(pager.currentPageNumber(), 20);

        // A box that held items reports 0 first.
        sizes.clear();
        pager.setNumber(101, {50, 100});
        QCOMPARE(sizes.count(), 2);
        // 0 stands for the moment the box is empty, 50 for the first new item; 101 entries at 50
        // then make 3 pages.
        QCOMPARE(sizes.at(0).at(0).toInt(), 0);
        QCOMPARE(sizes.at(1).at(0).toInt(), 50);
        QCOMPARE(pager.pageCount(), 3);

        // The argument is an index into the sizes {50, 100}, so 1 picks 100 and leaves 2 pages.
        pager.setCurrentPageNumber(1);
        QCOMPARE(sizes.last().at(0).toInt(), 100);
        QCOMPARE(pager.pageCount(), 2);
        // Changes the total and keeps the chosen size: 450 / 100 rounds up to 5.
        pager.setNumberOnly(450);
        QCOMPARE(pager.pageCount(), 5);
        QCOMPARE(label(pager, 0)->text(), QStringLiteral("共450条"));
    }

    void zeroFirstSizeKeepsTheCount()
    {
        CGoPagingCtrl pager(nullptr);
        pager.setPageCount(4);
        // A size of 0 gives no page count to work out, so the 4 set before stays, though both
        // sizes enter the box.
        pager.setNumber(101, {0, 20});
        QCOMPARE(sizeBox(pager)->count(), 2);
        QCOMPARE(pager.pageCount(), 4);
        Test::WarningCollector warnings;
        pager.setNumber(-1, {10});
        QCOMPARE(pager.number(), 101);
        QVERIFY(warnings.contains(QStringLiteral("CGoPagingCtrl::setNumber: ")));
    }

    void goToPages()
    {
        CGoPagingCtrl pager(nullptr);
        pager.setPageCount(8);
        QSignalSpy changes(&pager, &CGoPagingCtrl::currentChange);
        go(pager, QStringLiteral("3"));
        QCOMPARE(pager.currentPage(), 2);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 2);
        QCOMPARE(compact(pager)->currentPage(), 2);

        // Above the count: the last page, and the field says so.
        go(pager, QStringLiteral("99"));
        QCOMPARE(pager.currentPage(), 7);
        QCOMPARE(gotoField(pager)->text(), QStringLiteral("8"));

        // Return in the field goes too; an empty field changes nothing.
        gotoField(pager)->setText(QStringLiteral("5"));
        QTest::keyClick(gotoField(pager), Qt::Key_Return);
        QCOMPARE(pager.currentPage(), 4);
        changes.clear();
        gotoField(pager)->clear();
        QTest::keyClick(gotoField(pager), Qt::Key_Return);
        // Unlike a number that is too high, 0 is not moved to the nearest page.
        go(pager, QStringLiteral("0"));
        // Written past the validator: a sign or blanks make no page number.
        go(pager, QStringLiteral("+2"));
        go(pager, QStringLiteral(" 2"));
        QCOMPARE(pager.currentPage(), 4);
        QCOMPARE(changes.count(), 0);
    }

    void compactPickComesOutWithThePageTwice()
    {
        CGoPagingCtrl pager(nullptr);
        pager.setPageCount(8);
        QSignalSpy changes(&pager, &CGoPagingCtrl::currentChange);
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : compact(pager)->findChildren<QAbstractButton *>(QStringLiteral("nextButton")))
            buttons << button;
        QCOMPARE(buttons.count(), 1);
        compact(pager)->show();
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 1);
        // Both arguments carry the page; it is one signal with the page twice, not two signals.
        QCOMPARE(changes.at(0).at(1).toInt(), 1);
        QCOMPARE(pager.currentPage(), 1);
        QCOMPARE(gotoField(pager)->text(), QStringLiteral("2"));
    }

    void narrowingSwapsAndHides()
    {
        // A child, so that no window minimum keeps it wide.
        QWidget host;
        host.resize(1700, 60);
        // Declared after the host, so it is destroyed first and takes itself off the host's child
        // list; the other way round the host would delete it as well.
        CGoPagingCtrl pager(&host);
        pager.setNumber(2000, {20, 50});
        pager.showSubControl(CGoPagingCtrl::TotalLabel | CGoPagingCtrl::PageSizeBox | CGoPagingCtrl::GotoField);
        pager.resize(1600, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!full(pager)->isHidden());
        QVERIFY(compact(pager)->isHidden());

        // Just below the width the numbered buttons need.
        // What each part takes when there is room.
        const auto needs = [](const QWidget *w) {
            // The size hint, held within the widget's limits: a hint of 30 with a minimum of 40
            // gives 40.
            return qBound(w->minimumWidth(), w->sizeHint().width(), w->maximumWidth());
        };
        const int parts = needs(label(pager, 0)) + needs(sizeBox(pager)) + needs(gotoField(pager))
                          + needs(label(pager, 1)) + needs(pager.findChild<CPushButton *>());
        const int spacing = pager.layout()->spacing();
        const int fullNeeds = needs(full(pager)) + parts + 9 * spacing;
        // The swap has an exact limit: at fullNeeds the numbered buttons stay, one pixel less
        // brings the compact control.
        pager.resize(fullNeeds, 40);
        QVERIFY(!full(pager)->isHidden());
        pager.resize(fullNeeds - 1, 40);
        QVERIFY(full(pager)->isHidden());
        QVERIFY(!compact(pager)->isHidden());
        QVERIFY(!label(pager, 0)->isHidden());

        // Narrower than the compact control needs: no total and no box.
        const int compactNeeds = needs(compact(pager)) + parts + 9 * spacing;
        pager.resize(compactNeeds - 1, 40);
        QVERIFY(label(pager, 0)->isHidden());
        QVERIFY(sizeBox(pager)->isHidden());

        // Widening brings back only what the bits ask for.
        pager.showSubControl(CGoPagingCtrl::PageSizeBox | CGoPagingCtrl::GotoField);
        // A resize to the same width would send no event, so this goes one pixel further.
        pager.resize(compactNeeds - 2, 40);
        pager.resize(1600, 40);
        QVERIFY(!full(pager)->isHidden());
        QVERIFY(label(pager, 0)->isHidden());
        QVERIFY(!sizeBox(pager)->isHidden());
    }

    void subControlBits()
    {
        CGoPagingCtrl pager(nullptr);
        // The bits stand for the whole choice: the box, the field and the field's label and button
        // end up hidden when they are not named.
        pager.showSubControl(CGoPagingCtrl::TotalLabel);
        QVERIFY(!label(pager, 0)->isHidden());
        QVERIFY(sizeBox(pager)->isHidden());
        QVERIFY(gotoField(pager)->isHidden());
        QVERIFY(label(pager, 1)->isHidden());
        QVERIFY(pager.findChild<CPushButton *>()->isHidden());
    }

    void constStringsReplacedWhole()
    {
        const QList<QString> defaults = CGoPagingCtrl::constStrings();
        CGoPagingCtrl::setConstStrings({QStringLiteral("%1 in all")});
        // A list of one string instead of four is refused and the old ones stay.
        QCOMPARE(CGoPagingCtrl::constStrings(), defaults);
        CGoPagingCtrl::setConstStrings({QStringLiteral("%1 in all"), QStringLiteral("%1 a page"),
                                        QStringLiteral("of %1"), QStringLiteral("Go")});
        {
            CGoPagingCtrl pager(nullptr);
            pager.setNumber(30, {10});
            QCOMPARE(label(pager, 0)->text(), QStringLiteral("30 in all"));
            QCOMPARE(label(pager, 1)->text(), QStringLiteral("of 3"));
            QCOMPARE(sizeBox(pager)->itemText(0), QStringLiteral("10 a page"));
            QCOMPARE(pager.findChild<CPushButton *>()->text(), QStringLiteral("Go"));
        }
        CGoPagingCtrl::setConstStrings(defaults);
        QCOMPARE(CGoPagingCtrl::constStrings().at(0), QStringLiteral("共%1条"));
    }
};

QTEST_MAIN(TestGoPagingCtrl)
#include "tst_gopagingctrl.moc"
