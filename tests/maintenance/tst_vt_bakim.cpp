#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/vt_bakim.h"
#include "options/secenekler.h"
#include "platform/scripted.h"
#include "tests/maintenance/programidene.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/surec.h"

#include "data/semasurumu.h"
#include "data/vtdosyasi.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <sqlcipher/sqlite3.h>

#include <optional>

#include <unistd.h>

namespace {

// Writes the file again with another cipher page size (a file an older or newer program made);
// no connection of the test may be open on it.
bool sayfaBoyutunuDegistir(const QString &yol, const QString &anahtar, int sayfa)
{
    QString neden;
    const QString yeni = yol + QStringLiteral(".yeni");
    {
        vtdosyasi::Baglanti db = vtdosyasi::ac(yol, anahtar, &neden);
        if (!db)
            return false;
        if (vtdosyasi::sayfaBoyutu(db.get()) == sayfa)
            return true;
        const int surum = semasurumu::surum(db.get());
        QFile bos(yeni); // the connection creates no file; an empty one is an empty database
        if (!bos.open(QIODevice::WriteOnly))
            return false;
        bos.close();
        const QByteArray k = anahtar.toUtf8();
        const QByteArray sql =
            "ATTACH DATABASE '" + QFile::encodeName(yeni) + "' AS yeni KEY '" + k +
            "'; PRAGMA yeni.cipher_page_size = " + QByteArray::number(sayfa) +
            "; SELECT sqlcipher_export('yeni'); PRAGMA yeni.user_version = " + QByteArray::number(surum) +
            "; DETACH DATABASE yeni;";
        if (sqlite3_exec(db.get(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            qWarning("%s", sqlite3_errmsg(db.get()));
            return false;
        }
    }
    for (const char *ek : {"-wal", "-shm"})
        QFile::remove(yol + QLatin1String(ek));
    return QFile::remove(yol) && QFile::rename(yeni, yol);
}

// The second till's process (kasa_sureci): its errors go to the test's own.
SurecAyari kasaAyari(int sureMs = 30000)
{
    SurecAyari ayar;
    ayar.kanallar = QProcess::ForwardedErrorChannel;
    ayar.sureMs = sureMs;
    return ayar;
}

} // namespace

class TestVtBakim : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void compactionKeepsEveryRow();
    void compactionKeepsTheHeaderAndTheProgramStarts_data();
    void compactionKeepsTheHeaderAndTheProgramStarts();
    void killedCompactionsCopyRemovedAtStart_data();
    void killedCompactionsCopyRemovedAtStart();
    void anotherTillsWriteIsNeverLost_data();
    void anotherTillsWriteIsNeverLost();
    void writerCommittingThroughoutLosesNothing();
    void refusedWhileAnotherTillRuns();
    void busyLogMergeIsStillASuccess_data();
    void busyLogMergeIsStillASuccess();
    void damageFoundIsToldAsItStands_data();
    void damageFoundIsToldAsItStands();

private:
    // velostra --dene on the test's folder: the start-up steps, the sign-in window, the exit; or,
    // while a compaction holds the folder, the refusal to start.
    void programiBaslat(bool bakimSuruyor = false)
    {
        QByteArray cikti;
        QCOMPARE(programiDene(m_folder->path(), &cikti), bakimSuruyor ? 1 : 0);
        QCOMPARE(QString::fromUtf8(cikti).trimmed(),
                 bakimSuruyor ? kBakimSuruyor : QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
    }

    // A compaction's worth of work: rows written and most of them deleted again; the product the
    // second till sells at 2,00.
    void bakimaHazirla()
    {
        QVERIFY(m_folder->exec(QStringLiteral("BEGIN")));
        for (int i = 0; i < 400; ++i)
            m_folder->addProduct(QStringLiteral("869%1").arg(i + 100, 6, 10, QLatin1Char('0')),
                                 QStringLiteral("ÜRÜN %1 ").arg(i) + QString(200, QLatin1Char('x')),
                                 QStringLiteral("1,50"));
        QVERIFY(m_folder->exec(QStringLiteral("COMMIT")));
        QVERIFY(m_folder->exec(
            QStringLiteral("DELETE FROM URUNLER WHERE CAST(substr(barkod, 4) AS INTEGER) >= 120")));
        m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ELMA"), QStringLiteral("2,00"));
        QVERIFY(m_folder->yaz(
            satis::SatisSatiri{.barkod = QStringLiteral("ONCEKI"), .id = QStringLiteral("SATIS")}));
    }

    // What a process outside the program reads in the file (the test's own connections are closed).
    QString disaridanOku(const QString &sql) const
    {
        return ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(), sql);
    }

    QByteArray dosya() const
    {
        QFile f(m_folder->file(QStringLiteral("data.pvx")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TestVtBakim::compactionKeepsEveryRow()
{
    // Enough deleted rows that the freed pages outweigh the schema's own (a page per table and index),
    // written in one transaction.
    QVERIFY(m_folder->exec(QStringLiteral("BEGIN")));
    for (int i = 0; i < 3000; ++i)
        m_folder->addProduct(QStringLiteral("869%1").arg(i, 6, 10, QLatin1Char('0')),
                             QStringLiteral("ÜRÜN %1 ").arg(i) + QString(200, QLatin1Char('x')),
                             QStringLiteral("1,50"));
    QVERIFY(m_folder->exec(QStringLiteral("COMMIT")));
    QVERIFY(
        m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE CAST(substr(barkod, 4) AS INTEGER) >= 20")));
    // A window connected to the file during the compaction, as the till is.
    auto acik = VeriBaglanti::programVeritabani();
    QCOMPARE(acik->VeriTabaninaBaglan(), 0);
    const auto once = m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi FROM URUNLER ORDER BY barkod"));
    QCOMPARE(once.size(), 20);
    // An earlier copy beside the file is replaced.
    {
        QFile eski(m_folder->file(QStringLiteral("Temp.mdb")));
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    const int sayfaOnce = m_folder->value(QStringLiteral("PRAGMA page_count")).toInt();
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    const qint64 boyOnce = QFileInfo(vt).size();

    (*m_platform)->onModal = [](QDialog *d) {
        d->findChild<QAbstractButton *>(QStringLiteral("Button4"))->click();
        d->reject();
    };
    secenekler::modalAc(nullptr, QStringLiteral("FİRMA"));
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("BAKIM İŞLEMİ TAMAMLANMIŞTIR.")});
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("İŞLEM TAMAM"));

    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Temp.mdb"))));
    // Same name, same password, every row, fewer pages.
    auto yeni = VeriBaglanti::programVeritabani();
    QCOMPARE(yeni->VeriTabaninaBaglan(), 0);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi FROM URUNLER ORDER BY barkod")), once);
    QVERIFY2(m_folder->value(QStringLiteral("PRAGMA page_count")).toInt() < sayfaOnce,
             qPrintable(m_folder->value(QStringLiteral("PRAGMA page_count"))));
    // The file itself is smaller, and no log holds the compacted pages (the windows' connections
    // stay open, so the emptied log may stay as an empty file).
    QVERIFY2(QFileInfo(vt).size() < boyOnce / 2, qPrintable(QString::number(QFileInfo(vt).size())));
    QCOMPARE(QFileInfo(vt + QStringLiteral("-wal")).size(), 0);
    // The window that stayed connected writes into the compacted file, not a lost one.
    QVERIFY(acik->SQL_KOMUT_ISLE(QStringLiteral("UPDATE FISNO SET fis_no = ?"), {QStringLiteral("4242")}));
    acik.reset();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("4242"));
}

void TestVtBakim::compactionKeepsTheHeaderAndTheProgramStarts_data()
{
    QTest::addColumn<int>("sayfa");
    QTest::newRow("1 KB pages") << 1024;
    QTest::newRow("4 KB pages") << 4096;
}

void TestVtBakim::compactionKeepsTheHeaderAndTheProgramStarts()
{
    // The file's header values (the schema version the start-up steps go by, the mark a restore
    // leaves and the page size) come through the compaction as they were, and the program then
    // starts as a shop starts it.
    QFETCH(int, sayfa);
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    QVERIFY(sayfaBoyutunuDegistir(vt, settings::databasePassword(), sayfa));
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ELMA"), QStringLiteral("2,00"));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA application_id = 1447383890")));
    auto basligiOku = [this] {
        return QStringList{m_folder->value(QStringLiteral("PRAGMA user_version")),
                           m_folder->value(QStringLiteral("PRAGMA application_id")),
                           m_folder->value(QStringLiteral("PRAGMA cipher_page_size"))};
    };
    const QStringList once = basligiOku();
    QCOMPARE(once, (QStringList{QString::number(semasurumu::guncelSurum()), QStringLiteral("1447383890"),
                                QString::number(sayfa)}));

    QVERIFY(VeriTabaniniSikistir(vt, settings::databasePassword()));
    QVERIFY((*m_platform)->boxes.isEmpty());
    QCOMPARE(basligiOku(), once);
    // The file itself has the page size: it opens with that size alone.
    QString neden;
    sqlite3 *tek = vtdosyasi::sifreliAc(vt, settings::databasePassword(), false, &neden, sayfa);
    QVERIFY2(tek, qPrintable(neden));
    sqlite3_close_v2(tek);

    // A full start: the start-up's schema steps, the sign-in window, the safe exit.
    programiBaslat();
    QCOMPARE(basligiOku(), once);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT uruncinsi FROM URUNLER WHERE barkod = '8690001'")),
             QStringLiteral("ELMA"));
}

void TestVtBakim::killedCompactionsCopyRemovedAtStart_data()
{
    QTest::addColumn<QString>("durum");
    // Killed once its copy was written and before it took the file's place.
    QTest::newRow("killed after the copy was written") << QStringLiteral("kopyaYazildi");
    // Killed while the copy was being written: the copy and the copy's journal of the open write.
    QTest::newRow("killed while the copy was written") << QStringLiteral("yazarken");
    // Another till is started while this one compacts: it does not start, the copy in use stays,
    // the compaction ends well.
    QTest::newRow("a compaction still running") << QStringLiteral("suruyor");
}

void TestVtBakim::killedCompactionsCopyRemovedAtStart()
{
    QFETCH(QString, durum);
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ELMA"), QStringLiteral("2,00"));
    VeriBaglanti::tumBaglantilariKapat();
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    const QString kopya = m_folder->file(QStringLiteral("Temp.mdb"));
    int boru[2];
    QCOMPARE(::pipe(boru), 0);

    Cocuk cocuk([&] {
        ::close(boru[1]);
        if (durum == QLatin1String("yazarken")) {
            // What the engine leaves of a write it never finished.
            sqlite3 *db = nullptr;
            sqlite3_open(QFile::encodeName(kopya).constData(), &db);
            sqlite3_exec(db,
                         "PRAGMA journal_mode = DELETE; CREATE TABLE t (x); BEGIN; "
                         "INSERT INTO t VALUES (randomblob(200000)); COMMIT; BEGIN; DELETE FROM t;",
                         nullptr, nullptr, nullptr);
            return 9;
        }
        vtbakim::adimKancasiKoy([&](const QString &adim) {
            if (adim != QLatin1String("kopyaYazildi"))
                return;
            if (durum == QLatin1String("kopyaYazildi"))
                ::_exit(9);
            // Waits at the step until the test has started the program beside it.
            char c;
            [[maybe_unused]] const ssize_t n = ::read(boru[0], &c, 1);
        });
        QString neden;
        return vtbakim::sikistir(vt, settings::databasePassword(), &neden) ? 0 : 1;
    });
    ::close(boru[0]);
    QVERIFY(cocuk.basladi());
    // The child waiting at its step ends when the test lets it go, or with the test.
    const auto birak = qScopeGuard([&] { ::close(boru[1]); });
    if (durum == QLatin1String("suruyor")) {
        // The copy is written and held once the child waits at its step.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(kopya).size() > 0 && cocuk.calisiyor(), 20000);
    } else {
        const SurecSonucu sonuc = cocuk.bekle();
        QCOMPARE(sonuc.cikisKodu, 9);
        QVERIFY(QFile::exists(kopya));
        if (durum == QLatin1String("yazarken"))
            QVERIFY(QFile::exists(kopya + QStringLiteral("-journal")));
    }

    programiBaslat(durum == QLatin1String("suruyor"));
    if (durum == QLatin1String("suruyor")) {
        QVERIFY(QFile::exists(kopya));
        QCOMPARE(::write(boru[1], "x", 1), 1);
        const SurecSonucu sonuc = cocuk.bekle();
        QVERIFY2(sonuc.basarili(), qPrintable(sonuc.aciklama()));
    }
    if (durum == QLatin1String("suruyor"))
        programiBaslat();
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("Temp.mdb*")}, QDir::AllEntries | QDir::Hidden),
             QStringList{});
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT uruncinsi FROM URUNLER WHERE barkod = '8690001'")),
             QStringLiteral("ELMA"));
}

void TestVtBakim::anotherTillsWriteIsNeverLost_data()
{
    // At each step of the compaction a second process tries to write: a till starting and selling
    // (it must not start), a program that is no till writing a sale and a price change (its write
    // waits for the compaction and lands after it), a second till's compaction (it must not
    // start, nor touch this one's Temp.mdb).
    QTest::addColumn<QString>("adim");
    QTest::addColumn<QString>("kim");
    const char *const adimlar[] = {"kilitlendi", "kopyaYaziliyor", "kopyaYazildi",
                                   "denetlendi", "aktariliyor",    "aktarildi"};
    for (const char *adim : adimlar) {
        QTest::addRow("%s: a till starts and sells", adim)
            << QString::fromLatin1(adim) << QStringLiteral("kasa");
        QTest::addRow("%s: another program writes", adim)
            << QString::fromLatin1(adim) << QStringLiteral("disaridan");
    }
    for (const char *adim : {"kopyaYazildi", "denetlendi"})
        QTest::addRow("%s: another till compacts", adim)
            << QString::fromLatin1(adim) << QStringLiteral("bakim");
    // The folder's lock file replaced by another file of its name (a program writing over it):
    // the till starting takes the new one, which nobody holds, and still must not start.
    for (const char *adim : {"kilitlendi", "aktariliyor"})
        QTest::addRow("%s: the lock file replaced, a till starts and sells", adim)
            << QString::fromLatin1(adim) << QStringLiteral("kasa-kilit");
}

void TestVtBakim::anotherTillsWriteIsNeverLost()
{
    QFETCH(QString, adim);
    QFETCH(QString, kim);
    bakimaHazirla();
    // A write kept waiting waits long enough for the compaction to end.
    ayarYaz(QStringLiteral("Veritabani/KilitBeklemeMs"), 60000);
    VeriBaglanti::tumBaglantilariKapat();
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    const QString kopya = m_folder->file(QStringLiteral("Temp.mdb"));

    std::optional<Surec> ikinci;
    QByteArray ilkCikti;
    bool kopyaVardi = false;
    bool basladi = false;
    vtbakim::adimKancasiKoy([&](const QString &simdiki) {
        if (simdiki != adim || basladi)
            return;
        basladi = true;
        if (kim == QLatin1String("kasa-kilit")) {
            const QString kilit = m_folder->file(QStringLiteral(".velostra.kilit"));
            QFile::remove(kilit);
            QFile(kilit).open(QIODevice::WriteOnly);
        }
        QStringList argumanlar{QStringLiteral("sat"), QStringLiteral("SATIR-") + adim};
        if (kim == QLatin1String("disaridan"))
            argumanlar << QStringLiteral("--disaridan");
        else if (kim == QLatin1String("bakim"))
            argumanlar = {QStringLiteral("sikistir")};
        ikinci.emplace(QStringLiteral(KASA_SURECI), argumanlar, kasaAyari(90000));
        // The second process gets its chance to write at this step: a till's start and a second
        // compaction end at once; a write held off by the compaction's lock says so and stays
        // waiting.
        ikinci->bekle("bekliyor\n", 90000, &ilkCikti);
        kopyaVardi = QFile::exists(kopya);
    });
    QString hata;
    const bool sikistirildi = vtbakim::sikistir(vt, settings::databasePassword(), &hata);
    vtbakim::adimKancasiKoy({});
    QVERIFY2(basladi, "the step was never reached");
    const SurecSonucu ikinciSonu = ikinci->bitir();
    QVERIFY2(ikinciSonu.normalBitti, qPrintable(ikinciSonu.aciklama()));
    const QString cikti = QString::fromUtf8(ilkCikti + ikinciSonu.cikti).trimmed();
    const bool yazdi = cikti.endsWith(QLatin1String("yazildi"));

    if (kim.startsWith(QLatin1String("kasa"))) {
        QCOMPARE(cikti, QStringLiteral("bakimda"));
        QCOMPARE(ikinciSonu.cikisKodu, 3);
    } else if (kim == QLatin1String("bakim")) {
        QCOMPARE(ikinciSonu.cikisKodu, 1);
        QVERIFY(kopyaVardi);
        // Told what holds it back: a compaction, not a till.
        QVERIFY2(cikti.contains(QStringLiteral("BAŞKA BİR VERİ TABANI BAKIMI SÜRÜYOR.")), qPrintable(cikti));
    } else {
        QVERIFY2(yazdi, qPrintable(cikti));
    }
    // The compaction went through (or, had another program's write come in the moment it took
    // the file again, gave up and said so).
    QVERIFY2(sikistirildi || (kim == QLatin1String("disaridan") &&
                              hata.contains(QStringLiteral("BAŞKA BİR PROGRAM YAZDI"))),
             qPrintable(hata));

    // What the file holds, read by another process: every row written before the compaction, and
    // the second process's sale line and price change exactly when it said they were written.
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod = 'ONCEKI'")),
             QStringLiteral("1"));
    QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("21"));
    QCOMPARE(
        disaridanOku(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod = 'SATIR-%1'").arg(adim)),
        yazdi ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(disaridanOku(QStringLiteral("SELECT satfiyat FROM URUNLER WHERE barkod = '8690001'")),
             yazdi ? QStringLiteral("9,99") : QStringLiteral("2,00"));
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("Temp.mdb*")}, QDir::AllEntries | QDir::Hidden),
             QStringList{});
}

void TestVtBakim::writerCommittingThroughoutLosesNothing()
{
    // A program that is no till (it holds no part of the folder's lock) commits a sale line after
    // another throughout the compaction, its next write landing the moment the compacted file is
    // given back, while the compaction checks it: none of its writes is taken for a lost row, and
    // no restore is advised while the file holds every row. Twice, so a write landing at an
    // unlucky moment is not left to chance.
    QVERIFY(
        m_folder->exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) WITH "
                                      "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                      "6000) SELECT 'P' || i, 'ÜRÜN ' || i || ' ' || hex(randomblob(150)), "
                                      "'1,00', '1' FROM n")));
    QVERIFY(m_folder->exec(
        QStringLiteral("DELETE FROM URUNLER WHERE CAST(substr(barkod, 2) AS INTEGER) % 3 = 0")));
    const QString urunler = m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER"));
    // The writer waits through the copy rather than give up.
    ayarYaz(QStringLiteral("Veritabani/KilitBeklemeMs"), 60000);
    VeriBaglanti::tumBaglantilariKapat();
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    qint64 yazilan = 0;
    for (int tur = 0; tur < 2; ++tur) {
        Surec yazan(QStringLiteral(KASA_SURECI), {QStringLiteral("surekli-yaz")}, kasaAyari(90000));
        QByteArray ilk;
        QVERIFY2(yazan.bekle("\n", 30000, &ilk), ilk.constData());
        QCOMPARE(ilk.trimmed(), QByteArray("basliyor"));
        QString hata, not_;
        const bool sikistirildi = vtbakim::sikistir(vt, settings::databasePassword(), &hata, &not_);
        yazan->write("\n");
        const SurecSonucu yazanSonu = yazan.bitir();
        QVERIFY2(!yazanSonu.zamanAsti, qPrintable(yazanSonu.aciklama()));
        const QByteArray son = yazanSonu.cikti.trimmed();
        QVERIFY2(son.startsWith("yazildi "), son.constData());
        yazilan += son.mid(8).toLongLong();

        QVERIFY2(!hata.contains(QStringLiteral("GERİ YÜKLEYİN")), qPrintable(hata));
        QVERIFY2(sikistirildi || hata.contains(QStringLiteral("BAŞKA BİR PROGRAM YAZDI")), qPrintable(hata));
        // Every row the writer committed, every product, read by another process.
        QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        VeriBaglanti::tumBaglantilariKapat();
        QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod LIKE 'S%'")),
                 QString::number(yazilan));
        QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM URUNLER")), urunler);
    }
    QVERIFY(yazilan > 0);
}

void TestVtBakim::refusedWhileAnotherTillRuns()
{
    // A till that runs on the folder keeps the compaction from starting: nothing is written.
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ELMA"), QStringLiteral("2,00"));
    VeriBaglanti::tumBaglantilariKapat();
    Surec kasa(QStringLiteral(KASA_SURECI), {QStringLiteral("ac")}, kasaAyari());
    QByteArray ilk;
    QVERIFY2(kasa.bekle("\n", 30000, &ilk), ilk.constData());
    QCOMPARE(ilk.trimmed(), QByteArray("acik"));
    const QByteArray once = dosya();

    QVERIFY(!VeriTabaniniSikistir(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword()));
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("HATA OLUŞTU"));
    QVERIFY2((*m_platform)->lastBoxText().contains(QStringLiteral("BAŞKA BİR KASADA PROGRAM AÇIK")),
             qPrintable((*m_platform)->lastBoxText()));
    QVERIFY(dosya() == once);
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Temp.mdb"))));

    // Once the other till is closed, the compaction runs.
    kasa->write("\n");
    const SurecSonucu kasaSonu = kasa.bitir();
    QVERIFY2(!kasaSonu.zamanAsti, qPrintable(kasaSonu.aciklama()));
    QVERIFY(VeriTabaniniSikistir(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword()));
    QCOMPARE(disaridanOku(QStringLiteral("SELECT uruncinsi FROM URUNLER WHERE barkod = '8690001'")),
             QStringLiteral("ELMA"));
}

void TestVtBakim::busyLogMergeIsStillASuccess_data()
{
    // Another program that is no till has begun reading the file while the compaction ran and goes
    // on reading, or holds its write lock in the middle of a write once the compacted file is in.
    QTest::addColumn<QString>("adim");
    QTest::addColumn<bool>("yazarak");
    QTest::newRow("another program reading") << QStringLiteral("kopyaYazildi") << false;
    QTest::newRow("another program writing") << QStringLiteral("aktarildi") << true;
}

void TestVtBakim::busyLogMergeIsStillASuccess()
{
    // The log holding the compacted pages cannot be merged yet, but the compaction is done, and
    // the box says so once, in words true of either.
    QFETCH(QString, adim);
    QFETCH(bool, yazarak);
    bakimaHazirla();
    ayarYaz(QStringLiteral("Veritabani/KilitBeklemeMs"), 200);
    VeriBaglanti::tumBaglantilariKapat();
    std::optional<Surec> okuyan;
    vtbakim::adimKancasiKoy([&](const QString &simdiki) {
        if (simdiki != adim)
            return;
        QStringList argumanlar{QStringLiteral("oku")};
        if (yazarak)
            argumanlar << QStringLiteral("--yazarak");
        okuyan.emplace(QStringLiteral(KASA_SURECI), argumanlar, kasaAyari());
        QByteArray ilk;
        if (okuyan->bekle("\n", 30000, &ilk))
            QCOMPARE(ilk.trimmed(), QByteArray("okundu"));
    });
    (*m_platform)->onModal = [](QDialog *d) {
        d->findChild<QAbstractButton *>(QStringLiteral("Button4"))->click();
        d->reject();
    };
    secenekler::modalAc(nullptr, QStringLiteral("FİRMA"));
    vtbakim::adimKancasiKoy({});
    QVERIFY2(okuyan, "the step was never reached");
    (*okuyan)->write("\n");
    const SurecSonucu okuyanSonu = okuyan->bitir();
    QVERIFY2(okuyanSonu.basarili(), qPrintable(okuyanSonu.aciklama()));

    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("İŞLEM TAMAM"));
    const QString metin = (*m_platform)->lastBoxText();
    QVERIFY2(
        metin.startsWith(QStringLiteral("BAKIM İŞLEMİ TAMAMLANMIŞTIR.")) &&
            metin.contains(QStringLiteral("başka bir program veri tabanını kullanıyordu (okuyor ya da ona "
                                          "yazıyordu)")),
        qPrintable(metin));
    // A success with a note: no call to try again, the technical line once.
    QVERIFY2(!metin.contains(QStringLiteral("TEKRAR DENEYİN")) &&
                 metin.count(QStringLiteral("Teknik bilgi:")) == 1,
             qPrintable(metin));
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("21"));
    QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod = 'ONCEKI'")),
             QStringLiteral("1"));
    // The writer's sale, committed after the compaction, is in the file.
    QCOMPARE(disaridanOku(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod = 'TUTAN'")),
             yazarak ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestVtBakim::damageFoundIsToldAsItStands_data()
{
    // The integrity check fails on the compacted copy before it goes in, or on the file once the
    // copy is in place (damaged meanwhile): the box says which, and says what became of the file.
    QTest::addColumn<QString>("adim");
    QTest::addColumn<bool>("yerinde");
    QTest::newRow("the copy, before the swap") << QStringLiteral("kopyaYazildi") << false;
    QTest::newRow("the file, once the copy is in place") << QStringLiteral("aktarildi") << true;
}

void TestVtBakim::damageFoundIsToldAsItStands()
{
    QFETCH(QString, adim);
    QFETCH(bool, yerinde);
    bakimaHazirla();
    VeriBaglanti::tumBaglantilariKapat();
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    const QString anahtar = settings::databasePassword();
    // An index made to name another column than the one its entries were made from: every
    // product is missing from it, as the integrity check says.
    const QString bozulan =
        adim == QLatin1String("aktarildi") ? vt : m_folder->file(QStringLiteral("Temp.mdb"));
    QString bozma;
    vtbakim::adimKancasiKoy([&](const QString &simdiki) {
        if (simdiki != adim)
            return;
        vtdosyasi::Baglanti db = vtdosyasi::ac(bozulan, anahtar, &bozma);
        if (!db)
            return;
        const QString surum = [&] {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db.get(), "PRAGMA schema_version", -1, &st, nullptr);
            const QString deger =
                sqlite3_step(st) == SQLITE_ROW ? QString::number(sqlite3_column_int(st, 0)) : QString();
            sqlite3_finalize(st);
            return deger;
        }();
        const QByteArray sql =
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX ' || "
            "name || ' ON URUNLER (uruncinsi)' WHERE type = 'index' AND tbl_name = 'URUNLER' "
            "AND sql IS NOT NULL; PRAGMA schema_version = " +
            QByteArray::number(surum.toInt() + 1) + "; PRAGMA writable_schema = OFF;";
        if (sqlite3_exec(db.get(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            bozma = QString::fromUtf8(sqlite3_errmsg(db.get()));
    });
    const QByteArray once = dosya();
    QVERIFY(!VeriTabaniniSikistir(vt, anahtar));
    vtbakim::adimKancasiKoy({});
    QCOMPARE(bozma, QString());

    QCOMPARE((*m_platform)->boxes.size(), 1);
    const QString metin = (*m_platform)->lastBoxText();
    QVERIFY2(metin.contains(QStringLiteral("Teknik bilgi:")) &&
                 metin.contains(QStringLiteral("missing from index")),
             qPrintable(metin));
    if (yerinde) {
        QVERIFY2(metin.startsWith(
                     QStringLiteral("SIKIŞTIRILAN VERİ TABANI YERİNE KONDU, ANCAK DENETİMDEN GEÇMEDİ.")) &&
                     !metin.contains(QStringLiteral("OLDUĞU GİBİ BIRAKILDI")),
                 qPrintable(metin));
    } else {
        QVERIFY2(
            metin.startsWith(QStringLiteral("VERİ TABANI DENETİMDEN GEÇMEDİ, DOSYA OLDUĞU GİBİ BIRAKILDI.")),
            qPrintable(metin));
        // As it says: the file as it was, to the byte.
        QVERIFY(dosya() == once);
    }
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Temp.mdb"))));
}

QTEST_MAIN(TestVtBakim)
#include "tst_vt_bakim.moc"
