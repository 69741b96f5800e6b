/*
 * Lists the payments of a range of days with their card, cash and total sums, and lets one
 * payment's amounts be corrected. OdemeleriYukle fills ListView1 and tags each row with the
 * payment's otokod. KaydiBul reads the current row's payment again by that key and refuses it if
 * kasarapor::duzeltmeEngeli gives a reason. Otherwise it keeps the payment in m_acilan and opens
 * the correction panel Picture4 over the list. duzenle checks the typed amounts against m_acilan,
 * asks, writes through kasarapor::odemeyiDuzelt with the key in the hidden otokodlbl, then lists
 * again; DokumAl prints the checked rows with the totals on satis_nakit_rapor.fr3.
 */
#include "cash/nakitraporfrm.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "cash/kasaraporkayit.h"
#include "cash/pencereyardim.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "report/raporcikti.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/rakamkarosu.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The name of the report table that DokumAl fills and binds to the template's data band.
const QString RaporTablosu = QStringLiteral("tablo_glr");
const QString UyariBasligi = QStringLiteral("UYARI");

// A total of the bottom bar: its bold caption over the figure in a thin frame.
QWidget *toplamKutusu(const QString &baslik, QLabel *deger, QWidget *ust)
{
    return rakamKarosu(baslik, deger, {.cerceve = Qt::black, .cerceveKalinligi = 1}, ust);
}

} // namespace

nakitraporfrm::nakitraporfrm(const QString &firmaAdi, QWidget *parent) : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("nakitraporfrm"));
    setWindowTitle(QStringLiteral("SATIŞ NAKİT RAPORLARI"));

    auto *baslik = kasapencere::bant(QStringLiteral("Label1"), QStringLiteral("Nakit Şatış Raporları"),
                                     QColor(0, 128, 0), this, 16);
    const QDate bugun = platform::now().date();
    DTPicker1 = kasapencere::tarihSecici(QStringLiteral("DTPicker1"), bugun, this);
    DTPicker2 = kasapencere::tarihSecici(QStringLiteral("DTPicker2"), bugun, this);

    ListView1 = adli(new ListeGorunumu(this), QStringLiteral("ListView1"));
    // Checkboxes choose the rows DokumAl prints; the current row chooses the one KaydiBul
    // corrects.
    ListView1->setCheckBoxes(true);
    ListView1->setHeaderLabels({QStringLiteral("İşlem Tarihi"), QStringLiteral("Kredi Kartı"),
                                QStringLiteral("Nakit"), QStringLiteral("Toplam Tutar"),
                                QStringLiteral("Kullanıcı")});
    ListView1->setColumnKinds({});
    ListView1->setMinimumSize(640, 320);

    auto dugme = [](const char *ad, const QString &yazi, QWidget *ust) {
        return pencereDugmesi(ad, yazi, ust, 36);
    };
    Button1 = dugme("Button1", QStringLiteral("&Listele"), this);
    Button2 = dugme("Button2", QStringLiteral("&Düzenle"), this);
    Button3 = dugme("Button3", QStringLiteral("Döküm &Al"), this);
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç"), this);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak"), this);
    Button4 = dugme("Button4", QStringLiteral("Ka&pat -ESC-"), this);
    // These three start hidden; Button3 leads to DokumAl, and the other two set every row's check.
    for (Dugme *d : {Button3, tumunusec, tumunubirak})
        d->hide();

    kartlbl = kasapencere::rakamEtiketi(QStringLiteral("kartlbl"), QStringLiteral("0,00"), Qt::black, this);
    nakitlbl = kasapencere::rakamEtiketi(QStringLiteral("nakitlbl"), QStringLiteral("0,00"), Qt::black, this);
    toplamtutarlbl =
        kasapencere::rakamEtiketi(QStringLiteral("toplamtutarlbl"), QStringLiteral("0,00"), Qt::black, this);

    auto *tarihler = new QVBoxLayout;
    tarihler->addWidget(DTPicker1);
    tarihler->addWidget(DTPicker2);
    auto *cubuk = new QHBoxLayout;
    cubuk->addLayout(tarihler);
    for (Dugme *d : {Button1, Button2, Button3, tumunusec, tumunubirak})
        cubuk->addWidget(d);
    cubuk->addStretch(1);
    cubuk->addWidget(Button4);
    auto *toplamlar = new QHBoxLayout;
    toplamlar->addWidget(toplamKutusu(QStringLiteral("Kredi Kartı"), kartlbl, this));
    toplamlar->addWidget(toplamKutusu(QStringLiteral("Nakit"), nakitlbl, this));
    toplamlar->addWidget(toplamKutusu(QStringLiteral("Toplam Tutar"), toplamtutarlbl, this));

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(ListView1, 1);
    duzen->addLayout(cubuk);
    duzen->addLayout(toplamlar);

    // The correction panel, over the list.
    Picture4 = adli(new QFrame(this), QStringLiteral("Picture4"));
    Picture4->setFrameShape(QFrame::Box);
    Picture4->setAutoFillBackground(true);
    auto *panelBasligi = kasapencere::bant(
        QStringLiteral("Label5"), QStringLiteral("Ödeme Tutarlarını Güncelle"), QColor(192, 0, 0), Picture4);
    auto kutu = [&](const char *ad, const QString &adi) {
        // The guard gets a getter rather than the connection, because VeriBaglanti1 is made only
        // at the end of the constructor; adi goes to the guard with the box.
        auto *m = adli(new MetinKutusu(Picture4), QString::fromLatin1(ad));
        m->setText(QStringLiteral("0"));
        m->setCentered(true);
        // Six characters; a barcode scanned into it is refused, never cut to an amount.
        urunKoduylaKoru(m, {adi, 6, true, QStringLiteral("ÖDEME GÜNCELLENMEDİ"), {}},
                        QStringLiteral("&Uygula"), [this] { return VeriBaglanti1.get(); });
        m->setSelectOnFocus(true);
        m->setFocusColor(QColor(128, 255, 128));
        m->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
        return m;
    };
    karttxt = kutu("karttxt", QStringLiteral("KART TUTARI"));
    nakittxt = kutu("nakittxt", QStringLiteral("NAKİT TUTARI"));
    tutartxt = kutu("tutartxt", QStringLiteral("TOPLAM TUTAR"));
    otokodlbl = adli(new QLabel(Picture4), QStringLiteral("otokodlbl"));
    // Holds the otokod of the opened payment, the key that duzenle writes to.
    otokodlbl->hide();
    // Shows the payment's discount, which duzeltmeDenetimi adds to card and cash to reach the
    // total.
    iskontolbl = adli(new QLabel(QStringLiteral("0"), Picture4), QStringLiteral("iskontolbl"));
    jcbutton7 = dugme("jcbutton7", QStringLiteral("&Uygula"), Picture4);
    jcbutton8 = dugme("jcbutton8", QStringLiteral("&Vazgeç"), Picture4);
    auto *panel = new QGridLayout(Picture4);
    panel->addWidget(panelBasligi, 0, 0, 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("Kart Tutar"), Picture4), 1, 0);
    panel->addWidget(new QLabel(QStringLiteral("Nakit Tutar"), Picture4), 1, 1);
    panel->addWidget(new QLabel(QStringLiteral("Toplam Tutar"), Picture4), 1, 2);
    panel->addWidget(karttxt, 2, 0);
    panel->addWidget(nakittxt, 2, 1);
    panel->addWidget(tutartxt, 2, 2);
    panel->addWidget(new QLabel(QStringLiteral("İskonto"), Picture4), 3, 0);
    panel->addWidget(iskontolbl, 3, 1);
    panel->addWidget(otokodlbl, 3, 2);
    panel->addWidget(jcbutton7, 4, 1);
    panel->addWidget(jcbutton8, 4, 2);
    setTabOrder(karttxt, nakittxt);
    setTabOrder(nakittxt, tutartxt);
    setTabOrder(tutartxt, jcbutton7);
    setTabOrder(jcbutton7, jcbutton8);
    // The panel is sized now while hidden, so KaydiBul can centre a rectangle of the right size.
    Picture4->adjustSize();
    // Picture4 sits in no layout; it floats over the list and stays hidden until a payment is
    // opened.
    Picture4->hide();

    setCancelButton(Button4);
    connect(Button1, &QAbstractButton::clicked, this, &nakitraporfrm::OdemeleriYukle);
    connect(Button2, &QAbstractButton::clicked, this, &nakitraporfrm::KaydiBul);
    connect(ListView1, &ListeGorunumu::rowDoubleClicked, this, &nakitraporfrm::KaydiBul);
    connect(jcbutton7, &QAbstractButton::clicked, this, &nakitraporfrm::duzenle);
    // Vazgeç only hides the panel; nothing is written, and m_acilan stays until the next opening.
    connect(jcbutton8, &QAbstractButton::clicked, Picture4, &QWidget::hide);
    connect(Button3, &QAbstractButton::clicked, this, &nakitraporfrm::DokumAl);
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(true); });
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(false); });
    connect(Button4, &QAbstractButton::clicked, this, &QDialog::reject);

    sabitCerceve(QSize(760, 560));

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
}

nakitraporfrm::~nakitraporfrm() = default;

void nakitraporfrm::OdemeleriYukle()
{
    // Cleared first, so rows of an earlier range never stay beside the new totals.
    ListView1->clear();
    const kasarapor::OdemeListesi liste =
        kasarapor::odemeler(*VeriBaglanti1, DTPicker1->date(), DTPicker2->date());
    QList<QTreeWidgetItem *> ogeler;
    for (const kasarapor::Odeme &o : liste.odemeler) {
        // paraMetni shows an amount as #,##0.00 and text that is no number as stored; the date and
        // the user are shown raw.
        auto *oge = new QTreeWidgetItem(QStringList{o.islemtarihi, kasarapor::paraMetni(o.kart),
                                                    kasarapor::paraMetni(o.nakit),
                                                    kasarapor::paraMetni(o.toplam), o.kullanici});
        // The tag keeps the otokod, so KaydiBul reads the payment by its key rather than from the
        // shown texts.
        ListeGorunumu::setTag(oge, o.otokod);
        oge->setCheckState(0, Qt::Unchecked);
        for (int k = 1; k <= 3; ++k)
            oge->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        ogeler << oge;
    }
    ListView1->addTopLevelItems(ogeler);
    // The first row becomes current so that Düzenle has a target right after listing.
    if (!ogeler.isEmpty())
        ListView1->setCurrentItem(ogeler.first());
    SutunlariSigdir(ListView1);
    // The totals come from the exact sums of the list, not from the shown texts.
    toplamtutarlbl->setText(liste.toplam.toMoneyText());
    kartlbl->setText(liste.kart.toMoneyText());
    nakitlbl->setText(liste.nakit.toMoneyText());
    // m_rakamlar records whether all three sums fitted, and DokumAl consults it before printing.
    m_rakamlar.listelendi(this, hepsiSigdi({liste.kart, liste.nakit, liste.toplam}));
}

void nakitraporfrm::KaydiBul()
{
    // An empty list means nothing was listed or the range has no payment; either way there is
    // nothing to open.
    if (ListView1->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK İŞLEM YOK. ÖNCE ÖDEMELERİ LİSTELEYİN!"),
                      UyariBasligi, platform::Icon::Critical);
        return;
    }
    QTreeWidgetItem *secili = ListView1->currentItem();
    if (!secili)
        secili = ListView1->topLevelItem(0);
    // The payment is read again by its key, so the panel shows the amounts as they are now, not as
    // listed; if the row does not read, nothing opens.
    const std::optional<kasarapor::Odeme> o =
        kasarapor::odeme(*VeriBaglanti1, ListeGorunumu::tag(secili).toString());
    if (!o)
        return;
    // A reason from duzeltmeEngeli, given also when the rows could not be read, is shown and the
    // panel stays closed.
    if (const std::optional<QString> engel = kasarapor::duzeltmeEngeli(*VeriBaglanti1, *o)) {
        platform::box(this, *engel, UyariBasligi, platform::Icon::Critical);
        return;
    }
    // Kept for duzeltmeDenetimi, which needs the stored discount and receipt of the payment the
    // panel was opened for.
    m_acilan = *o;
    tutartxt->setText(o->toplam);
    karttxt->setText(o->kart);
    nakittxt->setText(o->nakit);
    // An empty stored discount is shown as 0.
    iskontolbl->setText(o->iskonto.isEmpty() ? QStringLiteral("0") : o->iskonto);
    otokodlbl->setText(o->otokod);
    QRect alan = Picture4->geometry();
    // The panel keeps its own size; only its centre moves onto the list's centre, and raise puts
    // it above the list.
    alan.moveCenter(ListView1->geometry().center());
    Picture4->setGeometry(alan);
    Picture4->show();
    Picture4->raise();
    karttxt->setFocus();
}

void nakitraporfrm::duzenle()
{
    // The typed texts are checked against the payment as it was opened; a refusal moves the focus
    // to the box whose objectName ret->odak gives.
    if (const std::optional<kasarapor::Ret> ret =
            kasarapor::duzeltmeDenetimi(karttxt->text(), nakittxt->text(), tutartxt->text(), m_acilan)) {
        uyariGoster(this, Uyari{ret->mesaj, UyariBasligi, platform::Icon::Critical, ret->odak});
        return;
    }
    if (!platform::ask(this, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?")))
        return;
    QString hata;
    // KaydiBul set otokodlbl and m_acilan together. odemeyiDuzelt checks again against the row as
    // it stands now; a refusal comes back through hata and leaves the panel open with the typed
    // amounts.
    if (!kasarapor::odemeyiDuzelt(*VeriBaglanti1, otokodlbl->text(), karttxt->text(), nakittxt->text(),
                                  tutartxt->text(), &hata)) {
        kayitHatasiGoster(this, hata);
        return;
    }
    // Relisting shows the written amounts and the new totals, and the current row goes back to the
    // first.
    OdemeleriYukle();
    Picture4->hide();
}

void nakitraporfrm::DokumAl()
{
    // m_rakamlar decides from the last listing whether printing may go on.
    if (!m_rakamlar.dokumAlinabilir(this))
        return;
    // A step that fails is skipped; a printout whose rows cannot be kept is refused with a box.
    Fr_raport_module &r = Fr_raport_module::program();
    // The report table is declared with the fields S1# to S11#, and the checked rows fill it in
    // the list's order.
    r.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/"));
    r.RaporSatirlariYaz(RaporTablosu, ListeGorunumu::texts(ListView1->checkedRows(), 5));
    r.RaporSablonuYukle(programPath(QStringLiteral("satis_nakit_rapor.fr3")), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu);
    // Memo1 to Memo6 of the data band show the fields S1 to S6 of each row.
    r.MemolaraAlanBagla(RaporTablosu, {{"Memo1", "S1"},
                                       {"Memo2", "S2"},
                                       {"Memo3", "S3"},
                                       {"Memo4", "S4"},
                                       {"Memo5", "S5"},
                                       {"Memo6", "S6"}});
    // The range printed is the pickers' current days. The totals are the labels' texts from the
    // last listing, not sums of the checked rows alone.
    r.MemoyaYaz(QStringLiteral("Memo18"), dateText(DTPicker1->date()));
    r.MemoyaYaz(QStringLiteral("Memo20"), dateText(DTPicker2->date()));
    r.MemoyaYaz(QStringLiteral("Memo100"), kartlbl->text());
    r.MemoyaYaz(QStringLiteral("Memo101"), nakitlbl->text());
    r.MemoyaYaz(QStringLiteral("Memo103"), toplamtutarlbl->text());
    r.MemoyaYaz(QStringLiteral("Memo8"), m_firmaAdi);
    r.RaporuOnizle(this);
}
