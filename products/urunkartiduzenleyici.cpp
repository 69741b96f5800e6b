/*
 * Edits one product card: boxes for barcode, name, purchase and sale price, stock and critical
 * stock, two combos for group and stock place, and a picture. KutuTemizle resets the boxes and
 * doldur fills them from a stored record. denetle checks the typed values and returns them as a
 * urun::UrunKaydi. UrunEkle refuses a barcode some product already has, asks, then stores the
 * record. The connection is fetched through m_baglanti() at each use. m_resim holds whatever
 * picture resmiGoster last showed; ResimEkle saves it and resmiBuyukGoster enlarges it.
 */
#include "products/urunkartiduzenleyici.h"

#include "common/secilendosya.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "products/urunlistesi.h"
#include "products/urunresmi.h"
#include "ui/pencere.h"
#include "ui/renk.h"
#include "ui/tamekran.h"
#include "ui/yardimcilar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>

namespace {

const QString UyariBasligi = QStringLiteral("UYARI");
// The focus colour of the boxes: light yellow.
const QColor OdakRengi(255, 255, 128);

} // namespace

// m_barkodKaynagi is the source jcbutton12_Click passes to otomatikBarkod for automatic codes.
UrunKartiDuzenleyici::UrunKartiDuzenleyici(const Ayarlar &ayarlar, Baglanti baglanti, QWidget *parent)
    : QWidget(parent), m_ayarlar(ayarlar), m_baglanti(std::move(baglanti)),
      m_barkodKaynagi(rastgeleBarkodKaynagi())
{
    setObjectName(QStringLiteral("urunkarti"));
    // Every text box gets its object name, selects its text on focus, and turns OdakRengi while
    // focused.
    const auto kutu = [this](const char *ad) {
        auto *k = adli(new MetinKutusu(this), QString::fromLatin1(ad));
        k->setSelectOnFocus(true);
        k->setFocusColor(OdakRengi);
        return k;
    };
    barkodtxt = kutu("barkodtxt");
    barkodtxt->setMaxTypedLength(20);
    barkodtxt->setCentered(true);
    uruntxt = kutu("uruntxt");
    alistxt = kutu("alistxt");
    satistxt = kutu("satistxt");
    stoktxt = kutu("stoktxt");
    kritiktxt = kutu("kritiktxt");
    // Seven characters each; a barcode scanned into one of them is refused, never cut to a price
    // or a stock of its first digits, nor saved by its Enter.
    const auto vb = [this] { return &m_baglanti(); };
    for (const auto &[k, ad] :
         {std::pair{alistxt, QStringLiteral("ALIŞ FİYATI")},
          std::pair{satistxt, QStringLiteral("SATIŞ FİYATI")}, std::pair{stoktxt, QStringLiteral("STOK")},
          std::pair{kritiktxt, QStringLiteral("KRİTİK STOK")}}) {
        urunKoduylaKoru(k, {ad, 7, true, QStringLiteral("KAYDEDİLMEDİ"), {}}, m_ayarlar.kaydetYazisi, vb);
        k->setCentered(true);
        // Only digits and a single comma can be typed into the four number boxes.
        k->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    }
    grupcmb = adli(new QComboBox(this), QStringLiteral("grupcmb"));
    depomagazacmb = adli(new QComboBox(this), QStringLiteral("depomagazacmb"));
    depomagazacmb->addItems(urun::stokYerleri());
    // No stock place is selected until doldur or the user picks one.
    depomagazacmb->setCurrentIndex(-1);

    Label7 = adli(beyazEtiket(QStringLiteral("Kar hesaplaması yapılmasını istemiyorsanız, Alış fiyatını "
                                             "sıfır \"0\" yapabilirsiniz."),
                              this),
                  QStringLiteral("Label7"));
    Label7->setWordWrap(true);

    Image3 = adli(new ResimKutusu(this), QStringLiteral("Image3"));
    Image3->setFrameShape(QFrame::Box);
    Image3->setMinimumSize(170, 170);
    Image4 = adli(new ResimKutusu(this), QStringLiteral("Image4"));
    Image4->setPicture(QPixmap::fromImage(yerTutucuResim()));
    Image4->hide();
    jcbutton12 = pencereDugmesi("jcbutton12", QStringLiteral("Otomatik"), this, 30);
    Button4 = pencereDugmesi("Button4", QStringLiteral("S&eç"), this, 30);
    jcbutton7 = pencereDugmesi("jcbutton7", m_ayarlar.kaydetYazisi, this, 34);
    jcbutton8 = pencereDugmesi("jcbutton8", QStringLiteral("&Vazgeç"), this, 34);

    auto *izgara = new QGridLayout(this);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->addWidget(beyazEtiket(QStringLiteral("Ürün Barkodu"), this), 0, 0);
    izgara->addWidget(barkodtxt, 0, 1, 1, 2);
    izgara->addWidget(jcbutton12, 0, 3);
    izgara->addWidget(beyazEtiket(QStringLiteral("Ürün Cinsi"), this), 1, 0);
    izgara->addWidget(uruntxt, 1, 1, 1, 3);
    izgara->addWidget(beyazEtiket(QStringLiteral("Alış Fiyatı"), this), 2, 0);
    izgara->addWidget(alistxt, 2, 1);
    izgara->addWidget(beyazEtiket(QStringLiteral("Satış Fiyatı"), this), 2, 2);
    izgara->addWidget(satistxt, 2, 3);
    izgara->addWidget(Label7, 3, 0, 1, 4);
    izgara->addWidget(beyazEtiket(QStringLiteral("Stok"), this), 4, 0);
    izgara->addWidget(stoktxt, 4, 1);
    izgara->addWidget(beyazEtiket(QStringLiteral("Kritik Stok"), this), 4, 2);
    // Kept so that kritikYaninaKoy can put extra controls beside kritiktxt later; the stretch of 1
    // leaves the box the spare width.
    m_kritikSatiri = new QHBoxLayout;
    m_kritikSatiri->addWidget(kritiktxt, 1);
    izgara->addLayout(m_kritikSatiri, 4, 3);
    izgara->addWidget(beyazEtiket(QStringLiteral("Grup Kodu"), this), 5, 0);
    izgara->addWidget(grupcmb, 5, 1);
    izgara->addWidget(beyazEtiket(QStringLiteral("Stok Yeri"), this), 5, 2);
    izgara->addWidget(depomagazacmb, 5, 3);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(jcbutton7);
    dugmeler->addWidget(jcbutton8);
    izgara->addLayout(dugmeler, 6, 0, 1, 4);
    // The picture spans rows 0 to 5 of the last column, with its "Seç" button under it in row 6.
    izgara->addWidget(Image3, 0, 4, 6, 1);
    izgara->addWidget(Button4, 6, 4);
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(3, 1);

    // Tab moves through the controls in this array's order; kritikYaninaKoy splices its control in
    // between kritiktxt and grupcmb.
    QWidget *sira[] = {barkodtxt, jcbutton12, uruntxt,       alistxt,   satistxt,  stoktxt,
                       kritiktxt, grupcmb,    depomagazacmb, jcbutton7, jcbutton8, Button4};
    for (std::size_t i = 1; i < std::size(sira); ++i)
        setTabOrder(sira[i - 1], sira[i]);

    connect(jcbutton12, &QPushButton::clicked, this, &UrunKartiDuzenleyici::jcbutton12_Click);
    connect(Button4, &QPushButton::clicked, this, &UrunKartiDuzenleyici::Button4_Click);
    // Single or double click is chosen once, here; a later change of m_ayarlar.tekTiklaGoster does
    // not reconnect.
    if (m_ayarlar.tekTiklaGoster)
        connect(Image3, &ResimKutusu::clicked, this, &UrunKartiDuzenleyici::resmiBuyukGoster);
    else
        connect(Image3, &ResimKutusu::doubleClicked, this, &UrunKartiDuzenleyici::resmiBuyukGoster);

    KutuTemizle();
}

void UrunKartiDuzenleyici::kritikYaninaKoy(QWidget *kontrol)
{
    // Reparented into this widget, laid out after kritiktxt in the same row, and tabbed to between
    // kritiktxt and grupcmb.
    kontrol->setParent(this);
    m_kritikSatiri->addWidget(kontrol);
    setTabOrder(kritiktxt, kontrol);
    setTabOrder(kontrol, grupcmb);
}

void UrunKartiDuzenleyici::resmiGoster(const QImage &resim)
{
    // Kept so that ResimEkle and resmiBuyukGoster use exactly the picture on screen, the
    // placeholder included.
    m_resim = resim;
    Image3->setPicture(QPixmap::fromImage(resim));
}

std::optional<QStringList> UrunKartiDuzenleyici::GrupYukle()
{
    // Emptied and left with nothing selected; a nullopt result tells the caller the groups could
    // not be read, unlike an empty list.
    grupcmb->clear();
    const std::optional<QStringList> adlar = urunkarti::gruplar(m_baglanti());
    if (adlar)
        grupcmb->addItems(*adlar);
    grupcmb->setCurrentIndex(-1);
    return adlar;
}

void UrunKartiDuzenleyici::BARKODOLUSTUR()
{
    // The free function ::BARKODOLUSTUR, not this member, completes the text; on failure the box
    // keeps what was typed and gets the focus.
    const BarkodTamamlama sonuc = ::BARKODOLUSTUR(barkodtxt->text());
    if (!sonuc.tamam()) {
        UyariGoster(sonuc.uyari, window());
        barkodtxt->setFocus();
        return;
    }
    barkodtxt->setText(sonuc.kod);
    uruntxt->setFocus();
}

void UrunKartiDuzenleyici::jcbutton12_Click()
{
    // Only a code no product has yet goes into the box, so the save cannot refuse it later.
    const QString kod = otomatikBarkod(m_baglanti(), m_barkodKaynagi);
    if (kod.isEmpty()) {
        UyariGoster(QStringLiteral("OTOMATİK BARKOD OLUŞTURULAMADI."), window());
        barkodtxt->setFocus();
        return;
    }
    barkodtxt->setText(kod);
    // The generated code goes through the same completion as a typed one.
    BARKODOLUSTUR();
}

void UrunKartiDuzenleyici::Button4_Click()
{
    const QString dosya = platform::current().openFileName(
        window(), QString(), QString(), QStringLiteral("Resim Dosyaları (*.jpg *.bmp *.gif)"));
    // Cancelling the file dialog does not keep the old picture: it puts the placeholder back.
    if (dosya.isEmpty()) {
        resmiGoster(yerTutucuResim());
        return;
    }
    // A non-empty reason from okumaEngeli stops the read and leaves the picture as it was.
    if (const QString engel = secilendosya::okumaEngeli(dosya); !engel.isEmpty()) {
        platform::box(window(), engel, UyariBasligi, platform::Icon::Critical);
        return;
    }
    QImageReader okuyucu(dosya);
    // The format comes from the file's bytes rather than its extension, and orientation data
    // stored in the image is applied.
    okuyucu.setDecideFormatFromContent(true);
    okuyucu.setAutoTransform(true);
    const QImage resim = okuyucu.read();
    // A file that is no picture leaves the card's picture as it is, silently.
    if (!resim.isNull())
        resmiGoster(resim);
}

void UrunKartiDuzenleyici::resmiBuyukGoster()
{
    // Without a picture, or when the top window is no Pencere, nothing is opened.
    auto *pencere = qobject_cast<Pencere *>(window());
    if (m_resim.isNull() || !pencere)
        return;
    // The full-screen window lives on the stack; modalAc returns only once it is closed.
    TamEkran tam(pencere);
    tam.Image1->setPicture(QPixmap::fromImage(m_resim));
    pencere->modalAc(&tam);
}

void UrunKartiDuzenleyici::KutuTemizle()
{
    barkodtxt->clear();
    uruntxt->clear();
    // Prices start as urun::BosFiyat and stocks as "0", the values denetle also fills empty price
    // boxes with.
    alistxt->setText(urun::BosFiyat);
    satistxt->setText(urun::BosFiyat);
    stoktxt->setText(QStringLiteral("0"));
    kritiktxt->setText(QStringLiteral("0"));
    resmiGoster(yerTutucuResim());
}

void UrunKartiDuzenleyici::doldur(const urun::UrunKaydi &kayit)
{
    barkodtxt->setText(kayit.barkod);
    uruntxt->setText(kayit.uruncinsi);
    alistxt->setText(kayit.alfiyat);
    satistxt->setText(kayit.satfiyat);
    stoktxt->setText(kayit.stok);
    kritiktxt->setText(kayit.kritikstok);
    // A stored group or place missing from its combo is appended and selected, so it is neither
    // lost nor replaced: a product whose group "X" was deleted still shows "X". An empty value
    // leaves nothing selected.
    for (const auto &[liste, deger] :
         {std::pair{grupcmb, kayit.grupkodu}, std::pair{depomagazacmb, kayit.depomagaza}}) {
        int yer = liste->findText(deger, Qt::MatchExactly);
        if (yer < 0 && !deger.isEmpty()) {
            liste->addItem(deger);
            yer = liste->count() - 1;
        }
        liste->setCurrentIndex(yer);
    }
    // The picture is looked up by barcode; a product without one shows the placeholder.
    const QImage resim = kayitliUrunResmi(kayit.barkod);
    resmiGoster(resim.isNull() ? yerTutucuResim() : resim);
}

// Maps the field a check failed on to its box, so denetle can give that box the focus; barkodtxt
// is returned only for a value outside the enum.
QWidget *UrunKartiDuzenleyici::alanKutusu(urun::Alan alan) const
{
    switch (alan) {
    case urun::Alan::Barkod:
        return barkodtxt;
    case urun::Alan::UrunCinsi:
        return uruntxt;
    case urun::Alan::AlisFiyati:
        return alistxt;
    case urun::Alan::SatisFiyati:
        return satistxt;
    case urun::Alan::Stok:
        return stoktxt;
    case urun::Alan::KritikStok:
        return kritiktxt;
    case urun::Alan::GrupKodu:
        return grupcmb;
    case urun::Alan::DepoMagaza:
        return depomagazacmb;
    }
    return barkodtxt;
}

urun::UrunKaydi UrunKartiDuzenleyici::kutulardakiKayit(const QString &barkod) const
{
    // The barcode comes from the argument, not from barkodtxt; the other fields are in the
    // aggregate's order.
    return {barkod,          uruntxt->text(),   alistxt->text(),        satistxt->text(),
            stoktxt->text(), kritiktxt->text(), grupcmb->currentText(), depomagazacmb->currentText()};
}

std::optional<urun::UrunKaydi> UrunKartiDuzenleyici::denetle(const QString &barkod)
{
    // Two records: kutudaki holds what the boxes show, yazilan the four number fields as typed.
    // The new-product check runs first and the typed-number check only when it passes, so at most
    // one box is reported.
    const urun::UrunKaydi kutudaki = kutulardakiKayit(barkod);
    urun::UrunKaydi yazilan = kutudaki;
    yazilan.alfiyat = alistxt->typedText();
    yazilan.satfiyat = satistxt->typedText();
    yazilan.stok = stoktxt->typedText();
    yazilan.kritikstok = kritiktxt->typedText();
    std::optional<urun::Hata> hata = urun::yeniUrunuDenetle(kutudaki, m_ayarlar.stokYeriUyarisi);
    if (!hata)
        hata = urun::yazilanSayilariDenetle(yazilan, kutudaki);
    if (hata) {
        platform::box(window(), hata->metin, UyariBasligi, platform::Icon::Critical);
        alanKutusu(hata->alan)->setFocus();
        return std::nullopt;
    }
    // An empty price box is filled with BosFiyat and the user is told; the record is read from the
    // boxes again below so it carries that value.
    if (alistxt->text().isEmpty()) {
        alistxt->setText(urun::BosFiyat);
        platform::box(window(), QStringLiteral("ALIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK"),
                      QString(), platform::Icon::Information);
    }
    if (satistxt->text().isEmpty()) {
        satistxt->setText(urun::BosFiyat);
        platform::box(window(), QStringLiteral("SATIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK"),
                      QString(), platform::Icon::Information);
    }
    return kutulardakiKayit(barkod);
}

int UrunKartiDuzenleyici::UrunKodVArmi(const QString &barkod)
{
    // The names of the products that already hold this barcode.
    const auto adlar = urun::barkodluUrunler(m_baglanti(), barkod);
    // A lookup that failed has shown its own box; it must not let a second product in.
    if (!adlar)
        return 1;
    // One box for each product found; 0 means the code is free.
    for (const QString &ad : *adlar)
        platform::box(window(),
                      QStringLiteral("Bu ürün kodu ") + ad + QStringLiteral(" için tanımlanmıştır."),
                      QStringLiteral("BİLGİ"), platform::Icon::Information);
    return adlar->isEmpty() ? 0 : 1;
}

bool UrunKartiDuzenleyici::UrunEkle(const urun::UrunKaydi &girdi)
{
    // A taken code, or one that could not be checked, stops the add before the question.
    if (UrunKodVArmi(girdi.barkod) == 1) {
        barkodtxt->setFocus();
        return false;
    }
    if (!platform::ask(window(), QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?"), m_ayarlar.ekleSorusuBasligi))
        return false;
    urun::UrunKaydi kayit = girdi;
    // Only the stored copy gets the name as yeniUrunAdi gives it; girdi is left as passed.
    kayit.uruncinsi = urun::yeniUrunAdi(girdi.uruncinsi);
    VeriBaglanti &vb = m_baglanti();
    if (urun::urunEkle(vb, kayit))
        return true;
    // Without a connection the data-access control has said so already.
    if (vb.bagli())
        platform::box(window(), QStringLiteral("ÜRÜN KAYDEDİLEMEDİ.\n") + vb.sonHata(), UyariBasligi,
                      platform::Icon::Critical);
    return false;
}

bool UrunKartiDuzenleyici::ResimEkle(const QString &barkod) const
{
    QString hata;
    // urunResmiKaydet writes m_resim under the barcode; a failure with an empty reason returns
    // false without a box.
    if (urunResmiKaydet(barkod, m_resim, &hata))
        return true;
    // The product is stored; its picture file keeps what it held, and the user hears why.
    if (!hata.isEmpty())
        platform::box(window(), QStringLiteral("ÜRÜN KAYDEDİLDİ, ANCAK RESMİ YAZILAMADI.\n") + hata,
                      UyariBasligi, platform::Icon::Warning);
    return false;
}
