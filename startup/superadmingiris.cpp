/*
 * Builds the super-administrator gate: a numeric password box with an on-screen keypad band, the
 * enter and close buttons and a hint label on a red background. The constructor opens the program
 * database connection once and keeps it in VeriBaglanti1, so the hint check and every later gate
 * check use the same connection. SuperAdminGirisYap hands the typed text to SuperAdminKapisi,
 * which shows its own message on failure. Closing through the window frame is refused, so the
 * window is left only through ProgramdanCik or the user window.
 */
#include "startup/superadmingiris.h"

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "startup/sifrepenceresi.h"
#include "startup/superadmin.h"
#include "startup/superadminayar.h"
#include "startup/superadminkapisi.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/programdancik.h"
#include "ui/renk.h"
#include "ui/sifretustakimi.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SuperAdminGiris::SuperAdminGiris(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("SuperAdminGiris"));
    setWindowTitle(QStringLiteral("Süper Admin Girişi"));
    pencereyiBoya(this, QColor(255, 0, 0));

    Label1 = beyazEtiket(QStringLiteral("SÜPER ADMİN ŞİFRESİ"), 14, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    xpText1 = new MetinKutusu(this);
    xpText1->setObjectName(QStringLiteral("xpText1"));
    sayisalSifreKutusuYap(xpText1);
    xpText1->setMaxTypedLength(16);
    QFont f = xpText1->font();
    f.setPointSize(24);
    xpText1->setFont(f);

    Button1 = new Dugme(QStringLiteral("&GİRİŞ YAP"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new Dugme(QStringLiteral("&KAPAT"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    Label3 =
        beyazEtiket(QStringLiteral("Süper Admin Şifre: ") + settings::defaultSuperAdminPassword(), 0, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // White on the gate's red, as the window is drawn on every screen.
    renkleriSabitle(Label1);
    renkleriSabitle(Label3);

    // tusBandi builds the keypad band bound to xpText1 and fills tusTakimi through the
    // out-pointer, so the three copies of its buttons below must come after this call.
    QFrame *bant = tusBandi(xpText1, this, &tusTakimi);
    letter = tusTakimi->letter;
    Button4 = tusTakimi->Button4;
    back = tusTakimi->back;

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label1);
    duzen->addWidget(xpText1);
    duzen->addLayout(dugmeler);
    duzen->addWidget(Label3);
    duzen->addWidget(bant);

    // With these two set, Enter runs the gate check and Esc ends the program.
    setDefaultButton(Button1);
    setCancelButton(Button2);
    connect(Button1, &QAbstractButton::clicked, this, &SuperAdminGiris::SuperAdminGirisYap);
    connect(Button2, &QAbstractButton::clicked, this, [this] { ProgramdanCik(this); });

    // 4740 x 4440 twips.
    sabitCerceve(QSize(316, 296), false);

    // The connection must be open before Label3's visibility is set, because that check reads the
    // stored password.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    // Decided once while the window is built; the label does not change while the gate stays open.
    Label3->setVisible(SuperAdminVarsayilanSifrede(*VeriBaglanti1));
    xpText1->setFocus();
}

SuperAdminGiris::~SuperAdminGiris() = default;

void SuperAdminGiris::SuperAdminGirisYap()
{
    if (!SuperAdminKapisi(this, *VeriBaglanti1, xpText1))
        return;
    hide();
    // The user window is a stack object that lives only as long as modalAc runs; nothing here
    // shows the gate again after it returns.
    superadminayar yonetim(this);
    modalAc(&yonetim);
}

void SuperAdminGiris::closeEvent(QCloseEvent *event)
{
    // No close box: the window is left only through its own buttons.
    event->ignore();
}
