#pragma once

// The till's basket without a window: the lines as the list shows them (every value a text in
// the stored forms), the entry of plain and weighed codes, merging, totals and the line edits. The
// sale session (satisoturumu) holds one; tests drive it directly. Its reads and writes in the
// database are sepetkayit's (till/sepetkayit.h).

#include "access/denetim.h"
#include "common/decimal.h"
#include "data/satissatiri.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The payment kinds a sale line carries, and the words every payment row carries beside its
// amounts.
namespace odemetipi {
inline const QString kart = QStringLiteral("KREDI KARTI");
inline const QString nakit = QStringLiteral("NAKIT");
inline const QString parcali = QStringLiteral("PARCALI");
inline const QString iskonto = QStringLiteral("ISKONTO");
} // namespace odemetipi

namespace satis {

// The product columns the till reads.
struct Urun
{
    QString otokod;
    QString barkod;
    QString uruncinsi;
    QString alfiyat;
    QString satfiyat;
    QString grupkodu;
};

// What an entry takes from the boxes and the window.
struct GirisBilgisi
{
    QString miktar = QStringLiteral("1");  // quantity box, digits
    QString iskonto = QStringLiteral("0"); // discount box, digits
    QString odemeTipi;                     // "KREDI KARTI", "NAKIT" or empty
    QString kasaAdi;                       // the signed-in user
    QString tarih;                         // the moment of the entry
    QString fisno;                         // the receipt-number box
};

struct GirisSonucu
{
    int bulunanUrun = 0;   // product rows the code matched
    int secilecekSeri = 0; // a new line becomes the selected one (0: selection stays)
    QString urunAdi;       // for urunlbl / fiyatlbl; empty when no product row was taken
    QString fiyat;
    Uyari uyari;             // the entry was refused, or stopped by the discount check
    bool reddedildi = false; // refused before any product was looked at as found
};

// The basket's figures as the till shows them and its receipt prints them.
struct SepetToplamlari
{
    QString iskontoToplami;
    QString toplam; // empty when the sum does not fit
    QString satirSayisi;
};

// Fill colour of the fullness indicator and whether the random blink runs.
struct DolulukDurumu
{
    QColor renk;
    bool rastgele = false;
};

class Sepet
{
public:
    const QVector<SatisSatiri> &satirlar() const { return m_satirlar; }
    int sayi() const { return m_satirlar.size(); }
    bool bos() const { return m_satirlar.isEmpty(); }
    const SatisSatiri &satir(int index) const { return m_satirlar.at(index); }
    // Index of the line with the serial number; -1 when none.
    int sirasi(int seri) const;
    // The box for an index that names no line (nothing selected); empty when it names one.
    Uyari satirSecimi(int index) const;

    // --- entry -------------------------------------------------------------------------------
    // A code starting with the digits 28 or 29 is a weighed-product code.
    static bool teraziKodu(const QString &kod);
    // The product key of a weighed code: its first seven characters.
    static QString urunAnahtari(const QString &kod);
    // Characters 8 to 12 of a weighed code in grams, as kilograms; none when the code is too
    // short, those five are not all digits, or the weight is 0.
    static std::optional<Decimal> teraziAgirligi(const QString &kod);

    // The plain line step over the product rows found for the code.
    GirisSonucu Hizli_SAtis(const QVector<Urun> &urunler, const GirisBilgisi &giris);
    // The weighed line step: one new line per product row.
    GirisSonucu RaporYukle(const QString &kod, const QVector<Urun> &urunler, const GirisBilgisi &giris);

    void ekle(SatisSatiri satir);
    void sil(int index);
    void temizle() { m_satirlar.clear(); }
    // Puts the lines in the order of the serial numbers (after a column sort in the list).
    void siraUygula(const QVector<int> &seriler);

    // --- totals ---------------------------------------------------------------------------
    // The basket's total; an entry or an edit that would take it out of range is refused, so it
    // has a value unless a held basket brought back lines whose sum does not fit.
    std::optional<Decimal> toplam() const;
    DecimalSum iskontoToplami() const;
    SepetToplamlari toplamlar() const;
    // The fullness colour for a line count; exactly four lines keep the current colour.
    static DolulukDurumu doluluk(int satirSayisi, const DolulukDurumu &simdiki);

    // Rewrites a column of every line.
    void odemeTipiYaz(const QString &tip);
    void fisNoYaz(const QString &fisno);

    // --- line edits (the value is the typed new value; the value is checked before the line) --
    // The line keeps two decimals of every value: one that is 0 there (0,001) is refused as 0 is,
    // one with a digit past them (0,005) is refused in the box's words, never rounded; a price or
    // quantity that would take the line's amount below its discount is refused as a discount
    // above quantity × price is.
    Uyari FiyatiDegistir(int index, const QString &deger);
    Uyari TutariDegistir(int index, const QString &deger);
    Uyari MiktariDegistir(int index, const QString &deger);
    Uyari iskontoUygula(int index, const QString &deger);
    // Checks the value of a spread deduction (before the question is asked): an amount to the
    // kuruş.
    static Uyari dusulecekTutarKontrol(const QString &deger);
    // Spreads the deduction over every line; refused (nothing changes) when a line or the total
    // does not fit.
    Uyari ToplamTutardanDus(const QString &deger);

private:
    int sonrakiSeri() { return ++m_seri; }
    // The total with the line at index (-1: a new line) holding the amount text; none when it
    // does not fit.
    std::optional<Decimal> toplamIle(int index, const QString &tutar) const;
    Uyari satirDuzenle(int index, const QString &deger, const QString &mesaj,
                       const std::function<Uyari(SatisSatiri &, const Decimal &)> &degisiklik);
    QVector<SatisSatiri> m_satirlar;
    int m_seri = 0;
};

} // namespace satis
