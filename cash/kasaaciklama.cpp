/*
 * The cash-movement window: a ticked list of every register movement, with money-in, money-out and
 * count figures under it. The list is loaded from the program database once the constructor has
 * opened the connection, and the count follows the ticks. Deleting goes through the password
 * panel: Button3 opens it, its confirmation deletes the ticked rows with one call to
 * kasakayit::hareketleriSil, then reloads and hides it, while its close button only hides it. The
 * printout takes the ticked rows and the labels' current texts, and m_rakamlar decides from the
 * last load whether it may be taken.
 */
#include "cash/kasaaciklama.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "cash/kasakayit.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "report/raporcikti.h"
#include "startup/superadminkapisi.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/rakamkarosu.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The report table that the printout's rows are written into and that its data band is bound to;
// each printout prepares it again.
const QString RaporTablosu = QStringLiteral("tablo_glr");

// The small icons of the two kinds: an arrow into the register (green) and out of it (red).
QIcon okSimgesi(bool giris)
{
    // The arrow is drawn on a transparent 16×16 pixmap, so only the arrow shows in the icon.
    QPixmap resim(16, 16);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(giris ? QColor(0, 150, 0) : QColor(200, 0, 0));
    QPolygonF ok;
    // Both arrows are the same seven-point shape mirrored about y = 8: the money-in arrow has its
    // tip down at (8,15), the money-out arrow has it up at (8,1).
    if (giris)
        ok << QPointF(8, 15) << QPointF(1, 7) << QPointF(5, 7) << QPointF(5, 1) << QPointF(11, 1)
           << QPointF(11, 7) << QPointF(15, 7);
    else
        ok << QPointF(8, 1) << QPointF(15, 9) << QPointF(11, 9) << QPointF(11, 15) << QPointF(5, 15)
           << QPointF(5, 9) << QPointF(1, 9);
    p.drawPolygon(ok);
    return QIcon(resim);
}

// A figure of the bottom panel: a coloured caption over a yellow frame holding the value.
QWidget *rakamKutusu(const QString &baslik, const QColor &renk, QLabel *deger, QWidget *ust)
{
    // Only the caption colour differs between the three figures; the value frame, background,
    // enlargement and minimum width are the same for each.
    return rakamKarosu(baslik, deger,
                       {.baslikZemini = renk,
                        .degerCercevesi = QColor(255, 230, 1),
                        .degerZemini = Qt::white,
                        .buyutme = 1.3,
                        .enAzGenislik = 150},
                       ust);
}

} // namespace

kasaaciklama::kasaaciklama(const QString &firmaAdi, QWidget *parent) : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("kasaaciklama"));
    setWindowTitle(QStringLiteral("KASA PARA GİRİŞ VE ÇIKIŞLARI"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    ListView1 = adli(new ListeGorunumu(this), QStringLiteral("ListView1"));
    // The ticks serve two purposes: they pick the rows for the printout and the rows to delete.
    ListView1->setCheckBoxes(true);
    ListView1->setHeaderLabels({QStringLiteral("İŞLEM TÜRÜ"), QStringLiteral("AÇIKLAMA"),
                                QStringLiteral("TUTAR"), QStringLiteral("TARİH"),
                                QStringLiteral("KULLANICI")});
    ListView1->setColumnKinds({});

    toplamgirislbl = adli(new QLabel(QStringLiteral("0,00"), this), QStringLiteral("toplamgirislbl"));
    toplamcikislbl = adli(new QLabel(QStringLiteral("0,00"), this), QStringLiteral("toplamcikislbl"));
    csayi = adli(new QLabel(QStringLiteral("0"), this), QStringLiteral("csayi"));

    auto dugme = [this](const char *ad, const QString &yazi, QWidget *ust) {
        return pencereDugmesi(ad, yazi, ust, 40);
    };
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç"), this);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak"), this);
    Button2 = dugme("Button2", QStringLiteral("Döküm &Al"), this);
    Button3 = dugme("Button3", QStringLiteral("İşaretli İşlemleri Sil"), this);
    Button4 = dugme("Button4", QStringLiteral("Kapat -ESC-"), this);

    auto *alt = new QHBoxLayout;
    alt->addWidget(rakamKutusu(QStringLiteral("Toplam Giriş"), QColor(0, 128, 0), toplamgirislbl, this));
    alt->addWidget(rakamKutusu(QStringLiteral("Toplam Çıkış"), QColor(192, 0, 0), toplamcikislbl, this));
    alt->addWidget(rakamKutusu(QStringLiteral("İşlem"), QColor(0, 0, 128), csayi, this));
    // The stretch keeps the three figures at the left and pushes the five buttons to the right
    // end.
    alt->addStretch(1);
    for (Dugme *d : {tumunusec, tumunubirak, Button2, Button3, Button4})
        alt->addWidget(d);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(ListView1, 1);
    duzen->addLayout(alt);

    // The password panel, over the list's lower right corner while it is open.
    Picture2 = adli(new SuperAdminPaneli(this, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }),
                    QStringLiteral("Picture2"));
    // These fields are the panel's own widgets, exposed under the window's names; Image2 is the
    // panel's close button.
    adminsifretxt = Picture2->adminsifretxt;
    Button9 = Picture2->Button9;
    Image2 = adli(Picture2->kapatDugmesi, QStringLiteral("Image2"));
    // The check given to the panel returns true only while the list has rows; otherwise it shows a
    // box and returns false.
    Picture2->onceDenetle([this] {
        if (ListView1->topLevelItemCount() > 0)
            return true;
        platform::box(this, QStringLiteral("SİLİNECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return false;
    });

    setCancelButton(Button4);
    // After every tick change the count becomes "ticked/rows", replacing the plain row count that
    // a load writes.
    connect(ListView1, &ListeGorunumu::checksChanged, this, &kasaaciklama::SecilenleriTopla);
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(true); });
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { ListView1->setAllChecked(false); });
    connect(Button2, &QAbstractButton::clicked, this, &kasaaciklama::KasaGircikDokumAl);
    connect(Button3, &QAbstractButton::clicked, this, &kasaaciklama::silmePaneliniAc);
    // Only the panel's confirmation deletes; closing the panel just hides it through paneliKapat.
    connect(Picture2, &SuperAdminPaneli::onaylandi, this, &kasaaciklama::SecilenleriSil);
    connect(Picture2, &SuperAdminPaneli::kapatildi, this, &kasaaciklama::paneliKapat);
    connect(Button4, &QAbstractButton::clicked, this, &QDialog::reject);

    resize(1024, 700);
    // The size is set before maximizing, so it is the size the window returns to when it is
    // restored.
    setWindowState(windowState() | Qt::WindowMaximized);

    // The connection is opened before the first load, which reads through VeriBaglanti1. The
    // password panel's lambda also dereferences it, so that pointer is only valid from here on.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    KasaAciklamaYukle();
}

kasaaciklama::~kasaaciklama() = default;

void kasaaciklama::KasaAciklamaYukle()
{
    // The list is cleared first, so a reload after a deletion does not add the rows a second time.
    ListView1->clear();
    const kasakayit::HareketListesi liste = kasakayit::hareketler(*VeriBaglanti1);
    // Both icons are drawn once per load and shared by all rows.
    const QIcon giris = okSimgesi(true);
    const QIcon cikis = okSimgesi(false);
    for (const kasakayit::Hareket &h : liste.hareketler) {
        // A movement of any other kind is still listed but gets no icon, and kasakayit::hareketler
        // counts it in neither total.
        const QIcon simge = h.islemid == kasakayit::ParaGiris   ? giris
                            : h.islemid == kasakayit::ParaCikis ? cikis
                                                                : QIcon();
        // Each row's tag is the movement's otokod, which SecilenleriSil deletes by. The amount is
        // shown in money form, or as stored when it cannot be read.
        QTreeWidgetItem *oge = ListView1->addRow(
            {h.islemid, h.aciklama, kasakayit::tutarMetni(h.tutar), h.islemtarihi, h.kullanici}, h.otokod,
            simge);
        oge->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    SutunlariSigdir(ListView1);
    toplamgirislbl->setText(liste.giris.toMoneyText());
    toplamcikislbl->setText(liste.cikis.toMoneyText());
    // After a load the count is the number of rows alone; SecilenleriTopla changes it to
    // ticked/rows.
    csayi->setText(QString::number(ListView1->topLevelItemCount()));
    // An unreadable amount is recorded with its message; otherwise the load records whether both
    // totals fit. KasaGircikDokumAl checks this state before printing.
    if (const std::optional<QString> okunamayan = kasakayit::okunamayanTutarMetni(liste))
        m_rakamlar.okunamadi(this, *okunamayan);
    else
        m_rakamlar.listelendi(this, hepsiSigdi({liste.giris, liste.cikis}));
}

void kasaaciklama::SecilenleriTopla()
{
    // For example, 3 ticked rows out of 10 shows "3/10".
    csayi->setText(QString::number(ListView1->checkedCount()) + QLatin1Char('/') +
                   QString::number(ListView1->topLevelItemCount()));
}

void kasaaciklama::silmePaneliniAc()
{
    if (ListView1->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("LİSTEDE İŞLEM YOK!"), QStringLiteral("UYARI!"),
                      platform::Icon::Critical);
        return;
    }
    Picture2->ac();
    // The panel sits 20 px in from the window's right edge and 10 px above the list's bottom, held
    // at 0 or more so it never leaves the top or left. With a width of 1024 and a 300-wide panel,
    // x = 704.
    Picture2->move(qMax(0, width() - Picture2->width() - 20),
                   qMax(0, ListView1->geometry().bottom() - Picture2->height() - 10));
}

void kasaaciklama::paneliKapat()
{
    Picture2->kapat();
    setDefaultButton(nullptr);
}

void kasaaciklama::SecilenleriSil()
{
    QStringList otokodlar;
    for (QTreeWidgetItem *oge : ListView1->checkedRows()) {
        // A ticked row whose kind column is empty is left out of the deletion.
        if (!oge->text(0).isEmpty())
            otokodlar.append(ListeGorunumu::tag(oge).toString());
    }
    QString hata;
    if (!kasakayit::hareketleriSil(*VeriBaglanti1, otokodlar, &hata)) {
        // Nothing was deleted; the ticks and the panel stay for another try.
        kayitHatasiGoster(this, hata);
        return;
    }
    // The reload comes before hiding the panel, so the figures and count show only what is left,
    // with no ticks.
    KasaAciklamaYukle();
    paneliKapat();
}

void kasaaciklama::KasaGircikDokumAl()
{
    if (!m_rakamlar.dokumAlinabilir(this))
        return;
    // A step that fails is skipped; a printout whose rows cannot be kept is refused with a box.
    Fr_raport_module &r = Fr_raport_module::program();
    // The table is given fifteen text fields, S1 to S15, though only five columns of each row are
    // written into it.
    r.RaporTablosuHazirla(
        RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/S13#/S14#/S15#/"));
    // Only ticked rows are printed, each as its first five column texts.
    r.RaporSatirlariYaz(RaporTablosu, ListeGorunumu::texts(ListView1->checkedRows(), 5));
    r.RaporSablonuYukle(programPath(QStringLiteral("kasagiriscikis.fr3")), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu);
    // The memos take the columns in list order: kind, description, amount, date, user.
    r.MemolaraAlanBagla(
        RaporTablosu,
        {{"Memo1001", "S1"}, {"Memo1002", "S2"}, {"Memo1003", "S3"}, {"Memo1004", "S4"}, {"Memo1005", "S5"}});
    // The figures are taken as the labels show them, so the printed count is the plain row count
    // or "ticked/rows", whichever was written last.
    r.MemoyaYaz(QStringLiteral("Memo44"), toplamgirislbl->text());
    r.MemoyaYaz(QStringLiteral("Memo19"), toplamcikislbl->text());
    r.MemoyaYaz(QStringLiteral("Memo47"), csayi->text());
    r.MemoyaYaz(QStringLiteral("Memo8"), m_firmaAdi);
    r.RaporuOnizle(this);
}
