// The windows of other features the till opens: the options hub, the stockless sale, the price
// checker, the search panel, the product chooser, the critical-stock list and the favourites.

#include "till/anaform.h"

#include "chooser/urunseciniz.h"
#include "platform/platform.h"
#include "products/kritikstoklar.h"
#include "till/seceneklerkapisi.h"
#include "till/stoksuzsatisfrm.h"
#include "till/urunaramapaneli.h"
#include "till/urunfiyatgorfrm.h"

// ---------------------------------------------------------------------------------------------
// Windows of other features

void anaform::SecenekleriAc()
{
    if (!hakVar(&Haklar::secenekler))
        return;
    // A new interface colour or picture shows on the till at once; back from the hub, the
    // activation step applies the rest (list colour, font).
    SeceneklerIstegi istek;
    istek.firma = m_firma;
    istek.fiyatGorAc = [](Pencere *hub) {
        urunfiyatgorfrm frm(hub);
        hub->modalAc(&frm);
    };
    istek.kullanici = kasamizlbl->text();
    istek.renkOku = [this] {
        RenkOku();
        FontOku();
    };
    istek.arkaPlanDegistir = [this] { ArkaPlanDegistir(); };
    SecenekleriAcIste(this, istek);
}

void anaform::StoksuzSatisAc()
{
    stoksuzsatisfrm frm(kasamizlbl->text(), this);
    modalAc(&frm);
}

void anaform::FiyatGorAc()
{
    urunfiyatgorfrm frm(this);
    modalAc(&frm);
}

void anaform::AramaPaneliniAc()
{
    Form_Resize();
    Picture12->Ac();
    Picture12->raise();
}

void anaform::UrunSecAc()
{
    Picture9->hide();
    Picture12->Kapat();
    SeciciAc();
}

void anaform::SeciciAc()
{
    // On the till's own connection: an opening makes none and finds the till's page cache warm.
    UrunSeciniz secici(Text1, this, VeriBaglanti1.get());
    secici.kodnereye->setText(QStringLiteral("VELOSTRA"));
    // The label and "..." open it for every user; assigning favourites stays with the right.
    secici.setFavoriTanimlayabilir(haklar().favoritanimla);
    modalAc(&secici);
}

void anaform::kritikStokListesiniAc()
{
    // One window: a second click brings the open list forward without reloading it. Every user
    // sees the list; the stock correction is for the options right.
    KritikStoklar::modelessAc(this, m_firma.firma_adimiz, m_oturum->haklar().secenekler);
}

void anaform::FavoriTanimla()
{
    if (!hakVar(&Haklar::favoritanimla))
        return;
    platform::box(
        this,
        QStringLiteral("FAVORİ ÜRÜNLERİ TANIMLAMAK İÇİN KAYITLI ÜRÜNE SAĞ TIKLATIN VE ATAMAK İSTEDİĞİNİZ "
                       "BUTONU SEÇİN"),
        QStringLiteral("BİLGİ"), platform::Icon::Information);
    SeciciAc();
}

void anaform::FavorileriSifirla()
{
    if (!hakVar(&Haklar::favorisil))
        return;
    favoriler->FavorileriSifirla();
}
