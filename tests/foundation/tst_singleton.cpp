/*
 * Checks that threads racing to make the first Instance() call all get one object, constructed
 * once, and that the style kind constants hold their expected words. A start gate holds the
 * threads until the last has arrived, so that their calls overlap as far as the scheduler allows.
 * Constructions are counted in an atomic outside the object, which the test reads after joining
 * the threads.
 */
#include "foundation/StyleKind.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <thread>
#include <vector>

using namespace Tovalin;

namespace {

QAtomicInt s_plainConstructions;

class PlainSingleton : public CUiSingleton<PlainSingleton>
{
public:
    PlainSingleton()
    {
        s_plainConstructions.ref();
        QThread::msleep(20); // widen the window in which a racing caller could build a second one
    }
    int value = 7;
};

class StartGate
{
public:
    void wait()
    {
        // Counted before the spin: once waiting() equals the number of threads, each has only the
        // loop below between it and its call.
        m_waiting.ref();
        while (!m_open.loadAcquire())
            QThread::yieldCurrentThread();
    }
    int waiting() const { return m_waiting.loadAcquire(); }
    void open() { m_open.storeRelease(1); }

private:
    QAtomicInt m_waiting;
    QAtomicInt m_open;
};

} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT
private slots:
    void firstCallsOnManyThreadsBuildOneObject()
    {
        StartGate gate;
        std::vector<PlainSingleton *> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < seen.size(); ++i) {
            threads.emplace_back([&gate, &seen, i] {
                gate.wait();
                // Each thread writes its own element and the vector is not resized meanwhile, so
                // no lock is needed; join() makes the writes visible to the test.
                seen[i] = &PlainSingleton::Instance();
            });
        }
        // Opening sooner would let early threads finish the construction before late ones had
        // started, and no race would be tested.
        while (gate.waiting() < int(threads.size()))
            QThread::yieldCurrentThread();
        gate.open();
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(s_plainConstructions.loadAcquire(), 1);
        for (PlainSingleton *pointer : seen)
            QCOMPARE(pointer, &PlainSingleton::Instance());
        QCOMPARE(PlainSingleton::Instance().value, 7);
    }

    void styleKindsHoldTheirWordsBeforeAnyInitialisation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("word");
        QTest::newRow("brand") << STYLE_BRAND << "brand";
        QTest::newRow("neutral") << STYLE_NEUTRAL << "neutral";
        QTest::newRow("danger") << STYLE_DANGER << "danger";
        QTest::newRow("warning") << STYLE_WARNING << "warning";
        QTest::newRow("remind") << STYLE_REMIND << "remind";
        QTest::newRow("success") << STYLE_SUCCESS << "success";
        QTest::newRow("info") << STYLE_INFO << "info";
    }
    void styleKindsHoldTheirWordsBeforeAnyInitialisation()
    {
        QFETCH(QString, kind);
        QFETCH(QString, word);
        QCOMPARE(kind, word);
    }
};

QTEST_GUILESS_MAIN(TestSingleton)
#include "tst_singleton.moc"
