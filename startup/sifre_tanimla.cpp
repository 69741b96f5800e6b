/*
 * A window that changes the common till password through three masked boxes that accept digits and
 * one comma. The constructor lays out the labels, boxes and buttons, connects to the database and
 * applies the interface colour before focusing the old-password box. ONAYLA runs SistemeGir, which
 * checks the input with kasaparolasi::DegistirmeDenetimi, asks for confirmation, stores the digest
 * with ParolayiDegistir and then accepts. A refused check, a "no" or a failed write leaves the
 * window open.
 */
#include "startup/sifre_tanimla.h"

#include "access/arayuzrengi.h"
#include "access/uyarigoster.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/kasaparolasi.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

MetinKutusu *sifreKutusu(const QString &ad, qint64 odakRengi, QWidget *parent)
{
    auto *kutu = adli(new MetinKutusu(parent), ad);
    kutu->setCentered(true);
    kutu->setPasswordChar(QLatin1Char('*'));
    // Twenty typed characters at most, against the six-character minimum of the change checks.
    kutu->setMaxTypedLength(20);
    kutu->setFocusColor(vbRengi(odakRengi));
    // The filter makes the boxes take only what sayisalSifreMi can accept, so the later check
    // refuses only an entry without digits.
    kutu->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(14.25);
    kutu->setFont(yazi);
    return kutu;
}

QLabel *etiket(const QString &ad, const QString &yazi, QWidget *parent)
{
    auto *l = adli(new QLabel(yazi, parent), ad);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

sifre_tanimla::sifre_tanimla(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("sifre_tanimla"));
    setWindowTitle(QStringLiteral("Şifre Tanımlama"));

    Label14 = etiket(QStringLiteral("Label14"), QStringLiteral("ŞİFRE TANIMLA"), this);
    QFont baslik(QStringLiteral("Tahoma"));
    baslik.setPointSize(18);
    baslik.setBold(true);
    Label14->setFont(baslik);
    QPalette beyaz = Label14->palette();
    beyaz.setColor(QPalette::WindowText, Qt::white);
    Label14->setPalette(beyaz);

    Label1 = etiket(QStringLiteral("Label1"), QStringLiteral("ESKİ ŞİFRE"), this);
    // The old-password box gets a different focus colour from the two new-password boxes.
    passtxt = sifreKutusu(QStringLiteral("passtxt"), 8454016, this);
    Label2 = etiket(QStringLiteral("Label2"), QStringLiteral("YENİ ŞİFRE"), this);
    yeni1 = sifreKutusu(QStringLiteral("yeni1"), 65535, this);
    Label3 = etiket(QStringLiteral("Label3"), QStringLiteral("YENİ ŞİFRE TEKRAR"), this);
    yeni2 = sifreKutusu(QStringLiteral("yeni2"), 65535, this);

    Button1 = adli(new Dugme(QStringLiteral("&ONAYLA"), this), QStringLiteral("Button1"));
    Button2 = adli(new Dugme(QStringLiteral("&VAZGEÇ -ESC-"), this), QStringLiteral("Button2"));

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label14);
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, passtxt, Label2, yeni1, Label3, yeni2})
        duzen->addWidget(w);
    duzen->addLayout(dugmeler);

    // Enter runs SistemeGir through Button1, and Escape rejects the window through Button2.
    setDefaultButton(Button1);
    setCancelButton(Button2);
    connect(Button1, &QAbstractButton::clicked, this, &sifre_tanimla::SistemeGir);
    connect(Button2, &QAbstractButton::clicked, this, &QDialog::reject);

    // 3945 x 4215 twips.
    sabitCerceve(QSize(263, 281));

    // The connection must exist before RenkOku, which reads the interface colour through it.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    RenkOku();
    passtxt->setFocus();
}

sifre_tanimla::~sifre_tanimla() = default;

void sifre_tanimla::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this});
}

void sifre_tanimla::SistemeGir()
{
    const QString yeni = yeni1->text();
    if (const Denetim red =
            kasaparolasi::DegistirmeDenetimi(*VeriBaglanti1, passtxt->text(), yeni, yeni2->text())) {
        uyariGoster(this, *red);
        return;
    }
    // Confirmation is asked only after every check has passed, so a refused entry never reaches
    // the question.
    if (!platform::ask(this, QStringLiteral("YENİ ŞİFRE ONAYLANSIN MI?")))
        return;
    QString neden;
    QString uyari;
    if (!kasaparolasi::ParolayiDegistir(*VeriBaglanti1, yeni, &neden, &uyari)) {
        kayitHatasiGoster(this, neden);
        return;
    }
    platform::box(this, QStringLiteral("ŞİFRENİZ DEĞİŞTİRİLDİ"), QStringLiteral("BİLGİ"),
                  platform::Icon::Information);
    // uyari carries ParolayiDegistir's note that the default could not be removed from
    // velostra.ini, shown after the success box.
    sonrakiUyariyiGoster(this, uyari);
    // accept is reached only after a stored change.
    accept();
}
