// VeriBaglanti's side of the database servers: the statements of the server kinds go to their
// ODBC connection (SunucuBaglantisi), and its rows into the same record set as the file's.

#include "data/sunucubaglantisi.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"

#include <sqlcipher/sqlite3.h>

sunucu::Ayarlar VeriBaglanti::sunucuAyarlari(const QString &sifre) const
{
    return {m_baglantiSekli, m_host, m_port, m_veritabaniAdi, m_user, sifre, cozulmusYol()};
}

bool VeriBaglanti::sunucudaCalistir(const QString &sql, const QVariantList &params, QStringList *columns,
                                    const std::function<void(const QVariant *, int)> &onRow, bool reddiGoster)
{
    QString neden;
    bool reddedildi = false;
    if (m_sunucu->calistir(sql, params, columns, onRow, &neden, &reddedildi))
        return true;
    if (reddedildi && reddiGoster)
        box(neden, int(platform::Icon::Critical));
    return fail(neden);
}

bool VeriBaglanti::satirEkle(const QVariant *hucreler, int count)
{
    // A server's cells in the file's storage classes.
    for (int i = 0; i < count; ++i) {
        const QVariant &v = hucreler[i];
        bool ok = true;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            ok = hucreEkle(SQLITE_NULL, nullptr, 0);
            break;
        case QMetaType::LongLong: {
            const qint64 tamsayi = v.toLongLong();
            ok = hucreEkle(SQLITE_INTEGER, reinterpret_cast<const char *>(&tamsayi), int(sizeof tamsayi));
            break;
        }
        case QMetaType::Double: {
            const double ondalik = v.toDouble();
            ok = hucreEkle(SQLITE_FLOAT, reinterpret_cast<const char *>(&ondalik), int(sizeof ondalik));
            break;
        }
        case QMetaType::QByteArray:
            ok = hucreEkle(SQLITE_BLOB, nullptr, 0);
            break;
        default: {
            const QByteArray yazi = v.toString().toUtf8();
            ok = hucreEkle(SQLITE_TEXT, yazi.constData(), int(yazi.size()));
            break;
        }
        }
        if (!ok)
            return false;
    }
    return true;
}
