#pragma once

// musterigrupfrm: the customer groups ("GRUP EKLE"). Lists the group names in order, adds the
// typed name as it stands ("&Ekle"/Enter, after a question; the box is emptied whatever the
// answer) and deletes the selected group ("&Sil", after a question). Customers keep the group
// name they carry. "Kapat -Esc-"/Esc closes it.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QLabel;
class VeriBaglanti;

class musterigrupfrm : public Pencere
{
    Q_OBJECT

public:
    explicit musterigrupfrm(QWidget *parent = nullptr);
    ~musterigrupfrm() override;

    QLabel *Label16;
    ListeGorunumu *ListView1;
    QLabel *Label19;
    MetinKutusu *grup;
    Dugme *Button10; // "&Ekle"
    Dugme *Button11; // "&Sil"
    Dugme *Button12; // "Kapat -Esc-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void CariGrupListYukle();
    void Ekle(); // Button10 / Enter
    void Sil();  // Button11
};
