#pragma once

// The critical-stock list ("Kritik Ürün Stok Listesi"): every product whose stock is below its
// critical stock, a panel to type a new stock for one of them, and a printout of the ticked
// rows on kritiks.fr3.
//
// There is one window of it in the program. The till shows it modeless, the other windows
// modal; showing it while it is open brings the open one forward without reloading it:
//     KritikStoklar::modelessAc(this, firma.firma_adimiz, haklar.secenekler);   // the till
//     KritikStoklar::modalAc(this, firma.firma_adimiz, haklar.secenekler);      // options, customers
// The list is for everybody; its stock correction ("Stok &Güncelle", a double-click, "&Uygula")
// is for a user with the options right, whichever window showed it: without it the button is
// off and the other ways are refused with a box.
// The window connects, loads its list and paints itself when it is made; the list shows the
// stock of that moment until "&Tümünü Listele" reloads it.

#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include <memory>

class VeriBaglanti;

class KritikStoklar : public Pencere
{
    Q_OBJECT

public:
    explicit KritikStoklar(QWidget *parent = nullptr);
    ~KritikStoklar() override;

    // The one open window, if any.
    static KritikStoklar *acikPencere();
    // Shows the window modeless (deleted when closed), or brings the open one forward.
    static KritikStoklar *modelessAc(QWidget *parent, const QString &firmaAdi, bool stokDuzeltebilir);
    // Shows the window modal from parent. When it is already open (modeless, from the till) that
    // one is shown modal instead, as it stands: in front of parent and usable until it is closed.
    static void modalAc(Pencere *parent, const QString &firmaAdi, bool stokDuzeltebilir);

    // Whether the user may correct a stock here (the options right).
    void setStokDuzeltebilir(bool evet);
    bool stokDuzeltebilir() const { return m_stokDuzeltebilir; }

    // The firm's name printed on the list.
    void setFirmaAdi(const QString &firmaAdi) { m_firmaAdi = firmaAdi; }
    QString firmaAdi() const { return m_firmaAdi; }

    void UrunleriGetir();
    void KaydiBul();
    void UrunStokDuzenle();
    void RenkOku();

    // Controls, by their names.
    ListeGorunumu *ListView1;
    QLabel *csayi;

    QFrame *Picture2; // stock panel
    QLabel *barkodlbl;
    QLabel *uruncinsilbl;
    QLabel *urunstoklbl;
    QLabel *kritikstoklbl;
    QLabel *otokodlbl; // hidden: the key of the product shown
    MetinKutusu *stoktxt;
    Dugme *jcbutton7; // "&Uygula"
    Dugme *jcbutton8; // "&Vazgeç"

    QFrame *loadpanel;
    QProgressBar *pbar1;

    QFrame *Picture1; // button bar
    Dugme *urunsec;   // "&Tümünü Listele"
    Dugme *Button1;   // "Stok &Güncelle"
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *jcbutton3; // "&Kapat -Esc-"
    Dugme *jcbutton5; // "&Döküm Al -F10-"

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void StokPaneliniAc();
    void jcbutton7_Click();
    void jcbutton8_Click();
    void DokumAl();

    // Refuses a stock correction to a user without the right, with the box; true when allowed.
    bool duzeltmeHakkiVar();

    QString m_firmaAdi;
    bool m_stokDuzeltebilir = false;
};
