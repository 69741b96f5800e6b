// The till window's payment panel, the completed sale and its receipt.

#include "till/anaform.h"

#include "platform/platform.h"
#include "report/raporcikti.h"
#include "till/fis.h"
#include "till/urunaramapaneli.h"
#include "ui/yardimcilar.h"

using satis::SatisSatiri;

// ---------------------------------------------------------------------------------------------
// Payment panel

void anaform::FisNoOku()
{
    // The box ends up holding the stored number (empty when there is none); read after every
    // scan, it is written, and copied into every line, only when that number is another.
    const QString fisno = m_oturum->fisNoOku();
    if (odemepanel->fisnotxt->text() != fisno)
        odemepanel->fisnotxt->setText(fisno);
}

void anaform::OdemePaneliniAc()
{
    if (!adimiGoster(m_oturum->OdemePaneliniAc()) || m_odemeAcik)
        return;
    FisNoOku();
    Picture9->hide();
    Picture12->Kapat();
    sanalklavye->hide();
    Button4->setEnabled(true);
    const QString toplam = sepet().toplamlar().toplam;
    odemepanel->Label2->setText(toplam);
    m_odemeAcik = true;
    // Split has no box of its own: the card box takes the total and the cashier splits it.
    if (odemepanel->parcali->isChecked())
        odemepanel->karttxt->setText(toplam);
    odemepanel->kutulariDoldur(toplam);
    odemepanel->iceriKaydir();
    setDefaultButton(odemepanel->satisonayla);
}

void anaform::odemeKutulariniDoldur()
{
    odemepanel->kutulariDoldur(sepet().toplamlar().toplam);
}

void anaform::OdemeTipiSecildi(QRadioButton *secilen)
{
    if (secilen == odemepanel->parcali) {
        m_oturum->odemeTuruYaz(satis::OdemeTuru::Parcali);
        odemepanel->kutulariAc(true);
        listeyiYenile();
        odemepanel->karttxt->setFocus();
        return;
    }
    m_oturum->odemeTuruYaz(secilen == odemepanel->kkart ? satis::OdemeTuru::Kart : satis::OdemeTuru::Nakit);
    odemepanel->kutulariAc(false);
    odemeKutulariniDoldur();
    listeyiYenile();
    Text1->setFocus();
}

void anaform::OdemeVazgec()
{
    if (!m_odemeAcik)
        return;
    m_odemeAcik = false;
    odemepanel->disariKaydir();
    odemepanel->DokumAl->setChecked(false);
    odemepanel->sifirla();
    Text1->setFocus();
    setDefaultButton(aktar);
    haklariKontrollereUygula();
}

// ---------------------------------------------------------------------------------------------
// Sale completion

void anaform::SatisiOnayla()
{
    if (!adimiGoster(m_oturum->SatisiOnayla()))
        return;
    if (!m_odemeAcik) {
        // With the panel closed the amounts are not the cashier's: open it first.
        OdemePaneliniAc();
        return;
    }
    if (odemepanel->tur() != satis::OdemeTuru::Parcali)
        odemeKutulariniDoldur();
    const QDateTime an = platform::now();
    const satis::SatisSonucu sonuc =
        m_oturum->satisiKaydet(odemepanel->odemeGirisi(), kasamizlbl->text(), an);
    if (sonuc.sonuc == satis::Adim::Sonuc::Reddedildi) {
        adimiGoster(sonuc);
        odemepanel->kutuyaOdaklan(sonuc.odak);
        return;
    }
    listeyiYenile();
    if (!adimiGoster(sonuc))
        return;
    if (!sonuc.alinanFisNo.isEmpty())
        odemepanel->fisnotxt->setText(sonuc.alinanFisNo);
    // One box says both: the sale is stored, and why its receipt did not print.
    if (odemepanel->DokumAl->isChecked() && !fisiYazdir(sonuc.satirlar, sonuc.toplamlar, an, false)) {
        QString metin = QStringLiteral("SATIŞ KAYDEDİLDİ, ANCAK FİŞ YAZDIRILAMADI.");
        if (const QString neden = Fr_raport_module::program().sonHata(); !neden.isEmpty())
            metin += QStringLiteral("\n") + neden;
        platform::box(this, metin, QStringLiteral("UYARI"), platform::Icon::Warning);
    }
    SesCal(QStringLiteral("kasa.ses"));
    yeniSatisIcinSifirla();
    iskontotxt->setText(QStringLiteral("0"));
    odemepanel->sifirla();
    Picture9->hide();
    Picture4->hide();
    Text1->setFocus();
    setDefaultButton(aktar);
    m_odemeAcik = false;
    odemepanel->disariKaydir();
    haklariKontrollereUygula();
}

bool anaform::Fis_Dokumal()
{
    return fisiYazdir(sepet().satirlar(), sepet().toplamlar(), {}, true);
}

bool anaform::fisiYazdir(const QVector<SatisSatiri> &satirlar, const satis::SepetToplamlari &toplamlar,
                         const QDateTime &an, bool kutu)
{
    Fr_raport_module &r = Fr_raport_module::program();
    r.yukle(satis::fisIcerigi(satirlar, {toplamlar.iskontoToplami, toplamlar.toplam, toplamlar.satirSayisi,
                                         odemepanel->fisnotxt->text(), kasamizlbl->text(), m_firma, an}));
    return r.RaporuYazdir(this, kutu);
}
