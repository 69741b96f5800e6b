// The template of a printout: loaded, its band, memos, barcodes and pictures bound to the rows
// and texts of the printout.

#include "report/raporcikti.h"

#include "common/settings.h"
#include "report/raporcikti_p.h"

#include <QDateTime>

using raporcikti::VeriDosyasi;

// Loads the template at the given path, with backslashes turned to slashes, and binds it to the
// current printout's tables; if no printout has begun, yeniCikti starts one first.
bool Fr_raport_module::RaporSablonuYukle(const QString &sablonYolu, const QString &)
{
    if (!m_tablolar)
        yeniCikti(); // a printout without rows begins here
    // The previous template is dropped before loading. A failed load therefore leaves no template,
    // and later bindings report their objects as not found instead of changing the old template.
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
    // The check runs again because yeniCikti above need not have set m_tablolar.
    if (!m_tablolar)
        return true; // a printout without rows keeps the template's own data untouched
    if (!m_rapor->veriSayfasiVar())
        m_rapor->veriSayfasi = QStringLiteral("Data");
    // The connection named "Baglanti" is reused, or added if the template lacks it, and always
    // pointed at the program folder's data file.
    rapor::Baglanti *baglanti = m_rapor->baglantiBul(QStringLiteral("Baglanti"));
    if (!baglanti) {
        m_rapor->baglantilar << rapor::Baglanti{};
        baglanti = &m_rapor->baglantilar.last();
    }
    baglanti->dosya = programPath(VeriDosyasi);
    // Each printout table the template has no query for gets one of the same name that reads all
    // rows; for example, "tablo_glr" gives "Select * from TABLO_GLR".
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

// The order matters. The table exists before the template loads, so the template gains its query,
// and the band can only bind once that query exists. Step results are ignored: success means no
// data error was recorded and a template is loaded.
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

// Returns null when there is no template, no object of that name, or an object of another type, so
// the callers treat a type mismatch as "not found".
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
    // When the query is missing, the band's data set is emptied rather than keeping the template's
    // own.
    band->veriKumesi = sorgu ? sorgu->ad.toUpper() : QString();
    if (!sorgu)
        return hata(bulunamadi(tabloAdi));
    return true;
}

bool Fr_raport_module::MemolaraAlanBagla(const QString &tabloAdi,
                                         const QList<QPair<QString, QString>> &baglar)
{
    bool hepsi = true;
    // The binding runs before the && so that every memo is tried even after an earlier one fails.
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
    // Marked as a field reference, unlike the plain text MemoyaYaz writes.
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
    // This needs a loaded template; yukle calls it only after loading and only with a valid
    // moment.
    if (!m_rapor)
        return hata(QStringLiteral("RAPOR ŞABLONU YÜKLENMEDİ."));
    m_rapor->an = an;
    return true;
}
