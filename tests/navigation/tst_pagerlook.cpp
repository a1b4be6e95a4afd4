// The page number strip's framed buttons on a double pixel ratio screen
// (this test runs at 2): their frames stay as thin as the picture draws them.
#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "common/LookSupport.h"
#include "navigation/PageInfo.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

bool isFace(const QColor &pixel)
{
    return pixel.lightness() > 245;
}

// Device pixels of frame met walking from (x, y) by (dx, dy) up to the face.
int frameRun(const QImage &image, int x, int y, int dx, int dy)
{
    int run = 0;
    while (image.rect().contains(x, y) && !isFace(image.pixelColor(x, y))) {
        ++run;
        x += dx;
        y += dy;
    }
    return run;
}

} // namespace

class TestPagerLook : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    void frameKeepsItsWidth_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::addColumn<QString>("name");
        QTest::newRow("previous, themed") << true << QStringLiteral("priorButton");
        QTest::newRow("next, themed") << true << QStringLiteral("nextButton");
        QTest::newRow("next, bundle pictures only") << false << QStringLiteral("nextButton");
        QTest::newRow("strip, themed") << true << QStringLiteral("pageStrip");
    }
    void frameKeepsItsWidth()
    {
        QFETCH(bool, themed);
        QFETCH(QString, name);
        QVERIFY(Test::applySampleTheme());
        if (!themed)
            qApp->setStyleSheet(QString());
        QWidget window;
        window.resize(700, 60);
        auto *pager = new CPageInfo(&window);
        pager->resize(700, 34);
        pager->SetPageInfo(25);
        pager->ShowSelectedPage(14);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *button = pager->findChild<CPushButton *>(name);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        const QImage image = Test::grabbed(button);
        const qreal ratio = button->devicePixelRatioF();
        QCOMPARE(ratio, 2.0);
        QCOMPARE(image.size(), button->size() * 2);
        // The pictures' frame is one pixel wide; at ratio 2 it takes two
        // device pixels on every side, not the stretch of the whole picture.
        const int expected = int(1 * ratio);
        const int middleX = name == QLatin1String("pageStrip") ? 8 : image.width() / 2;
        const int middleY = image.height() / 2;
        QCOMPARE(frameRun(image, 0, middleY, 1, 0), expected);
        QCOMPARE(frameRun(image, middleX, 0, 0, 1), expected);
        QCOMPARE(frameRun(image, middleX, image.height() - 1, 0, -1), expected);
        if (name != QLatin1String("pageStrip"))
            QCOMPARE(frameRun(image, image.width() - 1, middleY, -1, 0), expected);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPagerLook test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pagerlook.moc"
