/*
 * The customer records of MUSTERILER and their groups in CARI_GRUPLAR: add, edit, read and delete,
 * the search that gives the list its keys, the next numeric code, a balance's state and texts, and
 * the list's column widths kept in STUNLAR. The list takes its ordered keys from CariAnahtarlari
 * and then reads a page of rows with CarileriOku, which returns them in the order of the keys it
 * is given. A delete is checked twice: SilmeEngeli answers the window, and MusteriSil asks it
 * again inside a transaction before it removes the customer's row alone. Balances come from
 * hesap's Bakiye, and durum turns one into the list's state.
 */
#include "customers/musteri.h"

#include "customers/hesap.h"

#include "common/turkish.h"
#include "data/deyim.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"

#include <algorithm>

namespace musteriler {

namespace {

const QString Tablo = QStringLiteral("MUSTERILER");

// The searchable columns, in the order of the list.
const QStringList &aramaSutunlari()
{
    // The columns a search matches. CariAnahtarlari adds one LIKE condition for each and joins
    // them with OR.
    static const QStringList sutunlar{
        QStringLiteral("cari_kodu"), QStringLiteral("grup_kodu"), QStringLiteral("adisoyadi"),
        QStringLiteral("ev_tel"),    QStringLiteral("is_tel"),    QStringLiteral("cep_tel"),
        QStringLiteral("eposta"),    QStringLiteral("sirket"),    QStringLiteral("vdaire"),
        QStringLiteral("vno"),       QStringLiteral("adres")};
    return sutunlar;
}

const std::array<QString, SutunSayisi> &genislikSutunlari()
{
    // Position s names the STUNLAR column that holds the width of the list's column s.
    // SutunGenislikleriOku and SutunGenislikleriniKaydet both walk the columns in this order.
    static const std::array<QString, SutunSayisi> sutunlar{
        QStringLiteral("musterikodu"), QStringLiteral("grupkodu"), QStringLiteral("adisoyadi"),
        QStringLiteral("evtel"),       QStringLiteral("istel"),    QStringLiteral("ceptel"),
        QStringLiteral("eposta"),      QStringLiteral("sirket"),   QStringLiteral("vd"),
        QStringLiteral("vn"),          QStringLiteral("adres"),    QStringLiteral("sonbakiye")};
    return sutunlar;
}

// Reads the current row of the open result set, and the caller steps to the next row. A key text
// that is no number gives otokod_cari 0.
Musteri satirdanMusteri(VeriBaglanti &vb)
{
    Musteri m;
    m.otokod_cari = vb.VeriOku(QStringLiteral("otokod_cari")).toLongLong();
    m.cari_kodu = vb.VeriOku(QStringLiteral("cari_kodu"));
    m.grup_kodu = vb.VeriOku(QStringLiteral("grup_kodu"));
    m.adisoyadi = vb.VeriOku(QStringLiteral("adisoyadi"));
    m.ev_tel = vb.VeriOku(QStringLiteral("ev_tel"));
    m.is_tel = vb.VeriOku(QStringLiteral("is_tel"));
    m.cep_tel = vb.VeriOku(QStringLiteral("cep_tel"));
    m.eposta = vb.VeriOku(QStringLiteral("eposta"));
    m.sirket = vb.VeriOku(QStringLiteral("sirket"));
    m.vdaire = vb.VeriOku(QStringLiteral("vdaire"));
    m.vno = vb.VeriOku(QStringLiteral("vno"));
    m.adres = vb.VeriOku(QStringLiteral("adres"));
    m.sonbakiye = vb.VeriOku(QStringLiteral("sonbakiye"));
    return m;
}

// The pending row of the eleven identity columns, in the order the add writes them.
void kimlikSatiri(VeriBaglanti &vb, const Musteri &girilen)
{
    // The stored form is written, so an add and an edit both keep the upper-cased texts of
    // saklanacakHali.
    const Musteri m = saklanacakHali(girilen);
    vb.VeriTablosunaEKLE(QStringLiteral("cari_kodu"), m.cari_kodu, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("grup_kodu"), m.grup_kodu);
    vb.VeriTablosunaEKLE(QStringLiteral("adisoyadi"), m.adisoyadi);
    vb.VeriTablosunaEKLE(QStringLiteral("ev_tel"), m.ev_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("is_tel"), m.is_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("cep_tel"), m.cep_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("eposta"), m.eposta);
    vb.VeriTablosunaEKLE(QStringLiteral("sirket"), m.sirket);
    vb.VeriTablosunaEKLE(QStringLiteral("vdaire"), m.vdaire);
    vb.VeriTablosunaEKLE(QStringLiteral("vno"), m.vno);
    vb.VeriTablosunaEKLE(QStringLiteral("adres"), m.adres);
}

// False, with the connection's reason in *neden.
bool basarisiz(VeriBaglanti &vb, QString *neden)
{
    if (neden)
        *neden = vb.sonHata().isEmpty() ? QStringLiteral("Veritabanı işlemi yapılamadı.") : vb.sonHata();
    return false;
}

// A whole number of digits only; nullopt for anything else or one too long to count with.
std::optional<qint64> tamSayi(const QString &metin)
{
    // The 18-digit cap keeps toLongLong inside qint64, because every 18-digit number is below
    // 9.22e18. For example "0042" gives 42, while "12a" and "" give nullopt.
    if (metin.isEmpty() || metin.size() > 18 || !std::all_of(metin.cbegin(), metin.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    return metin.toLongLong();
}

} // namespace

// The first empty box, checked in the order code, group, name, gives its warning. A text of blanks
// is not empty here.
Denetim KayitDenetimi(const QString &kod, const QString &grup, const QString &ad)
{
    const QString uyari = QStringLiteral("UYARI");
    const auto kritik = platform::Icon::Critical;
    if (kod.isEmpty())
        return Uyari{QStringLiteral("MÜŞTERİ KODU GİRİNİZ."), uyari, kritik, QStringLiteral("mkodu")};
    if (grup.isEmpty())
        return Uyari{QStringLiteral("GRUP KODUNU SEÇİNİZ."), uyari, kritik, QStringLiteral("grpkodu")};
    if (ad.isEmpty())
        return Uyari{QStringLiteral("ADI SOYADINI GİRİNİZ."), uyari, kritik, QStringLiteral("aditxt")};
    return std::nullopt;
}

std::optional<int> UrunKodVArmi(VeriBaglanti &vb, const QString &kod)
{
    // The index finds the candidates by the Turkish collation; the second test keeps only the
    // exact text.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT otokod_cari FROM MUSTERILER WHERE cari_kodu = ? AND "
                                             "cari_kodu = ? COLLATE BINARY"),
                              {kod, kod}) != 0)
        return std::nullopt;
    // Gives 1 when the exact code exists and 0 when it does not. The nullopt above means only that
    // the query failed, not that the code is free.
    const int var = vb.Kayit_Sayisi() > 0 ? 1 : 0;
    vb.KayitDizisiKAPAT();
    return var;
}

std::optional<QString> SiradakiKod(VeriBaglanti &vb)
{
    // The GLOB drops any code that holds a non-digit. tamSayi then drops codes too long to count.
    // For example, codes "7", "12" and "A5" give "13", and no numeric code at all gives "1".
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT cari_kodu FROM MUSTERILER WHERE cari_kodu <> '' AND "
                                             "cari_kodu NOT GLOB '*[^0-9]*'")) != 0)
        return std::nullopt;
    qint64 enBuyuk = 0;
    for (const QStringList &satir : vb.tumSatirlar()) {
        if (const auto sayi = tamSayi(satir.value(0)))
            enBuyuk = std::max(enBuyuk, *sayi);
    }
    vb.KayitDizisiKAPAT();
    return QString::number(enBuyuk + 1);
}

// Only code, name, company, tax office and address are upper-cased. Group, phones, e-mail and tax
// number stay as typed.
Musteri saklanacakHali(const Musteri &m)
{
    Musteri s = m;
    s.cari_kodu = TurkceBuyukHarf(m.cari_kodu);
    s.adisoyadi = TurkceBuyukHarf(m.adisoyadi);
    s.sirket = TurkceBuyukHarf(m.sirket);
    s.vdaire = TurkceBuyukHarf(m.vdaire);
    s.adres = TurkceBuyukHarf(m.adres);
    return s;
}

bool MusteriEkle(VeriBaglanti &vb, const Musteri &m, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    kimlikSatiri(vb, m);
    // A new customer starts with the balance text "0". The card later keeps it current through
    // SonbakiyeYaz.
    vb.VeriTablosunaEKLE(QStringLiteral("sonbakiye"), QStringLiteral("0"));
    vb.VeriTablosunuKAYDET(Tablo);
    return hataYok(vb, neden);
}

bool MusteriDuzenle(VeriBaglanti &vb, qint64 otokod, const Musteri &m, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    kimlikSatiri(vb, m);
    // The eleven identity columns staged by kimlikSatiri are written to the row with this key.
    // sonbakiye is left as it is.
    return satirGuncelle(vb, Tablo, QStringLiteral("otokod_cari"), QString::number(otokod), neden);
}

std::optional<Musteri> MusteriOku(VeriBaglanti &vb, qint64 otokod)
{
    // nullopt when there is no connection, no customer has the key, or the read fails.
    const QVector<Musteri> satirlar = CarileriOku(vb, {otokod});
    if (satirlar.isEmpty())
        return std::nullopt;
    return satirlar.first();
}

QList<Grup> GruplariOku(VeriBaglanti &vb)
{
    QList<Grup> gruplar;
    // An empty list both when there is no connection and when the query fails, so the caller
    // cannot tell these from having no groups.
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from CARI_GRUPLAR order by gruplar ASC ")) != 0)
        return gruplar;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku())
        gruplar.append(Grup{vb.VeriOku(QStringLiteral("otokod_grup")).toLongLong(),
                            vb.VeriOku(QStringLiteral("gruplar"))});
    vb.KayitDizisiKAPAT();
    return gruplar;
}

bool GrupEkle(VeriBaglanti &vb, const QString &ad, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    vb.VeriTablosunaEKLE(QStringLiteral("gruplar"), ad, 0, true);
    vb.VeriTablosunuKAYDET(QStringLiteral("CARI_GRUPLAR"));
    return hataYok(vb, neden);
}

bool GrupSil(VeriBaglanti &vb, qint64 otokod, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    return satirYazildi(
        vb,
        vb.VERI_SIL(QStringLiteral("CARI_GRUPLAR"), QStringLiteral("otokod_grup"), QString::number(otokod)),
        QStringLiteral("Silinecek grup bulunamadı."), neden);
}

QVector<qint64> CariAnahtarlari(VeriBaglanti &vb, const QString &arama)
{
    QVector<qint64> anahtarlar;
    if (!vb.bagli())
        return anahtarlar;
    // The search is upper-cased the Turkish way and matched as a substring of any searchable
    // column. An empty search lists every customer.
    const QString aranan = TurkceBuyukHarf(arama);
    QString sql = QStringLiteral("SELECT otokod_cari FROM MUSTERILER");
    QVariantList degerler;
    if (!aranan.isEmpty()) {
        QStringList kosullar;
        const QString desen = QLatin1Char('%') + aranan + QLatin1Char('%');
        for (const QString &sutun : aramaSutunlari()) {
            kosullar.append(sutun + QStringLiteral(" LIKE ?"));
            degerler.append(desen);
        }
        sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" OR "));
    }
    // The whole list comes in name order from the name's index. A search reads every row anyway:
    // the found ones are sorted afterwards ("+" keeps the index out), in the index's order
    // (equal names by key), which is cheaper than walking the index and reading each row by key.
    sql += aranan.isEmpty() ? QStringLiteral(" ORDER BY adisoyadi ASC")
                            : QStringLiteral(" ORDER BY +adisoyadi ASC, otokod_cari ASC");
    if (vb.KayitDizisiOLUSTUR(sql, degerler) != 0)
        return anahtarlar;
    anahtarlar.reserve(vb.Kayit_Sayisi());
    // hucre reads by row index, so this loop needs no SonrakiKayidiOku.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i)
        anahtarlar.append(vb.hucre(i, 0).toLongLong());
    vb.KayitDizisiKAPAT();
    return anahtarlar;
}

QVector<Musteri> CarileriOku(VeriBaglanti &vb, const QVector<qint64> &anahtarlar)
{
    QVector<Musteri> sonuc;
    if (!vb.bagli() || anahtarlar.isEmpty())
        return sonuc;
    QHash<qint64, Musteri> bulunan;
    SatirSonlariyla satirSonlari(vb);
    // SQLite takes at most 999 values in one statement.
    constexpr int Parca = 500;
    for (int bas = 0; bas < anahtarlar.size(); bas += Parca) {
        const int adet = std::min<int>(Parca, anahtarlar.size() - bas);
        QVariantList degerler;
        for (int i = 0; i < adet; ++i)
            degerler.append(anahtarlar[bas + i]);
        QStringList yerler(adet, QStringLiteral("?"));
        if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM MUSTERILER WHERE otokod_cari IN (") +
                                      yerler.join(QLatin1Char(',')) + QLatin1Char(')'),
                                  degerler) != 0)
            return sonuc;
        for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku()) {
            const Musteri m = satirdanMusteri(vb);
            bulunan.insert(m.otokod_cari, m);
        }
        vb.KayitDizisiKAPAT();
    }
    sonuc.reserve(anahtarlar.size());
    // The rows come back in the database's order. They are put back in the order of the keys, and
    // a key with no row is skipped, so the result can be shorter than the keys.
    for (qint64 anahtar : anahtarlar) {
        const auto at = bulunan.constFind(anahtar);
        if (at != bulunan.cend())
            sonuc.append(*at);
    }
    return sonuc;
}

Durum durum(const std::optional<Decimal> &tutar)
{
    // nullopt is Okunamaz, zero is Temiz, below zero (the customer is owed) is Alacakli, and above
    // zero is Borclu.
    if (!tutar)
        return Durum::Okunamaz;
    if (tutar->isZero())
        return Durum::Temiz;
    return tutar->isNegative() ? Durum::Alacakli : Durum::Borclu;
}

QString durumMetni(Durum d)
{
    switch (d) {
    case Durum::Borclu:
        return QStringLiteral("BORÇLU");
    case Durum::Alacakli:
        return QStringLiteral("ALACAKLI");
    case Durum::Temiz:
        return QStringLiteral("TEMİZ");
    case Durum::Okunamaz:
        break;
    }
    // Okunamaz has no state text: the list shows an empty cell, and bakiyeMetni shows "?" for the
    // amount.
    return {};
}

QString bakiyeMetni(const std::optional<Decimal> &bakiye)
{
    return bakiye ? bakiye->toMoneyText() : QStringLiteral("?");
}

QString tekSatir(const QString &metin)
{
    QString s = metin;
    // "\r\n" goes first, so that a Windows line break becomes one blank and not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString BakiyeVarMetni()
{
    // QChar(13) breaks the message box's text into its two lines.
    return QStringLiteral("MÜŞTERİNİN BAKİYESİ MEVCUT OLDUĞU İÇİN SİLME YAPILAMAZ.") + QChar(13) +
           QStringLiteral("LÜTFEN BAKİYESİNİ SIFIRLAYIN!");
}

namespace {

// The customer's first movement dated after today, and how many such there are; false when they
// could not be read.
bool ileriTarihliHareketler(VeriBaglanti &vb, qint64 otokod, std::optional<Hareket> *ilk, int *sayi,
                            QString *hata)
{
    // The outputs are cleared first, so a failed read leaves no movement from an earlier call.
    ilk->reset();
    *sayi = 0;
    // Ordered by day and then by key: the first row is the earliest later-dated movement, and of
    // one moment the one entered first. Every row is stepped through only to count them.
    Deyim d(vb, QStringLiteral("SELECT islemtipi, tutar, islemtarihi FROM MUSTERIDATA "
                               "WHERE cariotokod = ? AND tarihno > ? ORDER BY tarihno, otokod"));
    // tarihno greater than today's end means strictly after today. A movement dated today already
    // counts in Bakiye.
    if (!d.bagla({QString::number(otokod), tarihno::gunSonu(platform::now().date())})) {
        *hata = d.hata();
        return false;
    }
    while (d.sonraki()) {
        if (!*ilk) {
            Hareket h;
            h.islemtipi = d.metin(0);
            h.tutar = d.metin(1);
            h.islemtarihi = d.metin(2);
            *ilk = h;
        }
        ++*sayi;
    }
    if (!d.basarili()) {
        *hata = d.hata();
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> SilmeEngeli(VeriBaglanti &vb, qint64 otokod)
{
    // Today's balance, the one the list shows (undated movements count in it).
    const std::optional<Decimal> bugun = Bakiye(vb, otokod);
    // A balance that cannot be read blocks the delete with the same text as a nonzero one.
    if (!bugun || !bugun->isZero())
        return BakiyeVarMetni();
    // A movement dated later belongs to the customer from its day on, whatever the movements of
    // that day and after add up to: deleted now, it would be owed by no one on the days between.
    std::optional<Hareket> ilk;
    int sayi = 0;
    QString hata;
    if (!ileriTarihliHareketler(vb, otokod, &ilk, &sayi, &hata))
        return QStringLiteral("MÜŞTERİNİN İŞLEMLERİ OKUNAMADI; SİLME YAPILMADI.\n") + hata;
    if (!ilk)
        return std::nullopt;
    QString metin = QStringLiteral("MÜŞTERİNİN İLERİ TARİHLİ İŞLEMİ OLDUĞU İÇİN SİLME YAPILAMAZ:") +
                    QChar(13) + ilk->islemtarihi + QLatin1Char(' ') + ilk->islemtipi + QLatin1Char(' ') +
                    listeTutari(ilk->tutar);
    // For example, three later-dated movements give the first one's line and then "VE 2 İLERİ
    // TARİHLİ İŞLEM DAHA.".
    if (sayi > 1)
        metin += QChar(13) + QStringLiteral("VE %1 İLERİ TARİHLİ İŞLEM DAHA.").arg(sayi - 1);
    return metin;
}

int BakiyesiVarmi(VeriBaglanti &vb, qint64 otokod)
{
    // 1 for any obstacle, including a movement read that failed. 0 only when SilmeEngeli finds
    // none.
    return SilmeEngeli(vb, otokod) ? 1 : 0;
}

bool MusteriSil(VeriBaglanti &vb, qint64 otokod, QString *neden, bool *engellendi)
{
    // engellendi is set only when the check refuses. This lets the caller tell a refusal, which
    // carries the obstacle's text, from a database failure.
    if (engellendi)
        *engellendi = false;
    if (!bagliMi(vb, neden))
        return false;
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return basarisiz(vb, neden);
    // Read again under the write lock: a movement another till wrote after the window's check
    // stops the delete.
    if (const std::optional<QString> engel = SilmeEngeli(vb, otokod)) {
        if (neden)
            *neden = *engel;
        if (engellendi)
            *engellendi = true;
        return false;
    }
    // Only the customer's row goes: its movements and notes stay, so the trade and collection
    // reports of past days keep them, under the identity each row copied when it was entered.
    if (!satirYazildi(vb, vb.VERI_SIL(Tablo, QStringLiteral("otokod_cari"), QString::number(otokod)),
                      QStringLiteral("Silinecek müşteri bulunamadı."), neden))
        return false;
    // A failed commit reports the connection's error like any other failure.
    return islem.commit() || basarisiz(vb, neden);
}

std::array<std::optional<int>, SutunSayisi> SutunGenislikleriOku(VeriBaglanti &vb)
{
    std::array<std::optional<int>, SutunSayisi> genislikler{};
    if (!vb.bagli() || vb.KayitDizisiOLUSTUR(QStringLiteral("select * from STUNLAR")) != 0)
        return genislikler;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku()) {
        for (int s = 0; s < SutunSayisi; ++s) {
            // Stored widths are twips, and 15 twips make one pixel. For example 1500 gives 100 and
            // 1507 gives 100 after rounding.
            const auto twip = Decimal::parse(vb.VeriOku(genislikSutunlari()[s]));
            const std::optional<Decimal> piksel = twip / Decimal::fromInt(15);
            // A text that is no number, a zero or a negative width leaves the column nullopt. With
            // several STUNLAR rows, a later row's usable widths overwrite an earlier row's.
            if (piksel && *piksel > Decimal())
                genislikler[s] = int(piksel->rounded(0).truncated());
        }
    }
    vb.KayitDizisiKAPAT();
    return genislikler;
}

bool SutunGenislikleriniKaydet(VeriBaglanti &vb, const std::array<int, SutunSayisi> &genislikler,
                               QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    QStringList atamalar;
    QVariantList degerler;
    for (int s = 0; s < SutunSayisi; ++s) {
        atamalar.append(genislikSutunlari()[s] + QStringLiteral(" = ?"));
        // The inverse of the read: pixels × 15 as text. The width is widened to qint64 before
        // multiplying, so the product cannot overflow an int.
        degerler.append(QString::number(qint64(genislikler[s]) * 15));
    }
    // The UPDATE has no condition, so every row of STUNLAR takes the same widths.
    return vb.SQL_KOMUT_ISLE(QStringLiteral("UPDATE STUNLAR SET ") + atamalar.join(QStringLiteral(", ")),
                             degerler) ||
           basarisiz(vb, neden);
}

} // namespace musteriler
