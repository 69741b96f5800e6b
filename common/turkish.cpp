/*
 * Case conversion, the Turkish alphabetical order and the program's fixed date, time and number
 * texts. harfAgirligi gives each UTF-16 unit a weight. turkceAgirliklar fills a table with those
 * weights once, on first use. turkceKarsilastir and turkceSirala compare by that table.
 * parseMoment reads the same "dd.MM.yyyy" form that dateText and momentText write, so a text the
 * program writes reads back to the same moment.
 */
#include "common/turkish.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <memory>

QString TurkceBuyukHarf(const QString &text)
{
    QString out = text;
    // i and ı are changed before toUpper, because toUpper alone turns i into plain I.
    out.replace(QChar(u'i'), QChar(u'İ'));
    out.replace(QChar(u'ı'), QChar(u'I'));
    return out.toUpper();
}

QString turkishLower(const QString &text)
{
    QString out = text;
    out.replace(QChar(u'I'), QChar(u'ı'));
    out.replace(QChar(u'İ'), QChar(u'i'));
    return out.toLower();
}

QString turkishFold(const QString &text)
{
    return TurkceBuyukHarf(text);
}

namespace {

// Sort weight of one character after Turkish case folding: the letters of the Turkish alphabet
// (and Q, W, X) in their order, after every other character.
char32_t harfAgirligi(char16_t c)
{
    // Small i and ı are mapped to their Turkish capitals first, so each letter's small and capital
    // forms get one weight.
    if (c == u'i')
        c = u'İ';
    else if (c == u'ı')
        c = u'I';
    else
        c = QChar(c).toUpper().unicode();
    static constexpr char16_t alfabe[] = u"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";
    for (int i = 0; alfabe[i]; ++i) {
        if (alfabe[i] == c)
            return 0x10000 + char32_t(i);
    }
    return c;
}

} // namespace

const std::array<char32_t, 0x10000> &turkceAgirliklar()
{
    static const auto tablo = [] {
        // The table holds 65536 four-byte weights, so it lives on the heap; the static is built
        // only once.
        auto t = std::make_unique<std::array<char32_t, 0x10000>>();
        for (std::size_t i = 0; i < t->size(); ++i)
            (*t)[i] = harfAgirligi(char16_t(i));
        return t;
    }();
    return *tablo;
}

int turkceKarsilastir(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const auto &agirlik = turkceAgirliklar();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        // Identical units need no table lookup.
        if (ca == cb)
            continue;
        const char32_t wa = agirlik[ca];
        const char32_t wb = agirlik[cb];
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // With an equal common part, the shorter text comes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void turkceSirala(QStringList &adlar)
{
    std::stable_sort(adlar.begin(), adlar.end(),
                     [](const QString &x, const QString &y) { return turkceKarsilastir(x, y) < 0; });
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString momentText(const QDateTime &moment)
{
    const QTime t = moment.time();
    // The time is dropped only at exactly 00:00:00; milliseconds are not looked at.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return dateText(moment.date());
    return dateText(moment.date()) + QLatin1Char(' ') + timeText(t);
}

std::optional<QDateTime> parseMoment(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The regular expression checks only the digits, so the QDate check rejects dates such as
    // 31.02.2020.
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0, 0);
    if (m.capturedLength(4) > 0) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                     m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0);
        // A time such as 25:00 matches the pattern but fails here, and the whole text is refused.
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time);
}

std::optional<QDate> parseDate(const QString &text)
{
    const std::optional<QDateTime> moment = parseMoment(text);
    if (!moment)
        return std::nullopt;
    return moment->date();
}

QLocale turkishLocale()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

QString sayiMetni(qint64 sayi)
{
    return turkishLocale().toString(sayi);
}

void BolgeselAyarlariYap()
{
    QLocale::setDefault(turkishLocale());
}
