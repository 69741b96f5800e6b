/*
 * Builds the shelf-label form: two labels the opener fills, two price boxes, a date and a place of
 * production. Bastır hands these values and the firm name to urunkarti::rafEtiketiniHazirla on the
 * program's report module and opens its preview. Both price boxes are guarded with urunKoduylaKoru
 * through the opener's connection function, which the constructor moves into a closure.
 */
#include "products/etiketbastirfrm.h"

#include "platform/platform.h"
#include "products/urunciktilari.h"
#include "products/urunislemleri.h"
#include "products/urunkodukorumasi.h"
#include "report/raporcikti.h"
#include "ui/renk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

etiketbastirfrm::etiketbastirfrm(Baglanti baglanti, QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("etiketbastirfrm"));
    setWindowTitle(QStringLiteral("ETİKET BASTIR"));
    setKeyPreview(false);

    const QColor odak = vbRengi(qint64(8454143));
    const auto yazi = [](const QString &aile, double punto, bool kalin = false) {
        QFont f(aile);
        f.setPointSizeF(punto);
        f.setBold(kalin);
        return f;
    };
    auto *cerceve = new QGroupBox(QStringLiteral("Etiket Bilgileri"), this);
    urun_barkodu = adli(new QLabel(QStringLiteral("Ürün Barkodu"), cerceve), QStringLiteral("urun_barkodu"));
    urun_barkodu->setFont(yazi(QStringLiteral("Agency FB"), 20.25));
    urun_cinsi = adli(new QLabel(QStringLiteral("Ürün Cinsi"), cerceve), QStringLiteral("urun_cinsi"));
    urun_cinsi->setFont(yazi(QStringLiteral("Tahoma"), 14.25));
    // Every text box is centred, selects its text on focus, takes the shared focus colour and is
    // limited to the given number of typed characters.
    const auto kutu = [&](const char *ad, const QString &metin, int uzunluk) {
        auto *k = adli(new MetinKutusu(cerceve), QString::fromLatin1(ad));
        k->setText(metin);
        k->setCentered(true);
        k->setSelectOnFocus(true);
        k->setFocusColor(odak);
        k->setMaxTypedLength(uzunluk);
        return k;
    };
    satistxt = kutu("satistxt", QStringLiteral("0,00"), 7);
    birimtxt = kutu("birimtxt", QStringLiteral("0,00"), 7);
    // A barcode scanned into a price is refused, never cut to a price nor printed by its Enter.
    const auto vb = [baglanti = std::move(baglanti)] { return &baglanti(); };
    // Each price box is guarded with its caption, the same seven-character limit as its typed
    // length, the text "ETİKET BASILMADI" and the button caption "Bastır"; both calls use the vb
    // closure that reaches the connection.
    for (const auto &[k, ad] : {std::pair{satistxt, QStringLiteral("SATIŞ FİYATI")},
                                std::pair{birimtxt, QStringLiteral("BİRİM FİYATI")}})
        urunKoduylaKoru(k, {ad, 7, true, QStringLiteral("ETİKET BASILMADI"), {}}, QStringLiteral("Bastır"),
                        vb);
    // Prices accept only digits and a single comma, matching the "0,00" starting text.
    for (MetinKutusu *k : {satistxt, birimtxt}) {
        k->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
        k->setFont(yazi(QStringLiteral("Agency FB"), 21.75));
    }
    uretimyeritxt = kutu("uretimyeritxt", QStringLiteral("TÜRKİYE"), 100);
    uretimyeritxt->setFont(yazi(QStringLiteral("Tahoma"), 21.75));
    DTPicker1 = adli(new QDateEdit(cerceve), QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DTPicker1->setCalendarPopup(true);
    // The price-change date starts at today as platform::now reports it.
    DTPicker1->setDate(platform::now().date());

    auto *izgara = new QGridLayout(cerceve);
    const QList<QPair<QString, QWidget *>> satirlar{
        {QStringLiteral("Ürün Barkod:"), urun_barkodu}, {QStringLiteral("Ürün Cinsi:"), urun_cinsi},
        {QStringLiteral("Satış Fiyatı:"), satistxt},    {QStringLiteral("Birim Fiyatı:"), birimtxt},
        {QStringLiteral("Fiyat Değ.Tar:"), DTPicker1},  {QStringLiteral("Üretim Yeri:"), uretimyeritxt}};
    int satir = 0;
    // Each caption goes in column 0 and its control in column 1, one row each, in the order of
    // satirlar.
    for (const auto &[baslik, kontrol] : satirlar) {
        izgara->addWidget(new QLabel(baslik, cerceve), satir, 0);
        izgara->addWidget(kontrol, satir++, 1);
    }
    Button1 = adli(new Dugme(QStringLiteral("Bastır"), this), QStringLiteral("Button1"));
    Button2 = adli(new Dugme(QStringLiteral("Ka&pat -Esc-"), this), QStringLiteral("Button2"));
    for (Dugme *d : {Button1, Button2}) {
        // With auto-default off, a focused button does not become the default; Button1 is made the
        // default below.
        d->setAutoDefault(false);
        d->setMinimumHeight(36);
    }
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);
    duzen->addLayout(dugmeler);

    setDefaultButton(Button1);
    setCancelButton(Button2);
    connect(Button1, &QPushButton::clicked, this, &etiketbastirfrm::Button1_Click);
    // Kapat only rejects the dialog; nothing is printed.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    sabitCerceve(QSize(520, 0));
}

// Reads the controls at click time, so each press prepares the label afresh from what is shown.
// The prices go as the typed text, not as numbers, and the prepared report is previewed with this
// window as parent.
void etiketbastirfrm::Button1_Click()
{
    Fr_raport_module &m = Fr_raport_module::program();
    urunkarti::rafEtiketiniHazirla(m,
                                   {urun_barkodu->text(), urun_cinsi->text(), satistxt->text(),
                                    birimtxt->text(), DTPicker1->date(), uretimyeritxt->text()},
                                   m_firmaAdi);
    m.RaporuOnizle(this);
}
