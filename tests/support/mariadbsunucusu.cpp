#include "tests/support/mariadbsunucusu.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <csignal>

#include <unistd.h>

namespace {

QString program(const QString &ad)
{
    // mariadbd lives in /usr/sbin, outside an ordinary user's PATH.
    QString yol = QStandardPaths::findExecutable(ad);
    if (yol.isEmpty())
        yol = QStandardPaths::findExecutable(
            ad, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    return yol;
}

// The test's own user; a test run as root (CI) must say so to the server.
QStringList kullaniciSecenegi()
{
    return ::geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{};
}

// Small and quick: the tests hold a few thousand rows.
QStringList depolamaSecenekleri()
{
    return {QStringLiteral("--skip-name-resolve"), QStringLiteral("--innodb-buffer-pool-size=32M"),
            QStringLiteral("--innodb-log-file-size=8M"),
            QStringLiteral("--innodb-flush-log-at-trx-commit=2")};
}

} // namespace

MariaDbSunucusu::MariaDbSunucusu() = default;

MariaDbSunucusu::~MariaDbSunucusu()
{
    durdur();
}

QString MariaDbSunucusu::klasor(const QString &ad) const
{
    return QDir(m_dizin->path()).filePath(ad);
}

QString MariaDbSunucusu::soket() const
{
    return m_soketDizini ? QDir(m_soketDizini->path()).filePath(QStringLiteral("mysqld.sock")) : QString();
}

bool MariaDbSunucusu::baslat(QString *hata)
{
    QString bos;
    if (!hata)
        hata = &bos;
    const QString kurucu = program(QStringLiteral("mariadb-install-db"));
    const QString sunucu = program(QStringLiteral("mariadbd"));
    if (kurucu.isEmpty() || sunucu.isEmpty()) {
        *hata = QStringLiteral("mariadb-install-db or mariadbd not found (scripts/deps.sh installs them)");
        return false;
    }
    if (!m_kuruldu) {
        m_dizin = std::make_unique<QTemporaryDir>();
        // A socket's path is limited to about 100 characters: it gets a short folder of its own.
        m_soketDizini = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vls-XXXXXX"));
        if (!m_dizin->isValid() || !m_soketDizini->isValid()) {
            *hata = QStringLiteral("no temporary folder");
            return false;
        }
        // Its temporary tables in a folder of its own, away from another server's in /tmp.
        if (!QDir().mkpath(klasor(QStringLiteral("gecici")))) {
            *hata = QStringLiteral("no temporary folder");
            return false;
        }
        SurecAyari kurulum;
        kurulum.sureMs = 180000;
        kurulum.kanallar = QProcess::MergedChannels;
        const SurecSonucu kur =
            programiCalistir(kurucu,
                             QStringList{QStringLiteral("--no-defaults"),
                                         QStringLiteral("--datadir=") + klasor(QStringLiteral("veri")),
                                         QStringLiteral("--auth-root-authentication-method=normal"),
                                         QStringLiteral("--skip-test-db"),
                                         QStringLiteral("--tmpdir=") + klasor(QStringLiteral("gecici")),
                                         // A machine whose own name does not resolve (a bare container
                                         // without /etc/hosts): the server here is reached by socket
                                         // and 127.0.0.1 alone.
                                         QStringLiteral("--force")} +
                                 kullaniciSecenegi() + depolamaSecenekleri(),
                             kurulum);
        if (!kur.basarili()) {
            *hata = QStringLiteral("mariadb-install-db: ") + QString::fromLocal8Bit(kur.cikti);
            return false;
        }
        // Run at every start: the shop's database in latin5, its user over the socket and over TCP.
        QFile betik(klasor(QStringLiteral("kur.sql")));
        if (!betik.open(QIODevice::WriteOnly))
            return false;
        const QByteArray kullanici = QByteArray("'") + Kullanici + "'@'";
        const QByteArray sifre = QByteArray(" IDENTIFIED BY '") + Sifre + "';\n";
        betik.write(QByteArray("CREATE DATABASE IF NOT EXISTS ") + Veritabani +
                    " CHARACTER SET latin5 COLLATE latin5_turkish_ci;\n");
        for (const char *host : {"localhost", "127.0.0.1"}) {
            betik.write("CREATE USER IF NOT EXISTS " + kullanici + host + "'" + sifre);
            betik.write(QByteArray("GRANT ALL ON ") + Veritabani + ".* TO " + kullanici + host + "';\n");
        }
        betik.close();

        QTcpServer serbest;
        serbest.listen(QHostAddress::LocalHost, 0);
        m_port = serbest.serverPort();
        serbest.close();
        QTcpServer varsayilan;
        m_varsayilanPort = varsayilan.listen(QHostAddress::LocalHost, 3306);
        varsayilan.close();
        m_kuruldu = true;
    }

    QStringList secenekler{QStringLiteral("--no-defaults"),
                           QStringLiteral("--datadir=") + klasor(QStringLiteral("veri")),
                           QStringLiteral("--socket=") + soket(),
                           QStringLiteral("--port=%1").arg(m_port),
                           QStringLiteral("--bind-address=127.0.0.1"),
                           QStringLiteral("--pid-file=") + klasor(QStringLiteral("mysqld.pid")),
                           QStringLiteral("--tmpdir=") + klasor(QStringLiteral("gecici")),
                           QStringLiteral("--init-file=") + klasor(QStringLiteral("kur.sql"))};
    if (m_varsayilanPort)
        secenekler << QStringLiteral("--extra-port=3306");
    SurecAyari ayar;
    ayar.kanallar = QProcess::MergedChannels;
    // A test that dies takes its server with it.
    ayar.testleBiter = true;
    m_surec = std::make_unique<Surec>(sunucu, secenekler + kullaniciSecenegi() + depolamaSecenekleri(), ayar);
    // The server says when it takes connections.
    QByteArray gunluk;
    if (!m_surec->bekle("ready for connections", 120000, &gunluk)) {
        *hata = QStringLiteral("mariadbd: ") + QString::fromLocal8Bit(gunluk);
        durdur();
        return false;
    }
    return true;
}

bool MariaDbSunucusu::duraklat()
{
    if (!calisiyor() || ::kill(pid_t((*m_surec)->processId()), SIGSTOP) != 0)
        return false;
    // The signal only asks: each thread stops on its own way back from the kernel, and one that
    // has not yet stopped still answers a query sent now. Paused once every thread says so.
    const QDir gorevler(QStringLiteral("/proc/%1/task").arg((*m_surec)->processId()));
    QDeadlineTimer sure(10000);
    while (!sure.hasExpired()) {
        bool hepsiDurdu = true;
        for (const QString &gorev : gorevler.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile durum(gorevler.filePath(gorev + QStringLiteral("/stat")));
            if (!durum.open(QIODevice::ReadOnly))
                continue; // a thread that ended
            // "pid (name) S ...": the state follows the name's closing parenthesis.
            const QByteArray satir = durum.readAll();
            const qsizetype kapanis = satir.lastIndexOf(')');
            const char hal = kapanis >= 0 && kapanis + 2 < satir.size() ? satir.at(kapanis + 2) : '?';
            if (hal != 'T' && hal != 't') {
                hepsiDurdu = false;
                break;
            }
        }
        if (hepsiDurdu)
            return true;
        QThread::msleep(1);
    }
    return false;
}

bool MariaDbSunucusu::devamEt()
{
    return calisiyor() && ::kill(pid_t((*m_surec)->processId()), SIGCONT) == 0;
}

void MariaDbSunucusu::durdur()
{
    devamEt(); // a stopped server ends only once it runs again
    istemciyiKapat();
    if (!m_surec)
        return;
    m_surec->bitir(Surec::Bitis::Sonlandir, 60000);
    m_surec.reset();
}

void MariaDbSunucusu::istemciyiKapat() const
{
    if (!m_istemci)
        return;
    m_istemci->bitir(Surec::Bitis::GirdiyiKapat, 10000);
    m_istemci.reset();
}

bool MariaDbSunucusu::sorgu(const QString &sql, QStringList *satirlar, QString *hata) const
{
    // One client for every query of the test (a client's start costs tens of milliseconds): each
    // query is followed by a marker row, and the rows before the marker are the query's. The
    // client stops at the first failing statement, as a client started per query would; the next
    // query starts another.
    static const QByteArray Son = "velostra-istemci-son\n";
    if (!m_istemci || !m_istemci->calisiyor()) {
        m_istemci = std::make_unique<Surec>(
            program(QStringLiteral("mariadb")),
            QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + soket(),
                        QStringLiteral("--user=root"), QStringLiteral("--batch"),
                        QStringLiteral("--unbuffered"), QStringLiteral("--skip-column-names"),
                        QStringLiteral("--default-character-set=utf8mb4"), QString::fromLatin1(Veritabani)});
    }
    QByteArray komut = sql.toUtf8().trimmed();
    if (!komut.endsWith(';'))
        komut += ';';
    (*m_istemci)->write(komut + "\nSELECT '" + Son.chopped(1) + "';\n");
    QByteArray cikti;
    while (!cikti.endsWith(Son)) {
        if (!(*m_istemci)->waitForReadyRead(120000)) {
            cikti += (*m_istemci)->readAllStandardOutput();
            if (cikti.endsWith(Son))
                break;
            if (hata)
                *hata = QString::fromUtf8((*m_istemci)->readAllStandardError());
            istemciyiKapat();
            return false;
        }
        cikti += (*m_istemci)->readAllStandardOutput();
    }
    cikti.chop(Son.size());
    if (satirlar) {
        QString metin = QString::fromUtf8(cikti);
        if (metin.endsWith(QLatin1Char('\n')))
            metin.chop(1);
        *satirlar = metin.isEmpty() ? QStringList() : metin.split(QLatin1Char('\n'));
    }
    return true;
}

QString MariaDbSunucusu::deger(const QString &sql) const
{
    QStringList satirlar;
    if (!sorgu(sql, &satirlar) || satirlar.isEmpty())
        return {};
    return satirlar.first().section(QLatin1Char('\t'), 0, 0);
}
