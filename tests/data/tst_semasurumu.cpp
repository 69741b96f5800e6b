#include "common/settings.h"
#include "common/turkish.h"
#include "data/kurulum.h"
#include "data/semasurumu.h"
#include "data/tarihno.h"
#include "tests/support/kritikstokornekleri.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QHash>
#include <QTest>

#include <utility>

#include <sqlcipher/sqlite3.h>

static void initSchemaResource()
{
    Q_INIT_RESOURCE(schema);
}

namespace {

struct Tablo
{
    QString ad;
    QString sutun;
};

const QVector<Tablo> tarihliTablolar()
{
    return {{QStringLiteral("KAYITLAR"), QStringLiteral("tarih")},
            {QStringLiteral("KAYITDISI"), QStringLiteral("tarih")},
            {QStringLiteral("BEKLET"), QStringLiteral("tarih")},
            {QStringLiteral("ENCOKSORGULANAN"), QStringLiteral("tarih")},
            {QStringLiteral("ODEMELER"), QStringLiteral("islemtarihi")},
            {QStringLiteral("KASA"), QStringLiteral("islemtarihi")},
            {QStringLiteral("MUSTERIDATA"), QStringLiteral("islemtarihi")}};
}

// Moments on both sides of day, month, leap-day and year bounds, the day alone, a time without
// seconds, and cells no date filter may ever match.
const QStringList anlar()
{
    return {QStringLiteral("31.12.2023 23:59:59"),
            QStringLiteral("01.01.2024 00:00:00"),
            QStringLiteral("01.01.2024 23:59:59"),
            QStringLiteral("02.01.2024 00:00:00"),
            QStringLiteral("31.01.2024 23:59:59"),
            QStringLiteral("01.02.2024 00:00:00"),
            QStringLiteral("29.02.2024 23:59:59"),
            QStringLiteral("01.03.2024 00:00:00"),
            QStringLiteral("15.06.2024"),
            QStringLiteral("15.06.2024 12:30"),
            QStringLiteral("31.12.2024 23:59:59"),
            QStringLiteral("01.01.2025 00:00:00"),
            QString(),
            QStringLiteral("bugün")};
}

QString beklenenNo(const QString &metin)
{
    const std::optional<QDateTime> an = parseMoment(metin);
    return an ? QString::number(tarihno::an(*an)) : QString();
}

bool calistir(sqlite3 *db, const QString &sql)
{
    char *mesaj = nullptr;
    const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &mesaj) == SQLITE_OK;
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), mesaj);
    sqlite3_free(mesaj);
    return ok;
}

// data.pvx as the setup made it before the dated tables had their indexed moment, made at `yol`.
bool eskiVeritabaniniKur(const QString &yol)
{
    initSchemaResource();
    QFile sema(QStringLiteral(":/schema/schema.sql"));
    if (!sema.open(QIODevice::ReadOnly))
        return false;
    QString hata;
    sqlite3 *db = kurulum::dosyaAc(yol, settings::databasePassword(), true, &hata);
    if (!db)
        return false;
    bool ok = calistir(db, QString::fromUtf8(sema.readAll()));
    int anNo = 0;
    for (const Tablo &t : tarihliTablolar()) {
        for (const QString &an : anlar()) {
            const QString deger =
                an.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + an + QLatin1Char('\'');
            ok = ok && calistir(db, QStringLiteral("INSERT INTO %1 (%2, id) VALUES (%3, 'A%4')")
                                        .arg(t.ad, t.sutun, deger)
                                        .arg(++anNo)
                                        .replace(QStringLiteral("MUSTERIDATA (islemtarihi, id)"),
                                                 QStringLiteral("MUSTERIDATA (islemtarihi, aciklama)"))
                                        .replace(QStringLiteral("ODEMELER (islemtarihi, id)"),
                                                 QStringLiteral("ODEMELER (islemtarihi, kullanici)"))
                                        .replace(QStringLiteral("KASA (islemtarihi, id)"),
                                                 QStringLiteral("KASA (islemtarihi, aciklama)")));
        }
    }
    ok = ok && calistir(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    sqlite3_close_v2(db);
    return ok;
}

// The old data.pvx in the folder: made once per password in this program (a new keyed file costs
// two key derivations), copied in by every later call.
bool eskiVeritabaniYap(const TestFolder &tf)
{
    static QHash<QString, QByteArray> eskiler;
    const QString yol = tf.file(QStringLiteral("data.pvx"));
    for (const QString &ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(yol + ek);
    const QString sifre = settings::databasePassword();
    QFile dosya(yol);
    if (!eskiler.contains(sifre)) {
        if (!eskiVeritabaniniKur(yol) || !dosya.open(QIODevice::ReadOnly))
            return false;
        eskiler.insert(sifre, dosya.readAll());
        return true;
    }
    const QByteArray &eski = eskiler[sifre];
    return dosya.open(QIODevice::WriteOnly) && dosya.write(eski) == eski.size();
}

} // namespace

class TestSemaSurumu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpersGiveTheNumber();
    void newDatabaseIsCurrent();
    void oldDatabaseIsUpgradedAtStart();
    void rangesMatchDatevalue_data();
    void rangesMatchDatevalue();
    void triggersFollowWrites();
    void productLogWritesOneEntryPerChange();
    void criticalStockIndexFollowsStock();
    void failedStepLeavesTheFileAsItWas();
    void stepsRunAgainOnWhatIsThere_data();
    void stepsRunAgainOnWhatIsThere();
    void newerFileIsRefused();
    void balanceNumbersReadAgainExactly();
};

void TestSemaSurumu::helpersGiveTheNumber()
{
    QCOMPARE(tarihno::gunBasi(QDate(2024, 2, 29)), Q_INT64_C(20240229000000));
    QCOMPARE(tarihno::gunSonu(QDate(2024, 2, 29)), Q_INT64_C(20240229235959));
    QCOMPARE(tarihno::an(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))), Q_INT64_C(20231231235959));
    QCOMPARE(tarihno::an(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0))), Q_INT64_C(20240101000000));
}

void TestSemaSurumu::newDatabaseIsCurrent()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
    QVERIFY(semasurumu::guncelSurum() >= 1);
    for (const Tablo &t : tarihliTablolar()) {
        QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name=?"),
                          {QVariant(t.ad + QStringLiteral("_tarihno"))}),
                 QStringLiteral("1"));
    }
    // Running the steps again on a current file changes nothing.
    QString hata;
    QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
}

void TestSemaSurumu::oldDatabaseIsUpgradedAtStart()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(eskiVeritabaniYap(tf));
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("0"));
    QHash<QString, QVector<QStringList>> once;
    for (const Tablo &t : tarihliTablolar())
        once.insert(t.ad, tf.rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t.ad)));
    const QVector<QStringList> kullanicilarOnce = tf.rows(QStringLiteral("SELECT * FROM KULLANICILAR"));

    QString hata;
    QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));

    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
    QCOMPARE(tf.rows(QStringLiteral("SELECT * FROM KULLANICILAR")), kullanicilarOnce);
    for (const Tablo &t : tarihliTablolar()) {
        const QVector<QStringList> sonra =
            tf.rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t.ad));
        QCOMPARE(sonra.size(), anlar().size());
        for (int i = 0; i < sonra.size(); ++i) {
            // Every stored column as it was, then the moment's number (later steps may add
            // columns after it).
            const int n = int(once.value(t.ad)[i].size());
            QCOMPARE(sonra[i].mid(0, n), once.value(t.ad)[i]);
            QCOMPARE(sonra[i].value(n), beklenenNo(anlar()[i]));
        }
    }
}

void TestSemaSurumu::rangesMatchDatevalue_data()
{
    QTest::addColumn<bool>("eski");
    QTest::addColumn<QDate>("bas");
    QTest::addColumn<QDate>("son");
    QTest::addColumn<int>("satir");
    const struct
    {
        const char *ad;
        QDate bas, son;
        int satir;
    } araliklar[] = {
        {"last day of a year", QDate(2023, 12, 31), QDate(2023, 12, 31), 1},
        {"first day of a year", QDate(2024, 1, 1), QDate(2024, 1, 1), 2},
        {"two days over the year bound", QDate(2023, 12, 31), QDate(2024, 1, 1), 3},
        {"January", QDate(2024, 1, 1), QDate(2024, 1, 31), 4},
        {"February of a leap year", QDate(2024, 2, 1), QDate(2024, 2, 29), 2},
        {"the day alone and the time without seconds", QDate(2024, 6, 15), QDate(2024, 6, 15), 2},
        {"a year", QDate(2024, 1, 1), QDate(2024, 12, 31), 10},
        {"a day without rows", QDate(2024, 3, 2), QDate(2024, 3, 2), 0},
        {"reversed bounds", QDate(2024, 1, 31), QDate(2024, 1, 1), 0},
    };
    for (bool eski : {false, true}) {
        for (const auto &a : araliklar) {
            QTest::addRow("%s, %s", eski ? "upgraded" : "new", a.ad) << eski << a.bas << a.son << a.satir;
        }
    }
}

void TestSemaSurumu::rangesMatchDatevalue()
{
    QFETCH(bool, eski);
    QFETCH(QDate, bas);
    QFETCH(QDate, son);
    QFETCH(int, satir);
    TestFolder tf;
    QVERIFY(tf.isValid());
    if (eski) {
        QVERIFY(eskiVeritabaniYap(tf));
        QString hata;
        QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    } else {
        for (const Tablo &t : tarihliTablolar()) {
            for (const QString &an : anlar())
                QVERIFY(tf.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t.ad, t.sutun),
                                {an.isNull() ? QVariant() : QVariant(an)}));
        }
    }
    for (const Tablo &t : tarihliTablolar()) {
        const QVector<QStringList> eskiYol = tf.rows(
            QStringLiteral("SELECT rowid FROM %1 WHERE datevalue(%2) BETWEEN datevalue(?) AND datevalue(?) "
                           "ORDER BY rowid")
                .arg(t.ad, t.sutun),
            {bas, son});
        const QString yeni =
            QStringLiteral("SELECT rowid FROM %1 WHERE tarihno BETWEEN ? AND ? ORDER BY rowid").arg(t.ad);
        const QVector<QStringList> yeniYol = tf.rows(yeni, {tarihno::gunBasi(bas), tarihno::gunSonu(son)});
        QCOMPARE(yeniYol, eskiYol);
        QCOMPARE(yeniYol.size(), satir);
        // The range is read through an index that leads with the moment, not by a walk over the table.
        const QVector<QStringList> plan = tf.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + yeni,
                                                  {tarihno::gunBasi(bas), tarihno::gunSonu(son)});
        QVERIFY(!plan.isEmpty());
        QVERIFY2(plan.first().last().startsWith(QStringLiteral("SEARCH TABLE ") + t.ad +
                                                QStringLiteral(" USING ")) &&
                     plan.first().last().contains(QLatin1String("INDEX ") + t.ad + QLatin1Char('_')) &&
                     plan.first().last().endsWith(QLatin1String("(tarihno>? AND tarihno<?)")),
                 qPrintable(plan.first().last()));
    }
}

void TestSemaSurumu::triggersFollowWrites()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(
        tf.exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, tarih) VALUES ('1', '05.03.2024 08:07:06')")));
    QCOMPARE(tf.value(QStringLiteral("SELECT tarihno FROM KAYITLAR WHERE barkod='1'")),
             QStringLiteral("20240305080706"));
    QVERIFY(tf.exec(QStringLiteral("UPDATE KAYITLAR SET tarih = '06.03.2024' WHERE barkod='1'")));
    QCOMPARE(tf.value(QStringLiteral("SELECT tarihno FROM KAYITLAR WHERE barkod='1'")),
             QStringLiteral("20240306000000"));
    // A write to another column leaves the moment as it is.
    QVERIFY(tf.exec(QStringLiteral("UPDATE KAYITLAR SET miktar = '2' WHERE barkod='1'")));
    QCOMPARE(tf.value(QStringLiteral("SELECT tarihno FROM KAYITLAR WHERE barkod='1'")),
             QStringLiteral("20240306000000"));
    QVERIFY(tf.exec(QStringLiteral("UPDATE KAYITLAR SET tarih = NULL WHERE barkod='1'")));
    QCOMPARE(tf.value(QStringLiteral("SELECT ifnull(tarihno, 'yok') FROM KAYITLAR WHERE barkod='1'")),
             QStringLiteral("yok"));
    // ENCOKSORGULANAN has no key column of its own: the row id finds the row.
    QVERIFY(
        tf.exec(QStringLiteral("INSERT INTO ENCOKSORGULANAN (barkod, tarih) VALUES ('2', '01.01.2024')")));
    QVERIFY(
        tf.exec(QStringLiteral("INSERT INTO ENCOKSORGULANAN (barkod, tarih) VALUES ('3', '02.01.2024')")));
    QCOMPARE(tf.rows(QStringLiteral("SELECT barkod, tarihno FROM ENCOKSORGULANAN ORDER BY rowid")),
             (QVector<QStringList>{{QStringLiteral("2"), QStringLiteral("20240101000000")},
                                   {QStringLiteral("3"), QStringLiteral("20240102000000")}}));
}

// The log of written products (read by the till's search list): one entry per product, its
// latest change. A change under the same key writes that one entry once (the counter moves by
// one, not two: a bulk price change writes half the log rows), a change of the key logs both
// keys, a change of the stock alone nothing.
void TestSemaSurumu::productLogWritesOneEntryPerChange()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(tf.exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) VALUES "
                                   "('1', 'ÇAY', '10,00', '5'), ('2', 'ŞEKER', '20,00', '5')")));
    const auto sayac = [&] {
        return tf.value(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'URUNDEGISIKLIK'"))
            .toInt();
    };
    const auto kayitlar = [&] {
        return tf.rows(QStringLiteral("SELECT otokod FROM URUNDEGISIKLIK ORDER BY no"));
    };
    const int once = sayac();
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET satfiyat = '11,00' WHERE barkod = '1'")));
    QCOMPARE(sayac(), once + 1);
    QCOMPARE(kayitlar(), (QVector<QStringList>{{QStringLiteral("2")}, {QStringLiteral("1")}}));
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET stok = '4'")));
    QCOMPARE(sayac(), once + 1);
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET otokod = 7 WHERE barkod = '2'")));
    QCOMPARE(kayitlar(),
             (QVector<QStringList>{{QStringLiteral("1")}, {QStringLiteral("2")}, {QStringLiteral("7")}}));
    // A bulk change, in one transaction, logs one entry without a key for all it changed; its mark
    // is gone after it, and the next change of one product is logged again. A second bulk change
    // leaves one such entry, the latest.
    const auto topluDegisim = [&](const QString &sql) {
        auto vb = tf.connect();
        VeriIslemi islem(*vb);
        bool ok = islem.basladi() && vb->SQL_KOMUT_ISLE(QString::fromLatin1(semasurumu::TopluYazimBasi)) &&
                  vb->SQL_KOMUT_ISLE(sql);
        for (const char *son : semasurumu::TopluYazimSonu)
            ok = ok && vb->SQL_KOMUT_ISLE(QString::fromLatin1(son));
        return ok && islem.commit();
    };
    const int toplamdanOnce = sayac();
    QVERIFY(topluDegisim(QStringLiteral("UPDATE URUNLER SET satfiyat = '1,00'")));
    QCOMPARE(sayac(), toplamdanOnce + 1);
    QCOMPARE(kayitlar(),
             (QVector<QStringList>{
                 {QStringLiteral("1")}, {QStringLiteral("2")}, {QStringLiteral("7")}, {QString()}}));
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET uruncinsi = 'ÇAY YEŞİL' WHERE barkod = '1'")));
    QVERIFY(topluDegisim(QStringLiteral("UPDATE URUNLER SET satfiyat = '2,00'")));
    QCOMPARE(kayitlar(),
             (QVector<QStringList>{
                 {QStringLiteral("2")}, {QStringLiteral("7")}, {QStringLiteral("1")}, {QString()}}));
    QCOMPARE(tf.value(QStringLiteral("SELECT max(no) FROM URUNDEGISIKLIK WHERE otokod IS NULL")).toInt(),
             sayac());
}

void TestSemaSurumu::criticalStockIndexFollowsStock()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(kritikStokOrnekleriniYaz(tf, QStringLiteral("Ü")));
    const QString sayim = QStringLiteral("SELECT count(*) FROM URUNLER WHERE cdbl(stok) < cdbl(kritikstok)");
    const QString tamTarama =
        QStringLiteral("SELECT count(*) FROM URUNLER NOT INDEXED WHERE cdbl(stok) < cdbl(kritikstok)");
    // The till's own statement is answered from the index, and counts what a full read counts.
    QVERIFY(tf.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sayim)
                .value(0)
                .join(QLatin1Char(' '))
                .contains(QLatin1String("URUNLER_kritik")));
    QCOMPARE(tf.value(sayim), QString::number(KritikStokAltindakiOrnekler));
    QCOMPARE(tf.value(tamTarama), QString::number(KritikStokAltindakiOrnekler));
    // A sale lowers a stock, a delivery raises one: the index follows.
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET stok = '4' WHERE stok = '5'")));
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET stok = '7' WHERE stok = '3'")));
    QCOMPARE(tf.value(sayim), tf.value(tamTarama));
    QCOMPARE(tf.value(sayim), QString::number(KritikStokAltindakiOrnekler));
    // The step runs again on a file that has it already.
    QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = %1").arg(semasurumu::guncelSurum() - 1)));
    QString hata;
    QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
    QCOMPARE(tf.value(sayim), QString::number(KritikStokAltindakiOrnekler));
}

void TestSemaSurumu::failedStepLeavesTheFileAsItWas()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(eskiVeritabaniYap(tf));
    // A table the step needs is missing: the step fails halfway and nothing of it stays.
    QVERIFY(tf.exec(QStringLiteral("DROP TABLE MUSTERIDATA")));
    QString hata;
    QVERIFY(!semasurumu::programVeritabaniniGuncelle(&hata));
    QVERIFY(hata.contains(QStringLiteral("MUSTERIDATA")));
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("0"));
    QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE '%tarihno%'")),
             QStringLiteral("0"));
    QCOMPARE(tf.rows(QStringLiteral("SELECT * FROM KAYITLAR LIMIT 1")).first().size(), 14);
}

void TestSemaSurumu::stepsRunAgainOnWhatIsThere_data()
{
    QTest::addColumn<bool>("eski");
    QTest::addColumn<int>("surum");
    for (bool eski : {false, true}) {
        for (int s = 0; s < semasurumu::guncelSurum(); ++s)
            QTest::addRow("%s file, version set back to %d", eski ? "upgraded" : "new", s) << eski << s;
    }
}

void TestSemaSurumu::stepsRunAgainOnWhatIsThere()
{
    // A file whose version number was lost (a copy that did not carry it) or set back holds
    // what the steps make already: each step finds it, runs again without an error and leaves
    // the file as a current one, mending what is out of step.
    QFETCH(bool, eski);
    QFETCH(int, surum);
    TestFolder tf;
    QVERIFY(tf.isValid());
    QString hata;
    if (eski) {
        QVERIFY(eskiVeritabaniYap(tf));
        QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    } else {
        for (const Tablo &t : tarihliTablolar())
            QVERIFY(tf.exec(
                QStringLiteral("INSERT INTO %1 (%2) VALUES ('05.03.2024 08:07:06')").arg(t.ad, t.sutun)));
        QVERIFY(tf.exec(QStringLiteral(
            "INSERT INTO MUSTERIDATA (islemtipi, tutar) VALUES ('SATIS ISLEMI', '1.234,50')")));
    }
    const QString sema =
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    const QVector<QStringList> semaOnce = tf.rows(sema);
    QHash<QString, QVector<QStringList>> once;
    for (const Tablo &t : tarihliTablolar())
        once.insert(t.ad, tf.rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t.ad)));

    const QString kritik = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'URUNLER_kritik'");
    const QVariant kritikOnce = tf.value(kritik);
    QVERIFY(kritikOnce.toString().contains(QLatin1String("WHERE")));

    // Out of step while the version was lost: an index of the earlier form, and stored numbers
    // that a tool wrote around the triggers.
    QVERIFY(tf.exec(QStringLiteral("DROP INDEX KAYITLAR_kasa_adi")));
    QVERIFY(tf.exec(QStringLiteral("CREATE INDEX KAYITLAR_kasa_adi ON KAYITLAR (kasa_adi)")));
    QVERIFY(tf.exec(QStringLiteral("DROP INDEX URUNLER_kritik")));
    QVERIFY(tf.exec(QStringLiteral("CREATE INDEX URUNLER_kritik ON URUNLER (uruncinsi)")));
    QVERIFY(tf.exec(QStringLiteral("UPDATE KAYITLAR SET tarihno = NULL")));
    QVERIFY(tf.exec(QStringLiteral("UPDATE MUSTERIDATA SET bakiyeno = 7")));
    QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = %1").arg(surum)));

    QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
    // The steps that ran again mended what they keep: the moments' numbers (step 1), the
    // balance's numbers (step 3), the register's indexes (step 4) and the critical-stock index
    // (step 5).
    if (surum == 0) {
        for (const Tablo &t : tarihliTablolar())
            QCOMPARE(tf.rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t.ad)), once.value(t.ad));
    }
    if (surum <= 2)
        QCOMPARE(tf.rows(QStringLiteral("SELECT * FROM MUSTERIDATA ORDER BY rowid")),
                 once.value("MUSTERIDATA"));
    if (surum <= 3)
        QCOMPARE(tf.rows(sema), semaOnce);
    if (surum <= 4)
        QCOMPARE(tf.value(kritik), kritikOnce);
    // And once more, at the current version, nothing changes.
    const QVector<QStringList> semaSonra = tf.rows(sema);
    QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    QCOMPARE(tf.rows(sema), semaSonra);
}

void TestSemaSurumu::newerFileIsRefused()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = %1").arg(semasurumu::guncelSurum() + 1)));
    QString hata;
    QVERIFY(!semasurumu::programVeritabaniniGuncelle(&hata));
    QVERIFY(hata.contains(QString::number(semasurumu::guncelSurum() + 1)));
}

void TestSemaSurumu::balanceNumbersReadAgainExactly()
{
    // A file of version 9 kept each movement's share of its customer's balance through a binary
    // floating-point number: past 2^53 ten-thousandths it is off, and a text that is no amount
    // counted 0. The step reads every row again, and its triggers read new rows exactly.
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString eski = QStringLiteral(
        "UPDATE MUSTERIDATA SET bakiyeno = (CASE WHEN NEW.islemtipi COLLATE BINARY IN ('SATIS ISLEMI', "
        "'BORC EKLE') THEN 1 WHEN NEW.islemtipi COLLATE BINARY IN ('ALIS ISLEMI', 'TAHSILAT AL') THEN -1 "
        "ELSE 0 "
        "END) * CAST(round(CAST(replace(replace(trim(NEW.tutar), '.', ''), ',', '.') AS REAL) * 10000) AS "
        "INTEGER) WHERE rowid = NEW.rowid;");
    QVERIFY(tf.exec(QStringLiteral("DROP TRIGGER MUSTERIDATA_bakiyeno_ekle")));
    QVERIFY(tf.exec(QStringLiteral("DROP TRIGGER MUSTERIDATA_bakiyeno_degis")));
    QVERIFY(tf.exec(
        QStringLiteral("CREATE TRIGGER MUSTERIDATA_bakiyeno_ekle AFTER INSERT ON MUSTERIDATA BEGIN %1 END")
            .arg(eski)));
    QVERIFY(tf.exec(
        QStringLiteral("CREATE TRIGGER MUSTERIDATA_bakiyeno_degis AFTER UPDATE OF islemtipi, tutar ON "
                       "MUSTERIDATA BEGIN %1 END")
            .arg(eski)));
    for (const auto &[tip, tutar] : {std::pair{"SATIS ISLEMI", "123.456.789.012.345,67"},
                                     {"TAHSILAT AL", "on lira"},
                                     {"BORC EKLE", "1.234,5"},
                                     {"BASKA", "99"}})
        QVERIFY(tf.exec(
            QStringLiteral("INSERT INTO MUSTERIDATA (islemtipi, tutar, cariotokod) VALUES (?, ?, '1')"),
            {QString::fromUtf8(tip), QString::fromUtf8(tutar)}));
    const QString sayilar =
        QStringLiteral("SELECT ifnull(bakiyeno, 'NULL') FROM MUSTERIDATA ORDER BY otokod");
    QCOMPARE(tf.rows(sayilar), (QVector<QStringList>{{"1234567890123456768"}, {"0"}, {"12345000"}, {"0"}}));
    QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = 9")));

    QString hata;
    QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    QCOMPARE(tf.value(QStringLiteral("PRAGMA user_version")).toInt(), semasurumu::guncelSurum());
    QCOMPARE(tf.rows(sayilar),
             (QVector<QStringList>{{"1234567890123456700"}, {"NULL"}, {"12345000"}, {"0"}}));
    QVERIFY(tf.exec(QStringLiteral("INSERT INTO MUSTERIDATA (islemtipi, tutar, cariotokod) VALUES "
                                   "('ALIS ISLEMI', '300.000.000.000.000,01', '1')")));
    QVERIFY(tf.exec(QStringLiteral("UPDATE MUSTERIDATA SET tutar = '1.234,56' WHERE tutar = '1.234,5'")));
    QCOMPARE(tf.rows(sayilar),
             (QVector<QStringList>{
                 {"1234567890123456700"}, {"NULL"}, {"12345600"}, {"0"}, {"-3000000000000000100"}}));
    // The sum of a customer whose amount is no number cannot be had; without it, it is exact.
    QCOMPARE(tf.value(QStringLiteral("SELECT ifnull(tutarno_toplami(bakiyeno), 'NULL') FROM MUSTERIDATA")),
             QStringLiteral("NULL"));
    QCOMPARE(tf.value(QStringLiteral(
                 "SELECT tutarno_toplami(bakiyeno) FROM MUSTERIDATA WHERE bakiyeno IS NOT NULL")),
             QStringLiteral("-1765432109864197800"));
}

QTEST_GUILESS_MAIN(TestSemaSurumu)
#include "tst_semasurumu.moc"
