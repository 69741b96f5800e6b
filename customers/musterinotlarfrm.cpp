/*
 * A dialog over the notes of the customer of the account card it is opened from. It opens its own
 * program database connection, then lists the notes. The hidden label hangiislemlbl holds the
 * mode: DatayiBul switches it to "DUZENLE", records the note's key in m_duzenlenen and disables
 * Edit and Delete. Onay then either stores that note through duzenle and switches back to "KAYIT",
 * or adds a new note through Ekle. After every store or delete the list is reloaded from the
 * database.
 */
#include "customers/musterinotlarfrm.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "customers/hesap.h"
#include "customers/musterikarti.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

using namespace musteriler;

// Widgets first, then layout and signals; the connection is opened last because HatirlatmaYukle
// reads through it.
musterinotlarfrm::musterinotlarfrm(musterikarti *kart) : Pencere(kart), m_kart(kart)
{
    setObjectName(QStringLiteral("musterinotlarfrm"));
    setWindowTitle(QStringLiteral("Müşteriye Özel Notlar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QFont kalin = font();
    kalin.setBold(true);
    konutxt = adli(new MetinKutusu(this), QStringLiteral("konutxt"));
    konutxt->setFont(kalin);
    konutxt->setSelectOnFocus(true);
    konutxt->setFocusColor(QColor(255, 255, 0));
    DTPicker1 = tarihKutusu(QStringLiteral("DTPicker1"), platform::now().date(), this);
    mesajtxt = adli(new CokSatirliKutu(this), QStringLiteral("mesajtxt"));
    mesajtxt->setFont(kalin);
    mesajtxt->setTabChangesFocus(true);
    mesajtxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mesajtxt->setMaximumHeight(90);
    model = new SatirModeli({QStringLiteral("Konu Başlığı"), QStringLiteral("Mesaj İçeriği"),
                             QStringLiteral("Hatırlatma Tarihi"), QStringLiteral("Kayıt Tarihi")},
                            this);
    ListView1 = satirListesi(QStringLiteral("ListView1"), model, this);
    Button1 = adli(new Dugme(QStringLiteral("&Onayla"), this), QStringLiteral("Button1"));
    Button2 = adli(new Dugme(QStringLiteral("&Düzenle"), this), QStringLiteral("Button2"));
    Button3 = adli(new Dugme(QStringLiteral("&Sil"), this), QStringLiteral("Button3"));
    Button4 = adli(new Dugme(QStringLiteral("Kapat -ESC-"), this), QStringLiteral("Button4"));
    // Only Button1 stays auto-default, so giving focus to any other button does not take over
    // Enter.
    for (Dugme *d : {Button2, Button3, Button4})
        d->setAutoDefault(false);
    // The placeholder count is replaced by the real count in HatirlatmaYukle.
    csayi = adli(new QLabel(QStringLiteral("00"), this), QStringLiteral("csayi"));
    hangiislemlbl = adli(new QLabel(QStringLiteral("KAYIT"), this), QStringLiteral("hangiislemlbl"));
    // Hidden; Onay compares its text to choose between adding and editing.
    hangiislemlbl->hide();

    auto *ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Konu Başlığı"), this), 0, 0);
    ust->addWidget(konutxt, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Hatırlatma Tarihi"), this), 0, 2);
    ust->addWidget(DTPicker1, 0, 3);
    ust->addWidget(new QLabel(QStringLiteral("Mesaj İçeriği"), this), 1, 0);
    ust->addWidget(mesajtxt, 1, 1, 1, 3);
    auto *alt = new QHBoxLayout;
    for (Dugme *d : {Button1, Button2, Button3, Button4})
        alt->addWidget(d);
    alt->addStretch(1);
    alt->addWidget(new QLabel(QStringLiteral("İşlem Sayısı:"), this));
    alt->addWidget(csayi);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(ListView1, 1);
    duzen->addLayout(alt);
    setFixedSize(760, 480);

    setDefaultButton(Button1);
    setCancelButton(Button4);
    connect(Button1, &QAbstractButton::clicked, this, &musterinotlarfrm::Onay);
    connect(Button2, &QAbstractButton::clicked, this, &musterinotlarfrm::Duzenle);
    connect(Button3, &QAbstractButton::clicked, this, &musterinotlarfrm::Sil);
    connect(Button4, &QAbstractButton::clicked, this, &QDialog::reject);

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    HatirlatmaYukle();
}

musterinotlarfrm::~musterinotlarfrm() = default;

void musterinotlarfrm::HatirlatmaYukle()
{
    // Taken once, so every note is compared against the same day.
    const QDate bugun = platform::now().date();
    QVector<SatirModeli::Satir> satirlar;
    for (const Not &n : Notlar(*VeriBaglanti1, m_kart->cariOtokod())) {
        SatirModeli::Satir s;
        s.anahtar = n.otokod;
        // Subject and message are shown on one line; the full texts are read again by DatayiBul.
        s.hucreler =
            QStringList{tekSatir(n.konubaslik), tekSatir(n.mesaj), n.hatirlatmatarihi, n.kayittarihi};
        // Notes whose reminder has come are marked red.
        if (hatirlatmaGeldi(n, bugun)) {
            s.renk = QColor(200, 0, 0);
            s.renkliSutun = 4;
        }
        satirlar.append(std::move(s));
    }
    model->yukle(std::move(satirlar));
    // Selecting the first row gives Düzenle and Sil a row to work on.
    if (model->rowCount() > 0)
        ListView1->setCurrentIndex(model->index(0, 0));
    listeyiSigdir(ListView1);
    csayi->setText(QString::number(model->rowCount()));
}

void musterinotlarfrm::Onay()
{
    // A non-empty Denetim is a warning; nothing is stored then.
    if (const Denetim d = NotDenetimi(konutxt->text(), mesajtxt->toPlainText())) {
        uyariGoster(this, *d);
        return;
    }
    // Edit mode: whether the user confirmed, declined or the store failed, the boxes are cleared,
    // the list reloaded and the mode reset to adding.
    if (hangiislemlbl->text() == QLatin1String("DUZENLE")) {
        duzenle();
        KutuTemizle();
        HatirlatmaYukle();
        m_duzenlenen = 0;
        hangiislemlbl->setText(QStringLiteral("KAYIT"));
        Button2->setEnabled(true);
        Button3->setEnabled(true);
        return;
    }
    // Even after a No in Ekle, the boxes are cleared and the list reloaded.
    Ekle();
    KutuTemizle();
    HatirlatmaYukle();
}

void musterinotlarfrm::Ekle()
{
    // Declining leaves the database untouched.
    if (!platform::ask(this, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?")))
        return;
    QString neden;
    if (!NotEkle(*VeriBaglanti1, konutxt->text(), mesajtxt->toPlainText(), DTPicker1->date(), platform::now(),
                 m_kart->cariOtokod(), m_kart->kimlik(), &neden))
        kayitHatasiGoster(this, neden);
}

void musterinotlarfrm::duzenle()
{
    if (!platform::ask(this, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?")))
        return;
    QString neden;
    // m_duzenlenen is the key that DatayiBul loaded.
    if (!NotDuzenle(*VeriBaglanti1, m_duzenlenen, konutxt->text(), mesajtxt->toPlainText(), DTPicker1->date(),
                    platform::now(), &neden))
        kayitHatasiGoster(this, neden);
}

void musterinotlarfrm::KutuTemizle()
{
    konutxt->clear();
    mesajtxt->clear();
    konutxt->setFocus();
}

void musterinotlarfrm::Duzenle()
{
    // With an empty list there is nothing to select.
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    DatayiBul();
}

void musterinotlarfrm::DatayiBul()
{
    const int satir = seciliSatir(ListView1);
    // The note is read again by its key, so the boxes get the stored multi-line texts rather than
    // the one-line cells; if it is gone, nothing changes.
    const auto n = NotOku(*VeriBaglanti1, model->satir(satir).anahtar);
    if (!n)
        return;
    konutxt->setText(n->konubaslik);
    mesajtxt->setPlainText(n->mesaj);
    // Only the first ten characters, read as dd.MM.yyyy, are used; text of any other form leaves
    // the picker's date as it was.
    const QDate gun = QDate::fromString(n->hatirlatmatarihi.trimmed().left(10), QStringLiteral("dd.MM.yyyy"));
    if (gun.isValid())
        DTPicker1->setDate(gun);
    m_duzenlenen = n->otokod;
    hangiislemlbl->setText(QStringLiteral("DUZENLE"));
    // Edit and Delete stay disabled until Onay stores the note and resets the mode.
    Button2->setEnabled(false);
    Button3->setEnabled(false);
}

void musterinotlarfrm::Sil()
{
    if (model->rowCount() == 0) {
        platform::box(this, QStringLiteral("DÜZELTİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        return;
    }
    const int satir = seciliSatir(ListView1);
    const SatirModeli::Satir &s = model->satir(satir);
    const qint64 anahtar = s.anahtar;
    // The question is built from the list's cells and defaults to No.
    if (!platform::askDefaultNo(this, notSilmeSorusu(Not{anahtar, s.hucreler.value(0), s.hucreler.value(1),
                                                         s.hucreler.value(2), s.hucreler.value(3)})))
        return;
    QString neden;
    if (!NotSil(*VeriBaglanti1, anahtar, &neden))
        kayitHatasiGoster(this, neden);
    // Reloaded even after a failed delete.
    HatirlatmaYukle();
}
