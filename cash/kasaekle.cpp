/*
 * The register-name window: the stored register names in a one-column list, a box for a new name,
 * and add, delete and close buttons, coloured from the stored interface colour. Each add or delete
 * is a single kasakayit call. Either attempt reloads the list afterwards, whether it succeeded,
 * failed or was declined, so the list shows what the database holds. The rows carry each
 * register's otokod as their tag, and deletion goes by that rather than by the shown name.
 */
#include "cash/kasaekle.h"

#include "access/arayuzrengi.h"
#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "cash/kasakayit.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KasaEkle::KasaEkle(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("KasaEkle"));
    setWindowTitle(QStringLiteral("KASA EKLE"));

    Frame1 = adli(new QFrame(this), QStringLiteral("Frame1"));
    // Frame1 and Label1 fill their own backgrounds so the colours RenkOku applies to them are
    // painted.
    Frame1->setAutoFillBackground(true);
    Label1 = adli(new QLabel(QStringLiteral("KAYITLI KASALAR"), Frame1), QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    QFont hf = Label1->font();
    hf.setBold(true);
    hf.setPointSize(14);
    Label1->setFont(hf);
    Label1->setAlignment(Qt::AlignCenter);

    ListView1 = adli(new ListeGorunumu(Frame1), QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("KASALAR")});
    ListView1->setColumnKinds({});
    // The list is flat: no expansion decoration, one column of names.
    ListView1->setRootIsDecorated(false);

    kasatxt = adli(new MetinKutusu(Frame1), QStringLiteral("kasatxt"));
    kasatxt->setCentered(true);
    kasatxt->setFocusColor(QColor(128, 255, 128));

    auto dugme = [this](const char *ad, const QString &yazi) { return pencereDugmesi(ad, yazi, Frame1, 36); };
    Button10 = dugme("Button10", QStringLiteral("&Ekle"));
    Button11 = dugme("Button11", QStringLiteral("&Sil"));
    Button12 = dugme("Button12", QStringLiteral("&Kapat -Esc-"));

    auto *ic = new QVBoxLayout(Frame1);
    ic->addWidget(Label1);
    ic->addWidget(ListView1, 1);
    ic->addWidget(new QLabel(QStringLiteral("KASA ADI"), Frame1));
    ic->addWidget(kasatxt);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button10);
    dugmeler->addWidget(Button11);
    dugmeler->addWidget(Button12);
    ic->addLayout(dugmeler);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(Frame1);

    // Enter presses "&Sil", whose question Enter answers No.
    setDefaultButton(Button11);
    setCancelButton(Button12);
    connect(Button10, &QAbstractButton::clicked, this, &KasaEkle::Button10_Click);
    connect(Button11, &QAbstractButton::clicked, this, &KasaEkle::Button11_Click);
    connect(Button12, &QAbstractButton::clicked, this, &QDialog::reject);

    sabitCerceve(QSize(320, 420));

    // The connection must be open before KasaYukle and RenkOku, because both read through it.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    KasaYukle();
    RenkOku();
}

KasaEkle::~KasaEkle() = default;

void KasaEkle::KasaYukle()
{
    ListView1->clear();
    for (const kasakayit::KasaAdi &k : kasakayit::kasalar(*VeriBaglanti1))
        ListView1->addRow({k.kasa_adi}, k.otokod);
    // The first row is selected so "&Sil" has a target without a click; on an empty list nothing
    // is selected and Button11_Click returns.
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void KasaEkle::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this, Label1, Frame1});
}

void KasaEkle::Button10_Click()
{
    // Only an empty box is refused here; kasakayit::kasaEkle refuses an empty name again.
    if (kasatxt->text().isEmpty()) {
        platform::box(this, QStringLiteral("KASA ADI YAZINIZ."), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        kasatxt->setFocus();
        return;
    }
    if (platform::ask(this, QStringLiteral("KASA EKLENSİN Mİ?"))) {
        QString hata;
        if (!kasakayit::kasaEkle(*VeriBaglanti1, kasatxt->text(), &hata))
            kayitHatasiGoster(this, hata);
    }
    // The list is reloaded and the box emptied even when the question is answered No or the add
    // fails.
    KasaYukle();
    kasatxt->clear();
}

void KasaEkle::Button11_Click()
{
    QTreeWidgetItem *secili = ListView1->currentItem();
    if (!secili)
        return;
    // The question names the register by its shown text and defaults to No.
    if (!platform::askDefaultNo(this, secili->text(0) + QStringLiteral(" SİLİNSİN Mİ?")))
        return;
    QString hata;
    // Deletion goes by the row's otokod tag, so two registers with the same name are told apart.
    if (!kasakayit::kasaSil(*VeriBaglanti1, ListeGorunumu::tag(secili).toString(), &hata))
        kayitHatasiGoster(this, hata);
    KasaYukle();
}
