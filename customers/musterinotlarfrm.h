#pragma once

// musterinotlarfrm ("Müşteriye Özel Notlar"): the notes of the customer of the open account card,
// each with a subject, a message, a reminder date and the moment it was last saved, listed by
// reminder date. A note whose reminder date has come (today or earlier) is listed in red.
// "&Onayla"/Enter adds the boxes as a note or stores the note being edited, "&Düzenle" loads
// the selected note, "&Sil" deletes it after asking; "Kapat -ESC-" closes.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class MetinKutusu;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTreeView;
class SatirModeli;
class VeriBaglanti;
class musterikarti;

class musterinotlarfrm : public Pencere
{
    Q_OBJECT

public:
    explicit musterinotlarfrm(musterikarti *kart);
    ~musterinotlarfrm() override;

    MetinKutusu *konutxt;
    QDateEdit *DTPicker1;
    QPlainTextEdit *mesajtxt;
    QTreeView *ListView1;
    SatirModeli *model;
    Dugme *Button1; // "&Onayla"
    Dugme *Button2; // "&Düzenle"
    Dugme *Button3; // "&Sil"
    Dugme *Button4; // "Kapat -ESC-"
    QLabel *csayi;
    QLabel *hangiislemlbl; // hidden: "KAYIT" or "DUZENLE"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void HatirlatmaYukle();
    void Onay(); // Button1
    void Ekle();
    void duzenle();
    void DatayiBul();
    void KutuTemizle();
    void Duzenle(); // Button2
    void Sil();     // Button3

    qint64 duzenlenen() const { return m_duzenlenen; }

private:
    musterikarti *m_kart;
    qint64 m_duzenlenen = 0;
};
