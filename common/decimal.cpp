#include "common/decimal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The quotient rounded half away from zero; 0 for a zero denominator.
__int128 quotientRounded(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        return 0;
    const bool negative = (numerator < 0) != (denominator < 0);
    __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = denominator < 0 ? -denominator : denominator;
    __int128 q = n / d;
    if ((n % d) * 2 >= d)
        ++q;
    return negative ? -q : q;
}

std::int64_t divideRounded(__int128 numerator, __int128 denominator)
{
    return static_cast<std::int64_t>(quotientRounded(numerator, denominator));
}

// quotientRounded for a 64-bit numerator and a positive divisor, without 128-bit division (a
// sum over every product of a large list divides once per product).
std::int64_t quotientRounded64(std::int64_t numerator, std::int64_t divisor)
{
    const std::uint64_t n = numerator < 0 ? 0 - std::uint64_t(numerator) : std::uint64_t(numerator);
    const std::uint64_t d = std::uint64_t(divisor);
    std::uint64_t q = n / d;
    if ((n % d) * 2 >= d)
        ++q;
    return numerator < 0 ? -std::int64_t(q) : std::int64_t(q);
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1).trimmed();
    }
    // The whole part stays below 2^62 / Scale and at most 18 decimals are read: both fit 64 bits.
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool seenComma = false;
    bool seenDigit = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (seenComma)
                return std::nullopt;
            continue;
        }
        if (c == QLatin1Char(',')) {
            if (seenComma)
                return std::nullopt;
            seenComma = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        seenDigit = true;
        const int digit = c.unicode() - '0';
        if (!seenComma) {
            whole = whole * 10 + digit;
            if (whole > (__int128(1) << 62) / Scale)
                return std::nullopt;
        } else if (fractionDigits < 18) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    std::int64_t pow = 1;
    for (int i = 0; i < fractionDigits; ++i)
        pow *= 10;
    // Up to four decimals scale up exactly; more are rounded.
    const std::int64_t frac =
        fractionDigits <= Places ? fraction * (Scale / pow) : divideRounded(__int128(fraction) * Scale, pow);
    const std::int64_t raw = whole * Scale + frac;
    return Decimal(negative ? -raw : raw);
}

Decimal Decimal::parseOrZero(QStringView text)
{
    return parse(text).value_or(Decimal());
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= Places)
        return *this;
    std::int64_t unit = 1;
    for (int i = decimals; i < Places; ++i)
        unit *= 10;
    return Decimal(divideRounded(m_raw, unit) * unit);
}

QString Decimal::toFixedText(int decimals) const
{
    const Decimal r = rounded(decimals);
    const std::int64_t absRaw = std::llabs(r.m_raw);
    QString text = QString::number(absRaw / Scale);
    if (decimals > 0) {
        QString frac = QString::number(absRaw % Scale).rightJustified(Places, QLatin1Char('0'));
        text += QLatin1Char(',') + frac.left(decimals);
    }
    return r.m_raw < 0 ? QLatin1Char('-') + text : text;
}

QString Decimal::toMoneyText() const
{
    const Decimal r = rounded(2);
    const std::int64_t absRaw = std::llabs(r.m_raw);
    const QString frac = QString::number(absRaw % Scale).rightJustified(Places, QLatin1Char('0')).left(2);
    const QString text = groupThousands(QString::number(absRaw / Scale)) + QLatin1Char(',') + frac;
    return r.m_raw < 0 ? QLatin1Char('-') + text : text;
}

QString Decimal::toPlainText() const
{
    const std::int64_t absRaw = std::llabs(m_raw);
    QString text = QString::number(absRaw / Scale);
    QString frac = QString::number(absRaw % Scale).rightJustified(Places, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        text += QLatin1Char(',') + frac;
    return m_raw < 0 ? QLatin1Char('-') + text : text;
}

Decimal Decimal::operator*(Decimal o) const
{
    return Decimal(divideRounded(__int128(m_raw) * o.m_raw, Scale));
}

Decimal Decimal::operator/(Decimal o) const
{
    return Decimal(divideRounded(__int128(m_raw) * Scale, o.m_raw));
}

void DecimalSum::addRaw(__int128 raw)
{
    if (__builtin_add_overflow(m_raw, raw, &m_raw))
        m_overflowed = true;
}

void DecimalSum::addProduct(Decimal a, Decimal b)
{
    // |a × b| < 2^126: the product of two raws fits before it is scaled back.
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a.raw(), b.raw(), &product))
        addRaw(quotientRounded64(product, Decimal::Scale));
    else
        addRaw(quotientRounded(__int128(a.raw()) * b.raw(), Decimal::Scale));
}

QString DecimalSum::toMoneyText() const
{
    if (m_overflowed)
        return {};
    __int128 kurus = quotientRounded(m_raw, Decimal::Scale / 100);
    const bool negative = kurus < 0;
    if (negative)
        kurus = -kurus;
    QString digits;
    const __int128 whole = kurus / 100;
    for (__int128 w = whole; w > 0; w /= 10)
        digits.prepend(QLatin1Char(char('0' + int(w % 10))));
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    const int frac = int(kurus % 100);
    const QString text = groupThousands(digits) + QLatin1Char(',') + QLatin1Char(char('0' + frac / 10)) +
                         QLatin1Char(char('0' + frac % 10));
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<Decimal> DecimalSum::toDecimal() const
{
    if (m_overflowed || m_raw > std::numeric_limits<std::int64_t>::max() ||
        m_raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Decimal::fromRaw(static_cast<std::int64_t>(m_raw));
}

std::optional<Decimal> Decimal::scaled(Decimal factor, Decimal divisor, int decimals) const
{
    if (divisor.m_raw == 0)
        return std::nullopt;
    decimals = std::clamp(decimals, 0, Places);
    std::int64_t unit = 1;
    for (int i = decimals; i < Places; ++i)
        unit *= 10;
    // (a / S) × (b / S) ÷ (c / S) in units of 10^-decimals is a × b ÷ (c × unit): both the product
    // (under 2^126) and the divisor fit in 128 bits, so one division rounds it.
    const __int128 units = quotientRounded(__int128(m_raw) * factor.m_raw, __int128(divisor.m_raw) * unit);
    const __int128 limit = std::numeric_limits<std::int64_t>::max() / unit;
    if (units > limit || units < -limit)
        return std::nullopt;
    return Decimal(static_cast<std::int64_t>(units) * unit);
}
