/*
 * Runs the shared animation bar pixel checks at scale 1.0, one private slot per check, because Qt
 * Test only finds test functions among the slots.
 */
#include "AnimationBarPixels.h"

class TestAnimationBarPixels : public QObject
{
    Q_OBJECT
private slots:
    void scaleAtLevel0() { m_checks.scaleAtLevel0(); }
    void simplifiedLabelsEvery15MinutesAt1Hour() { m_checks.simplifiedLabelsEvery15MinutesAt1Hour(); }
    void labelsShowWhole() { m_checks.labelsShowWhole(); }
    void delegatesPaintInOrderOverTheScale() { m_checks.delegatesPaintInOrderOverTheScale(); }
    void coloursAndMiddleLine() { m_checks.coloursAndMiddleLine(); }

private:
    Tovalin::Test::AnimationBarPixels m_checks{1.0};
};

int main(int argc, char **argv)
{
    // POSIX counts offsets westwards, so minus 8 lies ahead of UTC.
    Tovalin::Test::useTimeZone("UTC-8"); // UTC+8
    QApplication app(argc, argv);
    TestAnimationBarPixels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_animationbarpixels.moc"
