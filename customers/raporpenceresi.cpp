/*
 * Builds the frame that the dated customer report windows share and leaves the listing to them.
 * The constructor makes the row model over the given column titles, the list, the pickers and the
 * buttons, lays them out, and opens the program database connection the reports read through.
 * Subclasses then add their figures with rakamEkle, each tile to the right of the last, and take
 * the chosen range as text from aralikMetni.
 */
#include "customers/raporpenceresi.h"

#include "common/renksayisi.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/rakamkarosu.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

MusteriRaporPenceresi::MusteriRaporPenceresi(const QString &ad, const QString &baslik,
                                             const QStringList &sutunlar, const QString &firmaAdi,
                                             QWidget *parent)
    : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    model = new SatirModeli(sutunlar, this);
    ListView1 = satirListesi(QStringLiteral("ListView1"), model, this);
    // The range opens from 01.01.2000 to the platform's current date, so a first listing covers
    // every day up to today.
    DTPicker2 = tarihKutusu(QStringLiteral("DTPicker2"), QDate(2000, 1, 1), this);
    DTPicker3 = tarihKutusu(QStringLiteral("DTPicker3"), platform::now().date(), this);
    auto dugme = [this](const char *ad, const QString &yazi) { return pencereDugmesi(ad, yazi, this, 40); };
    Button6 = dugme("Button6", QStringLiteral("&Listele"));
    Button2 = dugme("Button2", QStringLiteral("Döküm &Al"));
    tumunusec = dugme("tumunusec", QStringLiteral("Tümünü &Seç"));
    tumunubirak = dugme("tumunubirak", QStringLiteral("Tümünü &Bırak"));
    Button8 = dugme("Button8", QStringLiteral("Ka&pat -ESC-"));
    // The count reads "00" until a listing sets it.
    csayi = adli(new QLabel(QStringLiteral("00"), this), QStringLiteral("csayi"));

    auto *kontrol = new QHBoxLayout;
    auto *tarihler = new QVBoxLayout;
    tarihler->addWidget(DTPicker2);
    tarihler->addWidget(DTPicker3);
    kontrol->addLayout(tarihler);
    for (Dugme *d : {Button6, Button2, tumunusec, tumunubirak})
        kontrol->addWidget(d);
    // The stretch pushes the close button to the bar's right end, apart from the four action
    // buttons.
    kontrol->addStretch(1);
    kontrol->addWidget(Button8);
    // This stays empty until a subclass calls rakamEkle, which needs it to exist, so it is made
    // here.
    m_rakamlar = new QHBoxLayout;
    auto *duzen = new QVBoxLayout(this);
    // Stretch factor 1 gives the list all the height that the two bars below do not need.
    duzen->addWidget(ListView1, 1);
    duzen->addLayout(kontrol);
    duzen->addLayout(m_rakamlar);

    setCancelButton(Button8);
    connect(tumunusec, &QAbstractButton::clicked, this, [this] { model->tumunuIsaretle(true); });
    connect(tumunubirak, &QAbstractButton::clicked, this, [this] { model->tumunuIsaretle(false); });
    connect(Button8, &QAbstractButton::clicked, this, &QDialog::reject);

    // The connection is opened once with the window and is owned by it, so every listing of the
    // window reuses it.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    // This is the size the window returns to when it is restored from the maximized state set
    // next.
    resize(1100, 650);
    setWindowState(Qt::WindowMaximized);
}

MusteriRaporPenceresi::~MusteriRaporPenceresi() = default;

void MusteriRaporPenceresi::rakamEkle(const QString &baslik, QLabel *deger, const QColor &zemin, double punto)
{
    // White on the figure's colour, or black where white would not read (on orange).
    m_rakamlar->addWidget(rakamKarosu(baslik, deger,
                                      {.baslikZemini = UyariKirmizisi,
                                       .baslikYazisi = QStringLiteral("bold 12pt 'Tahoma'"),
                                       .degerZemini = zemin,
                                       .punto = punto,
                                       .enAzGenislik = 170},
                                      this));
}

QString MusteriRaporPenceresi::aralikMetni() const
{
    // This uses the format that tarihKutusu gives the pickers; changing one without the other
    // makes this text and the pickers disagree.
    return DTPicker2->date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
           DTPicker3->date().toString(QStringLiteral("dd.MM.yyyy"));
}
