#pragma once

// The journal of a restore and the file moves it governs.
//
// A restore puts the files of an archive in place one by one, in its scratch folder
// (.geriyukleme-… in the program folder): each unpacked file waits in yeni/, and the file it
// replaces is set aside in eski/. Before each move the journal (the file "islem" of the scratch
// folder) gets a line saying what is about to be done, written and synced, and after it a line
// saying it was done; every rename is followed by a sync of the folders it touched. Whoever reads
// the journal later (the start after a kill, a power cut) knows which moves were made: a move
// whose end is not written is the one the process was stopped at, and its own two names show
// whether its rename took place. Nothing is ever decided from which files happen to lie in yeni/
// and eski/. A file set aside is recorded (its size, SHA-256 and number of names) before it moves:
// only that very file is ever put back.
//
// Once the restore knows which way it goes it writes its decision (forward: the archive's data
// stays; back: every moved file is put back) before anything of that decision is done; the
// decision holds for every later reader. The scratch folder is removed with the journal last, so
// a scratch folder without a journal holds nothing that is not also elsewhere.
//
// What lies in the folders is read back as hostile input. No path is followed through a link in
// any of its components below the program folder: every move, removal and write is made through
// bagsizdosya (maintenance/bagsizdosya.h). Before the first move
// of a run every move still to be made is checked against the disk: the journal's copy of the
// archive's file is the one it recorded (size and SHA-256), a file is removed only when it is
// that copy, a file is put back only when it is the one set aside, a file moved into the program
// folder has no other name (a hard link) than the recorded one's, and nothing in eski/ is there
// without the journal's word for it. A link, or a disk
// that does not agree with the journal, stops the run before anything moves: the folder is left
// as it is and the reason names the path.
//
// Restores are numbered: each journal carries the number after that of the last restore that
// completed, which the program folder keeps in .velostra.geriyukleme (written by rename, so it is
// whole or absent). A journal older than the last completed restore is never replayed.
//
// The journal is text, one record a line, names percent-encoded UTF-8:
//   velostra-geriyukleme 3 / sira N / isaret XXXXXXXX / eski XXXXXXXX (hex) /
//   dosya NAME SIZE SHA256 … / basla   the header, written at once
//   > kenara NAME SIZE SHA256 NAMES, < kenara NAME
//                                    the program's file set aside into eski/ (begun, with its size,
//                                    digest and number of hard links as it was; done)
//   > yerine NAME, < yerine NAME     the archive's file put in its place from yeni/
//   karar ileri, karar geri          the decision
//   > geri NAME koy|sil|yok, < geri NAME   a file put back: the set-aside file returned, the
//                                          restore's own file removed, or nothing to do
// A last line without its line end was cut off by the kill and counts as not written; any other
// line that does not read as one of these makes the journal unreadable.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace islemgunlugu {

// The file in the program folder holding the number of the last restore that completed.
inline const QString SonGeriYukleme = QStringLiteral(".velostra.geriyukleme");

// The number of the last restore that completed in the program folder: 0 when none did; false
// with the reason when the file that keeps it cannot be read or holds a number no restore can
// follow (then no journal can be judged).
bool sonTamamlanan(const QString &kok, quint64 *sira, QString *neden);
// Writes 0 as that number, through the scratch folder calisma: for a record that cannot be read,
// while no journal stands that it would judge.
bool sonuOnar(const QString &kok, const QString &calisma, QString *neden);

enum class Karar { Yok, Ileri, Geri };

class Gunluk
{
public:
    struct Ozet
    {
        qint64 boy = -1;
        QByteArray sha256; // hex
        qint64 adlar = 0;  // its number of names (hard links)
    };
    struct Baslik
    {
        quint64 sira = 0;             // the restore's number: one more than the last completed one
        qint32 isaret = 0;            // the application_id the installed database carries until the end
        qint32 eskiIsaret = 0;        // the archive database's own application_id, given back at the end
        QStringList dosyalar;         // the files to put in place, relative to the program folder
        QHash<QString, Ozet> ozetler; // what the restore wrote of each, as it lies in yeni/
    };

    ~Gunluk();
    Gunluk(const Gunluk &) = delete;
    Gunluk &operator=(const Gunluk &) = delete;

    // Writes a new journal with its header into the scratch folder (synced, the folder and the
    // program folder synced): the files' sizes and digests are read from yeni/. Null with the
    // reason.
    static std::unique_ptr<Gunluk> yeni(const QString &calisma, const QString &programKlasoru, Baslik baslik,
                                        QString *neden);

    enum class Okuma {
        Yok,      // none, or its header never written whole: no file was moved
        Okundu,   // read
        Okunamaz, // one is there that cannot be read, or names what no restore moves: *neden says
        Hata      // it could not be opened or written: *neden says
    };
    // The journal an interrupted restore left in the scratch folder. tasinabilir tells the names a
    // restore moves.
    static std::unique_ptr<Gunluk> oku(const QString &calisma, const QString &programKlasoru,
                                       const std::function<bool(const QString &)> &tasinabilir, Okuma *durum,
                                       QString *neden);

    const Baslik &baslik() const { return m_baslik; }
    Karar karar() const { return m_karar; }
    // Writes the decision (synced). A decision already written stands: false when another one is.
    bool kararVer(Karar karar, QString *neden);

    // Whether every move still to be made the given way agrees with the disk, and nothing in the
    // scratch folder is unaccounted for; false with the path and the reason.
    bool denetle(Karar yon, QString *neden);
    // Puts the files in place, each existing one set aside first, going on from where the journal
    // stands, once the whole has been checked. adimda runs after each file.
    bool yerineKoy(QString *neden, const std::function<void()> &adimda = {});
    // Puts back, last first, every file set aside and removes every file the restore put where
    // there was none, once the whole has been checked; a file the restore did not write is never
    // touched.
    bool geriAl(QString *neden);
    // Writes the restore's number into the program folder as that of the last completed one.
    bool tamamlandi(QString *neden);
    // Removes the scratch folder: its copies first, the journal last, the folders synced.
    bool kaldir();

private:
    struct Durum
    {
        bool kenaraBasladi = false, kenaraBitti = false;
        bool yerineBasladi = false, yerineBitti = false;
        char geri = 0; // the undo begun: 'k' (koy), 's' (sil), '-' (nothing)
        bool geriBitti = false;
        Ozet kenaraOzet; // the program's file as it was set aside
    };

    Gunluk(const QString &calisma, const QString &programKlasoru, int fd);
    bool yaz(const QByteArray &kayit, bool esitle, QString *neden);
    bool isle(const QByteArray &satir);
    bool dosyayiKoy(const QString &ad, bool yap, QString *neden);
    bool dosyayiGeriAl(const QString &ad, bool yap, QString *neden);
    bool yazdigiMi(const QString &goreli, const QString &ad, bool tasinacak = false) const;
    bool kenaraKonanMi(const QString &goreli, const QString &ad) const;
    QString yeniYol(const QString &ad) const;
    QString eskiYol(const QString &ad) const;

    QString m_calisma;
    QString m_ad; // the scratch folder's name in the program folder
    QString m_kok;
    int m_fd = -1;
    qint64 m_boy = 0; // what of the journal is whole
    Baslik m_baslik;
    Karar m_karar = Karar::Yok;
    QHash<QString, Durum> m_durum;
};

// A scratch folder without a journal (or with its header never written whole): removed when
// nothing was set aside in it; false, with the reason, when eski/ holds anything (it stays).
bool gunluksuzKaldir(const QString &calisma, const QString &programKlasoru, QString *neden);

} // namespace islemgunlugu
