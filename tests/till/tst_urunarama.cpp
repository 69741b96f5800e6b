// The till's quick-search rows without a window: the search over barcode, name and place in
// Turkish letter case, the place filter, the database's own LIKE search, and refreshes: a write
// elsewhere is picked up, and a refresh that cannot read keeps the rows it had.

#include "data/veribaglanti.h"
#include "tests/support/penceretesti.h"
#include "till/urunarama.h"

#include <QTest>

class TestUrunArama : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void arama_data();
    void arama();
    void likeIleArama_data();
    void likeIleArama();
    void tazeleme();

private:
    QStringList barkodlar(const QVector<int> &satirlar) const
    {
        QStringList b;
        for (int i : satirlar)
            b.append(m_liste->urun(i).barkod);
        return b;
    }

    std::unique_ptr<UrunAramaListesi> m_liste;
};

void TestUrunArama::init()
{
    VeritabaniTesti::init();
    if (QTest::currentTestFailed())
        return;
    const auto urun = [this](const char *barkod, const char *ad, const char *yer) {
        m_folder->addProduct(QString::fromUtf8(barkod), QString::fromUtf8(ad), QStringLiteral("5"),
                             QStringLiteral("10"), QStringLiteral("1,00"), QStringLiteral("GENEL"),
                             QStringLiteral("0"), QString::fromUtf8(yer));
    };
    urun("8690011", "İNCİR KURUSU", "MAGAZA");
    urun("8690028", "ISPANAK", "DEPO");
    urun("8690035", "ÇAY 500 G", "MAGAZA");
    urun("8690042", "ŞEKER %10 İNDİRİMLİ", "DEPO");
    urun("8690059", "IRMIK", "Depo");
    m_liste = std::make_unique<UrunAramaListesi>();
    QVERIFY(m_liste->tazele(*m_vb));
}

void TestUrunArama::arama_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("bulunan"); // barcodes, in Turkish name order
    const QStringList hepsi{"8690035", "8690059", "8690028", "8690011", "8690042"};
    QTest::newRow("every product") << "" << hepsi;
    QTest::newRow("i is İ") << "incir" << QStringList{"8690011"};
    QTest::newRow("ı is I") << "ıspanak" << QStringList{"8690028"};
    // The dotted and the dotless letter are two letters: I finds no İ, İ no I.
    QTest::newRow("dotless letter") << "ı" << QStringList{"8690059", "8690028"};
    QTest::newRow("dotted letter") << "İ" << QStringList{"8690011", "8690042"};
    QTest::newRow("by the place, in any case") << "depo" << QStringList{"8690059", "8690028", "8690042"};
    QTest::newRow("part of the barcode") << "9004" << QStringList{"8690042"};
    QTest::newRow("a percent sign is a character") << "%10" << QStringList{"8690042"};
    QTest::newRow("nothing") << "zeytin" << QStringList{};
}

void TestUrunArama::arama()
{
    QFETCH(QString, metin);
    QFETCH(QStringList, bulunan);
    QCOMPARE(barkodlar(m_liste->ara(metin)), bulunan);
}

void TestUrunArama::likeIleArama_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("bulunan");
    // The database's own LIKE, its wildcards kept.
    QTest::newRow("a name") << "çay" << QStringList{"8690035"};
    QTest::newRow("a wildcard") << "I_MIK" << QStringList{"8690059"};
    QTest::newRow("a place") << "MAGAZA" << QStringList{"8690035", "8690011"};
}

void TestUrunArama::likeIleArama()
{
    QFETCH(QString, metin);
    QFETCH(QStringList, bulunan);
    QStringList b;
    for (const UrunAramaListesi::Urun &u : UrunAramaListesi::likeIleAra(*m_vb, metin))
        b.append(u.barkod);
    QCOMPARE(b, bulunan);
}

void TestUrunArama::tazeleme()
{
    // The place filter matches the place word in any case.
    QCOMPARE(barkodlar(m_liste->yerdekiler(QStringLiteral("DEPO"))),
             (QStringList{"8690059", "8690028", "8690042"}));
    // Another till adds, renames and deletes: the next refresh reads those products only.
    QVERIFY(
        m_folder->exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, depomagaza) VALUES "
                                      "('8690066', 'ARMUT', '9', 'MAGAZA')")));
    QVERIFY(
        m_folder->exec(QStringLiteral("UPDATE URUNLER SET uruncinsi = 'ZEYTİN' WHERE barkod = '8690035'")));
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = '8690028'")));
    QVERIFY(m_liste->tazele(*m_vb));
    QCOMPARE(m_liste->tamOkumaSayisi(), 1);
    QCOMPARE(barkodlar(m_liste->ara(QString())),
             (QStringList{"8690066", "8690059", "8690011", "8690042", "8690035"}));
    // The products cannot be read: the refresh says so and the rows stay as they were.
    QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    QVERIFY(m_folder->exec(QStringLiteral("INSERT INTO URUNDEGISIKLIK (otokod) VALUES (1)")));
    QVERIFY(!m_liste->tazele(*m_vb));
    QCOMPARE(m_liste->sayi(), 5);
    QCOMPARE(m_liste->urun(0).barkod, QStringLiteral("8690066"));
}

QTEST_GUILESS_MAIN(TestUrunArama)
#include "tst_urunarama.moc"
