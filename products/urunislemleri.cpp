#include "products/urunislemleri.h"

#include "common/settings.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"
#include "report/raporcikti.h"

#include <sqlcipher/sqlite3.h>

namespace urunkarti {
namespace {

constexpr int Parca = 400;
constexpr int IlerlemeAdimi = 2000;
const QString RaporTablosu = QStringLiteral("tablo_glr");

struct Deyim
{
    sqlite3_stmt *stmt = nullptr;
    ~Deyim() { sqlite3_finalize(stmt); }
    bool hazirla(sqlite3 *db, const char *sql)
    {
        return sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
    }
};

void metinBagla(sqlite3_stmt *st, int yer, const QString &metin)
{
    const QByteArray utf8 = metin.toUtf8();
    sqlite3_bind_text(st, yer, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString sutunMetni(sqlite3_stmt *st, int sutun)
{
    const void *veri = sqlite3_column_text16(st, sutun);
    if (!veri)
        return {};
    return QString::fromUtf16(static_cast<const char16_t *>(veri), sqlite3_column_bytes16(st, sutun) / 2);
}

struct Fiyat
{
    qint64 otokod;
    QString barkod;
    QString satfiyat;
};

// The stored sale prices of the keys, read a part at a time.
std::optional<QVector<Fiyat>> fiyatlariOku(VeriBaglanti &vb, const QVector<qint64> &anahtarlar)
{
    QVector<Fiyat> sonuc;
    sonuc.reserve(anahtarlar.size());
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += Parca) {
        const qsizetype adet = std::min<qsizetype>(Parca, anahtarlar.size() - bas);
        QByteArray sql = "SELECT otokod, barkod, satfiyat FROM URUNLER WHERE otokod IN (";
        for (qsizetype i = 0; i < adet; ++i)
            sql += i ? ",?" : "?";
        sql += ")";
        Deyim d;
        if (!d.hazirla(vb.handle(), sql.constData()))
            return std::nullopt;
        for (qsizetype i = 0; i < adet; ++i)
            sqlite3_bind_int64(d.stmt, int(i + 1), anahtarlar[bas + i]);
        int rc;
        while ((rc = sqlite3_step(d.stmt)) == SQLITE_ROW)
            sonuc.append({sqlite3_column_int64(d.stmt, 0), sutunMetni(d.stmt, 1), sutunMetni(d.stmt, 2)});
        if (rc != SQLITE_DONE)
            return std::nullopt;
    }
    return sonuc;
}

QString dbHatasi(VeriBaglanti &vb)
{
    return vthata::metin(vb.handle());
}

} // namespace

std::optional<Decimal> yeniFiyat(Decimal fiyat, FiyatDegisimi tur, Decimal x)
{
    const Decimal yuz = Decimal::fromInt(100);
    switch (tur) {
    case FiyatDegisimi::ZamOrani:
        return fiyat.scaled(yuz + x, yuz, 2);
    case FiyatDegisimi::IndirimOrani:
        return fiyat.scaled(yuz - x, yuz, 2);
    case FiyatDegisimi::ZamTutari:
        return (fiyat + x).rounded(2);
    case FiyatDegisimi::IndirimTutari:
        return (fiyat - x).rounded(2);
    }
    return std::nullopt;
}

std::optional<Decimal> degisimMiktari(const QString &kutu)
{
    if (kutu.isEmpty() || kutu == QLatin1String("0"))
        return std::nullopt;
    const std::optional<Decimal> x = Decimal::parse(kutu);
    if (!x || x->isNegative())
        return std::nullopt;
    return x;
}

QString gecersizMiktarMetni(FiyatDegisimi tur)
{
    switch (tur) {
    case FiyatDegisimi::ZamOrani:
        return QStringLiteral("GEÇERLİ BİR ZAM ORANI GİRİNİZ.");
    case FiyatDegisimi::IndirimOrani:
        return QStringLiteral("GEÇERLİ BİR İNDİRİM ORANI GİRİNİZ.");
    case FiyatDegisimi::ZamTutari:
        return QStringLiteral("GEÇERLİ BİR ZAM TUTARI GİRİNİZ.");
    case FiyatDegisimi::IndirimTutari:
        return QStringLiteral("GEÇERLİ BİR İNDİRİM TUTARI GİRİNİZ.");
    }
    return {};
}

FiyatSonucu topluFiyatDegistir(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, FiyatDegisimi tur,
                               Decimal x, const Ilerleme &ilerleme)
{
    FiyatSonucu sonuc;
    if (!vb.bagli()) {
        sonuc.hata = vthata::baglantiYok();
        return sonuc;
    }
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    const auto fiyatlar = fiyatlariOku(vb, anahtarlar);
    if (!fiyatlar) {
        sonuc.hata = dbHatasi(vb);
        return sonuc;
    }
    // Every new price first, so that a price that would fall below zero stops the change before
    // anything is written.
    QVector<QPair<qint64, QString>> yeniler;
    yeniler.reserve(fiyatlar->size());
    for (const Fiyat &f : *fiyatlar) {
        const std::optional<Decimal> eski = Decimal::parse(f.satfiyat);
        if (!eski) {
            sonuc.sayiOlmayan.append(f.barkod);
            continue;
        }
        const std::optional<Decimal> yeni = yeniFiyat(*eski, tur, x);
        if (!yeni) {
            sonuc.sayiOlmayan.append(f.barkod);
            continue;
        }
        if (yeni->isNegative()) {
            sonuc.eksiyeDusen = f.barkod;
            return sonuc;
        }
        yeniler.append({f.otokod, yeni->toFixedText(2)});
    }

    Deyim d;
    if (!d.hazirla(vb.handle(), "UPDATE URUNLER SET satfiyat=? WHERE otokod=?")) {
        sonuc.hata = dbHatasi(vb);
        return sonuc;
    }
    for (int i = 0; i < yeniler.size(); ++i) {
        metinBagla(d.stmt, 1, yeniler[i].second);
        sqlite3_bind_int64(d.stmt, 2, yeniler[i].first);
        if (sqlite3_step(d.stmt) != SQLITE_DONE) {
            sonuc.hata = dbHatasi(vb);
            return sonuc;
        }
        sqlite3_reset(d.stmt);
        if (ilerleme && (i + 1) % IlerlemeAdimi == 0)
            ilerleme(i + 1, int(yeniler.size()));
    }
    if (!islem.commit()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    if (ilerleme)
        ilerleme(int(yeniler.size()), int(yeniler.size()));
    sonuc.tamam = true;
    sonuc.degisen = int(yeniler.size());
    return sonuc;
}

bool urunleriSil(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, const Ilerleme &ilerleme)
{
    if (!vb.bagli())
        return vb.motorHatasiniKaydet();
    VeriIslemi islem(vb);
    Deyim d;
    if (!islem.basladi())
        return false;
    if (!d.hazirla(vb.handle(), "DELETE FROM URUNLER WHERE otokod=?"))
        return vb.motorHatasiniKaydet();
    for (int i = 0; i < anahtarlar.size(); ++i) {
        sqlite3_bind_int64(d.stmt, 1, anahtarlar[i]);
        if (sqlite3_step(d.stmt) != SQLITE_DONE)
            return vb.motorHatasiniKaydet();
        sqlite3_reset(d.stmt);
        if (ilerleme && (i + 1) % IlerlemeAdimi == 0)
            ilerleme(i + 1, int(anahtarlar.size()));
    }
    return islem.commit();
}

bool tumUrunleriSil(VeriBaglanti &vb)
{
    if (!vb.bagli())
        return vb.motorHatasiniKaydet();
    return vb.SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM URUNLER"));
}

bool stoklariSifirla(VeriBaglanti &vb)
{
    return vb.bagli() && vb.SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET stok='0'"));
}

std::optional<QVector<Grup>> grupListesi(VeriBaglanti &vb)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from URUN_GRUPKODU order by grupkodu ASC")) != 0)
        return std::nullopt;
    QVector<Grup> gruplar;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        gruplar.append(
            {vb.VeriOku(QStringLiteral("otokod")).toLongLong(), vb.VeriOku(QStringLiteral("grupkodu"))});
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return gruplar;
}

QString grupAdi(const QString &yazilan)
{
    return TurkceBuyukHarf(yazilan.trimmed());
}

QString grupEklemeHatasi(VeriBaglanti &vb, const QString &yazilan)
{
    const QString ad = grupAdi(yazilan);
    if (ad.isEmpty())
        return QStringLiteral("GRUP ADI YAZINIZ.");
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS sayi FROM URUN_GRUPKODU WHERE grupkodu=?"),
                              {ad}) != 0)
        return QStringLiteral("GRUPLAR OKUNAMADI.");
    const int sayi = vb.VeriOku(QStringLiteral("sayi")).toInt();
    vb.KayitDizisiKAPAT();
    return sayi > 0 ? QStringLiteral("BU GRUP ZATEN KAYITLI.") : QString();
}

bool grupEkle(VeriBaglanti &vb, const QString &yazilan)
{
    vb.VeriTablosunaEKLE(QStringLiteral("grupkodu"), grupAdi(yazilan), 0, true);
    vb.VeriTablosunuKAYDET(QStringLiteral("URUN_GRUPKODU"));
    return vb.bagli() && !vb.hataVar();
}

int gruptakiUrunSayisi(VeriBaglanti &vb, const QString &ad)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS sayi FROM URUNLER WHERE grupkodu=?"),
                              {ad}) != 0)
        return -1;
    const int sayi = vb.VeriOku(QStringLiteral("sayi")).toInt();
    vb.KayitDizisiKAPAT();
    return sayi;
}

bool grupSil(VeriBaglanti &vb, qint64 otokod)
{
    return vb.bagli() && vb.SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM URUN_GRUPKODU WHERE otokod=?"),
                                           {QVariant::fromValue<qlonglong>(otokod)});
}

bool etiketleriHazirla(Fr_raport_module &m, const QVector<EtiketSatiri> &satirlar, const QString &firmaAdi)
{
    bool tamam =
        m.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    for (const EtiketSatiri &s : satirlar) {
        m.RaporAlaniEkle(QStringLiteral("S1"), s.barkod, true);
        m.RaporAlaniEkle(QStringLiteral("S2"), s.ad, false);
        m.RaporAlaniEkle(QStringLiteral("S3"), s.fiyat, false);
        tamam = m.RaporSatiriYaz(RaporTablosu) && tamam;
    }
    tamam = m.RaporSablonuYukle(programPath(QStringLiteral("etiket.fr3")), QStringLiteral("Page1")) && tamam;
    tamam = m.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu) && tamam;
    tamam = m.MemoyaAlanBagla(QStringLiteral("Memo1"), RaporTablosu, QStringLiteral("s2")) && tamam;
    tamam = m.MemoyaAlanBagla(QStringLiteral("Memo2"), RaporTablosu, QStringLiteral("s3")) && tamam;
    tamam = m.BarkodaAlanBagla(RaporTablosu, QStringLiteral("BarCode1"), QStringLiteral("s1"),
                               QStringLiteral("OTOMATIK")) &&
            tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo3"), firmaAdi) && tamam;
    return tamam;
}

bool urunListesiniHazirla(Fr_raport_module &m, const QVector<QStringList> &satirlar,
                          const ListeToplamlari &toplam, const QString &firmaAdi)
{
    bool tamam =
        m.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/"));
    for (const QStringList &s : satirlar) {
        for (int i = 0; i < 8; ++i)
            m.RaporAlaniEkle(QStringLiteral("S%1").arg(i + 1), s.value(i), i == 0);
        tamam = m.RaporSatiriYaz(RaporTablosu) && tamam;
    }
    tamam = m.RaporSablonuYukle(programPath(QStringLiteral("urunler.fr3")), QStringLiteral("Page1")) && tamam;
    tamam = m.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu) && tamam;
    const char *memolar[] = {"Memo1", "Memo2", "Memo3", "Memo21", "Memo12", "Memo13", "Memo14", "Memo18"};
    for (int i = 0; i < 8; ++i)
        tamam = m.MemoyaAlanBagla(QString::fromLatin1(memolar[i]), RaporTablosu,
                                  QStringLiteral("S%1").arg(i + 1)) &&
                tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo40"), toplam.alis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo44"), toplam.satis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo19"), toplam.stokAlis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo23"), toplam.stokSatis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo47"), toplam.sayi) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo8"), firmaAdi) && tamam;
    return tamam;
}

bool rafEtiketiniHazirla(Fr_raport_module &m, const RafEtiketi &e, const QString &firmaAdi)
{
    bool tamam =
        m.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    const QStringList degerler{e.barkod, e.ad, e.satisFiyati, e.birimFiyati, dateText(e.tarih), e.uretimYeri};
    for (int i = 0; i < degerler.size(); ++i)
        m.RaporAlaniEkle(QStringLiteral("S%1").arg(i + 1), degerler[i], i == 0);
    tamam = m.RaporSatiriYaz(RaporTablosu) && tamam;
    tamam =
        m.RaporSablonuYukle(programPath(QStringLiteral("yerlietiket.fr3")), QStringLiteral("Page1")) && tamam;
    tamam = m.BarkodaAlanBagla(RaporTablosu, QStringLiteral("BarCode1"), QStringLiteral("s1"),
                               QStringLiteral("OTOMATIK")) &&
            tamam;
    const QList<QPair<QString, QString>> memolar{{QStringLiteral("Memo1"), QStringLiteral("s2")},
                                                 {QStringLiteral("Memo2"), QStringLiteral("s3")},
                                                 {QStringLiteral("Memo7"), QStringLiteral("s4")},
                                                 {QStringLiteral("Memo10"), QStringLiteral("s5")},
                                                 {QStringLiteral("Memo12"), QStringLiteral("s6")}};
    tamam = m.MemolaraAlanBagla(RaporTablosu, memolar) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("MemoFirma"), firmaAdi) && tamam;
    return tamam;
}

} // namespace urunkarti
