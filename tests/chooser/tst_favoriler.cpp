// The till's favourite slots without a window: a slot written as its row holds it, read back by
// the till, slots outside a set refused, and the reset of the three sets all or nothing.

#include "chooser/favoriler.h"
#include "data/veribaglanti.h"
#include "tests/support/penceretesti.h"

#include <QTest>

// Each test writes through the connection m_vb, as the till does, and checks the stored rows with
// plain SQL through m_folder on the same database.
class TestFavoriler : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void slotYazilir_data();
    void slotYazilir();
    void hepsiBirdenSifirlanir();
};

// Slots are numbered from 1. The second grid accepts 30 and refuses 31; the picture set accepts 18
// and refuses 19; slot 0 is refused in any set.
void TestFavoriler::slotYazilir_data()
{
    QTest::addColumn<int>("grup");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("yazilir");
    QTest::newRow("first grid, first slot") << int(FavoriGrubu::Birinci) << 1 << true;
    QTest::newRow("second grid, last slot") << int(FavoriGrubu::Ikinci) << 30 << true;
    QTest::newRow("pictures, last slot") << int(FavoriGrubu::Resimli) << 18 << true;
    QTest::newRow("pictures, past the last") << int(FavoriGrubu::Resimli) << 19 << false;
    QTest::newRow("slot 0") << int(FavoriGrubu::Birinci) << 0 << false;
    QTest::newRow("past the grid") << int(FavoriGrubu::Ikinci) << 31 << false;
}

void TestFavoriler::slotYazilir()
{
    QFETCH(int, grup);
    QFETCH(int, n);
    QFETCH(bool, yazilir);
    const auto g = FavoriGrubu(grup);
    const QString tablo = favori::tablo(g);
    // Snapshot of the table's first row joined with '|', so a refused write can be shown to change
    // nothing. A table with no rows gives an empty string.
    const QString onceki = m_folder->rows(QStringLiteral("SELECT * FROM ") + tablo).value(0).join(u'|');
    QCOMPARE(favori::yaz(*m_vb, g, n, QStringLiteral("ÇAY 500 G"), QStringLiteral("8690011")), yazilir);
    if (!yazilir) {
        QCOMPARE(m_folder->rows(QStringLiteral("SELECT * FROM ") + tablo).value(0).join(u'|'), onceki);
        // A refused slot number reads back as an empty barcode, not as an error.
        QCOMPARE(favori::barkodOku(*m_vb, g, n), QString());
        return;
    }
    // The name and the barcode in the slot's two columns; every other slot as it was, empty.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT hizliurun%1, hizliurunkodu%1 FROM %2").arg(n).arg(tablo)),
             QVector<QStringList>({{"ÇAY 500 G", "8690011"}}));
    QCOMPARE(favori::barkodOku(*m_vb, g, n), QStringLiteral("8690011"));
    // The slot list is indexed from 0, so slot n sits at index n-1. For example, slot 30 of the
    // second grid is entry 29 of 30, and every other entry must hold the empty-slot name and code.
    const std::optional<QVector<favori::Slot>> slotlar = favori::slotlar(*m_vb, g);
    QVERIFY(slotlar.has_value());
    QCOMPARE(slotlar->size(), favori::slotSayisi(g));
    for (int i = 0; i < slotlar->size(); ++i) {
        const bool bu = i == n - 1;
        QCOMPARE(slotlar->at(i).ad, bu ? QStringLiteral("ÇAY 500 G") : favori::bosAd);
        QCOMPARE(slotlar->at(i).barkod, bu ? QStringLiteral("8690011") : favori::bosKod);
    }
}

void TestFavoriler::hepsiBirdenSifirlanir()
{
    QVERIFY(favori::yaz(*m_vb, FavoriGrubu::Birinci, 5, QStringLiteral("ÇAY"), QStringLiteral("8690011")));
    QVERIFY(favori::yaz(*m_vb, FavoriGrubu::Resimli, 2, QStringLiteral("SU"), QStringLiteral("8690028")));
    // The third table refuses its write: the first two keep their products.
    QVERIFY(m_folder->exec(QStringLiteral(
        "CREATE TRIGGER dur BEFORE UPDATE ON RESFAVORILER BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")));
    // A failed reset reports false. The checks below show that the write to the first table was
    // not kept either.
    QVERIFY(!favori::hepsiniSifirla(*m_vb));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT hizliurunkodu5 FROM FAVORILER")),
             QStringLiteral("8690011"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT hizliurunkodu2 FROM RESFAVORILER")),
             QStringLiteral("8690028"));
    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER dur")));
    QVERIFY(favori::hepsiniSifirla(*m_vb));
    // Builds one WHERE clause that ANDs every slot's condition, 18 for the picture set. The count
    // is 1 only if the table's single row has every slot set to 'ÜRÜN YOK' and '-'.
    for (const FavoriGrubu g : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci, FavoriGrubu::Resimli}) {
        QStringList kosullar;
        for (int n = 1; n <= favori::slotSayisi(g); ++n)
            kosullar.append(QStringLiteral("hizliurun%1 = 'ÜRÜN YOK' AND hizliurunkodu%1 = '-'").arg(n));
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                                     .arg(favori::tablo(g), kosullar.join(QStringLiteral(" AND ")))),
                 QStringLiteral("1"));
    }
}

QTEST_GUILESS_MAIN(TestFavoriler)
#include "tst_favoriler.moc"
