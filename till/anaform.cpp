/*
 * Builds the till window. The constructor applies the program's formats, sets the caption and
 * size, and opens the database connection and the sale session on it. It then lays out the
 * controls in kur, wires them in baglantilariKur and enables them by the session's rights, and
 * only after that connects and loads. kur copies pointers to the top bar's, the strip's and the
 * list's controls into the window's own members, so the wiring, the rights and other windows all
 * use one set of names. The wait panel, the line-edit panel, the search panel, the payment panel
 * and the keypad sit outside the layouts. Form_Resize places these five on every resize and stacks
 * them above the rest.
 */
#include "till/anaform.h"

#include "access/sayikutusukorumasi.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "till/anaformkayit.h"
#include "till/kasakontrolleri.h"
#include "till/urunaramapaneli.h"
#include "ui/renk.h"
#include "ui/yardimcilar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QVBoxLayout>

// The till window's construction: its panels laid out and wired to its steps, the rights on its
// controls, the firm, and the appearance settings. The steps themselves are in anaformsepet.cpp
// (entry, the list, the held basket, line edits), anaformodeme.cpp (payment and the completed
// sale), anaformtuslar.cpp (keys, mouse, leaving) and anaformpencereler.cpp (other windows).

using kasakontrol::doldur;
using kasakontrol::etiket;
using kasakontrol::kTwip;
using kasakontrol::panel;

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
    // The session reads through the connection, so VeriBaglanti1 has to exist first; kur needs it
    // too, for the appearance settings and the favourites.
    m_oturum = std::make_unique<satis::SatisOturumu>(*VeriBaglanti1);
    kur();
    baglantilariKur();
    // The controls start enabled or disabled by whatever rights the session holds now;
    // HaklariUygula replaces those rights at sign-in and runs this again.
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
    // Picture1 is created by ustCubukKur, so that call has to come before it is added.
    ana->addWidget(Picture1);

    auto *orta = new QHBoxLayout;
    ListView1 = new SepetListesi(this);
    // The appearance settings act on the list, so they are created after it, and the design widths
    // are set before anything is read from the database.
    m_gorunum = std::make_unique<GorunumAyarlari>(*VeriBaglanti1, ListView1);
    m_gorunum->tasarimGenislikleri();
    orta->addWidget(ListView1, 1);

    favoriler = new FavoriPanelleri(*VeriBaglanti1, this);
    orta->addWidget(favoriler);
    ana->addLayout(orta, 1);

    altCubukKur();
    ana->addWidget(Picture2);

    // The list's pop-up entries, copied under the window's names so that rights and wiring reach
    // them.
    kayitislem = ListView1->kayitislem;
    satisibitir = ListView1->satisibitir;
    satirsil = ListView1->satirsil;
    temizle = ListView1->temizle;
    fisbastir = ListView1->fisbastir;
    fiyatdegistir = ListView1->fiyatdegistir;
    urungorseli = ListView1->urungorseli;
    urunfiyatgorfull = ListView1->urunfiyatgorfull;

    // These panels are children of the window but sit in no layout; Form_Resize positions them and
    // raises them over the layout.
    Picture9 = new DuzenlemePaneli(this);
    // Product search panel: hidden until Button4 opens it.
    Picture12 = new UrunAramaPaneli(this);
    Picture12->resize(760, 420);
    odemepanel = new OdemePaneli(this);
    // m_doluluk.renk was set in ustCubukKur, so the payment panel starts with the same fullness
    // colour as the bar.
    doldur(odemepanel->Shape4, m_doluluk.renk);
    // The keypad needs the bar's boxes, Picture8 and the favourites, so it is built after all of
    // them.
    sanalklavye = new MiktarKlavyesi(miktartxt, Text1, {Picture1->Picture8, favoriler}, this);

    Picture4 = panel(this, QStringLiteral("Picture4"));
    Picture4->resize(420, 80);
    auto *bekle = new QVBoxLayout(Picture4);
    Label34 = etiket(Picture4, QStringLiteral("Label34"),
                     QStringLiteral("İşleminiz gerçekleştiriliyor. Lütfen Bekleyiniz..."));
    Label34->setAlignment(Qt::AlignCenter);
    bekle->addWidget(Label34);
    Picture4->hide();

    Timer3 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer3"));
    // Timer3 fires every 1.5 s and Timer4 every second; neither starts here.
    Timer3->setInterval(1500);
    Timer4 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer4"));
    Timer4->setInterval(1000);

    // Enter sells through aktar, and Escape reaches the payment panel's cancel button.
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
    // The starting fullness colour, which kur then gives to the payment panel's shape.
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
    // The held-sales timer belongs to the strip; the window keeps only its name.
    Timer5 = Picture2->Timer5;
}

void anaform::sayiKutulariniKoru()
{
    using Kutu = satis::SatisOturumu::SayiKutusu;
    // Each number box is paired with its kind in the session, which gives the box's definition and
    // judges what is typed into it.
    const QList<std::pair<MetinKutusu *, Kutu>> kutular{{miktartxt, Kutu::Miktar},
                                                        {iskontotxt, Kutu::Iskonto},
                                                        {odemepanel->karttxt, Kutu::Kart},
                                                        {odemepanel->nakittxt, Kutu::Nakit},
                                                        {odemepanel->iskontotxtt, Kutu::OdemeIskontosu},
                                                        {odemepanel->fisnotxt, Kutu::FisNo},
                                                        {odemepanel->paratxt, Kutu::Alinan},
                                                        {Picture9->yenitutar, Kutu::YeniDeger}};
    // A barcode scanned into one of them is never taken as a quantity, an amount or a receipt
    // number: what the scanner typed, letters included, is judged by the sale session.
    for (const auto &[kutu, tur] : kutular) {
        // The check returns the empty text to accept the input, or the session's message to refuse
        // it. tur is captured as a copy because a structured binding cannot be captured by a C++17
        // lambda.
        sayiKutusunuKoru(kutu, satis::SatisOturumu::tanim(tur), [this, tur = tur](const QString &yazilan) {
            const satis::Adim a = m_oturum->sayiKutusunaGirildi(tur, yazilan);
            return a.yapildi() ? QString() : a.kutu.mesaj;
        });
    }
}

void anaform::baglantilariKur()
{
    sayiKutulariniKoru();
    connect(aktar, &QPushButton::clicked, this, &anaform::aktar_Click);
    // The default button is chosen again each time the barcode box gets focus, since the payment
    // panel may have opened or closed in between.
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

    // Each button is wired to the same handler as its menu entry, so a right turns both off
    // together in haklariKontrollereUygula.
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
        // The code goes through Text1 and aktar_Click, so the quantity and discount boxes apply
        // just as they do for a typed code.
        Text1->setText(barkod);
        aktar_Click();
    });
    // A new favourite group changes the layout, so the floating panels are placed again.
    connect(favoriler, &FavoriPanelleri::grupDegisecek, this, &anaform::Form_Resize);
    connect(favoriler, &FavoriPanelleri::barkodKutusunaDon, Text1, [this] { Text1->setFocus(); });
    connect(favoriler, &FavoriPanelleri::seciciIstendi, this, &anaform::SeciciAc);
    // Mouse moves over the strip reach eventFilter, and those over the window reach
    // mouseMoveEvent.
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
    // The receipt number is written both to the session's basket and to the list, keeping the two
    // the same as it is typed.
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
        // A random whole number from 0 to 1677216 is read as a stored colour, and both fullness
        // shapes get the same one.
        const qint64 n = qRound64(QRandomGenerator::global()->generateDouble() * 1677216);
        doldur(Shape1, vbRengi(n));
        doldur(odemepanel->Shape4, vbRengi(n));
    });
}

// ---------------------------------------------------------------------------------------------
// Rights, firm, activation, settings

void anaform::HaklariUygula(const Haklar &haklar)
{
    // The session holds the rights that the entry-point checks read; the controls are updated from
    // it afterwards.
    m_oturum->setHaklar(haklar);
    haklariKontrollereUygula();
}

void anaform::haklariKontrollereUygula()
{
    const Haklar &h = m_oturum->haklar();
    // Each right switches the strip button and the matching menu entry together.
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
    // m_baslik ends in a blank, so the caption reads "VELOSTRA SATIŞ EKRANI - " followed by the
    // firm's name.
    setWindowTitle(m_baslik + QStringLiteral("- ") + firma.firma_adimiz);
}

void anaform::Form_Activate()
{
    // Runs at each activation, so colours, fonts, favourites and the held-sale state are read
    // again every time.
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
    // Every window and panel that takes the stored colours, the floating ones included.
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
    // No count (for example on a read error) or a count above zero starts the blink; only a count
    // of zero leaves it off.
    if (!n || *n > 0)
        Timer3->start();
}

void anaform::Form_Resize()
{
    const int w = width();
    const int hh = height();
    // The wait panel is centred in the window.
    Picture4->move((w - Picture4->width()) / 2, (hh - Picture4->height()) / 2);
    // The line-edit panel is anchored a fixed distance from the bottom-right corner, and never
    // moves past the top or left edge.
    Picture9->move(qMax(0, w - 14300 / kTwip), qMax(0, hh - 5200 / kTwip));
    // The search panel covers the basket list while it is open.
    Picture12->setGeometry(
        ListView1->geometry().translated(ListView1->parentWidget()->mapTo(this, QPoint())));
    odemepanel->move(odemepanel->solKenar() / kTwip, qMax(0, hh - 8300 / kTwip));
    sanalklavye->yerlestir();
    // Each raise puts its widget on top, so the keypad ends up above the payment panel, which ends
    // up above the line-edit, wait and search panels.
    for (QWidget *p :
         std::initializer_list<QWidget *>{Picture12, Picture4, Picture9, odemepanel, sanalklavye})
        p->raise();
}

void anaform::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first; the panels are then placed for the new size.
    Pencere::resizeEvent(event);
    Form_Resize();
}
