#pragma once

// The programs tests start. programiCalistir() runs one to its end; a Surec keeps one running beside the
// test while the test talks to it, and ends it with bitir(). Either way a program still running
// at its time limit is killed and waited for, and so is one the test leaves behind (a check that
// failed on the way, an early return): no test leaves a process behind or waits without end.
// Each program runs in a process group of its own, and what ends it ends the group: the programs
// it started (a shell's children, a server an installer starts) go with it, also those still
// running once it has ended by itself.
//
// A Cocuk runs a part of the test's own code in a forked process (a step of the rules killed
// halfway, a second till beside the test), in a group of its own as well, and is waited for with
// a time limit in the same way.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

struct SurecAyari
{
    int sureMs = 30000;        // how long programiCalistir() and bitir() wait for the end
    QProcessEnvironment ortam; // empty: the test's own
    QString klasor;            // the working folder; empty: the test's own
    QByteArray girdi; // written to the standard input at the start (programiCalistir() closes it after)
    QProcess::ProcessChannelMode kanallar = QProcess::SeparateChannels;
    bool testleBiter = false; // the program gets SIGTERM when the test program dies
};

struct SurecSonucu
{
    bool basladi = false;     // the program could be started
    bool zamanAsti = false;   // it was still running at its time limit and was killed
    bool normalBitti = false; // it ended by itself within its time, not by a signal
    int cikisKodu = -1;       // its exit code, when it ended by itself
    QByteArray cikti;         // what it wrote (and the test had not read) on its standard output,
                              // its errors too when the channels are merged
    QByteArray hatalar;       // the same of its standard error, when kept apart

    // Ended by itself within its time, with exit code 0.
    bool basarili() const { return normalBitti && cikisKodu == 0; }
    // What a failed check shows: how it ended, and its error output.
    QString aciklama() const;
};

// Runs the program to its end (ayar.girdi on its standard input, closed after) and gives what it did.
SurecSonucu programiCalistir(const QString &program, const QStringList &argumanlar,
                             const SurecAyari &ayar = {});

// What a program run to its end for its output printed, for the checks that read it: its standard
// output as text in composed form (a PDF tool may write a letter and its combining mark apart),
// none when it ran past its time; its errors go to the test's own error output.
struct ProgramCiktisi
{
    bool normalBitti = false; // ended by itself within its time, not by a signal
    int cikisKodu = -1;       // its exit code when it ended by itself, else -1
    QString cikti;

    // Ended by itself within its time, with exit code 0.
    bool basarili() const { return normalBitti && cikisKodu == 0; }
};
// Runs the program to its end in the environment given (empty: the test's own).
ProgramCiktisi programinCiktisi(const QString &program, const QStringList &argumanlar,
                                const QProcessEnvironment &ortam = {}, int sureMs = 60000);

class Surec
{
public:
    // Starts the program; basladi() tells whether it could.
    Surec(const QString &program, const QStringList &argumanlar, const SurecAyari &ayar = {});
    // A program still running is killed and waited for, and so is the rest of its group.
    ~Surec();
    Surec(const Surec &) = delete;
    Surec &operator=(const Surec &) = delete;

    bool basladi() const { return m_basladi; }
    bool calisiyor() const { return m_p.state() != QProcess::NotRunning; }
    // The process itself, to write to it, read what it writes or signal it.
    QProcess &p() { return m_p; }
    QProcess *operator->() { return &m_p; }

    // Reads the standard output until it holds `metin`, for at most sureMs; what was read
    // (also when `metin` did not come) goes to *okunan when given.
    bool bekle(const QByteArray &metin, int sureMs = 30000, QByteArray *okunan = nullptr);

    enum class Bitis {
        Bekle,        // waits for the program to end by itself
        GirdiyiKapat, // closes its standard input first (a program that reads until it ends)
        Sonlandir,    // sends SIGTERM first
        Oldur,        // kills it at once
    };
    // Ends the program as asked, waits for it for at most sureMs (ayar.sureMs when negative),
    // kills it past that, and gives what it did. Whatever of its group still runs is killed.
    SurecSonucu bitir(Bitis nasil = Bitis::Bekle, int sureMs = -1);

private:
    void grubuOldur();

    QProcess m_p;
    int m_sureMs;
    bool m_basladi = false;
    pid_t m_grup = 0;
};

class Cocuk
{
public:
    // Forks; the child joins a process group of its own, runs `is` and ends with its value
    // (_exit: nothing of the test's is torn down in it). basladi() tells whether the fork worked.
    explicit Cocuk(const std::function<int()> &is);
    // A child still running is killed with its group and reaped.
    ~Cocuk();
    Cocuk(const Cocuk &) = delete;
    Cocuk &operator=(const Cocuk &) = delete;

    bool basladi() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // Whether it still runs; one that has ended is reaped here.
    bool calisiyor();
    // Waits for its end for at most sureMs, kills it with its group past that, and gives how it
    // ended (no output: the child writes to the test's own). Whatever of its group still runs
    // is killed.
    SurecSonucu bekle(int sureMs = 30000);

private:
    pid_t m_pid = -1;
    bool m_bitti = false;
    int m_durum = 0;
};

// Whether some process holds a lock of the kind ("FLOCK", "POSIX", "OFDLCK") on the file, as the
// kernel lists the locks of every process in /proc/locks.
bool kilitTutuluyor(const QString &yol, const QByteArray &tur);
