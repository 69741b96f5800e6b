#include "report/raporcikti.h"

#include "common/settings.h"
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

// Runs a report's query on an open connection to its data file: only a statement that changes
// nothing runs.
bool sorguyuOku(sqlite3 *db, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc, QString *hata)
{
    const QByteArray metin = sorgu.sql.trimmed().toUtf8();
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, metin.constData(), int(metin.size()), &st, nullptr) == SQLITE_OK && st &&
              sqlite3_stmt_readonly(st);
    rapor::VeriKumesi k;
    if (ok) {
        const int sutunSayisi = sqlite3_column_count(st);
        for (int i = 0; i < sutunSayisi; ++i)
            k.alanlar << QString::fromUtf8(sqlite3_column_name(st, i));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList satir;
            satir.reserve(sutunSayisi);
            for (int i = 0; i < sutunSayisi; ++i) {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
                satir << (t ? QString::fromUtf8(t, sqlite3_column_bytes(st, i)) : QString());
            }
            k.satirlar << satir;
        }
        ok = rc == SQLITE_DONE;
    }
    const QString neden = vthata::metin(db);
    sqlite3_finalize(st);
    if (!ok) {
        if (hata)
            *hata = QStringLiteral("RAPOR VERİLERİ OKUNAMADI: %1").arg(neden);
        return false;
    }
    *sonuc = k;
    return true;
}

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
    sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    const bool ok = sorguyuOku(db, sorgu, sonuc, hata);
    sqlite3_close_v2(db);
    return ok;
}

namespace {

// The module's reader: the rows of its own data file through the connection that wrote them,
// any other file through a connection of its own.
class ModulOkuyucusu : public rapor::VeriKaynagi
{
public:
    ModulOkuyucusu(sqlite3 *db, const QString &dosya) : m_db(db), m_dosya(dosya) {}

    bool oku(const rapor::Baglanti &baglanti, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc,
             QString *hata) override
    {
        if (!m_db || baglanti.dosya != m_dosya)
            return RaporVeriOkuyucu().oku(baglanti, sorgu, sonuc, hata);
        return secimSorgusu(sorgu, hata) && sorguyuOku(m_db, sorgu, sonuc, hata);
    }

private:
    sqlite3 *m_db;
    QString m_dosya;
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

// --- the module ----------------------------------------------------------------------------------------

Fr_raport_module::Fr_raport_module() = default;
Fr_raport_module::~Fr_raport_module() = default;

Fr_raport_module &Fr_raport_module::program()
{
    static Fr_raport_module modul;
    return modul;
}

bool Fr_raport_module::hata(const QString &neden)
{
    m_hata = neden;
    return false;
}

bool Fr_raport_module::veriDosyasinaBaglan()
{
    // The data file has no password; it always lies in the program folder. Its connection stays
    // open from one printout to the next while it is that same file (not removed, not another
    // program folder's): opening and closing it, a checkpoint and disk waits for each printout,
    // cost a receipt more than writing its rows.
    const QString dosya = programPath(VeriDosyasi);
    const std::optional<secilendosya::Kimlik> kimlik = secilendosya::kimlik(dosya);
    if (m_baglanti && m_baglanti->bagli() && kimlik && m_baglanti->Dosyaadi() == dosya && m_kimlik == kimlik)
        return true;
    if (m_baglanti)
        m_baglanti->BaglantiyiKes();
    m_baglanti = std::make_unique<VeriBaglanti>();
    m_baglanti->setHataMesajiGoster(false);
    m_baglanti->setDosyaadi(dosya);
    m_baglanti->setSifre(QString());
    m_kimlik = kimlik;
    if (m_baglanti->VeriTabaninaBaglan() != 0)
        return hata(QStringLiteral("RAPOR VERİ DOSYASI AÇILAMADI: ") + m_baglanti->sonHata());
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

bool Fr_raport_module::RaporTablosuHazirla(const QString &tabloAdi, const QString &alanlar)
{
    m_hata.clear();
    m_tablolar = QStringList();
    if (!veriDosyasinaBaglan())
        return false;
    QString tanim = alanlar.toUpper() + QStringLiteral("#/");
    tanim.replace(QStringLiteral("#/#/"), QStringLiteral("#/"));
    m_tablolar->append(tabloAdi);
    QStringList sutunlar = tanim.split(QStringLiteral("#/"));
    sutunlar.removeLast();
    if (!duzAd(tabloAdi))
        return hata(QStringLiteral("GEÇERSİZ TABLO ADI: ") + tabloAdi);
    QStringList tanimlar;
    for (const QString &s : std::as_const(sutunlar)) {
        if (!duzAd(s))
            return hata(QStringLiteral("GEÇERSİZ ALAN ADI: ") + s);
        // Text columns: a value is kept exactly as written ("00012" stays "00012").
        tanimlar << koseli(s) + QStringLiteral(" TEXT");
    }
    // Rows of an earlier printout that never ended are kept, as they would have been row by row;
    // rows that cannot be kept (a full disk) are given up, not tried again for ever.
    while (m_baglanti->islemde())
        if (!m_baglanti->islemOnayla())
            m_baglanti->islemGeriAl();
    if (!tabloyuSil(tabloAdi))
        return false;
    if (!m_baglanti->SQL_KOMUT_ISLE(QStringLiteral("CREATE TABLE %1 (%2)")
                                        .arg(koseli(tabloAdi.toUpper()), tanimlar.join(QLatin1Char(',')))))
        return hata(QStringLiteral("RAPOR TABLOSU OLUŞTURULAMADI: ") + m_baglanti->sonHata());
    // The rows go in as one write, committed when the printout ends: thousands of rows in
    // well under a second. A row that fails is still left out on its own. Should the write not
    // begin, each row is a write of its own: slower, with the same rows.
    static_cast<void>(m_baglanti->islemBaslat());
    return true;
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
    m_hata.clear();
    if (!m_tablolar || !m_baglanti || !m_baglanti->bagli())
        return hata(QStringLiteral("RAPOR VERİ DOSYASI AÇIK DEĞİL."));
    if (!duzAd(tabloAdi))
        return hata(QStringLiteral("GEÇERSİZ TABLO ADI: ") + tabloAdi);
    if (m_bekleyenAlanlar.isEmpty())
        return hata(QStringLiteral("YAZILACAK ALAN YOK."));
    QStringList alanlar;
    QVariantList degerler;
    QStringList soruIsaretleri;
    for (int i = 0; i < m_bekleyenAlanlar.size(); ++i) {
        const QString alan = m_bekleyenAlanlar.at(i);
        if (!duzAd(alan))
            return hata(QStringLiteral("GEÇERSİZ ALAN ADI: ") + alan);
        // A field given twice means a row was started without the first-field flag.
        for (const QString &onceki : std::as_const(alanlar))
            if (onceki.compare(koseli(alan), Qt::CaseInsensitive) == 0)
                return hata(QStringLiteral("ALAN İKİ KEZ VERİLDİ: ") + alan);
        alanlar << koseli(alan);
        degerler << m_bekleyenDegerler.at(i);
        soruIsaretleri << QStringLiteral("?");
    }
    if (!m_baglanti->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO %1(%2) VALUES (%3)")
                                        .arg(koseli(tabloAdi.toUpper()), alanlar.join(QLatin1Char(',')),
                                             soruIsaretleri.join(QLatin1Char(','))),
                                    degerler))
        return hata(QStringLiteral("RAPOR SATIRI YAZILAMADI: ") + m_baglanti->sonHata());
    return true;
}

bool Fr_raport_module::RaporSablonuYukle(const QString &sablonYolu, const QString &)
{
    m_hata.clear();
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
    m_hata.clear();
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
    m_hata.clear();
    rapor::Nesne *memo = nesne(m_rapor.get(), memoAdi, rapor::NesneTuru::Memo);
    if (!memo)
        return hata(bulunamadi(memoAdi));
    memo->metin = rapor::memoAlanMetni(tabloAdi.toUpper(), alanAdi.toUpper());
    memo->duz = false;
    return true;
}

bool Fr_raport_module::MemoyaYaz(const QString &memoAdi, const QString &metin)
{
    m_hata.clear();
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
    m_hata.clear();
    rapor::Nesne *barkod = nesne(m_rapor.get(), barkodAdi, rapor::NesneTuru::Barkod);
    if (!barkod)
        return hata(bulunamadi(barkodAdi));
    barkod->barkodTuru = tur;
    barkod->metin = rapor::barkodAlanMetni(tabloAdi, alanAdi);
    return true;
}

bool Fr_raport_module::ResmeBagla(const QString &resimAdi, const QImage &resim)
{
    m_hata.clear();
    rapor::Nesne *n = nesne(m_rapor.get(), resimAdi, rapor::NesneTuru::Resim);
    if (!n)
        return hata(bulunamadi(resimAdi));
    n->resim = resim;
    return true;
}

bool Fr_raport_module::RaporAniYaz(const QDateTime &an)
{
    m_hata.clear();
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

void Fr_raport_module::bitir()
{
    // The rows are committed before anyone else reads them; the connection stays for the next
    // printout.
    if (m_baglanti) {
        while (m_baglanti->islemde())
            if (!m_baglanti->islemOnayla())
                break;
    }
    m_tablolar.reset();
}

std::optional<rapor::HazirRapor> Fr_raport_module::sonlandir()
{
    bitir();
    if (!m_rapor) {
        hata(m_hata.isEmpty() ? QStringLiteral("RAPOR ŞABLONU YÜKLENMEDİ.") : m_hata);
        return std::nullopt;
    }
    // The rows travel with the report: a later printout refilling the table cannot change it.
    ModulOkuyucusu okuyucu(m_baglanti && m_baglanti->bagli() ? m_baglanti->handle() : nullptr,
                           programPath(VeriDosyasi));
    QStringList hatalar;
    const rapor::VeriKumeleri veriler = rapor::verileriTopla(*m_rapor, &okuyucu, &hatalar);
    for (rapor::Sorgu &s : m_rapor->sorgular) {
        const auto it = veriler.constFind(s.ad.toUpper());
        if (it != veriler.constEnd())
            s.kayitlar = it.value();
    }
    if (!hatalar.isEmpty())
        m_hata = hatalar.join(QLatin1Char('\n'));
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
        return hata(neden);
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
            return hata(QStringLiteral("RAPOR DOSYASI YAZILAMADI."));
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
        return hata(QStringLiteral("RAPOR DOSYASI YAZILAMADI."));
    }
    m_sonRaporDosyasi = QFileInfo(dosya.fileName()).absoluteFilePath();
    return true;
}

bool Fr_raport_module::RaporuOnizle(QWidget *)
{
    const std::optional<rapor::HazirRapor> hazir = sonlandir();
    if (!hazir)
        return false;
    const bool kaydedildi = raporDosyasiniKaydet(true);
    m_rapor.reset();
    if (!kaydedildi)
        return false;
    if (!platform::current().startDetached(programPath(QStringLiteral("raporla")), {m_sonRaporDosyasi},
                                           programFolder()))
        return hata(QStringLiteral("RAPOR ÖNİZLEME PROGRAMI BAŞLATILAMADI."));
    return true;
}

bool Fr_raport_module::RaporuYazdir(QWidget *parent, bool yaziciYokKutusu)
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    // The wired report is kept as a file here too; a receipt is printed even when it cannot be.
    if (hazir)
        raporDosyasiniKaydet(false);
    m_rapor.reset();
    if (!hazir)
        return false;
    if (hazir->sayfalar.isEmpty())
        return hata(QStringLiteral("YAZDIRILACAK SAYFA YOK."));
    // A receipt printer that is set but not there is never swapped for another (an office
    // printer, say): the receipt is refused and the box names the printer.
    const QString yaziciAdi = settings::receiptPrinter();
    std::unique_ptr<QPrinter> yazici = platform::current().printer(yaziciAdi);
    if (!yazici) {
        const QString neden = yaziciAdi.isEmpty()
                                  ? QStringLiteral("YAZICI BULUNAMADI.")
                                  : QStringLiteral("\"%1\" ADLI YAZICI BULUNAMADI.").arg(yaziciAdi);
        if (yaziciYokKutusu)
            platform::box(parent, neden + QStringLiteral(" FİŞ YAZDIRILAMADI."), QStringLiteral("UYARI"),
                          platform::Icon::Warning);
        return hata(neden);
    }
    yazici->setDocName(hazir->baslikMetni().isEmpty() ? QStringLiteral("Velostra") : hazir->baslikMetni());
    if (!rapor::yaziciyaGonder(*yazici, *hazir))
        return hata(QStringLiteral("YAZDIRILAMADI."));
    return true;
}

bool Fr_raport_module::RaporuPdfYap(const QString &yol)
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    m_rapor.reset();
    if (!hazir)
        return false;
    if (!rapor::pdfYaz(*hazir, yol))
        return hata(QStringLiteral("PDF YAZILAMADI: ") + yol);
    return true;
}

std::optional<rapor::HazirRapor> Fr_raport_module::RaporuHazirla()
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    m_rapor.reset();
    return hazir;
}
