// The receipt of a completed sale without a window or a printer: its lines and figures are the
// rows and the payment the sale stored (read back by SQL), and every memo it fills stands in the
// receipt template the shop may edit, bound to the column it shows.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/ornekler.h"
#include "tests/support/testfolder.h"
#include "till/fis.h"
#include "till/satisoturumu.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <tuple>

using namespace satis;

namespace {

// The template's memos: name -> the text it holds ("[TABLO_GLR."S1"]" for a column).
QHash<QString, QString> sablonMemolari(const QString &yol)
{
    QHash<QString, QString> memolar;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return memolar;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("memo"))
            memolar.insert(xml.attributes().value(QLatin1String("ad")).toString(),
                           xml.attributes().value(QLatin1String("metin")).toString());
    }
    return xml.hasError() ? QHash<QString, QString>() : memolar;
}

} // namespace

class TestFisIcerigi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receiptShowsTheSaleAsStored();
};

void TestFisIcerigi::receiptShowsTheSaleAsStored()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    platform::ScriptedScope platform;
    QVERIFY(
        tf.addProduct(QStringLiteral("8690000000012"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00")));
    QVERIFY(tf.addProduct(QStringLiteral("2812345000008"), QStringLiteral("BEYAZ PEYNİR"),
                          QStringLiteral("2,50")));
    QVERIFY(tf.addProduct(QStringLiteral("9789750000001"), QStringLiteral("ANNE'NİN KEKİ [DİLİM]"),
                          QStringLiteral("0,20")));
    QVERIFY(tf.exec(QStringLiteral("UPDATE FISNO SET fis_no = '412'")));
    const auto vb = tf.connect();
    SatisOturumu oturum(*vb);
    oturum.setHaklar(Haklar::tumu());
    // Code, quantity and discount of each line.
    const std::tuple<const char *, const char *, const char *> okutulan[] = {
        {"8690000000012", "2", "1"}, {"2812345000008", "3", "0"}, {"9789750000001", "1", "0"}};
    for (const auto &[kod, miktar, iskonto] : okutulan) {
        GirisBilgisi g;
        g.miktar = QString::fromLatin1(miktar);
        g.iskonto = QString::fromLatin1(iskonto);
        g.odemeTipi = odemetipi::nakit;
        g.kasaAdi = QStringLiteral("AYŞE");
        g.tarih = QStringLiteral("01.03.2026 10:05:00");
        g.fisno = QStringLiteral("412");
        const GirisSonucu giris = oturum.DUZSATIS(QString::fromLatin1(kod), g);
        QVERIFY2(giris.uyari.bos(), qPrintable(giris.uyari.mesaj));
    }
    OdemeGirisi odeme;
    odeme.tur = OdemeTuru::Nakit;
    odeme.nakit = QStringLiteral("50");
    odeme.fisno = QStringLiteral("412");
    const QDateTime an(QDate(2026, 3, 1), QTime(10, 5, 0));
    const SatisSonucu sonuc = oturum.satisiKaydet(odeme, QStringLiteral("AYŞE"), an);
    QVERIFY2(sonuc.yapildi(), qPrintable(sonuc.kutu.mesaj));

    FisBilgisi bilgi{sonuc.toplamlar.iskontoToplami,
                     sonuc.toplamlar.toplam,
                     sonuc.toplamlar.satirSayisi,
                     QStringLiteral("412"),
                     QStringLiteral("AYŞE"),
                     ornekFirma(),
                     an};
    const RaporIcerigi fis = fisIcerigi(sonuc.satirlar, bilgi);

    // One row a stored line, in the template's column order: barcode, name, quantity, price,
    // discount, amount.
    QList<QStringList> kayitlar;
    for (const QStringList &r :
         tf.rows(QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar "
                                "FROM KAYITLAR WHERE fisno = '412' ORDER BY otokod")))
        kayitlar.append(r);
    QCOMPARE(kayitlar.size(), 3);
    QCOMPARE(fis.satirlar, kayitlar);
    QCOMPARE(fis.alanlar.split(QLatin1Char('/'), Qt::SkipEmptyParts).size(), 10);

    // The figures are the stored payment's, the count the stored lines', the moment the sale's.
    QHash<QString, QString> metin;
    for (const auto &[memo, deger] : fis.metinler)
        metin.insert(memo, deger);
    QCOMPARE(tf.value(QStringLiteral("SELECT cdbl(toplamtutar) = cdbl(?) FROM ODEMELER"),
                      {metin.value(QStringLiteral("Memo16"))}),
             QStringLiteral("1"));
    QCOMPARE(tf.value(QStringLiteral("SELECT sum(cdbl(tutar)) = cdbl(?) FROM KAYITLAR WHERE fisno = '412'"),
                      {metin.value(QStringLiteral("Memo16"))}),
             QStringLiteral("1"));
    QCOMPARE(tf.value(QStringLiteral("SELECT sum(cdbl(iskonto)) = cdbl(?) FROM KAYITLAR WHERE fisno = '412'"),
                      {metin.value(QStringLiteral("Memo12"))}),
             QStringLiteral("1"));
    QCOMPARE(metin.value(QStringLiteral("Memo17")),
             tf.value(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE fisno = '412'")));
    QCOMPARE(metin.value(QStringLiteral("Fisnomemo")), QStringLiteral("412"));
    QCOMPARE(metin.value(QStringLiteral("MemoKullanici")),
             tf.value(QStringLiteral("SELECT kullanici FROM ODEMELER")));
    QCOMPARE(metin.value(QStringLiteral("Memo8")), ornekFirma().firma_adimiz);
    QCOMPARE(metin.value(QStringLiteral("Memoadres")), ornekFirma().firmaadres);
    QCOMPARE(fis.an, an);

    // Every memo the receipt fills stands in the template, and each column's memo shows its column.
    const QHash<QString, QString> sablon = sablonMemolari(programPath(fis.sablon));
    QVERIFY2(!sablon.isEmpty(), qPrintable(programPath(fis.sablon)));
    for (const auto &[memo, deger] : fis.metinler)
        QVERIFY2(sablon.contains(memo), qPrintable(memo));
    const QStringList sutunlar = fis.alanlar.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const auto &[memo, sutun] : fis.alanBaglari) {
        const int n = sutun.mid(1).toInt();
        QVERIFY2(n >= 1 && n <= sutunlar.size(), qPrintable(sutun));
        const QRegularExpression baglanti(QStringLiteral("^\\[TABLO_GLR\\.\"S%1\"\\]$").arg(n),
                                          QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(baglanti.match(sablon.value(memo)).hasMatch(),
                 qPrintable(memo + QLatin1Char(' ') + sablon.value(memo)));
    }
}

QTEST_GUILESS_MAIN(TestFisIcerigi)
#include "tst_fisicerigi.moc"
