// The till window's basket steps: entry of a code, the list and its totals, the held basket,
// the line edits, voiding and clearing.

#include "till/anaform.h"

#include "common/turkish.h"
#include "platform/platform.h"
#include "products/hizliuruneklefrm.h"
#include "till/kasakontrolleri.h"
#include "till/urunaramapaneli.h"
#include "ui/yardimcilar.h"

using kasakontrol::doldur;
using satis::GirisBilgisi;
using satis::GirisSonucu;
using satis::Sepet;

// ---------------------------------------------------------------------------------------------
// Entry

GirisBilgisi anaform::girisBilgisi() const
{
    // Gathers the entry boxes, the payment choice, the till name, the current time and the receipt
    // number for the session's sale steps.
    GirisBilgisi g;
    g.miktar = miktartxt->text();
    g.iskonto = iskontotxt->text();
    // Card wins if checked, then cash. With neither checked the type is an empty string.
    g.odemeTipi = odemepanel->kkart->isChecked()   ? odemetipi::kart
                  : odemepanel->nakit->isChecked() ? odemetipi::nakit
                                                   : QString();
    g.kasaAdi = kasamizlbl->text();
    g.tarih = momentText(platform::now());
    g.fisno = odemepanel->fisnotxt->text();
    return g;
}

void anaform::aktar_Click()
{
    // Weighed codes go to KGSATISYAP, which skips the kodGirildi check that DUZSATISYAP makes
    // first.
    if (Sepet::teraziKodu(Text1->text()))
        KGSATISYAP();
    else
        DUZSATISYAP();
}

void anaform::DUZSATISYAP()
{
    // A refused code stops here, before the quantity or discount boxes are touched.
    if (!adimiGoster(m_oturum->kodGirildi(Text1->text())))
        return;
    // The quantity is rewritten only when miktarDuzeltmesi returns a corrected text.
    if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(miktartxt->text()))
        miktartxt->setText(*m);
    // An empty discount becomes 0 before girisBilgisi reads the box.
    if (iskontotxt->text().isEmpty())
        iskontotxt->setText(QStringLiteral("0"));
    girisSonucunuGoster(m_oturum->DUZSATIS(Text1->text(), girisBilgisi()), false);
}

void anaform::KGSATISYAP()
{
    if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(miktartxt->text()))
        miktartxt->setText(*m);
    if (iskontotxt->text().isEmpty())
        iskontotxt->setText(QStringLiteral("0"));
    // Passing true keeps the early success sound in girisSonucunuGoster from playing for weighed
    // codes.
    girisSonucunuGoster(m_oturum->KGSATIS(Text1->text(), girisBilgisi()), true);
}

void anaform::girisSonucunuGoster(const GirisSonucu &sonuc, bool terazi)
{
    // The labels change only when a product name came back; otherwise they keep the previous
    // product.
    if (!sonuc.urunAdi.isEmpty()) {
        urunlbl->setText(sonuc.urunAdi);
        fiyatlbl->setText(sonuc.fiyat);
    }
    if (!terazi && sonuc.bulunanUrun == 1 && sonuc.uyari.bos())
        SesCal(QStringLiteral("true.ses"));
    // The list is redrawn before the series is selected, so the new line is there to select.
    listeyiYenile();
    if (sonuc.secilecekSeri)
        ListView1->seriSec(sonuc.secilecekSeri);
    if (!sonuc.uyari.bos())
        platform::box(this, sonuc.uyari.mesaj, sonuc.uyari.baslik, platform::Icon::Critical);
    // A refused entry skips the totals and sound check, but the entry boxes are still reset below.
    if (!sonuc.reddedildi) {
        FisNoOku();
        ListeyiTopla();
        iskontoTopla();
        SesKontrolYap(sonuc);
    }
    // Resetting last matters: SesKontrolYap reads Text1 for the quick-add window before it is
    // cleared.
    girisiSifirla();
}

// With bulunanUrun at 0 or below, it plays the failure sound and opens quick-add with the scanned
// code.
void anaform::SesKontrolYap(const GirisSonucu &sonuc)
{
    // Found means the line step found a product: a lower-case code or a longer stored weighed code
    // that gave a line is no unknown code.
    if (sonuc.bulunanUrun > 0) {
        SesCal(QStringLiteral("true.ses"));
        return;
    }
    SesCal(QStringLiteral("false.ses"));
    hizliUrunEkleAc(Text1->text());
}

void anaform::hizliUrunEkleAc(const QString &kod)
{
    hizliuruneklefrm f(this);
    f.barkodtxt->setText(kod);
    modalAc(&f);
}

void anaform::girisiSifirla()
{
    // Focus goes back to the code box; quantity returns to 1 and discount to 0, and the edit panel
    // is hidden.
    Text1->setFocus();
    Text1->clear();
    miktartxt->setText(QStringLiteral("1"));
    iskontotxt->setText(QStringLiteral("0"));
    Picture9->hide();
}

void anaform::miktarAdim(int fark, bool sesli)
{
    Picture1->miktarAdim(fark, sesli);
}

// ---------------------------------------------------------------------------------------------
// The list

QTreeWidgetItem *anaform::satirOgesi(int index) const
{
    return ListView1->topLevelItem(index);
}

void anaform::listeyiYenile()
{
    // The basket is the source; the view is redrawn from its lines.
    ListView1->goster(sepet().satirlar());
}

void anaform::siralamaSonrasi()
{
    // After the view is re-sorted, the basket takes the view's series order so row indexes stay
    // matched.
    m_oturum->sepet().siraUygula(ListView1->seriler());
}

int anaform::seciliSatir() const
{
    // A series of 0 means nothing is selected and gives -1; otherwise the basket's index for that
    // series is returned.
    const int seri = ListView1->seciliSeri();
    return seri ? sepet().sirasi(seri) : -1;
}

void anaform::ListeyiTopla()
{
    const satis::SepetToplamlari t = sepet().toplamlar();
    toptutar->setText(t.toplam);
    odemepanel->Label2->setText(t.toplam);
    sayi->setText(t.satirSayisi);
    // The fill state is derived from the line count and the previous state, which is passed back
    // in.
    m_doluluk = Sepet::doluluk(sepet().sayi(), m_doluluk);
    doldur(Shape1, m_doluluk.renk);
    doldur(odemepanel->Shape4, m_doluluk.renk);
    // The timer runs only while the state is random, and is started only if idle so a running
    // cycle is not restarted.
    if (m_doluluk.rastgele && !Timer4->isActive())
        Timer4->start();
    else if (!m_doluluk.rastgele)
        Timer4->stop();
    // While the panel is open the box of the chosen kind and the change follow the total.
    if (m_odemeAcik) {
        odemepanel->kutulariDoldur(t.toplam);
        odemepanel->paraUstu();
    }
}

void anaform::iskontoTopla()
{
    isktoplbl->setText(sepet().iskontoToplami().toMoneyText());
}

void anaform::urunGorseliGoster()
{
    const int i = seciliSatir();
    // Does nothing when no line is selected.
    if (i < 0)
        return;
    urungorseli::UrunGorseliGoster(this, sepet().satir(i).barkod);
}

// ---------------------------------------------------------------------------------------------
// Held basket

void anaform::Satisi_Beklet()
{
    if (!adimiGoster(m_oturum->Satisi_Beklet()))
        return;
    Picture2->bekleyenGoster(true);
    listeyiYenile();
    yeniSatisIcinSifirla();
}

void anaform::BekletiYukle()
{
    // After loading, the totals and discount are recomputed, since the list holds a new basket.
    if (!adimiGoster(m_oturum->BekletiYukle()))
        return;
    listeyiYenile();
    ListeyiTopla();
    iskontoTopla();
    Picture2->bekleyenGoster(false);
    Text1->clear();
    Text1->setFocus();
    miktartxt->setText(QStringLiteral("1"));
    iskontotxt->setText(QStringLiteral("0"));
    Picture9->hide();
}

void anaform::BekletismisSatisVarmi()
{
    using Sonuc = satis::BekleyenDurumu::Sonuc;
    const satis::BekleyenDurumu d = m_oturum->BekletismisSatisVarmi();
    // Only Yukle shows a box and loads. Bekliyor shows the held marker, and any other result hides
    // it.
    if (d.sonuc != Sonuc::Yukle) {
        Picture2->bekleyenGoster(d.sonuc == Sonuc::Bekliyor);
        return;
    }
    platform::box(this, d.kutu.mesaj, d.kutu.baslik, d.kutu.ikon);
    BekletiYukle();
}

// ---------------------------------------------------------------------------------------------
// Line edits, voiding, clearing

void anaform::fiyatdegistir_Click()
{
    duzenlemeyiAc(m_oturum->FiyatDegistir(false));
}

void anaform::duzenlemeyiAc(const satis::Adim &adim)
{
    // An unauthorised step shows its message but leaves the default button as it was.
    if (adim.sonuc == satis::Adim::Sonuc::Yetkisiz) {
        adimiGoster(adim);
        return;
    }
    // UYGULA becomes the default before the step is shown. If the step fails, the default goes
    // back to aktar.
    setDefaultButton(Picture9->Button72);
    if (!adimiGoster(adim)) {
        setDefaultButton(aktar);
        return;
    }
    sanalklavye->hide();
    const int i = seciliSatir();
    // The selected line's barcode picks the picture; with no selection the panel shows its
    // placeholder.
    Picture9->Ac(i >= 0 ? sepet().satir(i).barkod : QString());
}

void anaform::UygulaTikla()
{
    // The right is checked again when applying, not only when the panel opened.
    if (!hakVar(&Haklar::degistir))
        return;
    // A false return means a warning or a declined prompt; the panel stays open for another value.
    if (!Picture9->Uygula(m_oturum->sepet(), seciliSatir()))
        return;
    listeyiYenile();
    duzenlemeSonu();
}

void anaform::duzenlemeSonu()
{
    ListeyiTopla();
    iskontoTopla();
    Picture9->hide();
    Picture9->yenitutar->clear();
    Text1->setFocus();
    // While payment is open, Enter confirms the sale; otherwise it adds the code.
    setDefaultButton(m_odemeAcik ? static_cast<QAbstractButton *>(odemepanel->satisonayla) : aktar);
}

void anaform::SatirSil()
{
    const satis::Adim a = m_oturum->SatirSil(seciliSatir());
    // An unauthorised delete returns at once, without hiding the edit panel.
    if (a.sonuc == satis::Adim::Sonuc::Yetkisiz)
        return;
    Picture9->hide();
    if (!adimiGoster(a))
        return;
    listeyiYenile();
    Text1->setFocus();
    iskontoTopla();
    ListeyiTopla();
}

void anaform::ListeyiTemizle()
{
    if (!adimiGoster(m_oturum->ListeyiTemizle()))
        return;
    listeyiYenile();
    yeniSatisIcinSifirla();
}

void anaform::yeniSatisIcinSifirla()
{
    urunlbl->setText(QStringLiteral("BARKOD OKUTUN"));
    fiyatlbl->setText(QStringLiteral("0,00"));
    isktoplbl->setText(QStringLiteral("0"));
    Text1->clear();
    Text1->setFocus();
    miktartxt->setText(QStringLiteral("1"));
    Picture9->hide();
    // Totals are recomputed from the now-empty basket, which resets the fill colour and timer.
    ListeyiTopla();
}

bool anaform::adimiGoster(const satis::Adim &adim, QWidget *ust)
{
    // The box goes on ust when given; barkodaDon returns focus to the code box; the result is
    // whether the step was done.
    if (!adim.kutu.bos())
        platform::box(ust ? ust : this, adim.kutu.mesaj, adim.kutu.baslik, adim.kutu.ikon);
    if (adim.barkodaDon)
        Text1->setFocus();
    return adim.yapildi();
}
