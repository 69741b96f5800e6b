/*
 * Builds the sign-in window and runs the sign-in. The constructor lays out the till list, the
 * password box, the buttons, a hint with the default till password and a ten-key keypad, then
 * opens the program database, fills the till list, applies the interface colour and shows the hint
 * only while the default password is in use. GirisYap runs the form checks, then SistemeGir checks
 * the password against the database; on success the window hides and girisBasarili receives the
 * chosen till's name. F2 with the database password typed opens firma_adi.
 */
#include "startup/giris.h"

#include "access/arayuzrengi.h"
#include "access/uyarigoster.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/firma_adi.h"
#include "startup/kasaparolasi.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"
#include "ui/sifretustakimi.h"
#include "ui/yardimcilar.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// 2835 twips: the window with the keypad folded away.
constexpr int KatlanmisYukseklik = 189;

} // namespace

giris::giris(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("giris"));
    setWindowTitle(QStringLiteral("LÜTFEN  ŞİFREYİ GİRİNİZ"));
    pencereyiBoya(this, Qt::black);

    kasacmb = adli(new QComboBox(this), QStringLiteral("kasacmb"));
    kasacmb->setEditable(false);
    QFont listeYazisi(QStringLiteral("MS Sans Serif"));
    listeYazisi.setPointSizeF(13.5);
    kasacmb->setFont(listeYazisi);

    passtxt = adli(new MetinKutusu(this), QStringLiteral("passtxt"));
    passtxt->setCentered(true);
    passtxt->setPasswordChar(QLatin1Char('*'));
    // At most 20 typed characters.
    passtxt->setMaxTypedLength(20);
    passtxt->setSelectOnFocus(true);
    passtxt->setFocusColor(vbRengi(8454143));
    QFont sifreYazisi(QStringLiteral("Tahoma"));
    sifreYazisi.setPointSizeF(20.25);
    sifreYazisi.setBold(true);
    passtxt->setFont(sifreYazisi);

    Button1 = adli(new Dugme(QStringLiteral("&GİRİŞ YAP"), this), QStringLiteral("Button1"));
    Button2 = adli(new Dugme(QStringLiteral("&VAZGEÇ -ESC-"), this), QStringLiteral("Button2"));

    sifrelbl = adli(new QLabel(QStringLiteral("ŞİFRE:") + settings::defaultTillPassword(), this),
                    QStringLiteral("sifrelbl"));
    QFont ipucuYazisi(QStringLiteral("Tahoma"));
    ipucuYazisi.setPointSize(12);
    sifrelbl->setFont(ipucuYazisi);
    QPalette beyaz = sifrelbl->palette();
    beyaz.setColor(QPalette::WindowText, Qt::white);
    sifrelbl->setPalette(beyaz);

    // The keypad: 1 2 3 / 4 5 6 / 7 8 9 / Temizle 0 Kapat.
    sanalklavye = adli(new QFrame(this), QStringLiteral("sanalklavye"));
    auto *tuslar = new QGridLayout(sanalklavye);
    // A key's place comes from the number on its caption: "5" gives row 4 / 3 = 1, column 4 % 3 =
    // 1, the middle, and "0" goes to row 3, column 1, between Temizle and Kapat.
    for (int i = 0; i < 10; ++i) {
        letter[i] =
            adli(new Dugme(SifreTusTakimi::Captions[i], sanalklavye), QStringLiteral("letter(%1)").arg(i));
        // The keys never take focus, so the password box keeps it while they are pressed.
        letter[i]->setFocusPolicy(Qt::NoFocus);
        letter[i]->setMinimumHeight(36);
        connect(letter[i], &QAbstractButton::clicked, this, [this, i] {
            // Moving to the end without a selection appends the digit even when the box's text is
            // selected by focus, instead of replacing it.
            passtxt->end(false);
            passtxt->typeText(SifreTusTakimi::Captions[i]);
        });
        const int rakam = SifreTusTakimi::Captions[i].toInt();
        if (rakam == 0)
            tuslar->addWidget(letter[i], 3, 1);
        else
            tuslar->addWidget(letter[i], (rakam - 1) / 3, (rakam - 1) % 3);
    }
    jcbutton7 = adli(new Dugme(QStringLiteral("&Temizle"), sanalklavye), QStringLiteral("jcbutton7"));
    jcbutton6 = adli(new Dugme(QStringLiteral("&Kapat"), sanalklavye), QStringLiteral("jcbutton6"));
    for (Dugme *b : {jcbutton7, jcbutton6}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(36);
    }
    tuslar->addWidget(jcbutton7, 3, 0);
    tuslar->addWidget(jcbutton6, 3, 2);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(kasacmb);
    duzen->addWidget(passtxt);
    duzen->addLayout(dugmeler);
    duzen->addWidget(sifrelbl);
    duzen->addWidget(sanalklavye);
    duzen->addStretch(1);

    // Enter signs in; Esc, like "&VAZGEÇ -ESC-", ends the whole program with code 0.
    setDefaultButton(Button1);
    setCancelButton(Button2);
    connect(Button1, &QAbstractButton::clicked, this, &giris::GirisYap);
    connect(Button2, &QAbstractButton::clicked, this, [] { platform::current().exitProgram(0); });
    // Temizle empties the password box.
    connect(jcbutton7, &QAbstractButton::clicked, passtxt, &QLineEdit::clear);
    connect(jcbutton6, &QAbstractButton::clicked, this, &giris::klavyeyiKapat);

    // 5130 x 5070 twips.
    sabitCerceve(QSize(342, 338));

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    // The list, the colours and the hint all use the connection just opened.
    KasaYukle();
    RenkOku();
    SifreKontrol();
}

giris::~giris() = default;

void giris::KasaYukle()
{
    kasacmb->clear();
    // The list is sorted: the query's Turkish collation gives its order.
    kasacmb->addItems(kasaparolasi::KasalariOku(*VeriBaglanti1));
    // No till is selected at first, so currentText is empty until the user picks one and
    // GirisDenetimi can refuse that.
    kasacmb->setCurrentIndex(-1);
}

void giris::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this});
}

void giris::SifreKontrol()
{
    sifrelbl->setVisible(kasaparolasi::VarsayilanParolada(*VeriBaglanti1));
}

void giris::GirisYap()
{
    // A non-empty Denetim carries the warning; it is shown with focus moved to the box it names,
    // and the database is not asked.
    if (const Denetim red = kasaparolasi::GirisDenetimi(kasacmb->currentText(), passtxt->text())) {
        uyariGoster(this, *red);
        return;
    }
    SistemeGir();
}

bool giris::SistemeGir()
{
    // Only the typed password is checked; the chosen till is passed on only after it matches.
    switch (kasaparolasi::ParolaKontrol(*VeriBaglanti1, passtxt->text())) {
    case kasaparolasi::Sonuc::SatirYok:
        // No password row: nobody signs in, nothing is said.
        return false;
    case kasaparolasi::Sonuc::Yanlis:
        platform::box(this, QStringLiteral("ŞİFRE YANLIŞ!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        passtxt->setFocus();
        return false;
    case kasaparolasi::Sonuc::Dogru:
        break;
    }
    // The till's name is taken before the window hides, and then handed over.
    const QString kasa = kasacmb->currentText();
    hide();
    // Without a handler set, a correct password only hides the window and plays the sound.
    if (girisBasarili)
        girisBasarili(kasa);
    SesCal(QStringLiteral("open.ses"));
    return true;
}

bool giris::keyPreview(QKeyEvent *event)
{
    // An empty box never opens the firm window, whatever the stored database password is.
    if (event->key() == Qt::Key_F2 && !passtxt->text().isEmpty() &&
        passtxt->text() == settings::databasePassword()) {
        // firma_adi runs modally on the stack; either of its buttons ends the program. Returning
        // true keeps the F2 from going any further.
        firma_adi pencere(this);
        modalAc(&pencere);
        return true;
    }
    // Every other key goes on to the window as usual.
    return false;
}

void giris::klavyeyiKapat()
{
    sanalklavye->hide();
    // The layout is activated first so that minimumSizeHint counts without the hidden keypad; the
    // window then shrinks to 189 pixels, or to what the remaining controls need if that is more.
    layout()->activate();
    setFixedHeight(qMax(KatlanmisYukseklik, minimumSizeHint().height()));
    passtxt->setFocus();
}
