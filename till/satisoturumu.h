#pragma once

// The till's sale session without a window: the basket on the screen, the user's rights over it
// and the till's steps on it (entry, hold and take back, the basket on the way out, deleting a
// line, clearing, the payment kind, the completed sale, the function keys). Every write goes
// through sepetkayit. A step does not show anything: it gives back what the window shows or asks
// (a box, a question, whether the barcode box takes the focus). anaform wires its keys, buttons
// and panels to it; tests drive it directly.

#include "access/denetim.h"
#include "access/sayikutusu.h"
#include "common/oturum.h"
#include "till/sepet.h"
#include "till/sepetkayit.h"

#include <QDateTime>

class VeriBaglanti;

namespace satis {

// What a step gives back to the window.
struct Adim
{
    enum class Sonuc {
        Yapildi,     // done: the window shows the new basket
        Yetkisiz,    // the user lacks the right: nothing happens (a box, when there is one, says so)
        Reddedildi,  // nothing happened: the box says why
        KayitHatasi, // the write failed: the box says so and the basket is as it was
    };
    Sonuc sonuc = Sonuc::Yapildi;
    Uyari kutu;              // the box to show; empty: none
    bool barkodaDon = false; // after the box the barcode box takes the focus
    bool yapildi() const { return sonuc == Sonuc::Yapildi; }
};

// The held basket when the window is activated.
struct BekleyenDurumu
{
    enum class Sonuc {
        Yok,      // nothing held: the held-sale button is hidden
        Bekliyor, // held while another basket is on the screen: the button blinks and waits
        Yukle,    // the screen is empty: the box tells it and the basket is taken back
    };
    Sonuc sonuc = Sonuc::Yok;
    Uyari kutu;
};

// What the way out of the program does with the basket.
struct CikisKarari
{
    enum class Sonuc {
        Bitebilir, // the program may end (the basket was empty, or it was held: kutu tells it)
        Kalmali,   // the program must not end: kutu says why
        Sor,       // the question is put (default No); yes: cikistaSil(), no: the program stays
    };
    Sonuc sonuc = Sonuc::Bitebilir;
    Uyari kutu;
    Uyari soru;
};

// A function key's step.
enum class TusIsi {
    Yok,
    MiktarAzalt,     // F2
    MiktarArttir,    // F3
    SatisiOnayla,    // F4
    OdemePaneliniAc, // F5
    SatirSil,        // F6
    ListeyiTemizle,  // F7
    FiyatDegistir,   // F8
    Secenekler,      // F9
    StoksuzSatis,    // F10
    KartSec,         // F11
    NakitSec,        // F12
};

// What the window does with a key it sees before the focused control.
struct TusKarari
{
    TusIsi is = TusIsi::Yok;
    bool aktar = false;         // Enter on a typed code: the code is sold
    bool miktariDuzelt = false; // the quantity box is kept at 1 or more (an empty box becomes 1 first)
    bool tuket = false;         // the window takes the key; the control never sees it
};

// The completed sale, or why it is not.
struct SatisSonucu : Adim
{
    OdemeKutusu odak = OdemeKutusu::Yok; // a refused payment: the box that takes the focus
    QString alinanFisNo;                 // another till took the number shown: the sale's number
    QVector<SatisSatiri> satirlar;       // the lines sold, for the receipt
    SepetToplamlari toplamlar;           // and their figures
};

class SatisOturumu
{
public:
    explicit SatisOturumu(VeriBaglanti &vb) : m_vb(vb) {}

    const Sepet &sepet() const { return m_sepet; }
    // The line edits work on the basket itself.
    Sepet &sepet() { return m_sepet; }

    // --- rights ----------------------------------------------------------------------------
    void setHaklar(const Haklar &haklar) { m_haklar = haklar; }
    const Haklar &haklar() const { return m_haklar; }
    bool hakVar(bool Haklar::*hak) const { return m_haklar.*hak; }
    // False while one of the first five rights is missing: no function key works.
    bool fonksiyonTuslariAcik() const;

    // --- entry -------------------------------------------------------------------------------
    // The plain and the weighed line steps over the product rows of the code.
    GirisSonucu DUZSATIS(const QString &kod, const GirisBilgisi &giris);
    GirisSonucu KGSATIS(const QString &kod, const GirisBilgisi &giris);
    // Before a plain code is looked up: refused when the barcode box is empty.
    Adim kodGirildi(const QString &kod) const;

    // --- line edits ----------------------------------------------------------------------
    // Opening the line-edit panel (a double-click on the list says when the right is missing);
    // refused with an empty basket.
    Adim FiyatDegistir(bool ciftTiklama) const;

    // --- held basket -------------------------------------------------------------------------
    // Moves the basket into BEKLET; one basket can be held.
    Adim Satisi_Beklet();
    // Takes the held basket back onto an empty screen; when there is none (another till took it
    // back first) the step is done with a box that says so.
    Adim BekletiYukle();
    BekleyenDurumu BekletismisSatisVarmi();

    // --- voiding -------------------------------------------------------------------------------
    // Voids the line at index (the selected line; -1: none) into KAYITDISI.
    Adim SatirSil(int index);
    // Voids every line into KAYITDISI; an empty basket writes and says nothing.
    Adim ListeyiTemizle();

    // --- leaving -------------------------------------------------------------------------------
    // The safe exit: refused while the basket holds lines.
    Adim GuvenliCikis() const;
    // Every other way out: holds the basket when it can, else asks whether to void it; with
    // reddet (the database is about to be replaced) it refuses while the basket holds lines.
    CikisKarari CikistaSepet(bool reddet);
    // The yes to the question: every line voided into KAYITDISI, whatever the rights.
    Adim cikistaSil();

    // --- payment and completion ----------------------------------------------------------
    // The number of the next receipt as the sale takes it: the stored counter, or the number past
    // every receipt stored when the counter cannot be read as one; empty when there is no counter.
    QString fisNoOku();
    // Opening the payment panel: refused with an empty basket.
    Adim OdemePaneliniAc() const;
    // The payment kind of every line.
    void odemeTuruYaz(OdemeTuru tur);
    // Before the payment is read: the right, and a basket to sell.
    Adim SatisiOnayla() const;
    // Checks the payment panel's amounts and number, writes the sale as the user at the moment
    // an and empties the basket. A refused payment or a failed write leaves the lines with the panel's
    // payment kind and receipt number. A completed sale's box names the products whose stored
    // stock could not be read and was left as it was.
    SatisSonucu satisiKaydet(const OdemeGirisi &giris, const QString &kullanici, const QDateTime &an);

    // --- keys ----------------------------------------------------------------------------------
    // miktarKutusunda: the quantity box has the focus; barkodKutusundaKod: the barcode box has
    // the focus and holds a code.
    TusKarari tusKarari(int tus, Qt::KeyboardModifiers tuslar, bool miktarKutusunda,
                        bool barkodKutusundaKod) const;
    // The quantity box's text kept at 1 or more; none when it may stay.
    static std::optional<QString> miktarDuzeltmesi(const QString &miktar);
    // The till's boxes a cashier types a number into, and a scanner, by mistake, a code: the bar's
    // quantity and discount, the payment panel's card, cash and discount amounts, receipt number
    // and money handed over, and the line edit's new value.
    enum class SayiKutusu { Miktar, Iskonto, Kart, Nakit, OdemeIskontosu, FisNo, Alinan, YeniDeger };
    // The digits the quantity box holds: a quantity times any price a product card takes (seven
    // characters) stays within the range of an amount.
    static constexpr int MiktarHanesi = 7;
    // The digits the discount box holds: those of a product card's price, which it may not exceed.
    static constexpr int IskontoHanesi = 7;
    // The characters each box of the payment panel takes.
    static constexpr int OdemeHanesi = 6;
    // The characters the line edit's new value takes.
    static constexpr int YeniDegerHanesi = 7;
    // The box as its refusals name it, with its length (access/sayikutusu.h).
    static sayikutusu::Tanim tanim(SayiKutusu kutu);
    // The box of an entry typed, scanned or keyed past the box's length (a barcode scanned into
    // it): the whole entry is refused and the box emptied; nothing is sold, paid or changed.
    static QString cokUzun(SayiKutusu kutu);
    // Enter in the box, with what the scanner or the cashier typed into it (before the box dropped
    // what it does not take): an entry of sayikutusu::BarkodSayilanHane characters or more that is
    // the barcode of a product is that product scanned into the wrong box, refused with a box (the
    // box is emptied and the Enter confirms nothing); anything else goes on as Enter does.
    Adim sayiKutusunaGirildi(SayiKutusu kutu, const QString &yazilan);

    // The box of a write that did not happen.
    static Uyari kayitHatasi(const QString &neden);

private:
    Adim kayitDisinaYaz(const QVector<SatisSatiri> &satirlar);

    VeriBaglanti &m_vb;
    Sepet m_sepet;
    Haklar m_haklar;
};

// The word a line stores for the payment kind.
QString odemeTipi(OdemeTuru tur);

} // namespace satis
