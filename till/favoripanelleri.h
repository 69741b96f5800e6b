#pragma once

// The till's favourites: the strip Picture7 (group 1, group 2, picture favourites, the reset
// button Button3) over the three panels it switches between, the text grids Picture3 (h1..h30)
// and Picture6 (gh1..gh30) and the picture buttons Picture10 (ares1..ares18). One panel shows at
// a time; group 1 at every start. A press reads the slot's barcode at that moment and hands it to
// the till to sell. The slots themselves are kept by chooser/favoriler.h.

#include "chooser/favoriler.h"
#include "ui/dugme.h"
#include "ui/resimdugmesi.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <array>

class VeriBaglanti;

class FavoriPanelleri : public QWidget
{
    Q_OBJECT

public:
    // vb: the till's own connection, which the panels read through.
    FavoriPanelleri(VeriBaglanti &vb, QWidget *parent = nullptr);

    // The captions of group 1, group 2, and the pictures and tool tips of the picture buttons.
    void FavorileriYukle();
    void GFavorileriYukle();
    void ResimliFavorileriYukle();
    // "Resimli Ürünlerim": the picture panel instead of the text grids, loaded.
    void ResButonBoyutlandir();
    // A favourite press (n is 1-based): the slot's barcode to the till, whatever it holds.
    void FavoriOku(int n) { favoriSat(FavoriGrubu::Birinci, n); }
    void GFavoriOku(int n) { favoriSat(FavoriGrubu::Ikinci, n); }
    void ResFavoriOku(int n) { favoriSat(FavoriGrubu::Resimli, n); }
    // "Favori Ürün Listesini Sıfırla" once the right is checked: asks, empties the three sets,
    // reloads the panels and ends the program.
    void FavorileriSifirla();
    // The mouse left the label for the window: it takes its own colour again.
    void Label3Sifirla();

    QFrame *Picture7;  // the strip
    QFrame *Picture3;  // group 1
    QFrame *Picture6;  // group 2
    QFrame *Picture10; // picture favourites
    QRadioButton *grup1;
    QRadioButton *grup2;
    QRadioButton *Option2;
    Dugme *Button3;
    QLabel *Label3;                        // "Favori ürünleri ayarla": opens the chooser
    std::array<Dugme *, 30> h{};           // h[0] is h1
    std::array<Dugme *, 30> gh{};          // gh[0] is gh1
    std::array<ResimDugmesi *, 18> ares{}; // ares[0] is ares1

Q_SIGNALS:
    // A pressed favourite holds this product: the till sells it as "Aktar -Enter-" does.
    void urunSecildi(const QString &barkod);
    // A text group is about to show: the till runs its layout step first.
    void grupDegisecek();
    // The focus goes back to the till's barcode box.
    void barkodKutusunaDon();
    // Label3 was clicked: the till opens the product chooser.
    void seciciIstendi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void favoriSat(FavoriGrubu grup, int n);
    void grupSec(QFrame *panel);

    VeriBaglanti &m_vb;
};
