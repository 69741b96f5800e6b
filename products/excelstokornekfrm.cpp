/*
 * Draws a spreadsheet laid out as the stock import expects, and shows it in a dialog with
 * "ÖRNEKTİR" over it. ornekSayfa paints on a white pixmap: a grey row of column letters and a grey
 * column of row numbers, then the seven column names in red on row 1. Below them come one row per
 * sample product from a fixed table, and the grid lines go on last. The import window uses a
 * five-row strip as its button image; the dialog shows every sample row.
 */
#include "products/excelstokornekfrm.h"
#include "common/renksayisi.h"

#include "common/barkod.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

// One sample product; prices are kept as text with a decimal comma, as a sheet would show them.
struct OrnekUrun
{
    const char16_t *ad;
    const char *alis;
    const char *satis;
    int stok;
    int kritik;
    const char16_t *grup;
};

// Twenty-one products; ornekSayfa never draws more rows than this.
const OrnekUrun OrnekUrunler[] = {
    {u"ÇAYKUR RİZE ÇAYI 1 KG", "85,50", "112,75", 24, 5, u"İÇECEK"},
    {u"TOZ ŞEKER 5 KG", "120,00", "149,90", 40, 10, u"GIDA"},
    {u"AYÇİÇEK YAĞI 5 L", "310,40", "379,00", 18, 4, u"GIDA"},
    {u"SÜZME PEYNİR 500 G", "68,25", "89,90", 30, 6, u"SÜT ÜRÜNLERİ"},
    {u"GÜNLÜK SÜT 1 L", "19,90", "24,95", 60, 12, u"SÜT ÜRÜNLERİ"},
    {u"KÖY YUMURTASI 30'LU", "95,00", "124,50", 15, 3, u"GIDA"},
    {u"DOMATES SALÇASI 830 G", "41,30", "54,90", 36, 8, u"GIDA"},
    {u"PİRİNÇ BALDO 2 KG", "88,00", "109,00", 22, 5, u"BAKLİYAT"},
    {u"KIRMIZI MERCİMEK 1 KG", "38,75", "49,90", 28, 6, u"BAKLİYAT"},
    {u"NOHUT 1 KG", "44,10", "56,50", 26, 6, u"BAKLİYAT"},
    {u"MAKARNA 500 G", "11,20", "15,75", 80, 20, u"GIDA"},
    {u"SIZMA ZEYTİNYAĞI 1 L", "249,90", "299,90", 12, 2, u"GIDA"},
    {u"BULAŞIK DETERJANI 1 L", "34,60", "44,95", 20, 4, u"TEMİZLİK"},
    {u"ÇAMAŞIR SUYU 2 L", "27,80", "36,50", 24, 5, u"TEMİZLİK"},
    {u"TUVALET KAĞIDI 16'LI", "139,00", "179,90", 10, 2, u"TEMİZLİK"},
    {u"MADEN SUYU 6'LI", "42,00", "54,00", 48, 12, u"İÇECEK"},
    {u"TÜRK KAHVESİ 100 G", "36,40", "47,50", 32, 8, u"İÇECEK"},
    {u"FINDIK KREMASI 400 G", "72,90", "94,90", 14, 3, u"ŞEKERLEME"},
    {u"LOKUM 250 G", "48,00", "62,00", 16, 4, u"ŞEKERLEME"},
    {u"SUCUK 250 G", "119,50", "152,00", 9, 2, u"ŞARKÜTERİ"},
    {u"ZEYTİN 1 KG", "134,00", "169,90", 11, 3, u"ŞARKÜTERİ"},
};

} // namespace

QPixmap excelstokornekfrm::ornekSayfa(int urunSayisi)
{
    // Clamps the row count to the table: 30 becomes 21 and -3 becomes 0.
    urunSayisi = qBound(0, urunSayisi, int(std::size(OrnekUrunler)));
    const QStringList adlar{QStringLiteral("barkod"),  QStringLiteral("uruncinsi"),
                            QStringLiteral("alfiyat"), QStringLiteral("satfiyat"),
                            QStringLiteral("stok"),    QStringLiteral("kritikstok"),
                            QStringLiteral("grupkodu")};
    const int genislikler[] = {110, 170, 70, 70, 50, 70, 110};
    const int satirYuksekligi = 20;
    const int basGenislik = 30;
    int toplam = basGenislik;
    for (int g : genislikler)
        toplam += g;
    // The width is 30 plus the seven columns' 650, giving 680, plus one so the closing grid line
    // at x 680 lies inside. Five products give a height of (5 + 2) * 20 + 1 = 141; the two extra
    // rows hold the letters and the names.
    QPixmap resim(toplam + 1, (urunSayisi + 2) * satirYuksekligi + 1);
    resim.fill(Qt::white);
    QPainter p(&resim);
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(11);
    p.setFont(yazi);
    const QColor izgara(208, 215, 229);
    const QColor kenar(230, 230, 230);
    // The column letters and the row numbers, grey as the spreadsheet draws them.
    p.fillRect(0, 0, toplam, satirYuksekligi, kenar);
    p.fillRect(0, 0, basGenislik, resim.height(), kenar);
    int x = basGenislik;
    for (int k = 0; k < adlar.size(); ++k) {
        p.setPen(Qt::black);
        // The letters run A to G, from 'A' plus the column index.
        p.drawText(QRect(x, 0, genislikler[k], satirYuksekligi), Qt::AlignCenter, QString(QChar(u'A' + k)));
        x += genislikler[k];
    }
    // Row r is drawn one row below the letter row: r 0 holds the names, labelled 1, and product r
    // is labelled r + 1.
    for (int r = 0; r <= urunSayisi; ++r) {
        const int y = (r + 1) * satirYuksekligi;
        p.setPen(Qt::black);
        p.drawText(QRect(0, y, basGenislik, satirYuksekligi), Qt::AlignCenter, QString::number(r + 1));
        x = basGenislik;
        for (int k = 0; k < adlar.size(); ++k) {
            QString metin;
            Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
            if (r == 0) {
                metin = adlar.at(k);
                p.setPen(Qt::red);
            } else {
                const OrnekUrun &u = OrnekUrunler[r - 1];
                // For r 1 the number is 123487. It is padded to eight digits as "00123487", put
                // after the "8690" prefix and passed to BarkodaKontrolHanesiEkle; the step of 37
                // gives each row a different code.
                const QString barkod = BarkodaKontrolHanesiEkle(
                    QStringLiteral("8690%1").arg(123450 + r * 37, 8, 10, QLatin1Char('0')));
                const QStringList degerler{barkod,
                                           QString::fromUtf16(u.ad),
                                           QString::fromLatin1(u.alis),
                                           QString::fromLatin1(u.satis),
                                           QString::number(u.stok),
                                           QString::number(u.kritik),
                                           QString::fromUtf16(u.grup)};
                metin = degerler.at(k);
                // Columns C to F, the prices and the stock counts, are right-aligned like numbers.
                if (k >= 2 && k <= 5)
                    hiza = Qt::AlignRight | Qt::AlignVCenter;
                p.setPen(Qt::black);
            }
            // Text is inset 3 pixels on each side of its cell.
            p.drawText(QRect(x + 3, y, genislikler[k] - 6, satirYuksekligi), int(hiza), metin);
            x += genislikler[k];
        }
    }
    p.setPen(izgara);
    // Grid lines are drawn last so the text and the grey fills don't cover them.
    for (int r = 0; r <= urunSayisi + 2; ++r)
        p.drawLine(0, r * satirYuksekligi, toplam, r * satirYuksekligi);
    x = 0;
    p.drawLine(0, 0, 0, resim.height());
    x = basGenislik;
    for (int g : genislikler) {
        p.drawLine(x, 0, x, resim.height());
        x += g;
    }
    p.drawLine(x, 0, x, resim.height());
    return resim;
}

excelstokornekfrm::excelstokornekfrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("excelstokornekfrm"));
    setWindowTitle(QStringLiteral(" EXCEL DOSYASI STOK ÖRNEĞİ"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setEscKapatir(true);

    Image1 = adli(new QLabel(this), QStringLiteral("Image1"));
    // The dialog shows all 21 sample rows.
    Image1->setPixmap(ornekSayfa(21));
    Label1 = adli(new QLabel(QStringLiteral("ÖRNEKTİR"), this), QStringLiteral("Label1"));
    QFont buyuk(QStringLiteral("DejaVu Sans"));
    buyuk.setPixelSize(72);
    buyuk.setBold(true);
    Label1->setFont(buyuk);
    Label1->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(UyariKirmizisi.name()));
    Label1->setAlignment(Qt::AlignCenter);
    // The word lets mouse events through to the picture beneath it.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The word lies over the picture, in the same cell.
    auto *duzen = new QGridLayout(this);
    duzen->addWidget(Image1, 0, 0);
    duzen->addWidget(Label1, 0, 0);
    // The fixed size makes the dialog exactly as large as its picture.
    duzen->setSizeConstraint(QLayout::SetFixedSize);
}
