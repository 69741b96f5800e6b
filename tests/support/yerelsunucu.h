#pragma once

// A small web server on 127.0.0.1 for the tests of the windows that fetch pages: it serves the
// pages put into it, answers 404 for any other path, or, when silent, takes the connection and
// never answers. It records every path asked for.

#include "tests/support/testfolder.h" // ayarYaz names a server in velostra.ini

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class YerelSunucu : public QObject
{
    Q_OBJECT

public:
    YerelSunucu();
    ~YerelSunucu() override;

    bool dinliyor() const { return m_sunucu.isListening(); }
    // "http://127.0.0.1:<port>"
    QString adres() const;

    void sayfaKoy(const QString &yol, const QByteArray &govde,
                  const QByteArray &tur = QByteArrayLiteral("text/xml; charset=UTF-8"));
    // A silent server accepts connections and never answers.
    void setSessiz(bool sessiz) { m_sessiz = sessiz; }
    // Without a length the body runs until the connection closes (written in one burst).
    void setUzunlukYok(bool yok) { m_uzunlukYok = yok; }

    QStringList istenenYollar;

    // An address on 127.0.0.1 where nothing listens.
    static QString bosAdres();

private:
    void oku(QTcpSocket *soket);

    struct Sayfa
    {
        QByteArray govde;
        QByteArray tur;
    };
    QTcpServer m_sunucu;
    QHash<QString, Sayfa> m_sayfalar;
    QHash<QTcpSocket *, QByteArray> m_gelen;
    QList<QPointer<QTcpSocket>> m_soketler;
    bool m_sessiz = false;
    bool m_uzunlukYok = false;
};
