/*
 * Builds the till's top bar in its constructor: a left column holding the entry row and the info
 * row, beside the totals frame. miktarAdim steps the quantity by a given difference and keeps it
 * at 1 or more. The event filter turns the quantity and discount boxes green while they are
 * pressed, asks for the keypad and clears the quantity on a press, shows explanatory boxes for the
 * line count and the discount total, and reports clicks on either stock light.
 */
#include "till/giriscubugu.h"

#include "common/decimal.h"
#include "platform/platform.h"
#include "till/kasakontrolleri.h"
#include "till/satisoturumu.h"
#include "till/urunaramapaneli.h"
#include "ui/sigdirma.h"
#include "ui/yardimcilar.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using kasakontrol::doldur;
using kasakontrol::dugme;
using kasakontrol::etiket;
using kasakontrol::panel;

namespace {

QPixmap daire(const QColor &renk)
{
    // A 24 by 24 transparent pixmap holding a circle 20 across, inset by 2 pixels so its darker
    // outline is not clipped. It is used for the grey and red stock lights.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(renk);
    p.setPen(renk.darker());
    p.drawEllipse(2, 2, 20, 20);
    return pm;
}

} // namespace

GirisCubugu::GirisCubugu(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // ust holds the left column with stretch 1 and then the totals frame. The left column stacks
    // the entry row above the info row.
    auto *ust = new QHBoxLayout(this);
    auto *sol = new QVBoxLayout;
    auto *giris = new QHBoxLayout;

    QFont buyuk = font();
    buyuk.setPointSize(16);
    buyuk.setBold(true);

    Text1 = adli(new MetinKutusu(this), QStringLiteral("Text1"));
    Text1->setFont(buyuk);
    Text1->setFocusColor(QColor(255, 255, 192));
    Text1->setMinimumWidth(260);
    giris->addWidget(etiket(this, QStringLiteral("Label1"), QStringLiteral("Barkod:")));
    giris->addWidget(Text1, 2);
    aktar = dugme(this, QStringLiteral("aktar"), QStringLiteral("Aktar -Enter-"));
    giris->addWidget(aktar);
    urunsec = dugme(this, QStringLiteral("urunsec"), QStringLiteral("..."),
                    QStringLiteral("KAYITLI ÜRÜNLERDEN SEÇ"));
    urunsec->setFixedWidth(32);
    giris->addWidget(urunsec);
    Button4 = dugme(this, QStringLiteral("Button4"), QString(), QStringLiteral("HIZLI ÜRÜN AKTAR"));
    Button4->setPicture(kasaresimleri::buyutec(20));
    Button4->setFixedWidth(40);
    giris->addWidget(Button4);

    miktartxt = adli(new MetinKutusu(this), QStringLiteral("miktartxt"));
    // The quantity starts at 1, the lowest value miktarAdim leaves in the box.
    miktartxt->setText(QStringLiteral("1"));
    miktartxt->setToolTip(QStringLiteral("[ÜRÜN SATIŞ MİKTARI] - [SANAL KLAVYE]"));
    // Digits, typed or pasted.
    miktartxt->setKeyFilter([rakam = tusfiltresi::sadeceRakam()](QChar tus, const QString &metin) {
        // A paste is passed through unchanged so the box can handle it. Every other key is judged
        // by the digit-only filter.
        return tus == MetinKutusu::Paste ? tus : rakam(tus, metin);
    });
    // Its length and its refusal of a barcode scanned into it: anaform::sayiKutulariniKoru.
    miktartxt->setSelectOnFocus(true);
    miktartxt->setCentered(true);
    miktartxt->setFixedWidth(60);
    // The filter colours the box while it is pressed and asks for the keypad.
    miktartxt->installEventFilter(this);
    down = dugme(this, QStringLiteral("down"), QStringLiteral("−"), QStringLiteral("-F2- AZALT"));
    up = dugme(this, QStringLiteral("up"), QStringLiteral("+"), QStringLiteral("-F3- ARTTIR"));
    down->setFixedWidth(28);
    up->setFixedWidth(28);
    giris->addWidget(etiket(this, QStringLiteral("Label5"), QStringLiteral("Miktar:")));
    giris->addWidget(down);
    giris->addWidget(miktartxt);
    giris->addWidget(up);

    iskontotxt = adli(new MetinKutusu(this), QStringLiteral("iskontotxt"));
    iskontotxt->setText(QStringLiteral("0"));
    iskontotxt->setToolTip(QStringLiteral("İSKONTO (Ürün fiyatından yazılan tutar kadar indirim uygular)"));
    iskontotxt->setKeyFilter(tusfiltresi::sadeceRakam());
    iskontotxt->setSelectOnFocus(true);
    iskontotxt->setCentered(true);
    iskontotxt->setFixedWidth(60);
    iskontotxt->installEventFilter(this);
    giris->addWidget(etiket(this, QStringLiteral("Label7"), QStringLiteral("İskonto:")));
    giris->addWidget(iskontotxt);
    sol->addLayout(giris);

    auto *bilgi = new QHBoxLayout;
    bilgi->addWidget(etiket(this, QStringLiteral("Label9"), QStringLiteral("Kullanıcı:")));
    kasamizlbl = etiket(this, QStringLiteral("kasamizlbl"), QStringLiteral("kullanıcı adı"));
    QFont kalin = font();
    kalin.setBold(true);
    kasamizlbl->setFont(kalin);
    bilgi->addWidget(kasamizlbl);
    bilgi->addSpacing(16);
    bilgi->addWidget(etiket(this, QStringLiteral("Label12"), QStringLiteral("Ürün:")));
    urunlbl = etiket(this, QStringLiteral("urunlbl"), QStringLiteral("BARKOD OKUTUN"));
    urunlbl->setFont(kalin);
    bilgi->addWidget(urunlbl, 1);
    bilgi->addWidget(etiket(this, QStringLiteral("Label13"), QStringLiteral("Fiyat:")));
    fiyatlbl = etiket(this, QStringLiteral("fiyatlbl"), QStringLiteral("0,00"));
    fiyatlbl->setFont(kalin);
    // Room for any price, so that none is cut short on a crowded bar.
    fiyatlbl->setMinimumWidth(QFontMetrics(kalin).horizontalAdvance(QStringLiteral("99.999,99")) + 4);
    bilgi->addWidget(fiyatlbl);
    kir_gri = etiket(this, QStringLiteral("kir_gri"), QString());
    kir_gri->setPixmap(daire(QColor(160, 160, 160)));
    kirmizi = etiket(this, QStringLiteral("kirmizi"), QString());
    kirmizi->setPixmap(daire(QColor(220, 0, 0)));
    // Both lights share the tooltip and the event filter, so a click on either one emits
    // kritikStokIstendi.
    for (QLabel *l : {kir_gri, kirmizi}) {
        l->setToolTip(QStringLiteral("STOKLARINIZ AZALDIĞINDA SİZİ BİLGİLENDİRİR."));
        l->setFixedSize(24, 24);
        l->installEventFilter(this);
    }
    // Both at one place: the red one blinks over the grey one.
    auto *gosterge = new QWidget(this);
    gosterge->setFixedSize(24, 24);
    // Both lights are reparented into the 24 by 24 holder, which has no layout, so both sit at its
    // top left corner. The red light starts hidden, leaving the grey one visible.
    kir_gri->setParent(gosterge);
    kirmizi->setParent(gosterge);
    kirmizi->hide();
    bilgi->addWidget(gosterge);
    fiyatgor = dugme(this, QStringLiteral("fiyatgor"), QStringLiteral("Fiyat Gör"));
    bilgi->addWidget(fiyatgor);
    Button7 = dugme(this, QStringLiteral("Button7"), QStringLiteral("Barkodsuz Satış -F10-"));
    bilgi->addWidget(Button7);
    sol->addLayout(bilgi);
    ust->addLayout(sol, 1);

    Picture8 = panel(this, QStringLiteral("Picture8"));
    auto *top = new QGridLayout(Picture8);
    QFont toplamYazi = font();
    toplamYazi.setPointSize(24);
    toplamYazi.setBold(true);
    toptutar = etiket(Picture8, QStringLiteral("toptutar"), QStringLiteral("0,00"));
    toptutar->setFont(toplamYazi);
    toptutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A total wider than the bar can give is drawn smaller: it never pushes the price checker, the
    // stockless sale and the critical-stock light off the bar, and never loses a digit.
    rakamiSigdir(toptutar);
    toptutar->setMinimumWidth(220);
    sayi = etiket(Picture8, QStringLiteral("sayi"), QStringLiteral("0"));
    sayi->setToolTip(QStringLiteral("İşlem sayısı"));
    sayi->setFont(kalin);
    sayi->installEventFilter(this);
    isktoplbl = etiket(Picture8, QStringLiteral("isktoplbl"), QStringLiteral("0"));
    isktoplbl->setToolTip(QStringLiteral("İskonto toplamı"));
    isktoplbl->installEventFilter(this);
    Shape1 = adli(new QFrame(Picture8), QStringLiteral("Shape1"));
    Shape1->setFixedSize(18, 56);
    Shape1->setAutoFillBackground(true);
    doldur(Shape1, QColor(0, 192, 0));
    // Shape1 spans both rows of column 0. The total fills columns 1 to 3 of row 0, and row 1 holds
    // the "İşlem:" label, the line count and the right-aligned discount total.
    top->addWidget(Shape1, 0, 0, 2, 1);
    top->addWidget(toptutar, 0, 1, 1, 3);
    top->addWidget(etiket(Picture8, QStringLiteral("Label14"), QStringLiteral("İşlem:")), 1, 1);
    top->addWidget(sayi, 1, 2);
    top->addWidget(isktoplbl, 1, 3, Qt::AlignRight);
    ust->addWidget(Picture8);
}

void GirisCubugu::miktarAdim(int fark, bool sesli)
{
    // The click sound plays only when sesli is set.
    if (sesli)
        SesCal(QStringLiteral("tik.ses"));
    // A quantity that cannot take the step stays as it is; the entry refuses it.
    const std::optional<Decimal> m = Decimal::parseOrZero(miktartxt->text()) + Decimal::fromInt(fark);
    // A text beyond the decimal range is left unchanged. Otherwise a sum below 1 becomes "1": "5"
    // with -1 gives "4", and "1" with -1 gives 0, which is written as "1".
    if (m && !Decimal::isBeyondRange(miktartxt->text()))
        miktartxt->setText(*m < Decimal::fromInt(1) ? QStringLiteral("1") : m->toPlainText());
    // The focus returns to the barcode box whether or not the quantity changed.
    Text1->setFocus();
}

bool GirisCubugu::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == miktartxt || watched == iskontotxt) {
        auto *kutu = static_cast<MetinKutusu *>(watched);
        if (t == QEvent::MouseButtonPress) {
            // The pressed box turns green and goes back to white on release.
            kutu->setBackColor(QColor(0, 192, 0));
            if (watched == miktartxt) {
                Q_EMIT klavyeIstendi();
                // The keypad is requested first, then the quantity is cleared, so the keypad
                // starts on an empty box.
                miktartxt->clear();
            }
        } else if (t == QEvent::MouseButtonRelease) {
            kutu->setBackColor(Qt::white);
        }
    } else if (t == QEvent::MouseButtonRelease && watched == sayi) {
        platform::box(this, QStringLiteral("EKRANDAKİ İŞLEM SAYISIDIR."), QStringLiteral("BİLGİ"),
                      platform::Icon::Information);
        // After the line-count box the focus goes back to the barcode box.
        Text1->setFocus();
    } else if (t == QEvent::MouseButtonRelease && watched == isktoplbl) {
        platform::box(this, QStringLiteral("İSKONTO TOPLAMIDIR."), QStringLiteral("BİLGİ"),
                      platform::Icon::Information);
    } else if (t == QEvent::MouseButtonRelease && (watched == kir_gri || watched == kirmizi)) {
        Q_EMIT kritikStokIstendi();
    }
    // The base filter's result is returned, so the watched widgets still receive their events.
    return QFrame::eventFilter(watched, event);
}
