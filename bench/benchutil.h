#pragma once

// Small helpers shared by the benchmark programs: run a step many times, print the median.

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

inline double medianMilliseconds(int runs, const std::function<void()> &step)
{
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void report(const QString &what, double ms)
{
    QTextStream(stdout) << what << ": median " << QString::number(ms, 'f', 3) << " ms" << Qt::endl;
}
