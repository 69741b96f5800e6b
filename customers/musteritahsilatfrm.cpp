/*
 * A dialog that stores one collection or added-debt movement for the customer of the account card.
 * Onay checks the amount, then Onayla asks, builds the movement and stores it through the dialog's
 * own connection; Onay closes the dialog with accept afterwards, whatever the answer or the
 * store's outcome.
 */
#include "customers/musteritahsilatfrm.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "customers/hesap.h"
#include "customers/musterikarti.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace musteriler;

musteritahsilatfrm::musteritahsilatfrm(musterikarti *kart) : Pencere(kart), m_kart(kart)
{
    setObjectName(QStringLiteral("musteritahsilatfrm"));
    setWindowTitle(QStringLiteral("TAHSİLAT İŞLEMLERİ"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *banner = new QLabel(QStringLiteral("Tahsilat Bilgilerini Giriniz"), this);
    banner->setStyleSheet(
        QStringLiteral("background: rgb(0, 84, 166); color: white; font-weight: bold; padding: 8px;"));
    islemtipicmb = adli(new QComboBox(this), QStringLiteral("islemtipicmb"));
    // TahsilatAl is added first, so it is preselected.
    islemtipicmb->addItems({TahsilatAl, BorcEkle});
    aciklamatxt = adli(new CokSatirliKutu(this), QStringLiteral("aciklamatxt"));
    aciklamatxt->setTabChangesFocus(true);
    aciklamatxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tutartxt = adli(new MetinKutusu(this), QStringLiteral("tutartxt"));
    // The amount starts at "0,00", which the check in Onay refuses, so an amount has to be typed.
    tutartxt->setText(QStringLiteral("0,00"));
    tutartxt->setCentered(true);
    tutartxt->setSelectOnFocus(true);
    tutartxt->setFocusColor(QColor(255, 255, 0));
    // Accepts only digits and a single comma.
    tutartxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    // Nine characters; a barcode scanned into it is refused, never cut to an amount nor recorded
    // by its Enter.
    urunKoduylaKoru(tutartxt, {QStringLiteral("TUTAR"), 9, true, QStringLiteral("KAYDEDİLMEDİ"), {}},
                    QStringLiteral("&ONAYLA"), [this] { return VeriBaglanti1.get(); });
    DTPicker1 = tarihKutusu(QStringLiteral("DTPicker1"), platform::now().date(), this);
    jcbutton1 = adli(new Dugme(QStringLiteral("&ONAYLA"), this), QStringLiteral("jcbutton1"));
    jcbutton1->setToolTip(QStringLiteral("İŞLEMİ ONAYLA"));
    jcbutton9 = adli(new Dugme(QStringLiteral("&VAZGEÇ"), this), QStringLiteral("jcbutton9"));

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("İŞLEM TİPİ SEÇİNİZ"), this), 0, 0);
    g->addWidget(islemtipicmb, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("AÇIKLAMA"), this), 1, 0);
    g->addWidget(aciklamatxt, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TOPLAM TUTAR"), this), 2, 0);
    g->addWidget(tutartxt, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("İŞLEM TARİHİ"), this), 3, 0);
    g->addWidget(DTPicker1, 3, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(jcbutton1);
    dugmeler->addWidget(jcbutton9);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(banner);
    duzen->addLayout(g);
    duzen->addLayout(dugmeler);
    // At least 420 px wide, otherwise as tall and wide as the layout asks.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    setDefaultButton(jcbutton1);
    setCancelButton(jcbutton9);
    connect(jcbutton1, &QAbstractButton::clicked, this, &musteritahsilatfrm::Onay);
    connect(jcbutton9, &QAbstractButton::clicked, this, &QDialog::reject);

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
}

musteritahsilatfrm::~musteritahsilatfrm() = default;

void musteritahsilatfrm::Onay()
{
    // Only the amount is checked; an empty description is allowed.
    if (const Denetim d = TahsilatDenetimi(tutartxt->text())) {
        uyariGoster(this, *d);
        return;
    }
    Onayla();
    // Closes even when Onayla was declined or failed.
    accept();
}

void musteritahsilatfrm::Onayla()
{
    if (!platform::ask(this, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?")))
        return;
    // The date comes from the picker and the time of day from the clock; the type is the combo
    // box's text.
    const Hareket h = tahsilatHareketi(islemtipicmb->currentText(), tutartxt->text(), DTPicker1->date(),
                                       platform::now().time(), aciklamatxt->toPlainText());
    QString neden;
    // Stored under the card's customer key and its kimlik.
    if (!HareketEkle(*VeriBaglanti1, h, m_kart->cariOtokod(), m_kart->kimlik(), &neden))
        kayitHatasiGoster(this, neden);
}
