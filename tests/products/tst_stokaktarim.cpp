#include "common/resimdugmesi.h"
#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/excelstokornekfrm.h"
#include "products/stokaktarim.h"
#include "products/stokaktarimmodeli.h"
#include "products/urunler.h"
#include "tests/products/stokaktarimtesti.h"
#include "tests/support/testfolder.h"
#include "till/urunarama.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QTest>


// The stock import: reading .xls and .xlsx workbooks, the list, and the transfer into URUNLER.
// Workbooks made to exhaust the reader are in tst_stokaktarim_siniri.
class TestStokAktarim : public StokAktarimTesti
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void formulas_data();
    void formulas();
    void paddedBarcodesMarked();
    void windowReadsSortsAndTransfers();
    void cancelledAndEmpty();
    void unreadableFile_data();
    void unreadableFile();
    void transferIsOneTransaction();
    void sampleSheetAndOpening();

private:
    QString xlsx();
    QVector<QStringList> productRows() const;
};

using namespace stokaktarimtesti;

// The .xlsx fixture, written by libxlsxwriter in a process of its own.
QString TestStokAktarim::xlsx()
{
    const QString path = m_folder->file(QStringLiteral("stok.xlsx"));
    if (!QFile::exists(path)) {
        const int rc = QProcess::execute(QStringLiteral(STOK_XLSX_YAZ), {path});
        if (rc != 0)
            qWarning("stok_xlsx_yaz failed: %d", rc);
    }
    return path;
}

QVector<QStringList> TestStokAktarim::productRows() const
{
    return m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                                         "grupkodu, depomagaza FROM URUNLER ORDER BY otokod"));
}

void TestStokAktarim::reading_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QVector<QStringList>>("beklenen");
    QVector<QStringList> xlsxSatirlari = OrtakSatirlar;
    // A formula is read by its value.
    xlsxSatirlari.append({"8690000000036", "UN 2 KG", "30,1", "37,625", "7", "2", "GIDA"});
    QTest::newRow("xls") << fixture(QStringLiteral("stok.xls")) << OrtakSatirlar;
    QTest::newRow("xlsx") << QString() << xlsxSatirlari;
}

void TestStokAktarim::reading()
{
    QFETCH(QString, dosya);
    QFETCH(QVector<QStringList>, beklenen);
    if (dosya.isEmpty())
        dosya = xlsx();
    // Barcodes keep their digits (never "8,69E+12") and their leading zeros, numbers read as
    // numbers and as Turkish texts alike, and only the first sheet is read although the second
    // is the active one.
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(dosya);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    QCOMPARE(o.satirlar, beklenen);
    QCOMPARE(o.baslikSatiri, 1);
    QCOMPARE(o.reddedilenler, QList<int>{6});
    QCOMPARE(stokaktarim::okumaBildirimi(o),
             QStringLiteral("1. SATIR FİYATLARI SAYI OLMADIĞI İÇİN BAŞLIK SAYILDI VE AKTARILMAYACAK.\n"
                            "ŞU SATIRLARDAKİ DEĞERLER OKUNAMADIĞI İÇİN BU SATIRLAR ALINMADI: 6"));
}

void TestStokAktarim::formulas_data()
{
    // Workbooks real programs saved (tests/products/fixtures/stok_lo_yaz.py): LibreOffice keeps
    // each formula's value in the file, openpyxl writes formulas without one. A formula is read by
    // its value; one without a value (or with an error) leaves its row out with its number named,
    // never stored empty. Only the 12-digit barcode number gets its leading zero back; the
    // 10-digit one, although 0001234567895 would be a valid EAN-13, keeps its digits.
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QVector<QStringList>>("beklenen");
    QTest::addColumn<QList<int>>("reddedilen");
    QTest::addColumn<QList<int>>("sifirEklenen");
    const QStringList cay{"8690000000012", "ÇAY 1 KG", "10", "12,5", "24", "5", "İÇECEK"};
    const QStringList seker{"0761234567898", "ŞEKER KÜP 750 G", "0,75", "1,25", "100", "10", "GIDA"};
    const QStringList sut{"1234567895", "SÜT 1 L", "19,9", "24,95", "0", "", "SÜT ÜRÜNLERİ"};
    const QStringList un{"8690000000036", "UN 2 KG", "30,1", "37,625", "7", "2", "GIDA"};
    QTest::newRow("xls saved by LibreOffice")
        << fixture(QStringLiteral("stok_formul.xls")) << QVector<QStringList>{cay, seker, sut, un}
        << QList<int>{5} << QList<int>{3};
    QTest::newRow("xlsx saved by LibreOffice")
        << fixture(QStringLiteral("stok_formul.xlsx")) << QVector<QStringList>{cay, seker, sut, un}
        << QList<int>{5} << QList<int>{3};
    QTest::newRow("xlsx without formula values (openpyxl)")
        << fixture(QStringLiteral("stok_formul_degersiz.xlsx")) << QVector<QStringList>{sut}
        << QList<int>{2, 3, 5, 6} << QList<int>{};
}

void TestStokAktarim::formulas()
{
    QFETCH(QString, dosya);
    QFETCH(QVector<QStringList>, beklenen);
    QFETCH(QList<int>, reddedilen);
    QFETCH(QList<int>, sifirEklenen);
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(dosya);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    QCOMPARE(o.satirlar, beklenen);
    QCOMPARE(o.baslikSatiri, 1);
    QCOMPARE(o.reddedilenler, reddedilen);
    QCOMPARE(o.sifirEklenenler, sifirEklenen);
    for (const QStringList &satir : o.satirlar)
        for (int k = 2; k <= 4; ++k)
            QVERIFY2(!satir.at(k).isEmpty(), qPrintable(satir.join(QLatin1Char('|'))));
}

void TestStokAktarim::paddedBarcodesMarked()
{
    auto w = open();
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
    for (const int sutun : {0, 0, 2, 1}) {
        Q_EMIT w->ListView1->header()->sectionClicked(sutun);
        QCOMPARE(isaretliler(), beklenen);
    }
}

void TestStokAktarim::windowReadsSortsAndTransfers()
{
    auto w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral(" EXCEL DOSYASINDAN STOK AKTARIM MODÜLÜ"));
    QCOMPARE(w->csayi->text(), QStringLiteral("00"));
    QVERIFY(!w->Button3->isEnabled());
    QVERIFY(w->Picture3->isHidden());

    (*m_scripted)->fileNames.enqueue(fixture(QStringLiteral("stok.xls")));
    w->Button4->click();
    QCOMPARE((*m_scripted)->dialogCaptions, QStringList{QStringLiteral("Excel Dosyası Seç")});
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    QVERIFY(w->Button3->isEnabled());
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
    QCOMPARE(sutun(3), (QStringList{"1,25", "24,95", "112,75", "299,9"}));
    Q_EMIT baslik->sectionClicked(3);
    QCOMPARE(sutun(3), (QStringList{"299,9", "112,75", "24,95", "1,25"}));
    Q_EMIT baslik->sectionClicked(6);
    QCOMPARE(sutun(3), (QStringList{"299,9", "112,75", "24,95", "1,25"}));
    // "Alış Fiyatı" sorts by value.
    Q_EMIT baslik->sectionClicked(2);
    QCOMPARE(sutun(2), (QStringList{"0,75", "19,9", "85,5", "249,9"}));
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
    const platform::ShownBox soru = (*m_scripted)->boxes.at((*m_scripted)->boxes.size() - 2);
    QCOMPARE(soru.title, QStringLiteral("DİKKAT!"));
    QVERIFY(soru.yesNo);
    QCOMPARE(soru.text, QStringLiteral("ÜRÜN LİSTESİNİN ÖNERİLEN SIRALAMADA OLDUĞUNDAN EMİNSENİZ İŞLEMİ "
                                       "ONAYLAYINIZ.\nÜRÜN LİSTESİNİ STOKLARA AKTARMAK İSTİYOR MUSUNUZ?"));
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("İŞLEM TAMAMLADI"));
    QVERIFY(!w->Button3->isEnabled());
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));

    // Stored in the list's order after the product that was there; a barcode already held is
    // stored again, and every product gets the storage place the window names.
    const QVector<QStringList> urunler = productRows();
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
    w->Button1->click();
    QVERIFY(!w->Button3->isEnabled());
}

void TestStokAktarim::cancelledAndEmpty()
{
    auto w = open();
    w->Button4->click(); // the picker answers "cancelled"
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QCOMPARE((*m_scripted)->boxes[0].text, QStringLiteral("İŞLEM İPTAL EDİLDİ!"));
    QCOMPARE((*m_scripted)->boxes[0].title, QStringLiteral("BİLGİ!"));
    QCOMPARE(w->csayi->text(), QStringLiteral("00"));

    // Only a header: nothing to transfer.
    const QString bos = m_folder->file(QStringLiteral("bos.xlsx"));
    QVERIFY(zipYaz(
        bos, {{"xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/>"
                                  "</sheets></workbook>"},
              {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                             "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
              {"xl/worksheets/sheet1.xml",
               "<worksheet><sheetData><row r=\"1\"><c r=\"C1\" t=\"inlineStr\"><is><t>alfiyat</t></is>"
               "</c></row></sheetData></worksheet>"}}));
    w->exceldenaktar(bos);
    QCOMPARE(w->csayi->text(), QStringLiteral("0"));
    QVERIFY(!w->Button3->isEnabled());
    w->Button3->setEnabled(true);
    w->Button3->click();
    QCOMPARE((*m_scripted)->lastBoxText(), QStringLiteral("AKTARILACAK İŞLEM BULUNAMADI"));
    QCOMPARE(productRows().size(), 1);
}

void TestStokAktarim::unreadableFile_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<bool>("sifreli");
    QFile xls(fixture(QStringLiteral("stok.xls")));
    QVERIFY(xls.open(QIODevice::ReadOnly));
    const QByteArray tam = xls.readAll();
    // Saved by LibreOffice with a password: an RC4-encrypted workbook stream.
    QFile sifreli(fixture(QStringLiteral("stok_sifreli_lo.xls")));
    QVERIFY(sifreli.open(QIODevice::ReadOnly));
    QTest::newRow("password-protected xls (LibreOffice, RC4)") << "sifreli.xls" << sifreli.readAll() << true;
    // An encrypted .xlsx is a compound file with an EncryptedPackage stream: the .xls with its
    // workbook stream's directory entry renamed so (the 64-byte name and its length in bytes).
    QByteArray paket = tam;
    const qsizetype girdi =
        paket.indexOf(QByteArray::fromRawData(reinterpret_cast<const char *>(u"Workbook"), 18));
    QVERIFY(girdi > 0);
    paket.replace(girdi, 34,
                  QByteArray::fromRawData(reinterpret_cast<const char *>(u"EncryptedPackage"), 34));
    paket[girdi + 0x40] = 34;
    QTest::newRow("password-protected xlsx") << "sifreli.xlsx" << paket << true;
    QTest::newRow("truncated xls") << "yarim.xls" << tam.left(1536) << false;
    QTest::newRow("text named xls") << "metin.xls" << QByteArray("barkod;uruncinsi\n1;ÇAY\n") << false;
    QTest::newRow("empty file") << "bos.xlsx" << QByteArray() << false;
    QTest::newRow("zip without a workbook") << "zip.xlsx" << QByteArray("zip") << false;
    QTest::newRow("broken sheet xml") << "xml.xlsx" << QByteArray("xml") << false;
}

void TestStokAktarim::unreadableFile()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(bool, sifreli);
    const QString yol = m_folder->file(ad);
    if (icerik == "zip") {
        QVERIFY(zipYaz(yol, {{"okubeni.txt", "merhaba"}}));
    } else if (icerik == "xml") {
        QVERIFY(zipYaz(
            yol, {{"xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" "
                                      "r:id=\"rId1\"/></sheets></workbook>"},
                  {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" "
                                                 "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                  {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1"}}));
    } else {
        QVERIFY(dosyaYaz(yol, icerik));
    }

    // A list read before stays, with its count and its button; nothing is written.
    auto w = open();
    w->exceldenaktar(fixture(QStringLiteral("stok.xls")));
    (*m_scripted)->clear();
    (*m_scripted)->fileNames.enqueue(yol);
    w->Button4->click();
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QCOMPARE((*m_scripted)->boxes[0].icon, platform::Icon::Critical);
    QVERIFY2(
        (*m_scripted)->boxes[0].text.contains(sifreli ? QStringLiteral("ŞİFRE") : QStringLiteral("BOZUK")),
        qPrintable((*m_scripted)->boxes[0].text));
    QCOMPARE(w->model()->satirlar(), OrtakSatirlar);
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    QVERIFY(w->Button3->isEnabled());
    QVERIFY(w->Picture3->isHidden());
    QCOMPARE(productRows().size(), 1);
}

void TestStokAktarim::transferIsOneTransaction()
{
    // The fourth row fails in the database: none of the rows stays.
    m_folder->exec(
        QStringLiteral("CREATE TRIGGER deneme_ret BEFORE INSERT ON URUNLER "
                       "WHEN NEW.barkod = '8690000000029' BEGIN SELECT RAISE(ABORT, 'reddedildi'); END"));
    auto w = open();
    w->exceldenaktar(fixture(QStringLiteral("stok.xls")));
    (*m_scripted)->answers.enqueue(platform::Answer::Yes);
    w->Button3->click();
    QVERIFY2((*m_scripted)->lastBoxText().contains(QStringLiteral("HİÇBİR ÜRÜN EKLENMEDİ")),
             qPrintable((*m_scripted)->lastBoxText()));
    QVERIFY((*m_scripted)->lastBoxText().contains(QStringLiteral("reddedildi")));
    QCOMPARE(productRows().size(), 1);
    QVERIFY(w->Button3->isEnabled());

    // A "No" writes nothing either.
    m_folder->exec(QStringLiteral("DROP TRIGGER deneme_ret"));
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    w->Button3->click();
    QCOMPARE(productRows().size(), 1);

    // The rules alone report progress up to the last row.
    auto vb = m_folder->connect();
    QList<std::pair<int, int>> adimlar;
    const stokaktarim::AktarimSonucu s = stokaktarim::stoklaraAktar(
        *vb, w->model()->satirlar(), QStringLiteral("DEPO"), [&](int yapilan, int toplam) {
            adimlar.append({yapilan, toplam});
        });
    QVERIFY(s.tamam);
    QCOMPARE(s.eklenen, 4);
    QCOMPARE(adimlar.last(), (std::pair<int, int>(4, 4)));
    QCOMPARE(productRows().size(), 5);
}

void TestStokAktarim::sampleSheetAndOpening()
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
        QVERIFY(o->Image1->pixmap().height() > excelstokornekfrm::ornekSayfa(5).height());
        d->reject();
    };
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

QTEST_MAIN(TestStokAktarim)
#include "tst_stokaktarim.moc"
