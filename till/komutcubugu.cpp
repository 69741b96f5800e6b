/*
 * Builds the till's bottom button strip and switches it between the "hold the sale" and "held
 * sales waiting" states. Every button is made through kasakontrol::dugme, so none of them takes
 * the focus from the barcode box, and all nine go into one row of 48-pixel-high buttons. Button6
 * starts hidden. bekleyenGoster(true) swaps it in for Button5 and starts Timer5, which repaints
 * Button6 with a random colour every 400 ms. bekleyenGoster(false) stops the timer and gives
 * Button6 back its starting colour.
 */
#include "till/komutcubugu.h"

#include "common/renksayisi.h"
#include "platform/zamanlayici.h"
#include "till/kasakontrolleri.h"

#include <QHBoxLayout>
#include <QRandomGenerator>

using kasakontrol::dugme;

KomutCubugu::KomutCubugu(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *alt = new QHBoxLayout(this);
    jcbutton1 = dugme(this, QStringLiteral("jcbutton1"), QStringLiteral("SATIŞI BİTİR -F5-"),
                      QStringLiteral("SATIŞI BİTİR VE KASAYA EKLER"));
    jcbutton2 = dugme(this, QStringLiteral("jcbutton2"), QStringLiteral("SATIR SİL -F6-"),
                      QStringLiteral("SEÇİLEN SATIRI SİLER"));
    jcbutton3 = dugme(this, QStringLiteral("jcbutton3"), QStringLiteral("TEMİZLE  -F7-"),
                      QStringLiteral("EKRANI TEMİZLER"));
    jcbutton4 =
        dugme(this, QStringLiteral("jcbutton4"), QStringLiteral("DEĞİŞTİR -F8-"),
              QStringLiteral("EKRANDA BULUNAN ÜRÜNÜN MİKTAR, FİYAT, TUTAR BİLGİLERİNİ DEĞİŞTİREBİLİRSİNİZ"));
    Button5 = dugme(this, QStringLiteral("Button5"), QStringLiteral("SATIŞI BEKLET"),
                    QStringLiteral("SATIŞI BEKLETEREK YENİ BİR SATIŞA GEÇEBİLİRSİNİZ. DAHA SONRA KALDIĞINIZ "
                                   "YEREDEN DEVAM EDEBİLİRSİNİZ"));
    Button6 = dugme(this, QStringLiteral("Button6"), QStringLiteral("BEKLEYEN SATIŞLAR"),
                    QStringLiteral("BEKLEYEN SATIŞLARINIZA KALDIĞINIZ YERDEN DEVAM EDEBİLİRSİNİZ"));
    // Button6 gets the same colour here that bekleyenGoster(false) restores, so the strip looks
    // the same before a sale is ever held as after a held one is taken back.
    Button6->setBackColor(vbRengi(16777215));
    Button6->hide();
    jcbutton12 = dugme(this, QStringLiteral("jcbutton12"), QStringLiteral("FAVORİ ÜRÜN TANIMLAMA"));
    jcbutton5 = dugme(this, QStringLiteral("jcbutton5"), QStringLiteral("SEÇENEKLER -F9-"));
    jcbutton9 = dugme(this, QStringLiteral("jcbutton9"), QStringLiteral("GÜVENLİ ÇIKIŞ"));
    // Button5 and Button6 both sit in the row, but bekleyenGoster keeps just one of them visible,
    // so the pair takes a single place in the strip.
    for (Dugme *d :
         {jcbutton1, jcbutton2, jcbutton3, jcbutton4, Button5, Button6, jcbutton12, jcbutton5, jcbutton9}) {
        d->setMinimumHeight(48);
        alt->addWidget(d);
    }

    Timer5 = adli(new platform::Zamanlayici(this), QStringLiteral("Timer5"));
    Timer5->setInterval(400);
    connect(Timer5, &platform::Zamanlayici::timeout, this, [this] {
        // Each tick draws a fresh colour number from 0 up to 896541 (generateDouble is below 1,
        // then rounded), so successive ticks nearly always differ and the button seems to blink.
        Button6->setBackColor(vbRengi(qRound64(QRandomGenerator::global()->generateDouble() * 896541)));
    });
}

void KomutCubugu::bekleyenGoster(bool var)
{
    Button6->setVisible(var);
    Button5->setVisible(!var);
    if (var) {
        Timer5->start();
    } else {
        // The colour is reset after the timer stops, so the restored colour is the last one
        // Button6 receives.
        Timer5->stop();
        Button6->setBackColor(vbRengi(16777215));
    }
}
