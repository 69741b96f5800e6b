/*
 * Builds the customer list window in code (search bar with the dollar and euro labels, the list
 * over MusteriModeli, the command buttons and the menu bar) and wires every button, key and menu
 * item to a handful of handlers. The database is only touched from Form_Activate on: it
 * reconnects, applies stored column widths, reloads the list through the model and pushes the
 * rates into the labels through the KurAlicisi callbacks. Add, edit, card and report windows are
 * opened modally on the stack; add and edit get a listeYenile callback so a save reloads the list.
 * Every way out is routed into Kapat, which confirms, stores the widths and ends the whole
 * program.
 */
#include "customers/musterilerfrm.h"
#include "ui/listegorunumu.h"

#include "access/uyarigoster.h"
#include "announcements/duyuru_haber.h"
#include "customers/musteri.h"
#include "customers/musterialissatisraporu.h"
#include "customers/musteriborclualacakli.h"
#include "customers/musterieklefrm.h"
#include "customers/musterikarti.h"
#include "customers/musterimodeli.h"
#include "customers/musteriraporfrm.h"
#include "customers/musteritahsilatborcraporu.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/kritikstoklar.h"
#include "products/urunler.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Tooltip of the disabled "&Döküm Al" button.
const QString YokIpucu = QStringLiteral("Bu bölüm henüz yok.");
// 1440 twips: the design width of every column.
constexpr int VarsayilanGenislik = 96;

} // namespace

// Only builds and wires the widgets; the connection, widths, rows and rates come from
// Form_Activate, so the window is empty until it is activated.
musterilerfrm::musterilerfrm(const Haklar &haklar, const QString &firmaAdi, QWidget *parent)
    : Pencere(parent), m_haklar(haklar), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("musterilerfrm"));
    setWindowTitle(QStringLiteral("MÜŞTERİ HESAPLARI"));
    setWindowFlags(Qt::Window);

    // The search bar and the rates.
    Picture2 = adli(new QFrame(this), QStringLiteral("Picture2"));
    Label2 = adli(new QLabel(QStringLiteral("Müşteri Ara - Bul:"), Picture2), QStringLiteral("Label2"));
    csayi = adli(new QLabel(QStringLiteral("00"), Picture2), QStringLiteral("csayi"));
    caribul = adli(new MetinKutusu(Picture2), QStringLiteral("caribul"));
    caribul->setCentered(true);
    caribul->setSelectOnFocus(true);
    caribul->setFocusColor(QColor(255, 255, 0));
    Button9 = adli(new Dugme(QStringLiteral(" Bul-Enter"), Picture2), QStringLiteral("Button9"));
    Button7 = adli(new Dugme(QStringLiteral("&Döküm Al"), Picture2), QStringLiteral("Button7"));
    Button7->setToolTip(YokIpucu);
    Button7->setEnabled(false);
    Label3 = adli(new QLabel(QStringLiteral("Dolar:"), Picture2), QStringLiteral("Label3"));
    dolarlbl = adli(new QLabel(QStringLiteral("0,0000"), Picture2), QStringLiteral("dolarlbl"));
    Label4 = adli(new QLabel(QStringLiteral("Euro:"), Picture2), QStringLiteral("Label4"));
    eurolbl = adli(new QLabel(QStringLiteral("0,0000"), Picture2), QStringLiteral("eurolbl"));
    QFont kalin = dolarlbl->font();
    kalin.setBold(true);
    dolarlbl->setFont(kalin);
    eurolbl->setFont(kalin);

    // Row 0 holds the caption and the count across two columns, row 1 the search box, row 2 the
    // two buttons and the rates in column 2; column 3 takes the extra width so the bar stays at
    // the left.
    auto *ust = new QGridLayout(Picture2);
    auto *arama = new QHBoxLayout;
    arama->addWidget(Label2);
    arama->addWidget(csayi);
    arama->addStretch(1);
    ust->addLayout(arama, 0, 0, 1, 2);
    ust->addWidget(caribul, 1, 0, 1, 2);
    ust->addWidget(Button9, 2, 0);
    ust->addWidget(Button7, 2, 1);
    auto *kurSatiri = new QHBoxLayout;
    kurSatiri->addWidget(Label3);
    kurSatiri->addWidget(dolarlbl);
    kurSatiri->addSpacing(16);
    kurSatiri->addWidget(Label4);
    kurSatiri->addWidget(eurolbl);
    ust->addLayout(kurSatiri, 2, 2);
    ust->setColumnStretch(3, 1);
    caribul->setMinimumWidth(320);

    // The list.
    model = new MusteriModeli(this);
    // Every column starts at 96 pixels; StunBaslikYukle replaces these with any widths stored in
    // the database.
    ListView1 = modelListesi(QStringLiteral("ListView1"), model, this);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    for (int i = 0; i < MusteriModeli::SutunSayisi; ++i)
        ListView1->setColumnWidth(i, VarsayilanGenislik);

    // The command buttons.
    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Button1 = adli(new Dugme(QStringLiteral("&Ekle -F2-"), Picture1), QStringLiteral("Button1"));
    Button3 = adli(new Dugme(QStringLiteral("&Düzenle -F3-"), Picture1), QStringLiteral("Button3"));
    Button4 = adli(new Dugme(QStringLiteral("&Sil -F4-"), Picture1), QStringLiteral("Button4"));
    Button5 = adli(new Dugme(QStringLiteral("Müşteri &Kartı -F5"), Picture1), QStringLiteral("Button5"));
    Button6 = adli(new Dugme(QStringLiteral("Raporlamalar -F6-"), Picture1), QStringLiteral("Button6"));
    Button2 = adli(new Dugme(QStringLiteral("Ka&pat -ESC-"), Picture1), QStringLiteral("Button2"));
    kapatRengiVer(Button2);
    auto *alt = new QHBoxLayout(Picture1);
    for (Dugme *b : {Button1, Button3, Button4, Button5, Button6, Button2}) {
        b->setMinimumHeight(44);
        alt->addWidget(b);
    }

    // The menus; the first is also the list's pop-up menu.
    menuBar = adli(new QMenuBar(this), QStringLiteral("menuBar"));
    // The menus and items get object names in Latin-1, the same names as their member fields.
    auto menu = [this](const char *ad, const QString &baslik) {
        QMenu *m = menuBar->addMenu(baslik);
        m->setObjectName(QString::fromLatin1(ad));
        return m;
    };
    auto oge = [](QMenu *m, const char *ad, const QString &baslik) {
        QAction *a = m->addAction(baslik);
        a->setObjectName(QString::fromLatin1(ad));
        return a;
    };
    musteri_silem = menu("musteri_silem", QStringLiteral("Müşteri İşlemleri"));
    musteriekle = oge(musteri_silem, "musteriekle", QStringLiteral("Müşteri Ekle"));
    musteriduxenle = oge(musteri_silem, "musteriduxenle", QStringLiteral("Müşteri Düzenle"));
    musterisil = oge(musteri_silem, "musterisil", QStringLiteral("Müşteri Sil"));
    musterikartimnu = oge(musteri_silem, "musterikartimnu", QStringLiteral("Müşteri Hesap Kartı"));
    urunform = menu("urunform", QStringLiteral("Ürün İşlemleri"));
    urunlerim = oge(urunform, "urunlerim", QStringLiteral("Ürün Listesi"));
    raporsecenek = menu("raporsecenek", QStringLiteral("Raporlamalar"));
    borclualacakli = oge(raporsecenek, "borclualacakli", QStringLiteral("Borçlu / Alacaklılar"));
    alissatisrapor = oge(raporsecenek, "alissatisrapor", QStringLiteral("Alış Satış Raporları"));
    tahsilatrapor = oge(raporsecenek, "tahsilatrapor", QStringLiteral("Tashsilat Raporları"));
    kritikstocks = oge(raporsecenek, "kritikstocks", QStringLiteral("Kritik Stoklar"));
    tcmbkurlari = menu("tcmbkurlari", QStringLiteral("TCMB Kurlar"));
    dozvikurlari = oge(tcmbkurlari, "dozvikurlari", QStringLiteral("Döviz Kurları"));
    duyuruhaber = menu("duyuruhaber", QStringLiteral("Duyurular"));
    duyuruhaberfrm = oge(duyuruhaber, "duyuruhaberfrm", QStringLiteral("Duyuru"));
    prokapat = menu("prokapat", QStringLiteral("Kapat"));
    closed = oge(prokapat, "closed", QStringLiteral("Kapat"));

    // The product cards and the critical-stock list sit behind the options in the till too.
    urunlerim->setEnabled(m_haklar.secenekler);
    kritikstocks->setEnabled(m_haklar.secenekler);

    auto *duzen = new QVBoxLayout(this);
    duzen->setMenuBar(menuBar);
    duzen->addWidget(Picture2);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    // Enter anywhere presses the search button, so typing in caribul and pressing Enter reloads
    // the filtered list; Esc presses the close button and therefore goes through Kapat.
    setDefaultButton(Button9);
    setCancelButton(Button2);
    connect(Button9, &QAbstractButton::clicked, this, &musterilerfrm::CariListYukle);
    connect(Button1, &QAbstractButton::clicked, this, &musterilerfrm::Ekle);
    connect(Button3, &QAbstractButton::clicked, this, &musterilerfrm::CariKaydiBul);
    connect(Button4, &QAbstractButton::clicked, this, &musterilerfrm::Sil);
    connect(Button2, &QAbstractButton::clicked, this, &musterilerfrm::Kapat);
    connect(Button5, &QAbstractButton::clicked, this, &musterilerfrm::CariKaydiBulKartaGonder);
    connect(musterikartimnu, &QAction::triggered, this, &musterilerfrm::CariKaydiBulKartaGonder);
    // A double click does what F5 and "Müşteri &Kartı" do: it opens the selected customer's card.
    herCiftTiklamada(ListView1, [this] { CariKaydiBulKartaGonder(); });
    connect(musteriekle, &QAction::triggered, this, &musterilerfrm::Ekle);
    connect(musteriduxenle, &QAction::triggered, this, &musterilerfrm::CariKaydiBul);
    connect(musterisil, &QAction::triggered, this, &musterilerfrm::Sil);
    // The report menu lives only while it is open; it gets the rights and firm name so it can
    // offer the same protected windows.
    connect(Button6, &QAbstractButton::clicked, this, [this] {
        musteriraporfrm menu(m_haklar, m_firmaAdi, this);
        modalAc(&menu);
    });
    connect(borclualacakli, &QAction::triggered, this, [this] {
        musteriborclualacakli w(m_firmaAdi, this);
        modalAc(&w);
    });
    connect(alissatisrapor, &QAction::triggered, this, [this] {
        musterialissatisraporu w(m_firmaAdi, this);
        modalAc(&w);
    });
    connect(tahsilatrapor, &QAction::triggered, this, [this] {
        musteritahsilatborcraporu w(this);
        modalAc(&w);
    });
    connect(kritikstocks, &QAction::triggered, this,
            [this] { KritikStoklar::modalAc(this, m_firmaAdi, m_haklar.secenekler); });
    connect(urunlerim, &QAction::triggered, this, [this] {
        urunler pencere(this);
        pencere.setFirmaAdi(m_firmaAdi);
        modalAc(&pencere);
    });
    connect(dozvikurlari, &QAction::triggered, this, &musterilerfrm::DovizKurlari);
    connect(duyuruhaberfrm, &QAction::triggered, this, &musterilerfrm::Duyurular);
    connect(closed, &QAction::triggered, this, &musterilerfrm::Kapat);
    connect(ListView1, &QWidget::customContextMenuRequested, this, &musterilerfrm::satirMenusu);

    resize(1000, 640);
}

musterilerfrm::~musterilerfrm() = default;

void musterilerfrm::Form_Activate()
{
    // The order matters: widths are read before the list loads, and fitting runs after the load
    // because it sizes the columns to the loaded rows.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    StunBaslikYukle();
    CariListYukle();
    // Fitting is used only while no width at all is stored; one stored width is enough to keep the
    // stored layout.
    if (m_genislikYok)
        SutunlariSigdir(ListView1);
    KurlariAktar();
}

void musterilerfrm::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    // While no width is stored, the columns are refitted at each resize, so they follow the
    // maximised window.
    if (m_genislikYok)
        SutunlariSigdir(ListView1);
}

void musterilerfrm::CariListYukle()
{
    // The key is read before the reload so the selection can return to the same customer even if
    // the new search text moves its row.
    const qint64 onceki = seciliAnahtar();
    // A missing or dropped connection is passed on as null instead of as a disconnected object.
    model->yukle(VeriBaglanti1 && VeriBaglanti1->bagli() ? VeriBaglanti1.get() : nullptr, caribul->text());
    csayi->setText(QString::number(model->rowCount()));
    if (model->rowCount() == 0)
        return;
    // The selection stays on the customer it was on, else on the first row.
    const int satir = std::max(0, model->satirOf(onceki));
    const QModelIndex index = model->index(satir, 0);
    ListView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
}

void musterilerfrm::StunBaslikYukle()
{
    // Each column's entry is optional; a column with no stored value keeps its current width. If
    // three of the columns have stored widths, those three are applied, m_genislikYok becomes
    // false and no fitting happens.
    const auto genislikler = musteriler::SutunGenislikleriOku(*VeriBaglanti1);
    m_genislikYok = true;
    for (int i = 0; i < musteriler::SutunSayisi; ++i) {
        if (genislikler[i]) {
            ListView1->setColumnWidth(i, *genislikler[i]);
            m_genislikYok = false;
        }
    }
}

bool musterilerfrm::StunBaslikKaydet(QString *neden)
{
    // The widths are taken as shown on screen, including any that the user dragged or that fitting
    // produced.
    std::array<int, musteriler::SutunSayisi> genislikler{};
    for (int i = 0; i < musteriler::SutunSayisi; ++i)
        genislikler[i] = ListView1->columnWidth(i);
    // Kapat can run before any activation has created the connection, so one is made here on
    // demand.
    if (!VeriBaglanti1) {
        VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
        VeriBaglanti1->VeriTabaninaBaglan();
    }
    return musteriler::SutunGenislikleriniKaydet(*VeriBaglanti1, genislikler, neden);
}

// Falls back to the first row when nothing is current, and to -1 only when the list is empty.
int musterilerfrm::seciliSatir() const
{
    const QModelIndex current = ListView1->selectionModel()->currentIndex();
    if (current.isValid())
        return current.row();
    return model->rowCount() > 0 ? 0 : -1;
}

qint64 musterilerfrm::seciliAnahtar() const
{
    return model->anahtar(seciliSatir());
}

// "KAYIT" puts the entry form in insert mode; listeYenile lets it reload this list after it saves.
void musterilerfrm::Ekle()
{
    musterieklefrm pencere(this);
    pencere.islemid->setText(QStringLiteral("KAYIT"));
    pencere.listeYenile = [this] { CariListYukle(); };
    modalAc(&pencere);
}

void musterilerfrm::CariKaydiBul()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK İŞLEM YOK."), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    musterieklefrm pencere(this);
    // If the record cannot be read, the form still opens in "DUZENLE" mode, but with empty boxes.
    if (const auto m = musteriler::MusteriOku(*VeriBaglanti1, seciliAnahtar()))
        pencere.duzenle(*m);
    else
        pencere.islemid->setText(QStringLiteral("DUZENLE"));
    pencere.listeYenile = [this] { CariListYukle(); };
    modalAc(&pencere);
}

void musterilerfrm::Sil()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("SİLİNECEK MÜŞTERİ YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    const int satir = seciliSatir();
    const qint64 anahtar = model->anahtar(satir);
    auto engelGoster = [this](const QString &engel) {
        platform::box(this, engel, QStringLiteral("GÜVENLİK"), platform::Icon::Information);
    };
    // The block is checked before the question, so the user is not asked about a customer that
    // cannot be deleted.
    if (const std::optional<QString> engel = musteriler::SilmeEngeli(*VeriBaglanti1, anahtar)) {
        engelGoster(*engel);
        return;
    }
    // The question names the customer by the text of the first two columns.
    const QString kod = model->index(satir, 0).data().toString();
    const QString grup = model->index(satir, 1).data().toString();
    if (!platform::askDefaultNo(this, kod + QLatin1Char(' ') + grup + QStringLiteral(" SİLİNSİN Mİ?")))
        return;
    QString neden;
    bool engellendi = false;
    if (!musteriler::MusteriSil(*VeriBaglanti1, anahtar, &neden, &engellendi)) {
        // Another till wrote a movement of the customer after the question.
        if (engellendi)
            engelGoster(neden);
        else
            kayitHatasiGoster(this, neden);
    }
    // Reloads connection, widths, list and rates whether the delete worked or failed, so the list
    // shows what the database now holds.
    Form_Activate();
}

void musterilerfrm::CariKaydiBulKartaGonder()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("MÜŞTERİ YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    // A customer that can no longer be read opens nothing and shows no message.
    const auto m = musteriler::MusteriOku(*VeriBaglanti1, seciliAnahtar());
    if (!m)
        return;
    // The customer is written into the card before it is shown, because the card's own activation
    // loads its movements using the key that musteriyiYaz writes.
    musterikarti kart(this);
    kart.musteriyiYaz(*m);
    kart.setFavoriTanimlayabilir(m_haklar.favoritanimla);
    modalAc(&kart);
}

void musterilerfrm::KurlariAktar()
{
    // The rates window is created only when needed and is reused; passing *this makes it call
    // dolarKurunuYaz and euroKurunuYaz with the values it reads.
    if (!kurlar)
        kurlar = std::make_unique<tcmbxml>(this);
    kurlar->KurlariAktar(*this);
}

void musterilerfrm::DovizKurlari()
{
    if (!kurlar)
        kurlar = std::make_unique<tcmbxml>(this);
    // Closing the window unloads it: the next activation loads and fetches anew.
    std::unique_ptr<tcmbxml> pencere = std::move(kurlar);
    modalAc(pencere.get());
}

void musterilerfrm::Duyurular()
{
    duyuru_haber pencere(this);
    modalAc(&pencere);
}

void musterilerfrm::dolarKurunuYaz(const QString &kur)
{
    dolarlbl->setText(kur);
}

void musterilerfrm::euroKurunuYaz(const QString &kur)
{
    eurolbl->setText(kur);
}

void musterilerfrm::Kapat()
{
    // Declining leaves everything as it was; closeEvent has already ignored the close, so the
    // window stays open.
    if (!platform::ask(this, QStringLiteral("PROGRAMDAN ÇIKMAK İSTEDİĞİNİZE EMİN MİSİNİZ?"),
                       QStringLiteral("DİKKAT!")))
        return;
    QString neden;
    // A failure to store the widths is reported but does not stop the program from ending.
    if (!StunBaslikKaydet(&neden))
        platform::box(this, QStringLiteral("SÜTUN GENİŞLİKLERİ KAYDEDİLEMEDİ!") + QLatin1Char('\n') + neden,
                      QStringLiteral("UYARI"), platform::Icon::Warning);
    platform::current().exitProgram(0);
}

// F2 to F6 are consumed even when their button is disabled, so they never reach the focused
// widget; every other key returns false and is handled normally.
bool musterilerfrm::keyPreview(QKeyEvent *event)
{
    Dugme *hedef = nullptr;
    switch (event->key()) {
    case Qt::Key_F2:
        hedef = Button1;
        break;
    case Qt::Key_F3:
        hedef = Button3;
        break;
    case Qt::Key_F4:
        hedef = Button4;
        break;
    case Qt::Key_F5:
        hedef = Button5;
        break;
    case Qt::Key_F6:
        hedef = Button6;
        break;
    default:
        return false;
    }
    if (hedef->isEnabled())
        hedef->click();
    return true;
}

// A right click outside any row shows no menu; a click on a row first makes that row current, so
// the menu's edit, delete and card items act on the row under the cursor.
void musterilerfrm::satirMenusu(const QPoint &nokta)
{
    const QModelIndex index = ListView1->indexAt(nokta);
    if (!index.isValid())
        return;
    ListView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    ListView1->scrollTo(index);
    musteri_silem->popup(ListView1->viewport()->mapToGlobal(nokta));
}

void musterilerfrm::closeEvent(QCloseEvent *event)
{
    // The close box takes the way of "Ka&pat -ESC-": the program never runs on without a window.
    event->ignore();
    Kapat();
}
