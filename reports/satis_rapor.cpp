/*
 * A maximized window that lists the sale lines of one table (m_tablo), with totals, ticks,
 * printouts, returns and deletes. Every list comes through yukle from one filter: the main dates
 * with an optional payment kind or search text, a product group with its own dates, or a receipt
 * number with its own dates. Each load replaces the model, the totals, the tick count and the
 * column widths. When the table is the off-record one, the return button, the receipt panel, the
 * per-line delete, the tick counter and the line menu are left out and a note is shown instead.
 * Returns go through the IadePaneli overlay. Deleting everything first needs the super-admin panel
 * Picture3, whose confirmation calls Sifirla.
 */
#include "reports/satis_rapor.h"

#include "access/arayuzrengi.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "report/raporcikti.h"
#include "reports/grafikrapor.h"
#include "reports/iadepaneli.h"
#include "reports/satislistesimodeli.h"
#include "startup/superadminkapisi.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"
#include "ui/yardimcilar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStringListModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using satisrapor::Filtre;
using satisrapor::Tablo;

namespace {

const QString kUyari = QStringLiteral("UYARI");
// The shared report table that both printouts rebuild with RaporTablosuHazirla before filling it.
const QString RaporTablosu = QStringLiteral("tablo_glr");
const QColor OdakRengi(255, 255, 128);

QDateEdit *tarihSecici(const char *ad, QWidget *ust)
{
    auto *d = adli(new QDateEdit(ust), QString::fromLatin1(ad));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// With auto-default off, only the button set by setDefaultButton takes Enter.
Dugme *dugme(const char *ad, const QString &yazi, QWidget *ust)
{
    auto *d = adli(new Dugme(yazi, ust), QString::fromLatin1(ad));
    d->setAutoDefault(false);
    return d;
}

QLabel *etiket(const char *ad, const QString &yazi, QWidget *ust)
{
    return adli(new QLabel(yazi, ust), QString::fromLatin1(ad));
}

} // namespace

namespace {

// What each column needs for its heading and its cells: every cell of the rows in view, and of
// the rows around them, as far as a list's own fit to its contents looks (the header's precision,
// 1,000 rows), the few longest texts. A list may hold a year of lines; measuring each of them
// would cost more than reading them.
QList<int> gerekenGenislikler(QTreeView *liste)
{
    QAbstractItemModel *m = liste->model();
    const int satirlar = m->rowCount();
    const QModelIndex ilk = liste->indexAt(QPoint(1, 1));
    // bas is the row at the top of the viewport, or 0 for an empty or unscrolled list.
    const int bas = ilk.isValid() ? ilk.row() : 0;
    // The rows measured in full run from bas for max(50, viewport height / 12) rows. A 600 px
    // viewport gives 50 rows, a 1200 px one 100.
    const int son = std::min(satirlar, bas + std::max(50, liste->viewport()->height() / 12));
    QHeaderView *baslik = liste->header();
    // A negative precision counts as 0, so then only the rows in view are measured.
    const int cevre = std::max(0, baslik->resizeContentsPrecision());
    // The surrounding window is centred on bas and clamped inside the list. For example, 5000
    // rows, bas 3000 and a precision of 1000 give rows 2500 to 3500; with fewer rows than the
    // precision it covers them all.
    const int cevreBas = std::clamp(bas - cevre / 2, 0, std::max(0, satirlar - cevre));
    const int cevreSon = std::min(satirlar, cevreBas + cevre);
    constexpr int OlculenUzun = 5;
    const QFontMetrics fm(baslik->font());
    // Each cell gets 8 px beyond its size hint.
    const auto hucre = [&](int r, int c) { return liste->sizeHintForIndex(m->index(r, c)).width() + 8; };
    QList<int> genislikler;
    for (int c = 0; c < baslik->count(); ++c) {
        const QString metin = QStringLiteral("  ") + m->headerData(c, Qt::Horizontal).toString();
        // The heading is measured with two leading spaces plus 16 px, so no column is narrower
        // than its title.
        int genislik = fm.horizontalAdvance(metin) + 16;
        for (int r = bas; r < son; ++r)
            genislik = std::max(genislik, hucre(r, c));
        QList<std::pair<qsizetype, int>> uzunluklar;
        for (int r = cevreBas; r < cevreSon; ++r)
            if (r < bas || r >= son)
                uzunluklar.append({m->index(r, c).data().toString().size(), r});
        const auto enUzun = uzunluklar.begin() + std::min<qsizetype>(OlculenUzun, uzunluklar.size());
        // Only the five longest texts are brought to the front in descending order and measured.
        // With fewer than five, all of them are.
        std::partial_sort(uzunluklar.begin(), enUzun, uzunluklar.end(), std::greater<>());
        for (auto it = uzunluklar.begin(); it != enUzun; ++it)
            genislik = std::max(genislik, hucre(it->second, c));
        genislikler.append(genislik);
    }
    return genislikler;
}

} // namespace

void sutunlariSigdir(QTreeView *liste)
{
    // Every column is first set to its measured width, then the list is handed to
    // SutunlariListeyePaylastir.
    const QList<int> genislikler = gerekenGenislikler(liste);
    for (int c = 0; c < genislikler.size(); ++c)
        liste->header()->resizeSection(c, genislikler[c]);
    SutunlariListeyePaylastir(liste);
}

namespace {

// Widens the columns whose cells now in view need more than they were fitted to, while the list
// has room (rows scrolled into view).
void gorunenSatirlaraSigdir(QTreeView *liste)
{
    // Unlike sutunlariSigdir, no column is set narrower here; the measured widths go to
    // SutunIstekleriniBuyut as they are.
    SutunIstekleriniBuyut(liste, gerekenGenislikler(liste));
}

} // namespace

Satis_Rapor::Satis_Rapor(Tablo tablo, const FirmaKaydi &firma, QWidget *parent)
    : Pencere(parent), m_tablo(tablo), m_firma(firma)
{
    // The object name, title and delete-all label depend on whether m_tablo is the off-record
    // table.
    setObjectName(kayitdisi() ? QStringLiteral("kayitdisiraporfrm") : QStringLiteral("Satis_Rapor"));
    setWindowTitle(kayitdisi() ? QStringLiteral("KAYIT DIŞI İŞLEM RAPORLARI")
                               : QStringLiteral("GENEL SATIŞ RAPORLARI"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // The list.
    model = new SatisListesiModeli(this);
    ListView1 = modelListesi(QStringLiteral("ListView1"), model, this);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Header clicks are off; the order is the one yukle reads.
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setStretchLastSection(false);
    // Rows scrolled into view with a wider cell widen its column while the list has room.
    connect(ListView1->verticalScrollBar(), &QAbstractSlider::valueChanged, this,
            [this] { gorunenSatirlaraSigdir(ListView1); });

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    auto *alt = new QHBoxLayout(Picture1);
    alt->setContentsMargins(6, 6, 6, 6);

    // "Satış Ara-Bul".
    auto *ara = new QGroupBox(QStringLiteral("Satış Ara-Bul"), Picture1);
    urunbul = adli(new MetinKutusu(ara), QStringLiteral("urunbul"));
    urunbul->setCentered(true);
    // The search box accepts up to 20 typed characters; Button3_Click asks for at least 3.
    urunbul->setMaxTypedLength(20);
    urunbul->setSelectOnFocus(true);
    urunbul->setFocusColor(OdakRengi);
    Button3 = dugme("Button3", QString(), ara);
    Button3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Button3->setToolTip(QStringLiteral("Ara"));
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç -F11-"), ara);
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak -F12-"), ara);
    jcbutton2 = dugme("jcbutton2", QStringLiteral("&Döküm Al -F10-"), ara);
    jcbutton4 = dugme("jcbutton4", QStringLiteral("İade İşlemleri"), ara);
    Button2 = dugme("Button2", QStringLiteral("&Grafik Raporlama"), ara);
    jcbutton1 = dugme("jcbutton1", QStringLiteral("&Tasarla"), ara);
    auto *araDuzen = new QGridLayout(ara);
    araDuzen->addWidget(urunbul, 0, 0);
    araDuzen->addWidget(Button3, 0, 1);
    araDuzen->addWidget(tumunusec, 1, 0, 1, 2);
    araDuzen->addWidget(tumunubirak, 2, 0, 1, 2);
    araDuzen->addWidget(jcbutton2, 3, 0, 1, 2);
    araDuzen->addWidget(jcbutton4, 0, 2);
    araDuzen->addWidget(Button2, 1, 2);
    araDuzen->addWidget(jcbutton1, 2, 2);
    alt->addWidget(ara);

    // Main date range and payment kind.
    auto *aralik = new QGroupBox(QStringLiteral("Rapor Tarih Aralığı"), Picture1);
    DTPicker2 = tarihSecici("DTPicker2", aralik);
    DTPicker3 = tarihSecici("DTPicker3", aralik);
    Combo1 = adli(new QComboBox(aralik), QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("TUMU"), QStringLiteral("NAKIT"), QStringLiteral("KREDI KARTI"),
                      QStringLiteral("PARCALI")});
    // Index -1 means no payment kind is shown until the user picks one.
    Combo1->setCurrentIndex(-1);
    Button1 =
        dugme("Button1",
              kayitdisi() ? QStringLiteral("&Bütün Kayıtdışı İşlemleri Sil") : QStringLiteral("&Tümün Sil"),
              aralik);
    auto *aralikDuzen = new QGridLayout(aralik);
    aralikDuzen->addWidget(DTPicker2, 0, 0);
    aralikDuzen->addWidget(DTPicker3, 1, 0);
    aralikDuzen->addWidget(new QLabel(QStringLiteral("Satış Türü"), aralik), 2, 0);
    aralikDuzen->addWidget(Combo1, 3, 0);
    aralikDuzen->addWidget(Button1, 4, 0);
    // Button5 exists only outside the off-record table, so it stays null there and every use of it
    // checks first.
    if (!kayitdisi()) {
        Button5 = dugme("Button5", QStringLiteral("Seçileni Sil"), aralik);
        aralikDuzen->addWidget(Button5, 5, 0);
    }
    alt->addWidget(aralik);

    // Totals.
    auto *toplam = new QGroupBox(Picture1);
    auto *toplamDuzen = new QGridLayout(toplam);
    const auto toplamEtiketi = [&](const char *ad, const QString &yazi, const QString &ilk, int satir,
                                   int sutun) {
        toplamDuzen->addWidget(new QLabel(yazi, toplam), satir, sutun);
        QLabel *e = etiket(ad, ilk, toplam);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setMinimumWidth(90);
        toplamDuzen->addWidget(e, satir, sutun + 1);
        return e;
    };
    alistoplamlbl =
        toplamEtiketi("alistoplamlbl", QStringLiteral("Alış Toplam"), QStringLiteral("0,00"), 0, 0);
    satistoplamlbl =
        toplamEtiketi("satistoplamlbl", QStringLiteral("Satış Toplam"), QStringLiteral("0,00"), 1, 0);
    iskontotoplbl =
        toplamEtiketi("iskontotoplbl", QStringLiteral("İskonto Top"), QStringLiteral("0,00"), 2, 0);
    toplamkarlbl = toplamEtiketi("toplamkarlbl", QStringLiteral("Toplam Kar"), QStringLiteral("0,00"), 3, 0);
    islemsayisi = toplamEtiketi("islemsayisi", QStringLiteral("İşlem Sayısı"), QStringLiteral("0"), 4, 0);
    miktartoplamlbl =
        toplamEtiketi("miktartoplamlbl", QStringLiteral("Miktar Toplam"), QStringLiteral("0,00"), 5, 0);
    if (!kayitdisi()) {
        Label22 = etiket("Label22", QStringLiteral("İşaretli:"), toplam);
        Label23 = etiket("Label23", QStringLiteral("00"), toplam);
        // The tick count stays hidden. SecilenleriTopla writes into Label23 only when the label
        // exists.
        Label22->hide();
        Label23->hide();
    }
    alt->addWidget(toplam);

    // Group list.
    auto *grup = new QGroupBox(QStringLiteral("Rapor Tarih Aralığı"), Picture1);
    Tarih1 = tarihSecici("Tarih1", grup);
    Tarih2 = tarihSecici("Tarih2", grup);
    gruparacmb = adli(new QComboBox(grup), QStringLiteral("gruparacmb"));
    gruparacmb->setMinimumContentsLength(14);
    auto *grupDuzen = new QVBoxLayout(grup);
    grupDuzen->addWidget(Tarih1);
    grupDuzen->addWidget(Tarih2);
    grupDuzen->addWidget(new QLabel(QStringLiteral("Ürün Grup Kodu"), grup));
    grupDuzen->addWidget(gruparacmb);
    grupDuzen->addStretch(1);
    alt->addWidget(grup);

    // Receipt list, or over KAYITDISI the note on what the window lists.
    if (!kayitdisi()) {
        auto *fis = new QGroupBox(QStringLiteral("Rapor Tarih Aralığı"), Picture1);
        Tarih3 = tarihSecici("Tarih3", fis);
        Tarih4 = tarihSecici("Tarih4", fis);
        fisnocmb = adli(new QComboBox(fis), QStringLiteral("fisnocmb"));
        // Every receipt number ever stored: a list model of texts, and a width that never
        // measures them all.
        fisnocmb->setModel(new QStringListModel(fisnocmb));
        // The width is fixed at ten characters rather than fitted to the numbers.
        fisnocmb->setMinimumContentsLength(10);
        fisnocmb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Button4 = dugme("Button4", QStringLiteral("Fiş Bastır"), fis);
        auto *fisDuzen = new QVBoxLayout(fis);
        fisDuzen->addWidget(Tarih3);
        fisDuzen->addWidget(Tarih4);
        fisDuzen->addWidget(new QLabel(QStringLiteral("Fiş No Raporu"), fis));
        fisDuzen->addWidget(fisnocmb);
        fisDuzen->addWidget(Button4);
        alt->addWidget(fis);
    } else {
        // White on a frame of its own colour, readable whatever colour the window is painted.
        auto *not_ = adli(new QFrame(Picture1), QStringLiteral("Frame5"));
        not_->setStyleSheet(
            QStringLiteral("QFrame#Frame5 { background: %1; border-radius: 4px; }").arg(PanelMavisi.name()));
        auto *notDuzen = new QVBoxLayout(not_);
        QLabel *yazi = beyazEtiket(QStringLiteral("Barkod numarası okutularak ana ekrana alınan ancak satışı "
                                                  "tamamlanmayan işlemlerin raporunu alabilirsiniz.."),
                                   not_);
        yazi->setWordWrap(true);
        yazi->setMinimumWidth(180);
        yazi->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        notDuzen->addWidget(yazi);
        alt->addWidget(not_);
    }
    alt->addStretch(1);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(8, 8, 8, 0);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    // Return panel, centred over the window while it is open.
    iadepanel = new IadePaneli([this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);

    // Password panel.
    Picture3 = adli(new SuperAdminPaneli(this, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }),
                    QStringLiteral("Picture3"));
    // The password panel's widgets are also kept under the window's own member names. The panel
    // fetches VeriBaglanti1 at each call, since the connection is made only later, in Form_Load.
    adminsifretxt = Picture3->adminsifretxt;
    Button9 = Picture3->Button9;
    Image1 = adli(Picture3->kapatDugmesi, QStringLiteral("Image1"));
    if (!kayitdisi()) {
        auto *not_ =
            etiket("Label27", QStringLiteral("Süper Admin Şifresi girerek işlemi onaylayın."), Picture3);
        not_->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
        Picture3->duzen->addWidget(not_);
    }

    // The pop-up menu of a line.
    if (!kayitdisi()) {
        // The menu exists only outside the off-record table. ListView1_MouseDown checks urunislem
        // before showing it.
        urunislem = adli(new QMenu(QStringLiteral("Ürün İşlemleri"), this), QStringLiteral("urunislem"));
        tumunusecin = urunislem->addAction(QStringLiteral("Tümünü Seç"));
        tumunubirakin = urunislem->addAction(QStringLiteral("Tümünü Bırak"));
        dokumal = urunislem->addAction(QStringLiteral("Döküm Al"));
        seciptal = urunislem->addAction(QStringLiteral("İade İşlemleri"));
        tasarimyap = urunislem->addAction(QStringLiteral("Tasarla"));
        tumunusecin->setObjectName(QStringLiteral("tumunusecin"));
        tumunubirakin->setObjectName(QStringLiteral("tumunubirakin"));
        dokumal->setObjectName(QStringLiteral("dokumal"));
        seciptal->setObjectName(QStringLiteral("seciptal"));
        tasarimyap->setObjectName(QStringLiteral("tasarimyap"));
        connect(tumunusecin, &QAction::triggered, this, [this] { tumunuIsaretle(true); });
        connect(tumunubirakin, &QAction::triggered, this, [this] { tumunuIsaretle(false); });
        connect(seciptal, &QAction::triggered, this, &Satis_Rapor::IadePaneliniAc);
        connect(dokumal, &QAction::triggered, this, &Satis_Rapor::DokumAl);
        connect(tasarimyap, &QAction::triggered, this, &Satis_Rapor::Tasarla);
    }

    // Voided lines never lowered a stock and name no completed sale: no returns over them.
    if (kayitdisi())
        jcbutton4->hide();

    // Enter runs the search while no panel is open.
    setDefaultButton(Button3);

    connect(Button3, &QPushButton::clicked, this, &Satis_Rapor::Button3_Click);
    connect(tumunusec, &QPushButton::clicked, this, [this] { tumunuIsaretle(true); });
    // F10 prints the ticked lines, F11 ticks all and F12 clears all.
    tusaBagla(Qt::Key_F10, jcbutton2);
    tusaBagla(Qt::Key_F11, tumunusec);
    tusaBagla(Qt::Key_F12, tumunubirak);
    connect(tumunubirak, &QPushButton::clicked, this, [this] { tumunuIsaretle(false); });
    connect(jcbutton4, &QPushButton::clicked, this, &Satis_Rapor::IadePaneliniAc);
    connect(jcbutton2, &QPushButton::clicked, this, &Satis_Rapor::DokumAl);
    connect(jcbutton1, &QPushButton::clicked, this, &Satis_Rapor::Tasarla);
    connect(Button2, &QPushButton::clicked, this, &Satis_Rapor::GrafikAc);
    if (Button4)
        connect(Button4, &QPushButton::clicked, this, &Satis_Rapor::Button4_Click);
    // activated fires only on a user's pick, never on setCurrentIndex, so filling and clearing the
    // lists loads nothing.
    connect(Combo1, &QComboBox::activated, this, &Satis_Rapor::Combo1_Click);
    connect(gruparacmb, &QComboBox::activated, this, &Satis_Rapor::UrunGrupKoduSatislariYukle);
    if (fisnocmb)
        connect(fisnocmb, &QComboBox::activated, this, &Satis_Rapor::FisnoSatislariYukle);
    // Every change of ticks updates the count.
    connect(model, &SatisListesiModeli::isaretlerDegisti, this, &Satis_Rapor::SecilenleriTopla);
    connect(ListView1, &QWidget::customContextMenuRequested, this, &Satis_Rapor::ListView1_MouseDown);
    // Outside the off-record table, double-clicking a line opens its return.
    if (!kayitdisi())
        herCiftTiklamada(ListView1, [this] { IadePaneliniAc(); });
    connect(iadepanel->jcbutton7, &QPushButton::clicked, this, &Satis_Rapor::jcbutton7_Click);
    connect(iadepanel->jcbutton8, &QPushButton::clicked, this, &Satis_Rapor::jcbutton8_Click);
    if (Button5)
        connect(Button5, &QPushButton::clicked, this, &Satis_Rapor::Button5_Click);
    connect(Button1, &QPushButton::clicked, this, &Satis_Rapor::Button1_Click);
    connect(Picture3, &SuperAdminPaneli::onaylandi, this, &Satis_Rapor::Sifirla);
    connect(Picture3, &SuperAdminPaneli::kapatildi, this, &Satis_Rapor::SifrePaneliniKapat);

    resize(1100, 720);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Form_Load sets every date to today before the dateChanged connections exist, so those sets
    // do not each reload; its own SatislariYukle loads once.
    Form_Load();

    // After the opening: a picked date reloads the main list.
    connect(DTPicker2, &QDateEdit::dateChanged, this, &Satis_Rapor::SatislariYukle);
    connect(DTPicker3, &QDateEdit::dateChanged, this, &Satis_Rapor::SatislariYukle);
}

Satis_Rapor::~Satis_Rapor() = default;

void Satis_Rapor::modalAc(Pencere *parent, Tablo tablo, const FirmaKaydi &firma, const QString &kullanici)
{
    Satis_Rapor pencere(tablo, firma, parent);
    // The panel is told the signed-in user before the modal run, since a refund is paid from that
    // till.
    pencere.iadepanel->kullanici = kullanici;
    if (parent)
        parent->modalAc(&pencere);
    else
        platform::current().execModal(&pencere);
}

void Satis_Rapor::Form_Load()
{
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    const QDate bugun = platform::now().date();
    // Tarih3 and Tarih4 are null for the off-record table.
    for (QDateEdit *d : {DTPicker2, DTPicker3, Tarih1, Tarih2, Tarih3, Tarih4}) {
        if (d)
            d->setDate(bugun);
    }
    // The colours and both lists read through the connection made just above, and the main list is
    // loaded last.
    RenkOku();
    GrupYukle();
    FisNoGrupla();
    SatislariYukle();
}

Filtre Satis_Rapor::anaFiltre() const
{
    // Only the table and the main date range are set; every other filter field keeps its default.
    Filtre f;
    f.tablo = m_tablo;
    f.bas = DTPicker2->date();
    f.son = DTPicker3->date();
    return f;
}

void Satis_Rapor::yukle(const Filtre &filtre)
{
    satisrapor::Liste liste;
    liste.tablo = m_tablo;
    // Without a connection the model gets an empty list and the totals of nothing, so an older
    // list never stays on screen.
    if (VeriBaglanti1->bagli()) {
        QString hata;
        if (!satisrapor::yukle(*VeriBaglanti1, filtre, &liste, &hata))
            platform::box(
                this,
                QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n") +
                    hata,
                {}, platform::Icon::Critical);
    }
    model->setListe(VeriBaglanti1.get(), liste);
    const satisrapor::Toplamlar &t = liste.toplam;
    islemsayisi->setText(t.islemSayisiMetni());
    alistoplamlbl->setText(t.alisMetni());
    satistoplamlbl->setText(t.satisMetni());
    iskontotoplbl->setText(t.iskontoMetni());
    miktartoplamlbl->setText(t.miktarMetni());
    toplamkarlbl->setText(t.karMetni());
    // The printouts later check whether the purchase, sales, discount and quantity totals all fit.
    m_rakamlar.listelendi(this, hepsiSigdi({t.alis, t.satis, t.iskonto, t.miktar}));
    // A new list starts without ticks, and so does its count.
    SecilenleriTopla();
    // The first row becomes current, so a return opened without a click acts on it.
    if (model->rowCount() > 0)
        ListView1->setCurrentIndex(model->index(0, 0));
    sutunlariSigdir(ListView1);
}

void Satis_Rapor::SatislariYukle()
{
    yukle(anaFiltre());
}

void Satis_Rapor::NakitSatislariYukle()
{
    Filtre f = anaFiltre();
    // The kind is sent as the shown text, for example "NAKIT".
    f.satistipi = Combo1->currentText();
    yukle(f);
}

void Satis_Rapor::KKSatislariYukle()
{
    // The card path is the same as the cash one: Combo1's text carries the kind, so "KREDI KARTI"
    // and "PARCALI" filter by their own text.
    NakitSatislariYukle();
}

void Satis_Rapor::UrunGrupKoduSatislariYukle()
{
    // The group list uses its own pair of dates, with no payment kind or search text.
    Filtre f;
    f.tablo = m_tablo;
    f.bas = Tarih1->date();
    f.son = Tarih2->date();
    f.grupkodu = gruparacmb->currentText();
    yukle(f);
}

void Satis_Rapor::FisnoSatislariYukle()
{
    // There is no receipt list for the off-record table.
    if (!fisnocmb)
        return;
    Filtre f;
    f.tablo = m_tablo;
    f.bas = Tarih3->date();
    f.son = Tarih4->date();
    f.fisno = fisnocmb->currentText();
    yukle(f);
}

void Satis_Rapor::UrunAraYukle()
{
    Filtre f = anaFiltre();
    f.arama = urunbul->text();
    yukle(f);
}

void Satis_Rapor::GrupYukle()
{
    gruparacmb->clear();
    // "BARKODSUZ" is offered as a group only outside the off-record table, ahead of the stored
    // groups.
    if (!kayitdisi())
        gruparacmb->addItem(QStringLiteral("BARKODSUZ"));
    if (VeriBaglanti1->bagli())
        gruparacmb->addItems(satisrapor::gruplar(*VeriBaglanti1));
    gruparacmb->setCurrentIndex(-1);
}

void Satis_Rapor::FisNoGrupla()
{
    if (!fisnocmb)
        return;
    // The model is the QStringListModel set in the constructor, replaced whole here rather than
    // rebuilt item by item.
    auto *model = static_cast<QStringListModel *>(fisnocmb->model());
    model->setStringList(VeriBaglanti1->bagli() ? satisrapor::fisNolari(*VeriBaglanti1) : QStringList());
    fisnocmb->setCurrentIndex(-1);
}

void Satis_Rapor::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this, Picture1, iadepanel->Label16});
}

void Satis_Rapor::SecilenleriTopla()
{
    if (Label23)
        Label23->setText(QString::number(model->isaretliSayisi()));
}

void Satis_Rapor::aramakutusunusec()
{
    urunbul->setFocus();
    urunbul->selectAll();
}

void Satis_Rapor::Combo1_Click()
{
    const QString secim = Combo1->currentText();
    // "TUMU" drops the kind, and any other pick filters by its text.
    if (secim == QLatin1String("TUMU"))
        SatislariYukle();
    else if (secim == QLatin1String("NAKIT"))
        NakitSatislariYukle();
    else
        KKSatislariYukle();
    urunbul->setFocus();
}

void Satis_Rapor::Button3_Click()
{
    // Searches shorter than three characters, such as "ab", are refused before anything is read.
    if (urunbul->text().size() < 3) {
        platform::box(this, QStringLiteral("EN AZ 3 KARAKTER İLE ARAMA YAPABİLİRSİNİZ"),
                      QStringLiteral("Uyarı"), platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    UrunAraYukle();
    // The search text is selected afterwards, so the next typing replaces it.
    aramakutusunusec();
}

void Satis_Rapor::tumunuIsaretle(bool on)
{
    model->tumunuIsaretle(on);
    urunbul->setFocus();
}

void Satis_Rapor::ListView1_MouseDown(const QPoint &pos)
{
    const QModelIndex i = ListView1->indexAt(pos);
    if (!i.isValid())
        return;
    // The line under the pointer becomes current before the menu opens, so the menu's return acts
    // on that line.
    ListView1->setCurrentIndex(i);
    ListView1->scrollTo(i);
    if (urunislem)
        urunislem->popup(ListView1->viewport()->mapToGlobal(pos));
}

// --- printouts ------------------------------------------------------------------------------

void Satis_Rapor::Button4_Click()
{
    // This button exists only alongside fisnocmb, so the receipt list is there when this runs.
    if (fisnocmb->currentText().isEmpty()) {
        platform::box(this, QStringLiteral("FİŞ NO SEÇİNİZ!"), kUyari, platform::Icon::Critical);
        fisnocmb->setFocus();
        return;
    }
    Fis_Dokumal();
}

void Satis_Rapor::Fis_Dokumal()
{
    // A receipt whose total could not be summed would print without one.
    if (!m_rakamlar.dokumAlinabilir(this))
        return;
    // A step that fails is skipped; a printout whose rows cannot be kept is refused with a box.
    using satisrapor::Sutun;
    Fr_raport_module &r = Fr_raport_module::program();
    // Each listed row fills S1 to S6 in the order of alanlar, and the first field of a row is
    // added with the flag set. The printout is built from every listed line, ticked or not.
    r.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    const Sutun alanlar[] = {Sutun::Barkod,      Sutun::UrunCinsi, Sutun::Miktar,
                             Sutun::SatisFiyati, Sutun::Iskonto,   Sutun::Tutar};
    for (int i = 0; i < model->rowCount(); ++i) {
        const satisrapor::Satir s = model->satir(i);
        for (int a = 0; a < 6; ++a)
            r.RaporAlaniEkle(QStringLiteral("S") + QString::number(a + 1), satisrapor::hucre(s, alanlar[a]),
                             a == 0);
        r.RaporSatiriYaz(RaporTablosu);
    }
    // The template is loaded after the rows are written; then its data band and memos are bound to
    // the table.
    r.RaporSablonuYukle(programPath(QStringLiteral("vel_satis.fr3")), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu);
    const QPair<const char *, const char *> baglar[] = {
        {"Memo1", "S1"}, {"Memo2", "S2"}, {"Memo3", "S3"}, {"Memo21", "S4"}, {"Memo20", "S6"}};
    for (const auto &[memo, alan] : baglar)
        r.MemoyaAlanBagla(QLatin1String(memo), RaporTablosu, QLatin1String(alan));
    // The receipt as it was: its own user and the moment of its newest line, not who prints it now.
    const satisrapor::Satir son = model->rowCount() > 0 ? model->satir(0) : satisrapor::Satir();
    const QList<QPair<QString, QString>> yazilar = {{QStringLiteral("Memo12"), iskontotoplbl->text()},
                                                    {QStringLiteral("Memo16"), satistoplamlbl->text()},
                                                    {QStringLiteral("Memo17"), islemsayisi->text()},
                                                    {QStringLiteral("Fisnomemo"), fisnocmb->currentText()},
                                                    {QStringLiteral("MemoKullanici"), son.kasa_adi},
                                                    {QStringLiteral("Memo8"), m_firma.firma_adimiz},
                                                    {QStringLiteral("Memocep"), m_firma.firmaceptel},
                                                    {QStringLiteral("Memois"), m_firma.firmaistel},
                                                    {QStringLiteral("Memofaks"), m_firma.firmafaks},
                                                    {QStringLiteral("Memoweb"), m_firma.firmawebsite},
                                                    {QStringLiteral("Memomail"), m_firma.firmaemail},
                                                    {QStringLiteral("Memoadres"), m_firma.firmaadres},
                                                    {QStringLiteral("Memovd"), m_firma.firmavd},
                                                    {QStringLiteral("Memovno"), m_firma.firmavno},
                                                    {QStringLiteral("Memoticno"), m_firma.firmaticno}};
    for (const auto &[memo, metin] : yazilar)
        r.MemoyaYaz(memo, metin);
    // A date that cannot be parsed leaves both date and time memos unwritten.
    if (const std::optional<QDateTime> an = parseMoment(son.tarih)) {
        r.MemoyaYaz(QStringLiteral("TarihMemo"), dateText(an->date()));
        r.MemoyaYaz(QStringLiteral("SaatMemo"), timeText(an->time()));
    }
    r.RaporuOnizle(this);
}

void Satis_Rapor::DokumAl()
{
    if (!m_rakamlar.dokumAlinabilir(this))
        return;
    using satisrapor::Sutun;
    Fr_raport_module &r = Fr_raport_module::program();
    r.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/"));
    const Sutun alanlar[] = {Sutun::Barkod,  Sutun::UrunCinsi, Sutun::Miktar, Sutun::SatisFiyati,
                             Sutun::Iskonto, Sutun::Tutar,     Sutun::Tarih};
    // Only ticked rows go into the table, with seven fields S1 to S7, the last being the date.
    // With nothing ticked the body is empty.
    for (int i : model->isaretliSatirlar()) {
        const satisrapor::Satir s = model->satir(i);
        for (int a = 0; a < 7; ++a)
            r.RaporAlaniEkle(QStringLiteral("S") + QString::number(a + 1), satisrapor::hucre(s, alanlar[a]),
                             a == 0);
        r.RaporSatiriYaz(RaporTablosu);
    }
    r.RaporSablonuYukle(programPath(QStringLiteral("vel_sat_rapor.fr3")), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu);
    const char *memolar[] = {"Memo1", "Memo2", "Memo3", "Memo21", "Memo14", "Memo12", "Memo13"};
    for (int a = 0; a < 7; ++a)
        r.MemoyaAlanBagla(QLatin1String(memolar[a]), RaporTablosu,
                          QStringLiteral("S") + QString::number(a + 1));
    // The totals are those of every listed line, ticked or not.
    const QList<QPair<QString, QString>> yazilar = {{QStringLiteral("Memo18"), dateText(DTPicker2->date())},
                                                    {QStringLiteral("Memo20"), dateText(DTPicker3->date())},
                                                    {QStringLiteral("Memo40"), alistoplamlbl->text()},
                                                    {QStringLiteral("Memo44"), satistoplamlbl->text()},
                                                    {QStringLiteral("Memo19"), iskontotoplbl->text()},
                                                    {QStringLiteral("Memo42"), toplamkarlbl->text()},
                                                    {QStringLiteral("Memo47"), islemsayisi->text()},
                                                    {QStringLiteral("Memo8"), m_firma.firma_adimiz}};
    for (const auto &[memo, metin] : yazilar)
        r.MemoyaYaz(memo, metin);
    r.RaporuOnizle(this);
}

void Satis_Rapor::Tasarla()
{
    // The designer runs on its own; the window stays usable and reads nothing back.
    SablonTasarimcisiniAc(this, QStringLiteral("vel_sat_rapor.fr3"),
                          QStringLiteral("TASARIM PROGRAMI BAŞLATILAMADI."));
}

void Satis_Rapor::GrafikAc()
{
    // The chart window is given the company name for its printout.
    grafikrapor::modalAc(this, m_firma.firma_adimiz);
}

// --- returns --------------------------------------------------------------------------------

void Satis_Rapor::IadePaneliniAc()
{
    // The menu and double-click are not set up for the off-record table, but jcbutton4 is still
    // connected; it is hidden, and this check also refuses there.
    if (kayitdisi())
        return;
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("İADE EDİLECEK İŞLEM YOK. EKRANA İŞLEM ALIN."), kUyari,
                      platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    UrunuBul();
}

void Satis_Rapor::UrunuBul()
{
    // The panel is centred before it is shown.
    Form_Resize();
    // Without a current index the first row is used. IadePaneliniAc has already made sure there is
    // at least one.
    const int satir = ListView1->currentIndex().isValid() ? ListView1->currentIndex().row() : 0;
    if (!iadepanel->goster(model->satir(satir).otokod.toLongLong())) {
        // The line is gone: the list is read again without it.
        SatislariYukle();
        return;
    }
    // While the panel is open, Enter applies the return and the list is disabled, so the line
    // cannot change under it.
    setDefaultButton(iadepanel->jcbutton7);
    ListView1->setEnabled(false);
}

void Satis_Rapor::jcbutton7_Click()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("İADE EDİLECEK İŞLEM YOK. EKRANA İŞLEM ALIN."), kUyari,
                      platform::Icon::Critical);
        return;
    }
    const std::optional<satisrapor::IadeSonucu> sonuc = iadepanel->uygula();
    if (!sonuc)
        return;
    // The list is read again so the returned quantity shows.
    SatislariYukle();
    iadepanel->hide();
    ListView1->setEnabled(true);
    // Enter searches again; the hidden panel's button must not take it.
    setDefaultButton(Button3);
    urunbul->setFocus();
    platform::box(this, IadePaneli::tamamMetni(*sonuc), QStringLiteral("BAŞARILI"),
                  sonuc->stoguOkunamayan.isEmpty() ? platform::Icon::Information : platform::Icon::Warning);
}

void Satis_Rapor::jcbutton8_Click()
{
    iadepanel->hide();
    setDefaultButton(Button2);
    ListView1->setEnabled(true);
    urunbul->setFocus();
}

// --- deletes --------------------------------------------------------------------------------

void Satis_Rapor::Button5_Click()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("SİLİNECEK SATIŞ YOK!"), kUyari, platform::Icon::Critical);
        return;
    }
    // Only ticked lines are deleted, after a question that defaults to No and gives their count.
    const int sayi = model->isaretliSayisi();
    if (sayi == 0) {
        platform::box(this, QStringLiteral("SİLMEK İSTEDİĞİNİZ SATIŞLARI İŞARETLEYİN!"), kUyari,
                      platform::Icon::Critical);
        return;
    }
    if (!platform::askDefaultNo(
            this, QString::number(sayi) + QStringLiteral(" ADET SATIŞ İŞARETLENDİ, BU SATIŞLAR SİLİNSİN Mİ?"),
            kUyari))
        return;
    QString hata;
    // The ticked keys go in one call; if it fails, the list stays as it was.
    if (!satisrapor::satirlariSil(*VeriBaglanti1, m_tablo, model->isaretliAnahtarlar(), &hata)) {
        platform::box(this, QStringLiteral("SATIŞLAR SİLİNEMEDİ.\n") + hata, QStringLiteral("HATA OLUŞTU"),
                      platform::Icon::Critical);
        return;
    }
    SatislariYukle();
}

void Satis_Rapor::Button1_Click()
{
    // Nothing is deleted here. Picture3's onaylandi signal leads to Sifirla, which still asks once
    // more.
    Picture3->ac();
    Form_Resize();
}

void Satis_Rapor::Sifirla()
{
    const QString soru =
        kayitdisi()
            ? QStringLiteral("SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN KAYIT DIŞI İŞLEMLERİNİZ "
                             "SİLİNSİN Mİ?")
            : QStringLiteral(
                  "SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN SATIŞ KAYITLARINIZ SİLİNSİN Mİ?");
    if (!platform::askDefaultNo(this, soru))
        return;
    QString hata;
    if (!satisrapor::tumunuSil(*VeriBaglanti1, m_tablo, &hata)) {
        platform::box(this, QStringLiteral("KAYITLAR SİLİNEMEDİ.\n") + hata, QStringLiteral("HATA OLUŞTU"),
                      platform::Icon::Critical);
        return;
    }
    // The emptied table is listed again, then the password panel is closed.
    SatislariYukle();
    SifrePaneliniKapat();
}

void Satis_Rapor::SifrePaneliniKapat()
{
    // Enter searches again.
    Picture3->kapat();
    setDefaultButton(Button3);
}

// --- keys and layout -------------------------------------------------------------------------

bool Satis_Rapor::keyPreview(QKeyEvent *event)
{
    // Escape with Ctrl, Alt or Meta held is left to the rest of the window.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void Satis_Rapor::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    // Both overlay panels follow the window's centre on every resize.
    Form_Resize();
}

void Satis_Rapor::Form_Resize()
{
    for (QFrame *panel : std::initializer_list<QFrame *>{iadepanel, Picture3}) {
        // Each panel is first fitted to its contents. A 380×300 panel in a 1100×720 window then
        // lands with its top-left corner at (360, 210).
        panel->adjustSize();
        QRect alan = panel->geometry();
        alan.moveCenter(rect().center());
        panel->setGeometry(alan);
    }
}
