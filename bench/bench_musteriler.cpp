// The customer list on a shop with 50,000 customers (or the number given): opening the window (connection,
// column widths, the list found and its first screen painted) and a three-letter search from " Bul-Enter" to
// the repainted list, beside the window's own statements through SQLCipher alone on the same file, on a
// connection made by the program's opener (the same key, page size, page cache, Turkish LIKE and
// collation), reading the keys and the first screen of rows, the two in turn round after round. The
// benchmark stops when the baseline finds another number of customers than the window.

#include "bench/benchutil.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "customers/musterilerfrm.h"
#include "customers/musterimodeli.h"
#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "platform/scripted.h"
#include "tests/support/satiryazici.h"
#include "tests/support/testfolder.h"
#include "tests/support/yerelsunucu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTreeView>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void doldur(const TestFolder &folder, int musteri)
{
    const QStringList adlar{"AHMET",  "MEHMET", "AYŞE",    "FATMA",   "ALİ",   "VELİ",  "HÜSEYİN", "HASAN",
                            "EMİNE",  "ZEYNEP", "MUSTAFA", "İBRAHİM", "ÖZLEM", "ŞÜKRÜ", "ÇİĞDEM",  "GÜL",
                            "İSMAİL", "OSMAN",  "IŞIL",    "YUSUF",   "ELİF",  "BURAK", "SEDA",    "KADİR",
                            "ÜMİT",   "DERYA",  "CEM",     "SİBEL",   "MURAT", "HATİCE"};
    const QStringList soyadlar{
        "YILMAZ", "KAYA",  "DEMİR",   "ŞAHİN", "ÇELİK",   "YILDIZ", "YILDIRIM", "ÖZTÜRK", "AYDIN", "ÖZDEMİR",
        "ARSLAN", "DOĞAN", "KILIÇ",   "ASLAN", "ÇETİN",   "KARA",   "KOÇ",      "KURT",   "ÖZKAN", "ŞİMŞEK",
        "POLAT",  "ÖZCAN", "KORKMAZ", "ÇAKIR", "ERDOĞAN", "GÜNEŞ",  "AKTAŞ",    "IŞIK",   "TUNÇ",  "GÜLER"};
    const QStringList ilceler{"KADIKÖY",  "ÜSKÜDAR", "BEŞİKTAŞ", "ŞİŞLİ",   "BAKIRKÖY", "ÇANKAYA",
                              "KEÇİÖREN", "KONAK",   "BORNOVA",  "NİLÜFER", "SEYHAN",   "MERKEZEFENDİ"};
    const QStringList sokaklar{"ATATÜRK CAD.", "İNÖNÜ SK.",     "CUMHURİYET CAD.", "GÜL SK.",
                               "ÇARŞI CAD.",   "İSTİKLAL CAD.", "BAĞDAT CAD.",     "ŞEHİT ER SK."};
    const QStringList gruplar{"TOPTAN", "PERAKENDE", "BAYİ", "PERSONEL", "KURUMSAL"};
    auto vb = folder.connect();
    VeriIslemi islem(*vb);
    satiryazici::SatirYazici yazici(vb->handle());
    for (int i = 0; i < musteri; ++i) {
        const QString ad =
            adlar[i % adlar.size()] + QLatin1Char(' ') + soyadlar[(i / adlar.size()) % soyadlar.size()];
        const QString sirket = soyadlar[i % soyadlar.size()] + QStringLiteral(" TİCARET LTD.");
        // Each customer gets an address made of a street, a house number from 1 to 120 and a
        // district on a second line; e.g. i = 7 gives "ŞEHİT ER SK. NO:8" and then ÜSKÜDAR, since
        // (7 / 7) % 12 = 1.
        const QString adres = sokaklar[i % sokaklar.size()] + QStringLiteral(" NO:%1\n").arg(1 + i % 120) +
                              ilceler[(i / 7) % ilceler.size()];
        const QString ilce = ilceler[(i / 7) % ilceler.size()];
        // Only every fourth customer (i = 0, 4, 8, …) gets a company, tax office and tax number;
        // the others leave those three fields empty.
        const bool sirketli = i % 4 == 0;
        // The other fields follow the index too: the work phone goes only to i divisible by 3, the
        // e-mail only to odd i, and the balance is "0" when i % 5 is 0 and otherwise a
        // comma-decimal text, e.g. i = 1 gives 37 - 1000 = -963 and "-963,01".
        satiryazici::yazOlmazsaCik(
            yazici,
            satiryazici::Musteri{
                .cari_kodu = QString::number(i + 1),
                .grup_kodu = gruplar[i % gruplar.size()],
                .adisoyadi = ad,
                .ev_tel =
                    QStringLiteral("0216 %1 %2").arg(300 + i % 600).arg(i % 100, 2, 10, QLatin1Char('0')),
                .is_tel = i % 3 ? QString() : QStringLiteral("0212 %1 00 00").arg(400 + i % 500),
                .cep_tel = QStringLiteral("05%1 %2").arg(30 + i % 20).arg(1000000 + (i * 7919) % 9000000),
                .eposta = i % 2 ? QStringLiteral("musteri%1@ornek.com.tr").arg(i) : QString(),
                .sirket = sirketli ? sirket : QString(),
                .vdaire = sirketli ? ilce : QString(),
                .vno = sirketli ? QString::number(1000000000LL + i) : QString(),
                .adres = adres,
                .sonbakiye = i % 5 ? QStringLiteral("%1,%2")
                                         .arg((i * 37) % 5000 - 1000)
                                         .arg(i % 100, 2, 10, QLatin1Char('0'))
                                   : QStringLiteral("0")});
    }
    // All rows are written in the one transaction opened above and committed once here.
    gerekli(islem.commit());
}

// A baseline that does not do its work must not pass for a fast one.
void kontrol(sqlite3 *db, int rc, int beklenen)
{
    // Any return code other than the expected one prints the connection's message and ends the
    // whole process with 1.
    if (rc != beklenen) {
        QTextStream(stderr) << "SQLCipher alone: " << sqlite3_errmsg(db) << Qt::endl;
        std::exit(1);
    }
}

// The same statements through SQLCipher alone: keys in name order, then the first screen's rows.
struct Taban
{
    sqlite3 *db = nullptr;

    // Opened by the program's own opener.
    explicit Taban(const QString &dosya)
    {
        // A null handle is turned into SQLITE_CANTOPEN so that a failed opening stops the
        // benchmark instead of being timed.
        db = vtdosyasi::programBaglantisi(dosya, settings::databasePassword(), nullptr);
        kontrol(db, db ? SQLITE_OK : SQLITE_CANTOPEN, SQLITE_OK);
    }
    ~Taban() { sqlite3_close_v2(db); }

    // Runs the window's statements for an empty text or a search text and returns how many
    // customers matched in all, not how many rows the first screen read.
    int listele(const QString &aranan)
    {
        QString sql = QStringLiteral("SELECT otokod_cari FROM MUSTERILER");
        const QStringList sutunlar{"cari_kodu", "grup_kodu", "adisoyadi", "ev_tel", "is_tel", "cep_tel",
                                   "eposta",    "sirket",    "vdaire",    "vno",    "adres"};
        // With a search text, every column is tested against the same ?1 pattern, joined by OR, so
        // a customer matches when any one of the eleven columns contains the text.
        if (!aranan.isEmpty()) {
            QStringList kosullar;
            for (const QString &s : sutunlar)
                kosullar.append(s + QStringLiteral(" LIKE ?1"));
            sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" OR "));
        }
        // In the search order, the unary plus keeps SQLite from using an index on adisoyadi for
        // the sort, and otokod_cari breaks ties between equal names.
        sql += aranan.isEmpty() ? QStringLiteral(" ORDER BY adisoyadi ASC")
                                : QStringLiteral(" ORDER BY +adisoyadi ASC, otokod_cari ASC");
        std::vector<qint64> anahtarlar;
        sqlite3_stmt *st = nullptr;
        kontrol(db, sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        // The text is wrapped in % on both sides, so "053" becomes "%053%". It is bound only when
        // the text is not empty, and SQLITE_TRANSIENT makes SQLite keep its own copy.
        const QByteArray desen = ('%' + aranan + '%').toUtf8();
        if (!aranan.isEmpty())
            kontrol(db, sqlite3_bind_text(st, 1, desen.constData(), desen.size(), SQLITE_TRANSIENT),
                    SQLITE_OK);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            anahtarlar.push_back(sqlite3_column_int64(st, 0));
        // The loop must end on SQLITE_DONE; stopping on any other code means an error, and the
        // process exits.
        kontrol(db, rc, SQLITE_DONE);
        sqlite3_finalize(st);
        // The first screen: 40 rows.
        QStringList yerler;
        // Only the first 40 keys in list order are read in full; e.g. 7 matches give 7 keys, and 0
        // matches skip the second statement.
        for (size_t i = 0; i < std::min<size_t>(40, anahtarlar.size()); ++i)
            yerler.append(QString::number(anahtarlar[i]));
        if (!yerler.isEmpty()) {
            // The keys are written into the IN list as integer literals, so no parameters need to
            // be bound.
            kontrol(db,
                    sqlite3_prepare_v2(db,
                                       (QStringLiteral("SELECT * FROM MUSTERILER WHERE otokod_cari IN (") +
                                        yerler.join(QLatin1Char(',')) + QLatin1Char(')'))
                                           .toUtf8()
                                           .constData(),
                                       -1, &st, nullptr),
                    SQLITE_OK);
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                // Every column is fetched as text so that the cost of reading the rows is paid, as
                // it is when the window shows them.
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    sqlite3_column_text(st, c);
            }
            kontrol(db, rc, SQLITE_DONE);
            sqlite3_finalize(st);
        }
        return int(anahtarlar.size());
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedScope scripted;
    // The number of customers comes from the first argument; a non-numeric argument gives 0
    // through toInt.
    const int musteri = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    TestFolder folder;
    // No rates are fetched.
    ayarYaz(QStringLiteral("Ag/KurSunucusu"), QString());
    doldur(folder, musteri);
    QTextStream out(stdout);

    // The count is printed with English grouping, e.g. 50000 becomes "50,000".
    const QString kac = QLocale(QLocale::English).toString(musteri);
    const QString dosya = folder.file(QStringLiteral("data.pvx"));
    // Opening: the window made (its connection) beside the statements on a connection opened in the
    // round by the program's opener.
    const Karsilastirma acilis = yanYana(
        7,
        [] {
            musterilerfrm w;
            w.resize(1280, 800);
            w.show();
            w.repaint();
        },
        [&] {
            // The connection is opened inside the round, so its opening is timed just as the
            // window's is.
            Taban taban(dosya);
            // The empty text lists every customer by name.
            taban.listele(QString());
        });
    satir(QStringLiteral("customer list opened, %1 customers (window), median").arg(kac), acilis.program,
          QStringLiteral("SQLCipher, a connection opened as the program's, then its statements: keys in name "
                         "order and the first screen's rows"),
          acilis.taban, QStringLiteral("-"));

    // From here on, one connection and one window last through all the searches, so only the
    // search itself is timed.
    Taban taban(dosya);
    musterilerfrm w;
    w.resize(1280, 800);
    w.show();
    // These eight texts include Turkish letters. "053" matches the mobile numbers whose prefix 30
    // + i % 20 lies between 30 and 39.
    const QStringList aramalar{"ali", "yıl", "kad", "çel", "şah", "öz", "ist", "053"};
    int bulunan = 0;
    std::vector<double> pencere;
    std::vector<double> tabanSure;
    for (const QString &a : aramalar) {
        // The text is set outside the timed rounds; each round only clicks the button and repaints
        // the list.
        w.caribul->setText(a);
        int tabanAdet = 0;
        const Karsilastirma k = yanYana(
            5,
            [&] {
                w.Button9->click();
                w.ListView1->viewport()->repaint();
            },
            [&] { tabanAdet = taban.listele(TurkceBuyukHarf(a)); });
        // The window's count is read from its label after the last round and must equal the
        // baseline's count, or the run ends with 1.
        const int adet = w.csayi->text().toInt();
        if (adet != tabanAdet) {
            QTextStream(stderr) << "\"" << a << "\": the window listed " << adet << ", the baseline "
                                << tabanAdet << Qt::endl;
            return 1;
        }
        out << "  \"" << a << "\": " << adet << " listed, " << QString::number(k.program.medyan, 'f', 1)
            << " ms; SQLCipher alone " << tabanAdet << " rows, " << QString::number(k.taban.medyan, 'f', 1)
            << " ms" << Qt::endl;
        // Each text adds only its median, and the summary reports the median of these eight
        // medians.
        pencere.push_back(k.program.medyan);
        tabanSure.push_back(k.taban.medyan);
        bulunan += adet;
    }
    satir(QStringLiteral("three-letter search to the repainted list, %1 customers (window, median of the %2 "
                         "texts' medians)")
              .arg(kac)
              .arg(aramalar.size()),
          yuzdelik(pencere, 50),
          QStringLiteral("SQLCipher, the same statements with the program's Turkish LIKE"),
          yuzdelik(tabanSure, 50), QStringLiteral("-"));
    // The list of texts is never empty, so max_element always points to a value.
    out << "  slowest text " << QString::number(*std::max_element(pencere.begin(), pencere.end()), 'f', 1)
        << " ms; customers found over the searches: " << bulunan << Qt::endl;
    return 0;
}
