/*
 * Builds the receipt-details window, fills it from the 'FIRMA' row and writes nine contact and tax
 * fields back. The constructor lays out captions and boxes in a two-column grid inside a frame,
 * opens the program database and loads the row through firmakayit::FirmaIletisimOku.
 * FirmaAdiKaydet gathers the nine boxes into a FirmaKaydi and hands it to
 * firmakayit::FirmaIletisimKaydet. The firm's name is loaded into a hidden box and is not read
 * back when saving.
 */
#include "startup/firmailetisimfrm.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/firmakayit.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Every single-line box of the window shares these settings: centred text, a pale yellow
// background while focused and Arial 14.25.
MetinKutusu *kutu(const QString &name, QWidget *parent)
{
    auto *box = new MetinKutusu(parent);
    box->setObjectName(name);
    box->setCentered(true);
    box->setFocusColor(QColor(255, 255, 192));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14.25);
    box->setFont(f);
    return box;
}

} // namespace

firmailetisimfrm::firmailetisimfrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("firmailetisimfrm"));
    setWindowTitle(QStringLiteral("FİRMA İLETİŞİM BİLGİLERİ"));

    auto *cerceve = new QFrame(this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    cerceve->setFrameShape(QFrame::StyledPanel);

    Label26 = new QLabel(QStringLiteral("Fişte Çıkmasını İstediğiniz Bilgiler"), cerceve);
    Label26->setObjectName(QStringLiteral("Label26"));
    Label26->setAlignment(Qt::AlignCenter);
    Label26->setAutoFillBackground(true);
    QFont bant(QStringLiteral("Tahoma"));
    bant.setPointSize(12);
    bant.setBold(true);
    Label26->setFont(bant);
    QPalette p = Label26->palette();
    p.setColor(QPalette::Window, Qt::red);
    p.setColor(QPalette::WindowText, Qt::white);
    Label26->setPalette(p);
    renkleriSabitle(Label26);

    firmaaditxt = kutu(QStringLiteral("firmaaditxt"), cerceve);
    // Holds the loaded name only; FirmaAdiKaydet never reads it.
    firmaaditxt->hide();
    vdtxt = kutu(QStringLiteral("vdtxt"), cerceve);
    vnotxt = kutu(QStringLiteral("vnotxt"), cerceve);
    ticnotxt = kutu(QStringLiteral("ticnotxt"), cerceve);
    faksnotxt = kutu(QStringLiteral("faksnotxt"), cerceve);
    cepteltxt = kutu(QStringLiteral("cepteltxt"), cerceve);
    isteltxt = kutu(QStringLiteral("isteltxt"), cerceve);
    emailtxt = kutu(QStringLiteral("emailtxt"), cerceve);
    websitetxt = kutu(QStringLiteral("websitetxt"), cerceve);
    adrestxt = new CokSatirliKutu(cerceve);
    adrestxt->setObjectName(QStringLiteral("adrestxt"));
    // Tab moves to the next control instead of typing a tab into the address.
    adrestxt->setTabChangesFocus(true);
    // An address is written line by line: Enter there is a new line, "&Onayla" stays the default of
    // every other box.
    adrestxt->setEnterYeniSatir(true);
    adrestxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont adresFont(QStringLiteral("Arial"));
    adresFont.setPointSizeF(14.25);
    adrestxt->setFont(adresFont);
    adrestxt->setFixedHeight(110);

    jcbutton6 = new Dugme(QStringLiteral("&Onayla"), cerceve);
    jcbutton6->setObjectName(QStringLiteral("jcbutton6"));
    jcbutton1 = new Dugme(QStringLiteral("&Kapat [ESC]"), cerceve);
    jcbutton1->setObjectName(QStringLiteral("jcbutton1"));

    auto *g = new QGridLayout(cerceve);
    // The next free grid row; each caption line and each box line takes one row, so ikili and
    // tekli both advance it by two.
    int satir = 0;
    g->addWidget(Label26, satir++, 0, 1, 2);
    // Two captions side by side, their boxes on the row below; the first call puts the captions on
    // row 1 and the boxes on row 2, under the red band on row 0.
    auto ikili = [&](const QString &sol, QWidget *solKutu, const QString &sag, QWidget *sagKutu) {
        g->addWidget(new QLabel(sol, cerceve), satir, 0);
        g->addWidget(new QLabel(sag, cerceve), satir++, 1);
        g->addWidget(solKutu, satir, 0);
        g->addWidget(sagKutu, satir++, 1);
    };
    // One caption and its box, each across both columns.
    auto tekli = [&](const QString &etiket, QWidget *w) {
        g->addWidget(new QLabel(etiket, cerceve), satir++, 0, 1, 2);
        g->addWidget(w, satir++, 0, 1, 2);
    };
    ikili(QStringLiteral("Vergi Dairesi"), vdtxt, QStringLiteral("Vergi No"), vnotxt);
    ikili(QStringLiteral("Ticaret No"), ticnotxt, QStringLiteral("Faks No"), faksnotxt);
    ikili(QStringLiteral("Cep Telefonu"), cepteltxt, QStringLiteral("İş Telefonu"), isteltxt);
    tekli(QStringLiteral("E-Mail"), emailtxt);
    tekli(QStringLiteral("Web Sitesi"), websitetxt);
    tekli(QStringLiteral("Firma Adresi"), adrestxt);
    // The buttons share the row after the last box.
    g->addWidget(jcbutton6, satir, 0);
    g->addWidget(jcbutton1, satir, 1);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);

    setDefaultButton(jcbutton6);
    setCancelButton(jcbutton1);
    connect(jcbutton6, &QAbstractButton::clicked, this, &firmailetisimfrm::FirmaAdiKaydet);
    // Unlike firma_adi, closing only ends this window, with nothing saved.
    connect(jcbutton1, &QAbstractButton::clicked, this, &QDialog::reject);

    // 6675 x 7290 twips.
    sabitCerceve(QSize(445, 486));

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    // Runs after connecting; a row that is missing or cannot be read leaves every box empty, with
    // no message.
    FirmaBilgileriniYukle();
}

firmailetisimfrm::~firmailetisimfrm() = default;

void firmailetisimfrm::FirmaBilgileriniYukle()
{
    const std::optional<FirmaKaydi> f = firmakayit::FirmaIletisimOku(*VeriBaglanti1);
    if (!f)
        return;
    firmaaditxt->setText(f->firma_adimiz);
    cepteltxt->setText(f->firmaceptel);
    isteltxt->setText(f->firmaistel);
    faksnotxt->setText(f->firmafaks);
    emailtxt->setText(f->firmaemail);
    websitetxt->setText(f->firmawebsite);
    // The address keeps its line breaks.
    adrestxt->setPlainText(f->firmaadres);
    vdtxt->setText(f->firmavd);
    vnotxt->setText(f->firmavno);
    ticnotxt->setText(f->firmaticno);
}

void firmailetisimfrm::FirmaAdiKaydet()
{
    // Answering no saves nothing and keeps what was typed.
    if (!platform::ask(this, QStringLiteral("FİRMA İLETİŞİM BİLGİLERİNİZ ONAYLANSIN MI?"),
                       QStringLiteral("UYARI")))
        return;
    // firma_adimiz stays at its default; the write takes only the nine fields filled here.
    FirmaKaydi f;
    f.firmaceptel = cepteltxt->text();
    f.firmaistel = isteltxt->text();
    f.firmafaks = faksnotxt->text();
    f.firmaemail = emailtxt->text();
    f.firmawebsite = websitetxt->text();
    f.firmaadres = adrestxt->toPlainText();
    f.firmavd = vdtxt->text();
    f.firmavno = vnotxt->text();
    f.firmaticno = ticnotxt->text();
    QString neden;
    // The firm's name stays as stored: a load that failed must not blank it.
    if (!firmakayit::FirmaIletisimKaydet(*VeriBaglanti1, f, &neden)) {
        // The reason is shown; the window and the typed values stay, so the save can be tried
        // again.
        kayitHatasiGoster(this, neden);
        return;
    }
    // After the message the window stays open with the saved values.
    platform::box(this, QStringLiteral("AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN!"),
                  QStringLiteral("BAŞARILI"), platform::Icon::Information);
}
