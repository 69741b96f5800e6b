#include "data/sunucubaglantisi.h"

#include "common/dosyayazimi.h"
#include "common/settings.h"
#include "common/turkish.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters are UTF-16");

namespace sunucu {

QString surucuAdi(int tur)
{
    switch (tur) {
    case Firebird:
        return QStringLiteral("Firebird/Interbase(r) Driver");
    case MySql:
        return QStringLiteral("MySQL ODBC 3.51 Driver");
    case SqlServer:
        return QStringLiteral("SQL Server");
    default:
        return {};
    }
}

namespace {

// A value of the connection text; one that could end its attribute early goes in braces.
QString deger(const QString &metin)
{
    if (!metin.contains(QLatin1Char(';')) && !metin.contains(QLatin1Char('{')) &&
        !metin.contains(QLatin1Char('}')) && metin == metin.trimmed())
        return metin;
    return QLatin1Char('{') + QString(metin).replace(QStringLiteral("}"), QStringLiteral("}}")) +
           QLatin1Char('}');
}

} // namespace

QString baglantiMetni(const Ayarlar &a)
{
    const bool bosHost = a.host.trimmed().isEmpty();
    const QString host = deger(a.host);
    const QString yerel = QStringLiteral("localhost");
    switch (a.tur) {
    case Firebird:
        return QStringLiteral("DRIVER={Firebird/Interbase(r) Driver};DBNAME=") +
               deger(bosHost ? a.yol : a.host + QLatin1Char('/') + a.port + QLatin1Char(':') + a.yol) +
               QStringLiteral("; UID=") + deger(a.kullanici) + QStringLiteral("; PWD=") + deger(a.sifre);
    case MySql:
        return QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};SERVER=") +
               (bosHost ? yerel : host + QStringLiteral(";PORT=") + deger(a.port)) +
               QStringLiteral(";DATABASE=") + deger(a.veritabani) + QStringLiteral("; USER=") +
               deger(a.kullanici) + QStringLiteral(";PASSWORD=") + deger(a.sifre) +
               QStringLiteral(";OPTION=3;");
    case SqlServer:
        return QStringLiteral("Driver={SQL Server};Server=") +
               (bosHost ? yerel
                        : host + QStringLiteral(";Address=") + deger(a.host + QLatin1Char(',') + a.port)) +
               QStringLiteral(";Network=DBMSSOCN;Database=") + deger(a.veritabani) + QStringLiteral(";Uid=") +
               deger(a.kullanici) + QStringLiteral(";Pwd=") + deger(a.sifre) + QLatin1Char(';');
    default:
        return {};
    }
}

QString ayarHatasi(const Ayarlar &a)
{
    const bool sqlServer = a.tur == SqlServer;
    static const QRegularExpression hostAdi(QRegularExpression::anchoredPattern(u"[A-Za-z0-9_.:-]+"));
    static const QRegularExpression ornekli(
        QRegularExpression::anchoredPattern(u"[A-Za-z0-9_.:-]+(\\\\[A-Za-z0-9_$-]+)?"));
    const bool hostVar = !a.host.trimmed().isEmpty();
    if (hostVar && !(sqlServer ? ornekli : hostAdi).match(a.host).hasMatch())
        return QStringLiteral("Sunucu adı geçersiz: \"%1\". Bir sunucu adı ya da adresi yazın (harf, "
                              "rakam, nokta, tire).")
            .arg(a.host);
    static const QRegularExpression rakamlar(QRegularExpression::anchoredPattern(u"[0-9]{1,5}"));
    const uint port = a.port.toUInt();
    if (hostVar && !a.port.isEmpty() && (!rakamlar.match(a.port).hasMatch() || port == 0 || port > 65535))
        return QStringLiteral("Port numarası geçersiz: \"%1\". 1 ile 65535 arasında bir sayı yazın.")
            .arg(a.port);
    return {};
}

namespace {

// The driver library of a package, where Debian puts it for this machine's architecture.
QString kutuphane(const QString &dosya)
{
    const QStringList dizinler{QStringLiteral("/usr/lib/" VELOSTRA_MULTIARCH "/odbc"),
                               QStringLiteral("/usr/lib/odbc"), QStringLiteral("/usr/lib64/odbc"),
                               QStringLiteral("/usr/local/lib/odbc")};
    for (const QString &dizin : dizinler) {
        const QString yol = QDir(dizin).filePath(dosya);
        if (QFileInfo::exists(yol))
            return yol;
    }
    return dosya;
}

} // namespace

QString surucuTanimlari()
{
    // Threading=0: each connection is used by one thread at a time, so the driver manager need not
    // hold every other connection while one waits for a server.
    QString metin =
        QStringLiteral("; The ODBC drivers named by Velostra's server connections (written by its set-up).\n"
                       "[ODBC]\nTrace=No\nPooling=No\n");
    const struct
    {
        int tur;
        const char *aciklama;
        const char *dosya;
    } suruculer[] = {{MySql, "MariaDB Connector/ODBC (odbc-mariadb)", "libmaodbc.so"},
                     {SqlServer, "FreeTDS (tdsodbc)", "libtdsodbc.so"}};
    for (const auto &s : suruculer)
        metin +=
            QStringLiteral("\n[%1]\nDescription=%2\nDriver=%3\nThreading=0\n")
                .arg(surucuAdi(s.tur), QString::fromUtf8(s.aciklama), kutuphane(QString::fromUtf8(s.dosya)));
    return metin;
}

bool surucuTanimlariniYaz(const QString &klasor, QString *hata)
{
    const QString yol = QDir(klasor).filePath(QStringLiteral("odbcinst.ini"));
    const QByteArray metin = surucuTanimlari().toUtf8();
    QFile eski(yol);
    if (eski.open(QIODevice::ReadOnly) && eski.readAll() == metin)
        return true;
    // The driver manager of every user of the folder reads it: a new one has the usual mode.
    return dosyayazimi::yaz(yol, metin, hata, DosyaYazimi::Kip::Olagan);
}

bool latin5Tasir(QStringView metin, QString *ilk)
{
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin[i].unicode();
        if (c < 0x80)
            continue;
        // ISO 8859-9 is Latin-1 with Ğ İ Ş ğ ı ş in place of Ð Ý Þ ð ý þ.
        const bool tasir =
            c < 0x100 ? !(c == 0xD0 || c == 0xDD || c == 0xDE || c == 0xF0 || c == 0xFD || c == 0xFE)
                      : (c == 0x11E || c == 0x11F || c == 0x130 || c == 0x131 || c == 0x15E || c == 0x15F);
        if (!tasir) {
            if (ilk) {
                const bool cift = QChar::isHighSurrogate(c) && i + 1 < metin.size();
                *ilk = metin.mid(i, cift ? 2 : 1).toString();
            }
            return false;
        }
    }
    return true;
}

} // namespace sunucu

using namespace sunucu;

namespace {

// The driver manager's environment, made once for the process and kept to its end (a connection
// given up while its server stays silent may still be using it).
SQLHENV ortam()
{
    static const SQLHENV env = [] {
        // The program folder's odbcinst.ini names the drivers; the driver manager reads the variable
        // once, at its first call.
        qputenv("ODBCSYSINI", QFile::encodeName(programFolder()));
        SQLHENV h = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            return SQLHENV(SQL_NULL_HENV);
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

const SQLWCHAR *genis(const QString &metin)
{
    return reinterpret_cast<const SQLWCHAR *>(metin.utf16());
}

QString metin(const SQLWCHAR *p, qsizetype boy)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(p), boy);
}

struct Tani
{
    QString metin;
    QString durum;        // SQLSTATE of the first record
    SQLINTEGER yerel = 0; // the server's or the driver's own number
};

// The messages of a handle, the drivers' "[vendor][component]" prefixes left out, the password
// masked.
Tani tanilar(SQLSMALLINT tur, SQLHANDLE h, const QString &maske)
{
    static const QRegularExpression onek(QStringLiteral("^(\\[[^\\]]*\\])+\\s*"));
    Tani tani;
    QStringList satirlar;
    for (SQLSMALLINT i = 1; i < 20; ++i) {
        SQLWCHAR durum[6] = {};
        SQLINTEGER yerel = 0;
        SQLWCHAR ileti[1024];
        SQLSMALLINT boy = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(tur, h, i, durum, &yerel, ileti, 1024, &boy)))
            break;
        QString satir = metin(ileti, std::clamp<qsizetype>(boy, 0, 1023)).remove(onek).trimmed();
        if (i == 1) {
            tani.durum = metin(durum, 5);
            tani.yerel = yerel;
        }
        if (!satir.isEmpty() && !satirlar.contains(satir))
            satirlar.append(satir);
    }
    tani.metin = satirlar.join(QLatin1Char('\n'));
    if (!maske.isEmpty())
        tani.metin.replace(maske, QStringLiteral("***"));
    if (tani.metin.isEmpty())
        tani.metin = QStringLiteral("Sunucu bir hata bildirdi.");
    return tani;
}

// Whether the driver manager knows a driver of that name (a section of odbcinst.ini).
bool surucuKayitli(SQLHENV env, const QString &ad)
{
    SQLWCHAR tanim[256];
    SQLWCHAR nitelikler[2048];
    SQLSMALLINT tanimBoyu = 0, nitelikBoyu = 0;
    for (SQLUSMALLINT yon = SQL_FETCH_FIRST;
         SQL_SUCCEEDED(SQLDriversW(env, yon, tanim, 256, &tanimBoyu, nitelikler, 2048, &nitelikBoyu));
         yon = SQL_FETCH_NEXT) {
        if (metin(tanim, std::clamp<qsizetype>(tanimBoyu, 0, 255)).compare(ad, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Whether a statement writes rows: its first word is INSERT, UPDATE, DELETE or REPLACE.
bool satirYazar(const QString &sql)
{
    static const QRegularExpression yazar(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|REPLACE)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return yazar.match(sql).hasMatch();
}

// Whether a statement only reads: its first word is SELECT, SHOW, DESCRIBE or EXPLAIN. Any other
// may have changed something on the server.
bool okur(const QString &sql)
{
    static const QRegularExpression okuyan(QStringLiteral("^\\s*\\(*\\s*(SELECT|SHOW|DESCRIBE|EXPLAIN)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return okuyan.match(sql).hasMatch();
}

// The reason of a statement the server did not answer within the time-out. A read is only given
// up; a statement that changes something may have reached the server, which then carries it out
// when it goes on (a write, a COMMIT): its outcome is unknown, and writing it again may write it
// twice.
QString yanitYok(int saniye, const QString &komut, bool degistirir, const QString &surucu)
{
    QString metin = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.\n").arg(saniye);
    if (degistirir) {
        constexpr qsizetype EnUzun = 200;
        QString ad = komut.simplified();
        if (ad.size() > EnUzun)
            ad = ad.left(EnUzun) + QStringLiteral("…");
        metin += QStringLiteral("İŞLEMİN SONUCU BİLİNMİYOR: sunucu \"%1\" komutunu yapmış da olabilir, "
                                "yapmamış da.\nYeniden yazmadan önce kayıtların sunucuda olup olmadığını "
                                "denetleyin.\n")
                     .arg(ad);
    }
    return metin + surucu;
}

enum class Sinif { Metin, Tamsayi, Ondalik, Sayi, Tarih, An, Bayt };

Sinif sinif(SQLSMALLINT tur)
{
    switch (tur) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_BIT:
        return Sinif::Tamsayi;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Sinif::Ondalik;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return Sinif::Sayi;
    case SQL_TYPE_DATE:
        return Sinif::Tarih;
    case SQL_TYPE_TIMESTAMP:
        return Sinif::An;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return Sinif::Bayt;
    default:
        return Sinif::Metin;
    }
}

} // namespace

struct SunucuBaglantisi::Tutamaclar
{
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    bool islemde = false;
    // Rows the last row write changed (as the driver counts them: with OPTION=3 MariaDB's counts
    // the rows an UPDATE found, as the file's engine does).
    qint64 degisen = 0;
    std::vector<SQLWCHAR> tampon = std::vector<SQLWCHAR>(4096);

    // One cell of the current row; false with the reason in *tani.
    bool hucre(int sutun, Sinif s, QVariant *deger, Tani *tani, const QString &maske);
    bool yurut(const QString &sql, const QVariantList &params, QStringList *sutunlar,
               const SunucuBaglantisi::Satir &satirda, Tani *tani, const QString &maske);
};

namespace {

// A cell of a fixed size (a number, a date), Null or made into its value by donustur.
template <typename T, typename F>
bool sabitHucre(SQLHSTMT stmt, int sutun, SQLSMALLINT cTuru, QVariant *deger, F &&donustur)
{
    T v{};
    SQLLEN ind = 0;
    if (!SQL_SUCCEEDED(SQLGetData(stmt, SQLUSMALLINT(sutun), cTuru, &v, sizeof v, &ind)))
        return false;
    *deger = ind == SQL_NULL_DATA ? QVariant() : donustur(v);
    return true;
}

enum class Parca { Tamam, Bos, Hata };

// A value that may be longer than the buffer, read part after part; ekle gets each part's length in
// bytes (at most sigan).
template <typename F>
Parca parcaParcaOku(SQLHSTMT stmt, int sutun, SQLSMALLINT cTuru, void *tampon, SQLLEN boy, SQLLEN sigan,
                    F &&ekle)
{
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN rc = SQLGetData(stmt, SQLUSMALLINT(sutun), cTuru, tampon, boy, &ind);
        if (rc == SQL_NO_DATA)
            return Parca::Tamam;
        if (!SQL_SUCCEEDED(rc))
            return Parca::Hata;
        if (ind == SQL_NULL_DATA)
            return Parca::Bos;
        ekle(ind == SQL_NO_TOTAL || ind > sigan ? sigan : ind);
        if (rc == SQL_SUCCESS)
            return Parca::Tamam;
    }
}

} // namespace

bool SunucuBaglantisi::Tutamaclar::hucre(int sutun, Sinif s, QVariant *deger, Tani *tani,
                                         const QString &maske)
{
    auto hata = [&] {
        *tani = tanilar(SQL_HANDLE_STMT, stmt, maske);
        return false;
    };
    switch (s) {
    case Sinif::Tamsayi:
        return sabitHucre<SQLBIGINT>(stmt, sutun, SQL_C_SBIGINT, deger,
                                     [](SQLBIGINT v) { return QVariant::fromValue<qlonglong>(v); }) ||
               hata();
    case Sinif::Ondalik:
        return sabitHucre<double>(stmt, sutun, SQL_C_DOUBLE, deger, [](double v) { return QVariant(v); }) ||
               hata();
    case Sinif::Tarih:
        return sabitHucre<SQL_DATE_STRUCT>(stmt, sutun, SQL_C_TYPE_DATE, deger,
                                           [](const SQL_DATE_STRUCT &v) {
                                               return QVariant(dateText(QDate(v.year, v.month, v.day)));
                                           }) ||
               hata();
    case Sinif::An:
        return sabitHucre<SQL_TIMESTAMP_STRUCT>(
                   stmt, sutun, SQL_C_TYPE_TIMESTAMP, deger,
                   [](const SQL_TIMESTAMP_STRUCT &v) {
                       return QVariant(momentText(
                           QDateTime(QDate(v.year, v.month, v.day), QTime(v.hour, v.minute, v.second))));
                   }) ||
               hata();
    case Sinif::Bayt: {
        QByteArray bayt;
        char parca[8192];
        switch (parcaParcaOku(stmt, sutun, SQL_C_BINARY, parca, sizeof parca, sizeof parca,
                              [&](SQLLEN n) { bayt.append(parca, n); })) {
        case Parca::Hata:
            return hata();
        case Parca::Bos:
            *deger = QVariant();
            return true;
        case Parca::Tamam:
            *deger = bayt;
            return true;
        }
        return true;
    }
    case Sinif::Metin:
    case Sinif::Sayi:
        break;
    }
    // Texts, and exact numbers as the server writes them (the driver ends each part with a zero).
    QString yazi;
    const SQLLEN boy = SQLLEN(tampon.size() * sizeof(SQLWCHAR));
    switch (parcaParcaOku(stmt, sutun, SQL_C_WCHAR, tampon.data(), boy, boy - SQLLEN(sizeof(SQLWCHAR)),
                          [&](SQLLEN n) {
                              const QString parca = metin(tampon.data(), n / SQLLEN(sizeof(SQLWCHAR)));
                              if (yazi.isEmpty())
                                  yazi = parca;
                              else
                                  yazi += parca;
                          })) {
    case Parca::Hata:
        return hata();
    case Parca::Bos:
        *deger = QVariant();
        return true;
    case Parca::Tamam:
        break;
    }
    if (s == Sinif::Sayi) {
        // A DECIMAL (the server's sums) reads as the file's numbers do: a number, shown with the comma.
        bool ok = false;
        const double sayi = yazi.toDouble(&ok);
        *deger = ok ? QVariant(sayi) : QVariant(yazi);
    } else {
        *deger = yazi;
    }
    return true;
}

bool SunucuBaglantisi::Tutamaclar::yurut(const QString &sql, const QVariantList &params,
                                         QStringList *sutunlar, const SunucuBaglantisi::Satir &satirda,
                                         Tani *tani, const QString &maske)
{
    SQLFreeStmt(stmt, SQL_CLOSE);
    SQLFreeStmt(stmt, SQL_RESET_PARAMS);
    // The bound values must live until the statement has run.
    struct Deger
    {
        QString yazi;
        QByteArray bayt;
        SQLBIGINT tamsayi = 0;
        double ondalik = 0;
        SQLLEN ind = 0;
    };
    std::vector<Deger> degerler(size_t(params.size()));
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        Deger &d = degerler[size_t(i)];
        const SQLUSMALLINT no = SQLUSMALLINT(i + 1);
        SQLRETURN rc;
        const int tip = v.typeId();
        if (v.isNull()) {
            d.ind = SQL_NULL_DATA;
            rc = SQLBindParameter(stmt, no, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0,
                                  &d.ind);
        } else if (tip == QMetaType::QByteArray) {
            d.bayt = v.toByteArray();
            d.ind = d.bayt.size();
            rc =
                SQLBindParameter(stmt, no, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                 SQLULEN(qMax<qsizetype>(d.bayt.size(), 1)), 0, d.bayt.data(), d.ind, &d.ind);
        } else if (tip == QMetaType::Int || tip == QMetaType::LongLong || tip == QMetaType::UInt ||
                   tip == QMetaType::Bool) {
            d.tamsayi = v.toLongLong();
            rc = SQLBindParameter(stmt, no, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &d.tamsayi, 0,
                                  &d.ind);
        } else if (tip == QMetaType::Double) {
            d.ondalik = v.toDouble();
            rc = SQLBindParameter(stmt, no, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &d.ondalik, 0,
                                  &d.ind);
        } else {
            d.yazi = tip == QMetaType::QDate       ? dateText(v.toDate())
                     : tip == QMetaType::QDateTime ? momentText(v.toDateTime())
                                                   : v.toString();
            d.ind = SQLLEN(d.yazi.size() * qsizetype(sizeof(SQLWCHAR)));
            const qsizetype boy = qMax<qsizetype>(d.yazi.size(), 1);
            rc = SQLBindParameter(stmt, no, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                  boy > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR, SQLULEN(boy), 0,
                                  const_cast<SQLWCHAR *>(genis(d.yazi)), d.ind, &d.ind);
        }
        if (!SQL_SUCCEEDED(rc)) {
            *tani = tanilar(SQL_HANDLE_STMT, stmt, maske);
            return false;
        }
    }
    SQLRETURN rc = SQLExecDirectW(stmt, const_cast<SQLWCHAR *>(genis(sql)), SQLINTEGER(sql.size()));
    const bool yazar = satirYazar(sql);
    if (yazar) {
        SQLLEN sayi = 0;
        degisen = rc == SQL_SUCCESS && SQL_SUCCEEDED(SQLRowCount(stmt, &sayi)) && sayi > 0 ? sayi : 0;
    }
    if (rc == SQL_SUCCESS_WITH_INFO && yazar) {
        // A row write the server answered with a warning is not written as asked: MariaDB's driver
        // gives a row the server refused (a decimal comma for a DECIMAL column in strict mode) as
        // success with info, and a lenient server stores the value cut. The caller's transaction
        // takes it back.
        *tani = tanilar(SQL_HANDLE_STMT, stmt, maske);
        SQLFreeStmt(stmt, SQL_CLOSE);
        SQLFreeStmt(stmt, SQL_RESET_PARAMS);
        return false;
    }
    if (rc == SQL_NO_DATA) { // a change that found no row
        if (sutunlar)
            sutunlar->clear();
        return true;
    }
    if (!SQL_SUCCEEDED(rc)) {
        *tani = tanilar(SQL_HANDLE_STMT, stmt, maske);
        return false;
    }
    SQLSMALLINT sayi = 0;
    SQLNumResultCols(stmt, &sayi);
    std::vector<Sinif> siniflar;
    if (sutunlar)
        sutunlar->clear();
    for (SQLSMALLINT c = 1; c <= sayi; ++c) {
        SQLWCHAR ad[256];
        SQLSMALLINT adBoyu = 0, tur = 0, ondalik = 0, bos = 0;
        SQLULEN boy = 0;
        if (!SQL_SUCCEEDED(
                SQLDescribeColW(stmt, SQLUSMALLINT(c), ad, 256, &adBoyu, &tur, &boy, &ondalik, &bos))) {
            *tani = tanilar(SQL_HANDLE_STMT, stmt, maske);
            return false;
        }
        siniflar.push_back(sinif(tur));
        if (sutunlar)
            sutunlar->append(metin(ad, std::clamp<qsizetype>(adBoyu, 0, 255)));
    }
    if (sayi > 0) {
        std::vector<QVariant> satir(static_cast<size_t>(sayi), QVariant());
        while ((rc = SQLFetch(stmt)) != SQL_NO_DATA) {
            if (!SQL_SUCCEEDED(rc)) {
                *tani = tanilar(SQL_HANDLE_STMT, stmt, maske);
                return false;
            }
            for (SQLSMALLINT c = 0; c < sayi; ++c)
                if (!hucre(c + 1, siniflar[size_t(c)], &satir[size_t(c)], tani, maske))
                    return false;
            if (satirda)
                satirda(satir.data(), int(sayi));
        }
    }
    while (SQL_SUCCEEDED(SQLMoreResults(stmt))) {
    }
    SQLFreeStmt(stmt, SQL_CLOSE);
    SQLFreeStmt(stmt, SQL_RESET_PARAMS); // the bound values end with this call
    return true;
}

SunucuBaglantisi::SunucuBaglantisi(int tur) : m_tur(tur), m_t(std::make_unique<Tutamaclar>()) {}

SunucuBaglantisi::~SunucuBaglantisi()
{
    kapat(nullptr);
}

std::unique_ptr<SunucuBaglantisi> SunucuBaglantisi::baglan(const Ayarlar &ayarlar, int saniye, QString *hata)
{
    QString bos;
    if (!hata)
        hata = &bos;
    const QString surucu = surucuAdi(ayarlar.tur);
    if (surucu.isEmpty()) {
        *hata = QStringLiteral("Bu bağlantı türü için sürücü yok.");
        return nullptr;
    }
    const SQLHENV env = ortam();
    if (env == SQL_NULL_HENV) {
        *hata = QStringLiteral("ODBC sürücü yöneticisi başlatılamadı.");
        return nullptr;
    }
    if (const QString neden = ayarHatasi(ayarlar); !neden.isEmpty()) {
        *hata = neden;
        return nullptr;
    }
    const QString kuruluDegil =
        QStringLiteral("\"%1\" ODBC sürücüsü bu bilgisayarda kurulu değil.").arg(surucu);
    if (!surucuKayitli(env, surucu)) {
        *hata = kuruluDegil;
        return nullptr;
    }
    std::unique_ptr<SunucuBaglantisi> b(new SunucuBaglantisi(ayarlar.tur));
    b->m_maske = ayarlar.sifre;
    b->m_saniye = saniye;
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        *hata = tanilar(SQL_HANDLE_ENV, env, b->m_maske).metin;
        return nullptr;
    }
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(saniye)), 0);
    if (ayarlar.tur == SqlServer) {
        // FreeTDS reads no port from "Address=host,port": its own setting for the port carries it.
        const QString port = !ayarlar.host.trimmed().isEmpty() && !ayarlar.port.trimmed().isEmpty()
                                 ? ayarlar.port.trimmed()
                                 : QStringLiteral("1433");
        if (qgetenv("TDSPORT") != port.toLatin1())
            qputenv("TDSPORT", port.toLatin1());
    }

    // The driver waits for a silent server as long as it likes: it connects on a thread of its own
    // and is given up after the time; it then ends and frees the handle itself.
    struct Baglanma
    {
        std::mutex kilit;
        std::condition_variable bitti;
        bool dondu = false;
        bool birakildi = false;
        SQLRETURN rc = SQL_ERROR;
    };
    auto durum = std::make_shared<Baglanma>();
    // MariaDB's driver waits for an answer to a statement without end unless its read and write
    // time-outs are set; they are options of the driver's own beside the connection text.
    QString surucuMetni = baglantiMetni(ayarlar);
    if (ayarlar.tur == MySql)
        surucuMetni += QStringLiteral("READ_TIMEOUT=%1;WRITE_TIMEOUT=%1;").arg(saniye);
    std::u16string metni = surucuMetni.toStdU16String();
    surucuMetni.fill(QChar(0));
    std::thread([durum, dbc, metni = std::move(metni)]() mutable {
        const SQLRETURN rc =
            SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR *>(metni.data()),
                              SQLSMALLINT(metni.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        std::fill(metni.begin(), metni.end(), u'\0');
        std::lock_guard<std::mutex> kilit(durum->kilit);
        durum->rc = rc;
        durum->dondu = true;
        if (durum->birakildi) {
            if (SQL_SUCCEEDED(rc))
                SQLDisconnect(dbc);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            return;
        }
        durum->bitti.notify_all();
    }).detach();
    {
        std::unique_lock<std::mutex> kilit(durum->kilit);
        if (!durum->bitti.wait_for(kilit, std::chrono::seconds(saniye), [&] { return durum->dondu; })) {
            durum->birakildi = true;
            *hata = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.").arg(saniye);
            return nullptr;
        }
    }
    if (!SQL_SUCCEEDED(durum->rc)) {
        const Tani tani = tanilar(SQL_HANDLE_DBC, dbc, b->m_maske);
        // The driver manager cannot load the driver's library (its package was removed).
        if (tani.durum == QLatin1String("IM002") || tani.durum == QLatin1String("IM003") ||
            (tani.durum == QLatin1String("01000") && tani.yerel == 0))
            *hata = kuruluDegil + QLatin1Char('\n') + tani.metin;
        else
            *hata = tani.metin;
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        return nullptr;
    }
    b->m_t->dbc = dbc;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &b->m_t->stmt))) {
        *hata = tanilar(SQL_HANDLE_DBC, dbc, b->m_maske).metin;
        return nullptr;
    }
    // FreeTDS keeps the statement's query time-out on its own side: a silent server is given up.
    if (ayarlar.tur != MySql)
        SQLSetStmtAttr(b->m_t->stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(saniye)),
                       0);
    if (ayarlar.tur == MySql) {
        // The connection speaks latin5. MariaDB's driver refuses the statement itself (it converts
        // every text between the program and the server and must know their character set): it
        // keeps converting, and the connection holds its texts to latin5's letters.
        Tani tani;
        if (!b->m_t->yurut(QStringLiteral("SET NAMES 'latin5'"), {}, nullptr, {}, &tani, b->m_maske) &&
            !(tani.durum == QLatin1String("HY000") && tani.yerel == 0)) {
            *hata = tani.metin;
            return nullptr;
        }
        b->m_latin5 = true;
        // A value the column cannot hold as written (a decimal comma for a DECIMAL, a text longer
        // than its column, a number out of its range) is refused, whatever the server's own mode:
        // a lenient server would store it cut and call it success, with a warning the driver
        // does not pass on.
        if (!b->m_t->yurut(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, "
                                          "''), 'STRICT_ALL_TABLES')"),
                           {}, nullptr, {}, &tani, b->m_maske)) {
            *hata = tani.metin;
            return nullptr;
        }
    }
    return b;
}

bool SunucuBaglantisi::calistir(const QString &sql, const QVariantList &params, QStringList *sutunlar,
                                const Satir &satirda, QString *hata, bool *reddedildi)
{
    if (reddedildi)
        *reddedildi = false;
    if (!m_t->dbc) {
        if (hata)
            *hata = QStringLiteral("Sunucuya bağlı değil.");
        return false;
    }
    if (m_latin5) {
        QString ilk;
        bool tasir = latin5Tasir(sql, &ilk);
        for (qsizetype i = 0; tasir && i < params.size(); ++i) {
            const int tip = params[i].typeId();
            if (tip == QMetaType::QString)
                tasir = latin5Tasir(params[i].toString(), &ilk);
        }
        if (!tasir) {
            if (hata)
                *hata = QStringLiteral("SUNUCU BAĞLANTISI (latin5) BU KARAKTERİ TAŞIYAMAZ: %1\n"
                                       "DEĞER SUNUCUYA GÖNDERİLMEDİ.")
                            .arg(ilk);
            if (reddedildi)
                *reddedildi = true;
            return false;
        }
    }
    Tani tani;
    const auto bas = std::chrono::steady_clock::now();
    if (m_t->yurut(sql, params, sutunlar, satirda, &tani, m_maske))
        return true;
    if (hata)
        *hata = sustuysa(bas) ? yanitYok(m_saniye, sql, !okur(sql), tani.metin) : tani.metin;
    return false;
}

bool SunucuBaglantisi::sustuysa(std::chrono::steady_clock::time_point bas) const
{
    // The driver's own text for a server that fell silent names no time.
    return m_saniye > 0 && std::chrono::steady_clock::now() - bas >= std::chrono::seconds(m_saniye);
}

int SunucuBaglantisi::degisenSatirSayisi() const
{
    return int(std::min<qint64>(m_t->degisen, std::numeric_limits<int>::max()));
}

QString SunucuBaglantisi::ad(const QString &ad) const
{
    switch (m_tur) {
    case MySql:
        return QLatin1Char('`') + ad + QLatin1Char('`');
    case SqlServer:
        return QLatin1Char('[') + ad + QLatin1Char(']');
    default:
        return QLatin1Char('"') + ad + QLatin1Char('"');
    }
}

QString SunucuBaglantisi::varsayilanSatirEkle(const QString &tablo) const
{
    return m_tur == MySql ? QStringLiteral("INSERT INTO %1 () VALUES ()").arg(ad(tablo))
                          : QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(ad(tablo));
}

bool SunucuBaglantisi::tabloVar(const QString &tablo, bool *var, QString *hata)
{
    *var = false;
    if (!m_t->dbc) {
        if (hata)
            *hata = QStringLiteral("Sunucuya bağlı değil.");
        return false;
    }
    // The catalogue of the connection's own database, user tables only, in its order.
    SQLWCHAR katalog[256] = {};
    SQLINTEGER katalogBoyu = 0;
    SQLGetConnectAttrW(m_t->dbc, SQL_ATTR_CURRENT_CATALOG, katalog, sizeof katalog - sizeof(SQLWCHAR),
                       &katalogBoyu);
    SQLFreeStmt(m_t->stmt, SQL_CLOSE);
    SQLFreeStmt(m_t->stmt, SQL_RESET_PARAMS);
    static const QString tablolar = QStringLiteral("TABLE");
    SQLRETURN rc = SQLTablesW(m_t->stmt, katalog, SQL_NTS, nullptr, 0, nullptr, 0,
                              const_cast<SQLWCHAR *>(genis(tablolar)), SQLSMALLINT(tablolar.size()));
    if (!SQL_SUCCEEDED(rc)) {
        if (hata)
            *hata = tanilar(SQL_HANDLE_STMT, m_t->stmt, m_maske).metin;
        return false;
    }
    while ((rc = SQLFetch(m_t->stmt)) != SQL_NO_DATA) {
        QVariant ad;
        Tani tani;
        if (!SQL_SUCCEEDED(rc) || !m_t->hucre(3, Sinif::Metin, &ad, &tani, m_maske)) {
            if (hata)
                *hata = SQL_SUCCEEDED(rc) ? tani.metin : tanilar(SQL_HANDLE_STMT, m_t->stmt, m_maske).metin;
            SQLFreeStmt(m_t->stmt, SQL_CLOSE);
            return false;
        }
        if (ad.toString().compare(tablo, Qt::CaseInsensitive) == 0) {
            *var = true;
            break;
        }
    }
    SQLFreeStmt(m_t->stmt, SQL_CLOSE);
    return true;
}

bool SunucuBaglantisi::islemBaslat(int derinlik, QString *hata)
{
    if (derinlik > 0)
        return calistir(
            (m_tur == SqlServer ? QStringLiteral("SAVE TRANSACTION s%1") : QStringLiteral("SAVEPOINT s%1"))
                .arg(derinlik),
            {}, nullptr, {}, hata);
    if (!m_t->dbc || !SQL_SUCCEEDED(SQLSetConnectAttr(m_t->dbc, SQL_ATTR_AUTOCOMMIT,
                                                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                                                      SQL_IS_UINTEGER))) {
        if (hata)
            *hata = m_t->dbc ? tanilar(SQL_HANDLE_DBC, m_t->dbc, m_maske).metin
                             : QStringLiteral("Sunucuya bağlı değil.");
        return false;
    }
    m_t->islemde = true;
    return true;
}

bool SunucuBaglantisi::islemOnayla(int derinlik, QString *hata)
{
    if (derinlik > 1)
        return m_tur == SqlServer ||
               calistir(QStringLiteral("RELEASE SAVEPOINT s%1").arg(derinlik - 1), {}, nullptr, {}, hata);
    if (!m_t->dbc)
        return false;
    const auto bas = std::chrono::steady_clock::now();
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_t->dbc, SQL_COMMIT))) {
        if (hata) {
            const QString neden = tanilar(SQL_HANDLE_DBC, m_t->dbc, m_maske).metin;
            *hata = sustuysa(bas) ? yanitYok(m_saniye, QStringLiteral("COMMIT"), true, neden) : neden;
        }
        return false;
    }
    SQLSetConnectAttr(m_t->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                      SQL_IS_UINTEGER);
    m_t->islemde = false;
    return true;
}

bool SunucuBaglantisi::islemGeriAl(int derinlik, QString *hata)
{
    if (!m_t->dbc)
        return true;
    if (derinlik > 1) {
        const int ad = derinlik - 1;
        if (m_tur == SqlServer)
            return calistir(QStringLiteral("ROLLBACK TRANSACTION s%1").arg(ad), {}, nullptr, {}, hata);
        return calistir(QStringLiteral("ROLLBACK TO SAVEPOINT s%1").arg(ad), {}, nullptr, {}, hata) &&
               calistir(QStringLiteral("RELEASE SAVEPOINT s%1").arg(ad), {}, nullptr, {}, hata);
    }
    // Not ended: the transaction stays open (closing the connection rolls it back).
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_t->dbc, SQL_ROLLBACK))) {
        if (hata)
            *hata = tanilar(SQL_HANDLE_DBC, m_t->dbc, m_maske).metin;
        return false;
    }
    SQLSetConnectAttr(m_t->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                      SQL_IS_UINTEGER);
    m_t->islemde = false;
    return true;
}

bool SunucuBaglantisi::kapat(QString *hata)
{
    if (!m_t->dbc)
        return true;
    if (m_t->islemde)
        islemGeriAl(1, nullptr);
    if (m_t->stmt) {
        SQLFreeHandle(SQL_HANDLE_STMT, m_t->stmt);
        m_t->stmt = SQL_NULL_HSTMT;
    }
    bool tamam = true;
    if (!SQL_SUCCEEDED(SQLDisconnect(m_t->dbc))) {
        tamam = false;
        if (hata)
            *hata = tanilar(SQL_HANDLE_DBC, m_t->dbc, m_maske).metin;
    }
    SQLFreeHandle(SQL_HANDLE_DBC, m_t->dbc);
    m_t->dbc = SQL_NULL_HDBC;
    return tamam;
}
