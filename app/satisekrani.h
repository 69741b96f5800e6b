#pragma once

// Where the sign-in, the options hub and the sales screen meet. The till lives for the whole
// run and is loaded on its first use, so its own load step has run before the sign-in applies
// the rights. A right sign-in gives the till the firm record, the user's rights and the user's
// name, then shows it; the exit routine saves the till's column widths, loading the till first
// when nobody has signed in yet (the till is then loaded but never shown). The till's safe exit
// backs the program folder up first when yedek.oto exists (yedekAlipCik). Every other way out of
// the program asks the till what to do with its basket first (anaform::CikistaSepet).
//
// This wiring sits above both sides: neither start-up nor the till links the other. The program
// and the tests pass the till and how it is loaded.

#include <functional>

class anaform;
class giris;
class sistemegirfrm;

// The till's F9 opens the options hub (the hub's appearance window repaints the till).
void seceneklerBagla();

// The sign-in with users and rights; also registers the hub (seceneklerBagla).
void satisEkraniniBagla(sistemegirfrm &giris, std::function<anaform &()> kasayiYukle);

// The older sign-in with the common till password: the chosen till's name becomes the till's
// user, the till gets the firm record and every right (that scheme has no users: the shop's
// password opens the whole till) and is shown.
void eskiGirisiBagla(giris &pencere, std::function<anaform &()> kasayiYukle);
