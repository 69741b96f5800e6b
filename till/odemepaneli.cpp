/*
 * Builds the till's payment panel and keeps its own state: the payment kind, the amount boxes, the
 * money handed over with its change, and the slide. The constructor creates every control and
 * starts the panel hidden and 400 pixels off to the left. It also wires the banknote pictures, the
 * "Alınan" box and the two slide timers. The till reads the choice through tur() and
 * odemeGirisi(), and it fills or opens the amount boxes with kutulariDoldur and kutulariAc. The
 * slide only moves m_x, the left edge in twips, in steps of 500 and announces each step through
 * konumDegisti; placing the panel is left to the till.
 */
#include "till/odemepaneli.h"

#include "platform/platform.h"
#include "ui/pencere.h"
#include "ui/yardimcilar.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kTwip = 15; // twips per pixel at 96 dpi

// Draws a 96 x 48 rounded note showing the value and " ₺" in bold white. The fill colour is picked
// by value and the border is a darker shade of it.
QPixmap banknot(int deger)
{
    QPixmap pm(96, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor renkler[] = {QColor(150, 110, 160), QColor(200, 80, 80),  QColor(100, 160, 90),
                                     QColor(220, 150, 60),  QColor(80, 140, 200), QColor(120, 100, 180)};
    // Each of 5, 10, 20, 50 and 100 has its own colour (for example 50 gives index 3); 200, like
    // any other value, falls to the last entry, index 5.
    const int i = deger == 5 ? 0 : deger == 10 ? 1 : deger == 20 ? 2 : deger == 50 ? 3 : deger == 100 ? 4 : 5;
    p.setBrush(renkler[i]);
    p.setPen(renkler[i].darker());
    p.drawRoundedRect(QRectF(1, 1, 94, 46), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QString::number(deger) + QStringLiteral(" ₺"));
    return pm;
}

// Index i of this table goes to grid row i / 3 and column i % 3, so 5, 10 and 20 fill the first
// row and 50, 100 and 200 the second.
const int kDegerler[6] = {5, 10, 20, 50, 100, 200};

} // namespace

OdemePaneli::OdemePaneli(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("odemepanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto etiket = [this](const QString &ad, const QString &yazi) { return adli(new QLabel(yazi, this), ad); };
    auto dugme = [this](const QString &ad, const QString &yazi) {
        auto *d = adli(new Dugme(yazi, this), ad);
        d->setFocusPolicy(Qt::NoFocus);
        return d;
    };
    auto *k = new QVBoxLayout(this);
    auto *grup = new QButtonGroup(this);
    // All three kinds join one QButtonGroup, so choosing one clears the others. kkart is checked
    // right after, so the panel opens with card payment chosen.
    auto secenek = [&](const QString &ad, const QString &yazi) {
        auto *r = adli(new QRadioButton(yazi, this), ad);
        r->setFocusPolicy(Qt::NoFocus);
        grup->addButton(r);
        k->addWidget(r);
        return r;
    };
    kkart = secenek(QStringLiteral("kkart"), QStringLiteral("Kredi Kartı    -F11-"));
    nakit = secenek(QStringLiteral("nakit"), QStringLiteral("Nakit Ödeme -F12-"));
    parcali = secenek(QStringLiteral("parcali"), QStringLiteral("Parçalı Ödeme"));
    for (QRadioButton *r : {kkart, nakit, parcali})
        basiliKalanDugme(r);
    kkart->setChecked(true);

    auto *tutarlar = new QGridLayout;
    auto kutu = [this](const QString &ad, const QString &yazi) {
        auto *m = adli(new MetinKutusu(this), ad);
        m->setText(yazi);
        m->setCentered(true);
        m->setSelectOnFocus(true);
        // Its length and its refusal of a barcode scanned into it: anaform::sayiKutulariniKoru.
        m->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
        return m;
    };
    // The card, cash and discount boxes start at "0" and disabled; kutulariAc opens them for a
    // split payment.
    karttxt = kutu(QStringLiteral("karttxt"), QStringLiteral("0"));
    nakittxt = kutu(QStringLiteral("nakittxt"), QStringLiteral("0"));
    iskontotxtt = kutu(QStringLiteral("iskontotxtt"), QStringLiteral("0"));
    for (MetinKutusu *m : {karttxt, nakittxt, iskontotxtt})
        m->setEnabled(false);
    tutarlar->addWidget(etiket(QStringLiteral("Label4"), QStringLiteral("K.Kart:")), 0, 0);
    tutarlar->addWidget(karttxt, 0, 1);
    tutarlar->addWidget(etiket(QStringLiteral("Label8"), QStringLiteral("Nakit:")), 1, 0);
    tutarlar->addWidget(nakittxt, 1, 1);
    tutarlar->addWidget(etiket(QStringLiteral("Label10"), QStringLiteral("İsk.")), 2, 0);
    tutarlar->addWidget(iskontotxtt, 2, 1);
    DokumAl = adli(new QCheckBox(QStringLiteral("Fiş Bastır"), this), QStringLiteral("DokumAl"));
    DokumAl->setFocusPolicy(Qt::NoFocus);
    basiliKalanDugme(DokumAl);
    // fisnotxt holds the text "Fis No" until something replaces it. It stays disabled until
    // DokumAl is ticked, through the toggled connection further down.
    fisnotxt = kutu(QStringLiteral("fisnotxt"), QStringLiteral("Fis No"));
    fisnotxt->setEnabled(false);
    tutarlar->addWidget(DokumAl, 3, 0);
    tutarlar->addWidget(fisnotxt, 3, 1);
    // paratxt starts empty, which paraUstu shows as a change of "0,00"; of the boxes made by kutu
    // it is the only one left enabled.
    paratxt = kutu(QStringLiteral("paratxt"), QString());
    tutarlar->addWidget(etiket(QStringLiteral("Label15"), QStringLiteral("Alınan:")), 4, 0);
    tutarlar->addWidget(paratxt, 4, 1);
    jcbutton8 = dugme(QStringLiteral("jcbutton8"), QStringLiteral("?"));
    jcbutton8->setFixedWidth(28);
    tutarlar->addWidget(jcbutton8, 4, 2);
    k->addLayout(tutarlar);

    auto *paralar = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        // The object names count from 1 (aicAlphaImage1 to aicAlphaImage6) while the array counts
        // from 0.
        aicAlphaImage[i] = adli(new ResimDugmesi(this), QStringLiteral("aicAlphaImage%1").arg(i + 1));
        aicAlphaImage[i]->setPicture(banknot(kDegerler[i]));
        aicAlphaImage[i]->setHoverEffect(15);
        aicAlphaImage[i]->setFixedSize(96, 40);
        paralar->addWidget(aicAlphaImage[i], i / 3, i % 3);
    }
    k->addLayout(paralar);

    auto *sonuc = new QGridLayout;
    QFont buyuk = font();
    buyuk.setPointSize(16);
    buyuk.setBold(true);
    Label2 = etiket(QStringLiteral("Label2"), QStringLiteral("0,00"));
    Label6 = etiket(QStringLiteral("Label6"), QStringLiteral("0,00"));
    for (QLabel *l : {Label2, Label6}) {
        l->setFont(buyuk);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Shape4 is only sized and set to fill its background here; nothing in this file gives it a
    // colour.
    Shape4 = adli(new QFrame(this), QStringLiteral("Shape4"));
    Shape4->setFixedSize(14, 30);
    Shape4->setAutoFillBackground(true);
    sonuc->addWidget(Shape4, 0, 0);
    sonuc->addWidget(etiket(QStringLiteral("Label16"), QStringLiteral("Toplam:")), 0, 1);
    sonuc->addWidget(Label2, 0, 2);
    sonuc->addWidget(etiket(QStringLiteral("Label17"), QStringLiteral("Para Üstü:")), 1, 1);
    sonuc->addWidget(Label6, 1, 2);
    k->addLayout(sonuc);

    auto *dugmeler = new QHBoxLayout;
    satisonayla = dugme(QStringLiteral("satisonayla"), QStringLiteral("SATIŞI ONAYLA -F4-"));
    vazgec = dugme(QStringLiteral("vazgec"), QStringLiteral("VAZGEÇ -ESC-"));
    dugmeler->addWidget(satisonayla);
    dugmeler->addWidget(vazgec);
    k->addLayout(dugmeler);
    // -6000 twips is -400 pixels, the same value m_x starts with, so the first slide in begins
    // where the panel already sits.
    move(-6000 / kTwip, 0);
    hide();

    Timer1 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer1"));
    // At one step of 500 twips per tick, a slide in from -6000 stops after 13 ticks: -6000 + 13 ×
    // 500 = 500, the first value at or past 200.
    Timer1->setInterval(1);
    Timer2 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    connect(Timer1, &platform::Zamanlayici::timeout, this, &OdemePaneli::slaytIceri);
    connect(Timer2, &platform::Zamanlayici::timeout, this, &OdemePaneli::slaytDisari);
    // Every change to the money handed over recomputes the change, whether the cashier typed it or
    // a banknote added it.
    connect(paratxt, &QLineEdit::textChanged, this, &OdemePaneli::paraUstu);
    connect(jcbutton8, &QPushButton::clicked, this, [this] {
        platform::box(this, QStringLiteral("PARA ÜSTÜ HESAPLAMASINDA KULLANABİLİRSİNİZ. ZORUNLULUĞU YOKTUR."),
                      QStringLiteral("BİLGİ"), platform::Icon::Information);
        // After the box closes, satisonayla becomes the window's default button, but only when the
        // window is a Pencere.
        if (auto *pencere = qobject_cast<Pencere *>(window()))
            pencere->setDefaultButton(satisonayla);
    });
    // The receipt number can be typed only while "Fiş Bastır" is ticked.
    connect(DokumAl, &QCheckBox::toggled, fisnotxt, &QWidget::setEnabled);
    // The value is copied into each lambda, so every picture adds its own amount however the loop
    // index moves on.
    for (int i = 0; i < 6; ++i) {
        const int deger = kDegerler[i];
        connect(aicAlphaImage[i], &ResimDugmesi::clicked, this, [this, deger] { banknotEkle(deger); });
    }
    // 5955 x 6495 twips, or what its controls need: "Fiş Bastır", which alone decides whether a
    // receipt prints, is never squeezed until it cannot be read.
    resize(QSize(5955 / kTwip, 6495 / kTwip).expandedTo(minimumSizeHint()));
}

// Card is checked first, then cash, and anything else counts as split.
satis::OdemeTuru OdemePaneli::tur() const
{
    return kkart->isChecked()   ? satis::OdemeTuru::Kart
           : nakit->isChecked() ? satis::OdemeTuru::Nakit
                                : satis::OdemeTuru::Parcali;
}

// The boxes are handed over as raw text; SatisOturumu::satisiKaydet parses and checks them through
// odemeDenetimi against the basket's total.
satis::OdemeGirisi OdemePaneli::odemeGirisi() const
{
    satis::OdemeGirisi g;
    g.tur = tur();
    g.kart = karttxt->text();
    g.nakit = nakittxt->text();
    g.iskonto = iskontotxtt->text();
    g.fisno = fisnotxt->text();
    return g;
}

// With parcali chosen nothing is written, so the split amounts the cashier typed survive. Example:
// a total of "12,50" with cash chosen gives nakittxt "12,50", karttxt "0" and iskontotxtt "0".
void OdemePaneli::kutulariDoldur(const QString &toplam)
{
    if (kkart->isChecked()) {
        karttxt->setText(toplam);
        nakittxt->setText(QStringLiteral("0"));
        iskontotxtt->setText(QStringLiteral("0"));
    } else if (nakit->isChecked()) {
        nakittxt->setText(toplam);
        karttxt->setText(QStringLiteral("0"));
        iskontotxtt->setText(QStringLiteral("0"));
    }
}

// The explicit paraUstu also updates the change when paratxt already held "0" but the total has
// changed since.
void OdemePaneli::sifirla()
{
    for (MetinKutusu *m : {paratxt, karttxt, nakittxt, iskontotxtt})
        m->setText(QStringLiteral("0"));
    paraUstu();
}

// A lone "," is left as it is while the cashier starts a decimal, and an empty box shows "0,00".
// Otherwise the money and Label2's total are parsed, and Label6 shows their difference when it can
// be formed; if it cannot, Label6 keeps its previous text. Example: "50" handed over against
// "37,50" gives a change of 12,50.
void OdemePaneli::paraUstu()
{
    const QString t = paratxt->text();
    if (t == QLatin1String(","))
        return;
    if (t.isEmpty()) {
        Label6->setText(QStringLiteral("0,00"));
        return;
    }
    const std::optional<Decimal> para = Decimal::parse(t);
    const std::optional<Decimal> toplam = Decimal::parse(Label2->text());
    if (const std::optional<Decimal> ustu = para - toplam)
        Label6->setText(ustu->toMoneyText());
}

// An empty box counts as "0" first, so notes add up from nothing: empty, then 20, gives "20", then
// 50 gives "70". If the sum cannot be formed, the text stays as it was, but the click sound still
// plays.
void OdemePaneli::banknotEkle(int deger)
{
    if (paratxt->text().isEmpty())
        paratxt->setText(QStringLiteral("0"));
    if (const std::optional<Decimal> para = Decimal::parse(paratxt->text()) + Decimal::fromInt(deger))
        paratxt->setText(para->toPlainText());
    SesCal(QStringLiteral("tus.ses"));
}

// A slide out in progress is stopped first, so the two timers never pull m_x in opposite
// directions. The panel is shown and raised before it starts moving.
void OdemePaneli::iceriKaydir()
{
    Timer2->stop();
    show();
    raise();
    Timer1->start();
}

void OdemePaneli::disariKaydir()
{
    Timer1->stop();
    Timer2->start();
}

// The edge is not clamped on the way in: from -6000 it stops at 500, not at 200. Every step emits
// konumDegisti, so the till can move the panel.
void OdemePaneli::slaytIceri()
{
    m_x += 500;
    if (m_x >= 200)
        Timer1->stop();
    Q_EMIT konumDegisti();
}

// Once the edge reaches -5955 or less, it is clamped to -6000 and the panel hides, so the next
// slide in starts from the constructor's place. From 500, that takes 13 ticks: 500 - 13 × 500 =
// -6000.
void OdemePaneli::slaytDisari()
{
    Timer1->stop();
    m_x -= 500;
    if (m_x <= -5955) {
        m_x = -6000;
        Timer2->stop();
        hide();
    }
    Q_EMIT konumDegisti();
}

void OdemePaneli::kutulariAc(bool acik)
{
    for (MetinKutusu *m : {karttxt, nakittxt, iskontotxtt})
        m->setEnabled(acik);
}

// FisNo takes the focus only while DokumAl is ticked, because fisnotxt is disabled otherwise. Yok,
// or the FisNo case without the tick, leaves the focus where it is.
void OdemePaneli::kutuyaOdaklan(satis::OdemeKutusu kutu)
{
    QWidget *odak = nullptr;
    switch (kutu) {
    case satis::OdemeKutusu::Nakit:
        odak = nakittxt;
        break;
    case satis::OdemeKutusu::Kart:
        odak = karttxt;
        break;
    case satis::OdemeKutusu::Iskonto:
        odak = iskontotxtt;
        break;
    case satis::OdemeKutusu::FisNo:
        // The receipt number can be typed only while "Fiş Bastır" is ticked.
        odak = DokumAl->isChecked() ? fisnotxt : nullptr;
        break;
    case satis::OdemeKutusu::Yok:
        break;
    }
    if (odak)
        odak->setFocus();
}
