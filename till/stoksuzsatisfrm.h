#pragma once

// "STOKSUZ SATIŞ": the sale of an item that has no product card. One KAYITLAR row (group
// "BARKODSUZ", receipt number "00000") and one ODEMELER row, written together; no stock, no
// receipt counter, no printout, and the till's basket is not touched. The window stays open
// for the next such sale.
//
// The till opens it modal (Button7 "Barkodsuz Satış -F10-" and F10) and hands over the signed-in
// user, the caption of its label kasamizlbl:
//     stoksuzsatisfrm frm(kasamizlbl->text(), this);
//     modalAc(&frm);

#include "common/decimal.h"
#include "common/pencere.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class Dugme;
class MetinKutusu;
class QLabel;
class ResimDugmesi;
class VeriBaglanti;

// The rules of a stockless sale, without the window.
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
    // The amount: price x quantity as a plain number text ("5", "3,75", "0"); none while either
    // box holds no number.
    static std::optional<QString> duzTutar(const QString &miktar, const QString &fiyat);

    // The first check that fails, in the window's order; none when the sale may be written.
    std::optional<Ret> denetle() const;

    // Writes the KAYITLAR row and the ODEMELER row in one transaction: both or neither.
    // Call only after denetle() passed. False with the reason when nothing was written.
    bool kaydet(VeriBaglanti &vb, QString *hata = nullptr) const;
};

class stoksuzsatisfrm : public Pencere
{
    Q_OBJECT

public:
    explicit stoksuzsatisfrm(const QString &kullanici, QWidget *parent = nullptr);
    ~stoksuzsatisfrm() override;

    // The user written into kasa_adi and kullanici (the till's kasamizlbl).
    void setKullanici(const QString &kullanici) { m_kullanici = kullanici; }
    QString kullanici() const { return m_kullanici; }

    MetinKutusu *barkodtxt;
    MetinKutusu *uruntxt;
    MetinKutusu *miktartxt;
    ResimDugmesi *down;
    ResimDugmesi *up;
    MetinKutusu *fiyattxt;
    MetinKutusu *tutartxt;
    Dugme *kkart;
    Dugme *nakit;
    Dugme *jcbutton7;
    Dugme *jcbutton8;
    MetinKutusu *karttxt;
    MetinKutusu *nakittxt;
    QLabel *kartnakitlbl;

    // Amount from quantity and price; the chosen payment kind's amount follows it.
    void HESAPLA();
    // The finish: checks, both rows, the till sound, the boxes reset, the confirmation.
    void Satisi_Bitir();

protected:
    bool keyPreview(QKeyEvent *event) override;

private:
    void odemeSec(bool kart);
    void miktarAdimi(int adim);
    void kutulariSifirla();
    MetinKutusu *kutu(StoksuzSatis::Kutu k) const;

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    QString m_kullanici;
};
