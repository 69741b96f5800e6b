// The cash reports on a shop's year of data: 1,000,000 sale lines in 200,000 sales, each with
// its payment, and three cash movements a day. Measured through the program's own road
// (VeriBaglanti on the keyed data.pvx, the cash rules) and, as the baseline, the same statements
// on the same file through SQLCipher alone (the same key, the page size of the file, the program's
// SQL functions), stepped with the bare C API and summed exactly in the same way:
//  - register status of one day and of one month;
//  - per-user, per-product and best-seller reports of one month (the best sellers on a file that
//    has their covering index, as the program makes and brings up to date every file).
// Each is timed twice, the program and its baseline in turn round after round: again and again on
// one connection (the median; the pages read stay in the connection's cache), and as the first run
// on a new connection (the median of several new connections; every page read from the file, and
// for data.pvx decrypted). The baseline's connections are made by the program's own opener.
// Sizes: VELOSTRA_BENCH_SATIR (sale lines, default 1000000), VELOSTRA_BENCH_ODEME (payments,
// default 200000).
// Run: build/bench/bench_kasa

#include "bench/benchutil.h"
#include "cash/kasakayit.h"
#include "cash/kasaraporkayit.h"
#include "common/barkod.h"
#include "common/decimal.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/sqlfunctions.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "platform/scripted.h"
#include "tests/support/satiryazici.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <cmath>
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

// Writes the year into db. tarihnoYaz: a file without the schema's triggers gets the number
// written directly.
bool veriYaz(sqlite3 *db, int satirSayisi, int odemeSayisi, bool tarihnoYaz)
{
    const std::vector<Urun> u = urunler(5000);
    QRandomGenerator r(11);
    satiryazici::SatirYazici yazici(db);
    const auto tarihNo = [tarihnoYaz](qint64 n) { return tarihnoYaz ? QVariant(n) : QVariant(); };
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
            if (!yazici.yaz(satis::SatisSatiri{.barkod = QString::fromUtf8(p.barkod),
                                               .uruncinsi = QString::fromUtf8(p.ad),
                                               .miktar = QString::number(miktar),
                                               .satfiyat = QString::fromUtf8(para(p.fiyatKurus)),
                                               .iskonto = QStringLiteral("0"),
                                               .tutar = QString::fromUtf8(para(tutar)),
                                               .tarih = QString::fromUtf8(tarih),
                                               .satistipi = QString::fromLatin1(tur <= 5   ? "NAKIT"
                                                                                : tur <= 8 ? "KREDI KARTI"
                                                                                           : "PARCALI"),
                                               .alfiyat = QString::fromUtf8(para(tutar * 7 / 10)),
                                               .kasa_adi = QString::fromUtf8(kullanici),
                                               .grupkodu = QString::fromUtf8(p.grup),
                                               .fisno = QString::number(s + 1),
                                               .id = QStringLiteral("SATIS")},
                            {.tarihno = tarihNo(no)}))
                return false;
        }
        yazilanSatir += satirlar;
        const qint64 nakit = tur <= 5 ? toplam : tur <= 8 ? 0 : toplam / 2;
        if (!yazici.yaz(satiryazici::Odeme{.toplamtutar = sade(toplam),
                                           .islemtarihi = tarih,
                                           .nakitodemetutari = sade(nakit),
                                           .kartodemetutari = sade(toplam - nakit),
                                           .iskontotutari = QByteArray("0"),
                                           .nakitodeme = QByteArray("NAKIT"),
                                           .kartodeme = QByteArray("KREDI KARTI"),
                                           .iskontoodeme = QByteArray("ISKONTO"),
                                           .kullanici = kullanici,
                                           .tarihno = tarihNo(no)}))
            return false;
    }
    for (int gun = 0; gun < 365; ++gun) {
        const QDate d = bas.date().addDays(gun);
        for (int k = 0; k < 3; ++k) {
            if (!yazici.yaz(
                    satiryazici::KasaHareketi{.aciklama = QByteArray(k == 0   ? "AÇILIŞ"
                                                                     : k == 1 ? "BOZUK PARA"
                                                                              : "BANKAYA YATAN"),
                                              .tutar = QByteArray::number(100 + r.bounded(900)),
                                              .islemtarihi = dateText(d),
                                              .islemid = QByteArray(k < 2 ? "PARA GIRIS" : "PARA CIKIS"),
                                              .kullanici = Kullanicilar.at(k),
                                              .tarihno = tarihNo(tarihno::gunBasi(d))}))
                return false;
        }
    }
    return calistir(db, "COMMIT");
}

// Steps a statement on a bare connection with integer parameters and, when given, one text
// parameter after them; hands every row to satirda.
void adimla(sqlite3 *db, const char *sql, const QList<qint64> &params, const QByteArray &metinParam,
            const std::function<void(sqlite3_stmt *)> &satirda)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        QTextStream(stderr) << sql << ": " << sqlite3_errmsg(db) << Qt::endl;
        return;
    }
    int i = 1;
    for (qint64 p : params)
        sqlite3_bind_int64(st, i++, p);
    if (!metinParam.isNull())
        sqlite3_bind_text(st, i, metinParam.constData(), metinParam.size(), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        satirda(st);
    sqlite3_finalize(st);
}

QString sutun(sqlite3_stmt *st, int i)
{
    const char *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return QString::fromUtf8(t ? t : "");
}

// A sum of the SQL functions: whole values come as integers, others as a double.
Decimal toplamSutunu(sqlite3_stmt *st, int i)
{
    if (sqlite3_column_type(st, i) == SQLITE_FLOAT)
        return Decimal::fromDouble(sqlite3_column_double(st, i)).value_or(Decimal());
    return Decimal::parseOrZero(sutun(st, i));
}

// The program's file through SQLCipher alone, opened by the program's own opener: its key, its
// page size, its page cache, its functions and collation.
sqlite3 *temelAc(const QString &yol)
{
    return vtdosyasi::programBaglantisi(yol, settings::databasePassword(), nullptr);
}

// The step and its baseline in turn: again and again on one connection each, and as the first
// run on a connection opened just before it (the opening untimed).
template <typename Vb, typename Db>
void karsilastir(const QString &ne, int n, const std::function<void()> &bizim,
                 const std::function<void()> &taban, const std::function<Vb()> &yeniVb,
                 const std::function<void(Vb &)> &bizimIlk, const std::function<Db()> &yeniTemel,
                 const std::function<void(Db &)> &tabanIlk)
{
    const Karsilastirma tekrar = yanYana(n, bizim, taban);
    satir(ne + QStringLiteral(", again on one connection, median"), tekrar.program,
          QStringLiteral("SQLCipher, the same statements"), tekrar.taban, QStringLiteral("-"));
    const auto ilk = [](const auto &ac, const auto &adim) {
        return [&ac, &adim] {
            auto b = ac();
            const Kronometre t;
            adim(b);
            return t.gecen();
        };
    };
    const Karsilastirma yeni = yanYanaOlcen(5, ilk(yeniVb, bizimIlk), ilk(yeniTemel, tabanIlk));
    satir(ne + QStringLiteral(", first on a new connection, median"), yeni.program,
          QStringLiteral("SQLCipher, the same statements, first on a new connection"), yeni.taban,
          QStringLiteral("-"));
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

    const QString temelYol = folder.file(QStringLiteral("data.pvx"));
    sqlite3 *temel = temelAc(temelYol);
    if (!temel)
        return 1;

    using Vb = std::unique_ptr<VeriBaglanti>;
    using Db = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;
    const std::function<Vb()> yeniVb = [&] { return folder.connect(); };
    const std::function<Db()> yeniTemel = [&] { return Db(temelAc(temelYol), sqlite3_close_v2); };
    // Times a step of the program and its baseline, again on one connection and first on new ones.
    auto olc = [&](const QString &ne, int n, const std::function<void(VeriBaglanti &)> &bizim,
                   const std::function<void(sqlite3 *)> &taban) {
        karsilastir<Vb, Db>(
            ne, n, [&] { bizim(*vb); }, [&] { taban(temel); }, yeniVb, [&](Vb &v) { bizim(*v); }, yeniTemel,
            [&](Db &d) { taban(d.get()); });
    };

    const QDate gun(2026, 6, 15);
    const QDate ayBasi(2026, 6, 1), aySonu(2026, 6, 30);

    // Register status: the same four sums.
    auto durumTemel = [&](sqlite3 *db, const QDate &ilk, const QDate &son) {
        const QList<qint64> a = {tarihno::gunBasi(ilk), tarihno::gunSonu(son)};
        DecimalSum toplam[4];
        auto topla = [](DecimalSum *t) { return [t](sqlite3_stmt *st) { t->add(toplamSutunu(st, 0)); }; };
        adimla(db,
               "SELECT sum(tutar), count(tutar) FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS'",
               a, {}, topla(&toplam[0]));
        adimla(db,
               "SELECT sum(nakitodemetutari), count(nakitodemetutari) FROM ODEMELER WHERE tarihno BETWEEN ? "
               "AND ?",
               a, {}, topla(&toplam[1]));
        adimla(db,
               "SELECT sum(tutar), count(tutar) FROM KASA WHERE tarihno BETWEEN ? AND ? AND islemid = ? "
               "COLLATE BINARY",
               a, "PARA GIRIS", topla(&toplam[2]));
        adimla(db,
               "SELECT sum(tutar), count(tutar) FROM KASA WHERE tarihno BETWEEN ? AND ? AND islemid = ? "
               "COLLATE BINARY",
               a, "PARA CIKIS", topla(&toplam[3]));
        return toplam[0];
    };
    for (const auto &[ad, ilk, son] :
         {std::tuple{QStringLiteral("register status, one day"), gun, gun},
          std::tuple{QStringLiteral("register status, one month (target < 200 ms)"), ayBasi, aySonu}}) {
        olc(
            ad, 9, [&](VeriBaglanti &v) { kasakayit::kasaDurumu(v, ilk, son); },
            [&](sqlite3 *db) { durumTemel(db, ilk, son); });
    }
    const kasakayit::Durum ay = kasakayit::kasaDurumu(*vb, ayBasi, aySonu);
    out << "  month: sales " << ay.satis.value_or(Decimal()).toMoneyText() << ", cash "
        << ay.nakitSatis.value_or(Decimal()).toMoneyText() << " (SQLCipher alone: sales "
        << durumTemel(temel, ayBasi, aySonu).toMoneyText() << ")" << Qt::endl;

    // Per-user and per-product sale lines of a month: every column of every line as text, the
    // four totals summed.
    const QString kullanici = Kullanicilar.at(2);
    const QString barkod = QString::fromUtf8(urunler(5000).at(1234).barkod);
    const QByteArray satirSql =
        "SELECT otokod, barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, alfiyat, "
        "kasa_adi, grupkodu FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS'";
    const QList<qint64> ayAraligi = {tarihno::gunBasi(ayBasi), tarihno::gunSonu(aySonu)};
    auto satirlarTemel = [&](sqlite3 *db, const QByteArray &kosul, const QString &deger) {
        QVector<QStringList> satirlar;
        DecimalSum toplam[4];
        adimla(db, QByteArray(satirSql + kosul + " ORDER BY tarihno DESC, otokod DESC").constData(),
               ayAraligi, deger.toUtf8(), [&](sqlite3_stmt *st) {
                   QStringList s;
                   for (int k = 0; k < 11; ++k)
                       s << sutun(st, k);
                   toplam[0].add(Decimal::parseOrZero(s.at(8)));
                   toplam[1].add(Decimal::parseOrZero(s.at(6)));
                   toplam[2].add(Decimal::parseOrZero(s.at(5)));
                   toplam[3].add(Decimal::parseOrZero(s.at(3)));
                   satirlar.append(s);
               });
        return satirlar.size();
    };
    const int kullaniciSatiri =
        kasarapor::satislar(*vb, {ayBasi, aySonu, kullanici, std::nullopt}).satirlar.size();
    olc(
        QStringLiteral("per-user sales, one month, %1 lines (target < 1 s)").arg(kullaniciSatiri), 5,
        [&](VeriBaglanti &v) {
            kasarapor::satislar(v, {ayBasi, aySonu, kullanici, std::nullopt});
        },
        [&](sqlite3 *db) { satirlarTemel(db, " AND kasa_adi = ?", kullanici); });
    const int urunSatiri = kasarapor::satislar(*vb, {ayBasi, aySonu, std::nullopt, barkod}).satirlar.size();
    olc(
        QStringLiteral("per-product sales, one month, %1 lines (target < 1 s)").arg(urunSatiri), 9,
        [&](VeriBaglanti &v) {
            kasarapor::satislar(v, {ayBasi, aySonu, std::nullopt, barkod});
        },
        [&](sqlite3 *db) { satirlarTemel(db, " AND barkod = ?", barkod); });
    if (satirlarTemel(temel, " AND kasa_adi = ?", kullanici) != kullaniciSatiri ||
        satirlarTemel(temel, " AND barkod = ?", barkod) != urunSatiri) {
        QTextStream(stderr) << "the baseline read other lines" << Qt::endl;
        return 1;
    }

    // Best sellers: the program's statement, its lines grouped by their texts while they are read,
    // the groups ranked by their number of lines.
    auto enCokSatanTemel = [&](sqlite3 *db) {
        struct Grup
        {
            DecimalSum miktar, tutar;
            int satir = 0;
        };
        QHash<QString, Grup> g;
        adimla(db, kasarapor::EnCokSatanSorgusu, ayAraligi, {}, [&](sqlite3_stmt *st) {
            Grup &e = g[sutun(st, 0) + QChar(0x1F) + sutun(st, 1)];
            sutun(st, 2);
            e.miktar.add(Decimal::parseOrZero(sutun(st, 4)));
            e.tutar.add(Decimal::parseOrZero(sutun(st, 3)));
            ++e.satir;
        });
        std::vector<Grup> sirali(g.cbegin(), g.cend());
        std::sort(sirali.begin(), sirali.end(),
                  [](const Grup &a, const Grup &b) { return a.satir > b.satir; });
        return sirali;
    };
    const QVector<kasarapor::EnCokSatan> enCokSatan = kasarapor::enCokSatanlar(*vb, ayBasi, aySonu, false);
    const auto enCokSatanTaban = enCokSatanTemel(temel);
    int satirToplami = 0, tabanSatirToplami = 0;
    for (const kasarapor::EnCokSatan &e : enCokSatan)
        satirToplami += e.satirSayisi;
    for (const auto &e : enCokSatanTaban)
        tabanSatirToplami += e.satir;
    if (enCokSatan.isEmpty() || enCokSatanTaban.size() != size_t(enCokSatan.size()) ||
        tabanSatirToplami != satirToplami ||
        enCokSatanTaban.front().satir != enCokSatan.first().satirSayisi) {
        QTextStream(stderr) << "the baseline of the best sellers read other lines" << Qt::endl;
        return 1;
    }
    olc(
        QStringLiteral("best sellers, one month, %1 products (target < 1 s)").arg(enCokSatan.size()), 5,
        [&](VeriBaglanti &v) { kasarapor::enCokSatanlar(v, ayBasi, aySonu, false); },
        [&](sqlite3 *db) { enCokSatanTemel(db); });
    sqlite3_close(temel);
    return 0;
}
