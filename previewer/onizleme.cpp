/*
 * Shows a laid-out report one page at a time in a main window, and prints it, exports it, finds
 * text in it, zooms and changes its page setup. Data flows one way: raporuAc loads a Rapor,
 * raporuGoster gathers its data sets, yenidenDiz lays both out into m_hazir, and gorunumuYenile
 * pushes the shown page, zoom and find mark into SayfaGorunumu and updates the toolbar. m_sayfa,
 * m_yakinlik and the last find position (m_bulunanSayfa, m_bulunanOge) are shared by every handler
 * and are only meaningful for the current m_hazir. For that reason each relayout resets the find
 * position and clamps the page. Printing and every export work from m_hazir, and each export picks
 * its file through kayitAdiSor.
 */
#include "previewer/onizleme.h"

#include "common/secilendosya.h"
#include "common/turkish.h"
#include "platform/platform.h"
#include "previewer/disaaktarmapenceresi.h"
#include "previewer/sayfaayarlaripenceresi.h"
#include "previewer/sayfagorunumu.h"
#include "report/cizim.h"
#include "report/disaaktar.h"
#include "report/raporcikti.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Zoom steps in ascending order; the zoom in and zoom out handlers rely on this order to find the
// next step above or below, and the zoom box lists them in the same order.
constexpr double Yakinliklar[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// Indices into yanPanel's stack; they must match the order in which anahatAgaci and
// kucukResimListesi are added to it.
constexpr int AnahatPaneli = 0;
constexpr int KucukResimPaneli = 1;

// One settings store holds both the outline panel's open state and the folder of the last export.
QSettings ayarlar()
{
    return QSettings(QStringLiteral("Velostra"), QStringLiteral("raporla"));
}

// Puts the percent sign before the rounded value, so 1.25 gives "%125" and 0.333 gives "%33".
QString yuzde(double yakinlik)
{
    return QStringLiteral("%") + QString::number(qRound(yakinlik * 100));
}

// One export format; the entries of Bicimler must stay in DisaAktarma's order, since disaAktar
// indexes it by int(tur) and the menu pairs Bicimler[i] with turler[i].
struct BicimBilgisi
{
    const char *tur;    // settings key and dialog's format name
    const char *menu;   // the menu text
    const char *uzanti; // default extension
    // File dialog filter passed to the save dialog.
    const char *suzgec;
};
constexpr BicimBilgisi Bicimler[] = {
    {"PDF", "PDF dosyası...", "pdf", "PDF dosyası (*.pdf)"},
    {"HTML", "HTML dosyası...", "html", "HTML dosyası (*.html *.htm)"},
    {"Excel", "Excel tablosu...", "xlsx", "Excel tablosu (*.xlsx)"},
    {"RTF", "RTF dosyası...", "rtf", "RTF dosyası (*.rtf)"},
    {"JPEG", "JPEG resmi...", "jpg", "JPEG resmi (*.jpg *.jpeg)"},
    {"Metin", "Metin dosyası (matris yazıcı)...", "txt", "Metin dosyası (*.txt *.prn)"},
};

} // namespace

Onizleme::Onizleme(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Onizleme"));
    setWindowTitle(QStringLiteral("ÖNİZLEME"));
    // Every widget has to exist before gorunumuYenile runs; with m_hazir still empty, that call
    // disables every page-dependent action and shows " / 0 ".
    araclariKur();
    gorunumuYenile();
    // A size of its own for a desktop that does not maximise it: most of the screen, centred.
    if (const QScreen *ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        // 90% of the available area in each direction, then centred on it.
        QRect pencere(QPoint(), alan.size() * 0.9);
        pencere.moveCenter(alan.center());
        setGeometry(pencere);
    }
}

Onizleme::~Onizleme() = default;

void Onizleme::araclariKur()
{
    aracCubugu = addToolBar(QStringLiteral("Araçlar"));
    aracCubugu->setObjectName(QStringLiteral("aracCubugu"));
    aracCubugu->setMovable(false);
    aracCubugu->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Creates an action owned by the window, adds it to the toolbar, and returns it so the caller
    // can add a shortcut and a connection.
    const auto eylem = [this](const char *ad, const QString &yazi, const QString &ipucu) {
        auto *a = new QAction(yazi, this);
        a->setObjectName(QLatin1String(ad));
        a->setToolTip(ipucu);
        aracCubugu->addAction(a);
        return a;
    };

    yazdirEylemi = eylem("yazdir", QStringLiteral("Yazdır"), QStringLiteral("Yazdır (Ctrl+P)"));
    yazdirEylemi->setShortcut(QKeySequence::Print);
    connect(yazdirEylemi, &QAction::triggered, this, [this] { yazdir(); });

    disaAktarDugmesi = new QToolButton(this);
    disaAktarDugmesi->setObjectName(QStringLiteral("disaAktar"));
    disaAktarDugmesi->setText(QStringLiteral("Dışa aktar"));
    disaAktarDugmesi->setToolTip(QStringLiteral("Dışa aktar"));
    disaAktarDugmesi->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(disaAktarDugmesi);
    menu->setObjectName(QStringLiteral("disaAktarmaMenusu"));
    const DisaAktarma turler[] = {DisaAktarma::Pdf, DisaAktarma::Html, DisaAktarma::Excel,
                                  DisaAktarma::Rtf, DisaAktarma::Jpeg, DisaAktarma::Metin};
    // Item i of the menu exports as turler[i], which is why both arrays must list the formats in
    // the same order.
    for (int i = 0; i < int(std::size(Bicimler)); ++i) {
        QAction *a = menu->addAction(QString::fromUtf8(Bicimler[i].menu));
        a->setObjectName(QStringLiteral("disaAktar") + QLatin1String(Bicimler[i].tur));
        const DisaAktarma tur = turler[i];
        // The format is captured by value, so each menu item keeps its own format after the loop
        // moves on.
        connect(a, &QAction::triggered, this, [this, tur] { disaAktar(tur); });
        disaAktarmaEylemleri << a;
    }
    disaAktarDugmesi->setMenu(menu);
    aracCubugu->addWidget(disaAktarDugmesi);

    hizliPdfEylemi = eylem("hizliPdf", QStringLiteral("PDF"), QStringLiteral("PDF olarak dışa aktar"));
    connect(hizliPdfEylemi, &QAction::triggered, this, [this] { hizliPdf(); });

    bulEylemi = eylem("bul", QStringLiteral("Bul"), QStringLiteral("Metin bul (Ctrl+F)"));
    bulEylemi->setShortcut(QKeySequence::Find);
    aracCubugu->addSeparator();

    yakinlastirEylemi = eylem("yakinlastir", QStringLiteral("+"), QStringLiteral("Yakınlaştır"));
    yakinlastirEylemi->setShortcut(QKeySequence::ZoomIn);
    // Moves to the first step above the current zoom; the 0.001 margin stops an exact step, such
    // as 1.25, from counting as above itself. For example, 1.1 goes to 1.25, and at 4.0 nothing
    // happens.
    connect(yakinlastirEylemi, &QAction::triggered, this, [this] {
        for (double y : Yakinliklar)
            if (y > m_yakinlik + 0.001) {
                yakinlikVer(y);
                return;
            }
    });
    yakinlikKutusu = new QComboBox(this);
    yakinlikKutusu->setObjectName(QStringLiteral("yakinlikKutusu"));
    yakinlikKutusu->setEditable(true);
    for (double y : Yakinliklar)
        yakinlikKutusu->addItem(yuzde(y), y);
    // Negative item data marks a fit mode rather than a factor: -1 fits the page width and -2 fits
    // the whole page.
    yakinlikKutusu->addItem(QStringLiteral("Sayfa genişliği"), -1.0);
    yakinlikKutusu->addItem(QStringLiteral("Tüm sayfa"), -2.0);
    // Fit modes compute the zoom from the viewport minus 30 px of slack. For example, an 830 px
    // wide viewport gives 800 px; A4 is 210 mm × (96/25.4) ≈ 793.7 px at 96 dpi; so page width
    // gives 800/793.7 ≈ 1.008. Whole page takes the smaller of the width and height ratios.
    connect(yakinlikKutusu, &QComboBox::activated, this, [this](int i) {
        const double d = yakinlikKutusu->itemData(i).toDouble();
        // Null when there are no pages, in which case the fit modes do nothing and only fixed
        // steps apply.
        const rapor::HazirSayfa *s = m_sayfa < sayfaSayisi() ? &m_hazir.sayfalar.at(m_sayfa) : nullptr;
        const double mmPiksel = sayfaGorunumu->logicalDpiX() / 25.4;
        const QSize alan = kaydirmaAlani->viewport()->size() - QSize(30, 30);
        if (d > 0)
            yakinlikVer(d);
        else if (s && d == -1.0)
            yakinlikVer(alan.width() / (s->boyut.width() * mmPiksel));
        else if (s)
            yakinlikVer(qMin(alan.width() / (s->boyut.width() * mmPiksel),
                             alan.height() / (s->boyut.height() * mmPiksel)));
    });
    // Typed text such as "%150" or "150" gives 1.5. Non-numbers, zero and negatives put the
    // current zoom back in the box. yakinlikVer clamps large values.
    connect(yakinlikKutusu->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        QString t = yakinlikKutusu->currentText();
        t.remove(QLatin1Char('%'));
        bool ok = false;
        const int y = t.trimmed().toInt(&ok);
        if (ok && y > 0)
            yakinlikVer(y / 100.0);
        else
            yakinlikKutusu->setEditText(yuzde(m_yakinlik));
    });
    aracCubugu->addWidget(yakinlikKutusu);
    uzaklastirEylemi = eylem("uzaklastir", QStringLiteral("−"), QStringLiteral("Uzaklaştır"));
    uzaklastirEylemi->setShortcut(QKeySequence::ZoomOut);
    // Mirror of zoom in: walks the steps from the largest down and takes the first one below the
    // current zoom by more than the margin.
    connect(uzaklastirEylemi, &QAction::triggered, this, [this] {
        for (int i = int(std::size(Yakinliklar)) - 1; i >= 0; --i)
            if (Yakinliklar[i] < m_yakinlik - 0.001) {
                yakinlikVer(Yakinliklar[i]);
                return;
            }
    });

    tamEkranEylemi = eylem("tamEkran", QStringLiteral("Tam ekran"), QStringLiteral("Tam ekran (F11)"));
    tamEkranEylemi->setShortcut(Qt::Key_F11);
    connect(tamEkranEylemi, &QAction::triggered, this, &Onizleme::tamEkranDegistir);
    anahatEylemi = eylem("anahat", QStringLiteral("Anahat"), QStringLiteral("Anahat"));
    anahatEylemi->setCheckable(true);
    kucukResimlerEylemi =
        eylem("kucukResimler", QStringLiteral("Küçük resimler"), QStringLiteral("Küçük resimler"));
    kucukResimlerEylemi->setCheckable(true);
    sayfaAyarlariEylemi =
        eylem("sayfaAyarlari", QStringLiteral("Sayfa ayarları"), QStringLiteral("Sayfa ayarları"));
    // The dialog starts from the first page's size and margins. On acceptance, sayfaDuzeniVer
    // applies the result to every page and lays the report out again.
    connect(sayfaAyarlariEylemi, &QAction::triggered, this, [this] {
        if (m_rapor.sayfalar.isEmpty())
            return;
        const rapor::Sayfa &s = m_rapor.sayfalar.first();
        SayfaAyarlariPenceresi pencere(s.boyut, s.kenar, this);
        if (platform::current().execModal(&pencere) == QDialog::Accepted)
            sayfaDuzeniVer(pencere.boyut(), pencere.kenar());
    });
    aracCubugu->addSeparator();

    ilkSayfaEylemi = eylem("ilkSayfa", QStringLiteral("|◀"), QStringLiteral("İlk sayfa"));
    ilkSayfaEylemi->setShortcut(Qt::CTRL | Qt::Key_Home);
    // The navigation handlers pass raw targets such as m_sayfa - 1; sayfayaGit clamps them, so at
    // page 0 "previous" stays on page 0.
    connect(ilkSayfaEylemi, &QAction::triggered, this, [this] { sayfayaGit(0); });
    oncekiSayfaEylemi = eylem("oncekiSayfa", QStringLiteral("◀"), QStringLiteral("Önceki sayfa"));
    oncekiSayfaEylemi->setShortcut(Qt::Key_PageUp);
    connect(oncekiSayfaEylemi, &QAction::triggered, this, [this] { sayfayaGit(m_sayfa - 1); });
    sayfaNoKutusu = new QLineEdit(this);
    sayfaNoKutusu->setObjectName(QStringLiteral("sayfaNoKutusu"));
    // Because of the validator, returnPressed fires only for 1–99999; a number past the last page
    // is clamped by sayfayaGit. The typed number is 1-based, hence the -1.
    sayfaNoKutusu->setValidator(new QIntValidator(1, 99999, sayfaNoKutusu));
    sayfaNoKutusu->setMaximumWidth(60);
    sayfaNoKutusu->setAlignment(Qt::AlignCenter);
    connect(sayfaNoKutusu, &QLineEdit::returnPressed, this,
            [this] { sayfayaGit(sayfaNoKutusu->text().toInt() - 1); });
    aracCubugu->addWidget(sayfaNoKutusu);
    sayfaSayisiEtiketi = new QLabel(this);
    sayfaSayisiEtiketi->setObjectName(QStringLiteral("sayfaSayisiEtiketi"));
    aracCubugu->addWidget(sayfaSayisiEtiketi);
    sonrakiSayfaEylemi = eylem("sonrakiSayfa", QStringLiteral("▶"), QStringLiteral("Sonraki sayfa"));
    sonrakiSayfaEylemi->setShortcut(Qt::Key_PageDown);
    connect(sonrakiSayfaEylemi, &QAction::triggered, this, [this] { sayfayaGit(m_sayfa + 1); });
    sonSayfaEylemi = eylem("sonSayfa", QStringLiteral("▶|"), QStringLiteral("Son sayfa"));
    sonSayfaEylemi->setShortcut(Qt::CTRL | Qt::Key_End);
    connect(sonSayfaEylemi, &QAction::triggered, this, [this] { sayfayaGit(sayfaSayisi() - 1); });
    aracCubugu->addSeparator();
    kapatEylemi = eylem("kapat", QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"));
    connect(kapatEylemi, &QAction::triggered, this, &QWidget::close);

    // The page, the side panels and the find bar.
    auto *merkez = new QWidget(this);
    auto *merkezYerlesimi = new QVBoxLayout(merkez);
    merkezYerlesimi->setContentsMargins(0, 0, 0, 0);
    merkezYerlesimi->setSpacing(0);

    bulmaCubugu = new QWidget(merkez);
    bulmaCubugu->setObjectName(QStringLiteral("bulmaCubugu"));
    auto *bulYerlesimi = new QHBoxLayout(bulmaCubugu);
    bulYerlesimi->addWidget(new QLabel(QStringLiteral("Aranan metin:"), bulmaCubugu));
    bulunacakMetin = new QLineEdit(bulmaCubugu);
    bulunacakMetin->setObjectName(QStringLiteral("bulunacakMetin"));
    bulYerlesimi->addWidget(bulunacakMetin, 1);
    buyukKucukHarf = new QCheckBox(QStringLiteral("Büyük/küçük harf duyarlı"), bulmaCubugu);
    buyukKucukHarf->setObjectName(QStringLiteral("buyukKucukHarf"));
    bulYerlesimi->addWidget(buyukKucukHarf);
    auto *sonrakiniBul = new QPushButton(QStringLiteral("Sonrakini &bul"), bulmaCubugu);
    sonrakiniBul->setObjectName(QStringLiteral("sonrakiniBul"));
    bulYerlesimi->addWidget(sonrakiniBul);
    auto *bulmayiKapat = new QPushButton(QStringLiteral("Kapat"), bulmaCubugu);
    bulmayiKapat->setObjectName(QStringLiteral("bulmayiKapat"));
    bulYerlesimi->addWidget(bulmayiKapat);
    bulmaCubugu->hide();
    // The find button and Enter in the text field share this handler.
    const auto sonrakini = [this] { bul(bulunacakMetin->text(), buyukKucukHarf->isChecked()); };
    connect(sonrakiniBul, &QPushButton::clicked, this, sonrakini);
    connect(bulunacakMetin, &QLineEdit::returnPressed, this, sonrakini);
    // Editing the search text forgets the last hit, so the next find starts at the top of the
    // shown page instead of after the old match.
    connect(bulunacakMetin, &QLineEdit::textEdited, this, [this] { m_bulunanSayfa = m_bulunanOge = -1; });
    connect(bulmayiKapat, &QPushButton::clicked, bulmaCubugu, &QWidget::hide);
    connect(bulEylemi, &QAction::triggered, this, [this] {
        bulmaCubugu->show();
        bulunacakMetin->setFocus();
        bulunacakMetin->selectAll();
    });

    auto *bolucu = new QSplitter(merkez);
    yanPanel = new QStackedWidget(bolucu);
    yanPanel->setObjectName(QStringLiteral("yanPanel"));
    anahatAgaci = new QTreeWidget(yanPanel);
    anahatAgaci->setObjectName(QStringLiteral("anahatAgaci"));
    anahatAgaci->setHeaderHidden(true);
    kucukResimListesi = new QListWidget(yanPanel);
    kucukResimListesi->setObjectName(QStringLiteral("kucukResimListesi"));
    kucukResimListesi->setViewMode(QListView::IconMode);
    kucukResimListesi->setFlow(QListView::TopToBottom);
    kucukResimListesi->setMovement(QListView::Static);
    kucukResimListesi->setIconSize(QSize(120, 160));
    kucukResimListesi->setSpacing(6);
    yanPanel->addWidget(anahatAgaci);
    yanPanel->addWidget(kucukResimListesi);
    yanPanel->hide();
    // Only page items carry a page number in UserRole; the root item has none, so clicking it does
    // nothing.
    connect(anahatAgaci, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const QVariant sayfa = item->data(0, Qt::UserRole);
        if (sayfa.isValid())
            sayfayaGit(sayfa.toInt());
    });
    // The row becomes -1 when the list is cleared, which must not move the page.
    connect(kucukResimListesi, &QListWidget::currentRowChanged, this, [this](int satir) {
        if (satir >= 0)
            sayfayaGit(satir);
    });
    connect(anahatEylemi, &QAction::toggled, this,
            [this](bool acik) { yanPaneliGoster(AnahatPaneli, acik); });
    connect(kucukResimlerEylemi, &QAction::toggled, this,
            [this](bool acik) { yanPaneliGoster(KucukResimPaneli, acik); });

    kaydirmaAlani = new QScrollArea(bolucu);
    kaydirmaAlani->setObjectName(QStringLiteral("kaydirmaAlani"));
    kaydirmaAlani->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kaydirmaAlani->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget makes the scroll area its owner.
    sayfaGorunumu = new SayfaGorunumu;
    kaydirmaAlani->setWidget(sayfaGorunumu);
    bolucu->addWidget(yanPanel);
    bolucu->addWidget(kaydirmaAlani);
    // The page area takes any extra width, while the side panel keeps its size.
    bolucu->setStretchFactor(1, 1);
    merkezYerlesimi->addWidget(bolucu, 1);
    merkezYerlesimi->addWidget(bulmaCubugu);
    setCentralWidget(merkez);

    // Checking the action emits toggled, which opens the outline through yanPaneliGoster. Only the
    // outline's state is restored; the thumbnails always start closed.
    const bool anahatAcik = ayarlar().value(QStringLiteral("Gorunum/anahat"), false).toBool();
    anahatEylemi->setChecked(anahatAcik);
}

// Makes the two panel actions exclusive. Opening one unchecks the other with its signals blocked,
// because otherwise its toggled(false) would run this method again. Hiding happens only when the
// other panel is not checked. Thumbnails are drawn the first time their panel opens, and only the
// outline's state is saved.
void Onizleme::yanPaneliGoster(int panel, bool goster)
{
    QAction *bu = panel == AnahatPaneli ? anahatEylemi : kucukResimlerEylemi;
    QAction *diger = panel == AnahatPaneli ? kucukResimlerEylemi : anahatEylemi;
    if (goster) {
        const QSignalBlocker b(diger);
        diger->setChecked(false);
        yanPanel->setCurrentIndex(panel);
        yanPanel->show();
        if (panel == KucukResimPaneli)
            panelleriDoldur();
    } else if (!diger->isChecked()) {
        yanPanel->hide();
    }
    if (panel == AnahatPaneli)
        ayarlar().setValue(QStringLiteral("Gorunum/anahat"), bu->isChecked());
}

// An empty path or a missing file leaves r empty and shows an empty preview. A load failure is
// reported in a box, and r is still passed on to raporuGoster.
void Onizleme::raporuAc(const QString &yol)
{
    m_dosyaAdi = yol;
    rapor::Rapor r;
    QString hata;
    // A file that is not there gives an empty preview, as the main program's missing report would.
    if (!yol.isEmpty() && QFileInfo::exists(yol) && !r.yukle(yol, &hata))
        platform::box(this, hata, QStringLiteral("HATA OLUŞTU"), platform::Icon::Critical);
    raporuGoster(r);
}

// Copies the report, reads its data sets through RaporVeriOkuyucu, and reports any read errors in
// one box, one per line. Layout still goes ahead, and the view returns to the first page.
void Onizleme::raporuGoster(const rapor::Rapor &r)
{
    m_rapor = r;
    RaporVeriOkuyucu okuyucu;
    QStringList hatalar;
    m_veriler = rapor::verileriTopla(m_rapor, &okuyucu, &hatalar);
    if (!hatalar.isEmpty())
        platform::box(this, hatalar.join(QLatin1Char('\n')), QStringLiteral("HATA OLUŞTU"),
                      platform::Icon::Critical);
    m_sayfa = 0;
    yenidenDiz();
}

void Onizleme::yenidenDiz()
{
    // Lays the report out again from the stored report and data, passing the current time.
    m_hazir = rapor::diz(m_rapor, m_veriler, {platform::now()});
    // Item indices from the old layout no longer point at the same items.
    m_bulunanSayfa = m_bulunanOge = -1;
    // Keeps the page in range for the new layout. For example, page index 6 with 5 new pages
    // becomes 4; with no pages it becomes 0.
    m_sayfa = qBound(0, m_sayfa, qMax(0, sayfaSayisi() - 1));
    // Clearing the thumbnails makes panelleriDoldur redraw them even when the page count has not
    // changed but the pages themselves have.
    kucukResimListesi->clear();
    panelleriDoldur();
    gorunumuYenile();
}

// Rebuilds the outline (a root titled by the report plus one item per page) every time. Thumbnails
// are drawn only while their panel is checked and the list does not already hold one per page.
void Onizleme::panelleriDoldur()
{
    anahatAgaci->clear();
    auto *kok = new QTreeWidgetItem(
        anahatAgaci, {m_hazir.baslikMetni().isEmpty() ? QStringLiteral("Rapor") : m_hazir.baslikMetni()});
    for (int i = 0; i < sayfaSayisi(); ++i) {
        auto *sayfa = new QTreeWidgetItem(kok, {QStringLiteral("Sayfa %1").arg(i + 1)});
        sayfa->setData(0, Qt::UserRole, i);
    }
    anahatAgaci->expandAll();
    // Thumbnails are drawn only when their panel is open.
    if (!kucukResimlerEylemi->isChecked() || kucukResimListesi->count() == sayfaSayisi())
        return;
    // Blocked so that clearing and selecting rows does not emit currentRowChanged and trigger
    // sayfayaGit.
    const QSignalBlocker b(kucukResimListesi);
    kucukResimListesi->clear();
    for (int i = 0; i < sayfaSayisi(); ++i) {
        const QImage resim = rapor::sayfaResmi(m_hazir.sayfalar.at(i), 18);
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(resim)), QString::number(i + 1));
        kucukResimListesi->addItem(item);
    }
    kucukResimListesi->setCurrentRow(m_sayfa);
}

// The single place where state reaches the widgets; every change of page, zoom, layout or find
// ends here.
void Onizleme::gorunumuYenile()
{
    const int n = sayfaSayisi();
    QRectF isaret;
    // The found item is marked only while its page is the one shown.
    if (m_bulunanSayfa == m_sayfa && m_bulunanOge >= 0 && n > 0)
        isaret = m_hazir.sayfalar.at(m_sayfa).ogeler.at(m_bulunanOge).alan;
    sayfaGorunumu->sayfaVer(n > 0 ? &m_hazir.sayfalar.at(m_sayfa) : nullptr, m_yakinlik, isaret);
    sayfaNoKutusu->setText(n > 0 ? QString::number(m_sayfa + 1) : QString());
    sayfaSayisiEtiketi->setText(QStringLiteral(" / %1 ").arg(n));
    ilkSayfaEylemi->setEnabled(m_sayfa > 0);
    oncekiSayfaEylemi->setEnabled(m_sayfa > 0);
    // With no pages, 0 < -1 is false, so both forward actions are disabled as well.
    sonrakiSayfaEylemi->setEnabled(m_sayfa < n - 1);
    sonSayfaEylemi->setEnabled(m_sayfa < n - 1);
    for (QAction *a : {yazdirEylemi, hizliPdfEylemi, bulEylemi})
        a->setEnabled(n > 0);
    disaAktarDugmesi->setEnabled(n > 0);
    sayfaAyarlariEylemi->setEnabled(!m_rapor.sayfalar.isEmpty());
    // Leaves the zoom text alone while the user is typing in it.
    if (!yakinlikKutusu->lineEdit()->hasFocus())
        yakinlikKutusu->setEditText(yuzde(m_yakinlik));
    // Selects the thumbnail only when the list matches this layout; the blocker keeps the
    // selection from calling sayfayaGit back.
    if (kucukResimListesi->count() == n && n > 0) {
        const QSignalBlocker b(kucukResimListesi);
        kucukResimListesi->setCurrentRow(m_sayfa);
    }
}

// With no pages this returns without refreshing. Otherwise the target is clamped, the view scrolls
// to the top only on a real page change, and the view always refreshes, which also rewrites the
// page box after an out-of-range entry.
void Onizleme::sayfayaGit(int sayfa)
{
    if (sayfaSayisi() == 0)
        return;
    sayfa = qBound(0, sayfa, sayfaSayisi() - 1);
    if (sayfa != m_sayfa) {
        m_sayfa = sayfa;
        kaydirmaAlani->verticalScrollBar()->setValue(0);
    }
    gorunumuYenile();
}

void Onizleme::yakinlikVer(double yakinlik)
{
    // Keeps any zoom between 10% and 800%; for example, a typed 1000 becomes 8.0.
    m_yakinlik = qBound(0.1, yakinlik, 8.0);
    gorunumuYenile();
}

// Without case sensitivity, both the search text and each item's text are folded with turkishFold
// before comparing. Image items never match.
bool Onizleme::bul(const QString &metin, bool buyukKucuk)
{
    if (metin.isEmpty() || sayfaSayisi() == 0)
        return false;
    const QString aranan = buyukKucuk ? metin : turkishFold(metin);
    const auto eslesir = [&](const rapor::HazirOge &o) {
        if (o.tur == rapor::NesneTuru::Resim)
            return false;
        return (buyukKucuk ? o.metin : turkishFold(o.metin)).contains(aranan);
    };
    // Onwards from the last find (or from the shown page), round to the start once.
    int sayfa = m_bulunanSayfa >= 0 ? m_bulunanSayfa : m_sayfa;
    // Resumes after the last hit; otherwise begins at item 0 of the shown page.
    int oge = m_bulunanSayfa >= 0 ? m_bulunanOge + 1 : 0;
    // Makes sayfaSayisi() + 1 passes, so the starting page is searched once more from item 0 and
    // covers the items before the start point. For example, with 3 pages and a start at page 1
    // item 5, it searches page 1 from 5, then pages 2 and 0, then page 1 from 0. A single hit is
    // therefore found again on each find.
    for (int adim = 0; adim <= sayfaSayisi(); ++adim) {
        const QVector<rapor::HazirOge> &ogeler = m_hazir.sayfalar.at(sayfa).ogeler;
        for (int i = oge; i < ogeler.size(); ++i) {
            if (eslesir(ogeler.at(i))) {
                m_bulunanSayfa = sayfa;
                m_bulunanOge = i;
                m_sayfa = sayfa;
                gorunumuYenile();
                // Item areas are in millimetres; the scale converts the item's centre to pixels
                // before scrolling it into view with a 50×80 px margin.
                const double k = sayfaGorunumu->pikselPerMm();
                kaydirmaAlani->ensureVisible(int(ogeler.at(i).alan.center().x() * k),
                                             int(ogeler.at(i).alan.center().y() * k), 50, 80);
                return true;
            }
        }
        sayfa = (sayfa + 1) % sayfaSayisi();
        oge = 0;
    }
    // Nothing found: the mark is cleared, and the next find starts again from the shown page.
    m_bulunanSayfa = m_bulunanOge = -1;
    gorunumuYenile();
    platform::box(this, QStringLiteral("ARANAN METİN BULUNAMADI."), QStringLiteral("BİLGİ"),
                  platform::Icon::Information);
    return false;
}

// Every page gets the same size and margins; the layout is then rebuilt, which also resets the
// find position.
void Onizleme::sayfaDuzeniVer(const QSizeF &boyut, const QMarginsF &kenar)
{
    for (rapor::Sayfa &s : m_rapor.sayfalar) {
        s.boyut = boyut;
        s.kenar = kenar;
    }
    yenidenDiz();
}

void Onizleme::tamEkranDegistir()
{
    // Leaving full screen always goes to maximised rather than the window's earlier state.
    if (isFullScreen())
        showMaximized();
    else
        showFullScreen();
}

void Onizleme::keyPressEvent(QKeyEvent *event)
{
    // Esc closes only the find bar while its text field has focus; anywhere else it closes the
    // window.
    if (event->key() == Qt::Key_Escape) {
        if (bulmaCubugu->isVisible() && bulunacakMetin->hasFocus())
            bulmaCubugu->hide();
        else
            close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The printer starts with the first page's size in millimetres. FuzzyMatch may snap that size to a
// nearby standard one, and orientation is landscape when the page is wider than tall. Every page
// is printed on this one layout with no printer margins.
bool Onizleme::yazdir()
{
    if (sayfaSayisi() == 0)
        return false;
    // The default printer first; without one the dialog still lists every printer to choose.
    std::unique_ptr<QPrinter> yazici = platform::current().printer(QString());
    if (!yazici)
        yazici = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QSizeF boyut = m_hazir.sayfalar.first().boyut;
    yazici->setPageLayout(QPageLayout(
        QPageSize(boyut, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
        boyut.width() > boyut.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    yazici->setDocName(m_hazir.baslikMetni().isEmpty() ? QStringLiteral("Rapor") : m_hazir.baslikMetni());
    // The dialog offers pages 1 to the last; its choices come back 1-based.
    yazici->setFromTo(1, sayfaSayisi());
    if (!platform::current().printDialog(this, yazici.get()))
        return false;
    // Defaults to every page. A page range is converted to 0-based, and "current page" prints just
    // m_sayfa.
    int ilk = 0, son = sayfaSayisi() - 1;
    if (yazici->printRange() == QPrinter::PageRange) {
        ilk = yazici->fromPage() - 1;
        son = yazici->toPage() - 1;
    } else if (yazici->printRange() == QPrinter::CurrentPage) {
        ilk = son = m_sayfa;
    }
    if (!rapor::yaziciyaGonder(*yazici, m_hazir, ilk, son)) {
        platform::box(this, QStringLiteral("YAZDIRILAMADI."), QStringLiteral("HATA OLUŞTU"),
                      platform::Icon::Critical);
        return false;
    }
    return true;
}

// The dialog starts in the last export folder, else Documents, else home. The suggested name is
// the report's name, or "rapor", plus the extension. A typed name without a suffix gets the
// extension, so "ozet" becomes "ozet.pdf". The folder is saved only once every path has passed the
// check.
QString Onizleme::kayitAdiSor(const QString &baslik, const QString &uzanti, const QString &suzgec,
                              const std::function<QStringList(const QString &)> &digerleri)
{
    QSettings s = ayarlar();
    QString klasor = s.value(QStringLiteral("DisaAktarma/klasor")).toString();
    // The folder of the last export, else the user's documents, else his home: never a folder
    // that is not there, where the dialog would start at the root.
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
        klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
        klasor = QDir::homePath();
    const QString ad =
        (m_rapor.ad.isEmpty() ? QStringLiteral("rapor") : m_rapor.ad) + QLatin1Char('.') + uzanti;
    QString yol = platform::current().saveFileName(this, baslik, QDir(klasor).filePath(ad), suzgec);
    if (yol.isEmpty())
        return {};
    if (QFileInfo(yol).suffix().isEmpty())
        yol += QLatin1Char('.') + uzanti;
    // Checked before anything is written: the dialog's question whether to replace a file is no
    // leave to write over the database, and the files the export names itself are never asked.
    for (const QString &dosya : QStringList{yol} + (digerleri ? digerleri(yol) : QStringList())) {
        if (const QString engel = secilendosya::yazmaEngeli(dosya); !engel.isEmpty()) {
            platform::box(this, engel, QStringLiteral("UYARI"), platform::Icon::Critical);
            return {};
        }
    }
    s.setValue(QStringLiteral("DisaAktarma/klasor"), QFileInfo(yol).absolutePath());
    return yol;
}

// The dialog supplies the page range and per-format options. Those options are saved as soon as
// the range is valid, even if the save dialog is cancelled afterwards. The file is then chosen,
// and the writer for the format is called.
bool Onizleme::disaAktar(DisaAktarma tur)
{
    if (sayfaSayisi() == 0)
        return false;
    const BicimBilgisi &b = Bicimler[int(tur)];
    const QString turAdi = QLatin1String(b.tur);
    DisaAktarmaPenceresi pencere(turAdi, sayfaSayisi(), m_sayfa, this);
    if (platform::current().execModal(&pencere) != QDialog::Accepted)
        return false;
    int ilk = 0, son = 0;
    if (!pencere.aralik(&ilk, &son)) {
        platform::box(this, QStringLiteral("SAYFA ARALIĞI GEÇERSİZ."), QStringLiteral("UYARI"),
                      platform::Icon::Warning);
        return false;
    }
    pencere.ayarlariKaydet();
    // The user picks the file in the save dialog, which asks before replacing one.
    // A JPEG export writes a file per page, the first under the chosen name.
    std::function<QStringList(const QString &)> digerleri;
    if (tur == DisaAktarma::Jpeg) {
        // The range is adjusted on copies only, to count the JPEG files; the writer still gets the
        // original ilk and son.
        int a = ilk, z = son;
        rapor::araligiDuzelt(m_hazir, &a, &z);
        // Drops the first name, which is the chosen path and is already checked by kayitAdiSor.
        digerleri = [n = z - a + 1](const QString &yol) { return rapor::jpegDosyaAdlari(yol, n).mid(1); };
    }
    // The dialog title is the menu text with "..." removed, such as "PDF dosyası".
    const QString yol = kayitAdiSor(QString::fromUtf8(b.menu).remove(QStringLiteral("...")),
                                    QLatin1String(b.uzanti), QString::fromUtf8(b.suzgec), digerleri);
    if (yol.isEmpty())
        return false;
    QString hata;
    bool ok = false;
    switch (tur) {
    case DisaAktarma::Pdf:
        ok = rapor::pdfYaz(m_hazir, yol, ilk, son, {}, &hata);
        break;
    case DisaAktarma::Html:
        ok = rapor::htmlYaz(m_hazir, yol, pencere.html(), ilk, son, &hata);
        break;
    case DisaAktarma::Excel:
        ok = rapor::excelYaz(m_hazir, yol, pencere.excel(), ilk, son, &hata);
        break;
    case DisaAktarma::Rtf:
        ok = rapor::rtfYaz(m_hazir, yol, pencere.rtf(), ilk, son, &hata);
        break;
    case DisaAktarma::Jpeg:
        ok = rapor::jpegYaz(m_hazir, yol, pencere.jpeg(), ilk, son, nullptr, &hata);
        break;
    case DisaAktarma::Metin:
        ok = rapor::metinYaz(m_hazir, yol, pencere.metin(), ilk, son, &hata);
        break;
    }
    if (!ok)
        platform::box(this, hata, QStringLiteral("HATA OLUŞTU"), platform::Icon::Critical);
    return ok;
}

// Writes a PDF with no options dialog, passing 0 and -1 as the range instead of a user-chosen one;
// Bicimler[0] is the PDF entry.
bool Onizleme::hizliPdf()
{
    if (sayfaSayisi() == 0)
        return false;
    const QString yol = kayitAdiSor(QStringLiteral("PDF dosyası"), QStringLiteral("pdf"),
                                    QString::fromUtf8(Bicimler[0].suzgec));
    if (yol.isEmpty())
        return false;
    QString hata;
    if (!rapor::pdfYaz(m_hazir, yol, 0, -1, {}, &hata)) {
        platform::box(this, hata, QStringLiteral("HATA OLUŞTU"), platform::Icon::Critical);
        return false;
    }
    return true;
}
