#pragma once

// Small helpers shared by the benchmark programs. A figure is always taken beside its baseline:
// the program's step and the baseline's run in turn, round after round (at least five rounds;
// which of the two runs first alternates), so that a change of the machine's load falls on both
// alike. Each line printed gives the work, its median, the baseline's median, the ratio, the
// goal and the load average over the rounds.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

// The given percentile of the times (50: the median).
inline double yuzdelik(std::vector<double> v, int yuzde)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * size_t(yuzde) / 100)];
}

// The machine's load average over the last minute.
inline double yukOrtalamasi()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readLine().split(' ').first().toDouble() : 0;
}

// The lowest and highest load average seen since the last line printed (satir).
struct YukAraligi
{
    double enAz = 1e9;
    double enCok = 0;
    void gor(double y)
    {
        enAz = std::min(enAz, y);
        enCok = std::max(enCok, y);
    }
    QString metin() const
    {
        if (enCok == 0 && enAz > enCok)
            return QString::number(yukOrtalamasi(), 'f', 1);
        return enCok - enAz < 0.05
                   ? QString::number(enAz, 'f', 1)
                   : QString::number(enAz, 'f', 1) + QStringLiteral("-") + QString::number(enCok, 'f', 1);
    }
};
inline YukAraligi &yukAraligi()
{
    static YukAraligi y;
    return y;
}

struct Olcum
{
    double medyan;
    double yuzde90;
    double islemci = -1;   // the median CPU time of the process, where it was taken
    double islemci90 = -1; // its 90th percentile
};

// The median and the 90th percentile of the times.
inline Olcum olcum(const std::vector<double> &sureler)
{
    return {yuzdelik(sureler, 50), yuzdelik(sureler, 90)};
}

// CPU time of the whole process, in milliseconds: on a loaded machine the wall time of a step
// grows with the load, its CPU time hardly.
inline double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of the calling thread, in milliseconds: the program's own work on its window's thread,
// without what other threads of the process (the window system's, the database's) spend meanwhile.
inline double izlekIslemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A step's wall time and CPU time.
struct Sure
{
    double duvar;
    double islemci;
};
class Kronometre
{
public:
    Kronometre() { baslat(); }
    void baslat()
    {
        m_duvar.start();
        m_islemci = islemciMs();
    }
    Sure gecen() const { return {m_duvar.nsecsElapsed() / 1e6, islemciMs() - m_islemci}; }

private:
    QElapsedTimer m_duvar;
    double m_islemci;
};

// Steps that time themselves (an untimed preparation, then the timed work: each returns its
// times, of a Kronometre), run in turn for `kez` rounds, every other round in the reverse order,
// so that a change of the machine's load falls on all of them alike: each step's median and 90th
// percentile and median CPU time, in the steps' order.
inline std::vector<Olcum> siraylaOlcen(int kez, const std::vector<std::function<Sure()>> &adimlar)
{
    std::vector<std::vector<double>> t(adimlar.size());
    std::vector<std::vector<double>> c(adimlar.size());
    for (int i = 0; i < kez; ++i) {
        yukAraligi().gor(yukOrtalamasi());
        for (size_t k = 0; k < adimlar.size(); ++k) {
            const size_t a = i % 2 ? adimlar.size() - 1 - k : k;
            const Sure s = adimlar[a]();
            t[a].push_back(s.duvar);
            c[a].push_back(s.islemci);
        }
    }
    yukAraligi().gor(yukOrtalamasi());
    std::vector<Olcum> sonuc;
    for (size_t a = 0; a < t.size(); ++a) {
        sonuc.push_back(olcum(t[a]));
        sonuc.back().islemci = yuzdelik(c[a], 50);
        sonuc.back().islemci90 = yuzdelik(c[a], 90);
    }
    return sonuc;
}

// A step timed whole, as a step that times itself.
inline std::function<Sure()> sureli(std::function<void()> adim)
{
    return [adim = std::move(adim)] {
        const Kronometre z;
        adim();
        return z.gecen();
    };
}

// The same for steps timed whole.
inline std::vector<Olcum> sirayla(int kez, const std::vector<std::function<void()>> &adimlar)
{
    std::vector<std::function<Sure()>> olcenler;
    for (const std::function<void()> &adim : adimlar)
        olcenler.push_back(sureli(adim));
    return siraylaOlcen(kez, olcenler);
}

// A program step and its baseline, in turn, at least five rounds.
struct Karsilastirma
{
    Olcum program;
    Olcum taban;
};
inline Karsilastirma yanYana(int kez, const std::function<void()> &program,
                             const std::function<void()> &taban)
{
    const std::vector<Olcum> o = sirayla(std::max(5, kez), {program, taban});
    return {o[0], o[1]};
}
inline Karsilastirma yanYanaOlcen(int kez, const std::function<Sure()> &program,
                                  const std::function<Sure()> &taban)
{
    const std::vector<Olcum> o = siraylaOlcen(std::max(5, kez), {program, taban});
    return {o[0], o[1]};
}

inline Olcum olc(int kez, const std::function<void()> &adim)
{
    return sirayla(kez, {adim}).front();
}

// One line of the table: the work, its figure, the baseline's figure and the ratio, the goal and
// the load average over the rounds (figures in milliseconds unless another unit is given).
inline void satir(const QString &is, double ms, const QString &taban, double tabanMs, const QString &hedef,
                  const char *birim = "ms")
{
    QTextStream(stdout) << is << ": " << QString::number(ms, 'f', 1) << ' ' << birim << " | " << taban << ": "
                        << QString::number(tabanMs, 'f', 1) << ' ' << birim << " | ratio "
                        << QString::number(tabanMs > 0 ? ms / tabanMs : 0, 'f', 2) << " | goal " << hedef
                        << " | load " << yukAraligi().metin() << Qt::endl;
    yukAraligi() = YukAraligi();
}

// The medians of a comparison: wall time, and CPU time of the process.
inline void satir(const QString &is, const Olcum &program, const QString &taban, const Olcum &tabanO,
                  const QString &hedef)
{
    QTextStream(stdout) << is << ": " << QString::number(program.medyan, 'f', 1) << " ms (CPU "
                        << QString::number(program.islemci, 'f', 1) << " ms) | " << taban << ": "
                        << QString::number(tabanO.medyan, 'f', 1) << " ms (CPU "
                        << QString::number(tabanO.islemci, 'f', 1) << " ms) | ratio "
                        << QString::number(tabanO.medyan > 0 ? program.medyan / tabanO.medyan : 0, 'f', 2)
                        << " (CPU "
                        << QString::number(tabanO.islemci > 0 ? program.islemci / tabanO.islemci : 0, 'f', 2)
                        << ") | goal " << hedef << " | load " << yukAraligi().metin() << Qt::endl;
    yukAraligi() = YukAraligi();
}

// The median and the 90th percentile of a comparison, on two lines, each with its CPU time where
// it was taken.
inline void satirlar(const QString &is, const Karsilastirma &k, const QString &taban, const QString &hedef,
                     const QString &hedef90 = QStringLiteral("-"))
{
    const YukAraligi yuk = yukAraligi();
    if (k.program.islemci >= 0 && k.taban.islemci >= 0)
        satir(is + QStringLiteral(", median"), k.program, taban, k.taban, hedef);
    else
        satir(is + QStringLiteral(", median"), k.program.medyan, taban, k.taban.medyan, hedef);
    yukAraligi() = yuk;
    if (k.program.islemci90 >= 0 && k.taban.islemci90 >= 0)
        satir(is + QStringLiteral(", 90th percentile"),
              Olcum{k.program.yuzde90, k.program.yuzde90, k.program.islemci90}, taban,
              Olcum{k.taban.yuzde90, k.taban.yuzde90, k.taban.islemci90}, hedef90);
    else
        satir(is + QStringLiteral(", 90th percentile"), k.program.yuzde90, taban, k.taban.yuzde90, hedef90);
}

// Resident memory of the process in MB (VmRSS), or another line of /proc/self/status (VmHWM: its
// peak).
inline double bellekMB(const char *alan = "VmRSS:")
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(alan))
            return line.mid(int(strlen(alan))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// A benchmark whose data could not be written would measure nothing: it stops.
inline void gerekli(bool yazildi)
{
    if (!yazildi) {
        QTextStream(stderr) << "writing the benchmark's data failed" << Qt::endl;
        std::exit(1);
    }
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
