#pragma once

// superadminayar: the super-administrator's user window. It lists the users (passwords masked),
// adds, edits and deletes users with their seven rights, changes the super-administrator
// password and opens the firm contact window. Its only way out, "GÜVENLİ ÇIKIŞ"/Esc, ends the
// program through ProgramdanCik, so what is saved here reaches the sign-in at the next start.
//
// Passwords are stored as digests, so the editor never shows one: editing a user opens with
// both password boxes empty, and saving with them still empty keeps the stored password.

#include "ui/pencere.h"

#include <array>
#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QCheckBox;
class QFrame;
class QTreeWidgetItem;
class VeriBaglanti;

class superadminayar : public Pencere
{
    Q_OBJECT

public:
    explicit superadminayar(QWidget *parent = nullptr);
    ~superadminayar() override;

    ListeGorunumu *ListView1;
    Dugme *Button1;  // "&KULLANICI  EKLE"
    Dugme *Button3;  // "KULLANICI  &SİL"
    Dugme *Button4;  // "KULLANICI  &GÜNCELLE"
    Dugme *Button5;  // "SÜPER &ADMİN ŞİFRESİ"
    Dugme *Button11; // "FİRMA İLETİŞİM BİLGİLERİ"
    Dugme *Button2;  // "GÜVENLİ ÇIKIŞ"

    // The user editor.
    QFrame *Frame1;
    MetinKutusu *xpText1;               // name
    MetinKutusu *xpText2;               // password
    MetinKutusu *xpText3;               // password again
    std::array<QCheckBox *, 7> Check{}; // Check1 … Check7, the rights in their order
    Dugme *Button7;                     // "&Ekle"
    Dugme *Button8;                     // "GÜNCELLE"
    Dugme *Button6;                     // "&Kapat"

    // The super-administrator password panel.
    QFrame *Frame2;
    MetinKutusu *xpText4; // current
    MetinKutusu *xpText5; // new
    MetinKutusu *xpText6; // new again
    Dugme *Button9;       // "&Onayla"
    Dugme *Button10;      // "Ka&pat"

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    // Text shown in the password column for every user.
    static const QString MaskeliSifre;

    void KullaniciYukle();
    void FormBilgileriniTemizle();
    void HangiKullanici();
    void KullaniciEklemeyeBasla();    // Button1
    void KullaniciEkle();             // Button7
    void KullaniciDuzenlemeyeBasla(); // Button4 / double-click
    void KullaniciDuzenle();          // Button8
    void KullaniciSil();              // Button3
    void Parola_Al();                 // Button9

    // Key of the user the editor saves to (0 while adding).
    qint64 duzenlenenKullanici() const { return m_duzenlenen; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTreeWidgetItem *seciliSatir() const;
    bool editorGecerli(qint64 duzenlenen);

    qint64 m_duzenlenen = 0;
};
