/*
 * Lists the best-selling products between two dates, with totals, a printout and a spreadsheet
 * export. The constructor builds the widgets from the panel's Ayarlar: header labels, optional
 * tick boxes, sortable columns and one total label per configured total. The Listele button runs
 * EnCokSatanUrunler, which reads kasarapor::enCokSatanlar over the connection, fills the rows,
 * sums quantity, price and amount, and writes each sum into the label found by its Rakam. Listing
 * reports to m_rakamlar, and dokumAl and ExceleAktar both ask m_rakamlar first before using the
 * listed rows and total labels.
 */
#include "cash/encoksatanpaneli.h"

#include "cash/kasaraporkayit.h"
#include "cash/pencereyardim.h"
#include "common/secilendosya.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/satissatiri.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "report/raporcikti.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/pencere.h"
#include "ui/yardimcilar.h"

#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

namespace {

// Each printed row is written as five texts from the list, while the table is prepared with the
// eleven fields of Alanlar.
const QString RaporTablosu = QStringLiteral("tablo_glr");
const QString Alanlar = QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/");

} // namespace

EnCokSatanPaneli::EnCokSatanPaneli(const Ayarlar &ayarlar, Baglanti baglanti, QWidget *parent)
    : QFrame(parent), m_ayarlar(ayarlar), m_baglanti(std::move(baglanti))
{
    setObjectName(QStringLiteral("Frame2"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    Label8 = kasapencere::bant(QStringLiteral("Label8"), QStringLiteral("En Çok Satılan Ürünlerin Listesi"),
                               m_ayarlar.bantRengi, this);
    if (m_ayarlar.italikBant) {
        QFont yazi = Label8->font();
        yazi.setItalic(true);
        Label8->setFont(yazi);
    }
    Image20 = adli(new Dugme(QStringLiteral("X"), this), QStringLiteral("Image20"));
    Image20->setAutoDefault(false);
    Image20->setToolTip(QStringLiteral("Menüyü Gizle"));
    Image20->setFixedSize(24, 24);

    ListView3 = adli(new ListeGorunumu(this), QStringLiteral("ListView3"));
    ListView3->setCheckBoxes(m_ayarlar.isaretli);
    ListView3->setHeaderLabels(m_ayarlar.basliklar);
    ListView3->setColumnKinds({});
    ListView3->header()->setSectionsClickable(true);
    // A header click sorts only when siralama maps that column to a kind, because the default of
    // -1 skips it. SutunaGoreSirala takes the column counted from one, so clicking the first
    // column passes 1.
    connect(ListView3->header(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        const int tur = m_ayarlar.siralama.value(sutun, -1);
        if (tur >= 0)
            SutunaGoreSirala(ListView3, sutun + 1, tur);
    });

    const QDate bugun = platform::now().date();
    tarih1 = kasapencere::tarihSecici(QStringLiteral("tarih1"), bugun, this);
    tarih2 = kasapencere::tarihSecici(QStringLiteral("tarih2"), bugun, this);
    Button10 = pencereDugmesi("Button10", QStringLiteral("Listele"), this, 34);

    // The totals in a coloured box at the bottom right, two to a line.
    auto *kutu = new QFrame(this);
    kutu->setStyleSheet(QStringLiteral("QFrame { background: rgb(255, 255, 192); }"));
    auto *kutuDuzeni = new QGridLayout(kutu);
    // Totals fill the box two to a line, a caption then its value: the third total (k = 2) lands
    // on row 1, columns 0 and 1. Money totals start as "0,00" and the others as "0".
    int k = 0;
    for (const Toplam &t : m_ayarlar.toplamlar) {
        const bool para = t.rakam == Rakam::Fiyat || t.rakam == Rakam::Tutar;
        auto *etiket = adli(new QLabel(para ? QStringLiteral("0,00") : QStringLiteral("0"), kutu), t.ad);
        // m_toplamlar is appended in the same order as m_ayarlar.toplamlar, and toplamEtiketi and
        // dokumAl rely on that index match.
        m_toplamlar.append(etiket);
        kutuDuzeni->addWidget(new QLabel(t.yazi, kutu), k / 2, (k % 2) * 2);
        kutuDuzeni->addWidget(etiket, k / 2, (k % 2) * 2 + 1);
        ++k;
    }

    auto *duzen = new QGridLayout(this);
    duzen->addWidget(Label8, 0, 0, 1, 4);
    duzen->addWidget(Image20, 0, 4);
    duzen->addWidget(ListView3, 1, 0, 1, 5);
    m_dugmeler = new QHBoxLayout;
    m_dugmeler->addWidget(Button10);
    duzen->addLayout(m_dugmeler, 2, 0, 1, 5);
    duzen->addWidget(tarih1, 3, 0);
    duzen->addWidget(tarih2, 4, 0);
    duzen->addWidget(kutu, 3, 1, 2, 4);
    resize(640, 420);
    // The panel stays hidden until ac places and shows it.
    hide();

    connect(Button10, &QAbstractButton::clicked, this, &EnCokSatanPaneli::EnCokSatanUrunler);
}

// Returns the label of the first configured total with this Rakam, or null when none is
// configured, in which case the caller writes nothing.
QLabel *EnCokSatanPaneli::toplamEtiketi(Rakam rakam) const
{
    for (int i = 0; i < m_ayarlar.toplamlar.size(); ++i)
        if (m_ayarlar.toplamlar[i].rakam == rakam)
            return m_toplamlar[i];
    return nullptr;
}

// An added button joins the row after Listele and is reparented to the panel.
void EnCokSatanPaneli::dugmeEkle(Dugme *dugme)
{
    dugme->setParent(this);
    m_dugmeler->addWidget(dugme);
}

// Each opening resets both dates to today, so a range chosen earlier does not carry over.
void EnCokSatanPaneli::ac(const QPoint &yer)
{
    const QDate bugun = platform::now().date();
    tarih1->setDate(bugun);
    tarih2->setDate(bugun);
    move(yer);
    show();
    raise();
}

void EnCokSatanPaneli::EnCokSatanUrunler()
{
    // The list is cleared first so that a second listing replaces the rows instead of adding to
    // them.
    ListView3->clear();
    DecimalSum miktar, fiyat, tutar;
    QList<QTreeWidgetItem *> ogeler;
    for (const kasarapor::EnCokSatan &g :
         kasarapor::enCokSatanlar(m_baglanti(), tarih1->date(), tarih2->date(), m_ayarlar.birimFiyatla)) {
        // By unit price the price is shown as stored and the amount is quantity × price; by
        // product the average price and the amount are the group's, each rounded as shown. A
        // figure that cannot be had (a stored amount past the range, or what is worked out of it)
        // is empty, and so is every total it is part of.
        const std::optional<Decimal> birim =
            m_ayarlar.birimFiyatla ? (Decimal::isBeyondRange(g.satfiyat)
                                          ? std::nullopt
                                          : std::optional<Decimal>(Decimal::parseOrZero(g.satfiyat)))
                                   : g.ortalamaFiyat();
        // Quantity × price rounded once to the kuruş, as the till rounds a line's amount.
        const std::optional<Decimal> satilan = g.miktar.toDecimal();
        // By product the group's stored total is used; by unit price the line amount comes from
        // quantity and price.
        const std::optional<Decimal> satirTutari =
            !m_ayarlar.birimFiyatla ? g.toplamTutar.toDecimal() : satis::satirTutari(satilan, birim);
        const std::optional<Decimal> birimFiyat =
            m_ayarlar.birimFiyatla ? birim : (birim ? std::optional(birim->rounded(2)) : std::nullopt);
        const std::optional<Decimal> satirTutar =
            satirTutari ? std::optional(satirTutari->rounded(2)) : std::nullopt;
        const auto para = [](const std::optional<Decimal> &x) { return x ? x->toMoneyText() : QString(); };
        auto *oge = new QTreeWidgetItem(QStringList{g.barkod, g.uruncinsi, g.miktar.toPlainText(),
                                                    m_ayarlar.birimFiyatla ? g.satfiyat : para(birimFiyat),
                                                    para(satirTutar)});
        if (m_ayarlar.isaretli)
            oge->setCheckState(0, Qt::Unchecked);
        else
            oge->setFlags(oge->flags() & ~Qt::ItemIsUserCheckable);
        ogeler << oge;
        miktar = miktar + g.miktar;
        // Every row reaches both sums, either with its value or as a value missing.
        for (const auto &[deger, toplam] : {std::pair{birimFiyat, &fiyat}, std::pair{satirTutar, &tutar}}) {
            if (deger)
                toplam->add(*deger);
            else
                toplam->addWithoutValue();
        }
    }
    // The rows are added in one call after the loop, not one by one.
    ListView3->addTopLevelItems(ogeler);
    SutunlariSigdir(ListView3);
    const auto yaz = [this](Rakam rakam, const QString &metin) {
        if (QLabel *etiket = toplamEtiketi(rakam))
            etiket->setText(metin);
    };
    // The count total is the number of rows listed.
    yaz(Rakam::Sayi, QString::number(ogeler.size()));
    yaz(Rakam::Miktar, miktar.toPlainText());
    yaz(Rakam::Fiyat, fiyat.toMoneyText());
    yaz(Rakam::Tutar, tutar.toMoneyText());
    // The window and whether all three sums held their values are passed on, and the printout and
    // export check this later.
    m_rakamlar.listelendi(window(), hepsiSigdi({miktar, fiyat, tutar}));
}

void EnCokSatanPaneli::dokumAl(const QString &firmaAdi, const QList<QPair<QString, QString>> &ekMemolar)
{
    // Nothing is printed when m_rakamlar refuses.
    if (!m_rakamlar.dokumAlinabilir(window()))
        return;
    // A step that fails is skipped; a printout whose rows cannot be kept is refused with a box.
    // Without tick boxes every listed row is printed, in the list's order.
    Fr_raport_module &r = Fr_raport_module::program();
    r.RaporTablosuHazirla(RaporTablosu, Alanlar);
    r.RaporSatirlariYaz(
        RaporTablosu,
        ListeGorunumu::texts(m_ayarlar.isaretli ? ListView3->checkedRows() : ListView3->rows(), 5));
    r.RaporSablonuYukle(programPath(m_ayarlar.sablon), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu);
    r.MemolaraAlanBagla(RaporTablosu, m_ayarlar.sutunMemolari);
    r.MemoyaYaz(QStringLiteral("Memo18"), dateText(tarih1->date()));
    r.MemoyaYaz(QStringLiteral("Memo20"), dateText(tarih2->date()));
    // The total memos receive the labels' current texts, empty ones included, so the printout
    // shows the panel's figures.
    for (int i = 0; i < m_ayarlar.toplamlar.size(); ++i)
        r.MemoyaYaz(m_ayarlar.toplamlar[i].memo, m_toplamlar[i]->text());
    for (const auto &[memo, metin] : ekMemolar)
        r.MemoyaYaz(memo, metin);
    // Memo8 is written after the extra memos, so an entry for Memo8 in ekMemolar is replaced by
    // the firm name.
    r.MemoyaYaz(QStringLiteral("Memo8"), firmaAdi);
    r.RaporuOnizle(window());
}

void EnCokSatanPaneli::ExceleAktar()
{
    QWidget *pencere = window();
    if (!m_rakamlar.dokumAlinabilir(pencere, QStringLiteral("AKTARIM YAPILMADI.")))
        return;
    // A cancelled folder choice shows a notice and exports nothing.
    const QString klasor = KlasorSec(QString(), pencere);
    if (klasor.isEmpty()) {
        platform::box(pencere, QStringLiteral("İŞLEM İPTAL EDİLDİ"), QString(), platform::Icon::Information);
        return;
    }
    const QString hedef = QDir(klasor).filePath(kasarapor::CalismaKitabiAdi);
    // Writability of the target is checked before any rows are gathered.
    if (const QString engel = secilendosya::yazmaEngeli(hedef); !engel.isEmpty()) {
        platform::box(pencere, engel, QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    QStringList basliklar;
    for (int k = 0; k < ListView3->columnCount(); ++k)
        basliklar << ListView3->headerItem()->text(k);
    QVector<QStringList> satirlar;
    // The export takes every listed row whether ticked or not, unlike the printout.
    for (const QStringList &satir : ListeGorunumu::texts(ListView3->rows(), ListView3->columnCount()))
        satirlar << satir;
    QString hata;
    // Indexes 2, 3 and 4 are the quantity, price and amount columns in the order EnCokSatanUrunler
    // fills them.
    if (!kasarapor::calismaKitabiYaz(hedef, basliklar, satirlar, {2, 3, 4}, &hata)) {
        // The reason the file could not be written, and what to do.
        platform::box(pencere, hata + QStringLiteral("\nBAŞKA BİR KAYIT AYGITI DENEYİN."),
                      QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    platform::box(pencere, QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI\rHEDEF:") + hedef, QString(),
                  platform::Icon::Information);
}
