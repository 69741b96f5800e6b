#pragma once

// The register's fixture: completed sales paid in cash, by card, split and with a discount,
// lines of the day before and after, a voided line, and money put in and taken out, all
// stored in the forms the till and the movement window write.

#include "tests/cash/raporfikstur.h"
#include "tests/support/testfolder.h"

#include <QDate>

namespace kasafikstur {

inline const QDate Gun(2026, 3, 15);

inline void satirEkle(const TestFolder &tf, const QString &tutar, const QString &tarih,
                      const QString &id = QStringLiteral("SATIS"),
                      const QString &satistipi = QStringLiteral("NAKIT"))
{
    tf.yaz(satis::SatisSatiri{.barkod = QStringLiteral("8690000000012"),
                              .uruncinsi = QStringLiteral("ÇAY"),
                              .miktar = QStringLiteral("1"),
                              .satfiyat = tutar,
                              .iskonto = QStringLiteral("0"),
                              .tutar = tutar,
                              .tarih = tarih,
                              .satistipi = satistipi,
                              .alfiyat = QStringLiteral("1,00"),
                              .kasa_adi = QStringLiteral("KASİYER"),
                              .grupkodu = QStringLiteral("GENEL"),
                              .fisno = QStringLiteral("1"),
                              .id = id});
}

inline void odemeEkle(const TestFolder &tf, const QString &toplam, const QString &nakit, const QString &kart,
                      const QString &iskonto, const QString &tarih)
{
    raporfikstur::odeme(tf, toplam, nakit, kart, iskonto, tarih, QStringLiteral("KASİYER"));
}

inline void hareketEkle(const TestFolder &tf, const QString &islemid, const QString &tutar,
                        const QString &gun, const QString &aciklama = QStringLiteral("AÇIKLAMA"),
                        const QString &kullanici = QStringLiteral("KASİYER"))
{
    tf.yaz(satiryazici::KasaHareketi{.aciklama = aciklama,
                                     .tutar = tutar,
                                     .islemtarihi = gun,
                                     .islemid = islemid,
                                     .kullanici = kullanici});
}

// On 15.03.2026: sales 1.399,50 (cash 15,00, card 1.234,50, split 100,00 of which 40,00 in
// cash, 50,00 of which 45,00 in cash and 5,00 discount), money in 212,50, money out 350,50:
// cash taken 100,00 and a balance of -38,00. The days around it add sales 1.006,00 (all in
// cash) and money out 1.000,00.
inline void yukle(const TestFolder &tf)
{
    satirEkle(tf, QStringLiteral("10,50"), QStringLiteral("15.03.2026 09:00:00"));
    satirEkle(tf, QStringLiteral("4,50"), QStringLiteral("15.03.2026 09:00:05"));
    odemeEkle(tf, QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("0"), QStringLiteral("0"),
              QStringLiteral("15.03.2026 09:00:10"));
    satirEkle(tf, QStringLiteral("1.234,50"), QStringLiteral("15.03.2026 12:00:00"), QStringLiteral("SATIS"),
              QStringLiteral("KREDI KARTI"));
    odemeEkle(tf, QStringLiteral("1234,5"), QStringLiteral("0"), QStringLiteral("1234,5"),
              QStringLiteral("0"), QStringLiteral("15.03.2026 12:00:02"));
    satirEkle(tf, QStringLiteral("100,00"), QStringLiteral("15.03.2026 23:59:00"));
    odemeEkle(tf, QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("0"),
              QStringLiteral("15.03.2026 23:59:59"));
    satirEkle(tf, QStringLiteral("50,00"), QStringLiteral("15.03.2026 18:30:00"));
    odemeEkle(tf, QStringLiteral("50"), QStringLiteral("45"), QStringLiteral("0"), QStringLiteral("5"),
              QStringLiteral("15.03.2026 18:30:01"));
    // A voided line of the day counts nowhere.
    satirEkle(tf, QStringLiteral("70,00"), QStringLiteral("15.03.2026 10:00:00"),
              QStringLiteral("KAYITDISISATIS"));
    // Nor do lines whose kind is "SATIS" only in another letter case.
    satirEkle(tf, QStringLiteral("80,00"), QStringLiteral("15.03.2026 10:30:00"), QStringLiteral("satıs"));
    satirEkle(tf, QStringLiteral("90,00"), QStringLiteral("15.03.2026 10:40:00"), QStringLiteral("Satis"));

    satirEkle(tf, QStringLiteral("7,00"), QStringLiteral("14.03.2026 23:59:59"));
    odemeEkle(tf, QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("0"),
              QStringLiteral("14.03.2026 23:59:59"));
    satirEkle(tf, QStringLiteral("999,00"), QStringLiteral("16.03.2026 00:00:00"));
    odemeEkle(tf, QStringLiteral("999"), QStringLiteral("999"), QStringLiteral("0"), QStringLiteral("0"),
              QStringLiteral("16.03.2026 00:00:00"));

    hareketEkle(tf, QStringLiteral("PARA GIRIS"), QStringLiteral("200"), QStringLiteral("15.03.2026"),
                QStringLiteral("SABAH AÇILIŞ"));
    hareketEkle(tf, QStringLiteral("PARA GIRIS"), QStringLiteral("12,5"), QStringLiteral("15.03.2026"),
                QStringLiteral("BOZUK PARA"));
    hareketEkle(tf, QStringLiteral("PARA CIKIS"), QStringLiteral("350,50"), QStringLiteral("15.03.2026"),
                QStringLiteral("KİRA ÖDEMESİ"), QStringLiteral("MÜDÜR"));
    hareketEkle(tf, QStringLiteral("DIGER"), QStringLiteral("5"), QStringLiteral("15.03.2026"));
    hareketEkle(tf, QStringLiteral("PARA CIKIS"), QStringLiteral("1000"), QStringLiteral("16.03.2026"),
                QStringLiteral("BANKAYA"));
}

} // namespace kasafikstur
