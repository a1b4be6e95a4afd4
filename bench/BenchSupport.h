#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Bench {

// Best of `rounds` runs, in milliseconds: the least disturbed measurement.
inline double bestMs(const std::function<void()> &work, int rounds = 5)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

// One row of the table that scripts/bench prints:
// BENCH|case|ours ms|baseline name|baseline ms|ratio|goal
inline void report(const QString &name, double ours, const QString &baseline, double base, double goal)
{
    const double ratio = base > 0 ? ours / base : 0;
    std::printf("BENCH|%s|%.3f|%s|%.3f|%.2f|%.2f|%s\n", qPrintable(name), ours, qPrintable(baseline), base,
                ratio, goal, ratio <= goal ? "met" : "missed");
    std::fflush(stdout);
}

// A row that only informs: its baseline does less work than ours, so the
// ratio is no goal.
inline void inform(const QString &name, double ours, const QString &baseline, double base)
{
    const double ratio = base > 0 ? ours / base : 0;
    std::printf("BENCH|%s|%.3f|%s|%.3f|%.2f|-|information\n", qPrintable(name), ours, qPrintable(baseline), base,
                ratio);
    std::fflush(stdout);
}

} // namespace Bench
