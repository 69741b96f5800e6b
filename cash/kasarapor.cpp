/*
 * The user-based sales report window. It lists the completed sale lines of every user, or of the
 * one picked in the combo, over the two picked days, and fills the figures below the list. The
 * constructor opens the window's own database connection before its first load. A change of the
 * combo or of either date goes through secimeGoreYukle, which sends "TUMU" to the unfiltered path
 * and any other text to the per-user path. Both paths end in yukle. Printing, the best-seller
 * panel and the return all use this same connection; a finished return reloads every user's lines.
 */
#include "cash/kasarapor.h"

#include "access/arayuzrengi.h"
#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "cash/encoksatanpaneli.h"
#include "cash/kasaraporkayit.h"
#include "cash/pencereyardim.h"
#include "cash/raporsatislari.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "reports/satisrapor.h"
#include "startup/kullanicilar.h"
#include "till/sepetkayit.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/renk.h"
#include "ui/yardimcilar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The combo's first entry. secimeGoreYukle compares the combo text with it to choose the
// unfiltered load.
const QString Tumu = QStringLiteral("TUMU");

} // namespace

KasaRapor::KasaRapor(const QString &firmaAdi, QWidget *parent) : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("KasaRapor"));
    setWindowTitle(QStringLiteral("KULLANICI BAZLI RAPORLAR"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    ListView1 = kasapencere::satisListesi(this);

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    // Every button of the window goes through pencereDugmesi with the same last argument, 36.
    auto dugme = [](const char *ad, const QString &yazi, QWidget *ust) {
        return pencereDugmesi(ad, yazi, ust, 36);
    };
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç -F11-"), Picture1);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak -F12-"), Picture1);
    jcbutton1 = dugme("jcbutton1", QStringLiteral("&Tasarla"), Picture1);
    jcbutton2 = dugme("jcbutton2", QStringLiteral("&Döküm Al -F10-"), Picture1);
    jcbutton3 = dugme("jcbutton3", QStringLiteral("&Kapat -Esc-"), Picture1);
    Button1 = dugme("Button1", QStringLiteral("&En Çok Satan Ürünler"), Picture1);
    jcbutton4 = dugme("jcbutton4", QStringLiteral("Seçileni İptal Et"), Picture1);
    // Their slots are still connected below, so the panel and the return work as soon as something
    // shows these buttons.
    Button1->hide();
    jcbutton4->hide();
    // Both pickers start on today, so the first load covers today's lines only.
    const QDate bugun = platform::now().date();
    DTPicker2 = kasapencere::tarihSecici(QStringLiteral("DTPicker2"), bugun, Picture1);
    DTPicker3 = kasapencere::tarihSecici(QStringLiteral("DTPicker3"), bugun, Picture1);
    // Not editable, so its text is either empty (no entry chosen) or one of the entries KasaYukle
    // added.
    kasacmb = adli(new QComboBox(Picture1), QStringLiteral("kasacmb"));
    kasacmb->setEditable(false);
    kasacmb->setMinimumWidth(160);

    auto *alt = new QGridLayout(Picture1);
    alt->addWidget(new QLabel(QStringLiteral("Rapor Tarih Aralığı"), Picture1), 0, 0);
    alt->addWidget(DTPicker2, 1, 0);
    alt->addWidget(DTPicker3, 2, 0);
    alt->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı"), Picture1), 0, 1);
    alt->addWidget(kasacmb, 1, 1);
    rakamlar = kasapencere::satisRakamlari(alt, 2, QStringLiteral("0"), Picture1);
    auto *dugmeler = new QHBoxLayout;
    for (Dugme *d : {tumunusec, tumunubirak, jcbutton1, jcbutton2, Button1, jcbutton4, jcbutton3})
        dugmeler->addWidget(d);
    // The button row sits in grid row 2 and spans columns 1 to 7, beside the second date picker.
    alt->addLayout(dugmeler, 2, 1, 1, 7);

    // The best-seller panel, over the list while it is open: a row per unit price, no ticks,
    // every row printed, and the workbook.
    Frame2 = new EnCokSatanPaneli(
        {QColor(0, 84, 166),
         false,
         {QStringLiteral("Ürün Kodu"), QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar"),
          QStringLiteral("Fiyat"), QStringLiteral("Tutar")},
         {-1, 0, 1, 1, 1},
         true,
         false,
         {{EnCokSatanPaneli::Rakam::Sayi, QStringLiteral("countlbl"), QStringLiteral("Ürün Sayısı:"),
           QStringLiteral("Memo40")},
          {EnCokSatanPaneli::Rakam::Miktar, QStringLiteral("toplamlbl"), QStringLiteral("Toplam:"),
           QStringLiteral("Memo44")},
          {EnCokSatanPaneli::Rakam::Fiyat, QStringLiteral("topfiyatlbl"), QStringLiteral("Toplam Fiyat:"),
           QStringLiteral("Memo42")},
          {EnCokSatanPaneli::Rakam::Tutar, QStringLiteral("toptutarlbl"), QStringLiteral("Toplam Tutar:"),
           QStringLiteral("Memo17")}},
         QStringLiteral("kasa_rapor_grup.fr3"),
         {{"Memo1", "S1"}, {"Memo2", "S2"}, {"Memo3", "S3"}, {"Memo21", "S4"}, {"Memo19", "S5"}}},
        [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
    // These two buttons are made children of the panel and handed to it through dugmeEkle.
    Button11 = dugme("Button11", QStringLiteral("Excel'e Aktar"), Frame2);
    Button2 = dugme("Button2", QStringLiteral("Döküm Al"), Frame2);
    Frame2->dugmeEkle(Button11);
    Frame2->dugmeEkle(Button2);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    setCancelButton(jcbutton3);
    setDefaultButton(Frame2->Button10);
    // Ticks every line of the list; F11 does the same through tusaBagla, and tumunubirak below
    // clears every tick.
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(true); });
    tusaBagla(Qt::Key_F10, jcbutton2);
    tusaBagla(Qt::Key_F11, tumunusec);
    tusaBagla(Qt::Key_F12, tumunubirak);
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(false); });
    connect(jcbutton1, &QAbstractButton::clicked, this, [this] {
        SablonTasarimcisiniAc(this, QStringLiteral("kasa_rapor.fr3"),
                              QStringLiteral("TASARIM PROGRAMI BAŞLATILAMADI."));
    });
    connect(jcbutton2, &QAbstractButton::clicked, this, &KasaRapor::DokumAl);
    connect(jcbutton3, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(Button1, &QAbstractButton::clicked, this, &KasaRapor::paneliAc);
    connect(jcbutton4, &QAbstractButton::clicked, this, &KasaRapor::SeciliyiIadeEt);
    // The panel's Image20 only hides the panel; its content stays until it is opened again.
    connect(Frame2->Image20, &QAbstractButton::clicked, Frame2, &QWidget::hide);
    connect(Button11, &QAbstractButton::clicked, this, &KasaRapor::ExceleAktar);
    connect(Button2, &QAbstractButton::clicked, this, &KasaRapor::EnCokSatanDokumAl);

    // The 1024x700 size is the window's normal geometry, which it takes when it leaves the
    // maximized state.
    resize(1024, 700);
    setWindowState(windowState() | Qt::WindowMaximized);

    // Opened before RenkOku and the loads below, since they all read through it. The panel's
    // lambda dereferences it only when called, so creating the panel earlier is harmless.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    RenkOku();
    KasaYukle();
    TumKasaYukle();
    // Connected only after the first load, so setting the dates and filling the combo during
    // construction never starts a reload.
    connect(kasacmb, &QComboBox::activated, this, &KasaRapor::secimeGoreYukle);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &KasaRapor::secimeGoreYukle);
    connect(DTPicker3, &QDateEdit::dateChanged, this, &KasaRapor::secimeGoreYukle);
}

KasaRapor::~KasaRapor() = default;

void KasaRapor::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this, Picture1});
}

void KasaRapor::KasaYukle()
{
    // Rebuilt from scratch: "TUMU" first, then each user name in the order KullaniciListesi
    // returns them. Index -1 leaves the text empty, which DokumAl refuses.
    kasacmb->clear();
    kasacmb->addItem(Tumu);
    for (const kullanicilar::KullaniciAdi &k : kullanicilar::KullaniciListesi(*VeriBaglanti1))
        kasacmb->addItem(k.kullaniciadi);
    kasacmb->setCurrentIndex(-1);
}

void KasaRapor::secimeGoreYukle()
{
    // With the combo still empty, a date change takes the per-user path with an empty name as the
    // user.
    if (kasacmb->currentText() == Tumu)
        TumKasaYukle();
    else
        KasaAdinaGoreYukle();
}

void KasaRapor::TumKasaYukle()
{
    yukle(true);
}

void KasaRapor::KasaAdinaGoreYukle()
{
    yukle(false);
}

void KasaRapor::yukle(bool tumu)
{
    // The two optional filters start empty; the user is set only for a named selection.
    kasarapor::SatisSuzgeci suzgec{DTPicker2->date(), DTPicker3->date(), std::nullopt, std::nullopt};
    if (!tumu)
        suzgec.kullanici = kasacmb->currentText();
    kasapencere::satislariGoster(ListView1, rakamlar, kasarapor::satislar(*VeriBaglanti1, suzgec), true);
    // The return acts on the selected line: the newest one at first.
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void KasaRapor::DokumAl()
{
    // Both "TUMU" and a user name pass. Only the empty text of a combo where nothing was chosen is
    // refused.
    if (kasacmb->currentText().isEmpty()) {
        platform::box(this, QStringLiteral("KASA SEÇİN."), QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    // The print gets the list, its figures, the two days and the firm name; the combo text goes
    // into Memo14.
    kasapencere::satisDokumuAl(
        this, ListView1, rakamlar, DTPicker2->date(), DTPicker3->date(),
        {QStringLiteral("kasa_rapor.fr3"), QStringLiteral("Memo19"), QStringLiteral("Memo17")}, m_firmaAdi,
        {{QStringLiteral("Memo14"), kasacmb->currentText()}});
}

// --- best sellers ---------------------------------------------------------------------------

void KasaRapor::paneliAc()
{
    // The panel is placed 20 px from the left, with its bottom 10 px above the list's bottom. qMax
    // keeps a panel taller than the list from starting above the window's top.
    Frame2->ac(QPoint(20, qMax(0, ListView1->geometry().bottom() - Frame2->height() - 10)));
}

void KasaRapor::EnCokSatanDokumAl()
{
    // No check of the user list: the window's user is printed as it stands.
    Frame2->dokumAl(m_firmaAdi, {{QStringLiteral("Memo14"), kasacmb->currentText()}});
}

void KasaRapor::ExceleAktar()
{
    Frame2->ExceleAktar();
}

// --- return ---------------------------------------------------------------------------------

void KasaRapor::SeciliyiIadeEt()
{
    // Nothing to return when the list is empty; the same happens right after a load that found no
    // lines.
    if (ListView1->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("İPTAL EDİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    // With no current line, the first (newest) line is used, as yukle selects it anyway.
    QTreeWidgetItem *secili = ListView1->currentItem();
    if (!secili)
        secili = ListView1->topLevelItem(0);
    // The question shows columns 0 and 1 of the line and defaults to No, so Enter cancels.
    if (!platform::askDefaultNo(this, secili->text(0) + QLatin1Char(' ') + secili->text(1) +
                                          QStringLiteral(" İADE EDİLSİN Mİ?")))
        return;
    // The whole line comes back: its quantity to the stock, the line deleted and the refund
    // booked as a payment row of the user signed in here, in one transaction.
    QString hata;
    // The line's key is read from its tag as an integer; column 2 and the signed-in user go with
    // it.
    const std::optional<satisrapor::IadeSonucu> sonuc =
        satisrapor::iadeYap(*VeriBaglanti1, ListeGorunumu::tag(secili).toLongLong(), secili->text(2),
                            platform::now(), kullanici, &hata);
    // On failure nothing is reloaded and the list stays as it was.
    if (!sonuc) {
        kayitHatasiGoster(this, hata);
        return;
    }
    // The unfiltered list is reloaded whatever the combo shows. This happens before the warning,
    // so the box appears over the updated list.
    TumKasaYukle();
    // The return itself is done; this only reports stock amounts it could not read.
    if (!sonuc->stoguOkunamayan.isEmpty())
        platform::box(this,
                      QStringLiteral("İADE İŞLEMİ TAMAMLANDI. ") +
                          sepetkayit::okunamayanStokMetni(sonuc->stoguOkunamayan),
                      QStringLiteral("UYARI"), platform::Icon::Warning);
}
