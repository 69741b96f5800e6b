#pragma once

// The program folder's lock: which tills run on the folder, and whether one of them is rebuilding
// or replacing its files.
//
// Every running till holds the folder shared for its whole run (kasaAcildi). A step that rebuilds
// or replaces the folder's files (the compaction, a restore) and the start-up clean-up hold it
// alone: they go ahead only while no other till runs, and no till starts while they run. A
// backup holds it shared, so the clean-up of a till starting beside it leaves its work alone.
//
// The lock is an open file description lock on a file of its own (KilitDosyasi in the folder) and
// on one byte of the folder's database that the database engine never locks: unlike the engine's
// locks it is not lost when another descriptor of a file is closed, and it is given back when the
// process ends, however it ends. A process takes the folder alone over its own shared hold,
// without letting go of it. The lock file may be removed or replaced while tills run (by hand, by
// a program writing over it): the tills then hold a file no longer at its name, but they still
// hold the database, which a step taking the folder alone must have too. Each name is checked
// again once its file is locked, so a file put in its place meanwhile is never taken for it.

#include <QString>

namespace klasorkilidi {

// The lock file's name in the program folder. Backups leave it out.
inline const QString KilitDosyasi = QStringLiteral(".velostra.kilit");

// A till's hold on the folder from its start to its end: false when a maintenance step of
// another till holds the folder alone (the till must not start until it is over). A lock file
// that cannot be had (a folder without write access, a folder, a link or a pipe in its place)
// holds nothing another till could take either: the till starts holding its byte of the database
// alone, so a step started once the file is put right still sees it, and *sorun, when given, says
// what is wrong with the file.
bool kasaAcildi(const QString &klasor, QString *sorun = nullptr);

class Kilit
{
public:
    enum Tur { Ortak, Yalniz };

    // Takes the folder without waiting: Ortak beside other tills, Yalniz only while no other
    // process holds it. alindi() tells whether it was taken.
    Kilit(const QString &klasor, Tur tur);
    ~Kilit();
    Kilit(const Kilit &) = delete;
    Kilit &operator=(const Kilit &) = delete;

    bool alindi() const { return m_alindi; }
    // The lock file could not be opened or made, or is no longer the one this process holds:
    // sorun() names it and says why (a folder without write access, a folder or a link in its
    // place, the file removed or replaced while the program ran).
    bool dosyaYok() const { return !m_sorun.isEmpty(); }
    QString sorun() const { return m_sorun; }
    // Not taken because another process holds the folder alone (a maintenance step runs), rather
    // than shared (tills run).
    bool baskasiYalnizTutuyor() const { return m_baskasiYalniz; }

private:
    QString m_klasor;
    Tur m_tur;
    QString m_sorun;
    bool m_baskasiYalniz = false;
    bool m_alindi = false;
};

} // namespace klasorkilidi
