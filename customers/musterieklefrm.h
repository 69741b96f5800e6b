#pragma once

// musterieklefrm: adds a customer or edits one (" Müşteri Ekle - Düzenle"). The opener sets the
// mode in islemid ("KAYIT" adds, "DUZENLE" edits the customer given to duzenle()) and shows it
// modal. "&Onayla"/F2 checks code, group and name, refuses a code that exists on add, asks, and
// stores; then the boxes are emptied, the opener's list reloaded (listeYenile) and the window
// closed, also after a No. A store that fails says so and keeps the window open with the input.
// "Otomatik Kod" offers the next free code; "+" opens the customer groups (this window's group
// list is read once, when it opens). "Kapat -ESC-"/Esc closes without storing. Enter moves to
// the next box (in the address it starts a new line); a double quote cannot be typed.

#include "customers/musteri.h"
#include "ui/pencere.h"

#include <functional>
#include <memory>

class Dugme;
class MetinKutusu;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class VeriBaglanti;

class musterieklefrm : public Pencere
{
    Q_OBJECT

public:
    explicit musterieklefrm(QWidget *parent = nullptr);
    ~musterieklefrm() override;

    // The opener's CariListYukle.
    std::function<void()> listeYenile;

    // Fills the boxes from the customer for an edit; the group is chosen only when it is among
    // the groups offered.
    void duzenle(const musteriler::Musteri &m);

    MetinKutusu *mkodu;
    Dugme *Button3; // "Otomatik Kod"
    QComboBox *grpkodu;
    Dugme *Button6; // "+"
    MetinKutusu *aditxt;
    MetinKutusu *evtxt;
    MetinKutusu *istxt;
    MetinKutusu *ceptxt;
    MetinKutusu *postatxt;
    MetinKutusu *sirkettxt;
    MetinKutusu *vdairetxt;
    MetinKutusu *vnotxt;
    QPlainTextEdit *adrestxt;
    Dugme *Button1;  // "&Onayla"
    Dugme *Button2;  // "Kapat -ESC-"
    QLabel *islemid; // hidden: "KAYIT" or "DUZENLE"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void CariGrupListYukle();
    void KutuTemizle();
    void Onayla();      // Button1 / F2
    void OtomatikKod(); // Button3

protected:
    bool keyPreview(QKeyEvent *event) override;

private:
    musteriler::Musteri kutulardan() const;
    // False when the add stopped at a code that exists, or a store failed: the window stays.
    bool cariekle();
    bool cariduzenle();

    qint64 m_duzenlenen = 0;
};
