/*
 * A dialog for selling an item that has no product card. It builds the entry boxes, keeps the
 * amount box in step with the quantity and price, and on finish hands the typed texts to
 * StoksuzSatis, which checks them and writes the sale. The hidden boxes karttxt and nakittxt and
 * the hidden label kartnakitlbl hold the payment split and the payment kind; odemeSec and HESAPLA
 * keep them matched to the amount. F2 and F3 step the quantity through keyPreview, and any other
 * key first lets the quantity be corrected. After a sale is written the boxes go back to their
 * defaults, while after a failure the entries stay for another try.
 */
#include "till/stoksuzsatisfrm.h"

#include "access/sayikutusukorumasi.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/okutulankod.h"
#include "till/sepet.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"
#include "ui/resimdugmesi.h"
#include "ui/yardimcilar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The defaults the barcode and product boxes start with, and return to in kutulariSifirla after
// each written sale.
const QString VarsayilanBarkod = QStringLiteral("0000000000000");
const QString VarsayilanUrun = QStringLiteral("BARKODSUZ URUN");
const QString UyariBasligi = QStringLiteral("UYARI");

// The arrow of the quantity step buttons.
QPixmap okResmi(bool yukari)
{
    // Drawn at 40×40 to match the fixed size of the step buttons: a yellow disc with a dark
    // triangle pointing up or down.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 204, 0));
    painter.drawEllipse(1, 1, 38, 38);
    QPainterPath arrow;
    if (yukari) {
        arrow.moveTo(20, 9);
        arrow.lineTo(32, 26);
        arrow.lineTo(8, 26);
    } else {
        arrow.moveTo(8, 14);
        arrow.lineTo(32, 14);
        arrow.lineTo(20, 31);
    }
    arrow.closeSubpath();
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(arrow);
    return pixmap;
}

// White bold text, so the label reads on the window colour that pencereyiBoya sets.
QLabel *etiket(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

stoksuzsatisfrm::stoksuzsatisfrm(const QString &kullanici, QWidget *parent)
    : Pencere(parent), VeriBaglanti1(VeriBaglanti::programVeritabani(this)), m_kullanici(kullanici)
{
    setObjectName(QStringLiteral("stoksuzsatisfrm"));
    setWindowTitle(QStringLiteral("STOKSUZ SATIŞ"));
    pencereyiBoya(this, vbRengi(TeslimArayuzRengi));

    auto *baslik = new QLabel(QStringLiteral("BARKODSUZ ÜRÜN SATIŞ BİLGİLERİNİ GİRİN"), this);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setAutoFillBackground(true);
    QPalette bp = baslik->palette();
    bp.setColor(QPalette::Window, QColor(255, 255, 0));
    bp.setColor(QPalette::WindowText, Qt::black);
    baslik->setPalette(bp);
    QFont bf = baslik->font();
    bf.setBold(true);
    bf.setPointSize(bf.pointSize() + 3);
    baslik->setFont(bf);
    baslik->setMinimumHeight(40);

    // Every entry box selects its whole text on focus, takes a pale yellow focus colour and uses a
    // font three points larger.
    auto kutuYap = [this](const char *name, const QString &text) {
        auto *box = new MetinKutusu(this);
        box->setObjectName(QLatin1String(name));
        box->setText(text);
        box->setSelectOnFocus(true);
        box->setFocusColor(QColor(255, 255, 192));
        QFont f = box->font();
        f.setPointSize(f.pointSize() + 3);
        box->setFont(f);
        return box;
    };

    // The price and the quantity box refuse a barcode scanned into them: past their length, or a
    // product's barcode ended with Enter.
    fiyattxt = kutuYap("fiyattxt", QStringLiteral("0,00"));
    // The barcode check is handed a callable that returns the connection, not the connection
    // pointer itself.
    const auto baglanti = [this] { return VeriBaglanti1.get(); };
    const auto koru = [&baglanti](MetinKutusu *kutu, StoksuzSatis::Kutu tur) {
        const sayikutusu::Tanim tanim = StoksuzSatis::sayiKutusu(tur);
        sayiKutusunuKoru(kutu, tanim, sayikutusu::kodDenetimi(tanim, baglanti));
    };
    koru(fiyattxt, StoksuzSatis::Kutu::Fiyat);
    // Digits and a single comma only, the same as the quantity box.
    fiyattxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    barkodtxt = kutuYap("barkodtxt", VarsayilanBarkod);
    // Unlike the two number boxes, the barcode box only caps its typed length and has no key
    // filter.
    barkodtxt->setMaxTypedLength(20);
    uruntxt = kutuYap("uruntxt", VarsayilanUrun);
    miktartxt = kutuYap("miktartxt", QStringLiteral("1"));
    koru(miktartxt, StoksuzSatis::Kutu::Miktar);
    miktartxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    tutartxt = kutuYap("tutartxt", QStringLiteral("0,00"));
    // Read-only: only HESAPLA writes the amount.
    tutartxt->setReadOnly(true);

    auto adimDugmesi = [this](const char *name, bool yukari, const QString &ipucu) {
        auto *button = new ResimDugmesi(this);
        button->setObjectName(QLatin1String(name));
        button->setPicture(okResmi(yukari));
        button->setToolTip(ipucu);
        button->setHoverEffect(30);
        button->setFixedSize(40, 40);
        return button;
    };
    down = adimDugmesi("down", false, QStringLiteral("-F2- AZALT"));
    up = adimDugmesi("up", true, QStringLiteral("-F3- ARTTIR"));

    kkart = new Dugme(QStringLiteral("KREDİ KARTI"), this);
    kkart->setObjectName(QStringLiteral("kkart"));
    nakit = new Dugme(QStringLiteral("NAKİT ÖDEME"), this);
    nakit->setObjectName(QStringLiteral("nakit"));
    // Being checkable and auto-exclusive, at most one of the two is checked. Neither is checked at
    // the start, so denetle refuses the sale until the cashier picks one.
    for (Dugme *option : {kkart, nakit}) {
        option->setCheckable(true);
        option->setAutoExclusive(true);
        option->setMinimumHeight(44);
    }
    jcbutton7 = new Dugme(QStringLiteral("&Satışı Bitir"), this);
    jcbutton7->setObjectName(QStringLiteral("jcbutton7"));
    jcbutton7->setMinimumHeight(44);
    jcbutton8 = new Dugme(QStringLiteral("&Vazgeç"), this);
    jcbutton8->setObjectName(QStringLiteral("jcbutton8"));
    jcbutton8->setMinimumHeight(44);

    auto gizliKutu = [this](const char *name) {
        auto *box = new MetinKutusu(this);
        box->setObjectName(QLatin1String(name));
        box->setText(QStringLiteral("0"));
        box->hide();
        return box;
    };
    // These hold the card and cash shares of the amount. The label's starting text is never read,
    // because Satisi_Bitir reads it only once a payment button is checked.
    karttxt = gizliKutu("karttxt");
    nakittxt = gizliKutu("nakittxt");
    kartnakitlbl = new QLabel(odemetipi::kart, this);
    kartnakitlbl->setObjectName(QStringLiteral("kartnakitlbl"));
    kartnakitlbl->hide();

    auto *grid = new QGridLayout;
    grid->addWidget(etiket(QStringLiteral("Ürün Barkodu"), this), 0, 0);
    grid->addWidget(barkodtxt, 0, 1, 1, 3);
    grid->addWidget(etiket(QStringLiteral("Ürün Cinsi"), this), 1, 0);
    grid->addWidget(uruntxt, 1, 1, 1, 3);
    grid->addWidget(etiket(QStringLiteral("Miktar"), this), 2, 0);
    grid->addWidget(miktartxt, 2, 1);
    auto *adimlar = new QHBoxLayout;
    auto *f2 = new QVBoxLayout;
    f2->addWidget(down, 0, Qt::AlignHCenter);
    f2->addWidget(etiket(QStringLiteral("F2"), this), 0, Qt::AlignHCenter);
    auto *f3 = new QVBoxLayout;
    f3->addWidget(up, 0, Qt::AlignHCenter);
    f3->addWidget(etiket(QStringLiteral("F3"), this), 0, Qt::AlignHCenter);
    adimlar->addLayout(f2);
    adimlar->addLayout(f3);
    adimlar->addStretch();
    grid->addLayout(adimlar, 2, 2, 1, 2);
    grid->addWidget(etiket(QStringLiteral("Fiyat"), this), 3, 0);
    grid->addWidget(fiyattxt, 3, 1);
    grid->addWidget(etiket(QStringLiteral("Tutar"), this), 3, 2);
    grid->addWidget(tutartxt, 3, 3);
    grid->addWidget(kkart, 4, 0, 1, 2);
    grid->addWidget(nakit, 4, 2, 1, 2);
    grid->addWidget(jcbutton7, 5, 0, 1, 2);
    grid->addWidget(jcbutton8, 5, 2, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(baslik);
    layout->addLayout(grid);
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sabitCerceve({});

    // The tab order starts at the price box, which has focus at the start and again after every
    // step, payment pick and reset.
    setTabOrder(fiyattxt, barkodtxt);
    setTabOrder(barkodtxt, uruntxt);
    setTabOrder(uruntxt, miktartxt);
    setTabOrder(miktartxt, kkart);
    setTabOrder(kkart, nakit);
    setTabOrder(nakit, jcbutton7);
    setTabOrder(jcbutton7, jcbutton8);
    fiyattxt->setFocus();

    setCancelButton(jcbutton8);
    // Any change to either box recomputes the amount, including changes made by code such as
    // steps, corrections and resets.
    connect(miktartxt, &QLineEdit::textChanged, this, &stoksuzsatisfrm::HESAPLA);
    connect(fiyattxt, &QLineEdit::textChanged, this, &stoksuzsatisfrm::HESAPLA);
    connect(kkart, &QAbstractButton::clicked, this, [this] { odemeSec(true); });
    connect(nakit, &QAbstractButton::clicked, this, [this] { odemeSec(false); });
    connect(down, &ResimDugmesi::clicked, this, [this] { miktarAdimi(-1, true); });
    connect(up, &ResimDugmesi::clicked, this, [this] { miktarAdimi(1, true); });
    connect(jcbutton7, &QAbstractButton::clicked, this, &stoksuzsatisfrm::Satisi_Bitir);
    connect(jcbutton8, &QAbstractButton::clicked, this, &QDialog::reject);

    // The database is opened last, after every box exists.
    VeriBaglanti1->VeriTabaninaBaglan();
}

stoksuzsatisfrm::~stoksuzsatisfrm() = default;

// While either box holds text that duzTutar cannot read, the amount box keeps its last value
// rather than showing a wrong one. For example, 1,5 × 3,33 shows "5".
void stoksuzsatisfrm::HESAPLA()
{
    // A box emptied (by the cashier or by a refusal) sells nothing: the amount shown is none.
    const bool bos = miktartxt->text().isEmpty() || fiyattxt->text().isEmpty();
    const std::optional<QString> tutar = bos ? std::optional<QString>(QStringLiteral("0,00"))
                                             : StoksuzSatis::duzTutar(miktartxt->text(), fiyattxt->text());
    if (!tutar)
        return;
    tutartxt->setText(*tutar);
    // Only the checked payment kind takes the amount. With neither checked, the hidden boxes are
    // left as they are.
    if (kkart->isChecked()) {
        karttxt->setText(*tutar);
        nakittxt->setText(QStringLiteral("0"));
    } else if (nakit->isChecked()) {
        nakittxt->setText(*tutar);
        karttxt->setText(QStringLiteral("0"));
    }
}

void stoksuzsatisfrm::odemeSec(bool kart)
{
    // The label's text becomes the sale's satistipi in Satisi_Bitir. The chosen share takes
    // whatever the amount box currently shows.
    kartnakitlbl->setText(kart ? odemetipi::kart : odemetipi::nakit);
    (kart ? karttxt : nakittxt)->setText(tutartxt->text());
    (kart ? nakittxt : karttxt)->setText(QStringLiteral("0"));
    fiyattxt->setFocus();
}

// The tick sound plays only for button clicks; F2 and F3 pass false. For example, "1,5" stepped by
// -1 gives 0,5, which is corrected to "1". An empty box counts as 1, so a +1 step gives "2".
void stoksuzsatisfrm::miktarAdimi(int adim, bool sesli)
{
    if (sesli)
        SesCal(QStringLiteral("tik.ses"));
    // When the text is no number, the box is left unchanged. Otherwise setText fires HESAPLA
    // through textChanged.
    if (const std::optional<QString> yeni = StoksuzSatis::miktarAdimi(miktartxt->text(), adim))
        miktartxt->setText(*yeni);
    fiyattxt->setFocus();
}

bool stoksuzsatisfrm::keyPreview(QKeyEvent *event)
{
    // The return value is true only for F2 and F3. Any other key first turns an empty quantity, or
    // one below 1 (such as "0" or "0,5"), into "1".
    const bool adim = event->key() == Qt::Key_F2 || event->key() == Qt::Key_F3;
    if (adim)
        miktarAdimi(event->key() == Qt::Key_F2 ? -1 : 1, false);
    else if (const std::optional<QString> m = StoksuzSatis::miktarDuzeltmesi(miktartxt->text()))
        miktartxt->setText(*m);
    return adim;
}

// The box a refusal sends the focus to. Kutu::Yok, used when no payment kind has been chosen,
// gives null so that the focus stays where it is.
MetinKutusu *stoksuzsatisfrm::kutu(StoksuzSatis::Kutu k) const
{
    switch (k) {
    case StoksuzSatis::Kutu::Barkod:
        return barkodtxt;
    case StoksuzSatis::Kutu::Urun:
        return uruntxt;
    case StoksuzSatis::Kutu::Miktar:
        return miktartxt;
    case StoksuzSatis::Kutu::Fiyat:
        return fiyattxt;
    case StoksuzSatis::Kutu::Yok:
        break;
    }
    return nullptr;
}

void stoksuzsatisfrm::Satisi_Bitir()
{
    // The texts are passed exactly as typed; StoksuzSatis trims the barcode and product name, and
    // checks the numbers itself.
    StoksuzSatis satis;
    satis.barkod = barkodtxt->text();
    satis.uruncinsi = uruntxt->text();
    satis.miktar = miktartxt->text();
    satis.fiyat = fiyattxt->text();
    // With no payment button checked, satistipi stays empty and denetle's first check refuses the
    // sale.
    if (kkart->isChecked() || nakit->isChecked())
        satis.satistipi = kartnakitlbl->text();
    satis.kullanici = m_kullanici;
    satis.an = platform::now();

    // Checks run before anything is written; only the first failing check is shown.
    if (const std::optional<StoksuzSatis::Ret> ret = satis.denetle()) {
        platform::box(this, ret->mesaj, UyariBasligi, platform::Icon::Critical);
        if (MetinKutusu *box = kutu(ret->odak))
            box->setFocus();
        return;
    }
    QString hata;
    if (!satis.kaydet(*VeriBaglanti1, &hata)) {
        // Nothing was written; the entries stay for another try.
        platform::box(this, QStringLiteral("SATIŞ KAYDEDİLEMEDİ.\n") + hata, UyariBasligi,
                      platform::Icon::Critical);
        return;
    }
    // Sound and reset happen only once the transaction has committed.
    SesCal(QStringLiteral("kasa.ses"));
    kutulariSifirla();
    platform::box(this, QStringLiteral("İŞLEM TAMAMLANDI."), QStringLiteral("BİLGİ"),
                  platform::Icon::Information);
}

// The setText calls on quantity and price fire HESAPLA, so the amount follows: 1 × 0,00 gives "0".
// The payment buttons keep their state.
void stoksuzsatisfrm::kutulariSifirla()
{
    barkodtxt->setText(VarsayilanBarkod);
    uruntxt->setText(VarsayilanUrun);
    miktartxt->setText(QStringLiteral("1"));
    fiyattxt->setText(QStringLiteral("0,00"));
    fiyattxt->setFocus();
}
