#pragma once

// Backup and restore of the program folder, without a window.
//
// A backup is one zip archive named VLQ7_<date and time>.zip in a folder the user chose, readable
// by its owner alone. It holds every file of the program folder (sub-folders such as UrunResim
// included, with their paths relative to the program folder). The databases (data.pvx,
// FRData.mdb) go in as copies taken through SQLite, so each holds every committed sale on its
// own; their logs, the leftovers of an interrupted backup or restore, and the archives of
// backups (this one and earlier ones, wherever they lie) never go in; nothing else is left out,
// wherever the backup folder lies (inside the program folder, such as UrunResim, or above it).
// The archive is written under a temporary name of its own (YarimArsiv), synced, and renamed
// only once it is complete and holds the database: an archive without data.pvx is never a
// backup. The name it then takes is never one already there: two backups of the same second
// into one folder (from one till or two) keep both archives, the second as VLQ7_<…>_2.zip.
//
// A restore brings back the data of such an archive, in one checked step: the database, the
// report data file, the product and background pictures, the templates and the flag files.
// Executables, velostra.ini and anything else stay as they are and are named in the result.
// The archive is unpacked into a scratch folder inside the program folder; its data.pvx must
// open with the current password (in any page size the engine reads), pass the integrity check,
// hold the program's tables and carry a schema version this program can bring up to date (none
// newer than its own), or nothing is touched. The other files are then moved into place (the replaced ones
// kept aside), each move written to the restore's journal before it is made and marked when done
// (islemgunlugu.h), and the database is installed last, through SQLite into the open file, in one
// transaction: that commit is the moment the restore happens. A safety copy of the previous
// database is kept until the step is complete. An interrupted restore is finished or undone at
// the next start (artiklariTemizle) from its journal and that commit, whichever side of it it
// stopped on, and a start interrupted while doing so is finished by the next one.
//
// The backup folder is the one row of Yedek_Adresi (column YedekYolu); the flag file yedek.oto
// in the program folder switches the backup on exit on.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace yedekleme {

struct Sonuc
{
    bool basarili = false;
    QString neden;          // why it failed, for the box
    QString arsiv;          // the archive written or read
    QStringList atlananlar; // entries of the archive a restore did not bring back
};

// "VLQ7_" and the moment as dd.MM.yyyy HH:mm:ss without blanks, ":" and "." and ".zip":
// 15.03.2012 14:05:09 gives VLQ7_15032012140509.zip.
QString arsivAdi(const QDateTime &an);

// Writes the archive of programKlasoru into hedefKlasor, named from the moment. The database in
// it is one moment of the shop's: every sale committed before the copy began, none half; other
// tills go on selling while it is copied.
Sonuc yedekle(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an);

// The same, its work done on a thread of its own while the calling thread's event loop turns (its
// windows paint and answer, its timers run) until it ends. The folder's lock is taken on the
// calling thread, as every other lock of the process. yuzde is called on the calling thread with
// how much is done (0 to 100; 100 once the archive has its name). bitince, when given, is called
// on the calling thread with the result the moment the work has ended, from whatever event loop
// turns then (a box's too), before this returns: a caller that ends the program there is never
// held up by a box opened meanwhile.
Sonuc yedekleBeklerken(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an,
                       const std::function<void(int yuzde)> &yuzde,
                       const std::function<void(const Sonuc &sonuc)> &bitince = {});

// Brings the data of the archive back into programKlasoru; the database password is the
// current one of the settings.
Sonuc geriYukle(const QString &arsiv, const QString &programKlasoru);

// Whether a restore brings an entry of an archive back (a name relative to the program folder).
bool geriYuklenir(const QString &ad);

// What an interrupted backup or restore left in the program folder: a restore stopped after its
// database was installed is finished, one stopped before is undone, the scratch folders are
// removed. Runs at start, before any window opens the database. What it did to an interrupted
// restore, for a box ("" when there was none).
QString artiklariTemizle(const QString &programKlasoru);
// Unfinished archives an interrupted backup of this program folder left in the backup folder:
// those whose name carries the folder's owner mark and that no running backup holds. Another
// folder's, another machine's and a running backup's stay. One whose backup stopped once its claim
// on the archive's name stood (see YarimArsiv::adlandir) takes that name; a whole one beside an
// empty file at a name it may have claimed stays. Both run only while no other till runs on the
// program folder (the folder's lock, taken alone).
void yarimArsivleriSil(const QString &programKlasoru, const QString &yedekKlasoru);

// The owner mark of the program folder in the names of its unfinished archives: the folder as
// this machine knows it (host name, path and file identity), 16 hexadecimal digits, the same at
// every start of a till on it.
QString yarimArsivSahibi(const QString &programKlasoru);

// An archive being written: a new file "<arsiv>.<owner mark>.<8 random hex digits>.part" beside
// the archive's name, readable by its owner alone and locked (an open file description lock, the
// whole file) for as long as the object lives, so that no start removes it while it is written. A
// file it made but could not lock (a shared folder without locks) is removed at once: no backup is
// ever written into one.
class YarimArsiv
{
public:
    YarimArsiv(const QString &programKlasoru, const QString &arsiv);
    // Gives the lock back; the file stays where it is (removed only by sil()).
    ~YarimArsiv();
    YarimArsiv(const YarimArsiv &) = delete;
    YarimArsiv &operator=(const YarimArsiv &) = delete;

    bool acildi() const { return m_fd >= 0; }
    QString yol() const { return m_yol; }
    // The open file: the archive is written, synced and read back through it alone, never again by
    // its name, which another user of a shared folder could meanwhile make a link.
    int tanimlayici() const { return m_fd; }
    // A name of the open file itself (/proc/self/fd/N), whatever became of its own name.
    QString acikYol() const;
    QString neden() const { return m_neden; }
    // The finished file takes the archive's name, or when a file has it the first free one of
    // <name>_2.zip, <name>_3.zip …, claimed without ever replacing a file, and the folder is
    // synced. On a file system that renames only by replacing and makes no hard links (a network
    // share), a new file holding this file's name claims the name first and is then replaced. The
    // name taken; "" with the reason when none could be taken.
    QString adlandir(QString *neden);
    void sil();

private:
    QString m_arsiv;
    QString m_yol;
    QString m_neden;
    int m_fd = -1;
};

// Tests stop the process at the named steps of a restore through this hook ("cikarildi",
// "denetlendi", "guvenlikKopyasi", "dosyaTasindi" after each file, "veritabaniYaziliyor",
// "veritabaniKuruldu", "kararYaziliyor" just before the decision is written,
// "raporVerisiYaziliyor" just before the report data file is put in place, also by a start that
// completes an interrupted restore).
void adimKancasiKoy(std::function<void(const QString &adim)> kanca);

// Whether an entry name of an archive stays inside the folder it is extracted into.
bool guvenliGirdiAdi(const QString &ad);

// The stored backup folder ("" when none was chosen or it cannot be read): Yolu_Bul.
QString yedekYolunuOku();
// Stores the backup folder in the row of Yedek_Adresi: Yedek_Adresi. False with the reason in
// *neden when it was not stored.
bool yedekYolunuKaydet(const QString &yol, QString *neden);

// The flag file yedek.oto of the program folder.
QString bayrakDosyasi();
bool bayrakVar();
// Creates it empty (an existing one is emptied) through the checked writer; false, with the file
// and the reason in *hata, when it could not be written.
bool bayrakKoy(QString *hata);
// Deletes it; true when it is gone afterwards.
bool bayrakSil();

} // namespace yedekleme
