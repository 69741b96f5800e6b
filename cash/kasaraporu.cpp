/*
 * Shows the register status for a range of days and lets the user act on it. The constructor lays
 * out two date pickers, five figure labels and the buttons, then connects to the program database;
 * if that fails, it empties the figures and marks them unread. Listele reads one kasakayit::Durum
 * for the pickers' days and passes it to rakamlariYaz, which writes the labels and keeps m_okundu,
 * while m_rakamlar remembers how the last listing went. DokumAl prints the labels' texts as they
 * stand. The money-in, money-out and movement windows open modally and leave the figures untouched
 * until the next listing.
 */
#include "cash/kasaraporu.h"

#include "cash/kasaaciklama.h"
#include "cash/kasakayit.h"
#include "cash/kasayaparagircik.h"
#include "cash/pencereyardim.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "report/raporcikti.h"
#include "ui/dugme.h"
#include "ui/renk.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Figure colours: Yesil for money put in and for both sale figures, Kirmizi for money taken out.
const QColor Yesil = vbRengi(32768);
const QColor Kirmizi = vbRengi(255);
// Every figure starts at this text, so a freshly opened window shows a listing of zeros.
const QString Sifir = QStringLiteral("0,00");

} // namespace

kasaraporu::kasaraporu(const QString &kullanici, const QString &firmaAdi, QWidget *parent)
    : Pencere(parent), m_kullanici(kullanici), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("kasaraporu"));
    setWindowTitle(QStringLiteral("DETAYLI KASA RAPORLAMASI"));

    auto *baslik = kasapencere::bant(QStringLiteral("Label1"), QStringLiteral("Kasa Raporlaması"),
                                     QColor(0, 153, 255), this, 16);

    const QDate bugun = platform::now().date();
    DTPicker2 = kasapencere::tarihSecici(QStringLiteral("DTPicker2"), bugun, this);
    DTPicker3 = kasapencere::tarihSecici(QStringLiteral("DTPicker3"), bugun, this);

    kasaparagirlbl = kasapencere::rakamEtiketi(QStringLiteral("kasaparagirlbl"), Sifir, Yesil, this);
    kasaparaciklbl = kasapencere::rakamEtiketi(QStringLiteral("kasaparaciklbl"), Sifir, Kirmizi, this);
    toplamsatislbl = kasapencere::rakamEtiketi(QStringLiteral("toplamsatislbl"), Sifir, Yesil, this);
    nakitsatislbl = kasapencere::rakamEtiketi(QStringLiteral("nakitsatislbl"), Sifir, Yesil, this);
    // The balance figure is set apart from the others: centred, on a white background, with a
    // thick coloured border, under its own SON DURUM band.
    sondurumlbl = kasapencere::rakamEtiketi(QStringLiteral("sondurumlbl"), Sifir, Qt::black, this);
    sondurumlbl->setAlignment(Qt::AlignCenter);
    sondurumlbl->setAutoFillBackground(true);
    sondurumlbl->setFrameShape(QFrame::Box);
    sondurumlbl->setLineWidth(3);
    QPalette sp = sondurumlbl->palette();
    sp.setColor(QPalette::Window, Qt::white);
    sp.setColor(QPalette::WindowText, Qt::black);
    sondurumlbl->setPalette(sp);
    sondurumlbl->setStyleSheet(
        QStringLiteral("QLabel { border: 3px solid %1; }").arg(vbRengi(125951).name()));
    auto *sonDurumBasligi =
        kasapencere::bant(QStringLiteral("Label5"), QStringLiteral("SON DURUM"), QColor(255, 0, 0), this);
    sonDurumBasligi->setAlignment(Qt::AlignCenter);

    auto dugme = [this](const char *ad, const QString &yazi) { return pencereDugmesi(ad, yazi, this, 40); };
    Button6 = dugme("Button6", QStringLiteral("&Listele"));
    Button2 = dugme("Button2", QStringLiteral("Döküm &Al"));
    Button1 = dugme("Button1", QStringLiteral("Kasaya Para Giriş"));
    Button3 = dugme("Button3", QStringLiteral("Kasadan Para Çık"));
    Button4 = dugme("Button4", QStringLiteral("Kasa Para Giriş/Çıkış"));
    Button12 = dugme("Button12", QStringLiteral("Kapat -Esc-"));
    Button12->setToolTip(QStringLiteral("KAPAT"));

    auto *tarihler = new QGridLayout;
    tarihler->addWidget(new QLabel(QStringLiteral("İlk Tarih"), this), 0, 0);
    tarihler->addWidget(DTPicker2, 0, 1);
    tarihler->addWidget(new QLabel(QStringLiteral("Son Tarih"), this), 1, 0);
    tarihler->addWidget(DTPicker3, 1, 1);
    tarihler->addWidget(Button6, 0, 2, 2, 1);

    auto *rakamlar = new QGridLayout;
    const QList<QPair<QString, QLabel *>> satirlar = {{QStringLiteral("Kasa Para Giriş:"), kasaparagirlbl},
                                                      {QStringLiteral("Kasa Para Çıkış:"), kasaparaciklbl},
                                                      {QStringLiteral("Toplam Satış:"), toplamsatislbl},
                                                      {QStringLiteral("Nakit Satış:"), nakitsatislbl}};
    int satir = 0;
    for (const auto &[yazi, etiket] : satirlar) {
        auto *ad = new QLabel(yazi, this);
        QFont f = ad->font();
        f.setBold(true);
        ad->setFont(f);
        rakamlar->addWidget(ad, satir, 0);
        rakamlar->addWidget(etiket, satir++, 1);
    }
    auto *sonDurum = new QVBoxLayout;
    sonDurum->setSpacing(0);
    sonDurum->addWidget(sonDurumBasligi);
    sonDurum->addWidget(sondurumlbl);
    // The balance column spans all four rows of figures, since satir has counted them by the end
    // of the loop.
    rakamlar->addLayout(sonDurum, 0, 2, satir, 1);
    rakamlar->setColumnMinimumWidth(2, 200);

    auto *dugmeler = new QGridLayout;
    dugmeler->addWidget(Button1, 0, 0);
    dugmeler->addWidget(Button3, 0, 1);
    dugmeler->addWidget(Button4, 0, 2);
    dugmeler->addWidget(Button2, 1, 0);
    dugmeler->addWidget(Button12, 1, 2);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(tarihler);
    duzen->addLayout(rakamlar);
    duzen->addLayout(dugmeler);

    // Enter runs the listing, and Esc closes the window through Button12.
    setDefaultButton(Button6);
    setCancelButton(Button12);
    connect(Button6, &QAbstractButton::clicked, this, &kasaraporu::Listele);
    connect(Button2, &QAbstractButton::clicked, this, &kasaraporu::DokumAl);
    // Both movement buttons open the same window, which hareketAc presets for money in or money
    // out.
    connect(Button1, &QAbstractButton::clicked, this, [this] { hareketAc(true); });
    connect(Button3, &QAbstractButton::clicked, this, [this] { hareketAc(false); });
    connect(Button4, &QAbstractButton::clicked, this, [this] {
        kasaaciklama frm(m_firmaAdi, this);
        modalAc(&frm);
    });
    connect(Button12, &QAbstractButton::clicked, this, &QDialog::reject);

    sabitCerceve(QSize(560, 400));

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    // Without the database (its box has been shown) there are no figures to show or print.
    if (VeriBaglanti1->VeriTabaninaBaglan() != 0)
        rakamlariYaz({std::nullopt, std::nullopt, std::nullopt, std::nullopt, false});
}

kasaraporu::~kasaraporu() = default;

void kasaraporu::Listele()
{
    // The pickers' days go to kasaDurumu as they are; their order is not checked here.
    const kasakayit::Durum d = kasakayit::kasaDurumu(*VeriBaglanti1, DTPicker2->date(), DTPicker3->date());
    // The labels are rewritten before any check, so old figures never stay on screen beside a
    // warning about the new ones.
    rakamlariYaz(d);
    // A status that could not be read has said why already.
    if (!d.okundu)
        return;
    // If a stored amount cannot be read as a number, okunamadi gets the text naming it; otherwise
    // listelendi gets whether the sums fitted (d.sigdi()). Either way the heading ne goes with it.
    const QString ne = QStringLiteral("KASA DURUMU HESAPLANAMIYOR.");
    if (const std::optional<QString> okunamayan = kasakayit::okunamayanTutarMetni(d))
        m_rakamlar.okunamadi(this, *okunamayan, ne);
    else
        m_rakamlar.listelendi(this, d.sigdi(), ne);
}

void kasaraporu::rakamlariYaz(const kasakayit::Durum &d)
{
    // A figure that cannot be had stays empty, never shown as a number.
    const auto metin = [](const std::optional<Decimal> &x) { return x ? x->toMoneyText() : QString(); };
    toplamsatislbl->setText(metin(d.satis));
    nakitsatislbl->setText(metin(d.nakitSatis));
    kasaparagirlbl->setText(metin(d.giris));
    kasaparaciklbl->setText(metin(d.cikis));
    // sonDurum may have no value, and then the label is left empty as well.
    const std::optional<DecimalSum> son = d.sonDurum();
    sondurumlbl->setText(son ? son->toMoneyText() : QString());
    // Kept so that DokumAl can refuse to print figures that were not read.
    m_okundu = d.okundu;
}

void kasaraporu::hareketAc(bool giris)
{
    // The window is local and modal: it is gone when hareketAc returns, and the figures here are
    // not refreshed.
    kasayaparagircik frm(m_kullanici, this);
    if (giris)
        frm.paraGirisiHazirla();
    else
        frm.paraCikisiHazirla();
    modalAc(&frm);
}

void kasaraporu::DokumAl()
{
    // First refusal: the figures on screen come from a status that was not read, including a
    // failed connection at opening.
    if (!m_okundu) {
        platform::box(this, QStringLiteral("KASA DURUMU OKUNAMADI. DÖKÜM ALINMADI."), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    // Then m_rakamlar decides from the last listing whether printing may go on.
    if (!m_rakamlar.dokumAlinabilir(this))
        return;
    // Literal texts only; a step that fails is skipped and the next one runs (a template that
    // cannot be loaded is refused with a box).
    Fr_raport_module &r = Fr_raport_module::program();
    r.RaporSablonuYukle(programPath(QStringLiteral("kasa_rapor_net.fr3")), QStringLiteral("Page1"));
    // Each memo gets the label text exactly as shown, empty figures included, so the printout
    // matches the screen.
    r.MemoyaYaz(QStringLiteral("Memo114"), toplamsatislbl->text());
    r.MemoyaYaz(QStringLiteral("Memo115"), sondurumlbl->text());
    // The pickers' current days are printed; these may differ from the days of the last listing if
    // the pickers were changed since.
    r.MemoyaYaz(QStringLiteral("Memo116"), dateText(DTPicker2->date()));
    r.MemoyaYaz(QStringLiteral("Memo117"), dateText(DTPicker3->date()));
    r.MemoyaYaz(QStringLiteral("Memo118"), kasaparagirlbl->text());
    r.MemoyaYaz(QStringLiteral("Memo119"), kasaparaciklbl->text());
    r.MemoyaYaz(QStringLiteral("Memo120"), nakitsatislbl->text());
    r.RaporuOnizle(this);
}
