/*
 * Collects one movement of money into or out of the register and writes it. The opener calls
 * paraGirisiHazirla or paraCikisiHazirla before showing the window; this sets the kind kept in the
 * hidden hangiislemlbl along with the title and the band colour. Button1_Click runs
 * kasakayit::hareketDenetimi on the description and the amount and stops at a refusal. Onayla then
 * asks for confirmation and hands the texts, the date, the kind and the user to
 * kasakayit::hareketEkle. The window closes only when that wrote the row.
 */
#include "cash/kasayaparagircik.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "cash/kasakayit.h"
#include "cash/pencereyardim.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Band colours: Yesil for money in and Kirmizi for money out; the constructor paints Yesil.
const QColor Yesil = vbRengi(32768);
const QColor Kirmizi = vbRengi(192);

} // namespace

kasayaparagircik::kasayaparagircik(const QString &kullanici, QWidget *parent)
    : Pencere(parent), m_kullanici(kullanici)
{
    setObjectName(QStringLiteral("kasayaparagircik"));
    setWindowTitle(QStringLiteral("Kasaya Para Gir/Çık"));

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    basliklbl = new QLabel(QStringLiteral("Kasaya Para Gir"), Picture1);
    basliklbl->setObjectName(QStringLiteral("basliklbl"));
    QFont bf = basliklbl->font();
    bf.setBold(true);
    bf.setPointSize(18);
    basliklbl->setFont(bf);
    QPalette bp = basliklbl->palette();
    bp.setColor(QPalette::WindowText, Qt::white);
    basliklbl->setPalette(bp);
    // Its text is what hareketEkle stores as the kind, so it stays hidden and the two presets set
    // it.
    hangiislemlbl = adli(new QLabel(QStringLiteral("PARA EKLE"), Picture1), QStringLiteral("hangiislemlbl"));
    hangiislemlbl->hide();
    auto *bantDuzeni = new QHBoxLayout(Picture1);
    bantDuzeni->addWidget(basliklbl);
    bantDuzeni->addWidget(hangiislemlbl);
    basligiBoya(Yesil);

    aciklamatxt = adli(new CokSatirliKutu(this), QStringLiteral("aciklamatxt"));
    aciklamatxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the description instead of typing a tab; Enter there still makes a new line, so
    // Tab is the way forward.
    aciklamatxt->setTabChangesFocus(true);
    aciklamatxt->setStyleSheet(QStringLiteral("QPlainTextEdit:focus { background: rgb(255, 255, 128); }"));
    aciklamatxt->setMinimumHeight(90);

    tutartxt = adli(new MetinKutusu(this), QStringLiteral("tutartxt"));
    // The guard below gets a getter rather than the connection, because VeriBaglanti1 is made only
    // at the end of the constructor and is read when the guard runs.
    tutartxt->setText(QStringLiteral("0,00"));
    // Nine characters; a barcode scanned into it is refused, never cut to an amount.
    urunKoduylaKoru(tutartxt, {QStringLiteral("TUTAR"), 9, true, QStringLiteral("KAYDEDİLMEDİ"), {}},
                    QStringLiteral("&Onayla"), [this] { return VeriBaglanti1.get(); });
    tutartxt->setCentered(true);
    tutartxt->setSelectOnFocus(true);
    tutartxt->setFocusColor(QColor(255, 255, 128));
    // Keys are limited to digits and one comma; hareketDenetimi still checks the whole text on
    // confirm.
    tutartxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    QFont tf = tutartxt->font();
    tf.setPointSize(16);
    tf.setBold(true);
    tutartxt->setFont(tf);

    DTPicker1 = kasapencere::tarihSecici(QStringLiteral("DTPicker1"), platform::now().date(), this);

    Button1 = adli(new Dugme(QStringLiteral("&Onayla"), this), QStringLiteral("Button1"));
    Button8 = adli(new Dugme(QStringLiteral("Ka&pat -ESC-"), this), QStringLiteral("Button8"));
    for (Dugme *d : {Button1, Button8}) {
        // No auto-default, so Enter is handled only by keyPreview and never presses a button while
        // the description has the focus.
        d->setAutoDefault(false);
        d->setMinimumHeight(40);
    }

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Açıklama"), this), 0, 0, Qt::AlignTop);
    form->addWidget(aciklamatxt, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Tutar"), this), 1, 0);
    form->addWidget(tutartxt, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("İşlem Tarihi"), this), 2, 0);
    form->addWidget(DTPicker1, 2, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button8);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Picture1);
    duzen->addLayout(form);
    duzen->addLayout(dugmeler);
    setTabOrder(aciklamatxt, tutartxt);
    setTabOrder(tutartxt, DTPicker1);
    setTabOrder(DTPicker1, Button1);
    setTabOrder(Button1, Button8);
    setCancelButton(Button8);

    connect(Button1, &QAbstractButton::clicked, this, &kasayaparagircik::Button1_Click);
    connect(Button8, &QAbstractButton::clicked, this, &QDialog::reject);

    sabitCerceve(QSize(420, 330));
    // The cursor starts in the description, which is first in the tab order.
    aciklamatxt->setFocus();

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
}

kasayaparagircik::~kasayaparagircik() = default;

void kasayaparagircik::basligiBoya(const QColor &renk)
{
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, renk);
    Picture1->setPalette(p);
}

void kasayaparagircik::paraGirisiHazirla()
{
    hangiislemlbl->setText(kasakayit::ParaGiris);
    basliklbl->setText(QStringLiteral("Kasaya Para Gir"));
    basligiBoya(Yesil);
}

void kasayaparagircik::paraCikisiHazirla()
{
    hangiislemlbl->setText(kasakayit::ParaCikis);
    basliklbl->setText(QStringLiteral("Kasadan Para Çık"));
    basligiBoya(Kirmizi);
}

bool kasayaparagircik::keyPreview(QKeyEvent *event)
{
    // Only Enter alone counts (Return or keypad, no Ctrl, Alt or Meta); with a modifier the key
    // passes through.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    QWidget *odak = focusWidget();
    // Only the amount and the date confirm; isAncestorOf covers the editor inside the date picker,
    // which can hold the focus itself. Enter in the description returns false and so makes a new
    // line.
    if (enter && odak && (odak == tutartxt || odak == DTPicker1 || DTPicker1->isAncestorOf(odak))) {
        // click() goes through Button1_Click, so Enter runs the same checks as the button.
        Button1->click();
        return true;
    }
    return false;
}

void kasayaparagircik::Button1_Click()
{
    if (const std::optional<kasakayit::Ret> ret =
            kasakayit::hareketDenetimi(aciklamatxt->toPlainText(), tutartxt->text())) {
        // The warning moves the focus to the box that ret->odak names.
        uyariGoster(this, Uyari{ret->mesaj, QStringLiteral("UYARI"), platform::Icon::Critical, ret->odak});
        return;
    }
    Onayla();
}

void kasayaparagircik::Onayla()
{
    // Declining leaves the window open with the input as typed.
    if (!platform::ask(this, QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?"), QStringLiteral("UYARI")))
        return;
    QString hata;
    // The kind is the hidden label's text as the preset left it, and the date is the picked day.
    if (!kasakayit::hareketEkle(*VeriBaglanti1, aciklamatxt->toPlainText(), tutartxt->text(),
                                DTPicker1->date(), hangiislemlbl->text(), m_kullanici, &hata)) {
        // Nothing was written: the input stays for another try.
        kayitHatasiGoster(this, hata);
        return;
    }
    platform::box(this, QStringLiteral("İŞLEM TAMAM"), QStringLiteral("BİLGİ"), platform::Icon::Information);
    // The window closes only after a row was written.
    accept();
}
