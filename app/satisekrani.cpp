/*
 * Wires both sign-in windows to the till by registering hooks: the options opener, the
 * column-width saver, the basket question asked on exit, and the sign-in's success handler. Each
 * hook reaches the till only through kasayiYukle, so the till is loaded when a hook first fires.
 * The two sign-ins differ only in where the firm record and the rights come from.
 */
#include "app/satisekrani.h"

#include "common/oturum.h"
#include "maintenance/yedek_al_2012.h"
#include "options/secenekler.h"
#include "startup/firmakayit.h"
#include "startup/giris.h"
#include "startup/sistemegirfrm.h"
#include "till/anaform.h"
#include "till/seceneklerkapisi.h"
#include "ui/programdancik.h"

#include <QLabel>
#include <QString>

#include <optional>

void seceneklerBagla()
{
    SeceneklerAciciAyarla([](Pencere *kasa, const SeceneklerIstegi &istek) {
        secenekler::modalAc(kasa, istek.firma, istek.fiyatGorAc, istek.kullanici,
                            {istek.renkOku, istek.arkaPlanDegistir});
    });
}

void satisEkraniniBagla(sistemegirfrm &giris, std::function<anaform &()> kasayiYukle)
{
    seceneklerBagla();
    // The lambdas copy kasayiYukle, so they stay usable after this function returns.
    StunAnaKaydetAyarla([kasayiYukle] { kasayiYukle().StunAnaKaydet(); });
    SepetCikisiAyarla([kasayiYukle](QWidget *soran, SepetCikisi nasil) {
        return kasayiYukle().CikistaSepet(soran, nasil);
    });
    giris.girisBasarili = [kasayiYukle](const QString &kullanici, const Haklar &haklar,
                                        const FirmaKaydi &firma) {
        anaform &kasa = kasayiYukle();
        kasa.setFirma(firma);
        kasa.HaklariUygula(haklar);
        kasa.kasamizlbl->setText(kullanici);
        kasa.setYedekIslemi(yedekAlipCik);
        kasa.show();
    };
}

void eskiGirisiBagla(giris &pencere, std::function<anaform &()> kasayiYukle)
{
    seceneklerBagla();
    StunAnaKaydetAyarla([kasayiYukle] { kasayiYukle().StunAnaKaydet(); });
    SepetCikisiAyarla([kasayiYukle](QWidget *soran, SepetCikisi nasil) {
        return kasayiYukle().CikistaSepet(soran, nasil);
    });
    // The window is captured by reference, so it must outlive this handler.
    pencere.girisBasarili = [&pencere, kasayiYukle](const QString &kasaAdi) {
        anaform &kasa = kasayiYukle();
        // When FirmaOku gives no record, the till keeps whatever firm it already had.
        if (const std::optional<FirmaKaydi> firma = firmakayit::FirmaOku(*pencere.VeriBaglanti1))
            kasa.setFirma(*firma);
        // One password for the whole shop: whoever knows it may do all the till does.
        kasa.HaklariUygula(Haklar::tumu());
        kasa.kasamizlbl->setText(kasaAdi);
        kasa.setYedekIslemi(yedekAlipCik);
        kasa.show();
    };
}
