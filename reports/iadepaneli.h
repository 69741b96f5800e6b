#pragma once

// The return panel of the general sales report ("İade İşlemleri", iadepanel): one sale line read
// afresh from KAYITLAR, the product's stock, the quantity to take back (iadetxt) and the stock it
// makes; "&Uygula" (jcbutton7) checks, asks and takes the quantity back into stock in one
// transaction. The window opens it on its selected line and says what follows an apply.
//     iadepanel = new IadePaneli([this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
//     if (!iadepanel->goster(otokod)) ...;
//     connect(iadepanel->jcbutton7, &QPushButton::clicked, this, [this] { if (iadepanel->uygula()) ...; });

#include "reports/satisrapor.h"

#include <QFrame>

#include <functional>
#include <optional>

class Dugme;
class MetinKutusu;
class QLabel;
class VeriBaglanti;

class IadePaneli : public QFrame
{
    Q_OBJECT

public:
    using Baglanti = std::function<VeriBaglanti &()>;

    IadePaneli(Baglanti baglanti, QWidget *parent);

    QLabel *Label16; // "İade İşlemleri"
    QLabel *barkodlbl;
    QLabel *urunlbl;
    QLabel *miktarlbl; // the sold quantity
    QLabel *stoktalbl; // the product's stock
    MetinKutusu *iadetxt;
    QLabel *sondurumlbl; // the stock after the return
    QLabel *tagdegerlbl; // hidden: the line's key
    Dugme *jcbutton7;    // "&Uygula"
    Dugme *jcbutton8;    // "&Kapat"

    // The signed-in user: the refund of a return is paid from that till's drawer.
    QString kullanici;

    // Shows the line of the key, read afresh, with the product's stock; the focus in iadetxt.
    // False, after a box that says why, when the line is no longer stored (or could not be read):
    // the panel then stays hidden.
    bool goster(qint64 otokod);
    // The checks, the question (No by default) and the return; what was refunded when it was
    // written. Every refusal has said why; a refused quantity stays for correcting, the focus in
    // iadetxt.
    std::optional<satisrapor::IadeSonucu> uygula();
    // The box after a return: it is done, and what to pay back in cash and to the card.
    static QString tamamMetni(const satisrapor::IadeSonucu &sonuc);

private:
    void MevcutStokDurumu();
    void iadetxt_Change();

    Baglanti m_baglanti;
};
