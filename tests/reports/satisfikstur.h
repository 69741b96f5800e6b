/*
 * Test rows for the KAYITLAR and KAYITDISI tables, and the products and groups they point to,
 * written into a TestFolder. The two lists hold each line as UTF-8 C strings. ekle turns each row
 * into a QVariantList of QStrings in the column order of its INSERT and runs one INSERT per row.
 * kur calls ekle for both tables, then adds four product rows and three group rows. Nothing shown
 * here guards against calling kur twice on the same folder, so every row would then be stored
 * twice.
 */
#pragma once

// Sale lines over three days (10 to 12 March 2026) and one day on either side, two users, the
// three payment kinds, groups, receipt numbers, a barcode-less sale and amounts in every stored
// form; voided lines with odd ids and kinds. Keys follow the order below (1, 2, …).

#include "tests/support/testfolder.h"

#include <QList>
#include <QString>

namespace satisfikstur {

// Every field is kept as text, as stored. The field order here does not match the column order of
// the INSERT, because ekle names each field explicitly.
struct Satir
{
    // Written as "dd.MM.yyyy hh:mm:ss". The edge rows sit at 00:00:00 and 23:59:59 so that day
    // bounds can be checked.
    const char *tarih;
    const char *barkod;
    const char *uruncinsi;
    const char *miktar;
    const char *satfiyat;
    // Zero on every row except the 0,5-unit KİTAP line, which has 1.
    const char *iskonto;
    const char *tutar;
    const char *satistipi;
    const char *alfiyat;
    const char *kasa_adi;
    const char *grupkodu;
    const char *fisno;
    // Holds the kind of the line: "SATIS" in Kayitlar and "KAYITDISISATIS" in Kayitdisi, in upper
    // case except for one lowercase row.
    const char *id;
};

// The two 12:30:00 lines share receipt 103 as one PARCALI sale. The MUHTELİF line has an empty
// barcode and receipt "00000". Row 7 holds the only amounts with a thousands dot, and row 5 writes
// "7,5" and "22,5" without a trailing zero.
inline const QList<Satir> Kayitlar = {
    {"09.03.2026 23:59:59", "8690000000012", "ÇAY 500 GR", "1", "52,75", "0", "52,75", "NAKIT", "45,00",
     "AYŞE", "İÇECEK", "100", "SATIS"},
    {"10.03.2026 00:00:00", "8690000000029", "SÜT 1 L", "2", "18,25", "0", "36,50", "KREDI KARTI", "30,00",
     "MEHMET", "İÇECEK", "101", "SATIS"},
    {"10.03.2026 23:59:59", "8690000000012", "ÇAY 500 GR", "2", "52,75", "0", "105,50", "NAKIT", "90,00",
     "AYŞE", "İÇECEK", "102", "SATIS"},
    {"11.03.2026 12:30:00", "9789750000001", "KİTAP", "0,5", "39,00", "1", "19,50", "PARCALI", "15,00",
     "AYŞE", "KIRTASİYE", "103", "SATIS"},
    {"11.03.2026 12:30:00", "8690000000043", "KALEM", "3", "7,5", "0", "22,5", "PARCALI", "12", "AYŞE",
     "KIRTASİYE", "103", "SATIS"},
    {"11.03.2026 18:45:10", "", "MUHTELİF", "1", "15", "0", "15", "NAKIT", "0", "MEHMET", "BARKODSUZ",
     "00000", "SATIS"},
    {"12.03.2026 00:00:00", "8690000000036", "ŞEKER 1 KG", "1", "1.234,50", "0", "1.234,50", "KREDI KARTI",
     "1.000,00", "MEHMET", "GIDA", "104", "SATIS"},
    {"12.03.2026 23:59:59", "8690000000029", "SÜT 1 L", "4", "18,25", "0", "73,00", "NAKIT", "60,00", "AYŞE",
     "İÇECEK", "105", "SATIS"},
    {"13.03.2026 00:00:00", "8690000000012", "ÇAY 500 GR", "1", "52,75", "0", "52,75", "KREDI KARTI", "45,00",
     "MEHMET", "İÇECEK", "106", "SATIS"},
};

// All four rows fall on 10 March, inside the range. The second row carries "nakit" and the third
// "kayitdisisatis" in lower case; the fourth uses receipt 555.
inline const QList<Satir> Kayitdisi = {
    {"10.03.2026 10:00:00", "8690000000012", "ÇAY 500 GR", "1", "52,75", "0", "52,75", "NAKIT", "45,00",
     "AYŞE", "İÇECEK", "200", "KAYITDISISATIS"},
    {"10.03.2026 11:00:00", "8690000000029", "SÜT 1 L", "1", "18,25", "0", "18,25", "nakit", "15,00",
     "MEHMET", "İÇECEK", "201", "KAYITDISISATIS"},
    {"10.03.2026 12:00:00", "8690000000012", "ÇAY 500 GR", "2", "52,75", "0", "105,50", "NAKIT", "90,00",
     "AYŞE", "İÇECEK", "202", "kayitdisisatis"},
    {"10.03.2026 13:00:00", "8690000000043", "KALEM", "1", "7,50", "0", "7,50", "PARCALI", "4,00", "AYŞE",
     "KIRTASİYE", "555", "KAYITDISISATIS"},
};

// The table name is pasted into the SQL text rather than bound. Only the two fixed names from kur
// reach this function.
inline void ekle(const TestFolder &folder, const QString &tablo, const QList<Satir> &satirlar)
{
    for (const Satir &s : satirlar) {
        QVariantList v;
        // The braced list must follow the column list below, with tarih in seventh place. Moving
        // one field shifts every later value into the wrong column.
        for (const char *t : {s.barkod, s.uruncinsi, s.miktar, s.satfiyat, s.iskonto, s.tutar, s.tarih,
                              s.satistipi, s.alfiyat, s.kasa_adi, s.grupkodu, s.fisno, s.id})
            v << QString::fromUtf8(t);
        folder.exec(
            QStringLiteral("INSERT INTO ") + tablo +
                QStringLiteral(" (barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, satistipi, "
                               "alfiyat, kasa_adi, grupkodu, fisno, id) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            v);
    }
}

// Both tables, the products the lines name (ÇAY twice, with stocks 10 and 4) and the groups.
inline void kur(const TestFolder &folder)
{
    // Sale lines go in before the products, so the lines refer to barcodes that have no product
    // row yet at that moment.
    ekle(folder, QStringLiteral("KAYITLAR"), Kayitlar);
    ekle(folder, QStringLiteral("KAYITDISI"), Kayitdisi);
    folder.addProduct(QStringLiteral("8690000000012"), QStringLiteral("ÇAY 500 GR"), QStringLiteral("52,75"),
                      QStringLiteral("10"), QStringLiteral("45,00"), QStringLiteral("İÇECEK"));
    // Same barcode as the previous product but a different name, so a lookup by barcode finds two
    // products.
    folder.addProduct(QStringLiteral("8690000000012"), QStringLiteral("ÇAY 500 GR (DEPO)"),
                      QStringLiteral("52,75"), QStringLiteral("4"), QStringLiteral("45,00"),
                      QStringLiteral("İÇECEK"));
    // A fractional stock of 7,5.
    folder.addProduct(QStringLiteral("8690000000029"), QStringLiteral("SÜT 1 L"), QStringLiteral("18,25"),
                      QStringLiteral("7,5"), QStringLiteral("15,00"), QStringLiteral("İÇECEK"));
    folder.addProduct(QStringLiteral("8690000000043"), QStringLiteral("KALEM"), QStringLiteral("7,50"),
                      QStringLiteral("20"), QStringLiteral("4,00"), QStringLiteral("KIRTASİYE"));
    // BARKODSUZ, which the MUHTELİF line uses, is not one of these groups.
    for (const char *g : {"İÇECEK", "GIDA", "KIRTASİYE"})
        folder.exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"),
                    {QString::fromUtf8(g)});
}

} // namespace satisfikstur
