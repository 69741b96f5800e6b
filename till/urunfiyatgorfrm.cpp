/*
 * Builds the price-check window and answers a barcode with the product's name, price, stock and
 * picture. A fixed-size yellow panel, placed by hand in the middle of the maximised window, holds
 * a banner, a dark red band with the barcode box, the search button and an on-screen keypad, then
 * the product labels beside the picture and two buttons. Clicking the search button runs ara,
 * which calls FiyatGorun to fill the labels from anaformkayit::fiyatBul over the first connection.
 * A single hit then goes through SorguEkle, which logs the labels over the second connection.
 * Clicks on the window or the panel send the focus back to the barcode box.
 */
#include "till/urunfiyatgorfrm.h"

#include "access/arayuzrengi.h"
#include "common/decimal.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "till/anaformkayit.h"
#include "till/urunaramapaneli.h"
#include "till/urunsorgufrm.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"
#include "ui/resimdugmesi.h"
#include "ui/sifretustakimi.h"
#include "ui/tamekran.h"
#include "ui/yardimcilar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Draws the 720×70 banner: a vertical gradient from bright to dark red, with the title centred in
// bold yellow 26-point text. The button that shows it is held to the same 70 pixel height.
QPixmap afis()
{
    QPixmap pixmap(720, 70);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, 70);
    g.setColorAt(0, QColor(200, 20, 20));
    g.setColorAt(1, QColor(120, 0, 0));
    p.fillRect(pixmap.rect(), g);
    QFont f;
    f.setPointSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 220, 0));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("ÜRÜN FİYAT GÖR"));
    return pixmap;
}

// Makes a label under parent with the given object name, point size and boldness, keeping the rest
// of the label's default font.
QLabel *yazi(const QString &text, int size, bool bold, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setPointSize(size);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

} // namespace

// Both connections come from the same program database and are opened at the end of the
// constructor, after every widget exists.
urunfiyatgorfrm::urunfiyatgorfrm(QWidget *parent)
    : Pencere(parent), VeriBaglanti1(VeriBaglanti::programVeritabani(this)),
      VeriBaglanti2(VeriBaglanti::programVeritabani(this))
{
    setObjectName(QStringLiteral("urunfiyatgorfrm"));
    setWindowTitle(QStringLiteral("ÜRÜN FİYAT GÖR"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    setAutoFillBackground(true);

    // urunpanel is in no layout of the window: its fixed 760×640 size and panoyuOrtala decide
    // where it shows.
    urunpanel = new QFrame(this);
    urunpanel->setObjectName(QStringLiteral("urunpanel"));
    urunpanel->setFrameShape(QFrame::Box);
    pencereyiBoya(urunpanel, QColor(255, 255, 128));

    aicAlphaImage2 = new ResimDugmesi(urunpanel);
    aicAlphaImage2->setObjectName(QStringLiteral("aicAlphaImage2"));
    aicAlphaImage2->setPicture(afis());
    aicAlphaImage2->setFixedHeight(70);

    Picture2 = new QFrame(urunpanel);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    pencereyiBoya(Picture2, QColor(128, 0, 0));

    barkodtxt = new MetinKutusu(Picture2);
    barkodtxt->setObjectName(QStringLiteral("barkodtxt"));
    barkodtxt->setCentered(true);
    barkodtxt->setSelectOnFocus(true);
    barkodtxt->setFocusColor(QColor(255, 255, 192));
    QFont bf = barkodtxt->font();
    bf.setPointSize(24);
    bf.setBold(true);
    barkodtxt->setFont(bf);

    urunsec = new Dugme(Picture2);
    urunsec->setObjectName(QStringLiteral("urunsec"));
    urunsec->setToolTip(QStringLiteral("ARA BUL LİSTELE"));
    urunsec->setPicture(kasaresimleri::buyutec(28));
    urunsec->setFixedSize(52, 52);

    // The keypad types into barkodtxt; its ten letter keys, back and Button4 are kept as members
    // so they can be sized here and reached by name.
    tusTakimi = new SifreTusTakimi(barkodtxt, Picture2);
    tusTakimi->setObjectName(QStringLiteral("tusTakimi"));
    letter = tusTakimi->letter;
    back = tusTakimi->back;
    Button4 = tusTakimi->Button4;
    for (Dugme *key : letter)
        key->setMinimumSize(64, 48);
    back->setMinimumSize(90, 48);
    Button4->setMinimumSize(90, 48);

    auto *kutuSatiri = new QHBoxLayout;
    kutuSatiri->addWidget(barkodtxt, 1);
    kutuSatiri->addWidget(urunsec);
    auto *bantDuzeni = new QVBoxLayout(Picture2);
    bantDuzeni->addLayout(kutuSatiri);
    bantDuzeni->addWidget(tusTakimi, 0, Qt::AlignHCenter);

    Label15 = yazi(QStringLiteral("Barkod:"), 14, true, urunpanel, "Label15");
    Label12 = yazi(QStringLiteral("Ürün:"), 14, true, urunpanel, "Label12");
    Label13 = yazi(QStringLiteral("Fiyat:"), 14, true, urunpanel, "Label13");
    Label1 = yazi(QStringLiteral("Stok:"), 14, true, urunpanel, "Label1");
    barkodlbl2 = yazi(QStringLiteral("BARKOD"), 14, false, urunpanel, "barkodlbl2");
    urunlbl2 = yazi(QStringLiteral("ÜRÜNÜ OKUTUN"), 18, true, urunpanel, "urunlbl2");
    urunlbl2->setWordWrap(true);
    fiyatlbl2 = yazi(QStringLiteral("0,00"), 28, true, urunpanel, "fiyatlbl2");
    QPalette fp = fiyatlbl2->palette();
    fp.setColor(QPalette::WindowText, QColor(180, 0, 0));
    fiyatlbl2->setPalette(fp);
    stokdurumu = yazi(QStringLiteral("0"), 14, false, urunpanel, "stokdurumu");

    gorselgor = new ResimKutusu(urunpanel);
    gorselgor->setObjectName(QStringLiteral("gorselgor"));
    gorselgor->setFrameShape(QFrame::Box);
    gorselgor->setFixedSize(240, 190);
    tempimage = new QLabel(urunpanel);
    tempimage->setObjectName(QStringLiteral("tempimage"));
    tempimage->setPixmap(urungorseli::yerTutucu());
    tempimage->hide();

    Button1 = new Dugme(QStringLiteral("En Çok Sorgulanan Ürünler"), urunpanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumHeight(40);
    Button2 = new Dugme(QStringLiteral("Kapat -ESC-"), urunpanel);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setMinimumHeight(40);

    auto *bilgi = new QGridLayout;
    bilgi->addWidget(Label15, 0, 0);
    bilgi->addWidget(barkodlbl2, 0, 1);
    bilgi->addWidget(Label12, 1, 0);
    bilgi->addWidget(urunlbl2, 1, 1);
    bilgi->addWidget(Label13, 2, 0);
    bilgi->addWidget(fiyatlbl2, 2, 1);
    bilgi->addWidget(Label1, 3, 0);
    bilgi->addWidget(stokdurumu, 3, 1);
    bilgi->setColumnStretch(1, 1);
    auto *urunSatiri = new QHBoxLayout;
    urunSatiri->addLayout(bilgi, 1);
    urunSatiri->addWidget(gorselgor);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addStretch();
    dugmeler->addWidget(Button2);

    auto *panelDuzeni = new QVBoxLayout(urunpanel);
    panelDuzeni->addWidget(aicAlphaImage2);
    panelDuzeni->addWidget(Picture2);
    panelDuzeni->addLayout(urunSatiri);
    panelDuzeni->addLayout(dugmeler);
    urunpanel->setFixedSize(760, 640);

    setDefaultButton(urunsec);
    setCancelButton(Button2);
    // A press on the panel, the band or the banner is caught by eventFilter and brings the focus
    // back to the barcode box.
    for (QWidget *w : {static_cast<QWidget *>(urunpanel), static_cast<QWidget *>(Picture2),
                       static_cast<QWidget *>(aicAlphaImage2)})
        w->installEventFilter(this);

    connect(urunsec, &QAbstractButton::clicked, this, &urunfiyatgorfrm::ara);
    // "<- &Sil" on an empty box only brings the focus back to it.
    connect(back, &QAbstractButton::pressed, this, [this] { m_silBosKutuda = barkodtxt->text().isEmpty(); });
    // Reads the flag set at pressed, which Qt emits before clicked, so the box is judged as it was
    // when the key went down.
    connect(back, &QAbstractButton::clicked, this, [this] {
        if (m_silBosKutuda)
            barkodtxt->setFocus();
    });
    // A double-click shows whatever the picture box holds, the placeholder included, full size
    // over this window.
    connect(gorselgor, &ResimKutusu::doubleClicked, this,
            [this] { urungorseli::TamEkrandaGoster(this, gorselgor->pixmap()); });
    connect(Button1, &QAbstractButton::clicked, this, [this] {
        // The most-queried list is a modal window on the stack, made afresh at each click and gone
        // once it closes.
        urunsorgufrm sorgu(this);
        modalAc(&sorgu);
    });
    connect(Button2, &QAbstractButton::clicked, this, &QDialog::reject);

    resize(1024, 768);
    VeriBaglanti1->VeriTabaninaBaglan();
    VeriBaglanti2->VeriTabaninaBaglan();
    // The colours are read only after VeriBaglanti1 is connected, because RenkOku reads through
    // it.
    RenkOku();
}

urunfiyatgorfrm::~urunfiyatgorfrm() = default;

void urunfiyatgorfrm::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this});
}

void urunfiyatgorfrm::ara()
{
    // An empty box only warns; in both cases the focus goes back to the box.
    if (barkodtxt->text().isEmpty()) {
        platform::box(this, QStringLiteral("LÜTFEN BARKOD NUMASINI OKUTUN YADA ELLE GİRİŞ YAPIN!"),
                      QStringLiteral("UYARI"), platform::Icon::Information);
    } else {
        FiyatGorun();
        // Cleared after the lookup, so the next scan starts in an empty box while the labels keep
        // the product found.
        barkodtxt->clear();
    }
    barkodtxt->setFocus();
}

void urunfiyatgorfrm::FiyatGorun()
{
    const std::optional<QVector<anaformkayit::FiyatSatiri>> satirlar =
        anaformkayit::fiyatBul(*VeriBaglanti1, barkodtxt->text());
    // A nullopt result leaves the labels on the previous product; an empty list does the same and
    // plays no sound.
    if (!satirlar)
        return;
    // Each row plays the sound and overwrites the labels, so with several rows the last one stays
    // shown. Only a lookup with exactly one row is logged, and then once.
    for (const anaformkayit::FiyatSatiri &u : *satirlar) {
        SesCal(QStringLiteral("true.ses"));
        barkodlbl2->setText(u.barkod);
        urunlbl2->setText(u.uruncinsi);
        // A price that Decimal cannot parse is shown as stored.
        const std::optional<Decimal> f = Decimal::parse(u.satfiyat);
        fiyatlbl2->setText(f ? f->toMoneyText() : u.satfiyat);
        stokdurumu->setText(u.stok);
        // A missing or unreadable file, or a code that cannot name a file in UrunResim: the placeholder.
        gorselgor->setPicture(urungorseli::resim(u.barkod));
        if (satirlar->size() == 1)
            SorguEkle();
    }
}

// The row takes its four values from the labels, so the price is logged in the form shown, and its
// time from platform::now.
void urunfiyatgorfrm::SorguEkle()
{
    // The log row goes through the second connection, not the one the lookup used.
    VeriBaglanti &vb = *VeriBaglanti2;
    // A log row that cannot be written is not the customer's business: the product stays shown.
    if (!anaformkayit::sorguYaz(vb,
                                {barkodlbl2->text(), urunlbl2->text(), fiyatlbl2->text(), stokdurumu->text()},
                                momentText(platform::now())))
        qWarning("price-check log row not written: %s", qPrintable(vb.sonHata()));
}

void urunfiyatgorfrm::Form_Activate()
{
    barkodtxt->setFocus();
}

void urunfiyatgorfrm::panoyuOrtala()
{
    // Centres the panel with each offset held at 0 or more. In a window 700 wide, the 760 wide
    // panel gets (700 − 760) / 2 = −30, so it starts at the left edge instead.
    urunpanel->move(qMax(0, (width() - urunpanel->width()) / 2),
                    qMax(0, (height() - urunpanel->height()) / 2));
}

void urunfiyatgorfrm::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    // Re-centred at every resize, so the panel follows maximising and restoring.
    panoyuOrtala();
}

void urunfiyatgorfrm::mousePressEvent(QMouseEvent *event)
{
    Pencere::mousePressEvent(event);
    // A click on the window's own background also sends the focus back to the barcode box, so the
    // next scan lands there.
    barkodtxt->setFocus();
}

bool urunfiyatgorfrm::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses on the three watched widgets move the focus. The event still goes on to
    // Pencere's filter, so it is not swallowed here.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == urunpanel || watched == Picture2 || watched == aicAlphaImage2))
        barkodtxt->setFocus();
    return Pencere::eventFilter(watched, event);
}
