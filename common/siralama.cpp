#include "common/siralama.h"

#include "common/decimal.h"
#include "common/turkish.h"

#include <algorithm>

namespace {

struct Split
{
    QStringView name;
    QStringView extension;
    int longestRun = 0;
};

// Name and extension: the extension is what follows the last "." after the last "\" (or, with
// none, the last "/"); a text without such a "." has an empty extension.
Split split(const QString &text)
{
    Split s;
    qsizetype separator = text.lastIndexOf(QLatin1Char('\\'));
    if (separator < 0)
        separator = text.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && dot > separator) {
        s.name = QStringView(text).left(dot);
        s.extension = QStringView(text).mid(dot + 1);
    } else {
        s.name = QStringView(text);
    }
    int run = 0;
    for (QChar c : s.name) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            s.longestRun = std::max(s.longestRun, ++run);
        } else {
            run = 0;
        }
    }
    return s;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The extension padded to extensionWidth + 1 with blanks, then the name with every digit run
// padded with leading zeros to runWidth digits.
QString sortKey(const Split &s, int runWidth, int extensionWidth)
{
    QString key;
    key.reserve(extensionWidth + 1 + s.name.size() * 2);
    key += s.extension;
    key += QString(extensionWidth + 1 - s.extension.size(), QLatin1Char(' '));
    const QStringView name = s.name;
    qsizetype i = 0;
    while (i < name.size()) {
        if (!isDigit(name[i])) {
            key += name[i++];
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && isDigit(name[end]))
            ++end;
        key += QString(runWidth - int(end - i), QLatin1Char('0'));
        key += name.mid(i, end - i);
        i = end;
    }
    return key;
}

} // namespace

SiralamaTuru siralamaTuru(int kind)
{
    switch (kind) {
    case 1:
        return SiralamaTuru::Sayi;
    case 2:
        return SiralamaTuru::Tarih;
    default:
        return SiralamaTuru::Metin;
    }
}

int DogalKarsilastir(const QString &a, const QString &b)
{
    const Split sa = split(a);
    const Split sb = split(b);
    const int runWidth = std::max(sa.longestRun, sb.longestRun) + 1;
    const int extensionWidth = int(std::max(sa.extension.size(), sb.extension.size()));
    const QString ka = sortKey(sa, runWidth, extensionWidth);
    const QString kb = sortKey(sb, runWidth, extensionWidth);
    // The Turkish alphabetical order, the same as the database's.
    const int byLocale = turkceKarsilastir(ka, kb);
    if (byLocale != 0)
        return byLocale < 0 ? -1 : 1;
    // Equal without regard to case: the greater key by exact comparison first.
    const int exact = ka.compare(kb);
    return exact == 0 ? 0 : (exact > 0 ? -1 : 1);
}

int HucreKarsilastir(const QString &a, const QString &b, SiralamaTuru kind)
{
    switch (kind) {
    case SiralamaTuru::Metin:
        break;
    case SiralamaTuru::Sayi: {
        const std::optional<Decimal> va = Decimal::parse(a);
        const std::optional<Decimal> vb = Decimal::parse(b);
        if (va && vb)
            return *va < *vb ? -1 : (*vb < *va ? 1 : 0);
        if (va || vb)
            return va ? 1 : -1;
        break;
    }
    case SiralamaTuru::Tarih: {
        const std::optional<QDateTime> da = parseMoment(a);
        const std::optional<QDateTime> db = parseMoment(b);
        if (da && db)
            return *da < *db ? -1 : (*db < *da ? 1 : 0);
        if (da || db)
            return da ? 1 : -1;
        break;
    }
    }
    return DogalKarsilastir(a, b);
}
