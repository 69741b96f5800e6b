#include "till/anaform.h"

#include "chooser/urunseciniz.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/hizliuruneklefrm.h"
#include "products/kritikstoklar.h"
#include "products/urunresmi.h"
#include "report/raporcikti.h"
#include "till/anaformkayit.h"
#include "till/fis.h"
#include "till/giriscubugu.h"
#include "till/kasakontrolleri.h"
#include "till/komutcubugu.h"
#include "till/miktarklavyesi.h"
#include "till/odemepaneli.h"
#include "till/seceneklerkapisi.h"
#include "till/sepetlistesi.h"
#include "till/stoksuzsatisfrm.h"
#include "till/urunaramapaneli.h"
#include "till/urunfiyatgorfrm.h"
#include "ui/renk.h"
#include "ui/yardimcilar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QVBoxLayout>

using kasakontrol::doldur;
using kasakontrol::dugme;
using kasakontrol::etiket;
using kasakontrol::kTwip;
using kasakontrol::panel;
using satis::GirisBilgisi;
using satis::GirisSonucu;
using satis::Sepet;
using satis::SepetSatiri;

namespace {

const QString kUyari = QStringLiteral("UYARI");
const QString kBilgi = QStringLiteral("BİLGİ");

} // namespace

anaform::anaform(QWidget *parent) : Pencere(parent)
{
    // Initialise: the program's own Turkish formats.
    BolgeselAyarlariYap();
    setObjectName(QStringLiteral("anaform"));
    m_baslik = QStringLiteral("VELOSTRA SATIŞ EKRANI ");
    setWindowTitle(m_baslik);
    setMinimumSize(18000 / kTwip, 10590 / kTwip);
    // The till opens maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The panels read through the till's connection; it connects at load.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    m_oturum = std::make_unique<satis::SatisOturumu>(*VeriBaglanti1);
    kur();
    baglantilariKur();
    haklariKontrollereUygula();

    // Load.
    VeriBaglanti1->VeriTabaninaBaglan();
    KritikStokSayisi();
    StunAnaOku();
}

anaform::~anaform() = default;

// ---------------------------------------------------------------------------------------------
// Building the window

void anaform::kur()
{
    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);
    ana->setSpacing(4);

    ustCubukKur();
    ana->addWidget(Picture1);

    auto *orta = new QHBoxLayout;
    ListView1 = new SepetListesi(this);
    m_gorunum = std::make_unique<GorunumAyarlari>(*VeriBaglanti1, ListView1);
    m_gorunum->tasarimGenislikleri();
    orta->addWidget(ListView1, 1);

    favoriler = new FavoriPanelleri(*VeriBaglanti1, this);
    orta->addWidget(favoriler);
    ana->addLayout(orta, 1);

    altCubukKur();
    ana->addWidget(Picture2);

    kayitislem = ListView1->kayitislem;
    satisibitir = ListView1->satisibitir;
    satirsil = ListView1->satirsil;
    temizle = ListView1->temizle;
    fisbastir = ListView1->fisbastir;
    fiyatdegistir = ListView1->fiyatdegistir;
    urungorseli = ListView1->urungorseli;
    urunfiyatgorfull = ListView1->urunfiyatgorfull;

    Picture9 = new DuzenlemePaneli(this);
    // Product search panel: hidden until Button4 opens it.
    Picture12 = new UrunAramaPaneli(this);
    Picture12->resize(760, 420);
    odemepanel = new OdemePaneli(this);
    doldur(odemepanel->Shape4, m_doluluk.renk);
    sanalklavye = new MiktarKlavyesi(miktartxt, Text1, Picture1->Picture8, this);

    Picture4 = panel(this, QStringLiteral("Picture4"));
    Picture4->resize(420, 80);
    auto *bekle = new QVBoxLayout(Picture4);
    Label34 = etiket(Picture4, QStringLiteral("Label34"),
                     QStringLiteral("İşleminiz gerçekleştiriliyor. Lütfen Bekleyiniz..."));
    Label34->setAlignment(Qt::AlignCenter);
    bekle->addWidget(Label34);
    Picture4->hide();

    Timer3 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer3"));
    Timer3->setInterval(1500);
    Timer4 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer4"));
    Timer4->setInterval(1000);

    setDefaultButton(aktar);
    setCancelButton(odemepanel->vazgec);
}

void anaform::ustCubukKur()
{
    Picture1 = new GirisCubugu(this);
    // The window's own names for the bar's controls, as other windows and the procedures use them.
    Text1 = Picture1->Text1;
    aktar = Picture1->aktar;
    urunsec = Picture1->urunsec;
    Button4 = Picture1->Button4;
    miktartxt = Picture1->miktartxt;
    down = Picture1->down;
    up = Picture1->up;
    iskontotxt = Picture1->iskontotxt;
    kasamizlbl = Picture1->kasamizlbl;
    urunlbl = Picture1->urunlbl;
    fiyatlbl = Picture1->fiyatlbl;
    kir_gri = Picture1->kir_gri;
    kirmizi = Picture1->kirmizi;
    fiyatgor = Picture1->fiyatgor;
    Button7 = Picture1->Button7;
    Picture8 = Picture1->Picture8;
    toptutar = Picture1->toptutar;
    sayi = Picture1->sayi;
    isktoplbl = Picture1->isktoplbl;
    Shape1 = Picture1->Shape1;
    m_doluluk.renk = QColor(0, 192, 0);
}

void anaform::altCubukKur()
{
    Picture2 = new KomutCubugu(this);
    // The window's own names for the strip's buttons, as its steps and rights use them.
    jcbutton1 = Picture2->jcbutton1;
    jcbutton2 = Picture2->jcbutton2;
    jcbutton3 = Picture2->jcbutton3;
    jcbutton4 = Picture2->jcbutton4;
    Button5 = Picture2->Button5;
    Button6 = Picture2->Button6;
    jcbutton12 = Picture2->jcbutton12;
    jcbutton5 = Picture2->jcbutton5;
    jcbutton9 = Picture2->jcbutton9;
    Timer5 = Picture2->Timer5;
}

void anaform::baglantilariKur()
{
    connect(aktar, &QPushButton::clicked, this, &anaform::aktar_Click);
    connect(Text1, &MetinKutusu::gotFocus, this, [this] {
        // A scan's Enter confirms the sale only through the payment panel's own Enter handling.
        setDefaultButton(m_odemeAcik ? static_cast<QAbstractButton *>(odemepanel->satisonayla) : aktar);
    });
    connect(Picture1, &GirisCubugu::klavyeIstendi, sanalklavye, &MiktarKlavyesi::goster);
    connect(Picture1, &GirisCubugu::kritikStokIstendi, this, &anaform::kritikStokListesiniAc);
    connect(up, &QPushButton::clicked, this, [this] { miktarAdim(1, true); });
    connect(down, &QPushButton::clicked, this, [this] { miktarAdim(-1, true); });

    connect(ListView1, &ListeGorunumu::rowDoubleClicked, this, &anaform::listeyeCiftTiklandi);
    // Below the last line (or in an empty list) too: the same step, which then says there is
    // nothing to change.
    m_listeAlani = ListView1->viewport();
    m_listeAlani->installEventFilter(this);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this] { siralamaSonrasi(); });

    connect(jcbutton1, &QPushButton::clicked, this, &anaform::OdemePaneliniAc);
    connect(satisibitir, &QAction::triggered, this, &anaform::OdemePaneliniAc);
    connect(jcbutton2, &QPushButton::clicked, this, &anaform::SatirSil);
    connect(satirsil, &QAction::triggered, this, &anaform::SatirSil);
    connect(jcbutton3, &QPushButton::clicked, this, &anaform::ListeyiTemizle);
    connect(temizle, &QAction::triggered, this, &anaform::ListeyiTemizle);
    connect(jcbutton4, &QPushButton::clicked, this, &anaform::fiyatdegistir_Click);
    connect(fiyatdegistir, &QAction::triggered, this, &anaform::fiyatdegistir_Click);
    connect(fisbastir, &QAction::triggered, this, [this] { Fis_Dokumal(); });
    connect(urungorseli, &QAction::triggered, this, &anaform::urunGorseliGoster);
    connect(urunfiyatgorfull, &QAction::triggered, this, &anaform::FiyatGorAc);
    connect(jcbutton5, &QPushButton::clicked, this, &anaform::SecenekleriAc);
    connect(jcbutton9, &QPushButton::clicked, this, &anaform::GuvenliCikis);
    connect(Button5, &QPushButton::clicked, this, &anaform::Satisi_Beklet);
    connect(Button6, &QPushButton::clicked, this, &anaform::BekletiYukle);
    connect(jcbutton12, &QPushButton::clicked, this, &anaform::FavoriTanimla);
    connect(favoriler->Button3, &QPushButton::clicked, this, &anaform::FavorileriSifirla);
    connect(Button7, &QPushButton::clicked, this, &anaform::StoksuzSatisAc);
    connect(Button4, &QPushButton::clicked, this, &anaform::AramaPaneliniAc);
    connect(fiyatgor, &QPushButton::clicked, this, &anaform::FiyatGorAc);
    connect(urunsec, &QPushButton::clicked, this, &anaform::UrunSecAc);

    // Favourites: a pressed favourite is sold exactly as "Aktar -Enter-" sells it.
    connect(favoriler, &FavoriPanelleri::urunSecildi, this, [this](const QString &barkod) {
        Text1->setText(barkod);
        aktar_Click();
    });
    connect(favoriler, &FavoriPanelleri::grupDegisecek, this, &anaform::Form_Resize);
    connect(favoriler, &FavoriPanelleri::barkodKutusunaDon, Text1, [this] { Text1->setFocus(); });
    connect(favoriler, &FavoriPanelleri::seciciIstendi, this, &anaform::SeciciAc);
    Picture2->setMouseTracking(true);
    Picture2->installEventFilter(this);
    setMouseTracking(true);

    // Line-edit panel.
    connect(Picture9, &DuzenlemePaneli::kapatildi, this, [this] {
        Text1->setFocus();
        setDefaultButton(aktar);
    });
    connect(Picture9->Button72, &QPushButton::clicked, this, &anaform::UygulaTikla);

    // Search panel: a double-clicked product is sold exactly as "Aktar -Enter-" sells it.
    connect(Picture12, &UrunAramaPaneli::urunSecildi, this, [this](const QString &barkod) {
        Text1->setText(barkod);
        aktar_Click();
    });
    connect(Picture12, &UrunAramaPaneli::acikDegisti, Button4,
            [this](bool acik) { Button4->setEnabled(!acik); });
    connect(Picture12, &UrunAramaPaneli::barkodKutusunaDon, Text1, [this] { Text1->setFocus(); });

    // Payment panel.
    for (QRadioButton *r : {odemepanel->kkart, odemepanel->nakit, odemepanel->parcali})
        connect(r, &QRadioButton::clicked, this, [this, r] { OdemeTipiSecildi(r); });
    connect(odemepanel->DokumAl, &QCheckBox::toggled, this, &anaform::FisNoOku);
    connect(odemepanel->fisnotxt, &QLineEdit::textChanged, this, [this](const QString &fisno) {
        m_oturum->sepet().fisNoYaz(fisno);
        ListView1->fisNoYaz(fisno);
    });
    connect(odemepanel->satisonayla, &QPushButton::clicked, this, &anaform::SatisiOnayla);
    connect(odemepanel->vazgec, &QPushButton::clicked, this, &anaform::OdemeVazgec);

    connect(odemepanel, &OdemePaneli::konumDegisti, this, &anaform::Form_Resize);
    connect(Timer3, &platform::Zamanlayici::timeout, this,
            [this] { kirmizi->setVisible(!kirmizi->isVisible()); });
    connect(Timer4, &platform::Zamanlayici::timeout, this, [this] {
        const qint64 n = qRound64(QRandomGenerator::global()->generateDouble() * 1677216);
        doldur(Shape1, vbRengi(n));
        doldur(odemepanel->Shape4, vbRengi(n));
    });
}

// ---------------------------------------------------------------------------------------------
// Rights, firm, activation, settings

void anaform::HaklariUygula(const Haklar &haklar)
{
    m_oturum->setHaklar(haklar);
    haklariKontrollereUygula();
}

void anaform::haklariKontrollereUygula()
{
    const Haklar &h = m_oturum->haklar();
    jcbutton1->setEnabled(h.satisibitir);
    satisibitir->setEnabled(h.satisibitir);
    jcbutton2->setEnabled(h.satirsil);
    satirsil->setEnabled(h.satirsil);
    jcbutton3->setEnabled(h.temizle);
    temizle->setEnabled(h.temizle);
    jcbutton4->setEnabled(h.degistir);
    fiyatdegistir->setEnabled(h.degistir);
    jcbutton5->setEnabled(h.secenekler);
    jcbutton12->setEnabled(h.favoritanimla);
    favoriler->Button3->setEnabled(h.favorisil);
}

void anaform::setFirma(const FirmaKaydi &firma)
{
    m_firma = firma;
    setWindowTitle(m_baslik + QStringLiteral("- ") + firma.firma_adimiz);
}

void anaform::Form_Activate()
{
    Text1->setFocus();
    RenkOku();
    FontOku();
    FavorileriYukle();
    ArkaPlanDegistir();
    BekletismisSatisVarmi();
    setDefaultButton(m_odemeAcik ? static_cast<QAbstractButton *>(odemepanel->satisonayla) : aktar);
}

void anaform::RenkOku()
{
    m_gorunum->RenkOku({this, Picture1, Picture2, favoriler->Picture3, Picture4, favoriler->Picture6,
                        favoriler->Picture7, Picture8, Picture9, favoriler->Picture10, Picture12, odemepanel,
                        sanalklavye});
}

void anaform::FontOku()
{
    m_gorunum->FontOku();
}

void anaform::ArkaPlanDegistir()
{
    m_gorunum->ArkaPlanDegistir();
}

void anaform::FavorileriYukle()
{
    favoriler->FavorileriYukle();
}

void anaform::StunAnaOku()
{
    m_gorunum->StunAnaOku();
}

void anaform::StunAnaKaydet()
{
    m_gorunum->StunAnaKaydet(this);
}

void anaform::KritikStokSayisi()
{
    // A count that cannot be taken starts the indicator all the same.
    const std::optional<int> n = anaformkayit::kritikStokSayisi(*VeriBaglanti1);
    if (!n || *n > 0)
        Timer3->start();
}

void anaform::Form_Resize()
{
    const int w = width();
    const int hh = height();
    Picture4->move((w - Picture4->width()) / 2, (hh - Picture4->height()) / 2);
    Picture9->move(qMax(0, w - 14300 / kTwip), qMax(0, hh - 5200 / kTwip));
    // The search panel covers the basket list while it is open.
    Picture12->setGeometry(
        ListView1->geometry().translated(ListView1->parentWidget()->mapTo(this, QPoint())));
    odemepanel->move(odemepanel->solKenar() / kTwip, qMax(0, hh - 8300 / kTwip));
    sanalklavye->yerlestir();
    for (QWidget *p :
         std::initializer_list<QWidget *>{Picture12, Picture4, Picture9, odemepanel, sanalklavye})
        p->raise();
}

void anaform::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    Form_Resize();
}

// ---------------------------------------------------------------------------------------------
// Keys, mouse, closing

bool anaform::keyPreview(QKeyEvent *event)
{
    const satis::TusKarari k =
        m_oturum->tusKarari(event->key(), event->modifiers(), focusWidget() == miktartxt,
                            focusWidget() == Text1 && !Text1->text().isEmpty());
    const auto miktarDuzeltmesi = [this, &k] {
        if (!k.miktariDuzelt)
            return;
        if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(miktartxt->text()))
            miktartxt->setText(*m);
    };
    if (k.miktariDuzelt && miktartxt->text().isEmpty())
        miktartxt->setText(QStringLiteral("1"));
    if (k.aktar) {
        miktarDuzeltmesi();
        aktar_Click();
        return true;
    }
    if (!k.tuket) {
        miktarDuzeltmesi();
        return false;
    }
    using satis::TusIsi;
    switch (k.is) {
    case TusIsi::MiktarAzalt:
        miktarAdim(-1, false);
        break;
    case TusIsi::MiktarArttir:
        miktarAdim(1, false);
        break;
    case TusIsi::SatisiOnayla:
        SatisiOnayla();
        break;
    case TusIsi::OdemePaneliniAc:
        OdemePaneliniAc();
        break;
    case TusIsi::SatirSil:
        SatirSil();
        break;
    case TusIsi::ListeyiTemizle:
        ListeyiTemizle();
        break;
    case TusIsi::FiyatDegistir:
        fiyatdegistir_Click();
        break;
    case TusIsi::Secenekler:
        SecenekleriAc();
        break;
    case TusIsi::StoksuzSatis:
        StoksuzSatisAc();
        break;
    case TusIsi::KartSec:
        odemepanel->kkart->setChecked(true);
        OdemeTipiSecildi(odemepanel->kkart);
        break;
    case TusIsi::NakitSec:
        odemepanel->nakit->setChecked(true);
        OdemeTipiSecildi(odemepanel->nakit);
        break;
    case TusIsi::Yok:
        break;
    }
    miktarDuzeltmesi();
    return true;
}

void anaform::listeyeCiftTiklandi()
{
    duzenlemeyiAc(m_oturum->FiyatDegistir(true));
}

bool anaform::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == m_listeAlani && t == QEvent::MouseButtonDblClick) {
        auto *fare = static_cast<QMouseEvent *>(event);
        if (fare->button() == Qt::LeftButton && !ListView1->itemAt(fare->position().toPoint())) {
            listeyeCiftTiklandi();
            return true;
        }
        return Pencere::eventFilter(watched, event);
    }
    if (watched == Picture2 && t == QEvent::MouseMove) {
        favoriler->Label3Sifirla();
    }
    return Pencere::eventFilter(watched, event);
}

void anaform::mouseMoveEvent(QMouseEvent *event)
{
    favoriler->Label3Sifirla();
    Pencere::mouseMoveEvent(event);
}

void anaform::closeEvent(QCloseEvent *event)
{
    platform::box(this, QStringLiteral("LÜTFEN GÜVENLİ ÇIKIŞI KULLANIN!"), kUyari,
                  platform::Icon::Information);
    event->ignore();
}

void anaform::reject()
{
    // The till is left only through the safe exit.
}

void anaform::GuvenliCikis()
{
    Picture9->hide();
    if (!adimiGoster(m_oturum->GuvenliCikis()))
        return;
    SesCal(QStringLiteral("close.ses"));
    StunAnaKaydet();
    if (QFile::exists(programPath(QStringLiteral("yedek.oto"))) && m_yedekIslemi) {
        Picture4->show();
        Picture4->raise();
        Label34->setText(QStringLiteral("Yedekleme Başladı. Lütfen Bekleyiniz..."));
        setEnabled(false);
        // The backup holds the program until it ends it: the wait text and the disabled till
        // are drawn first, not left for an event loop that never comes.
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_yedekIslemi();
        return;
    }
    platform::current().exitProgram(0);
}

bool anaform::CikistaSepet(QWidget *soran, SepetCikisi nasil)
{
    QWidget *ust = soran ? soran : this;
    const satis::CikisKarari k = m_oturum->CikistaSepet(nasil == SepetCikisi::Reddet);
    switch (k.sonuc) {
    case satis::CikisKarari::Sonuc::Bitebilir:
        if (!k.kutu.bos()) {
            listeyiYenile();
            yeniSatisIcinSifirla();
            adimiGoster({satis::Adim::Sonuc::Yapildi, k.kutu, false}, ust);
        }
        return true;
    case satis::CikisKarari::Sonuc::Kalmali:
        adimiGoster({satis::Adim::Sonuc::Reddedildi, k.kutu, false}, ust);
        return false;
    case satis::CikisKarari::Sonuc::Sor:
        break;
    }
    if (!platform::askDefaultNo(ust, k.soru.mesaj, k.soru.baslik) || !adimiGoster(m_oturum->cikistaSil()))
        return false;
    listeyiYenile();
    yeniSatisIcinSifirla();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Entry

GirisBilgisi anaform::girisBilgisi() const
{
    GirisBilgisi g;
    g.miktar = miktartxt->text();
    g.iskonto = iskontotxt->text();
    g.odemeTipi = odemepanel->kkart->isChecked()   ? odemetipi::kart
                  : odemepanel->nakit->isChecked() ? odemetipi::nakit
                                                   : QString();
    g.kasaAdi = kasamizlbl->text();
    g.tarih = momentText(platform::now());
    g.fisno = odemepanel->fisnotxt->text();
    return g;
}

void anaform::aktar_Click()
{
    if (Sepet::teraziKodu(Text1->text()))
        KGSATISYAP();
    else
        DUZSATISYAP();
}

void anaform::DUZSATISYAP()
{
    if (!adimiGoster(m_oturum->kodGirildi(Text1->text())))
        return;
    if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(miktartxt->text()))
        miktartxt->setText(*m);
    if (iskontotxt->text().isEmpty())
        iskontotxt->setText(QStringLiteral("0"));
    girisSonucunuGoster(m_oturum->DUZSATIS(Text1->text(), girisBilgisi()), false);
}

void anaform::KGSATISYAP()
{
    if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(miktartxt->text()))
        miktartxt->setText(*m);
    if (iskontotxt->text().isEmpty())
        iskontotxt->setText(QStringLiteral("0"));
    girisSonucunuGoster(m_oturum->KGSATIS(Text1->text(), girisBilgisi()), true);
}

void anaform::girisSonucunuGoster(const GirisSonucu &sonuc, bool terazi)
{
    if (!sonuc.urunAdi.isEmpty()) {
        urunlbl->setText(sonuc.urunAdi);
        fiyatlbl->setText(sonuc.fiyat);
    }
    if (!terazi && sonuc.bulunanUrun == 1 && sonuc.uyari.bos())
        SesCal(QStringLiteral("true.ses"));
    listeyiYenile();
    if (sonuc.secilecekSeri)
        ListView1->seriSec(sonuc.secilecekSeri);
    if (!sonuc.uyari.bos())
        platform::box(this, sonuc.uyari.mesaj, sonuc.uyari.baslik, platform::Icon::Critical);
    if (!sonuc.reddedildi) {
        FisNoOku();
        ListeyiTopla();
        iskontoTopla();
        SesKontrolYap(sonuc);
    }
    girisiSifirla();
}

void anaform::SesKontrolYap(const GirisSonucu &sonuc)
{
    // Found means the line step found a product: a lower-case code or a longer stored weighed code
    // that gave a line is no unknown code.
    if (sonuc.bulunanUrun > 0) {
        SesCal(QStringLiteral("true.ses"));
        return;
    }
    SesCal(QStringLiteral("false.ses"));
    hizliUrunEkleAc(Text1->text());
}

void anaform::hizliUrunEkleAc(const QString &kod)
{
    hizliuruneklefrm f(this);
    f.barkodtxt->setText(kod);
    modalAc(&f);
}

void anaform::girisiSifirla()
{
    Text1->setFocus();
    Text1->clear();
    miktartxt->setText(QStringLiteral("1"));
    iskontotxt->setText(QStringLiteral("0"));
    Picture9->hide();
}

void anaform::miktarAdim(int fark, bool sesli)
{
    Picture1->miktarAdim(fark, sesli);
}

// ---------------------------------------------------------------------------------------------
// The list

QTreeWidgetItem *anaform::satirOgesi(int index) const
{
    return ListView1->topLevelItem(index);
}

void anaform::listeyiYenile()
{
    ListView1->goster(sepet().satirlar());
}

void anaform::siralamaSonrasi()
{
    m_oturum->sepet().siraUygula(ListView1->seriler());
}

int anaform::seciliSatir() const
{
    const int seri = ListView1->seciliSeri();
    return seri ? sepet().sirasi(seri) : -1;
}

void anaform::ListeyiTopla()
{
    const std::optional<Decimal> toplam = sepet().toplam();
    toptutar->setText(toplam ? toplam->toMoneyText() : QString());
    odemepanel->Label2->setText(toptutar->text());
    sayi->setText(QString::number(sepet().sayi()));
    m_doluluk = Sepet::doluluk(sepet().sayi(), m_doluluk);
    doldur(Shape1, m_doluluk.renk);
    doldur(odemepanel->Shape4, m_doluluk.renk);
    if (m_doluluk.rastgele && !Timer4->isActive())
        Timer4->start();
    else if (!m_doluluk.rastgele)
        Timer4->stop();
    // While the panel is open the box of the chosen kind follows the total.
    if (m_odemeAcik)
        odemeKutulariniDoldur();
}

void anaform::iskontoTopla()
{
    isktoplbl->setText(sepet().iskontoToplami().toMoneyText());
}

void anaform::urunGorseliGoster()
{
    const int i = seciliSatir();
    if (i < 0)
        return;
    urungorseli::UrunGorseliGoster(this, sepet().satir(i).barkod);
}

// ---------------------------------------------------------------------------------------------
// Held basket

void anaform::Satisi_Beklet()
{
    if (!adimiGoster(m_oturum->Satisi_Beklet()))
        return;
    Picture2->bekleyenGoster(true);
    listeyiYenile();
    yeniSatisIcinSifirla();
}

void anaform::BekletiYukle()
{
    if (!adimiGoster(m_oturum->BekletiYukle()))
        return;
    listeyiYenile();
    ListeyiTopla();
    iskontoTopla();
    Picture2->bekleyenGoster(false);
    Text1->clear();
    Text1->setFocus();
    miktartxt->setText(QStringLiteral("1"));
    iskontotxt->setText(QStringLiteral("0"));
    Picture9->hide();
}

void anaform::BekletismisSatisVarmi()
{
    using Sonuc = satis::BekleyenDurumu::Sonuc;
    const satis::BekleyenDurumu d = m_oturum->BekletismisSatisVarmi();
    if (d.sonuc != Sonuc::Yukle) {
        Picture2->bekleyenGoster(d.sonuc == Sonuc::Bekliyor);
        return;
    }
    platform::box(this, d.kutu.mesaj, d.kutu.baslik, d.kutu.ikon);
    BekletiYukle();
}

// ---------------------------------------------------------------------------------------------
// Line edits, voiding, clearing

void anaform::fiyatdegistir_Click()
{
    duzenlemeyiAc(m_oturum->FiyatDegistir(false));
}

void anaform::duzenlemeyiAc(const satis::Adim &adim)
{
    if (adim.sonuc == satis::Adim::Sonuc::Yetkisiz) {
        adimiGoster(adim);
        return;
    }
    setDefaultButton(Picture9->Button72);
    if (!adimiGoster(adim)) {
        setDefaultButton(aktar);
        return;
    }
    sanalklavye->hide();
    const int i = seciliSatir();
    Picture9->Ac(i >= 0 ? sepet().satir(i).barkod : QString());
}

void anaform::UygulaTikla()
{
    if (!hakVar(&Haklar::degistir))
        return;
    if (!Picture9->Uygula(m_oturum->sepet(), seciliSatir()))
        return;
    listeyiYenile();
    duzenlemeSonu();
}

void anaform::duzenlemeSonu()
{
    ListeyiTopla();
    iskontoTopla();
    Picture9->hide();
    Picture9->yenitutar->clear();
    Text1->setFocus();
    setDefaultButton(m_odemeAcik ? static_cast<QAbstractButton *>(odemepanel->satisonayla) : aktar);
}

void anaform::SatirSil()
{
    const satis::Adim a = m_oturum->SatirSil(seciliSatir());
    if (a.sonuc == satis::Adim::Sonuc::Yetkisiz)
        return;
    Picture9->hide();
    if (!adimiGoster(a))
        return;
    listeyiYenile();
    Text1->setFocus();
    iskontoTopla();
    ListeyiTopla();
}

void anaform::ListeyiTemizle()
{
    if (!adimiGoster(m_oturum->ListeyiTemizle()))
        return;
    listeyiYenile();
    yeniSatisIcinSifirla();
}

void anaform::yeniSatisIcinSifirla()
{
    urunlbl->setText(QStringLiteral("BARKOD OKUTUN"));
    fiyatlbl->setText(QStringLiteral("0,00"));
    isktoplbl->setText(QStringLiteral("0"));
    Text1->clear();
    Text1->setFocus();
    miktartxt->setText(QStringLiteral("1"));
    Picture9->hide();
    ListeyiTopla();
}

bool anaform::adimiGoster(const satis::Adim &adim, QWidget *ust)
{
    if (!adim.kutu.bos())
        platform::box(ust ? ust : this, adim.kutu.mesaj, adim.kutu.baslik, adim.kutu.ikon);
    if (adim.barkodaDon)
        Text1->setFocus();
    return adim.yapildi();
}

// ---------------------------------------------------------------------------------------------
// Payment panel

void anaform::FisNoOku()
{
    // The box ends up holding the stored number (empty when there is none); read after every
    // scan, it is written, and copied into every line, only when that number is another.
    const QString fisno = m_oturum->fisNoOku();
    if (odemepanel->fisnotxt->text() != fisno)
        odemepanel->fisnotxt->setText(fisno);
}

void anaform::OdemePaneliniAc()
{
    if (!adimiGoster(m_oturum->OdemePaneliniAc()) || m_odemeAcik)
        return;
    FisNoOku();
    Picture9->hide();
    Picture12->Kapat();
    sanalklavye->hide();
    Button4->setEnabled(true);
    odemepanel->Label2->setText(toptutar->text());
    m_odemeAcik = true;
    // Split has no box of its own: the card box takes the total and the cashier splits it.
    if (odemepanel->parcali->isChecked())
        odemepanel->karttxt->setText(toptutar->text());
    odemeKutulariniDoldur();
    odemepanel->iceriKaydir();
    setDefaultButton(odemepanel->satisonayla);
}

void anaform::odemeKutulariniDoldur()
{
    odemepanel->kutulariDoldur(toptutar->text());
}

void anaform::OdemeTipiSecildi(QRadioButton *secilen)
{
    if (secilen == odemepanel->parcali) {
        m_oturum->odemeTuruYaz(satis::OdemeTuru::Parcali);
        odemepanel->kutulariAc(true);
        listeyiYenile();
        odemepanel->karttxt->setFocus();
        return;
    }
    m_oturum->odemeTuruYaz(secilen == odemepanel->kkart ? satis::OdemeTuru::Kart : satis::OdemeTuru::Nakit);
    odemepanel->kutulariAc(false);
    odemeKutulariniDoldur();
    listeyiYenile();
    Text1->setFocus();
}

void anaform::OdemeVazgec()
{
    if (!m_odemeAcik)
        return;
    m_odemeAcik = false;
    odemepanel->disariKaydir();
    odemepanel->DokumAl->setChecked(false);
    odemepanel->sifirla();
    Text1->setFocus();
    setDefaultButton(aktar);
    haklariKontrollereUygula();
}

// ---------------------------------------------------------------------------------------------
// Sale completion

void anaform::SatisiOnayla()
{
    if (!adimiGoster(m_oturum->SatisiOnayla()))
        return;
    if (!m_odemeAcik) {
        // With the panel closed the amounts are not the cashier's: open it first.
        OdemePaneliniAc();
        return;
    }
    if (odemepanel->tur() != satis::OdemeTuru::Parcali)
        odemeKutulariniDoldur();
    const QDateTime an = platform::now();
    const satis::SatisSonucu sonuc =
        m_oturum->satisiKaydet(odemepanel->odemeGirisi(), kasamizlbl->text(), an);
    if (sonuc.sonuc == satis::Adim::Sonuc::Reddedildi) {
        adimiGoster(sonuc);
        odemepanel->kutuyaOdaklan(sonuc.odak);
        return;
    }
    listeyiYenile();
    if (!adimiGoster(sonuc))
        return;
    if (!sonuc.alinanFisNo.isEmpty())
        odemepanel->fisnotxt->setText(sonuc.alinanFisNo);
    // One box says both: the sale is stored, and why its receipt did not print.
    if (odemepanel->DokumAl->isChecked() && !fisiYazdir(sonuc.satirlar, an, false)) {
        QString metin = QStringLiteral("SATIŞ KAYDEDİLDİ, ANCAK FİŞ YAZDIRILAMADI.");
        if (const QString neden = Fr_raport_module::program().sonHata(); !neden.isEmpty())
            metin += QStringLiteral("\n") + neden;
        platform::box(this, metin, kUyari, platform::Icon::Warning);
    }
    SesCal(QStringLiteral("kasa.ses"));
    yeniSatisIcinSifirla();
    iskontotxt->setText(QStringLiteral("0"));
    odemepanel->sifirla();
    Picture9->hide();
    Picture4->hide();
    Text1->setFocus();
    setDefaultButton(aktar);
    m_odemeAcik = false;
    odemepanel->disariKaydir();
    haklariKontrollereUygula();
}

bool anaform::Fis_Dokumal()
{
    return fisiYazdir(sepet().satirlar(), {}, true);
}

bool anaform::fisiYazdir(const QVector<SepetSatiri> &satirlar, const QDateTime &an, bool kutu)
{
    Fr_raport_module &r = Fr_raport_module::program();
    r.yukle(satis::fisIcerigi(satirlar, {isktoplbl->text(), toptutar->text(), sayi->text(),
                                         odemepanel->fisnotxt->text(), kasamizlbl->text(), m_firma, an}));
    return r.RaporuYazdir(this, kutu);
}

// ---------------------------------------------------------------------------------------------
// Windows of other features

void anaform::SecenekleriAc()
{
    if (!hakVar(&Haklar::secenekler))
        return;
    // A new interface colour or picture shows on the till at once; back from the hub, the
    // activation step applies the rest (list colour, font).
    SeceneklerIstegi istek;
    istek.firma = m_firma;
    istek.fiyatGorAc = [](Pencere *hub) {
        urunfiyatgorfrm frm(hub);
        hub->modalAc(&frm);
    };
    istek.kullanici = kasamizlbl->text();
    istek.renkOku = [this] {
        RenkOku();
        FontOku();
    };
    istek.arkaPlanDegistir = [this] { ArkaPlanDegistir(); };
    SecenekleriAcIste(this, istek);
}

void anaform::StoksuzSatisAc()
{
    stoksuzsatisfrm frm(kasamizlbl->text(), this);
    modalAc(&frm);
}

void anaform::FiyatGorAc()
{
    urunfiyatgorfrm frm(this);
    modalAc(&frm);
}

void anaform::AramaPaneliniAc()
{
    Form_Resize();
    Picture12->Ac();
    Picture12->raise();
}

void anaform::UrunSecAc()
{
    Picture9->hide();
    Picture12->Kapat();
    SeciciAc();
}

void anaform::SeciciAc()
{
    UrunSeciniz secici(Text1, this);
    secici.kodnereye->setText(QStringLiteral("VELOSTRA"));
    modalAc(&secici);
}

void anaform::kritikStokListesiniAc()
{
    // One window: a second click brings the open list forward without reloading it.
    KritikStoklar::modelessAc(this, m_firma.firma_adimiz);
}

void anaform::FavoriTanimla()
{
    if (!hakVar(&Haklar::favoritanimla))
        return;
    platform::box(
        this,
        QStringLiteral("FAVORİ ÜRÜNLERİ TANIMLAMAK İÇİN KAYITLI ÜRÜNE SAĞ TIKLATIN VE ATAMAK İSTEDİĞİNİZ "
                       "BUTONU SEÇİN"),
        kBilgi, platform::Icon::Information);
    SeciciAc();
}

void anaform::FavorileriSifirla()
{
    if (!hakVar(&Haklar::favorisil))
        return;
    favoriler->FavorileriSifirla();
}
