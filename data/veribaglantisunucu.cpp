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
