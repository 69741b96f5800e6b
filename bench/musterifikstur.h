#pragma once

// Generated account movements for the customer benchmarks: sales and purchases of the shop's
// products (valid EAN-13 codes), collections and added debts, spread over seven years.

#include "bench/olcekverisi.h"
#include "common/decimal.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "data/vtdosyasi.h"
#include "tests/support/satiryazici.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace musterifikstur {

// The baseline's connection: the same file through SQLCipher alone, opened by the program's own
// opener (its key, the page size of the file, its page cache, SQL functions and collation).
inline sqlite3 *tabanAc(const QString &dosya)
{
    return vtdosyasi::programBaglantisi(dosya, settings::databasePassword(), nullptr);
}

// Movements of a customer over the last years: sales and purchases of the shop's products,
// collections and added debts.
inline void hareketleriYaz(sqlite3 *db, qint64 cari, int adet, int tohum)
{
    satiryazici::SatirYazici yazici(db);
    const QDate ilk(2019, 1, 1);
    for (int i = 0; i < adet; ++i) {
        const int n = i * 7919 + tohum;
        const int tur = n % 10; // 6 sales, 2 purchases, 1 collection, 1 added debt in ten
        const QString tip = tur < 6   ? QStringLiteral("SATIS ISLEMI")
                            : tur < 8 ? QStringLiteral("ALIS ISLEMI")
                            : tur < 9 ? QStringLiteral("TAHSILAT AL")
                                      : QStringLiteral("BORC EKLE");
        const bool satir = tur < 8;
        const qint64 kurus = 100 + (n % 250000);
        const QString tutar = Decimal::fromCents(kurus).toMoneyText();
        const QDateTime an(ilk.addDays((qint64(i) * 2500) / adet), QTime(8 + n % 12, n % 60, (n / 7) % 60));
        satiryazici::yazOlmazsaCik(
            yazici,
            satiryazici::MusteriHareketi{
                .islemtipi = tip,
                .urunkodu = satir ? olcek::eanKodu(n % 1500) : QStringLiteral(" "),
                .urunadi = satir ? olcek::urunAdi(n % 1500) : QStringLiteral(" "),
                .birimi = satir ? QStringLiteral("ADET") : QStringLiteral(" "),
                .miktar = satir ? QStringLiteral("1") : QStringLiteral(" "),
                .fiyat = satir ? tutar : QStringLiteral(" "),
                .alisfiyati = satir ? QVariant(Decimal::fromCents(kurus * 3 / 4).toMoneyText()) : QVariant(),
                .tutar = satir ? tutar : Decimal::fromCents(kurus).toPlainText(),
                .islemtarihi = an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                .aciklama = n % 5 ? QString() : QStringLiteral("VADELİ SATIŞ"),
                .islemid = satir ? QStringLiteral("SATIS-ALIS") : QStringLiteral("NAKIT"),
                .cariotokod = QString::number(cari),
                .cari_kodu = QStringLiteral("1"),
                .grup_kodu = QStringLiteral("TOPTAN"),
                .adisoyadi = QStringLiteral("AYŞE ÇELİK"),
                .ev_tel = QStringLiteral(""),
                .is_tel = QStringLiteral(""),
                .cep_tel = QStringLiteral("0532 111 22 33"),
                .eposta = QStringLiteral(""),
                .sirket = QStringLiteral(""),
                .vdaire = QStringLiteral(""),
                .vno = QStringLiteral(""),
                .adres = QStringLiteral("MODA CAD. NO:5 KADIKÖY")});
    }
}

} // namespace musterifikstur
