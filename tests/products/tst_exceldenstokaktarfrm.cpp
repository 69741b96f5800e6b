/*
 * Drives the stock import window only through its buttons, its list header and direct calls to
 * exceldenaktar, with the scripted platform queuing picker file names and Yes/No answers and
 * recording every box and modal dialog shown. Each test function opens its own window through
 * open(), and the shared fixture gives it a fresh folder that holds one product, so a
 * productRows() size of 1 means the window wrote nothing. What the window shows is then checked
 * against OrtakSatirlar, the stored URUNLER rows and the till's place list.
 */
#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/excelstokornekfrm.h"
#include "products/stokaktarim.h"
#include "products/stokaktarimmodeli.h"
#include "products/urunler.h"
#include "tests/products/stokaktarimtesti.h"
#include "tests/support/testfolder.h"
#include "till/urunarama.h"
#include "ui/resimdugmesi.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>

// The stock import's window: the picker, the list and its sorting and marks, the question before
// the transfer and the boxes of what went wrong. The reading and the transfer themselves are
// tst_stokaktarim's.
class TestExceldenStokAktar : public StokAktarimTesti
{
    Q_OBJECT

private Q_SLOTS:
    void paddedBarcodesMarked();
    void windowReadsSortsAndTransfers();
    void cancelledAndEmpty();
    void unreadableFile_data();
    void unreadableFile();
    void transferIsOneTransaction();
    void sampleSheetAndOpening();

private:
    // Returns a shown window that the test owns; it is destroyed when the test function returns,
    // which is before cleanup() drops the folder and the scripted scope.
    std::unique_ptr<exceldenstokaktarfrm> open()
    {
        auto w = std::make_unique<exceldenstokaktarfrm>();
        w->show();
        return w;
    }
};

using namespace stokaktarimtesti;

// Reading stok_formul.xls gives four rows, and row 3 held its barcode as the 12-digit number
// 761234567898, which is read as 0761234567898 and is the only row marked.
void TestExceldenStokAktar::paddedBarcodesMarked()
{
    auto w = open();
    // The place box is already filled when the window opens, before any file is read.
    QVERIFY(!w->depomagazacmb->currentText().isEmpty());
    (*m_scripted)->fileNames.enqueue(fixture(QStringLiteral("stok_formul.xls")));
    w->Button4->click();
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    QVERIFY2((*m_scripted)
                 ->lastBoxText()
                 .contains(QStringLiteral(
                     "ŞU SATIRLARIN BARKODU 12 HANELİ SAYI OLARAK YAZILDIĞI İÇİN BAŞINA 0 EKLENDİ "
                     "(LİSTEDE İŞARETLİ), AKTARMADAN ÖNCE KONTROL EDİNİZ: 3")),
             qPrintable((*m_scripted)->lastBoxText()));

    // The marked row keeps its mark through every sort; no other row has one.
    const auto isaretliler = [&] {
        // Walks every cell. If the zero-added role and the mark colour disagree in any cell, the
        // result is a single "colour differs" entry, so the comparison fails. For a marked row it
        // collects column 0's text and tooltip once.
        QStringList sonuc;
        QAbstractItemModel *m = w->ListView1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            for (int k = 0; k < m->columnCount(); ++k) {
                const QModelIndex i = m->index(r, k);
                const bool isaretli = i.data(StokAktarimModeli::SifirEklendiRolu).toBool();
                if (isaretli !=
                    (i.data(Qt::BackgroundRole).value<QColor>() == StokAktarimModeli::IsaretRengi))
                    return QStringList{QStringLiteral("colour differs")};
                if (isaretli && k == 0)
                    sonuc << m->index(r, 0).data().toString() + QLatin1Char(' ') +
                                 i.data(Qt::ToolTipRole).toString();
            }
        }
        return sonuc;
    };
    const QStringList beklenen{
        QStringLiteral("0761234567898 EXCEL'DE 761234567898 SAYISI VARDI; BARKODUN BAŞINA 0 EKLENDİ.")};
    QCOMPARE(isaretliler(), beklenen);
    // Clicking column 0 twice sorts it one way and then the other; columns 2 and 1 follow. The
    // mark has to stay on the same barcode after every reorder.
    for (const int sutun : {0, 0, 2, 1}) {
        Q_EMIT w->ListView1->header()->sectionClicked(sutun);
        QCOMPARE(isaretliler(), beklenen);
    }
}

void TestExceldenStokAktar::windowReadsSortsAndTransfers()
{
    auto w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral(" EXCEL DOSYASINDAN STOK AKTARIM MODÜLÜ"));
    // Before any reading the count shows "00". After a reading it shows the number of rows, such
    // as "4".
    QCOMPARE(w->csayi->text(), QStringLiteral("00"));
    QVERIFY(!w->Button3->isEnabled());
    QVERIFY(w->Picture3->isHidden());

    (*m_scripted)->fileNames.enqueue(fixture(QStringLiteral("stok.xls")));
    w->Button4->click();
    QCOMPARE((*m_scripted)->dialogCaptions, QStringList{QStringLiteral("Excel Dosyası Seç")});
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    QVERIFY(w->Button3->isEnabled());
    // The closing box names row 6 as not taken, which is the row whose price is written in words.
    QVERIFY((*m_scripted)->lastBoxText().contains(QStringLiteral("ALINMADI: 6")));
    QCOMPARE(w->model()->satirlar(), OrtakSatirlar);
    QCOMPARE(w->ListView1->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Ktirik Stok"));

    // "Satış Fiyatı" sorts as text in natural order, ascending then descending; the group
    // column does not sort.
    const auto sutun = [&](int k) {
        QStringList s;
        for (const QStringList &r : w->model()->satirlar())
            s << r.at(k);
        return s;
    };
    QHeaderView *baslik = w->ListView1->header();
    Q_EMIT baslik->sectionClicked(3);
    // In natural order the digits are compared as numbers. Plain character order would put
    // "112,75" before "24,95".
    QCOMPARE(sutun(3), (QStringList{"1,25", "24,95", "112,75", "299,9"}));
    Q_EMIT baslik->sectionClicked(3);
    QCOMPARE(sutun(3), (QStringList{"299,9", "112,75", "24,95", "1,25"}));
    // A click on the group column leaves the previous descending price order as it was.
    Q_EMIT baslik->sectionClicked(6);
    QCOMPARE(sutun(3), (QStringList{"299,9", "112,75", "24,95", "1,25"}));
    // "Alış Fiyatı" sorts by value.
    Q_EMIT baslik->sectionClicked(2);
    QCOMPARE(sutun(2), (QStringList{"0,75", "19,9", "85,5", "249,9"}));
    // The order after the last sort is kept so the stored rows can be checked against it.
    const QVector<QStringList> sirali = w->model()->satirlar();

    // The place the products go to: the product card's two, the shop's at opening.
    QCOMPARE(w->depomagazacmb->currentText(), QStringLiteral("MAGAZA"));
    QStringList yerler;
    for (int i = 0; i < w->depomagazacmb->count(); ++i)
        yerler << w->depomagazacmb->itemText(i);
    QCOMPARE(yerler, (QStringList{"DEPO", "MAGAZA"}));
    w->depomagazacmb->setCurrentText(QStringLiteral("DEPO"));
    (*m_scripted)->answers.enqueue(platform::Answer::Yes);
    w->Button3->click();
    // The question is the second-to-last box, because the completion message comes after it.
    const platform::ShownBox soru = (*m_scripted)->boxes.at((*m_scripted)->boxes.size() - 2);
    QCOMPARE(soru.title, QStringLiteral("DİKKAT!"));
    QVERIFY(soru.yesNo);
    QCOMPARE(soru.text, QStringLiteral("ÜRÜN LİSTESİNİN ÖNERİLEN SIRALAMADA OLDUĞUNDAN EMİNSENİZ İŞLEMİ "
                                       "ONAYLAYINIZ.\nÜRÜN LİSTESİNİ STOKLARA AKTARMAK İSTİYOR MUSUNUZ?"));
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("İŞLEM TAMAMLADI"));
    // Transfer is turned off after it completes, so the same list cannot be stored twice without a
    // new reading.
    QVERIFY(!w->Button3->isEnabled());
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));

    // Stored in the list's order after the product that was there; a barcode already held is
    // stored again, and every product gets the storage place the window names.
    const QVector<QStringList> urunler = productRows();
    // There are 5 rows: the product added in init plus the four from the list. Barcode
    // 8690000000012 appears in both and is stored twice.
    QCOMPARE(urunler.size(), 5);
    for (int i = 0; i < sirali.size(); ++i)
        QCOMPARE(urunler.at(i + 1), sirali.at(i) + QStringList{"DEPO"});
    // So the till's place list shows them under that place.
    UrunAramaListesi liste;
    auto vb = m_folder->connect();
    QVERIFY(liste.tazele(*vb));
    QStringList depodakiler;
    for (const int i : liste.yerdekiler(QStringLiteral("DEPO")))
        depodakiler << liste.urun(i).uruncinsi;
    // The names are sorted so the check does not depend on the order in which yerdekiler returns
    // them.
    depodakiler.sort();
    QCOMPARE(depodakiler,
             (QStringList{"SÜT 1 L", "ZEYTİNYAĞI 1 L", "ÇAYKUR RİZE ÇAYI 1 KG", "ŞEKER KÜP 750 G"}));

    // A second transfer needs a new reading; the list is emptied to "00".
    w->Button1->click();
    QCOMPARE(w->csayi->text(), QStringLiteral("00"));
    QCOMPARE(w->model()->rowCount(), 0);
    (*m_scripted)->fileNames.enqueue(xlsx());
    w->Button4->click();
    QCOMPARE(w->csayi->text(), QStringLiteral("5"));
    QVERIFY(w->Button3->isEnabled());
    // Emptying the list also turns the transfer button off again.
    w->Button1->click();
    QVERIFY(!w->Button3->isEnabled());
}

void TestExceldenStokAktar::cancelledAndEmpty()
{
    auto w = open();
    // No file name is queued, so the picker reports a cancel. Exactly one information box appears
    // and the count stays "00".
    w->Button4->click(); // the picker answers "cancelled"
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QCOMPARE((*m_scripted)->boxes[0].text, QStringLiteral("İŞLEM İPTAL EDİLDİ!"));
    QCOMPARE((*m_scripted)->boxes[0].title, QStringLiteral("BİLGİ!"));
    QCOMPARE(w->csayi->text(), QStringLiteral("00"));

    // Only a header: nothing to transfer.
    const QString bos = m_folder->file(QStringLiteral("bos.xlsx"));
    // The workbook has only a header cell in C1 and no shared-strings relationship, so it reads
    // without error but yields no rows.
    QVERIFY(zipYaz(
        bos, {{"xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/>"
                                  "</sheets></workbook>"},
              {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                             "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
              {"xl/worksheets/sheet1.xml",
               "<worksheet><sheetData><row r=\"1\"><c r=\"C1\" t=\"inlineStr\"><is><t>alfiyat</t></is>"
               "</c></row></sheetData></worksheet>"}}));
    // Calling exceldenaktar directly skips the picker.
    w->exceldenaktar(bos);
    // "0" here, against "00" before any reading, tells a sheet that was read and found empty apart
    // from one that was never read.
    QCOMPARE(w->csayi->text(), QStringLiteral("0"));
    QVERIFY(!w->Button3->isEnabled());
    // The button is forced on to reach the transfer's own guard for an empty list. That guard
    // shows its box and writes nothing.
    w->Button3->setEnabled(true);
    w->Button3->click();
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("AKTARILACAK İŞLEM BULUNAMADI"));
    QCOMPARE(productRows().size(), 1);
}

// Each row gives a file name, its contents and a word the critical box must contain. The contents
// "hucre" and "dis" are markers that unreadableFile turns into built workbooks.
void TestExceldenStokAktar::unreadableFile_data()
{
    // One file of each reason the window is told (every unreadable file is in tst_stokaktarim).
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("kutu");
    QFile sifreli(fixture(QStringLiteral("stok_sifreli_lo.xls")));
    QVERIFY(sifreli.open(QIODevice::ReadOnly));
    QTest::newRow("password-protected xls (LibreOffice, RC4)")
        << "sifreli.xls" << sifreli.readAll() << "ŞİFRE";
    QTest::newRow("text named xls") << "metin.xls" << QByteArray("barkod;uruncinsi\n1;ÇAY\n") << "BOZUK";
    QTest::newRow("a cell longer than Excel allows") << "hucre.xlsx" << QByteArray("hucre") << "BÜYÜK";
    QTest::newRow("an external entity in A1 and B1") << "dis.xlsx" << QByteArray("dis") << "ÇÖZÜLEMİYOR";
}

void TestExceldenStokAktar::unreadableFile()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(QString, kutu);
    const QString yol = m_folder->file(ad);
    // The single inline cell is one character longer than stokaktarim::EnUzunHucre.
    if (icerik == "hucre")
        QVERIFY(zipYaz(yol, kitapParcalari("<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>" +
                                           QByteArray(stokaktarim::EnUzunHucre + 1, 'A') +
                                           "</t></is></c></row></sheetData></worksheet>")));
    else if (icerik == "dis")
        QVERIFY(zipYaz(yol, disVarlikliKitap()));
    else
        QVERIFY(dosyaYaz(yol, icerik));

    // A list read before stays, with its count and its button; nothing is written.
    auto w = open();
    // A good list is read first so the test can show that the failed reading leaves it in place.
    // clear() drops the boxes from this first reading.
    w->exceldenaktar(fixture(QStringLiteral("stok.xls")));
    (*m_scripted)->clear();
    (*m_scripted)->fileNames.enqueue(yol);
    w->Button4->click();
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QCOMPARE((*m_scripted)->boxes[0].icon, platform::Icon::Critical);
    QVERIFY2((*m_scripted)->boxes[0].text.contains(kutu), qPrintable((*m_scripted)->boxes[0].text));
    QCOMPARE(w->model()->satirlar(), OrtakSatirlar);
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    QVERIFY(w->Button3->isEnabled());
    QVERIFY(w->Picture3->isHidden());
    QCOMPARE(productRows().size(), 1);
}

// A trigger aborts the insert of the list's fourth barcode. Because the transfer is one
// transaction, the three rows inserted before it are gone as well.
void TestExceldenStokAktar::transferIsOneTransaction()
{
    // The fourth row fails in the database: none of the rows stays.
    QVERIFY(m_folder->exec(
        QStringLiteral("CREATE TRIGGER deneme_ret BEFORE INSERT ON URUNLER "
                       "WHEN NEW.barkod = '8690000000029' BEGIN SELECT RAISE(ABORT, 'reddedildi'); END")));
    auto w = open();
    w->exceldenaktar(fixture(QStringLiteral("stok.xls")));
    (*m_scripted)->answers.enqueue(platform::Answer::Yes);
    w->Button3->click();
    QVERIFY2((*m_scripted)->lastBoxText().contains(QStringLiteral("HİÇBİR ÜRÜN EKLENMEDİ")),
             qPrintable((*m_scripted)->lastBoxText()));
    // The database's own error text is carried into the box.
    QVERIFY((*m_scripted)->lastBoxText().contains(QStringLiteral("reddedildi")));
    QCOMPARE(productRows().size(), 1);
    // After a failed transfer the button stays on, so the same list can be sent again.
    QVERIFY(w->Button3->isEnabled());

    // A "No" writes nothing either.
    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER deneme_ret")));
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    // With the trigger dropped, a "No" to the question is the only thing that keeps the rows out.
    w->Button3->click();
    QCOMPARE(productRows().size(), 1);
}

// onModal runs for each dialog shown modally. It reads what it needs from the dialog and rejects
// it, so the modal call returns to the test.
void TestExceldenStokAktar::sampleSheetAndOpening()
{
    auto w = open();
    QCOMPARE(w->Image1->toolTip(), QStringLiteral("EXCEL DOSYASI İÇİN ÜRÜN SIRALAMASI ÖRNEĞİDİR."));
    QString baslik;
    QString yazi;
    (*m_scripted)->onModal = [&](QDialog *d) {
        auto *o = qobject_cast<excelstokornekfrm *>(d);
        QVERIFY(o);
        baslik = o->windowTitle();
        yazi = o->Label1->text();
        // The picture shown must be taller than the sheet that ornekSayfa(5) draws.
        QVERIFY(o->Image1->pixmap().height() > excelstokornekfrm::ornekSayfa(5).height());
        d->reject();
    };
    // Image1's "clicked" is invoked by name through the meta-object system, so it has to stay a
    // signal or an invokable method.
    QMetaObject::invokeMethod(w->Image1, "clicked");
    QCOMPARE(baslik, QStringLiteral(" EXCEL DOSYASI STOK ÖRNEĞİ"));
    QCOMPARE(yazi, QStringLiteral("ÖRNEKTİR"));

    // The product card window's button opens the import.
    urunler kartlar;
    kartlar.show();
    bool acildi = false;
    (*m_scripted)->onModal = [&](QDialog *d) {
        acildi = qobject_cast<exceldenstokaktarfrm *>(d) != nullptr;
        d->reject();
    };
    QVERIFY(kartlar.Button8->isEnabled());
    kartlar.Button8->click();
    QVERIFY(acildi);
}

QTEST_MAIN(TestExceldenStokAktar)
#include "tst_exceldenstokaktarfrm.moc"
