// A backup holding a file of 4 GB or more, restored. The report data file is made that large
// (mostly zeros, its blocks of zeros given back to the file system as it grows, so it takes
// little room) and comes back whole: read by unzip in the archive and by the SQLite shell after
// the restore.

#include "maintenance/yedekleme.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/sqlcipherkabugu.h"

#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

using namespace yedektesti;

namespace {

constexpr qint64 kSatirBoyu = 900'000'000;
constexpr int kSatir = 5; // 4.5 GB in all, past 4 GiB

// How long a program is given over 4 GB.
constexpr int kSure = 1200000;

// Zero blocks of the file given back to the file system.
bool seyrelt(const QString &yol)
{
    return programiCalistir(QStringLiteral("fallocate"), {QStringLiteral("--dig-holes"), yol}).basarili();
}

} // namespace

class TestYedekBuyuk : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void fileOf4GBComesBack();
};

void TestYedekBuyuk::fileOf4GBComesBack()
{
    const QString rapor = m_folder->file(QStringLiteral("FRData.mdb"));
    QVERIFY(QFile::remove(rapor));
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(rapor).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(
                     db,
                     "PRAGMA page_size = 65536; PRAGMA journal_mode = OFF; CREATE TABLE tablo_glr (b BLOB)",
                     nullptr, nullptr, nullptr),
                 SQLITE_OK);
        for (int i = 0; i < kSatir; ++i) {
            const QByteArray sql =
                "INSERT INTO tablo_glr VALUES (zeroblob(" + QByteArray::number(kSatirBoyu) + "))";
            QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            QVERIFY(seyrelt(rapor));
        }
        sqlite3_close(db);
    }
    const qint64 boy = QFileInfo(rapor).size();
    QVERIFY(boy > (qint64(1) << 32));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));

    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    // Info-ZIP finds the archive sound and the file at its whole size.
    const ProgramCiktisi sinama =
        programinCiktisi(QStringLiteral("unzip"), {QStringLiteral("-tq"), yedek.arsiv}, {}, kSure);
    QVERIFY(sinama.basarili() && !sinama.cikti.isEmpty());
    const ProgramCiktisi liste =
        programinCiktisi(QStringLiteral("unzip"), {QStringLiteral("-l"), yedek.arsiv}, {}, kSure);
    QVERIFY(liste.basarili());
    QVERIFY2(liste.cikti.contains(QRegularExpression(QStringLiteral("\\b%1\\s.*FRData\\.mdb").arg(boy))),
             qPrintable(liste.cikti));

    // The shop restores onto a folder without the report data file.
    QVERIFY(QFile::remove(rapor));
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
    const yedekleme::Sonuc sonuc = yedekleme::geriYukle(yedek.arsiv, m_folder->path());
    QVERIFY2(sonuc.basarili, qPrintable(sonuc.neden));
    QVERIFY2(!sonuc.atlananlar.contains(QStringLiteral("FRData.mdb")),
             qPrintable(sonuc.atlananlar.join(u',')));
    QCOMPARE(QFileInfo(rapor).size(), boy);
    QVERIFY(seyrelt(rapor));
    QCOMPARE(sqlcipherKabugu(
                 rapor, QStringLiteral("PRAGMA quick_check; SELECT count(*), sum(length(b)) FROM tablo_glr;"),
                 {.sureMs = kSure})
                 .metin(),
             QStringLiteral("ok\n%1|%2").arg(kSatir).arg(qint64(kSatir) * kSatirBoyu));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
}

QTEST_GUILESS_MAIN(TestYedekBuyuk)
#include "tst_yedek_buyuk.moc"
