/*
 * Builds the till's favourites column: a strip of three exclusive options and a reset button above
 * three stacked panels, of which only one is shown at a time. Each of the 30 text buttons per
 * group and the 18 picture buttons is wired to a lambda that passes its 1-based slot number to
 * favoriSat. favoriSat reads that slot's barcode from the connection at the moment of the press
 * and emits it to the till. The load functions fill captions or pictures from favori::slotlar and
 * leave the buttons as they are when it yields nothing. Label3 is watched by the event filter,
 * which opens the chooser on release and turns the label green under the mouse until Label3Sifirla
 * clears it.
 */
#include "till/favoripanelleri.h"

#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunresmi.h"
#include "till/kasakontrolleri.h"
#include "ui/programdancik.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

using kasakontrol::dugme;
using kasakontrol::etiket;
using kasakontrol::kTwip;
using kasakontrol::panel;

namespace {

// The tile a picture favourite shows until a product picture is loaded into it.
QPixmap numaraKaresi(int n)
{
    // A 152 by 152 transparent tile: a faint shadow square offset 6 pixels down and right, then a
    // blue gradient square of the same size with corner radius 18, and the slot number centred on
    // it. For n = 7 the tile shows a white italic bold "7".
    QPixmap pm(152, 152);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(10, 10, 138, 138), 18, 18);
    QLinearGradient renk(0, 4, 0, 144);
    renk.setColorAt(0, QColor(110, 170, 240));
    renk.setColorAt(1, QColor(20, 70, 160));
    p.setBrush(renk);
    p.drawRoundedRect(QRectF(4, 4, 138, 138), 18, 18);
    QFont f = p.font();
    f.setPointSize(40);
    f.setItalic(true);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 138, 138), Qt::AlignCenter, QString::number(n));
    return pm;
}

} // namespace

FavoriPanelleri::FavoriPanelleri(VeriBaglanti &vb, QWidget *parent) : QWidget(parent), m_vb(vb)
{
    setObjectName(QStringLiteral("favoriler"));
    // One width for the strip and all three panels, given in twips and divided by kTwip to get
    // pixels, so the grids line up under the strip.
    const int genislik = 5355 / kTwip;
    Picture7 = panel(this, QStringLiteral("Picture7"));
    Picture7->setFixedWidth(genislik);
    auto *serit = new QGridLayout(Picture7);
    serit->setContentsMargins(4, 4, 4, 4);
    // Each secenek call takes the next column of row 0, so grup1, grup2 and Option2 land in
    // columns 0, 1 and 2, and Button3 spans those three columns on row 1.
    int sira = 0;
    // A QButtonGroup is exclusive by default, so checking one option unchecks the other two.
    auto *secim = new QButtonGroup(Picture7);
    auto secenek = [&](const QString &ad, const QString &yazi, const QString &ipucu) {
        auto *r = adli(new QRadioButton(yazi, Picture7), ad);
        r->setToolTip(ipucu);
        r->setCursor(Qt::PointingHandCursor);
        // The options never take the keyboard focus, so a click leaves it where it was, and each
        // handler then sends it back to the barcode box.
        r->setFocusPolicy(Qt::NoFocus);
        secim->addButton(r);
        serit->addWidget(r, 0, sira++);
        return r;
    };
    grup1 = secenek(QStringLiteral("grup1"), QStringLiteral("1. Grup"), QStringLiteral("1. Grup Ürünler"));
    grup2 = secenek(QStringLiteral("grup2"), QStringLiteral("2. Grup"), QStringLiteral("2. Grup Ürünler"));
    Option2 = secenek(QStringLiteral("Option2"), QStringLiteral("Resimli Ürünlerim"),
                      QStringLiteral("Resimli Ürünler"));
    QFont kalin = Option2->font();
    kalin.setBold(true);
    Option2->setFont(kalin);
    // Group 1 is checked at start to match Picture3, the only panel left visible below.
    grup1->setChecked(true);
    Button3 = dugme(Picture7, QStringLiteral("Button3"), QStringLiteral("Favori Ürün Listesini Sıfırla"));
    Button3->setMinimumHeight(36);
    serit->addWidget(Button3, 1, 0, 1, 3);

    QFont yazi(QStringLiteral("Tahoma"), 9);
    yazi.setBold(true);
    auto izgara = [&](const QString &panelAdi, std::array<Dugme *, 30> &dugmeler, const QString &onEk,
                      bool sutunluYerTutucu) {
        QFrame *p = panel(this, panelAdi);
        p->setFixedWidth(genislik);
        auto *l = new QGridLayout(p);
        l->setSpacing(2);
        for (int i = 0; i < 30; ++i) {
            // With sutunluYerTutucu the placeholder names the button's column: i = 4 gives 4 % 3 +
            // 1 = 2, so "H2". Without it every button gets "H1".
            const QString yerTutucu = QStringLiteral("H%1").arg(sutunluYerTutucu ? i % 3 + 1 : 1);
            dugmeler[i] = dugme(p, onEk + QString::number(i + 1), yerTutucu);
            dugmeler[i]->setMinimumHeight(36);
            dugmeler[i]->setFont(yazi);
            dugmeler[i]->setBackColor(Qt::white);
            dugmeler[i]->setCursor(Qt::PointingHandCursor);
            // Thirty buttons fill ten rows of three: i = 13 goes to row 4, column 1. Row 10 stays
            // free for Label3.
            l->addWidget(dugmeler[i], i / 3, i % 3);
        }
        return p;
    };
    Picture3 = izgara(QStringLiteral("Picture3"), h, QStringLiteral("h"), true);
    for (Dugme *d : h)
        d->setText(favori::bosAd);
    Label3 = etiket(Picture3, QStringLiteral("Label3"), QStringLiteral("Favori ürünleri ayarla"));
    // Its text takes the colour that reads on the panel (white on the delivered blue); green
    // under the mouse.
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setMouseTracking(true);
    // Label3's release and mouse-move events are handled in eventFilter below.
    Label3->installEventFilter(this);
    // Row 10 spans the three columns, directly under the last row of buttons.
    static_cast<QGridLayout *>(Picture3->layout())->addWidget(Label3, 10, 0, 1, 3, Qt::AlignCenter);
    Picture6 = izgara(QStringLiteral("Picture6"), gh, QStringLiteral("gh"), false);
    // Group 2 starts hidden and shows its "H1" placeholders until GFavorileriYukle sets the
    // captions.
    Picture6->hide();

    Picture10 = panel(this, QStringLiteral("Picture10"));
    Picture10->setFixedWidth(genislik);
    auto *resimler = new QGridLayout(Picture10);
    resimler->setSpacing(3);
    for (int i = 0; i < 18; ++i) {
        ares[i] = adli(new ResimDugmesi(Picture10), QStringLiteral("ares%1").arg(i + 1));
        // Each picture button starts on its own numbered tile: ares[0] shows 1. The 18 buttons
        // fill six rows of three.
        ares[i]->setPicture(numaraKaresi(i + 1));
        ares[i]->setHoverEffect(20);
        ares[i]->setPressOffset(2);
        ares[i]->setCursor(Qt::PointingHandCursor);
        ares[i]->setMinimumSize(60, 56);
        ares[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        resimler->addWidget(ares[i], i / 3, i % 3);
    }
    Picture10->hide();

    auto *sag = new QVBoxLayout(this);
    sag->setContentsMargins(0, 0, 0, 0);
    sag->setSpacing(4);
    sag->addWidget(Picture7);
    // Each panel has stretch 1. Hidden widgets take no room in the layout, so the visible panel
    // fills the space under the strip.
    sag->addWidget(Picture3, 1);
    sag->addWidget(Picture6, 1);
    sag->addWidget(Picture10, 1);

    for (int i = 0; i < 30; ++i) {
        // i is captured by value, so each button keeps its own slot number: h[0] asks for slot 1,
        // h[29] for slot 30.
        connect(h[i], &QPushButton::clicked, this, [this, i] { FavoriOku(i + 1); });
        connect(gh[i], &QPushButton::clicked, this, [this, i] { GFavoriOku(i + 1); });
    }
    for (int i = 0; i < 18; ++i)
        connect(ares[i], &ResimDugmesi::clicked, this, [this, i] { ResFavoriOku(i + 1); });
    connect(grup1, &QRadioButton::clicked, this, [this] {
        // grupSec emits grupDegisecek before the panels switch. The captions are then loaded, and
        // only after that does the focus go back to the barcode box.
        grupSec(Picture3);
        FavorileriYukle();
        Q_EMIT barkodKutusunaDon();
    });
    connect(grup2, &QRadioButton::clicked, this, [this] {
        grupSec(Picture6);
        GFavorileriYukle();
        Q_EMIT barkodKutusunaDon();
    });
    // The picture option bypasses grupSec, so no grupDegisecek is emitted when the picture panel
    // shows.
    connect(Option2, &QRadioButton::clicked, this, &FavoriPanelleri::ResButonBoyutlandir);
}

void FavoriPanelleri::FavorileriYukle()
{
    // When no slot set comes back, the captions keep what they showed before.
    if (const auto slotlar = favori::slotlar(m_vb, FavoriGrubu::Birinci)) {
        for (int i = 0; i < 30; ++i)
            h[i]->setText(slotlar->at(i).ad);
    }
}

void FavoriPanelleri::GFavorileriYukle()
{
    if (const auto slotlar = favori::slotlar(m_vb, FavoriGrubu::Ikinci)) {
        for (int i = 0; i < 30; ++i)
            gh[i]->setText(slotlar->at(i).ad);
    }
}

void FavoriPanelleri::ResimliFavorileriYukle()
{
    const auto slotlar = favori::slotlar(m_vb, FavoriGrubu::Resimli);
    if (!slotlar)
        return;
    for (int i = 0; i < 18; ++i) {
        ares[i]->setToolTip(slotlar->at(i).ad);
        // A slot without a picture file shows its numbered tile, never the picture of the
        // product it held before.
        const QImage resim = kayitliUrunResmi(slotlar->at(i).barkod);
        ares[i]->setPicture(resim.isNull() ? numaraKaresi(i + 1) : QPixmap::fromImage(resim));
    }
}

void FavoriPanelleri::ResButonBoyutlandir()
{
    // The picture panel is shown and the other two are hidden here directly, not through grupSec.
    Picture10->show();
    Picture6->hide();
    Picture3->hide();
    ResimliFavorileriYukle();
    Q_EMIT barkodKutusunaDon();
}

void FavoriPanelleri::grupSec(QFrame *panel)
{
    Q_EMIT grupDegisecek();
    // Each panel is visible only if it is the one asked for, so exactly one of the three shows
    // afterwards.
    for (QFrame *p : {Picture3, Picture6, Picture10})
        p->setVisible(p == panel);
}

void FavoriPanelleri::favoriSat(FavoriGrubu grup, int n)
{
    // Whatever the slot holds goes the till's way, an empty slot's "-" too: no product has that
    // code, so the cashier hears it and is offered the quick add.
    Q_EMIT urunSecildi(favori::barkodOku(m_vb, grup, n));
}

void FavoriPanelleri::FavorileriSifirla()
{
    // The question defaults to No; any answer but yes leaves everything as it was.
    if (!platform::askDefaultNo(this, QStringLiteral("FAVORİ ÜRÜNLER SIFIRLANSIN MI?")))
        return;
    // The reset ends the program: the basket on the screen is held or voided first.
    if (!SepetiCikisaHazirla(window()))
        return;
    // The three sets are reset together or not at all; a failure is said as such and the
    // program goes on.
    if (!favori::hepsiniSifirla(m_vb)) {
        // The failure text and the connection's last error are shown on separate lines. Returning
        // here leaves the panels and the program running.
        platform::box(this,
                      QStringLiteral("FAVORİ ÜRÜNLER SIFIRLANAMADI.") + QStringLiteral("\n") + m_vb.sonHata(),
                      QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    // All three panels are reloaded before the exit, so they show the emptied slots while the
    // information box is open.
    FavorileriYukle();
    GFavorileriYukle();
    ResimliFavorileriYukle();
    platform::box(
        this,
        QStringLiteral("FAVORİ ÜRÜNLER SIFIRLANDI. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN."),
        QStringLiteral("BİLGİ"), platform::Icon::Information);
    // The program ends with code 0 once the box is closed.
    platform::current().exitProgram(0);
}

void FavoriPanelleri::Label3Sifirla()
{
    // An empty style sheet drops the green colour, and the label takes its inherited colour again.
    Label3->setStyleSheet(QString());
}

bool FavoriPanelleri::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label3) {
        // The chooser opens on the release of the click, not on the press. Mouse moves without a
        // button pressed arrive only because setMouseTracking was turned on in the constructor.
        if (event->type() == QEvent::MouseButtonRelease)
            Q_EMIT seciciIstendi();
        else if (event->type() == QEvent::MouseMove)
            Label3->setStyleSheet(QStringLiteral("color: rgb(0,255,0);"));
    }
    // The base filter's result is returned, so Label3 still receives every event.
    return QWidget::eventFilter(watched, event);
}
