// The product card window's bottom bar: the search box with its options and filters, the command
// buttons with their function keys, the totals with the legend, and the label and import buttons.

#include "common/renksayisi.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/urungruplarfrm.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "products/urunsimgeleri.h"
#include "ui/renk.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The focus colour of the boxes: light yellow (8454143).
const QColor OdakRengi = vbRengi(qint64(8454143));

// The captions and figures of the totals: white, Tahoma 11.25.
QLabel *toplamEtiketi(const QString &metin, QWidget *ust)
{
    QLabel *e = beyazEtiket(metin, ust);
    QFont f = e->font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPointSizeF(11.25);
    e->setFont(f);
    return e;
}

} // namespace

// Order matters here: the three builders create every control before the layout functions place
// them, and the connections come last because they use all of them. The bottom row gives its spare
// width 3:2:2 to the command grid, the totals and the label buttons, with 16 pixel gaps between
// them.
void urunler::buildBottomBar()
{
    // Picture1 must exist first, because every control below is created with it as its parent;
    // auto-fill makes the frame paint its own palette background behind them.
    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    aramaKutulariniKur();
    komutDugmeleriniKur();
    toplamlariKur();

    QLayout *ust = aramaDuzeni();
    auto *alt = new QHBoxLayout;
    alt->addLayout(komutDuzeni(), 3);
    alt->addSpacing(16);
    alt->addLayout(toplamDuzeni(), 2);
    alt->addSpacing(16);
    alt->addLayout(etiketDuzeni(), 2);

    // Giving Picture1 to the layout installs it on the frame, and the two rows added to it are
    // taken over by it.
    auto *cubuk = new QVBoxLayout(Picture1);
    cubuk->addLayout(ust);
    cubuk->addLayout(alt);

    aramalariBagla();
    komutlariBagla();
}

void urunler::aramaKutulariniKur()
{
    urunbul = adli(new MetinKutusu(Picture1), QStringLiteral("urunbul"));
    urunbul->setMaxTypedLength(18);
    urunbul->setCentered(true);
    urunbul->setFocusColor(OdakRengi);
    urunbul->setMinimumWidth(190);
    // The search button has no caption, only the picture and the tooltip.
    urunsec = pencereDugmesi("urunsec", QString(), Picture1, 34);
    urunsec->setPicture(urunsimgeleri::ara());
    urunsec->setToolTip(QStringLiteral("ARA BUL LİSTELE"));
    urunsec->setFixedWidth(44);

    // No button group is made: radio buttons that share a parent are exclusive by default in Qt,
    // so ticking one of the three unticks the others. Barkod is the one ticked at start.
    barkoduruncinsi = adli(new QRadioButton(QStringLiteral("Barkod+Ürün Cinsi"), Picture1),
                           QStringLiteral("barkoduruncinsi"));
    barkoduruncinsi->setToolTip(QStringLiteral("Barkod numarası ve ürün cinsine göre ara"));
    barkod = adli(new QRadioButton(QStringLiteral("Barkod Numarası"), Picture1), QStringLiteral("barkod"));
    barkod->setToolTip(QStringLiteral("Barkod numarasına göre ara"));
    uruncinsi = adli(new QRadioButton(QStringLiteral("Ürün Cinsi"), Picture1), QStringLiteral("uruncinsi"));
    uruncinsi->setToolTip(QStringLiteral("Ürün cinsine göre ara"));
    barkod->setChecked(true);

    // The group box is not filled here.
    gruparacmb = adli(new QComboBox(Picture1), QStringLiteral("gruparacmb"));
    gruparacmb->setMinimumWidth(160);
    Button5 = pencereDugmesi("Button5", QString(), Picture1, 34);
    Button5->setPicture(urunsimgeleri::arti());
    Button5->setToolTip(QStringLiteral("ÜRÜN GURUBU EKLE"));
    Button5->setFixedWidth(40);
    depomagazalistcmb = adli(new QComboBox(Picture1), QStringLiteral("depomagazalistcmb"));
    // The stock places are listed, then index -1 leaves none shown as chosen. Because the box is
    // connected through activated, which fires only on a user's choice, this fill lists nothing.
    depomagazalistcmb->addItems(urun::stokYerleri());
    depomagazalistcmb->setCurrentIndex(-1);
    depomagazalistcmb->setMinimumWidth(110);
}

void urunler::komutDugmeleriniKur()
{
    jcbutton1 = pencereDugmesi("jcbutton1", QStringLiteral("&Ekle -F2-"), Picture1, 34);
    jcbutton2 = pencereDugmesi("jcbutton2", QStringLiteral("Dü&zenle -F3-"), Picture1, 34);
    jcbutton3 = pencereDugmesi("jcbutton3", QStringLiteral("&Sil -F4-"), Picture1, 34);
    jcbutton3->setToolTip(QStringLiteral("İşaretli ürünleri siler"));
    jcbutton5 = pencereDugmesi("jcbutton5", QStringLiteral("&Yazdır -F5-"), Picture1, 34);
    jcbutton5->setToolTip(QStringLiteral("İşaretli ürünlerin dökümünü verir"));
    Button10 = pencereDugmesi("Button10", QStringLiteral("Etiket &Bastır -F6-"), Picture1, 34);
    jcbutton4 = pencereDugmesi("jcbutton4", QStringLiteral("&Tümünü Sil -F7-"), Picture1, 34);
    tumunusecbtn = pencereDugmesi("tumunusecbtn", QStringLiteral("Tümünü &Seç -F11-"), Picture1, 34);
    tumunubirakbtn = pencereDugmesi("tumunubirakbtn", QStringLiteral("Tü&münü Bırak -F12-"), Picture1, 34);
    Button2 = pencereDugmesi("Button2", QStringLiteral("Ka&pat -Esc-"), Picture1, 34);
    Button6 = pencereDugmesi("Button6", QStringLiteral("Yerli Etiket Bastır"), Picture1, 34);
    Button7 = pencereDugmesi("Button7", QStringLiteral("Yerli Etiket &Tasarımı Yap"), Picture1, 34);
    Button7->setToolTip(QStringLiteral("Etiket tasarımını yap"));
    Button8 = pencereDugmesi("Button8", QStringLiteral("Excel'den Stok Aktar"), Picture1, 34);
    Button8->setToolTip(QStringLiteral("Excel dosyasından stok bilgierinizi aktarabilirsiniz"));
    Button11 = pencereDugmesi("Button11", QStringLiteral("Normal  Etiket &Tasarımı Yap"), Picture1, 34);
    Button11->setToolTip(QStringLiteral("Etiket tasarımını yap"));
}

void urunler::toplamlariKur()
{
    // Each figure starts as "00" in the totals font and takes its member's name as its object
    // name, for example "csayi".
    const auto deger = [this](const char *ad) {
        auto *e = toplamEtiketi(QStringLiteral("00"), Picture1);
        e->setObjectName(QString::fromLatin1(ad));
        return e;
    };
    aft = deger("aft");
    sft = deger("sft");
    saft = deger("saft");
    ssft = deger("ssft");
    csayi = deger("csayi");
    Label14 = deger("Label14");
    Image6 = adli(new QLabel(Picture1), QStringLiteral("Image6"));
    // The legend icons come from the same static functions the model uses for the row icons in
    // column 0, so the legend matches the list: green for in stock, red for critical.
    Image6->setPixmap(UrunlerModeli::stoktaSimgesi().pixmap(24, 24));
    Image5 = adli(new QLabel(Picture1), QStringLiteral("Image5"));
    Image5->setPixmap(UrunlerModeli::kritikSimgesi().pixmap(24, 24));
}

QLayout *urunler::aramaDuzeni()
{
    // Top row: the search and the filters.
    auto *ust = new QHBoxLayout;
    ust->addWidget(urunbul);
    ust->addWidget(urunsec);
    ust->addSpacing(12);
    ust->addWidget(barkod);
    ust->addWidget(uruncinsi);
    ust->addWidget(barkoduruncinsi);
    ust->addSpacing(12);
    // The "Grup:" and "Stok Yeri:" captions are made here, parented to Picture1, and no member
    // holds them.
    ust->addWidget(beyazEtiket(QStringLiteral("Grup:"), Picture1));
    ust->addWidget(gruparacmb);
    ust->addWidget(Button5);
    ust->addSpacing(12);
    ust->addWidget(beyazEtiket(QStringLiteral("Stok Yeri:"), Picture1));
    ust->addWidget(depomagazalistcmb);
    // The stretch takes the spare width, so the row packs to the left.
    ust->addStretch(1);
    return ust;
}

QLayout *urunler::komutDuzeni()
{
    // The nine commands fill a 3 by 3 grid row by row: entry i goes to row i / 3 and column i % 3.
    // For example, Button10 at index 4 lands in row 1, column 1, and Button2 at index 8 lands in
    // row 2, column 2. The loop bound of 9 must match the array.
    auto *komutlar = new QGridLayout;
    const Dugme *sira[] = {jcbutton1, jcbutton2,    jcbutton3,      jcbutton5, Button10,
                           jcbutton4, tumunusecbtn, tumunubirakbtn, Button2};
    for (int i = 0; i < 9; ++i)
        komutlar->addWidget(const_cast<Dugme *>(sira[i]), i / 3, i % 3);
    return komutlar;
}

QLayout *urunler::toplamDuzeni()
{
    auto *duzen = new QGridLayout;
    const QList<QPair<QString, QLabel *>> toplamSatirlari = {
        {QStringLiteral("Alış Fiyat Toplamı:"), aft},
        {QStringLiteral("Satış Fiyat Toplamı:"), sft},
        {QStringLiteral("Stok Alış Fiyat Toplamı:"), saft},
        {QStringLiteral("Stok Satış Fiyat Toplamı:"), ssft},
        {QStringLiteral("Ürün Sayısı:"), csayi},
        {QStringLiteral("İşaretli:"), Label14}};
    int satir = 0;
    // Row numbers follow the list order. "Ürün Sayısı:" is the fifth pair, so it lands in row 4;
    // "İşaretli:" lands in row 5.
    for (const auto &[yazi, etiket] : toplamSatirlari) {
        duzen->addWidget(toplamEtiketi(yazi, Picture1), satir, 0, Qt::AlignRight);
        duzen->addWidget(etiket, satir, 1, Qt::AlignRight);
        ++satir;
    }
    // The legend takes columns 2 and 3 of rows 4 and 5, beside the product count and the ticked
    // count.
    duzen->addWidget(Image6, 4, 2);
    duzen->addWidget(beyazEtiket(QStringLiteral("Stokta var."), Picture1), 4, 3);
    duzen->addWidget(Image5, 5, 2);
    duzen->addWidget(beyazEtiket(QStringLiteral("Stokta azaldı."), Picture1), 5, 3);
    duzen->setColumnMinimumWidth(1, 110);
    return duzen;
}

// A 2 by 2 grid: the "Yerli" print and design buttons are in column 0; the Excel import and the
// normal label design are in column 1.
QLayout *urunler::etiketDuzeni()
{
    auto *sag = new QGridLayout;
    sag->addWidget(Button6, 0, 0);
    sag->addWidget(Button7, 1, 0);
    sag->addWidget(Button8, 0, 1);
    sag->addWidget(Button11, 1, 1);
    return sag;
}

void urunler::aramalariBagla()
{
    // Their captions take the text colour of the bar they stand on; a style sheet colour would
    // also paint the selected option's dot, white in a white circle.
    for (QRadioButton *r : {barkoduruncinsi, barkod, uruncinsi}) {
        // Without focus, the options never take the cursor away from the search box. A click also
        // hands focus back to urunbul, so typing goes on at once.
        r->setFocusPolicy(Qt::NoFocus);
        connect(r, &QRadioButton::clicked, this, [this] { urunbul->setFocus(); });
    }
    connect(urunsec, &QPushButton::clicked, this, &urunler::urunsec_Click);
    // activated fires even when the same item is picked again, so choosing the current group again
    // lists it afresh.
    connect(gruparacmb, &QComboBox::activated, this, [this] { GrupUrunAra(); });
    connect(depomagazalistcmb, &QComboBox::activated, this, [this] { DepoMagazaUrunAra(); });
    // A new groups window is made on the stack at each click and destroyed when the lambda
    // returns.
    connect(Button5, &QPushButton::clicked, this, [this] {
        urungruplarfrm gruplar(this);
        modalAc(&gruplar);
    });
}

void urunler::komutlariBagla()
{
    // Binds the eight function keys named in the captions (F2 to F7, F11 and F12) to their
    // buttons. Esc is not in this table.
    for (const auto &[tus, dugme] :
         std::initializer_list<std::pair<int, QAbstractButton *>>{{Qt::Key_F2, jcbutton1},
                                                                  {Qt::Key_F3, jcbutton2},
                                                                  {Qt::Key_F4, jcbutton3},
                                                                  {Qt::Key_F5, jcbutton5},
                                                                  {Qt::Key_F6, Button10},
                                                                  {Qt::Key_F7, jcbutton4},
                                                                  {Qt::Key_F11, tumunusecbtn},
                                                                  {Qt::Key_F12, tumunubirakbtn}})
        tusaBagla(tus, dugme);
    connect(jcbutton1, &QPushButton::clicked, this, &urunler::jcbutton1_Click);
    // Edit has no handler of its own; it calls KaydiBul directly.
    connect(jcbutton2, &QPushButton::clicked, this, &urunler::KaydiBul);
    connect(jcbutton3, &QPushButton::clicked, this, &urunler::jcbutton3_Click);
    connect(jcbutton4, &QPushButton::clicked, this, &urunler::jcbutton4_Click);
    connect(jcbutton5, &QPushButton::clicked, this, &urunler::jcbutton5_Click);
    connect(Button10, &QPushButton::clicked, this, &urunler::Button10_Click);
    // Select all and clear all go through the model's tumunuIsaretle, which sets one flag and
    // empties one set instead of visiting each row. m_model must already be set when these are
    // clicked.
    connect(tumunusecbtn, &QPushButton::clicked, this, [this] { m_model->tumunuIsaretle(true); });
    connect(tumunubirakbtn, &QPushButton::clicked, this, [this] { m_model->tumunuIsaretle(false); });
    connect(Button2, &QPushButton::clicked, this, &urunler::Button2_Click);
    connect(Button6, &QPushButton::clicked, this, &urunler::Button6_Click);
    // Both design buttons open the same designer and differ only in the template file name they
    // pass.
    connect(Button7, &QPushButton::clicked, this,
            [this] { tasarimciyiAc(QStringLiteral("yerlietiket.fr3")); });
    connect(Button11, &QPushButton::clicked, this, [this] { tasarimciyiAc(QStringLiteral("etiket.fr3")); });
    // The list is not read again when the import closes: imported products show at the next search.
    connect(Button8, &QPushButton::clicked, this, [this] {
        // Like the groups window, the import window lives on the stack only for the length of the
        // click.
        exceldenstokaktarfrm aktarim(this);
        modalAc(&aktarim);
    });
}
