/*
 * A maximised window for picking a product: it lists products in a table fed by UrunSecimModeli,
 * narrows the list by search text, group or storage place, previews the selected product's
 * picture, hands the chosen barcode to a receiving text box, and stores a product in a favourite
 * slot from a right-click menu. The model has two modes: a search hands over finished rows, while
 * the full, group and place lists keep only keys and read rows a page at a time. Before a
 * hand-over or a favourite write, the selected product is read again by key, so a product deleted
 * meanwhile is refused.
 */
#include "chooser/urunseciniz.h"
#include "common/renksayisi.h"

#include "access/arayuzrengi.h"
#include "common/decimal.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/anahtarlistesi.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunlistesi.h"
#include "products/urunresmi.h"
#include "ui/pencerestili.h"
#include "ui/renk.h"
#include "ui/tamekran.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Every layout size below is written in twips and divided by this, e.g. the window's 12945 x 7320
// becomes 863 x 488 pixels.
constexpr int kTwip = 15; // twips per pixel at 96 dpi

// Entry n-1 is the object name given to the nth "Butona Ekle" action of the first favourite menu;
// the second menu uses the same name with a "g" in front.
const char *const kSayilar[30] = {
    "bir",      "iki",       "uc",        "dort",       "bes",        "alti",     "yedi",    "sekiz",
    "dokuz",    "on",        "onbir",     "oniki",      "onuc",       "ondort",   "onbes",   "onalti",
    "onyedi",   "onsekiz",   "ondokuz",   "yirmi",      "yirmibir",   "yirmiiki", "yirmiuc", "yirmidort",
    "yirmibes", "yirmialti", "yirmiyedi", "yirmisekiz", "yirmidokuz", "otuz"};

// Builds a 24 x 24 legend and row icon: a transparent pixmap holding an 18 x 18 rounded square
// inset by 3 pixels, filled with the colour and outlined in a darker shade of it.
QIcon simge(const QColor &renk)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(renk);
    p.setPen(renk.darker());
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 4, 4);
    return QIcon(pm);
}

// "#,##0.00"; a stored text that is no number shows as it is.
QString fiyatMetni(const QString &deger)
{
    const std::optional<Decimal> fiyat = Decimal::parse(deger);
    return fiyat ? fiyat->toMoneyText() : deger;
}

} // namespace

// The rows of ListView1: the products of the last load, in the order it gave. A search hands its
// rows over; the whole product file, a group and a place come as a statement of keys, read whole
// once and kept (a row stays the product it showed, whatever another till adds meanwhile), and
// the rows are read a page at a time as the view asks for them.
class UrunSecimModeli : public QAbstractTableModel
{
public:
    using Satir = urunsecimi::Satir;

    // simgeler must point at two icons that outlive the model: index 0 for rows with enough stock,
    // index 1 for rows marked azaldi.
    UrunSecimModeli(const QIcon *simgeler, QObject *parent)
        : QAbstractTableModel(parent), m_simgeler(simgeler)
    {}

    // Search mode: a null m_vb is what tells every other member to answer from m_satirlar instead
    // of the key list and page cache.
    void ayarla(QVector<Satir> satirlar)
    {
        beginResetModel();
        m_vb = nullptr;
        m_liste.temizle();
        m_sayfalar.clear();
        m_satirlar = std::move(satirlar);
        endResetModel();
    }
    // The products of the key statement (its values bound in order); vb must outlive the model or
    // the next load. A product whose stock fell below its critical stock is marked when asked
    // (azalanlar). A statement that cannot be read lists nothing: false.
    bool anahtarlarlaAyarla(VeriBaglanti *vb, const char *sorgu, const QVariantList &degerler, bool azalanlar,
                            qsizetype beklenen)
    {
        // Keyed mode: old pages are dropped because they belong to the previous key list; beklenen
        // is passed on to the key list so it can make room before reading.
        beginResetModel();
        m_vb = vb;
        m_azalanlar = azalanlar;
        m_satirlar = {};
        m_sayfalar.clear();
        const bool okundu = m_liste.yukle(*vb, QString::fromLatin1(sorgu), degerler, beklenen);
        endResetModel();
        return okundu;
    }
    // The listed products' keys, in list order, when the list came as keys.
    QVector<qint64> anahtarlar() const { return m_vb ? m_liste.hepsi() : QVector<qint64>(); }
    // The key of a row's product; 0 outside the list.
    qint64 anahtar(int r) const
    {
        if (m_vb)
            return m_liste.anahtar(r);
        // In search mode the key is the row's own otokod.
        return r >= 0 && r < m_satirlar.size() ? m_satirlar[r].otokod : 0;
    }
    // The row's product; null outside the list.
    const Satir *satir(int r) const
    {
        if (!m_vb)
            return r >= 0 && r < m_satirlar.size() ? &m_satirlar[r] : nullptr;
        // Keyed mode: rows are found by page; e.g. row 600 is entry 88 of page 2 (600 / 256 = 2,
        // 600 % 256 = 88). The pointer points into the page cache, so it stays usable only until
        // another page is read.
        if (r < 0 || r >= m_liste.sayi())
            return nullptr;
        return &sayfa(r / Sayfa)[r % Sayfa];
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The row count in keyed mode is the number of keys, known before any row is read, so the
        // view can scroll over the whole list while only visible pages are fetched.
        return parent.isValid() ? 0 : int(m_vb ? m_liste.sayi() : m_satirlar.size());
    }
    // Six columns as in headerData; column 3 (purchase price) has no data here and is hidden by
    // kur.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 6; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Satir *s = index.isValid() ? satir(index.row()) : nullptr;
        if (!s)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case 0:
                return s->barkod;
            case 1:
                return s->uruncinsi;
            case 2:
                // The stored price text is shown as money with two decimals, or unchanged when it
                // is not a number.
                return fiyatMetni(s->satfiyat);
            case 4:
                return s->grupkodu;
            case 5:
                return s->depomagaza;
            }
            return QString();
        case Qt::DecorationRole:
            // Only the barcode column carries the stock icon: red for azaldi, green otherwise.
            return index.column() == 0 ? QVariant(m_simgeler[s->azaldi ? 1 : 0]) : QVariant();
        case Qt::ForegroundRole:
            // Low-stock rows are painted in the warning red across every column.
            return s->azaldi ? QVariant(UyariKirmizisi) : QVariant();
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList basliklar{QStringLiteral("Barkod"),         QStringLiteral("Ürün Cinsi"),
                                           QStringLiteral("Satış Fiyatı"),   QStringLiteral("Alış Fiyatı"),
                                           QStringLiteral("Ürün Grup Kodu"), QStringLiteral("Kayıt Yeri")};
        if (orientation != Qt::Horizontal || section < 0 || section >= 6)
            return {};
        if (role == Qt::DisplayRole)
            return basliklar[section];
        // Both price columns are right-aligned, as numbers are.
        if (role == Qt::TextAlignmentRole && (section == 2 || section == 3))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

private:
    // Rows are read 256 keys at a time, and at most 32 pages (8192 rows) are kept; older ones are
    // read again when the view returns to them.
    static constexpr int Sayfa = 256;
    static constexpr int EnCokSayfa = 32;

    // A page of keyed rows, read when not at hand; a product deleted since shows empty.
    const QVector<Satir> &sayfa(int no) const
    {
        // A page already read is moved to the end so the list stays ordered from least to most
        // recently used.
        for (qsizetype i = 0; i < m_sayfalar.size(); ++i) {
            if (m_sayfalar[i].first == no) {
                if (i != m_sayfalar.size() - 1)
                    m_sayfalar.move(i, m_sayfalar.size() - 1);
                return m_sayfalar.last().second;
            }
        }
        // When 32 pages are held, the least recently used page (the first) is dropped before the
        // new one is added.
        if (m_sayfalar.size() >= EnCokSayfa)
            m_sayfalar.removeFirst();
        // The keys of page no, e.g. page 2 holds keys 512 to 767, fewer on the last page; the
        // qint64 product keeps a large page number from overflowing int.
        const QVector<qint64> anahtarlar = m_liste.anahtarlar(qint64(no) * Sayfa, Sayfa);
        const QHash<qint64, Satir> okunan = urunsecimi::satirlar(*m_vb, anahtarlar, m_azalanlar);
        QVector<Satir> satirlar;
        satirlar.reserve(anahtarlar.size());
        // Rows come back as a hash, so the page is rebuilt in key-list order; a key with no row
        // gets a default Satir (empty texts, otokod 0), which is why anahtar() reads keys from the
        // list and not from the row.
        for (qint64 a : anahtarlar)
            satirlar.append(okunan.value(a));
        m_sayfalar.append({no, std::move(satirlar)});
        return m_sayfalar.last().second;
    }

    // Points at the window's ImageList1 array; the model owns no icons.
    const QIcon *m_simgeler;
    QVector<Satir> m_satirlar;
    // Non-null only in keyed mode; the connection is owned elsewhere and must outlive the model's
    // use of it.
    VeriBaglanti *m_vb = nullptr;
    AnahtarListesi m_liste;
    bool m_azalanlar = false;
    // Pages read lately, the most recent last.
    mutable QList<QPair<int, QVector<Satir>>> m_sayfalar;
};

UrunListesiGorunumu::UrunListesiGorunumu(QWidget *parent) : DuzListe(parent) {}

void UrunListesiGorunumu::contextMenuEvent(QContextMenuEvent *event)
{
    // Only a point on a row: the empty area below the last row opens nothing.
    const QModelIndex at = indexAt(event->pos());
    // A right-click off the rows emits nothing, so no favourite menu opens there.
    if (!at.isValid())
        return;
    // The whole row is made current in column 0, so the current row changes before the menu is
    // shown and FavoriYaz writes the product that was right-clicked.
    const QModelIndex row = at.siblingAtColumn(0);
    setCurrentIndex(row);
    scrollTo(row);
    Q_EMIT rightClicked(row, event->globalPos());
}

void UrunListesiGorunumu::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handling runs first so a double-click on a row has already made it current before
    // the hand-over reads it.
    DuzListe::mouseDoubleClickEvent(event);
    // Emitted for any left double-click, over the empty area too, so aktarbtn_Click can report an
    // empty list.
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClickedAnywhere();
}

UrunSeciniz::UrunSeciniz(QLineEdit *kasaBarkodKutusu, QWidget *parent, VeriBaglanti *baglanti)
    : Pencere(parent), VeriBaglanti1(baglanti), m_kasaBarkodKutusu(kasaBarkodKutusu)
{
    setObjectName(QStringLiteral("UrunSeciniz"));
    setWindowTitle(QStringLiteral(" Kayıtlı Ürünlerden Seç"));
    // The design size, 863 x 488 pixels; the window then opens maximised.
    resize(12945 / kTwip, 7320 / kTwip);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The placeholder picture shown whenever a product has no stored image.
    tempimage = QPixmap::fromImage(yerTutucuResim());
    // The icons come before kur, which hands their array to the model and paints them into the
    // legend.
    ImageList1[0] = simge(QColor(0, 170, 0));
    ImageList1[1] = simge(QColor(220, 0, 0));
    kur();
    menuKur();

    // Load.
    if (!VeriBaglanti1) {
        // With no connection given, the window opens its own program database and owns it;
        // VeriBaglanti1 then points at it either way.
        m_kendiBaglantisi = VeriBaglanti::programVeritabani(this);
        m_kendiBaglantisi->VeriTabaninaBaglan();
        VeriBaglanti1 = m_kendiBaglantisi.get();
    }
    // Colours, groups and the full list all read through VeriBaglanti1, so they follow the
    // connection setup.
    RenkOku();
    GrupYukle();
    HizliYukle();
}

UrunSeciniz::~UrunSeciniz() = default;

void UrunSeciniz::kur()
{
    pencereyiBoya(this, PanelMavisi);
    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(3, 3, 3, 0);

    m_model = new UrunSecimModeli(ImageList1, this);
    ListView1 = adli(new UrunListesiGorunumu(this), QStringLiteral("ListView1"));
    ListView1->setModel(m_model);
    // Column widths in twips, 2200 becomes 146 pixels and 5000 becomes 333; the purchase price
    // column gets no width and is hidden.
    const int genislik[6] = {2200, 5000, 1440, 0, 2000, 1440};
    for (int i = 0; i < 6; ++i)
        ListView1->setColumnWidth(i, genislik[i] / kTwip);
    ListView1->setColumnHidden(3, true);
    ListView1->setIconSize(QSize(24, 24));
    ListView1->setFont(QFont(QStringLiteral("Tahoma"), 10));
    ana->addWidget(ListView1, 1);

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setFixedHeight(1725 / kTwip);
    ana->addWidget(Picture1);
    auto *alt = new QHBoxLayout(Picture1);
    auto *filtre = new QFrame(Picture1);
    filtre->setFrameShape(QFrame::Box);
    filtre->setStyleSheet(QStringLiteral("QFrame#Shape2 { border: 2px solid white; }"));
    filtre->setObjectName(QStringLiteral("Shape2"));
    auto *fg = new QGridLayout(filtre);
    QFont kalin(QStringLiteral("MS Sans Serif"), 10);
    kalin.setBold(true);
    gruparacmb = adli(new QComboBox(filtre), QStringLiteral("gruparacmb"));
    gruparacmb->setToolTip(QStringLiteral("GRUP KODUNA GÖRE LİSTELE"));
    gruparacmb->setFont(kalin);
    gruparacmb->setMinimumWidth(3225 / kTwip);
    depomagazacmb = adli(new QComboBox(filtre), QStringLiteral("depomagazacmb"));
    depomagazacmb->setToolTip(QStringLiteral("KAYIT YERİNE GÖRE LİSTELE"));
    depomagazacmb->addItems({QStringLiteral("DEPO"), QStringLiteral("MAGAZA")});
    // No place is preselected, so the first pick of either entry fires activated and loads that
    // place.
    depomagazacmb->setCurrentIndex(-1);
    urunbul = adli(new MetinKutusu(filtre), QStringLiteral("urunbul"));
    urunbul->setCentered(true);
    urunbul->setFont(QFont(QStringLiteral("Arial"), 20));
    // Tall enough for the dot of İ, the breve of Ğ and the descenders of the box's large type.
    urunbul->setMinimumHeight(turkceSatirYuksekligi(urunbul->font()) +
                              2 * urunbul->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
    urunbul->setFocusColor(QColor(255, 255, 128));
    urunaratxt = adli(new Dugme(QStringLiteral("Bul"), filtre), QStringLiteral("urunaratxt"));
    urunaratxt->setToolTip(QStringLiteral("Bul"));
    aktarbtn = adli(new Dugme(QStringLiteral("Aktar"), filtre), QStringLiteral("aktarbtn"));
    aktarbtn->setToolTip(QStringLiteral("Aktar"));
    jcbutton1 = adli(new Dugme(QStringLiteral("Kapat"), filtre), QStringLiteral("jcbutton1"));
    jcbutton1->setToolTip(QStringLiteral("Kapat"));
    // The buttons take no focus, so clicking one leaves the focus, and the typed search text,
    // where it was.
    for (Dugme *d : {urunaratxt, aktarbtn, jcbutton1}) {
        d->setFocusPolicy(Qt::NoFocus);
        d->setMinimumHeight(585 / kTwip);
    }
    Label12 = adli(new QLabel(QStringLiteral("Ürün Sayısı:"), filtre), QStringLiteral("Label12"));
    csayi = adli(new QLabel(QStringLiteral("00"), filtre), QStringLiteral("csayi"));
    for (QLabel *l : {Label12, csayi})
        l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    fg->addWidget(gruparacmb, 0, 0);
    fg->addWidget(depomagazacmb, 0, 1, 1, 3);
    fg->addWidget(urunbul, 1, 0);
    fg->addWidget(urunaratxt, 1, 1);
    fg->addWidget(aktarbtn, 1, 2);
    fg->addWidget(jcbutton1, 1, 3);
    auto *sayac = new QHBoxLayout;
    sayac->addWidget(Label12);
    sayac->addWidget(csayi);
    sayac->addStretch();
    fg->addLayout(sayac, 2, 0, 1, 4);
    alt->addWidget(filtre);

    auto *yardim = new QFrame(Picture1);
    yardim->setObjectName(QStringLiteral("Shape1"));
    yardim->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid white; }"));
    auto *yg = new QGridLayout(yardim);
    Label3 =
        adli(new QLabel(QStringLiteral("Sağ tıklayarak favori ürünlerinizi tanımlayın. Çift tıklayarak yada "
                                       "aktara basarak ürünü satış ekranına alabilirsiniz."),
                        yardim),
             QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setFont(QFont(QStringLiteral("Tahoma"), 12));
    Label3->setStyleSheet(QStringLiteral("color: white;"));
    yg->addWidget(Label3, 0, 0, 1, 4);
    // Each legend puts an icon in column sutun and its caption in sutun + 1 of the help frame's
    // second row, using the same icons the list rows show.
    auto lejant = [&](const QString &ad, const QIcon &icon, const QString &yaziAd, const QString &yazi,
                      int sutun) {
        auto *resim = adli(new QLabel(yardim), ad);
        resim->setPixmap(icon.pixmap(24, 24));
        auto *etiket = adli(new QLabel(yazi, yardim), yaziAd);
        etiket->setStyleSheet(QStringLiteral("color: white;"));
        yg->addWidget(resim, 1, sutun);
        yg->addWidget(etiket, 1, sutun + 1);
    };
    lejant(QStringLiteral("Image6"), ImageList1[0], QStringLiteral("Label24"), QStringLiteral("Stokta var."),
           0);
    lejant(QStringLiteral("Image5"), ImageList1[1], QStringLiteral("Label25"),
           QStringLiteral("Stokta azaldı."), 2);
    alt->addWidget(yardim, 1);
    // The bar is as tall as its design, or as its search box needs.
    Picture1->setFixedHeight(std::max(1725 / kTwip, alt->sizeHint().height()));

    // A hidden label whose text picks where aktarbtn_Click sends the barcode; it starts as
    // VELOSTRA, the till's barcode box.
    kodnereye = adli(new QLabel(QStringLiteral("VELOSTRA"), Picture1), QStringLiteral("kodnereye"));
    kodnereye->hide();

    // The picture panel floats over the right-hand part of the list.
    Picture2 = adli(new QFrame(this), QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setFrameShape(QFrame::Box);
    Picture2->resize(3795 / kTwip, 2955 / kTwip);
    Label16 = adli(new QLabel(QStringLiteral("  Ürün Görseli"), Picture2), QStringLiteral("Label16"));
    Label16->setGeometry(0, 0, Picture2->width(), 315 / kTwip);
    QFont baslik(QStringLiteral("Tahoma"), 12);
    baslik.setBold(true);
    Label16->setFont(baslik);
    Label16->setAutoFillBackground(true);
    Label16->setStyleSheet(QStringLiteral("background: rgb(0, 128, 0); color: white;"));
    Image2 = adli(new QLabel(QStringLiteral("✕"), Picture2), QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("Menüyü Gizle"));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    Image2->setGeometry(3420 / kTwip, 30 / kTwip, 16, 16);
    // The filter lets a click on the cross hide the picture panel.
    Image2->installEventFilter(this);
    gorsel = adli(new ResimKutusu(Picture2), QStringLiteral("gorsel"));
    gorsel->setGeometry(90 / kTwip, 450 / kTwip, 3555 / kTwip, 2355 / kTwip);
    gorsel->setFrameShape(QFrame::Box);

    menu = adli(new QMenu(QStringLiteral("Menu"), this), QStringLiteral("menu"));

    setDefaultButton(urunaratxt);
    setCancelButton(aktarbtn);

    // Searching then selects the search text, so the next typing replaces it.
    connect(urunaratxt, &QPushButton::clicked, this, [this] {
        UrunleriYukle();
        aramakutusunusec();
    });
    // activated fires only on a user's pick, not on the setCurrentIndex(-1) calls, so filling the
    // boxes loads nothing.
    connect(gruparacmb, &QComboBox::activated, this, [this] { GrupKoduUrunleriYukle(); });
    connect(depomagazacmb, &QComboBox::activated, this, [this] { KayitYerineGoreUrunleriYukle(); });
    connect(aktarbtn, &QPushButton::clicked, this, &UrunSeciniz::aktarbtn_Click);
    // A double-click anywhere on the list hands over the selected row (or reports the empty list).
    connect(ListView1, &UrunListesiGorunumu::doubleClickedAnywhere, this, &UrunSeciniz::aktarbtn_Click);
    connect(jcbutton1, &QPushButton::clicked, this, &QDialog::reject);
    // A single click shows the clicked row's picture.
    connect(ListView1, &QAbstractItemView::clicked, this, [this] { resimOnizle(); });
    // The row the user picks, as the list shows it: named should its product be gone when used.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &secili) {
                // A copy is taken while the row still reads as shown; if the product is deleted
                // and its page is read again, the row would come back empty, and seciliUrun uses
                // this copy to name it.
                const UrunSecimModeli::Satir *s = secili.isValid() ? m_model->satir(secili.row()) : nullptr;
                m_gosterilen = s ? *s : urunsecimi::Satir{};
                // The key is taken from the model and not from the row, since a deleted product's
                // row holds otokod 0.
                m_gosterilen.otokod = secili.isValid() ? m_model->anahtar(secili.row()) : 0;
            });
    connect(ListView1, &UrunListesiGorunumu::rightClicked, this, &UrunSeciniz::sagTik);
    connect(gorsel, &ResimKutusu::doubleClicked, this, &UrunSeciniz::tamBoyGoster);
}

void UrunSeciniz::menuKur()
{
    grup1 = adli(menu->addMenu(QStringLiteral("1.Grup")), QStringLiteral("grup1"));
    grup2 = adli(menu->addMenu(QStringLiteral("2.Grup")), QStringLiteral("grup2"));
    resimligrup = adli(menu->addMenu(QStringLiteral("Resimli Grup")), QStringLiteral("resimligrup"));
    // The first two menus get 30 actions each and the picture menu 18, matching the slot counts of
    // the three favourite sets; n is captured by value so each action writes its own slot.
    for (int n = 1; n <= 30; ++n) {
        const QString yazi = QString::number(n) + QStringLiteral(".Butona Ekle");
        const QString ad = QString::fromLatin1(kSayilar[n - 1]);
        m_grup1[n - 1] = adli(grup1->addAction(yazi), ad);
        m_grup2[n - 1] = adli(grup2->addAction(yazi), QStringLiteral("g") + ad);
        connect(m_grup1[n - 1], &QAction::triggered, this, [this, n] { FavoriYaz(FavoriGrubu::Birinci, n); });
        connect(m_grup2[n - 1], &QAction::triggered, this, [this, n] { FavoriYaz(FavoriGrubu::Ikinci, n); });
        if (n <= 18) {
            m_resimli[n - 1] = adli(resimligrup->addAction(yazi), QStringLiteral("res%1").arg(n));
            connect(m_resimli[n - 1], &QAction::triggered, this,
                    [this, n] { FavoriYaz(FavoriGrubu::Resimli, n); });
        }
    }
}

QAction *UrunSeciniz::menuOgesi(FavoriGrubu grup, int n) const
{
    // Out-of-range slots give null, so the Resimli case below only sees n from 1 to 18.
    if (n < 1 || n > favori::slotSayisi(grup))
        return nullptr;
    switch (grup) {
    case FavoriGrubu::Birinci:
        return m_grup1[n - 1];
    case FavoriGrubu::Ikinci:
        return m_grup2[n - 1];
    case FavoriGrubu::Resimli:
        break;
    }
    return m_resimli[n - 1];
}

// ---------------------------------------------------------------------------------------------
// Colour, groups, loaders

void UrunSeciniz::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this, Picture1, Picture2});
}

void UrunSeciniz::GrupYukle()
{
    gruparacmb->clear();
    // No list means the read failed; the box then stays empty.
    std::optional<QStringList> gruplar = urunkarti::gruplar(*VeriBaglanti1);
    if (!gruplar)
        return;
    // The box lists in Turkish alphabetical order (ÇAY before DETERJAN), as every list of names.
    turkceSirala(*gruplar);
    gruparacmb->addItems(*gruplar);
    // No group stays preselected, so picking any group, even the first, fires activated.
    gruparacmb->setCurrentIndex(-1);
}

void UrunSeciniz::ilkSatiriSec()
{
    // The first row becomes current so a hand-over or favourite write works without a click.
    if (m_model->rowCount() > 0)
        ListView1->setCurrentIndex(m_model->index(0, 0));
}

void UrunSeciniz::sayiyiGoster()
{
    csayi->setText(QString::number(m_model->rowCount()));
}

QVector<qint64> UrunSeciniz::listedekiAnahtarlar() const
{
    return m_model->anahtarlar();
}

void UrunSeciniz::HizliYukle()
{
    // The full list is unmarked (no azaldi) and uses the span of product keys as the room to
    // reserve.
    anahtarlarlaYukle(urunsecimi::TumSorgu, {}, false, urunsecimi::urunSayisiUstSiniri(*VeriBaglanti1));
}

void UrunSeciniz::anahtarlarlaYukle(const char *sorgu, const QVariantList &degerler, bool azalanlar,
                                    qsizetype beklenen)
{
    // The message is shown only while the connection reports itself connected; a failed read on a
    // lost connection shows nothing here. The list is emptied either way.
    if (!m_model->anahtarlarlaAyarla(VeriBaglanti1, sorgu, degerler, azalanlar, beklenen) &&
        VeriBaglanti1->bagli())
        platform::box(this, QStringLiteral("ÜRÜN LİSTESİ OKUNAMADI."), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
    ilkSatiriSec();
    sayiyiGoster();
}

void UrunSeciniz::yukle(QVector<urunsecimi::Satir> satirlar)
{
    m_model->ayarla(std::move(satirlar));
    ilkSatiriSec();
    sayiyiGoster();
}

void UrunSeciniz::UrunleriYukle()
{
    // A search hands over finished rows, which puts the model in search mode.
    yukle(urunsecimi::ara(*VeriBaglanti1, urunbul->text()));
}

void UrunSeciniz::GrupKoduUrunleriYukle()
{
    // Group and place lists mark low-stock rows; no room is reserved in advance for them.
    anahtarlarlaYukle(urunsecimi::GrupSorgusu, {gruparacmb->currentText()}, true);
}

void UrunSeciniz::KayitYerineGoreUrunleriYukle()
{
    anahtarlarlaYukle(urunsecimi::YerSorgusu, {depomagazacmb->currentText()}, true);
}

void UrunSeciniz::aramakutusunusec()
{
    urunbul->setFocus();
    urunbul->selectAll();
}

// ---------------------------------------------------------------------------------------------
// Hand-over and favourites

QString UrunSeciniz::seciliBarkod() const
{
    // The barcode as the list shows it, without a fresh read; empty with no current row.
    const QModelIndex secili = ListView1->currentIndex();
    const UrunSecimModeli::Satir *s = secili.isValid() ? m_model->satir(secili.row()) : nullptr;
    return s ? s->barkod : QString();
}

std::optional<urunsecimi::Satir> UrunSeciniz::seciliUrun()
{
    const QModelIndex secili = ListView1->currentIndex();
    const qint64 anahtar = secili.isValid() ? m_model->anahtar(secili.row()) : 0;
    // With no current row, an empty product (otokod 0, empty barcode) is returned instead of none,
    // and the callers decide what that means.
    if (anahtar == 0)
        return urunsecimi::Satir{};
    urunsecimi::Satir urun;
    switch (urunsecimi::oku(*VeriBaglanti1, anahtar, &urun)) {
    case urunsecimi::Durum::Var:
        return urun;
    case urunsecimi::Durum::Okunamadi:
        // An unreadable product gives none with no message here; the data-access object reports
        // the failure.
        return std::nullopt;
    case urunsecimi::Durum::Yok:
        break;
    }
    // Deleted by another till since the list was read: named as the list showed it.
    const UrunSecimModeli::Satir *satir = m_model->satir(secili.row());
    // The name comes from the copy taken when the row became current, then from the row itself,
    // then nothing; e.g. a deleted product with barcode 123 and name TEA shows as "123 TEA".
    const urunsecimi::Satir gosterilen = m_gosterilen.otokod == anahtar ? m_gosterilen
                                         : satir                        ? *satir
                                                                        : urunsecimi::Satir{};
    const QString ad = QString(gosterilen.barkod + QLatin1Char(' ') + gosterilen.uruncinsi).trimmed();
    platform::box(this,
                  QStringLiteral("SEÇİLEN ÜRÜN BU ARADA BAŞKA BİR YERDEN SİLİNMİŞ") +
                      (ad.isEmpty() ? QString() : QStringLiteral(": ") + ad) +
                      QStringLiteral(". LİSTEYİ YENİLEYİN."),
                  QStringLiteral("UYARI"), platform::Icon::Critical);
    return std::nullopt;
}

void UrunSeciniz::aktarbtn_Click()
{
    // An empty list stops here with a message, before any receiver is checked.
    if (m_model->rowCount() == 0) {
        platform::box(this, QStringLiteral("LİSTEDE ÜRÜN YOK."), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    const QString hedef = kodnereye->text();
    if (hedef != QLatin1String("VELOSTRA") && hedef != QLatin1String("MUSTERIKARTI")) {
        // Any other receiver: the window closes and hands nothing over.
        accept();
        return;
    }
    // The product of the selected row as stored now; a product gone meanwhile is not handed over.
    const std::optional<urunsecimi::Satir> urun = seciliUrun();
    // Nothing is handed over when the product is gone or unreadable, and the window stays open.
    if (!urun)
        return;
    const QString barkod = urun->barkod;
    if (hedef == QLatin1String("VELOSTRA")) {
        // With no current row the barcode is empty; the window closes either way, even with no
        // till box.
        if (m_kasaBarkodKutusu)
            m_kasaBarkodKutusu->setText(barkod);
        accept();
        return;
    }
    if (hedef == QLatin1String("MUSTERIKARTI")) {
        // The window is accepted before the customer card box gets the barcode and the focus; with
        // no such box nothing is handed over.
        accept();
        if (musteriKartiKutusu) {
            musteriKartiKutusu->setText(barkod);
            musteriKartiKutusu->setFocus(Qt::OtherFocusReason);
        }
    }
}

bool UrunSeciniz::favoriHakkiVar()
{
    // m_favoriTanimlayabilir decides; a refusal shows a message and returns false to both the menu
    // and the writer.
    if (m_favoriTanimlayabilir)
        return true;
    platform::box(this, QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK."), QStringLiteral("UYARI"),
                  platform::Icon::Critical);
    return false;
}

void UrunSeciniz::FavoriYaz(FavoriGrubu grup, int n)
{
    // Permission is checked again at write time, not only when the menu opened.
    if (!favoriHakkiVar() || !ListView1->currentIndex().isValid())
        return;
    // A product gone meanwhile goes on no button.
    if (const std::optional<urunsecimi::Satir> urun = seciliUrun(); urun && urun->otokod != 0)
        favori::yaz(*VeriBaglanti1, grup, n, urun->uruncinsi, urun->barkod);
}

void UrunSeciniz::sagTik(const QModelIndex &row, const QPoint &globalPos)
{
    // The favourite menu pops up only over a row and only for a user allowed to set favourites.
    if (row.isValid() && favoriHakkiVar())
        menu->popup(globalPos);
}

// ---------------------------------------------------------------------------------------------
// Picture preview

void UrunSeciniz::resimOnizle()
{
    const QString barkod = seciliBarkod();
    // The stored image is looked up by barcode; no barcode or no image gives the placeholder.
    const QImage resim = barkod.isEmpty() ? QImage() : kayitliUrunResmi(barkod);
    gorsel->setPicture(resim.isNull() ? tempimage : QPixmap::fromImage(resim));
}

void UrunSeciniz::tamBoyGoster()
{
    // The full-screen view gets the preview's current picture and runs modally until it is closed.
    TamEkran tam(this);
    tam.Image1->setPicture(gorsel->pixmap());
    modalAc(&tam);
}

// ---------------------------------------------------------------------------------------------
// Activation, layout, events

void UrunSeciniz::Form_Activate()
{
    ListView1->viewport()->update();
    // Each activation resets the preview to the placeholder and puts the focus back in the search
    // box.
    gorsel->setPicture(tempimage);
    urunbul->setFocus();
}

void UrunSeciniz::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    const int w = width() * kTwip;
    const int h = height() * kTwip;
    // The panel sits 4600 twips from the right and 5500 from the bottom, clamped at 0; e.g. a 1000
    // x 700 window puts it at (15000 - 4600) / 15 = 693 and (10500 - 5500) / 15 = 333.
    Picture2->move(qMax(0, (w - 4600) / kTwip), qMax(0, (h - 5500) / kTwip));
    Picture2->raise();
}

bool UrunSeciniz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
        // The release over the cross is consumed so it goes no further.
        Picture2->hide();
        return true;
    }
    return Pencere::eventFilter(watched, event);
}
