#pragma once

// Generated account movements for the customer benchmarks: sales and purchases of the shop's
// products (valid EAN-13 codes), collections and added debts, spread over seven years.

#include "common/decimal.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "data/vtdosyasi.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace musterifikstur {

// The baseline's connection: the same file through SQLCipher alone, with the program's key, the
// page size of the file and the program's SQL functions and collation.
inline sqlite3 *tabanAc(const QString &dosya)
{
    sqlite3 *db = vtdosyasi::sifreliAc(dosya, settings::databasePassword(), false, nullptr);
    if (db)
        sqlfunctions::registerAll(db);
    return db;
}

inline const QStringList Urunler{"ÇAY 1000 G",  "ŞEKER 5 KG",    "UN 10 KG",     "AYÇİÇEK YAĞI 5 L",
                                 "PİRİNÇ 2 KG", "MERCİMEK 1 KG", "NOHUT 1 KG",   "MAKARNA 500 G",
                                 "SALÇA 830 G", "ZEYTİN 1 KG",   "PEYNİR 600 G", "YOĞURT 1,5 KG",
                                 "SÜT 1 L",     "DETERJAN 4 KG", "SABUN 4'LÜ"};

// A valid EAN-13 from twelve digits.
inline QString ean13(qint64 govde)
{
    QString s = QStringLiteral("%1").arg(govde, 12, 10, QLatin1Char('0'));
    int toplam = 0;
    for (int i = 0; i < 12; ++i)
        toplam += (s[i].digitValue()) * (i % 2 ? 3 : 1);
    return s + QString::number((10 - toplam % 10) % 10);
}

// Movements of a customer over the last years: sales and purchases of the shop's products,
// collections and added debts.
inline void hareketleriYaz(sqlite3 *db, qint64 cari, int adet, int tohum)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO MUSTERIDATA (islemtipi, urunkodu, urunadi, birimi, miktar, fiyat, alisfiyati, "
        "tutar, islemtarihi, aciklama, islemid, cariotokod, cari_kodu, grup_kodu, adisoyadi, ev_tel, "
        "is_tel, cep_tel, eposta, sirket, vdaire, vno, adres) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,'1','TOPTAN','AYŞE ÇELİK','','','0532 111 22 33','','','','',"
        "'MODA CAD. NO:5 KADIKÖY')",
        -1, &st, nullptr);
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
        const QStringList degerler{tip,
                                   satir ? ean13(869000000000LL + n % 1500) : QStringLiteral(" "),
                                   satir ? Urunler[n % Urunler.size()] : QStringLiteral(" "),
                                   satir ? QStringLiteral("ADET") : QStringLiteral(" "),
                                   satir ? QStringLiteral("1") : QStringLiteral(" "),
                                   satir ? tutar : QStringLiteral(" "),
                                   satir ? Decimal::fromCents(kurus * 3 / 4).toMoneyText() : QString(),
                                   satir ? tutar : Decimal::fromCents(kurus).toPlainText(),
                                   an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                   n % 5 ? QString() : QStringLiteral("VADELİ SATIŞ"),
                                   satir ? QStringLiteral("SATIS-ALIS") : QStringLiteral("NAKIT"),
                                   QString::number(cari)};
        QList<QByteArray> baglar;
        for (int c = 0; c < degerler.size(); ++c) {
            baglar.append(degerler[c].toUtf8());
            if (c == 6 && !satir)
                sqlite3_bind_null(st, c + 1);
            else
                sqlite3_bind_text(st, c + 1, baglar.last().constData(), baglar.last().size(), SQLITE_STATIC);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

} // namespace musterifikstur
