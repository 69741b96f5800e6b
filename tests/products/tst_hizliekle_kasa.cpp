/*
 * Runs the till window itself. The first scan of an unknown code opens the quick-add dialog, and
 * the scripted modal hook fills that dialog and submits it. The second scan of the same code must
 * then sell the stored product without opening another dialog. Each data row gives the scanned
 * code, the sale price typed, the barcode the row is stored under, and the quantity and amount the
 * basket line must show. The hook is set before the first scan because that scan is what opens the
 * dialog.
 */
#include "platform/scripted.h"
#include "products/hizliuruneklefrm.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// A code the till does not know: quick add, then the next scan of it sells the new product.
class TestHizliEkleKasa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanQuickAddScanAgain_data();
    void scanQuickAddScanAgain();
};

void TestHizliEkleKasa::scanQuickAddScanAgain_data()
{
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::newRow("plain code") << "8690000000012"
                                << "10"
                                << "8690000000012"
                                << "1"
                                << "10,00";
    // A weighed label is stored under its leading seven characters, 2812345. The rest of the label
    // gives quantity 1,25, so the line amount is 1,25 × 20 = 25,00.
    QTest::newRow("weighed code: by its product key") << "2812345012504"
                                                      << "20"
                                                      << "2812345"
                                                      << "1,25"
                                                      << "25,00";
}

void TestHizliEkleKasa::scanQuickAddScanAgain()
{
    QFETCH(QString, scanned);
    QFETCH(QString, price);
    QFETCH(QString, stored);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);

    TestFolder folder;
    QVERIFY(folder.isValid());
    // One group row gives the card's group combo an index 0 to select; with no groups the add
    // would stop at the group check.
    folder.exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('GIDA')"));
    platform::ScriptedScope scripted;

    anaform till;
    till.HaklariUygula(Haklar::tumu());
    till.kasamizlbl->setText(QStringLiteral("TEST-1"));
    till.resize(1280, 760);
    till.show();
    // The till must be the active window before keyClicks, so that the scanned keys reach Text1.
    QApplication::setActiveWindow(&till);
    QVERIFY(QTest::qWaitForWindowActive(&till));

    QString offered;
    scripted->onModal = [&](QDialog *dialog) {
        auto *f = qobject_cast<hizliuruneklefrm *>(dialog);
        // Any other modal dialog is rejected, so no unexpected dialog waits for an answer.
        if (!f) {
            dialog->reject();
            return;
        }
        // The dialog is offered the full scanned code, even when the row is later stored under a
        // shorter key.
        offered = f->barkodtxt->text();
        f->kart->uruntxt->setText(QStringLiteral("yeni ürün"));
        f->kart->alistxt->setText(QStringLiteral("1"));
        f->kart->satistxt->setText(price);
        f->kart->stoktxt->setText(QStringLiteral("50"));
        f->kart->kritiktxt->setText(QStringLiteral("5"));
        f->kart->grupcmb->setCurrentIndex(0);
        f->kart->depomagazacmb->setCurrentIndex(1);
        f->kart->jcbutton7->click();
        f->kart->jcbutton8->click();
    };

    const auto scan = [&till](const QString &code) {
        till.Text1->setFocus();
        QTest::keyClicks(till.Text1, code);
        QTest::keyClick(till.Text1, Qt::Key_Return);
    };

    scan(scanned);
    QCOMPARE(scripted->modalCount, 1);
    QCOMPARE(offered, scanned);
    // The add alone sells nothing: the basket is still empty after the first scan.
    QVERIFY(till.sepet().bos());
    // The typed name is stored upper-cased with the Turkish dotted capital, "yeni ürün" becoming
    // "YENİ ÜRÜN".
    QCOMPARE(folder.rows(QStringLiteral("SELECT barkod, uruncinsi FROM URUNLER")),
             QVector<QStringList>({{stored, QStringLiteral("YENİ ÜRÜN")}}));
    QVERIFY(QFile::exists(folder.file(QStringLiteral("UrunResim/") + stored + QStringLiteral(".jpg"))));

    scan(scanned);
    // Still one modal: the second scan finds the new product and opens no dialog.
    QCOMPARE(scripted->modalCount, 1);
    QCOMPARE(till.sepet().sayi(), 1);
    const satis::SatisSatiri line = till.sepet().satir(0);
    QCOMPARE(line.barkod, stored);
    QCOMPARE(line.uruncinsi, QStringLiteral("YENİ ÜRÜN"));
    QCOMPARE(line.miktar, quantity);
    QCOMPARE(line.tutar, amount);
}

QTEST_MAIN(TestHizliEkleKasa)
#include "tst_hizliekle_kasa.moc"
