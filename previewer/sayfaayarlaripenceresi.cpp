/*
 * Edits a page's size and margins in millimetres. Width and height are kept as the short and long
 * sides, and orientation is a separate choice that boyut() applies when the result is read.
 * Picking a paper fills both size boxes; the last item, "Özel", leaves them as they are.
 */
#include "previewer/sayfaayarlaripenceresi.h"

#include "platform/masaustu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A paper size in millimetres, given upright: width is the short side.
struct Kagit
{
    const char *ad;
    double genislik;
    double yukseklik;
};
constexpr Kagit Kagitlar[] = {{"A4", 210, 297},
                              {"A5", 148, 210},
                              {"A3", 297, 420},
                              {"Letter", 215.9, 279.4},
                              {"Fiş rulosu 80 mm", 80, 297},
                              {"Fiş rulosu 58 mm", 58, 297}};

// A millimetre spin box with one decimal. The value is set after the range, so it is clamped into
// the range; for example, a 5 mm page side shows as 10.
QDoubleSpinBox *mmKutusu(QWidget *sahip, const char *ad, double en, double enFazla, double deger)
{
    auto *k = new QDoubleSpinBox(sahip);
    k->setObjectName(QLatin1String(ad));
    k->setRange(en, enFazla);
    k->setDecimals(1);
    k->setSuffix(QStringLiteral(" mm"));
    k->setValue(deger);
    return k;
}

} // namespace

SayfaAyarlariPenceresi::SayfaAyarlariPenceresi(const QSizeF &boyut, const QMarginsF &kenarlar,
                                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SayfaAyarlariPenceresi"));
    setWindowTitle(QStringLiteral("SAYFA AYARLARI"));
    auto *yerlesim = new QVBoxLayout(this);

    auto *kagitKutusu = new QGroupBox(QStringLiteral("Kağıt"), this);
    auto *kagitFormu = new QFormLayout(kagitKutusu);
    kagit = new QComboBox(kagitKutusu);
    kagit->setObjectName(QStringLiteral("kagit"));
    for (const Kagit &k : Kagitlar)
        kagit->addItem(QString::fromUtf8(k.ad));
    kagit->addItem(QStringLiteral("Özel"));
    // The incoming size is split into short and long sides, so a landscape 297×210 page shows as
    // 210 wide and 297 high with "Yatay" checked.
    const double kisa = qMin(boyut.width(), boyut.height());
    const double uzun = qMax(boyut.width(), boyut.height());
    genislik = mmKutusu(kagitKutusu, "genislik", 10, 2000, kisa);
    yukseklik = mmKutusu(kagitKutusu, "yukseklik", 10, 5000, uzun);
    kagitFormu->addRow(QStringLiteral("Boyut:"), kagit);
    kagitFormu->addRow(QStringLiteral("Genişlik:"), genislik);
    kagitFormu->addRow(QStringLiteral("Yükseklik:"), yukseklik);
    yerlesim->addWidget(kagitKutusu);

    // Starts on "Özel" and picks the paper whose sides both match within 0.5 mm, so 210×297 and
    // 297×210 both select A4.
    int secili = kagit->count() - 1;
    for (int i = 0; i < int(std::size(Kagitlar)); ++i)
        if (qAbs(Kagitlar[i].genislik - kisa) < 0.5 && qAbs(Kagitlar[i].yukseklik - uzun) < 0.5)
            secili = i;
    kagit->setCurrentIndex(secili);
    // Connected after the initial selection, so choosing it does not overwrite the boxes with the
    // paper's exact size.
    connect(kagit, &QComboBox::currentIndexChanged, this, &SayfaAyarlariPenceresi::kagitSecildi);

    auto *yonKutusu = new QGroupBox(QStringLiteral("Yön"), this);
    auto *yonYerlesimi = new QHBoxLayout(yonKutusu);
    dikey = new QRadioButton(QStringLiteral("&Dikey"), yonKutusu);
    dikey->setObjectName(QStringLiteral("dikey"));
    yatay = new QRadioButton(QStringLiteral("&Yatay"), yonKutusu);
    yatay->setObjectName(QStringLiteral("yatay"));
    (boyut.width() > boyut.height() ? yatay : dikey)->setChecked(true);
    yonYerlesimi->addWidget(dikey);
    yonYerlesimi->addWidget(yatay);
    yerlesim->addWidget(yonKutusu);

    auto *kenarKutusu = new QGroupBox(QStringLiteral("Kenar boşlukları"), this);
    auto *kenarFormu = new QFormLayout(kenarKutusu);
    sol = mmKutusu(kenarKutusu, "sol", 0, 100, kenarlar.left());
    ust = mmKutusu(kenarKutusu, "ust", 0, 100, kenarlar.top());
    sag = mmKutusu(kenarKutusu, "sag", 0, 100, kenarlar.right());
    alt = mmKutusu(kenarKutusu, "alt", 0, 100, kenarlar.bottom());
    kenarFormu->addRow(QStringLiteral("Sol:"), sol);
    kenarFormu->addRow(QStringLiteral("Üst:"), ust);
    kenarFormu->addRow(QStringLiteral("Sağ:"), sag);
    kenarFormu->addRow(QStringLiteral("Alt:"), alt);
    yerlesim->addWidget(kenarKutusu);

    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Tamam"));
    dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&İptal"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    yerlesim->addWidget(dugmeler);
    platform::basligaSigdir(this);
}

// Ignores "Özel" (index equal to the table size) and -1, leaving the typed sizes in place.
// Orientation is untouched, because boyut() applies it.
void SayfaAyarlariPenceresi::kagitSecildi(int index)
{
    if (index < 0 || index >= int(std::size(Kagitlar)))
        return;
    genislik->setValue(Kagitlar[index].genislik);
    yukseklik->setValue(Kagitlar[index].yukseklik);
}

// The boxes may hold the sides in either order. For example, 297 and 210 give 210×297 with "Dikey"
// checked and 297×210 with "Yatay" checked.
QSizeF SayfaAyarlariPenceresi::boyut() const
{
    const double kisa = qMin(genislik->value(), yukseklik->value());
    const double uzun = qMax(genislik->value(), yukseklik->value());
    return yatay->isChecked() ? QSizeF(uzun, kisa) : QSizeF(kisa, uzun);
}

QMarginsF SayfaAyarlariPenceresi::kenar() const
{
    return QMarginsF(sol->value(), ust->value(), sag->value(), alt->value());
}
