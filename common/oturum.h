#pragma once

// What the sign-in hands to the till: the user's seven rights and the firm's details.

#include <QString>

// A right is granted only when its stored text is exactly "1".
struct Haklar
{
    bool satisibitir = false;
    bool satirsil = false;
    bool temizle = false;
    bool degistir = false;
    bool secenekler = false;
    bool favoritanimla = false;
    bool favorisil = false;

    static Haklar tumu() { return {true, true, true, true, true, true, true}; }
    static bool granted(const QString &stored) { return stored == QLatin1String("1"); }
};

// The firm record, read once at start-up from FIRMA_ADI.
struct FirmaKaydi
{
    QString firma_adimiz;
    QString firmaceptel;
    QString firmaistel;
    QString firmafaks;
    QString firmaemail;
    QString firmawebsite;
    QString firmaadres;
    QString firmavd;
    QString firmavno;
    QString firmaticno;
};
