#pragma once

// The sale of an item that has no product card ("STOKSUZ SATIŞ"), without its window: the checks
// of the entries and the two rows it writes. One KAYITLAR row (group "BARKODSUZ", receipt
// number "00000") and one ODEMELER row, written together; no stock, no receipt counter, and the
// till's basket is not touched. stoksuzsatisfrm shows it.

#include "access/sayikutusu.h"
#include "common/decimal.h"

#include <QDateTime>
#include <QString>

#include <optional>

class VeriBaglanti;

class StoksuzSatis
{
public:
    // The box a refusal sends the focus to.
    enum class Kutu { Yok, Barkod, Urun, Miktar, Fiyat };
    struct Ret
    {
        QString mesaj;
        Kutu odak = Kutu::Yok;
    };

    QString barkod;    // as typed; stored without surrounding blanks
    QString uruncinsi; // as typed; stored without surrounding blanks
    QString miktar;    // as typed
    QString fiyat;     // as typed
    QString satistipi; // "NAKIT" or "KREDI KARTI"; empty while no payment kind is chosen
    QString kullanici; // the signed-in user
    QDateTime an;      // the moment of the sale

    // A number as a quantity or price box holds it; a trailing comma still being typed ("1,")
    // counts as the number before it. No value for empty text, a lone comma and the like.
    static std::optional<Decimal> sayi(const QString &text);
    // A quantity or price as it is stored, typed: a number the program keeps exactly (at most four
    // decimals); none otherwise, one with more decimals too (never rounded).
    static std::optional<Decimal> yazilanSayi(const QString &text);
    // The amount: price x quantity as a plain number text ("5", "3,75", "0"), rounded once to the
    // kuruş as a basket line's amount (1,5 x 3,33 gives 5): what the amount box shows is what is
    // stored. None while either box holds no number as yazilanSayi reads it.
    static std::optional<QString> duzTutar(const QString &miktar, const QString &fiyat);

    // The quantity box stepped by fark (-1: the down button or F2, +1: the up button or F3), one
    // way for both: an empty box counts as 1, and the quantity never goes below 1 (a step from 1,5
    // down gives 1, never a quantity that would book a negative amount). None when the box holds no
    // number (a lone comma): it is left as it is.
    static std::optional<QString> miktarAdimi(const QString &miktar, int fark);
    // At every key press in the window: an empty quantity, and one below 1, becomes "1"; none when
    // the box may stay as it is (a lone comma may be the start of ",5"; the finish refuses it).
    static std::optional<QString> miktarDuzeltmesi(const QString &miktar);

    // The characters the quantity and the price box take.
    static constexpr int Hane = 7;
    // The quantity box (Kutu::Miktar) and the price box (Kutu::Fiyat) as their refusals of a
    // barcode scanned into them name them (access/sayikutusu.h).
    static sayikutusu::Tanim sayiKutusu(Kutu kutu);

    // The first check that fails, in the window's order; none when the sale may be written.
    std::optional<Ret> denetle() const;

    // Writes the KAYITLAR row and the ODEMELER row in one transaction: both or neither.
    // Call only after denetle() passed. False with the reason when nothing was written.
    bool kaydet(VeriBaglanti &vb, QString *hata = nullptr) const;
};
