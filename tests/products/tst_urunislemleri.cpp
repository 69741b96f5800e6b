/*
 * Drives the product card window (urunler) and its group, label and import dialogs through Qt Test
 * against a fresh database folder per test, judging each command by the rows stored afterwards
 * rather than by what the window shows. init seeds four products in group GIDA and installs a
 * ScriptedScope, which records every message box, started program and modal dialog and feeds
 * queued answers and file names back to the code under test. open() shows a window on that data
 * and tick() checks its rows by barcode. previewed() and pdfOf() turn the report file handed to a
 * started previewer into page images and PDF text, so printouts can be searched for expected
 * names, figures and barcodes.
 */
#include "common/settings.h"
#include "platform/scripted.h"
#include "products/etiketbastirfrm.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/urungruplarfrm.h"
#include "products/urunislemleri.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "startup/superadminkapisi.h"
#include "tests/support/barkodokuyucu.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/rapordokum.h"
#include "tests/support/testfolder.h"
#include "ui/resimdugmesi.h"

#include <QFile>
#include <QMap>
#include <QTest>

#include <sqlcipher/sqlite3.h>

// The product card window's bulk price change, deletions, stock reset, groups and printouts
// (the price change without the window: tst_fiyatdegisimi).
class TestUrunIslemleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rateBox_data();
    void rateBox();
    void bulkChangeOfListedProducts();
    void bulkChangeNeverNegative();
    void bulkChangeOverANegativePrice_data();
    void bulkChangeOverANegativePrice();
    void tickedDelete();
    void failedDeleteSaysWhy_data();
    void failedDeleteSaysWhy();
    void deleteAllBehindPassword();
    void passwordPanelClosesEmpty();
    void stockReset();
    void groups();
    void groupDeleteStopsWhenProductsCannotBeCounted();
    void labelPrintout_data();
    void labelPrintout();
    void listPrintout();
    void listPrintoutFiguresWhole();
    void shelfLabel();
    void scanIntoANumberBox_data();
    void scanIntoANumberBox();
    void designers();
    void onlyListedKeysTouched_data();
    void onlyListedKeysTouched();

private:
    // Every test opens its own window after seeding, so the list it loads reflects any rows the
    // test added first.
    std::unique_ptr<urunler> open();
    QStringList prices() const;
    // Ticks rows by barcode only; the tests that must tell apart two rows sharing a barcode tick
    // by name instead.
    void tick(urunler &w, const QStringList &barkodlar);
    // The report the previewer was started on, laid out as the previewer does.
    rapor::HazirRapor previewed();
    QString pdfOf(const rapor::HazirRapor &r);
    // Every product as stored: key -> barcode, name, sale price, stock.
    QMap<qint64, QStringList> saklanan() const;

    // Created in init and dropped in cleanup, so each test starts from the same four seeded
    // products.
    std::unique_ptr<TestFolder> m_folder;
    // Dereferenced with (*m_scripted)-> to reach the recorded boxes, started programs, queued
    // answers and the onModal hook.
    std::unique_ptr<platform::ScriptedScope> m_scripted;
};

void TestUrunIslemleri::init()
{
    // A new folder per test keeps rows from leaking between tests; the scripted scope exists
    // before any window opens, so no box or started program goes unrecorded.
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_scripted = std::make_unique<platform::ScriptedScope>();
    // The group row goes in first; groups() expects GIDA to be the first listed group.
    m_folder->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('GIDA')"));
    // Argument order as the totals bear out: barcode, name, sale price, stock, then a figure
    // summed into aft (9 + 7 + 1 + 900 gives the 917,00 checked in listPrintout), then the group.
    // Insertion order fixes otokod order, which prices() and every expected price list follow.
    m_folder->addProduct("8690000000012", QStringLiteral("ÇAY 1 KG"), "12,50", "10", "9", "GIDA");
    m_folder->addProduct("8690000000029", QStringLiteral("ŞEKER 5 KG"), "9,996", "4", "7", "GIDA");
    m_folder->addProduct("96385074", QStringLiteral("SU 0,5 L"), "3,00", "100", "1", "GIDA");
    m_folder->addProduct("ABC-42", QStringLiteral("KÖY YUMURTASI 30'LU"), "1.250,00", "2", "900", "GIDA");
}

void TestUrunIslemleri::cleanup()
{
    // Released in the reverse order of their creation in init.
    m_scripted.reset();
    m_folder.reset();
}

std::unique_ptr<urunler> TestUrunIslemleri::open()
{
    // The firm name is set because printouts are later searched for it.
    auto w = std::make_unique<urunler>();
    w->setFirmaAdi(QStringLiteral("GÜNEŞ MARKET"));
    w->show();
    // Waiting for activation lets key clicks and focus checks reach the window; if it never
    // activates this only warns, and the checks that follow report the failure.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    return w;
}

QStringList TestUrunIslemleri::prices() const
{
    QStringList p;
    // Sale prices as stored text in otokod order, so comparisons catch formatting as well as
    // value: "1375" and "1.375,00" differ.
    for (const QStringList &r :
         m_folder->rows(QStringLiteral("SELECT satfiyat FROM URUNLER ORDER BY otokod")))
        p.append(r.value(0));
    return p;
}

void TestUrunIslemleri::tick(urunler &w, const QStringList &barkodlar)
{
    QAbstractItemModel *m = w.ListView1->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        // Matches column 0 exactly, so every row sharing a barcode is ticked; rows that do not
        // match are left as they are and never unticked.
        if (barkodlar.contains(m->index(i, 0).data().toString()))
            m->setData(m->index(i, 0), Qt::Checked, Qt::CheckStateRole);
    }
}

rapor::HazirRapor TestUrunIslemleri::previewed()
{
    // Exactly one started program is expected. Any other count warns with the box texts and
    // returns an empty report, so the caller's page-count check is the one that fails.
    if ((*m_scripted)->started.size() != 1) {
        qWarning("started %d programs; boxes: %s", int((*m_scripted)->started.size()),
                 qPrintable((*m_scripted)->boxTexts().join(QLatin1Char('|'))));
        return {};
    }
    // takeFirst empties the list, so a later call sees only programs started after this one.
    const platform::StartedProgram p = (*m_scripted)->started.takeFirst();
    QString hata;
    // The previewer's first argument is the report file; it is prepared as the previewer would and
    // then deleted.
    rapor::HazirRapor r = raporDosyasiniHazirla(p.arguments.value(0), &hata);
    if (!hata.isEmpty())
        qWarning("report: %s", qPrintable(hata));
    QFile::remove(p.arguments.value(0));
    return r;
}

QString TestUrunIslemleri::pdfOf(const rapor::HazirRapor &r)
{
    // The first page is also kept as an image at resolution 200 in the test output, for looking at
    // after a failure.
    if (!r.sayfalar.isEmpty())
        rapor::sayfaResmi(r.sayfalar[0], 200).save(testOutputPath(r.ad + QStringLiteral(".png")));
    const QString pdf = m_folder->file(QStringLiteral("cikti.pdf"));
    // An unwritable PDF yields empty text, so every contains() check that follows fails instead of
    // passing vacuously.
    if (!rapor::pdfYaz(r, pdf))
        return {};
    return pdfText(pdf, true);
}

void TestUrunIslemleri::rateBox_data()
{
    // Each row picks one of the four options, fills that option's box with something that is no
    // usable positive value, and names the info text expected. Option1 to Option4 are rate up,
    // rate down, amount up and amount down.
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("rate up, zero") << "Option1"
                                   << "zamorani"
                                   << "0"
                                   << "GEÇERLİ BİR ZAM ORANI GİRİNİZ.";
    QTest::newRow("rate down, empty") << "Option2"
                                      << "indirimorani"
                                      << ""
                                      << "GEÇERLİ BİR İNDİRİM ORANI GİRİNİZ.";
    QTest::newRow("amount up, lone comma") << "Option3"
                                           << "zamtutari"
                                           << ","
                                           << "GEÇERLİ BİR ZAM TUTARI GİRİNİZ.";
    // The amount boxes take any character: a point that groups no thousands is no amount, never
    // one read ten times too large.
    QTest::newRow("amount up, a point of another locale") << "Option3"
                                                          << "zamtutari"
                                                          << "1.5"
                                                          << "GEÇERLİ BİR ZAM TUTARI GİRİNİZ.";
    QTest::newRow("amount down, zero") << "Option4"
                                       << "indirimtutari"
                                       << "0"
                                       << "GEÇERLİ BİR İNDİRİM TUTARI GİRİNİZ.";
}

void TestUrunIslemleri::rateBox()
{
    QFETCH(QString, secenek);
    QFETCH(QString, kutu);
    QFETCH(QString, metin);
    QFETCH(QString, mesaj);
    auto w = open();
    const QStringList once = prices();
    w->zamindirimyap->trigger();
    QVERIFY(w->zampanel->isVisible());
    // The option and box are found by name, so one body serves every row.
    w->findChild<QRadioButton *>(secenek)->setChecked(true);
    w->findChild<MetinKutusu *>(kutu)->setText(metin);
    w->zampanel->Button20->click();
    // The refusal comes as the last box, titled BİLGİ, and must come before any write.
    QCOMPARE((*m_scripted)->boxTexts().last(), mesaj);
    QCOMPARE((*m_scripted)->boxes.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(prices(), once);
    // Focus goes back to the box that was wrong, so the user can correct it at once.
    QCOMPARE(w->focusWidget()->objectName(), kutu);
}

void TestUrunIslemleri::bulkChangeOfListedProducts()
{
    auto w = open();
    // List the two products named with "KG"; the others stay as they are.
    w->uruncinsi->click();
    // " kg" matches both " KG" names regardless of case, and the listed count becomes 2.
    w->urunbul->setText(QStringLiteral(" kg"));
    w->urunsec->click();
    QCOMPARE(w->csayi->text(), QStringLiteral("2"));
    w->zamindirimyap->trigger();
    // Entering a box chooses its option.
    w->zampanel->zamorani->setFocus();
    QVERIFY(w->zampanel->Option1->isChecked());
    w->zampanel->zamorani->setText(QStringLiteral("10"));
    w->zampanel->Button20->click();
    // Two boxes in order: the confirmation naming how many listed products will change, then
    // completion.
    QCOMPARE((*m_scripted)->boxTexts(),
             (QStringList{QStringLiteral("LİSTEDE GÖRÜNEN 2 ÜRÜNÜN SATIŞ FİYATI DEĞİŞECEK.\n"
                                         "BU İŞLEM HIZI ÜRÜN SAYINIZA GÖRE DEĞİŞEBİLİR.\n"
                                         "LÜTFEN İŞLEM TAMAMLANDI UYARISINI GÖRMEDEN PROGRAMI KAPATMAYIN!\n"
                                         "ORANI UYGULAMAK İSTİYOR MUSUNUZ?"),
                          QStringLiteral("İŞLEM TAMAMLANDI")}));
    // The confirmation defaults to No, so a stray Enter changes no prices.
    QVERIFY((*m_scripted)->boxes.first().defaultNo);
    // From the stored prices, not the rounded ones shown: 9,996 becomes 10,9956, not 11; stored in
    // their plain form.
    QCOMPARE(prices(), (QStringList{"13,75", "10,9956", "3,00", "1.250,00"}));
    // The list is read again by name and shows the new prices.
    QCOMPARE(w->ListView1->model()->index(0, urunkarti::SatisFiyati).data().toString(),
             QStringLiteral("13,75"));
    // The panel stays open after applying, so another change can follow without reopening it.
    QVERIFY(w->zampanel->isVisible());
    // "&Kapat" hides the panel and empties the rate boxes.
    w->zampanel->Button21->click();
    QVERIFY(w->zampanel->isHidden());
    QCOMPARE(w->zampanel->zamorani->text(), QString());
}

void TestUrunIslemleri::bulkChangeNeverNegative()
{
    auto w = open();
    w->zamindirimyap->trigger();
    w->zampanel->Option4->setChecked(true);
    // An amount down of 5 would take SU 0,5 L from 3,00 to -2, so the change is refused with a
    // warning that names its barcode.
    w->zampanel->indirimtutari->setText(QStringLiteral("5"));
    w->zampanel->Button20->click();
    QCOMPARE((*m_scripted)->boxes.last().title, QStringLiteral("UYARI"));
    QVERIFY((*m_scripted)->lastBoxText().contains(QStringLiteral("96385074")));
    // Nothing is written, not even the products that stay above zero.
    QCOMPARE(prices(), (QStringList{"12,50", "9,996", "3,00", "1.250,00"}));
}

void TestUrunIslemleri::bulkChangeOverANegativePrice_data()
{
    // A product stored below zero is left as it is and named; every other listed price changes,
    // whichever way.
    QTest::addColumn<QString>("secenek");
    // Worked for the 10 rows: 12,50 × 0,90 = 11,25 and 1.250,00 × 1,10 = 1375. For the amount of
    // 1: 3,00 + 1 = 4 and 9,996 − 1 = 8,996. Changed prices are stored with no thousands points
    // and no trailing zeros.
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("fiyatlar");
    QTest::newRow("rate up") << "Option1"
                             << "zamorani"
                             << "10" << QStringList{"13,75", "10,9956", "3,3", "1375", "-5,00"};
    QTest::newRow("rate down") << "Option2"
                               << "indirimorani"
                               << "10" << QStringList{"11,25", "8,9964", "2,7", "1125", "-5,00"};
    QTest::newRow("amount up") << "Option3"
                               << "zamtutari"
                               << "1" << QStringList{"13,5", "10,996", "4", "1251", "-5,00"};
    QTest::newRow("amount down") << "Option4"
                                 << "indirimtutari"
                                 << "1" << QStringList{"11,5", "8,996", "2", "1249", "-5,00"};
}

void TestUrunIslemleri::bulkChangeOverANegativePrice()
{
    QFETCH(QString, secenek);
    QFETCH(QString, kutu);
    QFETCH(QString, yazilan);
    QFETCH(QStringList, fiyatlar);
    // Added with no group and no further figures, after the seeded four, so its price comes last
    // in the expected list.
    m_folder->addProduct("8690000000036", QStringLiteral("İADE FARKI"), "-5,00", "1");
    auto w = open();
    w->zamindirimyap->trigger();
    auto *k = w->zampanel->findChild<MetinKutusu *>(kutu);
    QVERIFY(k);
    w->zampanel->findChild<QAbstractButton *>(secenek)->setChecked(true);
    k->setText(yazilan);
    w->zampanel->Button20->click();
    // A price already below zero does not block the change. The completion box, titled BİLGİ
    // rather than UYARI, counts and names the skipped product.
    QCOMPARE((*m_scripted)->lastBoxText(),
             QStringLiteral("İŞLEM TAMAMLANDI\nSATIŞ FİYATI SIFIRIN ALTINDA OLAN 1 "
                            "ÜRÜN DEĞİŞTİRİLMEDİ: 8690000000036"));
    QCOMPARE((*m_scripted)->boxes.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(prices(), fiyatlar);
}

void TestUrunIslemleri::tickedDelete()
{
    // A second product under a ticked product's barcode stays: deleting goes by the key. A ticked
    // product without a barcode is counted in the question and stays.
    m_folder->addProduct("96385074", QStringLiteral("SU 1,5 L"), "5,00", "10");
    // Six products now: the seeded four, a second 96385074 and one with an empty barcode.
    m_folder->addProduct("", QStringLiteral("BARKODSUZ ÜRÜN"), "2,00", "1");
    auto w = open();
    // F4 with nothing ticked only asks for ticks.
    QTest::keyClick(w->urunbul, Qt::Key_F4);
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("SİLMEK İSTEDİĞİNİZ ÜRÜNLERİ İŞARETLEYİN!"));
    tick(*w, {QStringLiteral("8690000000012")});
    QAbstractItemModel *m = w->ListView1->model();
    // Ticking by name separates SU 0,5 L from SU 1,5 L, which carries the same barcode.
    for (int i = 0; i < m->rowCount(); ++i) {
        const QString ad = m->index(i, 1).data().toString();
        if (ad == QLatin1String("SU 0,5 L") || ad == QStringLiteral("BARKODSUZ ÜRÜN"))
            m->setData(m->index(i, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // Label14 counts ticked rows: ÇAY, SU 0,5 L and the barcodeless product make 3.
    QCOMPARE(w->Label14->text(), QStringLiteral("3"));
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    w->jcbutton3->click();
    QCOMPARE((*m_scripted)->lastBoxText(),
             QStringLiteral("3 ADET ÜRÜN İŞARETLENDİ, BU ÜRÜNLER SİLİNSİN Mİ?"));
    QVERIFY((*m_scripted)->boxes.last().defaultNo);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("6"));
    QCOMPARE(w->Label14->text(), QStringLiteral("3"));
    // The menu action runs the same deletion; with no answer queued this time, the deletion goes
    // ahead, as the remaining rows show.
    w->delete_->trigger();
    // ÇAY and SU 0,5 L are gone. SU 1,5 L and the barcodeless product, though counted in the
    // question, remain.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT uruncinsi FROM URUNLER ORDER BY otokod")),
             (QVector<QStringList>{{QStringLiteral("ŞEKER 5 KG")},
                                   {QStringLiteral("KÖY YUMURTASI 30'LU")},
                                   {QStringLiteral("SU 1,5 L")},
                                   {QStringLiteral("BARKODSUZ ÜRÜN")}}));
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    // After the deletion the tick count reads "00", not "0".
    QCOMPARE(w->Label14->text(), QStringLiteral("00"));
}

void TestUrunIslemleri::failedDeleteSaysWhy_data()
{
    // Columns: whether another connection holds the write lock, the expected reason line, and the
    // text the technical line must start with after "Teknik bilgi: ".
    QTest::addColumn<bool>("baskaKasa");
    QTest::addColumn<QString>("neden");
    QTest::addColumn<QString>("motor");
    QTest::newRow("another till writes")
        << true << "VERİ TABANI BAŞKA BİR KASA TARAFINDAN KULLANILIYOR, TEKRAR DENEYİN."
        << "database is locked";
    QTest::newRow("the delete itself fails")
        << false
        << "KAYIT VERİ TABANININ KURALLARINA UYMUYOR, YAPILMADI. BİLGİLERİ DENETLEYİP TEKRAR DENEYİN."
        << "silinemez";
}

void TestUrunIslemleri::failedDeleteSaysWhy()
{
    QFETCH(bool, baskaKasa);
    QFETCH(QString, neden);
    QFETCH(QString, motor);
    auto w = open();
    std::unique_ptr<VeriBaglanti> oteki;
    if (baskaKasa) {
        // The second connection opens a transaction and writes, so it holds the write lock until
        // it is rolled back.
        oteki = m_folder->connect();
        QVERIFY(oteki->islemBaslat());
        QVERIFY(
            oteki->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET stok = '9' WHERE barkod = '96385074'")));
        // With a zero busy timeout, the window's delete fails at once with "database is locked"
        // instead of waiting.
        sqlite3_busy_timeout(w->VeriBaglanti1->handle(), 0); // no waiting in a test
    } else {
        // A trigger that aborts every delete with the message "silinemez", which the technical
        // line must carry.
        QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER dur BEFORE DELETE ON URUNLER BEGIN "
                                              "SELECT RAISE(ABORT, 'silinemez'); END")));
    }
    tick(*w, {QStringLiteral("8690000000012")});
    w->jcbutton3->click();
    // The failure box has three lines: that nothing was deleted, the reason for the user, and the
    // engine's own message.
    const QStringList satirlar = (*m_scripted)->lastBoxText().split(QLatin1Char('\n'));
    QCOMPARE(satirlar.value(0), QStringLiteral("ÜRÜNLER SİLİNEMEDİ, HİÇBİR ÜRÜN SİLİNMEDİ."));
    QCOMPARE(satirlar.value(1), neden);
    QVERIFY2(satirlar.value(2).startsWith(QStringLiteral("Teknik bilgi: ") + motor),
             qPrintable(satirlar.value(2)));
    if (oteki)
        QVERIFY(oteki->islemGeriAl());
    // All four rows remain: a failed delete removes nothing, not even part of the ticked set.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("4"));
}

void TestUrunIslemleri::deleteAllBehindPassword()
{
    auto w = open();
    // F7 opens the password panel, makes Button9 the default button and focuses the password box,
    // so Return in that box presses Button9.
    QTest::keyClick(w->urunbul, Qt::Key_F7);
    QVERIFY(w->Picture3->isVisible());
    QCOMPARE(w->defaultButton(), w->Button9);
    QCOMPARE(w->focusWidget(), w->adminsifretxt);
    // Return on an empty box only asks for the password.
    QTest::keyClick(w->adminsifretxt, Qt::Key_Return);
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("SÜPER ADMİN ŞİFRESİNİ GİRİN!"));
    const QString sifre = settings::defaultSuperAdminPassword();
    // A trailing blank makes it another password.
    w->adminsifretxt->setText(sifre + QLatin1Char(' '));
    QTest::keyClick(w->adminsifretxt, Qt::Key_Return);
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("4"));
    // The right password, then No to the last question: nothing is deleted, the panel stays.
    w->adminsifretxt->setText(sifre);
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    QTest::keyClick(w->adminsifretxt, Qt::Key_Return);
    QCOMPARE(
        (*m_scripted)->lastBoxText(),
        QStringLiteral("SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN KAYITLI ÜRÜNLERİNİZ SİLİNSİN Mİ?"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("4"));
    QVERIFY(w->Picture3->isVisible());
    // Yes deletes them all, and the panel closes with its box empty.
    w->Button9->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("0"));
    QVERIFY(w->Picture3->isHidden());
    QCOMPARE(w->adminsifretxt->text(), QString());
    // The default button goes back to urunsec once the panel closes.
    QCOMPARE(w->defaultButton(), w->urunsec);
    QCOMPARE(w->csayi->text(), QStringLiteral("0"));
}

void TestUrunIslemleri::passwordPanelClosesEmpty()
{
    auto w = open();
    w->tumunusil->trigger();
    w->adminsifretxt->setText(QStringLiteral("12345"));
    // Emitting the image button's clicked signal closes the panel as its click would.
    w->Image1->clicked();
    QVERIFY(w->Picture3->isHidden());
    // The typed text is cleared on close, so the next opening starts with an empty box.
    QCOMPARE(w->adminsifretxt->text(), QString());
    QCOMPARE(w->defaultButton(), w->urunsec);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("4"));
}

void TestUrunIslemleri::stockReset()
{
    // A negative stock on SU shows that the reset covers values below zero too; no seeded stock is
    // '0' to begin with.
    m_folder->exec(QStringLiteral("UPDATE URUNLER SET stok='-3' WHERE barkod='96385074'"));
    auto w = open();
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    w->stoksifirlamenu->trigger();
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("BÜTÜN ÜRÜNLERİN STOK MİKTARLARI SIFIRLANSIN MI?"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE stok='0'")),
             QStringLiteral("0"));
    // The second trigger has no answer queued, and all four stocks become '0'.
    w->stoksifirlamenu->trigger();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE stok='0'")),
             QStringLiteral("4"));
    // The list is reloaded and shows the new stock.
    QCOMPARE(w->ListView1->model()->index(0, urunkarti::Stok).data().toString(), QStringLiteral("0"));
}

void TestUrunIslemleri::groups()
{
    // A product in group İÇECEK is stored before that group exists, so deleting the group later
    // finds 1 product carrying it.
    m_folder->addProduct("77", QStringLiteral("İÇECEK ÜRÜNÜ"), "1", "1", "1", QStringLiteral("İÇECEK"));
    urungruplarfrm g;
    g.show();
    // Turkish capitals, blanks around the name dropped.
    g.grupekletxt->setText(QStringLiteral("  içecek "));
    QTest::keyClick(g.grupekletxt, Qt::Key_Return);
    // Return in the add box asks first; the stored name is İÇECEK with the dotted capital İ that
    // Turkish casing gives for i.
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("GRUP EKLENSİN Mİ?"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUN_GRUPKODU WHERE grupkodu='İÇECEK'")),
             QStringLiteral("1"));
    QCOMPARE(g.grupekletxt->text(), QString());
    QStringList adlar;
    for (QTreeWidgetItem *o : g.ListView1->rows())
        adlar.append(o->text(0));
    // Listed in the order GIDA, İÇECEK.
    QCOMPARE(adlar, (QStringList{"GIDA", "İÇECEK"}));
    // A name already listed, in any case, and a blank name are refused.
    for (const QString &metin : {QStringLiteral("İçecek"), QStringLiteral("   ")}) {
        (*m_scripted)->clear();
        g.grupekletxt->setText(metin);
        g.Button10->click();
        QCOMPARE((*m_scripted)->boxes.size(), 1);
        QCOMPARE((*m_scripted)->boxes.first().title, QStringLiteral("UYARI"));
    }
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUN_GRUPKODU")), QStringLiteral("2"));
    // Deleting a group that a product carries says so; the product keeps its group's name.
    g.ListView1->setCurrentItem(g.ListView1->rows().at(1));
    (*m_scripted)->clear();
    g.Button11->click();
    QCOMPARE((*m_scripted)->lastBoxText(),
             QStringLiteral(
                 "BU GRUPTA 1 ÜRÜN KAYITLI; ÜRÜNLER GRUP ADINI TAŞIMAYA DEVAM EDER.\nİÇECEK SİLİNSİN Mİ?"));
    // The question defaults to No. The group row then goes, while the product's grupkodu text is
    // left as it was.
    QVERIFY((*m_scripted)->boxes.last().defaultNo);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUN_GRUPKODU")), QStringLiteral("1"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT grupkodu FROM URUNLER WHERE barkod='77'")),
             QStringLiteral("İÇECEK"));
    QCOMPARE(g.ListView1->topLevelItemCount(), 1);
}

void TestUrunIslemleri::groupDeleteStopsWhenProductsCannotBeCounted()
{
    // How many products carry the group cannot be read: the box says why, and the group is not
    // offered for deletion as if none did.
    urungruplarfrm g;
    g.show();
    g.ListView1->setCurrentItem(g.ListView1->rows().at(0));
    // With URUNLER renamed, the query counting the group's products fails.
    QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    (*m_scripted)->clear();
    g.Button11->click();
    // Exactly one box, and it must not be the deletion question; the group stays stored.
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QVERIFY2(!(*m_scripted)->boxes.first().text.contains(QStringLiteral("SİLİNSİN")),
             qPrintable((*m_scripted)->boxes.first().text));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT grupkodu FROM URUN_GRUPKODU")), QStringLiteral("GIDA"));
}

void TestUrunIslemleri::labelPrintout_data()
{
    // What a scanner reads from the printed label must be the product's code: an EAN-13 or EAN-8
    // only for a whole code with its right check digit, anything else as Code 128.
    QTest::addColumn<QString>("barkod");
    QTest::addColumn<QString>("okunan");
    // 8690000000012, 96385074 and ABC-42 are seeded products; the other barcodes are added by the
    // test body.
    QTest::newRow("EAN-13") << "8690000000012"
                            << "EAN-13:8690000000012";
    QTest::newRow("EAN-8") << "96385074"
                           << "EAN-8:96385074";
    // Twelve digits are not an EAN-13, so they print as Code 128 even though the code is all
    // digits.
    QTest::newRow("12 digits (UPC-A)") << "036000291452"
                                       << "CODE-128:036000291452";
    QTest::newRow("7 digits") << "9638507"
                              << "CODE-128:9638507";
    QTest::newRow("letters and digits") << "ABC-42"
                                        << "CODE-128:ABC-42";
    QTest::newRow("EAN-13 with leading zeros") << "0012345678905"
                                               << "EAN-13:0012345678905";
    QTest::newRow("short code with leading zeros") << "000123"
                                                   << "CODE-128:000123";
    QTest::newRow("EAN-13 with a wrong check digit") << "8690000000013"
                                                     << "CODE-128:8690000000013";
    QTest::newRow("EAN-8 with a wrong check digit") << "96385075"
                                                    << "CODE-128:96385075";
}

void TestUrunIslemleri::labelPrintout()
{
    QFETCH(QString, barkod);
    QFETCH(QString, okunan);
    // Only barcodes not already seeded get a test product (name DENEME ÜRÜNÜ, price 7,25); the
    // name is then read back, so seeded names are expected where they apply.
    if (m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod=?"), {barkod}) ==
        QLatin1String("0"))
        m_folder->addProduct(barkod, QStringLiteral("DENEME ÜRÜNÜ"), QStringLiteral("7,25"));
    const QString ad =
        m_folder->value(QStringLiteral("SELECT uruncinsi FROM URUNLER WHERE barkod=?"), {barkod});
    auto w = open();
    // F6 with nothing ticked only warns and starts no previewer.
    QTest::keyClick(w->urunbul, Qt::Key_F6);
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral(" ÖNCELİKLE LİSTEDEN ÜRÜNLERİ İŞARETLEYİNİZ."));
    QVERIFY((*m_scripted)->started.isEmpty());

    // The product label of the ticked product.
    tick(*w, {barkod});
    // Button10 prints the ticked products' labels, one page here.
    w->Button10->click();
    const rapor::HazirRapor etiket = previewed();
    QCOMPARE(etiket.sayfalar.size(), 1);
    const QString metin = pdfOf(etiket);
    for (const QString &beklenen : {ad, QStringLiteral("GÜNEŞ MARKET")})
        QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + QStringLiteral(" in ") + metin));
    // The first page is decoded at resolution 300; exactly one code must be found, with the
    // expected symbology and content.
    QCOMPARE(testbarkod::oku(rapor::sayfaResmi(etiket.sayfalar[0], 300)), QStringList{okunan});

    // The shelf label of the selected product.
    const QModelIndexList satir = w->ListView1->model()->match(w->ListView1->model()->index(0, 0),
                                                               Qt::DisplayRole, barkod, 1, Qt::MatchExactly);
    QCOMPARE(satir.size(), 1);
    w->ListView1->setCurrentIndex(satir.first());
    (*m_scripted)->onModal = [](QDialog *d) {
        auto *e = qobject_cast<etiketbastirfrm *>(d);
        QVERIFY(e);
        e->Button1->click();
        e->reject();
    };
    w->Button6->click();
    // The shelf label must encode the barcode the same way the product label does.
    const rapor::HazirRapor raf = previewed();
    QCOMPARE(raf.sayfalar.size(), 1);
    QCOMPARE(testbarkod::oku(rapor::sayfaResmi(raf.sayfalar[0], 300)), QStringList{okunan});
}

void TestUrunIslemleri::listPrintout()
{
    auto w = open();
    // F5 with nothing ticked shows the hint and starts no previewer.
    QTest::keyClick(w->urunbul, Qt::Key_F5);
    QCOMPARE(
        (*m_scripted)->lastBoxText(),
        QStringLiteral("Döküm almak istediğiniz ürünleri işaretleyin yada [Tümünü Seç -F11-] tıklatın."));
    QVERIFY((*m_scripted)->started.isEmpty());
    tick(*w, {QStringLiteral("ABC-42"), QStringLiteral("96385074")});
    w->dokumal->trigger();
    const rapor::HazirRapor r = previewed();
    const QString metin = pdfOf(r);
    // The ticked lines only, with the window's totals over every listed product.
    for (const QString &beklenen :
         {QStringLiteral("KÖY YUMURTASI 30'LU"), QStringLiteral("SU 0,5 L"), QStringLiteral("1.250,00"),
          QStringLiteral("900,00"), QStringLiteral("GÜNEŞ MARKET"), w->aft->text(), w->ssft->text()})
        QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + QStringLiteral(" in ") + metin));
    QVERIFY(!metin.contains(QStringLiteral("ÇAY 1 KG")));
    // Worked: aft sums the fifth seeded figure over every listed product, ticked or not: 9 + 7 + 1
    // + 900 = 917,00.
    QCOMPARE(w->aft->text(), QStringLiteral("917,00"));
    // The first page's text holds 4, the number of listed products, alongside the two ticked
    // lines.
    QVERIFY(r.sayfaMetinleri(0).contains(QStringLiteral("4")));
}

void TestUrunIslemleri::listPrintoutFiguresWhole()
{
    // A code of the 20 characters a card takes, a sale price past a billion and stock totals past ten
    // trillion: each printed whole (read back by pdftotext), never cut to its column.
    const QString kod = QStringLiteral("86900000000000000017");
    // Sale price past a billion, stock 8801, and a fifth figure of 999.999.999,99 that the totals
    // must also carry.
    m_folder->addProduct(kod, QStringLiteral("ENDÜSTRİYEL BULAŞIK MAKİNESİ"), "1.252.476.225,13", "8801",
                         "999.999.999,99", "GIDA");
    auto w = open();
    // Stock at sale prices, as Python's Decimal sums the four products.
    QCOMPARE(w->ssft->text(), QStringLiteral("11.023.043.260.334,11"));
    // Ticking the long-coded product and one other checks that full codes and figures fit
    // alongside an ordinary line.
    tick(*w, {kod, QStringLiteral("ABC-42")});
    w->dokumal->trigger();
    const QString metin = pdfOf(previewed());
    for (const QString &beklenen :
         {kod, QStringLiteral("ENDÜSTRİYEL BULAŞIK MAKİNESİ"), QStringLiteral("1.252.476.225,13"),
          QStringLiteral("999.999.999,99"), w->aft->text(), w->sft->text(), w->saft->text(), w->ssft->text(),
          QStringLiteral("KÖY YUMURTASI 30'LU")})
        QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + QStringLiteral(" in ") + metin));
}

void TestUrunIslemleri::shelfLabel()
{
    auto w = open();
    // Row 0 is ÇAY 1 KG, whose barcode, name and price the dialog must start with.
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(0, 0));
    QString barkod, ad, fiyat;
    (*m_scripted)->onModal = [&](QDialog *d) {
        auto *e = qobject_cast<etiketbastirfrm *>(d);
        QVERIFY(e);
        barkod = e->urun_barkodu->text();
        ad = e->urun_cinsi->text();
        fiyat = e->satistxt->text();
        e->birimtxt->setText(QStringLiteral("12,50"));
        e->DTPicker1->setDate(QDate(2026, 12, 1));
        e->Button1->click();
        e->reject();
    };
    w->Button6->click();
    QCOMPARE(barkod, QStringLiteral("8690000000012"));
    QCOMPARE(ad, QStringLiteral("ÇAY 1 KG"));
    QCOMPARE(fiyat, QStringLiteral("12,50"));
    const QString metin = pdfOf(previewed());
    // The picker's date prints with dots between day, month and year.
    for (const QString &beklenen :
         {QStringLiteral("ÇAY 1 KG"), QStringLiteral("01.12.2026"), QStringLiteral("TÜRKİYE"),
          QStringLiteral("GÜNEŞ MARKET"), QStringLiteral("12,50")})
        QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + QStringLiteral(" in ") + metin));
}

void TestUrunIslemleri::scanIntoANumberBox_data()
{
    // Keys a scanner sends into a box of the price change panel or of the shelf label ("\n" its
    // Enter): an entry past the box's characters, and a product's barcode ended with Enter, are
    // refused with a box and taken out of the box. No price changes ("&Uygula" then asks for a
    // rate or an amount) and no label is printed.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("kutu");
    // The EAN-13 is longer than the 5 characters zamorani takes.
    QTest::newRow("rate up, an EAN-13")
        << "zamorani"
        << "8690000000029\n"
        << "ZAM ORANI EN FAZLA 5 KARAKTER OLABİLİR; YAZILAN ZAM ORANI SİLİNDİ VE "
           "FİYATLAR DEĞİŞMEDİ. (ZAM ORANI KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)";
    // 1000 fits the box, but it is the barcode of KİBRİT, which the test adds.
    QTest::newRow("amount down, four digits") << "indirimtutari"
                                              << "1000\n"
                                              << "İNDİRİM TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 "
                                                 "(KİBRİT). İNDİRİM TUTARI OLARAK ALINMADI VE "
                                                 "SİLİNDİ. İNDİRİM TUTARI 1000 İSE YENİDEN YAZIP \"UYGULA\" "
                                                 "DÜĞMESİYLE ALIN.";
    // 96385074 has 8 characters, one past the 7 satistxt takes.
    QTest::newRow("shelf label price, the short code")
        << "satistxt"
        << "96385074\n"
        << "SATIŞ FİYATI EN FAZLA 7 KARAKTER OLABİLİR; YAZILAN SATIŞ FİYATI SİLİNDİ VE ETİKET BASILMADI. "
           "(SATIŞ "
           "FİYATI KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)";
    QTest::newRow("shelf label unit price, four digits")
        << "birimtxt"
        << "1000\n"
        << "BİRİM FİYATI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). BİRİM FİYATI OLARAK ALINMADI "
           "VE SİLİNDİ. BİRİM FİYATI 1000 İSE YENİDEN YAZIP \"BASTIR\" DÜĞMESİYLE ALIN.";
}

void TestUrunIslemleri::scanIntoANumberBox()
{
    QFETCH(QString, hedef);
    QFETCH(QString, tuslar);
    QFETCH(QString, kutu);
    // KİBRİT under barcode 1000 makes a four-digit entry match a product; prices are read
    // afterwards, so its 0,50 is part of the unchanged list.
    m_folder->addProduct("1000", QStringLiteral("KİBRİT"), "0,50", "100", "0,25", "GIDA");
    const QStringList once = prices();
    auto w = open();
    // Focusing and selecting all makes the typed keys replace any text; tusla then sends them, the
    // trailing "\n" as Enter.
    const auto okut = [&tuslar](MetinKutusu *yazilan) {
        yazilan->setFocus();
        yazilan->selectAll();
        tusla(yazilan, tuslar);
    };
    if (hedef == QLatin1String("zamorani") || hedef == QLatin1String("indirimtutari")) {
        w->zamindirimyap->trigger();
        auto *yazilan = w->zampanel->findChild<MetinKutusu *>(hedef);
        QVERIFY(yazilan);
        okut(yazilan);
        // Exactly one box, and the box is emptied so the scanned code is not kept as a value.
        QCOMPARE((*m_scripted)->boxTexts(), QStringList{kutu});
        QCOMPARE(yazilan->text(), QString());
        // Applying with the emptied box asks for a valid value and changes nothing.
        w->zampanel->Button20->click();
        QVERIFY((*m_scripted)->lastBoxText().startsWith(QStringLiteral("GEÇERLİ BİR")));
    } else {
        w->ListView1->setCurrentIndex(w->ListView1->model()->index(0, 0));
        QStringList gorulen;
        (*m_scripted)->onModal = [&](QDialog *d) {
            auto *e = qobject_cast<etiketbastirfrm *>(d);
            QVERIFY(e);
            auto *yazilan = e->findChild<MetinKutusu *>(hedef);
            QVERIFY(yazilan);
            okut(yazilan);
            gorulen = (*m_scripted)->boxTexts();
            gorulen << yazilan->text();
            e->reject();
        };
        w->Button6->click();
        QCOMPARE(gorulen, (QStringList{kutu, QString()}));
        // No program started, so no label was printed.
        QVERIFY((*m_scripted)->started.isEmpty());
    }
    QCOMPARE(prices(), once);
}

void TestUrunIslemleri::designers()
{
    // The designer program is taken from this setting; only its arguments and folder are checked.
    ayarYaz(QStringLiteral("Programlar/SablonTasarimcisi"), QStringLiteral("/opt/ornivex/ornivex"));
    auto w = open();
    w->Button11->click();
    w->Button7->click();
    // Button11 and Button7 each start the designer once, on etiket.fr3 and yerlietiket.fr3 in that
    // order.
    QCOMPARE((*m_scripted)->started.size(), 2);
    QCOMPARE((*m_scripted)->started.at(0).arguments, QStringList{QStringLiteral("etiket.fr3")});
    QCOMPARE((*m_scripted)->started.at(1).arguments, QStringList{QStringLiteral("yerlietiket.fr3")});
    // The second start runs in the program folder; neither start shows a box.
    QCOMPARE((*m_scripted)->started.at(1).workingFolder, programFolder());
    QVERIFY((*m_scripted)->boxes.isEmpty());
}

QMap<qint64, QStringList> TestUrunIslemleri::saklanan() const
{
    QMap<qint64, QStringList> sonuc;
    for (const QStringList &r :
         m_folder->rows(QStringLiteral("SELECT otokod, barkod, uruncinsi, satfiyat, stok FROM URUNLER")))
        sonuc.insert(r.value(0).toLongLong(), r.mid(1));
    return sonuc;
}

// Every command acts on the products the list showed when it was loaded: every row ticked ("Tümünü
// Seç"), then delete, the bulk price change, a printout or the selected row's shelf label, after
// another till added a product, after the stock import window added its products (the window does
// not reload when it closes), or after another till deleted a listed product. The stored rows are
// read by SQL on another connection before and after: only the listed keys are written (the stock
// reset, which its question says is for every product, writes them all); a printout holds the
// listed products' names; a listed product found gone is named and skipped.
void TestUrunIslemleri::onlyListedKeysTouched_data()
{
    QTest::addColumn<QString>("komut");
    QTest::addColumn<QString>("degisiklik");
    // Six commands crossed with three changes make 18 rows, each named "command, change".
    for (const char *komut : {"sil", "zam", "stok", "dokum", "etiket", "raf etiketi"}) {
        for (const char *degisiklik : {"ikinci baglanti ekledi", "aktarim ekledi", "baska kasa sildi"})
            QTest::newRow(QByteArray(QByteArray(komut) + ", " + degisiklik).constData())
                << komut << degisiklik;
    }
}

void TestUrunIslemleri::onlyListedKeysTouched()
{
    QFETCH(QString, komut);
    QFETCH(QString, degisiklik);
    auto w = open();
    QAbstractItemModel *m = w->ListView1->model();
    // The four seeded products are listed when the window opens.
    QCOMPARE(m->rowCount(), 4);
    // The user looks at every row.
    for (int r = 0; r < m->rowCount(); ++r)
        QVERIFY(!m->index(r, 0).data().toString().isEmpty());
    // Snapshot of what the list shows, taken while the list and the stored rows still agree.
    const QMap<qint64, QStringList> listede = saklanan();

    const QString silinen = QStringLiteral("96385074");
    if (degisiklik == QLatin1String("ikinci baglanti ekledi")) {
        // A product added behind the window's back; it is stored but never listed.
        QVERIFY(
            m_folder->addProduct("8690000000036", QStringLiteral("AYRAN 1 L"), "15,00", "6", "10", "GIDA"));
    } else if (degisiklik == QLatin1String("aktarim ekledi")) {
        (*m_scripted)->fileNames.enqueue(QStringLiteral(STOK_FIKSTUR_KLASORU "/stok.xls"));
        (*m_scripted)->onModal = [](QDialog *d) {
            if (auto *a = qobject_cast<exceldenstokaktarfrm *>(d)) {
                a->Button4->click();
                a->Button3->click();
            }
            d->reject();
        };
        w->Button8->click();
        (*m_scripted)->onModal = {};
        QVERIFY2((*m_scripted)->boxTexts().contains(QStringLiteral("İŞLEM TAMAMLADI")),
                 qPrintable((*m_scripted)->boxTexts().join(QLatin1Char('|'))));
        // The import added four products to storage, making eight.
        QCOMPARE(saklanan().size(), 8);
        // The window keeps the list it had.
        QCOMPARE(m->rowCount(), 4);
    } else {
        // Another till deletes SU 0,5 L, which the window still lists.
        QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = ?"), {silinen}));
    }
    // Storage after the change but before the command; boxes are cleared so later checks see only
    // the command's boxes.
    const QMap<qint64, QStringList> once = saklanan();
    (*m_scripted)->clear();
    QString rafEtiketi;

    // Every row ticked: the listed products, their number in the tick count.
    QTest::keyClick(w->urunbul, Qt::Key_F11);
    QCOMPARE(w->Label14->text(), QStringLiteral("4"));
    if (komut == QLatin1String("sil")) {
        w->jcbutton3->click();
        QCOMPARE((*m_scripted)->boxTexts().value(0),
                 QStringLiteral("4 ADET ÜRÜN İŞARETLENDİ, BU ÜRÜNLER SİLİNSİN Mİ?"));
    } else if (komut == QLatin1String("zam")) {
        w->zamindirimyap->trigger();
        w->zampanel->zamorani->setText(QStringLiteral("10"));
        w->zampanel->Button20->click();
        QVERIFY2((*m_scripted)
                     ->boxTexts()
                     .value(0)
                     .startsWith(QStringLiteral("LİSTEDE GÖRÜNEN 4 ÜRÜNÜN SATIŞ FİYATI DEĞİŞECEK.\n")),
                 qPrintable((*m_scripted)->boxTexts().value(0)));
    } else if (komut == QLatin1String("stok")) {
        w->stoksifirlamenu->trigger();
        QCOMPARE((*m_scripted)->boxTexts().value(0),
                 QStringLiteral("BÜTÜN ÜRÜNLERİN STOK MİKTARLARI SIFIRLANSIN MI?"));
    } else if (komut == QLatin1String("dokum")) {
        // jcbutton5 starts the list printout and Button10 the labels, each without a question.
        w->jcbutton5->click();
    } else if (komut == QLatin1String("etiket")) {
        w->Button10->click();
    } else {
        // The shelf label of the selected row, the product another till deletes in one case.
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 0).data().toString() == silinen)
                w->ListView1->setCurrentIndex(m->index(r, 0));
        }
        (*m_scripted)->onModal = [&rafEtiketi](QDialog *d) {
            if (auto *e = qobject_cast<etiketbastirfrm *>(d))
                rafEtiketi = e->urun_barkodu->text() + QLatin1Char(' ') + e->urun_cinsi->text();
            d->reject();
        };
        w->Button6->click();
        (*m_scripted)->onModal = {};
    }

    // The listed products still there, and their names.
    QSet<qint64> listedeDuran;
    QStringList adlar;
    // Listed keys still stored before the command, with their names taken from value index 1.
    for (auto it = listede.cbegin(); it != listede.cend(); ++it) {
        if (once.contains(it.key())) {
            listedeDuran.insert(it.key());
            adlar.append(it.value().at(1));
        }
    }
    // Three when SU was deleted, else all four.
    QCOMPARE(listedeDuran.size(), degisiklik == QLatin1String("baska kasa sildi") ? 3 : 4);
    // A listed product deleted meanwhile is named.
    const bool silindiSoylendi =
        (*m_scripted)
            ->lastBoxText()
            .contains(QStringLiteral("LİSTEDEKİ ŞU ÜRÜNLER BU ARADA BAŞKA BİR YERDEN SİLİNMİŞ, ATLANDI: ") +
                      silinen);
    // Every command except the stock reset must name the vanished product in its last box, and
    // none may name it when nothing was deleted.
    const bool silinmisAdlanir =
        komut != QLatin1String("stok") && degisiklik == QLatin1String("baska kasa sildi");
    QVERIFY2(silindiSoylendi == silinmisAdlanir,
             qPrintable((*m_scripted)->boxTexts().join(QLatin1Char('|'))));

    const QMap<qint64, QStringList> sonra = saklanan();
    QSet<qint64> yazilan;
    // A key counts as written when its stored row differs afterwards; a deleted row reads back
    // empty, so a deletion counts too.
    for (auto it = once.cbegin(); it != once.cend(); ++it) {
        if (sonra.value(it.key()) != it.value())
            yazilan.insert(it.key());
    }
    // No command may add rows.
    for (qint64 a : sonra.keys())
        QVERIFY(once.contains(a));
    if (komut == QLatin1String("sil")) {
        // Deletion writes exactly the listed keys still stored; products added meanwhile stay.
        QCOMPARE(yazilan, listedeDuran);
        for (qint64 a : listedeDuran)
            QVERIFY(!sonra.contains(a));
    } else if (komut == QLatin1String("zam")) {
        QCOMPARE(yazilan, listedeDuran);
        // firstKey is ÇAY: 12,50 × 1,10 = 13,75.
        QCOMPARE(sonra.value(listede.firstKey()).at(2), QStringLiteral("13,75"));
    } else if (komut == QLatin1String("stok")) {
        // As its question says: every product, listed or not.
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE stok <> '0'")),
                 QStringLiteral("0"));
        // Every stock becomes '0', and the number of rows does not change.
        QCOMPARE(sonra.size(), once.size());
    } else if (komut == QLatin1String("raf etiketi")) {
        QVERIFY(yazilan.isEmpty());
        // Empty when SU was gone, since no dialog opened for it; otherwise the dialog showed SU's
        // barcode and name.
        QCOMPARE(rafEtiketi, degisiklik == QLatin1String("baska kasa sildi")
                                 ? QString()
                                 : QStringLiteral("96385074 SU 0,5 L"));
    } else {
        QVERIFY(yazilan.isEmpty());
        // Reads the report handed to the previewer, as previewed() does, through the shared
        // helper.
        const rapor::HazirRapor hazir = testrapor::onizlenen(**m_scripted, *m_folder);
        QVERIFY(!hazir.sayfalar.isEmpty());
        // The list prints the name in Memo2, the label in Memo1.
        QStringList basilan = testrapor::memolar(hazir).value(
            komut == QLatin1String("dokum") ? QStringLiteral("Memo2") : QStringLiteral("Memo1"));
        basilan.sort();
        adlar.sort();
        QCOMPARE(basilan, adlar);
        // Memo47 holds 4 even when only three names print.
        if (komut == QLatin1String("dokum"))
            QCOMPARE(testrapor::memolar(hazir).value(QStringLiteral("Memo47")),
                     QStringList{QStringLiteral("4")});
    }
}

QTEST_MAIN(TestUrunIslemleri)
#include "tst_urunislemleri.moc"
