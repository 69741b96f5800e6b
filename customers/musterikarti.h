#pragma once

// musterikarti ("MÜŞTERİ HESAP KARTI"): one customer's account card, opened maximised and modal
// by the customer list after it wrote the customer into cariotokodlbl and the identity boxes
// (musteriyiYaz). It lists the customer's movements of a date range, newest first, with the
// sales, purchases, collections and added debts of the range; the balance beside them is that of
// every movement of the customer, and it is stored in the customer's record when the card closes.
// Sales and purchases are entered line by line (product code looked up when the box is left, or
// handed over by the product chooser), edited and deleted; "&Tahsilat" and "Müşteri &Notları"
// open the collection and notes windows for this customer. Every activation reconnects, resets
// the range to 01.01.2000 - today and reloads. Enter moves to the next control; a double quote
// cannot be typed; Esc closes.

#include "customers/hesap.h"
#include "ui/pencere.h"

#include <QTime>

#include <memory>

class Dugme;
class MetinKutusu;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTreeView;
class SatirModeli;
class VeriBaglanti;

class musterikarti : public Pencere
{
    Q_OBJECT

public:
    explicit musterikarti(QWidget *parent = nullptr);
    ~musterikarti() override;

    // What the opener writes before it shows the card: the key and the eleven identity boxes.
    void musteriyiYaz(const musteriler::Musteri &m);
    // The customer as the identity boxes hold it (what collections and notes copy).
    musteriler::Musteri kimlik() const;
    QString cariOtokod() const;
    // Whether the product chooser of "..." may assign the till's favourites (the user's right to
    // define favourites; not until the opener says so).
    void setFavoriTanimlayabilir(bool evet) { m_favoriTanimlayabilir = evet; }

    // The entry strip.
    QComboBox *islemtipicmb;
    MetinKutusu *urunkodutxt;
    Dugme *Button13; // "..."
    MetinKutusu *urunaditxt;
    QComboBox *birimicmb;
    MetinKutusu *miktartxt;
    MetinKutusu *fiyattxt;
    MetinKutusu *tutartxt;
    QDateEdit *DTPicker1;
    QPlainTextEdit *aciklamatxt;
    MetinKutusu *alisfiyattxt; // hidden
    QLabel *hangiislemlbl;     // hidden: "KAYIT" or "DUZENLE"
    Dugme *Button1;            // "&Onayla"
    Dugme *Button4;            // "&Düzenle"
    Dugme *Button5;            // "&İptal"
    Dugme *Button3;            // "&Tahsilat"

    QTreeView *ListView1;
    SatirModeli *model;

    // The button bar.
    QDateEdit *DTPicker2;
    QDateEdit *DTPicker3;
    Dugme *Button6; // "&Listele"
    Dugme *Button2; // "Döküm &Al" (no action)
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *Button7; // "&Müşteri Bilgileri"
    Dugme *Button9; // "Müşteri &Notları"
    QLabel *hatirlatmalbl;
    Dugme *Button8; // "Ka&pat -ESC-"

    // The totals bar.
    QLabel *sonbakiyesilbl;
    QLabel *satistoplamlbl;
    QLabel *alistoplamlbl;
    QLabel *tahsilattoplamlbl;
    QLabel *borctoplamlbl;
    QLabel *musteriadilbl; // whose card it is: the customer's name, beside the totals

    // The identity panel.
    QFrame *Picture4;
    QLabel *cariotokodlbl; // hidden
    MetinKutusu *mkodutxt;
    MetinKutusu *grupkodutxt;
    MetinKutusu *adisoyaditxt;
    MetinKutusu *evteltxt;
    MetinKutusu *isteltxt;
    MetinKutusu *cepteltxt;
    MetinKutusu *epostatxt;
    MetinKutusu *sirkettxt;
    MetinKutusu *vdairetxt;
    MetinKutusu *vnotxt;
    QPlainTextEdit *adrestxt;
    Dugme *Image1; // hides the panel

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void MusteriKartYukle();
    void Onay();    // Button1: checks, then Onayla or duzenle
    void Onayla();  // inserts the strip as a new line
    void duzenle(); // rewrites the line being edited
    void KutuTemizle();
    void HESAPLA();
    void KodaGoreUrunuBul();
    void Duzenle(); // Button4
    void DatayiBul();
    void Sil();      // Button5
    void UrunSec();  // Button13
    void Tahsilat(); // Button3
    void Notlar();   // Button9
    void SonbakiyeYaz();

    // The key of the line being edited (0 outside the edit).
    qint64 duzenlenen() const { return m_duzenlenen; }

    void done(int r) override;

protected:
    void Form_Activate() override;
    bool keyPreview(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void baglan();
    void varsayilanAralik();
    musteriler::Hareket kutulardan() const;
    void duzenlemeBitti();
    void kimlikPaneliniOrtala();

    qint64 m_duzenlenen = 0;
    QTime m_duzenlenenSaat;
    bool m_bakiliyor = false;
    bool m_bakiyeYazildi = false;
    bool m_favoriTanimlayabilir = false;
};
