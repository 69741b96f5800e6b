#pragma once

// sifre_tanimla: change of the common till password of the older sign-in ("Şifre Tanımlama").
// "&ONAYLA"/Enter checks the old password, the new one and its repetition (at least 6
// characters, equal as numbers), asks, stores the digest of the new password as typed, says so
// and closes; every refusal says why and leaves the password as it was. "&VAZGEÇ -ESC-"/Esc
// closes without a change. The three boxes take digits and one comma.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class MetinKutusu;
class QLabel;
class VeriBaglanti;

class sifre_tanimla : public Pencere
{
    Q_OBJECT

public:
    explicit sifre_tanimla(QWidget *parent = nullptr);
    ~sifre_tanimla() override;

    QLabel *Label14;
    QLabel *Label1;
    MetinKutusu *passtxt;
    QLabel *Label2;
    MetinKutusu *yeni1;
    QLabel *Label3;
    MetinKutusu *yeni2;
    Dugme *Button1; // "&ONAYLA"
    Dugme *Button2; // "&VAZGEÇ -ESC-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void RenkOku();
    // Button1 / Enter: the checks, the question, the change.
    void SistemeGir();
};
