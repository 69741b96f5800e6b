#include "options/secenek_satis_ekran.h"

#include "access/arayuzrengi.h"
#include "access/renkkayit.h"
#include "common/secilendosya.h"
#include "common/settings.h"
#include "data/resimjpeg.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/ekranresmi.h"
#include "ui/renk.h"

#include <QFont>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

secenek_satis_ekran::secenek_satis_ekran(QWidget *parent, KasaGorunumu kasa)
    : Pencere(parent), m_kasa(std::move(kasa))
{
    setObjectName(QStringLiteral("secenek_satis_ekran"));
    // No caption: a blank one, since the window system writes the program's name in place of an
    // empty title.
    setWindowTitle(QStringLiteral(" "));
    pencereyiBoya(this, vbRengi(TeslimArayuzRengi));

    Label14 = new QLabel(QStringLiteral("RENK SEÇENEKLERİ"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    QFont baslik(QStringLiteral("Tahoma"));
    baslik.setPointSizeF(21.75);
    baslik.setBold(true);
    // White on the delivered blue: the header takes the colour that reads on the window's colour.
    Label14->setFont(baslik);

    auto dugme = [this](const char *ad, const QString &yazi) {
        auto *b = new Dugme(yazi, this);
        b->setObjectName(QString::fromLatin1(ad));
        return b;
    };
    jcbutton4 = dugme("jcbutton4", QStringLiteral("Arka Plan Resmi Seç"));
    jcbutton1 = dugme("jcbutton1", QStringLiteral("Arka Plan Rengi Seç"));
    jcbutton3 = dugme("jcbutton3", QStringLiteral("Arayüz Rengi Seç"));
    jcbutton2 = dugme("jcbutton2", QStringLiteral("Arka Plan Yazı Fontu"));

    auto *izgara = new QGridLayout;
    izgara->addWidget(jcbutton4, 0, 0);
    izgara->addWidget(jcbutton1, 0, 1);
    izgara->addWidget(jcbutton3, 1, 0);
    izgara->addWidget(jcbutton2, 1, 1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label14);
    duzen->addLayout(izgara);

    connect(jcbutton1, &QAbstractButton::clicked, this, &secenek_satis_ekran::ListviewRengiSec);
    connect(jcbutton3, &QAbstractButton::clicked, this, &secenek_satis_ekran::RengiKaydet);
    connect(jcbutton2, &QAbstractButton::clicked, this, &secenek_satis_ekran::FontKaydet);
    connect(jcbutton4, &QAbstractButton::clicked, this, &secenek_satis_ekran::ArkaPlanResmiSec);

    // 5550 x 2595 twips.
    sabitCerceve(QSize(370, 173));

    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    RenkOku();
}

secenek_satis_ekran::~secenek_satis_ekran() = default;

void secenek_satis_ekran::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this});
}

bool secenek_satis_ekran::rengiSecVeKaydet(const QString &sutun)
{
    // The dialog opens on the colour stored now, so that "Tamam" without a change keeps it.
    // A row that cannot be read cannot be written either (the data-access control has said why).
    QColor arayuz, liste;
    if (!renkleriOku(*VeriBaglanti1, &arayuz, &liste))
        return false;
    QColor renk = sutun == QLatin1String("anaformcolor") ? arayuz : liste;
    if (!platform::current().chooseColor(this, renk) || !renk.isValid())
        return false;
    if (!renkKaydet(*VeriBaglanti1, sutun, renk)) {
        platform::box(this, QStringLiteral("RENK KAYDEDİLEMEDİ: ") + VeriBaglanti1->sonHata(),
                      QStringLiteral("HATA"), platform::Icon::Critical);
        return false;
    }
    return true;
}

void secenek_satis_ekran::ListviewRengiSec()
{
    rengiSecVeKaydet(QStringLiteral("listviewcolor"));
}

void secenek_satis_ekran::RengiKaydet()
{
    // The till is repainted before the user is back on it; this window and the hub keep their
    // colour until they are opened again.
    if (rengiSecVeKaydet(QStringLiteral("anaformcolor")) && m_kasa.RenkOku)
        m_kasa.RenkOku();
}

void secenek_satis_ekran::FontKaydet()
{
    // The dialog opens on the font the shop has now, so that "Tamam" without a change keeps it.
    QFont yazi = font();
    QColor renk(Qt::black);
    if (!yaziTipiOku(*VeriBaglanti1, &yazi, &renk) || !platform::current().chooseFont(this, yazi, renk))
        return;
    if (!yaziTipiKaydet(*VeriBaglanti1, yazi, renk))
        platform::box(this, QStringLiteral("YAZI TİPİ KAYDEDİLEMEDİ: ") + VeriBaglanti1->sonHata(),
                      QStringLiteral("HATA"), platform::Icon::Critical);
}

QImage secenek_satis_ekran::ekranBoyundaResim(const QString &dosya)
{
    using ekranresmi::Sonuc;
    // The screen in its own pixels: the list behind which the picture stands is never larger.
    const ekranresmi::Okunan okunan = ekranresmi::oku(dosya, ekranresmi::ekranBoyu(this));
    if (okunan.sonuc == Sonuc::Okundu)
        return okunan.resim;
    const QSize &boyut = okunan.boyut;
    const QString boyutMetni =
        boyut.isValid() ? QStringLiteral("%1 × %2 PİKSEL").arg(boyut.width()).arg(boyut.height()) : QString();
    QString neden;
    if (okunan.sonuc == Sonuc::CokBuyuk)
        neden = QStringLiteral("SEÇİLEN RESİM ÇOK BÜYÜK: %1. EN ÇOK %2 MİLYON PİKSELLİK BİR RESİM SEÇİN.")
                    .arg(boyutMetni)
                    .arg(ekranresmi::EnCokPiksel / 1000000);
    else if (okunan.sonuc == Sonuc::CokBellek)
        neden = QStringLiteral("SEÇİLEN RESİM (%1) AŞAMALI (PROGRESSIVE) KAYDEDİLMİŞ BİR JPEG; BU BOYDA "
                               "AÇILMASI %2 MB'TAN FAZLA BELLEK İSTER. RESMİ KÜÇÜLTÜN YA DA AŞAMALI OLMAYAN "
                               "BİR JPEG OLARAK KAYDEDİN.")
                    .arg(boyutMetni)
                    .arg(ekranresmi::EnCokBellek / 1000000);
    else
        neden = boyut.isValid() ? QStringLiteral("SEÇİLEN RESİM (%1) AÇILAMADI.").arg(boyutMetni)
                                : QStringLiteral("SEÇİLEN DOSYA BİR RESİM OLARAK AÇILAMADI.");
    platform::box(this, neden, QStringLiteral("HATA"), platform::Icon::Critical);
    return QImage();
}

void secenek_satis_ekran::ArkaPlanResmiSec()
{
    const QString dosya = platform::current().openFileName(
        this, QString(), QString(), QStringLiteral("Resim Dosyaları (*.jpg *.gif *.bmp)"));
    if (dosya.isEmpty())
        return;
    if (const QString engel = secilendosya::okumaEngeli(dosya); !engel.isEmpty()) {
        platform::box(this, engel, QStringLiteral("HATA"), platform::Icon::Critical);
        return;
    }
    const QImage resim = ekranBoyundaResim(dosya);
    if (resim.isNull())
        return;
    QString hata;
    if (!ResmiJpegKaydet(resim, programPath(QStringLiteral("Larkaplan.jpg")), 80, &hata)) {
        platform::box(this, QStringLiteral("ARKA PLAN RESMİ KAYDEDİLEMEDİ: ") + hata, QStringLiteral("HATA"),
                      platform::Icon::Critical);
        return;
    }
    if (m_kasa.ArkaPlanDegistir)
        m_kasa.ArkaPlanDegistir();
}
