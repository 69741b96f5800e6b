// A restore, step by step: the archive checked before anything is written, unpacked, its database
// checked, the journal written, the files moved, the database installed, the step completed; and
// the completing or undoing of a restore, which a start does as well.

#include "maintenance/yedekleme.h"

#include "common/klasorkilidi.h"
#include "common/secilendosya.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/semasurumu.h"
#include "data/vtdosyasi.h"
#include "data/vthatasi.h"
#include "maintenance/bagsizdosya.h"
#include "maintenance/islemgunlugu.h"
#include "maintenance/yedekleme_ic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace yedekleme {

namespace {

const QString kVeriTabaniGunlugu = QStringLiteral("data.pvx-wal");
const QString kYeni = QStringLiteral("yeni");
const QString kOnceki = QStringLiteral("onceki.pvx");

// The tables every database of the program holds.
const QStringList kProgramTablolari = {
    QStringLiteral("URUNLER"),    QStringLiteral("URUN_GRUPKODU"), QStringLiteral("KAYITLAR"),
    QStringLiteral("KAYITDISI"),  QStringLiteral("BEKLET"),        QStringLiteral("ODEMELER"),
    QStringLiteral("FISNO"),      QStringLiteral("STUNANA"),       QStringLiteral("KULLANICILAR"),
    QStringLiteral("SUPERADMIN"), QStringLiteral("FIRMA_ADI"),     QStringLiteral("RENKLER"),
    QStringLiteral("FONTS"),      QStringLiteral("Yedek_Adresi"),  QStringLiteral("FAVORILER"),
    QStringLiteral("GFAVORILER"), QStringLiteral("RESFAVORILER"),  QStringLiteral("KASALAR"),
    QStringLiteral("MUSTERILER"), QStringLiteral("CARI_GRUPLAR"),  QStringLiteral("MUSTERIDATA")};

std::function<void(const QString &)> &kanca()
{
    static std::function<void(const QString &)> k;
    return k;
}

void adim(const QString &ad)
{
    if (kanca())
        kanca()(ad);
}

constexpr quint64 kMB = 1024 * 1024;

// Whether the disk of the folder has run out of room (less than a megabyte left).
bool diskDolu(const QString &klasor)
{
    QStorageInfo disk(klasor);
    disk.refresh();
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() < qint64(kMB);
}

// The room left on the disk of the folder; no bound where the system does not tell it.
quint64 bosYer(const QString &klasor)
{
    QStorageInfo disk(klasor);
    disk.refresh();
    return disk.isValid() && disk.isReady() ? quint64(std::max<qint64>(disk.bytesAvailable(), 0))
                                            : std::numeric_limits<quint64>::max();
}

// --- completing or undoing a restore -----------------------------------------------------------

// What became of the archive's report data file at the end of a restore.
enum class RaporVerisi {
    Kuruldu,  // in place (or the archive held none)
    Atlandi,  // the program's own file stays: something other than a database file is in its
              // place, or it cannot be written as one
    Ertelendi // the disk is full: the next start tries again, the archive's copy kept for it
};

// The report data file of the archive in place of the current one: through SQLite when one is
// there (a report may have it open), else by name; never through a link. Done again after a kill,
// it does the same. Anything but Kuruldu with the reason in *neden.
RaporVerisi raporVerisiniKur(const QString &calisma, const QString &programKlasoru, QString *neden)
{
    const QString yeniAd =
        QFileInfo(calisma).fileName() + QLatin1Char('/') + kYeni + QLatin1Char('/') + kRaporVerisi;
    const QString yeni = QDir(programKlasoru).filePath(yeniAd);
    const QString hedef = QDir(programKlasoru).filePath(kRaporVerisi);
    if (!QFileInfo(yeni).isFile())
        return RaporVerisi::Kuruldu;
    adim(QStringLiteral("raporVerisiYaziliyor"));
    if (const QString engel = bagsizdosya::dosyaDegil(programKlasoru, kRaporVerisi); !engel.isEmpty()) {
        *neden = engel;
        return RaporVerisi::Atlandi;
    }
    bool kuruldu = false;
    QString sebep;
    if (!QFileInfo::exists(hedef)) {
        kuruldu = bagsizdosya::bagsizTasi(programKlasoru, yeniAd, kRaporVerisi, false, &sebep);
    } else {
        vtdosyasi::Baglanti k = vtdosyasi::ac(yeni, QString(), &sebep);
        vtdosyasi::Baglanti h = k ? vtdosyasi::ac(hedef, QString(), &sebep) : vtdosyasi::Baglanti();
        kuruldu =
            h && vtdosyasi::aktar(k.get(), h.get(), &sebep) && vtdosyasi::gunluguBosalt(h.get(), &sebep);
    }
    if (kuruldu)
        return RaporVerisi::Kuruldu;
    // The engine's own advice (to restore the last backup, say) is no advice here: the technical
    // part alone.
    if (diskDolu(programKlasoru)) {
        *neden = QStringLiteral("Rapor veri dosyası (FRData.mdb) yazılamadı, diskte yer yok: ") +
                 vthata::teknik(sebep);
        return RaporVerisi::Ertelendi;
    }
    *neden = vthata::teknik(sebep);
    return RaporVerisi::Atlandi;
}

// The restore going forward once its database is in: every file of the journal in place, the
// database's mark taken off (the decision is already written, so the mark is no longer needed),
// its log merged into the file, the report data file put in place (*raporVerisi says why when it
// stays the program's own), the number of the completed restore written. False, and the journal
// kept for the next start, when any of it could not be done, a report data file put off by a full
} // namespace

// disk included.
bool ileriTamamla(islemgunlugu::Gunluk &islem, sqlite3 *canli, const QString &calisma,
                  const QString &programKlasoru, QString *raporVerisi, QString *neden,
                  bool raporVerisiniBekle)
{
    // Until the journal holds the decision the mark is its only record: it stays, and the next
    // start finishes the restore from it.
    if (islem.karar() != islemgunlugu::Karar::Ileri) {
        *neden = QStringLiteral("Geri yükleme günlüğüne karar yazılamadı.");
        return false;
    }
    if (!islem.yerineKoy(neden))
        return false;
    if (canli && vtdosyasi::isaret(canli) == islem.baslik().isaret &&
        !vtdosyasi::isaretKoy(canli, islem.baslik().eskiIsaret, neden))
        return false;
    if (canli)
        vtdosyasi::gunluguBosalt(canli, nullptr);
    raporVerisi->clear();
    QString raporNedeni;
    switch (raporVerisiniKur(calisma, programKlasoru, &raporNedeni)) {
    case RaporVerisi::Kuruldu:
        break;
    case RaporVerisi::Atlandi:
        *raporVerisi = raporNedeni;
        if (raporVerisiniBekle) {
            *neden = raporNedeni;
            return false;
        }
        break;
    case RaporVerisi::Ertelendi:
        if (raporVerisiniBekle)
            *raporVerisi = raporNedeni;
        *neden = raporNedeni;
        return false;
    }
    // Complete: from here on no journal older than this one is ever replayed.
    return islem.tamamlandi(neden);
}

// The restore going back: the database as it was (its safety copy put back when the archive's is
// already in), then every moved file.
bool geriDon(islemgunlugu::Gunluk &islem, vtdosyasi::Baglanti &canli, const QString &calisma,
             const QString &programKlasoru, QString *neden)
{
    if (canli && vtdosyasi::isaret(canli.get()) == islem.baslik().isaret) {
        const QString onceki = QDir(calisma).filePath(kOnceki);
        if (QFile::exists(onceki)) {
            vtdosyasi::Baglanti kopya = vtdosyasi::ac(onceki, settings::databasePassword(), neden);
            if (!kopya || !vtdosyasi::aktar(kopya.get(), canli.get(), neden))
                return false;
        } else {
            // There was no database before the restore: the one it put there goes back with it.
            canli.reset();
            if (!bagsizdosya::bagsizTasi(programKlasoru, kVeriTabani,
                                         QFileInfo(calisma).fileName() + QLatin1Char('/') + kYeni +
                                             QLatin1Char('/') + kVeriTabani,
                                         false, neden))
                return false;
        }
    }
    return islem.geriAl(neden);
}

namespace {

// An entry's name as a path relative to the program folder.
QString girdiYolu(QString ad)
{
    return QDir::cleanPath(ad.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

QString mb(quint64 bayt)
{
    return QString::number(bayt / kMB + (bayt % kMB != 0 ? 1 : 0));
}

// A sum of sizes that stops at the largest one rather than wrapping.
quint64 topla(quint64 a, quint64 b)
{
    return a > std::numeric_limits<quint64>::max() - b ? std::numeric_limits<quint64>::max() : a + b;
}

// What the first bytes of the current entry of the archive, a database file without a key
// (gunlukMu: its write-ahead log), declare of it, read before the entry is unpacked: the pages of a
// database (sayfa bytes each, bos of them free), the frames of a log (sayfa + 24 bytes each, after
// its 32 bytes of header).
struct DbBaslik
{
    bool tutar = false; // the size it declares is the size boy the archive gives it
    quint64 sayfa = 0;
    quint64 bos = 0;
    quint64 birim = 0; // a page's or a frame's bytes
    quint64 bas = 0;   // where the first one begins
};

DbBaslik baslikOku(ziparsivi::Okuyucu &zip, bool gunlukMu, quint64 boy)
{
    DbBaslik b;
    if (boy == 0) {
        b.tutar = true; // an empty file is an empty database
        return b;
    }
    QByteArray baslik(100, '\0');
    {
        ziparsivi::OkunanGirdi girdi(zip);
        if (!girdi.open(QIODevice::ReadOnly))
            return b;
        const qint64 okunan = girdi.read(baslik.data(), gunlukMu ? 32 : 100);
        if (okunan != (gunlukMu ? 32 : 100))
            return b;
    }
    auto sayi = [&](int yer, int bayt) {
        quint64 n = 0;
        for (int i = 0; i < bayt; ++i)
            n = n << 8 | quint8(baslik[yer + i]);
        return n;
    };
    if (gunlukMu) {
        const quint64 sihir = sayi(0, 4);
        b.sayfa = sayi(8, 4);
        b.birim = b.sayfa + 24;
        b.bas = 32;
        b.tutar = (sihir == 0x377f0682 || sihir == 0x377f0683) && b.sayfa >= 512 && b.sayfa <= 65536 &&
                  (b.sayfa & (b.sayfa - 1)) == 0 && boy >= 32 && (boy - 32) % b.birim == 0;
        return b;
    }
    b.sayfa = sayi(16, 2) == 1 ? 65536 : sayi(16, 2);
    b.birim = b.sayfa;
    b.bos = sayi(36, 4);
    const quint64 sayfalar = sayi(28, 4);
    // The page count is the file's own when the header's two change counters agree; the first page
    // is never free.
    b.tutar = baslik.startsWith(QByteArrayLiteral("SQLite format 3\0")) && b.sayfa >= 512 &&
              b.sayfa <= 65536 && (b.sayfa & (b.sayfa - 1)) == 0 && sayi(24, 4) == sayi(92, 4) &&
              sayfalar * b.sayfa == boy && b.bos < sayfalar;
    return b;
}

// The most rows pack to: a database or a log of rows packs a few times over (identical rows about
// ten to one), never a thousand to one as zeros do.
constexpr quint64 kEnCokSikisma = 64;

// Whether the content of the current entry (read once through, nothing written) is what a
// database or a log of the size it declares holds, for an entry that packs far more than rows do.
// A page all zeros is a free page (the engine zeroes what it frees), the page SQLite keeps for its
// locks, or the last page of a long value's overflow chain holding zeros (a few a page of the
// tables at most); a frame of a log always names its page. The free pages a database declares are
// listed on pages of their own, a page's worth of numbers each, which hold those numbers. An entry
// of zeros behind a true first page is none of these, whatever number of free pages it declares.
bool icerikTutar(ziparsivi::Okuyucu &zip, const DbBaslik &b)
{
    if (b.birim == 0)
        return true;
    ziparsivi::OkunanGirdi girdi(zip);
    if (!girdi.open(QIODevice::ReadOnly))
        return false;
    QByteArray birim(qsizetype(std::max(b.bas, b.birim)), Qt::Uninitialized);
    if (b.bas > 0 && girdi.read(birim.data(), qint64(b.bas)) != qint64(b.bas))
        return false;
    quint64 bos = 0, dolu = 0;
    for (;;) {
        qint64 okunan = 0;
        while (okunan < qint64(b.birim)) {
            const qint64 n = girdi.read(birim.data() + okunan, qint64(b.birim) - okunan);
            if (n <= 0)
                break;
            okunan += n;
        }
        if (okunan == 0)
            break;
        if (okunan != qint64(b.birim) || girdi.hataVar())
            return false;
        const bool sifir =
            std::all_of(birim.cbegin(), birim.cbegin() + okunan, [](char c) { return c == 0; });
        (sifir ? bos : dolu) += 1;
    }
    // A list page names birim / 4 - 2 free pages besides itself; only the last can be all zeros.
    const quint64 listeBasina = b.birim / 4 - 1;
    return !girdi.hataVar() && bos <= b.bos + 1 + 16 * dolu && b.bos / listeBasina <= dolu + 1;
}

// The most a file of the kind can be: a picture what the program's image reader takes at all
// (256 MB), a template what the report engine reads whole, a flag file (empty) a few bytes.
// The databases and their logs are bound by what they pack to or what they declare.
quint64 enBuyukBoy(const QString &ad)
{
    if (veriTabani(ad) || gunluk(ad))
        return std::numeric_limits<quint64>::max();
    const QString uzanti = QFileInfo(ad).suffix().toLower();
    if (uzanti == QLatin1String("fr3"))
        return 32 * kMB;
    if (uzanti == QLatin1String("oto"))
        return 64 * 1024;
    return 256 * kMB;
}

// A failure on a disk that has run out of room is told as such, whatever the step that met it
// made of it (the engine often calls it a disk error).
QString diskDoluysa(const QString &klasor, const QString &neden)
{
    if (!diskDolu(klasor))
        return neden;
    return QStringLiteral(
               "DİSK DOLU: program klasörünün diskinde yer kalmadı, geri yükleme yapılmadı. Diskte "
               "yer açıp yeniden deneyin.\nTeknik bilgi: ") +
           vthata::teknik(neden);
}

// A restore whose database is in but whose end could not be written or done: the next start
// finishes it (the database carries the journal's mark until then).
QString yaridaKaldi(const QString &klasor, const QString &neden)
{
    const bool dolu = diskDolu(klasor);
    return (dolu ? QStringLiteral("DİSK DOLU: program klasörünün diskinde yer kalmadı. ") : QString()) +
           QStringLiteral("Geri yükleme yarıda kaldı: yedekteki veri tabanı yerine kondu, ama geri yükleme "
                          "tamamlanamadı. Program bir sonraki açılışta geri yüklemeyi tamamlayacak") +
           (dolu ? QStringLiteral("; önce diskte yer açın, sonra programı yeniden başlatın.")
                 : QStringLiteral("; programı yeniden başlatın.")) +
           QStringLiteral("\nTeknik bilgi: ") + vthata::teknik(neden);
}

} // namespace

void adimKancasiKoy(std::function<void(const QString &adim)> k)
{
    kanca() = std::move(k);
}

bool guvenliGirdiAdi(const QString &ad)
{
    QString yol = ad;
    yol.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (yol.isEmpty() || yol.startsWith(QLatin1Char('/')) || yol.contains(QChar(0)))
        return false;
    static const QRegularExpression surucu(QStringLiteral("^[A-Za-z]:"));
    if (surucu.match(yol).hasMatch())
        return false;
    const QStringList parcalar = yol.split(QLatin1Char('/'));
    return !parcalar.contains(QStringLiteral(".."));
}

bool geriYuklenir(const QString &ad)
{
    static const QStringList resimler = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("bmp"), QStringLiteral("gif")};
    const QStringList parcalar = ad.split(QLatin1Char('/'));
    const QString uzanti = QFileInfo(ad).suffix().toLower();
    if (parcalar.size() == 1)
        return veriTabani(ad) || uzanti == QLatin1String("fr3") || uzanti == QLatin1String("oto") ||
               resimler.contains(uzanti);
    return parcalar.size() == 2 && parcalar[0] == QLatin1String("UrunResim") && !parcalar[1].isEmpty() &&
           resimler.contains(uzanti);
}

namespace {

// --- the steps of a restore, in the order geriYukle takes them ---------------------------------

// What one restore carries from step to step. Its members end in the reverse of their order: the
// journal is closed first, then the databases, the archive last.
struct GeriYukleme
{
    GeriYukleme(const QString &arsiv, const QString &programKlasoru)
        : arsiv(arsiv), programKlasoru(programKlasoru), zip(arsiv)
    {}

    const QString arsiv;
    const QString programKlasoru;
    quint64 sonTamamlanan = 0; // the number of the last completed restore
    bool kayitOkundu = false;  // whether the record of that number could be read
    ziparsivi::Okuyucu zip;
    QSet<QString> alinacak;         // the files that come back, relative to the program folder
    QStringList atlananlar;         // what stays out, named for the box
    QHash<QString, quint64> boylar; // the most each file that comes back unpacks to
    QString anahtar;                // the database's password
    QString canliYol;               // the program's database
    QString calisma;                // the scratch folder
    QDir yeni;                      // its yeni/: the archive's files, unpacked
    vtdosyasi::Baglanti yedekVt;    // the archive's database, in yeni/
    vtdosyasi::Baglanti canli;      // the program's database, when it has one
    std::unique_ptr<islemgunlugu::Gunluk> islem;
};

// Why no restore can begin with this archive in this folder; "" when it can.
QString baslanamaz(const QString &arsiv, const QString &programKlasoru)
{
    if (programKlasoru.isEmpty() || !QFileInfo(programKlasoru).isDir())
        return QStringLiteral("Program klasörü bulunamadı.");
    return secilendosya::okumaEngeli(arsiv);
}

// Why the folder could not be had alone.
QString kilitSorunu(const klasorkilidi::Kilit &kilit)
{
    return kilit.dosyaYok()               ? kilit.sorun()
           : kilit.baskasiYalnizTutuyor() ? kBakimSuruyor
                                          : QStringLiteral("Başka bir kasada program açık. Geri "
                                                           "yüklemeden önce diğer kasalarda programı "
                                                           "kapatın.");
}

// An interrupted restore is finished or undone before another is made: its journal would
// otherwise stand beside files it no longer describes. Its scratch folder named; "" when none.
QString yarimGeriYukleme(const QString &programKlasoru)
{
    const QStringList yarim = QDir(programKlasoru)
                                  .entryList({kGeriYuklemeOnEki + QLatin1Char('*')},
                                             QDir::AllEntries | QDir::Hidden | QDir::System);
    if (yarim.isEmpty())
        return {};
    return QStringLiteral("Yarıda kesilmiş bir geri yükleme var: %1\nO bitirilmeden ya da geri "
                          "alınmadan yeni bir geri yükleme yapılamaz. Diğer kasalarda programı kapatıp "
                          "bu programı yeniden başlatın: açılışta bitirilir ya da geri alınır. Açılış "
                          "bunu yapamadığını söylerse teknik desteğe başvurun.")
        .arg(QDir::toNativeSeparators(QDir(programKlasoru).filePath(yarim.first())));
}

// The archive opened and every name in it checked before anything is written.
QString arsiviAc(GeriYukleme &g)
{
    if (!g.zip.ac() && g.zip.hataVar())
        return QStringLiteral("Yedek dosyası açılamadı: ") + QDir::toNativeSeparators(g.arsiv);
    const QStringList adlar = g.zip.adlar();
    if (g.zip.hataVar())
        return QStringLiteral("Yedek dosyası okunamadı.");
    if (adlar.isEmpty())
        return QStringLiteral("Yedek dosyası boş.");
    for (const QString &ad : adlar)
        if (!guvenliGirdiAdi(ad))
            return QStringLiteral("Yedek dosyası program klasörünün dışına yazmak istiyor, geri "
                                  "yüklenmedi: ") +
                   ad;
    // What comes back: data only. A database's log in the archive (an older backup) is read with
    // its database; anything else is named as skipped.
    for (const QString &ham : adlar) {
        if (ham.endsWith(QLatin1Char('/')))
            continue;
        const QString ad = girdiYolu(ham);
        if (geriYuklenir(ad) || ad == kVeriTabaniGunlugu || ad == kRaporVerisi + QStringLiteral("-wal"))
            g.alinacak.insert(ad);
        else if (!gunluk(ad) && !g.atlananlar.contains(ad))
            g.atlananlar.append(ad);
    }
    if (!g.alinacak.contains(kVeriTabani))
        return QStringLiteral("Yedek dosyasında veri tabanı (data.pvx) yok.");
    return {};
}

// Why the current entry, a database or a log, is no file of the size it declares ("" when it is
// one): a database without a key, or its log, declares its size in its first bytes: a file that
// does not (zeros, say, which pack a thousand to one) is no database of that size, and neither is
// one that packs far more than rows do and whose content, read through before anything is
// written, is not what such a file holds. One larger than the room on the disk is not read
// through: the room is checked after, and it cannot come back.
QString veriTabaniBoyuTutmaz(GeriYukleme &g, const QString &ad, quint64 boy)
{
    const DbBaslik baslik = baslikOku(g.zip, gunluk(ad), boy);
    const quint64 paket = g.zip.girdiPaketBoyu();
    const quint64 sinir = paket > std::numeric_limits<quint64>::max() / kEnCokSikisma
                              ? std::numeric_limits<quint64>::max()
                              : topla(paket * kEnCokSikisma, kMB);
    const bool icerik =
        !baslik.tutar || boy <= sinir || boy > bosYer(g.programKlasoru) || icerikTutar(g.zip, baslik);
    if (baslik.tutar && icerik)
        return {};
    return baslik.tutar ? QStringLiteral(" (%1 MB, yedekte %2 MB: içi bu boyda bir veri tabanı değil)")
                              .arg(mb(boy), mb(paket))
                        : QStringLiteral(" (%1 MB, bu boyda bir veri tabanı değil)").arg(mb(boy));
}

// What unpacking will take, from the sizes the archive declares (nothing is unpacked beyond
// them), before anything is written: a file larger than any of its kind stays out. An archive
// whose sizes cannot be true is refused.
QString boylariDenetle(GeriYukleme &g)
{
    ziparsivi::Okuyucu &zip = g.zip;
    for (bool var = zip.ilkGirdi(); var; var = zip.sonrakiGirdi()) {
        const QString ad = girdiYolu(zip.girdiAdi());
        if (!g.alinacak.contains(ad) || zip.girdiAdi().endsWith(QLatin1Char('/')))
            continue;
        const quint64 boy = zip.girdiBoyu();
        // No entry's packed data is longer than the archive that holds it.
        if (zip.girdiPaketBoyu() > zip.arsivBoyu())
            return QStringLiteral("Yedek dosyası bozuk: %1 yedekte %2 MB tuttuğunu bildiriyor, yedek "
                                  "dosyası %3 MB. Geri yükleme yapılmadı.")
                .arg(ad, mb(zip.girdiPaketBoyu()), mb(zip.arsivBoyu()));
        // The program's database and its log are encrypted: packing cannot make them much smaller.
        if ((ad == kVeriTabani || ad == kVeriTabaniGunlugu) && !g.anahtar.isEmpty() &&
            boy > topla(topla(zip.girdiPaketBoyu(), zip.girdiPaketBoyu() / 64), kMB))
            return QStringLiteral("Yedek dosyası bozuk: %1 %2 MB tutacağını bildiriyor, yedekte %3 MB. "
                                  "Geri yükleme yapılmadı.")
                .arg(ad == kVeriTabani ? QStringLiteral("veri tabanı")
                                       : QStringLiteral("veri tabanının günlüğü (") + ad + QLatin1Char(')'),
                     mb(boy), mb(zip.girdiPaketBoyu()));
        if ((veriTabani(ad) || gunluk(ad)) && (g.anahtar.isEmpty() || !ad.startsWith(kVeriTabani))) {
            if (const QString tutmaz = veriTabaniBoyuTutmaz(g, ad, boy); !tutmaz.isEmpty()) {
                g.alinacak.remove(ad);
                g.boylar.remove(ad);
                g.atlananlar.append(ad + tutmaz);
                continue;
            }
        }
        if (boy > enBuyukBoy(ad)) {
            g.alinacak.remove(ad);
            g.boylar.remove(ad);
            g.atlananlar.append(ad +
                                QStringLiteral(" (%1 MB, bu türden bir dosya için çok büyük)").arg(mb(boy)));
            continue;
        }
        // A name twice in the archive: each of its entries is unpacked in turn.
        g.boylar.insert(ad, std::max(g.boylar.value(ad), boy));
    }
    if (zip.hataVar())
        return QStringLiteral("Yedek dosyası okunamadı.");
    return {};
}

// The whole must fit on the disk beside the safety copy of the database and the database written
// again through the engine. Summed without wrapping: sizes beyond any disk stay beyond it.
QString yerYetmez(const GeriYukleme &g)
{
    quint64 gereken =
        topla(topla(kMB * 16, g.boylar.value(kVeriTabani)), quint64(QFileInfo(g.canliYol).size()));
    for (const quint64 boy : std::as_const(g.boylar))
        gereken = topla(gereken, boy);
    const quint64 bos = bosYer(g.programKlasoru);
    if (bos >= gereken)
        return {};
    return QStringLiteral("Diskte yer yetmiyor: geri yükleme için %1 MB gerekiyor, program klasörünün "
                          "diskinde %2 MB boş. Geri yükleme yapılmadı.")
        .arg(mb(gereken))
        .arg(mb(bos));
}

// The scratch folder made in the program folder. It is removed by hand: an interrupted restore
// leaves it for the next start to finish or undo.
QString calismaKlasoruAc(GeriYukleme &g)
{
    QTemporaryDir gecici(QDir(g.programKlasoru).filePath(kGeriYuklemeOnEki + QStringLiteral("XXXXXX")));
    if (!gecici.isValid())
        return QStringLiteral("Program klasörüne yazılamıyor.");
    gecici.setAutoRemove(false);
    g.calisma = gecici.path();
    g.yeni = QDir(QDir(g.calisma).filePath(kYeni));
    return {};
}

// 1. Unpacked into the scratch folder, every file readable by the owner alone.
QString cikar(GeriYukleme &g)
{
    ziparsivi::Okuyucu &zip = g.zip;
    for (bool var = zip.ilkGirdi(); var; var = zip.sonrakiGirdi()) {
        const QString ad = girdiYolu(zip.girdiAdi());
        if (!g.alinacak.contains(ad) || zip.girdiAdi().endsWith(QLatin1Char('/')))
            continue;
        const QString hedef = g.yeni.filePath(ad);
        if (QFileInfo::exists(hedef)) // a name twice in the archive: the later entry wins
            QFile::remove(hedef);
        QFile yazilan(hedef);
        ziparsivi::OkunanGirdi girdi(zip);
        if (!QDir().mkpath(QFileInfo(hedef).path()) ||
            !yazilan.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return QStringLiteral("Dosya yazılamadı: ") + ad;
        if (!girdi.open(QIODevice::ReadOnly))
            return QStringLiteral("Yedek dosyası bozuk: ") + ad;
        bool okumaHatasi = false;
        const bool kopyalandi = kopyala(girdi, yazilan, &okumaHatasi);
        girdi.close();
        // On the disk before it can take a file's place.
        const bool yazildi =
            yazilan.flush() && yazilan.error() == QFileDevice::NoError && ::fsync(yazilan.handle()) == 0;
        yazilan.close();
        if (!kopyalandi && !okumaHatasi)
            return QStringLiteral("Dosya yazılamadı (diskte yer kalmamış olabilir): ") + ad;
        if (!kopyalandi || girdi.hataVar())
            return QStringLiteral("Yedek dosyası bozuk: ") + ad;
        if (!yazildi)
            return QStringLiteral("Dosya yazılamadı (diskte yer kalmamış olabilir): ") + ad;
    }
    if (zip.hataVar())
        return QStringLiteral("Yedek dosyası okunamadı.");
    zip.kapat();
    adim(QStringLiteral("cikarildi"));
    return {};
}

// 2. The archive's database must be sound and the program's, with the current password, in any
//    page size the engine reads, and of a schema this program can bring up to date.
QString yedekVeriTabaniniDenetle(GeriYukleme &g)
{
    QString neden;
    g.yedekVt = vtdosyasi::ac(g.yeni.filePath(kVeriTabani), g.anahtar, &neden, vtdosyasi::HerSayfaBoyutu);
    if (!g.yedekVt)
        return QStringLiteral("Yedekteki veri tabanı açılamadı (şifresi farklı ya da dosya bozuk; %1 "
                              "ile %2 KB arası her sayfa boyutuyla denendi): ")
                   .arg(vtdosyasi::EnKucukSayfaBoyutu / 1024)
                   .arg(vtdosyasi::EnBuyukSayfaBoyutu / 1024) +
               neden;
    if (!vtdosyasi::saglam(g.yedekVt.get(), &neden))
        return QStringLiteral("Yedekteki veri tabanı bozuk: ") + neden;
    if (!vtdosyasi::tablolarVar(g.yedekVt.get(), kProgramTablolari, &neden))
        return QStringLiteral("Yedekteki veri tabanı bu programın değil: ") + neden;
    // Put in place, a database of a newer program would stop every start of this one.
    const int surum = semasurumu::surum(g.yedekVt.get());
    if (surum > semasurumu::guncelSurum())
        return QStringLiteral("Yedekteki veri tabanı bu programdan yeni bir sürümle güncellenmiş: "
                              "yedeğin veri tabanı sürümü %1, bu programın %2. Bu program onu açamaz; "
                              "bu yedeği geri yüklemek için programın yeni sürümünü kurun.")
            .arg(surum)
            .arg(semasurumu::guncelSurum());
    if (surum < 0)
        return QStringLiteral("Yedekteki veri tabanının sürümü geçersiz (%1); bu programın sürümü %2.")
            .arg(surum)
            .arg(semasurumu::guncelSurum());
    return {};
}

// The pages of the archive's databases go into the open files through the engine, which copies
// pages only between files of one page size: a database of another (a file of an earlier version,
// a folder set up since) is written again with the folder's first. Into a folder without a
// database the archive's goes as it is when the program opens its page size (1 or 4 KB), else
// written again with the program's. The program's database is opened here.
QString sayfaBoyutunuUydur(GeriYukleme &g)
{
    QString neden;
    const int yedekSayfa = vtdosyasi::sayfaBoyutu(g.yedekVt.get());
    int sayfa = yedekSayfa == vtdosyasi::SayfaBoyutu || yedekSayfa == vtdosyasi::DigerSayfaBoyutu
                    ? yedekSayfa
                    : vtdosyasi::SayfaBoyutu;
    if (QFile::exists(g.canliYol)) {
        g.canli = vtdosyasi::ac(g.canliYol, g.anahtar, &neden);
        if (!g.canli)
            return QStringLiteral("Programın veri tabanı açılamadı: ") + neden;
        sayfa = vtdosyasi::sayfaBoyutu(g.canli.get());
    }
    if (yedekSayfa == sayfa)
        return {};
    g.yedekVt.reset();
    if (!vtdosyasi::sayfaBoyutunuDegistir(g.yeni.filePath(kVeriTabani), g.anahtar, sayfa, &neden))
        return QStringLiteral("Yedekteki veri tabanı (%1 baytlık sayfalar) %2 baytlık sayfalarla "
                              "yeniden yazılamadı: ")
                   .arg(yedekSayfa)
                   .arg(sayfa) +
               neden;
    g.yedekVt = vtdosyasi::ac(g.yeni.filePath(kVeriTabani), g.anahtar, &neden);
    if (!g.yedekVt || !vtdosyasi::saglam(g.yedekVt.get(), &neden))
        return QStringLiteral("Yedekteki veri tabanı %1 baytlık sayfalarla yeniden yazılınca "
                              "denetimden geçmedi: ")
                   .arg(sayfa) +
               neden;
    return {};
}

// The archive's report data file, when it holds one, stays out (named) unless it is sound and can
// take the page size of the program's; never read or written through a link, nor in place of a
// folder.
void raporVerisiniDenetle(GeriYukleme &g)
{
    if (!g.alinacak.contains(kRaporVerisi))
        return;
    const QString raporYolu = g.yeni.filePath(kRaporVerisi);
    vtdosyasi::Baglanti rapor = vtdosyasi::ac(raporYolu, QString(), nullptr);
    bool iyi =
        rapor && vtdosyasi::saglam(rapor.get(), nullptr) && vtdosyasi::gunluguBosalt(rapor.get(), nullptr);
    rapor.reset();
    const QString engel = bagsizdosya::dosyaDegil(g.programKlasoru, kRaporVerisi);
    const vtdosyasi::Baglanti canliRapor =
        iyi && engel.isEmpty()
            ? vtdosyasi::ac(QDir(g.programKlasoru).filePath(kRaporVerisi), QString(), nullptr)
            : vtdosyasi::Baglanti();
    if (canliRapor)
        iyi = vtdosyasi::sayfaBoyutunuDegistir(raporYolu, QString(), vtdosyasi::sayfaBoyutu(canliRapor.get()),
                                               nullptr);
    if (!iyi || !engel.isEmpty()) {
        QFile::remove(raporYolu);
        g.atlananlar.append(engel.isEmpty() ? kRaporVerisi
                                            : kRaporVerisi + QStringLiteral(" (yerine konamadı: ") + engel +
                                                  QLatin1Char(')'));
    }
}

// 3. A safety copy of the database as it is, kept until the step is complete.
QString guvenlikKopyasiAl(GeriYukleme &g)
{
    QString neden;
    if (g.canli && !vtdosyasi::kopyala(g.canliYol, g.anahtar, QDir(g.calisma).filePath(kOnceki), &neden))
        return QStringLiteral("Veri tabanının güvenlik kopyası alınamadı: ") + neden;
    adim(QStringLiteral("guvenlikKopyasi"));
    return {};
}

// 4. The journal, written and synced before the first file moves: the mark the database will
//    carry once installed, and the files to move.
QString gunluguYaz(GeriYukleme &g)
{
    QString neden;
    if (!g.kayitOkundu && !islemgunlugu::sonuOnar(g.programKlasoru, g.calisma, &neden))
        return QStringLiteral("Geri yükleme hazırlanamadı: ") + neden;
    islemgunlugu::Gunluk::Baslik baslik;
    baslik.sira = g.sonTamamlanan + 1;
    baslik.eskiIsaret = vtdosyasi::isaret(g.yedekVt.get());
    const qint32 simdikiIsaret = g.canli ? vtdosyasi::isaret(g.canli.get()) : 0;
    do
        baslik.isaret = qint32(QRandomGenerator::global()->generate());
    while (baslik.isaret == 0 || baslik.isaret == baslik.eskiIsaret || baslik.isaret == simdikiIsaret);
    for (const QString &ad : std::as_const(g.alinacak))
        if (!veriTabani(ad) && !gunluk(ad))
            baslik.dosyalar.append(ad);
    baslik.dosyalar.sort();
    if (!vtdosyasi::isaretKoy(g.yedekVt.get(), baslik.isaret, &neden))
        return QStringLiteral("Geri yükleme hazırlanamadı: ") + neden;
    g.islem = islemgunlugu::Gunluk::yeni(g.calisma, g.programKlasoru, baslik, &neden);
    if (!g.islem)
        return QStringLiteral("Geri yükleme hazırlanamadı: ") + neden;
    return {};
}

// 5. The other files into place, each replaced one set aside, once every move is checked (a link
//    on the way stops the restore before anything moves).
QString dosyalariYerineKoy(GeriYukleme &g)
{
    QString neden;
    if (!g.islem->denetle(islemgunlugu::Karar::Ileri, &neden) ||
        !g.islem->yerineKoy(&neden, [] { adim(QStringLiteral("dosyaTasindi")); }))
        return QStringLiteral("Dosya yerine konamadı: ") + neden;
    return {};
}

// 6. The database, through SQLite into the open file, in one transaction whose commit is on the
//    disk before anything is decided from it.
QString veriTabaniniKur(GeriYukleme &g)
{
    QString neden;
    if (g.canli) {
        sqlite3_exec(g.canli.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        if (!vtdosyasi::aktar(g.yedekVt.get(), g.canli.get(), &neden,
                              [] { adim(QStringLiteral("veritabaniYaziliyor")); }))
            return QStringLiteral("Veri tabanı geri yüklenemedi: ") + neden;
    } else {
        // No database to write into: the archive's takes its name, its log merged into it first.
        const QString yeniVt = g.yeni.filePath(kVeriTabani);
        const bool birlesti = vtdosyasi::gunluguBosalt(g.yedekVt.get(), &neden);
        g.yedekVt.reset();
        if (!birlesti || !bagsizdosya::dosyayiEsitle(yeniVt) ||
            !bagsizdosya::kaliciTasi(yeniVt, g.canliYol, &neden))
            return QStringLiteral("Veri tabanı yerine konamadı: ") + neden;
        g.canli = vtdosyasi::ac(g.canliYol, g.anahtar, &neden);
        if (!g.canli)
            return QStringLiteral("Veri tabanı açılamadı: ") + neden;
    }
    adim(QStringLiteral("veritabaniKuruldu"));
    // Never expected after the checks above: the safety copy puts the database back.
    if (!vtdosyasi::saglam(g.canli.get(), &neden))
        return QStringLiteral("Geri yüklenen veri tabanı denetimden geçmedi: ") + neden;
    return {};
}

// A failure before anything was moved: the scratch folder removed, the reason told (as a full
// disk when it is one).
Sonuc vazgec(GeriYukleme &g, const QString &neden)
{
    const QString mesaj = diskDoluysa(g.programKlasoru, neden);
    klasoruSil(g.programKlasoru, g.calisma);
    return hata(mesaj, g.arsiv);
}

// A failure once the journal stands: what was moved is put back, as the journal says, or the next
// start does it.
Sonuc geriAl(GeriYukleme &g, const QString &sebep)
{
    const QString mesaj = diskDoluysa(g.programKlasoru, sebep);
    QString geriNeden;
    if (g.islem->denetle(islemgunlugu::Karar::Geri, &geriNeden) &&
        g.islem->kararVer(islemgunlugu::Karar::Geri, &geriNeden) &&
        geriDon(*g.islem, g.canli, g.calisma, g.programKlasoru, &geriNeden)) {
        g.canli.reset();
        g.yedekVt.reset();
        g.islem->kaldir();
        return hata(mesaj, g.arsiv);
    }
    return hata(mesaj +
                    QStringLiteral("\nYerine konan dosyalar şimdi geri alınamadı; program yeniden "
                                   "başlatıldığında geri alınacak: ") +
                    geriNeden,
                g.arsiv);
}

// 7. Complete: the decision written, the mark taken off, the log merged, the report data file,
//    the scratch folder. Should the decision or anything after it not be written, the mark stays
//    on the database and the next start finishes the restore from it: the reason says so.
QString tamamla(GeriYukleme &g)
{
    g.yedekVt.reset();
    QString raporVerisi, neden;
    adim(QStringLiteral("kararYaziliyor"));
    if (!g.islem->kararVer(islemgunlugu::Karar::Ileri, &neden) ||
        !ileriTamamla(*g.islem, g.canli.get(), g.calisma, g.programKlasoru, &raporVerisi, &neden))
        return yaridaKaldi(g.programKlasoru, neden);
    g.canli.reset();
    g.islem->kaldir();
    if (!raporVerisi.isEmpty())
        g.atlananlar.append(kRaporVerisi + QStringLiteral(" (yerine konamadı: ") + raporVerisi +
                            QLatin1Char(')'));
    return {};
}

// What stayed out, the program's own files and settings first: they are what the user may look
// for.
QStringList atlananlarSirali(QStringList atlananlar)
{
    std::stable_sort(atlananlar.begin(), atlananlar.end(), [](const QString &a, const QString &b) {
        auto programin = [](const QString &ad) {
            const QString uzanti = QFileInfo(ad).suffix();
            return !ad.contains(QLatin1Char('/')) && (uzanti.isEmpty() || uzanti == QLatin1String("ini"));
        };
        return programin(a) && !programin(b);
    });
    return atlananlar;
}

} // namespace

Sonuc geriYukle(const QString &arsiv, const QString &programKlasoru)
{
    if (const QString engel = baslanamaz(arsiv, programKlasoru); !engel.isEmpty())
        return hata(engel, arsiv);
    // The folder alone from the first file written to the last: no other till runs on it, none
    // starts, and no clean-up touches the scratch folder.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Yalniz);
    if (!kilit.alindi())
        return hata(kilitSorunu(kilit), arsiv);
    if (const QString yarim = yarimGeriYukleme(programKlasoru); !yarim.isEmpty())
        return hata(yarim, arsiv);
    GeriYukleme g(arsiv, programKlasoru);
    // The restore's number follows that of the last completed one. A record that cannot be read
    // judges no journal now (none stands): it is written again.
    QString kayitSorunu;
    g.kayitOkundu = islemgunlugu::sonTamamlanan(programKlasoru, &g.sonTamamlanan, &kayitSorunu);
    if (const QString neden = arsiviAc(g); !neden.isEmpty())
        return hata(neden, arsiv);
    g.anahtar = settings::databasePassword();
    g.canliYol = QDir(programKlasoru).filePath(kVeriTabani);
    if (const QString neden = boylariDenetle(g); !neden.isEmpty())
        return hata(neden, arsiv);
    if (const QString neden = yerYetmez(g); !neden.isEmpty())
        return hata(neden, arsiv);
    if (const QString neden = calismaKlasoruAc(g); !neden.isEmpty())
        return hata(neden, arsiv);

    // Until the journal stands, a failure removes the scratch folder.
    if (const QString neden = cikar(g); !neden.isEmpty())
        return vazgec(g, neden);
    if (const QString neden = yedekVeriTabaniniDenetle(g); !neden.isEmpty())
        return vazgec(g, neden);
    if (const QString neden = sayfaBoyutunuUydur(g); !neden.isEmpty())
        return vazgec(g, neden);
    raporVerisiniDenetle(g);
    adim(QStringLiteral("denetlendi"));
    if (const QString neden = guvenlikKopyasiAl(g); !neden.isEmpty())
        return vazgec(g, neden);
    if (const QString neden = gunluguYaz(g); !neden.isEmpty())
        return vazgec(g, neden);

    // From here on, a failure puts back what was moved, as the journal says.
    if (const QString neden = dosyalariYerineKoy(g); !neden.isEmpty())
        return geriAl(g, neden);
    if (const QString neden = veriTabaniniKur(g); !neden.isEmpty())
        return geriAl(g, neden);
    if (const QString neden = tamamla(g); !neden.isEmpty())
        return hata(neden, arsiv);
    return Sonuc{true, {}, arsiv, atlananlarSirali(g.atlananlar)};
}

} // namespace yedekleme
