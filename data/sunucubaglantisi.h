#pragma once

// A connection to a database server, for the server kinds of VeriBaglanti (1 Firebird, 2 MySQL,
// 3 SQL Server), through the ODBC driver manager (unixODBC). The connection texts name ODBC
// drivers; odbcinst.ini in the program folder, written by the set-up, maps those names to the
// drivers of the Debian packages (MariaDB Connector/ODBC, FreeTDS), and the process points the
// driver manager at it before its first call. Nothing of the system's ODBC set-up is needed.
//
// Values always travel as bound parameters; texts go to the driver as UTF-16 and the driver
// converts them for the server. The password goes into the connection text the driver reads and
// nowhere else: every driver message is given back with it masked. QtCore only.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

namespace sunucu {

enum Tur { Firebird = 1, MySql = 2, SqlServer = 3 };

struct Ayarlar
{
    int tur = 0;
    QString host; // blank: the local machine
    QString port;
    QString veritabani; // kinds 2 and 3
    QString kullanici;
    QString sifre;
    QString yol; // the database file of kind 1
};

// The ODBC driver name a kind's connection text names; empty for any other kind.
QString surucuAdi(int tur);
// The connection text of a server kind, with the password as given (pass a mask for a text that
// may be shown). A blank host is "localhost". A value that holds ';', '{', '}' or blanks at its
// ends is put in braces, so it stays one value of the text.
QString baglantiMetni(const Ayarlar &ayarlar);
// Why the settings make no connection text, or empty when they do. The drivers read more into a
// host than the text's own rules (MariaDB's takes a braced host with ';' for a list of options),
// so a host must be a host name or an address (kind 3 also "host\instance") and a port a number;
// every other value is braced.
QString ayarHatasi(const Ayarlar &ayarlar);

// The text of odbcinst.ini for the program folder: the two driver names mapped to the driver
// libraries found on the machine (the library's bare name when it is not installed, which the
// driver manager then reports as a driver it cannot load), no tracing.
QString surucuTanimlari();
// Writes odbcinst.ini into the folder when it is missing or differs (common/dosyayazimi: a file
// that cannot be written keeps what it held). False with the reason in the user's words.
bool surucuTanimlariniYaz(const QString &klasor, QString *hata);

// Whether a text can travel over a latin5 connection (the Turkish ISO 8859-9 letters); *ilk is the
// first character that cannot.
bool latin5Tasir(QStringView metin, QString *ilk = nullptr);

} // namespace sunucu

class SunucuBaglantisi
{
public:
    // Connects within the given seconds (a server that does not answer gives the reason, it never
    // blocks longer), and every statement of the connection waits for the server as long at most
    // (kind 2 through the driver's read and write time-outs, the others through the statement's
    // query time-out). Kind 2 then asks for the latin5 character set and makes the session
    // strict. Null with the reason on failure.
    static std::unique_ptr<SunucuBaglantisi> baglan(const sunucu::Ayarlar &ayarlar, int saniye,
                                                    QString *hata);
    ~SunucuBaglantisi();
    SunucuBaglantisi(const SunucuBaglantisi &) = delete;
    SunucuBaglantisi &operator=(const SunucuBaglantisi &) = delete;

    // A row's cells: an invalid QVariant for Null, qlonglong, double, QString or QByteArray (dates
    // and times arrive as their stored Turkish texts).
    using Satir = std::function<void(const QVariant *hucreler, int sayi)>;
    // Runs one statement; "?" take the values of params in order (a QDate or QDateTime as its
    // stored text). The column names go to *sutunlar, each row to satirda. False with the server's
    // own message in *hata, also for a row write (INSERT, UPDATE, DELETE, REPLACE) the server
    // answered with a warning; *reddedildi is set when a text holds a character the connection
    // cannot carry (nothing was sent then). A statement the server did not answer within the
    // time-out says so; one that may have changed something (any but a read) also says that its
    // outcome is unknown, names it and asks to check before writing again. So does a COMMIT.
    bool calistir(const QString &sql, const QVariantList &params, QStringList *sutunlar, const Satir &satirda,
                  QString *hata, bool *reddedildi = nullptr);

    // A table or column name as the server's SQL quotes it.
    QString ad(const QString &ad) const;
    // The statement that inserts a row of default values.
    QString varsayilanSatirEkle(const QString &tablo) const;
    // Whether the database holds a user table of that name, letter case ignored.
    bool tabloVar(const QString &tablo, bool *var, QString *hata);

    // Transactions: derinlik is the number of open levels before the step. False with the reason;
    // a level that could not be rolled back stays open.
    bool islemBaslat(int derinlik, QString *hata);
    bool islemOnayla(int derinlik, QString *hata);
    bool islemGeriAl(int derinlik, QString *hata);

    // Rows the last row write (INSERT, UPDATE, DELETE, REPLACE) changed; an UPDATE counts the rows
    // it found, as the file's engine does. 0 after a failed one.
    int degisenSatirSayisi() const;

    // Ends the connection (an open transaction is rolled back). False with the reason.
    bool kapat(QString *hata);

    // Whether the connection holds texts to latin5's letters (kind 2).
    bool latin5() const { return m_latin5; }

private:
    struct Tutamaclar;
    explicit SunucuBaglantisi(int tur);
    // Whether the server has been waited for as long as the time-out since bas.
    bool sustuysa(std::chrono::steady_clock::time_point bas) const;

    int m_tur;
    int m_saniye = 0; // the longest wait for the server
    bool m_latin5 = false;
    QString m_maske; // the password, masked wherever a driver message names it
    std::unique_ptr<Tutamaclar> m_t;
};
