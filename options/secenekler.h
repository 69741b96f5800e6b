#pragma once

// secenekler: the options hub ("SEÇENEKLER"), opened modal from the till (F9 or "SEÇENEKLER
// -F9-") for a user with the right secenekler. Each button opens its window modal over the hub
// and the hub is active again when it closes: backup, the super-administrator gate, the
// appearance window, the general sales and voided-lines reports, the critical-stock list, the
// price checker, the announcements page. "Fiş Tasarımı" starts the template designer on
// vel_satis.fr3 and returns at once; "Veri Tabanına Bakım Yap" compacts data.pvx.
// "Kapat -Esc-" (and Esc) closes the hub.
//
// The hub knows nothing of the till: the caller hands over the firm record (its name for the
// printed lists, all of it for a receipt reprint) and, for the price checker, a function that opens it modal
// over the hub.
//     secenekler::modalAc(this, firmaAdi, [](Pencere *hub) { urunfiyatgorfrm f(hub); hub->modalAc(&f); });

#include "common/oturum.h"
#include "options/secenek_satis_ekran.h"
#include "ui/pencere.h"

#include <functional>
#include <memory>

class Dugme;
class QLabel;
class VeriBaglanti;

class secenekler : public Pencere
{
    Q_OBJECT

public:
    using PencereAcici = std::function<void(Pencere *hub)>;

    explicit secenekler(const QString &firmaAdi, PencereAcici fiyatGorAc = {}, QWidget *parent = nullptr);
    ~secenekler() override;

    // Shows the hub modal over parent; kullanici is the signed-in user (of the cash movements);
    // kasa: the till's appearance steps, handed to the appearance window.
    static void modalAc(Pencere *parent, const QString &firmaAdi, PencereAcici fiyatGorAc = {},
                        const QString &kullanici = {}, KasaGorunumu kasa = {});

    void setKullanici(const QString &kullanici) { m_kullanici = kullanici; }
    static void modalAc(Pencere *parent, const FirmaKaydi &firma, PencereAcici fiyatGorAc = {},
                        const QString &kullanici = {}, KasaGorunumu kasa = {});

    // The whole firm record (the constructor knows only the name).
    void setFirma(const FirmaKaydi &firma);

    // The till's appearance steps the appearance window runs after a new colour or picture.
    KasaGorunumu kasaGorunumu;

    QLabel *Label14;
    Dugme *h1;         // "Yedekleme İşlemleri"
    Dugme *jcbutton1;  // "Şifreleme İşlemleri"
    Dugme *jcbutton4;  // "Renkler ve Seçenekler"
    Dugme *jcbutton2;  // "Genel Satış Raporları"
    Dugme *jcbutton8;  // "Ürün Bazlı Raporlar"
    Dugme *jcbutton9;  // "Kullanıcı Raporları"
    Dugme *jcbutton3;  // "Ürün Stok İşlemleri"
    Dugme *jcbutton7;  // "Kritik Stok Raporları"
    Dugme *jcbutton5;  // "ÜRÜN FİYAT GÖRÜN"
    Dugme *jcbutton12; // "Fiş Tasarımı"
    Dugme *Button1;    // "Kasa Raporu"
    Dugme *Button2;    // "Nakit Satış Raporıları"
    Dugme *Button3;    // "Kayıt Dışı İşlem Raporları"
    Dugme *jcbutton11; // "Duyurular"
    Dugme *Button4;    // "Veri Tabanına Bakım Yap"
    Dugme *jcbutton10; // "Kapat -Esc-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void RenkOku();
    void FisTasarimi(); // jcbutton12
    void Bakim();       // Button4: compacts data.pvx

private:
    QString m_firmaAdi;
    QString m_kullanici;
    FirmaKaydi m_firma;
    PencereAcici m_fiyatGorAc;
};
