// VeriBaglanti on database servers: kind 2 against a real MariaDB server that the test starts
// itself, kind 3 against FreeTDS talking to a listener of the test, kind 1 without a driver. What
// the server holds is checked from outside with the mariadb command-line client.

#include "access/denetim.h"
#include "cash/kasaraporkayit.h"
#include "common/barkod.h"
#include "data/resimjpeg.h"
#include "data/sunucubaglantisi.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/mariadbsunucusu.h"
#include "tests/support/testfolder.h"
#include "tests/support/yerelsunucu.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int ZamanAsimi = 1; // seconds, in the folder's velostra.ini
// Only a guard against a wait without end: the box's own text says the time-out fired, and a
// machine under load may take several times the time-out to get there.
constexpr qint64 AskidaSayilir = 60 * 1000;
const QString Turkce = QStringLiteral("ğüşıöç ĞÜŞİÖÇ");
// The same letters as latin5 stores them.
const QString TurkceLatin5 = QStringLiteral("F0FCFEFDF6E720D0DCDEDDD6C7");

QString latin5Hex(const QString &metin);

QStringList gunluk; // every message the process logged while a test watched
void gunlugeYaz(QtMsgType, const QMessageLogContext &, const QString &ileti)
{
    gunluk.append(ileti);
}

// The server stopped where it stands (SIGSTOP) while it lives. Against a wait without end: the
// server goes on after the guard's time, so a blocked statement ends (and fails the time check)
// instead of hanging the test. devamEt() lets the server go on at once.
class Duraklatma
{
public:
    explicit Duraklatma(MariaDbSunucusu &sunucu) : m_sunucu(sunucu), m_duraklatildi(sunucu.duraklat())
    {
        m_bekci = std::thread([this] {
            std::unique_lock<std::mutex> k(m_kilit);
            m_uyandir.wait_for(k, std::chrono::milliseconds(AskidaSayilir), [this] { return m_bitti; });
            m_sunucu.devamEt();
        });
    }
    ~Duraklatma() { devamEt(); }
    bool duraklatildi() const { return m_duraklatildi; }
    void devamEt()
    {
        {
            std::lock_guard<std::mutex> k(m_kilit);
            m_bitti = true;
        }
        m_uyandir.notify_all();
        if (m_bekci.joinable())
            m_bekci.join();
    }

private:
    MariaDbSunucusu &m_sunucu;
    bool m_duraklatildi;
    std::mutex m_kilit;
    std::condition_variable m_uyandir;
    bool m_bitti = false;
    std::thread m_bekci;
};

// A listener on 127.0.0.1 that speaks the first steps of SQL Server's protocol: it answers the
// pre-login without encryption, reads the login packet and notes its server, user, password and
// database, then closes the connection, so the driver gives up as at a server that refuses.
class TdsDinleyici
{
public:
    struct Giris
    {
        QString sunucu, kullanici, sifre, veritabani;
        bool odbc = false; // the login's ODBC flag: the server's session takes ANSI_WARNINGS on
    };

    TdsDinleyici()
    {
        m_soket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t boy = sizeof adres;
        if (::bind(m_soket, reinterpret_cast<sockaddr *>(&adres), boy) != 0 || ::listen(m_soket, 8) != 0 ||
            ::getsockname(m_soket, reinterpret_cast<sockaddr *>(&adres), &boy) != 0)
            return;
        m_port = ntohs(adres.sin_port);
        m_is = std::thread([this] { dinle(); });
    }
    ~TdsDinleyici()
    {
        m_dur = true;
        if (m_is.joinable())
            m_is.join();
        ::close(m_soket);
    }
    int port() const { return m_port; }
    int baglantilar() const { return m_baglantilar; }
    std::optional<Giris> giris()
    {
        std::lock_guard<std::mutex> kilit(m_kilit);
        return m_giris;
    }

private:
    static bool oku(int soket, char *hedef, size_t boy)
    {
        while (boy > 0) {
            const ssize_t n = ::recv(soket, hedef, boy, 0);
            if (n <= 0)
                return false;
            hedef += n;
            boy -= size_t(n);
        }
        return true;
    }
    static bool paket(int soket, quint8 *tur, QByteArray *govde)
    {
        char baslik[8];
        if (!oku(soket, baslik, 8))
            return false;
        *tur = quint8(baslik[0]);
        const int boy = (quint8(baslik[2]) << 8 | quint8(baslik[3])) - 8;
        govde->resize(qMax(boy, 0));
        return oku(soket, govde->data(), size_t(govde->size()));
    }
    static QString alan(const QByteArray &g, int yer, bool sifre = false)
    {
        const int bas = quint8(g[yer]) | quint8(g[yer + 1]) << 8;
        const int uzunluk = quint8(g[yer + 2]) | quint8(g[yer + 3]) << 8;
        QByteArray bayt = g.mid(bas, uzunluk * 2);
        if (sifre) // the login packet's password: each byte's halves swapped, then xor 0xA5
            for (char &b : bayt)
                b = char(((quint8(b) ^ 0xA5) << 4 & 0xF0) | ((quint8(b) ^ 0xA5) >> 4));
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bayt.constData()), bayt.size() / 2);
    }
    void dinle()
    {
        while (!m_dur) {
            pollfd p{m_soket, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int istemci = ::accept(m_soket, nullptr, nullptr);
            if (istemci < 0)
                continue;
            ++m_baglantilar;
            timeval sure{5, 0};
            ::setsockopt(istemci, SOL_SOCKET, SO_RCVTIMEO, &sure, sizeof sure);
            quint8 tur = 0;
            QByteArray govde;
            if (paket(istemci, &tur, &govde) && tur == 0x12) {
                // Version 15.0, encryption not supported.
                const char yanit[] = {0x04,       0x01, 0x00, 26,   0x00,       0x00, 0x01, 0x00, 0x00,
                                      0x00,       11,   0x00, 6,    0x01,       0x00, 17,   0x00, 1,
                                      char(0xFF), 0x0F, 0x00, 0x07, char(0xD0), 0x00, 0x00, 0x02};
                ::send(istemci, yanit, sizeof yanit, MSG_NOSIGNAL);
                if (paket(istemci, &tur, &govde) && tur == 0x10 && govde.size() > 72) {
                    std::lock_guard<std::mutex> kilit(m_kilit);
                    if (!m_giris)
                        m_giris = Giris{alan(govde, 52), alan(govde, 40), alan(govde, 44, true),
                                        alan(govde, 68), (quint8(govde[25]) & 0x02) != 0};
                }
            }
            ::close(istemci);
        }
    }

    int m_soket = -1;
    int m_port = 0;
    std::thread m_is;
    std::atomic<bool> m_dur{false};
    std::atomic<int> m_baglantilar{0};
    std::mutex m_kilit;
    std::optional<Giris> m_giris;
};

// The bytes latin5 (ISO 8859-9) stores for a text, in hex as the server's HEX() writes them.
QString latin5Hex(const QString &metin)
{
    QByteArray bayt;
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'Ğ':
            bayt += char(0xD0);
            break;
        case u'İ':
            bayt += char(0xDD);
            break;
        case u'Ş':
            bayt += char(0xDE);
            break;
        case u'ğ':
            bayt += char(0xF0);
            break;
        case u'ı':
            bayt += char(0xFD);
            break;
        case u'ş':
            bayt += char(0xFE);
            break;
        default:
            bayt += char(c.unicode());
        }
    }
    return QString::fromLatin1(bayt.toHex()).toUpper();
}

} // namespace

class TestVeriBaglantiSunucu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void connectsWithItsOdbcConnectionText_data();
    void connectsWithItsOdbcConnectionText();
    void connectFailuresGiveTheBoxInTime_data();
    void connectFailuresGiveTheBoxInTime();
    void settingsStayTheirValuesInTheText_data();
    void settingsStayTheirValuesInTheText();
    void readIdiomOverTenThousandRows();
    void turkishNullAndLineBreaksBothWays_data();
    void turkishNullAndLineBreaksBothWays();
    void writeMembersWithBoundValues();
    void singleValueTableAndCommandMembers();
    void picturesAreTheJpegBytes();
    void lettersLatin5CannotHoldAreRefused_data();
    void lettersLatin5CannotHoldAreRefused();
    void serverErrorsInTheBoxes();
    void warnedWritesAreErrors_data();
    void warnedWritesAreErrors();
    void valuesTheColumnCannotHoldAreRefusedInEveryMode_data();
    void valuesTheColumnCannotHoldAreRefusedInEveryMode();
    void changedRowsAreTheServerCount();
    void transactions();
    void twoTillsWriteAtOnce();
    void sqlServerTextReachesFreeTds();
    void silentServerBoundsEveryStatement();
    void unansweredWriteOrCommitHasAnUnknownOutcome_data();
    void unansweredWriteOrCommitHasAnUnknownOutcome();
    void stoppedServerGivesBoxes(); // stops the server: the last case

private:
    std::unique_ptr<VeriBaglanti> bagla(bool bosHost = false);
    void ayarla(VeriBaglanti &vb, bool bosHost = false) const;
    void sunucudaCalistir(const QString &sql);

    std::unique_ptr<TestFolder> m_klasor;
    MariaDbSunucusu m_sunucu;
    std::unique_ptr<VeriBaglanti> m_bosaltan;
    std::unique_ptr<platform::ScriptedScope> m_platform;
};

void TestVeriBaglantiSunucu::initTestCase()
{
    m_klasor = std::make_unique<TestFolder>();
    QVERIFY(m_klasor->isValid());
    ayarYaz(QStringLiteral("Veritabani/SunucuZamanAsimiSaniye"), ZamanAsimi);
    // What the set-up writes: the driver names of the connection texts, mapped in the program folder.
    QString hata;
    QVERIFY2(sunucu::surucuTanimlariniYaz(m_klasor->path(), &hata), qPrintable(hata));
    QVERIFY2(m_sunucu.baslat(&hata), qPrintable(hata));
    sunucudaCalistir(QStringLiteral(
        "CREATE TABLE URUNLER (otokod INT AUTO_INCREMENT PRIMARY KEY, barkod VARCHAR(20), uruncinsi "
        "VARCHAR(100), "
        "satfiyat VARCHAR(30), stok VARCHAR(30), aciklama TEXT, kod VARCHAR(21), resim LONGBLOB);"
        "CREATE TABLE KAYITLAR (otokod INT AUTO_INCREMENT PRIMARY KEY, barkod VARCHAR(20), uruncinsi "
        "VARCHAR(100), "
        "tutar VARCHAR(30), kasa_adi VARCHAR(50), fisno VARCHAR(20), id VARCHAR(20));"
        "CREATE TABLE ODEMELER (otokod INT AUTO_INCREMENT PRIMARY KEY, toplamtutar VARCHAR(30), "
        "kullanici VARCHAR(50), kartodemetutari VARCHAR(30), nakitodemetutari VARCHAR(30), "
        "islemtarihi VARCHAR(30), iskontotutari VARCHAR(30), fisno VARCHAR(20));"
        "CREATE TABLE FISNO (fis_id VARCHAR(10), fis_no INT);"
        "CREATE TABLE TUTARLAR (otokod INT AUTO_INCREMENT PRIMARY KEY, barkod VARCHAR(20), "
        "tutar DECIMAL(12,2));"));
}

void TestVeriBaglantiSunucu::init()
{
    m_platform = std::make_unique<platform::ScriptedScope>();
    // Each case starts from empty tables (through a connection of the program's user, which is quicker
    // than starting the client).
    if (m_sunucu.calisiyor()) {
        if (!m_bosaltan)
            m_bosaltan = bagla();
        for (const char *sql : {"TRUNCATE URUNLER", "TRUNCATE KAYITLAR", "TRUNCATE ODEMELER",
                                "TRUNCATE TUTARLAR", "TRUNCATE FISNO", "INSERT INTO FISNO VALUES ('FIS', 1)"})
            QVERIFY2(m_bosaltan->SQL_KOMUT_ISLE(QString::fromLatin1(sql)), qPrintable(m_bosaltan->sonHata()));
    }
    gunluk.clear();
    qInstallMessageHandler(gunlugeYaz);
}

void TestVeriBaglantiSunucu::cleanup()
{
    qInstallMessageHandler(nullptr);
    // Nothing the process logged names the password.
    for (const QString &ileti : std::as_const(gunluk))
        QVERIFY2(!ileti.contains(QLatin1String(MariaDbSunucusu::Sifre)), qPrintable(ileti));
    m_platform.reset();
}

void TestVeriBaglantiSunucu::cleanupTestCase()
{
    m_bosaltan.reset();
    m_sunucu.durdur();
    m_klasor.reset();
}

void TestVeriBaglantiSunucu::sunucudaCalistir(const QString &sql)
{
    QString hata;
    QVERIFY2(m_sunucu.sorgu(sql, nullptr, &hata), qPrintable(hata));
}

void TestVeriBaglantiSunucu::ayarla(VeriBaglanti &vb, bool bosHost) const
{
    vb.setBaglantiSekli(2);
    if (!bosHost) {
        vb.setHedefBilgisayarIP(QStringLiteral("127.0.0.1"));
        vb.setPortNumarasi(QString::number(m_sunucu.port()));
    }
    vb.setVeriTabaniAdi(QString::fromLatin1(MariaDbSunucusu::Veritabani));
    vb.setKullaniciadi(QString::fromLatin1(MariaDbSunucusu::Kullanici));
    vb.setSifre(QString::fromLatin1(MariaDbSunucusu::Sifre));
}

std::unique_ptr<VeriBaglanti> TestVeriBaglantiSunucu::bagla(bool bosHost)
{
    auto vb = std::make_unique<VeriBaglanti>();
    ayarla(*vb, bosHost);
    if (vb->VeriTabaninaBaglan() != 0)
        qWarning("connect failed: %s", qPrintable(vb->sonHata()));
    return vb;
}

void TestVeriBaglantiSunucu::connectsWithItsOdbcConnectionText_data()
{
    QTest::addColumn<bool>("bosHost");
    QTest::addColumn<QString>("metin");
    QTest::newRow("host set")
        << false
        << QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};SERVER=127.0.0.1;PORT=%1;DATABASE=magaza; "
                          "USER=kasa;PASSWORD=***;OPTION=3;");
    QTest::newRow("blank host: the local machine, the server's own port")
        << true
        << QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};SERVER=localhost;DATABASE=magaza; USER=kasa;"
                          "PASSWORD=***;OPTION=3;");
}

void TestVeriBaglantiSunucu::connectsWithItsOdbcConnectionText()
{
    QFETCH(bool, bosHost);
    QFETCH(QString, metin);
    if (bosHost && !m_sunucu.varsayilanPorttaDinliyor())
        QSKIP("3306 of this machine is taken by another server");
    if (bosHost && QHostInfo::fromName(QStringLiteral("localhost")).addresses().isEmpty())
        QSKIP("this machine cannot look up \"localhost\" (no /etc/hosts, as in a bare container)");
    VeriBaglanti vb;
    ayarla(vb, bosHost);
    QCOMPARE(vb.baglantiMetni(), bosHost ? metin : metin.arg(m_sunucu.port()));
    // The password, with its ';' and '}', is one value of the text the driver reads.
    QCOMPARE(sunucu::baglantiMetni(
                 {2, {}, {}, QStringLiteral("m"), QStringLiteral("k"), QStringLiteral("a;b}c"), {}}),
             QStringLiteral(
                 "DRIVER={MySQL ODBC 3.51 Driver};SERVER=localhost;DATABASE=m; USER=k;PASSWORD={a;b}}c};"
                 "OPTION=3;"));

    QCOMPARE(vb.VeriTabaninaBaglan(), 0);
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->lastBoxText()));
    QVERIFY(vb.bagli());
    // The server sees the program's user, over TCP.
    QCOMPARE(vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT USER() AS kim, DATABASE() AS vt")), 0);
    QCOMPARE(vb.Kayit_Sayisi(), 1);
    QCOMPARE(vb.VeriOku(QStringLiteral("vt")), QStringLiteral("magaza"));
    QCOMPARE(vb.VeriOku(QStringLiteral("KIM")), QStringLiteral("kasa@127.0.0.1"));
    QCOMPARE(vb.KayitDizisiKAPAT(), 0);
    QCOMPARE(vb.BaglantiyiKes(), 0);
    QVERIFY(!vb.bagli());
}

void TestVeriBaglantiSunucu::connectFailuresGiveTheBoxInTime_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("ileti"); // part of the box's error text
    QTest::newRow("wrong password") << "sifre"
                                    << "Access denied for user 'kasa'@'127.0.0.1'";
    QTest::newRow("wrong password that the message names") << "kullanici-sifre"
                                                           << "Access denied for user '***'";
    QTest::newRow("unknown database") << "veritabani"
                                      << "'yok'";
    QTest::newRow("no server at the port") << "kapali"
                                           << "Can't connect to server on '127.0.0.1'";
    QTest::newRow("a server that never answers") << "sessiz"
                                                 << "Sunucu 1 saniye içinde yanıt vermedi.";
    QTest::newRow("Firebird: no driver")
        << "firebird"
        << "\"Firebird/Interbase(r) Driver\" ODBC sürücüsü bu bilgisayarda kurulu değil.";
    QTest::newRow("SQL Server: nothing listens") << "sqlserver"
                                                 << "Unable to connect";
}

void TestVeriBaglantiSunucu::connectFailuresGiveTheBoxInTime()
{
    QFETCH(QString, durum);
    QFETCH(QString, ileti);
    YerelSunucu sessiz;
    sessiz.setSessiz(true);
    VeriBaglanti vb;
    ayarla(vb);
    QString sifre = vb.Sifre();
    if (durum == QLatin1String("sifre")) {
        sifre = QStringLiteral("Yanlis;}Sifre");
    } else if (durum == QLatin1String("kullanici-sifre")) {
        sifre = QStringLiteral("kasa");
    } else if (durum == QLatin1String("veritabani")) {
        vb.setVeriTabaniAdi(QStringLiteral("yok"));
    } else if (durum == QLatin1String("kapali")) {
        vb.setPortNumarasi(QString::number(QUrl(YerelSunucu::bosAdres()).port()));
    } else if (durum == QLatin1String("sessiz")) {
        vb.setPortNumarasi(QString::number(QUrl(sessiz.adres()).port()));
    } else if (durum == QLatin1String("firebird")) {
        vb.setBaglantiSekli(1);
        vb.setDosyaadi(QStringLiteral("magaza.fdb"));
        sifre = QStringLiteral("masterkey");
    } else {
        vb.setBaglantiSekli(3);
        vb.setVeriTabaniAdi(QStringLiteral("magaza"));
        vb.setPortNumarasi(QString::number(QUrl(YerelSunucu::bosAdres()).port()));
    }
    vb.setSifre(sifre);

    QElapsedTimer sure;
    sure.start();
    QCOMPARE(vb.VeriTabaninaBaglan(), 1);
    // Bounded by the server time-out, however the server behaves.
    QVERIFY2(sure.elapsed() < AskidaSayilir, qPrintable(QString::number(sure.elapsed())));
    QVERIFY(!vb.bagli());
    QCOMPARE((*m_platform)->boxes.size(), 1);
    const QString kutu = (*m_platform)->boxes[0].text;
    QVERIFY2(kutu.startsWith(QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-") + vb.Dosyaadi() +
                             QLatin1Char('\n')),
             qPrintable(kutu));
    QVERIFY2(kutu.contains(ileti), qPrintable(kutu));
    QCOMPARE((*m_platform)->boxes[0].icon, platform::Icon::Critical);
    // The password is in no box and no error text.
    QVERIFY2(!kutu.contains(sifre), qPrintable(kutu));
    QVERIFY(!vb.sonHata().contains(sifre));

    // Silenced, the same failure shows nothing; later queries say there is no connection.
    vb.setHataMesajiGoster(false);
    if (durum != QLatin1String("sessiz")) {
        QCOMPARE(vb.VeriTabaninaBaglan(), 1);
        QCOMPARE((*m_platform)->boxes.size(), 1);
    }
    QCOMPARE(vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT 1")), 1);
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"));
}

void TestVeriBaglantiSunucu::settingsStayTheirValuesInTheText_data()
{
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("ayar");  // the setting given a value with options of its own
    QTest::addColumn<QString>("deger"); // "%1": the server's port
    QTest::addColumn<QString>("ileti"); // part of the connect box's error text
    // A host and a port go into the text as they stand: a value that is no host or number is
    // refused before anything is sent.
    QTest::newRow("host with a server of its own") << 2 << "host"
                                                   << "yok.invalid;SERVER=127.0.0.1"
                                                   << "Sunucu adı geçersiz: \"yok.invalid;SERVER=127.0.0.1\"";
    QTest::newRow("host in braces") << 2 << "host"
                                    << "{127.0.0.1}"
                                    << "Sunucu adı geçersiz: \"{127.0.0.1}\"";
    QTest::newRow("host with a blank") << 2 << "host"
                                       << "127.0.0.1 ;OPTION=0"
                                       << "Sunucu adı geçersiz";
    QTest::newRow("port with a port of its own") << 2 << "port"
                                                 << "1;PORT=%1"
                                                 << "Port numarası geçersiz: \"1;PORT=";
    QTest::newRow("port beyond the last") << 2 << "port"
                                          << "65536"
                                          << "Port numarası geçersiz: \"65536\"";
    QTest::newRow("SQL Server: host with an address of its own")
        << 3 << "host"
        << "yok.invalid;Address=127.0.0.1"
        << "Sunucu adı geçersiz: \"yok.invalid;Address=127.0.0.1\"";
    // Every other value is braced: the server sees it whole.
    QTest::newRow("database with a database of its own") << 2 << "veritabani"
                                                         << "yok;DATABASE=magaza"
                                                         << "to database 'yok;DATABASE=magaza'";
    QTest::newRow("user with a user of its own") << 2 << "kullanici"
                                                 << "yok;USER=kasa"
                                                 << "Access denied for user 'yok;USER=kasa'@'127.0.0.1'";
}

void TestVeriBaglantiSunucu::settingsStayTheirValuesInTheText()
{
    QFETCH(int, tur);
    QFETCH(QString, ayar);
    QFETCH(QString, deger);
    QFETCH(QString, ileti);
    VeriBaglanti vb;
    ayarla(vb);
    if (tur == 3) {
        vb.setBaglantiSekli(3);
        vb.setHedefBilgisayarIP(QStringLiteral("127.0.0.1"));
        vb.setVeriTabaniAdi(QStringLiteral("magaza"));
        vb.setKullaniciadi(QString::fromLatin1(MariaDbSunucusu::Kullanici));
        vb.setSifre(QString::fromLatin1(MariaDbSunucusu::Sifre));
    }
    const QString metin = deger.contains(QLatin1String("%1")) ? deger.arg(m_sunucu.port()) : deger;
    if (ayar == QLatin1String("host"))
        vb.setHedefBilgisayarIP(metin);
    else if (ayar == QLatin1String("port"))
        vb.setPortNumarasi(metin);
    else if (ayar == QLatin1String("veritabani"))
        vb.setVeriTabaniAdi(metin);
    else
        vb.setKullaniciadi(metin);

    QCOMPARE(vb.VeriTabaninaBaglan(), 1);
    QVERIFY(!vb.bagli());
    QCOMPARE((*m_platform)->boxes.size(), 1);
    const QString kutu = (*m_platform)->boxes[0].text;
    QVERIFY2(kutu.startsWith(QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-")), qPrintable(kutu));
    QVERIFY2(kutu.contains(ileti), qPrintable(kutu));
    QVERIFY(!kutu.contains(QLatin1String(MariaDbSunucusu::Sifre)));
}

void TestVeriBaglantiSunucu::readIdiomOverTenThousandRows()
{
    // 10,000 products written by the server's own client, some with no description and some with
    // line breaks in it.
    constexpr int Sayi = 10000;
    const QStringList cinsler{"ŞEKER",  "ÇAY",   "SÜT",  "PEYNİR",  "ZEYTİN",
                              "YOĞURT", "İNCİR", "ÜZÜM", "ÇİKOLATA"};
    auto barkod = [](int i) {
        return BarkodaKontrolHanesiEkle(QStringLiteral("869%1").arg(100000000 + i * 7, 9));
    };
    auto ad = [&](int i) -> QString {
        return cinsler[i % cinsler.size()] + QStringLiteral(" ĞIŞ %1").arg(i);
    };
    auto aciklama = [](int i) -> QString {
        if (i % 7 == 0)
            return {};
        return i % 11 == 0 ? QStringLiteral("raf\r\nüst %1").arg(i) : QStringLiteral("raf %1").arg(i);
    };
    QString sql = QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, aciklama) VALUES ");
    for (int i = 0; i < Sayi; ++i) {
        QString a = aciklama(i);
        a.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        sql += QStringLiteral("%1('%2','%3','%4,50',%5)")
                   .arg(i ? QStringLiteral(",") : QString(), barkod(i), ad(i))
                   .arg(i)
                   .arg(i % 7 == 0 ? QStringLiteral("NULL") : QLatin1Char('\'') + a + QLatin1Char('\''));
    }
    sunucudaCalistir(sql);

    auto vb = bagla();
    QVERIFY(vb->bagli());
    for (bool satirSonlari : {false, true}) {
        vb->setEnterChar_Gosterilsin(satirSonlari);
        QCOMPARE(vb->KayitDizisiOLUSTUR(
                     QStringLiteral("SELECT * FROM URUNLER WHERE satfiyat LIKE ? ORDER BY otokod"),
                     {QStringLiteral("%,50")}),
                 0);
        QCOMPARE(vb->Kayit_Sayisi(), Sayi);
        for (int i = 0; i < vb->Kayit_Sayisi(); ++i) {
            QString beklenen = aciklama(i);
            if (!satirSonlari)
                beklenen.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            if (vb->VeriOku(QStringLiteral("barkod")) != barkod(i) ||
                vb->VeriOku(QStringLiteral("URUNCINSI")) != ad(i) ||
                vb->VeriOku(QStringLiteral("aciklama")) != beklenen ||
                vb->VeriOku(QStringLiteral("otokod")) != QString::number(i + 1) ||
                vb->VeriOku(QStringLiteral("resim")) != QString())
                QFAIL(qPrintable(QStringLiteral("row %1: %2 %3 [%4]")
                                     .arg(i)
                                     .arg(vb->VeriOku(QStringLiteral("barkod")),
                                          vb->VeriOku(QStringLiteral("uruncinsi")),
                                          vb->VeriOku(QStringLiteral("aciklama")))));
            vb->SonrakiKayidiOku();
        }
        // Past the last row: an error for the caller, no box.
        QCOMPARE(vb->VeriOku(QStringLiteral("barkod")), QString());
        QVERIFY(vb->hataVar());
        QCOMPARE(vb->KayitDizisiKAPAT(), 0);
        QCOMPARE(vb->Kayit_Sayisi(), 0);
    }
    // Numbers the server computes read as the file's do.
    QCOMPARE(vb->KayitDizisiOLUSTUR(
                 QStringLiteral("SELECT COUNT(*) AS n, SUM(otokod) / 4 AS ceyrek, MAX(aciklama) AS m "
                                "FROM URUNLER WHERE otokod <= ?"),
                 {3}),
             0);
    QCOMPARE(vb->VeriOku(QStringLiteral("n")), QStringLiteral("3"));
    QCOMPARE(vb->VeriOku(QStringLiteral("ceyrek")), QStringLiteral("1,5"));
    QCOMPARE(vb->VeriOku(QStringLiteral("m")), QStringLiteral("raf 2"));
    // An empty result: no rows, no box.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER WHERE 0=1")), 0);
    QCOMPARE(vb->Kayit_Sayisi(), 0);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglantiSunucu::turkishNullAndLineBreaksBothWays_data()
{
    QTest::addColumn<QVariant>("deger");   // written through the pending row, or Null by SQL
    QTest::addColumn<QString>("saklanan"); // the bytes the server holds, in hex ("NULL" for Null)
    QTest::addColumn<QString>("duz");      // read back with line breaks flattened
    QTest::newRow("Turkish letters") << QVariant(Turkce) << TurkceLatin5 << Turkce;
    QTest::newRow("CR LF between words")
        << QVariant(QStringLiteral("ÜST\r\nRAF")) << "DC53540D0A524146" << QStringLiteral("ÜST RAF");
    QTest::newRow("lone LF") << QVariant(QStringLiteral("a\nb")) << "610A62" << QStringLiteral("a b");
    QTest::newRow("lone CR") << QVariant(QStringLiteral("a\rb")) << "610D62" << QStringLiteral("a b");
    QTest::newRow("quote and backslash")
        << QVariant(QStringLiteral("O'NEİL \\ %")) << "4F274E45DD4C205C2025" << QStringLiteral("O'NEİL \\ %");
    QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << "" << QString();
    QTest::newRow("Null") << QVariant() << "NULL" << QString();
}

void TestVeriBaglantiSunucu::turkishNullAndLineBreaksBothWays()
{
    QFETCH(QVariant, deger);
    QFETCH(QString, saklanan);
    QFETCH(QString, duz);
    auto vb = bagla();
    if (deger.isNull()) {
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUNLER (barkod, aciklama) VALUES (?, ?)"),
                                   {QStringLiteral("1"), QVariant()}));
    } else {
        vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("1"), 0, true);
        vb->VeriTablosunaEKLE(QStringLiteral("aciklama"), deger.toString());
        QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER")), QString());
        QVERIFY2(!vb->hataVar(), qPrintable(vb->sonHata()));
    }
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT IFNULL(HEX(aciklama), 'NULL') FROM URUNLER")), saklanan);

    for (bool satirSonlari : {false, true}) {
        vb->setEnterChar_Gosterilsin(satirSonlari);
        QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT aciklama FROM URUNLER")), 0);
        QCOMPARE(vb->VeriOku(QStringLiteral("aciklama")), satirSonlari ? deger.toString() : duz);
        QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("URUNLER"), QStringLiteral("aciklama"),
                                   QStringLiteral("barkod"), QStringLiteral("1")),
                 satirSonlari ? deger.toString() : duz);
        QStringList satir;
        QCOMPARE(vb->satirSatirOku(QStringLiteral("SELECT aciklama FROM URUNLER"), {},
                                   [&](const QStringList &s) { satir = s; }),
                 0);
        QCOMPARE(satir, QStringList{satirSonlari ? deger.toString() : duz});
    }
    // Found by its own value, whatever it holds.
    if (!deger.isNull()) {
        QCOMPARE(
            vb->VERI_KAYIT_VARMI(QStringLiteral("URUNLER"), QStringLiteral("aciklama"), deger.toString()), 1);
        vb->VeriTablosunaEKLE(QStringLiteral("stok"), QStringLiteral("7"), 0, true);
        QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("aciklama"),
                                          deger.toString()));
        QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT stok FROM URUNLER")), QStringLiteral("7"));
    }
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglantiSunucu::writeMembersWithBoundValues()
{
    auto vb = bagla();
    // Inserts: the pending row, then the row; a generated key when a key column is named.
    for (int i = 1; i <= 3; ++i) {
        vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("869000000000%1").arg(i), 0, true);
        vb->VeriTablosunaEKLE(QStringLiteral("uruncinsi"), QStringLiteral("ÇİKOLATA '%1'").arg(i));
        vb->VeriTablosunaEKLE(QStringLiteral("stok"), QStringLiteral("10"));
        vb->VeriTablosunaEKLE(QStringLiteral("stok"),
                              QStringLiteral("1%1,5").arg(i)); // twice: the later wins
        QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER")), QString());
        QCOMPARE(vb->bekleyenAlanSayisi(), 0);
    }
    vb->VeriTablosunaEKLE(QStringLiteral("uruncinsi"), Turkce, 0, true);
    const QString kod = vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER"), QStringLiteral("kod"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{20}H$")).match(kod).hasMatch());
    QStringList satirlar;
    QVERIFY(m_sunucu.sorgu(
        QStringLiteral("SELECT otokod, barkod, HEX(uruncinsi), stok, IFNULL(kod, '-') FROM URUNLER "
                       "ORDER BY otokod"),
        &satirlar));
    QStringList beklenen;
    for (int i = 1; i <= 3; ++i)
        beklenen << QStringLiteral("%1\t869000000000%1\t%2\t1%1,5\t-")
                        .arg(i)
                        .arg(latin5Hex(QStringLiteral("ÇİKOLATA '%1'").arg(i)));
    beklenen << QStringLiteral("4\tNULL\t") + TurkceLatin5 + QStringLiteral("\tNULL\t") + kod;
    QCOMPARE(satirlar, beklenen);
    QCOMPARE(vb->VERI_KAYIT_VARMI(QStringLiteral("URUNLER"), QStringLiteral("kod"), kod), 1);
    QCOMPARE(vb->VERI_KAYIT_VARMI(QStringLiteral("URUNLER"), QStringLiteral("kod"), kod.left(20)), 0);

    // Updates: every row whose key holds the value; a key that finds nothing changes nothing, no box.
    sunucudaCalistir(QStringLiteral("UPDATE URUNLER SET satfiyat = 'AYNI' WHERE otokod <= 3"));
    vb->VeriTablosunaEKLE(QStringLiteral("stok"), QStringLiteral("0"), 0, true);
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("satfiyat"),
                                      QStringLiteral("AYNI")));
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("barkod"),
                                      QStringLiteral("' OR 'A'='A")));
    QCOMPARE(vb->bekleyenAlanSayisi(), 1); // an update keeps the pending row
    QCOMPARE(
        m_sunucu.deger(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(stok, '-') ORDER BY otokod) FROM URUNLER")),
        QStringLiteral("0,0,0,-"));
    vb->VeriTablosunaEKLE(QStringLiteral("satfiyat"), QStringLiteral("9,90"), 0, true);
    QVERIFY(vb->VeriTablosununTumunuGuncelle(QStringLiteral("URUNLER")));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER WHERE satfiyat = '9,90'")),
             QStringLiteral("4"));
    // The callers' all-rows form: "'A'" with "A" is every row, with another key none.
    vb->VeriTablosunaEKLE(QStringLiteral("satfiyat"), QStringLiteral("8,80"), 0, true);
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("'A'"), QStringLiteral("B")));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER WHERE satfiyat = '8,80'")),
             QStringLiteral("0"));
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("'A'"), QStringLiteral("A")));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER WHERE satfiyat = '8,80'")),
             QStringLiteral("4"));
    vb->VeriTablosunaEKLE(QStringLiteral("satfiyat"), QStringLiteral("9,90"), 0, true);

    // Deletes by key: a quote in the key is a value, not SQL.
    QVERIFY(vb->VERI_SIL(QStringLiteral("URUNLER"), QStringLiteral("barkod"), QStringLiteral("' OR 'A'='A")));
    QVERIFY(
        vb->VERI_SIL(QStringLiteral("URUNLER"), QStringLiteral("barkod"), QStringLiteral("8690000000002")));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT GROUP_CONCAT(otokod ORDER BY otokod) FROM URUNLER")),
             QStringLiteral("1,3,4"));
    QVERIFY(vb->VERI_SIL(QStringLiteral("URUNLER"), QStringLiteral("'A'"), QStringLiteral("B")));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER")), QStringLiteral("3"));
    QVERIFY(vb->VERI_TUMUNU_SIL(QStringLiteral("URUNLER")));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER")), QStringLiteral("0"));
    // An empty pending row inserts a row of defaults.
    QCOMPARE(vb->bekleyenAlanSayisi(), 1);
    QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER")), QString());
    QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER")), QString());
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(otokod, ':', IFNULL(satfiyat, '-')) "
                                           "ORDER BY otokod) FROM URUNLER")),
             QStringLiteral("5:9,90,6:-"));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglantiSunucu::singleValueTableAndCommandMembers()
{
    auto vb = bagla();
    QVERIFY(
        vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUNLER (barkod, stok) VALUES (?, ?), (?, ?), (?, ?)"),
                           {QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("8"),
                            QStringLiteral("6,5"), QStringLiteral("9"), QVariant()}));
    // The last of the matching rows; Null and no row give the empty text.
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("URUNLER"), QStringLiteral("stok"), QStringLiteral("barkod"),
                               QStringLiteral("8")),
             QStringLiteral("6,5"));
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("URUNLER"), QStringLiteral("stok"), QStringLiteral("barkod"),
                               QStringLiteral("9")),
             QString());
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("URUNLER"), QStringLiteral("stok"), QStringLiteral("barkod"),
                               QStringLiteral("' OR ''='")),
             QString());
    QVERIFY(!vb->hataVar());

    // Tables by the server's catalogue, letter case ignored.
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("urunler")));
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("FISNO")));
    QVERIFY(!vb->TABLO_VARMI(QStringLiteral("URUN")));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("CREATE TABLE tablo_glr (S1 TEXT)")));
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("TABLO_GLR")));
    QVERIFY(vb->TABLO_SIL(QStringLiteral("tablo_glr")));
    QCOMPARE(
        m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = "
                                      "'magaza' AND table_name = 'tablo_glr'")),
        QStringLiteral("0"));
    QVERIFY(vb->TABLO_SIL(QStringLiteral("tablo_glr"))); // gone: nothing to do
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglantiSunucu::picturesAreTheJpegBytes()
{
    auto vb = bagla();
    sunucudaCalistir(QStringLiteral("INSERT INTO URUNLER (barkod) VALUES ('A'), ('A'), ('B')"));
    QImage resim(120, 80, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter(&resim).fillRect(10, 10, 50, 30, Qt::darkRed);
    vb->RESIM_EKLE(QStringLiteral("URUNLER"), QStringLiteral("barkod"), QStringLiteral("A"),
                   QStringLiteral("resim"), resim);
    QVERIFY2(!vb->hataVar(), qPrintable(vb->sonHata()));
    // Both rows hold exactly the JPEG file's bytes, quality 80.
    QByteArray jpeg;
    QVERIFY(ResmiJpegBaytlari(resim, 80, &jpeg));
    const QString ozet = QString::fromLatin1(QCryptographicHash::hash(jpeg, QCryptographicHash::Md5).toHex());
    QStringList satirlar;
    QVERIFY(m_sunucu.sorgu(
        QStringLiteral("SELECT barkod, LENGTH(resim), MD5(resim) FROM URUNLER ORDER BY otokod"), &satirlar));
    const QString dolu = QStringLiteral("\t%1\t%2").arg(jpeg.size()).arg(ozet);
    QCOMPARE(satirlar, QStringList({QStringLiteral("A") + dolu, QStringLiteral("A") + dolu,
                                    QStringLiteral("B\tNULL\tNULL")}));
    const QImage geri = vb->RESIM_GOSTER(QStringLiteral("URUNLER"), QStringLiteral("barkod"),
                                         QStringLiteral("A"), QStringLiteral("resim"));
    QCOMPARE(geri.size(), resim.size());
    QVERIFY(qAbs(geri.pixelColor(30, 20).red() - QColor(Qt::darkRed).red()) < 10);
    QVERIFY(vb->RESIM_GOSTER(QStringLiteral("URUNLER"), QStringLiteral("barkod"), QStringLiteral("B"),
                             QStringLiteral("resim"))
                .isNull());
    QVERIFY(vb->RESIM_GOSTER(QStringLiteral("URUNLER"), QStringLiteral("barkod"), QStringLiteral("C"),
                             QStringLiteral("resim"))
                .isNull());
    QVERIFY(!QFile::exists(m_klasor->file(QStringLiteral("gecici.jpg"))));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglantiSunucu::lettersLatin5CannotHoldAreRefused_data()
{
    QTest::addColumn<QString>("uye");
    QTest::addColumn<QString>("harf");
    const QString emoji = QStringLiteral("😀");
    const QString eth = QStringLiteral("Ð"); // Latin-1 holds it, latin5 has Ğ in its place
    for (const char *uye : {"VeriTablosunuKAYDET", "VeriTablosunuGuncelle", "SQL_KOMUT_ISLE", "VERI_SIL",
                            "TEK_DEGER_OKU", "KayitDizisiOLUSTUR"})
        QTest::newRow(uye) << QString::fromLatin1(uye) << emoji;
    QTest::newRow("VeriTablosunuKAYDET, a Latin-1 letter") << QStringLiteral("VeriTablosunuKAYDET") << eth;
    QTest::newRow("SQL_KOMUT_ISLE, in the statement's text")
        << QStringLiteral("SQL_KOMUT_ISLE-metin") << emoji;
}

void TestVeriBaglantiSunucu::lettersLatin5CannotHoldAreRefused()
{
    QFETCH(QString, uye);
    QFETCH(QString, harf);
    sunucudaCalistir(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi) VALUES ('1', 'ÇAY')"));
    auto vb = bagla();
    const QString deger = QStringLiteral("ÇAY ") + harf;
    if (uye == QLatin1String("VeriTablosunuKAYDET")) {
        vb->VeriTablosunaEKLE(QStringLiteral("uruncinsi"), deger, 0, true);
        QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER")), QStringLiteral("-1"));
        QCOMPARE(vb->bekleyenAlanSayisi(), 1);
    } else if (uye == QLatin1String("VeriTablosunuGuncelle")) {
        vb->VeriTablosunaEKLE(QStringLiteral("uruncinsi"), deger, 0, true);
        QVERIFY(!vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("barkod"),
                                           QStringLiteral("1")));
    } else if (uye == QLatin1String("SQL_KOMUT_ISLE")) {
        QVERIFY(!vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET uruncinsi = ?"), {deger}));
    } else if (uye == QLatin1String("SQL_KOMUT_ISLE-metin")) {
        QVERIFY(!vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET uruncinsi = '%1'").arg(deger)));
    } else if (uye == QLatin1String("VERI_SIL")) {
        QVERIFY(!vb->VERI_SIL(QStringLiteral("URUNLER"), QStringLiteral("uruncinsi"), deger));
    } else if (uye == QLatin1String("TEK_DEGER_OKU")) {
        QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("URUNLER"), QStringLiteral("barkod"),
                                   QStringLiteral("uruncinsi"), deger),
                 QString());
    } else {
        QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER WHERE uruncinsi = ?"), {deger}),
                 1);
        QCOMPARE(vb->Kayit_Sayisi(), 0);
    }
    // One box of the control names the letter; the error text says why; nothing was stored.
    QVERIFY(vb->hataVar());
    QVERIFY2(vb->sonHata().contains(QStringLiteral("TAŞIYAMAZ: ") + harf), qPrintable(vb->sonHata()));
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2(
        (*m_platform)->boxes[0].text.contains(QStringLiteral("(latin5) BU KARAKTERİ TAŞIYAMAZ: ") + harf),
        qPrintable((*m_platform)->boxes[0].text));
    QCOMPARE((*m_platform)->boxes[0].icon, platform::Icon::Critical);
    QStringList satirlar;
    QVERIFY(m_sunucu.sorgu(QStringLiteral("SELECT barkod, HEX(uruncinsi) FROM URUNLER"), &satirlar));
    QCOMPARE(satirlar, QStringList{QStringLiteral("1\tC74159")});
}

void TestVeriBaglantiSunucu::serverErrorsInTheBoxes()
{
    auto vb = bagla();
    // A failed query: the box with the server's own text, never the statement.
    QCOMPARE(
        vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM YOK_TABLO WHERE a = ?"), {QStringLiteral("x")}),
        1);
    QCOMPARE(vb->Kayit_Sayisi(), 0);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes[0].text,
             QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n"
                            "Table 'magaza.YOK_TABLO' doesn't exist"));
    QCOMPARE(vb->VeriOku(QStringLiteral("a")), QString());
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ"));
    // Failed writes are errors for the caller, with the server's text and no box.
    vb->VeriTablosunaEKLE(QStringLiteral("yok_alan"), QStringLiteral("1"), 0, true);
    QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER")), QStringLiteral("-1"));
    QVERIFY2(vb->sonHata().startsWith(QStringLiteral("Unknown column 'yok_alan' in ")),
             qPrintable(vb->sonHata()));
    QCOMPARE(vb->bekleyenAlanSayisi(), 1);
    QVERIFY(!vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM YOK_TABLO")));
    QVERIFY(!vb->VERI_SIL(QStringLiteral("YOK_TABLO"), QStringLiteral("a"), QStringLiteral("1")));
    QVERIFY(vb->sonHata().contains(QStringLiteral("doesn't exist")));
    QCOMPARE((*m_platform)->boxes.size(), 2);
    // Names never become SQL text.
    QVERIFY(
        !vb->VERI_SIL(QStringLiteral("URUNLER; DROP TABLE FISNO"), QStringLiteral("a"), QStringLiteral("1")));
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("FISNO")));
}

void TestVeriBaglantiSunucu::warnedWritesAreErrors_data()
{
    QTest::addColumn<QString>("uye");
    for (const char *uye :
         {"VeriTablosunuKAYDET", "VeriTablosunuGuncelle", "SQL_KOMUT_ISLE", "a sale's lines"})
        QTest::newRow(uye) << QString::fromLatin1(uye);
}

void TestVeriBaglantiSunucu::warnedWritesAreErrors()
{
    // A decimal comma for a DECIMAL column: the server in strict mode refuses the row and its
    // driver calls it success with a warning. The member says it failed, with the server's text;
    // nothing is stored.
    QFETCH(QString, uye);
    sunucudaCalistir(QStringLiteral("INSERT INTO TUTARLAR (barkod, tutar) VALUES ('1', 3.25)"));
    auto vb = bagla();
    const QString virgullu = QStringLiteral("12,50");
    if (uye == QLatin1String("VeriTablosunuKAYDET")) {
        vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("2"), 0, true);
        vb->VeriTablosunaEKLE(QStringLiteral("tutar"), virgullu);
        QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("TUTARLAR")), QStringLiteral("-1"));
        QCOMPARE(vb->bekleyenAlanSayisi(), 2); // kept for another try
    } else if (uye == QLatin1String("VeriTablosunuGuncelle")) {
        vb->VeriTablosunaEKLE(QStringLiteral("tutar"), virgullu, 0, true);
        QVERIFY(!vb->VeriTablosunuGuncelle(QStringLiteral("TUTARLAR"), QStringLiteral("barkod"),
                                           QStringLiteral("1")));
    } else if (uye == QLatin1String("SQL_KOMUT_ISLE")) {
        QVERIFY(!vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO TUTARLAR (barkod, tutar) VALUES (?, ?)"),
                                    {QStringLiteral("2"), virgullu}));
    } else {
        // A sale's lines in one transaction, committed only when every line was written.
        VeriIslemi islem(*vb);
        QVERIFY(islem.basladi());
        bool hepsi = true;
        for (int i = 0; i < 100 && hepsi; ++i)
            hepsi = vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO TUTARLAR (barkod, tutar) VALUES (?, ?)"),
                                       {QString::number(100 + i), virgullu});
        QVERIFY(!hepsi);
        QVERIFY(!vb->sonHata().isEmpty());
    }
    QVERIFY(vb->hataVar() || uye == QLatin1String("a sale's lines"));
    QVERIFY2(vb->sonHata().contains(QStringLiteral("Data truncated for column 'tutar'")),
             qPrintable(vb->sonHata()));
    QStringList satirlar;
    QVERIFY(m_sunucu.sorgu(QStringLiteral("SELECT barkod, tutar FROM TUTARLAR ORDER BY otokod"), &satirlar));
    QCOMPARE(satirlar, QStringList{QStringLiteral("1\t3.25")});
    // The connection goes on: a value the column holds is written.
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE TUTARLAR SET tutar = ? WHERE barkod = ?"),
                               {QStringLiteral("12.50"), QStringLiteral("1")}));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT tutar FROM TUTARLAR")), QStringLiteral("12.50"));
}

void TestVeriBaglantiSunucu::valuesTheColumnCannotHoldAreRefusedInEveryMode_data()
{
    QTest::addColumn<bool>("kati");     // the server's own mode strict
    QTest::addColumn<QString>("sutun"); // the column given the value
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("ileti"); // the server's text in the reason
    QTest::addColumn<QString>("uyari"); // the lenient server's warning to its own client
    QTest::addColumn<QString>("kesik"); // and the row it stores then
    const struct
    {
        const char *ad, *sutun, *deger, *ileti, *uyari, *kesik;
    } degerler[] = {
        {"a DECIMAL with a comma", "tutar", "1,5", "Data truncated for column 'tutar' at row 1",
         "Warning\t1265\tData truncated for column 'tutar' at row 1", "1\t1.00"},
        {"a text longer than its column", "barkod", "869000000001234567890",
         "Data too long for column 'barkod' at row 1",
         "Warning\t1265\tData truncated for column 'barkod' at row 1", "86900000000123456789\t3.25"},
        {"a number out of the column's range", "tutar", "12345678901",
         "Out of range value for column 'tutar' at row 1",
         "Warning\t1264\tOut of range value for column 'tutar' at row 1", "1\t9999999999.99"},
    };
    for (const bool kati : {true, false})
        for (const auto &d : degerler)
            QTest::addRow("%s, %s", kati ? "strict server" : "lenient server", d.ad)
                << kati << QString::fromLatin1(d.sutun) << QString::fromLatin1(d.deger)
                << QString::fromLatin1(d.ileti) << QString::fromLatin1(d.uyari)
                << QString::fromLatin1(d.kesik);
}

void TestVeriBaglantiSunucu::valuesTheColumnCannotHoldAreRefusedInEveryMode()
{
    // Whatever the server's own mode, a value the column cannot hold as written is an error with
    // the server's text, in an insert and in an update, and nothing of it is stored. A lenient
    // server would store it cut and call it success, as its own client shows.
    QFETCH(bool, kati);
    QFETCH(QString, sutun);
    QFETCH(QString, deger);
    QFETCH(QString, ileti);
    QFETCH(QString, uyari);
    QFETCH(QString, kesik);
    const QString onceki = m_sunucu.deger(QStringLiteral("SELECT @@GLOBAL.sql_mode"));
    const QString kip =
        kati ? QStringLiteral("STRICT_TRANS_TABLES") : QStringLiteral("NO_ENGINE_SUBSTITUTION");
    sunucudaCalistir(QStringLiteral("SET GLOBAL sql_mode = '%1'; SET SESSION sql_mode = '%1'").arg(kip));
    const auto eskiKip = qScopeGuard([&] {
        m_sunucu.sorgu(QStringLiteral("SET GLOBAL sql_mode = '%1'; SET SESSION sql_mode = '%1'").arg(onceki));
    });
    sunucudaCalistir(QStringLiteral("INSERT INTO TUTARLAR (barkod, tutar) VALUES ('1', 3.25)"));
    const QStringList saklanan{QStringLiteral("1\t3.25")};
    auto vb = bagla(); // a session of the server's mode
    QVERIFY(vb->bagli());

    const bool tutarda = sutun == QLatin1String("tutar");
    QVERIFY(
        !vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO TUTARLAR (barkod, tutar) VALUES (?, ?)"),
                            {tutarda ? QStringLiteral("2") : deger, tutarda ? deger : QStringLiteral("4")}));
    QVERIFY2(vb->sonHata().contains(ileti), qPrintable(vb->sonHata()));
    vb->VeriTablosunaEKLE(sutun, deger, 0, true);
    QVERIFY(!vb->VeriTablosunuGuncelle(QStringLiteral("TUTARLAR"), QStringLiteral("barkod"),
                                       QStringLiteral("1")));
    QVERIFY2(vb->sonHata().contains(ileti), qPrintable(vb->sonHata()));
    QStringList satirlar;
    QVERIFY(m_sunucu.sorgu(QStringLiteral("SELECT barkod, tutar FROM TUTARLAR ORDER BY otokod"), &satirlar));
    QCOMPARE(satirlar, saklanan);
    QVERIFY((*m_platform)->boxes.isEmpty());

    // The same update by the server's own client in the server's mode: refused when strict,
    // stored cut with a warning when lenient.
    QString hata;
    const bool yazdi = m_sunucu.sorgu(
        QStringLiteral("UPDATE TUTARLAR SET %1 = '%2' WHERE barkod = '1'; SHOW WARNINGS").arg(sutun, deger),
        &satirlar, &hata);
    QCOMPARE(yazdi, !kati);
    if (kati) {
        QVERIFY2(hata.contains(ileti), qPrintable(hata));
    } else {
        QCOMPARE(satirlar, QStringList{uyari});
        QVERIFY(
            m_sunucu.sorgu(QStringLiteral("SELECT barkod, tutar FROM TUTARLAR ORDER BY otokod"), &satirlar));
        QCOMPARE(satirlar, QStringList{kesik});
    }
}

void TestVeriBaglantiSunucu::changedRowsAreTheServerCount()
{
    // The rows a write changed, as the server counts them (an update: the rows it found, as the
    // file's engine counts them), so the checks that a write touched a row hold on a server too.
    auto vb = bagla();
    QVERIFY(vb->SQL_KOMUT_ISLE(
        QStringLiteral("INSERT INTO URUNLER (barkod, stok) VALUES (?, '5'), (?, '5'), (?, '7')"),
        {QStringLiteral("8690000000011"), QStringLiteral("8690000000028"), QStringLiteral("8690000000035")}));
    QCOMPARE(vb->degisenSatirSayisi(), 3);
    vb->VeriTablosunaEKLE(QStringLiteral("uruncinsi"), QStringLiteral("ŞEKER"), 0, true);
    QVERIFY(
        vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("stok"), QStringLiteral("5")));
    QCOMPARE(vb->degisenSatirSayisi(), 2);
    // The same values again: the rows are found, though nothing in them changes.
    QVERIFY(
        vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("stok"), QStringLiteral("5")));
    QCOMPARE(vb->degisenSatirSayisi(), 2);
    QVERIFY(
        vb->VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("stok"), QStringLiteral("9")));
    QCOMPARE(vb->degisenSatirSayisi(), 0);
    QVERIFY(
        vb->VERI_SIL(QStringLiteral("URUNLER"), QStringLiteral("barkod"), QStringLiteral("8690000000035")));
    QCOMPARE(vb->degisenSatirSayisi(), 1);

    // The rules' check that an update found its row.
    QString neden;
    vb->VeriTablosunaEKLE(QStringLiteral("stok"), QStringLiteral("12"), 0, true);
    QVERIFY2(satirGuncelle(*vb, QStringLiteral("URUNLER"), QStringLiteral("barkod"),
                           QStringLiteral("8690000000011"), &neden),
             qPrintable(neden));
    QVERIFY(!satirGuncelle(*vb, QStringLiteral("URUNLER"), QStringLiteral("barkod"),
                           QStringLiteral("8690000000035"), &neden));
    QCOMPARE(neden, QStringLiteral("Güncellenecek kayıt bulunamadı."));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT GROUP_CONCAT(stok ORDER BY otokod) FROM URUNLER")),
             QStringLiteral("12,5"));

    // The payment correction of a sale that names no receipt: refused with why, nothing written;
    // a key that is gone is reported, not passed off as corrected.
    sunucudaCalistir(QStringLiteral("INSERT INTO ODEMELER (toplamtutar, kullanici, kartodemetutari, "
                                    "nakitodemetutari, islemtarihi, iskontotutari) VALUES ('100', 'AYŞE', "
                                    "'0', '100', '15.12.2026 09:30:00', '0')"));
    const QString otokod = m_sunucu.deger(QStringLiteral("SELECT otokod FROM ODEMELER"));
    QVERIFY(!kasarapor::odemeyiDuzelt(*vb, otokod, QStringLiteral("40"), QStringLiteral("60"),
                                      QStringLiteral("100"), &neden));
    QVERIFY2(neden.contains(QStringLiteral("FİŞ NUMARASINA BAĞLI DEĞİL")), qPrintable(neden));
    QCOMPARE(
        m_sunucu.deger(QStringLiteral("SELECT CONCAT(kartodemetutari, '/', nakitodemetutari) FROM ODEMELER")),
        QStringLiteral("0/100"));
    QVERIFY(!kasarapor::odemeyiDuzelt(*vb, otokod + QLatin1Char('9'), QStringLiteral("40"),
                                      QStringLiteral("60"), QStringLiteral("100"), &neden));
    QCOMPARE(neden, QStringLiteral("Ödeme kaydı bulunamadı."));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglantiSunucu::transactions()
{
    auto vb = bagla();
    {
        VeriIslemi islem(*vb);
        QVERIFY(islem.basladi());
        vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("GERI"), 0, true);
        vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER"));
        // Another connection sees nothing before the commit.
        QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER")), QStringLiteral("0"));
    } // rolled back
    {
        VeriIslemi islem(*vb);
        vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("DIS"), 0, true);
        vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER"));
        {
            VeriIslemi ic(*vb);
            vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("IC-GERI"), 0, true);
            vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER"));
        }
        {
            VeriIslemi ic(*vb);
            vb->VeriTablosunaEKLE(QStringLiteral("barkod"), QStringLiteral("IC"), 0, true);
            vb->VeriTablosunuKAYDET(QStringLiteral("URUNLER"));
            QVERIFY(ic.commit());
        }
        QVERIFY(islem.commit());
    }
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT GROUP_CONCAT(barkod ORDER BY otokod) FROM URUNLER")),
             QStringLiteral("DIS,IC"));
    // Left open when the connection ends: rolled back.
    QVERIFY(vb->islemBaslat());
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM URUNLER")));
    QCOMPARE(vb->BaglantiyiKes(), 0);
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM URUNLER")), QStringLiteral("2"));
}

void TestVeriBaglantiSunucu::twoTillsWriteAtOnce()
{
    // Two tills sell at the same moment, each on its own connection: every sale takes the next
    // receipt number, writes its line and its payment in one transaction; nothing is lost.
    constexpr int Satis = 150;
    auto kasa1 = bagla();
    auto kasa2 = bagla();
    QVERIFY(kasa1->bagli() && kasa2->bagli());
    std::atomic<int> hatalar{0};
    auto sat = [&](VeriBaglanti *vb, const QString &kasiyer) {
        for (int i = 0; i < Satis; ++i) {
            VeriIslemi islem(*vb);
            bool ok =
                islem.basladi() &&
                vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE FISNO SET fis_no = fis_no + 1 WHERE fis_id = ?"),
                                   {QStringLiteral("FIS")}) &&
                vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT fis_no FROM FISNO WHERE fis_id = 'FIS'")) == 0;
            const QString fisno = ok ? vb->VeriOku(QStringLiteral("fis_no")) : QString();
            vb->KayitDizisiKAPAT();
            vb->VeriTablosunaEKLE(QStringLiteral("barkod"),
                                  QStringLiteral("8690000000%1").arg(i, 3, 10, QLatin1Char('0')), 0, true);
            vb->VeriTablosunaEKLE(QStringLiteral("uruncinsi"), QStringLiteral("ŞEKER %1").arg(i));
            vb->VeriTablosunaEKLE(QStringLiteral("tutar"), QStringLiteral("1,50"));
            vb->VeriTablosunaEKLE(QStringLiteral("kasa_adi"), kasiyer);
            vb->VeriTablosunaEKLE(QStringLiteral("fisno"), fisno);
            vb->VeriTablosunaEKLE(QStringLiteral("id"), QStringLiteral("SATIS"));
            ok = ok && vb->VeriTablosunuKAYDET(QStringLiteral("KAYITLAR")).isEmpty() && !vb->hataVar();
            vb->VeriTablosunaEKLE(QStringLiteral("toplamtutar"), QStringLiteral("1,5"), 0, true);
            vb->VeriTablosunaEKLE(QStringLiteral("kullanici"), kasiyer);
            ok = ok && vb->VeriTablosunuKAYDET(QStringLiteral("ODEMELER")).isEmpty() && !vb->hataVar() &&
                 islem.commit();
            if (!ok)
                ++hatalar;
        }
    };
    std::thread birinci(sat, kasa1.get(), QStringLiteral("AYŞE"));
    std::thread ikinci(sat, kasa2.get(), QStringLiteral("İSMAİL"));
    birinci.join();
    ikinci.join();
    QCOMPARE(hatalar.load(), 0);
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT fis_no FROM FISNO")), QString::number(1 + 2 * Satis));
    QStringList satirlar;
    QVERIFY(m_sunucu.sorgu(
        QStringLiteral("SELECT kasa_adi, COUNT(*), COUNT(DISTINCT fisno), COUNT(DISTINCT barkod) "
                       "FROM KAYITLAR GROUP BY kasa_adi ORDER BY kasa_adi"),
        &satirlar));
    QCOMPARE(satirlar, QStringList({QStringLiteral("AYŞE\t%1\t%1\t%1").arg(Satis),
                                    QStringLiteral("İSMAİL\t%1\t%1\t%1").arg(Satis)}));
    // Each receipt number once over both tills, and one payment per sale.
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(DISTINCT fisno) FROM KAYITLAR")),
             QString::number(2 * Satis));
    QCOMPARE(m_sunucu.deger(QStringLiteral("SELECT COUNT(*) FROM ODEMELER")), QString::number(2 * Satis));
}

void TestVeriBaglantiSunucu::sqlServerTextReachesFreeTds()
{
    TdsDinleyici dinleyici;
    QVERIFY(dinleyici.port() > 0);
    VeriBaglanti vb;
    vb.setBaglantiSekli(3);
    vb.setHedefBilgisayarIP(QStringLiteral("127.0.0.1"));
    vb.setPortNumarasi(QString::number(dinleyici.port()));
    vb.setVeriTabaniAdi(QStringLiteral("MAGAZA"));
    vb.setKullaniciadi(QStringLiteral("kasiyer"));
    vb.setSifre(QStringLiteral("Gizli;Sifre1"));
    QCOMPARE(vb.baglantiMetni(), QStringLiteral("Driver={SQL Server};Server=127.0.0.1;Address=127.0.0.1,%1;"
                                                "Network=DBMSSOCN;Database=MAGAZA;Uid=kasiyer;Pwd=***;")
                                     .arg(dinleyici.port()));
    QCOMPARE(vb.VeriTabaninaBaglan(), 1);
    // FreeTDS came to the port of the text and logged in with its server, user, password and database.
    const auto giris = dinleyici.giris();
    QVERIFY2(giris.has_value(), qPrintable(QString::number(dinleyici.baglantilar())));
    QCOMPARE(giris->sunucu, QStringLiteral("127.0.0.1"));
    QCOMPARE(giris->kullanici, QStringLiteral("kasiyer"));
    QCOMPARE(giris->sifre, QStringLiteral("Gizli;Sifre1"));
    QCOMPARE(giris->veritabani, QStringLiteral("MAGAZA"));
    // As an ODBC client: SQL Server then refuses a value its column cannot hold as written (a text
    // too long, a number out of range) with an error, never stores it cut.
    QVERIFY(giris->odbc);
    // The refused login gives the connect box, without the password.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY((*m_platform)->boxes[0].text.startsWith(QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-\n")));
    QVERIFY(!(*m_platform)->boxes[0].text.contains(QStringLiteral("Gizli")));
    QVERIFY(!vb.bagli());
}

void TestVeriBaglantiSunucu::silentServerBoundsEveryStatement()
{
    // Connected, then the server stops answering (its process stopped where it stands): every
    // statement gives up after the time-out of velostra.ini, with the box that says so.
    auto vb = bagla();
    QVERIFY(vb->bagli() && m_bosaltan && m_bosaltan->bagli());
    Duraklatma duraklatma(m_sunucu);
    QVERIFY(duraklatma.duraklatildi());

    const QString sessiz = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.").arg(ZamanAsimi);
    QElapsedTimer sure;
    sure.start();
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER")), 1);
    QVERIFY2(sure.elapsed() < AskidaSayilir, qPrintable(QString::number(sure.elapsed())));
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2(
        (*m_platform)
            ->boxes[0]
            .text.startsWith(
                QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n") +
                sessiz),
        qPrintable((*m_platform)->boxes[0].text));
    // A write on another connection: an error in time as well, never reported written (what the
    // server does with it when it goes on is the next case's).
    sure.restart();
    QVERIFY(!m_bosaltan->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUNLER (barkod) VALUES ('1')")));
    QVERIFY2(sure.elapsed() < AskidaSayilir, qPrintable(QString::number(sure.elapsed())));
    QVERIFY2(m_bosaltan->sonHata().startsWith(sessiz), qPrintable(m_bosaltan->sonHata()));
    m_bosaltan.reset();
}

void TestVeriBaglantiSunucu::unansweredWriteOrCommitHasAnUnknownOutcome_data()
{
    QTest::addColumn<QString>("adim");  // what the server is stopped before
    QTest::addColumn<QString>("komut"); // the statement the reason names
    QTest::newRow("a write") << "yazma"
                             << "INSERT INTO KAYITLAR (barkod, tutar) VALUES (?, ?)";
    QTest::newRow("a commit") << "onay"
                              << "COMMIT";
}

void TestVeriBaglantiSunucu::unansweredWriteOrCommitHasAnUnknownOutcome()
{
    // The server stops before a write or a commit reaches it and goes on after the time-out: the
    // program cannot know whether it was carried out, and says so instead of "failed"; a retry
    // after a "failed" sale would sell it twice. The server, once it goes on, carries it out.
    QFETCH(QString, adim);
    QFETCH(QString, komut);
    auto vb = bagla();
    QVERIFY(vb->bagli());
    const QString ekle = QStringLiteral("INSERT INTO KAYITLAR (barkod, tutar) VALUES (?, ?)");
    std::optional<VeriIslemi> islem;
    if (adim == QLatin1String("onay")) {
        islem.emplace(*vb);
        QVERIFY(islem->basladi());
        QVERIFY(vb->SQL_KOMUT_ISLE(ekle, {QStringLiteral("8690000000011"), QStringLiteral("1,50")}));
        QVERIFY(vb->SQL_KOMUT_ISLE(ekle, {QStringLiteral("8690000000028"), QStringLiteral("2,75")}));
    }
    Duraklatma duraklatma(m_sunucu);
    QVERIFY(duraklatma.duraklatildi());
    QElapsedTimer sure;
    sure.start();
    if (adim == QLatin1String("onay"))
        QVERIFY(!islem->commit());
    else
        QVERIFY(!vb->SQL_KOMUT_ISLE(ekle, {QStringLiteral("8690000000011"), QStringLiteral("1,50")}));
    QVERIFY2(sure.elapsed() < AskidaSayilir, qPrintable(QString::number(sure.elapsed())));
    const QString neden = vb->sonHata();
    const QString beklenen =
        QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.\n"
                       "İŞLEMİN SONUCU BİLİNMİYOR: sunucu \"%2\" komutunu yapmış da olabilir, yapmamış da.\n"
                       "Yeniden yazmadan önce kayıtların sunucuda olup olmadığını denetleyin.\n")
            .arg(ZamanAsimi)
            .arg(komut);
    QVERIFY2(neden.startsWith(beklenen), qPrintable(neden));
    islem.reset();
    vb.reset();

    // Carried out once the server goes on: the rows are there for the server's own client.
    duraklatma.devamEt();
    const QString sorgu = QStringLiteral("SELECT GROUP_CONCAT(barkod ORDER BY otokod) FROM KAYITLAR");
    const QString yazilan = adim == QLatin1String("onay") ? QStringLiteral("8690000000011,8690000000028")
                                                          : QStringLiteral("8690000000011");
    sure.restart();
    while (m_sunucu.deger(sorgu) != yazilan && sure.elapsed() < AskidaSayilir)
        QThread::msleep(10);
    QCOMPARE(m_sunucu.deger(sorgu), yazilan);
}

void TestVeriBaglantiSunucu::stoppedServerGivesBoxes()
{
    auto vb = bagla();
    QVERIFY(vb->bagli());
    m_sunucu.durdur();
    QElapsedTimer sure;
    sure.start();
    // The open connection: the query box with the server's loss, at once.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER")), 1);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)
                 ->boxes[0]
                 .text.startsWith(QStringLiteral(
                     "KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n")),
             qPrintable((*m_platform)->boxes[0].text));
    QVERIFY(!vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM URUNLER")));
    // A new connection: the connect box.
    QCOMPARE(vb->VeriTabaninaBaglan(), 1);
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY((*m_platform)->boxes[1].text.startsWith(QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-\n")));
    QVERIFY2(sure.elapsed() < AskidaSayilir, qPrintable(QString::number(sure.elapsed())));
}

QTEST_GUILESS_MAIN(TestVeriBaglantiSunucu)
#include "tst_veribaglanti_sunucu.moc"
