#pragma once

// The product card window (" ÜRÜN STOK İŞLEMLERİ"): the list of products with their prices,
// stock and totals, its searches and filters, and the card editor that adds and edits one
// product. Shown modal, without arguments, by the options hub; every opening starts afresh:
//     urunler pencere(this);
//     pencere.setFirmaAdi(firmaAdi);   // printed on labels and lists
//     modalAc(&pencere);
// The list is a model over the keys of the listed products (UrunlerModeli), so that it
// stays quick with a shop-sized product file; its rules and queries are in urunlistesi.h.

#include "products/fiyatdegisimpaneli.h"
#include "products/urunislemleri.h"
#include "products/urunkartiduzenleyici.h"
#include "products/urunlistesi.h"
#include "ui/dugme.h"
#include "ui/duzliste.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"
#include "ui/rakamdenetimi.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <memory>

class ResimDugmesi;
class SuperAdminPaneli;
class ResimKutusu;
class UrunlerModeli;
class VeriBaglanti;

class urunler : public Pencere
{
    Q_OBJECT

public:
    explicit urunler(QWidget *parent = nullptr);
    ~urunler() override;

    void setFirmaAdi(const QString &firmaAdi) { m_firmaAdi = firmaAdi; }
    QString firmaAdi() const { return m_firmaAdi; }
    // The draws behind "Otomatik"; tests set a fixed sequence.
    void setBarkodKaynagi(BarkodKaynagi kaynak) { kart->setBarkodKaynagi(std::move(kaynak)); }

    // The list loaders; each lists afresh and rewrites the totals.
    void UrunAra();
    void BarkodUrunAra();
    void UrunCinsiAra();
    void GrupUrunAra();
    void DepoMagazaUrunAra();
    void aramakutusunusec();

    // The card editor.
    void KaydiBul();
    void KutuTemizle();

    // Deleting and the stock reset.
    void SecilenleriTopla();
    void Sifirla();
    void StoklariSifirla();

    void BARKODOLUSTUR() { kart->BARKODOLUSTUR(); }
    // The picture the save writes (the card's, at its own size).
    QImage kartResmi() const { return kart->resim(); }

    UrunlerModeli *model() const { return m_model; }
    // The key of the list's selected row (its first row when none is selected); 0 with no rows.
    qint64 seciliAnahtar() const;
    int seciliSatir() const;

    // A list of this many rows or more shows "SIRALANIYOR, LÜTFEN BEKLEYİN..." (siralaniyor) while
    // a click on a column's header sorts it.
    static constexpr int BeklemeSiniri = 10000;

    // The list and its legend.
    DuzListe *ListView1;
    QLabel *siralaniyor;  // the notice over the list while it sorts
    QLabel *sifirlaniyor; // the notice over the list while every product's stock is reset
    QLabel *Image5;       // legend: below critical stock
    QLabel *Image6;       // legend: in stock

    // The bottom bar.
    QFrame *Picture1;
    MetinKutusu *urunbul;
    Dugme *urunsec; // search
    QRadioButton *barkod;
    QRadioButton *uruncinsi;
    QRadioButton *barkoduruncinsi;
    QComboBox *gruparacmb;
    Dugme *Button5; // product groups
    QComboBox *depomagazalistcmb;
    Dugme *jcbutton1;      // "&Ekle -F2-"
    Dugme *jcbutton2;      // "Dü&zenle -F3-"
    Dugme *jcbutton3;      // "&Sil -F4-"
    Dugme *jcbutton5;      // "&Yazdır -F5-"
    Dugme *Button10;       // "Etiket &Bastır -F6-"
    Dugme *jcbutton4;      // "&Tümünü Sil -F7-"
    Dugme *tumunusecbtn;   // "Tümünü &Seç -F11-"
    Dugme *tumunubirakbtn; // "Tü&münü Bırak -F12-"
    Dugme *Button2;        // "Ka&pat -Esc-"
    Dugme *Button6;        // "Yerli Etiket Bastır"
    Dugme *Button7;        // "Yerli Etiket &Tasarımı Yap"
    Dugme *Button8;        // "Excel'den Stok Aktar"
    Dugme *Button11;       // "Normal  Etiket &Tasarımı Yap"
    QLabel *aft;
    QLabel *sft;
    QLabel *saft;
    QLabel *ssft;
    QLabel *csayi;
    QLabel *Label14; // ticked rows

    // The card editor: the panel with its heading and close icon around the card (its boxes and
    // buttons under the names the window has always given them).
    QFrame *urunpanel;
    ResimDugmesi *Image2; // close icon
    UrunKartiDuzenleyici *kart;
    QLabel *islemid;  // hidden: "KAYIT" or "DUZENLE"
    Dugme *jcbutton9; // "?" beside the critical stock

    // The bulk price panel.
    FiyatDegisimPaneli *zampanel;

    // The super-administrator password panel before deleting every product.
    SuperAdminPaneli *Picture3;
    MetinKutusu *adminsifretxt;
    Dugme *Button9; // "&Onayla"
    Dugme *Image1;  // "Menüyü Gizle"

    // The pop-up menu "Ürün İşlemleri" and its items.
    QMenu *urunislemleri;
    QAction *uruneklemenu;
    QAction *duzenle;
    QAction *delete_;
    QAction *tumunusil;
    QAction *etiketbastir;
    QAction *tumunusec;
    QAction *tumunubirak;
    QAction *dokumal;
    QAction *stoksifirlamenu;
    QAction *zamindirimyap;

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

protected:
    bool keyPreview(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildList();
    // The bottom bar (urunlercubugu.cpp): its controls, their layouts and connections.
    void buildBottomBar();
    void aramaKutulariniKur();
    void komutDugmeleriniKur();
    void toplamlariKur();
    QLayout *aramaDuzeni();
    QLayout *komutDuzeni();
    QLayout *toplamDuzeni();
    QLayout *etiketDuzeni();
    void aramalariBagla();
    void komutlariBagla();
    void buildCard();
    void buildMenu();
    void Form_Load();
    void Form_Resize();
    void GrupYukle();
    void RenkOku();
    void listele(urunkarti::Arama tur, const QString &metin);
    void sutunaGoreSirala(int sutun);
    void toplamlariYaz(const urunkarti::Toplamlar &t);
    void buildPasswordPanel();
    void jcbutton3_Click();
    // Listed products as stored now, for a printout; a box names those deleted meanwhile. No value
    // (after a box) when they cannot be read or none is left.
    std::optional<QVector<urunkarti::ListeSatiri>> listedekiSatirlar(const QVector<qint64> &anahtarlar);
    void jcbutton4_Click();
    void Button2_Click();
    void sifrePaneliniKapat();
    void Button10_Click();
    void jcbutton5_Click();
    void Button6_Click();
    void tasarimciyiAc(const QString &sablon);
    void urunsec_Click();
    void jcbutton1_Click();
    void kartiKapat();
    void kartiGizle();
    void ListView1_MouseDown(const QPoint &pos);
    void jcbutton7_Click();
    // Written, answered No, refused by the database, or the product gone (the last two said in a
    // box).
    enum class Guncelleme { Yazildi, Hayir, Yazilamadi, Bulunamadi };
    Guncelleme UrunDuzenle(const urun::UrunKaydi &kayit);

    UrunlerModeli *m_model = nullptr;
    QString m_firmaAdi;
    RakamDenetimi m_rakamlar; // whether the totals of the last listing could all be had
    // The product the card was opened on: the key is fixed when the card opens, so a save
    // never writes over another product.
    QString m_duzenlenenAnahtar;
    bool m_ilkGosterim = true;
};
