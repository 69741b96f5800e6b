#include "products/hizliuruneklefrm.h"
#include "common/renksayisi.h"

#include "common/secilendosya.h"
#include "common/tamekran.h"
#include "common/yardimcilar.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urun.h"
#include "products/urunlistesi.h"
#include "products/urunresmi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QColor PanelRengi = PanelMavisi;
const QColor OdakRengi(255, 255, 128);

QLabel *baslik(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

} // namespace

hizliuruneklefrm::hizliuruneklefrm(QWidget *parent)
    : Pencere(parent), m_barkodKaynagi(rastgeleBarkodKaynagi())
{
    setObjectName(QStringLiteral("hizliuruneklefrm"));
    setWindowTitle(QStringLiteral(" HIZLI ÜRÜN EKLE"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // No function keys here: Enter and Esc act only through the default and cancel buttons.
    setKeyPreview(false);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, PanelRengi);
    panel->setPalette(pal);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    const auto kutu = [panel](const char *name) {
        auto *box = new MetinKutusu(panel);
        box->setObjectName(QString::fromLatin1(name));
        box->setSelectOnFocus(true);
        box->setFocusColor(OdakRengi);
        return box;
    };
    const auto dugme = [panel](const char *name, const QString &caption) {
        auto *button = new Dugme(caption, panel);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };

    Label16 = new QLabel(QStringLiteral(" BU ÜRÜN YOK! EKLEMEK İSTER MİSİNİZ?"), panel);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setStyleSheet(QStringLiteral("background: white; color: %1; font-weight: bold; padding: 4px;")
                               .arg(UyariKirmizisi.name()));

    barkodtxt = kutu("barkodtxt");
    barkodtxt->setCentered(true);
    barkodtxt->setMaxTypedLength(20);
    jcbutton12 = dugme("jcbutton12", QStringLiteral("Otomatik"));
    uruntxt = kutu("uruntxt");
    alistxt = kutu("alistxt");
    satistxt = kutu("satistxt");
    stoktxt = kutu("stoktxt");
    kritiktxt = kutu("kritiktxt");
    for (MetinKutusu *box : {alistxt, satistxt, stoktxt, kritiktxt}) {
        box->setCentered(true);
        box->setMaxTypedLength(7);
        box->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    }

    grupcmb = new QComboBox(panel);
    grupcmb->setObjectName(QStringLiteral("grupcmb"));
    depomagazacmb = new QComboBox(panel);
    depomagazacmb->setObjectName(QStringLiteral("depomagazacmb"));
    depomagazacmb->addItems(urun::stokYerleri());
    depomagazacmb->setCurrentIndex(-1);

    Label7 =
        baslik(QStringLiteral(
                   "Kar hesaplaması yapılmasını istemiyorsanız, Alış fiyatını sıfır \"0\" yapabilirsiniz."),
               panel);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setWordWrap(true);

    auto *cerceve = new QFrame(panel);
    cerceve->setFrameShape(QFrame::Box);
    auto *cerceveDuzeni = new QVBoxLayout(cerceve);
    cerceveDuzeni->setContentsMargins(1, 1, 1, 1);
    Image3 = new ResimDugmesi(cerceve);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setKeepAspect(false);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setMinimumSize(170, 170);
    cerceveDuzeni->addWidget(Image3);
    Image4 = new ResimDugmesi(panel);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPicture(QPixmap::fromImage(yerTutucuResim()));
    Image4->hide();
    Button4 = dugme("Button4", QStringLiteral("S&eç"));
    jcbutton7 = dugme("jcbutton7", QStringLiteral("Ürünü &Ekle"));
    jcbutton8 = dugme("jcbutton8", QStringLiteral("&Vazgeç"));

    auto *grid = new QGridLayout(panel);
    grid->addWidget(Label16, 0, 0, 1, 6);
    grid->addWidget(baslik(QStringLiteral("Ürün Barkodu"), panel), 1, 0);
    grid->addWidget(barkodtxt, 1, 1, 1, 2);
    grid->addWidget(jcbutton12, 1, 3);
    grid->addWidget(baslik(QStringLiteral("Ürün Cinsi"), panel), 2, 0);
    grid->addWidget(uruntxt, 2, 1, 1, 3);
    grid->addWidget(baslik(QStringLiteral("Alış Fiyatı"), panel), 3, 0);
    grid->addWidget(alistxt, 3, 1);
    grid->addWidget(baslik(QStringLiteral("Satış Fiyatı"), panel), 3, 2);
    grid->addWidget(satistxt, 3, 3);
    grid->addWidget(Label7, 4, 0, 1, 4);
    grid->addWidget(baslik(QStringLiteral("Stok"), panel), 5, 0);
    grid->addWidget(stoktxt, 5, 1);
    grid->addWidget(baslik(QStringLiteral("Kritik Stok"), panel), 5, 2);
    grid->addWidget(kritiktxt, 5, 3);
    grid->addWidget(baslik(QStringLiteral("Grup Kodu"), panel), 6, 0);
    grid->addWidget(grupcmb, 6, 1);
    grid->addWidget(baslik(QStringLiteral("Stok Yeri"), panel), 6, 2);
    grid->addWidget(depomagazacmb, 6, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(jcbutton7);
    buttons->addWidget(jcbutton8);
    grid->addLayout(buttons, 7, 0, 1, 4);
    grid->addWidget(cerceve, 1, 4, 6, 2);
    grid->addWidget(Button4, 7, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    setTabOrder(barkodtxt, jcbutton12);
    setTabOrder(jcbutton12, uruntxt);
    setTabOrder(uruntxt, alistxt);
    setTabOrder(alistxt, satistxt);
    setTabOrder(satistxt, stoktxt);
    setTabOrder(stoktxt, kritiktxt);
    setTabOrder(kritiktxt, grupcmb);
    setTabOrder(grupcmb, depomagazacmb);
    setTabOrder(depomagazacmb, jcbutton7);
    setTabOrder(jcbutton7, jcbutton8);
    setTabOrder(jcbutton8, Button4);

    setDefaultButton(jcbutton7);
    setCancelButton(jcbutton8);

    connect(jcbutton12, &QPushButton::clicked, this, &hizliuruneklefrm::jcbutton12_Click);
    connect(Button4, &QPushButton::clicked, this, &hizliuruneklefrm::Button4_Click);
    connect(Image3, &ResimDugmesi::clicked, this, &hizliuruneklefrm::Image3_Click);
    connect(jcbutton7, &QPushButton::clicked, this, &hizliuruneklefrm::jcbutton7_Click);
    connect(jcbutton8, &QPushButton::clicked, this, &QDialog::reject);

    KutuTemizle();
    adjustSize();
    setFixedSize(sizeHint());

    Form_Load();
}

hizliuruneklefrm::~hizliuruneklefrm() = default;

void hizliuruneklefrm::Form_Load()
{
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    onizlemeyeKoy(yerTutucuResim());
    GrupYukle();
}

void hizliuruneklefrm::showEvent(QShowEvent *event)
{
    Pencere::showEvent(event);
    if (m_ilkGosterim && !event->spontaneous()) {
        m_ilkGosterim = false;
        barkodtxt->setFocus();
        barkodtxt->selectAll();
    }
}

void hizliuruneklefrm::GrupYukle()
{
    grupcmb->clear();
    const std::optional<QStringList> adlar = urunkarti::gruplar(*VeriBaglanti1);
    if (!adlar)
        return;
    grupcmb->addItems(*adlar);
    grupcmb->setCurrentIndex(-1);
}

void hizliuruneklefrm::BARKODOLUSTUR()
{
    const BarkodTamamlama sonuc = ::BARKODOLUSTUR(barkodtxt->text());
    if (!sonuc.tamam()) {
        UyariGoster(sonuc.uyari, this);
        barkodtxt->setFocus();
        return;
    }
    barkodtxt->setText(sonuc.kod);
    uruntxt->setFocus();
}

void hizliuruneklefrm::jcbutton12_Click()
{
    // Only a code no product has yet goes into the box, so the add cannot refuse it later.
    const QString kod = otomatikBarkod(*VeriBaglanti1, m_barkodKaynagi);
    if (kod.isEmpty()) {
        UyariGoster(QStringLiteral("OTOMATİK BARKOD OLUŞTURULAMADI."), this);
        barkodtxt->setFocus();
        return;
    }
    barkodtxt->setText(kod);
    BARKODOLUSTUR();
}

void hizliuruneklefrm::Button4_Click()
{
    const QString dosya = platform::current().openFileName(
        this, QString(), QString(), QStringLiteral("Resim Dosyaları (*.jpg *.bmp *.gif)"));
    if (dosya.isEmpty()) {
        onizlemeyeKoy(yerTutucuResim());
        return;
    }
    if (const QString engel = secilendosya::okumaEngeli(dosya); !engel.isEmpty()) {
        platform::box(this, engel, QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    QImageReader reader(dosya);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage resim = reader.read();
    // A file that is no picture leaves the preview as it is.
    if (!resim.isNull())
        onizlemeyeKoy(resim);
}

void hizliuruneklefrm::Image3_Click()
{
    if (m_onizleme.isNull())
        return;
    TamEkran tam(this);
    tam.Image1->setPicture(QPixmap::fromImage(m_onizleme));
    modalAc(&tam);
}

void hizliuruneklefrm::onizlemeyeKoy(const QImage &resim)
{
    m_onizleme = resim;
    Image3->setPicture(QPixmap::fromImage(resim));
}

QWidget *hizliuruneklefrm::alanKutusu(int alan) const
{
    switch (static_cast<urun::Alan>(alan)) {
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

void hizliuruneklefrm::jcbutton7_Click()
{
    const urun::UrunKaydi girdi{
        barkodtxt->text(), uruntxt->text(),   alistxt->text(),        satistxt->text(),
        stoktxt->text(),   kritiktxt->text(), grupcmb->currentText(), depomagazacmb->currentText()};
    if (const auto hata = urun::yeniUrunuDenetle(girdi, QStringLiteral("BİR KAYIT YERİ SEÇİN"))) {
        platform::box(this, hata->metin, QStringLiteral("UYARI"), platform::Icon::Critical);
        alanKutusu(int(hata->alan))->setFocus();
        return;
    }
    if (alistxt->text().isEmpty()) {
        alistxt->setText(urun::BosFiyat);
        platform::box(this, QStringLiteral("ALIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK"),
                      QString(), platform::Icon::Information);
    }
    if (satistxt->text().isEmpty()) {
        satistxt->setText(urun::BosFiyat);
        platform::box(this, QStringLiteral("SATIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK"),
                      QString(), platform::Icon::Information);
    }

    const QString barkod = urun::saklanacakBarkod(barkodtxt->text());
    // The picture follows the row: a refused or declined add leaves the file as it was.
    if (UrunEkle(barkod))
        ResimEkle(barkod);
    KutuTemizle();
    barkodtxt->setFocus();
}

bool hizliuruneklefrm::ResimEkle(const QString &barkod)
{
    return urunResmiKaydet(barkod, m_onizleme);
}

int hizliuruneklefrm::UrunKodVArmi(const QString &barkod)
{
    const auto adlar = urun::barkodluUrunler(*VeriBaglanti1, barkod);
    // A lookup that failed has shown its own box; it must not let a second product in.
    if (!adlar)
        return 1;
    for (const QString &ad : *adlar)
        platform::box(this, QStringLiteral("Bu ürün kodu ") + ad + QStringLiteral(" için tanımlanmıştır."),
                      QStringLiteral("BİLGİ"), platform::Icon::Information);
    return adlar->isEmpty() ? 0 : 1;
}

bool hizliuruneklefrm::UrunEkle(const QString &barkod)
{
    if (UrunKodVArmi(barkod) == 1) {
        barkodtxt->setFocus();
        return false;
    }
    if (!platform::ask(this, QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?")))
        return false;
    VeriBaglanti &vb = *VeriBaglanti1;
    const urun::UrunKaydi kayit{barkod,
                                urun::yeniUrunAdi(uruntxt->text()),
                                alistxt->text(),
                                satistxt->text(),
                                stoktxt->text(),
                                kritiktxt->text(),
                                grupcmb->currentText(),
                                depomagazacmb->currentText()};
    if (urun::urunEkle(vb, kayit))
        return true;
    // Without a connection the data-access control has said so already.
    if (vb.bagli())
        platform::box(this, QStringLiteral("ÜRÜN KAYDEDİLEMEDİ.\n") + vb.sonHata(), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
    return false;
}

void hizliuruneklefrm::KutuTemizle()
{
    barkodtxt->clear();
    uruntxt->clear();
    alistxt->setText(urun::BosFiyat);
    satistxt->setText(urun::BosFiyat);
    stoktxt->setText(QStringLiteral("0"));
    kritiktxt->setText(QStringLiteral("0"));
    onizlemeyeKoy(yerTutucuResim());
}
