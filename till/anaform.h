#pragma once

// The till window: the layout of its controls and panels and their wiring. The till's steps
// (entry, the held basket, voiding, leaving, payment, the completed sale, the function keys) are
// SatisOturumu's (till/satisoturumu.h), which says what this window shows or asks; the basket
// rules are Sepet's (till/sepet.h). The panels are in their own files: the payment panel
// (odemepaneli), the line-edit panel (duzenlemepaneli), the favourites (favoripanelleri), the
// search panel (urunaramapaneli); colours, fonts and column widths in gorunumayarlari.
//
// What other windows use:
//   HaklariUygula(rights)   the sign-in applies the user's rights; until then every right is
//                           missing (the controls of the rights are off and so are the F-keys)
//   kasamizlbl              the sign-in writes the user's name into it
//   setFirma(record)        the firm record for the caption and the receipt
//   Text1 + aktar_Click()   write a code and sell it (chooser, favourites, search panel)
//   StunAnaKaydet()         the exit routine saves the basket's column widths
//   RenkOku(), ArkaPlanDegistir(), Form_Resize()  appearance settings and favourite groups

#include "common/oturum.h"
#include "platform/zamanlayici.h"
#include "till/duzenlemepaneli.h"
#include "till/favoripanelleri.h"
#include "till/giriscubugu.h"
#include "till/gorunumayarlari.h"
#include "till/komutcubugu.h"
#include "till/miktarklavyesi.h"
#include "till/odemepaneli.h"
#include "till/satisoturumu.h"
#include "till/sepetlistesi.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include "ui/programdancik.h"

#include <array>
#include <functional>
#include <memory>

class VeriBaglanti;

class UrunAramaPaneli;

class anaform : public Pencere
{
    Q_OBJECT

public:
    explicit anaform(QWidget *parent = nullptr);
    ~anaform() override;

    // --- what the sign-in hands over ---------------------------------------------------------
    void HaklariUygula(const Haklar &haklar);
    const Haklar &haklar() const { return m_oturum->haklar(); }
    // False while one of the first five rights is missing: no function key works.
    bool fonksiyonTuslariAcik() const { return m_oturum->fonksiyonTuslariAcik(); }
    void setFirma(const FirmaKaydi &firma);
    const FirmaKaydi &firma() const { return m_firma; }

    // --- procedures other windows call --------------------------------------------------------
    void aktar_Click(); // sells the code in Text1 with the quantity and discount boxes
    void ListeyiTopla();
    void iskontoTopla();
    void FisNoOku();
    void RenkOku();
    void FontOku();
    void ArkaPlanDegistir();
    // The captions of the first favourite grid (the other sets load when chosen).
    void FavorileriYukle();
    void Form_Resize();
    void StunAnaOku();
    void StunAnaKaydet();
    void SutunlariKaydet() { StunAnaKaydet(); }
    void KritikStokSayisi();
    void BekletismisSatisVarmi();

    // Held basket, line edits, voiding (the buttons' and menu items' handlers).
    void Satisi_Beklet();
    void BekletiYukle();
    void fiyatdegistir_Click();
    void UygulaTikla();
    void SatirSil();
    void ListeyiTemizle();
    void GuvenliCikis();
    // Before the program ends by another way than the safe exit (the settings windows' exits, a
    // backup, a restore, the favourite reset): an empty basket lets it end; lines are held as
    // "SATIŞI BEKLET" holds them, or, when a basket is held already (or cannot be held), voided
    // into KAYITDISI after the user's yes. False when the program must not end: the user said
    // no, or nasil is SepetCikisi::Reddet (the database is about to be replaced) and the basket
    // holds lines.
    bool CikistaSepet(QWidget *soran, SepetCikisi nasil);

    // Payment and completion.
    void OdemePaneliniAc();
    void OdemeTipiSecildi(QRadioButton *secilen);
    void OdemeVazgec();
    void SatisiOnayla();
    // Prints the basket as a receipt; false when it did not print.
    bool Fis_Dokumal();
    bool odemePaneliAcik() const { return m_odemeAcik; }

    // The backup run by the safe exit when yedek.oto exists; it ends the program itself. It is
    // given what shows how much of it is done (0 to 100) on the wait panel.
    using YedekIslemi = std::function<void(const std::function<void(int yuzde)> &ilerleme)>;
    void setYedekIslemi(YedekIslemi islem) { m_yedekIslemi = std::move(islem); }

    const satis::Sepet &sepet() const { return m_oturum->sepet(); }
    // The list row of a basket line.
    QTreeWidgetItem *satirOgesi(int index) const;
    VeriBaglanti &veriBaglanti() const { return *VeriBaglanti1; }

    // --- controls, by their names ------------------------------------------------------------
    GirisCubugu *Picture1;      // top bar; its controls below go by their names too
    KomutCubugu *Picture2;      // button strip; its buttons below go by their names too
    QFrame *Picture4;           // wait panel
    QFrame *Picture8;           // totals
    DuzenlemePaneli *Picture9;  // line-edit panel
    UrunAramaPaneli *Picture12; // product search panel
    FavoriPanelleri *favoriler; // the favourite strip Picture7 and the panels Picture3, Picture6, Picture10
    OdemePaneli *odemepanel;
    MiktarKlavyesi *sanalklavye; // the quantity keypad

    MetinKutusu *Text1;
    Dugme *aktar;
    MetinKutusu *miktartxt;
    MetinKutusu *iskontotxt;
    Dugme *up;
    Dugme *down;

    QLabel *urunlbl;
    QLabel *fiyatlbl;
    QLabel *kasamizlbl;
    QLabel *toptutar;
    QLabel *sayi;
    QLabel *isktoplbl;
    QFrame *Shape1;
    QLabel *kir_gri;
    QLabel *kirmizi;
    QLabel *Label34;

    SepetListesi *ListView1; // the basket; its pop-up menu and entries below
    QMenu *kayitislem;
    QAction *satisibitir;
    QAction *satirsil;
    QAction *temizle;
    QAction *fisbastir;
    QAction *fiyatdegistir;
    QAction *urungorseli;
    QAction *urunfiyatgorfull;

    Dugme *jcbutton1;
    Dugme *jcbutton2;
    Dugme *jcbutton3;
    Dugme *jcbutton4;
    Dugme *jcbutton5;
    Dugme *jcbutton9;
    Dugme *jcbutton12;
    Dugme *Button4;
    Dugme *Button5;
    Dugme *Button6;
    Dugme *Button7;
    Dugme *fiyatgor;
    Dugme *urunsec;

    platform::Zamanlayici *Timer3; // critical-stock blink
    platform::Zamanlayici *Timer4; // random fullness colour
    platform::Zamanlayici *Timer5; // held-sales button colour

protected:
    bool keyPreview(QKeyEvent *event) override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void kur();
    void ustCubukKur();
    void altCubukKur();
    void baglantilariKur();
    // The number boxes of the bar, the payment panel and the line edit against a barcode scanned
    // into them: their lengths, and Enter after a product's barcode refused.
    void sayiKutulariniKoru();

    // Rights at every entry point: false (and nothing happens) when the right is missing.
    bool hakVar(bool Haklar::*hak) const { return m_oturum->hakVar(hak); }
    void haklariKontrollereUygula();

    void DUZSATISYAP();
    void KGSATISYAP();
    void girisSonucunuGoster(const satis::GirisSonucu &sonuc, bool terazi);
    void SesKontrolYap(const satis::GirisSonucu &sonuc);
    void hizliUrunEkleAc(const QString &kod);
    satis::GirisBilgisi girisBilgisi() const;
    void girisiSifirla();
    void yeniSatisIcinSifirla();

    void listeyiYenile();
    void siralamaSonrasi();
    int seciliSatir() const;
    void duzenlemeSonu();
    void miktarAdim(int fark, bool sesli);
    void listeyeCiftTiklandi();
    // Opens the line-edit panel after the session's check.
    void duzenlemeyiAc(const satis::Adim &adim);
    void urunGorseliGoster();
    void kritikStokListesiniAc();

    void odemeKutulariniDoldur();
    // Shows a step's box; false when the step did not happen.
    bool adimiGoster(const satis::Adim &adim, QWidget *ust = nullptr);
    // The receipt of the lines with their figures, as the session gives them; an: the sale's moment
    // (none: now). When it does not print it says why in a box only when kutu is set (the caller
    // says it otherwise).
    bool fisiYazdir(const QVector<satis::SatisSatiri> &satirlar, const satis::SepetToplamlari &toplamlar,
                    const QDateTime &an, bool kutu);

    // Windows of other features; each is opened in one place.
    void SecenekleriAc();
    void StoksuzSatisAc();
    void FiyatGorAc();
    void AramaPaneliniAc();
    void UrunSecAc();
    void SeciciAc();
    void FavoriTanimla();
    void FavorileriSifirla();

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    std::unique_ptr<GorunumAyarlari> m_gorunum;
    QWidget *m_listeAlani = nullptr;               // the basket list's viewport, watched for double-clicks
    std::unique_ptr<satis::SatisOturumu> m_oturum; // the basket and the till's steps on it
    FirmaKaydi m_firma;
    QString m_baslik;
    bool m_odemeAcik = false;
    satis::DolulukDurumu m_doluluk;
    YedekIslemi m_yedekIslemi;
    bool m_cikistaYedekleniyor = false; // the safe exit's backup runs; the program ends with it
};
