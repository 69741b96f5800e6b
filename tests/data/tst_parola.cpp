#include "data/parola.h"
#include "tests/support/surec.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

// The stored digests of passwords and the database file's key, against digests made outside the
// program.
class TestParola : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownDigests_data();
    void knownDigests();
    void storedDigestsVerify_data();
    void storedDigestsVerify();
    void emptyOrShortDigestNeverMatches_data();
    void emptyOrShortDigestNeverMatches();
    void failingLibraryIsAFailedCheck();
};

namespace {

// A digest stored by the program before its key stretching went through libcrypto, for the
// child run of failingLibraryIsAFailedCheck.
const char KasaOzeti[] =
    "pbkdf2-sha256$20000$C96IQLeORBErdBQddJV8cA==$CRZZVVDpmW6V11uNaLsieIF6P/TfPmWZSb5jtf89EbQ=";

// Run as a child with a libcrypto that cannot derive anything: prints what the checks gave.
int kriptosuzCalis()
{
    const bool dogru = parolaDogrula(QStringLiteral("908172"), QString::fromLatin1(KasaOzeti));
    const bool bosDogru =
        parolaDogrula(QStringLiteral("908172"), QStringLiteral("pbkdf2-sha256$20000$c2FsdA==$!!!!"));
    const QString yeni = parolaOzeti(QStringLiteral("908172"));
    const QByteArray turetilen = pbkdf2(QCryptographicHash::Sha256, "908172", "salt", 1, 32);
    std::printf("dogrula=%d bos=%d ozet=[%s] pbkdf2=%d\n", int(dogru), int(bosDogru), qPrintable(yeni),
                int(turetilen.size()));
    return 0;
}

} // namespace

void TestParola::knownDigests_data()
{
    QTest::addColumn<int>("hash");
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QByteArray>("tuz");
    QTest::addColumn<int>("tur");
    QTest::addColumn<QByteArray>("beklenen");
    // The expected digests were made with Python 3.11's hashlib when this test was written:
    //   hashlib.pbkdf2_hmac(hash, parola.encode('utf-8'), tuz, tur, len(beklenen)).hex()
    // The two SHA-1 "password" rows are also RFC 6070's published vectors, and the program's
    // earlier derivation (on QtCore alone) gave the same digests for the two digests stored below.
    const int sha256 = QCryptographicHash::Sha256;
    const int sha1 = QCryptographicHash::Sha1;
    const QByteArray tuz("VELOSTRA-TUZ-16B");
    QTest::newRow("sha256 1 round")
        << sha256 << "password" << QByteArray("salt") << 1
        << QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("sha256 2 rounds")
        << sha256 << "password" << QByteArray("salt") << 2
        << QByteArray::fromHex("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("sha256 4096 rounds")
        << sha256 << "password" << QByteArray("salt") << 4096
        << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    QTest::newRow("sha256 two blocks (40 bytes)")
        << sha256 << "passwordPASSWORDpassword" << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << QByteArray::fromHex(
               "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
    QTest::newRow("program's rounds, digits")
        << sha256 << "908172" << tuz << 20000
        << QByteArray::fromHex("3b1340f657da88c49fd622781357673e1be21833bfba7528bda35b8ed2b92abc");
    QTest::newRow("program's rounds, Turkish letters")
        << sha256 << QStringLiteral("şİfre-ĞÜ 1") << tuz << 20000
        << QByteArray::fromHex("fdd9b7736e90aaeae0a3a01183e2bfa358847f631cbe39d058ae0b8adf91d886");
    QTest::newRow("program's rounds, capitals and dotless i")
        << sha256 << QStringLiteral("ŞİFRE-ĞÜÇÖ ı 7")
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") << 20000
        << QByteArray::fromHex("8c591e75ef3f58dc030dceef0d499304e44d98798dc40ec853d073734770536a");
    QTest::newRow("program's rounds, empty password")
        << sha256 << QString() << tuz << 20000
        << QByteArray::fromHex("23dac40eb7d25e1dc069542b68ce5391ca8e573af67988fe58f30f1ddc931caa");
    QTest::newRow("sha1 RFC 6070 4096") << sha1 << "password" << QByteArray("salt") << 4096
                                        << QByteArray::fromHex("4b007901b765489abead49d926f721d065a429c1");
    QTest::newRow("sha1 RFC 6070 25 bytes")
        << sha1 << "passwordPASSWORDpassword" << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << QByteArray::fromHex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    QTest::newRow("sha1 database key (64000 rounds, 32 bytes)")
        << sha1 << QStringLiteral("ŞİFRE-ĞÜÇÖ ı 7") << tuz << 64000
        << QByteArray::fromHex("a7b4c168912ba87e55767f8bcb3b1ffff17ec9398f9c79e69152b657f28e39ee");
}

void TestParola::knownDigests()
{
    QFETCH(int, hash);
    QFETCH(QString, parola);
    QFETCH(QByteArray, tuz);
    QFETCH(int, tur);
    QFETCH(QByteArray, beklenen);
    const auto algoritma = QCryptographicHash::Algorithm(hash);
    QCOMPARE(pbkdf2(algoritma, parola.toUtf8(), tuz, tur, int(beklenen.size())), beklenen);
    if (algoritma != QCryptographicHash::Sha256 || beklenen.size() != 32)
        return;
    // The same digest in the stored form verifies, and a password one letter off does not.
    const QString ozet =
        QStringLiteral("pbkdf2-sha256$%1$%2$%3")
            .arg(tur)
            .arg(QString::fromLatin1(tuz.toBase64()), QString::fromLatin1(beklenen.toBase64()));
    QVERIFY(parolaDogrula(parola, ozet));
    QVERIFY(!parolaDogrula(parola + QLatin1Char('x'), ozet));
}

void TestParola::storedDigestsVerify_data()
{
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QString>("ozet");
    // Written by parolaOzeti as it stood before it went through libcrypto (main at eb04733).
    QTest::newRow("digits") << QStringLiteral("908172") << QString::fromLatin1(KasaOzeti);
    QTest::newRow("Turkish letters")
        << QStringLiteral("ŞİFRE-ĞÜÇÖ ı 7")
        << QStringLiteral(
               "pbkdf2-sha256$20000$nDJQgGX+UOeweS8GCNiSPw==$/HrUUEPRcG6r0JAqSuXmHHG+i2sqVSchty2zepmPG6Y=");
    // A new digest, written now.
    QTest::newRow("new") << QStringLiteral("şifre ĞÜ") << parolaOzeti(QStringLiteral("şifre ĞÜ"));
}

void TestParola::storedDigestsVerify()
{
    QFETCH(QString, parola);
    QFETCH(QString, ozet);
    QVERIFY(parolaOzetiMi(ozet));
    QVERIFY(parolaDogrula(parola, ozet));
    QVERIFY(!parolaDogrula(parola.toLower() + QLatin1Char(' '), ozet));
    QVERIFY(!parolaDogrula(QString(), ozet));
    // Every new digest has a salt of its own: the same password never gives the same text.
    const QString yeni = parolaOzeti(parola);
    QVERIFY(yeni != ozet);
    // A new digest is PBKDF2-HMAC-SHA256 of the password over its own salt and rounds (the
    // derivation the known digests above hold to values made outside the program).
    const QStringList parca = yeni.split(QLatin1Char('$'));
    QCOMPARE(parca.size(), 4);
    QCOMPARE(parca[0], QStringLiteral("pbkdf2-sha256"));
    QCOMPARE(pbkdf2(QCryptographicHash::Sha256, parola.toUtf8(), QByteArray::fromBase64(parca[2].toLatin1()),
                    parca[1].toInt(), 32),
             QByteArray::fromBase64(parca[3].toLatin1()));
}

void TestParola::emptyOrShortDigestNeverMatches_data()
{
    QTest::addColumn<QString>("ozet");
    QTest::newRow("digest decodes to nothing") << QStringLiteral("pbkdf2-sha256$1$c2FsdA==$!!!!");
    QTest::newRow("digest cut short") << QStringLiteral("pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syw=");
    QTest::newRow("no rounds") << QStringLiteral(
        "pbkdf2-sha256$0$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMksyjVICAWYfLcL4Xs=");
    QTest::newRow("empty") << QString();
    QTest::newRow("a password stored in clear") << QStringLiteral("password");
}

void TestParola::emptyOrShortDigestNeverMatches()
{
    QFETCH(QString, ozet);
    for (const QString &parola : {QString(), QStringLiteral("password"), QStringLiteral("!!!!")})
        QVERIFY2(!parolaDogrula(parola, ozet), qPrintable(parola));
}

void TestParola::failingLibraryIsAFailedCheck()
{
    // libcrypto with only its null provider loaded (no algorithm at all), in a child process: the
    // configuration is read once, when the library starts.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString conf = dir.filePath(QStringLiteral("openssl.cnf"));
    QFile f(conf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("openssl_conf = openssl_init\n[openssl_init]\nproviders = provider_sect\n"
            "[provider_sect]\nnull = null_sect\n[null_sect]\nactivate = 1\n");
    f.close();
    SurecAyari ayar;
    ayar.sureMs = 60000;
    ayar.ortam = QProcessEnvironment::systemEnvironment();
    ayar.ortam.insert(QStringLiteral("OPENSSL_CONF"), conf);
    const SurecSonucu child =
        programiCalistir(QCoreApplication::applicationFilePath(), {QStringLiteral("--kriptosuz")}, ayar);
    QVERIFY2(child.basarili(), qPrintable(child.aciklama()));
    QCOMPARE(QString::fromUtf8(child.cikti).trimmed(), QStringLiteral("dogrula=0 bos=0 ozet=[] pbkdf2=0"));
    // The same digest verifies with the library working.
    QVERIFY(parolaDogrula(QStringLiteral("908172"), QString::fromLatin1(KasaOzeti)));
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--kriptosuz") == 0)
        return kriptosuzCalis();
    QCoreApplication app(argc, argv);
    TestParola test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_parola.moc"
