// Scale with 100,000 products (or the number given; Turkish names, valid EAN-13 codes), each
// figure beside its baseline in the same run: the program's own statement through SQLCipher
// alone on the same file (the same key, the page size of the file, the program's functions and
// collation), the connection opened beforehand. The benchmark stops when a baseline gives other
// rows than the program.
//  - a keystroke in the till's search panel after a sale, and after a product renamed (the panel
//    answers from the rows it keeps), against the panel's search statement;
//  - opening the product chooser to its painted list, against its statements: every key in name
//    order, then the first screen's rows;
//  - the critical-stock list through VeriBaglanti;
//  - the chooser filtered by a group and by a place to its painted list, against its statements:
//    the group's (place's) keys in name order, then the first screen's rows;
//  - every product through a VeriBaglanti record set;
//  - reading the products with the file's 4 KB cipher pages against a copy with 1 KB pages.
// Run: ./bench/bench_olcek_urunler [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "chooser/urunsecimi.h"
#include "chooser/urunseciniz.h"
#include "common/metinkutusu.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "platform/scripted.h"
#include "products/kritikstok.h"
#include "tests/support/testfolder.h"
#include "till/urunaramapaneli.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTreeView>

#include <map>

using namespace olcek;

namespace {

// The statement the panel searches the database with.
qint64 tabanArama(sqlite3 *db, const QString &metin)
{
    static const QByteArray sql = UrunAramaListesi::LikeSorgusu.toUtf8();
    const QString desen = QLatin1Char('%') + TurkceBuyukHarf(metin) + QLatin1Char('%');
    return hamOku(db, sql.constData(), {desen, desen, desen});
}

} // namespace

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
    sqlite3 *sifreli = hamAc(folder.file(QStringLiteral("data.pvx")), anahtar);
    const int sayfa = sifreli ? vtdosyasi::sayfaBoyutu(sifreli) : 0;
    const int digerSayfa = sayfa == 4096 ? 1024 : 4096;
    const QString duzYol = folder.file(QStringLiteral("duz.db"));
    const QString digerYol = folder.file(QStringLiteral("diger.pvx"));
    if (!sifreli || !kopyala(sifreli, duzYol, QString(), 0) ||
        !kopyala(sifreli, digerYol, anahtar, digerSayfa)) {
        QTextStream(stderr) << "copies failed" << Qt::endl;
        return 1;
    }
    sqlite3 *duz = sayfaylaAc(duzYol, QString(), 0);
    sqlite3 *diger = sayfaylaAc(digerYol, anahtar, digerSayfa);
    QTextStream(stdout) << kac << " products; SQLCipher page size of data.pvx: " << sayfa << Qt::endl;

    // --- search panel: keystroke after a write --------------------------------------------------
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
    int n = 0;
    // Only the keystroke is timed; the write before it is the till's, on its own connection.
    const auto tusSuresi = [&](int kez, const std::function<void()> &yazim) {
        std::vector<double> t;
        for (int i = 0; i < kez; ++i) {
            yazim();
            ++n;
            QElapsedTimer z;
            z.start();
            tus(n % 2 ? Qt::Key_Backspace : Qt::Key_unknown, n % 2 ? QString() : QStringLiteral("y"));
            t.push_back(z.nsecsElapsed() / 1e6);
        }
        return olcum(t);
    };
    const Olcum satistan = tusSuresi(41, [&] {
        VeriIslemi islem(*vb);
        gerekli(vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET stok = ? WHERE otokod = ?"),
                                   {QString::number(n), 1 + n * 17 % UrunSayisi}));
        gerekli(vb->SQL_KOMUT_ISLE(
            QStringLiteral("INSERT INTO KAYITLAR (barkod, tarih) VALUES (?, '01.03.2024 10:00:00')"),
            {eanKodu(n)}));
        gerekli(islem.commit());
    });
    const Olcum adDegisince = tusSuresi(21, [&] {
        gerekli(vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET uruncinsi = ? WHERE otokod = ?"),
                                   {QStringLiteral("ÇAY YENİ AD %1").arg(n), 1 + n * 31 % UrunSayisi}));
    });
    // The baseline searches the same two texts in turn.
    int m = 0;
    const Olcum aramaTaban =
        olc(9, [&] { tabanArama(sifreli, ++m % 2 ? QStringLiteral("ça") : QStringLiteral("çay")); });
    ayniSayi(QStringLiteral("search panel \"%1\"").arg(panel->urunbul->text()),
             panel->urunsayisilbl->text().toLongLong(), tabanArama(sifreli, panel->urunbul->text()));
    const QString tabanAdi = QStringLiteral("SQLCipher, the panel's LIKE search statement");
    satir(QStringLiteral("search panel: keystroke after a sale, median"), satistan.medyan, tabanAdi,
          aramaTaban.medyan, QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search panel: keystroke after a sale, 90th percentile"), satistan.yuzde90, tabanAdi,
          aramaTaban.yuzde90, QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search panel: keystroke after a product renamed, median"), adDegisince.medyan,
          tabanAdi, aramaTaban.medyan, QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search panel: keystroke after a product renamed, 90th percentile"),
          adDegisince.yuzde90, tabanAdi, aramaTaban.yuzde90, QStringLiteral("< 50 ms"));
    QTextStream(stdout) << "  (every product read " << panel->liste().tamOkumaSayisi() << " time(s) in "
                        << (41 + 21) << " writes)" << Qt::endl;
    delete panel;

    // --- chooser: opening to its painted list --------------------------------------------------------
    QLineEdit kutu;
    QString listelenen;
    const Olcum secici = olc(5, [&] {
        UrunSeciniz s(&kutu);
        s.show();
        QApplication::processEvents();
        s.ListView1->viewport()->repaint();
        listelenen = s.csayi->text();
    });
    // Its statements: every key in name order, then the rows of the first screen by key.
    std::vector<qint64> anahtarlar;
    const Olcum seciciTaban = olc(5, [&] {
        anahtarlar.clear();
        hamOku(sifreli, urunsecimi::TumSorgu, QVariantList(), &anahtarlar);
        const qsizetype n = qsizetype(std::min<size_t>(256, anahtarlar.size()));
        QVariantList ilkler;
        for (qsizetype i = 0; i < n; ++i)
            ilkler.append(anahtarlar[size_t(i)]);
        hamOku(sifreli, urunsecimi::satirSorgusu(n).toUtf8().constData(), ilkler);
    });
    ayniSayi(QStringLiteral("chooser"), listelenen.toLongLong(), qint64(anahtarlar.size()));
    {
        // The chooser's own key list against the baseline's, key by key.
        auto okuyan = folder.connect();
        ayniSatirlar(QStringLiteral("chooser keys"), urunsecimi::tumAnahtarlar(*okuyan), anahtarlar);
    }
    satir(QStringLiteral("opening the product chooser to its painted list, %1 products listed (window built, "
                         "connection opened)")
              .arg(kac),
          secici.medyan,
          QStringLiteral("SQLCipher, its statements: the keys in name order and the first screen's rows"),
          seciciTaban.medyan, QStringLiteral("< 150 ms (< 500 ms at 1,000,000)"));

    // --- filtered lists ---------------------------------------------------------------------------------
    int kritikSayi = 0;
    const Olcum kritik = olc(9, [&] {
        vb->KayitDizisiOLUSTUR(kritikstok::ListeSorgusu);
        kritikSayi = vb->Kayit_Sayisi();
        vb->KayitDizisiKAPAT();
    });
    const QByteArray kritikSql = kritikstok::ListeSorgusu.toUtf8();
    qint64 kritikTabanSayi = 0;
    const Olcum kritikTaban = olc(9, [&] { kritikTabanSayi = hamOku(sifreli, kritikSql.constData()); });
    ayniSayi(QStringLiteral("critical-stock list"), kritikSayi, kritikTabanSayi);
    satir(QStringLiteral("critical-stock list, %1 products (VeriBaglanti)").arg(kritikSayi), kritik.medyan,
          QStringLiteral("SQLCipher, the same statement"), kritikTaban.medyan, QStringLiteral("< 100 ms"));

    // --- chooser: a group's products and a place's, listed and painted -------------------------------
    {
        // The groups the products carry, as the group box lists them.
        for (const QString &g : gruplar())
            gerekli(vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) SELECT ? WHERE NOT EXISTS "
                               "(SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = ?)"),
                {g, g}));
        UrunSeciniz s(&kutu);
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
            const Olcum program = olc(9, [&] { listelenen = secilen(f.kutu, f.deger); });
            // Its statements: the keys in name order, then the rows of the first screen by key.
            std::vector<qint64> anahtarlar;
            std::vector<std::vector<QString>> ilkSatirlar;
            const Olcum taban = olc(9, [&] {
                anahtarlar.clear();
                ilkSatirlar.clear();
                hamOku(sifreli, f.sorgu, {f.deger}, &anahtarlar);
                const qsizetype n = qsizetype(std::min<size_t>(256, anahtarlar.size()));
                QVariantList ilkler;
                for (qsizetype i = 0; i < n; ++i)
                    ilkler.append(anahtarlar[size_t(i)]);
                hamOku(sifreli, urunsecimi::satirSorgusu(n).toUtf8().constData(), ilkler, nullptr,
                       &ilkSatirlar);
            });
            // Outside the timing: the chooser's keys are the baseline's, in order, and the
            // statement the chooser used before (the rows read and sorted) gives them too; the
            // painted rows are the baseline's.
            ayniSayi(QStringLiteral("chooser %1 filter").arg(ad), listelenen, qint64(anahtarlar.size()));
            {
                auto okuyan = folder.connect();
                ayniSatirlar(QStringLiteral("chooser %1 keys").arg(ad),
                             f.grup ? urunsecimi::grubunAnahtarlari(*okuyan, f.deger)
                                    : urunsecimi::yerinAnahtarlari(*okuyan, f.deger),
                             anahtarlar);
            }
            std::vector<qint64> onceki;
            hamOku(sifreli,
                   QStringLiteral("SELECT otokod FROM URUNLER where (%1=?) order by +uruncinsi ASC, otokod")
                       .arg(f.grup ? QStringLiteral("grupkodu") : QStringLiteral("depomagaza"))
                       .toUtf8()
                       .constData(),
                   {f.deger}, &onceki);
            ayniSatirlar(QStringLiteral("chooser %1 keys, the statement before").arg(ad), onceki, anahtarlar);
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
            satir(QStringLiteral("chooser %1 filter, %2 of %3 products listed and painted")
                      .arg(ad)
                      .arg(listelenen)
                      .arg(kac),
                  program.medyan,
                  QStringLiteral("SQLCipher, its statements: the %1's keys in name order and the first "
                                 "screen's rows")
                      .arg(ad),
                  taban.medyan, f.hedef);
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
    const Olcum digerOkuma = olc(
        7, [&] { ayniSayi(QStringLiteral("page copy"), hamSayisi, hamOku(diger, "SELECT * FROM URUNLER")); });
    const Olcum duzOkuma = olc(
        7, [&] { ayniSayi(QStringLiteral("plain copy"), hamSayisi, hamOku(duz, "SELECT * FROM URUNLER")); });
    const QString sayfali =
        QStringLiteral("SQLCipher, data.pvx (%1-byte pages), every product read").arg(sayfa);
    satir(sayfali, hamOkuma.medyan, QStringLiteral("SQLCipher, a copy with %1-byte pages").arg(digerSayfa),
          digerOkuma.medyan, QStringLiteral("-"));
    satir(sayfali, hamOkuma.medyan, QStringLiteral("plain SQLite (no cipher), a copy"), duzOkuma.medyan,
          QStringLiteral("-"));

    sqlite3_close_v2(duz);
    sqlite3_close_v2(diger);
    sqlite3_close_v2(sifreli);
    return 0;
}
