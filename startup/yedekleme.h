#pragma once

// Backup and restore of the program folder, without a window.
//
// A backup is one zip archive named VLQ7_<date and time>.zip in a folder the user chose. It
// holds every file of the program folder (sub-folders such as UrunResim included, with their
// paths relative to the program folder), never the archive being written. The archive is
// written under a temporary name and renamed only once it is complete, so a failed backup
// leaves no archive that looks whole.
//
// A restore puts the files of such an archive back into the program folder. An archive with
// an entry that would land outside the folder (an absolute path, "..") is refused as a whole
// and nothing is written. The entries are first unpacked (and their checksums checked) into a
// scratch folder inside the program folder and only then moved into place, so a damaged
// archive leaves the folder as it was.
//
// The backup folder is the one row of Yedek_Adresi (column YedekYolu); the flag file yedek.oto
// in the program folder switches the backup on exit on.

#include <QDateTime>
#include <QString>

namespace yedekleme {

struct Sonuc
{
    bool basarili = false;
    QString neden; // why it failed, for the box
    QString arsiv; // the archive written or read
};

// "VLQ7_" and the moment as dd.MM.yyyy HH:mm:ss without blanks, ":" and "." and ".zip":
// 15.03.2012 14:05:09 gives VLQ7_15032012140509.zip.
QString arsivAdi(const QDateTime &an);

// Writes the archive of programKlasoru into hedefKlasor, named from the moment.
Sonuc yedekle(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an);

// Extracts the archive into programKlasoru.
Sonuc geriYukle(const QString &arsiv, const QString &programKlasoru);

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
// Creates it empty (an existing one is emptied); false when it could not be written.
bool bayrakKoy();
// Deletes it; true when it is gone afterwards.
bool bayrakSil();

} // namespace yedekleme
