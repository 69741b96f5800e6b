// The cash reports on a shop's year of data: 1,000,000 sale lines in 200,000 sales, each with
// its payment, and three cash movements a day. Measured through the program's own road
// (VeriBaglanti on the keyed data.pvx, the cash rules) and, as the baseline, the same query on
// a plain SQLite file with the same rows, stepped with the bare C API:
//  - register status of one day and of one month;
//  - per-user, per-product and best-seller reports of one month.
// Sizes: VELOSTRA_BENCH_SATIR (sale lines, default 1000000), VELOSTRA_BENCH_ODEME (payments,
// default 200000).
// Run: build/bench/bench_kasa

#include "bench/benchutil.h"
#include "cash/kasakayit.h"
#include "cash/kasaraporkayit.h"
#include "common/barkod.h"
#include "common/decimal.h"
#include "common/turkish.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <vector>

namespace {

int boyut(const char *ad, int varsayilan)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(ad, &ok);
    return ok && n > 0 ? n : varsayilan;
}

const QStringList Kullanicilar = {"AYŞE YILMAZ",  "MEHMET ÖZTÜRK", "ELİF ŞAHİN",    "MUSTAFA ÇELİK",
                                  "ZEYNEP AYDIN", "İBRAHİM KOÇ",   "GÜLŞEN ARSLAN", "HÜSEYİN DOĞAN"};
const QStringList Cinsler = {"ÇAY",          "ŞEKER",      "PEYNİR",   "ZEYTİN", "SİMİT",   "YOĞURT",
                             "SÜT",          "MERCİMEK",   "PİRİNÇ",   "BULGUR", "UN",      "MAKARNA",
                             "ÇİKOLATA",     "BİSKÜVİ",    "GOFRET",   "LOKUM",  "HELVA",   "TEREYAĞI",
                             "AYÇİÇEK YAĞI", "SUCUK",      "PASTIRMA", "KAŞAR",  "LABNE",   "AYRAN",
                             "ŞALGAM",       "MADEN SUYU", "DETERJAN", "SABUN",  "ŞAMPUAN", "PEÇETE"};
const QStringList Markalar = {"ANADOLU", "EGE", "KARADENİZ", "TOROS", "ÇAMLICA", "GÜNEŞ", "YILDIZ", "ÖZGÜR"};
const QStringList Boylar = {"250 GR", "500 GR", "1 KG", "2 KG", "1 LT", "5 LT", "10'LU", "TEKLİ"};

struct Urun
{
    QByteArray barkod;
    QByteArray ad;
    qint64 fiyatKurus;
    QByteArray grup;
};

std::vector<Urun> urunler(int sayi)
{
    std::vector<Urun> u;
    QRandomGenerator r(7);
    for (int i = 0; i < sayi; ++i) {
        const QString kod =
            BarkodaKontrolHanesiEkle(QStringLiteral("869%1").arg(1000000 + i, 9, 10, QLatin1Char('0')));
        const QString &cins = Cinsler.at(i % Cinsler.size());
        u.push_back({kod.toUtf8(),
                     (Markalar.at((i / Cinsler.size()) % Markalar.size()) + QLatin1Char(' ') + cins +
                      QLatin1Char(' ') + Boylar.at((i / (Cinsler.size() * Markalar.size())) % Boylar.size()))
                         .toUtf8(),
                     50 + qint64(r.bounded(50000)), cins.toUtf8()});
    }
    return u;
}

QByteArray para(qint64 kurus)
{
    return Decimal::fromCents(kurus).toMoneyText().toUtf8();
}

QByteArray sade(qint64 kurus)
{
    return Decimal::fromCents(kurus).toPlainText().toUtf8();
}

bool calistir(sqlite3 *db, const char *sql)
{
    char *hata = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        QTextStream(stderr) << sql << ": " << hata << Qt::endl;
        sqlite3_free(hata);
        return false;
    }
    return true;
}

// Writes the year into db. tarihnoYaz: the plain baseline has no triggers and gets the number
// written directly.
bool veriYaz(sqlite3 *db, int satirSayisi, int odemeSayisi, bool tarihnoYaz)
{
    const std::vector<Urun> u = urunler(5000);
    QRandomGenerator r(11);
    sqlite3_stmt *satir = nullptr, *odeme = nullptr, *kasa = nullptr;
    const QByteArray s1 =
        QByteArray("INSERT INTO KAYITLAR (barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                   "satistipi, alfiyat, kasa_adi, grupkodu, fisno, id") +
        (tarihnoYaz ? ", tarihno" : "") + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'SATIS'" +
        (tarihnoYaz ? ",?" : "") + ")";
    const QByteArray s2 =
        QByteArray("INSERT INTO ODEMELER (toplamtutar, islemtarihi, nakitodemetutari, kartodemetutari, "
                   "iskontotutari, nakitodeme, kartodeme, iskontoodeme, kullanici") +
        (tarihnoYaz ? ", tarihno" : "") + ") VALUES (?,?,?,?,?,'NAKIT','KREDI KARTI','ISKONTO',?" +
        (tarihnoYaz ? ",?" : "") + ")";
    const QByteArray s3 = QByteArray("INSERT INTO KASA (aciklama, tutar, islemtarihi, islemid, kullanici") +
                          (tarihnoYaz ? ", tarihno" : "") + ") VALUES (?,?,?,?,?" + (tarihnoYaz ? ",?" : "") +
                          ")";
    if (sqlite3_prepare_v2(db, s1.constData(), -1, &satir, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, s2.constData(), -1, &odeme, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, s3.constData(), -1, &kasa, nullptr) != SQLITE_OK) {
        QTextStream(stderr) << sqlite3_errmsg(db) << Qt::endl;
        return false;
    }
    auto metin = [](sqlite3_stmt *st, int i, const QByteArray &v) {
        sqlite3_bind_text(st, i, v.constData(), v.size(), SQLITE_TRANSIENT);
    };
    const QDateTime bas(QDate(2026, 1, 1), QTime(8, 0));
    const qint64 yilSaniye = 365LL * 24 * 3600;
    calistir(db, "BEGIN");
    int yazilanSatir = 0;
    for (int s = 0; s < odemeSayisi; ++s) {
        // Sales spread evenly over the year, in time order, each 1 to 9 lines.
        const QDateTime an = bas.addSecs(yilSaniye * s / odemeSayisi);
        const int kalanSatis = odemeSayisi - s;
        const int kalanSatir = satirSayisi - yazilanSatir;
        const int ortalama = qMax(1, kalanSatir / kalanSatis);
        const int satirlar =
            s == odemeSayisi - 1 ? kalanSatir : qBound(1, ortalama - 4 + int(r.bounded(9)), 9);
        const QByteArray kullanici = Kullanicilar.at(r.bounded(Kullanicilar.size())).toUtf8();
        const QByteArray tarih = momentText(an).toUtf8();
        const qint64 no = tarihno::an(an);
        const int tur = r.bounded(10); // 0-5 cash, 6-8 card, 9 split
        qint64 toplam = 0;
        for (int k = 0; k < satirlar; ++k) {
            const Urun &p = u[r.bounded(int(u.size()))];
            const qint64 miktar = 1 + r.bounded(3);
            const qint64 tutar = p.fiyatKurus * miktar;
            toplam += tutar;
            sqlite3_reset(satir);
            metin(satir, 1, p.barkod);
            metin(satir, 2, p.ad);
            metin(satir, 3, QByteArray::number(miktar));
            metin(satir, 4, para(p.fiyatKurus));
            metin(satir, 5, "0");
            metin(satir, 6, para(tutar));
            metin(satir, 7, tarih);
            metin(satir, 8, tur <= 5 ? "NAKIT" : tur <= 8 ? "KREDI KARTI" : "PARCALI");
            metin(satir, 9, para(tutar * 7 / 10));
            metin(satir, 10, kullanici);
            metin(satir, 11, p.grup);
            metin(satir, 12, QByteArray::number(s + 1));
            if (tarihnoYaz)
                sqlite3_bind_int64(satir, 13, no);
            if (sqlite3_step(satir) != SQLITE_DONE)
                return false;
        }
        yazilanSatir += satirlar;
        const qint64 nakit = tur <= 5 ? toplam : tur <= 8 ? 0 : toplam / 2;
        sqlite3_reset(odeme);
        metin(odeme, 1, sade(toplam));
        metin(odeme, 2, tarih);
        metin(odeme, 3, sade(nakit));
        metin(odeme, 4, sade(toplam - nakit));
        metin(odeme, 5, "0");
        metin(odeme, 6, kullanici);
        if (tarihnoYaz)
            sqlite3_bind_int64(odeme, 7, no);
        if (sqlite3_step(odeme) != SQLITE_DONE)
            return false;
    }
    for (int gun = 0; gun < 365; ++gun) {
        const QDate d = bas.date().addDays(gun);
        for (int k = 0; k < 3; ++k) {
            sqlite3_reset(kasa);
            metin(kasa, 1, k == 0 ? "AÇILIŞ" : k == 1 ? "BOZUK PARA" : "BANKAYA YATAN");
            metin(kasa, 2, QByteArray::number(100 + r.bounded(900)));
            metin(kasa, 3, dateText(d).toUtf8());
            metin(kasa, 4, k < 2 ? "PARA GIRIS" : "PARA CIKIS");
            metin(kasa, 5, Kullanicilar.at(k).toUtf8());
            if (tarihnoYaz)
                sqlite3_bind_int64(kasa, 6, tarihno::gunBasi(d));
            if (sqlite3_step(kasa) != SQLITE_DONE)
                return false;
        }
    }
    sqlite3_finalize(satir);
    sqlite3_finalize(odeme);
    sqlite3_finalize(kasa);
    return calistir(db, "COMMIT");
}

// The baseline: the same statement on the plain file, its text columns summed exactly.
struct Temel
{
    sqlite3 *db = nullptr;

    // Sums the given columns of every row; returns the row count.
    int topla(const char *sql, const QList<qint64> &params, int sutunSayisi, std::vector<Decimal> *toplamlar,
              const QByteArray &metinParam = {}) const
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        int i = 1;
        for (qint64 p : params)
            sqlite3_bind_int64(st, i++, p);
        if (!metinParam.isNull())
            sqlite3_bind_text(st, i, metinParam.constData(), metinParam.size(), SQLITE_TRANSIENT);
        toplamlar->assign(sutunSayisi, Decimal());
        int satir = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int k = 0; k < sutunSayisi; ++k) {
                const char *t = reinterpret_cast<const char *>(sqlite3_column_text(st, k));
                (*toplamlar)[k] += Decimal::parseOrZero(QString::fromUtf8(t ? t : ""));
            }
            ++satir;
        }
        sqlite3_finalize(st);
        return satir;
    }
};

void karsilastir(const QString &ne, double bizim, double temel)
{
    QTextStream(stdout) << ne << ": " << QString::number(bizim, 'f', 1) << " ms, plain SQLite "
                        << QString::number(temel, 'f', 1) << " ms, ratio "
                        << QString::number(bizim / temel, 'f', 2) << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    platform::ScriptedScope scripted;
    const int satirSayisi = boyut("VELOSTRA_BENCH_SATIR", 1000000);
    const int odemeSayisi = boyut("VELOSTRA_BENCH_ODEME", 200000);
    QTextStream out(stdout);
    out << satirSayisi << " sale lines, " << odemeSayisi << " payments, 1,095 cash movements" << Qt::endl;

    TestFolder folder;
    auto vb = folder.connect();
    QElapsedTimer t;
    t.start();
    if (!veriYaz(vb->handle(), satirSayisi, odemeSayisi, false))
        return 1;
    out << "data.pvx filled in " << t.elapsed() / 1000 << " s" << Qt::endl;

    QTemporaryDir temelKlasor;
    Temel temel;
    const QByteArray temelYol = (temelKlasor.path() + QStringLiteral("/temel.db")).toUtf8();
    sqlite3_open_v2(temelYol.constData(), &temel.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const char *sema =
        "CREATE TABLE KAYITLAR (otokod INTEGER PRIMARY KEY AUTOINCREMENT, barkod TEXT, uruncinsi TEXT, "
        "miktar TEXT, "
        "satfiyat TEXT, iskonto TEXT, tutar TEXT, tarih TEXT, satistipi TEXT, alfiyat TEXT, kasa_adi TEXT, "
        "grupkodu TEXT, fisno TEXT, id TEXT, tarihno INTEGER);"
        "CREATE INDEX KAYITLAR_tarihno ON KAYITLAR (tarihno); CREATE INDEX KAYITLAR_barkod ON KAYITLAR "
        "(barkod);"
        "CREATE TABLE ODEMELER (otokod INTEGER PRIMARY KEY AUTOINCREMENT, toplamtutar TEXT, islemtarihi "
        "TEXT, "
        "nakitodemetutari TEXT, kartodemetutari TEXT, iskontotutari TEXT, nakitodeme TEXT, kartodeme TEXT, "
        "iskontoodeme TEXT, kullanici TEXT, tarihno INTEGER); CREATE INDEX ODEMELER_tarihno ON ODEMELER "
        "(tarihno);"
        "CREATE TABLE KASA (otokod INTEGER PRIMARY KEY AUTOINCREMENT, aciklama TEXT, tutar TEXT, islemtarihi "
        "TEXT, "
        "islemid TEXT, kullanici TEXT, tarihno INTEGER); CREATE INDEX KASA_tarihno ON KASA (tarihno);";
    if (!calistir(temel.db, "PRAGMA journal_mode=WAL") || !calistir(temel.db, sema) ||
        !veriYaz(temel.db, satirSayisi, odemeSayisi, true))
        return 1;

    const QDate gun(2026, 6, 15);
    const QDate ayBasi(2026, 6, 1), aySonu(2026, 6, 30);

    // Register status.
    auto durumTemel = [&](const QDate &ilk, const QDate &son) {
        std::vector<Decimal> t;
        const QList<qint64> a = {tarihno::gunBasi(ilk), tarihno::gunSonu(son)};
        temel.topla("SELECT tutar FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS'", a, 1, &t);
        temel.topla("SELECT nakitodemetutari FROM ODEMELER WHERE tarihno BETWEEN ? AND ?", a, 1, &t);
        temel.topla("SELECT tutar FROM KASA WHERE tarihno BETWEEN ? AND ? AND islemid = ?", a, 1, &t,
                    "PARA GIRIS");
        temel.topla("SELECT tutar FROM KASA WHERE tarihno BETWEEN ? AND ? AND islemid = ?", a, 1, &t,
                    "PARA CIKIS");
    };
    for (const auto &[ad, ilk, son] :
         {std::tuple{QStringLiteral("register status, one day"), gun, gun},
          std::tuple{QStringLiteral("register status, one month (target < 200 ms)"), ayBasi, aySonu}}) {
        const double bizim = medianMilliseconds(9, [&] { kasakayit::kasaDurumu(*vb, ilk, son); });
        const double taban = medianMilliseconds(9, [&] { durumTemel(ilk, son); });
        karsilastir(ad, bizim, taban);
    }
    const kasakayit::Durum ay = kasakayit::kasaDurumu(*vb, ayBasi, aySonu);
    out << "  month: sales " << ay.satis.toMoneyText() << ", cash " << ay.nakitSatis.toMoneyText()
        << Qt::endl;

    // Per-user and per-product sale lines of a month.
    const QString kullanici = Kullanicilar.at(2);
    const QString barkod = QString::fromUtf8(urunler(5000).at(1234).barkod);
    const char *satirSql =
        "SELECT otokod, barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, alfiyat, "
        "kasa_adi, grupkodu FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS'";
    const QList<qint64> ayAraligi = {tarihno::gunBasi(ayBasi), tarihno::gunSonu(aySonu)};
    int satirlar = 0;
    double bizim = medianMilliseconds(5, [&] {
        satirlar = kasarapor::satislar(*vb, {ayBasi, aySonu, kullanici, std::nullopt}).satirlar.size();
    });
    double taban = medianMilliseconds(5, [&] {
        std::vector<Decimal> t;
        temel.topla(QByteArray(QByteArray(satirSql) + " AND kasa_adi = ? ORDER BY tarihno DESC, otokod DESC")
                        .constData(),
                    ayAraligi, 11, &t, kullanici.toUtf8());
    });
    karsilastir(QStringLiteral("per-user sales, one month, %1 lines (target < 1 s)").arg(satirlar), bizim,
                taban);

    bizim = medianMilliseconds(9, [&] {
        satirlar = kasarapor::satislar(*vb, {ayBasi, aySonu, std::nullopt, barkod}).satirlar.size();
    });
    taban = medianMilliseconds(9, [&] {
        std::vector<Decimal> t;
        temel.topla(QByteArray(QByteArray(satirSql) + " AND barkod = ? ORDER BY tarihno DESC, otokod DESC")
                        .constData(),
                    ayAraligi, 11, &t, barkod.toUtf8());
    });
    karsilastir(QStringLiteral("per-product sales, one month, %1 lines (target < 1 s)").arg(satirlar), bizim,
                taban);

    int gruplar = 0;
    bizim =
        medianMilliseconds(5, [&] { gruplar = kasarapor::enCokSatanlar(*vb, ayBasi, aySonu, false).size(); });
    taban = medianMilliseconds(5, [&] {
        // The same grouping in SQL on the plain file: its sums are binary floating point.
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(
            temel.db,
            "SELECT barkod, uruncinsi, sum(CAST(replace(replace(miktar,'.',''),',','.') AS REAL)), "
            "sum(CAST(replace(replace(tutar,'.',''),',','.') AS REAL)), count(*) FROM KAYITLAR "
            "WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS' GROUP BY barkod, uruncinsi "
            "ORDER BY 3 DESC",
            -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, ayAraligi[0]);
        sqlite3_bind_int64(st, 2, ayAraligi[1]);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_finalize(st);
    });
    karsilastir(QStringLiteral("best sellers, one month, %1 products (target < 1 s)").arg(gruplar), bizim,
                taban);
    sqlite3_close(temel.db);
    return 0;
}
