/*
 * Shows the stored product groups and lets the user add or delete one, all through the one
 * program-database connection opened in the constructor. The constructor builds the widgets,
 * connects, then fills the list, so the connection exists before the first read. Adding checks the
 * typed name with urunkarti::grupEklemeHatasi, asks, and stores it. Deleting counts the products
 * carrying the selected name, asks with that count, and removes the row by its key. After each add
 * or delete, GrupListYukle rebuilds the list from the table.
 */
#include "products/urungruplarfrm.h"

#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunislemleri.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString Uyari = QStringLiteral("UYARI");
const QString Soru = QStringLiteral("SORU");
} // namespace

urungruplarfrm::urungruplarfrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("urungruplarfrm"));
    setWindowTitle(QStringLiteral("KAYITLI ÜRÜN GRUPLARI"));
    setKeyPreview(false);

    Label16 = adli(new QLabel(QStringLiteral("KAYITLI ÜRÜN GRUPLARI"), this), QStringLiteral("Label16"));
    Label16->setStyleSheet(
        QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold; padding: 4px;"));
    ListView1 = adli(new ListeGorunumu(this), QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("ÜRÜN GRUP ADI")});
    grupekletxt = adli(new MetinKutusu(this), QStringLiteral("grupekletxt"));
    grupekletxt->setCentered(true);
    grupekletxt->setFocusColor(QColor(255, 255, 0));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSize(12);
    yazi.setBold(true);
    grupekletxt->setFont(yazi);
    Button10 = adli(new Dugme(QStringLiteral("&Ekle"), this), QStringLiteral("Button10"));
    Button11 = adli(new Dugme(QStringLiteral("&Sil"), this), QStringLiteral("Button11"));
    Button12 = adli(new Dugme(QStringLiteral("Kapat -Esc-"), this), QStringLiteral("Button12"));
    // With autoDefault off, a focused button does not take Enter over from the default button set
    // below, so Enter still means "Ekle".
    for (Dugme *d : {Button10, Button11, Button12})
        d->setAutoDefault(false);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label16);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(new QLabel(QStringLiteral("ÜRÜN GRUP ADI"), this));
    duzen->addWidget(grupekletxt);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button10);
    dugmeler->addWidget(Button11);
    dugmeler->addWidget(Button12);
    duzen->addLayout(dugmeler);

    setDefaultButton(Button10);
    setCancelButton(Button12);
    connect(Button10, &QPushButton::clicked, this, &urungruplarfrm::Button10_Click);
    connect(Button11, &QPushButton::clicked, this, &urungruplarfrm::Button11_Click);
    // Closing only rejects the dialog; nothing is handed back to the opener.
    connect(Button12, &QPushButton::clicked, this, &QDialog::reject);

    sabitCerceve(QSize(360, 460));

    // The connection must exist before GrupListYukle below, which reads through it.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    GrupListYukle();
}

urungruplarfrm::~urungruplarfrm() = default;

void urungruplarfrm::GrupListYukle()
{
    // Cleared first so a reload after an add or delete does not repeat rows; when the table cannot
    // be read, the list stays empty.
    ListView1->clear();
    if (const auto gruplar = urunkarti::grupListesi(*VeriBaglanti1)) {
        for (const urunkarti::Grup &g : *gruplar)
            ListView1->addRow({g.ad}, QVariant::fromValue<qlonglong>(g.otokod));
    }
    // The first row is selected so Sil has a target without a click.
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void urungruplarfrm::Button10_Click()
{
    VeriBaglanti &vb = *VeriBaglanti1;
    // A non-empty result (blank name, name already stored, or the table unreadable) stops the add;
    // the text is selected so it can be retyped.
    const QString hata = urunkarti::grupEklemeHatasi(vb, grupekletxt->text());
    if (!hata.isEmpty()) {
        platform::box(this, hata, Uyari, platform::Icon::Critical);
        grupekletxt->setFocus();
        grupekletxt->selectAll();
        return;
    }
    if (platform::ask(this, QStringLiteral("GRUP EKLENSİN Mİ?"), Soru)) {
        // A failed save is reported only while connected.
        if (!urunkarti::grupEkle(vb, grupekletxt->text()) && vb.bagli())
            platform::box(this, QStringLiteral("GRUP KAYDEDİLEMEDİ.\n") + vb.sonHata(), Uyari,
                          platform::Icon::Critical);
    }
    // Reloaded and emptied whether the user answered yes or no.
    GrupListYukle();
    grupekletxt->clear();
    grupekletxt->setFocus();
}

void urungruplarfrm::Button11_Click()
{
    QTreeWidgetItem *secili = ListView1->currentItem();
    if (ListView1->topLevelItemCount() == 0 || !secili) {
        platform::box(this, QStringLiteral("LİSTENİZDE KAYITLI GRUP YOK!"), Uyari, platform::Icon::Critical);
        grupekletxt->setFocus();
        return;
    }
    VeriBaglanti &vb = *VeriBaglanti1;
    // The name counts the products that carry it.
    const QString ad = secili->text(0);
    // The products keep the name they carry; the question says how many there are.
    const int urunSayisi = urunkarti::gruptakiUrunSayisi(vb, ad);
    // Products that could not be counted (the box has said why) are no "none": nothing is asked.
    if (urunSayisi < 0)
        return;
    QString soru = ad + QStringLiteral(" SİLİNSİN Mİ?");
    if (urunSayisi > 0)
        soru = QStringLiteral("BU GRUPTA %1 ÜRÜN KAYITLI; ÜRÜNLER GRUP ADINI TAŞIMAYA DEVAM EDER.\n")
                   .arg(urunSayisi) +
               soru;
    // The default answer is no, so a stray Enter does not delete the group.
    if (!platform::askDefaultNo(this, soru, Soru))
        return;
    if (!urunkarti::grupSil(vb, ListeGorunumu::tag(secili).toLongLong()) && vb.bagli())
        platform::box(this, QStringLiteral("GRUP SİLİNEMEDİ.\n") + vb.sonHata(), Uyari,
                      platform::Icon::Critical);
    // Reloaded even after a failed delete, so the list shows what the table holds.
    GrupListYukle();
}
