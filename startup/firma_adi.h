#pragma once

// firma_adi: sets the firm's name ("FİRMA ADINI GİRİNİZ"). "&Onayla"/Enter asks, saves the
// name into the row 'FIRMA' of FIRMA_ADI, says that the program must be restarted and ends it
// through ProgramdanCik; "&Kapat [ESC]"/Esc ends the program without saving. A save that fails
// says so and leaves the window open.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class MetinKutusu;
class QLabel;
class VeriBaglanti;

class firma_adi : public Pencere
{
    Q_OBJECT

public:
    explicit firma_adi(QWidget *parent = nullptr);
    ~firma_adi() override;

    QLabel *Label4;
    MetinKutusu *Text1;
    Dugme *jcbutton6; // "&Onayla"
    Dugme *jcbutton1; // "&Kapat [ESC]"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void Onayla(); // jcbutton6 / Enter
    void FirmaAdiKaydet();

protected:
    void closeEvent(QCloseEvent *event) override;
};
