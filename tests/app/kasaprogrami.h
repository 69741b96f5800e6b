#pragma once

// The program as main() wires it, for the tests that drive the till in their own process: the
// sign-in window, and the till loaded on its first use (counted); the exit routines the till sets
// are cleared when the program goes.

#include "app/satisekrani.h"
#include "startup/sistemegirfrm.h"
#include "till/anaform.h"
#include "ui/programdancik.h"

#include <memory>

struct KasaProgrami
{
    KasaProgrami()
    {
        satisEkraniniBagla(giris, [this]() -> anaform & {
            if (!kasa) {
                kasa = std::make_unique<anaform>();
                ++yukleme;
            }
            return *kasa;
        });
        giris.show();
    }
    ~KasaProgrami()
    {
        StunAnaKaydetAyarla({});
        SepetCikisiAyarla({});
    }

    std::unique_ptr<anaform> kasa;
    int yukleme = 0;
    sistemegirfrm giris;
};
