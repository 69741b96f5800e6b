#pragma once

// A MariaDB server of the test's own: mariadb-install-db makes its data folder in a temporary
// folder, then mariadbd runs as the test's user on a socket and a free port of 127.0.0.1 (and on
// 3306 as well, when that port is free, for connections that name no port), with one database
// in latin5 and one user for the program. Nothing of the system's set-up is used; the server is
// stopped when the object ends. The mariadb command-line client, as the server's root over the
// socket, is the tests' look from outside at what is stored (one client, started at the first
// query, for them all).

#include "tests/support/surec.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class MariaDbSunucusu
{
public:
    static constexpr const char *Veritabani = "magaza";
    static constexpr const char *Kullanici = "kasa";
    // A ';' and a '}' in the password: the connection text must keep it one value.
    static constexpr const char *Sifre = "Ks;9}x2";

    MariaDbSunucusu();
    ~MariaDbSunucusu();

    // Makes the data folder (first time only) and starts the server. False with the reason.
    bool baslat(QString *hata);
    // Stops the server and waits for it to end.
    void durdur();
    bool calisiyor() const { return m_surec && (*m_surec)->state() == QProcess::Running; }
    // Stops the server process where it stands (SIGSTOP): its connections stay open and nothing
    // answers them; devamEt() lets it go on. False when no server runs.
    bool duraklat();
    bool devamEt();

    int port() const { return m_port; }
    // Whether the server also listens on 3306, the port of a connection text without one.
    bool varsayilanPorttaDinliyor() const { return m_varsayilanPort; }
    QString soket() const;

    // Runs SQL (UTF-8) through the mariadb client as root; the rows, tab-separated, without the
    // column names. False with the client's message.
    bool sorgu(const QString &sql, QStringList *satirlar = nullptr, QString *hata = nullptr) const;
    // The first column of the first row ("" when none).
    QString deger(const QString &sql) const;

private:
    QString klasor(const QString &ad) const;
    void istemciyiKapat() const;

    std::unique_ptr<QTemporaryDir> m_dizin;
    std::unique_ptr<QTemporaryDir> m_soketDizini;
    std::unique_ptr<Surec> m_surec;
    // The client sorgu() keeps for the queries that follow.
    mutable std::unique_ptr<Surec> m_istemci;
    int m_port = 0;
    bool m_varsayilanPort = false;
    bool m_kuruldu = false;
};
