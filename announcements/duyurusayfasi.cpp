#include "announcements/duyurusayfasi.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace duyurusayfasi {

namespace {

// Elements the engine never makes a parent.
bool hicbirSeyTutmaz(const QString &ad)
{
    return ad == QLatin1String("img") || ad == QLatin1String("br") || ad == QLatin1String("hr") ||
           ad == QLatin1String("meta");
}

// The elements that hold nothing by their kind (HTML's void elements): a page need not close
// them, and one the text engine takes for a parent (a link) hides all that follows it.
bool bosOge(const QString &ad)
{
    static const QStringList bos = {
        QStringLiteral("area"),    QStringLiteral("base"),  QStringLiteral("basefont"),
        QStringLiteral("bgsound"), QStringLiteral("br"),    QStringLiteral("col"),
        QStringLiteral("embed"),   QStringLiteral("frame"), QStringLiteral("hr"),
        QStringLiteral("img"),     QStringLiteral("input"), QStringLiteral("keygen"),
        QStringLiteral("link"),    QStringLiteral("meta"),  QStringLiteral("param"),
        QStringLiteral("source"),  QStringLiteral("track"), QStringLiteral("wbr")};
    return bos.contains(ad);
}

class Tarayici
{
public:
    // With acikBoslar, the places of the '>' of every void element left open are put there, and
    // the page is counted as it reads once they are closed.
    explicit Tarayici(QStringView sayfa, std::vector<qsizetype> *acikBoslar = nullptr,
                      const std::atomic<bool> *vazgecildi = nullptr)
        : m_s(sayfa), m_acikBoslar(acikBoslar), m_vazgecildi(vazgecildi)
    {}

    Isaretleme olc()
    {
        // Past a limit the page is refused: the rest need not be read. Work given up stops
        // within a few thousand characters.
        for (qsizetype sonraki = 0; m_pos < m_s.size() && sinirlarIcinde(m_olcu);) {
            if (m_pos >= sonraki) {
                if (m_vazgecildi && *m_vazgecildi)
                    break;
                sonraki = m_pos + 4096;
            }
            const QChar c = m_s.at(m_pos++);
            if (c == u'<')
                etiket();
            else if (c == u'{')
                ++m_olcu.stilKurali;
        }
        return m_olcu;
    }

private:
    bool onunde(QChar c, qsizetype ileri = 0) const
    {
        return m_pos + ileri < m_s.size() && m_s.at(m_pos + ileri) == c;
    }

    void boslukAtla()
    {
        while (m_pos < m_s.size() && m_s.at(m_pos).isSpace())
            ++m_pos;
    }

    // Up to and past the next '>', whatever stands before it.
    void sonaKadar(bool *egikCizgi = nullptr)
    {
        while (m_pos < m_s.size() && m_s.at(m_pos) != u'>') {
            if (egikCizgi && m_s.at(m_pos) == u'/')
                *egikCizgi = true;
            ++m_pos;
        }
        ++m_pos;
    }

    // A name or a value: quoted up to its closing quote, else up to a blank, '<', '>', '=' or
    // "/>".
    QString kelime()
    {
        if (onunde(u'"') || onunde(u'\'')) {
            const QChar tirnak = m_s.at(m_pos++);
            const qsizetype bas = m_pos;
            while (m_pos < m_s.size() && m_s.at(m_pos) != tirnak)
                ++m_pos;
            const qsizetype son = m_pos;
            if (m_pos < m_s.size())
                ++m_pos;
            return m_s.sliced(bas, son - bas).toString().toLower();
        }
        const qsizetype bas = m_pos;
        while (m_pos < m_s.size()) {
            const QChar c = m_s.at(m_pos);
            if (c == u'>' || (c == u'/' && onunde(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                break;
            ++m_pos;
        }
        return m_s.sliced(bas, m_pos - bas).toString().toLower();
    }

    void ozellikler()
    {
        while (m_pos < m_s.size()) {
            boslukAtla();
            if (onunde(u'>') || onunde(u'/'))
                return;
            if (kelime().isEmpty())
                return;
            boslukAtla();
            if (onunde(u'=')) {
                ++m_pos;
                boslukAtla();
                kelime();
            }
        }
    }

    void etiket()
    {
        boslukAtla();
        if (onunde(u'!')) {
            ++m_pos;
            if (onunde(u'-') && onunde(u'-', 1)) {
                m_pos += 2;
                const qsizetype son = m_s.indexOf(u"-->", m_pos);
                m_pos = son >= 0 ? son + 3 : m_s.size();
            } else {
                sonaKadar();
            }
            return;
        }
        if (onunde(u'/')) {
            ++m_pos;
            const QString ad = kelime().trimmed();
            sonaKadar();
            kapat(ad);
            return;
        }
        const QString ad = kelime();
        if (m_pos < m_s.size() && m_s.at(m_pos).isSpace())
            ozellikler();
        bool kendiKapali = false;
        sonaKadar(&kendiKapali);
        if (m_acikBoslar && !kendiKapali && m_pos <= m_s.size() && bosOge(ad)) {
            m_acikBoslar->push_back(m_pos - 1);
            kendiKapali = true;
        }
        ac(ad, kendiKapali);
    }

    bool acik(QLatin1String ad) const
    {
        return std::find(m_yigin.cbegin(), m_yigin.cend(), ad) != m_yigin.cend();
    }

    void koy(const QString &ad)
    {
        m_yigin.push_back(ad);
        if (ad == QLatin1String("table"))
            ++m_tablo;
        m_olcu.derinlik = std::max<qsizetype>(m_olcu.derinlik, qsizetype(m_yigin.size()));
        m_olcu.tabloDerinligi = std::max(m_olcu.tabloDerinligi, m_tablo);
    }

    void ac(const QString &ad, bool kendiKapali)
    {
        ++m_olcu.etiket;
        if (ad == QLatin1String("img"))
            ++m_olcu.resim;
        // A cell outside a row, or a row outside a table, gets the table and row it lacks.
        if (ad == QLatin1String("td") || ad == QLatin1String("th")) {
            if (!acik(QLatin1String("tr"))) {
                koy(QStringLiteral("table"));
                koy(QStringLiteral("tr"));
            }
        } else if (ad == QLatin1String("tr") && !acik(QLatin1String("table"))) {
            koy(QStringLiteral("table"));
        }
        // A name-less element is passed over as a parent.
        if (ad.isEmpty() || kendiKapali || hicbirSeyTutmaz(ad))
            return;
        if ((ad == QLatin1String("p") || ad == QLatin1String("li")) && !m_yigin.empty() &&
            m_yigin.back() == ad)
            kapat(ad);
        koy(ad);
    }

    // Closes the nearest open element of that name and all it holds; a close without one is
    // passed over.
    void kapat(const QString &ad)
    {
        const auto bulunan = std::find(m_yigin.crbegin(), m_yigin.crend(), ad);
        if (bulunan == m_yigin.crend())
            return;
        const auto kalan = m_yigin.size() - 1 - (bulunan - m_yigin.crbegin());
        while (m_yigin.size() > kalan) {
            if (m_yigin.back() == QLatin1String("table"))
                --m_tablo;
            m_yigin.pop_back();
        }
    }

    QStringView m_s;
    std::vector<qsizetype> *m_acikBoslar;
    const std::atomic<bool> *m_vazgecildi;
    qsizetype m_pos = 0;
    Isaretleme m_olcu;
    std::vector<QString> m_yigin;
    qsizetype m_tablo = 0;
};

} // namespace

Isaretleme isaretlemeyiOlc(QStringView sayfa)
{
    return Tarayici(sayfa).olc();
}

std::optional<QString> bosOgeleriKapat(QStringView sayfa, const std::atomic<bool> &vazgecildi)
{
    std::vector<qsizetype> acik;
    const Isaretleme olcu = Tarayici(sayfa, &acik, &vazgecildi).olc();
    if (vazgecildi || !sinirlarIcinde(olcu))
        return std::nullopt;
    QString sonuc;
    sonuc.reserve(sayfa.size() + 2 * qsizetype(acik.size()));
    qsizetype bas = 0;
    for (const qsizetype kapanis : acik) {
        sonuc.append(sayfa.sliced(bas, kapanis - bas));
        sonuc.append(QStringLiteral(" /"));
        bas = kapanis;
    }
    sonuc.append(sayfa.sliced(bas));
    return sonuc;
}

bool sinirlarIcinde(const Isaretleme &olcu)
{
    return olcu.etiket <= EnCokEtiket && olcu.resim <= EnCokResim && olcu.derinlik <= EnDerinIcIce &&
           olcu.tabloDerinligi <= EnDerinTablo && olcu.stilKurali <= EnCokStilKurali;
}

QString metneCevir(const QByteArray &sayfa)
{
    QStringDecoder cozucu = QStringDecoder::decoderForHtml(sayfa);
    return cozucu.isValid() ? QString(cozucu(sayfa)) : QString::fromUtf8(sayfa);
}

} // namespace duyurusayfasi
