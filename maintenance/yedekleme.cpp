#include "maintenance/yedekleme.h"

#include "access/denetim.h"
#include "common/klasorkilidi.h"
#include "common/ozeldosya.h"
#include "common/secilendosya.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

namespace yedekleme {

namespace {

constexpr qint64 kParca = 64 * 1024;

const QString kVeriTabani = QStringLiteral("data.pvx");
const QString kRaporVerisi = QStringLiteral("FRData.mdb");
const QString kGeriYuklemeOnEki = QStringLiteral(".geriyukleme-");
const QString kYedekOnEki = QStringLiteral(".yedek-");
const QString kIslemDosyasi = QStringLiteral("islem");
const QString kYeni = QStringLiteral("yeni");
const QString kEski = QStringLiteral("eski");
const QString kOnceki = QStringLiteral("onceki.pvx");
const QString kBakimSuruyor =
    QStringLiteral("Başka bir kasada geri yükleme ya da veri tabanı bakımı sürüyor. "
                   "İşlem bittiğinde yeniden deneyin.");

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

Sonuc hata(const QString &neden, const QString &arsiv = {})
{
    return Sonuc{false, neden, arsiv, {}};
}

bool yeniden_adlandir(const QString &eski, const QString &yeni)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(eski).toStdString(), QFile::encodeName(yeni).toStdString(), ec);
    return !ec;
}

bool veriTabani(const QString &ad)
{
    return ad == kVeriTabani || ad == kRaporVerisi;
}

// A database's log: it belongs to the file as it is on disk and never travels alone.
bool gunluk(const QString &ad)
{
    return ad.endsWith(QLatin1String("-wal")) || ad.endsWith(QLatin1String("-shm")) ||
           ad.endsWith(QLatin1String("-journal"));
}

bool kalinti(const QString &goreliYol)
{
    const QString ilk = goreliYol.section(QLatin1Char('/'), 0, 0);
    return ilk.startsWith(kGeriYuklemeOnEki) || ilk.startsWith(kYedekOnEki);
}

bool yarimArsiv(const QString &ad)
{
    static const QRegularExpression re(QStringLiteral("^VLQ7_[0-9]*\\.zip\\.part$"));
    return re.match(ad).hasMatch();
}

// An archive of an earlier backup, wherever it lies: a backup never holds another.
bool eskiArsiv(const QString &ad)
{
    static const QRegularExpression re(QStringLiteral("^VLQ7_[0-9]*\\.zip$"));
    return re.match(ad).hasMatch();
}

// The folder's path as the file system knows it (links followed), for comparing folders.
QString gercekYol(const QString &klasor)
{
    const QString yol = QFileInfo(klasor).canonicalFilePath();
    return yol.isEmpty() ? QDir::cleanPath(QFileInfo(klasor).absoluteFilePath()) : yol;
}

// Copies the whole of one device into another. okumaHatasi tells a failed read from a failed write.
bool kopyala(QIODevice &kaynak, QIODevice &hedef, bool *okumaHatasi = nullptr)
{
    QByteArray parca(kParca, Qt::Uninitialized);
    while (true) {
        const qint64 okunan = kaynak.read(parca.data(), parca.size());
        if (okunan < 0 || (okunan == 0 && !kaynak.atEnd())) {
            if (okumaHatasi)
                *okumaHatasi = true;
            return false;
        }
        if (okunan == 0)
            return true;
        if (hedef.write(parca.constData(), okunan) != okunan) {
            if (okumaHatasi)
                *okumaHatasi = false;
            return false;
        }
    }
}

// The files of the folder, sub-folders included, as absolute paths, without the ones skipped:
// the backup folder (when it lies inside) and every archive, the folder's lock file, logs and
// leftovers. Only regular files: a pipe or a device would block the backup or never end.
QStringList dosyalar(const QString &klasor, const QString &yedekKlasoru)
{
    const QDir kok(klasor);
    // The backup folder's files stay out when it lies inside the program folder (when it is the
    // program folder itself, only the archives do).
    QString hedef = gercekYol(yedekKlasoru) + QLatin1Char('/');
    if (hedef == gercekYol(klasor) + QLatin1Char('/'))
        hedef.clear();
    QStringList liste;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo bilgi(it.next());
        const QString yol = bilgi.absoluteFilePath();
        const QString ad = kok.relativeFilePath(yol);
        const QString dosyaAdi = bilgi.fileName();
        if (kalinti(ad) || gunluk(ad) || yarimArsiv(dosyaAdi) || eskiArsiv(dosyaAdi) ||
            ad == klasorkilidi::KilitDosyasi ||
            (!hedef.isEmpty() && gercekYol(bilgi.path()).append(QLatin1Char('/')).startsWith(hedef)))
            continue;
        liste.append(yol);
    }
    liste.sort();
    return liste;
}

QString anahtarOf(const QString &ad)
{
    return ad == kVeriTabani ? settings::databasePassword() : QString();
}

// --- the journal of a restore in its scratch folder -------------------------------------------

struct Islem
{
    qint32 isaret = 0;     // application_id the installed database carries until the end
    qint32 eskiIsaret = 0; // the archive database's own application_id
    QStringList dosyalar;  // files moved into place, relative to the program folder
};

bool islemYaz(const QString &yol, const Islem &islem, QString *neden)
{
    QSaveFile dosya(yol);
    QByteArray metin = "isaret " + QByteArray::number(islem.isaret) + "\neski " +
                       QByteArray::number(islem.eskiIsaret) + '\n';
    for (const QString &ad : islem.dosyalar)
        metin += "dosya " + ad.toUtf8() + '\n';
    if (dosya.open(QIODevice::WriteOnly) &&
        dosya.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        dosya.write(metin) == metin.size() && dosya.commit())
        return true;
    *neden = dosya.errorString();
    return false;
}

std::optional<Islem> islemOku(const QString &yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    Islem islem;
    bool isaretVar = false;
    for (const QByteArray &satir : dosya.readAll().split('\n')) {
        if (satir.startsWith("isaret ")) {
            islem.isaret = satir.mid(7).toInt(&isaretVar);
        } else if (satir.startsWith("eski ")) {
            islem.eskiIsaret = satir.mid(5).toInt();
        } else if (satir.startsWith("dosya ")) {
            const QString ad = QString::fromUtf8(satir.mid(6));
            if (guvenliGirdiAdi(ad))
                islem.dosyalar.append(ad);
        }
    }
    if (!isaretVar)
        return std::nullopt;
    return islem;
}

// The files a restore has put in place, in order, and those of them that had no file before them.
struct Tasinanlar
{
    QStringList adlar;
    QSet<QString> yeniler;
};

// Puts every replaced file back and takes away the new ones that had none before them; a file the
// restore did not put in place is never touched.
void dosyalariGeriAl(const QString &calisma, const QString &programKlasoru, const Tasinanlar &tasinanlar)
{
    const QDir kok(programKlasoru), eski(QDir(calisma).filePath(kEski));
    for (auto it = tasinanlar.adlar.crbegin(); it != tasinanlar.adlar.crend(); ++it) {
        if (tasinanlar.yeniler.contains(*it))
            QFile::remove(kok.filePath(*it));
        else if (QFile::exists(eski.filePath(*it)))
            yeniden_adlandir(eski.filePath(*it), kok.filePath(*it));
    }
}

// What an interrupted restore had put in place, as its scratch folder shows it (the folder is the
// restore's alone: no other till's clean-up runs while a restore does): the files of the journal
// no longer waiting in yeni/, and of them those with nothing set aside in eski/.
Tasinanlar tasinanlariBul(const QString &calisma, const QStringList &adlar)
{
    const QDir eski(QDir(calisma).filePath(kEski)), yeni(QDir(calisma).filePath(kYeni));
    Tasinanlar t;
    for (const QString &ad : adlar) {
        if (QFile::exists(yeni.filePath(ad)))
            continue;
        t.adlar.append(ad);
        if (!QFile::exists(eski.filePath(ad)))
            t.yeniler.insert(ad);
    }
    return t;
}

// The report data file of the archive in place of the current one: through SQLite when one is
// there (a report may have it open), else by name.
bool raporVerisiniKur(const QString &calisma, const QString &programKlasoru)
{
    const QString yeni = QDir(QDir(calisma).filePath(kYeni)).filePath(kRaporVerisi);
    const QString hedef = QDir(programKlasoru).filePath(kRaporVerisi);
    if (!QFile::exists(yeni))
        return true;
    if (!QFile::exists(hedef))
        return yeniden_adlandir(yeni, hedef);
    vtdosyasi::Baglanti k = vtdosyasi::ac(yeni, QString(), nullptr);
    vtdosyasi::Baglanti h = vtdosyasi::ac(hedef, QString(), nullptr);
    return k && h && vtdosyasi::aktar(k.get(), h.get(), nullptr) &&
           vtdosyasi::gunluguBosalt(h.get(), nullptr);
}

// After the database's commit: its mark taken off, its log merged into the file, the report
// data file put in place (false when that could not be done).
bool tamamla(sqlite3 *canli, const Islem &islem, const QString &calisma, const QString &programKlasoru)
{
    vtdosyasi::isaretKoy(canli, islem.eskiIsaret, nullptr);
    vtdosyasi::gunluguBosalt(canli, nullptr);
    return raporVerisiniKur(calisma, programKlasoru);
}

// An entry's name as a path relative to the program folder.
QString girdiYolu(QString ad)
{
    return QDir::cleanPath(ad.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

constexpr quint64 kMB = 1024 * 1024;

QString mb(quint64 bayt)
{
    return QString::number((bayt + kMB - 1) / kMB);
}

// The most a file of the kind can be: a picture what the program's image reader takes at all
// (256 MB), a template what the report engine reads whole, a flag file (empty) a few bytes.
// The databases have the disk as their only bound.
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

bool klasoruSil(const QString &yol)
{
    return QDir(yol).removeRecursively();
}

} // namespace

void adimKancasiKoy(std::function<void(const QString &adim)> k)
{
    kanca() = std::move(k);
}

QString arsivAdi(const QDateTime &an)
{
    QString zaman = an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    zaman.remove(QLatin1Char(' ')).remove(QLatin1Char(':')).remove(QLatin1Char('.'));
    return QStringLiteral("VLQ7_") + zaman + QStringLiteral(".zip");
}

Sonuc yedekle(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an)
{
    if (programKlasoru.isEmpty() || !QFileInfo(programKlasoru).isDir())
        return hata(QStringLiteral("Program klasörü bulunamadı."));
    if (hedefKlasor.isEmpty() || !QFileInfo(hedefKlasor).isDir())
        return hata(QStringLiteral("Yedeklerin kopyalanacağı klasör yok: ") + hedefKlasor);

    // Beside other tills, never during another's restore or compaction; the clean-up of a till
    // starting meanwhile leaves the backup's snapshot alone.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Ortak);
    if (!kilit.alindi())
        return hata(kBakimSuruyor);

    const QString arsiv = QFileInfo(QDir(hedefKlasor).filePath(arsivAdi(an))).absoluteFilePath();
    const QString yarim = arsiv + QStringLiteral(".part");
    const QStringList liste = dosyalar(programKlasoru, hedefKlasor);

    // The databases are copied through SQLite first: the copy holds what their logs hold, and
    // their files are never opened by anything else while the windows' connections are open.
    QTemporaryDir anlik(QDir(programKlasoru).filePath(kYedekOnEki + QStringLiteral("XXXXXX")));
    if (!anlik.isValid())
        return hata(QStringLiteral("Program klasörüne yazılamıyor."), arsiv);
    const QDir kok(programKlasoru);
    QStringList kaynaklar;
    for (const QString &dosya : liste) {
        const QString ad = kok.relativeFilePath(dosya);
        if (!veriTabani(ad)) {
            kaynaklar.append(dosya);
            continue;
        }
        const QString kopya = QDir(anlik.path()).filePath(ad);
        QString neden;
        if (vtdosyasi::kopyala(dosya, anahtarOf(ad), kopya, &neden))
            kaynaklar.append(kopya);
        else if (ad == kVeriTabani)
            return hata(QStringLiteral("Veri tabanının kopyası alınamadı: ") + neden, arsiv);
        // The report data file is remade by every report: one that cannot be read stays out.
    }

    QFile::remove(yarim);
    QString neden;
    if (!ozeldosya::olustur(yarim, &neden))
        return hata(QStringLiteral("Yedek dosyası oluşturulamadı: ") + QDir::toNativeSeparators(arsiv),
                    arsiv);
    ziparsivi::Yazici zip(yarim);
    if (!zip.ac()) {
        QFile::remove(yarim);
        return hata(QStringLiteral("Yedek dosyası oluşturulamadı: ") + QDir::toNativeSeparators(arsiv),
                    arsiv);
    }

    for (const QString &dosya : kaynaklar) {
        const QString ad = dosya.startsWith(anlik.path() + QLatin1Char('/'))
                               ? QDir(anlik.path()).relativeFilePath(dosya)
                               : kok.relativeFilePath(dosya);
        QFile kaynak(dosya);
        if (!kaynak.open(QIODevice::ReadOnly)) {
            neden = QStringLiteral("Dosya okunamadı: ") + ad;
            break;
        }
        const QFileInfo bilgi(dosya);
        ziparsivi::YazilanGirdi girdi(zip, ad, bilgi.lastModified(), bilgi.size());
        if (!girdi.open(QIODevice::WriteOnly)) {
            neden = QStringLiteral("Yedek dosyasına yazılamadı: ") + ad;
            break;
        }
        const bool kopyalandi = kopyala(kaynak, girdi);
        girdi.close();
        if (!kopyalandi || girdi.hataVar()) {
            neden = QStringLiteral("Yedek dosyasına yazılamadı: ") + ad;
            break;
        }
    }
    if (!zip.kapat() && neden.isEmpty())
        neden = QStringLiteral("Yedek dosyası tamamlanamadı: ") + QDir::toNativeSeparators(arsiv);
    if (neden.isEmpty() && !yeniden_adlandir(yarim, arsiv))
        neden = QStringLiteral("Yedek dosyası yazılamadı: ") + QDir::toNativeSeparators(arsiv);
    if (!neden.isEmpty()) {
        QFile::remove(yarim);
        return hata(neden, arsiv);
    }
    return Sonuc{true, {}, arsiv, {}};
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

Sonuc geriYukle(const QString &arsiv, const QString &programKlasoru)
{
    if (programKlasoru.isEmpty() || !QFileInfo(programKlasoru).isDir())
        return hata(QStringLiteral("Program klasörü bulunamadı."), arsiv);
    if (const QString engel = secilendosya::okumaEngeli(arsiv); !engel.isEmpty())
        return hata(engel, arsiv);
    // The folder alone from the first file written to the last: no other till runs on it, none
    // starts, and no clean-up touches the scratch folder.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Yalniz);
    if (!kilit.alindi())
        return hata(kilit.dosyaYok()
                        ? QStringLiteral("Program klasörüne yazılamıyor.")
                        : QStringLiteral("Başka bir kasada program açık. Geri yüklemeden önce diğer "
                                         "kasalarda programı kapatın."),
                    arsiv);
    ziparsivi::Okuyucu zip(arsiv);
    if (!zip.ac() && zip.hataVar())
        return hata(QStringLiteral("Yedek dosyası açılamadı: ") + QDir::toNativeSeparators(arsiv), arsiv);

    // Every name is checked before anything is written.
    const QStringList adlar = zip.adlar();
    if (zip.hataVar())
        return hata(QStringLiteral("Yedek dosyası okunamadı."), arsiv);
    if (adlar.isEmpty())
        return hata(QStringLiteral("Yedek dosyası boş."), arsiv);
    for (const QString &ad : adlar)
        if (!guvenliGirdiAdi(ad))
            return hata(QStringLiteral("Yedek dosyası program klasörünün dışına yazmak istiyor, geri "
                                       "yüklenmedi: ") +
                            ad,
                        arsiv);

    // What comes back: data only. A database's log in the archive (an older backup) is read with
    // its database; anything else is named as skipped.
    QSet<QString> alinacak;
    QStringList atlananlar;
    for (const QString &ham : adlar) {
        if (ham.endsWith(QLatin1Char('/')))
            continue;
        const QString ad = girdiYolu(ham);
        if (geriYuklenir(ad) || ad == kVeriTabani + QStringLiteral("-wal") ||
            ad == kRaporVerisi + QStringLiteral("-wal"))
            alinacak.insert(ad);
        else if (!gunluk(ad) && !atlananlar.contains(ad))
            atlananlar.append(ad);
    }
    if (!alinacak.contains(kVeriTabani))
        return hata(QStringLiteral("Yedek dosyasında veri tabanı (data.pvx) yok."), arsiv);

    // What unpacking will take, from the sizes the archive declares (nothing is unpacked beyond
    // them), before anything is written: a file larger than any of its kind stays out, and the
    // whole must fit on the disk beside the safety copy of the database and the database written
    // again through the engine.
    const QString anahtar = settings::databasePassword();
    const QString canliYol = QDir(programKlasoru).filePath(kVeriTabani);
    QHash<QString, quint64> boylar;
    for (bool var = zip.ilkGirdi(); var; var = zip.sonrakiGirdi()) {
        const QString ad = girdiYolu(zip.girdiAdi());
        if (!alinacak.contains(ad) || zip.girdiAdi().endsWith(QLatin1Char('/')))
            continue;
        const quint64 boy = zip.girdiBoyu();
        // The program's database is encrypted: packing cannot make it much smaller.
        if (ad == kVeriTabani && !anahtar.isEmpty() &&
            boy > zip.girdiPaketBoyu() + zip.girdiPaketBoyu() / 64 + kMB)
            return hata(
                QStringLiteral("Yedek dosyası bozuk: veri tabanı %1 MB tutacağını bildiriyor, yedekte %2 "
                               "MB. Geri yükleme yapılmadı.")
                    .arg(mb(boy))
                    .arg(mb(zip.girdiPaketBoyu())),
                arsiv);
        if (boy > enBuyukBoy(ad)) {
            alinacak.remove(ad);
            boylar.remove(ad);
            atlananlar.append(ad +
                              QStringLiteral(" (%1 MB, bu türden bir dosya için çok büyük)").arg(mb(boy)));
            continue;
        }
        boylar.insert(ad, boy);
    }
    if (zip.hataVar())
        return hata(QStringLiteral("Yedek dosyası okunamadı."), arsiv);
    quint64 gereken = kMB * 16 + boylar.value(kVeriTabani) + quint64(QFileInfo(canliYol).size());
    for (const quint64 boy : std::as_const(boylar))
        gereken += boy;
    QStorageInfo disk(programKlasoru);
    disk.refresh();
    if (disk.isValid() && disk.isReady() && quint64(disk.bytesAvailable()) < gereken)
        return hata(
            QStringLiteral("Diskte yer yetmiyor: geri yükleme için %1 MB gerekiyor, program klasörünün "
                           "diskinde %2 MB boş. Geri yükleme yapılmadı.")
                .arg(mb(gereken))
                .arg(mb(quint64(disk.bytesAvailable()))),
            arsiv);

    QTemporaryDir gecici(QDir(programKlasoru).filePath(kGeriYuklemeOnEki + QStringLiteral("XXXXXX")));
    if (!gecici.isValid())
        return hata(QStringLiteral("Program klasörüne yazılamıyor."), arsiv);
    // Removed by hand: an interrupted restore leaves it for the next start to finish or undo.
    gecici.setAutoRemove(false);
    const QString calisma = gecici.path();
    const QDir yeni(QDir(calisma).filePath(kYeni));
    auto vazgec = [&](const QString &neden) {
        klasoruSil(calisma);
        return hata(neden, arsiv);
    };

    // 1. Unpacked into the scratch folder, every file readable by the owner alone.
    for (bool var = zip.ilkGirdi(); var; var = zip.sonrakiGirdi()) {
        const QString ad = girdiYolu(zip.girdiAdi());
        if (!alinacak.contains(ad) || zip.girdiAdi().endsWith(QLatin1Char('/')))
            continue;
        const QString hedef = yeni.filePath(ad);
        QFile::remove(hedef); // a name twice in the archive: the later entry wins
        QFile yazilan(hedef);
        ziparsivi::OkunanGirdi girdi(zip);
        if (!QDir().mkpath(QFileInfo(hedef).path()) ||
            !yazilan.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return vazgec(QStringLiteral("Dosya yazılamadı: ") + ad);
        if (!girdi.open(QIODevice::ReadOnly))
            return vazgec(QStringLiteral("Yedek dosyası bozuk: ") + ad);
        bool okumaHatasi = false;
        const bool kopyalandi = kopyala(girdi, yazilan, &okumaHatasi);
        girdi.close();
        const bool yazildi = yazilan.flush() && yazilan.error() == QFileDevice::NoError;
        yazilan.close();
        if (!kopyalandi && !okumaHatasi)
            return vazgec(QStringLiteral("Dosya yazılamadı (diskte yer kalmamış olabilir): ") + ad);
        if (!kopyalandi || girdi.hataVar())
            return vazgec(QStringLiteral("Yedek dosyası bozuk: ") + ad);
        if (!yazildi)
            return vazgec(QStringLiteral("Dosya yazılamadı (diskte yer kalmamış olabilir): ") + ad);
    }
    if (zip.hataVar())
        return vazgec(QStringLiteral("Yedek dosyası okunamadı."));
    zip.kapat();
    adim(QStringLiteral("cikarildi"));

    // 2. The archive's database must be sound and the program's, with the current password.
    QFile::remove(yeni.filePath(kVeriTabani + QStringLiteral("-shm")));
    QString neden;
    vtdosyasi::Baglanti yedekVt = vtdosyasi::ac(yeni.filePath(kVeriTabani), anahtar, &neden);
    if (!yedekVt)
        return vazgec(QStringLiteral("Yedekteki veri tabanı açılamadı (şifresi farklı ya da dosya bozuk): ") +
                      neden);
    if (!vtdosyasi::saglam(yedekVt.get(), &neden))
        return vazgec(QStringLiteral("Yedekteki veri tabanı bozuk: ") + neden);
    if (!vtdosyasi::tablolarVar(yedekVt.get(), kProgramTablolari, &neden))
        return vazgec(QStringLiteral("Yedekteki veri tabanı bu programın değil: ") + neden);
    if (alinacak.contains(kRaporVerisi)) {
        QFile::remove(yeni.filePath(kRaporVerisi + QStringLiteral("-shm")));
        vtdosyasi::Baglanti rapor = vtdosyasi::ac(yeni.filePath(kRaporVerisi), QString(), nullptr);
        const bool iyi = rapor && vtdosyasi::saglam(rapor.get(), nullptr) &&
                         vtdosyasi::gunluguBosalt(rapor.get(), nullptr);
        rapor.reset();
        if (!iyi) {
            QFile::remove(yeni.filePath(kRaporVerisi));
            atlananlar.append(kRaporVerisi);
        }
    }
    adim(QStringLiteral("denetlendi"));

    // 3. A safety copy of the database as it is, kept until the step is complete.
    vtdosyasi::Baglanti canli;
    if (QFile::exists(canliYol)) {
        canli = vtdosyasi::ac(canliYol, anahtar, &neden);
        if (!canli)
            return vazgec(QStringLiteral("Programın veri tabanı açılamadı: ") + neden);
        if (!vtdosyasi::kopyala(canliYol, anahtar, QDir(calisma).filePath(kOnceki), &neden))
            return vazgec(QStringLiteral("Veri tabanının güvenlik kopyası alınamadı: ") + neden);
    }
    adim(QStringLiteral("guvenlikKopyasi"));

    // 4. The journal: the mark the database will carry once installed, and the files to move.
    Islem islem;
    islem.eskiIsaret = vtdosyasi::isaret(yedekVt.get());
    do
        islem.isaret = qint32(QRandomGenerator::global()->generate());
    while (islem.isaret == 0 || islem.isaret == islem.eskiIsaret);
    for (const QString &ad : alinacak)
        if (!veriTabani(ad) && !gunluk(ad))
            islem.dosyalar.append(ad);
    islem.dosyalar.sort();
    if (!vtdosyasi::isaretKoy(yedekVt.get(), islem.isaret, &neden) ||
        !islemYaz(QDir(calisma).filePath(kIslemDosyasi), islem, &neden))
        return vazgec(QStringLiteral("Geri yükleme hazırlanamadı: ") + neden);

    // 5. The other files into place, each replaced one kept aside.
    const QDir kok(programKlasoru), eski(QDir(calisma).filePath(kEski));
    Tasinanlar tasinanlar;
    auto geriAl = [&](const QString &sebep) {
        dosyalariGeriAl(calisma, programKlasoru, tasinanlar);
        return vazgec(sebep);
    };
    for (const QString &ad : islem.dosyalar) {
        const QString hedef = kok.filePath(ad);
        const bool vardi = QFileInfo::exists(hedef);
        if (vardi && (!eski.mkpath(QFileInfo(ad).path()) || !yeniden_adlandir(hedef, eski.filePath(ad))))
            return geriAl(QStringLiteral("Dosya yerine konamadı: ") + ad);
        if (vardi)
            tasinanlar.adlar.append(ad);
        if (!kok.mkpath(QFileInfo(ad).path()) || !yeniden_adlandir(yeni.filePath(ad), hedef))
            return geriAl(QStringLiteral("Dosya yerine konamadı: ") + ad);
        if (!vardi) {
            tasinanlar.adlar.append(ad);
            tasinanlar.yeniler.insert(ad);
        }
        adim(QStringLiteral("dosyaTasindi"));
    }

    // 6. The database, through SQLite into the open file, in one transaction.
    if (canli) {
        if (!vtdosyasi::aktar(yedekVt.get(), canli.get(), &neden,
                              [] { adim(QStringLiteral("veritabaniYaziliyor")); }))
            return geriAl(QStringLiteral("Veri tabanı geri yüklenemedi: ") + neden);
    } else {
        yedekVt.reset();
        if (!yeniden_adlandir(yeni.filePath(kVeriTabani), canliYol))
            return geriAl(QStringLiteral("Veri tabanı yerine konamadı."));
        if (QFile::exists(yeni.filePath(kVeriTabani + QStringLiteral("-wal"))))
            yeniden_adlandir(yeni.filePath(kVeriTabani + QStringLiteral("-wal")),
                             canliYol + QStringLiteral("-wal"));
        canli = vtdosyasi::ac(canliYol, anahtar, &neden);
        if (!canli)
            return hata(QStringLiteral("Veri tabanı açılamadı: ") + neden, arsiv);
    }
    adim(QStringLiteral("veritabaniKuruldu"));

    // 7. Complete: the mark taken off, the log merged, the report data file, the scratch folder.
    if (!vtdosyasi::saglam(canli.get(), &neden)) {
        // Never expected after the checks above: the safety copy puts the database back.
        vtdosyasi::Baglanti onceki = vtdosyasi::ac(QDir(calisma).filePath(kOnceki), anahtar, nullptr);
        if (onceki)
            vtdosyasi::aktar(onceki.get(), canli.get(), nullptr);
        return geriAl(QStringLiteral("Geri yüklenen veri tabanı denetimden geçmedi: ") + neden);
    }
    yedekVt.reset();
    if (!tamamla(canli.get(), islem, calisma, programKlasoru))
        atlananlar.append(kRaporVerisi);
    canli.reset();
    klasoruSil(calisma);
    // The program's own files and settings first: they are what the user may look for.
    std::stable_sort(atlananlar.begin(), atlananlar.end(), [](const QString &a, const QString &b) {
        auto programin = [](const QString &ad) {
            const QString uzanti = QFileInfo(ad).suffix();
            return !ad.contains(QLatin1Char('/')) && (uzanti.isEmpty() || uzanti == QLatin1String("ini"));
        };
        return programin(a) && !programin(b);
    });
    return Sonuc{true, {}, arsiv, atlananlar};
}

void artiklariTemizle(const QString &programKlasoru)
{
    // Only while no other till runs on the folder: the folders may be another till's work.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Yalniz);
    if (!kilit.alindi())
        return;
    const QDir kok(programKlasoru);
    const QStringList klasorler =
        kok.entryList({kGeriYuklemeOnEki + QLatin1Char('*'), kYedekOnEki + QLatin1Char('*')},
                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &ad : klasorler) {
        const QString calisma = kok.filePath(ad);
        if (ad.startsWith(kGeriYuklemeOnEki)) {
            if (const std::optional<Islem> islem = islemOku(QDir(calisma).filePath(kIslemDosyasi))) {
                // Which side of the database's commit the restore stopped on: the installed
                // database carries the journal's mark until the restore is complete.
                vtdosyasi::Baglanti canli =
                    vtdosyasi::ac(kok.filePath(kVeriTabani), settings::databasePassword(), nullptr);
                if (canli && vtdosyasi::isaret(canli.get()) == islem->isaret)
                    tamamla(canli.get(), *islem, calisma, programKlasoru);
                else
                    dosyalariGeriAl(calisma, programKlasoru, tasinanlariBul(calisma, islem->dosyalar));
            }
        }
        klasoruSil(calisma);
    }
}

void yarimArsivleriSil(const QString &programKlasoru, const QString &yedekKlasoru)
{
    if (yedekKlasoru.isEmpty())
        return;
    // An archive being written by another till's backup is unfinished too.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Yalniz);
    if (!kilit.alindi())
        return;
    const QDir klasor(yedekKlasoru);
    for (const QString &ad :
         klasor.entryList({QStringLiteral("VLQ7_*.zip.part")}, QDir::Files | QDir::Hidden))
        if (yarimArsiv(ad))
            QFile::remove(klasor.filePath(ad));
}

QString yedekYolunuOku()
{
    auto vb = VeriBaglanti::programVeritabani();
    if (vb->VeriTabaninaBaglan() != 0)
        return {};
    QString yol;
    if (vb->KayitDizisiOLUSTUR(QStringLiteral("select YedekYolu from Yedek_Adresi")) == 0 &&
        vb->Kayit_Sayisi() > 0)
        yol = vb->VeriOku(QStringLiteral("YedekYolu"));
    vb->KayitDizisiKAPAT();
    vb->BaglantiyiKes();
    return yol;
}

bool yedekYolunuKaydet(const QString &yol, QString *neden)
{
    auto vb = VeriBaglanti::programVeritabani();
    vb->VeriTabaninaBaglan();
    const bool yazildi =
        bagliMi(*vb, neden) &&
        satirYazildi(*vb, vb->SQL_KOMUT_ISLE(QStringLiteral("update Yedek_Adresi set YedekYolu = ?"), {yol}),
                     QStringLiteral("Yedek adresi kaydı bulunamadı."), neden);
    vb->BaglantiyiKes();
    return yazildi;
}

QString bayrakDosyasi()
{
    return programPath(QStringLiteral("yedek.oto"));
}

bool bayrakVar()
{
    return QFile::exists(bayrakDosyasi());
}

bool bayrakKoy()
{
    QFile bayrak(bayrakDosyasi());
    return bayrak.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool bayrakSil()
{
    return !bayrakVar() || QFile::remove(bayrakDosyasi());
}

} // namespace yedekleme
