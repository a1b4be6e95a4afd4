#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "navigation/BasePagingCtrl.h"
#include "navigation/SimplePagingCtrl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLayout>

using namespace Tovalin;

namespace {

// The visible row of a base control, e.g. "1 2 3 4 5 6 > 20" (">" and "<"
// are the group buttons, the checked page in brackets).
QString rowText(CBasePagingCtrl &control)
{
    QStringList parts;
    QLayout *layout = control.layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto *button = qobject_cast<CIconPushButton *>(layout->itemAt(i)->widget());
        if (!button || button->isHidden())
            continue;
        const QString name = button->objectName();
        if (name == QLatin1String("preGroupButton"))
            parts << QStringLiteral("<");
        else if (name == QLatin1String("nextGroupButton"))
            parts << QStringLiteral(">");
        else if (name == QLatin1String("pageButton"))
            parts << (button->isChecked() ? QStringLiteral("[%1]").arg(button->text()) : button->text());
    }
    return parts.join(QLatin1Char(' '));
}

CIconPushButton *child(QWidget &control, const char *name)
{
    return control.findChild<CIconPushButton *>(QLatin1String(name));
}

} // namespace

class TestPagingCtrl : public QObject
{
    Q_OBJECT
private slots:
    void baseRowFollowsTheCurrentPage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("row");
        QTest::newRow("20, page 1") << 20 << 0 << "[1] 2 3 4 5 6 > 20";
        QTest::newRow("20, page 4") << 20 << 3 << "1 2 3 [4] 5 6 > 20";
        QTest::newRow("20, page 5") << 20 << 4 << "1 < 3 4 [5] 6 7 > 20";
        QTest::newRow("20, page 11") << 20 << 10 << "1 < 9 10 [11] 12 13 > 20";
        QTest::newRow("20, page 17") << 20 << 16 << "1 < 15 16 [17] 18 19 20";
        QTest::newRow("20, page 20") << 20 << 19 << "1 < 15 16 17 18 19 [20]";
        QTest::newRow("8, first") << 8 << 0 << "[1] 2 3 4 5 6 > 8";
        QTest::newRow("8, last") << 8 << 7 << "1 < 3 4 5 6 7 [8]";
        QTest::newRow("5 pages") << 5 << 2 << "1 2 [3] 4 5";
    }
    void baseRowFollowsTheCurrentPage()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(QString, row);
        CBasePagingCtrl control;
        control.setPageCount(count);
        control.setCurrrentPage(page);
        QCOMPARE(rowText(control), row);
    }

    void noPagesDisablesEveryArrow()
    {
        CBasePagingCtrl base;
        QVERIFY(!child(base, "preButton")->isEnabled());
        QVERIFY(!child(base, "nextButton")->isEnabled());
        QVERIFY(base.findChildren<CIconPushButton *>(QStringLiteral("pageButton")).isEmpty());

        CSimplePagingCtrl simple;
        for (const char *name : {"preButton", "nextButton", "firstButton", "lastButton"})
            QVERIFY2(!child(simple, name)->isEnabled(), name);
        QVERIFY(simple.findChild<CLabel *>()->text().contains(QStringLiteral(">0 <")));
    }

    void settersEmitOnlyOnChange()
    {
        CBasePagingCtrl control;
        QSignalSpy changes(&control, &CBasePagingCtrl::currentChange);
        control.setPageCount(10);
        control.setPageCount(-1);
        QCOMPARE(control.pageCount(), 10);
        control.setCurrrentPage(0);
        QCOMPARE(changes.count(), 0);
        control.setCurrrentPage(30);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.last(), QList<QVariant>({9, 9}));
    }

    void buttonClicksMoveAndReport()
    {
        CBasePagingCtrl control;
        control.setPageCount(20);
        control.show();
        QSignalSpy changes(&control, &CBasePagingCtrl::currentChange);
        QTest::mouseClick(child(control, "nextButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({1, 0}));
        QTest::mouseClick(child(control, "preButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({0, 1}));

        control.setCurrrentPage(10);
        QTest::mouseClick(child(control, "nextGroupButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({15, 10}));
        QTest::mouseClick(child(control, "nextGroupButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({19, 15}));
        control.setCurrrentPage(3);
        QTest::mouseClick(child(control, "pageButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({0, 3}));
    }

    void groupBackFromTheFirstPageStillReports()
    {
        CBasePagingCtrl control;
        control.setPageCount(20);
        QSignalSpy changes(&control, &CBasePagingCtrl::currentChange);
        QMetaObject::invokeMethod(&control, "onPreGroupButtonClick");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.last(), QList<QVariant>({0, 0}));
    }

    void maxCountHasAFloorOfThreeAndRebuilds()
    {
        CBasePagingCtrl control;
        control.setPageCount(20);
        control.setMaxCount(2);
        QCOMPARE(control.findChildren<CIconPushButton *>(QStringLiteral("pageButton")).size(), 3);
        QCOMPARE(control.pageCount(), 20);
    }

    void simpleLabelShowsPageOverCountInBothDirections_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("left to right") << false << "3" << "/ 12";
        QTest::newRow("right to left") << true << "12" << "/ 3";
    }
    void simpleLabelShowsPageOverCountInBothDirections()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QString, first);
        QFETCH(QString, second);
        CSimplePagingCtrl control;
        control.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        control.setPageCount(12);
        control.setCurrrentPage(2);
        const QString text = control.findChild<CLabel *>()->text();
        QVERIFY2(text.contains(QStringLiteral("'>%1 <span").arg(first)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(";'>%1</span>").arg(second)), qPrintable(text));
        QVERIFY(control.findChild<CLabel *>()->width() >= 44);
    }

    void simpleHeadAndTailReportTheirPageTwice()
    {
        CSimplePagingCtrl control;
        control.showHeadTailButton(true);
        control.setPageCount(6);
        control.show();
        QSignalSpy changes(&control, &CSimplePagingCtrl::currentChange);
        QTest::mouseClick(child(control, "lastButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({5, 5}));
        QVERIFY(!child(control, "nextButton")->isEnabled());
        QTest::mouseClick(child(control, "firstButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({0, 0}));
        QTest::mouseClick(child(control, "nextButton"), Qt::LeftButton);
        QCOMPARE(changes.last(), QList<QVariant>({1, 0}));
    }

    void lowerPageCountKeepsTheCurrentPage()
    {
        CSimplePagingCtrl control;
        control.setPageCount(10);
        control.setCurrrentPage(7);
        control.setPageCount(3);
        QCOMPARE(control.currentPage(), 7);
        QVERIFY(control.findChild<CLabel *>()->text().contains(QStringLiteral(">8 <")));
    }
};

QTEST_MAIN(TestPagingCtrl)
#include "tst_pagingctrl.moc"
