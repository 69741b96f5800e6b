#pragma once

// The super-administrator gate as the guarding windows of every subsystem run it (the password
// itself is checked by startup/superadmin.h), and the password panel they open before deleting.

#include <QFrame>

#include <functional>

class Dugme;
class MetinKutusu;
class Pencere;
class QLabel;
class QVBoxLayout;
class QWidget;
class VeriBaglanti;

// True when the box holds the password. Otherwise "SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"
// (critical, "UYARI!"), the focus back to the box with its text selected, and false: the caller
// then does nothing else.
bool SuperAdminKapisi(QWidget *pencere, VeriBaglanti &vb, MetinKutusu *adminsifretxt);

// The password panel of a window that deletes a whole list (product cards, sales report, register
// movements, the price checker's query log): the heading "Süper Admin Şifresi" with the close
// button ("Menüyü Gizle"), the password box `adminsifretxt` and "&Onayla" (`Button9`). "&Onayla"
// refuses an empty box ("SÜPER ADMİN ŞİFRESİNİ GİRİN!", "UYARI"), then runs the gate; with the
// right password it gives onaylandi(). The password never stays behind in a hidden panel.
class SuperAdminPaneli : public QFrame
{
    Q_OBJECT

public:
    // vb gives the window's connection when the password is checked.
    SuperAdminPaneli(Pencere *pencere, std::function<VeriBaglanti &()> vb);

    // Shows the panel with an empty box that has the focus; "&Onayla" becomes the window's
    // default button.
    void ac();
    // Empties the box and hides the panel (the window then chooses its default button again).
    void kapat();
    // A check of the window's own that "&Onayla" runs before anything else (false: it stops there,
    // the check has said why).
    void onceDenetle(std::function<bool()> denetim) { m_once = std::move(denetim); }

    QLabel *baslik;
    MetinKutusu *adminsifretxt;
    Dugme *Button9;      // "&Onayla"
    Dugme *kapatDugmesi; // "Menüyü Gizle"
    QVBoxLayout *duzen;  // a window adds its note under the button

Q_SIGNALS:
    void onaylandi();
    // The close button was pressed (the panel is already hidden).
    void kapatildi();

private:
    void onayla();

    Pencere *m_pencere;
    std::function<VeriBaglanti &()> m_vb;
    std::function<bool()> m_once;
};
