/*
 * A panel, hidden until Ac, for changing the basket. Radio buttons choose the kind of change: take
 * off the total, price, amount, quantity or discount. A value box fed by typing or an on-screen
 * number pad takes the value, and a product picture sits beside it. Ac loads the picture for a
 * barcode and shows the panel. The owner then calls Uygula with the basket and a row index, which
 * checks and applies the value through Sepet and shows any warning. Kapat hides the panel and
 * emits kapatildi.
 */
#include "till/duzenlemepaneli.h"

#include "common/settings.h"
#include "platform/platform.h"
#include "till/kasakontrolleri.h"
#include "till/urunaramapaneli.h"
#include "ui/yardimcilar.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using kasakontrol::dugme;
using kasakontrol::etiket;

DuzenlemePaneli::DuzenlemePaneli(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture9"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    resize(700, 300);
    // The placeholder is kept as the fallback picture for Ac.
    tempimage = urungorseli::yerTutucu();

    auto *kutu = new QHBoxLayout(this);
    auto *secenek = new QVBoxLayout;
    auto *grup = new QButtonGroup(this);
    ToplamdanDus =
        adli(new QRadioButton(QStringLiteral("Toplam Tutardan Düş"), this), QStringLiteral("ToplamdanDus"));
    Option1 = adli(new QRadioButton(QStringLiteral("Fiyat Değiştir"), this), QStringLiteral("Option1"));
    Option4 = adli(new QRadioButton(QStringLiteral("Tutar Değiştir"), this), QStringLiteral("Option4"));
    Option3 = adli(new QRadioButton(QStringLiteral("Miktar Değiştir"), this), QStringLiteral("Option3"));
    Option5 = adli(new QRadioButton(QStringLiteral("İskonto Uygula (TL)"), this), QStringLiteral("Option5"));
    // One group makes the choices exclusive; no focus keeps the keyboard on the value box.
    for (QRadioButton *r : {ToplamdanDus, Option1, Option4, Option3, Option5}) {
        grup->addButton(r);
        r->setFocusPolicy(Qt::NoFocus);
        secenek->addWidget(r);
    }
    ToplamdanDus->setChecked(true);
    kutu->addLayout(secenek);

    auto *orta = new QVBoxLayout;
    yenitutar = adli(new MetinKutusu(this), QStringLiteral("yenitutar"));
    // Its length and its refusal of a barcode scanned into it: anaform::sayiKutulariniKoru.
    yenitutar->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    QFont buyuk = font();
    buyuk.setPointSize(16);
    yenitutar->setFont(buyuk);
    orta->addWidget(yenitutar);
    auto *tuslar = new QGridLayout;
    // yazilar and yer pair by index: entry 0, "2", goes to row 0 column 1, and entry 1, "1", goes
    // to row 0 column 0.
    const QString yazilar[10] = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                 QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                 QStringLiteral("0")};
    // Laid out 1 2 3 / 4 5 6 / 7 8 9 / 0 ,
    const int yer[10][2] = {{0, 1}, {0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}};
    for (int i = 0; i < 10; ++i) {
        // Names use i+10, so numpad[0], captioned "2", is numpad10 and numpad[9], captioned "0",
        // is numpad19.
        numpad[i] = dugme(this, QStringLiteral("numpad%1").arg(i + 10), yazilar[i]);
        tuslar->addWidget(numpad[i], yer[i][0], yer[i][1]);
    }
    virgul = dugme(this, QStringLiteral("virgul"), QStringLiteral(","));
    tuslar->addWidget(virgul, 3, 1);
    Button1 = dugme(this, QStringLiteral("Button1"), QStringLiteral("&Temizle"));
    tuslar->addWidget(Button1, 3, 2);
    orta->addLayout(tuslar);
    auto *alt = new QHBoxLayout;
    Button2 = dugme(this, QStringLiteral("Button2"), QStringLiteral("&Kapat"));
    Button72 = dugme(this, QStringLiteral("Button72"), QStringLiteral("UYGULA"));
    alt->addWidget(Button2);
    alt->addWidget(Button72);
    orta->addLayout(alt);
    kutu->addLayout(orta);

    gorsel = etiket(this, QStringLiteral("gorsel"), QString());
    gorsel->setFixedSize(240, 190);
    gorsel->setScaledContents(true);
    gorsel->setPixmap(tempimage);
    // The filter lets eventFilter catch a double-click on the picture.
    gorsel->installEventFilter(this);
    kutu->addWidget(gorsel);
    hide();

    // Choosing what to change starts a new value; taking it off the total keeps the one typed.
    for (QRadioButton *r : {Option1, Option4, Option3, Option5}) {
        connect(r, &QRadioButton::clicked, this, [this] {
            yenitutar->clear();
            yenitutar->setFocus();
        });
    }
    // A key appends its caption as typing it would: through the box's filter (a second comma is
    // dropped) and within its length (a digit past it refuses the value).
    const auto ekle = [this](const QString &yazi) {
        // The cursor moves to the end first, so a key always appends even if the cashier clicked
        // inside the text.
        yenitutar->setCursorPosition(int(yenitutar->text().size()));
        yenitutar->typeText(yazi);
    };
    for (Dugme *d : numpad)
        connect(d, &QPushButton::clicked, this, [ekle, d] { ekle(d->text()); });
    connect(virgul, &QPushButton::clicked, this, [ekle] { ekle(QStringLiteral(",")); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        yenitutar->clear();
        yenitutar->setFocus();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT kapatildi();
    });
}

void DuzenlemePaneli::Ac(const QString &barkod)
{
    // The picture is taken once, at opening.
    QPixmap resim;
    // An empty barcode skips the path lookup. A missing file or a failed load falls back to the
    // placeholder.
    const QString yol = barkod.isEmpty() ? QString() : urunResmiYolu(barkod);
    if (yol.isEmpty() || !QFile::exists(yol) || !resim.load(yol))
        resim = tempimage;
    gorsel->setPixmap(resim);
    show();
    raise();
    yenitutar->setFocus();
}

bool DuzenlemePaneli::Uygula(satis::Sepet &sepet, int satir)
{
    // An empty basket is refused before the value is read.
    if (sepet.bos()) {
        platform::box(this, QStringLiteral("LİSTENİZDE İŞLEM YOK!"), QStringLiteral("İşlem Yok."),
                      platform::Icon::Critical);
        return false;
    }
    const QString deger = yenitutar->text();
    Uyari uyari;
    if (ToplamdanDus->isChecked()) {
        // The amount is checked before the confirmation, so only a valid amount prompts. Declining
        // returns false with nothing changed.
        uyari = satis::Sepet::dusulecekTutarKontrol(deger);
        if (uyari.bos()) {
            if (!platform::ask(this,
                               QStringLiteral("YAZILAN TUTAR TOPLAM TUTARDAN DÜŞÜLECEK\rONAYLIYOR MUSUNUZ?"),
                               QStringLiteral("UYARI!")))
                return false;
            uyari = sepet.ToplamTutardanDus(deger);
        }
    } else {
        // The value is checked before the line, as the panel's own checks go.
        if (Option1->isChecked())
            uyari = sepet.FiyatiDegistir(satir, deger);
        else if (Option4->isChecked())
            uyari = sepet.TutariDegistir(satir, deger);
        else if (Option3->isChecked())
            uyari = sepet.MiktariDegistir(satir, deger);
        else if (Option5->isChecked())
            uyari = sepet.iskontoUygula(satir, deger);
    }
    if (!uyari.bos()) {
        platform::box(this, uyari.mesaj, uyari.baslik, platform::Icon::Critical);
        // A value to correct takes the focus; a discount above the line's amount changes nothing.
        if (uyari.baslik != QLatin1String("UYARI"))
            yenitutar->setFocus();
        return false;
    }
    // True tells the caller to redraw the list and close the edit through duzenlemeSonu.
    return true;
}

bool DuzenlemePaneli::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == gorsel && event->type() == QEvent::MouseButtonDblClick)
        urungorseli::TamEkrandaGoster(qobject_cast<Pencere *>(window()), gorsel->pixmap());
    return QFrame::eventFilter(watched, event);
}
