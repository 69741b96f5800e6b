/*
 * Runs the product stock window: a list of products read through UrunlerModeli with search boxes
 * and totals, a floating card panel holding a UrunKartiDuzenleyici for adds and edits, a
 * price-change panel, and a password panel in front of deleting every product. The constructor
 * builds the list, bottom bar, card, price panel, password panel and menu in that order; the menu
 * comes last because its actions click buttons made before it. The hidden label islemid holds
 * KAYIT or DUZENLE and tells the save click whether to insert or update, while m_duzenlenenAnahtar
 * keeps the key of the product being edited. The default and cancel buttons move between the
 * search pair and the card's pair as the card opens and closes.
 */
#include "products/urunler.h"

#include "access/arayuzrengi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/etiketbastirfrm.h"
#include "products/fiyatdegisimpaneli.h"
#include "products/urunciktilari.h"
#include "products/urunlermodeli.h"
#include "products/urunresmi.h"
#include "products/urunsimgeleri.h"
#include "startup/superadminkapisi.h"
#include "ui/bekleyis.h"
#include "ui/listegorunumu.h"
#include "ui/renk.h"
#include "ui/resimdugmesi.h"
#include "ui/tamekran.h"
#include "ui/yardimcilar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// The two texts below are the only values islemid takes; jcbutton7_Click and UrunDuzenle compare
// and set them.
const QString UyariBasligi = QStringLiteral("UYARI");
const QString Kayit = QStringLiteral("KAYIT");
const QString Duzenle = QStringLiteral("DUZENLE");

} // namespace

urunler::urunler(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("urunler"));
    setWindowTitle(QStringLiteral(" ÜRÜN STOK İŞLEMLERİ"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // The model, the card, the price panel, the password panel and the label window all reach the
    // database through this one connection; the lambdas handed to them dereference it on each
    // call.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    m_model = new UrunlerModeli(*VeriBaglanti1, this);

    buildList();
    buildBottomBar();
    buildCard();
    // Built after the card so it can be centred with it; a price change reloads the list with a
    // name search of the search box's text.
    zampanel = new FiyatDegisimPaneli(
        *m_model, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
    connect(zampanel, &FiyatDegisimPaneli::fiyatlarDegisti, this, &urunler::UrunCinsiAra);
    // The menu is built last: each action with a button clicks that button, so the buttons must
    // already exist.
    buildPasswordPanel();
    buildMenu();

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 2, 4, 0);
    duzen->setSpacing(4);
    // Only the list stretches; the card, price and password panels are not in the layout but float
    // over it and are centred by Form_Resize.
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    setDefaultButton(urunsec);
    setCancelButton(Button2);

    resize(1270, 800);
    // The window opens maximised, and the data is read here in the constructor, before the first
    // show.
    setWindowState(windowState() | Qt::WindowMaximized);
    Form_Load();
}

urunler::~urunler() = default;

void urunler::buildList()
{
    ListView1 = duzListe(QStringLiteral("ListView1"), m_model, this);
    ListView1->setIconSize(QSize(20, 20));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(9.75);
    ListView1->setFont(yazi);
    QHeaderView *baslik = ListView1->header();
    baslik->setSectionsClickable(true);
    baslik->setSortIndicatorShown(false);
    baslik->setStretchLastSection(false);
    // The design widths in twips, at 15 twips to a pixel; a 13-digit barcode beside its tick box
    // shows whole.
    const int genislikler[] = {2550, 5000, 1440, 1440, 1440, 1440, 2000, 1440};
    // Each width is divided by 15 to get pixels: the barcode column's 2550 twips give 170 px, the
    // name's 5000 give 333.
    for (int i = 0; i < urunkarti::SutunSayisi; ++i)
        baslik->resizeSection(i, genislikler[i] / 15);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);

    siralaniyor = bekleyisYazisi(QStringLiteral("siralaniyor"),
                                 QStringLiteral("SIRALANIYOR, LÜTFEN BEKLEYİN..."), this);
    sifirlaniyor = bekleyisYazisi(QStringLiteral("sifirlaniyor"),
                                  QStringLiteral("STOKLAR SIFIRLANIYOR, LÜTFEN BEKLEYİN..."), this);
    connect(baslik, &QHeaderView::sectionClicked, this, &urunler::sutunaGoreSirala);
    // A double-click on a row opens that product on the card for editing.
    herCiftTiklamada(ListView1, [this] { KaydiBul(); });
    connect(ListView1, &QWidget::customContextMenuRequested, this, &urunler::ListView1_MouseDown);
    // Ticking or unticking rows recounts the ticked number shown in Label14.
    connect(m_model, &UrunlerModeli::isaretlerDegisti, this, &urunler::SecilenleriTopla);
}

void urunler::buildCard()
{
    urunpanel = adli(new QFrame(this), QStringLiteral("urunpanel"));
    urunpanel->setFrameShape(QFrame::Box);
    urunpanel->setAutoFillBackground(true);
    // The editor paints no background of its own, so this panel's blue is what shows behind it.
    pencereyiBoya(urunpanel, PanelMavisi);

    auto *baslik = beyazEtiket(QStringLiteral(" ÜRÜN EKLE/DÜZENLE"), urunpanel);
    baslik->setStyleSheet(
        QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold; padding: 4px;"));
    Image2 = adli(new ResimDugmesi(urunpanel), QStringLiteral("Image2"));
    Image2->setPicture(urunsimgeleri::kapat());
    Image2->setFixedSize(20, 20);
    Image2->setToolTip(QStringLiteral("Menüyü Gizle"));
    Image2->setCursor(Qt::PointingHandCursor);

    // Save captioned "&Uygula", its own storage-place warning and question title, and false so
    // that a double-click, not a single click, shows the picture full size.
    kart = new UrunKartiDuzenleyici(
        {QStringLiteral("&Uygula"), QStringLiteral("STOK KAYIT YERİ SEÇİN"), QStringLiteral("UYARI!"), false},
        [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, urunpanel);
    kart->Image3->setFixedSize(180, 180);
    jcbutton9 = pencereDugmesi("jcbutton9", QStringLiteral("?"), urunpanel, 34);
    jcbutton9->setFixedWidth(34);
    kart->kritikYaninaKoy(jcbutton9);
    // Never shown: it only carries the mode, KAYIT for a new product and DUZENLE for an edit.
    islemid = adli(new QLabel(Kayit, urunpanel), QStringLiteral("islemid"));
    islemid->hide();

    auto *ustSatir = new QHBoxLayout;
    ustSatir->addWidget(baslik, 1);
    ustSatir->addWidget(Image2);
    auto *panelDuzeni = new QVBoxLayout(urunpanel);
    panelDuzeni->setContentsMargins(0, 0, 0, 0);
    panelDuzeni->addLayout(ustSatir);
    auto *ic = new QVBoxLayout;
    ic->setContentsMargins(10, 6, 10, 10);
    ic->addWidget(kart);
    panelDuzeni->addLayout(ic);
    urunpanel->setFixedWidth(620);
    // The width is fixed first so adjustSize only settles the height from the contents, giving
    // Form_Resize a real size to centre.
    urunpanel->adjustSize();
    urunpanel->hide();

    connect(Image2, &ResimDugmesi::clicked, this, &urunler::kartiKapat);
    // Vazgeç and the close icon end the card the same way, with the mode reset and the boxes
    // emptied.
    connect(kart->jcbutton8, &QPushButton::clicked, this, &urunler::kartiKapat);
    connect(kart->jcbutton7, &QPushButton::clicked, this, &urunler::jcbutton7_Click);
    connect(jcbutton9, &QPushButton::clicked, this, [this] {
        platform::box(
            this,
            QStringLiteral("ÜRÜN BELİRDİĞİNİZ MİKTARIN ALTINA DÜŞTÜĞÜNDE SİSTEM SİZİ OTOMATİK OLARAK "
                           "BİLGİLENDİRİR."),
            QStringLiteral("BİLGİ"), platform::Icon::Information);
    });
}

void urunler::buildMenu()
{
    urunislemleri = adli(new QMenu(QStringLiteral("Ürün İşlemleri"), this), QStringLiteral("urunislemleri"));
    // Adds one menu item; with a button, the item clicks it, so menu and button run the same code.
    // The button's enabled state is read only here, when the menu is built.
    const auto oge = [this](const char *ad, const QString &yazi, QAbstractButton *dugme) {
        QAction *a = urunislemleri->addAction(yazi);
        a->setObjectName(QString::fromLatin1(ad));
        if (dugme) {
            connect(a, &QAction::triggered, dugme, &QAbstractButton::click);
            a->setEnabled(dugme->isEnabled());
        }
        return a;
    };
    uruneklemenu = oge("uruneklemenu", QStringLiteral("Ürün Ekle"), jcbutton1);
    duzenle = oge("duzenle", QStringLiteral("Düzenle"), jcbutton2);
    delete_ = oge("delete", QStringLiteral("Sil"), jcbutton3);
    tumunusil = oge("tumunusil", QStringLiteral("Tümünü Sil"), jcbutton4);
    etiketbastir = oge("etiketbastir", QStringLiteral("Etiket Bastır"), Button10);
    tumunusec = oge("tumunusec", QStringLiteral("Tümünü Seç"), tumunusecbtn);
    tumunubirak = oge("tumunubirak", QStringLiteral("Tümünü Bırak"), tumunubirakbtn);
    dokumal = oge("dokumal", QStringLiteral("Döküm Al"), jcbutton5);
    // These two have no button; their triggers are connected directly below.
    stoksifirlamenu = oge("stoksifirlamenu", QStringLiteral("Stok Miktarlarını Sıfırla"), nullptr);
    zamindirimyap = oge("zamindirimyap", QStringLiteral("Zamlandır / İndirim Yap"), nullptr);
    connect(stoksifirlamenu, &QAction::triggered, this, &urunler::StoklariSifirla);
    connect(zamindirimyap, &QAction::triggered, this, [this] {
        zampanel->show();
        zampanel->raise();
    });
}

void urunler::buildPasswordPanel()
{
    // The password panel reads the password through the same connection as the window.
    Picture3 = adli(new SuperAdminPaneli(this, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }),
                    QStringLiteral("Picture3"));
    adminsifretxt = Picture3->adminsifretxt;
    Button9 = Picture3->Button9;
    Image1 = adli(Picture3->kapatDugmesi, QStringLiteral("Image1"));
    // A confirmed password leads to Sifirla, the deletion of every product; closing the panel only
    // restores the buttons.
    connect(Picture3, &SuperAdminPaneli::onaylandi, this, &urunler::Sifirla);
    connect(Picture3, &SuperAdminPaneli::kapatildi, this, &urunler::sifrePaneliniKapat);
}

void urunler::Form_Load()
{
    // Connects first, then prepares the list's reads, lists by barcode with the empty search box,
    // fills the groups and applies the colours; the list stays hidden while this runs.
    VeriBaglanti1->VeriTabaninaBaglan();
    urunkarti::listeBaglantisiniHazirla(*VeriBaglanti1);
    ListView1->hide();
    BarkodUrunAra();
    GrupYukle();
    RenkOku();
    ListView1->show();
}

void urunler::showEvent(QShowEvent *event)
{
    Pencere::showEvent(event);
    // Only on the first show are the panels centred against the real window size and the focus put
    // in the search box.
    if (m_ilkGosterim) {
        m_ilkGosterim = false;
        Form_Resize();
        urunbul->setFocus();
    }
}

void urunler::closeEvent(QCloseEvent *event)
{
    // Closing resets the mode, so a window shown again starts with an add.
    islemid->setText(Kayit);
    Pencere::closeEvent(event);
}

void urunler::Button2_Click()
{
    islemid->setText(Kayit);
    reject();
}

void urunler::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    Form_Resize();
}

void urunler::Form_Resize()
{
    // Centres a panel, clamped at 0 so a panel larger than the window sits at its top or left
    // edge; a 1000-px-wide window and the 620-px card give x = (1000 - 620) / 2 = 190.
    const auto ortala = [this](QWidget *panel) {
        panel->move(std::max(0, (width() - panel->width()) / 2),
                    std::max(0, (height() - panel->height()) / 2));
    };
    ortala(urunpanel);
    ortala(zampanel);
    ortala(Picture3);
}

void urunler::GrupYukle()
{
    gruparacmb->clear();
    // The card refills its own group list and returns the names, which the search combo copies;
    // when the names could not be read the search combo stays empty too.
    if (const auto adlar = kart->GrupYukle())
        gruparacmb->addItems(*adlar);
    // Nothing is chosen, so no group search is implied until the user picks one.
    gruparacmb->setCurrentIndex(-1);
}

void urunler::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this, Picture1, urunpanel});
}

bool urunler::keyPreview(QKeyEvent *event)
{
    // Esc in the password panel closes the panel (as its close icon does), not the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && Picture3->isVisible()) {
        sifrePaneliniKapat();
        // Returning true keeps the Esc from reaching the window's cancel button.
        return true;
    }
    return false;
}

// --- the list ------------------------------------------------------------------------------

void urunler::listele(urunkarti::Arama tur, const QString &metin)
{
    const urunkarti::Filtre filtre{tur, metin};
    // The listed products' keys with their totals, both of one moment: the commands act on these.
    std::optional<urunkarti::Liste> liste = urunkarti::listeOku(*VeriBaglanti1, filtre);
    // A failed read empties the list and writes empty totals; the message appears only while the
    // connection is up.
    if (!liste) {
        m_model->temizle();
        liste = urunkarti::Liste{};
        if (VeriBaglanti1->bagli())
            platform::box(this, QStringLiteral("ÜRÜN LİSTESİ OKUNAMADI."), UyariBasligi,
                          platform::Icon::Critical);
    } else {
        m_model->yukle(filtre, std::move(liste->anahtarlar));
    }
    // Runs for both a loaded and a failed list, so the totals and the count always match what is
    // shown.
    toplamlariYaz(liste->toplamlar);
    // The first row becomes current so seciliSatir and the edit command have a row to act on.
    if (m_model->rowCount() > 0)
        ListView1->setCurrentIndex(m_model->index(0, 0));
}

void urunler::sutunaGoreSirala(int sutun)
{
    // Lists shorter than BeklemeSiniri are sorted without the notice.
    if (m_model->rowCount() < BeklemeSiniri) {
        m_model->sirala(sutun);
        return;
    }
    // The window paints nothing while the database sorts a long list: the notice is drawn first.
    const Bekleyis bekle(siralaniyor);
    m_model->sirala(sutun);
}

void urunler::toplamlariYaz(const urunkarti::Toplamlar &t)
{
    // A sum that cannot be had (a stored price or stock past the range, or one that is no number)
    // stays empty.
    aft->setText(t.alis.toMoneyText());
    sft->setText(t.satis.toMoneyText());
    saft->setText(t.stokAlis.toMoneyText());
    ssft->setText(t.stokSatis.toMoneyText());
    csayi->setText(QString::number(m_model->rowCount()));
    // The ticked count starts at "00" after each load; SecilenleriTopla replaces it when ticks
    // change.
    Label14->setText(QStringLiteral("00"));
    if (t.okunamayan > 0) {
        // The first unreadable product is read again by its key only to name it in the message; if
        // that read fails the name is left empty.
        const std::optional<urun::UrunKaydi> ilk =
            urunkarti::kartiOku(*VeriBaglanti1, QString::number(t.ilkOkunamayan));
        const QString ad = ilk ? ilk->barkod + QLatin1Char(' ') + ilk->uruncinsi : QString();
        // The unreadable case returns here without listelendi, so m_rakamlar keeps this state for
        // the printout check in jcbutton5_Click.
        m_rakamlar.okunamadi(this, QStringLiteral("%1 ÜRÜNÜN FİYATI YA DA STOĞU SAYI DEĞİL (İLKİ: %2). ")
                                       .arg(t.okunamayan)
                                       .arg(ad.trimmed()));
        return;
    }
    // Tells whether all four sums fitted their range.
    m_rakamlar.listelendi(this, hepsiSigdi({t.alis, t.satis, t.stokAlis, t.stokSatis}));
}

void urunler::UrunAra()
{
    // Each search below differs only in its kind and the text it takes; group and storage-place
    // searches read their combos, not the search box.
    listele(urunkarti::Arama::BarkodVeCins, urunbul->text());
}

void urunler::BarkodUrunAra()
{
    listele(urunkarti::Arama::Barkod, urunbul->text());
}

void urunler::UrunCinsiAra()
{
    listele(urunkarti::Arama::Cins, urunbul->text());
}

void urunler::GrupUrunAra()
{
    listele(urunkarti::Arama::Grup, gruparacmb->currentText());
}

void urunler::DepoMagazaUrunAra()
{
    listele(urunkarti::Arama::StokYeri, depomagazalistcmb->currentText());
}

void urunler::aramakutusunusec()
{
    urunbul->setFocus();
    // The whole text is selected so the next typing replaces it.
    urunbul->setSelection(0, int(urunbul->text().size()));
}

void urunler::SecilenleriTopla()
{
    Label14->setText(QString::number(m_model->isaretliSayisi()));
}

void urunler::urunsec_Click()
{
    // Fewer than three characters, such as "ab", are refused before the card is hidden or anything
    // is read.
    if (urunbul->text().size() < 3) {
        platform::box(this, QStringLiteral("EN AZ 3 KARAKTER İLE ARAMA YAPINIZ."), QStringLiteral("UYARI!"),
                      platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    kartiGizle();
    // The radio buttons pick the kind of search; with none checked no search runs but the box is
    // still selected.
    if (barkoduruncinsi->isChecked())
        UrunAra();
    else if (barkod->isChecked())
        BarkodUrunAra();
    else if (uruncinsi->isChecked())
        UrunCinsiAra();
    aramakutusunusec();
    ListView1->setEnabled(true);
}

int urunler::seciliSatir() const
{
    // An empty list gives -1; a list with no current row gives row 0, the first product.
    if (m_model->rowCount() == 0)
        return -1;
    const QModelIndex secili = ListView1->currentIndex();
    return secili.isValid() ? secili.row() : 0;
}

qint64 urunler::seciliAnahtar() const
{
    // Button6_Click treats a key of 0 as no product.
    return m_model->anahtar(seciliSatir());
}

void urunler::ListView1_MouseDown(const QPoint &pos)
{
    // A right-click outside any row shows no menu; on a row that row becomes current first, so the
    // menu's commands act on it.
    const QModelIndex i = ListView1->indexAt(pos);
    if (!i.isValid())
        return;
    ListView1->setCurrentIndex(m_model->index(i.row(), 0));
    ListView1->scrollTo(i);
    urunislemleri->popup(ListView1->viewport()->mapToGlobal(pos));
}

// --- the card editor -----------------------------------------------------------------------

void urunler::jcbutton1_Click()
{
    // A new product: the boxes are emptied (and the search box with them), the price panel is
    // hidden and the list is disabled until the card is closed or saved.
    KutuTemizle();
    zampanel->hide();
    urunpanel->show();
    urunpanel->raise();
    islemid->setText(Kayit);
    setDefaultButton(kart->jcbutton7);
    setCancelButton(kart->jcbutton8);
    kart->barkodtxt->setFocus();
    ListView1->setEnabled(false);
}

void urunler::KaydiBul()
{
    if (m_model->rowCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK İŞLEM YOK. ÖNCE ÜRÜNLERİ LİSTELEYİN!"), UyariBasligi,
                      platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    // The key as text, used both to read the product and later to update it.
    const QString anahtar = QString::number(seciliAnahtar());
    const std::optional<urun::UrunKaydi> kayit = urunkarti::kartiOku(*VeriBaglanti1, anahtar);
    if (!kayit) {
        // Removed meanwhile by another window: there is nothing to edit.
        platform::box(this, QStringLiteral("ÜRÜN BULUNAMADI. LİSTEYİ YENİLEYİN."), UyariBasligi,
                      platform::Icon::Critical);
        return;
    }
    islemid->setText(Duzenle);
    // The update goes by this key, not by the barcode, so a changed barcode is written to the same
    // product.
    m_duzenlenenAnahtar = anahtar;
    kart->doldur(*kayit);

    urunpanel->show();
    urunpanel->raise();
    zampanel->hide();
    setDefaultButton(kart->jcbutton7);
    setCancelButton(kart->jcbutton8);
    ListView1->setEnabled(false);
    kart->barkodtxt->setFocus();
}

void urunler::KutuTemizle()
{
    // Empties the card and the search box together; the card's group and storage place stay
    // chosen.
    kart->KutuTemizle();
    urunbul->clear();
}

void urunler::kartiGizle()
{
    // An already hidden card leaves the default and cancel buttons alone, so the password panel's
    // choice is not undone.
    if (urunpanel->isHidden())
        return;
    urunpanel->hide();
    setDefaultButton(urunsec);
    setCancelButton(Button2);
}

void urunler::kartiKapat()
{
    islemid->setText(Kayit);
    KutuTemizle();
    kartiGizle();
    urunbul->setFocus();
    ListView1->setEnabled(true);
}

void urunler::jcbutton7_Click()
{
    // The barcode is stored without blanks around it; the checks and the picture use that form.
    const QString barkod = kart->barkodtxt->text().trimmed();
    // A failing check has already shown its box and moved the focus; the card stays open as it is.
    const std::optional<urun::UrunKaydi> denetlenen = kart->denetle(barkod);
    if (!denetlenen)
        return;
    const urun::UrunKaydi &kayit = *denetlenen;

    if (islemid->text() == Duzenle) {
        // An update the database refused leaves the card open as it is, picture file included;
        // answering No, or a product another till deleted meanwhile, writes nothing (no picture
        // either) and ends the edit as a save does.
        const Guncelleme sonuc = UrunDuzenle(kayit);
        // A refused update returns before anything else, keeping the boxes, the mode and the
        // disabled list for another try.
        if (sonuc == Guncelleme::Yazilamadi)
            return;
        if (sonuc == Guncelleme::Yazildi)
            kart->ResimEkle(barkod);
        urunbul->setText(barkod);
        UrunAra();
        KutuTemizle();
        kartiGizle();
    } else {
        // The picture follows the row: a refused or declined add leaves every file as it was.
        if (kart->UrunEkle(kayit))
            kart->ResimEkle(barkod);
        // After an add the list shows the new barcode and the card stays open with the barcode box
        // focused for the next product; an edit instead closes the card.
        urunbul->setText(barkod);
        UrunAra();
        KutuTemizle();
        kart->barkodtxt->setFocus();
    }
    // Reached by every path that ends an add or edit; the early returns above leave the list
    // disabled while the card stays open.
    ListView1->setEnabled(true);
}

urunler::Guncelleme urunler::UrunDuzenle(const urun::UrunKaydi &kayit)
{
    // No gives Hayir, which writes nothing.
    if (!platform::ask(this, QStringLiteral("ÜRÜN BİLGİLERİ GÜNCELLENSİN Mİ?"), QStringLiteral("UYARI!")))
        return Guncelleme::Hayir;
    VeriBaglanti &vb = *VeriBaglanti1;
    switch (urunkarti::urunGuncelle(vb, m_duzenlenenAnahtar, kayit)) {
    case urunkarti::KartYazimi::Yazildi:
        break;
    case urunkarti::KartYazimi::Bulunamadi:
        platform::box(this,
                      QStringLiteral("ÜRÜN BULUNAMADI: BAŞKA BİR KASADAN SİLİNMİŞ OLABİLİR. ÜRÜN BİLGİLERİ "
                                     "KAYDEDİLMEDİ."),
                      UyariBasligi, platform::Icon::Critical);
        // A product deleted elsewhere ends the edit, so the mode returns to adding.
        islemid->setText(Kayit);
        return Guncelleme::Bulunamadi;
    case urunkarti::KartYazimi::Yazilamadi:
        // The database's error is shown only while the connection is up.
        if (vb.bagli())
            platform::box(this, QStringLiteral("ÜRÜN GÜNCELLENEMEDİ.\n") + vb.sonHata(), UyariBasligi,
                          platform::Icon::Critical);
        // The mode stays DUZENLE so another press of the save retries the same update.
        return Guncelleme::Yazilamadi;
    }
    // Only a written update resets the mode here; the caller then writes the picture.
    islemid->setText(Kayit);
    return Guncelleme::Yazildi;
}

// --- deleting and the stock reset ------------------------------------------------------------

void urunler::jcbutton3_Click()
{
    // Deleting acts on ticked rows only, not on the current row.
    const int sayi = m_model->isaretliSayisi();
    if (sayi == 0) {
        platform::box(this, QStringLiteral("SİLMEK İSTEDİĞİNİZ ÜRÜNLERİ İŞARETLEYİN!"), UyariBasligi,
                      platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    // The question defaults to No, so Enter does not delete.
    if (!platform::askDefaultNo(
            this, QString::number(sayi) + QStringLiteral(" ADET ÜRÜN İŞARETLENDİ, BU ÜRÜNLER SİLİNSİN Mİ?"),
            UyariBasligi)) {
        urunbul->setFocus();
        return;
    }
    // The ticked products of the list as it was loaded: those, and none another till added since.
    const urunkarti::SilmeSonucu sonuc = urunkarti::urunleriSil(
        *VeriBaglanti1, m_model->isaretliAnahtarlar(),
        [this](int yapilan, int toplam) { zampanel->ilerlemeGoster(yapilan, toplam); });
    // A failed deletion removes no product; products already gone are named in an information box
    // instead.
    if (!sonuc.tamam)
        platform::box(
            this, QStringLiteral("ÜRÜNLER SİLİNEMEDİ, HİÇBİR ÜRÜN SİLİNMEDİ.\n") + VeriBaglanti1->sonHata(),
            UyariBasligi, platform::Icon::Critical);
    else if (!sonuc.bulunamayan.isEmpty())
        platform::box(this, m_model->silinmisMetni(sonuc.bulunamayan), UyariBasligi,
                      platform::Icon::Information);
    // The list is read again whatever happened, then the search box is selected.
    UrunAra();
    aramakutusunusec();
}

void urunler::jcbutton4_Click()
{
    // Deleting every product goes through the password panel first; Sifirla runs only when it
    // confirms.
    Picture3->ac();
}

void urunler::Sifirla()
{
    // A second question, defaulting to No, follows the password.
    if (!platform::askDefaultNo(this,
                                QStringLiteral("SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN KAYITLI "
                                               "ÜRÜNLERİNİZ SİLİNSİN Mİ?")))
        return;
    if (!urunkarti::tumUrunleriSil(*VeriBaglanti1)) {
        platform::box(this, QStringLiteral("ÜRÜNLER SİLİNEMEDİ.\n") + VeriBaglanti1->sonHata(), UyariBasligi,
                      platform::Icon::Critical);
        // On failure the password panel stays open; only a completed deletion closes it.
        return;
    }
    UrunAra();
    sifrePaneliniKapat();
}

void urunler::sifrePaneliniKapat()
{
    Picture3->kapat();
    // The card's save becomes the default again if the card is still open behind the panel.
    setDefaultButton(urunpanel->isHidden() ? static_cast<QAbstractButton *>(urunsec) : kart->jcbutton7);
    urunbul->setFocus();
}

void urunler::StoklariSifirla()
{
    if (!platform::askDefaultNo(this, QStringLiteral("BÜTÜN ÜRÜNLERİN STOK MİKTARLARI SIFIRLANSIN MI?")))
        return;
    // Every product is written (seconds for a million): the window paints nothing meanwhile, so the
    // notice is drawn first.
    bool sifirlandi = false;
    {
        // The notice lives only for this block, so it is gone before any message box appears.
        const Bekleyis bekle(sifirlaniyor);
        sifirlandi = urunkarti::stoklariSifirla(*VeriBaglanti1);
    }
    if (!sifirlandi)
        platform::box(this, QStringLiteral("STOKLAR SIFIRLANAMADI.\n") + VeriBaglanti1->sonHata(),
                      UyariBasligi, platform::Icon::Critical);
    // The list is reloaded even after a failure, showing the stocks as they now are.
    UrunAra();
}

// --- printouts -------------------------------------------------------------------------------

std::optional<QVector<urunkarti::ListeSatiri>> urunler::listedekiSatirlar(const QVector<qint64> &anahtarlar)
{
    QVector<qint64> yokOlanlar;
    // The given keys' rows are read again as stored now; keys whose products are gone are
    // collected in yokOlanlar.
    std::optional<QVector<urunkarti::ListeSatiri>> satirlar =
        m_model->guncelSatirlar(anahtarlar, &yokOlanlar);
    if (!satirlar) {
        platform::box(this, QStringLiteral("ÜRÜN LİSTESİ OKUNAMADI.\n") + VeriBaglanti1->sonHata(),
                      UyariBasligi, platform::Icon::Critical);
        return std::nullopt;
    }
    if (!yokOlanlar.isEmpty())
        platform::box(this, m_model->silinmisMetni(yokOlanlar), UyariBasligi, platform::Icon::Information);
    // After naming the deleted ones, an empty result gives nothing so callers print nothing.
    if (satirlar->isEmpty())
        return std::nullopt;
    return satirlar;
}

void urunler::Button10_Click()
{
    const int sayi = m_model->isaretliSayisi();
    if (sayi == 0) {
        platform::box(this, QStringLiteral(" ÖNCELİKLE LİSTEDEN ÜRÜNLERİ İŞARETLEYİNİZ."),
                      QStringLiteral("Ürün İşaretle"), platform::Icon::Critical);
        return;
    }
    // More than 100 labels only warns; the preview still opens.
    if (sayi > 100)
        platform::box(
            this,
            QStringLiteral("ÇOK SAYIDA ETİKET BASTIRILMASI BAZI CİHAZLARIN BELLEĞİNİN DOLMASINA VE CİHAZIN "
                           "KİLİTLENMESİNE SEBEP OLABİLİR."),
            UyariBasligi, platform::Icon::Critical);
    if (const auto satirlar = listedekiSatirlar(m_model->isaretliAnahtarlar()))
        urunkarti::etiketleriOnizle(this, *satirlar, m_firmaAdi);
}

void urunler::jcbutton5_Click()
{
    if (m_model->isaretliSayisi() == 0) {
        platform::box(
            this,
            QStringLiteral("Döküm almak istediğiniz ürünleri işaretleyin yada [Tümünü Seç -F11-] tıklatın."),
            UyariBasligi, platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    // m_rakamlar can refuse the printout, as after a load whose totals could not be read.
    if (!m_rakamlar.dokumAlinabilir(this))
        return;
    if (const auto satirlar = listedekiSatirlar(m_model->isaretliAnahtarlar()))
        urunkarti::urunListesiniOnizle(this, *satirlar,
                                       {aft->text(), sft->text(), saft->text(), ssft->text(), csayi->text()},
                                       m_firmaAdi);
}

void urunler::Button6_Click()
{
    // The current row's key, so a label can be printed without ticking anything.
    const qint64 anahtar = seciliAnahtar();
    if (anahtar == 0) {
        platform::box(this, QStringLiteral("ÜRÜN SEÇİNİZ."), UyariBasligi, platform::Icon::Critical);
        return;
    }
    // The selected product as stored now; one deleted meanwhile is named and gets no label.
    const auto satirlar = listedekiSatirlar({anahtar});
    if (!satirlar)
        return;
    // One key was asked for, and an empty result returned earlier, so the first row is that
    // product.
    const urunkarti::ListeSatiri *s = &satirlar->first();
    etiketbastirfrm etiket([this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
    etiket.urun_barkodu->setText(s->barkod);
    etiket.urun_cinsi->setText(s->uruncinsi);
    etiket.satistxt->setText(s->satfiyat);
    etiket.setFirmaAdi(m_firmaAdi);
    // The label window runs modally and is destroyed when this method returns.
    modalAc(&etiket);
}

void urunler::tasarimciyiAc(const QString &sablon)
{
    // The designer runs on its own; the window neither waits for it nor reads anything back.
    SablonTasarimcisiniAc(this, sablon, QStringLiteral("ETİKET TASARIM PROGRAMI BAŞLATILAMADI."));
}
