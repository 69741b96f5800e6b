#pragma once

// kasayaparagircik ("Kasaya Para Gir/Çık"): records one movement of money into or out of the
// register. The register status opens it with the kind already chosen:
//     kasayaparagircik frm(kullanici, this);
//     frm.paraCikisiHazirla();           // or paraGirisiHazirla()
//     modalAc(&frm);
// "&Onayla" (also Enter in the amount box or the date) checks the input, asks, writes one KASA row
// and closes the window; Enter in the description starts a new line; Esc closes it without
// saving.

#include "ui/pencere.h"

#include <QString>

#include <memory>

class Dugme;
class MetinKutusu;
class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class VeriBaglanti;

class kasayaparagircik : public Pencere
{
    Q_OBJECT

public:
    // kullanici: the signed-in user, stored with the movement.
    explicit kasayaparagircik(const QString &kullanici, QWidget *parent = nullptr);
    ~kasayaparagircik() override;

    // The opener's presets: kind, title and header colour.
    void paraGirisiHazirla();
    void paraCikisiHazirla();

    QFrame *Picture1;      // header band
    QLabel *basliklbl;     // title
    QLabel *hangiislemlbl; // hidden: the kind stored in islemid
    QPlainTextEdit *aciklamatxt;
    MetinKutusu *tutartxt;
    QDateEdit *DTPicker1;
    Dugme *Button1; // "&Onayla"
    Dugme *Button8; // "Ka&pat -ESC-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void Onayla();

protected:
    bool keyPreview(QKeyEvent *event) override;

private:
    void Button1_Click();
    void basligiBoya(const QColor &renk);

    QString m_kullanici;
};
