// The product card window's commands act on the products its list showed when it was loaded:
// every row ticked ("Tümünü Seç"), then delete, the bulk price change or a printout, after another
// till added a product, after the stock import window added its products (the window does not
// reload when it closes), or after another till deleted a listed product. The stored rows are read
// by SQL on another connection before and after: only the listed keys are written (the stock
// reset, which its question says is for every product, writes them all); a printout holds the
// listed products' names; a listed product found gone is named and skipped.

#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/fiyatdegisimpaneli.h"
#include "products/urunler.h"
#include "tests/support/rapordokum.h"
#include "tests/support/testfolder.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QMap>
#include <QTest>

class TestListeKomutlari : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void onlyListedKeysTouched_data();
    void onlyListedKeysTouched();

private:
    // Every product as stored: key -> barcode, name, sale price, stock.
    QMap<qint64, QStringList> saklanan() const;

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_scripted;
};

void TestListeKomutlari::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_scripted = std::make_unique<platform::ScriptedScope>();
    m_folder->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('GIDA')"));
    m_folder->addProduct("8690000000012", QStringLiteral("ÇAY 1 KG"), "12,50", "10", "9", "GIDA");
    m_folder->addProduct("8690000000029", QStringLiteral("ŞEKER 5 KG"), "9,996", "4", "7", "GIDA");
    m_folder->addProduct("96385074", QStringLiteral("SU 0,5 L"), "3,00", "100", "1", "GIDA");
    m_folder->addProduct("ABC-42", QStringLiteral("KÖY YUMURTASI 30'LU"), "1.250,00", "2", "900", "GIDA");
}

void TestListeKomutlari::cleanup()
{
    m_scripted.reset();
    m_folder.reset();
}

QMap<qint64, QStringList> TestListeKomutlari::saklanan() const
{
    QMap<qint64, QStringList> sonuc;
    for (const QStringList &r :
         m_folder->rows(QStringLiteral("SELECT otokod, barkod, uruncinsi, satfiyat, stok FROM URUNLER")))
        sonuc.insert(r.value(0).toLongLong(), r.mid(1));
    return sonuc;
}

void TestListeKomutlari::onlyListedKeysTouched_data()
{
    QTest::addColumn<QString>("komut");
    QTest::addColumn<QString>("degisiklik");
    for (const char *komut : {"sil", "zam", "stok", "dokum", "etiket"}) {
        for (const char *degisiklik : {"ikinci baglanti ekledi", "aktarim ekledi", "baska kasa sildi"})
            QTest::newRow(QByteArray(QByteArray(komut) + ", " + degisiklik).constData())
                << komut << degisiklik;
    }
}

void TestListeKomutlari::onlyListedKeysTouched()
{
    QFETCH(QString, komut);
    QFETCH(QString, degisiklik);
    auto w = std::make_unique<urunler>();
    w->setFirmaAdi(QStringLiteral("GÜNEŞ MARKET"));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QAbstractItemModel *m = w->ListView1->model();
    QCOMPARE(m->rowCount(), 4);
    // The user looks at every row.
    for (int r = 0; r < m->rowCount(); ++r)
        QVERIFY(!m->index(r, 0).data().toString().isEmpty());
    const QMap<qint64, QStringList> listede = saklanan();

    const QString silinen = QStringLiteral("96385074");
    if (degisiklik == QLatin1String("ikinci baglanti ekledi")) {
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
        QCOMPARE(saklanan().size(), 8);
        // The window keeps the list it had.
        QCOMPARE(m->rowCount(), 4);
    } else {
        QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = ?"), {silinen}));
    }
    const QMap<qint64, QStringList> once = saklanan();
    (*m_scripted)->clear();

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
        w->jcbutton5->click();
    } else {
        w->Button10->click();
    }

    // The listed products still there, and their names.
    QSet<qint64> listedeDuran;
    QStringList adlar;
    for (auto it = listede.cbegin(); it != listede.cend(); ++it) {
        if (once.contains(it.key())) {
            listedeDuran.insert(it.key());
            adlar.append(it.value().at(1));
        }
    }
    QCOMPARE(listedeDuran.size(), degisiklik == QLatin1String("baska kasa sildi") ? 3 : 4);
    // A listed product deleted meanwhile is named.
    const bool silindiSoylendi =
        (*m_scripted)
            ->lastBoxText()
            .contains(QStringLiteral("LİSTEDEKİ ŞU ÜRÜNLER BU ARADA BAŞKA BİR YERDEN SİLİNMİŞ, ATLANDI: ") +
                      silinen);
    const bool silinmisAdlanir =
        komut != QLatin1String("stok") && degisiklik == QLatin1String("baska kasa sildi");
    QVERIFY2(silindiSoylendi == silinmisAdlanir,
             qPrintable((*m_scripted)->boxTexts().join(QLatin1Char('|'))));

    const QMap<qint64, QStringList> sonra = saklanan();
    QSet<qint64> yazilan;
    for (auto it = once.cbegin(); it != once.cend(); ++it) {
        if (sonra.value(it.key()) != it.value())
            yazilan.insert(it.key());
    }
    for (qint64 a : sonra.keys())
        QVERIFY(once.contains(a));
    if (komut == QLatin1String("sil")) {
        QCOMPARE(yazilan, listedeDuran);
        for (qint64 a : listedeDuran)
            QVERIFY(!sonra.contains(a));
    } else if (komut == QLatin1String("zam")) {
        QCOMPARE(yazilan, listedeDuran);
        QCOMPARE(sonra.value(listede.firstKey()).at(2), QStringLiteral("13,75"));
    } else if (komut == QLatin1String("stok")) {
        // As its question says: every product, listed or not.
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE stok <> '0'")),
                 QStringLiteral("0"));
        QCOMPARE(sonra.size(), once.size());
    } else {
        QVERIFY(yazilan.isEmpty());
        const rapor::HazirRapor hazir = testrapor::onizlenen(**m_scripted, *m_folder);
        QVERIFY(!hazir.sayfalar.isEmpty());
        // The list prints the name in Memo2, the label in Memo1.
        QStringList basilan = testrapor::memolar(hazir).value(
            komut == QLatin1String("dokum") ? QStringLiteral("Memo2") : QStringLiteral("Memo1"));
        basilan.sort();
        adlar.sort();
        QCOMPARE(basilan, adlar);
        if (komut == QLatin1String("dokum"))
            QCOMPARE(testrapor::memolar(hazir).value(QStringLiteral("Memo47")),
                     QStringList{QStringLiteral("4")});
    }
}

QTEST_MAIN(TestListeKomutlari)
#include "tst_listekomutlari.moc"
