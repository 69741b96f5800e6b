// The chooser's lists without a window: every product's key in the Turkish order of names,
// straight from the name index, a group's or a place's from their own index, read as the chooser
// reads them (whole, once), and what the read leaves on the connection.

#include "chooser/urunsecimi.h"
#include "data/anahtarlistesi.h"
#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The keys of a list as the chooser reads them; no value when they cannot be read.
std::optional<QVector<qint64>> listele(VeriBaglanti &vb, const char *sorgu, const QVariantList &degerler = {})
{
    return AnahtarListesi::oku(vb, QString::fromLatin1(sorgu), degerler);
}

QVector<qint64> grubun(VeriBaglanti &vb, const QString &grup)
{
    return listele(vb, urunsecimi::GrupSorgusu, {grup}).value_or(QVector<qint64>{-1});
}

QVector<qint64> yerin(VeriBaglanti &vb, const QString &yer)
{
    return listele(vb, urunsecimi::YerSorgusu, {yer}).value_or(QVector<qint64>{-1});
}

qint64 onbellek(VeriBaglanti &vb)
{
    vb.KayitDizisiOLUSTUR(QStringLiteral("PRAGMA cache_size"));
    const qint64 deger = vb.hucre(0, 0).toLongLong();
    vb.KayitDizisiKAPAT();
    return deger;
}

} // namespace

class TestUrunSecimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tumAnahtarlar();
    void filtreler_data();
    void filtreler();
    void filtreDizindenOkunur_data();
    void filtreDizindenOkunur();
    void okunamayinca();
};

// Names in the alphabet's order (I before İ, S before Ş, Ç after C), letter case aside; equal
// names by key, whatever the order they were written in; a product without a name first. The
// connection's page cache is as it was after the walk.
void TestUrunSecimi::tumAnahtarlar()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QList<QPair<int, QVariant>> urunler{
        {1, QStringLiteral("ŞEKER")},     {2, QStringLiteral("SABUN")}, {40, QStringLiteral("ÇAY 500 G")},
        {3, QStringLiteral("çay 500 g")}, {5, QStringLiteral("ARMUT")}, {6, QVariant()},
        {7, QStringLiteral("İNCİR")},     {8, QStringLiteral("IŞIK")},  {9, QStringLiteral("CEVİZ")},
        {10, QStringLiteral("ÜZÜM")},     {11, QStringLiteral("UN")},   {12, QStringLiteral("ÇAY 500 G")}};
    for (const auto &[otokod, ad] : urunler)
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO URUNLER (otokod, barkod, uruncinsi) VALUES (?, ?, ?)"),
                        {otokod, QStringLiteral("869%1").arg(otokod), ad}));
    auto vb = tf.connect();
    const qint64 once = onbellek(*vb);
    QCOMPARE(listele(*vb, urunsecimi::TumSorgu),
             (std::optional<QVector<qint64>>{{6, 5, 9, 3, 12, 40, 8, 7, 2, 1, 11, 10}}));
    QCOMPARE(onbellek(*vb), once);
    QVERIFY(!vb->hataVar());
}

void TestUrunSecimi::filtreler_data()
{
    QTest::addColumn<bool>("grup"); // a group, else a place
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QVector<qint64>>("beklenen");
    QTest::newRow("grup") << true << "GIDA" << QVector<qint64>{6, 5, 9, 3, 12, 40, 7, 1};
    QTest::newRow("grup, küçük harfle") << true << "gıda" << QVector<qint64>{6, 5, 9, 3, 12, 40, 7, 1};
    QTest::newRow("grup, kesme işaretli") << true << "KİŞİSEL'BAKIM" << QVector<qint64>{8, 2};
    QTest::newRow("boş grup") << true << "SİGARA" << QVector<qint64>{};
    QTest::newRow("depo") << false << "DEPO" << QVector<qint64>{6, 5, 9, 40, 2};
    QTest::newRow("mağaza") << false << "MAGAZA" << QVector<qint64>{3, 12, 8, 7, 1};
}

// A group's products, or a place's, in the order of the whole list (names in the alphabet's
// order, letter case aside, equal names by key, a product without a name first); the group or
// place matched as the database compares texts. The connection's page cache is as it was.
void TestUrunSecimi::filtreler()
{
    QFETCH(bool, grup);
    QFETCH(QString, deger);
    QFETCH(QVector<qint64>, beklenen);
    TestFolder tf;
    QVERIFY(tf.isValid());
    struct Urun
    {
        int otokod;
        QVariant ad;
        const char *grup;
        const char *yer;
    };
    const QList<Urun> urunler{{1, QStringLiteral("ŞEKER"), "GIDA", "MAGAZA"},
                              {2, QStringLiteral("SABUN"), "KİŞİSEL'BAKIM", "DEPO"},
                              {40, QStringLiteral("ÇAY 500 G"), "GIDA", "DEPO"},
                              {3, QStringLiteral("çay 500 g"), "GIDA", "MAGAZA"},
                              {5, QStringLiteral("ARMUT"), "GIDA", "DEPO"},
                              {6, QVariant(), "GIDA", "DEPO"},
                              {7, QStringLiteral("İNCİR"), "GIDA", "MAGAZA"},
                              {8, QStringLiteral("IŞIK"), "KİŞİSEL'BAKIM", "MAGAZA"},
                              {9, QStringLiteral("CEVİZ"), "gıda", "DEPO"},
                              {10, QStringLiteral("ÜZÜM"), nullptr, nullptr},
                              {11, QStringLiteral("UN"), "TEMİZLİK", "DEPOLAR"},
                              {12, QStringLiteral("ÇAY 500 G"), "GIDA", "MAGAZA"}};
    for (const Urun &u : urunler) {
        QVERIFY(
            tf.exec(QStringLiteral("INSERT INTO URUNLER (otokod, barkod, uruncinsi, grupkodu, depomagaza) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {u.otokod, QStringLiteral("869%1").arg(u.otokod), u.ad,
                     u.grup ? QVariant(QString::fromUtf8(u.grup)) : QVariant(),
                     u.yer ? QVariant(QString::fromUtf8(u.yer)) : QVariant()}));
    }
    auto vb = tf.connect();
    const qint64 once = onbellek(*vb);
    QCOMPARE(grup ? grubun(*vb, deger) : yerin(*vb, deger), beklenen);
    QCOMPARE(onbellek(*vb), once);
    QVERIFY(!vb->hataVar());
}

void TestUrunSecimi::filtreDizindenOkunur_data()
{
    QTest::addColumn<int>("surum"); // the version of the file, 0 for a new one
    QTest::newRow("new file") << 0;
    QTest::newRow("file of version 7 brought up to date") << 7;
}

// The keys of a group and of a place come from an index alone, in its order: on a new file and
// on older ones, brought up to date at the start. After each write below, made in plain SQL as
// another tool would make it, they are the keys the table itself gives, read whole and sorted.
void TestUrunSecimi::filtreDizindenOkunur()
{
    QFETCH(int, surum);
    TestFolder tf;
    QVERIFY(tf.isValid());
    if (surum) {
        // The group had an index of its own.
        QVERIFY(tf.exec(QStringLiteral("DROP INDEX URUNLER_grup_ad")));
        QVERIFY(tf.exec(QStringLiteral("CREATE INDEX URUNLER_grupkodu ON URUNLER (grupkodu)")));
        QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = %1").arg(surum)));
    }
    for (int i = 0; i < 40; ++i) {
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, grupkodu, depomagaza) "
                                       "VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("869%1").arg(i), QStringLiteral("ÜRÜN %1").arg(39 - i, 2),
                         i % 2 ? QStringLiteral("GIDA") : QStringLiteral("İÇECEK"),
                         i % 3 ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO")}));
    }
    if (surum) {
        QString hata;
        QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
        QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
    }
    // The group's index took the place of the one on the group alone.
    QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'URUNLER_grupkodu'")),
             QStringLiteral("0"));
    const struct
    {
        const char *sorgu;
        const char *dizin;
        QString deger;
    } filtreler[] = {{urunsecimi::GrupSorgusu, "URUNLER_grup_ad", QStringLiteral("GIDA")},
                     {urunsecimi::YerSorgusu, "URUNLER_arama", QStringLiteral("DEPO")}};
    for (const auto &f : filtreler) {
        QString plan;
        for (const QStringList &r :
             tf.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(f.sorgu), {f.deger}))
            plan += r.join(QLatin1Char(' ')) + QLatin1Char('\n');
        QVERIFY2(plan.contains(QRegularExpression(QStringLiteral("COVERING INDEX %1\\b").arg(f.dizin))),
                 qPrintable(plan));
        QVERIFY2(!plan.contains(QLatin1String("TEMP B-TREE")), qPrintable(plan));
    }
    const auto tablodan = [&](const char *sutun, const QString &deger) {
        QVector<qint64> anahtarlar;
        for (const QStringList &r :
             tf.rows(QStringLiteral("SELECT otokod FROM URUNLER NOT INDEXED WHERE %1 = ? "
                                    "ORDER BY +uruncinsi, otokod")
                         .arg(QString::fromLatin1(sutun)),
                     {deger}))
            anahtarlar.append(r.value(0).toLongLong());
        return anahtarlar;
    };
    const QStringList yazilar{
        QString(),
        QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, grupkodu, depomagaza) "
                       "VALUES ('8699', 'ÇAY', 'GIDA', 'DEPO')"),
        QStringLiteral("UPDATE URUNLER SET uruncinsi = 'ZEYTİN' WHERE barkod = '8691'"),
        QStringLiteral("UPDATE URUNLER SET uruncinsi = 'ÜRÜN  5' WHERE barkod = '8693'"),
        QStringLiteral("UPDATE URUNLER SET grupkodu = 'GIDA' WHERE barkod = '8694'"),
        QStringLiteral("UPDATE URUNLER SET depomagaza = 'MAGAZA' WHERE barkod = '8690'"),
        QStringLiteral("UPDATE URUNLER SET uruncinsi = NULL WHERE barkod = '8695'"),
        QStringLiteral("DELETE FROM URUNLER WHERE barkod = '8697'")};
    auto vb = tf.connect();
    for (const QString &yazi : yazilar) {
        QVERIFY2(yazi.isEmpty() || tf.exec(yazi), qPrintable(yazi));
        const QVector<qint64> grup = grubun(*vb, QStringLiteral("GIDA"));
        QVERIFY(grup.size() >= 20);
        QCOMPARE(grup, tablodan("grupkodu", QStringLiteral("GIDA")));
        const QVector<qint64> yer = yerin(*vb, QStringLiteral("DEPO"));
        QVERIFY(yer.size() >= 13);
        QCOMPARE(yer, tablodan("depomagaza", QStringLiteral("DEPO")));
    }
}

// A file the keys cannot be read from gives no keys (the chooser then says so in a box); the
// connection's page cache is as it was.
void TestUrunSecimi::okunamayinca()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    platform::ScriptedScope scripted;
    tf.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY"), QStringLiteral("1,00"));
    QVERIFY(tf.exec(QStringLiteral("DROP INDEX URUNLER_uruncinsi")));
    QVERIFY(tf.exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    auto vb = tf.connect();
    const qint64 once = onbellek(*vb);
    QVERIFY(!listele(*vb, urunsecimi::TumSorgu));
    QCOMPARE(onbellek(*vb), once);
}

QTEST_GUILESS_MAIN(TestUrunSecimi)
#include "tst_urunsecimi.moc"
