#pragma once

// Where the sign-in meets the sales screen. The till lives for the whole run and is loaded on
// its first use, so its own load step has run before the sign-in applies the rights. A right
// sign-in gives the till the firm record, the user's rights and the user's name, then shows it;
// the exit routine saves the till's column widths, loading the till first when nobody has
// signed in yet (the till is then loaded but never shown). The till's safe exit backs the
// program folder up first when yedek.oto exists (yedekAlipCik).
//
// The till is a template parameter so that this folder does not link the till: the program
// and the tests pass the real till and how it is loaded.

#include "common/oturum.h"
#include "startup/giris.h"
#include "startup/programdancik.h"
#include "startup/sistemegirfrm.h"
#include "startup/yedek_al_2012.h"

#include <QLabel>
#include <QString>

#include <functional>

template <class Kasa> void satisEkraniniBagla(sistemegirfrm &giris, std::function<Kasa &()> kasayiYukle)
{
    StunAnaKaydetAyarla([kasayiYukle] { kasayiYukle().StunAnaKaydet(); });
    giris.girisBasarili = [kasayiYukle](const QString &kullanici, const Haklar &haklar,
                                        const FirmaKaydi &firma) {
        Kasa &kasa = kasayiYukle();
        kasa.setFirma(firma);
        kasa.HaklariUygula(haklar);
        kasa.kasamizlbl->setText(kullanici);
        kasa.setYedekIslemi(yedekAlipCik);
        kasa.show();
    };
}

// The older sign-in with the common till password: the chosen till's name becomes the till's
// user and the till is shown as it is (that scheme knows no rights and no firm record).
template <class Kasa> void eskiGirisiBagla(giris &pencere, std::function<Kasa &()> kasayiYukle)
{
    StunAnaKaydetAyarla([kasayiYukle] { kasayiYukle().StunAnaKaydet(); });
    pencere.girisBasarili = [kasayiYukle](const QString &kasaAdi) {
        Kasa &kasa = kasayiYukle();
        kasa.kasamizlbl->setText(kasaAdi);
        kasa.setYedekIslemi(yedekAlipCik);
        kasa.show();
    };
}
