#pragma once

// The stock import ("EXCEL DOSYASINDAN STOK AKTARIM MODÜLÜ"): reads the first worksheet of an
// Excel workbook (.xls or .xlsx) into a list to look over and sort, then inserts the whole list
// into the products in one go, each in the storage place the window names (the till's place lists
// show a product only under its place). The product card window opens it modal and maximised.

#include "ui/dugme.h"
#include "ui/pencere.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTreeView>

#include <memory>

class ResimDugmesi;
class StokAktarimModeli;
class VeriBaglanti;

class exceldenstokaktarfrm : public Pencere
{
    Q_OBJECT

public:
    explicit exceldenstokaktarfrm(QWidget *parent = nullptr);
    ~exceldenstokaktarfrm() override;

    void exceldenaktar(const QString &dosya);
    void MagazaStokEkle();

    StokAktarimModeli *model() const { return m_model; }

    // Controls, by their names.
    QTreeView *ListView1;
    QFrame *Picture1;
    Dugme *Button4; // "Excel'den Aktar"
    Dugme *Button3; // "Stoklara Aktar"
    Dugme *Button1; // "Listeyi Temizle"
    Dugme *Button2; // "Kapat [ESC]"
    QLabel *csayi;
    QComboBox *depomagazacmb; // "Stok Yeri": the place every transferred product gets
    QLabel *Label1;
    ResimDugmesi *Image1;
    QFrame *Picture3; // the wait panel
    QProgressBar *pbar1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Button4_Click();
    void Button3_Click();
    void Button1_Click();
    void beklemeGoster(bool goster);
    void sutunlariSigdir();

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    StokAktarimModeli *m_model;
};
