// Every file the program writes, each through the writer that writes it: on a disk that fills up
// at the write, with the system's temporary folder full while the target's disk has room, over a
// read-only file of another user, and under a name of 250 bytes. Each write either is refused,
// saying why in Turkish, and leaves the file that was there with its bytes and its inode and
// nothing beside it, or puts the file there whole, as a reader this project did not write reads
// it back.

#include "cash/kasaraporkayit.h"
#include "common/settings.h"
#include "data/resimjpeg.h"
#include "data/sunucubaglantisi.h"
#include "platform/scripted.h"
#include "products/urunresmi.h"
#include "report/cizim.h"
#include "report/disaaktar.h"
#include "report/dizgi.h"
#include "report/raporcikti.h"
#include "tests/support/kucukdisk.h"
#include "tests/support/openpyxl.h"
#include "tests/support/raporsablonu.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace rapor;

namespace {

enum Durum {
    DoluDisk,           // the target's disk (64 KB) is full when the write comes
    DoluSistemGecicisi, // /tmp and TMPDIR (64 KB) are full, the target's disk has room
    BaskasininDosyasi,  // the file there belongs to another user, who alone may write it
    UzunAd,             // the target's name (a fixed name: its folder's) is 250 bytes long
};

// A name of 250 bytes, Turkish letters in it, with the extension given.
QString uzunAd(const QString &uzanti)
{
    const QByteArray son = uzanti.isEmpty() ? QByteArray() : "." + uzanti.toUtf8();
    const QByteArray parca = QStringLiteral("ŞUBAT AYI ÇİĞ SÜT ÖDEMELERİ ").toUtf8();
    QByteArray ad;
    while (ad.size() + parca.size() + son.size() <= 250)
        ad += parca;
    ad += QByteArray(250 - ad.size() - son.size(), '0');
    return QString::fromUtf8(ad + son);
}

// Where a row writes.
struct Yer
{
    QString klasor; // the row's own folder
    bool uzun = false;

    QString dosya(const QString &uzanti) const
    {
        return QDir(klasor).filePath(uzun ? uzunAd(uzanti) : QStringLiteral("dosya.") + uzanti);
    }
    QString programKlasoru() const
    {
        return QDir(klasor).filePath(uzun ? uzunAd({}) : QStringLiteral("program"));
    }
    // The temporary folder of a row that is not given one on a small disk.
    QString geciciKlasor() const
    {
        return QDir(klasor).filePath(uzun ? uzunAd(QStringLiteral("tmp")) : QStringLiteral("gecici"));
    }
    QString sablon() const { return QDir(klasor).filePath(QStringLiteral("liste.fr3")); }
};

// What a reader that is not this project's says of a file: empty when it read it whole, with
// everything it was to find there.
using Okuyucu = std::function<QString(const QString &yol)>;

QString pythonOkur(const QString &tur, const QString &yol, const QStringList &bulunacak,
                   const QStringList &bulunmayacak = {})
{
    const ProgramCiktisi c =
        programinCiktisi(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DOSYA_OKU), tur, yol});
    if (!c.basarili())
        return QStringLiteral("python3 could not read it as %1").arg(tur);
    const QStringList satirlar = c.cikti.split(QLatin1Char('\n'));
    for (const QString &b : bulunacak)
        if (!satirlar.contains(b) && !c.cikti.contains(b))
            return QStringLiteral("missing: ") + b + QStringLiteral("\n") + c.cikti;
    for (const QString &b : bulunmayacak)
        if (satirlar.contains(b))
            return QStringLiteral("still there: ") + b;
    return {};
}

QString resimOkur(const QString &yol, const QSize &boyut)
{
    QImageReader okuyucu(yol);
    okuyucu.setDecideFormatFromContent(true);
    const QImage resim = okuyucu.read();
    if (resim.isNull())
        return QStringLiteral("Qt's image reader: ") + okuyucu.errorString();
    return resim.size() == boyut ? QString() : QStringLiteral("a picture of another size");
}

const QStringList ListeMetinleri{QStringLiteral("ÜRÜN LİSTESİ"), QStringLiteral("ÜRÜN 1"),
                                 QStringLiteral("ÜRÜN 80"), QStringLiteral("8690000000080")};

// The product list every export writes: two pages.
Rapor listeSablonu()
{
    Rapor r;
    r.ad = QStringLiteral("urunler");
    Sayfa s;
    using raporsablonu::memo;
    Band baslik{BandTuru::RaporBasligi, QStringLiteral("ReportTitle1"), 15, {}, {}};
    baslik.nesneler << memo(QStringLiteral("Memo10"), {0, 0, 190, 10}, QStringLiteral("ÜRÜN LİSTESİ"));
    Band veri{BandTuru::AnaVeri, QStringLiteral("MasterData1"), 6, {}, {}};
    veri.nesneler << memo(QStringLiteral("Memo1"), {0, 0, 40, 6}, QStringLiteral("[TABLO.\"S1\"]"))
                  << memo(QStringLiteral("Memo2"), {40, 0, 110, 6}, QStringLiteral("[TABLO.\"S2\"]"));
    s.bandlar << baslik << veri;
    r.sayfalar << s;
    return r;
}

HazirRapor liste()
{
    VeriKumesi v;
    v.alanlar = QStringList{QStringLiteral("S1"), QStringLiteral("S2")};
    for (int i = 1; i <= 80; ++i)
        v.satirlar << QStringList{QString::number(8690000000000LL + i), QStringLiteral("ÜRÜN %1").arg(i)};
    Rapor r = listeSablonu();
    Band &b = r.sayfalar[0].bandlar[1];
    b.veriKumesi = QStringLiteral("TABLO");
    return diz(r, {{QStringLiteral("TABLO"), v}});
}

QImage resim(const QSize &boyut)
{
    QImage r(boyut, QImage::Format_RGB32);
    r.fill(QColor(20, 140, 60));
    return r;
}

// One writer of the program and how a row drives it.
struct Yazici
{
    const char *ad;
    // The file the write replaces (or, for a writer that makes a file of its own each time, a
    // file of the same kind it leaves alone), and what it held.
    std::function<QString(const Yer &)> hedef;
    QByteArray eski;
    // The write: false with the user's reason in *hata; *yazilan names the file written.
    std::function<bool(const Yer &, QString *hata, QString *yazilan)> yaz;
    Okuyucu oku;
    bool geciciKlasorde = false; // writes into the user's temporary folder
    bool kendiDosyasi = false;   // writes a new file of its own, never over another
};

const QByteArray EskiIni =
    "; Velostra\n[Veritabani]\nSifre=5172046391\n\n[Kurulum]\nSuperAdminSifresi=908172\n"
    "IlkKullanici=TEST-1\n";

bool raporCiktisi(const Yer &yer, bool onizleme, QString *hata, QString *yazilan)
{
    Fr_raport_module m;
    if (!m.RaporSablonuYukle(yer.sablon())) {
        *hata = QStringLiteral("the template did not load: ") + m.sonHata();
        return false;
    }
    m.MemoyaYaz(QStringLiteral("Memo10"), QStringLiteral("ÜRÜN LİSTESİ"));
    const bool bitti = onizleme ? m.RaporuOnizle(nullptr, false) : m.RaporuYazdir(nullptr, false);
    *hata = m.sonHata();
    *yazilan = m.sonRaporDosyasi();
    // A direct print prints when its report file cannot be kept: that file's fate is the error.
    return bitti && hata->isEmpty() && !yazilan->isEmpty();
}

const QVector<Yazici> &yazicilar()
{
    static const QVector<Yazici> hepsi{
        {"velostra.ini (a set-up password leaves it)",
         [](const Yer &y) { return QDir(y.programKlasoru()).filePath(QStringLiteral("velostra.ini")); },
         EskiIni,
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = QDir(y.programKlasoru()).filePath(QStringLiteral("velostra.ini"));
             *hata = settings::forgetDefaultSuperAdminPassword();
             return hata->isEmpty();
         },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("ini"), yol,
                               {QStringLiteral("Veritabani/Sifre=5172046391"),
                                QStringLiteral("Kurulum/IlkKullanici=TEST-1")},
                               {QStringLiteral("Kurulum/SuperAdminSifresi=908172")});
         }},
        {"odbcinst.ini",
         [](const Yer &y) { return QDir(y.programKlasoru()).filePath(QStringLiteral("odbcinst.ini")); },
         "[ODBC]\nTrace=Yes\n",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = QDir(y.programKlasoru()).filePath(QStringLiteral("odbcinst.ini"));
             return sunucu::surucuTanimlariniYaz(y.programKlasoru(), hata);
         },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("ini"), yol,
                               {QStringLiteral("ODBC/Trace=No"), QStringLiteral("ODBC/Pooling=No"),
                                QStringLiteral("/Threading=0")});
         }},
        {"a product's picture",
         [](const Yer &y) {
             return QDir(y.programKlasoru())
                 .filePath(QStringLiteral("UrunResim/") +
                           (y.uzun ? uzunAd(QStringLiteral("jpg")) : QStringLiteral("8690000000012.jpg")));
         },
         "eski resim",
         [](const Yer &y, QString *hata, QString *yazilan) {
             const QString barkod =
                 y.uzun ? uzunAd(QStringLiteral("jpg")).chopped(4) : QStringLiteral("8690000000012");
             *yazilan = urunResmiYolu(barkod);
             return urunResmiKaydet(barkod, resim({64, 48}), hata);
         },
         [](const QString &yol) -> QString {
             return resimOkur(yol, {64, 48});
         }},
        {"the till's background picture", [](const Yer &y) { return y.dosya(QStringLiteral("jpg")); },
         "eski resim",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("jpg"));
             return ResmiJpegKaydet(resim({320, 200}), *yazilan, 80, hata);
         },
         [](const QString &yol) -> QString {
             return resimOkur(yol, {320, 200});
         }},
        {"a report template", [](const Yer &y) { return y.dosya(QStringLiteral("fr3")); }, "<eski/>",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("fr3"));
             return listeSablonu().kaydet(*yazilan, hata);
         },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("xml"), yol,
                               {QStringLiteral("ÜRÜN LİSTESİ"), QStringLiteral("Memo2")});
         }},
        {"the PDF export", [](const Yer &y) { return y.dosya(QStringLiteral("pdf")); }, "eski pdf",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("pdf"));
             return pdfYaz(liste(), *yazilan, 0, -1, {}, hata);
         },
         [](const QString &yol) -> QString {
             const ProgramCiktisi c =
                 programinCiktisi(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")});
             for (const QString &b : ListeMetinleri)
                 if (!c.basarili() || !c.cikti.contains(b))
                     return QStringLiteral("pdftotext did not find ") + b;
             return QString();
         }},
        {"the JPEG export", [](const Yer &y) { return y.dosya(QStringLiteral("jpg")); }, "eski resim",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("jpg"));
             return jpegYaz(liste(), *yazilan, {}, 0, -1, nullptr, hata);
         },
         [](const QString &yol) -> QString {
             for (const QString &sayfa : jpegDosyaAdlari(yol, 2))
                 if (const QString s = resimOkur(sayfa, {qRound(210 * 96 / 25.4), qRound(297 * 96 / 25.4)});
                     !s.isEmpty())
                     return sayfa + QStringLiteral(": ") + s;
             return QString();
         }},
        {"the text export", [](const Yer &y) { return y.dosya(QStringLiteral("txt")); }, "eski metin",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("txt"));
             return metinYaz(liste(), *yazilan, {}, 0, -1, hata);
         },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("metin"), yol, ListeMetinleri);
         }},
        {"the HTML export", [](const Yer &y) { return y.dosya(QStringLiteral("html")); }, "eski sayfa",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("html"));
             return htmlYaz(liste(), *yazilan, {}, 0, -1, hata);
         },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("html"), yol,
                               ListeMetinleri + QStringList{QStringLiteral("SON")});
         }},
        {"the previewer's Excel export", [](const Yer &y) { return y.dosya(QStringLiteral("xlsx")); },
         "eski kitap",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("xlsx"));
             return excelYaz(liste(), *yazilan, {}, 0, -1, hata);
         },
         [](const QString &yol) -> QString {
             const OpenpyxlOkunan kitap = openpyxlOku(yol);
             if (!kitap.hata.isEmpty())
                 return QStringLiteral("openpyxl: ") + kitap.hata;
             QStringList hucreler;
             for (const auto &[tur, deger] : std::as_const(kitap.hucreler))
                 hucreler << deger;
             for (const QString &b : ListeMetinleri)
                 if (!hucreler.contains(b))
                     return QStringLiteral("openpyxl did not find ") + b;
             return QString();
         }},
        {"the best sellers' workbook", [](const Yer &y) { return y.dosya(QStringLiteral("xlsx")); },
         "eski kitap",
         [](const Yer &y, QString *hata, QString *yazilan) {
             *yazilan = y.dosya(QStringLiteral("xlsx"));
             QVector<QStringList> satirlar;
             for (int i = 1; i <= 40; ++i)
                 satirlar << QStringList{QString::number(8690000000000LL + i),
                                         QStringLiteral("ÇİĞ SÜT %1").arg(i), QString::number(100 - i)};
             return kasarapor::calismaKitabiYaz(
                 *yazilan, {QStringLiteral("BARKOD"), QStringLiteral("ÜRÜN"), QStringLiteral("SATIŞ")},
                 satirlar, {2}, hata);
         },
         [](const QString &yol) -> QString {
             const OpenpyxlOkunan kitap = openpyxlOku(yol);
             if (!kitap.hata.isEmpty())
                 return QStringLiteral("openpyxl: ") + kitap.hata;
             if (kitap.hucreler.value(QStringLiteral("B41")).second != QStringLiteral("ÇİĞ SÜT 40") ||
                 kitap.hucreler.value(QStringLiteral("C2")) !=
                     std::pair(QStringLiteral("n"), QStringLiteral("99")))
                 return QStringLiteral("openpyxl read other cells");
             return QString();
         }},
        {"a direct print's report file",
         [](const Yer &) {
             return QDir(Fr_raport_module::raporKlasoru()).filePath(QStringLiteral("yazdirilan.fr3"));
         },
         "<eski/>",
         [](const Yer &y, QString *hata, QString *yazilan) { return raporCiktisi(y, false, hata, yazilan); },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("xml"), yol, {QStringLiteral("ÜRÜN LİSTESİ")});
         },
         true},
        {"a preview's report file",
         [](const Yer &) {
             return QDir(Fr_raport_module::raporKlasoru()).filePath(QStringLiteral("rapor-ESKI01.fr3"));
         },
         "<eski/>",
         [](const Yer &y, QString *hata, QString *yazilan) { return raporCiktisi(y, true, hata, yazilan); },
         [](const QString &yol) -> QString {
             return pythonOkur(QStringLiteral("xml"), yol, {QStringLiteral("ÜRÜN LİSTESİ")});
         },
         true, true},
    };
    return hepsi;
}

// A file as sha1sum and stat see it.
QString iz(const QString &yol)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(yol).constData(), &st) != 0)
        return QStringLiteral("%1: none").arg(yol);
    const SurecSonucu s = programiCalistir(QStringLiteral("sha1sum"), {yol});
    return QStringLiteral("%1: inode %2 mode %3 owner %4 %5")
        .arg(yol)
        .arg(st.st_ino)
        .arg(st.st_mode, 0, 8)
        .arg(st.st_uid)
        .arg(QString::fromUtf8(s.cikti.left(40)));
}

// Every entry of a folder, as iz() sees it.
QStringList izler(const QString &klasor)
{
    QStringList sonuc;
    const QDir d(klasor);
    for (const QString &ad :
         d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        sonuc << iz(d.filePath(ad));
    return sonuc;
}

// The environment variable set for the life of the object, and given back after.
class OrtamKapsami
{
public:
    OrtamKapsami(const char *ad, const QString &deger) : m_ad(ad), m_vardi(qEnvironmentVariableIsSet(ad))
    {
        m_eski = qgetenv(ad);
        qputenv(ad, QFile::encodeName(deger));
    }
    ~OrtamKapsami()
    {
        if (m_vardi)
            qputenv(m_ad, m_eski);
        else
            qunsetenv(m_ad);
    }

private:
    const char *m_ad;
    bool m_vardi;
    QByteArray m_eski;
};

} // namespace

class TestDosyaYazicilari : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void herYazici_data();
    void herYazici();

private:
    std::optional<platform::ScriptedScope> m_platform;
};

void TestDosyaYazicilari::init()
{
    m_platform.emplace();
}

void TestDosyaYazicilari::cleanup()
{
    m_platform.reset();
}

void TestDosyaYazicilari::herYazici_data()
{
    QTest::addColumn<int>("yazici");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("neden"); // the reason of a refusal; empty: written whole
    const QString dolu = QStringLiteral("DİSK DOLU");
    const QString izinsiz = QStringLiteral("YAZMA İZNİ YOK");
    for (qsizetype i = 0; i < yazicilar().size(); ++i) {
        const Yazici &y = yazicilar().at(i);
        QTest::addRow("%s, a full disk", y.ad) << int(i) << int(DoluDisk) << dolu;
        // Only a file that goes to the temporary folder needs room there.
        QTest::addRow("%s, the system's temporary folder full", y.ad)
            << int(i) << int(DoluSistemGecicisi) << (y.geciciKlasorde ? dolu : QString());
        // A writer of files of its own leaves the other user's file alone and writes its own.
        QTest::addRow("%s, over another user's read-only file", y.ad)
            << int(i) << int(BaskasininDosyasi) << (y.kendiDosyasi ? QString() : izinsiz);
        QTest::addRow("%s, a name of 250 bytes", y.ad) << int(i) << int(UzunAd) << QString();
    }
}

void TestDosyaYazicilari::herYazici()
{
    QFETCH(int, yazici);
    QFETCH(int, durum);
    QFETCH(QString, neden);
    const bool kucukDiskte = durum == DoluDisk || durum == DoluSistemGecicisi;
    if (kucukDiskte && !kucukdisk::icinde()) {
        kucukdisk::calistir(durum == DoluDisk ? kucukdisk::Yer::GeciciKlasor : kucukdisk::Yer::SistemGecicisi,
                            QStringLiteral("64k"));
        return;
    }
    const Yazici &y = yazicilar().at(yazici);

    // The row's folder: on the small disk, unless that is the system's temporary folder.
    const QTemporaryDir klasor((durum == DoluSistemGecicisi ? kucukdisk::genisKlasor() : QDir::tempPath()) +
                               QStringLiteral("/yazici-XXXXXX"));
    QVERIFY(klasor.isValid());
    Yer yer{klasor.path(), durum == UzunAd};
    QCOMPARE(QFile::encodeName(uzunAd(QStringLiteral("xlsx"))).size(), 250);
    QVERIFY(QDir().mkpath(yer.programKlasoru()) && QDir().mkpath(yer.geciciKlasor()));
    const OrtamKapsami program("VELOSTRA_HOME", yer.programKlasoru());
    std::optional<OrtamKapsami> gecici;
    if (!kucukDiskte)
        gecici.emplace("TMPDIR", yer.geciciKlasor());
    (*m_platform)->printFolder = kucukDiskte ? kucukdisk::genisKlasor() : klasor.path();
    QVERIFY(listeSablonu().kaydet(yer.sablon()));

    // The file there.
    const QString hedef = y.hedef(yer);
    QVERIFY(QDir().mkpath(QFileInfo(hedef).absolutePath()));
    {
        QFile eski(hedef);
        QVERIFY(eski.open(QIODevice::WriteOnly) && eski.write(y.eski) == y.eski.size());
    }
    if (durum == BaskasininDosyasi) {
        // Another user's, readable by all: as root, one that belongs to another user; otherwise
        // one of the user's own that he may not write.
        const QByteArray ad = QFile::encodeName(hedef);
        if (::geteuid() == 0)
            QVERIFY(::chown(ad.constData(), 4242, 4242) == 0 && ::chmod(ad.constData(), 0644) == 0);
        else
            QVERIFY(::chmod(ad.constData(), 0444) == 0);
    }
    const QString eskiIz = iz(hedef);
    const QStringList once = izler(QFileInfo(hedef).absolutePath());

    // The disk filled, and the write.
    const QString dolgu = QDir::temp().filePath(QStringLiteral("dolgu"));
    if (kucukDiskte)
        QVERIFY(kucukdisk::doldur(dolgu, 0));
    QString hata, yazilan;
    bool yazildi = false;
    {
        std::optional<YetkisizKapsami> yetkisiz;
        if (durum == BaskasininDosyasi) {
            yetkisiz.emplace();
            QVERIFY(yetkisiz->etkin());
        }
        yazildi = y.yaz(yer, &hata, &yazilan);
    }
    QFile::remove(dolgu);

    if (!neden.isEmpty()) {
        QVERIFY2(!yazildi, qPrintable(yazilan));
        QVERIFY2(hata.contains(neden), qPrintable(hata));
        // The file there keeps its bytes and its inode, and nothing was left beside it.
        QCOMPARE(iz(hedef), eskiIz);
        QCOMPARE(izler(QFileInfo(hedef).absolutePath()), once);
        return;
    }
    QVERIFY2(yazildi, qPrintable(hata));
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    if (y.kendiDosyasi)
        QCOMPARE(iz(hedef), eskiIz);
    else
        QCOMPARE(yazilan, hedef);
    const QString okunan = y.oku(yazilan);
    QVERIFY2(okunan.isEmpty(), qPrintable(okunan));
}

QTEST_MAIN(TestDosyaYazicilari)
#include "tst_dosyayazicilari.moc"
