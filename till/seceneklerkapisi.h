#pragma once

// How the till opens the options hub (F9, "SEÇENEKLER -F9-"). The hub opens the windows of every
// subsystem, so it sits above the till and the till does not link it: the program registers
// the opener when it wires the till up (app/satisekrani.h), and until then the request does
// nothing.

#include "common/oturum.h"

#include <QString>

#include <functional>

class Pencere;

struct SeceneklerIstegi
{
    FirmaKaydi firma;                             // the firm record (printed lists, receipt reprint)
    std::function<void(Pencere *hub)> fiyatGorAc; // the till's price checker, modal over the hub
    QString kullanici;                            // the signed-in user (of the cash movements)
    std::function<void()> renkOku;                // run after a new interface colour was stored
    std::function<void()> arkaPlanDegistir;       // run after a new background picture was stored
};

using SeceneklerAcici = std::function<void(Pencere *kasa, const SeceneklerIstegi &istek)>;

// Registers how the hub is opened; an empty function clears it.
void SeceneklerAciciAyarla(SeceneklerAcici acici);
// Opens the hub modal over the till through the registered opener.
void SecenekleriAcIste(Pencere *kasa, const SeceneklerIstegi &istek);
