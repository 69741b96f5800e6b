#pragma once

// UrunBazliRapor ("ÜRÜN BAZLI RAPOR"): the completed sale lines of one product over a range of
// days, newest first, with their totals; the product is looked up in the product panel by
// barcode or name and double-clicked. The ticked lines print on urun_baz_rapor.fr3. The
// best-seller panel ranks the products of its own range by quantity sold and prints its ticked
// rows on encoksatanrapor.fr3.
//     UrunBazliRapor frm(firmaAdi, this);
//     modalAc(&frm);

#include "cash/raporsatislari.h"
#include "ui/pencere.h"

#include <QString>

#include <memory>

class Dugme;
class EnCokSatanPaneli;
class ListeGorunumu;
class MetinKutusu;
class QDateEdit;
class QFrame;
class QLabel;
class VeriBaglanti;

class UrunBazliRapor : public Pencere
{
    Q_OBJECT

public:
    explicit UrunBazliRapor(const QString &firmaAdi, QWidget *parent = nullptr);
    ~UrunBazliRapor() override;

    ListeGorunumu *ListView1;
    QFrame *Picture1;
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *jcbutton5; // "Döküm Al -F10-"
    Dugme *jcbutton6; // "Kapat -ESC-"
    QDateEdit *DTPicker2;
    QDateEdit *DTPicker3;
    Dugme *jcbutton3;                     // "En Çok Satılanlar"
    Dugme *jcbutton2;                     // "Ürün Listesinden Seç"
    kasapencere::SatisRakamlari rakamlar; // the six figures under the list

    QFrame *Picture2; // product panel
    ListeGorunumu *ListView2;
    MetinKutusu *urunarabul;
    Dugme *jcbutton1; // search
    Dugme *Image2;

    // The best-seller panel and the buttons the window adds to it.
    EnCokSatanPaneli *Frame2;
    Dugme *Button1;  // "Tümünü Seç"
    Dugme *Button2;  // "Tümünü Bırak"
    Dugme *Button11; // "&Döküm Al"
    Dugme *Button3;  // "[Kapat]"

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void urunleriarabul();
    void aramakutusunusec();
    void UrunleriRaporla();
    void RenkOku();

protected:
private:
    void urunPaneliniAc();
    void urunSecildi();
    void DokumAl();
    void enCokSatanPaneliniAc();
    void enCokSatanPaneliniKapat();
    void EnCokSatanDokumAl();

    QString m_firmaAdi;
};
