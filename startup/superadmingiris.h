#pragma once

// SuperAdminGiris: the gate before the user window. The super-administrator password typed
// (keyboard or keypad) and "&GİRİŞ YAP"/Enter: right hides the gate and shows superadminayar
// modal; wrong says so and leaves the gate open for another try. "&KAPAT"/Esc ends the program
// through ProgramdanCik. The hint label shows the password of a new database only while that
// password is still in force.

#include "ui/pencere.h"

#include <array>
#include <memory>

class Dugme;
class MetinKutusu;
class QLabel;
class SifreTusTakimi;
class VeriBaglanti;

class SuperAdminGiris : public Pencere
{
    Q_OBJECT

public:
    explicit SuperAdminGiris(QWidget *parent = nullptr);
    ~SuperAdminGiris() override;

    QLabel *Label1;
    MetinKutusu *xpText1;
    Dugme *Button1; // "&GİRİŞ YAP"
    Dugme *Button2; // "&KAPAT"
    QLabel *Label3; // hint
    SifreTusTakimi *tusTakimi;
    std::array<Dugme *, 10> letter{};
    Dugme *Button4; // "&Temizle"
    Dugme *back;    // "<- &Sil"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    // The gate check (the window's own procedure, Button1 / Enter).
    void SuperAdminGirisYap();

protected:
    void closeEvent(QCloseEvent *event) override;
};
