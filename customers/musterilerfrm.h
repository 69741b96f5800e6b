#pragma once

// musterilerfrm: the customer list, a main window of its own (opened maximised after the
// sign-in by `velostra --musteriler`). At every activation it connects anew, applies the
// column widths stored in STUNLAR, reloads the list with the search text and asks the
// exchange-rate window for the day's dollar and euro rates (the window is loaded hidden for
// that and fetches the feed once per load). " Bul-Enter"/Enter searches code, group, name,
// telephones, e-mail, company, tax office, tax number and address; F2 adds, F3 edits, F4
// deletes (refused while the customer has a balance), F5 or a double click opens the customer's
// account card, F6 the report menu; the menus open the debtor and creditor lists, the trade and
// collection reports, the critical-stock list, the exchange rates and the announcements page. "Ka&pat -ESC-",
// Esc, the menu's "Kapat" and the close box ask before they store the column widths and end the program.

#include "announcements/tcmbxml.h"
#include "common/oturum.h"
#include "ui/pencere.h"

#include <memory>

class Dugme;
class MetinKutusu;
class MusteriModeli;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTreeView;
class VeriBaglanti;

class musterilerfrm : public Pencere, public KurAlicisi
{
    Q_OBJECT

public:
    // haklar: the signed-in user's rights (the options right opens the product cards and the
    // critical-stock list, from the menu and from the report menu);
    // firmaAdi: the firm's name for the printed lists.
    explicit musterilerfrm(const Haklar &haklar = Haklar::tumu(), const QString &firmaAdi = {},
                           QWidget *parent = nullptr);
    ~musterilerfrm() override;

    QFrame *Picture2;
    QLabel *Label2;
    QLabel *csayi;
    MetinKutusu *caribul;
    Dugme *Button9; // " Bul-Enter"
    Dugme *Button7; // "&Döküm Al"
    QLabel *Label3;
    QLabel *dolarlbl;
    QLabel *Label4;
    QLabel *eurolbl;
    QTreeView *ListView1;
    MusteriModeli *model;
    QFrame *Picture1;
    Dugme *Button1; // "&Ekle -F2-"
    Dugme *Button3; // "&Düzenle -F3-"
    Dugme *Button4; // "&Sil -F4-"
    Dugme *Button5; // "Müşteri &Kartı -F5"
    Dugme *Button6; // "Raporlamalar -F6-"
    Dugme *Button2; // "Ka&pat -ESC-"
    QMenuBar *menuBar;
    QMenu *musteri_silem;
    QAction *musteriekle, *musteriduxenle, *musterisil, *musterikartimnu;
    QMenu *urunform;
    QAction *urunlerim;
    QMenu *raporsecenek;
    QAction *borclualacakli, *alissatisrapor, *tahsilatrapor, *kritikstocks;
    QMenu *tcmbkurlari;
    QAction *dozvikurlari;
    QMenu *duyuruhaber;
    QAction *duyuruhaberfrm;
    QMenu *prokapat;
    QAction *closed;
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    // The exchange-rate window, loaded hidden by the rates' copy; null once it was closed.
    std::unique_ptr<tcmbxml> kurlar;

    void CariListYukle();
    // The stored widths; where none is stored at all, the columns fit the list (after a load).
    void StunBaslikYukle();
    // False (reason in *neden) when the widths were not stored.
    bool StunBaslikKaydet(QString *neden = nullptr);
    void Ekle();                    // Button1 / F2
    void CariKaydiBul();            // Button3 / F3
    void Sil();                     // Button4 / F4
    void CariKaydiBulKartaGonder(); // Button5 / F5 / double click / musterikartimnu
    void KurlariAktar();
    void DovizKurlari(); // dozvikurlari
    void Duyurular();    // duyuruhaberfrm
    void Kapat();        // Button2 / Esc / closed / close box

    // The key of the selected customer; 0 with an empty list.
    qint64 seciliAnahtar() const;

    void dolarKurunuYaz(const QString &kur) override;
    void euroKurunuYaz(const QString &kur) override;

protected:
    void Form_Activate() override;
    bool keyPreview(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int seciliSatir() const;
    void satirMenusu(const QPoint &nokta);

    Haklar m_haklar;
    QString m_firmaAdi;
    // No width stored yet (a new database): the columns are fitted to the list and its rows.
    bool m_genislikYok = false;
};
