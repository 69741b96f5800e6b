/*
 * Builds the sign-in window and, at construction, opens the program database, then reads the firm
 * record, fills the user list and sets the hint's visibility through that same connection.
 * OturumAc checks the chosen name and the typed password locally, and KullaniciSifreKontrol asks
 * kullanicilar for a match. On a match the window hides and girisBasarili receives the user, the
 * rights and the firm record. F2 with the database password typed opens the firm-name window, and
 * closing by the frame is refused.
 */
#include "startup/sistemegirfrm.h"

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/firma_adi.h"
#include "startup/firmakayit.h"
#include "startup/kullanicilar.h"
#include "startup/sifrepenceresi.h"
#include "startup/superadmingiris.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/renk.h"
#include "ui/sifretustakimi.h"
#include "ui/yardimcilar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

sistemegirfrm::sistemegirfrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("sistemegirfrm"));
    setWindowTitle(QStringLiteral("OTURUM AÇ"));
    pencereyiBoya(this, QColor(0, 128, 128));

    Label1 = beyazEtiket(QStringLiteral("KULLANICI OTURUMU"), 20, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    QFont comboFont = Combo1->font();
    comboFont.setPointSizeF(9.75);
    Combo1->setFont(comboFont);

    xpText1 = new MetinKutusu(this);
    xpText1->setObjectName(QStringLiteral("xpText1"));
    sayisalSifreKutusuYap(xpText1);
    QFont sifreFont = xpText1->font();
    sifreFont.setPointSize(24);
    xpText1->setFont(sifreFont);

    Button1 = new Dugme(QStringLiteral("OTURUM &AÇ"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new Dugme(QStringLiteral("SÜPER &ADMİN"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral(
        "FİRMA SAHİBİNİN İŞLETMEDE ÇALIŞAN KULLANICILARI VE YETKİLERİNİ TANIMLAYACAĞI MODÜLDÜR"));
    Button2 = new Dugme(QStringLiteral("&GÜVENLİ ÇIKIŞ"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button13 = new Dugme(QStringLiteral("?"), this);
    Button13->setObjectName(QStringLiteral("Button13"));
    Button13->setToolTip(QStringLiteral("KULLANICILAR HAKKINDA BİLGİ EDİNİN"));
    Button13->setFixedWidth(28);

    // tusBandi hands back the keypad, whose ten digit keys, clear key and backspace key are kept
    // here as letter, Button4 and back.
    QFrame *bant = tusBandi(xpText1, this, &tusTakimi);
    letter = tusTakimi->letter;
    Button4 = tusTakimi->Button4;
    back = tusTakimi->back;

    // The text always names the first user and password from the settings; ipucunuGuncelle decides
    // afterwards whether it is visible.
    Label3 = beyazEtiket(QStringLiteral("Kullanıcı \"%1\"  Şifre: \"%2\"")
                             .arg(settings::firstUserName(), settings::firstUserPassword()),
                         0, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto *form = new QGridLayout;
    form->addWidget(Combo1, 0, 0);
    form->addWidget(Button13, 0, 1);
    form->addWidget(xpText1, 1, 0, 1, 2);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button3);
    dugmeler->addWidget(Button2);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label1);
    duzen->addLayout(form);
    duzen->addLayout(dugmeler);
    duzen->addWidget(bant);
    duzen->addWidget(Label3);

    setDefaultButton(Button1);
    setCancelButton(Button2);
    connect(Button1, &QAbstractButton::clicked, this, &sistemegirfrm::OturumAc);
    connect(Button2, &QAbstractButton::clicked, this, &sistemegirfrm::guvenliCikis);
    connect(Button3, &QAbstractButton::clicked, this, &sistemegirfrm::superAdmin);
    connect(Button13, &QAbstractButton::clicked, this, &sistemegirfrm::bilgi);

    // 6270 x 4935 twips.
    sabitCerceve(QSize(418, 329), false);

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    FirmaAdiOku();
    KullaniciYukle();
    ipucunuGuncelle();
    xpText1->setFocus();
}

sistemegirfrm::~sistemegirfrm() = default;

void sistemegirfrm::FirmaAdiOku()
{
    // Without a readable firm record, firma keeps its default value and sign-in still proceeds.
    if (const std::optional<FirmaKaydi> f = firmakayit::FirmaOku(*VeriBaglanti1))
        firma = *f;
}

void sistemegirfrm::KullaniciYukle()
{
    Combo1->clear();
    // The query's Turkish collation already gives the list its order.
    for (const kullanicilar::KullaniciAdi &k : kullanicilar::KullaniciListesi(*VeriBaglanti1))
        Combo1->addItem(k.kullaniciadi);
    // Index -1 leaves no user selected, so currentText is empty and OturumAc refuses until a name
    // is picked.
    Combo1->setCurrentIndex(-1);
}

void sistemegirfrm::ipucunuGuncelle()
{
    // The hint names the delivered user only while that user still has the delivered password.
    Label3->setVisible(kullanicilar::TeslimKullanicisiVarsayilanSifrede(*VeriBaglanti1));
}

void sistemegirfrm::OturumAc()
{
    const QString uyari = QStringLiteral("UYARI");
    // The checks run in order: a user chosen, a password typed, at least 6 characters. The first
    // failure warns, focuses the control at fault and stops. For example, 12345 passes the second
    // check and stops at the third.
    if (Combo1->currentText().isEmpty()) {
        platform::box(this, QStringLiteral("LÜTFEN BİR KULLANICI SEÇİN!"), uyari, platform::Icon::Critical);
        Combo1->setFocus();
        return;
    }
    if (xpText1->text().isEmpty()) {
        platform::box(this, QStringLiteral("KULLANICI ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR."), uyari,
                      platform::Icon::Critical);
        xpText1->setFocus();
        return;
    }
    if (xpText1->text().size() < 6) {
        platform::box(this, QStringLiteral("ŞİFRE EN AZ 6 KARAKTER OLMALIDIR."), uyari,
                      platform::Icon::Critical);
        xpText1->setFocus();
        return;
    }
    // Its result is not used: a wrong pair leaves the window open with no message.
    KullaniciSifreKontrol();
}

bool sistemegirfrm::KullaniciSifreKontrol()
{
    const auto sonuc =
        kullanicilar::KullaniciSifreKontrol(*VeriBaglanti1, Combo1->currentText(), xpText1->text());
    if (!sonuc)
        return false;
    // The window is hidden before the callback runs, and only hidden, since closeEvent refuses
    // every close.
    hide();
    // An unset callback is skipped, leaving the window hidden with nothing else shown.
    if (girisBasarili)
        girisBasarili(sonuc->kullaniciadi, sonuc->haklar, firma);
    return true;
}

bool sistemegirfrm::keyPreview(QKeyEvent *event)
{
    // F2 opens the firm-name window only when the box is not empty and holds exactly the database
    // password, so an empty box never opens it. Returning true marks F2 handled; every other key,
    // and F2 otherwise, returns false.
    if (event->key() == Qt::Key_F2 && !xpText1->text().isEmpty() &&
        xpText1->text() == settings::databasePassword()) {
        firma_adi pencere(this);
        modalAc(&pencere);
        return true;
    }
    return false;
}

void sistemegirfrm::guvenliCikis()
{
    // The closing sound starts first, since exitProgram(0) ends the program at once.
    SesCal(QStringLiteral("close.ses"));
    platform::current().exitProgram(0);
}

void sistemegirfrm::superAdmin()
{
    // The gate lives on the stack, so it exists only for the duration of this call.
    SuperAdminGiris kapi(this);
    modalAc(&kapi);
}

void sistemegirfrm::bilgi()
{
    platform::box(
        this,
        QStringLiteral("İŞLETME İÇİNDE VEYA SAHADA ÇALIŞAN PERSONELLERİN TANIMLANDIĞI KULLANICI ADLARIDIR.") +
            QChar(13) +
            QStringLiteral("KULLANICILAR SÜPER ADMİN GİRİŞİNDEN TANIMLANIR VE İSTENİLEN YETKİLER VERİLİR."),
        QStringLiteral("BİLGİ"), platform::Icon::Information);
}

void sistemegirfrm::closeEvent(QCloseEvent *event)
{
    // No close box: the window is left only through its own buttons.
    event->ignore();
}
