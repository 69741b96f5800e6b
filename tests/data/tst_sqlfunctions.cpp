// The stored numbers read by every SQL function as the program reads them, and a price changed by
// a rate or an amount.
//
// The Turkish LIKE and the TURKCE collation read the stored UTF-8 directly. They must find and
// order exactly what the plain matcher and comparison on SQLite's UTF-16 form of each text give:
// both run side by side over the same generated rows (Turkish letters of both cases, wildcards,
// escapes, characters outside the BMP and malformed byte sequences).

#include "common/turkish.h"
#include "data/sqlfunctions.h"

#include <QRandomGenerator>
#include <QTest>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The reference: LIKE matched unit by unit on the UTF-16 text, each unit compared with
// turkceKarsilastir.
bool referansEslesme(QStringView pattern, QStringView text, QChar escape)
{
    const qsizetype np = pattern.size();
    const qsizetype nt = text.size();
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < nt) {
        if (p < np) {
            QChar pc = pattern[p];
            if (pc == QLatin1Char('%')) {
                starP = p++;
                starT = t;
                continue;
            }
            bool literal = false;
            if (!escape.isNull() && pc == escape && p + 1 < np) {
                pc = pattern[p + 1];
                literal = true;
            }
            if ((!literal && pc == QLatin1Char('_')) ||
                turkceKarsilastir(QStringView(&pc, 1), text.mid(t, 1)) == 0) {
                p += literal ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < np && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == np;
}

QString metin16(sqlite3_value *v)
{
    const void *z = sqlite3_value_text16(v);
    return z ? QString::fromUtf16(static_cast<const char16_t *>(z), sqlite3_value_bytes16(v) / 2) : QString();
}

void referansLike(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = metin16(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    sqlite3_result_int(context, referansEslesme(metin16(argv[0]), metin16(argv[1]), escape) ? 1 : 0);
}

// A connection with the program's functions, or one with the reference LIKE and the collation
// on the UTF-16 form only (SQLite converts every text before comparing).
sqlite3 *ac(bool referans)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        return nullptr;
    if (!referans) {
        sqlfunctions::registerAll(db);
        return db;
    }
    sqlite3_create_collation_v2(
        db, "TURKCE", SQLITE_UTF16_ALIGNED, nullptr,
        [](void *, int la, const void *a, int lb, const void *b) {
            return sqlfunctions::compareTurkish(static_cast<const char16_t *>(a), la / 2,
                                                static_cast<const char16_t *>(b), lb / 2);
        },
        nullptr);
    sqlite3_create_function(db, "like", 2, SQLITE_UTF8, nullptr, referansLike, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, SQLITE_UTF8, nullptr, referansLike, nullptr, nullptr);
    return db;
}

bool calistir(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Every text stored as its bytes, taken as text whatever they hold.
bool doldur(sqlite3 *db, const std::vector<QByteArray> &metinler)
{
    if (!calistir(db, "CREATE TABLE T (id INTEGER PRIMARY KEY, t TEXT COLLATE TURKCE)") ||
        !calistir(db, "BEGIN"))
        return false;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO T (t) VALUES (CAST(?1 AS TEXT))", -1, &st, nullptr) != SQLITE_OK)
        return false;
    bool ok = true;
    for (const QByteArray &m : metinler) {
        sqlite3_bind_blob(st, 1, m.constData(), int(m.size()), SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return ok && calistir(db, "COMMIT");
}

// The keys a query gives, in its order, with the pattern (and escape) bound as text; -1 on an error.
std::vector<qint64> anahtarlar(sqlite3 *db, const char *sql, const QByteArray &desen, const QByteArray &kacis)
{
    std::vector<qint64> sonuc;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return {-1};
    if (sqlite3_bind_parameter_count(st) >= 1)
        sqlite3_bind_text(st, 1, desen.constData(), int(desen.size()), SQLITE_TRANSIENT);
    if (sqlite3_bind_parameter_count(st) >= 2)
        sqlite3_bind_text(st, 2, kacis.constData(), int(kacis.size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        sonuc.push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        sonuc.push_back(-1);
    return sonuc;
}

QByteArray rastgele(QRandomGenerator &r, const std::vector<QByteArray> &parcalar, int enCok)
{
    QByteArray m;
    const int n = int(r.bounded(enCok + 1));
    for (int i = 0; i < n; ++i)
        m += parcalar[r.bounded(int(parcalar.size()))];
    return m;
}

} // namespace

class TestSqlFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsUtf16Form_data();
    void sameAsUtf16Form();
    void storedNumbersReadAlike_data();
    void storedNumbersReadAlike();
    void priceChange_data();
    void priceChange();
};

void TestSqlFunctions::sameAsUtf16Form_data()
{
    QTest::addColumn<bool>("bozuk");
    QTest::newRow("well-formed texts") << false;
    QTest::newRow("malformed byte sequences") << true;
}

void TestSqlFunctions::sameAsUtf16Form()
{
    QFETCH(bool, bozuk);
    QRandomGenerator r(bozuk ? 26 : 9103);
    // Letters that fold into one another (i İ, ı I, ş Ş, ...), a letter outside the table, one
    // outside the BMP, wildcards and the escape sign as pieces of text.
    std::vector<QByteArray> harfler;
    for (const QString &h :
         QStringList{"a", "A", "i", "İ",  "ı", "I", "ş", "Ş", "ğ", "Ğ", "ü", "Ü", "ö", "Ö", "ç",
                     "Ç", "x", " ", "\n", "ß", "ǅ", "Ω", "ω", "😀", "🐀", "𐐀", "%", "_", "!"})
        harfler.push_back(h.toUtf8());
    if (bozuk) {
        // Stray continuation bytes, cut sequences, overlong forms, surrogates, U+FFFE, 5- and
        // 6-byte leads and bytes no UTF-8 has.
        for (const char *b : {"\x80", "\xbf", "\xc3", "\xc4", "\xe2\x82", "\xf0\x9f\x98", "\xc0\x80",
                              "\xe0\x80\xaf", "\xed\xa0\x80", "\xef\xbf\xbe", "\xf8\x88\x80\x80\x80",
                              "\xfc\x84\x80\x80\x80\x80", "\xf4\x90\x80\x80", "\xfe", "\xff"})
            harfler.push_back(QByteArray(b));
    }
    std::vector<QByteArray> metinler;
    for (int i = 0; i < 400; ++i)
        metinler.push_back(rastgele(r, harfler, 8));
    // Texts that begin alike, as names in an index do: another text, whole or cut at any byte
    // (inside a sequence too, where malformed texts are wanted), and a different end.
    for (int i = 0; i < 300; ++i) {
        const QByteArray &onceki = metinler[r.bounded(int(metinler.size()))];
        const qsizetype kes = bozuk ? r.bounded(int(onceki.size()) + 1) : onceki.size();
        metinler.push_back(onceki.left(kes) + rastgele(r, harfler, 3));
    }
    sqlite3 *yeni = ac(false);
    sqlite3 *eski = ac(true);
    QVERIFY(yeni && eski);
    QVERIFY(doldur(yeni, metinler));
    QVERIFY(doldur(eski, metinler));

    // The same order (equal texts by key), and the same texts equal to each other.
    const char *sirali = "SELECT id FROM T ORDER BY t, id";
    const std::vector<qint64> sira = anahtarlar(yeni, sirali, {}, {});
    QCOMPARE(sira.size(), metinler.size());
    QCOMPARE(sira, anahtarlar(eski, sirali, {}, {}));
    const char *esit = "SELECT a.id * 1000 + b.id FROM T a JOIN T b ON a.t = b.t ORDER BY 1";
    QCOMPARE(anahtarlar(yeni, esit, {}, {}), anahtarlar(eski, esit, {}, {}));

    // The same rows for patterns of every kind: "%text%", anchored, "_", escaped, many "%".
    std::vector<QByteArray> desenler{"%", "%%", "", "_", "____", "%i%", "%İ%", "%ı%", "%ş_%", "%!%%", "!_%"};
    for (int i = 0; i < 150; ++i) {
        QByteArray d = rastgele(r, harfler, 4);
        switch (i % 3) {
        case 0:
            d = '%' + d + '%';
            break;
        case 1:
            d = d + '%';
            break;
        default:
            break;
        }
        desenler.push_back(d);
    }
    int bulunan = 0;
    for (const QByteArray &d : desenler) {
        for (const char *sql : {"SELECT id FROM T WHERE t LIKE ?1 ORDER BY id",
                                "SELECT id FROM T WHERE t NOT LIKE ?1 ORDER BY id",
                                "SELECT id FROM T WHERE t LIKE ?1 ESCAPE ?2 ORDER BY id",
                                // A pattern that changes from row to row.
                                "SELECT id FROM T WHERE t LIKE substr(?1, 1 + id % 2) ORDER BY id"}) {
            const std::vector<qint64> y = anahtarlar(yeni, sql, d, "!");
            QCOMPARE(y, anahtarlar(eski, sql, d, "!"));
            bulunan += int(y.size());
        }
    }
    // The patterns find something: the comparison is not between two empty lists.
    QVERIFY(bulunan > 1000);
    // A wrong escape is refused alike.
    QCOMPARE(anahtarlar(yeni, "SELECT id FROM T WHERE t LIKE ?1 ESCAPE ?2", "%", "!!").back(), -1);
    QCOMPARE(anahtarlar(eski, "SELECT id FROM T WHERE t LIKE ?1 ESCAPE ?2", "%", "!!").back(), -1);
    sqlite3_close(yeni);
    sqlite3_close(eski);
}

// The first column of a query's first row as text, the values bound as texts; "<error>" on a failure.
QString deger(sqlite3 *db, const char *sql, const QStringList &degerler)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return QStringLiteral("<error>");
    for (int i = 0; i < degerler.size(); ++i) {
        const QByteArray t = degerler[i].toUtf8();
        sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    QString sonuc = QStringLiteral("<error>");
    if (sqlite3_step(st) == SQLITE_ROW)
        sonuc = sqlite3_column_type(st, 0) == SQLITE_NULL
                    ? QStringLiteral("NULL")
                    : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return sonuc;
}

void TestSqlFunctions::storedNumbersReadAlike_data()
{
    QTest::addColumn<QString>("metin");
    for (const char *m : {"12,5", "1.234,50", "1.000", "12.500", "-1.234.567,8", "7", " 3,25 ", "12.5",
                          "12.50", "1.2.3", "1.2500", "1234.567", ".500", "12.", "abc", "12,5x",
                          "922.337.203.685.477", "922.337.203.685.478", "9999.999.999"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestSqlFunctions::storedNumbersReadAlike()
{
    // What the sale reads as a stock, the lists' SQL reads too: cdbl, sum, tutarno and the product
    // list's exact sums give the value Decimal::parse gives, or none where it gives none.
    QFETCH(QString, metin);
    sqlite3 *db = ac(false);
    QVERIFY(db);
    const std::optional<Decimal> d = Decimal::parse(metin);
    const bool sigmaz = Decimal::isBeyondRange(metin);
    QCOMPARE(deger(db, "SELECT tutarno(?1)", {metin}),
             d ? QString::number(d->raw()) : QStringLiteral("NULL"));
    QCOMPARE(deger(db, "SELECT cdbl(?1) = tutarno(?1) / 10000.0", {metin}),
             d ? QStringLiteral("1") : QStringLiteral("NULL"));
    // A sum of the text and 1: a text that is no number, as one past the range, leaves the sum
    // without a value (never a sum that left it out unseen).
    const QString toplam = deger(db, "SELECT sum(x) FROM (SELECT ?1 AS x UNION ALL SELECT '1')", {metin});
    const std::optional<Decimal> beklenen = Decimal::fromInt(1) + d;
    QCOMPARE(toplam, beklenen ? beklenen->toPlainText().replace(u',', u'.') : QStringLiteral("NULL"));
    // The product list's sale price total: none for a price that is no number or past the range.
    const QByteArray m = metin.toUtf8();
    sqlite3_stmt *st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT kesin_toplamlar('1', ?1, '1', 1)", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, m.constData(), int(m.size()), SQLITE_TRANSIENT);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    QCOMPARE(sqlite3_column_bytes(st, 0), int(sizeof(sqlfunctions::KesinToplamlar)));
    sqlfunctions::KesinToplamlar k;
    memcpy(static_cast<void *>(&k), sqlite3_column_blob(st, 0), sizeof k);
    sqlite3_finalize(st);
    QCOMPARE(k.satis.toDecimal(), d);
    QCOMPARE(k.okunamayan, qint64(!d && !sigmaz ? 1 : 0));
    sqlite3_close(db);
}

void TestSqlFunctions::priceChange_data()
{
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("carpan");
    QTest::addColumn<QString>("eklenen");
    QTest::addColumn<QString>("sonuc"); // NULL: left as it is
    // Rates as P × (100 ± X) ÷ 100, amounts as P ± X; rounded once to four decimals.
    QTest::newRow("3 % on 10,01") << "10,01"
                                  << "103"
                                  << "0"
                                  << "10,3103";
    QTest::newRow("8,5 % on 1,47") << "1,47"
                                   << "108,5"
                                   << "0"
                                   << "1,595";
    QTest::newRow("a fifth decimal rounds half up") << "0,0005"
                                                    << "110"
                                                    << "0"
                                                    << "0,0006";
    QTest::newRow("8 % on 12,50") << "12,50"
                                  << "108"
                                  << "0"
                                  << "13,5";
    QTest::newRow("thousands") << "1.250,00"
                               << "100"
                               << "-50"
                               << "1200";
    QTest::newRow("below zero") << "3,00"
                                << "100"
                                << "-5"
                                << "-2";
    QTest::newRow("a price below zero") << "-3"
                                        << "110"
                                        << "0"
                                        << "NULL";
    QTest::newRow("a point of another locale") << "12.50"
                                               << "110"
                                               << "0"
                                               << "NULL";
    QTest::newRow("letters") << "abc"
                             << "110"
                             << "0"
                             << "NULL";
    QTest::newRow("blank") << ""
                           << "110"
                           << "0"
                           << "NULL";
    QTest::newRow("past the range") << "900.000.000.000.000"
                                    << "200"
                                    << "0"
                                    << "NULL";
}

void TestSqlFunctions::priceChange()
{
    QFETCH(QString, fiyat);
    QFETCH(QString, carpan);
    QFETCH(QString, eklenen);
    sqlite3 *db = ac(false);
    QVERIFY(db);
    QTEST(deger(db, "SELECT fiyat_degisimi(?1, ?2, '100', ?3)", {fiyat, carpan, eklenen}), "sonuc");
    sqlite3_close(db);
}

QTEST_GUILESS_MAIN(TestSqlFunctions)
#include "tst_sqlfunctions.moc"
