/*
 * Repeats the animation bar pixel checks at scale 2.0, in a zone that has summer time.
 */
#include "AnimationBarPixels.h"

class TestAnimationBarPixels2x : public QObject
{
    Q_OBJECT
private slots:
    void scaleAtLevel0() { m_checks.scaleAtLevel0(); }
    void simplifiedLabelsEvery15MinutesAt1Hour() { m_checks.simplifiedLabelsEvery15MinutesAt1Hour(); }
    void labelsShowWhole() { m_checks.labelsShowWhole(); }
    void delegatesPaintInOrderOverTheScale() { m_checks.delegatesPaintInOrderOverTheScale(); }
    void coloursAndMiddleLine() { m_checks.coloursAndMiddleLine(); }

private:
    Tovalin::Test::AnimationBarPixels m_checks{2.0};
};

int main(int argc, char **argv)
{
    Tovalin::Test::useTimeZone("CET-1CEST,M3.5.0,M10.5.0/3"); // Central European time, on summer time at the tested day
    // Qt reads this while the application object is being built, so it has to be set earlier, and
    // it must agree with the 2.0 given to m_checks.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestAnimationBarPixels2x test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_animationbarpixels2x.moc"
