/*
 * A maximized window listing the products below their critical stock, with a button bar showing
 * their count, a stock-correction panel floated over the list and a wait panel with a progress bar
 * while the list loads. A function-local QPointer remembers the first window made, so modelessAc
 * reuses an open one and modalAc runs that same window modal instead of making a second.
 * Construction connects to the database, fills the list and applies the interface colour. Loading,
 * applying a stock and cancelling all hide the stock panel and give Enter back to the list button;
 * every stock change passes the permission flag the opener set.
 */
#include "products/kritikstoklar.h"

#include "access/arayuzrengi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/kritikstok.h"
#include "products/urunkodukorumasi.h"
#include "products/urunsimgeleri.h"
#include "report/raporcikti.h"
#include "ui/renk.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QString Uyari = QStringLiteral("UYARI");
const QString RaporTablosu = QStringLiteral("tablo_glr");
const QColor PanelRengi(64, 64, 64);
const QColor OdakRengi(255, 255, 128);

// The QPointer clears itself when its window is destroyed, so this returns null after a heap
// window deleted on close or a stack window leaving its scope.
QPointer<KritikStoklar> &tekPencere()
{
    static QPointer<KritikStoklar> pencere;
    return pencere;
}

} // namespace

KritikStoklar::KritikStoklar(QWidget *parent) : Pencere(parent)
{
    // Only the first living window registers; one made while another is registered is not tracked.
    if (!tekPencere())
        tekPencere() = this;
    setObjectName(QStringLiteral("KritikStoklar"));
    setWindowTitle(QStringLiteral("Kritik Ürün Stok Listesi"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // autoDefault is off so Enter goes only to the button the window sets as default.
    const auto dugme = [](const char *ad, const QString &yazi, QWidget *ust) {
        auto *d = new Dugme(yazi, ust);
        d->setObjectName(QString::fromLatin1(ad));
        d->setAutoDefault(false);
        return d;
    };
    const auto etiket = [](const char *ad, const QString &yazi, QWidget *ust) {
        auto *e = new QLabel(yazi, ust);
        e->setObjectName(QString::fromLatin1(ad));
        return e;
    };

    ListView1 = new ListeGorunumu(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The check boxes choose the rows of the printout; DokumAl reads only checked rows.
    ListView1->setCheckBoxes(true);
    ListView1->setHeaderLabels({QStringLiteral("Barkod"), QStringLiteral("Ürün Cinsi"),
                                QStringLiteral("Alış Fiyatı"), QStringLiteral("Satış Fiyatı"),
                                QStringLiteral("Stok Miktarı"), QStringLiteral("Ktirik Stok"),
                                QStringLiteral("Stok Yeri")});
    ListView1->header()->setSectionsClickable(false);
    // Double-clicks land on the viewport rather than on the tree widget itself, so the filter
    // watches the viewport.
    ListView1->viewport()->installEventFilter(this);

    // The button bar with the count.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *baslik = etiket("Label1", QStringLiteral("Kritik Stok Sayısı"), Picture1);
    QFont altiCizili = baslik->font();
    altiCizili.setUnderline(true);
    altiCizili.setBold(true);
    baslik->setFont(altiCizili);
    csayi = etiket("csayi", QStringLiteral("00"), Picture1);
    QFont sayiYazisi = csayi->font();
    sayiYazisi.setBold(true);
    sayiYazisi.setPointSizeF(sayiYazisi.pointSizeF() * 1.6);
    csayi->setFont(sayiYazisi);
    auto *aciklama =
        etiket("Label2", QStringLiteral("Stokları azalan ürünler burada listelenecektir."), Picture1);
    aciklama->setWordWrap(true);
    aciklama->setMinimumWidth(160);
    urunsec = dugme("urunsec", QStringLiteral("&Tümünü Listele"), Picture1);
    Button1 = dugme("Button1", QStringLiteral("Stok &Güncelle"), Picture1);
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç -F11-"), Picture1);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak -F12-"), Picture1);
    jcbutton5 = dugme("jcbutton5", QStringLiteral("&Döküm Al -F10-"), Picture1);
    jcbutton3 = dugme("jcbutton3", QStringLiteral("&Kapat -Esc-"), Picture1);
    auto *sayiDuzeni = new QVBoxLayout;
    sayiDuzeni->addWidget(baslik);
    sayiDuzeni->addWidget(csayi);
    sayiDuzeni->addWidget(aciklama);
    auto *cubuk = new QHBoxLayout(Picture1);
    cubuk->addLayout(sayiDuzeni);
    cubuk->addStretch(1);
    for (Dugme *d : {urunsec, Button1, tumunusec, tumunubirak, jcbutton5, jcbutton3}) {
        d->setMinimumHeight(40);
        cubuk->addWidget(d);
    }

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(8, 8, 8, 0);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    // The stock panel, over the list while it is open.
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    QPalette panelRengi = Picture2->palette();
    panelRengi.setColor(QPalette::Window, PanelRengi);
    Picture2->setPalette(panelRengi);
    auto *panelBasligi = etiket("Label10", QStringLiteral("Ürün Stok Güncelle"), Picture2);
    panelBasligi->setStyleSheet(
        QStringLiteral("background: rgb(192, 0, 0); color: white; font-weight: bold; padding: 4px;"));
    barkodlbl = etiket("barkodlbl", QString(), Picture2);
    uruncinsilbl = etiket("uruncinsilbl", QString(), Picture2);
    urunstoklbl = etiket("urunstoklbl", QString(), Picture2);
    kritikstoklbl = etiket("kritikstoklbl", QString(), Picture2);
    // Holds the key of the product the panel edits; the apply button writes the stock to this key.
    otokodlbl = etiket("otokodlbl", QStringLiteral("otokod"), Picture2);
    otokodlbl->hide();
    for (QLabel *e : {barkodlbl, uruncinsilbl, urunstoklbl, kritikstoklbl})
        e->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    stoktxt = new MetinKutusu(Picture2);
    stoktxt->setObjectName(QStringLiteral("stoktxt"));
    stoktxt->setText(QStringLiteral("0"));
    // Seven characters; a barcode scanned into it is refused, never cut to a stock nor stored by
    // its Enter.
    urunKoduylaKoru(stoktxt, {QStringLiteral("YENİ STOK"), 7, true, QStringLiteral("STOK GÜNCELLENMEDİ"), {}},
                    QStringLiteral("&Uygula"), [this] { return VeriBaglanti1.get(); });
    stoktxt->setCentered(true);
    stoktxt->setSelectOnFocus(true);
    stoktxt->setFocusColor(OdakRengi);
    jcbutton7 = dugme("jcbutton7", QStringLiteral("&Uygula"), Picture2);
    jcbutton8 = dugme("jcbutton8", QStringLiteral("&Vazgeç"), Picture2);
    auto *not_ =
        beyazEtiket(QStringLiteral("Yeni stok değeri, kritik stok değerinden fazla yazılırsa ürün bu "
                                   "listeden çıkar. Ürün, kritik stok değerinin altına inerse tekrar "
                                   "burada listelenir."),
                    Picture2);
    not_->setWordWrap(true);
    auto *panelCercevesi = new QVBoxLayout(Picture2);
    panelCercevesi->setContentsMargins(0, 0, 0, 0);
    panelCercevesi->addWidget(panelBasligi);
    auto *panelDuzeni = new QGridLayout;
    panelDuzeni->setContentsMargins(8, 4, 8, 8);
    panelCercevesi->addLayout(panelDuzeni);
    const QList<QPair<QString, QWidget *>> satirlar = {{QStringLiteral("Ürün Kodu:"), barkodlbl},
                                                       {QStringLiteral("Ürün Cinsi:"), uruncinsilbl},
                                                       {QStringLiteral("Mevcut Stok:"), urunstoklbl},
                                                       {QStringLiteral("Kritik Stok:"), kritikstoklbl},
                                                       {QStringLiteral("Yeni Stok:"), stoktxt}};
    int satir = 0;
    for (const auto &[yazi, kontrol] : satirlar) {
        panelDuzeni->addWidget(beyazEtiket(yazi, Picture2), satir, 0);
        panelDuzeni->addWidget(kontrol, satir++, 1, 1, 2);
    }
    panelDuzeni->addWidget(otokodlbl, satir, 0);
    panelDuzeni->addWidget(jcbutton7, satir, 1);
    panelDuzeni->addWidget(jcbutton8, satir++, 2);
    panelDuzeni->addWidget(not_, satir, 0, 1, 3);
    // Fixed width, with the height taken from the layout; Form_Resize recentres the panel each
    // time it is shown.
    Picture2->setFixedWidth(420);
    Picture2->adjustSize();
    Picture2->hide();

    // The wait panel, shown while the list loads.
    loadpanel = new QFrame(this);
    loadpanel->setObjectName(QStringLiteral("loadpanel"));
    loadpanel->setFrameShape(QFrame::Box);
    loadpanel->setAutoFillBackground(true);
    pbar1 = new QProgressBar(loadpanel);
    pbar1->setObjectName(QStringLiteral("pbar1"));
    pbar1->setValue(0);
    auto *yukleDuzeni = new QVBoxLayout(loadpanel);
    yukleDuzeni->addWidget(new QLabel(QStringLiteral("Lütfen Bekleyin..."), loadpanel));
    yukleDuzeni->addWidget(pbar1);
    loadpanel->setFixedWidth(300);
    loadpanel->adjustSize();
    loadpanel->hide();

    setDefaultButton(urunsec);
    setCancelButton(jcbutton3);

    connect(urunsec, &QPushButton::clicked, this, &KritikStoklar::UrunleriGetir);
    connect(Button1, &QPushButton::clicked, this, &KritikStoklar::StokPaneliniAc);
    connect(jcbutton7, &QPushButton::clicked, this, &KritikStoklar::jcbutton7_Click);
    connect(jcbutton8, &QPushButton::clicked, this, &KritikStoklar::jcbutton8_Click);
    connect(tumunusec, &QPushButton::clicked, this, [this] { ListView1->setAllChecked(true); });
    tusaBagla(Qt::Key_F10, jcbutton5);
    tusaBagla(Qt::Key_F11, tumunusec);
    tusaBagla(Qt::Key_F12, tumunubirak);
    connect(tumunubirak, &QPushButton::clicked, this, [this] { ListView1->setAllChecked(false); });
    connect(jcbutton5, &QPushButton::clicked, this, &KritikStoklar::DokumAl);
    connect(jcbutton3, &QPushButton::clicked, this, &QWidget::close);

    // No stock correction until an opener says the user may.
    setStokDuzeltebilir(false);

    resize(1024, 700);
    // The resize sets the normal size the window returns to when un-maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Last, since it fills the list and centres the panels, which all exist by now.
    Form_Load();
}

KritikStoklar::~KritikStoklar() = default;

KritikStoklar *KritikStoklar::acikPencere()
{
    return tekPencere();
}

KritikStoklar *KritikStoklar::modelessAc(QWidget *parent, const QString &firmaAdi, bool stokDuzeltebilir)
{
    // A new window is made only when none is registered; the permission is applied in both
    // branches, so the latest opener's flag wins.
    KritikStoklar *pencere = tekPencere();
    if (!pencere) {
        pencere = new KritikStoklar(parent);
        // The heap window frees itself on close, which also clears the remembered pointer for the
        // next opener.
        pencere->setAttribute(Qt::WA_DeleteOnClose);
        pencere->setFirmaAdi(firmaAdi);
        pencere->setModal(false);
        pencere->setStokDuzeltebilir(stokDuzeltebilir);
        pencere->showMaximized();
    } else {
        pencere->setStokDuzeltebilir(stokDuzeltebilir);
        pencere->show();
    }
    pencere->raise();
    pencere->activateWindow();
    return pencere;
}

void KritikStoklar::modalAc(Pencere *parent, const QString &firmaAdi, bool stokDuzeltebilir)
{
    const auto calistir = [parent](KritikStoklar *pencere) {
        if (parent)
            parent->modalAc(pencere);
        else
            platform::current().execModal(pencere);
    };
    // A guarded copy, cleared if the window is deleted during the modal run; the check after the
    // run relies on that.
    if (QPointer<KritikStoklar> acik = tekPencere()) {
        // Open beside the till: raised over a modal caller it could not be used, so it is shown
        // modal itself, as it stands. A window's modality takes effect when it is shown.
        acik->setStokDuzeltebilir(stokDuzeltebilir);
        // Hidden before the modality change because a window's modality takes effect only when it
        // is shown again.
        acik->hide();
        acik->setWindowModality(Qt::ApplicationModal);
        calistir(acik);
        // The modal run ends when the window closes; one merely hidden is closed too.
        if (acik) {
            // Back to non-modal so it can stand beside the till again; a window left hidden by the
            // run is closed, which for one made by modelessAc also deletes it.
            acik->setWindowModality(Qt::NonModal);
            if (acik->isHidden())
                acik->close();
        }
        return;
    }
    // A stack window; if none was registered it registers itself, and the pointer clears when this
    // scope ends.
    KritikStoklar pencere(parent);
    pencere.setFirmaAdi(firmaAdi);
    pencere.setStokDuzeltebilir(stokDuzeltebilir);
    calistir(&pencere);
}

void KritikStoklar::setStokDuzeltebilir(bool evet)
{
    m_stokDuzeltebilir = evet;
    Button1->setEnabled(evet);
    // Taking the permission away also closes an open stock panel and returns Enter to the list
    // button.
    if (!evet)
        jcbutton8_Click();
}

bool KritikStoklar::duzeltmeHakkiVar()
{
    if (m_stokDuzeltebilir)
        return true;
    platform::box(this, QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK."), Uyari, platform::Icon::Critical);
    return false;
}

void KritikStoklar::Form_Load()
{
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    UrunleriGetir();
    RenkOku();
}

void KritikStoklar::UrunleriGetir()
{
    ListView1->clear();
    // Whatever closes the stock panel gives Enter back to the list.
    Picture2->hide();
    setDefaultButton(urunsec);
    Form_Resize();
    loadpanel->show();
    loadpanel->raise();
    pbar1->setValue(0);
    csayi->setText(QStringLiteral("0"));
    // Picture 2 of the window's picture list: the mark of a product under its critical stock.
    const QIcon simge = urunsimgeleri::kritik();

    // On a failed query the list stays empty and the count reads 0.
    if (const auto urunler = kritikstok::kritikUrunler(*VeriBaglanti1)) {
        if (!urunler->isEmpty())
            pbar1->setMaximum(int(urunler->size()));
        for (const kritikstok::KritikUrun &u : *urunler) {
            pbar1->setValue(pbar1->value() + 1);
            QTreeWidgetItem *oge =
                ListView1->addRow({u.barkod, u.uruncinsi, kritikstok::fiyatMetni(u.alfiyat),
                                   kritikstok::fiyatMetni(u.satfiyat), u.stok, u.kritikstok, u.depomagaza},
                                  u.otokod, simge);
            // Columns 2 to 5 are the two prices and the two stock figures, aligned right.
            for (int sutun = 2; sutun <= 5; ++sutun)
                oge->setTextAlignment(sutun, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    loadpanel->hide();
    SutunlariSigdir(ListView1);
    // As in any list the first row is the selected one until the user picks another.
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
    // The count is the number of listed rows, e.g. three products under their critical stock show
    // "3".
    csayi->setText(QString::number(ListView1->topLevelItemCount()));
}

void KritikStoklar::StokPaneliniAc()
{
    if (!duzeltmeHakkiVar())
        return;
    if (ListView1->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("STOK MİKTARI GÜNCELLENECEK ÜRÜN YOK. ÖNCE ÜRÜNLERİ LİSTELEYİN!"),
                      Uyari, platform::Icon::Critical);
        ListView1->setFocus();
        return;
    }
    KaydiBul();
    Form_Resize();
    Picture2->show();
    Picture2->raise();
    setDefaultButton(jcbutton7);
    // The digits typed next go into the new stock (its text selected, so they replace it).
    stoktxt->setFocus();
}

void KritikStoklar::KaydiBul()
{
    QTreeWidgetItem *secili = ListView1->currentItem();
    if (!secili)
        secili = ListView1->topLevelItem(0);
    const QString anahtar = ListeGorunumu::tag(secili).toString();
    // The panel never keeps another product's key: a product removed meanwhile leaves the
    // panel empty, and applying then changes nothing.
    otokodlbl->setText(anahtar);
    for (QLabel *e : {barkodlbl, uruncinsilbl, urunstoklbl, kritikstoklbl})
        e->clear();
    if (const std::optional<kritikstok::KritikUrun> u = kritikstok::urunOku(*VeriBaglanti1, anahtar)) {
        otokodlbl->setText(u->otokod);
        barkodlbl->setText(u->barkod);
        uruncinsilbl->setText(u->uruncinsi);
        urunstoklbl->setText(u->stok);
        kritikstoklbl->setText(u->kritikstok);
    }
}

void KritikStoklar::jcbutton7_Click()
{
    if (!duzeltmeHakkiVar())
        return;
    // The typed value is checked before any question is asked; a refused value keeps the panel
    // open with focus in the box.
    if (const std::optional<QString> hata = kritikstok::yeniStokHatasi(stoktxt->text())) {
        platform::box(this, *hata, Uyari, platform::Icon::Critical);
        stoktxt->setFocus();
        return;
    }
    // The list is reloaded in every case, which hides the panel too; after a declined question or
    // a failed write stoktxt keeps the typed value, so reopening the panel shows it again.
    UrunStokDuzenle();
    UrunleriGetir();
}

void KritikStoklar::UrunStokDuzenle()
{
    // Declining the question leaves the panel, the box and the database unchanged.
    if (!duzeltmeHakkiVar() ||
        !platform::ask(this, QStringLiteral("ÜRÜN STOK BİLGİSİ GÜNCELLENSİN Mİ?"), Uyari))
        return;
    if (!kritikstok::stokGuncelle(*VeriBaglanti1, otokodlbl->text(), stoktxt->text())) {
        // The typed value stays in the box for another try.
        platform::box(this, QStringLiteral("STOK GÜNCELLENEMEDİ.\n") + VeriBaglanti1->sonHata(), Uyari,
                      platform::Icon::Critical);
        return;
    }
    Picture2->hide();
    // The next panel starts from "0", which the check refuses if applied unchanged.
    stoktxt->setText(QStringLiteral("0"));
}

void KritikStoklar::jcbutton8_Click()
{
    Picture2->hide();
    setDefaultButton(urunsec);
}

void KritikStoklar::DokumAl()
{
    // A step that fails is skipped; a printout whose rows cannot be kept is refused with a box.
    Fr_raport_module &r = Fr_raport_module::program();
    r.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/"));
    // Only checked rows are sent, so with nothing checked the printout has no rows.
    r.RaporSatirlariYaz(RaporTablosu, ListeGorunumu::texts(ListView1->checkedRows(), 6));
    r.RaporSablonuYukle(programPath(QStringLiteral("kritiks.fr3")), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu);
    // The first six report fields are bound to the template's memos; the template is loaded just
    // before, and a missing one is a failed step that is skipped.
    r.MemolaraAlanBagla(RaporTablosu, {{"Memo1", "S1"},
                                       {"Memo2", "S2"},
                                       {"Memo3", "S3"},
                                       {"Memo21", "S4"},
                                       {"Memo12", "S5"},
                                       {"Memo13", "S6"}});
    // The count printed is that of every listed row, not only the checked ones.
    r.MemoyaYaz(QStringLiteral("Memo47"), csayi->text());
    r.MemoyaYaz(QStringLiteral("Memo8"), m_firmaAdi);
    r.RaporuOnizle(this);
}

void KritikStoklar::RenkOku()
{
    // The colour is applied to the window and to the button bar.
    arayuzRenginiUygula(*VeriBaglanti1, {this, Picture1});
}

void KritikStoklar::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    // Each resize recentres the two floating panels.
    Form_Resize();
}

void KritikStoklar::Form_Resize()
{
    // The list follows the window through the layout; the two panels stay centred.
    for (QFrame *panel : {Picture2, loadpanel}) {
        // The size is refreshed first so the centred rectangle uses the panel's current contents.
        panel->adjustSize();
        QRect alan = panel->geometry();
        alan.moveCenter(rect().center());
        panel->setGeometry(alan);
    }
}

bool KritikStoklar::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click anywhere in the list, on a row or not, opens the stock panel.
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        QTreeWidgetItem *oge = ListView1->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        // With no row under the pointer the current row stays, and KaydiBul uses it or the first
        // row.
        if (oge)
            ListView1->setCurrentItem(oge);
        StokPaneliniAc();
        // The event is consumed so the list does not also act on the double-click.
        return true;
    }
    return Pencere::eventFilter(watched, event);
}
