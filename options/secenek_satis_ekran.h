#pragma once

// secenek_satis_ekran: the appearance window ("RENK SEÇENEKLERİ"). Four buttons, each writing
// at once: the interface colour and the list background colour (the row 'color' of RENKLER),
// the till list's font (the row 'fontayar' of FONTS) and the background picture behind the
// till's list (Larkaplan.jpg in the program folder, re-encoded as JPEG at no more than the screen's
// size, so the till decodes a screenful instead of a whole photo; a picture of more than
// ekranresmi::EnCokPiksel pixels is refused with its size named). A cancelled dialog
// changes nothing; a write that fails says so. The till applies all four at its next
// activation, which comes as soon as the windows opened from it close; a new interface colour
// and a new picture it shows at once, through the two steps it hands over (KasaGorunumu).

#include "ui/pencere.h"

#include <QImage>

#include <functional>
#include <memory>

// The till's own appearance steps, run by the appearance window right after it stored a new
// interface colour (RenkOku) or background picture (ArkaPlanDegistir). Either may be empty.
struct KasaGorunumu
{
    std::function<void()> RenkOku;
    std::function<void()> ArkaPlanDegistir;
};

class Dugme;
class QLabel;
class VeriBaglanti;

class secenek_satis_ekran : public Pencere
{
    Q_OBJECT

public:
    explicit secenek_satis_ekran(QWidget *parent = nullptr, KasaGorunumu kasa = {});
    ~secenek_satis_ekran() override;

    QLabel *Label14;
    Dugme *jcbutton4; // "Arka Plan Resmi Seç"
    Dugme *jcbutton1; // "Arka Plan Rengi Seç"
    Dugme *jcbutton3; // "Arayüz Rengi Seç"
    Dugme *jcbutton2; // "Arka Plan Yazı Fontu"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void RenkOku();
    void ListviewRengiSec(); // jcbutton1
    void RengiKaydet();      // jcbutton3
    void FontKaydet();       // jcbutton2
    void ArkaPlanResmiSec(); // jcbutton4

private:
    bool rengiSecVeKaydet(const QString &sutun);
    // The picture of the file at no more than the screen's size, its proportions kept; a null
    // picture when it is refused (the box has said why).
    QImage ekranBoyundaResim(const QString &dosya);

    KasaGorunumu m_kasa;
};
