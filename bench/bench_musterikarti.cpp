// The account card of a customer with 20,000 movements (in a shop whose other customers have
// 100,000 more): from the card's creation with the customer written in to its first activation
// painted (the list of every movement since 01.01.2000, the four totals and the balance of the
// whole account), beside the same two statements through SQLCipher alone (the customer's
// movements by date, the sum of those outside the range, both over the index, SQLite's own SUM) on
// a connection made by the program's opener, the two in turn round after round.
//
//     bench_musterikarti [movements of the customer] [movements of the others]

#include "bench/benchutil.h"
#include "bench/musterifikstur.h"
#include "common/settings.h"
#include "customers/musteri.h"
#include "customers/musterikarti.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QLabel>
#include <QTreeView>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

struct Taban
{
    sqlite3 *db = nullptr;

    explicit Taban(const QString &dosya) : db(musterifikstur::tabanAc(dosya)) {}
    ~Taban() { sqlite3_close_v2(db); }

    int kart(const char *cari)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT otokod, islemtipi, urunkodu, urunadi, birimi, miktar, fiyat, tutar, islemtarihi, "
            "aciklama, alisfiyati, islemid FROM MUSTERIDATA WHERE cariotokod = ?1 AND tarihno BETWEEN "
            "20000101000000 AND 99991231235959 ORDER BY tarihno DESC, otokod ASC",
            -1, &st, nullptr);
        sqlite3_bind_text(st, 1, cari, -1, SQLITE_STATIC);
        int satir = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 15; ++c)
                sqlite3_column_text(st, c);
            ++satir;
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(
            db,
            "SELECT coalesce(SUM(bakiyeno), 0) FROM MUSTERIDATA WHERE cariotokod = ?1 AND (tarihno < "
            "20000101000000 OR tarihno > 20261213235959 OR tarihno IS NULL)",
            -1, &st, nullptr);
        sqlite3_bind_text(st, 1, cari, -1, SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW)
            sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return satir;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int kendi = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int diger = argc > 2 ? QByteArray(argv[2]).toInt() : 100000;
    platform::ScriptedScope scripted;
    scripted->fixedNow = QDateTime(QDate(2026, 12, 13), QTime(12, 0));
    TestFolder folder;
    if (!folder.yaz(satiryazici::Musteri{.cari_kodu = QStringLiteral("1"),
                                         .grup_kodu = QStringLiteral("TOPTAN"),
                                         .adisoyadi = QStringLiteral("AYŞE ÇELİK"),
                                         .cep_tel = QStringLiteral("0532 111 22 33"),
                                         .adres = QStringLiteral("MODA CAD. NO:5 KADIKÖY"),
                                         .sonbakiye = QStringLiteral("0")}))
        return 1;
    const qint64 cari = folder.sonAnahtar();
    {
        auto vb = folder.connect();
        VeriIslemi islem(*vb);
        musterifikstur::hareketleriYaz(vb->handle(), cari, kendi, 1);
        // The other customers, a few hundred movements each.
        for (int i = 0; i < diger / 250; ++i)
            musterifikstur::hareketleriYaz(vb->handle(), cari + 1 + i, 250, 17 + i);
        gerekli(islem.commit());
    }
    auto vb = folder.connect();
    const musteriler::Musteri musteri = *musteriler::MusteriOku(*vb, cari);
    QTextStream out(stdout);

    int satir = 0;
    QString bakiye;
    Taban taban(folder.file(QStringLiteral("data.pvx")));
    const QByteArray anahtar = QByteArray::number(cari);
    int tabanSatir = 0;
    const Karsilastirma k = yanYana(
        7,
        [&] {
            musterikarti kart;
            kart.musteriyiYaz(musteri);
            kart.resize(1280, 800);
            kart.show();
            kart.repaint();
            satir = kart.model->rowCount();
            bakiye = kart.sonbakiyesilbl->text();
        },
        [&] { tabanSatir = taban.kart(anahtar.constData()); });
    ::satir(QStringLiteral("account card opened, %1 movements of the customer, %2 in all (window), median")
                .arg(kendi)
                .arg(kendi + diger),
            k.program, QStringLiteral("SQLCipher, the same two statements"), k.taban, QStringLiteral("-"));
    if (satir != tabanSatir) {
        QTextStream(stderr) << "the card listed " << satir << ", the baseline " << tabanSatir << Qt::endl;
        return 1;
    }
    out << "rows listed " << satir << " (baseline " << tabanSatir << "), balance " << bakiye << Qt::endl;
    return 0;
}
