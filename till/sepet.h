#pragma once

// The till's basket without a window: the lines as the list shows them (every value a text in
// the stored forms), the entry of plain and weighed codes, merging, totals, the line edits, and
// the writes of a held, voided or completed basket. The sale session (satisoturumu) holds one; tests drive it
// directly.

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

class VeriBaglanti;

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

// The database side of the basket. Every function that writes runs in one transaction and
// returns false with the reason in *hata when nothing was written.
namespace sepetkayit {

// The found checks of a code: the product rows whose barcode equals the code (letter case
// ignored, as the database compares); empty: no product has it.
QVector<satis::Urun> KodVArmi(VeriBaglanti &vb, const QString &kod);
// Product rows whose barcode starts with the weighed key.
QVector<satis::Urun> KodVArmiKG(VeriBaglanti &vb, const QString &anahtar);

// Inserts the lines into a table of sale lines: BEKLET ("BEKLET") or KAYITLAR ("SATIS").
bool satirlariYaz(VeriBaglanti &vb, const QString &tablo, const QString &id,
                  const QVector<satis::SatisSatiri> &satirlar, QString *hata);
// The log of voided lines: the lines into KAYITDISI ("KAYITDISISATIS").
bool Kayitdisi_Satisi_Bitir(VeriBaglanti &vb, const QVector<satis::SatisSatiri> &satirlar, QString *hata);
// The number of held lines; none when they could not be counted (the connection has said why,
// *hata holds it).
std::optional<int> bekleyenSayisi(VeriBaglanti &vb, QString *hata = nullptr);
// Holding a basket: one basket can be held, so the lines go into BEKLET only when it holds none.
// The count and the write are one transaction: of two tills holding at the same moment, the
// second waits for the first and finds its basket.
enum class Bekletme {
    Bekletildi,
    ZatenVar,   // a basket is held already: nothing written
    Sayilamadi, // the held lines could not be counted (the connection has said why, *hata holds it)
    Yazilamadi, // the write failed: nothing written, *hata says why
};
Bekletme sepetiBeklet(VeriBaglanti &vb, const QVector<satis::SatisSatiri> &satirlar, QString *hata);
// Reads the held basket in tarih order and empties BEKLET; none when that failed.
std::optional<QVector<satis::SatisSatiri>> bekletiAl(VeriBaglanti &vb, QString *hata);

// The stored number of the next receipt; empty when there is no FISNO row (*satirVar false).
QString fisNoOku(VeriBaglanti &vb, bool *satirVar = nullptr);
// A receipt number as the box holds it: a whole number of at most 15 digits, at least 1.
std::optional<qint64> fisNoSayisi(const QString &text);
// The largest number a sale takes: the counter after it still fits the box.
constexpr qint64 EnBuyukFisNo = 999'999'999'999'998;
// The box of a receipt number past it.
QString fisNoSiniri();
// The largest receipt number stored with a sale or a payment; 0 with none, none when it could not
// be read (the connection has said why).
std::optional<qint64> enBuyukFisNo(VeriBaglanti &vb);
// The number of the next receipt a sale takes from the counter's stored text: the counter when it
// reads as a receipt number (fisNoSayisi), else the number past every receipt stored; none when
// those could not be read (the connection has said why).
std::optional<qint64> sayactakiFisNo(VeriBaglanti &vb, const QString &sayac);

struct Odeme
{
    Decimal toplam;
    Decimal nakit;
    Decimal kart;
    Decimal iskonto;
};

// One ODEMELER row with the amounts as their stored texts, the three payment-kind words and the
// receipt it pays (none when empty: a stockless sale, whose receipt number "00000" is shared);
// false (with hataVar() on the connection) when it was not written.
bool odemeYaz(VeriBaglanti &vb, const QString &toplam, const QString &nakit, const QString &kart,
              const QString &iskonto, const QString &kullanici, const QString &islemTarihi,
              const QString &fisno = {});

// A product row whose stored stock reads as no number, named for the box that says its stock was
// left as it was: "name (barcode): "stored"".
QString okunamayanStok(const QString &uruncinsi, const QString &barkod, const QString &stok);
// That box's words, then the rows, one a line.
QString okunamayanStokMetni(const QStringList &urunler);

// The completed sale: the receipt number, the stock of every product row, one KAYITLAR row per
// line and the ODEMELER row. The receipt number is settled inside the sale's transaction: fisno,
// the number the box shows, unless another till has taken it already (the counter is past it);
// then the next free one. A counter that cannot be read gives way to the number past every
// receipt stored. The lines carry the number taken, *alinanFisNo tells it, and the counter moves
// on past it: numbers never repeat or go back. A product row whose stored stock reads as no number
// keeps it; *stoguOkunamayan names each such row (okunamayanStok).
bool satisiKaydet(VeriBaglanti &vb, const QVector<satis::SatisSatiri> &satirlar, qint64 fisno,
                  const Odeme &odeme, const QString &kullanici, const QString &islemTarihi, QString *hata,
                  qint64 *alinanFisNo = nullptr, QStringList *stoguOkunamayan = nullptr);

} // namespace sepetkayit

namespace satis {

// The payment kind chosen on the payment panel.
enum class OdemeTuru { Kart, Nakit, Parcali };

// What the payment panel holds at confirmation: the three amount boxes (read for a split
// payment only) and the receipt-number box.
struct OdemeGirisi
{
    OdemeTuru tur = OdemeTuru::Kart;
    QString kart;
    QString nakit;
    QString iskonto;
    QString fisno;
};

// The box a refusal points at.
enum class OdemeKutusu { Yok, Nakit, Kart, Iskonto, FisNo };

struct OdemeDenetimi
{
    Uyari uyari; // empty: the sale may be recorded
    OdemeKutusu odak = OdemeKutusu::Yok;
    sepetkayit::Odeme odeme;
    qint64 fisno = 0;
};

// The checks before a sale is recorded: a total that fits and is not below zero; a split must be
// numbers to the kuruş that add up to the total exactly; card or cash pays the whole total; the
// receipt number must be a whole number.
OdemeDenetimi odemeDenetimi(const std::optional<Decimal> &toplam, const OdemeGirisi &giris);

} // namespace satis
