#pragma once

// Satis_Rapor: the general sales report ("GENEL SATIŞ RAPORLARI") over KAYITLAR, and the same
// window over KAYITDISI as the report of lines voided at the till ("KAYIT DIŞI İŞLEM
// RAPORLARI", objectName kayitdisiraporfrm).
//
// The list shows the lines of the main date range (DTPicker2–DTPicker3), of one payment kind
// (Combo1), of a search text of at least 3 characters (urunbul + Button3 or Enter), of one
// product group in its own range (Tarih1–Tarih2, gruparacmb) or of one receipt in its own range
// (Tarih3–Tarih4, fisnocmb), newest first, with the six totals beneath. Lines are ticked with
// their check boxes, F11 and F12. Over KAYITLAR the return panel (iadepanel; "İade İşlemleri",
// a double-click or the pop-up menu) takes part or all of the selected line back into stock;
// "Seçileni Sil" deletes the ticked lines; "&Tümün Sil" deletes every line of the table behind
// the super-administrator password (Picture3). "Fiş Bastır" reprints the listed receipt on
// vel_satis.fr3 with the sale's own user and moment; "&Döküm Al" (F10) prints the ticked lines
// on vel_sat_rapor.fr3; "&Tasarla" opens that template in the designer; "&Grafik Raporlama"
// shows the monthly chart. Esc closes the window.
//     Satis_Rapor::modalAc(hub, satisrapor::Tablo::Kayitlar, firma, kullanici);

#include "common/oturum.h"
#include "reports/iadepaneli.h"
#include "reports/satisrapor.h"
#include "ui/pencere.h"
#include "ui/rakamdenetimi.h"

#include <QFrame>

#include <memory>

class Dugme;
class MetinKutusu;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QAction;
class QTreeView;
class SatisListesiModeli;
class SuperAdminPaneli;
class VeriBaglanti;

class Satis_Rapor : public Pencere
{
    Q_OBJECT

public:
    explicit Satis_Rapor(satisrapor::Tablo tablo, const FirmaKaydi &firma = {}, QWidget *parent = nullptr);
    ~Satis_Rapor() override;

    // kullanici: the signed-in user, who pays the refund of a return from the drawer.
    static void modalAc(Pencere *parent, satisrapor::Tablo tablo, const FirmaKaydi &firma,
                        const QString &kullanici);

    satisrapor::Tablo tablo() const { return m_tablo; }
    bool kayitdisi() const { return m_tablo == satisrapor::Tablo::Kayitdisi; }

    // --- the loaders (each rebuilds the list and the six totals) ---
    void SatislariYukle();
    void NakitSatislariYukle();
    void KKSatislariYukle();
    void UrunGrupKoduSatislariYukle();
    void FisnoSatislariYukle();
    void UrunAraYukle();

    void GrupYukle();
    void FisNoGrupla();
    void RenkOku();
    void SecilenleriTopla();
    void aramakutusunusec();

    // --- printouts ---
    void Fis_Dokumal(); // the listed lines as the receipt of fisnocmb
    void DokumAl();     // the ticked lines as a list
    void Tasarla();     // vel_sat_rapor.fr3 in the template designer
    void GrafikAc();    // the monthly chart

    // --- returns ---
    void IadePaneliniAc(); // jcbutton4, menu "İade İşlemleri", double-click
    void UrunuBul();       // opens the return panel on the selected line

    // The list and its model.
    QTreeView *ListView1;
    SatisListesiModeli *model;

    QFrame *Picture1; // bottom panel
    MetinKutusu *urunbul;
    Dugme *Button3; // search
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *jcbutton2; // "&Döküm Al -F10-"
    Dugme *jcbutton4; // "İade İşlemleri"
    Dugme *Button2;   // "&Grafik Raporlama"
    Dugme *jcbutton1; // "&Tasarla"

    QDateEdit *DTPicker2;
    QDateEdit *DTPicker3;
    QComboBox *Combo1;
    Dugme *Button1;           // "&Tümün Sil"
    Dugme *Button5 = nullptr; // "Seçileni Sil" (KAYITLAR)

    QLabel *alistoplamlbl;
    QLabel *satistoplamlbl;
    QLabel *iskontotoplbl;
    QLabel *toplamkarlbl;
    QLabel *islemsayisi;
    QLabel *miktartoplamlbl;
    QLabel *Label22 = nullptr; // "İşaretli:" (hidden)
    QLabel *Label23 = nullptr; // the ticked count (hidden)

    QDateEdit *Tarih1;
    QDateEdit *Tarih2;
    QComboBox *gruparacmb;
    QDateEdit *Tarih3 = nullptr;
    QDateEdit *Tarih4 = nullptr;
    QComboBox *fisnocmb = nullptr;
    Dugme *Button4 = nullptr; // "Fiş Bastır"

    // Return panel.
    IadePaneli *iadepanel;

    // Password panel.
    SuperAdminPaneli *Picture3;
    MetinKutusu *adminsifretxt;
    Dugme *Button9; // "&Onayla"
    Dugme *Image1;  // "Menüyü Gizle"

    // Pop-up menu "Ürün İşlemleri" (KAYITLAR).
    QMenu *urunislem = nullptr;
    QAction *tumunusecin = nullptr;
    QAction *tumunubirakin = nullptr;
    QAction *dokumal = nullptr;
    QAction *seciptal = nullptr;
    QAction *tasarimyap = nullptr;

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

protected:
    bool keyPreview(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void yukle(const satisrapor::Filtre &filtre);
    satisrapor::Filtre anaFiltre() const;
    void Combo1_Click();
    void Button3_Click();
    void tumunuIsaretle(bool on);
    void ListView1_MouseDown(const QPoint &pos);
    void jcbutton7_Click();
    void jcbutton8_Click();
    void Button5_Click();
    void Button1_Click();
    void Button4_Click();
    void Sifirla();
    void SifrePaneliniKapat();

    satisrapor::Tablo m_tablo;
    FirmaKaydi m_firma;
    RakamDenetimi m_rakamlar; // whether the totals of the last listing could all be had
};

// Fits every column of a list to the wider of its header text and the cells in view.
void sutunlariSigdir(QTreeView *liste);
