#include "maintenance/islemgunlugu.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace islemgunlugu {

namespace {

const QString kGunluk = QStringLiteral("islem");
const QString kYeni = QStringLiteral("yeni");
const QString kEski = QStringLiteral("eski");
const QByteArray kImza = "velostra-geriyukleme 1";

QByteArray yolu(const QString &yol)
{
    return QFile::encodeName(yol);
}

QString hataMetni(const QString &ne, const QString &yol)
{
    return ne + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral("): ") +
           QDir::toNativeSeparators(yol);
}

bool var(const QString &yol)
{
    struct stat st;
    return ::lstat(yolu(yol).constData(), &st) == 0;
}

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

// Syncs what the path names to the disk, opened read-only with the extra open flags.
bool esitle(const QString &yol, int bayraklar)
{
    const int fd = ::open(yolu(yol).constData(), O_RDONLY | O_CLOEXEC | bayraklar);
    if (fd < 0)
        return false;
    const bool tamam = ::fsync(fd) == 0;
    ::close(fd);
    return tamam;
}

// Makes the folder and every missing one above it up to `kok`, each made one synced in its parent.
bool klasorYap(const QString &klasor, const QString &kok)
{
    QStringList yapilacak;
    for (QString k = QDir::cleanPath(klasor); !QFileInfo(k).isDir(); k = QFileInfo(k).path()) {
        if (k.size() <= kok.size())
            return false;
        yapilacak.prepend(k);
    }
    for (const QString &k : std::as_const(yapilacak))
        if (::mkdir(yolu(k).constData(), 0700) != 0 || !klasoruEsitle(QFileInfo(k).path()))
            return false;
    return true;
}

} // namespace

bool klasoruEsitle(const QString &klasor)
{
    return esitle(klasor, O_DIRECTORY);
}

bool dosyayiEsitle(const QString &dosya)
{
    return esitle(dosya, 0);
}

bool kaliciTasi(const QString &kaynak, const QString &hedef, QString *neden)
{
    if (::rename(yolu(kaynak).constData(), yolu(hedef).constData()) != 0) {
        *neden = hataMetni(QStringLiteral("Dosya taşınamadı"), kaynak);
        return false;
    }
    const QString kaynakKlasoru = QFileInfo(kaynak).path(), hedefKlasoru = QFileInfo(hedef).path();
    if (!klasoruEsitle(hedefKlasoru) || (kaynakKlasoru != hedefKlasoru && !klasoruEsitle(kaynakKlasoru))) {
        *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), hedefKlasoru);
        return false;
    }
    return true;
}

Gunluk::Gunluk(const QString &calisma, const QString &programKlasoru, int fd)
    : m_calisma(calisma), m_kok(QDir::cleanPath(programKlasoru)), m_fd(fd)
{}

Gunluk::~Gunluk()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString Gunluk::yeniYol(const QString &ad) const
{
    return m_calisma + QLatin1Char('/') + kYeni + QLatin1Char('/') + ad;
}

QString Gunluk::eskiYol(const QString &ad) const
{
    return m_calisma + QLatin1Char('/') + kEski + QLatin1Char('/') + ad;
}

QString Gunluk::hedefYol(const QString &ad) const
{
    return m_kok + QLatin1Char('/') + ad;
}

std::unique_ptr<Gunluk> Gunluk::yeni(const QString &calisma, const QString &programKlasoru,
                                     const Baslik &baslik, QString *neden)
{
    const QString yol = QDir(calisma).filePath(kGunluk);
    const int fd = ::open(yolu(yol).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü yazılamadı"), yol);
        return nullptr;
    }
    std::unique_ptr<Gunluk> g(new Gunluk(calisma, programKlasoru, fd));
    g->m_baslik = baslik;
    QByteArray metin = kImza + "\nisaret " + QByteArray::number(baslik.isaret) + "\neski " +
                       QByteArray::number(baslik.eskiIsaret) + '\n';
    for (const QString &ad : baslik.dosyalar) {
        metin += "dosya " + kodla(ad) + '\n';
        g->m_durum.insert(ad, {});
    }
    metin += "basla";
    // The header is whole on the disk, and so is its name in the scratch folder and the scratch
    // folder's in the program folder, before anything is moved.
    if (!g->yaz(metin, true, neden) || !klasoruEsitle(calisma) || !klasoruEsitle(programKlasoru)) {
        if (neden->isEmpty())
            *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), calisma);
        return nullptr;
    }
    return g;
}

std::unique_ptr<Gunluk> Gunluk::oku(const QString &calisma, const QString &programKlasoru, QString *neden)
{
    neden->clear();
    const QString yol = QDir(calisma).filePath(kGunluk);
    if (!var(yol))
        return nullptr;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        *neden = QStringLiteral("Geri yükleme günlüğü okunamadı: ") + dosya.errorString() +
                 QStringLiteral(": ") + QDir::toNativeSeparators(yol);
        return nullptr;
    }
    QByteArray metin = dosya.readAll();
    const qint64 boy = dosya.size();
    dosya.close();
    // A line without its end was cut off while it was written.
    metin.truncate(metin.lastIndexOf('\n') + 1);
    const QList<QByteArray> satirlar = metin.split('\n');
    const qsizetype basla = satirlar.indexOf("basla");
    // A header never written whole: the restore stopped before its first move.
    if (satirlar.value(0) != kImza || basla < 0)
        return nullptr;
    // What was cut off goes, so that the next record starts a line of its own.
    const int fd = ::open(yolu(yol).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || (boy > metin.size() && ::ftruncate(fd, metin.size()) != 0)) {
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü yazılamadı"), yol);
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    std::unique_ptr<Gunluk> g(new Gunluk(calisma, programKlasoru, fd));
    bool isaretVar = false;
    for (qsizetype i = 1; i < basla; ++i) {
        const QByteArray &s = satirlar[i];
        if (s.startsWith("isaret ")) {
            g->m_baslik.isaret = s.mid(7).toInt(&isaretVar);
        } else if (s.startsWith("eski ")) {
            g->m_baslik.eskiIsaret = s.mid(5).toInt();
        } else if (s.startsWith("dosya ")) {
            const QString ad = coz(s.mid(6));
            if (!guvenliAd(ad)) {
                *neden = QStringLiteral("Geri yükleme günlüğü bozuk: ") + QDir::toNativeSeparators(yol);
                return nullptr;
            }
            g->m_baslik.dosyalar.append(ad);
            g->m_durum.insert(ad, {});
        }
    }
    if (!isaretVar) {
        *neden = QStringLiteral("Geri yükleme günlüğü bozuk: ") + QDir::toNativeSeparators(yol);
        return nullptr;
    }
    for (qsizetype i = basla + 1; i < satirlar.size(); ++i)
        g->isle(satirlar[i]);
    return g;
}

// One record of the journal applied to what is known of the moves.
bool Gunluk::isle(const QByteArray &satir)
{
    if (satir == "karar ileri") {
        if (m_karar == Karar::Yok)
            m_karar = Karar::Ileri;
        return true;
    }
    if (satir == "karar geri") {
        if (m_karar == Karar::Yok)
            m_karar = Karar::Geri;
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
    if (p[1] == "kenara")
        (basladi ? d.kenaraBasladi : d.kenaraBitti) = true;
    else if (p[1] == "yerine")
        (basladi ? d.yerineBasladi : d.yerineBitti) = true;
    else if (p[1] == "geri" && basladi && p.size() == 4)
        d.geri = p[3] == "koy" ? 'k' : p[3] == "sil" ? 's' : '-';
    else if (p[1] == "geri" && !basladi)
        d.geriBitti = true;
    else
        return false;
    return true;
}

bool Gunluk::yaz(const QByteArray &kayit, bool esitle, QString *neden)
{
    const QByteArray satir = kayit + '\n';
    for (qsizetype yazilan = 0; yazilan < satir.size();) {
        const ssize_t n = ::write(m_fd, satir.constData() + yazilan, size_t(satir.size() - yazilan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü yazılamadı"),
                               QDir(m_calisma).filePath(kGunluk));
            return false;
        }
        yazilan += n;
    }
    if (esitle && ::fdatasync(m_fd) != 0) {
        *neden = hataMetni(QStringLiteral("Geri yükleme günlüğü diske yazılamadı"),
                           QDir(m_calisma).filePath(kGunluk));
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

// One file in place: the program's own set aside first (when there is one), then the archive's
// moved in. A move begun but not marked done is the one a kill stopped at: its rename took place
// exactly when its source is gone (the scratch folder's names are the restore's alone).
bool Gunluk::dosyayiKoy(const QString &ad, QString *neden)
{
    Durum &d = m_durum[ad];
    const QString hedef = hedefYol(ad), eski = eskiYol(ad), yeni = yeniYol(ad);
    if (d.yerineBitti)
        return true;
    if (!d.yerineBasladi) {
        if (d.kenaraBasladi && !d.kenaraBitti && var(eski)) {
            // Set aside just before the kill.
            d.kenaraBitti = true;
            if (!yaz("< kenara " + kodla(ad), false, neden))
                return false;
        } else if (!d.kenaraBitti && var(hedef)) {
            if (!klasorYap(QFileInfo(eski).path(), m_calisma)) {
                *neden = hataMetni(QStringLiteral("Klasör yapılamadı"), QFileInfo(eski).path());
                return false;
            }
            if (!d.kenaraBasladi && !yaz("> kenara " + kodla(ad), true, neden))
                return false;
            d.kenaraBasladi = true;
            if (!kaliciTasi(hedef, eski, neden))
                return false;
            d.kenaraBitti = true;
            if (!yaz("< kenara " + kodla(ad), false, neden))
                return false;
        }
        if (!yaz("> yerine " + kodla(ad), true, neden))
            return false;
        d.yerineBasladi = true;
    }
    if (var(yeni)) {
        if (!klasorYap(QFileInfo(hedef).path(), m_kok)) {
            *neden = hataMetni(QStringLiteral("Klasör yapılamadı"), QFileInfo(hedef).path());
            return false;
        }
        if (!kaliciTasi(yeni, hedef, neden))
            return false;
    }
    d.yerineBitti = true;
    return yaz("< yerine " + kodla(ad), false, neden);
}

bool Gunluk::yerineKoy(QString *neden, const std::function<void()> &adimda)
{
    for (const QString &ad : std::as_const(m_baslik.dosyalar)) {
        if (!dosyayiKoy(ad, neden))
            return false;
        if (adimda)
            adimda();
    }
    return true;
}

// One file put back. What is done is decided once from the journal (and the names of a move it
// left begun) and written before it is done, so that a kill in between repeats the same step.
bool Gunluk::dosyayiGeriAl(const QString &ad, QString *neden)
{
    Durum &d = m_durum[ad];
    if (d.geriBitti)
        return true;
    const QString hedef = hedefYol(ad), eski = eskiYol(ad), yeni = yeniYol(ad);
    if (!d.geri) {
        const bool kenarada = d.kenaraBitti || (d.kenaraBasladi && var(eski));
        const bool yerinde = d.yerineBitti || (d.yerineBasladi && !var(yeni));
        const char ne = kenarada ? 'k' : yerinde ? 's' : '-';
        if (!yaz("> geri " + kodla(ad) + (ne == 'k' ? " koy" : ne == 's' ? " sil" : " yok"), true, neden))
            return false;
        d.geri = ne;
    }
    if (d.geri == 'k' && var(eski) && !kaliciTasi(eski, hedef, neden))
        return false;
    if (d.geri == 's' && var(hedef)) {
        if (::unlink(yolu(hedef).constData()) != 0) {
            *neden = hataMetni(QStringLiteral("Dosya silinemedi"), hedef);
            return false;
        }
        if (!klasoruEsitle(QFileInfo(hedef).path())) {
            *neden = hataMetni(QStringLiteral("Klasör diske yazılamadı"), QFileInfo(hedef).path());
            return false;
        }
    }
    d.geriBitti = true;
    return yaz("< geri " + kodla(ad), false, neden);
}

bool Gunluk::geriAl(QString *neden)
{
    for (auto it = m_baslik.dosyalar.crbegin(); it != m_baslik.dosyalar.crend(); ++it)
        if (!dosyayiGeriAl(*it, neden))
            return false;
    return true;
}

bool Gunluk::kaldir()
{
    const QDir calisma(m_calisma);
    bool tamam = true;
    for (const QFileInfo &bilgi :
         calisma.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (bilgi.fileName() == kGunluk)
            continue;
        tamam = (bilgi.isDir() && !bilgi.isSymLink() ? QDir(bilgi.filePath()).removeRecursively()
                                                     : QFile::remove(bilgi.filePath())) &&
                tamam;
    }
    // The journal goes only once the rest is gone from the disk.
    if (!tamam || !klasoruEsitle(m_calisma))
        return false;
    ::close(m_fd);
    m_fd = -1;
    return QFile::remove(calisma.filePath(kGunluk)) && calisma.rmdir(m_calisma) && klasoruEsitle(m_kok);
}

void gunluksuzKaldir(const QString &calisma, const QString &programKlasoru)
{
    const QString eski = QDir(calisma).filePath(kEski);
    QDirIterator it(eski, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ad = QDir(eski).relativeFilePath(yol);
        const QString hedef = QDir(programKlasoru).filePath(ad);
        QString neden;
        if (guvenliAd(ad) && !var(hedef) &&
            klasorYap(QFileInfo(hedef).path(), QDir::cleanPath(programKlasoru)))
            kaliciTasi(yol, hedef, &neden);
    }
    QDir(calisma).removeRecursively();
    klasoruEsitle(programKlasoru);
}

} // namespace islemgunlugu
