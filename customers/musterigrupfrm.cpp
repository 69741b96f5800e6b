/*
 * Builds the customer group window (a coloured header, a one-column list of group names, a name
 * box and three buttons), opens the program database and fills the list. Ekle refuses an empty
 * name, asks, and stores through GrupEkle. After a Yes or a No it reloads the list and empties the
 * box; a failed store shows the reason and leaves both as they were. Sil deletes the selected row
 * by the key kept as its tag, after a question that defaults to No. Every reload reads all groups
 * again through the single connection VeriBaglanti1.
 */
#include "customers/musterigrupfrm.h"

#include "access/uyarigoster.h"
#include "customers/musteri.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

musterigrupfrm::musterigrupfrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("musterigrupfrm"));
    setWindowTitle(QStringLiteral("GRUP EKLE"));

    Label16 = adli(new QLabel(QStringLiteral("KAYITLI GRUPLAR"), this), QStringLiteral("Label16"));
    Label16->setAlignment(Qt::AlignCenter);
    Label16->setAutoFillBackground(true);
    QPalette bant = Label16->palette();
    bant.setColor(QPalette::Window, vbRengi(0x00DB7C44));
    bant.setColor(QPalette::WindowText, Qt::white);
    Label16->setPalette(bant);
    renkleriSabitle(Label16);
    QFont kalin = Label16->font();
    kalin.setBold(true);
    Label16->setFont(kalin);
    Label16->setMinimumHeight(28);

    ListView1 = adli(new ListeGorunumu(this), QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("GRUP ADI")});

    Label19 = adli(new QLabel(QStringLiteral("GRUP ADI"), this), QStringLiteral("Label19"));
    grup = adli(new MetinKutusu(this), QStringLiteral("grup"));
    grup->setFont(kalin);
    grup->setFocusColor(vbRengi(65280));

    Button10 = adli(new Dugme(QStringLiteral("&Ekle"), this), QStringLiteral("Button10"));
    Button10->setToolTip(QStringLiteral("GRUP EKLE"));
    Button11 = adli(new Dugme(QStringLiteral("&Sil"), this), QStringLiteral("Button11"));
    Button11->setToolTip(QStringLiteral("SEÇİLİ GRUP SİLER"));
    Button12 = adli(new Dugme(QStringLiteral("Kapat -Esc-"), this), QStringLiteral("Button12"));
    Button12->setToolTip(QStringLiteral("KAPAT"));

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button10);
    dugmeler->addWidget(Button11);
    dugmeler->addWidget(Button12);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label16);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Label19);
    duzen->addWidget(grup);
    duzen->addLayout(dugmeler);

    setDefaultButton(Button10);
    setCancelButton(Button12);
    connect(Button10, &QAbstractButton::clicked, this, &musterigrupfrm::Ekle);
    connect(Button11, &QAbstractButton::clicked, this, &musterigrupfrm::Sil);
    connect(Button12, &QAbstractButton::clicked, this, &QDialog::reject);

    sabitCerceve(QSize(330, 380));

    // The connection must exist before CariGrupListYukle runs, since that dereferences
    // VeriBaglanti1; moving the list load above these two lines would read through an empty
    // pointer.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    CariGrupListYukle();
    grup->setFocus();
}

musterigrupfrm::~musterigrupfrm() = default;

void musterigrupfrm::CariGrupListYukle()
{
    ListView1->clear();
    // Each row shows the name and carries g.otokod as its hidden key; Sil reads that key back with
    // ListeGorunumu::tag, so the tag must stay the group's otokod.
    for (const musteriler::Grup &g : musteriler::GruplariOku(*VeriBaglanti1))
        ListView1->addRow({g.ad}, g.otokod);
}

void musterigrupfrm::Ekle()
{
    if (grup->text().isEmpty()) {
        platform::box(this, QStringLiteral("GRUP ADI YAZINIZ."), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        grup->setFocus();
        return;
    }
    // A No skips the store but still falls through to the reload and the clearing below, so the
    // typed name is lost.
    if (platform::ask(this, QStringLiteral("MÜŞTERİ GRUBU EKLENSİN Mİ?"))) {
        QString neden;
        if (!musteriler::GrupEkle(*VeriBaglanti1, grup->text(), &neden)) {
            kayitHatasiGoster(this, neden);
            // Returning here skips the clearing, so the typed name stays for another try.
            return;
        }
    }
    CariGrupListYukle();
    grup->clear();
}

void musterigrupfrm::Sil()
{
    QTreeWidgetItem *secili = ListView1->currentItem();
    // A row can stay current after its selection is cleared; requiring isSelected as well keeps a
    // row that is only current from being deleted.
    if (!secili || !secili->isSelected())
        return;
    if (!platform::askDefaultNo(this, secili->text(0) + QStringLiteral(" SİLİNSİN Mİ?")))
        return;
    QString neden;
    if (!musteriler::GrupSil(*VeriBaglanti1, ListeGorunumu::tag(secili).toLongLong(), &neden))
        kayitHatasiGoster(this, neden);
    // The list is reloaded even after a failed delete, so it shows what the database holds.
    CariGrupListYukle();
}
