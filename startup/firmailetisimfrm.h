#pragma once

// firmailetisimfrm: the firm's contact and tax details printed on the receipt ("FİRMA İLETİŞİM
// BİLGİLERİ"). Loads the row 'FIRMA' of FIRMA_ADI; "&Onayla"/Enter asks and saves the nine
// fields, and the window stays open; "&Kapat [ESC]"/Esc closes it without saving. The firm's
// name is not edited here (only firma_adi changes it) and is never overwritten from here.

#include "ui/pencere.h"

#include <memory>

class CokSatirliKutu;
class Dugme;
class MetinKutusu;
class QLabel;
class VeriBaglanti;

class firmailetisimfrm : public Pencere
{
    Q_OBJECT

public:
    explicit firmailetisimfrm(QWidget *parent = nullptr);
    ~firmailetisimfrm() override;

    QLabel *Label26;
    MetinKutusu *firmaaditxt; // never shown
    MetinKutusu *cepteltxt;
    MetinKutusu *isteltxt;
    MetinKutusu *faksnotxt;
    MetinKutusu *emailtxt;
    MetinKutusu *websitetxt;
    CokSatirliKutu *adrestxt;
    MetinKutusu *vdtxt;
    MetinKutusu *vnotxt;
    MetinKutusu *ticnotxt;
    Dugme *jcbutton6; // "&Onayla"
    Dugme *jcbutton1; // "&Kapat [ESC]"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void FirmaBilgileriniYukle();
    void FirmaAdiKaydet();
};
