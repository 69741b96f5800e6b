/*
 * Turns a report design and its data into prepared pages, and gathers that data from the queries
 * beforehand. A Dizici walks each design page's bands: it places the title and page headers, then
 * each master data band once per row of its data set, then the summary bands and finally the
 * footers. A band that would cross into the footer area first closes the page and opens a new one.
 * Page-number, total and date texts are only recorded while placing, and filled in once every page
 * exists. Texts are measured on a fixed-resolution image, so heights do not depend on the screen.
 */
#include "report/dizgi.h"
#include "report/cizim.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <numeric>

namespace rapor {

// Objects with text, pictures excluded, are ordered top to bottom. Tops less than 0.5 apart count
// as one line and are ordered left to right. A page index out of range yields an empty list.
QStringList HazirRapor::sayfaMetinleri(int sayfa) const
{
    if (sayfa < 0 || sayfa >= sayfalar.size())
        return {};
    QVector<const HazirOge *> ogeler;
    for (const HazirOge &o : sayfalar.at(sayfa).ogeler)
        if (o.tur != NesneTuru::Resim && !o.metin.isEmpty())
            ogeler << &o;
    std::stable_sort(ogeler.begin(), ogeler.end(), [](const HazirOge *a, const HazirOge *b) {
        if (qAbs(a->alan.top() - b->alan.top()) > 0.5)
            return a->alan.top() < b->alan.top();
        return a->alan.left() < b->alan.left();
    });
    QStringList metinler;
    for (const HazirOge *o : ogeler)
        metinler << o->metin;
    return metinler;
}

// A query carrying its own records is used as it is; otherwise it is read through its connection.
// A missing connection or source, or a failed read, adds a message and leaves that set out.
VeriKumeleri verileriTopla(const Rapor &rapor, VeriKaynagi *kaynak, QStringList *hatalar)
{
    VeriKumeleri veriler;
    for (const Sorgu &s : rapor.sorgular) {
        // Keys are upper-cased, as kume also does, so data set names match regardless of case.
        const QString anahtar = s.ad.toUpper();
        if (s.kayitlar) {
            veriler.insert(anahtar, *s.kayitlar);
            continue;
        }
        const Baglanti *b = rapor.baglantiBul(s.baglanti);
        if (!b || !kaynak) {
            if (hatalar)
                hatalar->append(QStringLiteral("VERİ BAĞLANTISI BULUNAMADI: %1").arg(s.ad));
            continue;
        }
        VeriKumesi k;
        QString hata;
        if (kaynak->oku(*b, s, &k, &hata))
            veriler.insert(anahtar, k);
        else if (hatalar)
            hatalar->append(hata);
    }
    return veriler;
}

namespace {

// Texts are measured on a fine imaginary device so that layout does not depend on the screen.
constexpr double MmBasinaOlcum = OlcumDpi / 25.4;

// A 1×1 image whose dots per metre are OlcumDpi / 0.0254, built once on first use as a
// function-local static.
const QImage &olcumAygiti()
{
    static const QImage aygit = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(OlcumDpi / 0.0254));
        i.setDotsPerMeterY(qRound(OlcumDpi / 0.0254));
        return i;
    }();
    return aygit;
}

// Returns a height in mm. The inner width, without MetinBoslugu on each side, is converted to
// measuring pixels, at least 1. Text is laid out in a 1e7-high box so height is never cut. Empty
// text is measured as a space so it still gets one line. The result is converted back and the
// padding added.
double metinYuksekligi(const Bicim &b, double genislikMm, const QString &metin)
{
    const QFontMetricsF fm(yaziTipi(b), &olcumAygiti());
    const double genislik = qMax(1.0, (genislikMm - 2 * MetinBoslugu) * MmBasinaOlcum);
    int bayraklar = int(b.hizalama);
    if (b.sarma)
        bayraklar |= b.harfteSar ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
    const QRectF r = fm.boundingRect(QRectF(0, 0, genislik, 1e7), bayraklar,
                                     metin.isEmpty() ? QStringLiteral(" ") : metin);
    return r.height() / MmBasinaOlcum + 2 * MetinBoslugu;
}

// A figure as the program writes one: digits with thousands dots and a decimal comma, perhaps
// signed.
bool rakamMetni(const QString &metin)
{
    // At least one digit is needed, and a minus sign only at index 0: "-1.234,50" is true, "-", ""
    // and "12a" are false.
    bool rakam = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c.isDigit())
            rakam = true;
        else if (c != QLatin1Char('.') && c != QLatin1Char(',') && !(i == 0 && c == QLatin1Char('-')))
            return false;
    }
    return rakam;
}

// Holds per-page state set by sayfayiDiz; calis is meant to run once, since m_sistem only
// accumulates.
class Dizici
{
public:
    Dizici(const Rapor &rapor, const VeriKumeleri &veriler, const DizgiSecenekleri &secenekler)
        : m_rapor(rapor), m_veriler(veriler), m_secenekler(secenekler)
    {}

    HazirRapor calis()
    {
        // System texts are filled only after every design page is laid out, so totals count all
        // prepared pages.
        HazirRapor sonuc;
        sonuc.ad = m_rapor.ad;
        sonuc.baslik = m_rapor.baslik;
        for (const Sayfa &s : m_rapor.sayfalar)
            sayfayiDiz(s, &sonuc);
        sistemMetinleriniDoldur(&sonuc);
        return sonuc;
    }

private:
    // Where a system text landed (prepared page index, object index on it) and the text it started
    // with, used as a prefix.
    struct Sistem
    {
        int sayfa;
        int oge;
        QString tur;
        QString onEk;
    };

    const VeriKumesi *kume(const QString &ad) const
    {
        const auto it = m_veriler.constFind(ad.toUpper());
        return it == m_veriler.constEnd() ? nullptr : &it.value();
    }

    // Returns the field in the current row of its set, or empty when the set is missing or empty
    // or the field is unknown.
    QString alanDegeri(const AlanReferansi &ref) const
    {
        const VeriKumesi *k = kume(ref.tablo);
        if (!k || k->satirlar.isEmpty())
            return {};
        const int sutun = k->alanSirasi(ref.alan);
        if (sutun < 0)
            return {};
        // Rows not yet set read as 0; after the data loop the last index stays, so summary bands
        // show the last row. The bound keeps it inside the set.
        const int satir = qBound(0, m_satirlar.value(ref.tablo.toUpper(), 0), int(k->satirlar.size()) - 1);
        return k->satirlar.at(satir).value(sutun);
    }

    // A text that alanReferansi recognises as a field reference is replaced by the field's value;
    // anything else stays literal.
    QString deger(const QString &metin) const
    {
        if (const auto ref = alanReferansi(metin))
            return alanDegeri(*ref);
        return metin;
    }

    // Height of a band for the current row, with each object's final place and look: a figure or
    // a code on one line too wide for its box shrinks its type to fit it (down to half its own
    // size, and wraps at any character there when that is not enough), so that no digit is lost;
    // a stretching memo, and a figure or code that had to wrap, grows to fit its text and pushes
    // down what stands below it.
    double bandYuksekligi(const Band &b, QVector<QString> *metinler, QVector<QRectF> *alanlar,
                          QVector<Bicim> *bicimler) const
    {
        const int n = int(b.nesneler.size());
        metinler->resize(n);
        alanlar->resize(n);
        bicimler->resize(n);
        QVector<bool> buyuyen(n, false);
        bool buyuyenVar = false;
        for (int i = 0; i < n; ++i) {
            const Nesne &o = b.nesneler.at(i);
            (*metinler)[i] = o.tur == NesneTuru::Resim ? QString() : o.duz ? o.metin : deger(o.metin);
            (*alanlar)[i] = o.alan;
            Bicim bicim = o.bicim;
            // Cleared so that only the fallback below turns on wrapping at any character.
            bicim.harfteSar = false;
            // Only non-system, non-wrapping memos holding a code or a figure are fitted.
            if (o.tur == NesneTuru::Memo && o.sistem.isEmpty() && !bicim.sarma &&
                (bicim.kod || rakamMetni(metinler->at(i)))) {
                if (const std::optional<double> punto =
                        sigdirilmisPunto(metinler->at(i), bicim, o.alan.width())) {
                    bicim.punto = *punto;
                } else {
                    // No fitting size was found, so the type is reduced by the smallest ratio and
                    // wraps anywhere, which also makes the box grow.
                    bicim.punto *= EnKucukPuntoOrani;
                    bicim.sarma = true;
                    bicim.harfteSar = true;
                }
            }
            (*bicimler)[i] = bicim;
            buyuyen[i] = o.tur == NesneTuru::Memo && (o.esnek || bicim.harfteSar);
            buyuyenVar = buyuyenVar || buyuyen.at(i);
        }
        // Without any growing object the band keeps its designed height and boxes stay as
        // designed.
        double h = b.yukseklik;
        if (buyuyenVar) {
            // Objects are visited top-down, so every object above has its shift and growth settled
            // first.
            QVector<int> sira(n);
            std::iota(sira.begin(), sira.end(), 0);
            std::stable_sort(sira.begin(), sira.end(), [&b](int x, int y) {
                return b.nesneler.at(x).alan.top() < b.nesneler.at(y).alan.top();
            });
            QVector<double> kayma(n, 0.0), buyume(n, 0.0);
            for (int k = 0; k < n; ++k) {
                const int i = sira.at(k);
                const Nesne &o = b.nesneler.at(i);
                for (int m = 0; m < k; ++m) {
                    const int j = sira.at(m);
                    // An object that grew pushes down only objects starting at or below its
                    // designed bottom. Example: A at top 0, height 5, grows 3; B at top 5 moves to
                    // 8. C beside A at top 0 does not move.
                    if (buyume.at(j) > 0 && b.nesneler.at(j).alan.bottom() <= o.alan.top() + 0.001)
                        kayma[i] = qMax(kayma.at(i), kayma.at(j) + buyume.at(j));
                }
                if (buyuyen.at(i))
                    buyume[i] = qMax(0.0, metinYuksekligi(bicimler->at(i), o.alan.width(), metinler->at(i)) -
                                              o.alan.height());
                (*alanlar)[i] = QRectF(o.alan.left(), o.alan.top() + kayma.at(i), o.alan.width(),
                                       o.alan.height() + buyume.at(i));
            }
            // The band grows by how far the lowest final bottom passes the lowest designed bottom.
            // Example: designed 10, final 13, band 12 becomes 15; qMax stops it from shrinking.
            double enAlt = 0, ilkAlt = 0;
            for (int i = 0; i < n; ++i) {
                enAlt = qMax(enAlt, alanlar->at(i).bottom());
                ilkAlt = qMax(ilkAlt, b.nesneler.at(i).alan.bottom());
            }
            h = qMax(h, h + enAlt - ilkAlt);
        }
        return h;
    }

    // How much lower than a memo's own box its frame and back colour reach: to the foot of a
    // memo of its row (ending on the same line and moved as far) that grew with its text, so that
    // the rule under the row is one line. Its text stays where it was.
    static double satirUzamasi(const Band &b, const QVector<QRectF> &alanlar, int j)
    {
        const Nesne &o = b.nesneler.at(j);
        if (o.tur != NesneTuru::Memo)
            return 0;
        // How far this memo itself was pushed down.
        const double kayma = alanlar.at(j).top() - o.alan.top();
        double uzama = 0;
        for (int i = 0; i < b.nesneler.size(); ++i) {
            const QRectF &ilk = b.nesneler.at(i).alan;
            const QRectF &son = alanlar.at(i);
            // Only another object that grew, ended on the same designed line and moved by the same
            // amount counts. Example: two memos ending at 10, one grown to 14, give the other 4.
            if (i == j || son.height() <= ilk.height() + 0.001 ||
                qAbs(ilk.bottom() - o.alan.bottom()) > 0.001 || qAbs(son.top() - ilk.top() - kayma) > 0.001)
                continue;
            uzama = qMax(uzama, son.bottom() - alanlar.at(j).bottom());
        }
        return uzama;
    }

    void bandiKoy(const Band &b, double y, const QVector<QString> &metinler, const QVector<QRectF> &alanlar,
                  const QVector<Bicim> &bicimler)
    {
        // Objects always go onto the last prepared page, offset by the left margin and the
        // absolute y.
        HazirSayfa &sayfa = m_sonuc->sayfalar.last();
        const double x0 = m_sayfa->kenar.left();
        for (int i = 0; i < b.nesneler.size(); ++i) {
            const Nesne &n = b.nesneler.at(i);
            HazirOge o;
            o.tur = n.tur;
            o.ad = n.ad;
            o.band = b.tur;
            o.alan = alanlar.at(i).translated(x0, y);
            o.altUzama = satirUzamasi(b, alanlar, i);
            o.bicim = bicimler.at(i);
            o.metin = metinler.at(i);
            if (n.tur == NesneTuru::Barkod) {
                o.barkodTuru = n.barkodTuru;
                o.barkodMetni = n.barkodMetni;
                o.barkodGecerli = barkodGecerliMi(n.barkodTuru, o.metin);
            } else if (n.tur == NesneTuru::Resim) {
                o.resim = n.resim;
                o.oranKoru = n.oranKoru;
            } else if (!n.sistem.isEmpty()) {
                // The index is taken before the append below, so it points at this object.
                m_sistem << Sistem{int(m_sonuc->sayfalar.size()) - 1, int(sayfa.ogeler.size()), n.sistem,
                                   o.metin};
            }
            sayfa.ogeler << o;
        }
    }

    // Designed heights only; growth of footer bands is not counted here.
    double altlikYuksekligi() const
    {
        double h = 0;
        for (const Band &b : m_sayfa->bandlar)
            if (b.tur == BandTuru::SayfaAltligi)
                h += b.yukseklik;
        return h;
    }

    // The report title stands above the first page's header.
    void yeniSayfa(bool ilk = false)
    {
        m_sonuc->sayfalar << HazirSayfa{m_sayfa->boyut, {}};
        // m_icerikBasi equals m_y while headers are placed; afterwards it marks where content
        // starts.
        m_y = m_sayfa->kenar.top();
        m_icerikBasi = m_y;
        if (ilk)
            for (const Band &b : m_sayfa->bandlar)
                if (b.tur == BandTuru::RaporBasligi)
                    koy(b, false);
        for (const Band &b : m_sayfa->bandlar)
            if (b.tur == BandTuru::SayfaBasligi)
                koy(b, false);
        // koy breaks pages only below this point, so a band taller than the page still goes onto a
        // fresh page instead of opening pages forever.
        m_icerikBasi = m_y;
    }

    void sayfayiBitir()
    {
        // On a fixed page, footers sit just above the bottom margin. On an endless page they
        // follow the content, and the page height becomes their end plus the bottom margin, at
        // least 10.
        double y =
            m_sayfa->sonsuz ? m_y : m_sayfa->boyut.height() - m_sayfa->kenar.bottom() - altlikYuksekligi();
        for (const Band &b : m_sayfa->bandlar) {
            if (b.tur != BandTuru::SayfaAltligi)
                continue;
            QVector<QString> metinler;
            QVector<QRectF> alanlar;
            QVector<Bicim> bicimler;
            const double h = bandYuksekligi(b, &metinler, &alanlar, &bicimler);
            bandiKoy(b, y, metinler, alanlar, bicimler);
            y += h;
        }
        if (m_sayfa->sonsuz)
            m_sonuc->sayfalar.last().boyut.setHeight(qMax(y + m_sayfa->kenar.bottom(), 10.0));
    }

    // Places a band at the running position, starting a new page first when it does not fit.
    void koy(const Band &b, bool bolunebilir = true)
    {
        QVector<QString> metinler;
        QVector<QRectF> alanlar;
        QVector<Bicim> bicimler;
        const double h = bandYuksekligi(b, &metinler, &alanlar, &bicimler);
        // Only breakable bands on a fixed page, with something already below the headers, can move
        // to a new page.
        if (bolunebilir && !m_sayfa->sonsuz && m_y > m_icerikBasi + 0.001) {
            const double sinir = m_sayfa->boyut.height() - m_sayfa->kenar.bottom() - altlikYuksekligi();
            // The band must not pass the footer area's top, with 0.001 tolerance.
            if (m_y + h > sinir + 0.001) {
                sayfayiBitir();
                yeniSayfa();
            }
        }
        bandiKoy(b, m_y, metinler, alanlar, bicimler);
        m_y += h;
    }

    void sayfayiDiz(const Sayfa &s, HazirRapor *sonuc)
    {
        m_sayfa = &s;
        m_sonuc = sonuc;
        // Row positions are reset so one design page's rows do not carry into the next.
        m_satirlar.clear();
        yeniSayfa(true);
        for (const Band &b : s.bandlar) {
            if (b.tur != BandTuru::AnaVeri)
                continue;
            // A data band with no set name or an unknown set is placed zero times.
            const VeriKumesi *k = b.veriKumesi.isEmpty() ? nullptr : kume(b.veriKumesi);
            const int satirSayisi = k ? int(k->satirlar.size()) : 0;
            for (int i = 0; i < satirSayisi; ++i) {
                // Keyed upper-case to match the lookup in alanDegeri.
                m_satirlar[b.veriKumesi.toUpper()] = i;
                koy(b);
            }
        }
        // Summary bands follow every data band, in design order, then the last page gets its
        // footers.
        for (const Band &b : s.bandlar)
            if (b.tur == BandTuru::Ozet)
                koy(b);
        sayfayiBitir();
    }

    void sistemMetinleriniDoldur(HazirRapor *sonuc)
    {
        const int toplam = int(sonuc->sayfalar.size());
        // The report's own time wins when valid, else the one given in the options.
        const QDateTime an = m_rapor.an.isValid() ? m_rapor.an : m_secenekler.an;
        for (const Sistem &s : std::as_const(m_sistem)) {
            QString deger;
            if (s.tur == QLatin1String("sayfa"))
                deger = QString::number(s.sayfa + 1);
            else if (s.tur == QLatin1String("sayfaSayisi"))
                deger = QString::number(toplam);
            else if (s.tur == QLatin1String("sayfaToplam"))
                deger = QStringLiteral("%1 / %2").arg(s.sayfa + 1).arg(toplam);
            else if (s.tur == QLatin1String("tarih"))
                deger = an.toString(QStringLiteral("dd.MM.yyyy"));
            else if (s.tur == QLatin1String("saat"))
                deger = an.toString(QStringLiteral("HH:mm"));
            // An unknown kind gives an empty value, leaving only the prefix. Example:
            // "sayfaToplam" on page 2 of 5 gives prefix + "2 / 5".
            sonuc->sayfalar[s.sayfa].ogeler[s.oge].metin = s.onEk + deger;
        }
    }

    // Held by reference; the design and data must outlive the Dizici, as they do inside diz.
    const Rapor &m_rapor;
    const VeriKumeleri &m_veriler;
    DizgiSecenekleri m_secenekler;
    const Sayfa *m_sayfa = nullptr;
    HazirRapor *m_sonuc = nullptr;
    QHash<QString, int> m_satirlar; // current row of each data set
    // Running position in mm from the page's top edge.
    double m_y = 0;
    double m_icerikBasi = 0;
    // Gathered across all design pages and read by sistemMetinleriniDoldur.
    QVector<Sistem> m_sistem;
};

} // namespace

// A fresh Dizici per call, so recorded system texts and per-page state start empty.
HazirRapor diz(const Rapor &rapor, const VeriKumeleri &veriler, const DizgiSecenekleri &secenekler)
{
    return Dizici(rapor, veriler, secenekler).calis();
}

} // namespace rapor
