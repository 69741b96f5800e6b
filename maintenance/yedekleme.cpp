// Taking a backup: the files of the program folder, its databases copied through the engine, packed
// into an unfinished archive that takes the archive's name once whole; and how far it has got.

#include "maintenance/yedekleme.h"

#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/vtdosyasi.h"
#include "maintenance/islemgunlugu.h"
#include "maintenance/yedekleme_ic.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace yedekleme {

namespace {

constexpr qint64 kParca = 64 * 1024;

bool kalinti(const QString &goreliYol)
{
    const QString ilk = goreliYol.section(QLatin1Char('/'), 0, 0);
    return ilk.startsWith(kGeriYuklemeOnEki) || ilk.startsWith(kYedekOnEki);
}

} // namespace

bool kopyala(QIODevice &kaynak, QIODevice &hedef, bool *okumaHatasi,
             const std::function<void(qint64)> &okundu)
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
        if (okundu)
            okundu(okunan);
    }
}

bool veriTabaniVar(const QString &arsiv)
{
    ziparsivi::Okuyucu zip(arsiv);
    return zip.ac() && zip.girdiBul(kVeriTabani) && !zip.hataVar();
}

namespace {

// The files of the folder, sub-folders included, as absolute paths, without the ones skipped:
// every archive of a backup, finished or not, the folder's lock file, logs and leftovers. A
// backup folder chosen inside the program folder (UrunResim, say) leaves nothing else out. Only
// regular files: a pipe or a device would block the backup or never end.
QStringList dosyalar(const QString &klasor)
{
    const QDir kok(klasor);
    QStringList liste;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo bilgi(it.next());
        const QString yol = bilgi.absoluteFilePath();
        const QString ad = kok.relativeFilePath(yol);
        const QString dosyaAdi = bilgi.fileName();
        if (kalinti(ad) || gunluk(ad) || yarimArsiv(dosyaAdi) || eskiArsiv(dosyaAdi) ||
            ad == klasorkilidi::KilitDosyasi || ad == islemgunlugu::SonGeriYukleme)
            continue;
        liste.append(yol);
    }
    liste.sort();
    return liste;
}

// Why the folders cannot be backed up ("" when they can).
QString yedeklenemez(const QString &programKlasoru, const QString &hedefKlasor)
{
    if (programKlasoru.isEmpty() || !QFileInfo(programKlasoru).isDir())
        return QStringLiteral("Program klasörü bulunamadı.");
    if (hedefKlasor.isEmpty() || !QFileInfo(hedefKlasor).isDir())
        return QStringLiteral("Yedeklerin kopyalanacağı klasör yok: ") + hedefKlasor;
    return {};
}

// How much of a backup is done, told as a percentage when it changes: the bytes of the databases
// copied and of the files packed, of all there are to copy and pack.
class Ilerleme
{
public:
    explicit Ilerleme(const std::function<void(int)> &yuzde) : m_yuzde(yuzde) {}
    void toplamaEkle(qint64 bayt) { m_toplam += std::max<qint64>(bayt, 0); }
    void ekle(qint64 bayt)
    {
        m_yapilan += bayt;
        goster();
    }
    // yapilan of toplam done of a piece of bayt bytes (a database being copied); the whole piece
    // counts once yapilan reaches toplam.
    void parca(qint64 bayt, qint64 yapilan, qint64 toplam)
    {
        m_kismi = toplam > 0 ? bayt * yapilan / toplam : 0;
        goster();
        if (yapilan >= toplam) {
            m_yapilan += bayt;
            m_kismi = 0;
        }
    }

private:
    void goster()
    {
        if (!m_yuzde || m_toplam <= 0)
            return;
        // 100 only once the archive has its name.
        const int yuzde = int(std::min<qint64>(99, (m_yapilan + m_kismi) * 100 / m_toplam));
        if (yuzde != m_gosterilen)
            m_yuzde(m_gosterilen = yuzde);
    }

    std::function<void(int)> m_yuzde;
    qint64 m_toplam = 0;
    qint64 m_yapilan = 0;
    qint64 m_kismi = 0;
    int m_gosterilen = -1;
};

// The backup once the folder is held, on whatever thread: the folder's lock is the caller's, the
// password is given, and what it shares with the windows' thread (the keys vtdosyasi derived) is
// guarded there.
Sonuc yedekAl(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an,
              const QString &parola, const std::function<void(int)> &yuzde);

} // namespace

Sonuc yedekle(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an)
{
    if (const QString neden = yedeklenemez(programKlasoru, hedefKlasor); !neden.isEmpty())
        return hata(neden);
    // Beside other tills, never during another's restore or compaction; the clean-up of a till
    // starting meanwhile leaves the backup's snapshot alone.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Ortak);
    if (!kilit.alindi())
        return hata(kilit.dosyaYok() ? kilit.sorun() : kBakimSuruyor);
    return yedekAl(programKlasoru, hedefKlasor, an, settings::databasePassword(), {});
}

Sonuc yedekleBeklerken(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an,
                       const std::function<void(int yuzde)> &yuzde,
                       const std::function<void(const Sonuc &sonuc)> &bitince)
{
    if (const QString neden = yedeklenemez(programKlasoru, hedefKlasor); !neden.isEmpty())
        return hata(neden);
    // The folder's lock is the process's, kept on this thread as every other of its holds.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Ortak);
    if (!kilit.alindi())
        return hata(kilit.dosyaYok() ? kilit.sorun() : kBakimSuruyor);
    const QString parola = settings::databasePassword();

    // The work's thread only stores how far it has got; this thread shows it.
    std::atomic<int> yapilan{0};
    Sonuc sonuc;
    std::unique_ptr<QThread> is(QThread::create(
        [&] { sonuc = yedekAl(programKlasoru, hedefKlasor, an, parola, [&](int y) { yapilan.store(y); }); }));
    QEventLoop dongu;
    int gosterilen = -1;
    const auto goster = [&] {
        const int y = yapilan.load();
        if (y != gosterilen && yuzde)
            yuzde(gosterilen = y);
    };
    QTimer saat;
    saat.setInterval(100);
    QObject::connect(&saat, &QTimer::timeout, goster);
    // The end is told where it is seen, also inside a box's event loop opened meanwhile, which
    // would otherwise have to close before this one could.
    bool bitti = false;
    const auto bitir = [&] {
        if (bitti)
            return;
        bitti = true;
        is->wait();
        saat.stop();
        goster();
        if (bitince)
            bitince(sonuc);
    };
    QObject::connect(is.get(), &QThread::finished, &dongu, [&] {
        bitir();
        dongu.quit();
    });
    goster();
    saat.start();
    is->start();
    dongu.exec();
    bitir();
    return sonuc;
}

namespace {

Sonuc yedekAl(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an,
              const QString &parola, const std::function<void(int)> &yuzde)
{
    Ilerleme ilerleme(yuzde);
    const QString arsiv = QFileInfo(QDir(hedefKlasor).filePath(arsivAdi(an))).absoluteFilePath();
    const QStringList liste = dosyalar(programKlasoru);
    if (std::none_of(liste.cbegin(), liste.cend(), [&](const QString &yol) {
            return QDir(programKlasoru).relativeFilePath(yol) == kVeriTabani;
        }))
        return hata(QStringLiteral("Program klasöründe veri tabanı (data.pvx) yok; yedek alınmadı."), arsiv);

    // The databases are copied through SQLite first: the copy holds what their logs hold, and
    // their files are never opened by anything else while the windows' connections are open.
    QTemporaryDir anlik(QDir(programKlasoru).filePath(kYedekOnEki + QStringLiteral("XXXXXX")));
    if (!anlik.isValid())
        return hata(QStringLiteral("Program klasörüne yazılamıyor."), arsiv);
    const QDir kok(programKlasoru);
    // Every file is packed; the databases are copied first.
    for (const QString &dosya : liste) {
        const qint64 boy = QFileInfo(dosya).size();
        ilerleme.toplamaEkle(veriTabani(kok.relativeFilePath(dosya)) ? 2 * boy : boy);
    }
    QStringList kaynaklar;
    for (const QString &dosya : liste) {
        const QString ad = kok.relativeFilePath(dosya);
        if (!veriTabani(ad)) {
            kaynaklar.append(dosya);
            continue;
        }
        const QString kopya = QDir(anlik.path()).filePath(ad);
        QString neden;
        const qint64 boy = QFileInfo(dosya).size();
        if (vtdosyasi::kopyala(dosya, ad == kVeriTabani ? parola : QString(), kopya, &neden,
                               [&](qint64 yapilan, qint64 toplam) { ilerleme.parca(boy, yapilan, toplam); }))
            kaynaklar.append(kopya);
        else if (ad == kVeriTabani)
            return hata(QStringLiteral("Veri tabanının kopyası alınamadı: ") + neden, arsiv);
        // The report data file is remade by every report: one that cannot be read stays out.
    }

    YarimArsiv parca(programKlasoru, arsiv);
    if (!parca.acildi())
        return hata(QStringLiteral("Yedek dosyası oluşturulamadı: ") + QDir::toNativeSeparators(arsiv) +
                        QStringLiteral("\nTeknik bilgi: ") + parca.neden(),
                    arsiv);
    QString neden;
    ziparsivi::Yazici zip(parca.tanimlayici());
    if (!zip.ac()) {
        parca.sil();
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
        const bool kopyalandi = kopyala(kaynak, girdi, nullptr, [&](qint64 bayt) { ilerleme.ekle(bayt); });
        girdi.close();
        if (!kopyalandi || girdi.hataVar()) {
            neden = QStringLiteral("Yedek dosyasına yazılamadı: ") + ad;
            break;
        }
    }
    if (!zip.kapat() && neden.isEmpty())
        neden = QStringLiteral("Yedek dosyası tamamlanamadı: ") + QDir::toNativeSeparators(arsiv);
    // An archive without the database is no backup.
    if (neden.isEmpty() && !veriTabaniVar(parca.acikYol()))
        neden = QStringLiteral("Yedek dosyasına veri tabanı (data.pvx) girmedi; yedek alınmadı.");
    // On the disk whole before it takes its name, and the name on the disk before success is told.
    QString ad;
    if (neden.isEmpty() && !bagsizdosya::esitle(parca.tanimlayici()))
        neden = QStringLiteral("Yedek dosyası yazılamadı: ") + QDir::toNativeSeparators(arsiv);
    if (neden.isEmpty() && (ad = parca.adlandir(&neden)).isEmpty())
        neden = QStringLiteral("Yedek dosyası yazılamadı: ") + QDir::toNativeSeparators(arsiv) +
                QStringLiteral("\nTeknik bilgi: ") + neden;
    if (!neden.isEmpty()) {
        parca.sil();
        return hata(neden, arsiv);
    }
    if (yuzde)
        yuzde(100);
    return Sonuc{true, {}, ad, {}};
}

} // namespace

} // namespace yedekleme
