#pragma once

// sistemegirfrm: the sign-in window ("OTURUM AÇ"). At load it reads the firm record into its
// public `firma` (the program-wide firm record, never reloaded in a run) and lists the user
// names. A user picks a name, types a numeric password (keyboard or keypad) and signs in:
// a right pair hides this window and hands the user, the user's rights and the firm record to
// girisBasarili, which the program wires to the till; a wrong pair says nothing and changes
// nothing. Side doors: "SÜPER &ADMİN" (the super-administrator gate), F2 with the database
// password in the password box (the firm-name window), "&GÜVENLİ ÇIKIŞ"/Esc (closing sound,
// then the program ends at once).

#include "common/oturum.h"
#include "ui/pencere.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class Dugme;
class MetinKutusu;
class QComboBox;
class QLabel;
class SifreTusTakimi;
class VeriBaglanti;

class sistemegirfrm : public Pencere
{
    Q_OBJECT

public:
    explicit sistemegirfrm(QWidget *parent = nullptr);
    ~sistemegirfrm() override;

    // Runs after a correct sign-in, with this window already hidden: the program loads the till,
    // applies the rights (a right is missing unless granted), writes the user into the till's
    // kasamizlbl and shows the till.
    std::function<void(const QString &kullanici, const Haklar &haklar, const FirmaKaydi &firma)>
        girisBasarili;

    // The firm record (firma_adimiz, firmaceptel … firmaticno), loaded once at load.
    FirmaKaydi firma;

    QLabel *Label1;
    QComboBox *Combo1;
    MetinKutusu *xpText1;
    Dugme *Button1;  // "OTURUM &AÇ"
    Dugme *Button3;  // "SÜPER &ADMİN"
    Dugme *Button2;  // "&GÜVENLİ ÇIKIŞ"
    Dugme *Button13; // "?"
    SifreTusTakimi *tusTakimi;
    std::array<Dugme *, 10> letter{};
    Dugme *Button4; // "&Temizle"
    Dugme *back;    // "<- &Sil"
    QLabel *Label3; // the demonstration user, shown while its delivered password is unchanged
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void FirmaAdiOku();
    void KullaniciYukle();
    // The sign-in (Button1 / Enter): the checks, then KullaniciSifreKontrol.
    void OturumAc();
    // True when the pair matched and the user was handed on.
    bool KullaniciSifreKontrol();

protected:
    bool keyPreview(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void guvenliCikis();
    void superAdmin();
    void bilgi();
    void ipucunuGuncelle();
};
