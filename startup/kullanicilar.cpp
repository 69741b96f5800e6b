/*
 * Keeps the users of KULLANICILAR: lists, reads and matches them, checks the editor's input and
 * writes rows. Every write first builds a pending row with bekleyenSatir, then saves it as new or
 * updates the row with the given otokod. That row holds the name and password upper-cased, the
 * password only as a digest, and the seven rights as "1"/"0" in hakSutunlari order. A stored
 * password for the delivered user then drops its set-up default from settings. Each read opens a
 * record set, walks it and closes it, returning empty or nullopt when the connection or the query
 * fails.
 */
#include "startup/kullanicilar.h"

#include "common/settings.h"
#include "common/turkish.h"
#include "data/parola.h"
#include "data/veribaglanti.h"

namespace kullanicilar {

namespace {

const QString Tablo = QStringLiteral("KULLANICILAR");

// Rights are written as "1" or "0", the only value satirHaklari reads back as granted being "1".
QString hakMetni(bool var)
{
    return var ? QStringLiteral("1") : QStringLiteral("0");
}

// The pending row of a user: name, optionally the password digest, then the rights.
void bekleyenSatir(VeriBaglanti &vb, const QString &ad, const QString &sifre, const Haklar &h)
{
    vb.VeriTablosunaEKLE(QStringLiteral("kullaniciadi"), TurkceBuyukHarf(ad), 0, true);
    // An empty password adds no sifresi column, so an update keeps the stored digest. Otherwise
    // the digest is of the upper-cased text: "abc123" is stored as the digest of "ABC123".
    if (!sifre.isEmpty())
        vb.VeriTablosunaEKLE(QStringLiteral("sifresi"), parolaOzeti(TurkceBuyukHarf(sifre)));
    const std::array<bool, 7> degerler = hakDizisi(h);
    // The index i ties each flag of hakDizisi to the column of the same index in hakSutunlari.
    for (int i = 0; i < 7; ++i)
        vb.VeriTablosunaEKLE(hakSutunlari()[i], hakMetni(degerler[i]));
}

// Whether a name is that of the user the program is delivered with.
bool teslimKullanicisi(const QString &ad)
{
    // Both sides are upper-cased, so the name typed in any letter case counts as the delivered
    // user.
    return TurkceBuyukHarf(ad) == TurkceBuyukHarf(settings::firstUserName());
}

// The delivered user's set-up password leaves velostra.ini; *uyari says when it stays.
void ilkSifreyiUnut(QString *uyari)
{
    const QString kalan = settings::forgetFirstUserPassword();
    if (uyari)
        *uyari = kalan;
}

} // namespace

const QStringList &hakSutunlari()
{
    // This order is the index order that hakDizisi, dizidenHaklar and satirHaklari all rely on.
    static const QStringList sutunlar{QStringLiteral("satisibitir"), QStringLiteral("satirsil"),
                                      QStringLiteral("temizle"),     QStringLiteral("degistir"),
                                      QStringLiteral("secenekler"),  QStringLiteral("favoritanimla"),
                                      QStringLiteral("favorisil")};
    return sutunlar;
}

std::array<bool, 7> hakDizisi(const Haklar &h)
{
    return {h.satisibitir, h.satirsil, h.temizle, h.degistir, h.secenekler, h.favoritanimla, h.favorisil};
}

Haklar dizidenHaklar(const std::array<bool, 7> &d)
{
    return {d[0], d[1], d[2], d[3], d[4], d[5], d[6]};
}

Haklar satirHaklari(VeriBaglanti &vb)
{
    std::array<bool, 7> d{};
    // Reads the row the record set is positioned on, so the caller must have opened it and moved
    // to the row.
    for (int i = 0; i < 7; ++i)
        d[i] = Haklar::granted(vb.VeriOku(hakSutunlari()[i]));
    return dizidenHaklar(d);
}

std::optional<Haklar> KullaniciHaklariOku(VeriBaglanti &vb, qint64 otokod)
{
    if (const std::optional<KullaniciKaydi> k = KullaniciOku(vb, otokod))
        return k->haklar;
    return std::nullopt;
}

QVector<KullaniciAdi> KullaniciListesi(VeriBaglanti &vb)
{
    QVector<KullaniciAdi> adlar;
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from KULLANICILAR order by kullaniciadi ASC ")) != 0)
        return adlar;
    // The key is read as text and converted with toLongLong.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku())
        adlar.append(
            {vb.VeriOku(QStringLiteral("otokod")).toLongLong(), vb.VeriOku(QStringLiteral("kullaniciadi"))});
    vb.KayitDizisiKAPAT();
    return adlar;
}

bool TeslimKullanicisiVarsayilanSifrede(VeriBaglanti &vb)
{
    bool var = false;
    if (vb.bagli() &&
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT sifresi FROM KULLANICILAR WHERE kullaniciadi = ?"),
                              {settings::firstUserName()}) == 0) {
        // Stops at the first row of that name whose digest matches the set-up password from
        // settings.
        for (int i = 0; i < vb.Kayit_Sayisi() && !var; ++i, vb.SonrakiKayidiOku())
            var = parolaDogrula(settings::firstUserPassword(), vb.VeriOku(QStringLiteral("sifresi")));
        vb.KayitDizisiKAPAT();
    }
    return var;
}

std::optional<KullaniciKaydi> KullaniciOku(VeriBaglanti &vb, qint64 otokod)
{
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM KULLANICILAR WHERE (otokod = ?)"), {otokod}) != 0)
        return std::nullopt;
    std::optional<KullaniciKaydi> k;
    // When several rows share the key, the last row read wins.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku())
        k = KullaniciKaydi{otokod, vb.VeriOku(QStringLiteral("kullaniciadi")), satirHaklari(vb)};
    vb.KayitDizisiKAPAT();
    return k;
}

std::optional<KullaniciKaydi> KullaniciSifreKontrol(VeriBaglanti &vb, const QString &ad, const QString &sifre)
{
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM KULLANICILAR ORDER BY otokod")) != 0)
        return std::nullopt;
    std::optional<KullaniciKaydi> sonuc;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku()) {
        // The cheap exact name test first; only a row of that name costs a digest.
        if (vb.VeriOku(QStringLiteral("kullaniciadi")) != ad)
            continue;
        // A wrong password only skips this row, and a later row with the same name can still
        // match.
        if (!parolaDogrula(sifre, vb.VeriOku(QStringLiteral("sifresi"))))
            continue;
        // The result keeps ad as passed, which here equals the stored name exactly.
        sonuc = KullaniciKaydi{vb.VeriOku(QStringLiteral("otokod")).toLongLong(), ad, satirHaklari(vb)};
        break;
    }
    vb.KayitDizisiKAPAT();
    return sonuc;
}

std::optional<int> KullaniciVArmi(VeriBaglanti &vb, const QString &ad, qint64 haric)
{
    // The column's Turkish collation makes the comparison ignore letter case (i/İ, ı/I).
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT otokod FROM KULLANICILAR WHERE (kullaniciadi = ?) "
                                             "AND otokod <> ?"),
                              {TurkceBuyukHarf(ad), haric}) != 0)
        return std::nullopt;
    // Any number of matching rows gives 1.
    const int var = vb.Kayit_Sayisi() > 0 ? 1 : 0;
    vb.KayitDizisiKAPAT();
    return var;
}

Denetim KullaniciDenetimi(VeriBaglanti &vb, const QString &ad, const QString &sifre, const QString &tekrar,
                          qint64 duzenlenen)
{
    const QString uyari = QStringLiteral("UYARI");
    const auto kritik = platform::Icon::Critical;
    const QString adKutusu = QStringLiteral("xpText1");
    const QString sifreKutusu = QStringLiteral("xpText2");
    // When editing, both password boxes left empty keep the stored password.
    const bool sifreKalir = duzenlenen != 0 && sifre.isEmpty() && tekrar.isEmpty();
    if (ad.isEmpty())
        return Uyari{QStringLiteral("KULLANICI ADI GİRMEDİNİZ"), uyari, kritik, adKutusu};
    if (sifre.isEmpty() && !sifreKalir)
        return Uyari{QStringLiteral("KULLANICI ŞİFRESİ GİRMEDİNİZ"), uyari, kritik, sifreKutusu};
    // The name's length is checked only after it is known to be non-empty, so "ABCD" is refused
    // here.
    if (ad.size() < 5)
        return Uyari{QStringLiteral("KULLANICI EN AZ 5 KARAKTER OLMALIDIR"), uyari, kritik, adKutusu};
    if (sifre.size() < 6 && !sifreKalir)
        return Uyari{QStringLiteral("KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR"), uyari, kritik,
                     sifreKutusu};
    const std::optional<int> kayitli = KullaniciVArmi(vb, ad, duzenlenen);
    // A failed read refuses the name, so a duplicate is never let through by a broken query.
    if (!kayitli)
        return Uyari{QStringLiteral("KULLANICI ADI DENETLENEMEDİ. KULLANICI KAYDEDİLMEDİ."), uyari, kritik,
                     adKutusu};
    // A duplicate is shown as information with an empty title rather than as a critical warning.
    if (*kayitli == 1)
        return Uyari{QStringLiteral("GİRİLEN KULLANICI ZATEN KAYITLI."), QString(),
                     platform::Icon::Information, adKutusu};
    // This is an exact text comparison. When the password is kept, both boxes are empty and pass.
    if (sifre != tekrar)
        return Uyari{QStringLiteral("ŞİFRELER UYUŞMUYOR"), uyari, kritik, {}};
    return std::nullopt;
}

bool KullaniciEkle(VeriBaglanti &vb, const QString &ad, const QString &sifre, const Haklar &haklar,
                   QString *neden, QString *uyari)
{
    if (!bagliMi(vb, neden))
        return false;
    bekleyenSatir(vb, ad, sifre, haklar);
    // hataVar is checked right after the save, and the default password is dropped only when it
    // succeeded.
    vb.VeriTablosunuKAYDET(Tablo);
    if (vb.hataVar()) {
        if (neden)
            *neden = vb.sonHata();
        return false;
    }
    if (!sifre.isEmpty() && teslimKullanicisi(ad))
        ilkSifreyiUnut(uyari);
    return true;
}

bool KullaniciDuzenle(VeriBaglanti &vb, qint64 otokod, const QString &ad, const QString &sifre,
                      const Haklar &haklar, QString *neden, QString *uyari)
{
    if (!bagliMi(vb, neden))
        return false;
    // The delivered user's password set anew, whether the user keeps the name or takes another.
    const bool teslim = !sifre.isEmpty() && (teslimKullanicisi(ad) || [&] {
        const std::optional<KullaniciKaydi> eski = KullaniciOku(vb, otokod);
        return eski && teslimKullanicisi(eski->kullaniciadi);
    }());
    bekleyenSatir(vb, ad, sifre, haklar);
    if (!satirGuncelle(vb, Tablo, QStringLiteral("otokod"), QString::number(otokod), neden))
        return false;
    if (teslim)
        ilkSifreyiUnut(uyari);
    return true;
}

bool KullaniciSil(VeriBaglanti &vb, qint64 otokod, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    // A delete that removes no row fails with "Silinecek kayıt bulunamadı." in *neden.
    return satirYazildi(vb, vb.VERI_SIL(Tablo, QStringLiteral("otokod"), QString::number(otokod)),
                        QStringLiteral("Silinecek kayıt bulunamadı."), neden);
}

} // namespace kullanicilar
