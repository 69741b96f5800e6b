// The templates the program ships, printed to PDF and read back by poppler's pdftotext: every
// heading, title and caption a template writes itself stands whole on the page (no word cut off
// by its box) and apart from its neighbours (no two headings read as one).

#include "report/cizim.h"
#include "report/dizgi.h"
#include "report/rapor.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QSet>
#include <QTest>

using namespace rapor;

namespace {

// A row for every data set the template's bands read, with texts as long as a shop's.
VeriKumeleri ornekVeri(const Rapor &r)
{
    VeriKumeleri v;
    for (const Sayfa &s : r.sayfalar)
        for (const Band &b : s.bandlar) {
            if (b.veriKumesi.isEmpty())
                continue;
            VeriKumesi k;
            for (int i = 1; i <= 40; ++i)
                k.alanlar << QStringLiteral("S%1").arg(i);
            QStringList satir;
            for (int i = 1; i <= 40; ++i)
                satir << QStringLiteral("1");
            k.satirlar.append(satir);
            v.insert(b.veriKumesi.toUpper(), k);
        }
    return v;
}

// The texts a template writes itself: memos outside the data bands that are neither a field,
// a page number nor a date and that the program does not fill.
struct Baslik
{
    QString ad;
    QString metin;
};

QVector<Baslik> basliklar(const Rapor &r)
{
    QVector<Baslik> sonuc;
    for (const Sayfa &s : r.sayfalar)
        for (const Band &b : s.bandlar)
            for (const Nesne &n : b.nesneler) {
                if (n.tur != NesneTuru::Memo || n.metin.trimmed().isEmpty() || !n.sistem.isEmpty() ||
                    alanReferansi(n.metin))
                    continue;
                sonuc.append({n.ad, n.metin.simplified()});
            }
    return sonuc;
}

} // namespace

class TestSablonlar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void basliklarTamVeAyri_data();
    void basliklarTamVeAyri();
};

void TestSablonlar::basliklarTamVeAyri_data()
{
    QTest::addColumn<QString>("yol");
    const QDir dir(programSource());
    const QStringList sablonlar = dir.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
    QVERIFY(!sablonlar.isEmpty());
    for (const QString &s : sablonlar)
        QTest::newRow(qPrintable(s)) << dir.filePath(s);
}

void TestSablonlar::basliklarTamVeAyri()
{
    QFETCH(QString, yol);
    Rapor r;
    QString hata;
    QVERIFY2(r.yukle(yol, &hata), qPrintable(hata));
    const HazirRapor hazir = diz(r, ornekVeri(r));
    // Kept for a human to look at.
    const QString pdf = testOutputPath(QFileInfo(yol).completeBaseName() + QStringLiteral(".pdf"));
    QVERIFY(pdfYaz(hazir, pdf));
    const QVector<QVector<PdfSozcugu>> sayfalar = pdfSozcukleri(pdf);
    QVERIFY2(!sayfalar.isEmpty(), "pdftotext read nothing");
    const QVector<PdfSozcugu> &sozcukler = sayfalar.first();
    QSet<QString> adlar;
    for (const Baslik &b : basliklar(r))
        adlar.insert(b.ad);
    constexpr double PtPerMm = 72.0 / 25.4;
    struct Yerlesen
    {
        QString ad;
        QString metin;
        QRectF kutu; // the extent of its words, pt
    };
    QVector<Yerlesen> yerlesenler;
    QStringList kusurlar;
    for (const HazirOge &o : hazir.sayfalar.first().ogeler) {
        if (!adlar.contains(o.ad))
            continue;
        const QRectF alan(o.alan.topLeft() * PtPerMm, o.alan.size() * PtPerMm);
        QStringList okunan;
        QRectF kutu;
        for (const PdfSozcugu &s : sozcukler)
            if (alan.contains(s.kutu.center())) {
                okunan << s.metin;
                kutu = kutu.united(s.kutu);
            }
        const QString beklenen = o.metin.simplified();
        if (okunan.join(QLatin1Char(' ')) != beklenen)
            kusurlar << QStringLiteral("%1 \"%2\" reads \"%3\"")
                            .arg(o.ad, beklenen, okunan.join(QLatin1Char(' ')));
        yerlesenler.append({o.ad, beklenen, kutu});
    }
    // Two headings side by side are read as two when more than a word space or two lies between
    // them ("Tutar" right-aligned against "Tarih" read as one heading "Tutar Tarih").
    constexpr double EnAzAralikMm = 2;
    for (const Yerlesen &a : yerlesenler)
        for (const Yerlesen &b : yerlesenler) {
            if (a.kutu.isNull() || b.kutu.isNull() || a.kutu.right() > b.kutu.left() + 0.01)
                continue;
            const bool ayniSatir = a.kutu.top() < b.kutu.bottom() && b.kutu.top() < a.kutu.bottom();
            const double aralik = (b.kutu.left() - a.kutu.right()) / PtPerMm;
            if (ayniSatir && aralik < EnAzAralikMm)
                kusurlar << QStringLiteral("\"%1\" and \"%2\" %3 mm apart")
                                .arg(a.metin, b.metin, QString::number(aralik, 'f', 1));
        }
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestSablonlar)
#include "tst_sablonlar.moc"
