#pragma once

// musteritahsilatfrm ("TAHSİLAT İŞLEMLERİ"): a collection ("TAHSILAT AL") or an added debt
// ("BORC EKLE") for the customer of the open account card, stored as one movement without a
// product. "&ONAYLA"/Enter refuses an empty, zero or unreadable amount, asks, stores and closes
// (also after a No); "&VAZGEÇ"/Esc closes without storing.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class MetinKutusu;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class VeriBaglanti;
class musterikarti;

class musteritahsilatfrm : public Pencere
{
    Q_OBJECT

public:
    explicit musteritahsilatfrm(musterikarti *kart);
    ~musteritahsilatfrm() override;

    QComboBox *islemtipicmb;
    QPlainTextEdit *aciklamatxt;
    MetinKutusu *tutartxt;
    QDateEdit *DTPicker1;
    Dugme *jcbutton1; // "&ONAYLA"
    Dugme *jcbutton9; // "&VAZGEÇ"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void Onay();   // jcbutton1
    void Onayla(); // asks and stores

private:
    musterikarti *m_kart;
};
