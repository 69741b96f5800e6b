#include "report/raporcikti.h"

#include "common/settings.h"
#include "data/deyim.h"
#include "data/kurulum.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"
#include "platform/platform.h"
#include "report/cizim.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

namespace {

const QString VeriDosyasi = QStringLiteral("FRData.mdb");

// Table and column names come from the program's callers; anything else is refused rather
// than put into a statement.
bool duzAd(const QString &ad)
{
    static const QRegularExpression kalip(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return kalip.match(ad).hasMatch();
}

QString koseli(const QString &ad)
{
    return QLatin1Char('[') + ad + QLatin1Char(']');
}

// A preview file younger than this may belong to a previewer that is still starting.
constexpr qint64 YeniOnizlemeSaniyesi = 60;

} // namespace

// --- reading a report's rows -----------------------------------------------------------------------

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

namespace {

// The module's reader: the rows of its own data file through the connection that wrote them
// (inside the printout's write, switched to reading alone for the while), any other file through
// a connection of its own.
class ModulOkuyucusu : public rapor::VeriKaynagi
{
public:
    ModulOkuyucusu(VeriBaglanti *vb, const QString &dosya) : m_vb(vb), m_dosya(dosya) {}

    bool oku(const rapor::Baglanti &baglanti, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc,
             QString *hata) override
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
    bool yazamaz() const { return m_yazamaz; }

private:
    VeriBaglanti *m_vb;
    QString m_dosya;
    bool m_yazamaz = false;
};

} // namespace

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

// --- the report data file ----------------------------------------------------------------------------

namespace {

enum class DosyaDurumu { Saglam, Yok, Klasor, Bozuk, SaltOkunur, Acilamadi };

bool bozukKodu(int kod)
{
    return (kod & 0xff) == SQLITE_NOTADB || (kod & 0xff) == SQLITE_CORRUPT;
}

// What the data file at the path is, found by SQLite alone (nothing else ever opens it). Every
// page is read once: a file cut short or written over is damaged, one the program may not
// write is read-only.
DosyaDurumu veriDosyasiniYokla(const QString &yol, QString *neden)
{
    const QFileInfo bilgi(yol);
    if (bilgi.isSymLink() && !bilgi.exists())
        return DosyaDurumu::Bozuk; // a link that leads nowhere
    if (!bilgi.exists())
        return DosyaDurumu::Yok;
    if (bilgi.isDir())
        return DosyaDurumu::Klasor;
    if (bilgi.size() == 0)
        return DosyaDurumu::Bozuk;
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    DosyaDurumu durum = DosyaDurumu::Saglam;
    if (rc != SQLITE_OK) {
        const int kod = db ? sqlite3_extended_errcode(db) : rc;
        durum = bozukKodu(kod) ? DosyaDurumu::Bozuk : DosyaDurumu::Acilamadi;
        *neden = db ? vthata::metin(db) : vthata::metin(rc, QString());
    } else if (sqlite3_db_readonly(db, "main") == 1) {
        durum = DosyaDurumu::SaltOkunur;
    } else {
        sqlite3_busy_timeout(db, settings::databaseBusyTimeoutMs());
        Deyim denetim(db, QByteArrayLiteral("PRAGMA quick_check(1)"));
        if (denetim.sonraki()) {
            if (denetim.utf8Gorunumu(0) != QByteArrayView("ok"))
                durum = DosyaDurumu::Bozuk;
        } else if (!denetim.basarili()) {
            durum = bozukKodu(denetim.hataKodu()) ? DosyaDurumu::Bozuk : DosyaDurumu::Acilamadi;
            *neden = denetim.hata();
        } else {
            durum = DosyaDurumu::Bozuk; // the check gave no answer at all
        }
    }
    sqlite3_close_v2(db);
    return durum;
}

// The scratch file made anew as the set-up makes it: a damaged one and its logs go first.
bool veriDosyasiniYenidenYap(const QString &yol, QString *neden)
{
    for (const char *ek : {"", "-wal", "-shm", "-journal"}) {
        const QString dosya = yol + QLatin1String(ek);
        QFile f(dosya);
        if ((QFileInfo::exists(dosya) || QFileInfo(dosya).isSymLink()) && !f.remove()) {
            *neden = f.errorString();
            return false;
        }
    }
    return kurulum::raporVeriDosyasiOlustur(QFileInfo(yol).absolutePath(), neden);
}

QString yerel(const QString &yol)
{
    return QDir::toNativeSeparators(yol);
}

} // namespace

// --- the module ----------------------------------------------------------------------------------------

Fr_raport_module::Fr_raport_module() = default;
Fr_raport_module::~Fr_raport_module() = default;

Fr_raport_module &Fr_raport_module::program()
{
    static Fr_raport_module modul;
    return modul;
}

void Fr_raport_module::yeniCikti()
{
    m_hata.clear();
    m_veriHatasi.clear();
    m_tablolar.reset();
    // The write of a printout that never ended is given up: its rows are no one's.
    if (m_baglanti)
        while (m_baglanti->islemde())
            m_baglanti->islemGeriAl();
}

bool Fr_raport_module::hata(const QString &neden)
{
    if (m_hata.isEmpty())
        m_hata = neden;
    return false;
}

bool Fr_raport_module::veriKaybi(const QString &neden)
{
    if (m_veriHatasi.isEmpty())
        m_veriHatasi = neden;
    return hata(neden);
}

bool Fr_raport_module::bitisHatasi(const QString &neden)
{
    m_hata = neden;
    return false;
}

void Fr_raport_module::baglantiyiBirak()
{
    if (m_baglanti)
        m_baglanti->BaglantiyiKes();
    m_baglanti.reset();
    m_kimlik.reset();
}

bool Fr_raport_module::veriDosyasinaBaglan()
{
    // The data file has no password; it always lies in the program folder. Its connection stays
    // open from one printout to the next while it is that same file (not removed, not another
    // program folder's): opening and closing it, a checkpoint and disk waits for each printout,
    // cost a receipt more than writing its rows.
    const QString dosya = programPath(VeriDosyasi);
    std::optional<secilendosya::Kimlik> kimlik = secilendosya::kimlik(dosya);
    if (m_baglanti && m_baglanti->bagli() && kimlik && m_baglanti->Dosyaadi() == dosya && m_kimlik == kimlik)
        return true;
    baglantiyiBirak();
    // The file is scratch: missing or damaged, it is made anew; one the program may not write,
    // or a folder in its place, is left as it is and named.
    QString neden;
    switch (veriDosyasiniYokla(dosya, &neden)) {
    case DosyaDurumu::Saglam:
        break;
    case DosyaDurumu::Yok:
    case DosyaDurumu::Bozuk:
        if (!veriDosyasiniYenidenYap(dosya, &neden))
            return veriKaybi(
                QStringLiteral("RAPOR VERİ DOSYASI OLUŞTURULAMADI: %1\n%2").arg(yerel(dosya), neden));
        kimlik = secilendosya::kimlik(dosya);
        break;
    case DosyaDurumu::Klasor:
        return veriKaybi(
            QStringLiteral("RAPOR VERİ DOSYASININ YERİNDE BİR KLASÖR VAR: %1\nKLASÖRÜ TAŞIYIN YA DA "
                           "ADINI DEĞİŞTİRİN; PROGRAM DOSYAYI YENİDEN OLUŞTURUR.")
                .arg(yerel(dosya)));
    case DosyaDurumu::SaltOkunur:
        return veriKaybi(
            QStringLiteral("RAPOR VERİ DOSYASI SALT OKUNUR: %1\nDOSYANIN YAZMA İZNİNİ DENETLEYİN YA "
                           "DA DOSYAYI SİLİN; PROGRAM DOSYAYI YENİDEN OLUŞTURUR.")
                .arg(yerel(dosya)));
    case DosyaDurumu::Acilamadi:
        return veriKaybi(QStringLiteral("RAPOR VERİ DOSYASI AÇILAMADI: %1\n%2").arg(yerel(dosya), neden));
    }
    m_baglanti = std::make_unique<VeriBaglanti>();
    m_baglanti->setHataMesajiGoster(false);
    m_baglanti->setDosyaadi(dosya);
    m_baglanti->setSifre(QString());
    m_kimlik = kimlik;
    if (m_baglanti->VeriTabaninaBaglan() != 0) {
        neden = m_baglanti->sonHata();
        baglantiyiBirak();
        return veriKaybi(QStringLiteral("RAPOR VERİ DOSYASI AÇILAMADI: %1\n%2").arg(yerel(dosya), neden));
    }
    // The file is scratch, filled anew for every report: a commit need not reach the disk before
    // the printout goes on (the log keeps the file whole all the same). Where it cannot be set,
    // commits only wait for the disk as before.
    (void)m_baglanti->SQL_KOMUT_ISLE(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Its log is kept (emptied) when the connection closes, so the next one does not make the
    // file anew and flush the folder for it.
    int logKalir = 1;
    sqlite3_file_control(m_baglanti->handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &logKalir);
    return true;
}

bool Fr_raport_module::tabloyuKur(const QString &tabloAdi, const QStringList &tanimlar, int *kod)
{
    // The table is dropped, made and filled in one write of this connection, committed when the
    // printout ends: another till's printout never drops it under this one's rows, and thousands
    // of rows go in well under a second.
    *kod = 0;
    QString neden;
    bool ok = m_baglanti->islemBaslat();
    if (!ok)
        neden = QStringLiteral("RAPOR VERİ DOSYASINA YAZILAMADI: ") + m_baglanti->sonHata();
    if (ok && !m_baglanti->TABLO_SIL(tabloAdi)) {
        ok = false;
        neden = QStringLiteral("RAPOR TABLOSU SİLİNEMEDİ: ") + m_baglanti->sonHata();
    }
    if (ok &&
        !m_baglanti->SQL_KOMUT_ISLE(QStringLiteral("CREATE TABLE %1 (%2)")
                                        .arg(koseli(tabloAdi.toUpper()), tanimlar.join(QLatin1Char(','))))) {
        ok = false;
        neden = QStringLiteral("RAPOR TABLOSU OLUŞTURULAMADI: ") + m_baglanti->sonHata();
    }
    if (ok)
        return true;
    *kod = sqlite3_extended_errcode(m_baglanti->handle());
    while (m_baglanti->islemde())
        m_baglanti->islemGeriAl();
    return veriKaybi(neden);
}

bool Fr_raport_module::RaporTablosuHazirla(const QString &tabloAdi, const QString &alanlar)
{
    yeniCikti();
    m_tablolar = QStringList();
    QString tanim = alanlar.toUpper() + QStringLiteral("#/");
    tanim.replace(QStringLiteral("#/#/"), QStringLiteral("#/"));
    m_tablolar->append(tabloAdi);
    QStringList sutunlar = tanim.split(QStringLiteral("#/"));
    sutunlar.removeLast();
    if (!duzAd(tabloAdi))
        return veriKaybi(QStringLiteral("GEÇERSİZ TABLO ADI: ") + tabloAdi);
    QStringList tanimlar;
    for (const QString &s : std::as_const(sutunlar)) {
        if (!duzAd(s))
            return veriKaybi(QStringLiteral("GEÇERSİZ ALAN ADI: ") + s);
        // Text columns: a value is kept exactly as written ("00012" stays "00012").
        tanimlar << koseli(s) + QStringLiteral(" TEXT");
    }
    if (!veriDosyasinaBaglan())
        return false;
    int kod = 0;
    if (tabloyuKur(tabloAdi, tanimlar, &kod))
        return true;
    if (!bozukKodu(kod))
        return false;
    // Damaged while it was open (cut short by another program): made anew, and tried once more.
    const QString dosya = m_baglanti->Dosyaadi();
    baglantiyiBirak();
    m_hata.clear();
    m_veriHatasi.clear();
    QString neden;
    if (!veriDosyasiniYenidenYap(dosya, &neden))
        return veriKaybi(
            QStringLiteral("RAPOR VERİ DOSYASI OLUŞTURULAMADI: %1\n%2").arg(yerel(dosya), neden));
    return veriDosyasinaBaglan() && tabloyuKur(tabloAdi, tanimlar, &kod);
}

void Fr_raport_module::RaporAlaniEkle(const QString &alanAdi, const QString &deger, bool ilkAlan)
{
    if (ilkAlan) {
        m_bekleyenAlanlar.clear();
        m_bekleyenDegerler.clear();
    }
    m_bekleyenAlanlar << alanAdi;
    m_bekleyenDegerler << deger;
}

bool Fr_raport_module::RaporSatiriYaz(const QString &tabloAdi)
{
    // A row that cannot be written is a row the printout would lose: the printout ends without
    // printing (see sonlandir).
    if (!m_tablolar || !m_baglanti || !m_baglanti->bagli() || !m_baglanti->islemde())
        return veriKaybi(QStringLiteral("RAPOR VERİ DOSYASI AÇIK DEĞİL."));
    if (!duzAd(tabloAdi))
        return veriKaybi(QStringLiteral("GEÇERSİZ TABLO ADI: ") + tabloAdi);
    if (m_bekleyenAlanlar.isEmpty())
        return veriKaybi(QStringLiteral("YAZILACAK ALAN YOK."));
    QStringList alanlar;
    QVariantList degerler;
    QStringList soruIsaretleri;
    for (int i = 0; i < m_bekleyenAlanlar.size(); ++i) {
        const QString alan = m_bekleyenAlanlar.at(i);
        if (!duzAd(alan))
            return veriKaybi(QStringLiteral("GEÇERSİZ ALAN ADI: ") + alan);
        // A field given twice means a row was started without the first-field flag.
        for (const QString &onceki : std::as_const(alanlar))
            if (onceki.compare(koseli(alan), Qt::CaseInsensitive) == 0)
                return veriKaybi(QStringLiteral("ALAN İKİ KEZ VERİLDİ: ") + alan);
        alanlar << koseli(alan);
        degerler << m_bekleyenDegerler.at(i);
        soruIsaretleri << QStringLiteral("?");
    }
    if (!m_baglanti->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO %1(%2) VALUES (%3)")
                                        .arg(koseli(tabloAdi.toUpper()), alanlar.join(QLatin1Char(',')),
                                             soruIsaretleri.join(QLatin1Char(','))),
                                    degerler))
        return veriKaybi(QStringLiteral("RAPOR SATIRI YAZILAMADI: ") + m_baglanti->sonHata());
    return true;
}

bool Fr_raport_module::RaporSablonuYukle(const QString &sablonYolu, const QString &)
{
    if (!m_tablolar)
        yeniCikti(); // a printout without rows begins here
    m_rapor.reset();
    QString yol = sablonYolu;
    yol.replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto yeni = std::make_unique<rapor::Rapor>();
    QString neden;
    if (!yeni->yukle(yol, &neden))
        return hata(neden);
    m_rapor = std::move(yeni);
    // A report saved earlier and loaded as a template is made anew, at its own moment.
    m_rapor->an = QDateTime();
    if (!m_tablolar)
        return true; // a printout without rows keeps the template's own data untouched
    if (!m_rapor->veriSayfasiVar())
        m_rapor->veriSayfasi = QStringLiteral("Data");
    rapor::Baglanti *baglanti = m_rapor->baglantiBul(QStringLiteral("Baglanti"));
    if (!baglanti) {
        m_rapor->baglantilar << rapor::Baglanti{};
        baglanti = &m_rapor->baglantilar.last();
    }
    baglanti->dosya = programPath(VeriDosyasi);
    for (const QString &tablo : std::as_const(*m_tablolar)) {
        if (m_rapor->sorguBul(tablo))
            continue; // a query the template holds is kept as designed
        rapor::Sorgu sorgu;
        sorgu.ad = tablo;
        sorgu.baglanti = QStringLiteral("Baglanti");
        sorgu.sql = QStringLiteral("Select * from ") + tablo.toUpper();
        m_rapor->sorgular << sorgu;
    }
    return true;
}

bool Fr_raport_module::yukle(const RaporIcerigi &icerik)
{
    const QString tablo = QStringLiteral("tablo_glr");
    RaporTablosuHazirla(tablo, icerik.alanlar);
    RaporSatirlariYaz(tablo, icerik.satirlar);
    RaporSablonuYukle(programPath(icerik.sablon), QStringLiteral("Page1"));
    RaporBandinaBagla(QStringLiteral("MasterData1"), tablo);
    MemolaraAlanBagla(tablo, icerik.alanBaglari);
    for (const auto &[memo, metin] : icerik.metinler)
        MemoyaYaz(memo, metin);
    if (icerik.an.isValid())
        RaporAniYaz(icerik.an);
    return m_veriHatasi.isEmpty() && m_rapor;
}

namespace {

rapor::Nesne *nesne(rapor::Rapor *r, const QString &ad, rapor::NesneTuru tur)
{
    if (!r)
        return nullptr;
    rapor::Nesne *n = r->nesneBul(ad);
    return n && n->tur == tur ? n : nullptr;
}

QString bulunamadi(const QString &ad)
{
    return QStringLiteral("RAPOR NESNESİ BULUNAMADI: ") + ad;
}

} // namespace

bool Fr_raport_module::RaporBandinaBagla(const QString &bandAdi, const QString &tabloAdi)
{
    rapor::Band *band = m_rapor ? m_rapor->bandBul(bandAdi) : nullptr;
    if (!band)
        return hata(bulunamadi(bandAdi));
    const rapor::Sorgu *sorgu = m_rapor->sorguBul(tabloAdi.toUpper());
    band->veriKumesi = sorgu ? sorgu->ad.toUpper() : QString();
    if (!sorgu)
        return hata(bulunamadi(tabloAdi));
    return true;
}

bool Fr_raport_module::RaporSatirlariYaz(const QString &tabloAdi, const QList<QStringList> &satirlar)
{
    bool hepsi = true;
    for (const QStringList &satir : satirlar) {
        for (int i = 0; i < satir.size(); ++i)
            RaporAlaniEkle(QStringLiteral("S") + QString::number(i + 1), satir.at(i), i == 0);
        hepsi = RaporSatiriYaz(tabloAdi) && hepsi;
    }
    return hepsi;
}

bool Fr_raport_module::MemolaraAlanBagla(const QString &tabloAdi,
                                         const QList<QPair<QString, QString>> &baglar)
{
    bool hepsi = true;
    for (const auto &[memo, alan] : baglar)
        hepsi = MemoyaAlanBagla(memo, tabloAdi, alan) && hepsi;
    return hepsi;
}

bool Fr_raport_module::MemoyaAlanBagla(const QString &memoAdi, const QString &tabloAdi,
                                       const QString &alanAdi)
{
    rapor::Nesne *memo = nesne(m_rapor.get(), memoAdi, rapor::NesneTuru::Memo);
    if (!memo)
        return hata(bulunamadi(memoAdi));
    memo->metin = rapor::memoAlanMetni(tabloAdi.toUpper(), alanAdi.toUpper());
    memo->duz = false;
    return true;
}

bool Fr_raport_module::MemoyaYaz(const QString &memoAdi, const QString &metin)
{
    rapor::Nesne *memo = nesne(m_rapor.get(), memoAdi, rapor::NesneTuru::Memo);
    if (!memo)
        return hata(bulunamadi(memoAdi));
    memo->metin = metin;
    memo->duz = true;     // a total, a name or an address is never read as a field
    memo->sistem.clear(); // and it stands alone: no print date or page number after it
    return true;
}

bool Fr_raport_module::BarkodaAlanBagla(const QString &tabloAdi, const QString &barkodAdi,
                                        const QString &alanAdi, const QString &tur)
{
    rapor::Nesne *barkod = nesne(m_rapor.get(), barkodAdi, rapor::NesneTuru::Barkod);
    if (!barkod)
        return hata(bulunamadi(barkodAdi));
    barkod->barkodTuru = tur;
    barkod->metin = rapor::barkodAlanMetni(tabloAdi, alanAdi);
    return true;
}

bool Fr_raport_module::ResmeBagla(const QString &resimAdi, const QImage &resim)
{
    rapor::Nesne *n = nesne(m_rapor.get(), resimAdi, rapor::NesneTuru::Resim);
    if (!n)
        return hata(bulunamadi(resimAdi));
    n->resim = resim;
    return true;
}

bool Fr_raport_module::RaporAniYaz(const QDateTime &an)
{
    if (!m_rapor)
        return hata(QStringLiteral("RAPOR ŞABLONU YÜKLENMEDİ."));
    m_rapor->an = an;
    return true;
}

bool Fr_raport_module::RaporTablosuVarmi(const QString &tabloAdi)
{
    if (!veriDosyasinaBaglan())
        return false;
    return m_baglanti->TABLO_VARMI(tabloAdi);
}

bool Fr_raport_module::RaporTablosuSil(const QString &tabloAdi)
{
    return veriDosyasinaBaglan() && tabloyuSil(tabloAdi);
}

bool Fr_raport_module::tabloyuSil(const QString &tabloAdi)
{
    if (!m_baglanti->TABLO_VARMI(tabloAdi)) {
        if (m_baglanti->hataVar())
            return hata(QStringLiteral("RAPOR TABLOSU ARANAMADI: ") + m_baglanti->sonHata());
        return true;
    }
    if (!m_baglanti->TABLO_SIL(tabloAdi))
        return hata(QStringLiteral("RAPOR TABLOSU SİLİNEMEDİ: ") + m_baglanti->sonHata());
    return true;
}

void Fr_raport_module::geriAl()
{
    if (m_baglanti)
        while (m_baglanti->islemde())
            m_baglanti->islemGeriAl();
    m_tablolar.reset();
}

std::optional<rapor::HazirRapor> Fr_raport_module::sonlandir()
{
    // A printout whose rows were lost prints nothing: a receipt without its lines, a list
    // without its products, blank labels are worse than none.
    if (!m_veriHatasi.isEmpty()) {
        geriAl();
        bitisHatasi(m_veriHatasi);
        return std::nullopt;
    }
    if (!m_rapor) {
        geriAl();
        bitisHatasi(m_hata.isEmpty() ? QStringLiteral("RAPOR ŞABLONU YÜKLENMEDİ.") : m_hata);
        return std::nullopt;
    }
    // The rows travel with the report: a later printout refilling the table cannot change it.
    // They are read inside the printout's own write, then committed.
    const bool kendiDosyasi = m_tablolar && m_baglanti && m_baglanti->islemde();
    ModulOkuyucusu okuyucu(kendiDosyasi ? m_baglanti.get() : nullptr, programPath(VeriDosyasi));
    QStringList hatalar;
    const rapor::VeriKumeleri veriler = rapor::verileriTopla(*m_rapor, &okuyucu, &hatalar);
    if (!hatalar.isEmpty()) {
        geriAl();
        if (okuyucu.yazamaz())
            baglantiyiBirak();
        veriKaybi(hatalar.join(QLatin1Char('\n')));
        bitisHatasi(m_veriHatasi);
        return std::nullopt;
    }
    if (kendiDosyasi) {
        while (m_baglanti->islemde()) {
            if (!m_baglanti->islemOnayla()) {
                const QString neden = m_baglanti->sonHata();
                geriAl();
                veriKaybi(QStringLiteral("RAPOR VERİ DOSYASINA YAZILAMADI: ") + neden);
                bitisHatasi(m_veriHatasi);
                return std::nullopt;
            }
        }
    }
    m_tablolar.reset();
    for (rapor::Sorgu &s : m_rapor->sorgular) {
        const auto it = veriler.constFind(s.ad.toUpper());
        if (it != veriler.constEnd())
            s.kayitlar = it.value();
    }
    // The report keeps the moment it was made: opened again later it still shows that one.
    if (!m_rapor->an.isValid())
        m_rapor->an = platform::now();
    return rapor::diz(*m_rapor, veriler, {m_rapor->an});
}

QString Fr_raport_module::raporKlasoru(QString *hata)
{
    QString kullanici = qEnvironmentVariable("USER");
    if (kullanici.isEmpty() || !duzAd(kullanici.replace(QLatin1Char('-'), QLatin1Char('_'))))
        kullanici = QString::number(getuid());
    const QString klasor = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("velostra-") + kullanici);
    QFileInfo bilgi(klasor);
    if (!bilgi.exists() && !QDir().mkpath(klasor)) {
        if (hata)
            *hata = QStringLiteral("GEÇİCİ KLASÖR OLUŞTURULAMADI: ") + klasor;
        return {};
    }
    bilgi.refresh();
    // Someone else's folder, or a link planted under our name, is never written into.
    if (bilgi.isSymLink() || !bilgi.isDir() || bilgi.ownerId() != getuid()) {
        if (hata)
            *hata = QStringLiteral("GEÇİCİ KLASÖR KULLANILAMIYOR: ") + klasor;
        return {};
    }
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return klasor;
}

namespace {

// A plain file named as the module names its previews.
bool onizlemeAdiTasir(const QFileInfo &dosya)
{
    static const QRegularExpression ad(QStringLiteral("^rapor-[A-Za-z0-9]{6}\\.fr3$"));
    return ad.match(dosya.fileName()).hasMatch() && !dosya.isSymLink() && dosya.isFile();
}

} // namespace

bool Fr_raport_module::onizlemeDosyasiMi(const QString &yol)
{
    const QFileInfo dosya(yol);
    if (!onizlemeAdiTasir(dosya))
        return false;
    const QString klasor = raporKlasoru();
    return !klasor.isEmpty() &&
           QFileInfo(dosya.absolutePath()).canonicalFilePath() == QFileInfo(klasor).canonicalFilePath();
}

void Fr_raport_module::eskiOnizlemeleriSil()
{
    const QString klasor = raporKlasoru();
    if (klasor.isEmpty())
        return;
    const QDateTime sinir = QDateTime::currentDateTime().addSecs(-YeniOnizlemeSaniyesi);
    const QFileInfoList dosyalar =
        QDir(klasor).entryInfoList({QStringLiteral("rapor-*.fr3")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &f : dosyalar) {
        if (f.lastModified() >= sinir || !onizlemeAdiTasir(f))
            continue;
        const DosyaKilidi kilit(f.absoluteFilePath());
        if (kilit.held())
            QFile::remove(f.absoluteFilePath());
    }
}

OnizlemeDosyasi::OnizlemeDosyasi(const QString &yol)
{
    if (!Fr_raport_module::onizlemeDosyasiMi(yol))
        return;
    // Shared: two previewers on one file (a user's second start) both hold it.
    m_kilit = std::make_unique<DosyaKilidi>(yol, true);
    if (m_kilit->held())
        m_yol = yol;
}

OnizlemeDosyasi::~OnizlemeDosyasi()
{
    if (m_yol.isEmpty())
        return;
    m_kilit.reset();
    // The last previewer on the file takes it away.
    const DosyaKilidi tek(m_yol);
    if (tek.held())
        QFile::remove(m_yol);
}

bool Fr_raport_module::raporDosyasiniKaydet(bool onizleme)
{
    QString neden;
    const QString klasor = raporKlasoru(&neden);
    if (klasor.isEmpty())
        return bitisHatasi(neden);
    const QByteArray xml = m_rapor->xml();
    if (!onizleme) {
        // A direct print replaces the one file of the last print.
        // Written beside it and renamed over it, so a reader finds the last file whole; not
        // flushed to the disk before the receipt prints: it is a copy that the next print replaces.
        // Like the previews' files, readable by the user alone: it holds the shop's figures.
        const QString yol = QDir(klasor).filePath(QStringLiteral("yazdirilan.fr3"));
        QTemporaryFile dosya(yol + QStringLiteral(".XXXXXX"));
        if (!dosya.open() || dosya.write(xml) != xml.size() || !dosya.flush() ||
            ::rename(QFile::encodeName(dosya.fileName()).constData(), QFile::encodeName(yol).constData()) !=
                0)
            return bitisHatasi(QStringLiteral("RAPOR DOSYASI YAZILAMADI."));
        dosya.setAutoRemove(false);
        m_sonRaporDosyasi = yol;
        return true;
    }
    // Each preview gets a file of its own: an open previewer's file is never overwritten.
    eskiOnizlemeleriSil();
    QTemporaryFile dosya(QDir(klasor).filePath(QStringLiteral("rapor-XXXXXX.fr3")));
    dosya.setAutoRemove(false);
    if (!dosya.open() || dosya.write(xml) != xml.size() || !dosya.flush()) {
        dosya.remove();
        return bitisHatasi(QStringLiteral("RAPOR DOSYASI YAZILAMADI."));
    }
    m_sonRaporDosyasi = QFileInfo(dosya.fileName()).absoluteFilePath();
    return true;
}

bool Fr_raport_module::RaporuOnizle(QWidget *parent, bool kutu)
{
    const std::optional<rapor::HazirRapor> hazir = sonlandir();
    const bool kaydedildi = hazir && raporDosyasiniKaydet(true);
    m_rapor.reset();
    const bool basladi =
        kaydedildi && (platform::current().startDetached(programPath(QStringLiteral("raporla")),
                                                         {m_sonRaporDosyasi}, programFolder()) ||
                       bitisHatasi(QStringLiteral("RAPOR ÖNİZLEME PROGRAMI BAŞLATILAMADI.")));
    if (!basladi && kutu)
        platform::box(parent, QStringLiteral("RAPOR HAZIRLANAMADI.\n") + m_hata, QStringLiteral("UYARI"),
                      platform::Icon::Warning);
    return basladi;
}

bool Fr_raport_module::RaporuYazdir(QWidget *parent, bool kutu)
{
    bool yaziciYok = false;
    const bool yazildi = yazdir(&yaziciYok);
    if (!yazildi && kutu)
        platform::box(parent,
                      yaziciYok ? m_hata + QStringLiteral(" FİŞ YAZDIRILAMADI.")
                                : QStringLiteral("FİŞ YAZDIRILAMADI.\n") + m_hata,
                      QStringLiteral("UYARI"), platform::Icon::Warning);
    return yazildi;
}

bool Fr_raport_module::yazdir(bool *yaziciYok)
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    // The wired report is kept as a file here too; a receipt is printed even when it cannot be.
    if (hazir)
        raporDosyasiniKaydet(false);
    m_rapor.reset();
    if (!hazir)
        return false;
    if (hazir->sayfalar.isEmpty())
        return bitisHatasi(QStringLiteral("YAZDIRILACAK SAYFA YOK."));
    // A receipt printer that is set but not there is never swapped for another (an office
    // printer, say): the receipt is refused and the box names the printer.
    const QString yaziciAdi = settings::receiptPrinter();
    std::unique_ptr<QPrinter> yazici = platform::current().printer(yaziciAdi);
    *yaziciYok = !yazici;
    if (!yazici)
        return bitisHatasi(yaziciAdi.isEmpty()
                               ? QStringLiteral("YAZICI BULUNAMADI.")
                               : QStringLiteral("\"%1\" ADLI YAZICI BULUNAMADI.").arg(yaziciAdi));
    yazici->setDocName(hazir->baslikMetni().isEmpty() ? QStringLiteral("Velostra") : hazir->baslikMetni());
    if (!rapor::yaziciyaGonder(*yazici, *hazir))
        return bitisHatasi(QStringLiteral("YAZDIRILAMADI."));
    return true;
}

bool Fr_raport_module::RaporuPdfYap(const QString &yol)
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    m_rapor.reset();
    if (!hazir)
        return false;
    if (!rapor::pdfYaz(*hazir, yol))
        return bitisHatasi(QStringLiteral("PDF YAZILAMADI: ") + yol);
    return true;
}

std::optional<rapor::HazirRapor> Fr_raport_module::RaporuHazirla()
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    m_rapor.reset();
    return hazir;
}
