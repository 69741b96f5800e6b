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
// and eski/.
//
// Once the restore knows which way it goes it writes its decision (forward: the archive's data
// stays; back: every moved file is put back) before anything of that decision is done; the
// decision holds for every later reader. The scratch folder is removed with the journal last, so
// a scratch folder without a journal holds nothing that is not also elsewhere.
//
// The journal is text, one record a line, names percent-encoded UTF-8:
//   velostra-geriyukleme 1 / isaret N / eski N / dosya NAME … / basla   the header, written at once
//   > kenara NAME, < kenara NAME     the program's file set aside into eski/ (begun, done)
//   > yerine NAME, < yerine NAME     the archive's file put in its place from yeni/
//   karar ileri, karar geri          the decision
//   > geri NAME koy|sil|yok, < geri NAME   a file put back: the set-aside file returned, the
//                                          restore's own file removed, or nothing to do
// A last line without its line end was cut off by the kill and counts as not written.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace islemgunlugu {

// Syncs a folder's own entries (the names made, renamed or removed in it) to the disk.
bool klasoruEsitle(const QString &klasor);
// Renames a file and syncs the folders of both names; false with the reason.
bool kaliciTasi(const QString &kaynak, const QString &hedef, QString *neden);
// Syncs a file's content to the disk.
bool dosyayiEsitle(const QString &dosya);

enum class Karar { Yok, Ileri, Geri };

class Gunluk
{
public:
    struct Baslik
    {
        qint32 isaret = 0;     // the application_id the installed database carries until the end
        qint32 eskiIsaret = 0; // the archive database's own application_id, given back at the end
        QStringList dosyalar;  // the files to put in place, relative to the program folder
    };

    ~Gunluk();
    Gunluk(const Gunluk &) = delete;
    Gunluk &operator=(const Gunluk &) = delete;

    // Writes a new journal with its header into the scratch folder (synced, the folder and the
    // program folder synced). Null with the reason.
    static std::unique_ptr<Gunluk> yeni(const QString &calisma, const QString &programKlasoru,
                                        const Baslik &baslik, QString *neden);
    // The journal an interrupted restore left in the scratch folder. Null with *neden empty when
    // there is none or its header was never written whole (then no file was moved); null with the
    // reason when one is there that cannot be read or written (then nothing may be removed).
    static std::unique_ptr<Gunluk> oku(const QString &calisma, const QString &programKlasoru, QString *neden);

    const Baslik &baslik() const { return m_baslik; }
    Karar karar() const { return m_karar; }
    // Writes the decision (synced). A decision already written stands: false when another one is.
    bool kararVer(Karar karar, QString *neden);

    // Puts the files in place, each existing one set aside first, going on from where the journal
    // stands. adimda runs after each file.
    bool yerineKoy(QString *neden, const std::function<void()> &adimda = {});
    // Puts back, last first, every file set aside and removes every file the restore put where
    // there was none; a file the restore did not move is never touched.
    bool geriAl(QString *neden);
    // Removes the scratch folder: its copies first, the journal last, the folders synced.
    bool kaldir();

private:
    struct Durum
    {
        bool kenaraBasladi = false, kenaraBitti = false;
        bool yerineBasladi = false, yerineBitti = false;
        char geri = 0; // the undo begun: 'k' (koy), 's' (sil), '-' (nothing)
        bool geriBitti = false;
    };

    Gunluk(const QString &calisma, const QString &programKlasoru, int fd);
    bool yaz(const QByteArray &kayit, bool esitle, QString *neden);
    bool isle(const QByteArray &satir);
    bool dosyayiKoy(const QString &ad, QString *neden);
    bool dosyayiGeriAl(const QString &ad, QString *neden);
    QString yeniYol(const QString &ad) const;
    QString eskiYol(const QString &ad) const;
    QString hedefYol(const QString &ad) const;

    QString m_calisma;
    QString m_kok;
    int m_fd = -1;
    Baslik m_baslik;
    Karar m_karar = Karar::Yok;
    QHash<QString, Durum> m_durum;
};

// What a scratch folder without a journal may still hold of the shop's: a file set aside in eski/
// whose place in the program folder is empty is put back (nothing is replaced). Then the folder is
// removed.
void gunluksuzKaldir(const QString &calisma, const QString &programKlasoru);

} // namespace islemgunlugu
