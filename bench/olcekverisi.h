#pragma once

// Shop-sized data for the scale benchmarks: products with Turkish names and valid EAN-13
// barcodes, and sale lines spread over three years, written through the program's own data
// access (so the schema's triggers fill what they fill). Also the baselines: the program's own
// statements through SQLCipher alone on the same file (the same key, the page size of the file,
// the program's SQL functions and collation), and the check that both sides give the same rows.

#include "bench/benchutil.h"
#include "common/barkod.h"
#include "common/settings.h"
#include "data/deyim.h"
#include "data/semasurumu.h"
#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "tests/support/satiryazici.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace olcek {

inline QString eanKodu(int i)
{
    // 869 (Türkiye), a maker, an item number, then the check digit.
    return BarkodaKontrolHanesiEkle(
        QStringLiteral("869%1").arg(100000000LL + i * 7LL, 9, 10, QLatin1Char('0')));
}

inline QString urunAdi(int i)
{
    static const QStringList cinsler{"ŞEKER",      "ÇAY",      "SÜT",     "PEYNİR", "ZEYTİN",      "MAKARNA",
                                     "PİRİNÇ",     "UN",       "YOĞURT",  "ELMA",   "ARMUT",       "ÇİKOLATA",
                                     "BİSKÜVİ",    "DETERJAN", "ŞAMPUAN", "SABUN",  "KAĞIT HAVLU", "SU",
                                     "MEYVE SUYU", "KAHVE",    "İNCİR",   "ÜZÜM",   "GÖZLEME",     "LOKUM",
                                     "HELVA",      "REÇEL",    "BAL",     "YAĞ",    "SALÇA",       "TUZ"};
    static const QStringList markalar{"ANADOLU", "KARADENİZ", "EGE",    "TOROS",   "MARMARA",
                                      "ÇAMLICA", "GÜNEŞ",     "YILDIZ", "ÖZKAN",   "ŞAHİN",
                                      "DOĞAN",   "IŞIK",      "KÖY",    "BEREKET", "ALTIN"};
    static const QStringList boylar{"100 G", "250 G", "500 G", "1 KG",  "2 KG",
                                    "1 L",   "1,5 L", "5 L",   "10'LU", "20'Lİ"};
    static const QStringList nitelikler{"KLASİK",    "ORGANİK", "TAM YAĞLI", "YARIM YAĞLI", "ŞEKERSİZ",
                                        "EKSTRA",    "DOĞAL",   "GÜNLÜK",    "AİLE BOYU",   "EKONOMİK",
                                        "KÖY USULÜ", "LİGHT",   "SADE",      "ÇİFTLİK",     "GELENEKSEL"};
    // About 29 characters, as a shop's names run: kind, maker, variety, size and a number.
    return cinsler[i % cinsler.size()] + QLatin1Char(' ') + markalar[(i / cinsler.size()) % markalar.size()] +
           QLatin1Char(' ') + nitelikler[(i / 11) % nitelikler.size()] + QLatin1Char(' ') +
           boylar[(i / 7) % boylar.size()] + QStringLiteral(" %1").arg(i % 97);
}

inline const QStringList &gruplar()
{
    static const QStringList g{"TEMEL GIDA",    "ÇAY KAHVE",  "İÇECEK",       "SÜT ÜRÜNLERİ", "TEMİZLİK",
                               "KİŞİSEL BAKIM", "ŞEKERLEME",  "KAHVALTILIK",  "DONDURULMUŞ",  "ATIŞTIRMALIK",
                               "BAKLİYAT",      "UNLU MAMUL", "KIRTASİYE",    "EV GEREÇLERİ", "MEYVE SEBZE",
                               "ET TAVUK",      "BEBEK",      "EVCİL HAYVAN", "KOZMETİK",     "SİGARA"};
    return g;
}

// A product's stock, its critical stock and its place, as a shop's run: a critical stock set on a
// third of the products, 3.4 % of all below it (1 in 29), three products in four in the shop
// ("MAGAZA"), the rest in the store ("DEPO").
inline QString stokMiktari(int i)
{
    return QString::number(i % 50);
}
inline bool kritikAltinda(int i)
{
    return i % 29 == 0;
}
inline QString kritikStok(int i)
{
    if (kritikAltinda(i))
        return QString::number(i % 50 + 5);
    return QString::number(i % 3 == 1 ? std::min(i % 50, 5) : 0);
}
inline QString stokYeri(int i)
{
    return i % 4 ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO");
}

// The products and their groups (as the group lists show them), in one transaction through one
// prepared statement. The product table's indexes are dropped first and made again from the
// schema's own statements after the rows, one sort each instead of an entry placed per row; the
// file ends as the program's writes leave it (the log triggers run for every row), in a fraction
// of the time: 1,000,000 products in minutes even on a loaded machine.
inline bool urunleriEkle(VeriBaglanti &vb, int sayi)
{
    VeriIslemi islem(vb);
    for (const QString &g : gruplar())
        if (!vb.SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) SELECT ? WHERE NOT EXISTS "
                               "(SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = ?)"),
                {g, g}))
            return false;
    std::vector<std::pair<QString, QString>> indeksler; // name, statement
    {
        Deyim d(vb, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'URUNLER' "
                    "AND sql IS NOT NULL");
        while (d.sonraki())
            indeksler.emplace_back(d.metin(0), d.metin(1));
        if (!d.basarili())
            return false;
    }
    for (const auto &[ad, sql] : indeksler)
        if (!vb.SQL_KOMUT_ISLE(QStringLiteral("DROP INDEX \"%1\"").arg(ad)))
            return false;
    {
        Deyim ekle(vb, "INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                       "grupkodu, depomagaza) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < sayi; ++i) {
            if (!ekle.bagla({eanKodu(i), urunAdi(i), QStringLiteral("%1,00").arg(1 + i % 400),
                             QStringLiteral("%1,%2").arg(1 + i % 500).arg(i % 100, 2, 10, QLatin1Char('0')),
                             stokMiktari(i), kritikStok(i), gruplar()[i % gruplar().size()], stokYeri(i)}) ||
                !ekle.calistir())
                return false;
        }
    }
    for (const auto &[ad, sql] : indeksler)
        if (!vb.SQL_KOMUT_ISLE(sql))
            return false;
    return islem.commit();
}

// The products' text as stored (barcode, name, sale price and place), in MB: what a list of
// every product must hold at the least.
inline double urunMetniMB(VeriBaglanti &vb)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral(
            "SELECT sum(length(CAST(barkod AS BLOB)) + length(CAST(uruncinsi AS BLOB)) + "
            "length(CAST(satfiyat AS BLOB)) + length(CAST(depomagaza AS BLOB))) AS boy FROM URUNLER")) != 0)
        return 0;
    const double mb = vb.VeriOku(QStringLiteral("boy")).toDouble() / 1048576.0;
    vb.KayitDizisiKAPAT();
    return mb;
}

// Sale lines from 01.01.2022 on, spread over about three years (1,000,000 lines: one every
// 96 seconds, about 900 a day), each written as the till writes it.
inline bool satislariEkle(VeriBaglanti &vb, int sayi, int urunSayisi)
{
    const qint64 aralik = std::max<qint64>(1, 96000000LL / std::max(1, sayi));
    VeriIslemi islem(vb);
    satiryazici::SatirYazici yazici(vb.handle());
    const QDateTime bas(QDate(2022, 1, 1), QTime(8, 0, 0));
    for (int i = 0; i < sayi; ++i) {
        const int u = int((i * 7919LL) % urunSayisi);
        const QDateTime an = bas.addSecs(qint64(i) * aralik);
        if (!yazici.yaz(satis::SatisSatiri{.barkod = eanKodu(u),
                                           .uruncinsi = urunAdi(u),
                                           .miktar = QStringLiteral("1"),
                                           .satfiyat = QStringLiteral("%1,50").arg(1 + u % 500),
                                           .iskonto = QStringLiteral("0"),
                                           .tutar = QStringLiteral("%1,50").arg(1 + u % 500),
                                           .tarih = an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                           .satistipi = QStringLiteral("NAKİT"),
                                           .alfiyat = QStringLiteral("1,00"),
                                           .kasa_adi = QStringLiteral("KASA-1"),
                                           .grupkodu = gruplar()[u % gruplar().size()],
                                           .fisno = QStringLiteral("%1").arg(i / 4, 5, 10, QLatin1Char('0')),
                                           .id = QStringLiteral("SATIS")}))
            return false;
    }
    return islem.commit();
}

// The file through SQLCipher alone, opened exactly as the program opens its connections (the same
// opener: its key, the page size of the file, WAL, its 32 MB page cache, its functions and
// collation), nothing of VeriBaglanti above it. The benchmark stops when it cannot be opened.
inline sqlite3 *hamAc(const QString &yol, const QString &anahtar)
{
    QString neden;
    sqlite3 *db = vtdosyasi::programBaglantisi(yol, anahtar, &neden);
    if (!db) {
        QTextStream(stderr) << yol << ": " << neden << Qt::endl;
        std::exit(1);
    }
    return db;
}

// The program folder's data.pvx through SQLCipher alone, as hamAc.
inline sqlite3 *programDosyasiniAc()
{
    return hamAc(programPath(QStringLiteral("data.pvx")), settings::databasePassword());
}

// The products of urunleriEkle in the program folder's data.pvx, through a connection of its own
// closed before it returns. Writing 1,000,000 products takes minutes: with VELOSTRA_BENCH_VERI
// naming a folder, the file written is kept there (urunler-<count>.pvx) and later runs with the
// same count copy it instead, brought up to date with the program's schema (and written anew
// when its schema still differs). The file's name carries the version of the data
// (UrunVerisiSurumu), so a kept file of other names is not used.
constexpr int UrunVerisiSurumu = 3;

inline bool urunDosyasiHazirla(int sayi)
{
    const QString dosya = programPath(QStringLiteral("data.pvx"));
    const QString klasor = qEnvironmentVariable("VELOSTRA_BENCH_VERI");
    const QString sakli =
        klasor.isEmpty() ? QString()
                         : klasor + QStringLiteral("/urunler-v%1-%2.pvx").arg(UrunVerisiSurumu).arg(sayi);
    const auto sakla = [&] {
        QFile::remove(sakli + QStringLiteral(".yeni"));
        if (!QFile::copy(dosya, sakli + QStringLiteral(".yeni")) ||
            (QFile::exists(sakli) && !QFile::remove(sakli)) ||
            !QFile::rename(sakli + QStringLiteral(".yeni"), sakli))
            QTextStream(stderr) << "could not keep the products' file in " << klasor << Qt::endl;
    };
    // The schema of the program folder's data.pvx: every table's, index's and trigger's statement.
    const auto sema = [] {
        QStringList s;
        sqlite3 *db = programDosyasiniAc();
        {
            Deyim d(db, "SELECT name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name");
            while (d.sonraki())
                s << d.metin(0) + QLatin1Char(' ') + d.metin(1).simplified();
        }
        sqlite3_close(db);
        return s;
    };
    if (!sakli.isEmpty() && QFile::exists(sakli)) {
        const QStringList programinki = sema();
        const QString bos = dosya + QStringLiteral(".bos");
        QFile::remove(bos);
        if (!QFile::copy(dosya, bos))
            return false;
        for (const char *ek : {"", "-wal", "-shm"})
            QFile::remove(dosya + QLatin1String(ek));
        if (!QFile::copy(sakli, dosya))
            return false;
        // A file kept by an earlier build is brought up to date as the program does when it
        // starts, and kept so.
        sqlite3 *db = programDosyasiniAc();
        const int surum = semasurumu::surum(db);
        sqlite3_close(db);
        QString hata;
        if (surum != semasurumu::guncelSurum() && !semasurumu::programVeritabaniniGuncelle(&hata)) {
            QTextStream(stderr) << hata << Qt::endl;
            return false;
        }
        // One whose schema still differs from the one the program makes (a build whose steps
        // differed under the same numbers) is written anew.
        if (sema() == programinki) {
            QFile::remove(bos);
            if (surum != semasurumu::guncelSurum())
                sakla();
            return true;
        }
        QTextStream(stdout) << sakli << ": another schema than the program's; the products are written anew"
                            << Qt::endl;
        for (const char *ek : {"", "-wal", "-shm"})
            QFile::remove(dosya + QLatin1String(ek));
        if (!QFile::rename(bos, dosya))
            return false;
    }
    {
        const Kronometre z;
        auto vb = VeriBaglanti::programVeritabani();
        if (vb->VeriTabaninaBaglan() != 0 || !urunleriEkle(*vb, sayi))
            return false;
        const Sure s = z.gecen();
        QTextStream(stdout) << sayi << " products written in " << QString::number(s.duvar / 1000, 'f', 1)
                            << " s (CPU " << QString::number(s.islemci / 1000, 'f', 1) << " s), load "
                            << QString::number(yukOrtalamasi(), 'f', 1) << Qt::endl;
    }
    // The last connection closed has merged the log into the file.
    if (!sakli.isEmpty())
        sakla();
    return true;
}

// A baseline that does other work than the program must not pass for a fast one: the benchmark
// stops when the two sides do not give the same number of rows.
inline void ayniSayi(const QString &ne, qint64 program, qint64 taban)
{
    if (program == taban)
        return;
    QTextStream(stderr) << ne << ": the program gave " << program << " rows, the baseline " << taban
                        << Qt::endl;
    std::exit(1);
}

// The same where the rows themselves are cheap to compare (keys in their order).
template <typename A, typename B> void ayniSatirlar(const QString &ne, const A &program, const B &taban)
{
    ayniSayi(ne, qint64(program.size()), qint64(taban.size()));
    for (qsizetype i = 0; i < qsizetype(program.size()); ++i) {
        if (program[i] != taban[i]) {
            QTextStream(stderr) << ne << ": row " << i << " differs between the program and the baseline"
                                << Qt::endl;
            std::exit(1);
        }
    }
}

// A copy of the keyed file under `yol`: plain SQLite (empty key) or SQLCipher with a page size.
inline bool kopyala(sqlite3 *kaynak, const QString &yol, const QString &anahtar, int sayfa)
{
    QFile::remove(yol);
    QFile(yol).open(QIODevice::WriteOnly);
    const QString attach = QStringLiteral("ATTACH DATABASE '%1' AS kopya KEY '%2'").arg(yol, anahtar);
    bool ok = sqlite3_exec(kaynak, attach.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && sayfa > 0)
        ok = sqlite3_exec(
                 kaynak,
                 QByteArray("PRAGMA kopya.cipher_page_size = " + QByteArray::number(sayfa)).constData(),
                 nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok &&
         sqlite3_exec(kaynak, "SELECT sqlcipher_export('kopya')", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(kaynak, "DETACH DATABASE kopya", nullptr, nullptr, nullptr);
    return ok;
}

// A copy opened with the given page size, otherwise as the program opens its connections (its
// page cache, functions and collation).
inline sqlite3 *sayfaylaAc(const QString &yol, const QString &anahtar, int sayfa)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (!anahtar.isEmpty()) {
        const QByteArray k = anahtar.toUtf8();
        sqlite3_key(db, k.constData(), k.size());
        sqlite3_exec(db, QByteArray("PRAGMA cipher_page_size = " + QByteArray::number(sayfa)).constData(),
                     nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    sqlfunctions::registerAll(db);
    return db;
}

// Every row of a statement read and each text decoded into a QString, as any client would; the
// values bound in order (numbers as numbers, anything else as its text). The number of rows, -1
// when the statement fails; the first column's integers into *ilkSutun, and the decoded rows
// into *satirlar, when asked.
inline qint64 hamOku(sqlite3 *db, const char *sql, const QVariantList &degerler = {},
                     std::vector<qint64> *ilkSutun = nullptr,
                     std::vector<std::vector<QString>> *satirlar = nullptr)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return -1;
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant &v = degerler[i];
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, t.constData(), t.size(), SQLITE_TRANSIENT);
        }
    }
    qint64 n = 0;
    const int sutun = sqlite3_column_count(st);
    std::vector<QString> satir(sutun);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (ilkSutun)
            ilkSutun->push_back(sqlite3_column_int64(st, 0));
        for (int c = 0; c < sutun; ++c)
            satir[c] = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
        if (satirlar)
            satirlar->push_back(satir);
        ++n;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? n : -1;
}

// The first column of the first row as a number; -1 when the statement fails.
inline qint64 hamSayi(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    qint64 n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

using ::bellekMB;
using ::olc;
using ::Olcum;
using ::satir;
using ::sirayla;

} // namespace olcek
