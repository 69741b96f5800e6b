#pragma once

// File moves below a folder whose own path is trusted (the program folder), never through a link.
//
// What lies below that folder is read as hostile input: a link (symbolic) may stand in place of
// any folder on the way or of the file itself. Every path is taken relative to the trusted folder
// and walked one component at a time: each folder on the way is opened without following a link,
// and the move, removal or check is made relative to the last folder opened, so a link put in
// place of a folder is found and named, never followed. A link itself is removed as a link, never
// its target. A hard link is a file like any other: removing a name leaves its other names.
//
// Every change is followed by a sync of the folders it touched, so it is on the disk once the
// function returns. The plain-path forms (klasoruEsitle, dosyayiEsitle, kaliciTasi) are for paths
// the caller made itself.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cerrno>

namespace bagsizdosya {

// Syncs a folder's own entries (the names made, renamed or removed in it) to the disk.
bool klasoruEsitle(const QString &klasor);
// Renames a file and syncs the folders of both names; false with the reason.
bool kaliciTasi(const QString &kaynak, const QString &hedef, QString *neden);
// Syncs a file's content to the disk.
bool dosyayiEsitle(const QString &dosya);

// The same below a folder (kok) whose own path is trusted, for paths relative to it, never through
// a link in any component. A move into a missing folder makes it; the target of a move is
// replaced only with ustuneYaz (and is never a folder or a link). False with the reason.
bool bagsizTasi(const QString &kok, const QString &kaynak, const QString &hedef, bool ustuneYaz,
                QString *neden);
// A file removed (never through a link on the way; a link itself removed as a link) and its folder
// synced. False with the reason.
bool bagsizSil(const QString &kok, const QString &goreli, QString *neden);
// Removes a folder and everything in it, links as links. False when something stayed.
bool bagsizKaldir(const QString &kok, const QString &goreli);
// The first link (or anything but a file or a folder) in the folder or below it, or on the way to
// it, as a path; "" when there is none.
QString bagAra(const QString &kok, const QString &goreli);
// The first link on the way to the path (its last component included), as a path; "" when none.
QString yoldakiBag(const QString &kok, const QString &goreli);
// What lies at the path, or on the way to it, when it is neither a file nor nothing (a link, a
// folder, a device …), named; "" otherwise.
QString dosyaDegil(const QString &kok, const QString &goreli);

// --- the steps the forms above are made of, for callers that work on open folders -------------

// A path as the system takes it.
QByteArray yolu(const QString &yol);
// "ne (the system's reason): path".
QString hataMetni(const QString &ne, const QString &yol, int hata = errno);

// A descriptor closed with its owner.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd();
    Fd(Fd &&o) noexcept;
    Fd &operator=(Fd &&o) noexcept;
    int get() const { return m_fd; }
    bool acik() const { return m_fd >= 0; }
    // Hands the descriptor over to the caller.
    int birak();

private:
    int m_fd;
};

enum class Tur { Yok, Dosya, Klasor, Bag, Diger };

// What the entry of the open folder is, without following a link; Diger when it cannot be told.
Tur turu(int klasor, const QByteArray &ad);
// The words for a link (Bag) or anything else found where a file or a folder was to be.
QString engelMetni(Tur tur, const QString &yol);

// Where a path relative to a trusted folder lies: the folder holding its last component, opened
// without following a link on the way.
struct Yer
{
    Fd klasor;          // not open when a folder on the way is missing or barred
    QByteArray ad;      // the last component
    QString yol;        // the whole path, for messages
    QString engel;      // a link (or a file) found where a folder was to be, named
    bool eksik = false; // a folder on the way does not exist (and was not to be made)
    int hata = 0;       // why a folder could not be opened or made

    // Why klasor is not open.
    QString neden() const;
};

// The folder named ad in the open folder ust, opened without following a link; not open when it
// is no folder or a link (errno says why).
Fd klasorAc(int ust, const QByteArray &ad);
// Opens the folders on the way to the path one by one. With yap, the folders missing on the way
// are made, each synced in its parent.
Yer yerBul(const QString &kok, const QString &goreli, bool yap);
// Syncs the open file or folder.
bool esitle(int fd);
// Renames an entry of one open folder to a name in another (or the same); the target is replaced
// only with ustuneYaz, else the move fails with EEXIST.
bool tasi(int kaynak, const QByteArray &kaynakAdi, int hedef, const QByteArray &hedefAdi, bool ustuneYaz);
// The names of the folder's entries, in the order the folder gives them, without "." and "..",
// every one also when the descriptor was read before; false when it cannot be read.
bool adlariOku(int klasor, QList<QByteArray> *adlar);
// Everything in the folder removed, links as links (never followed), but the entry named haric.
bool icindekileriSil(int klasor, const QByteArray &haric = {});
// Each file under the folder (relative names, after onek), with what the walk met that is no file
// or folder, or could not be read.
void dosyalariTopla(int klasor, const QString &onek, QStringList *dosyalar, QStringList *baskalari);

} // namespace bagsizdosya
