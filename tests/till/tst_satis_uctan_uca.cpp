// One sale end to end: sign in, scan three products (one weighed), pay split, confirm, and find
// the printed receipt and the stored rows.

#include "app/satisekrani.h"
#include "common/settings.h"
#include "platform/scripted.h"
#include "startup/sistemegirfrm.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

class TestSatisUctanUca : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void girisOkutOde();
};

void TestSatisUctanUca::girisOkutOde()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    tf.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"),
                  QStringLiteral("10"));
    tf.addProduct(QStringLiteral("8690002"), QStringLiteral("ŞEKER 1 KG"), QStringLiteral("0,10"),
                  QStringLiteral("5"));
    tf.addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"),
                  QStringLiteral("4"));
    tf.exec(QStringLiteral("UPDATE FIRMA_ADI SET firma = 'KÖŞE BAKKAL', ceptel = '0555 000 11 22'"));
    QTemporaryDir yazdirma;
    platform::ScriptedScope sp;
    sp->printFolder = yazdirma.path();
    sp->fixedNow = QDateTime(QDate(2024, 3, 1), QTime(18, 30, 0));

    std::unique_ptr<anaform> kasa;
    sistemegirfrm giris;
    satisEkraniniBagla(giris, [&kasa]() -> anaform & {
        if (!kasa)
            kasa = std::make_unique<anaform>();
        return *kasa;
    });
    giris.show();
    const QString kullanici = settings::firstUserName();
    giris.Combo1->setCurrentIndex(giris.Combo1->findText(kullanici));
    giris.xpText1->setText(settings::firstUserPassword());
    giris.Button1->click();
    QVERIFY2(kasa, qPrintable(sp->boxTexts().join(u'|')));
    QApplication::setActiveWindow(kasa.get());
    QVERIFY(QTest::qWaitForWindowActive(kasa.get()));
    QCOMPARE(kasa->kasamizlbl->text(), kullanici);
    QVERIFY(kasa->windowState() & Qt::WindowMaximized);
    QVERIFY(kasa->windowTitle().endsWith(QStringLiteral("- KÖŞE BAKKAL")));

    for (const char *kod : {"8690001", "2812345012504", "8690002"}) {
        kasa->Text1->setFocus();
        QTest::keyClicks(kasa->Text1, QString::fromLatin1(kod));
        QTest::keyClick(kasa->Text1, Qt::Key_Return);
    }
    QCOMPARE(kasa->toptutar->text(), QStringLiteral("35,10"));
    QTest::keyClick(kasa->Text1, Qt::Key_F5);
    kasa->odemepanel->parcali->click();
    kasa->odemepanel->karttxt->setText(QStringLiteral("30"));
    kasa->odemepanel->nakittxt->setText(QStringLiteral("5,1"));
    kasa->odemepanel->iskontotxtt->setText(QStringLiteral("0"));
    kasa->odemepanel->DokumAl->setChecked(true);
    QTest::keyClick(kasa->Text1, Qt::Key_F4);
    QVERIFY2(sp->boxes.isEmpty(), qPrintable(sp->boxTexts().join(u'|')));
    QVERIFY(kasa->sepet().bos());

    QCOMPARE(sp->printed.size(), 1);
    const QString fis = pdfText(sp->printed.first(), false);
    for (const QString &beklenen : {QStringLiteral("KÖŞE BAKKAL"), QStringLiteral("0555 000 11 22"),
                                    kullanici, QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("35,10")})
        QVERIFY2(fis.contains(beklenen), qPrintable(beklenen));

    QCOMPARE(tf.rows(QStringLiteral(
                 "SELECT barkod, miktar, tutar, satistipi, kasa_adi, fisno FROM KAYITLAR ORDER BY "
                 "otokod")),
             (QVector<QStringList>{{"8690001", "1", "10,00", "PARCALI", kullanici, "1"},
                                   {"2812345", "1,25", "25,00", "PARCALI", kullanici, "1"},
                                   {"8690002", "1", "0,10", "PARCALI", kullanici, "1"}}));
    QCOMPARE(tf.rows(QStringLiteral(
                 "SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, kullanici "
                 "FROM ODEMELER")),
             (QVector<QStringList>{{"35,1", "5,1", "30", "0", kullanici}}));
    QCOMPARE(tf.rows(QStringLiteral("SELECT stok FROM URUNLER ORDER BY otokod")),
             (QVector<QStringList>{{"9"}, {"4"}, {"2,75"}}));
    QCOMPARE(tf.value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("2"));
}

QTEST_MAIN(TestSatisUctanUca)
#include "tst_satis_uctan_uca.moc"
