#pragma once

// giris: the older till sign-in ("LÜTFEN  ŞİFREYİ GİRİNİZ"), in which the shop has one common
// password and the cashier picks a till instead of a user. A till and the right password hide
// this window, play the opening sound and hand the till's name to girisBasarili (the program
// writes it into the till's user label and shows the till); a wrong password says "ŞİFRE
// YANLIŞ!". "&VAZGEÇ -ESC-" ends the program at once; F2 with the database password in the
// password box opens the firm-name window. The keypad types digits; "&Kapat" folds it away for
// as long as the window lives.

#include "ui/pencere.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class Dugme;
class MetinKutusu;
class QComboBox;
class QFrame;
class QLabel;
class VeriBaglanti;

class giris : public Pencere
{
    Q_OBJECT

public:
    explicit giris(QWidget *parent = nullptr);
    ~giris() override;

    // Runs after a right password, with this window already hidden.
    std::function<void(const QString &kasa)> girisBasarili;

    QComboBox *kasacmb;
    MetinKutusu *passtxt;
    Dugme *Button1; // "&GİRİŞ YAP"
    Dugme *Button2; // "&VAZGEÇ -ESC-"
    QFrame *sanalklavye;
    std::array<Dugme *, 10> letter{};
    Dugme *jcbutton7; // "&Temizle"
    Dugme *jcbutton6; // "&Kapat"
    QLabel *sifrelbl;
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void KasaYukle();
    void RenkOku();
    // Shows the hint while the password is still the one a new database is made with.
    void SifreKontrol();
    // Button1 / Enter: the checks, then SistemeGir.
    void GirisYap();
    // True when the password matched and the till was handed on.
    bool SistemeGir();

protected:
    bool keyPreview(QKeyEvent *event) override;

private:
    void klavyeyiKapat();
};
