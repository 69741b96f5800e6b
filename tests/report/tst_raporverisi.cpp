// The printouts when the report data file FRData.mdb is missing, read-only, a folder or damaged.
// The file is scratch: missing or damaged, it is made anew and the printout holds every row (read
// back by pdftotext from the printed or previewed page, by zbar from the labels, and by SQL from
// the new file); when it cannot be written, a box names the reason and nothing is printed or
// previewed. The sale itself is always stored.

#include "cash/kasaraporu.h"
#include "customers/dokum.h"
#include "customers/satirmodeli.h"
#include "platform/scripted.h"
#include "products/urunciktilari.h"
#include "report/cizim.h"
#include "reports/satis_rapor.h"
#include "reports/satislistesimodeli.h"
#include "tests/reports/satisfikstur.h"
#include "tests/support/barkodokuyucu.h"
#include "tests/support/ornekler.h"
#include "tests/support/penceretesti.h"
#include "tests/support/rapordokum.h"
#include "tests/support/saltokunur.h"
#include "till/anaform.h"
#include "till/odemepaneli.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <optional>

#include <sqlite3.h>

namespace {

const QString Dosya = QStringLiteral("FRData.mdb");

// The first column of the first row of a query on a database file, read past the program ("" on
// failure).
QString sorgu(const QString &dosya, const char *sql)
{
    sqlite3 *db = nullptr;
    QString sonuc;
    if (sqlite3_open_v2(QFile::encodeName(dosya).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            sonuc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return sonuc;
}

// The products of the product list and the labels: an EAN-13 and an EAN-8.
QVector<urunkarti::ListeSatiri> urunler()
{
    QVector<urunkarti::ListeSatiri> u(2);
    u[0].barkod = QStringLiteral("8690000000012");
    u[0].uruncinsi = QStringLiteral("ÇAY 500 GR");
    u[0].satfiyat = QStringLiteral("52,75");
    u[1].barkod = QStringLiteral("96385074");
    u[1].uruncinsi = QStringLiteral("KALEM");
    u[1].satfiyat = QStringLiteral("7,50");
    return u;
}

// A data file that was in use: a large table, its pages merged into the file.
bool doluDosya(const QString &dosya)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(dosya).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK;
    ok = ok && sqlite3_exec(db,
                            "DROP TABLE IF EXISTS TABLO_GLR; CREATE TABLE TABLO_GLR (S1 TEXT, S2 TEXT);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO TABLO_GLR SELECT i, printf('%.300c', 'X') FROM n;"
                            "PRAGMA wal_checkpoint(TRUNCATE);",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

} // namespace

class TestRaporVerisi : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ciktilar_data();
    void ciktilar();

private:
    // Puts the data file into the state; false when it could not.
    bool durumuKur(const QString &durum);
    // Each printout as its window or caller makes it; the texts and barcodes it put on paper
    // (empty when nothing was printed or previewed).
    struct Basilan
    {
        QString metin;
        QStringList barkodlar;
        int satirSayisi = 0; // rows of the report table
    };
    Basilan fis();
    Basilan urunListesi();
    Basilan etiketler();
    Basilan musteriDokumu();
    Basilan satisRaporu();
    Basilan kasaDurumu();
    Basilan onizlenen(bool barkodlar = false);

    QTemporaryDir m_yazdirma;
    std::optional<SaltOkunurDosya> m_saltOkunur; // the data file made read-only
};

void TestRaporVerisi::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->printFolder = m_yazdirma.path();
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 3, 10), QTime(15, 0));
}

void TestRaporVerisi::cleanup()
{
    // A folder or a read-only file in its place goes, so the test folder can be removed.
    const QString yol = m_folder->file(Dosya);
    m_saltOkunur.reset();
    QDir(yol).removeRecursively();
    PencereTesti::cleanup();
}

bool TestRaporVerisi::durumuKur(const QString &durum)
{
    const QString yol = m_folder->file(Dosya);
    if (durum == QLatin1String("yok")) {
        QFile::remove(yol);
    } else if (durum == QLatin1String("salt okunur")) {
        return m_saltOkunur.emplace(yol).yapildi();
    } else if (durum == QStringLiteral("klasör")) {
        QFile::remove(yol);
        QDir().mkpath(yol + QStringLiteral("/icinde"));
    } else if (durum == QStringLiteral("çöp")) {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QRandomGenerator uretec(46);
        QByteArray cop(16384, Qt::Uninitialized);
        for (char &c : cop)
            c = char(uretec.bounded(256));
        f.write(cop);
    } else if (durum == QLatin1String("kesik")) {
        if (!doluDosya(yol))
            return false;
        const qint64 boy = QFileInfo(yol).size();
        if (boy < 100000 || !QFile::resize(yol, boy / 2))
            return false;
    } else if (durum == QStringLiteral("boş")) {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
    }
    return true;
}

TestRaporVerisi::Basilan TestRaporVerisi::onizlenen(bool barkodlar)
{
    Basilan b;
    if ((*m_platform)->started.isEmpty())
        return b;
    const rapor::HazirRapor r = testrapor::onizlenen(**m_platform, *m_folder);
    const QString pdf = m_folder->file(QStringLiteral("onizlenen.pdf"));
    if (!rapor::pdfYaz(r, pdf))
        return b;
    b.metin = pdfText(pdf);
    if (barkodlar)
        for (const rapor::HazirSayfa &s : r.sayfalar)
            b.barkodlar << testbarkod::oku(rapor::sayfaResmi(s, 300));
    return b;
}

TestRaporVerisi::Basilan TestRaporVerisi::fis()
{
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"));
    m_folder->addProduct(QStringLiteral("8690002"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    anaform f;
    f.HaklariUygula(Haklar::tumu());
    f.kasamizlbl->setText(QStringLiteral("TEST-1"));
    f.setFirma(ornekFirma());
    f.resize(1280, 760);
    f.show();
    QApplication::setActiveWindow(&f);
    [&] { QVERIFY(QTest::qWaitForWindowActive(&f)); }();
    for (const char *kod : {"8690001", "8690002"}) {
        f.Text1->setFocus();
        QTest::keyClicks(f.Text1, QString::fromLatin1(kod));
        QTest::keyClick(f.Text1, Qt::Key_Return);
    }
    QTest::keyClick(f.Text1, Qt::Key_F5);
    f.odemepanel->DokumAl->setChecked(true);
    QTest::keyClick(f.Text1, Qt::Key_F12);
    QTest::keyClick(f.Text1, Qt::Key_F4);
    // The sale is stored whatever became of its receipt.
    [&] {
        QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(uruncinsi, '|') FROM KAYITLAR")),
                 QStringLiteral("ÇAY 500 G|BEYAZ PEYNİR"));
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("1"));
        QVERIFY(f.sepet().bos());
    }();
    Basilan b;
    b.satirSayisi = 2;
    if (!(*m_platform)->printed.isEmpty())
        b.metin = pdfText((*m_platform)->printed.last());
    return b;
}

TestRaporVerisi::Basilan TestRaporVerisi::urunListesi()
{
    urunkarti::urunListesiniOnizle(nullptr, urunler(), {}, QStringLiteral("KÖŞE BAKKAL"));
    Basilan b = onizlenen();
    b.satirSayisi = 2;
    return b;
}

TestRaporVerisi::Basilan TestRaporVerisi::etiketler()
{
    urunkarti::etiketleriOnizle(nullptr, urunler(), QStringLiteral("KÖŞE BAKKAL"));
    Basilan b = onizlenen(true);
    b.satirSayisi = 2;
    return b;
}

TestRaporVerisi::Basilan TestRaporVerisi::musteriDokumu()
{
    SatirModeli model(QStringList(13, QStringLiteral("-")));
    QVector<SatirModeli::Satir> satirlar(3);
    const char *adlar[] = {"AHMET YILMAZ", "ZEYNEP KAYA", "ALİ ÖZTÜRK"};
    for (int i = 0; i < 3; ++i) {
        satirlar[i].hucreler = QStringList(13, QString());
        satirlar[i].hucreler[0] = QStringLiteral("M-%1").arg(i + 1);
        satirlar[i].hucreler[2] = QString::fromUtf8(adlar[i]);
        satirlar[i].isaretli = i != 1;
    }
    model.yukle(satirlar);
    isaretlileriYazdir(nullptr, QStringLiteral("musteri_bakiye.fr3"), model, {0, 2, 1, 5, 11, 12},
                       {{QStringLiteral("Memo8"), QStringLiteral("KÖŞE BAKKAL")}});
    Basilan b = onizlenen();
    b.satirSayisi = 2;
    [&] { QVERIFY(!b.metin.contains(QStringLiteral("ZEYNEP KAYA"))); }();
    return b;
}

TestRaporVerisi::Basilan TestRaporVerisi::satisRaporu()
{
    satisfikstur::kur(*m_folder);
    Satis_Rapor w(satisrapor::Tablo::Kayitlar, ornekFirma());
    w.show();
    w.DTPicker3->setDate(QDate(2026, 3, 12));
    w.model->setIsaretli(1, true);
    w.model->setIsaretli(3, true);
    QTest::keyClick(w.ListView1, Qt::Key_F10);
    Basilan b = onizlenen();
    b.satirSayisi = 2;
    return b;
}

TestRaporVerisi::Basilan TestRaporVerisi::kasaDurumu()
{
    kasaraporu w(QStringLiteral("TEST-1"), QStringLiteral("KÖŞE BAKKAL"));
    w.DokumAl();
    return onizlenen();
}

void TestRaporVerisi::ciktilar_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("cikti");
    QTest::addColumn<QString>("neden"); // in the box; empty: made anew and printed
    QTest::addColumn<QStringList>("basilan");
    const struct
    {
        const char *ad;
        const char *neden;
    } durumlar[] = {{"yok", ""},   {"boş", ""},          {"çöp", ""},
                    {"kesik", ""}, {"klasör", "KLASÖR"}, {"salt okunur", "SALT OKUNUR"}};
    const struct
    {
        const char *ad;
        QStringList basilan;
    } ciktilar[] = {
        {"satıştan sonra fiş", {"ÇAY 500 G", "BEYAZ PEYNİR", "30,00"}},
        {"ürün listesi", {"ÇAY 500 GR", "KALEM", "96385074"}},
        {"etiketler", {"ÇAY 500 GR", "KALEM", "EAN-13:8690000000012", "EAN-8:96385074"}},
        {"müşteri dökümü", {"AHMET YILMAZ", "ALİ ÖZTÜRK", "M-3"}},
        {"satış raporu dökümü", {"ŞEKER 1 KG", "KALEM", "SATIŞ RAPORU"}},
        // Literal texts only: it needs no data file and prints in every state.
        {"kasa durumu (satırsız)", {"KASA RAPORU", "10.03.2026"}},
    };
    for (const auto &c : ciktilar)
        for (const auto &d : durumlar)
            QTest::addRow("%s, %s", c.ad, d.ad)
                << QString::fromUtf8(d.ad) << QString::fromUtf8(c.ad)
                << (QByteArray(c.ad).contains("satırsız") ? QString() : QString::fromUtf8(d.neden))
                << c.basilan;
}

void TestRaporVerisi::ciktilar()
{
    QFETCH(QString, durum);
    QFETCH(QString, cikti);
    QFETCH(QString, neden);
    QFETCH(QStringList, basilan);
    const bool kuruldu = durumuKur(durum);
    if (!kuruldu && durum == QLatin1String("salt okunur"))
        QSKIP("this machine lets the test make no read-only file (root without a mount namespace)");
    QVERIFY(kuruldu);
    const QString yol = m_folder->file(Dosya);
    const qint64 boyOnce = QFileInfo(yol).size();

    Basilan b;
    if (cikti.startsWith(QStringLiteral("satıştan")))
        b = fis();
    else if (cikti == QStringLiteral("ürün listesi"))
        b = urunListesi();
    else if (cikti == QLatin1String("etiketler"))
        b = etiketler();
    else if (cikti == QStringLiteral("müşteri dökümü"))
        b = musteriDokumu();
    else if (cikti == QStringLiteral("satış raporu dökümü"))
        b = satisRaporu();
    else
        b = kasaDurumu();
    if (QTest::currentTestFailed())
        return;

    const QStringList kutular = (*m_platform)->boxTexts();
    if (!neden.isEmpty()) {
        // One box names the reason and the file; nothing reached paper or the previewer.
        QCOMPARE(kutular.size(), 1);
        const QString kutu = kutular.first();
        QVERIFY2(kutu.startsWith(cikti.startsWith(QStringLiteral("satıştan"))
                                     ? QStringLiteral("SATIŞ KAYDEDİLDİ, ANCAK FİŞ YAZDIRILAMADI.\n")
                                     : QStringLiteral("RAPOR HAZIRLANAMADI.\n")),
                 qPrintable(kutu));
        QVERIFY2(kutu.contains(neden) && kutu.contains(yol), qPrintable(kutu));
        QVERIFY((*m_platform)->printed.isEmpty());
        QVERIFY((*m_platform)->started.isEmpty());
        QVERIFY(b.metin.isEmpty());
        // The file the program may not write is left as it was.
        QCOMPARE(QFileInfo(yol).isDir(), durum == QStringLiteral("klasör"));
        if (durum != QStringLiteral("klasör"))
            QCOMPARE(QFileInfo(yol).size(), boyOnce);
        return;
    }
    QVERIFY2(kutular.isEmpty(), qPrintable(kutular.join(u'|')));
    const QString okunan = b.metin + QLatin1Char('\n') + b.barkodlar.join(QLatin1Char('\n'));
    for (const QString &parca : basilan)
        QVERIFY2(okunan.contains(parca), qPrintable(parca + QStringLiteral(" not in:\n") + okunan));
    if (b.satirSayisi == 0)
        return;
    // The file was made anew, sound, and holds this printout's rows.
    QCOMPARE(sorgu(yol, "PRAGMA quick_check"), QStringLiteral("ok"));
    QCOMPARE(sorgu(yol, "SELECT count(*) FROM TABLO_GLR"), QString::number(b.satirSayisi));
    QVERIFY(yalnizSahibine(yol));
}

QTEST_MAIN(TestRaporVerisi)
#include "tst_raporverisi.moc"
