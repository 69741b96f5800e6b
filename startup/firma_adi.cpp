/*
 * Builds the firm-name window and its two ways out. "&Onayla" checks that the box is not empty,
 * asks, writes the name through firmakayit::FirmaAdiKaydet on the connection opened in the
 * constructor and then ends the program; "&Kapat [ESC]" ends the program at once. Closing the
 * window any other way is refused.
 */
#include "startup/firma_adi.h"

#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/firmakayit.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/programdancik.h"
#include "ui/renk.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

firma_adi::firma_adi(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("firma_adi"));
    setWindowTitle(QStringLiteral("FİRMA ADINI GİRİNİZ"));
    pencereyiBoya(this, vbRengi(0x00915B4A));

    Label4 = new QLabel(QStringLiteral("Firma Adı Giriniz"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont f = Label4->font();
    f.setPointSize(12);
    f.setBold(true);
    Label4->setFont(f);
    QPalette p = Label4->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    Label4->setPalette(p);

    Text1 = new MetinKutusu(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setCentered(true);
    Text1->setFocusColor(QColor(255, 255, 192));
    QFont kutu(QStringLiteral("Arial"));
    kutu.setPointSizeF(14.25);
    Text1->setFont(kutu);

    jcbutton6 = new Dugme(QStringLiteral("&Onayla"), this);
    jcbutton6->setObjectName(QStringLiteral("jcbutton6"));
    jcbutton1 = new Dugme(QStringLiteral("&Kapat [ESC]"), this);
    jcbutton1->setObjectName(QStringLiteral("jcbutton1"));

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(jcbutton6);
    dugmeler->addWidget(jcbutton1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label4);
    duzen->addWidget(Text1);
    duzen->addLayout(dugmeler);

    setDefaultButton(jcbutton6);
    setCancelButton(jcbutton1);
    connect(jcbutton6, &QAbstractButton::clicked, this, &firma_adi::Onayla);
    // Ends the whole program, not just this window.
    connect(jcbutton1, &QAbstractButton::clicked, this, [this] { ProgramdanCik(this); });

    // 5295 x 2040 twips.
    sabitCerceve(QSize(353, 136), false);

    // The outcome of connecting is not checked here; with no connection a save fails in
    // satirGuncelle with the reason that there is no connection.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    Text1->setFocus();
}

firma_adi::~firma_adi() = default;

void firma_adi::closeEvent(QCloseEvent *event)
{
    // No close box: both buttons end the program.
    event->ignore();
}

void firma_adi::Onayla()
{
    // Only a wholly empty name is refused, before anything is asked; spaces alone count as a name.
    if (Text1->text().isEmpty()) {
        platform::box(this, QStringLiteral("FİRMA ADINI BOŞ BIRAKTINIZ!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        Text1->setFocus();
        return;
    }
    FirmaAdiKaydet();
}

void firma_adi::FirmaAdiKaydet()
{
    // Answering no leaves the window open with the typed name.
    if (!platform::ask(this, QStringLiteral("YENİ FİRMA ADI ONAYLANSIN MI?")))
        return;
    QString neden;
    if (!firmakayit::FirmaAdiKaydet(*VeriBaglanti1, Text1->text(), &neden)) {
        // The reason is shown and the window stays open, so the save can be tried again.
        kayitHatasiGoster(this, neden);
        return;
    }
    platform::box(
        this,
        QStringLiteral("YENİ FİRMA ADI KAYDEDİLDİ. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN!"),
        QStringLiteral("BAŞARILI"), platform::Icon::Information);
    // Reached only after the success message is dismissed.
    ProgramdanCik(this);
}
