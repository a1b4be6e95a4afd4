#pragma once

#include "AnimationBarProbe.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

namespace Tovalin {
namespace Test {

// What the time bar paints, checked on its grabbed picture; each test
// executable runs these checks at its own device pixel ratio and time zone.
class AnimationBarPixels
{
public:
    explicit AnimationBarPixels(qreal ratio)
        : m_ratio(ratio)
    {
    }

    // 12:05:00 local on a summer day (daylight saving where the zone has it).
    static QDateTime noonish() { return QDateTime(QDate(2026, 7, 15), QTime(12, 5, 0)); }

    QImage grabBar(CAnimationProgressBar &bar) const { return bar.grab().toImage(); }
    // A device pixel of a logical one: its left column (a 1-pixel line at
    // x covers x - 0.5 .. x + 0.5, so at ratio 2 only the left half of x),
    // its middle row.
    QColor at(const QImage &image, int x, int y) const
    {
        return image.pixelColor(int(x * m_ratio), int(y * m_ratio) + int(m_ratio) / 2);
    }
    // Logical columns of a row whose middle pixel is white.
    QList<int> whiteColumns(const QImage &image, int y) const
    {
        QList<int> columns;
        const int width = int(image.width() / m_ratio);
        for (int x = 0; x < width; ++x)
            if (at(image, x, y) == QColor(Qt::white))
                columns << x;
        return columns;
    }

    // The box, in device pixels, of the light pixels of a logical area.
    QRect inkOf(const QImage &image, const QRect &area) const
    {
        QRect ink;
        for (int y = int(area.top() * m_ratio); y < int((area.bottom() + 1) * m_ratio); ++y)
            for (int x = int(area.left() * m_ratio); x < int((area.right() + 1) * m_ratio); ++x)
                if (image.pixelColor(x, y).lightness() > 100)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    qreal m_ratio;

public:
    void scaleAtLevel0()
    {
        CAnimationProgressBar bar;
        bar.resize(1200, 60);
        bar.SetCurrentDateTime(noonish());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.devicePixelRatioF(), m_ratio);
        const QImage image = grabBar(bar);
        QCOMPARE(image.devicePixelRatio(), m_ratio);
        QCOMPARE(image.size(), QSize(int(1200 * m_ratio), int(60 * m_ratio)));

        // Black, with a 2-pixel red middle line.
        QCOMPARE(at(image, 10, 50), QColor(Qt::black));
        QCOMPARE(at(image, 599, 50), QColor(Qt::red));
        QCOMPARE(at(image, 600, 50), QColor(Qt::red));
        QCOMPARE(at(image, 598, 50), QColor(Qt::black));
        QCOMPARE(at(image, 601, 50), QColor(Qt::black));

        // Ticks 15 pixels high, one a unit (100 pixels, 2 hours) from 12:00 local at x = 595.
        const QList<int> ticks = whiteColumns(image, 3);
        QList<int> expected;
        for (int x = 595 - 5 * 100; x < 1200; x += 100)
            expected << x;
        QCOMPARE(ticks, expected);
        QVERIFY(whiteColumns(image, 40).isEmpty()); // nothing below the labels
    }

    void simplifiedLabelsEvery15MinutesAt1Hour()
    {
        CAnimationProgressBar bar;
        bar.resize(1200, 60);
        bar.SetCurrentDateTime(QDateTime(QDate(2026, 7, 15), QTime(12, 0, 0)));
        bar.SetCurrentLevel(CAnimationProgressBar::Level1Hour);
        bar.SetSimplifyMode(true);
        bar.SetMiddleLineVisible(false);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = grabBar(bar);
        // Ticks every 5 minutes (100 pixels) from 12:00 at the centre.
        QList<int> ticks;
        for (int x = 0; x <= 1200; x += 100)
            ticks << x;
        ticks.removeAll(1200);
        QCOMPARE(whiteColumns(image, 3), ticks);
        // Labels stand only under 11:30, 11:45, 12:00, 12:15 and 12:30.
        for (int x = 0; x <= 1200; x += 100) {
            bool ink = false;
            for (int y = 16; y < 25 && !ink; ++y)
                for (int dx = -17; dx < 17 && !ink; ++dx)
                    ink = x + dx >= 0 && x + dx < 1200 && at(image, x + dx, y).lightness() > 100;
            QCOMPARE(ink, (x % 300) == 0);
        }
    }

    // A tick's "hh:mm" shows whole under it, at any font: its ink is as
    // wide and as tall as the same text drawn with room to spare.
    void labelsShowWhole()
    {
        CAnimationProgressBar bar;
        QFont font = bar.font();
        font.setPixelSize(16);
        bar.setFont(font);
        bar.resize(1200, 60);
        bar.SetCurrentDateTime(noonish());
        bar.SetMiddleLineVisible(false);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = grabBar(bar);
        // The label of 12:00, under the tick at x = 595, below the 15-pixel ticks.
        const QRect shown = inkOf(image, QRect(595 - 50, 16, 100, 44));

        QImage room(QSize(200, 60) * m_ratio, QImage::Format_ARGB32);
        room.setDevicePixelRatio(m_ratio);
        room.fill(Qt::black);
        {
            QPainter painter(&room);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, 200, 60), Qt::AlignCenter, QStringLiteral("12:00"));
        }
        const QRect whole = inkOf(room, QRect(0, 0, 200, 60));
        QVERIFY2(shown.size() == whole.size(), qPrintable(QStringLiteral("%1 x %2 of %3 x %4")
                                                              .arg(shown.width()).arg(shown.height())
                                                              .arg(whole.width()).arg(whole.height())));
    }

    void delegatesPaintInOrderOverTheScale()
    {
        CAnimationProgressBar bar;
        bar.resize(400, 60);
        bar.SetCurrentDateTime(noonish());
        auto *green = new RectDelegate(QRect(100, 30, 50, 20), Qt::green, false);
        auto *blue = new RectDelegate(QRect(130, 30, 50, 20), Qt::blue, false);
        bar.InsertDelegate(green, 0);
        bar.InsertDelegate(blue, 1);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QImage image = grabBar(bar);
        QCOMPARE(at(image, 110, 40), QColor(Qt::green));
        QCOMPARE(at(image, 140, 40), QColor(Qt::blue));
        QCOMPARE(at(image, 170, 40), QColor(Qt::blue));

        bar.RemoveDelegate(green);
        auto *red = new RectDelegate(QRect(100, 30, 50, 20), Qt::red, false);
        bar.InsertDelegate(red, 5); // appended: over the blue one
        image = grabBar(bar);
        QCOMPARE(at(image, 140, 40), QColor(Qt::red));
        QCOMPARE(at(image, 170, 40), QColor(Qt::blue));
        // The middle line lies over the delegates.
        auto *cover = new RectDelegate(QRect(190, 0, 20, 60), Qt::green, false);
        bar.InsertDelegate(cover, -1);
        image = grabBar(bar);
        QCOMPARE(at(image, 199, 45), QColor(Qt::red));
        QCOMPARE(at(image, 205, 45), QColor(Qt::green));
    }

    void coloursAndMiddleLine()
    {
        CAnimationProgressBar bar;
        bar.resize(400, 60);
        bar.SetBackgroundColor(QColor(0, 0, 90));
        bar.SetMiddleLineColor(QColor(0, 255, 0));
        bar.Redraw();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QImage image = grabBar(bar);
        QCOMPARE(at(image, 10, 50), QColor(0, 0, 90));
        QCOMPARE(at(image, 200, 50), QColor(0, 255, 0));
        bar.SetMiddleLineVisible(false);
        image = grabBar(bar);
        QCOMPARE(at(image, 200, 50), QColor(0, 0, 90));
    }
};

} // namespace Test
} // namespace Tovalin
