/*
 * Builds the super-administrator window: a user list with buttons to add, edit and delete users, a
 * hidden user editor (Frame1) above it, and a hidden password panel (Frame2) below it. Every
 * change goes through kullanicilar or superadmin functions on the window's own connection. A
 * change that succeeds shows a completion message, then the follow-up text, and reloads the list.
 * m_duzenlenen carries the edited user's key from HangiKullanici to KullaniciDuzenle, and each
 * list row keeps that key as its tag. The list shows a fixed mask instead of passwords.
 */
#include "startup/superadminayar.h"

#include "access/uyarigoster.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/firmailetisimfrm.h"
#include "startup/kullanicilar.h"
#include "startup/superadmin.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/programdancik.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Round dots: the thin strokes of asterisks do not stand out from a selected row.
const QString superadminayar::MaskeliSifre = QStringLiteral("●●●●●●");

namespace {

QLabel *baslik(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

MetinKutusu *sifreKutusu(const QString &name, QWidget *parent)
{
    auto *box = new MetinKutusu(parent);
    box->setObjectName(name);
    sayisalSifreKutusuYap(box);
    // Typed input is capped at 6 characters. Together with the 6-character minimum of
    // SuperAdminSifreDenetimi, a new super-administrator password typed here has exactly 6.
    box->setMaxTypedLength(6);
    return box;
}

Dugme *dugme(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new Dugme(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

superadminayar::superadminayar(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("superadminayar"));
    setWindowTitle(QStringLiteral("SÜPER ADMİN İŞLEMLERİ"));
    // A title bar without frame buttons, and a fixed-size dialog on Windows; closeEvent refuses
    // closing as well.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    ListView1 = new ListeGorunumu(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("KULLANICI ADI"), QStringLiteral("KULLANICI ŞİFRESİ")});

    Button1 = dugme(QStringLiteral("&KULLANICI  EKLE"), QStringLiteral("Button1"), this);
    Button3 = dugme(QStringLiteral("KULLANICI  &SİL"), QStringLiteral("Button3"), this);
    Button4 = dugme(QStringLiteral("KULLANICI  &GÜNCELLE"), QStringLiteral("Button4"), this);
    Button5 = dugme(QStringLiteral("SÜPER &ADMİN ŞİFRESİ"), QStringLiteral("Button5"), this);
    Button11 = dugme(QStringLiteral("FİRMA İLETİŞİM BİLGİLERİ"), QStringLiteral("Button11"), this);
    Button2 = dugme(QStringLiteral("GÜVENLİ ÇIKIŞ"), QStringLiteral("Button2"), this);

    // The user editor: details on the left, rights on the right.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    xpText1 = new MetinKutusu(Frame1);
    xpText1->setObjectName(QStringLiteral("xpText1"));
    xpText1->setCentered(true);
    xpText1->setFocusColor(QColor(255, 255, 0));
    QFont adFont = xpText1->font();
    adFont.setPointSizeF(13.5);
    xpText1->setFont(adFont);
    xpText2 = sifreKutusu(QStringLiteral("xpText2"), Frame1);
    xpText3 = sifreKutusu(QStringLiteral("xpText3"), Frame1);
    // The order of these names is the order of the rights array: Check[i] shows name i and stands
    // for index i of hakDizisi and dizidenHaklar.
    const QStringList hakAdlari{QStringLiteral("Satışı Bitir"),
                                QStringLiteral("Satır Sil"),
                                QStringLiteral("Temizle"),
                                QStringLiteral("Değiştir"),
                                QStringLiteral("Seçenekler"),
                                QStringLiteral("Favori Ürün Tanımlama"),
                                QStringLiteral("Favori Ürünleri Sıfırla")};
    Button7 = dugme(QStringLiteral("&Ekle"), QStringLiteral("Button7"), Frame1);
    Button8 = dugme(QStringLiteral("GÜNCELLE"), QStringLiteral("Button8"), Frame1);
    Button6 = dugme(QStringLiteral("&Kapat"), QStringLiteral("Button6"), Frame1);
    auto *bilgiler = new QVBoxLayout;
    bilgiler->addWidget(baslik(QStringLiteral("Kullanıcı Bilgileri"), Frame1));
    bilgiler->addWidget(new QLabel(QStringLiteral("KULLANICI ADI *"), Frame1));
    bilgiler->addWidget(xpText1);
    bilgiler->addWidget(new QLabel(QStringLiteral("ŞİFRESİ *"), Frame1));
    bilgiler->addWidget(xpText2);
    bilgiler->addWidget(new QLabel(QStringLiteral("ŞİFRESİ TEKRAR *"), Frame1));
    bilgiler->addWidget(xpText3);
    auto *editorDugmeleri = new QHBoxLayout;
    editorDugmeleri->addWidget(Button7);
    editorDugmeleri->addWidget(Button8);
    editorDugmeleri->addWidget(Button6);
    bilgiler->addLayout(editorDugmeleri);
    auto *yetkiler = new QVBoxLayout;
    yetkiler->addWidget(baslik(QStringLiteral("Kullanıcı Yetkileri"), Frame1));
    for (int i = 0; i < 7; ++i) {
        Check[i] = new QCheckBox(hakAdlari[i], Frame1);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        yetkiler->addWidget(Check[i]);
    }
    yetkiler->addStretch();
    auto *cizgi = new QFrame(Frame1);
    cizgi->setFrameShape(QFrame::VLine);
    auto *editorDuzen = new QHBoxLayout(Frame1);
    editorDuzen->addLayout(bilgiler, 1);
    editorDuzen->addWidget(cizgi);
    editorDuzen->addLayout(yetkiler, 1);
    // The editor starts hidden and in add mode; Button8, the update button, shows only while an
    // existing user is edited.
    Frame1->hide();
    Button8->hide();

    // The super-administrator password panel.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    xpText4 = sifreKutusu(QStringLiteral("xpText4"), Frame2);
    xpText5 = sifreKutusu(QStringLiteral("xpText5"), Frame2);
    xpText6 = sifreKutusu(QStringLiteral("xpText6"), Frame2);
    Button9 = dugme(QStringLiteral("&Onayla"), QStringLiteral("Button9"), Frame2);
    Button10 = dugme(QStringLiteral("Ka&pat"), QStringLiteral("Button10"), Frame2);
    auto *not_ =
        new QLabel(QStringLiteral("AKTİF ŞİFRE, ŞU ANDA KULLANDIĞINIZ SÜPER ADMİN ŞİFRESİDİR."), Frame2);
    not_->setWordWrap(true);
    QPalette kirmizi = not_->palette();
    kirmizi.setColor(QPalette::WindowText, Qt::red);
    not_->setPalette(kirmizi);
    auto *sifreDuzen = new QGridLayout(Frame2);
    sifreDuzen->addWidget(new QLabel(QStringLiteral("AKTİF ŞİFRE *"), Frame2), 0, 0);
    sifreDuzen->addWidget(xpText4, 1, 0);
    sifreDuzen->addWidget(not_, 1, 1, 1, 2);
    sifreDuzen->addWidget(new QLabel(QStringLiteral("YENİ ŞİFRE *"), Frame2), 2, 0);
    sifreDuzen->addWidget(new QLabel(QStringLiteral("YENİ ŞİFRE TEKRAR *"), Frame2), 2, 1);
    sifreDuzen->addWidget(xpText5, 3, 0);
    sifreDuzen->addWidget(xpText6, 3, 1);
    sifreDuzen->addWidget(Button9, 3, 2);
    sifreDuzen->addWidget(Button10, 3, 3);
    Frame2->hide();

    auto *dugmeler = new QHBoxLayout;
    // The main buttons, left to right: add, delete, edit, super-administrator password, firm
    // contact details, exit.
    for (Dugme *b : {Button1, Button3, Button4, Button5, Button11, Button2})
        dugmeler->addWidget(b);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Frame1);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Frame2);
    duzen->addLayout(dugmeler);

    setCancelButton(Button2);
    connect(Button1, &QAbstractButton::clicked, this, &superadminayar::KullaniciEklemeyeBasla);
    connect(Button7, &QAbstractButton::clicked, this, &superadminayar::KullaniciEkle);
    connect(Button4, &QAbstractButton::clicked, this, &superadminayar::KullaniciDuzenlemeyeBasla);
    // A double-click on a row does the same as Button4.
    connect(ListView1, &ListeGorunumu::rowDoubleClicked, this, [this] { KullaniciDuzenlemeyeBasla(); });
    connect(Button8, &QAbstractButton::clicked, this, &superadminayar::KullaniciDuzenle);
    // The editor's Kapat reloads the list before hiding the editor, which also makes the first row
    // current again.
    connect(Button6, &QAbstractButton::clicked, this, [this] {
        KullaniciYukle();
        Frame1->hide();
    });
    connect(Button3, &QAbstractButton::clicked, this, &superadminayar::KullaniciSil);
    // Opening the panel always empties its three boxes, so a previous attempt never carries over.
    connect(Button5, &QAbstractButton::clicked, this, [this] {
        Frame2->show();
        xpText4->clear();
        xpText5->clear();
        xpText6->clear();
        xpText4->setFocus();
    });
    connect(Button9, &QAbstractButton::clicked, this, &superadminayar::Parola_Al);
    // The panel's Kapat only hides it; its boxes are emptied the next time Button5 opens it.
    connect(Button10, &QAbstractButton::clicked, Frame2, &QWidget::hide);
    connect(Button11, &QAbstractButton::clicked, this, [this] {
        firmailetisimfrm iletisim(this);
        modalAc(&iletisim);
    });
    // Exit, which Esc also reaches through setCancelButton, leaves through ProgramdanCik.
    connect(Button2, &QAbstractButton::clicked, this, [this] { ProgramdanCik(this); });

    // 11700 x 8190 twips.
    resize(QSize(780, 546).expandedTo(sizeHint()));

    // The connection opens after the layout is built and before the first KullaniciYukle, which
    // reads through it.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    KullaniciYukle();
}

superadminayar::~superadminayar() = default;

void superadminayar::closeEvent(QCloseEvent *event)
{
    // No close box: the window is left only through "GÜVENLİ ÇIKIŞ", which ends the program.
    event->ignore();
}

void superadminayar::KullaniciYukle()
{
    ListView1->clear();
    // Each row's tag is the user's otokod, which HangiKullanici and KullaniciSil read back as the
    // key.
    for (const kullanicilar::KullaniciAdi &k : kullanicilar::KullaniciListesi(*VeriBaglanti1))
        ListView1->addRow({k.kullaniciadi, MaskeliSifre}, k.otokod);
    // The first row becomes current, so edit and delete have a target right after each reload.
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
    SutunlariSigdir(ListView1);
    // The title carries the row count; for example, three users give "... Kullanıcı Sayısı :3".
    setWindowTitle(QStringLiteral("Süper Admin İşlemleri - Kullanıcı Sayısı :") +
                   QString::number(ListView1->topLevelItemCount()));
}

void superadminayar::FormBilgileriniTemizle()
{
    xpText1->clear();
    xpText2->clear();
    xpText3->clear();
    for (QCheckBox *c : Check)
        c->setChecked(false);
}

QTreeWidgetItem *superadminayar::seciliSatir() const
{
    QTreeWidgetItem *item = ListView1->currentItem();
    // Falls back to the first row when none is current, and returns null only when the list is
    // empty.
    if (!item && ListView1->topLevelItemCount() > 0)
        item = ListView1->topLevelItem(0);
    return item;
}

void superadminayar::KullaniciEklemeyeBasla()
{
    // 0 marks adding, so no earlier user stays marked as the one being edited.
    m_duzenlenen = 0;
    Frame1->show();
    Button7->show();
    Button8->hide();
    xpText1->setFocus();
    // Clearing comes after the focus move, leaving the name box empty and every right unchecked.
    FormBilgileriniTemizle();
}

bool superadminayar::editorGecerli(qint64 duzenlenen)
{
    // KullaniciDenetimi gets the edited user's key, which is 0 when adding. An empty result means
    // the editor passes; otherwise its warning is shown and false stops the caller.
    const Denetim d = kullanicilar::KullaniciDenetimi(*VeriBaglanti1, xpText1->text(), xpText2->text(),
                                                      xpText3->text(), duzenlenen);
    if (!d)
        return true;
    uyariGoster(this, *d);
    return false;
}

namespace {

Haklar editorHaklari(const std::array<QCheckBox *, 7> &check)
{
    // Reads the seven boxes in order into a bool array and converts it with dizidenHaklar.
    std::array<bool, 7> d{};
    for (int i = 0; i < 7; ++i)
        d[i] = check[i]->isChecked();
    return kullanicilar::dizidenHaklar(d);
}

} // namespace

void superadminayar::KullaniciEkle()
{
    if (!editorGecerli(0))
        return;
    QString neden;
    QString uyari;
    // On failure, neden holds the reason and the editor keeps its text for another try.
    if (!kullanicilar::KullaniciEkle(*VeriBaglanti1, xpText1->text(), xpText2->text(), editorHaklari(Check),
                                     &neden, &uyari)) {
        kayitHatasiGoster(this, neden);
        return;
    }
    FormBilgileriniTemizle();
    platform::box(this, QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("TAMAM"),
                  platform::Icon::Information);
    // The save's follow-up text in uyari is passed on only after the completion message.
    sonrakiUyariyiGoster(this, uyari);
    // After adding, the editor stays open and empty for the next user; only the list is refreshed.
    KullaniciYukle();
}

void superadminayar::KullaniciDuzenlemeyeBasla()
{
    // An empty list refuses editing before any user is read.
    if (ListView1->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK KULLANICI YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    // HangiKullanici fills the editor from the selected row before update mode and the panel
    // appear.
    HangiKullanici();
    Button7->hide();
    Button8->show();
    Frame1->show();
}

void superadminayar::HangiKullanici()
{
    QTreeWidgetItem *item = seciliSatir();
    if (!item)
        return;
    // The key comes from the row's tag, the otokod stored by KullaniciYukle.
    m_duzenlenen = ListeGorunumu::tag(item).toLongLong();
    const std::optional<kullanicilar::KullaniciKaydi> k =
        kullanicilar::KullaniciOku(*VeriBaglanti1, m_duzenlenen);
    if (!k)
        return;
    xpText1->setText(k->kullaniciadi);
    // The stored digest is no password to show: empty boxes keep it.
    xpText2->clear();
    xpText3->clear();
    // The stored rights come back as seven flags, one per Check box, in the same order.
    const std::array<bool, 7> degerler = kullanicilar::hakDizisi(k->haklar);
    for (int i = 0; i < 7; ++i)
        Check[i]->setChecked(degerler[i]);
}

void superadminayar::KullaniciDuzenle()
{
    // m_duzenlenen is the key HangiKullanici last read, and both the check and the update use it.
    if (!editorGecerli(m_duzenlenen))
        return;
    QString neden;
    QString uyari;
    if (!kullanicilar::KullaniciDuzenle(*VeriBaglanti1, m_duzenlenen, xpText1->text(), xpText2->text(),
                                        editorHaklari(Check), &neden, &uyari)) {
        kayitHatasiGoster(this, neden);
        return;
    }
    FormBilgileriniTemizle();
    // Unlike adding, a successful edit closes the editor.
    Frame1->hide();
    platform::box(this, QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("TAMAM"),
                  platform::Icon::Information);
    sonrakiUyariyiGoster(this, uyari);
    KullaniciYukle();
}

void superadminayar::KullaniciSil()
{
    // The list is checked for rows before seciliSatir is called, so an empty list warns instead of
    // deleting.
    QTreeWidgetItem *item = ListView1->topLevelItemCount() > 0 ? seciliSatir() : nullptr;
    if (!item) {
        platform::box(this, QStringLiteral("SİLİNECEK KULLANICI YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    // Nothing is deleted unless the user answers yes to a question naming the row's user.
    if (!platform::askDefaultNo(this, item->text(0) + QStringLiteral(" SİLİNSİN Mİ?"),
                                QStringLiteral("UYARI")))
        return;
    QString neden;
    if (!kullanicilar::KullaniciSil(*VeriBaglanti1, ListeGorunumu::tag(item).toLongLong(), &neden))
        kayitHatasiGoster(this, neden);
    // The list is reloaded even after a failed delete, so it shows what the database holds.
    KullaniciYukle();
}

void superadminayar::Parola_Al()
{
    // The panel's boxes go through SuperAdminSifreDenetimi; the first failing check shows its
    // warning and the panel stays open.
    const Denetim d =
        SuperAdminSifreDenetimi(*VeriBaglanti1, xpText4->text(), xpText5->text(), xpText6->text());
    if (d) {
        uyariGoster(this, *d);
        return;
    }
    QString neden;
    QString uyari;
    // Only xpText5 is stored; xpText6 served only the equality check.
    if (!SifreyiDegistir(*VeriBaglanti1, xpText5->text(), &neden, &uyari)) {
        kayitHatasiGoster(this, neden);
        return;
    }
    platform::box(this, QStringLiteral("YENİ SÜPER ADMİN ŞİFRENİZ KAYDEDİLDİ."), QStringLiteral("BAŞARILI"),
                  platform::Icon::Information);
    sonrakiUyariyiGoster(this, uyari);
    // The panel hides only after a successful change; on failure the boxes keep their text.
    Frame2->hide();
}
