/*
 * Debtor and creditor window. The constructor builds a thirteen-column list, two figure tiles and
 * six buttons, then opens the program database, leaving the list empty. Option1 and Option2 both
 * go through yukle, which reads BakiyeListesiOku in the chosen direction as of today's date and
 * fills the model; every row carries the same state text and icon. The count and total are shown
 * only when the read succeeded. DokumAl takes its heading from whichever option is down and prints
 * the ticked rows with the two label texts.
 */
#include "customers/musteriborclualacakli.h"

#include "common/renksayisi.h"
#include "customers/dokum.h"
#include "customers/musterimodeli.h"
#include "customers/raporlar.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/rakamkarosu.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

using namespace musteriler;

namespace {

// White on the figure's colour, or black where white would not read.
QWidget *degerKutusu(const QString &baslik, QLabel *deger, const QColor &zemin, double punto, QWidget *ust)
{
    // The title strip is the same on every tile; only the value's background and point size vary
    // between the two tiles.
    return rakamKarosu(baslik, deger,
                       {.baslikZemini = UyariKirmizisi,
                        .baslikYazisi = QStringLiteral("bold 12pt 'Tahoma'"),
                        .degerZemini = zemin,
                        .punto = punto,
                        .enAzGenislik = 180},
                       ust);
}

} // namespace

musteriborclualacakli::musteriborclualacakli(const QString &firmaAdi, QWidget *parent)
    : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("musteriborclualacakli"));
    setWindowTitle(QStringLiteral("TÜM BORÇLULAR VE ALACAKLILAR RAPORU"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // Index 11 is the balance and 12 the state; DokumAl's column list depends on this order.
    model = new SatirModeli({QStringLiteral("Müşteri Kodu"), QStringLiteral("Grup Kodu"),
                             QStringLiteral("Adı Soyadı"), QStringLiteral("Ev Telefonu"),
                             QStringLiteral("İş Telefonu"), QStringLiteral("Cep Telefonu"),
                             QStringLiteral("E-Posta"), QStringLiteral("Şirket Adı"),
                             QStringLiteral("Vergi Dairesi"), QStringLiteral("Vergi No"),
                             QStringLiteral("Adres"), QStringLiteral("Son Bakiye"), QStringLiteral("Durumu")},
                            this);
    ListView1 = satirListesi(QStringLiteral("ListView1"), model, this);

    // "0,00" and "00" are only placeholders until a list is loaded; after a failed read both
    // become empty.
    toplamtutarlbl = adli(new QLabel(QStringLiteral("0,00"), this), QStringLiteral("toplamtutarlbl"));
    csayi = adli(new QLabel(QStringLiteral("00"), this), QStringLiteral("csayi"));
    auto dugme = [this](const char *ad, const QString &yazi) { return pencereDugmesi(ad, yazi, this, 32); };
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç"));
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak"));
    Button2 = dugme("Button2", QStringLiteral("Döküm &Al"));
    Option1 = dugme("Option1", QStringLiteral("Tüm Borçlular"));
    Option2 = dugme("Option2", QStringLiteral("Tüm Alacaklılar"));
    Button8 = dugme("Button8", QStringLiteral("Ka&pat -ESC-"));
    // Drawn as push buttons that stay down when chosen.
    auto *secenek = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so at most one of the two stays down. DokumAl relies
    // on that to choose its heading.
    for (Dugme *d : {Option1, Option2}) {
        d->setCheckable(true);
        secenek->addButton(d);
    }

    auto *alt = new QHBoxLayout;
    alt->addWidget(degerKutusu(QStringLiteral("TOPLAM TUTAR"), toplamtutarlbl, QColor(0, 128, 0), 36, this));
    alt->addWidget(degerKutusu(QStringLiteral("İşlem Sayısı"), csayi, QColor(0, 128, 128), 24, this));
    auto *sutun1 = new QVBoxLayout;
    for (Dugme *d : {tumunusec, tumunubirak, Button2})
        sutun1->addWidget(d);
    auto *sutun2 = new QVBoxLayout;
    for (Dugme *d : {Option1, Option2, Button8})
        sutun2->addWidget(d);
    alt->addLayout(sutun1);
    alt->addLayout(sutun2);
    alt->addStretch(1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(ListView1, 1);
    duzen->addLayout(alt);

    setCancelButton(Button8);
    connect(Option1, &QAbstractButton::clicked, this, &musteriborclualacakli::BorcluCariYukle);
    connect(Option2, &QAbstractButton::clicked, this, &musteriborclualacakli::AlacakliCariYukle);
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { model->tumunuIsaretle(true); });
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { model->tumunuIsaretle(false); });
    connect(Button2, &QAbstractButton::clicked, this, &musteriborclualacakli::DokumAl);
    connect(Button8, &QAbstractButton::clicked, this, &QDialog::reject);

    // The connection is opened here, before any list is read; nothing is loaded until a button is
    // pressed.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    resize(1100, 650);
    // resize sets the size used when the window is restored from maximized.
    setWindowState(Qt::WindowMaximized);
}

musteriborclualacakli::~musteriborclualacakli() = default;

void musteriborclualacakli::BorcluCariYukle()
{
    // Setting the check here keeps the heading of DokumAl in step even when this slot is called
    // without a click.
    Option1->setChecked(true);
    yukle(true);
}

void musteriborclualacakli::AlacakliCariYukle()
{
    Option2->setChecked(true);
    yukle(false);
}

void musteriborclualacakli::yukle(bool borclular)
{
    // The balances are taken as of today's date from platform::now, so the list changes as dated
    // movements come due.
    const BakiyeListesi liste = BakiyeListesiOku(
        *VeriBaglanti1, borclular ? BakiyeYonu::Borclular : BakiyeYonu::Alacaklilar, platform::now().date());
    // Because the list holds one direction only, the state and its icon are worked out once for
    // all rows.
    const Durum durum = borclular ? Durum::Borclu : Durum::Alacakli;
    const QIcon simge = MusteriModeli::durumSimgesi(durum);
    QVector<SatirModeli::Satir> satirlar;
    satirlar.reserve(liste.satirlar.size());
    for (const BakiyeSatiri &b : liste.satirlar) {
        const Musteri &m = b.musteri;
        SatirModeli::Satir s;
        s.anahtar = m.otokod_cari;
        // The balance cell comes from the computed b.bakiye, not from the stored sonbakiye text in
        // m.
        s.hucreler = QStringList{m.cari_kodu,      m.grup_kodu, m.adisoyadi,       m.ev_tel,
                                 m.is_tel,         m.cep_tel,   m.eposta,          m.sirket,
                                 m.vdaire,         m.vno,       tekSatir(m.adres), b.bakiye.toMoneyText(),
                                 durumMetni(durum)};
        s.simge = simge;
        satirlar.append(std::move(s));
    }
    model->yukle(std::move(satirlar));
    listeyiSigdir(ListView1);
    // A list that could not be read shows no count or total: nobody is no debtor.
    const bool okundu = liste.hata.isEmpty();
    csayi->setText(okundu ? QString::number(model->rowCount()) : QString());
    toplamtutarlbl->setText(okundu ? liste.toplam.toMoneyText() : QString());
    // The rows are loaded before this check, so a failed read still shows whatever rows liste
    // carries; the box appends the reason from liste.hata.
    if (!okundu)
        platform::box(this,
                      (borclular ? QStringLiteral("BORÇLU LİSTESİ OKUNAMADI.\n")
                                 : QStringLiteral("ALACAKLI LİSTESİ OKUNAMADI.\n")) +
                          liste.hata,
                      QStringLiteral("UYARI"), platform::Icon::Critical);
}

void musteriborclualacakli::DokumAl()
{
    // Only "Tüm Alacaklılar" being down gives the creditor heading; before any load, or after the
    // debtor list, the heading is "TÜM BORÇLULAR".
    const QString baslik =
        Option2->isChecked() ? QStringLiteral("TÜM ALACAKLILAR") : QStringLiteral("TÜM BORÇLULAR");
    // The indices pick 0 code, 2 name, 1 group, 5 mobile phone, 11 balance and 12 state.
    isaretlileriYazdir(this, QStringLiteral("musteri_bakiye.fr3"), *model, {0, 2, 1, 5, 11, 12},
                       {{QStringLiteral("Memo8"), m_firmaAdi},
                        {QStringLiteral("Memo9"), baslik},
                        {QStringLiteral("Memo44"), toplamtutarlbl->text()},
                        {QStringLiteral("Memo47"), csayi->text()}});
}
