// The critical-stock list: which products it lists and how, the stock panel, ticking and the
// printout of the ticked rows on kritiks.fr3.

#include "platform/scripted.h"
#include "products/kritikstoklar.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/rapordokum.h"
#include "tests/support/testfolder.h"
#include "ui/renk.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// One fixture product, with every field kept as the text that is stored. fikstur passes these
// fields in the order addProduct takes them: barcode, name, satis, stok, alis, "GENEL", kritik,
// yer. So satis comes before stok and alis after it.
struct Urun
{
    const char *barkod;
    const char *ad;
    // This text appears in the list's "Alış Fiyatı" column with two decimals and a thousands dot.
    // For example, "1234,5" shows as "1.234,50" and "7,125" shows as "7,13".
    const char *alis;
    // This text appears in the "Satış Fiyatı" column. A number is shown with two decimals ("1.500"
    // becomes "1.500,00"). Text that reads as no number, such as "abc", is shown just as stored.
    const char *satis;
    // This is compared by value with kritik. CİPS's empty stock counts as 0, so it is below 1 and
    // listed. UN's "20" is not below "5", so UN stays out.
    const char *stok;
    const char *kritik;
    // This is shown in the list's last column. The printout leaves it out, as dokum checks for
    // "DEPO".
    const char *yer;
};

// Three critical products (not in name order) and one with enough stock.
const QList<Urun> Fikstur = {
    {"8690000000029", "ŞEKER 1 KG", "1234,5", "1.500", "2,5", "10", "DEPO"},
    {"8690000000012", "ÇAY 500 GR", "45", "52,75", "0", "3", "MAGAZA"},
    {"8690000000036", "CİPS", "7,125", "abc", "", "1", ""},
    {"8690000000043", "UN 5 KG", "60", "75", "20", "5", "DEPO"},
};

// Collects column 0 (the barcode) of every row in the order the list shows them. This lets a test
// compare both which products are listed and their order.
QStringList barkodlar(const ListeGorunumu *liste)
{
    QStringList sonuc;
    for (QTreeWidgetItem *oge : liste->rows())
        sonuc << oge->text(0);
    return sonuc;
}

} // namespace

// Each test builds its own KritikStoklar on the test database. m_folder reads and writes that
// database directly. (*m_platform) records every message box shown in boxes, takes queued replies
// from answers, counts modal runs in modalCount and hands each modal dialog to onModal.
class TestKritikStoklar : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot gives rows to the test slot of the same name without the suffix. QFETCH
    // reads the columns it declares.
    void kritikOlanlarListelenir_data();
    void kritikOlanlarListelenir();
    void satirlarVeSutunlar();
    void bosListe();
    void pencereRengi();
    void stokPaneli();
    void yeniStokReddedilir_data();
    void yeniStokReddedilir();
    void yeniStokYazildigiGibi_data();
    void yeniStokYazildigiGibi();
    void okutulanKodStokOlmaz_data();
    void okutulanKodStokOlmaz();
    void hayirDenirse();
    void enterKapaliPaneleGitmez_data();
    void enterKapaliPaneleGitmez();
    void silinenUrunBaskasiniDegistirmez();
    void guncellemeBasarisiz();
    void isaretTuslari_data();
    void isaretTuslari();
    void dokum();
    void isaretsizDokum();
    void sablonYoksaSoylenir();
    void tekPencere();
    void duzeltmeHakkiOlmadan_data();
    void duzeltmeHakkiOlmadan();

private:
    void fikstur();
    // Reads a product's otokod straight from URUNLER by barcode. Rows and labels are checked
    // against this value.
    int otokod(const char *barkod) const
    {
        return m_folder
            ->value(QStringLiteral("SELECT otokod FROM URUNLER WHERE barkod = ?"),
                    {QString::fromLatin1(barkod)})
            .toInt();
    }
    // Searches the list's rows for the first whose column 0 equals the barcode, or gives nullptr.
    // Callers that use the row at once rely on the product being listed.
    QTreeWidgetItem *satir(KritikStoklar &w, const char *barkod)
    {
        for (QTreeWidgetItem *oge : w.ListView1->rows())
            if (oge->text(0) == QLatin1String(barkod))
                return oge;
        return nullptr;
    }
    // Opens the stock panel on a product's row and types a new stock.
    void paneliAc(KritikStoklar &w, const char *barkod, const QString &yeniStok);
    // The report the previewer was started on, laid out as the previewer does.
    rapor::HazirRapor onizlenenRapor();
};

// Adds the four products in the order ŞEKER, ÇAY, CİPS, UN, which is not name order. A list that
// shows CİPS, ÇAY, ŞEKER has therefore sorted them itself.
void TestKritikStoklar::fikstur()
{
    for (const Urun &u : Fikstur)
        m_folder->addProduct(QString::fromUtf8(u.barkod), QString::fromUtf8(u.ad), QString::fromUtf8(u.satis),
                             QString::fromUtf8(u.stok), QString::fromUtf8(u.alis), QStringLiteral("GENEL"),
                             QString::fromUtf8(u.kritik), QString::fromUtf8(u.yer));
}

// A failing QVERIFY here records the failure and returns only from this helper. The calling test
// then goes on with the panel in whatever state it reached.
void TestKritikStoklar::paneliAc(KritikStoklar &w, const char *barkod, const QString &yeniStok)
{
    QTreeWidgetItem *oge = satir(w, barkod);
    QVERIFY(oge);
    // Button1 acts on the current row, so the row must be made current before the click.
    w.ListView1->setCurrentItem(oge);
    w.Button1->click();
    // isVisibleTo(&w) also holds for a window that was never shown, so this helper works before
    // show().
    QVERIFY(w.Picture2->isVisibleTo(&w));
    // The text is only typed here. Applying it is up to the caller, with jcbutton7, Enter or a
    // scanner's keys.
    w.stoktxt->setText(yeniStok);
}

rapor::HazirRapor TestKritikStoklar::onizlenenRapor()
{
    return testrapor::onizlenen(**m_platform, *m_folder);
}

// Each row sets one product's stock and critical stock and says whether the list takes it. A
// product is listed only when its stock, read as a number, is below the critical stock.
void TestKritikStoklar::kritikOlanlarListelenir_data()
{
    QTest::addColumn<QVariant>("stok"); // a null QVariant: the cell was never written
    QTest::addColumn<QString>("kritik");
    QTest::addColumn<bool>("listede");
    QTest::newRow("4 < 5") << QVariant("4") << "5" << true;
    QTest::newRow("5 = 5") << QVariant("5") << "5" << false;
    QTest::newRow("6 > 5") << QVariant("6") << "5" << false;
    // As text, "2,5" sorts after "10" because '2' > '1'. Only reading both as numbers, 2.5 < 10,
    // lists it.
    QTest::newRow("2,5 < 10 (sayı olarak)") << QVariant("2,5") << "10" << true;
    QTest::newRow("10 > 2,5 (sayı olarak)") << QVariant("10") << "2,5" << false;
    QTest::newRow("4,99 < 5") << QVariant("4,99") << "5" << true;
    QTest::newRow("5,00 = 5") << QVariant("5,00") << "5" << false;
    // The dots are thousands separators: 1200 < 1500, so the product is listed.
    QTest::newRow("binlik noktalı") << QVariant("1.200") << "1.500" << true;
    // -3 < 0, so a negative stock is listed.
    QTest::newRow("eksi stok") << QVariant("-3") << "0" << true;
    QTest::newRow("boş stok 0 sayılır") << QVariant("") << "1" << true;
    QTest::newRow("hiç yazılmamış stok 0 sayılır") << QVariant() << "1" << true;
    // An empty stock counts as 0, and 0 is not below 0.
    QTest::newRow("boş stok, kritik 0") << QVariant("") << "0" << false;
    // "abc" is no number, so it is not listed even though an empty stock would count as 0 < 5.
    QTest::newRow("sayı olmayan stok") << QVariant("abc") << "5" << false;
}

void TestKritikStoklar::kritikOlanlarListelenir()
{
    QFETCH(QVariant, stok);
    QFETCH(QString, kritik);
    QFETCH(bool, listede);
    // The row is written straight into URUNLER with only the columns under test. For the "never
    // written" row, a null QVariant of string type is bound so the stok cell holds NULL.
    QVERIFY(m_folder->exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, stok, kritikstok) "
                                          "VALUES ('111', 'DENEME', ?, ?)"),
                           {stok.isNull() ? QVariant(QMetaType(QMetaType::QString)) : stok, kritik}));
    KritikStoklar w;
    // This grants the stock-correction right. Without it the panel refuses to open, as
    // duzeltmeHakkiOlmadan checks.
    w.setStokDuzeltebilir(true);
    QCOMPARE(barkodlar(w.ListView1), listede ? QStringList{QStringLiteral("111")} : QStringList());
    // csayi shows the number of listed rows: "1" or "0" here.
    QCOMPARE(w.csayi->text(), listede ? QStringLiteral("1") : QStringLiteral("0"));
    // Loading the list shows no message box in any of these cases.
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestKritikStoklar::satirlarVeSutunlar()
{
    // SABUN (stock 1, critical 2) makes a fourth critical row. Its name sorts between ÇAY and
    // ŞEKER.
    fikstur();
    // Turkish alphabetical order: C < Ç < S < Ş.
    m_folder->addProduct(QStringLiteral("8690000000050"), QStringLiteral("SABUN"), QStringLiteral("20"),
                         QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("GENEL"),
                         QStringLiteral("2"), QStringLiteral("MAGAZA"));
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    QCOMPARE(w.windowTitle(), QStringLiteral("Kritik Ürün Stok Listesi"));
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    QStringList basliklar;
    for (int i = 0; i < w.ListView1->columnCount(); ++i)
        basliklar << w.ListView1->headerItem()->text(i);
    QCOMPARE(basliklar, (QStringList{"Barkod", "Ürün Cinsi", "Alış Fiyatı", "Satış Fiyatı", "Stok Miktarı",
                                     "Ktirik Stok", "Stok Yeri"}));
    QList<QStringList> satirlar;
    for (QTreeWidgetItem *oge : w.ListView1->rows()) {
        QStringList metinler;
        for (int i = 0; i < w.ListView1->columnCount(); ++i)
            metinler << oge->text(i);
        satirlar << metinler;
        // Each row's tag carries the product's otokod, matched here against the database by the
        // row's barcode.
        QCOMPARE(ListeGorunumu::tag(oge).toInt(), otokod(qPrintable(oge->text(0))));
        QVERIFY(!oge->icon(0).isNull());
        // Rows are loaded unticked.
        QCOMPARE(oge->checkState(0), Qt::Unchecked);
    }
    // Worked cells: alis "7,125" shows as "7,13" and "1234,5" as "1.234,50". satis "abc" stays
    // "abc" and "20" becomes "20,00". Stock and critical stock are shown exactly as stored, for
    // example "2,5" and an empty cell.
    QCOMPARE(satirlar, (QList<QStringList>{
                           {"8690000000036", "CİPS", "7,13", "abc", "", "1", ""},
                           {"8690000000012", "ÇAY 500 GR", "45,00", "52,75", "0", "3", "MAGAZA"},
                           {"8690000000050", "SABUN", "15,00", "20,00", "1", "2", "MAGAZA"},
                           {"8690000000029", "ŞEKER 1 KG", "1.234,50", "1.500,00", "2,5", "10", "DEPO"},
                       }));
    QCOMPARE(w.csayi->text(), QStringLiteral("4"));
    // The first row is made current after loading, so Button1 works without first clicking a row.
    QCOMPARE(w.ListView1->currentItem(), w.ListView1->topLevelItem(0));
    QVERIFY(!w.loadpanel->isVisibleTo(&w));
    QVERIFY(!w.Picture2->isVisibleTo(&w));
    // The progress bar ends at the number of rows loaded, 4.
    QCOMPARE(w.pbar1->value(), 4);
    // While the panel is closed, Enter presses urunsec ("Tümünü Listele") and Escape presses
    // jcbutton3.
    QCOMPARE(w.defaultButton(), w.urunsec);
    QCOMPARE(w.cancelButton(), w.jcbutton3);

    // A sale made meanwhile shows only after "Tümünü Listele" (Enter in the list state).
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE URUNLER SET stok = '0' WHERE barkod = '8690000000043'")));
    QCOMPARE(w.csayi->text(), QStringLiteral("4"));
    // The window must be shown for the Return key to reach the list. Return presses the default
    // button urunsec, which reloads and brings the count to 5.
    w.show();
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    QCOMPARE(w.csayi->text(), QStringLiteral("5"));
    QVERIFY(barkodlar(w.ListView1).contains(QStringLiteral("8690000000043")));
}

void TestKritikStoklar::bosListe()
{
    // Stock 5 equals critical stock 5, so nothing is listed.
    m_folder->addProduct(QStringLiteral("1"), QStringLiteral("YETERLİ"), QStringLiteral("1"),
                         QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("GENEL"),
                         QStringLiteral("5"));
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    QCOMPARE(w.ListView1->topLevelItemCount(), 0);
    QCOMPARE(w.csayi->text(), QStringLiteral("0"));
    // Both ways of opening the panel, Button1 and a double-click on the empty viewport, are tried.
    // Each gives one warning, which makes 2 boxes.
    w.Button1->click();
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE((*m_platform)->boxes.size(), 2);
    for (const platform::ShownBox &b : (*m_platform)->boxes) {
        QCOMPARE(b.text, QStringLiteral("STOK MİKTARI GÜNCELLENECEK ÜRÜN YOK. ÖNCE ÜRÜNLERİ LİSTELEYİN!"));
        QCOMPARE(b.title, QStringLiteral("UYARI"));
        QCOMPARE(b.icon, platform::Icon::Critical);
    }
    // With no rows the panel stays closed and Enter stays with urunsec.
    QVERIFY(!w.Picture2->isVisibleTo(&w));
    QCOMPARE(w.defaultButton(), w.urunsec);
}

void TestKritikStoklar::pencereRengi()
{
    const QColor renk(12, 200, 90);
    // The form colour is stored in RENKLER as text made by vbRengiMetni. The window reads it when
    // it is built.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = ?"), {vbRengiMetni(renk)}));
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    QCOMPARE(w.palette().color(QPalette::Window), renk);
    QCOMPARE(w.Picture1->palette().color(QPalette::Window), renk);
    // autoFillBackground makes the palette colour actually painted. The pixel at (2,2) of the grab
    // checks this.
    QVERIFY(w.autoFillBackground());
    w.resize(900, 600);
    w.show();
    const QImage ekran = w.grab().toImage();
    QCOMPARE(ekran.pixelColor(2, 2), renk);
}

void TestKritikStoklar::stokPaneli()
{
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.resize(1000, 700);
    w.show();
    // Waiting until the window is exposed gives valid item rectangles, so the double-click lands
    // on ŞEKER's row.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeWidgetItem *seker = satir(w, "8690000000029");
    // A double-click on a row opens the panel on that row's product.
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {},
                       w.ListView1->visualItemRect(seker).center());
    QVERIFY(w.Picture2->isVisible());
    // The hidden otokodlbl holds the product's id, so apply knows which row to write.
    QCOMPARE(w.otokodlbl->text(), QString::number(otokod("8690000000029")));
    QVERIFY(!w.otokodlbl->isVisible());
    QCOMPARE(w.barkodlbl->text(), QStringLiteral("8690000000029"));
    QCOMPARE(w.uruncinsilbl->text(), QStringLiteral("ŞEKER 1 KG"));
    QCOMPARE(w.urunstoklbl->text(), QStringLiteral("2,5"));
    QCOMPARE(w.kritikstoklbl->text(), QStringLiteral("10"));
    // The new-stock box starts at "0" when opened on a fresh window.
    QCOMPARE(w.stoktxt->text(), QStringLiteral("0"));
    // While the panel is open, Enter presses jcbutton7 ("Uygula").
    QCOMPARE(w.defaultButton(), w.jcbutton7);
    // The panel is centred on the window within one pixel, which allows for integer rounding of
    // odd sizes.
    QVERIFY(qAbs(w.Picture2->geometry().center().x() - w.rect().center().x()) <= 1);
    QVERIFY(qAbs(w.Picture2->geometry().center().y() - w.rect().center().y()) <= 1);
    QVERIFY(w.grab().save(testOutputPath(QStringLiteral("kritikstoklar_panel.png"))));

    // "Vazgeç" closes it, gives Enter back to "Tümünü Listele" and keeps the typed text.
    w.stoktxt->setText(QStringLiteral("17"));
    // jcbutton8 is the panel's "Vazgeç".
    w.jcbutton8->click();
    QVERIFY(!w.Picture2->isVisible());
    QCOMPARE(w.defaultButton(), w.urunsec);
    QCOMPARE(w.stoktxt->text(), QStringLiteral("17"));
    QVERIFY((*m_platform)->boxes.isEmpty());

    // Opened again on another row: Enter in the box applies.
    w.ListView1->setCurrentItem(satir(w, "8690000000012"));
    w.Button1->click();
    QCOMPARE(w.barkodlbl->text(), QStringLiteral("8690000000012"));
    // Reopening keeps the text typed earlier. Only a confirmed or refused apply resets or keeps it
    // otherwise, as yeniStokYazildigiGibi and hayirDenirse check.
    QCOMPARE(w.stoktxt->text(), QStringLiteral("17"));
    w.stoktxt->setFocus();
    // With no answer queued the question is taken as Yes here, as the written "17" shows.
    QTest::keyClick(w.stoktxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("ÜRÜN STOK BİLGİSİ GÜNCELLENSİN Mİ?")});
    QCOMPARE((*m_platform)->boxes.at(0).icon, platform::Icon::Question);
    QVERIFY((*m_platform)->boxes.at(0).yesNo);
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("UYARI"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             QStringLiteral("17"));
}

void TestKritikStoklar::yeniStokReddedilir_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("sıfır") << "0"
                           << "STOK DEĞERİ SIFIR OLAMAZ!";
    QTest::newRow("boş") << ""
                         << "STOK DEĞERİ GİRİN!";
    // Words are not read as a number.
    QTest::newRow("sayı değil") << "on iki"
                                << "GEÇERLİ BİR STOK DEĞERİ GİRİN!";
    // A digit the product card would not keep either.
    QTest::newRow("dört haneden fazla") << "0,00005"
                                        << "VİRGÜLDEN SONRA EN ÇOK 4 HANE YAZILABİLİR. KAYIT YAPILMADI.";
}

void TestKritikStoklar::yeniStokReddedilir()
{
    QFETCH(QString, yazilan);
    QFETCH(QString, mesaj);
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    // The window must be active for focus to move, or the focus check below means nothing.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    paneliAc(w, "8690000000012", yazilan);
    // Focus is put on the button first, so the check that it returns to stoktxt shows the refusal
    // moved it there.
    w.jcbutton7->setFocus();
    w.jcbutton7->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("UYARI"));
    QCOMPARE((*m_platform)->boxes.at(0).icon, platform::Icon::Critical);
    // After a refused value the panel stays open and ÇAY's stock stays "0".
    QVERIFY(w.Picture2->isVisible());
    QCOMPARE(w.focusWidget(), w.stoktxt);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             QStringLiteral("0"));
}

void TestKritikStoklar::yeniStokYazildigiGibi_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("listedeKalir"); // critical stock of the product: 3
    // ÇAY's critical stock is 3. "00", "0,0", -3, 2,75 and 0,0005 are all below 3 and keep it
    // listed. "3" (equal), "40" and "3,5" take it off.
    QTest::newRow("00") << "00" << true;
    QTest::newRow("0,0") << "0,0" << true;
    QTest::newRow("-3") << "-3" << true;
    QTest::newRow("2,75") << "2,75" << true;
    QTest::newRow("dört haneli") << "0,0005" << true;
    QTest::newRow("kritik stoka eşit") << "3" << false;
    QTest::newRow("üstünde") << "40" << false;
    QTest::newRow("kesirli üstünde") << "3,5" << false;
}

void TestKritikStoklar::yeniStokYazildigiGibi()
{
    QFETCH(QString, yazilan);
    QFETCH(bool, listedeKalir);
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    // Ticks the third row (ŞEKER, since the order is CİPS, ÇAY, ŞEKER) to show that the reload
    // after applying clears ticks.
    w.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    paneliAc(w, "8690000000012", yazilan);
    w.jcbutton7->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("ÜRÜN STOK BİLGİSİ GÜNCELLENSİN Mİ?")});
    // The stored text is exactly what was typed. "00" stays "00" and is not rewritten as "0".
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             yazilan);
    // No other product was touched.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'")),
             QStringLiteral("2,5"));
    QVERIFY(!w.Picture2->isVisible());
    // After a confirmed write the box is reset to "0".
    QCOMPARE(w.stoktxt->text(), QStringLiteral("0"));
    // The list was reloaded: ticks are gone and the product left it when no longer critical.
    QCOMPARE(barkodlar(w.ListView1).contains(QStringLiteral("8690000000012")), listedeKalir);
    // The three listed products become two when ÇAY is no longer critical.
    QCOMPARE(w.csayi->text(), QString::number(listedeKalir ? 3 : 2));
    QCOMPARE(w.ListView1->checkedCount(), 0);
    if (listedeKalir)
        QCOMPARE(satir(w, "8690000000012")->text(4), yazilan);
}

void TestKritikStoklar::okutulanKodStokOlmaz_data()
{
    // Keys a scanner sends into the new stock box ("\n" its Enter, which applies): a product's
    // barcode as typed, and an entry past the box's seven characters, are refused with a box and
    // taken out of the box; no question is asked and no stock is written. A stock that is no
    // barcode is asked for and written.
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("stok"); // ÇAY 500 GR's stock afterwards
    // Thirteen digits are more than the box's seven characters, so only the length message is
    // shown and ÇAY keeps "0".
    QTest::newRow("an EAN-13") << "8690000000029\n"
                               << "YENİ STOK EN FAZLA 7 KARAKTER OLABİLİR; YAZILAN YENİ STOK SİLİNDİ VE STOK "
                                  "GÜNCELLENMEDİ. (YENİ STOK KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)"
                               << "0";
    // Seven characters that equal a product's barcode: that product's name is given and the value
    // is dropped.
    QTest::newRow("the weighed key")
        << "2812345\n"
        << "YENİ STOK KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). "
           "YENİ STOK OLARAK ALINMADI VE SİLİNDİ. YENİ STOK 2812345 İSE YENİDEN YAZIP \"UYGULA\" DÜĞMESİYLE "
           "ALIN."
        << "0";
    // "40" matches no barcode, so the usual question is asked and 40 is written.
    QTest::newRow("a stock") << "40\n"
                             << "ÜRÜN STOK BİLGİSİ GÜNCELLENSİN Mİ?"
                             << "40";
}

void TestKritikStoklar::okutulanKodStokOlmaz()
{
    QFETCH(QString, tuslar);
    fikstur();
    // This is the product whose barcode the second data row types.
    m_folder->addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    // The window must be active for the scanner's key clicks to reach stoktxt.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    paneliAc(w, "8690000000012", QStringLiteral("0"));
    w.stoktxt->setFocus();
    // Selecting the "0" first makes the typed keys replace it instead of adding to it.
    w.stoktxt->selectAll();
    tusla(w.stoktxt, tuslar);
    QFETCH(QString, kutu);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{kutu});
    // QTEST compares against the data column "stok" directly.
    QTEST(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")), "stok");
    QFETCH(QString, stok);
    // For the refused rows the box has been emptied and the panel is still open.
    if (stok == QLatin1String("0")) {
        QCOMPARE(w.stoktxt->text(), QString());
        QVERIFY(w.Picture2->isVisible());
    }
}

void TestKritikStoklar::hayirDenirse()
{
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    paneliAc(w, "8690000000012", QStringLiteral("50"));
    (*m_platform)->answers.enqueue(platform::Answer::No);
    w.jcbutton7->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             QStringLiteral("0"));
    // Answering No still closes the panel, leaves the list's rows and order as they were and keeps
    // the typed "50" in the box.
    QCOMPARE(barkodlar(w.ListView1), (QStringList{"8690000000036", "8690000000012", "8690000000029"}));
    QVERIFY(!w.Picture2->isVisible());
    QCOMPARE(w.stoktxt->text(), QStringLiteral("50"));
}

void TestKritikStoklar::enterKapaliPaneleGitmez_data()
{
    QTest::addColumn<bool>("evet");
    QTest::newRow("after No") << false;
    QTest::newRow("after Yes") << true;
}

void TestKritikStoklar::enterKapaliPaneleGitmez()
{
    // After "&Uygula" the panel is closed: Enter on another row neither writes the stock typed
    // for the first product nor complains about the box.
    QFETCH(bool, evet);
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    paneliAc(w, "8690000000012", QStringLiteral("50"));
    (*m_platform)->answers.enqueue(evet ? platform::Answer::Yes : platform::Answer::No);
    w.jcbutton7->click();
    // The panel closes whichever answer is given.
    QVERIFY(!w.Picture2->isVisibleTo(&w));
    (*m_platform)->clear();

    w.ListView1->setCurrentItem(satir(w, "8690000000029"));
    w.ListView1->setFocus();
    // With the panel closed, Return in the list reaches urunsec, not jcbutton7. So ŞEKER keeps
    // "2,5" and no box appears.
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(), QStringList());
    QVERIFY(!w.Picture2->isVisibleTo(&w));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'")),
             QStringLiteral("2,5"));
    // ÇAY holds "50" only when Yes was answered.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             evet ? QStringLiteral("50") : QStringLiteral("0"));
    // Enter is the list's again: it reloads.
    QCOMPARE(w.defaultButton(), w.urunsec);
}

void TestKritikStoklar::silinenUrunBaskasiniDegistirmez()
{
    // The panel shown for one product, then asked for a row whose product was deleted by
    // another window: applying must not write the first product's stock.
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    // Opening on ŞEKER and then cancelling leaves ŞEKER's details in the closed panel.
    paneliAc(w, "8690000000029", QStringLiteral("0"));
    w.jcbutton8->click();
    // ÇAY is deleted behind the window. Its row stays listed because nothing reloads.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = '8690000000012'")));
    paneliAc(w, "8690000000012", QStringLiteral("99"));
    // The product is no longer found, so the panel shows no barcode.
    QCOMPARE(w.barkodlbl->text(), QString());
    // Applying writes nothing. ŞEKER keeps "2,5" and no row holds "99".
    w.jcbutton7->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'")),
             QStringLiteral("2,5"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE stok = '99'")),
             QStringLiteral("0"));
    // The list was reloaded without the deleted ÇAY.
    QCOMPARE(barkodlar(w.ListView1), (QStringList{"8690000000036", "8690000000029"}));
}

void TestKritikStoklar::guncellemeBasarisiz()
{
    // A write the database refuses is said, the typed value stays, and the list is reloaded.
    fikstur();
    // The trigger aborts every UPDATE on URUNLER, so the stock write fails inside the database.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER kilit BEFORE UPDATE ON URUNLER "
                                          "BEGIN SELECT RAISE(ABORT, 'kilitli'); END")));
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    paneliAc(w, "8690000000012", QStringLiteral("40"));
    w.jcbutton7->click();
    // Two boxes appear: the question, then the failure, which is checked by its start because the
    // rest is the database's text.
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("STOK GÜNCELLENEMEDİ.")),
             qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             QStringLiteral("0"));
    QCOMPARE(w.stoktxt->text(), QStringLiteral("40"));
    QVERIFY(barkodlar(w.ListView1).contains(QStringLiteral("8690000000012")));
    QVERIFY(!w.Picture2->isVisible());
}

void TestKritikStoklar::isaretTuslari_data()
{
    QTest::addColumn<QString>("odak");
    // Each row is the objectName of the widget that gets focus. findChild looks it up by that
    // name.
    QTest::newRow("liste") << "ListView1";
    QTest::newRow("düğme") << "urunsec";
    QTest::newRow("yeni stok kutusu") << "stoktxt";
}

void TestKritikStoklar::isaretTuslari()
{
    QFETCH(QString, odak);
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.setFirmaAdi(QStringLiteral("KÖŞE BAKKAL"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The panel is left open to show the keys work while it is.
    w.Button1->click(); // the panel stays open: the keys work all the same
    QWidget *hedef = w.findChild<QWidget *>(odak);
    QVERIFY(hedef);
    hedef->setFocus();
    // F11 ticks all three rows, F12 clears the ticks, and F10 prints what is ticked.
    QTest::keyClick(hedef, Qt::Key_F11);
    QCOMPARE(w.ListView1->checkedCount(), 3);
    QTest::keyClick(hedef, Qt::Key_F12);
    QCOMPARE(w.ListView1->checkedCount(), 0);
    QTest::keyClick(hedef, Qt::Key_F11);
    QTest::keyClick(hedef, Qt::Key_F10);
    const rapor::HazirRapor hazir = onizlenenRapor();
    // One page is printed. It lists ÇAY, so the ticks from the second F11 were used.
    QCOMPARE(hazir.sayfalar.size(), 1);
    QVERIFY(hazir.sayfaMetinleri(0).contains(QStringLiteral("ÇAY 500 GR")));
    // The keys neither close the panel nor show any box.
    QVERIFY(w.Picture2->isVisible());
    QVERIFY((*m_platform)->boxes.isEmpty());
    // The keys changed nothing in the database, and the box kept its text.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012'")),
             QStringLiteral("0"));
    QCOMPARE(w.stoktxt->text(), QStringLiteral("0"));
}

void TestKritikStoklar::dokum()
{
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.setFirmaAdi(QStringLiteral("KÖŞE BAKKAL"));
    w.show();
    satir(w, "8690000000029")->setCheckState(0, Qt::Checked);
    satir(w, "8690000000036")->setCheckState(0, Qt::Checked);
    // jcbutton5 prints the ticked rows. With two ticked, the page holds CİPS and ŞEKER but not
    // ÇAY.
    w.jcbutton5->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    const rapor::HazirSayfa &sayfa = hazir.sayfalar.at(0);
    // The bound memos of every row, in list order; the storage place is not printed.
    QStringList satirMetinleri;
    QString adet, firma;
    for (const rapor::HazirOge &o : sayfa.ogeler) {
        // These six memos make up one printed row: barcode, name, purchase price, sale price,
        // stock and critical stock. Two ticked rows give twelve texts, with CİPS first because the
        // list order is kept.
        if (QStringList{"Memo1", "Memo2", "Memo3", "Memo21", "Memo12", "Memo13"}.contains(o.ad))
            satirMetinleri << o.metin;
        if (o.ad == QLatin1String("Memo47"))
            adet = o.metin;
        if (o.ad == QLatin1String("Memo8"))
            firma = o.metin;
        // Every item must end at least 10 units inside the page's right edge. The 0.001 allows for
        // floating-point layout.
        QVERIFY2(o.alan.right() <= sayfa.boyut.width() - 10 + 0.001, qPrintable(o.ad));
    }
    QCOMPARE(satirMetinleri, (QStringList{"8690000000036", "CİPS", "7,13", "abc", "", "1", "8690000000029",
                                          "ŞEKER 1 KG", "1.234,50", "1.500,00", "2,5", "10"}));
    // The count is of the listed rows, ticked or not.
    QCOMPARE(adet, QStringLiteral("3"));
    // Memo8 carries the name given by setFirmaAdi.
    QCOMPARE(firma, QStringLiteral("KÖŞE BAKKAL"));
    const QStringList metinler = hazir.sayfaMetinleri(0);
    QVERIFY(!metinler.contains(QStringLiteral("ÇAY 500 GR")));
    QVERIFY(!metinler.contains(QStringLiteral("DEPO")));

    // The same page as a PDF the shop prints.
    const QString pdf = m_folder->file(QStringLiteral("kritik.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    // The PDF text is checked for the header, a column title, row values and the count label. On
    // failure the message gives the whole text.
    const QString metin = pdfText(pdf);
    for (const char *parca : {"KÖŞE BAKKAL", "KRİTİK STOK LİSTESİ", "Ürün Cinsi", "ŞEKER 1 KG", "1.234,50",
                              "CİPS", "Kritik Stok Sayısı"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + "\n" + metin));
    QVERIFY(rapor::sayfaResmi(sayfa, 60).save(testOutputPath(QStringLiteral("kritiks.png"))));
}

void TestKritikStoklar::isaretsizDokum()
{
    fikstur();
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    // Printed without showing the window or ticking anything.
    w.jcbutton5->click();
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    QStringList gorunen;
    for (const rapor::HazirOge &o : hazir.sayfalar.at(0).ogeler)
        if (o.ad == QLatin1String("Memo47") || o.ad == QLatin1String("Memo1") ||
            o.ad == QLatin1String("Memo2"))
            gorunen << o.metin;
    // With nothing ticked the page still prints, with the count "3" but no row memos.
    QCOMPARE(gorunen, QStringList{QStringLiteral("3")});
}

void TestKritikStoklar::sablonYoksaSoylenir()
{
    fikstur();
    // The template is removed from the test folder, which is where the printout looks for it.
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("kritiks.fr3"))));
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    // Everything is ticked, so the only thing missing for the printout is the template.
    w.tumunusec->click();
    w.jcbutton5->click();
    // One box names the template that is missing; nothing is previewed.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->boxes[0].text.startsWith(QStringLiteral("RAPOR HAZIRLANAMADI.\n")) &&
                 (*m_platform)->boxes[0].text.contains(QStringLiteral("kritiks.fr3")),
             qPrintable((*m_platform)->boxes[0].text));
    // started records previewer launches, and stays empty here.
    QVERIFY((*m_platform)->started.isEmpty());
    // The next printout is not disturbed by the one that failed.
    const QString kaynak = programSource() + QStringLiteral("/kritiks.fr3");
    // The template is copied back from programSource. The same window then prints, so the failure
    // left nothing behind.
    QVERIFY(QFile::copy(kaynak, m_folder->file(QStringLiteral("kritiks.fr3"))));
    w.jcbutton5->click();
    QVERIFY(onizlenenRapor().sayfaMetinleri(0).contains(QStringLiteral("ŞEKER 1 KG")));
}

void TestKritikStoklar::tekPencere()
{
    fikstur();
    // No list window is open before the test.
    QVERIFY(!KritikStoklar::acikPencere());
    Pencere kasa;
    kasa.show();
    // The third argument is the correction right. With false, Button1 is disabled, as
    // duzeltmeHakkiOlmadan checks.
    QPointer<KritikStoklar> w = KritikStoklar::modelessAc(&kasa, QStringLiteral("KÖŞE BAKKAL"), true);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->firmaAdi(), QStringLiteral("KÖŞE BAKKAL"));
    QCOMPARE(w->csayi->text(), QStringLiteral("3"));
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);

    // Shown again: the same window, neither reloaded nor reset.
    m_folder->addProduct(QStringLiteral("9"), QStringLiteral("YENİ"), QStringLiteral("1"),
                         QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("GENEL"),
                         QStringLiteral("4"));
    // The second call returns the same window and does not run it modally. The new product YENİ
    // (stock 0 < 4) is not loaded, so the count stays 3 and the tick stays.
    QCOMPARE(KritikStoklar::modelessAc(&kasa, QString(), true), w.data());
    QCOMPARE((*m_platform)->modalCount, 0);

    // Asked for from a modal window (the options hub over the till): the open list itself is
    // shown modal, in front of that window and usable, as it stands; closed there, it is gone.
    Pencere hub(&kasa);
    bool ayniPencere = false;
    (*m_platform)->onModal = [&](QDialog *d) {
        ayniPencere = d == w.data();
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w->csayi->text(), QStringLiteral("3"));
        QCOMPARE(w->ListView1->checkedCount(), 1);
        QVERIFY(w->Button1->isEnabled());
        QTest::keyClick(w->ListView1, Qt::Key_Escape);
    };
    KritikStoklar::modalAc(&hub, QString(), true);
    QCOMPARE((*m_platform)->modalCount, 1);
    QVERIFY(ayniPencere);
    // QTRY_VERIFY waits until the closed window has been deleted and the QPointer turns null.
    QTRY_VERIFY(!w);
    QVERIFY(!KritikStoklar::acikPencere());

    // Opened modal from another window now: a fresh load.
    int satirSayisi = -1;
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *k = qobject_cast<KritikStoklar *>(d);
        QVERIFY(k);
        QCOMPARE(KritikStoklar::acikPencere(), k);
        satirSayisi = k->ListView1->topLevelItemCount();
        k->jcbutton3->click();
    };
    KritikStoklar::modalAc(&hub, QString(), true);
    QCOMPARE((*m_platform)->modalCount, 2);
    QCOMPARE(satirSayisi, 4);
    // After closing, no window is registered as open.
    QVERIFY(!KritikStoklar::acikPencere());
}

void TestKritikStoklar::duzeltmeHakkiOlmadan_data()
{
    QTest::addColumn<QString>("yol");
    // Each row names one way of asking for the panel. "cift" is a double-click on the row, and
    // "UrunStokDuzenle" is a direct call.
    QTest::newRow("Stok Güncelle") << "Button1";
    QTest::newRow("çift tıklama") << "cift";
    QTest::newRow("Uygula") << "jcbutton7";
    QTest::newRow("UrunStokDuzenle") << "UrunStokDuzenle";
}

void TestKritikStoklar::duzeltmeHakkiOlmadan()
{
    // Shown from the till to a user without the options right: the list, the ticks and the printout,
    // but no stock is corrected by any way.
    QFETCH(QString, yol);
    fikstur();
    // Opened with no parent and without the correction right.
    QPointer<KritikStoklar> w = KritikStoklar::modelessAc(nullptr, QStringLiteral("KÖŞE BAKKAL"), false);
    QVERIFY(QTest::qWaitForWindowExposed(w.data()));
    QCOMPARE(w->csayi->text(), QStringLiteral("3"));
    QVERIFY(!w->Button1->isEnabled());
    QTreeWidgetItem *seker = satir(*w, "8690000000029");
    w->ListView1->setCurrentItem(seker);
    w->stoktxt->setText(QStringLiteral("12"));
    // The disabled Button1 ignores the click, so that path shows no box. The other three paths
    // each show the one refusal.
    if (yol == QLatin1String("Button1"))
        w->Button1->click();
    else if (yol == QLatin1String("cift"))
        QTest::mouseDClick(w->ListView1->viewport(), Qt::LeftButton, {},
                           w->ListView1->visualItemRect(seker).center());
    else if (yol == QLatin1String("jcbutton7"))
        w->jcbutton7->click();
    else
        w->UrunStokDuzenle();
    QVERIFY(!w->Picture2->isVisible());
    QCOMPARE((*m_platform)->boxTexts(), yol == QLatin1String("Button1")
                                            ? QStringList{}
                                            : QStringList{QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK.")});
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'")),
             QStringLiteral("2,5"));
    // The ticks and the printout stay.
    w->tumunusec->click();
    // Ticking still works without the right: all three rows get ticked.
    QCOMPARE(w->ListView1->checkedCount(), 3);
    // The same list asked for by a user with the right (the options hub): corrected there.
    (*m_platform)->boxes.clear();
    (*m_platform)->onModal = [&](QDialog *d) {
        QCOMPARE(d, static_cast<QDialog *>(w.data()));
        QVERIFY(w->Button1->isEnabled());
        w->ListView1->setCurrentItem(satir(*w, "8690000000029"));
        w->Button1->click();
        w->stoktxt->setText(QStringLiteral("12"));
        w->jcbutton7->click();
        w->jcbutton3->click();
    };
    Pencere hub;
    KritikStoklar::modalAc(&hub, QString(), true);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("ÜRÜN STOK BİLGİSİ GÜNCELLENSİN Mİ?")});
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'")),
             QStringLiteral("12"));
    // Closed with jcbutton3, the window is deleted.
    QTRY_VERIFY(!w);
}

QTEST_MAIN(TestKritikStoklar)
#include "tst_kritikstoklar.moc"
