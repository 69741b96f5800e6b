/*
 * Customer account card: an entry strip for one sale or purchase line, the customer's movements
 * for a date range, a totals bar and an identity panel floating over the list. The opener points
 * the card at a customer through musteriyiYaz. The hidden cariotokodlbl then carries the key that
 * every read and write passes as cariOtokod. Onay checks the strip and adds a movement, or
 * rewrites the one DatayiBul loaded when hangiislemlbl reads "DUZENLE". It then clears the strip
 * and reloads list and totals through MusteriKartYukle. Every step shares the connection made by
 * baglan, and closing through done stores the shown balance once.
 */
#include "customers/musterikarti.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "chooser/urunseciniz.h"
#include "common/renksayisi.h"
#include "customers/hesap.h"
#include "customers/musterinotlarfrm.h"
#include "customers/musteritahsilatfrm.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/rakamkarosu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

using namespace musteriler;

namespace {

// The default start of the listed range (see varsayilanAralik), early enough that a fresh card
// lists everything up to today.
const QDate IlkGun(2000, 1, 1);

// A figure of the totals bar: a red caption over a large number in a frame of the colour.
QWidget *toplamKutusu(const QString &baslik, const QColor &cerceve, QLabel *deger, QWidget *ust)
{
    return rakamKarosu(baslik, deger,
                       {.baslikZemini = UyariKirmizisi,
                        .cerceve = cerceve,
                        .degerZemini = Qt::white,
                        .buyutme = 1.8,
                        .enAzGenislik = 170},
                       ust);
}

// Colour of a list row by movement type; any other type gets a default-constructed, invalid
// QColor.
QColor turRengi(const QString &tip)
{
    if (tip == SatisIslemi)
        return Qt::black;
    if (tip == AlisIslemi)
        return QColor(0, 0, 255);
    if (tip == TahsilatAl)
        return UyariKirmizisi;
    return {};
}

} // namespace

musterikarti::musterikarti(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("musterikarti"));
    setWindowTitle(QStringLiteral("MÜŞTERİ HESAP KARTI"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // Every text box built here selects its text on focus and takes a yellow focus colour.
    auto kutu = [this](const char *ad, QWidget *ust) {
        auto *k = adli(new MetinKutusu(ust), QString::fromLatin1(ad));
        k->setSelectOnFocus(true);
        k->setFocusColor(QColor(255, 255, 0));
        return k;
    };
    auto dugme = [](const char *ad, const QString &yazi, QWidget *ust) {
        return pencereDugmesi(ad, yazi, ust, 36);
    };

    // The entry strip.
    auto *serit = new QFrame(this);
    islemtipicmb = adli(new QComboBox(serit), QStringLiteral("islemtipicmb"));
    islemtipicmb->addItems({SatisIslemi, AlisIslemi});
    urunkodutxt = kutu("urunkodutxt", serit);
    Button13 = dugme("Button13", QStringLiteral("..."), serit);
    Button13->setToolTip(QStringLiteral("KAYITLI ÜRÜNLERDEN SEÇ"));
    // Enter and Tab go from the code on to the name.
    Button13->setFocusPolicy(Qt::ClickFocus);
    Button13->setFixedWidth(36);
    urunaditxt = kutu("urunaditxt", serit);
    birimicmb = adli(new QComboBox(serit), QStringLiteral("birimicmb"));
    birimicmb->addItems({QStringLiteral("ADET"), QStringLiteral("GR"), QStringLiteral("KG"),
                         QStringLiteral("KOLI"), QStringLiteral("LITRE"), QStringLiteral("m²"),
                         QStringLiteral("m³"), QStringLiteral("PAKET")});
    miktartxt = kutu("miktartxt", serit);
    miktartxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    fiyattxt = kutu("fiyattxt", serit);
    fiyattxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    // Seven characters each, as the product card's prices: their product stays within the range
    // of an amount, so what is typed is never refused as too large. A barcode scanned into one of
    // them is refused, never cut to a quantity or a price of its first digits (its product goes
    // into the product code box).
    const auto baglanti = [this] { return VeriBaglanti1.get(); };
    const QString okutun = QStringLiteral("ÜRÜNÜ ÜRÜN KODU KUTUSUNA OKUTUN.");
    // baglanti hands over the pointer when it is called, not now: VeriBaglanti1 is created only by
    // baglan() near the end of this constructor, and baglan may replace it later if the connection
    // dropped.
    for (const auto &[k, ad] :
         {std::pair{miktartxt, QStringLiteral("MİKTAR")}, std::pair{fiyattxt, QStringLiteral("FİYAT")}})
        urunKoduylaKoru(k, {ad, 7, true, {}, okutun}, QStringLiteral("&Onayla"), baglanti);
    tutartxt = kutu("tutartxt", serit);
    tutartxt->setReadOnly(true);
    // Room for the largest amount the quantity and price boxes give; a larger one (stored by another
    // program) is drawn smaller, never shown without its first digits.
    tutartxt->setShrinkToFit(true);
    tutartxt->setMinimumWidth(tutartxt->widthForText(QStringLiteral("99.999.980.000.001,00")));
    // Given no date here; the load step below sets it to today.
    DTPicker1 = tarihKutusu(QStringLiteral("DTPicker1"), QDate(), serit);
    aciklamatxt = adli(new CokSatirliKutu(serit), QStringLiteral("aciklamatxt"));
    aciklamatxt->setTabChangesFocus(true);
    aciklamatxt->setMaximumHeight(60);
    // Hidden: holds the purchase price of the product found by code, which kutulardan stores with
    // the line.
    alisfiyattxt = kutu("alisfiyattxt", serit);
    alisfiyattxt->hide();
    // Hidden mode flag read by Onay: DatayiBul sets "DUZENLE", and duzenlemeBitti sets it back to
    // "KAYIT".
    hangiislemlbl = adli(new QLabel(QStringLiteral("KAYIT"), serit), QStringLiteral("hangiislemlbl"));
    hangiislemlbl->hide();
    Button1 = dugme("Button1", QStringLiteral("&Onayla"), serit);
    Button4 = dugme("Button4", QStringLiteral("&Düzenle"), serit);
    Button5 = dugme("Button5", QStringLiteral("&İptal"), serit);
    Button3 = dugme("Button3", QStringLiteral("&Tahsilat"), serit);

    auto *sg = new QGridLayout(serit);
    const QStringList etiketler{
        QStringLiteral("İşlem Tipi"), QStringLiteral("Ürün Kodu"), QString(),
        QStringLiteral("Ürün Adı"),   QStringLiteral("Birimi"),    QStringLiteral("Miktar"),
        QStringLiteral("Fiyat"),      QStringLiteral("Tutar"),     QStringLiteral("İşlem Tarihi")};
    QList<QWidget *> alanlar{islemtipicmb, urunkodutxt, Button13, urunaditxt, birimicmb,
                             miktartxt,    fiyattxt,    tutartxt, DTPicker1};
    // Labels and widgets are paired by index, so etiketler and alanlar must keep the same length
    // and order; the empty label stands over the "..." button.
    for (int i = 0; i < alanlar.size(); ++i) {
        sg->addWidget(new QLabel(etiketler[i], serit), 0, i);
        sg->addWidget(alanlar[i], 1, i);
    }
    // The extra width goes to the name column (3) and the code column (1) in a 3:2 ratio.
    sg->setColumnStretch(3, 3);
    sg->setColumnStretch(1, 2);
    sg->addWidget(new QLabel(QStringLiteral("Açıklama"), serit), 2, 0);
    sg->addWidget(aciklamatxt, 2, 1, 1, 5);
    auto *seritDugmeleri = new QHBoxLayout;
    for (Dugme *d : {Button1, Button4, Button5, Button3})
        seritDugmeleri->addWidget(d);
    sg->addLayout(seritDugmeleri, 2, 6, 1, 3);

    // The list.
    model = new SatirModeli({QStringLiteral("İşlem tipi"), QStringLiteral("Ürün Kodu"),
                             QStringLiteral("Ürün Adı"), QStringLiteral("Birimi"), QStringLiteral("Miktar"),
                             QStringLiteral("Birim Fiyat"), QStringLiteral("Tutar"),
                             QStringLiteral("İşlem Tarihi"), QStringLiteral("Açıklama"),
                             QStringLiteral("Alış Fiyatı")},
                            this);
    // Indexes into the ten headers above (unit price, amount, purchase price); they must follow
    // any change in the header order.
    model->setTutarSutunlari({5, 6, 9});
    ListView1 = satirListesi(QStringLiteral("ListView1"), model, this);

    // The button bar.
    auto *cubuk = new QFrame(this);
    // The two ends of the listed range read by MusteriKartYukle; Form_Activate puts them back to
    // IlkGun and today.
    DTPicker2 = tarihKutusu(QStringLiteral("DTPicker2"), IlkGun, cubuk);
    DTPicker3 = tarihKutusu(QStringLiteral("DTPicker3"), QDate(), cubuk);
    Button6 = dugme("Button6", QStringLiteral("&Listele"), cubuk);
    Button2 = dugme("Button2", QStringLiteral("Döküm &Al"), cubuk);
    Button2->setEnabled(false);
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç"), cubuk);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak"), cubuk);
    Button7 = dugme("Button7", QStringLiteral("&Müşteri Bilgileri"), cubuk);
    Button9 = dugme("Button9", QStringLiteral("Müşteri &Notları"), cubuk);
    hatirlatmalbl = adli(new QLabel(cubuk), QStringLiteral("hatirlatmalbl"));
    hatirlatmalbl->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(UyariKirmizisi.name()));
    hatirlatmalbl->hide();
    Button8 = dugme("Button8", QStringLiteral("Ka&pat -ESC-"), cubuk);
    auto *cd = new QHBoxLayout(cubuk);
    auto *tarihler = new QVBoxLayout;
    tarihler->addWidget(DTPicker2);
    tarihler->addWidget(DTPicker3);
    cd->addLayout(tarihler);
    for (Dugme *d : {Button6, Button2, tumunusec, tumunubirak, Button7, Button9})
        cd->addWidget(d);
    cd->addWidget(hatirlatmalbl);
    cd->addStretch(1);
    cd->addWidget(Button8);

    // The totals bar.
    auto *toplamlar = new QFrame(this);
    sonbakiyesilbl =
        adli(new QLabel(QStringLiteral("9,999,99"), toplamlar), QStringLiteral("sonbakiyesilbl"));
    satistoplamlbl =
        adli(new QLabel(QStringLiteral("9,999,99"), toplamlar), QStringLiteral("satistoplamlbl"));
    alistoplamlbl = adli(new QLabel(QStringLiteral("9,999,99"), toplamlar), QStringLiteral("alistoplamlbl"));
    tahsilattoplamlbl =
        adli(new QLabel(QStringLiteral("9,999,99"), toplamlar), QStringLiteral("tahsilattoplamlbl"));
    borctoplamlbl = adli(new QLabel(QStringLiteral("9,999,99"), toplamlar), QStringLiteral("borctoplamlbl"));
    auto *td = new QHBoxLayout(toplamlar);
    td->addWidget(toplamKutusu(QStringLiteral("BAKİYESİ"), QColor(0, 128, 0), sonbakiyesilbl, toplamlar));
    td->addWidget(toplamKutusu(QStringLiteral("Satış Toplamı"), Qt::black, satistoplamlbl, toplamlar));
    td->addWidget(toplamKutusu(QStringLiteral("Alış Toplamı"), QColor(0, 0, 128), alistoplamlbl, toplamlar));
    td->addWidget(
        toplamKutusu(QStringLiteral("Tahsilat Toplamı"), QColor(0, 128, 128), tahsilattoplamlbl, toplamlar));
    td->addWidget(
        toplamKutusu(QStringLiteral("Borç Toplamı"), QColor(0, 128, 128), borctoplamlbl, toplamlar));
    // The caption names the card alone; the customer stands here, in the room the totals leave.
    musteriadilbl = adli(new QLabel(toplamlar), QStringLiteral("musteriadilbl"));
    musteriadilbl->setTextFormat(Qt::PlainText);
    musteriadilbl->setWordWrap(true);
    musteriadilbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont adYazisi = musteriadilbl->font();
    adYazisi.setPointSizeF(adYazisi.pointSizeF() * 1.4);
    adYazisi.setBold(true);
    musteriadilbl->setFont(adYazisi);
    td->addWidget(musteriadilbl, 1);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(serit);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(cubuk);
    duzen->addWidget(toplamlar);

    // The identity panel, floating over the list.
    Picture4 = adli(new QFrame(this), QStringLiteral("Picture4"));
    Picture4->setFrameShape(QFrame::Box);
    Picture4->setAutoFillBackground(true);
    // Hidden carrier of the customer key as text, read by cariOtokod and kimlik; until
    // musteriyiYaz runs it holds only its caption.
    cariotokodlbl =
        adli(new QLabel(QStringLiteral("Cari OtoKodu"), Picture4), QStringLiteral("cariotokodlbl"));
    cariotokodlbl->hide();
    auto *pd = new QGridLayout(Picture4);
    auto *baslik = new QLabel(QStringLiteral("Müşteri Kimlik Bilgileri"), Picture4);
    baslik->setStyleSheet(
        QStringLiteral("background: rgb(0, 84, 166); color: white; font-weight: bold; padding: 4px;"));
    Image1 = adli(new Dugme(QStringLiteral("X"), Picture4), QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Menüyü Gizle"));
    Image1->setAutoDefault(false);
    pd->addWidget(baslik, 0, 0, 1, 1);
    pd->addWidget(Image1, 0, 1);
    mkodutxt = kutu("mkodutxt", Picture4);
    mkodutxt->setText(QStringLiteral("00"));
    pd->addWidget(mkodutxt, 1, 0, 1, 2);
    // kimlikKutusu takes satir by reference and uses two rows per box, the label and then the box;
    // the address label and box continue from where it stops.
    int satir = 2;
    auto kimlikKutusu = [&](const char *ad, const QString &etiket) {
        auto *k = kutu(ad, Picture4);
        k->setReadOnly(true);
        pd->addWidget(new QLabel(etiket, Picture4), satir++, 0, 1, 2);
        pd->addWidget(k, satir++, 0, 1, 2);
        return k;
    };
    mkodutxt->setReadOnly(true);
    grupkodutxt = kimlikKutusu("grupkodutxt", QStringLiteral("GRUP KODU"));
    adisoyaditxt = kimlikKutusu("adisoyaditxt", QStringLiteral("ADI SOYADI"));
    evteltxt = kimlikKutusu("evteltxt", QStringLiteral("EV TELEFONU"));
    isteltxt = kimlikKutusu("isteltxt", QStringLiteral("İŞ TELEFONU"));
    cepteltxt = kimlikKutusu("cepteltxt", QStringLiteral("CEP TELEFONU"));
    epostatxt = kimlikKutusu("epostatxt", QStringLiteral("E-POSTA ADRESİ"));
    sirkettxt = kimlikKutusu("sirkettxt", QStringLiteral("ŞİRKET ADI (Fatura)"));
    vdairetxt = kimlikKutusu("vdairetxt", QStringLiteral("VERGİ DAİRESİ (Fatura)"));
    vnotxt = kimlikKutusu("vnotxt", QStringLiteral("VERGİ NO (Fatura)"));
    adrestxt = adli(new CokSatirliKutu(Picture4), QStringLiteral("adrestxt"));
    adrestxt->setReadOnly(true);
    adrestxt->setMaximumHeight(70);
    pd->addWidget(new QLabel(QStringLiteral("ADRESİ"), Picture4), satir++, 0, 1, 2);
    pd->addWidget(adrestxt, satir++, 0, 1, 2);
    // At least 360 pixels wide, taller only as its contents need.
    Picture4->resize(Picture4->sizeHint().expandedTo(QSize(360, 0)));
    Picture4->hide();

    setCancelButton(Button8);
    connect(Button1, &QAbstractButton::clicked, this, &musterikarti::Onay);
    connect(Button4, &QAbstractButton::clicked, this, &musterikarti::Duzenle);
    connect(Button5, &QAbstractButton::clicked, this, &musterikarti::Sil);
    connect(Button13, &QAbstractButton::clicked, this, &musterikarti::UrunSec);
    connect(Button3, &QAbstractButton::clicked, this, &musterikarti::Tahsilat);
    connect(Button9, &QAbstractButton::clicked, this, &musterikarti::Notlar);
    connect(Button6, &QAbstractButton::clicked, this, &musterikarti::MusteriKartYukle);
    connect(Button8, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { model->tumunuIsaretle(true); });
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { model->tumunuIsaretle(false); });
    // Centred before it is shown, so it opens in the middle even if the window changed size while
    // it was hidden.
    connect(Button7, &QAbstractButton::clicked, this, [this] {
        kimlikPaneliniOrtala();
        Picture4->show();
        Picture4->raise();
    });
    connect(Image1, &QAbstractButton::clicked, Picture4, &QWidget::hide);
    // The amount is recomputed on every change of quantity or price, including the ones made in
    // code by DatayiBul, KodaGoreUrunuBul and KutuTemizle.
    connect(miktartxt, &QLineEdit::textChanged, this, &musterikarti::HESAPLA);
    connect(fiyattxt, &QLineEdit::textChanged, this, &musterikarti::HESAPLA);
    // eventFilter watches this box for focus leaving it, which runs the product lookup.
    urunkodutxt->installEventFilter(this);

    // The load step.
    baglan();
    DTPicker1->setDate(platform::now().date());
    varsayilanAralik();
    islemtipicmb->setCurrentText(SatisIslemi);
    birimicmb->setCurrentText(QStringLiteral("ADET"));
    miktartxt->setText(QStringLiteral("1"));
    fiyattxt->setText(QStringLiteral("0,00"));
    tutartxt->setText(QStringLiteral("0,00"));
    alisfiyattxt->setText(QStringLiteral("0,00"));

    // This size is the one restored when the window leaves the maximized state.
    resize(1100, 700);
    setWindowState(Qt::WindowMaximized);
}

musterikarti::~musterikarti() = default;

// Writes the identity panel and the key label only; the list is read when Form_Activate or
// MusteriKartYukle runs next.
void musterikarti::musteriyiYaz(const Musteri &m)
{
    cariotokodlbl->setText(QString::number(m.otokod_cari));
    mkodutxt->setText(m.cari_kodu);
    grupkodutxt->setText(m.grup_kodu);
    adisoyaditxt->setText(m.adisoyadi);
    evteltxt->setText(m.ev_tel);
    isteltxt->setText(m.is_tel);
    cepteltxt->setText(m.cep_tel);
    epostatxt->setText(m.eposta);
    sirkettxt->setText(m.sirket);
    vdairetxt->setText(m.vdaire);
    vnotxt->setText(m.vno);
    adrestxt->setPlainText(m.adres);
    musteriadilbl->setText(m.adisoyadi);
}

// Rebuilds the customer from the panel's boxes so that HareketEkle gets the identity as shown; a
// key label that is not a number gives 0 through toLongLong.
Musteri musterikarti::kimlik() const
{
    Musteri m;
    m.otokod_cari = cariotokodlbl->text().toLongLong();
    m.cari_kodu = mkodutxt->text();
    m.grup_kodu = grupkodutxt->text();
    m.adisoyadi = adisoyaditxt->text();
    m.ev_tel = evteltxt->text();
    m.is_tel = isteltxt->text();
    m.cep_tel = cepteltxt->text();
    m.eposta = epostatxt->text();
    m.sirket = sirkettxt->text();
    m.vdaire = vdairetxt->text();
    m.vno = vnotxt->text();
    m.adres = adrestxt->toPlainText();
    return m;
}

QString musterikarti::cariOtokod() const
{
    return cariotokodlbl->text();
}

void musterikarti::baglan()
{
    // One connection for the card's life: opening the encrypted file again at every activation
    // would cost more than the whole list.
    if (VeriBaglanti1 && VeriBaglanti1->bagli())
        return;
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
}

void musterikarti::varsayilanAralik()
{
    DTPicker2->setDate(IlkGun);
    DTPicker3->setDate(platform::now().date());
}

// Each activation connects again if needed, puts the range back to its default (a range the user
// picked is lost) and reloads.
void musterikarti::Form_Activate()
{
    baglan();
    varsayilanAralik();
    MusteriKartYukle();
}

void musterikarti::MusteriKartYukle()
{
    // Reads only the movements between the two pickers; each row keeps h.otokod as its key, which
    // DatayiBul and Sil read back through model->satir.
    const QVector<Hareket> hareketler =
        KartHareketleri(*VeriBaglanti1, cariOtokod(), DTPicker2->date(), DTPicker3->date());
    QVector<SatirModeli::Satir> satirlar;
    satirlar.reserve(hareketler.size());
    for (const Hareket &h : hareketler) {
        SatirModeli::Satir s;
        s.anahtar = h.otokod;
        s.hucreler = QStringList{
            h.islemtipi,   h.urunkodu,           h.urunadi,   h.birimi, h.miktar, h.fiyat, h.tutar,
            h.islemtarihi, tekSatir(h.aciklama), h.alisfiyati};
        s.renk = turRengi(h.islemtipi);
        s.renkliSutun = 9;
        satirlar.append(std::move(s));
    }
    model->yukle(std::move(satirlar));
    // These four totals come from the listed movements alone, so they follow the chosen range,
    // unlike the balance below.
    const Toplamlar t = toplamlar(hareketler);
    satistoplamlbl->setText(t.satis.toMoneyText());
    alistoplamlbl->setText(t.alis.toMoneyText());
    tahsilattoplamlbl->setText(t.tahsilat.toMoneyText());
    borctoplamlbl->setText(t.borc.toMoneyText());
    // The balance is the customer's as of today, whatever range the list shows: every movement
    // dated up to today, none dated after it.
    const auto bakiye = GunSonuBakiyesi(*VeriBaglanti1, cariOtokod(), platform::now().date());
    // "?" marks a balance that could not be read; SonbakiyeYaz refuses to store it because
    // Decimal::parse fails on it.
    sonbakiyesilbl->setText(bakiye ? bakiye->toMoneyText() : QStringLiteral("?"));
    listeyiSigdir(ListView1);
    // The first row becomes current, so Düzenle and İptal act on it without a click.
    if (model->rowCount() > 0)
        ListView1->setCurrentIndex(model->index(0, 0));

    // Reminders counted as of today; the label is shown only when there is at least one.
    const int hatirlatma = GelenHatirlatmalar(*VeriBaglanti1, cariOtokod(), platform::now().date());
    hatirlatmalbl->setText(QStringLiteral("%1 HATIRLATMA").arg(hatirlatma));
    hatirlatmalbl->setVisible(hatirlatma > 0);
}

// The line's date is not read here: Onayla and duzenle set islemtarihi on the result, which first
// passes through saklanacakSatir.
Hareket musterikarti::kutulardan() const
{
    Hareket h;
    h.islemtipi = islemtipicmb->currentText();
    h.urunkodu = urunkodutxt->text();
    h.urunadi = urunaditxt->text();
    h.birimi = birimicmb->currentText();
    h.miktar = miktartxt->text();
    h.fiyat = fiyattxt->text();
    h.alisfiyati = alisfiyattxt->text();
    h.tutar = tutartxt->text();
    h.aciklama = aciklamatxt->toPlainText();
    return saklanacakSatir(h);
}

void musterikarti::Onay()
{
    // Clicked with the keyboard while the code box still has the focus: the lookup first, as
    // leaving the box would have run it.
    if (urunkodutxt->hasFocus() && !urunkodutxt->text().isEmpty())
        KodaGoreUrunuBul();
    // A problem found by SatirDenetimi is shown and nothing is stored or cleared.
    if (const Denetim d = SatirDenetimi(islemtipicmb->currentText(), urunkodutxt->text(), urunaditxt->text(),
                                        birimicmb->currentText(), miktartxt->text(), fiyattxt->text())) {
        uyariGoster(this, *d);
        return;
    }
    // The strip is cleared, the list reloaded and edit mode ended even when the user answered No
    // or the store failed, since duzenle reports neither.
    if (hangiislemlbl->text() == QLatin1String("DUZENLE")) {
        duzenle();
        KutuTemizle();
        MusteriKartYukle();
        duzenlemeBitti();
        return;
    }
    // The same holds for an add: a No still empties the strip.
    Onayla();
    KutuTemizle();
    MusteriKartYukle();
}

void musterikarti::Onayla()
{
    if (!platform::ask(this, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?"), QStringLiteral("DİKKAT!")))
        return;
    Hareket h = kutulardan();
    // The picked day with the current time of day.
    h.islemtarihi = islemTarihiMetni(DTPicker1->date(), platform::now().time());
    QString neden;
    if (!HareketEkle(*VeriBaglanti1, h, cariOtokod(), kimlik(), &neden))
        kayitHatasiGoster(this, neden);
}

void musterikarti::duzenle()
{
    if (!platform::ask(this, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?"), QStringLiteral("DİKKAT!")))
        return;
    Hareket h = kutulardan();
    // The line keeps its time of day; a line stored with the day alone stays so.
    h.islemtarihi = m_duzenlenenSaat.isValid() ? islemTarihiMetni(DTPicker1->date(), m_duzenlenenSaat)
                                               : DTPicker1->date().toString(QStringLiteral("dd.MM.yyyy"));
    QString neden;
    if (!HareketDuzenle(*VeriBaglanti1, m_duzenlenen, h, &neden))
        kayitHatasiGoster(this, neden);
}

// Clears the edited key and time and enables again the three buttons DatayiBul disabled; every
// edit ends here through Onay.
void musterikarti::duzenlemeBitti()
{
    m_duzenlenen = 0;
    m_duzenlenenSaat = QTime();
    hangiislemlbl->setText(QStringLiteral("KAYIT"));
    for (Dugme *d : {Button3, Button4, Button5})
        d->setEnabled(true);
}

// The type and unit are kept for the next line; the quantity goes back to 1 and the amount box is
// emptied after HESAPLA has run on the new quantity and price.
void musterikarti::KutuTemizle()
{
    urunkodutxt->clear();
    urunaditxt->clear();
    alisfiyattxt->clear();
    miktartxt->setText(QStringLiteral("1"));
    fiyattxt->clear();
    tutartxt->clear();
    aciklamatxt->clear();
    DTPicker1->setDate(platform::now().date());
    islemtipicmb->setFocus();
}

void musterikarti::HESAPLA()
{
    tutartxt->setText(musteriler::satirTutari(miktartxt->text(), fiyattxt->text()));
}

// m_bakiliyor stops a nested run: a message box shown here can take the focus from the code box,
// whose focus-out would call this again.
void musterikarti::KodaGoreUrunuBul()
{
    if (m_bakiliyor)
        return;
    m_bakiliyor = true;
    const QString kod = urunkodutxt->text();
    if (kod.isEmpty()) {
        platform::box(this, QStringLiteral("LÜTFEN ÜRÜN KODU YAZIN VEYA ÜRÜN SEÇİN"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        // Focus goes to "..." so the next step is to choose a product.
        Button13->setFocus();
    } else if (const auto urun = musteriler::KodaGoreUrunuBul(*VeriBaglanti1, kod)) {
        // A found product rewrites the code box with its stored barkod, and the price follows the
        // line type: the purchase price for AlisIslemi, the sale price otherwise.
        urunkodutxt->setText(urun->barkod);
        urunaditxt->setText(urun->uruncinsi);
        fiyattxt->setText(islemtipicmb->currentText() == AlisIslemi ? urun->alfiyat : urun->satfiyat);
        alisfiyattxt->setText(urun->alfiyat);
    } else {
        // No product of that code: name and price are the user's, and the line costs nothing to
        // buy, as on a card just opened; no purchase price of an earlier product stays behind.
        alisfiyattxt->setText(QStringLiteral("0,00"));
    }
    m_bakiliyor = false;
}

bool musterikarti::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == urunkodutxt && event->type() == QEvent::FocusOut) {
        // Only a real move to another control of the card looks up: not a box or another window
        // taking the focus. A click on "..." with the box still empty asks nothing: that is the
        // way to choose the product.
        const auto neden = static_cast<QFocusEvent *>(event)->reason();
        const bool gercek = neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason ||
                            neden == Qt::MouseFocusReason || neden == Qt::OtherFocusReason ||
                            neden == Qt::ShortcutFocusReason;
        QWidget *yeni = focusWidget();
        const bool seciyor =
            yeni == Button13 && neden == Qt::MouseFocusReason && urunkodutxt->text().isEmpty();
        if (gercek && isActiveWindow() && yeni != urunkodutxt && !seciyor)
            KodaGoreUrunuBul();
    }
    // The event is never consumed here; the lookup runs alongside the normal handling.
    return Pencere::eventFilter(watched, event);
}

void musterikarti::Duzenle()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    const int satir = seciliSatir(ListView1);
    // Only the types duzenlenebilir accepts (judged by the type column) can be loaded into the
    // strip.
    if (!duzenlenebilir(model->hucre(satir, 0))) {
        platform::box(this, QStringLiteral("Düzeltme işlemi ALIŞ VE SATIŞ İŞLEMİ için yapılabilir."),
                      QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    DatayiBul();
}

// Loads the selected line fresh from the database, not from the list, so the strip holds the
// stored values.
void musterikarti::DatayiBul()
{
    const int satir = seciliSatir(ListView1);
    if (satir < 0)
        return;
    const auto h = HareketOku(*VeriBaglanti1, model->satir(satir).anahtar);
    if (!h)
        return;
    islemtipicmb->setCurrentText(h->islemtipi);
    urunkodutxt->setText(h->urunkodu);
    urunaditxt->setText(h->urunadi);
    birimicmb->setCurrentText(h->birimi);
    miktartxt->setText(h->miktar);
    fiyattxt->setText(h->fiyat);
    alisfiyattxt->setText(h->alisfiyati);
    // Written after quantity and price, so the stored amount replaces the one HESAPLA just
    // computed.
    tutartxt->setText(h->tutar);
    const QString tarih = h->islemtarihi.trimmed();
    DTPicker1->setDate(QDate::fromString(tarih.left(10), QStringLiteral("dd.MM.yyyy")));
    // The time is read from character 11 on, after the ten-character day and a space: "dd.MM.yyyy
    // HH:mm:ss" parses on the first try, and "dd.MM.yyyy HH:mm" fails it and is read by the
    // second. A value of ten characters leaves the time invalid, which duzenle takes to mean a
    // line stored with the day alone.
    m_duzenlenenSaat =
        tarih.size() > 10 ? QTime::fromString(tarih.mid(11), QStringLiteral("HH:mm:ss")) : QTime();
    if (!m_duzenlenenSaat.isValid() && tarih.size() > 10)
        m_duzenlenenSaat = QTime::fromString(tarih.mid(11), QStringLiteral("HH:mm"));
    aciklamatxt->setPlainText(h->aciklama);
    m_duzenlenen = h->otokod;
    hangiislemlbl->setText(QStringLiteral("DUZENLE"));
    // Payment, edit and delete stay off while a line is being edited, so only Onay can end the
    // edit.
    for (Dugme *d : {Button3, Button4, Button5})
        d->setEnabled(false);
}

void musterikarti::Sil()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("SİLİNECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    const int satir = seciliSatir(ListView1);
    // Read again from the database; a line that is gone by now only makes the list reload.
    const auto h = HareketOku(*VeriBaglanti1, model->satir(satir).anahtar);
    if (!h) {
        MusteriKartYukle();
        return;
    }
    // The question defaults to No, so an Enter does not delete.
    if (!platform::askDefaultNo(this, silmeSorusu(*h), QStringLiteral("DİKKAT!")))
        return;
    QString neden;
    if (!HareketSil(*VeriBaglanti1, h->otokod, &neden))
        kayitHatasiGoster(this, neden);
    // Reloads with the default range even when the delete failed.
    Form_Activate();
}

// The chooser is told through kodnereye and musteriKartiKutusu to write the chosen product's code
// into this card's code box.
void musterikarti::UrunSec()
{
    UrunSeciniz secici(nullptr, this);
    secici.kodnereye->setText(QStringLiteral("MUSTERIKARTI"));
    secici.setFavoriTanimlayabilir(m_favoriTanimlayabilir);
    secici.musteriKartiKutusu = urunkodutxt;
    modalAc(&secici);
}

void musterikarti::Tahsilat()
{
    musteritahsilatfrm pencere(this);
    modalAc(&pencere);
}

void musterikarti::Notlar()
{
    musterinotlarfrm pencere(this);
    modalAc(&pencere);
}

void musterikarti::SonbakiyeYaz()
{
    // A card closed before it ever connected stores nothing.
    if (!VeriBaglanti1)
        return;
    // Only a balance that was read is stored: never the mark of one that could not be.
    if (Decimal::parse(sonbakiyesilbl->text()))
        musteriler::SonbakiyeYaz(*VeriBaglanti1, cariOtokod(), sonbakiyesilbl->text());
}

// Every close through accept, reject or Esc comes here; m_bakiyeYazildi keeps the balance from
// being stored a second time if done runs again.
void musterikarti::done(int r)
{
    if (!m_bakiyeYazildi) {
        m_bakiyeYazildi = true;
        SonbakiyeYaz();
    }
    Pencere::done(r);
}

bool musterikarti::keyPreview(QKeyEvent *event)
{
    // A double quote is reported as handled and so is never typed into any box.
    if (event->text() == QLatin1String("\""))
        return true;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on a focused button is left to the button, so it presses it rather than moving on.
        if (qobject_cast<QAbstractButton *>(focusWidget()))
            return false;
        focusNextChild();
        return true;
    }
    return false;
}

void musterikarti::kimlikPaneliniOrtala()
{
    // Clamped at zero, so a panel larger than the window keeps its top-left corner in view.
    Picture4->move(std::max(0, (width() - Picture4->width()) / 2),
                   std::max(0, (height() - Picture4->height()) / 2));
}

void musterikarti::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    // Runs on every resize, including the maximize at the end of the constructor.
    kimlikPaneliniOrtala();
}
