#pragma once

// Every file the program writes (an export, a workbook, a picture, a template, velostra.ini,
// odbcinst.ini, a report file, the backup-on-exit flag) is written whole or not at all. The
// database, the backup's archive and the journals of the maintenance steps have writers of their
// own. Its bytes go to a new file beside it that has no name yet (where the disk cannot make
// one, a short name of its own, "yaziliyor-" and eight hex digits: a name as long as the folder
// allows still takes its file), every write, the sync to the disk and the close are checked, and
// only then does the new file take the name, in one step. A failure (a full disk, no leave to
// write, a folder of that name) leaves the file that was there as it was and nothing beside it,
// and is told with its reason. A write cut short by a kill leaves the file there as it was too;
// on a disk without unnamed files (a network share) the short-named new file stays beside it.
//
// Nothing is ever written through the name: whatever stands there (another name of a file, a
// link) is replaced as a name, and the file it led to keeps its content. A new file is the
// owner's alone unless its maker asks for the usual mode; a file that is replaced passes its
// mode on.

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

class DosyaYazimi
{
public:
    enum class Kip {
        YalnizSahibi, // a new file is readable by its owner alone (it holds the shop's figures)
        Olagan,       // a new file takes the mode the umask gives (a file other tills read)
    };
    enum class Kalicilik {
        Kalici, // the file is on the disk before it takes the name
        // A scratch copy in the temporary folder that the next one replaces (the report file of a
        // direct print): not waited on to reach the disk, its writes and its close still checked.
        Karalama,
    };

    explicit DosyaYazimi(const QString &hedef, Kip kip = Kip::YalnizSahibi,
                         Kalicilik kalicilik = Kalicilik::Kalici);
    // A write that was not put in place leaves nothing behind.
    ~DosyaYazimi();
    DosyaYazimi(const DosyaYazimi &) = delete;
    DosyaYazimi &operator=(const DosyaYazimi &) = delete;

    // Makes the new file beside the target. False, with the reason, when the target cannot be
    // replaced (a folder stands there, a file the user may not write) or nothing can be made
    // beside it.
    bool ac();
    // The new file as a device, for writers that fill one (the PDF and picture writers). A write
    // that fails fails every later one; bitir() tells why.
    QIODevice *aygit();
    // The new file's path, for a writer that fills a file by its name (the workbook writer); the
    // file is there, empty, once ac() succeeded, and this path leads to it until yerineKoy().
    QString geciciYol() const { return m_gecici; }
    bool yaz(const QByteArray &veri);

    // Everything written reaches the disk and the new file is closed and given its mode; false,
    // with the reason, when any write, the sync or the close failed. The file stays readable at
    // geciciYol() until yerineKoy().
    bool hazirla();
    // The new file takes the target's name.
    bool yerineKoy();
    // hazirla() and yerineKoy().
    bool bitir();

    // A failure in the user's words: "DOSYA YAZILAMADI: <path>" and the reason on a line of its
    // own. Empty while nothing failed.
    QString hata() const;
    // The failure of a write that went wrong, in hata()'s words: the writer's own reason, or the
    // device's if it had one, else `yoksa` ("PDF HAZIRLANAMADI." …).
    QString basarisizlik(const QString &yoksa = {});
    // The reason alone ("DİSK DOLU", "YAZMA İZNİ YOK" …).
    QString neden() const { return m_neden; }
    QString hedef() const { return m_hedef; }

    // The reason of a system error number in the user's words.
    static QString nedenMetni(int hataNo);

private:
    static QString kisaAd(const QString &klasor);
    bool basarisiz(int hataNo);
    bool basarisiz(const QString &neden);
    void birak();

    class Aygit;

    QString m_hedef;
    Kip m_kip;
    Kalicilik m_kalicilik;
    QString m_gecici; // the new file's path (a file without a name: through its descriptor)
    QString m_bagli;  // the short name a file without a name takes on its way to the target's
    int m_fd = -1;
    bool m_adsiz = false;
    bool m_hazir = false;
    int m_kipBitleri = -1; // the mode the file takes; -1: the one it was made with
    bool m_yerinde = false;
    QString m_neden;
    std::unique_ptr<Aygit> m_aygit;
};

namespace dosyayazimi {

// The whole of `veri` as the file at `hedef`; false, with DosyaYazimi::hata() in *hata, when it
// could not be written.
bool yaz(const QString &hedef, const QByteArray &veri, QString *hata = nullptr,
         DosyaYazimi::Kip kip = DosyaYazimi::Kip::YalnizSahibi,
         DosyaYazimi::Kalicilik kalicilik = DosyaYazimi::Kalicilik::Kalici);

} // namespace dosyayazimi
