/*
 * Moves, deletes and inspects entries under a root folder without following symbolic links. yerBul
 * walks the relative path one name at a time with openat and O_NOFOLLOW, and it ends holding the
 * descriptor of the entry's parent folder. Every later step then acts on that descriptor and the
 * final name, not on the full path again. After a change of names the parent folder is fsynced, so
 * the change reaches the disk. Fd owns one descriptor and closes it when it goes.
 */
#include "maintenance/bagsizdosya.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bagsizdosya {

// POSIX calls take names as bytes; encodeName gives the name in the local file-name encoding.
QByteArray yolu(const QString &yol)
{
    return QFile::encodeName(yol);
}

// hata is an errno value; for example the result reads "ne (No such file or directory): path".
QString hataMetni(const QString &ne, const QString &yol, int hata)
{
    return ne + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(hata)) + QStringLiteral("): ") +
           QDir::toNativeSeparators(yol);
}

Fd::~Fd()
{
    // A negative value means nothing is owned.
    if (m_fd >= 0)
        ::close(m_fd);
}

// The moved-from object keeps -1, so its destructor closes nothing.
Fd::Fd(Fd &&o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}

Fd &Fd::operator=(Fd &&o) noexcept
{
    // Without this guard, a self-move would close the descriptor and then keep it.
    if (this != &o) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(o.m_fd, -1);
    }
    return *this;
}

int Fd::birak()
{
    // The caller takes the descriptor and must close it itself.
    return std::exchange(m_fd, -1);
}

Tur turu(int klasor, const QByteArray &ad)
{
    struct stat st;
    // AT_SYMLINK_NOFOLLOW reports a link as a link, not as its target. Any failure other than
    // ENOENT, such as EACCES, counts as Diger.
    if (::fstatat(klasor, ad.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Tur::Yok : Tur::Diger;
    if (S_ISREG(st.st_mode))
        return Tur::Dosya;
    if (S_ISDIR(st.st_mode))
        return Tur::Klasor;
    return S_ISLNK(st.st_mode) ? Tur::Bag : Tur::Diger;
}

QString engelMetni(Tur tur, const QString &yol)
{
    return (tur == Tur::Bag ? QStringLiteral("Bağlantı (link) bulundu, izlenmedi: ")
                            : QStringLiteral("Dosya ya da klasör beklenen yerde başka bir şey var: ")) +
           QDir::toNativeSeparators(yol);
}

QString Yer::neden() const
{
    // Order: an entry in the way first, then a missing folder, then the errno of a failed open.
    if (!engel.isEmpty())
        return engel;
    if (eksik)
        return QStringLiteral("Klasör yok: ") + QDir::toNativeSeparators(yol);
    return hataMetni(QStringLiteral("Klasör açılamadı"), yol, hata);
}

Fd klasorAc(int ust, const QByteArray &ad)
{
    // O_NOFOLLOW makes the open fail on a symbolic link and O_DIRECTORY on anything but a folder,
    // so only a real folder opens.
    return Fd(::openat(ust, ad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// With yap, the folders missing on the way are made, each synced in its parent.
Yer yerBul(const QString &kok, const QString &goreli, bool yap)
{
    Yer y;
    y.yol = kok + QLatin1Char('/') + goreli;
    // The root itself is opened with a plain open; only the names of goreli are walked without
    // following links.
    Fd fd(::open(yolu(kok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.acik()) {
        y.hata = errno;
        return y;
    }
    // Every part but the last is a folder to go through. For "a/b/c.db" the loop opens a, then b,
    // and y.ad becomes "c.db".
    const QStringList parcalar = goreli.split(QLatin1Char('/'));
    QString yol = kok;
    for (qsizetype i = 0; i + 1 < parcalar.size(); ++i) {
        const QByteArray ad = QFile::encodeName(parcalar[i]);
        yol += QLatin1Char('/') + parcalar[i];
        Fd alt = klasorAc(fd.get(), ad);
        // A folder is made only when it is missing. EEXIST is accepted when another process made
        // it meanwhile. The parent is synced before the walk goes down into the new folder.
        if (!alt.acik() && errno == ENOENT && yap) {
            if ((::mkdirat(fd.get(), ad.constData(), 0700) != 0 && errno != EEXIST) ||
                ::fsync(fd.get()) != 0) {
                y.hata = errno;
                return y;
            }
            // The new folder is reopened with O_NOFOLLOW, so a link put there meanwhile is still
            // refused.
            alt = klasorAc(fd.get(), ad);
        }
        if (!alt.acik()) {
            // errno is saved before turu, whose fstatat may change it. Nothing there means eksik;
            // something that is not a folder means engel; a real folder that would not open keeps
            // the errno.
            const int hata = errno;
            const Tur tur = turu(fd.get(), ad);
            if (hata == ENOENT && tur == Tur::Yok)
                y.eksik = true;
            else if (tur != Tur::Klasor)
                y.engel = engelMetni(tur, yol);
            else
                y.hata = hata;
            return y;
        }
        // The move closes the parent, so only the deepest folder stays open.
        fd = std::move(alt);
    }
    y.klasor = std::move(fd);
    y.ad = QFile::encodeName(parcalar.last());
    return y;
}

bool esitle(int fd)
{
    // An fsync on a folder descriptor writes its entries, so the new or removed names survive a
    // crash.
    return ::fsync(fd) == 0;
}

namespace {

// The same folder, by identity.
bool ayniKlasor(int a, int b)
{
    struct stat sa, sb;
    // Device and inode together identify a folder whatever path reached it.
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

bool tasi(int kaynak, const QByteArray &kaynakAdi, int hedef, const QByteArray &hedefAdi, bool ustuneYaz)
{
    // With ustuneYaz, renameat replaces an existing target in one step. Otherwise RENAME_NOREPLACE
    // has the kernel refuse an existing target with EEXIST.
    if (ustuneYaz)
        return ::renameat(kaynak, kaynakAdi.constData(), hedef, hedefAdi.constData()) == 0;
    if (::renameat2(kaynak, kaynakAdi.constData(), hedef, hedefAdi.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot refuse to replace: the target was found empty just before.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // errno is set so that callers' hataMetni reports the target as existing.
    if (turu(hedef, hedefAdi) != Tur::Yok) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(kaynak, kaynakAdi.constData(), hedef, hedefAdi.constData()) == 0;
}

// The names of the folder's entries, without "." and ".."; false when it cannot be read.
bool adlariOku(int klasor, QList<QByteArray> *adlar)
{
    // fdopendir owns what it is given and closedir closes it, so a copy keeps the caller's
    // descriptor open.
    const int kopya = ::dup(klasor);
    DIR *dizin = kopya >= 0 ? ::fdopendir(kopya) : nullptr;
    if (!dizin) {
        if (kopya >= 0)
            ::close(kopya);
        return false;
    }
    // The copy shares the descriptor's place in the folder: a folder read before is read again
    // from its first entry.
    ::rewinddir(dizin);
    while (const dirent *g = ::readdir(dizin)) {
        const QByteArray ad(g->d_name);
        if (ad != "." && ad != "..")
            adlar->append(ad);
    }
    ::closedir(dizin);
    return true;
}

// Everything in the folder removed, links as links, but the entry named haric.
bool icindekileriSil(int klasor, const QByteArray &haric)
{
    // All names are read before anything is removed, so the removals do not disturb the reading.
    QList<QByteArray> adlar;
    if (!adlariOku(klasor, &adlar))
        return false;
    bool tamam = true;
    for (const QByteArray &ad : std::as_const(adlar)) {
        if (ad == haric)
            continue;
        // turu does not follow links, so a link to a folder is unlinked as an entry and its target
        // is left alone.
        if (turu(klasor, ad) == Tur::Klasor) {
            const Fd alt = klasorAc(klasor, ad);
            // A folder is emptied before AT_REMOVEDIR, which fails on a folder with entries.
            // Keeping `&& tamam` last lets every remaining entry still be tried after a failure.
            tamam = alt.acik() && icindekileriSil(alt.get()) &&
                    ::unlinkat(klasor, ad.constData(), AT_REMOVEDIR) == 0 && tamam;
        } else {
            tamam = ::unlinkat(klasor, ad.constData(), 0) == 0 && tamam;
        }
    }
    return tamam;
}

namespace {

// The first entry of the folder or below it that is neither a file nor a folder.
QString ilkBag(int klasor, const QString &yol)
{
    // The search is depth-first; the empty text means nothing of the kind was found.
    QList<QByteArray> adlar;
    if (!adlariOku(klasor, &adlar))
        return hataMetni(QStringLiteral("Klasör okunamadı"), yol);
    for (const QByteArray &ad : std::as_const(adlar)) {
        const QString altYol = yol + QLatin1Char('/') + QFile::decodeName(ad);
        const Tur tur = turu(klasor, ad);
        if (tur == Tur::Bag || tur == Tur::Diger)
            return engelMetni(tur, altYol);
        if (tur == Tur::Klasor) {
            const Fd alt = klasorAc(klasor, ad);
            // A subfolder that will not open is reported as something else in the way.
            const QString bag = alt.acik() ? ilkBag(alt.get(), altYol) : engelMetni(Tur::Diger, altYol);
            if (!bag.isEmpty())
                return bag;
        }
    }
    return {};
}

} // namespace

// Each file under the folder (relative names), with what the walk met that is no file or folder.
void dosyalariTopla(int klasor, const QString &onek, QStringList *dosyalar, QStringList *baskalari)
{
    QList<QByteArray> adlar;
    // A folder that cannot be read is listed among the others under its own prefix.
    if (!adlariOku(klasor, &adlar)) {
        baskalari->append(onek);
        return;
    }
    for (const QByteArray &ad : std::as_const(adlar)) {
        // For example, onek "yedek/" and the entry "a.db" give "yedek/a.db".
        const QString goreli = onek + QFile::decodeName(ad);
        const Tur tur = turu(klasor, ad);
        if (tur == Tur::Dosya) {
            dosyalar->append(goreli);
        } else if (tur == Tur::Klasor) {
            const Fd alt = klasorAc(klasor, ad);
            if (alt.acik())
                dosyalariTopla(alt.get(), goreli + QLatin1Char('/'), dosyalar, baskalari);
            else
                baskalari->append(goreli);
        } else {
            baskalari->append(goreli);
        }
    }
}

bool klasoruEsitle(const QString &klasor)
{
    // Unlike yerBul, these open the full path, so links in it are followed.
    const Fd fd(::open(yolu(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.acik() && esitle(fd.get());
}

bool dosyayiEsitle(const QString &dosya)
{
    const Fd fd(::open(yolu(dosya).constData(), O_RDONLY | O_CLOEXEC));
    return fd.acik() && esitle(fd.get());
}

bool kaliciTasi(const QString &kaynak, const QString &hedef, QString *neden)
{
    // Both paths are used as given. When the move succeeds but a sync fails, the result is false
    // while the file has already moved.
    if (::rename(yolu(kaynak).constData(), yolu(hedef).constData()) != 0) {
        *neden = hataMetni(QStringLiteral("Dosya taşınamadı"), kaynak);
        return false;
    }
    const QString kaynakKlasoru = QFileInfo(kaynak).path(), hedefKlasoru = QFileInfo(hedef).path();
    // The source folder lost an entry, so it is synced too, unless its path is the same as the
    // target's.
    if (!klasoruEsitle(hedefKlasoru) || (kaynakKlasoru != hedefKlasoru && !klasoruEsitle(kaynakKlasoru))) {
        *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), hedefKlasoru);
        return false;
    }
    return true;
}

bool bagsizTasi(const QString &kok, const QString &kaynak, const QString &hedef, bool ustuneYaz,
                QString *neden)
{
    // The source is found without making folders; only the target's missing folders are made.
    const Yer k = yerBul(kok, kaynak, false);
    if (!k.klasor.acik()) {
        *neden = k.neden();
        return false;
    }
    // Only a regular file is moved: a link, a folder or a missing name is refused with its reason.
    if (const Tur tur = turu(k.klasor.get(), k.ad); tur != Tur::Dosya) {
        *neden = tur == Tur::Yok ? QStringLiteral("Dosya yok: ") + QDir::toNativeSeparators(k.yol)
                                 : engelMetni(tur, k.yol);
        return false;
    }
    const Yer h = yerBul(kok, hedef, true);
    if (!h.klasor.acik()) {
        *neden = h.neden();
        return false;
    }
    const Tur hedefTuru = turu(h.klasor.get(), h.ad);
    // An existing target is accepted only when it is a regular file and ustuneYaz is set.
    if (hedefTuru != Tur::Yok && (hedefTuru != Tur::Dosya || !ustuneYaz)) {
        *neden = hedefTuru == Tur::Dosya
                     ? QStringLiteral("Hedefte bir dosya var: ") + QDir::toNativeSeparators(h.yol)
                     : engelMetni(hedefTuru, h.yol);
        return false;
    }
    if (!tasi(k.klasor.get(), k.ad, h.klasor.get(), h.ad, ustuneYaz)) {
        *neden = hataMetni(QStringLiteral("Dosya taşınamadı"), k.yol);
        return false;
    }
    // Folders are compared by identity, so two paths to one folder lead to one sync.
    if (!esitle(h.klasor.get()) || (!ayniKlasor(k.klasor.get(), h.klasor.get()) && !esitle(k.klasor.get()))) {
        *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), QFileInfo(h.yol).path());
        return false;
    }
    return true;
}

bool bagsizSil(const QString &kok, const QString &goreli, QString *neden)
{
    const Yer y = yerBul(kok, goreli, false);
    if (!y.klasor.acik()) {
        *neden = y.neden();
        return false;
    }
    // Flags 0 make unlinkat fail on a folder, so only a non-folder entry is deleted.
    if (::unlinkat(y.klasor.get(), y.ad.constData(), 0) != 0) {
        *neden = hataMetni(QStringLiteral("Dosya silinemedi"), y.yol);
        return false;
    }
    if (!esitle(y.klasor.get())) {
        *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), QFileInfo(y.yol).path());
        return false;
    }
    return true;
}

bool bagsizKaldir(const QString &kok, const QString &goreli)
{
    const Yer y = yerBul(kok, goreli, false);
    // A missing folder on the way or a missing entry counts as already removed.
    if (y.eksik)
        return true;
    if (!y.klasor.acik())
        return false;
    const Tur tur = turu(y.klasor.get(), y.ad);
    if (tur == Tur::Yok)
        return true;
    bool tamam = true;
    if (tur == Tur::Klasor) {
        const Fd fd = klasorAc(y.klasor.get(), y.ad);
        tamam = fd.acik() && icindekileriSil(fd.get()) &&
                ::unlinkat(y.klasor.get(), y.ad.constData(), AT_REMOVEDIR) == 0;
    } else {
        tamam = ::unlinkat(y.klasor.get(), y.ad.constData(), 0) == 0;
    }
    // esitle comes first so the folder is synced even when a removal failed.
    return esitle(y.klasor.get()) && tamam;
}

QString bagAra(const QString &kok, const QString &goreli)
{
    const Yer y = yerBul(kok, goreli, false);
    if (!y.klasor.acik())
        return y.eksik ? QString() : y.neden();
    const Tur tur = turu(y.klasor.get(), y.ad);
    if (tur == Tur::Bag || tur == Tur::Diger)
        return engelMetni(tur, y.yol);
    if (tur != Tur::Klasor)
        return {};
    const Fd fd = klasorAc(y.klasor.get(), y.ad);
    return fd.acik() ? ilkBag(fd.get(), y.yol) : engelMetni(Tur::Diger, y.yol);
}

QString yoldakiBag(const QString &kok, const QString &goreli)
{
    const Yer y = yerBul(kok, goreli, false);
    // Only something in the way on the walk or a link at the end is reported. A missing path or a
    // folder that will not open gives the empty text.
    if (!y.engel.isEmpty())
        return y.engel;
    if (!y.klasor.acik())
        return {};
    const Tur tur = turu(y.klasor.get(), y.ad);
    return tur == Tur::Bag ? engelMetni(tur, y.yol) : QString();
}

QString dosyaDegil(const QString &kok, const QString &goreli)
{
    const Yer y = yerBul(kok, goreli, false);
    if (y.eksik)
        return {};
    if (!y.klasor.acik())
        return y.neden();
    const Tur tur = turu(y.klasor.get(), y.ad);
    // A missing entry or a regular file gives the empty text. Anything else there, a folder
    // included, gives the text for it.
    return tur == Tur::Yok || tur == Tur::Dosya ? QString() : engelMetni(tur, y.yol);
}

} // namespace bagsizdosya
