/*
 * Answers simple HTTP requests on the loopback address. Each socket's bytes are gathered until the
 * header ends. The path is then taken from the request line and recorded, and the server answers
 * from the page table or with 404, then closes the connection.
 */
#include "tests/support/yerelsunucu.h"

#include "common/settings.h"

#include <QSettings>
#include <QTcpSocket>

YerelSunucu::YerelSunucu()
{
    // Port 0 lets the system choose a free port; adres() reads the chosen one back.
    m_sunucu.listen(QHostAddress::LocalHost, 0);
    connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *soket = m_sunucu.nextPendingConnection()) {
            // QPointer turns null when deleteLater removes a disconnected socket, so the
            // destructor skips it.
            m_soketler.append(soket);
            connect(soket, &QTcpSocket::readyRead, this, [this, soket] { oku(soket); });
            connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
        }
    });
}

YerelSunucu::~YerelSunucu()
{
    for (const QPointer<QTcpSocket> &soket : m_soketler)
        delete soket.data();
}

QString YerelSunucu::adres() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_sunucu.serverPort());
}

void YerelSunucu::sayfaKoy(const QString &yol, const QByteArray &govde, const QByteArray &tur)
{
    m_sayfalar.insert(yol, Sayfa{govde, tur});
}

QString YerelSunucu::bosAdres()
{
    QTcpServer gecici;
    gecici.listen(QHostAddress::LocalHost, 0);
    const quint16 port = gecici.serverPort();
    // Once closed, nothing listens on the port, so a connection to it is refused.
    gecici.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void YerelSunucu::oku(QTcpSocket *soket)
{
    QByteArray &gelen = m_gelen[soket];
    gelen += soket->readAll();
    // A request may arrive over several reads. Only the header is awaited, and any body is
    // ignored.
    if (!gelen.contains("\r\n\r\n"))
        return;
    // For "GET /a?x HTTP/1.1", the second field "/a?x" is the path, query included, and it must
    // match a page's key exactly.
    const QList<QByteArray> ilkSatir = gelen.left(gelen.indexOf("\r\n")).split(' ');
    m_gelen.remove(soket);
    const QString yol = ilkSatir.size() > 1 ? QString::fromUtf8(ilkSatir.at(1)) : QString();
    istenenYollar.append(yol);
    // A silent server records the path but sends nothing and leaves the connection open.
    if (m_sessiz)
        return;
    const auto sayfa = m_sayfalar.constFind(yol);
    QByteArray cevap;
    if (sayfa == m_sayfalar.cend()) {
        const QByteArray govde("yok");
        cevap = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: " +
                QByteArray::number(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde;
    } else {
        const QByteArray uzunluk =
            m_uzunlukYok ? QByteArray() : "\r\nContent-Length: " + QByteArray::number(sayfa->govde.size());
        cevap = "HTTP/1.1 200 OK\r\nContent-Type: " + sayfa->tur + uzunluk + "\r\nConnection: close\r\n\r\n" +
                sayfa->govde;
    }
    soket->write(cevap);
    soket->disconnectFromHost();
}
