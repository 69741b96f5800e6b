// The whole-file lock against another process that takes the same lock (flock(1)): who may share
// it, who may not take it at all, a missing file or a link never locked, and the lock gone with
// its object even while a program started under it still runs.

#include "common/dosyakilidi.h"
#include "tests/support/surec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

enum Baskasi { Kimse, Ortak, Yalniz };
enum Dosya { Var, Yok, Baglanti };

// Whether another process takes the lock at once (flock -n: exit code 1 when it cannot).
bool baskasiAlir(const QString &yol, bool ortak)
{
    const SurecSonucu s =
        programiCalistir(QStringLiteral("flock"), {ortak ? QStringLiteral("-s") : QStringLiteral("-x"),
                                                   QStringLiteral("-n"), yol, QStringLiteral("true")});
    return s.basarili();
}

} // namespace

class TestDosyaKilidi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lockAgainstAnotherProcess_data();
    void lockAgainstAnotherProcess();
};

void TestDosyaKilidi::lockAgainstAnotherProcess_data()
{
    QTest::addColumn<bool>("ortak");  // our lock shared
    QTest::addColumn<int>("baskasi"); // what another process holds first
    QTest::addColumn<int>("dosya");
    QTest::addColumn<bool>("tutar"); // we hold the lock

    QTest::newRow("alone, on a free file") << false << int(Kimse) << int(Var) << true;
    QTest::newRow("shared, on a free file") << true << int(Kimse) << int(Var) << true;
    QTest::newRow("alone, while another shares it") << false << int(Ortak) << int(Var) << false;
    QTest::newRow("shared, while another shares it") << true << int(Ortak) << int(Var) << true;
    QTest::newRow("alone, while another holds it alone") << false << int(Yalniz) << int(Var) << false;
    QTest::newRow("shared, while another holds it alone") << true << int(Yalniz) << int(Var) << false;
    QTest::newRow("a missing file") << false << int(Kimse) << int(Yok) << false;
    QTest::newRow("a link to a free file") << false << int(Kimse) << int(Baglanti) << false;
    QTest::newRow("shared, a link to a free file") << true << int(Kimse) << int(Baglanti) << false;
}

void TestDosyaKilidi::lockAgainstAnotherProcess()
{
    QFETCH(bool, ortak);
    QFETCH(int, baskasi);
    QFETCH(int, dosya);
    QFETCH(bool, tutar);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const QString asil = QDir(klasor.path()).filePath(QStringLiteral("Temp.mdb"));
    QFile f(asil);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("kopya") == 5);
    f.close();
    QString yol = asil;
    if (dosya == Yok)
        yol = QDir(klasor.path()).filePath(QStringLiteral("yok.mdb"));
    if (dosya == Baglanti) {
        yol = QDir(klasor.path()).filePath(QStringLiteral("baglanti.mdb"));
        QVERIFY(QFile::link(asil, yol));
    }

    // The other process holds its lock until it is killed (the shell that took it becomes sleep,
    // with the file still open).
    std::unique_ptr<Surec> tutan;
    if (baskasi != Kimse) {
        const QString tur = baskasi == Ortak ? QStringLiteral("-s") : QStringLiteral("-x");
        tutan = std::make_unique<Surec>(
            QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("exec 9<\"$1\"; flock %1 9 && echo tutuyor && exec sleep 60").arg(tur),
                        QStringLiteral("sh"), asil});
        QVERIFY(tutan->bekle("tutuyor"));
    }

    std::unique_ptr<Surec> cocuk;
    {
        DosyaKilidi kilit(yol, ortak);
        QCOMPARE(kilit.held(), tutar);
        if (tutar) {
            // Others share a shared lock; no one takes it alone.
            QCOMPARE(baskasiAlir(asil, true), ortak);
            QVERIFY(!baskasiAlir(asil, false));
            // A program started while the lock is held does not keep it.
            cocuk = std::make_unique<Surec>(QStringLiteral("sleep"), QStringList{QStringLiteral("60")});
            QVERIFY(cocuk->basladi());
        } else if (baskasi == Kimse) {
            // Nothing was locked: another process takes the file alone.
            QVERIFY(baskasiAlir(asil, false));
        }
    }
    QVERIFY(!QFile::exists(QDir(klasor.path()).filePath(QStringLiteral("yok.mdb"))));
    // The lock goes with its object; the other's stays until it ends.
    QCOMPARE(baskasiAlir(asil, false), baskasi == Kimse);
    if (tutan) {
        tutan->bitir(Surec::Bitis::Oldur);
        QVERIFY(baskasiAlir(asil, false));
    }
    if (cocuk)
        QVERIFY(cocuk->calisiyor());
}

QTEST_GUILESS_MAIN(TestDosyaKilidi)
#include "tst_dosyakilidi.moc"
