/*
 * Checks where a pop-up lands next to its field. The table test feeds PopupRectOnScreens() made-up
 * screens, so its results do not depend on the monitors present; the later tests run
 * GetPopupRect() on a real widget and on null.
 */
#include "calendar/PopupPlacement.h"
#include "common/TestSupport.h"
#include "foundation/DropProperty.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace Tovalin;

using Screens = QVector<QRect>;
// Lets a list of rectangles be the type of a test data column.
Q_DECLARE_METATYPE(Screens)

class TestPopupPlacement : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QRect>("field");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("topLeft");
        const QRect a(0, 0, 1920, 1080);
        const QRect b(1920, 0, 1280, 1024);
        const QRect small(0, 0, 800, 400);
        // Pop-up 256 x 294, margin 4; a screen's right() is its width - 1.
        QTest::newRow("below at the margin") << QRect(100, 100, 200, 32) << Screens{a} << QPoint(100, 135);
        // bottom() is 749 + 32 - 1 = 780, plus the margin 4 gives 784, and the last row of the
        // pop-up is 1077 of 1079.
        QTest::newRow("exactly fits below") << QRect(100, 749, 200, 32) << Screens{a} << QPoint(100, 784);
        QTest::newRow("above at the margin") << QRect(100, 900, 200, 32) << Screens{a} << QPoint(100, 602);
        // Above counts as free because 294 - 294 = 0; the margin is taken off afterwards, which
        // ends at -4.
        QTest::newRow("above judged without margin") << QRect(100, 294, 200, 32) << Screens{small}
                                                     << QPoint(100, -4);
        // With too little room on both sides the pop-up goes below without the margin: 150 + 32 -
        // 1 = 181.
        QTest::newRow("room neither way") << QRect(100, 150, 200, 32) << Screens{small} << QPoint(100, 181);
        // Pushed in to right() minus the width: 1919 - 256 = 1663.
        QTest::newRow("right edge") << QRect(1800, 100, 100, 32) << Screens{a} << QPoint(1663, 135);
        QTest::newRow("left edge") << QRect(-50, 100, 200, 32) << Screens{a} << QPoint(0, 135);
        QTest::newRow("spans two, centre on first") << QRect(1800, 100, 200, 32) << Screens{a, b}
                                                    << QPoint(1663, 135);
        QTest::newRow("spans two, centre on second") << QRect(1860, 100, 200, 32) << Screens{a, b}
                                                     << QPoint(1920, 135);
        QTest::newRow("second screen, near its bottom") << QRect(2000, 900, 200, 32) << Screens{a, b}
                                                        << QPoint(2000, 602);
        // The centre, near (2500, 100), lies about 100 above the second screen and some 580 right
        // of the first, so the second is used; y is still 119, above that screen's top.
        QTest::newRow("centre on no screen takes the nearest")
            << QRect(2400, 84, 200, 32) << Screens{a, QRect(1920, 200, 1280, 1024)} << QPoint(2400, 119);
        QTest::newRow("no screens at all") << QRect(10, 10, 200, 32) << Screens{} << QPoint(10, 45);
    }
    void table()
    {
        QFETCH(QRect, field);
        QFETCH(Screens, screens);
        QFETCH(QPoint, topLeft);
        QCOMPARE(PopupRectOnScreens(field, QSize(256, 294), 4, screens).topLeft(), topLeft);
    }

    void popupOnApplicationScreen()
    {
        // The margin comes from this shared instance, so it is pinned before GetPopupRect() is
        // called.
        CDropProperty::Instance().m_dropMargin = 4;
        QWidget popup;
        auto *layout = new QVBoxLayout(&popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *content = new QWidget;
        content->setFixedSize(256, 294);
        layout->addWidget(content);
        // The layout is activated first, so the size is the laid-out one.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect field(screen.x() + 20, screen.y() + 20, 200, 32);
        QCOMPARE(GetPopupRect(field, &popup).topLeft(), QPoint(field.x(), field.bottom() + 4));
        // The widget was not shown or resized here, so its size shows that GetPopupRect() laid it
        // out.
        QCOMPARE(popup.size(), QSize(256, 294));
    }

    void nullPopup()
    {
        Test::WarningCollector warnings;
        QVERIFY(GetPopupRect(QRect(0, 0, 10, 10), nullptr).isNull());
        QVERIFY(warnings.contains(QStringLiteral("GetPopupRect: ")));
    }
};

QTEST_MAIN(TestPopupPlacement)
#include "tst_popupplacement.moc"
