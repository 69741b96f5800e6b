// Scale with 100,000 products (or the number given; Turkish names, valid EAN-13 codes), each
// figure beside its baseline, the two run in turn round after round: the program's own statement
// through SQLCipher alone on the same file, on a connection made by the program's opener (the same
// key, page size, page cache, functions and collation), kept open unless said. The benchmark stops
// when a baseline gives other rows than the program.
//  - a keystroke in the till's search panel after a sale at the till, and after a product renamed
//    (the panel answers from the rows it keeps), against the same filter in plain C++;
//  - the resident memory kept after the 1st and the 30th opening of the product chooser, the first
//    openings of the process;
//  - opening the product chooser on the till's connection to its painted list, against its
//    statements (every key in name order, the first screen's rows) on a connection kept open, and
//    on one opened in the round;
//  - the critical-stock list through VeriBaglanti, and the till's count of those products at its
//    start on a connection opened in the round;
//  - the chooser filtered by a group and by a place to its painted list, against its statements:
//    the group's (place's) keys in name order, then the first screen's rows;
//  - every product through a VeriBaglanti record set;
//  - reading the products with the file's 4 KB cipher pages against a copy with 1 KB pages.
// Run: ./bench/bench_olcek_urunler [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

#include "bench/benchutil.h"
#include "bench/duzarama.h"
#include "bench/olcekverisi.h"
#include "bench/satisyap.h"
#include "chooser/urunsecimi.h"
#include "chooser/urunseciniz.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "platform/scripted.h"
#include "products/kritikstok.h"
#include "tests/support/testfolder.h"
#include "till/anaformkayit.h"
#include "till/satisoturumu.h"
#include "till/urunaramapaneli.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTreeView>

#include <map>

#include <malloc.h>

using namespace olcek;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int UrunSayisi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    const QString kac = QLocale(QLocale::English).toString(UrunSayisi);
    platform::ScriptedScope scripted;
    TestFolder folder;
    if (!folder.isValid() || !urunDosyasiHazirla(UrunSayisi)) {
        QTextStream(stderr) << "setup failed" << Qt::endl;
        return 1;
    }
    auto vb = folder.connect();
    const QString anahtar = settings::databasePassword();
    const QString dosya = folder.file(QStringLiteral("data.pvx"));
    sqlite3 *sifreli = hamAc(dosya, anahtar);
    const int sayfa = sifreli ? vtdosyasi::sayfaBoyutu(sifreli) : 0;
    const int digerSayfa = sayfa == 4096 ? 1024 : 4096;
    const QString digerYol = folder.file(QStringLiteral("diger.pvx"));
    if (!sifreli || !kopyala(sifreli, digerYol, anahtar, digerSayfa)) {
        QTextStream(stderr) << "copy failed" << Qt::endl;
        return 1;
    }
    sqlite3 *diger = sayfaylaAc(digerYol, anahtar, digerSayfa);
    QTextStream(stdout) << kac << " products; SQLCipher page size of data.pvx: " << sayfa << Qt::endl;

    // --- search panel: keystroke after a sale and after a rename --------------------------------
    // The sale is the till's own (its session, on its own connection: lines, stock, receipt number,
    // payment in one transaction); the rename another window's write. Only the keystroke is timed,
    // beside the same filter over the same rows in plain C++.
    DuzArama duz;
    if (!duz.oku(sifreli))
        return 1;
    QWidget kasa;
    kasa.resize(900, 600);
    auto *panel = new UrunAramaPaneli(&kasa);
    panel->setGeometry(10, 10, 860, 560);
    kasa.show();
    panel->Ac();
    panel->urunbul->setFocus();
    const auto tus = [&](Qt::Key key, const QString &text) {
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, key, text, Qt::NoModifier);
        panel->ListView2->viewport()->repaint();
    };
    for (QChar c : QStringLiteral("çay"))
        tus(Qt::Key_unknown, QString(c));
    auto kasaBaglantisi = folder.connect();
    satis::SatisOturumu oturum(*kasaBaglantisi);
    oturum.setHaklar(Haklar::tumu());
    int n = 0;
    const auto satisYap = [&] {
        QStringList kodlar;
        for (int k = 0; k < 3; ++k)
            kodlar << eanKodu((n * 17 + k * 7919) % UrunSayisi);
        const satis::SatisSonucu s = sepetiKaydet(oturum, sepetiDoldur(oturum, kodlar));
        if (!s.yapildi())
            QTextStream(stderr) << "the sale was not saved: " << s.kutu.mesaj << Qt::endl;
        gerekli(s.yapildi());
    };
    // One round: the write (untimed), then the keystroke (alternately "y" and Backspace).
    const auto tusSonrasi = [&](const std::function<void()> &yazim) {
        return [&, yazim] {
            yazim();
            ++n;
            const Kronometre z;
            tus(n % 2 ? Qt::Key_Backspace : Qt::Key_unknown, n % 2 ? QString() : QStringLiteral("y"));
            return z.gecen();
        };
    };
    // The baseline filters the text the keystroke leaves.
    const auto duzTus = [&] {
        const Kronometre z;
        const std::vector<int> bulunan = duz.ara(n % 2 ? QStringLiteral("ça") : QStringLiteral("çay"));
        return z.gecen();
    };
    const Karsilastirma satistan = yanYanaOlcen(41, tusSonrasi(satisYap), duzTus);
    const Karsilastirma adDegisince = yanYanaOlcen(
        21, tusSonrasi([&] {
            gerekli(vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET uruncinsi = ? WHERE otokod = ?"),
                                       {QStringLiteral("ÇAY YENİ AD %1").arg(n), 1 + n * 31 % UrunSayisi}));
        }),
        duzTus);
    // Outside the timing: the rows as they are now, and the panel's list against them.
    if (!duz.oku(sifreli))
        return 1;
    duz.ayniMi(QStringLiteral("search panel \"%1\"").arg(panel->urunbul->text()), *panel->ListView2->model(),
               duz.ara(panel->urunbul->text()));
    const QString tabanAdi = QStringLiteral("plain C++, the same filter over the same rows");
    satirlar(QStringLiteral("search panel: keystroke after a 3-line sale at the till, %1 products").arg(kac),
             satistan, tabanAdi, QStringLiteral("-"), QStringLiteral("< 50 ms"));
    satirlar(QStringLiteral("search panel: keystroke after a product renamed"), adDegisince, tabanAdi,
             QStringLiteral("-"), QStringLiteral("< 50 ms"));
    QTextStream(stdout) << "  (every product read " << panel->liste().tamOkumaSayisi() << " time(s) in "
                        << (41 + 21) << " writes)" << Qt::endl;
    delete panel;

    // --- chooser: the memory it leaves behind, opening after opening -------------------------------
    // A till opens the chooser all day, on the till's connection. Resident memory of this process
    // before its first chooser, and once each of 30 choosers on every product has closed and the
    // event loop has turned (where a closed window's memory is given back): the 30th against the
    // 1st. What the openings read stays in the till's connection's page cache (up to 32 MB).
    QLineEdit kutu;
    {
        // What the search panel above freed, given back before the count starts.
        QApplication::processEvents();
        malloc_trim(0);
        const double once = bellekMB();
        std::vector<double> kalan;
        for (int i = 0; i < 30; ++i) {
            {
                UrunSeciniz s(&kutu, nullptr, kasaBaglantisi.get());
                s.show();
                QApplication::processEvents();
                s.ListView1->viewport()->repaint();
            }
            QApplication::processEvents();
            kalan.push_back(bellekMB() - once);
        }
        satir(QStringLiteral(
                  "resident memory kept after the 30th opening of the product chooser on %1 products, "
                  "each closed and the event loop turned")
                  .arg(kac),
              kalan[29], QStringLiteral("after the 1st opening"), kalan[0],
              QStringLiteral("within 1 MB of the 1st"), "MB");
        QTextStream(stdout) << "  (the 30th less the 1st: " << QString::number(kalan[29] - kalan[0], 'f', 2)
                            << " MB; after the 10th: " << QString::number(kalan[9], 'f', 1)
                            << " MB, the 20th: " << QString::number(kalan[19], 'f', 1) << " MB)" << Qt::endl;
    }

    // --- chooser: opening to its painted list --------------------------------------------------------
    // The chooser made in each round on the till's connection, as the till opens it (every key in
    // name order, the first screen), beside its statements on a connection kept open, and on one
    // opened in the round by the program's opener (what an opening cost when it made its own).
    QVector<qint64> gosterilen;
    std::vector<qint64> anahtarlar;
    // The chooser's statements: every key in name order, the rows of the first page.
    qint64 tabanSayi = 0;
    const auto seciciTabani = [&](sqlite3 *db) {
        anahtarlar.clear();
        tabanSayi = hamOku(db, urunsecimi::TumSorgu, {}, &anahtarlar);
        const qsizetype n = qsizetype(std::min<size_t>(256, anahtarlar.size()));
        QVariantList ilkler;
        for (qsizetype i = 0; i < n; ++i)
            ilkler.append(anahtarlar[size_t(i)]);
        hamOku(db, urunsecimi::satirSorgusu(n).toUtf8().constData(), ilkler);
    };
    // The turn of the event loop after the chooser closes, where its heap memory is given back, is
    // timed on its own: a cashier's next click comes after it, never inside the next opening.
    std::vector<double> kapanisMs;
    const std::vector<Olcum> secici =
        siraylaOlcen(5, {[&] {
                             Kronometre z;
                             {
                                 UrunSeciniz s(&kutu, nullptr, kasaBaglantisi.get());
                                 s.show();
                                 QApplication::processEvents();
                                 s.ListView1->viewport()->repaint();
                             }
                             const Sure acilis = z.gecen();
                             z.baslat();
                             QApplication::processEvents();
                             kapanisMs.push_back(z.gecen().duvar);
                             return acilis;
                         },
                         sureli([&] { seciciTabani(sifreli); }), sureli([&] {
                             sqlite3 *db = hamAc(dosya, anahtar);
                             seciciTabani(db);
                             sqlite3_close_v2(db);
                         })});
    // Outside the timing: the keys a chooser lists, in its order, against the baseline's, and
    // against every key read whole on the connection kept open.
    {
        UrunSeciniz s(&kutu, nullptr, kasaBaglantisi.get());
        gosterilen = s.listedekiAnahtarlar();
    }
    ayniSayi(QStringLiteral("chooser, products listed"), gosterilen.size(), tabanSayi);
    ayniSatirlar(QStringLiteral("chooser keys"), gosterilen, anahtarlar);
    {
        std::vector<qint64> hepsi;
        hamOku(sifreli, urunsecimi::TumSorgu, QVariantList(), &hepsi);
        ayniSatirlar(QStringLiteral("chooser keys, all"), gosterilen, hepsi);
    }
    {
        const YukAraligi yuk = yukAraligi();
        satir(
            QStringLiteral("opening the product chooser on the till's connection to its painted list, %1 "
                           "products listed (window built), median")
                .arg(kac),
            secici[0],
            QStringLiteral("SQLCipher, its statements on a connection kept open: the keys in name order and "
                           "the first screen's rows"),
            secici[1], QStringLiteral("< 150 ms (< 500 ms at 1,000,000), ratio <= 1.5"));
        yukAraligi() = yuk;
        satir(QStringLiteral("opening the product chooser, median"), secici[0],
              QStringLiteral("SQLCipher, a connection opened as the program's, then the same statements"),
              secici[2], QStringLiteral("-"));
        QTextStream(stdout) << QStringLiteral("the event-loop turn after the product chooser on %1 products "
                                              "closes (its heap memory given back), median: %2 ms, 90th "
                                              "percentile: %3 ms")
                                   .arg(kac)
                                   .arg(yuzdelik(kapanisMs, 50), 0, 'f', 1)
                                   .arg(yuzdelik(kapanisMs, 90), 0, 'f', 1)
                            << Qt::endl;
    }

    // --- filtered lists ---------------------------------------------------------------------------------
    int kritikSayi = 0;
    const QByteArray kritikSql = kritikstok::ListeSorgusu.toUtf8();
    qint64 kritikTabanSayi = 0;
    const Karsilastirma kritik = yanYana(
        9,
        [&] {
            vb->KayitDizisiOLUSTUR(kritikstok::ListeSorgusu);
            kritikSayi = vb->Kayit_Sayisi();
            vb->KayitDizisiKAPAT();
        },
        [&] { kritikTabanSayi = hamOku(sifreli, kritikSql.constData()); });
    ayniSayi(QStringLiteral("critical-stock list"), kritikSayi, kritikTabanSayi);
    satir(QStringLiteral("critical-stock list, %1 products (VeriBaglanti), median").arg(kritikSayi),
          kritik.program, QStringLiteral("SQLCipher, the same statement"), kritik.taban,
          QStringLiteral("< 100 ms"));

    // The till's count at its start, on a connection opened in the round as the till opens its own:
    // read from the critical-stock index alone, beside the same statement on SQLCipher alone.
    std::optional<int> kasaSayimi;
    std::vector<qint64> tabanSayimi;
    const QByteArray sayimSql = anaformkayit::KritikStokSayimi.toUtf8();
    const Karsilastirma sayim = yanYana(
        9,
        [&] {
            const auto kasaBaglantisi = folder.connect();
            kasaSayimi = anaformkayit::kritikStokSayisi(*kasaBaglantisi);
        },
        [&] {
            tabanSayimi.clear();
            sqlite3 *db = hamAc(dosya, anahtar);
            hamOku(db, sayimSql.constData(), {}, &tabanSayimi);
            sqlite3_close_v2(db);
        });
    ayniSayi(QStringLiteral("the till's critical-stock count"), kasaSayimi.value_or(-1),
             tabanSayimi.empty() ? -2 : tabanSayimi.front());
    ayniSayi(QStringLiteral("the till's critical-stock count, the list"), kritikSayi,
             kasaSayimi.value_or(-1));
    satir(QStringLiteral(
              "the till's critical-stock count at its start, %1 products, connection opened in the round, "
              "median")
              .arg(*kasaSayimi),
          sayim.program,
          QStringLiteral("SQLCipher, a connection opened as the program's, then the same statement"),
          sayim.taban, QStringLiteral("-"));

    // --- chooser: a group's products and a place's, listed and painted -------------------------------
    {
        // The groups the products carry, as the group box lists them.
        for (const QString &g : gruplar())
            gerekli(vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) SELECT ? WHERE NOT EXISTS "
                               "(SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = ?)"),
                {g, g}));
        UrunSeciniz s(&kutu, nullptr, kasaBaglantisi.get());
        s.show();
        QApplication::processEvents();
        const auto secilen = [&](QComboBox *kutu, const QString &deger) {
            const int i = kutu->findText(deger);
            kutu->setCurrentIndex(i);
            Q_EMIT kutu->activated(i);
            s.ListView1->viewport()->repaint();
            return s.csayi->text().toLongLong();
        };
        struct Filtre
        {
            const char *ad;
            bool grup;
            QComboBox *kutu;
            QString deger;
            const char *sorgu;
            QString hedef;
        };
        const Filtre filtreler[] = {{"group", true, s.gruparacmb, QStringLiteral("ŞEKERLEME"),
                                     urunsecimi::GrupSorgusu, QStringLiteral("< 100 ms")},
                                    {"place", false, s.depomagazacmb, QStringLiteral("DEPO"),
                                     urunsecimi::YerSorgusu, QStringLiteral("-")}};
        for (const Filtre &f : filtreler) {
            const QString ad = QString::fromLatin1(f.ad);
            qint64 listelenen = 0;
            // Its statements: the keys in name order, then the rows of the first screen by key.
            std::vector<qint64> anahtarlar;
            std::vector<std::vector<QString>> ilkSatirlar;
            qint64 tabanListelenen = 0;
            const Karsilastirma k = yanYana(
                9, [&] { listelenen = secilen(f.kutu, f.deger); },
                [&] {
                    anahtarlar.clear();
                    ilkSatirlar.clear();
                    tabanListelenen = hamOku(sifreli, f.sorgu, {f.deger}, &anahtarlar);
                    const qsizetype n = qsizetype(std::min<size_t>(256, anahtarlar.size()));
                    QVariantList ilkler;
                    for (qsizetype i = 0; i < n; ++i)
                        ilkler.append(anahtarlar[size_t(i)]);
                    hamOku(sifreli, urunsecimi::satirSorgusu(n).toUtf8().constData(), ilkler, nullptr,
                           &ilkSatirlar);
                });
            // Outside the timing: the keys the chooser shows are the baseline's, in order, and the
            // statement the chooser used before (the rows read and sorted) gives them too; the
            // painted rows are the baseline's.
            ayniSayi(QStringLiteral("chooser %1 filter").arg(ad), listelenen, tabanListelenen);
            const QVector<qint64> listedeki = s.listedekiAnahtarlar();
            ayniSatirlar(QStringLiteral("chooser %1 keys").arg(ad), listedeki, anahtarlar);
            std::vector<qint64> onceki;
            hamOku(sifreli,
                   QStringLiteral("SELECT otokod FROM URUNLER where (%1=?) order by +uruncinsi ASC, otokod")
                       .arg(f.grup ? QStringLiteral("grupkodu") : QStringLiteral("depomagaza"))
                       .toUtf8()
                       .constData(),
                   {f.deger}, &onceki);
            ayniSatirlar(QStringLiteral("chooser %1 keys, the statement before").arg(ad), onceki, listedeki);
            std::map<qint64, QString> barkodlar;
            for (const std::vector<QString> &r : ilkSatirlar)
                barkodlar[r[0].toLongLong()] = r[1];
            QStringList gorunen, tabanda;
            const QAbstractItemModel *m = s.ListView1->model();
            for (int r = 0; r < int(ilkSatirlar.size()); ++r) {
                gorunen << m->index(r, 0).data().toString();
                tabanda << barkodlar[anahtarlar[size_t(r)]];
            }
            ayniSatirlar(QStringLiteral("chooser %1 filter, rows painted").arg(ad), gorunen, tabanda);
            satir(QStringLiteral("chooser %1 filter, %2 of %3 products listed and painted, median")
                      .arg(ad)
                      .arg(listelenen)
                      .arg(kac),
                  k.program,
                  QStringLiteral("SQLCipher, its statements: the %1's keys in name order and the first "
                                 "screen's rows")
                      .arg(ad),
                  k.taban, f.hedef);
        }
    }

    // --- VeriBaglanti against SQLCipher alone ---------------------------------------------------------
    // The record set read two ways and its baseline, in turn, seven rounds.
    int vbSayi = 0;
    qint64 hamSayisi = 0;
    const std::vector<Olcum> diziOlcumleri =
        sirayla(7, {[&] {
                        vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
                        vbSayi = vb->Kayit_Sayisi();
                        for (int r = 0; r < vb->Kayit_Sayisi(); ++r) {
                            vb->VeriOku(QStringLiteral("barkod"));
                            vb->SonrakiKayidiOku();
                        }
                        vb->KayitDizisiKAPAT();
                    },
                    [&] {
                        vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
                        const QStringList sutunlar = vb->sutunlar();
                        for (int r = 0; r < vb->Kayit_Sayisi(); ++r) {
                            for (const QString &s : sutunlar)
                                vb->VeriOku(s);
                            vb->SonrakiKayidiOku();
                        }
                        vb->KayitDizisiKAPAT();
                    },
                    [&] { hamSayisi = hamOku(sifreli, "SELECT * FROM URUNLER"); }});
    const Olcum &vbOku = diziOlcumleri[0];
    const Olcum &vbHepsi = diziOlcumleri[1];
    const Olcum &hamOkuma = diziOlcumleri[2];
    ayniSayi(QStringLiteral("record set"), vbSayi, hamSayisi);
    const QString dizitabanAdi =
        QStringLiteral("SQLCipher, the same statement stepped, every cell decoded to a "
                       "QString (the texts the record set hands "
                       "out; the bench stops unless every cell is the same)");
    satir(
        QStringLiteral("%1 rows through a VeriBaglanti record set, filled, walked, one column read").arg(kac),
        vbOku.medyan, dizitabanAdi, hamOkuma.medyan, QStringLiteral("ratio < 1.5"));
    // Outside the timing: every cell the record set read back is the baseline's decoded text.
    {
        std::vector<std::vector<QString>> tabanSatirlar;
        hamOku(sifreli, "SELECT * FROM URUNLER", {}, nullptr, &tabanSatirlar);
        vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
        const QStringList sutunlar = vb->sutunlar();
        ayniSayi(QStringLiteral("record set, every cell"), vb->Kayit_Sayisi(), qint64(tabanSatirlar.size()));
        for (int r = 0; r < vb->Kayit_Sayisi(); ++r) {
            for (int c = 0; c < sutunlar.size(); ++c) {
                const QString okunan = vb->VeriOku(sutunlar[c]);
                if (okunan != tabanSatirlar[size_t(r)][size_t(c)]) {
                    QTextStream(stderr)
                        << "record set, row " << r << ", " << sutunlar[c] << ": the program read \"" << okunan
                        << "\", the baseline \"" << tabanSatirlar[size_t(r)][size_t(c)] << "\"" << Qt::endl;
                    return 1;
                }
            }
            vb->SonrakiKayidiOku();
        }
        vb->KayitDizisiKAPAT();
    }
    satir(QStringLiteral("%1 rows through a VeriBaglanti record set, filled, walked, every cell read by its "
                         "column name (VeriOku)")
              .arg(kac),
          vbHepsi.medyan, dizitabanAdi, hamOkuma.medyan, QStringLiteral("ratio < 1.5"));

    // --- cipher page size ------------------------------------------------------------------------------
    const std::vector<Olcum> okumalar = sirayla(
        7,
        {[&] { ayniSayi(QStringLiteral("data.pvx"), hamSayisi, hamOku(sifreli, "SELECT * FROM URUNLER")); },
         [&] { ayniSayi(QStringLiteral("page copy"), hamSayisi, hamOku(diger, "SELECT * FROM URUNLER")); }});
    const QString sayfali =
        QStringLiteral("SQLCipher, data.pvx (%1-byte pages), every product read, median").arg(sayfa);
    satir(sayfali, okumalar[0], QStringLiteral("SQLCipher, a copy with %1-byte pages").arg(digerSayfa),
          okumalar[1], QStringLiteral("-"));

    sqlite3_close_v2(diger);
    sqlite3_close_v2(sifreli);
    return 0;
}
