/*
 * Shows how often each product was looked up between two chosen days and lets a super-admin wipe
 * the whole query log. Listele runs EnCokSorgulananUrunler, which remembers the two dates, fills
 * the list from anaformkayit::enCokSorgulananlar and counts the rows. Tümünü Sıfırla opens the
 * password panel only when the list has rows. The panel's onaylandi runs Sifirla and its kapatildi
 * runs paneliKapat. Sifirla asks once more, deletes the log, lists again for the remembered dates
 * and closes the panel.
 */
#include "till/urunsorgufrm.h"

#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/masaustu.h"
#include "platform/platform.h"
#include "startup/superadminkapisi.h"
#include "till/anaformkayit.h"
#include "till/urunaramapaneli.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/resimdugmesi.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The title of every warning and question this window shows.
const QString UyariBasligi = QStringLiteral("UYARI");

} // namespace

urunsorgufrm::urunsorgufrm(QWidget *parent)
    : Pencere(parent), VeriBaglanti1(VeriBaglanti::programVeritabani(this))
{
    setObjectName(QStringLiteral("urunsorgufrm"));
    setWindowTitle(QStringLiteral("EN ÇOK SORGULANAN ÜRÜNLER"));
    // A fixed border with a close box and no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label8 = new QLabel(QStringLiteral("En Çok Sorgulanan Ürünlerin Listesi"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setAutoFillBackground(true);
    QPalette lp = Label8->palette();
    lp.setColor(QPalette::Window, QColor(0, 64, 128));
    lp.setColor(QPalette::WindowText, Qt::white);
    Label8->setPalette(lp);
    QFont lf = Label8->font();
    lf.setPointSize(lf.pointSize() + 4);
    lf.setBold(true);
    Label8->setFont(lf);
    Label8->setMinimumHeight(36);

    ListView3 = new ListeGorunumu(this);
    ListView3->setObjectName(QStringLiteral("ListView3"));
    ListView3->setHeaderLabels(
        {QStringLiteral("Ürün Kodu"), QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar")});
    ListView3->setMinimumSize(520, 300);

    const QDate bugun = platform::now().date();
    // Both pickers open on today's date, shown day first, with a calendar to pick from.
    auto tarihKutusu = [this, &bugun](const char *name) {
        auto *edit = new QDateEdit(bugun, this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setCalendarPopup(true);
        return edit;
    };
    tarih1 = tarihKutusu("tarih1");
    tarih2 = tarihKutusu("tarih2");
    // Holds the number of listed rows; each listing sets it to 0 before the query.
    csayi = new QLabel(QStringLiteral("00"), this);
    csayi->setObjectName(QStringLiteral("csayi"));

    Button10 = new Dugme(QStringLiteral("&Listele"), this);
    Button10->setObjectName(QStringLiteral("Button10"));
    Button2 = new Dugme(QStringLiteral("Tümünü &Sıfırla"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new Dugme(QStringLiteral("&Kapat"), this);
    Button3->setObjectName(QStringLiteral("Button3"));

    // The panel gets a function that returns this window's connection rather than the connection
    // itself.
    Picture2 = adli(new SuperAdminPaneli(this, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }),
                    QStringLiteral("Picture2"));
    adminsifretxt = Picture2->adminsifretxt;
    Button9 = Picture2->Button9;
    Image2 = adli(Picture2->kapatDugmesi, QStringLiteral("Image2"));

    auto *tarihler = new QHBoxLayout;
    tarihler->addWidget(tarih1);
    tarihler->addWidget(new QLabel(QStringLiteral("-"), this));
    tarihler->addWidget(tarih2);
    tarihler->addStretch();
    tarihler->addWidget(new QLabel(QStringLiteral("Kayıt:"), this));
    tarihler->addWidget(csayi);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button10);
    dugmeler->addWidget(Button2);
    dugmeler->addStretch();
    dugmeler->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label8);
    layout->addWidget(ListView3, 1);
    layout->addLayout(tarihler);
    layout->addWidget(Picture2);
    layout->addLayout(dugmeler);

    setDefaultButton(Button10);
    setCancelButton(Button3);
    connect(Button10, &QAbstractButton::clicked, this, &urunsorgufrm::EnCokSorgulananUrunler);
    connect(Button2, &QAbstractButton::clicked, this, &urunsorgufrm::sifirlamaPaneliniAc);
    connect(Picture2, &SuperAdminPaneli::onaylandi, this, &urunsorgufrm::Sifirla);
    connect(Picture2, &SuperAdminPaneli::kapatildi, this, &urunsorgufrm::paneliKapat);
    connect(Button3, &QAbstractButton::clicked, this, &QDialog::reject);

    // As large as the window is with the password panel open, and never larger or smaller: the
    // panel takes its room from the list.
    Picture2->show();
    platform::basligaSigdir(this);
    // expandedTo takes the larger value in each dimension: a hint of 540×600 and a minimum of
    // 560×0 give 560×600.
    const QSize boyut = sizeHint().expandedTo(minimumSize());
    Picture2->hide();
    setFixedSize(boyut);

    VeriBaglanti1->VeriTabaninaBaglan();
}

urunsorgufrm::~urunsorgufrm() = default;

void urunsorgufrm::EnCokSorgulananUrunler()
{
    // The list and the count are emptied first, so a nullopt result shows no rows and 0.
    ListView3->clear();
    csayi->setText(QStringLiteral("0"));
    // Kept for Sifirla, which lists these days again after deleting.
    m_listeBas = tarih1->date();
    m_listeSon = tarih2->date();
    const auto satirlar = anaformkayit::enCokSorgulananlar(*VeriBaglanti1, m_listeBas, m_listeSon);
    if (!satirlar)
        return;
    for (const anaformkayit::SorguToplami &s : *satirlar)
        ListView3->addRow({s.barkod, s.uruncinsi, s.toplam});
    // The count is of listed rows, one per total returned, not of single queries.
    csayi->setText(QString::number(ListView3->topLevelItemCount()));
    SutunlariSigdir(ListView3);
}

void urunsorgufrm::sifirlamaPaneliniAc()
{
    // The panel opens only when rows are listed, so a listing has already set m_listeBas and
    // m_listeSon by the time Sifirla can run.
    if (ListView3->topLevelItemCount() == 0) {
        platform::box(this, QStringLiteral("SIFIRLANACAK İŞLEM YOK!"), UyariBasligi,
                      platform::Icon::Critical);
        return;
    }
    Picture2->ac();
}

void urunsorgufrm::Sifirla()
{
    // The question defaults to No, so a stray Enter keeps the log.
    if (!platform::askDefaultNo(this, QStringLiteral("EN ÇOK SORGULANAN ÜRÜNLER SİLİNSİN Mİ?"), UyariBasligi))
        return;
    // The whole log goes, whatever its dates: the list only shows that there is something.
    if (!anaformkayit::sorgulariSil(*VeriBaglanti1)) {
        // On failure the panel stays open and the list keeps its rows; the connection's last error
        // follows the message.
        platform::box(this, QStringLiteral("SORGU KAYITLARI SİLİNEMEDİ.\n") + VeriBaglanti1->sonHata(),
                      UyariBasligi, platform::Icon::Critical);
        return;
    }
    // Listed again for the days the list showed, even when the pickers were moved since.
    tarih1->setDate(m_listeBas);
    tarih2->setDate(m_listeSon);
    EnCokSorgulananUrunler();
    paneliKapat();
}

void urunsorgufrm::paneliKapat()
{
    // Button10 becomes the default again, so Enter lists once the panel is gone.
    setDefaultButton(Button10);
    Picture2->kapat();
}
