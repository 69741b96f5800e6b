#pragma once

// The refusal a check gives back (message, box title, icon and the control that gets the focus)
// and the outcome of a write, without a window; access/uyarigoster.h shows them.

#include "platform/platform.h"

#include <QString>

#include <optional>
#include <utility>

class VeriBaglanti;

struct Uyari
{
    Uyari() = default;
    Uyari(QString mesaj_, QString baslik_, platform::Icon ikon_ = platform::Icon::Critical,
          QString odak_ = {})
        : mesaj(std::move(mesaj_)), baslik(std::move(baslik_)), ikon(ikon_), odak(std::move(odak_))
    {}

    QString mesaj;
    QString baslik;
    platform::Icon ikon = platform::Icon::Critical;
    // objectName of the control that gets the focus; empty leaves the focus where it is.
    QString odak;
    // No message: nothing to show (for the checks that always give a box back).
    bool bos() const { return mesaj.isEmpty(); }
};

// Nothing to refuse, or the first refusal.
using Denetim = std::optional<Uyari>;

// False, with the reason in *hata (may be null): the end of a step that failed.
bool hataVer(QString *hata, const QString &neden);
// True when the last member of vb did not fail; otherwise false with its reason in *neden.
bool hataYok(VeriBaglanti &vb, QString *neden);

// False (with the reason in *neden) when vb has no open connection.
bool bagliMi(VeriBaglanti &vb, QString *neden);

// The outcome of a statement of vb that should have touched a row: false with the reason in
// *neden when it did not run (calisti false) or touched no row (the reason is then satirYok).
bool satirYazildi(VeriBaglanti &vb, bool calisti, const QString &satirYok, QString *neden);

// Updates, with the pending row of vb, the rows whose column holds the key. Fails (with the
// reason in *neden) when the statement fails or when no row was there to update: a settings row
// that is missing must not pass for a saved value.
bool satirGuncelle(VeriBaglanti &vb, const QString &tablo, const QString &alan, const QString &anahtar,
                   QString *neden);
