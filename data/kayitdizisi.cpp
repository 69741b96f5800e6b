#include "data/kayitdizisi.h"

#include "common/decimal.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <optional>

namespace {

// A stored real number as the readers get it: in the shop's fixed-point form with a comma,
// rounded to four decimals from its whole part and its fraction apart, both exact in a double.
QString ondalikMetni(double d)
{
    if (const std::optional<Decimal> sayi = Decimal::fromDouble(d))
        return sayi->toPlainText();
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void KayitDizisi::bosalt()
{
    // The memory goes back at once: a year of sale lines is not kept for the next small query.
    m_acik = false;
    m_blok.bosalt();
    m_hucreler.bosalt();
    m_ilkAd.clear();
    m_sonSutun = -1;
    m_satirSayisi = 0;
    m_sutunlar.clear();
    m_konum = 0;
}

bool KayitDizisi::satirEkle(sqlite3_stmt *deyim, int sayi)
{
    for (int i = 0; i < sayi; ++i) {
        const int tur = sqlite3_column_type(deyim, i);
        const char *veri = nullptr;
        int boy = 0;
        qint64 tamsayi = 0;
        double ondalik = 0;
        switch (tur) {
        case SQLITE_INTEGER:
            tamsayi = sqlite3_column_int64(deyim, i);
            veri = reinterpret_cast<const char *>(&tamsayi);
            boy = int(sizeof tamsayi);
            break;
        case SQLITE_FLOAT:
            ondalik = sqlite3_column_double(deyim, i);
            veri = reinterpret_cast<const char *>(&ondalik);
            boy = int(sizeof ondalik);
            break;
        case SQLITE_TEXT:
            veri = reinterpret_cast<const char *>(sqlite3_column_text(deyim, i));
            boy = sqlite3_column_bytes(deyim, i);
            break;
        default: // a blob reads as an empty text, a null as nothing: neither is kept
            break;
        }
        if (!hucreEkle(tur, veri, boy))
            return false;
    }
    return true;
}

bool KayitDizisi::satirEkle(const QVariant *hucreler, int sayi)
{
    // A server's cells in the file's storage classes.
    for (int i = 0; i < sayi; ++i) {
        const QVariant &v = hucreler[i];
        bool ok = true;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            ok = hucreEkle(SQLITE_NULL, nullptr, 0);
            break;
        case QMetaType::LongLong: {
            const qint64 tamsayi = v.toLongLong();
            ok = hucreEkle(SQLITE_INTEGER, reinterpret_cast<const char *>(&tamsayi), int(sizeof tamsayi));
            break;
        }
        case QMetaType::Double: {
            const double ondalik = v.toDouble();
            ok = hucreEkle(SQLITE_FLOAT, reinterpret_cast<const char *>(&ondalik), int(sizeof ondalik));
            break;
        }
        case QMetaType::QByteArray:
            ok = hucreEkle(SQLITE_BLOB, nullptr, 0);
            break;
        default: {
            const QByteArray yazi = v.toString().toUtf8();
            ok = hucreEkle(SQLITE_TEXT, yazi.constData(), int(yazi.size()));
            break;
        }
        }
        if (!ok)
            return false;
    }
    return true;
}

bool KayitDizisi::hucreEkle(int tur, const char *veri, int boy)
{
    // A cell's place and length must fit its 32 and 29 bits: a record set of 4 GB is refused.
    constexpr qsizetype EnCokBlok = 0xFFFFFFFFLL;
    constexpr int EnCokBoy = (1 << 29) - 1;
    if (boy > EnCokBoy || qsizetype(m_blok.size()) + boy > EnCokBlok || !m_hucreler.yerAc(1) ||
        !m_blok.yerAc(size_t(boy)))
        return false;
    const Hucre h{quint32(m_blok.size()), quint32(boy) << 3 | quint32(tur)};
    m_hucreler.ekle(&h, 1);
    if (boy > 0)
        m_blok.ekle(veri, size_t(boy));
    return true;
}

void KayitDizisi::ac(const QStringList &sutunlar)
{
    m_sutunlar = sutunlar;
    m_satirSayisi = sutunlar.isEmpty() ? 0 : int(m_hucreler.size() / size_t(sutunlar.size()));
    m_konum = 0;
    m_ilkAd.clear();
    m_sonSutun = -1;
    m_acik = true;
}

QString KayitDizisi::satirSonsuz(QString metin) const
{
    if (!m_satirSonlari) {
        // Each line break becomes one blank, whether it was stored as CR LF, CR or LF alone.
        metin.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        metin.replace(QLatin1Char('\r'), QLatin1Char(' '));
        metin.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return metin;
}

QString KayitDizisi::metin(const QVariant &deger) const
{
    switch (deger.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QByteArray:
        return {};
    case QMetaType::Double:
        return ondalikMetni(deger.toDouble()); // a number holds no line break
    default:
        return satirSonsuz(deger.toString());
    }
}

QString KayitDizisi::hucreMetni(qsizetype hucre) const
{
    const Hucre &h = m_hucreler[size_t(hucre)];
    const char *veri = m_blok.data() + h.bas;
    const qsizetype boy = qsizetype(h.boyTur >> 3);
    switch (h.boyTur & 7) {
    case SQLITE_INTEGER: {
        qint64 tamsayi;
        memcpy(&tamsayi, veri, sizeof tamsayi);
        return QString::number(tamsayi); // as metin() gives it: no line break to flatten
    }
    case SQLITE_FLOAT: {
        double ondalik;
        memcpy(&ondalik, veri, sizeof ondalik);
        return ondalikMetni(ondalik);
    }
    case SQLITE_TEXT: {
        // Most texts hold no line break: those are decoded and handed over as they are.
        if (boy > 0 && !m_satirSonlari &&
            (memchr(veri, '\r', size_t(boy)) || memchr(veri, '\n', size_t(boy))))
            return satirSonsuz(QString::fromUtf8(veri, boy));
        return QString::fromUtf8(veri, boy);
    }
    default:
        return {};
    }
}

int KayitDizisi::sutunBul(const QString &alan)
{
    // The first column of the name in any letter case (case folding keeps a name's length, so
    // the other lengths are passed over at once).
    const int n = int(m_sutunlar.size());
    const auto ayniAd = [](const QString &a, const QString &b) {
        return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
    };
    if (m_ilkAd.size() != size_t(n)) {
        m_ilkAd.assign(size_t(n), 1);
        for (int i = 1; i < n; ++i)
            for (int j = 0; j < i && m_ilkAd[size_t(i)]; ++j)
                if (ayniAd(m_sutunlar[j], m_sutunlar[i]))
                    m_ilkAd[size_t(i)] = 0;
    }
    // A reader asks for its columns in the same order row after row: the column after the last
    // one found, then that one, are tried first by their exact name, where no earlier column
    // has that name.
    for (const int aday : {m_sonSutun + 1, m_sonSutun}) {
        if (aday >= 0 && aday < n && m_ilkAd[size_t(aday)] && m_sutunlar[aday] == alan)
            return m_sonSutun = aday;
    }
    for (int i = 0; i < n; ++i) {
        if (ayniAd(m_sutunlar[i], alan))
            return m_sonSutun = i;
    }
    return -1;
}

bool KayitDizisi::oku(const QString &alan, QString *deger, QString *neden)
{
    const int sutun = sutunBul(alan);
    if (sutun < 0) {
        *neden = QStringLiteral("Kayıt dizisinde bu alan yok: ") + alan;
        return false;
    }
    if (m_konum >= m_satirSayisi) {
        *neden = QStringLiteral("Kayıt dizisinin sonuna gelindi.");
        return false;
    }
    *deger = hucreMetni(qsizetype(m_konum) * m_sutunlar.size() + sutun);
    return true;
}

bool KayitDizisi::sonraki(QString *neden)
{
    if (m_konum >= m_satirSayisi) {
        *neden = QStringLiteral("Kayıt dizisinin sonuna gelindi.");
        return false;
    }
    ++m_konum;
    return true;
}

QString KayitDizisi::hucre(int satir, int sutun) const
{
    if (satir < 0 || satir >= m_satirSayisi || sutun < 0 || sutun >= m_sutunlar.size())
        return {};
    return hucreMetni(qsizetype(satir) * m_sutunlar.size() + sutun);
}

QVector<QStringList> KayitDizisi::tumSatirlar() const
{
    QVector<QStringList> tum;
    tum.reserve(m_satirSayisi);
    for (int r = 0; r < m_satirSayisi; ++r) {
        QStringList satir;
        satir.reserve(m_sutunlar.size());
        for (int c = 0; c < m_sutunlar.size(); ++c)
            satir.append(hucre(r, c));
        tum.append(satir);
    }
    return tum;
}
