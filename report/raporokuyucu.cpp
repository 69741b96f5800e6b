// Reading a report's rows: from a data file opened to read alone, or, while a printout is being
// ended, through the connection that wrote them.

#include "report/raporcikti.h"

#include "common/settings.h"
#include "data/deyim.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"
#include "report/raporcikti_p.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using raporcikti::ModulOkuyucusu;

namespace {

// Only a query that reads is run; any other is refused with its name in *hata.
bool secimSorgusu(const rapor::Sorgu &sorgu, QString *hata)
{
    const QString sql = sorgu.sql.trimmed();
    if (sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
        sql.startsWith(QLatin1String("with"), Qt::CaseInsensitive))
        return true;
    if (hata)
        *hata = QStringLiteral("RAPOR SORGUSU OKUNAMADI: %1").arg(sorgu.ad);
    return false;
}

// Steps a report's query, prepared on a connection that changes nothing (query_only): only a
// statement that reads runs. Every row, or false with the reason.
bool sorguyuOku(Deyim &d, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc, QString *hata)
{
    if (!secimSorgusu(sorgu, hata))
        return false;
    rapor::VeriKumesi k;
    if (d.basarili() && d.saltOkur()) {
        const int sutunSayisi = d.sutunSayisi();
        for (int i = 0; i < sutunSayisi; ++i)
            k.alanlar << d.sutunAdi(i);
        while (d.sonraki()) {
            QStringList satir;
            satir.reserve(sutunSayisi);
            for (int i = 0; i < sutunSayisi; ++i)
                satir << d.metin(i);
            k.satirlar << satir;
        }
    }
    if (!d.basarili() || !d.saltOkur()) {
        if (hata)
            *hata = QStringLiteral("RAPOR VERİLERİ OKUNAMADI: %1")
                        .arg(d.basarili() ? QStringLiteral("SORGU YALNIZ OKUMUYOR (%1).").arg(sorgu.ad)
                                          : d.hata());
        return false;
    }
    *sonuc = k;
    return true;
}

// Makes the connection change nothing (or write again). The engine passes over a pragma it does
// not know without a word, so the setting counts only when it reads back as set. False with the
// reason.
bool yalnizOku(sqlite3 *db, bool acik, QString *neden)
{
    {
        Deyim ayar(db, acik ? QByteArrayLiteral("PRAGMA query_only = 1")
                            : QByteArrayLiteral("PRAGMA query_only = 0"));
        if (!ayar.calistir()) {
            *neden = ayar.hata();
            return false;
        }
    }
    Deyim oku(db, QByteArrayLiteral("PRAGMA query_only"));
    if (oku.sonraki() && oku.tamsayi(0) == (acik ? 1 : 0))
        return true;
    *neden = oku.basarili() ? QStringLiteral("query_only %1 olmadı.").arg(acik ? 1 : 0) : oku.hata();
    return false;
}

bool yalnizOkuyanBaglanti(sqlite3 *db, QString *hata)
{
    QString neden;
    if (yalnizOku(db, true, &neden))
        return true;
    if (hata)
        *hata = QStringLiteral("RAPOR VERİLERİ OKUNAMADI: ") + neden;
    return false;
}

} // namespace

bool RaporVeriOkuyucu::oku(const rapor::Baglanti &baglanti, const rapor::Sorgu &sorgu,
                           rapor::VeriKumesi *sonuc, QString *hata)
{
    const auto basarisiz = [&](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (!secimSorgusu(sorgu, hata))
        return false;
    if (baglanti.dosya.isEmpty() || !QFileInfo(baglanti.dosya).isFile())
        return basarisiz(QStringLiteral("RAPOR VERİ DOSYASI BULUNAMADI: %1").arg(baglanti.dosya));
    sqlite3 *db = nullptr;
    const QByteArray yol = QFile::encodeName(baglanti.dosya);
    if (sqlite3_open_v2(yol.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const QString neden = db ? vthata::metin(db) : vthata::metin(SQLITE_CANTOPEN, QString());
        sqlite3_close_v2(db);
        return basarisiz(QStringLiteral("RAPOR VERİ DOSYASI AÇILAMADI: %1").arg(neden));
    }
    sqlite3_busy_timeout(db, settings::databaseBusyTimeoutMs());
    bool ok = yalnizOkuyanBaglanti(db, hata);
    if (ok) {
        Deyim d(db, sorgu.sql.trimmed().toUtf8());
        ok = sorguyuOku(d, sorgu, sonuc, hata);
    }
    sqlite3_close_v2(db);
    return ok;
}

bool ModulOkuyucusu::oku(const rapor::Baglanti &baglanti, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc,
                         QString *hata)
{
    if (!m_vb || baglanti.dosya != m_dosya)
        return RaporVeriOkuyucu().oku(baglanti, sorgu, sonuc, hata);
    if (!secimSorgusu(sorgu, hata) || !yalnizOkuyanBaglanti(m_vb->handle(), hata))
        return false;
    bool ok;
    {
        Deyim d(*m_vb, sorgu.sql.trimmed());
        ok = sorguyuOku(d, sorgu, sonuc, hata);
    }
    if (QString neden; !yalnizOku(m_vb->handle(), false, &neden)) {
        // The connection cannot write again: it is not kept for the next printout.
        m_yazamaz = true;
        if (ok && hata)
            *hata = QStringLiteral("RAPOR VERİ DOSYASI: ") + neden;
        return false;
    }
    return ok;
}

rapor::HazirRapor raporDosyasiniHazirla(const QString &yol, QString *hata)
{
    rapor::Rapor r;
    if (!r.yukle(yol, hata))
        return {};
    RaporVeriOkuyucu okuyucu;
    QStringList hatalar;
    const rapor::VeriKumeleri veriler = rapor::verileriTopla(r, &okuyucu, &hatalar);
    if (hata)
        *hata = hatalar.join(QLatin1Char('\n'));
    return rapor::diz(r, veriler);
}
