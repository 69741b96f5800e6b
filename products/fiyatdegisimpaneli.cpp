/*
 * A hidden frame that changes the sale price of every product in the list at once, by a percentage
 * or by an amount, up or down. Four radio buttons choose the kind of change and each has its own
 * entry box; focusing a box checks its button. Uygula asks for confirmation, then fiyatDegistir
 * checks the amount and runs urunkarti::topluFiyatDegistir over the model's keys with a progress
 * bar. It reports the outcome and emits fiyatlarDegisti on success. The model is held by
 * reference, and the connection is fetched through the stored function at each use.
 */
#include "products/fiyatdegisimpaneli.h"

#include "common/renksayisi.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "products/urunlermodeli.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString UyariBasligi = QStringLiteral("UYARI");

} // namespace

// The model must outlive the panel, since only a reference to it is kept.
FiyatDegisimPaneli::FiyatDegisimPaneli(const UrunlerModeli &model, Baglanti baglanti, QWidget *parent)
    : QFrame(parent), m_model(model), m_baglanti(std::move(baglanti))
{
    setObjectName(QStringLiteral("zampanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    Label32 = adli(new QLabel(QStringLiteral("Zam / İndirim Oranı Bilgilerini Giriniz"), this),
                   QStringLiteral("Label32"));
    Label32->setStyleSheet(
        QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold; padding: 4px;"));
    const auto secenek = [this](const char *ad, const QString &yazi) {
        return adli(new QRadioButton(yazi, this), QString::fromLatin1(ad));
    };
    Option1 = secenek("Option1", QStringLiteral("Listede görünen ürünleri zamlandır"));
    Option2 = secenek("Option2", QStringLiteral("Listede görünen ürünlerde indirim yap"));
    Option3 = secenek("Option3", QStringLiteral("Listede görünen ürünleri zamlandır"));
    Option4 = secenek("Option4", QStringLiteral("Listede görünen ürünlerde indirim yap"));
    // The four buttons share this parent and are auto-exclusive, so one stays checked from the
    // start and Button20_Click finds it.
    Option1->setChecked(true);
    const QColor odak = vbRengi(qint64(8454016));
    const auto kutu = [&](const char *ad, const QString &adi, QRadioButton *secim) {
        auto *k = adli(new MetinKutusu(this), QString::fromLatin1(ad));
        k->setText(QStringLiteral("0"));
        // Five characters; a barcode scanned into it is refused, never cut to a rate.
        urunKoduylaKoru(k, {adi, 5, true, QStringLiteral("FİYATLAR DEĞİŞMEDİ"), {}},
                        QStringLiteral("&Uygula"), [this] { return &m_baglanti(); });
        k->setSelectOnFocus(true);
        k->setFocusColor(odak);
        k->setCentered(true);
        // The amounts take a number as well: digits and one decimal comma.
        k->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
        // Entering a box chooses its operation.
        connect(k, &MetinKutusu::gotFocus, secim, [secim] { secim->setChecked(true); });
        return k;
    };
    zamorani = kutu("zamorani", QStringLiteral("ZAM ORANI"), Option1);
    indirimorani = kutu("indirimorani", QStringLiteral("İNDİRİM ORANI"), Option2);
    zamtutari = kutu("zamtutari", QStringLiteral("ZAM TUTARI"), Option3);
    indirimtutari = kutu("indirimtutari", QStringLiteral("İNDİRİM TUTARI"), Option4);
    Button20 = pencereDugmesi("Button20", QStringLiteral("&Uygula"), this, 34);
    Button20->setToolTip(QStringLiteral("Oranı uygula"));
    Button21 = pencereDugmesi("Button21", QStringLiteral("&Kapat"), this, 34);
    Button21->setToolTip(QStringLiteral("Kapat"));
    pbar1 = adli(new QProgressBar(this), QStringLiteral("pbar1"));
    pbar1->setValue(0);
    pbar1->hide();

    auto *izgara = new QGridLayout;
    const QList<std::tuple<QString, MetinKutusu *, QString, QRadioButton *>> satirlar{
        {QStringLiteral("Zam Oranı"), zamorani, QStringLiteral("(%)"), Option1},
        {QStringLiteral("İndirim Oranı"), indirimorani, QStringLiteral("(%)"), Option2},
        {QStringLiteral("Zam Tutarı"), zamtutari, QStringLiteral("(TL)"), Option3},
        {QStringLiteral("İndirim Tutarı"), indirimtutari, QStringLiteral("(TL)"), Option4}};
    int satir = 0;
    for (const auto &[baslik, k, birim, secim] : satirlar) {
        izgara->addWidget(new QLabel(baslik, this), satir, 0);
        izgara->addWidget(k, satir, 1);
        izgara->addWidget(new QLabel(birim, this), satir, 2);
        izgara->addWidget(secim, satir, 3);
        ++satir;
    }
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button20);
    dugmeler->addWidget(Button21);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 8);
    duzen->addWidget(Label32);
    auto *ic = new QVBoxLayout;
    ic->setContentsMargins(10, 4, 10, 0);
    ic->addLayout(izgara);
    ic->addWidget(pbar1);
    ic->addLayout(dugmeler);
    duzen->addLayout(ic);
    // The width is fixed and the height comes from the layout; the panel starts hidden.
    setFixedWidth(520);
    adjustSize();
    hide();

    connect(Button20, &QPushButton::clicked, this, &FiyatDegisimPaneli::Button20_Click);
    connect(Button21, &QPushButton::clicked, this, &FiyatDegisimPaneli::Button21_Click);
}

void FiyatDegisimPaneli::Button20_Click()
{
    // The question names the products it will change: the rows the list shows.
    const int sayi = m_model.rowCount();
    // With 12 rows the question begins "LİSTEDE GÖRÜNEN 12 ÜRÜNÜN SATIŞ FİYATI DEĞİŞECEK."; with
    // none, that line is left out and fiyatDegistir then stops with "LİSTEDE ÜRÜN YOK!".
    const QString kac = sayi > 0
                            ? QStringLiteral("LİSTEDE GÖRÜNEN %1 ÜRÜNÜN SATIŞ FİYATI DEĞİŞECEK.\n").arg(sayi)
                            : QString();
    if (!platform::askDefaultNo(window(),
                                kac + QStringLiteral("BU İŞLEM HIZI ÜRÜN SAYINIZA GÖRE DEĞİŞEBİLİR.\n"
                                                     "LÜTFEN İŞLEM TAMAMLANDI UYARISINI GÖRMEDEN PROGRAMI "
                                                     "KAPATMAYIN!\n"
                                                     "ORANI UYGULAMAK İSTİYOR MUSUNUZ?")))
        return;
    // The checked option decides both the kind of change and which box's text is read.
    if (Option1->isChecked())
        fiyatDegistir(urunkarti::FiyatDegisimi::ZamOrani, zamorani);
    else if (Option2->isChecked())
        fiyatDegistir(urunkarti::FiyatDegisimi::IndirimOrani, indirimorani);
    else if (Option3->isChecked())
        fiyatDegistir(urunkarti::FiyatDegisimi::ZamTutari, zamtutari);
    else if (Option4->isChecked())
        fiyatDegistir(urunkarti::FiyatDegisimi::IndirimTutari, indirimtutari);
}

void FiyatDegisimPaneli::ilerlemeGoster(int yapilan, int toplam)
{
    // A maximum of at least 1 keeps the bar out of its busy state when the total is 0. repaint
    // shows each step while topluFiyatDegistir is still running in the same call.
    pbar1->setMaximum(std::max(1, toplam));
    pbar1->setValue(yapilan);
    pbar1->repaint();
}

void FiyatDegisimPaneli::fiyatDegistir(urunkarti::FiyatDegisimi tur, MetinKutusu *kutu)
{
    // Messages go to the top-level window, since the panel is only a frame inside it.
    QWidget *pencere = window();
    if (m_model.rowCount() == 0) {
        platform::box(pencere, QStringLiteral("LİSTEDE ÜRÜN YOK!"), UyariBasligi, platform::Icon::Critical);
        return;
    }
    // An empty result means the text is not an acceptable amount. The message depends on the kind
    // of change, and focus returns to the box for correction.
    const std::optional<Decimal> x = urunkarti::degisimMiktari(kutu->text());
    if (!x) {
        platform::box(pencere, urunkarti::gecersizMiktarMetni(tur), QStringLiteral("BİLGİ"),
                      platform::Icon::Critical);
        kutu->setFocus();
        return;
    }
    // The products the list showed when it was loaded, none another till added since.
    pbar1->setValue(0);
    pbar1->show();
    const urunkarti::FiyatSonucu sonuc =
        urunkarti::topluFiyatDegistir(m_baglanti(), m_model.tumAnahtarlar(), tur, *x,
                                      [this](int yapilan, int toplam) { ilerlemeGoster(yapilan, toplam); });
    pbar1->hide();
    // Checked before the general result: a change that would push a price below zero names that
    // barcode, and the message states that no price was changed.
    if (!sonuc.eksiyeDusen.isEmpty()) {
        platform::box(pencere,
                      QStringLiteral("BU İNDİRİM %1 BARKODLU ÜRÜNÜN FİYATINI SIFIRIN ALTINA DÜŞÜRÜR.\n"
                                     "HİÇBİR FİYAT DEĞİŞTİRİLMEDİ.")
                          .arg(sonuc.eksiyeDusen),
                      UyariBasligi, platform::Icon::Critical);
        kutu->setFocus();
        return;
    }
    // Any other failure also leaves every price as it was, as the message says, with the error
    // text appended.
    if (!sonuc.tamam) {
        platform::box(pencere,
                      QStringLiteral("FİYATLAR DEĞİŞTİRİLEMEDİ, HİÇBİR FİYAT DEĞİŞMEDİ.\n") + sonuc.hata,
                      UyariBasligi, platform::Icon::Critical);
        return;
    }
    QString mesaj = QStringLiteral("İŞLEM TAMAMLANDI");
    // Adds a line only for a non-empty list, giving its full size but only its first ten barcodes:
    // 14 skipped products show the count 14 and ten codes.
    const auto degismeyenler = [&mesaj](const QString &neden, const QStringList &barkodlar) {
        if (!barkodlar.isEmpty())
            mesaj += QStringLiteral("\nSATIŞ FİYATI %1 %2 ÜRÜN DEĞİŞTİRİLMEDİ: ")
                         .arg(neden)
                         .arg(barkodlar.size()) +
                     barkodlar.mid(0, 10).join(QStringLiteral(", "));
    };
    degismeyenler(QStringLiteral("SAYI OLMAYAN YA DA ÇOK BÜYÜK"), sonuc.sayiOlmayan);
    degismeyenler(QStringLiteral("SIFIRIN ALTINDA OLAN"), sonuc.eksiFiyatli);
    // Keys no longer found are described by the model's silinmisMetni.
    if (!sonuc.bulunamayan.isEmpty())
        mesaj += QLatin1Char('\n') + m_model.silinmisMetni(sonuc.bulunamayan);
    // Named before the list is read anew, while it still knows what it showed.
    Q_EMIT fiyatlarDegisti();
    platform::box(pencere, mesaj, QStringLiteral("BİLGİ"), platform::Icon::Information);
}

void FiyatDegisimPaneli::Button21_Click()
{
    // Closing clears the two rate boxes and hides the panel.
    zamorani->clear();
    indirimorani->clear();
    hide();
}
