/*
 * Builds the per-product sale report window: the shared sale list with its figures, a hidden
 * product panel for choosing a product, and a best-seller panel. Opening the product panel
 * searches products by the search box text; double-clicking a product lists its completed sales
 * between the two date pickers in ListView1 and refreshes the figures; the print button prints the
 * ticked rows. All database work goes through VeriBaglanti1, connected at the end of the
 * constructor; the best-seller panel reaches it through a callback that dereferences it only when
 * used. Esc is routed to the close button of whichever panel is open.
 */
#include "cash/urunbazlirapor.h"
#include "common/renksayisi.h"

#include "access/arayuzrengi.h"
#include "cash/encoksatanpaneli.h"
#include "cash/kasaraporkayit.h"
#include "cash/pencereyardim.h"
#include "cash/raporsatislari.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

UrunBazliRapor::UrunBazliRapor(const QString &firmaAdi, QWidget *parent)
    : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("UrunBazliRapor"));
    setWindowTitle(QStringLiteral("ÜRÜN BAZLI RAPOR"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    ListView1 = kasapencere::satisListesi(this);

    auto dugme = [](const char *ad, const QString &yazi, QWidget *ust) {
        return pencereDugmesi(ad, yazi, ust, 34);
    };
    // Both date pickers start on today, so the first listing covers only the current day.
    const QDate bugun = platform::now().date();

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç -F11-"), Picture1);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak -F12-"), Picture1);
    jcbutton5 = dugme("jcbutton5", QStringLiteral("Döküm Al -F10-"), Picture1);
    jcbutton6 = dugme("jcbutton6", QStringLiteral("Kapat -ESC-"), Picture1);
    jcbutton3 = dugme("jcbutton3", QStringLiteral("En Çok Satılanlar"), Picture1);
    jcbutton2 = dugme("jcbutton2", QStringLiteral("Ürün Listesinden Seç"), Picture1);
    DTPicker2 = kasapencere::tarihSecici(QStringLiteral("DTPicker2"), bugun, Picture1);
    DTPicker3 = kasapencere::tarihSecici(QStringLiteral("DTPicker3"), bugun, Picture1);
    auto *alt = new QGridLayout(Picture1);
    alt->addWidget(new QLabel(QStringLiteral("Rapor Tarih Aralığı"), Picture1), 0, 0, 1, 2);
    alt->addWidget(DTPicker2, 1, 0);
    alt->addWidget(DTPicker3, 1, 1);
    alt->addWidget(jcbutton3, 2, 0);
    alt->addWidget(jcbutton2, 2, 1);
    // The figures take columns 2 to 7 of rows 0 and 1, to the right of the date pickers; the
    // quantity starts as 0,00 until the first listing.
    rakamlar = kasapencere::satisRakamlari(alt, 2, QStringLiteral("0,00"), Picture1);
    auto *dugmeler = new QHBoxLayout;
    for (Dugme *d : {tumunusec, tumunubirak, jcbutton5, jcbutton6})
        dugmeler->addWidget(d);
    // The four main buttons share row 2 below the figures, spanning their six columns.
    alt->addLayout(dugmeler, 2, 2, 1, 6);

    // The product panel.
    Picture2 = adli(new QFrame(this), QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    QPalette beyaz = Picture2->palette();
    beyaz.setColor(QPalette::Window, Qt::white);
    Picture2->setPalette(beyaz);
    auto *urunBasligi = kasapencere::bant(
        QStringLiteral("Label9"), QStringLiteral("Kayıtlı Ürünlerin Listesi"), QColor(0, 84, 166), Picture2);
    Image2 = adli(new Dugme(QStringLiteral("X"), Picture2), QStringLiteral("Image2"));
    Image2->setAutoDefault(false);
    Image2->setToolTip(QStringLiteral("Menüyü Gizle"));
    Image2->setFixedSize(24, 24);
    ListView2 = adli(new ListeGorunumu(Picture2), QStringLiteral("ListView2"));
    ListView2->setHeaderLabels({QStringLiteral("Barkod"), QStringLiteral("Ürün Cinsi")});
    ListView2->setColumnKinds({});
    auto *ipucu = new QLabel(QStringLiteral("Raporu almak için ürünü çift tıklatın"), Picture2);
    ipucu->setStyleSheet(QStringLiteral("color: %1; text-decoration: underline;").arg(UyariKirmizisi.name()));
    urunarabul = adli(new MetinKutusu(Picture2), QStringLiteral("urunarabul"));
    urunarabul->setCentered(true);
    urunarabul->setFocusColor(QColor(255, 255, 128));
    QFont af(QStringLiteral("Arial"));
    af.setPointSize(18);
    urunarabul->setFont(af);
    jcbutton1 = dugme("jcbutton1", QString(), Picture2);
    jcbutton1->setText(QStringLiteral("Ara"));
    auto *urunDuzeni = new QGridLayout(Picture2);
    urunDuzeni->addWidget(urunBasligi, 0, 0);
    urunDuzeni->addWidget(Image2, 0, 1);
    urunDuzeni->addWidget(ListView2, 1, 0, 1, 2);
    urunDuzeni->addWidget(ipucu, 2, 0, 1, 2);
    urunDuzeni->addWidget(urunarabul, 3, 0);
    urunDuzeni->addWidget(jcbutton1, 3, 1);
    // The product panel is in no layout: it keeps this size, is placed over the window each time
    // it opens, and stays hidden until then.
    Picture2->resize(460, 440);
    Picture2->hide();

    // The best-seller panel: a row per product with its average price, ticks, the ticked rows
    // printed.
    Frame2 = new EnCokSatanPaneli(
        {QColor(0, 0, 255),
         true,
         {QStringLiteral("Ürün Kodu"), QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar"),
          QStringLiteral("Ort. Fiyat"), QStringLiteral("Toplam Tutar")},
         {0, 0, 1, -1, -1},
         false,
         true,
         {{EnCokSatanPaneli::Rakam::Miktar, QStringLiteral("toplamlbl"), QStringLiteral("Miktar:"),
           QStringLiteral("miktarfr")},
          {EnCokSatanPaneli::Rakam::Fiyat, QStringLiteral("ortfiyatlbl"), QStringLiteral("Ort.Fiyat:"),
           QStringLiteral("ortfiyatfr")},
          {EnCokSatanPaneli::Rakam::Tutar, QStringLiteral("toplamtutarlbl"), QStringLiteral("Top.Tutar:"),
           QStringLiteral("toptutarfr")},
          {EnCokSatanPaneli::Rakam::Sayi, QStringLiteral("countlbl"), QStringLiteral("Ürün Sayısı:"),
           QStringLiteral("urunsayifr")}},
         QStringLiteral("encoksatanrapor.fr3"),
         {{"Memo1", "S1"}, {"Memo2", "S2"}, {"Memo3", "S3"}, {"Memo4", "S4"}, {"Memo5", "S5"}}},
        [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
    // These buttons are children of the best-seller panel and handed to it with dugmeEkle; their
    // clicks are connected below.
    Button1 = dugme("Button1", QStringLiteral("Tümünü Seç"), Frame2);
    Button2 = dugme("Button2", QStringLiteral("Tümünü Bırak"), Frame2);
    Button11 = dugme("Button11", QStringLiteral("&Döküm Al"), Frame2);
    Button3 = dugme("Button3", QStringLiteral("[Kapat]"), Frame2);
    for (Dugme *d : {Button1, Button2, Button11, Button3})
        Frame2->dugmeEkle(d);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    // Enter runs the product search.
    setDefaultButton(jcbutton1);
    // Esc is the caption's "Kapat -ESC-", and the best-seller panel's "[Kapat]" while it is open.
    setCancelButton(jcbutton6);
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(true); });
    tusaBagla(Qt::Key_F10, jcbutton5);
    tusaBagla(Qt::Key_F11, tumunusec);
    tusaBagla(Qt::Key_F12, tumunubirak);
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(false); });
    connect(jcbutton5, &QAbstractButton::clicked, this, &UrunBazliRapor::DokumAl);
    connect(jcbutton6, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(jcbutton2, &QAbstractButton::clicked, this, &UrunBazliRapor::urunPaneliniAc);
    // A search refreshes the product list and then selects the search text again, so a new term
    // can be typed straight over it.
    connect(jcbutton1, &QAbstractButton::clicked, this, [this] {
        urunleriarabul();
        aramakutusunusec();
    });
    connect(ListView2, &ListeGorunumu::rowDoubleClicked, this, &UrunBazliRapor::urunSecildi);
    connect(Image2, &QAbstractButton::clicked, Picture2, &QWidget::hide);
    connect(jcbutton3, &QAbstractButton::clicked, this, &UrunBazliRapor::enCokSatanPaneliniAc);
    connect(Button1, &QAbstractButton::clicked, this, [this] { Frame2->ListView3->setAllChecked(true); });
    connect(Button2, &QAbstractButton::clicked, this, [this] { Frame2->ListView3->setAllChecked(false); });
    connect(Button11, &QAbstractButton::clicked, this, &UrunBazliRapor::EnCokSatanDokumAl);
    connect(Button3, &QAbstractButton::clicked, this, &UrunBazliRapor::enCokSatanPaneliniKapat);
    // The panel's own close image and Button3 share one handler, so Esc goes back to jcbutton6
    // whichever is used.
    connect(Frame2->Image20, &QAbstractButton::clicked, this, &UrunBazliRapor::enCokSatanPaneliniKapat);

    resize(1024, 700);
    // Resizing before maximising sets the normal size that restoring the window returns to, 1024
    // by 700.
    setWindowState(windowState() | Qt::WindowMaximized);

    // The connection is made only once every widget exists; RenkOku reads the interface colour
    // through it and so must come after.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    RenkOku();
}

UrunBazliRapor::~UrunBazliRapor() = default;

void UrunBazliRapor::RenkOku()
{
    // Colours apply to the window and the bottom panel; the product panel keeps its white
    // background.
    arayuzRenginiUygula(*VeriBaglanti1, {this, Picture1});
}

void UrunBazliRapor::urunPaneliniAc()
{
    // The product list is refreshed with the current search text before the panel shows.
    urunleriarabul();
    // The panel sits 20 pixels from the top and right edges: with a 1024-wide window and the
    // 460-wide panel, x is 1024 - 460 - 20 = 544; qMax keeps x at 0 when the window is narrower
    // than that.
    Picture2->move(qMax(0, width() - Picture2->width() - 20), 20);
    Picture2->show();
    Picture2->raise();
    urunarabul->setFocus();
}

void UrunBazliRapor::urunleriarabul()
{
    // Clearing first means a failed search leaves the list empty rather than showing the previous
    // results.
    ListView2->clear();
    if (const auto urunler = kasarapor::raporUrunleriniAra(*VeriBaglanti1, urunarabul->text())) {
        QList<QTreeWidgetItem *> ogeler;
        for (const kasarapor::RaporUrunu &u : *urunler) {
            auto *oge = new QTreeWidgetItem(QStringList{u.barkod, u.uruncinsi});
            ListeGorunumu::setTag(oge, u.otokod);
            ogeler << oge;
        }
        ListView2->addTopLevelItems(ogeler);
        // Making the first row current gives UrunleriRaporla a product to read; an empty result
        // leaves no current item.
        if (!ogeler.isEmpty())
            ListView2->setCurrentItem(ogeler.first());
    }
    SutunlariSigdir(ListView2);
}

void UrunBazliRapor::aramakutusunusec()
{
    urunarabul->setFocus();
    // Selecting the whole text lets the next term typed replace it.
    urunarabul->setSelection(0, urunarabul->text().size());
}

void UrunBazliRapor::urunSecildi()
{
    // Only an empty product list is refused; otherwise the report uses whichever row is current.
    if (ListView2->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("LİSTEDE ÜRÜN YOK."), QStringLiteral("BİLGİ"),
                      platform::Icon::Critical);
        return;
    }
    UrunleriRaporla();
}

void UrunBazliRapor::UrunleriRaporla()
{
    kasarapor::SatisListesi liste;
    // Without a current product the default-constructed listing is shown, which still replaces the
    // previous rows and figures.
    if (QTreeWidgetItem *urun = ListView2->currentItem())
        liste = kasarapor::satislar(*VeriBaglanti1,
                                    {DTPicker2->date(), DTPicker3->date(), std::nullopt, urun->text(0)});
    // Passing false keeps the discount column as stored rather than formatted as money.
    kasapencere::satislariGoster(ListView1, rakamlar, liste, false);
}

void UrunBazliRapor::DokumAl()
{
    // The printed date range is read from the pickers at print time; the template and the memos
    // for the discount column and total are this window's own.
    kasapencere::satisDokumuAl(
        this, ListView1, rakamlar, DTPicker2->date(), DTPicker3->date(),
        {QStringLiteral("urun_baz_rapor.fr3"), QStringLiteral("Memo22"), QStringLiteral("Memo19")},
        m_firmaAdi);
}

// --- best sellers ---------------------------------------------------------------------------

void UrunBazliRapor::enCokSatanPaneliniAc()
{
    // While the panel is open Esc goes to its [Kapat] button; closing it hands Esc back to
    // jcbutton6.
    Frame2->ac(QPoint(20, 20));
    setCancelButton(Button3);
}

void UrunBazliRapor::enCokSatanPaneliniKapat()
{
    // The panel is hidden and the window's own close button becomes the Esc target again.
    Frame2->hide();
    setCancelButton(jcbutton6);
}

void UrunBazliRapor::EnCokSatanDokumAl()
{
    // The panel prints its own ticked rows, with the firm name passed in.
    Frame2->dokumAl(m_firmaAdi);
}
