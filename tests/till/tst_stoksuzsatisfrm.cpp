/*
 * Drives the stockless sale window through its boxes, keys and buttons, then checks what it shows.
 * Each check looks at the boxes and sounds the scripted platform records, where the focus ends up,
 * and the rows left in KAYITLAR and ODEMELER. Each test gets a fresh folder from PencereTesti with
 * one product, empty sound files and a fixed clock, plus a newly shown window. A sale is always
 * finished with a click on jcbutton7, and the helpers below read back the single row each table
 * should hold. gosterilenSaklanir also saves the same line through the till's basket, to show both
 * paths store one amount.
 */
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/testfolder.h"
#include "till/sepet.h"
#include "till/sepetkayit.h"
#include "till/stoksuzsatisfrm.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/resimdugmesi.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using platform::Icon;

namespace {

// Set as the platform's fixed clock in init, so the date both rows are stamped with is the same in
// every run.
const QDateTime Saat(QDate(2024, 3, 15), QTime(14, 3, 9));

// Returns the single sale line, or a one-item list naming the row count. A failed QCOMPARE then
// shows how many rows there were, instead of comparing against the first of several.
QStringList kayitlar(const TestFolder &folder)
{
    const QVector<QStringList> rows = folder.rows(
        QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, satistipi, "
                       "alfiyat, kasa_adi, grupkodu, fisno, id FROM KAYITLAR"));
    return rows.size() == 1 ? rows.first() : QStringList{QStringLiteral("rows: %1").arg(rows.size())};
}

// Same single-row reading for the payment table, with the count marker when there is not exactly
// one row.
QStringList odemeler(const TestFolder &folder)
{
    const QVector<QStringList> rows = folder.rows(
        QStringLiteral("SELECT toplamtutar, islemtarihi, nakitodemetutari, kartodemetutari, iskontotutari, "
                       "nakitodeme, kartodeme, iskontoodeme, kullanici FROM ODEMELER"));
    return rows.size() == 1 ? rows.first() : QStringList{QStringLiteral("rows: %1").arg(rows.size())};
}

// Counts a table's rows; the name is concatenated into the SQL, so only the literal table names
// used here are passed.
int satirSayisi(const TestFolder &folder, const QString &table)
{
    return folder.value(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

} // namespace

// The stockless sale's window: its boxes, keys and buttons, and what it shows of the rules
// (tst_stoksuzsatis) it wires them to.
class TestStoksuzSatis : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void acilis();
    void satisSatirlari_data();
    void satisSatirlari();
    void gosterilenSaklanir_data();
    void gosterilenSaklanir();
    void reddedilir_data();
    void reddedilir();
    void sayiKutusundaBarkod_data();
    void sayiKutusundaBarkod();
    void odemeTuruTutaraUyar();
    void miktarAdimlari();
    void asagiDugmesiyleEksiMiktarKaydedilmez();
    void satirYazilamazsaHicbiriYazilmaz_data();
    void satirYazilamazsaHicbiriYazilmaz();
    void vazgecYazmadanKapatir();

private:
    // Created in init and reset in cleanup before PencereTesti::cleanup runs, the reverse of the
    // order they were built in.
    std::unique_ptr<stoksuzsatisfrm> m_frm;
};

void TestStoksuzSatis::init()
{
    // The base sets up the folder and the platform scope. If that already failed, the rest of init
    // is skipped rather than used on a broken setup.
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    // The sounds are only played when their files exist.
    for (const char *ses : {"tik.ses", "kasa.ses"}) {
        // Opened for writing and closed when the loop body ends, which leaves an empty file under
        // each sound's name in the folder.
        QFile f(m_folder->file(QLatin1String(ses)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    (*m_platform)->fixedNow = Saat;
    // One product in URUNLER. satisSatirlari reads its stock before and after a sale to show the
    // stock is untouched.
    m_folder->addProduct(QStringLiteral("8690000000011"), QStringLiteral("ÇAY"), QStringLiteral("12,50"));
    m_frm = std::make_unique<stoksuzsatisfrm>(QStringLiteral("AYŞE"));
    m_frm->show();
    // Also accepts a window that is visible but never becomes active, so the test does not hang on
    // window activation.
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()) || m_frm->isVisible());
}

void TestStoksuzSatis::cleanup()
{
    // The window goes first, before the base tears down the folder and platform.
    m_frm.reset();
    PencereTesti::cleanup();
}

void TestStoksuzSatis::acilis()
{
    // Defaults, the price box focused, no payment kind chosen.
    QCOMPARE(m_frm->windowTitle(), QStringLiteral("STOKSUZ SATIŞ"));
    QCOMPARE(m_frm->focusWidget(), m_frm->fiyattxt);
    QCOMPARE(m_frm->barkodtxt->text(), QStringLiteral("0000000000000"));
    QCOMPARE(m_frm->uruntxt->text(), QStringLiteral("BARKODSUZ URUN"));
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    QCOMPARE(m_frm->fiyattxt->text(), QStringLiteral("0,00"));
    QCOMPARE(m_frm->tutartxt->text(), QStringLiteral("0,00"));
    // The amount box cannot be typed into; the other tests only ever see it change through
    // quantity and price.
    QVERIFY(m_frm->tutartxt->isReadOnly());
    QVERIFY(!m_frm->kkart->isChecked());
    QVERIFY(!m_frm->nakit->isChecked());
    QCOMPARE(m_frm->karttxt->text(), QStringLiteral("0"));
    QCOMPARE(m_frm->nakittxt->text(), QStringLiteral("0"));
    QCOMPARE(m_frm->kartnakitlbl->text(), QStringLiteral("KREDI KARTI"));
    // At opening the per-kind boxes and their label are hidden, although they already hold 0 and
    // the card label.
    QVERIFY(m_frm->karttxt->isHidden() && m_frm->nakittxt->isHidden() && m_frm->kartnakitlbl->isHidden());

    // A box selects its text when it gets the focus; the barcode takes at most 20 characters.
    m_frm->barkodtxt->setFocus();
    QCOMPARE(m_frm->barkodtxt->selectedText(), QStringLiteral("0000000000000"));
    // 24 characters are typed; the first 20 are kept.
    QTest::keyClicks(m_frm->barkodtxt, QStringLiteral("1234567890ABCDEFGHIJKLMN"));
    QCOMPARE(m_frm->barkodtxt->text(), QStringLiteral("1234567890ABCDEFGHIJ"));
    // Quantity and price take 7 characters; one past them refuses the entry whole
    // (sayiKutusundaBarkod), and the next key makes the emptied quantity 1 again.
    m_frm->miktartxt->setFocus();
    QTest::keyClicks(m_frm->miktartxt, QStringLiteral("1234567"));
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1234567"));
    // Up to the limit, no refusal box is shown.
    QVERIFY((*m_platform)->boxes.isEmpty());
    QTest::keyClicks(m_frm->miktartxt, QStringLiteral("89"));
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
}

void TestStoksuzSatis::sayiKutusundaBarkod_data()
{
    // Keys put into the price or the quantity box ("\n" a scanner's Enter), cash chosen at a price
    // of 2,5, then "Satışı Bitir". A product's barcode as typed (letters included) ended with
    // Enter, and an entry past the box's seven characters, are refused with a box and taken out of
    // the box: the finish then asks for the price or the quantity and nothing is written (a
    // quantity emptied under the scanner's following keys becomes 1 again, as at any key), and the
    // amount shown follows the box emptied. Other entries sell.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("kutu");      // the refusal; empty: none
    QTest::addColumn<QString>("kalan");     // what the box holds then
    QTest::addColumn<QString>("tutar");     // the amount shown then
    QTest::addColumn<QString>("bitir");     // the finish's box
    QTest::addColumn<QStringList>("satir"); // miktar, satfiyat, tutar stored; empty: no row
    // Builds the refusal for a product's barcode read into a number box, from the box's label, the
    // code and the product's name. The same label fills both %1 places.
    const auto ret = [](const char *kutu, const char *kod, const char *urun) {
        return QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE "
                              "SİLİNDİ; KARTI OLAN ÜRÜNÜ SATIŞ EKRANINDA OKUTUN.")
            .arg(QString::fromUtf8(kutu), QString::fromUtf8(kod), QString::fromUtf8(urun));
    };
    // A code that is a number may be the cashier's own: the box says how it is taken.
    const auto alin = [](const char *kutu, const char *kod) {
        return QStringLiteral(" %1 %2 İSE YENİDEN YAZIP \"SATIŞI BİTİR\" DÜĞMESİYLE ALIN.")
            .arg(QString::fromUtf8(kutu), QString::fromUtf8(kod));
    };
    // Builds the length refusal, which names only the box; its one label fills all three %1
    // places.
    const auto uzun = [](const char *kutu) {
        return QStringLiteral("%1 EN FAZLA 7 KARAKTER OLABİLİR; YAZILAN %1 SİLİNDİ. (%1 KUTUSUNA BARKOD "
                              "OKUTULMUŞ OLABİLİR.)")
            .arg(QString::fromUtf8(kutu));
    };
    const QString fiyatYok = QStringLiteral("LÜTFEN FİYAT YAZINIZ.");
    const QString miktarYok = QStringLiteral("LÜTFEN MİKTAR YAZINIZ.");
    const QString tamam = QStringLiteral("İŞLEM TAMAMLANDI.");
    // ABC123 is KALEM's barcode. Since it has letters, the refusal carries no advice to type it
    // again, unlike the numeric codes below. The price box is emptied, so the amount shows 0,00
    // and the finish asks for a price.
    QTest::newRow("price, letters and digits") << "fiyattxt"
                                               << "ABC123\n"
                                               << ret("FİYAT", "ABC123", "KALEM") << ""
                                               << "0,00" << fiyatYok << QStringList{};
    // 1000 is KİBRİT's barcode and could also be a price, so the refusal adds how to take it as a
    // price anyway.
    QTest::newRow("price, four digits") << "fiyattxt"
                                        << "1000\n"
                                        << ret("FİYAT", "1000", "KİBRİT") + alin("FİYAT", "1000") << ""
                                        << "0,00" << fiyatYok << QStringList{};
    // 2812345 is exactly seven characters, so it is refused as BEYAZ PEYNİR's code and not for
    // length.
    QTest::newRow("price, the weighed key")
        << "fiyattxt"
        << "2812345\n"
        << ret("FİYAT", "2812345", "BEYAZ PEYNİR") + alin("FİYAT", "2812345") << ""
        << "0,00" << fiyatYok << QStringList{};
    // Thirteen digits get the length refusal rather than the product one, although ÇAY has this
    // barcode.
    QTest::newRow("price, 13 digits") << "fiyattxt"
                                      << "8690000000011\n"
                                      << uzun("FİYAT") << ""
                                      << "0,00" << fiyatYok << QStringList{};
    QTest::newRow("quantity, letters and digits") << "miktartxt"
                                                  << "ABC123\n"
                                                  << ret("MİKTAR", "ABC123", "KALEM") << ""
                                                  << "0,00" << miktarYok << QStringList{};
    QTest::newRow("quantity, the weighed key")
        << "miktartxt"
        << "2812345\n"
        << ret("MİKTAR", "2812345", "BEYAZ PEYNİR") + alin("MİKTAR", "2812345") << ""
        << "0,00" << miktarYok << QStringList{};
    // The quantity emptied by the eighth key is set back to 1 by the scanner's following keys, so
    // the amount shows 1 × 2,5 = 2,5 and the sale goes through.
    QTest::newRow("quantity, 13 digits") << "miktartxt"
                                         << "8690000000011\n"
                                         << uzun("MİKTAR") << "1"
                                         << "2,5" << tamam << QStringList{"1", "2,5", "2,5"};
    // No product has these: they stay and sell.
    QTest::newRow("price, four digits of no product") << "fiyattxt"
                                                      << "1234\n"
                                                      << QString() << "1234"
                                                      << "1234" << tamam << QStringList{"1", "1234", "1234"};
    // 3 × 2,5 = 7,5 is shown, and the sale is stored with quantity 3.
    QTest::newRow("quantity, three") << "miktartxt"
                                     << "3\n"
                                     << QString() << "3"
                                     << "7,5" << tamam << QStringList{"3", "2,5", "7,5"};
}

void TestStoksuzSatis::sayiKutusundaBarkod()
{
    QFETCH(QString, hedef);
    QFETCH(QString, girdi);
    QFETCH(QString, kutu);
    // Adds the three products whose barcodes the data rows type; 1234 is left without a product.
    m_folder->addProduct(QStringLiteral("1000"), QStringLiteral("KİBRİT"), QStringLiteral("0,50"));
    m_folder->addProduct(QStringLiteral("ABC123"), QStringLiteral("KALEM"), QStringLiteral("5,00"));
    m_folder->addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    // Cash is chosen and a valid price set first, so at the finish the only thing wrong is what
    // the typed entry left behind.
    m_frm->nakit->click();
    m_frm->fiyattxt->setText(QStringLiteral("2,5"));
    // The target box is looked up by the objectName the data row gives.
    auto *yazilan = m_frm->findChild<MetinKutusu *>(hedef);
    QVERIFY(yazilan);
    // The cashier's click into the box selects what it holds.
    yazilan->setFocus();
    yazilan->selectAll();
    tusla(yazilan, girdi);
    // boxTexts holds every box shown so far. An empty expectation therefore also proves that no
    // refusal came while typing.
    QCOMPARE((*m_platform)->boxTexts(), kutu.isEmpty() ? QStringList() : QStringList{kutu});
    QTEST(yazilan->text(), "kalan");
    QTEST(m_frm->tutartxt->text(), "tutar");
    m_frm->jcbutton7->click();
    QFETCH(QString, bitir);
    // lastBoxText is the box from the finish: either the completion message or the refusal for the
    // emptied box.
    QCOMPARE((*m_platform)->lastBoxText(), bitir);
    QFETCH(QStringList, satir);
    const QVector<QStringList> kayit =
        m_folder->rows(QStringLiteral("SELECT miktar, satfiyat, tutar FROM KAYITLAR"));
    QCOMPARE(kayit, satir.isEmpty() ? QVector<QStringList>() : QVector<QStringList>{satir});
    // ODEMELER must hold as many rows as KAYITLAR, zero or one, because the two are written
    // together.
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("ODEMELER")), kayit.size());
}

void TestStoksuzSatis::satisSatirlari_data()
{
    QTest::addColumn<bool>("kart");
    QTest::addColumn<QString>("satistipi");
    QTest::addColumn<QString>("nakitTutari");
    QTest::addColumn<QString>("kartTutari");

    QTest::newRow("cash") << false << "NAKIT"
                          << "5"
                          << "0";
    QTest::newRow("card") << true << "KREDI KARTI"
                          << "0"
                          << "5";
}

void TestStoksuzSatis::satisSatirlari()
{
    QFETCH(bool, kart);
    QFETCH(QString, satistipi);
    QFETCH(QString, nakitTutari);
    QFETCH(QString, kartTutari);

    const QString stokOnce = m_folder->value(QStringLiteral("SELECT stok FROM URUNLER"));
    const QString fisOnce = m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO"));

    // Barcode, name and quantity are set directly. The price is then typed key by key, and the
    // amount box follows the keys.
    m_frm->barkodtxt->setText(QStringLiteral("  123  "));
    m_frm->uruntxt->setText(QStringLiteral(" KAĞIT POŞET "));
    m_frm->miktartxt->setText(QStringLiteral("2"));
    m_frm->fiyattxt->setFocus();
    m_frm->fiyattxt->selectAll();
    QTest::keyClicks(m_frm->fiyattxt, QStringLiteral("2,50"));
    // 2 × 2,50 = 5, shown without decimals.
    QCOMPARE(m_frm->tutartxt->text(), QStringLiteral("5"));
    (kart ? m_frm->kkart : m_frm->nakit)->click();
    m_frm->jcbutton7->click();

    QCOMPARE(kayitlar(*m_folder),
             (QStringList{"123", "KAĞIT POŞET", "2", "2,50", "0", "5", "15.03.2024 14:03:09", satistipi, "0",
                          "AYŞE", "BARKODSUZ", "00000", "SATIS"}));
    QCOMPARE(odemeler(*m_folder), (QStringList{"5", "15.03.2024 14:03:09", nakitTutari, kartTutari, "0",
                                               "NAKIT", "KREDI KARTI", "ISKONTO", "AYŞE"}));
    // No stock, no receipt number.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER")), stokOnce);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO")), fisOnce);

    // The last sound played is kasa.ses, one of the files init created.
    QVERIFY((*m_platform)->sounds.last().endsWith(QStringLiteral("kasa.ses")));
    // The completion box is the only box shown, titled BİLGİ with the information icon.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.last().text, QStringLiteral("İŞLEM TAMAMLANDI."));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE((*m_platform)->boxes.last().icon, Icon::Information);

    // Ready for the next sale, with the payment kind still chosen.
    QVERIFY(m_frm->isVisible());
    QCOMPARE(m_frm->barkodtxt->text(), QStringLiteral("0000000000000"));
    QCOMPARE(m_frm->uruntxt->text(), QStringLiteral("BARKODSUZ URUN"));
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    QCOMPARE(m_frm->fiyattxt->text(), QStringLiteral("0,00"));
    // After a sale the amount box holds "0", not the "0,00" it opened with.
    QCOMPARE(m_frm->tutartxt->text(), QStringLiteral("0"));
    // The chosen kind's amount box is set back to 0 along with the entries.
    QCOMPARE((kart ? m_frm->karttxt : m_frm->nakittxt)->text(), QStringLiteral("0"));
    QVERIFY((kart ? m_frm->kkart : m_frm->nakit)->isChecked());
    QCOMPARE(m_frm->kartnakitlbl->text(), satistipi);
}

void TestStoksuzSatis::reddedilir_data()
{
    QTest::addColumn<QString>("odeme"); // "", "kart" or "nakit"
    QTest::addColumn<QString>("barkod");
    QTest::addColumn<QString>("urun");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak"); // objectName of the box with the focus afterwards

    // One refusal per box the focus goes back to; the rules program holds every refusal.
    const QString bar = QStringLiteral("0000000000000");
    const QString urun = QStringLiteral("BARKODSUZ URUN");
    // With no kind chosen, the refusal leaves the focus in the price box, where the test put it.
    QTest::newRow("all defaults, no kind") << "" << bar << urun << "1"
                                           << "0,00"
                                           << "ÖDEME KART MI? NAKİT Mİ?"
                                           << "fiyattxt";
    QTest::newRow("empty barcode") << "kart"
                                   << "" << urun << "1"
                                   << "5"
                                   << "LÜTFEN BARKODU YAZINIZ."
                                   << "barkodtxt";
    QTest::newRow("empty name") << "kart" << bar << ""
                                << "1"
                                << "5"
                                << "LÜTFEN ÜRÜN CİNSİ YAZINIZ."
                                << "uruntxt";
    QTest::newRow("zero quantity") << "nakit" << bar << urun << "0"
                                   << "5"
                                   << "LÜTFEN MİKTAR YAZINIZ."
                                   << "miktartxt";
    // Quantity 0,0 × 5 gets the zero-amount refusal, which focuses the price box and not the
    // quantity box.
    QTest::newRow("zero amount") << "kart" << bar << urun << "0,0"
                                 << "5"
                                 << "TUTAR SIFIR OLAMAZ! ÜRÜNÜN FİYATINI YAZINIZ."
                                 << "fiyattxt";
    // 0,00005 has five decimals. The price keeps two, so the sale is refused with the focus on the
    // price box.
    QTest::newRow("a price past the kuruş")
        << "nakit" << bar << urun << "11"
        << "0,00005"
        << "VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIŞ KAYDEDİLMEDİ."
        << "fiyattxt";
    // 0,135 needs just one decimal more than the kuruş, and it is refused the same way.
    QTest::newRow("a price with a third decimal")
        << "kart" << bar << urun << "1,5"
        << "0,135"
        << "VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIŞ KAYDEDİLMEDİ."
        << "fiyattxt";
}

void TestStoksuzSatis::gosterilenSaklanir_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("tutar"); // the amount box, and the amount both rows hold

    // Quantity × price rounded once to the kuruş, half away from zero, as the basket rounds it.
    QTest::newRow("1,25 x 0,12 (0,15)") << "1,25"
                                        << "0,12"
                                        << "0,15";
    // 1,5 × 0,13 = 0,195 rounds half away from zero to 0,20, shown as "0,2".
    QTest::newRow("1,5 x 0,13 (0,195)") << "1,5"
                                        << "0,13"
                                        << "0,2";
    // 1,5 × 3,33 = 4,995 rounds up to 5,00, shown as "5".
    QTest::newRow("1,5 x 3,33 (4,995)") << "1,5"
                                        << "3,33"
                                        << "5";
    // 0,3333 × 3 = 0,9999, with a four-decimal quantity, rounds to 1.
    QTest::newRow("0,3333 x 3 (0,9999)") << "0,3333"
                                         << "3"
                                         << "1";
    // 1,0001 × 0,49 = 0,490049 rounds down to 0,49.
    QTest::newRow("1,0001 x 0,49 (0,490049)") << "1,0001"
                                              << "0,49"
                                              << "0,49";
}

void TestStoksuzSatis::gosterilenSaklanir()
{
    // What the amount box shows is what both rows hold; the price and the quantity are kept as
    // typed. The till's basket sells the same quantity at the same price for the same amount.
    QFETCH(QString, miktar);
    QFETCH(QString, fiyat);
    QFETCH(QString, tutar);
    // The price typed, then the quantity put in (a key would make one below 1 a 1 again).
    m_frm->nakit->click();
    m_frm->fiyattxt->setFocus();
    m_frm->fiyattxt->selectAll();
    QTest::keyClicks(m_frm->fiyattxt, fiyat);
    m_frm->miktartxt->setText(miktar);
    QCOMPARE(m_frm->tutartxt->text(), tutar);
    // The finish must complete. Both rows below then carry the shown amount.
    m_frm->jcbutton7->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("İŞLEM TAMAMLANDI."));
    // The sale line keeps the quantity and price as typed and the amount as shown.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, satfiyat, tutar FROM KAYITLAR")),
             (QVector<QStringList>{{miktar, fiyat, tutar}}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari FROM ODEMELER")),
             (QVector<QStringList>{{tutar, tutar}}));

    // The same quantity and price go through the till's basket and its own save, which adds a
    // second line to KAYITLAR.
    satis::Sepet sepet;
    satis::GirisBilgisi giris;
    giris.miktar = miktar;
    giris.odemeTipi = QStringLiteral("NAKIT");
    // A single basket row carrying the same price text, sold with the quantity from giris.
    sepet.Hizli_SAtis({{QStringLiteral("1"), QStringLiteral("869"), QStringLiteral("ÇAY"),
                        QStringLiteral("0"), fiyat, QStringLiteral("GENEL")}},
                      giris);
    QCOMPARE(sepet.sayi(), 1);
    const std::optional<Decimal> sepetteki = sepet.toplam();
    QVERIFY(sepetteki);
    auto vb = m_folder->connect();
    QString hata;
    // The basket total is passed as the total and as one payment amount. The basket's line is
    // stored under grupkodu GENEL, the stockless one under BARKODSUZ, and the query below tells
    // them apart that way.
    QVERIFY2(sepetkayit::satisiKaydet(*vb, sepet.satirlar(), 1, {*sepetteki, *sepetteki, {}, {}},
                                      QStringLiteral("AYŞE"), QStringLiteral("15.03.2024 14:05:00"), &hata),
             qPrintable(hata));
    // One amount from each group. UNION ALL keeps both rows even when they hold the same text.
    const QVector<QStringList> tutarlar = m_folder->rows(QStringLiteral(
        "SELECT tutar FROM KAYITLAR WHERE grupkodu = 'BARKODSUZ' UNION ALL SELECT tutar FROM KAYITLAR "
        "WHERE grupkodu = 'GENEL'"));
    QCOMPARE(tutarlar.size(), 2);
    // Compared as Decimal values, so two spellings of one amount, such as "5" and "5,00", count as
    // equal.
    QCOMPARE(Decimal::parse(tutarlar[0][0]), Decimal::parse(tutarlar[1][0]));
}

void TestStoksuzSatis::reddedilir()
{
    QFETCH(QString, odeme);
    QFETCH(QString, barkod);
    QFETCH(QString, urun);
    QFETCH(QString, miktar);
    QFETCH(QString, fiyat);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);

    // An empty kind column leaves both kind buttons unclicked.
    if (odeme == QLatin1String("kart"))
        m_frm->kkart->click();
    else if (odeme == QLatin1String("nakit"))
        m_frm->nakit->click();
    m_frm->barkodtxt->setText(barkod);
    m_frm->uruntxt->setText(urun);
    m_frm->miktartxt->setText(miktar);
    // The entries are set directly, not typed. This bypasses the key filters and the key-press
    // quantity correction, so that values like 0 reach the finish.
    m_frm->fiyattxt->setText(fiyat);
    // The focus starts in the price box, so rows expecting fiyattxt show where it stays or
    // returns.
    m_frm->fiyattxt->setFocus();
    m_frm->jcbutton7->click();

    // Exactly one box, the refusal, with title UYARI and the critical icon.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().text, mesaj);
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE((*m_platform)->boxes.first().icon, Icon::Critical);
    QVERIFY(m_frm->focusWidget());
    QCOMPARE(m_frm->focusWidget()->objectName(), odak);
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("KAYITLAR")), 0);
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("ODEMELER")), 0);
    // A refused sale plays no sound.
    QVERIFY((*m_platform)->sounds.isEmpty());
}

void TestStoksuzSatis::odemeTuruTutaraUyar()
{
    // Choosing card sets the label and hands the focus to the price box.
    m_frm->kkart->click();
    QCOMPARE(m_frm->kartnakitlbl->text(), QStringLiteral("KREDI KARTI"));
    QCOMPARE(m_frm->focusWidget(), m_frm->fiyattxt);
    m_frm->miktartxt->setText(QStringLiteral("3"));
    m_frm->fiyattxt->selectAll();
    QTest::keyClicks(m_frm->fiyattxt, QStringLiteral("1,25"));
    // 3 × 1,25 = 3,75 goes to the amount box and to the card box; the cash box holds 0.
    QCOMPARE(m_frm->tutartxt->text(), QStringLiteral("3,75"));
    QCOMPARE(m_frm->karttxt->text(), QStringLiteral("3,75"));
    QCOMPARE(m_frm->nakittxt->text(), QStringLiteral("0"));

    // Switching to cash moves the amount to the cash box and sets the card box back to 0.
    m_frm->nakit->click();
    QCOMPARE(m_frm->kartnakitlbl->text(), QStringLiteral("NAKIT"));
    QCOMPARE(m_frm->nakittxt->text(), QStringLiteral("3,75"));
    QCOMPARE(m_frm->karttxt->text(), QStringLiteral("0"));

    // The price box takes digits and one comma only.
    m_frm->fiyattxt->selectAll();
    // The letter, the second comma and the minus are dropped, leaving 2,50. Then 3 × 2,50 = 7,5
    // follows into the cash box.
    QTest::keyClicks(m_frm->fiyattxt, QStringLiteral("2a,5,0-"));
    QCOMPARE(m_frm->fiyattxt->text(), QStringLiteral("2,50"));
    QCOMPARE(m_frm->nakittxt->text(), QStringLiteral("7,5"));
}

void TestStoksuzSatis::miktarAdimlari()
{
    // The down button on 1 gives 1 again; so does F2.
    m_frm->down->setFocus();
    QTest::mouseClick(m_frm->down, Qt::LeftButton);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    QCOMPARE(m_frm->focusWidget(), m_frm->fiyattxt);
    // F2 works from the barcode box too, and it also leaves the focus in the price box.
    QTest::keyClick(m_frm->barkodtxt, Qt::Key_F2);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    QCOMPARE(m_frm->focusWidget(), m_frm->fiyattxt);
    // F3 takes the quantity to 2, then the up button takes it to 3.
    QTest::keyClick(m_frm->fiyattxt, Qt::Key_F3);
    QTest::mouseClick(m_frm->up, Qt::LeftButton);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("3"));

    // The buttons step as the keys do: never below 1 (1,5 down gives 1, not 0,5).
    m_frm->miktartxt->setText(QStringLiteral("2,5"));
    // F2 from 2,5 gives 1,5, keeping the decimals; the down button from 1,5 stops at 1.
    QTest::keyClick(m_frm->fiyattxt, Qt::Key_F2);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1,5"));
    QTest::mouseClick(m_frm->down, Qt::LeftButton);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    m_frm->miktartxt->setText(QStringLiteral("1,5"));
    QTest::keyClick(m_frm->fiyattxt, Qt::Key_F2);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    // The buttons play the step sound, the keys none.
    QCOMPARE((*m_platform)->sounds.size(), 3);
    QVERIFY((*m_platform)->sounds.first().endsWith(QStringLiteral("tik.ses")));

    // A typed quantity below 1 lasts until the next key press; an emptied one becomes 1.
    m_frm->miktartxt->setFocus();
    m_frm->miktartxt->selectAll();
    QTest::keyClick(m_frm->miktartxt, Qt::Key_0);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("0"));
    QTest::keyClick(m_frm->miktartxt, Qt::Key_Backspace);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral(""));
    // Home in the price box still counts as a key press for the window, and it sets the emptied
    // quantity to 1.
    QTest::keyClick(m_frm->fiyattxt, Qt::Key_Home);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    // A decimal comma can be typed: "1," is not reset on its way to "1,5".
    m_frm->miktartxt->setFocus();
    m_frm->miktartxt->selectAll();
    QTest::keyClicks(m_frm->miktartxt, QStringLiteral("2,5"));
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("2,5"));
}

void TestStoksuzSatis::asagiDugmesiyleEksiMiktarKaydedilmez()
{
    // Stepped down with the mouse, the quantity stops at 1: the sale never books a negative amount.
    m_frm->nakit->click();
    m_frm->fiyattxt->setText(QStringLiteral("10"));
    m_frm->miktartxt->setText(QStringLiteral("1,5"));
    // Two clicks from 1,5: the first stops at 1 and the second leaves it there.
    QTest::mouseClick(m_frm->down, Qt::LeftButton);
    QTest::mouseClick(m_frm->down, Qt::LeftButton);
    QCOMPARE(m_frm->miktartxt->text(), QStringLiteral("1"));
    // 1 × 10 is shown as 10, and the stored line and payment match it.
    QCOMPARE(m_frm->tutartxt->text(), QStringLiteral("10"));
    m_frm->jcbutton7->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("İŞLEM TAMAMLANDI."));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, tutar FROM KAYITLAR")),
             QVector<QStringList>({{"1", "10"}}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari FROM ODEMELER")),
             QVector<QStringList>({{"10", "10"}}));
}

void TestStoksuzSatis::satirYazilamazsaHicbiriYazilmaz_data()
{
    QTest::addColumn<QString>("tablo");
    QTest::newRow("sale line refused") << "KAYITLAR";
    QTest::newRow("payment row refused") << "ODEMELER";
}

void TestStoksuzSatis::satirYazilamazsaHicbiriYazilmaz()
{
    QFETCH(QString, tablo);
    // A trigger aborts every insert into the chosen table, so only that table's write fails.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER yazilamaz BEFORE INSERT ON ") + tablo +
                           QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")));
    m_frm->nakit->click();
    // Price 4 with the other defaults gives 1 × 4, a valid cash sale.
    m_frm->fiyattxt->setText(QStringLiteral("4"));
    m_frm->jcbutton7->click();

    // Neither table keeps a row, whichever of the two refused.
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("KAYITLAR")), 0);
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("ODEMELER")), 0);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    // Only the leading sentence of the failure box is checked; the text after it is not.
    QVERIFY((*m_platform)->lastBoxText().startsWith(QStringLiteral("SATIŞ KAYDEDİLEMEDİ.")));
    QCOMPARE((*m_platform)->boxes.last().icon, Icon::Critical);
    // A failed write plays no sound.
    QVERIFY((*m_platform)->sounds.isEmpty());
    // The entries stay for another try.
    QCOMPARE(m_frm->fiyattxt->text(), QStringLiteral("4"));

    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER yazilamaz")));
    // The same entries, finished again after the trigger is dropped, now write one row to each
    // table.
    m_frm->jcbutton7->click();
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("KAYITLAR")), 1);
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("ODEMELER")), 1);
}

void TestStoksuzSatis::vazgecYazmadanKapatir()
{
    m_frm->nakit->click();
    m_frm->fiyattxt->setText(QStringLiteral("4"));
    // Escape pressed in the price box closes the window.
    QTest::keyClick(m_frm->fiyattxt, Qt::Key_Escape);
    QVERIFY(!m_frm->isVisible());
    // The dialog ends as Rejected.
    QCOMPARE(m_frm->result(), int(QDialog::Rejected));
    // Nothing is written, although a valid cash sale had been entered.
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("KAYITLAR")), 0);
    QCOMPARE(satirSayisi(*m_folder, QStringLiteral("ODEMELER")), 0);
}

// QTEST_MAIN builds a full widget application, which the window needs.
QTEST_MAIN(TestStoksuzSatis)
#include "tst_stoksuzsatisfrm.moc"
