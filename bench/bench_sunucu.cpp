// VeriBaglanti on a MariaDB server (kind 2) beside the same statements sent straight through the
// MariaDB ODBC driver, in the same run, on the same server and tables: the read idiom over
// 100,000 products, and 1,000 single-row inserts of sale lines. Both sides must give the same rows;
// each figure is the median of alternating runs; the bench fails when VeriBaglanti takes 1.5 times
// the driver's time or more.
//
//     build/bench/bench_sunucu [products] [inserts]

#include "bench/olcekverisi.h"
#include "data/sunucubaglantisi.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/mariadbsunucusu.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <vector>

namespace {

// Shared by hata and the final report.
QTextStream out(stdout);

// Both sides run this same text. The ORDER BY otokod makes the two row lists comparable element by
// element.
const QString Okuma =
    QStringLiteral("SELECT otokod, barkod, uruncinsi, satfiyat, stok, grupkodu FROM URUNLER "
                   "ORDER BY otokod");
// The same names in the same order as Okuma's select list, so the rows read through VeriOku line
// up with the driver's columns.
const QStringList Sutunlar{"otokod", "barkod", "uruncinsi", "satfiyat", "stok", "grupkodu"};
// The order of the values that satisSatiri gives and of the placeholders in the driver's INSERT.
const QStringList SatisSutunlari{"barkod", "uruncinsi", "miktar",   "satfiyat",
                                 "tutar",  "tarih",     "kasa_adi", "fisno"};

// Sale line i, the same on every call. The product is u = (i*7919) % 100000; for i = 1, u = 7919,
// and price and total are both "420,50" because miktar is "1". The time is 10:mm:ss from i (i = 61
// gives "10:01:01"), and fisno is i/4 padded to five digits, so four lines share a receipt (i = 61
// gives "00015").
QStringList satisSatiri(int i)
{
    const int u = (i * 7919) % 100000;
    return {olcek::eanKodu(u),
            olcek::urunAdi(u),
            QStringLiteral("1"),
            QStringLiteral("%1,50").arg(1 + u % 500),
            QStringLiteral("%1,50").arg(1 + u % 500),
            QStringLiteral("14.03.2024 10:%1:%2")
                .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                .arg(i % 60, 2, 10, QLatin1Char('0')),
            QStringLiteral("AYŞE"),
            QStringLiteral("%1").arg(i / 4, 5, 10, QLatin1Char('0'))};
}

// The driver alone: one connection with the same text, statements and bound texts.
class Surucu
{
public:
    // Sets up an ODBC 3 environment and connects with no prompt. The length passed is the text's
    // count of UTF-16 units, and a statement handle is made only after a successful connection.
    explicit Surucu(const QString &metin)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        m_bagli = SQL_SUCCEEDED(SQLDriverConnectW(m_dbc, nullptr, genis(metin), SQLSMALLINT(metin.size()),
                                                  nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
        if (m_bagli)
            SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &m_stmt);
    }
    // The statement is freed and the link closed only when the connection was made; after that the
    // handles are freed in reverse order of creation.
    ~Surucu()
    {
        if (m_bagli) {
            SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
            SQLDisconnect(m_dbc);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    bool bagli() const { return m_bagli; }

    // Every row, every column as its text.
    bool oku(const QString &sql, std::vector<QStringList> *satirlar)
    {
        satirlar->clear();
        // Closes any cursor still open from an earlier call before running the new statement.
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        if (!SQL_SUCCEEDED(SQLExecDirectW(m_stmt, genis(sql), SQLINTEGER(sql.size()))))
            return false;
        SQLSMALLINT sayi = 0;
        SQLNumResultCols(m_stmt, &sayi);
        // ind is a byte count, so it is divided by the size of SQLWCHAR to give UTF-16 units; an
        // ind of 26 gives 13 characters. A NULL column becomes a null QString.
        SQLWCHAR tampon[4096];
        while (SQL_SUCCEEDED(SQLFetch(m_stmt))) {
            QStringList satir;
            satir.reserve(sayi);
            for (SQLUSMALLINT c = 1; c <= sayi; ++c) {
                SQLLEN ind = 0;
                SQLGetData(m_stmt, c, SQL_C_WCHAR, tampon, sizeof tampon, &ind);
                satir.append(ind == SQL_NULL_DATA
                                 ? QString()
                                 : QString::fromUtf16(reinterpret_cast<const char16_t *>(tampon),
                                                      ind / qsizetype(sizeof(SQLWCHAR))));
            }
            satirlar->push_back(satir);
        }
        // The cursor is closed again so that the next call starts from a closed statement.
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        return true;
    }

    // One statement with its texts bound in order.
    bool calistir(const QString &sql, const QStringList &degerler)
    {
        // Drops parameters left bound by an earlier call, including one made with fewer values.
        SQLFreeStmt(m_stmt, SQL_RESET_PARAMS);
        // Byte lengths of the values, two per UTF-16 unit: "AYŞE" is 8. They also act as the
        // length indicators, so the vector must stay alive until SQLExecDirectW returns. The
        // column size is at least 1, so an empty text still binds.
        std::vector<SQLLEN> boylar(size_t(degerler.size()));
        for (qsizetype i = 0; i < degerler.size(); ++i) {
            boylar[size_t(i)] = SQLLEN(degerler[i].size() * 2);
            // Binds a pointer into each QString's own UTF-16 buffer, so degerler must stay
            // unchanged until the statement has run.
            SQLBindParameter(m_stmt, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                             SQLULEN(std::max<qsizetype>(degerler[i].size(), 1)), 0,
                             const_cast<SQLWCHAR *>(genis(degerler[i])), boylar[size_t(i)],
                             &boylar[size_t(i)]);
        }
        const SQLRETURN rc = SQLExecDirectW(m_stmt, genis(sql), SQLINTEGER(sql.size()));
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        SQLFreeStmt(m_stmt, SQL_RESET_PARAMS); // the bound texts end here
        // SQL_NO_DATA, which ODBC returns when a statement affects no rows, counts as success.
        return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA;
    }

private:
    // Hands over QString's UTF-16 buffer as SQLWCHAR without copying, which needs a 16-bit
    // SQLWCHAR. The pointer stays valid only while that QString lives unchanged.
    static SQLWCHAR *genis(const QString &metin)
    {
        return const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(metin.utf16()));
    }

    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    SQLHSTMT m_stmt = SQL_NULL_HSTMT;
    bool m_bagli = false;
};

// Sorts a copy and takes the element at size/2: with 7 runs this is the 4th smallest, and with an
// even count it is the upper of the two middle values.
double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Returns 1, so that main can end with return hata(...).
int hata(const QString &neden)
{
    out << "FAILED: " << neden << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int urunSayisi = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int eklemeSayisi = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    // Rounds for both the read and the inserts. Within each round the VeriBaglanti side runs
    // first.
    constexpr int Tur = 7;
    platform::ScriptedScope platform;
    TestFolder klasor;
    QString neden;
    if (!klasor.isValid() || !sunucu::surucuTanimlariniYaz(klasor.path(), &neden))
        return hata(QStringLiteral("program folder ") + neden);
    MariaDbSunucusu sunucu;
    if (!sunucu.baslat(&neden))
        return hata(neden);
    // One column text serves both sale tables, so the two sides insert into identical tables.
    const QString tablo =
        QStringLiteral(" (otokod INT AUTO_INCREMENT PRIMARY KEY, barkod VARCHAR(20), "
                       "uruncinsi VARCHAR(100), miktar VARCHAR(20), satfiyat VARCHAR(20), "
                       "tutar VARCHAR(20), tarih VARCHAR(20), kasa_adi VARCHAR(50), fisno VARCHAR(10))");
    // All three CREATE statements are sent in one sorgu call, separated by semicolons.
    if (!sunucu.sorgu(
            QStringLiteral(
                "CREATE TABLE URUNLER (otokod INT AUTO_INCREMENT PRIMARY KEY, barkod VARCHAR(20), "
                "uruncinsi VARCHAR(100), alfiyat VARCHAR(20), satfiyat VARCHAR(20), stok VARCHAR(20), "
                "grupkodu VARCHAR(50));"
                "CREATE TABLE KAYITLAR") +
                tablo + QStringLiteral("; CREATE TABLE KAYITLAR_SURUCU") + tablo,
            nullptr, &neden))
        return hata(neden);
    // The products, written by the server's own client in large statements.
    for (int bas = 0; bas < urunSayisi; bas += 5000) {
        QString sql = QStringLiteral(
            "INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, grupkodu) VALUES ");
        // Batches of 5000 rows per INSERT. The first row of a batch has no leading comma, and
        // quotes in names are doubled. For i = 7 the row has alfiyat "8,00", satfiyat "8,07" and
        // stok "7".
        for (int i = bas; i < std::min(urunSayisi, bas + 5000); ++i)
            sql += QStringLiteral("%1('%2','%3','%4,00','%5,%6','%7','%8')")
                       .arg(i == bas ? QString() : QStringLiteral(","), olcek::eanKodu(i),
                            olcek::urunAdi(i).replace(QLatin1Char('\''), QStringLiteral("''")))
                       .arg(1 + i % 400)
                       .arg(1 + i % 500)
                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                       .arg(i % 50)
                       .arg(olcek::gruplar()[i % olcek::gruplar().size()]);
        if (!sunucu.sorgu(sql, nullptr, &neden))
            return hata(neden);
    }

    VeriBaglanti vb;
    vb.setBaglantiSekli(2);
    vb.setHedefBilgisayarIP(QStringLiteral("127.0.0.1"));
    vb.setPortNumarasi(QString::number(sunucu.port()));
    vb.setVeriTabaniAdi(QString::fromLatin1(MariaDbSunucusu::Veritabani));
    vb.setKullaniciadi(QString::fromLatin1(MariaDbSunucusu::Kullanici));
    vb.setSifre(QString::fromLatin1(MariaDbSunucusu::Sifre));
    // A return of 0 is the only success; any other value ends the run with the connection's last
    // error.
    if (vb.VeriTabaninaBaglan() != 0)
        return hata(vb.sonHata());
    sunucu::Ayarlar ayarlar{
        2, vb.HedefBilgisayarIP(), vb.PortNumarasi(), vb.VeriTabaniAdi(), vb.kullaniciadi(), vb.Sifre(), {}};
    // The driver's connection text is built from the same settings VeriBaglanti holds, so both
    // reach the same server, database and user.
    Surucu surucu(sunucu::baglantiMetni(ayarlar));
    if (!surucu.bagli())
        return hata(QStringLiteral("the driver alone did not connect"));

    // The read idiom: open, every column of every row with VeriOku, next row, close.
    std::vector<double> kontrolOkuma, surucuOkuma;
    std::vector<QStringList> kontrolSatirlari, surucuSatirlari;
    for (int tur = 0; tur < Tur; ++tur) {
        yukAraligi().gor(yukOrtalamasi());
        QElapsedTimer sure;
        sure.start();
        kontrolSatirlari.clear();
        if (vb.KayitDizisiOLUSTUR(Okuma) != 0)
            return hata(vb.sonHata());
        // Reads the rows from 1 to Kayit_Sayisi; VeriOku reads the named column of the current
        // row, and SonrakiKayidiOku moves on.
        for (int i = 1; i <= vb.Kayit_Sayisi(); ++i) {
            QStringList satir;
            satir.reserve(Sutunlar.size());
            for (const QString &sutun : Sutunlar)
                satir.append(vb.VeriOku(sutun));
            kontrolSatirlari.push_back(satir);
            vb.SonrakiKayidiOku();
        }
        vb.KayitDizisiKAPAT();
        // nsecsElapsed / 1e6 gives milliseconds with their fraction.
        kontrolOkuma.push_back(sure.nsecsElapsed() / 1e6);

        sure.restart();
        if (!surucu.oku(Okuma, &surucuSatirlari))
            return hata(QStringLiteral("the driver's read failed"));
        surucuOkuma.push_back(sure.nsecsElapsed() / 1e6);
    }
    // Only the last round's rows are compared. There must be exactly urunSayisi of them, the same
    // as the driver's, value for value.
    if (int(kontrolSatirlari.size()) != urunSayisi || kontrolSatirlari != surucuSatirlari)
        return hata(QStringLiteral("the read gave other rows (%1 and %2)")
                        .arg(kontrolSatirlari.size())
                        .arg(surucuSatirlari.size()));

    // Single-row inserts: the pending row and VeriTablosunuKAYDET, beside the same INSERT with the
    // same bound texts; each side into its own table, emptied before each run.
    QStringList adlar, yerler;
    for (const QString &sutun : SatisSutunlari) {
        adlar << QLatin1Char('`') + sutun + QLatin1Char('`');
        yerler << QStringLiteral("?");
    }
    const QString ekle = QStringLiteral("INSERT INTO `KAYITLAR_SURUCU` (%1) VALUES (%2)")
                             .arg(adlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(',')));
    std::vector<double> kontrolEkleme, surucuEkleme;
    for (int tur = 0; tur < Tur; ++tur) {
        yukAraligi().gor(yukOrtalamasi());
        // TRUNCATE also resets AUTO_INCREMENT in MariaDB, so both tables number their rows from 1
        // in every round.
        if (!vb.SQL_KOMUT_ISLE(QStringLiteral("TRUNCATE KAYITLAR")) ||
            !surucu.calistir(QStringLiteral("TRUNCATE KAYITLAR_SURUCU"), {}))
            return hata(QStringLiteral("truncate"));
        QElapsedTimer sure;
        sure.start();
        for (int i = 0; i < eklemeSayisi; ++i) {
            const QStringList satir = satisSatiri(i);
            for (int c = 0; c < SatisSutunlari.size(); ++c)
                vb.VeriTablosunaEKLE(SatisSutunlari[c], satir[c], 0, c == 0);
            // Each round writes the pending row for each sale line with VeriTablosunuKAYDET; any
            // non-empty result is treated as a failure.
            if (vb.VeriTablosunuKAYDET(QStringLiteral("KAYITLAR")) != QString())
                return hata(vb.sonHata());
        }
        kontrolEkleme.push_back(sure.nsecsElapsed() / 1e6);
        sure.restart();
        for (int i = 0; i < eklemeSayisi; ++i)
            if (!surucu.calistir(ekle, satisSatiri(i)))
                return hata(QStringLiteral("the driver's insert failed"));
        surucuEkleme.push_back(sure.nsecsElapsed() / 1e6);
    }
    // Both tables are read back through the driver, otokod included, so the two sides must store
    // the same keys as well as the same values.
    const QString karsilastir = QStringLiteral("SELECT otokod, %1 FROM %2 ORDER BY otokod")
                                    .arg(SatisSutunlari.join(QLatin1Char(',')));
    if (!surucu.oku(karsilastir.arg(QStringLiteral("KAYITLAR")), &kontrolSatirlari) ||
        !surucu.oku(karsilastir.arg(QStringLiteral("KAYITLAR_SURUCU")), &surucuSatirlari) ||
        int(kontrolSatirlari.size()) != eklemeSayisi || kontrolSatirlari != surucuSatirlari)
        return hata(QStringLiteral("the inserts stored other rows"));

    // Ratios of medians; a value above 1 means VeriBaglanti took longer than the driver alone.
    const double okumaOrani = medyan(kontrolOkuma) / medyan(surucuOkuma);
    const double eklemeOrani = medyan(kontrolEkleme) / medyan(surucuEkleme);
    out << "MariaDB " << sunucu.deger(QStringLiteral("SELECT VERSION()")) << ", MariaDB Connector/ODBC, "
        << "median of " << Tur << " alternating runs" << Qt::endl;
    // Each printed line starts from the yukAraligi value found after the rounds.
    const YukAraligi yuk = yukAraligi();
    const auto yaz = [&yuk](const QString &ne, const std::vector<double> &kontrol,
                            const std::vector<double> &yalniz) {
        yukAraligi() = yuk;
        satir(ne + QStringLiteral(", VeriBaglanti, median"), medyan(kontrol),
              QStringLiteral("the driver alone"), medyan(yalniz), QStringLiteral("ratio < 1.5"));
    };
    yaz(QStringLiteral("read idiom, %1 products x 6 columns").arg(urunSayisi), kontrolOkuma, surucuOkuma);
    yaz(QStringLiteral("%1 single-row inserts of 8 columns").arg(eklemeSayisi), kontrolEkleme, surucuEkleme);
    // The run fails when either ratio reaches 1.5, even though both lines have already been
    // printed.
    if (okumaOrani >= 1.5 || eklemeOrani >= 1.5)
        return hata(QStringLiteral("ratio 1.5 or more"));
    return 0;
}
