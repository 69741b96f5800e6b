/*
 * Builds the options hub, a fixed-size window of sixteen buttons laid out three to a row, each
 * opening another window, running a step or closing the hub. The static modalAc overloads create
 * the hub on the stack, give it the firm, the user and the till's appearance steps, then run it,
 * so every field a click reads is set before the first click. The interface colour is read from
 * RENKLER once the program database is connected.
 */
#include "options/secenekler.h"

#include "access/arayuzrengi.h"
#include "announcements/duyuru_haber.h"
#include "cash/kasarapor.h"
#include "cash/kasaraporu.h"
#include "cash/nakitraporfrm.h"
#include "cash/urunbazlirapor.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/vt_bakim.h"
#include "maintenance/yedek_al_2012.h"
#include "options/secenek_satis_ekran.h"
#include "platform/platform.h"
#include "products/kritikstoklar.h"
#include "products/urunler.h"
#include "reports/satis_rapor.h"
#include "startup/superadmingiris.h"
#include "ui/dugme.h"
#include "ui/renk.h"
#include "ui/yardimcilar.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Tooltip for a button whose window this hub cannot open; only the price button takes it, when no
// opener is given.
const QString YokIpucu = QStringLiteral("Bu bölüm henüz yok.");

} // namespace

secenekler::secenekler(const QString &firmaAdi, PencereAcici fiyatGorAc, QWidget *parent)
    : Pencere(parent), m_firmaAdi(firmaAdi), m_fiyatGorAc(std::move(fiyatGorAc))
{
    // Only the firm's name fills m_firma here; a full record arrives only through setFirma from
    // the second modalAc.
    m_firma.firma_adimiz = firmaAdi;
    setObjectName(QStringLiteral("secenekler"));
    setWindowTitle(QStringLiteral(" "));
    // The delivered colour is only a first coat: RenkOku at the end repaints with the stored
    // colour when RENKLER yields a row.
    pencereyiBoya(this, vbRengi(TeslimArayuzRengi));

    Label14 = new QLabel(QStringLiteral("SEÇENEKLER"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setAlignment(Qt::AlignCenter);
    QFont baslik(QStringLiteral("Tahoma"));
    baslik.setPointSizeF(21.75);
    baslik.setBold(true);
    baslik.setItalic(true);
    // White on the delivered blue: the header takes the colour that reads on the hub's colour.
    Label14->setFont(baslik);

    auto *izgara = new QGridLayout;
    // sira counts grid cells in reading order; a button's row is sira / 3 and its column sira % 3.
    int sira = 0;
    // Three columns in reading order; a button wider than what is left of its row starts the next.
    auto dugme = [&](const char *ad, const QString &yazi, int genislik = 1) {
        auto *b = new Dugme(yazi, this);
        b->setObjectName(QString::fromLatin1(ad));
        b->setMinimumHeight(48);
        // Example: fourteen single buttons fill cells 0 to 13, so Button4 (width 2) meets sira 14
        // at column 2, where 2 + 2 exceeds 3; sira jumps to 15, Button4 takes row 5, columns 0 and
        // 1, and the close button still fits column 2.
        if (sira % 3 + genislik > 3)
            sira += 3 - sira % 3;
        izgara->addWidget(b, sira / 3, sira % 3, 1, genislik);
        sira += genislik;
        return b;
    };
    h1 = dugme("h1", QStringLiteral("Yedekleme İşlemleri"));
    jcbutton1 = dugme("jcbutton1", QStringLiteral("Şifreleme İşlemleri"));
    jcbutton4 = dugme("jcbutton4", QStringLiteral("Renkler ve Seçenekler"));
    jcbutton2 = dugme("jcbutton2", QStringLiteral("Genel Satış Raporları"));
    jcbutton8 = dugme("jcbutton8", QStringLiteral("Ürün Bazlı Raporlar"));
    jcbutton9 = dugme("jcbutton9", QStringLiteral("Kullanıcı Raporları"));
    jcbutton3 = dugme("jcbutton3", QStringLiteral("Ürün Stok İşlemleri"));
    jcbutton7 = dugme("jcbutton7", QStringLiteral("Kritik Stok Raporları"));
    jcbutton5 = dugme("jcbutton5", QStringLiteral("ÜRÜN FİYAT GÖRÜN"));
    jcbutton12 = dugme("jcbutton12", QStringLiteral("Fiş Tasarımı"));
    Button1 = dugme("Button1", QStringLiteral("Kasa Raporu"));
    Button2 = dugme("Button2", QStringLiteral("Nakit Satış Raporıları"));
    Button3 = dugme("Button3", QStringLiteral("Kayıt Dışı İşlem Raporları"));
    jcbutton11 = dugme("jcbutton11", QStringLiteral("Duyurular"));
    Button4 = dugme("Button4", QStringLiteral("Veri Tabanına Bakım Yap"), 2);
    jcbutton10 = dugme("jcbutton10", QStringLiteral("Kapat -Esc-"));
    // Only the close button gets a smaller font and the delivered interface colour as its
    // background.
    QFont kapat = jcbutton10->font();
    kapat.setPointSizeF(11.25);
    jcbutton10->setFont(kapat);
    jcbutton10->setBackColor(vbRengi(TeslimArayuzRengi));
    kapatRengiVer(jcbutton10, vbRengi(TeslimArayuzRengi));

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label14);
    duzen->addLayout(izgara);

    // Without a price-window opener the button is disabled and explained by the tooltip; its click
    // handler checks the opener again.
    if (!m_fiyatGorAc) {
        jcbutton5->setEnabled(false);
        jcbutton5->setToolTip(YokIpucu);
    }

    // Each window opened here is a local of its lambda, shown modally, and destroyed when the
    // lambda returns.
    connect(h1, &QAbstractButton::clicked, this, [this] {
        Yedek_Al_2012 pencere(this);
        Pencere::modalAc(&pencere);
    });
    connect(jcbutton1, &QAbstractButton::clicked, this, [this] {
        SuperAdminGiris pencere(this);
        Pencere::modalAc(&pencere);
    });
    connect(jcbutton4, &QAbstractButton::clicked, this, [this] {
        // kasaGorunumu is read at click time, so the steps modalAc assigns after construction
        // reach the appearance window.
        secenek_satis_ekran pencere(this, kasaGorunumu);
        Pencere::modalAc(&pencere);
    });
    // Both sales reports use one window and differ only in the table passed, Kayitlar or
    // Kayitdisi.
    connect(jcbutton2, &QAbstractButton::clicked, this,
            [this] { Satis_Rapor::modalAc(this, satisrapor::Tablo::Kayitlar, m_firma, m_kullanici); });
    connect(Button3, &QAbstractButton::clicked, this,
            [this] { Satis_Rapor::modalAc(this, satisrapor::Tablo::Kayitdisi, m_firma, m_kullanici); });
    connect(jcbutton3, &QAbstractButton::clicked, this, [this] {
        urunler pencere(this);
        pencere.setFirmaAdi(m_firmaAdi);
        Pencere::modalAc(&pencere);
    });
    // Only a user with the options right reaches the hub.
    connect(jcbutton7, &QAbstractButton::clicked, this,
            [this] { KritikStoklar::modalAc(this, m_firmaAdi, true); });
    connect(jcbutton5, &QAbstractButton::clicked, this, [this] {
        if (m_fiyatGorAc)
            m_fiyatGorAc(this);
    });
    connect(Button1, &QAbstractButton::clicked, this, [this] {
        // m_kullanici is set by modalAc before the hub runs, so the report receives the user given
        // there.
        kasaraporu pencere(m_kullanici, m_firmaAdi, this);
        Pencere::modalAc(&pencere);
    });
    connect(jcbutton9, &QAbstractButton::clicked, this, [this] {
        KasaRapor pencere(m_firmaAdi, this);
        pencere.kullanici = m_kullanici;
        Pencere::modalAc(&pencere);
    });
    connect(jcbutton8, &QAbstractButton::clicked, this, [this] {
        UrunBazliRapor pencere(m_firmaAdi, this);
        Pencere::modalAc(&pencere);
    });
    connect(Button2, &QAbstractButton::clicked, this, [this] {
        nakitraporfrm pencere(m_firmaAdi, this);
        Pencere::modalAc(&pencere);
    });
    connect(jcbutton11, &QAbstractButton::clicked, this, [this] {
        duyuru_haber pencere(this);
        Pencere::modalAc(&pencere);
    });
    connect(jcbutton12, &QAbstractButton::clicked, this, &secenekler::FisTasarimi);
    connect(Button4, &QAbstractButton::clicked, this, &secenekler::Bakim);
    // Close rejects the dialog; it is also registered as the hub's cancel button.
    connect(jcbutton10, &QAbstractButton::clicked, this, &QDialog::reject);
    setCancelButton(jcbutton10);

    // 5250 x 6150 twips.
    sabitCerceve(QSize(350, 410));

    // The connection must exist before RenkOku, which reads RENKLER through it.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    RenkOku();
}

secenekler::~secenekler() = default;

// Opens a hub knowing only the firm's name, so the reports receive a firm record holding that name
// alone.
void secenekler::modalAc(Pencere *parent, const QString &firmaAdi, PencereAcici fiyatGorAc,
                         const QString &kullanici, KasaGorunumu kasa)
{
    secenekler hub(firmaAdi, std::move(fiyatGorAc), parent);
    hub.setKullanici(kullanici);
    hub.kasaGorunumu = std::move(kasa);
    // With a parent, the parent's own modalAc runs the hub; without one, the platform does.
    if (parent)
        parent->modalAc(&hub);
    else
        platform::current().execModal(&hub);
}

// Opens a hub with a full firm record; setFirma replaces the name-only record the constructor
// built.
void secenekler::modalAc(Pencere *parent, const FirmaKaydi &firma, PencereAcici fiyatGorAc,
                         const QString &kullanici, KasaGorunumu kasa)
{
    secenekler hub(firma.firma_adimiz, std::move(fiyatGorAc), parent);
    hub.setFirma(firma);
    hub.setKullanici(kullanici);
    hub.kasaGorunumu = std::move(kasa);
    if (parent)
        parent->modalAc(&hub);
    else
        platform::current().execModal(&hub);
}

// Keeps the record and the name passed to the other windows in step.
void secenekler::setFirma(const FirmaKaydi &firma)
{
    m_firma = firma;
    m_firmaAdi = firma.firma_adimiz;
}

// Repaints only the hub; an unreadable colour row leaves the delivered colour in place.
void secenekler::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this});
}

void secenekler::FisTasarimi()
{
    // The designer runs on its own; the hub neither waits for it nor reads anything back.
    SablonTasarimcisiniAc(this, QStringLiteral("vel_satis.fr3"),
                          QStringLiteral("FİŞ TASARIM PROGRAMI BAŞLATILAMADI."));
}

// Compacts data.pvx in the program folder with the configured password; only success is reported
// here, with any note the compaction returns appended after a blank line.
void secenekler::Bakim()
{
    QString not_;
    if (VeriTabaniniSikistir(programPath(QStringLiteral("data.pvx")), settings::databasePassword(), this,
                             &not_))
        platform::box(this,
                      QStringLiteral("BAKIM İŞLEMİ TAMAMLANMIŞTIR.") +
                          (not_.isEmpty() ? QString() : QStringLiteral("\n\n") + not_),
                      QStringLiteral("İŞLEM TAMAM"), platform::Icon::Information);
}
