// The super-administrator's password and the till's common password without a window: the one
// check every window that guards something with the super-administrator password runs, and the
// check the change of the till password runs on the new password and its repetition.

#include "data/veribaglanti.h"
#include "startup/kasaparolasi.h"
#include "startup/superadmin.h"
#include "tests/startup/superadminfikstur.h"
#include "tests/support/penceretesti.h"

#include <QTest>

class TestParolalar : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void superAdminSharedCheck_data();
    void superAdminSharedCheck();
    void tillPasswordChangeComparesAsNumbers_data();
    void tillPasswordChangeComparesAsNumbers();
};

void TestParolalar::superAdminSharedCheck_data()
{
    QTest::addColumn<int>("saklanan");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("girer");

    QTest::newRow("right") << int(Ozet) << "908172" << true;
    QTest::newRow("wrong") << int(Ozet) << "908173" << false;
    QTest::newRow("empty box") << int(Ozet) << "" << false;
    QTest::newRow("zero before") << int(Ozet) << "0908172" << false;
    QTest::newRow("character after") << int(Ozet) << "908172," << false;
    QTest::newRow("missing row, empty box") << int(SatirYok) << "" << false;
    QTest::newRow("missing row, old password") << int(SatirYok) << "908172" << false;
    QTest::newRow("empty stored, empty box") << int(BosOzet) << "" << false;
    QTest::newRow("NULL stored, empty box") << int(NullOzet) << "" << false;
    // A value in clear is no digest: it lets nobody in, not even with its own text.
    QTest::newRow("clear text stored") << int(AcikMetin) << "908172" << false;
    QTest::newRow("row of another id") << int(BaskaId) << "908172" << false;
}

void TestParolalar::superAdminSharedCheck()
{
    QFETCH(int, saklanan);
    QFETCH(QString, yazilan);
    QFETCH(bool, girer);
    superAdminHazirla(*m_folder, saklanan, QStringLiteral("908172"));
    auto vb = m_folder->connect();
    QCOMPARE(SuperAdminSifresiDogru(*vb, yazilan), girer);
}

void TestParolalar::tillPasswordChangeComparesAsNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("esit");
    QTest::newRow("same") << QStringLiteral("123456") << QStringLiteral("123456") << true;
    QTest::newRow("leading zeros") << QStringLiteral("00123456") << QStringLiteral("123456") << true;
    QTest::newRow("trailing comma") << QStringLiteral("123456,") << QStringLiteral("123456") << true;
    QTest::newRow("zero decimals") << QStringLiteral("123456,000") << QStringLiteral("123456") << true;
    QTest::newRow("decimals differ") << QStringLiteral("1234,56") << QStringLiteral("123456") << false;
    QTest::newRow("longer than any number type")
        << QStringLiteral("12345678901234567890") << QStringLiteral("012345678901234567890") << true;
    QTest::newRow("letters") << QStringLiteral("abcdef") << QStringLiteral("abcdef") << false;
    QTest::newRow("two commas") << QStringLiteral("12,34,56") << QStringLiteral("12,34,56") << false;
    QTest::newRow("a leading comma") << QStringLiteral(",00000") << QStringLiteral("000000") << true;
}

void TestParolalar::tillPasswordChangeComparesAsNumbers()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, esit);
    // The check the change runs (the old password, the one a new database is made with, is right).
    const auto vb = m_folder->connect();
    const Denetim red = kasaparolasi::DegistirmeDenetimi(*vb, QStringLiteral("908172"), a, b);
    QCOMPARE(!red.has_value(), esit);
    if (red)
        QCOMPARE(red->mesaj, QStringLiteral("YENİ ŞİFRELER UYUŞMUYOR"));
}

QTEST_GUILESS_MAIN(TestParolalar)
#include "tst_parolalar.moc"
