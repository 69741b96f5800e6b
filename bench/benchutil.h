#pragma once

// Small helpers shared by the benchmark programs: run a step many times, print the median.

#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

// The given percentile of the times (50: the median).
inline double yuzdelik(std::vector<double> v, int yuzde)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * size_t(yuzde) / 100)];
}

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
    return yuzdelik(std::move(times), 50);
}

// A benchmark whose data could not be written would measure nothing: it stops.
inline void gerekli(bool yazildi)
{
    if (!yazildi) {
        QTextStream(stderr) << "writing the benchmark's data failed" << Qt::endl;
        std::exit(1);
    }
}

inline void report(const QString &what, double ms)
{
    QTextStream(stdout) << what << ": median " << QString::number(ms, 'f', 3) << " ms" << Qt::endl;
}

// Windows painted offscreen (unless another platform is chosen) on one 1920 x 1080 screen, as a
// till's: the offscreen platform's own screen is 800 x 600, where the till's widgets overlap one
// another and its lists show half their columns. Call before the QApplication is made.
inline void offscreenTamEkran()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    static QTemporaryFile ayar(QDir::tempPath() + QStringLiteral("/bench-ekran-XXXXXX.json"));
    if (!ayar.open())
        return;
    ayar.write(R"({"screens": [{"name": "ekran", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    ayar.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ayar.fileName()));
}
