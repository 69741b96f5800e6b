// The debtor and creditor lists over 50,000 customers and 1,000,000 account movements: from the
// option button to the filled and painted list with its count and total (every customer's balance
// summed from its movements), beside the same statement through SQLCipher alone on a connection
// made by the program's opener, stepping through every row, the two in turn round after round;
// the benchmark stops when a count differs.
//
//     bench_borclular [customers] [movements]

#include "bench/benchutil.h"
#include "bench/musterifikstur.h"
#include "common/settings.h"
#include "customers/musteriborclualacakli.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/satiryazici.h"
#include "tests/support/testfolder.h"
#include "ui/dugme.h"

#include <QApplication>
#include <QLabel>
#include <QTreeView>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// Writes adet customers with a sequential cari_kodu starting at 1, filled from the lists below.
// The first name cycles every 20 customers and the surname moves on after each full cycle:
// customer i=25 is adlar[5] VELİ with soyadlar[1] KAYA. Only odd i get an e-mail address, and
// every opening balance is "0".
void musterileriYaz(sqlite3 *db, int adet)
{
    const QStringList adlar{"AHMET",  "MEHMET", "AYŞE",   "FATMA",   "ALİ",     "VELİ",  "HÜSEYİN",
                            "HASAN",  "EMİNE",  "ZEYNEP", "MUSTAFA", "İBRAHİM", "ÖZLEM", "ŞÜKRÜ",
                            "ÇİĞDEM", "GÜL",    "İSMAİL", "OSMAN",   "IŞIL",    "YUSUF"};
    const QStringList soyadlar{"YILMAZ", "KAYA",  "DEMİR",   "ŞAHİN",  "ÇELİK", "YILDIZ", "YILDIRIM",
                               "ÖZTÜRK", "AYDIN", "ÖZDEMİR", "ARSLAN", "DOĞAN", "KILIÇ",  "ASLAN",
                               "ÇETİN",  "KARA",  "KOÇ",     "KURT",   "ÖZKAN", "ŞİMŞEK", "POLAT"};
    const QStringList ilceler{"KADIKÖY", "ÜSKÜDAR", "BEŞİKTAŞ", "ŞİŞLİ",
                              "ÇANKAYA", "KONAK",   "BORNOVA",  "NİLÜFER"};
    const QStringList gruplar{"TOPTAN", "PERAKENDE", "BAYİ", "PERSONEL", "KURUMSAL"};
    satiryazici::SatirYazici yazici(db);
    for (int i = 0; i < adet; ++i) {
        satiryazici::yazOlmazsaCik(
            yazici,
            satiryazici::Musteri{
                .cari_kodu = QString::number(i + 1),
                .grup_kodu = gruplar[i % gruplar.size()],
                .adisoyadi = QString(adlar[i % adlar.size()] + QLatin1Char(' ') +
                                     soyadlar[(i / adlar.size()) % soyadlar.size()]),
                .ev_tel =
                    QStringLiteral("0216 %1 %2").arg(300 + i % 600).arg(i % 100, 2, 10, QLatin1Char('0')),
                .cep_tel = QStringLiteral("05%1 %2").arg(30 + i % 20).arg(1000000 + (i * 7919) % 9000000),
                .eposta = i % 2 ? QStringLiteral("musteri%1@ornek.com.tr").arg(i) : QString(),
                .adres = QString(QStringLiteral("ATATÜRK CAD. NO:%1 ").arg(1 + i % 120) +
                                 ilceler[i % ilceler.size()]),
                .sonbakiye = QStringLiteral("0")});
    }
}

// The baseline: a bare SQLCipher connection on the program's file, opened by
// musterifikstur::tabanAc and closed when the object goes.
struct Taban
{
    sqlite3 *db = nullptr;

    explicit Taban(const QString &dosya) : db(musterifikstur::tabanAc(dosya)) {}
    ~Taban() { sqlite3_close_v2(db); }

    // Builds each customer's balance as the integer total of its movements' bakiyeno and joins it
    // to the customer by key, both as a number and as text. It keeps the balances above (">") or
    // below ("<") zero, ordered by name and then key. A customer with no movements, or whose
    // balance is exactly zero, is in neither list. Returns the number of rows stepped.
    int liste(const char *isaret)
    {
        const QByteArray sql =
            QByteArray(
                "WITH b AS (SELECT cariotokod AS k, CAST(total(bakiyeno) AS INTEGER) AS bakiye FROM "
                "MUSTERIDATA GROUP BY cariotokod) SELECT c.otokod_cari, c.cari_kodu, c.grup_kodu, "
                "c.adisoyadi, c.ev_tel, c.is_tel, "
                "c.cep_tel, c.eposta, c.sirket, c.vdaire, c.vno, c.adres, b.bakiye FROM b JOIN MUSTERILER c "
                "ON c.otokod_cari = b.k AND CAST(c.otokod_cari AS TEXT) = b.k WHERE b.bakiye ") +
            isaret + " 0 ORDER BY c.adisoyadi ASC, c.otokod_cari ASC";
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        int satir = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Reads all 13 selected columns as text, so the baseline pays for producing every
            // value the window shows, not just for stepping.
            for (int c = 0; c < 13; ++c)
                sqlite3_column_text(st, c);
            ++satir;
        }
        sqlite3_finalize(st);
        return satir;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless one is already set, so the window can be shown without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Sizes come from the command line as given. A missing argument takes the default, and a
    // non-numeric one reads as 0.
    const int musteri = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    const int hareket = argc > 2 ? QByteArray(argv[2]).toInt() : 1000000;
    platform::ScriptedScope scripted;
    TestFolder folder;
    QTextStream out(stdout);
    {
        auto vb = folder.connect();
        // All writes below go into one transaction, committed at the end of the block.
        VeriIslemi islem(*vb);
        musterileriYaz(vb->handle(), musteri);
        // One customer in seven paid far ahead: a creditor.
        int yazilan = 0;
        satiryazici::SatirYazici yazici(vb->handle());
        // Gives one large TAHSILAT AL movement to customers i = 3, 10, 17, and so on, stopping
        // early if the movement budget runs out. For 50,000 customers that makes 7,143 movements,
        // and they count against hareket.
        for (int i = 3; i < musteri && yazilan < hareket; i += 7) {
            satiryazici::yazOlmazsaCik(
                yazici, satiryazici::MusteriHareketi{.islemtipi = QStringLiteral("TAHSILAT AL"),
                                                     .urunkodu = QStringLiteral(" "),
                                                     .urunadi = QStringLiteral(" "),
                                                     .birimi = QStringLiteral(" "),
                                                     .miktar = QStringLiteral(" "),
                                                     .fiyat = QStringLiteral(" "),
                                                     .tutar = QStringLiteral("9999999"),
                                                     .islemtarihi = QStringLiteral("02.01.2019 09:30:00"),
                                                     .aciklama = QStringLiteral("PEŞİN ÖDEME"),
                                                     .islemid = QStringLiteral("NAKIT"),
                                                     .cariotokod = qint64(i + 1)});
            ++yazilan;
        }
        // One customer in ten has no movements; the others share the rest.
        const int hareketli = musteri - musteri / 10;
        int sira = 0;
        for (int i = 0; i < musteri; ++i) {
            if (i % 10 == 0)
                continue;
            // Divides what is left by the customers still to come, so the division's remainder
            // moves toward the end. For example, (1,000,000 − 7,143) / 45,000 = 22 for the first
            // customer. The last counted customer, with divisor 1, takes whatever is left.
            const int adet = (hareket - yazilan) / std::max(1, hareketli - sira);
            musterifikstur::hareketleriYaz(vb->handle(), i + 1, adet, i * 31);
            yazilan += adet;
            ++sira;
        }
        gerekli(islem.commit());
        out << "movements written: " << yazilan << Qt::endl;
    }

    musteriborclualacakli w;
    w.resize(1280, 800);
    w.show();
    int borclu = 0;
    QString borcToplam;
    int alacakli = 0;
    QString alacakToplam;
    // Opened only after the commit, so the baseline sees every row written above.
    Taban taban(folder.file(QStringLiteral("data.pvx")));
    int tabanBorclu = 0;
    int tabanAlacakli = 0;
    // Runs the four steps in turn for five rounds: debtors in the window, the same debtors'
    // statement, creditors in the window, the same creditors' statement. Each window step repaints
    // the viewport at once, so painting is inside the timing. It then keeps the model's row count
    // and the total label's text.
    const std::vector<Olcum> o = sirayla(5, {[&] {
                                                 w.Option1->click();
                                                 w.ListView1->viewport()->repaint();
                                                 borclu = w.model->rowCount();
                                                 borcToplam = w.toplamtutarlbl->text();
                                             },
                                             [&] { tabanBorclu = taban.liste(">"); },
                                             [&] {
                                                 w.Option2->click();
                                                 w.ListView1->viewport()->repaint();
                                                 alacakli = w.model->rowCount();
                                                 alacakToplam = w.toplamtutarlbl->text();
                                             },
                                             [&] { tabanAlacakli = taban.liste("<"); }});
    // Saved before the first row and restored before the second, so both rows are printed with the
    // same yukAraligi() value.
    const YukAraligi yuk = yukAraligi();
    satir(QStringLiteral("debtor list, %1 customers, %2 movements (window, to the painted list), median")
              .arg(musteri)
              .arg(hareket),
          o[0], QStringLiteral("SQLCipher, the same debtors' statement"), o[1], QStringLiteral("-"));
    yukAraligi() = yuk;
    satir(QStringLiteral("creditor list (window), median"), o[2],
          QStringLiteral("SQLCipher, the same creditors' statement"), o[3], QStringLiteral("-"));
    // Ends with 1 when the window and the baseline list a different number of customers. Creditors
    // are checked first, then debtors.
    if (alacakli != tabanAlacakli) {
        QTextStream(stderr) << "creditors: the window listed " << alacakli << ", the baseline "
                            << tabanAlacakli << Qt::endl;
        return 1;
    }
    if (borclu != tabanBorclu) {
        QTextStream(stderr) << "debtors: the window listed " << borclu << ", the baseline " << tabanBorclu
                            << Qt::endl;
        return 1;
    }
    // Reaching this line means both counts agreed. It prints the counts and the window's totals.
    out << "debtors " << borclu << " (baseline " << tabanBorclu << "), total " << borcToplam << "; creditors "
        << alacakli << ", total " << alacakToplam << Qt::endl;
    return 0;
}
