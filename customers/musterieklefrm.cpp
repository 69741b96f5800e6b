/*
 * Add and edit window for one customer. The constructor builds the boxes, opens the program
 * database and fills the group combo from GruplariOku. duzenle switches to edit mode by setting
 * the hidden islemid label to "DUZENLE" and remembering the key; without it the window adds.
 * Onayla runs KayitDenetimi first, then cariduzenle or cariekle by islemid. On success it clears
 * the boxes, calls listeYenile if the caller set it and accepts the dialog. OtomatikKod fills the
 * code box from SiradakiKod.
 */
#include "customers/musterieklefrm.h"

#include "access/uyarigoster.h"
#include "customers/musterigrupfrm.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const QColor Sari(255, 255, 0);

// Every one-line box built here selects its text when focused and turns yellow while it has the
// focus.
MetinKutusu *kutu(const QString &ad, QWidget *parent)
{
    auto *k = adli(new MetinKutusu(parent), ad);
    k->setSelectOnFocus(true);
    k->setFocusColor(Sari);
    return k;
}

} // namespace

musterieklefrm::musterieklefrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("musterieklefrm"));
    setWindowTitle(QStringLiteral(" Müşteri Ekle - Düzenle"));

    mkodu = kutu(QStringLiteral("mkodu"), this);
    mkodu->setCentered(true);
    QFont kalin = mkodu->font();
    kalin.setBold(true);
    mkodu->setFont(kalin);
    // Up to 13 typed digits only, which keeps new codes comparable as whole numbers for
    // SiradakiKod.
    mkodu->setMaxTypedLength(13);
    mkodu->setKeyFilter(tusfiltresi::sadeceRakam());
    Button3 = adli(new Dugme(QStringLiteral("Otomatik Kod"), this), QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("Sıradaki kodu otomatik verir"));
    grpkodu = adli(new QComboBox(this), QStringLiteral("grpkodu"));
    grpkodu->setEditable(false);
    Button6 = adli(new Dugme(QStringLiteral("+"), this), QStringLiteral("Button6"));
    Button6->setToolTip(QStringLiteral("Kurye Ekle"));
    aditxt = kutu(QStringLiteral("aditxt"), this);
    evtxt = kutu(QStringLiteral("evtxt"), this);
    istxt = kutu(QStringLiteral("istxt"), this);
    ceptxt = kutu(QStringLiteral("ceptxt"), this);
    ceptxt->setMaxTypedLength(15);
    postatxt = kutu(QStringLiteral("postatxt"), this);
    sirkettxt = kutu(QStringLiteral("sirkettxt"), this);
    vdairetxt = kutu(QStringLiteral("vdairetxt"), this);
    vnotxt = kutu(QStringLiteral("vnotxt"), this);
    adrestxt = adli(new CokSatirliKutu(this), QStringLiteral("adrestxt"));
    adrestxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    adrestxt->setTabChangesFocus(true);
    Button1 = adli(new Dugme(QStringLiteral("&Onayla"), this), QStringLiteral("Button1"));
    Button2 = adli(new Dugme(QStringLiteral("Kapat -ESC-"), this), QStringLiteral("Button2"));
    // The hidden label holds the mode: "KAYIT" for adding, and "DUZENLE" once duzenle has run;
    // Onayla compares its text.
    islemid = adli(new QLabel(QStringLiteral("KAYIT"), this), QStringLiteral("islemid"));
    islemid->hide();

    auto *kod = new QHBoxLayout;
    kod->addWidget(mkodu, 1);
    kod->addWidget(Button3);
    auto *grupSatiri = new QHBoxLayout;
    grupSatiri->addWidget(grpkodu, 1);
    grupSatiri->addWidget(Button6);
    Button6->setFixedWidth(32);

    auto *sol = new QFormLayout;
    sol->setRowWrapPolicy(QFormLayout::WrapAllRows);
    sol->addRow(QStringLiteral("Müşteri Kodu"), kod);
    sol->addRow(QStringLiteral("GRUP KODU"), grupSatiri);
    sol->addRow(QStringLiteral("ADI SOYADI"), aditxt);
    sol->addRow(QStringLiteral("EV TELEFONU"), evtxt);
    sol->addRow(QStringLiteral("İŞ TELEFONU"), istxt);
    sol->addRow(QStringLiteral("CEP TELEFONU"), ceptxt);
    sol->addRow(QStringLiteral("E-POSTA ADRESİ"), postatxt);
    auto *sag = new QFormLayout;
    sag->setRowWrapPolicy(QFormLayout::WrapAllRows);
    sag->addRow(QStringLiteral("ŞİRKET ADI (Fatura)"), sirkettxt);
    sag->addRow(QStringLiteral("VERGİ DAİRESİ (Fatura)"), vdairetxt);
    sag->addRow(QStringLiteral("VERGİ NO (Fatura)"), vnotxt);
    sag->addRow(QStringLiteral("ADRESİ"), adrestxt);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    sag->addRow(dugmeler);
    auto *duzen = new QHBoxLayout(this);
    duzen->addLayout(sol, 1);
    duzen->addLayout(sag, 1);

    setCancelButton(Button2);
    connect(Button1, &QAbstractButton::clicked, this, &musterieklefrm::Onayla);
    connect(Button2, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(Button3, &QAbstractButton::clicked, this, &musterieklefrm::OtomatikKod);
    // The group window is opened modally on the stack and is gone when the lambda returns.
    connect(Button6, &QAbstractButton::clicked, this, [this] {
        musterigrupfrm gruplar(this);
        modalAc(&gruplar);
    });

    sabitCerceve(QSize(620, 420));

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    // The groups are loaded in the constructor so that a later duzenle call can find the
    // customer's group in the combo.
    CariGrupListYukle();
    mkodu->setFocus();
}

musterieklefrm::~musterieklefrm() = default;

void musterieklefrm::CariGrupListYukle()
{
    grpkodu->clear();
    for (const musteriler::Grup &g : musteriler::GruplariOku(*VeriBaglanti1))
        grpkodu->addItem(g.ad);
    // With index -1 no group is chosen and currentText is empty, so KayitDenetimi refuses until
    // the user picks one.
    grpkodu->setCurrentIndex(-1);
}

void musterieklefrm::duzenle(const musteriler::Musteri &m)
{
    islemid->setText(QStringLiteral("DUZENLE"));
    m_duzenlenen = m.otokod_cari;
    mkodu->setText(m.cari_kodu);
    // An exact match only. A group name no longer in the list gives -1, which leaves the combo
    // empty and makes Onayla ask for a group again.
    grpkodu->setCurrentIndex(grpkodu->findText(m.grup_kodu, Qt::MatchExactly));
    aditxt->setText(m.adisoyadi);
    evtxt->setText(m.ev_tel);
    istxt->setText(m.is_tel);
    ceptxt->setText(m.cep_tel);
    postatxt->setText(m.eposta);
    sirkettxt->setText(m.sirket);
    vdairetxt->setText(m.vdaire);
    vnotxt->setText(m.vno);
    adrestxt->setPlainText(m.adres);
}

void musterieklefrm::KutuTemizle()
{
    // The group combo is not reset here; only the text boxes and the address are cleared.
    for (MetinKutusu *k : {mkodu, aditxt, evtxt, istxt, ceptxt, postatxt, sirkettxt, vdairetxt, vnotxt})
        k->clear();
    adrestxt->clear();
}

// The texts are taken raw, as typed; otokod_cari and sonbakiye keep their defaults, and for edits
// the key travels separately as m_duzenlenen.
musteriler::Musteri musterieklefrm::kutulardan() const
{
    musteriler::Musteri m;
    m.cari_kodu = mkodu->text();
    m.grup_kodu = grpkodu->currentText();
    m.adisoyadi = aditxt->text();
    m.ev_tel = evtxt->text();
    m.is_tel = istxt->text();
    m.cep_tel = ceptxt->text();
    m.eposta = postatxt->text();
    m.sirket = sirkettxt->text();
    m.vdaire = vdairetxt->text();
    m.vno = vnotxt->text();
    m.adres = adrestxt->toPlainText();
    return m;
}

void musterieklefrm::Onayla()
{
    if (const Denetim red =
            musteriler::KayitDenetimi(mkodu->text(), grpkodu->currentText(), aditxt->text())) {
        uyariGoster(this, *red);
        return;
    }
    const bool tamam = islemid->text() == QLatin1String("DUZENLE") ? cariduzenle() : cariekle();
    // false keeps the window open with the entries so they can be corrected; true also covers a
    // "No" to the question, which then clears the boxes, refreshes the list and closes without
    // storing anything.
    if (!tamam)
        return;
    KutuTemizle();
    if (listeYenile)
        listeYenile();
    accept();
}

bool musterieklefrm::cariekle()
{
    // A check that could not be made has shown its box; the customer is not added on a guess.
    const std::optional<int> kayitli = musteriler::UrunKodVArmi(*VeriBaglanti1, mkodu->text());
    // An empty optional also differs from 0, so a failed read stops the add without a second box
    // (the read showed its own); only a found code shows the message. Either way the focus goes
    // back to the code.
    if (kayitli != 0) {
        if (kayitli)
            platform::box(this, QStringLiteral("GİRİLEN KOD ZATEN KAYITLI. BAŞKA BİR KOD DENEYİNİZ."), {},
                          platform::Icon::Information);
        mkodu->setFocus();
        return false;
    }
    if (!platform::ask(this, QStringLiteral("MÜŞTERİYİ EKLEMEK İSTİYOR MUSUNUZ?")))
        return true;
    QString neden;
    if (!musteriler::MusteriEkle(*VeriBaglanti1, kutulardan(), &neden)) {
        kayitHatasiGoster(this, neden);
        return false;
    }
    return true;
}

bool musterieklefrm::cariduzenle()
{
    if (!platform::ask(this, QStringLiteral("MÜŞTERİ BİLGİLERİ GÜNCELLENSİN Mİ?")))
        return true;
    QString neden;
    if (!musteriler::MusteriDuzenle(*VeriBaglanti1, m_duzenlenen, kutulardan(), &neden)) {
        kayitHatasiGoster(this, neden);
        return false;
    }
    return true;
}

void musterieklefrm::OtomatikKod()
{
    // A code that could not be worked out leaves the box as it was (the read has shown why).
    const std::optional<QString> kod = musteriler::SiradakiKod(*VeriBaglanti1);
    // When the codes cannot be read, the code box and the focus stay as they were.
    if (!kod)
        return;
    mkodu->setText(*kod);
    grpkodu->setFocus();
}

// F2 confirms as if "&Onayla" were clicked, a typed double quote is swallowed in any box of the
// window, and Return or Enter in a MetinKutusu moves on to the next field. It returns true for the
// keys it handles and false to let all others through.
bool musterieklefrm::keyPreview(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2) {
        Button1->click();
        return true;
    }
    if (event->text() == QLatin1String("\""))
        return true;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        qobject_cast<MetinKutusu *>(QApplication::focusWidget())) {
        focusNextChild();
        return true;
    }
    return false;
}
