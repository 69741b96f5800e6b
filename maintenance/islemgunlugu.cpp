#include "maintenance/islemgunlugu.h"

#include "maintenance/bagsizdosya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace islemgunlugu {

using namespace bagsizdosya;

namespace {

const QString kGunluk = QStringLiteral("islem");
const QString kYeni = QStringLiteral("yeni");
const QString kEski = QStringLiteral("eski");
// The number written beside the journal before it takes the place of SonGeriYukleme.
const QString kSon = QStringLiteral("son");
const QByteArray kImza = "velostra-geriyukleme 3";
const QByteArray kImzaOnEki = "velostra-geriyukleme ";
// No journal of a shop's restore comes near this.
constexpr qint64 kEnBuyukGunluk = 16 * 1024 * 1024;

QByteArray kodla(const QString &ad)
{
    return ad.toUtf8().toPercentEncoding("/");
}

QString coz(const QByteArray &ad)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(ad));
}

// A name of the journal stays inside the folders it is joined to.
bool guvenliAd(const QString &ad)
{
    if (ad.isEmpty() || ad.startsWith(QLatin1Char('/')) || ad.contains(QChar(0)))
        return false;
    const QStringList parcalar = ad.split(QLatin1Char('/'));
    return !parcalar.contains(QStringLiteral("..")) && !parcalar.contains(QStringLiteral(".")) &&
           !parcalar.contains(QString());
}

QByteArray onaltilik(qint32 deger)
{
    return QByteArray::number(quint32(deger), 16).rightJustified(8, '0');
}

// A SHA-256 digest as the journal writes it: 64 lower-case hexadecimal digits.
bool onaltilikOzet(const QByteArray &ozet)
{
    static const QByteArray onaltiHane = "0123456789abcdef";
    return ozet.size() == 64 &&
           std::all_of(ozet.cbegin(), ozet.cend(), [](char c) { return onaltiHane.contains(c); });
}

// What lies in a scratch folder's eski/ (relative to it): its files, and what is neither a file nor a
// folder or cannot be read ("" for eski/ itself).
void kenaradakiler(const QString &kok, const QString &calismaAdi, QStringList *dosyalar,
                   QStringList *baskalari)
{
    const Yer eski = yerBul(kok, calismaAdi + QLatin1Char('/') + kEski, false);
    if (!eski.klasor.acik() || turu(eski.klasor.get(), eski.ad) != Tur::Klasor)
        return;
    const Fd fd = klasorAc(eski.klasor.get(), eski.ad);
    if (fd.acik())
        dosyalariTopla(fd.get(), QString(), dosyalar, baskalari);
    else
        baskalari->append(QString());
}

// Size, SHA-256 and number of names (hard links) of the file at the path, read without following
// a link; false when it is no file or cannot be read.
bool ozetAl(const QString &kok, const QString &goreli, Gunluk::Ozet *ozet)
{
    const Yer y = yerBul(kok, goreli, false);
    if (!y.klasor.acik())
        return false;
    const Fd fd(::openat(y.klasor.get(), y.ad.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (!fd.acik() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    QCryptographicHash sha(QCryptographicHash::Sha256);
    QByteArray parca(64 * 1024, Qt::Uninitialized);
    qint64 boy = 0;
    for (;;) {
        const ssize_t n = ::read(fd.get(), parca.data(), size_t(parca.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        sha.addData(QByteArrayView(parca.constData(), n));
        boy += n;
    }
    ozet->boy = boy;
    ozet->sha256 = sha.result().toHex();
    ozet->adlar = qint64(st.st_nlink);
    return true;
}

// Writes the number into the scratch folder and moves it over the program folder's record.
bool sonuYaz(const QString &kok, const QString &calismaAdi, quint64 sira, QString *neden)
{
    const Yer y = yerBul(kok, calismaAdi + QLatin1Char('/') + kSon, false);
    if (!y.klasor.acik()) {
        *neden = y.neden();
        return false;
    }
    const QByteArray metin = "son " + QByteArray::number(sira) + '\n';
    Fd fd(::openat(y.klasor.get(), y.ad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                   0600));
    if (!fd.acik() || ::write(fd.get(), metin.constData(), size_t(metin.size())) != metin.size() ||
        ::fsync(fd.get()) != 0) {
        *neden = hataMetni(QStringLiteral("Geri yükleme kaydı yazılamadı"), y.yol);
        return false;
    }
    fd = Fd();
    const Fd kokFd(::open(yolu(kok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The record is replaced as a name: a link in its place is replaced, never followed.
    if (!kokFd.acik() ||
        ::renameat(y.klasor.get(), y.ad.constData(), kokFd.get(), yolu(SonGeriYukleme).constData()) != 0 ||
        !esitle(kokFd.get())) {
        *neden =
            hataMetni(QStringLiteral("Geri yükleme kaydı yazılamadı"), QDir(kok).filePath(SonGeriYukleme));
        return false;
    }
    return true;
}

} // namespace

bool sonTamamlanan(const QString &kok, quint64 *sira, QString *neden)
{
    *sira = 0;
    const QString yol = QDir(kok).filePath(SonGeriYukleme);
    const Fd kokFd(::open(yolu(kok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!kokFd.acik()) {
        *neden = hataMetni(QStringLiteral("Program klasörü açılamadı"), kok);
        return false;
    }
    const Fd fd(::openat(kokFd.get(), yolu(SonGeriYukleme).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.acik() && errno == ENOENT)
        return true;
    if (!fd.acik()) {
        *neden = errno == ELOOP ? engelMetni(Tur::Bag, yol)
                                : hataMetni(QStringLiteral("Geri yükleme kaydı okunamadı"), yol);
        return false;
    }
    char tampon[64];
    struct stat st;
    const ssize_t n =
        ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) ? ::read(fd.get(), tampon, sizeof tampon) : -1;
    const QByteArray metin = n > 0 ? QByteArray(tampon, n) : QByteArray();
    bool sayi = false;
    if (metin.startsWith("son ") && metin.endsWith('\n') && metin.size() < qsizetype(sizeof tampon))
        *sira = metin.mid(4, metin.size() - 5).toULongLong(&sayi);
    // A number no restore can follow (the next one would wrap round to 0) is no record either.
    if (!sayi || metin != "son " + QByteArray::number(*sira) + '\n' ||
        *sira == std::numeric_limits<quint64>::max()) {
        *sira = 0;
        *neden = QStringLiteral("Geri yükleme kaydı bozuk: ") + QDir::toNativeSeparators(yol);
        return false;
    }
    return true;
}

bool sonuOnar(const QString &kok, const QString &calisma, QString *neden)
{
    return sonuYaz(kok, QFileInfo(calisma).fileName(), 0, neden);
}

Gunluk::Gunluk(const QString &calisma, const QString &programKlasoru, int fd)
    : m_calisma(calisma), m_ad(QFileInfo(calisma).fileName()), m_kok(QDir::cleanPath(programKlasoru)),
      m_fd(fd)
{}

Gunluk::~Gunluk()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString Gunluk::yeniYol(const QString &ad) const
{
    return m_ad + QLatin1Char('/') + kYeni + QLatin1Char('/') + ad;
}

QString Gunluk::eskiYol(const QString &ad) const
{
    return m_ad + QLatin1Char('/') + kEski + QLatin1Char('/') + ad;
}

std::unique_ptr<Gunluk> Gunluk::yeni(const QString &calisma, const QString &programKlasoru, Baslik baslik,
                                     QString *neden)
{
    const QString kok = QDir::cleanPath(programKlasoru);
    const QString ad = QFileInfo(calisma).fileName();
    // What the restore is about to put in place, as it lies in yeni/: the start removes a file
    // only when it is this.
    baslik.ozetler.clear();
    for (const QString &dosya : std::as_const(baslik.dosyalar)) {
        Ozet ozet;
        const QString yol = ad + QLatin1Char('/') + kYeni + QLatin1Char('/') + dosya;
        if (!ozetAl(kok, yol, &ozet)) {
            *neden = hataMetni(QStringLiteral("Dosya okunamadı"), QDir(kok).filePath(yol));
            return nullptr;
        }
        baslik.ozetler.insert(dosya, ozet);
    }
    const Yer y = yerBul(kok, ad + QLatin1Char('/') + kGunluk, false);
    const int fd = y.klasor.acik()
                       ? ::openat(y.klasor.get(), y.ad.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600)
                       : -1;
    if (fd < 0) {
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü yazılamadı"), y.yol);
        return nullptr;
    }
    std::unique_ptr<Gunluk> g(new Gunluk(calisma, programKlasoru, fd));
    QByteArray metin = kImza + "\nsira " + QByteArray::number(baslik.sira) + "\nisaret " +
                       onaltilik(baslik.isaret) + "\neski " + onaltilik(baslik.eskiIsaret) + '\n';
    for (const QString &dosya : std::as_const(baslik.dosyalar)) {
        const Ozet &ozet = baslik.ozetler[dosya];
        metin += "dosya " + kodla(dosya) + ' ' + QByteArray::number(ozet.boy) + ' ' + ozet.sha256 + '\n';
        g->m_durum.insert(dosya, {});
    }
    metin += "basla";
    g->m_baslik = std::move(baslik);
    // The header is whole on the disk, and so is its name in the scratch folder and the scratch
    // folder's in the program folder, before anything is moved.
    if (!g->yaz(metin, true, neden) || !esitle(y.klasor.get()) || !klasoruEsitle(kok)) {
        if (neden->isEmpty())
            *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), calisma);
        return nullptr;
    }
    return g;
}

std::unique_ptr<Gunluk> Gunluk::oku(const QString &calisma, const QString &programKlasoru,
                                    const std::function<bool(const QString &)> &tasinabilir, Okuma *durum,
                                    QString *neden)
{
    neden->clear();
    const QString kok = QDir::cleanPath(programKlasoru);
    const Yer y = yerBul(kok, QFileInfo(calisma).fileName() + QLatin1Char('/') + kGunluk, false);
    auto yok = [&] {
        *durum = Okuma::Yok;
        return nullptr;
    };
    auto okunamaz = [&](const QString &sebep) {
        *durum = Okuma::Okunamaz;
        *neden = sebep;
        return nullptr;
    };
    if (!y.klasor.acik()) {
        *durum = y.engel.isEmpty() ? Okuma::Hata : Okuma::Okunamaz;
        *neden = y.neden();
        return nullptr;
    }
    Fd fd(::openat(y.klasor.get(), y.ad.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.acik() && errno == ENOENT)
        return yok();
    if (!fd.acik() && errno == ELOOP)
        return okunamaz(engelMetni(Tur::Bag, y.yol));
    struct stat st;
    if (!fd.acik() || ::fstat(fd.get(), &st) != 0) {
        *durum = Okuma::Hata;
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü açılamadı"), y.yol);
        return nullptr;
    }
    const QString bozuk =
        QStringLiteral("Geri yükleme günlüğü okunamıyor (%1): ") + QDir::toNativeSeparators(y.yol);
    if (!S_ISREG(st.st_mode) || st.st_size > kEnBuyukGunluk)
        return okunamaz(bozuk.arg(QStringLiteral("bir dosya değil ya da çok büyük")));
    QByteArray metin(qsizetype(st.st_size), Qt::Uninitialized);
    for (qsizetype okunan = 0; okunan < metin.size();) {
        const ssize_t n = ::pread(fd.get(), metin.data() + okunan, size_t(metin.size() - okunan), okunan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *durum = Okuma::Hata;
            *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü okunamadı"), y.yol);
            return nullptr;
        }
        okunan += n;
    }
    // A line without its end was cut off while it was written.
    metin.truncate(metin.lastIndexOf('\n') + 1);
    QList<QByteArray> satirlar = metin.split('\n');
    satirlar.removeLast();
    // Nothing whole, or a header cut off: the restore stopped before its first move.
    const qsizetype basla = satirlar.indexOf("basla");
    if (satirlar.isEmpty())
        return yok();
    if (satirlar[0] != kImza)
        return okunamaz(bozuk.arg(satirlar[0].startsWith(kImzaOnEki)
                                      ? QStringLiteral("programın başka bir sürümünün günlüğü")
                                      : QStringLiteral("ilk satırı bozuk")));

    std::unique_ptr<Gunluk> g(new Gunluk(calisma, programKlasoru, -1));
    bool sira = false, isaret = false, eski = false;
    const qsizetype baslikSonu = basla < 0 ? satirlar.size() : basla;
    for (qsizetype i = 1; i < baslikSonu; ++i) {
        const QList<QByteArray> p = satirlar[i].split(' ');
        bool sayi = false;
        if (p.size() == 2 && p[0] == "sira" && !sira) {
            g->m_baslik.sira = p[1].toULongLong(&sayi);
            sira = sayi;
        } else if (p.size() == 2 && p[0] == "isaret" && !isaret && p[1].size() == 8) {
            g->m_baslik.isaret = qint32(p[1].toUInt(&sayi, 16));
            isaret = sayi;
        } else if (p.size() == 2 && p[0] == "eski" && !eski && p[1].size() == 8) {
            g->m_baslik.eskiIsaret = qint32(p[1].toUInt(&sayi, 16));
            eski = sayi;
        } else if (p.size() == 4 && p[0] == "dosya") {
            const QString ad = coz(p[1]);
            Ozet ozet;
            ozet.boy = p[2].toLongLong(&sayi);
            ozet.sha256 = p[3];
            const bool shaIyi = onaltilikOzet(ozet.sha256);
            if (!guvenliAd(ad) || !tasinabilir(ad) || g->m_durum.contains(ad))
                return okunamaz(bozuk.arg(QStringLiteral("bir geri yüklemenin taşımayacağı bir ad: ") + ad));
            if (!sayi || ozet.boy < 0 || !shaIyi)
                return okunamaz(bozuk.arg(QStringLiteral("satır %1").arg(i + 1)));
            g->m_baslik.dosyalar.append(ad);
            g->m_baslik.ozetler.insert(ad, ozet);
            g->m_durum.insert(ad, {});
        } else {
            return okunamaz(bozuk.arg(QStringLiteral("satır %1").arg(i + 1)));
        }
    }
    // Every line of the header whole but its end: cut off while it was written.
    if (basla < 0)
        return yok();
    if (!sira || !isaret || !eski)
        return okunamaz(bozuk.arg(QStringLiteral("başlığı eksik")));
    for (qsizetype i = basla + 1; i < satirlar.size(); ++i)
        if (!g->isle(satirlar[i]))
            return okunamaz(bozuk.arg(QStringLiteral("satır %1").arg(i + 1)));
    // What was cut off goes, so that the next record starts a line of its own.
    if (st.st_size > metin.size() && ::ftruncate(fd.get(), metin.size()) != 0) {
        *durum = Okuma::Hata;
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü yazılamadı"), y.yol);
        return nullptr;
    }
    g->m_fd = fd.birak();
    g->m_boy = metin.size();
    *durum = Okuma::Okundu;
    return g;
}

// One record of the journal applied to what is known of the moves; false when it reads as none.
bool Gunluk::isle(const QByteArray &satir)
{
    if (satir == "karar ileri" || satir == "karar geri") {
        if (m_karar == Karar::Yok)
            m_karar = satir == "karar ileri" ? Karar::Ileri : Karar::Geri;
        return true;
    }
    const QList<QByteArray> p = satir.split(' ');
    if (p.size() < 3 || (p[0] != ">" && p[0] != "<"))
        return false;
    const auto it = m_durum.find(coz(p[2]));
    if (it == m_durum.end())
        return false;
    Durum &d = *it;
    const bool basladi = p[0] == ">";
    if (basladi && p.size() == 6 && p[1] == "kenara") {
        // The program's file as it was set aside: its size, digest and number of names.
        bool boyIyi = false, adlarIyi = false;
        d.kenaraOzet.boy = p[3].toLongLong(&boyIyi);
        d.kenaraOzet.sha256 = p[4];
        d.kenaraOzet.adlar = p[5].toLongLong(&adlarIyi);
        if (!boyIyi || !adlarIyi || d.kenaraOzet.boy < 0 || d.kenaraOzet.adlar < 1 || !onaltilikOzet(p[4]))
            return false;
        d.kenaraBasladi = true;
    } else if (!basladi && p.size() == 3 && p[1] == "kenara")
        d.kenaraBitti = true;
    else if (p.size() == 3 && p[1] == "yerine")
        (basladi ? d.yerineBasladi : d.yerineBitti) = true;
    else if (p[1] == "geri" && basladi && p.size() == 4 && (p[3] == "koy" || p[3] == "sil" || p[3] == "yok"))
        d.geri = p[3] == "koy" ? 'k' : p[3] == "sil" ? 's' : '-';
    else if (p[1] == "geri" && !basladi && p.size() == 3)
        d.geriBitti = true;
    else
        return false;
    return true;
}

bool Gunluk::yaz(const QByteArray &kayit, bool esitlenecek, QString *neden)
{
    const QString yol = QDir(m_calisma).filePath(kGunluk);
    if (m_fd < 0) {
        *neden = QStringLiteral("Geri yükleme günlüğü yazılamaz durumda: ") + QDir::toNativeSeparators(yol);
        return false;
    }
    const QByteArray satir = kayit + '\n';
    for (qsizetype yazilan = 0; yazilan < satir.size();) {
        const ssize_t n = ::write(m_fd, satir.constData() + yazilan, size_t(satir.size() - yazilan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int hata = n < 0 ? errno : ENOSPC;
            *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü yazılamadı"), yol, hata);
            // A record written in part is taken off again, so that none is ever glued to the
            // next; when even that fails, nothing more is written.
            if (::ftruncate(m_fd, m_boy) != 0) {
                ::close(m_fd);
                m_fd = -1;
            }
            return false;
        }
        yazilan += n;
    }
    m_boy += satir.size();
    if (esitlenecek && ::fdatasync(m_fd) != 0) {
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü diske yazılamadı"), yol);
        return false;
    }
    return true;
}

bool Gunluk::kararVer(Karar karar, QString *neden)
{
    if (m_karar != Karar::Yok)
        return m_karar == karar;
    if (!yaz(karar == Karar::Ileri ? "karar ileri" : "karar geri", true, neden))
        return false;
    m_karar = karar;
    return true;
}

// Whether the file at the path is exactly what the restore recorded for the name; one to be moved
// into the program folder also has no other name (a hard link to a file elsewhere).
bool Gunluk::yazdigiMi(const QString &goreli, const QString &ad, bool tasinacak) const
{
    Ozet ozet;
    const Ozet kayitli = m_baslik.ozetler.value(ad);
    return ozetAl(m_kok, goreli, &ozet) && ozet.boy == kayitli.boy && ozet.sha256 == kayitli.sha256 &&
           (!tasinacak || ozet.adlar == 1);
}

// Whether the file at the path is the program's own file the journal recorded as set aside: its
// size, its digest and its number of names.
bool Gunluk::kenaraKonanMi(const QString &goreli, const QString &ad) const
{
    Ozet ozet;
    const Ozet kayitli = m_durum.value(ad).kenaraOzet;
    return ozetAl(m_kok, goreli, &ozet) && ozet.boy == kayitli.boy && ozet.sha256 == kayitli.sha256 &&
           ozet.adlar == kayitli.adlar;
}

namespace {

// What lies at a path the journal moves: nothing or a file; false when a link or something else
// is there or on the way.
bool dosyaTuru(const QString &kok, const QString &goreli, Tur *tur, QString *neden)
{
    const Yer y = yerBul(kok, goreli, false);
    if (y.eksik) {
        *tur = Tur::Yok;
        return true;
    }
    if (!y.klasor.acik()) {
        *neden = y.neden();
        return false;
    }
    *tur = turu(y.klasor.get(), y.ad);
    if (*tur == Tur::Yok || *tur == Tur::Dosya)
        return true;
    *neden = engelMetni(*tur, y.yol);
    return false;
}

bool celiski(const QString &kok, const QString &goreli, const QString &ne, QString *neden)
{
    *neden = ne + QStringLiteral(": ") + QDir::toNativeSeparators(QDir(kok).filePath(goreli));
    return false;
}

} // namespace

// One file in place: the program's own set aside first (when there is one), then the archive's
// moved in. A move begun but not marked done is the one a kill stopped at: its rename took place
// exactly when its source is gone. Without yap only checked against the disk.
bool Gunluk::dosyayiKoy(const QString &ad, bool yap, QString *neden)
{
    Durum &d = m_durum[ad];
    if (d.yerineBitti)
        return true;
    const QString eski = eskiYol(ad), yeni = yeniYol(ad);
    Tur h, e, y;
    if (!dosyaTuru(m_kok, ad, &h, neden) || !dosyaTuru(m_kok, eski, &e, neden) ||
        !dosyaTuru(m_kok, yeni, &y, neden))
        return false;
    if (!d.yerineBasladi) {
        // Set aside before the kill when the recorded file lies in eski/.
        const bool kenarada =
            d.kenaraBitti || (d.kenaraBasladi && e == Tur::Dosya && kenaraKonanMi(eski, ad));
        if (!kenarada && h == Tur::Dosya) {
            if (e != Tur::Yok)
                return celiski(m_kok, eski,
                               QStringLiteral("Kenara konacak dosyanın yerinde başka bir dosya var"), neden);
            // Recorded, then the kill: nothing else has touched the file since.
            if (!yap && d.kenaraBasladi && !kenaraKonanMi(ad, ad))
                return celiski(m_kok, ad, QStringLiteral("Kenara konacak dosya günlükte yazılı olan değil"),
                               neden);
            if (yap) {
                // What is set aside is recorded first: only that file is ever put back.
                if (!d.kenaraBasladi) {
                    Ozet ozet;
                    if (!ozetAl(m_kok, ad, &ozet))
                        return celiski(m_kok, ad, QStringLiteral("Kenara konacak dosya okunamadı"), neden);
                    if (!yaz("> kenara " + kodla(ad) + ' ' + QByteArray::number(ozet.boy) + ' ' +
                                 ozet.sha256 + ' ' + QByteArray::number(ozet.adlar),
                             true, neden))
                        return false;
                    d.kenaraOzet = ozet;
                }
                d.kenaraBasladi = true;
                if (!bagsizTasi(m_kok, ad, eski, false, neden))
                    return false;
                d.kenaraBitti = true;
                if (!yaz("< kenara " + kodla(ad), false, neden))
                    return false;
            }
            h = Tur::Yok;
        } else if (kenarada && !d.kenaraBitti && yap) {
            // Set aside just before the kill.
            d.kenaraBitti = true;
            if (!yaz("< kenara " + kodla(ad), false, neden))
                return false;
        }
        if (h != Tur::Yok)
            return celiski(m_kok, ad, QStringLiteral("Kenara konan dosyanın yerinde başka bir dosya var"),
                           neden);
        if (y != Tur::Dosya || (!yap && !yazdigiMi(yeni, ad, true)))
            return celiski(m_kok, yeni, QStringLiteral("Yedekten çıkarılan dosya günlükte yazılı olan değil"),
                           neden);
        if (yap) {
            if (!yaz("> yerine " + kodla(ad), true, neden))
                return false;
            d.yerineBasladi = true;
        }
    } else if (y == Tur::Dosya) {
        if (h != Tur::Yok)
            return celiski(m_kok, ad, QStringLiteral("Yedekteki dosyanın konacağı yerde başka bir dosya var"),
                           neden);
        if (!yap && !yazdigiMi(yeni, ad, true))
            return celiski(m_kok, yeni, QStringLiteral("Yedekten çıkarılan dosya günlükte yazılı olan değil"),
                           neden);
    } else if (!yap && !yazdigiMi(ad, ad)) {
        return celiski(
            m_kok, ad,
            QStringLiteral("Günlük bu dosyayı yerine konmuş sayıyor, ama geri yüklemenin yazdığı dosya "
                           "değil"),
            neden);
    }
    if (!yap)
        return true;
    if (y == Tur::Dosya && !bagsizTasi(m_kok, yeni, ad, false, neden))
        return false;
    d.yerineBitti = true;
    return yaz("< yerine " + kodla(ad), false, neden);
}

// One file put back. What is done is decided once from the journal (and the names of a move it
// left begun) and written before it is done, so that a kill in between repeats the same step. A
// file is removed, or replaced by the one set aside, only when it is what the restore wrote.
bool Gunluk::dosyayiGeriAl(const QString &ad, bool yap, QString *neden)
{
    Durum &d = m_durum[ad];
    if (d.geriBitti)
        return true;
    const QString eski = eskiYol(ad), yeni = yeniYol(ad);
    Tur h = Tur::Yok, e, y;
    if (!dosyaTuru(m_kok, eski, &e, neden) || !dosyaTuru(m_kok, yeni, &y, neden))
        return false;
    char ne = d.geri;
    if (!ne) {
        const bool kenarada =
            d.kenaraBitti || (d.kenaraBasladi && e == Tur::Dosya && kenaraKonanMi(eski, ad));
        const bool yerinde = d.yerineBitti || (d.yerineBasladi && y == Tur::Yok);
        ne = kenarada ? 'k' : yerinde ? 's' : '-';
        if (ne == 'k' && e != Tur::Dosya)
            return celiski(m_kok, eski, QStringLiteral("Günlüğe göre kenara konan dosya yok"), neden);
    }
    const bool geriKonacak = ne == 'k' && e == Tur::Dosya;
    // Only the program's own file goes back, never another one (a hard link to a file elsewhere)
    // found in its place.
    if (geriKonacak && !yap && !kenaraKonanMi(eski, ad))
        return celiski(m_kok, eski,
                       QStringLiteral("Kenara konan dosya günlükte yazılı olan değil; geri konmadı"), neden);
    // The program folder's path matters only to a file that is moved there or removed from it.
    if ((geriKonacak || ne == 's') && !dosyaTuru(m_kok, ad, &h, neden))
        return false;
    if ((geriKonacak || ne == 's') && h == Tur::Dosya && !yap && !yazdigiMi(ad, ad))
        return celiski(
            m_kok, ad,
            QStringLiteral("Günlük bu dosyayı yerine konmuş sayıyor, ama geri yüklemenin yazdığı dosya "
                           "değil; silinmedi"),
            neden);
    if (!yap)
        return true;
    if (!d.geri) {
        if (!yaz("> geri " + kodla(ad) + (ne == 'k' ? " koy" : ne == 's' ? " sil" : " yok"), true, neden))
            return false;
        d.geri = ne;
    }
    if (geriKonacak && !bagsizTasi(m_kok, eski, ad, true, neden))
        return false;
    if (ne == 's' && h == Tur::Dosya && !bagsizSil(m_kok, ad, neden))
        return false;
    d.geriBitti = true;
    return yaz("< geri " + kodla(ad), false, neden);
}

bool Gunluk::denetle(Karar yon, QString *neden)
{
    // No link anywhere in the scratch folder.
    if (const QString bag = bagAra(m_kok, m_ad); !bag.isEmpty()) {
        *neden = bag;
        return false;
    }
    // Nothing set aside without the journal's word for it.
    QStringList dosyalar, baskalari;
    kenaradakiler(m_kok, m_ad, &dosyalar, &baskalari);
    for (const QString &ad : std::as_const(dosyalar))
        if (!m_durum.value(ad).kenaraBasladi)
            return celiski(m_kok, eskiYol(ad),
                           QStringLiteral("Kenara konmuş ama günlükte yazılı olmayan bir dosya"), neden);
    if (!baskalari.isEmpty())
        return celiski(m_kok, eskiYol(baskalari.first()), QStringLiteral("Okunamayan bir kayıt"), neden);
    for (const QString &ad : std::as_const(m_baslik.dosyalar))
        if (!(yon == Karar::Ileri ? dosyayiKoy(ad, false, neden) : dosyayiGeriAl(ad, false, neden)))
            return false;
    return true;
}

bool Gunluk::yerineKoy(QString *neden, const std::function<void()> &adimda)
{
    for (const QString &ad : std::as_const(m_baslik.dosyalar)) {
        if (!dosyayiKoy(ad, true, neden))
            return false;
        if (adimda)
            adimda();
    }
    return true;
}

bool Gunluk::geriAl(QString *neden)
{
    for (auto it = m_baslik.dosyalar.crbegin(); it != m_baslik.dosyalar.crend(); ++it)
        if (!dosyayiGeriAl(*it, true, neden))
            return false;
    return true;
}

bool Gunluk::tamamlandi(QString *neden)
{
    return sonuYaz(m_kok, m_ad, m_baslik.sira, neden);
}

bool Gunluk::kaldir()
{
    const Yer y = yerBul(m_kok, m_ad + QLatin1Char('/') + kGunluk, false);
    if (!y.klasor.acik())
        return false;
    // The journal goes only once the rest is gone from the disk.
    if (!icindekileriSil(y.klasor.get(), y.ad) || !esitle(y.klasor.get()))
        return false;
    ::close(m_fd);
    m_fd = -1;
    const Fd kok(::open(yolu(m_kok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return ::unlinkat(y.klasor.get(), y.ad.constData(), 0) == 0 && kok.acik() &&
           ::unlinkat(kok.get(), yolu(m_ad).constData(), AT_REMOVEDIR) == 0 && esitle(kok.get());
}

bool gunluksuzKaldir(const QString &calisma, const QString &programKlasoru, QString *neden)
{
    const QString kok = QDir::cleanPath(programKlasoru);
    const QString ad = QFileInfo(calisma).fileName();
    if (const QString bag = bagAra(kok, ad); !bag.isEmpty()) {
        *neden = bag;
        return false;
    }
    // A file in eski/ is one of the shop's set aside: without a journal nobody can tell where it
    // belongs, so the folder stays.
    QStringList dosyalar, baskalari;
    kenaradakiler(kok, ad, &dosyalar, &baskalari);
    if (!dosyalar.isEmpty() || !baskalari.isEmpty()) {
        *neden = QStringLiteral("Günlüğü olmayan geri yükleme klasöründe kenara konmuş dosyalar var: ") +
                 QDir::toNativeSeparators(
                     QDir(calisma).filePath(kEski + QLatin1Char('/') + (dosyalar + baskalari).value(0)));
        return false;
    }
    if (!bagsizKaldir(kok, ad)) {
        *neden = hataMetni(QStringLiteral("Klasör silinemedi"), calisma);
        return false;
    }
    return true;
}

} // namespace islemgunlugu
