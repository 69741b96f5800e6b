#pragma once

// Sale lines and payments for the cash reports, stored in the forms the till writes. On
// 15.03.2026: KASİYER sold ÇAY (under two names), ŞEKER and CİPS; MÜDÜR sold ÇAY with a
// discount and a free sample; a line under "kasiyer" (other letter case) is someone else's, and
// lines of the kind "satıs" or "Satis" are no sales.

#include "tests/support/testfolder.h"

#include <QDate>

namespace raporfikstur {

inline const QDate Gun(2026, 3, 15);

inline void satir(const TestFolder &tf, const QString &barkod, const QString &ad, const QString &miktar,
                  const QString &fiyat, const QString &iskonto, const QString &tutar, const QString &tarih,
                  const QString &alis, const QString &kullanici, const QString &grup = QStringLiteral("GIDA"),
                  const QString &id = QStringLiteral("SATIS"))
{
    tf.yaz(satis::SatisSatiri{.barkod = barkod,
                              .uruncinsi = ad,
                              .miktar = miktar,
                              .satfiyat = fiyat,
                              .iskonto = iskonto,
                              .tutar = tutar,
                              .tarih = tarih,
                              .satistipi = QStringLiteral("NAKIT"),
                              .alfiyat = alis,
                              .kasa_adi = kullanici,
                              .grupkodu = grup,
                              .fisno = QStringLiteral("7"),
                              .id = id});
}

inline void satislar(const TestFolder &tf)
{
    const QString cay = QStringLiteral("8690000000012");
    const QString seker = QStringLiteral("8690000000029");
    const QString cips = QStringLiteral("8690000000036");
    satir(tf, cay, "ÇAY 500 GR", "1", "4,00", "0", "4,00", "15.03.2026 09:00:00", "3,00", "KASİYER",
          "İÇECEK");
    satir(tf, cay, "ÇAY 500 GR", "2", "3,00", "1", "6,00", "15.03.2026 10:00:00", "4,00", "MÜDÜR", "İÇECEK");
    satir(tf, seker, "ŞEKER 1 KG", "10", "2,50", "0", "25,00", "15.03.2026 11:00:00", "20,00", "KASİYER");
    satir(tf, cips, "CİPS", "2,5", "3,00", "0", "7,50", "15.03.2026 23:59:59", "5,00", "KASİYER");
    satir(tf, cips, "CİPS", "1", "3,00", "0", "3,00", "15.03.2026 12:00:00", "2,00", "kasiyer");
    satir(tf, cips, "CİPS", "1", "3,00", "0", "3,00", "16.03.2026 00:00:00", "2,00", "KASİYER");
    satir(tf, cay, "ÇAY ESKİ", "1", "4,00", "0", "4,00", "15.03.2026 08:00:00", "3,00", "KASİYER", "İÇECEK");
    satir(tf, cay, "ÇAY 500 GR", "1", "4,00", "0", "4,00", "15.03.2026 14:00:00", "3,00", "KASİYER", "İÇECEK",
          "KAYITDISISATIS");
    satir(tf, seker, "ŞEKER 1 KG", "1", "2,50", "0", "2,50", "14.03.2026 23:59:59", "2,00", "KASİYER");
    // Kinds that are "SATIS" only in another letter case are no completed sales.
    satir(tf, cips, "CİPS", "5", "3,00", "0", "15,00", "15.03.2026 15:00:00", "10,00", "KASİYER", "GIDA",
          "satıs");
    satir(tf, cips, "CİPS", "5", "3,00", "0", "15,00", "15.03.2026 15:10:00", "10,00", "KASİYER", "GIDA",
          "Satis");
    satir(tf, "8690000000043", "BEDAVA NUMUNE", "0", "0,00", "0", "0,00", "15.03.2026 13:00:00", "0,00",
          "MÜDÜR");
}

// fisno: the receipt the payment names (none for a sale without a barcode or one stored before
// payments named their receipts).
inline void odeme(const TestFolder &tf, const QString &toplam, const QString &nakit, const QString &kart,
                  const QString &iskonto, const QString &tarih, const QString &kullanici,
                  const QString &fisno = {})
{
    tf.yaz(satiryazici::Odeme{.toplamtutar = toplam,
                              .islemtarihi = tarih,
                              .nakitodemetutari = nakit,
                              .kartodemetutari = kart,
                              .iskontotutari = iskonto,
                              .nakitodeme = QStringLiteral("NAKIT"),
                              .kartodeme = QStringLiteral("KREDI KARTI"),
                              .iskontoodeme = QStringLiteral("ISKONTO"),
                              .kullanici = kullanici,
                              .fisno = fisno.isEmpty() ? QVariant() : QVariant(fisno)});
}

// On 15.03.2026 in time order: 100 (40 cash, 60 card), 1.234,50 by card, 50 (45 cash, 5
// discount); one payment the day after, two in February and early March. Each names its receipt,
// as the till writes them.
inline void odemeler(const TestFolder &tf)
{
    odeme(tf, "50", "45", "0", "5", "15.03.2026 23:59:59", "MÜDÜR", "16");
    odeme(tf, "100", "40", "60", "0", "15.03.2026 09:00:00", "KASİYER", "14");
    odeme(tf, "999", "999", "0", "0", "16.03.2026 00:00:00", "KASİYER", "17");
    odeme(tf, "1234,5", "0", "1234,5", "0", "15.03.2026 12:00:00", "KASİYER", "15");
    odeme(tf, "20", "20", "0", "0", "02.03.2026 10:00:00", "KASİYER", "12");
    odeme(tf, "30", "30", "0", "0", "15.02.2026 10:00:00", "KASİYER", "11");
}

} // namespace raporfikstur
