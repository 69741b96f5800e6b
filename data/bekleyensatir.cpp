/*
 * Collects the field names and values of one pending row and turns them into parameterised INSERT,
 * UPDATE and DELETE commands. Each value goes into komut->degerler in the order of its "?" in
 * komut->sql. Every table and field name must pass VtBaglantisi::duzAd and is written through
 * bag.ad.
 */
#include "data/bekleyensatir.h"

#include "data/vtbaglantisi.h"

#include <QStringList>

bool BekleyenSatir::ekle(const QString &alan, const QString &deger, int tur, bool yeniSatir)
{
    if (yeniSatir)
        m_alanlar.clear();
    // Past EnCokAlan fields the pair is refused and the row stays as it was.
    if (m_alanlar.size() >= EnCokAlan)
        return false;
    m_alanlar.append({alan, deger, tur});
    return true;
}

bool BekleyenSatir::tekilAlanlar(const Girdiler &ekler, Girdiler *tekil, QString *neden) const
{
    tekil->clear();
    const auto ekle = [tekil](const QString &ad, const QString &deger) {
        // Names match regardless of case, and a later value replaces an earlier one while the
        // first spelling and place are kept: "Ad"=x then "AD"=y gives one pair ("Ad", y).
        for (auto &t : *tekil) {
            if (t.first.compare(ad, Qt::CaseInsensitive) == 0) {
                t.second = deger;
                return;
            }
        }
        tekil->append({ad, deger});
    };
    for (const Alan &a : m_alanlar)
        ekle(a.ad, a.deger);
    // The extra pairs come after the row's own, so the key field given to ekleme overrides a row
    // field of the same name.
    for (const auto &e : ekler)
        ekle(e.first, e.second);
    for (const auto &t : *tekil) {
        // Names are checked after merging, so the first bad one stops the build and is named in
        // neden.
        if (!VtBaglantisi::duzAd(t.first)) {
            *neden = QStringLiteral("Geçersiz alan adı: ") + t.first;
            return false;
        }
    }
    return true;
}

bool BekleyenSatir::ekleme(const VtBaglantisi &bag, const QString &tablo, const QString &anahtarAlani,
                           const QString &anahtar, Komut *komut, QString *neden) const
{
    if (!VtBaglantisi::duzAd(tablo)) {
        *neden = QStringLiteral("Geçersiz tablo adı: ") + tablo;
        return false;
    }
    Girdiler tekil;
    if (!tekilAlanlar(anahtarAlani.isEmpty() ? Girdiler() : Girdiler{{anahtarAlani, anahtar}}, &tekil, neden))
        return false;
    QStringList adlar, yerler;
    komut->degerler.clear();
    for (const auto &t : tekil) {
        adlar.append(bag.ad(t.first));
        yerler.append(QStringLiteral("?"));
        komut->degerler.append(t.second);
    }
    // When there are no fields, the connection's own default-row statement is used, since SQL does
    // not accept an INSERT with an empty column list.
    komut->sql = adlar.isEmpty()
                     ? bag.varsayilanSatirEkle(tablo)
                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(bag.ad(tablo), adlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(',')));
    return true;
}

bool BekleyenSatir::guncelleme(const VtBaglantisi &bag, const QString &tablo, const Komut &kosul,
                               Komut *komut, QString *neden) const
{
    if (!VtBaglantisi::duzAd(tablo)) {
        *neden = QStringLiteral("Geçersiz tablo adı: ") + tablo;
        return false;
    }
    // These are cleared first, so a row without fields returns true with an empty command, meaning
    // there is nothing to update.
    komut->sql.clear();
    komut->degerler.clear();
    Girdiler tekil;
    if (!tekilAlanlar({}, &tekil, neden))
        return false;
    if (tekil.isEmpty())
        return true;
    QStringList atamalar;
    for (const auto &t : tekil) {
        atamalar.append(bag.ad(t.first) + QStringLiteral(" = ?"));
        komut->degerler.append(t.second);
    }
    komut->degerler.append(kosul.degerler);
    // kosul.sql is appended as it is, so it must start with its own space, as anahtarKosulu's "
    // WHERE ..." does.
    komut->sql = QStringLiteral("UPDATE %1 SET %2%3")
                     .arg(bag.ad(tablo), atamalar.join(QStringLiteral(", ")), kosul.sql);
    return true;
}

bool BekleyenSatir::silme(const VtBaglantisi &bag, const QString &tablo, const QString &alan,
                          const QString &kod, Komut *komut)
{
    Komut kosul;
    if (!VtBaglantisi::duzAd(tablo) || !anahtarKosulu(bag, alan, kod, &kosul))
        return false;
    komut->sql = QStringLiteral("DELETE FROM ") + bag.ad(tablo) + kosul.sql;
    komut->degerler = kosul.degerler;
    return true;
}

bool BekleyenSatir::anahtarKosulu(const VtBaglantisi &bag, const QString &alan, const QString &kod,
                                  Komut *kosul)
{
    const QString ic = alan.mid(1, alan.size() - 2);
    if (alan.size() >= 2 && alan.startsWith(QLatin1Char('\'')) && alan.endsWith(QLatin1Char('\'')) &&
        !ic.contains(QLatin1Char('\''))) {
        // Both sides are bound values, so the condition compares the quoted text with kod and
        // holds for every row or for none. With alan "'x'", kod "x" matches all rows and kod "y"
        // matches none.
        kosul->sql = QStringLiteral(" WHERE ? = ?");
        kosul->degerler = {ic, kod};
        return true;
    }
    if (!VtBaglantisi::duzAd(alan))
        return false;
    kosul->sql = QStringLiteral(" WHERE ") + bag.ad(alan) + QStringLiteral(" = ?");
    kosul->degerler = {kod};
    return true;
}
