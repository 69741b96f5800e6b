#pragma once

// The product groups ("KAYITLI ÜRÜN GRUPLARI"): lists the groups by name, adds one (Turkish
// capitals; a blank name or a name already listed is refused) and deletes the selected one
// (a group that products still carry is named with their number in the question). Opened modal
// by the product card window; it hands nothing back.

#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QLabel>

#include <memory>

class VeriBaglanti;

class urungruplarfrm : public Pencere
{
    Q_OBJECT

public:
    explicit urungruplarfrm(QWidget *parent = nullptr);
    ~urungruplarfrm() override;

    void GrupListYukle();

    QLabel *Label16;
    ListeGorunumu *ListView1;
    MetinKutusu *grupekletxt;
    Dugme *Button10; // "&Ekle"
    Dugme *Button11; // "&Sil"
    Dugme *Button12; // "Kapat -Esc-"

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

private:
    void Button10_Click();
    void Button11_Click();
};
