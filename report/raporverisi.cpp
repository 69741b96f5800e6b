// The report data file's life: opened (made anew when missing or damaged), a printout's table
// dropped, made and filled in one write of its own, and that write committed when the printout
// ends and its rows are read back, or given up.

#include "report/raporcikti.h"

#include "common/settings.h"
#include "data/deyim.h"
#include "data/kurulum.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"
#include "platform/platform.h"
#include "report/raporcikti_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

using raporcikti::duzAd;
using raporcikti::ModulOkuyucusu;
using raporcikti::VeriDosyasi;

bool raporcikti::duzAd(const QString &ad)
{
    static const QRegularExpression kalip(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return kalip.match(ad).hasMatch();
}

namespace {

QString koseli(const QString &ad)
{
    return QLatin1Char('[') + ad + QLatin1Char(']');
}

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
    yazmayiGeriAl();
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
    const QString dosya = programPath(VeriDosyasi);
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

void Fr_raport_module::yazmayiGeriAl()
{
    if (!m_baglanti)
        return;
    while (m_baglanti->islemde()) {
        // A write the connection cannot give up goes with the connection: closing it rolls the
        // write back, and the next printout opens the file anew.
        if (!m_baglanti->islemGeriAl()) {
            baglantiyiBirak();
            return;
        }
    }
}

void Fr_raport_module::geriAl()
{
    yazmayiGeriAl();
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
